// The suite's schema, the demo company and the schema tool, on the embedded SQLite file and on a
// real PostgreSQL server. Every database here is made by the tool itself (tools/qx_schema.cpp)
// and then read through the program's own data layer.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <libpq-fe.h>
#include <map>
#include <memory>
#include <variant>

#include "platform/ado/Connection.h"
#include "platform/ado/Recordset.h"
#include "platform/ado/drivers/Drivers.h"
#include "platform/util/PasswordHash.h"
#include "platform/vb/Conversion.h"
#include "platform/vb/Variant.h"
#include "support/Postgres.h"
#include "support/Support.h"

namespace {

// These three reach the tool through the environment in Create() and are compared with the stored
// hashes in DemoCompanyLoadsAndItsUsersPasswordsVerify. They contain lower-case letters, so that
// test can tell that the hash accepts the upper-cased form of what was given.
const char* const kAdminPassword = "Clave-Admin 1";
const char* const kUserPassword = "mostrador2";
const char* const kCashierPassword = "cajera 3341";

// No slash at the end: callers append "/tables", "/views" or "/statistics/tables" themselves.
QString SchemaDir() { return qxtest::SourceDir() + "/schema"; }

// The -1 stays when the tool could not be started and is also set when it crashed. The tests
// expect 0, 1 or 2, so neither case can pass for a refusal by the tool.
struct ToolRun {
  int exitCode = -1;
  QString out;
  QString err;
};

// Runs the schema tool. `env` adds or (with an empty value) removes variables.
ToolRun RunTool(const QStringList& args, const std::map<QString, QString>& env = {},
                const QByteArray& input = QByteArray()) {
  QProcess p;
  // The child inherits the caller's environment, less the variables that would change what the
  // tool does: a connection or a demo password exported in the developer's shell would otherwise
  // decide the result. The removals come before the loop over `env`, so that a value a test passes
  // wins.
  QProcessEnvironment e = QProcessEnvironment::systemEnvironment();
  e.remove(QStringLiteral("QX_SCHEMA_CONNECTION"));
  e.remove(QStringLiteral("QX_DEMO_ADMIN_PASSWORD"));
  e.remove(QStringLiteral("QX_DEMO_USER_PASSWORD"));
  e.remove(QStringLiteral("QX_DEMO_CASHIER_PASSWORD"));
  for (const auto& [k, v] : env) {
    // An empty value means "make sure it is unset". The tests on the login's password use this for
    // QX_CLAVE_BASE_DATOS, which is not among the variables removed above and could be inherited
    // from the shell.
    if (v.isEmpty()) {
      e.remove(k);
    } else {
      e.insert(k, v);
    }
  }
  // QProcess reads the environment when it starts the child, so this has to come before start().
  p.setProcessEnvironment(e);
  p.start(qxtest::BuiltProgram(QStringLiteral("qx_schema")), args);
  ToolRun r;
  // With no process there is no output to read; the reason goes into err, where Show() prints it
  // beside the exit code of -1.
  if (!p.waitForStarted(10000)) {
    r.err = "could not start " + qxtest::BuiltProgram(QStringLiteral("qx_schema"));
    return r;
  }
  // Closing the write channel gives the tool an end of file once the pending input is written. A
  // run that reads its connection or password from standard input then sees the input end instead
  // of waiting for more.
  if (!input.isEmpty()) p.write(input);
  p.closeWriteChannel();
  p.waitForFinished(120000);
  // exitCode() has no meaning after a crash, so that case is turned into -1.
  r.exitCode = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
  r.out = QString::fromUtf8(p.readAllStandardOutput());
  r.err = QString::fromUtf8(p.readAllStandardError());
  return r;
}

// A copy of the schema with a last file whose statement the engine refuses (the synonym exists).
void CopyWithAFailingLastFile(const QTemporaryDir& copy) {
  // A failed ASSERT leaves this function and not the test that called it. Callers wrap the call in
  // ASSERT_NO_FATAL_FAILURE; without that they would go on with half a copy and blame the tool for
  // the result.
  ASSERT_TRUE(copy.isValid());
  // The statistics folder is not copied, so the copy serves a plain "create" and not one with
  // --statistics.
  for (const QString& sub : {QStringLiteral("tables"), QStringLiteral("views"), QStringLiteral("engine")}) {
    QDir().mkpath(copy.filePath(sub));
    const QDir from(SchemaDir() + "/" + sub);
    for (const QString& f : from.entryList({QStringLiteral("*.sql")}, QDir::Files)) {
      ASSERT_TRUE(QFile::copy(from.filePath(f), copy.filePath(sub + "/" + f)));
    }
  }
  // The tests look for this file name in the tool's error output, which shows that the run got as
  // far as this statement and failed there and not earlier. The file is flushed and closed when
  // `bad` goes out of scope at the end of the function, before the tool is run on the copy.
  QFile bad(copy.filePath(QStringLiteral("views/zz_bad.sql")));
  ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
  bad.write("CREATE VIEW SS_TA_MENU AS SELECT * FROM TA_MENU;\n");
}

// The result is a std::string because it is streamed into GoogleTest's failure messages, which can
// then show the tool's whole output.
std::string Show(const ToolRun& r) {
  return ("exit " + QString::number(r.exitCode) + "\nstdout:\n" + r.out + "\nstderr:\n" + r.err).toStdString();
}

// Turns a column value into text that compares alike on both engines. NULL and Empty both give a
// null QString, which Qt holds equal to an empty one, so a test that compares with QString() does
// not tell NULL from an empty text. Booleans give "1" or "0", and a type not listed here gives
// "?".
QString Text(const vb::Variant& v) {
  if (v.IsNull() || v.IsEmpty()) return QString();
  if (v.IsText()) return v.AsString();
  return std::visit(
      [](const auto& x) -> QString {
        using T = std::decay_t<decltype(x)>;
        if constexpr (std::is_same_v<T, bool>) {
          return x ? QStringLiteral("1") : QStringLiteral("0");
        } else if constexpr (std::is_integral_v<T>) {
          return QString::number(static_cast<long long>(x));
        } else if constexpr (std::is_floating_point_v<T>) {
          return QString::number(x);
        } else if constexpr (std::is_same_v<T, vb::Currency>) {
          return QString::number(x.ToDouble());
        } else {
          return QStringLiteral("?");
        }
      },
      v.Raw());
}

// Text that is not a whole number gives 0, and that includes the "<no row>" of Scalar().
long long Number(const vb::Variant& v) { return Text(v).toLongLong(); }

// The rows of a query, each column as text, in the query's order.
std::vector<QStringList> Rows(ado::Connection& c, const QString& sql) {
  // A statement that opens no recordset gives the same empty list as a query without rows. A
  // statement that fails does not come back here at all: the data layer's exception goes up to the
  // test.
  std::vector<QStringList> rows;
  ado::RecordsetPtr rs = c.Execute(sql);
  if (!rs || rs->State() != ado::adStateOpen) return rows;
  while (!rs->Eof()) {
    QStringList row;
    for (int i = 0; i < rs->Fields().Count(); ++i) row << Text(rs->Fields(i).Value());
    rows.push_back(row);
    rs->MoveNext();
  }
  return rows;
}

// "<no row>" keeps a query without rows apart from one whose value is NULL or empty. toInt() turns
// that text into 0, so a caller that converts the result to a number should use a query that
// returns a row, such as SELECT COUNT(*).
QString Scalar(ado::Connection& c, const QString& sql) {
  const auto rows = Rows(c, sql);
  return rows.empty() || rows.front().isEmpty() ? QStringLiteral("<no row>") : rows.front().front();
}

// Names are upper-cased so that the engines' own letter case does not matter, but their order is
// kept: comparing two lists also compares the order of the columns. They come from the recordset's
// fields and not from a row, so an empty table has its names too.
QStringList ColumnNames(ado::Connection& c, const QString& table) {
  QStringList names;
  ado::RecordsetPtr rs = c.Execute("SELECT * FROM " + table);
  if (!rs || rs->State() != ado::adStateOpen) return names;
  for (int i = 0; i < rs->Fields().Count(); ++i) names << rs->Fields(i).Name().toUpper();
  return names;
}

// The CREATE TABLE statements of the .sql files of a folder, by upper-cased table name, with
// comments dropped and blanks made single.
std::map<QString, QString> CreateTableStatements(const QString& folder) {
  std::map<QString, QString> found;
  const QDir d(folder);
  for (const QString& name : d.entryList({QStringLiteral("*.sql")}, QDir::Files, QDir::Name)) {
    QFile f(d.filePath(name));
    if (!f.open(QIODevice::ReadOnly)) continue;
    QString text = QString::fromUtf8(f.readAll());
    // Comments go before the text is cut at ";", because a semicolon inside one would split a
    // statement in two. For instance "CREATE TABLE Ta_X (\n  A INT -- id; key\n);" becomes "CREATE
    // TABLE Ta_X ( A INT )", stored under TA_X. The cut knows nothing of quoted text, so the
    // statements must hold no ";" or "--" inside a literal.
    text.remove(QRegularExpression(QStringLiteral("--[^\n]*")));
    for (const QString& s : text.split(';')) {
      const QString st = s.simplified();
      static const QRegularExpression create(QStringLiteral("^CREATE TABLE (\\w+)"),
                                             QRegularExpression::CaseInsensitiveOption);
      const auto m = create.match(st);
      // A table declared a second time replaces the first one without notice; the SchemaFiles test
      // counts the declarations to catch that.
      if (m.hasMatch()) found[m.captured(1).toUpper()] = st;
    }
  }
  return found;
}

// Table and view names of a database, upper-cased.
std::map<QString, QString> TablesAndViews(ado::Connection& c) {
  // The map goes from name to type, "TABLE" or "VIEW". Both are upper-cased so that a lookup by a
  // name from CreateTableStatements() works on either engine.
  std::map<QString, QString> objects;
  ado::RecordsetPtr rs = c.OpenSchema(ado::adSchemaTables);
  while (rs && rs->State() == ado::adStateOpen && !rs->Eof()) {
    objects[Text(rs->Fields(QStringLiteral("TABLE_NAME")).Value()).toUpper()] =
        Text(rs->Fields(QStringLiteral("TABLE_TYPE")).Value()).toUpper();
    rs->MoveNext();
  }
  return objects;
}

// The native number of the first provider error of a failing statement (0 when it ran).
int NativeErrorOf(ado::Connection& c, const QString& sql) {
  // The provider's first error comes first, then the number carried by the exception; -1 stands
  // for a failure that brings neither. Only AdoError is caught: any other exception goes up and
  // fails the test.
  try {
    c.Execute(sql);
  } catch (const ado::AdoError& e) {
    if (c.Errors().Count() > 0) return c.Errors().Item(0).NativeError();
    return e.NativeError() != 0 ? e.NativeError() : -1;
  }
  return 0;
}

// The synonym of a table: "SS_" + its name, but for the one the program spells otherwise.
QString SynonymOf(const QString& table) {
  // Expects the upper-cased name that CreateTableStatements() uses as its key. TA_MENU gives
  // SS_TA_MENU; the exception has one more underscore, between CUENTAS and DIARIO.
  if (table == QLatin1String("AC_CUENTASDIARIO_CCOSTO")) return QStringLiteral("SS_AC_CUENTAS_DIARIO_CCOSTO");
  return "SS_" + table;
}

// One fresh, empty database of the engine under test, and the way to reach it.
class SchemaOnEngine : public ::testing::TestWithParam<const char*> {
 protected:
  // The drivers are registered before anything opens a connection. For SQLite this makes just the
  // folder and the connection string: the file itself is left for the tool to create, which lets
  // the failing-script test check that no file remains. For PostgreSQL the database exists already
  // and is kept by pg_ for the length of the test.
  void SetUp() override {
    ado::RegisterDrivers();
    ASSERT_TRUE(dir_.isValid());
    if (IsPostgres()) {
      QX_PG_DATABASE(db);
      pg_ = std::move(db);
      connection_ = pg_->connectionString();
    } else {
      connection_ = "PROVIDER=SQLITE;Database =" + dir_.filePath(QStringLiteral("demo.sqlite")) + ";";
    }
  }

