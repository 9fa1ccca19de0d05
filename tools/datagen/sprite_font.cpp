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
  bool empty() const { return maxX < 0; }
  int width() const { return maxX - minX + 1; }
};

Ink inkOf(const TextMask& m) {
  Ink k;
  for (int y = 0; y < m.height; ++y)
    for (int x = 0; x < m.width; ++x)
      if (m.at(x, y) >= 128) {
        k.minX = std::min(k.minX, x);
        k.maxX = std::max(k.maxX, x);
        k.minY = std::min(k.minY, y);
        k.maxY = std::max(k.maxY, y);
      }
  return k;
}

// Narrows the inked columns of an antialiased mask to `width` columns (box
// filter), keeping the rows; the result is hard-edged, a pixel inked from a
// third of its cover on, so that a narrowed letter keeps strokes as bold as
// the unnarrowed ones beside it.
TextMask squeeze(const TextMask& m, int width) {
  Ink k;
  for (int y = 0; y < m.height; ++y)
    for (int x = 0; x < m.width; ++x)
      if (m.at(x, y) >= 24) {
        k.minX = std::min(k.minX, x);
        k.maxX = std::max(k.maxX, x);
      }
  TextMask out;
  out.width = width;
  out.height = m.height;
  out.ascent = m.ascent;
  out.alpha.assign(static_cast<size_t>(width) * m.height, 0);
  if (k.empty()) return out;
  double scale = static_cast<double>(k.width()) / width;
  for (int y = 0; y < m.height; ++y)
    for (int x = 0; x < width; ++x) {
      double x0 = k.minX + x * scale, x1 = x0 + scale, sum = 0;
      for (int sx = static_cast<int>(x0); sx < static_cast<int>(std::ceil(x1)); ++sx) {
        double overlap = std::min(x1, sx + 1.0) - std::max(x0, static_cast<double>(sx));
        if (overlap > 0 && sx <= k.maxX) sum += overlap * m.at(sx, y);
      }
      out.alpha[static_cast<size_t>(y) * width + x] = sum / scale >= 80 ? 255 : 0;
    }
  return out;
}

// The typing marker in a cell-sized mask: an upright caret bar with small serifs.
TextMask typingMarker(int baseline, int pad) {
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
TextMask displayDigit(int d) {
  TextMask m;
  m.width = kGlyphCellWidth;
  m.height = kGlyphCellHeight;
  m.alpha.assign(static_cast<size_t>(m.width) * m.height, 0);
  const uint8_t lit = displayDigitSegments(d);
  for (int s = 0; s < 7; ++s) {
    if (!(lit & (1u << s))) continue;
    const SegmentRect& r = displaySegments()[s];
    for (int y = r.top; y < r.bottom; ++y)
      for (int x = r.left; x < r.right; ++x) m.alpha[static_cast<size_t>(y) * m.width + x] = 255;
  }
  return m;
}

}  // namespace

// Parameters: font, size, bold, color (top) and to (bottom) of the letters,
// outline (a one-pixel ring) or shadow (one pixel down and right), baseline row;
// display=yes draws the digits as lit segments filling their cells (the clock).
void spriteBitmapFont(const SpriteArgs& a) {
  const Params& p = a.p;
  FontSpec f;
  f.family = fontFamily(p.str("font", "sans"));
  f.size = p.integer("size", 13);
  f.bold = p.flag("bold");
  f.crisp = true;
  const Color top = p.color("color", pal::white);
  const Color bottom = p.color("to", top);
  const bool hasOutline = p.has("outline");
  const bool hasShadow = p.has("shadow");
  const int baseline = p.integer("baseline", 11);
  const int pad = hasOutline ? 1 : 0;
  const bool display = p.flag("display");

  for (const GlyphCell& g : glyphTable()) {
    Rect cell{a.r.left + g.cellX, a.r.top, a.r.left + g.cellX + kGlyphCellWidth, a.r.top + kGlyphCellHeight};
    // Room for the letter: its advance less one pixel of spacing, at most the cell
    // (a shadow or ring may reach into the gap; the next letter covers it).
    const int room = std::max(1, std::min(kGlyphCellWidth - 2 * pad, g.advance - 1));
    Canvas glyph(kGlyphCellWidth, kGlyphCellHeight);
    TextMask hard;
    int ox = 0, oy = 0;
    if (display && g.shows >= '0' && g.shows <= '9') {
      hard = displayDigit(static_cast<int>(g.shows - '0'));
      ox = oy = 0;
    } else if (g.shows == 0) {
      hard = typingMarker(baseline, pad);
    } else {
      TextMask m = renderGlyph(f, g.shows);
      Ink ink = inkOf(m);
      if (!ink.empty() && ink.width() > room) {
        // Too wide for its advance: squeeze the antialiased letter into the room.
        FontSpec soft = f;
        soft.crisp = false;
        m = squeeze(renderGlyph(soft, g.shows), room);
        ink = inkOf(m);
      }
      if (!ink.empty()) {
        ox = pad - ink.minX;
        oy = baseline + 1 - m.ascent;
        // Keep the letter inside the cell vertically.
        if (ink.minY + oy < pad) oy = pad - ink.minY;
        if (ink.maxY + oy > kGlyphCellHeight - 1 - pad) oy = kGlyphCellHeight - 1 - pad - ink.maxY;
        hard = m;
        for (uint8_t& v : hard.alpha) v = v >= 128 ? 255 : 0;
      }
    }
    if (!hard.alpha.empty()) {
      // The marker wears the letters' ring or shadow too, so it shows on a light field as on a dark one.
      if (hasOutline) drawMaskOutline(glyph, hard, ox, oy, p.color("outline"), 1);
      // A display digit casts no shadow: the unlit segments beside it stay as they are.
      const bool segments = display && g.shows >= '0' && g.shows <= '9';
      if (hasShadow && !segments) drawMask(glyph, hard, ox + 1, oy + 1, p.color("shadow"));
      // The gradient runs over the cap height, the same for every letter.
      for (int y = 0; y < hard.height; ++y) {
        int row = y + oy;
        double t = std::clamp((row - 2.0) / (baseline - 2.0), 0.0, 1.0);
        Color col = mix(top, bottom, t);
        for (int x = 0; x < hard.width; ++x)
          if (hard.at(x, y)) glyph.set(x + ox, row, col);
      }
    }
    a.c.pushClip(cell);
    a.c.draw(glyph, cell.left, cell.top);
    a.c.popClip();
  }
}

namespace {

// The kinds this file draws.
const SpriteKinds kFontKinds{
    {"bitmap_font", spriteBitmapFont},
};

}  // namespace
