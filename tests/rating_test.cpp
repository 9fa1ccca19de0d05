// The rating of games: the rules and their noise on hand-made records, the final rating of a
// finished project with its reviews, staff learning and screenshot, and the preview.
#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

#include "clock/clock.h"
#include "development/development.h"
#include "engine/random.h"
#include "engine/scratch.h"
#include "rating/rating.h"
#include "rivals/rivals.h"
#include "state/newgame.h"
#include "state/records.h"
#include "testing/testing.h"
#include "tests/support/test_support.h"

namespace {

// ---------------------------------------------------------------------------------------------
// Hand-made records

struct Feature {
  int32_t task;
  int32_t points;
  int32_t flag = 1;  // 1 finished; anything else counts as not
};

struct RecordSpec {
  int32_t genre = 0;
  std::array<int32_t, 2> subs{};
  std::array<int32_t, 4> extras{};
  std::array<int32_t, 3> levels{};
  std::array<int32_t, 4> sliders{};
  int32_t licence = 0;
  std::vector<Feature> features = {};
};

GameRecord MakeRecord(const RecordSpec& spec) {
  GameRecord game{};
  game.genre = spec.genre;
  for (int k = 0; k < 2; ++k) game.subGenres[k] = spec.subs[k];
  for (int k = 0; k < 4; ++k) game.extras[k] = spec.extras[k];
  for (int k = 0; k < 3; ++k) game.levelOptions[k] = spec.levels[k];
  for (int k = 0; k < 4; ++k) game.sliders[k] = spec.sliders[k];
  game.licenceId = spec.licence;
  for (const Feature& f : spec.features) {
    game.taskDone[f.task - 1] = f.flag;
    game.taskQuality[f.task - 2] = f.points;
  }
  return game;
}

struct Scores {
  int32_t a, b, c, r;
  bool operator==(const Scores&) const = default;
};
std::ostream& operator<<(std::ostream& out, const Scores& s) {
  return out << "A " << s.a << ", B " << s.b << ", C " << s.c << ", rating " << s.r;
}

// ---------------------------------------------------------------------------------------------
// Generator states by the draws they give

// A draw rand() % modulus that must come out in low..high.
struct Draw {
  int32_t modulus;
  int32_t low;
  int32_t high;
};
Draw Is(int32_t modulus, int32_t value) { return {modulus, value, value}; }
Draw In(int32_t modulus, int32_t low, int32_t high) { return {modulus, low, high}; }
const Draw kAny = {1, 0, 0};
const Draw kLose = {10, 0, 5};  // the coin that takes points
const Draw kGain = {10, 6, 9};  // the coin that adds points
std::vector<Draw> Repeat(const Draw& draw, int times) { return std::vector<Draw>(times, draw); }
std::vector<Draw> Join(std::initializer_list<std::vector<Draw>> parts) {
  std::vector<Draw> all;
  for (const auto& part : parts) all.insert(all.end(), part.begin(), part.end());
  return all;
}

// Puts the generator at the first state from which the draws come out as listed.
void SetGeneratorFor(const std::vector<Draw>& draws) {
  for (uint64_t state = 1; state < (uint64_t{1} << 32); ++state) {
    g_randomState = static_cast<uint32_t>(state);
    bool all = true;
    for (const Draw& d : draws) {
      const int32_t v = GameRand() % d.modulus;
      if (v < d.low || v > d.high) {
        all = false;
        break;
      }
    }
    if (all) {
      g_randomState = static_cast<uint32_t>(state);
      return;
    }
  }
  FAIL() << "no generator state gives the draws";
}

// The state the generator reaches from `state` after `draws` draws.
uint32_t StateAfter(uint32_t state, int draws) {
  const uint32_t saved = g_randomState;
  g_randomState = state;
  for (int i = 0; i < draws; ++i) GameRand();
  const uint32_t after = g_randomState;
  g_randomState = saved;
  return after;
}

const YearFactors kFinalFactors = {kYearFactorRating, kYearFactorScores};
const YearFactors kPreviewFactors = {kPreviewYearFactorRating, kPreviewYearFactorScores};

Scores RulesOf(const GameRecord& game, int32_t year, const YearFactors& factors) {
  g_year = year;
  Scores s{0, 0, 0, 0};
  ApplyRatingRules(game, {s.a, s.b, s.c, s.r}, factors);
  return s;
}

// ---------------------------------------------------------------------------------------------
// The rules and the noise

struct CoreCase {
  const char* what;
  RecordSpec record;
  int32_t year;
  int32_t difficulty;
  Scores afterRules;
  std::vector<Draw> draws;  // every draw of the noise, in order
  Scores afterNoise;
};

// Each case worked from the rules: the base of A, extras, level options, sub-genres, the genre's
// block (features, mix, sliders), the year factors, the licence, the cap; then the noise.
const CoreCase kCoreCases[] = {
    {"nothing chosen or finished, no genre",
     {},
     1995,
     0,
     // A = 15; rating -9 (extras) - 5 (level options).
     {15, 0, 0, -14},
     // Rating: lose 1; A: gain 3; B and C below 1 take no coin: -1 and -0; floors for the
     // rating (4 + 3), B (0 + 3) and C (2 + 3).
     {kLose, Is(2, 1), kGain, Is(5, 3), Is(2, 1), Is(2, 0), Is(5, 4), Is(5, 0), Is(5, 2)},
     {18, 3, 5, 7}},
    {"two fitting sub-genres, features of every target, sliders; no factor after 2005",
     {.genre = 1,
      .subs = {2, 3},
      .extras = {1, 0, 1, 0},
      .levels = {0, 1, 0},
      .sliders = {1, 0, 2, 4},
      .features = {{4, 137}, {2, 49}, {32, 0}, {5, 100}, {19, 400, 0}, {6, 500, 2}}},
     2006,
     1,
     // A = 15 + (137 + 49 + 100 + 500 + 400) / 100 = 26, + 137/50 + 30 = 58; B = 0 + 10; C = 0 + 5.
     // Rating: +1 (extras) + 3 (middle level) + 5 + 5 (sub-genres) + 100/50 + 10 (task 5)
     // + 58/2 + 10/4 + 58/5 (mix: 29 + 2 + 11) + 2 + 0 + 2 - 2 (sliders) = 70. Tasks 19 (flag 0)
     // and 6 (flag 2) add nothing.
     {58, 10, 5, 70},
     // Rating: lose 6; A: gain 4; B: lose 3; C: lose 6, to -1, floored to 1 + 3.
     {kLose, Is(7, 6), kGain, Is(5, 4), kLose, Is(7, 3), kLose, Is(7, 6), Is(5, 1)},
     {62, 7, 4, 64}},
    {"one sub-genre in both slots, a licence that counts it the other way, a negative rating in 1981",
     {.genre = 1, .subs = {11, 11}, .licence = 5},
     1981,
     2,
     // Rating: -14 - 10 (sub-genre 11 once, no empty slot) + 15/2 + 0 + 15/5 (mix) - 2 - 2
     // (sliders at 0) = -18; 1981: -18 * 370 / 100 = -66 (toward zero); A = 15 * 380 / 100 = 57.
     // Licence 5: main genre 1 does not fit (-25), sub-genre 11 does (+10): -81.
     {57, 0, 0, -81},
     // Rating: gain 4, still below 1; A: lose 11; B: -0, C: -5; floors 0 + 3, 4 + 3, 2 + 3.
     {kGain, Is(5, 4), kLose, Is(12, 11), Is(12, 0), Is(12, 5), Is(5, 0), Is(5, 4), Is(5, 2)},
     {46, 7, 5, 3}},
    {"the cap: 90 stays, above 90 becomes 90; slider values 5 and -1 add nothing",
     {.genre = 2,
      .extras = {1, 1, 1, 1},
      .levels = {0, 0, 1},
      .sliders = {4, 5, -1, 2},
      .features = {{20, 7500, 0}, {31, 50}, {29, 0}, {25, 0}, {41, 0}, {42, 0}, {36, 0}, {37, 0}}},
     1995,
     0,
     // A = 15 + 7500/100 = 90; B = 50/50 + 40 + 30 + 20 = 91; C = 30 + 30 + 25 + 25 = 110.
     // Rating: +9 + 6 - 10 (empty slots) + 90/3 + 91/3 + 90/3 + 4 + 2 = 101. All capped at 90.
     {90, 90, 90, 90},
     {kGain, Is(5, 4), kGain, Is(5, 4), kLose, Is(2, 1), kLose, Is(2, 0)},
     {94, 89, 90, 94}},
    {"no main genre: sub-genres, features and sliders count nothing, the licence's sub slot does; 2005",
     {.genre = 0, .subs = {10, 0}, .levels = {1, 0, 0}, .sliders = {4, 4, 4, 4}, .licence = 20, .features = {{4, 500}}},
     2005,
     1,
     // A = 15 + 500/100 = 20; rating -9 (extras), the small level option adds 0 and no penalty.
     // 2005: -9 * 80 / 100 = -7, A 20 * 70 / 100 = 14. Licence 20: sub-genre 10 fits, +10.
     {14, 0, 0, 3},
     // Rating: lose 3, to 0; A: gain 0; B: -6; C: -0; floors for the rating, B and C.
     {kLose, Is(7, 3), kGain, Is(5, 0), Is(7, 6), Is(7, 0), Is(5, 1), Is(5, 3), Is(5, 0)},
     {14, 6, 3, 4}},
    {"the main genre in a sub-genre slot; a licence that fits the main slot but not the sub slot; 1997",
     {.genre = 8,
      .subs = {8, 0},
      .extras = {0, 1, 0, 0},
      .sliders = {1, 1, 0, 1},
      .licence = 40,
      .features = {{4, 137}, {9, 260}, {14, 75}}},
     1997,
     2,
     // A = 15 + 472/100 = 19, + 137/50 + 55 = 76; B = 75/50 + 10 = 11. Rating: -5 (extras) - 5
     // (no level) - 5 (empty slot) + 0 (genre 8 with itself) + 260/50 + 15 + 76/3 + 11/3 + 76/3
     // + 2 + 2 + 0 + 0 = 62. 1997: rating 55, A 68, B 9. Licence 40: +25 for genre 8 in the main
     // slot, -10 for genre 8 in a sub slot.
     {68, 9, 0, 70},
     {kLose, Is(12, 7), kLose, Is(12, 0), kGain, Is(5, 2), Is(12, 3), Is(5, 2)},
     {68, 11, 5, 63}},
    {"the largest licence gain, a sub-genre that does not go with the main genre; 2003",
     {.genre = 2, .subs = {4, 5}, .extras = {1, 1, 1, 1}, .levels = {0, 1, 0}, .sliders = {2, 1, 1, 1}, .licence = 8},
     2003,
     0,
     // Rating: +9 + 3 + 5 - 10 (sub-genres) + 15/3 + 0 + 15/3 + 0 = 17; 2003: 13; A 15 * 70 / 100
     // = 10. Licence 8: +35 + 15 + 15.
     {10, 0, 0, 78},
     {kGain, Is(5, 1), kGain, Is(5, 2), Is(2, 0), Is(2, 1), Is(5, 0), Is(5, 4)},
     {12, 3, 7, 79}},
    {"values outside the tables: sub-genre slots 16 and -1, slider values, licence 117; no factor in 1979",
     {.genre = 3,
      .subs = {16, -1},
      .extras = {1, 0, 0, 0},
      .levels = {1, 0, 0},
      .sliders = {5, -1, 7, 4},
      .licence = 117},
     1979,
     0,
     // Rating: +3 - 6 (extras), no level penalty, the slots neither cost nor score, 15/2 + 15/5,
     // slider 3 at 4: -2.
     {15, 0, 0, 5},
     {kLose, Is(2, 1), kLose, Is(2, 1), Is(2, 1), Is(2, 1), Is(5, 2), Is(5, 3)},
     {14, 5, 6, 4}},
};

TEST(Rating, RulesAndNoiseOfHandMadeRecords) {
  for (const CoreCase& c : kCoreCases) {
    SCOPED_TRACE(c.what);
    const GameRecord game = MakeRecord(c.record);
    g_difficulty = c.difficulty;
    g_randomState = 12345;
    EXPECT_EQ(RulesOf(game, c.year, kFinalFactors), c.afterRules);
    EXPECT_EQ(g_randomState, 12345u) << "the rules draw nothing";

    SetGeneratorFor(c.draws);
    const uint32_t start = g_randomState;
    Scores s{0, 0, 0, 0};
    RateGameRecord(game, {s.a, s.b, s.c, s.r}, kFinalFactors);
    EXPECT_EQ(s, c.afterNoise);
    EXPECT_EQ(g_randomState, StateAfter(start, static_cast<int>(c.draws.size()))) << "the draws taken";
  }
}

TEST(Rating, DamagedQualityTotalsDoNotOverflow) {
  struct Case {
    int32_t points;
    int32_t low, high;  // where A, B, C and the rating end
  };
  // Every feature finished with the largest or the smallest total, in 1980 (factor 400): the
  // large ones end at the cap plus the noise, the small ones below 1 and so on the floors.
  const Case cases[] = {{std::numeric_limits<int32_t>::max(), 89, 94}, {std::numeric_limits<int32_t>::min(), 3, 7}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.points);
    RecordSpec spec{.genre = 1, .licence = 8};
    for (int32_t task = 2; task <= 42; ++task) spec.features.push_back({task, c.points});
    const GameRecord game = MakeRecord(spec);
    const Scores rules = RulesOf(game, 1980, kFinalFactors);
    if (c.points > 0) {
      EXPECT_EQ(rules, (Scores{90, 90, 90, 90}));
    }
    g_difficulty = 0;
    Scores s{0, 0, 0, 0};
    RateGameRecord(game, {s.a, s.b, s.c, s.r}, kFinalFactors);
    for (int32_t v : {s.a, s.b, s.c, s.r}) {
      EXPECT_GE(v, c.low);
      EXPECT_LE(v, c.high);
    }
  }
}

