#include "rivals/rival_prices.h"

// Appeal 0..10 sells at 9 dollars, 11..20 at 19, ... and 91 and above at 59.
const RivalPriceBand kRivalPriceTable[kRivalPriceBandCount] = {
    {0, 9}, {11, 19}, {21, 25}, {31, 29}, {41, 35}, {51, 39}, {61, 45}, {71, 49}, {81, 55}, {91, 59},
};

int32_t RivalPriceForAppeal(int32_t appeal) {
  int32_t price = kRivalPriceTable[0].price;
  for (const RivalPriceBand& band : kRivalPriceTable) {
    if (appeal >= band.lowestAppeal) price = band.price;
  }
  return price;
}
