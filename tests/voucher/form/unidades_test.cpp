// The units and measures of an article line: the lumber-yard quantity in the price unit and the
// price by measures, the rounding to whole packages and the unit coefficient (rules without a
// window), then on the demo company and both engines the box-of-12 article (equivalent quantity
// of the edited cell, whole boxes proposed and asked, the row re-expressed in the box) and the
// bundle and kilo box of an article counted in bundles.
#include <gmock/gmock.h>

#include <QApplication>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>

#include "data/DB_Dll.h"
#include "support/ControlesVentana.h"
#include "platform/ui/FlexGrid.h"
#include "platform/util/Valores.h"
#include "platform/vb/Error.h"
#include "platform/vb/Strings.h"
#include "session/ModGlobal.h"
#include "support/Base.h"
#include "support/Puesto.h"
#include "support/VentanaVentas.h"
#include "voucher/engine/ColumnasGrillas.h"
#include "voucher/engine/ServiciosStock.h"
#include "voucher/engine/UnidadesMedida.h"
#include "voucher/form/servicios/ServiciosLineas.h"
#include "voucher/form/widgets/FrmMvVentas.h"
#include "voucher/form/widgets/lineas/CajaBultosKilos.h"

using voucher::FrmMvVentas;
namespace A = ColArticulos;
namespace u = voucher::unidades;

namespace {

double Num(const QString& t) { return util::TextoANumero(t); }

u::Madera Maderas() {
  u::Madera m;
  m.activa = true;
  m.tiras = QStringLiteral("TI");
  m.hojas = QStringLiteral("HO");
  m.ml = QStringLiteral("ML");
  m.m2 = QStringLiteral("M2");
  m.p2 = QStringLiteral("P2");
  m.mlP2 = vb::Currency::FromDouble(0.2734);
  m.m2P2 = vb::Currency::FromDouble(10.7639);
  m.mlM2 = vb::Currency::FromDouble(0.5);
  return m;
}

struct FilaMedida {
  const char *ud, *udp, *cantidad, *espesor, *ancho, *largo, *largoAnt;
};

void Carga(ui::FlexGrid& g, const FilaMedida& f) {
  g.SetCols(A::kColumnas);
  g.SetRows(2);
  g.SetRow(1);
  g.SetTextMatrix(1, A::UD, QString::fromLatin1(f.ud));
  g.SetTextMatrix(1, A::UDP, QString::fromLatin1(f.udp));
  g.SetTextMatrix(1, A::Cantidad, QString::fromLatin1(f.cantidad));
  g.SetTextMatrix(1, A::Espesor, QString::fromLatin1(f.espesor));
  g.SetTextMatrix(1, A::Ancho, QString::fromLatin1(f.ancho));
  g.SetTextMatrix(1, A::AuxCoeficiente, QString::fromLatin1(f.largo));
  g.SetTextMatrix(1, A::LargoAnt, QString::fromLatin1(f.largoAnt));
  g.SetTextMatrix(1, A::CantEquiv, QStringLiteral("sin tocar"));
}

TEST(CantidadEnUnidadPrecio, ConvertsTheQuantityByTheMeasuresOfTheRow) {
  struct Caso {
    FilaMedida fila;
    bool largoCambiado;
    double esperado;  // < 0: column 12 untouched
  } casos[] = {
      {{"ML", "P2", "10", "2", "6", "0", "0"}, false, 32.808},     // 10 x 2 x 6 x 0.2734
      {{"ML", "ML", "7", "0", "0", "0", "0"}, false, 7},
      {{"TI", "ML", "5", "0", "0", "3", "0"}, false, 15},          // strips by the metre: Q x L
      {{"ML", "HO", "12", "0", "0", "4", "0"}, false, 3},          // metres priced by the sheet: Q / L
      {{"TI", "P2", "2", "2", "6", "3", "0"}, false, 19.6848},     // Q x E x A x factor x L
      {{"TI", "TI", "4", "0", "0", "2", "3"}, false, 4},           // Q / L x L
      {{"TI", "TI", "4", "0", "0", "3", "2"}, true, 6},            // Q x L / LA
      {{"TI", "TI", "4", "0", "0", "0", "0"}, false, 4},           // a length of 0 counts as 1
      {{"M2", "ML", "3", "0", "2", "0", "0"}, false, 3},           // Q / A / 0.5
      {{"KG", "ML", "3", "0", "0", "0", "0"}, false, -1},          // not a timber unit
      {{"TI ", "ML", "5", "0", "0", "3", "0"}, false, 5},          // mapped, but not a piece code
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::string(c.fila.ud) + "/" + c.fila.udp + (c.largoCambiado ? " length changed" : ""));
    ui::FlexGrid g;
    Carga(g, c.fila);
    u::CantidadEnUnidadPrecio(g, c.largoCambiado, Maderas());
    if (c.esperado < 0) {
      EXPECT_EQ(g.TextMatrix(1, A::CantEquiv), QStringLiteral("sin tocar"));
    } else {
      EXPECT_NEAR(Num(g.TextMatrix(1, A::CantEquiv)), c.esperado, 0.0001);
    }
  }
  // Timber mode off: nothing is written; a zero width that divides stops with error 11.
  ui::FlexGrid g;
  Carga(g, {"ML", "P2", "10", "2", "6", "0", "0"});
  u::Madera apagada = Maderas();
  apagada.activa = false;
  u::CantidadEnUnidadPrecio(g, false, apagada);
  EXPECT_EQ(g.TextMatrix(1, A::CantEquiv), QStringLiteral("sin tocar"));
  Carga(g, {"M2", "ML", "3", "0", "0", "0", "0"});
  try {
    u::CantidadEnUnidadPrecio(g, false, Maderas());
    ADD_FAILURE() << "no error";
  } catch (const vb::VbError& e) {
    EXPECT_EQ(e.Number(), vb::ErrDivisionByZero);
  }
  EXPECT_EQ(g.TextMatrix(1, A::CantEquiv), QStringLiteral("sin tocar"));
}