TEST(Rating, ScreenshotCellsOfFinishedGames) {
  struct Case {
    int32_t year, b, cell;
  };
  const Case cases[] = {
      {1980, 50, 1},
      {1980, 51, 2},
      {1983, 81, 5},
      {1984, 84, 5},
      {1984, 85, 6},
      {1988, 80, 8},
      {1988, 81, 10},
      {1988, 90, 10},
      {1988, 91, 11},
      {1997, 94, 18},
      {1997, 95, 19},
      {2000, 89, 19},
      {2003, 61, 13},
      {2010, 61, 13},
      {2010, 92, 24},
      {2010, 93, 25},
      {1995, 0, 1},
      {1995, 100, 17},
      // Nothing matches: the stored value stays.
      {1979, 50, -7},
      {1995, 101, -7},
      {1995, -1, -7},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ScreenshotCellFor(c.year, c.b, -7), c.cell) << c.year << ", B " << c.b;
  }
}

// ---------------------------------------------------------------------------------------------
// The final rating

// A project on record 7 in 1995, day 200, at difficulty 1; nobody employed.
class FinalRatingTest : public ::testing::Test {
 protected:
  void SetUp() override {
    support::ZeroPersistedState();
    g_currentGame = 7;
    g_year = 1995;
    g_dayOfYear = 200;
    g_difficulty = 1;
  }
  GameRecord& Project() { return g_games[7]; }
};

