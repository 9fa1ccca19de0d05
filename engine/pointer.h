#pragma once

// The mouse pointer and the carried item.
#include <cstdint>

#include "platform/rect.h"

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
// The default pointer's frame counter, 0..43 (from 44 it starts again at 0).
constexpr int32_t kLastPointerAnimFrame = 43;
extern int32_t g_pointerAnimFrame;
extern int32_t g_pointerShape;
extern int32_t g_pickPersonMode;

// The 24 x 24 icon of an item on the common sheet, as the pointer and the item grids show it (a
// finished game's by its platform and box); nullptr for an item without one.
struct SheetRegion;
const SheetRegion* ItemIcon(int32_t kind, int32_t value);
// The first, middle and last tiles of a carried task bar on the scene's button sheet, one set per
// staff group (the base block takes group A's), in the concept editor and in the development room.
struct TaskTileSet {
  Rect first, middle, last;
};
inline constexpr TaskTileSet kConceptCarriedTiles[3] = {
    {{325, 487, 341, 513}, {359, 487, 375, 513}, {342, 487, 358, 513}},
    {{376, 487, 392, 513}, {410, 487, 426, 513}, {393, 487, 409, 513}},
    {{427, 487, 443, 513}, {461, 487, 477, 513}, {444, 487, 460, 513}},
};
inline constexpr TaskTileSet kDevelopmentCarriedTiles[3] = {
    {{0, 68, 16, 94}, {34, 68, 50, 94}, {17, 68, 33, 94}},
    {{51, 68, 67, 94}, {85, 68, 101, 94}, {68, 68, 84, 94}},
    {{102, 68, 118, 94}, {136, 68, 152, 94}, {119, 68, 135, 94}},
};
// The pointer's table of regions (engine/controls.h).
struct SceneLayout;
extern const SceneLayout kPointerLayout;

// Draws what is carried at the pointer and, while nothing is carried and no name is typed, the
// animated pointer or the shape of g_pointerShape. The last drawing of every frame.
void DrawMousePointer();
