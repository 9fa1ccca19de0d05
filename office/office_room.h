#pragma once

// What the office's scenes share: the office picture with its turning fan, the pieces of its
// second sheet, and the lines of a text file read in one opening.
#include <cstdint>

#include "engine/controls.h"
#include "engine/surfaces.h"
#include "engine/text.h"
#include "platform/platform.h"

// The pieces of the office's two sheets the office, the cupboard and the note draw.
enum OfficePicture : int32_t {
  kOfficeRoom,
  kFanFrame0,
  kFanFrame1,
  kFanFrame2,
  kFanFrame3,
  kLampOn,
  kOpenCupboard,
  kNotePaper,
};
void DrawOfficePicture(OfficePicture picture, int32_t x, int32_t y);

// Frame 0..3 of the ceiling fan on Grafik\bueroanim.bmp, drawn opaque at (kFanX, kFanY).
constexpr Rect FanFrameSource(int32_t frame) { return {0, 83 + 83 * frame, 258, 165 + 83 * frame}; }
constexpr int32_t kFanX = 541;
constexpr int32_t kFanY = 0;

// The office's sheets and regions, which the office, the cupboard and the note share (the
// office's objects and its layout, kOfficeLayout, are office_scene.cpp's).
inline constexpr SceneSheet kOfficeSheets[] = {
    {SurfaceSceneBackground, "Grafik\\buero.bmp", kNoColorKey},
    {SurfaceSceneButtons, "Grafik\\bueroanim.bmp", kKeyMagenta},
};
inline constexpr SheetRegion kOfficeRegions[] = {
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

// The first frame of the office, the cupboard or the note entered afresh: the office's two
// sheets loaded, the clicks cleared.
void LoadOfficeSheets();
// The office picture and the fan's frame at the top right; a new frame every four frames.
void DrawOfficeRoom();
// The fan's frame of g_sceneAnimFrame at (541, 0) from a sheet, then the frame advanced every
// fourth frame of g_sceneAnimTimer (the market-share screen and the concept editor draw it from
// their own surface).
void DrawFanFrame(int32_t surfaceId);

// The right press of the cupboard and the note: above the status bar it returns to the office
// without reloading its sheets, with a click. True when it did.
bool ReturnToOfficeOnRightPress();

// Lines first..last of a text file, read in one opening and closed again; a line outside the range
// or past the file's end reads as empty.
class FileLines {
 public:
  static constexpr int32_t kMaxLines = 216;
  FileLines(const char* file, int32_t first, int32_t last);
  const char* operator[](int32_t line) const;

 private:
  int32_t first_;
  int32_t count_;
  char lines_[kMaxLines][kTextLineBytes];
};
