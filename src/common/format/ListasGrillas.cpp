/*
 * Clears and inspects grid rows, finds entries by text, and builds and splits the fixed-width
 * items of search lists. ItemListaBusqueda sets the layout that DescripcionDeItem and CodigoDeItem
 * cut apart, so all three must share the same description width.
 */
#include "common/format/ListasGrillas.h"

#include "platform/ui/FlexGrid.h"

namespace ModGlobal {

void BlanqueaFilaGrid(ui::FlexGrid& grid, int fila, int columna) {
  for (int c = columna; c < grid.Cols(); ++c) grid.SetTextMatrix(fila, c, QString());
}

bool GridTieneDatos(const ui::FlexGrid* grid1, const ui::FlexGrid* grid2, const ui::FlexGrid* grid3) {
  for (const ui::FlexGrid* g : {grid1, grid2, grid3}) {
    if (!g) continue;
    for (int f = 1; f < g->Rows(); ++f)
      if (!g->TextMatrix(f, 0).trimmed().isEmpty()) return true;
  }
  return false;
}

int IndiceGrupoTotalizador(const QList<GrupoTotalizador>& grupos, const QString& clave) {
  const QString buscada = clave.trimmed();
  for (qsizetype i = 0; i < grupos.size(); ++i) {
    QString g = grupos[i].grupo;
    // Removed before trimming, so that a blank in front of a trailing CHR(0) ends up last and is
    // trimmed too.
    g.remove(QChar(0xFF)).remove(QChar(0));
    if (g.trimmed().compare(buscada, Qt::CaseInsensitive) == 0) return static_cast<int>(i);
  }
  return -1;
}

QString ItemListaBusqueda(const QString& descripcion, const QString& codigo) {
  // leftJustified pads but does not shorten, hence the cut first. "Pan" with code "12" gives 3 +
  // 197 blanks, then 23 blanks + 2, 225 characters in all.
  return descripcion.left(kAnchoDescripcionLista).leftJustified(kAnchoDescripcionLista, QLatin1Char(' ')) +
         codigo.rightJustified(kAnchoCodigoLista, QLatin1Char(' '));
}

QString DescripcionDeItem(const QString& item) { return item.left(kAnchoDescripcionLista).trimmed(); }

QString CodigoDeItem(const QString& item) { return item.mid(kAnchoDescripcionLista).trimmed(); }

int IndiceEnLista(const QStringList& items, const QString& texto, bool itemEntero, int largoCodigo) {
  const QString buscado = texto.trimmed();
  for (qsizetype i = 0; i < items.size(); ++i) {
    // QString::right returns the whole text for a negative length; taking 0 instead leaves an
    // empty part, which matches only an empty search text.
    const QString parte = itemEntero ? items[i] : items[i].right(largoCodigo < 0 ? 0 : largoCodigo);
    if (parte.trimmed().compare(buscado, Qt::CaseInsensitive) == 0) return static_cast<int>(i);
  }
  return -1;
}

}  // namespace ModGlobal
