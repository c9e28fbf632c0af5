// A shared PostgreSQL company from an empty server to two workstations logged in, as the README
// tells an installer: the schema tool makes the company and the statistics database with their
// logins, each workstation holds the installation's passwords (one in instalacion.ini, the other
// in its environment), and the program logs in on both and records each access and exit.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <csignal>

#include "platform/ado/Connection.h"
#include "platform/ado/Recordset.h"
#include "platform/ado/drivers/Drivers.h"
#include "platform/vb/Conversion.h"
#include "platform/vb/Ini.h"
#include "support/Postgres.h"
#include "support/Support.h"

namespace {

const QString kClaveMostrador = QStringLiteral("Mostrador-88");

QString Ident(const QString& name) { return u'"' + QString(name).replace(u'"', QStringLiteral("\"\"")) + u'"'; }

// One workstation: its own data, configuration and temporary folders.
struct Puesto {
  QTemporaryDir dir;
  Puesto() {
    for (const char* sub : {"datos", "config", "tmp", "temp"}) QDir(dir.path()).mkpath(sub);
  }
  QString Carpeta(const char* sub) const { return QDir(dir.path()).filePath(QString::fromLatin1(sub)); }
  QProcessEnvironment Entorno() const {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "offscreen");
    env.insert("QX_DATA_DIR", Carpeta("datos"));
    env.insert("QX_CONFIG_DIR", Carpeta("config"));
    env.insert("QX_TEMP_DIR", Carpeta("tmp"));
    env.insert("TEMP", Carpeta("temp"));
    for (const QString& k : env.keys()) {
      if (k.startsWith(QLatin1String("QX_CLAVE_")) || k == QLatin1String("QX_PARAMETROS")) env.remove(k);
    }
    return env;
  }
};

class EmpresaCompartida : public ::testing::Test {
 protected:
  void SetUp() override {
    const auto server = qxtest::PgServerFromEnv();
    if (!server) {
      if (qxtest::PgRequired()) FAIL() << "PostgreSQL is required";
      GTEST_SKIP() << "no PostgreSQL server";
    }
    server_ = *server;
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
    env.insert("QX_DEMO_ADMIN_PASSWORD", "Admin-88");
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
  Puesto uno, dos;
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
