#pragma once

// The status bar and the game clock with the daily and monthly steps.
#include <cstdint>

// The open letter of the status bar's letter panel; 0 when none is open.
extern int32_t g_openLetter;

// The calendar: 366 days a year; the clock runs 08:00 to 16:55 in five-minute steps.
extern int32_t g_year;
extern int32_t g_dayOfYear;
extern int32_t g_hour;
extern int32_t g_minute;
// Game speed: frames per clock step, 16 normal and 1 fast; and the frames counted towards the next
// step.
constexpr int32_t kNormalFramesPerClockStep = 16;
constexpr int32_t kFastFramesPerClockStep = 1;
extern int32_t g_framesPerClockStep;
extern int32_t g_clockFrames;

void UpdateStatusBarAndClock();
