#include "state/missions.h"

#include "clock/clock.h"
#include "engine/frame.h"
#include "engine/input.h"

int32_t g_mission = 0;
int32_t g_freePlay = 0;
int32_t g_startCapital = 0;
int32_t g_missionDone[kMissionFlagCount] = {};

// Still to come: the fifteen missions with their briefings and locks, and the start into the street.
void RunMissionSelectScene() { RunPlaceholderScene("Mission select", SceneTitle); }

// Still to come with the missions: the goal of each mission with its deadline, the won flag in the
// mission file and the end or game-over screen. For now the check of 1 January 2005 ends every game
// that is not in free play, as it does for the free game.
void CheckMissionGoal() {
  constexpr int32_t kLastYear = 2005;
  if (g_freePlay != 0) return;
  if (g_year == kLastYear) {
    SwitchScene(SceneEnd);
    CloseClickBlockers();
  }
}
