#pragma once

// The small files of the save folder: the slot names, the autosave's date, the won missions and the
// town's figures.
#include <cstddef>
#include <cstdint>

#include "state/records.h"
#include "state/save_file.h"

// The slot names, one buffer of 25 character codes per slot (elements 0..19 hold the name); each
// is the content of its name file. Not part of a save game.
extern int32_t g_saveSlotNames[kSaveSlotCount][kNameLength];
// Elements 0..5: name file 1..6 already read during this visit of a save screen; element 6: the
// autosave's date already read.
extern int32_t g_slotFilesRead[7];

constexpr size_t kSlotNameFileBytes = sizeof(int32_t) * kNameLength;
constexpr size_t kMissionFileBytes = sizeof(int32_t) * 15;
constexpr size_t kTownFiguresFileBytes = sizeof(FigureRecord) * kFigureRecordCount;

// The name file of slot 1..6 into g_saveSlotNames. A missing file leaves the buffer as it was; a
// short one fills it as far as it reaches.
bool ReadSlotNameFile(int slot);
// A name file is written only together with its slot's save, as the game saves: this is
// SaveGameSlotWithName (state/save_file.h).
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
