// The grid's window control under the offscreen platform: what the grid holds is what the view
// shows, and the operator's clicks, keys and scrolling reach the grid as its own moves.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScrollBar>
#include <QWidget>

#include "Imprimir.h"
#include "platform/ui/widgets/ColoresQt.h"
#include "platform/ui/widgets/FlexGridModelo.h"
#include "platform/ui/widgets/FlexGridView.h"
#include "platform/vb/Error.h"

using ui::FlexGrid;
using ui::FlexGridView;

namespace {

// Drives a view with synthetic mouse and key events and its grid with direct calls, checking after
// each that the other side agrees. The fixture puts a 40-row, 5-column grid with one fixed row in
// a shown window and records the signals of both objects in log_. Grid coordinates include the
// fixed row while the model's start below it, so grid row 5 is model row 4. Sizes are twips on the
// grid and pixels on the view, 15 twips to a pixel. The last two tests build their own grid and
// view without the fixture.
class FlexGridViewTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ventana_.resize(800, 600);
    // The window is the view's parent and deletes it, so no test frees vista_.
    vista_ = new FlexGridView(&ventana_);
    vista_->setGeometry(10, 10, 600, 300);
    FlexGrid& g = vista_->Grid();
    g.SetCols(5);
    g.SetRows(40);
    g.SetFixedRows(1);
    g.SetFixedCols(0);
    const QStringList titulos = {"Codigo", "Descripcion", "AuxCosto", "Cant.", "Importe"};
    for (int c = 0; c < 5; ++c) g.SetTextMatrix(0, c, titulos[c]);
    for (int r = 1; r < g.Rows(); ++r) g.SetTextMatrix(r, 0, QString::number(r));
    // Widths come before the hiding, because giving a hidden column a width shows it again.
    g.SetColWidth(-1, 1500);
    g.OcultarColumnasAux();
    ventana_.show();
    QApplication::processEvents();
    // Connected last, so building the grid leaves nothing in log_. The handlers read Row and Col
    // while the signal is being raised, which lets the log tell whether the grid had already
    // moved.
    QObject::connect(&g, &FlexGrid::LeaveCell, [this, &g] { log_ << QStringLiteral("Leave(%1,%2)").arg(g.Row()).arg(g.Col()); });
    QObject::connect(&g, &FlexGrid::EnterCell, [this, &g] { log_ << QStringLiteral("Enter(%1,%2)").arg(g.Row()).arg(g.Col()); });
    QObject::connect(&g, &FlexGrid::RowColChange, [this] { log_ << "RowCol"; });
    QObject::connect(&g, &FlexGrid::SelChange, [this] { log_ << "Sel"; });
    QObject::connect(vista_, &FlexGridView::Click, [this] { log_ << "Click"; });
    QObject::connect(vista_, &FlexGridView::DblClick, [this] { log_ << "DblClick"; });
  }

  FlexGrid& Grid() { return vista_->Grid(); }

  // Sends the event straight to the viewport, so it is handled before the call returns. A release
  // carries no held buttons, as Qt reports the state after it, while a move keeps the left button
  // held and therefore counts as a drag.
  void Raton(QEvent::Type tipo, const QPoint& p, Qt::KeyboardModifiers mod = Qt::NoModifier,
             Qt::MouseButton boton = Qt::LeftButton) {
    QWidget* vp = vista_->viewport();
    QMouseEvent e(tipo, QPointF(p), QPointF(vp->mapToGlobal(p)), boton,
                  tipo == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(boton), mod);
    QApplication::sendEvent(vp, &e);
  }
  // Takes grid coordinates, fixed row included. The cell has to be scrolled into view, since the
  // click lands at the centre of its rectangle on the viewport.
  void Clic(int fila, int col, Qt::KeyboardModifiers mod = Qt::NoModifier) {
    const QPoint p = vista_->RectCelda(fila, col).center();
    Raton(QEvent::MouseButtonPress, p, mod);
    Raton(QEvent::MouseButtonRelease, p, mod);
  }
  // Sends a key press without its release, to the view itself and not to the viewport. Keys that
  // type a character need texto, as Qt does not derive it from the key code.
  void Tecla(int tecla, Qt::KeyboardModifiers mod = Qt::NoModifier, const QString& texto = QString()) {
    QKeyEvent e(QEvent::KeyPress, tecla, mod, texto);
    QApplication::sendEvent(vista_, &e);
  }

  QWidget ventana_;
  FlexGridView* vista_ = nullptr;
  QStringList log_;
};

