// The street view painted back to front: the sky, the lift behind the building, the panorama and
// the lift's lamps; then row by row from the top the fixed pictures that must cover the figures of
// the rows above, and the figures of the row, column by column. The row pass also moves every
// figure, in every scene that runs the town's update.
#include <algorithm>
#include <bit>
#include <cstring>

#include "engine/controls.h"
#include "engine/scene_ids.h"
#include "engine/scene_values.h"
#include "engine/surfaces.h"
#include "state/records.h"
#include "street/street.h"
#include "street/street_regions.h"
#include "street/street_steps.h"

int32_t g_drawOrderGrid[kGridColumns * kGridRows] = {};

namespace {

constexpr int32_t kUpperStop = kLiftUpperStop;
constexpr int32_t kLowerStop = kLiftLowerStop;
constexpr int32_t kLiftLeavesShownUpTo = 38;
constexpr int32_t kRiderLift = 15;  // a rider's sprite stands this far below the cabin's top
constexpr int kStreetFrontRow = 12;
constexpr int kCellCount = kGridColumns * kGridRows;

bool InStreetView() { return g_sceneId == SceneStreetView; }

void Draw(int32_t picture, int32_t worldX, int32_t y) { DrawRegion(StreetRegion(picture), StreetScreenX(worldX), y); }
void Draw(const StreetPlacement& placed) { Draw(placed.picture, placed.x, placed.y); }

// Riders show their standing pose facing the viewer; the patrol figures always from their own
// sheets, the player only as the player's own figure or the visitor from space.
void DrawLiftRiders() {
  constexpr Rect kRiderPose = FigureCell(kStandingPose, 3);
  for (int i = kPlayerFigure; i <= kLastCourierFigure; ++i) {
    const FigureRecord& f = g_figures[i];
    if (f.inLiftCabin != 1) continue;
    int32_t surface = 0;
    if (i == kPlayerFigure) {
      if (f.look == kLastPeopleLook) surface = SurfaceFigures15;
      if (f.look == kAlienLook) surface = SurfaceAlien;
    } else {
      surface = i == kFirstCourierFigure ? SurfaceFigures14 : SurfaceFigures12;
    }
    if (surface != 0) DrawSheetRect(surface, StreetScreenX(f.x), g_liftY + kRiderLift, kRiderPose, BlitKeyed);
  }
}

// One sheet's slice of the panorama: each sheet gives exactly its part inside the view; an empty
// slice draws nothing.
void DrawPanoramaSlice(int32_t picture, int32_t sourceLeft, int32_t sourceRight, int32_t screenX) {
  g_panoramaSrcLeft = sourceLeft;
  g_panoramaSrcRight = sourceRight;
  g_panoramaDestX = screenX;
  if (g_panoramaSrcRight <= g_panoramaSrcLeft) return;
  const SheetRegion& sheet = StreetRegion(picture);
  DrawSheetRect(sheet.surfaceId, g_panoramaDestX, 0, {g_panoramaSrcLeft, 0, g_panoramaSrcRight, sheet.source.bottom},
                sheet.mode);
}

void DrawLiftDoor(int32_t door, int32_t y) {
  if (door > kLiftLeavesShownUpTo) return;
  const SheetRegion& leftLeaf = StreetRegion(StreetLiftLeftLeaf);
  const SheetRegion& rightLeaf = StreetRegion(StreetLiftRightLeaf);
  const Rect& l = leftLeaf.source;
  const Rect& r = rightLeaf.source;
  DrawSheetRect(leftLeaf.surfaceId, StreetScreenX(kLiftDoorLeftX), y, {l.left + door, l.top, l.right, l.bottom},
                leftLeaf.mode);
  DrawSheetRect(rightLeaf.surfaceId, StreetScreenX(kLiftDoorRightX + door), y,
                {r.left, r.top, r.right - door, r.bottom}, rightLeaf.mode);
}

// The row of a position, -1 outside the grid (division toward zero: -31..-1 fall into row 0).
int32_t CellOf(const FigureRecord& f) {
  const int32_t column = f.x / 32;
  const int32_t row = f.y / 32;
  if (column < 0 || column >= kGridColumns || row < 0 || row >= kGridRows) return -1;
  return row * kGridColumns + column;  // the order in which the pass visits the cells
}

}  // namespace

void DrawStreetBackdrop() {
  const int32_t c = g_cameraX;
  const int32_t skyLeft = c / kSkyParallaxDivisor;
  const SheetRegion& sky = StreetRegion(StreetSky);
  DrawSheetRect(sky.surfaceId, 0, 0, {skyLeft, 0, skyLeft + 800, sky.source.bottom}, sky.mode);
  for (int32_t y : kLiftShaftY) Draw(StreetLiftShaft, kLiftShaftX, y);
  Draw(StreetLiftCabin, kLiftCabinX, g_liftY);
  DrawLiftRiders();

  // Each sheet's left edge stands at world x 0, 1024 and 2048 (the camera lies in 64..2272).
  DrawPanoramaSlice(StreetPanorama1, c, std::min(c, 224) + 800, 0);
  DrawPanoramaSlice(StreetPanorama2, std::max(c - 1024, 0), std::min(c - 224, 1024), std::max(1024 - c, 0));
  DrawPanoramaSlice(StreetPanorama3, std::max(c - 2048, 0), std::min(c - 1248, 1024), std::max(2048 - c, 0));

  // Both indicators share their two places; the upper stop's is drawn last.
  if (g_liftCallLower == 1 || g_liftY == kLowerStop) {
    for (int32_t y : kStopIndicatorY) Draw(StreetLowerStopIndicator, kStopIndicatorX, y);
  }
  if (g_liftCallUpper == 1 || g_liftY == kUpperStop) {
    for (int32_t y : kStopIndicatorY) Draw(StreetUpperStopIndicator, kStopIndicatorX, y);
  }
  if (g_liftY == kUpperStop) Draw(StreetArrivalLamp, kArrivalLampX, kArrivalLampY[0]);
  if (g_liftY == kLowerStop) Draw(StreetArrivalLamp, kArrivalLampX, kArrivalLampY[1]);
}

