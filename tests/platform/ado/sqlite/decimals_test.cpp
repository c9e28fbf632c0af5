// The decimal arithmetic behind exact money on SQLite: rounding half away from zero on the
// decimal digits of a value, never on its binary fraction.
#include <gtest/gtest.h>

#include <sqlite3.h>

#include "platform/ado/sqlite/Decimals.h"
#include "platform/ado/sqlite/Functions.h"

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

// qx_dec as the engine runs it: the value and the storage class it gives. Whole values below 15
// digits keep their value at any scale of 0 or more (as integers); the rest is rounded on the
// decimal digits.
struct DecCase {
  const char* expression;
  const char* value;  // as the engine writes the result
  const char* type;   // typeof() of the result
};

TEST(DecFunction, GivesTheDecimalValueAndItsStorage) {
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(":memory:", &db), SQLITE_OK);
  ado::sqlite::FunctionErrors errors;
  ASSERT_EQ(ado::sqlite::InstallFunctions(db, &errors), SQLITE_OK);
  const DecCase cases[] = {
      {"qx_dec(-2.0, 4)", "-2", "integer"},
      {"qx_dec(7, 2)", "7", "integer"},
      {"qx_dec(-0.0, 2)", "0", "integer"},
      {"qx_dec(999999999999999.0, 4)", "999999999999999", "integer"},
      {"qx_dec(-999999999999999, 4)", "-999999999999999", "integer"},
      {"qx_dec(1000000000000000.0, 4)", "1.0e+15", "real"},
      {"qx_dec(123456789012345678, 2)", "1.23456789012346e+17", "real"},
      {"qx_dec(25, -1)", "30", "integer"},
      {"qx_dec(25.0, -1)", "30", "integer"},
      {"qx_dec(2.5, 0)", "3", "integer"},
      {"qx_dec(0.1 + 0.2, 4)", "0.3", "real"},
      {"qx_dec('12', 2)", "12", "integer"},
      {"qx_dec(NULL, 2)", "", "null"},
  };
  for (const DecCase& c : cases) {
    SCOPED_TRACE(c.expression);
    const std::string sql = std::string("SELECT ") + c.expression + ", typeof(" + c.expression + ")";
    sqlite3_stmt* st = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(db, sql.c_str(), -1, &st, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    ASSERT_EQ(sqlite3_step(st), SQLITE_ROW) << sqlite3_errmsg(db);
    const unsigned char* v = sqlite3_column_text(st, 0);
    EXPECT_STREQ(v ? reinterpret_cast<const char*>(v) : "", c.value);
    EXPECT_STREQ(reinterpret_cast<const char*>(sqlite3_column_text(st, 1)), c.type);
    sqlite3_finalize(st);
  }
  sqlite3_close(db);
}

}  // namespace
