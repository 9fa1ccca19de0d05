#include "clock/bank.h"

#include "engine/frame.h"

int32_t g_showBankOverview = 0;

// Still to come: the loan, savings and deposit counters with their buttons and notices. Until then
// the scene shows its name and a right press leads back to the street.
void RunBankScene() { RunPlaceholderScene("Bank", SceneStreetView); }
