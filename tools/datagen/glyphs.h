// The game's bitmap-font layout: one row of 10 x 15 cells, the cell of each
// character code and the pen advance the game moves after drawing it.
#pragma once

#include <cstdint>
#include <vector>

struct GlyphCell {
  int code;        // character code in the game's name buffers
  uint32_t shows;  // Unicode character drawn in the cell (0: the typing marker)
  int cellX;       // left edge of the cell on the sheet
  int advance;     // pixels the pen moves after the glyph
};

constexpr int kGlyphCellWidth = 10;
constexpr int kGlyphCellHeight = 15;

const std::vector<GlyphCell>& glyphTable();
