// The program's view of PostgreSQL: ADO objects over the libpq driver, SQL Server text translated
// by the dialect, scripts and transactions as the voucher save sends them.
#include <gtest/gtest.h>

#include "support/PrefetchColumnas.h"
#include "platform/ado/Connection.h"
#include "platform/ado/Recordset.h"
#include "platform/ado/drivers/Drivers.h"
#include "support/PgConexion.h"
#include "support/Postgres.h"

namespace qxtest {
namespace {

// ---------------------------------------------------------------------------------------------
// The registry

TEST(RegisterDrivers, EveryProviderOfTheSuiteFindsItsEngine) {
  ado::RegisterDrivers();
  ado::RegisterDrivers();  // twice is harmless
  struct Case {
    const char* connectionString;
    ado::driver::Dialect dialect;
  };
  const Case cases[] = {
      {"PROVIDER=SQLITE;Database=/tmp/x.db;", ado::driver::Dialect::SQLite},
      {"PROVIDER=POSTGRESQL;Server=127.0.0.1:5432;Database =G;UId=qx;Pwd=;", ado::driver::Dialect::PostgreSQL},
      {"PROVIDER=SQLOLEDB;Server=s;Database =G;UId=sa;Pwd=;", ado::driver::Dialect::SqlServer},
      {"Provider=SQLOLEDB.1;Server=s;", ado::driver::Dialect::SqlServer},
      {"Provider=SQLNCLI;Server=s;", ado::driver::Dialect::SqlServer},
      {"Provider=SQLNCLI11;Server=s;", ado::driver::Dialect::SqlServer},
      {"Provider=MSOLEDBSQL;Server=s;", ado::driver::Dialect::SqlServer},
      {"Provider=MSDASQL;DSN=G;", ado::driver::Dialect::SqlServer},
      {"Provider=ODBC;DSN=G;", ado::driver::Dialect::SqlServer},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.connectionString);
    auto d = ado::driver::CreateDriver(ado::driver::ParseConnectionString(QString::fromUtf8(c.connectionString)));
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->dialect(), c.dialect);
    EXPECT_FALSE(d->isOpen());
  }
  EXPECT_EQ(ado::driver::CreateDriver(ado::driver::ParseConnectionString("Provider=OraOLEDB.Oracle.1;Data Source=x;")),
            nullptr);
}

// ---------------------------------------------------------------------------------------------
// Through the ADO objects

class PgAdoTest : public qxtest::PgConexionTest {
 protected:
  void SetUp() override {
    PgConexionTest::SetUp();
    if (!Lista()) return;
    cn_.Execute(
        "CREATE TABLE V_MV_CPTE (TIPO VARCHAR(4) NOT NULL, NUMERO INT NOT NULL, FECHA DATETIME NULL, "
        "CLIENTE VARCHAR(30) NULL, TOTAL MONEY NULL, CONSTRAINT PK_V_MV_CPTE PRIMARY KEY (TIPO, NUMERO))");
    cn_.Execute(
        "CREATE TABLE V_MV_CPTEDET (TIPO VARCHAR(4) NOT NULL, NUMERO INT NOT NULL, RENGLON INT NOT NULL, "
        "ARTICULO VARCHAR(8) NOT NULL, IMPORTE MONEY NULL, "
        "CONSTRAINT PK_V_MV_CPTEDET PRIMARY KEY (TIPO, NUMERO, RENGLON))");
  }

  // Runs the text; on failure returns the first provider error's native number (0 when it ran).
  int Run(const QString& sql) {
    try {
      cn_.Execute(sql);
      return 0;
    } catch (const ado::AdoError&) {
      return cn_.Errors().Count() > 0 ? cn_.Errors().Item(0).NativeError() : -1;
    }
  }

  vb::Variant One(const QString& sql) {
    ado::RecordsetPtr rs = cn_.Execute(sql);
    if (!rs || rs->State() != ado::adStateOpen || rs->Eof()) return vb::Variant();
    return rs->Fields(0).Value();
  }

