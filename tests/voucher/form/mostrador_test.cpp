// The counter's side of the voucher window on the demo company, on both engines: the saved grid
// column widths per user, the last sale prices dialog and the price it hands back, the family
// check of article lines, the side controls (stock card, scale, lookup mode), the lookup's picked
// list copied through the cell editor and the article creation from the menu.
#include <gmock/gmock.h>

#include <QApplication>
#include <QScreen>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <memory>

#include "articles/widgets/Registro.h"
#include "support/ControlesVentana.h"
#include "controls/widgets/BusquedaCodigo.h"
#include "data/DB_Dll.h"
#include "platform/shell/Desktop.h"
#include "platform/shell/Shell.h"
#include "platform/ui/Toolbar.h"
#include "platform/ui/widgets/FlexGridView.h"
#include "platform/ui/widgets/ListView.h"
#include "platform/ui/widgets/SSTab.h"
#include "platform/util/Sistema.h"
#include "platform/util/Valores.h"
#include "platform/vb/Conversion.h"
#include "platform/vb/Strings.h"
#include "session/Configuracion.h"
#include "session/ModGlobal.h"
#include "support/ServiciosMostradorFalso.h"
#include "voucher/engine/ColumnasGrillas.h"
#include "voucher/form/AnchosColumnas.h"
#include "voucher/form/ChequeosFamiliaStock.h"
#include "voucher/form/servicios/ServiciosLlamador.h"
#include "voucher/form/VentanaDemo.h"
#include "voucher/form/widgets/lineas/ControlesLaterales.h"
#include "voucher/form/widgets/FrmMuestraUltimosPrecios.h"
#include "voucher/form/widgets/FrmResultadoConsulta.h"

namespace Col = ::ColArticulos;

namespace {

// Fixture for the tests below: the voucher window laid out as an invoice on its article tab, with
// the counter's secondary windows replaced by a fake that records each call as text. Fixtures
// derived from it add their own rows through Filas. googletest builds a new fixture for every test
// and engine, so neither the window flags nor the recorded calls carry over between tests.
class Mostrador : public qxtest::VentanaDemo {
 protected:
  void SetUp() override {
    VentanaDemo::SetUp();
    // The base may have skipped the test or failed before the window was usable. Going on would
    // dereference `w`, so the rest of the layout waits for a clean start.
    if (IsSkipped() || HasFailure()) return;
    w->gCmnCpte().InicializaGrids(w->MSFlexGrid1, w->MSFlexGrid2, w->MSFlexGrid3, &w->EditorDe(qxtest::Control<QLineEdit>(*w, QStringLiteral("TxtEdit"))),
                                  &w->EditorDe(qxtest::Control<QLineEdit>(*w, QStringLiteral("txtEdit2"))), &w->EditorDe(qxtest::Control<QLineEdit>(*w, QStringLiteral("txtEdit3"))), w->obj(), QStringLiteral("FC"),
                                  qxtest::Grilla(*w, QStringLiteral("MSFlexGrid4")));
    // Rights and settings that tests rely on are forced on here instead of being read from the
    // demo. The price test turns PuedeModificarPrecio off again to reach the refusal.
    w->Inicio.PuedeModificarPrecio = true;
    w->Inicio.HabilitaGrillaTPV = true;
    w->resize(1200, 800);
    w->DetalleOn(true);
    qxtest::Control<controls::BusquedaCodigo>(*w, QStringLiteral("BusquedaCodigo2"))->DeshabilitarBCTodos = true;
    // The registry is handed the address of a fixture member, so it must be cleared before the
    // fixture dies. TearDown does that first, ahead of the base class's own clean-up.
    voucher::ServiciosMostrador::Instalar(&mostrador);
  }
  void TearDown() override {
    voucher::ServiciosMostrador::Instalar(nullptr);
    VentanaDemo::TearDown();
  }
  // Puts the voucher in the state where article lines can be entered: valid account, letter A,
  // second tab in front. The messages gathered on the way are dropped at the end, so a test that
  // calls this reads just what its own actions told. The ASSERT ends this helper alone; the
  // calling test goes on after a failure.
  void Cliente(const char* cuenta = "2101") {
    EscribeCuenta(QString::fromLatin1(cuenta));
    ASSERT_FALSE(w->Comprobante.ErrorValidacion) << Mensajes();
    w->PoneCampo(QStringLiteral("LETRA"), QStringLiteral("A"));
    qxtest::Control<ui::SSTab>(*w, QStringLiteral("SSTab1"))->setCurrentIndex(1);
    QApplication::processEvents();
    puesto.operador.Limpiar();
  }
  // The current user is global state and the window looks it up when it saves or loads widths: the
  // name becomes the suffix of the configuration key, as in CFG_GRIDART_ADMINISTRADOR.
  void Usuario(const char* nombre) {
    ModGlobal::Estado().UsuarioActual = QString::fromLatin1(nombre);
  }
  ui::FlexGrid& G1() { return *w->MSFlexGrid1; }
  ui::FlexGrid& G2() { return *w->MSFlexGrid2; }
  ui::FlexGrid& G3() { return *w->MSFlexGrid3; }
  // Trimmed, so that a code held with padding blanks compares equal to the bare one.
  QString Codigo(int fila) { return vb::Trim(G2().TextMatrix(fila, Col::Codigo)); }