TEST(PrecioPorMedidas, TakesTheUnitPriceFromTheAmountPerPriceUnit) {
  struct Caso {
    FilaMedida fila;
    const char *importeUD, *importe;
    bool flag;
    double esperado;
  } casos[] = {
      {{"TI", "TI", "1", "0", "0", "4", "3"}, "30", "0", true, 40},   // 30 / 3 per length, x 4
      {{"TI", "TI", "1", "0", "0", "4", "3"}, "30", "0", false, 30},
      {{"TI", "TI", "1", "0", "0", "0", "0"}, "30", "0", false, 30},  // length 0 counts as 1
      {{"TI", "ML", "1", "0", "0", "3", "0"}, "12", "0", false, 36},  // per metre x length
      {{"HO", "M2", "1", "5", "0", "0", "0"}, "8", "0", false, 40},   // a sheet by area: x thickness
      {{"ML", "P2", "1", "2", "6", "0", "0"}, "", "10", false, 32.808},  // starts from the unit price
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::string(c.fila.ud) + "/" + c.fila.udp + (c.flag ? " after the length" : ""));
    ui::FlexGrid g;
    Carga(g, c.fila);
    g.SetTextMatrix(1, A::ImporteUD, QString::fromLatin1(c.importeUD));
    g.SetTextMatrix(1, A::Importe, QString::fromLatin1(c.importe));
    u::PrecioPorMedidas(g, c.flag, Maderas());
    EXPECT_NEAR(Num(g.TextMatrix(1, A::Importe)), c.esperado, 0.0001);
  }
  // Square metres priced by the linear metre with no width: error 11, the unit price kept.
  ui::FlexGrid g;
  Carga(g, {"M2", "ML", "1", "0", "0", "0", "0"});
  g.SetTextMatrix(1, A::ImporteUD, QStringLiteral("5"));
  g.SetTextMatrix(1, A::Importe, QStringLiteral("7"));
  EXPECT_THROW(u::PrecioPorMedidas(g, false, Maderas()), vb::VbError);
  EXPECT_EQ(g.TextMatrix(1, A::Importe), QStringLiteral("7"));
}

TEST(UnidadesMedida, RoundsUpToWholePackagesAndAppliesCoefficients) {
  const std::pair<double, int> redondeos[] = {{2.0, 2}, {2.0001, 3}, {-2.5, -2}, {3.5, 4}, {0, 0}, {32767, 32767}};
  for (const auto& [v, r] : redondeos) EXPECT_EQ(u::RedondearEntero(v), r) << v;
  try {
    u::RedondearEntero(32767.5);
    ADD_FAILURE() << "no overflow";
  } catch (const vb::VbError& e) {
    EXPECT_EQ(e.Number(), vb::ErrOverflow);
  }
  using M = vb::Currency;
  EXPECT_EQ(u::AplicaCoeficiente(M::FromDouble(10), QStringLiteral("*"), 12), M::FromDouble(120));
  EXPECT_EQ(u::AplicaCoeficiente(M::FromDouble(120), QStringLiteral("/"), 12), M::FromDouble(10));
  EXPECT_EQ(u::AplicaCoeficiente(M::FromDouble(10), QStringLiteral("/"), 3), M::FromDouble(3.3333));
  EXPECT_EQ(u::AplicaCoeficiente(M::FromDouble(10), QStringLiteral("*"), 0), M::FromDouble(10));
  EXPECT_EQ(u::AplicaCoeficiente(M(), QStringLiteral("/"), 4), M());
  EXPECT_EQ(u::AplicaCoeficiente(M::FromDouble(10), QStringLiteral("x"), 4), M());
}

