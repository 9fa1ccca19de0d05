#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "clock/bank.h"
#include "clock/clock.h"
#include "clock/events.h"
#include "clock/shares.h"
#include "clock/statements.h"
#include "concept/concept.h"
#include "development/development.h"
#include "dialogs/dialogs.h"
#include "engine/bitmapfont.h"
#include "engine/frame.h"
#include "engine/input.h"
#include "engine/pointer.h"
#include "engine/random.h"
#include "engine/scene_ids.h"
#include "engine/scene_values.h"
#include "engine/sound.h"
#include "engine/startup.h"
#include "engine/surfaces.h"
#include "market/market.h"
#include "rivals/rivals.h"
#include "state/frontend.h"
#include "state/missions.h"
#include "state/newgame.h"
#include "state/news_kinds.h"
#include "state/records.h"
#include "state/save_blocks.h"
#include "state/save_file.h"
#include "state/small_files.h"
#include "street/street.h"
#include "tests/support/scene_mouse.h"
#include "tests/support/test_support.h"

namespace {

// The program's generator, replayed on its own: the n-th value after a state.
std::vector<int32_t> DrawsAfter(uint32_t state, int count) {
  std::vector<int32_t> draws;
  for (int i = 0; i < count; ++i) {
    state = state * 214013u + 2531011u;
    draws.push_back(static_cast<int32_t>((state >> 16) & 32767u));
  }
  return draws;
}

// Every persisted word set to a value no reset gives, so that what the reset leaves shows.
void FillStateWith(int32_t value) {
  const SaveBlock* blocks = SaveBlockTable();
  for (int i = 0; i < kSaveBlockCount; ++i) {
    auto* words = static_cast<int32_t*>(blocks[i].address);
    for (int k = 0; k < blocks[i].bytes / 4; ++k) words[k] = value;
  }
}

PersonRecord* const kGroups[3] = {g_groupAPersons, g_groupBPersons, g_groupCPersons};

// A folder with save/ as the working folder, so the town file can be given or left out.
class NewGameTest : public ::testing::Test {
 protected:
  void WriteTownFile(const FigureRecord* figures, size_t bytes) {
    support::WriteFile(folder_.path() + "/save/Personen.dat",
                       std::string(reinterpret_cast<const char*>(figures), bytes));
  }

