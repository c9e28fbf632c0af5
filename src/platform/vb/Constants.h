#pragma once
// VB's named constants shared by the string, comparison and date functions.

namespace vb {

// How texts are compared: vbBinaryCompare by character code, vbTextCompare without regard to
// letter case.
enum CompareMethod : int {
  vbBinaryCompare = 0,
  vbTextCompare = 1,
};

// Days of the week as Weekday answers them, and the first-day-of-week argument.
enum VbDayOfWeek : int {
  vbUseSystemDayOfWeek = 0,
  vbSunday = 1,
  vbMonday = 2,
  vbTuesday = 3,
  vbWednesday = 4,
  vbThursday = 5,
  vbFriday = 6,
  vbSaturday = 7,
};

// The first week of the year, for DatePart/DateDiff with "ww".
enum VbFirstWeekOfYear : int {
  vbUseSystem = 0,
  vbFirstJan1 = 1,
  vbFirstFourDays = 2,
  vbFirstFullWeek = 3,
};

}  // namespace vb
