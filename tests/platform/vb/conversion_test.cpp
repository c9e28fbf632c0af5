// VB's conversions under es-AR and under United States settings, Val, IsNumeric/IsDate, and the
// comparison of values of mixed types.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "TestUtil.h"
#include "platform/vb/Clock.h"
#include "platform/vb/Conversion.h"
#include "platform/vb/Error.h"
#include "platform/vb/Math.h"

using namespace vb;

namespace {

// Builds a Date Variant; leaving out the time gives midnight. Passing 1899-12-30, the day with
// serial 0, makes a value that CStr shows as a time only, unless that time is midnight too.
Variant D(int y, int m, int d, int hh = 0, int mm = 0, int ss = 0) {
  return Variant(QDateTime(QDate(y, m, d), QTime(hh, mm, ss)));
}

// A row stores only this tag, because the tables are built before the loop installs any settings;
// SettingsOf turns the tag into real settings for each row.
enum class Loc { EsAr, EnUs };

// Any value other than EsAr yields the United States settings, so a new enumerator needs its own
// branch or its rows would run under EnUs unnoticed.
RegionalSettings SettingsOf(Loc l) { return l == Loc::EsAr ? RegionalSettings::EsAr() : RegionalSettings::EnUs(); }

// The number rows fix when exponent form starts: 123456789012345 has fifteen digits and stays
// plain, while 1e15 would need sixteen and becomes 1E+15. At the small end 0.0001 stays plain and
// 0.00001 turns into 1E-05. A Single switches earlier, as 12345678 exceeds seven digits and is
// rounded to 1,234568E+07.
TEST(Conversion, CStrOfEveryType) {
  struct Case {
    Loc loc;
    Variant v;
    const char* text;
  };
  const Case cases[] = {
      {Loc::EsAr, Variant(), ""},
      {Loc::EsAr, Variant(true), "True"},
      {Loc::EsAr, Variant(false), "False"},
      {Loc::EsAr, Variant(std::int16_t{-32768}), "-32768"},
      {Loc::EsAr, Variant(2147483647), "2147483647"},
      {Loc::EsAr, Variant(1234.56), "1234,56"},
      {Loc::EnUs, Variant(1234.56), "1234.56"},
      {Loc::EsAr, Variant(-0.5), "-0,5"},
      {Loc::EsAr, Variant(0.1 + 0.2), "0,3"},           // fifteen digits
      {Loc::EsAr, Variant(1.0 / 3), "0,333333333333333"},
      {Loc::EsAr, Variant(123456789012345.0), "123456789012345"},
      {Loc::EsAr, Variant(1e15), "1E+15"},
      {Loc::EsAr, Variant(-1.5e20), "-1,5E+20"},
      {Loc::EsAr, Variant(0.0001), "0,0001"},
      {Loc::EsAr, Variant(0.00001), "1E-05"},
      {Loc::EnUs, Variant(1.25e-7), "1.25E-07"},
      {Loc::EsAr, Variant(1e100), "1E+100"},
      {Loc::EsAr, Variant(0.0), "0"},
      {Loc::EsAr, Variant(1.5f), "1,5"},
      {Loc::EsAr, Variant(0.1f), "0,1"},              // seven digits for a Single
      {Loc::EsAr, Variant(12345678.0f), "1,234568E+07"},
      {Loc::EsAr, Variant(Currency::FromRaw(12345600)), "1234,56"},
      {Loc::EsAr, Variant(Currency::FromRaw(-1)), "-0,0001"},
      {Loc::EsAr, Variant(Currency(7)), "7"},
      {Loc::EsAr, D(2024, 3, 5), "05/03/2024"},
      {Loc::EsAr, D(2024, 3, 5, 14, 7, 9), "05/03/2024 14:07:09"},
      {Loc::EsAr, D(1899, 12, 30, 10, 30), "10:30:00"},   // day 0 shows only the time
      {Loc::EsAr, D(1899, 12, 30), "30/12/1899"},
      {Loc::EnUs, D(2024, 3, 5, 14, 7, 9), "3/5/2024 2:07:09 PM"},
      {Loc::EsAr, Variant(QDateTime(QDate(2024, 3, 5), QTime(23, 59, 59, 600))), "06/03/2024"},  // nearest second
      {Loc::EsAr, Variant("texto"), "texto"},
      {Loc::EsAr, Variant(QByteArray("A\0B\0", 4)), "AB"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    // Declared inside the loop body so that each row runs under its own settings; moved outside,
    // the EnUs rows would be judged with the wrong separators.
    ScopedRegional rs(SettingsOf(c.loc));
    EXPECT_EQ(CStr(c.v), QString::fromUtf8(c.text));
  }
  // Null has no text and raises, unlike Empty, which the first row expects to give an empty
  // string.
  EXPECT_EQ(vbtest::ErrorOf([] { CStr(Variant::Null()); }), ErrInvalidUseOfNull);
}

TEST(Conversion, NumberTextsReadUnderTheSettings) {
  struct Case {
    Loc loc;
    const char* text;
    double value;
    int err;
  };
  // Fills the value column of failing rows. NaN equals nothing, so a row whose err were left at 0
  // by mistake would fail the comparison instead of passing by chance.
  const double kNaN = std::numeric_limits<double>::quiet_NaN();
  const Case cases[] = {
      {Loc::EsAr, "1234,56", 1234.56, 0},
      {Loc::EsAr, "1.234,56", 1234.56, 0},
      {Loc::EsAr, "-1.234,5", -1234.5, 0},
      {Loc::EsAr, "12.34", 1234, 0},  // the point groups thousands under es-AR
      {Loc::EsAr, "1.2.3,4", 123.4, 0},
      {Loc::EsAr, "  7  ", 7, 0},
      {Loc::EsAr, "$ 12,50", 12.5, 0},
      {Loc::EsAr, "-$12,50", -12.5, 0},
      {Loc::EsAr, "12,50 $", 12.5, 0},
      {Loc::EsAr, "(5)", -5, 0},
      {Loc::EsAr, "5-", -5, 0},
      {Loc::EsAr, "+3", 3, 0},
      {Loc::EsAr, ",5", 0.5, 0},
      {Loc::EsAr, "1,5E3", 1500, 0},
      {Loc::EsAr, "2e-2", 0.02, 0},
      {Loc::EsAr, "&H1F", 31, 0},
      {Loc::EsAr, "&HFFFFFFFF", -1, 0},
      {Loc::EsAr, "&o17", 15, 0},
      {Loc::EnUs, "1,234.56", 1234.56, 0},
      {Loc::EnUs, "1234.56", 1234.56, 0},
      {Loc::EsAr, "1,234.56", kNaN, ErrTypeMismatch},  // point after the decimal comma
      {Loc::EnUs, "1.234,56", kNaN, ErrTypeMismatch},
      {Loc::EsAr, "", kNaN, ErrTypeMismatch},
      {Loc::EsAr, "   ", kNaN, ErrTypeMismatch},
      {Loc::EsAr, "abc", kNaN, ErrTypeMismatch},
      {Loc::EsAr, "12abc", kNaN, ErrTypeMismatch},
      {Loc::EsAr, ".5", kNaN, ErrTypeMismatch},  // a point cannot begin a number under es-AR
      {Loc::EsAr, "--5", kNaN, ErrTypeMismatch},
      {Loc::EsAr, "(5", kNaN, ErrTypeMismatch},
      {Loc::EsAr, "$", kNaN, ErrTypeMismatch},
      {Loc::EsAr, "1E", kNaN, ErrTypeMismatch},
      {Loc::EsAr, "&HG", kNaN, ErrTypeMismatch},
      {Loc::EsAr, "1E400", kNaN, ErrOverflow},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    ScopedRegional rs(SettingsOf(c.loc));
    const Variant v(QString::fromUtf8(c.text));
    // Overflow counts as numeric: 1E400 is a well-formed number that only fails when CDbl needs it
    // to fit a Double. Type mismatch is the case where IsNumeric must say no, which keeps the two
    // functions in step.
    EXPECT_EQ(IsNumeric(v), c.err == 0 || c.err == ErrOverflow);
    if (c.err != 0) {
      EXPECT_EQ(vbtest::ErrorOf([&] { CDbl(v); }), c.err);
    } else {
      EXPECT_DOUBLE_EQ(CDbl(v), c.value);
    }
  }
}

// The range applies to the rounded value, not to the input. 255.4 becomes 255 and fits a Byte,
// 255.5 becomes 256 and does not; -32768.5 goes to the even -32768 and still fits an Integer,
// whereas 32767.5 goes to 32768 and overflows.
TEST(Conversion, WholeNumbersRoundHalfToEvenWithinTheirRange) {
  struct Case {
    Variant v;
    // Wide enough for both ends of the Long range, and reused as the expected result of CInt and
    // CByte wherever those succeed.
    std::int64_t lng;  // expected CLng, when lngErr is 0
    // A nonzero value here is expected from CInt and CByte as well, and the two columns below are
    // then not read.
    int lngErr;
    int intErr;   // CInt's error (0: same value as CLng)
    int byteErr;  // CByte's error
  };
  const Case cases[] = {
      {Variant(2.5), 2, 0, 0, 0},
      {Variant(3.5), 4, 0, 0, 0},
      {Variant(-2.5), -2, 0, 0, ErrOverflow},
      {Variant(-3.5), -4, 0, 0, ErrOverflow},
      {Variant(0.5), 0, 0, 0, 0},
      {Variant(1.5), 2, 0, 0, 0},
      {Variant(2.5000001), 3, 0, 0, 0},
      {Variant("2,5"), 2, 0, 0, 0},
      {Variant("3,5"), 4, 0, 0, 0},
      {Variant("1.234"), 1234, 0, 0, ErrOverflow},
      {Variant(Currency::FromRaw(25000)), 2, 0, 0, 0},
      {Variant(Currency::FromRaw(35000)), 4, 0, 0, 0},
      {Variant(true), -1, 0, 0, ErrOverflow},
      {Variant(), 0, 0, 0, 0},
      {Variant(255.5), 256, 0, 0, ErrOverflow},
      {Variant(255.4), 255, 0, 0, 0},
      {Variant(32767.5), 32768, 0, ErrOverflow, ErrOverflow},
      {Variant(-32768.5), -32768, 0, 0, ErrOverflow},
      {Variant(2147483647.0), 2147483647, 0, ErrOverflow, ErrOverflow},
      {Variant(2147483647.5), 0, ErrOverflow, ErrOverflow, ErrOverflow},
      {Variant(-2147483648.5), -2147483648LL, 0, ErrOverflow, ErrOverflow},
      {Variant(std::int64_t{3000000000}), 0, ErrOverflow, ErrOverflow, ErrOverflow},
      {Variant(1e300), 0, ErrOverflow, ErrOverflow, ErrOverflow},
      {Variant("x"), 0, ErrTypeMismatch, ErrTypeMismatch, ErrTypeMismatch},
      {Variant(""), 0, ErrTypeMismatch, ErrTypeMismatch, ErrTypeMismatch},
      {Variant::Null(), 0, ErrInvalidUseOfNull, ErrInvalidUseOfNull, ErrInvalidUseOfNull},
      {D(2024, 1, 1, 18), 45293, 0, ErrOverflow, ErrOverflow},  // 45292.75 rounds up
  };
  // No settings are installed in this loop, so the rows "2,5" and "1.234" depend on the settings
  // already in force taking the comma as decimal sign and the point as grouping.
  for (const auto& c : cases) {
    // The index comes from the distance between the row's address and the array start, so the loop
    // variable must stay a reference; a copy would give a meaningless number.
    SCOPED_TRACE(testing::Message() << "case " << (&c - cases));
    EXPECT_EQ(vbtest::ErrorOf([&] { CLng(c.v); }), c.lngErr);
    // The value is asked for only where no error is expected, since an error raised outside
    // ErrorOf would leave the test body and skip the remaining rows.
    if (c.lngErr == 0) {
      EXPECT_EQ(CLng(c.v), c.lng);
    }
    // What does not fit a Long cannot fit an Integer. 3000000000 takes its overflow from lngErr,
    // while 32767.5 passes CLng as 32768 and takes its overflow from intErr.
    const int intErr = c.lngErr != 0 ? c.lngErr : c.intErr;
    EXPECT_EQ(vbtest::ErrorOf([&] { CInt(c.v); }), intErr);
    if (intErr == 0) {
      EXPECT_EQ(CInt(c.v), c.lng);
    }
    // Same rule for Byte, which is also unsigned: True converts to -1, valid for CLng and CInt but
    // an overflow for CByte.
    const int byteErr = c.lngErr != 0 ? c.lngErr : c.byteErr;
    EXPECT_EQ(vbtest::ErrorOf([&] { CByte(c.v); }), byteErr);
    if (byteErr == 0) {
      EXPECT_EQ(CByte(c.v), c.lng);
    }
  }
}

// Currency holds whole ten-thousandths, so ties occur at the fifth decimal: 0,00015 is 1.5 units
// and goes to 2, 0,00025 is 2.5 units and also goes to 2. The largest amount,
// 922337203685477,5807, has nineteen digits, more than a Double can hold, so the text must be read
// without passing through one.
TEST(Conversion, CCurReadsTextsExactlyAndRoundsHalfToEven) {
  struct Case {
    Loc loc;
    Variant v;
    // Written with a point and no grouping whatever the row's settings are, so that the
    // expectation does not depend on the separators being tested.
    const char* invariant;  // expected Currency as invariant text; nullptr with err
    int err;
  };
  const Case cases[] = {
      {Loc::EsAr, Variant("0,00005"), "0", 0},
      {Loc::EsAr, Variant("0,00015"), "0.0002", 0},
      {Loc::EsAr, Variant("0,00025"), "0.0002", 0},
      {Loc::EsAr, Variant("1.234,56"), "1234.56", 0},
      {Loc::EsAr, Variant("1234,56"), "1234.56", 0},
      {Loc::EsAr, Variant("-1.234,5"), "-1234.5", 0},
      {Loc::EsAr, Variant("$ 12,50"), "12.5", 0},
      {Loc::EsAr, Variant(" 1.000.000 "), "1000000", 0},
      {Loc::EnUs, Variant("1,234.56"), "1234.56", 0},
      {Loc::EnUs, Variant("1234,56"), "123456", 0},  // the comma groups under en-US
      {Loc::EsAr, Variant("922.337.203.685.477,5807"), "922337203685477.5807", 0},
      {Loc::EsAr, Variant("922337203685477,5808"), nullptr, ErrOverflow},
      {Loc::EsAr, Variant("12a"), nullptr, ErrTypeMismatch},
      {Loc::EsAr, Variant(""), nullptr, ErrTypeMismatch},
      {Loc::EsAr, Variant(0.00015), "0.0002", 0},
      {Loc::EsAr, Variant(1234.5678), "1234.5678", 0},
      {Loc::EsAr, Variant(1e15), nullptr, ErrOverflow},
      {Loc::EsAr, Variant(true), "-1", 0},
      {Loc::EsAr, Variant(), "0", 0},
      {Loc::EsAr, Variant(std::int64_t{922337203685477}), "922337203685477", 0},
      {Loc::EsAr, Variant(std::int64_t{922337203685478}), nullptr, ErrOverflow},
      {Loc::EsAr, Variant::Null(), nullptr, ErrInvalidUseOfNull},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "case " << (&c - cases));
    ScopedRegional rs(SettingsOf(c.loc));
    // Must come before the comparison, because failing rows carry no expected text.
    if (c.err != 0) {
      EXPECT_EQ(vbtest::ErrorOf([&] { CCur(c.v); }), c.err);
    } else {
      EXPECT_EQ(CCur(c.v).ToInvariantText(), QString::fromLatin1(c.invariant));
    }
  }
  // Currency survives the trip through its regional text.
  for (std::int64_t raw : {std::int64_t{0}, std::int64_t{1}, std::int64_t{-123456789}, std::int64_t{12345600}}) {
    // Raw 1 is the smallest step, 0,0001, and raw -123456789 is -12345,6789, so a lost decimal or
    // sign would show. CStr and CCur run under the same settings here, which the round trip
    // requires.
    const Currency c = Currency::FromRaw(raw);
    EXPECT_EQ(CCur(Variant(CStr(Variant(c)))), c);
  }
}

TEST(Conversion, CBoolCSngAndCDblOfNonTexts) {
  struct Case {
    Variant v;
    int boolResult;  // 1 true, 0 false, -1 error
  };
  // Texts may be truth words, in English or Spanish and with blanks around them, or numbers, where
  // nonzero means true. "si" is neither and raises an error.
  const Case cases[] = {
      {Variant(0), 0},          {Variant(-1), 1},        {Variant(0.5), 1},         {Variant("True"), 1},
      {Variant(" false "), 0},  {Variant("Verdadero"), 1}, {Variant("0"), 0},         {Variant("2,5"), 1},
      {Variant(), 0},           {Variant(Currency()), 0}, {Variant("si"), -1},       {Variant::Null(), -1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "case " << (&c - cases));
    if (c.boolResult < 0) {
      // Only the presence of an error is checked, as the table does not record which number each
      // failing row raises.
      EXPECT_NE(vbtest::ErrorOf([&] { CBool(c.v); }), 0);
    } else {
      EXPECT_EQ(CBool(c.v), c.boolResult == 1);
    }
  }
  // True is -1 in VB, not 1, and keeps that value in every numeric conversion.
  EXPECT_DOUBLE_EQ(CDbl(Variant(true)), -1);
  // A date converts to days since 1899-12-30 with the time as a fraction: 2024-01-01 is 45292 and
  // noon adds 0.5.
  EXPECT_DOUBLE_EQ(CDbl(D(2024, 1, 1, 12)), 45292.5);
  EXPECT_DOUBLE_EQ(CDbl(Variant(Currency::FromRaw(5))), 0.0005);
  EXPECT_FLOAT_EQ(CSng(Variant("1,5")), 1.5f);
  // 1e39 fits a Double but exceeds the largest Single, about 3.4E+38, so the narrowing has to
  // raise instead of giving infinity.
  EXPECT_EQ(vbtest::ErrorOf([] { CSng(Variant(1e39)); }), ErrOverflow);
}

// Val skips blanks, tabs and line breaks even between digits, so "  12 3abc" gives 123, and stops
// at the first character that cannot continue the number. Text without a number gives 0 rather
// than an error, and an exponent without digits is ignored, so "1e" is 1. Hex texts of four digits
// are read as signed 16-bit values: &HFFFF is -1, while &HFF is 255.
TEST(Conversion, ValReadsALeadingNumberWithAPoint) {
  struct Case {
    const char* text;
    double value;
  };
  const Case cases[] = {
      {"  12 3abc", 123},  {"1.5", 1.5},       {"1,5", 1},       {"-2.5e2x", -250},  {"abc", 0},
      {"", 0},            {"  -  4", -4},      {".25", 0.25},    {"1e", 1},          {"1d2", 100},
      {"&HFF", 255},      {"&HFFFF", -1},      {"&O10", 8},      {"&H7FFFFFFF", 2147483647},
      {"12.34.56", 12.34}, {"\t7\n8", 78},     {"+9", 9},         {"1 000", 1000},
  };
  // Every row must give the same result under both settings, since Val of a text knows only the
  // point as decimal sign; "1,5" is 1 even where the comma is decimal.
  for (Loc loc : {Loc::EsAr, Loc::EnUs}) {
    ScopedRegional rs(SettingsOf(loc));
    for (const auto& c : cases) {
      SCOPED_TRACE(c.text);
      EXPECT_DOUBLE_EQ(Val(QString::fromLatin1(c.text)), c.value);
    }
  }
  // Val of a number goes through its regional text, as VB does.
  EXPECT_DOUBLE_EQ(Val(Variant(1234.5)), 1234);
  {
    // Under en-US the number's text is 1234.5 and is read whole, while the check above gets 1234,5
    // and stops at the comma. The block confines these settings to this one check.
    ScopedRegional rs(RegionalSettings::EnUs());
    EXPECT_DOUBLE_EQ(Val(Variant(1234.5)), 1234.5);
  }
  EXPECT_EQ(vbtest::ErrorOf([] { Val(Variant::Null()); }), ErrInvalidUseOfNull);
  // Overflow is still an error here, although Val tolerates malformed text.
  EXPECT_EQ(vbtest::ErrorOf([] { Val(QStringLiteral("1e999")); }), ErrOverflow);
}

// Str keeps a leading space as the sign's place for zero and positive values and drops the zero
// before the point, so 0.5 gives " .5". For negative values Hex and Oct follow the width of the
// type: -1 as an Integer is FFFF, while True is FFFFFFFF. A 64-bit 2^40 prints in full, but the
// Double 1e15 overflows.
TEST(Conversion, StrHexAndOctIgnoreTheSettings) {
  struct Case {
    Variant v;
    const char* str;
    const char* hex;
    const char* oct;
  };
  const Case cases[] = {
      {Variant(5), " 5", "5", "5"},
      {Variant(-5), "-5", "FFFFFFFB", "37777777773"},
      {Variant(std::int16_t{-1}), "-1", "FFFF", "177777"},
      {Variant(255), " 255", "FF", "377"},
      {Variant(0.5), " .5", "0", "0"},       // Hex rounds half to even
      {Variant(-0.25), "-.25", "0", "0"},
      {Variant(1234.5), " 1234.5", "4D2", "2322"},
      {Variant(1e15), " 1E+15", nullptr, nullptr},
      {Variant(0.1f), " .1", "0", "0"},
      {Variant(Currency::FromRaw(15)), " .0015", "0", "0"},
      {Variant("12,5"), " 12.5", "C", "14"},
      {Variant(true), "-1", "FFFFFFFF", "37777777777"},
      {Variant(), " 0", "0", "0"},
      {Variant(std::int64_t{1} << 40), " 1099511627776", "10000000000", "20000000000000"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.str);
    EXPECT_EQ(Str(c.v), QString::fromLatin1(c.str));
    // A null hex marks a value that Hex must refuse; such a row leaves Oct unchecked.
    if (c.hex) {
      EXPECT_EQ(Hex(c.v), QString::fromLatin1(c.hex));
      EXPECT_EQ(Oct(c.v), QString::fromLatin1(c.oct));
    } else {
      EXPECT_EQ(vbtest::ErrorOf([&] { Hex(c.v); }), ErrOverflow);
    }
  }
  EXPECT_EQ(vbtest::ErrorOf([] { Str(Variant::Null()); }), ErrInvalidUseOfNull);
  EXPECT_EQ(vbtest::ErrorOf([] { Hex(Variant::Null()); }), ErrInvalidUseOfNull);
}

// Being convertible is not the same as being numeric: CDbl accepts a date, yet IsNumeric denies
// it. Empty counts as a number, Null does not.
TEST(Conversion, IsNumericOfNonTexts) {
  const std::pair<Variant, bool> cases[] = {
      {Variant(), true},          {Variant::Null(), false},       {Variant(true), true},
      {Variant(3), true},         {Variant(Currency(1)), true},   {Variant(2.5), true},
      {D(2024, 1, 1), false},     {Variant(QByteArray("1")), false},
  };
  for (const auto& [v, expected] : cases) {
    // Each row holds a different type, so the type number is enough to identify the failing one.
    SCOPED_TRACE(static_cast<int>(v.Type()));
    EXPECT_EQ(IsNumeric(v), expected);
  }
}

TEST(Conversion, DateTextsReadInTheSettingsOrder) {
  // Texts without a year, such as "1/2" and "Ene 5 10 am", take it from the clock; fixing it at
  // 2025 keeps those rows valid in any year.
  FakeClock clock(QDateTime(QDate(2025, 6, 15), QTime(9, 0)));
  ScopedClock useClock(clock);
  struct Case {
    Loc loc;
    const char* text;
    QDateTime when;  // invalid: no date
  };
  const QDateTime none;
  auto at = [](int y, int m, int d, int hh = 0, int mm = 0, int ss = 0) { return QDateTime(QDate(y, m, d), QTime(hh, mm, ss)); };
  // Two-digit years split between 29 and 30: 29 means 2029, 30 means 1930. The settings' order is
  // tried first and given up only when it yields no date: 12/25/2024 has no month 25 and becomes
  // December 25, while 13/13/2024 fails both ways. A missing day becomes 1, and a time alone falls
  // on 1899-12-30.
  const Case cases[] = {
      {Loc::EsAr, "01/02/2024", at(2024, 2, 1)},
      {Loc::EnUs, "01/02/2024", at(2024, 1, 2)},
      {Loc::EsAr, "1-2-2024", at(2024, 2, 1)},
      {Loc::EsAr, "1.2.2024", at(2024, 2, 1)},
      {Loc::EsAr, "31/12/99", at(1999, 12, 31)},
      {Loc::EsAr, "31/12/29", at(2029, 12, 31)},
      {Loc::EsAr, "5/3/30", at(1930, 3, 5)},
      {Loc::EsAr, "2024-02-01", at(2024, 2, 1)},  // year first
      {Loc::EsAr, "2024/2/1 10:30", at(2024, 2, 1, 10, 30)},
      {Loc::EsAr, "12/25/2024", at(2024, 12, 25)},  // the only order that is a date
      {Loc::EsAr, "1/2", at(2025, 2, 1)},           // the clock's year
      {Loc::EsAr, "12/2024", at(2024, 12, 1)},
      {Loc::EsAr, "05/03/2024 14:07:09", at(2024, 3, 5, 14, 7, 9)},
      {Loc::EsAr, "05/03/2024 02:07 p.m.", at(2024, 3, 5, 14, 7)},
      {Loc::EsAr, "05/03/2024 12:00 a.m.", at(2024, 3, 5, 0, 0)},
      {Loc::EnUs, "3/5/2024 2:07:09 PM", at(2024, 3, 5, 14, 7, 9)},
      {Loc::EsAr, "10:30", at(1899, 12, 30, 10, 30)},
      {Loc::EsAr, "10 pm", at(1899, 12, 30, 22, 0)},
      {Loc::EsAr, "1 de febrero de 2024", at(2024, 2, 1)},
      {Loc::EsAr, "15-ene-2024", at(2024, 1, 15)},
      {Loc::EsAr, "Feb 1, 2024", at(2024, 2, 1)},
      {Loc::EsAr, "marzo 2024", at(2024, 3, 1)},
      {Loc::EsAr, "15 DE MARZO DE 2024", at(2024, 3, 15)},  // capitals
      {Loc::EsAr, "SETIEMBRE 2024", at(2024, 9, 1)},
      {Loc::EsAr, "Abril 2024 10:30", at(2024, 4, 1, 10, 30)},
      {Loc::EsAr, "ÁBRIL 2024", none},
      {Loc::EsAr, "marzo", none},  // no day, year or hour: no digit, no date
      {Loc::EsAr, "de marzo", none},
      {Loc::EsAr, "feb.", none},
      {Loc::EsAr, ":", none},
      {Loc::EsAr, "p.m.", none},
      {Loc::EsAr, "ARTICULO 12", none},
      {Loc::EsAr, "de marzo 2024", at(2024, 3, 1)},  // a filler first
      {Loc::EsAr, " - Mar-2024", at(2024, 3, 1)},
      {Loc::EsAr, "Ene 5 10 am", at(2025, 1, 5, 10, 0)},
      {Loc::EsAr, "turno 10 am", none},
      {Loc::EsAr, "x.y 5/3/2024", none},
      {Loc::EsAr, "29/02/2023", none},
      {Loc::EsAr, "32/01/2024", none},
      {Loc::EsAr, "13/13/2024", none},
      {Loc::EsAr, "25:00", none},
      {Loc::EsAr, "10:61", none},
      {Loc::EsAr, "hola", none},
      {Loc::EsAr, "5", none},
      {Loc::EsAr, "1,5", none},
      {Loc::EsAr, "", none},
      {Loc::EsAr, "01/02/2024x", none},
      {Loc::EsAr, "1/1/10000", none},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    ScopedRegional rs(SettingsOf(c.loc));
    // Decoded as UTF-8 because one row holds an accented capital, which must reach the parser
    // intact to be refused as a month name.
    const Variant v(QString::fromUtf8(c.text));
    // IsDate and CDate have to agree on each text: whatever IsDate accepts converts, and whatever
    // it refuses raises a type mismatch, even a year out of range such as 1/1/10000.
    EXPECT_EQ(IsDate(v), c.when.isValid());
    if (c.when.isValid()) {
      EXPECT_EQ(FromDateValue(CDate(v)), c.when);
    } else {
      EXPECT_EQ(vbtest::ErrorOf([&] { CDate(v); }), ErrTypeMismatch);
    }
  }
  // Numbers are serials; the range is 100..9999.
  EXPECT_EQ(FromDateValue(CDate(Variant(45292.5))), at(2024, 1, 1, 12));
  // A serial too large is an overflow, not a type mismatch: ten million days lie far beyond the
  // year 9999.
  EXPECT_EQ(vbtest::ErrorOf([] { CDate(Variant(1e7)); }), ErrOverflow);
  EXPECT_EQ(vbtest::ErrorOf([] { CDate(Variant::Null()); }), ErrInvalidUseOfNull);
  // IsDate denies a plain number although CDate would convert the same 45292.
  EXPECT_FALSE(IsDate(Variant(45292)));
  EXPECT_TRUE(IsDate(D(2024, 1, 1)));
  // The text of a date reads back as the same date.
  const Variant when = D(2024, 11, 30, 8, 5, 1);
  // Works only while CStr and CDate share the same settings; the nonzero seconds make sure that
  // the time survives too.
  EXPECT_EQ(CDate(Variant(CStr(when))), when.AsDate());
}

// The types decide how a pair is compared. Number against text uses the text's numeric value if it
// has one, so 10 is greater than "9", but two texts compare as texts and "10" is less than "9".
// Empty acts as 0 beside a number and as "" beside a text. The 64-bit pair starting at
// 9007199254740993 differs by one and would be equal as Doubles, so it must be compared as
// integers.
TEST(Conversion, ComparisonOfMixedTypes) {
  struct Case {
    Variant a;
    Variant b;
    int expected;  // -1, 0, 1; 2 = Null
    CompareMethod method;
  };
  const Case cases[] = {
      {Variant(5), Variant(5.0), 0, vbBinaryCompare},
      {Variant(5), Variant(Currency(5)), 0, vbBinaryCompare},
      {Variant(Currency::FromRaw(1)), Variant(0), 1, vbBinaryCompare},
      {Variant(std::int64_t{9007199254740993}), Variant(std::int64_t{9007199254740992}), 1, vbBinaryCompare},
      {Variant(10), Variant("9"), 1, vbBinaryCompare},              // as numbers, not as texts
      {Variant("10"), Variant(9), 1, vbBinaryCompare},
      {Variant(1234.56), Variant("1.234,56"), 0, vbBinaryCompare},   // regional number text
      {Variant(Currency::FromRaw(12345600)), Variant("1234,56"), 0, vbBinaryCompare},
      {Variant(0.1), Variant("0,1"), 0, vbBinaryCompare},
      {Variant(5), Variant("abc"), -1, vbBinaryCompare},            // a number is less than a text
      {Variant("abc"), Variant(5), 1, vbBinaryCompare},
      {Variant("10"), Variant("9"), -1, vbBinaryCompare},           // two texts compare as texts
      {Variant("abc"), Variant("ABC"), 1, vbBinaryCompare},
      {Variant("abc"), Variant("ABC"), 0, vbTextCompare},
      {Variant("a"), Variant("b"), -1, vbTextCompare},
      {Variant(true), Variant(-1), 0, vbBinaryCompare},
      {Variant(false), Variant(0), 0, vbBinaryCompare},
      {Variant(), Variant(0), 0, vbBinaryCompare},
      {Variant(), Variant(""), 0, vbBinaryCompare},
      {Variant(), Variant("a"), -1, vbBinaryCompare},
      {Variant(1), Variant(), 1, vbBinaryCompare},
      {Variant(), Variant(), 0, vbBinaryCompare},
      {D(2024, 1, 2), D(2024, 1, 1), 1, vbBinaryCompare},
      {D(2024, 1, 1), Variant("01/01/2024"), 0, vbBinaryCompare},  // a date text as a date
      {D(2024, 1, 1), Variant(45292), 0, vbBinaryCompare},
      {D(2024, 1, 1), Variant("zz"), -1, vbBinaryCompare},
      {Variant::Null(), Variant(1), 2, vbBinaryCompare},
      {Variant("a"), Variant::Null(), 2, vbBinaryCompare},
      {Variant::Null(), Variant::Null(), 2, vbBinaryCompare},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "case " << (&c - cases));
    const auto r = Compare(c.a, c.b, c.method);
    // With Null on either side Compare returns no value, and Equal and Less are both false. A
    // false Less therefore does not prove greater or equal, and Null does not even equal Null.
    if (c.expected == 2) {
      EXPECT_FALSE(r.has_value());
      EXPECT_FALSE(Equal(c.a, c.b, c.method));
      EXPECT_FALSE(Less(c.a, c.b, c.method));
    } else {
      // Asserted rather than expected, because the next line dereferences the result and an empty
      // optional must not be read.
      ASSERT_TRUE(r.has_value());
      EXPECT_EQ(*r, c.expected);
      EXPECT_EQ(Equal(c.a, c.b, c.method), c.expected == 0);
      EXPECT_EQ(Less(c.a, c.b, c.method), c.expected < 0);
    }
  }
}

