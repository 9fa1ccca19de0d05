#include "testing/testing.h"

#include "engine/frame.h"

// Still to come: the preview rating of the game in development. Until then the scene shows its name and a right press leaves it.
void RunGameTestingScene() { RunPlaceholderScene("Game testing", SceneDevelopment); }
