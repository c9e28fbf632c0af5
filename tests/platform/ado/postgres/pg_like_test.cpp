// LIKE as translated for PostgreSQL against the engine's own ILIKE on the ICU collation, with the
// trailing blanks of the value dropped (the meaning the translation keeps): the same answer for
// every value and pattern, whatever their characters (ASCII or not, letters whose lower case is
// longer or depends on the context, escapes, backslashes, blanks, Null).
#include <gtest/gtest.h>

#include "platform/ado/dialect/Dialect.h"
#include "support/Postgres.h"

namespace qxtest {
namespace {

class PgLikeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    QX_PG_DATABASE(db);
    db_ = std::move(db);
    QString error;
    // b as a limited varchar column is kept (unpadded bpchar), t as varchar(max) (text), each
    // with trailing blanks on some rows.
    ASSERT_TRUE(db_->exec(
        "CREATE TABLE lv (b bpchar COLLATE qx_ci, t text COLLATE qx_ci);"
        "INSERT INTO lv (b) VALUES ('abc'), ('ABC  '), ('Ñandú'), ('ÑANDÚ  '), ('İstanbul'), ('ISTANBUL'), ('ΟΔΟΣ'),"
        " ('οδος'), ('Straße'), ('STRASSE'), ('ǅemal'), ('ǆ'), (E'\\u212A'), ('k'), ('C:\\temp\\x'), ('10% off'),"
        " ('a_b'), ('O''Hara'), (''), ('   '), (NULL), (' lead'), (E'tab\\t'), ('ﬁ'), (E'\\u2126'), ('ΣΑΣ '), ('ẞ'),"
        " ('ß'), ('ǲ');"
        "UPDATE lv SET t = b::text || '  ' WHERE b IS NOT NULL;"
        "CREATE TABLE lp (p text, e text);"
        "INSERT INTO lp VALUES ('abc', ''), ('%ABC', ''), ('ñ%', ''), ('%Ú', ''), ('i%', ''), ('İ%', ''), ('%σ', ''),"
        " ('%ς', ''), ('%Σ', ''), ('%ss%', ''), ('%ß%', ''), ('ǆ%', ''), ('ǅ%', ''), ('Ǆ%', ''), ('k', ''), ('K', ''),"
        " (E'\\u212A', ''), ('c:\\temp%', ''), ('c:\\\\temp%', ''), ('10!%%', '!'), ('10!%', '!'), ('10%', ''),"
        " ('a_b', ''), ('a!_b', '!'), ('%''%', ''), ('', ''), ('%', ''), ('_', ''), ('% ', ''), ('abc ', ''),"
        " (' lead', ''), ('%tab', ''), ('ﬁ', ''), ('FI', ''), ('ω', ''), ('ǳ', ''), ('ß', ''), ('ẞ', ''), (NULL, '');",
        &error))
        << error.toStdString();
  }

  // The pairs (value, pattern) on which the translated condition and ILIKE disagree.
  QString Disagreements(const QString& condition, const QString& reference) const {
    const QString translated =
        ado::dialect::Translate(QStringLiteral("SELECT b, t, p, e FROM lv, lp WHERE ") + condition, ado::dialect::Engine::PostgreSQL);
    const QString native = QStringLiteral("SELECT b, t, p, e FROM lv, lp WHERE ") + reference;
    QString error;
    const auto n = db_->scalar(QStringLiteral("SELECT count(*)::text FROM ((%1 EXCEPT ALL %2) UNION ALL (%2 EXCEPT ALL %1)) d")
                                   .arg(translated, native),
                               &error);
    return n ? *n : error;
  }

  std::unique_ptr<PgTestDatabase> db_;
};

TEST_F(PgLikeTest, MatchesAsIlikeOnTheIcuCollationWithoutTrailingBlanks) {
  const struct {
    const char* condition;  // SQL Server text
    const char* reference;  // what it means, in PostgreSQL's own SQL
  } cases[] = {
      {"b LIKE p ESCAPE e", "RTRIM(CAST(b AS TEXT)) COLLATE \"und-x-icu\" ILIKE p ESCAPE e"},
      {"t LIKE p ESCAPE e", "RTRIM(t) COLLATE \"und-x-icu\" ILIKE p ESCAPE e"},
      {"b NOT LIKE p ESCAPE e", "RTRIM(CAST(b AS TEXT)) COLLATE \"und-x-icu\" NOT ILIKE p ESCAPE e"},
      {"t NOT LIKE p ESCAPE e", "RTRIM(t) COLLATE \"und-x-icu\" NOT ILIKE p ESCAPE e"},
      {"lv.b LIKE p", "RTRIM(CAST(b AS TEXT)) COLLATE \"und-x-icu\" ILIKE p ESCAPE ''"},
      // An operand other than a column.
      {"(t + '') LIKE p ESCAPE e", "RTRIM(t) COLLATE \"und-x-icu\" ILIKE p ESCAPE e"},
      {"b LIKE 'ñ%'", "RTRIM(CAST(b AS TEXT)) COLLATE \"und-x-icu\" ILIKE 'ñ%' ESCAPE ''"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.condition);
    EXPECT_EQ(Disagreements(QString::fromUtf8(c.condition), QString::fromUtf8(c.reference)).toStdString(), "0");
  }
  // The rows hold matches and misses, so that agreeing says something.
  EXPECT_EQ(db_->scalar("SELECT (count(*) > 50 AND count(*) < 500)::text FROM lv, lp WHERE RTRIM(CAST(b AS TEXT))"
                        " COLLATE \"und-x-icu\" ILIKE p ESCAPE e")
                .value_or(QString()),
            "true");
}

}  // namespace
}  // namespace qxtest
