#pragma once

// The names of the rival games: a line of text\spiele.txt by title number and genre.
// (DrawRivalGameTitle is declared with the market's services, since its lists draw the names.)
#include <cstdint>

#include "market/uses_from_above.h"
#include "platform/platform.h"

// The line of text\spiele.txt that holds title n (0..50) of a genre 1..15: n + 2 + 51 (genre - 1),
// title 0 being the first line of the genre's block; 0 for a genre outside 1..15.
int32_t RivalTitleLine(int32_t titleIndex, int32_t genre);

// The font and colour a rival title is drawn in: heavy white in the magazine, the charts and the
// assortment, heavy black in the review, Arial 16 black elsewhere; nameTextColour 0 makes it black
// and 1 white.
struct RivalTitleStyle {
  HFONT font;
  COLORREF colour;
};
RivalTitleStyle RivalTitleStyleIn(int32_t sceneId, int32_t nameTextColour);
