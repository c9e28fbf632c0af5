// The article line calculation of the sales voucher window on the demo company, on both engines:
// the row's prices by the customer's letter and the running total; the walk that re-prices every
// row from the header's list (reached through the header's service); the price steps of the
// article cells; a scale label's amount into quantity and price; the quantity tiers; the
// maximum-discount check with its supervisor approval; the article record into the row.
#include <gmock/gmock.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

#include "data/DB_Dll.h"
#include "support/ControlesVentana.h"
#include "platform/util/Valores.h"
#include "platform/vb/Error.h"
#include "platform/vb/Strings.h"
#include "session/ModGlobal.h"
#include "support/Base.h"
#include "support/Puesto.h"
#include "support/VentanaVentas.h"
#include "voucher/engine/ColumnasGrillas.h"
#include "voucher/form/ClienteCabecera.h"
#include "voucher/form/servicios/ServiciosLineas.h"
#include "voucher/form/widgets/FrmMvVentas.h"

using voucher::FrmMvVentas;
namespace A = ColArticulos;

namespace {

// An approval service with a fixed answer. It shows no window and keeps what it was asked, so a
// test can check both that the request was made and what it was about.
class AutorizacionFija : public voucher::AutorizacionComprobante {
 public:
  // A request is kept as "type/id", for example "FC/" followed by the voucher's id.
  bool ClaveAutorizacion(voucher::VentanaComprobante&, const QString& tipo, const QString& id) override {
    pedidos << tipo + QLatin1Char('/') + id;
    return concede;
  }
  // Refuses until the test sets it, so an approval never happens by default.
  bool concede = false;
  QStringList pedidos;
};

// Runs the line calculation on a real window over a temporary demo base. The tests fill grid rows
// by hand and call single steps, so a step can be checked without the typing that normally leads
// to it.
class CalculoLinea : public ::testing::TestWithParam<qxtest::Motor> {
 protected:
  void SetUp() override {
    puesto.operador.SetSinRespuesta(ui::OperadorGuionado::SinRespuesta::Predeterminada);
    qxtest::DefinicionBase d;
    d.demo = true;
    // An article in no price list.
    d.filas << QStringLiteral("INSERT INTO V_MA_ARTICULOS (IDARTICULO, DESCRIPCION, IDTIPO, IDUNIDAD, TasaIVA) "
                              "VALUES ('SINPRECIO', 'SIN PRECIO', '   1', '   1', 21)");
    // The macro declares `creada`, a local. Moving it into the member keeps the base alive until
    // TearDown.
    QX_BASE_TEMPORAL(creada, GetParam(), d);
    base = std::move(creada);
    qxtest::AbreSesionVentas(*base);
    w = qxtest::VentanaVentas();
    // A common starting point for the tests: voucher currency 1, general rate 21, and a registered
    // customer with letter A and price class 1. Tests about other customers overwrite the last
    // three fields.
    w->Comprobante.MonedaCpte = QStringLiteral("1");
    w->Inicio.AlicIvaGeneral = 21;
    w->PoneCampo(QStringLiteral("CONDICIONIVA"), QStringLiteral("1"));
    w->PoneCampo(QStringLiteral("ClasePr"), QStringLiteral("1"));
    w->PoneCampo(QStringLiteral("LETRA"), QStringLiteral("A"));
    g = w->MSFlexGrid2;
    // The hidden columns the calculation writes to lie beyond the visible ones, so the grid is
    // widened when it has fewer than kColumnas, and never narrowed.
    if (g->Cols() < A::kColumnas) g->SetCols(A::kColumnas);
    // Row 0 is the heading, so two rows leave one article line, made current here because the
    // steps work on the current row.
    g->SetRows(2);
    g->SetRow(1);
  }
  // Undone in the reverse order of SetUp: the window goes first, then the global state that hands
  // out the database connection, and the base last. Resetting an empty pointer does nothing, so
  // this also holds when SetUp stopped early or a test has already destroyed the window.
  void TearDown() override {
    w.reset();
    ModGlobal::Estado().Reset();
    base.reset();
  }

  // A row of the grid as the article branch leaves it: code, base unit, price, rate, exempt flag.
  void Fila(int fila, const QString& codigo, const QString& importe, const QString& iva = QStringLiteral("21"),
            const QString& exento = QStringLiteral("0")) {
    // Grows the grid when the row is missing and never shrinks it, so rows filled earlier stay.
    if (g->Rows() <= fila) g->SetRows(fila + 1);
    g->SetTextMatrix(fila, A::Codigo, codigo);
    // The line's unit and the base unit are the same, which makes the unit coefficient 1 and keeps
    // unit conversion out of the price checks.
    g->SetTextMatrix(fila, A::UD, QStringLiteral("1"));
    g->SetTextMatrix(fila, A::AuxIdUnidadBase, QStringLiteral("1"));
    // Quantity goes back to 1 on every call, so a test that needs another sets it after Fila.
    // Columns not written here, such as AuxPrecioOld and AuxListaConIVA, keep what an earlier call
    // left in them.
    g->SetTextMatrix(fila, A::Cantidad, QStringLiteral("1"));
    g->SetTextMatrix(fila, A::Importe, importe);
    g->SetTextMatrix(fila, A::IVA, iva);
    g->SetTextMatrix(fila, A::AuxEsExento, exento);
  }
  // Reads the grid's current row, which need not be the row last given to Fila.
  QString C(int col) const { return g->TextMatrix(g->Row(), col); }
  double N(int col) const { return util::TextoANumero(C(col)); }

