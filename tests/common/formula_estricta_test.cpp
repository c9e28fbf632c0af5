// The strict reading of an amount an operator types (cFormulas::CalcularEstricto), under
// Argentine settings: what the evaluator reads gives Calcular's value; a text it cannot read, a
// division by zero and a value beyond the amounts' range are refused, with nothing to show.
#include <gtest/gtest.h>

#include "common/formula/cFormulas.h"
#include "platform/vb/Regional.h"

using common::cFormulas;
using Lectura = cFormulas::Lectura;

namespace {

class FormulaEstricta : public ::testing::Test {
 protected:
  vb::ScopedRegional regional_{vb::RegionalSettings::EsAr()};
  cFormulas f_;
};

TEST_F(FormulaEstricta, ReadableTextsGiveTheEvaluatorsValue) {
  const struct {
    const char* texto;
    const char* valor;
  } casos[] = {
      {"3", "3"},           {"2,5", "2,5"},          {"2.5", "2,5"},       {"1.234,5", "1234,5"},
      {" 12 ", "12"},       {"3*12", "36"},          {"2+3*4", "14"},      {"(1+2)*3", "9"},
      {"(2+3", "5"},        {"3*-4", "-12"},         {"-5+3", "-2"},       {"+5", "5"},
      {"200%15", "30"},     {"7\\2", "3"},           {"10/4", "2,5"},      {"2^3", "8"},
      {"1E+03", "1000"},    {"1e3", "1000"},         {"2,5e-1", "0,25"},   {"-(2+3)", "-5"},
      {"999999999", "999999999"},
  };
  for (const auto& c : casos) {
    QString valor;
    EXPECT_EQ(f_.CalcularEstricto(QString::fromUtf8(c.texto), valor), Lectura::Valida) << c.texto;
    EXPECT_EQ(valor, QString::fromUtf8(c.valor)) << c.texto;
  }
  // The empty text stays what Calcular makes of it.
  QString valor = QStringLiteral("x");
  EXPECT_EQ(f_.CalcularEstricto(QString(), valor), Lectura::Valida);
  EXPECT_EQ(valor, f_.Calcular(QString()));
}

TEST_F(FormulaEstricta, WhatTheEvaluatorCannotReadIsRefused) {
  const struct {
    const char* texto;
    Lectura lectura;
  } casos[] = {
      {"abc", Lectura::Ilegible},
      {"12xyz", Lectura::Ilegible},
      {"2;DROP TABLE V_MV_CPTE", Lectura::Ilegible},
      {"2 3", Lectura::Ilegible},
      {"2+", Lectura::Ilegible},
      {"*2", Lectura::Ilegible},
      {"100-10%", Lectura::Ilegible},
      {"2++3", Lectura::Ilegible},
      {"--5", Lectura::Ilegible},
      {"2(3)", Lectura::Ilegible},
      {"()", Lectura::Ilegible},
      {"2+3)", Lectura::Ilegible},
      {"1e", Lectura::Ilegible},
      {",", Lectura::Ilegible},
      {"1,2,3", Lectura::Ilegible},
      {"\"12\"", Lectura::Ilegible},
      {"Max(3,4)", Lectura::Ilegible},
      {"1/0", Lectura::DivisionPorCero},
      {"7\\0", Lectura::DivisionPorCero},
      {"5/(2-2)", Lectura::DivisionPorCero},
      {"1e15", Lectura::FueraDeRango},
      {"1E+15", Lectura::FueraDeRango},
      {"922337203685478", Lectura::FueraDeRango},
      {"-1e15", Lectura::FueraDeRango},
      {"1e400", Lectura::FueraDeRango},
      {"10^100/10^99", Lectura::FueraDeRango},
      {"99999999999*99999999999", Lectura::FueraDeRango},
  };
  for (const auto& c : casos) {
    QString valor = QStringLiteral("previo");
    EXPECT_EQ(f_.CalcularEstricto(QString::fromUtf8(c.texto), valor), c.lectura) << c.texto;
    EXPECT_TRUE(valor.isEmpty()) << c.texto;
  }
}

// The strict reading changes nothing of the lenient one that the other cells keep.
TEST_F(FormulaEstricta, CalcularStaysLenientAfterAStrictReading) {
  QString valor;
  ASSERT_EQ(f_.CalcularEstricto(QStringLiteral("1/0"), valor), Lectura::DivisionPorCero);
  EXPECT_EQ(f_.Calcular(QStringLiteral("1/0")), QStringLiteral("0"));
  EXPECT_EQ(f_.UltimoError(), 0);
  EXPECT_EQ(f_.Calcular(QStringLiteral("2+x")), QStringLiteral("2"));
}

}  // namespace
