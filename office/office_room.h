#pragma once

// What the office's scenes share: the office picture with its turning fan, the pieces of its
// second sheet, and the lines of a text file read in one opening.
#include <cstdint>

#include "engine/controls.h"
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

// The office's eight objects, hit on inclusive ranges ("x 468..493, y 258..331"): unlike the rest
// of the game the left and top edges belong to them. In the order the office tests them.
enum OfficeObject : int32_t {
  kDeskLampObject,
  kLaptopObject,
  kDiscardBoxObject,
  kMissionNoteObject,
  kShareChartObject,
  kPersonnelDoorObject,
  kCupboardObject,
  kConceptBoardObject,
  kOfficeObjectCount,
};
constexpr HitArea kOfficeObjectAreas[kOfficeObjectCount] = {
    HitArea{XRange{468, 493}, YRange{258, 331}, kBothEndsIn}, HitArea{XRange{518, 564}, YRange{229, 289}, kBothEndsIn},
    HitArea{XRange{552, 590}, YRange{333, 392}, kBothEndsIn}, HitArea{XRange{400, 438}, YRange{280, 321}, kBothEndsIn},
    HitArea{XRange{407, 466}, YRange{158, 236}, kBothEndsIn}, HitArea{XRange{661, 747}, YRange{236, 295}, kBothEndsIn},
    HitArea{XRange{593, 628}, YRange{196, 240}, kBothEndsIn}, HitArea{XRange{0, 143}, YRange{182, 301}, kBothEndsIn},
};
// Frame 0..3 of the ceiling fan on Grafik\bueroanim.bmp, drawn opaque at (kFanX, kFanY).
constexpr Rect FanFrameSource(int32_t frame) { return {0, 83 + 83 * frame, 258, 165 + 83 * frame}; }
constexpr int32_t kFanX = 541;
constexpr int32_t kFanY = 0;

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
