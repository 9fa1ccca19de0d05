/*
 * Holds the constant numbers behind the rating rules, and the lookup that finds a year's row of
 * screenshot ranges. Genres, features and licences are numbered from 1, so each sits at its number
 * minus one; slider values start at 0 and index directly, and years count from 1980. A row's
 * position is its only key: the labels beside the rows are not checked by the compiler, so a row
 * inserted, dropped or swapped silently gives later entries the numbers of their neighbours. Small
 * constexpr helpers build the licence and screenshot rows. The tables are const, so they can be
 * read in any order and hold no state between runs.
 */
#include "rating/rating_tables.h"

namespace {

// Short names for the four targets keep a feature and its 15 bonuses on one line of kFeatureBonus.
// Only tasks 4 and 10 feed A, and they pull against each other by genre: GenreArcade gets 50 and
// 5, GenrePuzzle 15 and 45, GenreSkill 30 and 30. The pair adds up to 60 for each genre except
// GenreArcade and GenrePlatformer, where it is 55, so changing one of the two rows alone upsets
// that balance.
constexpr RatingValue kA = RatingValueScoreA;
// Target of tasks 2, 3, 7, 14, 15, 16 and 22 to 31. The last ten give the same bonus to each
// genre, 177 points together, so the genre makes a difference to B only through the earlier ones;
// task 14, for example, is worth 20 to GenreRolePlaying and 1 to GenreSimulation.
constexpr RatingValue kB = RatingValueScoreB;
// Target of tasks 32 to 42. Their bonuses do not depend on the main genre: a game with all eleven
// finished gets 180 points towards C whatever it is, before the year factors and the cap at 90.
constexpr RatingValue kC = RatingValueScoreC;
// Target of the other twelve features, tasks 5, 6, 8, 9, 11 to 13 and 17 to 21, which go straight
// to the overall rating and not through a sub-score. The genre matters here: all twelve together
// are worth 134 points to GenreSkill but 105 to GenreAdventure, where five of them bring a single
// point each.
constexpr RatingValue kR = RatingValueRating;

// A licence whose genres fit it alike in the main slot and in the sub-genre slots.
constexpr LicenceFit Fit(int32_t mainWeight, int32_t subWeight, std::initializer_list<Genre> fit) {
  // The same list fills both genre sets, so code that reads a licence can test the main slot
  // against one set and the sub-genre slots against the other with no special case for licences
  // that make no difference. Licence 1, for instance, gets weights 30 and 15, and its four genres
  // in both sets.
  return {mainWeight, subWeight, Genres(fit), Genres(fit)};
}
// The overload for a licence whose main slot and sub-genre slots accept different genres; the
// number of lists in the call selects it. Three licences use it: 5 accepts GenreBusiness only as a
// sub-genre, 23 accepts GenrePlatformer only as a sub-genre, and 40 accepts GenreSports only as
// the main genre. Adding a second list to any other row is enough to split its sets too.
constexpr LicenceFit Fit(int32_t mainWeight, int32_t subWeight, std::initializer_list<Genre> mainFit,
                         std::initializer_list<Genre> subFit) {
  // The braces fill LicenceFit by position: main weight, sub weight, main set, sub set. The two
  // weights share a type, and so do the two sets, so a swapped pair would still compile and only
  // show up as wrong ratings. In kLicenceFit the sub weight is never larger than the main weight;
  // the two are equal for licences 13, 22, 28 and 102.
  return {mainWeight, subWeight, Genres(mainFit), Genres(subFit)};
}

// Builds the whole screenshot table in a local that can still be changed, because one year needs a
// correction after its row is made. Being constexpr, it can run while the program is compiled,
// where an index outside the table or a row is rejected as an error and does not write to stray
// memory.
constexpr ScreenshotTable MakeScreenshotRanges() {
  // One row per year from 1980, and the last row also serves later years. The numbers are
  // inclusive upper ends, so a range starts just above the one before it: in 1980 a B of 50 falls
  // in the first range and 51 in the second. Keep each row ascending and ending at 100, or part of
  // 0..100 is left without a range. Each year has one range more than the year before, from 2 in
  // 1980 to 25 in 2003, so the pictures to choose from grow with time. A new year has to go at the
  // end, since the row is found by its distance from 1980.
  ScreenshotTable rows = {
      RangesUpTo({50, 100}),                                                                                     // 1980
      RangesUpTo({33, 66, 100}),                                                                                 // 1981
      RangesUpTo({25, 50, 75, 100}),                                                                             // 1982
      RangesUpTo({20, 40, 60, 80, 100}),                                                                         // 1983
      RangesUpTo({16, 33, 50, 67, 84, 100}),                                                                     // 1984
      RangesUpTo({14, 29, 44, 59, 74, 89, 100}),                                                                 // 1985
      RangesUpTo({12, 25, 38, 51, 64, 77, 90, 100}),                                                             // 1986
      RangesUpTo({11, 23, 35, 47, 59, 71, 83, 95, 100}),                                                         // 1987
      RangesUpTo({10, 20, 30, 40, 50, 60, 70, 80, 90, 100}),                                                     // 1988
      RangesUpTo({9, 19, 29, 39, 49, 59, 69, 79, 90, 95, 100}),                                                  // 1989
      RangesUpTo({8, 17, 26, 35, 44, 53, 62, 71, 80, 89, 95, 100}),                                              // 1990
      RangesUpTo({7, 16, 24, 32, 40, 48, 56, 64, 72, 80, 88, 95, 100}),                                          // 1991
      RangesUpTo({7, 16, 24, 32, 40, 48, 56, 64, 72, 80, 85, 90, 94, 100}),                                      // 1992
      RangesUpTo({6, 14, 21, 28, 35, 42, 49, 56, 63, 70, 77, 84, 90, 94, 100}),                                  // 1993
      RangesUpTo({6, 14, 21, 28, 35, 42, 49, 56, 63, 70, 76, 83, 89, 92, 95, 100}),                              // 1994
      RangesUpTo({5, 12, 18, 24, 30, 36, 42, 48, 54, 60, 66, 72, 78, 84, 90, 94, 100}),                          // 1995
      RangesUpTo({5, 12, 18, 24, 30, 36, 42, 48, 54, 60, 66, 72, 78, 84, 88, 92, 95, 100}),                      // 1996
      RangesUpTo({5, 12, 18, 24, 30, 36, 42, 48, 54, 60, 66, 72, 78, 83, 86, 90, 93, 94, 100}),                  // 1997
      RangesUpTo({5, 12, 18, 24, 30, 36, 42, 48, 54, 60, 64, 70, 76, 80, 83, 87, 90, 93, 95, 100}),              // 1998
      RangesUpTo({4, 10, 15, 20, 25, 30, 35, 40, 45, 50, 55, 60, 65, 70, 75, 80, 83, 87, 90, 94, 100}),          // 1999
      RangesUpTo({4, 10, 15, 20, 25, 30, 35, 40, 45, 50, 55, 60, 65, 70, 75, 79, 82, 85, 89, 92, 94, 100}),      // 2000
      RangesUpTo({4, 10, 15, 20, 25, 30, 35, 40, 45, 50, 55, 60, 65, 70, 74, 77, 80, 83, 86, 89, 91, 93, 100}),  // 2001
      // 2002
      RangesUpTo({4, 10, 15, 20, 25, 30, 35, 40, 45, 50, 55, 60, 65, 70, 73, 75, 78, 81, 84, 86, 88, 90, 93, 100}),
      // 2003 on
      RangesUpTo({4, 10, 15, 20, 25, 30, 35, 40, 45, 50, 55, 60, 62, 65, 68, 72, 75, 77, 80, 83, 86, 88, 90, 92, 100}),
  };
  // 1988 has no picture 9: its last two ranges give cells 10 and 11.
  rows[1988 - kFirstScreenshotYear].ranges[8].cell = 10;
  // Only the cell numbers of these two ranges are replaced; their bounds stay as listed, and the
  // eight ranges before them keep the cells that RangesUpTo gave them. So in 1988 a B of 80 still
  // gets the cell of the eighth range, 81 to 90 gets cell 10, and 91 to 100 gets cell 11. The
  // indexes 8 and 9 are positions in the row, so adding or removing a range of 1988 means moving
  // them as well.
  rows[1988 - kFirstScreenshotYear].ranges[9].cell = 11;
  // The table is returned by value with the 1988 change already in it, so the finished constant
  // needs no patching at run time and no reader can see the row in its uncorrected form.
  return rows;
}

}  // namespace