  qxtest::Puesto puesto;
  std::unique_ptr<qxtest::BaseTemporal> base;
  std::unique_ptr<FrmMvVentas> w;
  // Belongs to the window and is valid only while `w` lives.
  ui::FlexGrid* g = nullptr;
};

// With quantity 2 the totals are 2 x 121 = 242 where VAT is added to the price, and 2 x 100 = 200
// where the price includes it. In the second case the net price is 100 / 1.21 = 82.6446.
TEST_P(CalculoLinea, TheRowIsPricedByTheCustomersLetterAndTheTotalFollows) {
  struct Caso {
    const char* condicion;
    const char* letra;
    bool preciosFinales;
    double sinIva, conIva, total;
  } casos[] = {
      {"1", "A", false, 100, 121, 242},      // registered customer: the price carries no VAT
      {"4", "B", false, 82.6446, 100, 200},  // final consumer: the typed price includes it
      {"7", "B", true, 100, 121, 242},       // under final prices, condition 7 keeps the typed price
      {"4", "B", true, 82.6446, 100, 200},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::string(c.condicion) + (c.preciosFinales ? " final prices" : ""));
    w->PoneCampo(QStringLiteral("CONDICIONIVA"), QString::fromLatin1(c.condicion));
    w->PoneCampo(QStringLiteral("LETRA"), QString::fromLatin1(c.letra));
    w->Inicio.PreciosFinales = c.preciosFinales;
    Fila(1, QStringLiteral("1"), QStringLiteral("100"));
    // Set after Fila, which has just put the quantity back to 1.
    g->SetTextMatrix(1, A::Cantidad, QStringLiteral("2"));
    g->SetRow(1);
    w->Calculo().CalculaLineaArticulo(false);
    EXPECT_NEAR(N(A::AuxPrecioSinIVA), c.sinIva, 0.0001);
    EXPECT_NEAR(N(A::AuxPrecioConIVA), c.conIva, 0.0001);
    // The line is in its base unit, so it is multiplied by 1.
    EXPECT_EQ(C(A::AuxCoeficiente), QStringLiteral("1"));
    EXPECT_EQ(C(A::AuxTipoCoeficiente), QStringLiteral("*"));
    // The total is read from the label the user sees, hence the wider tolerance than for the
    // hidden columns.
    EXPECT_NEAR(util::TextoANumero(qxtest::Control<QLabel>(*w, QStringLiteral("LblTotal"))->text()), c.total, 0.01) << qxtest::Control<QLabel>(*w, QStringLiteral("LblTotal"))->text().toStdString();
  }
}

TEST_P(CalculoLinea, ARowWithoutUnitIsLeftAsItIsAndABadPriceReachesTheCaller) {
  Fila(1, QStringLiteral("1"), QStringLiteral("100"));
  g->SetTextMatrix(1, A::UD, QString());
  // The marker text proves that the total is not even rewritten, which a total that happened to be
  // unchanged could not show.
  qxtest::Control<QLabel>(*w, QStringLiteral("LblTotal"))->setText(QStringLiteral("sin tocar"));
  w->Calculo().CalculaLineaArticulo(false);
  EXPECT_TRUE(C(A::AuxPrecioSinIVA).isEmpty());
  EXPECT_EQ(qxtest::Control<QLabel>(*w, QStringLiteral("LblTotal"))->text(), QStringLiteral("sin tocar"));

  // A rate of 0 becomes the general rate; a price that is not a number raises.
  Fila(1, QStringLiteral("1"), QStringLiteral("100"), QStringLiteral("0"));
  w->Calculo().CalculaLineaArticulo(false);
  // The 21 is the AlicIvaGeneral given in SetUp. It is written back into the row, and the price
  // with VAT follows from it: 100 x 1.21 = 121.
  EXPECT_EQ(N(A::IVA), 21);
  EXPECT_NEAR(N(A::AuxPrecioConIVA), 121, 0.0001);
  Fila(1, QStringLiteral("1"), QStringLiteral("abc"));
  // The step does not swallow the conversion error, so whoever calls it has to be ready for a
  // VbError.
  EXPECT_THROW(w->Calculo().CalculaLineaArticulo(false), vb::VbError);
}

TEST_P(CalculoLinea, ChangingTheHeaderListRepricesEveryRowThroughTheHeadersService) {
  // A final consumer: the unit prices are shown with VAT.
  w->PoneCampo(QStringLiteral("CONDICIONIVA"), QStringLiteral("4"));
  w->PoneCampo(QStringLiteral("LETRA"), QStringLiteral("B"));
  w->PoneCampo(QStringLiteral("IdLista"), QStringLiteral("1"));
  // Both rows start at price 0, so a price found afterwards can come only from the walk.
  Fila(1, QStringLiteral("1"), QStringLiteral("0"));
  Fila(2, QStringLiteral("2"), QStringLiteral("0"), QStringLiteral("10,5"));
  g->SetTextMatrix(2, A::Cantidad, QStringLiteral("3"));
  // Goes through the service in use rather than the window, the way header code reaches the walk.
  // The list is named explicitly here; the next call leaves it empty.
  voucher::cabecera::ServiciosCabecera::Actual().TotalizarDetalleArticulos(true, 0, QStringLiteral("1"));
  EXPECT_FALSE(w->Comprobante.ErrorValidacion) << puesto.operador.Mensajes().join(" | ").toStdString();
  // Both flags must be down again after the walk. With RecalculandoLineas left up, later steps
  // such as VerPrecioEsp would leave the line unpriced.
  EXPECT_FALSE(w->Comprobante.RecorriendoGrilla);
  EXPECT_FALSE(w->Comprobante.RecalculandoLineas);
  EXPECT_NEAR(util::TextoANumero(g->TextMatrix(1, A::Importe)), 121, 0.0001) << "list 1 price 100 plus 21 %";
  // AuxPrecioOld holds the list's net 100 while the visible price is 121. The discount check
  // compares against this column.
  EXPECT_NEAR(util::TextoANumero(g->TextMatrix(1, A::AuxPrecioOld)), 100, 0.0001);
  EXPECT_EQ(g->TextMatrix(1, A::AuxListaConIVA), QStringLiteral("0"));
  EXPECT_NEAR(util::TextoANumero(g->TextMatrix(2, A::Importe)), 221, 0.0001) << "200 plus 10.5 %";
  // The second row counts three times: 121 + 3 x 221 = 784.
  EXPECT_NEAR(util::TextoANumero(qxtest::Control<QLabel>(*w, QStringLiteral("LblTotal"))->text()), 121 + 3 * 221, 0.01) << qxtest::Control<QLabel>(*w, QStringLiteral("LblTotal"))->text().toStdString();

  // List 2 includes VAT: its own price with VAT is the unit price.
  w->PoneCampo(QStringLiteral("IdLista"), QStringLiteral("2"));
  // Passed by reference: it goes in as 0 and comes back as the class in the header, the 1 written
  // by SetUp.
  int clase = 0;
  w->TotalizarDetalleArticulos(true, clase, QString());
  EXPECT_EQ(clase, 1) << "the header's class";
  // Flags are kept in the grid as VB writes them, "-1" for true and "0" for false. Both lists give
  // 121 and 221, so this column is what shows that list 2 was used.
  EXPECT_EQ(g->TextMatrix(1, A::AuxListaConIVA), QStringLiteral("-1"));
  EXPECT_NEAR(util::TextoANumero(g->TextMatrix(1, A::Importe)), 121, 0.0001);
  EXPECT_NEAR(util::TextoANumero(g->TextMatrix(2, A::Importe)), 221, 0.0001);

  // Without re-pricing nothing of the prices changes.
  g->SetTextMatrix(1, A::Importe, QStringLiteral("50"));
  w->TotalizarDetalleArticulos(false, clase, QString());
  EXPECT_EQ(g->TextMatrix(1, A::Importe), QStringLiteral("50"));
}

