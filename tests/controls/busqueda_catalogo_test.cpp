// The catalogue of the code-search field: which tables it searches, with which columns and
// conditions, and where a code may be added in place.
#include <gtest/gtest.h>

#include "controls/BusquedaCatalogo.h"

namespace {

using controls::AplicaEntrada;
using controls::AplicaPasoFinal;
using controls::EntradaCatalogo;
using controls::EstadoCatalogo;

struct Resultado {
  bool acepta = false;
  EstadoCatalogo estado;
};

// The catalogue's part of the binding: the entries, then the final step.
Resultado Liga(const QString& nombre, EstadoCatalogo previo = {}) {
  Resultado r;
  r.estado = std::move(previo);
  const EntradaCatalogo e = AplicaEntrada(nombre, false, QString(), r.estado);
  r.acepta = e == EntradaCatalogo::Aceptada || e == EntradaCatalogo::Fecha;
  bool vendedor = false;
  if (AplicaPasoFinal(r.estado, vendedor)) r.acepta = true;
  return r;
}

TEST(BusquedaCatalogo, EntriesGiveTableAndColumns) {
  const struct {
    const char* nombre;
    bool acepta;
    const char* tabla;
    const char* codigo;
    const char* descripcion;
  } casos[] = {
      {"vt_clientes", true, "vt_clientes", "Codigo", "Razon_Social"},
      {"V_TA_Rubros", true, "V_TA_Rubros", "IDRubro", "DESCRIPCION"},
      {"V_TA_Tecnicos", true, "V_TA_Tecnicos", "IDTecnico", "NOMBRE"},
      {"V_TA_CPRA_VTA", true, "V_TA_CPRA_VTA", "IDCOND_CPRA_VTA", "DESCRIPCION"},
      {"V_TA_TipoArticulo", true, "V_TA_TipoArticulo", "IDTIPO", "DESCRIPCION"},
      {"V_TA_Cajas", true, "V_TA_Cajas", "IDCajas", "DESCRIPCION"},
      {"V_TA_MotivoVta", true, "V_TA_MotivoVta", "IDMotivoVta", "DESCRIPCION"},
      {"P_TA_TITULOs", true, "P_TA_TITULOs", "IDTITULO", "Descripcion"},
      {"P_TA_Areas", true, "P_TA_Areas", "IDAreas", "Descripcion"},
      {"P_MA_Empresas", true, "P_MA_Empresas", "IDEmpresa", "NombreEmpresa"},
      {"P_TA_Funciones", true, "P_TA_Funciones", "IDFunciones", "DESCRIPCION"},
      {"TA_TipoArticulo", true, "TA_TipoArticulo", "IDTIPO", "DESCRIPCION"},
      {"TA_Rubros", true, "TA_Rubros", "IDRubro", "DESCRIPCION"},
      {"V_MA_ARTICULOS", true, "V_MA_ARTICULOS", "IDARTICULO", "DESCRIPCION"},
      {"V_TA_VENDEDORES", true, "V_TA_VENDEDORES", "idvendedor", "NOMBRE"},
      {"FIS_TA_PAISES", true, "TA_PAISES", "CODIGO", "DESCRIPCION"},
      {"TA_COMPROBANTES_1", true, "TA_COMPROBANTES", "CODIGO", "DESCRIPCION"},
      {"TC", true, "TA_COMPROBANTES", "CODIGO", "DESCRIPCION"},
      {"MPAGO", true, "VT_MP_PAGOS", "CodigoOpcional", "Descripcion"},
      {"MA_CUENTAS_CAJAYBANCO", true, "MA_CUENTAS", "Codigo", "Descripcion"},
      {"MA_CUENTAS/SOLOIMPUTABLES", true, "MA_CUENTAS", "Codigo", "Descripcion"},
      {"MA_CONTACTOS", true, "MA_CONTACTOS", "IdContacto", "Nombre_y_Apellido"},
      {"MA_CONTACTOS_CUENTAS", true, "MA_CONTACTOS_CUENTAS", "Codigo", "Razon_Social"},
      {"MA_POSICIONES", true, "MA_POSICIONES", "Codigo", "Descripcion"},
      {"V_TA_FAMILIAS", true, "V_TA_FAMILIAS", "IDFAMILIA", "DESCRIPCION"},
      {"MV_PROYECTOS", true, "MV_PROYECTOS", "ID", "ASUNTO"},
      {"fecha", true, "fecha", "", ""},
      {"V_TA_STATUS", false, "V_TA_STATUS", "", ""},
      {"IMPUTACION", false, "IMPUTACION", "", ""},
      {" VT_CLIENTES", false, "VT_CLIENTES", "", ""},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nombre);
    const Resultado r = Liga(QString::fromUtf8(c.nombre));
    EXPECT_EQ(r.acepta, c.acepta);
    EXPECT_EQ(r.estado.Tabla, QString::fromUtf8(c.tabla));
    EXPECT_EQ(r.estado.CampoCodigo, QString::fromUtf8(c.codigo));
    EXPECT_EQ(r.estado.CampoDescripcion, QString::fromUtf8(c.descripcion));
  }
}

