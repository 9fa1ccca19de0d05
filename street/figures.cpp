// One visit of a figure by the row pass: its step timer, its step towards the target (pedestrians
// queue in a shared cell and wait for the cell ahead), its facing, its walk cycle and its sprite.
// Figures move in every scene that runs the town's update; only the street view draws them.
#include "engine/controls.h"
#include "engine/scene_ids.h"
#include "engine/scene_values.h"
#include "engine/scratch.h"
#include "engine/surfaces.h"
#include "state/records.h"
#include "street/street.h"
#include "street/street_steps.h"

namespace {

constexpr int32_t kLastWalkFrame = 44;
constexpr int32_t kFramesPerPose = 5;
constexpr int32_t kStreetRowsFrom = 13;       // walking right is checked against the grid from here
constexpr int32_t kLeftCheckRowsFrom = 12;    // walking left from this row ...
constexpr int32_t kLeftCheckColumnsFrom = 2;  // ... and this column on
constexpr int32_t kQueueBelowY = 352;

bool InStreetView() { return g_sceneId == SceneStreetView; }

// Draws pose k of the facing's row of the figure's own sheet, where the figure stands. A damaged
// look or facing, or a walk frame outside the cycle, draws nothing.
void DrawPose(const FigureRecord& f, int32_t pose) {
  const int32_t surface = FigureLookSurface(f.look);
  const int32_t row = FigureSpriteRow(f.facing);
  if (surface == 0 || row < 0 || pose < 0 || pose > kStandingPose) return;
  DrawSheetRect(surface, StreetScreenX(f.x), f.y - kFigureSpriteLift, FigureCell(pose, row), BlitKeyed);
}

void DrawWalkPose(FigureRecord& f) {
  if (f.walkFrame > kLastWalkFrame) f.walkFrame = 0;
  DrawPose(f, f.walkFrame / kFramesPerPose);
}

bool GridCellOccupied(int32_t column, int32_t row) {
  // No column lies right of the last one: the street's end counts as free.
  if (column < 0 || column >= kGridColumns || row < 0 || row >= kGridRows) return false;
  return g_drawOrderGrid[column * kGridRows + row] == kGridOccupied;
}

// A pedestrian's step along the row: refused while the grid holds someone in the next cell, but
// only so many times in a row. Two who meet face to face in a lane would otherwise wait for each
// other for ever, and the queues behind them would stop the whole town: once its refused steps
// reach the bound, a pedestrian walks on through whoever stands in its way (the queue of a shared
// cell then lets them pass one after the other) until the grid gives it a free step again.
void StepAlongRow(FigureRecord& f, int32_t dx, bool checked) {
  if (!checked) {
    f.x += dx;
    f.blocked = 0;
    return;
  }
  const int32_t ahead = f.x / 32 + (dx > 0 ? 1 : -1);
  const bool occupied = GridCellOccupied(ahead, f.y / 32);
  if (occupied && f.blockedSteps >= 0 && f.blockedSteps < kMostRefusedSteps) {
    f.blocked = 1;
    ++f.blockedSteps;
    return;
  }
  f.x += dx;
  f.blocked = 0;
  f.blockedSteps = occupied ? kMostRefusedSteps : 0;
}

// The block of a direction test that holds: turn, step when the timer allows, then the walk frame
// and the sprite.
void WalkBlock(FigureRecord& f, int32_t facing) {
  f.facing = facing;
  const bool pedestrian = f.pedestrian == 1;
  const int32_t step = g_walkStep;
  if (f.stepTimer >= f.stepInterval) {
    f.stepTimer = 0;
    switch (facing) {
      case FacingRight:
        if (pedestrian) {
          StepAlongRow(f, step, f.y / 32 >= kStreetRowsFrom);
        } else {
          f.x += step;
        }
        break;
      case FacingLeft:
        if (pedestrian) {
          StepAlongRow(f, -step, f.y / 32 >= kLeftCheckRowsFrom && f.x / 32 >= kLeftCheckColumnsFrom);
        } else {
          f.x -= step;
        }
        break;
      case FacingUp:
      case FacingDown:
        f.y += facing == FacingUp ? -step : step;
        if (pedestrian) {
          f.blocked = 0;
          f.blockedSteps = 0;
        }
        break;
      default:  // the diagonals, only ever taken by figures that are no pedestrians
        f.x += facing == FacingRightDown || facing == FacingRightUp ? step : -step;
        f.y += facing == FacingRightDown || facing == FacingLeftDown ? step : -step;
        break;
    }
  }
  if (facing == FacingRight) {
    // Counted in every scene and also while blocked; brought back into the cycle when drawn.
    f.walkFrame = WrapAdd(f.walkFrame, 1);
    if (!InStreetView()) return;
    if (f.blocked == 1) {
      DrawPose(f, kStandingPose);
    } else {
      DrawWalkPose(f);
    }
    return;
  }
  if (!InStreetView()) return;
  const bool straight = facing == FacingUp || facing == FacingDown || facing == FacingLeft;
  if (straight && f.blocked == 1) {
    DrawPose(f, kStandingPose);
    return;
  }
  f.walkFrame = WrapAdd(f.walkFrame, 1);
  DrawWalkPose(f);
}

}  // namespace

