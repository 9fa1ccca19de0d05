#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "clock/clock.h"
#include "dialogs/dialogs.h"
#include "engine/frame.h"
#include "engine/input.h"
#include "engine/pointer.h"
#include "engine/random.h"
#include "engine/startup.h"
#include "engine/surfaces.h"
#include "street/street.h"
#include "tests/test_support.h"

namespace {

using Steps = std::vector<AfterSceneStep>;

Steps StepsOf(int32_t scene) {
  const SceneRow* row = FindSceneRow(scene);
  EXPECT_NE(row, nullptr) << "scene " << scene;
  if (!row) return {};
  auto steps = AfterSceneSteps(row->group);
  return Steps(steps.begin(), steps.end());
}

TEST(Dispatch, AfterSceneStepsOfEveryGroup) {
  const Steps inGame = {UpdateStreetView, UpdateStatusBarAndClock, UpdateModalDialog, DrawDebugOverlay,
                        DrawMousePointer, FlipScreen};
  const Steps noClock = {UpdateStreetView, UpdateModalDialog, DrawDebugOverlay, DrawMousePointer, FlipScreen};
  const Steps menu = {UpdateModalDialog, DrawDebugOverlay, DrawMousePointer, FlipScreen};
  const Steps frontEnd = {UpdateFrontEndDialog, DrawMousePointer, FlipScreen};
  const Steps start = {DrawMousePointer, FlipScreen};

  EXPECT_EQ(StepsOf(SceneStart), start);
  EXPECT_TRUE(StepsOf(SceneLogoVideo).empty());
  for (int32_t s : {SceneTitle, SceneCredits, SceneNewGame, SceneMissionSelect, SceneGameOver}) {
    EXPECT_EQ(StepsOf(s), frontEnd) << "scene " << s;
  }
  for (int32_t s : {SceneMagazine, SceneMagazineReview}) EXPECT_EQ(StepsOf(s), noClock) << "scene " << s;
  for (int32_t s : {SceneLaptop, SceneOptions, SceneLoadGame, SceneSaveGame, SceneEnd}) {
    EXPECT_EQ(StepsOf(s), menu) << "scene " << s;
  }
  for (int32_t s : {SceneOffice, SceneResearch, SceneCharts, SceneConcept, SceneProductionHall, SceneSabotage,
                    SceneMachines, SceneGameShop, SceneCupboard, SceneGameTesting, SceneAllTimeCharts,
                    SceneMarketing, SceneJobCentre, SceneDevelopment, ScenePersonnelOffice, ScenePackaging,
                    SceneAssortment, SceneLicenceAuction, SceneSurvey, SceneWarehouse, SceneMarketShare,
                    SceneMissionGoal, SceneBank}) {
    EXPECT_EQ(StepsOf(s), inGame) << "scene " << s;
  }
}

TEST(Dispatch, TableHoldsEveryScene) {
  int count = 0;
  const SceneRow* rows = SceneTable(&count);
  EXPECT_EQ(count, 38);
  std::set<int32_t> ids;
  for (int i = 0; i < count; ++i) {
    EXPECT_NE(rows[i].handler, nullptr);
    ids.insert(rows[i].id);
  }
  EXPECT_EQ(static_cast<int>(ids.size()), count);
  for (int32_t absent : {0, 9, 33, 38, 49, 51, 999, 1001}) EXPECT_EQ(FindSceneRow(absent), nullptr);
}

TEST(Pacing, StreetViewElevenMillisecondsElseNineteen) {
  EXPECT_EQ(FramePacingMs(SceneStreetView), 11u);
  int count = 0;
  const SceneRow* rows = SceneTable(&count);
  for (int i = 0; i < count; ++i) {
    if (rows[i].id != SceneStreetView) {
      EXPECT_EQ(FramePacingMs(rows[i].id), 19u) << rows[i].name;
    }
  }
}

class FrameTest : public EngineTest {};

// The frame draws one number, advances the three counters and runs the click cycle.
TEST_F(FrameTest, CountersRandomDrawAndClickCycle) {
  g_sceneId = SceneOptions;  // a menu scene: nothing of the world runs
  g_sceneLoaded = 1;
  g_mouseX = 10;
  g_mouseY = 20;
  g_randomState = 1;
  g_researchBlinkTimer = g_sceneAnimTimer = g_sceneAnimTimer2 = 0;
  g_placeClickTimer = 0;
  RunFrame();
  EXPECT_EQ(g_scratchB, 41 % 31);
  EXPECT_EQ(g_randomState, 1u * 214013u + 2531011u);
  EXPECT_EQ(g_researchBlinkTimer, 1);
  EXPECT_EQ(g_sceneAnimTimer, 1);
  EXPECT_EQ(g_sceneAnimTimer2, 1);

  // A place clicked once (the street sets the timer to 1) stays armed for 28 frames.
  g_placeClickTimer = 1;
  g_placeClickStates[3] = 1;
  for (int frame = 1; frame <= 28; ++frame) {
    RunFrame();
    ASSERT_EQ(g_placeClickStates[3], 1) << "frame " << frame;
  }
  RunFrame();
  EXPECT_EQ(g_placeClickStates[3], 0);
  EXPECT_EQ(g_placeClickTimer, 0);
}

// While paused the street view freezes the screen: nothing is drawn, updated or flipped, yet the
// random draw and the counters go on.
TEST_F(FrameTest, StreetPauseFreezesThePicture) {
  g_sceneId = SceneStreetView;
  g_sceneLoaded = 1;
  g_streetPaused = 1;
  g_streetPauseRequest = 0;
  FillSurfaceRect(g_primarySurface, 0, 0, 800, 600, 1234);
  FillSurfaceRect(g_backBuffer, 0, 0, 800, 600, 4321);
  const int32_t anim = g_pointerAnimFrame;
  const uint32_t state = g_randomState;
  const int32_t timer = g_sceneAnimTimer;
  for (int i = 0; i < 5; ++i) RunFrame();
  EXPECT_EQ(g_primarySurface->pixels[0], 1234);
  EXPECT_EQ(g_primarySurface->pixels[799 + 599 * 800], 1234);
  EXPECT_EQ(g_pointerAnimFrame, anim);
  EXPECT_NE(g_randomState, state);
  EXPECT_EQ(g_sceneAnimTimer, timer + 5);

  // A pause request starts the pause: that frame runs, draws its message and flips.
  g_streetPaused = 0;
  g_streetPauseRequest = 1;
  RunFrame();
  EXPECT_EQ(g_streetPaused, 1);
  EXPECT_EQ(g_streetPauseRequest, 0);
  EXPECT_NE(g_primarySurface->pixels[400 * 800 + 10], 1234);
  // Space ends it; the next frame runs the street view normally.
  WindowProc(GetMainWindow(), WM_KEYDOWN, VK_SPACE, 0);
  EXPECT_EQ(g_streetPaused, 0);
  g_streetPaused = 0;
}

TEST_F(FrameTest, SceneSwitchTakesEffectFromTheNextFrame) {
  g_sceneId = SceneCredits;
  g_sceneLoaded = 1;
  g_returnScene = SceneTitle;
  g_rightClick = 1;  // the credits leave on a right press
  RunFrame();
  EXPECT_EQ(g_sceneId, SceneTitle);
  EXPECT_EQ(g_sceneLoaded, 0);
  EXPECT_EQ(g_rightClick, 0);
  RunFrame();
  EXPECT_EQ(g_sceneLoaded, 1);
}

TEST_F(FrameTest, UnknownSceneLeadsToTheTitle) {
  g_sceneId = 33;
  g_sceneLoaded = 1;
  RunFrame();
  EXPECT_EQ(g_sceneId, SceneTitle);
  EXPECT_EQ(g_sceneLoaded, 0);
}

}  // namespace
