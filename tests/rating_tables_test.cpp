// The rating's rule tables: what the rules say of them as a whole, and their exceptions.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "rating/rating_tables.h"
#include "testing/testing.h"

namespace {

// Genres count from 1 here and the table from 0, so both numbers drop by one; the order matters,
// as main picks the row and sub the column. Nothing checks the range, and genre 0 would read
// before the table.
const int32_t& Affinity(int32_t main, int32_t sub) { return kSubGenreAffinity[main - 1][sub - 1]; }
// The first row belongs to task 2, not task 1: Bonus(10, 3) reads row 8, column 2.
int32_t Bonus(int32_t task, int32_t genre) { return kFeatureBonus[task - 2].bonus[genre - 1]; }
int32_t Factor(const YearFactorTable& table, int32_t year) { return table[year - kFirstFactorYear]; }

TEST(RatingTables, SubGenreAffinityTakesFourValuesAndZeroOnTheDiagonal) {
  std::map<int32_t, int> counts;
  for (int32_t main = 1; main <= 15; ++main) {
    for (int32_t sub = 1; sub <= 15; ++sub) ++counts[Affinity(main, sub)];
    EXPECT_EQ(Affinity(main, main), 0) << main;
  }
  // The four counts add up to 225, all 15 x 15 pairs. Comparing whole maps also fails on a fifth
  // value, which would appear as an extra key. Of the 47 zeros 15 lie on the diagonal, so 32 pairs
  // of different genres score nothing either.
  EXPECT_EQ(counts, (std::map<int32_t, int>{{5, 36}, {0, 47}, {-5, 15}, {-10, 127}}));
  // Not symmetric.
  EXPECT_EQ(Affinity(1, 5), -10);
  EXPECT_EQ(Affinity(5, 1), -5);
}

TEST(RatingTables, FeatureTargetsFollowTheStaffGroupsAndBonusesOnlyAdd) {
  // Each task starts with the rating as its target and the later loops overwrite the exceptions,
  // so their order after the first loop matters. Twelve tasks keep the rating: 5, 6, 8, 9, 11 to
  // 13 and 17 to 21.
  std::map<int32_t, RatingValue> expected;
  for (int32_t task = 2; task <= 42; ++task) expected[task] = RatingValueRating;
  for (int32_t task : {4, 10}) expected[task] = RatingValueScoreA;
  for (int32_t task : {2, 3, 7, 14, 15, 16}) expected[task] = RatingValueScoreB;
  for (int32_t task = 22; task <= 31; ++task) expected[task] = RatingValueScoreB;
  for (int32_t task = 32; task <= 42; ++task) expected[task] = RatingValueScoreC;

  // The smallest value is 1, so a bonus of zero or below fails as well as an unlisted number.
  const std::set<int32_t> allowed = {1, 2, 3, 5, 8, 10, 15, 20, 25, 30, 40, 45, 50, 55};
  const std::set<int32_t> sameForEveryGenre = {2,  5,  16, 22, 23, 24, 25, 26, 27, 28, 29, 30,
                                               31, 32, 33, 34, 35, 36, 37, 38, 39, 40, 41, 42};
  int fortyFives = 0;
  for (int32_t task = 2; task <= 42; ++task) {
    SCOPED_TRACE("task " + std::to_string(task));
    EXPECT_EQ(kFeatureBonus[task - 2].target, expected[task]);
    std::set<int32_t> values;
    for (int32_t genre = 1; genre <= 15; ++genre) {
      EXPECT_TRUE(allowed.count(Bonus(task, genre))) << Bonus(task, genre);
      values.insert(Bonus(task, genre));
      if (Bonus(task, genre) == 45) ++fortyFives;
    }
    // Checked both ways: a listed task must hold a single value over the 15 genres, and a task not
    // listed must hold at least two.
    EXPECT_EQ(values.size() == 1, sameForEveryGenre.count(task) == 1);
  }
  // The single 45 among the 41 x 15 entries is the one of task 10 and genre 3, checked by name
  // below.
  EXPECT_EQ(fortyFives, 1);

  // The entries that differ from the rest of their row.
  struct Odd {
    int32_t task;
    // Genre to bonus; a genre missing here must have the value in others. For task 3, genre 10
    // gives 2, genre 14 gives 5 and the other thirteen give 10.
    std::map<int32_t, int32_t> bonusOfGenre;
    int32_t others;
  };
  const Odd odd[] = {{3, {{10, 2}, {14, 5}}, 10}, {11, {{1, 20}}, 15}, {21, {{1, 25}}, 20}};
  for (const Odd& o : odd) {
    SCOPED_TRACE("task " + std::to_string(o.task));
    for (int32_t genre = 1; genre <= 15; ++genre) {
      const auto it = o.bonusOfGenre.find(genre);
      EXPECT_EQ(Bonus(o.task, genre), it != o.bonusOfGenre.end() ? it->second : o.others) << genre;
    }
  }
  EXPECT_EQ(Bonus(19, 9), 8);
  EXPECT_EQ(Bonus(19, 15), 3);
  EXPECT_EQ(Bonus(10, 3), 45);
  EXPECT_EQ(Bonus(4, 8), 55);
  EXPECT_EQ(Bonus(4, 11), 5);
}

TEST(RatingTables, ScoreMixDividesByAtLeastTwo) {
  for (const ScoreMixDivisors& d : kScoreMixDivisors) {
    // The smallest of the three divisors bounds them all, which rules out a division by zero and
    // lets no score pass on more than half of itself.
    EXPECT_GE(std::min({d.x, d.y, d.z}), 2);
  }
}

TEST(RatingTables, SliderAmountsAndTheirSums) {
  int32_t lowest = 0, highest = 0;
  std::vector<int32_t> lowestGenres, highestGenres;
  for (int32_t genre = 1; genre <= 15; ++genre) {
    SCOPED_TRACE("genre " + std::to_string(genre));
    const auto& sliders = kSliderAdjust[genre - 1];
    int32_t low = 0, high = 0;
    for (int slider = 0; slider < 4; ++slider) {
      for (int32_t amount : sliders[slider]) {
        EXPECT_EQ(amount % 2, 0);
        EXPECT_GE(amount, -8);
        EXPECT_LE(amount, 6);
      }
      // Each slider is set on its own, so the sum of the four smallest amounts is the worst total
      // a genre can get, and the sum of the four largest the best.
      low += *std::min_element(std::begin(sliders[slider]), std::end(sliders[slider]));
      high += *std::max_element(std::begin(sliders[slider]), std::end(sliders[slider]));
    }
    // The last slider has the same amounts in every genre, peaking at value 2, so it adds -2 to
    // each low and 2 to each high.
    EXPECT_EQ(std::vector<int32_t>(std::begin(sliders[3]), std::end(sliders[3])),
              (std::vector<int32_t>{-2, 0, 2, 0, -2}));
    // A strictly lower sum empties the list, an equal one joins it. Both comparisons need the old
    // minimum, so lowest may be updated only after them; the highest sums work the same way.
    if (low < lowest) lowestGenres.clear();
    if (low <= lowest) lowestGenres.push_back(genre);
    lowest = std::min(lowest, low);
    if (high > highest) highestGenres.clear();
    if (high >= highest) highestGenres.push_back(genre);
    highest = std::max(highest, high);
  }
  EXPECT_EQ(lowest, -20);
  EXPECT_EQ(lowestGenres, (std::vector<int32_t>{7, 11, 14}));
  EXPECT_EQ(highest, 12);
  EXPECT_EQ(highestGenres, (std::vector<int32_t>{3}));

  // The rows that end on +2, and the one row whose value 2 takes points.
  struct Row {
    // The genre counts from 1, the slider from 0.
    int32_t genre, slider;
    std::vector<int32_t> amounts;
  };
  const Row rows[] = {{3, 1, {-2, 0, 2, 4, 2}},  {11, 1, {-2, 0, 2, 4, 2}}, {12, 1, {-2, 0, 2, 4, 2}},
                      {13, 1, {-2, 0, 2, 4, 2}}, {10, 0, {-2, 0, 2, 4, 2}}, {5, 1, {0, 2, -2, -4, -6}}};
  for (const Row& r : rows) {
    const auto& amounts = kSliderAdjust[r.genre - 1][r.slider];
    EXPECT_EQ(std::vector<int32_t>(std::begin(amounts), std::end(amounts)), r.amounts) << r.genre;
  }
}

TEST(RatingTables, YearFactorsFallWithTheYearsAndThePreviewOnlyDiffersAtTheEnd) {
  for (int32_t year = 1980; year <= 1995; ++year) {
    // Twenty points less each year: 400 in 1980, 380 in 1981, 100 in 1995.
    EXPECT_EQ(Factor(kYearFactorScores, year), 400 - 20 * (year - 1980)) << year;
  }
  EXPECT_EQ(Factor(kYearFactorRating, 1980), 400);
  for (int32_t year = 1980; year <= 2005; ++year) {
    SCOPED_TRACE(year);
    EXPECT_EQ(Factor(kPreviewYearFactorRating, year), year == 2005 ? 70 : Factor(kYearFactorRating, year));
    // 2005 must be asked first, since it also satisfies the test for 2003 and later; 2003 and 2004
    // give 60.
    const int32_t previewScores = year == 2005 ? 50 : year >= 2003 ? 60 : Factor(kYearFactorScores, year);
    EXPECT_EQ(Factor(kPreviewYearFactorScores, year), previewScores);
    if (year > 1980) {
      // Equal neighbours are allowed: the factor may stand still but never rise. The first year is
      // left out because it has none before it to compare with.
      EXPECT_LE(Factor(kYearFactorRating, year), Factor(kYearFactorRating, year - 1));
    }
  }
  EXPECT_EQ(Factor(kYearFactorRating, 2005), 80);
  EXPECT_EQ(Factor(kYearFactorScores, 2005), 70);
}

TEST(RatingTables, LicenceWeightsFollowTheStarsWithTheirExceptions) {
  // The main weight is 5 per star (licence 112 has six stars and weighs 35); the sub weight 5 per
  // two stars, but for the licences listed.
  const std::map<int32_t, int32_t> subExceptions = {{13, 5}, {22, 5}, {102, 5}, {28, 15}, {52, 10}, {94, 10}};
  for (int32_t licence = 1; licence <= 116; ++licence) {
    SCOPED_TRACE("licence " + std::to_string(licence));
    const LicenceFit& fit = kLicenceFit[licence - 1];
    EXPECT_EQ(fit.mainWeight % 5, 0);
    EXPECT_GE(fit.mainWeight, 5);
    EXPECT_LE(fit.mainWeight, 35);
    // The stars are derived from the weight: 25 gives 5 stars, and the halving below drops the odd
    // one, for a sub weight of 5 * 2 = 10. One star gives 0 unless the licence is listed. Licence
    // 112 would come out at 7 stars.
    const int32_t stars = licence == 112 ? 6 : fit.mainWeight / 5;
    const auto exception = subExceptions.find(licence);
    EXPECT_EQ(fit.subWeight, exception != subExceptions.end() ? exception->second : 5 * (stars / 2));
  }
  EXPECT_EQ(kLicenceFit[112 - 1].mainWeight, 35);
}

TEST(RatingTables, LicenceFitsAreTheSameInBothSlotsButForThreeLicences) {
  // Both start at the opposite end of the possible range, so the first licence replaces them. Only
  // the main slot's fits are counted.
  int mostFits = 0, fewestFits = 15;
  for (int32_t licence = 1; licence <= 116; ++licence) {
    SCOPED_TRACE("licence " + std::to_string(licence));
    const LicenceFit& fit = kLicenceFit[licence - 1];
    int fits = 0;
    for (int32_t genre = 1; genre <= 15; ++genre) {
      fits += fit.mainFit.Has(genre);
      // One genre per licence is flipped; there the two slots must disagree, and everywhere else
      // they must agree.
      const bool flipped = (licence == 5 && genre == GenreBusiness) || (licence == 23 && genre == GenrePlatformer) ||
                           (licence == 40 && genre == GenreSports);
      EXPECT_EQ(fit.subFit.Has(genre), flipped ? !fit.mainFit.Has(genre) : fit.mainFit.Has(genre)) << genre;
    }
    EXPECT_GE(fits, 1);
    mostFits = std::max(mostFits, fits);
    fewestFits = std::min(fewestFits, fits);
  }
  EXPECT_EQ(mostFits, 10);
  EXPECT_EQ(fewestFits, 1);
  int eightFits = 0;
  for (int32_t genre = 1; genre <= 15; ++genre) eightFits += kLicenceFit[8 - 1].mainFit.Has(genre);
  // Licence 8 reaches the maximum of ten found above; licence 20, with simulation alone, reaches
  // the minimum of one.
  EXPECT_EQ(eightFits, 10);
  for (int32_t genre = 1; genre <= 15; ++genre)
    EXPECT_EQ(kLicenceFit[20 - 1].mainFit.Has(genre), genre == GenreSimulation);
  // The flipped genres: the sub slot adds where the main slot takes and the other way round.
  EXPECT_TRUE(kLicenceFit[5 - 1].subFit.Has(GenreBusiness));
  EXPECT_FALSE(kLicenceFit[23 - 1].mainFit.Has(GenrePlatformer));
  EXPECT_TRUE(kLicenceFit[40 - 1].mainFit.Has(GenreSports));
  // Nothing outside 1..15 fits.
  EXPECT_FALSE(kLicenceFit[8 - 1].mainFit.Has(0));
  EXPECT_FALSE(kLicenceFit[8 - 1].mainFit.Has(16));
}

// Every B from 0 to 100 is held by a range of every row; the ranges of a year give one more
// picture than the year before, up to 25 from 2003 on.
void ExpectRowsCoverEveryScore(const ScreenshotTable& table, const char* name) {
  for (int32_t year = 1980; year <= 2003; ++year) {
    SCOPED_TRACE(std::string(name) + " " + std::to_string(year));
    // The pointer is used unchecked, so this loop must stay within years that have a row; 1979
    // gives null.
    const ScreenshotRow& row = *FindScreenshotRow(table, year);
    // Two ranges in 1980, 24 in 2002, 25 in 2003.
    EXPECT_EQ(row.count, std::min(year - 1978, 25));
    for (int32_t b = 0; b <= 100; ++b) {
      int holders = 0;
      // Both ends belong to the range. Counting the holders instead of stopping at the first shows
      // gaps as 0 and overlaps as 2.
      for (int k = 0; k < row.count; ++k) holders += row.ranges[k].low <= b && b <= row.ranges[k].high;
      // Only the testing room's 1997 row shares a score between two ranges.
      const bool shared = &table == &kPreviewScreenshotRanges && year == 1997 && b == 95;
      EXPECT_EQ(holders, shared ? 2 : 1) << "B " << b;
    }
    for (int k = 0; k < row.count; ++k) {
      EXPECT_GE(row.ranges[k].cell, 1);
      EXPECT_LE(row.ranges[k].cell, 25);
    }
  }
}

TEST(RatingTables, ScreenshotRowsCoverEveryScoreAndDifferOnlyIn1988) {
  ExpectRowsCoverEveryScore(kScreenshotRanges, "finished");
  ExpectRowsCoverEveryScore(kPreviewScreenshotRanges, "testing room");
  for (int32_t year = 1980; year <= 2003; ++year) {
    SCOPED_TRACE(year);
    const ScreenshotRow& finished = *FindScreenshotRow(kScreenshotRanges, year);
    const ScreenshotRow& preview = *FindScreenshotRow(kPreviewScreenshotRanges, year);
    // One count serves both tables, as the coverage checks above expect the same number of ranges
    // for a year in each.
    for (int k = 0; k < finished.count; ++k) {
      const int32_t cell = k + 1;
      EXPECT_EQ(preview.ranges[k].cell, cell);
      // In 1988 the finished game's ten ranges skip cell 9: the eighth shows cell 8, the ninth
      // cell 10 and the tenth cell 11.
      EXPECT_EQ(finished.ranges[k].cell, year == 1988 && cell >= 9 ? cell + 1 : cell);
    }
  }
  EXPECT_EQ(FindScreenshotRow(kScreenshotRanges, 1979), nullptr);
  // Comparing pointers shows that later years reuse the very row of 2003, not an equal one.
  EXPECT_EQ(FindScreenshotRow(kScreenshotRanges, 2010), FindScreenshotRow(kScreenshotRanges, 2003));
}

}  // namespace
