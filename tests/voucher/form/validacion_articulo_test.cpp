// The article cells of the sales voucher window's field validation on the demo company, on both
// engines: the code cell (the article, its bar codes, an unknown code, the quick creation, the
// checks of a typed article, the business-unit notice, the row filled and priced), the quantity
// cell (form, sign, stock, a same-day order of the article), the unit-price cell (length, the
// cigarette tax), the discount and the other numeric cells, and the rules of a line (exemptions,
// the customer's earlier discount). Each cell is validated as the cell editor does it: the
// editor takes the column's properties and its text, then CampoValida runs on it.
#include <gmock/gmock.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QDialog>
#include <functional>

#include "articles/widgets/Registro.h"
#include "support/ControlesVentana.h"
#include "common/format/ListasGrillas.h"
#include "data/DB_Dll.h"
#include "controls/widgets/BusquedaCodigo.h"
#include "platform/ui/widgets/FlexGridView.h"
#include "platform/ui/widgets/SSTab.h"
#include "platform/util/Valores.h"
#include "platform/vb/Strings.h"
#include "session/Configuracion.h"
#include "session/ModGlobal.h"
#include "support/Base.h"
#include "support/DialogoLotesFalso.h"
#include "support/Puesto.h"
#include "support/ServiciosArticuloFalso.h"
#include "voucher/engine/ColumnasGrillas.h"
#include "voucher/form/servicios/ServiciosLlamador.h"
#include "voucher/form/servicios/ServiciosMostrador.h"
#include "voucher/form/widgets/FrmMvVentas.h"
#include "voucher/form/widgets/cargas/PreguntasCargaVentana.h"
#include "voucher/form/widgets/validacion/RamasValidacion.h"
#include "voucher/load/ChequeosArticulo.h"

using voucher::FrmMvVentas;
namespace Col = ::ColArticulos;

namespace {

// The checks of an article line over the window's voucher, answered by the window.
voucher::ChequeosArticulo ChequeosDe(FrmMvVentas& w) {
  // A new checker is built at every call over the window's current voucher, so nothing is carried
  // from one call to the next. The unique_ptr hands the questions object over to the checker,
  // while the window is only borrowed and must outlive it.
  return voucher::ChequeosArticulo(w.Cpte(), w.gCmnCpte(), std::make_unique<voucher::PreguntasCargaVentana>(w));
}

// Fixture for the cell tests, run once per engine. A test calls Valida on a cell and then reads
// three places: w->Comprobante.ErrorValidacion for the verdict, the grid's cells for what was
// written, and the scripted operator for the boxes shown. ErrorValidacion stays set until the next
// validation, so it must be read before another Valida.
class ValidacionArticulo : public ::testing::TestWithParam<qxtest::Motor> {
 public:
  // The order matters: first the database, then the global state with its open connection, then
  // the configuration and the user, and only after them the window, which is built over that
  // state. The header fields and the grids follow, and the window is shown last.
  void SetUp() override {
    // Most refusals open a box that the test has not scripted, such as "Codigo Inexistente". The
    // default answer lets validation go on, and the box is still recorded for Ultimo and Mensajes.
    puesto.operador.SetSinRespuesta(ui::OperadorGuionado::SinRespuesta::Predeterminada);
    QString motivo;
    // Set by Crear when the engine's server cannot be reached, which tells a missing server from a
    // database that could not be made.
    bool sinServidor = false;
    qxtest::DefinicionBase d;
    d.demo = true;
    d.filas = {
        // A bar code stored with a leading blank: only the trimmed comparison finds it.
        QStringLiteral("INSERT INTO V_MA_ARTICULOS (IDARTICULO, DESCRIPCION, IDTIPO, IDUNIDAD, CODIGOBARRA, TasaIVA) "
                       "VALUES ('XBAR', 'ARTICULO DE BARRA', '   1', '   1', ' 555', 21)"),
        // Of another business unit (its type), with its own code as its bar code.
        QStringLiteral("INSERT INTO V_MA_ARTICULOS (IDARTICULO, DESCRIPCION, IDTIPO, IDUNIDAD, CODIGOBARRA) "
                       "VALUES ('OTRA', 'DE OTRA UNIDAD', '   2', '   1', 'OTRA')"),
        QStringLiteral("INSERT INTO V_MA_ARTICULOS (IDARTICULO, DESCRIPCION, IDTIPO, IDUNIDAD, SUSPENDIDOV, TasaIVA) "
                       "VALUES ('BLOQ', 'BLOQUEADO PARA VENTAS', '   1', '   1', 1, 21)"),
        QStringLiteral("INSERT INTO V_MA_ARTICULOS (IDARTICULO, DESCRIPCION, IDTIPO, IDUNIDAD, SUSPENDIDO, TasaIVA) "
                       "VALUES ('SUSP', 'SUSPENDIDO', '   1', '   1', 1, 21)"),
        QStringLiteral("INSERT INTO V_MA_ARTICULOS (IDARTICULO, DESCRIPCION, IDTIPO, IDUNIDAD, USALOTE, USASERIE, TasaIVA) "
                       "VALUES ('LOTE', 'CON LOTE', '   1', '   1', 1, 0, 21)"),
        QStringLiteral("INSERT INTO V_MA_ARTICULOS (IDARTICULO, DESCRIPCION, IDTIPO, IDUNIDAD, PROCEDENCIA, TasaIVA) "
                       "VALUES ('LIBRO', 'LIBRO ESCOLAR', '   1', '   1', 'EXENTO LEY', 0)"),
    };
    // Every added article gets a price in list 1 in both price tables, so that the price list is
    // not what refuses it. The suspended and blocked cases then reach the message they are about.
    for (const char* a : {"XBAR", "OTRA", "BLOQ", "SUSP", "LOTE", "LIBRO"}) {
      d.filas << QStringLiteral("INSERT INTO V_MA_PRECIOS (IDLISTA, IDARTICULO, PRECIO, TIPOLISTA) VALUES ('   1', '%1', 500, 'V')")
                     .arg(QString::fromLatin1(a));
      d.filas << QStringLiteral("INSERT INTO VT_MA_PRECIOS_ARTICULOS (IDARTICULO, IDLISTA, TIPOLISTA, PRECIO1, IdMoneda, "
                                "Exento, Impuestos, ConIva, TasaIVA) VALUES ('%1', '   1', 'V', 500, '1', 0, 0, 0, 21)")
                     .arg(QString::fromLatin1(a));
    }
    base = qxtest::BaseTemporal::Crear(GetParam(), d, &motivo, &sinServidor);
    if (!base) {
      // Only an unreachable server that the run does not demand skips the test; anything else is a
      // failure. Both macros return from this function alone, so a derived SetUp has to look at
      // the outcome before using base or w.
      if (sinServidor && !qxtest::PgRequired()) GTEST_SKIP() << "no PostgreSQL server: " << motivo.toStdString();
      FAIL() << "test database not made: " << motivo.toStdString();
    }
    // The program name is set before the connection is opened and any configuration is written.
    // Config repeats the same sequence after its Reset, so a change in one belongs in the other
    // too.
    ModGlobal::Estado().NombreEjecutable = QStringLiteral("QX_CARGAVTA");
    base->AbrirEn(ModGlobal::Estado().DbDllPrincipal());
    // This workstation refuses a code no article has; the cases of the quick creation turn it on.
    ModGlobal::GrabaCfg(QStringLiteral("ArticulosPermitealtaAutomatica"), vb::Variant(QStringLiteral("NO")));
    // The user is held in two places, the session's UsuarioActual and the connection's gUsuario.
    // They are set together here, and some tests later change them apart on purpose.
    ModGlobal::Estado().UsuarioActual = QStringLiteral("ADMINISTRADOR");
    ModGlobal::Estado().DbDllPrincipal().gUsuario = QStringLiteral("ADMINISTRADOR");
    ModGlobal::Estado().UnidadNegocioActual = QStringLiteral("   1");
    w = std::make_unique<FrmMvVentas>();
    w->Comprobante.CondIvaEmpresa = QStringLiteral("1");
    w->Inicio.TablasCuenta = {QStringLiteral("V"), QStringLiteral("V_TA_MotivoVta"), QStringLiteral("VT_Clientes")};
    w->Inicio.AlicIvaGeneral = 21;
    // The combo's text carries the voucher type at its end, after a run of blanks. PedidoDelDia
    // adds an entry of the same shape ending in NP, and FNTC() then answers "NP".
    qxtest::Control<QComboBox>(*w, QStringLiteral("CmbTC"))->addItem(QStringLiteral("Factura") + QString(30, QLatin1Char(' ')) + QStringLiteral("FC"));
    // The header fields are inputs to the cell checks. Later tests change one at a time to provoke
    // a refusal: IDLISTA for an article out of the list, CLASEPR for a price class not allowed,
    // CUENTA for the exemption by account.
    w->PoneCampo(QStringLiteral("CUENTA"), QStringLiteral("1.3.0001"));
    w->PoneCampo(QStringLiteral("Fecha"), QStringLiteral("15/01/2024"));
    w->PoneCampo(QStringLiteral("LETRA"), QStringLiteral("A"));
    w->PoneCampo(QStringLiteral("CONDICIONIVA"), QStringLiteral("1"));
    w->PoneCampo(QStringLiteral("IDLISTA"), QStringLiteral("1"));
    w->PoneCampo(QStringLiteral("CLASEPR"), QStringLiteral("1"));
    w->PoneCampo(QStringLiteral("IdDeposito"), QStringLiteral("1"));
    // Ties the grids to their editors for voucher type FC. This has to come before the first
    // Valida, which asks the same gCmnCpte() object for the column's editor properties.
    w->gCmnCpte().InicializaGrids(w->MSFlexGrid1, w->MSFlexGrid2, w->MSFlexGrid3, &w->EditorDe(qxtest::Control<QLineEdit>(*w, QStringLiteral("TxtEdit"))),
                                  &w->EditorDe(qxtest::Control<QLineEdit>(*w, QStringLiteral("txtEdit2"))), &w->EditorDe(qxtest::Control<QLineEdit>(*w, QStringLiteral("txtEdit3"))), w->obj(), QStringLiteral("FC"),
                                  qxtest::Grilla(*w, QStringLiteral("MSFlexGrid4")));
    w->Inicio.HabilitaGrillaTPV = true;  // the lines may be edited
    w->resize(1200, 800);
    w->DetalleOn(true);
    qxtest::Control<controls::BusquedaCodigo>(*w, QStringLiteral("BusquedaCodigo2"))->DeshabilitarBCTodos = true;  // the keys stay in the cell editors
    // Shown and made the active window because the key tests send their events to
    // QApplication::focusWidget(), which is null while no window of the application is active.
    w->show();
    QApplication::setActiveWindow(w.get());
    // Index 1 is the articles tab, where MSFlexGrid2 and its editor txtEdit2 live; a widget on a
    // hidden page could not take the keyboard focus.
    qxtest::Control<ui::SSTab>(*w, QStringLiteral("SSTab1"))->setCurrentIndex(1);
    QApplication::processEvents();
  }
  void TearDown() override {
    // The window goes first, while the global state and the connection are still there for its
    // destructor. The state is cleared next, and the database is dropped only when nothing uses
    // it. This also runs after a skipped SetUp, when both pointers are null and reset() does
    // nothing.
    w.reset();
    ModGlobal::Estado().Reset();
    base.reset();
  }

