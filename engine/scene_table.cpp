// The scene table and the after-scene groups: the one engine file that names the scenes of every
// subsystem. A subsystem adds a scene by adding its row here (its SceneId in engine/frame.h, its
// handler in the subsystem's own folder).
#include <iterator>

#include "clock/bank.h"
#include "clock/clock.h"
#include "concept/concept.h"
#include "development/development.h"
#include "dialogs/dialogs.h"
#include "engine/frame.h"
#include "engine/pointer.h"
#include "engine/surfaces.h"
#include "market/market.h"
#include "office/office.h"
#include "research/research.h"
#include "rivals/rivals.h"
#include "state/frontend.h"
#include "state/missions.h"
#include "state/newgame.h"
#include "state/save_screens.h"
#include "street/street.h"
#include "testing/testing.h"

namespace {

const SceneRow kSceneTable[] = {
    {SceneStart, RunStartScene, SceneGroupStart, "Start"},
    {SceneLogoVideo, RunLogoVideoScene, SceneGroupLogoVideo, "Logo film"},
    {SceneTitle, RunTitleScene, SceneGroupFrontEnd, "Title"},
    {SceneCredits, RunCreditsScene, SceneGroupFrontEnd, "Credits"},
    {SceneNewGame, RunNewGameScene, SceneGroupFrontEnd, "New game"},
    {SceneOffice, RunOfficeScene, SceneGroupInGame, "Office"},
    {SceneMissionSelect, RunMissionSelectScene, SceneGroupFrontEnd, "Mission select"},
    {SceneResearch, RunResearchScene, SceneGroupInGame, "Research"},
    {SceneCharts, RunChartsScene, SceneGroupInGame, "Charts"},
    {SceneMagazine, RunMagazineScene, SceneGroupInGameNoClock, "Magazine"},
    {SceneConcept, RunConceptScene, SceneGroupInGame, "Concept"},
    {SceneLaptop, RunLaptopScene, SceneGroupMenu, "Laptop"},
    {SceneProductionHall, RunProductionHallScene, SceneGroupInGame, "Production hall"},
    {SceneSabotage, RunSabotageScene, SceneGroupInGame, "Sabotage shop"},
    {SceneMachines, RunMachinesScene, SceneGroupInGame, "Machines"},
    {SceneGameShop, RunGameShopScene, SceneGroupInGame, "Game shop"},
    {SceneCupboard, RunCupboardScene, SceneGroupInGame, "Cupboard"},
    {SceneOptions, RunOptionsScene, SceneGroupMenu, "Options"},
    {SceneGameTesting, RunGameTestingScene, SceneGroupInGame, "Game testing"},
    {SceneAllTimeCharts, RunAllTimeChartsScene, SceneGroupInGame, "All-time charts"},
    {SceneMarketing, RunMarketingScene, SceneGroupInGame, "Marketing"},
    {SceneGameOver, RunGameOverScene, SceneGroupFrontEnd, "Game over"},
    {SceneJobCentre, RunJobCentreScene, SceneGroupInGame, "Job centre"},
    {SceneDevelopment, RunDevelopmentScene, SceneGroupInGame, "Development"},
    {SceneMagazineReview, RunMagazineReviewScene, SceneGroupInGameNoClock, "Magazine review"},
    {ScenePersonnelOffice, RunPersonnelOfficeScene, SceneGroupInGame, "Personnel office"},
    {ScenePackaging, RunPackagingScene, SceneGroupInGame, "Packaging"},
    {SceneAssortment, RunAssortmentScene, SceneGroupInGame, "Assortment"},
    {SceneLoadGame, RunLoadGameScene, SceneGroupMenu, "Load game"},
    {SceneSaveGame, RunSaveGameScene, SceneGroupMenu, "Save game"},
    {SceneLicenceAuction, RunLicenceAuctionScene, SceneGroupInGame, "Licence auction"},
    {SceneSurvey, RunSurveyScene, SceneGroupInGame, "Market survey"},
    {SceneWarehouse, RunWarehouseScene, SceneGroupInGame, "Warehouse"},
    {SceneMarketShare, RunMarketShareScene, SceneGroupInGame, "Market share"},
    {SceneMissionGoal, RunMissionGoalScene, SceneGroupInGame, "Mission goal"},
    {SceneEnd, RunEndScene, SceneGroupMenu, "End"},
    {SceneBank, RunBankScene, SceneGroupInGame, "Bank"},
    {SceneStreetView, UpdateStreetView, SceneGroupStreet, "Street view"},
};

constexpr AfterSceneStep kStart[] = {DrawMousePointer, FlipScreen};
constexpr AfterSceneStep kFrontEnd[] = {UpdateFrontEndDialog, DrawMousePointer, FlipScreen};
constexpr AfterSceneStep kInGame[] = {UpdateStreetView, UpdateStatusBarAndClock, UpdateModalDialog,
                                      DrawDebugOverlay, DrawMousePointer, FlipScreen};
constexpr AfterSceneStep kInGameNoClock[] = {UpdateStreetView, UpdateModalDialog, DrawDebugOverlay,
                                             DrawMousePointer, FlipScreen};
constexpr AfterSceneStep kMenu[] = {UpdateModalDialog, DrawDebugOverlay, DrawMousePointer, FlipScreen};
// The street view is its own world update; its pause holds the picture of the frame it began in.
constexpr AfterSceneStep kStreet[] = {UpdateStatusBarAndClock, UpdateModalDialog, DrawDebugOverlay,
                                      DrawMousePointer, DrawStreetPause, FlipScreen};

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

}  // namespace

const SceneRow* SceneTable(int* count) {
  if (count) *count = static_cast<int>(std::size(kSceneTable));
  return kSceneTable;
}

const SceneGroupRow& SceneGroupOf(SceneGroup group) {
  for (const SceneGroupRow& row : kSceneGroups) {
    if (row.group == group) return row;
  }
  return kSceneGroups[SceneGroupLogoVideo];  // a group without steps
}
