#pragma once

// The rating of games: one set of rules that rates a game record into four values, used for the
// final rating of a finished project and for the preview of the game-testing room.
#include <cstdint>

#include "clock/uses_from_above.h"
#include "rating/rating_tables.h"
#include "state/records.h"

// The four values a rating run accumulates into: sub-scores A, B and C and the overall rating.
// The rules set A and only add to the other three, so the caller clears them before a run.
struct RatingTarget {
  int32_t& scoreA;
  int32_t& scoreB;
  int32_t& scoreC;
  int32_t& rating;
};

// The percent factors of a run: one table for the rating, one for the three sub-scores.
struct YearFactors {
  const YearFactorTable& rating;
  const YearFactorTable& scores;
};

// The rules without chance, in order: the base of A from the quality points of tasks 2..21, the
// extras, the level options, the sub-genres, the main genre's block (finished features, the score
// mix, the sliders), the year factors of g_year, the licence, and the cap at 90. The record is only
// read (the target may be its own score fields); nothing is drawn.
void ApplyRatingRules(const GameRecord& game, const RatingTarget& target, const YearFactors& factors);
// The noise that grows with g_difficulty, then the floors: each value ends in 1..94.
void ApplyRatingNoise(const RatingTarget& target);
// The rules, then the noise: the whole rating of a record into a target.
void RateGameRecord(const GameRecord& game, const RatingTarget& target, const YearFactors& factors);

// The screenshot cell a finished game of a year gets for its sub-score B; `unmatched` for a year
// before 1980 or a B outside 0..100.
int32_t ScreenshotCellFor(int32_t year, int32_t scoreB, int32_t unmatched);

// RateFinishedGame (declared with the clock's services, since the day's events call it) rates the
// project's game record (g_games[g_currentGame]) once, when its development ends: the completion
// date and box, the scores and rating, the appeal, four magazine reviews, the staff's schedules
// cleared and their skills moved by sub-score A, the screenshot and the latest rating.
