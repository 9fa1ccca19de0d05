// The saved games a walk can start from (#save NAME): each names the state it starts from, a new
// game's or one with every saved value zero, and what it changes of it. Most are left in the
// options, so that the options' back button leads into the scene the walk is about.
#include <algorithm>
#include <functional>
#include <iterator>
#include <map>
#include <string>
#include <utility>

#include "clock/clock.h"
#include "clock/uses_from_above.h"
#include "dialogs/dialogs.h"
#include "dialogs/uses_from_above.h"
#include "engine/pointer.h"
#include "engine/scene_ids.h"
#include "engine/scene_values.h"
#include "engine/uses_from_above.h"
#include "office/office.h"
#include "research/research.h"
#include "rivals/rivals.h"
#include "state/missions.h"
#include "state/newgame.h"
#include "state/records.h"
#include "state/save_blocks.h"
#include "state/save_file.h"
#include "state/uses_from_above.h"
#include "tests/support/running_project.h"
#include "tests/support/test_support.h"
#include "tests/support/walk_probes.h"

namespace support {
namespace {

enum class SaveBase { NewGame, Zero };
struct SavedGame {
  SaveBase base;
  std::function<void()> change;
};

PersonRecord& Person(int32_t group, int32_t index) { return PersonsOfGroup(group)[index]; }

// Left in the concept editor on no slot in 1985 with $100,000, slots 0 and 1 finished, genre 1
// and task 2 researched.
void LeftInTheConceptEditor() {
  g_sceneId = SceneConcept;
  g_returnScene = SceneConcept;
  g_editedConcept = kNoConcept;
  g_year = 1985;
  g_dayOfYear = 100;
  g_money = 100000;
  g_concepts[0].finished = 1;
  g_concepts[1].finished = 1;
  g_researchedItems[0][10] = 1;  // genre 1
  g_researchedItems[0][25] = 1;  // task 2
}

// No person is listed or employed.
void ClearStaff() {
  for (int32_t g = StaffGroupA; g <= StaffGroupC; ++g) {
    for (int32_t i = kFirstPerson; i <= kLastPerson; ++i) {
      Person(g, i).jobMarketRoll = 0;
      Person(g, i).employed = 0;
    }
  }
}

// A new game saved in the options over `back` at 16:30 of a day, with no one listed or employed.
void StaffSave(int32_t back, int32_t day) {
  g_sceneId = SceneOptions;
  g_returnScene = back;
  g_dayOfYear = day;
  g_hour = 16;
  g_minute = 30;
  g_clockFrames = 0;
  g_framesPerClockStep = kNormalFramesPerClockStep;
  ClearStaff();
}

// A role-playing game in development on record 3 in 1988, on day 200 at 08:00, saved in the options
// opened over the testing room; `planCell` is the plan's first cell (2 a task to do, 101 that task
// done and nothing left). Difficulty 0 keeps the noise within -1..+4.
void TestingProject(int32_t planCell) {
  g_year = 1988;
  g_dayOfYear = 200;
  g_hour = 8;
  g_framesPerClockStep = kNormalFramesPerClockStep;
  g_difficulty = 0;
  g_projectState = ProjectInDevelopment;
  g_developmentDurationMode = 1;  // until the plan is done
  g_activePlan.cells[0] = planCell;
  g_currentGame = 3;
  // Records 0..2 hold finished games, so the development room reserves record 3 again.
  for (int32_t game = 0; game < 3; ++game) g_games[game].occupied = 1;
  g_games[3].owner = OwnerPlayer;
  g_games[3].genre = 5;
  g_games[3].stage = GameStageInDevelopment;
  g_games[3].daysLeft = 30;
  g_games[3].taskQuality[0] = 500;
  g_games[3].taskQuality[19] = 300;
  g_sceneId = SceneOptions;
  g_returnScene = SceneGameTesting;
}

// 10:00 of day 40 of 1986, saved in the options over `back`.
void MarketDay(int32_t back) {
  g_year = 1986;
  g_dayOfYear = 40;
  g_hour = 10;
  g_framesPerClockStep = kNormalFramesPerClockStep;
  g_sceneId = SceneOptions;
  g_returnScene = back;
}

// A finished game of the player's in a record, with a title.
void FinishedGame(int32_t record, int32_t firstLetter) {
  GameRecord& game = g_games[record];
  game.occupied = 1;
  game.owner = OwnerPlayer;
  game.stage = GameStageFinished;
  game.title[0] = firstLetter;
}

// A market day saved in the options with `back` as the way back, on whose lists the player's and
// the rivals' games stand side by side: six finished games in the assortment, with last month's
// sales and their totals, ranked into the monthly charts; records 30 and 50 are the player's
// ("Moonraider", "Tilt") of the company "Pixelworks".
void PlayerAndRivalsOnTheLists(int32_t back) {
  MarketDay(back);
  const struct {
    int32_t record, owner, units;
  } kGames[] = {{20, OwnerRival1, 9000}, {30, OwnerPlayer, 8000}, {40, OwnerRival2, 7000},
                {50, OwnerPlayer, 6000}, {60, OwnerRival1, 5000}, {70, OwnerRival2, 4000}};
  for (const auto& g : kGames) {
    GameRecord& game = g_games[g.record];
    game.occupied = 1;
    game.owner = g.owner;
    game.stage = GameStageFinished;
    game.genre = 1 + g.record / 10 % 4;
    game.rivalTitleIndex = g.record / 10;
    game.inAssortment = 1;
    game.unitsLastMonth = g.units;
    game.revenueLastMonth = 30 * g.units;
    game.unitsSold = 5 * g.units;
    game.revenueTotal = 150 * g.units;
  }
  const int32_t kMoonraider[] = {109, 79, 79, 78, 82, 65, 73, 68, 69, 82};
  const int32_t kTilt[] = {116, 73, 76, 84};
  std::copy(std::begin(kMoonraider), std::end(kMoonraider), g_games[30].title);
  std::copy(std::begin(kTilt), std::end(kTilt), g_games[50].title);
  const int32_t kPixelworks[] = {112, 73, 88, 69, 76, 87, 79, 82, 75, 83};
  std::copy(std::begin(kPixelworks), std::end(kPixelworks), g_companyName);
  RankMonthlyUnitsChart();
  RankMonthlyRevenueChart();
  // The issue a month start would draw: the first article and two different news items.
  g_magazineArticleLine = 3;
  g_magazineNewsLines[0] = 1;
  g_magazineNewsLines[1] = 3;
}

// A new game saved in the options with the office as the way back, its lamp off and the first
// `finished` concept slots holding finished concepts.
void OfficeSave(int32_t finished) {
  g_sceneId = SceneOptions;
  g_returnScene = SceneOffice;
  g_officeOverlayOn = 0;
  for (int32_t slot = 0; slot < finished; ++slot) g_concepts[slot].finished = 1;
}

const std::map<std::string, SavedGame> kSaves = {
    // Saved in the options with the office as the way back, concept slots 0 and 1 finished,
    // licence 8 in the hand and concept 1 lying in the discard box.
    {"office",
     {SaveBase::NewGame,
      [] {
        OfficeSave(2);
        g_carriedItem = ItemLicence;
        g_carriedItemValue = 8;
        g_discardBoxFirstKind = ItemConcept - kGridKindOffset;
        g_discardBoxFirstValue = 1;
      }}},
    // Saved in the options with the office as the way back, concept slot 0 finished; the cupboard
    // holds licence 8 in its first cell and that concept in the next, and the status bar's six
    // cells are full.
    {"cupboardForTheEditor",
     {SaveBase::NewGame,
      [] {
        OfficeSave(1);
        g_concepts[0].genre = 1;
        g_cupboardKinds[0][0] = ItemLicence - kGridKindOffset;
        g_cupboardValues[0][0] = 8;
        g_cupboardKinds[1][0] = ItemConcept - kGridKindOffset;
        g_cupboardValues[1][0] = 0;
        for (auto& column : g_inventoryKinds) {
          for (int32_t& kind : column) kind = ItemSabotageDelay - kGridKindOffset;
        }
      }}},
    {"concept", {SaveBase::Zero, LeftInTheConceptEditor}},
    // The same with the mouse controls (task 9) researched as well.
    {"conceptWithTheMouse",
     {SaveBase::Zero,
      [] {
        LeftInTheConceptEditor();
        g_researchedItems[0][32] = 1;  // task 9
      }}},
    // Concept 4 ("Test": six base cells, task 2 of three cells and task 22 of six) lying on the
    // desk with no dialog open (as the month's autosave can keep it), saved in the options over the
    // development room in 1988 with $200,000; persons A1 and B1 are employed.
    {"conceptOnDesk",
     {SaveBase::Zero,
      [] {
        g_year = 1988;
        g_dayOfYear = 200;
        g_hour = 8;
        g_framesPerClockStep = kNormalFramesPerClockStep;
        g_money = 200000;
        ConceptRecord& idea = g_concepts[4];
        const int32_t title[] = {116, 69, 83, 84};  // "Test" as the game types it
        for (int i = 0; i < 4; ++i) idea.title[i] = title[i];
        idea.finished = 1;
        idea.genre = 5;
        idea.baseSize = 5;
        idea.taskStates[2 - 2] = TaskPlaced;
        idea.taskStates[22 - 2] = TaskPlaced;
        const int32_t plan[] = {1, 1, 1, 1, 1, 1, 2, 2, 2, 22, 22, 22, 22, 22, 22};
        for (size_t i = 0; i < std::size(plan); ++i) g_conceptPlans[4].cells[i] = plan[i];
        g_projectConcept = 4;
        g_projectState = ProjectConceptOnDesk;
        g_currentGame = 0;
        const int32_t skills[2][4] = {{3, 4, 2, 3}, {2, 5, 2, 2}};
        PersonRecord* persons[2] = {&g_groupAPersons[1], &g_groupBPersons[1]};
        for (int p = 0; p < 2; ++p) {
          persons[p]->employed = 1;
          persons[p]->mood = 80;
          persons[p]->dailyWage = 100 + 20 * p;
          persons[p]->age = 30;
          for (int s = 0; s < 4; ++s) persons[p]->skills[s] = skills[p][s];
        }
        g_sceneId = SceneOptions;
        g_returnScene = SceneDevelopment;
      }}},
    // Saved in the options over the magazine in April (from day 92), when six games came out this
    // month in records 100, 90, 80, 70, 60 and 50 (the player's), and one last month in record 110.
    {"releases",
     {SaveBase::NewGame,
      [] {
        g_sceneId = SceneOptions;
        g_returnScene = SceneMagazine;
        g_dayOfYear = 100;
        for (int32_t i : {100, 90, 80, 70, 60, 50}) {
          GameRecord& g = g_games[i];
          g.occupied = 1;
          g.stage = GameStageFinished;
          g.owner = i == 50 ? OwnerPlayer : i % 20 == 0 ? OwnerRival1 : OwnerRival2;
          g.genre = 1 + i % 4;
          g.rivalTitleIndex = i / 10;
          g.releaseYear = g_year;
          g.releaseDay = 92;
          g.scoreA = i - 30;
          g.scoreB = i - 40;
          g.scoreC = i - 45;
          g.rating = i - 20;
          g.platform = i % 3;
          g.screenshotIndex = i / 10;
          if (g.owner == OwnerPlayer) g.title[0] = 'R';
        }
        g_games[110] = g_games[100];
        g_games[110].releaseDay = 61;
      }}},
    // The job centre's way back on the last day of January, persons A5 and A17 listed.
    {"jobCentre",
     {SaveBase::NewGame,
      [] {
        StaffSave(SceneJobCentre, 31);
        Person(StaffGroupA, 5).jobMarketRoll = 1;
        Person(StaffGroupA, 17).jobMarketRoll = 1;
      }}},
    // The personnel office's way back on day 10 with $100,000, employees A4 (mood 15), A9 (40) and
    // A12 (50, with work on his schedule), none of them on holiday.
    {"personnelOffice",
     {SaveBase::NewGame,
      [] {
        StaffSave(ScenePersonnelOffice, 10);
        for (const auto& [index, mood] : {std::pair{4, 15}, {9, 40}, {12, 50}}) {
          Person(StaffGroupA, index).employed = 1;
          Person(StaffGroupA, index).mood = mood;
          Person(StaffGroupA, index).holidayDaysLeft = 0;
        }
        Person(StaffGroupA, 12).schedule[0] = 3;
        g_money = 100000;
      }}},
    // In the street with the question to buy a second machine for production line 2, $250,000.
    {"buyMachine",
     {SaveBase::Zero,
      [] {
        g_sceneId = SceneStreetView;
        g_openDialog = DialogBuyMachine;
        g_selectedProductionLine = 2;
        g_productionLines[2].machines = 1;
        g_money = 250000;
      }}},
    // In the street with the discard box open and concept 4 (finished, genre 6, titled) in it.
    {"discardBox",
     {SaveBase::Zero,
      [] {
        g_sceneId = SceneStreetView;
        g_openDialog = DialogDiscardBox;
        g_concepts[4].finished = 1;
        g_concepts[4].genre = 6;
        g_concepts[4].title[0] = 'Q';
        g_discardBoxFirstKind = ItemConcept - kGridKindOffset;
        g_discardBoxFirstValue = 4;
      }}},
    // In the street with room C's dialog open, the share tool in the hand and the market shares
    // at 60, 90 and 50.
    {"roomC",
     {SaveBase::Zero,
      [] {
        g_sceneId = SceneStreetView;
        g_openDialog = DialogSabotageRoomC;
        g_carriedItem = ItemSabotageShare;
        g_marketShares[0] = 60;
        g_marketShares[1] = 90;
        g_marketShares[2] = 50;
      }}},
    // The game shop with $100,000 and the product of game 12 (priced $25) in the hand.
    {"productInTheShop",
     {SaveBase::Zero,
      [] {
        MarketDay(SceneGameShop);
        g_money = 100000;
        FinishedGame(12, 'z');
        g_games[12].price = 25;
        g_carriedItem = ItemProduct;
        g_carriedItemValue = 12;
      }}},
    // The warehouse's way back with two packaged games of the player's in stock: "z" (42,750
    // units at $2 each, rated 60) and "q" (1,200 at $5, rated 90).
    {"warehouse",
     {SaveBase::Zero,
      [] {
        MarketDay(SceneWarehouse);
        g_money = 100000;
        FinishedGame(12, 'z');
        g_games[12].unitCost = 2;
        g_games[12].stock = 42750;
        g_games[12].rating = 60;
        FinishedGame(14, 'q');
        g_games[14].unitCost = 5;
        g_games[14].stock = 1200;
        g_games[14].rating = 90;
      }}},
    // The game shop, whose charts and assortment list the player's and the rivals' games.
    {"listsOfTheShop", {SaveBase::Zero, [] { PlayerAndRivalsOnTheLists(SceneGameShop); }}},
    // The marketing agency with $200,000 and game 15, which has 10 days of radio booked.
    {"marketingAgency",
     {SaveBase::Zero,
      [] {
        MarketDay(SceneMarketing);
        g_money = 200000;
        FinishedGame(15, 'q');
        g_games[15].adDays[1] = 10;
      }}},
    // The job centre in mission 4 with $50,000; figure F likes genre F % 5 + 1.
    {"surveyBoard",
     {SaveBase::Zero,
      [] {
        MarketDay(SceneJobCentre);
        g_money = 50000;
        g_mission = 4;
        for (int32_t f = 0; f < kFigureRecordCount; ++f) g_figures[f].favouriteGenre = f % 5 + 1;
      }}},
    // The licence auction on the last day of January 1982 at 08:00 with $300,000, licence 8 on the
    // board.
    {"auctionLastDay",
     {SaveBase::Zero,
      [] {
        g_year = 1982;
        g_dayOfYear = 31;
        g_hour = 8;
        g_framesPerClockStep = kNormalFramesPerClockStep;
        g_money = 300000;
        g_auctionLicence = 8;
        g_sceneId = SceneOptions;
        g_returnScene = SceneLicenceAuction;
      }}},
    // A new game saved in the options over the office with a project at work on record 0 until
    // every task is done (tests/support/running_project.h).
    {"projectAtWork",
     {SaveBase::NewGame,
      [] {
        g_sceneId = SceneOptions;
        g_returnScene = SceneOffice;
        g_currentGame = 0;
        SetUpRunningProject(1);
      }}},
    // Saved in the options over the end screen of a mission that ran out with the calendar, in
    // 2005: the end screen offers no playing on.
    {"endOf2005",
     {SaveBase::NewGame,
      [] {
        g_year = 2005;
        g_dayOfYear = 1;
        g_sceneId = SceneOptions;
        g_returnScene = SceneEnd;
      }}},
    // Saved in the options over the research lab on day 100 of 1986 with $200,000: genre item 11
    // researched, item 12 running at $500 a day with a quarter of its price paid.
    {"researchLab",
     {SaveBase::NewGame,
      [] {
        g_year = 1986;
        g_dayOfYear = 100;
        g_money = 200000;
        g_researchedItems[0][10] = 1;
        g_researchedItems[0][11] = 1;
        g_researchItems[0] = 12;
        g_researchDailyRates[0] = 500;
        g_researchRemaining[0] = 30000;  // of 40,000
        g_researchActive[0] = 1;
        g_sceneId = SceneOptions;
        g_returnScene = SceneResearch;
      }}},
    {"testingProject", {SaveBase::Zero, [] { TestingProject(2); }}},
    {"testingLastDay", {SaveBase::Zero, [] { TestingProject(101); }}},
};

}  // namespace

bool HasSavedGame(const std::string& name) { return kSaves.count(name) != 0; }

void WriteSavedGame(const std::string& name, const std::string& dir) {
  const SavedGame& save = kSaves.at(name);
  if (save.base == SaveBase::NewGame) return SaveNewGameIn(dir, save.change);
  ZeroPersistedState();
  save.change();
  WriteStateAsSave(dir);
  ZeroPersistedState();
}

std::string SaveFileDifference(const std::string& got, const std::string& wanted) {
  if (got == wanted) return "";
  const auto number = [](size_t n) { return std::to_string(n); };
  if (got.size() != wanted.size()) return "a file of " + number(got.size()) + " bytes, not " + number(wanted.size());
  const bool autosave = got.size() == kAutosaveFileBytes;
  if (!autosave && got.size() != kSaveFileBytes) return "files of " + number(got.size()) + " bytes, no save's size";
  const SaveBlock* blocks = SaveBlockTable();
  constexpr int kNamed = 4;
  size_t offset = 0, bytes = 0;
  int values = 0;
  std::string named;
  for (int i = autosave ? 0 : kAutosaveHeaderBlocks; i < kSaveBlockCount; offset += blocks[i++].bytes) {
    size_t first = 0, differ = 0;
    for (size_t at = offset; at < offset + blocks[i].bytes; ++at) {
      if (got[at] != wanted[at] && differ++ == 0) first = at;
    }
    if (differ == 0) continue;
    bytes += differ;
    if (values++ < kNamed)
      named += std::string(named.empty() ? "" : ", ") + blocks[i].name + " at byte " + number(first);
  }
  return number(bytes) + " bytes differ, in " + number(values) + " values: " + named + (values > kNamed ? ", ..." : "");
}

}  // namespace support
