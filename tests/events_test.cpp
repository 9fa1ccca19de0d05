// The daily events and their letters, the project's end, the daily bookkeeping of the game records,
// the market shares with their histories and the town's tastes, and a long game at day level.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "clock/calendar.h"
#include "clock/clock.h"
#include "clock/event_days.h"
#include "clock/events.h"
#include "clock/game_record_days.h"
#include "clock/letters.h"
#include "clock/share_days.h"
#include "clock/shares.h"
#include "clock/statements.h"
#include "development/development.h"
#include "dialogs/dialogs.h"
#include "engine/input.h"
#include "engine/random.h"
#include "engine/scene_ids.h"
#include "engine/scene_values.h"
#include "engine/text.h"
#include "generated/letters/event_a.h"
#include "generated/letters/event_b.h"
#include "generated/letters/game_finished.h"
#include "generated/letters/last_letter.h"
#include "generated/letters/new_month.h"
#include "generated/letters/production_line_done.h"
#include "generated/letters/research_done.h"
#include "generated/letters/sold_out.h"
#include "generated/letters/staff_quit.h"
#include "generated/letters/stock_low.h"
#include "generated/letters/ten_days_to_go.h"
#include "generated/letters/time_is_up.h"
#include "market/charts.h"
#include "market/market.h"
#include "platform/platform.h"
#include "research/research.h"
#include "rivals/rivals.h"
#include "state/records.h"
#include "street/street.h"
#include "tests/support/money_rules.h"
#include "tests/support/pack_texts.h"
#include "tests/support/test_support.h"

namespace {

constexpr int32_t kStartMoney = 50000;

// Every persisted value 0, then a day in 1990 in the office with 50,000 $, the new game's shares and
// the status bar's switches off.
class EventsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    support::ZeroPersistedState();
    g_sceneId = SceneOffice;
    g_year = 1990;
    g_dayOfYear = 100;
    g_hour = 8;
    g_money = kStartMoney;
    g_marketShares[0] = 68;
    g_marketShares[1] = 66;
    g_marketShares[2] = 66;
    g_framesPerClockStep = kNormalFramesPerClockStep;
    g_walkStep = kNormalWalkStep;
    g_awardYear = 0;
    g_noEventSlowdown = g_fewerLetters = g_noMonthlyStatement = 0;
    g_newMagazineIssue = 0;
    g_dayStepObserver = nullptr;
    g_randomState = 1;  // as at the program's start, whatever the tests before drew
  }
  void TearDown() override { g_dayStepObserver = nullptr; }
  support::TempFolder workDir_{true};
};

std::vector<int32_t> PostedLetters() {
  std::vector<int32_t> letters;
  for (const MailEntry& entry : g_mailbox) {
    if (entry.used) letters.push_back(entry.letterId);
  }
  return letters;
}

bool Contains(const std::vector<int32_t>& letters, int32_t letter) {
  return std::find(letters.begin(), letters.end(), letter) != letters.end();
}

// The kinds of the event table whose letters begin at `firstLetter`, counted in the table itself:
// its letters follow each other, and the one after its last is no event of it. Whether the pack
// has those letters is the letter texts' test.
int32_t EventKinds(int32_t firstLetter) {
  int32_t kinds = 0;
  while (RandomEventOfLetter(firstLetter + kinds)) ++kinds;
  return kinds;
}
const int32_t kKindsA = EventKinds(kLetterEventA);
const int32_t kKindsB = EventKinds(kLetterEventB);

// The generator set so that the day's events draw table A's kind `kindA` and table B's kind
// `kindB`; 0 is a table that does not fire.
void SetEventDraws(int32_t kindA, int32_t kindB) {
  support::SetGeneratorWhere([=] {
    if ((GameRand() % 100 == 50) != (kindA != 0)) return false;
    if (kindA != 0 && GameRand() % kKindsA + 1 != kindA) return false;
    if ((GameRand() % 100 == 50) != (kindB != 0)) return false;
    return kindB == 0 || GameRand() % kKindsB + 1 == kindB;
  });
}

void QuietDailyEvents() {
  support::SetGeneratorWhere(support::NoRandomEventDraws);
  RunDailyEvents();
}

using Share = ShareEffect;

// Random events by their letters: both ends of both tables and each effect (money out, money in,
// both with a share move, each share move alone, nothing at all).
struct EventCase {
  int32_t letter;
  int32_t money;
  Share share;
};
const EventCase kEventCases[] = {
    {kLetterEventA, -15000, Share::None},               // table A's first kind: a loss
    {kLetterEventA + 1, 10000, Share::None},            // a gain
    {kLetterEventA + 3, 0, Share::Gain},                // two points from a rival
    {kLetterEventA + 4, 0, Share::Loss},                // two points to a rival
    {kLetterEventA + 6, -5000, Share::PlayerPlusFive},  // a loss and five points taken from nobody
    {kLetterEventA + 8, 0, Share::None},                // a letter and nothing else
    {kLetterEventA + 9, -7500, Share::None},            // table A's last kind
    {kLetterEventB, -1000, Share::None},                // table B's first kind
    {kLetterEventB + 10, -8000, Share::Gain},           // a loss with two points won
    {kLetterEventB + 16, 2000, Share::Gain},            // a gain with two points won
    {kLetterEventB + 45, 0, Share::Loss},               // table B's two points lost
    {kLetterEventB + 50, 0, Share::Gain},               // table B's last kind
};

