#pragma once

// Task bars: a plan (135 cells, 9 rows of 15) or a staff schedule (30 cells, 2 rows of 15) drawn
// cell by cell as 16 x 26 tiles, so that every run of consecutive cells of one task reads as one
// bar (a left end, middles, a right end) in the colour of the task's staff group, and the task's
// short name written in white on the bar's first cell. Finished cells (task + 100) show done tiles
// in the members that show them.
//
// Every member draws from SurfaceSceneButtons, the running scene's button sheet (the concept
// editor's konzept.bmp, the development room's "entwicklung B1.bmp"), colour-keyed, and counts its
// cells in g_loopI: the plan members 0..134, the preview 0..29, the schedule members over the
// person record's ints 20..49. On return g_loopI is one past the last (135, 30 or 50) and
// g_blitSurfaceId is SurfaceSceneButtons, so the pieces a caller draws next over the grid's right
// edge need not select it again. No member changes a cell.
#include <cstdint>
#include <span>

// One rule for every member: a cell k of task t (value t, or t + 100 where finished cells are
// shown) is a left end when its predecessor k - 1 is not of t and its successor k + 1 is, a right
// end when the predecessor is and the successor is not, a middle when both are; a run of one cell
// is nothing. Neighbours are taken in cell order across row ends; cell 0 has no predecessor and the
// sequence's last cell no successor.
enum BarShape : int32_t {
  BarNone = -1,
  BarLeftEnd = 0,
  BarRightEnd = 1,
  BarMiddle = 2,
};
struct BarCell {
  int32_t shape;  // BarShape
  int32_t task;   // 1..42 when a tile is drawn
  bool done;      // a finished cell: the done tile
};
// Cell k of `cells`, for a member that draws the values first..last.
BarCell ClassifyBarCell(std::span<const int32_t> cells, int32_t k, int32_t first, int32_t last, bool showsDone);

// The bar painters.
// The concept editor's basics page: the base block among cells 0..29 of the edited concept's plan,
// at (110, 370); the preview's cell 29 has the plan's cell 30 as successor.
void DrawBasePreviewBars();
// The feature page: the edited concept's plan, values 1..42, at (110, 184).
void DrawConceptPlanBars();
// The development room's staff panel: the plan of the concept on the desk (g_projectConcept),
// values 1..42, at (110, 184); finished values draw nothing.
void DrawProjectPlanBars();
// The overview panel's timeline: g_activePlan, values 1..42 and their done tiles, at (110, 184).
void DrawActivePlanBars();
// The schedule of person g_selectedStaff of group A, B or C, at (420, 415): only the group's values
// (A 1..21, B 22..31, C 32..42) and their done tiles. A person index outside the records draws
// nothing.
void DrawStaffScheduleBarsA();
void DrawStaffScheduleBarsB();
void DrawStaffScheduleBarsC();

// The label painters: line 31 + t of text\sonstiges.txt (32 the base block, 33..73 the features)
// in white, no shadow, the device context's own font, at the bar's first cell + (5, 5), on exactly
// the cells where the bar painter of the same sequence draws a left end. The three development
// members read lines 32..73 into g_textLines[0..41] (line 31 + t into element t - 1) on every call,
// also when no label is drawn; the concept member opens the file once per label and reads its
// line into g_textLines[0]. g_textFile is closed on return.
// The edited concept's plan (after DrawConceptPlanBars).
void DrawConceptPlanLabels();
// The plan of g_projectConcept; finished values get no label.
void DrawProjectPlanLabels();
// g_activePlan; finished cells belong to their task's bar.
void DrawActivePlanLabels();
// The schedule of person g_selectedStaff in the group of g_staffTab (0 A: 1..21, 1 B: 22..31, 2 C:
// 32..42); a tab outside 0..2 labels nothing (the file is still read).
void DrawStaffScheduleLabels();
