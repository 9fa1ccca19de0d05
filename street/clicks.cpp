// The presses on the street, its floors and its places.
#include "street/street_steps.h"

// Still to come with the street's routes: a press on the street or a floor sets the player's walk
// target, a press on a place its route, and a second press on an armed place jumps into its scene.
// Until then presses in the street are left unused.
void UpdateStreetClicks() {}
