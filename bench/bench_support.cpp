#include "bench/bench_support.h"

#include <unistd.h>

#include <string>

#include "tests/support/folders.h"

bool StartGameForBench() {
  static int started = -1;
  if (started >= 0) return started == 1;
  started = 0;
  std::string error;
  const std::string folder = support::MakePackWorkingFolder(VANTORIC_DATA_DIR, support::SaveFolder::Copy, &error);
  if (folder.empty() || chdir(folder.c_str()) != 0) return false;
  if (!support::StartGameInProcess()) return false;
  started = 1;
  return true;
}
