// The program starts, opens the session (from its parameters, else through the connection
// dialog), shows its main window and ends cleanly when asked to.
#include <gtest/gtest.h>

#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <csignal>

#include "app/lib/App.h"
#include "data/DB_Dll.h"
#include "data/ServiciosDatos.h"
#include "platform/ado/Connection.h"
#include "platform/ado/Recordset.h"
#include "platform/ado/drivers/Drivers.h"
#include "platform/shell/Shell.h"
#include "platform/ui/Hooks.h"
#include "platform/ui/OperadorGuionado.h"
#include "platform/util/Estado.h"
#include "platform/vb/Conversion.h"
#include "session/Inicio.h"
#include "session/ModGlobal.h"
#include "support/Support.h"

namespace {

const QString kClaveMostrador = QStringLiteral("Mostrador-77");

// A workstation of its own for the program: data, configuration and temporary folders, and the
// demo company in an SQLite file made by the schema tool.
class Puesto {
 public:
  Puesto() {
    for (const char* sub : {"datos", "config", "tmp", "temp", "empresa"}) QDir(dir_.path()).mkpath(sub);
  }

  QString Carpeta(const char* sub) const { return QDir(dir_.path()).filePath(QString::fromLatin1(sub)); }
  QString Base() const { return Carpeta("empresa") + "/demo.sqlite"; }
  QString Cadena() const { return "PROVIDER=SQLITE;Database =" + Base() + ";"; }

  // The demo company and its statistics file; "" when made, else what the tool said.
  QString CreaEmpresa() const {
    for (const auto& [cadena, opcion] :
         {std::pair{Cadena(), QStringLiteral("--demo")},
          std::pair{"PROVIDER=SQLITE;Database =" + Carpeta("empresa") + "/TQ_ESTADISTICAS.sqlite;",
                    QStringLiteral("--statistics")}}) {
      QProcess p;
      QProcessEnvironment e = QProcessEnvironment::systemEnvironment();
      e.insert("QX_DEMO_ADMIN_PASSWORD", "Admin-77");
      e.insert("QX_DEMO_USER_PASSWORD", kClaveMostrador);
      p.setProcessEnvironment(e);
      p.start(qxtest::BuiltProgram("qx_schema"), {"create", "--connection", "-", "--schema",
                                                 qxtest::SourceDir() + "/schema", opcion});
      if (!p.waitForStarted(10000)) return "qx_schema did not start";
      p.write(cadena.toUtf8());
      p.closeWriteChannel();
      p.waitForFinished(120000);
      if (p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) return QString::fromUtf8(p.readAll());
    }
    return QString();
  }

  QString Parametros(const QString& clave) const {
    return " ; @server=SQLITE/; @dbname=" + Base() + "; @usuario=MOSTRADOR; @Password=" + clave +
           "; @ParametroAdicional=; QXTQL ; @UsuarioLogeado = ; @Caja=1;";
  }

  QProcessEnvironment Entorno() const {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "offscreen");
    env.insert("QX_DATA_DIR", Carpeta("datos"));
    env.insert("QX_CONFIG_DIR", Carpeta("config"));
    env.insert("QX_TEMP_DIR", Carpeta("tmp"));
    env.insert("TEMP", Carpeta("temp"));
    env.remove("QX_PARAMETROS");
    return env;
  }

  // First column of the first row in the demo database ("" when none, "<NULL>" for Null).
  QString Valor(const QString& sql) const {
    ado::RegisterDrivers();
    ado::Connection c;
    c.Open(Cadena());
    ado::RecordsetPtr rs = c.Execute(sql);
    if (!rs || rs->State() != ado::adStateOpen || rs->Eof()) return QString();
    const vb::Variant v = rs->Fields(0).Value();
    return v.IsNull() ? QStringLiteral("<NULL>") : vb::CStr(v);
  }

