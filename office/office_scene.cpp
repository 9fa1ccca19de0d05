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

// An object of the office, a row each, in the order they are tested: its name (for the data pack's
// check and the tests), its place (the hit area, the line of text\hints.txt that names it under the
// pointer on its side, and where the help button shows it), what a press does, and whether its
// picture joins the furniture around it in the room's picture (as an object drawn into the room
// does) or stands out from it, so that the data pack's check sees where it ends.
struct OfficeObject {
  const char* name;
  HintPlace hint;
  OfficeAction action;
  PictureEdges edges = PictureEdges::JoinTheRoom;
};
constexpr OfficeObject kOfficeObjects[] = {
    {"the desk lamp",
     HintPlace{HitArea{XRange{467, 493}, YRange{257, 331}}, kLineHintDeskLamp, HintSide::Right, 481, 295},
     OfficeAction::ToggleLamp},
    {"the laptop", HintPlace{HitArea{XRange{517, 564}, YRange{228, 289}}, kLineHintLaptop, HintSide::Right, 368, 251},
     OfficeAction::Laptop},
    {"the discard box",
     HintPlace{HitArea{XRange{551, 590}, YRange{332, 392}}, kLineHintDiscardBox, HintSide::Left, 564, 363},
     OfficeAction::DiscardBox},
    {"the mission note",
     HintPlace{HitArea{XRange{399, 438}, YRange{279, 321}}, kLineHintMissionNote, HintSide::Right, 252, 291},
     OfficeAction::MissionNote},
    {"the share chart",
     HintPlace{HitArea{XRange{406, 466}, YRange{157, 236}}, kLineHintMarketShares, HintSide::Right, 264, 191},
     OfficeAction::MarketShare, PictureEdges::Seen},
    {"the personnel door",
     HintPlace{HitArea{XRange{660, 747}, YRange{235, 295}}, kLineHintPersonnelOffice, HintSide::Left, 622, 254},
     OfficeAction::PersonnelOffice},
    {"the cupboard",
     HintPlace{HitArea{XRange{592, 628}, YRange{195, 240}}, kLineHintCupboard, HintSide::Left, 442, 216},
     OfficeAction::Cupboard},
    {"the concept board",
     HintPlace{HitArea{XRange{-1, 143}, YRange{181, 301}}, kLineHintConceptBoard, HintSide::Right, 57, 238},
     OfficeAction::Concept},
};

// The objects as the office picture shows them, made from the rows above.
template <std::size_t... I>
constexpr std::array<PictureControl, sizeof...(I)> ObjectControls(std::index_sequence<I...>) {
  return {PictureControl{kOfficeObjects[I].name, &kOfficeRegions[kOfficeRoom], 0, 0, kOfficeObjects[I].hint.area, false,
                         kOfficeObjects[I].edges}...};
}
constexpr auto kOfficeControls = ObjectControls(std::make_index_sequence<std::size(kOfficeObjects)>());
constexpr auto kOfficeHints = HintPlacesOf<kOfficeObjects>();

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

const SceneLayout kOfficeLayout{"Office", kOfficeSheets, kOfficeRegions, kOfficeControls, {}, kOfficeHints};

void RunOfficeScene() {
  if (g_sceneLoaded == 0) {
    LoadOfficeSheets();
    g_sceneAnimFrame = 0;
    g_sceneAnimFrame2 = 0;
  }
  DrawOfficeRoom();
  if (g_showAllHints == 1) ShowHelpHints(kOfficeHints);
  if (g_officeOverlayOn == 1) DrawOfficePicture(kLampOn, kLampX, kLampY);

  for (const OfficeObject& object : kOfficeObjects) {
    if (!PointerIn(object.hint.area)) continue;
    ShowPlaceHint(object.hint);
    if (g_leftClick == 1) RunAction(object.action);
  }

  // Below the room lies the status bar, whose mailbox takes the right press for itself.
  if (g_rightClick == 1 && g_mouseY < kStatusBarTop) {
    SwitchScene(SceneStreetView);
    g_figures[kPlayerFigure].buildingRoute = kOfficeExitRoute;
    PlayClickSound();
  }
}
