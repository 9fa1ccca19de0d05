#pragma once

// The steps of one call of UpdateStreetView, in the order they run (the order of the random draws
// and of the painting). "street" steps run only while g_sceneId is SceneStreetView; the others in
// every scene that runs the town's update.
#include <cstdint>

#include "platform/platform.h"
#include "state/records.h"

// 1 (street, first frame): loads haus1, haus2, haus3, front and back1, sets g_sceneLoaded, drops
// both pending clicks and keys the first four with magenta.
void LoadStreetViewSheets();
// 2: the opening object at world x 2496 opens while the pointer is on it and closes after.
void UpdateStreetHoverFrame();
// 3 (street): the 58 copies of the pavement tile.
void DrawStreetPavement();
// 4: the pick-a-person mode (street/person_window.cpp).
void UpdatePersonPick();
// 5: UpdateAmbientSounds (street/street.h).
// 6: the lift (street/lift.cpp). Its cabin stands at g_liftY 62 at the upper stop and 255 at the
// lower one.
constexpr int32_t kLiftUpperStop = 62;
constexpr int32_t kLiftLowerStop = 255;
void UpdateLift();
// 7: the two patrol figures, record 2 then record 1 (street/patrols.cpp).
void UpdatePatrols();
// 8: the errands of the pedestrians 3..98, with the purchases (street/pedestrians.cpp).
void UpdatePedestrians();
// A pedestrian leaving the game shop buys (street/sales.cpp).
void SellGameToCustomer(int32_t figure);
// 9 (street): sky, lift shaft, cabin and riders, panorama, lift lamps (street/street_drawing.cpp).
void DrawStreetBackdrop();
// 10: which cells of the grid hold a pedestrian 4..98.
void RebuildDrawOrderGrid();
// 11: row by row the fixed pictures of the row and every figure standing in it.
void RunStreetRowPass();
// The fixed pictures at the start of a row (street only).
void DrawRowObjects(int32_t row);
// One visit of figure i: stepped towards its target and drawn (street/figures.cpp).
void StepAndDrawFigure(int32_t i);
// 12 (street): the sale labels, the lamps and the kiosk's sign (street/sales.cpp, street/lamps.cpp).
void UpdateSalePopups();
void UpdateStreetLamps();
void UpdateAnimatedSign();
// 13 (street): presses on the street and its places, then the player's routes (street/clicks.cpp,
// street/routes.cpp).
void UpdateStreetClicks();
void UpdatePlayerRoute();
// 14 (street): the hint of the place under the pointer (street/hover_hints.cpp).
void UpdateHoverHints();
// 15 (street, pointer below row 30): the camera (street/camera.cpp).
void UpdateStreetCamera();
// 16: the rain (street/rain.cpp).
void UpdateRain();
// 17 (street, window open): the person window (street/person_window.cpp).
void UpdatePersonWindow();

// The draw-order grid: 96 columns x 19 rows of 32 pixels, column-major (index column * 19 + row);
// 5 where a pedestrian 4..98 stood at the start of the frame, else 0. Not saved.
constexpr int kGridColumns = 96;
constexpr int kGridRows = 19;
constexpr int32_t kGridOccupied = 5;
extern int32_t g_drawOrderGrid[kGridColumns * kGridRows];

// The pedestrians that mark the grid.
constexpr int kFirstGridFigure = 4;
constexpr int kLastGridFigure = 98;

// The sprite cell of a figure sheet: pose k 0..8 walking, 9 standing; row 0 right, 1 left, 2 away
// from the viewer, 3 towards the viewer. 45 x 74 at (1 + 47k, 1 + 76 row).
constexpr int32_t kStandingPose = 9;
constexpr Rect FigureCell(int32_t pose, int32_t row) {
  return {1 + 47 * pose, 1 + 76 * row, 46 + 47 * pose, 75 + 76 * row};
}
constexpr int32_t kFigureSpriteLift = 42;  // the sprite's top lies 42 pixels above the figure's y
// The sprite row of a facing 0..7; -1 for any other value.
int32_t FigureSpriteRow(int32_t facing);

// A pedestrian's errand (FigureRecord.errand of figures 3..98).
enum ErrandKind : int32_t {
  ErrandNone = 0,  // a new errand is drawn
  ErrandBank = 1,
  ErrandLeftEdge = 2,  // to the street's left end, and a wait there
  ErrandGameShop = 3,  // leaving the shop, the pedestrian buys a game
  ErrandResearch = 4,
  ErrandProduction = 5,
  ErrandJobCentre = 6,
  ErrandSabotage = 7,
  ErrandAuction = 8,
  ErrandMarketing = 9,
};
constexpr int32_t kLastErrand = ErrandMarketing;

// The pavement's four lanes: two for the figures walking left towards their door, two for those
// walking right.
constexpr int32_t kLaneLeftNear = 384, kLaneLeftFar = 416;
constexpr int32_t kLaneRightNear = 448, kLaneRightFar = 480;

// Facing of a figure's last move.
enum Facing : int32_t {
  FacingRight = 0,
  FacingUp = 1,
  FacingDown = 2,
  FacingLeft = 3,
  FacingRightDown = 4,
  FacingLeftDown = 5,
  FacingRightUp = 6,
  FacingLeftUp = 7,
};

// The screen x of a world x under the camera. A damaged saved camera can lie anywhere until its
// first step clamps it; the picture then falls far off the screen instead of overflowing.
extern int32_t g_cameraX;
inline int32_t StreetScreenX(int32_t worldX) {
  const int64_t x = int64_t{worldX} - g_cameraX;
  return x < -100000 ? -100000 : x > 100000 ? 100000 : static_cast<int32_t>(x);
}

// A counter's step that never overflows: a damaged saved value wraps instead.
inline int32_t WrapAdd(int32_t a, int32_t b) {
  return static_cast<int32_t>(static_cast<uint32_t>(a) + static_cast<uint32_t>(b));
}
