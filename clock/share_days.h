#pragma once

// The market's steps in the day change.
#include <cstdint>

// Daily: one town figure's preferred platform and one's favourite genre drawn anew.
void RerollFigureTastes();
// Daily: today's shares appended to the three 36-day histories.
void RecordShareHistory();
// Monthly: the company that sold strictly the most units this month wins two share points from one
// of the others, and the month's unit counts start again.
void ShiftMarketShares();

// The genres 1..n that exist in a year: 4 in 1982, rising to all 15 from 1995.
int32_t GenresOfYear(int32_t year);
