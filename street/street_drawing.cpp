// The street view painted back to front: the sky, the lift behind the building, the panorama and
// the lift's lamps; then row by row from the top the fixed pictures that must cover the figures of
// the rows above, and the figures of the row, column by column. The row pass also moves every
// figure, in every scene that runs the town's update.
#include <algorithm>
#include <cstring>

#include "engine/frame.h"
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

void Draw(int32_t surface, const StreetRect& source, int32_t worldX, int32_t y, int32_t mode) {
  g_blitSurfaceId = surface;
  DrawSurfaceRect(StreetScreenX(worldX), y, source.left, source.top, source.right, source.bottom, mode);
}

// Riders show their standing pose facing the viewer; the patrol figures always from their own
// sheets, the player only as the player's own figure or the visitor from space.
void DrawLiftRiders() {
  static const StreetRect kRiderPose{1 + 47 * kStandingPose, 1 + 76 * 3, 46 + 47 * kStandingPose, 75 + 76 * 3};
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
    if (surface != 0) Draw(surface, kRiderPose, f.x, g_liftY + kRiderLift, 1);
  }
}

// One sheet's slice of the panorama: each sheet gives exactly its part inside the view; an empty
// slice draws nothing.
void DrawPanoramaSlice(int32_t surface, int32_t sourceLeft, int32_t sourceRight, int32_t screenX) {
  g_panoramaSrcLeft = sourceLeft;
  g_panoramaSrcRight = sourceRight;
  g_panoramaDestX = screenX;
  if (g_panoramaSrcRight <= g_panoramaSrcLeft) return;
  g_blitSurfaceId = surface;
  DrawSurfaceRect(g_panoramaDestX, 0, g_panoramaSrcLeft, 0, g_panoramaSrcRight, kPanoramaSheetHeight, 1);
}

void DrawLiftDoor(int32_t door, int32_t y) {
  if (door > kLiftLeavesShownUpTo) return;
  const StreetRect left{kLiftDoorLeftLeaf.left + door, kLiftDoorLeftLeaf.top, kLiftDoorLeftLeaf.right,
                        kLiftDoorLeftLeaf.bottom};
  const StreetRect right{kLiftDoorRightLeaf.left, kLiftDoorRightLeaf.top, kLiftDoorRightLeaf.right - door,
                         kLiftDoorRightLeaf.bottom};
  Draw(SurfaceSceneSheetA, left, kLiftDoorLeftX, y, 1);
  Draw(SurfaceSceneSheetA, right, kLiftDoorRightX + door, y, 1);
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
  g_blitSurfaceId = SurfaceSceneSheetB;
  DrawSurfaceRect(0, 0, skyLeft, 0, skyLeft + 800, kSkyHeight, 0);
  for (int32_t y : kLiftShaftY) Draw(SurfaceSceneSheetA, kLiftShaft, kLiftShaftX, y, 0);
  Draw(SurfaceSceneSheetA, kLiftCabin, kLiftCabinX, g_liftY, 0);
  DrawLiftRiders();

  // Each sheet's left edge stands at world x 0, 1024 and 2048 (the camera lies in 64..2272).
  DrawPanoramaSlice(SurfaceSceneBackground, c, std::min(c, 224) + 800, 0);
  DrawPanoramaSlice(SurfaceSceneButtons, std::max(c - 1024, 0), std::min(c - 224, 1024), std::max(1024 - c, 0));
  DrawPanoramaSlice(SurfaceSceneExtra, std::max(c - 2048, 0), std::min(c - 1248, 1024), std::max(2048 - c, 0));

  // Both indicators share their two places; the upper stop's is drawn last.
  if (g_liftCallLower == 1 || g_liftY == kLowerStop) {
    for (int32_t y : kStopIndicatorY) Draw(SurfaceSceneSheetA, kLowerStopIndicator, kStopIndicatorX, y, 0);
  }
  if (g_liftCallUpper == 1 || g_liftY == kUpperStop) {
    for (int32_t y : kStopIndicatorY) Draw(SurfaceSceneSheetA, kUpperStopIndicator, kStopIndicatorX, y, 0);
  }
  if (g_liftY == kUpperStop) Draw(SurfaceSceneSheetA, kArrivalLamp, kArrivalLampX, kArrivalLampY[0], 1);
  if (g_liftY == kLowerStop) Draw(SurfaceSceneSheetA, kArrivalLamp, kArrivalLampX, kArrivalLampY[1], 1);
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
  const StreetRect& picture;
  int32_t x, y;
};
const OpenDoor kOpenDoors[] = {
    {4, &g_doorOpenUpperLeft, kOpenDoorWide, kOfficeDoorX, kOfficeDoorY},
    {4, &g_doorOpenUpperRight, kOpenDoorWide, kRoomBDoorX, kRoomBDoorY},
    {4, &g_doorOpenUpperMiddle, kOpenDoorNarrow, kRoomCDoorX, kRoomCDoorY},
    {10, &g_doorOpenLowerLeft, kOpenDoorNarrow, kRoomDDoorX, kRoomDDoorY},
    {10, &g_doorOpenLowerMiddle, kOpenDoorWide, kDevelopmentDoorX, kDevelopmentDoorY},
    {10, &g_doorOpenLowerRight, kOpenDoorWide, kRoomADoorX, kRoomADoorY},
};

}  // namespace

