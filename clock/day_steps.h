#pragma once

// The steps of a day change, in their order (the tables of clock/day_steps.cpp). RunDayChange runs
// the month-start steps on the first day of a month, then the daily steps, then on the first day of
// a month the monthly steps, so that the daily bookings land in the month that is closed.
#include <span>

#include "clock/clock.h"

std::span<const DayStep> MonthStartPreSteps();
std::span<const DayStep> DailySteps();
std::span<const DayStep> MonthlySteps();
