// The article lookup by code, bar codes, supplier codes, quantity and lot prefixes and scale
// labels, on both engines: one table of typed texts and what each must find.
// The cases name only what differs from the defaults.
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"

#include <optional>
#include <vector>

#include "lookup/maestros/Articulos.h"
#include "lookup/maestros/Maestros.h"
#include "platform/ado/Errors.h"
#include "platform/util/Valores.h"

using namespace maestrostest;

namespace {

// The settings a case runs under.
struct Ajustes {
  QString layout;             // TIPOEAN
  QString decimales;          // DECIMALESEAN
  bool lotes = false;         // AsignacionAutomaticaDeLoteING
  bool porUnidad = false;     // RazonSocialPorUneg
  QString kilo = "KG";        // UNIDADDEMEDIDA_KG
  QString programa = "QX_CARGAVTA";
};

struct Caso {
  const char* nombre;
  QString texto;
  Ajustes ajustes;
  bool porCodigoBarra = false;
  std::int16_t modo = 0;
  QString tc = "FC";
  QString cuentaProveedor;
  QString lista;
  // Expected.
  bool encontrado = true;
  QString articulo;  // trimmed IdArticulo ("" when nothing is found)
  double cantidad = 0;
  double importe = 0;
  QString lote = "sin lote";
  QString unidad;  // the IDUNIDAD of the row ("" not checked)
  bool porCodigoBarraSale = false;
  std::int16_t modoSale = 0;
  bool mensaje = false;
};

class Articulos : public Maestros {
 protected:
  void SetUp() override {
    Maestros::SetUp();
    QX_CON_BASE();
    const auto art = [this](const QString& codigo, const QString& descripcion, const QString& unidad,
                            const QString& columnas = QString(), const QString& valores = QString()) {
      Ejecutar("INSERT INTO V_MA_ARTICULOS (IDARTICULO, DESCRIPCION, IDUNIDAD, IDTIPO" + columnas + ") VALUES ('" +
               util::CodigoSQL(codigo, 25) + "', '" + descripcion + "', '" + unidad + "', '   1'" + valores + ")");
    };
    art("1002", "TORNILLO", "UN", ", CODIGOBARRA, CODIGOBARRA2, UMCB2, CODIGOBARRA3, CODIGOBARRA4, UMCB4",
        ", '7790001234567', '7792000000001', '', 'CB3-XYZ', '7794000000004', 'PQ'");
    art("4321", "QUESO", "KG", ", CODIGOBARRA1, UMCB1, CODIGOBARRADUN, UD_TTE",
        ", '7791112223334', 'CJ', '17790001112223', 'BU'");
    art("01234", "JAMON", "UN");
    art("12345", "SALAME", "UN");
    art("004321", "QUESO POR PRECIO", "UN");
    art("5678", "ARANDELA", "UN");
    art("ABC", "ARTICULO ABC", "UN");
    art("ABCDEFGHIJKL", "DOCE LETRAS", "UN");
    art("7", "CLAVO", "UN", ", CODIGOARTPROVEEDOR, CUENTAPROVEEDOR", ", 'PRV-77', 'P001'");
    Ejecutar("INSERT INTO V_MA_ARTICULOS (IDARTICULO, DESCRIPCION, IDUNIDAD, IDTIPO) VALUES ('" +
             util::CodigoSQL("10", 25) + "', 'DE OTRA UNIDAD', 'UN', '   2')");
    Ejecutar("INSERT INTO V_MA_PRECIOS (IDLISTA, IDARTICULO, TIPOLISTA, IDARTICULOPROVEEDOR, IDUNIDAD) VALUES ('   3', '" +
             util::CodigoSQL("1002", 25) + "', 'C', 'X-9', 'CJ')");
  }

