// The development desk: the desk onto which a finished concept is dropped and from which the project
// starts (37), and the desk on which the finished game waits to be taken (38).
#include "dialogs/desks.h"

#include <cstring>

#include "dialogs/confirmations.h"
#include "dialogs/dialog_kit.h"
#include "dialogs/dialogs.h"
#include "dialogs/uses_from_above.h"
#include "engine/controls.h"
#include "engine/input.h"
#include "engine/pointer.h"
#include "engine/scene_values.h"
#include "engine/sound.h"
#include "engine/surfaces.h"
#include "engine/text.h"
#include "generated/text_lines/hints.h"
#include "state/records.h"

namespace {

// The desk pictures of the development room's extra sheet, all drawn keyed at (206, 110).
enum DeskPicture : int32_t {
  kEmptyDesk,
  kConceptOnDesk,
  kBoxOnDesk,        // platform 0, first box
  kBigBoxOnDesk,     // platform 0, second box
  kCartridgeOnDesk,  // platform 1
  kDiscOnDesk,       // platform 2
};
constexpr SceneSheet kDeskSheets[] = {
    {SurfaceSceneExtra, "Grafik\\entwicklung B2.bmp", kKeyMagenta},
};
constexpr SheetRegion kDeskRegions[] = {
    {kEmptyDesk, "empty desk", SurfaceSceneExtra, {0, 0, 388, 248}, BlitKeyed},
    {kConceptOnDesk, "concept on the desk", SurfaceSceneExtra, {0, 251, 388, 499}, BlitKeyed},
    {kBoxOnDesk, "first box on the desk", SurfaceSceneExtra, {0, 503, 388, 751}, BlitKeyed},
    {kBigBoxOnDesk, "second box on the desk", SurfaceSceneExtra, {393, 251, 781, 499}, BlitKeyed},
    {kCartridgeOnDesk, "cartridge on the desk", SurfaceSceneExtra, {393, 0, 781, 248}, BlitKeyed},
    {kDiscOnDesk, "disc on the desk", SurfaceSceneExtra, {393, 503, 781, 751}, BlitKeyed},
};
static_assert(RegionsInOrder(kDeskRegions));
constexpr int32_t kDeskX = 206, kDeskY = 110;

constexpr HitArea kDeskArea{XRange{265, 554}, YRange{144, 301}};
constexpr HitArea kDeskButton{XRange{339, 454}, YRange{330, 358}};
constexpr HintPlace kDeskButtonHint{kDeskButton, kLineHintDeskButton, HintSide::Right};

// The desk's wood around the blotter is grained, and its button lies on the picture's front edge:
// the test checks that each lies under its whole hit area.
const PictureControl kDeskControls[] = {
    {"the desk area", &kDeskRegions[kEmptyDesk], kDeskX, kDeskY, kDeskArea, false},
    {"the desk's button", &kDeskRegions[kEmptyDesk], kDeskX, kDeskY, kDeskButton, false},
    {"the start button", &kDeskRegions[kConceptOnDesk], kDeskX, kDeskY, kDeskButton, false},
};

}  // namespace

const SceneLayout kDeskLayout{"Development desk", kDeskSheets, kDeskRegions, kDeskControls, {}, {&kDeskButtonHint, 1}};

