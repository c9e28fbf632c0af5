// scripts/setup-deps installs once: every package it names is a real package that dpkg reports
// installed (after the first run), so a later run returns without running the package manager.
#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include "support/Support.h"

namespace {

struct Salida {
  int codigo = -1;
  QString texto;
};

Salida SetupDeps(const QStringList& args, const QProcessEnvironment& env) {
  QProcess p;
  p.setProcessEnvironment(env);
  p.setProcessChannelMode(QProcess::MergedChannels);
  p.start(qxtest::SourceDir() + QStringLiteral("/scripts/setup-deps"), args);
  p.waitForFinished(60000);
  return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1, QString::fromUtf8(p.readAll())};
}

TEST(SetupDeps, ARunAfterTheFirstDoesNotTouchThePackageManager) {
  // Stand-ins for the package manager that only record that they were called.
  QTemporaryDir shims;
  const QString registro = shims.filePath(QStringLiteral("llamadas"));
  for (const char* nombre : {"apt-get", "apt", "sudo", "dpkg"}) {
    QFile f(shims.filePath(QString::fromLatin1(nombre)));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(QStringLiteral("#!/bin/sh\necho \"%1 $*\" >> '%2'\nexit 1\n").arg(QString::fromLatin1(nombre), registro).toUtf8());
    f.close();
    f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
  }
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert(QStringLiteral("PATH"), shims.path() + QStringLiteral(":") + env.value(QStringLiteral("PATH")));

  // Every name is installed as named (a virtual name never is).
  const Salida check = SetupDeps({QStringLiteral("--check")}, env);
  EXPECT_EQ(check.codigo, 0) << check.texto.toStdString();
  EXPECT_TRUE(check.texto.isEmpty()) << check.texto.toStdString();

  const Salida run = SetupDeps({}, env);
  EXPECT_EQ(run.codigo, 0) << run.texto.toStdString();
  EXPECT_TRUE(run.texto.isEmpty()) << run.texto.toStdString();
  QFile llamadas(registro);
  if (llamadas.open(QIODevice::ReadOnly)) ADD_FAILURE() << "called: " << llamadas.readAll().toStdString();
}

}  // namespace
