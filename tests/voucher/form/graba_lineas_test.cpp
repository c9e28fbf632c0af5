// The save's row writers of the sales voucher window, on the demo company and its stored source
// vouchers, on both engines: the article rows and the updates of the source's lines, the task
// rows, the observation rows and bonus stamps, the stock reservations, the closing of a
// prepared order, the application rows and closings of the sources, and the save's switches
// from the voucher type. Each writer only appends to the sentence list; the tests run the list
// as the save does, as one transaction script, and read what it stored.
#include <gmock/gmock.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

#include "common/sql/Scripts.h"
#include "support/ControlesVentana.h"
#include "data/DB_Dll.h"
#include "platform/util/Valores.h"
#include "platform/vb/Conversion.h"
#include "platform/vb/Strings.h"
#include "session/ModGlobal.h"
#include "support/Base.h"
#include "support/ConfiguracionBase.h"
#include "support/PuertosMotor.h"
#include "support/Puesto.h"
#include "support/ServiciosCargaFalsos.h"
#include "support/VentanaVentas.h"
#include "voucher/engine/ClsCmnCptes.h"
#include "voucher/engine/ColumnasGrillas.h"
#include "voucher/engine/clsTotales.h"
#include "voucher/form/widgets/FrmMvVentas.h"
#include "voucher/form/widgets/GrabacionVentana.h"

using voucher::FrmMvVentas;
namespace A = ::ColArticulos;
namespace T = ::ColTareas;
namespace O = ::ColConceptos;
using ::testing::HasSubstr;

namespace {

using voucher::GrabacionDeVentana;

// Codes are stored padded with blanks on the left and Texto does not trim, so the tests compare
// and filter with the padded text. Where the loader reads a row back, both sides are brought to
// the plain 21 and 23 with vb::Trim.
const QString kArticulo = QStringLiteral("                       21");
const QString kHarina = QStringLiteral("                       23");
// A voucher number is 13 characters: four of branch, eight of number and one letter, so this one
// is 0007, 00000001 and R. The application rows store it both whole and in those three parts, and
// the tests join the parts again to compare them.
const QString kRemito = QStringLiteral("000700000001R");
const QString kPedido = QStringLiteral("000700000001X");
const QString kFactura = QStringLiteral("000700000001A");
// The number most tests save under. Many checks filter by IDCOMPROBANTE alone, without the type,
// so no other stored voucher may carry it, and tests with several cases delete its rows between
// one case and the next.
const QString kNueva = QStringLiteral("000700000009A");

// A test fills the grids through Articulo and Concepto or directly, calls a writer that appends to
// lista, runs the list with Corre and reads the result from base with Numero, Texto and the rest.
// A writer stores nothing by itself, so a check on the tables placed before Corre sees the earlier
// state, and a check on the list must come before it, as Corre empties the list.
class GrabaLineas : public ::testing::TestWithParam<qxtest::Motor> {
 public:
  // The order matters: the session opens on the base, the window is made under that session, the
  // grids are handed to the engine, and the type is chosen last.
  void SetUp() override {
    puesto.operador.SetSinRespuesta(ui::OperadorGuionado::SinRespuesta::Predeterminada);
    qxtest::DefinicionBase d;
    d.demo = true;
    // Rows the tests need beyond the demo data: a work order task without invoice, two bonuses
    // that no voucher has taken yet and a received bonus detail without credit note. The tests
    // then look for the stamps the writers put on them.
    d.filas = {
        QStringLiteral("INSERT INTO V_MV_CPTETAREAS (TC, IDCOMPROBANTE, IDCOMPLEMENTO, IDTAREA, DESCRIPCION) VALUES "
                       "('OT', '000700000001O', 0, '   9', 'RELEVAMIENTO')"),
        QStringLiteral("INSERT INTO v_mv_bonos (IDTIPOBONO, IDBONO, IMPORTE) VALUES ('BX', 1500, 100)"),
        QStringLiteral("INSERT INTO v_mv_bonos (IDTIPOBONO, IDBONO, IMPORTE) VALUES ('BX', 1501, 100)"),
        QStringLiteral("INSERT INTO V_MV_BONOS_DETALLE (CUENTA, FECHARECEPCION, IMPORTE) VALUES "
                       "('1.3.0001', '01/02/2024', 100)"),
    };
    // The macro declares the local variable creada, which is then moved into the member so that
    // the base lives until TearDown.
    QX_BASE_TEMPORAL(creada, GetParam(), d);
    base = std::move(creada);
    AbreSesion();
    w = qxtest::VentanaVentas();
    w->Comprobante.MonedaCpte = QStringLiteral("1");
    // The general VAT rate. Article lines that are taxed but show rate 0, and tasks without a rate
    // of their own, are expected to store this 21.
    w->Inicio.AlicIvaGeneral = 21;
    w->PoneCampo(QStringLiteral("CUENTA"), QStringLiteral("1.3.0001"));
    w->PoneCampo(QStringLiteral("CONDICIONIVA"), QStringLiteral("1"));
    w->gCmnCpte().InicializaGrids(w->MSFlexGrid1, w->MSFlexGrid2, w->MSFlexGrid3, &w->EditorDe(qxtest::Control<QLineEdit>(*w, QStringLiteral("TxtEdit"))),
                                  &w->EditorDe(qxtest::Control<QLineEdit>(*w, QStringLiteral("txtEdit2"))), &w->EditorDe(qxtest::Control<QLineEdit>(*w, QStringLiteral("txtEdit3"))), w->obj(), QStringLiteral("FC"),
                                  qxtest::Grilla(*w, QStringLiteral("MSFlexGrid4")));
    // Here the grids get their meaning: the first holds tasks, the second articles, the third
    // other concepts. Cutting them to one row leaves just the header, row 0, so the first row a
    // test adds is row 1 and its position can be compared with the stored SECUENCIA.
    for (auto [g, n] : {std::pair{w->MSFlexGrid1, T::kColumnas}, std::pair{w->MSFlexGrid2, A::kColumnas},
                        std::pair{w->MSFlexGrid3, O::kColumnas}}) {
      // Widens a grid that lacks columns and leaves a wider one alone, so that the helpers can
      // write to the columns named by the constants.
      if (g->Cols() < n) g->SetCols(n);
      g->SetRows(1);
    }
    Tipo("Factura", "FC");
  }
  // The reverse of SetUp: the window goes first, while the session state and the base still exist,
  // then the state is reset, and the base goes last. The state is global, so without the reset a
  // flag such as Maderera would reach the next test.
  void TearDown() override {
    w.reset();
    ModGlobal::Estado().Reset();
    base.reset();
  }
  // Apart from SetUp it is needed after each reset of the global state, which loses the business
  // unit and the cash desk too. The desk is given as a bare 3 and the article rows store it padded
  // to four characters.
  void AbreSesion() {
    qxtest::AbreSesionVentas(*base);
    ModGlobal::Estado().UnidadNegocioActual = QStringLiteral("   1");
    ModGlobal::Estado().CajaActual = QStringLiteral("3");
  }
  // The state is reset and the session opened again so that a value read before the change is not
  // used any more. Whatever else a test had put into the global state is lost here, so such
  // settings belong after this call; the window and its grids stay as they are.
  void Config(const char* clave, const char* valor) {
    qxtest::PoneConfiguracion(*base, clave, valor);
    ModGlobal::Estado().Reset();
    AbreSesion();
  }
  // The voucher type chosen in CmbTC.
  void Tipo(const char* caption, const char* codigo) {
    // The item is the caption, thirty blanks and the code, so the type's code stands at the end of
    // the text. Both parts count: a later test keeps the code FC and changes the caption alone to
    // get another result.
    qxtest::Control<QComboBox>(*w, QStringLiteral("CmbTC"))->addItem(QString::fromLatin1(caption) + QString(30, QLatin1Char(' ')) + QString::fromLatin1(codigo));
    // Each call appends an item, even for a type already in the box, so the new one is chosen by
    // its position, count minus one, and not by its text.
    qxtest::Control<QComboBox>(*w, QStringLiteral("CmbTC"))->setCurrentIndex(qxtest::Control<QComboBox>(*w, QStringLiteral("CmbTC"))->count() - 1);
  }
  // An article row: code, quantity, unit price, VAT rate and the source line it came from.
  int Articulo(const QString& codigo, const char* cantidad, const char* precio = "100", const char* iva = "21",
               const char* secuenciaOrigen = "") {
    ui::FlexGrid& g = *w->MSFlexGrid2;
    // The old row count is the index of the new row: with the header alone Rows is 1 and the
    // article goes into row 1. The caller gets that index to change single cells afterwards, and
    // the writer stores it as SECUENCIA.
    const int fila = g.Rows();
    g.SetRows(fila + 1);
    g.SetTextMatrix(fila, A::Codigo, codigo);
    g.SetTextMatrix(fila, A::Descripcion, QStringLiteral("ARTICULO"));
    g.SetTextMatrix(fila, A::UD, QStringLiteral("1"));
    g.SetTextMatrix(fila, A::Deposito, QStringLiteral("1"));
    g.SetTextMatrix(fila, A::Cantidad, QString::fromLatin1(cantidad));
    // The coefficient repeats the quantity. Ordinary lines do not store it as EQUIV_UDBASE: a
    // quantity of 2 gives 1 there. The lumber yard test puts its own value here and expects that
    // one stored.
    g.SetTextMatrix(fila, A::AuxCoeficiente, QString::fromLatin1(cantidad));
    g.SetTextMatrix(fila, A::Importe, QString::fromLatin1(precio));
    g.SetTextMatrix(fila, A::AuxPrecioSinIVA, QString::fromLatin1(precio));
    // The total is worked out from the two texts as amounts, so 2 at 100 gives 200. The texts use
    // a decimal comma, as the window shows them.
    g.SetTextMatrix(fila, A::Total,
                    vb::CStr(vb::Variant(util::TextoAImporte(QString::fromLatin1(cantidad)) *
                                         util::TextoAImporte(QString::fromLatin1(precio)))));
    g.SetTextMatrix(fila, A::IVA, QString::fromLatin1(iva));
    // 0 marks a taxed line and -1 an exempt one; the cases that need an exempt line overwrite this
    // cell.
    g.SetTextMatrix(fila, A::AuxEsExento, QStringLiteral("0"));
    g.SetTextMatrix(fila, A::AuxIdUnidadBase, QStringLiteral("1"));
    g.SetTextMatrix(fila, A::AuxCantidadUD, QString::fromLatin1(cantidad));
    // The SECUENCIA of the source's line. An empty text means the row names no source line, which
    // the writer treats differently for a delivery note and for an order.
    g.SetTextMatrix(fila, A::AuxSecuenciaOrigen, QString::fromLatin1(secuenciaOrigen));
    return fila;
  }
  // An other-concepts row as the loads leave it: detail, amount, column 4 (the source kind, the
  // bonus type or "Mutual") and column 5 (the bonus, task, work order or item).
  void Concepto(const QString& detalle, const char* importe, const char* tipo, const QString& referencia) {
    // The amount without VAT stays empty in these rows; tests that need it fill the grid
    // themselves.
    ui::FlexGrid& g = *w->MSFlexGrid3;
    const int fila = g.Rows();
    g.SetRows(fila + 1);
    g.SetTextMatrix(fila, O::Detalle, detalle);
    g.SetTextMatrix(fila, O::Importe, QString::fromLatin1(importe));
    g.SetTextMatrix(fila, O::TipoOrigen, QString::fromLatin1(tipo));
    g.SetTextMatrix(fila, O::IdBonificacion, referencia);
  }
  // Runs the article writer with settings that suit most tests: no share of perceptions and a
  // voucher without source unless one is given. The rate the writer hands back through porIva is
  // dropped here, so the test that checks it calls the writer directly.
  void Insumos(const QString& tc, const QString& id, const QString& apTc = QString(), const QString& ap = QString()) {
    vb::Currency proporcional;
    double porIva = 0;
    bool descarga = true;
    // The helper takes the source's type before its number, while the writer takes the number
    // first. Both are QString, so swapping them would compile and look for a source that does not
    // exist.
    GrabacionDeVentana(*w)->ActualizaInsumosComprobante(lista, tc, id, QStringLiteral("1"), QString(), ap, apTc, vb::Currency(1), descarga,
                                   proporcional, porIva, false);
  }
  // The list run as one transaction script on the session's connection.
  void Corre() {
    // Starts as true, so the assertion holds only if the call itself reports success.
    bool fallido = true;
    long nro = 0;
    QString script, texto;
    ModGlobal::GActualizarDatoScript(lista, fallido, nro, false, false, script, texto, false);
    // The message carries the engine's text and the whole script, as a failure may show on one
    // engine only. A fatal assertion leaves just this helper: the test goes on, with the list
    // still full.
    ASSERT_FALSE(fallido) << texto.toStdString() << "\n" << script.toStdString();
    // Back to the one empty sentence a fresh test starts with, so the next writer call does not
    // repeat sentences already stored.
    lista = {QString()};
  }
  // A query without a row gives -12345 rather than 0, so a check for 0 fails when the row was not
  // written. Marcado relies on the same number to tell a missing row from a set bit.
  double Numero(const QString& sql) {
    const auto v = base->Dato(sql);
    return v ? util::TextoANumero(*v) : -12345;
  }
  // A missing row gives a text that no column holds, so it cannot pass for an empty value. Nothing
  // is trimmed: the padding of codes is part of what is checked.
  QString Texto(const QString& sql) {
    const auto v = base->Dato(sql);
    return v ? util::TextoCampo(*v) : QStringLiteral("<sin fila>");
  }
  // A BIT column: set or not.
  bool Marcado(const QString& sql) { return Numero(sql) != 0 && Numero(sql) != -12345; }
  // Searches by number alone, so a number must belong to one voucher type in these tests; the
  // letter at the end keeps them apart. A voucher that is not stored counts as not finished.
  bool Finalizada(const QString& id) {
    return Marcado(QStringLiteral("SELECT FINALIZADA FROM V_MV_CPTE WHERE IDCOMPROBANTE = '%1'").arg(id));
  }
  // True only when the row exists and its column is Null. A missing row gives false, so expecting
  // Null also proves that the row was written.
  bool EsNulo(const QString& sql) {
    const auto v = base->Dato(sql);
    return v && v->IsNull();
  }
  // The quantity still to invoice of one stored line, or -12345 when there is no such line. The
  // two texts are filled by one arg call and the number by the next, which takes the remaining %3.
  double AFacturar(const QString& tc, const QString& id, int secuencia) {
    return Numero(QStringLiteral("SELECT CANTIDADAFACTURAR FROM V_MV_CPTEINSUMOS WHERE TC = '%1' AND "
                                 "IDCOMPROBANTE = '%2' AND SECUENCIA = %3")
                      .arg(tc, id)
                      .arg(secuencia));
  }
  // With nothing appended the list holds its one empty sentence and this gives an empty text,
  // which is how the tests check that a writer added nothing.
  QString Script() const { return lista.join(QStringLiteral("\n")); }

