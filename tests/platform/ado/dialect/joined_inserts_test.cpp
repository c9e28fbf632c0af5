// An insertion of many rows in one statement (the save script joins its line insertions) is
// learnt as one form the first time it is translated: the next insertion of as many rows, with
// other values, comes out of the learnt form exactly as its own full translation, both as text and
// in the bound form (the engine text with a "?" for each value, and the values in order).
#include <gtest/gtest.h>

#include "platform/ado/dialect/Dialect.h"
#include "platform/ado/dialect/Translator.h"
#include "FormaLigada.h"

namespace {

using ado::dialect::Engine;

// Rows of a voucher's lines: a text with a quote doubled, accents, whole and decimal numbers, a
// negative amount, a date written as text (part of the form: the same on every row).
QString Insercion(int filas, int numero, const QString& articulo) {
  QString sql = QStringLiteral(
      "INSERT INTO V_MV_CPTEDET (TC, NUMERO, RENGLON, ARTICULO, DESCRIPCION, CANTIDAD, PRECIO, IMPORTE, FECHA) VALUES ");
  for (int i = 1; i <= filas; ++i) {
    if (i > 1) sql += QStringLiteral(", ");
    const QString n = QString::number(i);
    sql += QStringLiteral("('FC', ") + QString::number(numero) + QStringLiteral(", ") + n + QStringLiteral(", '") + articulo + n +
           QStringLiteral("', N'Camión O''Brien ") + n + QStringLiteral("', ") + QString::number(i % 7 + 1) + QStringLiteral(", ") +
           QString::number(numero * 3 + i) + QStringLiteral(".2500, -") + QString::number(i * 11) +
           QStringLiteral(".5, '28/12/2026')");
  }
  return sql;
}

QString Sola(Engine engine, const QString& sql) { return ado::dialect::detail::Translator(engine, QString()).Statement(sql); }

class InsercionDeFilas : public ::testing::TestWithParam<Engine> {};

TEST_P(InsercionDeFilas, TwoHundredRowsAreLearntOnceAndFilledWithOtherValues) {
  const Engine engine = GetParam();
  const QString primera = Insercion(200, 41, QStringLiteral("ART"));
  const QString segunda = Insercion(200, 907, QStringLiteral("Ñ-"));
  ASSERT_NE(Sola(engine, primera), Sola(engine, segunda));

  // The first insertion comes out as its own translation, and teaches its form.
  EXPECT_EQ(ado::dialect::Translate(primera, engine), Sola(engine, primera));
  QString marked;
  std::vector<ado::dialect::MarkedLiteral> literals;
  ASSERT_TRUE(ado::dialect::TranslateMarked(segunda, engine, QString(), marked, literals))
      << "the form of the first insertion was learnt";
  // Eight values a row go bound (the date stays in the form).
  EXPECT_EQ(literals.size(), 200u * 8u);
  EXPECT_EQ(qxtest::ConValores(marked, literals), Sola(engine, segunda));
  EXPECT_EQ(ado::dialect::Translate(segunda, engine), Sola(engine, segunda));
  ASSERT_FALSE(literals.empty());
  EXPECT_EQ(literals.front().value.toString(), QStringLiteral("FC"));
  EXPECT_EQ(literals[1].value.toString(), QStringLiteral("907"));
  EXPECT_EQ(literals[4].value.toString(), QStringLiteral("Camión O'Brien 1"));
  EXPECT_EQ(literals.back().value.toString(), QStringLiteral("2200.5"));
}

// A value equal to what the form is learnt with in place of a literal: the form is checked
// another way, and the statement still comes out as its own translation.
TEST_P(InsercionDeFilas, AValueThatLooksLikeAPlaceHolderIsTranslatedRight) {
  const Engine engine = GetParam();
  const QString primera =
      QStringLiteral("INSERT INTO V_MV_CPTEDET (TC, NUMERO, ARTICULO) VALUES ('QXLIT0A', 7770002, 'B'), ('X', 7770004, 'QXLIT5A')");
  const QString segunda =
      QStringLiteral("INSERT INTO V_MV_CPTEDET (TC, NUMERO, ARTICULO) VALUES ('NC', 12, 'C'), ('Y', 13, 'D')");
  EXPECT_EQ(ado::dialect::Translate(primera, engine), Sola(engine, primera));
  EXPECT_EQ(ado::dialect::Translate(segunda, engine), Sola(engine, segunda));
  EXPECT_EQ(ado::dialect::Translate(primera, engine), Sola(engine, primera));
  QString marked;
  std::vector<ado::dialect::MarkedLiteral> literals;
  if (ado::dialect::TranslateMarked(segunda, engine, QString(), marked, literals)) {
    EXPECT_EQ(qxtest::ConValores(marked, literals), Sola(engine, segunda));
  }
}

INSTANTIATE_TEST_SUITE_P(Motores, InsercionDeFilas, ::testing::Values(Engine::SQLite, Engine::PostgreSQL),
                         [](const auto& param) { return param.param == Engine::SQLite ? "SQLite" : "PostgreSQL"; });

}  // namespace
