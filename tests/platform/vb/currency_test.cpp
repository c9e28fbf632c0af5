// Currency arithmetic and rounding, and the Variant's types and date serials.
#include <gtest/gtest.h>

#include <QDateTime>
#include <functional>
#include <limits>

#include "TestUtil.h"
#include "platform/vb/Currency.h"
#include "platform/vb/Error.h"
#include "platform/vb/Variant.h"

using vb::Currency;
using vb::Variant;

namespace {

constexpr std::int64_t kMaxRaw = std::numeric_limits<std::int64_t>::max();
constexpr std::int64_t kMinRaw = std::numeric_limits<std::int64_t>::min();

struct TextCase {
  const char* text;
  std::int64_t raw;  // 0 with err != 0
  int err;
};

TEST(Currency, InvariantTextIsReadExactlyAndRoundedHalfToEven) {
  const TextCase cases[] = {
      {"0", 0, 0},
      {"12", 120000, 0},
      {"-1234.5", -12345000, 0},
      {"1234.56", 12345600, 0},
      {"0.00005", 0, 0},       // tie, 0 is even
      {"0.00015", 2, 0},       // tie, up to 2
      {"0.00025", 2, 0},       // tie, down to 2
      {"0.000250001", 3, 0},   // above the tie
      {"-0.00015", -2, 0},
      {"-0.00025", -2, 0},
      {".5", 5000, 0},
      {"1.", 10000, 0},
      {"  7.25 ", 72500, 0},
      {"+3", 30000, 0},
      {"1E3", 10000000, 0},
      {"2.5e-1", 2500, 0},
      {"000012.3400", 123400, 0},
      {"922337203685477.5807", kMaxRaw, 0},
      {"-922337203685477.5808", kMinRaw, 0},
      {"922337203685477.58074", kMaxRaw, 0},  // rounds down into range
      {"922337203685477.5808", 0, vb::ErrOverflow},
      {"-922337203685477.5809", 0, vb::ErrOverflow},
      {"1E20", 0, vb::ErrOverflow},
      {"0.000000000000000000001", 0, 0},
      {"", 0, vb::ErrTypeMismatch},
      {"abc", 0, vb::ErrTypeMismatch},
      {"1.2.3", 0, vb::ErrTypeMismatch},
      {"1,5", 0, vb::ErrTypeMismatch},  // invariant text: the comma is not a separator here
      {"-", 0, vb::ErrTypeMismatch},
      {"1E", 0, vb::ErrTypeMismatch},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    if (c.err != 0) {
      EXPECT_EQ(vbtest::ErrorOf([&] { Currency::FromInvariantText(QString::fromLatin1(c.text)); }), c.err);
    } else {
      EXPECT_EQ(Currency::FromInvariantText(QString::fromLatin1(c.text)).Raw(), c.raw);
    }
  }
}

TEST(Currency, FromDoubleRoundsTheDecimalAsWritten) {
  struct Case {
    double value;
    std::int64_t raw;
    int err;
  };
  const Case cases[] = {
      {0.0, 0, 0},
      {1234.56, 12345600, 0},
      {-1234.56, -12345600, 0},
      {0.00005, 0, 0},
      {0.00015, 2, 0},
      {0.00025, 2, 0},
      {0.00035, 4, 0},
      {-0.00015, -2, 0},
      {2.675, 26750, 0},
      {1.23456, 12346, 0},
      {1.23454, 12345, 0},
      {0.1 + 0.2, 3000, 0},
      {1e14, 1000000000000000000, 0},
      {9.3e14, 0, vb::ErrOverflow},
      {-9.3e14, 0, vb::ErrOverflow},
      {std::numeric_limits<double>::infinity(), 0, vb::ErrOverflow},
      {std::numeric_limits<double>::quiet_NaN(), 0, vb::ErrOverflow},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.value);
    if (c.err != 0) {
      EXPECT_EQ(vbtest::ErrorOf([&] { Currency::FromDouble(c.value); }), c.err);
    } else {
      EXPECT_EQ(Currency::FromDouble(c.value).Raw(), c.raw);
    }
  }
}

