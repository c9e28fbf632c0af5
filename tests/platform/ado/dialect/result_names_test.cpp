// The result column names SQL Server gives a SELECT, read from the statement as written.
#include <gtest/gtest.h>

#include "platform/ado/dialect/Dialect.h"

namespace {

struct NamesCase {
  const char* sql;
  std::vector<const char*> names;
};

TEST(WrittenResultNames, FollowTheSelectList) {
  const NamesCase cases[] = {
      {"SELECT NRO_ASIENTO, a.Cuenta, [dbo].[T].[Debe Total] FROM T a", {"NRO_ASIENTO", "Cuenta", "Debe Total"}},
      {"SELECT SUM(X) AS [Total Debe], MAX(Y) 'Max', COUNT(*) Lineas, Total = SUM(Z) FROM T",
       {"Total Debe", "Max", "Lineas", "Total"}},
      {"SELECT A + B, C COLLATE Latin1_General_CI_AI, CASE WHEN A = 1 THEN B END, SUM(A) FROM T", {"", "", "", ""}},
      {"SELECT DISTINCT TOP 5 A FROM T UNION SELECT B AS Otra FROM U ORDER BY 1", {"A"}},
      {"SELECT TOP (3) PERCENT WITH TIES A AS x FROM T ORDER BY A", {"x"}},
      {"SELECT A AS Uno, *, T.*, B FROM T", {"Uno", "*", "*", "B"}},
      {"SELECT (SELECT MAX(A) FROM U) AS Mayor, 'texto' AS [Nota] INTO #T FROM V", {"Mayor", "Nota"}},
      {"UPDATE T SET A = 1", {}},
      {"SELECT 'sin cerrar", {}},
  };
  for (const NamesCase& c : cases) {
    SCOPED_TRACE(c.sql);
    QStringList expected;
    for (const char* n : c.names) expected << QString::fromUtf8(n);
    EXPECT_EQ(ado::dialect::WrittenResultNames(QString::fromUtf8(c.sql)), expected);
  }
}

}  // namespace
