#include "state/small_files.h"

#include <cstring>
#include <vector>

#include "platform/platform.h"
#include "state/missions.h"
#include "state/save_file.h"

int32_t g_saveSlotNames[kSaveSlotCount][kNameLength] = {};
int32_t g_slotFilesRead[7] = {};

namespace {

// A small file read over the start of a buffer, as far as the file reaches.
bool ReadOver(const char* gameFileName, void* buffer, size_t bytes) {
  std::vector<uint8_t> data;
  if (!ReadGameFile(gameFileName, bytes, &data)) return false;
  std::memcpy(buffer, data.data(), data.size());
  return true;
}

}  // namespace

bool ReadSlotNameFile(int slot) {
  if (!IsSlot(slot)) return false;
  return ReadOver(SlotFileName("name", slot).c_str(), g_saveSlotNames[slot - 1], kSlotNameFileBytes);
}

bool WriteSlotNameFile(int slot) { return SaveGameSlotWithName(slot); }

bool ReadAutosaveDate() {
  std::vector<uint8_t> data;
  if (!ReadGameFile(SlotFileName("save", kAutosaveSlot).c_str(), 8, &data) || data.size() < 8) return false;
  std::memcpy(&g_autosaveYear, data.data(), 4);
  std::memcpy(&g_autosaveDay, data.data() + 4, 4);
  return true;
}

bool ReadMissionFile() { return ReadOver("save\\Missionen.dat", g_missionDone, kMissionFileBytes); }

bool WriteMissionFile() { return WriteGameFileAtomic("save\\missionen.dat", g_missionDone, kMissionFileBytes); }

bool ReadTownFigures() {
  std::vector<uint8_t> data;
  if (!ReadGameFile("save\\Personen.dat", kTownFiguresFileBytes, &data)) return false;
  // A record the file holds only in part keeps the rest of its fields; its look counts when the
  // file reaches it. A record with a look that has no sheet is not taken: it keeps what it held and
  // is parked off the street, where the spare figures wait.
  FigureRecord figures[kFigureRecordCount];
  std::memcpy(figures, g_figures, sizeof figures);
  std::memcpy(figures, data.data(), data.size());
  for (int i = 0; i < kFigureRecordCount; ++i) {
    if (figures[i].look >= 0 && figures[i].look <= kAlienLook) continue;
    figures[i] = g_figures[i];
    figures[i].x = figures[i].targetX = -100;
    figures[i].y = figures[i].targetY = -100;
  }
  std::memcpy(g_figures, figures, sizeof figures);
  return true;
}
