#pragma once
// The card-surcharge line of the other-concepts grid: "Recargo", the surcharge account and the
// amount with and before VAT.
#include <QString>

#include "platform/ui/FlexGrid.h"
#include "platform/vb/Currency.h"

namespace voucher {

// The surcharge account: the key "CtaRecargo" (group DATOS), "43101" when blank.
QString CuentaRecargo();

// Writes the surcharge into the last row of the grid (a row is added when the last one is taken):
// "Recargo", the account, the amount and, without VAT (`sinIva`), the same amount flagged "-1",
// else the amount before the general rate `alicuota` (percent) flagged "0". Nothing for an
// amount of 0 or less.
void AgregaFilaRecargo(ui::FlexGrid& grilla, const vb::Currency& importe, const QString& cuenta, bool sinIva,
                       double alicuota);

}  // namespace voucher
