#pragma once

// Market shares, in half-percent points (200 = the whole market), index = owner - 1.
#include <cstdint>

extern int32_t g_marketShares[3];
// Units sold this month by the player, rival 1 and rival 2.
extern int32_t g_monthUnitsSold[3];
