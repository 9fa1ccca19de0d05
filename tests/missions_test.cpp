#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "clock/bank.h"
#include "clock/clock.h"
#include "clock/shares.h"
#include "clock/statements.h"
#include "dialogs/dialogs.h"
#include "engine/frame.h"
#include "engine/input.h"
#include "engine/pointer.h"
#include "engine/scene_ids.h"
#include "engine/scene_values.h"
#include "engine/scratch.h"
#include "platform/platform.h"
#include "rivals/rivals.h"
#include "state/missions.h"
#include "state/newgame.h"
#include "state/records.h"
#include "state/small_files.h"
#include "tests/support/scene_mouse.h"
#include "tests/support/test_support.h"

namespace {

// A working folder with save/ for the town and mission files.
class MissionTest : public support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    std::memset(g_missionDone, 0, sizeof g_missionDone);
    ResetGameState();
  }
  void TearDown() override {
    SetGameFileWriteFault(-1);
    EngineTest::TearDown();
  }
  // The mission file as the game finds it, whatever the case of its name.
  static std::string MissionFile() {
    std::string bytes;
    if (FILE* f = OpenGameFile("save\\Missionen.dat", "rb")) {
      char buffer[128];
      for (size_t n; (n = std::fread(buffer, 1, sizeof buffer, f)) > 0;) bytes.append(buffer, n);
      std::fclose(f);
    }
    return bytes;
  }

  support::TempFolder folder_{true};
};

// ---------------------------------------------------------------------------------------------
// Mission select

class MissionSelectTest : public MissionTest {
 protected:
  void SetUp() override {
    MissionTest::SetUp();
    g_companyName[0] = 'A';
    EnterScreen();
  }
  void EnterScreen() {
    g_sceneId = SceneMissionSelect;
    g_sceneLoaded = 0;
    RunFrame();
  }
  void Click(int32_t x, int32_t y, int32_t state) { support::LeftButtonFrame(x, y, state); }
  // A press in the middle of a mission's button.
  void PressMission(int32_t n) {
    static const int32_t kX[15] = {222, 311, 401, 491, 581, 581, 491, 401, 311, 222, 222, 311, 401, 491, 581};
    static const int32_t kY[3] = {257, 317, 377};
    Click(kX[n], kY[n / 5], 1);
  }
  void PressStart() {
    Click(600, 440, 1);
    Click(600, 440, 2);
  }
};

struct SetupCase {
  int32_t mission;
  int32_t year;
  int32_t money[3];
  std::vector<int> researched;  // entries of row 0, as inclusive ranges
  int32_t shares[3];
  int32_t licence;
};

std::vector<int> Ranges(std::initializer_list<std::pair<int, int>> ranges) {
  std::vector<int> entries;
  for (auto [from, to] : ranges) {
    for (int e = from; e <= to; ++e) entries.push_back(e);
  }
  return entries;
}

