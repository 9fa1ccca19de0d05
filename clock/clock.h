#pragma once

// The status bar and the game clock with the daily and monthly steps.
#include <cstdint>

#include "state/uses_from_above.h"

// The open letter of the status bar's letter panel (g_openLetter) is declared with the engine's
// services.

// The calendar: 366 days a year; the clock runs 08:00 to 16:55 in five-minute steps.
// (g_year and g_dayOfYear are declared with the game state's services.)
extern int32_t g_hour;
extern int32_t g_minute;
constexpr int32_t kFirstHour = 8;
constexpr int32_t kEndHour = 17;  // reaching it ends the day
constexpr int32_t kMinutesPerStep = 5;
// Game speed: frames per clock step, 16 normal and 1 fast; and the frames counted towards the next
// step.
// (kNormalFramesPerClockStep, kFastFramesPerClockStep and g_framesPerClockStep are declared with
// the game state's services.)
extern int32_t g_clockFrames;
// The year that has just ended while its awards are due; 0 when none. Saved in a reserved word.
extern int32_t g_awardYear;

// The status bar's three switches (0 or 1), kept for the run of the program only: posted letters and
// month starts leave the speed alone; the daily events post fewer letters; no statement pops up at
// a month start (and no slow-down then).
extern uint8_t g_noEventSlowdown;
extern uint8_t g_fewerLetters;
extern uint8_t g_noMonthlyStatement;

// One frame of the status bar, then the clock.
void UpdateStatusBarAndClock();

// The clock part of a frame: five minutes every g_framesPerClockStep frames, the day change at
// 17:00, then the year-end awards and the money limit.
void RunGameClock();
// One whole day change: 08:00, the next day, the month-start steps, the daily steps and the monthly
// steps. The frame path calls it at 17:00; tests and the headless runner call it to run days fast.
void RunDayChange();
// An empty hook at the end of every working day.
void RunDayChangeHook();
// A new magazine issue at each month start: the flag for its letter, the first line of its article
// and of its two news items.
void ChooseMagazineIssue();
// The month start's statement popup, drawn in the frame of the month close unless switched off.
void ShowMonthStatement();
// Back to the normal speed at a month start, unless switched off.
void SlowDownAtMonthStart();
// Game over when the money is below the limit, with every window that holds the clicks closed.
void CheckMoneyLimit();
// The speed with its walking step.
void SetNormalSpeed();
void SetFastSpeed();

// The steps of a day change, for the observer below.
struct DayStep {
  const char* name;
  void (*run)();
};
// A step's row: the function and its name as written.
#define DAY_STEP(step) \
  DayStep { #step, step }
// Called with each step's name just before the step runs; nullptr in play.
using DayStepObserver = void (*)(const char* stepName);
extern DayStepObserver g_dayStepObserver;
