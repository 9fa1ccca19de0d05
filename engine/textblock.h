#pragma once

// One drawing block of text on the back buffer: its device context, a transparent background, one
// colour and font at a time, one pass per text. When the context cannot be had, every text of the
// block is skipped for the frame.
#include <cstdint>
#include <cstring>

#include "engine/surfaces.h"
#include "engine/text.h"
#include "platform/platform.h"

class TextBlock {
 public:
  // A null font keeps the device context's own.
  explicit TextBlock(COLORREF colour, HFONT font = nullptr) {
    ok_ = GetSurfaceDC(g_backBuffer, &dc_);
    if (!ok_) return;
    SetBkMode(dc_, TRANSPARENT);
    SetTextColor(dc_, colour);
    if (font) SelectObject(dc_, font);
  }
  ~TextBlock() {
    if (ok_) ReleaseSurfaceDC(g_backBuffer, dc_);
  }
  TextBlock(const TextBlock&) = delete;
  TextBlock& operator=(const TextBlock&) = delete;

  void Font(HFONT font) {
    if (ok_) SelectObject(dc_, font);
  }
  void Colour(COLORREF colour) {
    if (ok_) SetTextColor(dc_, colour);
  }
  void Text(int32_t x, int32_t y, const char* text) {
    if (ok_) TextOutA(dc_, x, y, text, static_cast<int>(std::strlen(text)));
  }
  // A line as read from a text file, without its line end.
  void Line(int32_t x, int32_t y, const char* line) {
    if (ok_) TextOutA(dc_, x, y, line, DrawnLineLength(line));
  }
  void Number(int32_t x, int32_t y, int32_t value) {
    if (ok_) DrawNumberText(dc_, x, y, value);
  }

 private:
  HDC dc_ = nullptr;
  bool ok_ = false;
};
