// A work order invoiced task by task: the reading of its task lines not invoiced yet is
// voucher/load's (MotorCarga::TareasOTSinFacturar, load/TareasOT.cpp); the window offers them
// ticked in FrmTareasOT and hands back the filter of those the operator kept.
#include "platform/ui/Operador.h"
#include "voucher/form/widgets/FrmMvVentas.h"
#include "voucher/form/widgets/cargas/PreguntasCargaVentana.h"
#include "voucher/form/widgets/FrmTareasOT.h"
#include "voucher/load/MotorCarga.h"

namespace voucher {

QString PreguntasCargaVentana::TareasAFacturar(const QString& TC, const QString& IdComprobante) {
  const std::unique_ptr<PreguntasCarga> preguntas = w_.PreguntasDeCarga();
  return MotorCarga(w_.Cpte(), *preguntas).TareasOTSinFacturar(TC, IdComprobante);
}

QString PreguntasCargaVentana::EligeTareasOT(ado::Recordset& Tareas) {
  FrmTareasOT tareas(&w_);
  tareas.rs = &Tareas;
  ui::Operador::Actual().ShowModal(&tareas, QStringLiteral("FrmTareasOT"));
  return tareas.Whr;
}

}  // namespace voucher