// Rows: main genre 1..15 (a Genre); columns: the genre in a sub-genre slot, 1..15 in the same order.
const int32_t kSubGenreAffinity[kRatedGenreCount][kRatedGenreCount] = {
    {0, 5, 5, 5, -10, -10, 0, 0, -10, -10, -10, -10, -10, -10, 0},        // GenreSkill
    {5, 0, -10, 5, -10, -10, -10, 5, 5, -10, -10, -10, -10, 5, -10},      // GenreArcade
    {5, 0, 0, 0, -10, -10, 5, -10, -10, -10, -10, -10, -10, -10, -5},     // GenrePuzzle
    {5, 5, -10, 0, -10, -5, -10, -5, 0, -10, -10, -10, -10, -5, -10},     // GenrePlatformer
    {-5, -5, 0, 5, 0, 5, 0, -10, -10, -10, -10, -10, -10, -5, -10},       // GenreRolePlaying
    {0, -10, 5, -10, 0, 0, 5, -10, -10, -10, -10, -10, -10, -10, 5},      // GenreAdventure
    {-10, -10, 0, -10, -10, -10, 0, -10, -10, -10, 5, 5, 5, -10, -10},    // GenreStrategy
    {-5, 0, -10, -5, -10, -10, 5, 0, 0, -10, 0, 0, -10, -10, -10},        // GenreSports
    {-10, 5, -10, 0, -10, -10, -10, 5, 0, -10, -10, -10, -10, -10, -10},  // GenreFighting
    {-10, -10, -10, -10, -10, -10, 5, -10, -10, 0, -10, -10, 0, 5, -10},  // GenreSimulation
    {-10, -10, 0, -10, -10, -10, 5, 0, -10, -10, 0, 5, 0, -10, -10},      // GenreBusiness
    {-10, -10, -10, -10, -10, -10, 5, -10, -10, -10, 5, 0, 5, -10, -10},  // GenreBuilding
    {-10, -5, -10, -10, 0, -10, 5, -10, -10, -5, 5, 5, 0, 0, -10},        // GenreRealTimeStrategy
    {-5, 5, -5, 0, 0, 0, -5, 0, 0, -5, -10, -10, 0, 0, -10},              // Genre3DAction
    {0, 0, 5, -10, -10, 5, 0, -10, -10, -10, -10, -10, -10, 0, 0},        // GenreInteractiveMovie
};

