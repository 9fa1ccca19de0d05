#pragma once

// The 42 tasks of a game's work, the exclusive groups of features, and the rules of a plan: its
// grid on screen, its packed cells and the operations that place and take out task blocks. The
// concept editor applies them to the concept being designed, the development room to the project's
// plan and the staff schedules.
#include <cstdint>
#include <span>

#include "concept/uses_from_above.h"
#include "state/records.h"

// Task 1 is the base block, whose size follows from the genres; tasks 2..42 are the features.
// (kPlanBaseTask, kFirstFeatureTask, kLastTaskId, kTaskDoneOffset and kRemovalMark are declared with
// the records.)

// What the game knows of one task.
struct TaskInfo {
  int32_t staffGroup;       // StaffGroup whose staff do the task
  int32_t tab;              // the feature page's list (equal to the staff group); -1 for the base
  int32_t row;              // index within that list; -1 for the base
  int32_t cells;            // block size; 0 for the base, whose size is ConceptRecord.baseSize + 1
  int32_t carriedItem;      // the ItemKind it rides on the mouse as
  int32_t researchItem;     // ResearchItemId that makes it available; -1 for the base
  int32_t shortNameLine;    // text\sonstiges.txt: the label of its bars
  int32_t listNameLine;     // text\sonstiges.txt: its name in the feature list; 0 for the base
  int32_t longNameLine;     // text\sonstiges.txt: the hover name over a plan cell
  int32_t descriptionLine;  // text\konzeptentwicklung.txt: the first of six lines; 0 for the base
  int32_t exclusiveGroup;   // 1..7, 0 none
};

// Indexed by task id 1..42 (element 0 is no task).
extern const TaskInfo kTaskCatalogue[kLastTaskId + 1];

// Task t's row; nullptr for a value that is no task.
const TaskInfo* FindTask(int32_t task);
// The staff group of task 1..42 (0 for any other value).
int32_t TaskStaffGroup(int32_t task);
// (TaskBlockSize, the cells of a feature's block, is declared with the engine's services: the
// pointer draws a carried feature at its size.)
// The feature of a list tab 0..2 at index k of its list; 0 when there is none.
int32_t TaskOfListRow(int32_t tab, int32_t k);
// The number of features in a list tab (20, 10, 11); 0 for a value that is no tab.
int32_t ListTaskCount(int32_t tab);

// The seven exclusive groups, each its tasks in ascending order: placing one member excludes the
// others. The order within a group matters to their upkeep.
inline constexpr int32_t kExclusiveGroup1[] = {3, 9};
inline constexpr int32_t kExclusiveGroup2[] = {5, 11, 21};
inline constexpr int32_t kExclusiveGroup3[] = {7, 15, 20};
inline constexpr int32_t kExclusiveGroup4[] = {22, 23, 24, 25, 27, 29, 31};
inline constexpr int32_t kExclusiveGroup5[] = {26, 30};
inline constexpr int32_t kExclusiveGroup6[] = {32, 34, 36, 41};
inline constexpr int32_t kExclusiveGroup7[] = {33, 35, 37, 39, 42};
constexpr int kExclusiveGroupCount = 7;
inline constexpr std::span<const int32_t> kExclusiveGroups[kExclusiveGroupCount] = {
    kExclusiveGroup1, kExclusiveGroup2, kExclusiveGroup3, kExclusiveGroup4,
    kExclusiveGroup5, kExclusiveGroup6, kExclusiveGroup7};

// (TaskState, the state of a feature in a concept, is declared with the concept record.)

// The plan grid on screen: cell (column c, row r) covers x 110 + 16c .. 125 + 16c and y 184 + 26r ..
// 209 + 26r, so the grid covers x 110..349, y 184..417.
constexpr int32_t kPlanCellsPerRow = 15;
constexpr int32_t kPlanGridX = 110;
constexpr int32_t kPlanGridY = 184;
constexpr int32_t kPlanCellWidth = 16;
constexpr int32_t kPlanCellHeight = 26;
// The plan cell under a point of the grid; -1 for a point outside it.
int32_t PlanCellAt(int32_t x, int32_t y);

// A plan is packed: the base block from cell 0, the placed blocks back to back after it in the
// order they were placed, and only empty cells after the last block. The operations below keep a
// packed sequence packed; they read no task state (the caller sets it).

// The cells of a sequence that hold 0.
int32_t CountFreeCells(std::span<const int32_t> cells);
int32_t CountFreeCells(const PlanRecord& plan);

// Puts a block of `size` cells of `task` at the first empty cell of a sequence. Refused, and
// nothing changed, when the sequence already holds a cell of the task (open or finished), when
// fewer than `size` cells are empty, or when the cells from the first empty one are not `size`
// empty cells inside the sequence (a sequence that is not packed); also for a size below 1.
bool PlaceTaskCells(std::span<int32_t> cells, int32_t task, int32_t size);
// The same for a feature 2..42 in a plan, at its size from the catalogue.
bool PlaceTaskBlock(PlanRecord* plan, int32_t task);

// Takes the first run of cells holding `task` out of a sequence and closes the gap: the cells after
// it move left, in the same order, and as many empty cells come in at the end. Gives the number of
// cells taken out; a task with no cell leaves the sequence as it was and gives 0. Cells of the
// task beyond its first run (which no packed sequence holds) stay.
int32_t RemoveTaskCells(std::span<int32_t> cells, int32_t task);
int32_t RemoveTaskBlock(PlanRecord* plan, int32_t task);

// Brings the excluded states of a concept in line with its placed tasks, group by group in order
// 1..7 and within a group member by member: a placed member excludes every other member; a free
// member whose partners are all excluded frees them.
void UpdateExclusiveGroups(ConceptRecord* record);
