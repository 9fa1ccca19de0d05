#pragma once

// The concept editor.
#include <cstdint>

// The concept slot being designed, 0..30; 31 while none is.
extern int32_t g_editedConcept;
extern int32_t g_conceptPage;
// The feature list of the plan page.
extern int32_t g_featureTab;
extern int32_t g_featureScrollHold;
extern int32_t g_featureListScroll;

void RunConceptScene();
