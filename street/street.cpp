#include "street/street.h"

#include "engine/frame.h"

int32_t g_cameraX = 0;
int32_t g_debugOverlayOn = 0;
int32_t g_debugWindowX = 0;
int32_t g_debugWindowY = 0;
int32_t g_walkStep = kNormalWalkStep;
int32_t g_cameraDecayTimer = 0;
int32_t g_streetHoverFrame = 0;
int32_t g_rainFramesLeft = 0;
int32_t g_doorOpenUpperLeft = 0;
int32_t g_doorOpenUpperMiddle = 0;
int32_t g_doorOpenUpperRight = 0;
int32_t g_doorOpenLowerLeft = 0;
int32_t g_doorOpenLowerMiddle = 0;
int32_t g_doorOpenLowerRight = 0;
int32_t g_liftY = 0;
int32_t g_liftCallLower = 0;
int32_t g_liftCallUpper = 0;
int32_t g_liftDoorLower = 0;
int32_t g_liftDoorUpper = 0;
int32_t g_liftDirection = 0;
int32_t g_personWindowX = 0;
int32_t g_personWindowY = 0;
int32_t g_personWindowOpen = 0;
int32_t g_personWindowFigure = 0;
int32_t g_panoramaSrcLeft = 0;
int32_t g_panoramaSrcRight = 0;
int32_t g_panoramaDestX = 0;
int32_t g_cellHasWaitingFigure = 0;
int32_t g_streetClicksLocked = 0;
int32_t g_streetEndDialogState = 0;

// Still to come with the street view: the figures, the person pick, the lift, errands and sales
// (with each owner's share taken through MarketShare, never below 0), the rain, the camera, the
// clicks on places and rooms and the street drawing. Until then the street view keeps the ambient
// loops, shows its name and a right press leads back to the title.
void UpdateStreetView() {
  UpdateAmbientSounds();
  if (g_sceneId == SceneStreetView) RunPlaceholderScene("Street view", SceneTitle);
}

void DrawDebugOverlay() {
  if (g_debugOverlayOn != 1) return;
}

// Still to come with the street view: the snap of all figures to the 32-pixel grid; the walking step.
void SetFigureStepNormal() {}
void SetFigureStepFast() {}
