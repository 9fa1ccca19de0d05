#pragma once

// Mission select and the monthly mission check.
#include <cstdint>

// The mission played, 0..14 (0 the free game).
extern int32_t g_mission;
// 1 once the mission has ended and the player goes on freely.
extern int32_t g_freePlay;
// The money at the start of the chosen mission.
extern int32_t g_startCapital;
// Element n-1 = 1 when mission n was won; kept in the mission file, never in a save game.
constexpr int kMissionFlagCount = 15;
extern int32_t g_missionDone[kMissionFlagCount];

void RunMissionSelectScene();

// At every month start, last of the monthly steps: whether the mission has been won or lost.
void CheckMissionGoal();
