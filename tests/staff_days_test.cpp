// The staff's day: holidays and their letters, the unhappiness notice, wages, moods, the work on
// the schedules with its points and the blocks that leave them, the days-left estimate, and a
// project worked to its end by the day changes, in process and in the headless runner.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstring>
#include <string>
#include <vector>

#include "clock/clock.h"
#include "clock/events.h"
#include "clock/statements.h"
#include "clock/statusbar.h"
#include "development/estimate.h"
#include "development/staff_days.h"
#include "engine/input.h"
#include "engine/random.h"
#include "engine/scene_ids.h"
#include "engine/scene_values.h"
#include "engine/scratch.h"
#include "state/records.h"
#include "state/uses_from_above.h"
#include "tests/support/running_project.h"
#include "tests/support/test_support.h"

namespace {

// Sets up staff records, schedules and the project plan in the global game state, runs staff days
// or whole day changes over them, and compares the state left behind. Most tests walk a table of
// cases and clear the persisted state before each one, because the records are shared globals and
// an employee left from an earlier case would be paid and worked again. Where chance matters, a
// script of draws replaces the random numbers, and the number taken shows which branches ran. The
// last test plays a small project, built by SetUpRunningProject, to its end in both duration
// modes.
PersonRecord& Person(int32_t group, int32_t index) { return PersonsOfGroup(group)[index]; }

// Clears the whole array before copying, so no cell of an earlier case survives behind a shorter
// list. The list must not be longer than count.
void SetCells(int32_t* cells, int count, const std::vector<int32_t>& values) {
  std::fill(cells, cells + count, 0);
  std::copy(values.begin(), values.end(), cells);
}

// Drops only the zeros at the end, so a fixed array can be compared with a short list: 3, 0, 7, 0,
// 0 becomes {3, 0, 7}. A gap in the middle stays visible.
std::vector<int32_t> Cells(const int32_t* cells, int count) {
  std::vector<int32_t> v(cells, cells + count);
  while (!v.empty() && v.back() == 0) v.pop_back();
  return v;
}

// An employee with the given skills and no wage, holiday or notice; the mood timer far off.
PersonRecord& Employ(int32_t group, int32_t index, std::vector<int32_t> skills = {3, 4, 2, 1}) {
  PersonRecord& p = Person(group, index);
  p.employed = 1;
  std::copy(skills.begin(), skills.end(), p.skills);
  p.mood = 70;
  p.moodDropTimer = 50;
  // With 50 days on the counter no cell is finished in a single staff day; tests of the work lower
  // it themselves.
  p.cellDaysLeft = 50;
  return p;
}

// Every persisted value 0, a game on 1 January 1982 in the office with the status bar's switches
// off, and the project's record 0 waiting in development (stage 0) until a test starts it.
class StaffDayTest : public ::testing::Test {
 protected:
  // Also called by hand in the project test, whose second case needs the calendar and the project
  // state back at their start, not just the records cleared.
  void SetUp() override {
    support::ZeroPersistedState();
    g_sceneId = SceneOffice;
    g_year = 1982;
    g_dayOfYear = 1;
    g_hour = 8;
    g_framesPerClockStep = kNormalFramesPerClockStep;
    g_noEventSlowdown = g_fewerLetters = g_noMonthlyStatement = 0;
    CloseDialogLetterAndPopups();
    g_newMagazineIssue = 0;
    g_dayStepObserver = nullptr;
    // A fixed seed makes the draws repeatable in the tests that do not script them.
    g_randomState = 1;
    g_currentGame = 0;
    g_projectState = ProjectInDevelopment;
    g_developmentDurationMode = 0;
    g_estimatedDaysLeft = 0;
  }
  GameRecord& Project() { return g_games[g_currentGame]; }
  support::TempFolder workDir_{true};
};

// ---- the estimate ----

TEST_F(StaffDayTest, TheEstimateIsTheLongestRemainingScheduleOfTheEmployed) {
  struct Staff {
    int32_t group, index, employed, speed, cellDaysLeft;
    std::vector<int32_t> schedule;
  };
  // The expected days follow cellDaysLeft + (10 - speed) * (open cells - 1), with 0 as the floor.
  // Three open cells at speed 4 with 2 days left give 2 + 6 * 2 = 14. In the schedule {3, 3, 102,
  // 7, 0, 7} four cells are open, so speed 2 gives 5 + 8 * 3 = 29. With no open cell the term
  // turns negative: 13 days at speed 1 give 13 - 9 = 4.
  const struct {
    const char* what;
    std::vector<Staff> staff;
    int32_t days;
  } cases[] = {
      {"nobody employed", {{StaffGroupB, 9, 0, 1, 400, {20, 20}}}, 0},
      {"an empty schedule gives 5 - 7 and never counts", {{StaffGroupA, 1, 1, 3, 5, {}}}, 0},
      {"three open cells at speed 4 with 2 days on the current one", {{StaffGroupB, 3, 1, 4, 2, {22, 22, 22}}}, 14},
      {"finished and empty cells are not open", {{StaffGroupA, 4, 1, 2, 5, {3, 3, 102, 7, 0, 7}}}, 29},
      {"the longest of the groups, records 0 to 100",
       {{StaffGroupA, 0, 1, 2, 5, {3, 3, 3}}, {StaffGroupC, 100, 1, 5, 1, {40, 40, 40, 40, 40, 40}}},
       26},
      {"record 101 lies outside the staff", {{StaffGroupC, 101, 1, 1, 90, {40}}}, 0},
      {"a full counter counts without open cells", {{StaffGroupC, 7, 1, 1, 13, {}}}, 4},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    support::ZeroPersistedState();
    // No case expects -1, so an estimate that was never written cannot pass as the 0 that several
    // cases expect.
    g_estimatedDaysLeft = -1;
    for (const Staff& s : c.staff) {
      PersonRecord& p = Person(s.group, s.index);
      p.employed = s.employed;
      p.skills[1] = s.speed;
      p.cellDaysLeft = s.cellDaysLeft;
      SetCells(p.schedule, 30, s.schedule);
    }
    EstimateProjectDaysLeft();
    EXPECT_EQ(g_estimatedDaysLeft, c.days);
    // Spoiling the stored value again shows that EstimateProjectDays works the figure out itself
    // and does not hand back the result of the call above.
    g_estimatedDaysLeft = -1;
    EXPECT_EQ(EstimateProjectDays(), c.days) << "the status bar's count is the same estimate";
  }
}

// ---- holidays, notices, wages and moods ----

TEST_F(StaffDayTest, AHolidayEndsWithTheGroupsLetterUnlessTheMailboxIsFull) {
  const struct {
    int32_t group, holiday;
    bool full;
    uint8_t noSlowdown;
    int32_t letter;  // 0: none posted
    int32_t holidayAfter;
  } cases[] = {
      {StaffGroupA, 1, false, 0, 36, 0}, {StaffGroupC, 1, false, 1, 38, 0}, {StaffGroupB, 1, true, 0, 0, 0},
      {StaffGroupB, 2, false, 0, 0, 1},  {StaffGroupA, 0, false, 0, 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << "group " << c.group << ", " << c.holiday << " days");
    support::ZeroPersistedState();
    PersonRecord& p = Employ(c.group, 5);
    p.holidayDaysLeft = c.holiday;
    // Slot 0 is taken in every case, so a new letter must land in slot 1. A full mailbox means the
    // first 180 slots are used; the entries beyond them start empty and must stay so, even when
    // there is no room for the letter. The holiday itself still ends then.
    for (int i = 0; i < kMailEntryCount; ++i) g_mailbox[i] = {i < 180 && (c.full || i == 0) ? 1 : 0, 9};
    g_noEventSlowdown = c.noSlowdown;
    // Starting fast makes a slowdown visible: the speed drops to normal only if a letter was
    // posted and g_noEventSlowdown is 0.
    SetFastSpeed();
    RunStaffDay();
    EXPECT_EQ(p.holidayDaysLeft, c.holidayAfter);
    EXPECT_EQ(g_mailbox[1].used, c.letter != 0 || c.full ? 1 : 0);
    if (c.letter != 0) {
      EXPECT_EQ(g_mailbox[1].letterId, c.letter);
    }
    for (int i = 180; i < kMailEntryCount; ++i) EXPECT_EQ(g_mailbox[i].used, 0) << i;
    const bool slows = c.letter != 0 && c.noSlowdown == 0;
    EXPECT_EQ(g_framesPerClockStep, slows ? kNormalFramesPerClockStep : kFastFramesPerClockStep);
  }
  g_noEventSlowdown = 0;
}

// The holiday-over letter slows the game down, which puts the street's figures back on the grid by
// the shared loop index: every employee after the one whose holiday ends still takes his day.
TEST_F(StaffDayTest, EveryEmployeeTakesHisDayWhenAHolidayEndsBeforeHim) {
  for (uint8_t fast : {1, 0}) {
    SCOPED_TRACE(fast ? "at the fast speed" : "at the normal speed");
    support::ZeroPersistedState();
    g_noEventSlowdown = 0;
    if (fast) SetFastSpeed();
    g_money = 10000;
    PersonRecord& a1 = Employ(StaffGroupA, 1);
    a1.dailyWage = 100;
    a1.holidayDaysLeft = 1;  // the last day of his holiday
    Employ(StaffGroupA, 2).dailyWage = 1000;
    PersonRecord& a3 = Employ(StaffGroupA, 3);
    a3.dailyWage = 10;
    a3.holidayDaysLeft = 3;
    PersonRecord& c100 = Employ(StaffGroupC, 100);
    c100.dailyWage = 1;
    // An arbitrary start value, different from the 101 expected at the end, shows that the staff
    // day sets the shared index itself.
    g_loopI = 7;
    RunStaffDay();
    EXPECT_EQ(g_mailbox[0].letterId, 36) << "the holiday-over letter is posted";
    EXPECT_EQ(g_framesPerClockStep, kNormalFramesPerClockStep);
    // 100 + 1000 + 10: the two employees after the one whose holiday ends are paid too. With the 1
    // paid in group C, the money falls by 1,111.
    EXPECT_EQ(g_runningAccounts[AccountSalariesA], 1110);
    EXPECT_EQ(g_runningAccounts[AccountSalariesC], 1) << "the last person of the last group too";
    EXPECT_EQ(g_money, 10000 - 1111);
    EXPECT_EQ(a1.holidayDaysLeft, 0);
    EXPECT_EQ(a3.holidayDaysLeft, 2);
    EXPECT_EQ(g_loopI, 101) << "the shared index ends where a save expects it";
  }
}

TEST_F(StaffDayTest, TheUnhappyNoticeIsRaisedOnceAMonthAtMood33OrLess) {
  const struct { int32_t mood, sentBefore, raised; } cases[] = {{33, 0, 1}, {34, 0, 0}, {0, 0, 1}, {20, 1, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.mood);
    support::ZeroPersistedState();
    PersonRecord& p = Employ(StaffGroupB, 8);
    p.mood = c.mood;
    p.unhappyNoticeSent = c.sentBefore;
    RunStaffDay();
    EXPECT_EQ(g_staffUnhappyNotices[StaffGroupB], c.raised);
    EXPECT_EQ(g_staffUnhappyNotices[StaffGroupA] + g_staffUnhappyNotices[StaffGroupC], 0);
    // The sent flag stays set whether it was raised today or earlier; this is what holds back a
    // second notice.
    EXPECT_EQ(p.unhappyNoticeSent, c.raised | c.sentBefore);
  }
  // A person still unhappy raises nothing more this month, and again after the month's reset.
  g_staffUnhappyNotices[StaffGroupB] = 0;
  // Carries on from the loop's last case, with mood 20 and the notice already sent. An idle day
  // adds at most one point, so the mood stays under the limit of 33 and only the flag can stop the
  // notice.
  RunStaffDay();
  EXPECT_EQ(g_staffUnhappyNotices[StaffGroupB], 0);
  ResetStaffMonth();
  RunStaffDay();
  EXPECT_EQ(g_staffUnhappyNotices[StaffGroupB], 1);
}

TEST_F(StaffDayTest, WagesGoIntoTheMoneyTheSalaryAccountsAndWhileWorkRunsTheProjectHolidayOrNot) {
  for (int32_t stage : {GameStageNone, GameStageInDevelopment}) {
    SCOPED_TRACE(stage);
    support::ZeroPersistedState();
    Project().stage = stage;
    g_money = 10000;
    // His schedule is empty, yet his wages are charged to the project as well: the charge depends
    // on the project's stage, not on whether he has work.
    Employ(StaffGroupA, 1).dailyWage = 120;
    PersonRecord& b = Employ(StaffGroupB, 100);
    b.dailyWage = 150;
    b.holidayDaysLeft = 60;  // paid, and working, on holiday all the same
    // One day left on his only cell, so the first day finishes task 22 if the project is in
    // development. Outside development the cell is not worked and the task stays undone.
    b.cellDaysLeft = 1;
    SetCells(b.schedule, 30, {22});
    Person(StaffGroupC, 3).dailyWage = 500;  // not employed
    for (int day = 0; day < 30; ++day) RunStaffDay();
    // 30 days at 120 + 150 make 8,100, which splits into 3,600 for group A and 4,500 for group B.
    EXPECT_EQ(g_money, 10000 - 8100);
    EXPECT_EQ(g_runningAccounts[AccountSalariesA], 3600);
    EXPECT_EQ(g_runningAccounts[AccountSalariesB], 4500);
    EXPECT_EQ(g_runningAccounts[AccountSalariesC], 0);
    const bool charged = stage == GameStageInDevelopment;
    EXPECT_EQ(Project().wageCost[0], charged ? 3600 : 0);
    EXPECT_EQ(Project().wageCost[1], charged ? 4500 : 0);
    EXPECT_EQ(Project().wageCost[2], 0);
    // Tasks are numbered from 1, so task 22 is found at index 21.
    EXPECT_EQ(Project().taskDone[22 - 1], charged ? 1 : 0);
  }
}

TEST_F(StaffDayTest, MoodsFallByTheStaminaTimerAtWorkAndRecoverWhenIdleWithinZeroToAHundred) {
  // At work a timer at 0 or below costs one point and is refilled from the fourth skill, here 3;
  // the same day then takes one off, leaving 2. When idle the timer only counts down, even below
  // 0. An idle person whose first draw is under 50 takes a second draw, which is the gain: mood 50
  // with draws 10 and 1 becomes 51.
  const struct {
    const char* what;
    int32_t mood, timer, stage;
    bool working;
    std::vector<int32_t> draws;
    int32_t moodAfter, timerAfter;
  } cases[] = {
      {"at work the timer out costs a point", 50, 0, 1, true, {10}, 49, 2},
      {"never below 0", 0, 0, 1, true, {60}, 0, 2},
      {"the last point", 1, -4, 1, true, {60}, 0, 2},
      {"the timer not yet out", 50, 1, 1, true, {60}, 50, 0},
      {"a schedule outside development is idle", 50, 0, 0, true, {10, 1}, 51, -1},
      {"idle in development, timer below 0", 50, -5, 1, false, {10, 1}, 51, -6},
      {"a draw of 50 or more leaves the mood", 50, 3, 0, false, {50}, 50, 2},
      {"the second draw may give nothing", 50, 3, 0, false, {49, 0}, 50, 2},
      {"never above 100", 100, 3, 0, false, {10, 1}, 100, 2},
      {"above 100 is cut inside the low draw", 130, 3, 0, false, {10, 0}, 100, 2},
      {"and only there", 130, 3, 0, false, {60}, 130, 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    support::ZeroPersistedState();
    Project().stage = c.stage;
    PersonRecord& p = Employ(StaffGroupC, 2, {1, 1, 1, 3});
    p.mood = c.mood;
    p.moodDropTimer = c.timer;
    if (c.working) SetCells(p.schedule, 30, {40, 40});
    support::ScriptedDraws draws(c.draws);
    RunStaffDay();
    // The count proves the branch taken: someone at work, or idle with a first draw of 50 or more,
    // must use one draw, and the others two.
    EXPECT_EQ(draws.taken(), c.draws.size());
    EXPECT_EQ(p.mood, c.moodAfter);
    EXPECT_EQ(p.moodDropTimer, c.timerAfter);
  }
}

TEST_F(StaffDayTest, TheDrawsGoPersonByPersonAcrossTheGroupsForTheEmployedOnly) {
  Project().stage = GameStageInDevelopment;
  for (int32_t group : {StaffGroupA, StaffGroupB, StaffGroupC}) Employ(group, 1).mood = 50;
  Employ(StaffGroupA, 2).mood = 50;
  SetCells(Person(StaffGroupB, 1).schedule, 30, {22});  // at work: no second draw
  Employ(StaffGroupA, 0);                               // records 0 and 101 are no staff
  Employ(StaffGroupC, 101);
  // B2 is not employed and draws nothing. A1 draws 10 and gains 1; B1 draws 10 at work; C1 draws 70; A2 draws 20 and
  // gains 1. Taken group by group (A1, A2, B1, C1) the same script would give A2 nothing and run out at C1.
  support::ScriptedDraws draws({10, 1, 10, 70, 20, 1});
  RunStaffDay();
  // Six draws also show that records 0 and 101 are passed over although both are marked employed.
  EXPECT_EQ(draws.taken(), 6u);
  EXPECT_EQ(Person(StaffGroupA, 1).mood, 51);
  EXPECT_EQ(Person(StaffGroupB, 1).mood, 50);
  EXPECT_EQ(Person(StaffGroupC, 1).mood, 50);
  EXPECT_EQ(Person(StaffGroupA, 2).mood, 51);
  EXPECT_EQ(g_loopI, 101);
}

// ---- the work ----

TEST_F(StaffDayTest, WorkFinishesACellMarksThePlanEarnsPointsAndCompletedBlocksLeave) {
  // Skills 3, 4, 2: a cell every 6 days and 3 + 2 + the task's bonus points for each.
  const struct {
    const char* what;
    int32_t group, stage, cellDaysLeft;
    // Cells hold task numbers, and a finished cell has 100 added, so 5 becomes 105. The schedule
    // belongs to the person, while the plan is shared by the project; finishing a cell marks the
    // first open cell of that task in both.
    std::vector<int32_t> schedule, plan;
    // A block leaves the schedule only when its last cell is done, and the rest moves to the
    // front. In {104, 104, 4, 7, ...} the 4 is finished, the three cells go and the 7s come first.
    // The plan keeps its finished cells.
    std::vector<int32_t> scheduleAfter, planAfter;
    // After a finished cell the counter restarts at 10 - 4 = 6 days. The last three fields name
    // the task to look at, the points it must have earned and whether it counts as done.
    int32_t cellDaysAfter, task, quality, done;
  } cases[] = {
      {"the first open cell and the plan's first of its task",
       StaffGroupA,
       1,
       1,
       {5, 5, 5, 7},
       {1, 105, 5, 5, 5},
       {105, 5, 5, 7},
       {1, 105, 105, 5, 5},
       6,
       5,
       35,
       0},
      {"the days are not out yet", StaffGroupA, 1, 3, {5, 5, 5}, {5, 5, 5}, {5, 5, 5}, {5, 5, 5}, 2, 5, 0, 0},
      {"a counter below 1 finishes a cell at once", StaffGroupA, 1, -3, {6}, {}, {}, {}, 6, 6, 25, 1},
      {"the last cell: done, and the next block moves forward",
       StaffGroupA,
       1,
       1,
       {104, 104, 4, 7, 7, 7, 7, 7},
       {104, 104, 4, 7},
       {7, 7, 7, 7, 7},
       {104, 104, 104, 7},
       6,
       4,
       25,
       1},
      {"base cells earn nothing and finish the base task",
       StaffGroupA,
       1,
       1,
       {101, 1, 2, 2, 2},
       {101, 1, 1},
       {2, 2, 2},
       {101, 101, 1},
       6,
       1,
       0,
       1},
      {"no open cell of the task in the plan: still worked",
       StaffGroupB,
       1,
       1,
       {23, 23},
       {123, 123, 22},
       {123, 23},
       {123, 123, 22},
       6,
       23,
       25,
       0},
      {"another group's tasks are passed over",
       StaffGroupB,
       1,
       1,
       {5, 24, 24},
       {5, 24, 24},
       {5, 124, 24},
       {5, 124, 24},
       6,
       24,
       35,
       0},
      {"group C finishes its last task", StaffGroupC, 1, 1, {42}, {1, 42}, {}, {1, 142}, 6, 42, 45, 1},
      {"outside development nothing is worked", StaffGroupA, 0, 1, {5, 5}, {5, 5}, {5, 5}, {5, 5}, 1, 5, 0, 0},
      {"outside development a finished block still leaves",
       StaffGroupA,
       0,
       1,
       {105, 7, 7},
       {105},
       {7, 7},
       {105},
       1,
       5,
       0,
       1},
      {"an empty schedule still runs the counter", StaffGroupA, 1, 1, {}, {2}, {}, {2}, 6, 2, 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    support::ZeroPersistedState();
    Project().stage = c.stage;
    PersonRecord& p = Employ(c.group, 4);
    p.cellDaysLeft = c.cellDaysLeft;
    SetCells(p.schedule, 30, c.schedule);
    SetCells(g_activePlan.cells, kPlanCellCount, c.plan);
    RunStaffDay();
    EXPECT_EQ(Cells(p.schedule, 30), c.scheduleAfter);
    EXPECT_EQ(Cells(g_activePlan.cells, kPlanCellCount), c.planAfter);
    EXPECT_EQ(p.cellDaysLeft, c.cellDaysAfter);
    int32_t points = 0;
    // Comparing the sum over the tasks as well as the single slot below catches points credited to
    // the wrong task.
    for (int32_t q : Project().taskQuality) points += q;
    EXPECT_EQ(points, c.quality);
    // Task 1, the base task, earns no points and has no slot: taskQuality begins with task 2 at
    // index 0.
    if (c.task >= 2) {
      EXPECT_EQ(Project().taskQuality[c.task - 2], c.quality);
    }
    int32_t doneCount = 0;
    for (int32_t d : Project().taskDone) doneCount += d;
    EXPECT_EQ(doneCount, c.done);
    EXPECT_EQ(Project().taskDone[c.task - 1], c.done);
  }
}

TEST_F(StaffDayTest, TheStaffDayLeavesThoseNotEmployedAlone) {
  Project().stage = GameStageInDevelopment;
  PersonRecord& p = Person(StaffGroupA, 3);
  // These values would each show a change if he were treated as staff: a cell and a holiday due to
  // end today, a mood low enough for a notice, a wage, and a finished block ready to leave.
  p.cellDaysLeft = 1;
  p.holidayDaysLeft = 1;
  p.mood = 10;
  p.dailyWage = 100;
  SetCells(p.schedule, 30, {105, 6});
  const PersonRecord before = p;
  support::ScriptedDraws draws({});
  RunStaffDay();
  EXPECT_EQ(std::memcmp(&p, &before, sizeof p), 0);
  EXPECT_EQ(g_money, 0);
  EXPECT_EQ(g_staffUnhappyNotices[StaffGroupA], 0);
}

TEST_F(StaffDayTest, DamagedValuesHoldAtTheEndsOfTheRange) {
  Project().stage = GameStageInDevelopment;
  Project().taskQuality[5 - 2] = INT32_MAX;
  Project().wageCost[0] = INT32_MAX;
  // The second skill is the speed, so 10 - INT32_MIN would overflow when the next cell's days are
  // worked out; the counter must stop at INT32_MAX instead.
  PersonRecord& a = Employ(StaffGroupA, 1, {INT32_MAX, INT32_MIN, INT32_MAX, INT32_MIN});
  a.cellDaysLeft = 1;
  a.moodDropTimer = INT32_MIN;
  a.dailyWage = INT32_MAX;
  SetCells(a.schedule, 30, {5, 5});
  PersonRecord& b = Employ(StaffGroupB, 1);
  b.mood = INT32_MAX;
  // A1 is at work and takes the 60 alone. B1 is idle and takes 10 and 1, so a point is added to a
  // mood already at INT32_MAX; it must end at 100 and not wrap round.
  support::ScriptedDraws draws({60, 10, 1});
  RunStaffDay();
  EXPECT_EQ(a.cellDaysLeft, INT32_MAX);
  EXPECT_EQ(a.moodDropTimer, INT32_MIN);
  EXPECT_EQ(Project().taskQuality[5 - 2], INT32_MAX);
  EXPECT_EQ(Project().wageCost[0], INT32_MAX);
  EXPECT_EQ(b.mood, 100);
}

// ---- a project to its end ----

}  // namespace

namespace support {

// Being in a named namespace, this can also be called from outside the file. It sets only the
// fields listed and clears no other records, so the caller must reset the state first.
void SetUpRunningProject(int32_t durationMode) {
  g_projectState = ProjectInDevelopment;
  g_developmentDurationMode = durationMode;
  GameRecord& game = g_games[g_currentGame];
  game.stage = GameStageInDevelopment;
  game.daysLeft = 30;
  game.genre = 1;
  game.extras[0] = 1;
  game.owner = OwnerPlayer;
  // The plan matches the two schedules below cell for cell: seven cells for A1, at 10 - 4 = 6 days
  // each, and six for B1, at 10 - 5 = 5 days each. A1 therefore needs 42 days and B1 30.
  SetCells(g_activePlan.cells, kPlanCellCount, {1, 1, 1, 1, 2, 2, 2, 22, 22, 22, 22, 22, 22});
  const struct {
    int32_t group;
    std::vector<int32_t> skills;
    int32_t cellDaysLeft, wage;
    std::vector<int32_t> schedule;
  } staff[] = {{StaffGroupA, {3, 4, 2, 3}, 6, 120, {1, 1, 1, 1, 2, 2, 2}},
               {StaffGroupB, {2, 5, 2, 2}, 5, 150, {22, 22, 22, 22, 22, 22}}};
  for (const auto& s : staff) {
    PersonRecord& p = Person(s.group, 1);
    p.employed = 1;
    std::copy(s.skills.begin(), s.skills.end(), p.skills);
    p.cellDaysLeft = s.cellDaysLeft;
    p.dailyWage = s.wage;
    // A full mood keeps both well above the notice limit for the length of the project.
    p.mood = 100;
    p.moodDropTimer = 0;
    p.holidayDaysLeft = 0;
    SetCells(p.schedule, 30, s.schedule);
  }
}

}  // namespace support

namespace {

using support::SetUpRunningProject;

// The project letters in the mailbox (2 ten days left, 3 all done, 4 time up), in posting order.
std::vector<int32_t> ProjectLetters() {
  std::vector<int32_t> letters;
  for (const MailEntry& entry : g_mailbox) {
    // Letters of other kinds are left out, so the expected lists name only the project's own.
    if (entry.used == 1 && entry.letterId >= 2 && entry.letterId <= 4) letters.push_back(entry.letterId);
  }
  return letters;
}

TEST_F(StaffDayTest, AProjectIsWorkedToItsEndByTheDayChanges) {
  const struct {
    const char* what;
    int32_t mode, lastDay;
    int32_t taskTwoQuality;
    std::vector<int32_t> letters;
    int32_t taskTwoDone;
  } cases[] = {
      // The base block is done on day 24, the time is up on day 30 with one cell of task 2 done.
      {"thirty fixed days", 0, 30, 15, {2, 4}, 0},
      // A1's seventh cell on day 42 finishes the plan.
      {"until every task is done", 1, 42, 45, {3}, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    SetUp();
    SetUpRunningProject(c.mode);
    // Stops one day short, so the check that follows proves the project does not end early; the
    // single day change after it must be the one that closes it.
    for (int day = 1; day < c.lastDay; ++day) RunDayChange();
    ASSERT_EQ(g_projectState, ProjectInDevelopment) << "before day " << c.lastDay;
    RunDayChange();
    EXPECT_EQ(g_projectState, ProjectFinished);
    const GameRecord& game = Project();
    EXPECT_EQ(game.stage, GameStageFinished);
    // The calendar starts on day 1, so 30 day changes end on day 31 and 42 on day 43.
    EXPECT_EQ(game.completedDay, 1 + c.lastDay);
    // Each cell of task 2 earns 15 points. In 30 days A1 finishes the four base cells and one of
    // these, giving 15; in 42 days he finishes the three, giving 45.
    EXPECT_EQ(game.taskQuality[2 - 2], c.taskTwoQuality);
    EXPECT_EQ(game.taskQuality[22 - 2], 84);
    EXPECT_EQ(game.taskDone[0], 1);
    // A task cut off by the time limit keeps the points of its finished cells but is not marked
    // done.
    EXPECT_EQ(game.taskDone[1], c.taskTwoDone);
    // B1's sixth cell falls on day 30, the very day the fixed time runs out, so that day's work
    // must be counted before the project is closed.
    EXPECT_EQ(game.taskDone[21], 1);
    EXPECT_EQ(game.wageCost[0], 120 * c.lastDay);
    EXPECT_EQ(game.wageCost[1], 150 * c.lastDay);
    EXPECT_EQ(game.extrasCost, 50 * c.lastDay);
    EXPECT_EQ(ProjectLetters(), c.letters);
    // The rating frees the staff for the next project.
    EXPECT_EQ(Cells(Person(StaffGroupA, 1).schedule, 30), std::vector<int32_t>{});
  }
}

}  // namespace