// The Stock module's unit equivalence over S_TA_EQUIV, as the tests need it: "*" when stored
// from the unit towards the base unit, "/" when stored the other way round.
class EquivalenciasDeTabla : public voucher::TrazabilidadStock {
 public:
  bool IdArticuloTieneEquivalencias(const QString& articulo, const QString& unidad, QString& operador,
                                    const QString& base, double& coeficiente, bool& sinUnidad) override {
    sinUnidad = false;
    bool inverso = false;
    const QString c = u::CoeficienteEquivalencia(ModGlobal::Estado().DbDllPrincipal(), articulo, unidad, base, inverso);
    coeficiente = util::TextoANumero(c);
    operador = inverso ? QStringLiteral("/") : QStringLiteral("*");
    return !c.isEmpty() && coeficiente != 0;
  }
};

class PideEquivalenciaFija : public voucher::PideEquivalencia {
 public:
  QString Equiv(const QString& articulo, const QString& unidad, const QString& propuesta) override {
    pedidos << articulo + QLatin1Char('|') + unidad + QLatin1Char('|') + propuesta;
    return respuesta.isNull() ? propuesta : respuesta;
  }
  QStringList pedidos;
  QString respuesta;
};

const QString kCaja = QStringLiteral("50");    // sold by the unit and by the box of 12
const QString kBulto = QStringLiteral("51");   // counted in bundles, sold by the kilo

class UnidadesLinea : public ::testing::TestWithParam<qxtest::Motor> {
 protected:
  void SetUp() override {
    puesto.operador.SetSinRespuesta(ui::OperadorGuionado::SinRespuesta::Predeterminada);
    qxtest::DefinicionBase d;
    d.demo = true;
    QX_BASE_TEMPORAL(creada, GetParam(), d);
    base = std::move(creada);
    qxtest::AbreSesionVentas(*base);
    voucher::ServiciosStock::Actual().stock = std::make_shared<EquivalenciasDeTabla>();
    prompt = std::make_shared<PideEquivalenciaFija>();
    voucher::ServiciosLineas::Actual().equivalencia = prompt;
    w = qxtest::VentanaVentas();
    w->Comprobante.MonedaCpte = QStringLiteral("1");
    w->Inicio.AlicIvaGeneral = 21;
    w->PoneCampo(QStringLiteral("CONDICIONIVA"), QStringLiteral("1"));
    w->PoneCampo(QStringLiteral("LETRA"), QStringLiteral("A"));
    g = w->MSFlexGrid2;
    if (g->Cols() < A::kColumnas) g->SetCols(A::kColumnas);
    g->SetRows(2);
    g->SetRow(1);
  }
  void TearDown() override {
    w.reset();
    ModGlobal::Estado().Reset();
    base.reset();
  }
  void Fila(const QString& codigo, const QString& ud, const QString& cantidad) {
    g->SetTextMatrix(1, A::Codigo, codigo);
    g->SetTextMatrix(1, A::Descripcion, QStringLiteral("ARTICULO ") + codigo);
    g->SetTextMatrix(1, A::UD, ud);
    g->SetTextMatrix(1, A::AuxIdUnidadBase, QStringLiteral("1"));
    g->SetTextMatrix(1, A::Cantidad, cantidad);
    g->SetTextMatrix(1, A::IVA, QStringLiteral("21"));
    g->SetTextMatrix(1, A::AuxEsExento, QStringLiteral("0"));
  }
  // The cell's editor on the current row validated with the text, as when the cell is left.
  void Valida(int col, const QString& texto) {
    g->SetCol(col);
    w->gCmnCpte().TextPropiedades(w->EditorDe(qxtest::Control<QLineEdit>(*w, QStringLiteral("txtEdit2"))), col);
    qxtest::Control<QLineEdit>(*w, QStringLiteral("txtEdit2"))->setText(texto);
    w->Comprobante.ErrorValidacion = false;
    w->CampoValida(qxtest::Control<QLineEdit>(*w, QStringLiteral("txtEdit2")));
  }
  QString C(int col) const { return g->TextMatrix(1, col); }
  double N(int col) const { return util::TextoANumero(C(col)); }

