// The errands of the town's pedestrians: each draws one of nine errands (never the one it has just
// done), walks its lane to a building's door, goes in to a point inside, waits and comes out again;
// one errand sends it to the street's left end to wait there. Leaving the game shop, it buys.
#include "engine/input.h"
#include "engine/random.h"
#include "state/records.h"
#include "street/street.h"
#include "street/street_steps.h"

namespace {

struct DoorErrand {
  int32_t door;
  int32_t inside;
};
// By ErrandKind; the left edge (2) has no door.
constexpr DoorErrand kDoorErrands[kLastErrand + 1] = {
    {0, 0},       {1120, 1312}, {0, 0},       {1440, 1536}, {1856, 1664},
    {2976, 2912}, {2560, 2816}, {2368, 2272}, {2208, 2144}, {1600, 1536},
};

constexpr int32_t kDoorLineY = 352;
constexpr int32_t kWaitInside = 999;  // the wait inside ends once the phase passes it
constexpr int32_t kPhaseCeiling = 4000;

void EndErrand(FigureRecord& f) {
  f.lastErrand = f.errand;
  f.errand = ErrandNone;
  f.errandPhase = 0;
  f.laneChosen = 0;
}

// One draw of nine: five in nine the nearer lane of the direction, four the farther.
int32_t DrawLane(int32_t nearer, int32_t farther) { return GameRand() % 9 / 5 == 0 ? nearer : farther; }

void RunDoorErrand(FigureRecord& f, int32_t figure) {
  const DoorErrand& e = kDoorErrands[f.errand];
  if (f.errandPhase == 0) f.targetX = e.door;
  if (f.laneChosen == 0 && f.x > e.door) {
    f.errandPhase = 0;
    f.laneChosen = 1;
    f.targetY = DrawLane(kLaneLeftNear, kLaneLeftFar);
  }
  if (f.laneChosen == 0 && f.x < e.door) {
    f.errandPhase = 0;
    f.laneChosen = 1;
    f.targetY = DrawLane(kLaneRightNear, kLaneRightFar);
  }
  if (f.x == e.door && f.errandPhase == 0) {
    f.targetY = kDoorLineY;
    f.errandPhase = 1;
  }
  if (f.x == e.door && f.y == kDoorLineY && f.errandPhase == 1) {
    f.targetX = e.inside;
    f.errandPhase = 2;
  }
  if (f.x == e.inside && f.y == kDoorLineY) {
    f.errandPhase += g_walkStep;
    if (f.errandPhase > kWaitInside) f.targetX = e.door;
  }
  if (f.errandPhase > kWaitInside && f.x == e.door) {
    const bool shopped = f.errand == ErrandGameShop;
    EndErrand(f);
    if (shopped) SellGameToCustomer(figure);
  }
}

// To x 0 on one of the two left-going lanes, and a wait there that the pointer's x lengthens.
void RunLeftEdgeErrand(FigureRecord& f) {
  if (f.errandPhase == 0) f.targetX = 0;
  if (f.laneChosen == 0 && f.x >= 0) {
    f.errandPhase = 0;
    f.errandWaitLimit = RandomBelow(int64_t{g_mouseX} + 3000);
    f.laneChosen = 1;
    f.targetY = DrawLane(kLaneLeftNear, kLaneLeftFar);
  }
  if (f.x == 0) f.errandPhase += g_walkStep;
  if (f.errandPhase >= f.errandWaitLimit) EndErrand(f);
}

}  // namespace

void UpdatePedestrians() {
  for (int i = kFirstTownFigure; i <= kLastTownFigure; ++i) {
    FigureRecord& f = g_figures[i];
    if (f.active != 1) continue;
    if (f.errand == ErrandNone) f.errand = GameRand() % (kLastErrand + 1);
    if (f.errand == f.lastErrand) f.errand = ErrandNone;
    if (f.errand > kLastErrand) f.errand = ErrandNone;
    if (f.errandPhase >= kPhaseCeiling) f.errandPhase = kPhaseCeiling;
    if (f.errand == ErrandLeftEdge) {
      RunLeftEdgeErrand(f);
    } else if (f.errand > ErrandNone) {
      RunDoorErrand(f, i);
    }
  }
}
