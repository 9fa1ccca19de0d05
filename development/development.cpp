// The development room: its set-up, the picture, the hints of the help button, the desk, the hub of
// places that open the panels and the game-testing room, and the right press that leaves.
#include "development/development.h"

#include "development/room.h"
#include "development/uses_from_above.h"
#include "engine/controls.h"
#include "engine/frame.h"
#include "engine/input.h"
#include "engine/pointer.h"
#include "engine/scene_ids.h"
#include "engine/scene_values.h"
#include "engine/sound.h"
#include "engine/surfaces.h"
#include "engine/text.h"
#include "generated/text_lines/hints.h"
#include "generated/text_lines/sonstiges.h"
#include "state/records.h"

// Holds the room's shared state and runs one frame of it at a time. RunDevelopmentScene sets the
// room up when g_sceneLoaded asks for it, draws the background, then gives the desk, the hub, the
// open panel and the right press their turn in that order. g_scenePanel selects what runs,
// g_projectState decides what may be used, and a step that acts on a left press clears it so that
// later steps do not act on it too. The picture tables above the handlers also serve the panels,
// which reach them by DevelopmentPicture.
int32_t g_currentGame = 0;
int32_t g_projectState = 0;
int32_t g_projectConcept = 0;
int32_t g_developmentDurationMode = 0;
int32_t g_hudButtonsLocked = 0;
int32_t g_selectedStaff = 0;
int32_t g_staffPage = 0;
int32_t g_staffTab = 0;