// Feature 1..41 in turn: its target, then its bonus for main genre 1..15 (GenreSkill ..
// GenreInteractiveMovie).
const FeatureBonus kFeatureBonus[kFeatureCount] = {
    {kB, {10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10}},  // task 2
    {kB, {10, 10, 10, 10, 10, 10, 10, 10, 10, 2, 10, 10, 10, 5, 10}},    // task 3
    {kA, {30, 50, 15, 50, 30, 10, 10, 55, 55, 55, 5, 10, 10, 30, 30}},   // task 4
    {kR, {10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10}},  // task 5
    {kR, {5, 5, 5, 5, 20, 20, 20, 10, 5, 10, 20, 20, 20, 15, 15}},       // task 6
    {kB, {5, 5, 5, 5, 5, 5, 5, 5, 5, 15, 5, 5, 5, 10, 5}},               // task 7
    {kR, {10, 10, 10, 10, 5, 1, 5, 10, 5, 5, 5, 10, 10, 10, 5}},         // task 8
    {kR, {15, 15, 15, 15, 15, 15, 15, 15, 15, 5, 15, 15, 15, 10, 15}},   // task 9
    {kA, {30, 5, 45, 5, 30, 50, 50, 5, 5, 5, 55, 50, 50, 30, 30}},       // task 10
    {kR, {20, 15, 15, 15, 15, 15, 15, 15, 15, 15, 15, 15, 15, 15, 15}},  // task 11
    {kR, {10, 10, 10, 5, 10, 1, 20, 15, 5, 10, 10, 5, 10, 10, 5}},       // task 12
    {kR, {10, 5, 10, 10, 2, 1, 10, 1, 1, 5, 1, 10, 15, 10, 1}},          // task 13
    {kB, {5, 5, 5, 5, 20, 5, 10, 10, 5, 1, 10, 20, 10, 5, 5}},           // task 14
    {kB, {10, 10, 10, 10, 10, 10, 10, 10, 10, 15, 10, 10, 10, 20, 10}},  // task 15
    {kB, {10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10}},  // task 16
    {kR, {2, 2, 2, 2, 2, 1, 1, 2, 1, 10, 1, 1, 1, 10, 1}},               // task 17
    {kR, {10, 10, 10, 5, 20, 1, 10, 15, 10, 15, 10, 5, 15, 15, 5}},      // task 18
    {kR, {2, 5, 5, 5, 2, 5, 1, 5, 8, 10, 1, 5, 1, 10, 3}},               // task 19
    {kR, {15, 15, 15, 15, 15, 15, 15, 15, 15, 20, 15, 15, 15, 30, 15}},  // task 20
    {kR, {25, 20, 20, 20, 20, 20, 20, 20, 20, 20, 20, 20, 20, 20, 20}},  // task 21
    {kB, {2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2}},                 // task 22
    {kB, {5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5}},                 // task 23
    {kB, {10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10}},  // task 24
    {kB, {20, 20, 20, 20, 20, 20, 20, 20, 20, 20, 20, 20, 20, 20, 20}},  // task 25
    {kB, {10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10}},  // task 26
    {kB, {30, 30, 30, 30, 30, 30, 30, 30, 30, 30, 30, 30, 30, 30, 30}},  // task 27
    {kB, {10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10}},  // task 28
    {kB, {30, 30, 30, 30, 30, 30, 30, 30, 30, 30, 30, 30, 30, 30, 30}},  // task 29
    {kB, {20, 20, 20, 20, 20, 20, 20, 20, 20, 20, 20, 20, 20, 20, 20}},  // task 30
    {kB, {40, 40, 40, 40, 40, 40, 40, 40, 40, 40, 40, 40, 40, 40, 40}},  // task 31
    {kC, {5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5}},                 // task 32
    {kC, {5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5}},                 // task 33
    {kC, {15, 15, 15, 15, 15, 15, 15, 15, 15, 15, 15, 15, 15, 15, 15}},  // task 34
    {kC, {15, 15, 15, 15, 15, 15, 15, 15, 15, 15, 15, 15, 15, 15, 15}},  // task 35
    {kC, {25, 25, 25, 25, 25, 25, 25, 25, 25, 25, 25, 25, 25, 25, 25}},  // task 36
    {kC, {25, 25, 25, 25, 25, 25, 25, 25, 25, 25, 25, 25, 25, 25, 25}},  // task 37
    {kC, {10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10}},  // task 38
    {kC, {10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10}},  // task 39
    {kC, {10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10}},  // task 40
    {kC, {30, 30, 30, 30, 30, 30, 30, 30, 30, 30, 30, 30, 30, 30, 30}},  // task 41
    {kC, {30, 30, 30, 30, 30, 30, 30, 30, 30, 30, 30, 30, 30, 30, 30}},  // task 42
};

