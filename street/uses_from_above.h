#pragma once

// What the street uses of the subsystems above it. Each value and function is declared here, below
// its owner, and defined in its owner's folder, whose header includes this file.
#include <cstdint>

#include "clock/uses_from_above.h"

// The rivals (rivals/rival_prices.h): the shop price of a rival's game by its appeal, one band for
// every ten points; a band holds the appeals from its lowest up to the next band's. A rival's game
// is priced by it when it appears and again after every sale to a customer.
struct RivalPriceBand {
  int32_t lowestAppeal;
  int32_t price;
};
constexpr int kRivalPriceBandCount = 10;
extern const RivalPriceBand kRivalPriceTable[kRivalPriceBandCount];
// The price of the band that holds the appeal; an appeal below 0 takes the first band's.
int32_t RivalPriceForAppeal(int32_t appeal);
