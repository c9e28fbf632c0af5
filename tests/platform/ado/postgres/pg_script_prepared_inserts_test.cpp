// A script's INSERTs of many rows, which the PostgreSQL connection executes as prepared
// statements with the values as arguments: the rows stored, the failures told and the traffic are
// those of the INSERTs as written.
#include <gtest/gtest.h>

#include <QRegularExpression>

#include "platform/ado/Connection.h"
#include "platform/ado/Recordset.h"
#include "platform/ado/drivers/Drivers.h"
#include "platform/ado/postgres/PreparedInserts.h"
#include "platform/vb/Conversion.h"
#include "support/FilasLeidas.h"
#include "support/PgConexion.h"
#include "support/Postgres.h"

namespace qxtest {
namespace {

using ado::postgres::prepared::Parameterise;

TEST(PreparedInsertText, OnlyRowsOfLiteralsBecomeParameters) {
  const struct {
    const char* sql;
    const char* text;    // "" : left as written
    const char* values;  // each as kind:text (t text, 0 NULL, i integer, l bigint, n numeric)
  } cases[] = {
      {"INSERT INTO t (a, \"b c\") VALUES ('x', 1), ('it''s', -2.50)", "INSERT INTO t (a, \"b c\") VALUES ($1, $2), ($3, $4)",
       "t:x i:1 t:it''s n:-2.50"},
      {"INSERT INTO s.t(a,b) VALUES (NULL,007),(1E-05,-0)", "INSERT INTO s.t(a,b) VALUES ($1, $2), ($3, $4)",
       "0: i:007 n:1E-05 i:-0"},
      {"insert into t values (2147483647, 12345678901)", "insert into t values ($1, $2)", "i:2147483647 l:12345678901"},
      {"insert into t values (99999999999999999999, '')", "insert into t values ($1, $2)", "n:99999999999999999999 t:"},
      {"INSERT INTO t (a) VALUES (1), (lower('X'))", "", ""},
      {"INSERT INTO t (a) VALUES ('1'::int)", "", ""},
      {"INSERT INTO t (a) VALUES (DEFAULT)", "", ""},
      {"INSERT INTO t (a) VALUES (1); DELETE FROM t", "", ""},
      {"INSERT INTO t (a) SELECT 1", "", ""},
      {"INSERT INTO t (a) VALUES (E'\\n')", "", ""},
      {"INSERT INTO t (a) VALUES (1) RETURNING a", "", ""},
      {"UPDATE t SET a = 1", "", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.sql);
    const QString sql = QString::fromUtf8(c.sql);
    const auto ins = Parameterise(sql, 1);
    if (!*c.text) {
      EXPECT_FALSE(ins.has_value());
      continue;
    }
    ASSERT_TRUE(ins.has_value());
    EXPECT_EQ(ins->text, QString::fromUtf8(c.text));
    QStringList values;
    for (const ado::postgres::prepared::Value& v : ins->values) values << QString(QStringLiteral("t0iln")[v.kind]) + u':' + v.text.toString();
    EXPECT_EQ(values.join(u' '), QString::fromUtf8(c.values));
  }
  EXPECT_FALSE(Parameterise(QStringLiteral("INSERT INTO t (a) VALUES (1), (2)"), 3).has_value()) << "too few rows";
}

class PgPreparedInsertTest : public qxtest::PgConexionTest {
 protected:
  void SetUp() override {
    PgConexionTest::SetUp();
    if (!Lista()) return;
    for (const char* table : {"LINEAS", "LINEAS_UNA_A_UNA"}) {
      cn_.Execute(QStringLiteral("CREATE TABLE %1 (ID INT IDENTITY(1,1) NOT NULL, TC VARCHAR(4) NOT NULL, "
                                 "RENGLON INT NOT NULL, CODIGO VARCHAR(8) NULL, CANTIDAD DECIMAL(18,4) NULL, "
                                 "IMPORTE MONEY NULL, ALICUOTA FLOAT NULL, MARCA BIT NULL, CUOTAS SMALLINT NULL, "
                                 "FECHA DATETIME NULL, NOTA TEXT NULL, CONSTRAINT PK_%1 PRIMARY KEY (ID))")
                      .arg(QString::fromUtf8(table)));
      cn_.Execute(QStringLiteral("CREATE UNIQUE INDEX UX_%1 ON %1 (TC, RENGLON)").arg(QString::fromUtf8(table)));
    }
  }

