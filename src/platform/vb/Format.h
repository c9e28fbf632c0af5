#pragma once
// VB's Format function under the regional settings in force.
//
// Numeric masks: 0 and # digit placeholders, "." the decimal separator and "," grouping (both
// written with the regional characters), "," just before the decimal point scales by 1000, %
// multiplies by 100, E+ E- e+ e- scientific, sections "positive;negative;zero;null", literal text
// in quotes or after "\". Format rounds half away from zero, as VB's Format does (Round and
// CLng round half to even).
// Date masks: d dd ddd dddd ddddd dddddd, w ww, m mm mmm mmmm (minutes after h or before s),
// q, y yy yyyy, h hh, n nn, s ss, AM/PM am/pm A/P a/p AMPM, c, ttttt, "/" and ":" the regional
// separators; letters in either case. Month and day names are the regional ones (Spanish).
// Text masks: @ & < > !. Named formats: "General Number", "Currency", "Fixed", "Standard",
// "Percent", "Scientific", "Yes/No", "True/False", "On/Off", "General Date", "Long Date",
// "Medium Date", "Short Date", "Long Time", "Medium Time", "Short Time".
#include <QString>

#include "platform/vb/Constants.h"
#include "platform/vb/Regional.h"
#include "platform/vb/Variant.h"

namespace vb {

// Format(value) and Format(value, mask). Null gives "" (or the fourth section of a numeric mask).
// A text that reads as a number takes a numeric mask and one that reads as a date a date mask.
QString Format(const Variant& value, const QString& mask = QString());

// FormatNumber: decimals -1 means the regional currency digits (2); grouping as the settings.
QString FormatNumber(const Variant& value, int decimals = -1, bool leadingDigit = true, bool parensForNegative = false,
                     bool groupDigits = true);

// Month and day names of the settings (VB's MonthName and WeekdayName; weekday 1 = firstDay).
QString MonthName(int month, bool abbreviate = false);
QString WeekdayName(int weekday, bool abbreviate = false, VbDayOfWeek firstDay = vbSunday);

}  // namespace vb
