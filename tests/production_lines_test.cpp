// The production lines' day: the units each loaded and running line makes, what they cost, the
// money bound at each line's turn; the events step that stops a finished order; and the release
// date that packaging, production and the rivals stamp.
#include <gtest/gtest.h>

#include <climits>
#include <cstring>
#include <string>
#include <vector>

#include "clock/clock.h"
#include "clock/event_days.h"
#include "clock/statements.h"
#include "engine/random.h"
#include "engine/scene_ids.h"
#include "engine/scene_values.h"
#include "market/production_days.h"
#include "market/release_date.h"
#include "state/production_rules.h"
#include "state/records.h"
#include "tests/support/test_support.h"

namespace {

constexpr int32_t kGame = 5;
constexpr int32_t kUnitCost = 13;

// What a line of these machines at this speed makes in a day, by the production rule.
constexpr int32_t Output(int32_t machines, int32_t speed) { return machines * speed * kUnitsPerMachineAndSpeed; }
// The line most cases run: 2 machines at speed 3, and an order it works through in three days and
// a part of a fourth.
constexpr int32_t kOutput = Output(2, 3);
constexpr int32_t kOrder = 3 * kOutput + kOutput / 3;
static_assert(kOutput / 3 > 0 && kOutput % 3 == 0, "the fourth day makes a third of a day's output");

class ProductionLinesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    support::ZeroPersistedState();
    g_year = 1990;
    g_dayOfYear = 100;
    g_money = 0;
    g_games[kGame].owner = OwnerPlayer;
    g_games[kGame].unitCost = kUnitCost;
    g_randomState = 1;
  }
  support::TempFolder workDir_{true};
};

// A loaded line of game kGame.
ProductionLineRecord Line(int32_t machines, int32_t speed, int32_t quantity, int32_t running = 1, int32_t loaded = 1) {
  return {loaded, kGame, machines, speed, quantity, running, {}};
}

std::vector<int32_t> PostedLetters() {
  std::vector<int32_t> letters;
  for (const MailEntry& entry : g_mailbox) {
    if (entry.used) letters.push_back(entry.letterId);
  }
  return letters;
}

