#pragma once

// The mouse pointer and the carried item.
#include <cstdint>

enum ItemKind : int32_t {
  ItemNone = 0,
  ItemGenreFirst = 1,
  ItemGenreLast = 15,
  ItemTaskFirst = 16,
  ItemTaskLast = 56,
  ItemLicence = 57,
  ItemConcept = 58,
  ItemBaseBlock = 59,
  ItemFinishedGame = 60,
  ItemPackagedGame = 61,
  ItemSabotageSpareA = 62,
  ItemSabotageDelay = 63,
  ItemSabotageSpareB = 64,
  ItemSabotageSpareC = 65,
  ItemSabotagePenalty = 66,
  ItemSabotageShare = 67,
  ItemProduct = 100,
  ItemBoxPart1 = 101,
  ItemBoxPart7 = 107,
  ItemBoxPart0 = 108,
};

// The kinds that exist: none, the genres and tasks, the licence up to the sabotage tools, the
// product and the box parts.
bool IsItemKind(int32_t value);

// The items that the item grids store (the cupboard, the status bar's six cells and the office's
// discard box): kinds 57..100 but the base block of a plan. Genres, task blocks and box parts are
// refused.
inline bool GridTakesItem(int32_t item) { return item >= ItemLicence && item <= ItemProduct && item != ItemBaseBlock; }

extern int32_t g_carriedItem;
extern int32_t g_carriedItemValue;
extern int32_t g_pointerAnimFrame;
extern int32_t g_pointerShape;
extern int32_t g_pickPersonMode;

// The 24 x 24 icon of an item on the common sheet, as the pointer and the item grids show it (a
// finished game's by its platform and box); nullptr for an item without one.
struct SheetRegion;
const SheetRegion* ItemIcon(int32_t kind, int32_t value);
// The pointer's table of regions (engine/controls.h).
struct SceneLayout;
extern const SceneLayout kPointerLayout;

// Draws what is carried at the pointer and, while nothing is carried and no name is typed, the
// animated pointer or the shape of g_pointerShape. The last drawing of every frame.
void DrawMousePointer();