void SetShares(int32_t player, int32_t rival1, int32_t rival2) {
  g_marketShares[0] = player;
  g_marketShares[1] = rival1;
  g_marketShares[2] = rival2;
}

std::vector<int32_t> Shares() { return {g_marketShares[0], g_marketShares[1], g_marketShares[2]}; }

TEST_F(EventsTest, EveryRandomEventBooksItsMoneyMovesTheSharesAndPostsItsLetter) {
  for (const EventCase& c : kEventCases) {
    SCOPED_TRACE(c.letter);
    SetUp();
    const bool tableA = c.letter < kLetterEventA + kKindsA;
    SetEventDraws(tableA ? c.letter - kLetterEventA + 1 : 0, tableA ? 0 : c.letter - kLetterEventB + 1);
    RunDailyEvents();
    EXPECT_EQ(PostedLetters(), std::vector<int32_t>{c.letter});
    EXPECT_EQ(g_money, kStartMoney + c.money);
    EXPECT_EQ(g_runningAccounts[AccountOtherExpenses], c.money < 0 ? -c.money : 0);
    EXPECT_EQ(g_runningAccounts[AccountOtherIncome], c.money > 0 ? c.money : 0);
    const std::map<Share, std::vector<int32_t>> sharesAfter = {{Share::None, {68, 66, 66}},
                                                               {Share::Gain, {70, 64, 66}},
                                                               {Share::Loss, {66, 68, 66}},
                                                               {Share::PlayerPlusFive, {73, 66, 66}}};
    EXPECT_EQ(Shares(), sharesAfter.at(c.share));
  }
}

TEST_F(EventsTest, BothTablesOnOneDayPostTableAFirst) {
  SetEventDraws(2, 30);
  RunDailyEvents();
  EXPECT_EQ(PostedLetters(), (std::vector<int32_t>{kLetterEventA + 1, kLetterEventB + 29}));
  EXPECT_EQ(g_money, kStartMoney + 10000 + 10);
  EXPECT_EQ(g_runningAccounts[AccountOtherIncome], 10010);
}

