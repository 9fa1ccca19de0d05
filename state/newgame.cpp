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
#include "engine/frame.h"
#include "engine/input.h"
#include "engine/random.h"
#include "engine/sound.h"
#include "engine/startup.h"
#include "engine/surfaces.h"
#include "engine/text.h"
#include "market/market.h"
#include "rivals/rivals.h"
#include "state/frontend.h"
#include "state/records.h"
#include "state/savegame.h"
#include "street/street.h"

int32_t g_difficulty = 0;
int32_t g_companyLogo = 0;

namespace {

// ---------------------------------------------------------------------------------------------
// The reset

// The persisted single values that a new game keeps as they are.
bool KeptByNewGame(const void* address) {
  static const void* const kKept[] = {
      &g_autosaveYear,           &g_autosaveDay,           &g_staffUnhappyNotices[0],
      &g_staffUnhappyNotices[1], &g_staffUnhappyNotices[2], &g_developmentDurationMode,
      &g_sceneId,                &g_sceneLoaded,           &g_blitSurfaceId,
      &g_textEntryOpen,          &g_textEntryCursor,       &g_popupClick,
      &g_spareInputFlag,         &g_bitmapTextX,           &g_bitmapTextY,
      &g_logoVideoDone,          &g_reserved27,
  };
  for (const void* kept : kKept) {
    if (kept == address) return true;
  }
  return false;
}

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

