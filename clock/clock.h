#pragma once

// The status bar and the game clock with the daily and monthly steps.
#include <cstdint>

// The open letter of the status bar's letter panel; 0 when none is open.
extern int32_t g_openLetter;

void UpdateStatusBarAndClock();