  // The text must match the one given to INSTANTIATE_TEST_SUITE_P below; any other parameter would
  // be run as SQLite.
  bool IsPostgres() const { return QString::fromLatin1(GetParam()) == QLatin1String("PostgreSQL"); }

  // Returns the run unchecked, since some tests expect it to be refused. The three passwords are
  // passed whatever `extra` holds, so a demo made through here has known ones.
  ToolRun Create(QStringList extra = {}) {
    QStringList args{QStringLiteral("create"), QStringLiteral("--connection"), connection_,
                     QStringLiteral("--schema"), SchemaDir()};
    args << extra;
    return RunTool(args, {{QStringLiteral("QX_DEMO_ADMIN_PASSWORD"), QString::fromUtf8(kAdminPassword)},
                          {QStringLiteral("QX_DEMO_USER_PASSWORD"), QString::fromUtf8(kUserPassword)},
                          {QStringLiteral("QX_DEMO_CASHIER_PASSWORD"), QString::fromUtf8(kCashierPassword)}});
  }

  // The ASSERT ends this helper and not the test, which is why callers ask HasFatalFailure() right
  // after it and stop there.
  void CreateDemo() {
    const ToolRun r = Create({QStringLiteral("--demo")});
    ASSERT_EQ(r.exitCode, 0) << Show(r);
  }

  // A new connection to the same database at each call. The tests that run the tool again on that
  // database close theirs first and open another afterwards, so they read what the tool left.
  ado::Connection Open() {
    ado::Connection c;
    c.Open(connection_);
    return c;
  }

