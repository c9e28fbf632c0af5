// Line entry in the sales voucher window on the demo company, on both engines, with the window a
// real widget under the offscreen platform and real key events: the cell editor laid over the
// cell and its edit locks, Enter/Up/Down/Esc through the grids, arithmetic in the quantity and
// price cells, Delete and Insert with the running total and the line limit, the busy guard
// against a second validation, the line-injection road the loaders use, and F5 on the code cell
// with a multiple selection.
#include <gmock/gmock.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>

#include "controls/widgets/BusquedaCodigo.h"
#include "support/ControlesVentana.h"
#include "data/DB_Dll.h"
#include "lookup/Lib_ClsCons3.h"
#include "lookup/widgets/Lib_FrmCons3.h"
#include "platform/ui/Toolbar.h"
#include "platform/ui/widgets/FlexGridView.h"
#include "platform/ui/widgets/ListView.h"
#include "platform/ui/widgets/SSTab.h"
#include "platform/util/Valores.h"
#include "session/ModGlobal.h"
#include "session/widgets/BarraEstado.h"
#include "support/Base.h"
#include "support/Puesto.h"
#include "voucher/engine/ColumnasGrillas.h"
#include "voucher/form/widgets/FrmMvVentas.h"

using voucher::FrmMvVentas;
namespace Col = ::ColArticulos;

namespace {

// Each test gets its own temporary database on the engine named by the parameter, the global
// session state filled by hand, and a real window ready for line entry on the article tab. The
// session state is shared by the whole process, so TearDown() has to clear it or one test would
// leak into the next.
class EntradaLineas : public ::testing::TestWithParam<qxtest::Motor> {
 protected:
  void SetUp() override {
    puesto.operador.SetSinRespuesta(ui::OperadorGuionado::SinRespuesta::Predeterminada);
    QString motivo;
    bool sinServidor = false;
    qxtest::DefinicionBase d;
    d.demo = true;
    d.filas = Filas();
    base = qxtest::BaseTemporal::Crear(GetParam(), d, &motivo, &sinServidor);
    // A null base has two outcomes: with no server and PostgreSQL not required the test is
    // skipped, and with any other cause it fails with the reason. Both macros return from SetUp()
    // with w still null. TearDown() runs even then, so it may only do what is harmless on empty
    // pointers.
    if (!base) {
      if (sinServidor && !qxtest::PgRequired()) GTEST_SKIP() << "no PostgreSQL server: " << motivo.toStdString();
      FAIL() << "test database not made: " << motivo.toStdString();
    }
    ModGlobal::Estado().NombreEjecutable = QStringLiteral("QX_CARGAVTA");
    // The connection is opened inside the global state before the window is built, so the window
    // is constructed with an open database and a named user already in the session.
    base->AbrirEn(ModGlobal::Estado().DbDllPrincipal());
    ModGlobal::Estado().UsuarioActual = QStringLiteral("ADMINISTRADOR");
    ModGlobal::Estado().DbDllPrincipal().gUsuario = QStringLiteral("ADMINISTRADOR");
    ModGlobal::Estado().TituloClientes = QStringLiteral("1.3");
    ModGlobal::Estado().CarpetaPrograma = puesto.CarpetaDatos();
    w = std::make_unique<FrmMvVentas>();
    w->Comprobante.CondIvaEmpresa = QStringLiteral("1");
    w->Inicio.TablasCuenta = {QStringLiteral("V"), QStringLiteral("V_TA_MotivoVta"), QStringLiteral("VT_Clientes")};
    w->Inicio.HabilitaGrillaTPV = true;
    w->Inicio.PuedeModificarPrecio = true;
    w->Inicio.PuedeAplicarDescuentos = true;
    // The item text is the name, 30 spaces and the code FC at the end. The same FC is passed to
    // InicializaGrids(), and together with letter A it selects the row that EntradaLineasConLimite
    // updates. Changing the type or the letter here would detach the limit test from its
    // configuration.
    qxtest::Control<QComboBox>(*w, QStringLiteral("CmbTC"))->addItem(QStringLiteral("Factura") + QString(30, QLatin1Char(' ')) + QStringLiteral("FC"));
    w->PoneCampo(QStringLiteral("Fecha"), QStringLiteral("15/01/2024"));
    w->PoneCampo(QStringLiteral("LETRA"), QStringLiteral("A"));
    w->PoneCampo(QStringLiteral("CONDICIONIVA"), QStringLiteral("1"));
    // The editors follow the order of their grids: TxtEdit serves the task grid, txtEdit2 the
    // articles and txtEdit3 the other concepts. The tests rely on this pairing whenever they pass
    // a grid and an editor together.
    w->gCmnCpte().InicializaGrids(w->MSFlexGrid1, w->MSFlexGrid2, w->MSFlexGrid3, &w->EditorDe(qxtest::Control<QLineEdit>(*w, QStringLiteral("TxtEdit"))),
                                  &w->EditorDe(qxtest::Control<QLineEdit>(*w, QStringLiteral("txtEdit2"))), &w->EditorDe(qxtest::Control<QLineEdit>(*w, QStringLiteral("txtEdit3"))), w->obj(), QStringLiteral("FC"),
                                  qxtest::Grilla(*w, QStringLiteral("MSFlexGrid4")));
    w->resize(1200, 800);
    w->DetalleOn(true);  // the entry state: the lines may be typed
    // The code-search list stays shut: the keys stay in the cell editors.
    qxtest::Control<controls::BusquedaCodigo>(*w, QStringLiteral("BusquedaCodigo2"))->DeshabilitarBCTodos = true;
    w->show();
    // QApplication::focusWidget() gives a widget only while a window of the application is active,
    // and Escribe() and Enter() send their keys to it.
    QApplication::setActiveWindow(w.get());
    // The header of a demo customer responsible for VAT: list 1, price class 1, deposit 1.
    w->PoneCampo(QStringLiteral("CUENTA"), QStringLiteral("1.3.0001"));
    w->PoneCampo(QStringLiteral("IDLISTA"), QStringLiteral("1"));
    w->PoneCampo(QStringLiteral("CLASEPR"), QStringLiteral("1"));
    w->PoneCampo(QStringLiteral("IdDeposito"), QStringLiteral("1"));
    w->DetalleOn(true);
    // Tab indexes are one less than the grid numbers, so 1 shows the articles of MSFlexGrid2. The
    // page must be in front because widgets on a page that is not shown report isVisible() as
    // false and cannot be given the focus.
    qxtest::Control<ui::SSTab>(*w, QStringLiteral("SSTab1"))->setCurrentIndex(1);
    QApplication::processEvents();
    // Messages raised while the header was filled are dropped, so that a test reading the last
    // message, or expecting none, sees only what it caused itself.
    puesto.operador.Limpiar();
  }
  void TearDown() override {
    // The order matters: the window goes first, while the session state and the database it works
    // with still exist. Then the state holding the open connection is cleared, and only then the
    // temporary database is released.
    w.reset();
    ModGlobal::Estado().Reset();
    base.reset();
  }
  // The code-search list is switched off: the keys stay in the cell editors.
  virtual QStringList Filas() const {
    // SetUp() asks for these statements through the virtual call, after construction, so a derived
    // fixture can add its own rows to the demo data.
    return {QStringLiteral("INSERT INTO TA_CONFIGURACION (GRUPO, CLAVE, VALOR, VALORAUX, PoliticaNegocio) "
                           "VALUES ('DATOS', 'DeshabilitaBusquedaCodigo', 'SI', '', 0)")};
  }

