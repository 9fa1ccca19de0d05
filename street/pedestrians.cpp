// The errands of the town's pedestrians.
#include "street/street_steps.h"

// Still to come with the street's life: each pedestrian 3..98 draws an errand (a building, the
// left edge of the street), walks its lane to the door, goes in, waits and comes out; one leaving
// the game shop buys a game (SellGameToCustomer). Until then they stand on their lanes.
void UpdatePedestrians() {}