TEST_P(CalculoLinea, TheWalkStopsAtTheFirstRowThatFailsItsRevalidation) {
  // An article blocked for sales after it was entered.
  base->Ejecutar(QStringLiteral("INSERT INTO V_MA_ARTICULOS (IDARTICULO, DESCRIPCION, IDTIPO, IDUNIDAD, SUSPENDIDOV, TasaIVA) "
                                "VALUES ('BLOQ', 'BLOQUEADO PARA VENTAS', '   1', '   1', 1, 21)"));
  // The blocked article does have a price in list 1, so the walk stops because of the block and
  // not for want of a price.
  base->Ejecutar(QStringLiteral("INSERT INTO V_MA_PRECIOS (IDLISTA, IDARTICULO, PRECIO, TIPOLISTA) VALUES ('   1', 'BLOQ', 500, 'V')"));
  base->Ejecutar(QStringLiteral("INSERT INTO VT_MA_PRECIOS_ARTICULOS (IDARTICULO, IDLISTA, TIPOLISTA, PRECIO1, IdMoneda, "
                                "Exento, Impuestos, ConIva, TasaIVA) VALUES ('BLOQ', '   1', 'V', 500, '1', 0, 0, 0, 21)"));
  ModGlobal::Estado().UnidadNegocioActual = QStringLiteral("   1");
  w->PoneCampo(QStringLiteral("IdLista"), QStringLiteral("1"));
  Fila(1, QStringLiteral("1"), QStringLiteral("0"));
  Fila(2, QStringLiteral("BLOQ"), QStringLiteral("0"));
  // The 7 is no list price of this article; finding it afterwards shows that the walk never
  // reached row 3.
  Fila(3, QStringLiteral("2"), QStringLiteral("7"));
  int clase = 0;
  w->TotalizarDetalleArticulos(true, clase, QString());
  EXPECT_TRUE(w->Comprobante.ErrorValidacion);
  // The flags come down on the failing path too, while ErrorValidacion stays up for the caller to
  // see.
  EXPECT_FALSE(w->Comprobante.RecalculandoLineas);
  EXPECT_FALSE(w->Comprobante.RecorriendoGrilla);
  EXPECT_EQ(g->Row(), 2) << "the grid stays on the failing row";
  // Letter A shows the net price, so the re-priced value is 100 and not 121.
  EXPECT_NEAR(util::TextoANumero(g->TextMatrix(1, A::Importe)), 100, 1e-9) << "the row before it was re-priced";
  EXPECT_EQ(g->TextMatrix(3, A::Importe), QStringLiteral("7")) << "the rows after it are left";
}

TEST_P(CalculoLinea, TheWindowsWalkServesTheHeaderOnlyWhileTheWindowLives) {
  // Kept to compare addresses: building a window puts its own service in use, and destroying it
  // brings back the one before.
  voucher::cabecera::ServiciosCabecera& enUso = voucher::cabecera::ServiciosCabecera::Actual();
  {
    FrmMvVentas otra;
    EXPECT_NE(&voucher::cabecera::ServiciosCabecera::Actual(), &enUso) << "the newest window serves";
  }
  EXPECT_EQ(&voucher::cabecera::ServiciosCabecera::Actual(), &enUso) << "the first window serves again";
  w.reset();
  // Actual() is asked again because `enUso` referred to the service of the window just destroyed.
  EXPECT_FALSE(voucher::cabecera::ServiciosCabecera::Actual().FiltroCptesVencidos(QString())) << "the neutral one";
}

