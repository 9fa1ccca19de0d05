#pragma once

// What the rivals' code uses of the subsystems above it. Each value is declared here, below its
// owner, and defined in its owner's folder, whose header includes this file.
#include <cstdint>

#include "dialogs/uses_from_above.h"
#include "rating/uses_from_above.h"

// Research (research/research.h): the frame of the lab's blinking lights; the sabotage shop sets it
// back to 0 on its first frame, as every scene with an animation does.
extern int32_t g_researchBlinkFrame;