// The second core case: after the rules A 58, B 10, C 5, rating 70.
GameRecord RichProject() { return MakeRecord(kCoreCases[1].record); }

TEST_F(FinalRatingTest, ScoresReviewsScreenshotAndTheLastWrites) {
  // One older game's values on the record must not count: the result is the same.
  for (bool stale : {false, true}) {
    SCOPED_TRACE(stale ? "a record holding older scores" : "a clear record");
    SetUp();
    Project() = RichProject();
    Project().platform = 1;
    if (stale) {
      Project().scoreA = 3;
      Project().scoreB = Project().scoreC = Project().rating = 40;
      Project().screenshotIndex = 9;
      Project().reviews[2][1] = 77;
    }
    // The staff: schedules of the employed are emptied, every other one is kept.
    g_groupAPersons[1].employed = 1;
    g_groupAPersons[1].schedule[0] = 5;
    g_groupAPersons[1].schedule[29] = 105;
    g_groupBPersons[100].employed = 1;
    g_groupBPersons[100].schedule[3] = 24;
    g_groupCPersons[50].employed = 2;  // anything but 1 is not employed
    g_groupCPersons[50].schedule[0] = 33;
    g_groupAPersons[0].employed = g_groupAPersons[101].employed = 1;
    g_groupAPersons[0].schedule[0] = g_groupAPersons[101].schedule[0] = 9;

    // The noise of the core case (A 62, B 7, C 4, rating 64), then review 0: the lower coin and
    // 2, 0, 1, 2; reviews 1..3 as they come. A 62 moves no skill.
    const std::vector<Draw> draws =
        Join({kCoreCases[1].draws, {kLose, Is(3, 2), Is(3, 0), Is(3, 1), Is(3, 2)}, Repeat(kAny, 15)});
    SetGeneratorFor(draws);
    const uint32_t start = g_randomState;
    RateFinishedGame();

    const GameRecord& game = Project();
    EXPECT_EQ((Scores{game.scoreA, game.scoreB, game.scoreC, game.rating}), (Scores{62, 7, 4, 64}));
    EXPECT_EQ(game.appeal, 64);
    EXPECT_EQ(g_lastGameRatings[0], 64);
    EXPECT_EQ((Scores{game.reviews[0][0], game.reviews[0][1], game.reviews[0][2], game.reviews[0][3]}),
              (Scores{60, 7, 3, 62}));
    const int32_t final[4] = {62, 7, 4, 64};
    for (int j = 1; j < 4; ++j) {
      SCOPED_TRACE("review " + std::to_string(j));
      // One coin for the four values: all lower or all higher, by 0..2.
      bool lower = false, higher = false;
      for (int k = 0; k < 4; ++k) {
        const int32_t d = game.reviews[j][k] - final[k];
        EXPECT_GE(d, -2);
        EXPECT_LE(d, 2);
        lower |= d < 0;
        higher |= d > 0;
      }
      EXPECT_FALSE(lower && higher);
    }
    EXPECT_EQ(game.screenshotIndex, 2);  // 1995: B 6..12
    EXPECT_EQ(game.boxVariant, 1);
    EXPECT_EQ(game.completedYear, 1995);
    EXPECT_EQ(game.completedDay, 200);
    EXPECT_EQ(game.lowStockNoticeSent, 1);
    EXPECT_EQ(g_randomState, StateAfter(start, 29));

    for (int32_t cell : g_groupAPersons[1].schedule) EXPECT_EQ(cell, 0);
    for (int32_t cell : g_groupBPersons[100].schedule) EXPECT_EQ(cell, 0);
    EXPECT_EQ(g_groupCPersons[50].schedule[0], 33);
    EXPECT_EQ(g_groupAPersons[0].schedule[0], 9);
    EXPECT_EQ(g_groupAPersons[101].schedule[0], 9);
    EXPECT_EQ(g_loopI, 101);
    EXPECT_EQ(g_loopJ, 50);
  }
}

