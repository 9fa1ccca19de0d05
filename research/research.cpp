#include "research/research.h"

#include "engine/frame.h"

int32_t g_researchItems[4] = {};
int32_t g_researchActive[4] = {};
int32_t g_researchDailyRates[4] = {};
int32_t g_researchDoneFlags[4] = {};
int32_t g_researchRemaining[4] = {};
int32_t g_researchBlinkFrame = 0;

// Still to come: the four item chains. Until then the scene shows its name and a right press leaves it.
void RunResearchScene() { RunPlaceholderScene("Research", SceneStreetView); }
