#pragma once

// The rule tables of the rating: constants of the program, indexed by main genre 1..15, genre
// 1..15, feature 1..41 (tasks 2..42), slider 0..3 and value 0..4, licence 1..116 and year. The
// arrays start at the first key; the steps that read them treat a key outside a table as matching
// nothing.
#include <array>
#include <cstdint>
#include <initializer_list>

#include "state/genres.h"
#include "state/records.h"

constexpr int32_t kRatedGenreCount = kGenreCount;
constexpr int32_t kFeatureCount = 41;  // feature f is task f + 1
constexpr int32_t kSliderCount = 4;
constexpr int32_t kSliderValueCount = 5;
constexpr int32_t kLicenceCount = 116;

constexpr bool IsRatedGenre(int32_t genre) { return genre >= 1 && genre <= kRatedGenreCount; }

// The points of a sub-genre (column) with a main genre (row): kSubGenreAffinity[main - 1][sub - 1].
extern const int32_t kSubGenreAffinity[kRatedGenreCount][kRatedGenreCount];

// The value of the rating target a finished feature raises.
enum RatingValue : int32_t {
  RatingValueScoreA,
  RatingValueScoreB,
  RatingValueScoreC,
  RatingValueRating,
};

// A feature's target and its bonus for each main genre (bonus[main - 1]).
struct FeatureBonus {
  RatingValue target;
  int32_t bonus[kRatedGenreCount];
};
// kFeatureBonus[f - 1] for feature f (task f + 1).
extern const FeatureBonus kFeatureBonus[kFeatureCount];

// The score mix of a main genre: rating += A / x + B / y + A / z.
struct ScoreMixDivisors {
  int32_t x;
  int32_t y;
  int32_t z;
};
extern const ScoreMixDivisors kScoreMixDivisors[kRatedGenreCount];

// kSliderAdjust[main - 1][slider][value]: rating points.
extern const int32_t kSliderAdjust[kRatedGenreCount][kSliderCount][kSliderValueCount];

// Percent factors by year, 1980..2005.
constexpr int32_t kFirstFactorYear = 1980;
constexpr int32_t kLastFactorYear = 2005;
using YearFactorTable = std::array<int32_t, kLastFactorYear - kFirstFactorYear + 1>;
extern const YearFactorTable kYearFactorRating;
extern const YearFactorTable kYearFactorScores;
extern const YearFactorTable kPreviewYearFactorRating;
extern const YearFactorTable kPreviewYearFactorScores;

// A set of genres 1..15, one bit each.
struct GenreSet {
  uint32_t bits = 0;
  constexpr bool Has(int32_t genre) const { return IsRatedGenre(genre) && (bits >> genre & 1u) != 0; }
};
constexpr GenreSet Genres(std::initializer_list<Genre> genres) {
  GenreSet set;
  for (Genre genre : genres) set.bits |= 1u << genre;
  return set;
}

// How a licence suits a game: the weight of the main genre, the weight of each distinct
// sub-genre, and the genres that fit as main genre and as sub-genre.
struct LicenceFit {
  int32_t mainWeight;
  int32_t subWeight;
  GenreSet mainFit;
  GenreSet subFit;
};
// kLicenceFit[licence - 1] for licence 1..116.
extern const LicenceFit kLicenceFit[kLicenceCount];

// Screenshot cells by sub-score B: a year's ranges, tested in order, each giving its cell for a B
// from low to high (both included); where two ranges hold a B, the later one counts.
constexpr int32_t kScreenshotCells = 25;
struct ScreenshotRange {
  int32_t low;
  int32_t high;
  int32_t cell;
};
struct ScreenshotRow {
  int32_t count;
  ScreenshotRange ranges[kScreenshotCells];
};
// Ranges that follow each other up to the given upper bounds, giving cells 1, 2, ... in turn.
constexpr ScreenshotRow RangesUpTo(std::initializer_list<int32_t> highs) {
  ScreenshotRow row{};
  int32_t low = 0;
  for (int32_t high : highs) {
    row.ranges[row.count] = {low, high, row.count + 1};
    ++row.count;
    low = high + 1;
  }
  return row;
}
// One row for each year 1980..2002, then one row for every year from 2003 on.
constexpr int32_t kFirstScreenshotYear = 1980;
constexpr int32_t kLastScreenshotRowYear = 2003;
using ScreenshotTable = std::array<ScreenshotRow, kLastScreenshotRowYear - kFirstScreenshotYear + 1>;
// The cells of finished games (the player's and the rivals' releases).
extern const ScreenshotTable kScreenshotRanges;

// The row of a year; nullptr before 1980.
const ScreenshotRow* FindScreenshotRow(const ScreenshotTable& table, int32_t year);