  support::TempFolder folder_{true};
};

// The reset draws 2800 numbers, in this order: the magazine's lines, the rain, the licence, the job
// market and the persons person by person across the groups, the rivals, the town's tastes.
TEST_F(NewGameTest, ResetDrawsItsNumbersInOrder) {
  const uint32_t start = 0x1234567u;
  g_randomState = start;
  ResetGameState();
  const std::vector<int32_t> d = DrawsAfter(start, 2800);
  uint32_t after = start;
  for (int i = 0; i < 2800; ++i) after = after * 214013u + 2531011u;
  EXPECT_EQ(g_randomState, after);

  EXPECT_EQ(g_magazineNewsLines[0], NewsHeadingLine(1, d[0] % NewsItemsOfMonth(1)));  // January's issue
  EXPECT_EQ(g_magazineNewsLines[1], NewsHeadingLine(1, d[1] % NewsItemsOfMonth(1)));
  EXPECT_EQ(g_magazineArticleLine, d[2] % 300 * 11 + 3);
  EXPECT_EQ(g_rainDrops[0].x, d[3] % 800);
  EXPECT_EQ(g_rainDrops[0].y, d[4] % 570);
  EXPECT_EQ(g_rainDrops[99].y, d[202] % 570);
  EXPECT_EQ(g_auctionLicence, d[203] % 6 + 1);

  EXPECT_EQ(g_groupAPersons[1].jobMarketRoll, d[204] % 11);
  EXPECT_EQ(g_groupBPersons[1].jobMarketRoll, d[205] % 11);
  EXPECT_EQ(g_groupCPersons[1].jobMarketRoll, d[206] % 11);
  EXPECT_EQ(g_groupAPersons[2].jobMarketRoll, d[207] % 11);
  EXPECT_EQ(g_groupCPersons[100].jobMarketRoll, d[503] % 11);

  // Seven draws a person from 504 on: genre, four skills, wage, age; A1, B1, C1, A2, ...
  const struct {
    const PersonRecord* person;
    int first;
  } persons[] = {{&g_groupAPersons[1], 504},
                 {&g_groupBPersons[1], 511},
                 {&g_groupCPersons[1], 518},
                 {&g_groupAPersons[2], 525},
                 {&g_groupCPersons[100], 504 + 299 * 7}};
  for (const auto& p : persons) {
    const int f = p.first;
    EXPECT_EQ(p.person->favouriteGenre, d[f] % 15 + 1) << f;
    int32_t sum = 0;
    for (int k = 0; k < 4; ++k) {
      EXPECT_EQ(p.person->skills[k], d[f + 1 + k] % 5 + 1) << f;
      sum += d[f + 1 + k] % 5 + 1;
    }
    EXPECT_EQ(p.person->dailyWage, (d[f + 5] % sum + 5) * 10 * 2) << f;
    EXPECT_EQ(p.person->age, d[f + 6] % 30 + 17) << f;
  }

  EXPECT_EQ(g_rivals[0].releaseCountdown, d[2604] % 140 + 60);
  EXPECT_EQ(g_rivals[1].releaseCountdown, d[2605] % 140 + 60);
  EXPECT_EQ(g_figures[3].favouriteGenre, d[2606] % 2 + 1);
  EXPECT_EQ(g_figures[98].favouriteGenre, d[2701] % 2 + 1);
  EXPECT_EQ(g_figures[3].preferredPlatform, d[2702] % 2);
  EXPECT_EQ(g_figures[100].preferredPlatform, d[2799] % 2);
}

// Whatever the frames before have drawn, every rolled value stays in its range; the wage factor
// is 2 whatever difficulty was set before the reset.
TEST_F(NewGameTest, RolledValuesStayInTheirRanges) {
  for (uint32_t seed : {1u, 77u, 0xFFFFFFFFu}) {
    g_randomState = seed;
    g_difficulty = 0;
    ResetGameState();
    for (int32_t group = 0; group < 3; ++group) {
      for (int i = kFirstPerson; i <= kLastPerson; ++i) {
        const PersonRecord& p = kGroups[group][i];
        EXPECT_EQ(p.groupCode, group + 2);
        EXPECT_GE(p.favouriteGenre, 1);
        EXPECT_LE(p.favouriteGenre, 15);
        int32_t sum = 0;
        for (int32_t skill : p.skills) {
          EXPECT_GE(skill, 1);
          EXPECT_LE(skill, 5);
          sum += skill;
        }
        EXPECT_GE(p.dailyWage, 100);
        EXPECT_LE(p.dailyWage, (sum - 1 + 5) * 20);
        EXPECT_EQ(p.dailyWage % 20, 0);
        EXPECT_GE(p.age, 17);
        EXPECT_LE(p.age, 46);
        EXPECT_GE(p.jobMarketRoll, 0);
        EXPECT_LE(p.jobMarketRoll, 10);
        EXPECT_EQ(p.mood, 100);
        EXPECT_EQ(p.employed, 0);
        EXPECT_EQ(p.cellDaysLeft, 14 - p.skills[1]);
      }
    }
    for (const RainDropRecord& drop : g_rainDrops) {
      EXPECT_GE(drop.x, 0);
      EXPECT_LT(drop.x, 800);
      EXPECT_GE(drop.y, 0);
      EXPECT_LT(drop.y, 570);
    }
    EXPECT_GE(g_auctionLicence, 1);
    EXPECT_LE(g_auctionLicence, 6);
    for (const RivalRecord& rival : g_rivals) {
      EXPECT_GE(rival.releaseCountdown, 60);
      EXPECT_LE(rival.releaseCountdown, 199);
      EXPECT_EQ(rival.releasePeriod, rival.releaseCountdown);
    }
    for (int i = kFirstTownFigure; i <= kLastTownFigure; ++i) {
      EXPECT_GE(g_figures[i].favouriteGenre, 1);
      EXPECT_LE(g_figures[i].favouriteGenre, 2);
    }
    for (int i = kFirstPedestrianFigure; i < kFigureRecordCount; ++i) {
      EXPECT_GE(g_figures[i].preferredPlatform, 0);
      EXPECT_LE(g_figures[i].preferredPlatform, 1);
    }
  }
}

// A second new game after a game that left every persisted word at 7: each single value is back at
// its start value or 0, but for those a new game keeps.
TEST_F(NewGameTest, SecondNewGameStartsEverySingleValueAgain) {
  FillStateWith(7);
  g_freePlay = 1;
  ResetGameState();

  const std::map<const void*, int32_t> startValues = {
      {&g_hour, 8},
      {&g_marketShares[0], 68},
      {&g_marketShares[1], 66},
      {&g_marketShares[2], 66},
      {&g_packagingClosed, 1},
      {&g_framesPerClockStep, 16},
      {&g_year, 1982},
      {&g_dayOfYear, 1},
      {&g_logoVideoSkippable, 1},
      {&g_editedConcept, 31},
      {&g_reservedSettingA, 58},
      {&g_liftY, 62},
      {&g_reservedSettingB, 10},
      {&g_musicOn, 1},
      {&g_soundEffectsOn, 1},
      {&g_displayWidth, 800},
      {&g_displayHeight, 600},
      {&g_displayBitsPerPixel, 16},
      {&g_difficulty, 1},
      {&g_money, 200000},
      {&g_reservedSettingC, 10},
      {&g_reservedSettingD, 1},
  };
  const std::vector<const void*> rolled = {&g_magazineNewsLines[0], &g_magazineNewsLines[1], &g_magazineArticleLine,
                                           &g_auctionLicence};
  auto listed = [](const std::vector<const void*>& list, const void* a) {
    for (const void* p : list) {
      if (p == a) return true;
    }
    return false;
  };
  const SaveBlock* blocks = SaveBlockTable();
  for (int i = 0; i < kSaveBlockCount; ++i) {
    if (blocks[i].bytes != 4) continue;
    const void* a = blocks[i].address;
    const int32_t value = *static_cast<const int32_t*>(a);
    if (KeptByNewGame(a)) {
      EXPECT_EQ(value, 7) << "block " << i + 1;
    } else if (listed(rolled, a)) {
      EXPECT_NE(value, 7) << "block " << i + 1;
    } else {
      const auto it = startValues.find(a);
      EXPECT_EQ(value, it == startValues.end() ? 0 : it->second) << "block " << i + 1;
    }
  }
  EXPECT_EQ(g_freePlay, 0);
  for (const int32_t* history : {g_playerShareHistory, g_rival1ShareHistory, g_rival2ShareHistory}) {
    for (int k = 0; k < 35; ++k) EXPECT_EQ(history[k], 0);
  }
  EXPECT_EQ(g_playerShareHistory[35], 68);
  EXPECT_EQ(g_rival2ShareHistory[35], 66);
  for (int32_t group = 0; group < 3; ++group) {
    for (int i = kFirstPerson; i <= kLastPerson; ++i) {
      EXPECT_LE(kGroups[group][i].jobMarketRoll, 10);
      for (int32_t cell : kGroups[group][i].schedule) EXPECT_EQ(cell, 0);
    }
  }
}

// The arrays a new game empties, the fixed start items, and the parts that no code uses, which a new
// game leaves as they were.
TEST_F(NewGameTest, ArraysAreEmptiedButTheUnusedParts) {
  FillStateWith(7);
  g_walkStep = 32;
  g_awardYear = 1990;
  g_rainFramesLeft = 40;
  g_showClosedStatement = 1;
  ResetGameState();

  EXPECT_EQ(g_games[0].owner, 0);
  EXPECT_EQ(g_games[300].reservedTail[10], 0);
  EXPECT_EQ(g_games[301].owner, 7);
  EXPECT_EQ(g_games[330].reservedTail[10], 7);
  EXPECT_EQ(g_conceptPlans[30].cells[0], 0);
  EXPECT_EQ(g_conceptPlans[30].reservedTail[14], 0);  // int 149
  EXPECT_EQ(g_conceptPlans[30].reservedTail[15], 7);  // int 150
  EXPECT_EQ(g_conceptPlans[31].cells[0], 7);
  EXPECT_EQ(g_activePlan.reservedTail[14], 0);
  EXPECT_EQ(g_activePlan.reservedTail[15], 7);
  EXPECT_EQ(g_concepts[31].title[0], 0);
  EXPECT_EQ(g_companyName[20], 0);
  EXPECT_EQ(g_companyName[21], 7);
  EXPECT_EQ(g_playerName[24], 7);
  EXPECT_EQ(g_rivals[0].reservedTail[0], 7);
  EXPECT_EQ(g_rivals[1].reservedTail[98], 7);
  for (PersonRecord* group : kGroups) {
    EXPECT_EQ(group[0].groupCode, 7);
    EXPECT_EQ(group[101].age, 7);
    EXPECT_EQ(group[50].reservedB, 7);
    EXPECT_EQ(group[50].reservedTail[39], 7);
    // A new game clears every person's holiday and unhappy notice.
    EXPECT_EQ(group[50].holidayDaysLeft, 0);
    EXPECT_EQ(group[100].unhappyNoticeSent, 0);
  }
  EXPECT_EQ(g_mailbox[0].used, 1);
  EXPECT_EQ(g_mailbox[0].letterId, 1);
  for (int i = 1; i < kMailEntryCount; ++i) EXPECT_EQ(g_mailbox[i].used, 0);
  int researched = 0;
  for (const auto& row : g_researchedItems) {
    for (int32_t item : row) researched += item;
  }
  EXPECT_EQ(researched, 4);
  for (int entry : {10, 25, 45, 55}) EXPECT_EQ(g_researchedItems[0][entry], 1);
  EXPECT_EQ(g_productionLines[0].machines, 1);
  EXPECT_EQ(g_productionLines[1].machines, 0);
  EXPECT_EQ(g_cupboardKinds[4][5], 0);
  EXPECT_EQ(g_packagingBox.items[9].kind, 0);
  EXPECT_EQ(g_walkStep, kNormalWalkStep);
  EXPECT_EQ(g_awardYear, 0);
  EXPECT_EQ(g_rainFramesLeft, 0);
  for (int32_t flag : g_awardGoalFlags) EXPECT_EQ(flag, 0);
  EXPECT_EQ(g_showClosedStatement, 1);  // a popup switch is not the reset's
}

// The town file is read over the presets; then every figure gets its part by index.
TEST_F(NewGameTest, TownFiguresFromTheFileThenByIndex) {
  FigureRecord file[kFigureRecordCount] = {};
  for (int i = 0; i < kFigureRecordCount; ++i) {
    file[i].x = 1000 + i;
    file[i].y = 384;
    file[i].targetX = 2000 + i;
    file[i].stepInterval = 5;
    file[i].look = i % 15;
    file[i].errand = 9;
  }
  WriteTownFile(file, sizeof file);
  ResetGameState();

  EXPECT_EQ(g_figures[0].x, 1000);  // the file replaces the player's preset
  EXPECT_EQ(g_figures[2].targetX, 2002);
  for (int i = 0; i <= 2; ++i) EXPECT_EQ(g_figures[i].stepInterval, 5) << i;
  EXPECT_EQ(g_figures[70].x, 1070);
  EXPECT_EQ(g_figures[70].errand, 9);
  for (int i = 3; i < kFigureRecordCount; ++i) {
    EXPECT_EQ(g_figures[i].stepInterval, i >= 6 && i <= 15 ? 3 : 2) << i;
    EXPECT_EQ(g_figures[i].active, 1) << i;
    EXPECT_EQ(g_figures[i].pedestrian, 1) << i;
  }
  const struct {
    int figure;
    int32_t look;
  } looks[] = {{0, 14}, {1, 13},  {2, 11},  {3, 0},   {5, 0},   {6, 1},        {10, 1},        {11, 2},
               {50, 9}, {51, 10}, {55, 10}, {56, 12}, {60, 12}, {61, 61 % 15}, {100, 100 % 15}};
  for (const auto& l : looks) EXPECT_EQ(g_figures[l.figure].look, l.look) << l.figure;
}

// Without the town file the three presets stand and the rest start at 0; a short file fills only
// the records it holds.
TEST_F(NewGameTest, MissingOrShortTownFile) {
  ResetGameState();
  const int32_t presetX[3] = {544, 640, 736};
  for (int i = 0; i <= 2; ++i) {
    EXPECT_EQ(g_figures[i].x, presetX[i]);
    EXPECT_EQ(g_figures[i].targetX, presetX[i]);
    EXPECT_EQ(g_figures[i].y, 352);
    EXPECT_EQ(g_figures[i].targetY, 352);
    EXPECT_EQ(g_figures[i].stepInterval, 1);
    EXPECT_EQ(g_figures[i].active, 1);
  }
  EXPECT_EQ(g_figures[40].x, 0);
  EXPECT_EQ(g_figures[40].y, 0);

  FigureRecord file[2] = {};
  file[0].x = 100;
  file[1].x = 200;
  WriteTownFile(file, sizeof file);
  ResetGameState();
  EXPECT_EQ(g_figures[0].x, 100);
  EXPECT_EQ(g_figures[1].x, 200);
  EXPECT_EQ(g_figures[1].active, 0);  // the file's record replaced the preset
  EXPECT_EQ(g_figures[2].x, 736);
}

// ---------------------------------------------------------------------------------------------
// The new-game screen, driven frame by frame with the pointer and the button states.

class NewGameScreenTest : public support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    g_openDialog = 0;
    g_textEntryOpen = 0;
    g_sceneId = SceneNewGame;
    g_sceneLoaded = 0;
    RunFrame();
  }
  void Click(int32_t x, int32_t y, int32_t state) { support::LeftButtonFrame(x, y, state); }
  void Key(int32_t key) { WindowProc(nullptr, WM_KEYDOWN, static_cast<WPARAM>(key), 0); }

  support::TempFolder folder_{true};
};

