// Slot names on the screens: the reader's contract as slotname checks it, then the load and save
// screens, made ready once, draw any name and date, without reading or writing outside anything.
// Every input has the load screen read the slots' name files as it does when it opens. The input
// gives one slot's name file and the autosave's date; the other rows show the same names for every
// input. So the pointer goes over the rows that show what the input gave: on the load screen the
// input's slot and the autosave (its name and date highlighted), on the save screen the input's
// slot (or, for the autosave, which that screen has no row for, the place of its row). Over a corpus
// of 94 inputs the fuzzer kept, these three frames reach every edge the twelve frames with the
// pointer over each row of both screens reached (libFuzzer's -runs=0 -print_coverage=1: the same
// edges in every function but this one's own). 990 to 1,550 inputs a second of one core in the
// checked build, swaying with the disk's load: a third of an input is the files (the input's two
// written anew, the five missing name files looked for under every spelling), the rest the frames.
#include "engine/scene_ids.h"
#include "fuzz/contracts.h"
#include "fuzz/support.h"
#include "state/save_file.h"

namespace {

// The pointer's height over each slot's row, the same on both screens.
constexpr int32_t kRowY[kSaveSlotCount] = {245, 285, 325, 365, 405, 445};

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) { return fuzz::Initialize(argc, argv, true); }

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::StartLikeTheGame();
  fuzz::ResetToStartState();
  // The name file the input before wrote goes (the pack's save folder has none), so that the other
  // rows show what they show when this input runs alone; the autosave is written by every input.
  static std::string written;
  if (!written.empty()) fuzz::RemoveGameFile(written.c_str());
  const int slot = 1 + (size > 0 ? data[0] : 0) % kSaveSlotCount;
  written = SlotFileName("name", slot);
  fuzz::CheckSlotNameRead(data, size);
  fuzz::RunPreparedFrame(SceneLoadGame, 400, kRowY[slot - 1]);
  if (slot != kAutosaveSlot) fuzz::RunPreparedFrame(SceneLoadGame, 400, kRowY[kAutosaveSlot - 1]);
  fuzz::RunPreparedFrame(SceneSaveGame, 400, kRowY[slot - 1]);
  return 0;
}
