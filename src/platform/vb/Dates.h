#pragma once
// VB's date and time functions. Now, Date, Time and Timer read the clock in use (Clock.h), so
// tests decide what time it is. Intervals: "yyyy" year, "q" quarter, "m" month, "y" day of year,
// "d" day, "w" weekday, "ww" week, "h" hour, "n" minute, "s" second (any letter case); another
// text raises 5.
#include <QString>
#include <cstdint>

#include "platform/vb/Constants.h"
#include "platform/vb/Variant.h"

namespace vb {

// The value plus number intervals; a month that lacks the day ends at its last day
// (DateAdd("m", 1, 31/01/2024) is 29/02/2024). The number is rounded to a whole one.
DateValue DateAdd(const QString& interval, double number, const Variant& date);
// Interval boundaries crossed from date1 to date2 (negative when date2 is earlier): "d" counts
// midnights, "h" hour changes, "ww" first days of the week, "w" whole weeks.
std::int64_t DateDiff(const QString& interval, const Variant& date1, const Variant& date2,
                      VbDayOfWeek firstDayOfWeek = vbSunday, VbFirstWeekOfYear firstWeekOfYear = vbFirstJan1);
int DatePart(const QString& interval, const Variant& date, VbDayOfWeek firstDayOfWeek = vbSunday,
             VbFirstWeekOfYear firstWeekOfYear = vbFirstJan1);
// 1..7 counted from firstDayOfWeek (vbSunday: Sunday is 1).
int Weekday(const Variant& date, VbDayOfWeek firstDayOfWeek = vbSunday);

// DateSerial and TimeSerial carry over parts out of range (month 13, day 0, minute -15...);
// years 0-29 are 2000-2029 and 30-99 1930-1999. A result outside 100..9999 raises 5.
DateValue DateSerial(int year, int month, int day);
DateValue TimeSerial(int hour, int minute, int second);
// The date part / time part of a date or of a date text (13 when the text is no date).
DateValue DateValueOf(const Variant& v);
DateValue TimeValue(const Variant& v);

int Year(const Variant& date);
int Month(const Variant& date);
int Day(const Variant& date);
int Hour(const Variant& date);
int Minute(const Variant& date);
int Second(const Variant& date);

// The clock's date and time to the second, its date, its time of day, and its seconds since
// midnight (with the fraction).
DateValue Now();
DateValue Date();
DateValue Time();
double Timer();

}  // namespace vb
