// The mission file alone: the won missions as far as the file reaches, and the missions they
// open. mission_play shows them on the title and mission select.
#include "fuzz/contracts.h"
#include "fuzz/support.h"

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) { return fuzz::Initialize(argc, argv, false); }

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::CheckMissionFileRead(data, size);
  return 0;
}
