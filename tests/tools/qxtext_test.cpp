// The loadable SQLite extension qxtext: the sqlite3 shell reads a company file with it as the
// program does, and without it the shell's error names what to load.
#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "platform/ado/Connection.h"
#include "platform/ado/Recordset.h"
#include "platform/ado/drivers/Drivers.h"
#include "platform/vb/Conversion.h"
#include "support/Support.h"

namespace {

// What one run of the shell gave. A codigo of -1 means that it did not end normally, so it cannot
// be taken for success.
struct Salida {
  int codigo = -1;
  QString out;
  QString err;
};

class Extension : public ::testing::Test {
 protected:
  // Runs once for the suite, as building the demo file is slow work and the tests only read it.
  // The outcome is kept in creada_ and error_ for SetUp to assert on before each test.
  static void SetUpTestSuite() {
    dir_ = new QTemporaryDir();
    base_ = dir_->filePath(QStringLiteral("demo.sqlite"));
    QProcess p;
    // Setting a process environment replaces the inherited one, so the two passwords are added to
    // a copy of the system's.
    QProcessEnvironment e = QProcessEnvironment::systemEnvironment();
    e.insert(QStringLiteral("QX_DEMO_ADMIN_PASSWORD"), QStringLiteral("a"));
    e.insert(QStringLiteral("QX_DEMO_USER_PASSWORD"), QStringLiteral("b"));
    p.setProcessEnvironment(e);
    p.start(qxtest::BuiltProgram(QStringLiteral("qx_schema")),
            {QStringLiteral("create"), QStringLiteral("--demo"), QStringLiteral("--connection"),
             QStringLiteral("PROVIDER=SQLITE;Database =") + base_ + QStringLiteral(";")});
    p.waitForFinished(120000);
    creada_ = p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
    if (!creada_) error_ = QString::fromUtf8(p.readAll());
  }
  static void TearDownTestSuite() {
    // Deleting the object removes the folder and the demo file in it, while the application is
    // still running.
    delete dir_;
    dir_ = nullptr;
  }

  void SetUp() override {
    // A failed assertion in SetUp keeps the test body from running, so a missing file, shell or
    // extension is reported as itself and not as a wrong query result.
    ASSERT_TRUE(creada_) << error_.toStdString();
    shell_ = QStandardPaths::findExecutable(QStringLiteral("sqlite3"));
    ASSERT_FALSE(shell_.isEmpty()) << "scripts/setup-deps installs the sqlite3 shell";
    ASSERT_TRUE(QFile::exists(Extension::Archivo())) << Extension::Archivo().toStdString();
  }

  static QString Archivo() { return qxtest::BuiltProgram(QStringLiteral("qxtext.so")); }

  // The shell on the demo file; `carga` is what ".load" gets ("" = nothing loaded).
  Salida Shell(const QString& carga, const QString& sql) const {
    QStringList args;
    // The shell runs -cmd before the SQL given as an argument, so the extension is already loaded
    // when the query is prepared.
    if (!carga.isEmpty()) args << QStringLiteral("-cmd") << QStringLiteral(".load ") + carga;
    args << base_ << sql;
    QProcess p;
    p.start(shell_, args);
    p.waitForFinished(30000);
    Salida s;
    s.codigo = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    s.out = QString::fromUtf8(p.readAllStandardOutput()).trimmed();
    s.err = QString::fromUtf8(p.readAllStandardError()).trimmed();
    return s;
  }

  // The same query through the program's own driver.
  static QString Programa(const QString& sql) {
    // Drivers are registered before Open, which picks one by the PROVIDER in the connection
    // string.
    ado::RegisterDrivers();
    ado::Connection c;
    c.Open(QStringLiteral("PROVIDER=SQLITE;Database =") + base_ + QStringLiteral(";"));
    ado::RecordsetPtr rs = c.Execute(sql);
    // The first column of the first row as text, to compare directly with the shell's trimmed
    // output.
    return vb::CStr(rs->Fields(0).Value());
  }

  static QTemporaryDir* dir_;
  static QString base_;
  static bool creada_;
  static QString error_;
  QString shell_;
};

QTemporaryDir* Extension::dir_ = nullptr;
QString Extension::base_;
bool Extension::creada_ = false;
QString Extension::error_;

TEST_F(Extension, WithoutItTheShellsErrorNamesTheCollationToLoad) {
  const Salida s = Shell(QString(), QStringLiteral("select count(*) from TA_USUARIOS;"));
  EXPECT_NE(s.codigo, 0);
  EXPECT_TRUE(s.err.contains(QStringLiteral("no such collation sequence: QXTEXT"))) << s.err.toStdString();
}

TEST_F(Extension, TheShellReadsTheCompanyFileAsTheProgramDoes) {
  // The built path with or without ".so", and a renamed copy (found by the general entry point).
  QTemporaryDir otra;
  const QString copia = otra.filePath(QStringLiteral("funciones-qx.so"));
  ASSERT_TRUE(QFile::copy(Archivo(), copia));
  QString sinSufijo = Archivo();
  // Drops the three characters of ".so". SQLite tries the platform's suffix itself when the name
  // as given does not open.
  sinSufijo.chop(3);
  for (const QString& carga : {Archivo(), sinSufijo, copia}) {
    SCOPED_TRACE(carga.toStdString());
    const Salida s = Shell(carga, QStringLiteral("select count(*) from TA_USUARIOS;"));
    EXPECT_EQ(s.codigo, 0) << s.err.toStdString();
    EXPECT_EQ(s.out, Programa(QStringLiteral("SELECT COUNT(*) FROM TA_USUARIOS")));
    // Equal counts would prove little if both were zero.
    EXPECT_NE(s.out, QStringLiteral("0"));
  }
  // Comparison, functions and order mean what they mean in the program.
  struct Caso {
    const char* sql;
    const char* valor;
  };
  // Comparison ignores case and trailing blanks; upper and lower reach beyond ASCII; qx_plus joins
  // texts but adds numbers, hence "ab" and 3. In the last case 'N' and 'n  ' tie under QXTEXT, so
  // the second key x puts the capital first, and ñ falls between n and o.
  const Caso casos[] = {
      {"select count(*) from TA_USUARIOS where NOMBRE = 'mostrador  '", "1"},
      {"select count(*) from TA_USUARIOS where NOMBRE like 'MOSTR%'", "1"},
      {"select upper('camión') || lower('ÑANDÚ')", "CAMIÓNñandú"},
      {"select qx_plus('a', 'b') || qx_plus(1, 2)", "ab3"},
      {"select group_concat(x, ',') from (select column1 as x from (values ('o'), ('ñ'), ('N'), ('n  ')) "
       "order by x collate QXTEXT, x)",
       "N,n  ,ñ,o"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.sql);
    // The SQL holds accented letters, so it is decoded as UTF-8, as is the expected value.
    const Salida s = Shell(Archivo(), QString::fromUtf8(c.sql) + ";");
    EXPECT_EQ(s.codigo, 0) << s.err.toStdString();
    EXPECT_EQ(s.out, QString::fromUtf8(c.valor));
  }
}

}  // namespace