  void Aplica(const Ajustes& a) {
    session::EstadoModGlobal& e = ModGlobal::Estado();
    e.TIPOEAN = a.layout;
    e.DECIMALESEAN = a.decimales;
    e.AsignaLoteAutomaticoIng = a.lotes;
    e.RazonSocialPorUneg = a.porUnidad;
    e.UnidadMedidaKG = a.kilo;
    e.UnidadNegocioActual = "   1";
    e.NombreEjecutable = a.programa;
  }
};

TEST_P(Articulos, CadaTextoEncuentraSuArticulo) {
  QX_CON_BASE();
  const Ajustes lotes{.lotes = true};
  const Ajustes unidad{.porUnidad = true};
  const std::vector<Caso> casos = {
      {.nombre = "own code", .texto = "1002", .articulo = "1002", .unidad = "UN"},
      {.nombre = "main bar code", .texto = "7790001234567", .articulo = "1002", .unidad = "UN"},
      {.nombre = "quantity prefix on a bar code", .texto = "3*7790001234567", .articulo = "1002", .cantidad = 3},
      {.nombre = "quantity prefix on bar code 1: the unit of UMCB1",
       .texto = "2*7791112223334", .articulo = "4321", .cantidad = 2, .unidad = "CJ"},
      {.nombre = "DUN code: the unit UD_TTE", .texto = "17790001112223", .articulo = "4321", .unidad = "BU"},
      {.nombre = "bar code 2 without unit: the base unit", .texto = "7792000000001", .articulo = "1002", .unidad = "UN"},
      {.nombre = "bar code 3", .texto = "CB3-XYZ", .articulo = "1002", .unidad = "UN"},
      {.nombre = "bar code 4", .texto = "7794000000004", .articulo = "1002", .unidad = "PQ"},
      {.nombre = "zero prefix: looked up whole", .texto = "0*123", .encontrado = false, .cantidad = 0},
      {.nombre = "lot prefix", .texto = "45A1002", .ajustes = lotes, .articulo = "1002", .lote = "45"},
      {.nombre = "lot prefix without lot", .texto = "A5678", .ajustes = lotes, .articulo = "5678", .lote = ""},
      {.nombre = "letters only are looked up as typed", .texto = "ABC", .ajustes = lotes, .articulo = "ABC"},
      {.nombre = "lot prefix off", .texto = "45A1002", .encontrado = false},
      {.nombre = "quantity label, 2 decimals",
       .texto = "004321000250", .ajustes = {.layout = "CCCCCCQQQQQ", .decimales = "2"}, .articulo = "4321",
       .cantidad = 0.25},
      {.nombre = "price label", .texto = "2012340125069", .ajustes = {.layout = "2CCCCCTTTTTT0", .decimales = "2"},
       .articulo = "01234", .cantidad = 1, .importe = 125.06},
      {.nombre = "negative price label", .texto = "-2012340125069",
       .ajustes = {.layout = "2CCCCCTTTTTT0", .decimales = "2"}, .articulo = "01234", .cantidad = -1,
       .importe = -125.06},
      {.nombre = "negative label keeps a positive price in CCCCCCTTTTT",
       .texto = "-004321001234", .ajustes = {.layout = "CCCCCCTTTTT", .decimales = "2"}, .articulo = "004321",
       .cantidad = -1, .importe = 1.23},
      {.nombre = "weight label, kilograms", .texto = "2012345012509",
       .ajustes = {.layout = "0CCCCCPPPPP", .kilo = "UN"}, .articulo = "12345", .cantidad = 1.25},
      {.nombre = "weight label of an article not in kilograms: grams", .texto = "2012345012509",
       .ajustes = {.layout = "0CCCCCPPPPP"}, .articulo = "12345", .cantidad = 1250},
      {.nombre = "negative weight label", .texto = "-2012345012509", .ajustes = {.layout = "0CCCCCPPPPP"},
       .articulo = "12345", .cantidad = -1250},
      {.nombre = "a bar code of 779 is never a label", .texto = "7790001234567", .ajustes = {.layout = "0CCCCCPPPPP"},
       .articulo = "1002"},
      {.nombre = "twelve letters with a layout: cut to the code", .texto = "ABCDEFGHIJKL",
       .ajustes = {.layout = "CCCCCCQQQQQ"}, .encontrado = false},
      {.nombre = "twelve letters found whole by the bar-code pre-queries", .texto = "ABCDEFGHIJKL",
       .ajustes = {.layout = "CCCCCCQQQQQ"}, .porCodigoBarra = true, .articulo = "ABCDEFGHIJKL",
       .porCodigoBarraSale = true},
      {.nombre = "three characters clear the bar-code flag", .texto = "ABC", .porCodigoBarra = true,
       .articulo = "ABC"},
      {.nombre = "bar code first", .texto = "7790001234567", .porCodigoBarra = true, .articulo = "1002",
       .porCodigoBarraSale = true},
      {.nombre = "another business unit refused in mode 0", .texto = "10", .ajustes = unidad, .encontrado = false,
       .articulo = "10", .mensaje = true},
      {.nombre = "another business unit accepted in mode 1", .texto = "10", .ajustes = unidad, .modo = 1,
       .articulo = "10", .modoSale = 2},
      {.nombre = "another business unit on a proforma", .texto = "10", .ajustes = unidad, .tc = "FP",
       .articulo = "10"},
      {.nombre = "another business unit, other modes unchanged", .texto = "10", .ajustes = unidad, .modo = 5,
       .articulo = "10", .modoSale = 5},
      {.nombre = "the same unit", .texto = "1002", .ajustes = unidad, .articulo = "1002"},
      {.nombre = "supplier code", .texto = "PRV-77", .cuentaProveedor = " P001 ", .articulo = "7"},
      {.nombre = "supplier code of another supplier", .texto = "PRV-77", .cuentaProveedor = "P002",
       .encontrado = false},
      {.nombre = "supplier code of a purchase list", .texto = "X-9", .cuentaProveedor = "P001", .lista = "3",
       .articulo = "1002"},
      {.nombre = "article-maintenance program reads no prefix", .texto = "3*1002",
       .ajustes = {.programa = "QX_ARTICULOS"}, .encontrado = false},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    Aplica(c.ajustes);
    operador.Limpiar();
    if (c.mensaje) operador.ResponderMsgBox(ui::vbOK, ModGlobal::kArticuloOtraUnidad);
    QString codigo = c.texto;
    ado::Recordset rs;
    bool porCodigoBarra = c.porCodigoBarra;
    QString descripcion, udBase;
    double cantidad = c.nombre == std::string("zero prefix: looked up whole") ? 5 : 0;
    vb::Currency importe;
    QString lote = "sin lote";
    std::int16_t modo = c.modo;
    const bool r = ModGlobal::ExisteArticulo(codigo, &rs, true, porCodigoBarra, descripcion, c.cuentaProveedor, udBase,
                                             c.lista, cantidad, importe, lote, c.tc, modo);
    EXPECT_EQ(r, c.encontrado);
    if (!c.articulo.isEmpty()) {
      EXPECT_EQ(codigo, util::CodigoSQL(c.articulo, 25));
      ASSERT_FALSE(rs.Eof());
      EXPECT_FALSE(descripcion.isEmpty());
      EXPECT_EQ(udBase, util::TextoCampo(rs.Fields("UDBASE").Value()));
    }
    EXPECT_DOUBLE_EQ(cantidad, c.cantidad);
    EXPECT_DOUBLE_EQ(importe.ToDouble(), c.importe);
    EXPECT_EQ(lote, c.lote);
    EXPECT_EQ(porCodigoBarra, c.porCodigoBarraSale);
    EXPECT_EQ(modo, c.modoSale == 0 ? c.modo : c.modoSale);
    if (!c.unidad.isEmpty()) {
      EXPECT_EQ(util::TextoCampo(rs.Fields("IDUNIDAD").Value()), c.unidad);
    }
    EXPECT_EQ(operador.Mostradas().size(), c.mensaje ? 1u : 0u);
    EXPECT_EQ(operador.Pendientes(), 0);
  }
}

TEST_P(Articulos, TheFoundRowCarriesTheBaseUnitAndDescription) {
  QX_CON_BASE();
  Aplica({});
  QString codigo = "7791112223334";
  ado::Recordset rs;
  bool por = false;
  QString descripcion, udBase, lote;
  double cantidad = 0;
  vb::Currency importe;
  std::int16_t modo = 0;
  ASSERT_TRUE(ModGlobal::ExisteArticulo(codigo, &rs, false, por, descripcion, "", udBase, "", cantidad, importe, lote,
                                        "FC", modo));
  EXPECT_EQ(descripcion, "QUESO");
  EXPECT_EQ(udBase, "KG");
  EXPECT_EQ(util::TextoCampo(rs.Fields("UDBASE").Value()), "KG");
  EXPECT_EQ(util::TextoCampo(rs.Fields("IDUNIDAD").Value()), "CJ");

  // A blank text touches nothing; without a recordset of the caller the lookup works on its own.
  QString blanco = "   ";
  descripcion = "igual";
  EXPECT_FALSE(ModGlobal::ExisteArticulo(blanco, nullptr, true, por, descripcion, "", udBase, "", cantidad, importe,
                                         lote, "FC", modo));
  EXPECT_EQ(descripcion, "igual");
  EXPECT_EQ(udBase, "KG");
  QString otro = "1002";
  EXPECT_TRUE(ModGlobal::ExisteArticulo(otro, nullptr, true, por, descripcion, "", udBase, "", cantidad, importe, lote,
                                        "FC", modo));
  EXPECT_EQ(descripcion, "TORNILLO");
}

TEST_P(Articulos, AFailingQueryGoesToTheErrorDialog) {
  QX_CON_BASE();
  Aplica({});
  // (the views over the articles go first: PostgreSQL keeps a table that views depend on)
  for (const char* vista : {"SS_V_MA_ARTICULOS", "VT_MA_ARTICULOS", "STK_MA_ARTICULOS", "VT_RubroTipoArtDesc", "VT_RubroTipoDescripciones",
                            "STK_MA_ARTICULOS_DEPOSITOS_MM", "STK_MA_PRECIOS_DEPOSITOS_MM", "STK_SALDOS_UNIDADES"}) {
    Ejecutar(QStringLiteral("DROP VIEW ") + vista);
  }
  Ejecutar("DROP TABLE V_MA_ARTICULOS");
  operador.SetResponderMsgBox([](const ui::OperadorGuionado::Caja&) { return ui::vbAbort; });
  QString codigo = "1002";
  bool por = false;
  QString descripcion, udBase, lote;
  double cantidad = 0;
  vb::Currency importe;
  std::int16_t modo = 0;
  EXPECT_FALSE(ModGlobal::ExisteArticulo(codigo, nullptr, true, por, descripcion, "", udBase, "", cantidad, importe,
                                         lote, "FC", modo));
  bool rutina = false;
  for (const auto& c : operador.Mostradas()) rutina = rutina || c.titulo.contains("ExisteArticulo");
  EXPECT_TRUE(rutina);
  EXPECT_EQ(codigo, "1002");
}

TEST_P(Articulos, DatosDespacho) {
  QX_CON_BASE();
  Ejecutar("INSERT INTO stk_despachos (NroLote, ControladoPor, Descripcion, IdOrigen) VALUES (' L1 ', ' ANMAT ', 'DESPACHO 1', '  12 ')");
  Ejecutar("INSERT INTO stk_despachos (NroLote, ControladoPor, Descripcion, IdOrigen) VALUES ('L2', 'SENASA', '  ', '  13')");
  Ejecutar("INSERT INTO stk_despachos (NroLote, ControladoPor, Descripcion, IdOrigen) VALUES ('L''3', '', 'D3', '14')");
  struct {
    QString lote, controlado, origen;
  } const casos[] = {
      {"L1", "ANMAT", "12"}, {" L1", "ANMAT", "12"}, {"L2", "SENASA", "antes"}, {"L'3", "antes", "14"},
      {"L9", "antes", "antes"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.lote.toStdString());
    QString controlado = "antes", origen = "antes";
    ModGlobal::DatosDespacho(c.lote, controlado, origen);
    EXPECT_EQ(controlado, c.controlado);
    EXPECT_EQ(origen, c.origen);
  }
}

QX_MAESTROS(Articulos);

}  // namespace