  qxtest::Puesto puesto;
  std::unique_ptr<qxtest::BaseTemporal> base;
  // Declared after the base, so that it is also destroyed before it if TearDown did not get to
  // run.
  std::unique_ptr<FrmMvVentas> w;
  QStringList lista{QString()};
};

// ------------------------------------------------------------------ article rows

TEST_P(GrabaLineas, TheGridCleaningBlanksZeroLinesAndTheRowsKeepTheirGridPositions) {
  // Four rows, one of each kind: 1 is an ordinary line, 2 has quantity 0, 3 is a text line with
  // code * and quantity 0, and 4 has a blank code but a quantity. The cleaning empties row 2 alone
  // and does not remove it, so the stored lines are 1, 3 and 4.
  Articulo(kArticulo, "2", "100", "21");
  Articulo(kHarina, "0");
  const int texto = Articulo(QStringLiteral("*"), "0");
  w->MSFlexGrid2->SetTextMatrix(texto, A::Descripcion, QStringLiteral("ENTREGAR POR LA TARDE"));
  const int blancos = Articulo(QStringLiteral("   "), "1");
  GrabacionDeVentana(*w)->LimpiarGrid();
  EXPECT_EQ(w->MSFlexGrid2->TextMatrix(2, A::Codigo), QString());
  EXPECT_EQ(w->MSFlexGrid2->TextMatrix(2, A::Descripcion), QString());
  EXPECT_EQ(w->MSFlexGrid2->TextMatrix(2, A::Importe), QString());
  EXPECT_EQ(w->MSFlexGrid2->TextMatrix(texto, A::Codigo), QStringLiteral("*"));
  // The cleaning must leave the flag for walking the grid down when it ends.
  EXPECT_FALSE(w->Comprobante.RecorriendoGrilla);

  Insumos(QStringLiteral("FC"), kNueva);
  Corre();
  const QString de = QStringLiteral(" FROM V_MV_CPTEINSUMOS WHERE TC = 'FC' AND IDCOMPROBANTE = '%1'").arg(kNueva);
  EXPECT_EQ(Numero(QStringLiteral("SELECT COUNT(*)") + de), 3);
  EXPECT_EQ(Numero(QStringLiteral("SELECT SECUENCIA") + de + QStringLiteral(" AND IDARTICULO = '*'")), texto);
  // The code made of blanks is stored as an empty text, and the line still keeps position 4.
  EXPECT_EQ(Numero(QStringLiteral("SELECT SECUENCIA") + de + QStringLiteral(" AND IDARTICULO = ''")), blancos);
  EXPECT_EQ(Numero(QStringLiteral("SELECT COUNT(*)") + de + QStringLiteral(" AND SECUENCIA = 2")), 0);
  const QString linea = de + QStringLiteral(" AND SECUENCIA = 1");
  EXPECT_EQ(Texto(QStringLiteral("SELECT IDARTICULO") + linea), kArticulo);
  EXPECT_EQ(Numero(QStringLiteral("SELECT CANTIDAD") + linea), 2);
  EXPECT_EQ(Numero(QStringLiteral("SELECT IMPORTE") + linea), 100);
  EXPECT_EQ(Numero(QStringLiteral("SELECT TOTAL") + linea), 200);
  // The unit price with its VAT times the quantity: (100 + 21) x 2 = 242, while TOTAL keeps the
  // net 200.
  EXPECT_EQ(Numero(QStringLiteral("SELECT TOTALFINAL") + linea), 242);
  EXPECT_EQ(Numero(QStringLiteral("SELECT ALICIVA") + linea), 21);
  EXPECT_EQ(Texto(QStringLiteral("SELECT IDUNIDAD") + linea), QStringLiteral("   1"));
  EXPECT_EQ(Texto(QStringLiteral("SELECT IDDEPOSITO") + linea), QStringLiteral("   1"));
  EXPECT_EQ(Texto(QStringLiteral("SELECT IDCAJA") + linea), QStringLiteral("   3"));
  EXPECT_EQ(Numero(QStringLiteral("SELECT EQUIV_UDBASE") + linea), 1);
  // An invoice leaves nothing to invoice on its own lines. A delivery note with the same kind of
  // row keeps its quantity here.
  EXPECT_EQ(Numero(QStringLiteral("SELECT CANTIDADAFACTURAR") + linea), 0);
  // Neither the line nor the header names a price list, no surcharge rate is given and no bundles
  // were counted. These columns must then hold Null, not an empty text or 0.
  EXPECT_TRUE(EsNulo(QStringLiteral("SELECT IDLISTA") + linea));
  EXPECT_TRUE(EsNulo(QStringLiteral("SELECT ALICIVAREC") + linea));
  EXPECT_TRUE(EsNulo(QStringLiteral("SELECT CONTROLADOPOR") + linea));
}

// Every case begins with the same line, 2 units at 100 with 21 of VAT, changes it or the window in
// prepara, saves it and reads a single column or expression. A case therefore shows what one
// setting does while the rest stays ordinary.
TEST_P(GrabaLineas, AnArticleRowStoresItsColumnsByTheLineAndTheVoucher) {
  struct Caso {
    const char* nombre;
    std::function<void(FrmMvVentas&, int)> prepara;
    const char* columna;
    vb::Variant esperado;  // Null: the column holds Null; a double: a number; a text: a text
  };
  const std::vector<Caso> casos = {
      {"description cut to 100", [](FrmMvVentas& v, int f) { v.MSFlexGrid2->SetTextMatrix(f, A::Descripcion, QString(130, QLatin1Char('x'))); },
       "LEN(DESCRIPCION)", vb::Variant(100)},
      {"empty unit is null", [](FrmMvVentas& v, int f) { v.MSFlexGrid2->SetTextMatrix(f, A::UD, QString()); }, "IDUNIDAD",
       vb::Variant::Null()},
      {"empty deposit is null", [](FrmMvVentas& v, int f) { v.MSFlexGrid2->SetTextMatrix(f, A::Deposito, QString()); },
       "IDDEPOSITO", vb::Variant::Null()},
      {"header list when the line has none", [](FrmMvVentas& v, int) { v.PoneCampo(QStringLiteral("IDLISTA"), QStringLiteral("2")); },
       "IDLISTA", vb::Variant(QStringLiteral("   2"))},
      {"line list first", [](FrmMvVentas& v, int f) {
         // Both lists are set, 2 in the header and 5 on the line, so the case proves which one
         // wins and not merely that the line's list is read.
         v.PoneCampo(QStringLiteral("IDLISTA"), QStringLiteral("2"));
         v.MSFlexGrid2->SetTextMatrix(f, A::Lista, QStringLiteral("5"));
       }, "IDLISTA", vb::Variant(QStringLiteral("   5"))},
      {"rate 0 on a taxed line takes the general rate", [](FrmMvVentas& v, int f) { v.MSFlexGrid2->SetTextMatrix(f, A::IVA, QStringLiteral("0")); },
       "ALICIVA", vb::Variant(21)},
      {"rate 0 on an exempt line stays 0", [](FrmMvVentas& v, int f) {
         // Rate 0 alone does not make a line exempt: without the mark in the next cell the writer
         // stores the general rate, 21, as the case before this one shows.
         v.MSFlexGrid2->SetTextMatrix(f, A::IVA, QStringLiteral("0"));
         v.MSFlexGrid2->SetTextMatrix(f, A::AuxEsExento, QStringLiteral("-1"));
       }, "ALICIVA", vb::Variant(0)},
      {"exempt mark", [](FrmMvVentas& v, int f) { v.MSFlexGrid2->SetTextMatrix(f, A::AuxEsExento, QStringLiteral("-1")); },
       "EXENTO", vb::Variant(true)},
      {"equivalent quantity in another unit divides", [](FrmMvVentas& v, int f) {
         // Ten units that equal 4 of another unit give 10 / 4 = 2.5. The next case has the same
         // numbers in the line's own unit and gives 1, so the difference between the units is what
         // brings in the division.
         v.MSFlexGrid2->SetTextMatrix(f, A::Cantidad, QStringLiteral("10"));
         v.MSFlexGrid2->SetTextMatrix(f, A::UDEquiv, QStringLiteral("CJ"));
         v.MSFlexGrid2->SetTextMatrix(f, A::CantEquiv, QStringLiteral("4"));
       }, "EQUIV_UDBASE", vb::Variant(2.5)},
      {"equivalent quantity in the line's own unit gives 1", [](FrmMvVentas& v, int f) {
         v.MSFlexGrid2->SetTextMatrix(f, A::Cantidad, QStringLiteral("10"));
         v.MSFlexGrid2->SetTextMatrix(f, A::UDEquiv, v.MSFlexGrid2->TextMatrix(f, A::UD));
         v.MSFlexGrid2->SetTextMatrix(f, A::CantEquiv, QStringLiteral("4"));
       }, "EQUIV_UDBASE", vb::Variant(1)},
      {"negative equivalent quantity gives 1", [](FrmMvVentas& v, int f) { v.MSFlexGrid2->SetTextMatrix(f, A::CantEquiv, QStringLiteral("-4")); },
       "EQUIV_UDBASE", vb::Variant(1)},
      {"loan return negates the quantity", [](FrmMvVentas& v, int f) {
         // This switch sits in the window and not in the row, so it would also turn the quantities
         // of the following cases negative if the loop did not clear it.
         v.Inicio.EsDevolucionComodato = true;
         v.MSFlexGrid2->SetTextMatrix(f, A::Cantidad, QStringLiteral("3"));
       }, "CANTIDAD", vb::Variant(-3)},
      {"bundles controlled", [](FrmMvVentas& v, int f) {
         // With the mark set, the bundle count of 4 goes to CONTROLADOPOR as a text; without it
         // the column stays Null.
         v.MSFlexGrid2->SetTextMatrix(f, A::AuxPideEquivalencia, QStringLiteral("-1"));
         v.MSFlexGrid2->SetTextMatrix(f, A::AuxCantBL, QStringLiteral("4"));
       }, "CONTROLADOPOR", vb::Variant(QStringLiteral("4"))},
      {"batch list", [](FrmMvVentas& v, int f) {
         v.MSFlexGrid2->SetTextMatrix(f, A::AuxPidelote, QStringLiteral("1"));
         // The lots and their quantities are parallel lists with a bar at each end. L1 appears
         // twice, with 1 and 3, and is added up to 4; L2 keeps its 2. The stored series lists the
         // sums in order of first appearance.
         v.MSFlexGrid2->SetTextMatrix(f, A::AuxNroLote, QStringLiteral("|L1|L2|L1|"));
         v.MSFlexGrid2->SetTextMatrix(f, A::AuxNroSerie, QStringLiteral("|1|2|3|"));
       }, "NRO_SERIE", vb::Variant(QStringLiteral("|4|2|"))},
      {"no batches: empty series", [](FrmMvVentas&, int) {}, "NRO_SERIE", vb::Variant(QString())},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    w->MSFlexGrid2->SetRows(1);
    // The header's list and the loan mode outlive the rows, so they are put back by hand before
    // each case. A new case that changes anything else in the window or the session needs its own
    // line here.
    w->PoneCampo(QStringLiteral("IDLISTA"), QString());
    w->Inicio.EsDevolucionComodato = false;
    const int fila = Articulo(kArticulo, "2");
    c.prepara(*w, fila);
    lista = {QString()};
    // The cases share one voucher number and the query below names no SECUENCIA, so the previous
    // case's line must be gone for the new one to be the row that is read.
    base->Ejecutar(QStringLiteral("DELETE FROM V_MV_CPTEINSUMOS WHERE IDCOMPROBANTE = '%1'").arg(kNueva));
    Insumos(QStringLiteral("FC"), kNueva);
    Corre();
    const QString sql = QStringLiteral("SELECT %1 FROM V_MV_CPTEINSUMOS WHERE IDCOMPROBANTE = '%2'")
                            .arg(QString::fromLatin1(c.columna), kNueva);
    // Null is asked first: its type is not String either, so it would otherwise go to the
    // comparison of numbers.
    if (c.esperado.IsNull()) {
      EXPECT_TRUE(EsNulo(sql));
    } else if (c.esperado.Type() != vb::VarType::String) {
      EXPECT_DOUBLE_EQ(Numero(sql), util::TextoANumero(c.esperado));
    } else {
      EXPECT_EQ(Texto(sql), vb::CStr(c.esperado));
    }
  }
}

// Three things decide the rates here: the condition given as fourth argument, the proforma's VAT
// switch and the box for exempt articles. The same row goes through the combinations.
TEST_P(GrabaLineas, TheProformaAndTheSurchargeConditionDecideTheRates) {
  Tipo("Proforma", "FP");
  qxtest::Control<QCheckBox>(*w, QStringLiteral("ChkInsumosExentos"))->setChecked(false);
  Articulo(kArticulo, "1", "100", "21");
  vb::Currency proporcional;
  // No rate is negative, so -1 still standing after the call shows that the writer did not hand a
  // rate back. Later calls hand back 21 and then 0.
  double porIva = -1;
  bool descarga = true;
  GrabacionDeVentana(*w)->ActualizaInsumosComprobante(lista, QStringLiteral("FP"), kNueva, QStringLiteral("2"), QString(), QString(),
                                 QString(), vb::Currency(1), descarga, proporcional, porIva, false);
  EXPECT_EQ(porIva, -1) << "a proforma's forced rate leaves the rate out";
  w->MSFlexGrid2->SetTextMatrix(1, A::AuxAlicIVARec, QStringLiteral("10,5"));
  // The sentences of the first call are thrown away unrun, so the voucher gets one line and the
  // queries without SECUENCIA read the one with the surcharge rate.
  lista = {QString()};
  GrabacionDeVentana(*w)->ActualizaInsumosComprobante(lista, QStringLiteral("FP"), kNueva, QStringLiteral("2"), QString(), QString(),
                                 QString(), vb::Currency(1), descarga, proporcional, porIva, false);
  Corre();
  const QString de = QStringLiteral(" FROM V_MV_CPTEINSUMOS WHERE IDCOMPROBANTE = '%1'").arg(kNueva);
  EXPECT_EQ(Numero(QStringLiteral("SELECT ALICIVA") + de), 0);
  EXPECT_EQ(Numero(QStringLiteral("SELECT ALICIVAREC") + de), 10.5);

  // The row still shows 10,5 as its surcharge rate. With condition 1 instead of 2 and the switch
  // on, the line stores 21 as its VAT rate and the surcharge column is Null all the same.
  w->Comprobante.RobaIvaProforma = true;
  qxtest::Control<QCheckBox>(*w, QStringLiteral("ChkInsumosExentos"))->setChecked(false);
  lista = {QString()};
  GrabacionDeVentana(*w)->ActualizaInsumosComprobante(lista, QStringLiteral("FP"), QStringLiteral("000700000010A"), QStringLiteral("1"),
                                 QString(), QString(), QString(), vb::Currency(1), descarga, proporcional, porIva, false);
  EXPECT_EQ(porIva, 21);
  Corre();
  EXPECT_EQ(Numero(QStringLiteral("SELECT ALICIVA FROM V_MV_CPTEINSUMOS WHERE IDCOMPROBANTE = '000700000010A'")), 21);
  EXPECT_TRUE(EsNulo(QStringLiteral("SELECT ALICIVAREC FROM V_MV_CPTEINSUMOS WHERE IDCOMPROBANTE = '000700000010A'")));

  // Ticking the box is the one change from the call before. porIva held 21 from that call, so the
  // 0 is a value this call wrote; its sentences are not run.
  qxtest::Control<QCheckBox>(*w, QStringLiteral("ChkInsumosExentos"))->setChecked(true);
  lista = {QString()};
  GrabacionDeVentana(*w)->ActualizaInsumosComprobante(lista, QStringLiteral("FP"), QStringLiteral("000700000011A"), QStringLiteral("1"),
                                 QString(), QString(), QString(), vb::Currency(1), descarga, proporcional, porIva, false);
  EXPECT_EQ(porIva, 0);
}

// The grid keeps the same row of 3 units throughout, so the stored difference comes from the
// setting and from the voucher type.
TEST_P(GrabaLineas, ADeliveryNoteKeepsItsQuantityToInvoiceUnlessPartialDeliveryIsOff) {
  Tipo("Remito", "RM");
  Articulo(kArticulo, "3");
  Insumos(QStringLiteral("RM"), QStringLiteral("000700000009R"));
  Corre();
  EXPECT_EQ(AFacturar(QStringLiteral("RM"), QStringLiteral("000700000009R"), 1), 3);
  EXPECT_EQ(Numero(QStringLiteral("SELECT CANTIDADPREPARADAUD FROM V_MV_CPTEINSUMOS WHERE IDCOMPROBANTE = "
                                  "'000700000009R'")),
            3);

  // Reopens the session in the middle of the test. The window and its row of 3 remain, and the
  // second note gets its own number so that both can be read apart.
  Config("EntregaParcialRemito", "NO");
  lista = {QString()};
  Insumos(QStringLiteral("RM"), QStringLiteral("000700000010R"));
  Corre();
  EXPECT_EQ(AFacturar(QStringLiteral("RM"), QStringLiteral("000700000010R"), 1), 0);

  // Nor does an invoice of a delivery note touch the note's lines then.
  Tipo("Factura", "FC");
  // The source is given, yet the script must hold no UPDATE of article lines. HasSubstr
  // distinguishes case, so this text has to be spelled as the writer spells its SQL.
  Insumos(QStringLiteral("FC"), kNueva, QStringLiteral("RM"), kRemito);
  EXPECT_THAT(Script().toStdString(), ::testing::Not(HasSubstr("UPDATE V_MV_CPTEINSUMOS")));
}

TEST_P(GrabaLineas, AnInvoiceOfOneLineOfTheDeliveryNoteLowersOnlyThatLine) {
  struct Caso {
    const char* nombre;
    const char* cantidad;
    const char* secuencia;
    double linea1, linea2;
  };
  for (const Caso& c : {Caso{"the line of the row", "5", "2", 10, 3}, Caso{"below zero stops at zero", "12", "2", 10, 0},
                        Caso{"no source line: every line of the article", "5", "", 5, 3}}) {
    SCOPED_TRACE(c.nombre);
    // Each case lowers what is left, so both lines go back to 10 and 8, in the line's unit too,
    // before the next one; otherwise the expected numbers would depend on the order of the cases.
    base->Ejecutar(QStringLiteral("UPDATE V_MV_CPTEINSUMOS SET CANTIDADAFACTURAR = 10, CANTIDADAFACTURARUD = 10 WHERE "
                                  "IDCOMPROBANTE = '%1' AND SECUENCIA = 1").arg(kRemito));
    base->Ejecutar(QStringLiteral("UPDATE V_MV_CPTEINSUMOS SET CANTIDADAFACTURAR = 8, CANTIDADAFACTURARUD = 8 WHERE "
                                  "IDCOMPROBANTE = '%1' AND SECUENCIA = 2").arg(kRemito));
    // The invoice lines of the previous case carry the same number and sequence as the ones about
    // to be written.
    base->Ejecutar(QStringLiteral("DELETE FROM V_MV_CPTEINSUMOS WHERE IDCOMPROBANTE = '%1'").arg(kNueva));
    w->MSFlexGrid2->SetRows(1);
    Articulo(kArticulo, c.cantidad, "100", "21", c.secuencia);
    lista = {QString()};
    Insumos(QStringLiteral("FC"), kNueva, QStringLiteral("RM"), kRemito);
    Corre();
    EXPECT_EQ(AFacturar(QStringLiteral("RM"), kRemito, 1), c.linea1);
    EXPECT_EQ(AFacturar(QStringLiteral("RM"), kRemito, 2), c.linea2);
    EXPECT_EQ(Numero(QStringLiteral("SELECT RECEPCION FROM V_MV_CPTEINSUMOS WHERE IDCOMPROBANTE = '%1' AND SECUENCIA = 2")
                         .arg(kRemito)),
              -999);
  }
}

TEST_P(GrabaLineas, AnOrderInvoicedLineByLineRecordsThePreparedQuantity) {
  Articulo(kArticulo, "4", "100", "21", "1");
  Articulo(kHarina, "2");  // no source line: no update
  Insumos(QStringLiteral("FC"), kNueva, QStringLiteral("NP"), kPedido);
  Corre();
  const QString linea = QStringLiteral(" FROM V_MV_CPTEINSUMOS WHERE TC = 'NP' AND IDCOMPROBANTE = '%1' AND SECUENCIA = ")
                            .arg(kPedido);
  EXPECT_EQ(Numero(QStringLiteral("SELECT CANTIDADPREPARADA") + linea + QStringLiteral("1")), 4);
  EXPECT_EQ(Numero(QStringLiteral("SELECT CANTIDADAFACTURAR") + linea + QStringLiteral("1")), 0);
  EXPECT_EQ(Numero(QStringLiteral("SELECT CANTIDADAFACTURAR") + linea + QStringLiteral("2")), 4);

  // An order made from the order changes nothing of it.
  Tipo("Nota de Pedido", "NP");
  lista = {QString()};
  // The same two rows and the same source: only the type of the new voucher differs. The script is
  // inspected and not run.
  Insumos(QStringLiteral("NP"), QStringLiteral("000700000009X"), QStringLiteral("NP"), kPedido);
  EXPECT_THAT(Script().toStdString(), ::testing::Not(HasSubstr("UPDATE")));
}

TEST_P(GrabaLineas, APreparedOrderIsFinishedInTheSameScriptWhenNothingIsLeftToInvoice) {
  w->Inicio.FacturaNPPreparadas = true;
  Articulo(kArticulo, "6", "100", "21", "1");
  Insumos(QStringLiteral("FC"), QStringLiteral("000700000011A"), QStringLiteral("NP"), kPedido);
  // It must follow the article rows in the list: its sentence runs after their updates in the same
  // transaction and so sees the quantities already lowered. Placed before them, it would still
  // find the 4 of the last invoice pending.
  GrabacionDeVentana(*w)->VerificaFinNPPreparada(lista, QStringLiteral("NP"), QStringLiteral("FC"), kPedido);
  Corre();
  EXPECT_FALSE(Finalizada(kPedido))
      << "the flour line still has 4 to invoice";

  w->MSFlexGrid2->SetRows(1);
  Articulo(kHarina, "4", "100", "21", "2");
  Insumos(QStringLiteral("FC"), QStringLiteral("000700000012A"), QStringLiteral("NP"), kPedido);
  GrabacionDeVentana(*w)->VerificaFinNPPreparada(lista, QStringLiteral("NP"), QStringLiteral("FC"), kPedido);
  // One closing sentence, counted while the list is still full, since Corre empties it.
  EXPECT_THAT(lista.filter(QStringLiteral("FINALIZADA")).size(), 1);
  Corre();
  EXPECT_TRUE(Finalizada(kPedido));

  // Nothing for a type that does not invoice the order, or with the mode off.
  lista = {QString()};
  // The mode is still on here, so the credit note type alone holds the closing back. Next the mode
  // goes off with a type that does invoice the order, and a single check at the end covers both
  // calls.
  GrabacionDeVentana(*w)->VerificaFinNPPreparada(lista, QStringLiteral("NP"), QStringLiteral("NC"), kPedido);
  w->Inicio.FacturaNPPreparadas = false;
  GrabacionDeVentana(*w)->VerificaFinNPPreparada(lista, QStringLiteral("NP"), QStringLiteral("FC"), kPedido);
  EXPECT_EQ(Script().trimmed(), QString());
}

// A round trip: the rows of the three grids are written by the window's writers and read by the
// engine that loads stored vouchers, so a column written in another form than the loader expects
// shows up here.
TEST_P(GrabaLineas, TheStoredVoucherLoaderReadsTheRowsBackAsEntered) {
  // The writers called below store rows only, so the header the loader starts from is inserted by
  // hand.
  base->Ejecutar(QStringLiteral("INSERT INTO V_MV_CPTE (TC, IDCOMPROBANTE, CUENTA, CONDICIONIVA, COTIZACION, FINALIZADA) "
                                "VALUES ('FC', '%1', '1.3.0001', 1, 1, 0)").arg(kNueva));
  Articulo(kArticulo, "2", "100", "21");
  Articulo(kHarina, "3", "50", "10,5");
  w->MSFlexGrid2->SetTextMatrix(2, A::Descripcion, QStringLiteral("HARINA 000 1 KG"));
  ui::FlexGrid& t = *w->MSFlexGrid1;
  t.SetRows(2);
  t.SetTextMatrix(1, T::Codigo, QStringLiteral("9"));
  t.SetTextMatrix(1, T::Descripcion, QStringLiteral("RELEVAMIENTO"));
  t.SetTextMatrix(1, T::Cantidad, QStringLiteral("1:30"));
  t.SetTextMatrix(1, T::Importe, QStringLiteral("600"));
  t.SetTextMatrix(1, T::ImporteSinIVA, QStringLiteral("500"));
  t.SetTextMatrix(1, T::Total, QStringLiteral("900"));
  ui::FlexGrid& o = *w->MSFlexGrid3;
  o.SetRows(2);
  o.SetTextMatrix(1, O::Detalle, QStringLiteral("FLETE A DOMICILIO"));
  o.SetTextMatrix(1, O::ImporteSinIVA, QStringLiteral("100"));
  o.SetTextMatrix(1, O::Importe, QStringLiteral("121"));
  // The observation writer takes the type and number from here, unlike the article and task
  // writers, which get them as arguments.
  w->Grabacion.TC = QStringLiteral("FC");
  w->Grabacion.SucNroLetra = kNueva;
  Insumos(QStringLiteral("FC"), kNueva);
  GrabacionDeVentana(*w)->Actualiza_Tareas(lista, QStringLiteral("FC"), kNueva, QString(), QString());
  GrabacionDeVentana(*w)->ActualizaObservaciones(lista);
  Corre();

  // Fresh grids and a separate engine, so nothing read below can be left over from the window. The
  // engine is given the addresses of these objects, which are therefore declared before it and
  // outlive it.
  ui::FlexGrid g1, g2, g3, g4;
  qxtest::EditorDePrueba e1{QStringLiteral("TxtEdit")}, e2{QStringLiteral("txtEdit2")}, e3{QStringLiteral("txtEdit3")};
  qxtest::MedidaFija medida;
  qxtest::ServiciosCargaDePrueba servicios;
  ado::Recordset cabecera;
  std::int16_t reparto = 0;
  QString letra;
  voucher::ClsCmnCptes motor;
  motor.InicializaGrids(&g1, &g2, &g3, &e1, &e2, &e3, medida, QStringLiteral("FC"), &g4);
  motor.AsignarDatosComprobante(QStringLiteral("FC"), kNueva, QStringLiteral("0"), g1, g2, g3, false, &cabecera, false,
                                QString(), reparto, false, {}, QStringLiteral("FC"), letra, false, {});
  EXPECT_EQ(vb::Trim(g2.TextMatrix(1, A::Codigo)), QStringLiteral("21"));
  EXPECT_EQ(vb::Trim(g2.TextMatrix(2, A::Codigo)), QStringLiteral("23"));
  EXPECT_EQ(g2.TextMatrix(2, A::Descripcion), QStringLiteral("HARINA 000 1 KG"));
  EXPECT_EQ(util::TextoANumero(g2.TextMatrix(1, A::Cantidad)), 2);
  EXPECT_EQ(util::TextoANumero(g2.TextMatrix(2, A::Cantidad)), 3);
  // Numbers are compared as numbers, so 10,5 and 10,50 would both do; the descriptions and the
  // hours are compared as text, and 1:30 comes back as 01:30.
  EXPECT_EQ(util::TextoANumero(g2.TextMatrix(2, A::IVA)), 10.5);
  EXPECT_EQ(util::TextoANumero(g2.TextMatrix(1, A::Importe)), 100);
  EXPECT_EQ(vb::Trim(g1.TextMatrix(1, T::Codigo)), QStringLiteral("9"));
  EXPECT_EQ(g1.TextMatrix(1, T::Cantidad), QStringLiteral("01:30"));
  EXPECT_EQ(util::TextoANumero(g1.TextMatrix(1, T::Importe)), 600);
  EXPECT_EQ(g3.TextMatrix(1, O::Detalle), QStringLiteral("FLETE A DOMICILIO"));
  EXPECT_EQ(util::TextoANumero(g3.TextMatrix(1, O::Importe)), 121);
  EXPECT_EQ(util::TextoANumero(g3.TextMatrix(1, O::ImporteSinIVA)), 100);
}

// One line serves all cases: 2 units, net price 100, VAT 21, other taxes 4, a price of 124 in the
// auxiliary column and a final total of 250. The mode, the perception code, the customer's rate
// and the share of the perception change.
TEST_P(GrabaLineas, TheAmountsOfALineWithPerceptionsAndFinalPrices) {
  base->Ejecutar(QStringLiteral("INSERT INTO V_Ta_Percepcion (IdPercepcion, Descripcion, Percepcion) VALUES ('   4', "
                                "'IIBB', 3)"));
  const int fila = Articulo(kArticulo, "2", "100", "21");
  w->MSFlexGrid2->SetTextMatrix(fila, A::AuxPrecioSinIVA, QStringLiteral("124"));
  w->MSFlexGrid2->SetTextMatrix(fila, A::TotalFinal, QStringLiteral("250"));
  w->MSFlexGrid2->SetTextMatrix(fila, A::Impuestos, QStringLiteral("4"));
  struct Caso {
    const char* nombre;
    bool finales;
    const char* percepcion;  // the header's perception code
    const char* preset;      // the customer's own rate
    // The part of the voucher's perceptions that falls on this line; the default value is zero.
    vb::Currency share;
    double importe, totalFinal;
  };
  // With net prices the price is the grid's 100 and the total is built up. With final prices the
  // total stays the grid's 250, and a share that is not zero takes the perception out of 124: the
  // divisor is 1 + 0,21 + 0,03 = 1,24 with the table's rate and 1,26 with the customer's 5.
  // Without a code nothing but the VAT is in the divisor, so 124 remains.
  const std::vector<Caso> casos = {
      // (100 + 21 + 4) x 2 + 5
      {"net prices", false, "4", "", vb::Currency(5), 100, 255},
      {"final prices without perceptions", true, "4", "", vb::Currency(), 100, 250},
      // 124 x 1,21 / 1,24
      {"final prices: the table's rate taken out", true, "4", "", vb::Currency(5), 121, 250},
      // 124 x 1,21 / 1,26
      {"final prices: the customer's own rate first", true, "4", "5", vb::Currency(5), 119.0794, 250},
      {"final prices without a perception code", true, "", "", vb::Currency(5), 124, 250},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    // All three settings are given anew in every case, empty ones included, so none is inherited
    // from the case before.
    w->Inicio.PreciosFinales = c.finales;
    w->PoneCampo(QStringLiteral("RETIBR_IdRetencion"), QString::fromLatin1(c.percepcion));
    ModGlobal::Estado().AlicuotaPercepcionIIBB = QString::fromLatin1(c.preset);
    // The tolerance is the last of the four decimals a Currency keeps, which covers results that
    // do not come out even, such as 150,04 / 1,26.
    EXPECT_NEAR(GrabacionDeVentana(*w)->PrecioLineaPercepcion(fila, c.share).ToDouble(), c.importe, 0.0001);
    EXPECT_NEAR(GrabacionDeVentana(*w)->ImporteLineaArticulo(fila, c.share).ToDouble(), c.totalFinal, 0.0001);
  }
}

TEST_P(GrabaLineas, TheLumberYardAndTheBundleUnitWriteTheirColumns) {
  // Both settings live in the global state, which TearDown resets. The bundle unit is 1 because
  // Articulo gives its rows unit 1, and the last check depends on the two being the same.
  ModGlobal::Estado().Maderera = true;
  ModGlobal::Estado().UnidadMedidaBL = QStringLiteral("1");
  const int fila = Articulo(kArticulo, "6");
  ui::FlexGrid& g = *w->MSFlexGrid2;
  // Different from the quantity of 6 on purpose: in this mode the coefficient itself is stored as
  // EQUIV_UDBASE.
  g.SetTextMatrix(fila, A::AuxCoeficiente, QStringLiteral("2,5"));
  g.SetTextMatrix(fila, A::Espesor, QStringLiteral("2"));
  g.SetTextMatrix(fila, A::Ancho, QStringLiteral("4"));
  g.SetTextMatrix(fila, A::UDP, QStringLiteral("7"));
  g.SetTextMatrix(fila, A::ImporteUD, QStringLiteral("33,5"));
  Insumos(QStringLiteral("FC"), kNueva);
  Corre();
  const QString de = QStringLiteral(" FROM V_MV_CPTEINSUMOS WHERE IDCOMPROBANTE = '%1'").arg(kNueva);
  EXPECT_EQ(Numero(QStringLiteral("SELECT EQUIV_UDBASE") + de), 2.5);
  EXPECT_EQ(Numero(QStringLiteral("SELECT ESPESOR") + de), 2);
  EXPECT_EQ(Numero(QStringLiteral("SELECT ANCHO") + de), 4);
  EXPECT_EQ(Texto(QStringLiteral("SELECT UD_PR") + de), QStringLiteral("   7"));
  EXPECT_EQ(Numero(QStringLiteral("SELECT IMPORTE_UD") + de), 33.5);
  // The line's unit is the bundle unit itself: the quantity is the controlled one.
  EXPECT_EQ(Texto(QStringLiteral("SELECT CONTROLADOPOR") + de), QStringLiteral("6"));
}

// ------------------------------------------------------------------ task rows

TEST_P(GrabaLineas, TaskRowsStoreTheirMinutesAndStampTheSourcesTask) {
  ui::FlexGrid& g = *w->MSFlexGrid1;
  struct Fila {
    const char* codigo;
    const char* horas;
    const char* tasa;
    const char* exento;
  };
  // The row without a code is left out, but the others keep their positions, so the stored
  // sequences are 1, 3, 4 and 5. The hours become minutes: 1:30 gives 90, 2 gives 120, an empty
  // text 0 and 0:45 gives 45. An empty rate becomes the general 21, and an exempt mark of -1 is
  // stored as 1.
  const std::vector<Fila> filas = {{"9", "1:30", "10,5", "0"}, {"", "5", "", ""}, {"9", "2", "", "-1"},
                                   {"9", "", "", ""}, {"9", "0:45", "", "1"}};
  g.SetRows(static_cast<int>(filas.size()) + 1);
  for (int i = 0; i < static_cast<int>(filas.size()); ++i) {
    g.SetTextMatrix(i + 1, T::Codigo, QString::fromLatin1(filas[i].codigo));
    // The apostrophe and the outer blanks are dropped before the text goes into the SQL sentence,
    // so OHIGGINS is what is stored.
    g.SetTextMatrix(i + 1, T::Descripcion, QStringLiteral(" O'HIGGINS "));
    g.SetTextMatrix(i + 1, T::Cantidad, QString::fromLatin1(filas[i].horas));
    g.SetTextMatrix(i + 1, T::Importe, QStringLiteral("600"));
    g.SetTextMatrix(i + 1, T::Total, QStringLiteral("900"));
    g.SetTextMatrix(i + 1, T::AuxTasaIVA, QString::fromLatin1(filas[i].tasa));
    g.SetTextMatrix(i + 1, T::AuxEsExento, QString::fromLatin1(filas[i].exento));
  }
  // With a work order as source the writer also marks the order's task as invoiced: NROFACTURA of
  // its task 9 takes the new voucher's number.
  GrabacionDeVentana(*w)->Actualiza_Tareas(lista, QStringLiteral("FC"), kNueva, QStringLiteral("OT"), QStringLiteral("000700000001O"));
  Corre();
  const QString de = QStringLiteral(" FROM V_MV_CPTETAREAS WHERE TC = 'FC' AND IDCOMPROBANTE = '%1' AND SECUENCIA = ").arg(kNueva);
  EXPECT_EQ(Numero(QStringLiteral("SELECT COUNT(*) FROM V_MV_CPTETAREAS WHERE IDCOMPROBANTE = '%1'").arg(kNueva)), 4);
  EXPECT_EQ(Numero(QStringLiteral("SELECT HORAS") + de + QStringLiteral("1")), 90);
  EXPECT_EQ(Numero(QStringLiteral("SELECT HORAS") + de + QStringLiteral("3")), 120);
  EXPECT_EQ(Numero(QStringLiteral("SELECT HORAS") + de + QStringLiteral("4")), 0);
  EXPECT_EQ(Numero(QStringLiteral("SELECT HORAS") + de + QStringLiteral("5")), 45);
  EXPECT_EQ(Numero(QStringLiteral("SELECT ALICIVA") + de + QStringLiteral("1")), 10.5);
  EXPECT_EQ(Numero(QStringLiteral("SELECT ALICIVA") + de + QStringLiteral("3")), 21);
  EXPECT_EQ(Texto(QStringLiteral("SELECT EXENTO") + de + QStringLiteral("3")), QStringLiteral("1"));
  EXPECT_EQ(Texto(QStringLiteral("SELECT EXENTO") + de + QStringLiteral("4")), QStringLiteral("0"));
  EXPECT_EQ(Texto(QStringLiteral("SELECT IDTAREA") + de + QStringLiteral("1")), QStringLiteral("   9"));
  EXPECT_EQ(Texto(QStringLiteral("SELECT DESCRIPCION") + de + QStringLiteral("1")), QStringLiteral("OHIGGINS"));
  EXPECT_EQ(Texto(QStringLiteral("SELECT NROFACTURA FROM V_MV_CPTETAREAS WHERE TC = 'OT' AND IDCOMPROBANTE = '000700000001O'")),
            kNueva);
}

TEST_P(GrabaLineas, AnEmptyTaskGridWritesNothing) {
  // The grid holds its header row alone, and the list must stay as it was.
  GrabacionDeVentana(*w)->Actualiza_Tareas(lista, QStringLiteral("FC"), kNueva, QString(), QString());
  EXPECT_EQ(Script().trimmed(), QString());
}

// ------------------------------------------------------------------ observation rows

TEST_P(GrabaLineas, ObservationRowsAndBonusStamps) {
  ui::FlexGrid& g = *w->MSFlexGrid3;
  struct Fila {
    const char* detalle;
    const char* sinIva;
    const char* importe;
    const char* tipo;
    const char* bono;
  };
  // A row without detail stores no observation, but its bonus 1501 is stamped all the same. Bonus
  // number 0 is stored as 0. RMS in the type column with an empty reference is a kind of source,
  // not a bonus, so both bonus columns stay out of that row.
  const std::vector<Fila> filas = {{"ENTREGA EN D'ONOFRIO", "", "", "", ""},
                                   {"BONO 1500", "100", "121", "BX", "1500"},
                                   {"BONO SIN NUMERO", "0", "0", "BX", "0"},
                                   {"", "", "", "BX", "1501"},
                                   {"RM 0007-00000001", "", "", "RMS", ""}};
  // One row for the header and one left blank at the end, as 5 + 2 = 7. The blank row stores
  // nothing.
  g.SetRows(static_cast<int>(filas.size()) + 2);
  for (int i = 0; i < static_cast<int>(filas.size()); ++i) {
    g.SetTextMatrix(i + 1, O::Detalle, QString::fromLatin1(filas[i].detalle));
    g.SetTextMatrix(i + 1, O::ImporteSinIVA, QString::fromLatin1(filas[i].sinIva));
    g.SetTextMatrix(i + 1, O::Importe, QString::fromLatin1(filas[i].importe));
    g.SetTextMatrix(i + 1, O::TipoOrigen, QString::fromLatin1(filas[i].tipo));
    g.SetTextMatrix(i + 1, O::IdBonificacion, QString::fromLatin1(filas[i].bono));
  }
  w->Grabacion.TC = QStringLiteral("FC");
  w->Grabacion.SucNroLetra = kNueva;
  // An advance invoice amount adds an observation of its own after the grid's rows, with the row
  // count, 7, as its sequence. With rows 1, 2, 3 and 5 that makes the five stored rows.
  w->Totales().mImporteFCAnticipo = vb::Currency(250);
  GrabacionDeVentana(*w)->ActualizaObservaciones(lista);
  Corre();
  const QString de = QStringLiteral(" FROM V_MV_CPTE_OBSERV WHERE TC = 'FC' AND IDCOMPROBANTE = '%1' AND SECUENCIA = ").arg(kNueva);
  EXPECT_EQ(Numero(QStringLiteral("SELECT COUNT(*) FROM V_MV_CPTE_OBSERV WHERE IDCOMPROBANTE = '%1'").arg(kNueva)), 5);
  EXPECT_EQ(Texto(QStringLiteral("SELECT OBSERVACION") + de + QStringLiteral("1")), QStringLiteral("ENTREGA EN DONOFRIO"));
  EXPECT_EQ(Numero(QStringLiteral("SELECT IMPORTE") + de + QStringLiteral("1")), 0);
  EXPECT_TRUE(EsNulo(QStringLiteral("SELECT IDTIPOBONO") + de + QStringLiteral("1")));
  EXPECT_TRUE(EsNulo(QStringLiteral("SELECT IDBONO") + de + QStringLiteral("1")));
  EXPECT_EQ(Texto(QStringLiteral("SELECT TIPO_OBS") + de + QStringLiteral("1")), QStringLiteral("OC"));
  EXPECT_EQ(Texto(QStringLiteral("SELECT IDTIPOBONO") + de + QStringLiteral("2")), QStringLiteral("BX"));
  EXPECT_EQ(Texto(QStringLiteral("SELECT IDBONO") + de + QStringLiteral("2")), QStringLiteral("1500"));
  EXPECT_EQ(Numero(QStringLiteral("SELECT IMPORTE_S_IVA") + de + QStringLiteral("2")), 100);
  EXPECT_EQ(Texto(QStringLiteral("SELECT IDBONO") + de + QStringLiteral("3")), QStringLiteral("0"));
  EXPECT_TRUE(EsNulo(QStringLiteral("SELECT IDTIPOBONO") + de + QStringLiteral("5")));
  EXPECT_THAT(Texto(QStringLiteral("SELECT OBSERVACION") + de + QString::number(g.Rows())).toStdString(),
              HasSubstr("** Factura de Anticipo:  Importe: 250"));
  // The bonuses named by the rows, the one without detail too, belong to the invoice now.
  EXPECT_EQ(Numero(QStringLiteral("SELECT COUNT(*) FROM v_mv_bonos WHERE TC = 'FC' AND IDCOMPROBANTE = '%1'").arg(kNueva)),
            2);
}

// The type and reference are the same as a real bonus row's, and bonus 1500 exists. Just the mode
// says that the column holds a reference, so without it this row would stamp the bonus.
TEST_P(GrabaLineas, AutomaticInvoicingRowsCarryReferencesNotBonuses) {
  ui::FlexGrid& g = *w->MSFlexGrid3;
  g.SetRows(2);
  g.SetTextMatrix(1, O::Detalle, QStringLiteral("TAREA ADICIONAL"));
  g.SetTextMatrix(1, O::TipoOrigen, QStringLiteral("BX"));
  g.SetTextMatrix(1, O::IdBonificacion, QStringLiteral("1500"));
  w->Grabacion.TC = QStringLiteral("FC");
  w->Grabacion.SucNroLetra = kNueva;
  w->Inicio.AutoFacturaAgregaOT = true;
  GrabacionDeVentana(*w)->ActualizaObservaciones(lista);
  // Both looks at the script have to come before Corre, which empties the list. They show that no
  // bonus column is named and no bonus updated, which the stored Null alone would not tell.
  EXPECT_THAT(Script().toStdString(), ::testing::Not(HasSubstr("IdBono")));
  EXPECT_THAT(Script().toStdString(), ::testing::Not(HasSubstr("v_mv_bonos")));
  Corre();
  EXPECT_TRUE(EsNulo(QStringLiteral("SELECT IDBONO FROM V_MV_CPTE_OBSERV WHERE IDCOMPROBANTE = '%1'").arg(kNueva)));
}

// ------------------------------------------------------------------ reservations

TEST_P(GrabaLineas, ADeliveryNoteFromTheOrderTakesOverItsReservations) {
  Tipo("Remito", "RM");
  qxtest::Control<QCheckBox>(*w, QStringLiteral("ChkReparto"))->setChecked(true);
  const QString remito = QStringLiteral("000700000009R");
  // The article grid is still empty at this point, so the two reservations found later come from
  // the order's own rows and not from the voucher's lines.
  GrabacionDeVentana(*w)->GeneraReservas(lista, QStringLiteral("RM"), remito, QStringLiteral("NP"), kPedido);
  Articulo(kArticulo, "6");
  Insumos(QStringLiteral("RM"), remito, QStringLiteral("NP"), kPedido);
  Corre();
  EXPECT_EQ(Numero(QStringLiteral("SELECT COUNT(*) FROM V_MV_RESERVAS WHERE TC = 'NP'")), 0);
  EXPECT_EQ(Numero(QStringLiteral("SELECT COUNT(*) FROM V_MV_RESERVAS WHERE TC = 'RM' AND IDCOMPROBANTE = '%1'").arg(remito)),
            2);
  const QString aceite = QStringLiteral(" FROM V_MV_RESERVAS WHERE TC = 'RM' AND IDARTICULO = '%1'").arg(kArticulo);
  // The reservation keeps its preparation number on the way from the order to the note, and the
  // flour's missing one stays Null instead of turning into 0.
  EXPECT_EQ(Numero(QStringLiteral("SELECT IDPREPARACION") + aceite), 12);
  EXPECT_EQ(Numero(QStringLiteral("SELECT CANTIDAD") + aceite), 6);
  EXPECT_EQ(Texto(QStringLiteral("SELECT IDDEPOSITO") + aceite), QStringLiteral("   1"));
  EXPECT_TRUE(EsNulo(QStringLiteral("SELECT IDPREPARACION FROM V_MV_RESERVAS WHERE TC = 'RM' AND IDARTICULO = '%1'")
                         .arg(kHarina)));
  EXPECT_TRUE(EsNulo(QStringLiteral("SELECT NROLOTE") + aceite));
}

TEST_P(GrabaLineas, AVoucherFromTheOrderWithoutTheBoxReleasesItsReservations) {
  struct Caso {
    const char* tipo;
    bool marcado;
    int reservasPedido;
  };
  // The cases share one base and the last one deletes the order's two reservations, so it has to
  // stay last. Before it, the TK type leaves them alone with the box ticked and unticked.
  for (const Caso& c : {Caso{"TK", true, 2}, Caso{"TK", false, 2}, Caso{"FC", false, 0}}) {
    SCOPED_TRACE(c.tipo);
    qxtest::Control<QCheckBox>(*w, QStringLiteral("ChkReparto"))->setChecked(c.marcado);
    lista = {QString()};
    GrabacionDeVentana(*w)->GeneraReservas(lista, QString::fromLatin1(c.tipo), kNueva, QStringLiteral("NP"), kPedido);
    EXPECT_THAT(Script().toStdString(), ::testing::Not(HasSubstr("insert")));
    Corre();
    EXPECT_EQ(Numero(QStringLiteral("SELECT COUNT(*) FROM V_MV_RESERVAS WHERE TC = 'NP'")), c.reservasPedido);
  }
}

TEST_P(GrabaLineas, ATickedVoucherReservesItsLinesByLot) {
  // The change goes straight into the table, so the state is reset and the session reopened for
  // the new value to be read.
  base->Ejecutar(QStringLiteral("UPDATE TA_CONFIGURACION SET VALOR = '2' WHERE CLAVE = 'DEPOSITODEFAULT'"));
  ModGlobal::Estado().Reset();
  AbreSesion();
  // With the header's deposit empty the default one is used: the flour reservation is stored with
  // deposit 2, although its row says 1.
  w->PoneCampo(QStringLiteral("iddeposito"), QString());
  qxtest::Control<QCheckBox>(*w, QStringLiteral("ChkReparto"))->setChecked(true);
  const int lote = Articulo(kArticulo, "5");
  ui::FlexGrid& g = *w->MSFlexGrid2;
  g.SetTextMatrix(lote, A::AuxPidelote, QStringLiteral("1"));
  // Lots are joined without regard to case: A1 with 2 and a1 with 1 make one reservation of 3. B2
  // gets its own of 2, and C3 with quantity 0 gets none. With the flour row of 3 that makes three
  // reservations, as the flour row of 0 adds nothing.
  g.SetTextMatrix(lote, A::AuxNroLote, QStringLiteral("|A1|a1|B2|C3|"));
  g.SetTextMatrix(lote, A::AuxNroSerie, QStringLiteral("|2|1|2|0|"));
  Articulo(kHarina, "3");
  Articulo(kHarina, "0");
  GrabacionDeVentana(*w)->GeneraReservas(lista, QStringLiteral("FC"), kNueva, QString(), QString());
  Corre();
  const QString de = QStringLiteral(" FROM V_MV_RESERVAS WHERE TC = 'FC' AND IDCOMPROBANTE = '%1'").arg(kNueva);
  EXPECT_EQ(Numero(QStringLiteral("SELECT COUNT(*)") + de), 3);
  EXPECT_EQ(Numero(QStringLiteral("SELECT CANTIDAD") + de + QStringLiteral(" AND NROLOTE = 'A1'")), 3);
  EXPECT_EQ(Numero(QStringLiteral("SELECT CANTIDAD") + de + QStringLiteral(" AND NROLOTE = 'B2'")), 2);
  EXPECT_EQ(Numero(QStringLiteral("SELECT CANTIDAD") + de + QStringLiteral(" AND NROLOTE IS NULL")), 3);
  EXPECT_EQ(Texto(QStringLiteral("SELECT IDDEPOSITO") + de + QStringLiteral(" AND NROLOTE IS NULL")), QStringLiteral("   2"));
  // The writer also touches the grid: Articulo does not fill this column, and after the call the
  // lot row holds 0 in it.
  EXPECT_EQ(g.TextMatrix(lote, A::Auxesperecedero), QStringLiteral("0"));

  // Not ticked and no order: nothing at all.
  qxtest::Control<QCheckBox>(*w, QStringLiteral("ChkReparto"))->setChecked(false);
  GrabacionDeVentana(*w)->GeneraReservas(lista, QStringLiteral("FC"), kNueva, QString(), QString());
  EXPECT_EQ(Script().trimmed(), QString());
}

// ------------------------------------------------------------------ source vouchers

TEST_P(GrabaLineas, TheApplicationRowOfEachKindOfSource) {
  struct Caso {
    const char* nombre;
    const char* tipo;          // the voucher's base type (CmbTC)
    const char* tc;            // the voucher's TC
    const char* etiqueta;      // lblTC
    QString origen;            // AP_SucNroLetra
    vb::Currency total;
    QString moneda;
    vb::Currency cotiza;
    double importe;            // -1: no application row
  };
  // An invoice applies the sum of the nets, 100 + 200 + 0 = 300, and not its total of 363. A
  // credit note applies its total up to the open balance of 300, so 200 stays 200 and 500 becomes
  // 300. The rate of 40 changes neither. The negative amount stands for no row at all.
  const std::vector<Caso> casos = {
      {"invoice from a delivery note: the nets", "FC", "FC", "RM", kRemito, vb::Currency(363), "1", vb::Currency(1), 300},
      {"credit note within the open balance", "NC", "NC", "FC", kFactura, vb::Currency(200), "1", vb::Currency(1), 200},
      {"credit note capped by the open balance", "NC", "NC", "FC", kFactura, vb::Currency(500), "1", vb::Currency(1), 300},
      // In a foreign currency the amounts stay in the vouchers' own money, as their totals.
      {"invoice from an order in a foreign currency", "FC", "FC", "NP", kPedido, vb::Currency(363), "2", vb::Currency(40),
       300},
      {"credit note in a foreign currency within the open balance", "NC", "NC", "FC", kFactura, vb::Currency(200), "2",
       vb::Currency(40), 200},
      {"credit note against a delivery note: none", "NC", "NC", "RM", kRemito, vb::Currency(100), "1", vb::Currency(1), -1},
      {"invoice of a proforma: none", "FC", "FC", "FP", QStringLiteral("000700000001P"), vb::Currency(100), "1",
       vb::Currency(1), -1},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    // All cases save under the same number, and the queries below expect at most one application
    // row for it.
    base->Ejecutar(QStringLiteral("DELETE FROM MV_APLICACION WHERE IDCOMPROBANTE = '%1'").arg(kNueva));
    Tipo(c.tipo, c.tipo);
    // The source's type is held twice, in this label and in Grabacion.AP_TC, and a test has to set
    // both alike.
    qxtest::Control<QLabel>(*w, QStringLiteral("lblTC"))->setText(QString::fromLatin1(c.etiqueta));
    w->Comprobante.MonedaCpte = c.moneda;
    w->Grabacion.TC = QString::fromLatin1(c.tc);
    w->Grabacion.SucNroLetra = kNueva;
    w->Grabacion.AP_TC = QString::fromLatin1(c.etiqueta);
    w->Grabacion.AP_SucNroLetra = c.origen;
    w->Grabacion.Cotiza = c.cotiza;
    w->Totales().mTotal = c.total;
    w->Totales().mServiciosSinIVA = vb::Currency(100);
    w->Totales().mRepuestosSinIVA = vb::Currency(200);
    w->Totales().mOtrosSinIVA = vb::Currency();
    lista = {QString()};
    GrabacionDeVentana(*w)->ActualizaComprobantesOrigen(lista);
    Corre();
    // A delivery note is not closed by its invoice; a credit note against it closes it.
    if (QByteArray(c.etiqueta) == "RM") {
      // The credit note closes the delivery note for good, so the invoice case, which expects it
      // open, must stay before it in the table.
      EXPECT_EQ(Finalizada(kRemito), QByteArray(c.tipo) == "NC");
    }
    const QString de = QStringLiteral(" FROM MV_APLICACION WHERE IDCOMPROBANTE = '%1'").arg(kNueva);
    if (c.importe < 0) {
      EXPECT_EQ(Numero(QStringLiteral("SELECT COUNT(*)") + de), 0);
      continue;
    }
    EXPECT_EQ(Numero(QStringLiteral("SELECT IMPORTE") + de), c.importe);
    EXPECT_EQ(Texto(QStringLiteral("SELECT TC") + de), QString::fromLatin1(c.tc));
    EXPECT_EQ(Texto(QStringLiteral("SELECT SUCURSAL") + de) + Texto(QStringLiteral("SELECT NUMERO") + de) +
                  Texto(QStringLiteral("SELECT LETRA") + de),
              kNueva);
    EXPECT_EQ(Texto(QStringLiteral("SELECT TCO_ORIGEN") + de), QString::fromLatin1(c.etiqueta));
    EXPECT_EQ(Texto(QStringLiteral("SELECT IDCOMPROBANTE_ORIGEN") + de), c.origen);
    EXPECT_EQ(Texto(QStringLiteral("SELECT SUCURSAL_ORIGEN") + de) + Texto(QStringLiteral("SELECT NUMERO_ORIGEN") + de) +
                  Texto(QStringLiteral("SELECT LETRA_ORIGEN") + de),
              c.origen);
    EXPECT_EQ(Texto(QStringLiteral("SELECT CUENTA") + de), QStringLiteral("1.3.0001"));
  }
}

// The source is an order and the voucher a transfer note, so the closing also records
// FECHAFINALIZACION. The amount applied is the net of 50, the one total given here.
TEST_P(GrabaLineas, ATransferDeliveryNoteClosesItsOrderWithTheDate) {
  Tipo("Remito", "RM");
  w->Inicio.EsRemitoTransferencia = true;
  qxtest::Control<QLabel>(*w, QStringLiteral("lblTC"))->setText(QStringLiteral("NP"));
  w->Grabacion.TC = QStringLiteral("RM");
  w->Grabacion.SucNroLetra = QStringLiteral("000700000009R");
  w->Grabacion.AP_TC = QStringLiteral("NP");
  w->Grabacion.AP_SucNroLetra = kPedido;
  w->Totales().mServiciosSinIVA = vb::Currency(50);
  GrabacionDeVentana(*w)->ActualizaComprobantesOrigen(lista);
  Corre();
  EXPECT_EQ(Numero(QStringLiteral("SELECT IMPORTE FROM MV_APLICACION WHERE IDCOMPROBANTE = '000700000009R'")), 50);
  EXPECT_TRUE(Finalizada(kPedido));
  EXPECT_FALSE(EsNulo(QStringLiteral("SELECT FECHAFINALIZACION FROM V_MV_CPTE WHERE IDCOMPROBANTE = '%1'").arg(kPedido)));
}

TEST_P(GrabaLineas, SourcesLoadedTogetherAndTheCompanionVoucher) {
  // An invoice made from two delivery notes chosen together, with a mutual-aid item: the
  // other-concepts rows as the multiple selection and the mutual-aid loader leave them.
  const QString segundo = QStringLiteral("000700000002R");
  // A note with a header and an amount but no article lines, so there is nothing of it that the
  // invoice could have taken.
  base->Ejecutar(QStringLiteral("INSERT INTO V_MV_CPTE (TC, IDCOMPROBANTE, CUENTA, IMPORTE, FINALIZADA) VALUES ('RM', "
                                "'000700000002R', '1.3.0001', 150.5, 0)"));
  base->Ejecutar(QStringLiteral("INSERT INTO v_mv_mutuales (AFILIADO, DESCRIPCION, IMPORTE) VALUES ('A1', 'CONSULTA', 20)"));
  // The insert does not name an ID, so the number the base gave the item is read back to build the
  // grid row that refers to it.
  const QString item = Texto(QStringLiteral("SELECT ID FROM v_mv_mutuales WHERE AFILIADO = 'A1'"));
  // A multiple selection is one row whose detail lists the numbers separated by commas. The type
  // is in small letters here and in capitals in the label, and the sources are found all the same:
  // one application row for each note, stored as RM and not RMS.
  Concepto(kRemito + QStringLiteral(",") + segundo, "0", "rms", QString());
  Concepto(QStringLiteral("CONSULTA"), "20", "Mutual", item);
  qxtest::Control<QLabel>(*w, QStringLiteral("lblTC"))->setText(QStringLiteral("RMS"));
  w->Grabacion.TC = QStringLiteral("FC");
  w->Grabacion.SucNroLetra = kNueva;
  w->Grabacion.AP_TC = QStringLiteral("RMS");
  w->Grabacion.AP_SucNroLetra = kRemito;
  GrabacionDeVentana(*w)->ActualizaComprobantesOrigen(lista);
  // The flag is up as soon as the sentences are built, before the script has run.
  EXPECT_TRUE(w->Grabacion.MutualesFacturadas);
  Corre();
  const QString de = QStringLiteral(" FROM MV_APLICACION WHERE IDCOMPROBANTE = '%1'").arg(kNueva);
  EXPECT_EQ(Numero(QStringLiteral("SELECT COUNT(*)") + de), 2);
  const QString deSegundo = de + QStringLiteral(" AND IDCOMPROBANTE_ORIGEN = '%1'").arg(segundo);
  // Each note is applied what the invoice holds of it: nothing, as it holds no line of them.
  EXPECT_EQ(Numero(QStringLiteral("SELECT IMPORTE") + deSegundo), 0);
  EXPECT_EQ(vb::Trim(Texto(QStringLiteral("SELECT TCO_ORIGEN") + deSegundo)), QStringLiteral("RM"));
  EXPECT_EQ(Texto(QStringLiteral("SELECT NUMERO_ORIGEN") + deSegundo), QStringLiteral("00000002"));
  EXPECT_EQ(Numero(QStringLiteral("SELECT IDCOMPLEMENTO_ORIGEN") + deSegundo), 0);
  // An invoice that took none of its delivery notes' articles leaves them open (the second has
  // no article lines at all); the item is invoiced.
  EXPECT_FALSE(Finalizada(kRemito));
  EXPECT_FALSE(Finalizada(segundo));
  EXPECT_EQ(Texto(QStringLiteral("SELECT FACTURA FROM v_mv_mutuales WHERE ID = ") + item), kNueva);
  // The sources of the invoice must not be taken as sources of the delivery note saved next.
  w->MSFlexGrid3->SetRows(1);

  // The delivery note generated from the invoice just saved: the invoice applies to it.
  Tipo("Remito", "RM");
  qxtest::Control<QLabel>(*w, QStringLiteral("lblTC"))->setText(QStringLiteral("FC"));
  // In this mode the application is turned round: the window saves the note with the invoice as
  // its source, but the row has the invoice in TC and the note in TCO_ORIGEN, so it is found under
  // the invoice's number.
  w->Entrega.GrabandoComplementario = true;
  w->Grabacion.TC = QStringLiteral("RM");
  w->Grabacion.SucNroLetra = QStringLiteral("000700000009R");
  w->Grabacion.AP_TC = QStringLiteral("FC");
  w->Grabacion.AP_SucNroLetra = kNueva;
  w->Totales().mServiciosSinIVA = vb::Currency(70);
  // Lowered by hand because the first save raised it. The concepts grid is empty now, so the
  // second save must leave it down.
  w->Grabacion.MutualesFacturadas = false;
  lista = {QString()};
  GrabacionDeVentana(*w)->ActualizaComprobantesOrigen(lista);
  EXPECT_FALSE(w->Grabacion.MutualesFacturadas);
  Corre();
  const QString deRemito = de + QStringLiteral(" AND IDCOMPROBANTE_ORIGEN = '000700000009R'");
  EXPECT_EQ(Texto(QStringLiteral("SELECT TC") + deRemito), QStringLiteral("FC"));
  EXPECT_EQ(Texto(QStringLiteral("SELECT TCO_ORIGEN") + deRemito), QStringLiteral("RM"));
  EXPECT_EQ(Numero(QStringLiteral("SELECT IMPORTE") + deRemito), 70);
}

TEST_P(GrabaLineas, ALoanReturnAndATransportNoteCloseTheirVouchers) {
  // The transport part at the end looks for the closing on the header of the note itself, so this
  // voucher has to exist in V_MV_CPTE.
  base->Ejecutar(QStringLiteral("INSERT INTO V_MV_CPTE (TC, IDCOMPROBANTE, CUENTA, FINALIZADA) VALUES ('RM', "
                                "'000700000009R', '1.3.0001', 0)"));
  Tipo("Remito", "RM");
  w->Inicio.EsDevolucionComodato = true;
  // The return and the voucher it returns are both of type RM; the loan mode is what makes the
  // note close its source. In the ordinary cases a credit note is needed for that.
  qxtest::Control<QLabel>(*w, QStringLiteral("lblTC"))->setText(QStringLiteral("RM"));
  w->Grabacion.TC = QStringLiteral("RM");
  w->Grabacion.SucNroLetra = QStringLiteral("000700000009R");
  w->Grabacion.AP_TC = QStringLiteral("RM");
  w->Grabacion.AP_SucNroLetra = kRemito;
  GrabacionDeVentana(*w)->ActualizaComprobantesOrigen(lista);
  Corre();
  EXPECT_EQ(Numero(QStringLiteral("SELECT COUNT(*) FROM MV_APLICACION WHERE IDCOMPROBANTE = '000700000009R'")), 1);
  EXPECT_TRUE(Finalizada(kRemito));

  // The loan mode goes off so that the transport type alone decides. Type and number in Grabacion
  // are unchanged, and the voucher finished now is the note being saved, 000700000009R, not its
  // source.
  w->Inicio.EsDevolucionComodato = false;
  Tipo("Remito de transporte", "RM-O");
  qxtest::Control<QLabel>(*w, QStringLiteral("lblTC"))->setText(QStringLiteral("RM"));
  lista = {QString()};
  GrabacionDeVentana(*w)->ActualizaComprobantesOrigen(lista);
  ASSERT_TRUE(w->Inicio.EsRemitoTR);
  Corre();
  EXPECT_TRUE(Finalizada(QStringLiteral("000700000009R")));
}

TEST_P(GrabaLineas, TheClosingScriptsOfBonusBooksAndAutomaticInvoicing) {
  // A credit note of received bonus books: two lines of one reception date (two credit accounts).
  w->Grabacion.SucNroLetra = QStringLiteral("000700000009C");
  // Same reception date as the detail added in SetUp, but with a credit note already on it, so the
  // sentence that goes by the date could reach both and must respect this one.
  base->Ejecutar(QStringLiteral("INSERT INTO V_MV_BONOS_DETALLE (CUENTA, FECHARECEPCION, IMPORTE, IDNC) VALUES "
                                "('1.3.0002', '01/02/2024', 50, '000700000003C')"));
  // The reference holds the bonus and the reception date with a bar between them. Both rows have
  // the same date, so they give one UPDATE and not two.
  Concepto(QStringLiteral("BONOS 01/02/2024"), "100", "BX", QStringLiteral("1500|01/02/2024"));
  Concepto(QStringLiteral("BONOS 01/02/2024 OTRA CUENTA"), "50", "BX", QStringLiteral("1501|01/02/2024"));
  // Each script only in its own mode: none outside them.
  GrabacionDeVentana(*w)->ScriptsFinalesOrigen(lista);
  EXPECT_TRUE(lista.filter(QStringLiteral("UPDATE")).isEmpty());
  // Each mode is switched on for a single call and off again, so the next call is not affected by
  // the one before.
  w->Entrega.BonosCargados = true;
  GrabacionDeVentana(*w)->ScriptsFinalesOrigen(lista);
  w->Entrega.BonosCargados = false;
  EXPECT_EQ(lista.filter(QStringLiteral("UPDATE V_MV_BONOS_DETALLE")).size(), 1);
  Corre();
  // Only the details still without credit note take it.
  EXPECT_EQ(Texto(QStringLiteral("SELECT IDNC FROM V_MV_BONOS_DETALLE WHERE CUENTA = '1.3.0001'")),
            QStringLiteral("000700000009C"));
  EXPECT_EQ(Texto(QStringLiteral("SELECT IDNC FROM V_MV_BONOS_DETALLE WHERE CUENTA = '1.3.0002'")),
            QStringLiteral("000700000003C"));

  // An automatic invoice of a customer's additional task, then of its open work order (amount
  // as the grid shows it, with a decimal comma).
  base->Ejecutar(QStringLiteral("INSERT INTO V_MV_CPTE (TC, IDCOMPROBANTE, CUENTA, IMPORTE, FINALIZADA) VALUES ('OT', "
                                "'000700000001O', '1.3.0001', 80.5, 0)"));
  base->Ejecutar(QStringLiteral("INSERT INTO V_MV_CPTETAREAS (TC, IDCOMPROBANTE, IDCOMPLEMENTO, IDTAREA, DESCRIPCION) "
                                "VALUES ('OT', '000700000001O', 0, 'VIAT', 'VIATICOS')"));
  w->Grabacion.SucNroLetra = kNueva;
  w->MSFlexGrid3->SetRows(1);
  // The reference is four characters of task code followed by the 13 of the voucher number: VIAT
  // and 000700000001O. Only that task is stamped; the order's task 9 and the order itself stay
  // open.
  Concepto(QStringLiteral("VIATICOS"), "80,5", "", QStringLiteral("VIAT000700000001O"));
  w->Cabecera.AutoFacturaAdicionales = true;
  GrabacionDeVentana(*w)->ScriptsFinalesOrigen(lista);
  w->Cabecera.AutoFacturaAdicionales = false;
  Corre();
  EXPECT_EQ(Texto(QStringLiteral("SELECT NROFACTURA FROM V_MV_CPTETAREAS WHERE IDTAREA = 'VIAT'")), kNueva);
  EXPECT_TRUE(EsNulo(QStringLiteral("SELECT NROFACTURA FROM V_MV_CPTETAREAS WHERE IDTAREA = '   9'")));
  EXPECT_FALSE(Finalizada(QStringLiteral("000700000001O")));

  w->MSFlexGrid3->SetRows(1);
  // The same layout with the voucher type in the first four characters, so OT is filled up with
  // two blanks. Now the whole order is finished, its task 9 is stamped and an application row is
  // written with the amount read from 80,5.
  Concepto(QStringLiteral("ORDEN DE TRABAJO"), "80,5", "", QStringLiteral("OT  000700000001O"));
  w->Inicio.AutoFacturaAgregaOT = true;
  GrabacionDeVentana(*w)->ScriptsFinalesOrigen(lista);
  w->Inicio.AutoFacturaAgregaOT = false;
  Corre();
  EXPECT_TRUE(Finalizada(QStringLiteral("000700000001O")));
  EXPECT_EQ(Texto(QStringLiteral("SELECT NROFACTURA FROM V_MV_CPTETAREAS WHERE IDTAREA = '   9'")), kNueva);
  const QString de = QStringLiteral(" FROM MV_APLICACION WHERE TCO_ORIGEN = 'OT' AND IDCOMPROBANTE = '%1'").arg(kNueva);
  EXPECT_EQ(Numero(QStringLiteral("SELECT IMPORTE") + de), 80.5);
  EXPECT_EQ(Texto(QStringLiteral("SELECT IDCOMPROBANTE_ORIGEN") + de), QStringLiteral("000700000001O"));
  EXPECT_EQ(Texto(QStringLiteral("SELECT CUENTA") + de), QStringLiteral("1.3.0001"));
}

// ------------------------------------------------------------------ save switches

TEST_P(GrabaLineas, TheKindOfInvoicingFromTheTypeAndItsSources) {
  struct Caso {
    const char* tipo;
    const char* origen;
    const char* ap;
    bool remitos, pedidos, ots;
  };
  // The type has to be one that invoices and the source must have a number: blanks count as none.
  // A ticket from an order raises no switch while a proforma from one does, and a credit note
  // raises none even from a delivery note.
  const std::vector<Caso> casos = {
      {"FC", "", "", false, false, false},         {"FC", "RM", "000700000001R", true, false, false},
      {"TK", "RMS", "000700000001R", true, false, false}, {"TK", "NP", "000700000001X", false, false, false},
      {"FP", "NP", "000700000001X", false, true, false},  {"TKFC", "OTS", "000700000001O", false, false, true},
      {"FC", "RM", "  ", false, false, false},     {"NC", "RM", "000700000001R", false, false, false},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::string(c.tipo) + " from " + c.origen);
    Tipo(c.tipo, c.tipo);
    qxtest::Control<QLabel>(*w, QStringLiteral("lblTC"))->setText(QString::fromLatin1(c.origen));
    // Each switch starts as the opposite of what is expected, so the call has to write all three
    // to pass, the false ones too.
    bool r = !c.remitos, p = !c.pedidos, o = !c.ots;
    GrabacionDeVentana(*w)->VerTipoFc(r, p, o, QString::fromLatin1(c.ap));
    EXPECT_EQ(r, c.remitos);
    EXPECT_EQ(p, c.pedidos);
    EXPECT_EQ(o, c.ots);
  }
}

