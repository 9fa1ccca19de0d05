#include "office/office.h"

#include "engine/frame.h"

int32_t g_officeOverlayOn = 0;
int32_t g_bonusAmount = 0;
int32_t g_holidayDays = 0;
int32_t g_personToDismiss = 0;
int32_t g_personToHire = 0;
int32_t g_marketShareView = 0;

// Still to come: bonuses, holidays and notice for the staff. Until then the scene shows its name and a right press leaves it.
void RunPersonnelOfficeScene() { RunPlaceholderScene("Personnel office", SceneOffice); }

// Still to come: the applicant lists and hiring. Until then the scene shows its name and a right press leaves it.
void RunJobCentreScene() { RunPlaceholderScene("Job centre", SceneStreetView); }
