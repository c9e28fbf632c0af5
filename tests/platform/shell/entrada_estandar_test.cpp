// The real program launcher hands a text to a program's standard input, which then ends, both
// when it waits for the program and when the program is started detached; the text is not among
// the program's arguments.
#include <gmock/gmock.h>

#include <QDeadlineTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>

#include "platform/shell/Desktop.h"

namespace {

TEST(EntradaEstandar, AWaitedProgramReadsTheWholeTextAndItsEnd) {
  shell::ProcessLauncher lanzador;
  shell::LaunchRequest pedido;
  pedido.program = QStringLiteral("/bin/cat");
  pedido.wait = true;
  pedido.timeoutMs = 10000;
  pedido.captureOutput = true;
  // The leading blank, the inner blank and the two-byte UTF-8 letter would each reveal trimming,
  // splitting or a wrong conversion.
  pedido.standardInput = QByteArrayLiteral(" ; @server=srv; @Password=se cr\xc3\xa9to;");
  const shell::LaunchResult r = lanzador.Launch(pedido);
  ASSERT_TRUE(r.started) << r.error.toStdString();
  EXPECT_TRUE(r.finished) << "cat ends only when its input ends";
  EXPECT_GT(r.pid, 0);
  // The output is held as a QString, so it goes back to UTF-8 to be compared byte for byte with
  // what was sent.
  EXPECT_EQ(r.output.toUtf8(), pedido.standardInput);
}

TEST(EntradaEstandar, ADetachedProgramReadsTheWholeTextAndItsEnd) {
  QTemporaryDir carpeta;
  ASSERT_TRUE(carpeta.isValid());
  const QString salida = carpeta.filePath(QStringLiteral("leido"));
  const QString listo = carpeta.filePath(QStringLiteral("listo"));
  shell::ProcessLauncher lanzador;
  shell::LaunchRequest pedido;
  pedido.program = QStringLiteral("/bin/sh");
  // cat returns only at the end of its input, so the second file, created after it, proves that
  // the end arrived. The "sh" fills $0, which leaves the paths as $1 and $2.
  pedido.arguments = QStringList{QStringLiteral("-c"), QStringLiteral("cat > \"$1\"; : > \"$2\""), QStringLiteral("sh"),
                                 salida, listo};
  // 5000 filler bytes and an 18-byte ending make 5018; a text cut short would lose the ending
  // first.
  pedido.standardInput = QByteArray(5000, 'x') + QByteArrayLiteral("@Password=secreta;");
  const shell::LaunchResult r = lanzador.Launch(pedido);
  ASSERT_TRUE(r.started) << r.error.toStdString();
  EXPECT_GT(r.pid, 0);
  QDeadlineTimer limite(20000);
  while (!QFile::exists(listo) && !limite.hasExpired()) QThread::msleep(20);
  // Checked before reading, since until this file exists the copy may still be partial.
  ASSERT_TRUE(QFile::exists(listo)) << "the program never saw the end of its input";
  QFile leido(salida);
  ASSERT_TRUE(leido.open(QIODevice::ReadOnly));
  EXPECT_EQ(leido.readAll(), pedido.standardInput);
}

TEST(EntradaEstandar, WithoutATextADetachedProgramStartsAsBefore) {
  QTemporaryDir carpeta;
  const QString listo = carpeta.filePath(QStringLiteral("listo"));
  shell::ProcessLauncher lanzador;
  shell::LaunchRequest pedido;
  pedido.program = QStringLiteral("/bin/sh");
  // No standard input is set, and the script reads none; the file shows that it really ran, beyond
  // being reported as started.
  pedido.arguments = QStringList{QStringLiteral("-c"), QStringLiteral(": > \"$1\""), QStringLiteral("sh"), listo};
  ASSERT_TRUE(lanzador.Launch(pedido).started);
  QDeadlineTimer limite(20000);
  while (!QFile::exists(listo) && !limite.hasExpired()) QThread::msleep(20);
  EXPECT_TRUE(QFile::exists(listo));
}

}  // namespace
