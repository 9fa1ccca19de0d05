#include "clock/share_days.h"

#include <algorithm>

#include "clock/clock.h"
#include "clock/shares.h"
#include "engine/random.h"
#include "state/market_rules.h"
#include "state/records.h"

namespace {

// A company at this share or above wins nothing more.
constexpr int32_t kWinCeiling = kWholeMarket - kMonthlyShareWin;
// The figures whose tastes change: the player's figure and the couriers among them.
constexpr int32_t kTasteFigures = 98;

}  // namespace

int32_t GenresOfYear(int32_t year) {
  struct FirstYear {
    int32_t year, genres;
  };
  static const FirstYear kFirstYears[] = {{1995, 15}, {1994, 14}, {1993, 13}, {1992, 12}, {1991, 11}, {1990, 10},
                                          {1989, 9},  {1987, 8},  {1986, 7},  {1985, 6},  {1983, 5}};
  for (const FirstYear& f : kFirstYears) {
    if (year >= f.year) return f.genres;
  }
  return 4;
}

void RerollFigureTastes() {
  // The value is drawn before the figure, in both draws.
  const int32_t platform = GameRand() % (g_year <= 1989 ? 2 : 3);
  g_figures[GameRand() % kTasteFigures].preferredPlatform = platform;
  const int32_t genre = GameRand() % GenresOfYear(g_year) + 1;
  g_figures[GameRand() % kTasteFigures].favouriteGenre = genre;
}

void RecordShareHistory() {
  int32_t* const histories[3] = {g_playerShareHistory, g_rival1ShareHistory, g_rival2ShareHistory};
  for (int k = 0; k < 3; ++k) {
    std::copy(histories[k] + 1, histories[k] + 36, histories[k]);
    histories[k][35] = MarketShare(k);
  }
}

void ShiftMarketShares() {
  int32_t* const s = g_marketShares;
  const int32_t* const u = g_monthUnitsSold;
  for (int k = 0; k < 3; ++k) {
    // The two others in the order player, rival 1, rival 2.
    const int a = k == 0 ? 1 : 0;
    const int b = k == 2 ? 1 : 2;
    if (s[k] >= kWinCeiling || u[k] <= u[a] || u[k] <= u[b]) continue;
    // Of the two others, the one that sold fewer pays; on equal units, or while the later one has
    // 2 points or less, the earlier one pays. A company pays at most what it has, never going below
    // 0, and the winner gains what is paid.
    const int payer = u[a] > u[b] && s[b] > kMonthlyShareWin ? b : a;
    const int32_t paid = std::clamp(s[payer], 0, kMonthlyShareWin);
    s[payer] -= paid;
    s[k] += paid;
  }
  g_monthUnitsSold[0] = g_monthUnitsSold[1] = g_monthUnitsSold[2] = 0;
}
