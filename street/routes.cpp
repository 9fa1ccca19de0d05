// The player's walks of several legs and the arrivals at their ends.
#include "street/street_steps.h"

// Still to come with the street's routes: the legs through the building door, the lift and the
// room doors, and at the end the scene, dialog, popup or pause of the place. Until then the player
// walks only where its target already points.
void UpdatePlayerRoute() {}
