// Sounds: the WAV reader over its RIFF chunks, alone. A file is refused or its sample data is
// found as far as the file holds it; nothing reads or writes outside the image. wav_play makes
// the sound bank from such files and plays it.
#include "fuzz/contracts.h"
#include "fuzz/support.h"

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) { return fuzz::Initialize(argc, argv, false); }

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::CheckWaveRead(data, size);
  return 0;
}
