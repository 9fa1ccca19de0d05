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

constexpr int32_t kLastMission = 14;
// The first check of this year ends every game that is not in free play.
constexpr int32_t kFinalYear = 2005;

// The company name that, with the last logo, starts a mission with a fortune: the codes of its
// first 13 places as typed (letters without Shift).
constexpr int kHiddenNameLength = 13;
extern const int32_t kHiddenCompanyName[kHiddenNameLength];
constexpr int32_t kHiddenModeMoney = 100000000;

// Mission 1 is always open; mission n from 2 on once mission n - 1 was won; 0 is the free game.
bool MissionOpen(int32_t mission);
// Whether the goal of a mission 1..14 is reached now; false for the free game.
bool MissionGoalMet(int32_t mission);

void RunMissionSelectScene();
// The mission select's table (engine/controls.h).
struct SceneLayout;
extern const SceneLayout kMissionSelectLayout;

// Once a month after the autosave: a reached goal wins the mission (end screen, mission file), a
// passed deadline loses it (game over), and the first check of 2005 ends any open game.
void CheckMissionGoal();
