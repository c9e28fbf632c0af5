// The layout of the line grids by voucher type and configuration, the cell-editor properties of
// each column and the visibility of one column.
#include <map>
#include <vector>

#include "Motor.h"
#include "platform/ui/FlexGrid.h"
#include "support/PuertosMotor.h"
#include "voucher/engine/ClsCmnCptes.h"
#include "voucher/engine/ColumnasGrillas.h"

namespace {

using motortest::Claves;
using qxtest::Motor;

// The fixed measure: w(n) is 120 n twips; other characters are 90.
constexpr int W(int n) { return qxtest::MedidaFija::kX * n; }
int T(const char* texto) { return qxtest::MedidaFija().w(QString::fromUtf8(texto)); }

const QStringList kTipos = {
    "INSERT INTO V_TA_CPTE (CODIGO, TALONARIO, SISTEMA) VALUES ('FC', 1, 'Ventas')",
    "INSERT INTO V_TA_CPTE (CODIGO, TALONARIO, SISTEMA) VALUES ('FCC', 1, 'Compras')",
    "INSERT INTO V_TA_CPTE (CODIGO, TALONARIO, SISTEMA) VALUES ('AJS', 1, 'Stock')",
    "INSERT INTO V_TA_CPTE (CODIGO, TALONARIO, SISTEMA) VALUES ('OT', 1, 'VENTAS')",
    "INSERT INTO V_TA_CPTE (CODIGO, TALONARIO, SISTEMA) VALUES ('OP', 1, 'ventas')",
    "INSERT INTO V_TA_CPTE (CODIGO, TALONARIO, SISTEMA) VALUES ('DVPE', 1, 'Ventas')",
};

// The four grids and three editors of an entry window, with the engine that lays them out.
struct Ventana {
  ui::FlexGrid g1, g2, g3, g4;
  qxtest::EditorDePrueba txtEdit{QStringLiteral("TxtEdit")};
  qxtest::EditorDePrueba txtEdit2{QStringLiteral("txtEdit2")};
  qxtest::EditorDePrueba txtEdit3{QStringLiteral("txtEdit3")};
  qxtest::MedidaFija medida;

