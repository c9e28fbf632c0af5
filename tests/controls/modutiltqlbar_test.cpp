// The button bar's support module: folders, parameters, INI keys and the per-user style.
#include <gmock/gmock.h>

#include "controls/ModUtilTqlBar.h"
#include "platform/util/Sistema.h"
#include "platform/vb/Ini.h"
#include "session/ModGlobal.h"
#include "support/Puesto.h"

namespace {

namespace M = ModUtilTqlBar;

TEST(ModUtilTqlBar, FoldersAndParameters) {
  qxtest::Puesto puesto;
  EXPECT_EQ(M::CarpetaConBarra("C:\\Datos"), "C:\\Datos\\");
  EXPECT_EQ(M::CarpetaConBarra("C:\\Datos\\"), "C:\\Datos\\");
  EXPECT_EQ(M::CarpetaConBarra("C:/Datos/"), "C:/Datos/");
  EXPECT_EQ(M::CarpetaConBarra("   "), "");
  const QString linea = "@server=SRV1; @dbname= EMPRESA1 ;@usuario=ANA";
  EXPECT_EQ(M::ParametroDeTexto(linea, "@dbname"), "EMPRESA1");
  EXPECT_EQ(M::ParametroDeTexto(linea, "@DBNAME"), "EMPRESA1");
  EXPECT_EQ(M::ParametroDeTexto("@dbname=\"Mi Base\";", "@dbname"), "Mi Base");
  EXPECT_EQ(M::ParametroDeTexto("@dbnamex=1", "@dbname"), "");
  EXPECT_EQ(M::ParametroDeTexto(linea, "@caja"), "");
  // The session's parameter string.
  ModGlobal::Estado().LineaComando = linea;
  EXPECT_EQ(M::NombreBaseDatos(), "EMPRESA1");
  ModGlobal::Estado().LineaComando.clear();
  qunsetenv("QRV_DBNAME");
  qunsetenv("GDBNAME");
  qputenv("DBNAME", " base2 ");
  EXPECT_EQ(M::NombreBaseDatos(), "base2");
  qunsetenv("DBNAME");
  EXPECT_EQ(M::NombreBaseDatos(), "DEFAULT");
  EXPECT_EQ(M::NombreUsuario(), "maria");
}

TEST(ModUtilTqlBar, TheStyleSectionOfAUserWorkstationAndDatabase) {
  qxtest::Puesto puesto;
  const QString ini = util::RutaIni("kv000pr.ini");
  vb::IniFile f(ini);
  ASSERT_TRUE(f.Write("Oficina_styles", "Styles", "150"));
  ASSERT_TRUE(f.Write("ANAStyles", "Styles", "abc100"));
  ASSERT_TRUE(f.Write("ANAStyles", "Styles", "100"));
  ASSERT_TRUE(f.Write("CAJA01|ANAStyles", "Styles", "3"));
  EXPECT_EQ(M::EstiloSeccion(M::kArchivoIni, "ANAStyles"), -1);
  EXPECT_EQ(M::SeccionEstilos(M::kArchivoIni, "ana", "empresa1"), "CAJA01|ANAStyles");
  EXPECT_EQ(M::EstiloBarraUsuario("ana", "empresa1"), 4);
  // No candidate: the first section ending in STYLES, whose value still counts.
  EXPECT_EQ(M::SeccionEstilos(M::kArchivoIni, "pedro", "x"), "Oficina_styles");
  EXPECT_EQ(M::EstiloBarraUsuario("pedro", "x"), 2);
  const struct {
    const char* valor;
    int estiloBarra;
  } casos[] = {{"0", 1}, {"1", 2}, {"2", 3}, {"3", 4}, {"4", 5}, {"5", 2}, {"99", 2}, {"abc", 1}, {"2.5", 3}};
  for (const auto& c : casos) {
    ASSERT_TRUE(f.Write("JUANStyles", "Styles", c.valor));
    EXPECT_EQ(M::EstiloBarraUsuario("juan", "b"), c.estiloBarra) << c.valor;
  }
  EXPECT_EQ(M::EstiloSeccion(M::kArchivoIni, "NADAStyles"), -1);
  ASSERT_TRUE(f.Write("ZStyles", "Styles", "-1"));
  EXPECT_EQ(M::EstiloSeccion(M::kArchivoIni, "ZStyles"), -1);
  EXPECT_EQ(M::LeeIni("", "a", "b", "def"), "def");
  EXPECT_EQ(M::LeeIni(M::kArchivoIni, "JUANStyles", "Nada", "def"), "def");
}

TEST(ModUtilTqlBar, WithoutAnyStyleTheLibrarysDefaultGivesStyleOne) {
  qxtest::Puesto puesto;
  EXPECT_EQ(M::EstiloBarraUsuario("", ""), 1);
  EXPECT_EQ(M::PrimeraSeccionEstilos(M::kArchivoIni), "");
}

}  // namespace
