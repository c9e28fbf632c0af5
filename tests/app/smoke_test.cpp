// The program starts, opens the session (from its parameters, else through the connection
// dialog), shows its main window and ends cleanly when asked to; on a shared PostgreSQL company
// made from an empty server, on two workstations.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QThread>
#include <csignal>

#include "app/lib/App.h"
#include "controls/Rt_BusquedaCodigo.h"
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
#include "platform/vb/Ini.h"
#include "session/Inicio.h"
#include "session/ModGlobal.h"
#include "support/Postgres.h"
#include "support/Support.h"

namespace {

const QString kClaveMostrador = QStringLiteral("Mostrador-77");

// A workstation of its own for the program: data, configuration and temporary folders, and the
// demo company in an SQLite file made by the schema tool.
class Puesto {
 public:
  Puesto() {
    for (const char* sub : {"datos", "config", "tmp", "temp", "empresa"}) QDir(dir_.path()).mkpath(sub);
    // The configuration procedure of the embedded engine, as the program registers it at start.
    controls::RegistraRutinasBusqueda();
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

// Whether the running program catches SIGTERM already (its handler installed at start, as the
// kernel tells in /proc): before that the signal would kill it instead of ending it cleanly.
bool AtiendeTerminacion(const QProcess& p) {
  QFile f(QStringLiteral("/proc/%1/status").arg(p.processId()));
  if (!f.open(QIODevice::ReadOnly)) return false;
  for (const QByteArray& linea : f.readAll().split('\n')) {
    if (linea.startsWith("SigCgt:")) return (linea.mid(7).trimmed().toULongLong(nullptr, 16) >> (SIGTERM - 1)) & 1;
  }
  return false;
}

// Closing the main window ends the program (here recorded, not done).
TEST(Startup, MainWindowHasTheProgramCaption) {
  ui::TerminacionDePrueba fin(false);
  voucher::FrmMvVentas w;
  w.show();
  EXPECT_TRUE(w.isVisible());
  EXPECT_EQ(w.windowTitle(), QStringLiteral("Carga de Comprobantes de Ventas"));
  EXPECT_TRUE(w.close());
  EXPECT_EQ(fin.Veces(), 1);
  EXPECT_EQ(fin.UltimoCodigo(), 0);
}

// Without parameters the program asks for the connection (the dialog waits offscreen) and ends at
// once, and cleanly, when asked to.
TEST(Startup, WithoutParametersTheConnectionDialogWaitsAndTheProgramEndsOnRequest) {
  Puesto puesto;
  QProcess p;
  p.setProcessEnvironment(puesto.Entorno());
  p.start(qxtest::BuiltProgram("QX_CARGAVTA"), {});
  ASSERT_TRUE(p.waitForStarted(10000));
  QElapsedTimer arranque;
  arranque.start();
  while (p.state() == QProcess::Running && !AtiendeTerminacion(p) && arranque.elapsed() < 60000) p.waitForFinished(20);
  ASSERT_TRUE(AtiendeTerminacion(p)) << "the program never set up its handling of SIGTERM: " << p.readAllStandardError().toStdString();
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
  ui::TerminacionDePrueba fin(false);  // the close ends the program: recorded, not done
  shell::Services& s = shell::Services::Actual();
  s.folders().SetOverride(shell::Folder::Data, puesto.Carpeta("datos"));
  s.folders().SetOverride(shell::Folder::Config, puesto.Carpeta("config"));
  s.folders().SetOverride(shell::Folder::Temp, puesto.Carpeta("tmp"));
  ModGlobal::Estado().Reset();
  ModGlobal::Estado().NombreEjecutable = QStringLiteral("QX_CARGAVTA");
  {
    ModGlobal::ParametrosPrograma parametros;
    parametros.texto = puesto.Parametros(kClaveMostrador);
    parametros.origen = session::OrigenParametros::Entorno;
    std::unique_ptr<voucher::FrmMvVentas> ventana = app::IniciaPrograma(parametros);
    ASSERT_TRUE(ventana);
    EXPECT_TRUE(ventana->isVisible());
    EXPECT_EQ(ventana->windowTitle(), QStringLiteral("Carga de Comprobantes de Ventas"));
    EXPECT_EQ(puesto.Valor("SELECT EGRESO FROM Control_Acceso"), QStringLiteral("<NULL>"));
    EXPECT_TRUE(ventana->close());
    EXPECT_NE(puesto.Valor("SELECT EGRESO FROM Control_Acceso"), QStringLiteral("<NULL>"));
    EXPECT_EQ(ModGlobal::Estado().DbDllPrincipal().gCnn.State(), ado::adStateClosed);
    EXPECT_EQ(fin.Veces(), 1);
  }
  EXPECT_TRUE(operador.Mostradas().empty());
  ModGlobal::Estado().Reset();
  data::ServiciosDatos::Actual().Reset();
  s.Reset();
  util::EstadoBiblioteca::Actual().Reinicia();
}

// A shared PostgreSQL company from an empty server to two workstations logged in, as the README
// tells an installer: the schema tool makes the company and the statistics database with their
// logins, each workstation holds the installation's passwords (one in instalacion.ini, the other
// in its environment), and the program logs in on both and records each access and exit.
QString Ident(const QString& name) { return u'"' + QString(name).replace(u'"', QStringLiteral("\"\"")) + u'"'; }

class EmpresaCompartida : public ::testing::Test {
 protected:
  void SetUp() override {
    QX_PG_SERVER(server);
    server_ = server;
    const QString n = QStringLiteral("%1_%2").arg(QCoreApplication::applicationPid()).arg(QRandomGenerator::global()->bounded(100000));
    base_ = "QX_Empresa_" + n;
    estadistica_ = "QX_Estadistica_" + n;
    loginEstadistica_ = "QX_Estad_Login_" + n;
  }
  void TearDown() override {
    for (const QString& db : {base_, estadistica_}) {
      qxtest::PgAdminExec(server_, "DROP DATABASE IF EXISTS " + Ident(db) + " WITH (FORCE)");
    }
    for (const QString& role : {base_, loginEstadistica_}) qxtest::PgAdminExec(server_, "DROP ROLE IF EXISTS " + Ident(role));
  }

  QString Servidor() const { return QStringLiteral("%1:%2").arg(server_.host).arg(server_.port); }

  // The schema tool as the README runs it: the administrator's connection string on the first
  // line of standard input, the login's password on the second.
  QString Herramienta(const QString& base, const QStringList& opciones, const QString& clave,
                      const QProcessEnvironment& extra = {}) const {
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QX_DEMO_ADMIN_PASSWORD", "Admin-77");
    env.insert("QX_DEMO_USER_PASSWORD", kClaveMostrador);
    env.remove("QX_CLAVE_BASE_DATOS");
    env.remove("QX_CLAVE_ESTADISTICA");
    for (const QString& k : extra.keys()) env.insert(k, extra.value(k));
    p.setProcessEnvironment(env);
    p.start(qxtest::BuiltProgram("qx_schema"), QStringList{"create", "--connection", "-", "--login"} + opciones);
    if (!p.waitForStarted(10000)) return "qx_schema did not start";
    p.write(QStringLiteral("PROVIDER=POSTGRESQL;Server=%1;Database =%2;UId=%3;Pwd=;\n%4\n")
                .arg(Servidor(), base, server_.user, clave)
                .toUtf8());
    p.closeWriteChannel();
    p.waitForFinished(120000);
    if (p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) return QString::fromUtf8(p.readAll());
    return QString();
  }

  QString Valor(const QString& base, const QString& sql) const {
    ado::RegisterDrivers();
    ado::Connection c;
    c.Open(QStringLiteral("PROVIDER=POSTGRESQL;Server=%1;Database =%2;UId=%3;Pwd=;").arg(Servidor(), base, server_.user));
    ado::RecordsetPtr rs = c.Execute(sql);
    if (!rs || rs->State() != ado::adStateOpen || rs->Eof()) return QString();
    const vb::Variant v = rs->Fields(0).Value();
    return v.IsNull() ? QStringLiteral("<NULL>") : vb::CStr(v);
  }

  qxtest::PgServer server_;
  QString base_, estadistica_, loginEstadistica_;
};

TEST_F(EmpresaCompartida, FromAnEmptyServerToTwoWorkstationsLoggedIn) {
  const QString claveBase = QStringLiteral("Base 'compartida' 1");
  const QString claveEstadistica = QStringLiteral("Estad\\istica\"2");
  QProcessEnvironment estadistica;
  estadistica.insert("QX_USUARIO_ESTADISTICA", loginEstadistica_);
  QString error = Herramienta(base_, {"--demo"}, claveBase);
  ASSERT_TRUE(error.isEmpty()) << error.toStdString();
  error = Herramienta(estadistica_, {"--statistics"}, claveEstadistica, estadistica);
  ASSERT_TRUE(error.isEmpty()) << error.toStdString();
  // The test server trusts every login but the members of qx_con_clave: these must give the
  // passwords the workstations hold.
  for (const QString& role : {base_, loginEstadistica_}) {
    ASSERT_TRUE(qxtest::PgAdminExec(server_, "GRANT qx_con_clave TO " + Ident(role), &error)) << error.toStdString();
  }

  // Workstation 1 keeps the installation's settings in instalacion.ini (owner only); workstation 2
  // in its environment.
  const Puesto uno, dos;
  {
    const QString ruta = uno.Carpeta("config") + "/instalacion.ini";
    vb::IniFile ini(ruta);
    ASSERT_TRUE(ini.Write("Instalacion", "ClaveBaseDatos", claveBase));
    ASSERT_TRUE(ini.Write("Instalacion", "BaseEstadistica", estadistica_));
    ASSERT_TRUE(ini.Write("Instalacion", "UsuarioEstadistica", loginEstadistica_));
    ASSERT_TRUE(ini.Write("Instalacion", "ClaveEstadistica", claveEstadistica));
    ASSERT_TRUE(QFile::setPermissions(ruta, QFileDevice::ReadOwner | QFileDevice::WriteOwner));
  }
  QProcessEnvironment entornoUno = uno.Entorno();
  QProcessEnvironment entornoDos = dos.Entorno();
  entornoDos.insert("QX_CLAVE_BASE_DATOS", claveBase);
  entornoDos.insert("QX_BASE_ESTADISTICA", estadistica_);
  entornoDos.insert("QX_USUARIO_ESTADISTICA", loginEstadistica_);
  entornoDos.insert("QX_CLAVE_ESTADISTICA", claveEstadistica);
  const auto parametros = [&](int caja) {
    return QStringLiteral("@server=POSTGRESQL/%1; @dbname=%2; @usuario=MOSTRADOR; @Password=%3; @Caja=%4;")
        .arg(Servidor(), base_, kClaveMostrador)
        .arg(caja);
  };
  entornoUno.insert("QX_PARAMETROS", parametros(1));
  entornoDos.insert("QX_PARAMETROS", parametros(2));

  QProcess p1, p2;
  p1.setProcessEnvironment(entornoUno);
  p2.setProcessEnvironment(entornoDos);
  p1.start(qxtest::BuiltProgram("QX_CARGAVTA"), {});
  p2.start(qxtest::BuiltProgram("QX_CARGAVTA"), {});
  ASSERT_TRUE(p1.waitForStarted(10000));
  ASSERT_TRUE(p2.waitForStarted(10000));
  QElapsedTimer t;
  t.start();
  QString accesos;
  while (t.elapsed() < 60000 && p1.state() == QProcess::Running && p2.state() == QProcess::Running) {
    accesos = Valor(base_, "SELECT COUNT(*) FROM Control_Acceso WHERE EGRESO IS NULL");
    if (accesos == QLatin1String("2")) break;
    p1.waitForFinished(200);
  }
  const auto fin = [](QProcess& p) {
    if (p.state() == QProcess::Running) {
      ::kill(static_cast<pid_t>(p.processId()), SIGTERM);
      p.waitForFinished(10000);
    }
    return QString::fromUtf8(p.readAllStandardError());
  };
  if (accesos != QLatin1String("2")) {
    const QString e1 = fin(p1), e2 = fin(p2);
    FAIL() << "not both logged in (" << accesos.toStdString() << "):\n1: " << e1.toStdString() << "\n2: " << e2.toStdString();
  }
  EXPECT_EQ(Valor(base_, "SELECT COUNT(DISTINCT Usuario) FROM Control_Acceso"), QStringLiteral("1"));
  // Both reached the statistics database with its own login.
  EXPECT_EQ(Valor(QStringLiteral("postgres"),
                  "SELECT COUNT(*) FROM pg_authid a WHERE a.rolname = '" + loginEstadistica_ +
                      "' AND a.rolpassword LIKE 'SCRAM-SHA-256$%'"),
            QStringLiteral("1"));
  EXPECT_NE(Valor(estadistica_, "SELECT COUNT(*) FROM TA_CONFIGURACION WHERE CLAVE = 'TimeOut'"), QStringLiteral("0"));
  const QString e1 = fin(p1), e2 = fin(p2);
  EXPECT_EQ(p1.exitCode(), 0) << e1.toStdString();
  EXPECT_EQ(p2.exitCode(), 0) << e2.toStdString();
  EXPECT_EQ(Valor(base_, "SELECT COUNT(*) FROM Control_Acceso WHERE EGRESO IS NOT NULL"), QStringLiteral("2"));
}

}  // namespace
