#include "townfigures.h"

#include <array>
#include <cstdint>
#include <cstring>

#include "state/records.h"

namespace {

// The street is 3,072 pixels wide; its four lanes are the rows of the
// pedestrians' feet. Figures stand on the 32-pixel grid, one to a cell.
constexpr int kStreetCells = 3072 / 32;
constexpr int32_t kLanes[4] = {384, 416, 448, 480};
constexpr int32_t kParked = -100;

// A small fixed generator, so the town is the same on every run.
struct Lcg {
  uint32_t state;
  uint32_t Next(uint32_t bound) {
    state = state * 1664525u + 1013904223u;
    return (state >> 8) % bound;
  }
};

void StandAt(FigureRecord& f, int32_t x, int32_t y) {
  f.x = f.targetX = x;
  f.y = f.targetY = y;
}

}  // namespace

std::string TownFigureBytes() {
  static_assert(sizeof(FigureRecord) * kFigureRecordCount == 40400);
  std::array<FigureRecord, kFigureRecordCount> figures{};

  // The player and the two patrol figures start in the building's lower
  // floor, side by side.
  const int32_t presetX[3] = {544, 640, 736};
  const int32_t presetLook[3] = {14, 13, 11};
  for (int i = kPlayerFigure; i <= kLastCourierFigure; ++i) {
    FigureRecord& f = figures[i];
    StandAt(f, presetX[i], 352);
    f.active = 1;
    f.pedestrian = 0;
    f.stepInterval = 1;
    f.facing = 2;  // towards the viewer
    f.look = presetLook[i];
  }

  // The pedestrians are spread over the lanes, never two in one cell; each
  // stands still until it draws its first errand.
  bool taken[4][kStreetCells] = {};
  Lcg rng{20260101u};
  for (int i = kFirstPedestrianFigure; i <= kLastPedestrianFigure; ++i) {
    uint32_t lane, cell;
    do {
      lane = rng.Next(4);
      cell = rng.Next(kStreetCells);
    } while (taken[lane][cell]);
    taken[lane][cell] = true;
    FigureRecord& f = figures[i];
    StandAt(f, static_cast<int32_t>(cell) * 32, kLanes[lane]);
    f.facing = lane < 2 ? 3 : 0;  // the upper lanes walk left, the lower ones right
    f.look = static_cast<int32_t>(rng.Next(kLastPeopleLook + 1));
  }

  // The rest wait off the street; the status bar keeps them there.
  for (int i = kFirstParkedFigure; i <= kLastParkedFigure; ++i) {
    StandAt(figures[i], kParked, kParked);
    figures[i].look = static_cast<int32_t>(rng.Next(kLastPeopleLook + 1));
  }

  // The last record mirrors the player's.
  figures[kPlayerMirrorFigure] = figures[kPlayerFigure];

  std::string bytes(sizeof figures, '\0');
  std::memcpy(bytes.data(), figures.data(), sizeof figures);
  return bytes;
}
