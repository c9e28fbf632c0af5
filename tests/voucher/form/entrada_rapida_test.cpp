// The quick entry bar on the demo company, on both engines: "Cod.Barra" ticked, codes, quantities
// and prices typed as real key events into the bar's boxes of the offscreen window, one Enter per
// scanned code; the lines read back from the article grid and the ticket prices from V_MA_PRECIOS.
#include <gmock/gmock.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>

#include "controls/widgets/BusquedaCodigo.h"
#include "support/ControlesVentana.h"
#include "data/DB_Dll.h"
#include "platform/ui/widgets/FlexGridView.h"
#include "platform/ui/widgets/SSTab.h"
#include "platform/util/Valores.h"
#include "platform/vb/Conversion.h"
#include "platform/vb/Strings.h"
#include "session/ModGlobal.h"
#include "voucher/engine/ColumnasGrillas.h"
#include "voucher/form/VentanaDemo.h"

namespace Col = ::ColArticulos;

namespace {

// Fixture for the quick entry bar: Filas adds the articles the demo data lacks, SetUp readies the
// window and its grids, and Cliente puts the customer in the header and opens the bar. A test then
// types with Escribe, which goes to whichever box has the focus, so the focus the bar leaves
// behind decides where the next text lands. The helpers read results from the article grid and
// from V_MA_PRECIOS; everything shared hangs from the window w and the database base.
class EntradaRapida : public qxtest::VentanaDemo {
 protected:
  // Both articles get a price of 0 in VT_MA_PRECIOS_ARTICULOS, which makes the bar ask for one,
  // and rows in V_MA_PRECIOS that name no price column, so PrecioLista reads them as empty until
  // something writes PRECIO4.
  void Filas() override {
    // An article in list 1 without a price, and the manual article "*".
    for (const QString& codigo : {QStringLiteral("777"), QStringLiteral("*")}) {
      // The key goes through the same CodigoSQL call, with width 25, that PrecioLista and
      // FilasLista use; a row stored under another form of the code would not be found by them.
      const QString clave = util::CodigoSQL(codigo, 25);
      base->Ejecutar(QStringLiteral("INSERT INTO V_MA_ARTICULOS (IDARTICULO, DESCRIPCION, IDRUBRO, IDTIPO, IDUNIDAD) VALUES "
                                    "('%1', '%2', '   1', '   1', '   1')")
                         .arg(clave, codigo == QLatin1String("*") ? QStringLiteral("ARTICULO MANUAL") : QStringLiteral("CLAVO SIN PRECIO")));
      base->Ejecutar(QStringLiteral("INSERT INTO VT_MA_PRECIOS_ARTICULOS (IDARTICULO, IDLISTA, TIPOLISTA, COSTO, PRECIO1, PRECIO2, "
                                    "IdMoneda, Exento, Impuestos, ConIva, TasaIVA) VALUES ('%1', '   1', 'V', 0, 0, 0, '1', 0, 0, 0, 21)")
                         .arg(clave));
      for (const char* lista : {"   1", "   2"}) {
        base->Ejecutar(QStringLiteral("INSERT INTO V_MA_PRECIOS (IDLISTA, IDARTICULO, TIPOLISTA) VALUES ('%1', '%2', 'V')")
                           .arg(QLatin1String(lista), clave));
      }
    }
  }
  void SetUp() override {
    VentanaDemo::SetUp();
    // The base SetUp can skip or fail without leaving a usable window, and returning from it does
    // not stop this method, so the check has to come before w is touched.
    if (IsSkipped() || HasFailure()) return;
    w->gCmnCpte().InicializaGrids(w->MSFlexGrid1, w->MSFlexGrid2, w->MSFlexGrid3, &w->EditorDe(qxtest::Control<QLineEdit>(*w, QStringLiteral("TxtEdit"))),
                                  &w->EditorDe(qxtest::Control<QLineEdit>(*w, QStringLiteral("txtEdit2"))), &w->EditorDe(qxtest::Control<QLineEdit>(*w, QStringLiteral("txtEdit3"))), w->obj(), QStringLiteral("FC"),
                                  qxtest::Grilla(*w, QStringLiteral("MSFlexGrid4")));
    w->Inicio.PuedeModificarPrecio = true;
    // No test types the code "A", so by default no article is the one that asks for its price, and
    // 777 takes the path with the warning. The test of that setting replaces it with 777.
    w->Inicio.CodPidePrecio = QStringLiteral("A");
    w->resize(1200, 800);
    w->DetalleOn(true);
    qxtest::Control<controls::BusquedaCodigo>(*w, QStringLiteral("BusquedaCodigo2"))->DeshabilitarBCTodos = true;  // the keys stay in the boxes
  }
  // The customer typed into the account box, then "Cod.Barra" ticked and the code box focused.
  void Cliente(const char* cuenta = "2101") {
    // The customer goes first because the account's validation must pass before lines can be
    // entered; the letter, the tab and the bar follow, and the focus is set last so that nothing
    // done before takes it away.
    EscribeCuenta(QString::fromLatin1(cuenta));
    ASSERT_FALSE(w->Comprobante.ErrorValidacion) << Mensajes();
    w->PoneCampo(QStringLiteral("LETRA"), QStringLiteral("A"));
    qxtest::Control<ui::SSTab>(*w, QStringLiteral("SSTab1"))->setCurrentIndex(1);
    qxtest::Control<QCheckBox>(*w, QStringLiteral("ChkCodigoBarra"))->setChecked(true);
    ASSERT_TRUE(qxtest::Control<QFrame>(*w, QStringLiteral("FrmCB"))->isVisible()) << "the bar shows while the box is ticked";
    qxtest::Control<QLineEdit>(*w, QStringLiteral("TxtAux1"))->setFocus();
    // Lets pending focus events run, so the first key typed by the test already finds the code box
    // active.
    QApplication::processEvents();
    // Forgets what the operator was shown while the header was filled, so later checks on the
    // messages speak only of the bar.
    puesto.operador.Limpiar();
  }
  // Types the text into the widget with the focus, then Enter.
  double Num(int fila, int col) { return util::TextoANumero(G2().TextMatrix(fila, col)); }
  // Trimmed because codes can carry padding spaces: a cell holding only spaces counts as empty and
  // a padded "1" equals "1".
  QString Codigo(int fila) { return vb::Trim(G2().TextMatrix(fila, Col::Codigo)); }
  ui::FlexGrid& G2() { return *w->MSFlexGrid2; }
  // The line entered and the bar back at an empty code box on a new empty last row.
  void ListaParaOtro(int lineas) {
    // Row 0 is the heading and the last row is the empty one waiting for a code, hence the 2:
    // after one line there are 3 rows, the article in row 1 and the blank row 2 selected.
    EXPECT_EQ(G2().Rows(), lineas + 2) << Mensajes();
    EXPECT_EQ(G2().Row(), G2().Rows() - 1);
    EXPECT_TRUE(Codigo(G2().Rows() - 1).isEmpty());
    EXPECT_EQ(QApplication::focusWidget(), qxtest::Control<QLineEdit>(*w, QStringLiteral("TxtAux1")));
    EXPECT_TRUE(qxtest::Control<QLineEdit>(*w, QStringLiteral("TxtAux1"))->text().isEmpty());
    EXPECT_TRUE(qxtest::Control<QLineEdit>(*w, QStringLiteral("TxtAux2"))->text().isEmpty());
  }
  // The price rows of an article in list 1.
  QString PrecioLista(const char* articulo) {
    // An empty text means either that the row is missing or that its PRECIO4 is NULL; tests that
    // must tell the two apart also call FilasLista.
    const auto v = base->Dato(QStringLiteral("SELECT PRECIO4 FROM V_MA_PRECIOS WHERE IDLISTA = '   1' AND IDARTICULO = '") +
                              util::CodigoSQL(QString::fromLatin1(articulo), 25) + QStringLiteral("'"));
    return v && !v->IsNull() ? vb::Trim(vb::CStr(*v)) : QString();
  }
  // Counts the rows of the article in list 1, which shows whether a price was updated in place or
  // inserted again. A query that returns nothing gives -1, a value no test can take for a count.
  int FilasLista(const char* articulo) {
    const auto v = base->Dato(QStringLiteral("SELECT COUNT(*) FROM V_MA_PRECIOS WHERE IDLISTA = '   1' AND IDARTICULO = '") +
                              util::CodigoSQL(QString::fromLatin1(articulo), 25) + QStringLiteral("'"));
    return v ? static_cast<int>(util::TextoANumero(*v)) : -1;
  }
};

TEST_P(EntradaRapida, OneEnterPerScannedCodeEntersTheLineWithQuantityOne) {
  Cliente();
  Escribe(QStringLiteral("1"));
  EXPECT_EQ(Codigo(1), QStringLiteral("1"));
  EXPECT_EQ(G2().TextMatrix(1, Col::Descripcion), QStringLiteral("CARTUCHO TINTA NEGRA"));
  EXPECT_EQ(Num(1, Col::Cantidad), 1.0);
  EXPECT_EQ(Num(1, Col::Importe), 100.0) << "the price of list 1";
  EXPECT_EQ(qxtest::Control<QLabel>(*w, QStringLiteral("LblDescAux"))->text(), QStringLiteral("CARTUCHO TINTA NEGRA"));
  ListaParaOtro(1);

  // A bar code scanned next goes to the new last row.
  Escribe(QStringLiteral("7790002000013"));
  // The bar code typed is not what the cell keeps: it is resolved to the article that carries it,
  // here code 2.
  EXPECT_EQ(Codigo(2), QStringLiteral("2"));
  EXPECT_EQ(Num(2, Col::Cantidad), 1.0);
  ListaParaOtro(2);
  EXPECT_TRUE(puesto.operador.Mensajes().isEmpty()) << Mensajes();
}

TEST_P(EntradaRapida, AQuantityTypedBeforehandIsUsedInsteadOfOne) {
  Cliente();
  // Set from code and not typed, because the quantity box gives the focus back when there is no
  // article code yet. The focus stays in the code box, where the next line types article 3.
  qxtest::Control<QLineEdit>(*w, QStringLiteral("TxtAux2"))->setText(QStringLiteral("3"));
  Escribe(QStringLiteral("3"));
  EXPECT_EQ(Num(1, Col::Cantidad), 3.0) << Mensajes();
  EXPECT_EQ(Num(1, Col::Importe), 3000.0);
  ListaParaOtro(1);
}

TEST_P(EntradaRapida, AnArticleWithoutPriceAsksForItAndTheTypedPriceEndsTheLine) {
  Cliente();
  Escribe(QStringLiteral("777"));
  // The warning, the focus in the price box and the grid still at 2 rows (heading and open line)
  // together show that the code was accepted but the line waits for its price.
  EXPECT_THAT(puesto.operador.Mensajes(), testing::Contains(QStringLiteral("FALTA INFORMAR EL PRECIO DEL ARTICULO...")));
  EXPECT_EQ(QApplication::focusWidget(), qxtest::Control<QLineEdit>(*w, QStringLiteral("TxtAux3")));
  EXPECT_EQ(G2().Rows(), 2) << "the line is not finished";
  Escribe(QStringLiteral("250"));
  EXPECT_EQ(Num(1, Col::Importe), 250.0) << Mensajes();
  ListaParaOtro(1);
  // The fixture's document is not a ticket, so the 250 stays in the line and the list's PRECIO4
  // remains empty.
  EXPECT_TRUE(PrecioLista("777").isEmpty()) << "only tickets that confirm prices write the list";
}

TEST_P(EntradaRapida, TheCodeThatAsksForItsPriceAndManualLinesGoToThePriceBoxWithoutTheWarning) {
  Cliente();
  // Changed after the customer and before the code is typed, since it is the code's Enter that has
  // to find it. Article 777 still has no price, so only this setting can explain the missing
  // warning.
  w->Inicio.CodPidePrecio = QStringLiteral("777");
  Escribe(QStringLiteral("777"));
  EXPECT_THAT(puesto.operador.Mensajes(), testing::Not(testing::Contains(QStringLiteral("FALTA INFORMAR EL PRECIO DEL ARTICULO..."))));
  EXPECT_EQ(QApplication::focusWidget(), qxtest::Control<QLineEdit>(*w, QStringLiteral("TxtAux3")));
}

TEST_P(EntradaRapida, AManualLineWithTheDetailCancelledIsVSS) {
  Cliente();
  // The answer is queued before the code is typed because the prompt opens while Escribe is still
  // running; queued later, it would come too late.
  puesto.operador.CancelarInputBox(QStringLiteral("INGRESE EL DETALLE"));
  Escribe(QStringLiteral("*"));
  EXPECT_EQ(G2().TextMatrix(1, Col::Descripcion), QStringLiteral("VSS")) << Mensajes();
  EXPECT_EQ(qxtest::Control<QLabel>(*w, QStringLiteral("LblDescAux"))->text(), QStringLiteral("VSS"));
  // Nothing left pending proves that the prompt was really opened and took the cancellation;
  // otherwise VSS could have come from a path that never asked.
  EXPECT_EQ(puesto.operador.Pendientes(), 0);
}

TEST_P(EntradaRapida, ARefusedCodeBlanksItsCellAndKeepsTheCodeInTheBox) {
  Cliente();
  Escribe(QStringLiteral("1"));
  Escribe(QStringLiteral("NOEXISTE99"));
  // A refusal leaves three marks: the validation flag, an empty code cell in the row, and the box
  // still focused with the text as typed so the operator can correct it.
  EXPECT_TRUE(w->Comprobante.ErrorValidacion);
  EXPECT_TRUE(Codigo(2).isEmpty());
  EXPECT_EQ(QApplication::focusWidget(), qxtest::Control<QLineEdit>(*w, QStringLiteral("TxtAux1")));
  EXPECT_EQ(qxtest::Control<QLineEdit>(*w, QStringLiteral("TxtAux1"))->text(), QStringLiteral("NOEXISTE99"));
  EXPECT_EQ(Codigo(1), QStringLiteral("1")) << "the line before stays";
  // The next code goes into the same empty row.
  qxtest::Control<QLineEdit>(*w, QStringLiteral("TxtAux1"))->clear();
  // The box was cleared first because it keeps the refused text, and the new key would otherwise
  // be added to NOEXISTE99. The line lands in row 2, so the refusal used up no row.
  Escribe(QStringLiteral("2"));
  EXPECT_EQ(Codigo(2), QStringLiteral("2")) << Mensajes();
  ListaParaOtro(2);
}

TEST_P(EntradaRapida, EnterInTheQuantityBoxWithNoCodeOnlyGoesBackToTheCode) {
  Cliente();
  qxtest::Control<QLineEdit>(*w, QStringLiteral("TxtAux2"))->setFocus();
  QApplication::processEvents();
  EXPECT_EQ(QApplication::focusWidget(), qxtest::Control<QLineEdit>(*w, QStringLiteral("TxtAux1"))) << "the quantity box sends an empty bar back to the code";
  // The handler is called directly because the box cannot hold the focus while the code is empty,
  // so a real Enter would not reach it. It takes the key by reference and sets it to 0 to mark it
  // as consumed.
  int enter = 13;
  qxtest::Control<QLineEdit>(*w, QStringLiteral("TxtAux2"))->setText(QStringLiteral("4"));
  w->TxtAux2_KeyPress(enter);
  EXPECT_EQ(enter, 0);
  EXPECT_EQ(QApplication::focusWidget(), qxtest::Control<QLineEdit>(*w, QStringLiteral("TxtAux1")));
  // The 4 in the quantity box starts no line by itself: without a code, row 1 keeps its empty
  // cell.
  EXPECT_TRUE(Codigo(1).isEmpty());
}

TEST_P(EntradaRapida, WithPriceConfirmationEveryLineAsksThePrice) {
  // Article 1 has a price, so without this setting one Enter would finish its line; with it the
  // same Enter stops at the price box.
  w->Inicio.ConfirmaPrecio = true;
  Cliente();
  Escribe(QStringLiteral("1"));
  EXPECT_EQ(QApplication::focusWidget(), qxtest::Control<QLineEdit>(*w, QStringLiteral("TxtAux3")));
  EXPECT_EQ(qxtest::Control<QLineEdit>(*w, QStringLiteral("TxtAux3"))->text().trimmed().isEmpty(), false) << "the price found is proposed";
  Escribe(QStringLiteral("120"));
  // The 120 replaces the proposed price and is not added to its digits, so the line shows exactly
  // 120.
  EXPECT_EQ(Num(1, Col::Importe), 120.0) << Mensajes();
  ListaParaOtro(1);
}

TEST_P(EntradaRapida, APriceOfZeroOrTooLongIsNotWrittenByTheBar) {
  Cliente();
  Escribe(QStringLiteral("777"));
  ASSERT_EQ(QApplication::focusWidget(), qxtest::Control<QLineEdit>(*w, QStringLiteral("TxtAux3")));
  // Thirteen characters: the bar leaves the cell alone and the validation refuses the box.
  Escribe(QStringLiteral("1234567890123"));
  EXPECT_TRUE(w->Comprobante.ErrorValidacion);
  // The refused text must not reach the grid even in part, so the amount is still the 0 the
  // article came with.
  EXPECT_EQ(Num(1, Col::Importe), 0.0);
  EXPECT_EQ(G2().Rows(), 2) << "the line stays open";
  // Zero: not written either; the validation accepts it and the line ends.
  qxtest::Control<QLineEdit>(*w, QStringLiteral("TxtAux3"))->setFocus();
  QApplication::processEvents();
  qxtest::Control<QLineEdit>(*w, QStringLiteral("TxtAux3"))->clear();
  Escribe(QStringLiteral("0"));
  EXPECT_EQ(Num(1, Col::Importe), 0.0) << Mensajes();
}

// Tickets that confirm prices: the accepted price goes into the header's list.
class EntradaRapidaTicket : public EntradaRapida {
 protected:
  // Builds on the parent's window and data and changes three things: the document type becomes a
  // ticket, prices are confirmed on each line, and article 777 loses its row in list 1.
  void SetUp() override {
    EntradaRapida::SetUp();
    if (IsSkipped() || HasFailure()) return;
    qxtest::Control<QComboBox>(*w, QStringLiteral("CmbTC"))->clear();
    // The type code stands at the end of the item, behind 30 spaces that push it out of sight;
    // FNTC has to give back "TK", which the first ticket test asserts before going on.
    qxtest::Control<QComboBox>(*w, QStringLiteral("CmbTC"))->addItem(QStringLiteral("Ticket") + QString(30, QLatin1Char(' ')) + QStringLiteral("TK"));
    w->Inicio.ConfirmaPrecio = true;
    w->Inicio.PuedeModificarLista = true;  // tickets sell outside the list
    // Removes the row Filas inserted, so the first accepted price has to create it. The row of
    // list 2 stays, and the helpers look only at list 1.
    base->Ejecutar(QStringLiteral("DELETE FROM V_MA_PRECIOS WHERE IDLISTA = '   1' AND IDARTICULO = '") +
                   util::CodigoSQL(QStringLiteral("777"), 25) + QStringLiteral("'"));
  }
};

TEST_P(EntradaRapidaTicket, TheFirstPriceCreatesTheListRowAndALaterOneUpdatesIt) {
  Cliente();
  ASSERT_EQ(w->FNTC(), QStringLiteral("TK"));
  // Names the list the accepted price is written to. The rows are stored under '   1', and the
  // counts below show that the short form reaches the same list.
  w->PoneCampo(QStringLiteral("IDLISTA"), QStringLiteral("1"));
  Escribe(QStringLiteral("777"));
  ASSERT_EQ(QApplication::focusWidget(), qxtest::Control<QLineEdit>(*w, QStringLiteral("TxtAux3"))) << Mensajes();
  Escribe(QStringLiteral("250"));
  ASSERT_EQ(Num(1, Col::Importe), 250.0) << Mensajes();
  EXPECT_EQ(FilasLista("777"), 1);
  EXPECT_EQ(util::TextoANumero(PrecioLista("777")), 250.0) << "the new row carries the price";

  // The article now has a price in the list, yet the price box must come up again because every
  // line confirms it; that second answer is what exercises the update.
  Escribe(QStringLiteral("777"));
  ASSERT_EQ(QApplication::focusWidget(), qxtest::Control<QLineEdit>(*w, QStringLiteral("TxtAux3"))) << Mensajes();
  Escribe(QStringLiteral("275"));
  // Still one row after 250 and then 275: the second price changed the row and did not add another
  // beside it.
  EXPECT_EQ(FilasLista("777"), 1);
  EXPECT_EQ(util::TextoANumero(PrecioLista("777")), 275.0) << "a different price updates it";
}

TEST_P(EntradaRapidaTicket, AListRowWithoutAPriceTakesTheTypedOne) {
  // Puts back a row that exists but has no price, the case between no row and a priced one: the
  // typed 90 must fill it and leave the count at 1.
  base->Ejecutar(QStringLiteral("INSERT INTO V_MA_PRECIOS (IDLISTA, IDARTICULO, TIPOLISTA) VALUES ('   1', '") +
                 util::CodigoSQL(QStringLiteral("777"), 25) + QStringLiteral("', 'V')"));
  Cliente();
  w->PoneCampo(QStringLiteral("IDLISTA"), QStringLiteral("1"));
  Escribe(QStringLiteral("777"));
  ASSERT_EQ(QApplication::focusWidget(), qxtest::Control<QLineEdit>(*w, QStringLiteral("TxtAux3"))) << Mensajes();
  Escribe(QStringLiteral("90"));
  EXPECT_EQ(FilasLista("777"), 1);
  EXPECT_EQ(util::TextoANumero(PrecioLista("777")), 90.0) << "a NULL price is filled";
}

TEST_P(EntradaRapidaTicket, ARefusedPriceNeverReachesTheList) {
  Cliente();
  w->PoneCampo(QStringLiteral("IDLISTA"), QStringLiteral("1"));
  Escribe(QStringLiteral("1"));
  ASSERT_EQ(QApplication::focusWidget(), qxtest::Control<QLineEdit>(*w, QStringLiteral("TxtAux3"))) << Mensajes();
  // Article 1 sells at 100 in list 1, so 80 amounts to a 20 percent discount, which the validation
  // refuses.
  Escribe(QStringLiteral("80"));
  ASSERT_TRUE(w->Comprobante.ErrorValidacion) << "a price under the list's is a discount above the maximum";
  // The count and the price are checked together: a second row or a filled PRECIO4 would each mean
  // that the refused 80 got through.
  EXPECT_EQ(FilasLista("1"), 1) << "the demo row stays alone";
  EXPECT_TRUE(PrecioLista("1").isEmpty()) << "no price written";
  EXPECT_EQ(G2().Rows(), 2) << "the line stays open";
}

// A derived fixture does not run its parent's tests again: each suite holds only the tests
// declared on it and needs its own instantiation, or its tests would not run on the engines.
INSTANTIATE_TEST_SUITE_P(Motores, EntradaRapida, qxtest::kMotores, qxtest::NombreMotorParam);
INSTANTIATE_TEST_SUITE_P(Motores, EntradaRapidaTicket, qxtest::kMotores, qxtest::NombreMotorParam);

}  // namespace
