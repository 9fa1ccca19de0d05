// The office: the room with its turning fan and desk lamp, and the eight objects that lead to the
// company's own screens, each naming itself under the pointer.
#include "engine/controls.h"
#include "engine/frame.h"
#include "engine/input.h"
#include "engine/services.h"
#include "engine/sound.h"
#include "engine/text.h"
#include "office/office.h"
#include "office/office_room.h"
#include "state/records.h"

namespace {

// The office's objects are hit on inclusive ranges, "x 468..493, y 258..331": unlike the rest of the
// game the left and top edges belong to them.

enum class OfficeAction { ToggleLamp, Laptop, DiscardBox, MissionNote, MarketShare, PersonnelOffice, Cupboard, Concept };
enum class HintSide { Left, Right };

struct Hotspot {
  Rect area;
  int32_t hintLine;  // of text\hints.txt
  HintSide side;
  int32_t hintX, hintY;  // where the hint stands while the help button is held
  OfficeAction action;
};

// In the order they are tested.
constexpr Hotspot kHotspots[] = {
    {InclusiveArea(468, 493, 258, 331), 16, HintSide::Right, 481, 295, OfficeAction::ToggleLamp},
    {InclusiveArea(518, 564, 229, 289), 17, HintSide::Right, 368, 251, OfficeAction::Laptop},
    {InclusiveArea(552, 590, 333, 392), 23, HintSide::Left, 564, 363, OfficeAction::DiscardBox},
    {InclusiveArea(400, 438, 280, 321), 18, HintSide::Right, 252, 291, OfficeAction::MissionNote},
    {InclusiveArea(407, 466, 158, 236), 19, HintSide::Right, 264, 191, OfficeAction::MarketShare},
    {InclusiveArea(661, 747, 236, 295), 20, HintSide::Left, 622, 254, OfficeAction::PersonnelOffice},
    {InclusiveArea(593, 628, 196, 240), 21, HintSide::Left, 442, 216, OfficeAction::Cupboard},
    {InclusiveArea(0, 143, 182, 301), 22, HintSide::Right, 57, 238, OfficeAction::Concept},
};

constexpr int32_t kLampX = 439;
constexpr int32_t kLampY = 235;
constexpr int32_t kOfficeExitRoute = 2;  // the player's walk out of the office door

void RunAction(OfficeAction action) {
  g_leftClick = 0;
  g_rightClick = 0;
  switch (action) {
    case OfficeAction::ToggleLamp:
      g_officeOverlayOn = g_officeOverlayOn == 1 ? 0 : 1;
      break;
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
    case OfficeAction::MarketShare:
      SwitchScene(SceneMarketShare);
      break;
    case OfficeAction::PersonnelOffice:
      g_returnScene = SceneOffice;
      SwitchScene(ScenePersonnelOffice);
      break;
    case OfficeAction::Cupboard:
      g_sceneId = SceneCupboard;  // as the note
      break;
    case OfficeAction::Concept:
      SwitchScene(SceneConcept);
      break;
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

  if (g_rightClick == 1) {
    SwitchScene(SceneStreetView);
    g_figures[kPlayerFigure].buildingRoute = kOfficeExitRoute;
    PlayClickSound();
  }
}
