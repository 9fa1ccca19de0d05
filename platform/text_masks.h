#pragma once

// Text drawn ahead of time into coverage masks, for the tools that paint the game's pictures (the
// data-pack generator): the installed scalable faces, found by their exact family through
// fontconfig, drawn with kerning. A family that is not installed is an error, never a substitute,
// so that a picture cannot quietly come out in another face. Safe to call from several threads.
#include <cstdint>
#include <string>
#include <vector>

struct MaskFont {
  std::string family = "Liberation Sans";
  int32_t size = 16;  // pixel size of the em square
  bool bold = false;
  bool italic = false;
  bool crisp = false;  // monochrome hinting without antialiasing: every coverage is 0 or 255
  // Above 0: the face sized as the game's fonts are, to this cell height (ascent plus descent), in
  // place of the em size, so that a mask's letters are those the game writes in that font.
  int32_t cellHeight = 0;
};

struct CoverageMask {
  int32_t width = 0;
  int32_t height = 0;
  int32_t ascent = 0;          // rows from the top of the mask to the baseline
  std::vector<uint8_t> alpha;  // width * height coverage values, row by row
};

// One line of UTF-8 text. An empty line gives a mask of no width and the face's line height. False
// with the reason in *error when the face cannot be opened or the text cannot be drawn.
bool DrawTextMask(const MaskFont& font, const std::string& utf8, CoverageMask* mask, std::string* error);
// A single code point, its box as the face draws it alone.
bool DrawGlyphMask(const MaskFont& font, uint32_t codepoint, CoverageMask* mask, std::string* error);
// The width in pixels the line takes; 0 for an empty line (which opens no face).
bool MeasureTextMask(const MaskFont& font, const std::string& utf8, int32_t* width, std::string* error);
