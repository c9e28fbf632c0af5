// The lot, series and variant selection of an article line without its window: the rows of the
// stock on each engine, the proposal, the earlier selection restored, what other lines took, the
// checks of a typed quantity, the acceptance and its lists; the entry of lots and serial numbers
// one per unit. The silent selection runs through the voucher engine's request, as the voucher
// line asks for it.
#include <QString>

#include "Articulos.h"
#include "articles/LotesSeries.h"
#include "articles/widgets/Registro.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/MsgBox.h"
#include "voucher/engine/ClsCmnCptes.h"
#include "voucher/engine/ColumnasGrillas.h"

namespace {

using articles::LotesSeries;
using articulostest::kSep;
using articulostest::Columna;
using articulostest::Movimiento;

// Each test first loads its movements with AbreLotes() or Abre(), then leaves at once when Listo()
// is false, so that nothing below runs on an engine that is not ready.
class SeleccionLotes : public articulostest::BaseArticulos {
 protected:
  // Lots L1 (2) and L2 (5) of article A1, L2 in two entries and one exit; L9 without stock.
  void AbreLotes() {
    // B2 has a lot of the same name: its 8 must not reach A1's L1, which stays at 2.
    Abre({Movimiento("A1", "L1", "", "", "2"), Movimiento("A1", "L2", "", "", "4"), Movimiento("A1", "L2", "", "", "2"),
          Movimiento("A1", "L2", "", "", "-1"), Movimiento("A1", "L9", "", "", "3"), Movimiento("A1", "L9", "", "", "-3"),
          Movimiento("B2", "L1", "", "", "8")});
  }
  // Fills the inputs that CargaDatos() reads, so it must run before it; a test that needs another
  // article or earlier lists sets them between the two calls.
  static void Prepara(LotesSeries& s, double cantidad) {
    s.Cantidad = cantidad;
    s.Articulo = QStringLiteral("A1");
    // Makes CargaDatos() list the lots in stock; EntradaLotes below leaves it unset and gets one
    // blank row per unit instead.
    s.EsConsultaDeSerieLote = true;
    s.EsLote = true;
    // Four characters, right-aligned; the caption shows the code with its padding.
    s.Deposito = QStringLiteral("   1");
  }
};

// The proposal fills the rows in order, each up to its stock: of 4, L1 takes its 2 and L2 the
// other 2. Of 9, the rows take 2 + 5 and the 2 left over are not put on the last row, the one
// without lot, which stays at 0.
TEST_P(SeleccionLotes, RowsProposalRestoreAndTakenByOtherLines) {
  AbreLotes();
  if (!Listo()) return;
  const struct {
    const char* caso;
    double cantidad;
    // Lists open and close with "|" and pair by position: lots L2 and L9 with "|3|1|" mean 3 of L2
    // and 1 of L9. A restored selection replaces the proposal, so L1 shows 0 there. The last two
    // lists hold what other lines took: 2 of L1 and 1 of L2 leave 0 and 4, and the proposal of 4
    // then falls wholly on L2.
    QString lotes, series, lotesExistentes, seriesExistentes;
    QStringList lote, stock, cantidadFila;
  } casos[] = {
      {"proposal in the query's order", 4, "", "", "", "", {"L1", "L2", ""}, {"2", "5", ""}, {"2", "2", "0"}},
      {"more than the stock: the rest unplaced", 9, "", "", "", "", {"L1", "L2", ""}, {"2", "5", ""}, {"2", "5", "0"}},
      {"earlier selection restored, a lot gone kept at 0",
       3,
       "|L2" + kSep + "|L9" + kSep + "|",
       "|3|1|",
       "",
       "",
       {"L1", "L2", "L9", ""},
       {"2", "5", "0", ""},
       {"0", "3", "1", "0"}},
      {"what other lines took comes off the stock",
       4,
       "",
       "",
       "|L1" + kSep + "|L2" + kSep + "|",
       "|2|1|",
       {"L1", "L2", ""},
       {"0", "4", ""},
       {"0", "4", "0"}},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    // A new object for each case, so that no list or row of the case before is carried over.
    LotesSeries s;
    Prepara(s, c.cantidad);
    s.Lotes = c.lotes;
    s.Series = c.series;
    s.LotesExistentes = c.lotesExistentes;
    s.SeriesExistentes = c.seriesExistentes;
    s.CargaDatos();
    EXPECT_EQ(s.Caption, QStringLiteral("Números de Lote (Deposito:    1)"));
    EXPECT_EQ(Columna(s.MSFlexGrid1, LotesSeries::ColLote), c.lote);
    EXPECT_EQ(Columna(s.MSFlexGrid1, LotesSeries::ColStock), c.stock);
    EXPECT_EQ(Columna(s.MSFlexGrid1, LotesSeries::ColCantidad), c.cantidadFila);
  }
}

// The cells are checked before the total. In the negative case -1 + 2 + 3 gives the 4 asked for,
// and in the fraction case 1.5 + 2 + 0.5 does too, so only the check of each cell can refuse them.
// With 3 on L1 the total is 5, yet the stock message comes and not the adjustment question.
TEST_P(SeleccionLotes, AcceptanceChecksEachCellThenTheTotal) {
  AbreLotes();
  if (!Listo()) return;
  const struct {
    const char* caso;
    double cantidad;
    bool mostrar;
    // An empty text leaves the proposed quantity in place, here 2 on L1 and 0 on the row without
    // lot.
    QString fila1, fila3;  // CANT. of L1 and of the row without lot after the proposal
    int respuesta;          // to the adjustment question (0: none asked)
    QString mensaje;        // the message shown last ("" none)
    bool aceptado;
    QString lotes, series;
    // Takes the real total when the adjustment is accepted: 2 + 2 + 40000 turns the 4 into 40004,
    // beyond what a 16-bit integer holds. After a refusal the quantity stays as asked.
    double cantidadFinal;
  } casos[] = {
      {"total equal", 4, true, "", "", 0, "", true, "|L1" + kSep + "|L2" + kSep + "|" + kSep + "|", "|2|2|0|", 4},
      {"row without lot is not held to the stock", 4, true, "0", "2", 0, "", true,
       "|L1" + kSep + "|L2" + kSep + "|" + kSep + "|", "|0|2|2|", 4},
      {"a negative cell committed unchecked", 4, true, "-1", "3", 0, "La Cantidad no puede ser Menor a Cero", false, "", "", 4},
      {"above the lot's stock committed unchecked", 4, true, "3", "", 0, "La Cantidad supera a la cantidad disponible en Stock",
       false, "", "", 4},
      {"a fraction", 4, true, "1,5", "0,5", 0, "No Puede Informase Cantidades que no Sean Enteras", false, "", "", 4},
      {"above 32767, whole, on the row without lot", 4, true, "", "40000", ui::vbYes, "", true,
       "|L1" + kSep + "|L2" + kSep + "|" + kSep + "|", "|2|2|40000|", 40004},
      {"total above, adjustment refused", 4, true, "", "1", ui::vbNo, "Debe Ajustar la suma de las cantidades a :4", false, "", "",
       4},
      {"shown, total below, adjusted", 9, true, "", "", ui::vbYes, "", true, "|L1" + kSep + "|L2" + kSep + "|" + kSep + "|",
       "|2|5|0|", 7},
      {"silent, too little stock", 9, false, "", "", 0, "El Stock es Menor a la cantidad solicitada ", false, "", "", 9},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    Operador().Limpiar();
    LotesSeries s;
    Prepara(s, c.cantidad);
    s.CargaDatos();
    // Decides how a differing total is handled. With 9 asked and 7 in stock, the shown window asks
    // and goes on with 7 after Yes; the silent one asks nothing, refuses and keeps the 9.
    s.MostrarForm = c.mostrar;
    // Written straight into the cell, past CampoValida(), so that CmdAceptar_Click() has to find
    // the bad value by itself.
    if (!c.fila1.isEmpty()) s.MSFlexGrid1.SetTextMatrix(1, LotesSeries::ColCantidad, c.fila1);
    if (!c.fila3.isEmpty()) s.MSFlexGrid1.SetTextMatrix(3, LotesSeries::ColCantidad, c.fila3);
    // Queued ahead of the refusal's answer because the question comes first: after No, the message
    // with the quantity to reach follows.
    if (c.respuesta) Operador().ResponderMsgBox(c.respuesta, QStringLiteral("¿Desea Ajustar la Cantidad Solicitada"));
    const bool refusal = !c.aceptado && !c.mensaje.isEmpty();
    if (refusal) Operador().ResponderMsgBox(ui::vbOK, c.mensaje);
    s.CmdAceptar_Click();
    EXPECT_EQ(s.Aceptado, c.aceptado);
    EXPECT_EQ(s.Lotes, c.lotes);
    EXPECT_EQ(s.Series, c.series);
    EXPECT_EQ(s.Cantidad, c.cantidadFinal);
    // An answer left over would mean that an expected question or message never came.
    EXPECT_EQ(Operador().Pendientes(), 0);
    if (refusal) {
      // The title tells the two paths apart: the silent refusal carries the exclamation marks.
      EXPECT_EQ(Operador().Ultima().titulo, c.mostrar ? QStringLiteral("Aviso al Operador") : QStringLiteral("Aviso al Operador!!!"));
    }
  }
}

// On success the new lists replace the earlier ones: 6 gives 2 of L1, 4 of L2 and 0 without lot,
// and nothing of the earlier "|1|" remains. When 12 are asked and 7 are there, the line gets back
// exactly the lists it held.
TEST_P(SeleccionLotes, SilentRequestOfTheLineBuildsItsListsOrKeepsTheEarlierOnes) {
  AbreLotes();
  if (!Listo()) return;
  articles::RegistraVentanas();
  const struct {
    const char* caso;
    double cantidad;
    QString lotesAnt, cantidadesAnt;  // what the line held
    QString mensaje;
    QString lotes, cantidades;
  } casos[] = {
      {"enough stock", 6, "", "|1|", "", "|L1" + kSep + "|L2" + kSep + "|" + kSep + "|", "|2|4|0|"},
      {"too little stock", 12, "", "|1|", "El Stock es Menor a la cantidad solicitada ", "", "|1|"},
      {"an earlier selection below the quantity", 12, "|L1" + kSep + "|", "|1|", "El Stock es Menor a la cantidad solicitada ",
       "|L1" + kSep + "|", "|1|"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    Operador().Limpiar();
    if (!c.mensaje.isEmpty()) Operador().ResponderMsgBox(ui::vbOK, c.mensaje);
    voucher::ClsCmnCptes motor;
    ui::FlexGrid g;
    g.SetCols(100);
    g.SetRows(2);
    double cantidad = c.cantidad;
    // The deposit goes in without the padding used in Prepara(), and the lots are still found.
    // Both result lists start empty, so whatever they hold afterwards was put there by the
    // request, also when it refuses.
    QString deposito = QStringLiteral("1"), lotes, cantidades;
    motor.PideSerieLote_Salidas(g, QStringLiteral("A1"), QStringLiteral("ALCOHOL"), cantidad, c.lotesAnt, c.cantidadesAnt, lotes,
                                cantidades, true, false, false, deposito, false);
    // The selection must not open as a window even when stock is short; the message box is not
    // counted among the modal windows.
    EXPECT_TRUE(Operador().Mostradas(ui::OperadorGuionado::Tipo::Modal).empty());
    EXPECT_EQ(Operador().Pendientes(), 0);
    // The request may not change the quantity of the line: 12 stays 12 after the refusal.
    EXPECT_EQ(cantidad, c.cantidad);
    EXPECT_EQ(lotes, c.lotes);
    EXPECT_EQ(cantidades, c.cantidades);
    if (!c.mensaje.isEmpty()) {
      EXPECT_EQ(Operador().Ultima().titulo, QStringLiteral("Aviso al Operador!!!"));
      EXPECT_EQ(Operador().Ultima().icono, ui::vbInformation);
    }
  }
}

TEST_P(SeleccionLotes, TypedQuantityChecks) {
  // L1 holds more than 32767, so that 40000 can pass and 50001 fail on the stock alone.
  Abre({Movimiento("A1", "L1", "", "", "50000"), Movimiento("A1", "L2", "", "", "5")});
  if (!Listo()) return;
  const struct {
    // Point and comma both count as decimal signs, and an empty text passes without a message. On
    // row 3 a 6 passes, as there is no lot whose stock could limit it.
    const char* texto;
    int fila;  // 1 L1, 2 L2, 3 the row without lot
    const char* mensaje;
  } casos[] = {
      {"-1", 2, "La Cantidad no puede ser Menor a Cero"},
      {"2.5", 2, "No Puede Informase Cantidades que no Sean Enteras"},
      {"2,5", 2, "No Puede Informase Cantidades que no Sean Enteras"},
      {"6", 2, "La Cantidad supera a la cantidad disponible en Stock"},
      {"5", 2, ""},
      {"6", 3, ""},
      {"40000", 1, ""},
      {"50001", 1, "La Cantidad supera a la cantidad disponible en Stock"},
      {"", 2, ""},
  };
  // One object serves all cases, so ErrorValidacion has to be set anew by each call: the 5 on L2
  // must pass right after the 6 was refused.
  LotesSeries s;
  // Only 1 is asked for, yet 40000 passes below: a typed quantity is held to the lot's stock, and
  // the total waits for the acceptance.
  Prepara(s, 1);
  s.CargaDatos();
  for (const auto& c : casos) {
    SCOPED_TRACE(std::string(c.texto) + " on row " + std::to_string(c.fila));
    Operador().Limpiar();
    if (*c.mensaje) Operador().ResponderMsgBox(ui::vbOK, QString::fromUtf8(c.mensaje));
    // CampoValida() receives only the field and the text, so the current row tells it which lot's
    // stock applies; row and column must be set before the call.
    s.MSFlexGrid1.SetRow(c.fila);
    s.MSFlexGrid1.SetCol(LotesSeries::ColCantidad);
    s.CampoValida(s.PropiedadesColumna(LotesSeries::ColCantidad).DataField, QString::fromUtf8(c.texto));
    EXPECT_EQ(s.ErrorValidacion, *c.mensaje != 0);
    EXPECT_EQ(Operador().Pendientes(), 0);
    if (*c.mensaje) {
      EXPECT_EQ(Operador().Ultima().titulo, QStringLiteral("Aviso al Operador"));
      EXPECT_EQ(Operador().Ultima().icono, ui::vbCritical);
    }
  }
}

// With no stock row there is no row without lot either, and the empty second entry of the earlier
// list gets none. L7 comes back with quantity 0, not its earlier 2, unlike L9 above, which keeps
// its 1 beside the stock rows.
TEST_P(SeleccionLotes, NoStockRowAtAllShowsTheEarlierLotsAlone) {
  AbreLotes();
  if (!Listo()) return;
  LotesSeries s;
  Prepara(s, 2);
  // Replaces the article set by Prepara(), so it must stand after that call and before
  // CargaDatos().
  s.Articulo = QStringLiteral("Z9");
  s.Lotes = QStringLiteral("|L7") + kSep + "|" + kSep + "|";
  s.Series = QStringLiteral("|2|0|");
  s.CargaDatos();
  EXPECT_EQ(Columna(s.MSFlexGrid1, LotesSeries::ColLote), QStringList({"L7"}));
  EXPECT_EQ(Columna(s.MSFlexGrid1, LotesSeries::ColStock), QStringList({"0"}));
  EXPECT_EQ(Columna(s.MSFlexGrid1, LotesSeries::ColCantidad), QStringList({"0"}));
}

INSTANTIATE_TEST_SUITE_P(Motores, SeleccionLotes, qxtest::kMotores, qxtest::NombreMotorParam);

// Entry of lots and serial numbers, one row per unit (no database read).
TEST(EntradaLotes, RowsPerUnitEarlierListsAndTheLists) {
  qxtest::Puesto puesto;
  const struct {
    const char* caso;
    bool serie, lote, asterisco;
    double cantidad;
    QString seriesAnt, lotesAnt;
    QStringList filas;  // column 1 after typing (empty: as loaded)
    QString mensaje;
    bool aceptado;
    // Lots are written here without kSep, unlike the lists of the stock selection. One L1 typed on
    // the first of three rows yields three entries, one per unit.
    QString lotes, series;
  } casos[] = {
      {"lot article: row 1 fills the rest", false, true, false, 3, "", "", {"L1", "", ""}, "", true, "|L1|L1|L1|", ""},
      {"serial article: blank rows as -", true, false, false, 3, "", "", {"", "S2", ""}, "", true, "", "|-|S2|-|"},
      {"earlier serial list shown", true, false, false, 2, "|S1|S2|", "", {}, "", true, "", "|S1|S2|"},
      {"earlier lots beyond the rows are not shown", false, true, false, 1, "", "|L1|L2|", {}, "", true, "|L1|", ""},
      {"serial without * under the setting", true, false, true, 2, "", "", {"S1*1", "S2"},
       "Segun configuracion del sistema, debe informar NRODESERIE * CANTIDAD ", false, "", ""},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    puesto.operador.Limpiar();
    LotesSeries s;
    s.FormatoSerieAsterisco = c.asterisco;
    s.Cantidad = c.cantidad;
    s.EsSerie = c.serie;
    s.EsLote = c.lote;
    s.Articulo = QStringLiteral("A1");
    s.SeriesAnteriores = c.seriesAnt;
    s.LotesAnteriores = c.lotesAnt;
    s.CargaDatos();
    // The header plus one row per unit, so 3 units give 4 rows. The test stops here on a mismatch
    // because the loop below writes to those rows.
    ASSERT_EQ(s.MSFlexGrid1.Rows(), static_cast<int>(c.cantidad) + 1);
    EXPECT_EQ(s.MSFlexGrid1.ColWidth(0), 0);
    for (int i = 0; i < c.filas.size(); ++i) {
      s.MSFlexGrid1.SetRow(i + 1);
      s.MSFlexGrid1.SetCol(1);
      // Blank entries are not typed at all, so the test sees what the code itself makes of an
      // untouched row: the lot of row 1, or "-" for a serial number.
      if (!c.filas[i].isEmpty()) {
        s.CampoValida(QString(), c.filas[i]);
        // The text is checked first and put into the cell afterwards, as two separate steps.
        s.MSFlexGrid1.SetTextMatrix(i + 1, 1, c.filas[i]);
      }
    }
    // Queued after the typing, so the refusal of "S2", which lacks the asterisk, has to come from
    // CmdAceptar_Click().
    if (!c.mensaje.isEmpty()) puesto.operador.ResponderMsgBox(ui::vbOK, c.mensaje);
    s.CmdAceptar_Click();
    EXPECT_EQ(s.Aceptado, c.aceptado);
    EXPECT_EQ(s.Lotes, c.lotes);
    EXPECT_EQ(s.Series, c.series);
    EXPECT_EQ(puesto.operador.Pendientes(), 0);
  }
}

}  // namespace