  qxtest::ServiciosMostradorFalsos mostrador;
};

// ---------------------------------------------------------------- column widths

TEST_P(Mostrador, WidthsSavedByOneUserComeBackForThatUserOnly) {
  G2().SetWidth(20000);  // caps well above the widths used
  G2().SetColWidth(0, 1200);
  G2().SetColWidth(1, 4000);
  Usuario("ADMINISTRADOR");
  w->mnuGrabarAnchocol_Click();
  const auto fila = base->Dato(QStringLiteral("SELECT VALORAUX FROM TA_CONFIGURACION WHERE CLAVE = 'CFG_GRIDART_ADMINISTRADOR'"));
  ASSERT_TRUE(fila.has_value());
  // The saved value is one width and one bar per column, in column order. Just the two columns set
  // above are checked, because the widths of the others come from the window's layout.
  EXPECT_THAT(vb::CStr(*fila).toStdString(), testing::StartsWith("1200|4000|"));
  EXPECT_TRUE(base->Dato(QStringLiteral("SELECT VALORAUX FROM TA_CONFIGURACION WHERE CLAVE = 'CFG_GRIDSERV_ADMINISTRADOR'")));
  EXPECT_TRUE(base->Dato(QStringLiteral("SELECT VALORAUX FROM TA_CONFIGURACION WHERE CLAVE = 'CFG_GRIDOTROS_ADMINISTRADOR'")));

  // The live widths are moved away from the saved ones so that the two loads can be told apart:
  // 900 and 3100 must survive the load of a user with no rows, and 1200 and 4000 must replace them
  // for the user who saved.
  G2().SetColWidth(0, 900);
  G2().SetColWidth(1, 3100);
  Usuario("MOSTRADOR");
  w->CargaAnchoColumnas();
  EXPECT_EQ(G2().ColWidth(0), 900) << "another user has no saved widths";
  EXPECT_EQ(G2().ColWidth(1), 3100);
  Usuario("ADMINISTRADOR");
  w->CargaAnchoColumnas();
  EXPECT_EQ(G2().ColWidth(0), 1200);
  EXPECT_EQ(G2().ColWidth(1), 4000);
}

TEST_P(Mostrador, ArticleWidthsAreCappedAndRaisedToTheirMinimums) {
  // The caps are percentages of the grid's width less 200, here 8000. The saved 5000 for column 0
  // is cut to 800 and then raised to 870, so the minimum wins over the cap; the saved 9000 for
  // column 1 is cut to 4800.
  G2().SetWidth(8200);
  ModGlobal::GrabaCfg(QStringLiteral("CFG_GridArt_ADMINISTRADOR"), vb::Variant(QString()), QStringLiteral("5000|9000|"));
  G2().SetColWidth(0, 1000);
  G2().SetColWidth(1, 1000);
  w->CargaAnchoColumnas();
  EXPECT_EQ(G2().ColWidth(0), 870) << "10 % of 8000 is 800, raised to the minimum";
  EXPECT_EQ(G2().ColWidth(1), 4800) << "60 % of 8000";

  // A saved 0 keeps a visible column's width; a hidden column with a minimum opens at it.
  QString lista;
  // Twenty-two zeros, for columns 0 to 21. The list has to reach column 21, the hidden one that
  // has a minimum.
  for (int c = 0; c <= 21; ++c) lista += QStringLiteral("0|");
  ModGlobal::GrabaCfg(QStringLiteral("CFG_GridArt_ADMINISTRADOR"), vb::Variant(QString()), lista);
  G2().SetColWidth(1, 3500);
  G2().SetColWidth(2, 0);
  G2().SetColWidth(21, 0);
  w->CargaAnchoColumnas();
  EXPECT_EQ(G2().ColWidth(1), 3500);
  EXPECT_EQ(G2().ColWidth(2), 0) << "hidden without a minimum stays hidden";
  EXPECT_EQ(G2().ColWidth(21), 1215);

  // An item without its bar ends the loader: the columns after it keep their widths.
  ModGlobal::GrabaCfg(QStringLiteral("CFG_GridArt_ADMINISTRADOR"), vb::Variant(QString()), QStringLiteral("900|1000"));
  G2().SetColWidth(1, 3500);
  w->CargaAnchoColumnas();
  EXPECT_EQ(G2().ColWidth(0), 870) << "the item before it was applied";
  EXPECT_EQ(G2().ColWidth(1), 3500);
}

TEST_P(Mostrador, WithoutSavedRowsTheOtherConceptsOpenAtTheirCapsAndResizeCutsTheTaskColumns) {
  // With no saved row the first three columns of this grid are widened from 500 to their caps,
  // whereas the task column of the first grid, at 4500, is merely held under its cap. The 400
  // taken from the width before the percentage is this pair's margin; the article grid takes 200.
  G3().SetWidth(10400);
  for (int c = 0; c < 3; ++c) G3().SetColWidth(c, 500);
  G1().SetWidth(10400);
  G1().SetColWidth(1, 4500);
  w->CargaAnchoColumnas();
  EXPECT_EQ(G3().ColWidth(0), 6000) << "60 % of 10400 - 400";
  EXPECT_EQ(G3().ColWidth(1), 1500);
  EXPECT_EQ(G3().ColWidth(2), 1500);
  EXPECT_EQ(G1().ColWidth(1), 4500) << "under its cap of 5000";

  // The reapplied cap is 50 % of 6400 - 400, that is 3000. At 20400 the cap rises to 10000, but
  // reapplying just cuts, so the column stays at 3000; the width it had before the cut is not
  // remembered.
  G1().SetWidth(6400);
  voucher::AnchosColumnas::ReaplicaAnchoColumnas(w->Cpte());
  EXPECT_EQ(G1().ColWidth(1), 3000) << "cut to 50 % of the narrower grid";
  G1().SetWidth(20400);
  voucher::AnchosColumnas::ReaplicaAnchoColumnas(w->Cpte());
  EXPECT_EQ(G1().ColWidth(1), 3000) << "widening does not widen it back";
}

TEST_P(Mostrador, WidthListsAndTheirItems) {
  // A bare grid is enough here: the list functions need neither the window nor the database.
  ui::FlexGrid g;
  g.SetCols(4);
  g.SetColWidth(0, 1200);
  g.SetColWidth(1, 3000);
  g.SetColWidth(2, 0);
  g.SetColWidth(3, 960);
  EXPECT_EQ(voucher::AnchosColumnas::ListaAnchos(g), QStringLiteral("1200|3000|0|960|"));
  // Items count from 0. An index past the end, a text that is not a number and an empty list give
  // 0 instead of an error, and 0 is also the saved value that leaves a visible column as it is.
  const struct {
    const char* lista;
    int n;
    int esperado;
  } casos[] = {{"1200|3000|", 1, 3000}, {"1200|3000|", 5, 0}, {"1200|abc|", 1, 0}, {"", 0, 0}};
  for (const auto& c : casos) {
    EXPECT_EQ(voucher::AnchosColumnas::AnchoDeLista(QString::fromLatin1(c.lista), c.n), vb::Currency(c.esperado)) << c.lista;
  }
}

// ---------------------------------------------------------------- last sale prices

class UltimosPrecios : public Mostrador {
 protected:
  // The price of each invoice is 100 plus its day, so a listed price tells which invoice it came
  // from. The order and the other account's invoice are dated after the eleven, so if the type or
  // the account were not filtered they would head the list with 500 or 700.
  void Filas() override {
    // Eleven invoices of article 1 to 2101 (prices 101 to 111, one a day), one order at 500 and
    // an invoice of the article to another account.
    for (int i = 1; i <= 11; ++i) {
      // Branch 0005, the number padded to eight digits and the letter: thirteen characters, as in
      // 000500000011A for the eleventh.
      const QString id = QStringLiteral("0005%1A").arg(i, 8, 10, QLatin1Char('0'));
      const QString fecha = QStringLiteral("%1/02/2024").arg(i, 2, 10, QLatin1Char('0'));
      Venta(QStringLiteral("FC"), id, fecha, QStringLiteral("2101"), 100 + i);
    }
    Venta(QStringLiteral("NP"), QStringLiteral("000500000001X"), QStringLiteral("20/02/2024"), QStringLiteral("2101"), 500);
    Venta(QStringLiteral("FC"), QStringLiteral("000500000099A"), QStringLiteral("21/02/2024"), QStringLiteral("1002"), 700);
  }
  // Writes a header and its single line, tied by type and key. Article and unit are stored
  // right-aligned behind blanks, although the dialog is asked for the bare "1". The price goes
  // into the net amount, which is what the dialog's "Importe sin iva" column shows.
  void Venta(const QString& tc, const QString& id, const QString& fecha, const QString& cuenta, int precio) {
    base->Ejecutar(QStringLiteral("INSERT INTO V_MV_CPTE (TC, IDCOMPROBANTE, FECHA, CUENTA, NOMBRE) VALUES ('%1', '%2', '%3', '%4', 'X')")
                       .arg(tc, id, fecha, cuenta));
    base->Ejecutar(QStringLiteral("INSERT INTO V_MV_CPTEINSUMOS (TC, IDCOMPROBANTE, SECUENCIA, IDARTICULO, IDUNIDAD, CANTIDAD, "
                                  "IMPORTE_S_IVA, ALICIVA) VALUES ('%1', '%2', 1, '                        1', '   1', 2, %3, 21)")
                       .arg(tc, id)
                       .arg(precio));
  }
  // Builds the dialog without a modal loop, so the test can press keys in it and read its result.
  // Account, article and type must be set before Form_Load, which fills the list from them. The
  // caller owns the dialog.
  std::unique_ptr<voucher::FrmMuestraUltimosPrecios> Dialogo(const char* cuenta, const char* articulo, const char* tc) {
    auto d = std::make_unique<voucher::FrmMuestraUltimosPrecios>();
    d->pCuenta = QString::fromLatin1(cuenta);
    d->pIdArticulo = QString::fromLatin1(articulo);
    d->pTc = QString::fromLatin1(tc);
    d->Form_Load();
    d->show();
    QApplication::processEvents();
    return d;
  }
};

TEST_P(UltimosPrecios, TheTenNewestSalesOfTheArticleToTheAccountInTheTypeAreListed) {
  auto d = Dialogo("2101", "1", "FC");
  EXPECT_EQ(d->windowTitle(), QStringLiteral("Consulta ultimos Precios de VENTA"));
  EXPECT_EQ(d->lblDescArticulo->text(), QStringLiteral("CARTUCHO TINTA NEGRA"));
  // Headings count from 1, while SubItem counts the columns after the first: SubItem(f, 3) is
  // therefore the cell under heading 4. Rows count from 1 in both.
  ASSERT_EQ(d->ListView1->CantidadColumnas(), 4);
  EXPECT_EQ(d->ListView1->TextoColumna(4), QStringLiteral("Importe sin iva"));
  ASSERT_EQ(d->ListView1->CantidadFilas(), 10) << "only the ten newest" << Mensajes();
  EXPECT_EQ(d->ListView1->SubItem(1, 1), QStringLiteral("FC - 000500000011A")) << "newest first";
  // Row f holds the price 112 - f: 111 in row 1, 109 in row 3, 102 in row 10. The oldest sale, at
  // 101, is the one left out by the limit of ten.
  EXPECT_EQ(util::TextoAImporte(d->ListView1->SubItem(1, 3)), vb::Currency(111));
  EXPECT_EQ(util::TextoAImporte(d->ListView1->SubItem(10, 3)), vb::Currency(102));
  for (int f = 1; f <= 10; ++f) EXPECT_FALSE(d->ListView1->SubItem(f, 1).startsWith(QLatin1String("NP"))) << "another type";

  // The third entry chosen with the keyboard: Enter takes its price.
  d->ListView1->setFocus();
  d->ListView1->Seleccionar(3);
  Tecla(d->ListView1, Qt::Key_Return, QStringLiteral("\r"));
  EXPECT_TRUE(d->pAceptar);
  EXPECT_EQ(d->pImporte, vb::Currency(109));
  EXPECT_EQ(d->result(), QDialog::Accepted);
}

TEST_P(UltimosPrecios, NothingSoldGivesAnEmptyListAndNoPriceAndEscLeavesWithoutAChoice) {
  auto vacio = Dialogo("2101", "2", "FC");
  EXPECT_EQ(vacio->ListView1->CantidadFilas(), 0);
  // Accepting with no row to take must not count as a choice, or the caller would write a price
  // that was never picked.
  vacio->CmdAceptar->click();
  EXPECT_FALSE(vacio->pAceptar);

  auto d = Dialogo("2101", "1", "FC");
  // A row is selected first, so that it is Esc, not a missing selection, that withholds the price.
  d->ListView1->Seleccionar(1);
  Tecla(d.get(), Qt::Key_Escape, QString());
  EXPECT_FALSE(d->pAceptar);
  EXPECT_EQ(d->result(), QDialog::Rejected);
}

TEST_P(UltimosPrecios, TheMenuWritesTheChosenPriceIntoTheLine) {
  Cliente();
  G2().SetTextMatrix(1, Col::Codigo, QStringLiteral("1"));
  G2().SetTextMatrix(1, Col::Importe, QStringLiteral("100"));
  // The menu writes into the grid's current row, which therefore has to be the line under test.
  // Row 0 is the heading.
  G2().SetRow(1);
  // The operator picks the second entry and presses Aceptar.
  puesto.operador.GuionModal(QStringLiteral("FrmMuestraUltimosPrecios"), [](QObject* o) {
    auto* d = qobject_cast<voucher::FrmMuestraUltimosPrecios*>(o);
    d->ListView1->Seleccionar(2);
    d->CmdAceptar->click();
    return d->result();
  });
  w->MnuUltimosPrecios_Click();
  EXPECT_EQ(util::TextoAImporte(G2().TextMatrix(1, Col::Importe)), vb::Currency(110));
  w->Inicio.PuedeModificarPrecio = false;
  // The first pass left 110 in the cell. It goes back to 100 so that an unchanged cell can be
  // recognised once the right is gone.
  G2().SetTextMatrix(1, Col::Importe, QStringLiteral("100"));
  w->MnuUltimosPrecios_Click();
  EXPECT_EQ(G2().TextMatrix(1, Col::Importe), QStringLiteral("100")) << "without the right the line keeps its price";
}

// ---------------------------------------------------------------- family check

class Familias : public Mostrador {
 protected:
  void Filas() override {
    for (const auto& [codigo, mk] : {std::pair{"77", 35}, std::pair{"7702", 0}, std::pair{"7703", 20}, std::pair{"78", 0},
                                     std::pair{"7801", 0}}) {
      base->Ejecutar(QStringLiteral("INSERT INTO V_TA_FAMILIAS (IDFAMILIA, DESCRIPCION, MKBASE) VALUES ('%1', 'F', %2)")
                         .arg(QLatin1String(codigo))
                         .arg(mk));
    }
  }
  // The family check of the current article row, as an article line runs it.
  void ValidaFamilia() {
    // This local hides the fixture's `base`, the database used by the other methods, for the
    // length of the function.
    const QString base = w->FNTC();
    voucher::ChequeosFamiliaStock(w->Cpte()).ValidaFamilia(base, w->TextoCampo(QStringLiteral("CUENTA")));
  }
  // An order to the distribution centre whose rows carry these families; the last one current.
  void Pedido(const QStringList& familias, bool centro = true) {
    // The type code is the tail of the box's text, set apart by thirty blanks; the check acts on
    // that tail, not on the description before it. An entry added to an emptied combo box becomes
    // its current one, so no index has to be set.
    qxtest::Control<QComboBox>(*w, QStringLiteral("CmbTC"))->clear();
    qxtest::Control<QComboBox>(*w, QStringLiteral("CmbTC"))->addItem(QStringLiteral("Nota de Pedido") + QString(30, QLatin1Char(' ')) + QStringLiteral("NP"));
    // The centre's account and the filter are set in both variants, and `centro` changes just the
    // header's account. A mix accepted with `centro` false is thus accepted because of the account
    // and not because the filter is off.
    w->Comprobante.CuentaCtroDist = QStringLiteral("1.3.0001");
    w->Comprobante.NPReposicionFiltro = true;
    w->PoneCampo(QStringLiteral("CUENTA"), centro ? QStringLiteral("1.3.0001") : QStringLiteral("2101"));
    G2().SetRows(static_cast<int>(familias.size()) + 1);
    for (int i = 0; i < familias.size(); ++i) {
      G2().SetTextMatrix(i + 1, Col::Codigo, QStringLiteral("1"));
      G2().SetTextMatrix(i + 1, Col::AuxIdFamilia, familias[i]);
    }
    // The check looks at the current row, so the last line is judged against those above it, as
    // when it has just been entered.
    G2().SetRow(G2().Rows() - 1);
    // One window serves all the cases of a test, and a refusal raises both flags. They are lowered
    // here so that a refused case does not make the next one look refused.
    w->Comprobante.ErrorValidacion = false;
    w->Comprobante.CancelarCarga = false;
    puesto.operador.Limpiar();
  }
};

TEST_P(Familias, AnOrderToTheDistributionCentreKeepsToOneFamily) {
  const struct {
    QStringList familias;
    bool centro;
    // The first line sets the family. A longer code that begins with it passes (ALM001X after
    // ALM001), a different one is refused, and so is a line without a family after one that has
    // it. A first line with no family restricts nothing, and neither does an order to another
    // account.
    bool rechaza;
  } casos[] = {
      {{"ALM001", "ALM001X"}, true, false}, {{"ALM001", "BEB002"}, true, true}, {{"ALM01", "BEB002"}, true, true},
      {{"ALM001", ""}, true, true},         {{"", "ALM001"}, true, false},      {{"ALM001", "BEB002"}, false, false},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.familias.join(QLatin1Char(',')).toStdString() + (c.centro ? " centre" : " other account"));
    Pedido(c.familias, c.centro);
    ValidaFamilia();
    EXPECT_EQ(w->Comprobante.ErrorValidacion, c.rechaza);
    EXPECT_EQ(w->Comprobante.CancelarCarga, c.rechaza);
    EXPECT_EQ(puesto.operador.Mensajes().size(), c.rechaza ? 1 : 0) << Mensajes();
    if (c.rechaza) {
      EXPECT_EQ(puesto.operador.Mensajes()[0],
                QStringLiteral("La configuracion del sistema le impide mezclar Familias en la misma Nota de Pedido al Centro de "
                               "Distribucion"));
    }
  }
}