TEST_P(CalculoLinea, ThePriceColumnsFollowTheUnitPriceByLetter) {
  struct Caso {
    const char* nombre;
    const char* condicion;
    const char* letra;
    const char* exento;
    const char* listaConIva;
    const char* conIvaAntes;
    double iva, conIva;
  } casos[] = {
      {"letter A", "1", "A", "0", "0", "", 21, 121},
      {"letter B: the unit price", "4", "B", "0", "0", "", 21, 100},
      {"letter C: the price without VAT", "4", "C", "0", "0", "", 21, 100},
      {"exempt line", "1", "A", "1", "0", "", 0, 100},
      {"list with VAT keeps its price", "1", "A", "0", "-1", "133", 21, 133},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    w->PoneCampo(QStringLiteral("CONDICIONIVA"), QString::fromLatin1(c.condicion));
    w->PoneCampo(QStringLiteral("LETRA"), QString::fromLatin1(c.letra));
    // The rate goes in as 0, so the 21 expected in most cases is the general rate filled in by the
    // step; an exempt line keeps 0. The price 100.004 must come out as 100.
    Fila(1, QStringLiteral("1"), QStringLiteral("100.004"), QStringLiteral("0"), QString::fromLatin1(c.exento));
    // Fila leaves this column and the next alone, so they are written in each round to clear the
    // values of the case before. The 133 differs from 100 x 1.21 on purpose, to show that the
    // list's own price is kept.
    g->SetTextMatrix(1, A::AuxListaConIVA, QString::fromLatin1(c.listaConIva));
    g->SetTextMatrix(1, A::AuxPrecioConIVA, QString::fromLatin1(c.conIvaAntes));
    w->Calculo().AchicoCampoValida2(false, QStringLiteral("ArtImporte"), vb::Currency(), QString::fromLatin1(c.condicion));
    EXPECT_EQ(N(A::IVA), c.iva);
    EXPECT_NEAR(N(A::Importe), 100, 0.0001) << "rounded to the configured decimals";
    EXPECT_NEAR(N(A::AuxPrecioConIVA), c.conIva, 0.0001);
  }
  // The tiered prices, rounded, into 20, 81, 30 and 29.
  vb::Currency sin = vb::Currency::FromDouble(82.64463), con = vb::Currency::FromDouble(100.0049);
  w->Calculo().AchicoCampoValida3(sin, con, true);
  EXPECT_EQ(C(A::AuxPrecioSinIVA), C(A::AuxPrecioOld));
  EXPECT_NEAR(sin.ToDouble(), 82.64, 1e-9);
  EXPECT_NEAR(N(A::AuxPrecioConIVA), 100, 1e-9);
  // The third argument, true, ends up in the row as the "list includes VAT" flag.
  EXPECT_EQ(C(A::AuxListaConIVA), QStringLiteral("-1"));
}

// The quantity is amount over price, to two decimals, and the unit price is then worked back from
// it. For 1000 at 300, 3.333 becomes 3.33, and 1000 / 3.33 gives 300.3003, so the line still adds
// up to the label. For 10 at 30000 the quantity would round to 0, so it becomes 1 at price 10. A
// negative amount gives a negative quantity at a positive price.
TEST_P(CalculoLinea, AScaleLabelsAmountGivesTheQuantityAndTheUnitPrice) {
  struct Caso {
    double importe, precio, cantidad, unitario;
  } casos[] = {{1000, 400, 2.5, 400}, {1000, 300, 3.33, 300.3003}, {10, 30000, 1, 10}, {-1000, 400, -2.5, 400}};
  w->PoneCampo(QStringLiteral("CONDICIONIVA"), QStringLiteral("4"));  // letter B: 17 and 30 alike
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.importe);
    Fila(1, QStringLiteral("1"), QString());
    // `precio` goes in as the label's amount and comes back as the unit price.
    vb::Currency precio = vb::Currency::FromDouble(c.importe), cal;
    double cantidad = 1;
    w->Calculo().ValidaPrecioEsp(precio, vb::Currency::FromDouble(c.precio), cantidad, QStringLiteral("4"), vb::Currency(), cal);
    EXPECT_DOUBLE_EQ(cantidad, c.cantidad);
    EXPECT_NEAR(precio.ToDouble(), c.unitario, 1e-9);
    EXPECT_NEAR(N(A::Cantidad), c.cantidad, 1e-9);
    // The quantity is also put into this edit box, which has to agree with the cell.
    EXPECT_NEAR(util::TextoANumero(qxtest::Control<QLineEdit>(*w, QStringLiteral("TxtAux2"))->text()), c.cantidad, 1e-9);
    EXPECT_NEAR(N(A::Importe), c.unitario, 1e-9);
    EXPECT_NEAR(N(A::AuxPrecioConIVA), c.unitario, 1e-9);
  }
  // An article without price: quantity 1 and the amount as the unit price, nothing else.
  Fila(1, QStringLiteral("1"), QString());
  // The 7 in the cell differs from the 1 in the variable, so the check below can tell that the
  // cell was not written.
  g->SetTextMatrix(1, A::Cantidad, QStringLiteral("7"));
  vb::Currency precio(500), cal;
  double cantidad = 1;
  w->Calculo().ValidaPrecioEsp(precio, vb::Currency(), cantidad, QStringLiteral("4"), vb::Currency(), cal);
  EXPECT_EQ(cantidad, 1);
  EXPECT_EQ(N(A::Importe), 500);
  EXPECT_EQ(C(A::Cantidad), QStringLiteral("7"));
  // A label's weight into the quantity; none leaves it.
  w->Calculo().EspecialPDV(0);
  EXPECT_EQ(C(A::Cantidad), QStringLiteral("7"));
  w->Calculo().EspecialPDV(1.25);
  EXPECT_NEAR(N(A::Cantidad), 1.25, 1e-9);
}

