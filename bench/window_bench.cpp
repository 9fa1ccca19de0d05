// The picture put into a window's pixels: the backend's own conversion and enlargement of the
// 800 x 600 5-6-5 picture into 32-bit XRGB at 1x to 4x in one pass, against SDL's path on the same
// data (SDL_BlitScaled from the 5-6-5 surface at 2x to 4x, SDL_ConvertPixels at 1x); and the
// display's look for the changed areas of a still frame, of one with a moved pointer and of a
// street's, against the look as it was.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

#include "platform/backend.h"
#include "platform/window_pixels.h"

namespace {

struct WindowSetup {
  WindowSetup() {
    picture.resize(800 * 600);
    uint32_t state = 12345;
    for (uint16_t& p : picture) {
      state = state * 1103515245u + 12345u;
      p = static_cast<uint16_t>(state >> 8);
    }
    pixels.Make(SDL_PIXELFORMAT_RGB888);
    from = SDL_CreateRGBSurfaceWithFormatFrom(picture.data(), 800, 600, 16, 800 * 2, SDL_PIXELFORMAT_RGB565);
    for (int scale = 1; scale <= 4; ++scale) {
      windows[scale] = SDL_CreateRGBSurfaceWithFormat(0, 800 * scale, 600 * scale, 32, SDL_PIXELFORMAT_RGB888);
    }
  }
  std::vector<uint16_t> picture;
  WindowPixels pixels;
  SDL_Surface* from = nullptr;
  SDL_Surface* windows[5] = {};
};

WindowSetup& Setup() {
  static WindowSetup setup;
  return setup;
}

void BM_PutPictureIntoWindow(benchmark::State& state) {
  WindowSetup& s = Setup();
  const auto scale = static_cast<int32_t>(state.range(0));
  SDL_Surface* window = s.windows[scale];
  for (auto _ : state) {
    s.pixels.Put(s.picture.data(), 800, Rect{0, 0, 800, 600}, scale, static_cast<uint8_t*>(window->pixels),
                 window->pitch);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_PutPictureIntoWindow)->ArgName("scale")->DenseRange(1, 4);

// The backend's loop as it was before it put 8 pixels at a time: each pixel looked up in the table
// of SDL's window pixels (256 kB) and written `scale` times in a loop of its own, the row's other
// copies by the C library.
void PutAsBefore(const uint32_t* table, const uint16_t* picture, int32_t scale, uint8_t* origin, int32_t pitch) {
  const size_t rowBytes = size_t{800} * static_cast<size_t>(scale) * 4;
  for (int32_t y = 0; y < 600; ++y) {
    const uint16_t* from = picture + static_cast<size_t>(y) * 800;
    uint8_t* row = origin + static_cast<ptrdiff_t>(y) * scale * pitch;
    auto* to = reinterpret_cast<uint32_t*>(row);
    for (int32_t x = 0; x < 800; ++x) {
      const uint32_t v = table[from[x]];
      for (int32_t k = 0; k < scale; ++k) to[x * scale + k] = v;
    }
    for (int32_t k = 1; k < scale; ++k) std::memcpy(row + static_cast<ptrdiff_t>(k) * pitch, row, rowBytes);
  }
}

void BM_PutPictureIntoWindowAsBefore(benchmark::State& state) {
  WindowSetup& s = Setup();
  const auto scale = static_cast<int32_t>(state.range(0));
  SDL_Surface* window = s.windows[scale];
  static const std::vector<uint32_t> table = [] {
    std::vector<uint16_t> every(65536);
    for (size_t i = 0; i < every.size(); ++i) every[i] = static_cast<uint16_t>(i);
    std::vector<uint32_t> out(every.size());
    SDL_ConvertPixels(65536, 1, SDL_PIXELFORMAT_RGB565, every.data(), 65536 * 2, SDL_PIXELFORMAT_RGB888, out.data(),
                      65536 * 4);
    return out;
  }();
  for (auto _ : state) {
    PutAsBefore(table.data(), s.picture.data(), scale, static_cast<uint8_t*>(window->pixels), window->pitch);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_PutPictureIntoWindowAsBefore)->ArgName("scale")->DenseRange(1, 4);

void BM_SdlPictureIntoWindow(benchmark::State& state) {
  WindowSetup& s = Setup();
  const auto scale = static_cast<int32_t>(state.range(0));
  SDL_Surface* window = s.windows[scale];
  for (auto _ : state) {
    if (scale == 1) {
      SDL_ConvertPixels(800, 600, SDL_PIXELFORMAT_RGB565, s.picture.data(), 800 * 2, SDL_PIXELFORMAT_RGB888,
                        window->pixels, window->pitch);
    } else {
      SDL_Rect target{0, 0, 800 * scale, 600 * scale};
      SDL_BlitScaled(s.from, nullptr, window, &target);
    }
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_SdlPictureIntoWindow)->ArgName("scale")->DenseRange(1, 4);

// The look as it was before the changed rows were compared tile by tile in one loop: the C
// library's compare of each row, then of each tile of a changed row, in a call each, and the
// whole look again where the areas are too many. The reference of BM_ChangedAreas.
int32_t LookOfOld(const uint16_t* picture, const uint16_t* shown, int32_t stride, int32_t width, int32_t height,
                  int32_t gap, Rect* areas, int32_t capacity) {
  constexpr int32_t kTiles = (kMaxSurfaceSide + kChangeTile - 1) / kChangeTile;
  const int32_t tiles = std::min((width + kChangeTile - 1) / kChangeTile, kTiles);
  int32_t count = 0;
  for (int32_t top = 0; top < height; top += kChangeBand) {
    const int32_t bottom = std::min(top + kChangeBand, height);
    bool changed[kTiles] = {};
    bool any = false;
    for (int32_t y = top; y < bottom; ++y) {
      const uint16_t* a = picture + static_cast<size_t>(y) * static_cast<size_t>(stride);
      const uint16_t* b = shown + static_cast<size_t>(y) * static_cast<size_t>(stride);
      if (std::memcmp(a, b, static_cast<size_t>(width) * sizeof(uint16_t)) == 0) continue;
      any = true;
      for (int32_t t = 0; t < tiles; ++t) {
        if (changed[t]) continue;
        const int32_t x = t * kChangeTile;
        const int32_t n = std::min(kChangeTile, width - x);
        changed[t] = std::memcmp(a + x, b + x, static_cast<size_t>(n) * sizeof(uint16_t)) != 0;
      }
    }
    if (!any) continue;
    const int32_t bandStart = count;
    for (int32_t t = 0; t < tiles;) {
      if (!changed[t]) {
        ++t;
        continue;
      }
      int32_t last = t;
      for (int32_t u = t + 1; u < tiles && u <= last + gap; ++u) {
        if (changed[u]) last = u;
      }
      const Rect area{t * kChangeTile, top, std::min((last + 1) * kChangeTile, width), bottom};
      t = last + 1;
      bool joined = false;
      for (int32_t i = 0; i < bandStart && !joined; ++i) {
        if (areas[i].left == area.left && areas[i].right == area.right && areas[i].bottom == top) {
          areas[i].bottom = bottom;
          joined = true;
        }
      }
      if (joined) continue;
      if (count == capacity) return -1;
      areas[count++] = area;
    }
  }
  return count;
}

int32_t OldChangedAreas(const uint16_t* picture, const uint16_t* shown, int32_t stride, int32_t width, int32_t height,
                        Rect* areas, int32_t capacity) {
  int32_t count = LookOfOld(picture, shown, stride, width, height, kChangeGap, areas, capacity);
  if (count < 0) count = LookOfOld(picture, shown, stride, width, height, kMaxSurfaceSide, areas, capacity);
  if (count < 0) {
    areas[0] = Rect{0, 0, width, height};
    count = 1;
  }
  return count;
}

// The picture on the screen for a look: the same picture (a still frame), the pointer moved (two
// places), or a street's frame (thirty figures of 32 x 48 moved about the lower half, two panels).
std::vector<uint16_t> ShownFor(const std::vector<uint16_t>& picture, int64_t kind) {
  std::vector<uint16_t> shown = picture;
  auto change = [&shown](int left, int top, int w, int h, uint16_t by) {
    for (int y = top; y < std::min(top + h, 600); ++y) {
      for (int x = left; x < std::min(left + w, 800); ++x) shown[y * 800 + x] ^= by;
    }
  };
  if (kind == 1) {
    change(400, 300, 32, 32, 0x1234);
    change(410, 306, 32, 32, 0x4321);
  } else if (kind == 2) {
    uint32_t state = 99;
    for (int i = 0; i < 30; ++i) {
      state = state * 1103515245u + 12345u;
      const int x = static_cast<int>(state >> 8) % 770;
      state = state * 1103515245u + 12345u;
      change(x, 250 + static_cast<int>(state >> 8) % 300, 32, 48, 0x0841);
    }
    change(20, 40, 200, 60, 0x1111);
    change(560, 452, 240, 148, 0x2222);
  }
  return shown;
}

// The display's look for what changed (kind 0: a still frame, 1: the pointer moved, 2: a street's
// frame), and the look as it was on the same frames.
template <bool kOld>
void ChangedAreasBench(benchmark::State& state) {
  WindowSetup& s = Setup();
  const std::vector<uint16_t> shown = ShownFor(s.picture, state.range(0));
  Rect areas[kMaxChangedAreas];
  for (auto _ : state) {
    benchmark::DoNotOptimize(
        kOld ? OldChangedAreas(s.picture.data(), shown.data(), 800, 800, 600, areas, kMaxChangedAreas)
             : ChangedAreas(s.picture.data(), shown.data(), 800, 800, 600, areas, kMaxChangedAreas));
  }
}
void BM_ChangedAreas(benchmark::State& state) { ChangedAreasBench<false>(state); }
void BM_ChangedAreasAsBefore(benchmark::State& state) { ChangedAreasBench<true>(state); }
BENCHMARK(BM_ChangedAreas)->ArgName("frame")->DenseRange(0, 2);
BENCHMARK(BM_ChangedAreasAsBefore)->ArgName("frame")->DenseRange(0, 2);

}  // namespace
