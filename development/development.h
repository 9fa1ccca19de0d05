#pragma once

// The development room: the desk where a concept becomes the project, the hub of the room's
// places, and the three panels (the staff's schedules, the duration, the cost overview).
#include <cstdint>

#include "clock/calendar.h"
#include "concept/uses_from_above.h"

// The project's record (g_currentGame) is declared with the game state's services and its
// reservation (ReserveProjectRecord) with the records; its state (ProjectState, g_projectState), the duration mode
// (g_developmentDurationMode) and the status bar's lock (g_hudButtonsLocked) with the clock's. The concept slot lying
// on the desk or being developed (g_projectConcept) is declared with the dialogs' services. The staff panel's person
// shown (g_selectedStaff) and its tab (g_staffTab) are declared with the concept editor's services, whose bar painters
// read them. The staff panel's page, the position of the shown person among the listed ones (never clamped):
extern int32_t g_staffPage;

// What the room shows over its picture, in g_scenePanel.
enum DevelopmentPanel : int32_t {
  DevelopmentPanelHub = 0,
  DevelopmentPanelStaff = 1,
  DevelopmentPanelDuration = 2,
  DevelopmentPanelOverview = 3,
};
// How the project ends, in g_developmentDurationMode.
enum DevelopmentDurationMode : int32_t {
  DurationFixedDays = 0,
  DurationUntilDone = 1,
};
constexpr int32_t kLastStaffTab = 2;
constexpr int32_t kLastDurationMode = DurationUntilDone;
constexpr int32_t kFirstProjectDays = 1;
constexpr int32_t kLastProjectDays = 366;

// The room's table of sheets, regions and controls (engine/controls.h), named in its row of the
// scene table.
struct SceneLayout;
extern const SceneLayout kDevelopmentLayout;

// The scene handler: the first frame's set-up (and the set-up again when a dialog asks for it with
// g_sceneLoaded 2), the room, the desk, the hub, the open panel, and the right press that leaves
// the room or closes the panel.
void RunDevelopmentScene();

// A task block or the base block in the hand goes back into the project plan, as a drop there
// would place it, while the project is in development, its active plan holds the task and no
// schedule holds it already; otherwise, or when the plan has no room, it is let go. Any other item
// stays in the hand. (ReturnCarriedBlockAtProjectEnd, the same for a project that a day step has
// just ended, is declared with the clock's services.)
void ReturnCarriedBlockToPlan();

// The three panels, each run every frame while it is open.
void UpdateStaffPanel();
void UpdateDurationPanel();
void UpdateCostOverviewPanel();

// The staff panel's drop of the carried block onto the shown person's schedule and its pick of the
// block under the pointer from it, each while the left button is pressed over the schedule.
void PlaceScheduleBlock();
void TakeScheduleBlock();

// The days the duration panel and the cost overview count with: the fixed days left, or the
// staff's estimate (g_estimatedDaysLeft, as the panels last took it) while the project runs until
// every task is done.
int32_t PlannedProjectDays();
// The day the project is ready on, that many days from today.
CalendarDate ProjectEndDate();