TEST_P(CalculoLinea, AQuantityAboveTheBreakTakesTheTiersPriceClass) {
  // Article 1 in list 1: class 1 at 100, class 2 at 95; the second tier from 5 units at class 2.
  struct Caso {
    // The break itself still belongs to the first tier: 5 units cost 100 and the sixth brings the
    // price down to 95.
    const char* cantidad;
    double precio;
  } casos[] = {{"5", 100}, {"6", 95}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.cantidad);
    Fila(1, QStringLiteral("1"), QString());
    g->SetTextMatrix(1, A::Cantidad, QString::fromLatin1(c.cantidad));
    // These are filled in by the call. `cantidad` goes in as 0 in both cases, so what selects the
    // tier is the quantity in the grid's cell.
    vb::Currency especial, conIva, sinIva, cal;
    bool listaConIva = false;
    double cantidad = 0;
    w->Calculo().VerPrecioEsp(especial, QStringLiteral("   1"), QStringLiteral("1"), listaConIva, conIva, sinIva, cal, cantidad, 1,
                              0, vb::Currency(), QStringLiteral("5"), QStringLiteral("2"), nullptr);
    EXPECT_NEAR(sinIva.ToDouble(), c.precio, 1e-9);
  }
  // While every row is re-validated nothing changes.
  w->Comprobante.RecalculandoLineas = true;
  // Values that no tier would produce, so any write to them would be seen.
  vb::Currency especial, conIva, sinIva(7), cal;
  bool listaConIva = false;
  double cantidad = 3;
  w->Calculo().VerPrecioEsp(especial, QStringLiteral("   1"), QStringLiteral("1"), listaConIva, conIva, sinIva, cal, cantidad, 1, 0,
                            vb::Currency(), QStringLiteral("5"), QStringLiteral("2"), nullptr);
  EXPECT_EQ(sinIva, vb::Currency(7));
  EXPECT_EQ(cantidad, 3);
}

TEST_P(CalculoLinea, WithoutTiersTheListPriceOrElseTheLabelAmountPricesTheLine) {
  // For article 1 the list's 100 wins over a label amount of 500. An article in no list takes the
  // label's amount as its price, and with no label either it is priced at 0 without an error.
  struct Caso {
    const char* articulo;
    double etiqueta, precio;
  } casos[] = {{"1", 500, 100}, {"SINPRECIO", 500, 500}, {"SINPRECIO", 0, 0}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::string(c.articulo) + " " + std::to_string(c.etiqueta));
    Fila(1, QString::fromLatin1(c.articulo), QString());
    vb::Currency especial = vb::Currency::FromDouble(c.etiqueta), conIva, sinIva, cal;
    bool listaConIva = false;
    double cantidad = 1;
    // The empty break and class mean the article has no tiers.
    w->Calculo().VerPrecioEsp(especial, QStringLiteral("   1"), QString::fromLatin1(c.articulo), listaConIva, conIva, sinIva, cal,
                              cantidad, 1, 0, vb::Currency(), QString(), QString(), nullptr);
    EXPECT_NEAR(sinIva.ToDouble(), c.precio, 1e-9);
    EXPECT_EQ(cantidad, 1) << "the label check derives the quantity";
  }
}

TEST_P(CalculoLinea, TheUnitStepsKeepTheRowsUnitsInStep) {
  Fila(1, QStringLiteral("1"), QStringLiteral("100"));
  g->SetTextMatrix(1, A::UD, QStringLiteral("CJ"));
  g->SetTextMatrix(1, A::AuxCoeficiente, QStringLiteral("3"));
  // Copies the row's unit into the previous-unit and price-unit columns, the coefficient into
  // LargoAnt and the price into ImporteUD, so a later change of unit has the former values to
  // start from.
  w->Calculo().AchicoCampoValida();
  EXPECT_EQ(C(A::AuxUnidadAnt), QStringLiteral("CJ"));
  EXPECT_EQ(C(A::LargoAnt), QStringLiteral("3"));
  EXPECT_EQ(C(A::UDP), QStringLiteral("CJ"));
  EXPECT_EQ(C(A::ImporteUD), QStringLiteral("100"));
  ModGlobal::Estado().Maderera = true;
  g->SetTextMatrix(1, A::UD, QStringLiteral("M2"));
  w->Calculo().AchicoCampoValida();
  EXPECT_EQ(C(A::UDP), QStringLiteral("CJ")) << "lumber-yard mode keeps the price unit";
  // Switched off again so that the record step below runs in the normal mode.
  ModGlobal::Estado().Maderera = false;

  ado::Recordset rs;
  // Article codes are stored at a width of 25, so CodigoSQL brings "1" to that width; the bare
  // code might not match.
  ModGlobal::Estado().DbDllPrincipal().AbrirRecordset(
      QStringLiteral("SELECT * FROM V_MA_ARTICULOS WHERE IDARTICULO = '") + util::CodigoSQL(QStringLiteral("1"), 25) +
          QStringLiteral("'"),
      rs);
  ASSERT_FALSE(rs.Eof());
  // The marker "XX" shows whether the step writes the previous unit; it does so only in the second
  // call, where a base unit is given.
  g->SetTextMatrix(1, A::AuxUnidadAnt, QStringLiteral("XX"));
  w->Calculo().AchicoCampoValida1(rs, QString());
  EXPECT_EQ(vb::Trim(C(A::UD)), QStringLiteral("1"));
  EXPECT_EQ(vb::Trim(C(A::AuxIdUnidadBase)), QStringLiteral("1"));
  EXPECT_EQ(C(A::AuxUnidadAnt), QStringLiteral("XX")) << "no base unit given: 70 stays";
  EXPECT_FALSE(C(A::AuxMarca).isEmpty()) << "the type's description";
  w->Calculo().AchicoCampoValida1(rs, QStringLiteral("KG"));
  EXPECT_EQ(C(A::AuxIdUnidadBase), QStringLiteral("KG"));
  EXPECT_EQ(C(A::AuxUnidadAnt), QStringLiteral("KG"));
}

