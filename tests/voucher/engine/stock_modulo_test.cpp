// The Stock module on both engines: the equivalences between the units of an article and the
// conversions built on them, the stock on hand, the lots that cover a quantity, the inputs of an
// article and the number of a new internal stock voucher.
#include <vector>

#include "Motor.h"
#include "platform/ado/Connection.h"
#include "platform/util/Valores.h"
#include "session/Configuracion.h"
#include "session/ModGlobal.h"
#include "voucher/engine/ColumnasGrillas.h"
#include "voucher/engine/ServiciosStock.h"
#include "voucher/engine/Stock.h"

namespace {

class ModuloStock : public ::testing::TestWithParam<qxtest::Motor> {};

QString Art(const char* codigo) { return util::CodigoSQL(QString::fromLatin1(codigo), 25); }

QString Equiv(const char* articulo, const char* unidad, const char* equivalente, const char* coeficiente) {
  return QStringLiteral("INSERT INTO S_TA_EQUIV (IDARTICULO, IDUNIDAD, IDUNIDAD_EQUIV, COEFICIENTE) VALUES ('%1', '%2', '%3', %4)")
      .arg(Art(articulo), QString::fromLatin1(unidad), QString::fromLatin1(equivalente), QString::fromLatin1(coeficiente));
}

QString Articulo(const char* articulo, const char* unidad) {
  return QStringLiteral("INSERT INTO V_MA_ARTICULOS (IDARTICULO, DESCRIPCION, IDUNIDAD) VALUES ('%1', 'ARTICULO', %2)")
      .arg(Art(articulo), unidad ? QStringLiteral("'%1'").arg(QString::fromLatin1(unidad)) : QStringLiteral("NULL"));
}

// Article 1 in units (UN) comes in boxes of 12 and of 10 (CJ, CX), weighs a quarter of a kilogram
// a unit (KG) and has a row of coefficient 0 towards litres; article 2 has no base unit.
TEST_P(ModuloStock, TheEquivalenceBetweenTwoUnitsAndTheConversionsBuiltOnIt) {
  qxtest::Puesto puesto;
  MOTOR_BASE(base, GetParam(), (motortest::Claves{}),
             (QStringList{Articulo("1", "UN"), Articulo("2", nullptr), Equiv("1", "CJ", "UN", "12"),
                          Equiv("1", "CX", "UN", "10"), Equiv("1", "KG", "UN", "4"), Equiv("1", "LT", "UN", "0"),
                          Equiv("1", "TR", "UN", "3")}));
  session::EstadoConfiguracion::Actual().UnidadMedidaKG = QStringLiteral("KG");
  const struct {
    const char *caso, *a, *b;
    bool hay;
    const char* operador;
    double coeficiente;
    const char* bDespues;
  } busquedas[] = {
      {"the direct pair", "UN", "CJ", true, "/", 12, "CJ"},
      {"the reverse pair, letter case aside", "cj", "un", true, "*", 12, "un"},
      {"no unit B: the base unit, written back", "CJ", "", true, "*", 12, "UN"},
      {"a row of coefficient 0 is none", "LT", "UN", false, "", 0, "UN"},
      {"through the base unit for the kilogram", "KG", "CX", true, "*", 0.4, "CX"},
      {"two units without a pair", "CJ", "CX", false, "", 0, "CX"},
  };
  for (const auto& c : busquedas) {
    SCOPED_TRACE(c.caso);
    QString operador = QStringLiteral("?"), b = QString::fromLatin1(c.b);
    double coeficiente = -1;
    bool sinUnidad = true;
    EXPECT_EQ(Stock::IdArticuloTieneEquivalencias(QStringLiteral("1"), QString::fromLatin1(c.a), operador, b, coeficiente,
                                                  sinUnidad),
              c.hay);
    EXPECT_EQ(operador.toStdString(), c.operador);
    EXPECT_NEAR(coeficiente, c.coeficiente, 1e-9);
    EXPECT_EQ(b.toStdString(), c.bDespues);
    EXPECT_FALSE(sinUnidad);
  }
  // Without a base unit and without unit B: no unit.
  QString operador, b;
  double coeficiente = 0;
  bool sinUnidad = false;
  EXPECT_FALSE(Stock::IdArticuloTieneEquivalencias(QStringLiteral("2"), QStringLiteral("UN"), operador, b, coeficiente,
                                                   sinUnidad));
  EXPECT_TRUE(sinUnidad);

  // The two conversions: from the second argument's unit into the fourth's, and the other way.
  const struct {
    const char* caso;
    const char* uno;
    double cantidad;
    const char* otro;
    double convertida, convertidaCy;
  } conversiones[] = {
      {"boxes to units", "CJ", 2, "UN", 24, 2.0 / 12},
      {"units to boxes", "UN", 24, "CJ", 2, 288},
      {"the same unit", "CJ", 5, "cj ", 5, 5},
      {"no equivalence: 0, and the quantity itself", "LT", 24, "UN", 0, 24},
      {"four decimals, and none", "UN", 1, "TR", 0.3333, 3},
      {"a quantity of 0", "CJ", 0, "UN", 0, 0},
  };
  for (const auto& c : conversiones) {
    SCOPED_TRACE(c.caso);
    const QString uno = QString::fromLatin1(c.uno), otro = QString::fromLatin1(c.otro);
    EXPECT_NEAR(Stock::ConvierteCantidadUnidad(QStringLiteral("1"), uno, c.cantidad, otro), c.convertida, 1e-9);
    EXPECT_NEAR(Stock::ConvierteCantidadUnidadCy(QStringLiteral("1"), uno, c.cantidad, otro), c.convertidaCy, 1e-9);
  }
  // An empty origin is the base unit.
  EXPECT_NEAR(Stock::ConvierteCantidadUnidad(QStringLiteral("1"), QString(), 24, QStringLiteral("CJ")), 2, 1e-9);

  // The registered module answers the same.
  EXPECT_NEAR(voucher::ServiciosStock::Actual().Stock().ConvierteCantidadUnidad(QStringLiteral("1"), QStringLiteral("CJ"), 2,
                                                                               QStringLiteral("UN")),
              24, 1e-9);
  EXPECT_EQ(voucher::ServiciosStock::Actual().Stock().ObtieneUnidadArticulo(QStringLiteral("1")), QStringLiteral("UN"));
  EXPECT_EQ(Stock::ObtieneUnidadArticulo(QStringLiteral("99")), QString());

  // The units of several articles read at once (as the save reads them): while the read memo keeps
  // its run the conversions are answered from that one read, equivalences deleted meanwhile still
  // seen, and an article without rows as one without units; a new run reads afresh.
  ado::Connection& cnn = motortest::Principal().gCnn;
  {
    ado::ReadMemoScope memo(cnn);
    Stock::LeeUnidadesArticulos({QStringLiteral("1"), QStringLiteral(" 2"), QStringLiteral("1"), QStringLiteral("99")});
    base->Ejecutar(QStringLiteral("DELETE FROM S_TA_EQUIV"));
    for (const auto& c : conversiones) {
      SCOPED_TRACE(std::string("read together: ") + c.caso);
      const QString uno = QString::fromLatin1(c.uno), otro = QString::fromLatin1(c.otro);
      EXPECT_NEAR(Stock::ConvierteCantidadUnidad(QStringLiteral("1"), uno, c.cantidad, otro), c.convertida, 1e-9);
    }
    QString op, unidadB;
    double k = 0;
    bool sin = false;
    EXPECT_FALSE(Stock::IdArticuloTieneEquivalencias(QStringLiteral("2"), QStringLiteral("UN"), op, unidadB, k, sin));
    EXPECT_TRUE(sin);
    EXPECT_FALSE(Stock::IdArticuloTieneEquivalencias(QStringLiteral("99"), QStringLiteral("UN"), op, unidadB, k, sin));
  }
  {
    ado::ReadMemoScope memo(cnn);
    EXPECT_EQ(Stock::ConvierteCantidadUnidad(QStringLiteral("1"), QStringLiteral("CJ"), 2, QStringLiteral("UN")), 0);
  }
}

TEST_P(ModuloStock, TheStockOnHandOfAnArticleInADepositAndAUnit) {
  qxtest::Puesto puesto;
  MOTOR_BASE(base, GetParam(), (motortest::Claves{}),
             (QStringList{Articulo("1", "UN"), Equiv("1", "CJ", "UN", "12"),
                          "INSERT INTO STK_SALDOS (IDARTICULO, IDDEPOSITO, CANTIDADUD, CANTIDADKG) VALUES ('" + Art("1") +
                              "', '   1', 120, 30)",
                          "INSERT INTO STK_SALDOS (IDARTICULO, IDDEPOSITO, CANTIDADUD, CANTIDADKG) VALUES ('" + Art("1") +
                              "', '   2', 24, 6)"}));
  session::EstadoConfiguracion& cfg = session::EstadoConfiguracion::Actual();
  const struct {
    const char *caso, *deposito, *articulo, *unidad;
    bool udkg;
    double stock;
  } casos[] = {
      {"a blank article leaves the value", "1", "  ", "UN", false, -7},
      {"the deposit in the base unit", "1", "1", "UN", false, 120},
      {"the deposit in boxes", "'   1'", "1", "CJ", false, 10},
      {"every deposit", "", "1", "UN", false, 144},
      {"every deposit in boxes", "", "1", "CJ", false, 12},
      {"a unit without balance", "1", "1", "LT", false, 0},
      {"an article without balance", "1", "5", "UN", false, 0},
      {"the units of the deposit whatever the unit", "2", "1", "LT", true, 24},
      {"no deposit with the switch on", "", "1", "UN", true, 0},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    cfg.UsaStockUdKg = c.udkg;
    double stock = -7;
    Stock::ControlStock(QString::fromLatin1(c.deposito), QString::fromLatin1(c.articulo), QString::fromLatin1(c.unidad),
                        stock);
    EXPECT_NEAR(stock, c.stock, 1e-9);
  }
}

TEST_P(ModuloStock, TheLotsThatCoverAQuantityAndTheInputsOfAnArticle) {
  qxtest::Puesto puesto;
  const auto mov = [](const char* lote, const char* cantidad, const char* deposito) {
    return QStringLiteral("INSERT INTO V_MV_STOCK (TC, IDCOMPROBANTE, IDARTICULO, IDDEPOSITO, NROLOTE, CANTIDAD) "
                          "VALUES ('AJP', '000100000001X', '%1', '%2', %3, %4)")
        .arg(Art("7"), QString::fromLatin1(deposito),
             lote ? QStringLiteral("'%1'").arg(QString::fromLatin1(lote)) : QStringLiteral("NULL"),
             QString::fromLatin1(cantidad));
  };
  MOTOR_BASE(base, GetParam(), (motortest::Claves{}),
             (QStringList{mov("B", "10", "   1"), mov("A", "5", "   1"), mov(nullptr, "50", "   1"), mov("C", "0", "   1"),
                          mov("D", "-3", "   1"), mov("E", "9", "   2"),
                          "INSERT INTO V_MA_INSUMOS (IDARTICULO, IDARTICULOINSUMO, IDUNIDADINSUMO, CANTIDAD) VALUES ('" +
                              Art("8") + "', '" + Art("7") + "', 'KG', 0.5)",
                          "INSERT INTO V_MA_INSUMOS (IDARTICULO, IDARTICULOINSUMO, IDUNIDADINSUMO, CANTIDAD) VALUES ('" +
                              Art("8") + "', '" + Art("9") + "', 'UN', 2)"}));
  using Item = std::pair<QString, double>;
  const auto lotes = [](const std::vector<Stock::ItemStock>& l) {
    std::vector<Item> r;
    for (const Stock::ItemStock& i : l) r.emplace_back(i.Codigo.trimmed(), i.Cantidad);
    return r;
  };
  const struct {
    const char* caso;
    const char* deposito;
    double cantidad;
    bool hay;
    std::vector<Item> lista;
  } casos[] = {
      {"two lots", "1", 12, true, {{"A", 5}, {"B", 7}}},
      {"the first lot whole", "'   1'", 5, true, {{"A", 5}}},
      {"more than the lots hold", "1", 18, true, {{"A", 5}, {"B", 10}, {"", 3}}},
      {"nothing wanted", "1", 0, true, {{"A", 0}}},
      {"a deposit without lots", "3", 4, false, {{"", 4}}},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    std::vector<Stock::ItemStock> l;
    EXPECT_EQ(Stock::ArticuloTieneLotes(QStringLiteral("7"), QString::fromLatin1(c.deposito), l, c.cantidad), c.hay);
    EXPECT_EQ(lotes(l), c.lista);
    for (const Stock::ItemStock& i : l) EXPECT_EQ(i.Codigo.size(), 25);
  }
  std::vector<Stock::ItemStock> antes{{QStringLiteral("X"), QString(), 1}};
  EXPECT_FALSE(Stock::ArticuloTieneLotes(QStringLiteral("7"), QStringLiteral("eldelgrid"), antes, 3));
  ASSERT_EQ(antes.size(), 1u);
  EXPECT_EQ(antes[0].Codigo, QStringLiteral("X"));

  std::vector<Stock::ItemStock> insumos;
  ASSERT_TRUE(Stock::IdArticuloTieneInsumos(QStringLiteral("8"), insumos, false));
  ASSERT_EQ(insumos.size(), 3u);
  EXPECT_EQ(insumos[0].Codigo, Art("7").leftJustified(25));
  EXPECT_EQ(insumos[0].Unidad, QStringLiteral("KG  "));
  EXPECT_DOUBLE_EQ(insumos[0].Cantidad, 0.5);
  EXPECT_EQ(insumos[1].Codigo.trimmed(), QStringLiteral("9"));
  EXPECT_TRUE(insumos[2].Codigo.trimmed().isEmpty());
  ASSERT_TRUE(Stock::IdArticuloTieneInsumos(QStringLiteral("8"), insumos, true));
  EXPECT_EQ(insumos.size(), 1u);
  EXPECT_FALSE(Stock::IdArticuloTieneInsumos(QStringLiteral("7"), insumos, false));
  EXPECT_EQ(insumos.size(), 1u);
}

// The number of an internal stock voucher on the demo company's book of consumptions (PE 0001 X).
TEST_P(ModuloStock, TheNumberOfANewStockVoucherSkipsTheStoredOnes) {
  qxtest::Puesto puesto;
  qxtest::DefinicionBase d;
  d.demo = true;
  QX_BASE_TEMPORAL(base, GetParam(), d);
  base->AbrirEn(motortest::Principal());
  ModGlobal::Estado().UnidadNegocioActual = QStringLiteral("   1");
  const QString libre = Stock::AsignarNumeroComprobante(QStringLiteral("PE"), QStringLiteral("0001"), QStringLiteral("X"));
  ASSERT_EQ(libre.size(), 13) << libre.toStdString();
  EXPECT_TRUE(libre.startsWith(QStringLiteral("0001")) && libre.endsWith(QLatin1Char('X')));
  EXPECT_FALSE(base->Dato("SELECT IDCOMPROBANTE FROM V_MV_STOCK WHERE TC = 'PE' AND IDCOMPROBANTE = '" + libre + "'"));
  // Nothing is reserved: asked again, the same number.
  EXPECT_EQ(Stock::AsignarNumeroComprobante(QStringLiteral("PE"), QStringLiteral("0001"), QStringLiteral("X")), libre);
  // Stored (a committed row), and a greater one of the same point of sale and letter: one past it.
  base->Ejecutar("INSERT INTO V_MV_STOCK (TC, IDCOMPROBANTE, IDARTICULO, CANTIDAD) VALUES ('PE', '" + libre + "', '" +
                 Art("1") + "', 1)");
  base->Ejecutar("INSERT INTO V_MV_STOCK (TC, IDCOMPROBANTE, IDARTICULO, CANTIDAD) VALUES ('PE', '000100000123X', '" +
                 Art("1") + "', 1)");
  base->Ejecutar("INSERT INTO V_MV_STOCK (TC, IDCOMPROBANTE, IDARTICULO, CANTIDAD) VALUES ('PE', '000100000900B', '" +
                 Art("1") + "', 1)");
  base->Ejecutar("INSERT INTO V_MV_STOCK (TC, IDCOMPROBANTE, IDARTICULO, CANTIDAD) VALUES ('PE', '000200000500X', '" +
                 Art("1") + "', 1)");
  EXPECT_EQ(Stock::AsignarNumeroComprobante(QStringLiteral("PE"), QStringLiteral("0001"), QStringLiteral("X")),
            QStringLiteral("000100000124X"));
  EXPECT_EQ(voucher::ServiciosStock::Actual().Stock().AsignarNumeroComprobante(QStringLiteral("PE"), QStringLiteral("0001"),
                                                                              QStringLiteral("X")),
            QStringLiteral("000100000124X"));
}

// A stored line keeps in CANTIDADUD the coefficient of its unit as S_TA_EQUIV states it, and its
// readers take the operator from the article's equivalence: article 1 is kept in units (UN), a
// unit weighs 12 KG (the row UN -> KG: a line in kilos divides by 12) and a box holds 12 units
// (CJ -> UN: multiplies). The C++ reckoning and the SQL view of the stored lines agree, line by
// line, and exactly.
TEST_P(ModuloStock, AStoredLinesCoefficientTakesTheOperatorOfItsArticlesEquivalence) {
  qxtest::Puesto puesto;
  const struct {
    const char* caso;
    const char* unidad;
    const char* base;  // nullptr: none stored
    double cantidad, cantidadUd;
    const char* operador;
    double enBase;
  } lineas[] = {
      {"kilos of a unit of 12 KG", "KG", "UN", 240, 12, "/", 20},
      {"a kilo is a twelfth of a unit", "KG", "UN", 1, 12, "/", 0.0833},
      {"boxes of 12 units", "CJ", "UN", 2, 12, "*", 24},
      {"the base unit itself", "UN", "UN", 3, 3, "*", 3},
      {"a unit without a row (a pending equivalent quantity)", "LT", "UN", 2, 1.5, "*", 3},
      {"no base unit stored", "KG", nullptr, 5, 12, "*", 5},
      {"no coefficient stored: its own quantity", "KG", "UN", 5, 0, "/", 5},
  };
  QStringList filas{Articulo("1", "UN"), Equiv("1", "UN", "KG", "12"), Equiv("1", "CJ", "UN", "12")};
  int secuencia = 0;
  for (const auto& l : lineas) {
    filas << QStringLiteral("INSERT INTO V_MV_CPTEINSUMOS (TC, IDCOMPROBANTE, IDCOMPLEMENTO, SECUENCIA, IDARTICULO, IDUNIDAD, "
                            "IDUNIDADBASE, CANTIDAD, CANTIDADUD) VALUES ('NP', '000100000001X', 0, %1, '%2', '%3', %4, %5, %6)")
                 .arg(++secuencia)
                 .arg(Art("1"), QString::fromLatin1(l.unidad),
                      l.base ? QStringLiteral("'%1'").arg(QString::fromLatin1(l.base)) : QStringLiteral("NULL"))
                 .arg(l.cantidad)
                 .arg(l.cantidadUd);
  }
  MOTOR_BASE(base, GetParam(), (motortest::Claves{}), filas);
  secuencia = 0;
  for (const auto& l : lineas) {
    SCOPED_TRACE(l.caso);
    ++secuencia;
    const QString unidad = QString::fromLatin1(l.unidad), unidadBase = QString::fromLatin1(l.base ? l.base : "");
    const QString operador = Stock::OperadorLineaGuardada(QStringLiteral("1"), unidad, unidadBase);
    EXPECT_EQ(operador.toStdString(), l.operador);
    EXPECT_DOUBLE_EQ(Stock::CantidadEnUnidadBase(l.cantidad, unidad, unidadBase, l.cantidadUd, operador), l.enBase);
    ado::Recordset rs;
    motortest::Principal().AbrirRecordset(QStringLiteral("SELECT ") + Stock::CantidadBaseSQL(QStringLiteral("CANTIDAD")) +
                                              QStringLiteral(" FROM ") + QLatin1String(Stock::kLineasEnUnidadBase) +
                                              QStringLiteral(" WHERE SECUENCIA = %1").arg(secuencia),
                                          rs);
    ASSERT_TRUE(rs.State() != ado::adStateClosed && !rs.Eof());
    const double enSql = util::TextoANumero(util::TextoCampo(rs.Fields(0).Value()));
    motortest::Principal().CierraRecordset(rs);
    EXPECT_NEAR(enSql, l.enBase, l.enBase == 0.0833 ? 0.00004 : 1e-12) << "the view reads the line alike";
  }
}

INSTANTIATE_TEST_SUITE_P(Motores, ModuloStock, qxtest::kMotores, qxtest::NombreMotorParam);

// The one reckoning of a line's base units, from the unit, base unit, coefficient and operator
// the line carries: "*" multiplies, "/" divides (exactly, on the quantity itself), and a line in
// its base unit or without a coefficient counts its own quantity.
TEST(UnidadesBase, ALinesQuantityInTheArticlesBaseUnit) {
  struct Caso {
    const char* unidad;
    const char* base;
    double coeficiente;
    const char* operador;
    double cantidad;
    double porUnidad;
    double enBase;
  };
  const Caso casos[] = {
      {"BU", "1", 10, "*", 7, 10, 70},       // a bundle of ten units
      {"KG", "1", 25, "/", 50, 0.04, 2},     // fifty kilograms of a box of 25
      {"KG", "1", 12, "/", 240, 1.0 / 12, 20},  // 240 kilograms of a unit of 12, exactly
      {"1", "KG", 3, "/", 3, 1.0 / 3, 1},    // three thirds make one, with no rounding on the way
      {"BU", "", 10, "*", 2, 1, 2},          // no base unit: the line's own
      {" bu", "BU ", 10, "*", 2, 1, 2},      // the base unit itself, blanks and case aside
      {"BU", "1", 0, "*", 4, 1, 4},          // no coefficient
      {"BU", "1", 10, "", 3, 10, 30},        // a blank operator multiplies
      {"BU", "1", 10, "?", 3, 1, 3},         // any other counts the line's own
      {"BU", "1", 10, "*", -2, 10, -20},     // a return keeps its sign
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::string(c.unidad) + " / " + c.base + " " + c.operador);
    const QString u = QString::fromLatin1(c.unidad), b = QString::fromLatin1(c.base), op = QString::fromLatin1(c.operador);
    EXPECT_DOUBLE_EQ(Stock::UnidadesBasePorUnidad(u, b, c.coeficiente, op), c.porUnidad);
    EXPECT_DOUBLE_EQ(Stock::CantidadEnUnidadBase(c.cantidad, u, b, c.coeficiente, op), c.enBase);
    EXPECT_DOUBLE_EQ(Stock::CantidadDesdeUnidadBase(c.enBase, u, b, c.coeficiente, op), c.cantidad) << "and back";

    ui::FlexGrid g;
    g.SetRows(2);
    g.SetCols(100);
    g.SetTextMatrix(1, ColArticulos::Codigo, QStringLiteral("1"));
    g.SetTextMatrix(1, ColArticulos::UD, u);
    g.SetTextMatrix(1, ColArticulos::AuxIdUnidadBase, b);
    g.SetTextMatrix(1, ColArticulos::AuxCoeficiente, QString::number(c.coeficiente));
    g.SetTextMatrix(1, ColArticulos::AuxTipoCoeficiente, op);
    g.SetTextMatrix(1, ColArticulos::Cantidad, QString::number(c.cantidad));
    EXPECT_DOUBLE_EQ(Stock::CantidadBaseFila(g, 1), c.enBase);
    EXPECT_DOUBLE_EQ(Stock::UnidadesBasePorUnidadFila(g, 1), c.porUnidad);
  }
}

}  // namespace
