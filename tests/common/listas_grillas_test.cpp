// Line-grid helpers and search lists (item form, search in combo boxes, filling from rows).
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QListWidget>

#include "Impresion.h"
#include "common/format/ListasGrillas.h"
#include "common/widgets/ListasBusqueda.h"
#include "platform/ui/FlexGrid.h"

namespace {

QString Q(const char* s) { return QString::fromUtf8(s); }

// Writes "row.column" in each cell, such as "1.3", so a test can tell exactly which cells were
// changed or moved.
void Llenar(ui::FlexGrid& g, int filas, int columnas) {
  g.SetRows(filas);
  g.SetCols(columnas);
  for (int f = 0; f < filas; ++f)
    for (int c = 0; c < columnas; ++c) g.SetTextMatrix(f, c, QStringLiteral("%1.%2").arg(f).arg(c));
}

TEST(Grillas, BlanqueaFilaDesdeUnaColumna) {
  ui::FlexGrid g;
  Llenar(g, 3, 6);
  // The start column is included: in row 1, columns 0 to 2 keep their text and 3 to 5 are emptied.
  ModGlobal::BlanqueaFilaGrid(g, 1, 3);
  for (int c = 0; c < 6; ++c) EXPECT_EQ(g.TextMatrix(1, c), c < 3 ? QStringLiteral("1.%1").arg(c) : QString()) << c;
  // The row below must be untouched; it is then cleared whole by starting at column 0.
  for (int c = 0; c < 6; ++c) EXPECT_EQ(g.TextMatrix(2, c), QStringLiteral("2.%1").arg(c));
  ModGlobal::BlanqueaFilaGrid(g, 2, 0);
  for (int c = 0; c < 6; ++c) EXPECT_TRUE(g.TextMatrix(2, c).isEmpty());
}

// A grid counts as having lines when column 0 holds something other than blanks below row 0.
// Titles, blanks and text in other columns do not count. Null grids are skipped, and one filled
// grid is enough, even if its text is in the last row.
TEST(Grillas, AlgunaGrillaTieneLineas) {
  ui::FlexGrid soloTitulos, enBlanco, conDatos;
  soloTitulos.SetRows(1);
  soloTitulos.SetTextMatrix(0, 0, Q("Codigo"));
  enBlanco.SetRows(4);
  enBlanco.SetTextMatrix(2, 0, Q("   "));
  enBlanco.SetTextMatrix(2, 1, Q("texto en otra columna"));
  conDatos.SetRows(5);
  conDatos.SetTextMatrix(4, 0, Q(" A1 "));
  EXPECT_FALSE(ModGlobal::GridTieneDatos(&soloTitulos, &enBlanco, nullptr));
  EXPECT_FALSE(ModGlobal::GridTieneDatos(nullptr, nullptr, nullptr));
  EXPECT_TRUE(ModGlobal::GridTieneDatos(nullptr, &enBlanco, &conDatos));
  EXPECT_TRUE(ModGlobal::GridTieneDatos(&conDatos));
}

TEST(Grillas, GrupoDelTotalizador) {
  // Names may arrive padded with 0xFF or zero characters and blanks, and must match without that
  // padding and without regard to case. The result is the position in this list, not the second
  // field: "BEBIDAS" gives 1, not "4".
  const QList<ModGlobal::GrupoTotalizador> grupos = {
      {QString(), QString()},
      {Q("BEBIDAS") + QString(3, QChar(0xFF)), Q("4")},
      {QChar(0) + Q(" Lacteos "), Q("2")},
  };
  EXPECT_EQ(ModGlobal::IndiceGrupoTotalizador(grupos, Q("BEBIDAS")), 1);
  EXPECT_EQ(ModGlobal::IndiceGrupoTotalizador(grupos, Q(" bebidas ")), 1);
  EXPECT_EQ(ModGlobal::IndiceGrupoTotalizador(grupos, Q("LACTEOS")), 2);
  // An empty name is searched like the others and finds the entry with the empty name at 0, so 0
  // is a real match and -1 means none.
  EXPECT_EQ(ModGlobal::IndiceGrupoTotalizador(grupos, QString()), 0);
  EXPECT_EQ(ModGlobal::IndiceGrupoTotalizador(grupos, Q("Carnes")), -1);
  EXPECT_EQ(ModGlobal::IndiceGrupoTotalizador({}, Q("Carnes")), -1);
}

TEST(ListasBusqueda, FormaDeLosItems) {
  const QString item = ModGlobal::ItemListaBusqueda(Q("Yerba mate"), Q("123"));
  // The description fills 200 characters and the code is aligned to the right in 25, so "123" is
  // preceded by 22 blanks.
  EXPECT_EQ(item.size(), 225);
  EXPECT_EQ(item.left(10), Q("Yerba mate"));
  EXPECT_EQ(item.mid(200), QString(22, QLatin1Char(' ')) + Q("123"));
  EXPECT_EQ(ModGlobal::DescripcionDeItem(item), Q("Yerba mate"));
  EXPECT_EQ(ModGlobal::CodigoDeItem(item), Q("123"));
  const QString largo = ModGlobal::ItemListaBusqueda(QString(250, QLatin1Char('d')), QString(30, QLatin1Char('9')));
  // A code of 30 exceeds its 25 places and lengthens the item to 230. The code can still be
  // recovered because it starts at a fixed place, after the first 200 characters.
  EXPECT_EQ(largo.size(), 230);  // the description is cut at 200, the code kept whole
  EXPECT_EQ(ModGlobal::CodigoDeItem(largo), QString(30, QLatin1Char('9')));
  EXPECT_EQ(ModGlobal::DescripcionDeItem(largo), QString(200, QLatin1Char('d')));
}

// With the flag false the code part is compared; with true, the whole item. Both ways ignore case
// and outer blanks. "Alfa" is not found as a whole item because the item also carries its padding
// and the code "10".
TEST(ListasBusqueda, BuscaPorItemOPorCodigo) {
  const QStringList items = {ModGlobal::ItemListaBusqueda(Q("Alfa"), Q("10")), ModGlobal::ItemListaBusqueda(Q("Beta"), Q("A20")),
                             Q("  texto suelto ")};
  EXPECT_EQ(ModGlobal::IndiceEnLista(items, Q("a20"), false, 4), 1);
  EXPECT_EQ(ModGlobal::IndiceEnLista(items, Q(" 10"), false, 4), 0);
  EXPECT_EQ(ModGlobal::IndiceEnLista(items, Q("TEXTO SUELTO"), true, 0), 2);
  EXPECT_EQ(ModGlobal::IndiceEnLista(items, Q("Alfa"), true, 0), -1);
  EXPECT_EQ(ModGlobal::IndiceEnLista(items, Q("99"), false, 4), -1);

  QComboBox combo;
  combo.addItems(items);
  // Starts on another item, so that reaching index 1 proves the search moved the selection.
  combo.setCurrentIndex(2);
  ModGlobal::BuscaEnCombo(combo, Q("A20"), 0, 4);
  EXPECT_EQ(combo.currentIndex(), 1);
  ModGlobal::BuscaEnCombo(combo, Q("no esta"), 0, 4);
  // A search that finds nothing leaves the current selection as it was.
  EXPECT_EQ(combo.currentIndex(), 1);
  // Here -1 asks for the whole item and 0, as used above, for the code.
  ModGlobal::BuscaEnCombo(combo, Q("texto suelto"), -1, 0);
  EXPECT_EQ(combo.currentIndex(), 2);
}

TEST(ListasBusqueda, CargaDesdeFilas) {
  using ModGlobal::FilaListaBusqueda;
  // The row with a null description is left out, while the one with a null code is kept with a
  // blank code. Three rows therefore give two items.
  const QList<FilaListaBusqueda> filas = {{vb::Variant(Q("Uno")), vb::Variant(1)},
                                          {vb::Variant::Null(), vb::Variant(2)},
                                          {vb::Variant(Q("Tres")), vb::Variant::Null()}};
  QComboBox combo;
  combo.addItem(Q("anterior"));
  // With no rows the answer is false and the old contents stay; with rows, as below, they are
  // replaced and the first item is selected.
  EXPECT_FALSE(ModGlobal::CargaListaBusqueda(&combo, {}));
  EXPECT_EQ(combo.count(), 1);
  EXPECT_EQ(combo.itemText(0), Q("anterior"));
  EXPECT_TRUE(ModGlobal::CargaListaBusqueda(&combo, filas));
  ASSERT_EQ(combo.count(), 2);
  EXPECT_EQ(combo.currentIndex(), 0);
  EXPECT_EQ(combo.itemText(0), ModGlobal::ItemListaBusqueda(Q("Uno"), Q("1")));
  EXPECT_EQ(ModGlobal::CodigoDeItem(combo.itemText(1)), QString());

  QListWidget lista;
  lista.addItem(Q("anterior"));
  EXPECT_TRUE(ModGlobal::CargaListaBusqueda(&lista, filas));
  ASSERT_EQ(lista.count(), 2);
  EXPECT_EQ(lista.currentRow(), 0);
  EXPECT_EQ(ModGlobal::DescripcionDeItem(lista.item(1)->text()), Q("Tres"));
  // Filling must leave the widget able to repaint, or the new items would not appear on screen.
  EXPECT_TRUE(lista.updatesEnabled());

  QLabel otro;
  // A widget that is neither a combo box nor a list still gives true, so the result does not prove
  // that items were loaded.
  EXPECT_TRUE(ModGlobal::CargaListaBusqueda(&otro, filas));
}

}  // namespace
