// The totals of an invoice whose lines all carry 21 % VAT, as the totals dialog leaves them once
// accepted: the net as articles, the VAT at one rate and the total.
#pragma once

#include "voucher/engine/clsTotales.h"

namespace qxtest {

inline void TotalesAl21(voucher::clsTotales& t, const vb::Currency& neto) {
  t.mRepuestosSinIVA = neto;
  t.mNetoGravado = neto;
  t.mAlicIVA = QStringLiteral("21");
  t.mImporteIVA = vb::Currency::FromDouble(neto.ToDouble() * 0.21);
  t.mTotal = neto + t.mImporteIVA;
}

}  // namespace qxtest
