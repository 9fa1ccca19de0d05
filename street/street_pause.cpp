// The street view's pause: the message over the frozen street, which Space ends.
#include "engine/controls.h"
#include "engine/input.h"
#include "engine/pointer.h"
#include "engine/scene_values.h"
#include "engine/surfaces.h"
#include "engine/text.h"
#include "generated/text_lines/hints.h"
#include "street/street.h"
#include "street/street_regions.h"
#include "street/street_steps.h"

bool StreetPauseHoldsFrame() {
  // A request of 1 gets past this test even during a pause, so one more frame runs before the hold
  // resumes.
  if (g_streetPaused != 0 && g_streetPauseRequest != 1) return true;
  if (g_streetPauseRequest == 1) {
    g_streetPaused = 1;
    // Cleared so that the next call takes the first return; left at 1, it would let every frame
    // through.
    g_streetPauseRequest = 0;
  }
  return false;
}

void DrawStreetPause() {
  if (g_streetPaused != 1) return;
  DrawRegion(StreetRegion(StreetPauseBench), StreetScreenX(kPausePictureX), kPausePictureY);
  DrawMousePointer();
  const int32_t worldX = g_mouseX + g_cameraX;
  // Same bounds as the production hall's entry in kStreetPlaces: the divisions by 32 admit world x
  // up to 3039 (94 * 32 + 31) and y 256 to 383.
  if (worldX >= 2898 && worldX / 32 <= 94 && g_mouseY / 32 >= 8 && g_mouseY / 32 <= 11) {
    OpenTextAtLine("text\\hints.txt", kLineHintProductionHall, g_textLines[0]);
    if (g_mouseX <= 400) {
      ShowTooltipRight();
    } else {
      ShowTooltipLeft();
    }
  }
  static const TextLinePlacement kPause[] = {{212, 400, 150}, {213, 300, 180}};
  DrawTextFileLines("text\\sonstiges.txt", g_fontArial20Bold, kPause, 2);
}
