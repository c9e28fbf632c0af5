// The grid model: sizes, texts, current cell and its events, errors, formatting, rows as items,
// cell geometry, helper columns and change notices.
#include <gtest/gtest.h>

#include <functional>

#include "Imprimir.h"
#include "platform/ui/FlexGrid.h"
#include "platform/vb/Error.h"

using ui::FlexGrid;

namespace {

// Fills every cell with "r,c".
void Llenar(FlexGrid& g) {
  // The text names the place it was written: cell (2, 1) gets "2,1". A test can then tell a kept
  // cell from a moved or emptied one. A grid with no rows or no columns stays untouched.
  for (int r = 0; r < g.Rows(); ++r)
    for (int c = 0; c < g.Cols(); ++c) g.SetTextMatrix(r, c, QStringLiteral("%1,%2").arg(r).arg(c));
}

// Returns the same grid, sized and with its fixed area set; by default one header row and no fixed
// column, unlike a new grid's one and one.
FlexGrid& Preparar(FlexGrid& g, int filas, int cols, int fijasF = 1, int fijasC = 0) {
  g.SetCols(cols);
  g.SetRows(filas);
  // The sizes come first because a fixed count larger than the grid's size raises error 380: six
  // fixed rows are refused while the grid has five.
  g.SetFixedRows(fijasF);
  g.SetFixedCols(fijasC);
  return g;
}

// Records the grid's events with the current cell at the moment each is raised.
struct Eventos {
  QStringList log;
  // The slots hold this object and the grid by reference, and connect gets no context object, so
  // the connections last as long as the grid. Keep the recorder in place, and raise no events on
  // the grid once the recorder is gone. Attach it after the grid is prepared, or the preparation's
  // own events land in the log.
  explicit Eventos(FlexGrid& g) {
    // Row and Col are read when the event is raised, not when it is connected. That is how a log
    // of "Leave(2,1)" then "Enter(3,1)" shows that the current cell changed between the two.
    auto anota = [this, &g](const char* n) {
      return [this, &g, n] { log << QStringLiteral("%1(%2,%3)").arg(n).arg(g.Row()).arg(g.Col()); };
    };
    QObject::connect(&g, &FlexGrid::LeaveCell, anota("Leave"));
    QObject::connect(&g, &FlexGrid::EnterCell, anota("Enter"));
    QObject::connect(&g, &FlexGrid::RowColChange, anota("RowCol"));
    // Logs the far end of the selection instead of the current cell, so widening a selection from
    // (2, 1) down to row 4 reads "Sel(4,1)".
    QObject::connect(&g, &FlexGrid::SelChange, [this, &g] { log << QStringLiteral("Sel(%1,%2)").arg(g.RowSel()).arg(g.ColSel()); });
    QObject::connect(&g, &FlexGrid::Scroll, [this, &g] { log << QStringLiteral("Scroll(%1,%2)").arg(g.TopRow()).arg(g.LeftCol()); });
  }
};

// Gives 0 when the action raises nothing, so a missing error shows up as a wrong number in the
// comparison. Exceptions of other types pass through.
int NumeroDeError(const std::function<void()>& f) {
  try {
    f();
  } catch (const vb::VbError& e) {
    return e.Number();
  }
  return 0;
}

TEST(FlexGrid, StartsAsTheControlsDesignDefault) {
  FlexGrid g;
  // Two rows and two columns, one of each fixed, leave (1, 1) as the sole ordinary cell, which is
  // where the current cell starts.
  EXPECT_EQ(g.Rows(), 2);
  EXPECT_EQ(g.Cols(), 2);
  EXPECT_EQ(g.FixedRows(), 1);
  EXPECT_EQ(g.FixedCols(), 1);
  EXPECT_EQ(g.Row(), 1);
  EXPECT_EQ(g.Col(), 1);
  EXPECT_EQ(g.TopRow(), 1);
  EXPECT_EQ(g.ColWidth(0), FlexGrid::kAnchoPredeterminado);
  EXPECT_EQ(g.ColAlignment(1), ui::flexAlignGeneral);
  EXPECT_TRUE(g.Redraw());
  EXPECT_EQ(g.Text(), "");
}

TEST(FlexGrid, ResizingKeepsTheTextOfTheCellsThatStay) {
  struct Paso {
    int filas, cols;
  };
  const std::vector<std::vector<Paso>> casos = {
      {{5, 4}},          // grow both
      {{2, 2}},          // shrink both
      {{3, 1}, {4, 3}},  // shrink columns, then grow back: the dropped cells come back empty
      {{1, 3}, {3, 3}},  // down to the header row and back
      {{0, 0}, {3, 3}},  // empty grid and back
  };
  for (const auto& pasos : casos) {
    FlexGrid g;
    Preparar(g, 3, 3, 1, 0);
    Llenar(g);
    // The smallest size reached on the way decides which texts survive: a cell dropped at one step
    // comes back empty at the next. For the steps 3x1 then 4x3 the minimums are 3 and 1, so (2, 0)
    // still holds "2,0" while (2, 1) and the new (3, 0) are empty.
    int minF = 3, minC = 3;
    for (const Paso& p : pasos) {
      g.SetRows(p.filas);
      g.SetCols(p.cols);
      minF = std::min(minF, p.filas);
      minC = std::min(minC, p.cols);
    }
    SCOPED_TRACE(QStringLiteral("%1x%2 after %3 steps").arg(g.Rows()).arg(g.Cols()).arg(pasos.size()).toStdString());
    EXPECT_EQ(g.Rows(), pasos.back().filas);
    EXPECT_EQ(g.Cols(), pasos.back().cols);
    for (int r = 0; r < g.Rows(); ++r)
      for (int c = 0; c < g.Cols(); ++c) {
        const QString esperado = (r < minF && c < minC) ? QStringLiteral("%1,%2").arg(r).arg(c) : QString();
        EXPECT_EQ(g.TextMatrix(r, c), esperado) << r << "," << c;
      }
    EXPECT_LE(g.FixedRows(), g.Rows());
    EXPECT_LE(g.FixedCols(), g.Cols());
  }
}

TEST(FlexGrid, ShrinkingMovesTheCurrentCellBackInsideWithoutEvents) {
  FlexGrid g;
  Preparar(g, 10, 5);
  g.MoverA(8, 4);
  g.SetTopRow(6);
  // Attached after the move and the scroll, so the log holds what the two resizes raise and
  // nothing else.
  Eventos ev(g);
  g.SetRows(4);
  g.SetCols(3);
  // Row 8 of a grid cut to 4 rows becomes 3, the last one, and column 4 of 3 becomes 2. The
  // selection's end and the top row, 6 before, are pulled in to 3 as well.
  EXPECT_EQ(g.Row(), 3);
  EXPECT_EQ(g.Col(), 2);
  EXPECT_EQ(g.RowSel(), 3);
  EXPECT_EQ(g.TopRow(), 3);
  EXPECT_TRUE(ev.log.isEmpty()) << ev.log.join(' ').toStdString();
  // Writing to the current cell would raise an error if its position still lay outside the smaller
  // grid.
  EXPECT_NO_THROW(g.SetText("ok"));
}

TEST(FlexGrid, OutOfRangeValuesRaiseTheControlsErrors) {
  struct Caso {
    const char* que;
    std::function<void(FlexGrid&)> accion;
    int numero;
  };
  // A grid of 5 rows x 4 columns, 1 fixed row, no fixed column.
  const Caso casos[] = {
      {"Row -1", [](FlexGrid& g) { g.SetRow(-1); }, 30009},
      {"Row = Rows", [](FlexGrid& g) { g.SetRow(5); }, 30009},
      {"Col = Cols", [](FlexGrid& g) { g.SetCol(4); }, 30010},
      {"Col -1", [](FlexGrid& g) { g.SetCol(-1); }, 30010},
      {"RowSel", [](FlexGrid& g) { g.SetRowSel(99); }, 30009},
      {"ColSel", [](FlexGrid& g) { g.SetColSel(-1); }, 30010},
      {"TopRow", [](FlexGrid& g) { g.SetTopRow(5); }, 30009},
      {"LeftCol", [](FlexGrid& g) { g.SetLeftCol(4); }, 30010},
      {"MoverA", [](FlexGrid& g) { g.MoverA(2, 9); }, 30010},
      {"TextMatrix row", [](FlexGrid& g) { g.TextMatrix(5, 0); }, 381},
      {"TextMatrix col", [](FlexGrid& g) { g.SetTextMatrix(0, 4, "x"); }, 381},
      {"TextArray", [](FlexGrid& g) { g.TextArray(20); }, 381},
      {"TextArray negative", [](FlexGrid& g) { g.SetTextArray(-1, "x"); }, 381},
      {"ColWidth", [](FlexGrid& g) { g.ColWidth(4); }, 381},
      {"ColWidth value", [](FlexGrid& g) { g.SetColWidth(1, -5); }, 380},
      {"RowHeight", [](FlexGrid& g) { g.SetRowHeight(5, 100); }, 381},
      {"ColAlignment value", [](FlexGrid& g) { g.SetColAlignment(0, 10); }, 380},
      {"Rows negative", [](FlexGrid& g) { g.SetRows(-1); }, 380},
      {"FixedRows > Rows", [](FlexGrid& g) { g.SetFixedRows(6); }, 380},
      {"FixedCols > Cols", [](FlexGrid& g) { g.SetFixedCols(5); }, 380},
      {"AddItem index", [](FlexGrid& g) { g.AddItem("x", 7); }, 381},
      {"RemoveItem index", [](FlexGrid& g) { g.RemoveItem(5); }, 381},
      {"RemoveItem fixed row", [](FlexGrid& g) { g.RemoveItem(0); }, 381},
      {"RowData", [](FlexGrid& g) { g.RowData(5); }, 381},
      {"ColData", [](FlexGrid& g) { g.SetColData(4, 1); }, 381},
      {"SelectionMode", [](FlexGrid& g) { g.SetSelectionMode(3); }, 380},
  };
  // A fresh grid per case keeps one refused value from influencing the next. Its 5 x 4 cells make
  // 19 the last valid TextArray index, which is why the case with 20 fails.
  for (const Caso& c : casos) {
    FlexGrid g;
    Preparar(g, 5, 4);
    Llenar(g);
    g.MoverA(2, 1);
    EXPECT_EQ(NumeroDeError([&] { c.accion(g); }), c.numero) << c.que;
    // Nothing changed.
    EXPECT_EQ(g.Rows(), 5) << c.que;
    EXPECT_EQ(g.Cols(), 4) << c.que;
    EXPECT_EQ(g.Row(), 2) << c.que;
    EXPECT_EQ(g.Col(), 1) << c.que;
    // The last cell of the grid: its text would be lost if a refused call had dropped or shifted a
    // row or a column.
    EXPECT_EQ(g.TextMatrix(4, 3), "4,3") << c.que;
  }
}

TEST(FlexGrid, ErrorsCarryTheControlsTexts) {
  FlexGrid g;
  try {
    g.SetRow(10);
    // Reached when no error was raised; FAIL ends the test here, so the remaining checks do not
    // run.
    FAIL();
  } catch (const vb::VbError& e) {
    EXPECT_EQ(e.Description(), "Invalid Row value");
  }
  try {
    g.SetCol(10);
    FAIL();
  } catch (const vb::VbError& e) {
    EXPECT_EQ(e.Description(), "Invalid Col value");
  }
  try {
    // A new grid has two rows, one of them fixed. Index 1 is therefore valid, and the refusal is
    // 30015 instead of the 381 given for a bad index or a fixed row.
    g.RemoveItem(1);  // the only non-fixed row
    FAIL();
  } catch (const vb::VbError& e) {
    EXPECT_EQ(e.Number(), 30015);
    EXPECT_EQ(e.Description(), "Cannot remove last non-fixed row");
  }
}

TEST(FlexGrid, MovesByCodeRaiseTheEventsInOrder) {
  struct Caso {
    const char* que;
    std::function<void(FlexGrid&)> accion;
    QStringList eventos;
  };
  // Each case starts at (2, 1) with nothing else selected.
  const Caso casos[] = {
      {"Row", [](FlexGrid& g) { g.SetRow(3); }, {"Leave(2,1)", "Enter(3,1)", "RowCol(3,1)", "Sel(3,1)"}},
      {"Col", [](FlexGrid& g) { g.SetCol(0); }, {"Leave(2,1)", "Enter(2,0)", "RowCol(2,0)", "Sel(2,0)"}},
      {"same Row", [](FlexGrid& g) { g.SetRow(2); }, {}},
      {"MoverA", [](FlexGrid& g) { g.MoverA(4, 2); }, {"Leave(2,1)", "Enter(4,2)", "RowCol(4,2)", "Sel(4,2)"}},
      {"Row then Col",
       [](FlexGrid& g) {
         // Two assignments are two complete moves, with a stop at (1, 1) whose events fire too.
         // MoverA(4, 2) in the case above raises one round, without passing through (4, 1).
         g.SetRow(1);
         g.SetCol(2);
       },
       {"Leave(2,1)", "Enter(1,1)", "RowCol(1,1)", "Sel(1,1)", "Leave(1,1)", "Enter(1,2)", "RowCol(1,2)", "Sel(1,2)"}},
      {"RowSel", [](FlexGrid& g) { g.SetRowSel(4); }, {"Sel(4,1)"}},
      {"ColSel", [](FlexGrid& g) { g.SetColSel(3); }, {"Sel(2,3)"}},
      {"SetSeleccion", [](FlexGrid& g) { g.SetSeleccion(4, 3); }, {"Sel(4,3)"}},
      {"Row to header", [](FlexGrid& g) { g.SetRow(0); }, {"Leave(2,1)", "Enter(0,1)", "RowCol(0,1)", "Sel(0,1)"}},
      {"TopRow", [](FlexGrid& g) { g.SetTopRow(3); }, {"Scroll(3,0)"}},
      {"TopRow in the fixed area", [](FlexGrid& g) { g.SetTopRow(0); }, {}},
      {"text", [](FlexGrid& g) { g.SetTextMatrix(2, 1, "x"); }, {}},
  };
  for (const Caso& c : casos) {
    FlexGrid g;
    Preparar(g, 5, 4);
    g.MoverA(2, 1);
    // Attached after the move to (2, 1), so that move's events stay out of the comparison.
    Eventos ev(g);
    c.accion(g);
    EXPECT_EQ(ev.log, c.eventos) << c.que << ": " << ev.log.join(' ').toStdString();
  }
}

TEST(FlexGrid, SettingRowCollapsesTheSelection) {
  FlexGrid g;
  Preparar(g, 6, 4);
  g.MoverA(1, 0);
  g.SetSeleccion(3, 2);
  // Assigning the row alone collapses both ends: the selection from (1, 0) to (3, 2) becomes the
  // single cell (4, 0), its column end included.
  g.SetRow(4);
  EXPECT_EQ(g.RowSel(), 4);
  EXPECT_EQ(g.ColSel(), 0);
  // The header-row selection of the window look: Row 0, Col 0, ColSel = last column.
  g.SetRow(0);
  g.SetCol(0);
  // ColSel has to be set last, since a later move of the current cell would collapse the selection
  // again. With 4 columns it spans 0 to 3 of the header row.
  g.SetColSel(g.Cols() - 1);
  const FlexGrid::Rango r = g.Seleccion();
  EXPECT_EQ(r.fila1, 0);
  EXPECT_EQ(r.fila2, 0);
  EXPECT_EQ(r.col1, 0);
  EXPECT_EQ(r.col2, 3);
}

TEST(FlexGrid, LeaveCellSeesTheCellBeingLeft) {
  // The cell editor writes its text back into Text from LeaveCell.
  FlexGrid g;
  Preparar(g, 4, 3);
  g.MoverA(1, 1);
  QString editor = "12,5";
  // The handler writes into whatever cell is current when it runs. The event must come before Row
  // changes; otherwise "12,5" would land in (2, 1) instead of (1, 1).
  QObject::connect(&g, &FlexGrid::LeaveCell, [&] { g.SetText(editor); });
  g.SetRow(2);
  EXPECT_EQ(g.TextMatrix(1, 1), "12,5");
  EXPECT_EQ(g.TextMatrix(2, 1), "");
}

TEST(FlexGrid, TextArrayIndexesRowTimesColsPlusCol) {
  FlexGrid g;
  Preparar(g, 3, 4);
  Llenar(g);
  // With 4 columns, index 6 is 1 * 4 + 2, cell (1, 2), and the last index is 2 * 4 + 3 = 11. The
  // write to index 5 below reaches (1, 1) by the same rule.
  const std::pair<int, const char*> casos[] = {{0, "0,0"}, {3, "0,3"}, {4, "1,0"}, {6, "1,2"}, {11, "2,3"}};
  for (const auto& [indice, texto] : casos) EXPECT_EQ(g.TextArray(indice), texto) << indice;
  g.SetTextArray(5, "nuevo");
  EXPECT_EQ(g.TextMatrix(1, 1), "nuevo");
}

TEST(FlexGrid, AddItemAndRemoveItemShiftRows) {
  FlexGrid g;
  Preparar(g, 2, 3);
  g.SetTextMatrix(0, 0, "Codigo");
  g.SetTextMatrix(1, 0, "A");
  g.SetRowData(1, 11);
  // Tabs separate the columns: "B", "dos" and "2" fill the three there are, and the fourth piece
  // has nowhere to go.
  g.AddItem("B\tdos\t2\tsobra");  // at the end; the text beyond the last column is dropped
  g.AddItem("C", 1);               // before row 1
  // An empty text still adds a row, the fifth.
  g.AddItem("");
  // Fatal on a mismatch, because the checks that follow read rows up to index 4.
  ASSERT_EQ(g.Rows(), 5);
  const QStringList col0 = {"Codigo", "C", "A", "B", ""};
  for (int r = 0; r < 5; ++r) EXPECT_EQ(g.TextMatrix(r, 0), col0[r]) << r;
  EXPECT_EQ(g.TextMatrix(3, 1), "dos");
  EXPECT_EQ(g.TextMatrix(3, 2), "2");
  EXPECT_EQ(g.TextMatrix(1, 1), "");
  EXPECT_EQ(g.RowData(2), 11);  // row data travels with its row

  g.RemoveItem(1);
  EXPECT_EQ(g.Rows(), 4);
  EXPECT_EQ(g.TextMatrix(1, 0), "A");
  EXPECT_EQ(g.RowData(1), 11);
  g.MoverA(3, 2);
  // The current cell is on the row removed, the last of four, so it falls back to row 2, the new
  // last one.
  g.RemoveItem(3);
  EXPECT_EQ(g.Row(), 2);  // the current row stays inside
  g.RemoveItem(1);
  EXPECT_EQ(g.TextMatrix(1, 0), "B");
  // "B" is now the one row left below the header, and that row may not be removed.
  EXPECT_THROW(g.RemoveItem(1), vb::VbError);
}

TEST(FlexGrid, ClearEmptiesCellsAndFormattingButKeepsTheLayout) {
  FlexGrid g;
  Preparar(g, 3, 3);
  Llenar(g);
  g.SetColWidth(1, 0);
  g.SetColAlignment(2, ui::flexAlignRightCenter);
  g.MoverA(1, 2);
  g.SetCellBackColor(ui::vbYellow);
  g.SetCellFontBold(true);
  // Texts go, the header's included, along with cell colours and bold. The row and column counts,
  // the hidden column's zero width and the column alignment remain.
  g.Clear();
  EXPECT_EQ(g.Rows(), 3);
  EXPECT_EQ(g.Cols(), 3);
  EXPECT_EQ(g.TextMatrix(0, 0), "");
  EXPECT_EQ(g.TextMatrix(2, 2), "");
  // 0 is what a cell without a colour of its own reads as.
  EXPECT_EQ(g.CellBackColor(), 0u);
  EXPECT_FALSE(g.CellFontBold());
  EXPECT_EQ(g.ColWidth(1), 0);
  EXPECT_EQ(g.ColAlignment(2), ui::flexAlignRightCenter);
}

TEST(FlexGrid, CellFormattingGoesToTheCurrentCellOrTheWholeSelection) {
  FlexGrid g;
  Preparar(g, 5, 4);
  g.MoverA(1, 1);
  g.SetSeleccion(2, 3);
  g.SetCellBackColor(ui::vbCyan);  // FillStyle single: the current cell only
  EXPECT_EQ(g.ColorFondoCelda(1, 1), ui::vbCyan);
  EXPECT_EQ(g.ColorFondoCelda(2, 3), 0u);
  // From here a write to the current cell reaches the whole selection, rows 1 to 2 by columns 1 to
  // 3: six cells get the colour and the text.
  g.SetFillStyle(ui::flexFillRepeat);
  g.SetCellForeColor(ui::vbWhite);
  g.SetText("*");
  for (int r = 0; r < 5; ++r)
    for (int c = 0; c < 4; ++c) {
      const bool dentro = r >= 1 && r <= 2 && c >= 1 && c <= 3;
      EXPECT_EQ(g.ColorTextoCelda(r, c), dentro ? ui::vbWhite : 0u) << r << "," << c;
      EXPECT_EQ(g.TextMatrix(r, c), dentro ? "*" : "") << r << "," << c;
    }
  // Painting a cell by moving to it first, as the program does.
  g.SetFillStyle(ui::flexFillSingle);
  g.MoverA(3, 0);
  g.SetCellForeColor(ui::vbBlack);
  g.SetCellBackColor(ui::vbWindowBackground);
  // Black reads back as 0, the same number an uncoloured cell gives.
  EXPECT_EQ(g.CellForeColor(), 0u);
  EXPECT_EQ(g.CellBackColor(), ui::vbWindowBackground);
  // Cell (1, 2) keeps the white of the earlier block, since painting (3, 0) in single style
  // touched no other cell. White is 255 in all three channels: 255 + 255 * 256 + 255 * 65536.
  EXPECT_EQ(QString::number(g.ColorTextoCelda(1, 2)), "16777215");  // compared as decimal text
}

TEST(FlexGrid, CellAlignmentFallsBackToTheColumn) {
  FlexGrid g;
  Preparar(g, 3, 3);
  // Index -1 addresses all the columns, so it goes before the setting for column 1, which replaces
  // it there.
  g.SetColAlignment(-1, ui::flexAlignCenterCenter);
  g.SetColAlignment(1, ui::flexAlignLeftCenter);
  g.MoverA(1, 1);
  EXPECT_EQ(g.CellAlignment(), ui::flexAlignLeftCenter);
  g.SetCellAlignment(ui::flexAlignRightCenter);
  EXPECT_EQ(g.CellAlignment(), ui::flexAlignRightCenter);
  // An alignment given to one cell stays with that cell: (2, 1) still follows its column, and (2,
  // 2) the setting made for all.
  EXPECT_EQ(g.AlineacionCelda(2, 1), ui::flexAlignLeftCenter);
  EXPECT_EQ(g.AlineacionCelda(2, 2), ui::flexAlignCenterCenter);
}

TEST(FlexGrid, WidthsAndHeights) {
  FlexGrid g;
  Preparar(g, 4, 3);
  g.SetColWidth(-1, 500);
  for (int c = 0; c < 3; ++c) EXPECT_EQ(g.ColWidth(c), 500);
  // As a width, -1 restores the default; another negative such as -5 is refused with error 380.
  g.SetColWidth(2, -1);
  EXPECT_EQ(g.ColWidth(2), FlexGrid::kAnchoPredeterminado);
  EXPECT_EQ(g.RowHeight(1), FlexGrid::kAltoPredeterminado);
  g.SetRowHeightMin(310);
  EXPECT_EQ(g.RowHeight(1), 310);
  g.SetRowHeight(2, 200);
  EXPECT_EQ(g.RowHeight(2), 310);  // never below the minimum
  g.SetRowHeight(3, 600);
  EXPECT_EQ(g.RowHeight(3), 600);
  // Zero is exempt from the minimum: it hides the row, where 200 was raised to 310.
  g.SetRowHeight(3, 0);
  EXPECT_EQ(g.RowHeight(3), 0);  // a hidden row
  // An added column starts at the default width, not at the 500 given earlier to the columns that
  // existed then.
  g.SetCols(5);
  EXPECT_EQ(g.ColWidth(4), FlexGrid::kAnchoPredeterminado);
}

TEST(FlexGrid, CellRectangleFollowsScrollingAndTheFixedArea) {
  // Widths 100, 200, 300, 400, 500; rows 240 high; 1 fixed row, 1 fixed column.
  struct Caso {
    int fila, col, topRow, leftCol;
    int left, top, width;
  };
  // A scrolled cell's left edge is the fixed width plus the columns from leftCol up to it. For (3,
  // 3) with top 2 and left 2 that is 100 + 300 = 400, and its top is 240 + 240 = 480. A cell
  // before the scroll position counts backwards: (2, 1) with top 3 and left 2 gives 100 - 200 =
  // -100 and 240 - 240 = 0.
  const Caso casos[] = {
      {1, 1, 1, 1, 100, 240, 200},
      {3, 2, 1, 1, 300, 720, 300},
      {3, 3, 2, 2, 400, 480, 400},   // scrolled: the fixed area stays, scrolled cells move up/left
      {0, 0, 3, 3, 0, 0, 100},       // the fixed corner never moves
      {0, 4, 2, 3, 500, 0, 500},     // a header cell scrolls sideways only
      {2, 1, 3, 2, -100, 0, 200},    // a cell scrolled out of view lies before the fixed area's edge
  };
  for (const Caso& c : casos) {
    FlexGrid g;
    Preparar(g, 8, 5, 1, 1);
    for (int i = 0; i < 5; ++i) g.SetColWidth(i, 100 * (i + 1));
    g.SetTopRow(c.topRow);
    g.SetLeftCol(c.leftCol);
    // Moving by code does not scroll the cell into view; the last case relies on this to find its
    // cell at a negative position.
    g.MoverA(c.fila, c.col);
    SCOPED_TRACE(QStringLiteral("(%1,%2) top %3 left %4").arg(c.fila).arg(c.col).arg(c.topRow).arg(c.leftCol).toStdString());
    EXPECT_EQ(g.CellLeft(), c.left);
    EXPECT_EQ(g.CellTop(), c.top);
    EXPECT_EQ(g.CellWidth(), c.width);
    EXPECT_EQ(g.CellHeight(), 240);
  }
}

TEST(FlexGrid, HiddenColumnsTakeNoRoom) {
  FlexGrid g;
  Preparar(g, 3, 4, 1, 0);
  g.SetColWidth(-1, 1000);
  g.SetColWidth(1, 0);
  g.MoverA(1, 2);
  // Column 0 gives 1000 and the hidden column 1 gives 0, so column 2 starts at 1000.
  EXPECT_EQ(g.CellLeft(), 1000);
}

TEST(FlexGrid, ColumnsAreFoundByHeaderAndAuxColumnsHidden) {
  FlexGrid g;
  Preparar(g, 2, 6);
  const QStringList titulos = {"Codigo", " Descripcion ", "AuxCosto", "auxNroLote", "Cant.", "Auxiliar"};
  for (int c = 0; c < 6; ++c) g.SetTextMatrix(0, c, titulos[c]);
  // Case and surrounding blanks are ignored, in the header as well as in the name asked for, but
  // the rest must match whole: "Cant" does not find "Cant.". An empty name finds nothing.
  const std::pair<const char*, int> casos[] = {{"codigo", 0}, {"DESCRIPCION", 1}, {"  AuxCosto", 2},
                                               {"AUXNROLOTE", 3}, {"Cant", -1}, {"", -1}, {"Cant.", 4}};
  for (const auto& [nombre, col] : casos) EXPECT_EQ(g.ColumnaPorNombre(nombre), col) << nombre;
  g.OcultarColumnasAux();
  // The header's first letters decide, in upper or lower case, so "Auxiliar" is hidden along with
  // the other two.
  const bool ocultas[] = {false, false, true, true, false, true};
  for (int c = 0; c < 6; ++c) EXPECT_EQ(g.ColumnaOculta(c), ocultas[c]) << c;
}

TEST(FlexGrid, SelectionModeWidensTheSelection) {
  FlexGrid g;
  Preparar(g, 5, 4, 1, 1);
  g.MoverA(2, 2);
  // The row is widened over columns 1 to 3, leaving out the fixed column. The widening is not
  // stored: after the switch to column mode the range is column 2 alone, over rows 1 to 4.
  g.SetSelectionMode(ui::flexSelectionByRow);
  FlexGrid::Rango r = g.Seleccion();
  EXPECT_EQ(r.fila1, 2);
  EXPECT_EQ(r.fila2, 2);
  EXPECT_EQ(r.col1, 1);
  EXPECT_EQ(r.col2, 3);
  g.SetSelectionMode(ui::flexSelectionByColumn);
  r = g.Seleccion();
  EXPECT_EQ(r.fila1, 1);
  EXPECT_EQ(r.fila2, 4);
  EXPECT_EQ(r.col1, 2);
  EXPECT_EQ(r.col2, 2);
}

TEST(FlexGrid, ChangeNoticesStopWhileRedrawIsOffButEventsDoNot) {
  FlexGrid g;
  Preparar(g, 3, 3);
  QList<QList<int>> celdas, insertadas, quitadas;
  QList<bool> redraw;
  int entra = 0;
  QObject::connect(&g, &FlexGrid::CeldasCambiadas, [&](int a, int b, int c, int d) { celdas << QList<int>{a, b, c, d}; });
  QObject::connect(&g, &FlexGrid::FilasInsertadas, [&](int a, int b) { insertadas << QList<int>{a, b}; });
  QObject::connect(&g, &FlexGrid::FilasQuitadas, [&](int a, int b) { quitadas << QList<int>{a, b}; });
  QObject::connect(&g, &FlexGrid::RedrawCambiado, [&](bool on) { redraw << on; });
  QObject::connect(&g, &FlexGrid::EnterCell, [&] { ++entra; });

  g.SetTextMatrix(2, 1, "x");
  EXPECT_EQ(celdas, QList<QList<int>>({{2, 1, 2, 1}}));
  // The text the cell holds, written again, is no change; another one is.
  g.SetTextMatrix(2, 1, QStringLiteral("x"));
  EXPECT_EQ(celdas.size(), 1);
  g.SetTextMatrix(2, 1, "X");
  EXPECT_EQ(celdas, QList<QList<int>>({{2, 1, 2, 1}, {2, 1, 2, 1}}));
  g.AddItem("y");
  // The notice carries the first row and the count: one row inserted at index 3. The removal below
  // reads the same way, two rows from index 2 when four become two.
  EXPECT_EQ(insertadas, QList<QList<int>>({{3, 1}}));
  g.SetRows(2);
  EXPECT_EQ(quitadas, QList<QList<int>>({{2, 2}}));
  // Emptied so that the checks made after Redraw goes off see new notices alone.
  celdas.clear();
  insertadas.clear();

  g.SetRedraw(false);
  g.SetRows(10);
  g.SetTextMatrix(5, 0, "z");
  g.SetColWidth(0, 0);
  g.MoverA(5, 0);
  EXPECT_TRUE(celdas.isEmpty());
  EXPECT_TRUE(insertadas.isEmpty());
  // The counter has run since the start, so the one entry is the move to (5, 0); the texts, the
  // added row and the resizes raised none.
  EXPECT_EQ(entra, 1);
  g.SetRedraw(true);
  EXPECT_EQ(redraw, QList<bool>({false, true}));
}

}  // namespace
