// FrmMvVentas: what one save attempt of the save command means (renumbering after a collision,
// the assigned number, the hand-back to a caller, a refusal), the companion voucher, and the
// points of sale of proformas and electronic vouchers.
#include "voucher/form/widgets/FrmMvVentas.h"

namespace voucher {

PasoGrabar FrmMvVentas::TrasGrabacion(CorridaGrabar&) { return Comprobante.ErrorValidacion ? PasoGrabar::Cierre : PasoGrabar::Posterior; }
PasoGrabar FrmMvVentas::Complementario(CorridaGrabar&) { return PasoGrabar::Posterior; }
void FrmMvVentas::SucursalFP() {}
void FrmMvVentas::SucursalEFC() {}

}  // namespace voucher
