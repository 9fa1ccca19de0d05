// The office: the room with its turning fan and desk lamp, and the eight objects that lead to the
// company's own screens, each naming itself under the pointer.
#include "engine/controls.h"
#include "engine/frame.h"
#include "engine/input.h"
#include "engine/scene_ids.h"
#include "engine/scene_values.h"
#include "engine/sound.h"
#include "engine/text.h"
#include "engine/uses_from_above.h"
#include "generated/text_lines/hints.h"
#include "office/office.h"
#include "office/office_room.h"
#include "state/records.h"

namespace {

enum class OfficeAction {
  ToggleLamp,
  Laptop,
  DiscardBox,
  MissionNote,
  MarketShare,
  PersonnelOffice,
  Cupboard,
  Concept
};
enum class HintSide { Left, Right };

struct Hotspot {
  HitArea area;
  int32_t hintLine;  // of text\hints.txt
  HintSide side;
  int32_t hintX, hintY;  // where the hint stands while the help button is held
  OfficeAction action;
};

// In the order they are tested.
constexpr Hotspot kHotspots[kOfficeObjectCount] = {
    {kOfficeObjectAreas[kDeskLampObject], kLineHintDeskLamp, HintSide::Right, 481, 295, OfficeAction::ToggleLamp},
    {kOfficeObjectAreas[kLaptopObject], kLineHintLaptop, HintSide::Right, 368, 251, OfficeAction::Laptop},
    {kOfficeObjectAreas[kDiscardBoxObject], kLineHintDiscardBox, HintSide::Left, 564, 363, OfficeAction::DiscardBox},
    {kOfficeObjectAreas[kMissionNoteObject], kLineHintMissionNote, HintSide::Right, 252, 291,
     OfficeAction::MissionNote},
    {kOfficeObjectAreas[kShareChartObject], kLineHintMarketShares, HintSide::Right, 264, 191,
     OfficeAction::MarketShare},
    {kOfficeObjectAreas[kPersonnelDoorObject], kLineHintPersonnelOffice, HintSide::Left, 622, 254,
     OfficeAction::PersonnelOffice},
    {kOfficeObjectAreas[kCupboardObject], kLineHintCupboard, HintSide::Left, 442, 216, OfficeAction::Cupboard},
    {kOfficeObjectAreas[kConceptBoardObject], kLineHintConceptBoard, HintSide::Right, 57, 238, OfficeAction::Concept},
};

constexpr int32_t kLampX = 439;
constexpr int32_t kLampY = 235;
constexpr int32_t kOfficeExitRoute = 2;  // the player's walk out of the office door

void RunAction(OfficeAction action) {
  g_leftClick = 0;
  g_rightClick = 0;
  switch (action) {
    case OfficeAction::ToggleLamp: g_officeOverlayOn = g_officeOverlayOn == 1 ? 0 : 1; break;
    case OfficeAction::Laptop:
      g_returnScene = SceneOffice;
      SwitchScene(SceneLaptop);
      break;
    case OfficeAction::DiscardBox:
      g_popupClick = 0;
      OpenDialog(DialogDiscardBox);
      break;
    case OfficeAction::MissionNote:
      g_sceneId = SceneMissionGoal;  // the note draws from the office's sheets: nothing reloads
      break;
    case OfficeAction::MarketShare: SwitchScene(SceneMarketShare); break;
    case OfficeAction::PersonnelOffice:
      g_returnScene = SceneOffice;
      SwitchScene(ScenePersonnelOffice);
      break;
    case OfficeAction::Cupboard:
      g_sceneId = SceneCupboard;  // as the note
      break;
    case OfficeAction::Concept: SwitchScene(SceneConcept); break;
  }
  PlayClickSound();
}

}  // namespace

void RunOfficeScene() {
  if (g_sceneLoaded == 0) {
    LoadOfficeSheets();
    g_sceneAnimFrame = 0;
    g_sceneAnimFrame2 = 0;
  }
  DrawOfficeRoom();
  if (g_showAllHints == 1) {
    for (const Hotspot& spot : kHotspots) ShowHintAt(spot.hintLine, spot.hintX, spot.hintY);
  }
  if (g_officeOverlayOn == 1) DrawOfficePicture(kLampOn, kLampX, kLampY);

  for (const Hotspot& spot : kHotspots) {
    if (!PointerIn(spot.area)) continue;
    if (spot.side == HintSide::Right) {
      ShowHintRight(spot.hintLine);
    } else {
      ShowHintLeft(spot.hintLine);
    }
    if (g_leftClick == 1) RunAction(spot.action);
  }

  // Below the room lies the status bar, whose mailbox takes the right press for itself.
  if (g_rightClick == 1 && g_mouseY < kStatusBarTop) {
    SwitchScene(SceneStreetView);
    g_figures[kPlayerFigure].buildingRoute = kOfficeExitRoute;
    PlayClickSound();
  }
}
