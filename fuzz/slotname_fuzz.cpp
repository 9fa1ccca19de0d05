// Slot names: the name files of the six save slots and the autosave's date, as the load and save
// screens read and draw them. A file gives its slot's name as far as it reaches and leaves the
// other slots alone; the screens draw any name and date without reading or writing outside
// anything.
#include <cstring>
#include <string>

#include "engine/frame.h"
#include "fuzz/support.h"
#include "state/savegame.h"

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) { return fuzz::Initialize(argc, argv, true); }

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::StartLikeTheGame();
  fuzz::ResetToStartState();
  fuzz::InputReader in(data, size);
  const int slot = 1 + in.Byte() % kSaveSlotCount;
  const size_t fileBytes = in.Left();
  const std::string name = "save\\name" + std::to_string(slot) + ".dat";
  fuzz::WriteGameFile(name.c_str(), in.Rest(), fileBytes);
  // The autosave holds the same bytes: its first eight are the date the load screen shows.
  fuzz::WriteGameFile("save\\save6.dat", in.Rest(), fileBytes);

  int32_t before[kSaveSlotCount][kNameLength];
  for (int s = 0; s < kSaveSlotCount; ++s) {
    for (int i = 0; i < kNameLength; ++i) g_saveSlotNames[s][i] = 0x41 + s;
  }
  std::memcpy(before, g_saveSlotNames, sizeof before);
  FUZZ_CHECK(ReadSlotNameFile(slot));
  const size_t taken = std::min(fileBytes, kSlotNameFileBytes);
  FUZZ_CHECK(std::memcmp(g_saveSlotNames[slot - 1], in.Rest(), taken) == 0);
  FUZZ_CHECK(std::memcmp(reinterpret_cast<uint8_t*>(g_saveSlotNames[slot - 1]) + taken,
                         reinterpret_cast<uint8_t*>(before[slot - 1]) + taken, kSlotNameFileBytes - taken) == 0);
  for (int s = 0; s < kSaveSlotCount; ++s) {
    if (s != slot - 1) FUZZ_CHECK(std::memcmp(g_saveSlotNames[s], before[s], sizeof before[s]) == 0);
  }
  FUZZ_CHECK(ReadAutosaveDate() == (fileBytes >= 8));

  // Both screens, with the pointer over each row in turn (the row's name and date highlighted).
  for (int32_t scene : {SceneLoadGame, SceneSaveGame}) {
    g_sceneId = scene;
    g_sceneLoaded = 0;
    for (int32_t y : {245, 285, 325, 365, 405, 445}) fuzz::RunGameFrames(1, 400, y);
  }
  return 0;
}
