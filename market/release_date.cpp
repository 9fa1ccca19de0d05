/*
 * Dates a game by taking the first month start later than today.
 */
#include "market/release_date.h"

#include "clock/calendar.h"
#include "state/records.h"
#include "state/uses_from_above.h"

void StampReleaseDate(int32_t gameIndex) {
  if (gameIndex < 0 || gameIndex >= kGameSlotCount) return;
  GameRecord& game = g_games[gameIndex];
  for (int32_t monthStart : MonthStartDays) {
    if (monthStart > g_dayOfYear) {
      game.releaseYear = g_year;
      game.releaseDay = monthStart;
      return;
    }
  }
  // Late in the year, as on day 340, no start is later.
  game.releaseYear = g_year + 1;
  game.releaseDay = MonthStartDays[0];
}