void DrawRowObjects(int32_t row) {
  // Rows 4 and 10: the lift's door on that floor, then its open room doors; rows 5 and 11: the
  // walls right of four room doors again; row 12: the street-front layer and the opening bin.
  if (row == 4) DrawLiftDoor(g_liftDoorUpper, kLiftDoorY[0]);
  if (row == 10) DrawLiftDoor(g_liftDoorLower, kLiftDoorY[1]);
  for (const OpenDoor& door : kOpenDoors) {
    if (door.row == row && *door.open == 1) Draw(SurfaceSceneSheetA, door.picture, door.x, door.y, 0);
  }
  if (row == 5 || row == 11) {
    for (const StreetRect& wall : row == 5 ? kUpperRoomWallRepaints : kLowerRoomWallRepaints) {
      Draw(SurfaceSceneBackground, wall, wall.left, wall.top, 0);
    }
  }
  if (row != kStreetFrontRow) return;
  for (const StreetPicture& piece : kStreetFrontPieces) Draw(SurfaceSceneSheetA, piece.source, piece.x, piece.y, 1);
  const int32_t k = g_streetHoverFrame;
  if (k >= 0 && k < kHoverObjectFrameCount) {
    const int32_t dx = kHoverObjectFrameStep * k;
    const StreetRect frame{kHoverObjectFirstFrame.left + dx, kHoverObjectFirstFrame.top, kHoverObjectFirstFrame.right + dx,
                           kHoverObjectFirstFrame.bottom};
    Draw(SurfaceSceneSheetA, frame, kHoverObjectX, kHoverObjectY, 1);
  }
}

// Visits the cells row by row and, in each, every record 0..100 whose current cell it is, in
// ascending order. A figure that steps into a cell visited later (right in its row, or below) is
// visited again there. The figures of a cell are found through a count of each cell's figures,
// kept up to date as they move, instead of asking all 101 at every one of the 1,824 cells.
void RunStreetRowPass() {
  int32_t cellOf[kFigureRecordCount];
  int16_t figuresIn[kCellCount];
  std::memset(figuresIn, 0, sizeof figuresIn);
  for (int i = 0; i < kFigureRecordCount; ++i) {
    cellOf[i] = CellOf(g_figures[i]);
    if (cellOf[i] >= 0) ++figuresIn[cellOf[i]];
  }
  auto follow = [&](int i) {
    const int32_t now = CellOf(g_figures[i]);
    if (now == cellOf[i]) return;
    if (cellOf[i] >= 0) --figuresIn[cellOf[i]];
    if (now >= 0) ++figuresIn[now];
    cellOf[i] = now;
  };
  for (int32_t row = 0; row < kGridRows; ++row) {
    if (InStreetView()) DrawRowObjects(row);
    for (int32_t column = 0; column < kGridColumns; ++column) {
      const int32_t cell = row * kGridColumns + column;
      g_cellHasWaitingFigure = 0;
      if (figuresIn[cell] == 0) continue;
      for (int i = 0; i < kFigureRecordCount; ++i) {
        if (CellOf(g_figures[i]) != cell) continue;
        StepAndDrawFigure(i);
        follow(i);
        if (i == kPlayerFigure) follow(kPlayerMirrorFigure);
      }
    }
  }
}
