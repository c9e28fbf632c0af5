// The positions and lots of an article line without the window: the balance rows on each engine
// in their order (lot, the positions' order of storing, position) and the deposit row, the
// balance in the line's unit, the earlier pick restored, the proposal, the checks of a typed
// quantity, the acceptance and its lists; under the regional decimal comma a fraction survives.
#include <QString>

#include "Articulos.h"
#include "articles/LotePosicion.h"
#include "platform/ui/MsgBox.h"

namespace {

using articles::LotePosicion;
using articulostest::Columna;
using articulostest::Movimiento;
using articulostest::Posicion;

// Each test loads the same stock and then drives LotePosicion directly, setting its fields and
// calling its handlers. The operator's answers to message boxes are queued beforehand.
class Posiciones : public articulostest::BaseArticulos {
 protected:
  // Positions P01 (stored second), P02 (first) and P03 (third); article A1: lot L5 with 3 in P01
  // and 2 in P03, L7 with 4 in P02, 10 outside the positions, 6 in a position the deposit does
  // not list and an emptied lot; article F1 with one and a half units in P01; C1 counted in
  // units, with 24 in P02, sold by the box of 12.
  void AbrePosiciones() {
    // For A1 this gives four rows: P01/L5 with 3, P03/L5 with 2, P02/L7 with 4 and the deposit row
    // with 10. L8 nets 2 - 2 = 0 and gets no row, and the 6 in PX appear nowhere, not even in the
    // deposit row. C1's 24 units become 24 / 12 = 2 boxes.
    Abre({Posicion("P01", 2), Posicion("P02", 1), Posicion("P03", 3), Movimiento("A1", "L5", "", "P01", "3"),
          Movimiento("A1", "L5", "", "P03", "2"), Movimiento("A1", "L7", "", "P02", "4"), Movimiento("A1", "", "", "", "10"),
          Movimiento("A1", "L5", "", "PX", "6"), Movimiento("A1", "L8", "", "P01", "2"), Movimiento("A1", "L8", "", "P01", "-2"),
          Movimiento("F1", "", "", "P01", "1.5"), Movimiento("C1", "", "", "P02", "24"),
          "INSERT INTO S_TA_EQUIV (IDARTICULO, IDUNIDAD, IDUNIDAD_EQUIV, COEFICIENTE) VALUES ('C1', '   2', '   1', 12)"});
  }
  // Fills in what CargaDatos needs, so it has to run first. Positions are on in every test; `lote`
  // selects between positions alone and positions with lots. Unit and deposit codes are padded to
  // four characters.
  static void Prepara(LotePosicion& p, const QString& articulo, double cantidad, bool lote,
                      const QString& unidad = QStringLiteral("   1")) {
    p.Cantidad1 = cantidad;
    p.EsPosicion = true;
    p.EsLote = lote;
    p.IUNIDAD = unidad;
    p.Articulo = articulo;
    p.Deposito = QStringLiteral("   1");
  }
};

// The proposal takes from the rows in order until the request is met: 10 is 3 + 2 + 4 + 1, while
// 20 stops at the 19 there are. A single row is the exception and takes the whole request, 4
// against a balance of 1,5. Earlier picks are two parallel lists: "|P01*3|*2|" with "|L5||" means
// 3 from P01 in L5 and 2 from the deposit row, whose position and lot are empty.
TEST_P(Posiciones, RowsInTheirOrderRestoreAndProposal) {
  AbrePosiciones();
  if (!Listo()) return;
  const QString dep = QStringLiteral("DEPOSITO    1");
  const struct {
    const char* caso;
    QString articulo;
    double cantidad;
    bool conLote;
    QString unidad, posicionesAnt, lotesAnt;
    QStringList posicion, lotes, disponible, cantidadFila;
  } casos[] = {
      {"proposal, 5", "A1", 5, true, "   1", "", "", {"P01", "P03", "P02", dep}, {"L5", "L5", "L7", ""}, {"3", "2", "4", "10"},
       {"3", "2", "0", "0"}},
      {"proposal reaching the deposit row", "A1", 10, true, "   1", "", "", {"P01", "P03", "P02", dep}, {"L5", "L5", "L7", ""},
       {"3", "2", "4", "10"}, {"3", "2", "4", "1"}},
      {"more than all the rows", "A1", 20, true, "   1", "", "", {"P01", "P03", "P02", dep}, {"L5", "L5", "L7", ""},
       {"3", "2", "4", "10"}, {"3", "2", "4", "10"}},
      {"position mode: rows not reached stay empty", "A1", 4, false, "   1", "", "", {"P01", "P03", "P02", dep}, {"", "", "", ""},
       {"3", "2", "4", "10"}, {"3", "1", "", "0"}},
      {"earlier pick restored", "A1", 5, true, "   1", "|P01*3|*2|", "|L5||", {"P01", "P03", "P02", dep}, {"L5", "L5", "L7", ""},
       {"3", "2", "4", "10"}, {"3", "0", "0", "2"}},
      {"earlier position without balance dropped", "A1", 5, true, "   1", "|P09*3|*2|", "|L5||", {"P01", "P03", "P02", dep},
       {"L5", "L5", "L7", ""}, {"3", "2", "4", "10"}, {"0", "0", "0", "2"}},
      {"a single row takes the whole request", "F1", 4, false, "   1", "", "", {"P01"}, {""}, {"1,5"}, {"4"}},
      {"a fraction under the decimal comma, taken whole", "F1", 1.5, false, "   1", "", "", {"P01"}, {""}, {"1,5"}, {"1,5"}},
      {"the balance in the line's unit", "C1", 1, false, "   2", "", "", {"P02"}, {""}, {"2"}, {"1"}},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    LotePosicion p;
    Prepara(p, c.articulo, c.cantidad, c.conLote, c.unidad);
    p.PosicionesAnteriores = c.posicionesAnt;
    p.LotesAnteriores = c.lotesAnt;
    // An earlier pick is restored only in this mode. The 3 of the vanished position P09 are then
    // not shared out among the other rows: just the deposit row's 2 come back.
    p.EsConsultaDePosicionLote = !c.posicionesAnt.isEmpty() || !c.lotesAnt.isEmpty();
    p.CargaDatos();
    EXPECT_EQ(p.Caption, c.conLote ? QStringLiteral("Posiciones y Lotes (Deposito:    1)") : QStringLiteral("Posiciones (Deposito:    1)"));
    EXPECT_EQ(Columna(p.MSFlexGrid1, LotePosicion::ColPosicion), c.posicion);
    EXPECT_EQ(Columna(p.MSFlexGrid1, LotePosicion::ColLote), c.lotes);
    EXPECT_EQ(Columna(p.MSFlexGrid1, LotePosicion::ColDisponible), c.disponible);
    EXPECT_EQ(Columna(p.MSFlexGrid1, LotePosicion::ColCantidad), c.cantidadFila);
    // Loading leaves the cursor on the quantity of the last row. Row 0 holds the headings, so the
    // last data row is Rows() - 1.
    EXPECT_EQ(p.MSFlexGrid1.Row(), p.MSFlexGrid1.Rows() - 1);
    EXPECT_EQ(p.MSFlexGrid1.Col(), LotePosicion::ColCantidad);
    // Without lots the column still exists and is hidden by a zero width, so the column numbers
    // are the same in both modes.
    if (!c.conLote) {
      EXPECT_EQ(p.MSFlexGrid1.ColWidth(LotePosicion::ColLote), 0);
    }
  }
}

// The limit is the balance of the current row and may be reached: 3 passes in row 1 and 4 does
// not, 10 passes in the deposit row and 11 does not. For "abc" the answer to the error dialog
// decides: Ignore goes on to the usual rejection, Abort ends without one. "1.5" passes against a
// balance of 1,5, so the point is read as a decimal mark; taken as 15 it would be refused.
TEST_P(Posiciones, TypedQuantityChecks) {
  AbrePosiciones();
  if (!Listo()) return;
  const struct {
    const char* articulo;
    const char* texto;
    int fila;
    int respuestaError;  // to the error dialog of a text that is no number (0: none shown)
    bool rechazado;
  } casos[] = {
      {"A1", "-1", 1, 0, true},      {"A1", "4", 1, 0, true},   {"A1", "3", 1, 0, false},
      {"A1", "10", 4, 0, false},     {"A1", "11", 4, 0, true},  {"A1", "abc", 1, ui::vbIgnore, true},
      {"A1", "abc", 1, ui::vbAbort, false}, {"F1", "1,5", 1, 0, false}, {"F1", "1.5", 1, 0, false},
      {"F1", "1,6", 1, 0, true},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(std::string(c.articulo) + " " + c.texto);
    Operador().Limpiar();
    LotePosicion p;
    Prepara(p, QString::fromLatin1(c.articulo), 1, true);
    p.CargaDatos();
    // The check compares with the balance of the grid's current row, so the row must be set before
    // CampoValida is called.
    p.MSFlexGrid1.SetRow(c.fila);
    // Queued before the rejection message because the dialogs appear in that order.
    if (c.respuestaError) Operador().ResponderMsgBox(c.respuestaError, QStringLiteral("Ha ocurrido el Siguiente Error (13)"));
    const QString texto = QString::fromLatin1(c.texto);
    const QString mensaje = texto.startsWith(QLatin1Char('-')) ? QStringLiteral("La Cantidad no puede ser Menor a Cero")
                                                                : QStringLiteral("No hay disponible para esa posicion");
    if (c.rechazado) Operador().ResponderMsgBox(ui::vbOK, mensaje);
    p.CampoValida(p.PropiedadesColumna(LotePosicion::ColCantidad).DataField, texto);
    EXPECT_EQ(p.ErrorValidacion, c.rechazado);
    // No answer left over means that each expected dialog was really shown.
    EXPECT_EQ(Operador().Pendientes(), 0);
    if (c.rechazado) {
      EXPECT_EQ(Operador().Ultima().titulo, QStringLiteral("Aviso al Operador"));
    }
  }
}

// Acceptance checks each cell against its balance first, then the total against the request. A
// larger total can be accepted after a question, and the request becomes that total (3 + 2 + 4 =
// 9); a smaller one is open to adjustment only with MostrarForm set. In the last case 5 in P01
// matches the request exactly, so only the cell check can refuse it. A refusal leaves both lists
// empty and Cantidad1 as it was.
TEST_P(Posiciones, AcceptanceChecksEachCellThenTheTotalAndBuildsTheLists) {
  AbrePosiciones();
  if (!Listo()) return;
  const struct {
    const char* caso;
    bool lote, mostrar;
    double cantidad;
    QStringList cantidades;  // CANT. of the four rows ("" keeps the proposal)
    int respuesta;
    QString mensaje;
    bool aceptado;
    QString posiciones, lotes;
    double cantidadFinal;
  } casos[] = {
      {"proposal accepted", true, false, 5, {}, 0, "", true, "|P01*3|P03*2|", "|L5|L5|", 5},
      {"only the deposit row", true, false, 4, {"0", "", " ", "4"}, 0, "", true, "|*4|", "||", 4},
      {"0.0 is picked: the test is on the text", true, false, 4, {"3", "0.0", "0", "1"}, 0, "", true, "|P01*3|P03*0.0|*1|",
       "|L5|L5||", 4},
      {"position mode builds no lot list", false, false, 5, {}, 0, "", true, "|P01*3|P03*2|", "", 5},
      {"above the request, adjusted", true, false, 5, {"3", "2", "4", "0"}, ui::vbYes, "", true, "|P01*3|P03*2|P02*4|",
       "|L5|L5|L7|", 9},
      {"above the request, refused", true, false, 5, {"3", "2", "4", "0"}, ui::vbNo, "Debe Ajustar la suma de las cantidades a :5",
       false, "", "", 5},
      {"below the request, not shown as adjustable", true, false, 5, {"3", "0", "0", "0"}, 0,
       "La suma de cantidades informadas es Menor a la cantidad solicitada ", false, "", "", 5},
      {"below the request, adjustable", true, true, 5, {"3", "0", "0", "0"}, ui::vbYes, "", true, "|P01*3|", "|L5|", 3},
      {"a cell above its balance committed unchecked", true, false, 5, {"5", "0", "0", "0"}, 0,
       "No hay disponible para esa posicion", false, "", "", 5},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    Operador().Limpiar();
    LotePosicion p;
    Prepara(p, QStringLiteral("A1"), c.cantidad, c.lote);
    p.MostrarForm = c.mostrar;
    p.CargaDatos();
    // Writing to the grid directly bypasses CampoValida, so acceptance meets values that were
    // never checked. The + 1 skips the heading row.
    for (int i = 0; i < c.cantidades.size(); ++i) p.MSFlexGrid1.SetTextMatrix(i + 1, LotePosicion::ColCantidad, c.cantidades[i]);
    // The question about adjusting comes before the message that follows a refusal, hence the
    // order of these two lines.
    if (c.respuesta != 0) Operador().ResponderMsgBox(c.respuesta, QStringLiteral("¿Desea Ajustar la Cantidad Solicitada"));
    if (!c.mensaje.isEmpty()) Operador().ResponderMsgBox(ui::vbOK, c.mensaje);
    p.CmdAceptar_Click();
    EXPECT_EQ(p.Aceptado, c.aceptado);
    EXPECT_EQ(p.Posiciones, c.posiciones);
    EXPECT_EQ(p.Lotes, c.lotes);
    EXPECT_EQ(p.Cantidad1, c.cantidadFinal);
    EXPECT_EQ(Operador().Pendientes(), 0);
  }
}

// Both column buttons work from the current row downwards and leave that row alone. From row 2,
// button 1 copies its 2 into rows 3 and 4; from row 1, button 2 sets rows 2 to 4 to 0 and keeps
// the 3. Button 3 brings back the proposal for the request of 5.
TEST_P(Posiciones, ProposeAgainFillAndClearFromTheToolBar) {
  AbrePosiciones();
  if (!Listo()) return;
  LotePosicion p;
  Prepara(p, QStringLiteral("A1"), 5, true);
  p.CargaDatos();
  p.MSFlexGrid1.SetRow(2);
  p.MSFlexGrid1.SetCol(LotePosicion::ColDisponible);
  p.Toolbar1_ButtonClick(2);  // not on CANT.: nothing
  EXPECT_EQ(Columna(p.MSFlexGrid1, LotePosicion::ColCantidad), QStringList({"3", "2", "0", "0"}));
  p.MSFlexGrid1.SetCol(LotePosicion::ColCantidad);
  p.Toolbar1_ButtonClick(1);
  EXPECT_EQ(Columna(p.MSFlexGrid1, LotePosicion::ColCantidad), QStringList({"3", "2", "2", "2"}));
  p.MSFlexGrid1.SetRow(1);
  p.MSFlexGrid1.SetCol(LotePosicion::ColCantidad);
  p.Toolbar1_ButtonClick(2);
  EXPECT_EQ(Columna(p.MSFlexGrid1, LotePosicion::ColCantidad), QStringList({"3", "0", "0", "0"}));
  p.Toolbar1_ButtonClick(3);
  EXPECT_EQ(Columna(p.MSFlexGrid1, LotePosicion::ColCantidad), QStringList({"3", "2", "0", "0"}));
  // Proposing again also moves the cursor to the last row, as the first load does.
  EXPECT_EQ(p.MSFlexGrid1.Row(), 4);
}

INSTANTIATE_TEST_SUITE_P(Motores, Posiciones, qxtest::kMotores, qxtest::NombreMotorParam);

}  // namespace
