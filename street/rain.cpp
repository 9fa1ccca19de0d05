// The rain of the street view.
#include "street/street_steps.h"

// Still to come with the street's life: the chance of a shower every frame in every scene, and in
// the street its hundred falling drops. Until then it never rains.
void UpdateRain() {}
