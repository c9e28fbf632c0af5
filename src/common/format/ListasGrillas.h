#pragma once
// Small helpers of the line grids and of the search lists.
//
// Grids: the line grids are FlexGrid models with row 0 as header; data rows run from 1 to
// Rows() - 1. Errors of the grid (a row or column outside it) pass to the caller.
//
// Search-list items: the description left-aligned in exactly 200 characters, then the code
// right-aligned in 25, so that the code starts at character 201 and fills the last 25 characters
// of the item (a longer code is kept whole, so that reading from character 201 gives it all).
#include <QList>
#include <QString>
#include <QStringList>

namespace ui {
class FlexGrid;
}

namespace ModGlobal {

// The cells of the row from the given column to the last become empty texts.
void BlanqueaFilaGrid(ui::FlexGrid& grid, int fila, int columna);

// True when any of the grids (absent ones skipped) has a data row whose column 0, trimmed, is
// not empty.
bool GridTieneDatos(const ui::FlexGrid* grid1, const ui::FlexGrid* grid2 = nullptr, const ui::FlexGrid* grid3 = nullptr);

// One group of the control totals: the group key (rubro or article type) and its quantity.
struct GrupoTotalizador {
  QString grupo;
  QString cantidad;
};

// The index of the first group whose key, without CHR(255) and CHR(0) and trimmed, equals the
// trimmed key (letter case ignored); -1 when none.
int IndiceGrupoTotalizador(const QList<GrupoTotalizador>& grupos, const QString& clave);

inline constexpr int kAnchoDescripcionLista = 200;
inline constexpr int kAnchoCodigoLista = 25;

// The item text of a search list.
QString ItemListaBusqueda(const QString& descripcion, const QString& codigo);
// The parts of an item: characters 1 to 200 and 201 on, trimmed.
QString DescripcionDeItem(const QString& item);
QString CodigoDeItem(const QString& item);

// The index of the first item equal to the text, both trimmed and letter case ignored: the
// whole item with itemEntero, else its last largoCodigo characters. -1 when none.
int IndiceEnLista(const QStringList& items, const QString& texto, bool itemEntero, int largoCodigo);

}  // namespace ModGlobal