int32_t FigureSpriteRow(int32_t facing) {
  switch (facing) {
    case FacingRight:
    case FacingRightDown:
    case FacingRightUp: return 0;
    case FacingLeft:
    case FacingLeftDown:
    case FacingLeftUp: return 1;
    case FacingUp: return 2;
    case FacingDown: return 3;
    default: return -1;
  }
}

void StepAndDrawFigure(int32_t i) {
  if (i < 0 || i >= kFigureRecordCount) return;
  // The player's mirror follows in the same cell after every other figure of it, so the player is
  // drawn once more on top of them.
  if (i == kPlayerFigure) g_figures[kPlayerMirrorFigure] = g_figures[kPlayerFigure];
  FigureRecord& f = g_figures[i];

  // The first pedestrian of a cell walks on; a further one on the street waits behind it.
  if (g_cellHasWaitingFigure == 1 && f.pedestrian == 1 && f.y > kQueueBelowY && f.x >= 32) {
    f.queued = 1;
  } else if (g_cellHasWaitingFigure == 0 && f.pedestrian == 1) {
    f.queued = 0;
  }
  if (f.pedestrian == 1) g_cellHasWaitingFigure = 1;

  if (f.active != 1 || f.hidden != 0) return;
  if (f.queued == 0) f.stepTimer = WrapAdd(f.stepTimer, 1);
  if ((f.x == f.targetX && f.y == f.targetY) || f.queued == 1) {
    if (f.stepTimer >= f.stepInterval) f.stepTimer = 0;
    if (InStreetView()) DrawPose(f, kStandingPose);
  }
  if (f.queued == 1) return;

  // Every test that holds runs its block, each on the position the blocks before it left, so an
  // overshoot turns the figure and draws it a second time. Pedestrians go vertically first and
  // never diagonally.
  if (f.x < f.targetX && f.y == f.targetY) WalkBlock(f, FacingRight);
  if (f.pedestrian == 1) {
    if (f.y > f.targetY) WalkBlock(f, FacingUp);
    if (f.y < f.targetY) WalkBlock(f, FacingDown);
    if (f.x > f.targetX && f.y == f.targetY) WalkBlock(f, FacingLeft);
    return;
  }
  if (f.x == f.targetX && f.y > f.targetY) WalkBlock(f, FacingUp);
  if (f.x == f.targetX && f.y < f.targetY) WalkBlock(f, FacingDown);
  if (f.x > f.targetX && f.y == f.targetY) WalkBlock(f, FacingLeft);
  if (f.x < f.targetX && f.y < f.targetY) WalkBlock(f, FacingRightDown);
  if (f.x > f.targetX && f.y < f.targetY) WalkBlock(f, FacingLeftDown);
  if (f.x < f.targetX && f.y > f.targetY) WalkBlock(f, FacingRightUp);
  if (f.x > f.targetX && f.y > f.targetY) WalkBlock(f, FacingLeftUp);
}

namespace {

// Both speeds first put every figure back on the 32-pixel grid (toward zero: -100 becomes -96);
// the shared loop index ends at 101. The lift is not snapped.
void SnapFiguresToGrid() {
  for (g_loopI = 0; g_loopI < kFigureRecordCount; ++g_loopI) {
    LOOP_HOLDS(g_loopI);
    g_figures[g_loopI].x = g_figures[g_loopI].x / 32 * 32;
    g_figures[g_loopI].y = g_figures[g_loopI].y / 32 * 32;
  }
}

}  // namespace

void SetFigureStepNormal() {
  SnapFiguresToGrid();
  g_walkStep = kNormalWalkStep;
}

void SetFigureStepFast() {
  SnapFiguresToGrid();
  g_walkStep = kFastWalkStep;
}
