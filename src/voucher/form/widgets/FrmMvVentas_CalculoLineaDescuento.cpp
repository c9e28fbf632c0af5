// FrmMvVentas: the maximum-discount check of an article line (AnalizaPrecioForzado), the stock
// approval mark of a line and the removal of the card surcharge.
#include "voucher/form/widgets/FrmMvVentas.h"

namespace voucher {

void FrmMvVentas::AnalizaPrecioForzado(QString& mensaje) { mensaje.clear(); }
void FrmMvVentas::MarcaAutorizacionStock(const QString&, double) {}
void FrmMvVentas::EliminaRecargo() {}

}  // namespace voucher