TEST_F(FinalRatingTest, AReviewValueBelowOneIsDrawnAnewAndMayStayZero) {
  Project() = RichProject();
  // Noise: C loses 4, to 1. Review 0: the lower coin and 2 off C, so C is drawn anew as 0.
  SetGeneratorFor(Join({Repeat(kAny, 6), {kLose, Is(7, 4)}, {kLose, kAny, kAny, Is(3, 2), kAny, Is(3, 0)}}));
  RateFinishedGame();
  EXPECT_EQ(Project().scoreC, 1);
  EXPECT_EQ(Project().reviews[0][2], 0);
}

TEST_F(FinalRatingTest, StaffSkillsMoveWithScoreA) {
  // A project without a genre, its A set by the quality points of task 20 (A = 15 + points / 100);
  // the rating lands below 1 and B and C at 0, so the noise takes 9 draws and the reviews 20
  // (every final value is 3 or more) before the rolls.
  struct Case {
    const char* what;
    int32_t points;
    std::vector<Draw> noiseOfA;  // the draws of A's noise, after the rating's two
    bool staff;                  // A1, B2 and C1 employed
    std::vector<Draw> rolls;
    int32_t draws;
    std::array<int32_t, 4> skillsA1, skillsC1;
  };
  const std::array<int32_t, 4> kA1 = {2, 5, 3, 1}, kC1 = {4, 4, 6, 1};
  // Index 1 rolls 9 and succeeds: A1 draws 1, 1, 0, 1 and C1 0, 1, 0, 0; index 2 rolls 10 and fails.
  const std::vector<Draw> kEdgeRolls = {Is(100, 9), Is(2, 1), Is(2, 1), Is(2, 0), Is(2, 1),
                                        Is(2, 0),   Is(2, 1), Is(2, 0), Is(2, 0), Is(100, 10)};
  // Index 1 succeeds: A1 draws four 1, C1 four 0; index 2 fails.
  const std::vector<Draw> kOnesRolls =
      Join({{In(100, 0, 9)}, Repeat(Is(2, 1), 4), Repeat(Is(2, 0), 4), {In(100, 10, 99)}});
  const Case cases[] = {
      {"A 89..94: the skills rise", 7500, {kAny, kAny}, true, kEdgeRolls, 29 + 100 + 8, {3, 5, 3, 2}, {4, 5, 5, 1}},
      {"A 39..44: they fall; a 6 stays on a 0",
       2500,
       {kAny, kAny},
       true,
       kEdgeRolls,
       29 + 100 + 8,
       {1, 4, 3, 1},
       {4, 3, 6, 1}},
      {"A exactly 44 falls", 2900, {kLose, Is(2, 0)}, true, kOnesRolls, 29 + 100 + 8, {1, 4, 2, 1}, kC1},
      // Indices 1 and 2 succeed with nobody there to draw for.
      {"A exactly 80 with nobody employed still rolls",
       6500,
       {kLose, Is(2, 0)},
       false,
       {In(100, 0, 9), In(100, 0, 9)},
       29 + 100,
       kA1,
       kC1},
      // The draws that would have moved A1 and C1, had they been taken as rolls.
      {"A exactly 79: no rolls", 6400, {kLose, Is(2, 0)}, true, kOnesRolls, 29, kA1, kC1},
      {"A exactly 45: no rolls", 3000, {kLose, Is(2, 0)}, true, kOnesRolls, 29, kA1, kC1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SetUp();
    g_difficulty = 0;
    Project() = MakeRecord({.features = {{20, c.points, 0}}});
    PersonRecord& a1 = g_groupAPersons[1];
    PersonRecord& b2 = g_groupBPersons[2];
    PersonRecord& c1 = g_groupCPersons[1];
    for (int k = 0; k < 4; ++k) {
      a1.skills[k] = kA1[k];
      c1.skills[k] = kC1[k];
      b2.skills[k] = 3;
    }
    a1.employed = c1.employed = b2.employed = c.staff ? 1 : 0;
    SetGeneratorFor(Join({{kAny, kAny}, c.noiseOfA, Repeat(kAny, 25), c.rolls}));
    const uint32_t start = g_randomState;
    RateFinishedGame();
    EXPECT_EQ(g_randomState, StateAfter(start, c.draws));
    EXPECT_EQ(std::to_array(a1.skills), c.skillsA1);
    EXPECT_EQ(std::to_array(c1.skills), c.skillsC1);
    EXPECT_EQ(std::to_array(b2.skills), (std::array<int32_t, 4>{3, 3, 3, 3}));
    EXPECT_EQ(g_loopI, 101);
  }
}

TEST_F(FinalRatingTest, BoxVariantDateAndTheScreenshotBefore1980) {
  struct Case {
    int32_t year, platform, storedBox, box;
  };
  const Case cases[] = {{1993, 0, 0, 1}, {1993, 1, 0, 1}, {1993, 2, 0, 0},
                        {1992, 0, 0, 0}, {1992, 2, 1, 1}, {1979, 0, 0, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.year) + ", platform " + std::to_string(c.platform));
    SetUp();
    g_year = c.year;
    Project().platform = c.platform;
    Project().boxVariant = c.storedBox;
    Project().screenshotIndex = 7;
    RateFinishedGame();
    EXPECT_EQ(Project().boxVariant, c.box);
    EXPECT_EQ(Project().completedYear, c.year);
    EXPECT_EQ(Project().completedDay, 200);
    if (c.year < 1980) {
      EXPECT_EQ(Project().screenshotIndex, 7);
    }
  }
}

