#pragma once

// The load and save screens and the monthly autosave.
#include "engine/uses_from_above.h"

void RunLoadGameScene();
void RunSaveGameScene();
// The two screens' tables (engine/controls.h).
struct SceneLayout;
extern const SceneLayout kLoadGameLayout;
extern const SceneLayout kSaveGameLayout;

// Starts typing the name of save slot 1..5: the modal lock, the slot's entry target, an empty
// entry and the typing marker in the slot's name.
void BeginSlotNameEntry(int slot);
// Other names of it, one a slot: each is only the call BeginSlotNameEntry(N).
void BeginSlotNameEntry1();
void BeginSlotNameEntry2();
void BeginSlotNameEntry3();
void BeginSlotNameEntry4();
void BeginSlotNameEntry5();

// SaveSlotWithName (the game into the slot and then its name file, as one: either both are replaced
// or neither, and a failure shows the save notice) is declared with the engine's services, since
// Enter ends the slot's name entry.

// The line of text\sonstiges.txt that names the cause of a failed save, from the system's cause
// (GameFileWriteError: 0 where the save folder itself stood in the way).
int32_t SaveFailureCauseLine(int error);

// Slot 6 at every month start: the company name as the slot's name, its name file and the save.
void WriteMonthlyAutosave();