  // The cell (row, column) validated with `texto` in the editor, as the cell editor does it.
  void Valida(int fila, int col, const QString& texto) {
    // Row 0 is the header, so reaching row 2 takes three rows. The grid only grows here: rows
    // below the one validated stay as an earlier step left them.
    if (G2().Rows() <= fila) G2().SetRows(fila + 1);
    G2().SetRow(fila);
    G2().SetCol(col);
    // The column's properties go in before the text. In the other order the text would enter under
    // the limits of the column edited before, and a maximum length applied afterwards could cut
    // it.
    w->gCmnCpte().TextPropiedades(w->EditorDe(qxtest::Control<QLineEdit>(*w, QStringLiteral("txtEdit2"))), col);
    qxtest::Control<QLineEdit>(*w, QStringLiteral("txtEdit2"))->setText(texto);
    // Called directly, without keys or a change of focus, so the grid's cursor does not move on as
    // it does when Return is pressed.
    w->CampoValida(qxtest::Control<QLineEdit>(*w, QStringLiteral("txtEdit2")));
  }
  QString Celda(int fila, int col) { return G2().TextMatrix(fila, col); }
  // Only the last box shown. Tests call Limpiar before the step they look at, so that a message
  // from an earlier step cannot satisfy the comparison.
  QString Ultimo() const { return puesto.operador.Ultima().prompt; }
  QString Mensajes() const { return puesto.operador.Mensajes().join(QStringLiteral(" | ")); }
  ui::FlexGrid& G2() { return *w->MSFlexGrid2; }
  // Sets one key of the DATOS group. The old row is deleted first so that the key is not held
  // twice. Estado().Reset() also drops the connection, the user and the business unit, hence the
  // lines that set them again; a test that needs another field of Estado() must set it after this
  // call. The window stays alive throughout.
  void Config(const char* clave, const char* valor) {
    base->Ejecutar(QStringLiteral("DELETE FROM TA_CONFIGURACION WHERE GRUPO = 'DATOS' AND CLAVE = '%1'").arg(QString::fromLatin1(clave)));
    base->Ejecutar(QStringLiteral("INSERT INTO TA_CONFIGURACION (GRUPO, CLAVE, VALOR, VALORAUX, PoliticaNegocio) VALUES "
                                  "('DATOS', '%1', '%2', '', 0)")
                       .arg(QString::fromLatin1(clave), QString::fromLatin1(valor)));
    ModGlobal::Estado().Reset();  // the configuration cache is read again
    ModGlobal::Estado().NombreEjecutable = QStringLiteral("QX_CARGAVTA");
    base->AbrirEn(ModGlobal::Estado().DbDllPrincipal());
    ModGlobal::Estado().UsuarioActual = QStringLiteral("ADMINISTRADOR");
    ModGlobal::Estado().DbDllPrincipal().gUsuario = QStringLiteral("ADMINISTRADOR");
    ModGlobal::Estado().UnidadNegocioActual = QStringLiteral("   1");
  }

  // The order of these members is the order of their life. The workstation exists before the
  // database and the window, and members are destroyed in reverse.
  qxtest::Puesto puesto;
  std::unique_ptr<qxtest::BaseTemporal> base;
  std::unique_ptr<FrmMvVentas> w;
  qxtest::ServiciosArticuloFalso servicios;
  // Declared after servicios because it holds a pointer to it: it is destroyed first, while the
  // fake it points to still exists.
  qxtest::UsarServiciosArticulo usar{&servicios};
};

// ------------------------------------------------------------------ the code cell

TEST_P(ValidacionArticulo, ACodeFillsTheRowFromTheArticleAndTheHeaderList) {
  Valida(1, Col::Codigo, QStringLiteral("1"));
  ASSERT_FALSE(w->Comprobante.ErrorValidacion) << Mensajes().toStdString();
  EXPECT_EQ(Celda(1, Col::Codigo).toStdString(), QStringLiteral("1").toStdString());
  EXPECT_EQ(qxtest::Control<QLineEdit>(*w, QStringLiteral("txtEdit2"))->text(), QStringLiteral("1"));
  EXPECT_EQ(Celda(1, Col::Descripcion).toStdString(), QStringLiteral("CARTUCHO TINTA NEGRA").toStdString());
  // Compared as numbers, here and in the other numeric cells, so that the way the cell formats a
  // value is not part of the test. Cells compared as text, such as the quantity, are checked to
  // the character.
  EXPECT_EQ(util::TextoANumero(Celda(1, Col::IVA)), 21.0);
  // The cell may hold the deposit padded with blanks on the left, as the codes are stored, so it
  // is trimmed before the comparison.
  EXPECT_EQ(vb::Trim(Celda(1, Col::Deposito)), QStringLiteral("1")) << "the header deposit";
  EXPECT_EQ(Celda(1, Col::Cantidad).toStdString(), QStringLiteral("1").toStdString()) << "an empty quantity becomes 1";
  EXPECT_EQ(util::TextoANumero(Celda(1, Col::AuxStockDisponible)), 120.0) << "the demo deposit's stock";
  EXPECT_EQ(util::TextoANumero(Celda(1, Col::AuxPrecioSinIVA)), 100.0) << "list 1 of the demo company";
  EXPECT_EQ(Celda(1, Col::AuxAlicIVARec).toStdString(), QStringLiteral("0").toStdString()) << "a registered customer has no surcharge rate";
  EXPECT_TRUE(puesto.operador.Mensajes().isEmpty()) << Mensajes().toStdString();
}

// Whatever is typed, the cell and the editor must both end up with the article's own code, since
// what follows works from that code. Each case takes the next row, so the four articles stand in
// the grid together and row 4 belongs to "2*2".
TEST_P(ValidacionArticulo, BarCodesEnterTheArticleUnderItsOwnCode) {
  struct Caso {
    const char* tecleado;
    const char* articulo;
  } casos[] = {{"7790001000014", "1"},   // the main bar code
               {"7790011000015", "11"},  // the tiered soft drink
               {"555", "XBAR"},          // found only by the trimmed comparison of the bar code
               {"2*2", "2"}};            // a quantity and a code
  int fila = 1;
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.tecleado);
    Valida(fila, Col::Codigo, QString::fromLatin1(c.tecleado));
    EXPECT_FALSE(w->Comprobante.ErrorValidacion) << Mensajes().toStdString();
    EXPECT_EQ(Celda(fila, Col::Codigo).toStdString(), QString::fromLatin1(c.articulo).toStdString());
    // The editor is rewritten along with the cell. If it kept the bar code, the next validation of
    // the same cell would start from the bar code again.
    EXPECT_EQ(qxtest::Control<QLineEdit>(*w, QStringLiteral("txtEdit2"))->text(), QString::fromLatin1(c.articulo));
    ++fila;
  }
  EXPECT_EQ(util::TextoANumero(Celda(4, Col::Cantidad)), 2.0) << "the quantity typed ahead of the code";
  EXPECT_EQ(qxtest::Control<QLineEdit>(*w, QStringLiteral("TxtAux2"))->text(), QStringLiteral("2"));
}

