#pragma once

// The frame function, the scene numbers and the dispatch table.
#include <cstdint>
#include <span>

enum SceneId : int32_t {
  SceneLogoVideo = 1,
  SceneTitle = 2,
  SceneCredits = 3,
  SceneNewGame = 4,
  SceneOffice = 5,
  SceneMissionSelect = 6,
  SceneResearch = 7,
  SceneCharts = 8,
  SceneMagazine = 10,
  SceneConcept = 11,
  SceneLaptop = 12,
  SceneProductionHall = 13,
  SceneSabotage = 14,
  SceneMachines = 15,
  SceneGameShop = 16,
  SceneCupboard = 17,
  SceneOptions = 18,
  SceneGameTesting = 19,
  SceneAllTimeCharts = 20,
  SceneMarketing = 21,
  SceneGameOver = 22,
  SceneJobCentre = 23,
  SceneDevelopment = 24,
  SceneMagazineReview = 25,
  ScenePersonnelOffice = 26,
  ScenePackaging = 27,
  SceneAssortment = 28,
  SceneLoadGame = 29,
  SceneSaveGame = 30,
  SceneLicenceAuction = 31,
  SceneSurvey = 32,
  SceneWarehouse = 34,
  SceneMarketShare = 35,
  SceneMissionGoal = 36,
  SceneEnd = 37,
  SceneBank = 50,
  SceneStreetView = 1000,
  SceneStart = 5278,
};

// Which after-scene steps follow a scene's handler.
enum SceneGroup : int32_t {
  SceneGroupStart,          // pointer, flip
  SceneGroupLogoVideo,      // nothing
  SceneGroupFrontEnd,       // front-end dialog, pointer, flip
  SceneGroupInGame,         // world, status bar and clock, dialog, debug overlay, pointer, flip
  SceneGroupInGameNoClock,  // as in game without the status bar and clock
  SceneGroupMenu,           // dialog, debug overlay, pointer, flip
  SceneGroupStreet,         // status bar and clock, dialog, debug overlay, pointer, the pause, flip
};

// One row of the scene table (engine/scene_table.cpp): a scene adds itself with its id, its
// handler, the group of steps that follow the handler, a name for tests and tools, and its table
// of sheets and regions (engine/controls.h; none for the logo film, which draws no sheet).
struct SceneLayout;
struct SceneRow {
  int32_t id;
  void (*handler)();
  SceneGroup group;
  const char* name;
  const SceneLayout* layout;
};

// The steps that run after a scene's handler, in order.
using AfterSceneStep = void (*)();
// One row of the after-scene groups: while `holdsFrame` (if any) returns true, the frame runs
// neither the handler nor the steps, so the screen keeps its picture.
struct SceneGroupRow {
  SceneGroup group;
  bool (*holdsFrame)();
  std::span<const AfterSceneStep> steps;
};
const SceneGroupRow& SceneGroupOf(SceneGroup group);
std::span<const AfterSceneStep> AfterSceneSteps(SceneGroup group);

// The row of a scene id; nullptr for a value outside the table.
const SceneRow* FindSceneRow(int32_t sceneId);
// Every row of the table (for tests and tools), with its count.
const SceneRow* SceneTable(int* count);
// The tables of what is drawn over the scenes (the status bar, the dialogs, the pointer, ...), for the
// data-pack test beside the scenes' own.
std::span<const SceneLayout* const> OverlayLayouts();
// The tables of the sheets a scene picks by the state of the game (the screenshots of a game's
// genre), for the data-pack test beside the scenes' own.
std::span<const SceneLayout* const> PickedSheetLayouts();
// What a load accepts of g_sceneId (a scene of the table) and of g_returnScene (0 or a scene).
bool IsSceneValue(int32_t value);
bool IsReturnSceneValue(int32_t value);

extern int32_t g_sceneId;
extern int32_t g_sceneLoaded;
extern int32_t g_returnScene;
extern int32_t g_placeClickStates[10];
extern int32_t g_placeClickTimer;
extern int32_t g_researchBlinkTimer;
extern int32_t g_sceneAnimTimer;
extern int32_t g_sceneAnimTimer2;
// The frames of the current scene's looping animations (not saved); a scene advances one and sets
// its timer (g_sceneAnimTimer, g_sceneAnimTimer2, raised every frame) back to 0.
extern int32_t g_sceneAnimFrame;
extern int32_t g_sceneAnimFrame2;
extern int32_t g_scratchB;
extern int32_t g_streetPaused;
extern int32_t g_streetPauseRequest;

// Scene state that the scenes share: the tab, page and panel of the current scene, the first row of
// its list, a pending exit, a pending sub-panel, and the counter of the hold-repeat buttons.
extern int32_t g_sceneTab;
extern int32_t g_scenePage;
extern int32_t g_scenePanel;
extern int32_t g_listScroll;
extern int32_t g_leaveSceneRequest;
extern int32_t g_subPanelOpen;
extern int32_t g_holdFrames;

// Loop indices and work values shared between functions; each user sets them before reading.
extern int32_t g_loopI;
extern int32_t g_loopJ;
extern int32_t g_loopK;
extern int32_t g_loopL;
extern int32_t g_loopM;
extern int32_t g_scratchA;
extern int32_t g_scratchC;
extern int32_t g_scratchD;
extern int32_t g_scratchE;
extern int32_t g_scratchF;

void RunFrame();

// The scene switch: clears the clicks and the loaded flag, releases the scene sheets and makes
// `target` the scene of the next frame. The caller plays its click and sets g_returnScene itself.
void SwitchScene(int32_t target);

// The status bar of the in-game scenes takes the screen from this row down; a right press there
// is the bar's, never the scene's.
constexpr int32_t kStatusBarTop = 530;