TEST_P(GrabaLineas, WhetherAnInvoiceTakesTheStockOut) {
  Config("DescargaStockRemitos", "NO");  // the demo's delivery notes move stock: here they do not
  // The source note in the three fields of the header; together they make 000700000001R, the note
  // whose stored rows are changed below.
  w->PoneCampo(QStringLiteral("AP_SUCURSAL"), QStringLiteral("0007"));
  w->PoneCampo(QStringLiteral("AP_NUMERO"), QStringLiteral("00000001"));
  w->PoneCampo(QStringLiteral("AP_LETRA"), QStringLiteral("R"));
  // Calls the writer's switch with a fresh true each time. Window, settings and tables are read at
  // the moment of the call, so the same arguments can give another answer after each change below.
  const auto descarga = [&](bool remitos, bool pedidos, bool ots) {
    bool d = true;
    GrabacionDeVentana(*w)->VerSiDescargaStock(d, remitos, pedidos, ots);
    return d;
  };
  EXPECT_TRUE(descarga(false, false, false));
  EXPECT_TRUE(descarga(true, false, false)) << "the note took no stock out";
  EXPECT_TRUE(descarga(false, true, false));
  EXPECT_FALSE(descarga(false, false, true));
  // The note saved with its delivery box ticked (IDREPARTO -1) goes out by the delivery.
  base->Ejecutar(QStringLiteral("UPDATE V_MV_CPTE SET IDREPARTO = -1 WHERE TC = 'RM' AND IDCOMPROBANTE = '000700000001R'"));
  EXPECT_FALSE(descarga(true, false, false)) << "the note belongs to a delivery";
  // The delivery mark is taken off again so that the next answer depends on the stock setting
  // alone.
  base->Ejecutar(QStringLiteral("UPDATE V_MV_CPTE SET IDREPARTO = NULL WHERE TC = 'RM' AND IDCOMPROBANTE = '000700000001R'"));

  // From here on the note has moved the stock, so its invoice must not take it out again. The
  // inserts below add, one at a time, an earlier invoice, a stock row and a credit note, and none
  // of them changes the answer.
  Config("DescargaStockRemitos", "SI");
  EXPECT_FALSE(descarga(true, false, false));
  // An earlier invoice of the note cancelled by a credit note, and the note moved stock.
  base->Ejecutar(QStringLiteral("INSERT INTO V_MV_CPTE (TC, IDCOMPROBANTE, CUENTA, TCORIGEN, COMPROBANTEORIGEN, FINALIZADA) "
                                "VALUES ('FC', '000700000005A', '1.3.0001', 'RM', '000700000001R', 0)"));
  EXPECT_FALSE(descarga(true, false, false)) << "the note has no stock rows";
  base->Ejecutar(QStringLiteral("INSERT INTO V_MV_STOCK (TC, IDCOMPROBANTE, IDARTICULO, IDDEPOSITO, CANTIDAD) VALUES "
                                "('RM', '000700000001R', '%1', '   1', -10)").arg(kArticulo));
  EXPECT_FALSE(descarga(true, false, false)) << "no credit note applies to the invoice";
  base->Ejecutar(QStringLiteral("INSERT INTO MV_APLICACION (TC, IDCOMPROBANTE, TCO_ORIGEN, IDCOMPROBANTE_ORIGEN, IMPORTE) "
                                "VALUES ('NC', '000700000006A', 'FC', '000700000005A', 100)"));
  // A credit note that gave nothing of the note back (it freed none of it) brings nothing of it
  // into stock for this invoice to take out; what a release gives back is followed through the
  // program (the release tests).
  EXPECT_FALSE(descarga(true, false, false)) << "the credit note freed nothing of the note";

  // A loan return takes stock out even with the work order switch up, which gave false above.
  w->Inicio.EsDevolucionComodato = true;
  EXPECT_TRUE(descarga(false, false, true));
  // The code is still FC and just the caption differs, yet the order switch, which gave true with
  // the plain invoice, now gives false. The loan mode is still on.
  Tipo("Factura por Cuenta y Orden", "FC");
  EXPECT_FALSE(descarga(false, true, false));
}

