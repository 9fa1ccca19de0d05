#pragma once

// The blocks of a save file, in file order: the autosave's two date values, then the 351 blocks of
// every slot. The writer and the reader walk this one table (state/save_blocks.cpp), and the load's
// range check is a loop over it. Single values are blocks of their own; arrays and record arrays
// are one block each, in C order. Each row names its value and says what a load accepts of it.
#include <cstdint>
#include <string>

#include "state/range_check.h"

struct SaveBlock {
  void* address;
  int32_t bytes;
  const char* name;  // the value as it is written in the row, as a failed check spells it
  ValueCheck check;
};
constexpr int kSaveBlockCount = 353;
constexpr int kAutosaveHeaderBlocks = 2;

const SaveBlock* SaveBlockTable();

// The first value of the state outside what its block accepts, as "name = value", walking the
// table in file order; empty when all are in range.
std::string FindStateValueOutOfRange();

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
// Words 9..12 of the reserved run carry the four award goal flags (g_awardGoalFlags), word 13 the
// year whose awards wait to be shown (g_awardYear), so that the day-1 autosave, written in the day
// change that ends the year, still shows them when it is loaded.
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
