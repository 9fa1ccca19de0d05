#pragma once

// The concept editor.
#include <cstdint>

#include "state/services.h"

// The concept slot being designed (g_editedConcept) is declared with the game state's services.
extern int32_t g_conceptPage;
// The feature list of the plan page.
extern int32_t g_featureTab;
extern int32_t g_featureScrollHold;
extern int32_t g_featureListScroll;

void RunConceptScene();
