// The check that ends every program case on the demo company (support/ChequeoGuardado.h), on
// rows written by hand as the program's roads write them, right and wrong: a stock row of a line
// in bundles, of a unit whose equivalence is stored from the base unit to it (the kilo of the
// imported tiles 3301: one box is 25 kilos), of a lot; what sources gave in another unit than
// theirs; balances changed without their movements. Only what was written after the database was
// taken is judged.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QString>
#include <QStringList>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "support/Base.h"
#include "support/ChequeoGuardado.h"

namespace {

using qxtest::Motor;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

QString Art(const char* codigo) { return QString::fromLatin1(codigo).rightJustified(25); }
QString Ud(const char* codigo) { return QString::fromLatin1(codigo).rightJustified(4); }

class ChequeoDeLoGuardado : public ::testing::TestWithParam<Motor> {
 protected:
  void SetUp() override {
    qxtest::DefinicionBase d;
    d.demo = true;
    QX_BASE_TEMPORAL(demo, GetParam(), d);
    base = std::move(demo);
  }
  void Toma() { guardado.emplace(*base); }
  std::vector<std::string> Hallazgos() const {
    std::vector<std::string> h;
    for (const QString& l : guardado->Hallazgos()) h.push_back(l.toStdString());
    return h;
  }

  // A stock movement of voucher FC 009900000001A in deposit 1 (`lote`: its lot).
  void Movimiento(const char* articulo, const char* unidad, double cantidad, double cantidadUd, const char* unidadBase = "1",
                  const char* lote = nullptr) const {
    base->Ejecutar(QStringLiteral("INSERT INTO V_MV_STOCK (TC, IDCOMPROBANTE, IDCOMPLEMENTO, SECUENCIA, FECHA, IDDEPOSITO, "
                                  "IDARTICULO, IDUNIDAD, CANTIDAD, CANTIDADUD, IDUNIDADBASE, NROLOTE) VALUES ('FC', "
                                  "'009900000001A', 0, 1, '15/06/2026', '   1', '%1', '%2', %3, %4, '%5', %6)")
                       .arg(Art(articulo), Ud(unidad), QString::number(cantidad), QString::number(cantidadUd), Ud(unidadBase),
                            lote ? QStringLiteral("'%1'").arg(QLatin1String(lote)) : QStringLiteral("NULL")));
  }
  // A voucher's header (`anulada`: annulled) and its lines, each article, unit, quantity and,
  // for a line that took from a source, the source's type and key.
  struct Linea {
    const char* articulo;
    const char* unidad;
    double cantidad;
    const char* tcOrigen = nullptr;
    const char* origen = nullptr;
  };
  void Comprobante(const char* tc, const char* clave, std::initializer_list<Linea> lineas, bool anulada = false) const {
    base->Ejecutar(QStringLiteral("INSERT INTO V_MV_CPTE (TC, IDCOMPROBANTE, IDCOMPLEMENTO, FECHA, CUENTA, ANULADA, FINALIZADA) "
                                  "VALUES ('%1', '%2', 0, '15/06/2026', '2102', %3, 0)")
                       .arg(QLatin1String(tc), QLatin1String(clave), anulada ? QStringLiteral("1") : QStringLiteral("0")));
    int secuencia = 0;
    for (const Linea& l : lineas) {
      base->Ejecutar(QStringLiteral("INSERT INTO V_MV_CPTEINSUMOS (TC, IDCOMPROBANTE, IDCOMPLEMENTO, SECUENCIA, IDARTICULO, "
                                    "IDUNIDAD, CANTIDAD, TC_ORIGEN, IDCOMPROBANTEORIGEN) VALUES ('%1', '%2', 0, %3, '%4', '%5', "
                                    "%6, %7, %8)")
                         .arg(QLatin1String(tc), QLatin1String(clave), QString::number(++secuencia), Art(l.articulo),
                              Ud(l.unidad), QString::number(l.cantidad),
                              l.tcOrigen ? QStringLiteral("'%1'").arg(QLatin1String(l.tcOrigen)) : QStringLiteral("NULL"),
                              l.origen ? QStringLiteral("'%1'").arg(QLatin1String(l.origen)) : QStringLiteral("NULL")));
    }
  }

