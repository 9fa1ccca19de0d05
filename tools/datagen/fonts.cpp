/*
 * Text is first turned into a coverage mask by the platform layer, whose failures become
 * exceptions here, and is then blended onto a canvas in a chosen colour. The drawing functions
 * pass coverage to Blend, so the canvas's clip and the colour's own alpha still apply.
 */
#include "fonts.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace {

// Takes over the coverage bytes without copying, so the source mask must not be used afterwards.
TextMask ToTextMask(CoverageMask&& m) {
  TextMask t;
  t.width = m.width;
  t.height = m.height;
  t.ascent = m.ascent;
  t.alpha = std::move(m.alpha);
  return t;
}

}  // namespace

TextMask RenderText(const FontSpec& spec, const std::string& utf8) {
  CoverageMask m;
  std::string error;
  if (!DrawTextMask(spec, utf8, &m, &error)) throw std::runtime_error(error);
  return ToTextMask(std::move(m));
}

TextMask RenderGlyph(const FontSpec& spec, uint32_t cp) {
  CoverageMask m;
  std::string error;
  if (!DrawGlyphMask(spec, cp, &m, &error)) throw std::runtime_error(error);
  return ToTextMask(std::move(m));
}

int TextWidth(const FontSpec& spec, const std::string& utf8) {
  int32_t w = 0;
  std::string error;
  if (!MeasureTextMask(spec, utf8, &w, &error)) throw std::runtime_error(error);
  return w;
}

void DrawMask(Canvas& c, const TextMask& m, int x, int y, Color colour) {
  for (int j = 0; j < m.height; ++j)
    for (int i = 0; i < m.width; ++i)
      if (uint8_t a = m.At(i, j)) c.Blend(x + i, y + j, colour, a / 255.0);
}

void DrawMaskGradient(Canvas& c, const TextMask& m, int x, int y, Color top, Color bottom) {
  // The gradient spans the inked rows only, so that it looks the same for any font height.
  int first = m.height, last = -1;
  for (int j = 0; j < m.height; ++j)
    for (int i = 0; i < m.width; ++i)
      if (m.At(i, j)) {
        first = std::min(first, j);
        last = std::max(last, j);
      }
  for (int j = 0; j < m.height; ++j) {
    // With ink in rows 3 to 13, row 8 gets t = 0.5. A single inked row takes the top colour.
    double t = last > first ? static_cast<double>(j - first) / (last - first) : 0;
    Color col = Mix(top, bottom, t);
    for (int i = 0; i < m.width; ++i)
      if (uint8_t a = m.At(i, j)) c.Blend(x + i, y + j, col, a / 255.0);
  }
}

void DrawMaskOutline(Canvas& c, const TextMask& m, int x, int y, Color colour, int radius) {
  if (m.width == 0) return;
  // The grown mask has a margin of radius on each side, which the drawing below takes off x and y
  // again.
  int w = m.width + 2 * radius, h = m.height + 2 * radius;
  std::vector<uint8_t> grown(static_cast<size_t>(w) * h, 0);
  for (int j = 0; j < m.height; ++j)
    for (int i = 0; i < m.width; ++i) {
      uint8_t a = m.At(i, j);
      if (!a) continue;
      for (int dy = -radius; dy <= radius; ++dy)
        for (int dx = -radius; dx <= radius; ++dx) {
          // The extra radius in the limit rounds the disc generously: radius 1 includes the
          // diagonal neighbours, radius 2 drops only the four corners.
          if (dx * dx + dy * dy > radius * radius + radius) continue;
          uint8_t& g = grown[static_cast<size_t>(j + radius + dy) * w + (i + radius + dx)];
          // Overlapping discs keep the strongest coverage instead of adding up. Gathering them
          // here first means each canvas pixel is blended once, so a translucent outline stays
          // even.
          g = std::max(g, a);
        }
    }
  for (int j = 0; j < h; ++j)
    for (int i = 0; i < w; ++i)
      if (uint8_t a = grown[static_cast<size_t>(j) * w + i]) c.Blend(x - radius + i, y - radius + j, colour, a / 255.0);
}
