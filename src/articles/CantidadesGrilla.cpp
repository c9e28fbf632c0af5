/*
 * Reads, writes and spreads the numbers that a ui::FlexGrid holds as cell text, with row 0 as the
 * title row. The grid is the only state: TextoCantidad writes a cell and LeeCantidad reads it
 * back, so sums come from the texts shown. DistribuyeEnFilas adds to what the rows already hold,
 * so a fresh spread needs the quantity column zeroed first.
 */
#include "articles/CantidadesGrilla.h"

#include <algorithm>

#include "platform/ui/FlexGrid.h"
#include "platform/util/Valores.h"
#include "platform/vb/Conversion.h"
#include "platform/vb/Variant.h"

namespace articles {

QString TextoCantidad(double valor) { return vb::CStr(vb::Variant(valor)); }

double LeeCantidad(const QString& texto) { return util::TextoANumero(texto.trimmed()); }

// A digit also starts a word, so "TORNILLO 5MM" gives "Tornillo 5mm".
QString NombrePropio(const QString& texto) {
  QString r = texto.toLower();
  bool inicio = true;
  for (QChar& c : r) {
    if (c.isLetterOrNumber()) {
      if (inicio) c = c.toUpper();
      inicio = false;
    } else {
      inicio = true;
    }
  }
  return r;
}

void AjustaAnchoColumnas(ui::FlexGrid& grilla, const std::function<int(int)>& anchoX) {
  for (int c = 0; c < grilla.Cols(); ++c) {
    // A column without text stays at 0 here and is skipped, so one hidden with width 0 stays
    // hidden.
    qsizetype mayor = 0;
    for (int f = 0; f < grilla.Rows(); ++f) mayor = std::max(mayor, grilla.TextMatrix(f, c).size());
    if (mayor > 0) grilla.SetColWidth(c, anchoX(static_cast<int>(mayor)));
  }
}

double SumaColumna(const ui::FlexGrid& grilla, int col, int menosCual) {
  double suma = 0;
  if (grilla.Cols() <= col) return 0;
  for (int f = 1; f < grilla.Rows(); ++f) {
    if (f != menosCual) suma += LeeCantidad(grilla.TextMatrix(f, col));
  }
  return suma;
}

void DistribuyeEnFilas(ui::FlexGrid& grilla, int colCantidad, int colDisponible, double cantidad) {
  double resto = cantidad;
  for (int f = 1; f < grilla.Rows() && resto != 0; ++f) {
    const double tomada = LeeCantidad(grilla.TextMatrix(f, colCantidad));
    // A row whose balance is below 0 (what other lines took, or the deposit's own balance) gives
    // nothing: a negative quantity to take would be refused anyway.
    const double disponible = std::max(0.0, LeeCantidad(grilla.TextMatrix(f, colDisponible)));
    // Asked 10 with empty rows offering 4, 3 and 8, the rows get 4, 3 and 3.
    if (tomada + resto <= disponible) {
      grilla.SetTextMatrix(f, colCantidad, TextoCantidad(tomada + resto));
      resto = 0;
    } else {
      grilla.SetTextMatrix(f, colCantidad, TextoCantidad(disponible));
      // The whole column is summed again, so quantities already held by later rows count as
      // placed.
      resto = cantidad - SumaColumna(grilla, colCantidad, -1);
    }
  }
}

int AnchoXSinVentana(int n) { return n * 8 * ui::kTwipsPorPixel; }

}  // namespace articles
