// No program started from here finds the installation's secrets in its environment: neither one
// the launcher waits for, nor one it starts detached, nor the desktop's opener; every other
// variable reaches them as before.
#include <gmock/gmock.h>

#include <QDeadlineTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>

#include "platform/shell/Desktop.h"
#include "support/XdgOpenSustituto.h"

namespace {

using ::testing::Contains;
using ::testing::Not;

// The installation's secrets set in this process for the life of the object, beside a variable
// of no secret.
class EntornoConSecretos : public ::testing::Test {
 protected:
  // These values go into this process's own environment, which a child inherits by default, so a
  // launcher that passed it on unchanged would show them.
  void SetUp() override {
    for (const auto& [nombre, valor] : kVariables) qputenv(nombre, valor);
  }
  // Runs even when an assertion ends a test early, so the values do not reach the tests that
  // follow in this program.
  void TearDown() override {
    for (const auto& [nombre, valor] : kVariables) qunsetenv(nombre);
  }

  // Each line "NAME=value" of an environment as `env` prints it.
  static QStringList Lineas(const QString& texto) { return texto.split(u'\n', Qt::SkipEmptyParts); }

  // Nobody waits for a detached program, so the file it leaves is polled for every 20 ms, up to 20
  // s. Reaching the limit is not reported here; the caller's own checks have to fail then.
  static void EsperaArchivo(const QString& ruta) {
    QDeadlineTimer limite(20000);
    while (!QFile::exists(ruta) && !limite.hasExpired()) QThread::msleep(20);
  }

  static void SinSecretos(const QStringList& entorno) {
    // An empty list would pass the loop below without checking anything.
    ASSERT_FALSE(entorno.isEmpty());
    for (const QString& linea : entorno) {
      // The value is looked for anywhere in the line, so a secret copied under another name is
      // found too.
      EXPECT_FALSE(linea.contains(QLatin1String("EnvSecret"))) << linea.toStdString();
      EXPECT_FALSE(linea.startsWith(QLatin1String("QX_CLAVE_"))) << linea.toStdString();
      EXPECT_FALSE(linea.startsWith(QLatin1String("QX_PARAMETROS="))) << linea.toStdString();
    }
    // Guards the other direction: a launcher that dropped every QX_ variable would pass the loop
    // but fail here.
    EXPECT_THAT(entorno, Contains(QStringLiteral("QX_VISIBLE_PRUEBA=sigue")));
  }

  // Each secret value carries the mark EnvSecret that SinSecretos looks for, and QX_VISIBLE_PRUEBA
  // does not. In QX_PARAMETROS the mark sits in the middle of the text. A secret added here needs
  // the mark as well.
  static constexpr std::pair<const char*, const char*> kVariables[] = {
      {"QX_CLAVE_BASE_DATOS", "EnvSecret-9v"},
      {"QX_CLAVE_REMOTA", "EnvSecret-9r"},
      {"QX_CLAVE_PUBLICACION", "EnvSecret-9p"},
      {"QX_PARAMETROS", "@server=srv; @usuario=MOSTRADOR; @Password=EnvSecret-9u;"},
      {"QX_VISIBLE_PRUEBA", "sigue"},
  };
};

TEST_F(EntornoConSecretos, AWaitedProgramGetsEveryVariableButTheSecrets) {
  shell::ProcessLauncher lanzador;
  shell::LaunchRequest pedido;
  // Without arguments env prints the environment it received, so the captured output is the
  // child's own view.
  pedido.program = QStringLiteral("/usr/bin/env");
  pedido.wait = true;
  pedido.timeoutMs = 10000;
  pedido.captureOutput = true;
  const shell::LaunchResult r = lanzador.Launch(pedido);
  ASSERT_TRUE(r.finished) << r.error.toStdString();
  EXPECT_EQ(r.exitCode, 0);
  SinSecretos(Lineas(r.output));
  // PATH was not set by this fixture; it shows that inherited variables pass with their value
  // unchanged.
  EXPECT_THAT(Lineas(r.output), Contains(QStringLiteral("PATH=") + qEnvironmentVariable("PATH")));
}

TEST_F(EntornoConSecretos, ADetachedProgramGetsEveryVariableButTheSecrets) {
  QTemporaryDir carpeta;
  ASSERT_TRUE(carpeta.isValid());
  // The shell creates the first file before env has written to it, so its existence proves
  // nothing. The second is made only after env ends, and that is the one waited for.
  const QString salida = carpeta.filePath(QStringLiteral("entorno")), listo = carpeta.filePath(QStringLiteral("listo"));
  shell::ProcessLauncher lanzador;
  shell::LaunchRequest pedido;
  pedido.program = QStringLiteral("/bin/sh");
  // After -c and the script, the next argument becomes $0, so "sh" fills that place and the two
  // paths arrive as $1 and $2.
  pedido.arguments = QStringList{QStringLiteral("-c"), QStringLiteral("env > \"$1\"; : > \"$2\""), QStringLiteral("sh"), salida, listo};
  ASSERT_TRUE(lanzador.Launch(pedido).started);
  EsperaArchivo(listo);
  QFile f(salida);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  SinSecretos(Lineas(QString::fromLocal8Bit(f.readAll())));
}

TEST_F(EntornoConSecretos, TheDesktopOpenerStillOpensAndGetsNoSecret) {
  QTemporaryDir carpeta;
  const QString salida = carpeta.filePath(QStringLiteral("entorno"));
  // The path stands in single quotes because it becomes part of a shell command.
  qxtest::XdgOpenSustituto xdg(QStringLiteral("env > '") + salida + QStringLiteral("'"));
  shell::DesktopOpener abridor;
  EXPECT_TRUE(abridor.Open(QUrl(QStringLiteral("https://example.invalid/hoja?x=1"))));
  EXPECT_EQ(xdg.Argumentos(), (QStringList{QStringLiteral("1"), QStringLiteral("https://example.invalid/hoja?x=1")}));
  QFile f(salida);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  SinSecretos(Lineas(QString::fromLocal8Bit(f.readAll())));
}

// Names starting with QX_CLAVE_ are withheld, even one the fixture never sets, while QX_PARAMETROS
// must match whole: QX_PARAMETROS_X passes, and so does CLAVE without the prefix.
TEST(EntornoHijos, OnlyTheInstallationsSecretsAreWithheld) {
  for (const char* v : {"QX_CLAVE_BASE_DATOS", "QX_CLAVE_CORREO_RESPALDO", "QX_PARAMETROS"}) {
    EXPECT_TRUE(shell::WithheldFromChildren(QString::fromLatin1(v))) << v;
  }
  for (const char* v : {"QX_DATA_DIR", "QX_CONFIG_DIR", "PATH", "HOME", "QX_PARAMETROS_X", "CLAVE"}) {
    EXPECT_FALSE(shell::WithheldFromChildren(QString::fromLatin1(v))) << v;
  }
}

}  // namespace
