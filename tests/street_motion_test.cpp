// The street's moving parts that draw nothing themselves: the camera, the lift, the opening object's
// counter and the switch of the walking step.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/input.h"
#include "engine/pointer.h"
#include "engine/scene_ids.h"
#include "engine/scene_values.h"
#include "engine/scratch.h"
#include "engine/sound.h"
#include "platform/backend.h"
#include "state/records.h"
#include "street/street.h"
#include "street/street_steps.h"
#include "tests/support/folders.h"
#include "tests/support/sound_fixture.h"
#include "tests/support/test_support.h"

namespace {

class StreetMotionTest : public support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    support::ZeroPersistedState();
    g_walkStep = kNormalWalkStep;
    g_mouseFrozen = 0;
    g_pointerShape = 0;
    g_streetHoverFrame = 0;
  }
  void TearDown() override {
    g_walkStep = kNormalWalkStep;
    g_mouseFrozen = 0;
    g_pointerShape = 0;
    EngineTest::TearDown();
  }
};

// ---- the camera ----

struct CameraCase {
  const char* what;
  int32_t camera, speedLeft, speedRight, decayTimer;
  int32_t mouseX, mouseY, leftClick, rightClick, personWindowOpen, playerX;
  // after one step
  int32_t wantCamera, wantLeft, wantRight, wantTimer, wantShape, wantFrozen;
};

TEST_F(StreetMotionTest, CameraStep) {
  const CameraCase cases[] = {
      // The tenth frame lowers both speeds by one; the left one, already 0, becomes -1 and is reset.
      {"decay", 1000, 0, 3, 9, 400, 300, 0, 0, 0, 0, 1002, 0, 2, 0, 0, 0},
      {"a saved -5 and 20000 reset", 1000, -5, 20000, 0, 400, 300, 0, 0, 0, 0, 1000, 0, 0, 1, 0, 0},
      {"right edge pointed", 1000, 0, 0, 0, 795, 300, 0, 0, 0, 0, 1005, 0, 5, 1, 3, 0},
      {"left edge pointed", 1000, 0, 0, 0, 5, 300, 0, 0, 0, 0, 995, 5, 0, 1, 2, 0},
      {"just inside the edges", 1000, 0, 0, 0, 794, 300, 0, 0, 0, 0, 1000, 0, 0, 1, 0, 0},
      // Dragging moves 15 and the speed 5 on top: 20 in the first frame.
      {"right edge dragged", 1000, 0, 0, 0, 795, 300, 1, 0, 0, 0, 1020, 0, 5, 1, 3, 1},
      {"left edge dragged", 1000, 0, 0, 0, 5, 300, 1, 0, 0, 0, 980, 5, 0, 1, 2, 1},
      {"a released press does not drag", 1000, 0, 0, 0, 795, 300, 2, 0, 0, 0, 1005, 0, 5, 1, 3, 0},
      {"speeds capped at 20", 1000, 0, 25, 0, 400, 300, 0, 0, 0, 0, 1020, 0, 20, 1, 0, 0},
      // Centring: d = camera - (player x - 400).
      {"d 400 centres leftwards", 1000, 0, 0, 0, 400, 300, 0, 1, 0, 1000, 984, 16, 0, 1, 0, 0},
      {"d -100 centres rightwards", 1000, 0, 0, 0, 400, 300, 0, 1, 0, 1500, 1016, 0, 16, 1, 0, 0},
      {"d 32 sets nothing", 1000, 0, 0, 0, 400, 300, 0, 1, 0, 1368, 1000, 0, 0, 1, 0, 0},
      {"d -32 sets nothing", 1000, 0, 0, 0, 400, 300, 0, 1, 0, 1432, 1000, 0, 0, 1, 0, 0},
      {"d 31 snaps and stops both", 1000, 7, 9, 0, 400, 300, 0, 1, 0, 1369, 969, 0, 0, 1, 0, 0},
      {"d -31 snaps and stops the right", 1000, 0, 9, 0, 400, 300, 0, 1, 0, 1431, 1031, 0, 0, 1, 0, 0},
      {"no centring at the status bar", 1000, 0, 0, 0, 400, 530, 0, 1, 0, 1500, 1000, 0, 0, 1, 0, 0},
      {"no centring with the person window", 1000, 0, 0, 0, 400, 300, 0, 1, 1, 1500, 1000, 0, 0, 1, 0, 0},
      {"a released right button does not centre", 1000, 0, 0, 0, 400, 300, 0, 2, 0, 1500, 1000, 0, 0, 1, 0, 0},
      // The snap point 2500 lies beyond the clamp: the camera stays at 2272 and the speed at 16.
      {"centring at the far right end", 2272, 0, 0, 0, 400, 300, 0, 1, 0, 2900, 2272, 0, 16, 1, 0, 0},
      {"a new game's 0 clamps to 64", 0, 0, 0, 0, 400, 300, 0, 0, 0, 0, 64, 0, 0, 1, 0, 0},
      {"the left clamp", 70, 10, 0, 0, 400, 300, 0, 0, 0, 0, 64, 10, 0, 1, 0, 0},
      {"the right clamp", 2270, 0, 10, 0, 400, 300, 0, 0, 0, 0, 2272, 0, 10, 1, 0, 0},
  };
  for (const CameraCase& c : cases) {
    SCOPED_TRACE(c.what);
    g_cameraX = c.camera;
    g_cameraSpeedLeft = c.speedLeft;
    g_cameraSpeedRight = c.speedRight;
    g_cameraDecayTimer = c.decayTimer;
    g_mouseX = c.mouseX;
    g_mouseY = c.mouseY;
    g_leftClick = c.leftClick;
    g_rightClick = c.rightClick;
    g_personWindowOpen = c.personWindowOpen;
    g_figures[kPlayerFigure].x = c.playerX;
    g_pointerShape = 0;
    g_mouseFrozen = 0;
    UpdateStreetCamera();
    EXPECT_EQ(g_cameraX, c.wantCamera);
    EXPECT_EQ(g_cameraSpeedLeft, c.wantLeft);
    EXPECT_EQ(g_cameraSpeedRight, c.wantRight);
    EXPECT_EQ(g_cameraDecayTimer, c.wantTimer);
    EXPECT_EQ(g_pointerShape, c.wantShape);
    EXPECT_EQ(g_mouseFrozen, c.wantFrozen);
    EXPECT_EQ(g_leftClick, c.leftClick) << "the camera consumes no press";
    EXPECT_EQ(g_rightClick, c.rightClick) << "the camera consumes no press";
  }
}

