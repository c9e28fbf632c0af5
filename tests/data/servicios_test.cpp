// The session values of the database layer and the basic routines it offers to the layers above
// until they install their own.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "Entorno.h"
#include "data/ServiciosDatos.h"
#include "data/SesionDatos.h"
#include "platform/shell/Shell.h"

namespace {

using datatest::BasePrueba;
using datatest::Entorno;
using datatest::Motor;
using datatest::Traza;

TEST(SesionDatos, TheMainObjectIsMadeOnFirstUseAndResetWithTheValues) {
  Entorno env;
  data::SesionDatos& s = data::SesionDatos::Actual();
  EXPECT_FALSE(s.HayDbDllPrincipal());
  data::DB_Dll& a = s.DbDllPrincipal();
  EXPECT_TRUE(s.HayDbDllPrincipal());
  EXPECT_EQ(&a, &s.DbDllPrincipal()) << "one main object";
  EXPECT_EQ(s.TiempoEsperaComandos, 45);
  EXPECT_FALSE(s.ConfidencialidadActiva);
  EXPECT_EQ(s.NombreEjecutable, data::NombreEjecutableEnCurso());
  EXPECT_FALSE(s.NombreEjecutable.isEmpty());
  EXPECT_EQ(s.DbDllRemota, nullptr);
  EXPECT_EQ(s.DbDllEstadistica, nullptr);

  s.UsuarioActual = "U";
  s.ClaveUsuario = "C";
  s.ConfidencialidadActiva = true;
  s.TiempoEsperaComandos = 90;
  s.DbDllRemota = std::make_unique<data::DB_Dll>();
  s.Reset();
  EXPECT_TRUE(s.UsuarioActual.isEmpty());
  EXPECT_TRUE(s.ClaveUsuario.isEmpty());
  EXPECT_FALSE(s.ConfidencialidadActiva);
  EXPECT_EQ(s.TiempoEsperaComandos, 45);
  EXPECT_EQ(s.DbDllRemota, nullptr);
  EXPECT_FALSE(s.HayDbDllPrincipal());
}

TEST(SesionDatos, TheSessionInstallsItsOwnStruct) {
  Entorno env;
  struct ModGlobalDePrueba : data::SesionDatos {
    QString CajaActual = "   1";
  } propia;
  data::SesionDatos* anterior = data::SesionDatos::Instalar(&propia);
  EXPECT_EQ(&data::SesionDatos::Actual(), &propia);
  propia.ConfidencialidadActiva = true;
  // The database layer reads the installed values.
  data::DB_Dll db;
  EXPECT_EQ(db.SS_TSinonimos("SELECT * FROM MV_ASIENTOS WHERE 1=1"), "SELECT * FROM SS_MV_ASIENTOS WHERE 1=1");
  data::SesionDatos::Instalar(anterior);
  EXPECT_NE(&data::SesionDatos::Actual(), &propia);
  EXPECT_EQ(db.SS_TSinonimos("SELECT * FROM MV_ASIENTOS WHERE 1=1"), "SELECT * FROM MV_ASIENTOS WHERE 1=1");
}

TEST(ServiciosGenerales, TheBasicRoutines) {
  Entorno env;
  data::ServiciosGenerales& g = data::ServiciosDatos::Actual().Generales();
  EXPECT_EQ(g.FmtFecha(), "dd/mm/yy");
  EXPECT_EQ(g.FmtHora(), "hh:mm");
  EXPECT_EQ(g.FmtFechaHora(), "dd/mm/yy hh:mm");

  const QString archivo = QDir(env.carpetaDatos.path()).filePath("Consultas.TQX");
  EXPECT_FALSE(g.ExisteArchivo(archivo));
  QFile f(archivo);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.close();
  EXPECT_TRUE(g.ExisteArchivo(archivo));
  EXPECT_TRUE(g.ExisteArchivo(QDir(env.carpetaDatos.path()).filePath("consultas.tqx"))) << "without regard to case";
  EXPECT_FALSE(g.ExisteArchivo(env.carpetaDatos.path())) << "a folder is no file";

  auto abridor = std::make_shared<shell::RecordingOpener>();
  shell::Services::Actual().SetOpener(abridor);
  g.EntrecomillaRuta(QStringLiteral("https://www.ejemplo.com.ar"), true);
  ASSERT_EQ(abridor->opened.size(), 1u);
  EXPECT_EQ(abridor->opened[0].toString(), "https://www.ejemplo.com.ar");

  int eventos = env.eventos.Veces();
  g.AsignaIconoFormulario(nullptr);
  EXPECT_EQ(env.eventos.Veces(), eventos + 1);

  data::ServiciosConsultas& c = data::ServiciosDatos::Actual().Consultas();
  c.gConnString = "PROVIDER=SQLITE;Database =x;";
  c.gUsarMascarasConsultas = true;
  c.CreaMascaraConsultas();
  EXPECT_TRUE(c.gUsarMascarasConsultas);
  data::ServiciosDatos::Actual().Reset();
  EXPECT_TRUE(data::ServiciosDatos::Actual().Consultas().gConnString.isEmpty());
}

TEST(ServiciosGenerales, PendingFieldsBecomeInsertsAndUpdates) {
  Entorno env;
  data::ServiciosGenerales& g = data::ServiciosDatos::Actual().Generales();
  QString codigo = "O'H";
  QString nombre = "null";
  QString importe = "12,5";
  g.AgregaCampo("Codigo", codigo, "'", true);
  g.AgregaCampo("Nombre", nombre, "'", false);
  g.AgregaCampo("Importe", importe, "@", false);
  EXPECT_EQ(codigo, "OH") << "apostrophes are removed from the value itself";

  QStringList script;
  g.ArmaSentenciaSQL(script, "T_CODIGOS", false, QString(), true);
  ASSERT_EQ(script.size(), 2);
  EXPECT_EQ(script[0], "INSERT INTO T_CODIGOS (Codigo,Nombre,Importe) VALUES ('OH',NULL,12.5)");
  EXPECT_TRUE(script[1].isEmpty()) << "the script ends with one empty slot";

  g.ArmaSentenciaSQL(script, "T_CODIGOS", true, "Codigo = 'OH'", false);
  ASSERT_EQ(script.size(), 3);
  EXPECT_EQ(script[1], "UPDATE T_CODIGOS SET Codigo = 'OH',Nombre = NULL,Importe = 12.5 WHERE Codigo = 'OH'");
  EXPECT_TRUE(script[2].isEmpty());

  QString texto = "INSERT INTO T ";
  g.ArmaInsertSQL(texto, true);
  EXPECT_EQ(texto, "INSERT INTO T () VALUES ()") << "the list was emptied by the UPDATE";
}

class Guiones : public ::testing::TestWithParam<Motor> {
 protected:
  void SetUp() override {
    DATA_BASE(b, GetParam());
    base = std::move(b);
    base->Ejecutar("CREATE TABLE T (id INT NOT NULL, CONSTRAINT PK_T PRIMARY KEY (id))");
    datatest::AbrirPrincipal(base->cadena());
  }
  void TearDown() override { data::SesionDatos::Actual().Reset(); }
  Entorno env;
  std::unique_ptr<BasePrueba> base;
};

INSTANTIATE_TEST_SUITE_P(Motores, Guiones, ::testing::Values(Motor::SQLite, Motor::PostgreSQL), datatest::NombreMotor);

TEST_P(Guiones, AScriptIsCommittedWholeOrRolledBack) {
  data::ServiciosGenerales& g = data::ServiciosDatos::Actual().Generales();
  bool fallo = false;
  g.GActualizarDatoScript({"INSERT INTO T (id) VALUES (1)", "", "INSERT INTO T (id) VALUES (2)", ""}, fallo, true);
  EXPECT_FALSE(fallo);
  EXPECT_EQ(base->Valor("SELECT COUNT(*) FROM T"), "2");

  env.operador.ResponderMsgBox(ui::vbOK);
  g.GActualizarDatoScript({"INSERT INTO T (id) VALUES (3)", "INSERT INTO T (id) VALUES (1)"}, fallo, true);
  EXPECT_TRUE(fallo);
  EXPECT_EQ(base->Valor("SELECT COUNT(*) FROM T"), "2") << "nothing of the failed script stays";
  ASSERT_EQ(env.operador.Mostradas().size(), 1u);
  EXPECT_EQ(env.operador.Ultima().titulo, "Aviso al Operador!");
  EXPECT_EQ(data::SesionDatos::Actual().DbDllPrincipal().gCnn.TransactionDepth(), 0);
}

}  // namespace
