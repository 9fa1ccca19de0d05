// The presses on the street, its floors and its places: whether a press counts, which place or
// floor it hit, and what it sets up for the player's figure: a jump into a scene (the second press
// on an armed place), a route into a room, a route to a place of the street with its first target,
// or a plain walk. The route step (street/routes.cpp) takes the walk on from there.
#include <cstdint>
#include <limits>
#include <string_view>

#include "engine/frame.h"
#include "engine/input.h"
#include "engine/scene_ids.h"
#include "engine/scene_values.h"
#include "engine/uses_from_above.h"
#include "state/records.h"
#include "street/player_routes.h"
#include "street/street.h"
#include "street/street_regions.h"
#include "street/street_steps.h"

namespace {

// ---- Jumps ----

// A place that a second press within the arming window enters at once: the player stands in its
// door (the jump point, which becomes the target too) with the codes the walk in would have left.
struct JumpPlace {
  int32_t place;  // StreetPlaceId
  int32_t x, y;
  int32_t streetRoute;
  int32_t buildingRoute;
  int32_t* doorFlag;  // nullptr for the doors of the street
  int32_t scene;
};
// By arming state (index of g_placeClickStates).
constexpr JumpPlace kJumpPlaces[10] = {
    {PlaceOffice, 320, 128, 0, BuildingRouteOfficeIn, &g_doorOpenUpperLeft, SceneOffice},
    {PlaceDevelopment, 480, 320, 0, BuildingRouteDevelopmentIn, &g_doorOpenLowerMiddle, SceneDevelopment},
    {PlaceBank, 1120, 352, 9, 0, nullptr, SceneBank},
    {PlaceMarketing, 1600, 352, 27, 0, nullptr, SceneMarketing},
    {PlaceResearch, 1856, 352, 15, 0, nullptr, SceneResearch},
    {PlaceLicenceAuction, 2208, 352, 30, 0, nullptr, SceneLicenceAuction},
    {PlaceSabotageShop, 2368, 352, 24, 0, nullptr, SceneSabotage},
    {PlaceGameShop, 1440, 352, 12, 0, nullptr, SceneGameShop},
    {PlaceProductionHall, 2976, 352, 18, 0, nullptr, SceneProductionHall},
    {PlaceJobCentre, 2560, 352, 21, 0, nullptr, SceneJobCentre},
};
constexpr int kJumpOrder[10] = {0, 1, 2, 7, 3, 4, 5, 6, 9, 8};
constexpr int32_t kArmed = 1;
constexpr int32_t kJumped = 2;

// The street doors jump with their arrival codes, so that their scenes' exit codes walk the player
// out again.
constexpr bool JumpsUseTheArrivalCodes() {
  for (const JumpPlace& j : kJumpPlaces) {
    if (j.doorFlag) continue;
    bool found = false;
    for (const StreetDestination& d : kStreetDestinations) {
      if (d.place != j.place) continue;
      found = d.arrival == j.streetRoute && d.laneX == j.x && d.scene == j.scene && j.y == kLowerCorridorY;
    }
    if (!found) return false;
  }
  return true;
}
static_assert(JumpsUseTheArrivalCodes());

// ---- Rooms and machines of the building ----

struct BuildingPlace {
  int32_t place;
  int32_t buildingRoute;
};
constexpr BuildingPlace kBuildingPlaces[] = {
    {PlaceRoomD, 10},
    {PlaceRoomA, 13},
    {PlaceRoomB, 16},
    {PlaceRoomC, 19},
    {PlaceOffice, BuildingRouteOfficeIn},
    {PlaceDevelopment, BuildingRouteDevelopmentIn},
    {PlaceColaUpper, BuildingRouteColaUpper},
    {PlacePinBoard, BuildingRoutePinBoard},
    {PlaceColaLower, BuildingRouteColaLower},
};
constexpr bool RoomPlacesWalkIn() {
  for (const BuildingRoom& room : kBuildingRooms) {
    int found = 0;
    for (const BuildingPlace& b : kBuildingPlaces) {
      found += b.buildingRoute == room.walk && kStreetPlaces[b.place].name == std::string_view(room.name);
    }
    if (found != 1) return false;
  }
  return true;
}
static_assert(RoomPlacesWalkIn());

// ---- Zones ----

enum Area : int32_t {
  AreaStreet,              // y >= 384
  AreaLowerFloor,          // inside the building's columns, y 224..383
  AreaUpperFloor,          // inside the building's columns, y 32..191
  AreaLowerCorridorLeft,   // y 352..383 at x <= 639
  AreaLowerCorridorRight,  // y 352..383 right of the door
  AreaStreetLeftOfDoor,    // y >= 384 at x <= 639
  AreaStreetRightOfDoor,   // y >= 384 right of the door
};

constexpr bool InBuildingColumns(int64_t x) { return x >= 224 && x <= 927; }

// The player's position, or the pressed point for the first three areas.
constexpr bool InArea(int32_t area, int64_t x, int64_t y) {
  switch (area) {
    case AreaStreet: return y >= kStreetLaneY;
    case AreaLowerFloor: return InBuildingColumns(x) && y >= 224 && y <= 383;
    case AreaUpperFloor: return InBuildingColumns(x) && y >= 32 && y <= 191;
    case AreaLowerCorridorLeft: return y >= kLowerCorridorY && y <= 383 && x <= 639;
    case AreaLowerCorridorRight: return y >= kLowerCorridorY && y <= 383 && x > 639;
    case AreaStreetLeftOfDoor: return y >= kStreetLaneY && x <= 639;
    case AreaStreetRightOfDoor: return y >= kStreetLaneY && x > 639;
    default: return false;
  }
}

// ---- Floors ----

constexpr int32_t kPressed = -1;  // the snapped pressed coordinate
constexpr int32_t kUnchanged = -1;

struct FloorRule {
  int32_t player;  // the player's area
  int32_t press;   // the pressed point's area
  int32_t streetRoute;
  int32_t targetX, targetY;
  bool setsFinal;
  bool restartsWalk;
};
// In order; a later rule that applies overwrites what an earlier one set.
// clang-format off
constexpr FloorRule kFloorRules[] = {
    {AreaStreet, AreaStreet, kUnchanged, kPressed, kPressed, false, true},
    {AreaLowerFloor, AreaLowerFloor, kUnchanged, kPressed, kLowerCorridorY, false, true},
    {AreaUpperFloor, AreaUpperFloor, kUnchanged, kPressed, kUpperCorridorY, false, true},
    {AreaLowerCorridorLeft, AreaStreet, StreetRouteOutByLeftDoor, kLeftDoorX, kLowerCorridorY, true, false},
    {AreaLowerCorridorRight, AreaStreet, StreetRouteOutByRightDoor, kRightDoorX, kLowerCorridorY, true, false},
    {AreaStreetLeftOfDoor, AreaLowerFloor, StreetRouteInByLeftDoor, kLeftDoorX, kStreetLaneY, true, false},
    {AreaStreetRightOfDoor, AreaLowerFloor, StreetRouteInByRightDoor, kRightDoorX, kStreetLaneY, true, false},
    {AreaLowerFloor, AreaUpperFloor, StreetRouteLiftUp, kLiftColumnX, kLowerCorridorY, true, true},
    {AreaUpperFloor, AreaLowerFloor, StreetRouteLiftDown, kLiftColumnX, kUpperCorridorY, true, true},
    {AreaStreet, AreaUpperFloor, StreetRouteStreetToUpper, kRightDoorX, kStreetLaneY, true, true},
    {AreaUpperFloor, AreaStreet, StreetRouteLeaveByLift, kLiftColumnX, kUpperCorridorY, true, true},
};
// clang-format on

// A pressed coordinate on the 32-pixel grid; a damaged camera cannot carry it outside int32.
int32_t Snapped(int64_t v) {
  const int64_t s = v / 32 * 32;
  if (s > std::numeric_limits<int32_t>::max()) return std::numeric_limits<int32_t>::max() / 32 * 32;
  if (s < std::numeric_limits<int32_t>::min()) return std::numeric_limits<int32_t>::min() / 32 * 32;
  return static_cast<int32_t>(s);
}

void Jump(const JumpPlace& j, FigureRecord& player) {
  player.x = player.targetX = j.x;
  player.y = player.targetY = j.y;
  if (j.streetRoute != 0) player.streetRoute = j.streetRoute;
  if (j.buildingRoute != 0) player.buildingRoute = j.buildingRoute;
  if (j.doorFlag) *j.doorFlag = 1;
  player.liftTrip = 1;
  SwitchScene(j.scene);
  g_leaveSceneRequest = 0;
}

// A street place pressed from where the player stands: along the lane from the street, out of the
// building door from the lower floor, down by the lift from the upper floor.
void HeadForStreetPlace(const StreetDestination& d, FigureRecord& player) {
  if (InArea(AreaStreet, player.x, player.y)) {
    player.streetRoute = d.arrival;
    player.targetX = d.laneX;
    player.targetY = kStreetLaneY;
    player.walkFrame = 0;
  }
  if (InArea(AreaLowerFloor, player.x, player.y)) {
    player.streetRoute = d.fromBuilding;
    player.targetX = kRightDoorX;
    player.targetY = kLowerCorridorY;
    player.walkFrame = 0;
  }
  if (InArea(AreaUpperFloor, player.x, player.y)) {
    player.streetRoute = StreetRouteLeaveByLift;
    player.targetX = kLiftColumnX;
    player.targetY = kUpperCorridorY;
    player.buildingRoute = d.pending;
    player.walkFrame = 0;
  }
}

}  // namespace

