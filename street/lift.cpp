// The company building's lift: a cabin between the upper stop (62) and the lower stop (255), a door
// at each stop that opens by degrees (0 closed .. 69 open), a call for each stop, and the riders
// (records 0, 1, 2), hidden while they ride and put out when the door of their stop has opened.
#include "engine/scene_ids.h"
#include "engine/scene_values.h"
#include "engine/sound.h"
#include "state/records.h"
#include "street/street.h"
#include "street/street_steps.h"

namespace {

constexpr int32_t kUpperStop = kLiftUpperStop;
constexpr int32_t kLowerStop = kLiftLowerStop;
constexpr int32_t kDoorOpen = kLiftDoorOpen;
constexpr int32_t kRidersOut = 64;
constexpr int32_t kGoingDown = 1;
constexpr int32_t kGoingUp = 2;
constexpr int32_t kUpperCabinY = 128;
constexpr int32_t kLowerCabinY = 320;

void PutRidersOut(int32_t floorY) {
  for (int i = kPlayerFigure; i <= kLastCourierFigure; ++i) {
    FigureRecord& f = g_figures[i];
    if (f.inLiftCabin != 1) continue;
    f.y = floorY;
    f.targetY = floorY;
    f.inLiftCabin = 0;
    f.hidden = 0;
  }
}

void OpenDoor(int32_t* door) {
  *door += g_walkStep;
  if (*door > kDoorOpen) *door = kDoorOpen;
}

void CloseDoor(int32_t* door) {
  *door -= g_walkStep;
  if (*door < 0) *door = 0;
}

}  // namespace

void UpdateLift() {
  // The blip sounds in the frame of the cabin's last step into a stop, at either walking step.
  if ((g_liftY == kLowerStop - 1 && g_liftDirection == kGoingDown) ||
      (g_liftY == kUpperStop + 1 && g_liftDirection == kGoingUp)) {
    if (g_sceneId == SceneStreetView && g_soundEffectsOn == 1) {
      PlaySoundSlotOnce(SoundBlip);
    } else {
      StopSoundSlot(SoundBlip);
    }
  }
  // The cabin leaves a stop only with that stop's door closed.
  if (g_liftCallLower == 1 && g_liftY == kUpperStop && g_liftDoorUpper == 0) g_liftDirection = kGoingDown;
  if (g_liftCallUpper == 1 && g_liftY == kLowerStop && g_liftDoorLower == 0) g_liftDirection = kGoingUp;

  if (g_liftDirection == kGoingDown && g_liftY < kLowerStop) g_liftY += g_walkStep;
  if (g_liftDirection == kGoingUp && g_liftY > kUpperStop) g_liftY -= g_walkStep;
  if (g_liftDirection == kGoingDown && g_liftY > kLowerStop) g_liftY = kLowerStop;
  if (g_liftDirection == kGoingUp && g_liftY < kUpperStop) g_liftY = kUpperStop;

  if (g_liftY == kLowerStop && g_liftDoorLower < kDoorOpen && g_liftCallLower == 1) OpenDoor(&g_liftDoorLower);
  if (g_liftY == kUpperStop && g_liftDoorUpper < kDoorOpen && g_liftCallUpper == 1) OpenDoor(&g_liftDoorUpper);

  if (g_liftY == kUpperStop && g_liftDoorUpper >= kRidersOut && g_liftCallUpper == 1) PutRidersOut(kUpperCabinY);
  if (g_liftY == kLowerStop && g_liftDoorLower >= kRidersOut && g_liftCallLower == 1) PutRidersOut(kLowerCabinY);

  for (int i = kPlayerFigure; i <= kLastCourierFigure; ++i) {
    if (g_figures[i].inLiftCabin == 1) g_figures[i].hidden = 1;
  }

  if (g_liftY == kLowerStop && g_liftDoorLower > 0 && g_liftCallLower == 0) CloseDoor(&g_liftDoorLower);
  if (g_liftY == kUpperStop && g_liftDoorUpper > 0 && g_liftCallUpper == 0) CloseDoor(&g_liftDoorUpper);

  // A fully open door ends every call; it starts closing at the next frame.
  if (g_liftDoorLower >= kDoorOpen) {
    g_liftCallLower = 0;
    g_liftCallUpper = 0;
  }
  if (g_liftDoorUpper >= kDoorOpen) {
    g_liftCallLower = 0;
    g_liftCallUpper = 0;
  }
}
