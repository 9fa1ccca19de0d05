// The scene table and the after-scene groups: the one engine file that names the scenes of every
// subsystem. A subsystem adds a scene by adding its row here (its SceneId in engine/scene_ids.h, its
// handler in the subsystem's own folder).
#include <iterator>

#include "clock/bank.h"
#include "clock/clock.h"
#include "clock/statusbar.h"
#include "concept/concept.h"
#include "development/development.h"
#include "dialogs/dialogs.h"
#include "engine/pointer.h"
#include "engine/scene_ids.h"
#include "engine/scene_table_types.h"
#include "engine/startup.h"
#include "engine/surfaces.h"
#include "engine/text.h"
#include "market/market.h"
#include "market/press.h"
#include "office/office.h"
#include "rating/genre_sheets.h"
#include "research/lab_layout.h"
#include "research/research.h"
#include "rivals/awards.h"
#include "rivals/rivals.h"
#include "state/frontend.h"
#include "state/missions.h"
#include "state/newgame.h"
#include "state/save_screens.h"
#include "street/street.h"
#include "testing/testing.h"

namespace {

// Fields stand in the order id, handler, group, name, layout. The group decides what runs once the
// handler is done, so moving a scene to another group changes whether the street and the clock
// advance behind it. UpdateStreetView is the handler of the last row and also a step of the
// in-game groups; that row therefore has a group of its own without the step, or the street would
// be updated twice in a frame. The cupboard and the mission goal share the office's layout, so a
// layout doesn't identify one scene. The logo film's layout is null, which a reader of this field
// must expect.
const SceneRow kSceneTable[] = {
    {SceneStart, RunStartScene, SceneGroupStart, "Start", &kStartLayout},
    {SceneLogoVideo, RunLogoVideoScene, SceneGroupLogoVideo, "Logo film", nullptr},
    {SceneTitle, RunTitleScene, SceneGroupFrontEnd, "Title", &kTitleLayout},
    {SceneCredits, RunCreditsScene, SceneGroupFrontEnd, "Credits", &kCreditsLayout},
    {SceneNewGame, RunNewGameScene, SceneGroupFrontEnd, "New game", &kNewGameLayout},
    {SceneOffice, RunOfficeScene, SceneGroupInGame, "Office", &kOfficeLayout},
    {SceneMissionSelect, RunMissionSelectScene, SceneGroupFrontEnd, "Mission select", &kMissionSelectLayout},
    {SceneResearch, RunResearchScene, SceneGroupInGame, "Research", &kResearchLabLayout},
    {SceneCharts, RunChartsScene, SceneGroupInGame, "Charts", &kChartsLayout},
    {SceneMagazine, RunMagazineScene, SceneGroupInGameNoClock, "Magazine", &kMagazineLayout},
    {SceneConcept, RunConceptScene, SceneGroupInGame, "Concept", &kConceptLayout},
    {SceneLaptop, RunLaptopScene, SceneGroupMenu, "Laptop", &kLaptopLayout},
    {SceneProductionHall, RunProductionHallScene, SceneGroupInGame, "Production hall", &kProductionHallLayout},
    {SceneSabotage, RunSabotageScene, SceneGroupInGame, "Sabotage shop", &kSabotageLayout},
    {SceneMachines, RunMachinesScene, SceneGroupInGame, "Machines", &kMachinesLayout},
    {SceneGameShop, RunGameShopScene, SceneGroupInGame, "Game shop", &kGameShopLayout},
    {SceneCupboard, RunCupboardScene, SceneGroupInGame, "Cupboard", &kOfficeLayout},
    {SceneOptions, RunOptionsScene, SceneGroupMenu, "Options", &kOptionsLayout},
    {SceneGameTesting, RunGameTestingScene, SceneGroupInGame, "Game testing", &kTestingLayout},
    {SceneAllTimeCharts, RunAllTimeChartsScene, SceneGroupInGame, "All-time charts", &kAllTimeChartsLayout},
    {SceneMarketing, RunMarketingScene, SceneGroupInGame, "Marketing", &kMarketingLayout},
    {SceneGameOver, RunGameOverScene, SceneGroupFrontEnd, "Game over", &kGameOverLayout},
    {SceneJobCentre, RunJobCentreScene, SceneGroupInGame, "Job centre", &kJobCentreLayout},
    {SceneDevelopment, RunDevelopmentScene, SceneGroupInGame, "Development", &kDevelopmentLayout},
    {SceneMagazineReview, RunMagazineReviewScene, SceneGroupInGameNoClock, "Magazine review", &kMagazineReviewLayout},
    {ScenePersonnelOffice, RunPersonnelOfficeScene, SceneGroupInGame, "Personnel office", &kPersonnelOfficeLayout},
    {ScenePackaging, RunPackagingScene, SceneGroupInGame, "Packaging", &kPackagingLayout},
    {SceneAssortment, RunAssortmentScene, SceneGroupInGame, "Assortment", &kAssortmentLayout},
    {SceneLoadGame, RunLoadGameScene, SceneGroupMenu, "Load game", &kLoadGameLayout},
    {SceneSaveGame, RunSaveGameScene, SceneGroupMenu, "Save game", &kSaveGameLayout},
    {SceneLicenceAuction, RunLicenceAuctionScene, SceneGroupInGame, "Licence auction", &kLicenceAuctionLayout},
    {SceneSurvey, RunSurveyScene, SceneGroupInGame, "Market survey", &kSurveyLayout},
    {SceneWarehouse, RunWarehouseScene, SceneGroupInGame, "Warehouse", &kWarehouseLayout},
    {SceneMarketShare, RunMarketShareScene, SceneGroupInGame, "Market share", &kMarketShareLayout},
    {SceneMissionGoal, RunMissionGoalScene, SceneGroupInGame, "Mission goal", &kOfficeLayout},
    {SceneEnd, RunEndScene, SceneGroupMenu, "End", &kEndLayout},
    {SceneBank, RunBankScene, SceneGroupInGame, "Bank", &kBankLayout},
    {SceneStreetView, UpdateStreetView, SceneGroupStreet, "Street view", &kStreetLayout},
};

// The pointer is drawn after everything else of the picture and the flip comes last, so that the
// frame shown is complete.
constexpr AfterSceneStep kStart[] = {DrawMousePointer, FlipScreen};
// The front end has its own dialog step in place of UpdateModalDialog. It runs before the pointer,
// which would otherwise lie under an open dialog.
constexpr AfterSceneStep kFrontEnd[] = {UpdateFrontEndDialog, DrawMousePointer, FlipScreen};
// The street goes on while the player is indoors, because its update is a step here and not only a
// scene. A handler or an earlier step that wants another pointer sets g_pointerShape before
// DrawMousePointer, which puts it back to 0 after drawing the default pointer; the shape therefore
// has to be set again for each frame.
constexpr AfterSceneStep kInGame[] = {UpdateStreetView, UpdateStatusBarAndClock, UpdateModalDialog,
                                      DrawDebugOverlay, DrawMousePointer,        FlipScreen};
// The two magazine scenes use this list: the street still moves behind them, but the clock step
// doesn't run.
constexpr AfterSceneStep kInGameNoClock[] = {UpdateStreetView, UpdateModalDialog, DrawDebugOverlay, DrawMousePointer,
                                             FlipScreen};
// Neither the street nor the clock is updated here, so both stand still behind the laptop, the
// options and the load and save screens.
constexpr AfterSceneStep kMenu[] = {UpdateModalDialog, DrawDebugOverlay, DrawMousePointer, FlipScreen};
// The street view is its own world update; its pause holds the picture of the frame it began in.
constexpr AfterSceneStep kStreet[] = {UpdateStatusBarAndClock, UpdateModalDialog, DrawDebugOverlay,
                                      DrawMousePointer,        DrawStreetPause,   FlipScreen};

// In the order of SceneGroup.
const SceneGroupRow kSceneGroups[] = {
    {SceneGroupStart, nullptr, kStart},
    {SceneGroupLogoVideo, nullptr, {}},
    {SceneGroupFrontEnd, nullptr, kFrontEnd},
    {SceneGroupInGame, nullptr, kInGame},
    {SceneGroupInGameNoClock, nullptr, kInGameNoClock},
    {SceneGroupMenu, nullptr, kMenu},
    {SceneGroupStreet, StreetPauseHoldsFrame, kStreet},
};

// What is drawn over the scenes, each with its table.
const SceneLayout* const kOverlayLayouts[] = {
    &kStatusBarLayout,   &kItemPanelLayout,    &kTooltipLayout, &kPointerLayout, &kDialogLayout,
    &kCompanyLogoLayout, &kBankOverviewLayout, &kLoadingLayout, &kRoomLayout,    &kDiscardBoxLayout,
    &kDeskLayout,        &kPinBoardLayout,     &kAwardsLayout,
};

// The sheets a scene picks by the state of the game, each with its table.
const SceneLayout* const kPickedSheetLayouts[] = {
    &kGenreSheetLayouts[0],  &kGenreSheetLayouts[1],  &kGenreSheetLayouts[2],  &kGenreSheetLayouts[3],
    &kGenreSheetLayouts[4],  &kGenreSheetLayouts[5],  &kGenreSheetLayouts[6],  &kGenreSheetLayouts[7],
    &kGenreSheetLayouts[8],  &kGenreSheetLayouts[9],  &kGenreSheetLayouts[10], &kGenreSheetLayouts[11],
    &kGenreSheetLayouts[12], &kGenreSheetLayouts[13], &kGenreSheetLayouts[14],
};

}  // namespace

// The span views a static array and takes its length from it, so it stays valid for the whole run
// and a new entry is counted by itself.
std::span<const SceneLayout* const> OverlayLayouts() { return kOverlayLayouts; }
// The genre layouts 0 to 14 are listed one by one, so a further genre sheet is seen here only once
// it has its own entry.
std::span<const SceneLayout* const> PickedSheetLayouts() { return kPickedSheetLayouts; }

// The table has no closing row, so a caller that walks it needs the count; one that wants only the
// first row may pass null.
const SceneRow* SceneTable(int* count) {
  if (count) *count = static_cast<int>(std::size(kSceneTable));
  return kSceneTable;
}

// The row is found by its group field, and a value that matches none still gets a valid row, so
// callers need no null check.
const SceneGroupRow& SceneGroupOf(SceneGroup group) {
  for (const SceneGroupRow& row : kSceneGroups) {
    if (row.group == group) return row;
  }
  // This indexes by the enum value, 1, and so relies on kSceneGroups keeping the order of
  // SceneGroup. With a row inserted ahead of it, an unknown group such as 7 would get another
  // group's steps instead of an empty list.
  return kSceneGroups[SceneGroupLogoVideo];  // a group without steps
}
