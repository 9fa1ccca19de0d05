#pragma once

// UpdateYearAwardsPopup (every frame after the clock: the year-end awards of the year in
// g_awardYear, while it is 1 or more) is declared with the clock's services.
#include "clock/services.h"