// The same refusal in three situations: creation switched off, switched on but not completed, and
// switched on with an article created. The fake service records each request, which shows whether
// creation was offered at all.
TEST_P(ValidacionArticulo, AnUnknownCodeIsRefusedAndTheQuickCreationDecides) {
  Valida(1, Col::Codigo, QStringLiteral("NOEXISTE"));
  EXPECT_TRUE(w->Comprobante.ErrorValidacion);
  EXPECT_EQ(Ultimo().toStdString(), QStringLiteral("Codigo Inexistente").toStdString());
  EXPECT_EQ(puesto.operador.Ultima().titulo, QStringLiteral("Aviso al operador"));
  EXPECT_TRUE(servicios.altas.isEmpty()) << "quick creation is off";

  // The key is changed in the database and the cached configuration dropped, so the window already
  // open sees the new value at its next validation.
  Config("ArticulosPermitealtaAutomatica", "SI");
  puesto.operador.Limpiar();
  Valida(1, Col::Codigo, QStringLiteral("NOEXISTE"));
  EXPECT_TRUE(w->Comprobante.ErrorValidacion);
  EXPECT_EQ(Ultimo().toStdString(), QStringLiteral("No existe el codigo de Articulo (NOEXISTE) ").toStdString());
  // The whole list is compared, so this also proves that a single validation asks for the creation
  // once.
  EXPECT_EQ(servicios.altas, QStringList{QStringLiteral("NOEXISTE|1")});

  // From here the fake accepts and answers with article 3. The row must take that code and not
  // "NUEVO", the text that was typed.
  servicios.alta = {true, QStringLiteral("3")};
  puesto.operador.Limpiar();
  Valida(1, Col::Codigo, QStringLiteral("NUEVO"));
  EXPECT_FALSE(w->Comprobante.ErrorValidacion) << Mensajes().toStdString();
  EXPECT_EQ(Celda(1, Col::Codigo).toStdString(), QStringLiteral("3").toStdString()) << "the code of the article created";
}

// Article OTRA has type 2 while the current unit is 1, and its bar code is its own code. The unit
// notice sends the search on to the bar code, which gives OTRA again; without a limit of one
// translation the two would follow each other without end.
TEST_P(ValidacionArticulo, ABarCodeIsTranslatedOnlyOnce) {
  ModGlobal::Estado().RazonSocialPorUneg = true;
  Valida(1, Col::Codigo, QStringLiteral("OTRA"));
  EXPECT_TRUE(w->Comprobante.ErrorValidacion);
  // count() looks for entries equal to the whole message, so the final "Codigo Inexistente" box is
  // not among the two.
  EXPECT_EQ(puesto.operador.Mensajes().count(QStringLiteral(
                "Este articulo pertenece a una unidad de negocio distinta a la seleccionada")),
            2)
      << "asked as typed and once more under the code its bar code gives, then given up: " << Mensajes().toStdString();
  EXPECT_EQ(Ultimo().toStdString(), QStringLiteral("Codigo Inexistente").toStdString());
}

