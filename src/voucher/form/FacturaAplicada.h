#pragma once
// The invoice a credit or debit note applies to, read by its key and checked for the note's
// account, without a window: the sales window's check of the applied-voucher boxes and the save's
// check of an electronic note both read it here.
#include <QString>

#include "platform/ado/Recordset.h"

namespace voucher {

// Opens `rs` (forward-only, read-only) on the stored voucher of the key `SucNroLetra` among the
// invoice types and the notes ("FC", "NC", "ND", "TKFC", "TK", "FP", "EEFC"). None: false, with
// "La Factura Informada no Existe!!!" in `mensaje`. Found: true, and `mensaje` receives the
// refusal when there is one: the invoice annulled, or another account's than `Cuenta` (letter
// case and blanks aside), the latter winning when both hold; otherwise it is left as it was.
// Database errors reach the caller.
bool LeeFacturaAplicada(const QString& SucNroLetra, const QString& Cuenta, ado::Recordset& rs, QString& mensaje);

}  // namespace voucher
