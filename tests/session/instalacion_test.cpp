// The installation's settings: where they come from and where they go.
#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>

#include "Entorno.h"
#include "data/DB_Dll.h"
#include "platform/shell/Desktop.h"
#include "platform/vb/Ini.h"
#include "session/Inicio.h"
#include "session/Instalacion.h"
#include "session/ModGlobal.h"

namespace {

using sesiontest::BaseDemo;
using sesiontest::Entorno;
using sesiontest::Motor;

// Checks how the installation's settings are read from an ini file and from environment variables,
// and how they reach the global state that the database login uses. Archivo writes a sample file
// into the folder of the test's Entorno, so an Entorno must exist first; the reading tests then
// call LeeAjustesInstalacion with an empty first argument and find that file. Most readings get an
// explicit QProcessEnvironment, which keeps them independent of the machine's own variables. The
// last test alone changes the variables of the process itself, and it has to leave none of them
// behind.
QString Archivo(const Entorno& entorno, QFileDevice::Permissions permisos) {
  const QString ruta = entorno.CarpetaConfiguracion() + session::kArchivoInstalacion;
  vb::IniFile ini(ruta);
  EXPECT_TRUE(ini.Write("Instalacion", "ClaveBaseDatos", "login-9"));
  EXPECT_TRUE(ini.Write("Instalacion", "ClaveAutorizacion", "4821"));
  EXPECT_TRUE(ini.Write("Instalacion", "ServidorRemoto", "estadisticas.example.org"));
  // The space and the trailing comma are deliberate input: "viejo1, viejo2," must come back as
  // exactly two names, trimmed and without an empty third one.
  EXPECT_TRUE(ini.Write("Instalacion", "ServidoresRetirados", "viejo1, viejo2,"));
  EXPECT_TRUE(ini.Write("Instalacion", "UsuarioPredeterminado", "Admin"));
  // Set after the last write, so the reader meets exactly these permissions whatever mode the file
  // was created with.
  EXPECT_TRUE(QFile::setPermissions(ruta, permisos));
  return ruta;
}

TEST(AjustesInstalacion, DefaultsWithoutFileOrEnvironment) {
  Entorno entorno;
  // A default-constructed QProcessEnvironment is empty, so QX_ variables set on the machine cannot
  // alter the defaults expected here.
  const session::AjustesInstalacion a = session::LeeAjustesInstalacion(QString(), QProcessEnvironment());
  EXPECT_EQ(a.UsuarioPredeterminado, QStringLiteral("Tarquel"));
  EXPECT_TRUE(a.ClaveBaseDatos.isEmpty());
  EXPECT_TRUE(a.ClaveAutorizacion.isEmpty());
  EXPECT_TRUE(a.ClavePredeterminada.isEmpty());
  EXPECT_TRUE(a.ServidoresRetirados.isEmpty());
}

TEST(AjustesInstalacion, OwnerOnlyFileGivesEverything) {
  Entorno entorno;
  Archivo(entorno, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
  QStringList avisos;
  const session::AjustesInstalacion a = session::LeeAjustesInstalacion(QString(), QProcessEnvironment(), &avisos);
  EXPECT_EQ(a.ClaveBaseDatos, QStringLiteral("login-9"));
  EXPECT_EQ(a.ClaveAutorizacion, QStringLiteral("4821"));
  EXPECT_EQ(a.ServidorRemoto, QStringLiteral("estadisticas.example.org"));
  EXPECT_EQ(a.ServidoresRetirados, QStringList({"viejo1", "viejo2"}));
  EXPECT_EQ(a.UsuarioPredeterminado, QStringLiteral("Admin"));
  EXPECT_TRUE(avisos.isEmpty());
}

TEST(AjustesInstalacion, SecretsOfAFileOthersCanReadAreIgnored) {
  Entorno entorno;
  // Same contents as in the owner-only case; the read bits for group and others are the sole
  // difference, so they alone account for the lost passwords.
  const QString ruta = Archivo(entorno, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup |
                                            QFileDevice::ReadOther);
  QStringList avisos;
  const session::AjustesInstalacion a = session::LeeAjustesInstalacion(QString(), QProcessEnvironment(), &avisos);
  EXPECT_TRUE(a.ClaveBaseDatos.isEmpty());
  EXPECT_TRUE(a.ClaveAutorizacion.isEmpty());
  // Rejection is per setting, not per file: a value that is not secret is still taken from a file
  // others can read.
  EXPECT_EQ(a.ServidorRemoto, QStringLiteral("estadisticas.example.org"));
  // ASSERT stops the test here, because avisos[0] below would be out of range on an empty list.
  ASSERT_EQ(avisos.size(), 1);
  EXPECT_TRUE(avisos[0].contains(ruta));
  // The warning has to name the file but must not repeat the password found in it.
  EXPECT_FALSE(avisos[0].contains(QStringLiteral("login-9")));
}

TEST(AjustesInstalacion, TheEnvironmentWins) {
  Entorno entorno;
  Archivo(entorno, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
  QProcessEnvironment env;
  env.insert("QX_CLAVE_BASE_DATOS", "de-entorno");
  env.insert("QX_CLAVE_AUTORIZACION", "1111");
  env.insert("QX_BASE_ESTADISTICA", "TQ_EST_2");
  // Precedence is decided setting by setting: "de-entorno" replaces "login-9", while
  // ServidorRemoto, absent from env, still comes from the file.
  const session::AjustesInstalacion a = session::LeeAjustesInstalacion(QString(), env);
  EXPECT_EQ(a.ClaveBaseDatos, QStringLiteral("de-entorno"));
  EXPECT_EQ(a.ClaveAutorizacion, QStringLiteral("1111"));
  EXPECT_EQ(a.BaseEstadistica, QStringLiteral("TQ_EST_2"));
  EXPECT_EQ(a.ServidorRemoto, QStringLiteral("estadisticas.example.org"));
}

TEST(AjustesInstalacion, HandedToTheObjectsThatUseThem) {
  Entorno entorno;
  session::AjustesInstalacion a;
  a.ClaveBaseDatos = QStringLiteral("login-9");
  a.BaseEstadistica = QStringLiteral("TQ_EST_2");
  a.ClaveEstadistica = QStringLiteral("tq-9");
  a.ServidorRemoto = QStringLiteral("remoto");
  a.ClaveRemota = QStringLiteral("r-9");
  session::AplicaAjustesInstalacion(a);
  session::EstadoModGlobal& e = ModGlobal::Estado();
  EXPECT_EQ(e.DbDllPrincipal().ClaveBaseDatos("GESTION"), QStringLiteral("login-9"));
  EXPECT_EQ(e.Ajustes.BaseEstadistica, QStringLiteral("TQ_EST_2"));
  // The field changes name on the way: ClaveEstadistica arrives as ClaveLoginEstadistica.
  EXPECT_EQ(e.Ajustes.ClaveLoginEstadistica, QStringLiteral("tq-9"));
  EXPECT_EQ(e.Ajustes.ServidorRemotoDefault, QStringLiteral("remoto"));
  EXPECT_EQ(e.Ajustes.ClaveRemotaDefault, QStringLiteral("r-9"));
}

TEST(AjustesInstalacion, TheStartUpUsesTheLoginPasswordOfTheInstallation) {
  Entorno entorno;
  SESION_BASE(base, Motor::SQLite);
  // Must be in the global state before VerificaConexion runs, since the login password is not
  // among the arguments of that call.
  ModGlobal::Estado().Instalacion.ClaveBaseDatos = QStringLiteral("login-9");
  QString cs;
  ASSERT_TRUE(ModGlobal::VerificaConexion(false, base->Parametros("MOSTRADOR", sesiontest::kClaveMostrador), cs,
                                          ado::adUseClient));
  const data::DB_Dll& db = ModGlobal::Estado().DbDllPrincipal();
  EXPECT_EQ(db.gUserPassWord, QStringLiteral("login-9"));
  EXPECT_TRUE(ModGlobal::Estado().ConexionDSN.endsWith(QLatin1String("; PWD=login-9")));
}

// Whatever became of the process's own environment, the programs it starts get none of the
// installation's secret variables: the shell layer withholds each one.
TEST(AjustesInstalacion, EverySecretVariableIsWithheldFromTheProgramsStarted) {
  for (const QString& v : session::VariablesSecretas()) EXPECT_TRUE(shell::WithheldFromChildren(v)) << v.toStdString();
}

// The process's own reading takes the secrets from the environment and removes them there, so
// that a program started afterwards does not inherit them; the other settings stay.
TEST(AjustesInstalacion, TheProcessReadingRemovesTheSecretsFromTheEnvironment) {
  Entorno entorno;
  const QStringList secretas = session::VariablesSecretas();
  // Pins both the names and their order, so a secret variable added to the list must be added here
  // too.
  EXPECT_EQ(secretas, QStringList({"QX_CLAVE_BASE_DATOS", "QX_CLAVE_ESTADISTICA", "QX_CLAVE_REMOTA",
                                   "QX_CLAVE_AUTORIZACION", "QX_CLAVE_PREDETERMINADA", "QX_CLAVE_API_CENTRAL",
                                   "QX_CLAVE_CENTRAL", "QX_CLAVE_GRUPO_EMPRESA",
                                   "QX_CLAVE_CORREO_RESPALDO", "QX_CLAVE_PUBLICACION"}));
  // Each value carries its own variable's name, so two swapped settings would show up; the common
  // prefix "secreto-" lets one search of the child's output cover them all.
  for (const QString& v : secretas) qputenv(v.toLatin1().constData(), "secreto-" + v.toLatin1());
  qputenv("QX_BASE_ESTADISTICA", "TQ_EST_3");
  const session::AjustesInstalacion a = session::LeeAjustesInstalacionDelProceso();
  EXPECT_EQ(a.ClaveBaseDatos, QStringLiteral("secreto-QX_CLAVE_BASE_DATOS"));
  EXPECT_EQ(a.ClaveEstadistica, QStringLiteral("secreto-QX_CLAVE_ESTADISTICA"));
  EXPECT_EQ(a.ClaveRemota, QStringLiteral("secreto-QX_CLAVE_REMOTA"));
  EXPECT_EQ(a.ClaveAutorizacion, QStringLiteral("secreto-QX_CLAVE_AUTORIZACION"));
  EXPECT_EQ(a.ClavePredeterminada, QStringLiteral("secreto-QX_CLAVE_PREDETERMINADA"));
  EXPECT_EQ(a.ClaveApiCentral, QStringLiteral("secreto-QX_CLAVE_API_CENTRAL"));
  EXPECT_EQ(a.ClavePublicacion, QStringLiteral("secreto-QX_CLAVE_PUBLICACION"));
  EXPECT_EQ(a.BaseEstadistica, QStringLiteral("TQ_EST_3"));
  for (const QString& v : secretas) EXPECT_FALSE(qEnvironmentVariableIsSet(v.toLatin1().constData())) << v.toStdString();

  // No environment is set on this QProcess, so it inherits the process's own, and env prints what
  // a started program would really see.
  QProcess hijo;
  hijo.start(QStringLiteral("/usr/bin/env"), {});
  ASSERT_TRUE(hijo.waitForFinished(10000));
  const QByteArray heredado = hijo.readAllStandardOutput();
  EXPECT_FALSE(heredado.contains("secreto-")) << heredado.toStdString();
  // Also proves that env ran and printed something; empty output would satisfy the previous check
  // by itself.
  EXPECT_TRUE(heredado.contains("QX_BASE_ESTADISTICA=TQ_EST_3"));
  // The reading leaves this variable in place because it is not secret, so it is removed by hand
  // before later tests in the same process.
  qunsetenv("QX_BASE_ESTADISTICA");
}

}  // namespace
