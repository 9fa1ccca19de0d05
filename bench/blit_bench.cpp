// The blit against SDL's on the same RGB565 data: a full-screen copy, opaque and keyed, and the set
// of copies a typical scene makes in a frame.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "bench/bench_support.h"
#include "engine/startup.h"
#include "engine/surfaces.h"
#include "platform/headless.h"
#include "platform/pixel_rows.h"

namespace {

// An 800 x 600 sheet with a scattering of key pixels (a quarter), the display to copy it onto, and
// SDL surfaces over the very same pixels: the sheet without and with its key, and the back buffer.
struct BlitSetup {
  BlitSetup() {
    if (!StartGameForBench()) {
      InstallHeadlessBackend();
      g_directDraw = CreateDisplayDevice();
      g_primarySurface = GetFrontBuffer();
      g_backBuffer = GetBackBuffer();
      AttachScreenClipper(g_screenClipRect, 1);
    }
    sheet = CreateSurface(800, 600);
    uint32_t state = 12345;
    for (uint16_t& p : sheet->pixels) {
      state = state * 1103515245u + 12345u;
      p = (state >> 16) % 4 == 0 ? 0xF81F : static_cast<uint16_t>(state >> 8);
    }
    SetSurfaceColorKey(sheet, kKeyMagenta);
    sdlOpaque = SDL_CreateRGBSurfaceWithFormatFrom(sheet->pixels.data(), 800, 600, 16, 800 * 2, SDL_PIXELFORMAT_RGB565);
    sdlKeyed = SDL_CreateRGBSurfaceWithFormatFrom(sheet->pixels.data(), 800, 600, 16, 800 * 2, SDL_PIXELFORMAT_RGB565);
    SDL_SetColorKey(sdlKeyed, SDL_TRUE, 0xF81F);
    sdlTarget =
        SDL_CreateRGBSurfaceWithFormatFrom(g_backBuffer->pixels.data(), 800, 600, 16, 800 * 2, SDL_PIXELFORMAT_RGB565);
  }
  Surface* sheet = nullptr;
  SDL_Surface* sdlOpaque = nullptr;
  SDL_Surface* sdlKeyed = nullptr;
  SDL_Surface* sdlTarget = nullptr;
};

BlitSetup& Setup() {
  static BlitSetup setup;
  return setup;
}

// Our blit from the benchmark's sheet: it stands in for the scene-extra sheet while it runs.
class SheetInUse {
 public:
  SheetInUse() : previous_(g_sceneExtra) { g_sceneExtra = Setup().sheet; }
  ~SheetInUse() { g_sceneExtra = previous_; }

