// The town's figures played: the reader's contract as townfigures checks it, then a new game with
// these figures shows its street, lives three days and shows the street again, drawn from the
// street made ready once (no sheet is loaded for an input), without reading or writing outside
// anything. The street's frames draw every figure: about 160 inputs a second of one core
// in the checked build.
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
  for (int frame = 0; frame < 3; ++frame) fuzz::RunPreparedFrame(SceneStreetView, 400, 300);
  for (int day = 0; day < 3; ++day) RunDayChange();
  for (int frame = 0; frame < 3; ++frame) fuzz::RunPreparedFrame(SceneStreetView, 100, 200);
  return 0;
}
