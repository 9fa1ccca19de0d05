#pragma once

// What the development room's code shares: the pieces of its sheets, the hit areas of the room and
// of its three panels, and the carried task blocks. The room's table (kDevelopmentLayout) names
// every piece once; the panels draw from it.
#include <array>
#include <cstdint>

#include "engine/controls.h"

// The pieces of the room's picture (Grafik\entwicklung.bmp) and of its button sheet
// (Grafik\entwicklung B1.bmp), in the order of the room's table.
enum DevelopmentPicture : int32_t {
  kDevRoom,
  // The staff panel: its picture, the two kinds of plan row, the edges drawn over the labels that
  // run past the plan and the schedule, the three tab headers, the pressed buttons and the star.
  kStaffPanelPicture,
  kPlanRowEven,
  kPlanRowOdd,
  kPlanRightEdge,
  kScheduleRightEdge,
  kStaffTabHeaderA,
  kStaffTabHeaderB,
  kStaffTabHeaderC,
  kCardClosePressed,
  kCardNextPressed,
  kCardPreviousPressed,
  kSkillStar,
  // The duration panel.
  kDurationPanelPicture,
  kDurationModeMark,
  kDurationMinusPressed,
  kDurationPlusPressed,
  kDurationClosePressed,
  // The cost overview and its timeline.
  kOverviewPanelPicture,
  kTimelineBackdrop,
  kTimelineRightEdge,
  kOverviewButtonPressed,
  kTimelineSwitchPressed,
  kDevelopmentPictureCount,
};
void DrawDevelopmentPicture(DevelopmentPicture picture, int32_t x, int32_t y);

// ---------------------------------------------------------------------------------------------
// The room. Its hit areas include both bounds: the desk x 515..567, y 313..348.

constexpr HitArea kDevDesk{XRange{514, 567}, YRange{312, 348}};
constexpr HitArea kDevStaffDesks{XRange{-1, 213}, YRange{102, 306}};
constexpr HitArea kDevTestPc{XRange{696, 729}, YRange{287, 321}};
constexpr HitArea kDevCalendar{XRange{644, 689}, YRange{157, 203}};
constexpr HitArea kDevLedgerShelf{XRange{551, 604}, YRange{261, 313}};
// The places of the room and its panels that name themselves under the pointer (development.cpp's
// table, which the testing room's way in at the test PC reads too).
enum DevelopmentPlace : int32_t {
  kDevPlaceStaff,
  kDevPlaceTestPc,
  kDevPlaceCalendar,
  kDevPlaceLedger,
  kDevPlaceDesk,
  kDevPlaceTimelineSwitch,  // of the cost overview
  kDevelopmentPlaceCount,
};
extern const std::array<HintPlace, kDevelopmentPlaceCount> kDevelopmentHints;

// ---------------------------------------------------------------------------------------------
// The staff panel, at (87, 109). Its areas are written left < x <= right, top < y <= bottom.

constexpr int32_t kStaffPanelX = 87, kStaffPanelY = 109;
constexpr HitArea kStaffTabAreas[3] = {HitArea{XRange{410, 514}, YRange{107, 129}},
                                       HitArea{XRange{529, 587}, YRange{107, 129}},
                                       HitArea{XRange{606, 679}, YRange{107, 129}}};
constexpr HitArea kStaffCloseArea{XRange{587, 616}, YRange{469, 485}};
constexpr HitArea kStaffNextArea{XRange{651, 681}, YRange{469, 485}};
constexpr HitArea kStaffPreviousArea{XRange{618, 648}, YRange{469, 485}};
// The shown person's schedule (2 rows of 15 cells from (420, 415)) and the project plan (9 rows of
// 15 cells from (110, 184)), where blocks are dropped and picked.
constexpr HitArea kScheduleArea{XRange{420, 659}, YRange{415, 464}};
constexpr HitArea kPlanArea{XRange{109, 349}, YRange{183, 417}};
constexpr int32_t kScheduleX = 420, kScheduleY = 415;
constexpr int32_t kPlanRowsX = 110, kPlanRowsY = 184;
constexpr int32_t kPlanRows = 9;
// Where the bars' right edges go, over the labels that run on.
constexpr int32_t kPlanEdgeX = 350, kPlanEdgeY = 183;
constexpr int32_t kScheduleEdgeX = 659, kScheduleEdgeY = 415;

// ---------------------------------------------------------------------------------------------
// The duration panel, at (244, 184); its areas include both bounds.

constexpr int32_t kDurationPanelX = 244, kDurationPanelY = 184;
constexpr HitArea kDurationMinusArea{XRange{372, 387}, YRange{319, 334}};
constexpr HitArea kDurationPlusArea{XRange{392, 407}, YRange{319, 334}};
constexpr HitArea kFixedDaysBox{XRange{287, 302}, YRange{319, 334}};
constexpr HitArea kUntilDoneBox{XRange{287, 302}, YRange{341, 356}};
constexpr HitArea kStartButtonArea{XRange{359, 453}, YRange{385, 397}};
constexpr HitArea kAbortButtonArea{XRange{328, 477}, YRange{385, 397}};
constexpr HitArea kDurationCloseArea{XRange{505, 536}, YRange{389, 407}};

// ---------------------------------------------------------------------------------------------
// The cost overview, at (133, 50); its areas include both bounds.

constexpr int32_t kOverviewPanelX = 133, kOverviewPanelY = 50;
constexpr HitArea kOverviewCloseArea{XRange{614, 643}, YRange{456, 474}};
constexpr HitArea kTimelineSwitchArea{XRange{149, 167}, YRange{190, 337}};
constexpr HitArea kTimelineBackArea{XRange{329, 360}, YRange{420, 437}};
constexpr int32_t kTimelineX = 80, kTimelineY = 110;
constexpr int32_t kTimelineEdgeX = 350, kTimelineEdgeY = 110;

// ---------------------------------------------------------------------------------------------
// Carried task blocks

// The task a carried item is a block of: 2..42 for the task items, 1 for the base block; 0 for any
// other item.
int32_t CarriedTask(int32_t item);
// The staff group whose schedules take a carried item (the base block and tasks 2..21 group A,
// 22..31 B, 32..42 C); -1 for an item that is no block.
int32_t CarriedBlockGroup(int32_t item);
// The carried block into the project plan (the plan of g_projectConcept) from its first empty cell,
// as a drop on the plan places it: a task needs its size in empty cells and is marked placed in the
// concept; the base block needs as many empty cells as it has. On success the hand is emptied.
bool DropCarriedBlockIntoPlan();
// The long name of a task t or of its finished cell t + 100 (t = 1..42) beside the pointer, white on
// black; any other value draws nothing.
void DrawHoverTaskName(int32_t value);
// A piece's row of the room's table.
const SheetRegion& DevelopmentRegion(DevelopmentPicture picture);
// The block in the hand into the project plan, as DropCarriedBlockIntoPlan places it, while the
// project counts as in development, its active plan holds the task and no schedule holds it; else
// the block is let go. Any other item stays in the hand.
void SettleCarriedBlock(bool inDevelopment);