  qxtest::Puesto puesto;
  std::unique_ptr<qxtest::BaseTemporal> base;
  std::unique_ptr<FrmMvVentas> w;
  std::shared_ptr<PideEquivalenciaFija> prompt;
  ui::FlexGrid* g = nullptr;
};

TEST_P(UnidadesLinea, TheEquivalentQuantityOfTheEditedCellFollowsTheBoxOf12) {
  struct Caso {
    const char *ud, *equiv, *cantidad;
    double esperado, coeficiente;
  } casos[] = {
      {"CJ", "1", "3", 36, 12},  // the stored pair: 12 units in a box
      {"1", "CJ", "24", 2, 12},  // the reverse pair divides
      {"1", "1", "5", 5, 1},     // no row either way: the quantity repeats
  };
  w->Comprobante.ConfirmaUDEquiv = true;
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::string(c.ud) + " -> " + c.equiv);
    Fila(kCaja, QString::fromLatin1(c.ud), QString::fromLatin1(c.cantidad));
    g->SetTextMatrix(1, A::UDEquiv, QString::fromLatin1(c.equiv));
    w->Calculo().EquivalenciaCelda();
    EXPECT_NEAR(N(A::CantEquiv), c.esperado, 0.0001);
    EXPECT_DOUBLE_EQ(w->Comprobante.CoeficienteEquivalencia, c.coeficiente);
  }
  // Without the configuration nothing changes.
  w->Comprobante.ConfirmaUDEquiv = false;
  g->SetTextMatrix(1, A::CantEquiv, QStringLiteral("9"));
  w->Calculo().EquivalenciaCelda();
  EXPECT_EQ(C(A::CantEquiv), QStringLiteral("9"));
}

TEST_P(UnidadesLinea, AQuantityNeedingPartOfABoxProposesWholeBoxesAndAsks) {
  ModGlobal::Estado().UnidadMedidaBL = QStringLiteral("CJ");
  Fila(kCaja, QStringLiteral("1"), QStringLiteral("13"));
  g->SetTextMatrix(1, A::AuxPideEquivalencia, QStringLiteral("-1"));
  w->Calculo().EquivalenciaUnidadRedondeo();
  ASSERT_EQ(prompt->pedidos.size(), 1);
  EXPECT_EQ(prompt->pedidos[0], kCaja + QStringLiteral(" - ARTICULO 50|CJ|2"));
  EXPECT_EQ(C(A::AuxCantBL), QStringLiteral("2"));
  EXPECT_EQ(C(A::UDEquiv), QStringLiteral("1"));
  EXPECT_EQ(C(A::CantEquiv), QStringLiteral("13"));
  EXPECT_DOUBLE_EQ(w->Comprobante.CoeficienteEquivalencia, 12);

  // Cancelled: no packages, the other columns still written.
  prompt->respuesta = QString(QLatin1String(""));
  g->SetTextMatrix(1, A::Cantidad, QStringLiteral("24"));
  w->Calculo().EquivalenciaUnidadRedondeo();
  EXPECT_TRUE(prompt->pedidos.last().endsWith(QStringLiteral("|2")));
  EXPECT_TRUE(C(A::AuxCantBL).isEmpty());
  EXPECT_EQ(C(A::CantEquiv), QStringLiteral("24"));

  // A row already in boxes takes its quantity as the packages without asking.
  Fila(kCaja, QStringLiteral(" cj "), QStringLiteral("4"));
  w->Calculo().EquivalenciaUnidadRedondeo();
  EXPECT_EQ(prompt->pedidos.size(), 2);
  EXPECT_EQ(C(A::AuxCantBL), QStringLiteral("4"));

  // No equivalence: the quantity as typed and a coefficient of 1; a bundle article is left alone.
  Fila(QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("7"));
  w->Calculo().EquivalenciaUnidadRedondeo();
  EXPECT_TRUE(prompt->pedidos.last().endsWith(QStringLiteral("|7")));
  EXPECT_DOUBLE_EQ(w->Comprobante.CoeficienteEquivalencia, 1);
  const auto antes = prompt->pedidos.size();
  g->SetTextMatrix(1, A::AuxUnidadBulto, QStringLiteral("BU"));
  w->Calculo().EquivalenciaUnidadRedondeo();
  EXPECT_EQ(prompt->pedidos.size(), antes);
  g->SetTextMatrix(1, A::AuxUnidadBulto, QString());

  // More boxes than 16 bits hold: error 6 to the caller, nothing written.
  Fila(kCaja, QStringLiteral("1"), QStringLiteral("400000"));
  g->SetTextMatrix(1, A::AuxCantBL, QStringLiteral("x"));
  try {
    w->Calculo().EquivalenciaUnidadRedondeo();
    ADD_FAILURE() << "no overflow";
  } catch (const vb::VbError& e) {
    EXPECT_EQ(e.Number(), vb::ErrOverflow);
  }
  EXPECT_EQ(C(A::AuxCantBL), QStringLiteral("x"));
}

