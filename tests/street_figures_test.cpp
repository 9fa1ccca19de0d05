// The figures of the street: the draw-order grid, the row pass that visits them, their steps, the
// queue of pedestrians in a shared cell and the cell ahead that blocks them.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "engine/scene_ids.h"
#include "engine/scene_values.h"
#include "state/records.h"
#include "street/street.h"
#include "street/street_steps.h"
#include "tests/support/test_support.h"

namespace {

class StreetFiguresTest : public support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    support::ZeroPersistedState();
    std::memset(g_drawOrderGrid, 0, sizeof g_drawOrderGrid);
    g_walkStep = kNormalWalkStep;
    g_sceneId = SceneOffice;  // moving needs no pictures; the drawing has tests of its own
    g_cameraX = 64;
    ParkAll();
  }
  void TearDown() override {
    g_walkStep = kNormalWalkStep;
    std::memset(g_drawOrderGrid, 0, sizeof g_drawOrderGrid);
    EngineTest::TearDown();
  }

  // Every figure zeroed, parked off the grid and inactive unless a test places it.
  static void ParkAll() {
    std::memset(g_figures, 0, sizeof g_figures);
    for (FigureRecord& f : g_figures) {
      f.x = f.targetX = -100;
      f.y = f.targetY = -100;
    }
  }
  // A figure that takes part, standing at (x, y) and walking to (targetX, targetY).
  static FigureRecord& Place(int i, int32_t x, int32_t y, int32_t targetX, int32_t targetY, bool pedestrian,
                             int32_t stepInterval = 1) {
    FigureRecord& f = g_figures[i];
    f.x = x;
    f.y = y;
    f.targetX = targetX;
    f.targetY = targetY;
    f.active = 1;
    f.pedestrian = pedestrian ? 1 : 0;
    f.stepInterval = stepInterval;
    f.stepTimer = 0;
    f.look = 0;
    return f;
  }
  static void Frame() {
    RebuildDrawOrderGrid();
    RunStreetRowPass();
  }
  static int32_t Grid(int column, int row) { return g_drawOrderGrid[column * kGridRows + row]; }
};

// Only records 4..98 mark their cell; records 0..3, 99, 100 and figures outside the grid do not.
// A cell marked in the last frame is freed when its figure has gone.
TEST_F(StreetFiguresTest, GridMarksThePedestriansFourToNinetyEight) {
  g_drawOrderGrid[10 * kGridRows + 10] = kGridOccupied;
  const struct {
    int figure;
    int32_t x, y;
  } placed[] = {{0, 320, 416}, {1, 352, 416},   {2, 384, 416},  {3, 416, 416},    {99, 448, 416},  {100, 480, 416},
                {4, 128, 416}, {98, 3040, 576}, {60, -31, 416}, {50, -100, -100}, {70, 3072, 416}, {71, 640, 608}};
  for (const auto& p : placed) Place(p.figure, p.x, p.y, p.x, p.y, true);
  RebuildDrawOrderGrid();
  for (int column = 0; column < kGridColumns; ++column) {
    for (int row = 0; row < kGridRows; ++row) {
      const bool marked = (column == 4 && row == 13) || (column == 95 && row == 18) || (column == 0 && row == 13);
      EXPECT_EQ(Grid(column, row), marked ? kGridOccupied : 0) << "cell " << column << "," << row;
    }
  }
}

// The pass compares each figure's current cell with the cell it visits: a figure that steps into a
// later cell of its row (or a lower row) is visited again there, one that steps back is not. The
// same holds in a scene that draws nothing.
TEST_F(StreetFiguresTest, RowPassVisitsAFigureAgainInALaterCell) {
  struct Case {
    const char* what;
    int32_t step, x, y, targetX, targetY;
    int32_t wantX, wantY;
    // Walking right counts the walk frame in every scene, the other ways only while drawn.
    int32_t wantWalkFrameOffice, wantWalkFrameStreet;
  };
  const Case cases[] = {
      {"right into the next column", 2, 62, 384, 200, 384, 66, 384, 2, 2},
      {"right inside its column", 2, 64, 384, 200, 384, 66, 384, 1, 1},
      {"left into the column before", 2, 64, 384, 0, 384, 62, 384, 0, 1},
      {"right at the fast step reaches its target", 32, 0, 384, 320, 384, 320, 384, 10, 10},
      {"left at the fast step", 32, 320, 384, 0, 384, 288, 384, 0, 1},
      {"down at the fast step reaches its target", 32, 96, 0, 96, 384, 96, 384, 0, 12},
      {"up at the fast step", 32, 96, 384, 96, 0, 96, 352, 0, 1},
      {"off the grid it is never visited", 2, -32, 384, 100, 384, -32, 384, 0, 0},
  };
  for (int32_t scene : {SceneOffice, SceneStreetView}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.what) + (scene == SceneOffice ? " (office)" : " (street)"));
      g_sceneId = scene;
      g_walkStep = c.step;
      FigureRecord& f = Place(10, c.x, c.y, c.targetX, c.targetY, false);
      f.walkFrame = 0;
      Frame();
      EXPECT_EQ(f.x, c.wantX);
      EXPECT_EQ(f.y, c.wantY);
      EXPECT_EQ(f.walkFrame, scene == SceneOffice ? c.wantWalkFrameOffice : c.wantWalkFrameStreet);
    }
  }
}

