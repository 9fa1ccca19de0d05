#include "clock/clock.h"

#include <span>

#include "clock/calendar.h"
#include "clock/day_steps.h"
#include "clock/events.h"
#include "clock/statements.h"
#include "clock/uses_from_above.h"
#include "engine/frame.h"
#include "engine/input.h"
#include "engine/random.h"
#include "engine/scene_ids.h"
#include "state/news_kinds.h"

int32_t g_openLetter = 0;
int32_t g_year = 1982;
int32_t g_dayOfYear = 1;
int32_t g_hour = kFirstHour;
int32_t g_minute = 0;
int32_t g_framesPerClockStep = kNormalFramesPerClockStep;
int32_t g_clockFrames = 0;
int32_t g_awardYear = 0;
uint8_t g_noEventSlowdown = 0;
uint8_t g_fewerLetters = 0;
uint8_t g_noMonthlyStatement = 0;
DayStepObserver g_dayStepObserver = nullptr;

namespace {

void RunStep(const DayStep& step) {
  if (g_dayStepObserver) g_dayStepObserver(step.name);
  step.run();
}

void RunSteps(std::span<const DayStep> steps) {
  for (const DayStep& step : steps) RunStep(step);
}

// The clock's own tests compare with ">=" where "==" would do, so that a damaged value (a minute
// past 55, an hour past 16, a day past 366) moves on instead of freezing the calendar.
// The counts are taken one past a damaged value's end (the largest int32) without overflowing:
// such a value has reached its end already.
void AdvanceClock() {
  if (int64_t{g_clockFrames} + 1 >= g_framesPerClockStep) {
    g_clockFrames = 0;
    g_minute = g_minute >= 60 ? 60 : g_minute + kMinutesPerStep;
  } else {
    ++g_clockFrames;
  }
  if (g_minute >= 60) {
    g_minute = 0;
    if (g_hour < kEndHour) ++g_hour;
  }
  if (g_hour >= kEndHour) RunDayChange();
}

}  // namespace

void RunDayChangeHook() {}

void RunDayChange() {
  g_hour = kFirstHour;
  RunStep(DAY_STEP(RunDayChangeHook));
  if (g_dayOfYear >= kDaysPerYear) {
    g_awardYear = g_year;
    g_dayOfYear = 1;
    if (g_year < INT32_MAX) ++g_year;
  } else {
    ++g_dayOfYear;
  }
  if (IsMonthStart(g_dayOfYear)) RunSteps(MonthStartPreSteps());
  RunSteps(DailySteps());
  if (IsMonthStart(g_dayOfYear)) RunSteps(MonthlySteps());
}

void ChooseMagazineIssue() {
  g_newMagazineIssue = 1;
  g_magazineArticleLine = GameRand() % 300 * 11 + 3;
  // The issue's news: the items of any month and of its own (state/news_kinds.h).
  const int32_t month = MonthOfDay(g_dayOfYear);
  const int32_t newsItems = NewsItemsOfMonth(month);
  g_magazineNewsLines[0] = NewsHeadingLine(month, GameRand() % newsItems);
  g_magazineNewsLines[1] = NewsHeadingLine(month, GameRand() % newsItems);
}

void ShowMonthStatement() {
  if (g_noMonthlyStatement == 0) UpdateLastMonthStatementPopup();
}

void SlowDownAtMonthStart() {
  if (g_noEventSlowdown == 0 && g_noMonthlyStatement == 0) SetNormalSpeed();
}

void SetNormalSpeed() {
  g_framesPerClockStep = kNormalFramesPerClockStep;
  SetFigureStepNormal();
}

void SetFastSpeed() {
  g_framesPerClockStep = kFastFramesPerClockStep;
  SetFigureStepFast();
}

void CheckMoneyLimit() {
  if (g_money >= kMoneyLimit) return;
  SwitchScene(SceneGameOver);
  CloseClickBlockers();
}

void RunGameClock() {
  AdvanceClock();
  UpdateYearAwardsPopup();
  CheckMoneyLimit();
}
