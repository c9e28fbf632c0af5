// The decimal arithmetic behind exact money on SQLite: rounding half away from zero on the
// decimal digits of a value, never on its binary fraction.
#include <gtest/gtest.h>

#include "platform/ado/sqlite/Decimals.h"

namespace {

struct RoundCase {
  const char* value;
  int places;
  bool cut;
  const char* expected;
};

class DecimalRounding : public testing::TestWithParam<RoundCase> {};

TEST_P(DecimalRounding, RoundsTheDecimalDigits) {
  const RoundCase& c = GetParam();
  EXPECT_EQ(ado::sqlite::RoundDecimalText(c.value, c.places, c.cut), c.expected) << c.value << " to " << c.places;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DecimalRounding,
    testing::Values(RoundCase{"0.145", 2, false, "0.15"}, RoundCase{"-0.145", 2, false, "-0.15"},
                    RoundCase{"2.345", 2, true, "2.34"}, RoundCase{"2.3", 2, true, "2.30"},
                    RoundCase{"9.995", 2, false, "10.00"}, RoundCase{"999.5", 0, false, "1000"},
                    RoundCase{"21", -1, false, "20"}, RoundCase{"25", -1, false, "30"},
                    RoundCase{"-25", -1, false, "-30"}, RoundCase{"4", -1, false, "0"},
                    RoundCase{"0.00004", 4, false, "0.0000"}, RoundCase{"-0.00004", 4, false, "0.0000"},
                    RoundCase{"1e-5", 4, false, "0.0000"}, RoundCase{"1.5e3", 2, false, "1500.00"},
                    RoundCase{" 12.5 ", 4, false, "12.5000"}, RoundCase{"160", 2, false, "160.00"},
                    RoundCase{"3.33333333333333", 4, false, "3.3333"}));

TEST(DecimalText, GivesTheShortestFormOfFifteenDigits) {
  EXPECT_EQ(ado::sqlite::DecimalText(0.1 + 0.2), "0.3");
  EXPECT_EQ(ado::sqlite::DecimalText(100.1 - 100.0), "0.0999999999999943");  // a difference past 15 digits
  EXPECT_EQ(ado::sqlite::RoundDecimalText(ado::sqlite::DecimalText(100.1 - 100.0), 4, false), "0.1000");
  EXPECT_EQ(ado::sqlite::DecimalText(33.33 + 33.33 + 33.34), "100");
  EXPECT_EQ(ado::sqlite::DecimalText(-1234.5), "-1234.5");
}

}  // namespace
