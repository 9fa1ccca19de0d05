// The sales of games to the town's customers and their labels over the street.
#include <cstdint>

#include "clock/shares.h"
#include "clock/statements.h"
#include "engine/colours.h"
#include "engine/controls.h"
#include "engine/held.h"
#include "engine/random.h"
#include "engine/scene_ids.h"
#include "engine/scene_values.h"
#include "engine/sound.h"
#include "engine/textblock.h"
#include "state/market_rules.h"
#include "state/newgame.h"
#include "state/records.h"
#include "street/street.h"
#include "street/street_regions.h"
#include "street/street_steps.h"

namespace {

bool InStreetView() { return g_sceneId == SceneStreetView; }

bool IsFirm(int32_t owner) { return owner >= OwnerPlayer && owner <= OwnerRival2; }

// A game that is on sale for the customer's platform, with some appeal or still few units sold.
bool TakesPart(const GameRecord& game, const FigureRecord& customer) {
  constexpr int32_t kFewUnits = 200;
  return game.inAssortment == 1 && game.platform == customer.preferredPlatform &&
         (game.appeal >= 1 || game.unitsSold < kFewUnits);
}

// Every game that takes part draws against the appeal of the choice so far (20 at first); the last
// one that wins is the customer's. Stock is not looked at.
int32_t ChooseGame(const FigureRecord& customer) {
  int32_t limit = 20;
  int32_t chosen = -1;
  for (int32_t i = 0; i < kGameSlotCount; ++i) {
    const GameRecord& game = g_games[i];
    if (!TakesPart(game, customer)) continue;
    const int32_t a = RandomBelow(limit);
    const int32_t b = RandomBelow(int64_t{game.appeal} + 1);
    if (a < b) {
      chosen = i;
      limit = game.appeal;
    }
  }
  return chosen;
}

// The units in percent by the price band (state/market_rules.h).
int64_t ByPrice(int64_t q, int32_t price) {
  if (price < 0) return q;
  for (const PriceBand& band : kPriceBands) {
    if (price <= band.highestPrice) return q * band.percent / 100;
  }
  return q;
}

// The customer's quantity of the game, every draw in its order.
int32_t Quantity(GameRecord& game) {
  int64_t q = RandomBelow(kCopiesPerAppeal * int64_t{game.appeal} + kCopiesOfAnyGame);
  for (int32_t item : game.boxItems) {
    if (item == 1) q += RandomBelow(kCopiesPerBoxPart);
  }
  if (game.tenthBoxItemKind == 0) q += RandomBelow(kCopiesOfTheBox);
  if (game.tenthBoxItemKind == 1) q += RandomBelow(kCopiesOfATenthEntryOfKindOne);
  for (int k = 0; k < 5; ++k) {
    if (game.adDays[k] >= 1) q += RandomBelow(kCopiesPerMedium[k]);
  }
  for (int32_t extra : game.extras) {
    if (extra == 1) q += RandomBelow(kCopiesPerExtra);
  }
  if (IsFirm(game.owner)) {
    q += RandomBelow(kCopiesPerSharePoint * int64_t{MarketShare(game.owner - 1)} + kCopiesOfAnyShare);
  }
  q = ByPrice(q, game.price);
  q = Held(q + q / 2 * (int64_t{g_year} - 1980) / 3);
  q = Held(q + game.marketingBuzz);
  game.marketingBuzz = Held(int64_t{game.marketingBuzz} - RandomBelow(kBuzzWear));
  if (game.marketingBuzz < 0) game.marketingBuzz = 0;
  if (g_difficulty >= 0 && g_difficulty <= 2) q /= kCopiesDivisorByDifficulty[g_difficulty];
  if (q < 0) q = RandomBelow(10);
  return Held(q * 120 / 100);
}

// The label over the shop, in the first free entry; the x is drawn only when there is one. An
// amount of 0 leaves the entry free.
void AddSaleLabel(int32_t amount, int32_t owner) {
  for (SalePopupRecord& label : g_salePopups) {
    if (label.amount != 0) continue;
    label.amount = amount;
    label.x = RandomBelow(kSaleLabelXSpread) + kSaleLabelX;
    label.y = kSaleLabelY;
    label.owner = owner;
    return;
  }
}

}  // namespace

void SellGameToCustomer(int32_t figure) {
  if (figure < 0 || figure >= kFigureRecordCount) return;
  const int32_t chosen = ChooseGame(g_figures[figure]);
  if (chosen < 0) return;
  GameRecord& game = g_games[chosen];
  if (InStreetView()) PlayMoneySound();
  for (int k = 0; k < 5; ++k) {
    if (game.adDays[k] >= 1) game.marketingBuzz = Held(int64_t{game.marketingBuzz} + RandomBelow(kBuzzPerMedium[k]));
  }
  const int32_t q = Quantity(game);
  if (!IsFirm(game.owner)) return;

  const int32_t sold = game.stock >= q ? q : game.stock;
  // With the money at the top of its range a sale of the player's that it cannot take whole is not
  // made: no unit leaves the stock for money the company would not get.
  if (game.owner == OwnerPlayer && !IncomeFits(AccountSales, int64_t{game.price} * sold)) return;
  game.stock = Held(int64_t{game.stock} - sold);
  game.unitsSold = WrapAdd(game.unitsSold, sold);
  game.unitsThisMonth = WrapAdd(game.unitsThisMonth, sold);
  g_monthUnitsSold[game.owner - 1] = WrapAdd(g_monthUnitsSold[game.owner - 1], sold);
  const int32_t revenue = Held(int64_t{game.price} * sold);
  game.revenueTotal = WrapAdd(game.revenueTotal, revenue);
  game.revenueThisMonth = WrapAdd(game.revenueThisMonth, revenue);
  if (game.owner == OwnerPlayer) BookIncome(AccountSales, revenue);
  // A rival prices its game afresh by its appeal: the sale was made at the old price, the label
  // shows the new one.
  if (game.owner != OwnerPlayer) game.price = RivalPriceForAppeal(game.appeal);
  if (InStreetView()) AddSaleLabel(Held(int64_t{game.price} * sold), game.owner);
}

// Each label shows its firm's tag and the amount in yellow, rises (three pixels a frame at the fast
// speed, one at the normal) and is freed after 300 frames of the street; its owner stays.
void UpdateSalePopups() {
  constexpr int32_t kLabelFrames = 300;
  for (SalePopupRecord& label : g_salePopups) {
    if (label.amount < 1) continue;
    const int32_t x = StreetScreenX(label.x);
    if (IsFirm(label.owner)) DrawRegion(StreetRegion(StreetFirstSaleTag + label.owner - 1), x, label.y);
    {
      // The context's own font, no shadow, on a transparent background.
      TextBlock text(kYellow);
      text.Money(x + kSaleLabelTextDX, WrapAdd(label.y, kSaleLabelTextDY), label.amount);
    }
    label.y = WrapAdd(label.y, g_framesPerClockStep == kFastFramesPerClockStep ? -3 : -1);
    label.age = WrapAdd(label.age, 1);
    if (label.age >= kLabelFrames) {
      label.amount = 0;
      label.x = 0;
      label.y = 0;
      label.age = 0;
    }
  }
}