  std::unique_ptr<qxtest::BaseTemporal> base;
  std::optional<qxtest::ChequeoGuardado> guardado;
};

TEST_P(ChequeoDeLoGuardado, EachStockRowWrittenHoldsItsQuantityInTheArticlesBaseUnit) {
  Movimiento("1", "BU", -1, -99);  // before the case: not judged
  Toma();
  EXPECT_THAT(Hallazgos(), IsEmpty());

  Movimiento("1", "BU", -2, -20);
  Movimiento("1", "BU", -2, -50);  // the whole source line's bundles for the two taken
  Movimiento("3301", "KG", -50, -2);
  Movimiento("3301", "KG", -50, -1250);  // the kilos multiplied by the box's 25 instead of divided
  Movimiento("3301", "KG", -50, -50, "1", "L-0001");  // a lot's row keeps the lot's own quantity
  Movimiento("3301", "KG", -50, -7, "1", "L-0001");
  Movimiento("1", "1", 3, -3);
  Movimiento("1", "XX", -2, -999);  // no equivalence to the base unit: not judged
  Movimiento("50", "CJ", -1, -1, "CJ");
  EXPECT_THAT(Hallazgos(),
              ElementsAre(HasSubstr("article 1 CANTIDAD -2 IDUNIDAD BU CANTIDADUD -50 IDUNIDADBASE 1: expected -20"),
                          HasSubstr("article 3301 CANTIDAD -50 IDUNIDAD KG CANTIDADUD -1250 IDUNIDADBASE 1: expected -2"),
                          HasSubstr("article 3301 CANTIDAD -50 IDUNIDAD KG CANTIDADUD -7 IDUNIDADBASE 1 lot 'L-0001' series '': "
                                    "expected -2"),
                          HasSubstr("article 1 CANTIDAD 3 IDUNIDAD 1 CANTIDADUD -3 IDUNIDADBASE 1: expected 3"),
                          HasSubstr("article 50 CANTIDAD -1 IDUNIDAD CJ CANTIDADUD -1 IDUNIDADBASE CJ: IDUNIDADBASE CJ is "
                                    "not the article's base unit 1; expected -12")));
  EXPECT_THAT(Hallazgos().front(), HasSubstr("stock row ID "));
  EXPECT_THAT(Hallazgos().front(), HasSubstr(" (FC 009900000001A) "));

  // A row changed after the start is judged again.
  Toma();
  base->Ejecutar(QStringLiteral("UPDATE V_MV_STOCK SET CANTIDADUD = -30 WHERE CANTIDADUD = -20 AND IDUNIDAD = '  BU'"));
  EXPECT_THAT(Hallazgos(), ElementsAre(HasSubstr("CANTIDAD -2 IDUNIDAD BU CANTIDADUD -30 IDUNIDADBASE 1: expected -20")));
}

TEST_P(ChequeoDeLoGuardado, NoSourceThatStandsGaveMoreThanItHeldInTheArticlesBaseUnit) {
  Toma();
  // A delivery note of a bundle of article 1 (10 units), two boxes of the tiles and three
  // boxes of six of the water (18 bottles); another of one box of the tiles.
  Comprobante("RM", "009900000001R", {{"1", "BU", 1}, {"3301", "1", 2}, {"6", "CJ", 3}});
  Comprobante("RM", "009900000003R", {{"3301", "1", 1}});
  Comprobante("FC", "009900000001A",
              {{"1", "1", 12, "RM", "009900000001R"},
               {"3301", "KG", 50, "RM", "009900000001R"},
               {"6", "CJ", 1, "RM", "009900000001R"},
               {"6", "1", 12, "RM", "009900000001R"},
               {"3301", "KG", 50, "RM", "009900000003R"}});
  // An annulled invoice takes nothing; an annulled delivery note is not judged.
  Comprobante("FC", "009900000002A", {{"3301", "KG", 75, "RM", "009900000001R"}}, true);
  Comprobante("RM", "009900000002R", {{"1", "1", 1}}, true);
  Comprobante("FC", "009900000003A", {{"1", "1", 5, "RM", "009900000002R"}});
  EXPECT_THAT(Hallazgos(),
              ElementsAre("source RM 009900000001R article 1 held 10 and gave 12 (base unit 1); its lines [1 BU]; taken by "
                          "[FC 009900000001A 12 1]",
                          "source RM 009900000003R article 3301 held 1 and gave 2 (base unit 1); its lines [1 1]; taken by "
                          "[FC 009900000001A 50 KG]"));

  // Sources whose lines and takings stayed as they were are not judged again.
  Toma();
  EXPECT_THAT(Hallazgos(), IsEmpty());
}

TEST_P(ChequeoDeLoGuardado, EachBalanceChangesAsItsMovementsDo) {
  Movimiento("2", "1", 5, 5);
  Toma();
  Movimiento("2", "1", -3, -3);
  base->Ejecutar(QStringLiteral("DELETE FROM V_MV_STOCK WHERE CANTIDAD = 5 AND IDARTICULO = '%1'").arg(Art("2")));
  base->Ejecutar(QStringLiteral("INSERT INTO V_MV_STOCK (TC, IDCOMPROBANTE, IDCOMPLEMENTO, IDARTICULO, IDUNIDAD, CANTIDAD, "
                                "CANTIDADUD) VALUES ('FC', '009900000001A', 0, '%1', '   1', -4, -4)")
                     .arg(Art("2")));  // no deposit: no stock
  EXPECT_THAT(Hallazgos(), IsEmpty());

  base->Ejecutar(QStringLiteral("UPDATE STK_SALDOS SET CANTIDADUD = CANTIDADUD + 5 WHERE IDARTICULO = '%1' AND IDDEPOSITO = '   1'")
                     .arg(Art("3")));
  EXPECT_THAT(Hallazgos(), ElementsAre(::testing::AllOf(HasSubstr("stock balance article 3 deposit 1: STK_SALDOS "),
                                                        HasSubstr("(change 5), its movements changed by 0"))));
}

INSTANTIATE_TEST_SUITE_P(Motores, ChequeoDeLoGuardado, qxtest::kMotores, qxtest::NombreMotorParam);

}  // namespace
