#include "development/development.h"

#include "engine/frame.h"

// Still to come: the project, the plan and the staff schedules. Until then the scene shows its name and a right press leaves it.
void RunDevelopmentScene() { RunPlaceholderScene("Development", SceneStreetView); }
