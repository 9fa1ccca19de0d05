#include "development/development.h"

#include "development/services.h"
#include "engine/frame.h"
#include "state/records.h"

int32_t g_currentGame = 0;
int32_t g_projectState = 0;
int32_t g_projectConcept = 0;
int32_t g_developmentDurationMode = 0;
int32_t g_hudButtonsLocked = 0;
int32_t g_selectedStaff = 0;
int32_t g_staffPage = 0;
int32_t g_staffTab = 0;

// Still to come: the project, the plan, the staff schedules and the room's picture with its test
// monitor. Until then the scene shows its name, a right press leaves it, and the monitor's place
// already leads into the game-testing room.
void RunDevelopmentScene() {
  if (RunPlaceholderScene("Development", SceneStreetView)) {
    g_figures[kPlayerFigure].buildingRoute = 5;  // out of the room's door
    return;
  }
  UpdateTestingRoomEntry();
}
