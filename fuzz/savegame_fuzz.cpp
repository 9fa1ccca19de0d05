// Save games: the loader of the six slots, alone. The input edits a save of a new game or of one
// in progress (or, in its raw form, is the file as it stands). A file is taken whole or refused
// whole: refused, the state is as before; taken, the state is the file and holds no value outside
// the ranges the game indexes with. savegame_play plays on from what was taken.
#include "fuzz/contracts.h"
#include "fuzz/support.h"

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) { return fuzz::Initialize(argc, argv, false); }

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::CheckSaveGameLoad(data, size);
  return 0;
}
