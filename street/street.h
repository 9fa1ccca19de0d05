#pragma once

// The street and company-building view: the world update of every in-game frame.
#include <cstdint>

#include "engine/controls.h"
#include "state/uses_from_above.h"
#include "street/uses_from_above.h"

// The camera (g_cameraX), the walking step (g_walkStep with kNormalWalkStep and kFastWalkStep) and
// the rain (g_rainFramesLeft) are declared with the game state's services; SetFigureStepNormal and
// SetFigureStepFast with the clock's.
extern int32_t g_debugOverlayOn;
extern int32_t g_debugWindowX;
extern int32_t g_debugWindowY;

// The camera: every step of it holds g_cameraX within these (a new game starts it at 0).
constexpr int32_t kCameraLeftmost = 64;
constexpr int32_t kCameraRightmost = 2272;
extern int32_t g_cameraDecayTimer;

// Not saved: the frame counter of the street's hover hints.
extern int32_t g_streetHoverFrame;

// Doors of the company building's rooms (1 = open).
extern int32_t g_doorOpenUpperLeft;
extern int32_t g_doorOpenUpperMiddle;
extern int32_t g_doorOpenUpperRight;
extern int32_t g_doorOpenLowerLeft;
extern int32_t g_doorOpenLowerMiddle;
extern int32_t g_doorOpenLowerRight;

// The lift of the company building; each stop's door opens by degrees, 0 closed .. 69 open.
constexpr int32_t kLiftDoorOpen = 69;
extern int32_t g_liftY;
extern int32_t g_liftCallLower;
extern int32_t g_liftCallUpper;
extern int32_t g_liftDoorLower;
extern int32_t g_liftDoorUpper;
extern int32_t g_liftDirection;

// The person information window of the street.
extern int32_t g_personWindowX;
extern int32_t g_personWindowY;
extern int32_t g_personWindowOpen;
extern int32_t g_personWindowFigure;

// The street's six lights and the kiosk's sign (not saved; a new game leaves them as they are):
// each light's blink timer (lit above 50), the sign's position 0..35 and 1 while it counts down.
constexpr int kStreetLightCount = 6;
extern int32_t g_lampTimers[kStreetLightCount];
extern int32_t g_signFrame;
extern int32_t g_signReverse;

// Drawing work values of the street panorama and the draw-order grid.
extern int32_t g_panoramaSrcLeft;
extern int32_t g_panoramaSrcRight;
extern int32_t g_panoramaDestX;
extern int32_t g_cellHasWaitingFigure;

// While non-zero the street ignores clicks on places (nothing sets it).
extern int32_t g_streetClicksLocked;
// Written when the dialog at the end of the street opens; nothing reads it.
extern int32_t g_streetEndDialogState;

// The street view's table of the control kit: its five sheets and every picture it draws.
extern const SceneLayout kStreetLayout;

// A pedestrian walking along the street waits while the cell ahead of it is taken, but refuses
// at most this many steps in a row (FigureRecord.blockedSteps counts them); then it walks on
// through whoever stands there. Its step falls due every second or third frame, so that is a wait
// of three to four seconds of the street view at either speed; the queues of the town's ordinary
// traffic hardly ever hold anyone that long.
constexpr int32_t kMostRefusedSteps = 128;

void UpdateStreetView();
// The street view's pause (g_streetPaused): true while it holds the frame, so nothing runs and the
// screen keeps its picture; a pending request (g_streetPauseRequest) starts it and lets its first
// frame run. DrawStreetPause draws its message over the street while it lasts.
bool StreetPauseHoldsFrame();
void DrawStreetPause();
// Keeps the music and the loop of the current scene running and stops every other ambient loop.
void UpdateAmbientSounds();
void DrawDebugOverlay();