// The street view runs the camera only with the pointer below row 30, and only in the street.
TEST_F(StreetMotionTest, CameraRunsInTheStreetBelowTheTopRows) {
  struct Case {
    const char* what;
    int32_t scene, mouseY, wantCamera;
  };
  const Case cases[] = {
      {"pointer in row 30", SceneStreetView, 30, 1000},
      {"pointer in row 31", SceneStreetView, 31, 1005},
      {"another scene", SceneOffice, 300, 1000},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    g_sceneId = c.scene;
    g_sceneLoaded = 1;
    g_cameraX = 1000;
    g_cameraSpeedRight = 0;
    g_mouseX = 799;
    g_mouseY = c.mouseY;
    UpdateStreetView();
    EXPECT_EQ(g_cameraX, c.wantCamera);
  }
}

// ---- the opening object at world x 2496 ----

TEST_F(StreetMotionTest, HoverCounterOpensOverTheObjectAndClosesElsewhere) {
  struct Case {
    const char* what;
    int32_t mouseX, mouseY, frameBefore, frameAfter;
  };
  // Camera 2000: the object's area is screen x 496..527, y 346..389, all inclusive.
  const Case cases[] = {
      {"top-left corner", 496, 346, 0, 1}, {"bottom-right corner", 527, 389, 7, 8}, {"stays open", 510, 360, 8, 8},
      {"left of it", 495, 360, 5, 4},      {"right of it", 528, 360, 5, 4},         {"above it", 510, 345, 1, 0},
      {"below it", 510, 390, 0, 0},
  };
  g_cameraX = 2000;
  for (int32_t scene : {SceneStreetView, SceneOffice}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.what) + (scene == SceneOffice ? " in the office" : " in the street"));
      g_sceneId = scene;
      g_mouseX = c.mouseX;
      g_mouseY = c.mouseY;
      g_streetHoverFrame = c.frameBefore;
      UpdateStreetHoverFrame();
      EXPECT_EQ(g_streetHoverFrame, c.frameAfter);
    }
  }
}

// ---- the walking step ----

TEST_F(StreetMotionTest, StepSwitchSnapsEveryFigureTowardZero) {
  struct Case {
    int32_t x, y, wantX, wantY;
  };
  const Case cases[] = {{1119, 415, 1088, 384}, {-100, -100, -96, -96}, {544, 352, 544, 352}, {31, -31, 0, 0}};
  for (bool fast : {true, false}) {
    SCOPED_TRACE(fast ? "fast" : "normal");
    for (int i = 0; i < kFigureRecordCount; ++i) {
      g_figures[i].x = cases[i % 4].x;
      g_figures[i].y = cases[i % 4].y;
    }
    g_liftY = 63;
    g_loopI = 0;
    if (fast) {
      SetFigureStepFast();
    } else {
      SetFigureStepNormal();
    }
    for (int i = 0; i < kFigureRecordCount; ++i) {
      EXPECT_EQ(g_figures[i].x, cases[i % 4].wantX) << "figure " << i;
      EXPECT_EQ(g_figures[i].y, cases[i % 4].wantY) << "figure " << i;
    }
    EXPECT_EQ(g_walkStep, fast ? 32 : 2);
    EXPECT_EQ(g_loopI, 101);
    EXPECT_EQ(g_liftY, 63) << "the lift is not snapped";
  }
}

