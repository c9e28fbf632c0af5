// Statements of one form with other literals reuse the form's translation: whatever the first
// statement of a form was, the next one must come out exactly as its own full translation.
#include <gtest/gtest.h>

#include "platform/ado/dialect/Dialect.h"
#include "platform/ado/dialect/Translator.h"
#include "FormaLigada.h"

namespace {

using ado::dialect::Engine;

struct Pair {
  const char* name;
  const char* first;   // translated first: teaches the form
  const char* second;  // same form, other literals
};

void PrintTo(const Pair& p, std::ostream* os) { *os << p.name; }

// clang-format off
const Pair kPairs[] = {
    {"InsertValues", "INSERT INTO V_MV_CPTEDET (TC, NUMERO, ARTICULO, PRECIO) VALUES ('FC', 1, 'ART1', 10.5000)",
                     "INSERT INTO V_MV_CPTEDET (TC, NUMERO, ARTICULO, PRECIO) VALUES ('NC', 22, 'O''Brien', -3.25)"},
    {"UnicodeAndAccents", "INSERT INTO CLIENTES (NOMBRE) VALUES (N'CAMIÓN')",
                          "INSERT INTO CLIENTES (NOMBRE) VALUES (N'ñandú ''x''')"},
    {"DateNextToText", "UPDATE V_MV_CPTE SET FECHA = '25/12/2024 10:30:00', OBS = 'A' WHERE NUMERO = 5",
                       "UPDATE V_MV_CPTE SET FECHA = '01/02/2025', OBS = 'B' WHERE NUMERO = 6"},
    {"TextThatLooksLikeADate", "UPDATE T SET OBS = 'X' WHERE ID = 1",
                               "UPDATE T SET OBS = '31/12/2024' WHERE ID = 1"},
    {"PlusOfTexts", "SELECT 'A' + NOMBRE + 'B' FROM CLIENTES WHERE CODIGO = 'C1'",
                    "SELECT 'Z' + NOMBRE + '' FROM CLIENTES WHERE CODIGO = 'C2'"},
    {"PlusOfNumbers", "SELECT PRECIO + 1 FROM ARTICULOS WHERE CODIGO = 'A'",
                      "SELECT PRECIO + 2.5 FROM ARTICULOS WHERE CODIGO = 'B'"},
    {"LikePatterns", "SELECT * FROM CLIENTES WHERE NOMBRE LIKE 'PE%'",
                     "SELECT * FROM CLIENTES WHERE NOMBRE LIKE '[A-C]%\\x'"},
    {"TopCounts", "SELECT TOP 5 * FROM CLIENTES WHERE ZONA = 'N' ORDER BY CODIGO",
                  "SELECT TOP 500 * FROM CLIENTES WHERE ZONA = 'S' ORDER BY CODIGO"},
    {"FunctionArguments", "SELECT SUBSTRING(NOMBRE, 1, 3), CONVERT(VARCHAR(10), FECHA, 103) FROM CLIENTES WHERE ID = 1",
                          "SELECT SUBSTRING(NOMBRE, 0, 1), CONVERT(VARCHAR(10), FECHA, 112) FROM CLIENTES WHERE ID = 2"},
    {"DateAdd", "SELECT DATEADD(day, 1, FECHA) FROM V_MV_CPTE WHERE TC = 'FC'",
                "SELECT DATEADD(day, -30, FECHA) FROM V_MV_CPTE WHERE TC = 'NC'"},
    {"Aliases", "SELECT CODIGO AS 'Código', 1 AS X FROM CLIENTES",
                "SELECT CODIGO AS 'Nombre', 2 AS X FROM CLIENTES"},
    {"InList", "DELETE FROM MV_STOCK WHERE TC IN ('FC', 'NC') AND NUMERO = 1",
               "DELETE FROM MV_STOCK WHERE TC IN ('ND', 'FC') AND NUMERO = 99999999999"},
    {"CaseBranches", "SELECT CASE WHEN SALDO > 0 THEN 'D' ELSE 'H' END FROM CUENTAS WHERE ID = 1",
                     "SELECT CASE WHEN SALDO > 10.5 THEN 'Deudor' ELSE '' END FROM CUENTAS WHERE ID = 2"},
    {"CommentsAndBrackets", "SELECT [Nombre Completo] FROM [dbo].[CLIENTES] /* 'no' */ WHERE CODIGO = 'A' -- 1",
                            "SELECT [Nombre Completo] FROM [dbo].[CLIENTES] /* 'no' */ WHERE CODIGO = 'B' -- 1"},
    {"HexAndExponent", "SELECT 0x1F, 1e3, 7 FROM T WHERE A = 'x'",
                       "SELECT 0x20, 2e3, 8 FROM T WHERE A = 'y'"},
    {"NumbersOfEveryForm", "SELECT 5.75, 12.5e1, .5, 0X1a, 3 FROM T WHERE A = 1 AND B = 10.25",
                           "SELECT 6.25, 1.5E2, .25, 0xff, 44 FROM T WHERE A = 22 AND B = 7"},
};
// clang-format on

class Shapes : public ::testing::TestWithParam<std::tuple<Engine, Pair>> {};

TEST_P(Shapes, TheSecondOfAFormIsTranslatedAsOnItsOwn) {
  const auto& [engine, p] = GetParam();
  const QString first = QString::fromUtf8(p.first);
  const QString second = QString::fromUtf8(p.second);
  auto alone = [&](const QString& sql) {
    try {
      return ado::dialect::detail::Translator(engine, QString()).Statement(sql);
    } catch (const ado::dialect::TranslationError& e) {
      return QStringLiteral("error: ") + QString::fromUtf8(e.what());
    }
  };
  auto cached = [&](const QString& sql) {
    try {
      return ado::dialect::Translate(sql, engine);
    } catch (const ado::dialect::TranslationError& e) {
      return QStringLiteral("error: ") + QString::fromUtf8(e.what());
    }
  };
  EXPECT_EQ(cached(first), alone(first));
  // Twice: the first time may still teach the form, the second uses what was learnt.
  EXPECT_EQ(cached(second), alone(second));
  EXPECT_EQ(cached(second), alone(second));

  // The bound form, when offered, puts the literals back where the full translation has them.
  QString marked;
  std::vector<ado::dialect::MarkedLiteral> literals;
  if (ado::dialect::TranslateMarked(second, engine, QString(), marked, literals)) {
    EXPECT_EQ(qxtest::ConValores(marked, literals), alone(second));
  }
}

INSTANTIATE_TEST_SUITE_P(Forms, Shapes,
                         ::testing::Combine(::testing::Values(Engine::SQLite, Engine::PostgreSQL),
                                            ::testing::ValuesIn(kPairs)),
                         [](const auto& param) {
                           return std::string(std::get<0>(param.param) == Engine::SQLite ? "SQLite_" : "PostgreSQL_") +
                                  std::get<1>(param.param).name;
                         });

// A whole number that begins an ORDER BY item is a column's position: it stays in the text on
// every run of the form (bound, it would be a constant that orders nothing).
struct Ordinals {
  const char* sql;
  std::vector<const char*> bound;  // the literals the bound form takes, in order
};

TEST(ShapeOrdinals, StayInTheTextOnEveryRun) {
  const Ordinals cases[] = {
      {"SELECT A, SUM(B) FROM T WHERE C = 1 GROUP BY A ORDER BY 2 DESC, 1", {"1"}},
      {"SELECT A, B FROM T WHERE C = 'x' UNION SELECT A, 5 FROM U WHERE D = 2 ORDER BY 1 DESC, 2", {"x", "5", "2"}},
      {"SELECT X.A FROM (SELECT TOP 3 A, B FROM T WHERE C = 7 ORDER BY 2) X WHERE X.A = 'k' ORDER BY 1", {"7", "k"}},
      {"SELECT A FROM T WHERE B = 1 ORDER BY CASE WHEN A = 'z' THEN 0 ELSE 1 END, 1", {"1", "z", "0", "1"}},
  };
  for (const Ordinals& c : cases) {
    SCOPED_TRACE(c.sql);
    const QString sql = QString::fromUtf8(c.sql);
    ado::dialect::Translate(sql, Engine::SQLite);  // teaches the form
    QString marked;
    std::vector<ado::dialect::MarkedLiteral> literals;
    ASSERT_TRUE(ado::dialect::TranslateMarked(sql, Engine::SQLite, QString(), marked, literals));
    std::vector<std::string> got;
    for (const auto& l : literals) got.push_back(l.value.toString().toStdString());
    EXPECT_EQ(got, std::vector<std::string>(c.bound.begin(), c.bound.end()));
    EXPECT_FALSE(marked.contains(QLatin1String("BY ?"))) << marked.toStdString();
  }
}

}  // namespace