TEST_P(UnidadesLinea, ChangingTheUnitToTheBoxReexpressesQuantityPriceAndCost) {
  // A quantity typed in units with its equivalent in boxes becomes a row in boxes.
  Fila(kCaja, QStringLiteral("1"), QStringLiteral("12"));
  g->SetTextMatrix(1, A::AuxPideEquivalencia, QStringLiteral("-1"));
  g->SetTextMatrix(1, A::CantEquiv, QStringLiteral("1"));
  g->SetTextMatrix(1, A::UDEquiv, QStringLiteral("CJ"));
  g->SetTextMatrix(1, A::Importe, QStringLiteral("10"));
  g->SetTextMatrix(1, A::AuxCosto, QStringLiteral("6"));
  g->SetTextMatrix(1, A::AuxPrecioLista, QStringLiteral("11"));
  QLineEdit editor;
  w->Calculo().CalculaLineaArticulo(false, &editor, QStringLiteral("CANTIDAD"));
  EXPECT_EQ(N(A::AuxCoeficiente), 12);
  EXPECT_EQ(C(A::AuxTipoCoeficiente), QStringLiteral("*"));
  EXPECT_EQ(C(A::AuxCantidadUD), QStringLiteral("12"));
  EXPECT_EQ(N(A::Cantidad), 1);
  EXPECT_EQ(C(A::UD), QStringLiteral("CJ"));
  EXPECT_EQ(C(A::UDEquiv), QStringLiteral("1"));
  EXPECT_EQ(N(A::Importe), 120);
  EXPECT_EQ(N(A::AuxCosto), 72);
  EXPECT_EQ(N(A::AuxPrecioLista), 132);
  EXPECT_EQ(N(A::AuxPrecioSinIVA), 120);
  EXPECT_EQ(editor.text(), C(A::Cantidad));

  // The line's unit changed from the unit to the box: amounts and list price x 12; back to the
  // unit: / 12, and the row counts one unit again.
  Fila(kCaja, QStringLiteral("CJ"), QStringLiteral("2"));
  g->SetTextMatrix(1, A::AuxPideEquivalencia, QStringLiteral("0"));
  g->SetTextMatrix(1, A::AuxUnidadAnt, QStringLiteral("1"));
  g->SetTextMatrix(1, A::Importe, QStringLiteral("500"));
  g->SetTextMatrix(1, A::AuxCosto, QStringLiteral("300"));
  g->SetTextMatrix(1, A::AuxPrecioOld, QStringLiteral("500"));
  g->SetTextMatrix(1, A::Impuestos, QStringLiteral("0"));
  w->Calculo().CalculaLineaArticulo(false);
  EXPECT_FALSE(w->Comprobante.ErrorValidacion);
  EXPECT_EQ(N(A::Importe), 6000);
  EXPECT_EQ(N(A::AuxCosto), 3600);
  EXPECT_EQ(N(A::AuxPrecioOld), 6000);
  EXPECT_EQ(N(A::AuxCoeficiente), 12);
  EXPECT_EQ(C(A::AuxTipoCoeficiente), QStringLiteral("*"));
  g->SetTextMatrix(1, A::AuxUnidadAnt, QStringLiteral("CJ"));
  g->SetTextMatrix(1, A::UD, QStringLiteral("1"));
  w->Calculo().CalculaLineaArticulo(false);
  EXPECT_EQ(N(A::Importe), 500);
  EXPECT_EQ(N(A::AuxCosto), 300);
  EXPECT_EQ(N(A::AuxPrecioOld), 500);
  EXPECT_EQ(C(A::AuxCoeficiente), QStringLiteral("1"));
  EXPECT_EQ(C(A::AuxTipoCoeficiente), QStringLiteral("*"));
  EXPECT_NEAR(N(A::AuxPrecioConIVA), 605, 0.0001);

  // A unit with no equivalence: one message, the check refused, the amounts kept.
  const auto mensajes = puesto.operador.Mensajes().size();
  Fila(kCaja, QStringLiteral("2"), QStringLiteral("2"));
  g->SetTextMatrix(1, A::AuxUnidadAnt, QStringLiteral("1"));
  g->SetTextMatrix(1, A::Importe, QStringLiteral("500"));
  w->Calculo().CalculaLineaArticulo(false);
  EXPECT_TRUE(w->Comprobante.ErrorValidacion);
  EXPECT_EQ(N(A::Importe), 500);
  EXPECT_EQ(C(A::AuxCoeficiente), QStringLiteral("1"));
  ASSERT_EQ(puesto.operador.Mensajes().size(), mensajes + 1);
  EXPECT_THAT(puesto.operador.Mensajes().back().toStdString(),
              ::testing::HasSubstr("no Tiene Equivalencias con la unidad Base"));
}

