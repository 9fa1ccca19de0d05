// The two patrol figures of the street and the building (records 1 and 2). Each goes on endless
// errands: into one of eight buildings of the street, or into one of its two rooms of the company
// building, riding the lift between the floors. A patrol figure that reaches its room's door while
// that door stands open or the player stands inside catches the player.
#include <cstdint>

#include "clock/events.h"
#include "clock/letters.h"
#include "engine/input.h"
#include "engine/random.h"
#include "generated/letters/caught_in_back_room.h"
#include "state/records.h"
#include "street/street.h"
#include "street/street_steps.h"

namespace {

constexpr int32_t kLiftX = 896;
constexpr int32_t kUpperCorridorY = 160, kUpperCabinY = 128;
constexpr int32_t kLowerCorridorY = 352, kLowerCabinY = 320;
constexpr int32_t kStreetDoorX = 640;
constexpr int32_t kStreetLaneY = 384;
constexpr int32_t kLiftPassable = 37;  // a lift door wider than this lets a figure through
constexpr int32_t kWaitEnds = 499;     // the wait inside ends once the phase passes it

// Street errands 3..10: the building's door on the lane and the point inside.
struct Building {
  int32_t door;
  int32_t inside;
};
constexpr int32_t kFirstStreetErrand = 3;
constexpr int32_t kLastStreetErrand = 10;
constexpr Building kBuildings[kLastStreetErrand - kFirstStreetErrand + 1] = {
    {1120, 1280},  // bank
    {1440, 1536},  // game shop
    {1856, 1664},  // research laboratory
    {2976, 2880},  // production
    {2560, 2816},  // job centre
    {2368, 2240},  // sabotage shop
    {2208, 2144},  // licence auction
    {1600, 1536},  // marketing
};

// Room errands 1 and 2 of each patrol figure. The catch spot is (inside, roomY); a caught player
// walks out by the leave route.
struct Room {
  bool upper;
  int32_t corridorY, roomY;
  int32_t door, inside;
  int32_t* doorFlag;
  int32_t leaveRoute;
  bool phaseThreeAtInnerDoor;  // rooms C and D count the wait from 3, rooms A and B from 2
};
const Room kRooms[2][2] = {
    // Patrol figure 1: room C (upper middle), room A (lower right).
    {{true, kUpperCorridorY, kUpperCabinY, 480, 544, &g_doorOpenUpperMiddle, 21, true},
     {false, kLowerCorridorY, kLowerCabinY, 672, 736, &g_doorOpenLowerRight, 15, false}},
    // Patrol figure 2: room B (upper right), room D (lower left).
    {{true, kUpperCorridorY, kUpperCabinY, 672, 736, &g_doorOpenUpperRight, 18, false},
     {false, kLowerCorridorY, kLowerCabinY, 320, 384, &g_doorOpenLowerLeft, 12, true}},
};

bool At(const FigureRecord& f, int32_t x, int32_t y) { return f.x == x && f.y == y; }

void EndErrand(FigureRecord& f, int32_t errand) {
  f.errand = 0;
  f.errandPhase = 0;
  f.lastErrand = errand;
}

// In the cabin the rider faces the viewer and calls the lift away from its stop to the other.
void Board(FigureRecord& f, int32_t& callHere, int32_t& callThere) {
  f.inLiftCabin = 1;
  f.facing = FacingDown;
  callThere = 1;
  callHere = 0;
}

// The way down from the upper floor: call the lift at its door, step in once it is wide enough,
// ride, and step out below.
void RideDown(FigureRecord& f) {
  const int32_t p = f.errandPhase;
  if (f.y == kUpperCorridorY && p == 0) {
    f.targetX = kLiftX;
    f.targetY = kUpperCorridorY;
  }
  if (At(f, kLiftX, kUpperCorridorY) && p == 0 && g_liftDoorUpper <= kLiftPassable) {
    f.facing = FacingUp;
    g_liftCallUpper = 1;
  }
  if (At(f, kLiftX, kUpperCorridorY) && p == 0 && g_liftDoorUpper > kLiftPassable) f.targetY = kUpperCabinY;
  if (At(f, kLiftX, kUpperCabinY) && p == 0) Board(f, g_liftCallUpper, g_liftCallLower);
  if (At(f, kLiftX, kLowerCabinY) && p == 0 && g_liftDoorLower > kLiftPassable) f.targetY = kLowerCorridorY;
}

void RunStreetErrand(FigureRecord& f, int32_t errand) {
  const Building& b = kBuildings[errand - kFirstStreetErrand];
  RideDown(f);
  int32_t& p = f.errandPhase;
  if (f.y == kStreetLaneY && p == 0) {
    p = 3;
    f.targetX = b.door;
  }
  if (f.y == kLowerCorridorY && p == 0) {
    p = 1;
    f.targetX = kStreetDoorX;
  }
  if (At(f, kStreetDoorX, kLowerCorridorY) && p == 1) {
    p = 2;
    f.targetY = kStreetLaneY;
  }
  if (At(f, kStreetDoorX, kStreetLaneY) && p == 2) {
    p = 3;
    f.targetX = b.door;
  }
  if (At(f, b.door, kStreetLaneY) && p == 3) {
    p = 4;
    f.targetY = kLowerCorridorY;
  }
  if (At(f, b.door, kLowerCorridorY) && p == 4) f.targetX = b.inside;
  if (At(f, b.inside, kLowerCorridorY) && p > 3) p = WrapAdd(p, g_walkStep);
  if (At(f, b.inside, kLowerCorridorY) && p > kWaitEnds) f.targetX = b.door;
  if (At(f, b.door, kLowerCorridorY) && p > kWaitEnds) f.targetY = kStreetLaneY;
  if (At(f, b.door, kStreetLaneY) && p > kWaitEnds) EndErrand(f, errand);
}

// The player, inside the room or passing its open door, is sent out of it; the open dialog closes,
// a tenth of positive money goes at once (and again at the next day change), and letter 30 tells.
void CatchPlayer(const Room& room) {
  FigureRecord& player = g_figures[kPlayerFigure];
  if (*room.doorFlag != 1 && !At(player, room.inside, room.roomY)) return;
  player.targetX = room.door;
  player.targetY = room.roomY;
  player.buildingRoute = room.leaveRoute;
  g_pendingMoneyLoss = 1;
  g_openDialog = 0;
  g_popupClick = 0;
  // Formed in 64 bits: the 32-bit product would wrap above 23,860,929 dollars.
  if (g_money > 0) g_money = static_cast<int32_t>(int64_t{g_money} * 90 / 100);
  PostLetter(kLetterCaughtInBackRoom);
}

// Inside the room: through the door, to the inside point, the wait, and back to the corridor. The
// door flag is 1 while the figure passes the door and 0 while it waits.
void RunRoomVisit(FigureRecord& f, const Room& room, int32_t errand) {
  int32_t& p = f.errandPhase;
  int32_t& flag = *room.doorFlag;
  if (At(f, room.door, room.corridorY) && p == 1) {
    CatchPlayer(room);
    p = 2;
    f.targetY = room.roomY;
    flag = 1;
  }
  if (room.phaseThreeAtInnerDoor) {
    if (At(f, room.door, room.roomY) && p == 2) {
      p = 3;
      f.targetX = room.inside;
      // The lower room sets its flag here too.
      if (!room.upper) flag = 1;
    }
  } else if (At(f, room.door, room.roomY) && (room.upper ? p == 2 : p > 1 && p <= kWaitEnds)) {
    f.targetX = room.inside;
  }
  const int32_t firstWaitPhase = room.phaseThreeAtInnerDoor ? 3 : 2;
  if (At(f, room.inside, room.roomY) && p >= firstWaitPhase && p <= kWaitEnds) {
    p = WrapAdd(p, g_walkStep);
    flag = 0;
  }
  if (At(f, room.inside, room.roomY) && p > kWaitEnds) {
    f.targetX = room.door;
    flag = 1;
  }
  if (At(f, room.door, room.roomY) && p > kWaitEnds) {
    f.targetY = room.corridorY;
    if (room.upper && room.phaseThreeAtInnerDoor) flag = 1;
  }
  if (At(f, room.door, room.corridorY) && p > kWaitEnds) {
    EndErrand(f, errand);
    flag = 0;
  }
}

// The way up from the lower floor, by the same steps.
void RideUp(FigureRecord& f) {
  const int32_t p = f.errandPhase;
  if (f.y == kLowerCorridorY && p == 0) f.targetX = kLiftX;
  if (At(f, kLiftX, kLowerCorridorY) && p == 0) {
    f.facing = FacingUp;
    g_liftCallLower = 1;
    if (g_liftDoorLower > kLiftPassable) f.targetY = kLowerCabinY;
  }
  if (At(f, kLiftX, kLowerCabinY) && p == 0) Board(f, g_liftCallLower, g_liftCallUpper);
  if (At(f, kLiftX, kUpperCabinY) && p == 0 && g_liftDoorUpper > kLiftPassable) f.targetY = kUpperCorridorY;
}

// From the street into the building by its door, from the other floor by the lift, along the
// room's corridor to its door, and the visit.
void RunRoomErrand(FigureRecord& f, const Room& room, int32_t errand) {
  int32_t& p = f.errandPhase;
  if (f.y == kStreetLaneY && p == 0) f.targetX = kStreetDoorX;
  if (At(f, kStreetDoorX, kStreetLaneY) && p == 0) f.targetY = kLowerCorridorY;
  if (f.y == room.corridorY && p == 0) {
    p = 1;
    f.targetX = room.door;
  }
  if (room.upper) {
    RideUp(f);
  } else {
    RideDown(f);
  }
  RunRoomVisit(f, room, errand);
}

void UpdatePatrol(int32_t figure) {
  FigureRecord& f = g_figures[figure];
  // Patrol figure 1 never chooses the marketing errand by itself.
  if (f.errand == 0) f.errand = GameRand() % (figure == kLastCourierFigure ? 11 : 10);
  if (f.errand == f.lastErrand) f.errand = 0;
  const int32_t errand = f.errand;
  if (errand == 1 || errand == 2) {
    RunRoomErrand(f, kRooms[figure - kFirstCourierFigure][errand - 1], errand);
  } else if (errand >= kFirstStreetErrand && errand <= kLastStreetErrand) {
    RunStreetErrand(f, errand);
  }
}

}  // namespace

void UpdatePatrols() {
  UpdatePatrol(kLastCourierFigure);
  UpdatePatrol(kFirstCourierFigure);
}