TEST_P(Familias, TheBaseMarkupComesFromTheFamilyOrItsFirstParentWithOne) {
  w->Inicio.MarkUpBase = true;
  const struct {
    const char* familia;
    const char* tipo;
    const char* esperado;
  } casos[] = {{"7702", "FC", "35"}, {"7703", "FC", "20"}, {"9999", "FC", "0"}, {"7801", "FC", "0"}, {"7703", "NC", "untouched"}};
  for (const auto& c : casos) {
    SCOPED_TRACE(std::string(c.familia) + " " + c.tipo);
    qxtest::Control<QComboBox>(*w, QStringLiteral("CmbTC"))->clear();
    qxtest::Control<QComboBox>(*w, QStringLiteral("CmbTC"))->addItem(QStringLiteral("Comprobante") + QString(30, QLatin1Char(' ')) + QString::fromLatin1(c.tipo));
    G2().SetRows(2);
    G2().SetRow(1);
    G2().SetTextMatrix(1, Col::AuxIdFamilia, QString::fromLatin1(c.familia));
    // A marker that is no number separates "0 was written" from "nothing was written", which an
    // empty cell or a 0 could not do.
    G2().SetTextMatrix(1, Col::MKBaseFamilia, QStringLiteral("untouched"));
    ValidaFamilia();
    EXPECT_EQ(G2().TextMatrix(1, Col::MKBaseFamilia), QString::fromLatin1(c.esperado));
  }
}

