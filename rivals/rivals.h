#pragma once

// The rivals, the licence auction and the sabotage shop.
#include <cstdint>

#include "engine/text.h"
#include "rivals/uses_from_above.h"

// The month's licence auction: the licence on offer and the bids of the player and the two rivals
// (the result, g_auctionResult, is declared with the clock's services).
extern int32_t g_auctionLicence;
extern int32_t g_auctionBids[3];
// The points taken off the next game of rival 1 and rival 2 (g_rivalRatingPenalties) are declared
// with the dialogs' services.
// The action chosen in the sabotage shop.
extern int32_t g_sabotageAction;
// The rating of the latest game of each company (g_lastGameRatings) is declared with the rating's
// services.
// The award goals of the award missions (g_awardGoalFlags) are declared with the game state's
// services.
// The price of the licence on offer at the auction; not saved.
extern int32_t g_licencePrice;

// The auction house: the hall, and the panel of the month's licence with the three bids and the
// player's bid button; a right press closes the panel, the next leaves for the street.
void RunLicenceAuctionScene();
// The line of the bid button's raise tab and the rule's step that fills it.
FilledTextBlock AuctionRaiseTagBlock();
// The sabotage shop: the saboteur's panel of three tools, bought onto the pointer; a right press
// closes the panel, the next leaves for the street.
void RunSabotageScene();
struct SceneLayout;
extern const SceneLayout kLicenceAuctionLayout;
extern const SceneLayout kSabotageLayout;