TEST(Conversion, NzAndRounding) {
  // The replacement keeps its own type: an int literal comes back as a Long, not as text.
  EXPECT_EQ(Nz(Variant::Null(), Variant(0)).Type(), VarType::Long);
  EXPECT_EQ(CStr(Nz(Variant::Null())), QString());
  EXPECT_EQ(CStr(Nz(Variant("x"))), QStringLiteral("x"));
  struct Case {
    double value;
    int decimals;
    double expected;
  };
  // Ties are judged on the decimal value: 2.675 is stored slightly below the tie, and rounding the
  // exact binary value would give 2.67, yet 2.68 is expected. 0.125 goes to the even 0.12 and
  // 0.135 to 0.14. The sign of the last row's zero is not checked, as the comparison treats -0.0
  // and 0.0 as equal.
  const Case cases[] = {
      {2.5, 0, 2},     {3.5, 0, 4},       {-2.5, 0, -2},      {0.125, 2, 0.12},   {0.135, 2, 0.14},
      {2.675, 2, 2.68}, {1.005, 2, 1.0},  {1234.5678, 2, 1234.57}, {5, 2, 5},    {-0.0049, 2, -0.0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.value << " " << c.decimals);
    EXPECT_DOUBLE_EQ(Round(c.value, c.decimals), c.expected);
  }
  EXPECT_EQ(Round(Currency::FromRaw(1250), 2).Raw(), 1200);  // 0.125 -> 0.12
  EXPECT_EQ(Round(Currency::FromRaw(1350), 2).Raw(), 1400);  // 0.135 -> 0.14
  // Raw -25000 is -2.5, which goes to the even -2; the result is still in ten-thousandths.
  EXPECT_EQ(Round(Currency::FromRaw(-25000), 0).Raw(), -20000);
  EXPECT_EQ(vbtest::ErrorOf([] { Round(1.0, -1); }), ErrInvalidProcedureCall);
  // Fix cuts toward zero while Int goes down to the next lower whole number, so they differ only
  // for negative values with a fraction.
  EXPECT_DOUBLE_EQ(Fix(-2.7), -2);
  EXPECT_DOUBLE_EQ(Int(-2.7), -3);
  // The sign is taken from the value itself, not from its whole part, which would be 0.
  EXPECT_EQ(Sgn(-0.1), -1);
}

}  // namespace
