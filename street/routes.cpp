// The player's walks of several legs and the arrivals at their ends. The figure step has already
// moved the player towards its target this frame; here each rule whose waypoint the player stands
// on exactly sets the next target, or performs the arrival: a scene, a dialog, a popup, a sound or
// the pause. A rule may change a code, and the rules after it see the new code in the same frame.
#include "engine/frame.h"
#include "engine/input.h"
#include "engine/random.h"
#include "engine/scene_ids.h"
#include "engine/scene_values.h"
#include "engine/sound.h"
#include "engine/uses_from_above.h"
#include "state/records.h"
#include "street/player_routes.h"
#include "street/street.h"
#include "street/street_steps.h"

namespace {

bool At(const FigureRecord& f, int32_t x, int32_t y) { return f.x == x && f.y == y; }

void Target(FigureRecord& f, int32_t x, int32_t y) {
  f.targetX = x;
  f.targetY = y;
}

void EnterScene(int32_t scene) {
  SwitchScene(scene);
  g_leaveSceneRequest = 0;
}

// The cola machines' clink, as the one-shot players sound: not while the effects are off, when a
// clink still playing is cut off instead.
void PlayColaSound() {
  if (g_soundEffectsOn == 1) {
    PlaySoundSlotOnce(SoundCola);
  } else {
    StopSoundSlot(SoundCola);
  }
}

// A dialog opened on arrival. An open one (a letter's lock, another dialog) is never replaced:
// the player then waits on the spot and the rule fires again until the dialog can open.
bool OpenArrivalDialog(int32_t dialog) {
  if (!OpenDialog(dialog)) return false;
  g_leftClick = 0;
  g_popupClick = 0;
  return true;
}

void UseMachines(FigureRecord& p) {
  int32_t& route = p.buildingRoute;
  if (route == BuildingRouteColaUpper && p.y == kUpperCorridorY) Target(p, 384, kUpperCorridorY);
  if (route == BuildingRouteColaUpper && At(p, 384, kUpperCorridorY)) {
    PlayColaSound();
    p.facing = FacingUp;
    route = BuildingRouteNone;
  }
  if (route == BuildingRoutePinBoard && p.y == kUpperCorridorY) Target(p, 800, kUpperCorridorY);
  if (route == BuildingRoutePinBoard && At(p, 800, kUpperCorridorY)) {
    g_leftClick = 0;
    g_popupClick = 0;
    g_pinBoardLine = GameRand() % 5 * 8 + 2;  // the first line of one of the five notices
    p.facing = FacingUp;
    route = BuildingRouteNone;
  }
  if (route == BuildingRouteColaLower && p.y == kLowerCorridorY) Target(p, 352, kLowerCorridorY);
  if (route == BuildingRouteColaLower && At(p, 352, kLowerCorridorY)) {
    PlayColaSound();
    p.facing = FacingUp;
    route = BuildingRouteNone;
  }
}

// A room is taken while its door stands open (its patrol figure passing) or its patrol figure
// stands at the inner point; while the door is shut and the patrol figure is elsewhere on the room
// row or in the inner column, the player waits at the door.
void VisitRoom(const BuildingRoom& room, FigureRecord& p) {
  int32_t& route = p.buildingRoute;
  int32_t& door = *room.doorFlag;
  const FigureRecord& guard = g_figures[room.guard];
  if (route == room.walk && p.y == room.corridorY) Target(p, room.doorX, room.corridorY);
  if (route == room.walk && At(p, room.doorX, room.corridorY) && door == 0 && guard.x != room.innerX &&
      guard.y != room.roomRowY) {
    Target(p, room.doorX, room.roomRowY);
    door = 1;
    p.liftTrip = 1;
  }
  if (route == room.walk && At(p, room.doorX, room.corridorY) && p.targetY != room.roomRowY &&
      (door == 1 || At(guard, room.innerX, room.roomRowY))) {
    if (OpenArrivalDialog(DialogRoomOccupied)) route = BuildingRouteNone;
  }
  if (route == room.walk && At(p, room.doorX, room.roomRowY)) {
    Target(p, room.innerX, room.roomRowY);
    door = 1;
  }
  if (route == room.walk && At(p, room.innerX, room.roomRowY)) {
    door = 0;
    if (OpenArrivalDialog(room.dialog)) route = room.inDialog;
  }
  if (route == room.leave && At(p, room.innerX, room.roomRowY)) {
    door = 1;
    Target(p, room.doorX, room.roomRowY);
  }
  if (route == room.leave && At(p, room.doorX, room.roomRowY)) {
    door = 1;
    Target(p, room.doorX, room.corridorY);
  }
  if (route == room.leave && At(p, room.doorX, room.corridorY)) {
    door = 0;
    route = BuildingRouteNone;
    p.liftTrip = 0;
  }
}

// The office and the development room are never taken. The walk into the development room sets
// no lift trip: while the player passes its doorway row the presses wait.
void VisitOfficeAndDevelopment(FigureRecord& p) {
  int32_t& route = p.buildingRoute;
  if (route == BuildingRouteOfficeIn && p.y == kUpperCorridorY) Target(p, 320, kUpperCorridorY);
  if (route == BuildingRouteOfficeIn && At(p, 320, kUpperCorridorY)) {
    Target(p, 320, kUpperRoomRowY);
    g_doorOpenUpperLeft = 1;
    p.liftTrip = 1;
  }
  if (route == BuildingRouteOfficeIn && At(p, 320, kUpperRoomRowY)) EnterScene(SceneOffice);
  if (route == BuildingRouteOfficeOut && At(p, 320, kUpperRoomRowY)) Target(p, 320, kUpperCorridorY);
  if (route == BuildingRouteOfficeOut && At(p, 320, kUpperCorridorY)) {
    route = BuildingRouteNone;
    g_doorOpenUpperLeft = 0;
    p.liftTrip = 0;
  }
  if (route == BuildingRouteDevelopmentIn && p.y == kLowerCorridorY) Target(p, 480, kLowerCorridorY);
  if (route == BuildingRouteDevelopmentIn && At(p, 480, kLowerCorridorY)) {
    Target(p, 480, kLowerRoomRowY);
    g_doorOpenLowerMiddle = 1;
  }
  if (route == BuildingRouteDevelopmentIn && At(p, 480, kLowerRoomRowY)) EnterScene(SceneDevelopment);
  if (route == BuildingRouteDevelopmentOut && At(p, 480, kLowerRoomRowY)) Target(p, 480, kLowerCorridorY);
  if (route == BuildingRouteDevelopmentOut && At(p, 480, kLowerCorridorY)) {
    route = BuildingRouteNone;
    g_doorOpenLowerMiddle = 0;
    p.liftTrip = 0;
  }
}

// From the building door (640, 352) down to the lane and along it to the place.
void FromBuildingDoor(const StreetDestination& d, FigureRecord& p) {
  int32_t& route = p.streetRoute;
  if (route == d.fromBuilding && At(p, kRightDoorX, kLowerCorridorY)) Target(p, kRightDoorX, kStreetLaneY);
  if (route == d.fromBuilding && At(p, kRightDoorX, kStreetLaneY)) {
    route = d.arrival;
    Target(p, d.laneX, kStreetLaneY);
  }
}

// A door of the street: up from the lane into it and its scene; out of it again on its exit code;
// from the building door to the lane first.
void VisitStreetDoor(const StreetDestination& d, FigureRecord& p) {
  int32_t& route = p.streetRoute;
  const int32_t exit = d.arrival + 1;
  if (route == d.arrival && At(p, d.laneX, kStreetLaneY)) {
    Target(p, d.laneX, kLowerCorridorY);
    p.liftTrip = 1;
  }
  // The code stays the arrival's while the scene runs; the scene writes its exit code.
  if (route == d.arrival && At(p, d.laneX, kLowerCorridorY)) EnterScene(d.scene);
  if (route == exit && At(p, d.laneX, kLowerCorridorY)) Target(p, d.laneX, kStreetLaneY);
  if (route == exit && At(p, d.laneX, kStreetLaneY)) {
    route = StreetRouteNone;
    p.liftTrip = 0;
  }
  FromBuildingDoor(d, p);
}

// The kiosk and the bench at the street's end: at the end of the lane the player turns to it and
// it opens its popup (the bank statement) or the street's pause.
void VisitStreetSpot(const StreetDestination& d, FigureRecord& p, int32_t* opens) {
  if (p.streetRoute == d.arrival && At(p, d.laneX, kStreetLaneY)) {
    p.streetRoute = StreetRouteNone;
    Target(p, d.laneX, kStreetLaneY);
    p.facing = FacingUp;
    g_leftClick = 0;
    *opens = 1;
  }
  FromBuildingDoor(d, p);
}

// Out of the building door (or in by it) back on the pressed point.
void PassBuildingDoor(FigureRecord& p) {
  int32_t& route = p.streetRoute;
  if (route == StreetRouteOutByLeftDoor && At(p, kLeftDoorX, kLowerCorridorY)) {
    route = StreetRouteNone;
    Target(p, p.finalTargetX, p.finalTargetY);
  }
  if (route == StreetRouteOutByRightDoor && At(p, kRightDoorX, kLowerCorridorY)) {
    route = StreetRouteNone;
    Target(p, p.finalTargetX, p.finalTargetY);
  }
  if (route == StreetRouteInByLeftDoor && At(p, kLeftDoorX, kStreetLaneY)) {
    route = StreetRouteNone;
    Target(p, p.finalTargetX, kLowerCorridorY);
  }
  if (route == StreetRouteInByRightDoor && At(p, kRightDoorX, kStreetLaneY)) {
    route = StreetRouteNone;
    Target(p, p.finalTargetX, kLowerCorridorY);
  }
}

// The ride between the floors (the lift answers the calls, opens its doors and carries the rider).
// `from` and `to` are the corridors of the two stops, `fromCabin` and `toCabin` its cabin points.
struct LiftRide {
  int32_t fromCorridorY, fromCabinY, toCabinY, toCorridorY;
  int32_t* fromDoor;
  int32_t* toDoor;
  int32_t* fromCall;
  int32_t* toCall;
};
const LiftRide kRideUp{kLowerCorridorY,  kLowerRoomRowY,   kUpperRoomRowY,   kUpperCorridorY,
                       &g_liftDoorLower, &g_liftDoorUpper, &g_liftCallLower, &g_liftCallUpper};
const LiftRide kRideDown{kUpperCorridorY,  kUpperRoomRowY,   kLowerRoomRowY,   kLowerCorridorY,
                         &g_liftDoorUpper, &g_liftDoorLower, &g_liftCallUpper, &g_liftCallLower};

// Waiting at the lift door, calling it, stepping into the cabin and out at the other stop.
void RideLift(const LiftRide& ride, FigureRecord& p) {
  if (At(p, kLiftColumnX, ride.fromCorridorY) && *ride.fromDoor < kLiftDoorPassable) {
    p.facing = FacingUp;
    *ride.fromCall = 1;
  }
  if (At(p, kLiftColumnX, ride.fromCorridorY) && *ride.fromDoor >= kLiftDoorPassable) {
    p.liftTrip = 1;
    p.targetY = ride.fromCabinY;
  }
  if (At(p, kLiftColumnX, ride.fromCabinY)) {
    p.inLiftCabin = 1;
    p.facing = FacingDown;
    *ride.fromCall = 0;
    *ride.toCall = 1;
  }
  if (At(p, kLiftColumnX, ride.toCabinY) && *ride.toDoor >= kLiftDoorPassable) p.targetY = ride.toCorridorY;
}

// The street route a ride down to leave the building goes on with, by the pending destination.
void LeaveBuildingTowards(FigureRecord& p) {
  p.streetRoute = StreetRouteOutByRightDoor;
  p.liftTrip = 0;
  Target(p, kRightDoorX, kLowerCorridorY);
  for (const StreetDestination& d : kStreetDestinations) {
    if (p.buildingRoute != d.pending) continue;
    // The bank goes on from the building door straight along the lane.
    p.streetRoute = &d == &kStreetDestinations[0] ? StreetRouteLeaveByLift : d.fromBuilding;
  }
}

// From the street to the upper floor: in by the building door, then up by the lift.
void HeadForUpperFloor(FigureRecord& p) {
  if (p.streetRoute == StreetRouteStreetToUpper && At(p, kRightDoorX, kStreetLaneY)) {
    p.streetRoute = StreetRouteLiftUp;
    Target(p, kLiftColumnX, kLowerCorridorY);
  }
}

void UseLift(FigureRecord& p) {
  int32_t& route = p.streetRoute;
  if (route == StreetRouteLiftUp) {
    RideLift(kRideUp, p);
    if (At(p, kLiftColumnX, kUpperCorridorY)) {
      route = StreetRouteNone;
      p.liftTrip = 0;
      Target(p, p.finalTargetX, kUpperCorridorY);
    }
  }
  if (route == StreetRouteLiftDown) {
    RideLift(kRideDown, p);
    if (At(p, kLiftColumnX, kLowerCorridorY)) {
      route = StreetRouteNone;
      p.liftTrip = 0;
      Target(p, p.finalTargetX, kLowerCorridorY);
    }
  }
  if (route == StreetRouteLeaveByLift) {
    RideLift(kRideDown, p);
    if (At(p, kLiftColumnX, kLowerCorridorY)) LeaveBuildingTowards(p);
  }
  const StreetDestination& bank = kStreetDestinations[0];
  if (route == StreetRouteLeaveByLift && At(p, kRightDoorX, kLowerCorridorY) && p.buildingRoute == bank.pending) {
    route = bank.arrival;
    Target(p, bank.laneX, kStreetLaneY);
  }
}

}  // namespace

void UpdatePlayerRoute() {
  FigureRecord& p = g_figures[kPlayerFigure];
  // Inside the building only while no street route is under way: a ride down with a pending
  // street destination keeps that destination in the building code.
  if (p.streetRoute == StreetRouteNone) UseMachines(p);
  if (p.streetRoute == StreetRouteNone) {
    for (const BuildingRoom& room : kBuildingRooms) VisitRoom(room, p);
  }
  if (p.streetRoute == StreetRouteNone) VisitOfficeAndDevelopment(p);
  HeadForUpperFloor(p);
  for (const StreetDestination& d : kStreetDestinations) {
    if (d.scene != 0) VisitStreetDoor(d, p);
  }
  for (const StreetDestination& d : kStreetDestinations) {
    if (d.place == PlaceKiosk) VisitStreetSpot(d, p, &g_showBankOverview);
    // The frame function turns the request into the street's pause.
    if (d.place == PlaceBench) VisitStreetSpot(d, p, &g_streetPauseRequest);
  }
  PassBuildingDoor(p);
  UseLift(p);
}
