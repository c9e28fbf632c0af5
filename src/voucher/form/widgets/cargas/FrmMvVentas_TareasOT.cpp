// A work order invoiced task by task: the reading of its task lines not invoiced yet is
// voucher/load's (MotorCarga::TareasOTSinFacturar, load/TareasOT.cpp); the window offers them
// ticked in FrmTareasOT and hands back the filter of those the operator kept.
#include "platform/ui/Operador.h"
#include "voucher/form/widgets/FrmMvVentas.h"
#include "voucher/form/widgets/FrmTareasOT.h"
#include "voucher/load/MotorCarga.h"

namespace voucher {

QString FrmMvVentas::TareasOTSinFacturar(QString& TC, QString& IdComprobante) {
  const std::unique_ptr<PreguntasCarga> preguntas = PreguntasDeCarga();
  return MotorCarga(Cpte(), *preguntas).TareasOTSinFacturar(TC, IdComprobante);
}

QString FrmMvVentas::EligeTareasOT(ado::Recordset& Tareas) {
  FrmTareasOT tareas(this);
  tareas.rs = &Tareas;
  ui::Operador::Actual().ShowModal(&tareas, QStringLiteral("FrmTareasOT"));
  return tareas.Whr;
}

}  // namespace voucher
