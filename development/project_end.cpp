#include "development/project_end.h"

#include "development/room.h"
#include "engine/scene_ids.h"
#include "engine/scene_values.h"

// The day step has just moved the project on from development, so its blocks still count: one in
// the room's hand goes back into the project plan. Elsewhere the hand holds no block of the project
// (the concept editor's features are its own).
void ReturnCarriedBlockAtProjectEnd() {
  if (g_sceneId == SceneDevelopment) SettleCarriedBlock(true);
}
