// The picture put into a window's pixels: the backend's own conversion and enlargement of the
// 800 x 600 5-6-5 picture into 32-bit XRGB at 1x to 4x in one pass, against SDL's path on the same
// data (SDL_BlitScaled from the 5-6-5 surface at 2x to 4x, SDL_ConvertPixels at 1x); and the
// display's look for the changed areas of a still frame and of one with a moved pointer.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <cstdint>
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

// The look for what changed: a still frame (nothing), and one whose pointer moved (two places).
void BM_ChangedAreas(benchmark::State& state) {
  WindowSetup& s = Setup();
  std::vector<uint16_t> shown = s.picture;
  if (state.range(0) == 1) {
    for (int y = 300; y < 332; ++y) {
      for (int x = 400; x < 432; ++x) shown[y * 800 + x] ^= 0x1234;
    }
    for (int y = 306; y < 338; ++y) {
      for (int x = 410; x < 442; ++x) shown[y * 800 + x] ^= 0x4321;
    }
  }
  Rect areas[kMaxChangedAreas];
  for (auto _ : state) {
    benchmark::DoNotOptimize(ChangedAreas(s.picture.data(), shown.data(), 800, 800, 600, areas, kMaxChangedAreas));
  }
}
BENCHMARK(BM_ChangedAreas)->ArgName("pointer_moved")->DenseRange(0, 1);

}  // namespace
