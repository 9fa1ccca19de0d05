#include "market/charts.h"

#include <algorithm>

#include "market/market.h"
#include "state/records.h"

namespace {

// Five passes, each taking the highest key among the records not placed yet; ties go to the later
// record. Nothing is kept from an earlier run, and a record with key 0 can take a place (the charts
// scene hides such places).
void RankChart(int32_t GameRecord::*key, int32_t (&top)[5], int32_t& best) {
  for (int place = 0; place < 5; ++place) {
    best = 0;
    top[place] = 0;
    for (int32_t i = 0; i < kGameSlotCount; ++i) {
      if (g_games[i].*key < best || std::find(top, top + place, i) != top + place) continue;
      best = g_games[i].*key;
      top[place] = i;
    }
  }
}

}  // namespace

void RankMonthlyUnitsChart() { RankChart(&GameRecord::unitsLastMonth, g_unitsChartTop, g_unitsChartMax); }

void RankMonthlyRevenueChart() { RankChart(&GameRecord::revenueLastMonth, g_revenueChartTop, g_revenueChartMax); }