// Every mission started at every difficulty brings its year, money, items, shares and cupboard.
TEST_F(MissionSelectTest, EachMissionStartsWithItsSetUp) {
  const SetupCase cases[] = {
      {0, 1982, {250000, 200000, 150000}, Ranges({{10, 10}, {25, 25}, {45, 45}, {55, 55}}), {68, 66, 66}, 0},
      {1, 1982, {400000, 350000, 300000}, Ranges({{10, 10}, {25, 25}, {45, 45}, {55, 55}}), {68, 66, 66}, 0},
      {2, 1984, {250000, 200000, 150000}, Ranges({{10, 16}, {25, 30}, {45, 47}, {55, 57}}), {68, 66, 66}, 0},
      {3, 1988, {250000, 200000, 150000}, Ranges({{10, 17}, {25, 32}, {45, 47}, {55, 57}}), {68, 66, 66}, 0},
      {4, 1988, {400000, 350000, 300000}, Ranges({{10, 19}, {25, 33}, {45, 49}, {55, 60}}), {68, 66, 66}, 0},
      {5, 1990, {300000, 250000, 200000}, Ranges({{10, 21}, {25, 35}, {45, 52}, {55, 61}}), {40, 80, 80}, 0},
      {6, 1992, {400000, 350000, 300000}, Ranges({{10, 23}, {25, 37}, {45, 52}, {55, 62}}), {68, 66, 66}, 0},
      {7, 1997, {500000, 400000, 300000}, Ranges({{10, 23}, {25, 40}, {45, 52}, {55, 62}}), {68, 66, 66}, 0},
      {8, 1995, {300000, 250000, 200000}, Ranges({{10, 23}, {25, 41}, {45, 52}, {55, 62}}), {68, 66, 66}, 0},
      {9, 1999, {500000, 400000, 300000}, Ranges({{10, 23}, {25, 41}, {45, 52}, {55, 62}}), {68, 66, 66}, 0},
      {10, 1997, {500000, 400000, 300000}, Ranges({{10, 23}, {25, 43}, {45, 52}, {55, 62}}), {68, 66, 66}, 82},
      {11, 2000, {500000, 400000, 300000}, Ranges({{10, 23}, {25, 43}, {45, 52}, {55, 62}}), {70, 66, 64}, 0},
      {12, 2000, {300000, 200000, 150000}, Ranges({{10, 23}, {25, 43}, {45, 52}, {55, 62}}), {100, 50, 50}, 0},
      {13, 2004, {750000, 600000, 500000}, Ranges({{10, 23}, {25, 43}, {45, 53}, {55, 64}}), {100, 50, 50}, 0},
      {14, 2001, {500000, 400000, 300000}, Ranges({{10, 23}, {25, 43}, {45, 53}, {55, 64}}), {100, 50, 50}, 0},
  };
  for (const SetupCase& c : cases) {
    for (int32_t difficulty = 0; difficulty < 3; ++difficulty) {
      SCOPED_TRACE("mission " + std::to_string(c.mission) + " difficulty " + std::to_string(difficulty));
      ResetGameState();
      for (int32_t& done : g_missionDone) done = 1;
      g_difficulty = difficulty;
      EnterScreen();
      PressMission(c.mission);
      ASSERT_EQ(g_mission, c.mission);
      PressStart();
      ASSERT_EQ(g_sceneId, SceneStreetView);
      EXPECT_EQ(g_year, c.year);
      EXPECT_EQ(g_money, c.money[difficulty]);
      EXPECT_EQ(g_startCapital, c.money[difficulty]);
      std::vector<int> researched;
      for (int row = 0; row < 3; ++row) {
        for (int e = 0; e <= 300; ++e) {
          if (g_researchedItems[row][e] != 0) researched.push_back(row * 1000 + e);
        }
      }
      EXPECT_EQ(researched, c.researched);
      EXPECT_EQ(g_marketShares[0], c.shares[0]);
      EXPECT_EQ(g_marketShares[1], c.shares[1]);
      EXPECT_EQ(g_marketShares[2], c.shares[2]);
      EXPECT_EQ(g_playerShareHistory[35], c.shares[0]);
      EXPECT_EQ(g_rival1ShareHistory[35], c.shares[1]);
      EXPECT_EQ(g_rival2ShareHistory[35], c.shares[2]);
      EXPECT_EQ(g_cupboardKinds[0][0], c.licence ? ItemLicence - kGridKindOffset : 0);
      EXPECT_EQ(g_cupboardValues[0][0], c.licence);
      EXPECT_EQ(g_dayOfYear, 1);
      EXPECT_EQ(g_hour, 8);
    }
  }
}

// With nothing won only missions 0 and 1 can be chosen; a press on a locked one stays unconsumed.
// Winning mission 1 opens mission 2 and no other.
TEST_F(MissionSelectTest, LockedMissionsCannotBeChosen) {
  EXPECT_EQ(g_mission, 0);
  for (int32_t n = 2; n <= 14; ++n) {
    PressMission(n);
    EXPECT_EQ(g_mission, 0) << n;
    EXPECT_EQ(g_leftClick, 1) << n;
  }
  PressMission(1);
  EXPECT_EQ(g_mission, 1);
  EXPECT_EQ(g_leftClick, 0);

  g_missionDone[0] = 1;
  PressMission(3);
  EXPECT_EQ(g_mission, 1);
  PressMission(2);
  EXPECT_EQ(g_mission, 2);
  EXPECT_TRUE(MissionOpen(2));
  EXPECT_FALSE(MissionOpen(3));
}

