#pragma once

// The game's calendar: every year has 366 days in twelve fixed months, with no leap rules.
#include <cstdint>

#include "generated/text_lines/sonstiges.h"

constexpr int kMonthCount = 12;
constexpr int32_t kDaysPerYear = 366;
// The first day of each month.
inline constexpr int32_t MonthStartDays[kMonthCount] = {1, 32, 61, 92, 122, 153, 183, 214, 245, 275, 306, 336};
// The line of a month's name in text\sonstiges.txt is this line + month.
constexpr int32_t kMonthNameLineBase = kLineJanuary - 1;
static_assert(kLineDecember == kMonthNameLineBase + kMonthCount, "the month names are twelve lines in a row");

// True when the day is the first day of a month (tested against each entry, never computed).
bool IsMonthStart(int32_t dayOfYear);
// The month 1..12 that holds the day; 0 for a day outside 1..366.
int32_t MonthOfDay(int32_t dayOfYear);
// The day of the month of a day of the year; 0 for a day outside 1..366.
int32_t DayOfMonth(int32_t dayOfYear);

// The day on which something n days from today falls: a day of year d = today + n above 366 lies
// in the next year. `valid` is false where no month and day can be shown (d outside 1..732); the
// year is still given.
struct CalendarDate {
  int32_t year;
  int32_t month;
  int32_t day;
  bool valid;
};
CalendarDate DueDate(int32_t year, int32_t dayOfYear, int32_t daysFromToday);
