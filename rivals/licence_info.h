#pragma once

// What the status bar and the concept editor show of a licence: its two lines of
// text\lizenzen.txt and its stars.
#include <cstdint>

#include "clock/services.h"

// (kLastLicenceId is declared with the game state's services; LicenceNameLine and LicenceStars with
// the clock's, since the status bar shows them.)