// The set-up follows the mission chosen last: nothing of an earlier choice remains.
TEST_F(MissionSelectTest, EarlierChoicesLeaveNothingBehind) {
  for (int32_t& done : g_missionDone) done = 1;
  PressMission(5);
  PressMission(10);
  RunFrame();  // the set-up of a new choice is written from the next frame on
  EXPECT_EQ(g_cupboardValues[0][0], 82);
  PressMission(6);
  PressStart();
  EXPECT_EQ(g_marketShares[0], 68);
  EXPECT_EQ(g_marketShares[1], 66);
  EXPECT_EQ(g_rival2ShareHistory[35], 66);
  EXPECT_EQ(g_cupboardKinds[0][0], 0);
  EXPECT_EQ(g_cupboardValues[0][0], 0);
  EXPECT_EQ(g_researchedItems[0][38], 0);  // mission 10's tasks beyond mission 6's
  EXPECT_EQ(g_year, 1992);
}

// The briefing opens from its button and closes by its button or a right press, back on the list
// with the same mission; start exists only on the list.
TEST_F(MissionSelectTest, BriefingOpensAndCloses) {
  PressMission(1);
  Click(560, 440, 1);
  Click(560, 440, 2);
  EXPECT_EQ(g_scratchA, 1);
  EXPECT_EQ(g_leftClick, 0);

  Click(600, 440, 1);
  Click(600, 440, 2);  // the close button where start is on the list
  EXPECT_EQ(g_scratchA, 0);
  EXPECT_EQ(g_sceneId, SceneMissionSelect);
  EXPECT_EQ(g_mission, 1);

  Click(560, 440, 2);
  ASSERT_EQ(g_scratchA, 1);
  g_rightClick = 1;
  RunFrame();
  EXPECT_EQ(g_scratchA, 0);
  EXPECT_EQ(g_rightClick, 0);
  EXPECT_EQ(g_mission, 1);
}

// Back leads to the new-game screen, whose reset starts over.
TEST_F(MissionSelectTest, BackRunsTheResetAgain) {
  PressMission(1);
  Click(520, 440, 2);
  EXPECT_EQ(g_sceneId, SceneNewGame);
  RunFrame();
  EXPECT_EQ(g_money, 200000);
  EXPECT_EQ(g_companyName[0], 0);
}

// The hidden name with the last logo starts with a fortune; the start capital keeps the mission's.
// Only the first 13 places count.
TEST_F(MissionSelectTest, HiddenName) {
  const struct {
    int32_t logo;
    int32_t tail;  // code in place 13
    bool fortune;
  } cases[] = {{12, 0, true}, {12, 'X', true}, {11, 0, false}};
  for (const auto& c : cases) {
    ResetGameState();
    for (int i = 0; i < kHiddenNameLength; ++i) g_companyName[i] = kHiddenCompanyName[i];
    g_companyName[13] = c.tail;
    g_companyLogo = c.logo;
    EnterScreen();
    PressStart();
    EXPECT_EQ(g_money, c.fortune ? kHiddenModeMoney : 200000) << c.logo << " " << c.tail;
    EXPECT_EQ(g_startCapital, 200000);
  }
  ResetGameState();
  for (int i = 0; i < kHiddenNameLength; ++i) g_companyName[i] = kHiddenCompanyName[i];
  g_companyName[12] = 0;
  g_companyLogo = 12;
  EnterScreen();
  PressStart();
  EXPECT_EQ(g_money, 200000);
}

// ---------------------------------------------------------------------------------------------
// The monthly check

class MissionCheckTest : public MissionTest {
 protected:
  void SetUp() override {
    MissionTest::SetUp();
    g_sceneId = SceneOffice;
    g_sceneLoaded = 1;
    g_dayOfYear = 1;
  }
  GameRecord& PlayerGame(int index) {
    GameRecord& game = g_games[index];
    game.owner = OwnerPlayer;
    game.stage = GameStageFinished;
    return game;
  }
  // One check at a date; the scene it leaves.
  int32_t CheckAt(int32_t year, int32_t day) {
    g_year = year;
    g_dayOfYear = day;
    g_sceneId = SceneOffice;
    g_sceneLoaded = 1;
    CheckMissionGoal();
    return g_sceneId;
  }
};

