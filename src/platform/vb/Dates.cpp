#include "platform/vb/Dates.h"

#include <cmath>

#include "platform/vb/Clock.h"
#include "platform/vb/Conversion.h"
#include "platform/vb/Error.h"

namespace vb {

namespace {

enum class Interval { Year, Quarter, Month, DayOfYear, Day, Weekday, Week, Hour, Minute, Second };

Interval ParseInterval(const QString& text) {
  const QString t = text.trimmed().toLower();
  if (t == QLatin1String("yyyy")) return Interval::Year;
  if (t == QLatin1String("q")) return Interval::Quarter;
  if (t == QLatin1String("m")) return Interval::Month;
  if (t == QLatin1String("y")) return Interval::DayOfYear;
  if (t == QLatin1String("d")) return Interval::Day;
  if (t == QLatin1String("w")) return Interval::Weekday;
  if (t == QLatin1String("ww")) return Interval::Week;
  if (t == QLatin1String("h")) return Interval::Hour;
  if (t == QLatin1String("n")) return Interval::Minute;
  if (t == QLatin1String("s")) return Interval::Second;
  Raise(ErrInvalidProcedureCall);
}

const QDate kBase(1899, 12, 30);

// A date as calendar day number (days from the base) and seconds of the day, to the nearest
// second as VB's date functions see it.
struct Moment {
  std::int64_t day = 0;
  int second = 0;
  QDate Date() const { return kBase.addDays(day); }
};

Moment MomentOf(DateValue dv) {
  const QDateTime dt = FromDateValue(dv);
  Moment m;
  m.day = kBase.daysTo(dt.date());
  m.second = static_cast<int>((dt.time().msecsSinceStartOfDay() + 500) / 1000);
  if (m.second >= 86400) {
    m.second -= 86400;
    ++m.day;
  }
  return m;
}

DateValue Encode(std::int64_t day, std::int64_t msOfDay) {
  const double frac = static_cast<double>(msOfDay) / 86400000.0;
  return DateValue{day >= 0 ? static_cast<double>(day) + frac : static_cast<double>(day) - frac};
}

DateValue EncodeChecked(const QDate& date, std::int64_t msOfDay) {
  if (!date.isValid() || date.year() < 100 || date.year() > 9999) Raise(ErrInvalidProcedureCall);
  return Encode(kBase.daysTo(date), msOfDay);
}

std::int64_t FloorDiv(std::int64_t a, std::int64_t b) {
  std::int64_t q = a / b;
  if ((a % b != 0) && ((a < 0) != (b < 0))) --q;
  return q;
}

int Dow0(const QDate& d) { return d.dayOfWeek() % 7; }  // 0 = Sunday

int FirstDay(VbDayOfWeek first) {
  if (first < 0 || first > 7) Raise(ErrInvalidProcedureCall);
  return first == vbUseSystemDayOfWeek ? vbSunday : first;
}

// Day number of the first day of the week holding day.
std::int64_t WeekStart(std::int64_t day, int firstDay) {
  const int dow = Dow0(kBase.addDays(day));
  return day - ((dow - (firstDay - 1) + 7) % 7);
}

int WeekOfYear(const QDate& d, int firstDay, VbFirstWeekOfYear rule) {
  if (rule < 0 || rule > 3) Raise(ErrInvalidProcedureCall);
  auto week1Start = [&](int year) {
    const std::int64_t jan1 = kBase.daysTo(QDate(year, 1, 1));
    const std::int64_t ws = WeekStart(jan1, firstDay);
    switch (rule) {
      case vbFirstFourDays: return 7 - (jan1 - ws) >= 4 ? ws : ws + 7;
      case vbFirstFullWeek: return jan1 == ws ? ws : ws + 7;
      default: return ws;
    }
  };
  const std::int64_t day = kBase.daysTo(d);
  std::int64_t start = week1Start(d.year());
  if (day < start) start = week1Start(d.year() - 1);
  return static_cast<int>((WeekStart(day, firstDay) - start) / 7) + 1;
}

}  // namespace

DateValue DateAdd(const QString& interval, double number, const Variant& date) {
  const Interval iv = ParseInterval(interval);
  const DateValue dv = CDate(date);
  if (!std::isfinite(number) || std::fabs(number) > 1e9) Raise(ErrInvalidProcedureCall);
  const std::int64_t n = static_cast<std::int64_t>(std::nearbyint(number));
  const QDateTime dt = FromDateValue(dv);
  const QDate d = dt.date();
  const std::int64_t ms = dt.time().msecsSinceStartOfDay();
  switch (iv) {
    case Interval::Year: return EncodeChecked(d.addYears(static_cast<int>(n)), ms);
    case Interval::Quarter: return EncodeChecked(d.addMonths(static_cast<int>(n * 3)), ms);
    case Interval::Month: return EncodeChecked(d.addMonths(static_cast<int>(n)), ms);
    case Interval::DayOfYear:
    case Interval::Day:
    case Interval::Weekday: return EncodeChecked(d.addDays(n), ms);
    case Interval::Week: return EncodeChecked(d.addDays(n * 7), ms);
    case Interval::Hour:
    case Interval::Minute:
    case Interval::Second: {
      const std::int64_t unit = iv == Interval::Hour ? 3600000 : (iv == Interval::Minute ? 60000 : 1000);
      const std::int64_t total = kBase.daysTo(d) * 86400000 + ms + n * unit;
      const std::int64_t day = FloorDiv(total, 86400000);
      return EncodeChecked(kBase.addDays(day), total - day * 86400000);
    }
  }
  Raise(ErrInvalidProcedureCall);
}

std::int64_t DateDiff(const QString& interval, const Variant& date1, const Variant& date2, VbDayOfWeek firstDayOfWeek,
                      VbFirstWeekOfYear firstWeekOfYear) {
  const Interval iv = ParseInterval(interval);
  const int first = FirstDay(firstDayOfWeek);
  (void)firstWeekOfYear;
  const Moment a = MomentOf(CDate(date1));
  const Moment b = MomentOf(CDate(date2));
  const QDate da = a.Date();
  const QDate db = b.Date();
  switch (iv) {
    case Interval::Year: return db.year() - da.year();
    case Interval::Quarter:
      return (db.year() * 4 + (db.month() - 1) / 3) - (da.year() * 4 + (da.month() - 1) / 3);
    case Interval::Month: return (db.year() * 12 + db.month()) - (da.year() * 12 + da.month());
    case Interval::DayOfYear:
    case Interval::Day: return b.day - a.day;
    case Interval::Weekday: return (b.day - a.day) / 7;
    case Interval::Week: return (WeekStart(b.day, first) - WeekStart(a.day, first)) / 7;
    case Interval::Hour:
    case Interval::Minute:
    case Interval::Second: {
      const std::int64_t unit = iv == Interval::Hour ? 3600 : (iv == Interval::Minute ? 60 : 1);
      const std::int64_t sa = a.day * 86400 + a.second;
      const std::int64_t sb = b.day * 86400 + b.second;
      return FloorDiv(sb, unit) - FloorDiv(sa, unit);
    }
  }
  Raise(ErrInvalidProcedureCall);
}

int DatePart(const QString& interval, const Variant& date, VbDayOfWeek firstDayOfWeek,
             VbFirstWeekOfYear firstWeekOfYear) {
  const Interval iv = ParseInterval(interval);
  const int first = FirstDay(firstDayOfWeek);
  const Moment m = MomentOf(CDate(date));
  const QDate d = m.Date();
  switch (iv) {
    case Interval::Year: return d.year();
    case Interval::Quarter: return (d.month() - 1) / 3 + 1;
    case Interval::Month: return d.month();
    case Interval::DayOfYear: return d.dayOfYear();
    case Interval::Day: return d.day();
    case Interval::Weekday: return (Dow0(d) - (first - 1) + 7) % 7 + 1;
    case Interval::Week: return WeekOfYear(d, first, firstWeekOfYear);
    case Interval::Hour: return m.second / 3600;
    case Interval::Minute: return m.second / 60 % 60;
    case Interval::Second: return m.second % 60;
  }
  Raise(ErrInvalidProcedureCall);
}

int Weekday(const Variant& date, VbDayOfWeek firstDayOfWeek) { return DatePart(QStringLiteral("w"), date, firstDayOfWeek); }

DateValue DateSerial(int year, int month, int day) {
  if (year >= 0 && year <= 29) year += 2000;
  else if (year >= 30 && year <= 99) year += 1900;
  const std::int64_t months = static_cast<std::int64_t>(year) * 12 + (month - 1);
  const std::int64_t y = FloorDiv(months, 12);
  const int mo = static_cast<int>(months - y * 12) + 1;
  if (y < 99 || y > 10000) Raise(ErrInvalidProcedureCall);
  const QDate d = QDate(static_cast<int>(y), mo, 1).addDays(static_cast<qint64>(day) - 1);
  return EncodeChecked(d, 0);
}

DateValue TimeSerial(int hour, int minute, int second) {
  const std::int64_t total = static_cast<std::int64_t>(hour) * 3600 + static_cast<std::int64_t>(minute) * 60 + second;
  const std::int64_t day = FloorDiv(total, 86400);
  const QDate d = kBase.addDays(day);
  return EncodeChecked(d, (total - day * 86400) * 1000);
}

DateValue DateValueOf(const Variant& v) {
  const Moment m = MomentOf(CDate(v));
  return DateValue{static_cast<double>(m.day)};
}

DateValue TimeValue(const Variant& v) {
  const Moment m = MomentOf(CDate(v));
  return DateValue{m.second / 86400.0};
}

int Year(const Variant& date) { return MomentOf(CDate(date)).Date().year(); }
int Month(const Variant& date) { return MomentOf(CDate(date)).Date().month(); }
int Day(const Variant& date) { return MomentOf(CDate(date)).Date().day(); }
int Hour(const Variant& date) { return MomentOf(CDate(date)).second / 3600; }
int Minute(const Variant& date) { return MomentOf(CDate(date)).second / 60 % 60; }
int Second(const Variant& date) { return MomentOf(CDate(date)).second % 60; }

DateValue Now() {
  const QDateTime now = Clock::Actual().Now();
  return Encode(kBase.daysTo(now.date()), now.time().msecsSinceStartOfDay() / 1000 * 1000);
}

DateValue Date() { return DateValue{static_cast<double>(kBase.daysTo(Clock::Actual().Now().date()))}; }

DateValue Time() { return DateValue{(Clock::Actual().Now().time().msecsSinceStartOfDay() / 1000) / 86400.0}; }

double Timer() { return Clock::Actual().Now().time().msecsSinceStartOfDay() / 1000.0; }

}  // namespace vb