// One case for each check, told apart by its exact message. SUSP and BLOQ differ only in the
// column that is set, SUSPENDIDO or SUSPENDIDOV, and each has its own text.
TEST_P(ValidacionArticulo, TheChecksOfATypedArticleRefuseWithTheirMessages) {
  struct Caso {
    const char* nombre;
    const char* codigo;
    std::function<void(ValidacionArticulo&)> prepara;
    const char* mensaje;
  } casos[] = {
      {"suspended", "SUSP", nullptr,
       "El Codigo SUSP Informado se encuentra suspendido, para utilizarlo debe habilitarlo desde Maestro de Articulos"},
      {"blocked for sales", "BLOQ", nullptr,
       "El codigo BLOQ informado se encuentra bloqueado para ventas.\r\nPara usarlo debe habilitarlo desde el maestro de "
       "articulos."},
      {"not in the header list", "21",
       [](ValidacionArticulo& t) { t.w->PoneCampo(QStringLiteral("IDLISTA"), QStringLiteral("2")); },
       "El Articulo (21) informado no existe en la lista de precios (2) especificada"},
      {"lot article repeated", "LOTE",
       [](ValidacionArticulo& t) { t.G2().SetTextMatrix(2, Col::Codigo, QStringLiteral("LOTE")); },
       "No Puede Repetirse un Articulo que Use Lote o Serie"},
      {"price class not allowed", "1",
       [](ValidacionArticulo& t) { t.w->PoneCampo(QStringLiteral("CLASEPR"), QString()); },
       "No esta habilitado a usar esta clase de precio"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    // The rows are blanked and the two header fields restored before each case. Otherwise the LOTE
    // left in row 2, list 2 or the empty price class would refuse a later case for the wrong
    // reason.
    G2().SetRows(4);
    for (int f = 1; f < 4; ++f) ModGlobal::BlanqueaFilaGrid(G2(), f, 0);
    w->PoneCampo(QStringLiteral("CLASEPR"), QStringLiteral("1"));
    w->PoneCampo(QStringLiteral("IDLISTA"), QStringLiteral("1"));
    // Runs after the reset above, so that its change is the only difference from a voucher that
    // would be accepted. An empty std::function tests false and is skipped.
    if (c.prepara) c.prepara(*this);
    puesto.operador.Limpiar();
    Valida(1, Col::Codigo, QString::fromLatin1(c.codigo));
    EXPECT_TRUE(w->Comprobante.ErrorValidacion);
    EXPECT_EQ(Ultimo().toStdString(), QString::fromLatin1(c.mensaje).toStdString());
  }
}

// With CargaSilenciosa set, the refusal is written on the row itself: the message goes to the
// description cell and the code cell turns bold. ErrorValidacion is still raised, so the caller
// learns of it in the same way.
TEST_P(ValidacionArticulo, ARefusalDuringABulkLoadMarksTheRowInsteadOfABox) {
  w->Comprobante.CargaSilenciosa = true;
  Valida(1, Col::Codigo, QStringLiteral("NOEXISTE"));
  EXPECT_TRUE(w->Comprobante.ErrorValidacion);
  EXPECT_TRUE(puesto.operador.Mensajes().isEmpty()) << Mensajes().toStdString();
  EXPECT_EQ(Celda(1, Col::Descripcion).toStdString(), QStringLiteral("Codigo Inexistente").toStdString());
  EXPECT_TRUE(G2().NegritaCelda(1, Col::Codigo));
}

// The row is filled first so that there is something to blank. An empty code counts as accepted:
// it clears the description and the quantity without raising ErrorValidacion.
TEST_P(ValidacionArticulo, AnEmptyCodeBlanksTheRow) {
  Valida(1, Col::Codigo, QStringLiteral("1"));
  ASSERT_FALSE(w->Comprobante.ErrorValidacion) << Mensajes().toStdString();
  Valida(1, Col::Codigo, QString());
  EXPECT_FALSE(w->Comprobante.ErrorValidacion);
  EXPECT_TRUE(Celda(1, Col::Descripcion).isEmpty());
  EXPECT_TRUE(Celda(1, Col::Cantidad).isEmpty());
}


// ------------------------------------------------------------------ the quantity cell

TEST_P(ValidacionArticulo, TheQuantityCellChecksItsFormSignAndStock) {
  // The quantity's checks read the rest of the row. The article and its stock of 120, which appear
  // in the last case's message, come from this step.
  Valida(1, Col::Codigo, QStringLiteral("1"));
  ASSERT_FALSE(w->Comprobante.ErrorValidacion) << Mensajes().toStdString();
  // columna8 is the quantity cell expected afterwards. A refused case expects the 5 put there
  // beforehand, an accepted one the text exactly as typed, leading zeros included. The twelve and
  // thirteen character cases both amount to 5, so it is the length of the text that decides and
  // not its value.
  struct Caso {
    const char* nombre;
    const char* cantidad;
    std::function<void(ValidacionArticulo&)> prepara;
    const char* mensaje;  // nullptr: accepted
    const char* columna8;
  } casos[] = {
      {"plain", "5", nullptr, nullptr, "5"},
      {"twelve characters", "000000000005", nullptr, nullptr, "000000000005"},
      {"thirteen characters", "0000000000005", nullptr, "Cantidad Incorrecta!", "5"},
      {"not a number", "abc", nullptr, "Debe ingresar un valor numerico", "5"},
      {"negative without the right", "-3", nullptr, "No esta habilitado para ingresar cantidades en negativo", "5"},
      {"negative with the right", "-3", [](ValidacionArticulo& t) { t.w->Inicio.PuedeCantidadNegativa = true; },
       nullptr, "-3"},
      {"negative while validating again", "-2", [](ValidacionArticulo& t) { t.w->Comprobante.RecalculandoLineas = true; },
       nullptr, "-2"},
      {"within the stock", "120", [](ValidacionArticulo& t) { t.w->Inicio.NoFacturaSinStock = true; }, nullptr, "120"},
      {"above the stock", "121", [](ValidacionArticulo& t) { t.w->Inicio.NoFacturaSinStock = true; },
       "La cantidad informada supera el Stock Real: 120 Codigo: 1", "5"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    // The three switches go off before each case because the cases turn them on. The limits are
    // then visible one by one: with the stock check on, 120 of 120 passes and 121 is refused.
    w->Inicio.PuedeCantidadNegativa = false;
    w->Inicio.NoFacturaSinStock = false;
    w->Comprobante.RecalculandoLineas = false;
    // A known quantity in the cell, which shows that a refusal does not write what was typed.
    G2().SetTextMatrix(1, Col::Cantidad, QStringLiteral("5"));
    if (c.prepara) c.prepara(*this);
    puesto.operador.Limpiar();
    Valida(1, Col::Cantidad, QString::fromLatin1(c.cantidad));
    if (c.mensaje) {
      EXPECT_TRUE(w->Comprobante.ErrorValidacion);
      EXPECT_EQ(Ultimo().toStdString(), std::string(c.mensaje));
    } else {
      EXPECT_FALSE(w->Comprobante.ErrorValidacion) << Mensajes().toStdString();
    }
    EXPECT_EQ(Celda(1, Col::Cantidad).toStdString(), std::string(c.columna8));
  }
  w->Comprobante.RecalculandoLineas = false;
  // The refused negative puts the line's quantity back in the editor.
  Valida(1, Col::Cantidad, QStringLiteral("-1"));
  // The last case left 5 in the cell, so after the refused -1 the editor reads 5 as well. The
  // operator does not go on with a text that the row does not hold.
  EXPECT_EQ(util::TextoANumero(qxtest::Control<QLineEdit>(*w, QStringLiteral("txtEdit2"))->text()),
            util::TextoANumero(Celda(1, Col::Cantidad)));
}

// The same check as above, with the right taken from the user's row in the database instead of
// being set on the window.
TEST_P(ValidacionArticulo, ANegativeQuantityFollowsTheUsersRight) {
  struct Caso {
    const char* usuario;
    bool rechazada;
  } casos[] = {{"MOSTRADOR", true}, {"ADMINISTRADOR", false}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.usuario);
    ModGlobal::Estado().UsuarioActual = QString::fromLatin1(c.usuario);
    ModGlobal::Estado().DbDllPrincipal().gUsuario = QString::fromLatin1(c.usuario);
    w->DatosUsuario();  // V_CantidadNegativa of the user's row
    // Must come after DatosUsuario, which has to run while the connection carries the user under
    // test. UsuarioActual keeps that user for the rest of the round.
    ModGlobal::Estado().DbDllPrincipal().gUsuario = QStringLiteral("ADMINISTRADOR");  // any price class
    Valida(1, Col::Codigo, QStringLiteral("1"));
    ASSERT_FALSE(w->Comprobante.ErrorValidacion) << Mensajes().toStdString();
    puesto.operador.Limpiar();
    Valida(1, Col::Cantidad, QStringLiteral("-3"));
    EXPECT_EQ(w->Comprobante.ErrorValidacion, c.rechazada) << Mensajes().toStdString();
    // Entering the code gave the row its quantity of 1, and that is what the refused user finds
    // again.
    EXPECT_EQ(Celda(1, Col::Cantidad).toStdString(), c.rechazada ? "1" : "-3") << "a refused negative leaves the quantity of 1";
  }
}

// With a limit of one line for FC and letter A, the second article is one too many. The refusal
// clears row 2 completely, while the accepted row 1 keeps its article.
TEST_P(ValidacionArticulo, TheLineLimitBlanksTheWholeRowAndTheOfferNoticeFollowsTheRow) {
  // Any limit the demo company has for this type and letter is removed first, so that the single
  // row inserted next is the one that applies.
  base->Ejecutar(QStringLiteral("DELETE FROM TA_CONFIG_IMP_CPTE WHERE TC = 'FC' AND LETRA = 'A'"));
  base->Ejecutar(QStringLiteral("INSERT INTO TA_CONFIG_IMP_CPTE (TC, LETRA, CantLineas) VALUES ('FC', 'A', 1)"));
  Valida(1, Col::Codigo, QStringLiteral("1"));
  ASSERT_FALSE(w->Comprobante.ErrorValidacion) << Mensajes().toStdString();
  EXPECT_TRUE(qxtest::Control<QLabel>(*w, QStringLiteral("LblMsj"))->text().isEmpty());
  Valida(2, Col::Codigo, QStringLiteral("2"));
  EXPECT_TRUE(w->Comprobante.ErrorValidacion);
  EXPECT_EQ(Ultimo().toStdString(),
            "La Cantidad de Lineas del Comprobante Supera a las autorizadas desde la Asignacion de Comprobantes");
  EXPECT_TRUE(Celda(2, Col::Codigo).isEmpty()) << "the code too";
  EXPECT_TRUE(Celda(2, Col::Descripcion).isEmpty());
  EXPECT_EQ(Celda(1, Col::Codigo).toStdString(), "1");
}

// RecalculandoLineas marks a pass over rows already entered. In that pass an unknown code is left
// as free text, and a suspended or blocked article is let through with quantity 0 but still
// refused with 5.
TEST_P(ValidacionArticulo, ValidatingAgainLeavesAnUnknownCodeAndAZeroQuantitySuspendedRowAlone) {
  w->Comprobante.RecalculandoLineas = true;
  G2().SetTextMatrix(1, Col::Descripcion, QStringLiteral("TEXTO LIBRE"));
  Valida(1, Col::Codigo, QStringLiteral("NOEXISTE"));
  EXPECT_FALSE(w->Comprobante.ErrorValidacion);
  EXPECT_TRUE(puesto.operador.Mensajes().isEmpty()) << Mensajes().toStdString();
  EXPECT_EQ(Celda(1, Col::Descripcion).toStdString(), "TEXTO LIBRE");
  for (const char* codigo : {"SUSP", "BLOQ"}) {
    SCOPED_TRACE(codigo);
    // The accepted case runs first, so the error raised by the second validation cannot be one
    // left over from before.
    G2().SetTextMatrix(1, Col::Cantidad, QStringLiteral("0"));
    Valida(1, Col::Codigo, QString::fromLatin1(codigo));
    EXPECT_FALSE(w->Comprobante.ErrorValidacion) << Mensajes().toStdString();
    G2().SetTextMatrix(1, Col::Cantidad, QStringLiteral("5"));
    Valida(1, Col::Codigo, QString::fromLatin1(codigo));
    EXPECT_TRUE(w->Comprobante.ErrorValidacion);
  }
}

// The typed 3 is not what remains: the lots chosen add up to 2, and both the cell and the editor
// must take that 2. If the editor kept 3, it would disagree with the row when the cell is written
// from it.
TEST_P(ValidacionArticulo, AnOutgoingLotArticleTakesItsLotsAndTheQuantityTheyAddUpTo) {
  Valida(1, Col::Codigo, QStringLiteral("1"));
  ASSERT_FALSE(w->Comprobante.ErrorValidacion) << Mensajes().toStdString();
  // -1 is how Visual Basic writes True: the row is marked as asking for lots, although article 1
  // was entered as an ordinary one.
  G2().SetTextMatrix(1, Col::AuxPidelote, QStringLiteral("-1"));
  G2().SetTextMatrix(1, Col::Cantidad, QStringLiteral("5"));
  // The row already holds lot L1 for its old quantity of 5. The change to 3 must drop it before
  // the lots are asked for, which the empty Lotes of the request shows.
  G2().SetTextMatrix(1, Col::AuxNroLote, QStringLiteral("|L1") + QChar(0xFF) + QStringLiteral("|"));
  // The lot window (the stock traceability's) takes L2 for 2 of the 3.
  const auto lotes = qxtest::RegistraDialogoLotes();
  lotes->lotes = QStringLiteral("|L2") + QChar(0xFF) + QStringLiteral("|");
  lotes->series = QStringLiteral("|2|");
  lotes->cantidad = 2;
  Valida(1, Col::Cantidad, QStringLiteral("3"));
  EXPECT_FALSE(w->Comprobante.ErrorValidacion) << Mensajes().toStdString();
  // An ASSERT and not an EXPECT, because the lines that follow index pedidos[0].
  ASSERT_EQ(lotes->pedidos.size(), 1u);
  EXPECT_FALSE(lotes->pedidos[0].mostrado) << "ChkLote unticked: taken without the dialog";
  EXPECT_EQ(vb::Trim(lotes->pedidos[0].Articulo).toStdString(), "1");
  EXPECT_EQ(lotes->pedidos[0].Cantidad, 3.0);
  EXPECT_TRUE(lotes->pedidos[0].Lotes.isEmpty()) << "a changed quantity drops the lots the row held";
  EXPECT_EQ(Celda(1, Col::AuxNroLote), lotes->lotes);
  EXPECT_EQ(Celda(1, Col::AuxNroSerie).toStdString(), "|2|");
  EXPECT_EQ(util::TextoANumero(Celda(1, Col::Cantidad)), 2.0) << "the quantity the lots add up to";
  EXPECT_EQ(util::TextoANumero(qxtest::Control<QLineEdit>(*w, QStringLiteral("txtEdit2"))->text()), 2.0);
}

// The save's check reads the size variants of all its articles at once: it finds the same
// families as each line's own read of its variants (a code and "|" that a variant with a size
// begins with, letter case aside), a family inside a longer code too.
TEST_P(ValidacionArticulo, TheVariantsOfAllTheArticlesReadAtOnceAreThoseEachLineWouldRead) {
  // REM is a family through S and M. CAM|AZ|L makes families of both CAM and CAM|AZ, but not of
  // CAM|A, since "CAM|A|" begins no code. PAN has a variant without a size, GOR a size without
  // "|", and RE is only the start of a longer name, so none of the three counts. The blank before
  // MED must not hide it.
  for (const char* fila : {"('REM|S', 'S')", "('REM|M', 'M')", "('CAM|AZ|L', 'L')", "('PAN|X', '')", "(' MED|9', '9')",
                           "('GOR', 'U')"}) {
    base->Ejecutar(QStringLiteral("INSERT INTO V_MA_ARTICULOS (IDARTICULO, TALLEDEFAULT) VALUES %1").arg(QString::fromLatin1(fila)));
  }
  const QStringList codigos = {QStringLiteral("REM"), QStringLiteral("rem"), QStringLiteral(" REM "), QStringLiteral("CAM"),
                               QStringLiteral("CAM|AZ"), QStringLiteral("CAM|A"), QStringLiteral("PAN"), QStringLiteral("MED"),
                               QStringLiteral("GOR"), QStringLiteral("1"), QStringLiteral("RE"), QString()};
  const QSet<QString> juntas = voucher::ChequeosArticulo::LeeVariantesTalle(codigos);
  data::DB_Dll& db = ModGlobal::Estado().DbDllPrincipal();
  for (const QString& c : codigos) {
    // Blank codes have no read of their own to compare with; the last check of the test covers
    // them.
    if (c.trimmed().isEmpty()) continue;
    SCOPED_TRACE(c.toStdString());
    ado::Recordset rs;
    QString sql = voucher::ChequeosArticulo::ConsultaVariantesTalle(db, c);
    db.AbrirRecordset(sql, rs);
    // The state is asked first because reading Eof on a closed recordset is an error in ADO. A
    // query that opens no recordset thus counts as no variants.
    const bool propia = rs.State() != ado::adStateClosed && !rs.Eof();
    db.CierraRecordset(rs);
    // The set holds the codes trimmed but in the letter case they were asked in, so the lookup is
    // trimmed too.
    EXPECT_EQ(juntas.contains(c.trimmed()), propia);
  }
  // The families are also spelled out, because two reads that went wrong in the same way would
  // still agree above. "REM" and "rem" are separate entries, while " REM " falls together with
  // "REM".
  EXPECT_EQ(juntas, (QSet<QString>{QStringLiteral("REM"), QStringLiteral("rem"), QStringLiteral("CAM"),
                                   QStringLiteral("CAM|AZ"), QStringLiteral("MED")}));
  EXPECT_TRUE(voucher::ChequeosArticulo::LeeVariantesTalle({QString(), QStringLiteral(" ")}).isEmpty()) << "no article, no read";
}

TEST_P(ValidacionArticulo, ASizeArticleSpreadsItsQuantityOverTheVariantRows) {
  // Makes the three variants REM|S, REM|M and REM|L with a price in list 1 each. REM itself is
  // given no article row: the family exists only through its variants.
  for (const char* talle : {"S", "M", "L"}) {
    const QString codigo = QStringLiteral("REM|") + QString::fromLatin1(talle);
    base->Ejecutar(QStringLiteral("INSERT INTO V_MA_ARTICULOS (IDARTICULO, DESCRIPCION, IDTIPO, IDUNIDAD, TALLEDEFAULT, "
                                  "TasaIVA) VALUES ('%1', 'REMERA %2', '   1', '   1', '%2', 21)")
                       .arg(codigo, QString::fromLatin1(talle)));
    base->Ejecutar(QStringLiteral("INSERT INTO V_MA_PRECIOS (IDLISTA, IDARTICULO, PRECIO, TIPOLISTA) VALUES ('   1', '%1', "
                                  "900, 'V')")
                       .arg(codigo));
  }
  G2().SetTextMatrix(1, Col::Codigo, QStringLiteral("REM"));
  // The fake answers the matrix with S 2, M 0 and L 3, which is the 5 in the editor. A variant
  // with quantity 0 gets no row, so S goes to row 1 and L to row 2.
  servicios.talles.Aceptado = true;
  servicios.talles.Variantes = {{QStringLiteral("REM|S"), QStringLiteral("2")},
                                {QStringLiteral("REM|M"), QStringLiteral("0")},
                                {QStringLiteral("REM|L"), QStringLiteral("3")}};
  // verificaTalle receives only the code. The row comes from the grid's current cell and the
  // quantity from txtEdit2, so both must be in place before the call; the recorded "REM|5"
  // confirms the latter.
  G2().SetRow(1);
  qxtest::Control<QLineEdit>(*w, QStringLiteral("txtEdit2"))->setText(QStringLiteral("5"));
  EXPECT_TRUE(voucher::RamasValidacion(*w).verificaTalle(QStringLiteral("REM")));
  EXPECT_EQ(servicios.matrices, QStringList{QStringLiteral("REM|5")});
  EXPECT_EQ(Celda(1, Col::Codigo).toStdString(), "REM|S");
  EXPECT_EQ(Celda(1, Col::Cantidad).toStdString(), "2");
  EXPECT_EQ(Celda(1, Col::Descripcion).toStdString(), "REMERA S") << "each variant validated as a typed code";
  EXPECT_EQ(Celda(2, Col::Codigo).toStdString(), "REM|L");
  EXPECT_EQ(Celda(2, Col::Cantidad).toStdString(), "3");
  // The header, the two variant rows and the empty one after them make at least four rows.
  EXPECT_GE(G2().Rows(), 4) << "an empty row follows the last one written";
  EXPECT_TRUE(Celda(G2().Rows() - 1, Col::Codigo).isEmpty());

  // No variants: no matrix, false.
  servicios.matrices.clear();
  // An article without variants answers false and opens no matrix, so the caller can go on with it
  // as an ordinary code.
  EXPECT_FALSE(voucher::RamasValidacion(*w).verificaTalle(QStringLiteral("1")));
  EXPECT_TRUE(servicios.matrices.isEmpty());
}

// The same spread through the variants window the program registers, its quantities typed with
// the keys.
TEST_P(ValidacionArticulo, ASizeArticleSpreadsItsQuantityThroughTheRealVariantsWindow) {
  for (const char* talle : {"S", "M", "L"}) {
    const QString codigo = QStringLiteral("REM|") + QString::fromLatin1(talle);
    base->Ejecutar(QStringLiteral("INSERT INTO V_MA_ARTICULOS (IDARTICULO, DESCRIPCION, IDTIPO, IDUNIDAD, TALLEDEFAULT, "
                                  "TasaIVA) VALUES ('%1', 'REMERA %2', '   1', '   1', '%2', 21)")
                       .arg(codigo, QString::fromLatin1(talle)));
    base->Ejecutar(QStringLiteral("INSERT INTO V_MA_PRECIOS (IDLISTA, IDARTICULO, PRECIO, TIPOLISTA) VALUES ('   1', '%1', "
                                  "900, 'V')")
                       .arg(codigo));
  }
  // Registers the program's own windows, so the quantities pass through the real dialog and not
  // through the answer of the fake.
  articles::RegistraVentanas();
  // The services are installed for the whole program and would outlive the test. Clearing them in
  // a destructor also covers an early exit.
  struct Quita {
    ~Quita() {
      voucher::ServiciosMostrador::Instalar(nullptr);
      voucher::ServiciosLlamador::Instalar(nullptr);
    }
  } quita;
  // The target is looked up again for every key, because a key can open an editor that takes the
  // focus. Pending events are run after each one so that the next key meets the finished change.
  const auto tecla = [](int codigo, const QString& texto = QString()) {
    QWidget* destino = QApplication::focusWidget();
    QKeyEvent pulsa(QEvent::KeyPress, codigo, Qt::NoModifier, texto);
    QApplication::sendEvent(destino, &pulsa);
    QKeyEvent suelta(QEvent::KeyRelease, codigo, Qt::NoModifier, texto);
    QApplication::sendEvent(destino, &suelta);
    QApplication::processEvents();
  };
  // Rows in code order: REM|L, REM|M, REM|S.
  puesto.operador.GuionModal(QStringLiteral("FrmSexoTalleColor"), [&](QObject* o) {
    // Runs in place of the dialog's modal loop when the window of that name is opened, so it must
    // be registered before verificaTalle is called. It shows the dialog, types into it and returns
    // its result, which is what the caller sees as the operator's answer.
    auto* v = static_cast<QDialog*>(o);
    v->show();
    QApplication::setActiveWindow(v);
    QApplication::processEvents();
    // The 3 goes to REM|L, the first row. Return and Down together lead to the third row, REM|S,
    // which takes the 2; REM|M is passed over and stays without a quantity. F2 then confirms.
    tecla(Qt::Key_3, QStringLiteral("3"));
    tecla(Qt::Key_Return, QStringLiteral("\r"));
    tecla(Qt::Key_Down);
    tecla(Qt::Key_2, QStringLiteral("2"));
    tecla(Qt::Key_Return, QStringLiteral("\r"));
    tecla(Qt::Key_F2);
    return v->result();
  });
  G2().SetTextMatrix(1, Col::Codigo, QStringLiteral("REM"));
  G2().SetRow(1);
  qxtest::Control<QLineEdit>(*w, QStringLiteral("txtEdit2"))->setText(QStringLiteral("5"));
  EXPECT_TRUE(voucher::RamasValidacion(*w).verificaTalle(QStringLiteral("REM"))) << Mensajes().toStdString();
  // L stands first here because the window lists the variants by code, whereas the fake of the
  // test before gave S first.
  EXPECT_EQ(Celda(1, Col::Codigo).toStdString(), "REM|L");
  EXPECT_EQ(Celda(1, Col::Cantidad).toStdString(), "3");
  EXPECT_EQ(Celda(1, Col::Descripcion).toStdString(), "REMERA L");
  EXPECT_EQ(Celda(2, Col::Codigo).toStdString(), "REM|S");
  EXPECT_EQ(Celda(2, Col::Cantidad).toStdString(), "2");
}

// The same cells typed with real key events over the grid.
TEST_P(ValidacionArticulo, TypedWithTheKeysABarCodeEntersItsArticleAndANegativeQuantityIsRefused) {
  const auto tecla = [](int codigo, const QString& texto) {
    QWidget* destino = QApplication::focusWidget();
    QKeyEvent pulsa(QEvent::KeyPress, codigo, Qt::NoModifier, texto);
    QApplication::sendEvent(destino, &pulsa);
    QKeyEvent suelta(QEvent::KeyRelease, codigo, Qt::NoModifier, texto);
    QApplication::sendEvent(destino, &suelta);
    QApplication::processEvents();
  };
  const auto escribe = [&](const QString& texto) {
    // Qt's key codes for digits, capital letters and the minus sign equal their character codes,
    // so the upper-case character serves as the key. The text sent along keeps the original
    // character, and that is what the editor receives.
    for (QChar c : texto) tecla(c.toUpper().unicode(), QString(c));
    tecla(Qt::Key_Return, QStringLiteral("\r"));
  };
  // The first key goes to whatever has the focus, so the grid's view must have it before anything
  // is typed.
  qxtest::Control<ui::FlexGridView>(*w, QStringLiteral("MSFlexGrid2"))->setFocus();
  QApplication::processEvents();
  G2().MoverA(1, Col::Codigo);

  escribe(QStringLiteral("7790001000014"));
  EXPECT_FALSE(w->Comprobante.ErrorValidacion) << Mensajes().toStdString();
  EXPECT_EQ(Celda(1, Col::Codigo).toStdString(), "1");
  EXPECT_EQ(Celda(1, Col::Descripcion).toStdString(), "CARTUCHO TINTA NEGRA");
  // An accepted code moves the cursor to the quantity, which is why the "-3" typed below needs no
  // move of its own.
  EXPECT_EQ(G2().Col(), Col::Cantidad);

  // The user's rights are loaded as MOSTRADOR and the connection is then given back to
  // ADMINISTRADOR, in that order, so that only the right to negative quantities is missing.
  ModGlobal::Estado().DbDllPrincipal().gUsuario = QStringLiteral("MOSTRADOR");
  ModGlobal::Estado().UsuarioActual = QStringLiteral("MOSTRADOR");
  w->DatosUsuario();
  ModGlobal::Estado().DbDllPrincipal().gUsuario = QStringLiteral("ADMINISTRADOR");
  escribe(QStringLiteral("-3"));
  EXPECT_TRUE(w->Comprobante.ErrorValidacion);
  EXPECT_EQ(Ultimo().toStdString(), "No esta habilitado para ingresar cantidades en negativo");
  EXPECT_EQ(G2().Col(), Col::Cantidad) << "a refused cell keeps the focus";
  EXPECT_EQ(util::TextoANumero(Celda(1, Col::Cantidad)), 1.0) << "the refused negative leaves the quantity the line held";

  puesto.operador.Limpiar();
  // The refusal put the line's quantity of 1 back in the editor. The 5 has to replace it: joined
  // to it, the cell would end up with another number.
  escribe(QStringLiteral("5"));
  EXPECT_FALSE(w->Comprobante.ErrorValidacion) << Mensajes().toStdString();
  EXPECT_EQ(util::TextoANumero(Celda(1, Col::Cantidad)), 5.0) << "the quantity typed after the refusal enters";
  EXPECT_NE(G2().Col(), Col::Cantidad) << "and the cursor moves on";
}

// A same-day open order of the article (of the server's date, as the save dates it) takes the
// quantity only while it is still open.
class PedidoDelDia : public ValidacionArticulo {
 public:
  // GTEST_SKIP and FAIL leave only the base SetUp, so without the check below this function would
  // go on with a null base.
  void SetUp() override {
    ValidacionArticulo::SetUp();
    if (IsSkipped() || HasFailure()) return;
    // An open order of the current unit, for the header's own account and dated by the database's
    // clock. The statement after it gives the order a line of 4 units of article 1.
    base->Ejecutar(QStringLiteral("INSERT INTO V_MV_CPTE (TC, IDCOMPROBANTE, IDCOMPLEMENTO, FECHA, CUENTA, ANULADA, FINALIZADA, "
                                  "UNEGOCIO) VALUES ('NP', '000100000050X', 0, CAST(GETDATE() AS DATE), '1.3.0001', 0, 0, '   1')"));
    base->Ejecutar(QStringLiteral("INSERT INTO V_MV_CPTEINSUMOS (TC, IDCOMPROBANTE, IDCOMPLEMENTO, IDARTICULO, CANTIDAD) "
                                  "VALUES ('NP', '000100000050X', 0, '") +
                   util::CodigoSQL(QStringLiteral("1"), 25) + QStringLiteral("', 4)"));
    qxtest::Control<QComboBox>(*w, QStringLiteral("CmbTC"))->addItem(QStringLiteral("Nota de Pedido") + QString(30, QLatin1Char(' ')) + QStringLiteral("NP"));
    // The entry just added is the last one, and selecting it turns the voucher into an order note
    // (NP).
    qxtest::Control<QComboBox>(*w, QStringLiteral("CmbTC"))->setCurrentIndex(qxtest::Control<QComboBox>(*w, QStringLiteral("CmbTC"))->count() - 1);
    w->Inicio.EsSoloNotasPedidoCD = true;
    // The header and two articles. The second one shows a deletion: when row 1 is taken out,
    // article 2 moves up into its place.
    G2().SetRows(3);
    G2().SetTextMatrix(1, Col::Codigo, QStringLiteral("1"));
    G2().SetTextMatrix(2, Col::Codigo, QStringLiteral("2"));
  }
  // Reads the order line from the database, not from the window. A missing line gives -1, which no
  // test expects, so a line deleted by mistake cannot pass for a quantity.
  double CantidadPedida() {
    const auto dato = base->Dato(QStringLiteral("SELECT CANTIDAD FROM V_MV_CPTEINSUMOS WHERE TC = 'NP' AND IDCOMPROBANTE = '000100000050X'"));
    return dato ? util::TextoANumero(util::TextoCampo(*dato)) : -1;
  }
};

// Typing 7 and answering Yes sets the order's line from 4 to 7, not to 11: the new quantity
// replaces the old one. The row then leaves this grid, which goes from three rows to two.
// ErrorValidacion is raised although the change was made, so callers cannot read it as a failure
// of the order's update.
TEST_P(PedidoDelDia, YesMovesTheQuantityIntoTheOpenOrderAndDropsTheLine) {
  ASSERT_EQ(w->FNTC().toStdString(), "NP");
  puesto.operador.ResponderMsgBox(ui::vbYes, QStringLiteral("El articulo 1 ha sido solicitado en el"));
  Valida(1, Col::Cantidad, QStringLiteral("7"));
  EXPECT_TRUE(w->Comprobante.ErrorValidacion);
  EXPECT_EQ(Ultimo().toStdString(), "Se han Modificado las cantidades del pedido anterior");
  EXPECT_THAT(puesto.operador.Mensajes().join("|").toStdString(),
              ::testing::HasSubstr("Pedido Nro: 000100000050X\r\nCantidad pedida: 4"));
  EXPECT_EQ(CantidadPedida(), 7.0);
  EXPECT_EQ(G2().Rows(), 2) << "the line left this voucher";
  EXPECT_EQ(Celda(1, Col::Codigo).toStdString(), "2");
  EXPECT_FALSE(qxtest::Control<QLineEdit>(*w, QStringLiteral("txtEdit2"))->isVisible());
}

TEST_P(PedidoDelDia, AnOrderPreparedMeanwhileKeepsItsQuantityAndTheLineStays) {
  // The callback runs while the question is open, after the order was found open and before it is
  // written. The test passes only if the state is checked again at the moment of writing. Other
  // boxes simply get OK.
  puesto.operador.SetResponderMsgBox([this](const ui::OperadorGuionado::Caja& c) {
    if (!c.prompt.startsWith(QLatin1String("El articulo 1 ha sido solicitado"))) return ui::vbOK;
    // Another station prepares the order while the question is on screen.
    base->Ejecutar(QStringLiteral("UPDATE V_MV_CPTE SET FECHAPREPARACION = '15/01/2024' WHERE TC = 'NP'"));
    return ui::vbYes;
  });
  Valida(1, Col::Cantidad, QStringLiteral("7"));
  EXPECT_FALSE(w->Comprobante.ErrorValidacion) << Mensajes().toStdString();
  EXPECT_EQ(CantidadPedida(), 4.0) << "a prepared order is not changed";
  EXPECT_THAT(Mensajes().toStdString(), ::testing::HasSubstr("ya fue preparado, anulado o finalizado"));
  EXPECT_EQ(G2().Rows(), 3);
  EXPECT_EQ(Celda(1, Col::Cantidad).toStdString(), "7") << "the quantity stays in this voucher";

  for (const char* cierre : {"ANULADA = 1", "FINALIZADA = 1"}) {
    SCOPED_TRACE(cierre);
    // The order is opened again before each round, so that the question is asked and the one flag
    // set during it is the only reason to leave the order alone.
    base->Ejecutar(QStringLiteral("UPDATE V_MV_CPTE SET FECHAPREPARACION = NULL, ANULADA = 0, FINALIZADA = 0"));
    puesto.operador.SetResponderMsgBox([this, cierre](const ui::OperadorGuionado::Caja& c) {
      if (!c.prompt.startsWith(QLatin1String("El articulo 1 ha sido solicitado"))) return ui::vbOK;
      base->Ejecutar(QStringLiteral("UPDATE V_MV_CPTE SET ") + QString::fromLatin1(cierre));
      return ui::vbYes;
    });
    Valida(1, Col::Cantidad, QStringLiteral("9"));
    EXPECT_FALSE(w->Comprobante.ErrorValidacion);
    EXPECT_EQ(CantidadPedida(), 4.0);
  }
}

// Each case breaks a single condition of the search. The order is then not found, so the question
// never appears, the order keeps its 4 and the line stays in the voucher.
TEST_P(PedidoDelDia, OnlyTodaysOpenOrdersOfTheBusinessUnitAreAsked) {
  const struct {
    const char* nombre;
    const char* cambio;
  } casos[] = {
      {"of yesterday", "FECHA = DATEADD(day, -1, CAST(GETDATE() AS DATE))"},
      {"of another business unit", "UNEGOCIO = '   2'"},
      {"prepared", "FECHAPREPARACION = CAST(GETDATE() AS DATE)"},
      {"annulled", "ANULADA = 1"},
      {"finished", "FINALIZADA = 1"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nombre);
    // Puts every condition back, so that the change that follows is the only one in force and not
    // added to those of earlier cases.
    base->Ejecutar(QStringLiteral("UPDATE V_MV_CPTE SET FECHA = CAST(GETDATE() AS DATE), UNEGOCIO = '   1', "
                                  "FECHAPREPARACION = NULL, ANULADA = 0, FINALIZADA = 0 WHERE TC = 'NP'"));
    base->Ejecutar(QStringLiteral("UPDATE V_MV_CPTE SET ") + QString::fromLatin1(c.cambio) + QStringLiteral(" WHERE TC = 'NP'"));
    puesto.operador.Limpiar();
    Valida(1, Col::Cantidad, QStringLiteral("7"));
    EXPECT_FALSE(w->Comprobante.ErrorValidacion) << Mensajes().toStdString();
    EXPECT_THAT(Mensajes().toStdString(), ::testing::Not(::testing::HasSubstr("ha sido solicitado")));
    EXPECT_EQ(CantidadPedida(), 4.0);
    EXPECT_EQ(G2().Rows(), 3);
  }
}

// With No, the typed quantity is accepted as in any other line: the order keeps its 4 and the grid
// its three rows.
TEST_P(PedidoDelDia, NoKeepsTheLine) {
  puesto.operador.ResponderMsgBox(ui::vbNo, QStringLiteral("El articulo 1 ha sido solicitado en el"));
  Valida(1, Col::Cantidad, QStringLiteral("7"));
  EXPECT_FALSE(w->Comprobante.ErrorValidacion) << Mensajes().toStdString();
  EXPECT_EQ(CantidadPedida(), 4.0);
  EXPECT_EQ(G2().Rows(), 3);
}

// ------------------------------------------------------------------ price, discount, taxes

TEST_P(ValidacionArticulo, ThePriceCellRefusesALongPriceAndTaxesTheCigaretteArticle) {
  Valida(1, Col::Codigo, QStringLiteral("1"));
  ASSERT_FALSE(w->Comprobante.ErrorValidacion) << Mensajes().toStdString();
  // A leftover value, put there so that the emptying checked below can be seen.
  qxtest::Control<QLineEdit>(*w, QStringLiteral("TxtAux3"))->setText(QStringLiteral("99"));
  Valida(1, Col::Importe, QStringLiteral("1234567890123"));
  EXPECT_TRUE(w->Comprobante.ErrorValidacion);
  EXPECT_EQ(Ultimo().toStdString(), "Precio Incorrecto!");
  EXPECT_TRUE(qxtest::Control<QLineEdit>(*w, QStringLiteral("TxtAux3"))->text().isEmpty()) << "emptied even while hidden";

  w->Inicio.CodigoCigarrillo = QStringLiteral("1");
  puesto.operador.Limpiar();
  // Article 1 now counts as the cigarette article. The price of 105.40 divided by 1.054 gives 100,
  // and 68.1 % of that is the 68.1 expected in the tax cell; the price itself stays at 105.4.
  Valida(1, Col::Importe, QStringLiteral("105.40"));
  EXPECT_EQ(util::TextoANumero(Celda(1, Col::Impuestos)), 68.1) << "68,1 % of the price without the 5,4 %";
  EXPECT_EQ(util::TextoANumero(Celda(1, Col::Importe)), 105.4);
}

// With a maximum of 15, the limit itself passes, and so do zero and a negative discount. 100
// passes as well although it is above the limit, while 20 is refused.
TEST_P(ValidacionArticulo, ADiscountAboveTheMaximumIsRefusedAndOneHundredPasses) {
  Valida(1, Col::Codigo, QStringLiteral("1"));
  ASSERT_FALSE(w->Comprobante.ErrorValidacion) << Mensajes().toStdString();
  w->Cabecera.DescuentoMaximo = vb::Currency::FromDouble(15);
  for (const char* d : {"0", "-5", "15", "100"}) {
    SCOPED_TRACE(d);
    Valida(1, Col::PorcDto, QString::fromLatin1(d));
    EXPECT_FALSE(w->Comprobante.ErrorValidacion) << Mensajes().toStdString();
    EXPECT_EQ(Celda(1, Col::PorcDto).toStdString(), std::string(d));
  }
  puesto.operador.Limpiar();
  Valida(1, Col::PorcDto, QStringLiteral("20"));
  EXPECT_TRUE(w->Comprobante.ErrorValidacion);
  EXPECT_EQ(Ultimo().toStdString(), "No se puede ingresar un descuento mayor al  15 %");
  // Unlike the quantity cell, this one keeps the refused value, so the cell alone does not tell
  // whether the discount was accepted; ErrorValidacion does.
  EXPECT_EQ(Celda(1, Col::PorcDto).toStdString(), "20") << "the refused value stays in the cell";
}

// Typing 7 in a measure cell is neither refused nor stored: the cell keeps what it held. The last
// part shows the tax cell ignoring a typed value while the rows are being validated again.
TEST_P(ValidacionArticulo, TheMeasureCellsChangeNothingOutsideTheLumberYard) {
  Valida(1, Col::Codigo, QStringLiteral("1"));
  for (int col : {Col::Espesor, Col::Ancho, Col::AuxCoeficiente}) {
    const QString antes = Celda(1, col);
    Valida(1, col, QStringLiteral("7"));
    EXPECT_FALSE(w->Comprobante.ErrorValidacion);
    EXPECT_EQ(Celda(1, col), antes);
  }
  w->Comprobante.RecalculandoLineas = true;
  Valida(1, Col::Impuestos, QStringLiteral("50"));
  EXPECT_NE(Celda(1, Col::Impuestos).toStdString(), "50") << "taxes are not rewritten while validating again";
}

// ------------------------------------------------------------------ rules of a line

TEST_P(ValidacionArticulo, ExemptionsByLawAndProformaDescriptions) {
  // The key ends in the account's code, the one SetUp put in the header. It is inserted before the
  // rules first run, so they find it when they read the configuration.
  base->Ejecutar(QStringLiteral("INSERT INTO TA_CONFIGURACION (GRUPO, CLAVE, VALOR, VALORAUX, PoliticaNegocio) VALUES "
                                "('DATOS', 'IVACERO_1.3.0001', 'SI', '', 0)"));
  // Condition 5 or 3 is enough for the exemption, condition 1 needs the account's key, and 6 gets
  // none; the origin is matched whatever its letter case. For a proforma the abbreviated name
  // decides: PROFORMA exempts, PROFORMA10.5 gives the rate written after the word, and any other
  // name keeps 21 or drops to 0 according to roba.
  struct Caso {
    const char* nombre;
    const char* tipo;  // FC or FP
    bool roba;
    const char* condicion;
    const char* procedencia;
    const char* abreviada;
    const char* exento;  // column 19 after the two rules
    const char* iva;     // column 36
  } casos[] = {
      {"final consumer, exempt by law", "FC", false, "5", "EXENTO LEY", "", "1", "21"},
      {"not responsible, exempt by law", "FC", false, "3", "exento ley", "", "1", "21"},
      {"registered with IVACERO_ of the account", "FC", false, "1", "EXENTO LEY", "", "1", "21"},
      {"monotax: no exemption", "FC", false, "6", "EXENTO LEY", "", "0", "21"},
      {"any origin", "FC", false, "5", "NACIONAL", "", "0", "21"},
      {"proforma PROFORMA", "FP", true, "1", "", "PROFORMA", "1", "21"},
      {"proforma with its rate", "FP", true, "1", "", "PROFORMA10.5", "0", "10.5"},
      {"proforma without taking VAT", "FP", false, "1", "", "LAVANDINA", "0", "0"},
      {"proforma taking VAT", "FP", true, "1", "", "LAVANDINA", "0", "21"},
  };
  qxtest::Control<QComboBox>(*w, QStringLiteral("CmbTC"))->addItem(QStringLiteral("Proforma") + QString(30, QLatin1Char(' ')) + QStringLiteral("FP"));
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    // FC is the entry SetUp added at index 0, and FP the one just added at the end.
    qxtest::Control<QComboBox>(*w, QStringLiteral("CmbTC"))->setCurrentIndex(QString::fromLatin1(c.tipo) == QLatin1String("FC") ? 0 : qxtest::Control<QComboBox>(*w, QStringLiteral("CmbTC"))->count() - 1);
    w->Comprobante.RobaIvaProforma = c.roba;
    // Both cells go back to their starting values because the rules write only where they apply; a
    // result from the case before would otherwise look like one of this case.
    G2().SetTextMatrix(1, Col::AuxEsExento, QStringLiteral("0"));
    G2().SetTextMatrix(1, Col::IVA, QStringLiteral("21"));
    ChequeosDe(*w).AsignaIvaProformaEspecial(1, QString::fromLatin1(c.abreviada));
    ChequeosDe(*w).ExentoPorLey(1, QString::fromLatin1(c.procedencia), QString::fromLatin1(c.condicion));
    EXPECT_EQ(Celda(1, Col::AuxEsExento).toStdString(), std::string(c.exento));
    EXPECT_EQ(Celda(1, Col::IVA).toStdString(), std::string(c.iva));
  }
  // Another account has no IVACERO_ key.
  qxtest::Control<QComboBox>(*w, QStringLiteral("CmbTC"))->setCurrentIndex(0);
  // The same origin and condition 1 that were exempt above now leave the row at 0, since only the
  // account has changed.
  w->PoneCampo(QStringLiteral("CUENTA"), QStringLiteral("1.3.0002"));
  G2().SetTextMatrix(1, Col::AuxEsExento, QStringLiteral("0"));
  ChequeosDe(*w).ExentoPorLey(1, QStringLiteral("EXENTO LEY"), QStringLiteral("1"));
  EXPECT_EQ(Celda(1, Col::AuxEsExento).toStdString(), "0");
  // The special invoicing leaves the row alone.
  w->Comprobante.FacturacionEspecialEnCurso = true;
  // Condition 5 was exempt in the first case without any key, so it is the flag alone that stops
  // the rule here.
  ChequeosDe(*w).ExentoPorLey(1, QStringLiteral("EXENTO LEY"), QStringLiteral("5"));
  EXPECT_EQ(Celda(1, Col::AuxEsExento).toStdString(), "0");
}

