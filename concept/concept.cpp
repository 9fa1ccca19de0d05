#include "concept/concept.h"

#include "engine/frame.h"
#include "state/records.h"

int32_t g_editedConcept = kNoConcept;
int32_t g_conceptPage = 0;
int32_t g_featureTab = 0;
int32_t g_featureScrollHold = 0;
int32_t g_featureListScroll = 0;

// Still to come: the concept pages: title, genres, features on the plan grid, licence, sliders, platform and options. Until then the scene shows its name and a right press leaves it.
void RunConceptScene() { RunPlaceholderScene("Concept", SceneOffice); }
