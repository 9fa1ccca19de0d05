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

const std::vector<GlyphCell>& GlyphTable();

// The clock's display digits: seven segments in a glyph cell, a (top) b (upper right) c (lower
// right) d (bottom) e (lower left) f (upper left) g (middle), as rectangles relative to the cell.
// The clock font lights them and the status bar shows them unlit under its cells, so a lit digit
// lies exactly on its display.
struct SegmentRect {
  int left, top, right, bottom;
};
const SegmentRect* DisplaySegments();  // the seven, a..g
// Bit s (a = 0 .. g = 6) set when digit d shows segment s.
uint8_t DisplayDigitSegments(int d);
