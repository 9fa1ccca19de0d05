// The new-game reset: the one state file besides the save-block table that names values of every
// subsystem, since a new game gives each its start value. A value a later subsystem adds that is
// not a save block of its own starts here too.
#include "state/newgame.h"

#include <cstring>

#include "clock/bank.h"
#include "clock/clock.h"
#include "clock/events.h"
#include "clock/shares.h"
#include "clock/statements.h"
#include "concept/concept.h"
#include "development/development.h"
#include "dialogs/dialogs.h"
#include "engine/bitmapfont.h"
#include "engine/input.h"
#include "engine/random.h"
#include "engine/scene_values.h"
#include "engine/sound.h"
#include "engine/startup.h"
#include "engine/surfaces.h"
#include "engine/text.h"
#include "generated/letters/welcome.h"
#include "market/market.h"
#include "rivals/rivals.h"
#include "state/frontend.h"
#include "state/news_kinds.h"
#include "state/records.h"
#include "state/save_blocks.h"
#include "state/save_file.h"
#include "state/small_files.h"
#include "street/street.h"

namespace {

void ZeroInts(void* first, int count) { std::memset(first, 0, sizeof(int32_t) * count); }

// Every persisted single value is 0 but for those a new game keeps; then the values that start
// elsewhere, in their order, with the random draws among them.
void ResetSingleValues() {
  const SaveBlock* blocks = SaveBlockTable();
  for (int i = 0; i < kSaveBlockCount; ++i) {
    if (blocks[i].bytes == sizeof(int32_t) && !KeptByNewGame(blocks[i].address)) {
      *static_cast<int32_t*>(blocks[i].address) = 0;
    }
  }

  // The first issue of the game, January's.
  g_magazineNewsLines[0] = NewsHeadingLine(1, GameRand() % NewsItemsOfMonth(1));
  g_magazineNewsLines[1] = NewsHeadingLine(1, GameRand() % NewsItemsOfMonth(1));
  g_magazineArticleLine = GameRand() % 300 * 11 + 3;
  g_hour = 8;
  g_minute = 0;
  ZeroInts(g_playerShareHistory, 36);
  ZeroInts(g_rival1ShareHistory, 36);
  ZeroInts(g_rival2ShareHistory, 36);
  g_playerShareHistory[35] = 68;
  g_rival1ShareHistory[35] = 66;
  g_rival2ShareHistory[35] = 66;
  g_marketShares[0] = 68;
  g_marketShares[1] = 66;
  g_marketShares[2] = 66;
  for (RainDropRecord& drop : g_rainDrops) {
    drop.x = GameRand() % 800;
    drop.y = GameRand() % 570;
  }
  g_auctionLicence = GameRand() % 6 + 1;
  g_packagingClosed = 1;
  g_framesPerClockStep = kNormalFramesPerClockStep;
  g_walkStep = kNormalWalkStep;
  g_year = 1982;
  g_dayOfYear = 1;
  g_logoVideoSkippable = 1;
  g_editedConcept = kNoConcept;
  g_reservedSettingA = 58;
  g_liftY = 62;
  g_reservedSettingB = 10;
  g_musicOn = 1;
  g_soundEffectsOn = 1;
  g_displayWidth = 800;
  g_displayHeight = 600;
  g_displayBitsPerPixel = 16;
  g_difficulty = 1;
  g_money = 200000;
  g_reservedSettingC = 10;
  g_reservedSettingD = 1;

  // Values that are not saved.
  g_streetHoverFrame = 0;
  g_mouseFrozen = 0;
  ZeroInts(g_awardGoalFlags, 4);
  g_pinBoardLine = 0;
  g_loanBase = 0;
  g_magazineKeepFiles = 0;
  g_reviewFromList = 0;
  g_licencePrice = 0;
  g_rainFramesLeft = 0;
  g_awardYear = 0;
  EmptyUnsavedDialogSlots();  // the discard box's slots 2..6 and the rooms' slot
  g_marketingDaysFirst = 0;
}

// The arrays a new game empties; the parts that no code uses keep their contents.
void ClearArrays() {
  ZeroInts(g_surveyCounts, 15);
  std::memset(g_cupboardKinds, 0, sizeof g_cupboardKinds);
  std::memset(g_cupboardValues, 0, sizeof g_cupboardValues);
  std::memset(g_rivalTitleUsed, 0, sizeof g_rivalTitleUsed);
  for (int i = 0; i < kGameSlotCount; ++i) ClearGameRecord(i);
  std::memset(g_salePopups, 0, sizeof g_salePopups);
  std::memset(g_productionLines, 0, sizeof g_productionLines);
  std::memset(g_inventoryKinds, 0, sizeof g_inventoryKinds);
  std::memset(g_inventoryValues, 0, sizeof g_inventoryValues);
  constexpr int kClearedPlanInts = 150;
  for (int i = 0; i <= kLastConceptSlot; ++i) ZeroInts(&g_conceptPlans[i], kClearedPlanInts);
  ZeroInts(&g_activePlan, kClearedPlanInts);
  std::memset(g_researchedItems, 0, sizeof g_researchedItems);
  std::memset(g_concepts, 0, sizeof g_concepts);
  std::memset(g_mailbox, 0, sizeof g_mailbox);
  constexpr int kClearedNameCodes = 21;
  ZeroInts(g_playerName, kClearedNameCodes);
  ZeroInts(g_companyName, kClearedNameCodes);
  std::memset(g_figures, 0, sizeof g_figures);
  std::memset(&g_packagingBox, 0, sizeof g_packagingBox);
}

PersonRecord* const kPersonGroups[3] = {g_groupAPersons, g_groupBPersons, g_groupCPersons};

// The job market: every person first unlisted, then one roll each, person by person across the
// three groups.
void RollJobMarket() {
  for (int i = kFirstPerson; i <= kLastPerson; ++i) {
    for (PersonRecord* group : kPersonGroups) group[i].jobMarketRoll = 0;
  }
  for (int i = kFirstPerson; i <= kLastPerson; ++i) {
    for (PersonRecord* group : kPersonGroups) group[i].jobMarketRoll = GameRand() % 11;
  }
}

void RollPerson(PersonRecord& person, int32_t group) {
  person.groupCode = group + 2;
  person.favouriteGenre = GameRand() % 15 + 1;
  int32_t skillSum = 0;
  for (int32_t& skill : person.skills) {
    skill = GameRand() % 5 + 1;
    skillSum += skill;
  }
  person.dailyWage = (GameRand() % skillSum + 5) * 10;
  person.dailyWage *= g_difficulty + 1;
  person.employed = 0;
  person.age = GameRand() % 30 + 17;
  person.mood = 100;
  person.cellDaysLeft = 14 - person.skills[1];
  person.moodDropTimer = 0;
  // A new game starts nobody on holiday and with no unhappy notice raised; without this a person
  // of the game before would come back from a holiday he never took here.
  person.holidayDaysLeft = 0;
  person.unhappyNoticeSent = 0;
}

void RollPersons() {
  for (int i = kFirstPerson; i <= kLastPerson; ++i) {
    for (int32_t group = StaffGroupA; group <= StaffGroupC; ++group) RollPerson(kPersonGroups[group][i], group);
    for (PersonRecord* group : kPersonGroups) ZeroInts(group[i].schedule, 30);
  }
}

void RollRivals() {
  for (RivalRecord& rival : g_rivals) {
    rival.releaseCountdown = GameRand() % 140 + 60;
    rival.releasePeriod = rival.releaseCountdown;
  }
}

// The player and the two patrol figures stand in the building before the town file is read over
// them; then every figure gets its part by index.
void SetUpFigures() {
  static const int32_t kPresetX[3] = {544, 640, 736};
  for (int i = kPlayerFigure; i <= kLastCourierFigure; ++i) {
    FigureRecord& figure = g_figures[i];
    figure.x = figure.targetX = kPresetX[i];
    figure.y = figure.targetY = 352;
    figure.stepInterval = 1;
    figure.active = 1;
  }
  ReadTownFigures();
  for (int i = kFirstTownFigure; i <= kLastTownFigure; ++i) g_figures[i].favouriteGenre = GameRand() % 2 + 1;
  for (int i = kFirstPedestrianFigure; i < kFigureRecordCount; ++i) {
    FigureRecord& figure = g_figures[i];
    figure.stepInterval = 2;
    figure.active = 1;
    figure.pedestrian = 1;
    figure.preferredPlatform = GameRand() % 2;
  }
  g_mailbox[0].used = 1;
  g_mailbox[0].letterId = kLetterWelcome;

  g_figures[0].look = kLastPeopleLook;
  g_figures[1].look = 13;
  g_figures[2].look = 11;
  for (int i = 3; i <= 5; ++i) g_figures[i].look = 0;
  // Five figures a look from figure 6 on: looks 1..10, then the twelfth look for 56..60.
  for (int i = 6; i <= 55; ++i) g_figures[i].look = (i - 1) / 5;
  for (int i = 56; i <= 60; ++i) g_figures[i].look = 12;
  for (int i = 6; i <= 15; ++i) g_figures[i].stepInterval = 3;
}

}  // namespace

bool KeptByNewGame(const void* address) {
  static const void* const kKept[] = {
      &g_autosaveYear,
      &g_autosaveDay,
      &g_staffUnhappyNotices[0],
      &g_staffUnhappyNotices[1],
      &g_staffUnhappyNotices[2],
      &g_developmentDurationMode,
      &g_sceneId,
      &g_sceneLoaded,
      &g_blitSurfaceId,
      &g_textEntryOpen,
      &g_textEntryCursor,
      &g_popupClick,
      &g_spareInputFlag,
      &g_bitmapTextX,
      &g_bitmapTextY,
      &g_logoVideoDone,
      &g_reserved27,
  };
  for (const void* kept : kKept) {
    if (kept == address) return true;
  }
  return false;
}

void ResetGameState() {
  ResetSingleValues();
  ClearArrays();
  RollJobMarket();
  RollPersons();
  g_researchedItems[0][10] = 1;
  g_researchedItems[0][25] = 1;
  g_researchedItems[0][45] = 1;
  g_researchedItems[0][55] = 1;
  g_productionLines[0].machines = 1;
  RollRivals();
  SetUpFigures();
}