TEST_P(UnidadesLinea, WithLumberYardModeAMeasuredLineIsPricedAndTotalledInItsPriceUnit) {
  auto& e = ModGlobal::Estado();
  e.Maderera = true;
  e.MadTiras = QStringLiteral("TI");
  e.MadHojas = QStringLiteral("HO");
  e.MadML = QStringLiteral("ML");
  e.MadM2 = QStringLiteral("M2");
  e.MadP2 = QStringLiteral("P2");
  e.MadMLP2 = QStringLiteral("0,2734");
  Fila(QStringLiteral("1"), QStringLiteral("ML"), QStringLiteral("10"));
  g->SetTextMatrix(1, A::UDP, QStringLiteral("P2"));
  g->SetTextMatrix(1, A::Espesor, QStringLiteral("2"));
  g->SetTextMatrix(1, A::Ancho, QStringLiteral("6"));
  g->SetTextMatrix(1, A::ImporteUD, QStringLiteral("100"));
  w->Calculo().CalculaLineaArticulo(false);
  // 100 per P2 x 2 x 6 x 0.2734 per linear metre.
  EXPECT_NEAR(N(A::Importe), 328.08, 0.0001);
  w->Calculo().CalculaUnidadesLinea(false);
  EXPECT_NEAR(N(A::CantEquiv), 32.808, 0.0001);
}