TEST_F(EventsTest, ShareEventsAtTheLimits) {
  struct Case {
    const char* what;
    int32_t kindA;  // 4 share gain, 5 share loss, 7 five points for the player
    std::vector<int32_t> before, after;
  };
  const Case cases[] = {
      {"rival 1 too small: rival 2 gives", 4, {68, 1, 66}, {70, 1, 64}},
      {"no rival can give: the player gains all the same", 4, {68, 1, 1}, {70, 1, 1}},
      {"the player above 198: a rival still gives", 4, {199, 66, 66}, {199, 64, 66}},
      {"the player at 198 reaches the whole market", 4, {198, 2, 0}, {200, 0, 0}},
      {"the player too small: rival 1 gains all the same", 5, {1, 66, 66}, {1, 68, 66}},
      {"rival 1 above 198: rival 2 gains", 5, {68, 199, 66}, {66, 199, 68}},
      {"no rival has room", 5, {68, 199, 199}, {66, 199, 199}},
      {"five points without a rival losing", 7, {68, 66, 66}, {73, 66, 66}},
      {"five points stop at the whole market", 7, {197, 66, 66}, {200, 66, 66}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SetUp();
    SetShares(c.before[0], c.before[1], c.before[2]);
    SetEventDraws(c.kindA, 0);
    RunDailyEvents();
    EXPECT_EQ(Shares(), c.after);
  }
}

TEST_F(EventsTest, AFullMailboxLosesTheLetterButNotTheEvent) {
  for (int i = 0; i < kPostedMailEntries; ++i) g_mailbox[i] = {1, 9};
  SetFastSpeed();
  SetEventDraws(1, 0);
  RunDailyEvents();
  EXPECT_EQ(g_money, kStartMoney - 15000);
  EXPECT_EQ(g_runningAccounts[AccountOtherExpenses], 15000);
  for (int i = kPostedMailEntries; i < kMailEntryCount; ++i) EXPECT_EQ(g_mailbox[i].used, 0);
  EXPECT_EQ(g_framesPerClockStep, kFastFramesPerClockStep);
}

TEST_F(EventsTest, StockLettersComeOncePerShortage) {
  GameRecord& own = g_games[3];
  own.owner = OwnerPlayer;
  own.inAssortment = 1;
  own.stock = 0;
  own.lowStockNoticeSent = 1;  // as the rating leaves a new game
  // Never a letter: a rival's game and an own game not exactly in the assortment.
  g_games[4] = own;
  g_games[4].owner = OwnerRival1;
  g_games[4].lowStockNoticeSent = 0;
  g_games[5] = g_games[4];
  g_games[5].owner = OwnerPlayer;
  g_games[5].inAssortment = 2;

  struct Day {
    int32_t stock;
    std::vector<int32_t> letters;
  };
  const Day days[] = {
      {0, {kLetterSoldOut}},  // sold out; no low-stock letter before the stock has once reached 1000
      {0, {}},                // still sold out: no second letter
      {400, {}},              // back in stock arms the sold-out letter again
      {0, {kLetterSoldOut}},  //
      {1000, {}},             // 1000 copies arm the low-stock letter
      {999, {kLetterStockLow}},
      {500, {}},
      {0, {kLetterSoldOut}},  // sold out again; low stock was reported already
      {1200, {}},
      {0, {kLetterSoldOut, kLetterStockLow}},  // both on one day, the sold-out letter first
  };
  for (const Day& d : days) {
    SCOPED_TRACE(d.stock);
    std::memset(g_mailbox, 0, sizeof g_mailbox);
    own.stock = d.stock;
    // The rule the letter tells, for any other user of it.
    EXPECT_EQ(IsSoldOut(own), d.stock == 0);
    EXPECT_FALSE(IsSoldOut(g_games[4]) || IsSoldOut(g_games[5]));
    QuietDailyEvents();
    EXPECT_EQ(PostedLetters(), d.letters);
  }
}

TEST_F(EventsTest, UnhappyIdleStaffQuitOnADrawOfOne) {
  // Every group: persons 1..40 unhappy (mood 20) and idle; 41..60 with work; 61..80 at mood 21;
  // 81..100 not employed. Index 0 is never employed but draws too.
  for (int32_t group = StaffGroupA; group <= StaffGroupC; ++group) {
    PersonRecord* persons = PersonsOfGroup(group);
    for (int i = 1; i <= kLastPerson; ++i) {
      persons[i].employed = i <= 80 ? 1 : 0;
      persons[i].mood = i > 60 && i <= 80 ? 21 : 20;
      persons[i].schedule[0] = i > 40 && i <= 60 ? 7 : 0;
    }
  }
  support::SetGeneratorWhere(support::NoRandomEventDraws);
  // The draws the step will make: two for the event tables, then one per index of each group.
  const uint32_t start = g_randomState;
  GameRand();
  GameRand();
  int32_t draws[3][kLastPerson + 1];
  for (auto& group : draws) {
    for (int32_t& draw : group) draw = GameRand() % 3;
  }
  const uint32_t end = g_randomState;
  g_randomState = start;

  RunDailyEvents();
  EXPECT_EQ(g_randomState, end);
  int quitters[3] = {};
  for (int32_t group = StaffGroupA; group <= StaffGroupC; ++group) {
    const PersonRecord* persons = PersonsOfGroup(group);
    for (int i = 1; i <= kLastPerson; ++i) {
      const bool quits = i <= 40 && draws[group][i] == 1;
      quitters[group] += quits;
      EXPECT_EQ(persons[i].employed, i <= 80 && !quits ? 1 : 0) << "group " << group << " person " << i;
    }
    EXPECT_GT(quitters[group], 5);
    EXPECT_LT(quitters[group], 35);
  }
  const std::vector<int32_t> letters = PostedLetters();
  for (int32_t group = 0; group < 3; ++group) {
    EXPECT_EQ(std::count(letters.begin(), letters.end(), kLetterStaffQuit + group), quitters[group]) << group;
  }
  EXPECT_TRUE(std::is_sorted(letters.begin(), letters.end()));
}

TEST_F(EventsTest, ProductionLinesStopWhenTheirQuantityIsMade) {
  struct Case {
    ProductionLineRecord line;
    bool stops;
  };
  const Case cases[] = {
      {{1, 0, 2, 3, 0, 1, {}}, true},     // loaded, running, nothing left to make
      {{1, 0, 2, 3, -1, 1, {}}, false},   // no quantity limit
      {{1, 0, 2, 3, 500, 1, {}}, false},  // still making
      {{0, 0, 2, 3, 0, 1, {}}, false},    // not loaded
      {{1, 0, 2, 3, 0, 0, {}}, false},    // already stopped
  };
  for (const Case& c : cases) {
    for (int i = 0; i < kProductionLineCount; ++i) {
      SCOPED_TRACE("line " + std::to_string(i + 1) + " quantity " + std::to_string(c.line.quantity));
      std::memset(g_mailbox, 0, sizeof g_mailbox);
      std::memset(g_productionLines, 0, sizeof g_productionLines);
      g_productionLines[i] = c.line;
      QuietDailyEvents();
      EXPECT_EQ(g_productionLines[i].running, c.stops ? 0 : c.line.running);
      EXPECT_EQ(PostedLetters(),
                c.stops ? std::vector<int32_t>{kLetterProductionLineDone + i} : std::vector<int32_t>{});
    }
  }
}

// The rating has run on the project: its scores and rating in 1..94, the appeal and the latest
// rating equal to the rating, a screenshot of the sheet.
void ExpectRated(const GameRecord& project) {
  for (int32_t v : {project.scoreA, project.scoreB, project.scoreC, project.rating}) {
    EXPECT_GE(v, 1);
    EXPECT_LE(v, 94);
  }
  EXPECT_EQ(project.appeal, project.rating);
  EXPECT_EQ(g_lastGameRatings[0], project.rating);
  EXPECT_GE(project.screenshotIndex, 1);
  EXPECT_LE(project.screenshotIndex, 25);
}

// A project in development on record 7: fixed 30 days, the base block not done, one cell to do.
void StartProject() {
  g_currentGame = 7;
  GameRecord& project = g_games[7];
  project.owner = OwnerPlayer;
  project.stage = GameStageInDevelopment;
  project.daysLeft = 30;
  g_projectState = ProjectInDevelopment;
  g_developmentDurationMode = 0;
  std::memset(&g_activePlan, 0, sizeof g_activePlan);
  g_activePlan.cells[40] = 12;
}

TEST_F(EventsTest, TheTenDaysLetterComesOnlyForAFixedDuration) {
  struct Case {
    int32_t daysLeft, mode;
    bool letter;
  };
  const Case cases[] = {{10, 0, true}, {11, 0, false}, {9, 0, false}, {10, 1, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.daysLeft) + " days, mode " + std::to_string(c.mode));
    std::memset(g_mailbox, 0, sizeof g_mailbox);
    StartProject();
    g_games[7].daysLeft = c.daysLeft;
    g_developmentDurationMode = c.mode;
    QuietDailyEvents();
    EXPECT_EQ(PostedLetters(), c.letter ? std::vector<int32_t>{kLetterTenDaysToGo} : std::vector<int32_t>{});
  }
}

