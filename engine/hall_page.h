#pragma once

// A step of the control kit (engine/controls.h) for a scene whose hall opens its one panel with a
// press: the marketing agency, the licence auction and the sabotage shop. The hall is page 0 of
// g_scenePage, the panel page 1.
#include <cstdint>

#include "engine/controls.h"

struct HallPage {
  Rect area;         // where a press opens the panel
  int32_t hintLine;  // the hall's hint in text\hints.txt
  int32_t helpX, helpY;  // where the hint shows while the help button is held
};

// A frame of such a scene after the scene has drawn its pictures. While the hall shows: the hint
// at the help spot while the help button is held, the hint beside the pointer over the area, and
// a left press there uses up the clicks, plays the click and opens the panel. Then `panel` runs
// while the panel shows (already on the frame of that press; the panel itself closes on a right
// press), and otherwise a right press above the status bar runs `leave`.
void RunHallPage(const HallPage& hall, void (*panel)(), void (*leave)());
