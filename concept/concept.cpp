#include "concept/concept.h"

#include "engine/frame.h"

// Still to come: the concept pages: title, genres, features on the plan grid, licence, sliders, platform and options. Until then the scene shows its name and a right press leaves it.
void RunConceptScene() { RunPlaceholderScene("Concept", SceneOffice); }
