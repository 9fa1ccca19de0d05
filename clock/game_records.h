#pragma once

// The daily bookkeeping of the game records.

// Daily: the monthly sales counters and charts at a month start, the days on the market and the
// appeal, and the project's daily costs and days.
void UpdateGameRecordsDaily();
// Daily: the running marketing campaigns one day shorter.
void CountDownMarketingDays();
