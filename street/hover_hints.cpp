// The hints over the street's places: the bubble naming the door, room or object under the pointer.
#include "engine/input.h"
#include "engine/text.h"
#include "street/street.h"
#include "street/street_regions.h"
#include "street/street_steps.h"

// The camera is still the one this frame was drawn with: the hint names what lies under the
// pointer on the screen. The bubble goes right of the pointer on the left half of the screen and
// left of it on the right half; the bench at the street's end, which the camera never brings
// left of screen x 558, always has it on its right.
void UpdateHoverHints() {
  const int64_t worldX = int64_t{g_mouseX} + g_cameraX;
  for (int32_t id = 0; id < StreetPlaceCount; ++id) {
    const StreetPlace& place = kStreetPlaces[id];
    if (!InStreetPlace(place, worldX, g_mouseY)) continue;
    if (g_mouseX <= 400 || id == PlaceBench) {
      ShowHintRight(place.hintLine);
    } else {
      ShowHintLeft(place.hintLine);
    }
  }
}
