#pragma once

// The concept editor.
#include <cstdint>

#include "state/services.h"

// The concept slot being designed (g_editedConcept) is declared with the game state's services.
constexpr int32_t kLastConceptPage = 3;
extern int32_t g_conceptPage;
// The feature list of the plan page.
constexpr int32_t kLastFeatureTab = 2;
extern int32_t g_featureTab;
extern int32_t g_featureScrollHold;
extern int32_t g_featureListScroll;

void RunConceptScene();
