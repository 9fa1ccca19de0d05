#include "state/missions.h"

#include "engine/frame.h"

// Still to come: the fifteen missions with their briefings and locks, and the start into the street.
void RunMissionSelectScene() { RunPlaceholderScene("Mission select", SceneTitle); }
