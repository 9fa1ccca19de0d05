// The street view: one town street 3,072 pixels wide, painted once in world coordinates and cut
// into the three panorama sheets (haus1..3.bmp), the street-front pieces of front.bmp (the same
// pixels, where something stands before the doorways) and the pause picture; and the street's
// loose pictures: the sky with its clouds, the pavement tile, the lift's parts, the open room
// doors, the bin that opens, the lit lamp.
//
// The world's y is the screen's. The buildings stand on the building line y 386; the pavement runs
// below it (the panorama to y 459, the tile from 460). The company building is cut open: its upper
// corridor has its floor at y 160..192, its lower corridor at y 352..386, the lift at x 873..951.
//
// What the street's sprite files share: the world and its measures, the small drawing helpers
// of its facades and pieces (tools/datagen/sprite_street_kit.cpp), and the painted world
// (tools/datagen/sprite_street_facades.cpp).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "art.h"
#include "sprites.h"

namespace street_art {

inline constexpr double kPi = 3.14159265358979323846;
inline constexpr int kWorldW = 3072;
inline constexpr int kWorldH = 460;
inline constexpr int kLine = 386;  // the building line: the foot of every facade

// The slab joints of the panorama's own pavement lie where the copies of the pavement tile begin
// (kPavementTileX), so the tile continues it without a seam.

void Vgrad(Canvas& c, double l, double t, double r, double b, Color top, Color bottom);
void Hgrad(Canvas& c, double l, double t, double r, double b, Color left, Color right);

uint32_t HashOf(int x, int y, uint32_t seed);
double Hash01(int x, int y, uint32_t seed);

// One line of text centred on cx with its top at `top`.
void Caption(Canvas& c, double cx, int top, const std::string& s, int size, Color colour, bool bold = true,
             const std::string& family = "Liberation Sans", Color outline = Color{0, 0, 0, 0}, int outlineWidth = 0,
             Color shadow = Color{0, 0, 0, 0});

// A wall of bricks: courses of `bh` rows, bricks `bw` long, every other course offset by half.
void Bricks(Canvas& c, int l, int t, int r, int b, Color base, Color mortar, uint32_t seed, int bw = 16, int bh = 6);

// Dressed stone: large blocks with thin joints.
void Stones(Canvas& c, int l, int t, int r, int b, Color base, uint32_t seed, int bw = 34, int bh = 14);

// Two diagonal glints over glass whose picture is already painted.
void GlassOver(Canvas& c, int l, int t, int r, int b);

// A glazed pane: frame, glass with the sky's reflection and its glints.
void Pane(Canvas& c, int l, int t, int r, int b, Color frame, Color glassTop, Color glassBottom, int frameWidth = 2);

// A window of an upper floor: pane, cross bar, a sill below and a lintel above.
void Window(Canvas& c, int l, int t, int r, int b, Color frame, Color sill, bool lit = false, bool curtains = false);

// An open doorway: the lit inside seen from the street, its floor and its back wall.
void Doorway(Canvas& c, int l, int t, int r, int b, Color wall, Color light);

// A doorway in a frame: the lintel `frame` pixels above it and the two posts beside it, down to
// the building line.
void FramedDoorway(Canvas& c, int l, int t, int r, Color frameColour, Color wall, Color light, int frame = 4);

// A striped awning with a scalloped edge.
void Awning(Canvas& c, int l, int t, int r, int b, Color a, Color bcol, int stripe = 12);

// A potted plant standing on `base`.
void PottedPlant(Canvas& c, double cx, double base, double height, uint32_t seed, Color pot = Color::Hex(0xb4553a));

// A tree: a trunk and a crown of overlapping leafy clumps lit from the upper left.
void Tree(Canvas& c, double cx, double base, double crownY, double radius, uint32_t seed);

// A sign board with its text, as shops hang them over their doors.
void SignBoard(Canvas& c, int l, int t, int r, int b, const std::string& text, int size, Color board, Color ink,
               Color border, const std::string& family = "Liberation Sans", Color outline = Color{0, 0, 0, 0});

// A small plate with a room's name, screwed to the wall beside or above a door.
void RoomPlate(Canvas& c, double cx, int t, const std::string& text);

struct World {
  Canvas c{kWorldW, kWorldH};
  std::vector<uint8_t> front = std::vector<uint8_t>(static_cast<size_t>(kWorldW) * kWorldH, 0);

  void SetFront(int l, int t, int r, int b, bool on) {
    for (int y = std::max(t, 0); y < std::min(b, kWorldH); ++y)
      for (int x = std::max(l, 0); x < std::min(r, kWorldW); ++x) front[static_cast<size_t>(y) * kWorldW + x] = on;
  }
  bool IsFront(int x, int y) const { return front[static_cast<size_t>(y) * kWorldW + x] != 0; }
};

// A facade that stands before the doorways from `top` down, open where its door is.
void FrontWithDoor(World& w, int left, int top, int right, int doorLeft, int doorTop, int doorRight);

// The paving: slabs in rows whose joints lie at the tile's joints; the slab colour depends on y
// only, so the panorama's last rows meet the tile's first ones.
Color SlabColour(int y);
bool SlabJointRow(int y);
inline constexpr int kKerbTop = 519;

// The colour of the pavement at world row y for a column `fromJoint` pixels right of a slab joint.
Color PavementAt(int y, int fromJoint);

void PaintPavement(World& w);

// A street lamp: an iron column on the pavement's back row with a lantern whose globe is the
// 25 x 25 picture the lit lamp replaces.
void LampPost(World& w, int headX, double headY);

// The frame of a room door, closed on the street's corridors or open in front.bmp.
void RoomDoorFrame(Canvas& c, int l, int t, int w, int h);

// The whole street, painted once on first use.
const World& StreetWorld();

}  // namespace street_art
