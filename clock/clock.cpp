#include "clock/clock.h"

int32_t g_openLetter = 0;
int32_t g_year = 0;
int32_t g_dayOfYear = 0;
int32_t g_hour = 0;
int32_t g_minute = 0;
int32_t g_framesPerClockStep = kNormalFramesPerClockStep;
int32_t g_clockFrames = 0;

// Still to come: the status bar (logo, speed, options and laptop buttons, clock, money and date,
// mailbox, letters, item grid, panels and popups) and the game clock with the day change.
void UpdateStatusBarAndClock() {}
