// The task catalogue, the plan grid, the packed-plan operations and the exclusive groups.
#include "concept/tasks.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "state/records.h"

namespace {

TEST(TaskCatalogue, RowsAsTheGameKnowsThem) {
  struct Row {
    int32_t task;
    TaskInfo expected;
  };
  // staff group, tab, row, cells, carried item, research item, short, list and long name lines,
  // description line, exclusive group.
  const Row rows[] = {
      {1, {StaffGroupA, -1, -1, 0, 59, -1, 32, 0, 115, 0, 0}},
      {2, {StaffGroupA, 0, 0, 3, 16, 25, 33, 74, 116, 122, 0}},
      {9, {StaffGroupA, 0, 7, 4, 23, 32, 40, 81, 123, 171, 1}},
      {21, {StaffGroupA, 0, 19, 10, 35, 44, 52, 93, 135, 255, 2}},
      {22, {StaffGroupB, 1, 0, 6, 36, 45, 53, 94, 136, 262, 4}},
      {26, {StaffGroupB, 1, 4, 14, 40, 49, 57, 98, 140, 290, 5}},
      {31, {StaffGroupB, 1, 9, 16, 45, 54, 62, 103, 145, 325, 4}},
      {32, {StaffGroupC, 2, 0, 6, 46, 55, 63, 104, 146, 332, 6}},
      {38, {StaffGroupC, 2, 6, 14, 52, 61, 69, 110, 152, 374, 0}},
      {42, {StaffGroupC, 2, 10, 16, 56, 65, 73, 114, 156, 402, 7}},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE("task " + std::to_string(r.task));
    const TaskInfo* got = FindTask(r.task);
    // Fatal on null, because the comparison and its message below read through the pointer.
    ASSERT_NE(got, nullptr);
    // One comparison covers all eleven fields, so the message prints each of them to show which
    // one differs.
    EXPECT_EQ(std::memcmp(got, &r.expected, sizeof(TaskInfo)), 0)
        << got->staffGroup << " " << got->tab << "," << got->row << " cells " << got->cells << " item "
        << got->carriedItem << " research " << got->researchItem << " lines " << got->shortNameLine << " "
        << got->listNameLine << " " << got->longNameLine << " " << got->descriptionLine << " group "
        << got->exclusiveGroup;
  }
  // The numbers just outside 1..42 have to give null and not a neighbouring row.
  EXPECT_EQ(FindTask(0), nullptr);
  EXPECT_EQ(FindTask(43), nullptr);
}

TEST(TaskCatalogue, ListsAndBlockSizes) {
  // The features of group A take 102 cells in all, those of B 118 and those of C 120.
  int32_t cells[3] = {};
  // Walks the three tabs by their own counts and checks both directions: the list row leads to a
  // task, and that task's catalogue entry names the same tab and row.
  for (int32_t tab = 0; tab < 3; ++tab) {
    for (int32_t k = 0; k < ListTaskCount(tab); ++k) {
      const int32_t task = TaskOfListRow(tab, k);
      // 0 means that no feature stands on the row; the test stops there, since the task is the
      // index into the catalogue below.
      ASSERT_NE(task, 0);
      EXPECT_EQ(kTaskCatalogue[task].tab, tab);
      EXPECT_EQ(kTaskCatalogue[task].row, k);
      cells[tab] += TaskBlockSize(task);
    }
  }
  EXPECT_EQ(cells[0], 102);
  EXPECT_EQ(cells[1], 118);
  EXPECT_EQ(cells[2], 120);

  // Each entry is ((tab, row), task). The tabs hold 20, 10 and 11 features, so rows 19, 9 and 10
  // are their last ones; a row past the end, a negative row or a tab outside 0..2 gives 0.
  const std::pair<std::pair<int32_t, int32_t>, int32_t> rows[] = {
      {{0, 19}, 21}, {{0, 20}, 0}, {{1, 9}, 31}, {{1, 10}, 0}, {{2, 10}, 42}, {{2, -1}, 0}, {{3, 0}, 0}, {{-1, 0}, 0},
  };
  for (const auto& [at, task] : rows)
    EXPECT_EQ(TaskOfListRow(at.first, at.second), task) << at.first << "," << at.second;
  EXPECT_EQ(TaskBlockSize(1), 0);  // the base block's size comes from the genres
  EXPECT_EQ(TaskBlockSize(43), 0);
}

TEST(PlanGrid, PointsAddressTheirCells) {
  // Cells are 16 wide and 26 high from (110, 184), 15 to a row and 9 rows. Point (200, 300) lies
  // 90 right and 116 down, which is column 5 of row 4, so cell 65. The last point inside is (349,
  // 417); x 350 or y 418 is already outside and gives -1.
  const struct {
    int32_t x, y, cell;
  } cases[] = {
      {110, 184, 0},   {125, 209, 0},  {126, 184, 1},  {110, 210, 15}, {349, 184, 14}, {334, 392, 134},
      {349, 417, 134}, {109, 184, -1}, {350, 184, -1}, {110, 183, -1}, {110, 418, -1}, {200, 300, 4 * 15 + 5},
  };
  for (const auto& c : cases) EXPECT_EQ(PlanCellAt(c.x, c.y), c.cell) << c.x << "," << c.y;
}

// A sequence written as runs of (value, count); the rest of the plan is empty.
using Runs = std::vector<std::pair<int32_t, int>>;

// The counts are not checked against the plan's size, so a case may fill at most its 135 cells.
PlanRecord PlanOf(const Runs& runs) {
  PlanRecord plan{};
  int at = 0;
  for (const auto& [value, count] : runs) {
    for (int i = 0; i < count; ++i) plan.cells[at++] = value;
  }
  return plan;
}

// Writes the whole plan back as runs, empty cells included: 10 base cells and a block of 3 read
// "1x10 2x3 0x122 ". Neighbouring runs of one value merge into one.
std::string Describe(const PlanRecord& plan) {
  std::string out;
  for (int i = 0; i < kPlanCellCount;) {
    int j = i;
    while (j < kPlanCellCount && plan.cells[j] == plan.cells[i]) ++j;
    out += std::to_string(plan.cells[i]) + "x" + std::to_string(j - i) + " ";
    i = j;
  }
  return out;
}

TEST(PlanOperations, PlacingAndTakingOutKeepThePlanPacked) {
  enum Op { Place, Remove };
  struct Case {
    const char* name;
    Runs before;
    Op op;
    int32_t task;
    int32_t result;  // placed (1) or refused (0); cells taken out
    Runs after;
  };
  // The two long plans differ by one cell: their runs fill 125 and 126 of the 135, leaving 10 and
  // 9 for the 10 cells of task 21. A finished block holds its task number plus 100, so 102 still
  // counts as task 2. In the damaged plan the first gap of 2 cells decides, although more than 3
  // are free at the end.
  const Case cases[] = {
      {"the first feature after a base of 10 cells starts at cell 10", {{1, 10}}, Place, 2, 1, {{1, 10}, {2, 3}}},
      {"10 free cells take task 21 to the last cell",
       {{1, 21}, {26, 14}, {28, 14}, {30, 18}, {31, 16}, {40, 14}, {41, 16}, {42, 12}},
       Place,
       21,
       1,
       {{1, 21}, {26, 14}, {28, 14}, {30, 18}, {31, 16}, {40, 14}, {41, 16}, {42, 12}, {21, 10}}},
      {"9 free cells refuse task 21",
       {{1, 21}, {26, 14}, {28, 14}, {30, 18}, {31, 16}, {40, 14}, {41, 16}, {42, 13}},
       Place,
       21,
       0,
       {{1, 21}, {26, 14}, {28, 14}, {30, 18}, {31, 16}, {40, 14}, {41, 16}, {42, 13}}},
      {"a full plan refuses a block of 3", {{1, 135}}, Place, 2, 0, {{1, 135}}},
      {"a task already in the plan is refused", {{1, 10}, {2, 3}}, Place, 2, 0, {{1, 10}, {2, 3}}},
      {"as is one already finished there", {{1, 10}, {102, 3}}, Place, 2, 0, {{1, 10}, {102, 3}}},
      {"the base block and unknown tasks are no features", {{1, 10}}, Place, 1, 0, {{1, 10}}},
      {"task 43", {{1, 10}}, Place, 43, 0, {{1, 10}}},
      {"a gap too small inside a damaged plan refuses",
       {{1, 5}, {0, 2}, {5, 4}},
       Place,
       2,
       0,
       {{1, 5}, {0, 2}, {5, 4}}},
      {"a block out of the middle: the later ones move left",
       {{1, 10}, {2, 3}, {25, 10}, {33, 6}},
       Remove,
       25,
       10,
       {{1, 10}, {2, 3}, {33, 6}}},
      {"the last block: nothing else moves", {{1, 10}, {2, 3}, {25, 10}}, Remove, 25, 10, {{1, 10}, {2, 3}}},
      {"a task not in the plan changes nothing", {{1, 10}, {2, 3}}, Remove, 7, 0, {{1, 10}, {2, 3}}},
      {"of a task held twice only the first run",
       {{1, 4}, {3, 3}, {2, 3}, {3, 3}},
       Remove,
       3,
       3,
       {{1, 4}, {2, 3}, {3, 3}}},
      {"a block ending at the last cell", {{1, 125}, {21, 10}}, Remove, 21, 10, {{1, 125}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PlanRecord plan = PlanOf(c.before);
    // A marker outside the cells: closing up behind a removed block, above all one that ends at
    // the last cell, must neither change it nor draw it into the plan.
    plan.reservedTail[0] = 77;
    // Both operations are brought to one number: 1 or 0 for placing, the count of cells taken out
    // for removing.
    const int32_t result = c.op == Place ? (PlaceTaskBlock(&plan, c.task) ? 1 : 0) : RemoveTaskBlock(&plan, c.task);
    EXPECT_EQ(result, c.result);
    EXPECT_EQ(Describe(plan), Describe(PlanOf(c.after)));
    EXPECT_EQ(plan.reservedTail[0], 77);
  }
}

TEST(PlanOperations, TakingOutAndPlacingAgainPutsTheBlockLast) {
  PlanRecord plan = PlanOf({{1, 10}, {2, 3}, {25, 10}, {33, 6}});
  // 135 - (10 + 3 + 10 + 6) = 106. Without task 2 the rest closes up to cells 0..25, so the block
  // comes back at cells 26..28 and the count is the same again.
  EXPECT_EQ(CountFreeCells(plan), 106);
  EXPECT_EQ(RemoveTaskBlock(&plan, 2), 3);
  EXPECT_TRUE(PlaceTaskBlock(&plan, 2));
  EXPECT_EQ(Describe(plan), Describe(PlanOf({{1, 10}, {25, 10}, {33, 6}, {2, 3}})));
  EXPECT_EQ(CountFreeCells(plan), 106);
}

TEST(PlanOperations, SchedulesUseTheSameRules) {
  int32_t schedule[30] = {};
  // Here the caller gives the block's size, so task 1 can be placed, which PlaceTaskBlock refuses.
  EXPECT_TRUE(PlaceTaskCells(schedule, 1, 8));  // a base block of 8 cells
  EXPECT_TRUE(PlaceTaskCells(schedule, 5, 4));
  // 30 - 8 - 4 leaves 18 cells. Both refused calls must leave the schedule untouched, or the block
  // of 18 after them would no longer fit.
  EXPECT_FALSE(PlaceTaskCells(schedule, 20, 19));  // 18 free
  EXPECT_FALSE(PlaceTaskCells(schedule, 20, 0));
  EXPECT_TRUE(PlaceTaskCells(schedule, 20, 18));
  EXPECT_EQ(CountFreeCells(schedule), 0);
  // With the 8 base cells gone, task 5 moves to cells 0..3 and task 20 to 4..21; the last 8 cells
  // are empty.
  EXPECT_EQ(RemoveTaskCells(schedule, 1), 8);
  EXPECT_EQ(schedule[0], 5);
  EXPECT_EQ(schedule[4], 20);
  EXPECT_EQ(schedule[21], 20);
  EXPECT_EQ(schedule[22], 0);
  EXPECT_EQ(schedule[29], 0);
}

// The states of tasks 2..42 as a list of (task, state) that are not free.
using States = std::vector<std::pair<int32_t, int32_t>>;

TEST(ExclusiveGroups, APlacedMemberExcludesItsPartnersAndTheirFreeingNeedsAllOfThem) {
  struct Case {
    const char* name;
    States before;
    States after;
  };
  // Partners come free only when no member is placed and all but one are excluded, as right after
  // a placed one is taken out. In group 2 only task 11 is excluded while 5 and 21 are free, so it
  // stays excluded. Of two placed members the one with the lower task number stays, whatever order
  // the case lists them in.
  const Case cases[] = {
      {"group 4: placing 24 excludes the six others",
       {{24, TaskPlaced}},
       {{22, TaskExcluded},
        {23, TaskExcluded},
        {24, TaskPlaced},
        {25, TaskExcluded},
        {27, TaskExcluded},
        {29, TaskExcluded},
        {31, TaskExcluded}}},
      {"taking 24 out frees all six",
       {{22, TaskExcluded},
        {23, TaskExcluded},
        {25, TaskExcluded},
        {27, TaskExcluded},
        {29, TaskExcluded},
        {31, TaskExcluded}},
       {}},
      {"group 2: with 21 free, taking 5 out frees nothing", {{11, TaskExcluded}}, {{11, TaskExcluded}}},
      {"two placed members: the later one is excluded",
       {{25, TaskPlaced}, {22, TaskPlaced}},
       {{22, TaskPlaced},
        {23, TaskExcluded},
        {24, TaskExcluded},
        {25, TaskExcluded},
        {27, TaskExcluded},
        {29, TaskExcluded},
        {31, TaskExcluded}}},
      {"groups do not touch each other or the tasks of none",
       {{3, TaskPlaced}, {2, TaskPlaced}, {33, TaskPlaced}},
       {{2, TaskPlaced},
        {3, TaskPlaced},
        {9, TaskExcluded},
        {33, TaskPlaced},
        {35, TaskExcluded},
        {37, TaskExcluded},
        {39, TaskExcluded},
        {42, TaskExcluded}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ConceptRecord record{};
    for (const auto& [task, state] : c.before) record.taskStates[task - 2] = state;
    // The update sees only the states, not which task was just placed or taken out, so each case
    // sets the states as they stand right after that step.
    UpdateExclusiveGroups(&record);
    States after;
    // Collected in rising task order, so the expected lists have to be written in that order too.
    for (int32_t t = 2; t <= 42; ++t) {
      if (record.taskStates[t - 2] != TaskFree) after.emplace_back(t, record.taskStates[t - 2]);
    }
    EXPECT_EQ(after, c.after);
  }
}

}  // namespace
