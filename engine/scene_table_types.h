#pragma once

// The types of the scene table (engine/scene_table.cpp) and of its after-scene groups, and the
// look-ups in them.
#include <cstdint>
#include <span>

// Which after-scene steps follow a scene's handler.
enum SceneGroup : int32_t {
  SceneGroupStart,          // pointer, flip
  SceneGroupLogoVideo,      // nothing
  SceneGroupFrontEnd,       // front-end dialog, pointer, flip
  SceneGroupInGame,         // world, status bar and clock, dialog, debug overlay, pointer, flip
  SceneGroupInGameNoClock,  // as in game without the status bar and clock
  SceneGroupMenu,           // dialog, debug overlay, pointer, flip
  SceneGroupStreet,         // status bar and clock, dialog, debug overlay, pointer, the pause, flip
};

// One row of the scene table (engine/scene_table.cpp): a scene adds itself with its id, its
// handler, the group of steps that follow the handler, a name for tests and tools, and its table
// of sheets and regions (engine/controls.h; none for the logo film, which draws no sheet).
struct SceneLayout;
struct SceneRow {
  int32_t id;
  void (*handler)();
  SceneGroup group;
  const char* name;
  const SceneLayout* layout;
};

// The steps that run after a scene's handler, in order.
using AfterSceneStep = void (*)();
// One row of the after-scene groups: while `holdsFrame` (if any) returns true, the frame runs
// neither the handler nor the steps, so the screen keeps its picture.
struct SceneGroupRow {
  SceneGroup group;
  bool (*holdsFrame)();
  std::span<const AfterSceneStep> steps;
};
const SceneGroupRow& SceneGroupOf(SceneGroup group);
std::span<const AfterSceneStep> AfterSceneSteps(SceneGroup group);

// The row of a scene id; nullptr for a value outside the table.
const SceneRow* FindSceneRow(int32_t sceneId);
// Every row of the table (for tests and tools), with its count.
const SceneRow* SceneTable(int* count);
// The tables of what is drawn over the scenes (the status bar, the dialogs, the pointer, ...), for the
// data-pack test beside the scenes' own.
std::span<const SceneLayout* const> OverlayLayouts();
// The tables of the sheets a scene picks by the state of the game (the screenshots of a game's
// genre), for the data-pack test beside the scenes' own.
std::span<const SceneLayout* const> PickedSheetLayouts();
// What a load accepts of g_sceneId (a scene of the table) and of g_returnScene (0 or a scene).
bool IsSceneValue(int32_t value);
bool IsReturnSceneValue(int32_t value);