TEST_F(FlexGridViewTest, ShowsTextsHeadersWidthsAndHiddenColumns) {
  ui::FlexGridModelo* m = vista_->Modelo();
  EXPECT_EQ(m->rowCount(), 39);  // the header row is the fixed area
  EXPECT_EQ(m->columnCount(), 5);
  EXPECT_EQ(m->headerData(1, Qt::Horizontal).toString(), "Descripcion");
  EXPECT_EQ(m->data(m->index(0, 0)).toString(), "1");
  EXPECT_EQ(vista_->columnWidth(0), 100);  // 1500 twips
  EXPECT_TRUE(vista_->isColumnHidden(2));  // AuxCosto
  EXPECT_FALSE(vista_->isColumnHidden(3));
  EXPECT_TRUE(vista_->verticalHeader()->isHidden());  // no fixed column
  EXPECT_EQ(vista_->horizontalHeader()->height(), 16);  // 240 twips

  Grid().SetTextMatrix(5, 3, "2,500");
  Grid().SetTextMatrix(0, 4, "Total");
  Grid().SetColWidth(1, 3000);
  // Zero width hides the column instead of leaving an empty strip; the positive width given to
  // column 2 below brings that one back.
  Grid().SetColWidth(3, 0);
  EXPECT_EQ(m->data(m->index(4, 3)).toString(), "2,500");
  EXPECT_EQ(m->headerData(4, Qt::Horizontal).toString(), "Total");
  EXPECT_EQ(vista_->columnWidth(1), 200);
  EXPECT_TRUE(vista_->isColumnHidden(3));
  Grid().SetColWidth(2, 1500);
  EXPECT_FALSE(vista_->isColumnHidden(2));
  EXPECT_EQ(vista_->columnWidth(2), 100);
}

TEST_F(FlexGridViewTest, PaintsCellColoursBoldAndAlignment) {
  // The cell setters take no coordinates and act on the current cell, so the move has to come
  // first.
  Grid().MoverA(3, 1);
  Grid().SetCellBackColor(ui::RGB(255, 0, 0));
  Grid().SetCellForeColor(ui::vbWhite);
  Grid().SetCellFontBold(true);
  Grid().SetColAlignment(4, ui::flexAlignRightCenter);
  // Leaves the formatted cell, so the roles read below come from its stored format and not from
  // its being current.
  Grid().MoverA(1, 0);
  ui::FlexGridModelo* m = vista_->Modelo();
  const QModelIndex i = m->index(2, 1);
  EXPECT_EQ(m->data(i, Qt::BackgroundRole).value<QColor>(), QColor(255, 0, 0));
  EXPECT_EQ(m->data(i, Qt::ForegroundRole).value<QColor>(), QColor(255, 255, 255));
  EXPECT_TRUE(m->data(i, Qt::FontRole).value<QFont>().bold());
  EXPECT_EQ(m->data(m->index(2, 4), Qt::TextAlignmentRole).value<Qt::Alignment>(), Qt::AlignRight | Qt::AlignVCenter);
  EXPECT_EQ(m->data(m->index(2, 0), Qt::TextAlignmentRole).value<Qt::Alignment>(), Qt::AlignRight | Qt::AlignVCenter);  // a number
  EXPECT_EQ(m->data(m->index(2, 0), Qt::BackgroundRole).value<QColor>(), ui::ColorQt(ui::vbWindowBackground));

  // And it is really painted so.
  const QRect r = vista_->RectCelda(3, 1);
  const QImage img = vista_->viewport()->grab().toImage();
  // Cell (3,1) has no text, so a pixel 3 in from its left edge at mid height shows plain
  // background.
  EXPECT_EQ(QColor(img.pixel(r.left() + 3, r.center().y())), QColor(255, 0, 0));
}

