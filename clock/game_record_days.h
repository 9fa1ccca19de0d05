#pragma once

// The daily bookkeeping of the game records.

// Daily: the monthly sales counters and charts at a month start, the days on the market and the
// appeal, and the project's daily costs and days; a fixed-duration project whose days have run out
// with its base block done becomes finished (its rating follows in the day's events).
void UpdateGameRecordsDaily();
// Daily: the running marketing campaigns one day shorter.
void CountDownMarketingDays();

// At the end of a project: a block in the development room's hand is settled, the development
// scene's panel and desk lock are cleared, and a player in the game-testing scene is taken back to
// the development scene.
void ReturnToDevelopmentAtProjectEnd();
