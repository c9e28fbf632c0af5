// SQL Server's types through the translation, on both engines: each value is compared with the
// ADO type of its field ("money:10.5", "numeric:2.35", "int:3", "text:01/02/2024"), so that a
// result right by value but wrong by type (a text read as a date, a decimal read as an integer)
// fails as a wrong value does.
#include <gtest/gtest.h>

#include <QDateTime>
#include <vector>

#include "platform/ado/Recordset.h"
#include "support/EngineDb.h"

namespace {

using ado::dialect::Engine;

// Written in SQL Server's dialect and given unchanged to both engines, so the translation has to
// learn from these statements the column types the cases depend on.
const char* const kSchema[] = {
    "CREATE TABLE TY_ASIENTOS (ID int IDENTITY(1,1) NOT NULL PRIMARY KEY, NRO int NOT NULL, DH char(1) NOT NULL, "
    "IMPORTE money NULL)",
    "CREATE TABLE TY_SALDOS (CUENTA varchar(10) NOT NULL PRIMARY KEY, SALDO money NULL, LIMITE decimal(18,2) NULL)",
    "CREATE TABLE TY_LINEAS (ID int IDENTITY(1,1) NOT NULL PRIMARY KEY, CODIGO varchar(10) NULL, IMPORTE money NULL, "
    "CANTIDAD decimal(18,4) NULL, PESO float NULL, UNIDADES int NULL, FECHA datetime NULL, NOTA varchar(30) NULL, "
    "CHICO smallmoney NULL)",
    "CREATE TABLE TY_CONFIG (CLAVE varchar(20) NOT NULL PRIMARY KEY, VALOR varchar(50) NULL)",
};

// The expected results are worked out from these rows, so changing one can alter several cases.
// Entry 1 balances only if 0.10 + 0.20 is exactly 0.30, entry 2 is out by 0.10, and entry 3 adds
// 33.33 + 33.33 + 33.34 to 100. In TY_LINEAS the cases pick a row by UNIDADES (7, 2 or 4), and the
// leading blanks in '   1' and ' 5' test text taken as a number.
const char* const kRows[] = {
    "INSERT INTO TY_ASIENTOS (NRO, DH, IMPORTE) VALUES (1, 'D', 0.10)",
    "INSERT INTO TY_ASIENTOS (NRO, DH, IMPORTE) VALUES (1, 'D', 0.20)",
    "INSERT INTO TY_ASIENTOS (NRO, DH, IMPORTE) VALUES (1, 'H', 0.30)",
    "INSERT INTO TY_ASIENTOS (NRO, DH, IMPORTE) VALUES (2, 'D', 100.10)",
    "INSERT INTO TY_ASIENTOS (NRO, DH, IMPORTE) VALUES (2, 'H', 100.00)",
    "INSERT INTO TY_ASIENTOS (NRO, DH, IMPORTE) VALUES (3, 'D', 33.33)",
    "INSERT INTO TY_ASIENTOS (NRO, DH, IMPORTE) VALUES (3, 'D', 33.33)",
    "INSERT INTO TY_ASIENTOS (NRO, DH, IMPORTE) VALUES (3, 'D', 33.34)",
    "INSERT INTO TY_ASIENTOS (NRO, DH, IMPORTE) VALUES (3, 'H', 100)",
    "INSERT INTO TY_SALDOS (CUENTA, SALDO, LIMITE) VALUES ('C1', 0.10, 1000.50)",
    "INSERT INTO TY_LINEAS (CODIGO, IMPORTE, CANTIDAD, PESO, UNIDADES, FECHA, NOTA, CHICO) "
    "VALUES ('   1', 21, 2, 1.5, 7, '15/02/2024 10:30:00', 'x', 1.25)",
    "INSERT INTO TY_LINEAS (CODIGO, IMPORTE, CANTIDAD, PESO, UNIDADES, FECHA, NOTA, CHICO) "
    "VALUES ('20', 10, 3, 1234567.0, 2, '01/02/2024', NULL, 2)",
    "INSERT INTO TY_LINEAS (CODIGO, IMPORTE, CANTIDAD, PESO, UNIDADES, FECHA, NOTA, CHICO) "
    "VALUES (' 5', 160, 0.5, 0.1, 4, '28/02/2024', 'y', NULL)",
    "INSERT INTO TY_CONFIG (CLAVE, VALOR) VALUES ('DESDE', '01/02/2024')",
};

using Rows = std::vector<std::vector<std::string>>;

// One rule of SQL Server's typing: statements that prepare the data, a query, and the rows it must
// give on both engines. Each expected cell is a type and a value as Render writes them, or NULL
// alone.
struct Case {
  // Becomes part of the test's name, so it has to be unique and made of letters and digits.
  const char* name;
  // Run in the same transaction as the query and undone with it, so a case may change rows or even
  // add a column without the others noticing.
  std::vector<const char*> before;  // statements run first, in order
  // Cells are compared by position, so expressions need no alias. A query giving several rows
  // needs an ORDER BY, since the rows are compared in order too.
  const char* query;
  // Stored values show the rounding of the column: 160 / 3 goes into money as 53.3333, while 0.5 /
  // 3 goes into decimal(18,2) as 0.17. Averages follow their operand: UNIDADES gives (7 + 2 + 4) /
  // 3 = 4, a whole number, and IMPORTE gives 191 / 3 = 63.6667.
  Rows rows;
};

// clang-format off
const std::vector<Case> kCases = {
    // Exact money and decimals.
    {"DecimalLiteralsAddExactly", {},
     "SELECT 0.10 + 0.20, CASE WHEN 0.10 + 0.20 = 0.30 THEN 1 ELSE 0 END, 1.5 * 2, 0.1 + 0.2 - 0.3",
     {{"numeric:0.3", "int:1", "numeric:3", "numeric:0"}}},
    {"BalanceRaisedAndLoweredIsZero",
     {"UPDATE TY_SALDOS SET SALDO = SALDO + 0.20 WHERE CUENTA = 'C1'",
      "UPDATE TY_SALDOS SET SALDO = SALDO - 0.30 WHERE CUENTA = 'C1'"},
     "SELECT SALDO, CASE WHEN SALDO = 0 THEN 1 ELSE 0 END, LIMITE + SALDO FROM TY_SALDOS",
     {{"money:0", "int:1", "numeric:1000.5"}}},
    {"DebitsAndCreditsSumAlike", {},
     "SELECT NRO, SUM(CASE WHEN DH = 'D' THEN IMPORTE ELSE 0 END) AS DEBE, SUM(CASE WHEN DH = 'H' THEN IMPORTE ELSE 0 END) "
     "AS HABER, CASE WHEN SUM(CASE WHEN DH = 'D' THEN IMPORTE ELSE 0 END) = SUM(CASE WHEN DH = 'H' THEN IMPORTE ELSE 0 END) "
     "THEN 'S' ELSE 'N' END FROM TY_ASIENTOS GROUP BY NRO ORDER BY NRO",
     {{"int:1", "money:0.3", "money:0.3", "text:S"}, {"int:2", "money:100.1", "money:100", "text:N"},
      {"int:3", "money:100", "money:100", "text:S"}}},
    {"HavingFindsOnlyUnbalancedEntries", {},
     "SELECT NRO FROM TY_ASIENTOS GROUP BY NRO HAVING SUM(CASE WHEN DH = 'D' THEN IMPORTE ELSE -IMPORTE END) <> 0",
     {{"int:2"}}},
    {"WholeMoneyDividedByADecimalIsADecimal", {},
     "SELECT IMPORTE / CANTIDAD, IMPORTE / 2, CHICO * 2 FROM TY_LINEAS WHERE UNIDADES = 7",
     {{"numeric:10.5", "money:10.5", "money:2.5"}}},
    {"MoneyOverThreeStoredKeepsFourDecimals",
     {"UPDATE TY_LINEAS SET IMPORTE = IMPORTE / 3 WHERE UNIDADES = 2",
      "INSERT INTO TY_SALDOS (CUENTA, SALDO, LIMITE) SELECT 'C2', IMPORTE / 3, CANTIDAD / 3 FROM TY_LINEAS WHERE UNIDADES = 4"},
     "SELECT (SELECT IMPORTE FROM TY_LINEAS WHERE UNIDADES = 2), SALDO, LIMITE FROM TY_SALDOS WHERE CUENTA = 'C2'",
     {{"money:3.3333", "money:53.3333", "numeric:0.17"}}},
    {"WholeNumbersDivideAsWholeNumbers", {},
     "SELECT 7 / 2, 7 % 3, UNIDADES / 2, AVG(UNIDADES), SUM(UNIDADES) FROM TY_LINEAS GROUP BY UNIDADES HAVING UNIDADES = 7",
     {{"int:3", "int:1", "int:3", "int:7", "int:7"}}},
    {"AverageOfWholeNumbersIsWhole", {}, "SELECT AVG(UNIDADES), AVG(IMPORTE), SUM(IMPORTE) FROM TY_LINEAS",
     {{"int:4", "money:63.6667", "money:191"}}},
    {"RoundHalfAwayFromZeroAndTruncate", {},
     "SELECT ROUND(2.345, 2), ROUND(2.345, 2, 1), ROUND(0.145, 2), ROUND(2.3, 2, 1), ROUND(IMPORTE * 1.21, 2), "
     "ROUND(IMPORTE, -1) FROM TY_LINEAS WHERE UNIDADES = 7",
     {{"numeric:2.35", "numeric:2.34", "numeric:0.15", "numeric:2.3", "numeric:25.41", "money:20"}}},
    {"ConvertToMoneyRoundsToFourDecimals", {},
     "SELECT CONVERT(money, 10.00005), CAST('12.5' AS money), CAST(2.675 AS decimal(10,2))",
     {{"money:10.0001", "money:12.5", "numeric:2.68"}}},
    {"ColumnsAddedAreKnownAtOnce",
     {"ALTER TABLE TY_SALDOS ADD EXTRA money NULL", "UPDATE TY_SALDOS SET EXTRA = 0.1 WHERE CUENTA = 'C1'"},
     "SELECT EXTRA + 0.2, EXTRA / 3, CONVERT(varchar(10), EXTRA) FROM TY_SALDOS WHERE CUENTA = 'C1'",
     {{"numeric:0.3", "money:0.0333", "text:0.10"}}},
    // Numbers as text.
    {"NumbersAsText", {},
     "SELECT CONVERT(varchar(20), IMPORTE), CAST(CANTIDAD AS varchar(20)), CAST(UNIDADES AS varchar(10)), "
     "CONVERT(varchar(30), PESO), CONVERT(varchar(30), CHICO) FROM TY_LINEAS ORDER BY ID",
     {{"text:21.00", "text:2.0000", "text:7", "text:1.5", "text:1.25"},
      {"text:10.00", "text:3.0000", "text:2", "text:1.23457e+006", "text:2.00"},
      {"text:160.00", "text:0.5000", "text:4", "text:0.1", "NULL"}}},
    {"LikeOverANumberAsText", {},
     "SELECT UNIDADES FROM TY_LINEAS WHERE CONVERT(varchar(20), IMPORTE) LIKE '%160.00%' OR CAST(CANTIDAD AS varchar(20)) "
     "LIKE '3.0%' ORDER BY UNIDADES",
     {{"int:2"}, {"int:4"}}},
    // Dates by context.
    {"DateShapedTextStaysText", {"INSERT INTO TY_CONFIG (CLAVE, VALOR) VALUES ('HASTA', '28/02/2024 10:00')"},
     "SELECT VALOR, (SELECT COUNT(*) FROM TY_CONFIG WHERE VALOR = '01/02/2024') FROM TY_CONFIG WHERE CLAVE = 'HASTA'",
     {{"text:28/02/2024 10:00", "int:1"}}},
    {"UpdatedTextStaysText", {"UPDATE TY_LINEAS SET NOTA = '15/02/2024' WHERE UNIDADES = 2"},
     "SELECT NOTA, ISNULL(NOTA, '01/01/2000') FROM TY_LINEAS WHERE UNIDADES = 2",
     {{"text:15/02/2024", "text:15/02/2024"}}},
    {"ConvertedDateComparedAsText", {},
     "SELECT UNIDADES FROM TY_LINEAS WHERE CONVERT(varchar(10), FECHA, 103) = '15/02/2024'", {{"int:7"}}},
    {"IsoLookingTextsStayTexts", {},
     "SELECT CONVERT(varchar(10), FECHA, 120), '2024-01-31', CONVERT(varchar(19), FECHA, 120) FROM TY_LINEAS "
     "WHERE UNIDADES = 7",
     {{"text:2024-02-15", "text:2024-01-31", "text:2024-02-15 10:30:00"}}},
    {"IsoLookingTextsBesideAStarStayTexts", {},
     "SELECT *, '2024-01-31', CONVERT(varchar(10), GETDATE(), 120) + '' FROM TY_CONFIG WHERE CLAVE = 'DESDE'",
     {{"text:DESDE", "text:01/02/2024", "text:2024-01-31",
       "text:" + QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd")).toStdString()}}},
    {"DateFormsComparedWithADate", {},
     "SELECT (SELECT COUNT(*) FROM TY_LINEAS WHERE FECHA = '1/2/2024'), (SELECT COUNT(*) FROM TY_LINEAS WHERE FECHA = "
     "'20240201'), (SELECT COUNT(*) FROM TY_LINEAS WHERE FECHA = '2024-02-15T10:30:00'), (SELECT COUNT(*) FROM TY_LINEAS "
     "WHERE FECHA = '15/02/24 10:30'), (SELECT COUNT(*) FROM TY_LINEAS WHERE FECHA = '15/2/2024 10:30:00.000'), "
     "(SELECT COUNT(*) FROM TY_LINEAS WHERE FECHA BETWEEN '1/2/2024' AND '20240215')",
     {{"int:1", "int:1", "int:1", "int:1", "int:1", "int:1"}}},
    {"DateAssignedFromText", {"UPDATE TY_LINEAS SET FECHA = '5/3/2024 8:05' WHERE UNIDADES = 2"},
     "SELECT FECHA FROM TY_LINEAS WHERE UNIDADES = 2", {{"date:2024-03-05 08:05:00"}}},
    {"DatePlusAndMinusDays", {},
     "SELECT CONVERT(varchar(10), FECHA + 1, 103), CONVERT(varchar(10), FECHA - 1, 103), FECHA + 2 FROM TY_LINEAS "
     "WHERE UNIDADES = 2",
     {{"text:02/02/2024", "text:31/01/2024", "date:2024-02-03 00:00:00"}}},
    // Text comparisons.
    {"LiteralsCompareWithoutCaseAndTrailingBlanks", {},
     "SELECT CASE WHEN 'abc' = 'ABC  ' THEN 1 ELSE 0 END, CASE WHEN ' ' = '' THEN 1 ELSE 0 END, "
     "CASE WHEN 'abc' < 'ABD' THEN 1 ELSE 0 END, CASE WHEN 'a' IN ('A ', 'b') THEN 1 ELSE 0 END",
     {{"int:1", "int:1", "int:1", "int:1"}}},
    {"FunctionResultsCompareWithoutTrailingBlanks", {},
     "SELECT (SELECT COUNT(*) FROM TY_LINEAS WHERE SUBSTRING(NOTA + '   ', 1, 3) = 'X'), (SELECT COUNT(*) FROM TY_LINEAS "
     "WHERE REPLACE(NOTA, 'y', 'Y  ') = 'y'), (SELECT COUNT(*) FROM TY_LINEAS WHERE LEFT(NOTA + '  ', 2) = NOTA), "
     "(SELECT COUNT(*) FROM TY_LINEAS WHERE RIGHT(' ' + NOTA + '  ', 3) IN ('X', 'Z'))",
     {{"int:1", "int:1", "int:2", "int:1"}}},
    // Conversions SQL Server makes by itself.
    {"TextPlusNumberIsANumber", {}, "SELECT CODIGO + 1, 1 + CODIGO, CODIGO + IMPORTE FROM TY_LINEAS WHERE UNIDADES = 7",
     {{"int:2", "int:2", "money:22"}}},
    {"TextComparedWithANumber", {}, "SELECT UNIDADES FROM TY_LINEAS WHERE CODIGO = 5", {{"int:4"}}},
    {"IsnullOfATextIsAText", {}, "SELECT ISNULL(NOTA, 0), ISNULL(IMPORTE, 0) FROM TY_LINEAS WHERE UNIDADES = 2",
     {{"text:0", "money:10"}}},
    {"SubstringCountsPositionsBeforeTheFirst", {},
     "SELECT SUBSTRING('abcdef', 0, 3), SUBSTRING('abcdef', -1, 3), SUBSTRING('abcdef', 2, 3), SUBSTRING('abcdef', -5, 3)",
     {{"text:ab", "text:a", "text:bcd", "text:"}}},
};
// clang-format on

void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

// Reduces ADO's field types to the few names used in the expected cells. Widths are folded
// together, so a case does not tell smallint from bigint, but money, numeric, int and float stay
// apart, as telling them from one another is what the cases are for.
QString TypeName(int t) {
  switch (t) {
    case ado::adCurrency: return QStringLiteral("money");
    case ado::adNumeric:
    case ado::adDecimal: return QStringLiteral("numeric");
    case ado::adInteger:
    case ado::adSmallInt:
    case ado::adTinyInt:
    case ado::adUnsignedTinyInt:
    case ado::adBigInt: return QStringLiteral("int");
    case ado::adDouble:
    case ado::adSingle: return QStringLiteral("float");
    case ado::adBoolean: return QStringLiteral("bit");
    case ado::adDate:
    case ado::adDBDate:
    case ado::adDBTime:
    case ado::adDBTimeStamp: return QStringLiteral("date");
    case ado::adChar:
    case ado::adVarChar:
    case ado::adLongVarChar:
    case ado::adWChar:
    case ado::adVarWChar:
    case ado::adLongVarWChar: return QStringLiteral("text");
    // A type outside the list shows its ADO number, so the mismatch in the failure message tells
    // what came back.
    default: return QStringLiteral("type%1").arg(t);
  }
}

// The field's ADO type and its value; a number read as a text or a text read as a date shows.
QString Render(const ado::Field& f) {
  const vb::Variant v = f.Value();
  // Written without a type, so a NULL cell says nothing about its field's ADO type.
  if (v.IsNull() || v.IsEmpty()) return QStringLiteral("NULL");
  QString value;
  // The text follows the Variant's type while the prefix added at the end follows the field's, so
  // the two are checked together: a numeric field gives the same cell whether its value comes as
  // Currency or as Double.
  switch (v.Type()) {
    case vb::VarType::Date: {
      const QDateTime dt = v.ToDateTime();
      // The time is always written, so a date without one ends in 00:00:00, as in "date:2024-02-03
      // 00:00:00". Milliseconds are not shown.
      value = dt.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
      break;
    }
    // The expected cells carry no trailing zeros: a sum of 0.10 and 0.20 is "money:0.3", and a
    // round hundred is "money:100".
    case vb::VarType::Currency: value = v.AsCurrency().ToInvariantText(); break;
    case vb::VarType::String: value = v.AsString(); break;
    case vb::VarType::Boolean: value = v.AsBool() ? QStringLiteral("1") : QStringLiteral("0"); break;
    case vb::VarType::Double:
    // Fifteen digits hide the noise of binary fractions: 0.30000000000000004 prints as 0.3.
    // Exactness is therefore tested inside the queries, with comparisons such as 0.10 + 0.20 =
    // 0.30 that give 1 or 0.
    case vb::VarType::Single: value = QString::number(v.AsDouble(), 'g', 15); break;
    default:
      // The remaining numeric types are printed as whole numbers. They pass through a double,
      // which is exact up to 2 to the 53rd, far above the figures used here.
      value = v.IsNumeric() ? QString::number(static_cast<qlonglong>(v.AsDouble())) : QStringLiteral("<bytes>");
      break;
  }
  return TypeName(f.Type()) + u':' + value;
}

// Puts the tables before the rows, since the inserts need them, and asks for the shared database
// of the engine. As the database outlives a single case, the test has to leave it as it found it.
qxtest::EngineDb& Db(Engine engine) {
  std::vector<const char*> statements(std::begin(kSchema), std::end(kSchema));
  statements.insert(statements.end(), std::begin(kRows), std::end(kRows));
  return qxtest::SharedEngineDb(engine, statements, QStringLiteral("typing.db"));
}

// Used in the test names; anything that is not SQLite is named PostgreSQL, which suits the two
// engines instantiated below.
const char* EngineName(Engine e) { return e == Engine::SQLite ? "SQLite" : "PostgreSQL"; }

// The parameter is a pair, so each case is a separate test on each engine, and one engine can fail
// or be skipped without hiding the other.
class Typing : public testing::TestWithParam<std::tuple<Engine, Case>> {};

// Runs the case's statements and query inside a transaction, renders each cell to text and
// compares the whole result at once, so a failure prints the rows obtained beside those expected.
TEST_P(Typing, GivesSqlServersValueAndType) {
  const Engine engine = std::get<0>(GetParam());
  const Case& c = std::get<1>(GetParam());
  // Held by reference: the connection and its state belong to the shared database.
  qxtest::EngineDb& d = Db(engine);
  if (!d.ready) {
    // Only a missing server that is not required leads to a skip. Any other trouble in preparing
    // the database, such as a schema statement that could not be run, is a failure.
    if (d.missingServer && !qxtest::PgRequired()) GTEST_SKIP() << d.error.toStdString();
    FAIL() << d.error.toStdString();
  }
  Rows got;
  // Carries an error out of the catch block, so that the transaction is rolled back before the
  // test gives up. It also ends the loop, as a second run after an error would add nothing.
  QString failure;
  // Run twice: the second run goes through the statement forms the first one taught.
  for (int run = 0; run < 2 && failure.isEmpty(); ++run) {
    // Without this the second run would add its rows to those of the first.
    got.clear();
    // The rollback gives the second run the same starting data. Otherwise the balance case, 0.10 +
    // 0.20 - 0.30 = 0, would start again from 0 and end at -0.10, and the case that adds a column
    // would find it already there.
    d.cn.BeginTrans();
    try {
      for (const char* sql : c.before) d.cn.Execute(QString::fromUtf8(sql));
      // Declared inside the try block, so this handle to the rows is released before the rollback.
      ado::RecordsetPtr rs = d.cn.Execute(QString::fromUtf8(c.query));
      while (!rs->Eof()) {
        std::vector<std::string> row;
        // Read by index, because many of the queried expressions have no name.
        for (int k = 0; k < rs->Fields().Count(); ++k) row.push_back(Render(rs->Fields(k)).toStdString());
        got.push_back(row);
        rs->MoveNext();
      }
    } catch (const vb::VbError& e) {
      // Keeps the description alone. An exception of another type is not caught here and reaches
      // the test framework.
      failure = e.Description();
    }
    while (d.cn.TransactionDepth() > 0) d.cn.RollbackTrans();
    // After an error the rows are incomplete, and comparing them would only bury the message
    // reported at the end.
    if (failure.isEmpty()) {
      // Does not stop the test: if the first run differs, the second is still made, and the run
      // number shows whether the repeated statements behave differently.
      EXPECT_EQ(got, c.rows) << "run " << run + 1;
    }
  }
  // Placed after the loop, when no transaction of this test is left open on the shared connection.
  ASSERT_TRUE(failure.isEmpty()) << failure.toStdString();
}

// Combines both engines with the whole list of cases, so a case added to kCases is tested on both
// without further work.
INSTANTIATE_TEST_SUITE_P(Rules, Typing,
                         testing::Combine(testing::Values(Engine::SQLite, Engine::PostgreSQL), testing::ValuesIn(kCases)),
                         [](const testing::TestParamInfo<std::tuple<Engine, Case>>& p) {
                           // Gives names such as SQLite_DecimalLiteralsAddExactly, which can be
                           // used to run one case on one engine. The test framework accepts only
                           // letters, digits and underscores here, and no repeated names.
                           return std::string(EngineName(std::get<0>(p.param))) + "_" + std::get<1>(p.param).name;
                         });

}  // namespace
