// The start-up preload of the configuration, the user's row and the small readers beside it.
#include <functional>

#include "data/DB_Dll.h"
#include "platform/util/PasswordHash.h"
#include "session/Empresa.h"
#include "session/Preload.h"
#include "session/config/Sesion.h"

using namespace qxtest;

namespace {

class Precarga : public SesionDePrueba {
 protected:
  void SetUp() override {
    SesionDePrueba::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    ModGlobal::Estado().UsuarioActual = "ANA";
  }
  void Usuario(const QString& nombre, const QString& columnas, const QString& valores) {
    base.Ejecutar("INSERT INTO TA_USUARIOS (NOMBRE" + columnas + ") VALUES ('" + nombre + "'" + valores + ")");
  }
  void Preload() {
    Olvidar();
    ModGlobal::CfgMasUsadas("/programa/");
  }
};

TEST_P(Precarga, UnaBaseSinClaves) {
  Preload();
  const session::EstadoConfiguracion& e = Estado();
  EXPECT_FALSE(e.MostrarStockEnConsultas);
  EXPECT_FALSE(e.UsaConsultaLike);
  EXPECT_FALSE(e.ModificaCPrecioVentas);
  EXPECT_FALSE(e.Maderera);
  EXPECT_FALSE(e.PideClaveStockNeg);
  EXPECT_FALSE(e.PideClaveMarkUpBase);
  EXPECT_FALSE(e.PideClaveLimiteCredito);
  EXPECT_FALSE(e.UsaFacturaProforma);
  EXPECT_FALSE(e.UtilizarFechaDia);
  EXPECT_FALSE(ModGlobal::Estado().ConfidencialidadActiva);
  EXPECT_EQ(e.TituloClientes, "");
  EXPECT_EQ(e.MadTiras, "");
  EXPECT_EQ(e.CantidadDecimales, " ");
  EXPECT_EQ(e.Periodo, 0);
  EXPECT_EQ(e.DtoMaximo, vb::Currency());
  EXPECT_EQ(e.TopDefault, "1000");
  EXPECT_EQ(e.ColorFondo, 16774118);
  EXPECT_EQ(e.ColorTexto, 0);
  EXPECT_EQ(base.Valor("SELECT VALOR FROM TA_CONFIGURACION WHERE CLAVE = 'CFONDO'").value_or("-"), "16774118");
  EXPECT_EQ(base.Valor("SELECT VALOR FROM TA_CONFIGURACION WHERE CLAVE = 'CLETRA'").value_or("-"), "0");
  EXPECT_EQ(e.CondicionIvaEmpresaNum, 1);
  EXPECT_EQ(e.UnidadNegocioActual, "   1");
  EXPECT_TRUE(e.ClasesPrecioUsuario.isEmpty());
  EXPECT_EQ(e.TablaConfiguracion, "ta_configuracion");
  EXPECT_TRUE(e.CfgCachePrecargada);
}

TEST_P(Precarga, LaTablaSeLeeDeUnaSolaVez) {
  // Every key the preload reads is present: besides the one scan nothing asks the table.
  const char* claves[] = {"MostrarStockenConsultas", "TituloClientes", "TituloProveedores",
                          "EXIGECLAVECONSULTALIKEARTICULOS", "UsaConsultaLike", "CantidadDecimales",
                          "SS_CONFIDENCIALIDAD", "CantidadDecimalesVentas", "UsaMultilesMonedas", "UsaFacturaProforma",
                          "USA_STK_STOCK_UDKG", "UNIDADDEMEDIDA_M3", "UNIDADDEMEDIDA_BL", "UNIDADDEMEDIDA_KG",
                          "PERIODO", "RazonSocialPorUneg", "V_ModificaCPrecio", "MADERERA", "MAD_TIRAS", "MAD_P2",
                          "MAD_ML", "MAD_M2", "MAD_HOJAS", "MAD_ML_P2", "MAD_M2_P2", "MAD_ML_M2", "MaxDto",
                          "MaxDtoProforma", "PideClave_StockNeg", "PideClave_MarkUpBase", "PideClave_LimiteCredito",
                          "SS_BloqueoActivo", "UTILIZARFECHADIA", "AsignacionAutomaticaDeLoteING",
                          "AsignacionAutomaticaDeLoteINGOP", "CONDIVAEMPRESA", "Top_Default", "NOMBRE", "cuit",
                          "INICIOACTIVIDADES", "NROINGRESOSBRUTOS", "CALLE", "NUMERO", "PISO", "Departamento"};
  for (const char* c : claves) Fila("DATOS", QString::fromLatin1(c).toUpper(), QString("1"));
  Fila("DATOS", "CFONDO", QString("16774118"));
  Fila("DATOS", "CLETRA", QString("0"));
  Preload();
  EXPECT_EQ(Consultas(), 1);
  EXPECT_EQ(Estado().CondicionIvaEmpresaNum, 1);
  EXPECT_EQ(Estado().CantidadDecimales, "1");
}

struct CasoRegla {
  const char* clave;
  const char* valor;
  std::function<bool(const session::EstadoConfiguracion&)> cumple;
};

TEST_P(Precarga, ReglasDeLasClaves) {
  using E = const session::EstadoConfiguracion&;
  const CasoRegla casos[] = {
      {"MADERERA", "si", [](E e) { return e.Maderera; }},
      {"MADERERA", "No", [](E e) { return !e.Maderera; }},
      {"MADERERA", "x", [](E e) { return e.Maderera; }},
      {"MADERERA", "   ", [](E e) { return !e.Maderera; }},
      {"V_ModificaCPrecio", "NO", [](E e) { return !e.ModificaCPrecioVentas; }},
      {"PideClave_StockNeg", "S", [](E e) { return e.PideClaveStockNeg; }},
      {"UsaConsultaLike", "SI ", [](E e) { return !e.UsaConsultaLike; }},
      {"UsaConsultaLike", "si", [](E e) { return e.UsaConsultaLike; }},
      {"RazonSocialPorUneg", "  SI ", [](E e) { return e.RazonSocialPorUneg; }},
      {"PERIODO", "2024", [](E e) { return e.Periodo == 2024; }},
      {"PERIODO", "12abc", [](E e) { return e.Periodo == 12; }},
      {"PERIODO", "2.5", [](E e) { return e.Periodo == 2; }},
      {"PERIODO", "3.5", [](E e) { return e.Periodo == 4; }},
      {"PERIODO", "abc", [](E e) { return e.Periodo == 0; }},
      {"MaxDto", " 12,5 ", [](E e) { return e.DtoMaximo == vb::Currency::FromInvariantText("12.5"); }},
      {"MaxDtoProforma", "7.25", [](E e) { return e.DtoMaximoProforma == vb::Currency::FromInvariantText("7.25"); }},
      {"TituloClientes", "  Socios ", [](E e) { return e.TituloClientes == "Socios"; }},
      {"MAD_M2", " m2 ", [](E e) { return e.MadM2 == "m2"; }},
      {"Top_Default", " 50 ", [](E e) { return e.TopDefault == " 50 "; }},
      {"Top_Default", "  ", [](E e) { return e.TopDefault == "1000"; }},
      {"CantidadDecimales", " 3", [](E e) { return e.CantidadDecimales == " 3"; }},
      {"UTILIZARFECHADIA", "SI", [](E e) { return e.UtilizarFechaDia; }},
      {"SS_BloqueoActivo", "Si", [](E e) { return e.BloqueoCuentasPorGrupo; }},
      {"CONDIVAEMPRESA", "4", [](E e) { return e.CondicionIvaEmpresaNum == 4; }},
      {"CONDIVAEMPRESA", "0", [](E e) { return e.CondicionIvaEmpresaNum == 1; }},
  };
  for (const CasoRegla& c : casos) {
    base.Ejecutar("DELETE FROM TA_CONFIGURACION");
    ModGlobal::Estado().Reset();
    ModGlobal::Estado().NombreEjecutable = "QX_CARGAVTA";
    db = &base.AbrirPrincipal();
    Fila("DATOS", QString::fromLatin1(c.clave).toUpper(), QString::fromUtf8(c.valor));
    Preload();
    EXPECT_TRUE(c.cumple(Estado())) << c.clave << " = '" << c.valor << "'";
  }
}

TEST_P(Precarga, Confidencialidad) {
  Fila("DATOS", "SS_CONFIDENCIALIDAD", QString("SI"));
  Preload();
  EXPECT_TRUE(ModGlobal::Estado().ConfidencialidadActiva);
}

TEST_P(Precarga, Colores) {
  struct Caso {
    std::optional<QString> fondo;
    std::optional<QString> letra;
    int colorFondo;
    int colorTexto;
    bool reescritos;
  };
  const Caso casos[] = {
      {QString("16776960"), QString("0"), 16774118, 0, false},
      {QString("255"), QString("255"), 16774118, 0, true},
      {QString("0"), QString("5"), 15072511, 5, false},
      {QString("123"), std::nullopt, 123, 0, false},
      {std::nullopt, std::nullopt, 16774118, 0, true},
  };
  for (const Caso& c : casos) {
    base.Ejecutar("DELETE FROM TA_CONFIGURACION");
    ModGlobal::Estado().Reset();
    ModGlobal::Estado().NombreEjecutable = "QX_CARGAVTA";
    db = &base.AbrirPrincipal();
    if (c.fondo) Fila("DATOS", "CFONDO", c.fondo);
    if (c.letra) Fila("DATOS", "CLETRA", c.letra);
    Preload();
    EXPECT_EQ(Estado().ColorFondo, c.colorFondo);
    EXPECT_EQ(Estado().ColorTexto, c.colorTexto);
    const QString fondo = base.Valor("SELECT VALOR FROM TA_CONFIGURACION WHERE CLAVE = 'CFONDO'").value_or("-");
    if (c.reescritos) {
      EXPECT_EQ(fondo, "16774118");
      EXPECT_EQ(base.Valor("SELECT VALOR FROM TA_CONFIGURACION WHERE CLAVE = 'CLETRA'").value_or("-"), "0");
      EXPECT_EQ(base.Cantidad("SELECT COUNT(*) FROM TA_CONFIGURACION"), 2);
    } else {
      EXPECT_EQ(fondo, c.fondo.value_or("-"));
    }
  }
}

TEST_P(Precarga, DecimalesDeVentas) {
  struct Caso {
    const char* programa;
    std::optional<QString> ventas;
    const char* esperado;
  };
  const Caso casos[] = {
      {"QX_CARGAVTA", QString("3"), "3"},
      {"QX_CARGAVTA", QString("0"), "2"},
      {"QX_CARGAVTA", std::nullopt, "2"},
      {"QX_CARGAVTAPDV", QString("4"), "4"},
      {"QX_CARGAVTAPDVG", QString("3"), "2"},
      {"QX_CARGAVTAPDVGEP", QString("3"), "2"},
  };
  for (const Caso& c : casos) {
    base.Ejecutar("DELETE FROM TA_CONFIGURACION");
    ModGlobal::Estado().Reset();
    ModGlobal::Estado().NombreEjecutable = c.programa;
    db = &base.AbrirPrincipal();
    Fila("DATOS", "CANTIDADDECIMALES", QString("2"));
    if (c.ventas) Fila("DATOS", "CANTIDADDECIMALESVENTAS", c.ventas);
    Preload();
    EXPECT_EQ(Estado().CantidadDecimales, c.esperado) << c.programa;
  }
}

TEST_P(Precarga, LaFilaDelUsuario) {
  struct Caso {
    const char* columnas;
    const char* valores;
    const char* proforma;
    const char* unidad;
    bool usaProforma;
    QStringList clases;
  };
  const Caso casos[] = {
      {", UNEGOCIO, CLASEPUSA", ", '   2', ' 1,2 '", "SI", "   2", true, {"1", "2"}},
      {", UNEGOCIO", ", ''", "SI", "   1", true, {}},
      {", verproforma", ", 0", "SI", "   1", false, {}},
      {", verproforma", ", 1", "NO", "   1", false, {}},
      {", verproforma, CLASEPUSA", ", 1, '1,3,5'", "SI", "   1", true, {"1", "3", "5"}},
  };
  for (const Caso& c : casos) {
    base.Ejecutar("DELETE FROM TA_CONFIGURACION");
    base.Ejecutar("DELETE FROM TA_USUARIOS");
    ModGlobal::Estado().Reset();
    ModGlobal::Estado().NombreEjecutable = "QX_CARGAVTA";
    ModGlobal::Estado().UsuarioActual = "ana";  // found without regard to case
    db = &base.AbrirPrincipal();
    Usuario("ANA", c.columnas, c.valores);
    Fila("DATOS", "USAFACTURAPROFORMA", QString::fromLatin1(c.proforma));
    Preload();
    EXPECT_EQ(Estado().UnidadNegocioActual, c.unidad) << c.valores;
    EXPECT_EQ(Estado().UsaFacturaProforma, c.usaProforma) << c.valores;
    EXPECT_EQ(Estado().ClasesPrecioUsuario, c.clases) << c.valores;
  }
}

TEST_P(Precarga, LasClasesDePrecioSonElementosDeLaLista) {
  Usuario("ANA", ", CLASEPUSA", ", '1,3'");
  Preload();
  struct Caso {
    const char* clase;
    bool habilitada;
  };
  const Caso casos[] = {{"1", true}, {"3", true}, {" 3 ", true}, {"13", false}, {"2", false}, {"", false}, {",", false}};
  for (const Caso& c : casos) EXPECT_EQ(ModGlobal::ClasePrecioHabilitada(c.clase), c.habilitada) << c.clase;

  EXPECT_EQ(ModGlobal::ArmaClasesPrecio(" 1, 2 ,,3 "), (QStringList{"1", "2", "3"}));
  EXPECT_TRUE(ModGlobal::ArmaClasesPrecio("  ").isEmpty());
}

TEST_P(Precarga, LaCondicionDeIvaDeLaUnidad) {
  base.Ejecutar("INSERT INTO V_TA_UNIDADNEGOCIO (CODIGO, DESCRIPCION, RAZON_SOCIAL, CUIT, PDV) VALUES "
                "('   2', 'SUCURSAL', 'SUC SA', '30-1', '0002')");
  Usuario("ANA", ", UNEGOCIO", ", '   2'");
  Fila("DATOS", "CONDIVAEMPRESA", QString("1"));
  Fila("DATOS", "CONDICIONIVA_UN_2", QString("6"));
  Preload();
  EXPECT_EQ(Estado().CondicionIvaEmpresa, "6");
  EXPECT_EQ(Estado().CondicionIvaEmpresaNum, 6);
}

TEST_P(Precarga, AlicuotasDeIva) {
  Fila("DATOS", "PIVA", QString("21"));
  Fila("DATOS", "PIVAREC", QString("10,5"));
  Fila("DATOS", "PIVADIF", QString("27"));
  EXPECT_TRUE(ModGlobal::ObtieneAlicuotasIVA(21.0f));
  EXPECT_EQ(Consultas(), 1);  // the first key matched: the others are not read
  EXPECT_TRUE(ModGlobal::ObtieneAlicuotasIVA(10.5f));
  EXPECT_TRUE(ModGlobal::ObtieneAlicuotasIVA(27.0f));
  EXPECT_FALSE(ModGlobal::ObtieneAlicuotasIVA(5.0f));
  // The two missing keys read as 0.
  EXPECT_TRUE(ModGlobal::ObtieneAlicuotasIVA(0.0f));
}

TEST_P(Precarga, ServidorTPVYTerminalDeTarjetas) {
  EXPECT_FALSE(ModGlobal::ObtieneServidorTPV());
  Fila("DATOS", "TPV_SERVER", QString("tpv01"));
  Fila("Mercado_Pago", "POINT_TOKEN", QString("tok"));
  Fila("Mercado_Pago", "POINT_MEDIOS_PAGO", QString(" 12, 15,20 "));
  ModGlobal::CfgCacheInvalidar(QString(), QString());
  EXPECT_TRUE(ModGlobal::ObtieneServidorTPV());
  struct Caso {
    const char* codigo;
    bool esperado;
  };
  const Caso casos[] = {{"15", true}, {" 12 ", true}, {"20", true}, {"1", false}, {"5", false}, {"", false}, {" ", false}};
  for (const Caso& c : casos) EXPECT_EQ(ModGlobal::ObtieneConfigPoint(c.codigo), c.esperado) << c.codigo;
  base.Ejecutar("UPDATE TA_CONFIGURACION SET VALOR = '  ' WHERE CLAVE = 'POINT_TOKEN'");
  ModGlobal::CfgCacheInvalidar(QString(), QString());
  EXPECT_FALSE(ModGlobal::ObtieneConfigPoint("15"));
}

TEST_P(Precarga, ObservacionDelTerminal) {
  struct Caso {
    QString anterior;
    QString nuevo;
    QString esperado;
  };
  const Caso casos[] = {
      {"1", "  pago aprobado  ", "pago aprobado"},
      {"", "B", "B"},
      {"  A ", " B ", "A | B"},
      {QString(150, 'a'), QString(100, 'b'), QString(150, 'a') + " | " + QString(47, 'b')},
  };
  for (const Caso& c : casos) {
    const QString r = ModGlobal::ArmaObservacionPoint(c.anterior, c.nuevo);
    EXPECT_EQ(r, c.esperado);
    EXPECT_LE(r.size(), 200);
  }
}

QX_MOTORES(Precarga);

}  // namespace
