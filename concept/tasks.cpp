/*
 * Holds the fixed table of tasks and the cell work by which their blocks enter and leave a plan, a
 * row of cells with a task number in each and 0 where free. Placing takes the block size from the
 * table and fills the first gap; removal takes the block out and moves the later cells forward.
 * Which features shut each other out is kept apart from the cells, in the concept record's task
 * states. A caller that places or removes a block therefore sets that feature's state itself and
 * then runs UpdateExclusiveGroups to bring the rest of the group into line.
 */
#include "concept/tasks.h"

#include "engine/pointer.h"

namespace {

// The exclusive group 1..7 a task belongs to, 0 for none.
constexpr int32_t ExclusiveGroupOf(int32_t task) {
  // Groups are numbered from 1 so that 0 can mean none; a task listed in two groups would get the
  // first.
  for (int g = 0; g < kExclusiveGroupCount; ++g) {
    for (int32_t member : kExclusiveGroups[g]) {
      if (member == task) return g + 1;
    }
  }
  return 0;
}

// A feature's row: its list tab (= staff group), its index in the list and its block size; every
// other column follows from its number.
constexpr TaskInfo Feature(int32_t task, int32_t tab, int32_t row, int32_t cells) {
  // For Feature(5, 0, 3, 4) the derived columns come out as 19, 28, 36, 77, 119 and 143.
  return TaskInfo{tab,
                  tab,
                  row,
                  cells,
                  task + 14,
                  task + 23,
                  task + 31,
                  task + 72,
                  task + 114,
                  108 + 7 * task,
                  ExclusiveGroupOf(task)};
}

// Fills index 0, so that a task number can index the catalogue directly.
constexpr TaskInfo kNoTask{-1, -1, -1, 0, 0, -1, 0, 0, 0, 0, 0};
constexpr TaskInfo kBaseTask{StaffGroupA, -1, -1, 0, ItemBaseBlock, -1, 32, 0, 115, 0, 0};

}  // namespace

// The position has to equal the task number, since lookups index by it unchecked. The row has to
// match the tab's first task as well: task 25 is row 3 of tab 1, and 22 + 3 = 25.
const TaskInfo kTaskCatalogue[kLastTaskId + 1] = {
    kNoTask,
    kBaseTask,
    // Staff group A, list tab 0.
    Feature(2, 0, 0, 3),
    Feature(3, 0, 1, 3),
    Feature(4, 0, 2, 3),
    Feature(5, 0, 3, 4),
    Feature(6, 0, 4, 3),
    Feature(7, 0, 5, 5),
    Feature(8, 0, 6, 4),
    Feature(9, 0, 7, 4),
    Feature(10, 0, 8, 3),
    Feature(11, 0, 9, 6),
    Feature(12, 0, 10, 5),
    Feature(13, 0, 11, 4),
    Feature(14, 0, 12, 6),
    Feature(15, 0, 13, 7),
    Feature(16, 0, 14, 6),
    Feature(17, 0, 15, 5),
    Feature(18, 0, 16, 7),
    Feature(19, 0, 17, 5),
    Feature(20, 0, 18, 9),
    Feature(21, 0, 19, 10),
    // Staff group B, list tab 1.
    Feature(22, 1, 0, 6),
    Feature(23, 1, 1, 6),
    Feature(24, 1, 2, 8),
    Feature(25, 1, 3, 10),
    Feature(26, 1, 4, 14),
    Feature(27, 1, 5, 12),
    Feature(28, 1, 6, 14),
    Feature(29, 1, 7, 14),
    Feature(30, 1, 8, 18),
    Feature(31, 1, 9, 16),
    // Staff group C, list tab 2.
    Feature(32, 2, 0, 6),
    Feature(33, 2, 1, 6),
    Feature(34, 2, 2, 8),
    Feature(35, 2, 3, 8),
    Feature(36, 2, 4, 10),
    Feature(37, 2, 5, 10),
    Feature(38, 2, 6, 14),
    Feature(39, 2, 7, 12),
    Feature(40, 2, 8, 14),
    Feature(41, 2, 9, 16),
    Feature(42, 2, 10, 16),
};

namespace {

// The first task of each list tab and the number of its features.
constexpr int32_t kTabFirstTask[3] = {2, 22, 32};
// The counts have to agree with the catalogue: 20 + 10 + 11 = 41 features, tasks 2 to 42 without a
// gap.
constexpr int32_t kTabTaskCount[3] = {20, 10, 11};

bool IsFeature(int32_t task) { return task >= kFirstFeatureTask && task <= kLastTaskId; }

}  // namespace

const TaskInfo* FindTask(int32_t task) {
  return task >= kPlanBaseTask && task <= kLastTaskId ? &kTaskCatalogue[task] : nullptr;
}

// An unknown task also gives 0, so the result alone does not tell it from a task of group 0.
int32_t TaskStaffGroup(int32_t task) {
  const TaskInfo* info = FindTask(task);
  return info ? info->staffGroup : 0;
}

