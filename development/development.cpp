#include "development/development.h"

#include "engine/frame.h"

int32_t g_currentGame = 0;
int32_t g_projectState = 0;
int32_t g_projectConcept = 0;
int32_t g_developmentDurationMode = 0;
int32_t g_hudButtonsLocked = 0;
int32_t g_selectedStaff = 0;
int32_t g_staffPage = 0;
int32_t g_staffTab = 0;

// Still to come: the project, the plan and the staff schedules. Until then the scene shows its name and a right press leaves it.
// The room's test monitor is the way into the game-testing room: every frame the scene calls
// UpdateTestingRoomEntry() (testing/testing.h), which shows the monitor's hint and enters the
// testing room on a left press while no panel is open and the project is in development.
void RunDevelopmentScene() { RunPlaceholderScene("Development", SceneStreetView); }