  qint64 Count(const char* table) {
    return static_cast<qint64>(One(QStringLiteral("SELECT COUNT(*) FROM %1").arg(QString::fromUtf8(table))).AsDouble());
  }
};

TEST_F(PgAdoTest, AVoucherScriptWithADuplicateIsUndoneByTheCallersRollback) {
  const QString script = QStringLiteral(
      "BEGIN TRANSACTION \r\r"
      "\rINSERT INTO V_MV_CPTE (TIPO, NUMERO, FECHA, CLIENTE, TOTAL) VALUES ('FC', 1, '25/12/2024', 'Ana', 121.5)"
      "\rINSERT INTO V_MV_CPTEDET (TIPO, NUMERO, RENGLON, ARTICULO, IMPORTE) VALUES ('FC', 1, 1, 'A1', 100)"
      "\rINSERT INTO V_MV_CPTEDET (TIPO, NUMERO, RENGLON, ARTICULO, IMPORTE) VALUES ('FC', 1, 1, 'A2', 21.5)"
      "\rINSERT INTO V_MV_CPTEDET (TIPO, NUMERO, RENGLON, ARTICULO, IMPORTE) VALUES ('FC', 1, 3, 'A3', 0)\r");
  EXPECT_EQ(Run(script), 2627);
  EXPECT_EQ(cn_.TransactionDepth(), 1) << "the script's transaction stays open for the caller";
  EXPECT_EQ(Run("ROLLBACK TRANSACTION"), 0);
  EXPECT_EQ(Count("V_MV_CPTE"), 0);
  EXPECT_EQ(Count("V_MV_CPTEDET"), 0);

  // The same voucher without the duplicate line goes through.
  QString fixed = script;
  fixed.replace(QLatin1String("('FC', 1, 1, 'A2'"), QLatin1String("('FC', 1, 2, 'A2'"));
  EXPECT_EQ(Run(fixed), 0);
  EXPECT_EQ(Run("COMMIT TRANSACTION"), 0);
  EXPECT_EQ(Count("V_MV_CPTEDET"), 3);
  EXPECT_TRUE(One("SELECT SUM(IMPORTE) FROM V_MV_CPTEDET").AsDouble() == 121.5);
}

// Inside a transaction the script's statements reach the server in one message; each one's
// outcome is still its own: rows changed, and the first failure with its native number, after
// which nothing more runs.
TEST_F(PgAdoTest, AScriptInOneMessageTellsEachStatementsOutcome) {
  ASSERT_EQ(Run("INSERT INTO V_MV_CPTE (TIPO, NUMERO) VALUES ('FC', 1)"), 0);
  const QStringList lines = {
      "INSERT INTO V_MV_CPTE (TIPO, NUMERO) VALUES ('FC', 2)",
      "INSERT INTO V_MV_CPTEDET (TIPO, NUMERO, RENGLON, ARTICULO) VALUES ('FC', 2, 1, 'A1')",
      "UPDATE V_MV_CPTE SET TOTAL = 5 WHERE TIPO = 'FC'",
      "INSERT INTO V_MV_CPTE (TIPO, NUMERO) VALUES ('FC', 1)",
      "INSERT INTO V_MV_CPTE (TIPO, NUMERO) VALUES ('FC', 3)",
  };
  const struct {
    qint64 rows;
    bool failed;
    int native;
  } expected[] = {{-1, false, 0}, {1, false, 0}, {1, false, 0}, {2, false, 0}, {-1, true, 2627}};
  // The connection learns a table's columns the first time a statement names it (one round trip
  // per table and opening): done here first, so that only the script's own traffic is counted.
  ASSERT_EQ(Count("V_MV_CPTEDET"), 0);
  const qint64 before = cn_.Driver()->traffic().roundTrips;
  EXPECT_EQ(Run(QStringLiteral("BEGIN TRANSACTION \r\r\r") + lines.join(u'\r')), 2627);
  EXPECT_LE(cn_.Driver()->traffic().roundTrips - before, 2) << "the BEGIN, then the statements in one message";
  const std::vector<ado::StatementResult>& results = cn_.StatementResults();
  ASSERT_EQ(results.size(), std::size(expected));
  for (size_t i = 0; i < results.size(); ++i) {
    SCOPED_TRACE(results[i].statement.toStdString());
    EXPECT_EQ(results[i].rowsAffected, expected[i].rows);
    EXPECT_EQ(results[i].failed, expected[i].failed);
    EXPECT_EQ(results[i].nativeError, expected[i].native);
    if (i > 0) {
      EXPECT_EQ(results[i].statement, lines[static_cast<qsizetype>(i - 1)]);
    }
  }
  EXPECT_NE(Run("COMMIT TRANSACTION"), 0) << "a transaction in which a statement failed is never committed";
  EXPECT_EQ(Count("V_MV_CPTE"), 1);
  EXPECT_EQ(Count("V_MV_CPTEDET"), 0);

  // Without a failure: the counts add up, and a query among the statements gives its rows.
  int affected = 0;
  ado::RecordsetPtr rs = cn_.Execute(QStringLiteral("BEGIN TRANSACTION\r") + lines.mid(0, 3).join(u'\r') +
                                         "\rSELECT NUMERO FROM V_MV_CPTE ORDER BY NUMERO",
                                     &affected);
  EXPECT_EQ(affected, 4);
  ASSERT_EQ(rs->State(), ado::adStateOpen);
  EXPECT_EQ(rs->RecordCount(), 2);
  EXPECT_EQ(Run("COMMIT TRANSACTION"), 0);
  EXPECT_EQ(Count("V_MV_CPTEDET"), 1);
}

