// FrmMvVentas: what follows a saved voucher: order blocking, credit application, printing,
// e-mail, sending to the central server, the automatic mode and the next voucher.
#include "voucher/form/widgets/FrmMvVentas.h"

namespace voucher {

PasoGrabar FrmMvVentas::PosteriorGrabar(CorridaGrabar&) { return PasoGrabar::Cierre; }
void FrmMvVentas::ImpresionTrasGrabacion() {}

}  // namespace voucher