  QTemporaryDir dir_;
  // Members are destroyed in reverse order, so the PostgreSQL database is let go before the
  // temporary folder. It stays null on SQLite.
  std::unique_ptr<qxtest::PgTestDatabase> pg_;
  QString connection_;
};

// Compares two independent sources: the tables as the .sql files declare them and the objects the
// database reports. A table the tool skipped, or one added without its synonym, is reported by
// name through the trace.
TEST_P(SchemaOnEngine, AppliesCleanlyAndEveryTableHasItsSynonym) {
  CreateDemo();
  if (HasFatalFailure()) return;
  ado::Connection c = Open();
  const std::map<QString, QString> objects = TablesAndViews(c);
  const std::map<QString, QString> declared = CreateTableStatements(SchemaDir() + "/tables");
  ASSERT_FALSE(declared.empty());
  for (const auto& [table, statement] : declared) {
    SCOPED_TRACE(table.toStdString());
    ASSERT_EQ(objects.count(table), 1u) << "table missing";
    EXPECT_EQ(objects.at(table), QStringLiteral("TABLE"));
    const QString synonym = SynonymOf(table);
    ASSERT_EQ(objects.count(synonym), 1u) << "synonym missing";
    EXPECT_EQ(objects.at(synonym), QStringLiteral("VIEW"));
    // Same columns in the same order, and below it the same number of rows: a synonym that left
    // out a column, was made before one was added, or filtered rows would differ in one of the
    // two.
    EXPECT_EQ(ColumnNames(c, synonym), ColumnNames(c, table));
    EXPECT_EQ(Scalar(c, "SELECT COUNT(*) FROM " + synonym), Scalar(c, "SELECT COUNT(*) FROM " + table));
  }
  // Every view of the schema is a synonym of one of its tables, or one of the views that the
  // other files of views/ declare (VT_CLIENTES...).
  QStringList synonyms;
  // This list becomes the set of view names that are allowed to exist, for the reverse check at
  // the end of the test.
  for (const auto& [table, statement] : declared) synonyms << SynonymOf(table);
  static const QRegularExpression kView(QStringLiteral("CREATE\\s+VIEW\\s+(\\w+)"), QRegularExpression::CaseInsensitiveOption);
  for (const QFileInfo& f : QDir(SchemaDir() + "/views").entryInfoList({"*.sql"}, QDir::Files)) {
    // The views of this file have to be justified by a table. If they were added to the allowed
    // list like those of the other files, a synonym left over from a table that is gone would pass
    // the check below.
    if (f.fileName() == QLatin1String("synonyms.sql")) continue;
    QFile file(f.filePath());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    for (auto m = kView.globalMatch(QString::fromUtf8(file.readAll())); m.hasNext();) {
      const QString name = m.next().captured(1).toUpper();
      synonyms << name;
      EXPECT_EQ(objects.count(name), 1u) << name.toStdString() << " missing";
    }
  }
  // The reverse direction: the loops above find what is missing, this one finds a view in the
  // database that no table and no file of views/ accounts for.
  for (const auto& [name, type] : objects) {
    if (type != QLatin1String("VIEW")) continue;
    EXPECT_TRUE(synonyms.contains(name)) << name.toStdString() << " names no table of the schema";
  }
}

// The stock on hand follows the movements from the creation on; an existing company whose
// balances were kept otherwise is brought in step with its movements by "saldos", and keeps
// following them.
TEST_P(SchemaOnEngine, StockBalancesFollowTheMovementsAndSaldosBringsThemInStep) {
  // A quantity as the connection reads it back; -1 without a row.
  const auto Cantidad = [](ado::Connection& c, const QString& sql) {
    // Reads the number itself and not its text, so no digits are lost. A missing row gives -1,
    // which keeps "no balance row" apart from a balance of 0.
    ado::RecordsetPtr rs = c.Execute(sql);
    return rs && rs->State() == ado::adStateOpen && !rs->Eof() ? vb::CDbl(rs->Fields(0).Value()) : -1.0;
  };
  // Made without --demo. The check on the output of "saldos" further down expects exactly one
  // article and deposit, so the company must hold no movements but the ones this test writes.
  const ToolRun creada = Create();
  ASSERT_EQ(creada.exitCode, 0) << Show(creada);
  const QString saldo = QStringLiteral("SELECT CANTIDADUD FROM STK_SALDOS WHERE IDARTICULO = 'A1' AND IDDEPOSITO = '   1'");
  // The first number goes into both CANTIDAD and CANTIDADUD, the second into CANT_KG. Article and
  // deposit are fixed, so these rows all add to the one balance that `saldo` reads.
  const auto movimiento = [](const char* cantidad, const char* kilos) {
    return QStringLiteral("INSERT INTO V_MV_STOCK (TC, IDCOMPROBANTE, IDDEPOSITO, IDARTICULO, CANTIDAD, CANTIDADUD, CANT_KG) "
                          "VALUES ('AJP', '000100000001X', '   1', 'A1', %1, %1, %2)")
        .arg(QLatin1String(cantidad), QLatin1String(kilos));
  };
  {
    ado::Connection c = Open();
    c.Execute(movimiento("10", "20"));
    c.Execute(movimiento("-4", "-8"));
    // 10 - 4 = 6 units, and 20 - 8 = 12 kilos in the next check. That one looks the article up as
    // 'a1' though it was written 'A1'.
    EXPECT_EQ(Cantidad(c, saldo), 6);
    EXPECT_EQ(Cantidad(c, "SELECT CANTIDADKG FROM STK_SALDOS WHERE IDARTICULO = 'a1'"), 12) << "codes as the engine compares them";
    // An update must take the old quantity out and put the new one in: 10 - 5 = 5. A balance that
    // merely added the new value would give 1. Deleting the row then gives back its 5, for 10.
    c.Execute(QStringLiteral("UPDATE V_MV_STOCK SET CANTIDADUD = -5 WHERE CANTIDADUD = -4"));
    EXPECT_EQ(Cantidad(c, saldo), 5);
    c.Execute(QStringLiteral("DELETE FROM V_MV_STOCK WHERE CANTIDADUD = -5"));
    EXPECT_EQ(Cantidad(c, saldo), 10);
    c.BeginTrans();
    c.Execute(movimiento("-3", "0"));
    c.RollbackTrans();
    EXPECT_EQ(Cantidad(c, saldo), 10) << "a movement rolled back moves nothing";
    // Rows of one statement (one without a deposit, one without its base quantity), changed again
    // in the same transaction: the balance takes them all at the commit.
    c.BeginTrans();
    // Three rows at once. The first counts 2; the one without a deposit must not reach the balance
    // of deposit 1; the last has no CANTIDADUD, so its CANTIDAD of 3 counts instead. The update
    // that follows makes the first one 4, so the commit gives 10 + 4 + 3 = 17. Taking the first
    // row at both its values would give 19.
    c.Execute(QStringLiteral("INSERT INTO V_MV_STOCK (TC, IDCOMPROBANTE, IDDEPOSITO, IDARTICULO, CANTIDAD, CANTIDADUD, CANT_KG) "
                             "VALUES ('AJP', '000100000002X', '   1', 'A1', 2, 2, 0), "
                             "('AJP', '000100000002X', NULL, 'A1', 50, 50, 0), "
                             "('AJP', '000100000002X', '   1', 'A1', 3, NULL, 1)"));
    c.Execute(QStringLiteral("UPDATE V_MV_STOCK SET CANTIDADUD = 4 WHERE IDCOMPROBANTE = '000100000002X' AND CANTIDADUD = 2"));
    c.CommitTrans();
    EXPECT_EQ(Cantidad(c, saldo), 17) << "10, the row changed to 4 and the row of 3 without a base quantity";
    c.Execute(QStringLiteral("DELETE FROM V_MV_STOCK WHERE IDCOMPROBANTE = '000100000002X'"));
    EXPECT_EQ(Cantidad(c, saldo), 10);
    // Kept by other means: a balance typed apart from the movements.
    c.Execute(QStringLiteral("UPDATE STK_SALDOS SET CANTIDADUD = 99"));
    // A balance with no movement behind it, beside A1's, which now says 99 where the movements say
    // 10. "saldos" has to correct the one and drop the other.
    c.Execute(QStringLiteral("INSERT INTO STK_SALDOS (IDARTICULO, IDDEPOSITO, CANTIDADUD, CANTIDADKG) VALUES ('B2', '   1', 7, 0)"));
    // Closed so that the tool works on the database without another connection held by the test.
    c.Close();
  }
  const ToolRun r = RunTool({QStringLiteral("saldos"), QStringLiteral("--connection"), connection_, QStringLiteral("--schema"),
                             SchemaDir()});
  ASSERT_EQ(r.exitCode, 0) << Show(r);
  // One pair is left: of the movements written above, just the first of 10 still exists. The row
  // of B2 must not be counted.
  EXPECT_TRUE(r.out.contains(QLatin1String("Saldos de stock al dia con los movimientos: 1 articulos por deposito"))) << Show(r);
  ado::Connection c = Open();
  EXPECT_EQ(Cantidad(c, saldo), 10);
  EXPECT_EQ(Scalar(c, "SELECT COUNT(*) FROM STK_SALDOS WHERE IDARTICULO = 'B2'").toInt(), 0) << "no movement, no stock";
  // The rebuild must leave the balance still following new movements: 10 - 1 = 9. A tool that
  // corrected the totals but lost what keeps them up to date would still show 10 here.
  c.Execute(movimiento("-1", "0"));
  EXPECT_EQ(Cantidad(c, saldo), 9);
  // Run again, nothing changes.
  c.Close();
  const ToolRun otra = RunTool({QStringLiteral("saldos"), QStringLiteral("--connection"), connection_, QStringLiteral("--schema"),
                                SchemaDir()});
  ASSERT_EQ(otra.exitCode, 0) << Show(otra);
  ado::Connection d = Open();
  // The 9 includes a movement written after the first run, so this also shows that a second run
  // neither goes back to the earlier total nor counts movements twice.
  EXPECT_EQ(Cantidad(d, saldo), 9);
}

// A company made before a table, a column of a table it has, an index and a view of the schema
// came is given them by "actualiza", in one run, its rows kept; run again, nothing more is added.
TEST_P(SchemaOnEngine, ActualizaGivesAnOlderCompanyWhatTheSchemaAdded) {
  const ToolRun creada = Create();
  ASSERT_EQ(creada.exitCode, 0) << Show(creada);
  {
    ado::Connection c = Open();
    // The drops go from the outermost view inwards, then the synonym, then the table. PostgreSQL
    // refuses to drop an object that others read, so a new view over one of these has to be
    // dropped ahead of it here.
    c.Execute(QStringLiteral("DROP VIEW VT_V_MV_INSUMOS_NPPENDIENTEud"));
    c.Execute(QStringLiteral("DROP VIEW V_RemitosPendientes"));
    c.Execute(QStringLiteral("DROP VIEW VT_V_MV_INSUMOS_APLICACION"));
    c.Execute(QStringLiteral("DROP VIEW VT_V_MV_INSUMOS_APLICADOS"));
    c.Execute(QStringLiteral("DROP VIEW SS_V_MV_CPTEINSUMOS_ORIGENES"));
    c.Execute(QStringLiteral("DROP TABLE V_MV_CPTEINSUMOS_ORIGENES"));
    c.Execute(QStringLiteral("DROP INDEX IX_V_MV_CPTEINSUMOS_ORIGEN"));
    // The synonym goes first for the same reason: it reads the column, and PostgreSQL would refuse
    // to drop the column while a view uses it.
    c.Execute(QStringLiteral("DROP VIEW SS_V_TA_UNIDADNEGOCIO"));
    c.Execute(QStringLiteral("ALTER TABLE V_TA_UNIDADNEGOCIO DROP COLUMN SUCURSALCUENTA"));
    c.Execute(QStringLiteral("INSERT INTO V_TA_UNIDADNEGOCIO (CODIGO, DESCRIPCION) VALUES ('   1', 'CASA CENTRAL')"));
    c.Execute(QStringLiteral("INSERT INTO V_MV_CPTE (TC, IDCOMPROBANTE, IDCOMPLEMENTO, ANULADA) VALUES ('FC', '000100000001A', 0, 0)"));
    // A line of an invoice that took 5 of article A1 from voucher RM 000100000001R. It names its
    // origin in its own columns, with no row in the table of shares, which was dropped above. The
    // checks on CantidadAplicada start from this line.
    c.Execute(QStringLiteral("INSERT INTO V_MV_CPTEINSUMOS (TC, IDCOMPROBANTE, IDCOMPLEMENTO, SECUENCIA, IDARTICULO, CANTIDAD, TC_ORIGEN, "
                             "IDCOMPROBANTEORIGEN) VALUES ('FC', '000100000001A', 0, 1, 'A1', 5, 'RM', '000100000001R')"));
    // The unpaid vouchers as an earlier version listed them: due on their date. An invoice due in
    // 30 days and one stored without a due date.
    for (const char* v : {"VE_SALDOAPLICACION", "VE_CPTES_SALDOS_TODOS_UNEG", "Ve_SaldosCta", "VE_CPTES_IMPAGOS"})
      c.Execute(QStringLiteral("DROP VIEW ") + QLatin1String(v));
    // The view exists when the update runs, with an outdated definition that takes FECHA as the
    // due date. An update that merely added missing views would leave it so, and the checks on
    // VENCIMIENTO and SALDO_MONEDA would fail.
    c.Execute(QStringLiteral("CREATE VIEW VE_CPTES_IMPAGOS AS SELECT TC, IDCOMPROBANTE, CUENTA, FECHA, IMPORTE AS SALDO, "
                             "FECHA AS VENCIMIENTO FROM V_MV_CPTE WHERE ANULADA = 0"));
    // Dates are written day first: 3 January 2027, due 2 February. The voucher after it leaves
    // FECHAESTFIN out, for the case that falls back on its own date.
    c.Execute(QStringLiteral("INSERT INTO V_MV_CPTE (TC, IDCOMPROBANTE, IDCOMPLEMENTO, FECHA, FECHAESTFIN, CUENTA, IMPORTE, ANULADA) "
                             "VALUES ('FC', '000100000002A', 0, '03/01/2027', '02/02/2027', '2101', 121, 0)"));
    c.Execute(QStringLiteral("INSERT INTO V_MV_CPTE (TC, IDCOMPROBANTE, IDCOMPLEMENTO, FECHA, CUENTA, IMPORTE, ANULADA) "
                             "VALUES ('ND', '000100000003A', 0, '04/01/2027', '2101', 50, 0)"));
    // An invoice kept in dollars (currency 2 at 1030), as the save writes its header.
    c.Execute(QStringLiteral("INSERT INTO V_MV_CPTE (TC, IDCOMPROBANTE, IDCOMPLEMENTO, FECHA, FECHAESTFIN, CUENTA, IMPORTE, MONEDA, "
                             "COTIZACION, ANULADA) VALUES ('FC', '000100000004A', 0, '05/01/2027', '04/02/2027', '2101', 14.11, "
                             "'   2', 1030, 0)"));
    c.Close();
  }
  // Kept as a lambda because the same command is run twice: once to bring the company up to date
  // and once to show that nothing is left to add.
  const auto actualiza = [this] {
    return RunTool({QStringLiteral("actualiza"), QStringLiteral("--connection"), connection_, QStringLiteral("--schema"), SchemaDir()});
  };
  const ToolRun r = actualiza();
  ASSERT_EQ(r.exitCode, 0) << Show(r);
  // Three indexes: the one dropped by name above and two that went with the dropped table. The
  // PostgreSQL test further down, which drops the same table but not that index, expects 2. An
  // index added to V_MV_CPTEINSUMOS_ORIGENES changes both numbers.
  EXPECT_TRUE(r.out.contains(QLatin1String("Esquema al dia: 1 tablas y 3 indices agregados"))) << Show(r);
  EXPECT_TRUE(r.out.contains(QLatin1String("Columnas agregadas a tablas existentes: 1"))) << Show(r);
  ado::Connection c = Open();
  EXPECT_EQ(Scalar(c, "SELECT COUNT(*) FROM V_TA_UNIDADNEGOCIO WHERE CODIGO = '   1' AND SUCURSALCUENTA IS NULL").toInt(), 1)
      << "the unit kept, the column added empty";
  // Written through the table and read through its synonym: a view made before the column existed
  // would not show it.
  c.Execute(QStringLiteral("UPDATE V_TA_UNIDADNEGOCIO SET SUCURSALCUENTA = 1 WHERE CODIGO = '   1'"));
  EXPECT_EQ(Scalar(c, "SELECT SUCURSALCUENTA FROM SS_V_TA_UNIDADNEGOCIO WHERE CODIGO = '   1'").toInt(), 1) << "its synonym made anew";
  // With no row in the table of shares, the view has to fall back on the line's own CANTIDAD, 5.
  EXPECT_EQ(Scalar(c, "SELECT CantidadAplicada FROM VT_V_MV_INSUMOS_APLICACION WHERE IDCOMPROBANTEORIGEN = '000100000001R'").toInt(), 5)
      << "the line's own quantity, read by the view made anew";
  // Once the line has a share, the share of 3 replaces the 5; it is not added to it, which would
  // give 8.
  c.Execute(QStringLiteral("INSERT INTO V_MV_CPTEINSUMOS_ORIGENES (TC, IDCOMPROBANTE, IDCOMPLEMENTO, SECUENCIA, IDARTICULO, TC_ORIGEN, "
                           "IDCOMPROBANTEORIGEN, CANTIDAD) VALUES ('FC', '000100000001A', 0, 1, 'A1', 'RM', '000100000001R', 3)"));
  EXPECT_EQ(Scalar(c, "SELECT CantidadAplicada FROM VT_V_MV_INSUMOS_APLICACION WHERE IDCOMPROBANTEORIGEN = '000100000001R'").toInt(), 3)
      << "the line's share, once it has one";
  EXPECT_EQ(Scalar(c, "SELECT TC FROM VT_V_MV_INSUMOS_APLICADOS WHERE IDCOMPROBANTEORIGEN = '000100000001R'").trimmed(),
            QStringLiteral("FC"))
      << "the voucher that took";
  // A credit note that freed the note gives back what the invoice took of it.
  c.Execute(QStringLiteral("INSERT INTO V_MV_CPTE (TC, IDCOMPROBANTE, IDCOMPLEMENTO, ANULADA) VALUES ('NC', '000100000001A', 0, 0)"));
  // A share of -3 on the same origin brings 3 - 3 = 0. The line's own 5 must not come back,
  // because the line still has its share.
  c.Execute(QStringLiteral("INSERT INTO V_MV_CPTEINSUMOS_ORIGENES (TC, IDCOMPROBANTE, IDCOMPLEMENTO, SECUENCIA, IDARTICULO, TC_ORIGEN, "
                           "IDCOMPROBANTEORIGEN, CANTIDAD) VALUES ('NC', '000100000001A', 0, 1, 'A1', 'RM', '000100000001R', -3)"));
  EXPECT_EQ(Scalar(c, "SELECT CantidadAplicada FROM VT_V_MV_INSUMOS_APLICACION WHERE IDCOMPROBANTEORIGEN = '000100000001R'").toInt(), 0);
  // Reading the view also shows that the update created it again: a view that does not exist would
  // make the query fail instead of returning a count.
  EXPECT_EQ(Scalar(c, "SELECT COUNT(*) FROM V_RemitosPendientes").toInt(), 0);
  // The unpaid vouchers made anew: each due on the date it stored, or on its own date.
  for (const auto& [tc, id, vence] : {std::tuple{"FC", "000100000002A", "02/02/2027"}, std::tuple{"ND", "000100000003A", "04/01/2027"},
                                      std::tuple{"FC", "000100000004A", "04/02/2027"}}) {
    // The due date is compared by the engine, inside WHERE, so the check does not depend on how
    // Text() would show a date. The expected count of 1 also fails if a voucher is listed twice.
    EXPECT_EQ(Scalar(c, QStringLiteral("SELECT COUNT(*) FROM VE_CPTES_IMPAGOS WHERE TC = '%1' AND IDCOMPROBANTE = '%2' AND "
                                       "VENCIMIENTO = '%3'")
                            .arg(QLatin1String(tc), QLatin1String(id), QLatin1String(vence)))
                  .toInt(),
              1)
        << tc;
  }
  // 14.11 x 1030 = 14533.3. The exact comparison of doubles works because Text() has already cut
  // the value to six significant digits.
  EXPECT_EQ(Scalar(c, "SELECT SALDO FROM VE_CPTES_IMPAGOS WHERE IDCOMPROBANTE = '000100000004A'").toDouble(), 14533.3)
      << "the dollar invoice's open amount in pesos at its rate";
  EXPECT_EQ(Scalar(c, "SELECT COUNT(*) FROM VE_CPTES_IMPAGOS WHERE IDCOMPROBANTE = '000100000004A' AND SALDO_MONEDA = 14.11 "
                     "AND COTIZACION = 1030").toInt(),
            1)
      << "and in its own currency, with its rate";
  // 121 + 50 + 14533.3: the two vouchers in pesos and the dollar invoice at its rate. The first
  // invoice of this test has no CUENTA, so it takes no part in the total of 2101.
  EXPECT_EQ(Scalar(c, "SELECT Saldo FROM Ve_SaldosCta WHERE Cuenta = '2101'").toDouble(), 171 + 14533.3)
      << "the views over it made anew too";
  c.Close();
  const ToolRun otra = actualiza();
  ASSERT_EQ(otra.exitCode, 0) << Show(otra);
  // The second run must find everything in place. A table or index the tool failed to recognise as
  // present would be counted again here.
  EXPECT_TRUE(otra.out.contains(QLatin1String("Esquema al dia: 0 tablas y 0 indices agregados"))) << Show(otra);
  EXPECT_TRUE(otra.out.contains(QLatin1String("Columnas agregadas a tablas existentes: 0"))) << Show(otra);
}

// Each case runs two statements: the first must work and the second must be refused or accepted as
// `duplicate` says. The accepted cases matter as much as the refused ones, as they show that a key
// is not wider than it should be or that a table has no unique key on those columns.
TEST_P(SchemaOnEngine, UniqueKeysRefuseDuplicates) {
  CreateDemo();
  if (HasFatalFailure()) return;
  ado::Connection c = Open();
  struct Case {
    const char* what;
    const char* first;
    const char* second;
    bool duplicate;
  };
  // The rows stay in the database from one case to the next, so their order counts: the case on
  // trailing blanks relies on the PEREZ of the case before it. "SELECT 1" is a first statement
  // that does nothing, used where the row to collide with is there already, from an earlier case
  // or from the demo company.
  const Case cases[] = {
      {"user names ignore letter case", "INSERT INTO TA_USUARIOS (NOMBRE, SISTEMA) VALUES ('PEREZ', 'KV000PR')",
       "INSERT INTO TA_USUARIOS (NOMBRE, SISTEMA) VALUES ('perez', 'QUIV')", true},
      {"user names ignore trailing blanks", "SELECT 1",
       "INSERT INTO TA_USUARIOS (NOMBRE, SISTEMA) VALUES ('PEREZ ', 'KV000PR')", true},
      {"menu entry", "INSERT INTO TA_MENU (Clave, Proceso, Nombre) VALUES ('X01', 'A', 'A')",
       "INSERT INTO TA_MENU (Clave, Proceso, Nombre) VALUES ('X01', 'B', 'B')", true},
      {"user task", "INSERT INTO TA_TAREAS (USUARIO, TAREA) VALUES ('PEREZ', 'X01')",
       "INSERT INTO TA_TAREAS (USUARIO, TAREA) VALUES ('PEREZ', 'X01')", true},
      {"another task of the same user", "INSERT INTO TA_TAREAS (USUARIO, TAREA) VALUES ('GOMEZ', 'X01')",
       "INSERT INTO TA_TAREAS (USUARIO, TAREA) VALUES ('GOMEZ', 'X02')", false},
      {"business unit", "INSERT INTO V_TA_UNIDADNEGOCIO (CODIGO, DESCRIPCION) VALUES ('  92', 'A')",
       "INSERT INTO V_TA_UNIDADNEGOCIO (CODIGO, DESCRIPCION) VALUES ('  92', 'B')", true},
      {"deposit", "INSERT INTO V_TA_DEPOSITO (IDDEPOSITO, DESCRIPCION) VALUES ('   2', 'A')",
       "INSERT INTO V_TA_DEPOSITO (IDDEPOSITO, DESCRIPCION) VALUES ('   2', 'B')", true},
      {"cash box", "INSERT INTO V_TA_CAJAS (IDCAJAS, DESCRIPCION) VALUES ('   7', 'CAJA 7')",
       "INSERT INTO V_TA_CAJAS (IDCAJAS, DESCRIPCION) VALUES ('   7', 'CAJA 7')", true},
      {"leading blanks make another cash box", "INSERT INTO V_TA_CAJAS (IDCAJAS, DESCRIPCION) VALUES ('   8', 'A')",
       "INSERT INTO V_TA_CAJAS (IDCAJAS, DESCRIPCION) VALUES ('8', 'B')", false},
      {"the demo cash box", "SELECT 1", "INSERT INTO V_TA_CAJAS (IDCAJAS, DESCRIPCION) VALUES ('   1', 'CAJA 1')",
       true},
      {"remote point of sale", "INSERT INTO V_TA_TPV (CODIGO, DESCRIPCION) VALUES ('   3', 'A')",
       "INSERT INTO V_TA_TPV (CODIGO, DESCRIPCION) VALUES ('   3', 'B')", true},
      {"account reserved to a group", "INSERT INTO MA_CUENTAS_USUARIOS (CUENTA, GRUPOUSER) VALUES ('1001', 'VENTAS')",
       "INSERT INTO MA_CUENTAS_USUARIOS (CUENTA, GRUPOUSER) VALUES ('1001', 'VENTAS')", true},
      {"the same account for another group",
       "INSERT INTO MA_CUENTAS_USUARIOS (CUENTA, GRUPOUSER) VALUES ('1002', 'VENTAS')",
       "INSERT INTO MA_CUENTAS_USUARIOS (CUENTA, GRUPOUSER) VALUES ('1002', 'CAJA')", false},
      {"voucher book", "INSERT INTO V_TA_CPTE (CODIGO, TALONARIO, A_SUC_DEFAULT) VALUES ('ZF', 1, '0001')",
       "INSERT INTO V_TA_CPTE (CODIGO, TALONARIO, A_SUC_DEFAULT) VALUES ('ZF', 1, '0002')", true},
      {"the demo invoice book", "SELECT 1",
       "INSERT INTO V_TA_CPTE (CODIGO, TALONARIO, A_SUC_DEFAULT) VALUES ('FC', 1, '0002')", true},
      {"another book of the type", "INSERT INTO V_TA_CPTE (CODIGO, TALONARIO, A_SUC_DEFAULT) VALUES ('ZN', 1, '0001')",
       "INSERT INTO V_TA_CPTE (CODIGO, TALONARIO, A_SUC_DEFAULT) VALUES ('ZN', 2, '0001')", false},
      {"voucher header", "INSERT INTO V_MV_CPTE (TC, IDCOMPROBANTE, IDCOMPLEMENTO) VALUES ('FC', '0001-00000001A', 0)",
       "INSERT INTO V_MV_CPTE (TC, IDCOMPROBANTE, IDCOMPLEMENTO) VALUES ('FC', '0001-00000001A', 0)", true},
      {"another complement of the voucher",
       "INSERT INTO V_MV_CPTE (TC, IDCOMPROBANTE, IDCOMPLEMENTO) VALUES ('FC', '0001-00000002A', 0)",
       "INSERT INTO V_MV_CPTE (TC, IDCOMPROBANTE, IDCOMPLEMENTO) VALUES ('FC', '0001-00000002A', 1)", false},
      {"rubro", "INSERT INTO V_ta_Rubros (IdRubro, Descripcion) VALUES ('  90', 'A')",
       "INSERT INTO V_ta_Rubros (IdRubro, Descripcion) VALUES ('  90', 'B')", true},
      {"article type", "INSERT INTO V_ta_TipoArticulo (IdTipo, Descripcion) VALUES ('  90', 'A')",
       "INSERT INTO V_ta_TipoArticulo (IdTipo, Descripcion) VALUES ('  90', 'B')", true},
      {"saved selection number", "INSERT INTO V_CPTES_MODELO_CAB (IdCpteModelo, nombre) VALUES (3989, 'A')",
       "INSERT INTO V_CPTES_MODELO_CAB (IdCpteModelo, nombre) VALUES (3989, 'B')", true},
      {"purchase request number", "INSERT INTO SOLICITUDCPRA (NROSOLICITUD, Modo) VALUES ('398900000001X', 'A')",
       "INSERT INTO SOLICITUDCPRA (NROSOLICITUD, Modo) VALUES ('398900000001X', 'B')", true},
      {"print configurations may repeat", "INSERT INTO TA_CONFIG_IMP_CPTE (TC, LETRA, CantLineas) VALUES ('ZF', 'A', 5)",
       "INSERT INTO TA_CONFIG_IMP_CPTE (TC, LETRA, CantLineas) VALUES ('ZF', 'A', 9)", false},
      {"configuration keys may repeat",
       "INSERT INTO TA_CONFIGURACION (GRUPO, CLAVE, VALOR) VALUES ('DATOS', 'DOBLE', '1')",
       "INSERT INTO TA_CONFIGURACION (GRUPO, CLAVE, VALOR) VALUES ('DATOS', 'DOBLE', '2')", false},
      {"saved control values may repeat",
       "INSERT INTO TA_CONFIG_FORM (FORMULARIO, USUARIO, TIPOOBJETO, NOMBRE, PROPIEDAD, DATAFIELD, VALOR) "
       "VALUES ('F', 'U', 'TQDBGRID', 'G', 'ColWidth', '', '100')",
       "INSERT INTO TA_CONFIG_FORM (FORMULARIO, USUARIO, TIPOOBJETO, NOMBRE, PROPIEDAD, DATAFIELD, VALOR) "
       "VALUES ('F', 'U', 'TQDBGRID', 'G', 'ColWidth', '', '0')",
       false},
  };
  // No transaction is open, so a refused statement affects nothing but itself; inside one,
  // PostgreSQL would refuse the following statements too, until a rollback.
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    ASSERT_EQ(NativeErrorOf(c, QString::fromUtf8(k.first)), 0);
    // 2627 is the number the data layer must give for a duplicate key on both engines. A refusal
    // for another reason, such as a misspelt column, gives another number and fails the case
    // instead of passing for a duplicate.
    EXPECT_EQ(NativeErrorOf(c, QString::fromUtf8(k.second)), k.duplicate ? 2627 : 0);
  }
}

