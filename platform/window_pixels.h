#pragma once

// The game's 5-6-5 pictures put into a window's own pixels: converted to the window's format and
// enlarged by a whole number in one pass, a rectangle at a time. The window's pixel for every one
// of the 65,536 picture pixels is asked of SDL's own conversion once, so that the window shows the
// very pixels SDL's conversion would give.
#include <cstdint>
#include <vector>

#include "platform/rect.h"

class WindowPixels {
 public:
  // For a window of SDL's pixel format `format` (an SDL_PixelFormatEnum); false for a format of
  // other than 2 or 4 bytes a pixel, or one SDL does not convert to.
  bool Make(uint32_t format);
  bool Made() const { return bytesPerPixel_ != 0; }
  int32_t BytesPerPixel() const { return bytesPerPixel_; }
  uint32_t Format() const { return format_; }
  // Puts `area` of the picture (rows `pictureStride` pixels apart) into the window's pixels at
  // `origin` (the picture's top-left pixel in the window, rows `pitch` bytes apart), each picture
  // pixel as `scale` x `scale` window pixels (scale from 1).
  void Put(const uint16_t* picture, int32_t pictureStride, const Rect& area, int32_t scale, uint8_t* origin,
           int32_t pitch) const;

 private:
  template <typename Pixel>
  void PutRows(const uint16_t* picture, int32_t pictureStride, const Rect& area, int32_t scale, uint8_t* origin,
               int32_t pitch) const;

  std::vector<uint32_t> table_;  // the window's pixel of each picture pixel
  bool expand_ = false;          // the table holds ExpandXrgb's XRGB pixels: worked out instead
  int32_t bytesPerPixel_ = 0;
  uint32_t format_ = 0;
};