void UpdateStreetClicks() {
  FigureRecord& player = g_figures[kPlayerFigure];
  // Presses at the screen's side edges are the camera's; in the doorway row of the lower floor the
  // press waits for the player to pass.
  if (g_leftClick != 1 || g_mouseX <= 5 || g_mouseX >= 795 || g_mouseY <= 30 || g_mouseY >= 505 || g_openLetter != 0 ||
      (player.y >= 320 && player.y <= 351)) {
    return;
  }
  g_leftClick = 0;
  // Riding the lift, passing a room door or standing in a street door: the press is lost.
  if (player.liftTrip != 0) return;
  player.streetRoute = StreetRouteNone;
  player.buildingRoute = BuildingRouteNone;
  const int64_t wx = int64_t{g_mouseX} + g_cameraX;
  const int32_t my = g_mouseY;

  for (int index : kJumpOrder) {
    if (!InStreetPlace(kStreetPlaces[kJumpPlaces[index].place], wx, my)) continue;
    if (g_placeClickStates[index] == kArmed) {
      Jump(kJumpPlaces[index], player);
      g_placeClickStates[index] = kJumped;
    }
    if (g_placeClickStates[index] == 0) {
      g_placeClickStates[index] = kArmed;
      g_placeClickTimer = 1;
    }
  }
  bool jumped = false;
  for (int32_t state : g_placeClickStates) jumped = jumped || state == kJumped;
  if (jumped) {
    for (int32_t& state : g_placeClickStates) state = 0;
    return;
  }

  for (const BuildingPlace& b : kBuildingPlaces) {
    if (InStreetPlace(kStreetPlaces[b.place], wx, my)) player.buildingRoute = b.buildingRoute;
  }
  for (const StreetDestination& d : kStreetDestinations) {
    if (InStreetPlace(kStreetPlaces[d.place], wx, my)) HeadForStreetPlace(d, player);
  }
  for (const FloorRule& rule : kFloorRules) {
    if (!InArea(rule.player, player.x, player.y) || !InArea(rule.press, wx, my)) continue;
    if (rule.streetRoute != kUnchanged) player.streetRoute = rule.streetRoute;
    player.targetX = rule.targetX == kPressed ? Snapped(wx) : rule.targetX;
    player.targetY = rule.targetY == kPressed ? Snapped(my) : rule.targetY;
    if (rule.setsFinal) {
      player.finalTargetX = Snapped(wx);
      player.finalTargetY = Snapped(my);
    }
    if (rule.restartsWalk) player.walkFrame = 0;
  }
}
