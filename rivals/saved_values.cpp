// The rivals' values that outlive a frame (the auction, sabotage, the ratings and the awards): rows
// of state/save_blocks.cpp, the saved values, but for g_licencePrice.
#include "rivals/rivals.h"

int32_t g_auctionResult = 0;
int32_t g_auctionLicence = 0;
int32_t g_auctionBids[3] = {};
int32_t g_rivalRatingPenalties[2] = {};
int32_t g_sabotageAction = 0;
int32_t g_lastGameRatings[3] = {};
int32_t g_awardGoalFlags[4] = {};
int32_t g_licencePrice = 0;
