// The Oracle dialect: the statement rewrite and the script runner (over a real SQLite
// connection, watching which statements reach it and in which order).
#include <gmock/gmock.h>

#include <QTemporaryDir>

#include "data/oracle/OracleDialecto.h"
#include "platform/ado/Ado.h"
#include "platform/ado/drivers/Drivers.h"
#include "platform/vb/Conversion.h"
#include "platform/vb/Error.h"
#include "platform/vb/Regional.h"

// GoogleTest finds this through argument-dependent lookup, so it has to stay in the global
// namespace, where QString is declared, and not move into the unnamed one below. With it a failure
// shows the text itself.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace {

using data::oracle::EjecutaScriptOracle;
using data::oracle::NormalizaScriptOracle;
using data::oracle::OracleDicc;
using data::oracle::SentenciasScriptOracle;
using ::testing::ElementsAre;

// One statement before and after the rewrite. The output is compared to the last blank, so the
// double blanks left where words were taken out belong to the expected text.
struct Reescritura {
  const char* caso;
  const char* entrada;
  const char* salida;
};

// The rules work on one text in turn, and a later one can build on an earlier one:
// CONVERT(NVARCHAR, F, 103) first becomes a TO_CHAR that still holds 103, and then the 103 inside
// it becomes 'DD/MM/YYYY'. A 103 elsewhere is an ordinary number and stays.
TEST(OracleDicc, RewritesStatementsRuleByRule) {
  // TOP n leaves the select list and comes back as a ROWNUM condition, joined with AND when there
  // is a WHERE and opening one when there is none, in front of GROUP BY or ORDER BY. Empty text
  // becomes IS NULL only behind WHERE, because in the SET part of an UPDATE the same characters
  // are an assignment.
  const std::vector<Reescritura> casos = {
      // one word or none
      {"lone len becomes LENGTH", "len", "LENGTH"},
      {"lone LEN in capitals", "LEN", "LENGTH"},
      {"one word with parenthesis stays", "LEN(X)", "LEN(X)"},
      {"empty text", "", ""},
      // rule 1, TOP
      {"top with where and order by", "SELECT TOP 1 Codigo FROM T WHERE A = 1 ORDER BY Codigo",
       "SELECT  Codigo FROM T WHERE A = 1    AND ROWNUM <= 1  ORDER BY Codigo"},
      {"top without where", "SELECT TOP 10 * FROM T", "SELECT  * FROM T  WHERE ROWNUM <= 10  "},
      {"top with group by keeps its order by behind it",
       "SELECT TOP 5 A, COUNT(*) FROM T WHERE X = 1 GROUP BY A ORDER BY A",
       "SELECT  A, COUNT(*) FROM T WHERE X = 1    AND ROWNUM <= 5  GROUP BY A ORDER BY A "},
      {"top in lower case", "select top 3 a from t", "select  a from t  WHERE ROWNUM <= 3  "},
      {"top inside a quoted value sets the rule off", "SELECT A FROM T WHERE B = 'desktop pc' AND C = 1",
       "SELECT A FROM T WHERE B = 'desk AND C = 1  AND ROWNUM <= pc'  "},
      // rule 2, LEN
      {"len with blanks before the parenthesis", "SELECT LEN(A), LEN  (B), LEN    (C) FROM T",
       "SELECT LENGTH(A), LENGTH(B), LENGTH(C) FROM T"},
      {"len behind a comma or a parenthesis stays", "SELECT A,LEN(B), (LEN(C)) FROM T",
       "SELECT A,LEN(B), (LEN(C)) FROM T"},
      // rule 3, brackets
      {"brackets become double quotes, inside values too",
       "SELECT [Nombre Cliente] FROM [MA_CLIENTES] WHERE X = '[a]'",
       "SELECT \"Nombre Cliente\" FROM \"MA_CLIENTES\" WHERE X = '\"a\"'"},
      // rule 4, dates
      {"a quoted date", "SELECT * FROM T WHERE F = '15/01/2024'",
       "SELECT * FROM T WHERE F = TO_DATE('15/01/2024','DD/MM/YYYY')"},
      {"a short date gets two digits", "SELECT * FROM T WHERE F >= '1/2/2024'",
       "SELECT * FROM T WHERE F >= TO_DATE('01/02/2024','DD/MM/YYYY')"},
      {"a date and time keeps the date", "UPDATE T SET F = '15/01/2024 10:30:00' WHERE A = 1",
       "UPDATE T SET F = TO_DATE('15/01/2024','DD/MM/YYYY') WHERE A = 1"},
      {"the same literal twice is wrapped once each", "SELECT * FROM T WHERE F = '15/01/2024' OR G = '15/01/2024'",
       "SELECT * FROM T WHERE F = TO_DATE('15/01/2024','DD/MM/YYYY') OR G = TO_DATE('15/01/2024','DD/MM/YYYY')"},
      {"an already wrapped date stays wrapped once", "SELECT * FROM T WHERE F = TO_DATE('15/01/2024','DD/MM/YYYY')",
       "SELECT * FROM T WHERE F = TO_DATE('15/01/2024','DD/MM/YYYY')"},
      {"a code that reads as a date is taken for one", "SELECT * FROM T WHERE CODIGO = '01-02-03'",
       "SELECT * FROM T WHERE CODIGO = TO_DATE('01/02/2003','DD/MM/YYYY')"},
      {"texts that are no dates stay", "SELECT * FROM T WHERE A = 'FC' AND B = 'ANA'",
       "SELECT * FROM T WHERE A = 'FC' AND B = 'ANA'"},
      // rule 5, Charindex
      {"charindex in capitals keeps its argument order", "SELECT CHARINDEX('a', B) FROM T",
       "SELECT InStr('a', B) FROM T"},
      // rules 6 and 8, CONVERT and style 103
      {"convert to text in style 103 and to a number",
       "SELECT CONVERT(NVARCHAR, F, 103), CONVERT(INT, C) FROM T",
       "SELECT TO_CHAR( F, 'DD/MM/YYYY'), TO_NUMBER( C) FROM T"},
      {"103 outside a TO_CHAR stays", "SELECT A FROM T WHERE C = 103 OR D IN (103)",
       "SELECT A FROM T WHERE C = 103 OR D IN (103)"},
      // rule 7, empty text
      {"empty text behind WHERE becomes IS NULL, <> stays",
       "UPDATE T SET A = '' WHERE B = '' AND C <> '' AND D=''",
       "UPDATE T SET A = '' WHERE B  IS NULL  AND C <> '' AND D IS NULL "},
      {"empty text without WHERE stays", "UPDATE T SET A = ''", "UPDATE T SET A = ''"},
      // rules 9 and 10
      {"substring and isnull", "SELECT SUBSTRING(A,1,2), ISNULL(B,0) FROM T", "SELECT SUBSTR(A,1,2), NVL(B,0) FROM T"},
      // nothing else
      {"hints, date functions and + reach the server unchanged",
       "SELECT A + B FROM T with(nolock) WHERE F < GETDATE() AND DATEADD(d, 1, F) > F",
       "SELECT A + B FROM T with(nolock) WHERE F < GETDATE() AND DATEADD(d, 1, F) > F"},
  };
  for (const Reescritura& c : casos) {
    SCOPED_TRACE(c.caso);
    EXPECT_EQ(OracleDicc(QString::fromUtf8(c.entrada)), QString::fromUtf8(c.salida));
  }
}

