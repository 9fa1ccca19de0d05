// Pictures: the BMP loader of the layer, the sheet made from it, its colour key and copies of any
// part of it onto the screen, the picture stretched over a sheet of another size, and the palette
// reader with the palette made from it. A picture is refused or taken whole at a sane size; nothing
// reads or writes outside a sheet or the screen. The stretched sheet is at most 181 x 181 (its size
// picked by the input), not the screen's size: the stretch runs the same code over any size, up or
// down on either side, while a fresh megabyte for every input cost more than all the rest. About
// 2,000 to 2,500 inputs a second of one core in the checked build; what bounds it is the decoding
// of the largest pictures (up to 16 million pixels, which a small run-length coded file can
// declare).
#include <algorithm>
#include <cstring>
#include <utility>

#include "engine/surfaces.h"
#include "fuzz/support.h"

namespace {

constexpr char kFile[] = "fuzz\\input.bmp";
// The sides of the sheet a picture is stretched over, picked by the input: the stretch runs the
// same code over any size, and a sheet up to this one stays among the allocator's small blocks
// (a sheet of the screen's size, a fresh megabyte for every input, cost more than the rest).
constexpr int32_t kStretchedSide = 181;

void CheckBlits(const Surface& sheet, fuzz::InputReader& in) {
  g_sceneExtra = const_cast<Surface*>(&sheet);
  for (int i = 0; i < 4; ++i) {
    const auto x = static_cast<int32_t>(in.Word()), y = static_cast<int32_t>(in.Word());
    const int32_t left = static_cast<int16_t>(in.Word()), top = static_cast<int16_t>(in.Word());
    const int32_t right = left + static_cast<int16_t>(in.Word()), bottom = top + static_cast<int16_t>(in.Word());
    g_blitSurfaceId = SurfaceSceneExtra;
    DrawSurfaceRect(x % 1700 - 850, y % 1300 - 650, left, top, right, bottom, in.Byte() & 1);
  }
  g_sceneExtra = nullptr;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) { return fuzz::Initialize(argc, argv, false); }

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::OpenDisplay();
  fuzz::WriteGameFile(kFile, data, size);

  Bitmap bitmap;
  if (LoadBitmapFile(kFile, &bitmap)) {
    FUZZ_CHECK(bitmap.width > 0 && bitmap.height > 0);
    FUZZ_CHECK(static_cast<int64_t>(bitmap.width) * bitmap.height <= int64_t{1} << 24);
    FUZZ_CHECK(bitmap.pixels.size() == static_cast<size_t>(bitmap.width) * bitmap.height);

    Surface* sheet = LoadBitmapSurface(g_directDraw, kFile, 0, 0);
    FUZZ_CHECK(sheet != nullptr);
    FUZZ_CHECK(sheet->width == bitmap.width && sheet->height == bitmap.height);
    FUZZ_CHECK(sheet->pixels == bitmap.pixels);
    // The key is taken from the top-left pixel as the sheet has it; the pixel itself is kept.
    const uint16_t corner = sheet->pixels[0];
    FUZZ_CHECK(SetSurfaceColorKey(sheet, kKeyMagenta) == 0);
    FUZZ_CHECK(sheet->hasColorKey && sheet->colorKey == ColorTo565(kKeyMagenta) && sheet->pixels[0] == corner);
    fuzz::InputReader in(data + std::min<size_t>(size, 54), size - std::min<size_t>(size, 54));
    CheckBlits(*sheet, in);
    // The picture stretched over a sheet of another size (or its own), the pixel under each of
    // the sheet's corners and its middle the picture's.
    const int32_t width = 1 + in.Byte() % kStretchedSide, height = 1 + in.Byte() % kStretchedSide;
    Surface* stretched = LoadBitmapSurface(g_directDraw, kFile, width, height);
    FUZZ_CHECK(stretched && stretched->width == width && stretched->height == height);
    FUZZ_CHECK(stretched->pixels.size() == static_cast<size_t>(width) * height);
    for (const auto& [x, y] : {std::pair{0, 0}, std::pair{width - 1, 0}, std::pair{0, height - 1},
                               std::pair{width - 1, height - 1}, std::pair{width / 2, height / 2}}) {
      const int64_t sx = int64_t{x} * bitmap.width / width, sy = int64_t{y} * bitmap.height / height;
      FUZZ_CHECK(stretched->pixels[static_cast<size_t>(y) * width + x] ==
                 bitmap.pixels[static_cast<size_t>(sy * bitmap.width + sx)]);
    }
    ReleaseSurface(stretched);
    ReleaseSurface(sheet);
  } else {
    FUZZ_CHECK(LoadBitmapSurface(g_directDraw, kFile, 0, 0) == nullptr);
  }

  BitmapPaletteInfo info;
  const bool read = ReadBitmapPaletteInfo(kFile, &info);
  FUZZ_CHECK(info.opened);
  FUZZ_CHECK(read == (size >= 54));
  if (read) {
    // The table holds what the file has after the two headers, as far as it reaches, and 0 after.
    const size_t held = std::min<size_t>((size - 54) / 4, 256);
    for (size_t i = 0; i < 256; ++i) {
      uint32_t expected = 0;
      if (i < held) std::memcpy(&expected, data + 54 + 4 * i, 4);
      FUZZ_CHECK(info.entries[i] == expected);
    }
  }
  BitmapPalette* palette = LoadBitmapPalette(g_directDraw, kFile);
  FUZZ_CHECK(palette != nullptr);
  delete palette;
  return 0;
}