// Reads ahead outside a transaction: one message for all of them; the reads that came back are
// answered from the memo as typed, and a read the server refused (with those after it) is sent
// when it is made, on a connection that the failure left usable.
TEST_F(PgAdoTest, ReadsAheadTravelInOneMessageAndAFailedOneIsReadWhenMade) {
  ASSERT_EQ(Run("INSERT INTO V_MV_CPTE (TIPO, NUMERO, CLIENTE, TOTAL) VALUES ('FC', 1, 'Ana', 121.5)"), 0);
  // The tables' columns learnt before the traffic is counted.
  ASSERT_EQ(Count("V_MV_CPTEDET"), 0);
  One(QStringLiteral("SELECT * FROM V_MV_CPTE"));
  const QString cabecera = QStringLiteral("SELECT TOP 1 * FROM V_MV_CPTE with(nolock) WHERE TIPO = 'FC'");
  const QString detalle = QStringLiteral("SELECT COUNT(*) AS N FROM V_MV_CPTEDET");
  const QString ausente = QStringLiteral("SELECT 1 / (TOTAL - TOTAL) AS N FROM V_MV_CPTE");
  const QString ultima = QStringLiteral("SELECT MAX(NUMERO) AS M FROM V_MV_CPTE");
  ado::ReadMemoScope memo(cn_);
  const qint64 antes = cn_.Driver()->traffic().roundTrips;
  cn_.ReadAhead({cabecera, detalle, ausente, ultima});
  EXPECT_EQ(cn_.Driver()->traffic().roundTrips - antes, 1);
  EXPECT_EQ(cn_.TransactionDepth(), 0);
  const qint64 leido = cn_.Driver()->traffic().roundTrips;
  ado::RecordsetPtr rs = cn_.Execute(cabecera);
  ASSERT_FALSE(rs->Eof());
  EXPECT_EQ(rs->Fields(QStringLiteral("CLIENTE")).Value().AsString(), QStringLiteral("Ana"));
  EXPECT_EQ(rs->Fields(QStringLiteral("TOTAL")).Value().AsDouble(), 121.5);
  EXPECT_EQ(One(detalle).AsDouble(), 0);
  EXPECT_EQ(cn_.Driver()->traffic().roundTrips, leido) << "both answered from the memo";
  EXPECT_NE(Run(ausente), 0);
  EXPECT_EQ(One(ultima).AsDouble(), 1);
  EXPECT_GT(cn_.Driver()->traffic().roundTrips, leido);
}

