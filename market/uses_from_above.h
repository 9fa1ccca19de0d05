#pragma once

// What the market's scenes use of the subsystems above them. Each function is declared here, below
// its owner, and defined in its owner's folder, whose header includes this file.
#include <cstdint>

#include "dialogs/uses_from_above.h"

// The rivals (rivals/titles.h): a rival game's name, the line of text\spiele.txt of its title number
// (0..50) and genre (1..15), drawn with its top-left corner at (x, y) in the font and colour of the
// scene, g_nameTextColour 0 or 1 making it black or white; a genre outside 1..15 draws nothing.
void DrawRivalGameTitle(int32_t titleIndex, int32_t x, int32_t y, int32_t genre);

// Research (research/research.h): the frame of the lab's blinking lights, which every scene with an
// animation sets back to 0 on its first frame.
extern int32_t g_researchBlinkFrame;
