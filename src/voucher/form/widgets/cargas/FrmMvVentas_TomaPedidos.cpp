// The lines of order-taking forms as article lines of the voucher: voucher/load's
// (MotorCarga::TomaPedidos, load/TomaPedidos.cpp); the window's command runs it over its voucher.
#include "voucher/form/widgets/FrmMvVentas.h"
#include "voucher/load/MotorCarga.h"

namespace voucher {

void FrmMvVentas::TomaPedidos(const QString& Where) {
  const std::unique_ptr<PreguntasCarga> preguntas = PreguntasDeCarga();
  MotorCarga(Cpte(), *preguntas).TomaPedidos(Where);
}

}  // namespace voucher
