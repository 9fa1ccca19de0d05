#pragma once

// The year-end awards: the three best-rated games released in the year that has ended, the
// player's and the rivals' alike. (UpdateYearAwardsPopup, drawn every frame after the clock while
// g_awardYear is 1 or more, is declared with the clock's services.)
#include <cstdint>

#include "clock/uses_from_above.h"

// The game records of places 1, 2 and 3 (-1 for a place nobody takes), chosen again every frame the
// popup is shown; and the running best rating of the choice. Not saved.
extern int32_t g_awardWinners[3];
extern int32_t g_awardBestScore;

// Chooses the three places of a year into g_awardWinners: for each place the record with the
// highest rating above 0 released in that year that has no place yet (the lower record wins a tie).
// The records' award marks are left set on the winners; ClearAwardMarks clears them again.
void ChooseAwardWinners(int32_t year);
void ClearAwardMarks();

struct SceneLayout;
extern const SceneLayout kAwardsLayout;
