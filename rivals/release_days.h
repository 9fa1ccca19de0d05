#pragma once

// The rivals' releases: each rival's countdown, and on the day it runs out a finished game in the
// game table, every value drawn from the game's one generator.
#include <cstdint>

// The genres a rival release draws its main genre and sub-genres from, 1..n: n in 1980, 1981, ...,
// 1994 (kRivalGenreCount), and 14 from 1995 on. RivalGenreCount reads the table by year (a year
// before 1980 as 1980).
constexpr int32_t kFirstRivalGenreYear = 1980;
constexpr int32_t kRivalGenreCount[] = {2, 3, 4, 5, 6, 7, 8, 9, 9, 10, 11, 12, 12, 13, 13};
constexpr int32_t kLastRivalGenreCount = 14;
int32_t RivalGenreCount(int32_t year);

// The per-rival values of a release (k = 0 rival 1, 1 rival 2).
struct RivalTraits {
  int32_t owner;       // OwnerRival1, OwnerRival2
  int32_t letter;      // the release's letter
  int32_t capBase;     // a score above 90 becomes capBase + 0..4
  int32_t firstTitle;  // title numbers firstTitle..firstTitle + 24
};
extern const RivalTraits kRivalTraits[2];
constexpr int32_t kRivalTitlesEach = 25;

// Daily: rival 1's release step, then rival 2's. A rival whose countdown reaches 0 draws its next
// period, and when a record is free (never g_currentGame) announces the game and fills the record.
// At most one release a rival a day.
void ReleaseRivalGames();
