// Date arithmetic and parts, serial builders, and the replaceable clock behind Now and Timer.
#include <gtest/gtest.h>

#include <QElapsedTimer>

#include "TestUtil.h"
#include "platform/vb/Clock.h"
#include "platform/vb/Conversion.h"
#include "platform/vb/Dates.h"
#include "platform/vb/Error.h"

using namespace vb;

namespace {

Variant At(int y, int m, int d, int hh = 0, int mm = 0, int ss = 0) {
  return Variant(QDateTime(QDate(y, m, d), QTime(hh, mm, ss)));
}

QDateTime Dt(DateValue v) { return FromDateValue(v); }

QDateTime Q(int y, int m, int d, int hh = 0, int mm = 0, int ss = 0) { return QDateTime(QDate(y, m, d), QTime(hh, mm, ss)); }

TEST(Dates, DateAddByInterval) {
  struct Case {
    const char* interval;
    double number;
    Variant from;
    QDateTime expected;
  };
  const Case cases[] = {
      {"yyyy", 1, At(2024, 2, 29), Q(2025, 2, 28)},
      {"q", 1, At(2024, 11, 30), Q(2025, 2, 28)},
      {"m", 1, At(2024, 1, 31, 10, 30), Q(2024, 2, 29, 10, 30)},  // the time stays
      {"m", -1, At(2024, 3, 31), Q(2024, 2, 29)},
      {"M", 12, At(2023, 5, 15), Q(2024, 5, 15)},
      {"d", 1, At(2024, 12, 31), Q(2025, 1, 1)},
      {"y", -1, At(2024, 3, 1), Q(2024, 2, 29)},
      {"w", 3, At(2024, 3, 1), Q(2024, 3, 4)},
      {"ww", 2, At(2024, 3, 1), Q(2024, 3, 15)},
      {"h", 25, At(2024, 3, 1, 12), Q(2024, 3, 2, 13)},
      {"n", -90, At(2024, 3, 1, 0, 30), Q(2024, 2, 29, 23, 0)},
      {"s", 3600, At(2024, 3, 1, 23, 30), Q(2024, 3, 2, 0, 30)},
      {"d", 2.5, At(2024, 3, 1), Q(2024, 3, 3)},    // the number rounds half to even
      {"d", 3.5, At(2024, 3, 1), Q(2024, 3, 5)},
      {"d", 1, Variant("05/03/2024"), Q(2024, 3, 6)},
      {"d", 1, At(1899, 12, 29, 6), Q(1899, 12, 30, 6)},  // across the base date
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.interval << " " << c.number);
    EXPECT_EQ(Dt(DateAdd(QString::fromLatin1(c.interval), c.number, c.from)), c.expected);
  }
  EXPECT_EQ(vbtest::ErrorOf([] { DateAdd(QStringLiteral("x"), 1, At(2024, 1, 1)); }), ErrInvalidProcedureCall);
  EXPECT_EQ(vbtest::ErrorOf([] { DateAdd(QStringLiteral("yyyy"), 8000, At(2024, 1, 1)); }), ErrInvalidProcedureCall);
  EXPECT_EQ(vbtest::ErrorOf([] { DateAdd(QStringLiteral("d"), 1, Variant::Null()); }), ErrInvalidUseOfNull);
  EXPECT_EQ(vbtest::ErrorOf([] { DateAdd(QStringLiteral("d"), 1, Variant("no")); }), ErrTypeMismatch);
}

