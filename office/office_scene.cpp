// The office: the room with its turning fan and desk lamp, and its objects, which lead to the
// company's own screens, each naming itself under the pointer.
#include <array>
#include <cstddef>
#include <iterator>
#include <utility>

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

// What a press on an office object does; Nothing for an object that only names itself.
enum class OfficeAction {
  Nothing,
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

// An object of the office, a row each, in the order they are tested: its name (for the data pack's
// check and the tests), its hit area, the line of text\hints.txt that names it under the pointer
// (beside the pointer on its side, and at (hintX, hintY) while the help button is held), and what a
// press does.
struct OfficeObject {
  const char* name;
  HitArea area;
  int32_t hintLine;
  HintSide side;
  int32_t hintX, hintY;
  OfficeAction action;
};
constexpr OfficeObject kOfficeObjects[] = {
    {"the desk lamp", HitArea{XRange{467, 493}, YRange{257, 331}}, kLineHintDeskLamp, HintSide::Right, 481, 295,
     OfficeAction::ToggleLamp},
    {"the laptop", HitArea{XRange{517, 564}, YRange{228, 289}}, kLineHintLaptop, HintSide::Right, 368, 251,
     OfficeAction::Laptop},
    {"the discard box", HitArea{XRange{551, 590}, YRange{332, 392}}, kLineHintDiscardBox, HintSide::Left, 564, 363,
     OfficeAction::DiscardBox},
    {"the mission note", HitArea{XRange{399, 438}, YRange{279, 321}}, kLineHintMissionNote, HintSide::Right, 252, 291,
     OfficeAction::MissionNote},
    {"the share chart", HitArea{XRange{406, 466}, YRange{157, 236}}, kLineHintMarketShares, HintSide::Right, 264, 191,
     OfficeAction::MarketShare},
    {"the personnel door", HitArea{XRange{660, 747}, YRange{235, 295}}, kLineHintPersonnelOffice, HintSide::Left, 622,
     254, OfficeAction::PersonnelOffice},
    {"the cupboard", HitArea{XRange{592, 628}, YRange{195, 240}}, kLineHintCupboard, HintSide::Left, 442, 216,
     OfficeAction::Cupboard},
    {"the concept board", HitArea{XRange{-1, 143}, YRange{181, 301}}, kLineHintConceptBoard, HintSide::Right, 57, 238,
     OfficeAction::Concept},
};

// The objects as the office picture shows them, made from the rows above.
template <std::size_t... I>
constexpr std::array<PictureControl, sizeof...(I)> ObjectControls(std::index_sequence<I...>) {
  return {PictureControl{kOfficeObjects[I].name, &kOfficeRegions[kOfficeRoom], 0, 0, kOfficeObjects[I].area, false}...};
}
constexpr auto kOfficeControls = ObjectControls(std::make_index_sequence<std::size(kOfficeObjects)>());
// The help button's hints of the objects, each at its place.
template <std::size_t... I>
constexpr std::array<HelpHint, sizeof...(I)> ObjectHelpHints(std::index_sequence<I...>) {
  return {HelpHint{kOfficeObjects[I].hintLine, kOfficeObjects[I].hintX, kOfficeObjects[I].hintY}...};
}
constexpr auto kOfficeHelpHints = ObjectHelpHints(std::make_index_sequence<std::size(kOfficeObjects)>());

constexpr int32_t kLampX = 439;
constexpr int32_t kLampY = 235;
constexpr int32_t kOfficeExitRoute = 2;  // the player's walk out of the office door

void RunAction(OfficeAction action) {
  if (action == OfficeAction::Nothing) return;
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
    case OfficeAction::Nothing: break;
  }
  PlayClickSound();
}

}  // namespace

const SceneLayout kOfficeLayout{"Office", kOfficeSheets, kOfficeRegions, kOfficeControls, {}, kOfficeHelpHints};

void RunOfficeScene() {
  if (g_sceneLoaded == 0) {
    LoadOfficeSheets();
    g_sceneAnimFrame = 0;
    g_sceneAnimFrame2 = 0;
  }
  DrawOfficeRoom();
  if (g_showAllHints == 1) {
    for (const HelpHint& hint : kOfficeHelpHints) ShowHintAt(hint.line, hint.x, hint.y);
  }
  if (g_officeOverlayOn == 1) DrawOfficePicture(kLampOn, kLampX, kLampY);

  for (const OfficeObject& object : kOfficeObjects) {
    if (!PointerIn(object.area)) continue;
    if (object.side == HintSide::Right) {
      ShowHintRight(object.hintLine);
    } else {
      ShowHintLeft(object.hintLine);
    }
    if (g_leftClick == 1) RunAction(object.action);
  }

  // Below the room lies the status bar, whose mailbox takes the right press for itself.
  if (g_rightClick == 1 && g_mouseY < kStatusBarTop) {
    SwitchScene(SceneStreetView);
    g_figures[kPlayerFigure].buildingRoute = kOfficeExitRoute;
    PlayClickSound();
  }
}
