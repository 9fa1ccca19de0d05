#include "engine/frame.h"

#include <cstring>

#include "clock/bank.h"
#include "clock/clock.h"
#include "concept/concept.h"
#include "development/development.h"
#include "dialogs/dialogs.h"
#include "engine/input.h"
#include "engine/pointer.h"
#include "engine/random.h"
#include "engine/surfaces.h"
#include "engine/text.h"
#include "market/market.h"
#include "office/office.h"
#include "research/research.h"
#include "rivals/rivals.h"
#include "state/frontend.h"
#include "state/missions.h"
#include "state/newgame.h"
#include "state/saveload.h"
#include "street/street.h"
#include "testing/testing.h"

int32_t g_sceneId = SceneStart;
int32_t g_sceneLoaded = 0;
int32_t g_returnScene = 0;
int32_t g_placeClickStates[10] = {};
int32_t g_placeClickTimer = 0;
int32_t g_researchBlinkTimer = 0;
int32_t g_sceneAnimTimer = 0;
int32_t g_sceneAnimTimer2 = 0;
int32_t g_scratchB = 0;
int32_t g_streetPaused = 0;
int32_t g_streetPauseRequest = 0;
int32_t g_sceneTab = 0;
int32_t g_scenePage = 0;
int32_t g_scenePanel = 0;
int32_t g_listScroll = 0;
int32_t g_leaveSceneRequest = 0;
int32_t g_subPanelOpen = 0;
int32_t g_holdFrames = 0;
int32_t g_loopI = 0;
int32_t g_loopJ = 0;
int32_t g_loopK = 0;
int32_t g_loopL = 0;
int32_t g_loopM = 0;
int32_t g_scratchA = 0;
int32_t g_scratchC = 0;
int32_t g_scratchD = 0;
int32_t g_scratchE = 0;
int32_t g_scratchF = 0;

namespace {

const SceneRow kSceneTable[] = {
    {SceneStart, RunStartScene, SceneGroupStart, "Start"},
    {SceneLogoVideo, RunLogoVideoScene, SceneGroupLogoVideo, "Logo film"},
    {SceneTitle, RunTitleScene, SceneGroupFrontEnd, "Title"},
    {SceneCredits, RunCreditsScene, SceneGroupFrontEnd, "Credits"},
    {SceneNewGame, RunNewGameScene, SceneGroupFrontEnd, "New game"},
    {SceneOffice, RunOfficeScene, SceneGroupInGame, "Office"},
    {SceneMissionSelect, RunMissionSelectScene, SceneGroupFrontEnd, "Mission select"},
    {SceneResearch, RunResearchScene, SceneGroupInGame, "Research"},
    {SceneCharts, RunChartsScene, SceneGroupInGame, "Charts"},
    {SceneMagazine, RunMagazineScene, SceneGroupInGameNoClock, "Magazine"},
    {SceneConcept, RunConceptScene, SceneGroupInGame, "Concept"},
    {SceneLaptop, RunLaptopScene, SceneGroupMenu, "Laptop"},
    {SceneProductionHall, RunProductionHallScene, SceneGroupInGame, "Production hall"},
    {SceneSabotage, RunSabotageScene, SceneGroupInGame, "Sabotage shop"},
    {SceneMachines, RunMachinesScene, SceneGroupInGame, "Machines"},
    {SceneGameShop, RunGameShopScene, SceneGroupInGame, "Game shop"},
    {SceneCupboard, RunCupboardScene, SceneGroupInGame, "Cupboard"},
    {SceneOptions, RunOptionsScene, SceneGroupMenu, "Options"},
    {SceneGameTesting, RunGameTestingScene, SceneGroupInGame, "Game testing"},
    {SceneAllTimeCharts, RunAllTimeChartsScene, SceneGroupInGame, "All-time charts"},
    {SceneMarketing, RunMarketingScene, SceneGroupInGame, "Marketing"},
    {SceneGameOver, RunGameOverScene, SceneGroupFrontEnd, "Game over"},
    {SceneJobCentre, RunJobCentreScene, SceneGroupInGame, "Job centre"},
    {SceneDevelopment, RunDevelopmentScene, SceneGroupInGame, "Development"},
    {SceneMagazineReview, RunMagazineReviewScene, SceneGroupInGameNoClock, "Magazine review"},
    {ScenePersonnelOffice, RunPersonnelOfficeScene, SceneGroupInGame, "Personnel office"},
    {ScenePackaging, RunPackagingScene, SceneGroupInGame, "Packaging"},
    {SceneAssortment, RunAssortmentScene, SceneGroupInGame, "Assortment"},
    {SceneLoadGame, RunLoadGameScene, SceneGroupMenu, "Load game"},
    {SceneSaveGame, RunSaveGameScene, SceneGroupMenu, "Save game"},
    {SceneLicenceAuction, RunLicenceAuctionScene, SceneGroupInGame, "Licence auction"},
    {SceneSurvey, RunSurveyScene, SceneGroupInGame, "Market survey"},
    {SceneWarehouse, RunWarehouseScene, SceneGroupInGame, "Warehouse"},
    {SceneMarketShare, RunMarketShareScene, SceneGroupInGame, "Market share"},
    {SceneMissionGoal, RunMissionGoalScene, SceneGroupInGame, "Mission goal"},
    {SceneEnd, RunEndScene, SceneGroupMenu, "End"},
    {SceneBank, RunBankScene, SceneGroupInGame, "Bank"},
    {SceneStreetView, UpdateStreetView, SceneGroupStreet, "Street view"},
};

constexpr int kSceneCount = static_cast<int>(sizeof kSceneTable / sizeof kSceneTable[0]);

// The street view: the pause freezes the picture of its first frame with its message.
void RunStreetViewFrame() {
  if (g_streetPaused != 0 && g_streetPauseRequest != 1) return;
  if (g_streetPauseRequest == 1) {
    g_streetPaused = 1;
    g_streetPauseRequest = 0;
  }
  UpdateStreetView();
  UpdateStatusBarAndClock();
  UpdateModalDialog();
  DrawDebugOverlay();
  DrawMousePointer();
  if (g_streetPaused == 1) {
    g_blitSurfaceId = SurfaceSceneSheetA;
    DrawSurfaceRect(2826 - g_cameraX, 288, 399, 0, 431, 54, 0);
    DrawMousePointer();
    const int32_t worldX = g_mouseX + g_cameraX;
    if (worldX >= 2898 && worldX / 32 <= 94 && g_mouseY / 32 >= 8 && g_mouseY / 32 <= 11) {
      OpenTextAtLine("text\\hints.txt", 4, g_textLines[0]);
      if (g_mouseX <= 400) {
        ShowTooltipRight();
      } else {
        ShowTooltipLeft();
      }
    }
    static const TextLinePlacement kPause[] = {{212, 400, 150}, {213, 300, 180}};
    DrawTextFileLines("text\\sonstiges.txt", g_fontArial20Bold, kPause, 2);
  }
  FlipScreen();
}

}  // namespace

