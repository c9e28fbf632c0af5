// The engine's settings, the small grid operations, the line count against the printed form,
// the item counts, the status-bar details and the control totals.
#include "Motor.h"
#include "common/sql/EstadoComun.h"
#include "platform/util/Valores.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/MsgBox.h"
#include "support/PuertosMotor.h"
#include "voucher/engine/ClsCmnCptes.h"
#include "voucher/engine/ColumnasGrillas.h"

namespace {

using motortest::Claves;
using qxtest::Motor;

// A grid of `cols` columns whose rows 1.. hold the given cells (column -> text).
void Llena(ui::FlexGrid& g, int cols, const std::vector<std::map<int, QString>>& filas) {
  g.SetCols(cols);
  g.SetRows(static_cast<int>(filas.size()) + 1);
  g.Clear();
  for (int f = 0; f < static_cast<int>(filas.size()); ++f) {
    for (const auto& [c, t] : filas[f]) g.SetTextMatrix(f + 1, c, t);
  }
}

// Rows of n lines with a code in column 0 and, for articles, a quantity.
std::vector<std::map<int, QString>> Lineas(int n, const QString& prefijo) {
  std::vector<std::map<int, QString>> v;
  for (int i = 0; i < n; ++i) v.push_back({{0, prefijo + QString::number(i)}});
  return v;
}

// ---- Creation ------------------------------------------------------------------------------

TEST(ClsCmnCptes, SettingsReadAtCreation) {
  const struct {
    Claves claves;
    double piva;
    bool asientos, entregado;
    int largo;
  } casos[] = {
      {{}, 0, false, false, 100},
      {{{"PIVA", "21"}, {"PIVARec", "10,5"}, {"AsientosXStock", "si"}, {"entregado_mostrador", "SI"}, {"LenDescripcion", "60"}},
       21, true, true, 60},
      {{{"LenDescripcion", "0"}, {"AsientosXStock", "NO"}}, 0, false, false, 100},
      {{{"LenDescripcion", "80.6 caracteres"}}, 0, false, false, 81},
      {{{"LenDescripcion", "80,6"}}, 0, false, false, 80},
      {{{"LenDescripcion", "texto"}}, 0, false, false, 100},
  };
  for (const auto& c : casos) {
    qxtest::Puesto puesto;
    MOTOR_BASE(base, Motor::SQLite, c.claves, {});
    voucher::ClsCmnCptes motor;
    EXPECT_EQ(motor.PIVA(), c.piva);
    EXPECT_EQ(motor.AsientosXStock(), c.asientos);
    EXPECT_EQ(motor.EntregadoMostrador(), c.entregado);
    EXPECT_EQ(motor.gLenDesc, c.largo);
    EXPECT_FALSE(motor.DebitoProveedor);
    EXPECT_FALSE(motor.esElectronica);
    EXPECT_FALSE(motor.esCreditoElectronica);
    EXPECT_TRUE(motor.NPP_Cliente.isEmpty());
    EXPECT_TRUE(motor.NPP_IDCpte.isEmpty());
  }
}

TEST(ClsCmnCptes, LenDescripcionBeyondSixteenBitsReachesTheCreator) {
  qxtest::Puesto puesto;
  MOTOR_BASE(base, Motor::SQLite, (Claves{{"LenDescripcion", "40000"}}), {});
  EXPECT_THROW(voucher::ClsCmnCptes motor, vb::VbError);
}

// ---- Small grid operations -----------------------------------------------------------------

TEST(ClsCmnCptes, RepeatedCodesAndThePresenceOfAnArticle) {
  qxtest::Puesto puesto;
  voucher::ClsCmnCptes motor;
  ui::FlexGrid g;
  Llena(g, 3, {{{0, "A1"}}, {{0, " a1 "}}, {{0, "B2"}}, {{1, "sin codigo"}}});
  g.SetTextMatrix(0, 0, QStringLiteral("Codigo"));
  const struct {
    const char* codigo;
    int ignorar;
    bool repetido;
    int fila;
  } casos[] = {{"A1", -1, true, 1}, {"A1", 1, true, 2}, {" b2", 3, false, 77}, {"b2", 1, true, 3},
               {"", -1, true, 4}, {"Codigo", -1, false, 77}};
  for (const auto& c : casos) {
    for (int cual = 0; cual < 3; ++cual) {
      std::int32_t fila = 77;
      const QString codigo = QString::fromUtf8(c.codigo);
      const bool r = cual == 0   ? motor.TareaRepetida(g, codigo, c.ignorar, fila)
                     : cual == 1 ? motor.ArticuloRepetido(g, codigo, c.ignorar, fila)
                                 : motor.OtrosConceptosRepetidos(g, codigo, c.ignorar, fila);
      EXPECT_EQ(r, c.repetido) << c.codigo << " " << c.ignorar << " " << cual;
      EXPECT_EQ(fila, c.fila) << c.codigo << " " << c.ignorar << " " << cual;
    }
  }
  // The title row counts for ExisteEnGrid; an empty code matches the row without one.
  EXPECT_TRUE(motor.ExisteEnGrid(g, QStringLiteral(" codigo")));
  EXPECT_TRUE(motor.ExisteEnGrid(g, QStringLiteral("b2")));
  EXPECT_FALSE(motor.ExisteEnGrid(g, QStringLiteral("C3")));
  EXPECT_TRUE(motor.ExisteEnGrid(g, QString()));
}

TEST(ClsCmnCptes, PaintingARowAndAColumn) {
  qxtest::Puesto puesto;
  voucher::ClsCmnCptes motor;
  ui::FlexGrid g;
  g.SetCols(4);
  g.SetRows(5);
  g.SetFixedCols(0);
  g.MoverA(1, 2);
  motor.PintarFila(3, g, voucher::kColorSeccion);
  for (int c = 0; c < 4; ++c) EXPECT_EQ(g.ColorFondoCelda(3, c), voucher::kColorSeccion);
  EXPECT_EQ(g.ColorFondoCelda(2, 0), 0u);
  EXPECT_EQ(g.Row(), 3);
  EXPECT_EQ(g.Col(), 2);

  g.MoverA(2, 0);
  motor.PintarColuma(1, g, -1, -1, voucher::kColorCierre);
  for (int f = 0; f < 5; ++f) EXPECT_EQ(g.ColorFondoCelda(f, 1), voucher::kColorCierre) << f;
  EXPECT_EQ(g.Row(), 2);
  EXPECT_EQ(g.Col(), 1);
  // Rows outside the grid are skipped.
  motor.PintarColuma(3, g, 3, 9, voucher::kColorApertura);
  EXPECT_EQ(g.ColorFondoCelda(4, 3), voucher::kColorApertura);
  EXPECT_EQ(g.ColorFondoCelda(2, 3), 0u);
  EXPECT_EQ(g.Row(), 2);
}

TEST(ClsCmnCptes, NumeroEsFraccion) {
  qxtest::Puesto puesto;
  voucher::ClsCmnCptes motor;
  const struct {
    vb::Variant valor;
    bool fraccion;
  } casos[] = {{vb::Variant(), false},       {vb::Variant(QStringLiteral("2,5")), true}, {vb::Variant(3), false},
               {vb::Variant(QStringLiteral("")), false}, {vb::Variant(2.5), true}, {vb::Variant(QStringLiteral("-7")), false}};
  for (const auto& c : casos) EXPECT_EQ(motor.NumeroEsFraccion(c.valor), c.fraccion) << util::TextoCampo(c.valor).toStdString();
  EXPECT_THROW(motor.NumeroEsFraccion(vb::Variant(40000.5)), vb::VbError);
}

// ---- Lines against the printed form --------------------------------------------------------

class CantidadLineas : public ::testing::TestWithParam<Motor> {};

TEST_P(CantidadLineas, LimitOfTheTypeAndLetter) {
  qxtest::Puesto puesto;
  MOTOR_BASE(base, GetParam(), Claves{},
             (QStringList{"INSERT INTO TA_CONFIG_IMP_CPTE (TC, LETRA, CantLineas) VALUES ('FC', 'A', 10)",
                          "INSERT INTO TA_CONFIG_IMP_CPTE (TC, LETRA, CantLineas) VALUES ('FC', 'A', 30)",
                          "INSERT INTO TA_CONFIG_IMP_CPTE (TC, LETRA, CantLineas) VALUES ('FC', 'B', 0)",
                          "INSERT INTO TA_CONFIG_IMP_CPTE (TC, LETRA, CantLineas) VALUES ('O''X', 'A', 2)"}));
  voucher::ClsCmnCptes motor;
  ui::FlexGrid tareas, articulos, conceptos;
  Llena(tareas, 24, Lineas(4, "T"));
  auto filas = Lineas(5, "A");
  filas.push_back({{0, "   "}, {1, "solo blancos"}});
  filas.push_back({{1, "sin codigo"}});
  Llena(articulos, 120, filas);
  Llena(conceptos, 7, Lineas(1, "C"));

  const struct {
    const char* tc;
    const char* letra;
    int agregar;
    bool cabe;
    int limite, usadas;
  } casos[] = {
      {"FC", "A", 0, true, 10, 10},  {"FC", "A", 1, false, 10, 10}, {"fc", "a", 0, true, 10, 10},
      {"FC", "B", 1, true, 0, -5},   {"NC", "A", 1, true, 0, -5},   {"O'X", "A", 0, false, 2, 10},
  };
  for (const auto& c : casos) {
    std::int16_t limite = 99, usadas = -5;
    const bool cabe = motor.ValidaCantidadLineasCpte(QString::fromUtf8(c.tc), QString::fromUtf8(c.letra), &tareas,
                                                     &articulos, &conceptos, limite, usadas, c.agregar, false);
    EXPECT_EQ(cabe, c.cabe) << c.tc << c.letra << c.agregar;
    EXPECT_EQ(limite, c.limite) << c.tc << c.letra;
    EXPECT_EQ(usadas, c.usadas) << c.tc << c.letra;
  }
  // With the limit of an earlier call the table is not read; grids not given have no lines.
  std::int16_t limite = 5, usadas = 0;
  EXPECT_TRUE(motor.ValidaCantidadLineasCpte("FC", "A", nullptr, &articulos, nullptr, limite, usadas, 0, true));
  EXPECT_EQ(usadas, 5);
  EXPECT_FALSE(motor.ValidaCantidadLineasCpte("FC", "A", nullptr, &articulos, nullptr, limite, usadas, 1, true));
  // An electronic voucher has no limit.
  motor.esElectronica = true;
  limite = 7;
  usadas = -5;
  EXPECT_TRUE(motor.ValidaCantidadLineasCpte("FC", "A", &tareas, &articulos, &conceptos, limite, usadas, 1, false));
  EXPECT_EQ(limite, 0);
  EXPECT_EQ(usadas, -5);
  EXPECT_TRUE(puesto.operador.Mostradas().empty());
}

INSTANTIATE_TEST_SUITE_P(Motores, CantidadLineas, qxtest::kMotores, qxtest::NombreMotorParam);

// ---- Item counts and status bar ------------------------------------------------------------

TEST(CuentaItems, LinesOfEachGridAndTheUnits) {
  qxtest::Puesto puesto;
  voucher::ClsCmnCptes motor;
  ui::FlexGrid tareas, articulos, conceptos;
  Llena(tareas, 24, Lineas(2, "T"));
  Llena(articulos, 120,
        {{{0, "A"}, {8, "1,5"}}, {{0, "B"}, {8, "2.25"}}, {{8, "9"}}, {{0, "C"}, {8, "texto"}}, {{0, "D"}, {8, "0,0001"}}});
  Llena(conceptos, 7, Lineas(3, "C"));
  std::int32_t t = -1, a = -1, o = -1;
  double u = -1;
  EXPECT_EQ(motor.CuentaItems(&tareas, &articulos, &conceptos, t, a, o, u), 9);
  EXPECT_EQ(t, 2);
  EXPECT_EQ(a, 4);
  EXPECT_EQ(o, 3);
  EXPECT_DOUBLE_EQ(u, 3.7501);
  EXPECT_EQ(motor.CuentaItems(nullptr, nullptr, nullptr, t, a, o, u), 0);
  EXPECT_EQ(u, 0);
  EXPECT_EQ(t + a + o, 0);
}

TEST(MuestraDetalle, PanelsOfTheCurrentRow) {
  qxtest::Puesto puesto;
  voucher::ClsCmnCptes motor;
  ui::FlexGrid tareas, articulos, conceptos;
  Llena(tareas, 24, {{{0, " T01 "}, {1, " Armado "}}});
  Llena(articulos, 120, {{{0, "A1"}, {1, "Tornillo"}, {34, "12,5"}}});
  Llena(conceptos, 7, {{{0, " Flete  "}}});
  tareas.SetRow(1);
  articulos.SetRow(1);
  conceptos.SetRow(1);

  qxtest::BarraEstadoDePrueba barra({"", "", "", "", "STOCK", "Stock"});
  motor.MuestraDetalleTareas(tareas, barra);
  EXPECT_EQ(barra.PanelText(4), QStringLiteral("T01 - Armado"));
  motor.MuestraDetalleArticulos(articulos, barra, 4);
  EXPECT_EQ(barra.PanelText(4), QStringLiteral("A1 - Tornillo"));
  EXPECT_EQ(barra.PanelText(5), QStringLiteral("Stock: 12,5"));
  EXPECT_EQ(barra.PanelText(6), QString());
  motor.MuestraDetalleOtrosConceptos(conceptos, barra);
  EXPECT_EQ(barra.PanelText(4), QStringLiteral("Flete"));
  motor.MuestraDetalle(QStringLiteral("Items:  3"), barra, 2);
  EXPECT_EQ(barra.PanelText(2), QStringLiteral("Items:  3"));

  // Without a "Stock" panel only the detail is shown; a missing panel raises to the caller.
  qxtest::BarraEstadoDePrueba corta({"", "", ""});
  motor.MuestraDetalleArticulos(articulos, corta, 2);
  EXPECT_EQ(corta.PanelText(2), QStringLiteral("A1 - Tornillo"));
  EXPECT_NO_THROW(motor.MuestraDetalleArticulos(articulos, corta, 4));
  EXPECT_THROW(motor.MuestraDetalleTareas(tareas, corta), vb::VbError);
}

// ---- Control totals ------------------------------------------------------------------------

struct FilaControl {
  QString descripcion, items, cantidad;
  ui::OleColor color;
};

std::vector<FilaControl> Filas(const ui::FlexGrid& g4) {
  std::vector<FilaControl> v;
  for (int f = 1; f < g4.Rows(); ++f) {
    v.push_back({g4.TextMatrix(f, 0), g4.TextMatrix(f, 1), g4.TextMatrix(f, 2), g4.ColorFondoCelda(f, 0)});
    for (int c = 1; c < 3; ++c) EXPECT_EQ(g4.ColorFondoCelda(f, c), v.back().color) << f;
  }
  return v;
}

void Compara(const std::vector<FilaControl>& reales, const std::vector<FilaControl>& esperadas) {
  ASSERT_EQ(reales.size(), esperadas.size());
  for (std::size_t i = 0; i < reales.size(); ++i) {
    EXPECT_EQ(reales[i].descripcion, esperadas[i].descripcion) << i;
    EXPECT_EQ(reales[i].items, esperadas[i].items) << i;
    EXPECT_EQ(reales[i].cantidad, esperadas[i].cantidad) << i;
    EXPECT_EQ(reales[i].color, esperadas[i].color) << i;
  }
}

class Totalizador : public ::testing::TestWithParam<Motor> {};

TEST_P(Totalizador, SectionsAndTheBreakdownByRubro) {
  qxtest::Puesto puesto;
  MOTOR_BASE(base, GetParam(), Claves{},
             (QStringList{"INSERT INTO V_ta_Rubros (IdRubro, Descripcion) VALUES ('   7', 'FERRETERIA')",
                          "INSERT INTO V_ta_TipoArticulo (IdTipo, Descripcion) VALUES ('   2', 'REVENTA')"}));
  voucher::ClsCmnCptes motor;
  ui::FlexGrid tareas, articulos, conceptos, control;
  control.SetCols(3);
  control.SetFixedCols(0);
  Llena(tareas, 24, {{{0, "T1"}, {2, "1:30"}}, {{0, "T2"}, {2, "0:45"}}, {{0, "T3"}, {2, "2"}}, {{2, "5"}}});
  Llena(articulos, 120,
        {{{0, "A1"}, {8, "2"}, {28, "   7"}, {27, "   2"}},
         {{0, "A2"}, {8, "3"}, {28, "7"}},
         {{0, "A3"}, {8, "1"}},
         {{8, "50"}, {28, "   7"}}});
  Llena(conceptos, 7, Lineas(2, "C"));
  qxtest::PestanasDePrueba pestanas;

  motor.TotalizadorControl(&tareas, &articulos, &conceptos, control, pestanas, true, false);
  Compara(Filas(control), {{"Tareas", "3", "3:75", voucher::kColorSeccion},
                           {"Articulos", "3", "6", voucher::kColorSeccion},
                           {"-", "", "1", voucher::kColorApertura},
                           {"7-FERRETERIA", "", "5", voucher::kColorApertura},
                           {"Otros Conceptos", "2", "", voucher::kColorSeccion},
                           {"", "", "", voucher::kColorCierre}});
  ASSERT_EQ(ModGlobal::EstadoComun::Actual().GruposTotalizador.size(), 2);

  // By article type; every line has one, so the empty first group stays without quantity.
  Llena(articulos, 120, {{{0, "A1"}, {8, "2,5"}, {27, "   2"}}, {{0, "A2"}, {8, "1"}, {27, "2"}}});
  pestanas.visibles = {false, true, false, true};
  motor.TotalizadorControl(&tareas, &articulos, &conceptos, control, pestanas, false, true);
  Compara(Filas(control), {{"Articulos", "2", "3,5", voucher::kColorSeccion},
                           {"-", "", "", voucher::kColorApertura},
                           {"2-REVENTA", "", "3,5", voucher::kColorApertura},
                           {"", "", "", voucher::kColorCierre}});

  // Without lines there is no breakdown; with no tab visible only the closing row is left.
  Llena(articulos, 120, {{{1, "nada"}}});
  motor.TotalizadorControl(&tareas, &articulos, &conceptos, control, pestanas, true, false);
  Compara(Filas(control), {{"Articulos", "0", "0", voucher::kColorSeccion}, {"", "", "", voucher::kColorCierre}});
  pestanas.visibles = {false, false, false, true};
  motor.TotalizadorControl(&tareas, &articulos, &conceptos, control, pestanas, true, false);
  Compara(Filas(control), {{"", "", "", voucher::kColorCierre}});
  EXPECT_TRUE(puesto.operador.Mostradas().empty());
}

INSTANTIATE_TEST_SUITE_P(Motores, Totalizador, qxtest::kMotores, qxtest::NombreMotorParam);

}  // namespace