TEST_F(ProductionLinesTest, OneLineMakesItsOutputOrTheRestOfItsOrderWhileTheMoneyAllows) {
  struct Case {
    const char* what;
    ProductionLineRecord line;
    int32_t moneyBefore;
    int32_t units;
    int32_t quantityAfter;
    int32_t moneyAfter;
  };
  constexpr int32_t kSmallRest = kOutput / 3;
  constexpr int32_t kCost = kOutput * kUnitCost;
  const Case cases[] = {
      {"2 machines at speed 3", Line(2, 3, kOrder), 0, kOutput, kOrder - kOutput, -kCost},
      {"the rest of the order is smaller", Line(2, 3, kSmallRest), 0, kSmallRest, 0, -kSmallRest * kUnitCost},
      {"the rest equals the output", Line(2, 3, kOutput), 0, kOutput, 0, -kCost},
      {"no limit", Line(1, 5, -50), 0, Output(1, 5), -50, -Output(1, 5) * kUnitCost},
      {"money exactly at the bound", Line(2, 3, kOrder), -100000, kOutput, kOrder - kOutput, -100000 - kCost},
      {"money one dollar below it", Line(2, 3, kOrder), -100001, 0, kOrder, -100001},
      {"speed 0", Line(2, 0, kOrder), 0, 0, kOrder, 0},
      {"no machines", Line(0, 3, kOrder), 0, 0, kOrder, 0},
      {"switched off", Line(2, 3, kOrder, 0), 0, 0, kOrder, 0},
      {"nothing ordered", Line(2, 3, 0), 0, 0, 0, 0},
      {"empty line", Line(2, 3, kOrder, 1, 0), 0, 0, kOrder, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::memset(g_productionLines, 0, sizeof g_productionLines);
    std::memset(g_runningAccounts, 0, sizeof g_runningAccounts);
    g_games[kGame].stock = 40;
    g_games[kGame].productionCost = 1000;
    g_productionLines[1] = c.line;
    g_money = c.moneyBefore;
    RunProductionLines();
    EXPECT_EQ(g_games[kGame].stock, 40 + c.units);
    EXPECT_EQ(g_games[kGame].productionCost, 1000 + c.units * kUnitCost);
    EXPECT_EQ(g_runningAccounts[AccountProduction], c.units * kUnitCost);
    EXPECT_EQ(g_productionLines[1].quantity, c.quantityAfter);
    EXPECT_EQ(g_money, c.moneyAfter);
    // Nothing else of the line changes.
    EXPECT_EQ(g_productionLines[1].running, c.line.running);
    EXPECT_EQ(g_productionLines[1].machines, c.line.machines);
  }
}

TEST_F(ProductionLinesTest, AnOrderOfThreeDaysAndABitIsDoneOnTheFourthDayWithTheLineLetter) {
  g_money = 50000;
  g_productionLines[0] = Line(2, 3, kOrder);
  const int32_t stockAfter[4] = {kOutput, 2 * kOutput, 3 * kOutput, kOrder};
  const int32_t quantityAfter[4] = {kOrder - kOutput, kOrder - 2 * kOutput, kOrder - 3 * kOutput, 0};
  for (int day = 0; day < 4; ++day) {
    SCOPED_TRACE("day " + std::to_string(day + 1));
    RunProductionLines();
    support::SetGeneratorWhere(support::NoRandomEventDraws);
    RunDailyEvents();
    EXPECT_EQ(g_games[kGame].stock, stockAfter[day]);
    EXPECT_EQ(g_productionLines[0].quantity, quantityAfter[day]);
    EXPECT_EQ(g_productionLines[0].running, day < 3 ? 1 : 0);
    EXPECT_EQ(PostedLetters(), day < 3 ? std::vector<int32_t>{} : std::vector<int32_t>{5});
  }
  EXPECT_EQ(g_money, 50000 - kOrder * kUnitCost);
  EXPECT_EQ(g_runningAccounts[AccountProduction], kOrder * kUnitCost);
  EXPECT_EQ(g_games[kGame].productionCost, kOrder * kUnitCost);
  // A stopped line makes nothing more.
  RunProductionLines();
  EXPECT_EQ(g_games[kGame].stock, kOrder);
}

// The same order through the clock's whole day changes (days 101 to 104 of 1990, no month start):
// the step table runs the lines before the events step, so the fourth day both makes the order's
// last units and stops the line with letter 5.
TEST_F(ProductionLinesTest, TheDayChangeMakesTheOrderAndPostsItsLetterOnTheFourthDay) {
  g_sceneId = SceneOffice;
  g_framesPerClockStep = kNormalFramesPerClockStep;
  g_money = 50000;
  g_productionLines[0] = Line(2, 3, kOrder);
  auto letterFive = [] {
    for (const MailEntry& entry : g_mailbox) {
      if (entry.used && entry.letterId == 5) return true;
    }
    return false;
  };
  for (int day = 1; day <= 3; ++day) {
    RunDayChange();
    ASSERT_FALSE(letterFive()) << "day " << day;
    EXPECT_EQ(g_games[kGame].stock, kOutput * day);
  }
  RunDayChange();
  EXPECT_TRUE(letterFive());
  EXPECT_EQ(g_dayOfYear, 104);
  EXPECT_EQ(g_games[kGame].stock, kOrder);
  EXPECT_EQ(g_games[kGame].productionCost, kOrder * kUnitCost);
  EXPECT_EQ(g_runningAccounts[AccountProduction], kOrder * kUnitCost);
  EXPECT_EQ(g_productionLines[0].quantity, 0);
  EXPECT_EQ(g_productionLines[0].running, 0);
}

TEST_F(ProductionLinesTest, AnUnlimitedLineRunsEveryDayWithoutALetter) {
  g_money = 50000;
  g_productionLines[2] = Line(1, 5, -50);
  for (int day = 1; day <= 10; ++day) {
    RunProductionLines();
    support::SetGeneratorWhere(support::NoRandomEventDraws);
    RunDailyEvents();
  }
  EXPECT_EQ(g_games[kGame].stock, 10 * Output(1, 5));
  EXPECT_EQ(g_productionLines[2].quantity, -50);
  EXPECT_EQ(g_productionLines[2].running, 1);
  EXPECT_EQ(g_money, 50000 - 10 * Output(1, 5) * kUnitCost);
  EXPECT_EQ(PostedLetters(), std::vector<int32_t>{});
}

TEST_F(ProductionLinesTest, TwoLinesOfOneGameFillItsOneStock) {
  g_money = 50000;
  g_productionLines[0] = Line(2, 3, kOrder);
  g_productionLines[2] = Line(1, 2, -50);
  RunProductionLines();
  const int32_t both = kOutput + Output(1, 2);
  EXPECT_EQ(g_games[kGame].stock, both);
  EXPECT_EQ(g_games[kGame].productionCost, both * kUnitCost);
  EXPECT_EQ(g_money, 50000 - both * kUnitCost);
}

TEST_F(ProductionLinesTest, EachLineTestsTheMoneyAtItsOwnTurn) {
  struct Case {
    const char* what;
    int32_t moneyBefore;
    int32_t line1Units;
    int32_t moneyAfter;
  };
  // Line 0 makes its day's output; line 1, 1 machine at speed 2, makes its own if the money after
  // line 0 is still at the bound of -100,000 or above.
  constexpr int32_t kBound = -100000;
  constexpr int32_t kCost0 = kOutput * kUnitCost;
  constexpr int32_t kUnits1 = Output(1, 2);
  const Case cases[] = {
      {"line 0 takes the money below the bound", kBound + kCost0 - 900, 0, kBound - 900},
      {"line 0 leaves it exactly at the bound", kBound + kCost0, kUnits1, kBound - kUnits1 * kUnitCost},
      {"line 0 leaves it one dollar below", kBound + kCost0 - 1, 0, kBound - 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    g_games[kGame].stock = 0;
    g_games[7].owner = OwnerPlayer;
    g_games[7].unitCost = kUnitCost;
    g_games[7].stock = 0;
    g_productionLines[0] = Line(2, 3, kOrder);
    g_productionLines[1] = {1, 7, 1, 2, kOrder, 1, {}};
    g_money = c.moneyBefore;
    RunProductionLines();
    EXPECT_EQ(g_games[kGame].stock, kOutput);
    EXPECT_EQ(g_games[7].stock, c.line1Units);
    EXPECT_EQ(g_productionLines[1].quantity, kOrder - c.line1Units);
    EXPECT_EQ(g_money, c.moneyAfter);
  }
}

TEST_F(ProductionLinesTest, AHugeOutputIsHeldAtTheLargestValuesRatherThanWrapping) {
  // 100,000,000 machines at speed 5 make billions of units a day, more than 32 bits hold.
  g_productionLines[0] = Line(100000000, 5, -50);
  RunProductionLines();
  EXPECT_EQ(g_games[kGame].stock, INT32_MAX);
  EXPECT_EQ(g_games[kGame].productionCost, INT32_MAX);
  EXPECT_EQ(g_runningAccounts[AccountProduction], INT32_MAX);
  EXPECT_EQ(g_money, -INT32_MAX);
  // An order larger than a 32-bit day's output is lowered by what was made.
  g_money = 0;
  g_games[kGame].stock = 0;
  static_assert(int64_t{10000000} * 5 * kUnitsPerMachineAndSpeed > 2000000000);
  g_productionLines[0] = Line(10000000, 5, 2000000000);  // more units a day than the order: all 2e9 come
  RunProductionLines();
  EXPECT_EQ(g_games[kGame].stock, 2000000000);
  EXPECT_EQ(g_productionLines[0].quantity, 0);
}

TEST_F(ProductionLinesTest, TheReleaseDateIsTheFirstDayOfTheNextMonth) {
  struct Case {
    int32_t today;
    int32_t year;
    int32_t day;
  };
  const Case cases[] = {
      {1, 1985, 32},    {20, 1985, 32},   {31, 1985, 32},   {32, 1985, 61},   {60, 1985, 61},
      {61, 1985, 92},   {121, 1985, 122}, {182, 1985, 183}, {305, 1985, 306}, {306, 1985, 336},
      {335, 1985, 336}, {336, 1986, 1},   {350, 1986, 1},   {366, 1986, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("day " + std::to_string(c.today));
    g_year = 1985;
    g_dayOfYear = c.today;
    StampReleaseDate(300);
    EXPECT_EQ(g_games[300].releaseYear, c.year);
    EXPECT_EQ(g_games[300].releaseDay, c.day);
  }
  // An index outside the records 0..300 stamps nothing.
  g_dayOfYear = 20;
  StampReleaseDate(301);
  StampReleaseDate(-1);
  EXPECT_EQ(g_games[301].releaseDay, 0);
  EXPECT_EQ(g_games[301].releaseYear, 0);
}

}  // namespace
