#pragma once

// The research laboratory.
#include <cstdint>

// The four research slots: the item, whether it runs, the daily instalment, the completion notice
// and the dollars still to pay.
extern int32_t g_researchItems[4];
extern int32_t g_researchActive[4];
extern int32_t g_researchDailyRates[4];
extern int32_t g_researchDoneFlags[4];
extern int32_t g_researchRemaining[4];
// The highlight frame of the lab.
extern int32_t g_researchBlinkFrame;

void RunResearchScene();
