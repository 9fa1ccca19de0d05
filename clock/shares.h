#pragma once

// Market shares, in half-percent points (200 = the whole market), index = owner - 1.
#include <cstdint>

extern int32_t g_marketShares[3];
constexpr int32_t kWholeMarket = 200;
// Units sold this month by the player, rival 1 and rival 2.
extern int32_t g_monthUnitsSold[3];

// A company's share as every reader takes it: never below 0, also when a stored game holds less
// (a sale draws a number modulo twice the share plus 2, which must not be 0).
inline int32_t MarketShare(int32_t index) { return g_marketShares[index] < 0 ? 0 : g_marketShares[index]; }