// ---------------------------------------------------------------- side controls

TEST_P(Mostrador, TheStockCardNeedsAnArticleAndRefusesCodesThatWouldAddParameters) {
  // This launcher keeps the requests instead of starting a program, so the test can read what
  // would have been run and with which parameters.
  auto lanzador = std::make_shared<shell::RecordingLauncher>();
  shell::Services::Actual().SetLauncher(lanzador);
  G2().SetRow(1);
  w->Laterales().CmdFicha_Click();
  EXPECT_EQ(puesto.operador.Mensajes(), QStringList{QStringLiteral("Debe seleccionar un articulo")});
  // The code is placed in a list where a semicolon separates parameters and @ opens a name, so
  // this one would read as an extra parameter. It is refused before anything is launched. The
  // count of 2 below includes the earlier message, which has not been cleared.
  G2().SetTextMatrix(1, Col::Codigo, QStringLiteral("1;@Password=x"));
  w->Laterales().CmdFicha_Click();
  EXPECT_TRUE(lanzador->requests.empty());
  EXPECT_EQ(puesto.operador.Mensajes().size(), 2);

  puesto.operador.Limpiar();
  G2().SetTextMatrix(1, Col::Codigo, QStringLiteral("1"));
  w->PoneCampo(QStringLiteral("IDDEPOSITO"), QStringLiteral("1"));
  w->Laterales().CmdFicha_Click();
  ASSERT_EQ(lanzador->requests.size(), 1u) << Mensajes();
  EXPECT_THAT(lanzador->requests[0].program.toStdString(), testing::HasSubstr("QX_FICHASTOCK"));
  // The parameters travel on the program's standard input. The deposit comes from the voucher's
  // header and follows the article.
  EXPECT_THAT(QString::fromUtf8(lanzador->requests[0].standardInput).toStdString(),
              testing::HasSubstr("@ParametroAdicional=@IDARTICULO=1;@IdDeposito=1"));
}

