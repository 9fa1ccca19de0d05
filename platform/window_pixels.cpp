#include "platform/window_pixels.h"

#include <SDL.h>

#include <cstring>

namespace {

// A 5-6-5 pixel as 32 bits with red, green and blue in the bytes 2, 1 and 0, each channel's high
// bits repeated into its low ones, and `alpha` in byte 3.
inline uint32_t ExpandXrgb(uint32_t p, uint32_t alpha) {
  const uint32_t r = p >> 11, g = (p >> 5) & 63, b = p & 31;
  return alpha | ((r << 3 | r >> 2) << 16) | ((g << 2 | g >> 4) << 8) | (b << 3 | b >> 2);
}

}  // namespace

bool WindowPixels::Make(uint32_t format) {
  bytesPerPixel_ = 0;
  format_ = 0;
  const int bytes = SDL_BYTESPERPIXEL(format);
  if (SDL_ISPIXELFORMAT_FOURCC(format) || SDL_ISPIXELFORMAT_INDEXED(format) || (bytes != 2 && bytes != 4)) {
    return false;
  }
  std::vector<uint16_t> every(65536);
  for (size_t i = 0; i < every.size(); ++i) every[i] = static_cast<uint16_t>(i);
  std::vector<uint8_t> converted(every.size() * static_cast<size_t>(bytes));
  if (SDL_ConvertPixels(static_cast<int>(every.size()), 1, SDL_PIXELFORMAT_RGB565, every.data(),
                        static_cast<int>(every.size() * sizeof(uint16_t)), format, converted.data(),
                        static_cast<int>(converted.size())) != 0) {
    return false;
  }
  table_.resize(every.size());
  for (size_t i = 0; i < table_.size(); ++i) {
    if (bytes == 4) {
      uint32_t v = 0;
      std::memcpy(&v, &converted[i * 4], 4);
      table_[i] = v;
    } else {
      uint16_t v = 0;
      std::memcpy(&v, &converted[i * 2], 2);
      table_[i] = v;
    }
  }
  bytesPerPixel_ = bytes;
  format_ = format;
  // 32 bits with red, green and blue in the bytes 2, 1 and 0 (XRGB, ARGB), which SDL fills by
  // repeating each channel's high bits into its low ones: worked out pixel by pixel instead of
  // looked up, where the table holds just that.
  expand_ = bytes == 4;
  const uint32_t alpha = table_[0] & 0xFF000000u;
  for (size_t i = 0; expand_ && i < table_.size(); ++i)
    expand_ = table_[i] == ExpandXrgb(static_cast<uint32_t>(i), alpha);
  return true;
}

template <typename Pixel>
void WindowPixels::PutRows(const uint16_t* picture, int32_t pictureStride, const Rect& area, int32_t scale,
                           uint8_t* origin, int32_t pitch) const {
  const uint32_t* table = table_.data();
  const int32_t width = area.Width();
  const size_t rowBytes = static_cast<size_t>(width) * static_cast<size_t>(scale) * sizeof(Pixel);
  for (int32_t y = area.top; y < area.bottom; ++y) {
    const uint16_t* from = picture + static_cast<size_t>(y) * static_cast<size_t>(pictureStride) + area.left;
    uint8_t* row = origin + static_cast<ptrdiff_t>(y) * scale * pitch +
                   static_cast<ptrdiff_t>(area.left) * scale * static_cast<ptrdiff_t>(sizeof(Pixel));
    auto* to = reinterpret_cast<Pixel*>(row);
    const auto put = [&](auto pixelOf) {
      for (int32_t x = 0; x < width; ++x) {
        const auto v = static_cast<Pixel>(pixelOf(from[x]));
        for (int32_t k = 0; k < scale; ++k) to[x * scale + k] = v;
      }
    };
    if (sizeof(Pixel) == 4 && expand_) {
      const uint32_t alpha = table[0] & 0xFF000000u;
      put([alpha](uint32_t p) { return ExpandXrgb(p, alpha); });
    } else {
      put([table](uint16_t p) { return table[p]; });
    }
    // The row's other copies below it.
    for (int32_t k = 1; k < scale; ++k) std::memcpy(row + static_cast<ptrdiff_t>(k) * pitch, row, rowBytes);
  }
}

void WindowPixels::Put(const uint16_t* picture, int32_t pictureStride, const Rect& area, int32_t scale, uint8_t* origin,
                       int32_t pitch) const {
  if (!Made() || area.Empty() || scale < 1) return;
  if (bytesPerPixel_ == 4) {
    PutRows<uint32_t>(picture, pictureStride, area, scale, origin, pitch);
  } else {
    PutRows<uint16_t>(picture, pictureStride, area, scale, origin, pitch);
  }
}
