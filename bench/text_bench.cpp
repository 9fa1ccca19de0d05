// Reading a line of a text file as the scenes read theirs every frame (the status bar's month, a
// page's lines): from the copy in memory that a file which has stood still is read from.
#include <benchmark/benchmark.h>

#include <cstdio>

#include "bench/bench_support.h"
#include "engine/text.h"
#include "engine/wave.h"
#include "platform/platform.h"
#include "platform/text_lines.h"
#include "tests/support/line_reading.h"

namespace {

// Line state.range(0) of a text file of the pack opened, skipped to, read and closed again, as
// ReadFileLine does.
void ReadLineOf(benchmark::State& state, const char* file) {
  if (!StartGameForBench()) {
    state.SkipWithError("the game does not start from the data pack");
    return;
  }
  const int32_t line = static_cast<int32_t>(state.range(0));
  char buffer[kTextLineBytes];
  for (auto _ : state) {
    ReadFileLine(file, line, buffer);
    benchmark::DoNotOptimize(buffer);
  }
}

// A line of the pack's miscellaneous texts (the month names stand at 20 to 31).
void BM_ReadFileLine(benchmark::State& state) { ReadLineOf(state, "text\\sonstiges.txt"); }
BENCHMARK(BM_ReadFileLine)->Arg(1)->Arg(25)->Arg(200);

// The magazine's article: its text file (about 3,300 lines) read through to the article's first
// line, as the magazine does every frame (the first, a middle and the last one).
void BM_ReadToArticle(benchmark::State& state) { ReadLineOf(state, "text\\zeitschrift1.txt"); }
BENCHMARK(BM_ReadToArticle)->Arg(3)->Arg(1652)->Arg(3292);

// The same reading with the lines taken one character at a time.
void BM_ReadToArticleOneByOne(benchmark::State& state) {
  if (!StartGameForBench()) {
    state.SkipWithError("the game does not start from the data pack");
    return;
  }
  const int32_t line = static_cast<int32_t>(state.range(0));
  char buffer[kTextLineBytes];
  for (auto _ : state) {
    FILE* f = OpenGameFileForReading("text\\zeitschrift1.txt");
    for (int32_t i = 1; i < line && f && !std::feof(f); ++i) support::ReadLineOneByOne(f, buffer, kTextLineBytes);
    if (f) {
      support::ReadLineOneByOne(f, buffer, kTextLineBytes);
      std::fclose(f);
    }
    benchmark::DoNotOptimize(buffer);
  }
}
BENCHMARK(BM_ReadToArticleOneByOne)->Arg(3)->Arg(1652)->Arg(3292);

// A sound file of the bank opened, read whole and closed, as the bank loads its files: named as
// the disk spells it (one opening) and in other capitals (each part of the name looked up).
void BM_LoadSoundFile(benchmark::State& state) {
  if (!StartGameForBench()) {
    state.SkipWithError("the game does not start from the data pack");
    return;
  }
  const char* name = state.range(0) == 0 ? "Sound\\klick.wav" : "SOUND\\KLICK.WAV";
  WaveData wave;
  for (auto _ : state) {
    benchmark::DoNotOptimize(wave.LoadFile(name));
    wave.Free();
  }
}
BENCHMARK(BM_LoadSoundFile)->ArgName("other_capitals")->Arg(0)->Arg(1);

}  // namespace
