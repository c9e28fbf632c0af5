// Statements of one form repeated with other literals (a script's lines) give the same rows and
// the same comparisons as each statement written on its own.
#include "platform/ado/sqlite/Fixture.h"

namespace {

using adotest::SqliteDb;

class RepeatedForms : public SqliteDb {};

TEST_F(RepeatedForms, ScriptLinesKeepTheirLiteralsTypesAndComparisons) {
  Exec(QStringLiteral("CREATE TABLE LINEAS (ID INT NOT NULL PRIMARY KEY, CODIGO VARCHAR(10) NULL, CANT DECIMAL(19,4) NULL, "
                      "PRECIO MONEY NULL, NOTA VARCHAR(20) NULL)"));
  struct Line {
    int id;
    const char* codigo;  // as written in the literal (apostrophes doubled)
    const char* cant;
    const char* precio;
    QString codigoRead;
    double cantRead;
  };
  const Line lines[] = {
      {1, "CAMIÓN", "2.0000", "10.5000", QStringLiteral("CAMIÓN"), 2.0},
      {2, "O''Brien", "-3", "0.0001", QStringLiteral("O'Brien"), -3.0},
      {3, "ñandú", "1234567.8901", "99999", QStringLiteral("ñandú"), 1234567.8901},
  };
  QString script = QStringLiteral("BEGIN TRANSACTION\r");
  for (const Line& l : lines) {
    script += QStringLiteral("INSERT INTO LINEAS (ID, CODIGO, CANT, PRECIO, NOTA) VALUES (%1, N'%2', %3, %4, 'x')\r")
                  .arg(l.id)
                  .arg(QString::fromUtf8(l.codigo), QString::fromLatin1(l.cant), QString::fromLatin1(l.precio));
  }
  Exec(script);
  Exec(QStringLiteral("COMMIT TRANSACTION"));
  for (const Line& l : lines) {
    auto rs = Exec(QStringLiteral("SELECT CODIGO, CANT FROM LINEAS WHERE ID = %1").arg(l.id));
    ASSERT_FALSE(rs->Eof());
    EXPECT_EQ(rs->Fields(0).Value().AsString(), l.codigoRead);
    EXPECT_DOUBLE_EQ(rs->Fields(1).Value().AsDouble(), l.cantRead);
  }
  // Comparisons of bound texts follow the columns' rules: case and trailing blanks ignored.
  EXPECT_EQ(Scalar(QStringLiteral("SELECT ID FROM LINEAS WHERE CODIGO = 'camión  '")).AsDouble(), 1.0);
  EXPECT_EQ(Scalar(QStringLiteral("SELECT ID FROM LINEAS WHERE CODIGO = 'o''brien'")).AsDouble(), 2.0);
  // A text compared with a number column compares as a number, as the literal does.
  EXPECT_EQ(Scalar(QStringLiteral("SELECT COUNT(*) FROM LINEAS WHERE ID = '3'")).AsDouble(), 1.0);
  EXPECT_EQ(Scalar(QStringLiteral("SELECT COUNT(*) FROM LINEAS WHERE ID = '2'")).AsDouble(), 1.0);
  // A line too long for its column still fails with SQL Server's number, on a repeated form too.
  const ado::AdoError e = Raised([&] {
    Exec(QStringLiteral("INSERT INTO LINEAS (ID, CODIGO, CANT, PRECIO, NOTA) VALUES (9, N'DEMASIADO LARGO', 1, 1, 'x')"));
  });
  EXPECT_EQ(e.NativeError(), 8152);
}

// A number taken out of a line is bound as the closest real (or as the whole number) its text
// writes, short or long, whatever its form.
TEST_F(RepeatedForms, BoundNumbersAreTheValuesWritten) {
  Exec(QStringLiteral("CREATE TABLE MEDIDAS (ID INT NOT NULL PRIMARY KEY, X FLOAT NULL)"));
  const char* const numbers[] = {"0.1",   "123.4567",           "99999999999.9999", "0.30000000000000004",
                                 "5.",    ".5",                 "000000000000000000001.25", "9007199254740993",
                                 "0.000001", "12345678901234567890", "123456789012345678"};
  QString script = QStringLiteral("BEGIN TRANSACTION\r");
  int id = 0;
  for (const char* n : numbers) {
    script += QStringLiteral("INSERT INTO MEDIDAS (ID, X) VALUES (%1, %2)\r").arg(++id).arg(QLatin1String(n));
  }
  Exec(script);
  Exec(QStringLiteral("COMMIT TRANSACTION"));
  id = 0;
  for (const char* n : numbers) {
    SCOPED_TRACE(n);
    auto rs = Exec(QStringLiteral("SELECT X FROM MEDIDAS WHERE ID = %1").arg(++id));
    ASSERT_FALSE(rs->Eof());
    EXPECT_EQ(rs->Fields(0).Value().AsDouble(), std::strtod(n, nullptr));
  }
}

}  // namespace