TEST(Currency, InvariantTextRoundTrips) {
  const std::pair<std::int64_t, const char*> cases[] = {
      {0, "0"},           {30000, "3"},          {-5000, "-0.5"},
      {12345600, "1234.56"}, {1, "0.0001"},      {-10, "-0.001"},
      {kMaxRaw, "922337203685477.5807"},         {kMinRaw, "-922337203685477.5808"},
  };
  for (const auto& [raw, text] : cases) {
    SCOPED_TRACE(text);
    const Currency c = Currency::FromRaw(raw);
    EXPECT_EQ(c.ToInvariantText(), QString::fromLatin1(text));
    EXPECT_EQ(Currency::FromInvariantText(c.ToInvariantText()), c);
    // With a decimal comma only the separator differs.
    EXPECT_EQ(c.ToText(QLatin1Char(',')), QString::fromLatin1(text).replace(QLatin1Char('.'), QLatin1Char(',')));
  }
}

TEST(Currency, RoundToUnitsIsHalfToEven) {
  const std::pair<const char*, std::int64_t> cases[] = {
      {"2.5", 2},   {"3.5", 4},   {"-2.5", -2}, {"-3.5", -4}, {"2.5001", 3},
      {"2.4999", 2}, {"0.5", 0},  {"1.5", 2},   {"-0.5", 0},  {"7", 7},
  };
  for (const auto& [text, units] : cases) {
    SCOPED_TRACE(text);
    EXPECT_EQ(Currency::FromInvariantText(QString::fromLatin1(text)).RoundToUnits(), units);
  }
  EXPECT_EQ(Currency::FromRaw(kMinRaw).RoundToUnits(), -922337203685478);
}

TEST(Currency, ArithmeticIsExactAndRaisesOnOverflowAndZero) {
  auto C = [](const char* t) { return Currency::FromInvariantText(QString::fromLatin1(t)); };
  struct Case {
    const char* what;
    std::function<Currency()> op;
    const char* expected;  // nullptr with err
    int err;
  };
  const Case cases[] = {
      {"add", [&] { return C("0.1") + C("0.2"); }, "0.3", 0},
      {"sub", [&] { return C("100") - C("0.0001"); }, "99.9999", 0},
      {"mul rounds even down", [&] { return C("0.0005") * C("0.5"); }, "0.0002", 0},
      {"mul rounds even up", [&] { return C("0.0015") * C("0.5"); }, "0.0008", 0},
      {"mul negative", [&] { return C("-1234.56") * C("1.21"); }, "-1493.8176", 0},
      {"div", [&] { return C("10") / C("3"); }, "3.3333", 0},
      {"div tie", [&] { return C("0.0001") / C("2"); }, "0", 0},
      {"div tie up", [&] { return C("0.0003") / C("2"); }, "0.0002", 0},
      {"div negative divisor", [&] { return C("1") / C("-8"); }, "-0.125", 0},
      {"mul double rate", [&] { return C("1234.5") * 0.21; }, "259.245", 0},
      {"mul double tie", [&] { return C("0.0005") * 0.5; }, "0.0002", 0},
      {"mul double big factor", [&] { return C("1.5") * 1e6; }, "1500000", 0},
      {"div double", [&] { return C("100") / 3.0; }, "33.3333", 0},
      {"neg", [&] { return -C("5.5"); }, "-5.5", 0},
      {"add overflow", [&] { return Currency::FromRaw(kMaxRaw) + C("0.0001"); }, nullptr, vb::ErrOverflow},
      {"sub overflow", [&] { return Currency::FromRaw(kMinRaw) - C("0.0001"); }, nullptr, vb::ErrOverflow},
      {"neg overflow", [&] { return -Currency::FromRaw(kMinRaw); }, nullptr, vb::ErrOverflow},
      {"mul overflow", [&] { return C("1000000000") * C("1000000"); }, nullptr, vb::ErrOverflow},
      {"mul double overflow", [&] { return C("1000000000") * 1e7; }, nullptr, vb::ErrOverflow},
      {"div zero", [&] { return C("1") / C("0"); }, nullptr, vb::ErrDivisionByZero},
      {"div double zero", [&] { return C("1") / 0.0; }, nullptr, vb::ErrDivisionByZero},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    if (c.err != 0) {
      EXPECT_EQ(vbtest::ErrorOf([&] { c.op(); }), c.err);
    } else {
      EXPECT_EQ(c.op().ToInvariantText(), QString::fromLatin1(c.expected));
    }
  }
}

TEST(Currency, UnitsAndComparisons) {
  EXPECT_EQ(Currency(5).Raw(), 50000);
  EXPECT_EQ(Currency::FromUnits(-922337203685477).Raw(), -9223372036854770000);
  EXPECT_EQ(vbtest::ErrorOf([] { Currency::FromUnits(922337203685478); }), vb::ErrOverflow);
  EXPECT_LT(Currency::FromRaw(-1), Currency());
  EXPECT_GT(Currency(2), Currency::FromRaw(19999));
}

