// The mission file on the screens: the reader's contract as mission checks it; then mission select,
// made ready once, shows every mission with the pointer at four places the input picks, for any
// flag values, without reading or writing outside anything. Over a corpus of 110 inputs the fuzzer
// kept, four frames reach every edge that eight reached (libFuzzer's -runs=0 -print_coverage=1: the
// same edges in every function but this one's own, and one more in the modal dialogs' update), while
// two frames drop some of the text drawing. 1,450 to 1,930 inputs a second of one core in the
// checked build, most of it the four frames (each copies the whole screen's background).
#include "engine/scene_ids.h"
#include "fuzz/contracts.h"
#include "fuzz/support.h"

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) { return fuzz::Initialize(argc, argv, true); }

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::StartLikeTheGame();
  fuzz::ResetToStartState();
  fuzz::CheckMissionFileRead(data, size);
  fuzz::InputReader in(data, size);
  for (int i = 0; i < 4; ++i) fuzz::RunPreparedFrame(SceneMissionSelect, in.Byte() * 800 / 256, in.Byte() * 600 / 256);
  return 0;
}