// The player's record is copied into record 100 at its visit; the mirror then takes the same step
// later in the same cell.
TEST_F(StreetFiguresTest, PlayerIsMirroredIntoTheLastRecord) {
  FigureRecord& player = Place(kPlayerFigure, 544, 352, 600, 352, false);
  player.look = kLastPeopleLook;
  Place(kPlayerMirrorFigure, 1000, 416, 1000, 416, true);
  Frame();
  EXPECT_EQ(player.x, 546);
  EXPECT_EQ(std::memcmp(&g_figures[kPlayerMirrorFigure], &player, sizeof player), 0);
}

// Two pedestrians in one cell, the lower record visited first: the second waits with its timer held
// while it stands on the street outside column 0; elsewhere a second keeps the flag it had, and
// the first of a cell is let go. A hidden or inactive first one still holds the cell.
TEST_F(StreetFiguresTest, SecondPedestrianOfAStreetCellQueues) {
  struct Case {
    const char* what;
    int32_t firstX, secondX, y;
    int32_t firstActive, firstHidden, secondQueuedBefore;
    int32_t wantQueued, wantSecondX;
  };
  const Case cases[] = {
      {"on the street", 160, 170, 416, 1, 0, 0, 1, 170},
      {"in a doorway row (y 352)", 160, 170, 352, 1, 0, 0, 0, 172},
      {"in column 0", 0, 10, 416, 1, 0, 0, 0, 12},
      {"behind a hidden one", 160, 170, 416, 1, 1, 0, 1, 170},
      {"behind an inactive one", 160, 170, 416, 0, 0, 0, 1, 170},
      {"a doorway row keeps a queued flag", 160, 170, 352, 1, 0, 1, 1, 170},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    FigureRecord& first = Place(10, c.firstX, c.y, 600, c.y, true);
    first.active = c.firstActive;
    first.hidden = c.firstHidden;
    FigureRecord& second = Place(11, c.secondX, c.y, 600, c.y, true);
    second.queued = c.secondQueuedBefore;
    second.stepTimer = 0;
    Frame();
    EXPECT_EQ(second.queued, c.wantQueued);
    EXPECT_EQ(second.x, c.wantSecondX);
    EXPECT_EQ(second.stepTimer, 0) << (c.wantQueued ? "held" : "stepped and reset");
    EXPECT_EQ(first.queued, 0);
  }
  // Alone in its cell a queued pedestrian is the first and walks on.
  ParkAll();
  FigureRecord& alone = Place(12, 160, 416, 600, 416, true);
  alone.queued = 1;
  Frame();
  EXPECT_EQ(alone.queued, 0);
  EXPECT_EQ(alone.x, 162);
}

