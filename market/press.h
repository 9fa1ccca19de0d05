#pragma once

// The game shop's press corner: the monthly and all-time charts, the magazine issue and its review
// pages. Their handlers are declared in market/market.h; here are their tables and the rules their
// lists and pages follow.
#include <algorithm>
#include <cstdint>

struct GameRecord;
struct SceneLayout;
extern const SceneLayout kChartsLayout;
extern const SceneLayout kAllTimeChartsLayout;
extern const SceneLayout kMagazineLayout;
extern const SceneLayout kMagazineReviewLayout;

// ---- charts ----

constexpr int32_t kMonthlyChartPlaces = 5;
constexpr int32_t kAllTimeChartRows = 15;
// The records of the monthly chart of a tab (0 units, 1 revenue) shown place by place: a place is
// shown only when its record's key of last month is above 0; -1 for a place left blank.
void ShownMonthlyChart(int32_t tab, int32_t (&records)[kMonthlyChartPlaces]);
// The all-time list of a tab (0 units sold, 1 revenue in total), worked out afresh from every game
// record with GameRecord.chartMark: each row takes the best record not listed yet, ties going to
// the higher record; the list ends at the first row with no record whose key is above 0. Returns
// the rows listed and fills them in order; the listed records keep chartMark 1, all others 0.
int32_t ListAllTimeChart(int32_t tab, int32_t (&records)[kAllTimeChartRows]);

// ---- magazine ----

constexpr int32_t kMagazineListRows = 14;
constexpr int32_t kMagazineReleaseRows = 5;
// The first day of the month that holds the day of the year; 0 for a day outside 1..366.
int32_t FirstDayOfMonthOf(int32_t dayOfYear);
// A record released this month: its release year is g_year and its release day the first day of
// the month of g_dayOfYear, whatever its stage and owner.
bool IsReleaseOfThisMonth(const GameRecord& game);
// The finished games of every owner, the records with stage 2.
int32_t CountFinishedGames();

// ---- review ----

// The width of a score's bar (of 143 pixels) and the height of the rating's column (of 72). A
// record of a save holds any score: the product is taken wide and kept within the int's range.
constexpr int32_t PercentOf(int32_t value, int32_t full) {
  return static_cast<int32_t>(std::clamp<int64_t>(int64_t{value} * full / 100, INT32_MIN, INT32_MAX));
}
constexpr int32_t ReviewBarWidth(int32_t score) { return PercentOf(score, 143); }
constexpr int32_t RatingColumnHeight(int32_t rating) { return PercentOf(rating, 72); }
// The comment bracket 0..4 of a value: 0..20, 21..40, 41..60, 61..80, above 80.
int32_t CommentBracket(int32_t value);
// The verdict of a rating among the ten lines of its genre's block: 0 for 0..10, 1 for 11..20,
// and so on up to 8 for 81..90; 9 above 90.
int32_t VerdictIndex(int32_t rating);
// The p-th release of the month (1-based, highest record first) into g_reviewedGame, or the last
// one when the month has fewer than p; g_reviewedGame is left alone when there is none. True when
// it changed.
bool FindReleasePage(int32_t page);
