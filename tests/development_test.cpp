// The development room played through its frames on the generated data pack: the drops and picks
// of task blocks between the project plan, the pointer and the staff's schedules, the duration
// panel's hold-repeat days and the end date, the right press of the hub and the panels, the desk,
// the blocks that go back into the plan when the room is set up, and the cost overview's table.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "clock/clock.h"
#include "clock/game_record_days.h"
#include "concept/tasks.h"
#include "development/development.h"
#include "development/estimate.h"
#include "dialogs/dialogs.h"
#include "engine/colours.h"
#include "engine/frame.h"
#include "engine/input.h"
#include "engine/pointer.h"
#include "engine/scene_ids.h"
#include "engine/scene_values.h"
#include "engine/uses_from_above.h"
#include "platform/backend.h"
#include "state/genres.h"
#include "state/records.h"
#include "tests/support/drawing_support.h"
#include "tests/support/folders.h"
#include "tests/support/game_start.h"
#include "tests/support/game_suite.h"
#include "tests/support/scene_mouse.h"

namespace {

using Cells = std::vector<int32_t>;

// `count` cells of `value`, then the rest.
Cells Repeat(int32_t value, int count, Cells rest = {}) {
  Cells cells(static_cast<size_t>(count), value);
  cells.insert(cells.end(), rest.begin(), rest.end());
  return cells;
}

constexpr int32_t kConcept = 4;
constexpr int32_t kPerson = 7;

int32_t ItemOfTask(int32_t task) { return kTaskCatalogue[task].carriedItem; }

class DevelopmentRoomTest : public support::PackGameSuite, protected support::SceneMouse<RunDevelopmentScene> {
 protected:
  // A project in development on record 0 from concept 4, nobody employed, the room entered.
  void SetUp() override {
    PackGameSuite::SetUp();
    if (HasFatalFailure()) return;
    g_year = 1990;
    g_dayOfYear = 100;
    g_hour = 9;
    for (int32_t group = StaffGroupA; group <= StaffGroupC; ++group) {
      for (int32_t i = 0; i < kPersonRecordCount; ++i) PersonsOfGroup(group)[i] = PersonRecord{};
    }
    g_concepts[kConcept] = ConceptRecord{};
    g_conceptPlans[kConcept] = PlanRecord{};
    g_activePlan = PlanRecord{};
    g_games[0] = GameRecord{};
    g_games[0].daysLeft = 30;
    g_currentGame = 0;
    g_projectConcept = kConcept;
    g_projectState = ProjectInDevelopment;
    g_carriedItem = ItemNone;
    g_carriedItemValue = 0;
    g_developmentDurationMode = DurationFixedDays;
    g_sceneId = SceneDevelopment;
    g_sceneLoaded = 0;
    Point({450, 480});
    RunDevelopmentScene();
  }

