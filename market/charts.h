#pragma once

// The two monthly charts of the game shop, built at each month start from the month that has just
// ended.
// RankMonthlyUnitsChart (the five game records with the most units sold last month into
// g_unitsChartTop, place 1 first) and RankMonthlyRevenueChart (the same by last month's revenue into
// g_revenueChartTop) are declared with the clock's services.
#include "clock/uses_from_above.h"
