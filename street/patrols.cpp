// The two patrol figures of the street and the building.
#include "street/street_steps.h"

// Still to come with the street's life: figure 2 and then figure 1 go on endless errands to the
// town's buildings and to two rooms of the company building each, riding the lift, and catch the
// player in a room. Until then both stand where the town's file puts them.
void UpdatePatrols() {}
