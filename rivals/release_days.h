#pragma once

// Daily: the rivals' release timers and their new games.
void ReleaseRivalGames();