// One row per main genre with the divisors of the score mix; a smaller divisor gives its score a
// larger share. The shares need not add up to a whole, so the row also sets how much the mix
// yields in total. With three scores of 60, {3, 3, 3} gives 20 + 20 + 20 = 60, {2, 4, 5} gives 30
// + 15 + 12 = 57, {4, 3, 3} gives 15 + 20 + 20 = 55, and {3, 2, 4} gives 20 + 30 + 15 = 65. A
// divisor must never be 0.
const ScoreMixDivisors kScoreMixDivisors[kRatedGenreCount] = {
    {2, 4, 5},  // GenreSkill
    {3, 3, 3},  // GenreArcade
    {2, 4, 5},  // GenrePuzzle
    {3, 3, 3},  // GenrePlatformer
    {4, 3, 3},  // GenreRolePlaying
    {3, 3, 3},  // GenreAdventure
    {2, 4, 5},  // GenreStrategy
    {3, 3, 3},  // GenreSports
    {3, 3, 3},  // GenreFighting
    {3, 2, 4},  // GenreSimulation
    {2, 3, 5},  // GenreBusiness
    {3, 2, 5},  // GenreBuilding
    {3, 2, 5},  // GenreRealTimeStrategy
    {5, 2, 3},  // Genre3DAction
    {4, 2, 3},  // GenreInteractiveMovie
};

// Main genre 1..15: for sliders 0..3 the amounts of the values 0..4.
const int32_t kSliderAdjust[kRatedGenreCount][kSliderCount][kSliderValueCount] = {
    {{0, 2, 0, -2, -4}, {0, 0, -2, -4, -6}, {-2, 0, 2, 0, -2}, {-2, 0, 2, 0, -2}},    // GenreSkill
    {{-4, -2, 0, 2, 4}, {2, 0, -2, -4, -6}, {2, 0, -2, -4, -6}, {-2, 0, 2, 0, -2}},   // GenreArcade
    {{2, 0, -2, -4, -6}, {-2, 0, 2, 4, 2}, {-4, -2, 0, 2, 4}, {-2, 0, 2, 0, -2}},     // GenrePuzzle
    {{0, 2, 0, -2, -4}, {0, 0, -2, -4, -6}, {2, 0, -2, -4, -6}, {-2, 0, 2, 0, -2}},   // GenrePlatformer
    {{0, 2, 0, -2, -4}, {0, 2, -2, -4, -6}, {-2, 0, 2, 0, -2}, {-2, 0, 2, 0, -2}},    // GenreRolePlaying
    {{2, 0, -2, -4, -6}, {2, 0, -2, -4, -6}, {-4, -2, 0, 2, 4}, {-2, 0, 2, 0, -2}},   // GenreAdventure
    {{2, 0, -2, -4, -6}, {-4, -2, 0, 2, 4}, {0, -2, -4, -6, -8}, {-2, 0, 2, 0, -2}},  // GenreStrategy
    {{0, 2, 0, -2, -4}, {0, 2, 0, -2, -4}, {0, -2, -4, -6, -8}, {-2, 0, 2, 0, -2}},   // GenreSports
    {{-2, 0, 2, 4, 6}, {0, 0, -2, -4, -6}, {0, -2, -4, -6, -8}, {-2, 0, 2, 0, -2}},   // GenreFighting
    {{-2, 0, 2, 4, 2}, {0, 2, 0, -2, -4}, {0, -2, -4, -6, -8}, {-2, 0, 2, 0, -2}},    // GenreSimulation
    {{0, -2, -4, -6, -8}, {-2, 0, 2, 4, 2}, {0, -2, -4, -6, -8}, {-2, 0, 2, 0, -2}},  // GenreBusiness
    {{2, 0, -2, -4, -6}, {-2, 0, 2, 4, 2}, {0, -2, -4, -6, -8}, {-2, 0, 2, 0, -2}},   // GenreBuilding
    {{-2, 0, 2, 0, -2}, {-2, 0, 2, 4, 2}, {0, -2, -4, -6, -8}, {-2, 0, 2, 0, -2}},    // GenreRealTimeStrategy
    {{-2, 0, 2, 4, 6}, {0, -2, -4, -6, -8}, {0, -2, -4, -6, -8}, {-2, 0, 2, 0, -2}},  // Genre3DAction
    {{-2, 0, 2, 0, -2}, {0, 2, 0, -2, -4}, {-2, 0, 2, 0, -2}, {-2, 0, 2, 0, -2}},     // GenreInteractiveMovie
};

