#pragma once

// The development room's estimate of the days its project still needs.
// (EstimateProjectDaysLeft and g_estimatedDaysLeft are declared with the clock's services: the
// status bar's project panel shows the estimate.)
#include "clock/uses_from_above.h"
