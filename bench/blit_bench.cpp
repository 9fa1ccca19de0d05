// The blit against SDL's on the same RGB565 data, and the frame of the start screen on the
// headless backend.
#include <SDL.h>
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

#include "engine/frame.h"
#include "engine/startup.h"
#include "engine/surfaces.h"
#include "platform/backend.h"
#include "platform/headless.h"

namespace {

// An 800 x 600 sheet with a scattering of key pixels, and the display to copy it onto.
struct BlitSetup {
  BlitSetup() {
    InstallHeadlessBackend();
    g_directDraw = CreateDisplayDevice();
    g_primarySurface = GetFrontBuffer();
    g_backBuffer = GetBackBuffer();
    AttachScreenClipper(g_screenClipRect, 1);
    sheet = CreateSurface(800, 600);
    uint32_t state = 12345;
    for (uint16_t& p : sheet->pixels) {
      state = state * 1103515245u + 12345u;
      p = (state >> 16) % 4 == 0 ? 0xF81F : static_cast<uint16_t>(state >> 8);
    }
    SetSurfaceColorKey(sheet, kKeyMagenta);
    g_commonSheet = sheet;
    sdlSource = SDL_CreateRGBSurfaceWithFormatFrom(sheet->pixels.data(), 800, 600, 16, 800 * 2, SDL_PIXELFORMAT_RGB565);
    sdlTarget = SDL_CreateRGBSurfaceWithFormatFrom(g_backBuffer->pixels.data(), 800, 600, 16, 800 * 2,
                                                   SDL_PIXELFORMAT_RGB565);
  }
  Surface* sheet = nullptr;
  SDL_Surface* sdlSource = nullptr;
  SDL_Surface* sdlTarget = nullptr;
};

BlitSetup& Setup() {
  static BlitSetup setup;
  return setup;
}

void BM_DrawSurfaceRectOpaque(benchmark::State& state) {
  Setup();
  for (auto _ : state) {
    g_blitSurfaceId = SurfaceCommon;
    DrawSurfaceRect(0, 0, 0, 0, 800, 600, 0);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_DrawSurfaceRectOpaque);

void BM_SdlBlitOpaque(benchmark::State& state) {
  BlitSetup& s = Setup();
  SDL_SetColorKey(s.sdlSource, SDL_FALSE, 0);
  for (auto _ : state) {
    SDL_BlitSurface(s.sdlSource, nullptr, s.sdlTarget, nullptr);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_SdlBlitOpaque);

void BM_DrawSurfaceRectKeyed(benchmark::State& state) {
  Setup();
  for (auto _ : state) {
    g_blitSurfaceId = SurfaceCommon;
    DrawSurfaceRect(0, 0, 0, 0, 800, 600, 1);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_DrawSurfaceRectKeyed);

void BM_SdlBlitKeyed(benchmark::State& state) {
  BlitSetup& s = Setup();
  SDL_SetColorKey(s.sdlSource, SDL_TRUE, 0xF81F);
  for (auto _ : state) {
    SDL_BlitSurface(s.sdlSource, nullptr, s.sdlTarget, nullptr);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_SdlBlitKeyed);

// One frame of the start screen with the generated data pack.
void BM_RunFrameStartScreen(benchmark::State& state) {
  Setup();
  if (chdir(VANTORIC_DATA_DIR) != 0) {
    state.SkipWithError("no data pack");
    return;
  }
  g_sceneId = SceneStart;
  g_sceneLoaded = 0;
  RunFrame();
  if (!g_sceneBackground) {
    state.SkipWithError("the start screen could not load its picture");
    return;
  }
  for (auto _ : state) RunFrame();
}
BENCHMARK(BM_RunFrameStartScreen);

}  // namespace

BENCHMARK_MAIN();
