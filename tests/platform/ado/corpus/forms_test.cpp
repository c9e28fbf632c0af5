// Statement forms whose meaning depends on more than their words: UPDATE … FROM with the updated
// table anywhere in the FROM, ORDER BY by column position on repeated runs, the names of the
// result columns and the reading of bit columns. Each table runs on SQLite, on PostgreSQL through
// libpq and on PostgreSQL through the ODBC driver, through the ADO layer; every case runs inside
// a transaction that is rolled back, so that each sees the rows below and nothing else.
#include <gtest/gtest.h>

#include <QFileInfo>
#include <QTemporaryDir>
#include <memory>
#include <vector>

#include "platform/ado/Connection.h"
#include "platform/ado/Recordset.h"
#include "platform/ado/drivers/Drivers.h"
#include "support/Postgres.h"

namespace {

// Run in this order once per backend, tables before the view and the rows. The expected rows of
// the tests below are worked out from these inserts, so a changed row changes many expectations.
// Totals of DEBE and HABER per account are 100 and 30 for 1.1, 30 and 10 for 1.2, 0 and 100 for
// 2.1, and 10 and 0 for 3.3. Account 9.9 has no entry lines, a Null ACTIVA and the only IMPUTABLE
// of 0; the others take the default of 1.
const char* const kSchema[] = {
    "CREATE TABLE FM_CUENTAS (CUENTA varchar(10) NOT NULL PRIMARY KEY, NOMBRE varchar(40) NULL, SALDO money NULL, "
    "ACTIVA bit NULL, IMPUTABLE [bit] NOT NULL DEFAULT ((1)))",
    "CREATE TABLE FM_ASIENTOS (ID int IDENTITY(1,1) NOT NULL PRIMARY KEY, NRO_ASIENTO int NOT NULL, "
    "CUENTA varchar(10) NOT NULL, DEBE money NOT NULL DEFAULT 0, HABER money NOT NULL DEFAULT 0, "
    "CONCILIADO bit NOT NULL DEFAULT (0))",
    "CREATE VIEW FM_V_CUENTAS AS SELECT CUENTA, ACTIVA FROM FM_CUENTAS",
    "INSERT INTO FM_CUENTAS (CUENTA, NOMBRE, SALDO, ACTIVA) VALUES ('1.1', 'Caja', NULL, 1)",
    "INSERT INTO FM_CUENTAS (CUENTA, NOMBRE, SALDO, ACTIVA) VALUES ('1.2', 'Banco', 5, 1)",
    "INSERT INTO FM_CUENTAS (CUENTA, NOMBRE, SALDO, ACTIVA) VALUES ('2.1', 'Proveedores', NULL, 0)",
    "INSERT INTO FM_CUENTAS (CUENTA, NOMBRE, SALDO, ACTIVA, IMPUTABLE) VALUES ('9.9', 'Sin uso', 7, NULL, 0)",
    "INSERT INTO FM_ASIENTOS (NRO_ASIENTO, CUENTA, DEBE, HABER, CONCILIADO) VALUES (1, '1.1', 100, 0, 1)",
    "INSERT INTO FM_ASIENTOS (NRO_ASIENTO, CUENTA, DEBE, HABER) VALUES (1, '2.1', 0, 100)",
    "INSERT INTO FM_ASIENTOS (NRO_ASIENTO, CUENTA, DEBE, HABER) VALUES (2, '1.2', 30, 0)",
    "INSERT INTO FM_ASIENTOS (NRO_ASIENTO, CUENTA, DEBE, HABER, CONCILIADO) VALUES (2, '1.1', 0, 30, 1)",
    // An entry line whose account does not exist: the LEFT JOIN forms meet a missing row.
    "INSERT INTO FM_ASIENTOS (NRO_ASIENTO, CUENTA, DEBE, HABER) VALUES (3, '3.3', 10, 0)",
    "INSERT INTO FM_ASIENTOS (NRO_ASIENTO, CUENTA, DEBE, HABER) VALUES (3, '1.2', 0, 10)",
};

// How the ADO layer reaches the database.
enum class Backend { SQLite, Libpq, Odbc };

// These texts become part of the test names, and GoogleTest accepts only letters, digits and
// underscores there. The "?" after the switch is reached only by a value outside the enumeration.
const char* BackendName(Backend b) {
  switch (b) {
    case Backend::SQLite: return "SQLite";
    case Backend::Libpq: return "PostgreSQL";
    case Backend::Odbc: return "Odbc";
  }
  return "?";
}

// Used twice: to check that the driver file exists, and as the DRIVER value of the ODBC connection
// string.
const char* const kPsqlOdbc = "/usr/lib/x86_64-linux-gnu/odbc/psqlodbcw.so";

// One database per backend for the whole program run.
struct Db {
  // Holds the SQLite file and deletes it when destroyed. Members are destroyed in reverse order of
  // declaration, so the connection goes before the PostgreSQL database and this directory; keep cn
  // declared after both.
  QTemporaryDir dir;
  std::unique_ptr<qxtest::PgTestDatabase> pg;
  ado::Connection cn;
  // A text here marks a setup that has failed: Database() then returns at once instead of trying
  // again, and the tests report this text.
  QString error;
  bool ready = false;
  // Only this flag can turn a failed setup into a skip. An ODBC driver file that is not found, or
  // a table that cannot be created, leaves it false, and the tests fail.
  bool missingServer = false;
};

// Sets a backend up on first use and gives the same object to each later caller. Libpq and Odbc
// have separate entries, so each creates its own PostgreSQL database. The enumerator's value is
// the index into the array, so a new backend needs a larger array as well.
Db& Database(Backend backend) {
  static Db dbs[3];
  Db& d = dbs[static_cast<int>(backend)];
  // Success and failure are both remembered. Without the test on error, each test case of an
  // unavailable backend would repeat the whole setup.
  if (d.ready || !d.error.isEmpty()) return d;
  ado::RegisterDrivers();
  QString connection;
  if (backend == Backend::SQLite) {
    connection = QStringLiteral("PROVIDER=SQLITE;Database =%1;Create=Yes;").arg(d.dir.filePath(QStringLiteral("forms.db")));
  } else {
    d.pg = qxtest::CreateTestDatabase(&d.error);
    if (!d.pg) {
      d.missingServer = true;
      // A failure must leave some text, since an empty error together with ready still false reads
      // as "not tried yet" in the check at the top.
      if (d.error.isEmpty()) d.error = QStringLiteral("no PostgreSQL server");
      return d;
    }
    if (backend == Backend::Libpq) {
      connection = d.pg->connectionString();
    } else {
      if (!QFileInfo::exists(QLatin1String(kPsqlOdbc))) {
        d.error = QStringLiteral("the PostgreSQL ODBC driver is not installed");
        return d;
      }
      // Each arg() call fills the lowest numbered markers still left, so the calls must follow the
      // numbering: the first takes %1 and %2, the port takes %3, and the last takes %4 and %5.
      connection = QStringLiteral("PROVIDER=MSDASQL;DRIVER=%1;Server=%2;Port=%3;Database=%4;UID=%5;PWD=;")
                       .arg(QLatin1String(kPsqlOdbc), d.pg->server().host)
                       .arg(d.pg->server().port)
                       .arg(d.pg->name(), d.pg->server().user);
    }
  }
  // The schema is executed outside the transaction that a test case opens later, so rolling a case
  // back leaves the tables and their rows in place. A failing statement stops the loop with ready
  // still false, and the half-built database is not used.
  try {
    d.cn.Open(connection);
    for (const char* sql : kSchema) d.cn.Execute(QString::fromUtf8(sql));
    d.ready = true;
  } catch (const vb::VbError& e) {
    // The fixed words in front keep error from being empty even when the exception carries no
    // description.
    d.error = QStringLiteral("setting up the tables failed: %1").arg(e.Description());
  }
  return d;
}

// A value as text, the same for every backend: numbers without trailing zeros, Booleans by name
// (a bit read as a number shows as one).
std::string Shown(const vb::Variant& v) {
  if (v.IsNull() || v.IsEmpty()) return "NULL";
  // Tested before the numeric branch, so True and False come only from a value whose type is
  // Boolean. A bit that arrives as the number 1 shows as "1" and fails a case that expects "True".
  if (v.Type() == vb::VarType::Boolean) return v.AsBool() ? "True" : "False";
  if (v.IsNumeric()) {
    // The fixed format always writes a decimal point, and that stops the trimming at the right
    // place: 100 becomes "100.000000", then "100.", then "100", with its own zeros kept.
    // Differences beyond the sixth decimal are not seen.
    QString s = QString::number(v.AsDouble(), 'f', 6);
    while (s.endsWith(u'0')) s.chop(1);
    if (s.endsWith(u'.')) s.chop(1);
    return s.toStdString();
  }
  return v.AsString().toStdString();
}

using Rows = std::vector<std::vector<std::string>>;

// Runs fn on the backend's database inside a transaction that is rolled back; skips when the
// backend is not there and may be missing.
template <typename Fn>
void InRolledBackTransaction(Backend backend, Fn fn) {
  // The skip and failure macros below return from this function only, which is why it has to
  // return void. A caller that loops over the backends goes on with the next one.
  Db& d = Database(backend);
  if (!d.ready) {
    if (d.missingServer && !qxtest::PgRequired()) GTEST_SKIP() << d.error.toStdString();
    FAIL() << d.error.toStdString();
  }
  // Opened before fn runs, so that whatever fn changes can be undone. The loop at the end repeats
  // the rollback until the depth is zero, which also covers a nested transaction that fn left
  // open.
  d.cn.BeginTrans();
  try {
    // An ASSERT that fails inside fn leaves only fn, so the rollback below still happens.
    fn(d.cn);
  } catch (const vb::VbError& e) {
    QString failure = e.Description();
    // The exception carries one description; the connection's Errors collection may hold further
    // ones from the provider, so all are joined into one message.
    for (int i = 0; i < d.cn.Errors().Count(); ++i) failure += QStringLiteral(" | ") + d.cn.Errors().Item(i).Description();
    // Records the failure without returning, so that control reaches the rollback and the next
    // case on this shared connection starts from the original rows.
    ADD_FAILURE() << failure.toStdString();
  }
  while (d.cn.TransactionDepth() > 0) d.cn.RollbackTrans();
}

// Copies the whole result into text rows, in the order of the recordset and of the select list.
// Callers compare that order too, so a query with several rows needs an ORDER BY that settles it.
Rows Read(ado::Connection& cn, const char* sql) {
  ado::RecordsetPtr rs = cn.Execute(QString::fromUtf8(sql));
  Rows out;
  // Catches a statement that gave no open recordset. ADD_FAILURE is used because the function
  // returns a value, which FAIL does not allow; the caller gets an empty list.
  if (!rs || rs->State() != ado::adStateOpen) {
    ADD_FAILURE() << "no recordset: " << sql;
    return out;
  }
  while (!rs->Eof()) {
    std::vector<std::string> row;
    for (int c = 0; c < rs->Fields().Count(); ++c) row.push_back(Shown(rs->Fields(c).Value()));
    out.push_back(std::move(row));
    rs->MoveNext();
  }
  return out;
}

// Combined with each table of cases below, so a case runs three times, once per backend.
const auto kBackends = testing::Values(Backend::SQLite, Backend::Libpq, Backend::Odbc);

// Builds names such as SQLite_NamedSecond. GoogleTest needs them unique within a suite, so two
// cases of one table must not share a name.
template <typename Case>
std::string CaseName(const testing::TestParamInfo<std::tuple<Backend, Case>>& p) {
  return std::string(BackendName(std::get<0>(p.param))) + "_" + std::get<1>(p.param).name;
}

// ---------------------------------------------------------------------------------------------
// UPDATE … FROM: the rows SQL Server changes are the rows of the updated table that the FROM
// clause joins, wherever the table stands in it.

struct UpdateCase {
  // Goes into the test name, so letters, digits and underscores only.
  const char* name;
  const char* update;
  // Read after the update inside the same transaction, so it sees the change before the rollback.
  const char* check;
  Rows rows;
};
// GoogleTest finds this overload through the argument's namespace. Without it a failing case would
// be printed as the raw bytes of the struct.
void PrintTo(const UpdateCase& c, std::ostream* os) { *os << c.name; }

// Lists every account, not just the ones a case means to change, so an update that reaches too
// many rows shows as well. The untouched balances are NULL for 1.1 and 2.1, 5 for 1.2 and 7 for
// 9.9.
const char* const kBalances = "SELECT CUENTA, SALDO FROM FM_CUENTAS ORDER BY CUENTA";

// clang-format off
const UpdateCase kUpdates[] = {
    // Several assignments, the names bracketed, a number stored into a text column (as SQL Server
    // stores it: its digits without the leading zeros).
    {"SeveralAssignmentsANumberIntoAText",
     "UPDATE FM_CUENTAS SET [SALDO] = 11,[ACTIVA] = 0,[NOMBRE] = 0001 WHERE CUENTA = '1.2'",
     "SELECT CUENTA, SALDO, NOMBRE + '|' FROM FM_CUENTAS WHERE CUENTA IN ('1.1', '1.2') ORDER BY CUENTA",
     {{"1.1", "NULL", "Caja|"}, {"1.2", "11", "1|"}}},
    {"JoinedToADerivedTable",
     "UPDATE FM_CUENTAS SET SALDO = S.TOTAL FROM FM_CUENTAS INNER JOIN (SELECT CUENTA, SUM(DEBE) - SUM(HABER) AS TOTAL "
     "FROM FM_ASIENTOS GROUP BY CUENTA) S ON S.CUENTA = FM_CUENTAS.CUENTA",
     kBalances, {{"1.1", "70"}, {"1.2", "20"}, {"2.1", "-100"}, {"9.9", "7"}}},
    {"AliasJoinedToADerivedTableWithWhere",
     "UPDATE C SET SALDO = ISNULL(C.SALDO, 0) + S.TOTAL FROM FM_CUENTAS AS C JOIN (SELECT CUENTA, SUM(DEBE) AS TOTAL "
     "FROM FM_ASIENTOS WHERE CONCILIADO = 1 GROUP BY CUENTA) AS S ON S.CUENTA = C.CUENTA WHERE C.ACTIVA = 1",
     kBalances, {{"1.1", "100"}, {"1.2", "5"}, {"2.1", "NULL"}, {"9.9", "7"}}},
    {"DerivedTableFirst",
     "UPDATE C SET SALDO = S.TOTAL FROM (SELECT CUENTA, COUNT(*) AS TOTAL FROM FM_ASIENTOS GROUP BY CUENTA) S "
     "INNER JOIN FM_CUENTAS C ON C.CUENTA = S.CUENTA WHERE S.TOTAL > 1",
     kBalances, {{"1.1", "2"}, {"1.2", "2"}, {"2.1", "NULL"}, {"9.9", "7"}}},
    {"NamedSecond",
     "UPDATE C SET SALDO = 0 FROM FM_ASIENTOS A INNER JOIN FM_CUENTAS C ON C.CUENTA = A.CUENTA WHERE A.NRO_ASIENTO = 2",
     kBalances, {{"1.1", "0"}, {"1.2", "0"}, {"2.1", "NULL"}, {"9.9", "7"}}},
    {"NamedSecondByTableName",
     "UPDATE FM_CUENTAS SET NOMBRE = UPPER(FM_CUENTAS.NOMBRE) FROM FM_ASIENTOS JOIN FM_CUENTAS ON FM_CUENTAS.CUENTA = "
     "FM_ASIENTOS.CUENTA WHERE FM_ASIENTOS.HABER > 0",
     "SELECT CUENTA, NOMBRE FROM FM_CUENTAS ORDER BY CUENTA",
     {{"1.1", "CAJA"}, {"1.2", "BANCO"}, {"2.1", "PROVEEDORES"}, {"9.9", "Sin uso"}}},
    {"InTheMiddleOfThree",
     "UPDATE C SET NOMBRE = C.NOMBRE + ' *' FROM FM_ASIENTOS A INNER JOIN FM_CUENTAS C ON C.CUENTA = A.CUENTA "
     "INNER JOIN FM_ASIENTOS B ON B.NRO_ASIENTO = A.NRO_ASIENTO AND B.CUENTA <> A.CUENTA WHERE B.CUENTA = '2.1'",
     "SELECT CUENTA, NOMBRE FROM FM_CUENTAS ORDER BY CUENTA",
     {{"1.1", "Caja *"}, {"1.2", "Banco"}, {"2.1", "Proveedores"}, {"9.9", "Sin uso"}}},
    {"SecondInACommaList",
     "UPDATE C SET SALDO = A.DEBE FROM FM_ASIENTOS A, FM_CUENTAS C WHERE C.CUENTA = A.CUENTA AND A.NRO_ASIENTO = 1 "
     "AND A.DEBE > 0",
     kBalances, {{"1.1", "100"}, {"1.2", "5"}, {"2.1", "NULL"}, {"9.9", "7"}}},
    {"InnerSideOfALeftJoin",
     "UPDATE C SET SALDO = ISNULL(SALDO, 0) + A.HABER FROM FM_ASIENTOS A LEFT JOIN FM_CUENTAS C ON C.CUENTA = A.CUENTA "
     "WHERE A.NRO_ASIENTO = 3",
     kBalances, {{"1.1", "NULL"}, {"1.2", "15"}, {"2.1", "NULL"}, {"9.9", "7"}}},
    {"InnerSideOfALeftOuterJoinBeforeAnother",
     "UPDATE C SET ACTIVA = 0 FROM FM_ASIENTOS A LEFT OUTER JOIN FM_CUENTAS C ON C.CUENTA = A.CUENTA "
     "LEFT JOIN FM_ASIENTOS P ON P.NRO_ASIENTO = A.NRO_ASIENTO AND P.CUENTA = '2.1' WHERE P.ID IS NULL",
     "SELECT CUENTA, ACTIVA FROM FM_CUENTAS ORDER BY CUENTA",
     {{"1.1", "False"}, {"1.2", "False"}, {"2.1", "False"}, {"9.9", "NULL"}}},
    {"InnerSideOfALeftJoinWithADerivedTable",
     "UPDATE C SET SALDO = S.TOTAL FROM (SELECT CUENTA, SUM(HABER) AS TOTAL FROM FM_ASIENTOS GROUP BY CUENTA) S "
     "LEFT JOIN FM_CUENTAS C ON C.CUENTA = S.CUENTA WHERE S.TOTAL > 0",
     kBalances, {{"1.1", "30"}, {"1.2", "10"}, {"2.1", "100"}, {"9.9", "7"}}},
    {"OuterSideOfALeftJoin",
     "UPDATE C SET SALDO = ISNULL(S.TOTAL, 0) FROM FM_CUENTAS C LEFT JOIN (SELECT CUENTA, SUM(DEBE) AS TOTAL "
     "FROM FM_ASIENTOS GROUP BY CUENTA) S ON S.CUENTA = C.CUENTA WHERE C.CUENTA <> '1.2'",
     kBalances, {{"1.1", "100"}, {"1.2", "5"}, {"2.1", "0"}, {"9.9", "0"}}},
};
// clang-format on

class UpdateFrom : public testing::TestWithParam<std::tuple<Backend, UpdateCase>> {};

// Example, InnerSideOfALeftJoin: entry 3 has lines for 3.3 and 1.2. Account 3.3 does not exist, so
// its joined row has nothing to update; 1.2 goes from 5 to 5 + 10 = 15, and the rest keep their
// values. In OuterSideOfALeftJoin the account without entries, 9.9, is still a joined row: its
// total is Null, and ISNULL makes the balance 0.
TEST_P(UpdateFrom, ChangesTheRowsSqlServerChanges) {
  const auto& [backend, c] = GetParam();
  InRolledBackTransaction(backend, [&](ado::Connection& cn) {
    cn.Execute(QString::fromUtf8(c.update));
    EXPECT_EQ(Read(cn, c.check), c.rows);
  });
}

// Gives full names such as Forms/UpdateFrom.ChangesTheRowsSqlServerChanges/Odbc_NamedSecond, which
// can be used in a test filter.
INSTANTIATE_TEST_SUITE_P(Forms, UpdateFrom, testing::Combine(kBackends, testing::ValuesIn(kUpdates)),
                         CaseName<UpdateCase>);

// ---------------------------------------------------------------------------------------------
// ORDER BY by position: the same statement form run again with other literals elsewhere still
// orders by the columns it names.

struct OrdinalCase {
  const char* name;
  const char* first;
  Rows firstRows;
  const char* second;  // the same form with other literals
  // Differs from firstRows in each case, so a result carried over from the first statement cannot
  // pass for the second.
  Rows secondRows;
};
void PrintTo(const OrdinalCase& c, std::ostream* os) { *os << c.name; }

// clang-format off
const OrdinalCase kOrdinals[] = {
    {"DescendingThenAscending",
     "SELECT CUENTA, SUM(DEBE) AS D FROM FM_ASIENTOS WHERE NRO_ASIENTO >= 1 GROUP BY CUENTA ORDER BY 2 DESC, 1",
     {{"1.1", "100"}, {"1.2", "30"}, {"3.3", "10"}, {"2.1", "0"}},
     "SELECT CUENTA, SUM(DEBE) AS D FROM FM_ASIENTOS WHERE NRO_ASIENTO >= 2 GROUP BY CUENTA ORDER BY 2 DESC, 1",
     {{"1.2", "30"}, {"3.3", "10"}, {"1.1", "0"}}},
    {"OtherPositionsSameForm",
     "SELECT NRO_ASIENTO, CUENTA, HABER FROM FM_ASIENTOS WHERE DEBE = 0 ORDER BY 3",
     {{"3", "1.2", "10"}, {"2", "1.1", "30"}, {"1", "2.1", "100"}},
     "SELECT NRO_ASIENTO, CUENTA, HABER FROM FM_ASIENTOS WHERE DEBE = 0 ORDER BY 2",
     {{"2", "1.1", "30"}, {"3", "1.2", "10"}, {"1", "2.1", "100"}}},
    {"Union",
     "SELECT CUENTA, NOMBRE FROM FM_CUENTAS WHERE CUENTA < '2' UNION SELECT CUENTA, 'ASIENTO' FROM FM_ASIENTOS "
     "WHERE NRO_ASIENTO = 3 ORDER BY 1 DESC, 2",
     {{"3.3", "ASIENTO"}, {"1.2", "ASIENTO"}, {"1.2", "Banco"}, {"1.1", "Caja"}},
     "SELECT CUENTA, NOMBRE FROM FM_CUENTAS WHERE CUENTA < '1.2' UNION SELECT CUENTA, 'ASIENTOS' FROM FM_ASIENTOS "
     "WHERE NRO_ASIENTO = 2 ORDER BY 1 DESC, 2",
     {{"1.2", "ASIENTOS"}, {"1.1", "ASIENTOS"}, {"1.1", "Caja"}}},
    {"UnionAll",
     "SELECT CUENTA, DEBE FROM FM_ASIENTOS WHERE DEBE > 0 UNION ALL SELECT CUENTA, 1 FROM FM_CUENTAS "
     "WHERE CUENTA = '9.9' ORDER BY 2, 1 DESC",
     {{"9.9", "1"}, {"3.3", "10"}, {"1.2", "30"}, {"1.1", "100"}},
     "SELECT CUENTA, DEBE FROM FM_ASIENTOS WHERE DEBE > 50 UNION ALL SELECT CUENTA, 200 FROM FM_CUENTAS "
     "WHERE CUENTA = '2.1' ORDER BY 2, 1 DESC",
     {{"1.1", "100"}, {"2.1", "200"}}},
    {"PositionNextToAnExpression",
     "SELECT CUENTA, DEBE FROM FM_ASIENTOS WHERE NRO_ASIENTO = 1 ORDER BY CASE WHEN CUENTA = '2.1' THEN 0 ELSE 1 END, 2",
     {{"2.1", "0"}, {"1.1", "100"}},
     "SELECT CUENTA, DEBE FROM FM_ASIENTOS WHERE NRO_ASIENTO = 2 ORDER BY CASE WHEN CUENTA = '1.2' THEN 0 ELSE 1 END, 2",
     {{"1.2", "30"}, {"1.1", "0"}}},
    {"InADerivedTable",
     "SELECT X.CUENTA FROM (SELECT TOP 2 CUENTA, DEBE FROM FM_ASIENTOS WHERE HABER = 0 ORDER BY 2 DESC) X ORDER BY 1",
     {{"1.1"}, {"1.2"}},
     "SELECT X.CUENTA FROM (SELECT TOP 2 CUENTA, DEBE FROM FM_ASIENTOS WHERE HABER = 10 ORDER BY 2 DESC) X ORDER BY 1",
     {{"1.2"}}},
};
// clang-format on

class OrderByPosition : public testing::TestWithParam<std::tuple<Backend, OrdinalCase>> {};

// Example, OtherPositionsSameForm: ORDER BY 3 sorts by HABER and gives 10, 30, 100, while ORDER BY
// 2 sorts by CUENTA and puts 1.1 first. If the position of the first statement were applied to the
// second, 1.2 would come first and the comparison would fail.
TEST_P(OrderByPosition, HoldsOnEveryRunOfTheForm) {
  const auto& [backend, c] = GetParam();
  InRolledBackTransaction(backend, [&](ado::Connection& cn) {
    // The two statements alternate on one connection, so each is also run after the other has been
    // seen. Nothing changes the rows between runs, and the same results must come back all three
    // times.
    for (int run = 0; run < 3; ++run) {
      SCOPED_TRACE(run);
      EXPECT_EQ(Read(cn, c.first), c.firstRows);
      EXPECT_EQ(Read(cn, c.second), c.secondRows);
    }
  });
}

INSTANTIATE_TEST_SUITE_P(Forms, OrderByPosition, testing::Combine(kBackends, testing::ValuesIn(kOrdinals)),
                         CaseName<OrdinalCase>);

// ---------------------------------------------------------------------------------------------
// Result column names: as written in the statement (SQL Server keeps the case of a name as the
// select list writes it).

struct NameCase {
  const char* name;
  const char* query;
  // May be shorter than the result: BeforeAStar names only its first column and leaves those of
  // the star unchecked.
  std::vector<std::string> names;  // the first columns' names
};
void PrintTo(const NameCase& c, std::ostream* os) { *os << c.name; }

// clang-format off
const NameCase kNames[] = {
    {"AliasesAndColumns",
     "SELECT NRO_ASIENTO, SUM(DEBE) AS [Total Debe], SUM(HABER) AS Total_Haber, MAX(a.CUENTA) AS 'Cuenta Max', "
     "MIN(a.CUENTA) \"Cuenta Min\", COUNT(*) Lineas FROM FM_ASIENTOS a GROUP BY NRO_ASIENTO",
     {"NRO_ASIENTO", "Total Debe", "Total_Haber", "Cuenta Max", "Cuenta Min", "Lineas"}},
    {"QualifiedColumnsAsWritten", "SELECT a.Nro_Asiento, a.cuenta, [a].[Debe] FROM FM_ASIENTOS a",
     {"Nro_Asiento", "cuenta", "Debe"}},
    {"TopDistinctAndOrderByAlias", "SELECT DISTINCT TOP 2 CUENTA AS CodigoCuenta FROM FM_ASIENTOS ORDER BY codigocuenta",
     {"CodigoCuenta"}},
    {"UnionTakesTheFirstBranch", "SELECT CUENTA AS Codigo FROM FM_CUENTAS UNION SELECT CUENTA AS otro FROM FM_ASIENTOS",
     {"Codigo"}},
    {"OuterSelectOfADerivedTable", "SELECT X.Total FROM (SELECT SUM(DEBE) AS TOTAL FROM FM_ASIENTOS) X", {"Total"}},
    {"BeforeAStar", "SELECT CUENTA AS Cuenta_Uno, * FROM FM_CUENTAS", {"Cuenta_Uno"}},
};
// clang-format on

class ResultNames : public testing::TestWithParam<std::tuple<Backend, NameCase>> {};

// The comparison is case sensitive. In OuterSelectOfADerivedTable the inner query says TOTAL and
// the outer one Total, and Total is expected; in TopDistinctAndOrderByAlias the lower-case
// spelling in the ORDER BY must not replace that of the select list.
TEST_P(ResultNames, KeepTheCaseWritten) {
  const auto& [backend, c] = GetParam();
  InRolledBackTransaction(backend, [&](ado::Connection& cn) {
    ado::RecordsetPtr rs = cn.Execute(QString::fromUtf8(c.query));
    // Stops the case here, as the recordset is used right below. The macro needs a function
    // returning void, which this lambda is.
    ASSERT_TRUE(rs);
    std::vector<std::string> got;
    // Stops at the number of expected names, so extra columns are ignored, while a result with too
    // few columns gives a shorter list and fails.
    for (int i = 0; i < rs->Fields().Count() && got.size() < c.names.size(); ++i)
      got.push_back(rs->Fields(i).Name().toStdString());
    EXPECT_EQ(got, c.names);
  });
}

INSTANTIATE_TEST_SUITE_P(Forms, ResultNames, testing::Combine(kBackends, testing::ValuesIn(kNames)), CaseName<NameCase>);

// ---------------------------------------------------------------------------------------------
// bit columns read as Booleans, wherever the column comes from; Null stays Null.

struct BitCase {
  const char* name;
  const char* query;
  // COUNT(*) in ComparedWithNumbers is expected as "2", a number, although its WHERE clause
  // compares a bit.
  Rows rows;  // Booleans shown as True/False, anything else as a number or a text
};
void PrintTo(const BitCase& c, std::ostream* os) { *os << c.name; }

// clang-format off
const BitCase kBits[] = {
    {"Columns", "SELECT CUENTA, ACTIVA, IMPUTABLE FROM FM_CUENTAS ORDER BY CUENTA",
     {{"1.1", "True", "True"}, {"1.2", "True", "True"}, {"2.1", "False", "True"}, {"9.9", "NULL", "False"}}},
    {"AliasedAndQualified", "SELECT A.CONCILIADO AS Conc, C.ACTIVA FROM FM_ASIENTOS A JOIN FM_CUENTAS C ON "
     "C.CUENTA = A.CUENTA WHERE A.NRO_ASIENTO = 2 ORDER BY A.ID",
     {{"False", "True"}, {"True", "True"}}},
    {"ComparedWithNumbers", "SELECT COUNT(*) FROM FM_ASIENTOS WHERE CONCILIADO = 1", {{"2"}}},
    {"ThroughAView", "SELECT ACTIVA FROM FM_V_CUENTAS WHERE CUENTA = '2.1'", {{"False"}}},
    {"ThroughADerivedTable", "SELECT X.IMPUTABLE FROM (SELECT CUENTA, IMPUTABLE FROM FM_CUENTAS) X WHERE X.CUENTA = '9.9'",
     {{"False"}}},
    {"StarOfTheTable", "SELECT * FROM FM_CUENTAS WHERE CUENTA = '1.2'", {{"1.2", "Banco", "5", "True", "True"}}},
};
// clang-format on

class BitRead : public testing::TestWithParam<std::tuple<Backend, BitCase>> {};

TEST_P(BitRead, GivesBooleans) {
  const auto& [backend, c] = GetParam();
  InRolledBackTransaction(backend, [&](ado::Connection& cn) { EXPECT_EQ(Read(cn, c.query), c.rows); });
}

INSTANTIATE_TEST_SUITE_P(Forms, BitRead, testing::Combine(kBackends, testing::ValuesIn(kBits)), CaseName<BitCase>);

// Written as the program writes them (0/1, VB's True -1 through a recordset) and read back.
TEST(BitWrite, ValuesWrittenAsNumbersOrBooleansReadBackAsBooleans) {
  // A plain loop instead of test parameters, so the trace is what tells which backend a failure
  // belongs to. Each pass has its own transaction and rollback.
  for (Backend backend : {Backend::SQLite, Backend::Libpq, Backend::Odbc}) {
    SCOPED_TRACE(BackendName(backend));
    InRolledBackTransaction(backend, [&](ado::Connection& cn) {
      // Both updates reverse the stored value, 2.1 from 0 to 1 and 1.1 from 1 to 0, so an update
      // without effect would show in the final check.
      cn.Execute(QStringLiteral("UPDATE FM_CUENTAS SET ACTIVA = 1 WHERE CUENTA = '2.1'"));
      cn.Execute(QStringLiteral("UPDATE FM_CUENTAS SET ACTIVA = 0 WHERE CUENTA = '1.1'"));
      ado::Recordset rs;
      // The filter on the key leaves one row, which is the current row once the recordset is open.
      // ADO recordsets are read-only by default, so the lock type is given to allow the edit.
      rs.Open(QStringLiteral("SELECT CUENTA, ACTIVA FROM FM_CUENTAS WHERE CUENTA = '9.9'"), cn, ado::adOpenKeyset,
              ado::adLockOptimistic);
      // Replaces a Null with a Boolean instead of a number. The value is set on the current row
      // first, and Update is the call that sends it to the table.
      rs.Fields(QStringLiteral("ACTIVA")).SetValue(vb::Variant(true));
      rs.Update();
      rs.Close();
      // Queries the table again instead of asking the recordset, so it checks what was stored. In
      // account order, 1.1 was set to 0, 1.2 still has its 1, 2.1 was set to 1, and 9.9 got its
      // True through the recordset.
      EXPECT_EQ(Read(cn, "SELECT ACTIVA FROM FM_CUENTAS ORDER BY CUENTA"),
                (Rows{{"False"}, {"True"}, {"True"}, {"True"}}));
    });
  }
}

}  // namespace
