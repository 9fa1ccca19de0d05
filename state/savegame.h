#pragma once

// The save files: six save slots with their name files, the mission file and the town figures.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "state/records.h"

// The slot names, one buffer of 25 character codes per slot (elements 0..19 hold the name); each
// is the content of its name file. Not part of a save game.
constexpr int kSaveSlotCount = 6;
constexpr int kAutosaveSlot = 6;
extern int32_t g_saveSlotNames[kSaveSlotCount][kNameLength];
// Elements 0..5: name file 1..6 already read during this visit of a save screen; element 6: the
// autosave's date already read.
extern int32_t g_slotFilesRead[7];
// The date of the autosave: the two values that lead the autosave file.
extern int32_t g_autosaveYear;
extern int32_t g_autosaveDay;

// Reserved words of the save files. The new-game reset gives some of them start values; nothing
// else reads or writes them.
extern int32_t g_reservedStateA;
extern int32_t g_reservedStateB;
extern int32_t g_reservedStateC;
extern int32_t g_reservedStateD;
extern int32_t g_reservedSettingA;
extern int32_t g_reservedSettingB;
extern int32_t g_reservedSettingC;
extern int32_t g_reservedSettingD;
extern int32_t g_reserved1;
extern int32_t g_reserved2;
extern int32_t g_reserved3;
extern int32_t g_reserved4;
extern int32_t g_reserved5;
extern int32_t g_reserved6;
extern int32_t g_reserved7;
extern int32_t g_reserved8;
// Words 9..12 of the reserved run carry the four award goal flags (g_awardGoalFlags).
extern int32_t g_reserved13;
extern int32_t g_reserved14;
extern int32_t g_reserved15;
extern int32_t g_reserved16;
extern int32_t g_reserved17;
extern int32_t g_reserved18;
extern int32_t g_reserved19;
extern int32_t g_reserved20;
extern int32_t g_reserved21;
extern int32_t g_reserved22;
extern int32_t g_reserved23;
extern int32_t g_reserved24;
extern int32_t g_reserved25;
extern int32_t g_reserved26;
extern int32_t g_reserved27;

// ---------------------------------------------------------------------------------------------
// The blocks of a save file, in file order: the autosave's two date values, then the 351 blocks of
// every slot. The writer and the reader both walk this one table. Single values are blocks of
// their own; arrays and record arrays are one block each, in C order.
struct SaveBlock {
  void* address;
  int32_t bytes;
};
constexpr int kSaveBlockCount = 353;
constexpr int kAutosaveHeaderBlocks = 2;
constexpr size_t kSaveFileBytes = 473272;      // slots 1..5
constexpr size_t kAutosaveFileBytes = 473280;  // slot 6, with the date in front
constexpr size_t kSlotNameFileBytes = sizeof(int32_t) * kNameLength;
constexpr size_t kMissionFileBytes = sizeof(int32_t) * 15;
constexpr size_t kTownFiguresFileBytes = sizeof(FigureRecord) * kFigureRecordCount;

const SaveBlock* SaveBlockTable();

// The state as the bytes of a save file (with the date in front for the autosave's format).
std::vector<uint8_t> BuildSaveImage(bool withAutosaveDate);
// The same into a buffer, whose room a caller can keep from one call to the next.
void BuildSaveImageInto(std::vector<uint8_t>* image, bool withAutosaveDate);
// Takes a save file's bytes into the state. A file of the wrong size, or one that holds a value
// outside the range its users index with, is refused whole and the state stays as it was. After a
// load the walking step follows the loaded speed.
bool ApplySaveImage(const uint8_t* data, size_t size, bool withAutosaveDate);
// The first value of the state outside its range, as "name = value"; empty when all are in range.
std::string FindStateValueOutOfRange();

// Whether the file of slot 1..6 loads back into exactly its own bytes: empty when it does, else
// why not ("it holds 12 bytes", "it holds g_mission = 99", ...). The state is left as it was.
std::string CheckSlotLoadsBack(int slot);

// The slots. A save writes a temporary file beside the slot's file and renames it over the old one
// only when it is complete, so a failed save leaves the previous one; false when nothing was saved.
// A load that cannot open the file, or refuses it, leaves the state unchanged and gives false.
bool SaveGameSlot(int slot);
// A slot's save and its name file from g_saveSlotNames as one: both are replaced or neither (the
// save is placed first); false when nothing was saved.
bool SaveGameSlotWithName(int slot);
bool LoadGameSlot(int slot);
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

// The name file of slot 1..6 into or from g_saveSlotNames. A missing file leaves the buffer as it
// was; a short one fills it as far as it reaches.
bool ReadSlotNameFile(int slot);
bool WriteSlotNameFile(int slot);
// The autosave's date alone: the first 8 bytes of the autosave file.
bool ReadAutosaveDate();
// The mission file into or from g_missionDone.
bool ReadMissionFile();
bool WriteMissionFile();
// The town figures over g_figures, as far as the file reaches. A record with a figure look outside
// 0..15 is not taken: it keeps its values and is parked off the street (x and y -100, and its
// target); the other records are.
bool ReadTownFigures();
