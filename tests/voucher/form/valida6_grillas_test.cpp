// The next voucher's grids, both engines: the window's preparation of a new voucher (Inicializa,
// as after a save) lays its four line grids out again while their views follow none of the
// steps, and then each view shows its grid as a view made afresh over that grid would: the same
// rows and columns, widths and hidden columns, row heights, headers, font and current cell. The
// grids themselves are as a new voucher's.
#include <gmock/gmock.h>

#include <QApplication>
#include <QHeaderView>

#include "platform/ui/widgets/FlexGridView.h"
#include "support/ControlesVentana.h"
#include "platform/ui/widgets/FlexGridModelo.h"
#include "voucher/engine/ColumnasGrillas.h"
#include "voucher/form/VentanaLineasCopiadas.h"

namespace {

// What a view shows of its grid's layout.
struct Vista {
  int filas = 0, columnas = 0;
  std::vector<int> anchos;  // -1: hidden
  std::vector<int> altos;   // -1: hidden
  bool cabeceraFilas = false, cabeceraColumnas = false;
  int anchoCabeceraFilas = 0, altoCabeceraColumnas = 0;
  QString fuente;
  int fila = -1, columna = -1;
  bool operator==(const Vista&) const = default;
};

void PrintTo(const Vista& v, std::ostream* os) {
  *os << "{" << v.filas << "x" << v.columnas << " current " << v.fila << "," << v.columna << " font "
      << v.fuente.toStdString() << " widths";
  for (int a : v.anchos) *os << " " << a;
  *os << " heights";
  for (int a : v.altos) *os << " " << a;
  *os << "}";
}

Vista Lee(const ui::FlexGridView& v) {
  Vista r;
  const QAbstractItemModel* m = v.model();
  r.filas = m->rowCount();
  r.columnas = m->columnCount();
  for (int c = 0; c < r.columnas; ++c) r.anchos.push_back(v.isColumnHidden(c) ? -1 : v.columnWidth(c));
  for (int f = 0; f < r.filas; ++f) r.altos.push_back(v.isRowHidden(f) ? -1 : v.rowHeight(f));
  r.cabeceraFilas = !v.verticalHeader()->isHidden();
  r.cabeceraColumnas = !v.horizontalHeader()->isHidden();
  r.anchoCabeceraFilas = r.cabeceraFilas ? v.verticalHeader()->width() : 0;
  r.altoCabeceraColumnas = r.cabeceraColumnas ? v.horizontalHeader()->height() : 0;
  r.fuente = v.font().toString();
  r.fila = v.currentIndex().row();
  r.columna = v.currentIndex().column();
  return r;
}

using GrillasSiguiente = qxtest::VentanaLineasCopiadas;

TEST_P(GrillasSiguiente, EachViewShowsItsNewGridAsAViewMadeAfreshWould) {
  Lineas(20);
  G2().MoverA(12, ::ColArticulos::Cantidad);
  w->Inicializa();
  QApplication::processEvents();
  // A new voucher's grids: the articles' has its header row and one empty row.
  EXPECT_EQ(w->MSFlexGrid2->Rows(), 2);
  EXPECT_EQ(w->MSFlexGrid2->Cols(), ::ColArticulos::kColumnas);
  for (int c = 0; c < w->MSFlexGrid2->Cols(); ++c) EXPECT_EQ(w->MSFlexGrid2->TextMatrix(1, c), QString()) << c;
  for (ui::FlexGridView* vista : {qxtest::Control<ui::FlexGridView>(*w, QStringLiteral("MSFlexGrid1")), qxtest::Control<ui::FlexGridView>(*w, QStringLiteral("MSFlexGrid2")), qxtest::Control<ui::FlexGridView>(*w, QStringLiteral("MSFlexGrid3")), qxtest::Control<ui::FlexGridView>(*w, QStringLiteral("MSFlexGrid4"))}) {
    ASSERT_NE(vista, nullptr);
    SCOPED_TRACE(vista->objectName().toStdString());
    EXPECT_TRUE(vista->Grid().Redraw());
    ui::FlexGridView fresca(&vista->Grid());
    EXPECT_EQ(Lee(*vista), Lee(fresca));
  }
}

INSTANTIATE_TEST_SUITE_P(Motores, GrillasSiguiente, qxtest::kMotores, qxtest::NombreMotorParam);

}  // namespace
