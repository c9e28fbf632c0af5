#pragma once
// What the article grid of the voucher window shows of each line loaded from other vouchers.
#include <gtest/gtest.h>

#include <QString>

#include "platform/ui/FlexGrid.h"
#include "platform/util/Valores.h"
#include "platform/vb/Variant.h"
#include "voucher/engine/ColumnasGrillas.h"

namespace qxtest {

// Every article row shows the total of its own quantity at its price (a row whose quantity the
// load reduced or merged keeps no source line's total), its price written as every other row's.
inline void TotalesDeSusCantidades(const ui::FlexGrid& g) {
  namespace A = ::ColArticulos;
  const auto celda = [&](int f, int c) { return g.TextMatrix(f, c).trimmed(); };
  const auto numero = [&](int f, int c) { return util::TextoANumero(vb::Variant(celda(f, c))); };
  QString decimales;
  bool primera = true;
  for (int f = 1; f < g.Rows(); ++f) {
    if (celda(f, A::Codigo).isEmpty()) continue;
    EXPECT_DOUBLE_EQ(numero(f, A::Total), numero(f, A::Importe) * numero(f, A::Cantidad))
        << "row " << f << ": " << celda(f, A::Codigo).toStdString() << " " << celda(f, A::Cantidad).toStdString() << " x "
        << celda(f, A::Importe).toStdString() << " shows " << celda(f, A::Total).toStdString();
    const QString precio = celda(f, A::Importe);
    const int coma = precio.lastIndexOf(QLatin1Char(','));
    const QString estos = coma < 0 ? QString() : precio.mid(coma);
    if (primera) decimales = estos;
    primera = false;
    EXPECT_EQ(estos.size(), decimales.size()) << "row " << f << "'s price " << precio.toStdString();
  }
}

}  // namespace qxtest