TEST_F(EventsTest, AProjectWithNoCellLeftIsFinishedAndRated) {
  struct Case {
    const char* what;
    std::vector<std::pair<int, int32_t>> cells;
    bool finished;
  };
  const Case cases[] = {
      {"an empty plan", {}, true},
      {"every cell done", {{0, 101}, {1, 101}, {40, 112}, {134, 142}}, true},
      {"a cell of the removal mark", {{3, kRemovalMark}}, true},
      {"a cell still to do", {{0, 101}, {134, 42}}, false},
      {"a cell of exactly 100", {{5, 100}}, false},
      {"a damaged negative cell", {{5, -3}}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SetUp();
    StartProject();
    g_developmentDurationMode = 1;
    std::memset(&g_activePlan, 0, sizeof g_activePlan);
    for (const auto& [cell, value] : c.cells) g_activePlan.cells[cell] = value;
    QuietDailyEvents();
    const GameRecord& project = g_games[7];
    EXPECT_EQ(g_projectState, c.finished ? ProjectFinished : ProjectInDevelopment);
    EXPECT_EQ(project.stage, c.finished ? GameStageFinished : GameStageInDevelopment);
    EXPECT_EQ(project.daysLeft, c.finished ? 0 : 30);
    // The rating gives the finished game its date, scores and screenshot and holds its low-stock
    // letter back.
    if (c.finished) {
      ExpectRated(project);
    } else {
      EXPECT_EQ(project.scoreA, 0);
    }
    EXPECT_EQ(project.completedYear, c.finished ? 1990 : 0);
    EXPECT_EQ(project.completedDay, c.finished ? 100 : 0);
    EXPECT_EQ(project.lowStockNoticeSent, c.finished ? 1 : 0);
    EXPECT_EQ(PostedLetters(), c.finished ? std::vector<int32_t>{kLetterGameFinished} : std::vector<int32_t>{});
  }

  // Only a project in development is finished.
  SetUp();
  StartProject();
  g_activePlan.cells[40] = 0;
  g_projectState = ProjectConceptOnDesk;
  QuietDailyEvents();
  EXPECT_EQ(g_projectState, ProjectConceptOnDesk);
  EXPECT_EQ(g_games[7].stage, GameStageInDevelopment);
}

TEST_F(EventsTest, TheProjectsEndClosesTheDevelopmentPanelAndLeavesTheTestingScene) {
  struct Case {
    int32_t scene, sceneAfter;
    bool panelClosed;
  };
  const Case cases[] = {{SceneDevelopment, SceneDevelopment, true},
                        {SceneGameTesting, SceneDevelopment, true},
                        {SceneOffice, SceneOffice, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.scene);
    // Both ends: no cell left (until done) and the fixed time up.
    for (int mode = 0; mode < 2; ++mode) {
      SCOPED_TRACE(mode == 1 ? "no cell left" : "time up");
      SetUp();
      StartProject();
      g_sceneId = c.scene;
      g_sceneLoaded = 1;
      g_scenePanel = 3;
      g_devDeskBlocked = 1;
      g_leftClick = 1;
      g_rightClick = 2;
      if (mode == 1) {
        g_developmentDurationMode = 1;
        g_activePlan.cells[40] = 0;
        QuietDailyEvents();
      } else {
        g_games[7].daysLeft = 1;
        g_games[7].taskDone[0] = 1;
        UpdateGameRecordsDaily();
        EXPECT_EQ(g_projectState, ProjectTimeUp);
        QuietDailyEvents();
      }
      EXPECT_EQ(g_projectState, ProjectFinished);
      EXPECT_EQ(g_sceneId, c.sceneAfter);
      EXPECT_EQ(g_scenePanel, c.panelClosed ? 0 : 3);
      EXPECT_EQ(g_devDeskBlocked, c.panelClosed ? 0 : 1);
      const bool left = c.scene != c.sceneAfter;
      EXPECT_EQ(g_sceneLoaded, left ? 0 : 1);
      EXPECT_EQ(g_leftClick, left ? 0 : 1);
      EXPECT_EQ(g_rightClick, left ? 0 : 2);
      EXPECT_EQ(PostedLetters(), std::vector<int32_t>{mode == 1 ? kLetterGameFinished : kLetterTimeIsUp});
    }
  }
}

TEST_F(EventsTest, AFixedTimeEndsOnlyOnceTheBaseBlockIsDone) {
  StartProject();
  GameRecord& project = g_games[7];
  project.daysLeft = 1;
  project.extras[2] = 1;
  RunDayChange();
  // The days have run out without the base block: the project waits, uncharged and uncounted.
  EXPECT_EQ(project.daysLeft, 0);
  EXPECT_EQ(project.daysInDevelopment, 1);
  EXPECT_EQ(project.extrasCost, 50);
  RunDayChange();
  RunDayChange();
  EXPECT_EQ(project.stage, GameStageInDevelopment);
  EXPECT_EQ(g_projectState, ProjectInDevelopment);
  EXPECT_EQ(project.daysInDevelopment, 1);
  EXPECT_EQ(project.extrasCost, 50);
  EXPECT_FALSE(Contains(PostedLetters(), kLetterTimeIsUp));

  project.taskDone[0] = 1;
  RunDayChange();
  EXPECT_EQ(g_projectState, ProjectFinished);
  EXPECT_EQ(project.stage, GameStageFinished);
  EXPECT_EQ(project.completedDay, 104);
  ExpectRated(project);
  const std::vector<int32_t> letters = PostedLetters();
  EXPECT_TRUE(Contains(letters, kLetterTimeIsUp));
  EXPECT_FALSE(Contains(letters, kLetterGameFinished));
  // Rated once: the next day leaves the finished project alone.
  RunDayChange();
  EXPECT_EQ(project.completedDay, 104);
  const std::vector<int32_t> later = PostedLetters();
  EXPECT_EQ(std::count(later.begin(), later.end(), kLetterTimeIsUp), 1);
}

TEST_F(EventsTest, AProjectPaysForItsExtrasAndLevelOptionEveryDay) {
  struct Case {
    const char* what;
    int32_t extras[4];
    int32_t levelOptions[3];
    int32_t mode, daysLeft;
    int32_t extrasPerDay, levelPerDay;
    bool counted;
  };
  const Case cases[] = {
      {"three extras and the middle level option", {1, 0, 1, 1}, {0, 1, 0}, 0, 20, 150, 200, true},
      {"the largest level option", {0, 0, 0, 0}, {0, 0, 1}, 0, 20, 0, 300, true},
      {"nothing to pay still counts the day", {0, 0, 0, 0}, {0, 0, 0}, 0, 20, 0, 0, true},
      {"until done: the days left stay", {0, 1, 0, 0}, {1, 0, 0}, 1, 20, 50, 100, true},
      {"no day left: nothing charged", {1, 1, 1, 1}, {0, 0, 1}, 0, 0, 0, 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SetUp();
    StartProject();
    GameRecord& project = g_games[7];
    std::memcpy(project.extras, c.extras, sizeof c.extras);
    std::memcpy(project.levelOptions, c.levelOptions, sizeof c.levelOptions);
    g_developmentDurationMode = c.mode;
    project.daysLeft = c.daysLeft;
    for (int day = 0; day < 3; ++day) UpdateGameRecordsDaily();
    const int32_t perDay = c.extrasPerDay + c.levelPerDay;
    EXPECT_EQ(g_money, kStartMoney - 3 * perDay);
    EXPECT_EQ(g_runningAccounts[AccountDevelopmentOptions], 3 * perDay);
    EXPECT_EQ(project.extrasCost, 3 * c.extrasPerDay);
    EXPECT_EQ(project.levelOptionsCost, 3 * c.levelPerDay);
    EXPECT_EQ(project.daysInDevelopment, c.counted ? 3 : 0);
    EXPECT_EQ(project.daysLeft, c.counted && c.mode == 0 ? c.daysLeft - 3 : c.daysLeft);
    EXPECT_EQ(project.stage, GameStageInDevelopment);
  }
}

TEST_F(EventsTest, AGameOnSaleCountsItsDaysAndItsAppealFadesAfterThirty) {
  GameRecord& game = g_games[12];
  game.stage = GameStageFinished;
  game.daysFinishedCapped = 27;
  game.appeal = 40;
  // The rest of the records are unused and stay as they are; a finished game without appeal draws
  // nothing.
  g_games[13].stage = GameStageFinished;
  g_games[13].daysFinishedCapped = 30;
  const GameRecord unused = g_games[200];

  std::vector<int32_t> appeals;
  for (int day = 0; day < 200; ++day) {
    UpdateGameRecordsDaily();
    appeals.push_back(game.appeal);
  }
  EXPECT_EQ(game.daysFinished, 200);
  EXPECT_EQ(game.daysFinishedCapped, 30);
  EXPECT_EQ(g_games[13].daysFinished, 200);
  EXPECT_EQ(g_games[13].appeal, 0);
  EXPECT_EQ(std::memcmp(&g_games[200], &unused, sizeof unused), 0);
  // Untouched until the 30th day on sale, then 0 or 1 point a day down to 0 and no further.
  EXPECT_EQ(appeals[1], 40);
  int fades = 0, holds = 0;
  for (size_t i = 2; i < appeals.size(); ++i) {
    const int32_t step = appeals[i - 1] - appeals[i];
    ASSERT_TRUE(step == 0 || step == 1) << "day " << i;
    if (appeals[i - 1] > 0) (step == 1 ? fades : holds) += 1;
  }
  EXPECT_EQ(appeals.back(), 0);
  EXPECT_EQ(fades, 40);
  EXPECT_GT(holds, 10);

  // With the appeal gone, no finished game draws a number.
  const uint32_t state = g_randomState;
  UpdateGameRecordsDaily();
  EXPECT_EQ(g_randomState, state);
}

TEST_F(EventsTest, MonthStartRollsTheSalesOverAndRanksTheCharts) {
  // Units and revenue of the month that ends; ties go to the later record, and places beyond the
  // games that sold go to the highest empty records.
  const std::pair<int, int32_t> units[] = {{2, 500}, {9, 800}, {30, 500}, {150, 20}};
  for (const auto& [record, sold] : units) {
    g_games[record].unitsThisMonth = sold;
    g_games[record].revenueThisMonth = sold * 30 + record;
    g_games[record].unitsLastMonth = 77;
  }
  g_dayOfYear = 2;  // not a month start: nothing moves
  UpdateGameRecordsDaily();
  EXPECT_EQ(g_games[9].unitsThisMonth, 800);
  EXPECT_EQ(g_games[9].unitsLastMonth, 77);

  g_dayOfYear = 1;  // January takes over December's counters like any month
  UpdateGameRecordsDaily();
  for (const auto& [record, sold] : units) {
    EXPECT_EQ(g_games[record].unitsLastMonth, sold);
    EXPECT_EQ(g_games[record].unitsThisMonth, 0);
    EXPECT_EQ(g_games[record].revenueLastMonth, sold * 30 + record);
    EXPECT_EQ(g_games[record].revenueThisMonth, 0);
  }
  EXPECT_EQ(std::vector<int32_t>(g_unitsChartTop, g_unitsChartTop + 5), (std::vector<int32_t>{9, 30, 2, 150, 300}));
  EXPECT_EQ(std::vector<int32_t>(g_revenueChartTop, g_revenueChartTop + 5), (std::vector<int32_t>{9, 30, 2, 150, 300}));

  // Each run starts afresh: with nothing sold, the empty top records fill the places.
  g_dayOfYear = 32;
  UpdateGameRecordsDaily();
  EXPECT_EQ(std::vector<int32_t>(g_unitsChartTop, g_unitsChartTop + 5),
            (std::vector<int32_t>{300, 299, 298, 297, 296}));
}

TEST_F(EventsTest, MarketingDaysCountDownForEveryGameAndStopAtZero) {
  const int32_t before[5] = {3, 1, 0, -2, 5};
  std::memcpy(g_games[300].adDays, before, sizeof before);
  std::memcpy(g_games[0].adDays, before, sizeof before);
  g_games[0].stage = GameStageFinished;
  CountDownMarketingDays();
  CountDownMarketingDays();
  for (int i : {0, 300}) {
    EXPECT_EQ(std::vector<int32_t>(g_games[i].adDays, g_games[i].adDays + 5), (std::vector<int32_t>{1, 0, 0, -2, 3}));
  }
}

TEST_F(EventsTest, TheMonthsBestSellerWinsTwoPoints) {
  struct Case {
    std::vector<int32_t> units, before, after;
  };
  const Case cases[] = {
      {{120, 80, 80}, {68, 66, 66}, {70, 64, 66}},    // equal units among the others: rival 1 pays
      {{120, 90, 80}, {68, 66, 66}, {70, 66, 64}},    // rival 2 sold fewer and pays
      {{120, 90, 80}, {68, 66, 2}, {70, 64, 2}},      // rival 2 at 2 points: rival 1 pays
      {{100, 100, 50}, {68, 66, 66}, {68, 66, 66}},   // a tie for the most: nobody gains
      {{120, 80, 80}, {198, 1, 1}, {198, 1, 1}},      // 198 points or more win nothing
      {{80, 120, 50}, {68, 66, 66}, {68, 68, 64}},    // rival 1 wins, rival 2 sold fewer
      {{50, 120, 80}, {68, 66, 66}, {66, 68, 66}},    // rival 1 wins, the player sold fewer
      {{50, 60, 120}, {68, 66, 197}, {66, 66, 199}},  // rival 2 wins from the player
      {{70, 60, 120}, {68, 66, 66}, {68, 64, 68}},    // rival 2 wins from rival 1
      {{50, 60, 120}, {68, 66, 198}, {68, 66, 198}},  // rival 2 only below 198
      // A company pays at most what it has and never goes below 0.
      {{120, 80, 80}, {68, 1, 66}, {69, 0, 66}},
      {{120, 80, 80}, {68, 0, 66}, {68, 0, 66}},
      {{120, 80, 80}, {68, -3, 66}, {68, -3, 66}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.units) + " " + ::testing::PrintToString(c.before));
    SetShares(c.before[0], c.before[1], c.before[2]);
    for (int k = 0; k < 3; ++k) g_monthUnitsSold[k] = c.units[k];
    ShiftMarketShares();
    EXPECT_EQ(Shares(), c.after);
    EXPECT_EQ(std::vector<int32_t>(g_monthUnitsSold, g_monthUnitsSold + 3), (std::vector<int32_t>{0, 0, 0}));
  }
}

TEST_F(EventsTest, ShareHistoriesMoveOnADayAndNeverHoldANegativeShare) {
  int32_t* const histories[3] = {g_playerShareHistory, g_rival1ShareHistory, g_rival2ShareHistory};
  for (int k = 0; k < 3; ++k) {
    for (int i = 0; i < 36; ++i) histories[k][i] = 1000 * k + i;
  }
  SetShares(71, -4, 133);
  RecordShareHistory();
  const int32_t today[3] = {71, 0, 133};
  for (int k = 0; k < 3; ++k) {
    EXPECT_EQ(histories[k][0], 1000 * k + 1) << k;
    EXPECT_EQ(histories[k][34], 1000 * k + 35) << k;
    EXPECT_EQ(histories[k][35], today[k]) << k;
  }
  EXPECT_EQ(MarketShare(1), 0);
  EXPECT_EQ(g_marketShares[1], -4);  // the stored value stays as it was
}

TEST_F(EventsTest, TownTastesFollowTheYear) {
  struct Case {
    int32_t year, platforms, genres;
  };
  const Case cases[] = {{1982, 2, 4},  {1984, 2, 5},  {1988, 2, 8},  {1989, 2, 9},
                        {1990, 3, 10}, {1994, 3, 14}, {1995, 3, 15}, {2003, 3, 15}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.year);
    g_year = c.year;
    for (FigureRecord& figure : g_figures) figure.preferredPlatform = figure.favouriteGenre = 77;
    // Every value any figure has held on any day.
    std::set<int32_t> platforms, genres;
    for (int day = 0; day < 1000; ++day) {
      RerollFigureTastes();
      for (int i = 0; i < 98; ++i) {
        platforms.insert(g_figures[i].preferredPlatform);
        genres.insert(g_figures[i].favouriteGenre);
      }
    }
    platforms.erase(77);
    genres.erase(77);
    // The last records are never drawn.
    for (int i = 98; i < kFigureRecordCount; ++i) {
      EXPECT_EQ(g_figures[i].preferredPlatform, 77);
      EXPECT_EQ(g_figures[i].favouriteGenre, 77);
    }
    EXPECT_EQ(platforms.size(), static_cast<size_t>(c.platforms));
    EXPECT_EQ(*platforms.rbegin(), c.platforms - 1);
    EXPECT_EQ(genres.size(), static_cast<size_t>(c.genres));
    EXPECT_EQ(*genres.begin(), 1);
    EXPECT_EQ(*genres.rbegin(), c.genres);
  }

  // The value is drawn before the figure, and the platform before the genre.
  g_year = 1996;
  support::SetGeneratorWhere(
      [] { return GameRand() % 3 == 2 && GameRand() % 98 == 0 && GameRand() % 15 == 14 && GameRand() % 98 == 97; });
  g_figures[0].preferredPlatform = 1;
  g_figures[97].favouriteGenre = 3;
  RerollFigureTastes();
  EXPECT_EQ(g_figures[0].preferredPlatform, 2);
  EXPECT_EQ(g_figures[97].favouriteGenre, 15);
}