std::span<const AfterSceneStep> AfterSceneSteps(SceneGroup group) {
  static const AfterSceneStep kStart[] = {DrawMousePointer, FlipScreen};
  static const AfterSceneStep kFrontEnd[] = {UpdateFrontEndDialog, DrawMousePointer, FlipScreen};
  static const AfterSceneStep kInGame[] = {UpdateStreetView, UpdateStatusBarAndClock, UpdateModalDialog,
                                           DrawDebugOverlay, DrawMousePointer, FlipScreen};
  static const AfterSceneStep kInGameNoClock[] = {UpdateStreetView, UpdateModalDialog, DrawDebugOverlay,
                                                  DrawMousePointer, FlipScreen};
  static const AfterSceneStep kMenu[] = {UpdateModalDialog, DrawDebugOverlay, DrawMousePointer, FlipScreen};
  switch (group) {
    case SceneGroupStart: return kStart;
    case SceneGroupFrontEnd: return kFrontEnd;
    case SceneGroupInGame: return kInGame;
    case SceneGroupInGameNoClock: return kInGameNoClock;
    case SceneGroupMenu: return kMenu;
    case SceneGroupLogoVideo:
    case SceneGroupStreet: break;  // the street view runs its steps itself, around its pause
  }
  return {};
}

const SceneRow* FindSceneRow(int32_t sceneId) {
  for (const SceneRow& row : kSceneTable) {
    if (row.id == sceneId) return &row;
  }
  return nullptr;
}

const SceneRow* SceneTable(int* count) {
  if (count) *count = kSceneCount;
  return kSceneTable;
}

void SwitchScene(int32_t target) {
  g_leftClick = 0;
  g_rightClick = 0;
  g_sceneLoaded = 0;
  ReleaseSceneSurfaces();
  g_sceneId = target;
}

void RunFrame() {
  g_scratchB = GameRand() % (g_mouseX + g_mouseY + 1);
  ++g_researchBlinkTimer;
  ++g_sceneAnimTimer;
  ++g_sceneAnimTimer2;
  ++g_placeClickTimer;
  if (g_placeClickTimer == 30) {
    g_placeClickTimer = 0;
    std::memset(g_placeClickStates, 0, sizeof g_placeClickStates);
  }

  const SceneRow* row = FindSceneRow(g_sceneId);
  if (!row) {
    // No code writes such a value; a damaged one leads to the title instead of a frozen screen.
    SwitchScene(SceneTitle);
    return;
  }
  if (row->group == SceneGroupStreet) {
    RunStreetViewFrame();
    return;
  }
  row->handler();
  for (AfterSceneStep step : AfterSceneSteps(row->group)) step();
}

void RunPlaceholderScene(const char* name, int32_t exitScene) {
  if (g_sceneLoaded == 0) {
    g_leftClick = 0;
    g_rightClick = 0;
    g_sceneLoaded = 1;
  }
  const bool inGame = g_sceneId != SceneTitle && g_sceneId != SceneCredits && g_sceneId != SceneNewGame &&
                      g_sceneId != SceneMissionSelect && g_sceneId != SceneGameOver;
  FillSurfaceRect(g_backBuffer, 0, 0, 800, inGame ? kStatusBarTop : 600, Rgb565(38, 52, 86));
  FillSurfaceRect(g_backBuffer, 0, 0, 800, 4, Rgb565(236, 180, 64));
  HDC dc = nullptr;
  if (GetSurfaceDC(g_backBuffer, &dc)) {
    SetBkMode(dc, TRANSPARENT);
    SelectObject(dc, g_fontArial20Bold);
    const int len = static_cast<int>(std::strlen(name));
    const int x = 400 - MeasureText(g_fontArial20Bold, name, len) / 2;
    SetTextColor(dc, 0x000000);
    TextOutA(dc, x, 240, name, len);
    SetTextColor(dc, 0xFFFFFF);
    TextOutA(dc, x + 1, 241, name, len);
    SelectObject(dc, g_fontArial16);
    static const char kHint[] = "Right-click to go back";
    const int hintLen = static_cast<int>(sizeof kHint - 1);
    SetTextColor(dc, 0xC8D2E6);
    TextOutA(dc, 400 - MeasureText(g_fontArial16, kHint, hintLen) / 2, 280, kHint, hintLen);
    ReleaseSurfaceDC(g_backBuffer, dc);
  }
  if (g_rightClick == 1 && (!inGame || g_mouseY < kStatusBarTop)) SwitchScene(exitScene);
}
