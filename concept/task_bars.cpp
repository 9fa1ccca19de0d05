#include "concept/task_bars.h"

#include "concept/tasks.h"
#include "concept/uses_from_above.h"
#include "engine/colours.h"
#include "engine/scratch.h"
#include "engine/surfaces.h"
#include "engine/text.h"
#include "generated/text_lines/sonstiges.h"
#include "state/records.h"

namespace {

constexpr int32_t kCellsPerRow = 15;
constexpr int32_t kTileWidth = 16;
constexpr int32_t kTileHeight = 26;
constexpr int32_t kTileStep = 17;          // tiles lie 17 pixels apart: left end, right end, middle
constexpr int32_t kGroupStep = 51;         // three tiles a staff group
constexpr int32_t kScheduleFirstInt = 20;  // the schedule's cell 0 is int 20 of the person record
constexpr int32_t kLabelOffset = 5;
constexpr int32_t kShortNameFirstLine = kLineFirstShortTaskName;  // of task 1
constexpr int32_t kKeyed = 1;

// Where a sheet keeps its tiles: the open tiles of the three staff groups in one row, and the
// done tiles (none in the concept sheet).
struct TileSheet {
  int32_t openX, openY;
  bool hasDone;
  int32_t doneX, doneY;
};
constexpr TileSheet kConceptSheet{325, 487, false, 0, 0};
constexpr TileSheet kDevelopmentSheet{241, 0, true, 172, 68};

// A sequence as a member reads it this frame.
struct Sequence {
  std::span<const int32_t> cells;  // the whole plan or schedule; empty when its index is damaged
  int32_t first = 0, last = -1;    // the values drawn
};

// A member of a family: where its sequence comes from and how it is laid out.
struct Member {
  Sequence (*read)();
  int32_t drawnCells;  // cells 0..drawnCells-1 are drawn
  int32_t loopFirst;   // g_loopI counts from here
  int32_t x0, y0;
  const TileSheet* sheet;
  bool showsDone;
};

std::span<const int32_t> PlanOfSlot(int32_t slot) {
  if (slot < 0 || slot >= kConceptRecordCount) return {};
  return g_conceptPlans[slot].cells;
}

std::span<const int32_t> ScheduleOf(const PersonRecord* persons) {
  if (!persons || g_selectedStaff < 0 || g_selectedStaff >= kPersonRecordCount) return {};
  return persons[g_selectedStaff].schedule;
}

Sequence EditedPlanBase() { return {PlanOfSlot(g_editedConcept), kPlanBaseTask, kPlanBaseTask}; }
Sequence EditedPlan() { return {PlanOfSlot(g_editedConcept), kPlanBaseTask, kLastTaskId}; }
Sequence ProjectPlan() { return {PlanOfSlot(g_projectConcept), kPlanBaseTask, kLastTaskId}; }
Sequence ActivePlan() { return {g_activePlan.cells, kPlanBaseTask, kLastTaskId}; }

// The values of a staff group's tasks: A the base and 2..21, B 22..31, C 32..42.
constexpr int32_t kGroupFirstValue[3] = {1, 22, 32};
constexpr int32_t kGroupLastValue[3] = {21, 31, 42};
Sequence GroupSchedule(int32_t group) {
  return {ScheduleOf(PersonsOfGroup(group)), kGroupFirstValue[group], kGroupLastValue[group]};
}
Sequence ScheduleA() { return GroupSchedule(StaffGroupA); }
Sequence ScheduleB() { return GroupSchedule(StaffGroupB); }
Sequence ScheduleC() { return GroupSchedule(StaffGroupC); }
Sequence ScheduleOfTab() {
  if (g_staffTab < StaffGroupA || g_staffTab > StaffGroupC) return {};
  return GroupSchedule(g_staffTab);
}

constexpr int32_t kPlanOriginX = 110, kPlanOriginY = 184;
constexpr int32_t kScheduleOriginX = 420, kScheduleOriginY = 415;

const Member kBasePreview{EditedPlanBase, 30, 0, 110, 370, &kConceptSheet, false};
const Member kConceptPlan{EditedPlan, kPlanCellCount, 0, kPlanOriginX, kPlanOriginY, &kConceptSheet, false};
const Member kProjectPlan{ProjectPlan, kPlanCellCount, 0, kPlanOriginX, kPlanOriginY, &kDevelopmentSheet, false};
const Member kActivePlan{ActivePlan, kPlanCellCount, 0, kPlanOriginX, kPlanOriginY, &kDevelopmentSheet, true};
const Member kScheduleA{ScheduleA, 30, kScheduleFirstInt, kScheduleOriginX, kScheduleOriginY, &kDevelopmentSheet, true};
const Member kScheduleB{ScheduleB, 30, kScheduleFirstInt, kScheduleOriginX, kScheduleOriginY, &kDevelopmentSheet, true};
const Member kScheduleC{ScheduleC, 30, kScheduleFirstInt, kScheduleOriginX, kScheduleOriginY, &kDevelopmentSheet, true};
const Member kScheduleOfTab{ScheduleOfTab,      30,  kScheduleFirstInt, kScheduleOriginX, kScheduleOriginY,
                            &kDevelopmentSheet, true};

// The cell g_loopI stands for.
int32_t CurrentCell(const Member& member) { return g_loopI - member.loopFirst; }

void CellCorner(const Member& member, int32_t k, int32_t* x, int32_t* y) {
  *x = member.x0 + kTileWidth * (k % kCellsPerRow);
  *y = member.y0 + kTileHeight * (k / kCellsPerRow);
}

void PaintBars(const Member& member) {
  const Sequence sequence = member.read();
  const TileSheet& sheet = *member.sheet;
  for (g_loopI = member.loopFirst; g_loopI < member.loopFirst + member.drawnCells; ++g_loopI) {
    LOOP_HOLDS(g_loopI);
    g_blitSurfaceId = SurfaceSceneButtons;
    const int32_t k = CurrentCell(member);
    const BarCell cell = ClassifyBarCell(sequence.cells, k, sequence.first, sequence.last, member.showsDone);
    if (cell.shape == BarNone) continue;
    int32_t left = 0, top = 0;
    if (cell.done && sheet.hasDone) {
      left = sheet.doneX + kTileStep * cell.shape;
      top = sheet.doneY;
    } else {
      left = sheet.openX + kGroupStep * TaskStaffGroup(cell.task) + kTileStep * cell.shape;
      top = sheet.openY;
    }
    int32_t x = 0, y = 0;
    CellCorner(member, k, &x, &y);
    DrawSurfaceRect(x, y, left, top, left + kTileWidth, top + kTileHeight, kKeyed);
  }
}

// The label of a bar at cell k: the line in white, transparent, in the context's own font. A label
// that would run past the end of its row of cells keeps only the letters that fit in the row, so
// that none stands in the gap beside the plan or the schedule.
void DrawLabel(const Member& member, int32_t k, const char* line) {
  if (!GetSurfaceDC(g_backBuffer, &g_backBufferDC)) return;
  int32_t x = 0, y = 0;
  CellCorner(member, k, &x, &y);
  const int32_t rowEnd = member.x0 + kTileWidth * kCellsPerRow;
  int32_t length = DrawnLineLength(line);
  while (length > 0 && x + kLabelOffset + MeasureText(GetDefaultFont(), line, length) > rowEnd) --length;
  SetTextColor(g_backBufferDC, kWhite);
  SetBkMode(g_backBufferDC, TRANSPARENT);
  TextOutA(g_backBufferDC, x + kLabelOffset, y + kLabelOffset, line, length);
  ReleaseSurfaceDC(g_backBuffer, g_backBufferDC);
  g_backBufferDC = nullptr;
}

// The development members: the 42 short names read once, then a label on every bar's first cell.
void PaintLabels(const Member& member) {
  OpenTextFile("text\\sonstiges.txt");
  SkipTextLines(kShortNameFirstLine);
  for (int32_t t = kPlanBaseTask; t <= kLastTaskId; ++t) ReadTextLine(g_textLines[t - 1]);
  const Sequence sequence = member.read();
  for (g_loopI = member.loopFirst; g_loopI < member.loopFirst + member.drawnCells; ++g_loopI) {
    LOOP_HOLDS(g_loopI);
    g_blitSurfaceId = SurfaceSceneButtons;
    const int32_t k = CurrentCell(member);
    const BarCell cell = ClassifyBarCell(sequence.cells, k, sequence.first, sequence.last, member.showsDone);
    if (cell.shape == BarLeftEnd) DrawLabel(member, k, g_textLines[cell.task - 1]);
  }
  CloseTextFile();
}

bool BelongsTo(int32_t value, int32_t task, bool showsDone) {
  return value == task || (showsDone && value == task + kTaskDoneOffset);
}

}  // namespace