namespace {

constexpr SceneSheet kDevelopmentSheets[] = {
    {SurfaceSceneBackground, "Grafik\\entwicklung.bmp", kNoColorKey},
    {SurfaceSceneButtons, "Grafik\\entwicklung B1.bmp", kKeyMagenta},
    {SurfaceSceneExtra, "Grafik\\entwicklung B2.bmp", kKeyMagenta},
};
// DrawDevelopmentPicture and DevelopmentRegion use the enum value as the index, so a new row must
// stand at the position of its DevelopmentPicture. Right and bottom are exclusive: {0, 27, 240,
// 53} is 240 wide and 26 high, one plan row.
constexpr SheetRegion kDevelopmentRegions[kDevelopmentPictureCount] = {
    {kDevRoom, "development room", SurfaceSceneBackground, {0, 0, 800, 600}, BlitOpaque},
    {kStaffPanelPicture, "staff panel", SurfaceSceneButtons, {0, 221, 601, 608}, BlitKeyed},
    {kPlanRowEven, "even plan row", SurfaceSceneButtons, {0, 0, 240, 26}, BlitOpaque},
    {kPlanRowOdd, "odd plan row", SurfaceSceneButtons, {0, 27, 240, 53}, BlitOpaque},
    {kPlanRightEdge, "plan's right edge", SurfaceSceneButtons, {264, 295, 300, 595}, BlitKeyed},
    {kScheduleRightEdge, "schedule's right edge", SurfaceSceneButtons, {573, 526, 599, 580}, BlitKeyed},
    {kStaffTabHeaderA, "first staff tab header", SurfaceSceneButtons, {0, 626, 108, 649}, BlitOpaque},
    {kStaffTabHeaderB, "second staff tab header", SurfaceSceneButtons, {0, 650, 64, 672}, BlitOpaque},
    {kStaffTabHeaderC, "third staff tab header", SurfaceSceneButtons, {0, 674, 76, 697}, BlitOpaque},
    {kCardClosePressed, "staff close pressed", SurfaceSceneButtons, {109, 651, 142, 671}, BlitKeyed},
    {kCardNextPressed, "staff next pressed", SurfaceSceneButtons, {109, 630, 142, 650}, BlitKeyed},
    {kCardPreviousPressed, "staff previous pressed", SurfaceSceneButtons, {109, 609, 142, 629}, BlitKeyed},
    {kSkillStar, "skill star on the card", SurfaceSceneButtons, {153, 68, 171, 87}, BlitKeyed},
    {kDurationPanelPicture, "duration panel", SurfaceSceneButtons, {621, 0, 939, 236}, BlitKeyed},
    {kDurationModeMark, "duration mode mark", SurfaceSceneButtons, {395, 16, 410, 31}, BlitKeyed},
    {kDurationMinusPressed, "days minus pressed", SurfaceSceneButtons, {395, 32, 410, 47}, BlitKeyed},
    {kDurationPlusPressed, "days plus pressed", SurfaceSceneButtons, {415, 32, 430, 47}, BlitKeyed},
    {kDurationClosePressed, "duration close pressed", SurfaceSceneButtons, {110, 652, 141, 670}, BlitKeyed},
    {kOverviewPanelPicture, "cost overview", SurfaceSceneButtons, {602, 237, 1135, 676}, BlitKeyed},
    {kTimelineBackdrop, "timeline backdrop", SurfaceSceneButtons, {151, 616, 449, 960}, BlitKeyed},
    {kTimelineRightEdge, "timeline's right edge", SurfaceSceneButtons, {421, 616, 449, 960}, BlitKeyed},
    {kOverviewButtonPressed, "overview button pressed", SurfaceSceneButtons, {109, 651, 142, 671}, BlitKeyed},
    {kTimelineSwitchPressed, "timeline switch pressed", SurfaceSceneButtons, {431, 0, 452, 149}, BlitKeyed},
};
static_assert(RegionsInOrder(kDevelopmentRegions));

// The room's places and the panels' buttons lie on their pictures where they are hit.
constexpr PictureControl kDevelopmentControls[] = {
    {"the development desk", &kDevelopmentRegions[kDevRoom], 0, 0, kDevDesk, false, PictureEdges::JoinTheRoom},
    {"the staff desks", &kDevelopmentRegions[kDevRoom], 0, 0, kDevStaffDesks, false, PictureEdges::JoinTheRoom},
    {"the test PC", &kDevelopmentRegions[kDevRoom], 0, 0, kDevTestPc, false, PictureEdges::JoinTheRoom},
    {"the wall calendar", &kDevelopmentRegions[kDevRoom], 0, 0, kDevCalendar, false},
    {"the ledger shelf", &kDevelopmentRegions[kDevRoom], 0, 0, kDevLedgerShelf, false},
    {"the staff panel's close", &kDevelopmentRegions[kStaffPanelPicture], kStaffPanelX, kStaffPanelY, kStaffCloseArea,
     false},
    {"the staff panel's next", &kDevelopmentRegions[kStaffPanelPicture], kStaffPanelX, kStaffPanelY, kStaffNextArea,
     false},
    {"the staff panel's previous", &kDevelopmentRegions[kStaffPanelPicture], kStaffPanelX, kStaffPanelY,
     kStaffPreviousArea, false},
    {"the days' minus", &kDevelopmentRegions[kDurationPanelPicture], kDurationPanelX, kDurationPanelY,
     kDurationMinusArea, false},
    {"the days' plus", &kDevelopmentRegions[kDurationPanelPicture], kDurationPanelX, kDurationPanelY, kDurationPlusArea,
     false},
    {"the fixed days' box", &kDevelopmentRegions[kDurationPanelPicture], kDurationPanelX, kDurationPanelY,
     kFixedDaysBox, false},
    {"the until-done box", &kDevelopmentRegions[kDurationPanelPicture], kDurationPanelX, kDurationPanelY, kUntilDoneBox,
     false},
    {"the duration panel's close", &kDevelopmentRegions[kDurationPanelPicture], kDurationPanelX, kDurationPanelY,
     kDurationCloseArea, false},
    {"the cost overview's close", &kDevelopmentRegions[kOverviewPanelPicture], kOverviewPanelX, kOverviewPanelY,
     kOverviewCloseArea, false},
    {"the timeline switch", &kDevelopmentRegions[kOverviewPanelPicture], kOverviewPanelX, kOverviewPanelY,
     kTimelineSwitchArea, false},
    {"the timeline's back", &kDevelopmentRegions[kTimelineBackdrop], kTimelineX, kTimelineY, kTimelineBackArea, false},
};

// Handed to the player's figure as its building route when the right press leaves for the street
// view.
constexpr int32_t kDevelopmentDoorRoute = 5;

// Drops both buttons' events at once, so that nothing later in the frame reacts to a press already
// acted on.
void ClearClicks() {
  g_leftClick = 0;
  g_rightClick = 0;
}

// On entry, and again after a desk dialog took or gave a game record (g_sceneLoaded 2), with the
// sheets still loaded.
void SetUpRoom() {
  if (g_sceneLoaded == 0) {
    EnterScene(kDevelopmentLayout);
  } else {
    // Marks the repeated set-up as done; left at 2, RunDevelopmentScene would run it again every
    // frame. EnterScene is skipped because the sheets are still loaded.
    g_sceneLoaded = 1;
    ClearClicks();
  }
  g_scenePanel = DevelopmentPanelHub;
  g_staffTab = 0;
  ReserveProjectRecord();
  // Settles a block still in the hand when the room is set up: it returns to the plan if the
  // project is in development and the plan can take it, and is let go otherwise.
  ReturnCarriedBlockToPlan();
}

// The desk takes a concept and gives back the finished game through its dialogs. While every game
// record is taken it opens nothing for a new project and says so.
void UpdateDesk() {
  // In any other state, such as ProjectInDevelopment, the desk shows no hint and leaves the click
  // for the hub and the panels.
  const bool deskActs = g_projectState == ProjectNone || g_projectState == ProjectConceptOnDesk ||
                        g_projectState == ProjectFinished || g_projectState == ProjectHandedOver;
  const HintPlace& desk = kDevelopmentHints[kDevPlaceDesk];
  if (!deskActs || !PointerIn(desk.area)) return;
  ShowPlaceHint(desk);
  if (g_leftClick != 1) return;
  ClearClicks();
  PlayClickSound();
  if (g_projectState == ProjectFinished || g_projectState == ProjectHandedOver) {
    OpenDialog(DialogFinishedGameDesk);
  } else if (g_projectState == ProjectNone && g_games[g_currentGame].occupied != 0) {
    // Only ProjectNone looks at the record. With a concept already on the desk the development
    // dialog opens whatever the record holds.
    ShowFailureNotice(kLineGameRecordsFull);
  } else {
    OpenDialog(DialogDevelopmentDesk);
  }
}

// A place of the hub: its hint while the pointer is on it, and true on a press there.
bool HubPlacePressed(DevelopmentPlace place) {
  const HintPlace& hint = kDevelopmentHints[place];
  if (!PointerIn(hint.area)) return false;
  ShowPlaceHint(hint);
  // The hint above needs only the pointer, while opening needs the press itself (1). The press is
  // then used up, so one press opens at most one place.
  if (g_leftClick != 1) return false;
  ClearClicks();
  PlayClickSound();
  return true;
}

void UpdateHub() {
  if (g_scenePanel != DevelopmentPanelHub || g_projectState != ProjectInDevelopment) return;
  if (HubPlacePressed(kDevPlaceStaff)) g_scenePanel = DevelopmentPanelStaff;
  UpdateTestingRoomEntry();
  // Stops here when the staff panel has just opened or the testing room's entry has changed the
  // scene or panel; otherwise the places below could replace that choice in the same frame.
  if (g_sceneId != SceneDevelopment || g_scenePanel != DevelopmentPanelHub) return;
  if (HubPlacePressed(kDevPlaceCalendar)) g_scenePanel = DevelopmentPanelDuration;
  // Resting on the ledger shelf already turns the overview back to its list.
  if (PointerIn(kDevelopmentHints[kDevPlaceLedger].area)) g_listScroll = 0;
  if (HubPlacePressed(kDevPlaceLedger)) g_scenePanel = DevelopmentPanelOverview;
}

// A right press above the status bar leaves the room from the hub, and closes a panel with an
// empty hand.
void UpdateRightPress() {
  // Presses on the status bar are left alone, with the click still set.
  if (g_rightClick != 1 || g_mouseY >= kStatusBarTop) return;
  if (g_scenePanel == DevelopmentPanelHub) {
    // The hand is settled before the scene changes, so a block of the plan is not carried out into
    // the street.
    ReturnCarriedBlockToPlan();
    PlayClickSound();
    SwitchScene(SceneStreetView);
    g_figures[kPlayerFigure].buildingRoute = kDevelopmentDoorRoute;
    // RunDevelopmentScene may have set the lock earlier in this frame, and its next reset would
    // come only on a return to this room.
    g_hudButtonsLocked = 0;
  } else if (g_carriedItem == ItemNone) {
    // Reached only with an empty hand. While something is carried the panel stays open and the
    // click is not used up.
    ClearClicks();
    PlayClickSound();
    g_scenePanel = DevelopmentPanelHub;
  }
}

}  // namespace

