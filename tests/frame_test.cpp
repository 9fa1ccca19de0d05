#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "clock/clock.h"
#include "dialogs/dialogs.h"
#include "engine/frame.h"
#include "engine/input.h"
#include "engine/pointer.h"
#include "engine/random.h"
#include "engine/scene_ids.h"
#include "engine/scene_table_types.h"
#include "engine/scene_values.h"
#include "engine/scratch.h"
#include "engine/startup.h"
#include "engine/surfaces.h"
#include "engine/uses_from_above.h"
#include "street/street.h"
#include "tests/support/test_support.h"

namespace {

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

class FrameTest : public support::EngineTest {};

// One frame of a scene of each group, from a state in which every step that follows a scene leaves
// its mark: the town behind the scene winds its hover frame down, the clock counts a frame, the
// dialog step counts the failure notice down, the pointer moves on to its next picture and the flip
// shows the back buffer.
TEST_F(FrameTest, EachGroupRunsItsStepsAfterTheScene) {
  struct Case {
    int32_t scene;
    bool town, clock, dialogs, pointer, flip;
  };
  const Case kCases[] = {
      {SceneStart, false, false, false, true, true},   {SceneLogoVideo, false, false, false, false, false},
      {SceneCredits, false, false, true, true, true},   // the front end
      {SceneCharts, true, true, true, true, true},      // in the game
      {SceneMagazine, true, false, true, true, true},   // in the game, the clock held
      {SceneOptions, false, false, true, true, true},   // a menu over the game
      {SceneStreetView, true, true, true, true, true},  // the town is the scene itself
  };
  constexpr uint16_t kShown = 1234, kDrawn = 4321;
  for (const Case& c : kCases) {
    SCOPED_TRACE(FindSceneRow(c.scene)->name);
    g_sceneId = c.scene;
    g_sceneLoaded = 1;
    g_logoVideoDone = 0;
    g_mouseX = 10;  // far from the town's hover object
    g_mouseY = 20;
    g_streetHoverFrame = 1;
    g_framesPerClockStep = 1000;
    g_clockFrames = 0;
    g_failureNoticeFrames = 5;
    g_pointerAnimFrame = 0;
    FillSurfaceRect(g_primarySurface, 0, 0, 800, 600, kShown);
    FillSurfaceRect(g_backBuffer, 0, 0, 800, 600, kDrawn);
    RunFrame();
    EXPECT_EQ(g_streetHoverFrame, c.town ? 0 : 1);
    EXPECT_EQ(g_clockFrames, c.clock ? 1 : 0);
    EXPECT_EQ(g_failureNoticeFrames, c.dialogs ? 4 : 5);
    EXPECT_EQ(g_pointerAnimFrame, c.pointer ? 1 : 0);
    EXPECT_EQ(g_primarySurface->pixels[599 * 800 + 799] != kShown, c.flip);
  }
}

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
