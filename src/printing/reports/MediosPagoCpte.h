#pragma once
// How an invoice was paid: the counter collection that cancelled it ("CBCT", "CBFP" for a
// proforma "FP"), found through its application row, and the sums of that collection's journal
// lines by payment medium (cash "EF", card "TJ", cheque "CH", others), each with its account's
// name, or the medium's word ("EFECTIVO", "TARJETA", "CHEQUE", "OTROS") when the lines of the
// medium used more than one account. Debit lines add, the others subtract.
#include <QString>

#include "platform/vb/Currency.h"

namespace ModGlobal {

// The collection is matched on the paid voucher's type, point of sale, number and letter (an
// invoice and a debit note of the same number are told apart). Only the first application row
// counts. Nothing found: every total 0 and every description empty.
void ObtieneMediosPagoCpte(const QString& TC, const QString& IdComprobante, vb::Currency& Efectivo,
                           vb::Currency& Tarjeta, QString& DescEfectivo, QString& DescTarjeta, QString& DescOtros,
                           vb::Currency& Otros, QString& DescCheque, vb::Currency& Cheque);

}  // namespace ModGlobal
