// Numbers in the texts of outside services: "." is the decimal point whatever the workstation's
// regional settings, a "," reads alike, and amounts go out with exactly the decimals asked for.
#include <gtest/gtest.h>

#include "TestUtil.h"
#include "platform/vb/NumeroServicio.h"
#include "platform/vb/Regional.h"

using namespace vb;

namespace {

TEST(NumeroServicio, ReadsTheDotAsTheDecimalPoint) {
  // The workstation writes "," for decimals and "." between thousands: the service texts ignore it.
  ScopedRegional regional(RegionalSettings::EsAr());
  const struct {
    const char* texto;
    std::optional<double> valor;
  } casos[] = {
      {"1.000", 1.0},        {"1,000", 1.0},      {"1185,75", 1185.75}, {"1190.50", 1190.5}, {" -3 ", -3.0},
      {"0.00005", 0.0},      {"0.00015", 0.0002}, {"1E3", 1000.0},      {"12", 12.0},        {"", std::nullopt},
      {"  ", std::nullopt},  {"abc", std::nullopt}, {"1.000,50", std::nullopt}, {"1 000", std::nullopt},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.texto);
    const std::optional<Currency> v = LeeNumeroServicio(QString::fromLatin1(c.texto));
    ASSERT_EQ(v.has_value(), c.valor.has_value());
    if (v) {
      EXPECT_DOUBLE_EQ(v->ToDouble(), *c.valor);
    }
  }
}

TEST(NumeroServicio, WritesPlainDigitsWithTheDecimalsAsked) {
  ScopedRegional regional(RegionalSettings::EsAr());
  const struct {
    double valor;
    int decimales;
    const char* texto;
  } casos[] = {
      {1210.5, 2, "1210.50"}, {1000, 2, "1000.00"},   {-3, 2, "-3.00"},     {0, 2, "0.00"},
      {2.345, 2, "2.34"},     {2.355, 2, "2.36"},     {-2.345, 2, "-2.34"}, {-0.001, 2, "0.00"},
      {1.0, 0, "1"},          {1234567.891, 3, "1234567.891"}, {0.5, 0, "0"}, {1.5, 0, "2"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.texto);
    EXPECT_EQ(TextoNumeroServicio(c.valor, c.decimales), QString::fromLatin1(c.texto));
  }
  EXPECT_EQ(TextoNumeroServicio(Currency::FromInvariantText(QStringLiteral("99.995")), 2), QStringLiteral("100.00"));
}

TEST(NumeroServicio, TheRateTextOfOnePesoGoesAsOne) {
  ScopedRegional regional(RegionalSettings::EsAr());
  EXPECT_EQ(NormalizaNumeroServicio(QStringLiteral("1.000")), QStringLiteral("1.00"));
  EXPECT_EQ(NormalizaNumeroServicio(QStringLiteral("1185,750")), QStringLiteral("1185.75"));
  EXPECT_EQ(NormalizaNumeroServicio(QStringLiteral("no")), QStringLiteral("0.00"));
  EXPECT_EQ(NormalizaNumeroServicio(QString()), QStringLiteral("0.00"));
}

TEST(NumeroServicio, TwoTextsTellTheSameAsNumbersWhenBothAreNumbers) {
  ScopedRegional regional(RegionalSettings::EsAr());
  struct Caso {
    const char *a, *b;
    bool igual;
  } casos[] = {
      {"0001", "1", true},              // a point of sale with its zeros
      {"1210.5", " 1210,50 ", true},    // the amount with either separator and blanks around
      {"1E3", "1000", true},
      {"6", "11", false},
      {"-3", "3", false},
      {"20261231", "20261231", true},   // a date is a number too
      {"20261231", "20261230", false},
      {"abc", " abc\t", true},          // not numbers: the trimmed texts, exact
      {"abc", "ABC", false},
      {"1", "uno", false},
      {"", " ", true},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::string(c.a) + " / " + c.b);
    EXPECT_EQ(IgualNumeroServicio(QString::fromLatin1(c.a), QString::fromLatin1(c.b)), c.igual);
    EXPECT_EQ(IgualNumeroServicio(QString::fromLatin1(c.b), QString::fromLatin1(c.a)), c.igual);
  }
}

}  // namespace
