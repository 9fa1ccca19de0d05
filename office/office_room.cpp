// The office picture and its fan, which the office, the cupboard, the note and the market-share
// screen share.
#include "office/office_room.h"

#include "engine/controls.h"
#include "engine/input.h"
#include "engine/scene_ids.h"
#include "engine/scene_values.h"
#include "engine/sound.h"
#include "engine/surfaces.h"
#include "office/office.h"

namespace {

constexpr int32_t kFanFrames = 4;
constexpr int32_t kFanFramePeriod = 4;

}  // namespace

void DrawOfficePicture(OfficePicture picture, int32_t x, int32_t y) { DrawRegion(kOfficeRegions[picture], x, y); }

void LoadOfficeSheets() { EnterScene(kOfficeLayout); }

void DrawFanFrame(int32_t surfaceId) {
  // An index outside 0..3 draws frame 0 instead of cutting beyond the fan's frames.
  const int32_t frame = g_sceneAnimFrame >= 0 && g_sceneAnimFrame < kFanFrames ? g_sceneAnimFrame : 0;
  DrawSheetRect(surfaceId, kFanX, kFanY, FanFrameSource(frame), BlitOpaque);
  // A timer that has run past 4 still moves the fan by just one frame, which shows at the next
  // call.
  if (g_sceneAnimTimer >= kFanFramePeriod) {
    g_sceneAnimTimer = 0;
    ++g_sceneAnimFrame;
    if (g_sceneAnimFrame >= kFanFrames) g_sceneAnimFrame = 0;
  }
}

void DrawOfficeRoom() {
  DrawOfficePicture(kOfficeRoom, 0, 0);
  DrawFanFrame(SurfaceSceneButtons);
}

bool ReturnToOfficeOnRightPress() {
  if (g_rightClick != 1 || g_mouseY >= kStatusBarTop) return false;
  // RunOfficeScene takes a g_rightClick of 1 as leaving for the street, so the press is used up
  // here.
  g_leftClick = 0;
  g_rightClick = 0;
  g_sceneId = SceneOffice;
  PlayClickSound();
  return true;
}

FileLines::FileLines(const char* file, int32_t first, int32_t last) : first_(first), count_(0) {
  // Both ends count: 10 to 12 gives 3 lines. A last before first gives 0 or less, held to 0, and
  // the upper limit is what lines_ can hold.
  count_ = last - first + 1;
  if (count_ < 0) count_ = 0;
  if (count_ > kMaxLines) count_ = kMaxLines;
  OpenTextFile(file);
  SkipTextLines(first);
  for (int32_t i = 0; i < count_; ++i) ReadTextLine(lines_[i]);
  CloseTextFile();
}

const char* FileLines::operator[](int32_t line) const {
  const int32_t i = line - first_;
  return i >= 0 && i < count_ ? lines_[i] : "";
}
