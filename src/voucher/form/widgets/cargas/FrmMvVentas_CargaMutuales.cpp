// FrmMvVentas: the customer's mutual-aid items pending invoicing (Ctrl+M). The load is
// voucher/load's (MotorCarga::CargaMutuales); the window's command runs it over its voucher.
#include "voucher/form/widgets/FrmMvVentas.h"
#include "voucher/load/MotorCarga.h"

namespace voucher {

void FrmMvVentas::CargarMutuales() {
  const std::unique_ptr<PreguntasCarga> preguntas = PreguntasDeCarga();
  MotorCarga(Cpte(), *preguntas).CargaMutuales();
}

}  // namespace voucher
