#include "street/street.h"

#include "engine/frame.h"

int32_t g_cameraX = 0;
int32_t g_debugOverlayOn = 0;

// Still to come with the street view: the figures, the lift, errands and sales, the ambient sound
// loops, the rain, the camera, the clicks on places and rooms and the street drawing. Until then
// the street view shows its name and a right press leads back to the title.
void UpdateStreetView() {
  if (g_sceneId == SceneStreetView) RunPlaceholderScene("Street view", SceneTitle);
}

void DrawDebugOverlay() {
  if (g_debugOverlayOn != 1) return;
}

// Still to come with the street view: the snap of all figures to the 32-pixel grid; the walking step.
void SetFigureStepNormal() {}
void SetFigureStepFast() {}
