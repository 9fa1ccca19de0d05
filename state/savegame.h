#pragma once

// The save files: six save slots with their name files, the mission file and the town figures.
#include <cstddef>
#include <cstdint>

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