// 1980..2005.
const YearFactorTable kYearFactorRating = {400, 370, 340, 310, 280, 250, 220, 190, 160, 140, 130, 120, 120,
                                           110, 110, 100, 100, 90,  90,  90,  90,  80,  80,  80,  80,  80};
// Percent factors for the three sub-scores, one entry per year from 1980 to 2005, so 26 in all.
// They start at 400 like those of the rating, stay above them from 1981 to 1994, match them from
// 1995 to 1998 and lie 10 below from 1999 on. The same 20 raw points become 80 in 1980, 60 in
// 1985, 20 in 1995 and 14 in 2005, so a game needs more finished work each decade to score alike.
// The licence comes after the factors in the order of the rules, so its weights are not scaled by
// them.
const YearFactorTable kYearFactorScores = {400, 380, 360, 340, 320, 300, 280, 260, 240, 220, 200, 180, 160,
                                           140, 120, 100, 100, 90,  90,  80,  80,  70,  70,  70,  70,  70};
// The rating factors for the preview. They equal kYearFactorRating for each year up to 2004 and
// differ only in the last entry: 70 for 2005 where the final rating uses 80. In that year 100 raw
// points preview as 70 but count as 80 at completion. A change to an earlier year has to be made
// in both tables if preview and final rating are to stay in step.
const YearFactorTable kPreviewYearFactorRating = {400, 370, 340, 310, 280, 250, 220, 190, 160, 140, 130, 120, 120,
                                                  110, 110, 100, 100, 90,  90,  90,  90,  80,  80,  80,  80,  70};
// The sub-score factors for the preview, equal to kYearFactorScores up to 2002. After that they
// keep falling, 60 for 2003 and 2004 and 50 for 2005, where the final table stays at 70. So 100
// raw points in 2005 preview as 50 and finish as 70, before the licence, the cap and the noise.
// The preview of a late game is therefore lower than its final rating, even from an unchanged
// record.
const YearFactorTable kPreviewYearFactorScores = {400, 380, 360, 340, 320, 300, 280, 260, 240, 220, 200, 180, 160,
                                                  140, 120, 100, 100, 90,  90,  80,  80,  70,  70,  60,  60,  50};

