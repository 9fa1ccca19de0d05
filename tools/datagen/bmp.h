// Flattening a painted canvas into the picture the game loads, and writing it
// as a BMP file of 16 bits a pixel in 5-6-5 bit fields, the display's own
// format, which the game takes as it is once its packed rows are unpacked.
//
// The picture goes to 16-bit colour by truncation (r>>3, g>>2, b>>3), as the
// game turns any 24-bit picture, and the game compares its colour key on that
// value. On a keyed sheet a pixel is
// therefore either the exact key colour (transparent) or kept well away from
// it: flattening sends every pixel that is less than half covered to the key
// and pushes every drawn pixel out of the key's neighbourhood.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "canvas.h"

enum class KeyKind { None, Magenta, Black };

struct Bitmap24 {
  int width = 0, height = 0;
  std::vector<uint8_t> rgb;  // top-down rows, 3 bytes a pixel
};

// The key colour of a sheet (magenta 0xFF00FF or black 0).
Color KeyColor(KeyKind k);
// True for a colour that is not the key itself but lies so close to it that it
// would read as the key (or as a fringe of it) in the game.
bool NearKey(KeyKind k, uint8_t r, uint8_t g, uint8_t b);
// Moves a drawn colour out of the key's neighbourhood; other colours stay as they are.
Color AwayFromKey(KeyKind k, Color c);

// Keyed sheets: coverage below one half becomes the key colour, every other
// pixel is opaque and kept away from the key. Sheets without a key are
// composed over `background`.
Bitmap24 Flatten(const Canvas& c, KeyKind k, Color background);

// The bytes of the bitmap as a 16-bit BMP file with 5-6-5 bit fields, each
// colour truncated to its bits, its rows stored packed (platform/bitmap_format.h).
std::string BmpBytes(const Bitmap24& bmp);
