// Save games played on: the loader's contract as savegame checks it, then, from a file taken, the
// game's frames in the loaded scene, a day change and the scene again, without reading or writing
// outside anything.
#include "clock/clock.h"
#include "engine/frame.h"
#include "fuzz/contracts.h"
#include "fuzz/support.h"

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) { return fuzz::Initialize(argc, argv, true); }

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::StartLikeTheGame();
  fuzz::ResetToStartState();
  if (!fuzz::CheckSaveGameLoad(data, size)) return 0;
  g_sceneLoaded = 0;
  support::RunGameFrames(2);
  RunDayChange();
  support::RunGameFrames(2, 400, 300);
  return 0;
}
