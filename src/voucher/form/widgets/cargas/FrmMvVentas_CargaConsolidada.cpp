// FrmMvVentas: several pending sources in one voucher. The load is voucher/load's (MotorCarga,
// CargaConsolidada.cpp): the operator ticks pending budgets, work orders or delivery notes of the
// customer, the engine copies every chosen source into the grids and lists the sources for the
// save, asking the window (PreguntasDeCarga) to lay the grids out afresh, show the sources' type,
// take the first source's header and work the loaded lines and the voucher's total out again.
// The window's part after it: the voucher may be saved.
#include "controls/widgets/UtilTql.h"
#include "voucher/form/widgets/FrmMvVentas.h"
#include "voucher/load/MotorCarga.h"

namespace voucher {

void FrmMvVentas::SeleccionaPendientes(const QString& Filtro, const QString& TcOrigen) {
  const std::unique_ptr<PreguntasCarga> preguntas = PreguntasDeCarga();
  if (MotorCarga(Cpte(), *preguntas).SeleccionaPendientes(Filtro, TcOrigen)) UtilTql1->SetGrabarEnabled(true);
}

void FrmMvVentas::CargaPendientesElegidos(const QStringList& valores, const QString& TcOrigen) {
  const std::unique_ptr<PreguntasCarga> preguntas = PreguntasDeCarga();
  MotorCarga(Cpte(), *preguntas).CargaPendientesElegidos(valores, TcOrigen);
  // 10. The voucher may be saved.
  UtilTql1->SetGrabarEnabled(true);
}

}  // namespace voucher