// ---- the lift ----

struct LiftState {
  int32_t y, direction, callLower, callUpper, doorLower, doorUpper;
};

void SetLift(const LiftState& s) {
  g_liftY = s.y;
  g_liftDirection = s.direction;
  g_liftCallLower = s.callLower;
  g_liftCallUpper = s.callUpper;
  g_liftDoorLower = s.doorLower;
  g_liftDoorUpper = s.doorUpper;
}
void RunLift(int frames) {
  for (int i = 0; i < frames; ++i) UpdateLift();
}

// A call at the stop where the cabin stands opens that door: passable (38) after 19 frames at the
// normal step, riders out (64) after 32, open after 35, when both calls end; it then closes. At the
// fast step: 2 frames to put riders out and 3 to open.
TEST_F(StreetMotionTest, LiftDoorTimings) {
  struct Case {
    int32_t step;
    int frames;
    int32_t wantDoor, wantCall;
  };
  const Case cases[] = {{2, 18, 36, 1}, {2, 19, 38, 1}, {2, 31, 62, 1}, {2, 32, 64, 1}, {2, 34, 68, 1},
                        {2, 35, 69, 0}, {2, 36, 67, 0}, {32, 1, 32, 1}, {32, 2, 64, 1}, {32, 3, 69, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE("step " + std::to_string(c.step) + ", frame " + std::to_string(c.frames));
    g_walkStep = c.step;
    SetLift({62, 0, 0, 1, 0, 0});
    RunLift(c.frames);
    EXPECT_EQ(g_liftDoorUpper, c.wantDoor);
    EXPECT_EQ(g_liftCallUpper, c.wantCall);
    EXPECT_EQ(g_liftY, 62) << "a call at its own stop does not move the cabin";
    EXPECT_EQ(g_liftDirection, 0);
  }
}

// 97 frames from stop to stop at the normal step, 7 at the fast one, both ways.
TEST_F(StreetMotionTest, LiftTravelsBetweenTheStops) {
  struct Case {
    int32_t step;
    LiftState start;
    int frames;
    int32_t wantY;
  };
  const Case cases[] = {
      {2, {62, 0, 1, 0, 0, 0}, 1, 64},   {2, {62, 0, 1, 0, 0, 0}, 96, 254}, {2, {62, 0, 1, 0, 0, 0}, 97, 255},
      {2, {255, 1, 0, 1, 0, 0}, 96, 63}, {2, {255, 1, 0, 1, 0, 0}, 97, 62}, {32, {62, 0, 1, 0, 0, 0}, 6, 254},
      {32, {62, 0, 1, 0, 0, 0}, 7, 255}, {32, {255, 1, 0, 1, 0, 0}, 6, 63}, {32, {255, 1, 0, 1, 0, 0}, 7, 62},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("step " + std::to_string(c.step) + ", from " + std::to_string(c.start.y) + ", frame " +
                 std::to_string(c.frames));
    g_walkStep = c.step;
    SetLift(c.start);
    RunLift(c.frames);
    EXPECT_EQ(g_liftY, c.wantY);
    EXPECT_EQ(g_liftDirection, c.start.y == 62 ? 1 : 2);
  }
}

// A call for the other stop waits until the door of the cabin's stop has closed: from 10 it closes
// in 5 frames, and the cabin leaves in the sixth.
TEST_F(StreetMotionTest, LiftLeavesAStopOnlyWithItsDoorClosed) {
  SetLift({62, 0, 1, 0, 0, 10});
  RunLift(5);
  EXPECT_EQ(g_liftDoorUpper, 0);
  EXPECT_EQ(g_liftY, 62);
  EXPECT_EQ(g_liftDirection, 0);
  RunLift(1);
  EXPECT_EQ(g_liftY, 64);
  EXPECT_EQ(g_liftDirection, 1);

  SetLift({255, 1, 0, 1, 4, 0});
  RunLift(2);
  EXPECT_EQ(g_liftY, 255);
  RunLift(1);
  EXPECT_EQ(g_liftY, 253);
  EXPECT_EQ(g_liftDirection, 2);

  // Both calls while the door of the cabin's stop stands open: that door opens on, and both calls
  // end with it (a door that were closed would let the cabin leave for the other call at once).
  SetLift({255, 1, 1, 1, 2, 0});
  RunLift(34);
  EXPECT_EQ(g_liftDoorLower, 69);
  EXPECT_EQ(g_liftY, 255);
  EXPECT_EQ(g_liftCallLower, 0);
  EXPECT_EQ(g_liftCallUpper, 0);
}

// Riders (records 0, 1, 2) are hidden while they ride and put out at a door of 64, at the floor of
// the stop; a figure outside the cabin is left alone.
TEST_F(StreetMotionTest, LiftPutsItsRidersOutAtTheOpenedDoor) {
  for (int i : {0, 2}) {
    g_figures[i].inLiftCabin = 1;
    g_figures[i].hidden = 0;
    g_figures[i].x = 896;
    g_figures[i].y = 128;
    g_figures[i].targetY = 128;
  }
  g_figures[1].y = 160;
  g_figures[1].targetY = 160;
  g_figures[3].inLiftCabin = 1;  // only records 0..2 ride
  SetLift({255, 1, 1, 0, 60, 0});
  RunLift(1);
  EXPECT_EQ(g_liftDoorLower, 62);
  for (int i : {0, 2}) {
    EXPECT_EQ(g_figures[i].hidden, 1) << i;
    EXPECT_EQ(g_figures[i].y, 128) << i;
  }
  RunLift(1);
  EXPECT_EQ(g_liftDoorLower, 64);
  for (int i : {0, 2}) {
    SCOPED_TRACE("figure " + std::to_string(i));
    EXPECT_EQ(g_figures[i].y, 320);
    EXPECT_EQ(g_figures[i].targetY, 320);
    EXPECT_EQ(g_figures[i].inLiftCabin, 0);
    EXPECT_EQ(g_figures[i].hidden, 0);
  }
  EXPECT_EQ(g_figures[1].y, 160);
  EXPECT_EQ(g_figures[1].hidden, 0);
  EXPECT_EQ(g_figures[3].inLiftCabin, 1);
  EXPECT_EQ(g_figures[3].hidden, 0);

  // At the upper stop the riders come out at y 128.
  g_figures[1].inLiftCabin = 1;
  SetLift({62, 2, 0, 1, 0, 62});
  RunLift(1);
  EXPECT_EQ(g_figures[1].y, 128);
  EXPECT_EQ(g_figures[1].targetY, 128);
  EXPECT_EQ(g_figures[1].inLiftCabin, 0);
}

// The blip: at 254 going down and 63 going up, in the street view with the effects on; stopped in
// any other scene or with the effects off; nothing at any other position.
class LiftBlipTest : public StreetMotionTest {
 protected:
  std::optional<support::SoundBankSwap> bank_;
  void SetUp() override {
    StreetMotionTest::SetUp();
    support::WriteSoundFiles(folder_.path(), {{"Sound\\blip.wav", 1000}});
    bank_.emplace(CreateTimedSoundDevice(nullptr));
    ASSERT_EQ(LoadSoundEffects(), 1);
  }
  static bool BlipPlaying() {
    uint32_t status = 0;
    GetSoundBufferStatus(g_soundBuffers[SoundBlip], &status);
    return (status & kSoundStatusPlaying) != 0;
  }
  // The working folder of the test, with the blip's sound file.
  support::TempFolder folder_;
};

TEST_F(LiftBlipTest, SoundsAtTheLastStepIntoAStop) {
  struct Case {
    const char* what;
    int32_t scene, effects, y, direction;
    bool playingBefore, wantPlaying;
  };
  const Case cases[] = {
      {"254 going down", SceneStreetView, 1, 254, 1, false, true},
      {"63 going up", SceneStreetView, 1, 63, 2, false, true},
      {"254 going up", SceneStreetView, 1, 254, 2, false, false},
      {"252 going down", SceneStreetView, 1, 252, 1, false, false},
      {"in the office it is stopped", SceneOffice, 1, 254, 1, true, false},
      {"with the effects off it is stopped", SceneStreetView, 0, 63, 2, true, false},
      {"elsewhere a blip plays on", SceneOffice, 1, 200, 1, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    StopSoundSlot(SoundBlip);
    if (c.playingBefore) PlaySoundSlotOnce(SoundBlip);
    g_sceneId = c.scene;
    g_soundEffectsOn = c.effects;
    SetLift({c.y, c.direction, 0, 0, 0, 0});
    UpdateLift();
    EXPECT_EQ(BlipPlaying(), c.wantPlaying);
  }
}

}  // namespace
