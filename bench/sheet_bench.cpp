// Sheets made from pictures, and films shown, each beside what it is measured against in the same
// run: a sheet at its picture's size against reading the picture alone (the sheet takes the
// picture's pixels, so making it costs little more than the reading), a picture stretched over a
// sheet of the screen's size against a copy of the whole picture onto one, and a film far taller
// than the display against one of the display's height (only the rows that show are converted).
#include <benchmark/benchmark.h>

#include <fstream>
#include <string>

#include "bench/bench_support.h"
#include "engine/surfaces.h"
#include "platform/platform.h"
#include "tests/support/films.h"

namespace {

// A picture of the screen's size from the data pack.
constexpr char kPicture[] = "Grafik\\bank.bmp";

bool Started(benchmark::State& state) {
  if (StartGameForBench()) return true;
  state.SkipWithError("the game does not start from the data pack");
  return false;
}

void BM_ReadPicture(benchmark::State& state) {
  if (!Started(state)) return;
  for (auto _ : state) {
    Bitmap picture;
    benchmark::DoNotOptimize(LoadBitmapFile(kPicture, &picture));
    benchmark::DoNotOptimize(picture.pixels.data());
  }
}
BENCHMARK(BM_ReadPicture);

void BM_SheetFromPicture(benchmark::State& state) {
  if (!Started(state)) return;
  for (auto _ : state) {
    Surface* sheet = LoadBitmapSurface(g_directDraw, kPicture, 0, 0);
    benchmark::DoNotOptimize(sheet);
    ReleaseSurface(sheet);
  }
}
BENCHMARK(BM_SheetFromPicture);

struct Sheets {
  Sheets() {
    picture.width = 800;
    picture.height = 600;
    for (int i = 0; i < 800 * 600; ++i) picture.pixels.push_back(static_cast<uint16_t>(i * 2654435761u >> 16));
    sheet = CreateSurface(800, 600);
  }
  Bitmap picture;
  Surface* sheet = nullptr;
};

Sheets& TheSheets() {
  static Sheets sheets;
  return sheets;
}

void BM_CopyPictureOntoSheet(benchmark::State& state) {
  Sheets& s = TheSheets();
  for (auto _ : state) {
    CopyBitmapToSurface(s.sheet, &s.picture, 0, 0, 0, 0);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_CopyPictureOntoSheet);

// Three quarters of the picture over the whole sheet, a third larger on both sides.
void BM_StretchPictureOverSheet(benchmark::State& state) {
  Sheets& s = TheSheets();
  for (auto _ : state) {
    CopyBitmapToSurface(s.sheet, &s.picture, 100, 75, 600, 450);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_StretchPictureOverSheet);

// A film of one picture opened, played (which shows the picture) and closed.
void ShowFilm(benchmark::State& state, int width, int height) {
  if (!Started(state)) return;
  const std::string name = "bench" + std::to_string(width) + "x" + std::to_string(height) + ".avi";
  std::ofstream(name, std::ios::binary) << support::AviBytes(width, height, 10, 1, [](int, int x, int y) {
    return (static_cast<uint32_t>(x * 3 + y * 5) & 0xFF) * 0x010203;  // the 256 colours of a film
  });
  static HWND video = CreateVideoWindow(GetMainWindow() ? GetMainWindow() : reinterpret_cast<HWND>(&g_directDraw));
  for (auto _ : state) {
    SendVideoMessage(video, MCIWNDM_OPEN, 0, reinterpret_cast<LPARAM>(name.c_str()));
    SendVideoMessage(video, MCI_PLAY, 0, 0);
    if (VideoPicturesShown() != 1) {
      state.SkipWithError("the film shows no picture");
      break;
    }
    SendVideoMessage(video, MCI_CLOSE, 0, 0);
  }
}

void BM_NarrowFilmOfTheDisplaysHeight(benchmark::State& state) { ShowFilm(state, 16, 600); }
BENCHMARK(BM_NarrowFilmOfTheDisplaysHeight);

// 27 times: a film's side is at most that of a surface (16,384).
void BM_NarrowFilmTwentySevenTimesTheDisplaysHeight(benchmark::State& state) { ShowFilm(state, 16, 27 * 600); }
BENCHMARK(BM_NarrowFilmTwentySevenTimesTheDisplaysHeight);

}  // namespace
