// FrmMvVentas: several pending sources in one voucher. The load is voucher/load's (MotorCarga,
// CargaConsolidada.cpp): the operator ticks pending budgets, work orders or delivery notes of the
// customer, the engine copies every chosen source into the grids and lists the sources for the
// save, asking the window (PreguntasDeCarga) to lay the grids out afresh, show the sources' type,
// take the first source's header and work the loaded lines and the voucher's total out again.
// The window's part after it: the voucher may be saved.
#include "controls/widgets/UtilTql.h"
#include "voucher/form/servicios/ServiciosAutoguardado.h"
#include "voucher/form/widgets/FrmMvVentas.h"
#include "voucher/form/widgets/cargas/ComandoCargaPendientes.h"
#include "voucher/load/MotorCarga.h"

namespace voucher {

void ComandoCargaPendientes::SeleccionaPendientes(const QString& Filtro, const QString& TcOrigen) {
  const std::unique_ptr<PreguntasCarga> preguntas = w.PreguntasDeCarga();
  if (!MotorCarga(w.Cpte(), *preguntas).SeleccionaPendientes(Filtro, TcOrigen)) return;
  w.UtilTql1->SetGrabarEnabled(true);
  // The sources copied in are kept against a crash, as the load of one source keeps them.
  ServiciosAutoguardado::Actual().GuardaAutosave(w, *w.MSFlexGrid2, false);
}

void ComandoCargaPendientes::CargaPendientesElegidos(const QStringList& valores, const QString& TcOrigen) {
  const std::unique_ptr<PreguntasCarga> preguntas = w.PreguntasDeCarga();
  MotorCarga(w.Cpte(), *preguntas).CargaPendientesElegidos(valores, TcOrigen);
  // 10. The voucher may be saved.
  w.UtilTql1->SetGrabarEnabled(true);
}

}  // namespace voucher
