/*
 * Carries the bidding for the month's licence from the daily bids to the settlement. The bids
 * stand in g_auctionBids, the player's at 0 and the rivals' at 1 and 2. PlaceRivalBids changes the
 * rivals' entries, NextPlayerBid only returns a figure for its caller to store, and
 * SettleLicenceAuction reads all three before it clears them and draws the next licence.
 */
#include "rivals/auction_days.h"

#include <algorithm>

#include "clock/events.h"
#include "clock/statements.h"
#include "engine/pointer.h"
#include "engine/random.h"
#include "rivals/licence_info.h"
#include "rivals/rivals.h"
#include "state/records.h"

namespace {

constexpr int32_t kCupboardColumns = 5;
constexpr int32_t kCupboardRows = 6;

// The player's win into the first free cupboard cell, column by column; false when all 30 are taken.
bool PutLicenceIntoCupboard(int32_t licence) {
  for (int32_t column = 0; column < kCupboardColumns; ++column) {
    for (int32_t row = 0; row < kCupboardRows; ++row) {
      if (g_cupboardKinds[column][row] != 0) continue;
      g_cupboardKinds[column][row] = ItemLicence - kGridKindOffset;
      g_cupboardValues[column][row] = licence;
      return true;
    }
  }
  return false;
}

// One rival's answer: `own` is its bid, `other` the other rival's.
void RivalStep(int32_t& own, int32_t other) {
  // Drawn before the other tests, so each call uses one random number whatever the bids are.
  if (GameRand() % 10 != 9) return;
  const LicenceInfo* licence = FindLicence(g_auctionLicence);
  if (!licence) return;
  const int32_t player = g_auctionBids[0];
  // The ceiling is held against the competing bids, not the answer: with a ceiling of 62,000, a
  // player's 60,000 is still answered with 65,000.
  if (player >= licence->rivalCeiling || other >= licence->rivalCeiling) return;
  if (player > 0 || other > 0) {
    if (player > other) {
      own = player + kBidStep;
      g_outbidNotice = 1;
    } else {
      own = other + kBidStep;
    }
  } else {
    own = licence->rivalOpeningBid;
  }
}

}  // namespace

void SettleLicenceAuction() {
  const int32_t player = g_auctionBids[0], rival1 = g_auctionBids[1], rival2 = g_auctionBids[2];
  // Equal top bids have no winner. The cupboard call stands last, so only a win takes a cell and
  // only a stored licence is paid for.
  if (player > rival1 && player > rival2 && PutLicenceIntoCupboard(g_auctionLicence)) {
    BookExpense(AccountLicences, player);
    g_auctionResult = OwnerPlayer;
  }
  if (rival1 > player && rival1 > rival2 && player > 0) g_auctionResult = OwnerRival1;
  if (rival2 > player && rival2 > rival1 && player > 0) g_auctionResult = OwnerRival2;
  g_auctionBids[0] = g_auctionBids[1] = g_auctionBids[2] = 0;
  // One draw for each year of the ranges up to this one; the last counts.
  for (int32_t year = kFirstOfferYear; year <= kLastOfferRowYear && g_year >= year; ++year) {
    g_auctionLicence = GameRand() % LicenceOfferLimit(year) + 1;
  }
  if (GameRand() % 20 == 19) g_auctionLicence = GameRand() % kSpecialLicenceCount + kFirstSpecialLicence;
}

void PlaceRivalBids() {
  // Rival 2 sees rival 1's fresh bid: if both answer a player's 60,000 and their ceilings are
  // above 65,000, they bid 65,000 and 70,000.
  RivalStep(g_auctionBids[1], g_auctionBids[2]);
  RivalStep(g_auctionBids[2], g_auctionBids[1]);
}

int32_t NextPlayerBid(int32_t player, int32_t rival1, int32_t rival2, int32_t minimumPrice) {
  // Counted in 64 bits because a step from the cap, 2,147,480,000 + 5,000, does not fit in
  // int32_t.
  int64_t bid = player;
  if (player > 0 || rival1 > 0 || rival2 > 0) {
    if (bid > rival1 && bid > rival2) bid += kBidStep;
    if (rival1 > rival2 && rival1 > bid) bid = int64_t{rival1} + kBidStep;
    // At most one of the three steps applies: a player's 60,000 against 0 and 65,000 becomes
    // 70,000 here.
    if (rival2 > rival1 && rival2 > bid) bid = int64_t{rival2} + kBidStep;
  }
  if (bid == 0 && rival1 == 0 && rival2 == 0) bid = minimumPrice;
  return static_cast<int32_t>(std::min<int64_t>(bid, kHighestPlayerBid));
}