// ---------------------------------------------------------------------------------------------
// The preview

// Genre 1 with sub-genres 2 and 3, no extras or level option, sliders at 1, tasks 2 and 32 done
// with 0 points: before the factors A 15, B 10, C 5 and rating -14 + 10 + 7 + 2 + 3 + 2 = 10.
GameRecord SmallProject() {
  return MakeRecord({.genre = 1, .subs = {2, 3}, .sliders = {1, 1, 1, 1}, .features = {{2, 0}, {32, 0}}});
}

TEST(Preview, YearFactorsDifferFromTheFinalOnesFrom2003To2005) {
  struct Case {
    int32_t year;
    Scores final, preview;
  };
  const Case cases[] = {
      {2002, {10, 7, 3, 8}, {10, 7, 3, 8}},  // rating 80 %, scores 70 % in both
      {2003, {10, 7, 3, 8}, {9, 6, 3, 8}},   // the preview's scores 60 %
      {2004, {10, 7, 3, 8}, {9, 6, 3, 8}},
      {2005, {10, 7, 3, 8}, {7, 5, 2, 7}},  // the preview's rating 70 %, scores 50 %
      {2006, {15, 10, 5, 10}, {15, 10, 5, 10}},
  };
  const GameRecord game = SmallProject();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.year);
    EXPECT_EQ(RulesOf(game, c.year, kFinalFactors), c.final);
    EXPECT_EQ(RulesOf(game, c.year, kPreviewFactors), c.preview);
  }
}

