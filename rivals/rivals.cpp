#include "rivals/rivals.h"

#include "engine/frame.h"

// Still to come: the licence on offer and the bids. Until then the scene shows its name and a right press leaves it.
void RunLicenceAuctionScene() { RunPlaceholderScene("Licence auction", SceneStreetView); }

// Still to come: the sabotage tools. Until then the scene shows its name and a right press leaves it.
void RunSabotageScene() { RunPlaceholderScene("Sabotage shop", SceneStreetView); }
