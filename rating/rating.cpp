#include "rating/rating.h"

#include "clock/clock.h"
#include "development/development.h"
#include "state/records.h"

// Still to come with the rating: the three sub-scores and the rating from the genres, features,
// licence, sliders, options and year, the appeal, the box variant, the four magazines' reviews,
// the screenshot and the staff's skills rising or falling with the result. For now the game gets
// its completion date, and its low-stock letter waits until its stock has once reached 1000.
void RateFinishedGame() {
  GameRecord& game = g_games[g_currentGame];
  game.completedYear = g_year;
  game.completedDay = g_dayOfYear;
  game.lowStockNoticeSent = 1;
}
