// The town's figures played: the reader's contract as townfigures checks it, then a new game with
// these figures shows its street three frames, lives two days and shows the street again, drawn
// from the street made ready once (no sheet is loaded for an input), without reading or writing
// outside anything. The street's frames draw every figure. Over a corpus of 429 inputs the fuzzer
// kept, this reaches every edge that three frames, three days and three more frames reached
// (libFuzzer's -runs=0 -print_coverage=1: the same edges in every function but this one's own),
// while one day less drops the second day's steps and a frame less before the days drops some of
// the text drawing. About 700 inputs a second of one core in the checked build, below a thousand for
// what an input is: four frames that each draw the whole street with every figure (three fifths of
// the time, the pixels of the sky, the panorama and the figures a quarter) and a file of 40
// kilobytes, which libFuzzer copies and mutates.
#include "clock/clock.h"
#include "engine/scene_ids.h"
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
  for (int day = 0; day < 2; ++day) RunDayChange();
  fuzz::RunPreparedFrame(SceneStreetView, 100, 200);
  return 0;
}
