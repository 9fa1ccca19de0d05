#pragma once

// The player's routes: the codes the street's presses write into the player's record
// (FigureRecord.streetRoute and FigureRecord.buildingRoute) and the route step reads, the waypoints
// of the company building, and the tables of the places the routes lead to. The presses
// (street/clicks.cpp) and the route step (street/routes.cpp) share them.
#include <cstdint>

#include "engine/scene_ids.h"
#include "engine/uses_from_above.h"
#include "street/street.h"
#include "street/street_regions.h"

// ---- Waypoints (every one a multiple of 32) ----

constexpr int32_t kUpperCorridorY = 160;
constexpr int32_t kUpperRoomRowY = 128;
constexpr int32_t kLowerCorridorY = 352;
constexpr int32_t kLowerRoomRowY = 320;
constexpr int32_t kStreetLaneY = 384;
// The building door: x 608 from the left part of the lower corridor and the street, else 640.
constexpr int32_t kLeftDoorX = 608;
constexpr int32_t kRightDoorX = 640;
// The lift column, with its waiting points on the corridors and its cabin points on the room rows.
constexpr int32_t kLiftColumnX = 896;
// The lift's door lets the player pass from this opening on (0 shut .. 69 open).
constexpr int32_t kLiftDoorPassable = 38;

// ---- FigureRecord.streetRoute ----

enum StreetRouteCode : int32_t {
  StreetRouteNone = 0,
  StreetRouteOutByLeftDoor = 1,   // to (608, 352), then to the pressed street point
  StreetRouteOutByRightDoor = 2,  // to (640, 352), then to the final target
  StreetRouteInByLeftDoor = 3,    // to (608, 384), then to (final x, 352)
  StreetRouteInByRightDoor = 4,   // to (640, 384), then to (final x, 352)
  StreetRouteLiftUp = 5,          // up by the lift, then to (final x, 160)
  StreetRouteLiftDown = 6,        // down by the lift, then to (final x, 352)
  StreetRouteStreetToUpper = 7,   // to (640, 384), then as 5
  StreetRouteLeaveByLift = 8,     // down by the lift and out (then 2, or the pending destination)
};

// ---- FigureRecord.buildingRoute ----

enum BuildingRouteCode : int32_t {
  BuildingRouteNone = 0,
  BuildingRouteOfficeIn = 1,
  BuildingRouteOfficeOut = 2,
  BuildingRouteDevelopmentIn = 4,
  BuildingRouteDevelopmentOut = 5,
  BuildingRouteColaUpper = 7,
  BuildingRoutePinBoard = 9,
  BuildingRouteColaLower = 8761,
};

// A place of the street the player walks to along the lane y 384: the eight doors, entered up to
// (x, 352), the kiosk and the bench at the street's end. `arrival` walks the lane to it, arrival +
// 1 steps out of a door again and `fromBuilding` first leaves the building by its door (640, 352);
// `pending` is kept in FigureRecord.buildingRoute while the lift takes the player down to it from
// the upper floor. `scene` is 0 for the two places that are no doors.
struct StreetDestination {
  int32_t place;  // StreetPlaceId
  int32_t laneX;
  int32_t arrival;
  int32_t fromBuilding;
  int32_t pending;
  int32_t scene;
};
// The doors in the order the route step tests them, then the kiosk and the bench. The bank comes
// first: from the upper floor it is reached from the building door straight along the lane.
inline constexpr StreetDestination kStreetDestinations[] = {
    {PlaceBank, 1120, 9, 11, 3, SceneBank},
    {PlaceGameShop, 1440, 12, 14, 6, SceneGameShop},
    {PlaceResearch, 1856, 15, 17, 1212, SceneResearch},
    {PlaceProductionHall, 2976, 18, 20, 8, SceneProductionHall},
    {PlaceJobCentre, 2560, 21, 23, 9, SceneJobCentre},
    {PlaceSabotageShop, 2368, 24, 26, 10, SceneSabotage},
    {PlaceMarketing, 1600, 27, 29, 11, SceneMarketing},
    {PlaceLicenceAuction, 2208, 30, 32, 12, SceneLicenceAuction},
    {PlaceKiosk, 1280, 100, 101, 13, 0},
    {PlaceBench, 2816, 200, 201, 14, 0},
};
constexpr bool DoorsStandWhereTheArtHasThem() {
  for (const StreetDestination& d : kStreetDestinations) {
    if (d.scene != 0 && kStreetPlaces[d.place].doorX != d.laneX) return false;
    if (d.scene == 0 && kStreetPlaces[d.place].doorX != 0) return false;
  }
  return true;
}
static_assert(DoorsStandWhereTheArtHasThem());
static_assert(kStreetDestinations[0].scene == SceneBank);

// A room of the company building with the tools of the rival firms' undoing: walked in by `walk`,
// marked `inDialog` while its dialog is open and left by `leave` (which the dialog or a patrol
// figure writes). The player goes along the corridor to the door x, through the door to the room
// row and on to the inner x; the room's patrol figure (`guard`, record 1 or 2) uses it too.
struct BuildingRoom {
  const char* name;
  int32_t walk, inDialog, leave;
  int32_t corridorY, doorX, innerX, roomRowY;
  int32_t* doorFlag;
  int32_t dialog;
  int32_t guard;
};
// In the order the route step tests them.
inline constexpr BuildingRoom kBuildingRooms[] = {
    {"room C", 19, 20, 21, kUpperCorridorY, 480, 544, kUpperRoomRowY, &g_doorOpenUpperMiddle, DialogSabotageRoomC, 1},
    {"room B", 16, 17, 18, kUpperCorridorY, 672, 736, kUpperRoomRowY, &g_doorOpenUpperRight, DialogSabotageRoomB, 2},
    {"room A", 13, 14, 15, kLowerCorridorY, 672, 736, kLowerRoomRowY, &g_doorOpenLowerRight, DialogSabotageRoomA, 1},
    {"room D", 10, 11, 12, kLowerCorridorY, 320, 384, kLowerRoomRowY, &g_doorOpenLowerLeft, DialogSabotageRoomD, 2},
};