  void Inicializa(voucher::ClsCmnCptes& motor, const QString& tc) {
    motor.InicializaGrids(&g1, &g2, &g3, &txtEdit, &txtEdit2, &txtEdit3, medida, tc, &g4);
  }
};

std::vector<int> Visibles(const ui::FlexGrid& g) {
  std::vector<int> v;
  for (int c = 0; c < g.Cols(); ++c) {
    if (g.ColWidth(c) > 0) v.push_back(c);
  }
  return v;
}

using Anchos = std::map<int, int>;

struct CasoLayout {
  const char* nombre;
  const char* tc;
  Claves claves;
  bool maderera = false;
  const char* ejecutable = "QX_CARGAVTA";
  // The visible columns of each grid, left to right, with their widths.
  Anchos grilla1;
  Anchos grilla2;
  Anchos grilla3;
  // Headers of the article grid that the case changes.
  std::map<int, const char*> titulos2 = {};
};

const Anchos kTareas = {{0, W(7)}, {1, W(37)}, {2, W(7)}, {3, W(11)}, {4, W(11)}};
const Anchos kArticulos = {{0, W(15)}, {1, W(29)}, {5, W(4)},  {8, W(6)},  {17, W(11)},
                           {21, W(10)}, {36, W(10)}, {43, W(10)}, {66, W(5)}, {100, W(11)}};
const Anchos kConceptos = {{0, W(52)}, {1, W(8)}, {2, W(8)}};

Anchos Con(Anchos base, const Anchos& cambios, std::initializer_list<int> sin = {}) {
  for (const auto& [c, w] : cambios) base[c] = w;
  for (int c : sin) base.erase(c);
  return base;
}

const Anchos kCompras = Con(kArticulos, {{107, W(10)}, {108, W(10)}, {109, W(10)}, {117, W(10)}, {118, W(10)}});
const Anchos kStock = {{0, W(15)}, {1, W(39) + W(11) - 480}, {5, W(4) + T("XXXX")}, {8, W(6) + T("XXXXXXX")},
                       {66, W(5)}, {100, W(11)}};

const CasoLayout kCasos[] = {
    {"ordinary sales type", "FC", {}, false, "QX_CARGAVTA", kTareas, kArticulos, kConceptos},
    {"purchases with discounts per article", "FCC", {{"ComprasDescuentoPorArticulo", " si "}}, false, "QX_CARGAVTA",
     kTareas, Con(kCompras, {{14, W(5)}, {17, W(11) - W(1)}, {0, W(15) - W(1)}, {1, W(29) - W(3)}}), kConceptos,
     {{14, "% Dto."}, {107, "Descuentos"}, {117, "Tot.Imp.Int"}}},
    {"purchases", "FCC", {}, false, "QX_CARGAVTA", kTareas, kCompras, kConceptos},
    {"sales discounts per article do not reach purchases", "FCC", {{"V_DescuentoPorArticulos", "SI"}}, false,
     "QX_CARGAVTA", kTareas, kCompras, kConceptos},
    {"sales with discounts per article", "FC", {{"V_DescuentoPorArticulos", "SI"}}, false, "QX_CARGAVTA", kTareas,
     Con(kArticulos, {{14, W(5)}, {17, W(11) - W(1)}, {0, W(15) - W(1)}, {1, W(29) - W(3)}}), kConceptos},
    {"work order with amounts hidden", "OT", {{"NoMostrarImportesEnOT", "SI"}, {"PideDepositoEnCptes", "SI"}}, false,
     "QX_CARGAVTA", {{0, W(7)}, {1, W(37) + W(11) + W(11) + W(7)}},
     Con(kArticulos, {{1, W(29) + W(11) + W(10)}}, {17, 21}), {{0, W(52) + W(8) + W(8)}}},
    {"work order showing amounts", "OT", {{"NoMostrarImportesEnOT", "NO"}, {"PideDepositoEnCptes", "SI"}}, false,
     "QX_CARGAVTA", kTareas, kArticulos, kConceptos},
    {"payment order hides the amounts, not the quantity", "OP", {{"PideDepositoEnCptes", "SI"}}, false, "QX_CARGAVTA",
     {{0, W(7)}, {1, W(37) + W(11) + W(11)}, {2, W(7)}}, Con(kArticulos, {{1, W(29) + W(11) + W(10)}, {6, W(4)}}, {17, 21}),
     {{0, W(52) + W(8) + W(8)}}},
    {"stock type", "AJS", {{"TransporteCombustibles", "SI"}}, false, "QX_CARGAVTA", kTareas, kStock, kConceptos,
     {{14, ""}, {21, ""}, {36, ""}, {43, ""}, {96, ""}, {18, "Total"}}},
    {"a type without a row is a sales type", "ZZ", {}, false, "QX_CARGAVTA", kTareas, kArticulos, kConceptos},
    {"a type without a row in the stock build", "ZZ", {}, false, "qx_stock", kTareas, kStock, kConceptos},
    {"measure mode in sales", "FC", {}, true, "QX_CARGAVTA", kTareas,
     Con(kArticulos,
         {{3, T("XXXXXXX")}, {4, T("XXXXXXX")}, {10, T("XXXXXXX")}, {15, T("XXXX")}, {16, T("XXXXXXXXX")}, {90, W(10)}},
         {17}),
     kConceptos, {{3, "Espesor"}, {4, "Ancho"}, {10, "Largo"}, {15, "UDP"}, {16, "Importe"}, {90, "ML/M2"}}},
    {"measure mode does not reach purchases", "FCC", {}, true, "QX_CARGAVTA", kTareas, kCompras, kConceptos,
     {{3, ""}, {10, "AuxCoeficiente"}, {90, ""}}},
    {"price lists, unit confirmation, deposit, fuel tax and counter delivery", "FC",
     {{"V_ListaPreciosPorItemArticulos", "SI"},
      {"ConfirmaUDEquiv", "SI"},
      {"PideDepositoEnCptes", "SI"},
      {"TransporteCombustibles", "SI"},
      {"entregado_mostrador", "si"}},
     false, "QX_CARGAVTA", kTareas,
     Con(kArticulos, {{0, W(15) - W(1)}, {1, W(29) - W(3)}, {2, W(4)}, {6, W(4)}, {9, W(8)}, {11, W(7)}, {12, W(9)},
                      {96, W(10)}}),
     kConceptos, {{11, "UDEquiv"}, {12, "Cant. Equiv"}, {96, "ITC"}, {9, "Entregado"}}},
    {"counter delivery only for FC, FP and RM", "NC", {{"entregado_mostrador", "SI"}}, false, "QX_CARGAVTA", kTareas,
     kArticulos, kConceptos},
    {"lots and series of a DVPE", "DVPE", {}, false, "QX_CARGAVTA", kTareas,
     Con(kArticulos, {{24, T("Nro. de Lote")}, {25, T("Nro. de Serie")}}), kConceptos,
     {{24, "Nro. Lote"}, {25, "Nro. Serie"}}},
};

void CompruebaGrilla(const ui::FlexGrid& g, const Anchos& esperados, const char* cual) {
  std::vector<int> columnas;
  for (const auto& [c, w] : esperados) columnas.push_back(c);
  EXPECT_EQ(Visibles(g), columnas) << cual;
  for (const auto& [c, w] : esperados) EXPECT_EQ(g.ColWidth(c), w) << cual << " column " << c;
}

TEST(InicializaGrids, WidthsAndHeadersByTypeAndConfiguration) {
  for (const CasoLayout& caso : kCasos) {
    SCOPED_TRACE(caso.nombre);
    app::PuestoAislado::Opciones opciones;
    opciones.nombreEjecutable = QString::fromUtf8(caso.ejecutable);
    qxtest::Puesto puesto(opciones);
    MOTOR_BASE(base, Motor::SQLite, caso.claves, kTipos);
    ModGlobal::Estado().Maderera = caso.maderera;
    voucher::ClsCmnCptes motor;
    Ventana v;
    v.Inicializa(motor, QString::fromUtf8(caso.tc));

    EXPECT_EQ(v.g1.Cols(), 24);
    EXPECT_EQ(v.g2.Cols(), 120);
    EXPECT_EQ(v.g3.Cols(), 7);
    EXPECT_EQ(v.g4.Cols(), 3);
    EXPECT_EQ(v.g1.Rows(), 2);
    EXPECT_EQ(v.g2.Rows(), 2);
    EXPECT_EQ(v.g3.Rows(), 2);
    EXPECT_EQ(v.g4.Rows(), 5);
    // Columns 21 and 22 of the tasks grid and 6 of the concepts grid keep the width the window
    // gave them (here the grid's default).
    Anchos tareas = caso.grilla1;
    tareas[21] = tareas[22] = ui::FlexGrid::kAnchoPredeterminado;
    CompruebaGrilla(v.g1, tareas, "tasks");
    CompruebaGrilla(v.g2, caso.grilla2, "articles");
    Anchos conceptos = caso.grilla3;
    conceptos[6] = ui::FlexGrid::kAnchoPredeterminado;
    CompruebaGrilla(v.g3, conceptos, "concepts");
    CompruebaGrilla(v.g4, {{0, W(50)}, {1, W(15)}, {2, W(10)}}, "control totals");
    for (const auto& [c, titulo] : caso.titulos2) EXPECT_EQ(v.g2.TextMatrix(0, c), QString::fromUtf8(titulo)) << c;
    EXPECT_FALSE(v.txtEdit.visible);
    EXPECT_FALSE(v.txtEdit2.visible);
    EXPECT_EQ(v.txtEdit3.text, QString());
    EXPECT_TRUE(v.txtEdit3.visible);
  }
}

// The headers of the ordinary layout, column by column; every other column has none.
TEST(InicializaGrids, HeadersOfTheOrdinaryLayout) {
  qxtest::Puesto puesto;
  MOTOR_BASE(base, Motor::SQLite, Claves{}, kTipos);
  voucher::ClsCmnCptes motor;
  Ventana v;
  v.g1.SetCols(24);
  v.g1.SetTextMatrix(0, 21, QStringLiteral("queda"));
  v.Inicializa(motor, QStringLiteral("FC"));

  const std::map<int, const char*> tareas = {
      {0, "Codigo"},           {1, "Descripcion"},     {2, "Cantidad"},          {3, "Importe"},
      {4, "Total"},            {5, "AuxEsExento"},     {6, "ImporteSinIVA"},     {7, "AuxObservAdic"},
      {8, "AuxFechaInicio"},   {9, "AuxFechaFin"},     {10, "AuxIdTecnico"},     {11, "CodigoOriginal"},
      {12, "AuxFechaREALInicio"}, {13, "AuxFechaREALFin"}, {14, "AuxCuentaContable"}, {15, "Prioridad"},
      {16, "Usuario"},         {17, "AuxFhPresentacion"}, {18, "AuxFhEmision"},  {19, "AuxNroExp"},
      {20, "AuxFhEntrega"},    {23, "AuxTasaIVA"}};
  const std::map<int, const char*> articulos = {
      {0, "Codigo"}, {1, "Descripcion"}, {2, "Lista"}, {5, "UD"}, {6, "Dep."}, {7, "Imp. Lista"}, {8, "Cant."},
      {9, "Entregado"}, {10, "AuxCoeficiente"}, {13, "% Dto."}, {14, "% Dto."}, {17, "Importe"}, {18, "Total"},
      {19, "AuxEsExento"}, {20, "AuxPrecioSinIVA"}, {21, "TOTAL"}, {22, "AuxPideSerie"}, {23, "AuxPidelote"},
      {24, "AuxNroLote"}, {25, "AuxNroSerie"}, {26, "AuxRestoPorAplicar"}, {27, "AuxTipoArticulo"},
      {28, "AuxRubroArticulo"}, {29, "AuxListaConIVA"}, {30, "AuxPrecioConIVA"}, {31, "AuxCantidadInsumo"},
      {32, "AuxImporteDescuentoArticulo"}, {33, "AuxTipoCoeficiente"}, {34, "AuxStockDisponible"},
      {35, "AuxStockMinimo"}, {36, "IVA"}, {37, "AuxCpteOrigen"}, {38, "AuxIdCpteOrigen"}, {39, "Lote_Origen"},
      {40, "Lote_Aduana"}, {43, "Impuestos"}, {66, "Bl/Pq"}, {86, "PideMedidas"}, {87, "LargoAnt"},
      {91, "EnComodato"}, {92, "MKBaseFamilia"}, {93, "CodError"}, {94, "Moneda"}, {95, "Cotizacion"}, {96, "ITC"},
      {98, "AuxSecuenciaOrigen"}, {99, "AuxRedondeoLinea"}, {100, "Cod.Proveedor"}, {101, "ColorDefault"},
      {102, "SexoDefault"}, {107, "Descuentos"}, {108, "Recargos"}, {109, "Precio Proveedor"},
      {117, "Tot.Imp.Int"}, {118, "Tot.Sin Imp.Int"}, {119, "AuxCodigoPercepcion"}};
  const std::map<int, const char*> conceptos = {{0, "Detalle"}, {1, "Importe S/Iva"}, {2, "Importe"}, {3, "Cuenta"}};
  const std::map<int, const char*> control = {{0, "Descripcion"}, {1, "Cantidad ITEM'S"}, {2, "Cantidad"}};

  const auto compara = [](const ui::FlexGrid& g, const std::map<int, const char*>& titulos, const char* cual) {
    for (int c = 0; c < g.Cols(); ++c) {
      const auto it = titulos.find(c);
      EXPECT_EQ(g.TextMatrix(0, c), it == titulos.end() ? QString() : QString::fromUtf8(it->second)) << cual << " " << c;
    }
  };
  compara(v.g1, tareas, "tasks");
  compara(v.g2, articulos, "articles");
  compara(v.g3, conceptos, "concepts");
  compara(v.g4, control, "control totals");
  EXPECT_EQ(v.g2.ColAlignment(0), ui::flexAlignLeftCenter);
  EXPECT_EQ(v.g2.ColAlignment(1), ui::flexAlignLeftCenter);
  EXPECT_EQ(v.g1.ColAlignment(1), ui::flexAlignLeftCenter);
  EXPECT_EQ(v.g3.ColAlignment(0), ui::flexAlignLeftCenter);
  EXPECT_EQ(v.g4.ColAlignment(0), ui::flexAlignLeftCenter);
  EXPECT_EQ(v.g2.FontSize(), 10);
}

TEST(InicializaGrids, ArticleHeaderFromTheConfigurationInProperCase) {
  const struct {
    const char* valor;
    const char* titulo;
  } casos[] = {{"PRODUCTO de LINEA", "Producto De Linea"}, {"   ", "Codigo"}, {"insumo", "Insumo"}};
  for (const auto& c : casos) {
    qxtest::Puesto puesto;
    MOTOR_BASE(base, Motor::SQLite, (Claves{{"NombreArticulos", c.valor}}), kTipos);
    voucher::ClsCmnCptes motor;
    Ventana v;
    v.Inicializa(motor, QStringLiteral("FC"));
    EXPECT_EQ(v.g2.TextMatrix(0, 0), QString::fromUtf8(c.titulo)) << c.valor;
  }
}

TEST(InicializaGrids, OnlyTheGridsGivenAndTheWidthsItDoesNotSet) {
  qxtest::Puesto puesto;
  MOTOR_BASE(base, Motor::SQLite, Claves{}, kTipos);
  voucher::ClsCmnCptes motor;
  Ventana v;
  v.g1.SetCols(24);
  v.g1.SetColWidth(21, 777);
  v.g1.SetColWidth(22, 0);
  v.g1.SetTextMatrix(1, 0, QStringLiteral("T1"));
  v.g3.SetCols(7);
  v.g3.SetColWidth(6, 555);
  // The article lookup: only its picked-items grid and its editor.
  v.g2.SetTextMatrix(1, 0, QStringLiteral("ART"));
  motor.InicializaGrids(nullptr, &v.g2, nullptr, nullptr, &v.txtEdit2, nullptr, v.medida, QStringLiteral("IR"), nullptr);
  EXPECT_EQ(v.g2.Cols(), 120);
  EXPECT_EQ(v.g2.Rows(), 2);
  EXPECT_EQ(v.g2.TextMatrix(1, 0), QString());
  EXPECT_FALSE(v.txtEdit2.visible);
  EXPECT_EQ(v.g1.TextMatrix(1, 0), QStringLiteral("T1"));
  EXPECT_TRUE(v.txtEdit.visible);
  EXPECT_EQ(v.txtEdit3.text, QStringLiteral("previo"));
  EXPECT_EQ(v.g4.Rows(), 2);

  v.Inicializa(motor, QStringLiteral("FC"));
  EXPECT_EQ(v.g1.ColWidth(21), 777);
  EXPECT_EQ(v.g1.ColWidth(22), 0);
  EXPECT_EQ(v.g1.TextMatrix(1, 0), QString());
  EXPECT_EQ(v.g3.ColWidth(6), 555);
}

TEST(InicializaGrids, NoColumnButTheCodeWiderThanTheGrid) {
  qxtest::Puesto puesto;
  MOTOR_BASE(base, Motor::SQLite, Claves{}, kTipos);
  voucher::ClsCmnCptes motor;
  Ventana v;
  v.g2.SetWidth(1500);
  v.Inicializa(motor, QStringLiteral("FC"));
  EXPECT_EQ(v.g2.ColWidth(0), W(15));  // 1800: the code is never cut
  EXPECT_EQ(v.g2.ColWidth(1), 1100);
  EXPECT_EQ(v.g2.ColWidth(17), 1100);
  EXPECT_EQ(v.g2.ColWidth(21), 1100);
  EXPECT_EQ(v.g2.ColWidth(5), W(4));
  EXPECT_EQ(v.g2.ColWidth(3), 0);
}

class SistemaDelTipo : public ::testing::TestWithParam<Motor> {};

// The system is looked up by the type fitted to four characters, letter case ignored.
TEST_P(SistemaDelTipo, ReadOnBothEngines) {
  qxtest::Puesto puesto;
  MOTOR_BASE(base, GetParam(), Claves{}, kTipos);
  voucher::ClsCmnCptes motor;
  Ventana v;
  v.Inicializa(motor, QStringLiteral(" ajs"));
  EXPECT_EQ(v.g2.ColWidth(1), W(39) + W(11) - 480);
  v.Inicializa(motor, QStringLiteral("FCC "));
  EXPECT_EQ(v.g2.ColWidth(107), W(10));
  EXPECT_TRUE(puesto.operador.Mostradas().empty());
}

INSTANTIATE_TEST_SUITE_P(Motores, SistemaDelTipo, qxtest::kMotores, qxtest::NombreMotorParam);

// ---- Cell editors ------------------------------------------------------------------------------

TEST(TextPropiedades, PropertiesByEditorAndColumn) {
  const struct {
    const char* editor;
    int columna;
    const char* campo;
    int largo;
    const char* tabla;
  } casos[] = {
      {"TxtEdit", 0, "IdTarea", 4, "v_ta_tareas"},
      {"TxtEdit", 2, "HorasEstimadas", 0, ""},
      {"TxtEdit", 4, "Total", 0, ""},
      {"TxtEdit", 5, "", 0, ""},
      {"txtEdit2", 0, "IdArticulo", 35, "v_ma_articulos"},
      {"txtEdit2", 1, "Descripcion", 50, ""},
      {"txtEdit2", 2, "IdListaPrecioArticulo", 4, "V_MA_PRECIOS"},
      {"txtEdit2", 5, "IdUnidad", 4, "V_TA_UNIDAD"},
      {"txtEdit2", 6, "IdDepositoArt", 4, "V_TA_DEPOSITO"},
      {"txtEdit2", 9, "", 0, ""},
      {"txtEdit2", 11, "IdUnidadEquiv", 4, "V_TA_UNIDAD"},
      {"txtEdit2", 13, "ProcDtoArticuloRenglon", 0, ""},
      {"txtEdit2", 14, "PorcDtoArticulo", 0, ""},
      {"txtEdit2", 15, "Ud_Pr", 4, "V_TA_UNIDAD"},
      {"txtEdit2", 19, "", 0, ""},
      {"txtEdit2", 21, "TotalFinal", 0, ""},
      {"txtEdit2", 36, "TasaIVA", 0, ""},
      {"txtEdit2", 43, "Impuestos", 0, ""},
      {"txtEdit2", 96, "ITC", 0, ""},
      {"txtEdit2", 100, "", 0, ""},
      {"txtEdit2", 122, "porcentaje_cantidad", 0, ""},
      {"TxtAux1", 0, "IdArticulo", 35, "v_ma_articulos"},
      {"TxtAux2", 8, "Cantidad", 0, ""},
      {"TxtAux3", 17, "ArtImporte", 0, ""},
      {" txtaux3 ", 10, "Largo", 0, ""},
      {"txtEdit3", 0, "OCDescripcion", 200, "MA_CUENTAS/SOLOIMPUTABLES"},
      {"txtEdit3", 1, "OCImporteSinIva", 0, ""},
      {"txtEdit3", 2, "OCImporte", 0, ""},
      {"txtEdit3", 3, "", 0, ""},
      {"TxtEdit4", 0, "", 0, ""},
      {"TxtCliente", 0, "", 0, ""},
  };
  qxtest::Puesto puesto;
  voucher::ClsCmnCptes motor;
  for (const auto& c : casos) {
    qxtest::EditorDePrueba editor{QString::fromUtf8(c.editor)};
    motor.TextPropiedades(editor, c.columna);
    EXPECT_EQ(editor.dataField, QString::fromUtf8(c.campo)) << c.editor << " " << c.columna;
    EXPECT_EQ(editor.maxLength, c.largo) << c.editor << " " << c.columna;
    EXPECT_EQ(editor.tag, QString::fromUtf8(c.tabla)) << c.editor << " " << c.columna;
  }
}

TEST(SetColVisible, ThousandTwipsOrNothingAndErrorsIgnored) {
  qxtest::Puesto puesto;
  voucher::ClsCmnCptes motor;
  ui::FlexGrid g;
  g.SetCols(120);
  motor.SetColVisible(g, ColArticulos::Entregado, true, 8);
  EXPECT_EQ(g.ColWidth(9), 1000);
  motor.SetColVisible(g, ColArticulos::Entregado, false, 8);
  EXPECT_EQ(g.ColWidth(9), 0);
  motor.SetColVisible(g, 300, true, 8);
  EXPECT_TRUE(g.Redraw());
  EXPECT_EQ(g.Cols(), 120);
}

}  // namespace