TEST(OracleDicc, DatesUseTheRegionalSeparator) {
  vb::RegionalSettings rs = vb::RegionalSettings::EsAr();
  // The hyphen replaces the separator in the date that is written, so '15-01-2024' keeps its
  // hyphens, while the mask beside it is always DD/MM/YYYY. The settings have to be in force
  // before the call, since the rewrite reads them as it runs.
  rs.dateSeparator = QLatin1Char('-');
  rs.shortDateFormat = QStringLiteral("dd/MM/yyyy");
  vb::ScopedRegional regional(rs);
  EXPECT_EQ(OracleDicc(QStringLiteral("SELECT * FROM T WHERE F = '15-01-2024'")),
            QStringLiteral("SELECT * FROM T WHERE F = TO_DATE('15-01-2024','DD/MM/YYYY')"));
}

TEST(OracleDicc, RefusesTextsItCannotRewrite) {
  // The first text never closes its quote, and the second ends right after the TOP count with no
  // statement left to put the condition in.
  for (const char* texto : {"SELECT A FROM T WHERE B = 'abierto", "SELECT TOP 5", "SELECT TOP ", "SELECT A FROM laptop WHERE"}) {
    SCOPED_TRACE(texto);
    // A catch block instead of EXPECT_THROW, because the error number is checked as well as the
    // type. A call that returns normally reaches ADD_FAILURE.
    try {
      OracleDicc(QString::fromUtf8(texto));
      ADD_FAILURE() << "no error";
    } catch (const vb::VbError& e) {
      EXPECT_EQ(e.Number(), vb::ErrInvalidProcedureCall);
    }
  }
}