// ---- the letters of the data pack ----

using support::PackLines;

TEST(LetterTexts, EveryLetterFillsItsBlockAndFitsThePaper) {
  const std::vector<std::string> lines = PackLines("briefe.txt");
  ASSERT_GE(lines.size(), 11u * kLastLetterId - 1);
  // The paper of the letter panel holds text from x 265 to its rule at x 541.
  constexpr int kWidth = 541 - 265;
  for (int n = 1; n <= kLastLetterId; ++n) {
    SCOPED_TRACE("letter " + std::to_string(n));
    const size_t first = 11 * n - 11;  // index of line 11n - 10
    EXPECT_FALSE(lines[first].empty()) << "no title";
    int written = 0;
    const std::vector<std::string> shown = support::FilledLines(lines, 11 * n - 10, 10, LetterTextFields(n).Fields());
    for (size_t i = 0; i < shown.size(); ++i) {
      written += !shown[i].empty();
      EXPECT_LE(MeasureText(g_fontArial16, shown[i].c_str(), static_cast<int>(shown[i].size())), kWidth)
          << "line " << first + i + 1 << ": " << shown[i];
    }
    EXPECT_GE(written, 4);
    // Line 11n is never shown.
    if (first + 10 < lines.size()) {
      EXPECT_TRUE(lines[first + 10].empty()) << "line " << first + 11;
    }
  }
}

