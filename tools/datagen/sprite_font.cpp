// The bitmap fonts: every code of the glyph table drawn from a Liberation
// face into its 10 x 15 cell, with hard edges (the sheets are keyed).
#include <algorithm>
#include <cmath>

#include "art.h"
#include "glyphs.h"
#include "sprites.h"

namespace {

struct Ink {
  int minX = 1 << 30, maxX = -1, minY = 1 << 30, maxY = -1;
  bool Empty() const { return maxX < 0; }
  int Width() const { return maxX - minX + 1; }
};

Ink InkOf(const TextMask& m) {
  Ink k;
  for (int y = 0; y < m.height; ++y)
    for (int x = 0; x < m.width; ++x)
      if (m.At(x, y) >= 128) {
        k.minX = std::min(k.minX, x);
        k.maxX = std::max(k.maxX, x);
        k.minY = std::min(k.minY, y);
        k.maxY = std::max(k.maxY, y);
      }
  return k;
}

// A hard-edged mask with its column `c` folded into the column beside it (each pixel inked in either
// stays inked), one column narrower.
TextMask FoldColumn(const TextMask& m, int c) {
  TextMask out = m;
  out.width = m.width - 1;
  out.alpha.assign(static_cast<size_t>(out.width) * m.height, 0);
  const int into = c + 1 < m.width ? c + 1 : c - 1;
  for (int y = 0; y < m.height; ++y) {
    int ox = 0;
    for (int x = 0; x < m.width; ++x) {
      if (x == c) continue;
      uint8_t v = m.At(x, y);
      if (x == into) v = std::max(v, m.At(c, y));
      out.alpha[static_cast<size_t>(y) * out.width + ox++] = v;
    }
  }
  return out;
}

// The same for a row, one row lower.
TextMask FoldRow(const TextMask& m, int r) {
  TextMask out = m;
  out.height = m.height - 1;
  out.alpha.clear();
  const int into = r + 1 < m.height ? r + 1 : r - 1;
  for (int y = 0; y < m.height; ++y) {
    if (y == r) continue;
    for (int x = 0; x < m.width; ++x) {
      uint8_t v = m.At(x, y);
      if (y == into) v = std::max(v, m.At(x, r));
      out.alpha.push_back(v);
    }
  }
  if (r < m.ascent) --out.ascent;
  return out;
}

// How much folding line a into line b changes: the pixels inked in one of them only.
template <typename At>
int FoldCost(int length, At at, int a, int b) {
  int cost = 0;
  for (int i = 0; i < length; ++i) cost += (at(i, a) != 0) != (at(i, b) != 0);
  return cost;
}

// Narrows a hard-edged letter to `width` inked columns as the face itself would draw it narrower:
// again and again the column most like its neighbour and lightest is folded into it (one of the even
// columns of a bowl or a bar, rather than a stem's second column), the middle ones first, so that
// every stroke keeps its weight and the letter its shape.
TextMask Narrow(TextMask m, int width) {
  Ink k = InkOf(m);
  while (!k.Empty() && k.Width() > width) {
    int best = -1, bestCost = 1 << 30, bestDistance = 1 << 30;
    const int middle2 = k.minX + k.maxX;
    for (int c = k.minX; c < k.maxX; ++c) {
      int inked = 0;
      for (int y = 0; y < m.height; ++y) inked += m.At(c, y) != 0;
      const int cost = 4 * FoldCost(
                               m.height, [&m](int y, int x) { return m.At(x, y); }, c, c + 1) +
                       inked;
      const int distance = std::abs(2 * c + 1 - middle2);
      if (cost < bestCost || (cost == bestCost && distance < bestDistance)) {
        best = c;
        bestCost = cost;
        bestDistance = distance;
      }
    }
    m = FoldColumn(m, best);
    k = InkOf(m);
  }
  return m;
}

// Shortens a letter's part below the baseline by folding its rows most alike, the lowest first,
// until its ink ends on the row `lastRow` of the cell when drawn `oy` rows down.
TextMask ShortenDescender(TextMask m, int oy, int lastRow) {
  Ink k = InkOf(m);
  while (!k.Empty() && k.maxY + oy > lastRow && k.maxY > m.ascent) {
    int best = -1, bestCost = 1 << 30;
    for (int r = k.maxY - 1; r >= m.ascent; --r) {
      const int cost = FoldCost(
          m.width, [&m](int x, int y) { return m.At(x, y); }, r, r + 1);
      if (cost < bestCost) {
        best = r;
        bestCost = cost;
      }
    }
    m = FoldRow(m, best);
    k = InkOf(m);
  }
  return m;
}

// The typing marker in a cell-sized mask: an upright caret bar with small serifs.
TextMask TypingMarker(int baseline, int pad) {
  TextMask m;
  m.width = kGlyphCellWidth;
  m.height = kGlyphCellHeight;
  m.alpha.assign(static_cast<size_t>(m.width) * m.height, 0);
  auto fill = [&m](int left, int top, int right, int bottom) {
    for (int y = top; y < bottom; ++y)
      for (int x = left; x < right; ++x) m.alpha[static_cast<size_t>(y) * m.width + x] = 255;
  };
  const int x = 3 + pad;
  fill(x, 1, x + 2, baseline + 2);
  fill(x - 1, 1, x + 3, 2);
  fill(x - 1, baseline + 1, x + 3, baseline + 2);
  return m;
}

// A display digit in a cell-sized mask: its lit segments.
TextMask DisplayDigit(int d) {
  TextMask m;
  m.width = kGlyphCellWidth;
  m.height = kGlyphCellHeight;
  m.alpha.assign(static_cast<size_t>(m.width) * m.height, 0);
  const uint8_t lit = DisplayDigitSegments(d);
  for (int s = 0; s < 7; ++s) {
    if (!(lit & (1u << s))) continue;
    const SegmentRect& r = DisplaySegments()[s];
    for (int y = r.top; y < r.bottom; ++y)
      for (int x = r.left; x < r.right; ++x) m.alpha[static_cast<size_t>(y) * m.width + x] = 255;
  }
  return m;
}

}  // namespace

