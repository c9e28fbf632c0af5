#pragma once
// What the lot, series and position pick grids share: how their numbers are written and read,
// the article label's proper case, and the column widths sized to their texts.
#include <QString>
#include <functional>

namespace ui {
class FlexGrid;
}

namespace articles {

// A number of a pick grid as the grid shows it: the workstation's regional form, plain (es-AR:
// "1,5"), no thousands separators.
QString TextoCantidad(double valor);
// A number of a pick grid read back: the one reading of the program's texts (util::TextoANumero),
// which takes "1,5" and "1.5" alike and reads a blank or a non-number as 0.
double LeeCantidad(const QString& texto);

// First letter of each word in capitals, the rest in small letters.
QString NombrePropio(const QString& texto);

// Each column whose longest text (title row included) has n > 0 characters becomes as wide as n
// letters "X" (`anchoX` gives the twips of n of them); a column whose cells are all empty keeps
// its width.
void AjustaAnchoColumnas(ui::FlexGrid& grilla, const std::function<int(int)>& anchoX);

// The sum of a column over the data rows (LeeCantidad), leaving out row `menosCual` (-1: none).
double SumaColumna(const ui::FlexGrid& grilla, int col, int menosCual);

// Spreads `cantidad` over the data rows in order: a row whose availability covers what it holds
// plus what is still to place takes it all; otherwise it takes its whole availability (never
// below 0) and what is still to place becomes the request less what the rows hold now. It stops
// when nothing is left; what the rows cannot cover stays unplaced.
void DistribuyeEnFilas(ui::FlexGrid& grilla, int colCantidad, int colDisponible, double cantidad);

// The twips of n letters "X" without a window: the program's window font at 96 dpi.
int AnchoXSinVentana(int n);

}  // namespace articles
