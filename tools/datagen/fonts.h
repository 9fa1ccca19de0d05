// Text rendering with the Liberation fonts, drawn by the platform layer's
// text masks (platform/text_masks.h). Text comes back as a coverage mask that
// the caller composes onto a canvas in any colour.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "canvas.h"
#include "platform/text_masks.h"

// A face by family, pixel size and style (platform/text_masks.h).
using FontSpec = MaskFont;

struct TextMask {
  int width = 0, height = 0;
  int ascent = 0;              // rows from the top of the mask to the baseline
  std::vector<uint8_t> alpha;  // width * height coverage values
  uint8_t At(int x, int y) const { return alpha[static_cast<size_t>(y) * width + x]; }
};

// Renders one line of UTF-8 text; throws std::runtime_error when the font is missing.
TextMask RenderText(const FontSpec& spec, const std::string& utf8);
// Renders a single code point.
TextMask RenderGlyph(const FontSpec& spec, uint32_t codepoint);
// Width in pixels of the rendered line.
int TextWidth(const FontSpec& spec, const std::string& utf8);

// Composes a mask onto the canvas at (x, y) (the mask's top-left corner).
void DrawMask(Canvas& c, const TextMask& m, int x, int y, Color colour);
// Vertical gradient fill of the mask from top colour to bottom colour.
void DrawMaskGradient(Canvas& c, const TextMask& m, int x, int y, Color top, Color bottom);
// Draws the mask grown by `radius` pixels in every direction (an outline behind text).
void DrawMaskOutline(Canvas& c, const TextMask& m, int x, int y, Color colour, int radius);
