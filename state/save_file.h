#pragma once

// The save files of the six slots: the state as the bytes of a save file and back, and the slots'
// files. The blocks and their order are the table of state/save_blocks.h.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

constexpr int kSaveSlotCount = 6;
constexpr int kAutosaveSlot = 6;
constexpr size_t kSaveFileBytes = 473272;      // slots 1..5
constexpr size_t kAutosaveFileBytes = 473280;  // slot 6, with the date in front
// The date of the autosave: the two values that lead the autosave file.
extern int32_t g_autosaveYear;
extern int32_t g_autosaveDay;

// The state as the bytes of a save file (with the date in front for the autosave's format).
std::vector<uint8_t> BuildSaveImage(bool withAutosaveDate);
// The same into a buffer, whose room a caller can keep from one call to the next.
void BuildSaveImageInto(std::vector<uint8_t>* image, bool withAutosaveDate);
// Takes a save file's bytes into the state. A file of the wrong size, or one that holds a value
// outside the range its users index with, is refused whole and the state stays as it was. After a
// load the walking step follows the loaded speed.
bool ApplySaveImage(const uint8_t* data, size_t size, bool withAutosaveDate);
// The bytes of an image of the right size taken into the state as they are, with no check: only for
// an image already known to load (one BuildSaveImage made of a state that was checked).
void CopyImageIntoState(const uint8_t* data, bool withAutosaveDate);

// Whether the file of slot 1..6 loads back into exactly its own bytes: empty when it does, else
// why not ("it holds 12 bytes", "it holds g_mission = 99", ...). The state is left as it was.
std::string CheckSlotLoadsBack(int slot);

// The slots. A save writes a temporary file beside the slot's file and renames it over the old one
// only when it is complete, so a failed save leaves the previous one; false when nothing was saved.
// A load that cannot open the file, or refuses it, leaves the state unchanged and gives false.
// A slot's save and its name file from g_saveSlotNames as one: both are replaced or neither (the
// save is placed first); false when nothing was saved. The save screen and the monthly autosave
// save so.
bool SaveGameSlotWithName(int slot);
bool LoadGameSlot(int slot);
// A save or a load that succeeds notes its slot and the game's date for SavedGameNote
// (engine/uses_from_above.h); a new game notes that it is not saved yet.
void NoteNewGameNotSaved();
// The other names of the slots' save and load: each is a call of the two above, so a save by any
// of them writes the slot's name file with it, as the game's save does.
bool SaveGameSlot(int slot);
void SaveGameSlot1();
void SaveGameSlot2();
void SaveGameSlot3();
void SaveGameSlot4();
void SaveGameSlot5();
void SaveGameSlot6();
void LoadGameSlot1();
void LoadGameSlot2();
void LoadGameSlot3();
void LoadGameSlot4();
void LoadGameSlot5();
void LoadGameSlot6();

// Shared with the small files of the save folder: at most `limit` bytes of a game file (false when
// it cannot be opened or read), and the file of a slot ("save\\name3.dat" for "name", 3).
bool ReadGameFile(const char* gameFileName, size_t limit, std::vector<uint8_t>* bytes);
std::string SlotFileName(const char* stem, int slot);
bool IsSlot(int slot);
