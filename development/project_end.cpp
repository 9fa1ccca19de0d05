#include "development/project_end.h"

#include "engine/frame.h"
#include "engine/pointer.h"

// Still to come with the staff panel: a block the project's plan can take goes back into it as a
// plan drop would. Until then a task block or the base block carried in the development room is
// dropped, so that none outlives the project in the hand.
void ReturnCarriedBlockAtProjectEnd() {
  if (g_sceneId != SceneDevelopment) return;
  const bool taskBlock = g_carriedItem >= ItemTaskFirst && g_carriedItem <= ItemTaskLast;
  if (!taskBlock && g_carriedItem != ItemBaseBlock) return;
  g_carriedItem = ItemNone;
  g_carriedItemValue = 0;
}
