// The minutes and hours conversion of the additional items, in both directions.
#include <gtest/gtest.h>

#include "platform/vb/Error.h"
#include "printing/recibos/IMP_Recibos.h"

namespace {

TEST(MinutosHoras, ConvertsEitherWay) {
  // The rows fix the edges. Halves round to the even minute, so 90.5 becomes 90 and prints 01:30,
  // while 91.5 becomes 92 and prints 01:32. Text after the leading number is dropped, so 1:30 read
  // as minutes is 1, and the sign lands on both parts of -90.
  const struct {
    const char* texto;
    bool aHoras;
    const char* esperado;
  } casos[] = {
      {"90", true, "01:30"},     {"5", true, "00:05"},          {"0", true, "00:00"},
      {"abc", true, "00:00"},    {"", true, "00:00"},           {"1500", true, "25:00"},
      {"6000000", true, "100000:00"}, {"90.5", true, "01:30"},  {"91.5", true, "01:32"},
      {"1:30", true, "00:01"},   {"  90", true, "01:30"},       {"-90", true, "-01:-30"},
      {"1:30", false, "90"},     {"2", false, "120"},           {"1.5", false, "90"},
      {"2:", false, "120"},      {":45", false, "45"},          {"1:30:15", false, "90"},
      {"0.01", false, "0,6"},    {"x", false, "0"},
  };
  for (const auto& c : casos) {
    EXPECT_EQ(IMP_Recibos::ConvierteMinutosHoras(QString::fromUtf8(c.texto), c.aHoras), QString::fromUtf8(c.esperado))
        << c.texto << (c.aHoras ? " to hours" : " to minutes");
  }
}

TEST(MinutosHoras, MinutesBeyondThirtyTwoBitsOverflow) {
  try {
    // 3000000000 is above 2147483647, the largest signed 32-bit value, so the call must throw.
    // Returning normally reaches FAIL, and an exception of another type passes this handler and
    // fails the test as well.
    IMP_Recibos::ConvierteMinutosHoras(QStringLiteral("3000000000"), true);
    FAIL() << "no overflow";
  } catch (const vb::VbError& e) {
    EXPECT_EQ(e.Number(), vb::ErrOverflow);
  }
}

}  // namespace
