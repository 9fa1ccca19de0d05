// The pick-a-person mode and the person window of the street.
#include "street/street_steps.h"

// Still to come with the street's life: in every scene but the street view the mode is switched
// off; in the street the pointer shows the person shape over a passer-by, and a press on one opens
// its window. Until then nothing is picked.
void UpdatePersonPick() {}

// Still to come with the street's life: the window with the passer-by's favourite genre, platform
// and errand, dragged with the right button and closed by its close box. Until then no window
// opens, so this step never runs.
void UpdatePersonWindow() {}
