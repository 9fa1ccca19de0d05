#include "state/save_file.h"

#include <bit>
#include <cstdio>
#include <cstring>

#include "engine/uses_from_above.h"
#include "platform/platform.h"
#include "state/save_blocks.h"
#include "state/small_files.h"
#include "state/uses_from_above.h"

int32_t g_autosaveYear = 0;
int32_t g_autosaveDay = 0;

// The files hold little-endian words, taken and written as raw bytes.
static_assert(std::endian::native == std::endian::little);

namespace {

constexpr int FirstBlock(bool withAutosaveDate) { return withAutosaveDate ? 0 : kAutosaveHeaderBlocks; }
constexpr size_t ImageBytes(bool withAutosaveDate) { return withAutosaveDate ? kAutosaveFileBytes : kSaveFileBytes; }

// Where the player's game is (SavedGameNote), written as a save or a load succeeds.
char g_savedGameNote[96] = "";

// "the game of 05.03.1990 is in slot 2": the date of the game in state now.
void NoteGameInSlot(int slot) {
  static const int32_t kMonthStarts[12] = {1, 32, 61, 92, 122, 153, 183, 214, 245, 275, 306, 336};
  int month = 0;
  while (month < 11 && g_dayOfYear >= kMonthStarts[month + 1]) ++month;
  std::snprintf(g_savedGameNote, sizeof g_savedGameNote, "the game of %02d.%02d.%d is in slot %d",
                static_cast<int>(g_dayOfYear - kMonthStarts[month] + 1), month + 1, static_cast<int>(g_year), slot);
}

}  // namespace

const char* SavedGameNote() { return g_savedGameNote; }

void NoteNewGameNotSaved() {
  std::snprintf(g_savedGameNote, sizeof g_savedGameNote, "%s", "this game is not saved yet");
}

void CopyImageIntoState(const uint8_t* data, bool withAutosaveDate) {
  const SaveBlock* blocks = SaveBlockTable();
  for (int i = FirstBlock(withAutosaveDate); i < kSaveBlockCount; ++i) {
    std::memcpy(blocks[i].address, data, blocks[i].bytes);
    data += blocks[i].bytes;
  }
}

bool ReadGameFile(const char* gameFileName, size_t limit, std::vector<uint8_t>* bytes) {
  FILE* f = OpenGameFile(gameFileName, "rb");
  if (!f) return false;
  bytes->resize(limit);
  const size_t got = std::fread(bytes->data(), 1, limit, f);
  const bool failed = std::ferror(f) != 0;
  std::fclose(f);
  if (failed) return false;
  bytes->resize(got);
  return true;
}

std::string SlotFileName(const char* stem, int slot) {
  return std::string("save\\") + stem + std::to_string(slot) + ".dat";
}

bool IsSlot(int slot) { return slot >= 1 && slot <= kSaveSlotCount; }

void BuildSaveImageInto(std::vector<uint8_t>* image, bool withAutosaveDate) {
  image->resize(ImageBytes(withAutosaveDate));
  const SaveBlock* blocks = SaveBlockTable();
  uint8_t* out = image->data();
  for (int i = FirstBlock(withAutosaveDate); i < kSaveBlockCount; ++i) {
    std::memcpy(out, blocks[i].address, blocks[i].bytes);
    out += blocks[i].bytes;
  }
}

std::vector<uint8_t> BuildSaveImage(bool withAutosaveDate) {
  std::vector<uint8_t> image;
  BuildSaveImageInto(&image, withAutosaveDate);
  return image;
}

bool ApplySaveImage(const uint8_t* data, size_t size, bool withAutosaveDate) {
  if (!data || size != ImageBytes(withAutosaveDate)) return false;
  // The state before, to go back to; its room is kept for the next load.
  static std::vector<uint8_t> before;
  BuildSaveImageInto(&before, withAutosaveDate);
  CopyImageIntoState(data, withAutosaveDate);
  if (!FindStateValueOutOfRange().empty()) {
    CopyImageIntoState(before.data(), withAutosaveDate);
    return false;
  }
  // Only the speed is saved; the walking step goes with it.
  g_walkStep = g_framesPerClockStep == kFastFramesPerClockStep ? kFastWalkStep : kNormalWalkStep;
  return true;
}

bool SaveGameSlotWithName(int slot) {
  if (!IsSlot(slot)) return false;
  if (slot == kAutosaveSlot) {
    g_autosaveYear = g_year;
    g_autosaveDay = g_dayOfYear;
  }
  const std::vector<uint8_t> image = BuildSaveImage(slot == kAutosaveSlot);
  const std::string save = SlotFileName("save", slot);
  const std::string name = SlotFileName("name", slot);
  // The save goes into place before its name, and either both or neither.
  const GameFileContent files[2] = {{save.c_str(), image.data(), image.size()},
                                    {name.c_str(), g_saveSlotNames[slot - 1], kSlotNameFileBytes}};
  if (!WriteGameFilesTogether(files, 2)) return false;
  NoteGameInSlot(slot);
  return true;
}

bool SaveGameSlot(int slot) { return SaveGameSlotWithName(slot); }

bool LoadGameSlot(int slot) {
  if (!IsSlot(slot)) return false;
  const bool autosave = slot == kAutosaveSlot;
  static std::vector<uint8_t> bytes;  // its room is kept from one load to the next
  // One byte more than a slot holds tells a long file from a good one.
  if (!ReadGameFile(SlotFileName("save", slot).c_str(), ImageBytes(autosave) + 1, &bytes)) return false;
  if (!ApplySaveImage(bytes.data(), bytes.size(), autosave)) return false;
  // The slots that are not saved could still hold items of the game the load replaced, and the
  // popups that are not saved close: the street's bank statement and the pin-board notice.
  EmptyUnsavedDialogSlots();
  g_showBankOverview = 0;
  g_pinBoardLine = 0;
  NoteGameInSlot(slot);
  return true;
}

std::string CheckSlotLoadsBack(int slot) {
  if (!IsSlot(slot)) return "there is no slot " + std::to_string(slot);
  const bool autosave = slot == kAutosaveSlot;
  std::vector<uint8_t> written;
  if (!ReadGameFile(SlotFileName("save", slot).c_str(), ImageBytes(autosave) + 1, &written)) {
    return "it cannot be read";
  }
  if (written.size() != ImageBytes(autosave)) return "it holds " + std::to_string(written.size()) + " bytes";
  const std::vector<uint8_t> state = BuildSaveImage(true);
  const int32_t walkStep = g_walkStep;
  std::string why;
  if (ApplySaveImage(written.data(), written.size(), autosave)) {
    if (BuildSaveImage(autosave) != written) why = "it loads back other bytes than it holds";
  } else {
    CopyImageIntoState(written.data(), autosave);
    why = "it holds " + FindStateValueOutOfRange();
  }
  CopyImageIntoState(state.data(), true);
  g_walkStep = walkStep;
  return why;
}

void SaveGameSlot1() { SaveGameSlot(1); }
void SaveGameSlot2() { SaveGameSlot(2); }
void SaveGameSlot3() { SaveGameSlot(3); }
void SaveGameSlot4() { SaveGameSlot(4); }
void SaveGameSlot5() { SaveGameSlot(5); }
void SaveGameSlot6() { SaveGameSlot(6); }
void LoadGameSlot1() { LoadGameSlot(1); }
void LoadGameSlot2() { LoadGameSlot(2); }
void LoadGameSlot3() { LoadGameSlot(3); }
void LoadGameSlot4() { LoadGameSlot(4); }
void LoadGameSlot5() { LoadGameSlot(5); }
void LoadGameSlot6() { LoadGameSlot(6); }