// The places in the order of DevelopmentPlace, and where the help button shows them.
constexpr std::array<HintPlace, kDevelopmentPlaceCount> kDevelopmentHints = {
    HintPlace{kDevStaffDesks, kLineHintDevelopmentStaff, HintSide::Right, 50, 160},
    HintPlace{kDevTestPc, kLineHintTestMonitor, HintSide::Left, 556, 302},
    HintPlace{kDevCalendar, kLineHintDuration, HintSide::Left, 500, 171},
    HintPlace{kDevLedgerShelf, kLineHintProjectCosts, HintSide::Left, 408, 270},
    HintPlace{kDevDesk, kLineHintDevelopmentDesk, HintSide::Right, 380, 323},
    HintPlace{kTimelineSwitchArea, kLineHintTimelineSwitch, HintSide::Right},
};

const SceneLayout kDevelopmentLayout{
    "Development", kDevelopmentSheets, kDevelopmentRegions, kDevelopmentControls, {}, kDevelopmentHints};

// A value outside the enum's range draws nothing, so the table is never read past its ends.
void DrawDevelopmentPicture(DevelopmentPicture picture, int32_t x, int32_t y) {
  if (picture >= 0 && picture < kDevelopmentPictureCount) DrawRegion(kDevelopmentRegions[picture], x, y);
}

