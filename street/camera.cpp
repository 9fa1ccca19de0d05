// The street's camera: two speeds that decay, the screen edges (pointed at or dragged), the arrow
// keys (set in the window procedure) and the right button, which brings the player to the middle.
#include "engine/input.h"
#include "engine/pointer.h"
#include "state/records.h"
#include "street/street.h"
#include "street/street_steps.h"

namespace {

constexpr int32_t kCameraMin = kCameraLeftmost;
constexpr int32_t kCameraMax = kCameraRightmost;
constexpr int32_t kEdgeSpeed = 5;
constexpr int32_t kDragStep = 15;
constexpr int32_t kSpeedCap = 20;
constexpr int32_t kCentringSpeed = 16;
constexpr int32_t kCentringSnap = 32;
constexpr int32_t kPointerLeftArrow = 2;
constexpr int32_t kPointerRightArrow = 3;

bool AtRightEdge() { return g_mouseX >= 795; }
bool AtLeftEdge() { return g_mouseX <= 5; }

}  // namespace

void UpdateStreetCamera() {
  // The camera is a wide value while it moves, so that a damaged saved position is clamped.
  int64_t camera = g_cameraX;
  const int64_t middle = int64_t{g_figures[kPlayerFigure].x} - 400;
  auto distance = [&] { return camera - middle; };
  g_cameraDecayTimer = WrapAdd(g_cameraDecayTimer, 1);
  if (g_cameraDecayTimer >= 10) {
    g_cameraDecayTimer = 0;
    g_cameraSpeedLeft = WrapAdd(g_cameraSpeedLeft, -1);
    g_cameraSpeedRight = WrapAdd(g_cameraSpeedRight, -1);
  }
  if (g_cameraSpeedRight < 0 || g_cameraSpeedRight > 10000) g_cameraSpeedRight = 0;
  if (g_cameraSpeedLeft < 0 || g_cameraSpeedLeft > 10000) g_cameraSpeedLeft = 0;

  if (g_leftClick != 1) {
    if (AtRightEdge()) {
      g_cameraSpeedRight = kEdgeSpeed;
      g_pointerShape = kPointerRightArrow;
    }
    if (AtLeftEdge()) {
      g_cameraSpeedLeft = kEdgeSpeed;
      g_pointerShape = kPointerLeftArrow;
    }
  } else {
    // The drag leaves the press pending: the street's clicks take none at the edges.
    if (AtRightEdge()) {
      g_cameraSpeedRight = kEdgeSpeed;
      camera += kDragStep;
      g_pointerShape = kPointerRightArrow;
      g_mouseFrozen = 1;
    }
    if (AtLeftEdge()) {
      g_cameraSpeedLeft = kEdgeSpeed;
      camera -= kDragStep;
      g_pointerShape = kPointerLeftArrow;
      g_mouseFrozen = 1;
    }
  }
  if (g_cameraSpeedRight > kSpeedCap) g_cameraSpeedRight = kSpeedCap;
  if (g_cameraSpeedLeft > kSpeedCap) g_cameraSpeedLeft = kSpeedCap;

  // Centring while the right button is held; the press is left for others.
  if (g_rightClick == 1 && g_mouseY < 530 && g_personWindowOpen == 0) {
    if (distance() > kCentringSnap) g_cameraSpeedLeft = kCentringSpeed;
    if (distance() >= 0 && distance() < kCentringSnap) {
      camera = middle;
      g_cameraSpeedLeft = 0;
    }
    if (distance() < -kCentringSnap) g_cameraSpeedRight = kCentringSpeed;
    if (distance() > -kCentringSnap && distance() <= 0) {
      camera = middle;
      g_cameraSpeedRight = 0;
    }
  }

  camera += g_cameraSpeedRight;
  camera -= g_cameraSpeedLeft;
  if (camera <= kCameraMin) camera = kCameraMin;
  if (camera >= kCameraMax) camera = kCameraMax;
  g_cameraX = static_cast<int32_t>(camera);
}