TEST_P(Mostrador, WeighingNeedsTheScaleSetUpAndLeavesANewCurrentRow) {
  w->Laterales().CmdPesar_Click();
  EXPECT_EQ(puesto.operador.Mensajes(), QStringList{QStringLiteral("Debe configurar la balanza")});
  EXPECT_EQ(mostrador.llamadas, QStringList{QStringLiteral("frmProps")});

  util::GrabaIni(QStringLiteral("V_MV_PESAJE_VENTAS"), QStringLiteral("PROPIEDADES"), QStringLiteral("USABALANZA"),
                 QStringLiteral("SI"));
  mostrador.llamadas.clear();
  qxtest::Control<QCheckBox>(*w, QStringLiteral("ChkCodigoBarra"))->setChecked(false);
  const int filas = G2().Rows();
  // A leftover quantity is put in the box so that finding it empty afterwards shows that the
  // weighing cleared it.
  qxtest::Control<QLineEdit>(*w, QStringLiteral("TxtAux2"))->setText(QStringLiteral("3"));
  w->Laterales().Mnu_LeerBalanza_Click();
  EXPECT_EQ(mostrador.llamadas, QStringList{QStringLiteral("FrmPesaje")});
  EXPECT_TRUE(qxtest::Control<QLineEdit>(*w, QStringLiteral("TxtAux2"))->text().isEmpty());
  EXPECT_EQ(G2().Rows(), filas + 1);
  // The window is left ready for the next article: the added row is current and the cursor is on
  // its code column.
  EXPECT_EQ(G2().Row(), G2().Rows() - 1);
  EXPECT_EQ(G2().Col(), Col::Codigo);
}