  int Run(const QString& sql) {
    try {
      cn_.Execute(sql);
      return 0;
    } catch (const ado::AdoError&) {
      return cn_.Errors().Count() > 0 ? cn_.Errors().Item(0).NativeError() : -1;
    }
  }

  // The rows of `table` as text, in the order of their line (with their identity, or without).
  QStringList Rows(const QString& table, bool id = true) {
    ado::RecordsetPtr rs = cn_.Execute(
        QStringLiteral("SELECT %2TC, RENGLON, CODIGO, CANTIDAD, IMPORTE, ALICUOTA, MARCA, CUOTAS, FECHA, NOTA FROM %1 "
                       "ORDER BY RENGLON")
            .arg(table, id ? QStringLiteral("ID, ") : QString()));
    return FilasLeidas(*rs);
  }

  // Twelve rows of the values in all the forms a script writes them, the line numbers from `desde`.
  static QString Values(int desde) {
    const char* const forms[] = {
        "'FC', %1, 'A1', 2, 101.5, 21, 1, 3, '25/12/2024', 'uno'",
        "'FC', %1, 'a''2', -2.5, -0, 10.5, 0, 0, '2024-12-25 10:30:00', NULL",
        "'FC', %1, '007', 007, 1E-05, 0.1, NULL, -3, NULL, 'it''s'",
        "'FC', %1, 12, '3.25', '7', '21', '1', '12', '01/02/2024', ''",
        "'FC', %1, NULL, 0.00005, 12345678901, 1E+2, 1, 2.5, '31/01/2024 23:59:59', '   '",
        "'FC', %1, ' B ', 99999999999999.9999, 0, -0.0, 0, 32767, NULL, 'ñandú'",
    };
    QStringList rows;
    for (int i = 0; i < 12; ++i) rows << QStringLiteral("(") + QString::fromUtf8(forms[i % 6]).arg(desde + i) + QStringLiteral(")");
    return rows.join(QStringLiteral(", "));
  }
};

TEST_F(PgPreparedInsertTest, TheRowsStoredAreThoseOfTheInsertAsWritten) {
  const QString columns = QStringLiteral("(TC, RENGLON, CODIGO, CANTIDAD, IMPORTE, ALICUOTA, MARCA, CUOTAS, FECHA, NOTA)");
  // Each row by a statement of its own, outside a transaction: as written.
  for (int i = 0; i < 2; ++i) {
    for (const QString& row : Values(1 + 12 * i).split(QStringLiteral("), ("))) {
      QString r = row;
      r.remove(QRegularExpression(QStringLiteral("^\\(|\\)$")));
      ASSERT_EQ(Run(QStringLiteral("INSERT INTO LINEAS_UNA_A_UNA ") + columns + QStringLiteral(" VALUES (") + r + u')'), 0);
    }
  }
  // The script, twice: the second statement runs the statement the first prepared.
  for (int i = 0; i < 2; ++i) {
    const QString script = QStringLiteral("BEGIN TRANSACTION \r\rINSERT INTO LINEAS ") + columns +
                           QStringLiteral(" VALUES ") + Values(1 + 12 * i) + QStringLiteral("\rUPDATE LINEAS SET NOTA = NOTA WHERE 1 = 0");
    const qint64 before = cn_.Driver()->traffic().roundTrips;
    ASSERT_EQ(Run(script), 0);
    if (i == 1) {
      EXPECT_LE(cn_.Driver()->traffic().roundTrips - before, 2) << "the BEGIN, then the statements together";
    }
    const std::vector<ado::StatementResult>& results = cn_.StatementResults();
    ASSERT_EQ(results.size(), 3u);
    EXPECT_EQ(results[1].rowsAffected, 12);
    EXPECT_EQ(results[1].statement.left(18), QStringLiteral("INSERT INTO LINEAS"));
    ASSERT_EQ(Run(QStringLiteral("COMMIT TRANSACTION")), 0);
    // (The session keeps this read prepared too from its second time: only the INSERTs count.)
    EXPECT_EQ(vb::CStr(cn_.Execute(QStringLiteral("SELECT COUNT(*) FROM pg_prepared_statements WHERE name LIKE 'qx_insert_%'"))
                           ->Fields(0)
                           .Value()),
              QStringLiteral("1"))
        << "one statement prepared, and executed again";
  }
  const QStringList uno = Rows(QStringLiteral("LINEAS_UNA_A_UNA"));
  ASSERT_EQ(uno.size(), 24);
  EXPECT_EQ(Rows(QStringLiteral("LINEAS")), uno);
  // The identity drawn by the rows is the table's.
  EXPECT_EQ(vb::CStr(cn_.Execute(QStringLiteral("SELECT @@IDENTITY"))->Fields(0).Value()), QStringLiteral("24"));
}

TEST_F(PgPreparedInsertTest, AFailureIsToldAsTheInsertsOwnAndTheSessionGoesOn) {
  const QString columns = QStringLiteral(" (TC, RENGLON, CODIGO, CANTIDAD, IMPORTE, ALICUOTA, MARCA, CUOTAS, FECHA, NOTA)");
  const struct {
    const char* caso;
    QString columns;
    QString values;
    bool fails;
  } cases[] = {
      {"stored", columns, Values(1), false},
      {"a line taken", columns, Values(1), true},
      {"a code too long", columns, Values(13).replace(QStringLiteral("'A1'"), QStringLiteral("'ABCDEFGHIJ'")), true},
      {"a text for a quantity", columns, Values(13).replace(QStringLiteral("'3.25'"), QStringLiteral("'tres'")), true},
      {"a fraction for a whole number", columns, Values(13).replace(QStringLiteral(", 2.5, "), QStringLiteral(", 2.5E40, ")), true},
      {"a column the table has not", QString(columns).replace(QStringLiteral("NOTA"), QStringLiteral("NOTAS")), Values(13), true},
      {"after the failures", columns, Values(13), false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.caso);
    // The same INSERT as written, by itself outside a transaction, on the twin table.
    const int asWritten = Run(QStringLiteral("INSERT INTO LINEAS_UNA_A_UNA") + c.columns + QStringLiteral(" VALUES ") + c.values);
    EXPECT_EQ(asWritten != 0, c.fails);
    const QString insert = QStringLiteral("INSERT INTO LINEAS") + c.columns + QStringLiteral(" VALUES ") + c.values;
    const int native = Run(QStringLiteral("BEGIN TRANSACTION \rDELETE FROM LINEAS WHERE 1 = 0\r") + insert);
    EXPECT_EQ(native, asWritten);
    const std::vector<ado::StatementResult>& results = cn_.StatementResults();
    ASSERT_EQ(results.size(), 3u);
    EXPECT_EQ(results[2].failed, c.fails);
    EXPECT_EQ(results[2].nativeError, asWritten);
    EXPECT_EQ(results[2].statement, insert);
    EXPECT_EQ(Run(c.fails ? QStringLiteral("ROLLBACK TRANSACTION") : QStringLiteral("COMMIT TRANSACTION")), 0);
  }
  // (An attempt that failed may have drawn identity values that the other did not: the rows are
  // compared without them.)
  EXPECT_EQ(Rows(QStringLiteral("LINEAS"), false), Rows(QStringLiteral("LINEAS_UNA_A_UNA"), false));
  EXPECT_EQ(Rows(QStringLiteral("LINEAS")).size(), 24);

  // A change of the table's columns: the statement is prepared again for them.
  ASSERT_EQ(Run(QStringLiteral("ALTER TABLE LINEAS ALTER COLUMN CUOTAS INT NULL")), 0);
  ASSERT_EQ(Run(QStringLiteral("BEGIN TRANSACTION \rDELETE FROM LINEAS WHERE 1 = 0\rINSERT INTO LINEAS") + columns +
                QStringLiteral(" VALUES ") + QString(Values(25)).replace(QStringLiteral("32767"), QStringLiteral("70000"))),
            0);
  ASSERT_EQ(Run(QStringLiteral("COMMIT TRANSACTION")), 0);
  EXPECT_EQ(vb::CStr(cn_.Execute(QStringLiteral("SELECT MAX(CUOTAS) FROM LINEAS"))->Fields(0).Value()), QStringLiteral("70000"));
}

}  // namespace
}  // namespace qxtest
