#pragma once
// The schema tool's update ("qx_schema actualiza") run on a test company, as an administrator
// runs it between two starts of the program: the connection string on standard input, the
// schema of the source tree.
#include <gtest/gtest.h>

#include <QProcess>
#include <QString>

#include "support/Base.h"
#include "support/Support.h"

namespace qxtest {

// What the update told (standard output and error); a failed or hung run fails the test.
inline QString ActualizaEsquema(const BaseTemporal& base) {
  QProcess p;
  p.start(BuiltProgram(QStringLiteral("qx_schema")), {QStringLiteral("actualiza"), QStringLiteral("--connection"), QStringLiteral("-"),
                                                      QStringLiteral("--schema"), SourceDir() + QStringLiteral("/schema")});
  if (!p.waitForStarted(10000)) {
    ADD_FAILURE() << "qx_schema did not start";
    return QString();
  }
  p.write(base.cadena().toUtf8() + "\n");
  p.closeWriteChannel();
  if (!p.waitForFinished(120000)) ADD_FAILURE() << "qx_schema did not end";
  const QString dicho = QString::fromUtf8(p.readAllStandardOutput() + p.readAllStandardError());
  EXPECT_EQ(p.exitCode(), 0) << dicho.toStdString();
  return dicho;
}

}  // namespace qxtest
