#pragma once

// Market shares, in half-percent points (200 = the whole market), index = owner - 1.
#include <cstdint>

#include "state/uses_from_above.h"

// (g_marketShares, kWholeMarket and MarketShare are declared with the game state's services.)
// Units sold this month by the player, rival 1 and rival 2.
extern int32_t g_monthUnitsSold[3];