// Covers two things the program relies on after an insert: the new row's number, by MAX and by
// @@IDENTITY on the same connection, and dates written as day-first text that come back as date
// values.
TEST_P(SchemaOnEngine, IdentityColumnsNumberNewRowsAndDatesReadBackAsDates) {
  CreateDemo();
  if (HasFatalFailure()) return;
  ado::Connection c = Open();
  struct Case {
    const char* table;
    const char* idColumn;
    const char* insert;
  };
  // The inserts leave the id column out, so that the engine has to fill it. Three of them also
  // write the dates that the second half of the test reads back.
  const Case cases[] = {
      {"Control_Acceso", "id",
       "INSERT INTO Control_Acceso (Maquina,Usuario,Formulario,Tarea,Ingreso,NombreUsuario) "
       "VALUES ('CAJA01','ADMINISTRADOR','QX_CARGAVTA','','17/12/26 18:05','administrador')"},
      {"AUX_ERR", "ID",
       "INSERT INTO AUX_ERR (Proceso, fecha, Error, Descripcion, sql, PC, Usuario) "
       "VALUES ('QX_CARGAVTA', '17/12/26 18:05', 2627, 'clave duplicada', 'INSERT ...', 'CAJA01', 'ADMINISTRADOR')"},
      {"V_MV_CPTEACCIONES", "ID",
       "INSERT INTO V_MV_CPTEACCIONES (TC, IdComprobante, IdComplemento, Tipo_accion, FECHAHORA, Usuario, PC, "
       "SYSTEMUSER, Proceso, ProcesoLote, Cuenta) VALUES ('  FC', '000100000001A', 0, 'IN', '17/12/2026 18:05:03', "
       "'ADMINISTRADOR', 'CAJA01', '$ 10,50', 'QX_CARGAVTA ', '', '')"},
      {"TA_CONFIG_FORM", "ID",
       "INSERT INTO TA_CONFIG_FORM (FORMULARIO, USUARIO, TIPOOBJETO, NOMBRE, PROPIEDAD, DATAFIELD, VALOR) "
       "VALUES ('FrmDemo', 'ADMINISTRADOR', 'FrmDemo', 'FrmDemo', 'Top', '', '1200')"},
      {"TA_CONFIGURACION", "ID", "INSERT INTO TA_CONFIGURACION (GRUPO, CLAVE, VALOR) VALUES ('DATOS', 'NUEVA', 'X')"},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.table);
    const QString table = QString::fromUtf8(k.table);
    const QString id = QString::fromUtf8(k.idColumn);
    // The second round inserts the same row again: the number must go on from the first one, and
    // the repeated values must not be refused.
    for (int round = 0; round < 2; ++round) {
      // COALESCE gives 0 for an empty table. The new number has to be greater and not exactly one
      // more, since an identity may skip numbers.
      const long long before = Number(Scalar(c, "SELECT COALESCE(MAX(" + id + "), 0) FROM " + table));
      ASSERT_EQ(NativeErrorOf(c, QString::fromUtf8(k.insert)), 0);
      const long long after = Number(Scalar(c, "SELECT MAX(" + id + ") FROM " + table));
      EXPECT_GT(after, before);
      // Asked on the connection that made the insert, and before another insert on it. The SELECT
      // MAX in between creates no row, so it leaves the value alone.
      EXPECT_EQ(Number(Scalar(c, QStringLiteral("SELECT @@IDENTITY"))), after);
    }
  }

  struct DateCase {
    const char* query;
    QDateTime expected;
  };
  // '17/12/26 18:05' must be read as 17 December 2026. The third one was written with a four-digit
  // year and seconds, and the seconds have to survive.
  const DateCase dates[] = {
      {"SELECT Ingreso FROM Control_Acceso", QDateTime(QDate(2026, 12, 17), QTime(18, 5))},
      {"SELECT fecha FROM AUX_ERR", QDateTime(QDate(2026, 12, 17), QTime(18, 5))},
      {"SELECT FECHAHORA FROM V_MV_CPTEACCIONES", QDateTime(QDate(2026, 12, 17), QTime(18, 5, 3))},
  };
  for (const DateCase& d : dates) {
    SCOPED_TRACE(d.query);
    ado::RecordsetPtr rs = c.Execute(QString::fromUtf8(d.query));
    ASSERT_TRUE(rs && rs->State() == ado::adStateOpen && !rs->Eof());
    // The type is checked before the value, so a column that came back as text holding the right
    // date would fail.
    const vb::Variant v = rs->Fields(0).Value();
    ASSERT_EQ(v.Type(), vb::VarType::Date);
    EXPECT_EQ(v.ToDateTime(), d.expected);
  }
  // The session's exit time is found again by its own row.
  const QString id = Scalar(c, QStringLiteral("SELECT MAX(id) FROM Control_Acceso"));
  // Two sessions are open, one from each round above. The update must close the newest alone: one
  // row affected, and one still without EGRESO afterwards.
  int affected = 0;
  c.Execute("UPDATE CONTROL_ACCESO  SET EGRESO = '17/12/26 19:30' WHERE EGRESO IS NULL AND  ID = " + id, &affected);
  EXPECT_EQ(affected, 1);
  EXPECT_EQ(Scalar(c, QStringLiteral("SELECT COUNT(*) FROM Control_Acceso WHERE EGRESO IS NULL")), QStringLiteral("1"));
}

