/*
 * Checks a PostgreSQL driver purely through the DriverConnection interface, so the same
 * expectations hold for each driver that a DriverTarget describes. SetUp obtains a database,
 * parses the connection string made for it and opens conn_; the cases then run SQL through Exec,
 * One and Count, or call conn_ directly for transactions, schema and procedures. FailureOf turns a
 * thrown DriverError into a value whose numbers can be compared. Several cases create tables under
 * the same names (t, p, con_id), so each one relies on starting in a database that lacks them.
 */
#pragma once
// Cases every driver that reaches PostgreSQL must pass, whether through libpq or through the
// ODBC driver manager: the types the program reads, parameters, identities, transactions, the
// mapping of errors onto SQL Server's numbers and the loss of the connection. Included by one
// source file of each test program, which instantiates the suite for its driver.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QByteArray>
#include <QFileInfo>
#include <functional>
#include <memory>

#include "platform/ado/driver/Driver.h"
#include "support/Postgres.h"

namespace qxtest::pgsuite {

using ado::driver::ColumnInfo;
using ado::driver::ConnectionParams;
using ado::driver::DriverConnection;
using ado::driver::DriverError;
using ado::driver::Param;
using ado::driver::ResultSet;

// Describes one driver under test. make must hand back a new, unopened connection on each call,
// because Open() opens it itself and some cases hold two sessions at once.
struct DriverTarget {
  const char* name;
  std::function<std::unique_ptr<DriverConnection>()> make;
  std::function<QString(const PgTestDatabase&)> connectionString;
  // A file the driver needs (an ODBC driver library); the cases skip, or fail where PostgreSQL
  // is required, when it is missing.
  const char* requiredFile = nullptr;
};

// Lets GoogleTest print the driver's name as the test parameter; without it the parameter would
// appear as raw bytes.
inline std::ostream& operator<<(std::ostream& os, const DriverTarget& t) { return os << t.name; }

// The wide text kinds an ODBC Unicode driver reports count as their narrow ADO kinds here.
inline int Narrow(int adoType) {
  // With adVarWChar turned into adVarChar, one expected type in a case serves both kinds of
  // driver. Other types pass through unchanged, so a wrong numeric or date type still fails.
  switch (adoType) {
    case ado::driver::adWChar: return ado::driver::adChar;
    case ado::driver::adVarWChar: return ado::driver::adVarChar;
    case ado::driver::adLongVarWChar: return ado::driver::adLongVarChar;
    default: return adoType;
  }
}

// Parsed from text and not from a double, so that amounts such as 0.0001 carry no binary rounding
// into the comparison.
inline vb::Variant Money(const char* text) { return vb::Variant(vb::Currency::FromInvariantText(QString::fromLatin1(text))); }
// The time parts default to midnight, which is how a plain date column is expected to read:
// When(2024, 2, 29) is that day at 00:00.
inline vb::Variant When(int y, int mo, int d, int h = 0, int mi = 0, int s = 0, int ms = 0) {
  return vb::Variant(QDateTime(QDate(y, mo, d), QTime(h, mi, s, ms)));
}

// The type defaults to text, so a number, amount or date has to name its own type, even when the
// value is Null. The direction keeps Param's default; the procedure case changes it for outputs.
inline Param P(vb::Variant v, int type = ado::driver::adVarChar) {
  Param p;
  p.type = type;
  p.value = std::move(v);
  return p;
}

// A description of a Variant for failure messages.
inline std::string Show(const vb::Variant& v) {
  // Each kind that has its own text form returns early. What is left is printed as a double beside
  // its type number, so that two kinds holding the same number can be told apart in a failure
  // message.
  const auto& raw = v.Raw();
  if (v.IsNull()) return "Null";
  if (v.IsEmpty()) return "Empty";
  if (const auto* s = std::get_if<QString>(&raw)) return "\"" + s->toStdString() + "\"";
  if (const auto* c = std::get_if<vb::Currency>(&raw)) return "Currency " + c->ToInvariantText().toStdString();
  if (const auto* d = std::get_if<vb::DateValue>(&raw)) {
    return "Date " + vb::FromDateValue(*d).toString(QStringLiteral("dd/MM/yyyy HH:mm:ss.zzz")).toStdString();
  }
  if (const auto* b = std::get_if<QByteArray>(&raw)) return "Bytes " + b->toHex().toStdString();
  return "VarType " + std::to_string(static_cast<int>(v.Type())) + " " + std::to_string(v.AsDouble());
}

class PgDriverTest : public ::testing::TestWithParam<DriverTarget> {
 protected:
  void SetUp() override {
    // Checked before any database is made. FAIL and GTEST_SKIP both return from SetUp, and
    // GoogleTest then leaves the test body out, so no case runs with a null conn_.
    if (const char* f = GetParam().requiredFile; f && !QFileInfo::exists(QString::fromUtf8(f))) {
      if (PgRequired()) FAIL() << f << " is missing";
      GTEST_SKIP() << f << " is missing";
    }
    // The order is fixed: the connection string is derived from the database just obtained, and
    // Open() reads params_.
    QX_PG_DATABASE(db);
    db_ = std::move(db);
    params_ = ado::driver::ParseConnectionString(GetParam().connectionString(*db_));
    conn_ = Open();
  }