struct GoalCase {
  const char* what;
  int32_t mission;
  void (*arrange)(bool met);  // the goal just met, or missed by one
  int32_t deadlineYear;
  int32_t deadlineDay;  // the first check at which a miss ends the game
};

GameRecord& FinishedPlayerGame(int index) {
  GameRecord& game = g_games[index];
  game.owner = OwnerPlayer;
  game.stage = GameStageFinished;
  return game;
}

const GoalCase kGoalCases[] = {
    {"cash and savings less the loan", 1,
     [](bool met) {
       g_money = 300000;
       g_savings = 250000;
       g_loan = met ? 50000 : 50001;
     },
     1987, 1},
    {"a game of 80 finished 15 days", 2,
     [](bool met) {
       GameRecord& g = FinishedPlayerGame(7);
       g.rating = 80;
       g.daysFinished = met ? 15 : 14;
     },
     1987, 1},
    {"30,000 units", 3, [](bool met) { FinishedPlayerGame(0).unitsSold = met ? 30000 : 29999; }, 1991, 1},
    {"a million in cash and savings", 4,
     [](bool met) {
       g_money = 900000;
       g_savings = met ? 100000 : 99999;
       g_loan = 5000000;
     },
     1998, 1},
    {"a third of the market", 5, [](bool met) { g_marketShares[0] = met ? 66 : 65; }, 1992, 1},
    {"50,000 units", 6, [](bool met) { FinishedPlayerGame(300).unitsSold = met ? 50000 : 49999; }, 1997, 1},
    {"a game of 90 in genre 14", 7,
     [](bool met) {
       GameRecord& g = FinishedPlayerGame(3);
       g.daysFinished = 15;
       g.rating = 90;
       g.genre = met ? 14 : 13;
     },
     2000, 1},
    {"first place in the awards", 8, [](bool met) { g_awardGoalFlags[3] = met ? 1 : 0; }, 1998, 32},
    {"100,000 units", 9, [](bool met) { FinishedPlayerGame(1).unitsSold = met ? 100000 : 99999; }, 2004, 1},
    {"a licensed game of 90 in every score", 10,
     [](bool met) {
       GameRecord& g = FinishedPlayerGame(2);
       g.daysFinished = 15;
       g.rating = 90;
       g.scoreA = 90;
       g.scoreB = 90;
       g.scoreC = met ? 90 : 89;
       g.licenceId = 82;
     },
     1999, 1},
    {"three quarters of the market", 11, [](bool met) { g_marketShares[0] = met ? 150 : 149; }, 2004, 1},
    {"two million profit", 12,
     [](bool met) {
       GameRecord& g = FinishedPlayerGame(4);
       g.daysFinished = 15;
       g.price = 50;
       g.unitsSold = 50000;
       g.wageCost[0] = 100000;
       g.wageCost[1] = 100000;
       g.wageCost[2] = 100000;
       g.productionCost = 100000;
       g.extrasCost = 50000;
       g.levelOptionsCost = 25000;
       g.marketingSpend = met ? 25000 : 25001;
     },
     2004, 1},
    {"100,000 units in genre 13", 13,
     [](bool met) {
       GameRecord& g = FinishedPlayerGame(5);
       g.unitsSold = 100000;
       g.genre = met ? 13 : 12;
     },
     2005, 1},
    {"first, second and third place", 14,
     [](bool met) {
       g_awardGoalFlags[0] = 1;
       g_awardGoalFlags[1] = met ? 1 : 0;
       g_awardGoalFlags[2] = 1;
     },
     2004, 32},
};

