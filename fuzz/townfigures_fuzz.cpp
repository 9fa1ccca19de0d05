// The town's figures alone: the file a new game reads the street's people from. Every record whose
// look has a sheet is taken as far as the file reaches; a record with any other look is refused
// alone and parked off the street. townfigures_play plays a new game with them.
#include "fuzz/contracts.h"
#include "fuzz/support.h"

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) { return fuzz::Initialize(argc, argv, false); }

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::CheckTownFiguresRead(data, size);
  return 0;
}