TEST(Variant, TypesAndStrictAccess) {
  struct Case {
    Variant v;
    vb::VarType type;
    bool numeric;
  };
  const Case cases[] = {
      {Variant(), vb::VarType::Empty, false},
      {Variant::Null(), vb::VarType::Null, false},
      {Variant(true), vb::VarType::Boolean, false},
      {Variant(std::uint8_t{7}), vb::VarType::Byte, true},
      {Variant(std::int16_t{7}), vb::VarType::Integer, true},
      {Variant(7), vb::VarType::Long, true},
      {Variant(std::int64_t{7}), vb::VarType::LongLong, true},
      {Variant(1.5f), vb::VarType::Single, true},
      {Variant(1.5), vb::VarType::Double, true},
      {Variant(Currency(3)), vb::VarType::Currency, true},
      {Variant(vb::DateValue{1}), vb::VarType::Date, false},
      {Variant("x"), vb::VarType::String, false},
      {Variant(QByteArray("\x01\x02")), vb::VarType::ByteArray, false},
      {Variant(QDate()), vb::VarType::Null, false},  // an invalid date is no date
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.type));
    EXPECT_EQ(c.v.Type(), c.type);
    EXPECT_EQ(c.v.IsNumeric(), c.numeric);
  }
  EXPECT_DOUBLE_EQ(Variant(Currency::FromRaw(12345)).AsDouble(), 1.2345);
  EXPECT_DOUBLE_EQ(Variant(true).AsDouble(), -1.0);
  EXPECT_EQ(vbtest::ErrorOf([] { Variant("1").AsDouble(); }), vb::ErrTypeMismatch);
  EXPECT_EQ(vbtest::ErrorOf([] { Variant(1).AsString(); }), vb::ErrTypeMismatch);
  EXPECT_EQ(vbtest::ErrorOf([] { Variant(1.0).AsCurrency(); }), vb::ErrTypeMismatch);
  EXPECT_EQ(vbtest::ErrorOf([] { Variant::Null().AsBool(); }), vb::ErrTypeMismatch);
  EXPECT_EQ(vbtest::ErrorOf([] { Variant(1).AsDate(); }), vb::ErrTypeMismatch);
  EXPECT_EQ(vbtest::ErrorOf([] { Variant("").AsBytes(); }), vb::ErrTypeMismatch);
  EXPECT_TRUE(Variant(1).SameAs(Variant(1)));
  EXPECT_FALSE(Variant(1).SameAs(Variant(1.0)));
}

TEST(Variant, DateSerialsFollowTheVbEncoding) {
  struct Case {
    double serial;
    QDateTime when;
    bool canonical;  // the serial that the date converts back to
  };
  const Case cases[] = {
      {0.0, QDateTime(QDate(1899, 12, 30), QTime(0, 0)), true},
      {1.0, QDateTime(QDate(1899, 12, 31), QTime(0, 0)), true},
      {2.5, QDateTime(QDate(1900, 1, 1), QTime(12, 0)), true},
      {-1.25, QDateTime(QDate(1899, 12, 29), QTime(6, 0)), true},  // the time still counts up
      {-0.5, QDateTime(QDate(1899, 12, 30), QTime(12, 0)), false},  // same moment as 0.5
      {45658.75, QDateTime(QDate(2025, 1, 1), QTime(18, 0)), true},
      {2958465.0, QDateTime(QDate(9999, 12, 31), QTime(0, 0)), true},
      {-657434.0, QDateTime(QDate(100, 1, 1), QTime(0, 0)), true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.serial);
    EXPECT_EQ(vb::FromDateValue(vb::DateValue{c.serial}), c.when);
    if (c.canonical) {
      EXPECT_DOUBLE_EQ(vb::ToDateValue(c.when).serial, c.serial);
    }
  }
  // Milliseconds survive; a time that rounds to midnight moves to the next day.
  const QDateTime ms(QDate(2024, 2, 29), QTime(23, 59, 59, 123));
  EXPECT_EQ(vb::FromDateValue(vb::ToDateValue(ms)), ms);
  EXPECT_EQ(vb::FromDateValue(vb::DateValue{1.9999999999}), QDateTime(QDate(1900, 1, 1), QTime(0, 0)));
  EXPECT_EQ(Variant(QDate(2025, 1, 1)).ToDateTime(), QDateTime(QDate(2025, 1, 1), QTime(0, 0)));
  EXPECT_EQ(vbtest::ErrorOf([] { vb::FromDateValue(vb::DateValue{3e6}); }), vb::ErrOverflow);
}

}  // namespace
