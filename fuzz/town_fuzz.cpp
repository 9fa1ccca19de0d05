// The town's figures as the street's world takes them: the reader's contract as townfigures checks
// it, then a new game reads the file and the town lives on behind the office for three frames, as
// it does while the player is in a room: the lift, the caretaker and the guard on their rounds, the
// passers-by on their errands, into the buildings and out, and buying at the game shop. However the
// file's records are made, every figure keeps a look that has a sheet, and the game holds no value
// that a save of it could not load. Nothing is drawn (townfigures_play draws the street). Every
// input starts from the same state (below), so that a kept input does alone what it did in the run;
// scripts/check-fuzz-reset checks it in the checked suite (FuzzReset.town). Over a corpus of 336
// inputs the fuzzer kept, three frames reach every edge that ten reached (libFuzzer's -runs=0
// -print_coverage=1: the same edges in every function but this one's own), and so do two, while
// one drops some of the errands and steps. 1,800 to 1,900 inputs a second of one core in the checked
// build: each input is the whole of a new game (the job market, the town's people and the rivals
// rolled), the file read twice (by the contract's check and by the new game), three frames of the
// street, a check of every value of the state and the state put back, for a file of 40 KB.
#include "engine/scene_ids.h"
#include "engine/scene_values.h"
#include "fuzz/contracts.h"
#include "fuzz/support.h"
#include "state/newgame.h"
#include "state/records.h"
#include "state/save_blocks.h"
#include "street/street.h"

namespace {

constexpr int kFrames = 3;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) { return fuzz::Initialize(argc, argv, false); }

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // Every input starts from the same state, taken before the first: the new game's rolls and the
  // street's life draw on the random generator and the street's unsaved values, which the inputs
  // before would otherwise have moved on. It is taken before the display opens, so that putting it
  // back copies no screen: nothing here draws (scripts/check-fuzz-reset compares the screen too).
  static const bool kept = [] {
    ResetGameState();
    g_sceneId = SceneOffice;
    fuzz::KeepAsBaseState();
    fuzz::OpenDisplay();
    return true;
  }();
  (void)kept;
  fuzz::ResetToBaseState();
  fuzz::CheckTownFiguresRead(data, size);
  ResetGameState();
  g_sceneId = SceneOffice;
  g_sceneLoaded = 1;
  for (int frame = 0; frame < kFrames; ++frame) UpdateStreetView();
  for (const FigureRecord& figure : g_figures) FUZZ_CHECK(figure.look >= 0 && figure.look <= kAlienLook);
  FUZZ_CHECK(FindStateValueOutOfRange().empty());
  return 0;
}
