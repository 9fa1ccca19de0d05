// The office picture and its fan, which the office, the cupboard, the note and the market-share
// screen share, and the office's table of sheets and regions.
#include "office/office_room.h"

#include <iterator>

#include "engine/controls.h"
#include "engine/input.h"
#include "engine/scene_ids.h"
#include "engine/scene_values.h"
#include "engine/sound.h"
#include "engine/surfaces.h"
#include "office/office.h"

namespace {

constexpr SceneSheet kOfficeSheets[] = {
    {SurfaceSceneBackground, "Grafik\\buero.bmp", kNoColorKey},
    {SurfaceSceneButtons, "Grafik\\bueroanim.bmp", kKeyMagenta},
};
constexpr SheetRegion kOfficeRegions[] = {
    {kOfficeRoom, "office room", SurfaceSceneBackground, {0, 0, 800, 530}, BlitOpaque},
    {kFanFrame0, "fan frame 1", SurfaceSceneButtons, FanFrameSource(0), BlitOpaque},
    {kFanFrame1, "fan frame 2", SurfaceSceneButtons, FanFrameSource(1), BlitOpaque},
    {kFanFrame2, "fan frame 3", SurfaceSceneButtons, FanFrameSource(2), BlitOpaque},
    {kFanFrame3, "fan frame 4", SurfaceSceneButtons, FanFrameSource(3), BlitOpaque},
    {kLampOn, "desk lamp switched on", SurfaceSceneButtons, {5, 415, 103, 520}, BlitOpaque},
    {kOpenCupboard, "open cupboard", SurfaceSceneButtons, {259, 0, 546, 239}, BlitKeyed},
    {kNotePaper, "note paper", SurfaceSceneButtons, {265, 249, 566, 587}, BlitKeyed},
};
static_assert(RegionsInOrder(kOfficeRegions));

constexpr int32_t kFanFrames = 4;
constexpr int32_t kFanFramePeriod = 4;

// The objects as the office picture shows them, for the data pack's check and the tests.
constexpr const SheetRegion* kRoom = &kOfficeRegions[kOfficeRoom];
constexpr PictureControl kOfficeControls[] = {
    {"the desk lamp", kRoom, 0, 0, kOfficeObjectAreas[kDeskLampObject], false},
    {"the laptop", kRoom, 0, 0, kOfficeObjectAreas[kLaptopObject], false},
    {"the discard box", kRoom, 0, 0, kOfficeObjectAreas[kDiscardBoxObject], false},
    {"the mission note", kRoom, 0, 0, kOfficeObjectAreas[kMissionNoteObject], false},
    {"the share chart", kRoom, 0, 0, kOfficeObjectAreas[kShareChartObject], false},
    {"the personnel door", kRoom, 0, 0, kOfficeObjectAreas[kPersonnelDoorObject], false},
    {"the cupboard", kRoom, 0, 0, kOfficeObjectAreas[kCupboardObject], false},
    {"the concept board", kRoom, 0, 0, kOfficeObjectAreas[kConceptBoardObject], false},
};
static_assert(std::size(kOfficeControls) == kOfficeObjectCount);

}  // namespace

const SceneLayout kOfficeLayout{"Office", kOfficeSheets, kOfficeRegions, kOfficeControls};

void DrawOfficePicture(OfficePicture picture, int32_t x, int32_t y) { DrawRegion(kOfficeRegions[picture], x, y); }

void LoadOfficeSheets() { EnterScene(kOfficeLayout); }

void DrawFanFrame(int32_t surfaceId) {
  const int32_t frame = g_sceneAnimFrame >= 0 && g_sceneAnimFrame < kFanFrames ? g_sceneAnimFrame : 0;
  DrawSheetRect(surfaceId, kFanX, kFanY, FanFrameSource(frame), BlitOpaque);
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
  g_leftClick = 0;
  g_rightClick = 0;
  g_sceneId = SceneOffice;
  PlayClickSound();
  return true;
}

FileLines::FileLines(const char* file, int32_t first, int32_t last) : first_(first), count_(0) {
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