// Each goal at its boundary: met wins (end screen, flag, file) even at the deadline's check; missed
// by one goes on before the deadline and ends in game over at it.
TEST_F(MissionCheckTest, EachGoalAtItsBoundary) {
  for (const GoalCase& c : kGoalCases) {
    SCOPED_TRACE(c.what);
    const int32_t before = c.deadlineDay == 1 ? c.deadlineYear - 1 : c.deadlineYear;
    const int32_t beforeDay = c.deadlineDay == 1 ? 336 : 1;

    ResetGameState();
    g_mission = c.mission;
    c.arrange(false);
    EXPECT_EQ(CheckAt(before, beforeDay), SceneOffice);
    EXPECT_EQ(CheckAt(c.deadlineYear, c.deadlineDay), SceneGameOver);
    EXPECT_EQ(g_missionDone[c.mission - 1], 0);

    ResetGameState();
    std::memset(g_missionDone, 0, sizeof g_missionDone);
    g_mission = c.mission;
    c.arrange(true);
    EXPECT_EQ(CheckAt(c.deadlineYear, c.deadlineDay), SceneEnd);
    EXPECT_EQ(g_returnScene, c.mission == 13 ? SceneEnd : SceneOffice);
    EXPECT_EQ(g_missionDone[c.mission - 1], 1);
    int32_t file[15] = {};
    const std::string bytes = MissionFile();
    ASSERT_EQ(bytes.size(), sizeof file);
    std::memcpy(file, bytes.data(), sizeof file);
    for (int k = 0; k < 15; ++k) EXPECT_EQ(file[k], k == c.mission - 1 ? 1 : 0) << k;
  }
}

// A goal is reached only by a finished game of the player, each game meeting the whole row alone.
TEST_F(MissionCheckTest, OnlyFinishedPlayerGamesCount) {
  g_mission = 2;
  g_year = 1985;
  GameRecord& rival = g_games[10];
  rival.owner = OwnerRival1;
  rival.stage = GameStageFinished;
  rival.rating = 99;
  rival.daysFinished = 99;
  GameRecord& developing = PlayerGame(11);
  developing.stage = GameStageInDevelopment;
  developing.rating = 99;
  developing.daysFinished = 99;
  PlayerGame(12).rating = 95;        // rated well, just finished
  PlayerGame(13).daysFinished = 40;  // long on sale, rated badly
  EXPECT_FALSE(MissionGoalMet(2));
  PlayerGame(12).daysFinished = 15;
  EXPECT_TRUE(MissionGoalMet(2));
}

// The sums are not wrapped by 32 bits: large cash and savings, a big loan, a price times many
// units.
TEST_F(MissionCheckTest, GoalSumsDoNotWrap) {
  g_money = 2000000000;
  g_savings = 2000000000;
  g_loan = 0;
  EXPECT_TRUE(MissionGoalMet(1));
  EXPECT_TRUE(MissionGoalMet(4));
  g_money = 100000;
  g_savings = 0;
  g_loan = -2147483647 - 1;  // subtracting it wraps to a loss in 32 bits
  EXPECT_TRUE(MissionGoalMet(1));

  GameRecord& g = PlayerGame(9);
  g.daysFinished = 15;
  g.price = 60;
  g.unitsSold = 40000000;  // 2.4 billion of revenue
  EXPECT_TRUE(MissionGoalMet(12));
  g.wageCost[0] = 2000000000;
  g.wageCost[1] = 2000000000;  // four billion of wages are more than the revenue
  EXPECT_FALSE(MissionGoalMet(12));
}

// The first place of the awards given on 1 January still counts at the check of 1 February of the
// deadline year; the check of 1 January itself is not yet the deadline.
TEST_F(MissionCheckTest, AwardMissionsCountTheLastAwards) {
  g_mission = 8;
  EXPECT_EQ(CheckAt(1998, 1), SceneOffice);
  g_awardGoalFlags[3] = 1;  // the awards of 1997, shown after that check
  EXPECT_EQ(CheckAt(1998, 32), SceneEnd);

  ResetGameState();
  g_mission = 14;
  g_awardGoalFlags[0] = g_awardGoalFlags[2] = 1;
  EXPECT_EQ(CheckAt(2004, 1), SceneOffice);
  EXPECT_EQ(CheckAt(2004, 32), SceneGameOver);
}

// The first check of 2005 ends every open game with the end screen; a missed mission 13 ends in
// game over; free play is never checked.
TEST_F(MissionCheckTest, TheYear2005) {
  g_mission = 0;
  EXPECT_EQ(CheckAt(2004, 336), SceneOffice);
  EXPECT_EQ(CheckAt(2005, 1), SceneEnd);

  ResetGameState();
  g_mission = 13;
  EXPECT_EQ(CheckAt(2005, 1), SceneGameOver);

  ResetGameState();
  g_mission = 9;  // deadline 2004, still short: 2005 gives the end screen
  EXPECT_EQ(CheckAt(2005, 1), SceneEnd);
  EXPECT_EQ(g_missionDone[8], 0);

  ResetGameState();
  g_mission = 1;
  g_freePlay = 1;
  EXPECT_EQ(CheckAt(2005, 1), SceneOffice);
  EXPECT_EQ(CheckAt(1987, 1), SceneOffice);
}

