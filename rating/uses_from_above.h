#pragma once

// What the rating uses of the subsystems above it. Each value is declared here, below its owner,
// and defined in its owner's folder, whose header includes this file.
#include <cstdint>

#include "clock/uses_from_above.h"

// The rivals (rivals/rivals.h): the rating of the latest game of the player, rival 1 and rival 2;
// nothing reads it.
extern int32_t g_lastGameRatings[3];
