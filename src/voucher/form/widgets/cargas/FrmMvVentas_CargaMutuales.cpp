// ComandoCargaPendientes: the customer's mutual-aid items pending invoicing (Ctrl+M). The load is
// voucher/load's (MotorCarga::CargaMutuales); the window's command runs it over its voucher.
#include "voucher/form/widgets/FrmMvVentas.h"
#include "voucher/form/widgets/cargas/ComandoCargaPendientes.h"
#include "voucher/load/MotorCarga.h"

namespace voucher {

void ComandoCargaPendientes::CargarMutuales() {
  const std::unique_ptr<PreguntasCarga> preguntas = w.PreguntasDeCarga();
  MotorCarga(w.Cpte(), *preguntas).CargaMutuales();
}

}  // namespace voucher