// A second win of the same mission writes the file again with the same flags; a file that cannot
// be written still leaves the win in memory and the end screen.
TEST_F(MissionCheckTest, MissionFileWrites) {
  g_missionDone[4] = 1;
  g_mission = 3;
  PlayerGame(0).unitsSold = 30000;
  EXPECT_EQ(CheckAt(1989, 32), SceneEnd);
  const std::string first = MissionFile();
  EXPECT_EQ(CheckAt(1989, 61), SceneEnd);
  EXPECT_EQ(MissionFile(), first);
  int32_t flags[15];
  std::memcpy(flags, first.data(), sizeof flags);
  EXPECT_EQ(flags[2], 1);
  EXPECT_EQ(flags[4], 1);

  g_mission = 6;
  PlayerGame(0).unitsSold = 50000;
  SetGameFileWriteFault(0);
  EXPECT_EQ(CheckAt(1990, 1), SceneEnd);
  EXPECT_EQ(g_missionDone[5], 1);
  EXPECT_EQ(MissionFile(), first);
}

// A game lost at its deadline while the month statement, a letter and the bank popup are open and
// an item is carried: the game-over screen and the title after it take the left button again.
TEST_F(MissionCheckTest, LostGameLeavesAWorkingTitle) {
  g_mission = 1;
  support::OpenEveryClickBlocker();
  g_textEntryOpen = 1;
  g_textEntryTarget = 3;
  g_carriedItem = ItemLicence;
  g_carriedItemValue = 4;
  ASSERT_EQ(CheckAt(1987, 1), SceneGameOver);
  EXPECT_EQ(support::FirstOpenClickBlocker(), "");
  EXPECT_EQ(g_textEntryOpen, 0);
  EXPECT_EQ(g_textEntryTarget, 0);
  EXPECT_EQ(g_carriedItem, 0);

  RunFrame();  // the game-over screen's first frame
  g_mouseX = 400;
  g_mouseY = 300;
  WindowProc(nullptr, WM_RBUTTONDOWN, 0, 0);
  RunFrame();
  ASSERT_EQ(g_sceneId, SceneTitle);
  RunFrame();
  WindowProc(nullptr, WM_LBUTTONDOWN, 0, 0);
  EXPECT_EQ(g_leftClick, 1);
  WindowProc(nullptr, WM_LBUTTONUP, 0, 0);
  EXPECT_EQ(g_leftClick, 2);
}

// Through the clock's own month start: its statement popup opens at every month start, and the one
// of 1 January 1987 that ends mission 1 is closed with the rest, so the title that follows takes
// its buttons.
TEST_F(MissionCheckTest, DeadlineAtARealMonthStart) {
  g_mission = 1;
  g_sceneId = SceneStreetView;
  g_year = 1986;
  g_dayOfYear = 335;
  RunDayChange();
  ASSERT_EQ(g_dayOfYear, 336);
  EXPECT_EQ(g_showClosedStatement, 1);
  EXPECT_EQ(g_sceneId, SceneStreetView);

  g_dayOfYear = 366;
  RunDayChange();
  ASSERT_EQ(g_year, 1987);
  EXPECT_EQ(g_sceneId, SceneGameOver);
  EXPECT_EQ(g_showClosedStatement, 0);
  EXPECT_FALSE(SceneClicksBlockedByDialogOrPopup());
  RunFrame();
  g_mouseX = 400;
  g_mouseY = 300;
  WindowProc(nullptr, WM_RBUTTONDOWN, 0, 0);
  RunFrame();
  ASSERT_EQ(g_sceneId, SceneTitle);
  WindowProc(nullptr, WM_LBUTTONDOWN, 0, 0);
  EXPECT_EQ(g_leftClick, 1);
}

}  // namespace