TEST_F(NewGameScreenTest, FirstFrameResetsTheGame) {
  EXPECT_EQ(g_sceneLoaded, 1);
  EXPECT_EQ(g_year, 1982);
  EXPECT_EQ(g_difficulty, 1);
  EXPECT_EQ(g_mailbox[0].letterId, 1);
}

// The name field opens the entry under the modal lock; typed keys land in the company name and
// Enter ends it. Until then the screen's buttons take no press.
TEST_F(NewGameScreenTest, TypingTheCompanyName) {
  Click(300, 283, 1);
  EXPECT_EQ(g_openDialog, DialogModalLock);
  EXPECT_EQ(g_textEntryTarget, 2);
  EXPECT_EQ(g_textEntryOpen, 1);
  EXPECT_EQ(g_companyName[0], kTypingMarkerCode);
  EXPECT_EQ(g_leftClick, 0);

  Key('A');
  Key('C');
  RunFrame();
  EXPECT_EQ(g_companyName[0], 'A');
  EXPECT_EQ(g_companyName[1], 'C');
  EXPECT_EQ(g_companyName[2], kTypingMarkerCode);

  g_mouseX = 250;
  g_mouseY = 310;
  WindowProc(nullptr, WM_LBUTTONDOWN, 0, (310 << 16) | 250);
  EXPECT_EQ(g_leftClick, 0);  // blocked while typing

  Key(VK_RETURN);
  EXPECT_EQ(g_openDialog, 0);
  EXPECT_EQ(g_textEntryOpen, 0);
  EXPECT_EQ(g_companyName[2], 0);

  // Clicking the field again starts an empty name.
  Click(300, 283, 1);
  for (int i = 0; i < 20; ++i) EXPECT_EQ(g_companyName[i], i == 0 ? kTypingMarkerCode : 0) << i;
}

