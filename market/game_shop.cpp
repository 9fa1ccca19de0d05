// The game shop: the town's shop floor with its looping window display, the magazine rack, the
// monthly chart board, the shelves of the assortment and the all-time board, and back out to the
// street.
#include <cstdint>

#include "engine/controls.h"
#include "engine/frame.h"
#include "engine/input.h"
#include "engine/random.h"
#include "engine/scene_ids.h"
#include "engine/scene_values.h"
#include "engine/sound.h"
#include "engine/surfaces.h"
#include "engine/text.h"
#include "generated/text_lines/hints.h"
#include "market/market.h"
#include "state/records.h"

namespace {

enum ShopPicture : int32_t {
  kShopFloor,
  kDisplayFrame0,
  kDisplayFrame1,
  kDisplayFrame2,
  kDisplayFrame3,
  kDisplayFrame4,
  kFlicker,
};
constexpr int32_t kDisplayFrames = 5;
// Every copy of the shop is opaque: none of its sheets has a colour key.
constexpr SceneSheet kShopSheets[] = {
    {SurfaceSceneBackground, "Grafik\\spielshop.bmp", kNoColorKey},
    {SurfaceSceneButtons, "Grafik\\spielshop b1.bmp", kNoColorKey},
    {SurfaceSceneExtra, "Grafik\\spielshop a.bmp", kNoColorKey},
};
constexpr int32_t X = SurfaceSceneExtra;
constexpr SheetRegion kShopRegions[] = {
    {kShopFloor, "game shop", SurfaceSceneBackground, {0, 0, 800, 530}, BlitOpaque},
    {kDisplayFrame0, "window display 1", X, {0, 0, 612, 140}, BlitOpaque},
    {kDisplayFrame1, "window display 2", X, {0, 171, 612, 341}, BlitOpaque},
    {kDisplayFrame2, "window display 3", X, {0, 342, 612, 512}, BlitOpaque},
    {kDisplayFrame3, "window display 4", X, {0, 513, 612, 683}, BlitOpaque},
    {kDisplayFrame4, "window display 5", X, {0, 684, 612, 854}, BlitOpaque},
    {kFlicker, "flickering light", X, {0, 855, 147, 958}, BlitOpaque},
};
static_assert(RegionsInOrder(kShopRegions));

constexpr int32_t kLeaveShopRoute = 13;  // the player's step out of the shop's door

// A place of the shop: its hint place (its area, its hint line of text\hints.txt with the side of
// the pointer it stands on, the point where the help button shows it), and the scene it leads to.
struct ShopHotspot {
  HintPlace hint;
  int32_t scene;
};
// Tested in this order; the shelves' area starts left of the screen, so that x 0 counts.
constexpr ShopHotspot kShopHotspots[] = {
    {HintPlace{HitArea{XRange{685, 800}, YRange{273, 402}}, kLineHintMagazine, HintSide::Left, 632, 324},
     SceneMagazine},
    {HintPlace{HitArea{XRange{561, 643}, YRange{71, 191}}, kLineHintCharts, HintSide::Left, 576, 124}, SceneCharts},
    {HintPlace{HitArea{XRange{-1, 514}, YRange{347, 491}}, kLineHintAssortment, HintSide::Right, 188, 417},
     SceneAssortment},
    {HintPlace{HitArea{XRange{106, 165}, YRange{109, 184}}, kLineHintAllTimeCharts, HintSide::Right, 126, 142},
     SceneAllTimeCharts},
};
constexpr auto kShopHints = HintPlacesOf<kShopHotspots>();

}  // namespace

const SceneLayout kGameShopLayout{"Game shop", kShopSheets, kShopRegions, {}, {}, kShopHints};

void RunGameShopScene() {
  if (g_sceneLoaded == 0) {
    EnterScene(kGameShopLayout);
    g_sceneAnimFrame = 0;
    g_scenePanel = 0;
    g_researchBlinkFrame = 0;
    g_sceneAnimFrame2 = 0;
  }
  DrawRegion(kShopRegions[kShopFloor], 0, 0);
  const int32_t frame = g_sceneAnimFrame >= 0 && g_sceneAnimFrame < kDisplayFrames ? g_sceneAnimFrame : 0;
  DrawRegion(kShopRegions[kDisplayFrame0 + frame], 0, 0);
  if (g_sceneAnimTimer > 4) {
    g_sceneAnimTimer = 0;
    if (++g_sceneAnimFrame >= kDisplayFrames) g_sceneAnimFrame = 0;
  }
  // One draw of the generator every frame, whether the light flickers or not.
  if (GameRand() % 10 == 5) DrawRegion(kShopRegions[kFlicker], 532, 171);

  if (g_showAllHints == 1) ShowHelpHints(kShopHints);
  for (const ShopHotspot& spot : kShopHotspots) {
    if (!PointerIn(spot.hint.area)) continue;
    ShowPlaceHint(spot.hint);
    if (g_leftClick == 1) {
      SwitchScene(spot.scene);
      PlayClickSound();
    }
  }
  if (g_rightClick == 1 && g_mouseY < kStatusBarTop) {
    SwitchScene(SceneStreetView);
    g_figures[kPlayerFigure].streetRoute = kLeaveShopRoute;
    PlayClickSound();
  }
}
