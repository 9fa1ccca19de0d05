#include "rivals/rivals.h"

#include "engine/frame.h"
#include "state/records.h"

int32_t g_auctionResult = 0;
int32_t g_auctionLicence = 0;
int32_t g_auctionBids[3] = {};
int32_t g_rivalRatingPenalties[2] = {};
int32_t g_sabotageAction = 0;
int32_t g_lastGameRatings[3] = {};
int32_t g_awardGoalFlags[4] = {};
int32_t g_licencePrice = 0;

// Still to come: the licence on offer and the bids. Until then the scene shows its name and a right press leaves it.
void RunLicenceAuctionScene() {
  if (RunPlaceholderScene("Licence auction", SceneStreetView)) g_figures[kPlayerFigure].streetRoute = 31;
}

// Still to come: the sabotage tools. Until then the scene shows its name and a right press leaves it.
void RunSabotageScene() {
  if (RunPlaceholderScene("Sabotage shop", SceneStreetView)) g_figures[kPlayerFigure].streetRoute = 25;
}
