#pragma once

// The two monthly charts of the game shop, built at each month start from the month that has just
// ended.

// The five game records with the most units sold last month into g_unitsChartTop (place 1 first).
void RankMonthlyUnitsChart();
// The same by last month's revenue into g_revenueChartTop.
void RankMonthlyRevenueChart();
