#include "bench/bench_support.h"

#include <string>

#include "tests/support/game_start.h"

bool StartGameForBench() {
  static int started = -1;
  if (started >= 0) return started == 1;
  started = 0;
  std::string error;
  if (support::StartGameInPackFolder(VANTORIC_DATA_DIR, support::SaveFolder::Copy, &error).empty()) return false;
  started = 1;
  return true;
}
