// The program starts, shows its main window and ends cleanly when asked to.
#include <gtest/gtest.h>

#include <QProcess>
#include <csignal>

#include "app/lib/App.h"
#include "support/Support.h"

TEST(Startup, MainWindowHasTheProgramCaption) {
  app::MainWindow w;
  w.show();
  EXPECT_TRUE(w.isVisible());
  EXPECT_EQ(w.windowTitle(), QStringLiteral("Carga de Comprobantes de Ventas"));
  EXPECT_TRUE(w.close());
}

TEST(Startup, ProgramComesUpAndExitsCleanlyOnRequest) {
  QProcess p;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert("QT_QPA_PLATFORM", "offscreen");
  p.setProcessEnvironment(env);
  p.start(qxtest::BuiltProgram("QX_CARGAVTA"), {});
  ASSERT_TRUE(p.waitForStarted(10000));
  EXPECT_FALSE(p.waitForFinished(1500)) << "the program ended by itself: " << p.readAllStandardError().toStdString();
  ::kill(static_cast<pid_t>(p.processId()), SIGTERM);
  ASSERT_TRUE(p.waitForFinished(10000));
  EXPECT_EQ(p.exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(p.exitCode(), 0);
}
