#include "support/Support.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace qxtest {

QString SourceDir() {
  const QString fromEnv = qEnvironmentVariable("QX_SOURCE_DIR");
  if (!fromEnv.isEmpty()) return fromEnv;
  return QStringLiteral(QX_TEST_SOURCE_DIR);
}

QString BuildDir() { return QStringLiteral(QX_TEST_BINARY_DIR); }

QString BuiltProgram(const QString& name) {
  const QString build = QStringLiteral(QX_TEST_BINARY_DIR);
  for (const QString& sub : {QStringLiteral("tools"), QStringLiteral("src/app")}) {
    QFileInfo fi(build + "/" + sub + "/" + name);
    if (fi.isExecutable()) return fi.absoluteFilePath();
  }
  return build + "/" + name;
}

}  // namespace qxtest
