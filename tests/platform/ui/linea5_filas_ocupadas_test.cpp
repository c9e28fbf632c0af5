// FlexGrid's count of the rows in use (column 0 holding anything but spaces): after every kind
// of change to the grid's cells and rows it is what reading every row gives.
#include <gtest/gtest.h>

#include <functional>

#include "platform/ui/FlexGrid.h"

namespace {

// Gives the slow, obvious count that FilasOcupadas must match. The test applies a list of changes
// to a single grid and compares both counts after each, so a step starts from what the earlier
// ones left and its place in the list matters. The count is asked for twice per step, so that
// reading it is also shown not to alter it.
int CuentaLeyendo(const ui::FlexGrid& g) {
  int n = 0;
  for (int r = 0; r < g.Rows(); ++r) {
    const QString t = g.TextMatrix(r, 0);
    // Compares the text with as many spaces as it is long: an empty text equals zero spaces and is
    // not counted, while "   23" is.
    if (t != QString(t.size(), QLatin1Char(' '))) ++n;
  }
  return n;
}

// The name is printed when a comparison fails, to tell which change broke the count.
struct Paso {
  const char* nombre;
  std::function<void(ui::FlexGrid&)> cambio;
};

TEST(FlexGridFilasOcupadas, FollowsEveryChangeOfCellsAndRows) {
  const Paso pasos[] = {
      {"title and two codes", [](ui::FlexGrid& g) {
         g.SetTextMatrix(0, 0, QStringLiteral("Codigo"));
         g.SetTextMatrix(1, 0, QStringLiteral("21"));
         g.SetTextMatrix(3, 0, QStringLiteral("   23"));
       }},
      {"a code overwritten by another", [](ui::FlexGrid& g) { g.SetTextMatrix(1, 0, QStringLiteral("22")); }},
      {"a code and a blank written again as they are", [](ui::FlexGrid& g) {
         g.SetTextMatrix(1, 0, QStringLiteral("22"));
         g.SetTextMatrix(2, 0, QString());
       }},
      {"a code emptied", [](ui::FlexGrid& g) { g.SetTextMatrix(3, 0, QString()); }},
      {"spaces are no code", [](ui::FlexGrid& g) { g.SetTextMatrix(2, 0, QStringLiteral("    ")); }},
      {"spaces become a code", [](ui::FlexGrid& g) { g.SetTextMatrix(2, 0, QStringLiteral("  7 ")); }},
      {"another column does not count", [](ui::FlexGrid& g) { g.SetTextMatrix(4, 1, QStringLiteral("x")); }},
      {"through the cell index", [](ui::FlexGrid& g) { g.SetTextArray(4 * g.Cols(), QStringLiteral("30")); }},
      {"the current cell's text", [](ui::FlexGrid& g) {
         g.SetRow(3);
         g.SetCol(0);
         g.SetText(QStringLiteral("31"));
       }},
      {"a selection filled", [](ui::FlexGrid& g) {
         // The current cell is the anchor and RowSel stretches the selection to row 3, so the
         // repeat fill empties column 0 of rows 1 to 3 with a single SetText.
         g.SetRow(1);
         g.SetCol(0);
         g.SetRowSel(3);
         g.SetFillStyle(ui::flexFillRepeat);
         g.SetText(QString());
         g.SetFillStyle(ui::flexFillSingle);
       }},
      {"rows added", [](ui::FlexGrid& g) {
         // One row goes at the end and two are inserted; the one without a code adds nothing, so
         // the count rises by 2. The next step removes row 2, the "41" just inserted.
         g.AddItem(QStringLiteral("40\tcuarenta"));
         g.AddItem(QStringLiteral("\tsin codigo"), 1);
         g.AddItem(QStringLiteral("41"), 2);
       }},
      {"a row removed", [](ui::FlexGrid& g) { g.RemoveItem(2); }},
      {"more rows", [](ui::FlexGrid& g) { g.SetRows(g.Rows() + 3); }},
      {"a code in a new row", [](ui::FlexGrid& g) { g.SetTextMatrix(g.Rows() - 1, 0, QStringLiteral("50")); }},
      {"fewer rows", [](ui::FlexGrid& g) { g.SetRows(4); }},
      {"fewer and more columns", [](ui::FlexGrid& g) {
         // Column 0 survives the cut to a single column, so the count must not change.
         g.SetCols(1);
         g.SetCols(3);
       }},
      {"everything emptied", [](ui::FlexGrid& g) { g.Clear(); }},
      {"a code after the emptying", [](ui::FlexGrid& g) { g.SetTextMatrix(1, 0, QStringLiteral("60")); }},
  };
  ui::FlexGrid g;
  g.SetRows(6);
  g.SetCols(3);
  EXPECT_EQ(g.FilasOcupadas(), 0);
  for (const Paso& p : pasos) {
    p.cambio(g);
    EXPECT_EQ(g.FilasOcupadas(), CuentaLeyendo(g)) << p.nombre;
    // Asked again without a change, the same.
    EXPECT_EQ(g.FilasOcupadas(), CuentaLeyendo(g)) << p.nombre;
  }
}

}  // namespace
