#include "state/saveload.h"

#include "engine/frame.h"

// Still to come: the six slots with their names and dates, loading and the back button.
void RunLoadGameScene() { RunPlaceholderScene("Load game", SceneTitle); }
// Still to come: the five slots with the name entry that writes the save.
void RunSaveGameScene() { RunPlaceholderScene("Save game", SceneTitle); }
