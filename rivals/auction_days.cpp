#include "rivals/auction_days.h"

// Still to come with the licence auction: the strictly highest bidder wins (the player's licence
// goes into the first free cupboard cell, is paid and booked into AccountLicences), g_auctionResult
// names the winner, the bids are reset and the next licence is drawn by year. Until then nobody
// bids, so no month has a winner and nothing changes.
void SettleLicenceAuction() {}

// Still to come with the licence auction: each rival bids with a chance of 1 in 10 and raises
// g_outbidNotice when it outbids the player. Until then the rivals do not bid and draw nothing.
void PlaceRivalBids() {}