// A pedestrian walking along a row asks the grid for the next cell: walking right from row 13 on,
// walking left from row 12 and column 2 on; up and down always go. A refused step counts in
// blockedSteps, up to the bound; the first step the grid allows clears both. The street's end
// counts as free.
TEST_F(StreetFiguresTest, CellAheadBlocksAPedestrian) {
  struct Case {
    const char* what;
    int32_t x, y, targetX, targetY;
    int blocker;  // 0: none
    int32_t blockerX, blockerY;
    int32_t blockedBefore, stepsBefore;
    int32_t wantX, wantY, wantBlocked, wantSteps;
  };
  const Case cases[] = {
      {"right on row 13 behind a pedestrian", 100, 416, 600, 416, 20, 128, 416, 0, 0, 100, 416, 1, 1},
      {"and again at the next step", 100, 416, 600, 416, 20, 128, 416, 1, 1, 100, 416, 1, 2},
      {"right on row 12 is never blocked", 100, 384, 600, 384, 20, 128, 384, 0, 3, 102, 384, 0, 3},
      {"left on row 12", 100, 384, 0, 384, 20, 64, 384, 0, 0, 100, 384, 1, 1},
      {"left from column 1", 40, 384, 0, 384, 20, 0, 384, 0, 3, 38, 384, 0, 3},
      {"up is never blocked", 100, 448, 100, 416, 20, 96, 416, 1, 3, 100, 446, 0, 0},
      {"down is never blocked", 100, 416, 100, 448, 20, 96, 448, 1, 3, 100, 418, 0, 0},
      {"right in column 95", 3050, 416, 3070, 416, 0, 0, 0, 0, 0, 3052, 416, 0, 0},
      {"record 3 marks no cell", 100, 416, 600, 416, 3, 128, 416, 0, 0, 102, 416, 0, 0},
      {"a free cell clears the block", 100, 416, 600, 416, 0, 0, 0, 1, 4, 102, 416, 0, 0},
      // So many refused steps in a row and no more: then it walks on through whoever stands in
      // the cell ahead, until the grid lets it step again.
      {"the last step refused", 100, 416, 600, 416, 20, 128, 416, 1, kMostRefusedSteps - 1, 100, 416, 1,
       kMostRefusedSteps},
      {"past the bound it walks on", 100, 416, 600, 416, 20, 128, 416, 1, kMostRefusedSteps, 102, 416, 0,
       kMostRefusedSteps},
      {"left past the bound", 100, 384, 0, 384, 20, 64, 384, 1, kMostRefusedSteps, 98, 384, 0, kMostRefusedSteps},
      {"then a free cell clears the count", 100, 416, 600, 416, 0, 0, 0, 0, kMostRefusedSteps, 102, 416, 0, 0},
      {"a saved count past the bound", 100, 416, 600, 416, 20, 128, 416, 1, 20000, 102, 416, 0, kMostRefusedSteps},
      {"a saved count below zero", 100, 416, 600, 416, 20, 128, 416, 1, -5, 102, 416, 0, kMostRefusedSteps},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ParkAll();
    FigureRecord& walker = Place(10, c.x, c.y, c.targetX, c.targetY, true);
    walker.blocked = c.blockedBefore;
    walker.blockedSteps = c.stepsBefore;
    if (c.blocker != 0) Place(c.blocker, c.blockerX, c.blockerY, c.blockerX, c.blockerY, true);
    Frame();
    EXPECT_EQ(walker.x, c.wantX);
    EXPECT_EQ(walker.y, c.wantY);
    EXPECT_EQ(walker.blocked, c.wantBlocked);
    EXPECT_EQ(walker.blockedSteps, c.wantSteps);
  }
  // A figure that is no pedestrian never asks the grid.
  ParkAll();
  FigureRecord& patrol = Place(1, 100, 416, 600, 416, false);
  Place(20, 128, 416, 128, 416, true);
  Frame();
  EXPECT_EQ(patrol.x, 102);
  EXPECT_EQ(patrol.blockedSteps, 0);
}

// A step that overshoots the target turns the figure in the same visit (without a second step)
// and from then on it steps back and forth across the target.
TEST_F(StreetFiguresTest, OvershootTurnsInTheSameVisit) {
  FigureRecord& f = Place(10, 100, 384, 101, 384, false);
  Frame();
  EXPECT_EQ(f.x, 102);
  EXPECT_EQ(f.facing, FacingLeft);
  EXPECT_EQ(f.walkFrame, 1) << "walking left counts its frame only while drawn";
  Frame();
  EXPECT_EQ(f.x, 100);
  EXPECT_EQ(f.facing, FacingLeft);
  Frame();
  EXPECT_EQ(f.x, 102);
  EXPECT_EQ(f.facing, FacingLeft);
}