// OK without a name (or a name of spaces) opens the notice; with one it leads to the missions.
TEST_F(NewGameScreenTest, OkNeedsAName) {
  Click(600, 440, 1);
  Click(600, 440, 2);
  EXPECT_EQ(g_openDialog, DialogCompanyNameMissing);
  EXPECT_EQ(g_sceneId, SceneNewGame);

  g_openDialog = 0;
  g_companyName[20] = 'Z';  // the last place that counts
  Click(600, 440, 2);
  EXPECT_EQ(g_sceneId, SceneMissionSelect);
  EXPECT_EQ(g_sceneLoaded, 0);
  EXPECT_EQ(g_leftClick, 0);
}

TEST_F(NewGameScreenTest, BackLeadsToTheTitle) {
  Click(550, 440, 1);
  EXPECT_EQ(g_sceneId, SceneNewGame);
  Click(550, 440, 2);
  EXPECT_EQ(g_sceneId, SceneTitle);
}

// The logo steps on the release within 0..12; at either end the release is not consumed.
TEST_F(NewGameScreenTest, LogoStepsWithinItsRange) {
  Click(340, 400, 2);
  EXPECT_EQ(g_companyLogo, 0);
  EXPECT_EQ(g_leftClick, 2);
  for (int k = 0; k < 14; ++k) Click(470, 400, 2);
  EXPECT_EQ(g_companyLogo, 12);
  EXPECT_EQ(g_leftClick, 2);
  Click(340, 400, 1);
  EXPECT_EQ(g_companyLogo, 12);  // a press does not step
  Click(340, 400, 2);
  EXPECT_EQ(g_companyLogo, 11);
  EXPECT_EQ(g_leftClick, 0);
}

// The difficulty buttons act on the press; the wages rolled by the reset stay as they were.
TEST_F(NewGameScreenTest, DifficultyDoesNotChangeTheWages) {
  const int32_t wage = g_groupBPersons[33].dailyWage;
  // x 487 lies outside every button (the hit rule takes left < x): the press stays and the last
  // choice holds.
  const struct {
    int32_t x;
    int32_t difficulty;
    bool consumed;
  } cases[] = {{208, 0, true}, {325, 0, true}, {348, 1, true}, {600, 2, true}, {487, 2, false}};
  for (const auto& c : cases) {
    Click(c.x, 310, 1);
    EXPECT_EQ(g_difficulty, c.difficulty) << c.x;
    EXPECT_EQ(g_leftClick, c.consumed ? 0 : 1) << c.x;
  }
  EXPECT_EQ(g_groupBPersons[33].dailyWage, wage);
}

}  // namespace