TEST_F(FlexGridViewTest, AClickMovesTheGridAndRaisesItsEvents) {
  Grid().MoverA(1, 0);
  log_.clear();
  Clic(4, 3);
  EXPECT_EQ(Grid().Row(), 4);
  EXPECT_EQ(Grid().Col(), 3);
  // LeaveCell still sees the old cell and EnterCell already the new one; Click comes after the
  // whole move, so a click handler finds the grid on the clicked cell.
  EXPECT_EQ(log_, QStringList({"Leave(1,0)", "Enter(4,3)", "RowCol", "Sel", "Click"}));
  log_.clear();
  Clic(4, 3);  // the same cell: no move
  EXPECT_EQ(log_, QStringList({"Click"}));
}

TEST_F(FlexGridViewTest, ShiftClickAndDragExtendTheSelection) {
  Clic(2, 0);
  Clic(5, 3, Qt::ShiftModifier);
  // The shifted click leaves the anchor, Row and Col, at (2,0) and moves just the far corner,
  // RowSel and ColSel.
  EXPECT_EQ(Grid().Row(), 2);
  EXPECT_EQ(Grid().Col(), 0);
  EXPECT_EQ(Grid().RowSel(), 5);
  EXPECT_EQ(Grid().ColSel(), 3);

  // A press without Shift drops the earlier selection and sets a new anchor at (1,1).
  Raton(QEvent::MouseButtonPress, vista_->RectCelda(1, 1).center());
  Raton(QEvent::MouseMove, vista_->RectCelda(3, 4).center());
  Raton(QEvent::MouseButtonRelease, vista_->RectCelda(3, 4).center());
  EXPECT_EQ(Grid().Row(), 1);
  EXPECT_EQ(Grid().Col(), 1);
  EXPECT_EQ(Grid().RowSel(), 3);
  EXPECT_EQ(Grid().ColSel(), 4);
  ui::FlexGridModelo* m = vista_->Modelo();
  // Model cell (1,3) is grid cell (2,4), inside rows 1 to 3 and columns 1 to 4; model cell (4,3)
  // is grid row 5, below the selection.
  EXPECT_EQ(m->data(m->index(1, 3), Qt::BackgroundRole).value<QColor>(), ui::ColorQt(Grid().BackColorSel()));
  EXPECT_NE(m->data(m->index(4, 3), Qt::BackgroundRole).value<QColor>(), ui::ColorQt(Grid().BackColorSel()));
}

TEST_F(FlexGridViewTest, CodeMovesTheViewsCurrentCellWithoutScrolling) {
  // A Qt item view normally scrolls to a new current index. Here the current cell may be out of
  // sight, and TopRow has to stay where it was.
  Grid().MoverA(35, 1);
  EXPECT_EQ(vista_->currentIndex(), vista_->Modelo()->index(34, 1));
  EXPECT_EQ(Grid().TopRow(), 1);
  EXPECT_EQ(vista_->verticalScrollBar()->value(), 0);
}

TEST_F(FlexGridViewTest, TopRowAndTheScrollBarFollowEachOther) {
  int scrolls = 0;
  QObject::connect(&Grid(), &FlexGrid::Scroll, [&scrolls] { ++scrolls; });
  Grid().SetTopRow(11);
  // The scroll bar counts from the first row below the fixed one: TopRow 11 gives 11 - 1 = 10, and
  // value 4 gives 4 + 1 = 5. Each change raises Scroll once, so the two sides do not echo each
  // other.
  EXPECT_EQ(vista_->verticalScrollBar()->value(), 10);
  EXPECT_EQ(vista_->RectCelda(11, 0).top(), 0);  // the first scrolling row shown
  EXPECT_EQ(scrolls, 1);
  vista_->verticalScrollBar()->setValue(4);  // the operator scrolls
  EXPECT_EQ(Grid().TopRow(), 5);
  EXPECT_EQ(scrolls, 2);
  Grid().MoverA(5, 0);
  // Row 5 is now the top row. CellTop includes the 240 twips of the header, while RectCelda is
  // relative to the viewport, which starts below it.
  EXPECT_EQ(Grid().CellTop(), 240);
}

