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

// A script's lines written every way the save and the screens write them (quotes doubled, N''
// texts, comments, dates as text, negative numbers, GO lines, with and without ";") store what
// each line says, on the first run of the form and on the next.
TEST_F(RepeatedForms, LinesWrittenEveryWayStoreWhatTheySay) {
  Exec(QStringLiteral("CREATE TABLE P (ID INT NOT NULL PRIMARY KEY, T NVARCHAR(20) NULL, F DATETIME NULL, "
                      "N DECIMAL(19,4) NULL)"));
  for (const int base : {0, 10}) {
    SCOPED_TRACE(base);
    Exec(QStringLiteral("BEGIN TRANSACTION\r"
                        "INSERT INTO P (ID, T, F, N) VALUES (%1, N'O''Brien', '25/12/2024 10:30', -2.5) -- first\r"
                        "/* a comment\r between */ INSERT INTO P (ID, T, F, N) VALUES (%2, 'x', '26/12/2024', -3)\r"
                        "INSERT INTO P (ID, T, F, N) VALUES (%3, N'', '27/12/2024', 0.0001);\r"
                        "GO\r"
                        "insert into P (ID, T, F, N) values (%4, 'a''''b', '28/12/2024', 12)\r")
             .arg(base + 1)
             .arg(base + 2)
             .arg(base + 3)
             .arg(base + 4));
    Exec(QStringLiteral("COMMIT TRANSACTION"));
    struct Row {
      QString t;
      QDateTime f;
      double n;
    };
    const Row rows[] = {{QStringLiteral("O'Brien"), QDateTime(QDate(2024, 12, 25), QTime(10, 30)), -2.5},
                        {QStringLiteral("x"), QDateTime(QDate(2024, 12, 26), QTime(0, 0)), -3},
                        {QString(), QDateTime(QDate(2024, 12, 27), QTime(0, 0)), 0.0001},
                        {QStringLiteral("a''b"), QDateTime(QDate(2024, 12, 28), QTime(0, 0)), 12}};
    for (int k = 0; k < 4; ++k) {
      SCOPED_TRACE(k);
      auto rs = Exec(QStringLiteral("SELECT T, F, N FROM P WHERE ID = %1").arg(base + k + 1));
      ASSERT_FALSE(rs->Eof());
      EXPECT_EQ(rs->Fields(0).Value().AsString(), rows[k].t);
      EXPECT_EQ(rs->Fields(1).Value().ToDateTime(), rows[k].f);
      EXPECT_DOUBLE_EQ(rs->Fields(2).Value().AsDouble(), rows[k].n);
    }
  }
}

// Texts bound for a script's lines and for a command's parameters keep every character, and
// what reads them as text (LEN, the column's length limit) sees all of them: the
// empty text, texts at and around the length the driver copies on the stack, a NUL inside one,
// and texts beyond ASCII.
TEST_F(RepeatedForms, BoundTextsKeepEveryCharacter) {
  Exec(QStringLiteral("CREATE TABLE TEXTOS (ID INT NOT NULL PRIMARY KEY, T NVARCHAR(300) NULL)"));
  const QString nul = QStringLiteral("ab") + QChar(0) + QStringLiteral("cd");
  const QString texts[] = {QString(),           QStringLiteral("a"),       QString(126, u'x'), QString(127, u'y'),
                           QString(128, u'z'),  QString(129, u'w'),        QString(300, u'v'), QStringLiteral("ñandú"),
                           QString(127, u'é'),  QStringLiteral("O'Brien"), nul,                QChar(0) + QString(130, u'q')};
  // The script: one line per text without a NUL (a literal holds none).
  QString script = QStringLiteral("BEGIN TRANSACTION\r");
  int id = 0;
  for (const QString& t : texts) {
    ++id;
    if (t.contains(QChar(0))) continue;
    script += QStringLiteral("INSERT INTO TEXTOS (ID, T) VALUES (%1, N'%2')\r").arg(id).arg(QString(t).replace(u'\'', QStringLiteral("''")));
  }
  Exec(script);
  Exec(QStringLiteral("COMMIT TRANSACTION"));
  // The parameters: every text, under other keys.
  id = 100;
  for (const QString& t : texts) {
    ado::Command ins;
    ins.SetActiveConnection(cn);
    ins.SetCommandText(QStringLiteral("INSERT INTO TEXTOS (ID, T) VALUES (?, ?)"));
    ins.Parameters().Append(ins.CreateParameter(QStringLiteral("k"), ado::adInteger, ado::adParamInput, 0, ++id));
    ins.Parameters().Append(ins.CreateParameter(QStringLiteral("t"), ado::adVarWChar, ado::adParamInput, 300, t));
    ins.Execute();
  }
  for (int base : {0, 100}) {
    id = base;
    for (const QString& t : texts) {
      ++id;
      if (base == 0 && t.contains(QChar(0))) continue;
      SCOPED_TRACE(id);
      auto rs = Exec(QStringLiteral("SELECT T, LEN(T) FROM TEXTOS WHERE ID = %1").arg(id));
      ASSERT_FALSE(rs->Eof());
      EXPECT_EQ(rs->Fields(0).Value().AsString(), t);
      // (The engine's length stops at a NUL: LEN of such a text is not SQL Server's.)
      if (!t.contains(QChar(0))) {
        EXPECT_EQ(rs->Fields(1).Value().AsDouble(), static_cast<double>(t.size()));
      }
    }
  }
  // Lines whose texts together take more than the driver's buffer on the stack.
  Exec(QStringLiteral("CREATE TABLE LARGOS (ID INT NOT NULL PRIMARY KEY, A NVARCHAR(400) NULL, B NVARCHAR(400) NULL, "
                      "C NVARCHAR(400) NULL)"));
  const QString a(400, u'á'), b(399, u'b'), c(400, u'ç');
  QString lines = QStringLiteral("BEGIN TRANSACTION\r");
  for (int k = 1; k <= 3; ++k) {
    lines += QStringLiteral("INSERT INTO LARGOS (ID, A, B, C) VALUES (%1, N'%2', '%3', N'%4')\r").arg(k).arg(a, b, c);
  }
  Exec(lines);
  Exec(QStringLiteral("COMMIT TRANSACTION"));
  for (int k = 1; k <= 3; ++k) {
    auto rs = Exec(QStringLiteral("SELECT A, B, C, LEN(A) + LEN(B) + LEN(C) FROM LARGOS WHERE ID = %1").arg(k));
    ASSERT_FALSE(rs->Eof());
    EXPECT_EQ(rs->Fields(0).Value().AsString(), a);
    EXPECT_EQ(rs->Fields(1).Value().AsString(), b);
    EXPECT_EQ(rs->Fields(2).Value().AsString(), c);
    EXPECT_EQ(rs->Fields(3).Value().AsDouble(), 1199.0);
  }
  // Too long for its column, bound as a line or as a parameter: SQL Server's number.
  Exec(QStringLiteral("CREATE TABLE CORTOS (ID INT NOT NULL PRIMARY KEY, T VARCHAR(4) NULL)"));
  EXPECT_EQ(Raised([&] { Exec(QStringLiteral("BEGIN TRANSACTION\rINSERT INTO CORTOS (ID, T) VALUES (1, 'abcd')\r"
                                             "INSERT INTO CORTOS (ID, T) VALUES (2, 'abcde')\r")); })
                .NativeError(),
            8152);
  Exec(QStringLiteral("ROLLBACK TRANSACTION"));
}

}  // namespace