TEST_P(SchemaOnEngine, DemoCompanyLoadsAndItsUsersPasswordsVerify) {
  CreateDemo();
  if (HasFatalFailure()) return;
  ado::Connection c = Open();

  // The users the start-up and the user change dialog list, with their units and cash boxes.
  const auto users = Rows(c, QStringLiteral("SELECT NOMBRE, Administrador, ADMINCENTRAL, UNEGOCIO, IDCAJA, Password "
                                            "FROM TA_USUARIOS WHERE SISTEMA = 'KV000PR' AND ESGRUPO = 0 ORDER BY NOMBRE"));
  // The loop below pairs the rows with `expected` by position. ASSERT stops the test if the number
  // differs, since the loop would otherwise read past the end of `expected`.
  ASSERT_EQ(users.size(), 3u);
  struct UserCase {
    const char* name;
    const char* admin;
    const char* password;
    const char* box;
  };
  // In the order of the query's ORDER BY NOMBRE. The `admin` value is compared with both
  // Administrador and ADMINCENTRAL. A user added to the demo needs an entry here at its
  // alphabetical place.
  const UserCase expected[] = {{"ADMINISTRADOR", "1", kAdminPassword, "   1"},
                               {"CAJERA3341", "0", kCashierPassword, "3341"},
                               {"MOSTRADOR", "0", kUserPassword, "   1"}};
  for (size_t i = 0; i < users.size(); ++i) {
    const QStringList& u = users[i];
    SCOPED_TRACE(expected[i].name);
    EXPECT_EQ(u[0], QString::fromUtf8(expected[i].name));
    EXPECT_EQ(u[1], QString::fromUtf8(expected[i].admin));
    EXPECT_EQ(u[2], QString::fromUtf8(expected[i].admin));
    EXPECT_EQ(u[3], QStringLiteral("   1"));
    EXPECT_EQ(u[4], QString::fromUtf8(expected[i].box));
    const QString password = QString::fromUtf8(expected[i].password);
    // The stored value must carry its algorithm's name in front and must not contain the password
    // in either letter case.
    EXPECT_TRUE(u[5].startsWith(QLatin1String("pbkdf2-sha256$"))) << u[5].toStdString();
    EXPECT_FALSE(u[5].contains(password, Qt::CaseInsensitive));
    // The hash is of the upper-cased password, so whoever verifies one has to upper-case what was
    // typed first. That makes the login ignore letter case.
    EXPECT_TRUE(util::VerifyPassword(password.toUpper(), u[5]));
    EXPECT_TRUE(util::VerifyPassword(password.toLower().toUpper(), u[5]));
    EXPECT_FALSE(util::VerifyPassword(QStringLiteral("OTRA"), u[5]));
  }

  // The cashier closes her box blind.
  EXPECT_EQ(Scalar(c, QStringLiteral("SELECT cierreciego FROM TA_USUARIOS WHERE NOMBRE = 'CAJERA3341'")), QStringLiteral("SI"));

  // The session's joins over the demo company.
  struct QueryCase {
    const char* what;
    const char* sql;
    const char* expected;
  };
  // The names and codes are spelt in other letter cases than they are stored in ('mostrador',
  // ta_usuarios), so these queries also check that comparisons and table names ignore case on both
  // engines.
  const QueryCase queries[] = {
      {"own cash box", "SELECT DESCRIPCION FROM TA_USUARIOS INNER JOIN V_TA_CAJAS ON IDCAJA = IDCAJAS "
                       "WHERE NOMBRE = 'mostrador'",
       "CAJA 1"},
      {"own business unit", "SELECT descripcion FROM ta_usuarios INNER JOIN v_ta_unidadnegocio ON unegocio = codigo "
                            "WHERE nombre = 'ADMINISTRADOR'",
       "CASA CENTRAL"},
      {"point of sale of the unit", "SELECT PDV FROM V_TA_UNIDADNEGOCIO WHERE CODIGO = '   1'", "0001"},
      {"deposit of the unit", "SELECT IDDEPOSITO FROM V_TA_DEPOSITO WHERE UNIDADNEGOCIO = '   1'", "   1"},
      {"menu task of the program", "SELECT TA_MENU.Nombre FROM TA_TAREAS INNER JOIN TA_MENU ON TA_TAREAS.TAREA = "
                                   "TA_MENU.Clave WHERE TA_TAREAS.USUARIO = 'MOSTRADOR' AND TA_MENU.Proceso LIKE "
                                   "'%QX_CARGAVTA%'",
       "CARGA DE COMPROBANTES DE VENTAS"},
      {"through a synonym", "SELECT DESCRIPCION FROM SS_V_TA_CAJAS WHERE IDCAJAS = '   1'", "CAJA 1"},
  };
  for (const QueryCase& q : queries) {
    SCOPED_TRACE(q.what);
    EXPECT_EQ(Scalar(c, QString::fromUtf8(q.sql)), QString::fromUtf8(q.expected));
  }

  // Configuration the start-up reads, looked up as the program spells the keys.
  struct KeyCase {
    const char* key;
    QString value;
  };
  // The configuration of the demo company, with blanks and zeros as they must be stored: "   1"
  // for the unit but "1" for the default deposit. PERIODO is the year of the day the test runs, so
  // it is worked out here and not written down.
  const KeyCase keys[] = {
      {"Nombre", QStringLiteral("EMPRESA DEMO S.A.")},
      {"cuit", QStringLiteral("30712345671")},
      {"CONDIVAEMPRESA", QStringLiteral("1")},
      {"INICIOACTIVIDADES", QStringLiteral("01/01/2020")},
      {"UNEGOCIO", QStringLiteral("   1")},
      {"DepositoDefault", QStringLiteral("1")},
      {"PV_eFactura", QStringLiteral("0010")},
      {"CFondo", QStringLiteral("16774118")},
      {"CLetra", QStringLiteral("0")},
      {"SS_CONFIDENCIALIDAD", QStringLiteral("NO")},
      {"Top_Default", QStringLiteral("1000")},
      {"PERIODO", QString::number(QDate::currentDate().year())},
  };
  for (const KeyCase& k : keys) {
    SCOPED_TRACE(k.key);
    // with(nolock) is a SQL Server hint that neither SQLite nor PostgreSQL has in its own SQL; the
    // query shows that the data layer accepts it as the program writes it.
    const auto rows = Rows(c, "SELECT VALOR, VALORAUX FROM ta_configuracion with(nolock) WHERE CLAVE = '" +
                                  QString::fromUtf8(k.key) + "' AND GRUPO = 'DATOS'");
    // The table has no unique key on its configuration keys, as UniqueKeysRefuseDuplicates shows,
    // so a key the demo data loaded twice would be noticed here and not by the engine.
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0][0], k.value);
    EXPECT_EQ(rows[0][1], QString());
  }
  // The start-up preload reads the whole table with DATALENGTH; nothing of the demo exceeds it.
  EXPECT_EQ(Scalar(c, QStringLiteral("SELECT COUNT(*) FROM TA_CONFIGURACION WHERE DATALENGTH(VALOR) > 8000")),
            QStringLiteral("0"));
}

TEST_P(SchemaOnEngine, StatisticsDatabaseHoldsItsOwnConfiguration) {
  // The statistics database is a small schema of its own: it has the configuration table and its
  // synonym, and the absence of TA_USUARIOS shows that the main schema was not applied with it.
  const ToolRun r = Create({QStringLiteral("--statistics")});
  ASSERT_EQ(r.exitCode, 0) << Show(r);
  ado::Connection c = Open();
  const std::map<QString, QString> objects = TablesAndViews(c);
  EXPECT_EQ(objects.count(QStringLiteral("TA_CONFIGURACION")), 1u);
  EXPECT_EQ(objects.count(QStringLiteral("SS_TA_CONFIGURACION")), 1u);
  EXPECT_EQ(objects.count(QStringLiteral("TA_USUARIOS")), 0u);
  // Keys are found whatever their letter case; a new row's VALORAUX takes the column's default.
  c.Execute(QStringLiteral("INSERT INTO TA_CONFIGURACION (GRUPO, CLAVE, VALOR, PoliticaNegocio) "
                           "VALUES ('BaseDeDatos', 'TIMEOUT', '0', 0)"));
  EXPECT_EQ(Scalar(c, QStringLiteral("SELECT VALOR FROM TA_CONFIGURACION WHERE CLAVE = 'TimeOut'")), QStringLiteral("0"));
  EXPECT_EQ(Scalar(c, QStringLiteral("SELECT VALORAUX FROM TA_CONFIGURACION WHERE CLAVE = 'TimeOut'")), QString());
}

TEST_P(SchemaOnEngine, RefusesADatabaseThatHoldsTheSchemaAlready) {
  CreateDemo();
  if (HasFatalFailure()) return;
  const ToolRun again = Create({QStringLiteral("--demo")});
  // The count of users that follows shows that the refused run neither emptied the company nor
  // loaded the demo a second time.
  EXPECT_EQ(again.exitCode, 1) << Show(again);
  ado::Connection c = Open();
  EXPECT_EQ(Scalar(c, QStringLiteral("SELECT COUNT(*) FROM TA_USUARIOS")), QStringLiteral("3"));
  if (!IsPostgres()) {
    // SQLite: --replace builds the file anew.
    c.Execute(QStringLiteral("DELETE FROM TA_USUARIOS WHERE NOMBRE = 'MOSTRADOR'"));
    // Closed before --replace, which puts a new file in the place of the one this connection has
    // open. With MOSTRADOR deleted there are two users, so finding three afterwards proves that
    // the file was made again.
    c.Close();
    const ToolRun replaced = Create({QStringLiteral("--demo"), QStringLiteral("--replace")});
    ASSERT_EQ(replaced.exitCode, 0) << Show(replaced);
    ado::Connection fresh = Open();
    EXPECT_EQ(Scalar(fresh, QStringLiteral("SELECT COUNT(*) FROM TA_USUARIOS")), QStringLiteral("3"));
  }
}

