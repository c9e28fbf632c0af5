// FrmMvVentas: the save command's delivery data (the delivery-data dialog's defaults from the
// voucher, the customer's carrier and zone, the driver of the delivery module's notes).
#include "voucher/form/widgets/FrmMvVentas.h"

namespace voucher {

PasoGrabar FrmMvVentas::GrabarDatosReparto() { return PasoGrabar::Sigue; }
bool FrmMvVentas::HayArticulos() { return false; }

}  // namespace voucher