TEST(Preview, WritesOnlyTheFourValuesAndDrawsEightToTwelveTimes) {
  struct Case {
    const char* what;
    std::vector<Draw> draws;
    Scores result;
  };
  // 2005 at difficulty 2: A 7, B 5, C 2, rating 7 before the noise.
  const Case cases[] = {
      {"every value gains: no floor",
       {kGain, Is(5, 1), kGain, Is(5, 0), kGain, Is(5, 3), kGain, Is(5, 4)},
       {7, 8, 6, 8}},
      {"every value falls below 1: four floors",
       {kLose, In(12, 7, 11), kLose, In(12, 7, 11), kLose, In(12, 5, 11), kLose, In(12, 2, 11), Is(5, 0), Is(5, 4),
        Is(5, 2), Is(5, 1)},
       {7, 5, 4, 3}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    support::ZeroPersistedState();
    g_currentGame = 5;
    g_games[5] = SmallProject();
    g_groupAPersons[4].employed = 1;
    g_groupAPersons[4].schedule[0] = 3;
    g_year = 2005;
    g_difficulty = 2;
    std::vector<GameRecord> games(std::begin(g_games), std::end(g_games));
    std::vector<PersonRecord> staff(std::begin(g_groupAPersons), std::end(g_groupAPersons));
    SetGeneratorFor(c.draws);
    const uint32_t start = g_randomState;
    PreviewGameRating();
    EXPECT_EQ((Scores{g_testScoreA, g_testScoreB, g_testScoreC, g_testRating}), c.result);
    EXPECT_EQ(g_randomState, StateAfter(start, static_cast<int>(c.draws.size())));
    EXPECT_EQ(std::memcmp(games.data(), g_games, sizeof g_games), 0) << "the records are untouched";
    EXPECT_EQ(std::memcmp(staff.data(), g_groupAPersons, sizeof g_groupAPersons), 0) << "the staff too";
  }
}

}  // namespace