TEST_P(SchemaOnEngine, AFailingScriptLeavesNothingBehind) {
  QTemporaryDir copy;
  ASSERT_NO_FATAL_FAILURE(CopyWithAFailingLastFile(copy));

  const ToolRun r = RunTool({QStringLiteral("create"), QStringLiteral("--connection"), connection_,
                             QStringLiteral("--schema"), copy.path()});
  EXPECT_EQ(r.exitCode, 1) << Show(r);
  EXPECT_TRUE(r.err.contains(QLatin1String("zz_bad.sql"))) << Show(r);
  // What "nothing" means differs by engine. The PostgreSQL database existed before the run and
  // stays, so the test looks inside it for tables and synonyms; the prefixes are in upper case
  // because TablesAndViews() gives the names that way. The SQLite file was to be made by the run,
  // so it must not exist.
  if (IsPostgres()) {
    ado::Connection c = Open();
    for (const auto& [name, type] : TablesAndViews(c)) {
      EXPECT_FALSE(name.startsWith(QLatin1String("TA_")) || name.startsWith(QLatin1String("SS_")) ||
                   name.startsWith(QLatin1String("V_TA_")))
          << name.toStdString() << " left behind";
    }
  } else {
    EXPECT_FALSE(QFileInfo::exists(dir_.filePath(QStringLiteral("demo.sqlite"))));
  }
}

// These strings are the values that IsPostgres() compares, and they also become part of the test
// names, which GoogleTest limits to letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Engines, SchemaOnEngine, ::testing::Values("SQLite", "PostgreSQL"),
                         [](const ::testing::TestParamInfo<const char*>& p) { return std::string(p.param); });

// --- The tool's own behaviour (SQLite is enough here) -------------------------------------------

TEST(SchemaTool, PrintsGeneratedPasswordsOnceAndNeverOneItWasGiven) {
  ado::RegisterDrivers();
  QTemporaryDir dir;
  // The folder "datos" does not exist yet, so the tool has to make it.
  const QString file = dir.filePath(QStringLiteral("datos/demo.sqlite"));
  const QString connection = "PROVIDER=SQLITE;Database =" + file + ";";
  // No --schema: the tool finds the source tree's schema by itself; the connection comes from
  // standard input, so that no password would travel on the command line.
  const ToolRun r = RunTool({QStringLiteral("create"), QStringLiteral("--connection"), QStringLiteral("-"),
                             QStringLiteral("--demo")},
                            {{QStringLiteral("QX_DEMO_ADMIN_PASSWORD"), QString::fromUtf8(kAdminPassword)}},
                            (connection + "\n").toUtf8());
  ASSERT_EQ(r.exitCode, 0) << Show(r);
  EXPECT_FALSE(r.out.contains(QString::fromUtf8(kAdminPassword))) << Show(r);
  // The multiline option lets ^ and $ match at each line of the output. Two matches are expected:
  // the administrator's password was given, so it must not appear, while the other two users get
  // one the tool generates and prints.
  static const QRegularExpression line(QStringLiteral("^Usuario (\\S+), clave: (\\S+)$"),
                                       QRegularExpression::MultilineOption);
  std::map<QString, QString> printed;
  for (auto it = line.globalMatch(r.out); it.hasNext();) {
    const auto m = it.next();
    printed[m.captured(1)] = m.captured(2);
  }
  ASSERT_EQ(printed.size(), 2u) << Show(r);
  ASSERT_EQ(printed.count(QStringLiteral("MOSTRADOR")), 1u) << Show(r);
  ASSERT_EQ(printed.count(QStringLiteral("CAJERA3341")), 1u) << Show(r);
  const QString generated = printed.at(QStringLiteral("MOSTRADOR"));
  // A generated password must have at least 12 characters, and the two users must not share one.
  EXPECT_GE(generated.size(), 12);
  EXPECT_NE(printed.at(QStringLiteral("CAJERA3341")), generated);

  // The file holds the password hashes: no other account may read it.
  EXPECT_EQ(QFile::permissions(file) & (QFileDevice::ReadGroup | QFileDevice::ReadOther | QFileDevice::WriteGroup |
                                        QFileDevice::WriteOther),
            QFileDevice::Permissions());

  // The printed password has to be the one that was stored: upper-cased, it must verify against
  // the hash in the file. The one that was given is checked in the same way.
  ado::Connection c;
  c.Open(connection);
  EXPECT_TRUE(util::VerifyPassword(generated.toUpper(),
                                   Scalar(c, QStringLiteral("SELECT Password FROM TA_USUARIOS WHERE NOMBRE = 'MOSTRADOR'"))));
  EXPECT_TRUE(util::VerifyPassword(QString::fromUtf8(kAdminPassword).toUpper(),
                                   Scalar(c, QStringLiteral("SELECT Password FROM TA_USUARIOS WHERE NOMBRE = 'ADMINISTRADOR'"))));
}

TEST(SchemaTool, TwoRunsGenerateDifferentPasswords) {
  ado::RegisterDrivers();
  QTemporaryDir dir;
  QStringList seen;
  for (const char* name : {"a.sqlite", "b.sqlite"}) {
    // No password is passed, and RunTool() removes those of the caller's shell, so the tool has to
    // generate the administrator's. Each run gets its own file, because "create" refuses a
    // database that has the schema already.
    const ToolRun r = RunTool({QStringLiteral("create"), QStringLiteral("--connection"),
                               "PROVIDER=SQLITE;Database =" + dir.filePath(QString::fromLatin1(name)) + ";",
                               QStringLiteral("--schema"), SchemaDir(), QStringLiteral("--demo")});
    ASSERT_EQ(r.exitCode, 0) << Show(r);
    static const QRegularExpression line(QStringLiteral("Usuario ADMINISTRADOR, clave: (\\S+)"));
    const auto m = line.match(r.out);
    ASSERT_TRUE(m.hasMatch()) << Show(r);
    seen << m.captured(1);
  }
  EXPECT_NE(seen[0], seen[1]);
}

TEST(SchemaTool, RefusesBadInvocations) {
  QTemporaryDir dir;
  const QString sqlite = "PROVIDER=SQLITE;Database =" + dir.filePath(QStringLiteral("x.sqlite")) + ";";
  struct Case {
    const char* what;
    QStringList args;
    int exitCode;
  };
  // Two kinds of refusal: 2 for a command line the tool cannot make sense of, 1 for one it
  // understands but cannot carry out. Help ends with 0.
  const Case cases[] = {
      {"no command", {}, 2},
      {"unknown command", {QStringLiteral("drop")}, 2},
      {"no connection", {QStringLiteral("create")}, 2},
      {"option without its value", {QStringLiteral("create"), QStringLiteral("--connection")}, 2},
      {"unknown option", {QStringLiteral("create"), QStringLiteral("--connection"), sqlite, QStringLiteral("--fast")}, 2},
      {"not a schema folder",
       {QStringLiteral("create"), QStringLiteral("--connection"), sqlite, QStringLiteral("--schema"), dir.path()},
       1},
      {"provider without a driver",
       {QStringLiteral("create"), QStringLiteral("--connection"), QStringLiteral("PROVIDER=MSDAORA;Data Source=X;")},
       1},
      {"--replace on a server",
       {QStringLiteral("create"), QStringLiteral("--connection"),
        QStringLiteral("PROVIDER=POSTGRESQL;Server=127.0.0.1:1;Database =x;UId=x;Pwd=;"), QStringLiteral("--replace")},
       1},
      {"--login on an SQLite file",
       {QStringLiteral("create"), QStringLiteral("--connection"), sqlite, QStringLiteral("--login")},
       1},
      {"help", {QStringLiteral("--help")}, 0},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    const ToolRun r = RunTool(k.args);
    EXPECT_EQ(r.exitCode, k.exitCode) << Show(r);
    // A misused command line prints the usage text as help does. The text may be on either stream,
    // so both are searched.
    if (k.exitCode == 2 || k.exitCode == 0) {
      EXPECT_TRUE((r.err + r.out).contains(QLatin1String("uso: qx_schema")));
    }
  }
  // Several of the cases name this file in their connection. A refused run must stop before
  // creating it, or clear it away.
  EXPECT_FALSE(QFileInfo::exists(dir.filePath(QStringLiteral("x.sqlite"))));
}

// --- A shared PostgreSQL company: the database and the login of the convention ------------------

// A value of the suite's connection strings, quoted (so that ";", "=" and quotes stay inside).
QString ConnectionValue(const QString& v) {
  // Quotes inside the value are doubled and the whole is put between quotes: a"b;c becomes
  // "a""b;c". Without that a database name with a semicolon would end the value early and the rest
  // would be read as another setting.
  QString q = v;
  q.replace(u'"', QStringLiteral("\"\""));
  return u'"' + q + u'"';
}

// Names the tests make on the server, dropped again at the end.
class SharedServer : public ::testing::Test {
 protected:
  void SetUp() override {
    QX_PG_SERVER(server);
    server_ = server;
    // The process number and a random one keep the names of two runs on the same server apart, and
    // apart from what an interrupted run may have left.
    suffix_ = QStringLiteral("%1_%2").arg(QCoreApplication::applicationPid()).arg(QRandomGenerator::global()->bounded(1000000));
  }
  void TearDown() override {
    // Databases go before roles, because PostgreSQL refuses to drop a role that still owns
    // something or has grants in a database. FORCE ends sessions still open on them. IF EXISTS is
    // needed because Name() lists each name in both lists, whichever of the two was made.
    for (const QString& db : databases_) {
      qxtest::PgAdminExec(server_, "DROP DATABASE IF EXISTS " + Ident(db) + " WITH (FORCE)");
    }
    for (const QString& role : roles_) qxtest::PgAdminExec(server_, "DROP ROLE IF EXISTS " + Ident(role));
  }

  // For names of databases and roles. The quotes also keep the letter case: unquoted, PostgreSQL
  // would fold QX_Est_ to qx_est_ and would not find it.
  static QString Ident(const QString& name) {
    QString q = name;
    q.replace(u'"', QStringLiteral("\"\""));
    return u'"' + q + u'"';
  }
  // For text values in SQL, where the single quote is the one to double: D'Amico becomes
  // 'D''Amico'.
  static QString Literal(const QString& text) {
    QString q = text;
    q.replace(u'\'', QStringLiteral("''"));
    return u'\'' + q + u'\'';
  }

  // A name of this test (kept for the clean-up as a database and as a role).
  QString Name(const QString& stem) {
    // Noted for the clean-up before anything is created under the name, so a test that stops half
    // way still leaves nothing on the server.
    const QString n = stem + suffix_;
    databases_ << n;
    roles_ << n;
    return n;
  }

  // The administrator's connection string to a database.
  QString AdminConnection(const QString& db) const {
    // The database name and the user go in through one arg() call, which fills both places in a
    // single pass. With a call for each, a "%4" inside the name would be taken for the next place
    // to fill.
    return QStringLiteral("PROVIDER=POSTGRESQL;Server=%1:%2;Database =%3;UId=%4;Pwd=;")
        .arg(server_.host)
        .arg(server_.port)
        .arg(ConnectionValue(db), server_.user);
  }