// Parameters: font, size (the em) or cell (the face sized as the game's fonts of that
// cell height are, so that the letters are theirs), bold, color (top) and to (bottom)
// of the letters, outline (a one-pixel ring) or shadow (one pixel down and right),
// baseline row; display=yes draws the digits as lit segments filling their cells (the
// clock).
void SpriteBitmapFont(const SpriteArgs& a) {
  const Params& p = a.p;
  FontSpec f;
  f.family = FontFamily(p.Str("font", "sans"));
  f.size = p.Integer("size", 13);
  f.cellHeight = p.Integer("cell", 0);
  f.bold = p.Flag("bold");
  f.crisp = true;
  const Color top = p.Colour("color", pal::white);
  const Color bottom = p.Colour("to", top);
  const bool hasOutline = p.Has("outline");
  const bool hasShadow = p.Has("shadow");
  const int baseline = p.Integer("baseline", 11);
  const int pad = hasOutline ? 1 : 0;
  const bool display = p.Flag("display");

  for (const GlyphCell& g : GlyphTable()) {
    Rect cell{a.r.left + g.cellX, a.r.top, a.r.left + g.cellX + kGlyphCellWidth, a.r.top + kGlyphCellHeight};
    // Room for the letter: its advance less one pixel of spacing, at most the cell
    // (a shadow or ring may reach into the gap; the next letter covers it).
    const int room = std::max(1, std::min(kGlyphCellWidth - 2 * pad, g.advance - 1));
    Canvas glyph(kGlyphCellWidth, kGlyphCellHeight);
    TextMask hard;
    int ox = 0, oy = 0;
    if (display && g.shows >= '0' && g.shows <= '9') {
      hard = DisplayDigit(static_cast<int>(g.shows - '0'));
      ox = oy = 0;
    } else if (g.shows == 0) {
      hard = TypingMarker(baseline, pad);
    } else {
      TextMask m = RenderGlyph(f, g.shows);
      for (uint8_t& v : m.alpha) v = v >= 128 ? 255 : 0;
      // Too wide for its advance: the letter narrowed column by column into the room.
      m = Narrow(m, room);
      oy = baseline + 1 - m.ascent;
      // A tail below the baseline that the cell cannot hold is shortened, the letter stays on the line.
      m = ShortenDescender(m, oy, kGlyphCellHeight - 1 - pad);
      const Ink ink = InkOf(m);
      if (!ink.Empty()) {
        ox = pad - ink.minX;
        // Keep the letter inside the cell vertically.
        if (ink.minY + oy < pad) oy = pad - ink.minY;
        if (ink.maxY + oy > kGlyphCellHeight - 1 - pad) oy = kGlyphCellHeight - 1 - pad - ink.maxY;
        hard = m;
      }
    }
    if (!hard.alpha.empty()) {
      // The marker wears the letters' ring or shadow too, so it shows on a light field as on a dark one.
      if (hasOutline) DrawMaskOutline(glyph, hard, ox, oy, p.Colour("outline"), 1);
      // A display digit casts no shadow: the unlit segments beside it stay as they are.
      const bool segments = display && g.shows >= '0' && g.shows <= '9';
      if (hasShadow && !segments) DrawMask(glyph, hard, ox + 1, oy + 1, p.Colour("shadow"));
      // The gradient runs over the cap height, the same for every letter.
      for (int y = 0; y < hard.height; ++y) {
        int row = y + oy;
        double t = std::clamp((row - 2.0) / (baseline - 2.0), 0.0, 1.0);
        Color col = Mix(top, bottom, t);
        for (int x = 0; x < hard.width; ++x)
          if (hard.At(x, y)) glyph.Set(x + ox, row, col);
      }
    }
    a.c.PushClip(cell);
    a.c.Draw(glyph, cell.left, cell.top);
    a.c.PopClip();
  }
}

namespace {

// The kinds this file draws.
const SpriteKinds kFontKinds{
    {"bitmap_font", SpriteBitmapFont},
};

}  // namespace
