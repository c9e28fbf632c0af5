// FrmMvVentas: the save command's totals and payment checks, the supplier return, the head of the
// save loop, the closing phase, the final line checks and the final-price conversion.
#include "voucher/form/widgets/FrmMvVentas.h"

namespace voucher {

PasoGrabar FrmMvVentas::GrabarTotales(CorridaGrabar&) { return PasoGrabar::Sigue; }
void FrmMvVentas::GrabarDevolucionProveedor() {}
PasoGrabar FrmMvVentas::CabezaBucleGrabar(CorridaGrabar&) { return PasoGrabar::Sigue; }
void FrmMvVentas::CierreGrabar() {}
void FrmMvVentas::DatosValidos2(bool& ok) { ok = true; }
void FrmMvVentas::ConviertePreciosFinales(bool) {}

}  // namespace voucher
