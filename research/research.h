#pragma once

// The research laboratory.
#include <cstdint>

#include "rivals/uses_from_above.h"

// The four research slots: the item and whether it runs (the daily instalment, the completion
// notice and the dollars still to pay, g_researchDailyRates, g_researchDoneFlags and
// g_researchRemaining, are declared with the clock's services).
extern int32_t g_researchItems[4];
extern int32_t g_researchActive[4];
// The highlight frame of the lab (g_researchBlinkFrame) is declared with the rivals' services.

void RunResearchScene();
