// The values of production, the shop, the charts, the magazine and marketing that outlive a frame:
// the saved ones (rows of state/save_blocks.cpp) and the three that are not
// (g_magazineKeepFiles, g_reviewFromList, g_marketingDaysFirst).
#include "market/market.h"

#include "state/records.h"

int32_t g_selectedGame = 0;
int32_t g_marketingDaysRest[4] = {};
int32_t g_firstListingLetterSent = 0;
int32_t g_revenueChartMax = 0;
int32_t g_revenueChartTop[5] = {};
int32_t g_unitsChartMax = 0;
int32_t g_unitsChartTop[5] = {};
int32_t g_allTimeChartMax = 0;
int32_t g_magazineNewsLines[2] = {};
int32_t g_magazineArticleLine = 0;
int32_t g_reviewedGame = 0;
int32_t g_barWidth = 0;
int32_t g_magazineKeepFiles = 0;
int32_t g_reviewFromList = 0;
int32_t g_marketingDaysFirst = 0;
