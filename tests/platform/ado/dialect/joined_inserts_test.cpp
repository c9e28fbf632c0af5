// An insertion of many rows in one statement (the save script joins its line insertions) is
// learnt as one form the first time it is translated: the next insertion of as many rows, with
// other values, comes out of the learnt form exactly as its own full translation, both as text and
// in the bound form (the engine text with a "?" for each value, and the values in order). One of
// another number of rows is made of the forms of its rows alone, and comes out the same.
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

// The columns of the lines' table, as a connection's catalogue tells them.
class CatalogoDeLineas : public ado::dialect::Catalog {
 public:
  const std::vector<ado::dialect::CatalogColumn>* Columns(const QString& table) override {
    return table.compare(QLatin1String("V_MV_CPTEDET"), Qt::CaseInsensitive) == 0 ? &columnas_ : nullptr;
  }
  QString Stamp() const override { return QStringLiteral("lineas-1"); }

 private:
  static ado::dialect::SqlType Tipo(const char* declarado) {
    return ado::dialect::SqlType::FromDeclared(QString::fromLatin1(declarado));
  }
  std::vector<ado::dialect::CatalogColumn> columnas_{
      {QStringLiteral("TC"), Tipo("varchar(4)")},          {QStringLiteral("NUMERO"), Tipo("int")},
      {QStringLiteral("RENGLON"), Tipo("int")},            {QStringLiteral("ARTICULO"), Tipo("varchar(25)")},
      {QStringLiteral("DESCRIPCION"), Tipo("varchar(60)")}, {QStringLiteral("CANTIDAD"), Tipo("decimal(18,4)")},
      {QStringLiteral("PRECIO"), Tipo("money")},           {QStringLiteral("IMPORTE"), Tipo("money")},
      {QStringLiteral("FECHA"), Tipo("datetime")}};
};

// Insertions of other numbers of rows than the first, with and without the catalogue, and rows
// whose forms differ (a function, a NULL, a value in another form): each comes out exactly as its
// own full translation, as text and in the bound form, whatever was learnt before it.
TEST_P(InsercionDeFilas, AnyNumberOfRowsComesOutAsItsOwnTranslation) {
  const Engine engine = GetParam();
  CatalogoDeLineas catalogo;
  const QString distintas = QStringLiteral(
      "INSERT INTO V_MV_CPTEDET (TC, NUMERO, RENGLON, ARTICULO, DESCRIPCION, CANTIDAD, PRECIO, IMPORTE, FECHA) VALUES "
      "('FC', 5, 1, 'A1', NULL, 1, 10.25, 10.25, '28/12/2026'), ('FC', 5, 2, UPPER('a2'), N'Ñandú', 2, 3, 6, GETDATE()),"
      "\n ('FC', 5, 3, 'A3', 'x', 1.123456, -1, -1, '2026-12-28')");
  const struct {
    const char* nombre;
    QString sql;
  } casos[] = {
      {"two hundred rows", Insercion(200, 41, QStringLiteral("ART"))},
      {"another number", Insercion(137, 8, QStringLiteral("B-"))},
      {"two rows", Insercion(2, 9, QStringLiteral("C"))},
      {"one row", Insercion(1, 10, QStringLiteral("D"))},
      {"rows of several forms", distintas},
      {"two hundred again, other values", Insercion(200, 907, QStringLiteral("Ñ-"))},
      {"another number again", Insercion(61, 12, QStringLiteral("E''"))},
  };
  for (ado::dialect::Catalog* cat : {static_cast<ado::dialect::Catalog*>(nullptr), static_cast<ado::dialect::Catalog*>(&catalogo)}) {
    for (const auto& c : casos) {
      SCOPED_TRACE(std::string(c.nombre) + (cat ? ", with the catalogue" : ""));
      const QString sola = ado::dialect::detail::Translator(engine, QString(), cat).Statement(c.sql);
      EXPECT_EQ(ado::dialect::Translate(c.sql, engine, QString(), cat).toStdString(), sola.toStdString());
      QString marked;
      std::vector<ado::dialect::MarkedLiteral> literals;
      if (ado::dialect::TranslateMarked(c.sql, engine, QString(), marked, literals, cat)) {
        EXPECT_EQ(qxtest::ConValores(marked, literals).toStdString(), sola.toStdString());
      }
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Motores, InsercionDeFilas, ::testing::Values(Engine::SQLite, Engine::PostgreSQL),
                         [](const auto& param) { return param.param == Engine::SQLite ? "SQLite" : "PostgreSQL"; });

}  // namespace