TEST(Dates, DateDiffCountsBoundaries) {
  struct Case {
    const char* interval;
    Variant a;
    Variant b;
    std::int64_t expected;
    VbDayOfWeek first;
  };
  const Case cases[] = {
      {"yyyy", At(2024, 12, 31), At(2025, 1, 1), 1, vbSunday},
      {"q", At(2024, 3, 31), At(2024, 4, 1), 1, vbSunday},
      {"m", At(2024, 1, 31), At(2024, 2, 1), 1, vbSunday},
      {"m", At(2024, 3, 1), At(2024, 1, 31), -2, vbSunday},
      {"d", At(2024, 3, 1, 23, 59), At(2024, 3, 2, 0, 1), 1, vbSunday},  // midnights crossed
      {"d", At(2024, 3, 1), At(2024, 3, 1, 23, 59), 0, vbSunday},
      {"y", At(2024, 1, 1), At(2025, 1, 1), 366, vbSunday},
      {"d", At(2024, 3, 10), At(2024, 3, 1), -9, vbSunday},
      {"d", At(1899, 12, 29, 6), At(1899, 12, 31), 2, vbSunday},
      {"w", At(2024, 3, 1), At(2024, 3, 14), 1, vbSunday},
      {"w", At(2024, 3, 1), At(2024, 3, 15), 2, vbSunday},
      {"ww", At(2024, 3, 2), At(2024, 3, 3), 1, vbSunday},   // Saturday to Sunday
      {"ww", At(2024, 3, 3), At(2024, 3, 9), 0, vbSunday},
      {"ww", At(2024, 3, 3), At(2024, 3, 4), 1, vbMonday},
      {"h", At(2024, 3, 1, 10, 59), At(2024, 3, 1, 11, 0), 1, vbSunday},
      {"h", At(2024, 3, 1, 11, 0), At(2024, 3, 1, 11, 59), 0, vbSunday},
      {"n", At(2024, 3, 1, 10, 0, 59), At(2024, 3, 1, 10, 1, 0), 1, vbSunday},
      {"s", At(2024, 3, 1), At(2024, 3, 2), 86400, vbSunday},
      {"s", At(2024, 3, 2), At(2024, 3, 1, 23, 59, 59), -1, vbSunday},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "case " << (&c - cases));
    EXPECT_EQ(DateDiff(QString::fromLatin1(c.interval), c.a, c.b, c.first), c.expected);
  }
}

TEST(Dates, PartsOfADate) {
  const Variant when = At(2024, 3, 5, 14, 7, 9);  // Tuesday
  struct Case {
    const char* interval;
    Variant date;
    int expected;
    VbDayOfWeek first;
    VbFirstWeekOfYear week;
  };
  const Case cases[] = {
      {"yyyy", when, 2024, vbSunday, vbFirstJan1},
      {"q", when, 1, vbSunday, vbFirstJan1},
      {"m", when, 3, vbSunday, vbFirstJan1},
      {"y", when, 65, vbSunday, vbFirstJan1},
      {"d", when, 5, vbSunday, vbFirstJan1},
      {"w", when, 3, vbSunday, vbFirstJan1},
      {"w", when, 2, vbMonday, vbFirstJan1},
      {"w", when, 7, vbWednesday, vbFirstJan1},
      {"ww", when, 10, vbSunday, vbFirstJan1},
      {"ww", At(2024, 1, 1), 1, vbSunday, vbFirstJan1},
      {"ww", At(2021, 1, 1), 1, vbMonday, vbFirstJan1},
      {"ww", At(2021, 1, 1), 53, vbMonday, vbFirstFourDays},   // Friday: last week of 2020
      {"ww", At(2021, 1, 4), 1, vbMonday, vbFirstFourDays},
      {"ww", At(2021, 1, 3), 52, vbMonday, vbFirstFullWeek},   // 2020 began its weeks on 6 January
      {"ww", At(2024, 12, 31), 53, vbSunday, vbFirstJan1},
      {"h", when, 14, vbSunday, vbFirstJan1},
      {"n", when, 7, vbSunday, vbFirstJan1},
      {"s", when, 9, vbSunday, vbFirstJan1},
      {"s", Variant(QDateTime(QDate(2024, 3, 5), QTime(10, 0, 0, 600))), 1, vbSunday, vbFirstJan1},  // nearest second
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "case " << (&c - cases));
    EXPECT_EQ(DatePart(QString::fromLatin1(c.interval), c.date, c.first, c.week), c.expected);
  }
  EXPECT_EQ(Weekday(when), 3);
  EXPECT_EQ(Weekday(when, vbMonday), 2);
  EXPECT_EQ(Year(when), 2024);
  EXPECT_EQ(Month(when), 3);
  EXPECT_EQ(Day(when), 5);
  EXPECT_EQ(Hour(when), 14);
  EXPECT_EQ(Minute(when), 7);
  EXPECT_EQ(Second(when), 9);
  EXPECT_EQ(Day(Variant("31/01/2024")), 31);
  EXPECT_EQ(vbtest::ErrorOf([] { Year(Variant::Null()); }), ErrInvalidUseOfNull);
  EXPECT_EQ(vbtest::ErrorOf([] { Weekday(At(2024, 1, 1), static_cast<VbDayOfWeek>(8)); }), ErrInvalidProcedureCall);
}

