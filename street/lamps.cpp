// The street's lights and the kiosk's animated sign.
#include "street/street_steps.h"

// Still to come with the street's life: six lights that switch on and off at random. Until then
// the lamps stay dark as the panorama shows them.
void UpdateStreetLamps() {}

// Still to come with the street's life: the kiosk's six pictures, run forwards and backwards.
// Until then its screen shows the panorama's still picture.
void UpdateAnimatedSign() {}