  // Waits until the program wrote its access row; false after `ms` or when it ended.
  bool EsperaAcceso(QProcess& p, int ms) const {
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < ms) {
      if (p.state() != QProcess::Running) return false;
      if (Valor("SELECT COUNT(*) FROM Control_Acceso") == QLatin1String("1")) return true;
      p.waitForFinished(200);
    }
    return false;
  }

 private:
  QTemporaryDir dir_;
};

void Termina(QProcess& p) {
  ::kill(static_cast<pid_t>(p.processId()), SIGTERM);
  ASSERT_TRUE(p.waitForFinished(10000));
}

TEST(Startup, MainWindowHasTheProgramCaption) {
  app::MainWindow w;
  w.show();
  EXPECT_TRUE(w.isVisible());
  EXPECT_EQ(w.windowTitle(), QStringLiteral("Carga de Comprobantes de Ventas"));
  EXPECT_TRUE(w.close());
}

// Without parameters the program asks for the connection (the dialog waits offscreen) and ends at
// once, and cleanly, when asked to.
TEST(Startup, WithoutParametersTheConnectionDialogWaitsAndTheProgramEndsOnRequest) {
  Puesto puesto;
  QProcess p;
  p.setProcessEnvironment(puesto.Entorno());
  p.start(qxtest::BuiltProgram("QX_CARGAVTA"), {});
  ASSERT_TRUE(p.waitForStarted(10000));
  EXPECT_FALSE(p.waitForFinished(1500)) << "the program ended by itself: " << p.readAllStandardError().toStdString();
  Termina(p);
  EXPECT_EQ(p.exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(p.exitCode(), 0);
}

// With the parameter string (password included) from the environment or standard input, the
// program opens the session on the demo database and shows its main window; ending it records
// the exit.
TEST(Startup, ComesUpOnTheDemoDatabaseAndRecordsTheExit) {
  for (const bool porEntrada : {false, true}) {
    Puesto puesto;
    const QString error = puesto.CreaEmpresa();
    ASSERT_TRUE(error.isEmpty()) << error.toStdString();
    QProcess p;
    QProcessEnvironment env = puesto.Entorno();
    if (!porEntrada) env.insert("QX_PARAMETROS", puesto.Parametros(kClaveMostrador.toLower()));
    p.setProcessEnvironment(env);
    p.start(qxtest::BuiltProgram("QX_CARGAVTA"), porEntrada ? QStringList{"-"} : QStringList{});
    ASSERT_TRUE(p.waitForStarted(10000));
    if (porEntrada) p.write(puesto.Parametros(kClaveMostrador).toUtf8() + "\n");
    p.closeWriteChannel();
    ASSERT_TRUE(puesto.EsperaAcceso(p, 30000)) << "no access row: " << p.readAllStandardError().toStdString();
    EXPECT_EQ(puesto.Valor("SELECT Usuario + '|' + Formulario FROM Control_Acceso"), QStringLiteral("MOSTRADOR|QX_CARGAVTA"));
    EXPECT_EQ(puesto.Valor("SELECT EGRESO FROM Control_Acceso"), QStringLiteral("<NULL>"));
    EXPECT_FALSE(p.waitForFinished(500));
    Termina(p);
    EXPECT_EQ(p.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
    // Only the main window's close records the exit.
    EXPECT_NE(puesto.Valor("SELECT EGRESO FROM Control_Acceso"), QStringLiteral("<NULL>")) << porEntrada;
  }
}

// The refusal is printed and the program ends at once, before any window or box could keep the
// process (and the password in its arguments) alive.
TEST(Startup, APasswordOnTheCommandLineIsRefusedAndTheProgramEndsAtOnce) {
  Puesto puesto;
  const QString error = puesto.CreaEmpresa();
  ASSERT_TRUE(error.isEmpty()) << error.toStdString();
  QProcess p;
  p.setProcessEnvironment(puesto.Entorno());
  p.start(qxtest::BuiltProgram("QX_CARGAVTA"), {puesto.Parametros(kClaveMostrador)});
  ASSERT_TRUE(p.waitForStarted(10000));
  const bool terminado = p.waitForFinished(30000);
  const QByteArray err = p.readAllStandardError();
  if (!terminado) Termina(p);
  ASSERT_TRUE(terminado) << "the program waits: " << err.toStdString();
  EXPECT_EQ(p.exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(p.exitCode(), ModGlobal::kFinClaveEnLinea);
  EXPECT_TRUE(err.contains("no se acepta una clave en la linea de comandos")) << err.toStdString();
  EXPECT_TRUE(err.contains("QX_PARAMETROS"));
  EXPECT_FALSE(err.contains(kClaveMostrador.toUtf8()));
  EXPECT_EQ(puesto.Valor("SELECT COUNT(*) FROM Control_Acceso"), QStringLiteral("0"));
}

TEST(Startup, InProcessAPasswordOnTheCommandLineEndsWithoutABox) {
  ui::OperadorGuionado operador;
  ui::UsarOperador usar(operador);
  ModGlobal::Estado().Reset();
  ui::TerminacionDePrueba fin(false);
  ModGlobal::ParametrosPrograma parametros;
  parametros.texto = QStringLiteral("@server=SQLITE/; @dbname=/nada/demo.sqlite; @usuario=MOSTRADOR; @Password=x;");
  parametros.origen = session::OrigenParametros::LineaComando;
  EXPECT_EQ(app::IniciaPrograma(parametros), nullptr);
  EXPECT_EQ(fin.Veces(), 1);
  EXPECT_EQ(fin.UltimoCodigo(), ModGlobal::kFinClaveEnLinea);
  EXPECT_TRUE(operador.Mostradas().empty());
  ModGlobal::Estado().Reset();
}

// The start-up in this process, answered by the scripted operator.
TEST(Startup, InProcessTheSessionOpensTheMainWindowAndItsCloseEndsTheSession) {
  Puesto puesto;
  const QString error = puesto.CreaEmpresa();
  ASSERT_TRUE(error.isEmpty()) << error.toStdString();
  ui::OperadorGuionado operador;
  ui::UsarOperador usar(operador);
  shell::Services& s = shell::Services::Current();
  s.folders().SetOverride(shell::Folder::Data, puesto.Carpeta("datos"));
  s.folders().SetOverride(shell::Folder::Config, puesto.Carpeta("config"));
  s.folders().SetOverride(shell::Folder::Temp, puesto.Carpeta("tmp"));
  ModGlobal::Estado().Reset();
  ModGlobal::Estado().NombreEjecutable = QStringLiteral("QX_CARGAVTA");
  {
    ModGlobal::ParametrosPrograma parametros;
    parametros.texto = puesto.Parametros(kClaveMostrador);
    parametros.origen = session::OrigenParametros::Entorno;
    std::unique_ptr<app::MainWindow> ventana = app::IniciaPrograma(parametros);
    ASSERT_TRUE(ventana);
    EXPECT_TRUE(ventana->isVisible());
    EXPECT_EQ(ventana->windowTitle(), QStringLiteral("Carga de Comprobantes de Ventas"));
    EXPECT_EQ(puesto.Valor("SELECT EGRESO FROM Control_Acceso"), QStringLiteral("<NULL>"));
    EXPECT_TRUE(ventana->close());
    EXPECT_NE(puesto.Valor("SELECT EGRESO FROM Control_Acceso"), QStringLiteral("<NULL>"));
    EXPECT_EQ(ModGlobal::Estado().DbDllPrincipal().gCnn.State(), ado::adStateClosed);
  }
  EXPECT_TRUE(operador.Mostradas().empty());
  ModGlobal::Estado().Reset();
  data::ServiciosDatos::Actual().Reset();
  s.Reset();
  util::EstadoBiblioteca::Actual().Reinicia();
}

}  // namespace
