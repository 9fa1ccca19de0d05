// The mission file on the screens: the reader's contract as mission checks it; then mission select,
// made ready once, shows every mission with the pointer at places the input picks, for any flag
// values, without reading or writing outside anything. About 1,500 inputs a second of one core
// in the checked build.
#include "engine/frame.h"
#include "fuzz/contracts.h"
#include "fuzz/support.h"

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) { return fuzz::Initialize(argc, argv, true); }

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::StartLikeTheGame();
  fuzz::ResetToStartState();
  fuzz::CheckMissionFileRead(data, size);
  fuzz::InputReader in(data, size);
  for (int i = 0; i < 8; ++i) fuzz::RunPreparedFrame(SceneMissionSelect, in.Byte() * 800 / 256, in.Byte() * 600 / 256);
  return 0;
}
