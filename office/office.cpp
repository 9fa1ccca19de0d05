#include "office/office.h"

#include "engine/frame.h"
#include "engine/sound.h"

int32_t g_officeOverlayOn = 0;
int32_t g_bonusAmount = 0;
int32_t g_holidayDays = 0;
int32_t g_personToDismiss = 0;
int32_t g_personToHire = 0;
int32_t g_marketShareView = 0;

// Still to come: the office hub with its rooms, the overlay toggle and the way back to the street. Until then the scene shows its name and a right press leaves it.
void RunOfficeScene() { RunPlaceholderScene("Office", SceneStreetView); }

// Still to come: the item cupboard. Until then the scene shows its name and a right press leaves it.
void RunCupboardScene() { RunPlaceholderScene("Cupboard", SceneOffice); }

// Still to come: the laptop with its finance, market-share, portfolio and staff pages. Until then the scene
// stops slots 1 to 10 on its first frame, shows its name and a right press leaves it.
void RunLaptopScene() {
  if (g_sceneLoaded == 0) StopSoundsEnteringLaptop();
  RunPlaceholderScene("Laptop", SceneOffice);
}

// Still to come: bonuses, holidays and notice for the staff. Until then the scene shows its name and a right press leaves it.
void RunPersonnelOfficeScene() { RunPlaceholderScene("Personnel office", SceneOffice); }

// Still to come: the applicant lists and hiring. Until then the scene shows its name and a right press leaves it.
void RunJobCentreScene() { RunPlaceholderScene("Job centre", SceneStreetView); }

// Still to come: the shares (through MarketShare, never below 0) and their histories. Until then the scene shows its name and a right press leaves it.
void RunMarketShareScene() { RunPlaceholderScene("Market share", SceneOffice); }

// Still to come: the office note with the goal of the mission. Until then the scene shows its name and a right press leaves it.
void RunMissionGoalScene() { RunPlaceholderScene("Mission goal", SceneOffice); }