void RebuildDrawOrderGrid() {
  for (int32_t& cell : g_drawOrderGrid) {
    if (cell == kGridOccupied) cell = 0;
  }
  for (int i = kFirstGridFigure; i <= kLastGridFigure; ++i) {
    const int32_t column = g_figures[i].x / 32;
    const int32_t row = g_figures[i].y / 32;
    if (column < 0 || column >= kGridColumns || row < 0 || row >= kGridRows) continue;
    g_drawOrderGrid[column * kGridRows + row] = kGridOccupied;
  }
}

namespace {

// The open room doors: each drawn at the start of its floor's row while its flag is 1.
struct OpenDoor {
  int32_t row;
  const int32_t* open;
  const StreetPlacement& door;
};
const OpenDoor kOpenDoors[] = {
    {4, &g_doorOpenUpperLeft, kOfficeDoor},         {4, &g_doorOpenUpperRight, kRoomBDoor},
    {4, &g_doorOpenUpperMiddle, kRoomCDoor},        {10, &g_doorOpenLowerLeft, kRoomDDoor},
    {10, &g_doorOpenLowerMiddle, kDevelopmentDoor}, {10, &g_doorOpenLowerRight, kRoomADoor},
};

}  // namespace

void DrawRowObjects(int32_t row) {
  // Rows 4 and 10: the lift's door on that floor, then its open room doors; rows 5 and 11: the
  // walls right of four room doors again; row 12: the street-front layer and the opening bin.
  if (row == 4) DrawLiftDoor(g_liftDoorUpper, kLiftDoorY[0]);
  if (row == 10) DrawLiftDoor(g_liftDoorLower, kLiftDoorY[1]);
  for (const OpenDoor& door : kOpenDoors) {
    if (door.row == row && *door.open == 1) Draw(door.door);
  }
  if (row == 5 || row == 11) {
    const int32_t first = row == 5 ? StreetFirstUpperWallRepaint : StreetFirstLowerWallRepaint;
    for (int32_t wall = first; wall < first + 2; ++wall) {
      const Rect& at = StreetRegion(wall).source;
      Draw(wall, at.left, at.top);
    }
  }
  if (row != kStreetFrontRow) return;
  for (const StreetPlacement& piece : kStreetFrontPieces) Draw(piece);
  const int32_t k = g_streetHoverFrame;
  if (k >= 0 && k < kHoverObjectFrameCount) Draw(StreetFirstBinFrame + k, kHoverObjectX, kHoverObjectY);
}

// Visits the cells row by row and, in each, every record 0..100 whose current cell it is, in
// ascending order. A figure that steps into a cell visited later (right in its row, or below) is
// visited again there. A step moves only its own figure (and the player's mirror with the player),
// so each cell's figures are kept as a set of record bits, brought up to date after every step, and
// a cell's visit takes the set's next member after the figure it stepped, instead of asking all 101
// records at every one of the 1,824 cells.
void RunStreetRowPass() {
  constexpr int kWords = (kFigureRecordCount + 63) / 64;
  static_assert(kWords == 2, "a cell's set is two words");
  int32_t cellOf[kFigureRecordCount];
  uint64_t members[kCellCount][kWords];
  std::memset(members, 0, sizeof members);
  auto join = [&](int i) {
    if (cellOf[i] >= 0) members[cellOf[i]][i / 64] |= uint64_t{1} << (i % 64);
  };
  for (int i = 0; i < kFigureRecordCount; ++i) {
    cellOf[i] = CellOf(g_figures[i]);
    join(i);
  }
  auto follow = [&](int i) {
    const int32_t now = CellOf(g_figures[i]);
    if (now == cellOf[i]) return;
    if (cellOf[i] >= 0) members[cellOf[i]][i / 64] &= ~(uint64_t{1} << (i % 64));
    cellOf[i] = now;
    join(i);
  };
  // The cell's first member from record `from` (at most 101) on, or -1.
  auto nextIn = [&](const uint64_t* set, int from) {
    for (int word = from / 64; word < kWords; ++word) {
      const uint64_t bits = word == from / 64 ? set[word] & (~uint64_t{0} << (from % 64)) : set[word];
      if (bits != 0) return word * 64 + std::countr_zero(bits);
    }
    return -1;
  };
  for (int32_t row = 0; row < kGridRows; ++row) {
    if (InStreetView()) DrawRowObjects(row);
    for (int32_t column = 0; column < kGridColumns; ++column) {
      const int32_t cell = row * kGridColumns + column;
      g_cellHasWaitingFigure = 0;
      if ((members[cell][0] | members[cell][1]) == 0) continue;
      for (int i = nextIn(members[cell], 0); i >= 0; i = nextIn(members[cell], i + 1)) {
        StepAndDrawFigure(i);
        follow(i);
        if (i == kPlayerFigure) follow(kPlayerMirrorFigure);
      }
    }
  }
}