// Licence 1..116: main weight, sub weight, the fitting genres (main slot, then the sub-genre slots
// where they differ).
const LicenceFit kLicenceFit[kLicenceCount] = {
    Fit(30, 15, {GenreArcade, GenrePlatformer, Genre3DAction, GenreInteractiveMovie}),                       // 1
    Fit(15, 5, {GenreSports, GenreFighting, Genre3DAction}),                                                 // 2
    Fit(20, 10, {GenrePlatformer, GenreRolePlaying, GenreAdventure, Genre3DAction, GenreInteractiveMovie}),  // 3
    Fit(10, 5, {GenreRolePlaying, GenreAdventure, GenreInteractiveMovie}),                                   // 4
    Fit(25, 10, {GenrePlatformer, GenreAdventure, GenreInteractiveMovie},
        {GenrePlatformer, GenreAdventure, GenreBusiness, GenreInteractiveMovie}),  // 5
    Fit(15, 5, {GenreSkill, GenrePuzzle, GenreStrategy, GenreSimulation}),         // 6
    Fit(10, 5, {GenreStrategy, Genre3DAction}),                                    // 7
    Fit(35, 15,
        {GenreArcade, GenrePlatformer, GenreRolePlaying, GenreAdventure, GenreStrategy, GenreSports, GenreSimulation,
         GenreRealTimeStrategy, Genre3DAction, GenreInteractiveMovie}),  // 8
    Fit(20, 10, {GenreArcade, GenrePlatformer}),                         // 9
    Fit(20, 10, {GenreArcade, Genre3DAction}),                           // 10
    Fit(30, 15, {GenrePlatformer, GenreAdventure, Genre3DAction}),       // 11
    Fit(20, 10, {GenreArcade, GenrePlatformer}),                         // 12
    Fit(5, 5, {GenrePlatformer, GenreSports, GenreFighting}),            // 13
    Fit(35, 15,
        {GenreArcade, GenreRolePlaying, GenreAdventure, GenreSimulation, GenreRealTimeStrategy, Genre3DAction,
         GenreInteractiveMovie}),                                // 14
    Fit(15, 5, {GenreArcade, GenrePlatformer, GenreAdventure}),  // 15
    Fit(20, 10, {GenreArcade, GenrePlatformer, Genre3DAction}),  // 16
    Fit(15, 5, {GenreSports, GenreFighting}),                    // 17
    Fit(10, 5, {GenreSkill, GenrePuzzle, GenrePlatformer}),      // 18
    Fit(30, 15, {GenrePlatformer, Genre3DAction}),               // 19
    Fit(20, 10, {GenreSimulation}),                              // 20
    Fit(10, 5, {GenrePlatformer, Genre3DAction}),                // 21
    Fit(5, 5, {GenreSports, GenreFighting}),                     // 22
    Fit(35, 15,
        {GenreArcade, GenreRolePlaying, GenreAdventure, GenreStrategy, GenreSimulation, GenreRealTimeStrategy,
         Genre3DAction, GenreInteractiveMovie},
        {GenreArcade, GenrePlatformer, GenreRolePlaying, GenreAdventure, GenreStrategy, GenreSimulation,
         GenreRealTimeStrategy, Genre3DAction, GenreInteractiveMovie}),                                 // 23
    Fit(30, 15, {GenreArcade, GenrePlatformer, Genre3DAction}),                                         // 24
    Fit(20, 10, {GenreArcade, GenrePlatformer, Genre3DAction, GenreInteractiveMovie}),                  // 25
    Fit(25, 10, {GenreArcade, GenrePlatformer, Genre3DAction}),                                         // 26
    Fit(30, 15, {GenreArcade, GenrePlatformer, Genre3DAction}),                                         // 27
    Fit(15, 15, {GenreSkill, GenrePuzzle, GenrePlatformer}),                                            // 28
    Fit(10, 5, {GenrePlatformer, GenreRolePlaying, GenreAdventure}),                                    // 29
    Fit(20, 10, {GenreArcade, Genre3DAction}),                                                          // 30
    Fit(30, 15, {GenreArcade, GenrePlatformer, Genre3DAction}),                                         // 31
    Fit(30, 15, {GenreArcade, GenrePlatformer, GenreAdventure, Genre3DAction, GenreInteractiveMovie}),  // 32
    Fit(20, 10, {GenreArcade, GenrePlatformer, GenreAdventure, Genre3DAction, GenreInteractiveMovie}),  // 33
    Fit(15, 5, {GenreSkill, GenrePlatformer, GenreAdventure}),                                          // 34
    Fit(15, 5, {GenreArcade, GenrePlatformer, Genre3DAction}),                                          // 35
    Fit(30, 15, {GenreArcade, GenrePlatformer, Genre3DAction}),                                         // 36
    Fit(15, 5, {GenreSkill, GenreArcade, GenrePuzzle, GenrePlatformer}),                                // 37
    Fit(15, 5, {GenreAdventure, GenreInteractiveMovie}),                                                // 38
    Fit(20, 10, {GenreArcade, GenreStrategy, GenreSimulation, GenreRealTimeStrategy}),                  // 39
    Fit(25, 10, {GenreArcade, GenrePlatformer, GenreSports}, {GenreArcade, GenrePlatformer}),           // 40
    Fit(25, 10, {GenreArcade, GenrePlatformer, Genre3DAction}),                                         // 41
    Fit(20, 10, {GenreArcade, GenrePlatformer}),                                                        // 42
    Fit(30, 15, {GenreArcade, GenrePlatformer, Genre3DAction}),                                         // 43
    Fit(20, 10, {GenreRolePlaying, GenreAdventure, GenreBusiness, GenreBuilding}),                      // 44
    Fit(25, 10, {GenreArcade, GenrePlatformer}),                                                        // 45
    Fit(15, 5, {GenreSkill, GenreArcade, GenrePuzzle, GenrePlatformer, GenreAdventure}),                // 46
    Fit(35, 15, {GenrePlatformer, GenreAdventure}),                                                     // 47
    Fit(15, 5, {GenreSkill, GenreArcade, GenrePuzzle, GenrePlatformer}),                                // 48
    Fit(30, 15, {GenreArcade, GenrePlatformer}),                                                        // 49
    Fit(25, 10, {GenreArcade, GenrePlatformer, Genre3DAction}),                                         // 50
    Fit(15, 5, {GenreArcade, GenrePlatformer, GenreFighting, Genre3DAction}),                           // 51
    Fit(35, 10,
        {GenrePlatformer, GenreRolePlaying, GenreAdventure, GenreBusiness, GenreBuilding, Genre3DAction,
         GenreInteractiveMovie}),                                                                            // 52
    Fit(20, 10, {GenreSkill, GenreArcade, GenrePuzzle, GenrePlatformer}),                                    // 53
    Fit(10, 5, {GenreArcade, GenrePlatformer, Genre3DAction}),                                               // 54
    Fit(15, 5, {GenreArcade, GenrePlatformer, Genre3DAction}),                                               // 55
    Fit(35, 15, {GenreArcade, GenrePlatformer}),                                                             // 56
    Fit(25, 10, {GenrePlatformer, Genre3DAction}),                                                           // 57
    Fit(20, 10, {GenreSkill, GenrePuzzle, GenrePlatformer, GenreAdventure}),                                 // 58
    Fit(30, 15, {GenreArcade, GenreSimulation, Genre3DAction}),                                              // 59
    Fit(20, 10, {GenreArcade, GenrePlatformer, Genre3DAction}),                                              // 60
    Fit(15, 5, {GenreArcade, GenrePlatformer, Genre3DAction}),                                               // 61
    Fit(30, 15, {GenreSkill, GenreArcade, GenrePuzzle, GenrePlatformer, GenreAdventure, Genre3DAction}),     // 62
    Fit(30, 15, {GenreArcade, GenrePlatformer, Genre3DAction}),                                              // 63
    Fit(30, 15, {GenreArcade, GenrePlatformer, Genre3DAction}),                                              // 64
    Fit(20, 10, {GenreSkill, GenreArcade, GenrePuzzle, GenrePlatformer, GenreRolePlaying, GenreAdventure}),  // 65
    Fit(25, 10, {GenreArcade, GenrePlatformer, Genre3DAction}),                                              // 66
    Fit(30, 15, {GenreArcade, GenrePlatformer, GenreSimulation, Genre3DAction}),                             // 67
    Fit(20, 10, {GenreArcade, GenrePlatformer, Genre3DAction}),                                              // 68
    Fit(35, 15, {GenreArcade, GenrePlatformer, Genre3DAction}),                                              // 69
    Fit(30, 15, {GenreSkill, GenreArcade, GenrePuzzle, GenrePlatformer}),                                    // 70
    Fit(25, 10, {GenreArcade, GenrePlatformer, Genre3DAction}),                                              // 71
    Fit(35, 15, {GenreSkill, GenrePuzzle, GenreRolePlaying, GenreAdventure, GenreInteractiveMovie}),         // 72
    Fit(30, 15, {GenreArcade, GenrePlatformer, Genre3DAction}),                                              // 73
    Fit(35, 15, {GenreArcade, GenrePlatformer, Genre3DAction}),                                              // 74
    Fit(25, 10, {GenreArcade, GenrePlatformer, GenreSimulation, Genre3DAction}),                             // 75
    Fit(30, 15, {GenreArcade, GenrePlatformer, Genre3DAction}),                                              // 76
    Fit(25, 10, {GenreArcade, GenrePlatformer, Genre3DAction}),                                              // 77
    Fit(30, 15, {GenreArcade, GenrePlatformer, Genre3DAction}),                                              // 78
    Fit(25, 10, {GenreArcade, GenrePlatformer, Genre3DAction}),                                              // 79
    Fit(20, 10, {GenreArcade, GenrePlatformer, Genre3DAction}),                                              // 80
    Fit(20, 10, {GenreArcade, GenrePlatformer, Genre3DAction}),                                              // 81
    Fit(35, 15, {GenreArcade, GenrePlatformer, Genre3DAction}),                                              // 82
    Fit(25, 10, {GenreArcade, GenrePlatformer, GenreAdventure, Genre3DAction}),                              // 83
    Fit(35, 15, {GenreArcade, GenrePlatformer, Genre3DAction}),                                              // 84
    Fit(35, 15, {GenreArcade, GenrePlatformer, Genre3DAction}),                                              // 85
    Fit(25, 10, {GenreArcade, GenrePlatformer, GenreRolePlaying, GenreAdventure, Genre3DAction}),            // 86
    Fit(35, 15, {GenreArcade, GenrePlatformer, Genre3DAction}),                                              // 87
    Fit(35, 15, {GenreArcade, GenrePlatformer, GenreFighting, Genre3DAction}),                               // 88
    Fit(20, 10, {GenreArcade, GenrePlatformer, Genre3DAction}),                                              // 89
    Fit(10, 5,
        {GenreArcade, GenrePlatformer, GenreRolePlaying, GenreAdventure, Genre3DAction, GenreInteractiveMovie}),  // 90
    Fit(20, 10, {GenreArcade, GenrePlatformer, GenreRolePlaying, GenreAdventure, Genre3DAction}),                 // 91
    Fit(30, 15, {GenreArcade, GenrePlatformer, GenreRolePlaying, GenreAdventure, Genre3DAction}),                 // 92
    Fit(20, 10, {GenrePlatformer, GenreRolePlaying, GenreAdventure, Genre3DAction}),                              // 93
    Fit(35, 10, {GenreArcade, GenreSimulation}),                                                                  // 94
    Fit(20, 10, {GenreArcade, GenrePlatformer, GenreRolePlaying, GenreAdventure, Genre3DAction}),                 // 95
    Fit(35, 15, {GenreArcade, GenrePlatformer, GenreRolePlaying, GenreAdventure, Genre3DAction}),                 // 96
    Fit(35, 15,
        {GenreArcade, GenrePlatformer, GenreRolePlaying, GenreAdventure, GenreRealTimeStrategy, Genre3DAction}),  // 97
    Fit(30, 15, {GenreArcade, GenrePlatformer, GenreRolePlaying, GenreAdventure, Genre3DAction}),                 // 98
    Fit(30, 15, {GenreArcade, GenrePlatformer, GenreRolePlaying, GenreAdventure, Genre3DAction}),                 // 99
    Fit(15, 5, {GenreArcade, GenrePlatformer, GenreRolePlaying, GenreAdventure, Genre3DAction}),                  // 100
    Fit(35, 15, {GenreRolePlaying, GenreAdventure, Genre3DAction}),                                               // 101
    Fit(5, 5, {GenreArcade, GenrePlatformer, GenreRolePlaying, GenreAdventure, Genre3DAction}),                   // 102
    Fit(25, 10,
        {GenreArcade, GenrePlatformer, GenreRolePlaying, GenreAdventure, GenreSimulation, GenreRealTimeStrategy,
         Genre3DAction}),                                                                          // 103
    Fit(35, 15, {GenreArcade, GenrePlatformer, GenreRolePlaying, GenreAdventure, Genre3DAction}),  // 104
    Fit(30, 15, {GenreArcade, GenrePlatformer, GenreRolePlaying, GenreAdventure, Genre3DAction}),  // 105
    Fit(20, 10, {GenreArcade, GenrePlatformer, GenreRolePlaying, GenreAdventure, Genre3DAction}),  // 106
    Fit(35, 15, {GenreArcade, GenrePlatformer, GenreRolePlaying, GenreAdventure, Genre3DAction}),  // 107
    Fit(35, 15, {GenreArcade, GenrePlatformer, GenreRolePlaying, GenreAdventure, Genre3DAction}),  // 108
    Fit(20, 10, {GenreArcade, GenrePlatformer, GenreRolePlaying, GenreAdventure, Genre3DAction}),  // 109
    Fit(35, 15, {GenreSports, GenreBusiness}),                                                     // 110
    Fit(30, 15, {GenreSports, GenreBusiness}),                                                     // 111
    Fit(35, 15, {GenreSports, GenreBusiness}),                                                     // 112
    Fit(25, 10, {GenreSports, GenreFighting, GenreBusiness}),                                      // 113
    Fit(20, 10, {GenreSports, GenreBusiness}),                                                     // 114
    Fit(20, 10, {GenreSports, GenreBusiness}),                                                     // 115
    Fit(25, 10, {GenreSports, GenreBusiness}),                                                     // 116
};

