#pragma once

// The development room.
#include <cstdint>

// The record of g_games reserved for the player's project.
extern int32_t g_currentGame;
// The state of the player's project, in g_projectState.
enum ProjectState : int32_t {
  ProjectNone = 0,
  ProjectConceptOnDesk = 1,
  ProjectInDevelopment = 2,
  ProjectTimeUp = 3,    // its fixed days ran out; rated later the same day change
  ProjectFinished = 4,  // rated and waiting on the desk
};

// The project's state and the concept slot lying on the desk or being developed.
extern int32_t g_projectState;
extern int32_t g_projectConcept;
// 0 a fixed number of days, 1 until every task is done.
extern int32_t g_developmentDurationMode;
// 1 while the finished game waits on the desk: the status bar's buttons do nothing.
extern int32_t g_hudButtonsLocked;
// The staff panel: the person shown, its page and its tab.
extern int32_t g_selectedStaff;
extern int32_t g_staffPage;
extern int32_t g_staffTab;

void RunDevelopmentScene();
