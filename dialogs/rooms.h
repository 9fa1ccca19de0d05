#pragma once

// The four rooms of the company building where the sabotage tools are used.
#include <cstdint>

// The tool lying in the rooms' one slot (an ItemKind, 0 = empty); not saved.
extern int32_t g_objectDialogItem;
// Set when a room's use button spends a tool; nothing reads it.
extern int32_t g_objectDialogUsed;

// Dialogs 16, 18, 19 and 20: they have a frame of their own.
bool IsRoomDialog(int32_t id);
// One frame of the open room dialog `id`: its frame and its text from line `firstLine` of
// text\infos.txt, the slot, use and leave.
void RunRoomDialog(int32_t id, int32_t firstLine);