// The same commands with the scale's windows the program registers: without the scale set up the
// settings window opens; with it the weighing window opens and its close leaves a new current row.
TEST_P(Mostrador, TheRegisteredScaleWindowsOpenFromTheSideBar) {
  // From here the real scale windows answer in place of the fixture's fake, so the calls are
  // observed through scripts of the modal windows and not through `mostrador.llamadas`.
  articles::RegistraVentanas();
  // Uninstalls the registered services on whatever way the test body is left, so that later tests
  // do not find them.
  struct Quita {
    ~Quita() {
      voucher::ServiciosArticulo::Instalar(nullptr);
      voucher::ServiciosLlamador::Instalar(nullptr);
    }
  } quita;
  QStringList abiertas;
  puesto.operador.GuionModal(QStringLiteral("frmProps"), [&](QObject*) {
    abiertas << QStringLiteral("frmProps");
    return 0;
  });
  // The scripts capture local variables by reference and are thus valid just while this test runs.
  // Esc goes to the widget that has the focus, as a real key would, or to the dialog itself when
  // none has it; the events are processed first so that the focus has settled.
  puesto.operador.GuionModal(QStringLiteral("FrmPesaje"), [&](QObject* o) {
    abiertas << QStringLiteral("FrmPesaje");
    auto* p = static_cast<QDialog*>(o);
    p->show();
    QApplication::processEvents();
    Tecla(p->focusWidget() ? p->focusWidget() : p, Qt::Key_Escape, QString());
    return p->result();
  });
  w->Laterales().CmdPesar_Click();
  EXPECT_EQ(abiertas, QStringList{QStringLiteral("frmProps")});
  EXPECT_TRUE(puesto.operador.Mensajes().contains(QStringLiteral("Debe configurar la balanza")));
  util::GrabaIni(QStringLiteral("V_MV_PESAJE_VENTAS"), QStringLiteral("PROPIEDADES"), QStringLiteral("USABALANZA"),
                 QStringLiteral("SI"));
  // Port 9 is mapped by the environment variable to a device path that does not exist, so opening
  // it fails on any machine, with or without a scale attached.
  util::GrabaIni(QStringLiteral("V_MV_PESAJE_VENTAS"), QStringLiteral("PROPIEDADES"), QStringLiteral("CommPort"),
                 QStringLiteral("9"));
  qputenv("QX_COM9", "/nonexistent/tty-balanza");
  abiertas.clear();
  const int filas = G2().Rows();
  w->Laterales().Mnu_LeerBalanza_Click();
  EXPECT_EQ(abiertas, (QStringList{QStringLiteral("frmProps"), QStringLiteral("FrmPesaje")}))
      << "the port that cannot open takes the settings window first";
  EXPECT_GE(G2().Rows(), filas + 1);
  EXPECT_EQ(G2().Row(), G2().Rows() - 1);
  abiertas.clear();
  w->Laterales().Mnu_ConfigBalanza_Click();
  EXPECT_EQ(abiertas, QStringList{QStringLiteral("frmProps")});
}

TEST_P(Mostrador, TheLookupModeIsKeptInTheIniFile) {
  qxtest::Barra(*w, QStringLiteral("TBarTipoConsulta"))->Buttons(1).ButtonMenus(2);  // exists
  qxtest::Barra(*w, QStringLiteral("TBarTipoConsulta"))->ClickMenu(1, 2);
  EXPECT_EQ(qxtest::Barra(*w, QStringLiteral("TBarTipoConsulta"))->Tag(), QStringLiteral("MP"));
  EXPECT_EQ(qxtest::Barra(*w, QStringLiteral("TBarTipoConsulta"))->ToolTipText(), QStringLiteral("Seleccion Multiple de Articulos"));
  EXPECT_EQ(util::LeeIni(QStringLiteral("KV000pr.INI"), QStringLiteral("TipoConsulta"), QStringLiteral("TipoConsultaFacturador")),
            QStringLiteral("MP"));
}

TEST_P(Mostrador, PanelsShowAndHideWithTheirControls) {
  qxtest::Control<QCheckBox>(*w, QStringLiteral("ChkCodigoBarra"))->setChecked(true);
  // isHidden tells the panel's own state. isVisible would also depend on its ancestors being
  // shown, and would fail for reasons that have nothing to do with these handlers.
  EXPECT_FALSE(qxtest::Control<QFrame>(*w, QStringLiteral("FrmCB"))->isHidden());
  w->Laterales().CmdCerrarAux_Click();
  EXPECT_TRUE(qxtest::Control<QFrame>(*w, QStringLiteral("FrmCB"))->isHidden());
  qxtest::Control<QCheckBox>(*w, QStringLiteral("ChkMarca"))->setChecked(true);
  EXPECT_FALSE(qxtest::Control<QFrame>(*w, QStringLiteral("FrmMarca"))->isHidden());
  qxtest::Control<QCheckBox>(*w, QStringLiteral("ChkMarca"))->setChecked(false);
  EXPECT_TRUE(qxtest::Control<QFrame>(*w, QStringLiteral("FrmMarca"))->isHidden());
  w->Laterales().cmdAbrirInfoRep_Click();
  EXPECT_FALSE(qxtest::Control<QFrame>(*w, QStringLiteral("frmInfoRep"))->isHidden());
  EXPECT_TRUE(qxtest::Control<QPushButton>(*w, QStringLiteral("cmdAbrirInfoRep"))->isHidden());
  w->Laterales().cmdCerrarInfo_Click();
  EXPECT_TRUE(qxtest::Control<QFrame>(*w, QStringLiteral("frmInfoRep"))->isHidden());
  // "Recalcular" computes the commission itself: on a voucher without a customer it lays out the
  // commission row at no percentage and stays shown.
  w->Laterales().cmdRecalComision_Click();
  EXPECT_FALSE(qxtest::Control<QPushButton>(*w, QStringLiteral("cmdRecalComision"))->isHidden());
  // Stops the test if the commission row was not laid out, since the next checks read row 4.
  ASSERT_GE(w->MSFlexGrid3->Rows(), 5);
  EXPECT_EQ(w->MSFlexGrid3->TextMatrix(4, 0), QStringLiteral("Comision"));
  EXPECT_EQ(util::TextoAImporte(w->MSFlexGrid3->TextMatrix(4, 1)), vb::Currency());
  EXPECT_TRUE(mostrador.llamadas.isEmpty());
}