TEST(LetterTexts, EventLettersTellTheirAmountsAndShareMoves) {
  const std::vector<std::string> lines = PackLines("briefe.txt");
  ASSERT_GE(lines.size(), 11u * kLastLetterId - 1);
  const std::map<Share, std::string> shareWords = {{Share::Gain, "grown by one percent"},
                                                   {Share::Loss, "fallen by one percent"},
                                                   {Share::PlayerPlusFive, "two and a half"}};
  int events = 0;
  for (int32_t letter = 1; letter <= kLastLetterId; ++letter) {
    const RandomEvent* event = RandomEventOfLetter(letter);
    if (!event) continue;
    ++events;
    std::string text;
    for (const std::string& line : support::FilledLines(lines, 11 * letter - 10, 10, LetterTextFields(letter).Fields()))
      text += line + " ";
    SCOPED_TRACE("letter " + std::to_string(letter) + ": " + text);
    if (event->money != 0) {
      EXPECT_NE(text.find(support::Dollars(event->money < 0 ? -event->money : event->money)), std::string::npos);
    } else {
      EXPECT_EQ(text.find('$'), std::string::npos);
    }
    for (const auto& [share, words] : shareWords) {
      EXPECT_EQ(text.find(words) != std::string::npos, share == event->share) << words;
    }
    if (event->share == Share::None) {
      EXPECT_EQ(text.find("percent"), std::string::npos);
    }
  }
  EXPECT_EQ(events, kKindsA + kKindsB) << "a row of the event tables has no letter in the pack";
}