  static PersonRecord& Employ(int32_t group, int32_t index) {
    PersonRecord& person = PersonsOfGroup(group)[index];
    person.employed = 1;
    person.skills[0] = person.skills[1] = person.skills[2] = person.skills[3] = 3;
    person.mood = 80;
    return person;
  }
  static void SetCells(int32_t* cells, int count, const Cells& values) {
    for (int i = 0; i < count; ++i) cells[i] = i < static_cast<int>(values.size()) ? values[i] : 0;
  }
  static Cells CellsOf(const int32_t* cells, int count) {
    Cells values(cells, cells + count);
    while (!values.empty() && values.back() == 0) values.pop_back();
    return values;
  }
};

// A schedule cell and a plan cell on screen.
support::Spot ScheduleCell(int k) { return {425 + 16 * (k % 15), 420 + 26 * (k / 15)}; }
support::Spot PlanCell(int k) { return {115 + 16 * (k % 15), 190 + 26 * (k / 15)}; }

TEST_F(DevelopmentRoomTest, BlocksMoveWholeBetweenThePlanThePointerAndTheSchedules) {
  struct Case {
    const char* name;
    int32_t tab;
    Cells schedule, plan, activePlan;
    int32_t carried, value;
    support::Spot at;
    Cells scheduleAfter, planAfter;
    int32_t carriedAfter, valueAfter;
    int32_t task;        // whose state in the concept is checked (0: none)
    int32_t stateAfter;  // TaskState
  };
  const Case cases[] = {
      {"a feature lands at the schedule's first empty cell, wherever the pointer is",
       0,
       {4, 4, 4},
       {},
       {},
       ItemOfTask(2),
       0,
       ScheduleCell(20),
       {4, 4, 4, 2, 2, 2},
       {},
       ItemNone,
       0,
       2,
       TaskFree},
      {"a feature of another staff group is ignored by the schedule",
       0,
       {4, 4, 4},
       {},
       {},
       ItemOfTask(22),
       0,
       ScheduleCell(0),
       {4, 4, 4},
       {},
       ItemOfTask(22),
       0,
       0,
       0},
      {"a feature without room stays in the hand",
       1,
       Repeat(23, 25),
       {},
       {},
       ItemOfTask(22),
       0,
       ScheduleCell(3),
       Repeat(23, 25),
       {},
       ItemOfTask(22),
       0,
       0,
       0},
      {"the base block needs eight empty cells of a schedule",
       0,
       Repeat(3, 23),
       {},
       {},
       ItemBaseBlock,
       4,
       ScheduleCell(0),
       Repeat(3, 23),
       {},
       ItemBaseBlock,
       4,
       0,
       0},
      {"with eight empty cells the base block lands whole",
       0,
       Repeat(3, 22),
       {},
       {},
       ItemBaseBlock,
       4,
       ScheduleCell(0),
       Repeat(3, 22, Repeat(1, 4)),
       {},
       ItemNone,
       0,
       0,
       0},
      {"a base block of 21 cells needs 21 empty cells",
       0,
       Repeat(3, 10),
       {},
       {},
       ItemBaseBlock,
       21,
       ScheduleCell(0),
       Repeat(3, 10),
       {},
       ItemBaseBlock,
       21,
       0,
       0},
      {"the base block is picked with its cell count",
       0,
       Repeat(1, 5, {2, 2, 2}),
       {},
       {},
       ItemNone,
       0,
       ScheduleCell(1),
       {2, 2, 2},
       {},
       ItemBaseBlock,
       5,
       0,
       0},
      {"a feature picked from a schedule is free again",
       0,
       {1, 1, 5, 5, 5, 5, 3, 3, 3},
       {},
       {},
       ItemNone,
       0,
       ScheduleCell(4),
       {1, 1, 3, 3, 3},
       {},
       ItemOfTask(5),
       0,
       5,
       TaskFree},
      {"a block begun by the staff stays on the schedule",
       0,
       {5, 5, 5, 5},
       {},
       {105, 5, 5, 5},
       ItemNone,
       0,
       ScheduleCell(2),
       {5, 5, 5, 5},
       {},
       ItemNone,
       0,
       5,
       TaskPlaced},
      {"a press on a finished cell does nothing",
       0,
       {101, 1, 1},
       {},
       {},
       ItemNone,
       0,
       ScheduleCell(0),
       {101, 1, 1},
       {},
       ItemNone,
       0,
       0,
       0},
      {"a press on an empty cell does nothing",
       0,
       {1, 1},
       {},
       {},
       ItemNone,
       0,
       ScheduleCell(5),
       {1, 1},
       {},
       ItemNone,
       0,
       0,
       0},
      {"a feature dropped on the plan is placed there",
       0,
       {},
       {1, 1, 1},
       {},
       ItemOfTask(2),
       0,
       PlanCell(80),
       {},
       {1, 1, 1, 2, 2, 2},
       ItemNone,
       0,
       2,
       TaskPlaced},
      {"a plan without room keeps the feature in the hand and free",
       0,
       {},
       Repeat(40, 133),
       {},
       ItemOfTask(2),
       0,
       PlanCell(0),
       {},
       Repeat(40, 133),
       ItemOfTask(2),
       0,
       2,
       TaskFree},
      {"the plan takes the base block back with as many empty cells as it has",
       0,
       {},
       Repeat(40, 131),
       {},
       ItemBaseBlock,
       4,
       PlanCell(0),
       {},
       Repeat(40, 131, Repeat(1, 4)),
       ItemNone,
       0,
       0,
       0},
      {"the base block is picked from the plan with its cell count",
       0,
       {},
       {1, 1, 1, 2, 2, 2},
       {},
       ItemNone,
       0,
       PlanCell(1),
       {},
       {2, 2, 2},
       ItemBaseBlock,
       3,
       0,
       0},
      {"the plan gives only tasks",
       0,
       {},
       {101, 101, 2, 2, 2},
       {},
       ItemNone,
       0,
       PlanCell(0),
       {},
       {101, 101, 2, 2, 2},
       ItemNone,
       0,
       0,
       0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    PersonRecord& person = Employ(c.tab, kPerson);
    SetCells(person.schedule, 30, c.schedule);
    SetCells(g_conceptPlans[kConcept].cells, kPlanCellCount, c.plan);
    SetCells(g_activePlan.cells, kPlanCellCount, c.activePlan);
    for (int32_t t = kFirstFeatureTask; t <= kLastTaskId; ++t) g_concepts[kConcept].taskStates[t - 2] = TaskPlaced;
    if (c.carried != ItemNone && c.task != 0) g_concepts[kConcept].taskStates[c.task - 2] = TaskFree;
    g_carriedItem = c.carried;
    g_carriedItemValue = c.value;
    g_scenePanel = DevelopmentPanelStaff;
    g_staffTab = c.tab;
    g_staffPage = 0;
    Press(c.at);
    EXPECT_EQ(g_selectedStaff, kPerson);
    EXPECT_EQ(CellsOf(person.schedule, 30), c.scheduleAfter);
    EXPECT_EQ(CellsOf(g_conceptPlans[kConcept].cells, kPlanCellCount), c.planAfter);
    EXPECT_EQ(g_carriedItem, c.carriedAfter);
    EXPECT_EQ(g_carriedItemValue, c.valueAfter);
    if (c.task != 0) {
      EXPECT_EQ(g_concepts[kConcept].taskStates[c.task - 2], c.stateAfter);
    }
    // A refused drop is tried again while the button stays down, and still refused.
    if (c.carriedAfter != ItemNone && c.carried != ItemNone) {
      EXPECT_EQ(g_leftClick, 1);
      RunDevelopmentScene();
      EXPECT_EQ(g_carriedItem, c.carriedAfter);
      EXPECT_EQ(CellsOf(person.schedule, 30), c.scheduleAfter);
    }
    g_leftClick = 0;
  }
}

// The staff panel lists group A's employees who are not on holiday, and every employee of groups
// B and C; a block dropped on the page of one on holiday still lands, though the card stays empty.
TEST_F(DevelopmentRoomTest, TheListingSkipsHolidaysInGroupAOnly) {
  Employ(StaffGroupA, 3).holidayDaysLeft = 5;
  Employ(StaffGroupA, 9);
  Employ(StaffGroupB, 3).holidayDaysLeft = 5;
  Employ(StaffGroupB, 9);
  g_scenePanel = DevelopmentPanelStaff;
  const struct { int32_t tab, page, selected; } cases[] = {{0, 0, 9}, {0, 1, 0}, {1, 0, 3}, {1, 1, 9}, {1, 2, 0}};
  for (const auto& c : cases) {
    g_staffTab = c.tab;
    g_staffPage = c.page;
    RunDevelopmentScene();
    EXPECT_EQ(g_selectedStaff, c.selected) << c.tab << "/" << c.page;
  }
  g_staffTab = StaffGroupB;
  g_staffPage = 0;
  g_carriedItem = ItemOfTask(22);
  Press(ScheduleCell(0));
  EXPECT_EQ(g_groupBPersons[3].schedule[0], 22);
  EXPECT_EQ(g_carriedItem, ItemNone);
}

// Minus and plus change the days on the first frame of a press, then wait 19 frames, then change
// them every frame, within 1..366; a day count run down to 0 can only be raised.
TEST_F(DevelopmentRoomTest, HeldDayButtonsRepeatAfterTwentyFramesWithinTheirBounds) {
  const support::Spot kMinus = support::ControlSpot(SceneDevelopment, "the days' minus");
  const support::Spot kPlus = support::ControlSpot(SceneDevelopment, "the days' plus");
  struct Case {
    support::Spot button;
    int32_t from;
    int frames;
    int32_t days;
  };
  const Case cases[] = {
      {kPlus, 30, 1, 31},  {kPlus, 30, 20, 31},  {kPlus, 30, 21, 32}, {kPlus, 30, 25, 36}, {kPlus, 365, 25, 366},
      {kMinus, 30, 1, 29}, {kMinus, 30, 22, 27}, {kMinus, 3, 25, 1},  {kMinus, 0, 25, 0},  {kPlus, 0, 1, 1},
  };
  for (const Case& c : cases) {
    g_scenePanel = DevelopmentPanelDuration;
    g_games[0].daysLeft = c.from;
    Point(c.button);
    RunDevelopmentScene();  // resting on the button starts its count again
    HoldDown(c.button, c.frames);
    EXPECT_EQ(g_games[0].daysLeft, c.days) << c.from << " held " << c.frames;
    Release();
  }
}

// The end date counts the fixed days in the first mode and the staff's estimate in the second, on
// the game's calendar of 366 days.
TEST_F(DevelopmentRoomTest, TheEndDateCountsTheFixedDaysOrTheEstimate) {
  PersonRecord& person = Employ(StaffGroupA, 1);
  struct Case {
    int32_t mode, day, daysLeft;
    int pendingCells;
    int32_t year, month, dayOfMonth;
  };
  const Case cases[] = {
      {DurationFixedDays, 20, 50, 0, 1990, 3, 10},   {DurationFixedDays, 360, 30, 0, 1991, 1, 24},
      {DurationFixedDays, 336, 30, 0, 1990, 12, 31}, {DurationUntilDone, 360, 30, 3, 1991, 1, 8},
      {DurationUntilDone, 100, 30, 0, 1990, 4, 9},
  };
  for (const Case& c : cases) {
    g_developmentDurationMode = c.mode;
    g_dayOfYear = c.day;
    g_games[0].daysLeft = c.daysLeft;
    // Three pending cells at speed 4 with 2 days left on the first: 3 x 6 + 2 - 6 = 14 days.
    SetCells(person.schedule, 30, Repeat(2, c.pendingCells));
    person.skills[1] = 4;
    person.cellDaysLeft = 2;
    EstimateProjectDaysLeft();  // as the panels take it every frame
    const CalendarDate end = ProjectEndDate();
    EXPECT_EQ(end.year, c.year) << c.day;
    EXPECT_EQ(end.month, c.month) << c.day;
    EXPECT_EQ(end.day, c.dayOfMonth) << c.day;
  }
}

// A right press above the status bar leaves the room from the hub, with the door's walk and the
// status bar free again, and closes a panel while nothing is carried; the timeline takes the first
// one back to the list.
TEST_F(DevelopmentRoomTest, TheRightPressLeavesFromTheHubAndClosesPanelsWithAnEmptyHand) {
  struct Case {
    const char* name;
    int32_t state, panel, listScroll, carried, y, presses;
    int32_t scene, panelAfter, listScrollAfter, carriedAfter;
  };
  const Case cases[] = {
      {"the hub leaves", ProjectInDevelopment, DevelopmentPanelHub, 0, ItemNone, 529, 1, SceneStreetView, 0, 0,
       ItemNone},
      {"the status bar's press is not the room's", ProjectInDevelopment, DevelopmentPanelHub, 0, ItemNone, 530, 1,
       SceneDevelopment, DevelopmentPanelHub, 0, ItemNone},
      {"a finished game waiting still lets the player out", ProjectFinished, DevelopmentPanelHub, 0, ItemNone, 300, 1,
       SceneStreetView, 0, 0, ItemNone},
      {"a concept in the hand goes out with the player", ProjectNone, DevelopmentPanelHub, 0, ItemConcept, 300, 1,
       SceneStreetView, 0, 0, ItemConcept},
      {"a panel closes with an empty hand", ProjectInDevelopment, DevelopmentPanelStaff, 0, ItemNone, 300, 1,
       SceneDevelopment, DevelopmentPanelHub, 0, ItemNone},
      {"a carried block keeps the panel open", ProjectInDevelopment, DevelopmentPanelStaff, 0, ItemOfTask(2), 300, 1,
       SceneDevelopment, DevelopmentPanelStaff, 0, ItemOfTask(2)},
      {"the timeline goes back to the list first", ProjectInDevelopment, DevelopmentPanelOverview, 1, ItemNone, 300, 1,
       SceneDevelopment, DevelopmentPanelOverview, 0, ItemNone},
      {"and the next press closes the overview", ProjectInDevelopment, DevelopmentPanelOverview, 1, ItemNone, 300, 2,
       SceneDevelopment, DevelopmentPanelHub, 0, ItemNone},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    g_projectState = c.state;
    g_scenePanel = c.panel;
    g_listScroll = c.listScroll;
    g_carriedItem = c.carried;
    g_figures[kPlayerFigure].buildingRoute = 0;
    for (int i = 0; i < c.presses; ++i) RightPress({300, c.y});
    EXPECT_EQ(g_sceneId, c.scene);
    if (c.scene == SceneDevelopment) {
      EXPECT_EQ(g_scenePanel, c.panelAfter);
      EXPECT_EQ(g_listScroll, c.listScrollAfter);
    } else {
      EXPECT_EQ(g_figures[kPlayerFigure].buildingRoute, 5);
      EXPECT_EQ(g_hudButtonsLocked, 0);
      EXPECT_EQ(g_sceneLoaded, 0);
    }
    EXPECT_EQ(g_carriedItem, c.carriedAfter);
  }
}

// Every panel of the room ends at the status bar: a right press above it closes the panel (the
// timeline goes back to its list first), one on a letter in the mailbox throws the letter away and
// the panel stays as it was.
TEST_F(DevelopmentRoomTest, ThePanelsLeaveTheStatusBarItsRightPress) {
  const struct {
    const char* name;
    int32_t panel, listScroll;
    int32_t panelClosed, listScrollClosed;
  } panels[] = {
      {"the staff panel", DevelopmentPanelStaff, 0, DevelopmentPanelHub, 0},
      {"the duration panel", DevelopmentPanelDuration, 0, DevelopmentPanelHub, 0},
      {"the cost overview", DevelopmentPanelOverview, 0, DevelopmentPanelHub, 0},
      {"the timeline", DevelopmentPanelOverview, 1, DevelopmentPanelOverview, 0},
  };
  for (const auto& panel : panels) {
    for (const support::RightPressPlace& c : support::RightPressPlaces()) {
      SCOPED_TRACE(std::string(panel.name) + ", " + c.name);
      SetUp();
      g_scenePanel = panel.panel;
      g_listScroll = panel.listScroll;
      g_mailbox[0] = {1, 26};
      RightPressThenMailbox(c.at);
      EXPECT_EQ(g_sceneId, SceneDevelopment);
      EXPECT_EQ(g_scenePanel, c.sceneTakesIt ? panel.panelClosed : panel.panel);
      EXPECT_EQ(g_listScroll, c.sceneTakesIt ? panel.listScrollClosed : panel.listScroll);
      EXPECT_EQ(g_mailbox[0].used, c.throwsTheLetterAway ? 0 : 1);
      EXPECT_EQ(g_openLetter, 0);
    }
  }
}

// The desk opens the desk dialog for a concept and the finished game's desk for the game; with
// every record taken it tells so and opens nothing, and a concept kept on the desk by a save can be
// reached, yet not started into an occupied record.
TEST_F(DevelopmentRoomTest, TheDeskOpensItsDialogsAndRefusesAProjectWithoutAFreeRecord) {
  using Mouse = support::SceneMouse<RunFrame>;
  const support::Spot kDesk = support::ControlSpot(SceneDevelopment, "the development desk");
  const support::Spot kStartButton = support::ControlSpot(kDeskLayout, "the start button");
  struct Case {
    const char* name;
    int32_t state;
    bool recordsFull;
    int32_t dialog, notice;
  };
  const Case cases[] = {
      {"an empty desk", ProjectNone, false, DialogDevelopmentDesk, 0},
      {"every record taken", ProjectNone, true, 0, 243},
      {"a concept kept on the desk", ProjectConceptOnDesk, false, DialogDevelopmentDesk, 0},
      {"the concept on the desk with every record taken", ProjectConceptOnDesk, true, DialogDevelopmentDesk, 0},
      {"a finished game", ProjectFinished, false, DialogFinishedGameDesk, 0},
      {"a project in development", ProjectInDevelopment, false, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    for (int32_t i = 0; i < kGameSlotCount; ++i) g_games[i].occupied = c.recordsFull ? 1 : 0;
    g_projectState = c.state;
    g_openDialog = 0;
    g_failureNoticeLine = 0;
    g_sceneLoaded = 0;
    Mouse::Point({450, 480});
    RunFrame();
    Mouse::Press(kDesk);
    g_leftClick = 0;
    EXPECT_EQ(g_openDialog, c.dialog);
    EXPECT_EQ(g_failureNoticeLine, c.notice);
    if (c.dialog == DialogDevelopmentDesk && c.state == ProjectConceptOnDesk) {
      g_popupClick = 1;
      Mouse::Point(kStartButton);
      RunFrame();
      EXPECT_EQ(g_projectState, c.recordsFull ? ProjectConceptOnDesk : ProjectInDevelopment);
    }
    g_openDialog = 0;
    g_popupClick = 0;
  }
}

// At every set-up a block in the hand goes back into the project plan while the project is in
// development and its active plan holds the task, and is let go otherwise; other items stay.
TEST_F(DevelopmentRoomTest, ABlockInTheHandGoesBackIntoThePlanAtTheSetUp) {
  struct Case {
    const char* name;
    int32_t state, carried, value;
    Cells activePlan;
    Cells planAfter;
    int32_t carriedAfter;
  };
  const Case cases[] = {
      {"a feature of the project", ProjectInDevelopment, ItemOfTask(2), 0, {1, 1, 2, 2, 2}, {1, 1, 2, 2, 2}, ItemNone},
      {"the base block", ProjectInDevelopment, ItemBaseBlock, 2, {1, 1, 2, 2, 2}, {2, 2, 2, 1, 1}, ItemNone},
      {"a feature the project does not hold",
       ProjectInDevelopment,
       ItemOfTask(5),
       0,
       {1, 1, 2, 2, 2},
       {1, 1, 2, 2, 2},
       ItemNone},
      {"no project in development", ProjectNone, ItemOfTask(2), 0, {1, 1, 2, 2, 2}, {1, 1}, ItemNone},
      {"a concept", ProjectInDevelopment, ItemConcept, 3, {1, 1, 2, 2, 2}, {1, 1, 2, 2, 2}, ItemConcept},
      {"a feature a schedule holds already",
       ProjectInDevelopment,
       ItemOfTask(3),
       0,
       {1, 1, 2, 2, 2, 3, 3, 3},
       {1, 1, 2, 2, 2},
       ItemNone},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    g_projectState = c.state;
    SetCells(g_activePlan.cells, kPlanCellCount, c.activePlan);
    // What is not carried lies in the plan already.
    const Cells base = c.carried == ItemBaseBlock ? Cells{} : Cells{1, 1};
    const Cells plan = c.carried == ItemOfTask(2) ? base : Repeat(1, static_cast<int>(base.size()), {2, 2, 2});
    SetCells(g_conceptPlans[kConcept].cells, kPlanCellCount, plan);
    Employ(StaffGroupA, 1).schedule[0] = 3;
    g_carriedItem = c.carried;
    g_carriedItemValue = c.value;
    g_sceneLoaded = 2;
    RunDevelopmentScene();
    EXPECT_EQ(CellsOf(g_conceptPlans[kConcept].cells, kPlanCellCount), c.planAfter);
    EXPECT_EQ(g_carriedItem, c.carriedAfter);
  }
}

// The day step that ends a project while a block rides on the pointer in the staff panel puts the
// block back into the plan, though the project has just left development.
TEST_F(DevelopmentRoomTest, TheProjectsEndPutsTheCarriedBlockBackIntoThePlan) {
  SetCells(g_activePlan.cells, kPlanCellCount, {101, 101, 2, 2, 2});
  SetCells(g_conceptPlans[kConcept].cells, kPlanCellCount, {1, 1});
  g_scenePanel = DevelopmentPanelStaff;
  g_carriedItem = ItemOfTask(2);
  RunDevelopmentScene();
  GameRecord& game = g_games[0];
  game.stage = GameStageInDevelopment;
  game.daysLeft = 0;
  game.taskDone[0] = 1;
  UpdateGameRecordsDaily();
  EXPECT_EQ(g_projectState, ProjectTimeUp);
  EXPECT_EQ(g_carriedItem, ItemNone);
  EXPECT_EQ(CellsOf(g_conceptPlans[kConcept].cells, kPlanCellCount), (Cells{1, 1, 2, 2, 2}));
  EXPECT_EQ(g_concepts[kConcept].taskStates[0], TaskPlaced);
}

}  // namespace

namespace {

// The columns of black ink in a row band of the screen, from x left to right: the first and one
// past the last; {right, left} when the band holds none.
std::pair<int, int> BlackInkColumns(int left, int right, int top, int bottom) {
  int first = right, end = left;
  for (int y = top; y < bottom; ++y) {
    for (int x = left; x < right; ++x) {
      if (support::ScreenPixel(x, y) != ColorTo565(kBlack)) continue;
      first = std::min(first, x);
      end = std::max(end, x + 1);
    }
  }
  return {first, end};
}

}  // namespace

// The cost overview is a table: the genre and the platform start in one column, and every amount
// and every count of days ends where the others end, whatever its width, inside the panel. The
// amounts stood from x 437 and the days from x 447 before, each row as long as its figure. With
// VANTORIC_SHOT_DIR set the panel is kept there as development-overview.png.
TEST_F(DevelopmentRoomTest, TheCostOverviewReadsAsATable) {
  Employ(StaffGroupA, 1).dailyWage = 250;
  Employ(StaffGroupB, 2).dailyWage = 3;
  GameRecord& game = g_games[0];
  game.genre = GenreSkill;
  game.platform = 1;
  game.wageCost[0] = 5;
  game.wageCost[1] = 12'345;
  game.wageCost[2] = 1'234'567;
  game.extrasCost = 70;
  game.daysInDevelopment = 7;
  game.daysLeft = 120;
  g_scenePanel = DevelopmentPanelOverview;
  g_listScroll = 0;
  Point({5, 5});
  RunDevelopmentScene();
  if (const char* dir = std::getenv("VANTORIC_SHOT_DIR")) {
    EXPECT_TRUE(WriteSurfacePng((std::string(dir) + "/development-overview.png").c_str(), *g_backBuffer, 800, 600));
  }
  // Each row's ink right of the labels, which end before x 430.
  const auto row = [](int y) { return BlackInkColumns(430, 660, y + 2, y + 15); };
  const int figureRows[] = {194, 211, 228, 245, 262, 296, 313, 330, 347, 364, 397, 414, 431};
  const int end = row(194).second;
  std::set<int> starts;
  for (int y : figureRows) {
    SCOPED_TRACE(y);
    const auto [first, last] = row(y);
    EXPECT_LT(first, last) << "no figure";
    EXPECT_EQ(last, end);
    starts.insert(first);
  }
  EXPECT_GE(starts.size(), 4u) << "figures of different widths start at different places";
  EXPECT_LT(end, 620) << "past the panel's close button";
  // The text values start in one column, right of the labels.
  const int genreStart = row(127).first, platformStart = row(144).first;
  EXPECT_EQ(genreStart, platformStart);
  EXPECT_GE(genreStart, 447);
  EXPECT_LE(genreStart, 449);
}