TEST_P(Mostrador, ThePriceListButtonShowsTheListsArticlesUnderItsName) {
  base->Ejecutar(QStringLiteral("UPDATE V_MA_PRECIOS SET NOMBRE = 'MINORISTA', TIPOLISTA = 'V' WHERE IDLISTA = '   1'"));
  int mostradas = 0;
  QString titulo;
  int filas = 0;
  QString primera;
  // The values are copied out while the window is open, because the test does not keep the window
  // itself. `mostradas` tells a window that never opened from one that opened empty.
  puesto.operador.GuionModal(QStringLiteral("FrmResultadoConsulta"), [&](QObject* o) {
    auto* v = qobject_cast<voucher::FrmResultadoConsulta*>(o);
    ++mostradas;
    titulo = v->windowTitle();
    filas = v->Lista->CantidadFilas();
    primera = vb::Trim(v->Lista->Texto(1));
    return 1;
  });
  w->PoneCampo(QStringLiteral("IdLista"), QString());
  w->Laterales().CmdLista_Click();
  EXPECT_EQ(mostradas, 0) << "no list, nothing shown";
  w->PoneCampo(QStringLiteral("IdLista"), QStringLiteral("1"));
  w->Laterales().CmdLista_Click();
  ASSERT_EQ(mostradas, 1) << Mensajes();
  EXPECT_EQ(titulo, QStringLiteral("Lista de Precios MINORISTA"));
  EXPECT_GE(filas, 10) << "the demo prices every article in list 1";
  EXPECT_FALSE(primera.isEmpty());
}

TEST_P(Mostrador, TheScaleSettingsEnableWeighingByTheConfigurationAndTheDeliveredColumnFollowsItsBox) {
  w->Laterales().Mnu_ConfigBalanza_Click();
  EXPECT_EQ(mostrador.llamadas, QStringList{QStringLiteral("frmProps")});
  EXPECT_FALSE(qxtest::Control<QPushButton>(*w, QStringLiteral("CmdPesar"))->isEnabled());
  // Just the configuration value changes between the two calls, so the button's state must be
  // worked out again each time the settings command runs.
  ModGlobal::GrabaCfg(QStringLiteral("UsaBalanzaVentas"), vb::Variant(QStringLiteral("SI")));
  w->Laterales().Mnu_ConfigBalanza_Click();
  EXPECT_TRUE(qxtest::Control<QPushButton>(*w, QStringLiteral("CmdPesar"))->isEnabled());

  w->Inicio.EntregadoMostrador = true;
  qxtest::Control<QCheckBox>(*w, QStringLiteral("ChkReparto"))->setChecked(true);
  EXPECT_EQ(G2().ColWidth(Col::Entregado), 1000) << "an invoice shows what was delivered at the counter";
  qxtest::Control<QCheckBox>(*w, QStringLiteral("ChkReparto"))->setChecked(false);
  EXPECT_EQ(G2().ColWidth(Col::Entregado), 0);
  w->Inicio.EntregadoMostrador = false;
  // The box was left unticked just above. That matters because a check box signals a change of
  // state, not a repeated setting, so this tick makes the column be worked out again.
  qxtest::Control<QCheckBox>(*w, QStringLiteral("ChkReparto"))->setChecked(true);
  EXPECT_EQ(G2().ColWidth(Col::Entregado), 0) << "without the setting it stays hidden";
}

TEST_P(Mostrador, TheInformationPanelSharesTheScreenWithTheWindow) {
  qxtest::Control<QCheckBox>(*w, QStringLiteral("chkDatosImg"))->setChecked(true);
  ASSERT_EQ(mostrador.llamadas.size(), 1);
  EXPECT_THAT(mostrador.llamadas[0].toStdString(), testing::StartsWith("frmDatosImagen|"));
  const QStringList partes = mostrador.llamadas[0].split(QLatin1Char('|'));
  // To the right of the window, as far as the screen lets it stand whole.
  const QRect area = w->screen()->availableGeometry();
  // The panel's place is in twips, at 15 to the pixel, while Qt measures in pixels. A window whose
  // right edge is at pixel 1210 would put the panel at 1210 * 15 + 20 = 18170, unless that pushed
  // it off the screen; then it moves left until it fits. QRect::right() is one less than the true
  // edge, hence the + 1.
  const int bordes = w->frameGeometry().width() - w->geometry().width();
  const int junto = (w->geometry().left() + w->geometry().width()) * 15 + 20;
  EXPECT_EQ(partes[1].toInt(), std::min(junto, (area.right() + 1 - bordes) * 15 - mostrador.anchoDatosImagen))
      << "placed to the right of the window, whole on the screen";
  EXPECT_EQ(partes[2], QStringLiteral("%1").arg(area.top() * 15));
  qxtest::Control<QCheckBox>(*w, QStringLiteral("chkDatosImg"))->setChecked(false);
  EXPECT_EQ(mostrador.llamadas.last(), QStringLiteral("frmDatosImagen oculto"));
}

// ---------------------------------------------------------------- picked list and creation

