#include "state/missions.h"

#include "engine/frame.h"

int32_t g_mission = 0;
int32_t g_freePlay = 0;
int32_t g_startCapital = 0;
int32_t g_missionDone[kMissionFlagCount] = {};

// Still to come: the fifteen missions with their briefings and locks, and the start into the street.
void RunMissionSelectScene() { RunPlaceholderScene("Mission select", SceneTitle); }