// Declaring the table constexpr forces MakeScreenshotRanges to run during compilation, so the rows
// exist before any code of the program starts and do not depend on the order in which other
// globals are initialised. It also makes the table const, and a const object at namespace scope is
// visible to other source files only if an earlier declaration says extern.
constexpr ScreenshotTable kScreenshotRanges = MakeScreenshotRanges();

// Finds the row of a year by plain subtraction, without a search. The result points into the table
// that was passed in, so it is valid only as long as that table lives; with kScreenshotRanges that
// is the whole run of the program. Choosing the range for a B within the row is left to the
// caller.
const ScreenshotRow* FindScreenshotRow(const ScreenshotTable& table, int32_t year) {
  // A year before the first row has no screenshots, and the subtraction below would give a
  // negative index, so the caller gets null and has to test for it before reading any range. This
  // is the only case that returns null.
  if (year < kFirstScreenshotYear) return nullptr;
  // Later years share the last row, so a game of 2010 is looked up as one of 2003 and still gets a
  // picture. The year is a copy, so the caller's value does not change. If a row is added for a
  // new year, kLastScreenshotRowYear has to move with it, or the new row is never reached.
  if (year > kLastScreenshotRowYear) year = kLastScreenshotRowYear;
  // After the two checks the year lies between the first and the last row, so the index cannot
  // leave the table as long as both constants match the rows: 1980 gives index 0, 1988 gives 8,
  // and 2003 or anything later gives 23.
  return &table[year - kFirstScreenshotYear];
}