// A script and the statements it must give, in order. An empty list means that nothing in the
// script would run.
struct Division {
  const char* caso;
  const char* script;
  std::vector<const char*> sentencias;
};

// A statement begins at a keyword and ends before the next one. What stands in front of the first
// keyword is dropped, which is why PRINT 'x' and BEGIN TRAN disappear, and why a lone SELECT, not
// being a keyword, gives no statement at all.
TEST(ScriptOracle, SplitsScriptsAtStatementKeywords) {
  const std::vector<Division> casos = {
      {"transaction words and GO lines",
       "BEGIN TRANSACTION\r\nINSERT INTO T VALUES (1)\r\nGO\r\nINSERT INTO T VALUES (2)\r\nCOMMIT TRANSACTION",
       {"SET TRANSACTION", "INSERT INTO T VALUES (1)", "INSERT INTO T VALUES (2)", "COMMIT"}},
      {"the same with bare carriage returns",
       "BEGIN TRANSACTION\rINSERT INTO T VALUES (1)\rGO\rINSERT INTO T VALUES (2)\rCOMMIT TRANSACTION",
       {"SET TRANSACTION", "INSERT INTO T VALUES (1)", "INSERT INTO T VALUES (2)", "COMMIT"}},
      {"the same with bare line feeds and a last GO",
       "BEGIN TRANSACTION\nINSERT INTO T VALUES (1)\nGO\nINSERT INTO T VALUES (2)\nCOMMIT TRANSACTION\nGO",
       {"SET TRANSACTION", "INSERT INTO T VALUES (1)", "INSERT INTO T VALUES (2)", "COMMIT"}},
      {"GO between blanks and at a line start", "INSERT INTO T VALUES (1) GO DELETE FROM T\r\nGO UPDATE T SET A = 2",
       {"INSERT INTO T VALUES (1)", "DELETE FROM T", "UPDATE T SET A = 2"}},
      {"short transaction words", "BEGIN TRANS DELETE FROM T ROLLBACK TRANS", {"SET TRANSACTION", "DELETE FROM T", "ROLLBACK"}},
      {"BEGIN TRAN without S is no transaction word", "BEGIN TRAN INSERT INTO T VALUES (1) COMMIT TRAN",
       {"INSERT INTO T VALUES (1)", "COMMIT TRAN"}},
      {"a keyword inside a quoted value", "INSERT INTO T (A) VALUES ('DELETE ME')",
       {"INSERT INTO T (A) VALUES ('", "DELETE ME')"}},
      {"a name ending in a keyword", "INSERT INTO T (FECHAUPDATE ) VALUES (1)", {"INSERT INTO T (FECHA", "UPDATE ) VALUES (1)"}},
      {"ON DELETE of a foreign key", "CREATE TABLE A (X INT REFERENCES B ON DELETE CASCADE)",
       {"CREATE TABLE A (X INT REFERENCES B ON", "DELETE CASCADE)"}},
      {"text in front of the first keyword", "PRINT 'x' INSERT INTO T VALUES (1)", {"INSERT INTO T VALUES (1)"}},
      {"SELECT is no keyword", "SELECT * FROM T", {}},
      {"lower-case keywords", "insert into t values (1) delete from t", {"insert into t values (1)", "delete from t"}},
      {"nocount removed, IF NOT EXISTS split off",
       "SET NOCOUNT ON\r\nIF NOT EXISTS (SELECT 1 FROM T) INSERT INTO T VALUES (1)\r\nSET NOCOUNT OFF",
       {"IF NOT EXISTS (SELECT 1 FROM T)", "INSERT INTO T VALUES (1)"}},
      {"every keyword", "DROP TABLE X ALTER TABLE Y ADD Z INT IF EXISTS (SELECT 1) GRANT SELECT ON T TO P",
       {"DROP TABLE X", "ALTER TABLE Y ADD Z INT", "IF EXISTS (SELECT 1)", "GRANT SELECT ON T TO P"}},
  };
  for (const Division& c : casos) {
    SCOPED_TRACE(c.caso);
    QStringList esperadas;
    for (const char* s : c.sentencias) esperadas << QString::fromUtf8(s);
    // The text is normalised before it is split, and the order matters: that step turns BEGIN
    // TRANSACTION into SET TRANSACTION, takes out GO and the NOCOUNT settings, and makes blanks of
    // line breaks. The list comparison checks number and order together.
    EXPECT_EQ(SentenciasScriptOracle(NormalizaScriptOracle(QString::fromUtf8(c.script))), esperadas);
  }
}