  // One value as a login sees it: the first column of the first row, or nullopt with the
  // server's refusal in *error.
  std::optional<QString> Query(const QString& db, const QString& user, const QString& password, const QString& sql,
                               QString* error = nullptr) const {
    // libpq takes bare pointers, so the converted bytes are kept in variables that live until the
    // connection is made; pointers into temporaries would be dangling by then.
    const QByteArray host = server_.host.toUtf8(), port = QByteArray::number(server_.port), d = db.toUtf8(),
                     u = user.toUtf8(), pw = password.toUtf8();
    const char* keys[] = {"host", "port", "dbname", "user", "password", "connect_timeout", nullptr};
    const char* values[] = {host.constData(), port.constData(), d.constData(), u.constData(), pw.constData(), "10", nullptr};
    // Settings are passed as separate values, so names with quotes or blanks need no escaping. The
    // final 0 keeps libpq from reading a database name that contains "=" as a whole connection
    // string.
    PGconn* c = PQconnectdbParams(keys, values, 0);
    std::optional<QString> result;
    if (PQstatus(c) != CONNECTION_OK) {
      if (error) *error = QString::fromUtf8(PQerrorMessage(c)).trimmed();
    } else {
      PGresult* r = PQexec(c, sql.toUtf8().constData());
      // Only a result with rows counts as success. A statement that returns none, such as a GRANT,
      // would give nullopt although it ran, which is why callers end theirs with a SELECT or
      // RETURNING. When several statements are sent together, PQexec gives the result of the last
      // one.
      if (PQresultStatus(r) == PGRES_TUPLES_OK) {
        // A NULL comes from libpq as an empty text and a query without rows gives a null QString;
        // both compare equal to QString().
        result = PQntuples(r) > 0 ? QString::fromUtf8(PQgetvalue(r, 0, 0)) : QString();
      } else if (error) {
        *error = QString::fromUtf8(PQresultErrorMessage(r)).trimmed();
      }
      PQclear(r);
    }
    // Needed after a failed connection as well: libpq returns an object to be freed in that case
    // too.
    PQfinish(c);
    return result;
  }
  std::optional<QString> AdminQuery(const QString& db, const QString& sql) const {
    // A query that fails is recorded as a test failure with the server's message, but the test
    // goes on; the caller gets nullopt.
    QString error;
    auto v = Query(db, server_.user, QString(), sql, &error);
    EXPECT_TRUE(v.has_value()) << error.toStdString();
    return v;
  }
  bool Exists(const char* catalog, const char* column, const QString& name) const {
    // The catalog and column are put into the SQL as they stand, so they must be fixed names from
    // the code; the name looked for goes through Literal().
    return AdminQuery(QStringLiteral("postgres"), QStringLiteral("SELECT count(*) FROM %1 WHERE %2 = %3")
                                                      .arg(QLatin1String(catalog), QLatin1String(column), Literal(name)))
               .value_or(QString()) == QLatin1String("1");
  }

  // Makes the role give its password: the test server trusts every login but the members of
  // qx_con_clave.
  void RequirePassword(const QString& role) const {
    QString error;
    ASSERT_TRUE(qxtest::PgAdminExec(server_, "GRANT qx_con_clave TO " + Ident(role), &error)) << error.toStdString();
  }

  qxtest::PgServer server_;
  QString suffix_;
  QStringList databases_;
  QStringList roles_;
};