TEST(Dates, SerialBuildersCarryOver) {
  struct Case {
    int a, b, c;
    bool time;
    QDateTime expected;
  };
  const Case cases[] = {
      {2024, 2, 29, false, Q(2024, 2, 29)},
      {2024, 13, 1, false, Q(2025, 1, 1)},
      {2024, 3, 0, false, Q(2024, 2, 29)},
      {2024, 0, 1, false, Q(2023, 12, 1)},
      {2024, 1, -1, false, Q(2023, 12, 30)},
      {2024, 2, 30, false, Q(2024, 3, 1)},
      {24, 1, 1, false, Q(2024, 1, 1)},
      {29, 1, 1, false, Q(2029, 1, 1)},
      {30, 1, 1, false, Q(1930, 1, 1)},
      {14, 30, 0, true, Q(1899, 12, 30, 14, 30)},
      {25, 0, 0, true, Q(1899, 12, 31, 1, 0)},
      {12, -15, 0, true, Q(1899, 12, 30, 11, 45)},
      {0, 0, -1, true, Q(1899, 12, 29, 23, 59, 59)},
      {0, 90, 0, true, Q(1899, 12, 30, 1, 30)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.a << "," << c.b << "," << c.c);
    EXPECT_EQ(Dt(c.time ? TimeSerial(c.a, c.b, c.c) : DateSerial(c.a, c.b, c.c)), c.expected);
  }
  EXPECT_EQ(vbtest::ErrorOf([] { DateSerial(10000, 1, 1); }), ErrInvalidProcedureCall);
  EXPECT_EQ(vbtest::ErrorOf([] { DateSerial(100, 1, 0); }), ErrInvalidProcedureCall);
  EXPECT_DOUBLE_EQ(DateSerial(2024, 1, 1).serial, 45292);
  EXPECT_DOUBLE_EQ(DateValueOf(At(2024, 1, 1, 18)).serial, 45292);
  EXPECT_DOUBLE_EQ(DateValueOf(Variant("01/01/2024 10:00")).serial, 45292);
  EXPECT_DOUBLE_EQ(TimeValue(At(2024, 1, 1, 18)).serial, 0.75);
  EXPECT_DOUBLE_EQ(TimeValue(Variant("06:00 p.m.")).serial, 0.75);
  EXPECT_EQ(vbtest::ErrorOf([] { DateValueOf(Variant("mañana")); }), ErrTypeMismatch);
}

TEST(Dates, NowDateTimeAndTimerReadTheClockInUse) {
  FakeClock clock(QDateTime(QDate(2024, 7, 9), QTime(8, 15, 30, 250)));
  {
    ScopedClock use(clock);
    EXPECT_EQ(Dt(Now()), Q(2024, 7, 9, 8, 15, 30));  // to the second
    EXPECT_DOUBLE_EQ(Date().serial, DateSerial(2024, 7, 9).serial);
    EXPECT_DOUBLE_EQ(Time().serial, TimeSerial(8, 15, 30).serial);
    EXPECT_DOUBLE_EQ(Timer(), 8 * 3600 + 15 * 60 + 30.25);
    const qint64 tick = Clock::Actual().TickMs();
    QElapsedTimer real;
    real.start();
    Clock::Actual().Sleep(60000);  // a minute passes at once
    EXPECT_LT(real.elapsed(), 1000);
    EXPECT_EQ(Clock::Actual().TickMs() - tick, 60000);
    EXPECT_EQ(Dt(Now()), Q(2024, 7, 9, 8, 16, 30));
    EXPECT_EQ(clock.Slept(), 60000);
    clock.Advance(16 * 3600 * 1000LL);  // past midnight
    EXPECT_EQ(Dt(Date()), Q(2024, 7, 10));
    Clock::Actual().Sleep(-5);
    EXPECT_EQ(clock.Slept(), 60000);
    // Nested replacement restores the outer clock.
    FakeClock inner(QDateTime(QDate(2000, 1, 1), QTime(0, 0)));
    {
      ScopedClock useInner(inner);
      EXPECT_EQ(Year(Variant(Now())), 2000);
    }
    EXPECT_EQ(Year(Variant(Now())), 2024);
  }
  // Back on the machine's clock.
  EXPECT_EQ(&Clock::Actual() == &clock, false);
  EXPECT_LE(std::abs(QDateTime::currentDateTime().secsTo(Dt(Now()))), 2);
  const qint64 t0 = Clock::Actual().TickMs();
  Clock::Actual().Sleep(5);
  EXPECT_GE(Clock::Actual().TickMs() - t0, 5);
}

}  // namespace
