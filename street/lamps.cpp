// The street's lights and the kiosk's animated sign; both run only while the street is shown.
#include <iterator>

#include "engine/random.h"
#include "street/street.h"
#include "street/street_regions.h"
#include "street/street_steps.h"

static_assert(std::size(kStreetLights) == kStreetLightCount);

int32_t g_lampTimers[kStreetLightCount] = {};
int32_t g_signFrame = 0;
int32_t g_signReverse = 0;

// A light draws a timer of 0..99 when its last one has run out; it is lit while the timer is above
// 50, so for t - 50 frames after a draw t above 50, then dark for 50.
void UpdateStreetLamps() {
  constexpr int32_t kLitAbove = 50;
  for (int k = 0; k < kStreetLightCount; ++k) {
    int32_t& timer = g_lampTimers[k];
    if (timer == 0) timer = GameRand() % 100;
    if (timer > kLitAbove) {
      const StreetLight& light = kStreetLights[k];
      DrawRegion(StreetRegion(light.fromCommonSheet ? StreetLitWindow : StreetLightHead), StreetScreenX(light.x),
                 light.y);
    }
    if (timer > 0) --timer;
  }
}

// The sign runs its six pictures forwards and back, each end position shown two frames in a row: a
// full turn takes 72 frames.
void UpdateAnimatedSign() {
  constexpr int32_t kSignPositions = 36;
  constexpr int32_t kFramesPerImage = 6;
  if (g_signReverse == 0) {
    ++g_signFrame;
    if (g_signFrame >= kSignPositions) g_signReverse = 1;
  }
  if (g_signReverse == 1) {
    --g_signFrame;
    if (g_signFrame < 0) {
      g_signReverse = 0;
      g_signFrame = 0;
    }
  }
  DrawRegion(StreetRegion(StreetFirstSignImage + g_signFrame / kFramesPerImage), StreetScreenX(kKioskScreenX),
             kKioskScreenY);
}
