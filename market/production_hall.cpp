// The production hall: the hub of the production building, with its ways to the machine room, the
// packing table and the warehouse, and back out to the street.
#include "engine/controls.h"
#include "engine/frame.h"
#include "engine/input.h"
#include "engine/scene_ids.h"
#include "engine/scene_values.h"
#include "engine/sound.h"
#include "engine/surfaces.h"
#include "engine/text.h"
#include "generated/text_lines/hints.h"
#include "market/market.h"
#include "state/records.h"

namespace {

enum HallPicture : int32_t {
  kHallPicture,
};
constexpr SceneSheet kHallSheets[] = {
    {SurfaceSceneBackground, "Grafik\\produktion.bmp", kNoColorKey},
};
constexpr SheetRegion kHallRegions[] = {
    {kHallPicture, "production hall", SurfaceSceneBackground, {0, 0, 800, 530}, BlitOpaque},
};
static_assert(RegionsInOrder(kHallRegions));

// The street route of the player's figure that walks it out of the production building's door.
constexpr int32_t kLeaveHallRoute = 19;

// A hotspot of the hall: its place (its area, its hint line of text\hints.txt with the side of the
// pointer the hint stands on and the point where the help button shows it), and the scene it leads
// to.
struct Hotspot {
  HintPlace hint;
  int32_t scene;
  bool deadWhileLetterOpen;
};
// The packing table's area starts above the picture's top row, so that y 0 counts.
constexpr Hotspot kHotspots[] = {
    {HintPlace{HitArea{XRange{419, 604}, YRange{205, 430}}, kLineHintMachineRoom, HintSide::Right, 308, 315},
     SceneMachines, true},
    {HintPlace{HitArea{XRange{590, 674}, YRange{-1, 100}}, kLineHintPackingTable, HintSide::Left, 460, 42},
     ScenePackaging, false},
    {HintPlace{HitArea{XRange{664, 800}, YRange{337, 500}}, kLineHintWarehouse, HintSide::Left, 600, 414},
     SceneWarehouse, false},
};
constexpr auto kHallHints = HintPlacesOf<kHotspots>();

}  // namespace

const SceneLayout kProductionHallLayout{"Production hall", kHallSheets, kHallRegions, {}, {}, kHallHints};

void RunProductionHallScene() {
  if (g_sceneLoaded == 0) {
    EnterScene(kProductionHallLayout);
  }
  DrawRegion(kHallRegions[kHallPicture], 0, 0);
  if (g_showAllHints == 1) ShowHelpHints(kHallHints);
  for (const Hotspot& spot : kHotspots) {
    if (!PointerIn(spot.hint.area) || (spot.deadWhileLetterOpen && g_openLetter != 0)) continue;
    ShowPlaceHint(spot.hint);
    if (g_leftClick == 1) {
      PlayClickSound();
      SwitchScene(spot.scene);
    }
  }
  if (g_rightClick == 1 && g_mouseY < kStatusBarTop) {
    PlayClickSound();
    SwitchScene(SceneStreetView);
    g_figures[kPlayerFigure].streetRoute = kLeaveHallRoute;
  }
}
