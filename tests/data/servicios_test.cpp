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

using datatest::Entorno;
using datatest::Traza;

// The checks run in a fixed order: HayDbDllPrincipal has to be asked before DbDllPrincipal,
// because the latter makes the object and from then on the answer is true.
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

  // Each value is moved away from its default first, so the checks after Reset can fail: the wait
  // goes from 45 to 90 and must come back as 45.
  s.UsuarioActual = "U";
  s.ClaveUsuario = "C";
  s.ConfidencialidadActiva = true;
  s.TiempoEsperaComandos = 90;
  s.DbDllRemota = std::make_unique<data::DB_Dll>();
  // Reset also drops the main object, so the reference a is not used past this point.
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
  // The derived struct adds a field of its own and still serves as the session's values, since
  // Instalar takes it through its base.
  struct ModGlobalDePrueba : data::SesionDatos {
    QString CajaActual = "   1";
  } propia;
  data::SesionDatos* anterior = data::SesionDatos::Instalar(&propia);
  EXPECT_EQ(&data::SesionDatos::Actual(), &propia);
  propia.ConfidencialidadActiva = true;
  // The database layer reads the installed values.
  data::DB_Dll db;
  // The same db object gives two answers in this test, so the switch is read from the installed
  // struct on each call and not kept from construction.
  EXPECT_EQ(db.SS_TSinonimos("SELECT * FROM MV_ASIENTOS WHERE 1=1"), "SELECT * FROM SS_MV_ASIENTOS WHERE 1=1");
  // The previous struct goes back before propia leaves the scope; otherwise Actual would refer to
  // a destroyed local object.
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
  // The file is closed with nothing written, so a file of zero bytes already counts as existing.
  f.close();
  EXPECT_TRUE(g.ExisteArchivo(archivo));
  EXPECT_TRUE(g.ExisteArchivo(QDir(env.carpetaDatos.path()).filePath("consultas.tqx"))) << "without regard to case";
  EXPECT_FALSE(g.ExisteArchivo(env.carpetaDatos.path())) << "a folder is no file";

  // The recording opener stands in for the desktop's, so the address is noted in opened and no
  // browser starts.
  auto abridor = std::make_shared<shell::RecordingOpener>();
  shell::Services::Actual().SetOpener(abridor);
  g.EntrecomillaRuta(QStringLiteral("https://www.ejemplo.com.ar"), true);
  ASSERT_EQ(abridor->opened.size(), 1u);
  EXPECT_EQ(abridor->opened[0].toString(), "https://www.ejemplo.com.ar");

  // The count is taken just before the call: even with no form to give an icon to, the routine
  // must let events run exactly once.
  int eventos = env.eventos.Veces();
  g.AsignaIconoFormulario(nullptr);
  EXPECT_EQ(env.eventos.Veces(), eventos + 1);

  data::ServiciosConsultas& c = data::ServiciosDatos::Actual().Consultas();
  c.gConnString = "PROVIDER=SQLITE;Database =x;";
  c.gUsarMascarasConsultas = true;
  c.CreaMascaraConsultas();
  EXPECT_TRUE(c.gUsarMascarasConsultas);
  data::ServiciosDatos::Actual().Reset();
  // Consultas is fetched again rather than read through c, so the check holds whether Reset clears
  // the object or replaces it.
  EXPECT_TRUE(data::ServiciosDatos::Actual().Consultas().gConnString.isEmpty());
}

// The statement builders and the script runner have one implementation, the shared one that the
// session registers (tested with it in tests/common/sql and tests/session); this layer keeps no
// second one that could differ from it.
TEST(ServiciosGenerales, TheStatementRoutinesNeedTheSharedOnes) {
  Entorno env;
  data::ServiciosGenerales& g = data::ServiciosDatos::Actual().Generales();
  QString valor = "x";
  QStringList script{QString()};
  QString texto;
  bool fallo = false;
  EXPECT_THROW(g.AgregaCampo("A", valor, "'", true), vb::VbError);
  EXPECT_THROW(g.ArmaSentenciaSQL(script, "T", false, QString(), false), vb::VbError);
  EXPECT_THROW(g.ArmaInsertSQL(texto, true), vb::VbError);
  EXPECT_THROW(g.GActualizarDatoScript({"INSERT INTO T (id) VALUES (1)"}, fallo, true), vb::VbError);
  // The failures reach the caller only as exceptions; no message box may accompany them.
  EXPECT_TRUE(env.operador.Mostradas().empty());
}

}  // namespace
