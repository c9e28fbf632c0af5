#pragma once
// The card-surcharge line of the other-concepts grid: "Recargo", the surcharge account and the
// amount with and before VAT.
#include <QString>

#include "platform/ui/FlexGrid.h"
#include "platform/vb/Currency.h"
#include "voucher/engine/PagoPropuesto.h"

namespace voucher {

// The surcharge account: the key "CtaRecargo" (group DATOS), "43101" when blank.
QString CuentaRecargo();

// Writes the surcharge into the last row of the grid (a row is added when the last one is taken):
// "Recargo", the account, the amount and, without VAT (`sinIva`), the same amount flagged "-1",
// else the amount before the general rate `alicuota` (percent) flagged "0". Nothing for an
// amount of 0 or less.
void AgregaFilaRecargo(ui::FlexGrid& grilla, const vb::Currency& importe, const QString& cuenta, bool sinIva,
                       double alicuota);

// The payment a stored voucher's correction proposes, `pagos`, with the surcharge of its card
// plans given back to the card rows that charged it, as a new sale's dialog has it: the
// surcharge lines the reload brought into `conceptos` (the grid's "Recargo" rows on the surcharge
// account) leave the voucher, and the dialog's acceptance adds the surcharge again for the card
// rows that stay; a row the clerk deletes takes its surcharge along. When the reloaded lines do
// not hold what the rows charged, the grid and `pagos` are left as they are.
PagosPropuestos PagosConSuRecargo(const PagosPropuestos& pagos, ui::FlexGrid& conceptos);

}  // namespace voucher
