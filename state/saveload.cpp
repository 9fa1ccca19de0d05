#include "state/saveload.h"

#include "engine/frame.h"
#include "state/records.h"
#include "state/savegame.h"

// Still to come: the six slots with their names and dates, loading and the back button.
void RunLoadGameScene() { RunPlaceholderScene("Load game", SceneTitle); }
// Still to come: the five slots with the name entry that writes the save.
void RunSaveGameScene() { RunPlaceholderScene("Save game", SceneTitle); }

void WriteMonthlyAutosave() {
  g_returnScene = g_sceneId;
  for (int i = 0; i < 20; ++i) g_saveSlotNames[kAutosaveSlot - 1][i] = g_companyName[i];
  WriteSlotNameFile(kAutosaveSlot);
  SaveGameSlot6();
}
