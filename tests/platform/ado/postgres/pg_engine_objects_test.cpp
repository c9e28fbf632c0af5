// The objects of schema/engine/postgresql.sql, as translated SQL Server text relies on them.
#include <gtest/gtest.h>

#include <QFile>

#include "support/Postgres.h"
#include "support/Support.h"

namespace qxtest {
namespace {

struct ExprCase {
  const char* expression;
  const char* expected;  // the server's text of the result; "NULL" for a null
};

class PgEngineObjectsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    QX_PG_DATABASE(db);
    db_ = std::move(db);
    QString error;
    // p is how a limited varchar column is kept: unpadded bpchar, here holding a trailing blank.
    ASSERT_TRUE(db_->exec("CREATE TABLE t (v varchar(10) COLLATE qx_ci, c char(5), x text, ts timestamp,"
                          " p bpchar COLLATE qx_ci);"
                          "INSERT INTO t VALUES ('Abc', 'ab', 'zz', '2024-12-25 10:30', 'ab ');",
                          &error))
        << error.toStdString();
  }

  void Check(const ExprCase& c) {
    SCOPED_TRACE(c.expression);
    QString error;
    const auto v = db_->scalar(QStringLiteral("SELECT coalesce((%1)::text, 'NULL') FROM t").arg(QLatin1String(c.expression)),
                               &error);
    ASSERT_TRUE(v.has_value()) << error.toStdString();
    EXPECT_EQ(v->toStdString(), c.expected);
  }

  std::unique_ptr<PgTestDatabase> db_;
};

TEST_F(PgEngineObjectsTest, PlusJoinsTextsWhateverTheirTypes) {
  const ExprCase cases[] = {
      {"'a' + 'b'", "ab"},          // two untyped literals need no cast
      {"v + 'x'", "Abcx"},
      {"'x' + v", "xAbc"},
      {"v + v", "AbcAbc"},
      {"x + v", "zzAbc"},
      {"'(' + x + ')'", "(zz)"},
      {"c + 'x'", "ab   x"},        // char(n) keeps its padding, as on SQL Server
      {"p + 'x'", "ab x"},          // trailing blanks are kept
      {"'x' + p", "xab "},
      {"p + p", "ab ab "},
      {"p + x", "ab zz"},
      {"x + p", "zzab "},
      {"p + v", "ab Abc"},
      {"p + NULL", "NULL"},
      {"NULL + p", "NULL"},
      {"v + NULL", "NULL"},         // as SQL Server with CONCAT_NULL_YIELDS_NULL
      {"NULL + 'x'", "NULL"},
      {"1 + 2", "3"},               // numbers still add
      {"'1' + 2", "3"},
  };
  for (const ExprCase& c : cases) Check(c);
}

TEST_F(PgEngineObjectsTest, TextsCompareWithoutRegardToCase) {
  const ExprCase cases[] = {
      {"v = 'ABC'", "true"},
      {"v + 'X' = 'abcx'", "true"},
      {"v < 'abd'", "true"},
      {"v = 'Abd'", "false"},
      // Unpadded bpchar also ignores trailing blanks, on either side.
      {"p = 'AB'", "true"},
      {"p = 'ab    '", "true"},
      {"p = ' ab'", "false"},
      {"p = v", "false"},
      {"p + 'c' = 'AB C'", "true"},
  };
  for (const ExprCase& c : cases) Check(c);
}

TEST_F(PgEngineObjectsTest, DatesMoveByDays) {
  const ExprCase cases[] = {
      {"ts + 1", "2024-12-26 10:30:00"},
      {"1 + ts", "2024-12-26 10:30:00"},
      {"ts - 30", "2024-11-25 10:30:00"},
      {"ts + 0.5", "2024-12-25 22:30:00"},
      {"0.5 + ts", "2024-12-25 22:30:00"},
      {"ts - 1.5", "2024-12-23 22:30:00"},
      {"ts + 2::bigint", "2024-12-27 10:30:00"},
      {"ts + 1.5::float8", "2024-12-26 22:30:00"},
      {"ts + NULL::int", "NULL"},
  };
  for (const ExprCase& c : cases) Check(c);
}

TEST_F(PgEngineObjectsTest, DayFirstTextIsADateForEveryClient) {
  const ExprCase cases[] = {
      {"'05/01/2024'::date", "2024-01-05"},
      {"'25/12/2024 10:30:15'::timestamp", "2024-12-25 10:30:15"},
      {"'31/01/24 08:15'::timestamp", "2024-01-31 08:15:00"},
  };
  for (const ExprCase& c : cases) Check(c);
}

TEST_F(PgEngineObjectsTest, LastvalWithoutASequenceIsNullAndHarmless) {
  QString error;
  ASSERT_TRUE(db_->exec("CREATE TABLE s (id int);"
                        "BEGIN;"
                        "SELECT qx_lastval();"
                        "INSERT INTO s VALUES (1);"
                        "COMMIT;",
                        &error))
      << error.toStdString();
  EXPECT_EQ(db_->scalar("SELECT count(*) FROM s").value_or(QString()), "1");
  EXPECT_EQ(db_->scalar("SELECT coalesce(qx_lastval()::text, 'NULL')").value_or(QString()), "NULL");
  ASSERT_TRUE(db_->exec("CREATE TABLE q (id serial, x int)", &error)) << error.toStdString();
  EXPECT_EQ(db_->scalar("INSERT INTO q (x) VALUES (1), (2); SELECT qx_lastval()").value_or(QString()), "2");
}

TEST_F(PgEngineObjectsTest, RunningTheFileAgainChangesNothing) {
  QFile file(SourceDir() + QStringLiteral("/schema/engine/postgresql.sql"));
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QString sql = QString::fromUtf8(file.readAll());
  QString error;
  ASSERT_TRUE(db_->exec(sql, &error)) << error.toStdString();
  ASSERT_TRUE(db_->exec(sql, &error)) << error.toStdString();
  EXPECT_EQ(db_->scalar("SELECT count(*) FROM pg_operator WHERE oprname = '+' AND oprleft = 'text'::regtype"
                        " AND oprright = 'text'::regtype")
                .value_or(QString()),
            "1");
  EXPECT_EQ(db_->scalar("SELECT count(*) FROM pg_operator o JOIN pg_proc f ON f.oid = o.oprcode"
                        " WHERE o.oprname = '+' AND f.proname = 'qx_textcat'")
                .value_or(QString()),
            "3");
  Check({"'a' + 'b'", "ab"});
}

}  // namespace
}  // namespace qxtest
