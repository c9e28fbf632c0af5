// Token-level reading of statement text by the PostgreSQL drivers: quotes and comments hide
// what looks like markers, separators and keywords.
#include <gtest/gtest.h>

#include "platform/ado/postgres_common/SqlText.h"

namespace ado::postgres::sqltext {
namespace {

TEST(SqlText, PlaceholdersAreNumberedOutsideQuotesAndComments) {
  const struct {
    const char* sql;
    const char* numbered;
    int count;
  } cases[] = {
      {"SELECT ?, ?", "SELECT $1, $2", 2},
      {"SELECT '?', ?", "SELECT '?', $1", 1},
      {"SELECT 'it''s ?', ?", "SELECT 'it''s ?', $1", 1},
      {"SELECT \"a?\" FROM t WHERE x = ?", "SELECT \"a?\" FROM t WHERE x = $1", 1},
      {"SELECT ? -- ?\n, ?", "SELECT $1 -- ?\n, $2", 2},
      {"SELECT /* ? /* ? */ ? */ ?", "SELECT /* ? /* ? */ ? */ $1", 1},
      {"SELECT E'\\'?', ?", "SELECT E'\\'?', $1", 1},
      {"SELECT $$ ? $$, $tag$ ? $tag$, ?", "SELECT $$ ? $$, $tag$ ? $tag$, $1", 1},
      {"SELECT a$b, ?", "SELECT a$b, $1", 1},
      {"SELECT 'unterminated ?", "SELECT 'unterminated ?", 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.sql);
    int count = -1;
    EXPECT_EQ(NumberPlaceholders(QString::fromUtf8(c.sql), &count).toStdString(), c.numbered);
    EXPECT_EQ(count, c.count);
  }
}

TEST(SqlText, OneStatementOrSeveral) {
  const struct {
    const char* sql;
    bool single;
  } cases[] = {
      {"SELECT 1", true},
      {"SELECT 1;", true},
      {"SELECT 1 ;  \n", true},
      {"SELECT 1; -- done", true},
      {"SELECT ';' AS x", true},
      {"SELECT 1 /* ; */", true},
      {"SELECT $$a;b$$", true},
      {"SELECT 1; SELECT 2", false},
      {"INSERT INTO t VALUES (1); DROP TABLE t", false},
      {"SELECT 1; 'x'", false},
      {"SELECT 'a''; b'", true},
      {"SELECT E'it\\'s; fine'", true},
      {"SELECT \"a;b\" FROM t", true},
      {"SELECT 1; /* end */", true},
      {"SELECT 1 -- ;\n; SELECT 2", false},
      {"SELECT 'ñ'; SELECT 2", false},
      {"SELECT añ; SELECT 2", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.sql);
    EXPECT_EQ(IsSingleStatement(QString::fromUtf8(c.sql)), c.single);
  }
}

TEST(SqlText, FirstKeywordAndInsertTarget) {
  const struct {
    const char* sql;
    const char* keyword;
    const char* target;
  } cases[] = {
      {"  insert into v_mv_cpte (a) values (1)", "INSERT", "v_mv_cpte"},
      {"INSERT v_mv_cpte VALUES (1)", "INSERT", "v_mv_cpte"},
      {"/* lead */ INSERT INTO public.\"Tabla X\" (a) VALUES (1)", "INSERT", "public.\"Tabla X\""},
      {"-- c\nINSERT INTO t_1$x SELECT 1", "INSERT", "t_1$x"},
      {"(SELECT 1) UNION SELECT 2", "SELECT", ""},
      {"WITH x AS (SELECT 1) INSERT INTO t SELECT * FROM x", "WITH", ""},
      {"create table t (a int)", "CREATE", ""},
      {"", "", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.sql);
    EXPECT_EQ(FirstKeyword(QString::fromUtf8(c.sql)).toStdString(), c.keyword);
    EXPECT_EQ(InsertTarget(QString::fromUtf8(c.sql)).toStdString(), c.target);
  }
}

}  // namespace
}  // namespace ado::postgres::sqltext