TEST_P(CalculoLinea, ADiscountAboveTheMaximumIsRefusedAndASupervisorCanApproveIt) {
  // Without this row the limit comes from the DtoMaximo that each case writes into the session
  // state.
  base->Ejecutar(QStringLiteral("DELETE FROM TA_CONFIGURACION WHERE CLAVE = 'MAXDTO'"));
  auto& e = ModGlobal::Estado();
  // Prepares a line with list price 100 and the entered price in both the visible and the net
  // column, because the calculation that would fill the net column is not run here. The discount
  // in percent is then simply 100 minus the price.
  auto linea = [&](const char* precio) {
    Fila(1, QStringLiteral("1"), QString::fromLatin1(precio));
    g->SetTextMatrix(1, A::AuxPrecioOld, QStringLiteral("100"));
    g->SetTextMatrix(1, A::AuxPrecioSinIVA, QString::fromLatin1(precio));
  };
  // A discount equal to the limit passes: 90 is exactly 10 %. At 89.90 it is 10.1 % and is
  // refused. Under a limit of 0, a difference of 0.05 % is let through while 1 % is not.
  struct Caso {
    const char* precio;
    double limite;
    bool refusa;
  } casos[] = {{"90", 10, false}, {"89.90", 10, true}, {"10", 100, false}, {"99.95", 0, false}, {"99", 0, true}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::string(c.precio) + " under " + std::to_string(c.limite));
    e.DtoMaximo = vb::Currency::FromDouble(c.limite);
    linea(c.precio);
    QString mensaje;
    w->Calculo().AnalizaPrecioForzado(mensaje);
    EXPECT_EQ(!mensaje.isEmpty(), c.refusa) << mensaje.toStdString();
  }
  e.DtoMaximo = vb::Currency(10);
  linea("89.90");
  QString mensaje;
  w->Calculo().AnalizaPrecioForzado(mensaje);
  EXPECT_EQ(mensaje, QStringLiteral("Articulo: 1 No se puede ingresar un descuento mayor al 10 %\r\n"
                                    "Precio de Lista: 100 precio ingresado: 89,9 dto calculado: 10,1%, El precio no puede "
                                    "ser menor a: 90"));
  // Besides the message, a refusal leaves a reason in this field; the run that asks the
  // supervisor, below, empties it.
  EXPECT_EQ(w->Comprobante.MotivosAutorizacion, QStringLiteral("03"));

  // The customer's maximum narrows the limit; a letter B customer reads "mas iva".
  e.DtoMaximo = vb::Currency(50);
  e.DtoMaximoCliente = vb::Currency(5);
  w->PoneCampo(QStringLiteral("CONDICIONIVA"), QStringLiteral("4"));
  e.CondicionIvaEmpresaNum = 1;
  // A discount of 6 % is far below the general 50 and above the customer's 5, so the refusal can
  // come only from the customer's limit.
  linea("94");
  w->Calculo().AnalizaPrecioForzado(mensaje);
  EXPECT_THAT(mensaje.toStdString(), ::testing::EndsWith(" mas iva"));
  // The session's own limit is lowered, not just the one used for this line, so the lines that
  // follow are also held to 5.
  EXPECT_EQ(e.DtoMaximo, vb::Currency(5));

  // At save time under "PideClave_Descuentos" a supervisor is asked; one approval passes every line.
  base->Ejecutar(QStringLiteral("INSERT INTO TA_CONFIGURACION (GRUPO, CLAVE, VALOR, VALORAUX, PoliticaNegocio) "
                                "VALUES ('DATOS', 'PideClave_Descuentos', 'SI', '', 0)"));
  // Shared with the service, so the test can still read the requests and change the answer after
  // handing it over.
  auto autorizacion = std::make_shared<AutorizacionFija>();
  voucher::ServiciosLineas::Actual().autorizacion = autorizacion;
  // Together with the setting above, this flag turns a plain refusal into a request to the
  // supervisor.
  w->Comprobante.RecalculandoLineas = true;
  w->PoneCampo(QStringLiteral("CONDICIONIVA"), QStringLiteral("1"));
  w->Calculo().AnalizaPrecioForzado(mensaje);
  EXPECT_THAT(mensaje.toStdString(), ::testing::HasSubstr("% El precio no puede ser menor a: "));
  EXPECT_TRUE(w->Comprobante.MotivosAutorizacion.isEmpty());
  // The line is still the one at 94 under a limit of 5. Exactly one request is made for it, and
  // since it is denied the message stays.
  ASSERT_EQ(autorizacion->pedidos.size(), 1);
  EXPECT_THAT(autorizacion->pedidos[0].toStdString(), ::testing::StartsWith("FC/"));
  autorizacion->concede = true;
  // `mensaje` still holds the refusal, so an approved run has to empty it itself.
  w->Calculo().AnalizaPrecioForzado(mensaje);
  EXPECT_TRUE(mensaje.isEmpty());
  EXPECT_TRUE(w->Calculo().DescuentoAutorizado);
  // A 99 % discount, far beyond what was asked about, passes because DescuentoAutorizado is
  // already set.
  linea("1");
  w->Calculo().AnalizaPrecioForzado(mensaje);
  EXPECT_TRUE(mensaje.isEmpty()) << "approved for the rest of the command";
}

TEST_P(CalculoLinea, TheRepricingStepRefusesTheCellOnAForcedPrice) {
  ModGlobal::Estado().DtoMaximo = vb::Currency(10);
  Fila(1, QStringLiteral("1"), QStringLiteral("80"));
  // Against a list price of 100, the 80 typed is a 20 % discount, twice the limit.
  g->SetTextMatrix(1, A::AuxPrecioOld, QStringLiteral("100"));
  FrmMvVentas::PreciosLinea p;
  p.NombreCampo = QStringLiteral("ArtImporte");
  p.CondicionIvaCliente = QStringLiteral("1");
  // The refusal is reported in three places that must agree: the return value, the window's flag
  // and the message in the struct.
  EXPECT_FALSE(w->Calculo().RecalculaImportesLinea(p));
  EXPECT_TRUE(w->Comprobante.ErrorValidacion);
  EXPECT_THAT(p.MensajeValidacion.toStdString(), ::testing::StartsWith("Articulo: 1 "));
  EXPECT_NEAR(N(A::AuxPrecioSinIVA), 80, 1e-9) << "the prices written stay";
  // The total is brought up to date although the cell is refused: 80 x 1.21 = 96.8.
  EXPECT_NEAR(util::TextoANumero(qxtest::Control<QLabel>(*w, QStringLiteral("LblTotal"))->text()), 96.8, 0.01);

  // Lowered by hand, so that finding it down afterwards shows the second run did not raise it.
  w->Comprobante.ErrorValidacion = false;
  // Fila does not touch AuxPrecioOld, so 95 is measured against the 100 set above: 5 %, within the
  // limit of 10.
  Fila(1, QStringLiteral("1"), QStringLiteral("95"));
  FrmMvVentas::PreciosLinea q;
  q.CondicionIvaCliente = QStringLiteral("1");
  EXPECT_TRUE(w->Calculo().RecalculaImportesLinea(q));
  EXPECT_FALSE(w->Comprobante.ErrorValidacion);
}

