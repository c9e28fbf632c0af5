// The quantities by unit of an article row (the bundle, cubic-metre and kilogram columns) as the
// stored-voucher loader and the line cells have them recomputed: the row's own quantity in the
// configured unit, its equivalent quantity, or the quantity converted through the article's unit
// equivalences, on both engines.
#include "Motor.h"
#include "platform/ui/FlexGrid.h"
#include "session/Configuracion.h"
#include "voucher/engine/ColumnasGrillas.h"
#include "voucher/engine/UnidadesMedida.h"

namespace {

namespace A = ColArticulos;

class UnidadesFila : public ::testing::TestWithParam<qxtest::Motor> {};

// Article A1: a box (CJ) holds 12 units (UN), a unit weighs half a kilogram; the company counts
// its bundles in boxes, its cubic metres in M3 and its kilograms in KG.
TEST_P(UnidadesFila, TheRowsQuantitiesInTheConfiguredUnits) {
  qxtest::Puesto puesto;
  MOTOR_BASE(base, GetParam(), (motortest::Claves{}),
             (QStringList{"INSERT INTO S_TA_EQUIV (IDARTICULO, IDUNIDAD, IDUNIDAD_EQUIV, COEFICIENTE) VALUES "
                          "('A1', 'CJ', 'UN', 12)",
                          "INSERT INTO S_TA_EQUIV (IDARTICULO, IDUNIDAD, IDUNIDAD_EQUIV, COEFICIENTE) VALUES "
                          "('A1', 'UN', 'KG', 0.5)"}));
  session::EstadoConfiguracion& cfg = session::EstadoConfiguracion::Actual();
  cfg.UnidadMedidaBL = QStringLiteral("CJ");
  cfg.UnidadMedidaM3 = QStringLiteral("M3 ");
  cfg.UnidadMedidaKG = QStringLiteral("KG");
  const struct {
    const char* caso;
    const char *ud, *cantidad, *udEquiv, *cantEquiv, *pideEquivalencia, *bultosAntes;
    const char *bultos, *m3, *kilos;
  } casos[] = {
      {"in units: converted", "UN", "24", "", "", "0", "", "2", "0", "12"},
      {"in the bundle unit itself, letter case aside", "cj", "3", "", "", "0", "", "3", "0", "0"},
      {"the equivalent unit is the bundle unit", "UN", "24", "CJ", "2,5", "0", "", "2,5", "0", "12"},
      {"an asked equivalence keeps the bundles", "UN", "24", "", "", "-1", "7", "7", "0", "12"},
      {"no quantity", "UN", "0", "", "", "0", "", "0", "0", "0"},
      {"a unit without equivalences", "LT", "5", "", "", "0", "", "0", "0", "0"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    ui::FlexGrid g;
    g.SetCols(120);
    g.SetRows(3);
    g.SetRow(2);
    g.SetTextMatrix(2, A::Codigo, QStringLiteral("A1"));
    g.SetTextMatrix(2, A::UD, QString::fromLatin1(c.ud));
    g.SetTextMatrix(2, A::Cantidad, QString::fromLatin1(c.cantidad));
    g.SetTextMatrix(2, A::UDEquiv, QString::fromLatin1(c.udEquiv));
    g.SetTextMatrix(2, A::CantEquiv, QString::fromLatin1(c.cantEquiv));
    g.SetTextMatrix(2, A::AuxPideEquivalencia, QString::fromLatin1(c.pideEquivalencia));
    g.SetTextMatrix(2, A::AuxCantBL, QString::fromLatin1(c.bultosAntes));
    voucher::unidades::ValidaUnidadesFila(g);
    EXPECT_EQ(g.TextMatrix(2, A::AuxCantBL).toStdString(), c.bultos);
    EXPECT_EQ(g.TextMatrix(2, A::AuxCantM3).toStdString(), c.m3);
    EXPECT_EQ(g.TextMatrix(2, A::AuxCantKG).toStdString(), c.kilos);
    EXPECT_TRUE(g.TextMatrix(1, A::AuxCantBL).isEmpty()) << "only the current row";
  }
  // A company that names no cubic-metre unit: a row in two units (24 units, 2 boxes) has 0 in
  // that column whichever the article's equivalences, and a row without a unit its quantity.
  cfg.UnidadMedidaM3.clear();
  for (const char* ud : {"UN", "LT", ""}) {
    SCOPED_TRACE(ud);
    ui::FlexGrid g;
    g.SetCols(120);
    g.SetRows(2);
    g.SetRow(1);
    g.SetTextMatrix(1, A::Codigo, QStringLiteral("A1"));
    g.SetTextMatrix(1, A::UD, QString::fromLatin1(ud));
    g.SetTextMatrix(1, A::Cantidad, QStringLiteral("24"));
    g.SetTextMatrix(1, A::UDEquiv, QStringLiteral("CJ"));
    g.SetTextMatrix(1, A::CantEquiv, QStringLiteral("2"));
    voucher::unidades::ValidaUnidadesFila(g);
    EXPECT_EQ(g.TextMatrix(1, A::AuxCantM3).toStdString(), *ud ? "0" : "24");
  }
}

INSTANTIATE_TEST_SUITE_P(Motores, UnidadesFila, qxtest::kMotores, qxtest::NombreMotorParam);

}  // namespace