TEST_F(FlexGridViewTest, ArrowKeysMoveTheGridAndKeyHandlersMayTakeTheKey) {
  Grid().MoverA(2, 1);
  QList<int> bajadas, caracteres;
  bool tragar = false;
  QObject::connect(vista_, &FlexGridView::KeyDown, [&](int& codigo, int shift) {
    // Packs code and shift state into one number: Down is 40, so 400 alone and 401 with Shift.
    bajadas << codigo * 10 + shift;
    // The code arrives by reference, and setting it to 0 takes the key away from the grid.
    if (tragar) codigo = 0;
  });
  QObject::connect(vista_, &FlexGridView::KeyPress, [&](int& ascii) { caracteres << ascii; });
  log_.clear();
  Tecla(Qt::Key_Down);
  EXPECT_EQ(Grid().Row(), 3);
  EXPECT_EQ(log_, QStringList({"Leave(2,1)", "Enter(3,1)", "RowCol", "Sel"}));
  Tecla(Qt::Key_Right);
  EXPECT_EQ(Grid().Col(), 3);  // column 2 is hidden
  tragar = true;
  // The handler still records 380, but the grid stays on row 3 because the code came back as 0.
  Tecla(Qt::Key_Up);
  EXPECT_EQ(Grid().Row(), 3);
  tragar = false;
  Tecla(Qt::Key_Down, Qt::ShiftModifier);
  EXPECT_EQ(Grid().Row(), 3);
  EXPECT_EQ(Grid().RowSel(), 4);
  Tecla(Qt::Key_A, Qt::NoModifier, "a");
  Tecla(Qt::Key_Return, Qt::NoModifier, "\r");
  EXPECT_EQ(bajadas, QList<int>({400, 390, 380, 401, 650, 130}));
  // The arrows carry no text and raise no KeyPress; "a" gives 97 and Return 13.
  EXPECT_EQ(caracteres, QList<int>({97, 13}));
}

TEST_F(FlexGridViewTest, RowsAddedAndRemovedByCodeShowAtOnce) {
  ui::FlexGridModelo* m = vista_->Modelo();
  // The tab separates columns, so "41" goes to column 0 and "nueva" to column 1 of the new last
  // row, grid row 40 and model row 39.
  Grid().AddItem("41\tnueva");
  EXPECT_EQ(m->rowCount(), 40);
  EXPECT_EQ(m->data(m->index(39, 1)).toString(), "nueva");
  Grid().RemoveItem(1);
  EXPECT_EQ(m->data(m->index(0, 0)).toString(), "2");
  Grid().SetRows(3);
  EXPECT_EQ(m->rowCount(), 2);
  // A fixed column leaves the model and becomes the vertical header: 5 - 1 = 4 columns remain, and
  // the first row's "2" is now header text.
  Grid().SetFixedCols(1);
  EXPECT_EQ(m->columnCount(), 4);
  EXPECT_FALSE(vista_->verticalHeader()->isHidden());
  EXPECT_EQ(m->headerData(0, Qt::Vertical).toString(), "2");
}

TEST_F(FlexGridViewTest, NothingFollowsWhileRedrawIsOffAndAllShowsWhenItComesBack) {
  ui::FlexGridModelo* m = vista_->Modelo();
  // The grid takes the changes at once, but model and widths keep their old state until redraw
  // returns. The view then catches up in one go: 100 - 1 = 99 rows, and 3000 twips become 200
  // pixels.
  Grid().SetRedraw(false);
  Grid().SetRows(100);
  Grid().SetTextMatrix(80, 1, "nuevo");
  Grid().SetColWidth(0, 3000);
  EXPECT_EQ(m->rowCount(), 39);
  EXPECT_EQ(vista_->columnWidth(0), 100);
  EXPECT_FALSE(vista_->updatesEnabled());
  Grid().SetRedraw(true);
  EXPECT_TRUE(vista_->updatesEnabled());
  EXPECT_EQ(m->rowCount(), 99);
  EXPECT_EQ(m->data(m->index(79, 1)).toString(), "nuevo");
  EXPECT_EQ(vista_->columnWidth(0), 200);
}

TEST_F(FlexGridViewTest, GeometryIsKeptInTwips) {
  EXPECT_EQ(Grid().Left(), 150);
  EXPECT_EQ(Grid().Height(), 4500);
  // Geometry runs both ways: 3000 twips set on the grid make the view 200 pixels high, and
  // resizing the view to 300 by 150 pixels reads back as 4500 by 2250 twips.
  Grid().SetHeight(3000);
  EXPECT_EQ(vista_->height(), 200);
  vista_->resize(300, 150);
  EXPECT_EQ(Grid().Width(), 4500);
  EXPECT_EQ(Grid().Height(), 2250);
}

