// The rain of the street view: a shower of a few thousand frames now and then, its hundred drops
// falling down the screen in front of the street (they do not scroll with it).
#include "engine/random.h"
#include "engine/scene_ids.h"
#include "engine/scene_values.h"
#include "state/records.h"
#include "street/street.h"
#include "street/street_regions.h"
#include "street/street_steps.h"

// The chance of a shower is taken in every scene; the drops fall, and the shower counts down, only
// in the street.
void UpdateRain() {
  if (g_rainFramesLeft == 0 && GameRand() % 5000 == 50) g_rainFramesLeft = GameRand() % 7000 + 3000;
  if (g_sceneId != SceneStreetView || g_rainFramesLeft < 1) return;
  --g_rainFramesLeft;
  constexpr int32_t kRestartBelow = 570;
  constexpr int32_t kFall = 5;
  for (RainDropRecord& drop : g_rainDrops) {
    // Once below row 570 a drop starts again at the top, one frame in five.
    if (GameRand() % 5 == 1 && drop.y > kRestartBelow) {
      drop.y = 0;
      drop.x = GameRand() % 800;
    }
    drop.y = WrapAdd(drop.y, kFall);
    DrawRegion(StreetRegion(StreetRainDrop), drop.x, drop.y);
  }
}