TEST_P(CalculoLinea, TheArticleRecordFillsTheRowsHiddenColumns) {
  // The record is made to try the conversions: a family code with blanks around it, a lot flag of
  // 1 and no serial flag at all, which leaves that column Null.
  base->Ejecutar(QStringLiteral("INSERT INTO V_MA_ARTICULOS (IDARTICULO, DESCRIPCION, IDUNIDAD, TASAIVA, COSTO, MONEDA, "
                                "EXENTO, USALOTE, IDFAMILIA, CODIGOBARRA, PUNTOPEDIDO) VALUES ('") +
                 util::CodigoSQL(QStringLiteral("COSTO1"), 25) +
                 QStringLiteral("', 'ARTICULO CON COSTO', '   1', 21, 121, '1', 0, 1, ' 1001 ', '779123', 4)"));
  // When the article master keeps costs with VAT, the tax is taken out, 121 / 1.21 = 100;
  // otherwise the 121 is used as it stands.
  struct Caso {
    bool costoConIva;
    double costo;
  } casos[] = {{true, 100}, {false, 121}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.costoConIva);
    w->Inicio.MaestroArticuloCostoConIVA = c.costoConIva;
    Fila(1, QStringLiteral("COSTO1"), QString());
    ado::Recordset rs;
    ModGlobal::Estado().DbDllPrincipal().AbrirRecordset(
        QStringLiteral("SELECT * FROM V_MA_ARTICULOS WHERE IDARTICULO = '") + util::CodigoSQL(QStringLiteral("COSTO1"), 25) +
            QStringLiteral("'"),
        rs);
    ASSERT_FALSE(rs.Eof());
    w->AsignaRSArtic(rs, QStringLiteral("1"));
    EXPECT_NEAR(N(A::AuxCosto), c.costo, 1e-9);
    // The article's currency is 1, the same as the voucher's MonedaCpte from SetUp, so no
    // conversion applies.
    EXPECT_EQ(C(A::Cotizacion), QStringLiteral("1"));
    EXPECT_EQ(C(A::AuxEsExento), QStringLiteral("0"));
    // The 1 stored in the database becomes VB's "-1" in the grid; code that reads these flags must
    // not compare them with "1".
    EXPECT_EQ(C(A::AuxPidelote), QStringLiteral("-1"));
    EXPECT_EQ(C(A::AuxPideSerie), QStringLiteral("0")) << "a Null flag";
    EXPECT_EQ(C(A::AuxIdFamilia), QStringLiteral("1001"));
    EXPECT_EQ(C(A::AuxCodigoBarra), QStringLiteral("779123"));
    EXPECT_EQ(N(A::AuxPuntoPedido), 4);
    EXPECT_EQ(C(A::AuxCoeficiente), QStringLiteral("1"));
    EXPECT_TRUE(puesto.operador.Mensajes().isEmpty()) << puesto.operador.Mensajes().join(" | ").toStdString();
  }
}

TEST_P(CalculoLinea, StockMarksSurchargeRemovalAndLumberYardMetres) {
  ModGlobal::Estado().PideClaveStockNeg = true;
  Fila(1, QStringLiteral("1"), QStringLiteral("1"));
  // Needing as much as there is in stock leaves no mark; one unit more does.
  w->Calculo().MarcaAutorizacionStock(QStringLiteral("5"), 5);
  EXPECT_TRUE(C(A::CodError).isEmpty()) << "equal to the stock";
  w->Calculo().MarcaAutorizacionStock(QStringLiteral("6"), 5);
  EXPECT_EQ(C(A::CodError), QStringLiteral("00"));

  ui::FlexGrid& o = *w->MSFlexGrid3;
  if (o.Cols() < ColConceptos::kColumnas) o.SetCols(ColConceptos::kColumnas);
  o.SetRows(3);
  o.SetTextMatrix(1, ColConceptos::Detalle, QStringLiteral("FLETE"));
  o.SetTextMatrix(2, ColConceptos::Detalle, QStringLiteral("RECARGO"));
  o.SetTextMatrix(2, ColConceptos::Importe, QStringLiteral("10"));
  o.SetTextMatrix(2, ColConceptos::Cuenta, QStringLiteral("4.1"));
  // Finds the surcharge by its detail text and blanks its detail and amount. The row itself and
  // its account stay, and other concepts are not touched.
  w->Calculo().EliminaRecargo();
  EXPECT_EQ(o.TextMatrix(1, ColConceptos::Detalle), QStringLiteral("FLETE"));
  EXPECT_TRUE(o.TextMatrix(2, ColConceptos::Detalle).isEmpty());
  EXPECT_TRUE(o.TextMatrix(2, ColConceptos::Importe).isEmpty());
  EXPECT_EQ(o.TextMatrix(2, ColConceptos::Cuenta), QStringLiteral("4.1"));

  // A marker, to show that the label is left alone while the mode is off.
  qxtest::Control<QLabel>(*w, QStringLiteral("LblMsj"))->setText(QStringLiteral("antes"));
  w->MostrarTotalML();
  EXPECT_EQ(qxtest::Control<QLabel>(*w, QStringLiteral("LblMsj"))->text(), QStringLiteral("antes")) << "outside lumber-yard mode";
  ModGlobal::Estado().Maderera = true;
  ModGlobal::Estado().MadMLM2 = QStringLiteral("1");
  Fila(1, QStringLiteral("1"), QStringLiteral("1"));
  Fila(2, QStringLiteral("2"), QStringLiteral("1"));
  // A coefficient of 3 gives 2 x 3 = 6 metres on the first row and 4 x 3 = 12 on the second, 18 in
  // all. Times the widths, 6 x 0.2 + 12 x 0.1 = 2.4 square metres.
  for (int f : {1, 2}) g->SetTextMatrix(f, A::AuxCoeficiente, QStringLiteral("3"));
  g->SetTextMatrix(1, A::Cantidad, QStringLiteral("2"));
  g->SetTextMatrix(2, A::Cantidad, QStringLiteral("4"));
  g->SetTextMatrix(1, A::Ancho, QStringLiteral("0,2"));
  g->SetTextMatrix(2, A::Ancho, QStringLiteral("0,1"));
  w->MostrarTotalML();
  EXPECT_EQ(qxtest::Control<QLabel>(*w, QStringLiteral("LblMsj"))->text(), QStringLiteral("ML= 18 M2=2,4"));
}

