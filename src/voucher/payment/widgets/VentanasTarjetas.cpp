/*
 * Puts a factory for each of the two card windows into the shared window registry, from which they
 * can be asked for by class name alone.
 */
#include "voucher/payment/widgets/VentanasTarjetas.h"

#include "platform/ui/Formularios.h"
#include "voucher/payment/widgets/FrmCuotas.h"
#include "voucher/payment/widgets/FrmDatosTarjeta.h"

namespace payment {

void RegistraVentanasTarjetas() {
  ui::RegistroFormularios& r = ui::RegistroFormularios::Actual();
  // A fresh window for each call.
  r.Registrar(kClaseFrmCuotas, [] { return std::make_shared<FrmCuotas>(); });
  r.Registrar(kClaseFrmDatosTarjeta, [] { return std::make_shared<FrmDatosTarjeta>(); });
}

}  // namespace payment