BarCell ClassifyBarCell(std::span<const int32_t> cells, int32_t k, int32_t first, int32_t last, bool showsDone) {
  constexpr BarCell kNothing{BarNone, 0, false};
  const int32_t count = static_cast<int32_t>(cells.size());
  if (k < 0 || k >= count) return kNothing;
  const int32_t c = cells[k];
  int32_t task = 0;
  bool done = false;
  if (c >= first && c <= last) {
    task = c;
  } else if (showsDone && c - kTaskDoneOffset >= first && c - kTaskDoneOffset <= last) {
    task = c - kTaskDoneOffset;
    done = true;
  } else {
    return kNothing;
  }
  const bool before = k > 0 && BelongsTo(cells[k - 1], task, showsDone);
  const bool after = k + 1 < count && BelongsTo(cells[k + 1], task, showsDone);
  if (!before && after) return {BarLeftEnd, task, done};
  if (before && !after) return {BarRightEnd, task, done};
  if (before && after) return {BarMiddle, task, done};
  return kNothing;
}

void DrawBasePreviewBars() { PaintBars(kBasePreview); }
void DrawConceptPlanBars() { PaintBars(kConceptPlan); }
void DrawProjectPlanBars() { PaintBars(kProjectPlan); }
void DrawActivePlanBars() { PaintBars(kActivePlan); }
void DrawStaffScheduleBarsA() { PaintBars(kScheduleA); }
void DrawStaffScheduleBarsB() { PaintBars(kScheduleB); }
void DrawStaffScheduleBarsC() { PaintBars(kScheduleC); }

void DrawConceptPlanLabels() {
  const Sequence sequence = kConceptPlan.read();
  for (g_loopI = 0; g_loopI < kPlanCellCount; ++g_loopI) {
    LOOP_HOLDS(g_loopI);
    g_blitSurfaceId = SurfaceSceneButtons;
    const BarCell cell = ClassifyBarCell(sequence.cells, g_loopI, sequence.first, sequence.last, false);
    if (cell.shape != BarLeftEnd) continue;
    OpenTextAtLine("text\\sonstiges.txt", kShortNameFirstLine - 1 + cell.task, g_textLines[0]);
    DrawLabel(kConceptPlan, g_loopI, g_textLines[0]);
    CloseTextFile();
  }
}

void DrawProjectPlanLabels() { PaintLabels(kProjectPlan); }
void DrawActivePlanLabels() { PaintLabels(kActivePlan); }
void DrawStaffScheduleLabels() { PaintLabels(kScheduleOfTab); }