TEST_P(CalculoLinea, ACodeAndAQuantityConfirmedPriceTheLineAndTheTotalForAFinalConsumer) {
  ModGlobal::Estado().UnidadNegocioActual = QStringLiteral("   1");
  w->PoneCampo(QStringLiteral("CUENTA"), QStringLiteral("1.3.0001"));
  w->PoneCampo(QStringLiteral("CONDICIONIVA"), QStringLiteral("4"));
  w->PoneCampo(QStringLiteral("LETRA"), QStringLiteral("B"));
  w->PoneCampo(QStringLiteral("IDLISTA"), QStringLiteral("1"));
  w->PoneCampo(QStringLiteral("IdDeposito"), QStringLiteral("1"));
  // Ties the grids to their editors, which the other tests do without because they call the
  // calculation directly. Here the cells are confirmed through txtEdit2.
  w->gCmnCpte().InicializaGrids(w->MSFlexGrid1, w->MSFlexGrid2, w->MSFlexGrid3, &w->EditorDe(qxtest::Control<QLineEdit>(*w, QStringLiteral("TxtEdit"))),
                                &w->EditorDe(qxtest::Control<QLineEdit>(*w, QStringLiteral("txtEdit2"))), &w->EditorDe(qxtest::Control<QLineEdit>(*w, QStringLiteral("txtEdit3"))), w->obj(), QStringLiteral("FC"),
                                qxtest::Grilla(*w, QStringLiteral("MSFlexGrid4")));
  // Confirms one cell as the user would. The cell is selected first, then the editor is set up for
  // that column, and the text goes in last, just before the validation that reads it.
  auto valida = [&](int col, const QString& texto) {
    // Makes sure the article line exists before it is selected, in case the grid has been left
    // with its heading alone.
    if (g->Rows() <= 1) g->SetRows(2);
    g->SetRow(1);
    g->SetCol(col);
    w->gCmnCpte().TextPropiedades(w->EditorDe(qxtest::Control<QLineEdit>(*w, QStringLiteral("txtEdit2"))), col);
    qxtest::Control<QLineEdit>(*w, QStringLiteral("txtEdit2"))->setText(texto);
    w->CampoValida(qxtest::Control<QLineEdit>(*w, QStringLiteral("txtEdit2")));
  };
  // The code comes first because the quantity is priced from the article already in the row.
  valida(A::Codigo, QStringLiteral("1"));
  ASSERT_FALSE(w->Comprobante.ErrorValidacion) << puesto.operador.Mensajes().join(" | ").toStdString();
  valida(A::Cantidad, QStringLiteral("3"));
  ASSERT_FALSE(w->Comprobante.ErrorValidacion) << puesto.operador.Mensajes().join(" | ").toStdString();
  EXPECT_NEAR(util::TextoANumero(g->TextMatrix(1, A::AuxPrecioSinIVA)), 100, 1e-9) << "list 1";
  EXPECT_NEAR(util::TextoANumero(g->TextMatrix(1, A::Importe)), 121, 1e-9) << "shown with VAT";
  // Three units at 121 make 363.
  EXPECT_NEAR(util::TextoANumero(qxtest::Control<QLabel>(*w, QStringLiteral("LblTotal"))->text()), 363, 0.01) << qxtest::Control<QLabel>(*w, QStringLiteral("LblTotal"))->text().toStdString();

  // A new header list: after the question every line is priced from it.
  QLineEdit* lista = w->Campo(QStringLiteral("IDLISTA"));
  ASSERT_NE(lista, nullptr);
  lista->setText(QStringLiteral("2"));
  // The answer is queued beforehand because the question comes up inside CampoValida.
  puesto.operador.ResponderMsgBox(ui::vbYes,
                                  QStringLiteral("Desea que el sistema recalcule los precios en base a la lista seleccionada?"));
  w->CampoValida(lista);
  EXPECT_FALSE(w->Comprobante.ErrorValidacion) << puesto.operador.Mensajes().join(" | ").toStdString();
  EXPECT_NEAR(util::TextoANumero(g->TextMatrix(1, A::AuxPrecioOld)), 100, 1e-9) << "list 2: 121 with VAT included";
  // The price and the total are the same under both lists, so this flag and the net price above
  // are what prove that the line was priced again.
  EXPECT_EQ(g->TextMatrix(1, A::AuxListaConIVA), QStringLiteral("-1"));
  EXPECT_NEAR(util::TextoANumero(g->TextMatrix(1, A::Importe)), 121, 1e-9);
  EXPECT_NEAR(util::TextoANumero(qxtest::Control<QLabel>(*w, QStringLiteral("LblTotal"))->text()), 363, 0.01) << qxtest::Control<QLabel>(*w, QStringLiteral("LblTotal"))->text().toStdString();
}

// Every test above runs once for each engine in kMotores, each time on a base of its own.
INSTANTIATE_TEST_SUITE_P(Motores, CalculoLinea, qxtest::kMotores, qxtest::NombreMotorParam);

}  // namespace
