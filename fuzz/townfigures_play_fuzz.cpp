// The town's figures played: the reader's contract as townfigures checks it, then a new game with
// these figures runs its street, a few days and the street again without reading or writing
// outside anything.
#include "clock/clock.h"
#include "engine/frame.h"
#include "fuzz/contracts.h"
#include "fuzz/support.h"
#include "state/newgame.h"

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) { return fuzz::Initialize(argc, argv, true); }

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::StartLikeTheGame();
  fuzz::ResetToStartState();
  fuzz::CheckTownFiguresRead(data, size);
  ResetGameState();
  g_sceneId = SceneStreetView;
  g_sceneLoaded = 0;
  support::RunGameFrames(3, 400, 300);
  for (int day = 0; day < 3; ++day) RunDayChange();
  support::RunGameFrames(3, 100, 200);
  return 0;
}