TEST_P(UnidadesLinea, TheBundleBoxTakesBundlesAndKilosOfTheBundleArticle) {
  w->show();
  w->Inicio.HabilitaGrillaTPV = true;
  Fila(kBulto, QStringLiteral("2"), QStringLiteral("50"));
  g->SetTextMatrix(1, A::AuxCantBL, QStringLiteral("2"));
  // Not for an article without a bundle unit, nor one whose bundle unit is the line's.
  g->SetTextMatrix(1, A::AuxUnidadBulto, QStringLiteral(" 2"));
  g->SetCol(A::Cantidad);
  voucher::CajaBultosKilos(*w).PideBLKG();
  EXPECT_TRUE(qxtest::Control<QFrame>(*w, QStringLiteral("PctBLKG"))->isHidden());
  g->SetTextMatrix(1, A::AuxUnidadBulto, QStringLiteral("bu"));
  w->Comprobante.RecalculandoLineas = true;
  voucher::CajaBultosKilos(*w).PideBLKG();
  EXPECT_TRUE(qxtest::Control<QFrame>(*w, QStringLiteral("PctBLKG"))->isHidden());
  w->Comprobante.RecalculandoLineas = false;

  voucher::CajaBultosKilos(*w).PideBLKG();
  ASSERT_FALSE(qxtest::Control<QFrame>(*w, QStringLiteral("PctBLKG"))->isHidden());
  EXPECT_EQ(qxtest::Control<QLabel>(*w, QStringLiteral("LBLEQ1"))->text(), QStringLiteral("bu"));
  EXPECT_EQ(qxtest::Control<QLabel>(*w, QStringLiteral("LBLEQ2"))->text(), QStringLiteral("2"));
  EXPECT_EQ(qxtest::Control<QLineEdit>(*w, QStringLiteral("txtBlKG"), 0)->text(), QStringLiteral("2"));
  EXPECT_EQ(qxtest::Control<QLineEdit>(*w, QStringLiteral("txtBlKG"), 1)->text(), QStringLiteral("50"));

  const auto enter = [](QWidget* caja) {
    QKeyEvent pulsa(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
    QApplication::sendEvent(caja, &pulsa);
  };
  // Enter on the bundles takes them and moves to the kilos, validating nothing.
  qxtest::Control<QLineEdit>(*w, QStringLiteral("txtBlKG"), 0)->setText(QStringLiteral("3"));
  enter(qxtest::Control<QLineEdit>(*w, QStringLiteral("txtBlKG"), 0));
  EXPECT_EQ(C(A::AuxCantBL), QStringLiteral("3"));
  EXPECT_EQ(C(A::Cantidad), QStringLiteral("50"));
  EXPECT_FALSE(qxtest::Control<QFrame>(*w, QStringLiteral("PctBLKG"))->isHidden());

  // Enter on the kilos validates them as the quantity, hides the box and goes on.
  qxtest::Control<QLineEdit>(*w, QStringLiteral("txtBlKG"), 1)->setText(QStringLiteral("75"));
  enter(qxtest::Control<QLineEdit>(*w, QStringLiteral("txtBlKG"), 1));
  EXPECT_TRUE(qxtest::Control<QFrame>(*w, QStringLiteral("PctBLKG"))->isHidden());
  EXPECT_FALSE(w->Comprobante.EnCargaBLKG);
  EXPECT_EQ(N(A::Cantidad), 75);
  EXPECT_EQ(C(A::UD), QStringLiteral("2"));
  EXPECT_NE(g->Col(), A::Cantidad);  // moved on as Enter in the quantity cell does
  // The LostFocus that follows does nothing more.
  g->SetTextMatrix(1, A::Cantidad, QStringLiteral("75"));
  voucher::CajaBultosKilos(*w).txtBlKG_LostFocus(1);
  EXPECT_EQ(C(A::Cantidad), QStringLiteral("75"));
}

TEST_P(UnidadesLinea, TheUnitCellsCheckTheUnitAndReexpressTheRow) {
  Fila(kCaja, QStringLiteral("1"), QStringLiteral("2"));
  g->SetTextMatrix(1, A::AuxUnidadAnt, QStringLiteral("1"));
  g->SetTextMatrix(1, A::UDEquiv, QStringLiteral("CJ"));
  g->SetTextMatrix(1, A::Importe, QStringLiteral("500"));

  // A unit that does not exist is refused with the article's code.
  Valida(A::UD, QStringLiteral("ZZ"));
  EXPECT_TRUE(w->Comprobante.ErrorValidacion);
  EXPECT_THAT(puesto.operador.Mensajes().join(QStringLiteral("|")).toStdString(),
              ::testing::HasSubstr("La Unidad informada (ZZ) no existe!!!\r\nPara el articulo 50"));
  EXPECT_EQ(C(A::UD), QStringLiteral("1"));

  // The box: the equivalent unit emptied, the amounts re-expressed, column 70 follows.
  Valida(A::UD, QStringLiteral("CJ"));
  EXPECT_FALSE(w->Comprobante.ErrorValidacion) << puesto.operador.Mensajes().join(QStringLiteral("|")).toStdString();
  EXPECT_EQ(C(A::UD), QStringLiteral("CJ"));
  EXPECT_TRUE(C(A::UDEquiv).isEmpty());
  EXPECT_EQ(N(A::Importe), 6000);
  EXPECT_EQ(C(A::AuxUnidadAnt), QStringLiteral("CJ"));

  // The equivalent unit and the price unit only take units that exist.
  Valida(A::UDEquiv, QStringLiteral("ZZ"));
  EXPECT_TRUE(w->Comprobante.ErrorValidacion);
  EXPECT_EQ(puesto.operador.Mensajes().back(), QStringLiteral("La Unidad informada no existe!!!"));
  Valida(A::UDEquiv, QStringLiteral("1"));
  EXPECT_FALSE(w->Comprobante.ErrorValidacion);
  Valida(A::UDP, QStringLiteral("CJ"));
  EXPECT_FALSE(w->Comprobante.ErrorValidacion);
  EXPECT_EQ(C(A::UDP), QStringLiteral("CJ"));

  // An article without a base unit is refused in the unit cell even with a unit that exists.
  g->SetTextMatrix(1, A::Codigo, QStringLiteral("NOEXISTE"));
  Valida(A::UD, QStringLiteral("1"));
  EXPECT_TRUE(w->Comprobante.ErrorValidacion);
  EXPECT_EQ(puesto.operador.Mensajes().back(), QStringLiteral("El Articulo Informado no Tiene Informada una Unidad Base"));
}

TEST_P(UnidadesLinea, TheRowsPriceListRepricesTheRowAndItsDepositShowsTheStock) {
  w->PoneCampo(QStringLiteral("ClasePr"), QStringLiteral("1"));
  Fila(QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("3"));
  g->SetTextMatrix(1, A::AuxCoeficiente, QStringLiteral("1"));
  g->SetTextMatrix(1, A::AuxTipoCoeficiente, QStringLiteral("*"));
  w->Cabecera.ListaAnterior = QStringLiteral("1");

  // Another list of the sales type: the row priced in it (article 1 at 121 with VAT in list 2,
  // price class 1).
  g->SetTextMatrix(1, A::Importe, QStringLiteral("1000"));
  Valida(A::Lista, QStringLiteral("2"));
  ASSERT_FALSE(w->Comprobante.ErrorValidacion) << puesto.operador.Mensajes().join(QStringLiteral("|")).toStdString();
  EXPECT_EQ(N(A::AuxPrecioSinIVA), 100);
  EXPECT_EQ(N(A::AuxPrecioConIVA), 121);
  EXPECT_EQ(C(A::AuxListaConIVA), QStringLiteral("-1"));
  EXPECT_EQ(N(A::Importe), 100);
  EXPECT_EQ(N(A::ImporteUD), 100);
  EXPECT_EQ(N(A::Total), 300);
  EXPECT_EQ(w->Cabecera.ListaAnterior, QStringLiteral("2"));

  // A coefficient applies to the list price; a coefficient of 0 leaves it as it stands.
  struct Caso {
    const char *op, *coef;
    double esperado;
  } casos[] = {{"*", "12", 1200}, {"/", "4", 25}, {"*", "0", 100}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::string(c.op) + c.coef);
    g->SetTextMatrix(1, A::AuxTipoCoeficiente, QString::fromLatin1(c.op));
    g->SetTextMatrix(1, A::AuxCoeficiente, QString::fromLatin1(c.coef));
    Valida(A::Lista, QStringLiteral("2"));
    EXPECT_FALSE(w->Comprobante.ErrorValidacion);
    EXPECT_NEAR(N(A::AuxPrecioSinIVA), c.esperado, 0.0001);
  }
  g->SetTextMatrix(1, A::AuxCoeficiente, QStringLiteral("1"));
  g->SetTextMatrix(1, A::AuxTipoCoeficiente, QStringLiteral("*"));

  // A list of the purchase type, or none at all, is refused; a list different from the last one
  // has already emptied the unit price, and the last list accepted stays.
  for (const char* lista : {"3", "77", "1' OR '1'='1"}) {
    SCOPED_TRACE(lista);
    g->SetTextMatrix(1, A::Importe, QStringLiteral("900"));
    Valida(A::Lista, QString::fromLatin1(lista));
    EXPECT_TRUE(w->Comprobante.ErrorValidacion);
    EXPECT_EQ(puesto.operador.Mensajes().back(), QStringLiteral("La Lista de precios informada no existe!!!"));
    EXPECT_TRUE(C(A::Importe).isEmpty());
    EXPECT_EQ(w->Cabecera.ListaAnterior, QStringLiteral("2"));
  }
  // An empty list is accepted and only becomes the last list.
  g->SetTextMatrix(1, A::Importe, QStringLiteral("900"));
  Valida(A::Lista, QString());
  EXPECT_FALSE(w->Comprobante.ErrorValidacion);
  EXPECT_EQ(C(A::Importe), QStringLiteral("900"));
  EXPECT_TRUE(w->Cabecera.ListaAnterior.isEmpty());

  // The deposit cell: a known deposit gives the article's stock in it; an unknown one is refused;
  // an empty one passes with the stock of every deposit (the demo holds it in deposit 1 alone).
  Valida(A::Deposito, QStringLiteral("1"));
  EXPECT_FALSE(w->Comprobante.ErrorValidacion);
  EXPECT_EQ(N(A::AuxStockDisponible), 120);
  Valida(A::Deposito, QStringLiteral("99"));
  EXPECT_TRUE(w->Comprobante.ErrorValidacion);
  EXPECT_EQ(puesto.operador.Mensajes().back(),
            QStringLiteral("El Codigo informado para el Campo: IdDepositoArt no existe"));
  EXPECT_EQ(N(A::AuxStockDisponible), 120);
  Valida(A::Deposito, QString());
  EXPECT_FALSE(w->Comprobante.ErrorValidacion);
  EXPECT_EQ(N(A::AuxStockDisponible), 120);
}

INSTANTIATE_TEST_SUITE_P(Motores, UnidadesLinea, qxtest::kMotores, qxtest::NombreMotorParam);

}  // namespace