// ---- a long game ----

// Money in the running month's accounts: income less expenses.
int32_t BookedBalance() {
  int32_t balance = 0;
  for (int a = 0; a < kAccountCount; ++a) balance += a >= AccountSales ? g_runningAccounts[a] : -g_runningAccounts[a];
  return balance;
}

// Watches every step of the day changes: each change of the money must be booked into the
// accounts by the same step; the month close empties the accounts and leaves the money alone.
struct Ledger {
  std::string step;
  int32_t money = 0, booked = 0;
  std::string firstFault;
  void Check(const char* date) {
    const int32_t moneyChange = g_money - money, bookedChange = BookedBalance() - booked;
    const bool closed = step == "CloseMonthAccounts";
    const bool good = closed ? moneyChange == 0 && BookedBalance() == 0 : moneyChange == bookedChange;
    if (!good && firstFault.empty()) {
      firstFault = std::string(date) + " " + step + ": money " + std::to_string(moneyChange) + ", booked " +
                   std::to_string(bookedChange);
    }
  }
  void Next(const char* name) {
    step = name;
    money = g_money;
    booked = BookedBalance();
  }
};
Ledger g_ledger;
void WatchStep(const char* name) {
  if (!g_ledger.step.empty())
    g_ledger.Check(("day " + std::to_string(g_dayOfYear) + "/" + std::to_string(g_year)).c_str());
  g_ledger.Next(name);
}