TEST_F(PgAdoTest, CommitAfterAFailedStatementWritesNothing) {
  EXPECT_EQ(Run("BEGIN TRANSACTION\rINSERT INTO V_MV_CPTE (TIPO, NUMERO) VALUES ('FC', 7)\r"
                "INSERT INTO V_MV_CPTE (TIPO, NUMERO) VALUES ('FC', 7)"),
            2627);
  EXPECT_NE(Run("COMMIT TRANSACTION"), 0);
  EXPECT_EQ(cn_.TransactionDepth(), 0);
  EXPECT_EQ(Count("V_MV_CPTE"), 0);
}

TEST_F(PgAdoTest, ProviderErrorsCarrySqlServerNumbers) {
  cn_.Execute("INSERT INTO V_MV_CPTE (TIPO, NUMERO) VALUES ('FC', 1)");
  const struct {
    const char* sql;
    int native;
  } cases[] = {
      {"INSERT INTO V_MV_CPTE (TIPO, NUMERO) VALUES ('FC', 1)", 2627},
      {"INSERT INTO V_MV_CPTE (TIPO, NUMERO) VALUES (NULL, 2)", 515},
      {"INSERT INTO V_MV_CPTE (TIPO, NUMERO) VALUES ('FACTURA', 3)", 8152},
      {"SELECT * FROM V_NO_EXISTE WITH (NOLOCK)", 208},
      {"SELECT NO_EXISTE FROM V_MV_CPTE", 207},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.sql);
    EXPECT_EQ(Run(QString::fromUtf8(c.sql)), c.native);
  }
  EXPECT_EQ(Count("V_MV_CPTE"), 1);
}

TEST_F(PgAdoTest, PlusJoinsTextLiteralsAndColumns) {
  cn_.Execute("INSERT INTO V_MV_CPTE (TIPO, NUMERO, CLIENTE) VALUES ('FC', 1, 'Ana')");
  const struct {
    const char* expression;
    const char* expected;
  } cases[] = {
      {"'a' + 'b'", "ab"},
      {"CLIENTE + 'x'", "Anax"},
      {"'x' + CLIENTE", "xAna"},
      {"CLIENTE + CLIENTE", "AnaAna"},
      {"TIPO + '-' + CLIENTE", "FC-Ana"},
      {"ISNULL(CLIENTE, '') + ' / ' + TIPO", "Ana / FC"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.expression);
    EXPECT_EQ(One(QStringLiteral("SELECT %1 AS X FROM V_MV_CPTE WITH (NOLOCK)").arg(QLatin1String(c.expression))).AsString(),
              c.expected);
  }
}

TEST_F(PgAdoTest, DatesWrittenAsDayFirstTextSortAndCompareAsDates) {
  cn_.Execute(
      "INSERT INTO V_MV_CPTE (TIPO, NUMERO, FECHA) VALUES ('FC', 1, '05/01/2024')\r"
      "INSERT INTO V_MV_CPTE (TIPO, NUMERO, FECHA) VALUES ('FC', 2, '25/12/2023 10:30:00')\r"
      "INSERT INTO V_MV_CPTE (TIPO, NUMERO, FECHA) VALUES ('FC', 3, '31/01/24 08:15')\r"
      "INSERT INTO V_MV_CPTE (TIPO, NUMERO, FECHA) VALUES ('FC', 4, '12/02/2024')");
  ado::RecordsetPtr rs = cn_.Execute(
      "SELECT NUMERO, FECHA FROM V_MV_CPTE WHERE FECHA >= '01/01/2024' AND FECHA < '01/02/2024' ORDER BY FECHA");
  ASSERT_TRUE(rs);
  std::vector<int> order;
  for (; !rs->Eof(); rs->MoveNext()) order.push_back(static_cast<int>(rs->Fields("NUMERO").Value().AsDouble()));
  EXPECT_EQ(order, (std::vector<int>{1, 3}));
  const vb::Variant d = One("SELECT FECHA FROM V_MV_CPTE WHERE NUMERO = 3");
  ASSERT_EQ(d.Type(), vb::VarType::Date);
  EXPECT_EQ(d.ToDateTime(), QDateTime(QDate(2024, 1, 31), QTime(8, 15)));
  EXPECT_EQ(One("SELECT MAX(FECHA) FROM V_MV_CPTE").ToDateTime().date(), QDate(2024, 2, 12));
}

