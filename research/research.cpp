#include "research/research.h"

#include "engine/frame.h"

// Still to come: the four item chains. Until then the scene shows its name and a right press leaves it.
void RunResearchScene() { RunPlaceholderScene("Research", SceneStreetView); }
