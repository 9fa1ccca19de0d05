// The town's figures as the street's world takes them: the reader's contract as townfigures checks
// it, then a new game reads the file and the town lives on behind the office for ten frames, as it
// does while the player is in a room: the lift, the caretaker and the guard on their rounds, the
// passers-by on their errands, into the buildings and out, and buying at the game shop. However
// the file's records are made, every figure keeps a look that has a sheet, and the game holds no
// value that a save of it could not load. Nothing is drawn (townfigures_play draws the street):
// about 470 inputs a second of one core in the checked build.
#include "engine/frame.h"
#include "fuzz/contracts.h"
#include "fuzz/support.h"
#include "state/newgame.h"
#include "state/records.h"
#include "state/save_blocks.h"
#include "street/street.h"

namespace {

constexpr int kFrames = 10;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) { return fuzz::Initialize(argc, argv, false); }

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::OpenDisplay();
  fuzz::CheckTownFiguresRead(data, size);
  ResetGameState();
  g_sceneId = SceneOffice;
  g_sceneLoaded = 1;
  for (int frame = 0; frame < kFrames; ++frame) UpdateStreetView();
  for (const FigureRecord& figure : g_figures) FUZZ_CHECK(figure.look >= 0 && figure.look <= kAlienLook);
  FUZZ_CHECK(FindStateValueOutOfRange().empty());
  return 0;
}