TEST(BusquedaCatalogo, FinalStepFiltersAndKeepsEarlierColumns) {
  EXPECT_EQ(Liga(QStringLiteral("MA_CUENTAS")).estado.FiltroBusqueda, QStringLiteral(" and Dada_De_Baja = 0 "));
  EXPECT_EQ(Liga(QStringLiteral("MA_CUENTAS_CAJAYBANCO")).estado.FiltroBusqueda,
            QStringLiteral("and (MEDIODEPAGO='' or MEDIODEPAGO IS NULL) and titulo = 0 AND CAJAYBANCO = 1"));
  EXPECT_EQ(Liga(QStringLiteral("V_MA_ARTICULOS")).estado.FiltroBusqueda, QStringLiteral("and SUSPENDIDO = 0"));
  EXPECT_EQ(Liga(QStringLiteral("VT_CLIENTES")).estado.FiltroBusqueda, QStringLiteral("and Dada_De_Baja = 0"));
  EXPECT_TRUE(Liga(QStringLiteral("V_TA_Rubros")).estado.FiltroBusqueda.isEmpty());

  // A name with no columns of its own keeps those of the table before it.
  const Resultado bancos = Liga(QStringLiteral("V_TA_Bancos"));
  const Resultado asientos = Liga(QStringLiteral("MV_ASIENTOS"), bancos.estado);
  EXPECT_TRUE(asientos.acepta);
  EXPECT_EQ(asientos.estado.CampoCodigo, QStringLiteral("IDBanco"));
  EXPECT_EQ(asientos.estado.CampoDescripcion, QStringLiteral("DESCRIPCION"));
}

TEST(BusquedaCatalogo, ArticlesSwitchedOffAndTelephones) {
  EstadoCatalogo e;
  EXPECT_EQ(AplicaEntrada(QStringLiteral("V_MA_ARTICULOS"), true, QString(), e), EntradaCatalogo::ArticulosApagados);
  EXPECT_EQ(AplicaEntrada(QStringLiteral("MA_ARTICULOS"), true, QString(), e), EntradaCatalogo::Aceptada);

  EXPECT_EQ(AplicaEntrada(QStringLiteral("VT_CLIENTES_TEL"), false, QStringLiteral(" 1001 "), e),
            EntradaCatalogo::Aceptada);
  EXPECT_TRUE(e.Tabla.startsWith(u'(') && e.Tabla.endsWith(QLatin1String(") X")));
  EXPECT_TRUE(e.Tabla.contains(QLatin1String("NOT LIKE '%[a-zA-Z]%'")));
  ASSERT_EQ(e.parametrosTabla.size(), 1u);
  EXPECT_EQ(e.parametrosTabla[0].AsString(), QStringLiteral("1001"));
  EXPECT_EQ(e.CampoCodigo, QStringLiteral("CODIGO"));
  EXPECT_EQ(e.CampoDescripcion, QStringLiteral("TELEFONO"));
}

TEST(BusquedaCatalogo, QuickAddTablesAndShortNames) {
  const struct {
    const char* tabla;
    bool admite;
    const char* tarea;
    int largo;
  } casos[] = {{"V_TA_Rubros", true, "D010301", 4},      {"ta_paises", true, "D010301", 4},
               {"V_TA_STATUS", true, "D010301", 4},      {"V_MA_MANTENIMIENTOS", true, "D010180", 25},
               {"V_TA_VENDEDORES", true, "D010160", 4}, {"V_MA_ARTICULOS", false, "", 0}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.tabla);
    const auto alta = controls::AltaDeTabla(QString::fromUtf8(c.tabla));
    ASSERT_EQ(alta.has_value(), c.admite);
    if (!alta) continue;
    EXPECT_EQ(alta->tarea, QString::fromUtf8(c.tarea));
    EXPECT_EQ(alta->largoCodigo, c.largo);
  }
  EXPECT_EQ(controls::NombreCortoTabla(QStringLiteral("V_MA_Articulos")), QStringLiteral("Articulos"));
  EXPECT_EQ(controls::NombreCortoTabla(QStringLiteral("TA_PAISES")), QStringLiteral("PAISES"));
}

}  // namespace