  g_magazineNewsLines[0] = GameRand() % 31 * 2 + 1;
  g_magazineNewsLines[1] = GameRand() % 31 * 2 + 1;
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
  g_objectDialogItem = 0;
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
  g_mailbox[0].letterId = 1;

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

void BeginCompanyNameEntry() {
  g_openDialog = DialogModalLock;
  g_textEntryTarget = 2;
  g_textEntryCursor = 0;
  ZeroInts(g_textEntry, kTextEntryTextLength);
  ZeroInts(g_companyName, kTextEntryTextLength);
  g_companyName[0] = kTypingMarkerCode;
}

// ---------------------------------------------------------------------------------------------
// The screen

namespace {

struct Rect {
  int32_t left, top, right, bottom;
};

void DrawButtonsSheet(int32_t x, int32_t y, const Rect& src) {
  g_blitSurfaceId = SurfaceSceneButtons;
  DrawSurfaceRect(x, y, src.left, src.top, src.right, src.bottom, 0);
}

void ShowHintLeft(int32_t line) {
  OpenTextAtLine("text\\hints.txt", line, g_textLines[0]);
  ShowTooltipLeft();
}

void DrawTexts() {
  const TextLinePlacement heading[] = {{1, 310, 216}};
  DrawTextFileLines("text\\neuesspiel.txt", g_fontArial20Bold, heading, 1);
  const TextLinePlacement lines[] = {
      {2, 293, 254},
      {3, g_difficulty == 0 ? 251 : 249, g_difficulty == 0 ? 306 : 302},
      {4, g_difficulty == 1 ? 393 : 391, g_difficulty == 1 ? 305 : 302},
      {5, g_difficulty == 2 ? 527 : 525, g_difficulty == 2 ? 305 : 302},
      {6, 308, 351},
  };
  DrawTextFileLines("text\\neuesspiel.txt", g_fontArial16, lines, 5);
}

void RunLogoButtons() {
  if (MouseInArea(323, 358, 384, 419)) {
    if (g_leftClick == 1) DrawButtonsSheet(316, 375, {143, 0, 199, 56});
    if (g_leftClick == 2 && g_companyLogo > 0) {
      g_leftClick = 0;
      --g_companyLogo;
      PlayClickSound();
    }
  }
  if (MouseInArea(452, 487, 384, 419)) {
    if (g_leftClick == 1) DrawButtonsSheet(440, 371, {143, 58, 209, 124});
    if (g_leftClick == 2 && g_companyLogo < kLastCompanyLogo) {
      g_leftClick = 0;
      ++g_companyLogo;
      PlayClickSound();
    }
  }
  static const Rect kLogoTiles[kLastCompanyLogo + 1] = {
      {0, 31, 57, 93},    {0, 94, 57, 156},   {0, 157, 57, 219},  {0, 220, 57, 282},  {0, 283, 57, 345},
      {0, 346, 57, 408},  {0, 409, 57, 471},  {0, 472, 57, 534},  {58, 32, 115, 93},  {58, 94, 115, 156},
      {58, 220, 115, 282}, {58, 283, 115, 345}, {58, 346, 115, 408},
  };
  // A logo from a damaged save outside 0..12 shows no tile.
  if (g_companyLogo >= 0 && g_companyLogo <= kLastCompanyLogo) {
    const Rect& tile = kLogoTiles[g_companyLogo];
    g_blitSurfaceId = SurfaceCommon;
    DrawSurfaceRect(377, 373, tile.left, tile.top, tile.right, tile.bottom, 0);
  }
}

void RunNameFieldAndDifficulty() {
  if (MouseInArea(254, 553, 273, 293) && g_leftClick == 1) {
    PlayClickSound();
    BeginCompanyNameEntry();
    g_textEntryOpen = 1;
    g_leftClick = 0;
    g_rightClick = 0;
  }
  static const int32_t kDifficultyLeft[3] = {207, 347, 487};
  for (int32_t d = 0; d < 3; ++d) {
    if (g_leftClick == 1 && MouseInArea(kDifficultyLeft[d], kDifficultyLeft[d] + 118, 301, 320)) {
      PlayClickSound();
      g_difficulty = d;
      g_leftClick = 0;
      g_rightClick = 0;
    }
  }
}

void DrawCompanyName() {
  for (int i = 0; i < kTextEntryTextLength; ++i) g_bitmapText[i] = g_companyName[i];
  g_blitSurfaceId = SurfaceBitmapFont5;
  g_bitmapTextX = 259;
  g_bitmapTextY = 277;
  DrawBitmapText();
}

bool CompanyNamePresent() {
  for (int i = 0; i <= 20; ++i) {
    if (g_companyName[i] > 0) return true;
  }
  return false;
}

void RunBackAndOk() {
  if (MouseInArea(538, 573, 420, 455)) {
    if (g_leftClick == 1) DrawButtonsSheet(528, 411, {0, 135, 53, 186});
    if (g_leftClick == 2) {
      SwitchScene(SceneTitle);
      PlayClickSound();
    }
    ShowHintLeft(66);
  }
  if (MouseInArea(580, 615, 420, 455)) {
    const bool named = CompanyNamePresent();
    if (g_leftClick == 1) DrawButtonsSheet(579, 413, {54, 135, 97, 184});
    if (g_leftClick == 2) {
      if (named) {
        SwitchScene(SceneMissionSelect);
      } else {
        g_leftClick = 0;
        g_popupClick = 0;
        g_openDialog = DialogCompanyNameMissing;
      }
      PlayClickSound();
    }
    ShowHintLeft(67);
  }
}

}  // namespace

void RunNewGameScene() {
  if (g_sceneLoaded == 0) {
    LoadSceneSurface(&g_sceneBackground, "Grafik\\neues spiel.bmp");
    LoadSceneSurface(&g_sceneButtons, "Grafik\\neuesspielb1.bmp");
    g_sceneLoaded = 1;
    g_leftClick = 0;
    g_rightClick = 0;
    ResetGameState();
  }
  g_blitSurfaceId = SurfaceSceneBackground;
  DrawSurfaceRect(0, 0, 0, 0, 800, 600, 0);
  static const Rect kChosen[3] = {{0, 0, 142, 43}, {0, 49, 142, 89}, {0, 90, 140, 134}};
  static const int32_t kChosenX[3] = {198, 340, 479};
  static const int32_t kChosenY[3] = {296, 296, 293};
  if (g_difficulty >= 0 && g_difficulty <= 2) DrawButtonsSheet(kChosenX[g_difficulty], kChosenY[g_difficulty], kChosen[g_difficulty]);
  DrawTexts();
  RunLogoButtons();
  RunNameFieldAndDifficulty();
  DrawCompanyName();
  RunBackAndOk();
}