  // Press and release are delivered synchronously to the given widget, and the event loop is then
  // run once over. Work that the key only queued, such as a posted event, is thus done before the
  // test looks at the result.
  static void Tecla(QWidget* destino, int tecla, const QString& texto = QString()) {
    QKeyEvent pulsa(QEvent::KeyPress, tecla, Qt::NoModifier, texto);
    QApplication::sendEvent(destino, &pulsa);
    QKeyEvent suelta(QEvent::KeyRelease, tecla, Qt::NoModifier, texto);
    QApplication::sendEvent(destino, &suelta);
    QApplication::processEvents();
  }
  // Types into the widget with the focus, as the operator does.
  static void Escribe(const QString& texto) {
    // The focus is looked up again for each character because it moves while typing. With "21" the
    // 2 reaches the grid, which opens the editor, and the 1 goes to the editor. For ASCII letters,
    // digits and signs the Qt key code equals the upper-case character, so 'o' is sent as key 0x4F
    // with the text "o".
    for (QChar c : texto) Tecla(QApplication::focusWidget(), c.toUpper().unicode(), QString(c));
  }
  static void Enter() { Tecla(QApplication::focusWidget(), Qt::Key_Return, QStringLiteral("\r")); }
  // The article grid's view takes the focus on a cell.
  void EnCelda(ui::FlexGridView* vista, int fila, int col) {
    // The focus change is fully processed before the cell is chosen, so nothing it sets off can
    // move the cursor away from the requested cell afterwards.
    vista->setFocus();
    QApplication::processEvents();
    vista->Grid().MoverA(fila, col);
  }
  ui::FlexGrid& G2() { return *w->MSFlexGrid2; }