// A real connection (SQLite file) that records every statement sent to it.
class RunnerOracle : public ::testing::Test {
 protected:
  // GoogleTest builds a new fixture for each test, so each one starts with its own directory and
  // an empty table.
  void SetUp() override {
    ado::RegisterDrivers();
    // A fatal failure here ends SetUp and keeps the test body from running without a database.
    ASSERT_TRUE(dir_.isValid());
    cadena_ = QStringLiteral("PROVIDER=SQLITE;Database =%1;").arg(dir_.filePath(QStringLiteral("oracle.sqlite")));
    // Only this first opening asks for the file to be created. The stored string leaves that key
    // out, so later connections open the file that is already there.
    cnn_.Open(cadena_ + QStringLiteral("Create=Yes;"));
    cnn_.Execute(QStringLiteral("CREATE TABLE T (A int NULL, B varchar(20) NULL)"));
    // Set after the table is created, so that the record starts empty and holds only what the
    // tests send.
    cnn_.SetStatementTrace([this](const QString& s) { enviadas_ << s; });
  }
  // Counts through a second connection, which sees committed rows only and does not add its own
  // query to the record. The condition is put straight behind the table name, so it has to begin
  // with a blank.
  int Filas(const QString& condicion = QString()) {
    ado::Connection otra;
    otra.Open(cadena_);
    ado::RecordsetPtr rs = otra.Execute(QStringLiteral("SELECT COUNT(*) AS N FROM T") + condicion);
    return vb::CLng(rs->Fields(QStringLiteral("N")).Value());
  }
  // Declared first and therefore destroyed last: the connection is gone before the directory with
  // its file is removed.
  QTemporaryDir dir_;
  QString cadena_;
  ado::Connection cnn_;
  QStringList enviadas_;
};

TEST_F(RunnerOracle, RunsInsertsBetweenTransactionWordsAndAddsTheirCounts) {
  QString script = QStringLiteral(
      "BEGIN TRANSACTION\r\nINSERT INTO T (A) VALUES (1)\r\nGO\r\nINSERT INTO T (A) VALUES (2)\r\nGO\r\n"
      "UPDATE T SET B = 'x' WHERE A >= 1\r\nCOMMIT TRANSACTION\r\n");
  // Starts at 5 and not at 0, to show that the runner adds to the caller's count and does not
  // overwrite it.
  long afectadas = 5;
  EjecutaScriptOracle(cnn_, script, afectadas);
  // The transaction words are missing from the record because the runner acts on them through the
  // connection and does not send them as statements.
  EXPECT_THAT(enviadas_, ElementsAre(QStringLiteral("INSERT INTO T (A) VALUES (1)"),
                                     QStringLiteral("INSERT INTO T (A) VALUES (2)"),
                                     QStringLiteral("UPDATE T SET B = 'x' WHERE A >= 1")));
  // One row for each INSERT and two for the UPDATE, which matches both: 5 + 1 + 1 + 2 = 9.
  EXPECT_EQ(afectadas, 5 + 1 + 1 + 2);
  // The script is also an output. Each statement that is done leaves its front, so an empty text
  // means that all of it ran.
  EXPECT_TRUE(script.isEmpty());
  EXPECT_EQ(cnn_.TransactionDepth(), 0);
  EXPECT_EQ(Filas(QStringLiteral(" WHERE B = 'x'")), 2);  // committed: seen from another connection
}

TEST_F(RunnerOracle, SendsEachStatementRewrittenAndDropsControlStatements) {
  // A row with a NULL, so that the UPDATE has something to match once its empty text has become IS
  // NULL.
  cnn_.Execute(QStringLiteral("INSERT INTO T (A, B) VALUES (1, NULL)"));
  // The row above went through the recorded connection too, and must not count among the
  // statements of the script.
  enviadas_.clear();
  QString script = QStringLiteral(
      "SET NOCOUNT ON IF NOT EXISTS (SELECT 1 FROM T WHERE A = 9) INSERT INTO T (A, B) VALUES (9, 'nueve') "
      "UPDATE T SET B = 'vacio' WHERE B = ''");
  long afectadas = 0;
  EjecutaScriptOracle(cnn_, script, afectadas);
  // The IF NOT EXISTS part is dropped, so its INSERT runs unconditionally; the empty text of the
  // UPDATE became an IS NULL test.
  EXPECT_THAT(enviadas_, ElementsAre(QStringLiteral("INSERT INTO T (A, B) VALUES (9, 'nueve')"),
                                     QStringLiteral("UPDATE T SET B = 'vacio' WHERE B  IS NULL ")));
  // One row inserted and one updated. The new row holds 'nueve', so the IS NULL test passes it by.
  EXPECT_EQ(afectadas, 2);
  EXPECT_EQ(Filas(QStringLiteral(" WHERE B = 'vacio'")), 1);
}

