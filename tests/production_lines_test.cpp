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
#include "state/records.h"
#include "tests/support/test_support.h"

namespace {

constexpr int32_t kGame = 5;

class ProductionLinesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    support::ZeroPersistedState();
    g_year = 1990;
    g_dayOfYear = 100;
    g_money = 0;
    g_games[kGame].owner = OwnerPlayer;
    g_games[kGame].unitCost = 13;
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
  const Case cases[] = {
      {"2 machines at speed 3", Line(2, 3, 1000), 0, 300, 700, -3900},
      {"the rest of the order is smaller", Line(2, 3, 100), 0, 100, 0, -1300},
      {"the rest equals the output", Line(2, 3, 300), 0, 300, 0, -3900},
      {"no limit", Line(1, 5, -50), 0, 250, -50, -3250},
      {"money exactly at the bound", Line(2, 3, 1000), -100000, 300, 700, -103900},
      {"money one dollar below it", Line(2, 3, 1000), -100001, 0, 1000, -100001},
      {"speed 0", Line(2, 0, 1000), 0, 0, 1000, 0},
      {"no machines", Line(0, 3, 1000), 0, 0, 1000, 0},
      {"switched off", Line(2, 3, 1000, 0), 0, 0, 1000, 0},
      {"nothing ordered", Line(2, 3, 0), 0, 0, 0, 0},
      {"empty line", Line(2, 3, 1000, 1, 0), 0, 0, 1000, 0},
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
    EXPECT_EQ(g_games[kGame].productionCost, 1000 + c.units * 13);
    EXPECT_EQ(g_runningAccounts[AccountProduction], c.units * 13);
    EXPECT_EQ(g_productionLines[1].quantity, c.quantityAfter);
    EXPECT_EQ(g_money, c.moneyAfter);
    // Nothing else of the line changes.
    EXPECT_EQ(g_productionLines[1].running, c.line.running);
    EXPECT_EQ(g_productionLines[1].machines, c.line.machines);
  }
}

TEST_F(ProductionLinesTest, AnOrderOf1000At300ADayIsDoneOnTheFourthDayWithTheLineLetter) {
  g_money = 50000;
  g_productionLines[0] = Line(2, 3, 1000);
  const int32_t stockAfter[4] = {300, 600, 900, 1000};
  const int32_t quantityAfter[4] = {700, 400, 100, 0};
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
  EXPECT_EQ(g_money, 50000 - 13000);
  EXPECT_EQ(g_runningAccounts[AccountProduction], 13000);
  EXPECT_EQ(g_games[kGame].productionCost, 13000);
  // A stopped line makes nothing more.
  RunProductionLines();
  EXPECT_EQ(g_games[kGame].stock, 1000);
}

// The same order through the clock's whole day changes (days 101 to 104 of 1990, no month start):
// the step table runs the lines before the events step, so the fourth day both makes the last 100
// units and stops the line with letter 5.
TEST_F(ProductionLinesTest, TheDayChangeMakesTheOrderAndPostsItsLetterOnTheFourthDay) {
  g_sceneId = SceneOffice;
  g_framesPerClockStep = kNormalFramesPerClockStep;
  g_money = 50000;
  g_productionLines[0] = Line(2, 3, 1000);
  auto letterFive = [] {
    for (const MailEntry& entry : g_mailbox) {
      if (entry.used && entry.letterId == 5) return true;
    }
    return false;
  };
  for (int day = 1; day <= 3; ++day) {
    RunDayChange();
    ASSERT_FALSE(letterFive()) << "day " << day;
    EXPECT_EQ(g_games[kGame].stock, 300 * day);
  }
  RunDayChange();
  EXPECT_TRUE(letterFive());
  EXPECT_EQ(g_dayOfYear, 104);
  EXPECT_EQ(g_games[kGame].stock, 1000);
  EXPECT_EQ(g_games[kGame].productionCost, 13000);
  EXPECT_EQ(g_runningAccounts[AccountProduction], 13000);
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
  EXPECT_EQ(g_games[kGame].stock, 2500);
  EXPECT_EQ(g_productionLines[2].quantity, -50);
  EXPECT_EQ(g_productionLines[2].running, 1);
  EXPECT_EQ(g_money, 50000 - 2500 * 13);
  EXPECT_EQ(PostedLetters(), std::vector<int32_t>{});
}

TEST_F(ProductionLinesTest, TwoLinesOfOneGameFillItsOneStock) {
  g_money = 50000;
  g_productionLines[0] = Line(2, 3, 1000);
  g_productionLines[2] = Line(1, 2, -50);
  RunProductionLines();
  EXPECT_EQ(g_games[kGame].stock, 300 + 100);
  EXPECT_EQ(g_games[kGame].productionCost, 400 * 13);
  EXPECT_EQ(g_money, 50000 - 400 * 13);
}

TEST_F(ProductionLinesTest, EachLineTestsTheMoneyAtItsOwnTurn) {
  struct Case {
    const char* what;
    int32_t moneyBefore;
    int32_t line1Units;
    int32_t moneyAfter;
  };
  // Line 0 makes 300 units at 13 $ (3,900 $); line 1 makes 100 units at 13 $ (1,300 $) if the money
  // after line 0 is still at -100,000 or more.
  const Case cases[] = {
      {"line 0 takes the money below the bound", -97000, 0, -100900},
      {"line 0 leaves it exactly at the bound", -96100, 100, -101300},
      {"line 0 leaves it one dollar below", -96101, 0, -100001},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    g_games[kGame].stock = 0;
    g_games[7].owner = OwnerPlayer;
    g_games[7].unitCost = 13;
    g_games[7].stock = 0;
    g_productionLines[0] = Line(2, 3, 1000);
    g_productionLines[1] = {1, 7, 1, 2, 2000, 1, {}};
    g_money = c.moneyBefore;
    RunProductionLines();
    EXPECT_EQ(g_games[kGame].stock, 300);
    EXPECT_EQ(g_games[7].stock, c.line1Units);
    EXPECT_EQ(g_productionLines[1].quantity, 2000 - c.line1Units);
    EXPECT_EQ(g_money, c.moneyAfter);
  }
}

TEST_F(ProductionLinesTest, AHugeOutputIsHeldAtTheLargestValuesRatherThanWrapping) {
  // 100,000,000 machines at speed 5 make 25,000,000,000 units a day at 13 $ each.
  g_productionLines[0] = Line(100000000, 5, -50);
  RunProductionLines();
  EXPECT_EQ(g_games[kGame].stock, INT32_MAX);
  EXPECT_EQ(g_games[kGame].productionCost, INT32_MAX);
  EXPECT_EQ(g_runningAccounts[AccountProduction], INT32_MAX);
  EXPECT_EQ(g_money, -INT32_MAX);
  // An order larger than a 32-bit day's output is lowered by what was made.
  g_money = 0;
  g_games[kGame].stock = 0;
  g_productionLines[0] = Line(10000000, 5, 2000000000);  // 2,500,000,000 units a day: all 2e9 come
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
