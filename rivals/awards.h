#pragma once

// Every frame after the clock: the year-end awards of the year in g_awardYear, while it is 1 or
// more.
void UpdateYearAwardsPopup();
