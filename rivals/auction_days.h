#pragma once

// The licence auction: the month's settlement, the rivals' daily bids and the player's next bid.
#include <cstdint>

// Every bid of the auction moves in steps of 5,000 dollars.
constexpr int32_t kBidStep = 5000;
// The player's bid stops at the largest step below 2^31.
constexpr int32_t kHighestPlayerBid = INT32_MAX / kBidStep * kBidStep;

// First month-start step: the strictly highest bid wins the licence on offer. The player's win goes
// into the first free cupboard cell, column by column, and is paid with no money test (a full
// cupboard drops it); a rival's win is only reported, and only when the player bid. Then the bids
// are cleared and the next licence is drawn by the year, now and then one of the specials.
void SettleLicenceAuction();
// Daily: each rival, rival 1 first, draws once and on 9 modulo 10 answers the bids: nothing once a
// competing bid has reached its ceiling, else 5,000 over the leader (raising g_outbidNotice when
// that is the player) or, with nobody bidding, its opening bid.
void PlaceRivalBids();

// The player's bid after a press of the auction's bid button: 5,000 over the highest bid, or the
// minimum price while nobody has bid; held at kHighestPlayerBid.
int32_t NextPlayerBid(int32_t player, int32_t rival1, int32_t rival2, int32_t minimumPrice);