namespace {

// The development room keeps the desk's sheet as its extra sheet. Shown over a scene that keeps no
// extra sheet (a saved game with the desk open, loaded into the options), the desk brings its own,
// released with that scene's sheets.
void KeepDeskSheet() {
  if (!g_sceneExtra) LoadSceneSheets(kDeskLayout);
}

void DrawDeskPicture(DeskPicture picture) { DrawRegion(kDeskRegions[picture], kDeskX, kDeskY); }

bool FinishedGameWaits() { return g_projectState == ProjectTimeUp || g_projectState == ProjectFinished; }

void ClearClicks() {
  g_popupClick = 0;
  g_leftClick = 0;
  g_rightClick = 0;
}

void CloseDesk() {
  g_openDialog = 0;
  g_popupClick = 0;
}

void ShowButtonHint() {
  if (!PointerIn(kDeskButtonHint.area)) return;
  ShowPlaceHint(kDeskButtonHint);
}

// The concept on the desk becomes the project: its fields go into the reserved game record, its
// plan into the active plan.
void StartDevelopment() {
  CloseDesk();
  PlayClickSound();
  g_leftClick = 0;
  g_projectState = ProjectInDevelopment;
  g_scenePanel = 1;
  GameRecord& game = g_games[g_currentGame];
  ConceptRecord& source = g_concepts[g_projectConcept];
  game.daysLeft = 30;
  game.licenceId = source.licenceId;
  std::memcpy(game.extras, source.extras, sizeof game.extras);
  game.platform = source.platform;
  std::memcpy(game.levelOptions, source.levelOptions, sizeof game.levelOptions);
  game.genre = source.genre;
  std::memcpy(game.subGenres, source.subGenres, sizeof game.subGenres);
  std::memcpy(game.sliders, source.sliders, sizeof game.sliders);
  std::memcpy(game.title, source.title, sizeof game.title);
  game.owner = OwnerPlayer;
  source.inDevelopment = 1;
  std::memcpy(g_activePlan.cells, g_conceptPlans[g_projectConcept].cells, sizeof g_activePlan.cells);
}

// The finished game into the empty hand; the desk is free for the next concept.
void TakeFinishedGame() {
  ClearClicks();
  g_carriedItem = ItemFinishedGame;
  g_carriedItemValue = g_currentGame;
  PlayClickSound();
  g_openDialog = 0;
  g_popupClick = 0;
  g_leftClick = 0;
  g_sceneLoaded = 2;  // the development room reserves the next free record
  g_projectState = ProjectNone;
  g_games[g_currentGame].occupied = 1;
  EraseConcept(g_projectConcept, kProjectPlanInts);
  g_projectConcept = 0;
  g_openDialog = DialogDevelopmentDesk;  // the empty desk, from the next frame
}

// The finished game's picture by its platform (platform 0 by its box variant too); false for a
// record that holds none.
bool FinishedGamePicture(DeskPicture* picture) {
  int32_t platform = 0;
  int32_t boxVariant = 0;
  if (!FinishedGameLook(g_currentGame, &platform, &boxVariant)) return false;
  switch (platform) {
    case 0:
      if (boxVariant != 0 && boxVariant != 1) return false;
      *picture = boxVariant == 1 ? kBigBoxOnDesk : kBoxOnDesk;
      return true;
    case 1: *picture = kCartridgeOnDesk; return true;
    case 2: *picture = kDiscOnDesk; return true;
    default: return false;
  }
}

}  // namespace

void RunDevelopmentDesk() {
  KeepDeskSheet();
  DrawDeskPicture(kEmptyDesk);
  if (g_projectState == ProjectConceptOnDesk) DrawDeskPicture(kConceptOnDesk);
  if (g_popupClick == 1 && PointerIn(kDeskArea)) {
    if (g_projectState == ProjectNone && g_carriedItem == ItemConcept && g_developmentDeskLocked == 0) {
      ClearClicks();
      g_projectConcept = g_carriedItemValue;
      g_projectState = ProjectConceptOnDesk;
      g_carriedItem = ItemNone;
      g_carriedItemValue = 0;
      PlayClickSound();
    } else if (g_projectState == ProjectConceptOnDesk && g_carriedItem == ItemNone) {
      ClearClicks();
      g_carriedItem = ItemConcept;
      g_carriedItemValue = g_projectConcept;
      g_projectConcept = 0;
      g_projectState = ProjectNone;
      PlayClickSound();
    }
  }
  ShowButtonHint();
  if (g_popupClick != 1 || !PointerIn(kDeskButton)) return;
  if (g_projectState == ProjectConceptOnDesk) {
    // Only into a free record: with every record taken the button waits, and no finished game is
    // overwritten.
    if (g_games[g_currentGame].occupied == 0) StartDevelopment();
  } else if (g_projectState == ProjectNone) {
    PlayClickSound();
    CloseDesk();
  }
}

void RunFinishedGameDesk() {
  KeepDeskSheet();
  DrawDeskPicture(kEmptyDesk);
  if (FinishedGameWaits()) {
    DeskPicture picture;
    if (FinishedGamePicture(&picture)) DrawDeskPicture(picture);
  }
  if (g_popupClick == 1 && PointerIn(kDeskArea) && g_carriedItem == ItemNone && FinishedGameWaits()) {
    TakeFinishedGame();
  }
  ShowButtonHint();
  if (g_popupClick == 2 && PointerIn(kDeskButton) && FinishedGameWaits()) {
    PlayClickSound();
    CloseDesk();
  }
}
