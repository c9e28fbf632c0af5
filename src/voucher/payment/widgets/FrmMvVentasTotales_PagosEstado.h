#pragma once
// The state of the payment side of the totals dialog (the payment grid, its cells, the card
// plans and the terminal charges) that lives between the dialog's events; a member `Pagos` of
// FrmMvVentasTotales.
#include "platform/vb/Currency.h"

namespace voucher {

struct EstadoPagos {};

}  // namespace voucher
