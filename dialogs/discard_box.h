#pragma once

// The office's discard box: six slots of items (an ItemKind - 56, 0 empty, with its value) that
// its OK destroys.
#include <cstdint>

constexpr int kDiscardBoxSlots = 6;
constexpr int kDiscardBoxUnsavedSlots = 5;

// Slot 1, saved with the game.
extern int32_t g_discardBoxFirstKind;
extern int32_t g_discardBoxFirstValue;
// Slots 2 to 6, not saved: emptied by every new game and every load, so that they never refer to
// the records of another game.
extern int32_t g_discardBoxKinds[kDiscardBoxUnsavedSlots];
extern int32_t g_discardBoxValues[kDiscardBoxUnsavedSlots];

// One frame of the box with its text from line `firstLine` of text\infos.txt.
void RunDiscardBox(int32_t firstLine);
void EmptyUnsavedDiscardSlots();
