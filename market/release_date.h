#pragma once

// The release date of a game: the one routine that the packaging's finish, the first master on a
// production line and the rivals' releases stamp dates with.
#include <cstdint>

// Sets the game's releaseYear and releaseDay to the first day of the month after today (g_year,
// g_dayOfYear): days 1..31 give day 32, 32..60 give 61, and so on; from day 336 on, day 1 of the
// next year. An index outside the records 0..300 changes nothing.
void StampReleaseDate(int32_t gameIndex);