TEST_F(FlexGridViewTest, AnErrorInAnEventHandlerDoesNotEscapeIntoTheEventLoop) {
  Grid().MoverA(1, 0);
  // Qt does not support exceptions crossing its event delivery, so the error must be stopped
  // before sendEvent returns. The move itself stands, as EnterCell is raised after Row has
  // changed.
  QObject::connect(&Grid(), &FlexGrid::EnterCell, [] { vb::Raise(vb::ErrTypeMismatch); });
  EXPECT_NO_THROW(Clic(3, 1));
  EXPECT_EQ(Grid().Row(), 3);
}

TEST_F(FlexGridViewTest, DoubleClickRaisesDblClick) {
  const QPoint p = vista_->RectCelda(2, 1).center();
  Raton(QEvent::MouseButtonPress, p);
  Raton(QEvent::MouseButtonRelease, p);
  // Qt delivers the second press of a double click as this event in place of a normal press, hence
  // the order press, release, double click, release.
  Raton(QEvent::MouseButtonDblClick, p);
  Raton(QEvent::MouseButtonRelease, p);
  EXPECT_EQ(log_.count("DblClick"), 1);
  EXPECT_EQ(Grid().Row(), 2);
}

TEST(FlexGridViewPropia, AViewOfAnOutsideGridFollowsIt) {
  FlexGrid g;
  g.SetCols(3);
  g.SetRows(4);
  g.SetTextMatrix(2, 2, "x");
  {
    FlexGridView v(&g);
    EXPECT_EQ(&v.Grid(), &g);
    // With the grid's default of one fixed row and one fixed column, grid cell (2,2) is model cell
    // (1,1). The text was written before the view existed, so the view has to read what the grid
    // already holds.
    EXPECT_EQ(v.Modelo()->data(v.Modelo()->index(1, 1)).toString(), "x");
  }
  g.SetTextMatrix(2, 2, "y");  // the grid outlives its view
  EXPECT_EQ(g.TextMatrix(2, 2), "y");
}

// Where a fixed row meets a fixed column the view's corner shows that cell's text, and follows it.
TEST(FlexGridViewEsquina, TheCornerShowsTheCellOfTheFixedRowAndColumn) {
  QWidget ventana;
  ventana.resize(400, 300);
  FlexGridView v(&ventana);
  v.setGeometry(0, 0, 380, 280);
  FlexGrid& g = v.Grid();
  g.SetCols(3);
  g.SetRows(4);
  g.SetFixedRows(1);
  g.SetFixedCols(1);
  g.SetColWidth(0, 1500);
  ventana.show();
  QApplication::processEvents();
  // QTableView's corner is an internal button without public access, so it is found by type.
  auto* esquina = v.findChild<QAbstractButton*>();
  ASSERT_NE(esquina, nullptr);
  // The pixels of the corner darker than its ground: its text's.
  const auto oscuros = [&] {
    const QImage img = esquina->grab().toImage();
    // The ground is sampled near the top edge at mid width, away from the text. The margin of 60
    // grey levels leaves out slight shading.
    const int fondo = qGray(img.pixel(img.width() / 2, 1));
    int n = 0;
    for (int y = 0; y < img.height(); ++y)
      for (int x = 0; x < img.width(); ++x) n += qGray(img.pixel(x, y)) < fondo - 60 ? 1 : 0;
    return n;
  };
  ASSERT_GT(esquina->width(), 20);
  ASSERT_GT(esquina->height(), 10);
  // Borders may count as dark too, so the empty corner is the baseline: a title must add more than
  // 10 pixels, and clearing it must return exactly to this number.
  const int vacia = oscuros();
  g.SetTextMatrix(0, 0, QStringLiteral("Nro"));
  QApplication::processEvents();
  EXPECT_GT(oscuros(), vacia + 10) << "the corner's title is drawn";
  g.SetTextMatrix(0, 0, QString());
  QApplication::processEvents();
  EXPECT_EQ(oscuros(), vacia);
}

}  // namespace