TEST_F(PgAdoTest, TextsCompareWithoutRegardToCase) {
  cn_.Execute("INSERT INTO V_MV_CPTE (TIPO, NUMERO, CLIENTE) VALUES ('FC', 1, 'Ana María')");
  EXPECT_EQ(Count("V_MV_CPTE WHERE CLIENTE = 'ANA MARÍA'"), 1);
  EXPECT_EQ(Count("V_MV_CPTE WHERE CLIENTE LIKE 'ana%'"), 1);
  EXPECT_EQ(Count("V_MV_CPTE WHERE tipo = 'fc'"), 1) << "identifiers and values both ignore case";
}

TEST_F(PgAdoTest, MoneyStaysExact) {
  cn_.Execute("INSERT INTO V_MV_CPTE (TIPO, NUMERO, TOTAL) VALUES ('FC', 1, 0.1)\r"
              "INSERT INTO V_MV_CPTE (TIPO, NUMERO, TOTAL) VALUES ('FC', 2, 0.2)");
  ado::RecordsetPtr rs = cn_.Execute("SELECT TOTAL FROM V_MV_CPTE ORDER BY NUMERO");
  ASSERT_TRUE(rs);
  EXPECT_EQ(rs->Fields("TOTAL").Type(), ado::driver::adCurrency);
  vb::Currency sum;
  for (; !rs->Eof(); rs->MoveNext()) sum += rs->Fields("TOTAL").Value().AsCurrency();
  EXPECT_EQ(sum, vb::Currency::FromInvariantText("0.3"));
}

TEST_F(PgAdoTest, IdentityOfAnInsertedRow) {
  cn_.Execute("CREATE TABLE AUX_ERR (ID INT IDENTITY(1,1) NOT NULL PRIMARY KEY, TEXTO VARCHAR(50) NULL)");
  EXPECT_TRUE(One("SELECT @@IDENTITY").IsNull());
  cn_.Execute("INSERT INTO AUX_ERR (TEXTO) VALUES ('uno')");
  cn_.Execute("INSERT INTO AUX_ERR (TEXTO) VALUES ('dos')");
  EXPECT_EQ(One("SELECT @@IDENTITY").AsDouble(), 2);
}

TEST_F(PgAdoTest, ALostServerIsNative11AndANewOpenWorks) {
  const qint64 pid = static_cast<qint64>(One("SELECT pg_backend_pid()").AsDouble());
  QString error;
  ASSERT_TRUE(PgAdminExec(db_->server(), QStringLiteral("SELECT pg_terminate_backend(%1, 10000)").arg(pid), &error))
      << error.toStdString();
  EXPECT_EQ(Run("SELECT TIPO FROM V_MV_CPTE"), 11);
  EXPECT_FALSE(cn_.Driver()->ping());
  try {
    cn_.Close();
  } catch (const ado::AdoError&) {
  }
  cn_.Open(db_->connectionString());
  EXPECT_EQ(Count("V_MV_CPTE"), 0);
}

}  // namespace
}  // namespace qxtest

namespace qxtest {
namespace {
// The start-up learns the columns of the tables it will read in one read.
TEST_F(PgAdoTest, ColumnsOfSeveralTablesAreLearntInOneRead) {
  cn_.Execute("CREATE TABLE MA_UNO (Id INT IDENTITY(1,1) NOT NULL, Codigo VARCHAR(8) NOT NULL, Importe MONEY NULL)");
  cn_.Execute("CREATE TABLE MA_DOS (Codigo VARCHAR(4) NULL, Fecha DATETIME NULL)");
  cn_.Execute("CREATE VIEW VW_UNO AS SELECT Codigo, Importe FROM MA_UNO");
  qxtest::CompruebaPrefetchColumnas(
      cn_, [&](ado::Connection& otra) { otra.Open(db_->connectionString()); },
      [&](const QString& sql) { cn_.Execute(sql); });
}
}  // namespace
}  // namespace qxtest