// The article was sold with 3 and 5 % on the January voucher and with 10 % on the June one. The
// earliest voucher wins, and within it the line entered last, which gives 5.
TEST_P(ValidacionArticulo, ANewLineTakesTheCustomersEarliestDiscountOnTheArticle) {
  const QString tres = util::CodigoSQL(QStringLiteral("3"), 25);
  const QStringList filas = {
      QStringLiteral("INSERT INTO V_MV_CPTE (TC, IDCOMPROBANTE, FECHA, CUENTA) VALUES ('FC', '000100000070A', "
                     "'10/01/2023', '1.3.0001')"),
      QStringLiteral("INSERT INTO V_MV_CPTE (TC, IDCOMPROBANTE, FECHA, CUENTA) VALUES ('FC', '000100000071A', "
                     "'10/06/2023', '1.3.0001')"),
      QStringLiteral("INSERT INTO V_MV_CPTEINSUMOS (TC, IDCOMPROBANTE, IDCOMPLEMENTO, IDARTICULO, CANTIDAD, PORCDTO) "
                     "VALUES ('FC', '000100000070A', 0, '%1', 1, 3)").arg(tres),
      QStringLiteral("INSERT INTO V_MV_CPTEINSUMOS (TC, IDCOMPROBANTE, IDCOMPLEMENTO, IDARTICULO, CANTIDAD, PORCDTO) "
                     "VALUES ('FC', '000100000070A', 0, '%1', 1, 5)").arg(tres),
      QStringLiteral("INSERT INTO V_MV_CPTEINSUMOS (TC, IDCOMPROBANTE, IDCOMPLEMENTO, IDARTICULO, CANTIDAD, PORCDTO) "
                     "VALUES ('FC', '000100000071A', 0, '%1', 1, 10)").arg(tres),
  };
  for (const QString& f : filas) base->Ejecutar(f);
  // establecerDescuento receives only the article, so the row it writes is the grid's current one
  // and must be chosen first.
  G2().SetRow(1);
  // A value that appears in none of the earlier sales, so an untouched cell can be told from a
  // written one.
  G2().SetTextMatrix(1, Col::PorcDto, QStringLiteral("2"));
  ChequeosDe(*w).establecerDescuento(QStringLiteral("3"));
  EXPECT_EQ(Celda(1, Col::PorcDto).toStdString(), "2") << "per-article discounts are off";
  w->Comprobante.DescuentoPorArticulos = true;
  ChequeosDe(*w).establecerDescuento(QStringLiteral("3"));
  EXPECT_EQ(util::TextoANumero(Celda(1, Col::PorcDto)), 5.0) << "the earliest voucher, its line of the highest id";
  ChequeosDe(*w).establecerDescuento(QStringLiteral("4"));
  EXPECT_EQ(util::TextoANumero(Celda(1, Col::PorcDto)), 5.0) << "no earlier discount: the cell keeps its value";
}

// TEST_P cases belong to the fixture they name and are not inherited, so the derived fixture needs
// its own instantiation and runs only its own tests.
INSTANTIATE_TEST_SUITE_P(Motores, PedidoDelDia, qxtest::kMotores, qxtest::NombreMotorParam);

INSTANTIATE_TEST_SUITE_P(Motores, ValidacionArticulo, qxtest::kMotores, qxtest::NombreMotorParam);

}  // namespace