// From an empty server: the database and its login in one run, whatever the names and the
// password hold; the login owns what the schema made, logs in with its password only, and uses
// the company as the program does.
TEST_F(SharedServer, CreatesTheDatabaseAndTheLoginOfTheConvention) {
  struct Case {
    const char* what;
    QString database;
    QString password;
    bool fromEnvironment;
  };
  // The second case puts quotes, a semicolon and a whole statement into the name and the password.
  // They must be taken as plain text: the database gets that very name, and the role qx is checked
  // after the run to be still there.
  const Case cases[] = {
      {"plain name, password on standard input", Name(QStringLiteral("QX_Gestion_")),
       QStringLiteral("Clave de 'la' base\\ \"1\""), false},
      {"quotes and a statement in the name, password from the environment",
       Name(QStringLiteral("qx Sur'\"; DROP ROLE qx; --")), QStringLiteral("x'); DROP ROLE qx; --"), true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_FALSE(Exists("pg_database", "datname", c.database));
    const QString connection = AdminConnection(c.database);
    // The cashier's password is left out, so the tool is given two of the three.
    std::map<QString, QString> env = {{QStringLiteral("QX_DEMO_ADMIN_PASSWORD"), QString::fromUtf8(kAdminPassword)},
                                      {QStringLiteral("QX_DEMO_USER_PASSWORD"), QString::fromUtf8(kUserPassword)}};
    QByteArray input = connection.toUtf8() + "\n";
    if (c.fromEnvironment) {
      env[QStringLiteral("QX_CLAVE_BASE_DATOS")] = c.password;
    } else {
      // The empty value removes the variable from the child's environment, so that a password in
      // the caller's shell cannot stand in for the one on standard input. The input then has two
      // lines: the connection first, the password second.
      env[QStringLiteral("QX_CLAVE_BASE_DATOS")] = QString();
      input += c.password.toUtf8() + "\n";
    }
    const ToolRun r = RunTool({QStringLiteral("create"), QStringLiteral("--connection"), QStringLiteral("-"),
                               QStringLiteral("--demo"), QStringLiteral("--login")},
                              env, input);
    ASSERT_EQ(r.exitCode, 0) << Show(r);
    // The tool must not repeat the login's password, neither in its report nor in an error.
    EXPECT_FALSE((r.out + r.err).contains(c.password)) << Show(r);
    EXPECT_TRUE(Exists("pg_roles", "rolname", QStringLiteral("qx")));
    // Database and login have the same name, so the owner is compared with the database's own
    // name.
    EXPECT_EQ(AdminQuery(QStringLiteral("postgres"),
                         "SELECT pg_get_userbyid(datdba) FROM pg_database WHERE datname = " + Literal(c.database)),
              c.database);
    // The two flags are joined as text: "truefalse" means that the role may log in and is not a
    // superuser.
    EXPECT_EQ(AdminQuery(QStringLiteral("postgres"),
                         "SELECT rolcanlogin::text || rolsuper::text FROM pg_roles WHERE rolname = " + Literal(c.database)),
              QStringLiteral("truefalse"));
    // Everything the schema made belongs to the login.
    EXPECT_EQ(AdminQuery(c.database, "SELECT count(*) FROM pg_tables WHERE schemaname = 'public' AND tableowner <> " +
                                         Literal(c.database)),
              QStringLiteral("0"));
    // pg_class also holds views, indexes and sequences, which the check on pg_tables does not
    // cover.
    EXPECT_EQ(AdminQuery(c.database, "SELECT count(*) FROM pg_class WHERE relnamespace = 'public'::regnamespace AND "
                                     "pg_get_userbyid(relowner) <> " + Literal(c.database)),
              QStringLiteral("0"));

    // This has to come before the attempt with a wrong password: until the role must give one, the
    // test server would let it in with any.
    RequirePassword(c.database);
    QString error;
    EXPECT_FALSE(Query(c.database, c.database, QStringLiteral("otra"), QStringLiteral("SELECT 1"), &error));
    EXPECT_TRUE(error.contains(QLatin1String("password authentication failed"))) << error.toStdString();
    // The program's own connection: provider, the login named like the database, its password.
    ado::RegisterDrivers();
    ado::Connection program;
    // The place %3 occurs twice, as database and as login, since both have the same name. Name and
    // password are quoted because they contain the characters that separate settings.
    program.Open(QStringLiteral("PROVIDER=POSTGRESQL;Server=%1:%2;Database =%3;UId=%3;Pwd=%4;")
                     .arg(server_.host)
                     .arg(server_.port)
                     .arg(ConnectionValue(c.database), ConnectionValue(c.password)));
    ado::RecordsetPtr rs = program.Execute(QStringLiteral("SELECT COUNT(*) FROM TA_USUARIOS WHERE NOMBRE = 'mostrador'"));
    EXPECT_EQ(vb::CStr(rs->Fields(0).Value()), QStringLiteral("1"));
    int affected = 0;
    program.Execute(QStringLiteral("UPDATE TA_USUARIOS SET GRUPO = 'VENTAS' WHERE NOMBRE = 'MOSTRADOR'"), &affected);
    EXPECT_EQ(affected, 1);
    // The login also needs the right to create temporary tables; the # is SQL Server's mark for
    // one, which the data layer takes from the program as it is.
    program.Execute(QStringLiteral("CREATE TABLE #Temporal (X INT)"));
    program.Close();
  }
}

// The statistics database and its login (named by QX_USUARIO_ESTADISTICA, as the program's
// statistics connection is), on a database that exists already.
TEST_F(SharedServer, TheStatisticsLoginOnADatabaseThatExists) {
  const QString db = Name(QStringLiteral("QX_Est_"));
  // Unlike the main company's, this login's name differs from the database's and comes from a
  // variable, so a tool that simply used the database's name would fail the checks on `role`.
  const QString role = Name(QStringLiteral("QX_EstLogin_"));
  QString error;
  ASSERT_TRUE(qxtest::PgAdminExec(server_, "CREATE DATABASE " + Ident(db), &error)) << error.toStdString();
  const ToolRun r = RunTool({QStringLiteral("create"), QStringLiteral("--connection"), QStringLiteral("-"),
                             QStringLiteral("--statistics"), QStringLiteral("--login")},
                            {{QStringLiteral("QX_USUARIO_ESTADISTICA"), role},
                             {QStringLiteral("QX_CLAVE_ESTADISTICA"), QStringLiteral("est-1")}},
                            AdminConnection(db).toUtf8() + "\n");
  ASSERT_EQ(r.exitCode, 0) << Show(r);
  // The database was made two steps earlier by the administrator, so the tool must not report that
  // it created it.
  EXPECT_FALSE(r.out.contains(QLatin1String("creada en el servidor"))) << Show(r);
  RequirePassword(role);
  // The count of 0 shows that the login can read the table and that it starts without rows.
  EXPECT_EQ(Query(db, role, QStringLiteral("est-1"), QStringLiteral("SELECT count(*) FROM TA_CONFIGURACION"), &error),
            QStringLiteral("0"))
      << error.toStdString();
  EXPECT_EQ(AdminQuery(db, "SELECT count(*) FROM pg_tables WHERE schemaname = 'public' AND tableowner <> " + Literal(role)),
            QStringLiteral("0"));
}

// A failed run leaves the server as it was: the database and the role it made are gone, and a
// role that existed keeps its password.
TEST_F(SharedServer, AFailedRunLeavesTheServerAsItWas) {
  // Two starting points: a name for which the server has neither database nor role, and one for
  // which both exist, the role with a password of its own. The tool must remove what it made for
  // the first and keep what it found for the second.
  const QString fresh = Name(QStringLiteral("QX_Falla_"));
  const QString existing = Name(QStringLiteral("QX_Existe_"));
  QString error;
  ASSERT_TRUE(qxtest::PgAdminExec(server_, "CREATE ROLE " + Ident(existing) + " LOGIN PASSWORD 'antes'", &error));
  ASSERT_TRUE(qxtest::PgAdminExec(server_, "CREATE DATABASE " + Ident(existing), &error));
  ASSERT_TRUE(qxtest::PgAdminExec(server_, "CREATE DATABASE " + Ident(fresh + "x"), &error));
  // This database was made without a name of its own from Name(), so it is put on the clean-up
  // list by hand.
  databases_ << fresh + "x";
  QTemporaryDir copy;
  ASSERT_NO_FATAL_FAILURE(CopyWithAFailingLastFile(copy));
  for (const QString& db : {fresh, existing}) {
    SCOPED_TRACE(db.toStdString());
    const ToolRun r = RunTool({QStringLiteral("create"), QStringLiteral("--connection"), QStringLiteral("-"),
                               QStringLiteral("--login"), QStringLiteral("--schema"), copy.path()},
                              {{QStringLiteral("QX_CLAVE_BASE_DATOS"), QStringLiteral("nueva")}},
                              AdminConnection(db).toUtf8() + "\n");
    EXPECT_EQ(r.exitCode, 1) << Show(r);
    // The failure has to come from the last file, after the other scripts have run. An earlier
    // refusal would also leave the server untouched and would show nothing about undoing the work.
    EXPECT_TRUE(r.err.contains(QLatin1String("zz_bad.sql"))) << Show(r);
  }
  EXPECT_FALSE(Exists("pg_database", "datname", fresh));
  EXPECT_FALSE(Exists("pg_roles", "rolname", fresh));
  EXPECT_TRUE(Exists("pg_database", "datname", existing));
  RequirePassword(existing);
  // The old password must still open the session and the one given to the failed run must not.
  // RequirePassword() comes first, or the server would accept both.
  EXPECT_EQ(Query(existing, existing, QStringLiteral("antes"), QStringLiteral("SELECT 1"), &error), QStringLiteral("1"))
      << error.toStdString();
  EXPECT_FALSE(Query(existing, existing, QStringLiteral("nueva"), QStringLiteral("SELECT 1")));

  // Without a password for the login nothing is made at all.
  const ToolRun r = RunTool({QStringLiteral("create"), QStringLiteral("--connection"), QStringLiteral("-"),
                             QStringLiteral("--login")},
                            {{QStringLiteral("QX_CLAVE_BASE_DATOS"), QString()}}, AdminConnection(fresh).toUtf8() + "\n");
  EXPECT_EQ(r.exitCode, 1) << Show(r);
  // The message names the variable to set. The two checks after it show that the missing password
  // was noticed before the database or the role was left on the server.
  EXPECT_TRUE(r.err.contains(QLatin1String("QX_CLAVE_BASE_DATOS"))) << Show(r);
  EXPECT_FALSE(Exists("pg_database", "datname", fresh));
  EXPECT_FALSE(Exists("pg_roles", "rolname", fresh));
}

// "actualiza" on a company owned by its own login, with grants on its views (a report role's
// SELECT, one with the grant option, PUBLIC's): made as the guide makes it (the database the
// login's), or on a database the administrator made (as a copy restored with --no-owner by the
// login is). Whether the server's administrator or the company's login runs it, what it creates
// or remakes belongs to the company's login and the views keep their grants; a login that may not
// act as the owner is refused before anything changes.
TEST_F(SharedServer, ActualizaKeepsTheOwnerAndTheGrantsOfWhatItRemakes) {
  // The first role stands for a reader with grants of its own; the second is given none on the
  // views, so it shows what PUBLIC may do and, at the end, serves as the login that is refused.
  const QString informes = Name(QStringLiteral("QX_Informes_"));
  const QString ajeno = Name(QStringLiteral("QX_Ajeno_"));
  QString error;
  ASSERT_TRUE(qxtest::PgAdminExec(server_, "CREATE ROLE " + Ident(informes) + " LOGIN; CREATE ROLE " + Ident(ajeno) + " LOGIN",
                                  &error))
      << error.toStdString();
  // Statements on a database as the administrator.
  const auto admin = [&](const QString& db, const QString& sql) {
    // Query() needs rows from the last statement to report success, so a SELECT is added after the
    // given ones. The answer 'hecho' shows that they all ran.
    EXPECT_EQ(AdminQuery(db, sql + "; SELECT 'hecho'"), QStringLiteral("hecho")) << sql.toStdString();
  };
  // The login is a parameter because who runs the update is what the cases vary. The password is
  // empty: RequirePassword() is not called in this test.
  const auto actualiza = [&](const QString& db, const QString& login) {
    return RunTool({QStringLiteral("actualiza"), QStringLiteral("--connection"), QStringLiteral("-"), QStringLiteral("--schema"), SchemaDir()},
                   {}, QStringLiteral("PROVIDER=POSTGRESQL;Server=%1:%2;Database =%3;UId=%4;Pwd=;\n")
                           .arg(server_.host)
                           .arg(server_.port)
                           .arg(ConnectionValue(db), ConnectionValue(login))
                           .toUtf8());
  };
  const struct {
    const char* what;
    bool databaseOfTheAdministrator;
    bool byTheAdministrator;
  } cases[] = {
      {"the guide's company, updated by the administrator", false, true},
      {"the guide's company, updated by its login", false, false},
      {"a database of the administrator, updated by the administrator", true, true},
  };
  // Keeps the database of the last case for the refusal after the loop. It is the one the
  // administrator created, whose tables belong to the company's login.
  QString last;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // The distance from the start of the array is the number of the case, giving QX_Act0_,
    // QX_Act1_ and so on. It works because `c` is a reference into the array; as a copy it would
    // have an unrelated address.
    const QString db = Name(QStringLiteral("QX_Act%1_").arg(&c - cases));
    last = db;
    if (c.databaseOfTheAdministrator) {
      ASSERT_TRUE(qxtest::PgAdminExec(server_, "CREATE DATABASE " + Ident(db), &error)) << error.toStdString();
    }
    const ToolRun creada = RunTool({QStringLiteral("create"), QStringLiteral("--connection"), QStringLiteral("-"),
                                    QStringLiteral("--login"), QStringLiteral("--schema"), SchemaDir()},
                                   {{QStringLiteral("QX_CLAVE_BASE_DATOS"), QStringLiteral("clave")}},
                                   AdminConnection(db).toUtf8() + "\n");
    ASSERT_EQ(creada.exitCode, 0) << Show(creada);
    // As an earlier version left it: without the table of the sources' shares and what reads it.
    admin(db, QStringLiteral("DROP VIEW vt_v_mv_insumos_nppendienteud, v_remitospendientes, vt_v_mv_insumos_aplicacion, "
                             "vt_v_mv_insumos_aplicados, ss_v_mv_cpteinsumos_origenes; DROP TABLE v_mv_cpteinsumos_origenes"));
    // Three grants on views: SELECT to the report role, SELECT with grant option to it on another,
    // and SELECT to PUBLIC. These are the 3 that the tool must report as restored; CONNECT is on
    // the database, which the update does not remake, and is not counted.
    admin(db, "GRANT CONNECT ON DATABASE " + Ident(db) + " TO " + Ident(informes) + "; GRANT SELECT ON vt_ta_cpte TO " +
                  Ident(informes) + "; GRANT SELECT ON ss_v_mv_cpte TO " + Ident(informes) +
                  " WITH GRANT OPTION; GRANT SELECT ON vt_clientes TO PUBLIC");
    const ToolRun r = actualiza(db, c.byTheAdministrator ? server_.user : db);
    ASSERT_EQ(r.exitCode, 0) << Show(r);
    EXPECT_TRUE(r.out.contains(QLatin1String("Esquema al dia: 1 tablas y 2 indices agregados"))) << Show(r);
    EXPECT_TRUE(r.out.contains("Lo creado es de " + db)) << Show(r);
    EXPECT_TRUE(r.out.contains(QLatin1String("3 permisos de las vistas repuestos"))) << Show(r);
    // The query lists what belongs to another role, so a failure shows the names. When there is
    // nothing to list, string_agg gives NULL, which Query() returns as an empty text.
    EXPECT_EQ(AdminQuery(db, "SELECT string_agg(relname || ' ' || pg_get_userbyid(relowner), ', ') FROM pg_class "
                             "WHERE relnamespace = 'public'::regnamespace AND pg_get_userbyid(relowner) <> " + Literal(db)),
              QString())
        << "every table, view, index and sequence belongs to the company's login";
    // In order: the report role's SELECT, its grant option, the other role's access through
    // PUBLIC, and that role's access to a view it was not given. The last must be f, or the update
    // would have opened the view to more roles than before.
    EXPECT_EQ(AdminQuery(db, "SELECT concat_ws(' ', has_table_privilege(" + Literal(informes) +
                                 ", 'vt_ta_cpte', 'SELECT'), has_table_privilege(" + Literal(informes) +
                                 ", 'ss_v_mv_cpte', 'SELECT WITH GRANT OPTION'), has_table_privilege(" + Literal(ajeno) +
                                 ", 'vt_clientes', 'SELECT'), has_table_privilege(" + Literal(ajeno) +
                                 ", 'vt_ta_cpte', 'SELECT'))"),
              QStringLiteral("t t t f"))
        << "the report role's grants, PUBLIC's, and no more";
    // The same right in real use: a session of the report role, and not just the catalog's answer.
    EXPECT_EQ(Query(db, informes, QString(), QStringLiteral("SELECT count(*) FROM vt_ta_cpte"), &error),
              QStringLiteral("0"))
        << error.toStdString();
    // RETURNING 1 gives the insert a row, without which Query() would take it for a failure.
    EXPECT_EQ(Query(db, db, QString(), QStringLiteral("INSERT INTO v_mv_cpteinsumos_origenes (tc, idcomprobante, idcomplemento, "
                                                      "secuencia, idarticulo, tc_origen, idcomprobanteorigen, cantidad) VALUES "
                                                      "('FC', '000100000001A', 0, 1, 'A1', 'RM', '000100000001R', 3) RETURNING 1"),
                    &error),
              QStringLiteral("1"))
        << "the company's login writes the table the update added: " << error.toStdString();
  }

  // Another login, neither the owner nor one that may act as it: refused, and nothing changed.
  admin(last, "GRANT CONNECT ON DATABASE " + Ident(last) + " TO " + Ident(ajeno) + "; DROP VIEW vt_clientes");
  // A view that is dropped and created again gets a new oid, so an equal one after the run shows
  // that it was not touched. vt_clientes was dropped just before to give the update something to
  // add: it must still be missing at the end.
  const QString antes = AdminQuery(last, QStringLiteral("SELECT oid::text FROM pg_class WHERE relname = 'vt_ta_cpte'")).value_or(QString());
  const ToolRun r = actualiza(last, ajeno);
  EXPECT_EQ(r.exitCode, 1) << Show(r);
  // The message names both the login that ran the update and the owner it would have to act as,
  // and says that nothing was changed.
  EXPECT_TRUE(r.err.contains("el login " + ajeno + " no puede crear las tablas y vistas como " + last)) << Show(r);
  EXPECT_TRUE(r.err.contains(QLatin1String("no se cambio nada"))) << Show(r);
  EXPECT_EQ(AdminQuery(last, QStringLiteral("SELECT oid::text FROM pg_class WHERE relname = 'vt_ta_cpte'")), antes);
  EXPECT_EQ(AdminQuery(last, QStringLiteral("SELECT count(*) FROM pg_class WHERE relname = 'vt_clientes'")), QStringLiteral("0"));
}

// The statements are compared as CreateTableStatements() gives them, so comments and line breaks
// may differ between the two files, but a column changed in one has to be changed in the other.
// That includes the letter case and spacing inside the statement.
TEST(SchemaFiles, StatisticsConfigurationHasTheLayoutOfTheMainOne) {
  const auto main = CreateTableStatements(SchemaDir() + "/tables");
  const auto statistics = CreateTableStatements(SchemaDir() + "/statistics/tables");
  ASSERT_EQ(main.count(QStringLiteral("TA_CONFIGURACION")), 1u);
  ASSERT_EQ(statistics.count(QStringLiteral("TA_CONFIGURACION")), 1u);
  EXPECT_EQ(statistics.at(QStringLiteral("TA_CONFIGURACION")), main.at(QStringLiteral("TA_CONFIGURACION")));
  // Each table is declared once across the files.
  for (const QString& folder : {QStringLiteral("/tables"), QStringLiteral("/statistics/tables")}) {
    int declarations = 0;
    const QDir d(SchemaDir() + folder);
    for (const QString& f : d.entryList({QStringLiteral("*.sql")}, QDir::Files)) {
      QFile file(d.filePath(f));
      ASSERT_TRUE(file.open(QIODevice::ReadOnly));
      // Counts the declarations in the text itself, at the start of a line, so one inside a "--"
      // comment is left out. The map keeps one entry per name: a table declared in two files
      // counts 2 here and 1 there, and the comparison fails.
      declarations += static_cast<int>(QString::fromUtf8(file.readAll())
                                           .count(QRegularExpression(QStringLiteral("^[ \\t]*CREATE TABLE"),
                                                                     QRegularExpression::MultilineOption |
                                                                         QRegularExpression::CaseInsensitiveOption)));
    }
    EXPECT_EQ(declarations, static_cast<int>(CreateTableStatements(SchemaDir() + folder).size())) << folder.toStdString();
  }
}

}  // namespace
