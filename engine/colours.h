#pragma once

// The colours the game's code names. A COLORREF keeps a colour as 0x00BBGGRR, blue in the high
// byte, so a colour is written with Rgb(red, green, blue) and never as a bare number.
#include <cstdint>

#include "platform/platform.h"

constexpr COLORREF Rgb(uint8_t red, uint8_t green, uint8_t blue) {
  return static_cast<COLORREF>(red) | static_cast<COLORREF>(green) << 8 | static_cast<COLORREF>(blue) << 16;
}

constexpr COLORREF kBlack = Rgb(0, 0, 0);
constexpr COLORREF kWhite = Rgb(255, 255, 255);
constexpr COLORREF kRed = Rgb(255, 0, 0);
constexpr COLORREF kBlue = Rgb(0, 0, 255);
constexpr COLORREF kYellow = Rgb(255, 255, 0);
// The player's rows of a list: in the face of the rivals' rows beside them, told apart by colour
// alone: yellow on the dark boards (as the player's figures beside them), a deep blue on paper.
constexpr COLORREF kPlayerRowOnBoard = kYellow;
constexpr COLORREF kPlayerRowOnPaper = Rgb(31, 79, 168);

static_assert(kRed == 0x0000FF && kBlue == 0xFF0000 && kYellow == 0x00FFFF, "COLORREF is 0x00BBGGRR");
