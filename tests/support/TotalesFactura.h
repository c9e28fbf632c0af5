// The totals of an invoice whose lines all carry 21 % VAT, as the totals dialog leaves them once
// accepted: the net as articles, the VAT at one rate and the total.
#pragma once

#include "platform/ui/FlexGrid.h"
#include "platform/vb/Conversion.h"
#include "voucher/engine/clsTotales.h"

namespace qxtest {

inline void TotalesAl21(voucher::clsTotales& t, const vb::Currency& neto) {
  t.mRepuestosSinIVA = neto;
  t.mNetoGravado = neto;
  t.mAlicIVA = QStringLiteral("21");
  t.mImporteIVA = vb::Currency::FromDouble(neto.ToDouble() * 0.21);
  t.mTotal = neto + t.mImporteIVA;
}

// The whole total paid at once in cash: one "EF" row of the totals dialog's payment grid.
inline void PagaEnEfectivo(voucher::clsTotales& t) {
  t.mTienePagos = true;
  t.mTotalCobrado = t.mTotal;
  t.mTotalDebitos = t.mTotal;
  ui::FlexGrid& pagos = t.FrmMvVTotales().GrillaMediosPago();
  pagos.SetCols(18);
  pagos.SetRows(2);
  pagos.SetTextMatrix(1, 0, QStringLiteral("EF"));
  pagos.SetTextMatrix(1, 7, vb::CStr(vb::Variant(t.mTotal)));
}

}  // namespace qxtest