  // Starts another session with the same parameters and leaves conn_ alone; the caller owns it. If
  // open throws, the exception ends the case.
  std::unique_ptr<DriverConnection> Open() {
    auto c = GetParam().make();
    c->open(params_);
    return c;
  }

  ResultSet Exec(const QString& sql) { return conn_->execute(sql); }
  // The list is a copy that lives only for this call, so anything a driver wrote into it would be
  // lost. The procedure case therefore calls callProcedure with its own vector.
  ResultSet Exec(const QString& sql, std::vector<Param> params) { return conn_->execute(sql, &params); }

  // The value of the first column of the first row.
  vb::Variant One(const QString& sql) {
    // No row gives an Empty Variant, while a row holding a database null gives Null, so the two
    // outcomes stay distinct.
    const ResultSet rs = Exec(sql);
    if (rs.rows.empty()) return vb::Variant();
    return rs.rows[0][0];
  }

  // The table name is pasted in unquoted, so PostgreSQL folds it to lower case. The count passes
  // through a double, which is exact up to 2^53.
  qint64 Count(const QString& table) { return static_cast<qint64>(One("SELECT count(*) FROM " + table).AsDouble()); }

  // The error a statement fails with (a DriverError with native -1 when it does not fail).
  DriverError FailureOf(const std::function<void()>& step) {
    // Only DriverError is caught; another exception type escapes and fails the case. The -1
    // returned on success lets a case that expects an unspecified failure test for anything other
    // than -1.
    try {
      step();
    } catch (const DriverError& e) {
      return e;
    }
    return DriverError(-1, QString(), QStringLiteral("no error"));
  }

  void KillBackend() {
    // The process id is asked over conn_ itself, so the session killed is the one under test,
    // while the kill goes through a separate administrative connection. The second argument of
    // pg_terminate_backend makes it wait up to 10000 ms for the process to end, so the next
    // statement does not race with a backend still shutting down.
    const qint64 pid = static_cast<qint64>(One("SELECT pg_backend_pid()").AsDouble());
    QString error;
    ASSERT_TRUE(PgAdminExec(db_->server(), QStringLiteral("SELECT pg_terminate_backend(%1, 10000)").arg(pid), &error))
        << error.toStdString();
  }