TEST_P(GrabaLineas, TheSwitchesOfOtherTypesComeFromTheTypeTable) {
  // Two types that differ in these columns alone: D and E raise all four switches, Null in both
  // raises none.
  base->Ejecutar(QStringLiteral("INSERT INTO V_TA_CPTE (CODIGO, DESCRIPCION, DEBEHABER, ES) VALUES ('ZD', 'DEBITO', 'D', 'E')"));
  base->Ejecutar(QStringLiteral("INSERT INTO V_TA_CPTE (CODIGO, DESCRIPCION, DEBEHABER, ES) VALUES ('ZN', 'NADA', NULL, NULL)"));
  bool asiento = false, stock = false, libro = false, debito = false;
  ASSERT_TRUE(GrabacionDeVentana(*w)->DatosCpte(QStringLiteral("ZD"), asiento, stock, libro, debito));
  EXPECT_TRUE(asiento && stock && libro && debito);
  // The switches come in true from the call before, so the false values are written by this one
  // and not left over.
  ASSERT_TRUE(GrabacionDeVentana(*w)->DatosCpte(QStringLiteral("ZN"), asiento, stock, libro, debito));
  EXPECT_FALSE(asiento || stock || libro || debito);
  // For a code that is not in the table the call returns false and must not touch its arguments,
  // so they are all raised first to make a change visible.
  asiento = stock = libro = debito = true;
  EXPECT_FALSE(GrabacionDeVentana(*w)->DatosCpte(QStringLiteral("ZZ"), asiento, stock, libro, debito));
  EXPECT_TRUE(asiento && stock && libro && debito) << "an unknown type leaves the switches as they were";
}

}  // namespace

// Runs the whole suite once for each engine in kMotores and names the runs after it. A new TEST_P
// of this fixture is included without any change here.
INSTANTIATE_TEST_SUITE_P(Motores, GrabaLineas, qxtest::kMotores, qxtest::NombreMotorParam);
