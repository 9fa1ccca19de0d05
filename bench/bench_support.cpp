#include "bench/bench_support.h"

#include <cstdlib>
#include <string>

#include "tests/support/game_start.h"

bool StartGameForBench() {
  static int started = -1;
  if (started >= 0) return started == 1;
  started = 0;
  std::string error;
  // VANTORIC_PACK_DIR names another pack, as for the game: another build's, to compare two packs
  // in one run of the same program.
  const char* pack = std::getenv("VANTORIC_PACK_DIR");
  if (support::StartGameInPackFolder(pack && *pack ? pack : VANTORIC_DATA_DIR, support::SaveFolder::Copy, &error)
          .empty()) {
    return false;
  }
  started = 1;
  return true;
}
