/*
 * Turns a day number into month and day by comparing it with the table of month starts; DueDate
 * first folds a day past 366 into the next year, then uses the same lookups.
 */
#include "clock/calendar.h"

bool IsMonthStart(int32_t dayOfYear) {
  for (int32_t first : MonthStartDays) {
    if (dayOfYear == first) return true;
  }
  return false;
}

int32_t MonthOfDay(int32_t dayOfYear) {
  if (dayOfYear < 1 || dayOfYear > kDaysPerYear) return 0;
  int32_t month = 0;
  for (int m = 0; m < kMonthCount; ++m) {
    // The last start reached wins: day 61 passes 1, 32 and 61 and ends as month 3.
    if (dayOfYear >= MonthStartDays[m]) month = m + 1;
  }
  return month;
}

int32_t DayOfMonth(int32_t dayOfYear) {
  const int32_t month = MonthOfDay(dayOfYear);
  if (month == 0) return 0;
  return dayOfYear - (MonthStartDays[month - 1] - 1);
}

CalendarDate DueDate(int32_t year, int32_t dayOfYear, int32_t daysFromToday) {
  // Summed in 64 bits so that a huge count cannot overflow; day 360 of 1982 plus 10 gives 370,
  // which becomes 4 January 1983.
  const int64_t d = static_cast<int64_t>(dayOfYear) + daysFromToday;
  CalendarDate date{d > kDaysPerYear ? year + 1 : year, 0, 0, false};
  if (d < 1 || d > int64_t{2} * kDaysPerYear) return date;
  const int32_t inYear = static_cast<int32_t>(d > kDaysPerYear ? d - kDaysPerYear : d);
  date.month = MonthOfDay(inYear);
  date.day = DayOfMonth(inYear);
  date.valid = true;
  return date;
}