TEST_F(RunnerOracle, AFailureStopsTheRunAndLeavesTheTransactionToTheCaller) {
  QString script = QStringLiteral(
      "BEGIN TRANSACTION INSERT INTO T (A) VALUES (1) INSERT INTO NOEXISTE (A) VALUES (2) "
      "INSERT INTO T (A) VALUES (3) COMMIT TRANSACTION");
  long afectadas = 0;
  EXPECT_THROW(EjecutaScriptOracle(cnn_, script, afectadas), ado::AdoError);
  // The failed statement stays at the front with everything behind it, so the caller can tell
  // where the run stopped. The text is the normalised one, hence COMMIT without TRANSACTION.
  EXPECT_EQ(script, QStringLiteral("INSERT INTO NOEXISTE (A) VALUES (2) INSERT INTO T (A) VALUES (3) COMMIT"));
  EXPECT_EQ(afectadas, 1);
  // The runner does not roll back after an error. The transaction it began is still open, and the
  // caller has to end it, as the rollback below does.
  EXPECT_EQ(cnn_.TransactionDepth(), 1);
  EXPECT_GT(cnn_.Errors().Count(), 0);
  EXPECT_THAT(enviadas_, ElementsAre(QStringLiteral("INSERT INTO T (A) VALUES (1)"),
                                     QStringLiteral("INSERT INTO NOEXISTE (A) VALUES (2)")));
  cnn_.RollbackTrans();
  // The first INSERT had succeeded and been counted, yet its row goes with the rollback.
  EXPECT_EQ(Filas(), 0);
}

// Each statement is rewritten just before it is sent, not the whole script beforehand. The first
// INSERT has therefore already run when the open quote of the second statement is refused.
TEST_F(RunnerOracle, ARewriteRefusalStopsBeforeSending) {
  QString script = QStringLiteral("INSERT INTO T (A) VALUES (1) UPDATE T SET B = 'abierto WHERE A = 1");
  long afectadas = 0;
  EXPECT_THROW(EjecutaScriptOracle(cnn_, script, afectadas), vb::VbError);
  EXPECT_THAT(enviadas_, ElementsAre(QStringLiteral("INSERT INTO T (A) VALUES (1)")));
  // The refused statement is still there, just like one that failed on the server.
  EXPECT_EQ(script, QStringLiteral("UPDATE T SET B = 'abierto WHERE A = 1"));
}

TEST_F(RunnerOracle, ATextWithoutKeywordsRunsNothing) {
  QString script = QStringLiteral("SELECT A\r\nFROM T");
  long afectadas = 7;
  EjecutaScriptOracle(cnn_, script, afectadas);
  EXPECT_TRUE(enviadas_.isEmpty());
  EXPECT_EQ(afectadas, 7);
  // Normalising happens even when there is nothing to run, so the line break has become a blank,
  // but text that belongs to no statement is not taken out.
  EXPECT_EQ(script, QStringLiteral("SELECT A FROM T"));
}

TEST_F(RunnerOracle, ClearsOnlyALoneInformationalEntry) {
  // The error numbers put on the connection before the run, and how many entries must be left
  // after it.
  struct Caso {
    const char* caso;
    std::vector<int> numeros;
    int quedan;
  };
  const std::vector<Caso> casos = {
      {"lone 265929", {data::oracle::kAvisoOracleSinError}, 0},
      {"265929 beside another", {data::oracle::kAvisoOracleSinError, 5}, 2},
      {"another number", {123}, 1},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.caso);
    std::vector<ado::Error> lista;
    for (int n : c.numeros) lista.emplace_back(n, QStringLiteral("aviso"), QStringLiteral("Oracle"), QString(), 0);
    // Fills the error list by hand, since SQLite would not raise this Oracle number itself.
    cnn_.Errors().Replace(lista);
    // A plain statement that succeeds even on an empty table, so the entries left afterwards are
    // the ones put there above.
    QString script = QStringLiteral("DELETE FROM T");
    long afectadas = 0;
    EjecutaScriptOracle(cnn_, script, afectadas);
    // Beside error 5 the notice stays too, and both entries are left, so a real error never loses
    // the entries around it. An unknown number such as 123 stays even when it is alone.
    EXPECT_EQ(cnn_.Errors().Count(), c.quedan);
  }
}

}  // namespace
