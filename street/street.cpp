#include "street/street.h"

#include "engine/controls.h"
#include "engine/input.h"
#include "engine/scene_ids.h"
#include "engine/scene_values.h"
#include "engine/surfaces.h"
#include "street/street_regions.h"
#include "street/street_steps.h"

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

namespace {

bool InStreetView() { return g_sceneId == SceneStreetView; }

}  // namespace

// The town's update of one frame: the street view's handler, and behind most in-game scenes the
// world that goes on while another scene is shown. Each step tests the scene when it comes, so a
// step that leaves the street stops the street's later steps in the same frame.
void UpdateStreetView() {
  if (InStreetView() && g_sceneLoaded == 0) LoadStreetViewSheets();
  UpdateStreetHoverFrame();
  if (InStreetView()) DrawStreetPavement();
  UpdatePersonPick();
  UpdateAmbientSounds();
  UpdateLift();
  UpdatePatrols();
  UpdatePedestrians();
  if (InStreetView()) DrawStreetBackdrop();
  RebuildDrawOrderGrid();
  RunStreetRowPass();
  if (InStreetView()) {
    UpdateSalePopups();
    UpdateStreetLamps();
    UpdateAnimatedSign();
  }
  if (InStreetView()) {
    UpdateStreetClicks();
    UpdatePlayerRoute();
  }
  if (InStreetView()) UpdateHoverHints();
  if (InStreetView() && g_mouseY >= 31) UpdateStreetCamera();
  UpdateRain();
  if (InStreetView() && g_personWindowOpen == 1) UpdatePersonWindow();
}

const SceneLayout kStreetLayout{"Street view", kStreetSheets, kStreetRegions};

// The five sheets with their keys (haus1..3 and front magenta, the sky none); keying each as it
// loads leaves the same sheets as keying after the last.
void LoadStreetViewSheets() { EnterScene(kStreetLayout); }

void UpdateStreetHoverFrame() {
  const int64_t worldX = int64_t{g_mouseX} + g_cameraX;
  if (InWorldArea(kHoverObjectArea, worldX, g_mouseY)) {
    if (g_streetHoverFrame != kHoverObjectFrameCount - 1) ++g_streetHoverFrame;
  } else if (g_streetHoverFrame != 0) {
    --g_streetHoverFrame;
  }
}

// Every copy is drawn, the doubled ones and those off the screen too; the clipper cuts them.
void DrawStreetPavement() {
  for (int32_t x : kPavementTileX) DrawRegion(StreetRegion(StreetPavementTile), StreetScreenX(x), kPavementY);
}

void DrawDebugOverlay() {
  if (g_debugOverlayOn != 1) return;
}
