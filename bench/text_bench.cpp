// Reading a line of a text file as the scenes read theirs every frame (the status bar's month, a
// page's lines): from the copy in memory that a file which has stood still is read from.
#include <benchmark/benchmark.h>

#include "bench/bench_support.h"
#include "engine/text.h"

namespace {

// Line `line` of the pack's miscellaneous texts (the month names stand at 20 to 31), opened,
// skipped to, read and closed again, as ReadFileLine does.
void BM_ReadFileLine(benchmark::State& state) {
  if (!StartGameForBench()) {
    state.SkipWithError("the game does not start from the data pack");
    return;
  }
  const int32_t line = static_cast<int32_t>(state.range(0));
  char buffer[kTextLineBytes];
  for (auto _ : state) {
    ReadFileLine("text\\sonstiges.txt", line, buffer);
    benchmark::DoNotOptimize(buffer);
  }
}
BENCHMARK(BM_ReadFileLine)->Arg(1)->Arg(25)->Arg(200);

}  // namespace
