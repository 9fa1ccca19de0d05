// Slot names on the screens: the reader's contract as slotname checks it, then the load and save
// screens, made ready once, draw any name and date with the pointer over each row in turn (the
// row's name and date highlighted), without reading or writing outside anything. Every input has
// the load screen read the slots' name files as it does when it opens: about 570 inputs a
// second of one core in the checked build, most of it the twelve frames.
#include "engine/frame.h"
#include "fuzz/contracts.h"
#include "fuzz/support.h"
#include "state/save_file.h"

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) { return fuzz::Initialize(argc, argv, true); }

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::StartLikeTheGame();
  fuzz::ResetToStartState();
  // The name file the input before wrote goes (the pack's save folder has none), so that the other
  // rows show what they show when this input runs alone; the autosave is written by every input.
  static std::string written;
  if (!written.empty()) fuzz::RemoveGameFile(written.c_str());
  written = SlotFileName("name", 1 + (size > 0 ? data[0] : 0) % kSaveSlotCount);
  fuzz::CheckSlotNameRead(data, size);
  for (int32_t scene : {SceneLoadGame, SceneSaveGame}) {
    for (int32_t y : {245, 285, 325, 365, 405, 445}) fuzz::RunPreparedFrame(scene, 400, y);
  }
  return 0;
}
