// Task blocks in the hand: which task and staff group a carried item is, and its way back into the
// project plan.
#include <span>

#include "concept/tasks.h"
#include "development/development.h"
#include "development/room.h"
#include "engine/colours.h"
#include "engine/input.h"
#include "engine/pointer.h"
#include "engine/surfaces.h"
#include "engine/text.h"
#include "state/records.h"

// Turns the carried item into a task and a staff group, and moves a carried block from the hand
// back into the project plan. The other functions build on CarriedTask, where 0 means the hand
// holds no block. SettleCarriedBlock decides whether a block may return, lets
// DropCarriedBlockIntoPlan try, and empties the hand of the block either way. The last function
// names the task of a plan cell beside the pointer.
int32_t CarriedTask(int32_t item) {
  if (item == ItemBaseBlock) return kPlanBaseTask;
  if (item >= ItemTaskFirst && item <= ItemTaskLast) return item - ItemTaskFirst + kFirstFeatureTask;
  return 0;
}

int32_t CarriedBlockGroup(int32_t item) {
  const int32_t task = CarriedTask(item);
  return task == 0 ? -1 : TaskStaffGroup(task);
}

bool DropCarriedBlockIntoPlan() {
  const int32_t task = CarriedTask(g_carriedItem);
  if (task == 0 || g_projectConcept < 0 || g_projectConcept >= kConceptRecordCount) return false;
  PlanRecord& plan = g_conceptPlans[g_projectConcept];
  if (task == kPlanBaseTask) {
    const int32_t cells = g_carriedItemValue;
    // A base block carried with no cells places nothing but still counts as dropped, so the hand
    // is emptied. A refused placement returns early and leaves the hand as it was.
    if (cells > 0 && !PlaceTaskCells(plan.cells, kPlanBaseTask, cells)) return false;
  } else {
    if (!PlaceTaskBlock(&plan, task)) return false;
    // PlaceTaskBlock touches cells only, so the state is set here. Features start at task 2, so
    // task 5 has index 3.
    g_concepts[g_projectConcept].taskStates[task - kFirstFeatureTask] = TaskPlaced;
  }
  g_carriedItem = ItemNone;
  g_carriedItemValue = 0;
  return true;
}

namespace {

bool Holds(std::span<const int32_t> cells, int32_t task) {
  for (int32_t cell : cells) {
    if (cell == task || cell == task + kTaskDoneOffset) return true;
  }
  return false;
}

// A block exists once: in the plan, on a schedule or in the hand.
bool OnASchedule(int32_t task) {
  for (int32_t group = StaffGroupA; group <= StaffGroupC; ++group) {
    const PersonRecord* persons = PersonsOfGroup(group);
    for (int32_t i = kFirstPerson; i <= kLastPerson; ++i) {
      if (Holds(persons[i].schedule, task)) return true;
    }
  }
  return false;
}

}  // namespace

void SettleCarriedBlock(bool inDevelopment) {
  const int32_t task = CarriedTask(g_carriedItem);
  if (task == 0) return;
  // The drop comes last because it alone changes the plan. When it is refused, control falls
  // through and the block is discarded.
  if (inDevelopment && Holds(g_activePlan.cells, task) && !OnASchedule(task) && DropCarriedBlockIntoPlan()) return;
  g_carriedItem = ItemNone;
  g_carriedItemValue = 0;
}

void ReturnCarriedBlockToPlan() { SettleCarriedBlock(g_projectState == ProjectInDevelopment); }

void DrawHoverTaskName(int32_t value) {
  // A finished cell shows the same name as an open one. An empty cell's 0 finds no task and draws
  // nothing.
  const int32_t task = value > kTaskDoneOffset ? value - kTaskDoneOffset : value;
  const TaskInfo* info = FindTask(task);
  if (!info) return;
  char name[kTextLineBytes];
  ReadFileLine("text\\sonstiges.txt", info->longNameLine, name);
  if (!GetSurfaceDC(g_backBuffer, &g_backBufferDC)) return;
  SelectObject(g_backBufferDC, g_fontArial16);
  SetTextColor(g_backBufferDC, kWhite);
  SetBkColor(g_backBufferDC, kBlack);
  SetBkMode(g_backBufferDC, OPAQUE);
  TextOutA(g_backBufferDC, g_mouseX + 50, g_mouseY + 2, name, DrawnLineLength(name));
  SetBkMode(g_backBufferDC, TRANSPARENT);
  ReleaseSurfaceDC(g_backBuffer, g_backBufferDC);
  g_backBufferDC = nullptr;
}