  // Members are destroyed in reverse order of declaration, so conn_ is released while db_ still
  // exists. Keep db_ declared first.
  std::unique_ptr<PgTestDatabase> db_;
  ConnectionParams params_;
  std::unique_ptr<DriverConnection> conn_;
};

// ---------------------------------------------------------------------------------------------
// Types: each column type comes back with its ADO type, size and a value of the matching Variant
// type, whether the value was written as a literal or as a parameter.

struct TypeCase {
  const char* sqlType;
  int adoType;
  int definedSize;  // -1: not checked
  // Pasted into the INSERT as it stands, so text, date and bytea literals carry their own SQL
  // quotes.
  const char* literal;
  // Serves twice: it is bound as the parameter of the second row and compared with what both rows
  // return.
  vb::Variant expected;
  // Kept apart from adoType because the two can differ: a date column reads back as adDate but is
  // bound as adDBDate.
  int paramType;
};

// The numeric rows sit at the edges of their types. 9007199254740993 is 2^53 + 1, which a double
// would turn into ...992, so a bigint must not pass through one. INT64_MIN as raw Currency, scaled
// by 10000, is -922337203685477.5808, the lowest amount. Precision 19 reads as adCurrency with
// scale 2 or 4, whereas precision 18 reads as adNumeric, its value a Currency at scale 2 and a
// Double at scale 6, since Currency holds four decimals.
inline std::vector<TypeCase> TypeCases() {
  using namespace ado::driver;
  // The instant 1899-12-29 06:00 lies before day zero of OLE dates (1899-12-30), where the day is
  // negative but the time still counts forward: it is stored as -1.25, and plain addition would
  // give the 28th at 18:00. The char(5) value comes back padded to five characters. The bytea
  // value starts with a zero byte, so its QByteArray needs the explicit length 3.
  return {
      {"smallint", adSmallInt, 2, "-1234", vb::Variant(std::int16_t(-1234)), adSmallInt},
      {"integer", adInteger, 4, "2000000000", vb::Variant(2000000000), adInteger},
      {"bigint", adBigInt, 8, "9007199254740993", vb::Variant(std::int64_t(9007199254740993LL)), adBigInt},
      {"numeric(19,4)", adCurrency, 8, "1234.5678", Money("1234.5678"), adCurrency},
      {"numeric(19,4)", adCurrency, 8, "-922337203685477.5808", vb::Variant(vb::Currency::FromRaw(INT64_MIN)), adCurrency},
      {"numeric(19,2)", adCurrency, 8, "0.1", Money("0.1"), adCurrency},
      {"numeric(18,2)", adNumeric, -1, "12.34", Money("12.34"), adNumeric},
      {"numeric(18,6)", adNumeric, -1, "12.345678", vb::Variant(12.345678), adNumeric},
      {"double precision", adDouble, 8, "0.1", vb::Variant(0.1), adDouble},
      {"real", adSingle, 4, "1.5", vb::Variant(1.5f), adSingle},
      {"boolean", adBoolean, -1, "true", vb::Variant(true), adBoolean},
      {"boolean", adBoolean, -1, "false", vb::Variant(false), adBoolean},
      {"timestamp", adDBTimeStamp, -1, "'2024-12-25 10:30:15.250'", When(2024, 12, 25, 10, 30, 15, 250), adDBTimeStamp},
      {"timestamp", adDBTimeStamp, -1, "'1899-12-29 06:00'", When(1899, 12, 29, 6), adDBTimeStamp},
      {"date", adDate, -1, "'2024-02-29'", When(2024, 2, 29), adDBDate},
      {"varchar(20)", adVarChar, 20, "'ñandú €'", vb::Variant(QStringLiteral("ñandú €")), adVarChar},
      {"char(5)", adChar, 5, "'ab'", vb::Variant(QStringLiteral("ab   ")), adChar},
      {"text", adLongVarChar, -1, "'línea 1\nlínea 2'", vb::Variant(QStringLiteral("línea 1\nlínea 2")), adLongVarChar},
      {"bytea", adLongVarBinary, -1, "'\\x00ff10'", vb::Variant(QByteArray("\x00\xff\x10", 3)), adLongVarBinary},
  };
}

TEST_P(PgDriverTest, TypesComeBackWithTheirAdoTypeAndValue) {
  // Tables are named by a counter and not by type, because types repeat in the list: numeric(19,4)
  // and boolean appear twice.
  int i = 0;
  for (const TypeCase& c : TypeCases()) {
    SCOPED_TRACE(std::string(c.sqlType) + " " + c.literal);
    const QString table = QStringLiteral("tipo_%1").arg(i++);
    Exec(QStringLiteral("CREATE TABLE %1 (id int PRIMARY KEY, v %2)").arg(table, QLatin1String(c.sqlType)));
    Exec(QStringLiteral("INSERT INTO %1 VALUES (1, %2)").arg(table, QString::fromUtf8(c.literal)));
    // Row 1 holds the literal, row 2 the bound parameter and row 3 a null. The SELECT orders by id
    // so that the checks by row index match them.
    Exec(QStringLiteral("INSERT INTO %1 VALUES (2, ?)").arg(table), {P(c.expected, c.paramType)});
    Exec(QStringLiteral("INSERT INTO %1 VALUES (3, NULL)").arg(table));
    const ResultSet rs = Exec(QStringLiteral("SELECT v FROM %1 ORDER BY id").arg(table));
    ASSERT_EQ(rs.columns.size(), 1u);
    EXPECT_EQ(Narrow(rs.columns[0].type), c.adoType);
    if (c.definedSize >= 0) {
      EXPECT_EQ(rs.columns[0].definedSize, c.definedSize);
    }
    ASSERT_EQ(rs.rows.size(), 3u);
    EXPECT_TRUE(rs.rows[0][0].SameAs(c.expected)) << "literal read as " << Show(rs.rows[0][0]) << ", wanted " << Show(c.expected);
    EXPECT_TRUE(rs.rows[1][0].SameAs(c.expected)) << "parameter read as " << Show(rs.rows[1][0]) << ", wanted " << Show(c.expected);
    EXPECT_TRUE(rs.rows[2][0].IsNull()) << Show(rs.rows[2][0]);
  }
}

TEST_P(PgDriverTest, ColumnsTellTheirTableNullabilityAndIdentity) {
  Exec("CREATE TABLE cliente (id int GENERATED BY DEFAULT AS IDENTITY PRIMARY KEY, nombre varchar(30) NOT NULL, "
       "nota varchar(10))");
  Exec("INSERT INTO cliente (nombre) VALUES ('Ana')");
  // PostgreSQL has no built-in + for joining text, so this passes only when the driver or the
  // database gives it SQL Server's meaning. The result is a computed column: it has a name but no
  // base table.
  const ResultSet rs = Exec("SELECT id, nombre, nota, nombre + '!' AS grito FROM cliente");
  ASSERT_EQ(rs.columns.size(), 4u);
  EXPECT_EQ(rs.columns[0].baseTable, "cliente");
  EXPECT_EQ(rs.columns[1].baseColumn, "nombre");
  EXPECT_FALSE(rs.columns[1].nullable);
  EXPECT_TRUE(rs.columns[2].nullable);
  EXPECT_EQ(rs.columns[2].definedSize, 10);
  EXPECT_EQ(rs.columns[3].name, "grito");
  EXPECT_TRUE(rs.columns[3].baseTable.isEmpty());
  EXPECT_EQ(rs.rows[0][3].AsString(), "Ana!");
}

TEST_P(PgDriverTest, RowsAffectedCountsWrittenRowsOnly) {
  Exec("CREATE TABLE r (id int)");
  EXPECT_EQ(Exec("INSERT INTO r VALUES (1), (2), (3)").rowsAffected, 3);
  // The ids are 1, 2 and 3, and two of them satisfy id >= 2, so two rows change. The SELECT
  // further down still finds three rows but must report -1, not 3.
  EXPECT_EQ(Exec("UPDATE r SET id = id + 10 WHERE id >= 2").rowsAffected, 2);
  EXPECT_EQ(Exec("DELETE FROM r WHERE id = 99").rowsAffected, 0);
  const ResultSet sel = Exec("SELECT id FROM r");
  EXPECT_EQ(sel.rows.size(), 3u);
  EXPECT_EQ(sel.rowsAffected, -1);
}

// ---------------------------------------------------------------------------------------------
// Parameters

TEST_P(PgDriverTest, ParameterMarkersInsideQuotesAndCommentsStayText) {
  // Only the second question mark is a marker. The others stand in a string, a quoted identifier
  // (used twice), a block comment and a line comment; counting any of them would leave the single
  // value short.
  const ResultSet rs = Exec("SELECT '?' AS q, ? AS p, \"?\".x AS r /* ? */ FROM (SELECT 7 AS x) AS \"?\" -- ?\n",
                            {P(vb::Variant("valor"))});
  ASSERT_EQ(rs.rows.size(), 1u);
  EXPECT_EQ(rs.rows[0][0].AsString(), "?");
  EXPECT_EQ(rs.rows[0][1].AsString(), "valor");
  EXPECT_EQ(rs.rows[0][2].AsDouble(), 7);
}

TEST_P(PgDriverTest, ParametersCarryNullsMoneyDatesAndApostrophes) {
  Exec("CREATE TABLE p (id int, nombre varchar(30), importe numeric(19,4), fecha timestamp)");
  Exec("INSERT INTO p VALUES (?, ?, ?, ?)",
       {P(vb::Variant(1), ado::driver::adInteger), P(vb::Variant("O'Brien; DROP TABLE p")),
        P(Money("0.0001"), ado::driver::adCurrency), P(When(2024, 1, 31, 23, 59, 59), ado::driver::adDBTimeStamp)});
  // Covers two ways to send a null: Null with a type or with the default text type, and an Empty
  // Variant bound as a date. All three must be read back as Null.
  Exec("INSERT INTO p VALUES (?, ?, ?, ?)",
       {P(vb::Variant(2), ado::driver::adInteger), P(vb::Variant::Null()), P(vb::Variant::Null(), ado::driver::adCurrency),
        P(vb::Variant(), ado::driver::adDBTimeStamp)});
  const ResultSet rs = Exec("SELECT nombre, importe, fecha FROM p WHERE id = ?", {P(vb::Variant(1), ado::driver::adInteger)});
  ASSERT_EQ(rs.rows.size(), 1u);
  EXPECT_EQ(rs.rows[0][0].AsString(), "O'Brien; DROP TABLE p");
  EXPECT_TRUE(rs.rows[0][1].SameAs(Money("0.0001")));
  EXPECT_TRUE(rs.rows[0][2].SameAs(When(2024, 1, 31, 23, 59, 59)));
  const ResultSet nulls = Exec("SELECT nombre, importe, fecha FROM p WHERE id = 2");
  for (const vb::Variant& v : nulls.rows.at(0)) {
    EXPECT_TRUE(v.IsNull()) << Show(v);
  }
}

TEST_P(PgDriverTest, AMissingParameterValueIsRefused) {
  Exec("CREATE TABLE p (a int, b int)");
  // The statement has to fail as a whole; filling b with a null would hide the caller's mistake.
  // The count afterwards shows that no row was written and that the session still works.
  const DriverError e = FailureOf([&] { Exec("INSERT INTO p VALUES (?, ?)", {P(vb::Variant(1), ado::driver::adInteger)}); });
  EXPECT_NE(e.nativeError, -1) << "two markers and one value";
  EXPECT_FALSE(e.connectionLost());
  EXPECT_EQ(Count("p"), 0);
}

// ---------------------------------------------------------------------------------------------
// Identity

TEST_P(PgDriverTest, IdentityOfTheLastInsert) {
  Exec("CREATE TABLE con_id (id int GENERATED BY DEFAULT AS IDENTITY PRIMARY KEY, x int)");
  Exec("CREATE TABLE con_serial (id serial PRIMARY KEY, x int)");
  Exec("CREATE TABLE sin_id (x int)");
  EXPECT_TRUE(conn_->lastIdentity().IsNull()) << "nothing inserted yet";
  Exec("INSERT INTO con_id (x) VALUES (1)");
  Exec("INSERT INTO con_id (x) VALUES (2)");
  // The id is 2 here and 1 after the insert into con_serial, so the answer must follow the table
  // of the last insert and not the highest value seen.
  EXPECT_EQ(conn_->lastIdentity().AsDouble(), 2);
  Exec("INSERT INTO con_serial (x) VALUES (1)");
  EXPECT_EQ(conn_->lastIdentity().AsDouble(), 1);
  conn_->begin();
  Exec("INSERT INTO con_id (x) VALUES (3)");
  EXPECT_EQ(conn_->lastIdentity().AsDouble(), 3);
  // Asked inside a transaction on purpose: a lookup that raised a server error would abort it, and
  // the commit and counts below would then fail.
  Exec("INSERT INTO sin_id VALUES (1)");
  EXPECT_TRUE(conn_->lastIdentity().IsNull()) << "a table without identity has none, as @@IDENTITY";
  conn_->commit();
  EXPECT_EQ(Count("con_id"), 3);
  EXPECT_EQ(Count("sin_id"), 1);
}

TEST_P(PgDriverTest, AskingTheIdentityBeforeAnySequenceWasUsedLeavesTheTransactionWhole) {
  Exec("CREATE TABLE con_id (id int GENERATED BY DEFAULT AS IDENTITY PRIMARY KEY, x int)");
  auto fresh = Open();  // a session that never drew a sequence value
  fresh->begin();
  fresh->execute("INSERT INTO con_id (id, x) VALUES (50, 1)");  // explicit id: no sequence drawn
  // PostgreSQL's lastval() raises an error in a session that has not used a sequence, and an error
  // aborts the open transaction. The second insert and the commit prove that the question did no
  // such harm; the count is read over conn_, another session, so it sees only committed rows.
  EXPECT_TRUE(fresh->lastIdentity().IsNull());
  fresh->execute("INSERT INTO con_id (id, x) VALUES (51, 2)");
  fresh->commit();
  EXPECT_EQ(Count("con_id"), 2);
}

// ---------------------------------------------------------------------------------------------
// Transactions

TEST_P(PgDriverTest, CommitKeepsAndRollbackUndoes) {
  Exec("CREATE TABLE t (id int PRIMARY KEY)");
  conn_->begin();
  Exec("INSERT INTO t VALUES (1)");
  conn_->rollback();
  EXPECT_EQ(Count("t"), 0);
  conn_->begin();
  Exec("INSERT INTO t VALUES (2)");
  conn_->commit();
  EXPECT_EQ(Count("t"), 1);
  // A second session is needed because conn_ would see its own rows even if they were not
  // committed.
  auto other = Open();
  EXPECT_EQ(other->execute("SELECT id FROM t").rows.size(), 1u) << "committed rows are seen by other sessions";
}

TEST_P(PgDriverTest, AFailedStatementDoomsItsTransaction) {
  Exec("CREATE TABLE t (id int PRIMARY KEY)");
  conn_->begin();
  Exec("INSERT INTO t VALUES (1)");
  const DriverError first = FailureOf([&] { Exec("INSERT INTO t VALUES (1)"); });
  EXPECT_EQ(first.nativeError, 2627);
  // Later statements of the doomed transaction report the error that doomed it.
  const DriverError later = FailureOf([&] { Exec("INSERT INTO t VALUES (2)"); });
  EXPECT_EQ(later.nativeError, 2627);
  // Committing it is refused, and nothing of it is written.
  const DriverError commit = FailureOf([&] { conn_->commit(); });
  EXPECT_EQ(commit.nativeError, 3930);
  EXPECT_EQ(Count("t"), 0);
  // The connection goes on working.
  conn_->begin();
  Exec("INSERT INTO t VALUES (3)");
  conn_->commit();
  EXPECT_EQ(Count("t"), 1);
}

TEST_P(PgDriverTest, RollbackAfterAFailedStatementLeavesNothingWritten) {
  Exec("CREATE TABLE cab (id int PRIMARY KEY)");
  Exec("CREATE TABLE lin (id int, n int, PRIMARY KEY (id, n))");
  conn_->begin();
  Exec("INSERT INTO cab VALUES (1)");
  Exec("INSERT INTO lin VALUES (1, 1)");
  // The pair (1, 1) repeats the two-column key. The rollback must then also undo the row in cab,
  // whose own insert had succeeded.
  EXPECT_EQ(FailureOf([&] { Exec("INSERT INTO lin VALUES (1, 1)"); }).nativeError, 2627);
  conn_->rollback();
  EXPECT_EQ(Count("cab"), 0);
  EXPECT_EQ(Count("lin"), 0);
  EXPECT_TRUE(conn_->ping());
}

// ---------------------------------------------------------------------------------------------
// Errors: the engine's failures carry SQL Server's native numbers.

struct ErrorCase {
  // Names the case in the failure trace; it takes no part in the check.
  const char* what;
  const char* failing;
  int native;
};

TEST_P(PgDriverTest, ErrorsMapOntoSqlServerNumbers) {
  // nombre is a limited varchar column as the program's tables have it (unpadded bpchar, its
  // length a CHECK named qx_len_<column>).
  Exec("CREATE TABLE padre (id int PRIMARY KEY, codigo varchar(5) NOT NULL UNIQUE, alias varchar(5), "
       "importe numeric(19,4) CHECK (importe >= 0), "
       "nombre bpchar CONSTRAINT qx_len_nombre CHECK (char_length(nombre) <= 5))");
  // An index and not a constraint, because SQL Server numbers them differently: 2601 for a unique
  // index, 2627 for a key or unique constraint. PostgreSQL reports both under the same SQLSTATE,
  // 23505.
  Exec("CREATE UNIQUE INDEX ix_padre_alias ON padre (alias)");
  Exec("CREATE TABLE hijo (id int PRIMARY KEY, padre int REFERENCES padre (id))");
  // The row the duplicates collide with and the UPDATE changes. nombre is left out and stays null,
  // which a CHECK accepts.
  Exec("INSERT INTO padre VALUES (1, 'A', 'x', 0)");
  // Each key or check case breaks one rule and keeps the other values free: repeating codigo 'A'
  // uses the new id 2 and alias 'y'. Foreign key and check failures share 547, but a failed length
  // check must give 8152, as text too long for varchar(5) does.
  const ErrorCase cases[] = {
      {"duplicate primary key", "INSERT INTO padre VALUES (1, 'B', 'y', 0)", 2627},
      {"duplicate unique constraint", "INSERT INTO padre VALUES (2, 'A', 'y', 0)", 2627},
      {"duplicate unique index", "INSERT INTO padre VALUES (2, 'B', 'x', 0)", 2601},
      {"foreign key", "INSERT INTO hijo VALUES (1, 99)", 547},
      {"check constraint", "INSERT INTO padre VALUES (3, 'C', 'z', -1)", 547},
      {"null into not null", "INSERT INTO padre VALUES (4, NULL, 'w', 0)", 515},
      {"text too long", "INSERT INTO padre VALUES (5, 'ABCDEFG', 'v', 0)", 8152},
      {"text too long for its length check", "INSERT INTO padre (id, codigo, nombre) VALUES (6, 'D', 'ABCDEF')", 8152},
      {"text too long on update", "UPDATE padre SET nombre = 'ABCDEF' WHERE id = 1", 8152},
      {"unknown table", "SELECT * FROM no_existe", 208},
      {"unknown column", "SELECT no_existe FROM padre", 207},
      {"syntax", "SELEC 1", 102},
      {"division by zero", "SELECT 1 / 0", 8134},
  };
  for (const ErrorCase& c : cases) {
    SCOPED_TRACE(c.what);
    for (bool inTransaction : {false, true}) {
      SCOPED_TRACE(inTransaction ? "inside a transaction" : "alone");
      if (inTransaction) conn_->begin();
      const DriverError e = FailureOf([&] { Exec(QString::fromUtf8(c.failing)); });
      // Rolled back before the checks, so that the next statement does not start in the aborted
      // transaction and report this one's error.
      if (inTransaction) conn_->rollback();
      EXPECT_EQ(e.nativeError, c.native) << e.description.toStdString() << " [" << e.engineCode.toStdString() << "]";
      EXPECT_FALSE(e.description.isEmpty());
    }
  }
  EXPECT_EQ(Count("padre"), 1);
  EXPECT_EQ(Count("hijo"), 0);
}

// Limited varchar columns as the program's tables have them: values kept as given, and
// comparisons (with literals or with parameters bound as text) and unique keys that ignore
// letter case and trailing blanks, as SQL Server's do.
TEST_P(PgDriverTest, UnpaddedTextIgnoresCaseAndTrailingBlanks) {
  // Two mechanisms combine: bpchar comparisons ignore trailing blanks, and the qx_ci collation,
  // which the test database must already have, ignores letter case.
  Exec("CREATE TABLE cli (id int PRIMARY KEY, nombre bpchar COLLATE qx_ci NOT NULL UNIQUE "
       "CONSTRAINT qx_len_nombre CHECK (char_length(nombre) <= 10))");
  Exec("INSERT INTO cli VALUES (1, 'PEREZ '), (2, 'GOMEZ')");
  EXPECT_EQ(One("SELECT nombre FROM cli WHERE id = 1").AsString(), "PEREZ ") << "stored and read as given";
  struct Case {
    const char* value;
    int id;  // the row found, 0 for none
  };
  // Only trailing blanks are ignored. A leading blank, as in " GOMEZ", makes a different value and
  // finds nothing.
  const Case cases[] = {
      {"PEREZ", 1}, {"perez   ", 1}, {"PEREZ ", 1}, {"gomez ", 2}, {" GOMEZ", 0}, {"GOMEZ X", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    QString literal = QString::fromUtf8(c.value);
    literal.replace(QLatin1Char('\''), QStringLiteral("''"));
    // max over no rows is null, and coalesce turns it into 0, so a miss is compared with id 0 and
    // still returns one row.
    EXPECT_EQ(One("SELECT coalesce(max(id), 0) FROM cli WHERE nombre = '" + literal + "'").AsDouble(), c.id);
    const ResultSet rs = Exec("SELECT coalesce(max(id), 0) FROM cli WHERE nombre = ?", {P(vb::Variant(QString::fromUtf8(c.value)))});
    ASSERT_EQ(rs.rows.size(), 1u);
    EXPECT_EQ(rs.rows[0][0].AsDouble(), c.id) << "as a parameter";
  }
  for (const char* duplicate : {"INSERT INTO cli VALUES (3, 'perez')", "INSERT INTO cli VALUES (3, 'Gomez  ')"}) {
    SCOPED_TRACE(duplicate);
    const DriverError e = FailureOf([&] { Exec(QString::fromUtf8(duplicate)); });
    EXPECT_EQ(e.nativeError, 2627) << e.description.toStdString();
  }
  EXPECT_EQ(Count("cli"), 2);
}

TEST_P(PgDriverTest, CommandTimeoutCancelsALongStatement) {
  // The limit is one second and the sleep lasts five, so the statement can end only by being
  // cancelled. HYT00 is the ODBC state for an expired timeout, expected from both kinds of driver.
  conn_->setCommandTimeout(1);
  const DriverError e = FailureOf([&] { Exec("SELECT pg_sleep(5)"); });
  EXPECT_EQ(e.sqlState, "HYT00") << e.description.toStdString();
  EXPECT_FALSE(e.connectionLost());
  EXPECT_EQ(One("SELECT 1").AsDouble(), 1) << "the connection survives the cancelled statement";
  // The next sleep of 1.2 seconds outlasts the earlier limit, so it would fail if 0 did not lift
  // it.
  conn_->setCommandTimeout(0);
  EXPECT_EQ(One("SELECT pg_sleep(1.2)::text").AsString(), "") << "0 means no limit";
}

// ---------------------------------------------------------------------------------------------
// Connection

TEST_P(PgDriverTest, AKilledBackendReportsAConnectionLossAndANewOpenWorks) {
  ASSERT_TRUE(conn_->ping());
  KillBackend();
  // The first statement after the kill is what meets the broken connection; it must be reported as
  // lost, not as an ordinary SQL error.
  const DriverError e = FailureOf([&] { Exec("SELECT 1"); });
  EXPECT_EQ(e.nativeError, 11) << e.description.toStdString();
  EXPECT_TRUE(e.connectionLost());
  EXPECT_FALSE(conn_->ping());
  EXPECT_FALSE(conn_->isOpen());
  // The same object is opened again, so open must work after a loss without the caller building a
  // new connection.
  conn_->open(params_);
  EXPECT_TRUE(conn_->ping());
  EXPECT_EQ(One("SELECT 41 + 1").AsDouble(), 42);
}

TEST_P(PgDriverTest, PingNoticesAKilledBackend) {
  KillBackend();
  // No statement has failed since the kill, so ping has to ask the server and cannot rely on
  // remembered state.
  EXPECT_FALSE(conn_->ping());
}

TEST_P(PgDriverTest, ALostConnectionInsideATransactionIsReportedAsLost) {
  Exec("CREATE TABLE t (id int)");
  conn_->begin();
  Exec("INSERT INTO t VALUES (1)");
  KillBackend();
  // The loss must keep its own number, 11, inside a transaction too. open is then called with no
  // rollback first, so it must also drop the driver's record of the transaction.
  EXPECT_EQ(FailureOf([&] { Exec("INSERT INTO t VALUES (2)"); }).nativeError, 11);
  conn_->open(params_);
  EXPECT_EQ(Count("t"), 0) << "the server rolled the transaction back";
}

TEST_P(PgDriverTest, OpeningAnUnknownDatabaseFailsWith4060) {
  ConnectionParams p = params_;
  const QString wrong = db_->name() + QStringLiteral("_no");
  // The parameters keep the database name twice, in the named field and in the list of all pairs,
  // and a driver may read either. Pairs are matched by value because the keyword for it can vary
  // between connection strings.
  for (auto& kv : p.all) {
    if (kv.second == db_->name()) kv.second = wrong;
  }
  p.database = wrong;
  auto c = GetParam().make();
  const DriverError e = FailureOf([&] { c->open(p); });
  EXPECT_EQ(e.nativeError, 4060) << e.description.toStdString();
  EXPECT_FALSE(c->isOpen());
}

TEST_P(PgDriverTest, OpeningWithAnUnknownUserFailsWith18456) {
  ConnectionParams p = params_;
  // Both copies of the user are changed here too. The name is built from the test database's name,
  // which makes a clash with an existing role unlikely.
  for (auto& kv : p.all) {
    if (kv.second == params_.user) kv.second = QStringLiteral("nadie_%1").arg(db_->name());
  }
  p.user = QStringLiteral("nadie_%1").arg(db_->name());
  auto c = GetParam().make();
  const DriverError e = FailureOf([&] { c->open(p); });
  EXPECT_EQ(e.nativeError, 18456) << e.description.toStdString();
}

TEST_P(PgDriverTest, CurrentDatabaseNamesTheOpenDatabase) { EXPECT_EQ(conn_->currentDatabase(), db_->name()); }

// ---------------------------------------------------------------------------------------------
// Dates written as day-first text are dates.

TEST_P(PgDriverTest, DayFirstDateTextIsReadAsADate) {
  // '05/01/2024' is the value that would be valid either way: day first it is 5 January, month
  // first 1 May. The other two have days above 12 and can only be day first.
  Exec("CREATE TABLE mov (id int, fecha timestamp)");
  Exec("INSERT INTO mov VALUES (1, '05/01/2024'), (2, '25/12/2023 10:30:00'), (3, '31/01/2024 08:15')");
  // Row 2 falls in 2023 and is filtered out. 5 January comes before 31 January, hence ids 1 and 3;
  // read as 1 May, row 1 would sort last.
  const ResultSet rs = Exec("SELECT id FROM mov WHERE fecha >= '01/01/2024' ORDER BY fecha");
  ASSERT_EQ(rs.rows.size(), 2u);
  EXPECT_EQ(rs.rows[0][0].AsDouble(), 1);
  EXPECT_EQ(rs.rows[1][0].AsDouble(), 3);
  EXPECT_TRUE(One("SELECT fecha FROM mov WHERE id = 2").SameAs(When(2023, 12, 25, 10, 30)));
}

// ---------------------------------------------------------------------------------------------
// Schema

TEST_P(PgDriverTest, SchemaListsTablesViewsColumnsAndKeys) {
  // The key is declared as (numero, tipo, letra) while the columns run tipo, numero, letra, so
  // primaryKey must give key order and not column order.
  Exec("CREATE TABLE v_mv_cpte (tipo varchar(4) NOT NULL, numero int NOT NULL, letra char(1) NOT NULL, "
       "importe numeric(19,4), id int GENERATED BY DEFAULT AS IDENTITY, "
       "nombre bpchar CONSTRAINT qx_len_nombre CHECK (char_length(nombre) <= 30), "
       "CONSTRAINT pk_v_mv_cpte PRIMARY KEY (numero, tipo, letra))");
  Exec("CREATE VIEW ss_v_mv_cpte AS SELECT * FROM v_mv_cpte");
  const auto tables = conn_->tables();
  EXPECT_THAT(tables, ::testing::Contains(std::make_pair(QStringLiteral("v_mv_cpte"), QStringLiteral("TABLE"))));
  EXPECT_THAT(tables, ::testing::Contains(std::make_pair(QStringLiteral("ss_v_mv_cpte"), QStringLiteral("VIEW"))));

  const std::vector<ColumnInfo> cols = conn_->columns("V_MV_Cpte");  // case as the program writes it
  ASSERT_EQ(cols.size(), 6u);
  EXPECT_EQ(cols[0].name, "tipo");
  EXPECT_EQ(Narrow(cols[0].type), ado::driver::adVarChar);
  EXPECT_EQ(cols[0].definedSize, 4);
  EXPECT_FALSE(cols[0].nullable);
  EXPECT_EQ(Narrow(cols[2].type), ado::driver::adChar);
  EXPECT_EQ(cols[3].type, ado::driver::adCurrency);
  EXPECT_TRUE(cols[3].nullable);
  EXPECT_TRUE(cols[4].autoIncrement);
  EXPECT_FALSE(cols[1].autoIncrement);
  EXPECT_EQ(Narrow(cols[5].type), ado::driver::adVarChar) << "an unpadded column reads as varchar";
  EXPECT_EQ(cols[5].definedSize, 30) << "its length comes from its length check";
  // The table has no rows, so type and length must come from the description of the result, not
  // from its data.
  const ResultSet rs = Exec("SELECT nombre, tipo FROM v_mv_cpte");
  ASSERT_EQ(rs.columns.size(), 2u);
  EXPECT_EQ(Narrow(rs.columns[0].type), ado::driver::adVarChar);
  EXPECT_EQ(rs.columns[0].definedSize, 30) << "also as a field of a query";
  EXPECT_EQ(conn_->primaryKey("v_mv_cpte"), QStringList({"numero", "tipo", "letra"}));
  EXPECT_TRUE(conn_->columns("no_existe").empty());
}

// ---------------------------------------------------------------------------------------------
// Procedures are functions.

TEST_P(PgDriverTest, ProceduresReturnRowsAndOutputs) {
  Exec("CREATE FUNCTION sp_precios(p_desde int) RETURNS TABLE (codigo int, precio numeric(19,4)) "
       "LANGUAGE sql AS $$ SELECT g, (g * 1.5)::numeric(19,4) FROM generate_series(p_desde, 3) g $$");
  Exec("CREATE FUNCTION sp_totales(p_a int, p_b int, OUT suma int, OUT producto int) "
       "LANGUAGE sql AS $$ SELECT p_a + p_b, p_a * p_b $$");
  // generate_series(2, 3) yields two rows, and the second is 3 with 3 * 1.5 = 4.5. The call uses a
  // dbo prefix and mixed case, which must still reach the function created as sp_precios.
  std::vector<Param> in{P(vb::Variant(2), ado::driver::adInteger)};
  const auto rows = conn_->callProcedure("dbo.SP_Precios", in);
  ASSERT_FALSE(rows.empty());
  ASSERT_EQ(rows[0].rows.size(), 2u);
  EXPECT_EQ(rows[0].rows[1][0].AsDouble(), 3);
  // A function's result columns lose their type modifier on PostgreSQL: numeric(19,4) comes back
  // as a plain numeric.
  EXPECT_EQ(rows[0].rows[1][1].AsDouble(), 4.5);

  // The outputs are part of the same list and are written back into it: 6 + 7 = 13 and 6 * 7 = 42.
  // Direction 2 is ADO's output, and the names carry SQL Server's @ although the function declares
  // them without it.
  std::vector<Param> io{P(vb::Variant(6), ado::driver::adInteger), P(vb::Variant(7), ado::driver::adInteger),
                        P(vb::Variant(), ado::driver::adInteger), P(vb::Variant(), ado::driver::adInteger)};
  io[2].name = "@suma";
  io[2].direction = 2;
  io[3].name = "@producto";
  io[3].direction = 2;
  conn_->callProcedure("sp_totales", io);
  EXPECT_EQ(io[2].value.AsDouble(), 13);
  EXPECT_EQ(io[3].value.AsDouble(), 42);

  Exec("CREATE FUNCTION sp_doble(p int) RETURNS int LANGUAGE sql AS $$ SELECT p * 2 $$");
  std::vector<Param> ret{P(vb::Variant(), ado::driver::adInteger), P(vb::Variant(21), ado::driver::adInteger)};
  // Direction 4 is ADO's return value. It takes the first place in the list, so 21 is the
  // function's only argument.
  ret[0].direction = 4;
  conn_->callProcedure("sp_doble", ret);
  EXPECT_EQ(ret[0].value.AsDouble(), 42) << Show(ret[0].value);

  std::vector<Param> none;
  // A procedure name with more SQL after it must be refused; -1 would mean that the call went
  // through.
  EXPECT_NE(FailureOf([&] { conn_->callProcedure("sp_precios; DROP TABLE x", none); }).nativeError, -1);
}

}  // namespace qxtest::pgsuite
