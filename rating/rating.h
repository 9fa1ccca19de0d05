#pragma once

// The rating of a finished game.

// Rates the project's game record (g_games[g_currentGame]) once, when its development ends.
void RateFinishedGame();