TEST_P(Mostrador, ThePickedListIsEnteredLineByLineAndAnUnreadableQuantityIsNamed) {
  Cliente();
  ui::FlexGrid borrador;
  borrador.SetCols(10);
  borrador.SetRows(6);
  // In order: a good line, one without a code, an unknown code, a quantity that is no number and
  // an empty quantity. The blank code and the "dos" line take no row in the voucher, so the
  // unknown code falls in row 2 and article 2 in row 3.
  const char* filas[][2] = {{"1", "2"}, {"", "5"}, {"NOEXISTE99", "1"}, {"3", "dos"}, {"2", ""}};
  for (int i = 0; i < 5; ++i) {
    borrador.SetTextMatrix(i + 1, Col::Codigo, QString::fromLatin1(filas[i][0]));
    borrador.SetTextMatrix(i + 1, Col::Cantidad, QString::fromLatin1(filas[i][1]));
  }
  // The fake hands the window this local grid by pointer, so the grid has to outlive the click
  // below.
  mostrador.borrador = &borrador;
  w->PoneCampo(QStringLiteral("IDDEPOSITO"), QString());
  w->MnuInsertarBorrador_Click();
  ASSERT_FALSE(mostrador.llamadas.isEmpty());
  EXPECT_THAT(mostrador.llamadas[0].toStdString(), testing::StartsWith("FrmConsArticulos|1|1|0|1|"))
      << "opened from the voucher, for sales, no bar code search, deposit 1 when the header has none";

  EXPECT_EQ(Codigo(1), QStringLiteral("1"));
  EXPECT_EQ(util::TextoANumero(G2().TextMatrix(1, Col::Cantidad)), 2.0);
  EXPECT_EQ(G2().TextMatrix(1, Col::Descripcion), QStringLiteral("CARTUCHO TINTA NEGRA"));
  // The refused code keeps its row as the validation left it; the next line follows it.
  EXPECT_NE(Codigo(2), QStringLiteral("2"));
  EXPECT_EQ(Codigo(3), QStringLiteral("2")) << Mensajes();
  EXPECT_EQ(qxtest::Control<QLineEdit>(*w, QStringLiteral("txtEdit2"))->text(), QStringLiteral("1")) << "an empty quantity enters 1, left in the open editor";
  for (int r = 1; r < G2().Rows(); ++r) EXPECT_NE(Codigo(r), QStringLiteral("3")) << "the line without a quantity";
  EXPECT_THAT(puesto.operador.Mensajes().join(QLatin1Char('|')).toStdString(), testing::HasSubstr("3 (dos)"));
}

TEST_P(Mostrador, PickedQuantitiesAreWrittenAsTheCopyWritesThem) {
  const struct {
    float cantidad;
    const char* texto;
  } casos[] = {{2, " 2"}, {1.5f, " 1.5"}, {0.5f, " .5"}, {-3, "-3"}};
  // A positive number keeps a blank where the minus sign would stand, the decimal mark is a point
  // and a fraction has no leading zero. The samples are exact in binary, so no rounding digits can
  // show up in the text.
  for (const auto& c : casos) EXPECT_EQ(voucher::FrmMvVentas::TextoCantidadBorrador(c.cantidad), QString::fromLatin1(c.texto));
}

TEST_P(Mostrador, ArticleCreationNeedsItsSettingAndAnEmptyNewCodeBlanksTheRow) {
  // A workstation that does not create articles (the demo does).
  ModGlobal::GrabaCfg(QStringLiteral("ArticulosPermitealtaAutomatica"), vb::Variant(QStringLiteral("NO")));
  Cliente();
  w->mnumaestroart_Click();
  EXPECT_EQ(puesto.operador.Mensajes(),
            QStringList{QStringLiteral(
                "Para utilizar esta opcion, debe configurar Alta Automatica de Articulos, desde configuracion general")});
  EXPECT_TRUE(mostrador.llamadas.isEmpty());

  ModGlobal::GrabaCfg(QStringLiteral("ArticulosPermitealtaAutomatica"), vb::Variant(QStringLiteral("SI")));
  G2().SetRow(1);
  G2().SetTextMatrix(1, Col::Codigo, QStringLiteral("779"));
  G2().SetTextMatrix(1, Col::Descripcion, QStringLiteral("ALGO"));
  qxtest::Control<QLineEdit>(*w, QStringLiteral("txtEdit2"))->setText(QStringLiteral("779"));
  qxtest::Enfoca(qxtest::Control<QLineEdit>(*w, QStringLiteral("txtEdit2")));
  // The creation window answers that it was accepted but with no code. The old code 779 must not
  // stay in the line then, so code and description are both blanked.
  mostrador.alta = {true, QString()};
  w->mnumaestroart_Click();
  ASSERT_EQ(mostrador.llamadas.size(), 1);
  EXPECT_THAT(mostrador.llamadas[0].toStdString(), testing::StartsWith("FrmArtAlta|779|"));
  EXPECT_TRUE(Codigo(1).isEmpty());
  EXPECT_TRUE(G2().TextMatrix(1, Col::Descripcion).isEmpty());

  // A created code is validated in the article cell.
  qxtest::Control<QLineEdit>(*w, QStringLiteral("txtEdit2"))->setText(QStringLiteral("779"));
  mostrador.alta = {true, QStringLiteral("3")};
  // The double click opens the editor on the current cell, so the column is chosen before it and
  // the code is typed after it. The description of article 3 expected at the end shows that the
  // returned code went through the cell's validation and was not merely written.
  G2().SetCol(Col::Codigo);
  w->MSFlexGrid2_DblClick();
  qxtest::Control<QLineEdit>(*w, QStringLiteral("txtEdit2"))->setText(QStringLiteral("779"));
  qxtest::Enfoca(qxtest::Control<QLineEdit>(*w, QStringLiteral("txtEdit2")));
  w->mnumaestroart_Click();
  EXPECT_EQ(G2().TextMatrix(1, Col::Descripcion), QStringLiteral("TINTA CAPILAR CASTAÑO")) << Mensajes();
}

// Parameterised tests are bound to their own fixture class, so each of the three needs its line
// here or its tests would run on no engine. The derived fixtures do not repeat the tests of
// Mostrador.
INSTANTIATE_TEST_SUITE_P(Motores, Mostrador, qxtest::kMotores, qxtest::NombreMotorParam);
INSTANTIATE_TEST_SUITE_P(Motores, UltimosPrecios, qxtest::kMotores, qxtest::NombreMotorParam);
INSTANTIATE_TEST_SUITE_P(Motores, Familias, qxtest::kMotores, qxtest::NombreMotorParam);

}  // namespace
