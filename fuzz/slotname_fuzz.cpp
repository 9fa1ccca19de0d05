// Slot names: the name files of the six save slots and the autosave's date, alone. A file gives
// its slot's name as far as it reaches and leaves the other slots alone; the date is the front of
// the autosave when it holds eight bytes. slotname_play draws them on the load and save screens.
#include "fuzz/contracts.h"
#include "fuzz/support.h"

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) { return fuzz::Initialize(argc, argv, false); }

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::CheckSlotNameRead(data, size);
  return 0;
}
