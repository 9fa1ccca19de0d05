#pragma once

// What the status bar and the concept editor show of a licence: its two lines of
// text\lizenzen.txt and its stars.
#include <cstdint>

#include "clock/services.h"

// (kLastLicenceId is declared with the game state's services; LicenceNameLine and LicenceStars with
// the clock's, since the status bar and the concept editor show them.)

// The game's one table of licence stars, 1..7 for licences 1..116 (element 0 is no licence).
// LicenceStars reads it and gives 0 for an id outside 1..116.
extern const int32_t kLicenceStars[kLastLicenceId + 1];