 private:
  Surface* previous_;
};

// A copy onto the back buffer, made in full: the display forgets what its buffers hold first (the
// same copy again would find its pixels there and be left out), as a frame drawn all over leaves it.
void Draw(int32_t x, int32_t y, int32_t left, int32_t top, int32_t right, int32_t bottom, int32_t mode) {
  NoteBuffersWritten();
  g_blitSurfaceId = SurfaceSceneExtra;
  DrawSurfaceRect(x, y, left, top, right, bottom, mode);
}

void BM_DrawSurfaceRectOpaque(benchmark::State& state) {
  SheetInUse use;
  for (auto _ : state) {
    Draw(0, 0, 0, 0, 800, 600, 0);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_DrawSurfaceRectOpaque);

void BM_SdlBlitOpaque(benchmark::State& state) {
  BlitSetup& s = Setup();
  for (auto _ : state) {
    SDL_BlitSurface(s.sdlOpaque, nullptr, s.sdlTarget, nullptr);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_SdlBlitOpaque);

void BM_DrawSurfaceRectKeyed(benchmark::State& state) {
  SheetInUse use;
  for (auto _ : state) {
    Draw(0, 0, 0, 0, 800, 600, 1);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_DrawSurfaceRectKeyed);

// The run's header: the build the figures come from and the row loops the copies use.
const bool kBuildContext = [] {
  benchmark::AddCustomContext("build", VANTORIC_BENCH_BUILD);
  benchmark::AddCustomContext("row loops", PixelPathName(ChosenPixelPath()));
  return true;
}();

// The full-screen keyed copy with each row loop this processor runs, the plain loop the others
// are tested against among them: BM_DrawSurfaceRectKeyedRows/<path>.
const bool kKeyedRowBenchmarks = [] {
  for (PixelPath path : kPixelPaths) {
    if (!PixelPathRuns(path)) continue;
    const std::string name = std::string("BM_DrawSurfaceRectKeyedRows/") + PixelPathName(path);
    benchmark::RegisterBenchmark(name.c_str(), [path](benchmark::State& state) {
      SheetInUse use;
      UsePixelPath(path);
      for (auto _ : state) {
        Draw(0, 0, 0, 0, 800, 600, 1);
        benchmark::ClobberMemory();
      }
      UsePixelPath(ChosenPixelPath());
    });
  }
  return true;
}();

// The full-screen opaque copy row by row with each copy loop this processor runs, as the checked
// build copies (after one range check of each block); the other builds copy with the C library, as
// BM_DrawSurfaceRectOpaque does: BM_CopyRows/<path>.
const bool kCopyRowBenchmarks = [] {
  for (PixelPath path : kPixelPaths) {
    if (!PixelPathRuns(path)) continue;
    const std::string name = std::string("BM_CopyRows/") + PixelPathName(path);
    benchmark::RegisterBenchmark(name.c_str(), [path](benchmark::State& state) {
      const auto copyRow = PixelRowsOf(path).copy;
      const Surface* sheet = Setup().sheet;
      for (auto _ : state) {
        for (int32_t row = 0; row < 600; ++row) {
          copyRow(g_backBuffer->pixels.data() + row * 800, sheet->pixels.data() + row * 800, 800);
        }
        benchmark::ClobberMemory();
      }
    });
  }
  return true;
}();

void BM_SdlBlitKeyed(benchmark::State& state) {
  BlitSetup& s = Setup();
  for (auto _ : state) {
    SDL_BlitSurface(s.sdlKeyed, nullptr, s.sdlTarget, nullptr);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_SdlBlitKeyed);

// The copies of a typical frame in the town: the background, a dozen panels and buttons, thirty
// walking figures, the status bar, eighty glyphs of bitmap text and the pointer.
struct Copy {
  int32_t x, y, left, top, width, height;
  bool keyed;
};

const std::vector<Copy>& SceneCopies() {
  static const std::vector<Copy> copies = [] {
    std::vector<Copy> c;
    c.push_back({0, 0, 0, 0, 800, 530, false});
    for (int i = 0; i < 12; ++i) c.push_back({40 + 60 * i, 60 + 30 * (i % 4), 10 * i, 20, 120, 40, i % 2 == 1});
    for (int i = 0; i < 30; ++i) c.push_back({20 + 25 * i, 300 + 5 * (i % 7), 32 * (i % 20), 100, 32, 64, true});
    c.push_back({0, 530, 0, 530, 800, 70, false});
    for (int i = 0; i < 80; ++i) c.push_back({10 + 9 * i, 540 + 20 * (i % 2), 10 * (i % 60), 500, 10, 15, true});
    c.push_back({400, 300, 700, 0, 32, 32, true});
    return c;
  }();
  return copies;
}

void BM_DrawSurfaceRectSceneCopies(benchmark::State& state) {
  SheetInUse use;
  for (auto _ : state) {
    for (const Copy& c : SceneCopies()) Draw(c.x, c.y, c.left, c.top, c.left + c.width, c.top + c.height, c.keyed);
    benchmark::ClobberMemory();
  }
  state.counters["copies"] = static_cast<double>(SceneCopies().size());
}
BENCHMARK(BM_DrawSurfaceRectSceneCopies);

void BM_SdlBlitSceneCopies(benchmark::State& state) {
  BlitSetup& s = Setup();
  for (auto _ : state) {
    for (const Copy& c : SceneCopies()) {
      SDL_Rect from{c.left, c.top, c.width, c.height};
      SDL_Rect to{c.x, c.y, c.width, c.height};
      SDL_BlitSurface(c.keyed ? s.sdlKeyed : s.sdlOpaque, &from, s.sdlTarget, &to);
    }
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_SdlBlitSceneCopies);

}  // namespace

BENCHMARK_MAIN();
