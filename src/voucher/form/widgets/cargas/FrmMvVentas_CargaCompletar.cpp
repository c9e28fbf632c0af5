// FrmMvVentas: the completion of a voucher loaded from a source, after its lines were copied, and
// the price review of lines taken over from a voucher entered earlier: both are the load engine's
// (voucher/load, MotorCarga: CargaCompletar.cpp); the window answers its port (the header copy,
// the delivery, currency and exemption boxes, the numbering, the detail, the totals).
#include "voucher/form/widgets/FrmMvVentas.h"
#include "voucher/form/widgets/cargas/ComandoCargaPendientes.h"
#include "voucher/form/widgets/cargas/PreguntasCargaVentana.h"
#include "voucher/load/MotorCarga.h"

namespace voucher {

void ComandoCargaPendientes::CargaCompletar(CargaPendiente& carga) {
  const std::unique_ptr<PreguntasCarga> preguntas = w.PreguntasDeCarga();
  MotorCarga(w.Cpte(), *preguntas).CargaCompletar(carga);
}

void ComandoCargaPendientes::RevisaPreciosOrigen(const QString& TC) {
  const std::unique_ptr<PreguntasCarga> preguntas = w.PreguntasDeCarga();
  MotorCarga(w.Cpte(), *preguntas).RevisaPreciosOrigen(TC);
}

void PreguntasCargaVentana::RevisaCambiosDePrecios() {
  const std::unique_ptr<PreguntasCarga> preguntas = w_.PreguntasDeCarga();
  MotorCarga(w_.Cpte(), *preguntas).RevisaPreciosLineas(QStringLiteral("V"));
}

}  // namespace voucher