// The base block and unknown numbers have size 0, which PlaceTaskCells refuses.
int32_t TaskBlockSize(int32_t task) { return IsFeature(task) ? kTaskCatalogue[task].cells : 0; }

int32_t ListTaskCount(int32_t tab) { return tab >= 0 && tab < 3 ? kTabTaskCount[tab] : 0; }

int32_t TaskOfListRow(int32_t tab, int32_t k) {
  if (k < 0 || k >= ListTaskCount(tab)) return 0;
  return kTabFirstTask[tab] + k;
}

int32_t PlanCellAt(int32_t x, int32_t y) {
  constexpr int32_t kRight = kPlanGridX + kPlanCellsPerRow * kPlanCellWidth - 1;  // 349
  constexpr int32_t kBottom = kPlanGridY + 9 * kPlanCellHeight - 1;               // 417
  // The bounds are tested first because division rounds toward zero: a point just left of or above
  // the grid would otherwise count as its first column or row. Inside, the second row's third
  // column gives 1 * 15 + 2 = 17.
  if (x < kPlanGridX || x > kRight || y < kPlanGridY || y > kBottom) return -1;
  return (y - kPlanGridY) / kPlanCellHeight * kPlanCellsPerRow + (x - kPlanGridX) / kPlanCellWidth;
}

int32_t CountFreeCells(std::span<const int32_t> cells) {
  int32_t free = 0;
  for (int32_t cell : cells) {
    if (cell == 0) ++free;
  }
  return free;
}

int32_t CountFreeCells(const PlanRecord& plan) { return CountFreeCells(std::span<const int32_t>(plan.cells)); }

bool PlaceTaskCells(std::span<int32_t> cells, int32_t task, int32_t size) {
  if (size < 1) return false;
  for (int32_t cell : cells) {
    // A task may stand in the cells only once, and its finished cells count as well.
    if (cell == task || cell == task + kTaskDoneOffset) return false;
  }
  if (CountFreeCells(std::span<const int32_t>(cells)) < size) return false;
  size_t first = 0;
  while (first < cells.size() && cells[first] != 0) ++first;
  const size_t end = first + static_cast<size_t>(size);
  if (end > cells.size()) return false;
  // Only the first gap is tried. In {1, 1, 0, 0, 3, 3, 3, 0, 0} a block of 3 is refused although 4
  // cells are free, because cell 4 is taken. Nothing is written until every test has passed, so a
  // refusal leaves the cells as they were.
  for (size_t i = first; i < end; ++i) {
    if (cells[i] != 0) return false;
  }
  for (size_t i = first; i < end; ++i) cells[i] = task;
  return true;
}

bool PlaceTaskBlock(PlanRecord* plan, int32_t task) { return PlaceTaskCells(plan->cells, task, TaskBlockSize(task)); }

int32_t RemoveTaskCells(std::span<int32_t> cells, int32_t task) {
  size_t first = 0;
  while (first < cells.size() && cells[first] != task) ++first;
  if (first == cells.size()) return 0;
  // The run is marked while it is taken out, so no mark can stay behind.
  size_t n = 0;
  // Only the first unbroken run is taken; a finished cell, task + kTaskDoneOffset, does not match
  // and ends it.
  while (first + n < cells.size() && cells[first + n] == task) {
    cells[first + n] = kRemovalMark;
    ++n;
  }
  // Reading n cells ahead of the write makes the move work in place, and the tail fills with 0.
  // Removing 5 from {1, 1, 5, 5, 5, 5, 7, 7, 0} leaves {1, 1, 7, 7, 0, 0, 0, 0, 0}.
  for (size_t i = first; i < cells.size(); ++i) cells[i] = i + n < cells.size() ? cells[i + n] : 0;
  return static_cast<int32_t>(n);
}

int32_t RemoveTaskBlock(PlanRecord* plan, int32_t task) { return RemoveTaskCells(plan->cells, task); }

void UpdateExclusiveGroups(ConceptRecord* record) {
  auto state = [record](int32_t task) -> int32_t& { return record->taskStates[task - kFirstFeatureTask]; };
  for (std::span<const int32_t> group : kExclusiveGroups) {
    for (int32_t member : group) {
      // A placed feature excludes the rest of its group at once; if two were placed, the earlier
      // in the group would win.
      if (state(member) == TaskPlaced) {
        for (int32_t other : group) {
          if (other != member) state(other) = TaskExcluded;
        }
      } else if (state(member) == TaskFree) {
        // A free member whose fellows are all excluded is one that has just left the plan, so the
        // others become free again: free, excluded, excluded turns into three free. A group that
        // is already all free stays as it is, so repeated calls change nothing more.
        bool allExcluded = true;
        for (int32_t other : group) {
          if (other != member && state(other) != TaskExcluded) allExcluded = false;
        }
        if (!allExcluded) continue;
        for (int32_t other : group) {
          if (other != member) state(other) = TaskFree;
        }
      }
    }
  }
}
