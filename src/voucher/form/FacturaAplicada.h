#pragma once
// The invoice a credit or debit note applies to, read by its key and checked for the note's
// account, without a window: the sales window's check of the applied-voucher boxes and the save's
// check of an electronic note both read it here. And what of an invoice the standing credit notes
// applied to it have credited already, for the check of a new note and for the list of the
// invoices a note may apply to.
#include <QString>

#include "lookup/maestros/Aplicaciones.h"
#include "platform/ado/Recordset.h"
#include "platform/vb/Currency.h"

namespace voucher {

// Opens `rs` (forward-only, read-only) on the stored voucher of the key `SucNroLetra` among the
// invoice types and the notes ("FC", "NC", "ND", "TKFC", "TK", "FP", "EEFC"). None: false, with
// "La Factura Informada no Existe!!!" in `mensaje`. Found: true, and `mensaje` receives the
// refusal when there is one: the invoice annulled, or another account's than `Cuenta` (letter
// case and blanks aside), the latter winning when both hold; otherwise it is left as it was.
// Database errors reach the caller.
bool LeeFacturaAplicada(const QString& SucNroLetra, const QString& Cuenta, ado::Recordset& rs, QString& mensaje);

// The total of the standing credit notes applied to a voucher, as an SQL expression
// (lookup/maestros/Aplicaciones.h).
using ModGlobal::AcreditadoSQL;

// The same, read for the voucher of type `TC` and key `SucNroLetra`, leaving out the stored note
// of type `TCNota` and key `IdNota` (the note being entered, when a stored one is being saved
// again; empty texts leave none out). Database errors reach the caller.
vb::Currency Acreditado(const QString& TC, const QString& SucNroLetra, const QString& TCNota = QString(),
                        const QString& IdNota = QString());

// What of a voucher's total the credit notes have not credited yet: never below 0.
vb::Currency SinAcreditar(const vb::Currency& importe, const vb::Currency& acreditado);

}  // namespace voucher
