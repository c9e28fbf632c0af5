#pragma once
// The print data of a collection or payment receipt: the print user's AUX_MV_CPTE rows (one line
// per applied voucher beside one value received or paid, the other applications listed under the
// receipt, the page fill and the further copies) and the twelve report formulas of the receipt's
// heading and footer; and the minutes and hours conversion of the additional items.
//
// Rows (all text; Usuario the print user, TC as passed, IdComprobante Sucursal+Numero+Letra,
// IdComplemento 0, Tipo the copy number):
//  - applied side: COLUMNA1 date, COLUMNA2 type "-" point of sale, number, letter, COLUMNA3 the
//    amount applied, COLUMNA9 the voucher's amount, COLUMNA11 its open balance;
//  - value side: COLUMNA4 the account, COLUMNA5 cheque number or coupon, COLUMNA6 bank, card
//    member or rate and quantity, COLUMNA7 due date or instalments, COLUMNA8 the amount in local
//    currency, COLUMNA10 currency, COLUMNA12 rate, COLUMNA13 amount in its own currency.
//
// The applications of a receipt are its own MV_APLICACION rows (TC / IDCOMPROBANTE), grouped by
// applied voucher; the other applications listed under it are the rows of other vouchers whose
// TC_PRINT / IDCOMPROBANTE_PRINT name it. Its values are its MV_ASIENTOS rows, read by SECUENCIA
// (lines pair by position).
//
// Every statement runs under the common error dialog ("GeneraAuxiliarRecibo_PagoCobranza"):
// Retry runs it again, Ignore goes on with the next statement, Abort leaves and the result is
// false, so that the caller prints nothing.
#include <QString>
#include <QStringList>

namespace IMP_Recibos {

// TC the receipt's type as the caller has it; Cuenta an account code or empty (it narrows the
// lookups to that account and marks the receipt's own lines); FormulasReporte gets the twelve
// formulas at indexes 1 to 12 (index 0 is the caller's; an empty list gets an empty entry 0);
// CopiasPorPagina copies on each page; ItemsPorPagina lines per page, -1 for no page fill.
// False only when the operator aborted after an error.
bool GeneraAuxiliarRecibo_PagoCobranza(const QString& TC, const QString& Sucursal, const QString& Numero,
                                       const QString& Letra, const QString& Cuenta, QStringList& FormulasReporte,
                                       int CopiasPorPagina, int ItemsPorPagina);

// The account code itself when MA_CUENTAS holds it with that kind of means of payment ("RI",
// "RG", "RB", "RO"); otherwise (and for an empty code, without a query) the empty text. A
// database error reaches the caller.
QString EsCuentaRetencionIVA(const QString& Cuenta);
QString EsCuentaRetencionGanancias(const QString& Cuenta);
QString EsCuentaRetencionIIBB(const QString& Cuenta);
QString EsCuentaRetencionOtra(const QString& Cuenta);

// Minutes to hours and minutes ("90" -> "01:30", each part at least two digits, the rest with
// the sign of the minutes) with the flag set; hours or hours ":" minutes to minutes ("1:30" ->
// "90") with it clear. Numbers are read leniently (leading blanks, "." decimal point, up to the
// first character that cannot continue them; none: 0). Overflow (6) for minutes beyond 32 bits.
QString ConvierteMinutosHoras(const QString& Texto, bool AHoras);

}  // namespace IMP_Recibos
