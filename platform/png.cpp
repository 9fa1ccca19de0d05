/*
 * Pictures go out as PNG in two stages: one encoder pulls rows from a callback and gathers the
 * finished file in a string, then a separate step writes that string to disk. RGB565 surfaces
 * become three-channel files, and RGBA buffers keep their alpha. Reading runs the other way
 * through libpng's simplified API and gives tightly packed RGBA bytes.
 */
#include <png.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "platform/backend.h"

namespace {

// A PNG of 8-bit channels (3 or 4 a pixel), each row filled by `row`, as bytes.
bool EncodePng(int32_t width, int32_t height, int channels, const std::function<void(int32_t y, uint8_t* out)>& row,
               std::string* bytes) {
  bytes->clear();
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  if (!png || !info) {
    if (png) png_destroy_write_struct(&png, nullptr);
    return false;
  }
  // Made before setjmp, so a longjmp out of libpng skips no destructor and the row buffer is still
  // released on the failure path.
  std::vector<uint8_t> line(static_cast<size_t>(width) * channels);
  // libpng reports errors by jumping back here from any later png_ call; `bytes` may then hold the
  // beginning of a file, so callers go by the result.
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    return false;
  }
  png_set_write_fn(
      png, bytes,
      [](png_structp p, png_bytep data, size_t length) {
        static_cast<std::string*>(png_get_io_ptr(p))->append(reinterpret_cast<const char*>(data), length);
      },
      nullptr);
  png_set_IHDR(png, info, width, height, 8, channels == 4 ? PNG_COLOR_TYPE_RGBA : PNG_COLOR_TYPE_RGB,
               PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_write_info(png, info);
  for (int32_t y = 0; y < height; ++y) {
    row(y, line.data());
    png_write_row(png, line.data());
  }
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  return true;
}

bool WriteBytes(const char* path, const std::string& bytes) {
  FILE* f = std::fopen(path, "wb");
  if (!f) return false;
  const bool written = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
  // fclose comes first in the condition so that the file is closed even after a short write; it
  // also flushes, so a late disk error shows up here.
  return std::fclose(f) == 0 && written;
}

}  // namespace

bool WriteSurfacePng(const char* path, const Surface& surface, int32_t width, int32_t height) {
  if (!path || width <= 0 || height <= 0 || width > surface.width || height > surface.height) return false;
  std::string bytes;
  return EncodePng(
             width, height, 3,
             [&](int32_t y, uint8_t* out) {
               // Rows are surface.width pixels apart even when a smaller width is written, which
               // crops to the top left corner.
               const uint16_t* src = surface.pixels.data() + static_cast<size_t>(y) * surface.width;
               for (int32_t x = 0; x < width; ++x) {
                 const uint16_t p = src[x];
                 const uint32_t r = (p >> 11) & 31, g = (p >> 5) & 63, b = p & 31;
                 // The top bits are repeated below so that full intensity reaches 255: red 31
                 // gives 248 | 7 = 255, and 16 gives 128 | 4 = 132.
                 out[x * 3 + 0] = static_cast<uint8_t>((r << 3) | (r >> 2));
                 out[x * 3 + 1] = static_cast<uint8_t>((g << 2) | (g >> 4));
                 out[x * 3 + 2] = static_cast<uint8_t>((b << 3) | (b >> 2));
               }
             },
             &bytes) &&
         WriteBytes(path, bytes);
}

bool EncodeRgbaPng(int32_t width, int32_t height, const uint8_t* rgba, std::string* bytes) {
  if (!rgba || width <= 0 || height <= 0) return false;
  return EncodePng(
      width, height, 4,
      [&](int32_t y, uint8_t* out) {
        const uint8_t* src = rgba + static_cast<size_t>(y) * width * 4;
        std::copy(src, src + static_cast<size_t>(width) * 4, out);
      },
      bytes);
}

bool WriteRgbaPng(const char* path, int32_t width, int32_t height, const uint8_t* rgba) {
  std::string bytes;
  // The file is opened only after encoding succeeded, so a refused picture leaves an existing file
  // as it was.
  return path && EncodeRgbaPng(width, height, rgba, &bytes) && WriteBytes(path, bytes);
}

namespace {

// The largest PNG file read: an icon or a shot of at most 4096 pixels a side.
constexpr int64_t kMaxPngFileBytes = int64_t{64} << 20;

bool ReadRgbaPngFrom(FILE* file, int32_t* width, int32_t* height, std::vector<uint8_t>* rgba) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_stdio(&image, file)) return false;
  // Set before PNG_IMAGE_SIZE, which derives the bytes per pixel from it: 4096 x 4096 x 4 is 64
  // MiB at most.
  image.format = PNG_FORMAT_RGBA;
  // Nothing larger than an icon or a shot is read: the size is checked before anything is made.
  if (image.width == 0 || image.height == 0 || image.width > 4096 || image.height > 4096) {
    png_image_free(&image);
    return false;
  }
  rgba->assign(PNG_IMAGE_SIZE(image), 0);
  // A row stride of 0 means rows without padding. Width and height are set only after this
  // succeeds.
  if (!png_image_finish_read(&image, nullptr, rgba->data(), 0, nullptr)) {
    png_image_free(&image);
    rgba->clear();
    return false;
  }
  *width = static_cast<int32_t>(image.width);
  *height = static_cast<int32_t>(image.height);
  return true;
}

}  // namespace

bool ReadRgbaPng(const char* path, int32_t* width, int32_t* height, std::vector<uint8_t>* rgba) {
  // Only a regular file, opened without waiting: a FIFO in the icon's place would hold the start.
  FILE* file = path ? OpenRegularFileToRead(path, kMaxPngFileBytes) : nullptr;
  if (!file) return false;
  const bool read = ReadRgbaPngFrom(file, width, height, rgba);
  std::fclose(file);
  return read;
}