// The step interval: a figure steps on every interval-th visit; standing, its timer still runs up
// to the interval and back to 0.
TEST_F(StreetFiguresTest, StepIntervalAndStandingTimer) {
  FigureRecord& walker = Place(10, 1000, 416, 1100, 416, true, 3);
  FigureRecord& stander = Place(11, 2000, 416, 2000, 416, true, 3);
  const int32_t wantX[] = {1000, 1000, 1002, 1002, 1002, 1004};
  const int32_t wantTimer[] = {1, 2, 0, 1, 2, 0};
  for (int frame = 0; frame < 6; ++frame) {
    SCOPED_TRACE("frame " + std::to_string(frame + 1));
    Frame();
    EXPECT_EQ(walker.x, wantX[frame]);
    EXPECT_EQ(walker.stepTimer, wantTimer[frame]);
    EXPECT_EQ(stander.stepTimer, wantTimer[frame]);
  }
  // Inactive or hidden figures neither move nor count.
  walker.active = 2;
  stander.hidden = 1;
  stander.targetX = 2100;
  Frame();
  EXPECT_EQ(walker.x, 1004);
  EXPECT_EQ(walker.stepTimer, 0);
  EXPECT_EQ(stander.x, 2000);
}

// Pedestrians go up or down first and never diagonally; other figures go diagonally until one
// coordinate matches.
TEST_F(StreetFiguresTest, PedestriansWalkVerticallyFirstOthersDiagonally) {
  FigureRecord& pedestrian = Place(10, 1000, 416, 1100, 384, true);
  FigureRecord& other = Place(11, 2000, 416, 2100, 384, false);
  Frame();
  EXPECT_EQ(pedestrian.x, 1000);
  EXPECT_EQ(pedestrian.y, 414);
  EXPECT_EQ(pedestrian.facing, FacingUp);
  EXPECT_EQ(other.x, 2002);
  EXPECT_EQ(other.y, 414);
  EXPECT_EQ(other.facing, FacingRightUp);
}

// The pass against the plain scan it stands for: at every cell, row by row, every record in
// ascending order whose cell it is when the scan reaches it. Crowded streets of random figures
// (some off the grid, some walking into later cells, the player with its mirror), at both steps,
// end every frame exactly as the plain scan leaves them.
TEST_F(StreetFiguresTest, RowPassMovesEveryFigureAsThePlainScanDoes) {
  auto plainScan = [] {
    auto cellOf = [](const FigureRecord& f) {
      const int32_t column = f.x / 32, row = f.y / 32;
      return column < 0 || column >= kGridColumns || row < 0 || row >= kGridRows ? -1 : row * kGridColumns + column;
    };
    for (int32_t cell = 0; cell < kGridColumns * kGridRows; ++cell) {
      g_cellHasWaitingFigure = 0;
      for (int i = 0; i < kFigureRecordCount; ++i) {
        if (cellOf(g_figures[i]) == cell) StepAndDrawFigure(i);
      }
    }
  };
  uint32_t seed = 12345;
  auto next = [&seed](uint32_t below) {
    seed = seed * 1103515245u + 12345u;
    return static_cast<int32_t>((seed >> 8) % below);
  };
  for (int street = 0; street < 40; ++street) {
    SCOPED_TRACE("street " + std::to_string(street));
    g_walkStep = street % 2 == 0 ? kNormalWalkStep : kFastWalkStep;
    ParkAll();
    for (int i = 0; i < kFigureRecordCount; ++i) {
      if (next(8) == 0) continue;  // parked
      // Crowded into a few columns and rows, a few just off the grid.
      const int32_t x = 32 * (10 + next(6)) + next(40) - 4, y = 32 * (8 + next(5)) + next(40) - 4;
      FigureRecord& f =
          Place(i, next(30) == 0 ? -40 : x, y, x + next(200) - 100, y + next(120) - 60, next(2) == 0, 1 + next(3));
      f.hidden = next(10) == 0 ? 1 : 0;
      f.queued = next(4) == 0 ? 1 : 0;
    }
    FigureRecord plain[kFigureRecordCount];
    for (int frame = 0; frame < 12; ++frame) {
      std::memcpy(plain, g_figures, sizeof plain);
      RunStreetRowPass();
      FigureRecord pass[kFigureRecordCount];
      std::memcpy(pass, g_figures, sizeof pass);
      std::memcpy(g_figures, plain, sizeof plain);
      plainScan();
      for (int i = 0; i < kFigureRecordCount; ++i) {
        ASSERT_EQ(std::memcmp(&pass[i], &g_figures[i], sizeof pass[i]), 0) << "figure " << i << " in frame " << frame;
      }
    }
  }
}

}  // namespace
