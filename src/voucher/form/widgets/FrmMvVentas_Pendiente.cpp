// Routines of FrmMvVentas that the start-up calls and that other parts of the window will define
// (the start-parameter modes of orders, delivery notes and automatic vouchers). Until they land these bodies do nothing.
#include "voucher/form/widgets/FrmMvVentas.h"

namespace voucher {

void FrmMvVentas::ModificacionPedidosInicio(bool) {}
void FrmMvVentas::RemitoDesdePedidoInicio() {}
void FrmMvVentas::AutoCptesInicio() {}

}  // namespace voucher
