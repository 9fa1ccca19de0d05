#pragma once

// Fixtures of the drawing tests: a temporary working folder with game files, and a screen
// (back buffer) with sheets whose rectangles are painted in colours that name them.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/surfaces.h"
#include "platform/platform.h"
#include "tests/support/pack_pictures.h"
#include "tests/support/test_support.h"

namespace support {

// A text file whose line n reads "<text>xx\n": the two characters before the line break never show.
inline std::string TextFileLines(std::initializer_list<std::pair<int, std::string>> lines) {
  int last = 0;
  for (const auto& line : lines) last = std::max(last, line.first);
  std::string out;
  for (int n = 1; n <= last; ++n) {
    std::string text = "line" + std::to_string(n);
    for (const auto& line : lines) {
      if (line.first == n) text = line.second;
    }
    out += text + "xx\n";
  }
  return out;
}

constexpr uint16_t kBackground565 = 0x0841;  // what the screen holds before a drawing

// A colour that names the n-th rectangle of a test sheet; never the magenta key or the background.
inline uint16_t MarkColour(int n) { return static_cast<uint16_t>(0x1000 + 37 * n); }

inline void PaintRect(Surface* s, int left, int top, int right, int bottom, uint16_t colour) {
  FillSurfaceRect(s, left, top, right, bottom, colour);
}

inline Surface* MakeKeyedSheet(int width, int height) {
  Surface* s = CreateSurface(width, height);
  PaintRect(s, 0, 0, width, height, kMagenta565);
  s->hasColorKey = true;
  s->colorKey = kMagenta565;
  return s;
}

inline uint16_t ScreenPixel(int x, int y) {
  return g_backBuffer->pixels[static_cast<size_t>(y) * g_backBuffer->width + x];
}

// The screen's pixels of a rectangle (right and bottom exclusive), row by row.
inline std::vector<uint16_t> ScreenRectPixels(int left, int top, int right, int bottom) {
  std::vector<uint16_t> pixels;
  for (int y = top; y < bottom; ++y)
    for (int x = left; x < right; ++x) pixels.push_back(ScreenPixel(x, y));
  return pixels;
}

// Gives the game a back buffer of its own (filled with kBackground565) and puts back what was there.
class ScreenFixture {
 public:
  ScreenFixture() {
    saved_ = g_backBuffer;
    g_backBuffer = CreateSurface(800, 600);
    Clear();
  }
  ~ScreenFixture() {
    ReleaseSurface(g_backBuffer);
    g_backBuffer = saved_;
  }
  void Clear() { PaintRect(g_backBuffer, 0, 0, 800, 600, kBackground565); }

 private:
  Surface* saved_ = nullptr;
};

// Installs a sheet into a surface global for the life of the object.
class SheetSlot {
 public:
  SheetSlot(Surface** slot, Surface* sheet) : slot_(slot), saved_(*slot) { *slot_ = sheet; }
  ~SheetSlot() {
    ReleaseSurface(*slot_);
    *slot_ = saved_;
  }
  Surface* sheet() const { return *slot_; }

 private:
  Surface** slot_;
  Surface* saved_;
};

}  // namespace support