// The player of the long game: a project of 30 days with two extras and a level option, or one
// until done whose plan is done the next day, in turn; a finished game is taken off the desk and
// put on sale.
void PlayProject(int* projects) {
  if (g_projectState == ProjectInDevelopment || g_projectState == ProjectTimeUp) return;
  if (g_projectState == ProjectFinished) {
    GameRecord& done = g_games[g_currentGame];
    done.occupied = 1;
    done.appeal = 20;
    done.inAssortment = 1;
    done.stock = 0;
  }
  ReserveProjectRecord();
  GameRecord& project = g_games[g_currentGame];
  if (project.occupied != 0) return;  // the records are used up
  ++*projects;
  project.owner = OwnerPlayer;
  project.stage = GameStageInDevelopment;
  project.daysLeft = 30;
  project.extras[0] = project.extras[3] = 1;
  project.levelOptions[1] = 1;
  project.taskDone[0] = 1;
  g_developmentDurationMode = *projects % 2;
  std::memset(&g_activePlan, 0, sizeof g_activePlan);
  if (g_developmentDurationMode == 0) g_activePlan.cells[0] = 12;
  g_projectState = ProjectInDevelopment;
}

TEST_F(EventsTest, TwentyThreeYearsFrom1982EndInTheEndScreenWithEveryDollarBooked) {
  g_year = 1982;
  g_dayOfYear = 1;
  g_money = 20000000;
  const int32_t wages[3] = {120, 90, 150};
  for (int32_t group = StaffGroupA; group <= StaffGroupC; ++group) {
    PersonRecord& person = PersonsOfGroup(group)[1 + group];
    person.employed = 1;
    person.mood = 100;
    person.dailyWage = wages[group];
  }
  g_productionLines[0].machines = 2;
  g_researchActive[0] = 1;
  g_researchDailyRates[0] = 400;
  g_researchRemaining[0] = 1000000;
  g_ledger = Ledger{};
  g_dayStepObserver = WatchStep;

  std::map<int32_t, int> letters;
  int projects = 0, days = 0, month = 0;
  while (g_sceneId != SceneEnd && days < 9000) {
    PlayProject(&projects);
    // Each company in turn sells the most in a month.
    if (IsMonthStart(g_dayOfYear % 366 + 1)) {
      for (int k = 0; k < 3; ++k) g_monthUnitsSold[k] = k == month % 3 ? 300 : 100;
      ++month;
    }
    RunDayChange();
    WatchStep("");  // the last step of the day
    g_ledger.step.clear();
    ++days;
    for (MailEntry& entry : g_mailbox) {
      if (entry.used) ++letters[entry.letterId];
      entry = {0, 0};
    }
    for (int32_t share : g_marketShares) ASSERT_GE(share, 0) << "day " << days;
  }
  EXPECT_EQ(g_sceneId, SceneEnd);
  EXPECT_EQ(g_year, 2005);
  EXPECT_EQ(g_dayOfYear, 1);
  EXPECT_EQ(days, 23 * 366);
  EXPECT_EQ(g_ledger.firstFault, "");

  // Every month start was reported, both kinds of project end came, and the research finished.
  EXPECT_EQ(letters[kLetterNewMonth], 23 * 12);
  EXPECT_GT(letters[kLetterGameFinished], 50);
  EXPECT_GT(letters[kLetterTimeIsUp], 50);
  EXPECT_EQ(letters[kLetterResearchDone], 1);
  EXPECT_GT(letters[kLetterSoldOut], 50);
  // Varied random events from both tables.
  int kindsA = 0, kindsB = 0, events = 0;
  for (const auto& [letter, count] : letters) {
    if (letter >= kLetterEventA && letter < kLetterEventA + kKindsA) ++kindsA, events += count;
    if (letter >= kLetterEventB && letter < kLetterEventB + kKindsB) ++kindsB, events += count;
  }
  EXPECT_GE(kindsA, 8);
  EXPECT_GE(kindsB, 30);
  EXPECT_GT(events, 120);
  for (int i = 0; i < 36; ++i) EXPECT_GE(g_rival2ShareHistory[i], 0);
}

}  // namespace