  // Members are destroyed in reverse order, so the scripted operator and the clock in puesto
  // outlive the database and the window, even when SetUp() stops early.
  qxtest::Puesto puesto;
  std::unique_ptr<qxtest::BaseTemporal> base;
  std::unique_ptr<FrmMvVentas> w;
};

// ------------------------------------------------------------------ typing a line by hand

TEST_P(EntradaLineas, TypedCodeQuantityAndPriceWalkTheLineAndOpenTheNextRow) {
  w->Comprobante.VentasModificaPrecio = true;  // the price is asked after the quantity
  EnCelda(qxtest::Control<ui::FlexGridView>(*w, QStringLiteral("MSFlexGrid2")), 1, Col::Codigo);
  Escribe(QStringLiteral("21"));
  ASSERT_TRUE(qxtest::Control<QLineEdit>(*w, QStringLiteral("txtEdit2"))->isVisible()) << "a printable key opens the editor over the cell";
  EXPECT_EQ(qxtest::Control<QLineEdit>(*w, QStringLiteral("txtEdit2"))->text(), QStringLiteral("21"));
  EXPECT_EQ(w->focusWidget(), qxtest::Control<QLineEdit>(*w, QStringLiteral("txtEdit2")));
  const QRect celda = qxtest::Control<ui::FlexGridView>(*w, QStringLiteral("MSFlexGrid2"))->RectCelda(1, Col::Codigo);
  // The cell rectangle is relative to the grid's viewport and the editor's position to its own
  // parent. Both corners are mapped to the window before they are compared, as raw positions would
  // differ even with the editor in the right place.
  EXPECT_EQ(qxtest::Control<QLineEdit>(*w, QStringLiteral("txtEdit2"))->mapTo(w.get(), QPoint(0, 0)), qxtest::Control<ui::FlexGridView>(*w, QStringLiteral("MSFlexGrid2"))->viewport()->mapTo(w.get(), celda.topLeft()))
      << "laid exactly over the cell";
  Enter();

  EXPECT_FALSE(w->Comprobante.ErrorValidacion) << puesto.operador.Mensajes().join(" | ").toStdString();
  EXPECT_EQ(G2().TextMatrix(1, Col::Codigo), QStringLiteral("21"));
  EXPECT_EQ(G2().Row(), 1);
  EXPECT_EQ(G2().Col(), Col::Cantidad) << "plain configuration: the code goes on to the quantity";
  EXPECT_FALSE(qxtest::Control<QLineEdit>(*w, QStringLiteral("txtEdit2"))->isVisible());

  EXPECT_FALSE(G2().TextMatrix(1, Col::Descripcion).isEmpty()) << "the article fills the line";
  // The cell takes an expression and Enter stores its result: 3+2 becomes 5 here, and 2*1000
  // becomes 2000 in the price below. Cells are compared as numbers through TextoANumero(), so the
  // number of decimals shown does not matter.
  Escribe(QStringLiteral("3+2"));
  EXPECT_TRUE(qxtest::Control<QLabel>(*w, QStringLiteral("PicCalc"))->isVisible()) << "the calculator hint over a quantity cell";
  Enter();
  EXPECT_EQ(util::TextoANumero(G2().TextMatrix(1, Col::Cantidad)), 5.0) << G2().TextMatrix(1, Col::Cantidad).toStdString();
  EXPECT_EQ(G2().Col(), Col::Importe) << "prices edited: the price is asked";
  // No price has been typed yet, so a total above zero shows that the article's own price was
  // already applied to the quantity.
  const double totalConLista = util::TextoANumero(qxtest::Control<QLabel>(*w, QStringLiteral("LblTotal"))->text());
  EXPECT_GT(totalConLista, 0) << "the total follows the line";

  Escribe(QStringLiteral("2*1000"));
  Enter();
  EXPECT_FALSE(w->Comprobante.ErrorValidacion) << puesto.operador.Mensajes().join(" | ").toStdString();
  EXPECT_EQ(util::TextoANumero(G2().TextMatrix(1, Col::Importe)), 2000.0);
  EXPECT_EQ(G2().Rows(), 3) << "Enter on the price of the last line opens a new one";
  EXPECT_EQ(G2().Row(), 2);
  EXPECT_EQ(G2().Col(), Col::Codigo);
  // The net amount is 5 x 2000 = 10000. Being strictly greater shows that tax was added, without
  // tying the test to a rate.
  EXPECT_GT(util::TextoANumero(qxtest::Control<QLabel>(*w, QStringLiteral("LblTotal"))->text()), 10000.0) << qxtest::Control<QLabel>(*w, QStringLiteral("LblTotal"))->text().toStdString() << ": 5 x 2000 and VAT";
  EXPECT_FALSE(w->Comprobante.ValidandoCampo) << "the busy guard is down after the key";
}

TEST_P(EntradaLineas, EscHidesTheEditorAndTheCellKeepsItsText) {
  // The code "**" marks a free line, the kind whose description may be edited. With an article
  // code the description would stay shut and there would be no editor for Esc to close.
  G2().SetTextMatrix(1, Col::Codigo, QStringLiteral("**"));
  G2().SetTextMatrix(1, Col::Descripcion, QStringLiteral("TEXTO LIBRE"));
  EnCelda(qxtest::Control<ui::FlexGridView>(*w, QStringLiteral("MSFlexGrid2")), 1, Col::Descripcion);
  Escribe(QStringLiteral("otro"));
  ASSERT_TRUE(qxtest::Control<QLineEdit>(*w, QStringLiteral("txtEdit2"))->isVisible());
  // A real Esc: the open editor keeps it, the side bar's CANCELAR does not reset the voucher.
  Tecla(qxtest::Control<QLineEdit>(*w, QStringLiteral("txtEdit2")), Qt::Key_Escape);
  EXPECT_FALSE(qxtest::Control<QLineEdit>(*w, QStringLiteral("txtEdit2"))->isVisible());
  EXPECT_EQ(G2().TextMatrix(1, Col::Descripcion), QStringLiteral("TEXTO LIBRE"));
  EXPECT_EQ(G2().TextMatrix(1, Col::Codigo), QStringLiteral("**")) << "the lines are still there";
  EXPECT_EQ(w->TextoCampo(QStringLiteral("CUENTA")), QStringLiteral("1.3.0001")) << "the header is still there";
  // The focus must return to the grid, because the next key typed goes to whichever widget holds
  // it.
  EXPECT_TRUE(qxtest::Control<ui::FlexGridView>(*w, QStringLiteral("MSFlexGrid2"))->hasFocus());
}

TEST_P(EntradaLineas, UpAndDownMoveBetweenRowsKeepingTheColumn) {
  G2().SetRows(3);
  // The codes 21 and 22 are written straight into the cells, without validation. They are needed
  // because the quantity cell of a line with no code does not open its editor.
  for (int f = 1; f <= 2; ++f) G2().SetTextMatrix(f, Col::Codigo, QString::number(20 + f));
  EnCelda(qxtest::Control<ui::FlexGridView>(*w, QStringLiteral("MSFlexGrid2")), 2, Col::Cantidad);
  Escribe(QStringLiteral("4"));
  Tecla(qxtest::Control<QLineEdit>(*w, QStringLiteral("txtEdit2")), Qt::Key_Up);
  EXPECT_EQ(util::TextoANumero(G2().TextMatrix(2, Col::Cantidad)), 4.0) << "Up confirms the quantity";
  EXPECT_EQ(G2().Row(), 1);
  EXPECT_EQ(G2().Col(), Col::Cantidad);
  // No call to EnCelda() comes before this: the digit reaches the grid only because Up closed the
  // editor and gave the focus back at the new cell.
  Escribe(QStringLiteral("7"));
  Tecla(qxtest::Control<QLineEdit>(*w, QStringLiteral("txtEdit2")), Qt::Key_Down);
  EXPECT_EQ(util::TextoANumero(G2().TextMatrix(1, Col::Cantidad)), 7.0);
  EXPECT_EQ(G2().Row(), 2);
  EXPECT_EQ(G2().Col(), Col::Cantidad);
  Escribe(QStringLiteral("1"));
  Tecla(qxtest::Control<QLineEdit>(*w, QStringLiteral("txtEdit2")), Qt::Key_Down);
  EXPECT_EQ(G2().Rows(), 4) << "Down on the last row adds one";
  EXPECT_EQ(G2().Row(), 3);
}

// ------------------------------------------------------------------ edit locks

struct CasoBloqueo {
  const char* nombre;
  int grilla;  // 1 tasks, 2 articles, 3 other concepts
  int col;
  // Written to column 0 of row 1. For articles that is the code: empty for a line not yet started,
  // "**" for a free line, "21" for an article.
  QString codigo;
  // Runs last, when the row is blank and the cursor already stands on the tested cell, so it may
  // change that cell as well as the options. The white cell case depends on this, since
  // SetCellForeColor() acts on the current cell.
  std::function<void(FrmMvVentas&)> prepara;
  bool abre;
};

TEST_P(EntradaLineas, TheEditorOpensOnlyWhereTheCellMayBeEdited) {
  const auto nada = [](FrmMvVentas&) {};
  // Rows are best read in pairs that differ in one thing. The description is shut with code "21"
  // and open with "**"; a thickness of "5" shuts its cell while "0" counts as not set; a loan
  // return leaves the quantity open but locks the code.
  const std::vector<CasoBloqueo> casos = {
      {"article code", 2, Col::Codigo, "", nada, true},
      {"code fixed", 2, Col::Codigo, "21", [](FrmMvVentas& v) { v.Comprobante.CodigosFijos = true; }, false},
      {"code of lines from pending vouchers", 2, Col::Codigo, "21", [](FrmMvVentas& v) { v.Comprobante.CargadoDesdeOrigen = true; }, false},
      {"description of an article", 2, Col::Descripcion, "21", nada, false},
      {"description of a free line", 2, Col::Descripcion, "**", nada, true},
      {"description with ModificaDescArt", 2, Col::Descripcion, "21", [](FrmMvVentas& v) { v.Inicio.ModificaDescArt = true; }, true},
      {"quantity without code", 2, Col::Cantidad, "", nada, false},
      {"quantity", 2, Col::Cantidad, "21", nada, true},
      {"quantity of prepared orders", 2, Col::Cantidad, "21", [](FrmMvVentas& v) { v.Comprobante.FacturandoNPPreparada = true; }, false},
      {"loan return: quantity", 2, Col::Cantidad, "21", [](FrmMvVentas& v) { v.Inicio.EsDevolucionComodato = true; }, true},
      {"loan return: code", 2, Col::Codigo, "21", [](FrmMvVentas& v) { v.Inicio.EsDevolucionComodato = true; }, false},
      {"price without the right", 2, Col::Importe, "21", [](FrmMvVentas& v) { v.Inicio.PuedeModificarPrecio = false; }, false},
      {"discount without the right", 2, Col::PorcDto, "21", [](FrmMvVentas& v) { v.Inicio.PuedeAplicarDescuentos = false; }, false},
      {"thickness already set", 2, Col::Espesor, "21", [](FrmMvVentas& v) { v.MSFlexGrid2->SetTextMatrix(1, Col::Espesor, "5"); }, false},
      {"thickness 0", 2, Col::Espesor, "21", [](FrmMvVentas& v) { v.MSFlexGrid2->SetTextMatrix(1, Col::Espesor, "0"); }, true},
      {"white cell", 2, Col::Cantidad, "21", [](FrmMvVentas& v) { v.MSFlexGrid2->SetCellForeColor(0xFFFFFF); }, false},
      {"bonus-book lines", 2, Col::Cantidad, "21", [](FrmMvVentas& v) { v.Comprobante.CargandoBonos = true; }, false},
      {"task code", 1, 0, "", nada, true},
      {"task description", 1, 1, "", nada, false},
      {"task quantity of a new row", 1, 2, "", nada, false},
      {"concept detail", 3, 0, "", nada, true},
      {"concept detail with an account", 3, 0, "", [](FrmMvVentas& v) { v.MSFlexGrid3->SetTextMatrix(1, 3, "1101"); }, false},
      {"concept amount with VAT", 3, 2, "", nada, false},
      {"concept row of a perception", 3, 1, "", [](FrmMvVentas& v) { v.MSFlexGrid3->SetTextMatrix(1, 5, "RB"); }, false},
  };
  for (const CasoBloqueo& c : casos) {
    SCOPED_TRACE(c.nombre);
    // One window serves all the cases, so whatever a case may switch has to be put back first.
    // Reset() covers the voucher's flags, but the Inicio options are restored one by one: a new
    // case that changes another of them needs its own line here.
    w->Comprobante.Reset();
    w->Comprobante.CondIvaEmpresa = QStringLiteral("1");
    w->Inicio.ModificaDescArt = false;
    w->Inicio.EsDevolucionComodato = false;
    w->Inicio.PuedeModificarPrecio = true;
    w->Inicio.PuedeAplicarDescuentos = true;
    ui::FlexGrid* g = c.grilla == 1 ? w->MSFlexGrid1 : c.grilla == 2 ? w->MSFlexGrid2 : w->MSFlexGrid3;
    QLineEdit* e = c.grilla == 1 ? qxtest::Control<QLineEdit>(*w, QStringLiteral("TxtEdit")) : c.grilla == 2 ? qxtest::Control<QLineEdit>(*w, QStringLiteral("txtEdit2")) : qxtest::Control<QLineEdit>(*w, QStringLiteral("txtEdit3"));
    qxtest::Control<ui::SSTab>(*w, QStringLiteral("SSTab1"))->setCurrentIndex(c.grilla - 1);
    QApplication::processEvents();
    g->SetRows(2);
    // The whole row is blanked, not just the tested cell, because cases also leave values in other
    // columns, such as the thickness or a concept's account.
    for (int col = 0; col < g->Cols(); ++col) g->SetTextMatrix(1, col, QString());
    g->SetTextMatrix(1, 0, c.codigo);
    // The original width is kept and set again after the check, so a column widened for one case
    // is hidden again for the next.
    const int ancho = g->ColWidth(c.col);
    if (ancho == 0) g->SetColWidth(c.col, 600);  // a hidden column is never entered
    g->MoverA(1, c.col);
    // The colour belongs to the current cell, so this must follow MoverA(). Without it the white
    // left by one case would lock the quantity cell for the next case too, which uses the same
    // cell, and that case would pass for the wrong reason.
    g->SetCellForeColor(0);
    e->setVisible(false);
    c.prepara(*w);
    int tecla = 32;
    w->MsflexGridEdt(g, e, tecla);
    // isHidden() reads the editor's own flag, whereas isVisible() also depends on its parents
    // being shown. The check is therefore about the decision of MsflexGridEdt() alone.
    EXPECT_EQ(!e->isHidden(), c.abre);
    e->setVisible(false);
    g->SetColWidth(c.col, ancho);
  }
}

// ------------------------------------------------------------------ grid keys

TEST_P(EntradaLineas, DeleteRemovesTheCurrentLineAndTheTotalFollowsInsertOpensABlankOneUnderIt) {
  // The lines are 21, 22 and 23 in rows 1 to 3. Deleting row 2 leaves 21 and 23, so 23 moves up to
  // row 2, Rows() falls from 4 to 3 and the status bar counts 2 items.
  G2().SetRows(4);
  for (int f = 1; f <= 3; ++f) G2().SetTextMatrix(f, Col::Codigo, QString::number(20 + f));
  EnCelda(qxtest::Control<ui::FlexGridView>(*w, QStringLiteral("MSFlexGrid2")), 2, Col::Codigo);
  // A text that no total can produce. If the label were not written again the "x" would remain, so
  // the check works even when the amount comes out the same as before.
  qxtest::Control<QLabel>(*w, QStringLiteral("LblTotal"))->setText(QStringLiteral("x"));
  Tecla(qxtest::Control<ui::FlexGridView>(*w, QStringLiteral("MSFlexGrid2")), Qt::Key_Delete);
  EXPECT_EQ(G2().Rows(), 3);
  EXPECT_EQ(G2().TextMatrix(2, Col::Codigo), QStringLiteral("23")) << "the rows below move up";
  EXPECT_NE(qxtest::Control<QLabel>(*w, QStringLiteral("LblTotal"))->text(), QStringLiteral("x")) << "the total is shown again";
  EXPECT_EQ(qxtest::Control<session::BarraEstado>(*w, QStringLiteral("StatB"))->TextoPanel(2), QStringLiteral("Items: 2"));

  // Starting from 21 and 23, Insert on row 1 gives 21, blank, 23. The cursor stays on row 1 and
  // does not move to the new line.
  G2().MoverA(1, Col::Codigo);
  Tecla(qxtest::Control<ui::FlexGridView>(*w, QStringLiteral("MSFlexGrid2")), Qt::Key_Insert);
  EXPECT_EQ(G2().Rows(), 4);
  EXPECT_EQ(G2().TextMatrix(2, Col::Codigo), QString()) << "a blank line under the current one";
  EXPECT_EQ(G2().TextMatrix(3, Col::Codigo), QStringLiteral("23"));
  EXPECT_EQ(G2().Row(), 1);

  // The last line is blanked, never removed.
  G2().SetRows(2);
  G2().SetTextMatrix(1, Col::Codigo, QStringLiteral("21"));
  G2().MoverA(1, Col::Codigo);
  Tecla(qxtest::Control<ui::FlexGridView>(*w, QStringLiteral("MSFlexGrid2")), Qt::Key_Delete);
  // The grid keeps at least the heading and one line, so there is still a cell to type into after
  // the only line is deleted.
  EXPECT_EQ(G2().Rows(), 2);
  EXPECT_EQ(G2().TextMatrix(1, Col::Codigo), QString());

  // Without the right to change lines nothing happens.
  w->Inicio.HabilitaGrillaTPV = false;
  G2().SetTextMatrix(1, Col::Codigo, QStringLiteral("21"));
  Tecla(qxtest::Control<ui::FlexGridView>(*w, QStringLiteral("MSFlexGrid2")), Qt::Key_Delete);
  EXPECT_EQ(G2().TextMatrix(1, Col::Codigo), QStringLiteral("21"));
}

// Adds a limit of two lines for type FC and letter A, the voucher that SetUp() prepares. The base
// statements are kept and the update is appended, so the code search stays switched off here too.
class EntradaLineasConLimite : public EntradaLineas {
 protected:
  QStringList Filas() const override {
    return EntradaLineas::Filas() << QStringLiteral("UPDATE TA_CONFIG_IMP_CPTE SET CantLineas = 2 WHERE TC = 'FC' AND LETRA = 'A'");
  }
};

TEST_P(EntradaLineasConLimite, InsertAndANewRowStopAtTheLinesOfThePrintedForm) {
  // Both permitted lines are filled: Rows() is 3 with the heading, and one more line would exceed
  // the limit of 2.
  G2().SetTextMatrix(1, Col::Codigo, QStringLiteral("21"));
  G2().SetRows(3);
  G2().SetTextMatrix(2, Col::Codigo, QStringLiteral("22"));
  EnCelda(qxtest::Control<ui::FlexGridView>(*w, QStringLiteral("MSFlexGrid2")), 1, Col::Codigo);
  Tecla(qxtest::Control<ui::FlexGridView>(*w, QStringLiteral("MSFlexGrid2")), Qt::Key_Insert);
  EXPECT_EQ(G2().Rows(), 3);
  // last() on an empty list is not allowed, so the test has to stop here if no message came.
  ASSERT_FALSE(puesto.operador.Mensajes().isEmpty());
  EXPECT_THAT(puesto.operador.Mensajes().last().toStdString(),
              ::testing::EndsWith("autorizadas en Configuracion de Comprobantes 2"));

  // Enter on the price of the last line adds no row, silently.
  const int mensajes = static_cast<int>(puesto.operador.Mensajes().size());
  G2().SetTextMatrix(2, Col::Cantidad, QStringLiteral("1"));
  EnCelda(qxtest::Control<ui::FlexGridView>(*w, QStringLiteral("MSFlexGrid2")), 2, Col::Importe);
  Escribe(QStringLiteral("10"));
  Enter();
  EXPECT_EQ(G2().Rows(), 3);
  EXPECT_EQ(G2().Row(), 2);
  EXPECT_EQ(G2().Col(), Col::Importe);
  EXPECT_EQ(puesto.operador.Mensajes().size(), mensajes);
}

// ------------------------------------------------------------------ busy guard

TEST_P(EntradaLineas, KeysAndASecondEnterDuringAValidationStartNoSecondValidation) {
  // While a refused cell's message is up, the operator presses Enter again and types: nothing
  // is validated twice, nothing is typed, no editor opens.
  w->Comprobante.CondIvaEmpresa.clear();  // every validation refuses with its message
  int validaciones = 0;
  // The responder runs while the message box is up, that is, inside the validation started by the
  // outer Enter(). Its own Enter() is therefore nested in that validation. Only the first box
  // sends keys: if a second validation did start, its box would just be counted and answered, and
  // the test would fail on the count without recursing.
  puesto.operador.SetResponderMsgBox([&](const ui::OperadorGuionado::Caja&) {
    ++validaciones;
    if (validaciones == 1) {
      Enter();
      Escribe(QStringLiteral("9"));
      int tecla = 'X';
      // Calls the opening routine directly as well, so the guard is checked there even if the
      // typed keys do not reach it.
      w->MsflexGridEdt(w->MSFlexGrid2, qxtest::Control<QLineEdit>(*w, QStringLiteral("txtEdit2")), tecla);
    }
    return ui::vbOK;
  });
  EnCelda(qxtest::Control<ui::FlexGridView>(*w, QStringLiteral("MSFlexGrid2")), 1, Col::Codigo);
  Escribe(QStringLiteral("21"));
  Enter();
  EXPECT_EQ(validaciones, 1);
  EXPECT_TRUE(w->Comprobante.ErrorValidacion);
  // The refused code gives way to the cell's own text: the editor closes over the cell as it
  // was, and the grid has the focus at the code cell.
  EXPECT_EQ(qxtest::Control<QLineEdit>(*w, QStringLiteral("txtEdit2"))->text(), QString());
  EXPECT_FALSE(qxtest::Control<QLineEdit>(*w, QStringLiteral("txtEdit2"))->isVisible());
  EXPECT_EQ(G2().TextMatrix(1, Col::Codigo).trimmed(), QString());
  EXPECT_EQ(G2().Col(), Col::Codigo);
  EXPECT_FALSE(w->Comprobante.ValidandoCampo);

  // A guard left set frees itself after ten seconds.
  w->Comprobante.CondIvaEmpresa = QStringLiteral("1");
  qxtest::Control<QLineEdit>(*w, QStringLiteral("txtEdit2"))->setVisible(false);
  // Raises the guard with no validation behind it, so nothing will lower it at the end of a key as
  // happens in normal entry.
  w->IniciaValidacionCampo();
  int tecla = '5';
  w->MsflexGridEdt(w->MSFlexGrid2, qxtest::Control<QLineEdit>(*w, QStringLiteral("txtEdit2")), tecla);
  EXPECT_TRUE(qxtest::Control<QLineEdit>(*w, QStringLiteral("txtEdit2"))->isHidden()) << "within ten seconds no editor opens";
  // The clock belongs to the test and moves only when told to, so no real time is spent. 10001 ms
  // is just past the limit, and the same call that was refused above now opens the editor and
  // leaves the guard down.
  puesto.reloj.Advance(10001);
  w->MsflexGridEdt(w->MSFlexGrid2, qxtest::Control<QLineEdit>(*w, QStringLiteral("txtEdit2")), tecla);
  EXPECT_FALSE(qxtest::Control<QLineEdit>(*w, QStringLiteral("txtEdit2"))->isHidden());
  EXPECT_FALSE(w->Comprobante.ValidandoCampo);
}

TEST_P(EntradaLineas, BarCommandsDuringAValidationStartNothing) {
  // While a refused cell's message is up, the operator presses the bar's keys (New, Esc as
  // Cancel, F5 as the lookup) and clicks Cancel: no command runs, the voucher stays as it is.
  G2().SetTextMatrix(1, Col::Codigo, QStringLiteral("**"));
  G2().SetTextMatrix(1, Col::Descripcion, QStringLiteral("LINEA PREVIA"));
  G2().SetRows(3);
  w->Comprobante.CondIvaEmpresa.clear();  // every validation refuses with its message
  int cajas = 0;
  puesto.operador.SetResponderMsgBox([&](const ui::OperadorGuionado::Caja&) {
    // Only the first box sends commands. Cancel asks for confirmation, as the script further down
    // shows, so a Cancel that got through would bring up a second box and raise the count to 2.
    if (++cajas == 1) {
      for (int tecla : {int(Qt::Key_F3), int(Qt::Key_Escape), int(Qt::Key_F5)}) Tecla(qxtest::Control<QLineEdit>(*w, QStringLiteral("txtEdit2")), tecla);
      QString cancelar = QStringLiteral("CANCELAR");
      w->UtilTql1_click(cancelar);
    }
    return ui::vbOK;
  });
  EnCelda(qxtest::Control<ui::FlexGridView>(*w, QStringLiteral("MSFlexGrid2")), 2, Col::Codigo);
  Escribe(QStringLiteral("21"));
  Enter();
  EXPECT_EQ(cajas, 1) << puesto.operador.Mensajes().join(" | ").toStdString();
  EXPECT_TRUE(w->Comprobante.ErrorValidacion);
  EXPECT_EQ(G2().TextMatrix(1, Col::Descripcion), QStringLiteral("LINEA PREVIA")) << "the voucher was not reset";
  EXPECT_EQ(w->TextoCampo(QStringLiteral("CUENTA")), QStringLiteral("1.3.0001"));
  EXPECT_EQ(G2().Row(), 2);
  EXPECT_EQ(G2().Col(), Col::Codigo);
  EXPECT_FALSE(w->Comprobante.ValidandoCampo);

  // Once the validation is over the bar works again.
  puesto.operador.SetResponderMsgBox(nullptr);
  puesto.operador.ResponderMsgBox(ui::vbYes, QStringLiteral("Realmente desea abandonar la carga de datos?"));
  QString cancelar = QStringLiteral("CANCELAR");
  w->UtilTql1_click(cancelar);
  EXPECT_TRUE(G2().TextMatrix(1, Col::Descripcion).isEmpty()) << "Cancel resets the voucher";
}

// ------------------------------------------------------------------ line injection

TEST_P(EntradaLineas, TheLineInjectionProtocolAddsALineAndReportsARefusal) {
  // One injected cell: choose row and column, open the editor as a double click does, put the text
  // in, send Enter as key 13 and read the error flag. The order is fixed, because opening the
  // editor after setting the text could replace it with the cell's own content.
  const auto inyecta = [&](int col, const QString& texto) {
    // A code goes to the last row, while the other columns stay on the current one. With Rows() at
    // 3 a code lands in row 2; a quantity following a code in row 1 stays in row 1.
    G2().SetRow(G2().Rows() - 1 > 0 && col != Col::Codigo ? G2().Row() : G2().Rows() - 1);
    G2().SetCol(col);
    w->MSFlexGrid2_DblClick();
    qxtest::Control<QLineEdit>(*w, QStringLiteral("txtEdit2"))->setText(texto);
    // Cleared just before the key, so the value returned tells about this cell and not about an
    // earlier refusal.
    w->Comprobante.ErrorValidacion = false;
    int enter = 13;
    w->TxtEdit2_KeyDown(enter, 0);
    return !w->Comprobante.ErrorValidacion;
  };
  w->Comprobante.CargandoLineas = true;
  ASSERT_TRUE(inyecta(Col::Codigo, QStringLiteral("22")));
  EXPECT_EQ(G2().TextMatrix(1, Col::Codigo), QStringLiteral("22"));
  EXPECT_EQ(G2().Col(), Col::Cantidad) << "after the code the cursor is on the quantity";
  ASSERT_TRUE(inyecta(Col::Cantidad, QStringLiteral("4")));
  EXPECT_EQ(util::TextoANumero(G2().TextMatrix(1, Col::Cantidad)), 4.0);

  // A refused code: the cursor is still on the injected cell and nothing moved.
  puesto.operador.Limpiar();
  w->Comprobante.CondIvaEmpresa.clear();
  w->Comprobante.CargaSilenciosa = true;
  // Provides an empty row 2 as the last row, which is where the injected code goes. The cursor
  // must still be there after the refusal.
  G2().SetRows(3);
  EXPECT_FALSE(inyecta(Col::Codigo, QStringLiteral("23")));
  EXPECT_EQ(G2().Row(), 2);
  EXPECT_EQ(G2().Col(), Col::Codigo);
  EXPECT_EQ(G2().TextMatrix(2, Col::Codigo), QString());
  EXPECT_TRUE(puesto.operador.Mensajes().isEmpty()) << "a bulk load shows no box: " << puesto.operador.Mensajes().join(" | ").toStdString();
}

// ------------------------------------------------------------------ column order

struct CasoOrden {
  const char* nombre;
  int col;
  QString codigo;
  // Unlike in CasoBloqueo, this runs before the cursor is moved to the tested cell, so it has to
  // name its cells by row and column.
  std::function<void(FrmMvVentas&)> prepara;
  // Row 2 means that Enter finished the line and opened a new one, since each case starts with a
  // single line.
  int filaEsperada, colEsperada;
};

TEST_P(EntradaLineas, EnterOnAnArticleCellGoesToTheNextCellTheOperatorHasToFill) {
  const auto nada = [](FrmMvVentas&) {};
  const std::vector<CasoOrden> casos = {
      {"code: quantity", Col::Codigo, "21", nada, 1, Col::Cantidad},
      {"free line: description", Col::Codigo, "**", nada, 1, Col::Descripcion},
      {"deposit per line", Col::Codigo, "21", [](FrmMvVentas& v) {
         // A case that expects the cursor on the deposit, list or discount column both sets the
         // option and gives the column a width, so that a hidden column cannot be what decides the
         // result.
         v.Comprobante.PideDepositoEnCptes = true;
         v.MSFlexGrid2->SetColWidth(Col::Deposito, 600);
       }, 1, Col::Deposito},
      {"list per line", Col::Codigo, "21", [](FrmMvVentas& v) {
         v.Comprobante.ListaPreciosPorItem = true;
         v.MSFlexGrid2->SetColWidth(Col::Lista, 600);
       }, 1, Col::Lista},
      {"barcode mode: next row", Col::Codigo, "21", [](FrmMvVentas& v) { qxtest::Control<QCheckBox>(v, QStringLiteral("ChkCodigoBarra"))->setChecked(true); }, 2, Col::Codigo},
      {"barcode mode, article with series", Col::Codigo, "21",
       [](FrmMvVentas& v) {
         // In barcode mode Enter on the code normally goes straight to the next row. The series
         // mark "-1" overrides that, and the cursor stops at the quantity of the same line.
         qxtest::Control<QCheckBox>(v, QStringLiteral("ChkCodigoBarra"))->setChecked(true);
         v.MSFlexGrid2->SetTextMatrix(1, Col::AuxPideSerie, "-1");
       },
       1, Col::Cantidad},
      {"list without list per line stays", Col::Lista, "21",
       [](FrmMvVentas& v) { v.MSFlexGrid2->SetColWidth(Col::Lista, 600); }, 1, Col::Lista},
      {"quantity with a price, nothing to type: next row", Col::Cantidad, "21",
       [](FrmMvVentas& v) { v.MSFlexGrid2->SetTextMatrix(1, Col::Importe, "10"); }, 2, Col::Codigo},
      {"quantity with a price, discounts edited", Col::Cantidad, "21",
       [](FrmMvVentas& v) {
         v.MSFlexGrid2->SetTextMatrix(1, Col::Importe, "10");
         v.Comprobante.VentasModificaDescuento = true;
         v.MSFlexGrid2->SetColWidth(Col::PorcDto, 600);
       },
       1, Col::PorcDto},
      {"quantity without price, user without the price right", Col::Cantidad, "21",
       [](FrmMvVentas& v) { v.Inicio.PuedeModificarPrecio = false; }, 2, Col::Codigo},
      {"multiple selection: next row", Col::Cantidad, "21",
       [](FrmMvVentas& v) { v.Comprobante.SeleccionMultipleEnCurso = true; }, 2, Col::Codigo},
      {"discount with a price, prices not edited", Col::PorcDto, "21",
       [](FrmMvVentas& v) { v.MSFlexGrid2->SetTextMatrix(1, Col::Importe, "10"); }, 2, Col::Codigo},
      {"ITC stays", Col::Impuestos, "21", nada, 1, Col::Impuestos},
  };
  // The widths are read before the first case and restored at the start of each one, because cases
  // widen these three columns and a column left open could change where Enter goes next.
  const std::map<int, int> anchos = {{Col::Lista, G2().ColWidth(Col::Lista)},
                                     {Col::Deposito, G2().ColWidth(Col::Deposito)},
                                     {Col::PorcDto, G2().ColWidth(Col::PorcDto)}};
  for (const CasoOrden& c : casos) {
    SCOPED_TRACE(c.nombre);
    for (const auto& [col, ancho] : anchos) G2().SetColWidth(col, ancho);
    w->Comprobante.Reset();
    w->Comprobante.CondIvaEmpresa = QStringLiteral("1");
    w->Inicio.PuedeModificarPrecio = true;
    qxtest::Control<QCheckBox>(*w, QStringLiteral("ChkCodigoBarra"))->setChecked(false);
    G2().SetRows(2);
    for (int col = 0; col < G2().Cols(); ++col) G2().SetTextMatrix(1, col, QString());
    G2().SetTextMatrix(1, Col::Codigo, c.codigo);
    c.prepara(*w);
    G2().MoverA(1, c.col);
    // The editor holds the cell's own text and is shown by hand, without asking MsflexGridEdt().
    // Enter thus confirms what is already there, and the edit locks play no part in the case.
    qxtest::Control<QLineEdit>(*w, QStringLiteral("txtEdit2"))->setText(G2().Text());
    qxtest::Control<QLineEdit>(*w, QStringLiteral("txtEdit2"))->setVisible(true);
    int enter = 13;
    w->EditKeyCode(w->MSFlexGrid2, qxtest::Control<QLineEdit>(*w, QStringLiteral("txtEdit2")), enter, 0);
    EXPECT_EQ(G2().Row(), c.filaEsperada);
    EXPECT_EQ(G2().Col(), c.colEsperada);
  }
}

TEST_P(EntradaLineas, TaskAndConceptGridsAskTheirFewCellsAndPendingLinesGetNoNewRow) {
  qxtest::Control<ui::SSTab>(*w, QStringLiteral("SSTab1"))->setCurrentIndex(2);
  QApplication::processEvents();
  ui::FlexGrid& g3 = *w->MSFlexGrid3;
  EnCelda(qxtest::Control<ui::FlexGridView>(*w, QStringLiteral("MSFlexGrid3")), 1, 0);
  Escribe(QStringLiteral("FLETE"));
  Enter();
  EXPECT_EQ(g3.TextMatrix(1, 0), QStringLiteral("FLETE"));
  EXPECT_EQ(g3.Col(), 1) << "the detail goes on to the amount";
  Escribe(QStringLiteral("500"));
  Enter();
  // Detail and amount are enough to complete a concept line. From heading and one line the grid
  // grows to 3 rows, and the cursor returns to the detail column of row 2.
  EXPECT_EQ(g3.Rows(), 3) << "the amount finishes the line: a new row";
  EXPECT_EQ(g3.Row(), 2);
  EXPECT_EQ(g3.Col(), 0);

  // Lines copied from pending vouchers: the amount is stored, no row is added, the cursor stays.
  qxtest::Control<ui::SSTab>(*w, QStringLiteral("SSTab1"))->setCurrentIndex(0);
  QApplication::processEvents();
  ui::FlexGrid& g1 = *w->MSFlexGrid1;
  g1.MoverA(1, 0);
  qxtest::Control<QLineEdit>(*w, QStringLiteral("TxtEdit"))->setText(QStringLiteral("T1"));
  qxtest::Control<QLineEdit>(*w, QStringLiteral("TxtEdit"))->setVisible(true);
  // The editor is already filled and open when the flag goes up. Enter must still store the T1 in
  // the cell; the flag only holds back the new row and the cursor's move.
  w->Comprobante.CargadoDesdeOrigen = true;
  int enter = 13;
  w->EditKeyCode(w->MSFlexGrid1, qxtest::Control<QLineEdit>(*w, QStringLiteral("TxtEdit")), enter, 0);
  EXPECT_EQ(g1.TextMatrix(1, 0), QStringLiteral("T1"));
  EXPECT_EQ(g1.Rows(), 2);
  EXPECT_EQ(g1.Row(), 1);
  EXPECT_FALSE(qxtest::Control<QLineEdit>(*w, QStringLiteral("TxtEdit"))->isVisible());
}

// ------------------------------------------------------------------ F5 on the code cell

TEST_P(EntradaLineas, F5WithAMultipleSelectionOfThreeInsertsThreeLines) {
  // The lookup settings belong to an object obtained through Actual(), not to the window. The mask
  // path and the connection string are set before CreaMascaraConsultas() is called.
  lookup::Lib_ClsCons3& cons = lookup::Lib_ClsCons3::Actual();
  cons.gUsarMascarasConsultas = true;
  cons.gRutaMascaraConsultas = puesto.CarpetaDatos() + QStringLiteral("consultas.tqx");
  cons.gConnString = ModGlobal::Estado().DbDllPrincipal().gConnString;
  cons.CreaMascaraConsultas();
  qxtest::Barra(*w, QStringLiteral("TBarTipoConsulta"))->SetTag(QStringLiteral("MP"));
  QString consulta;
  // Plays the operator when the lookup opens modally: ticks rows 1 to 3, counted from 1, and
  // accepts. The query is copied out for checking after the call. Since this lambda returns a
  // value, gtest's ASSERT macros cannot be used in it, hence the EXPECT followed by a return on
  // null.
  puesto.operador.GuionModal(QStringLiteral("Lib_FrmCons3"), [&](QObject* v) {
    auto* d = dynamic_cast<lookup::Lib_FrmCons3*>(v);
    EXPECT_NE(d, nullptr);
    if (!d) return 0;
    consulta = d->sql;
    EXPECT_TRUE(d->CheckBoxes);
    for (int i = 1; i <= 3; ++i) d->ListView1->Marcar(i, true);
    d->CmdAceptar_Click();
    return 1;
  });
  EnCelda(qxtest::Control<ui::FlexGridView>(*w, QStringLiteral("MSFlexGrid2")), 1, Col::Codigo);
  w->CmdConsultar(qxtest::Control<QLineEdit>(*w, QStringLiteral("txtEdit2")));
  EXPECT_THAT(consulta.toStdString(), ::testing::HasSubstr("MA_ARTICULOS"));
  QStringList codigos;
  // Lines are counted by code and not by Rows(), so a blank line left at the end does not alter
  // the result. Row 0 is the heading and is skipped.
  for (int f = 1; f < G2().Rows(); ++f) {
    if (!G2().TextMatrix(f, Col::Codigo).trimmed().isEmpty()) codigos << G2().TextMatrix(f, Col::Codigo).trimmed();
  }
  EXPECT_EQ(codigos.size(), 3) << codigos.join(",").toStdString() << " | "
                               << puesto.operador.Mensajes().join(" | ").toStdString();
  // While this flag is up, Enter on a quantity jumps to the next row, so leaving it set would
  // change ordinary typing after the lookup.
  EXPECT_FALSE(w->Comprobante.SeleccionMultipleEnCurso);
}

TEST_P(EntradaLineas, F5OnALineOfPendingVouchersOpensNoLookup) {
  w->Comprobante.CargadoDesdeOrigen = true;
  bool abierta = false;
  // The script serves as a detector: it runs only if the lookup is opened, and returns 0 without
  // picking anything.
  puesto.operador.GuionModal(QStringLiteral("Lib_FrmCons3"), [&](QObject*) {
    abierta = true;
    return 0;
  });
  EnCelda(qxtest::Control<ui::FlexGridView>(*w, QStringLiteral("MSFlexGrid2")), 1, Col::Codigo);
  w->CmdConsultar(qxtest::Control<QLineEdit>(*w, QStringLiteral("txtEdit2")));
  EXPECT_FALSE(abierta);
}

INSTANTIATE_TEST_SUITE_P(Motores, EntradaLineas, qxtest::kMotores, qxtest::NombreMotorParam);
// The derived fixture is a suite of its own and is not covered by the line above; without this its
// test would not run on either engine.
INSTANTIATE_TEST_SUITE_P(Motores, EntradaLineasConLimite, qxtest::kMotores,
                         qxtest::NombreMotorParam);

}  // namespace
