#include <png.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

#include "platform/backend.h"

namespace {

// Writes a PNG of 8-bit channels (3 or 4 a pixel), each row filled by `row`.
bool WritePng(const char* path, int32_t width, int32_t height, int channels,
              const std::function<void(int32_t y, uint8_t* out)>& row) {
  FILE* f = std::fopen(path, "wb");
  if (!f) return false;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  if (!png || !info) {
    if (png) png_destroy_write_struct(&png, nullptr);
    std::fclose(f);
    return false;
  }
  std::vector<uint8_t> bytes(static_cast<size_t>(width) * channels);
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    std::fclose(f);
    return false;
  }
  png_init_io(png, f);
  png_set_IHDR(png, info, width, height, 8,
               channels == 4 ? PNG_COLOR_TYPE_RGBA : PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_write_info(png, info);
  for (int32_t y = 0; y < height; ++y) {
    row(y, bytes.data());
    png_write_row(png, bytes.data());
  }
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  return std::fclose(f) == 0;
}

}  // namespace

bool WriteSurfacePng(const char* path, const Surface& surface, int32_t width, int32_t height) {
  if (!path || width <= 0 || height <= 0 || width > surface.width || height > surface.height)
    return false;
  return WritePng(path, width, height, 3, [&](int32_t y, uint8_t* out) {
    const uint16_t* src = surface.pixels.data() + static_cast<size_t>(y) * surface.width;
    for (int32_t x = 0; x < width; ++x) {
      const uint16_t p = src[x];
      const uint32_t r = (p >> 11) & 31, g = (p >> 5) & 63, b = p & 31;
      out[x * 3 + 0] = static_cast<uint8_t>((r << 3) | (r >> 2));
      out[x * 3 + 1] = static_cast<uint8_t>((g << 2) | (g >> 4));
      out[x * 3 + 2] = static_cast<uint8_t>((b << 3) | (b >> 2));
    }
  });
}

bool WriteRgbaPng(const char* path, int32_t width, int32_t height, const uint8_t* rgba) {
  if (!path || !rgba || width <= 0 || height <= 0) return false;
  return WritePng(path, width, height, 4, [&](int32_t y, uint8_t* out) {
    const uint8_t* src = rgba + static_cast<size_t>(y) * width * 4;
    std::copy(src, src + static_cast<size_t>(width) * 4, out);
  });
}
