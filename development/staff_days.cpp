#include "development/staff_days.h"

#include <algorithm>
#include <climits>
#include <span>

#include "clock/events.h"
#include "clock/letters.h"
#include "clock/statements.h"
#include "concept/tasks.h"
#include "engine/held.h"
#include "engine/random.h"
#include "engine/scene_ids.h"
#include "engine/scene_values.h"
#include "engine/scratch.h"
#include "generated/letters/back_from_holiday.h"
#include "state/records.h"

namespace {

constexpr AccountId kSalaryAccounts[3] = {AccountSalariesA, AccountSalariesB, AccountSalariesC};
// The holiday-over letters of groups A, B and C.
constexpr int32_t kUnhappyMood = 33;
constexpr int32_t kMaxMood = 100;
constexpr int32_t kCellDays = 10;  // less the speed skill

// The tasks each group's staff work: the values of their schedules' open cells.
struct TaskRange {
  int32_t first, last;
};
constexpr TaskRange kGroupTasks[3] = {{1, 21}, {22, 31}, {32, 42}};

bool InRange(int32_t value, TaskRange range) { return value >= range.first && value <= range.last; }

// A day counter counts down without wrapping round at the end of the range (a damaged save can
// hold any value).
void CountDown(int32_t& days) {
  if (days > INT32_MIN) --days;
}

// Points, wages and a cell's days add within the 32-bit range.
void AddHeld(int32_t& total, int64_t amount) { total = Held(total + amount); }

void EndHoliday(PersonRecord& person, int32_t group) {
  if (person.holidayDaysLeft < 1) return;
  --person.holidayDaysLeft;
  // Posting slows the game down unless switched off and plays the reminder; a full mailbox
  // swallows the letter with neither.
  if (person.holidayDaysLeft == 0) PostLetter(kLetterBackFromHoliday + group);
}

void NoteUnhappiness(PersonRecord& person, int32_t group) {
  if (person.mood > kUnhappyMood || person.unhappyNoticeSent != 0) return;
  g_staffUnhappyNotices[group] = 1;
  person.unhappyNoticeSent = 1;
}

void PayWage(const PersonRecord& person, int32_t group, GameRecord* project) {
  BookExpense(kSalaryAccounts[group], person.dailyWage);
  if (project) AddHeld(project->wageCost[group], person.dailyWage);
}

// Working costs a mood point every `stamina` days; the timer runs down whatever the person does.
void LoseMoodAtWork(PersonRecord& person, bool inDevelopment) {
  if (person.moodDropTimer <= 0 && person.schedule[0] > 0 && inDevelopment) {
    person.moodDropTimer = person.skills[3];
    if (person.mood >= 1) --person.mood;
  }
  CountDown(person.moodDropTimer);
}

// One draw for everybody; an idle person whose draw is below 50 draws again for a point.
void RecoverMood(PersonRecord& person, bool inDevelopment) {
  if (GameRand() % 100 >= 50) return;
  if (!inDevelopment || person.schedule[0] == 0) {
    const int32_t gain = GameRand() % 2;
    if (person.mood < kMaxMood) person.mood += gain;
  }
  if (person.mood > kMaxMood) person.mood = kMaxMood;
}

// The next open cell of the group's tasks is finished once its days have run out, in the schedule
// and in the first open cell of the task in the project's plan, and earns its points.
void WorkOnSchedule(PersonRecord& person, int32_t group, GameRecord& project) {
  CountDown(person.cellDaysLeft);
  if (person.cellDaysLeft > 0) return;
  person.cellDaysLeft = Held(kCellDays - int64_t{person.skills[1]});
  int32_t* cell = std::find_if(std::begin(person.schedule), std::end(person.schedule),
                               [group](int32_t v) { return InRange(v, kGroupTasks[group]); });
  if (cell == std::end(person.schedule)) return;
  const int32_t task = *cell;
  *cell = task + kTaskDoneOffset;
  int32_t* planCell = std::find(std::begin(g_activePlan.cells), std::end(g_activePlan.cells), task);
  if (planCell != std::end(g_activePlan.cells)) *planCell = task + kTaskDoneOffset;
  if (task >= kFirstFeatureTask) {
    AddHeld(project.taskQuality[task - kFirstFeatureTask],
            int64_t{person.skills[0]} + person.skills[2] + kTaskQualityBonus[task]);
  }
}

// A block is complete where a finished cell of its task is followed by no cell of the task (past
// the last cell counts as empty): the task is done and its finished cells leave the schedule, the
// later blocks moving forward.
void RemoveCompletedBlocks(PersonRecord& person, int32_t group, GameRecord& project) {
  std::span<int32_t> cells(person.schedule);
  for (int32_t task = kGroupTasks[group].first; task <= kGroupTasks[group].last; ++task) {
    const int32_t done = task + kTaskDoneOffset;
    for (size_t l = 0; l < cells.size(); ++l) {
      const int32_t next = l + 1 < cells.size() ? cells[l + 1] : 0;
      if (cells[l] != done || next == task || next == done) continue;
      project.taskDone[task - 1] = 1;
      while (RemoveTaskCells(cells, done) > 0) {}
      break;
    }
  }
}

void RunPersonDay(PersonRecord& person, int32_t group, GameRecord& project) {
  const bool inDevelopment = project.stage == GameStageInDevelopment;
  EndHoliday(person, group);
  NoteUnhappiness(person, group);
  PayWage(person, group, inDevelopment ? &project : nullptr);
  LoseMoodAtWork(person, inDevelopment);
  RecoverMood(person, inDevelopment);
  if (inDevelopment) WorkOnSchedule(person, group, project);
  RemoveCompletedBlocks(person, group, project);
}

}  // namespace

void RunStaffDay() {
  GameRecord& project = g_games[g_currentGame];
  PersonRecord* groups[3] = {g_groupAPersons, g_groupBPersons, g_groupCPersons};
  // The persons are counted in a counter of the step's own: a person's day can post a letter, whose
  // slow-down counts the street's figures in the shared index, and would end the day for everybody
  // after him. The shared index is kept in step and holds 101 at the end, as a save expects.
  for (int32_t index = kFirstPerson; index <= kLastPerson; ++index) {
    g_loopI = index;
    for (int32_t group = StaffGroupA; group <= StaffGroupC; ++group) {
      PersonRecord& person = groups[group][index];
      if (person.employed == 1) RunPersonDay(person, group, project);
    }
  }
  g_loopI = kLastPerson + 1;
}

void ResetStaffMonth() {
  PersonRecord* groups[3] = {g_groupAPersons, g_groupBPersons, g_groupCPersons};
  for (g_loopI = kFirstPerson; g_loopI <= kLastPerson; ++g_loopI) {
    LOOP_HOLDS(g_loopI);
    for (PersonRecord* persons : groups) persons[g_loopI].jobMarketRoll = 0;
    for (PersonRecord* persons : groups) persons[g_loopI].unhappyNoticeSent = 0;
  }
  // Person by person across the groups (A1, B1, C1, A2, ...): one draw for each who is not
  // employed; a roll of 1 lists the person at the job centre this month.
  for (g_loopI = kFirstPerson; g_loopI <= kLastPerson; ++g_loopI) {
    LOOP_HOLDS(g_loopI);
    for (PersonRecord* persons : groups) {
      if (persons[g_loopI].employed == 0) persons[g_loopI].jobMarketRoll = GameRand() % 11;
    }
  }
  if (g_sceneId == SceneJobCentre) g_scenePage = 0;
}
