// The sources a voucher's article rows say they were loaded from, read back as the load's
// source-type label names them, and the rows of the other-concepts grid that list the sources
// loaded together.
#include <gtest/gtest.h>

#include <QStringList>

#include "platform/ui/FlexGrid.h"
#include "voucher/engine/ColumnasGrillas.h"
#include "voucher/engine/OrigenesLinea.h"

namespace {

namespace A = ColArticulos;
namespace O = ColConceptos;
using voucher::origenlinea::OrigenDeLasFilas;

// An article grid of one row a code, each with the sources cell given ("type|key|quantity"
// joined by ";"); a row of code "" stands for the empty row under the lines.
struct Fila {
  const char* codigo;
  const char* origenes;
};

TEST(OrigenesDeFilas, TheRowsSourcesGiveTheLoadsLabelOrNone) {
  const struct Caso {
    const char* que;
    std::vector<Fila> filas;
    const char* aplicada;
    bool reconocido;
    const char* etiqueta;
    const char* claves;
  } casos[] = {
      {"typed lines, no applied voucher", {{"1", ""}, {"", ""}}, "", true, "", ""},
      {"one delivery note", {{"1", "RM|000100000001A|5"}, {"2", "RM|000100000001A|1"}, {"", ""}}, "000100000001A", true, "RM",
       "000100000001A"},
      {"an order, with a line typed beside it", {{"1", "NP|000100000003A|3"}, {"6", ""}}, "000100000003A", true, "NP",
       "000100000003A"},
      {"a budget", {{"6", "pr|000900000062X|3"}}, "000900000062X", true, "PR", "000900000062X"},
      {"two notes together, one row of both",
       {{"1", "RM|000100000001A|3;RM|000100000002A|2"}, {"2", "RM|000100000002A|1"}}, "000100000001A", true, "RMS",
       "000100000001A 000100000002A"},
      {"two budgets together", {{"6", "PR|000900000061X|5"}, {"9", "PR|000900000062X|1"}}, "000900000061X", true, "PRS",
       "000900000061X 000900000062X"},
      {"the empty row's cell is not read", {{"1", "RM|000100000001A|5"}, {"", "NP|000100000009A|1"}}, "000100000001A", true, "RM",
       "000100000001A"},
      {"two types", {{"1", "RM|000100000001A|5"}, {"2", "NP|000100000002A|1"}}, "000100000001A", false, "", ""},
      {"two orders", {{"1", "NP|000100000001A|5"}, {"2", "NP|000100000002A|1"}}, "000100000001A", false, "", ""},
      {"an applied voucher the rows do not name", {{"1", "RM|000100000001A|5"}}, "000100000009A", false, "", ""},
      {"a source with no applied voucher", {{"1", "RM|000100000001A|5"}}, "", false, "", ""},
      {"an applied voucher and rows of no source", {{"1", ""}}, "000100000004A", false, "", ""},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.que);
    ui::FlexGrid g;
    g.SetCols(A::kColumnas);
    g.SetRows(static_cast<int>(c.filas.size()) + 1);
    for (size_t i = 0; i < c.filas.size(); ++i) {
      g.SetTextMatrix(static_cast<int>(i) + 1, A::Codigo, QString::fromLatin1(c.filas[i].codigo));
      g.SetTextMatrix(static_cast<int>(i) + 1, A::AuxOrigenesLinea, QString::fromLatin1(c.filas[i].origenes));
    }
    const auto o = OrigenDeLasFilas(g, QString::fromLatin1(c.aplicada));
    EXPECT_EQ(o.reconocido, c.reconocido);
    if (!c.reconocido) continue;
    EXPECT_EQ(o.etiqueta, QString::fromLatin1(c.etiqueta));
    EXPECT_EQ(o.claves.join(QLatin1Char(' ')), QString::fromLatin1(c.claves));
  }
}

// The list goes in the grid's blank last row, or in a row added under a filled one, with its
// mark and no amount; a list longer than 550 characters goes on in another row.
TEST(OrigenesDeFilas, TheSourcesLoadedTogetherAreListedInTheOtherConceptsGrid) {
  ui::FlexGrid g;
  g.SetCols(O::kColumnas);
  g.SetRows(2);
  voucher::origenlinea::AnotaOrigenesJuntos(g, {QStringLiteral("000100000001A"), QStringLiteral("000100000002A")}, QStringLiteral("RMS"));
  ASSERT_EQ(g.Rows(), 2);
  EXPECT_EQ(g.TextMatrix(1, O::Detalle), QStringLiteral("000100000001A,000100000002A"));
  EXPECT_EQ(g.TextMatrix(1, O::ImporteSinIVA), QStringLiteral("0"));
  EXPECT_EQ(g.TextMatrix(1, O::Importe), QStringLiteral("0"));
  EXPECT_EQ(g.TextMatrix(1, O::TipoOrigen), QStringLiteral("RMS"));

  QStringList muchas;
  for (int i = 1; i <= 45; ++i) muchas << QStringLiteral("0001%1A").arg(i, 8, 10, QLatin1Char('0'));
  voucher::origenlinea::AnotaOrigenesJuntos(g, muchas, QStringLiteral("PRS"));
  ASSERT_EQ(g.Rows(), 4);
  EXPECT_EQ(g.TextMatrix(2, O::Detalle), muchas.mid(0, 40).join(QLatin1Char(',')));
  EXPECT_EQ(g.TextMatrix(3, O::Detalle), muchas.mid(40).join(QLatin1Char(',')));
  EXPECT_EQ(g.TextMatrix(3, O::TipoOrigen), QStringLiteral("PRS"));
}

}  // namespace