// Must return a valid reference, so an out-of-range value gives the room's own region. The
// duration panel's buttons take addresses from here while the program's static objects are set up;
// the table is constexpr and therefore ready by then, whatever order the files are initialised in.
const SheetRegion& DevelopmentRegion(DevelopmentPicture picture) {
  return kDevelopmentRegions[picture >= 0 && picture < kDevelopmentPictureCount ? picture : kDevRoom];
}

void RunDevelopmentScene() {
  // 0 is a fresh entry and 2 a request to repeat the set-up after a dialog; with any other value
  // the frame goes straight to drawing.
  if (g_sceneLoaded == 0 || g_sceneLoaded == 2) SetUpRoom();
  // Cleared every frame and set again below when the project's time is up, so the lock follows the
  // state without a separate unlocking step.
  g_hudButtonsLocked = 0;
  DrawDevelopmentPicture(kDevRoom, 0, 0);
  if (g_showAllHints == 1) ShowHelpHints(kDevelopmentHints);
  UpdateDesk();
  // Relies on the order of the ProjectState values: ProjectTimeUp and every state after it close
  // the panels and lock the status bar's buttons. This comes before the panel calls so that none
  // of them runs in such a state.
  if (g_projectState >= ProjectTimeUp) {
    g_scenePanel = DevelopmentPanelHub;
    g_hudButtonsLocked = 1;
  }
  UpdateHub();
  // Once the hub has switched scenes, neither a panel nor the right press may act for this room
  // any more.
  if (g_sceneId != SceneDevelopment) return;
  if (g_scenePanel == DevelopmentPanelOverview && g_projectState == ProjectInDevelopment) UpdateCostOverviewPanel();
  if (g_scenePanel == DevelopmentPanelDuration) UpdateDurationPanel();
  if (g_scenePanel == DevelopmentPanelStaff) UpdateStaffPanel();
  // Runs last so that the open panel sees the right press first. The timeline uses the press up to
  // go back to the list, which keeps it from closing the whole overview here.
  UpdateRightPress();
}
