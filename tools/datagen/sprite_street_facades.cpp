// The street's facades: the company building cut open, the houses and shops of the town and the
// street furniture, painted into one world; its panorama sheets, its street-front pieces and the
// pause picture are cut from that world.
#include <algorithm>
#include <cmath>
#include <string>

#include "sprite_street_kit.h"
#include "street/street_regions.h"

using namespace street_art;

namespace {

// ---- the company building ----

constexpr int kCoLeft = 224, kCoRight = 979;
constexpr int kUpperWallTop = 40, kUpperFloorTop = 159, kUpperSlab = 192, kLowerCeiling = 214, kLowerWallTop = 222;
constexpr int kLowerFloorTop = 352;
// The frame over the lift's lower door, which stays before the shaft's glass.
constexpr Rect kLowerStopHead{867, 249, 957, 255};

// A closed room door: the room doors' frame and a panelled wooden leaf with a handle.
void ClosedRoomDoor(Canvas& c, int l, int t, int w, int h, Color leaf, bool handleLeft) {
  RoomDoorFrame(c, l, t, w, h);
  int il = l + 4, it = t + 4, ir = l + w - 4, ib = t + h;
  Hgrad(c, il, it, ir, ib, Shade(leaf, 0.12), Shade(leaf, -0.12));
  for (int p = 0; p < 2; ++p) {
    int pt = it + 6 + p * (ib - it - 10) / 2, pb = it + (p + 1) * (ib - it - 10) / 2;
    FilledRect(c, il + 6, pt, ir - 6, pb, Shade(leaf, -0.15));
    FilledRect(c, il + 7, pt + 1, ir - 7, pb - 1, Shade(leaf, 0.05));
  }
  double hx = handleLeft ? il + 6 : ir - 6;
  FilledRect(c, hx - 1.5, it + (ib - it) * 0.5 - 1, hx + 4.5 * (handleLeft ? 1 : -1) + 1.5, it + (ib - it) * 0.5 + 1.5,
             Color::Hex(0xe0c46a));
  c.Fill(Ellipse(hx, it + (ib - it) * 0.5, 2, 2), Color::Hex(0xf2d98a));
}

// The upper cola machine, 44 x 74: a red vending machine with a lit front.
void ColaMachine(Canvas& c, int l, int t, int r, int b) {
  c.Fill(RoundRect(l, t, r, b, 3),
         Linear({static_cast<double>(l), 0}, Color::Hex(0xe23b2e), {static_cast<double>(r), 0}, Color::Hex(0x9c1d16)));
  int w = r - l;
  Pane(c, l + 4, t + 6, l + w * 6 / 10, b - 16, Color::Hex(0x5a0f0b), Color::Hex(0xfff2d8), Color::Hex(0xe9c9a4), 1);
  for (int row = 0; row < 4; ++row)
    for (int k = 0; k < 3; ++k) {
      int cx = l + 7 + k * ((w * 6 / 10 - 8) / 3), cy = t + 10 + row * ((b - t - 30) / 4);
      FilledRect(c, cx, cy, cx + 4, cy + 7, row % 2 ? Color::Hex(0xd8322a) : Color::Hex(0x2f7fd0));
      FilledRect(c, cx, cy, cx + 4, cy + 1, Color::Hex(0xf0f0f0));
    }
  FontSpec f;
  f.size = 8;
  f.bold = true;
  const char* letters = "COLA";
  for (int i = 0; i < 4; ++i) {
    TextMask m = RenderGlyph(f, static_cast<uint32_t>(letters[i]));
    DrawMask(c, m, r - 10 - m.width / 2 + 2, t + 8 + i * 11, Color::Hex(0xffffff));
  }
  FilledRect(c, l + w * 6 / 10 + 3, b - 40, r - 4, b - 36, Color::Hex(0x3a0a08));
  FilledRect(c, l + 6, b - 12, r - 6, b - 5, Color::Hex(0x2a0605));
  FilledRect(c, l, b - 2, r, b, Color{0, 0, 0, 80});
}

// The lower cola machine, 25 x 72: a slim can dispenser.
void SlimColaMachine(Canvas& c, int l, int t, int r, int b) {
  c.Fill(RoundRect(l, t, r, b, 3),
         Linear({static_cast<double>(l), 0}, Color::Hex(0xe8432f), {static_cast<double>(r), 0}, Color::Hex(0xa1231a)));
  FilledRect(c, l + 3, t + 5, r - 3, t + 28, Color::Hex(0xfff1dc));
  c.Fill(Ellipse((l + r) / 2.0, t + 16, 6, 8), Color::Hex(0xd8322a));
  c.Fill(Ellipse((l + r) / 2.0 - 1.5, t + 13, 2, 3), Color{255, 255, 255, 170});
  FontSpec f;
  f.size = 7;
  f.bold = true;
  TextMask m = RenderText(f, "COLA");
  DrawMask(c, m, (l + r - m.width) / 2, t + 32, Color::Hex(0xffffff));
  FilledRect(c, l + 4, t + 44, r - 4, t + 47, Color::Hex(0x3a0a08));
  FilledRect(c, l + 4, b - 12, r - 4, b - 5, Color::Hex(0x2a0605));
}

// The pin board, 84 x 54: cork in a wooden frame with notes and pins.
void PinBoard(Canvas& c, int l, int t, int r, int b) {
  FilledRect(c, l, t, r, b, Color::Hex(0x6b4526));
  c.Fill(RectShape(l + 3, t + 3, r - 3, b - 3), [&](double x, double y) {
    double n = Hash01(static_cast<int>(x), static_cast<int>(y), 7);
    return Mix(Color::Hex(0xc69a5e), Color::Hex(0xa8783f), n);
  });
  struct Note {
    int x, y, w, h;
    uint32_t colour, pin;
  };
  const Note notes[] = {{6, 6, 20, 16, 0xfff6a8, 0xd03030},   {30, 5, 18, 22, 0xffffff, 0x2f6fd0},
                        {52, 8, 24, 14, 0xb8f0c0, 0xe0a020},  {10, 27, 22, 18, 0xffd0e0, 0x2fa040},
                        {38, 30, 16, 16, 0xffffff, 0xd03030}, {58, 26, 20, 20, 0xc8e4ff, 0x7040c0}};
  for (const Note& n : notes) {
    FilledRect(c, l + n.x + 1, t + n.y + 1, l + n.x + n.w + 1, t + n.y + n.h + 1, Color{0, 0, 0, 60});
    FilledRect(c, l + n.x, t + n.y, l + n.x + n.w, t + n.y + n.h, Color::Hex(n.colour));
    for (int line = 0; line < n.h / 5; ++line)
      FilledRect(c, l + n.x + 3, t + n.y + 5 + line * 4, l + n.x + n.w - 3 - (line % 2) * 4, t + n.y + 6 + line * 4,
                 Color::Hex(0x7a7a8a));
    c.Fill(Ellipse(l + n.x + n.w / 2.0, t + n.y + 2, 1.8, 1.8), Color::Hex(n.pin));
  }
}

void PaintCompanyBuilding(World& w) {
  Canvas& c = w.c;
  const Color render = Color::Hex(0xd98a4e), renderDark = Color::Hex(0xa9622f);
  // Roof and the rooftop sign.
  FilledRect(c, kCoLeft - 4, 22, kCoRight + 4, 32, Color::Hex(0x50555f));
  FilledRect(c, kCoLeft - 4, 22, kCoRight + 4, 24, Color::Hex(0x7d838f));
  Vgrad(c, kCoLeft, 32, kCoRight, kUpperWallTop, Color::Hex(0x3b3f47), Color::Hex(0x2a2d33));
  for (int x : {520, 700}) FilledRect(c, x, 14, x + 4, 22, Color::Hex(0x3b3f47));
  c.Fill(RoundRect(470, 0, 750, 16, 3), Linear({0, 0}, Color::Hex(0x3a2f8f), {0, 16}, Color::Hex(0x22195a)));
  Caption(c, 610, 0, "GAME  STUDIO", 14, Color::Hex(0xffe27a), true, "Liberation Sans", Color::Hex(0x5a2a00), 1);
  for (int x = 478; x < 745; x += 10) c.Fill(Ellipse(x, 14, 1.2, 1.2), Color::Hex(0xfff3b0));
  // Outer walls: the left wall and the right corner beyond the lift, in orange render.
  for (auto [l, r] : {std::pair{kCoLeft, 244}, std::pair{951, kCoRight}}) {
    Hgrad(c, l, kUpperWallTop, r, kLine, Shade(render, 0.1), renderDark);
    for (int y = kUpperWallTop + 18; y < kLine; y += 18) FilledRect(c, l, y, r, y + 1, Shade(renderDark, -0.1));
  }
  FilledRect(c, 966, 40, 971, kLine - 2, Color::Hex(0x6c7079));  // a downpipe on the corner
  for (int y = 60; y < kLine; y += 60) FilledRect(c, 964, y, 973, y + 3, Color::Hex(0x565a62));
  w.SetFront(951, 41, kCoRight, 372, true);

  // Upper floor: the back wall, its corridor floor and the slab's front edge.
  const Color paper = Color::Hex(0xece0c2), dado = Color::Hex(0xcfbd98);
  c.Fill(RectShape(244, kUpperWallTop, 951, 120),
         [&](double x, double) { return (static_cast<int>(x) / 6) % 2 ? paper : Shade(paper, -0.035); });
  Vgrad(c, 244, kUpperWallTop, 951, kUpperWallTop + 8, Color{0, 0, 0, 80}, Color{0, 0, 0, 0});
  FilledRect(c, 244, 120, 951, 123, Color::Hex(0x8a623c));
  FilledRect(c, 244, 123, 951, 152, dado);
  for (int x = 250; x < 951; x += 24) FilledRect(c, x, 127, x + 18, 148, Shade(dado, 0.06));
  FilledRect(c, 244, 152, 951, kUpperFloorTop, Color::Hex(0x6e4a2c));
  FilledRect(c, 244, kUpperFloorTop, 951, kUpperSlab, Color::Hex(0x7b5330));
  for (int y = kUpperFloorTop; y < kUpperSlab; y += 5) {
    for (int x = 244 - ((y / 5) % 3) * 17; x < 951; x += 52) {
      Color board = Shade(Color::Hex(0xb07a44), (Hash01(x, y, 11) - 0.5) * 0.18 + (y - kUpperFloorTop) * 0.004);
      FilledRect(c, std::max(x, 244), y, std::min(x + 51, 951), y + 4, board);
    }
    FilledRect(c, 244, y + 4, 951, y + 5, Color::Hex(0x7b5330));
  }
  Vgrad(c, 244, kUpperFloorTop, 951, kUpperFloorTop + 6, Color{0, 0, 0, 70}, Color{0, 0, 0, 0});
  Vgrad(c, kCoLeft, kUpperSlab, kCoRight, kLowerCeiling, Color::Hex(0x9aa0aa), Color::Hex(0x7a808a));
  FilledRect(c, kCoLeft, kUpperSlab, kCoRight, kUpperSlab + 2, Color::Hex(0xc4c9d1));
  FilledRect(c, kCoLeft, 202, kCoRight, 206, Color::Hex(0x2f6fb8));
  // Ceiling lamps of the upper corridor.
  for (int x : {280, 440, 620, 800}) {
    FilledRect(c, x - 1, kUpperWallTop, x + 1, 48, Color::Hex(0x444444));
    c.Fill(Ellipse(x, 50, 9, 4), Color::Hex(0xfff4cf));
    c.Fill(Ellipse(x, 53, 26, 9), Color{255, 240, 190, 40});
  }

  // Upper floor furniture: the office door, the cola machine, room C, a poster, room B, the pin
  // board, the lift's call panel.
  PottedPlant(c, 268, kUpperFloorTop + 8, 64, 3);
  ClosedRoomDoor(c, 307, 78, 56, 82, Color::Hex(0x8c5a32), false);
  RoomPlate(c, 335, 62, "OFFICE");
  ColaMachine(c, 399, 85, 444, kUpperFloorTop + 1);
  ClosedRoomDoor(c, 468, 77, 56, 81, Color::Hex(0x6f7f8f), true);
  RoomPlate(c, 496, 61, "ROOM C");
  FilledRect(c, 545, 78, 575, 112,
             Color::Hex(0x4a3a2a));  // a framed picture of the first game the studio made
  Vgrad(c, 547, 80, 573, 110, Color::Hex(0x1a2a6a), Color::Hex(0x6a3a8a));
  c.Fill(StarShape({556, 90}, 5, 2, 5), Color::Hex(0xffe27a));
  c.Fill(Polygon({{562, 106}, {566, 94}, {570, 106}}), Color::Hex(0xd8e0f0));
  FilledRect(c, 592, 70, 648, 116, Color::Hex(0xf8f8f8));  // a whiteboard with a plan
  FilledRect(c, 592, 70, 648, 72, Color::Hex(0x9aa0a8));
  FilledRect(c, 592, 114, 648, 116, Color::Hex(0x9aa0a8));
  for (int i = 0; i < 4; ++i) FilledRect(c, 598, 78 + i * 8, 598 + 18 + (i * 7) % 20, 80 + i * 8, Color::Hex(0x3060b0));
  c.Fill(Stroke({{618, 104}, {626, 96}, {634, 100}, {642, 84}}, 1.0), Color::Hex(0xd03030));
  ClosedRoomDoor(c, 660, 77, 56, 82, Color::Hex(0x6f7f8f), false);
  RoomPlate(c, 688, 61, "ROOM B");
  PinBoard(c, 762, 77, 846, 131);
  RoomPlate(c, 804, 136, "NOTICES");

  // Lower floor: the back wall, the tiled corridor.
  const Color wall = Color::Hex(0xcfd9df), wallLow = Color::Hex(0xaab9c3);
  Vgrad(c, kCoLeft + 20, kLowerCeiling, 951, kLowerWallTop, Color::Hex(0x6a707a), Color::Hex(0x8d939c));
  FilledRect(c, 244, kLowerWallTop, 951, 305, wall);
  Vgrad(c, 244, kLowerWallTop, 951, kLowerWallTop + 8, Color{0, 0, 0, 70}, Color{0, 0, 0, 0});
  FilledRect(c, 244, 305, 951, 308, Color::Hex(0x55708a));
  FilledRect(c, 244, 308, 951, 345, wallLow);
  FilledRect(c, 244, 345, 951, kLowerFloorTop, Color::Hex(0x3f5668));
  FilledRect(c, 244, kLowerFloorTop, 951, kLine, Color::Hex(0x9aa4ae));
  for (int y = kLowerFloorTop, row = 0; y < kLine; y += 7, ++row) {
    for (int x = 244 + (row % 2) * 9, k = 0; x < 951; x += 18, ++k) {
      Color tile = (k + row) % 2 ? Color::Hex(0xe9ecef) : Color::Hex(0xc7ced6);
      FilledRect(c, x, y, std::min(x + 17, 951), y + 6, Shade(tile, (y - kLowerFloorTop) * 0.003));
    }
  }
  Vgrad(c, 244, kLowerFloorTop, 951, kLowerFloorTop + 6, Color{0, 0, 0, 70}, Color{0, 0, 0, 0});
  for (int x : {300, 540, 780}) {
    FilledRect(c, x - 14, kLowerWallTop, x + 14, kLowerWallTop + 3, Color::Hex(0xfafafa));
    c.Fill(Ellipse(x, kLowerWallTop + 6, 30, 7), Color{255, 250, 230, 45});
  }
  // Lower floor furniture: room D, the slim cola machine, the development room, the entrance
  // with the studio's sign, room A, the lift's call panel.
  ClosedRoomDoor(c, 308, 269, 56, 81, Color::Hex(0x6f7f8f), false);
  RoomPlate(c, 336, 254, "ROOM D");
  SlimColaMachine(c, 373, 280, 399, kLowerFloorTop + 1);
  ClosedRoomDoor(c, 469, 269, 56, 82, Color::Hex(0x8c5a32), true);
  RoomPlate(c, 497, 254, "DEVELOPMENT");
  c.Fill(RoundRect(556, 246, 648, 296, 4), Linear({0, 246}, Color::Hex(0x2c3e70), {0, 296}, Color::Hex(0x1a2448)));
  Caption(c, 602, 252, "STUDIO", 16, Color::Hex(0xffe27a), true);
  Caption(c, 602, 274, "welcome", 11, Color::Hex(0xc8d6f0), false);
  ClosedRoomDoor(c, 658, 271, 56, 82, Color::Hex(0x6f7f8f), true);
  RoomPlate(c, 686, 256, "ROOM A");
  FilledRect(c, 735, 296, 741, 330, Color::Hex(0xc03028));  // a fire extinguisher and its sign
  c.Fill(Ellipse(738, 296, 3, 2), Color::Hex(0x303030));
  FilledRect(c, 731, 282, 745, 290, Color::Hex(0x2a9a4a));
  // Plants stand against the back wall, behind whoever walks the corridor: its front ledge
  // carries none, so that it hides no one above the knees.
  PottedPlant(c, 272, kLowerFloorTop + 2, 56, 270);
  PottedPlant(c, 434, kLowerFloorTop + 2, 50, 440);
  PottedPlant(c, 810, kLowerFloorTop + 2, 60, 9);
  // A doormat inside the entrance.
  FilledRect(c, 606, 376, 674, 384, Color::Hex(0x5a4636));
  for (int x = 608; x < 672; x += 4) FilledRect(c, x, 377, x + 2, 383, Color::Hex(0x6e5844));

  // The lift: its frames and call panels, the arrival lamp, the frame of the shaft.
  for (int floor = 0; floor < 2; ++floor) {
    int top = floor == 0 ? 62 : 255, bottom = floor == 0 ? 159 : 352;
    FilledRect(c, 867, top - 6, 957, bottom, Color::Hex(0x7f8893));
    FilledRect(c, 869, top - 4, 955, bottom, Color::Hex(0xb3bcc6));
    FilledRect(c, 873, top, 951, bottom, Color::Hex(0x2a2f36));
    int panelY = floor == 0 ? 86 : 279;
    FilledRect(c, 853, panelY - 2, 866, panelY + 15, Color::Hex(0x9aa3ad));
    FilledRect(c, 855, panelY, 864, panelY + 13, Color::Hex(0x222833));
    c.Fill(Polygon({{857.0, panelY + 5.0}, {862.0, panelY + 5.0}, {859.5, panelY + 2.0}}), Color::Hex(0x3f4a57));
    c.Fill(Polygon({{857.0, panelY + 8.0}, {862.0, panelY + 8.0}, {859.5, panelY + 11.0}}), Color::Hex(0x3f4a57));
  }
  // The upper stop's arrival lamp, unlit, over its door (the lower stop's lights over the glass).
  FilledRect(c, 905, 45, 919, 57, Color::Hex(0x7f8893));
  c.Fill(Ellipse(912, 51, 4.5, 4.5), Color::Hex(0x3c4650));
  c.Fill(Ellipse(911, 50, 1.5, 1.5), Color::Hex(0x6a7782));
  // Between the floors the shaft's steel frame runs on down to the lower door's head; its glass is
  // cut when the world is done.
  FilledRect(c, 867, 159, 957, 255, Color::Hex(0x7f8893));
  FilledRect(c, 869, 159, 955, 255, Color::Hex(0xb3bcc6));

  // The ground floor's front: a low ledge, open at the entrance (x 588..692).
  for (auto [l, r] : {std::pair{kCoLeft, 588}, std::pair{692, 951}}) {
    Vgrad(c, l, 368, r, kLine, Color::Hex(0xb06a3a), Color::Hex(0x7e4522));
    FilledRect(c, l, 366, r, 370, Color::Hex(0xe0a070));
    FilledRect(c, l, kLine - 2, r, kLine, Color::Hex(0x5a3418));
    w.SetFront(l, 366, r, kLine, true);
  }
  FilledRect(c, 584, 340, 592, kLine, Color::Hex(0x9aa3ad));  // the entrance's two posts
  FilledRect(c, 688, 340, 696, kLine, Color::Hex(0x9aa3ad));
  w.SetFront(584, 340, 592, kLine, true);
  w.SetFront(688, 340, 696, kLine, true);
  w.SetFront(kCoLeft, 314, 244, kLine, true);
}

// ---- the town ----

// The houses behind the street, seen through its gaps: a row of plain backs of varied heights in
// the haze, so that no sky shows below row 300.
void PaintBackdrop(World& w) {
  Canvas& c = w.c;
  Rng rng(5);
  const Color haze = Color::Hex(0xa8b8c8);
  for (int x = 0; x < kWorldW;) {
    int bw = rng.Range(50, 110), top = rng.Range(160, 250);
    Color wall = Mix(Color::Hex(rng.Range(0, 1) ? 0x9a6e5a : 0x8a8478), haze, 0.45);
    FilledRect(c, x, top, x + bw, kLine, wall);
    FilledRect(c, x - 2, top - 5, x + bw + 2, top, Shade(wall, -0.2));
    for (int y = top + 12; y + 14 < 330; y += 26)
      for (int wx = x + 8; wx + 10 < x + bw - 6; wx += 20)
        FilledRect(c, wx, y, wx + 10, y + 14, Mix(Color::Hex(0x4a6a8a), haze, 0.5));
    x += bw;
  }
  Vgrad(c, 0, 300, kWorldW, kLine, Color{20, 20, 30, 40}, Color{20, 20, 30, 120});
}

void PaintLeftEnd(World& w) {
  Canvas& c = w.c;
  Tree(c, 120, 330, 222, 62, 17);
  Tree(c, 40, 330, 250, 50, 19);
  // A garden wall with a hedge on it.
  Stones(c, 0, 330, kCoLeft, kLine, Color::Hex(0xa99c88), 23, 28, 12);
  FilledRect(c, 0, 326, kCoLeft, 331, Color::Hex(0xc9bca6));
  for (int x = -6; x < kCoLeft; x += 11) {
    c.Fill(Ellipse(x + 5, 318 + (x * 7) % 5, 10, 12), Color::Hex(0x356f34));
    c.Fill(Ellipse(x + 3, 314 + (x * 3) % 4, 6, 6), Color::Hex(0x4d9444));
  }
  // A bus stop.
  FilledRect(c, 197, 250, 200, kLine, Color::Hex(0x5a6068));
  c.Fill(Ellipse(198.5, 250, 10, 10), Color::Hex(0x2f7fd0));
  c.Fill(Ellipse(198.5, 250, 8, 8), Color::Hex(0xf4f4f4));
  Caption(c, 198.5, 243, "BUS", 8, Color::Hex(0x2f5fb0));
}

void PaintBank(World& w) {
  Canvas& c = w.c;
  const Color stone = Color::Hex(0xe8dec6);
  // The side house between the bank and the game shop, behind the kiosk.
  Bricks(c, 1262, 196, 1378, kLine, Color::Hex(0x9a5a3e), Color::Hex(0x7a4a34), 29);
  FilledRect(c, 1258, 188, 1382, 198, Color::Hex(0x6a4a3a));
  for (int x : {1280, 1320})
    Window(c, x, 214, x + 26, 246, Color::Hex(0xe8e0d0), Color::Hex(0xd8d0c0), x == 1320, true);
  FilledRect(c, 1300, 280, 1360, 296, Color::Hex(0x2c3e58));
  Caption(c, 1330, 281, "24 h", 11, Color::Hex(0xffe27a));
  w.SetFront(1262, 260, 1378, kLine, true);

  // The bank: a stone temple front with a pediment, columns, steps and its name on the frieze.
  // The front is centred on its door (x 1143): pediment, frieze, four columns, corner pilasters.
  constexpr double kMid = 1143;
  Stones(c, 990, 150, 1266, kLine, stone, 31);
  c.Fill(Polygon({{kMid - 122, 128}, {kMid + 122, 128}, {kMid, 84}}),
         Linear({0, 84}, Shade(stone, 0.08), {0, 128}, Shade(stone, -0.08)));
  c.Fill(Polygon({{kMid - 106, 125}, {kMid + 106, 125}, {kMid, 92}}), Shade(stone, -0.14));
  c.Fill(Ellipse(kMid, 112, 10, 10), Color::Hex(0xd9b15a));
  Caption(c, kMid, 104, "$", 14, Color::Hex(0x6a4a10));
  FilledRect(c, 998, 128, 1264, 138, Shade(stone, 0.05));
  FilledRect(c, 998, 138, 1264, 141, Shade(stone, -0.3));
  FilledRect(c, 992, 141, 1266, 168, Shade(stone, -0.03));
  Caption(c, kMid, 146, "CITY SAVINGS BANK", 15, Color::Hex(0x5a4a30), true, "Liberation Serif");
  FilledRect(c, 990, 168, 1266, 174, Shade(stone, -0.2));
  // Flag on the apex.
  FilledRect(c, kMid - 1, 40, kMid + 1, 86, Color::Hex(0x6a6a6a));
  c.Fill(Polygon({{kMid + 1, 42}, {kMid + 28, 47}, {kMid + 1, 58}}), Color::Hex(0x2f5fb0));
  // Windows between the columns, the door in the middle.
  for (int x : {1013, 1064, 1200}) {
    FilledRect(c, x - 2, 196, x + 24, 334, Shade(stone, -0.25));
    Pane(c, x, 198, x + 22, 332, Color::Hex(0x3a3a3a), Color::Hex(0x9ab8d0), Color::Hex(0x46627a), 2);
    for (int y = 210; y < 332; y += 12) FilledRect(c, x + 2, y, x + 20, y + 1, Color::Hex(0x3a3a3a));
  }
  FilledRect(c, 1114, 226, 1172, 236, Shade(stone, -0.1));
  c.Fill(Ellipse(1143, 250, 25, 22), Shade(stone, -0.3));
  Doorway(c, 1122, 246, 1164, kLine, Color::Hex(0x8a6a40), Color::Hex(0xffe0a0));
  c.Fill(Intersection(Ellipse(1143, 250, 21, 18), RectShape(1122, 232, 1164, 250)), Shade(Color::Hex(0x8a6a40), -0.5));
  FilledRect(c, 1118, 246, 1122, kLine, Color::Hex(0x6a4a2a));
  FilledRect(c, 1164, 246, 1168, kLine, Color::Hex(0x6a4a2a));
  FilledRect(c, 1120, 196, 1166, 214, Color::Hex(0x3a2a1a));
  Caption(c, 1143, 197, "BANK", 13, Color::Hex(0xf2d07a), true, "Liberation Serif");
  // The porch: four columns and the two corner pilasters on the steps.
  for (int x : {994, 1045, 1089, 1181, 1225, 1250}) {
    const bool pilaster = x == 994 || x == 1250;
    int l = x, r = x + (pilaster ? 12 : 16);
    FilledRect(c, l - 3, 174, r + 3, 181, Shade(stone, 0.1));
    Hgrad(c, l, 181, r, 354, Shade(stone, 0.18), Shade(stone, -0.22));
    for (int f = l + 3; f < r - 1; f += 4) FilledRect(c, f, 183, f + 1, 352, Shade(stone, -0.12));
    FilledRect(c, l - 3, 352, r + 3, 360, Shade(stone, 0.05));
  }
  for (int s = 0; s < 3; ++s) {
    int y = 360 + s * 9;
    FilledRect(c, 994 - s * 4, y, 1262 + s * 4, y + 9, Shade(stone, 0.08 - s * 0.05));
    FilledRect(c, 994 - s * 4, y + 8, 1262 + s * 4, y + 9, Shade(stone, -0.3));
  }
  FrontWithDoor(w, 977, 260, 1262, 1122, 246, 1164);

  // The kiosk: a statement terminal on the pavement with its small screen (the animated sign).
  c.Fill(RoundRect(1278, 296, 1318, kLine, 4),
         Linear({1278, 0}, Color::Hex(0x3a6ab0), {1318, 0}, Color::Hex(0x22406e)));
  c.Fill(RoundRect(1274, 288, 1322, 300, 3), Color::Hex(0x1a2a48));
  Caption(c, 1298, 288, "BANK", 9, Color::Hex(0xf2d07a));
  FilledRect(c, 1287, 315, 1314, 335, Color::Hex(0xc04a7a));
  FilledRect(c, 1289, 317, 1312, 333, Color::Hex(0x2a1e36));
  for (int i = 0; i < 3; ++i)
    c.Fill(Polygon({{1293.0 + i * 6, 320}, {1297.0 + i * 6, 325}, {1293.0 + i * 6, 330}, {1295.0 + i * 6, 325}}),
           Color::Hex(0x3a6a7a));
  FilledRect(c, 1290, 340, 1306, 346, Color::Hex(0x1a2a48));
  for (int k = 0; k < 6; ++k)
    FilledRect(c, 1290 + (k % 3) * 5, 349 + (k / 3) * 5, 1293 + (k % 3) * 5, 352 + (k / 3) * 5, Color::Hex(0xd0d8e8));
  FilledRect(c, 1286, 362, 1310, 366, Color::Hex(0x0c1420));
  w.SetFront(1274, 288, 1322, kLine, true);
}

void PaintGameShopAndMarketing(World& w) {
  Canvas& c = w.c;
  // The game shop: three floors of red brick over a bright shop front.
  Bricks(c, 1378, 118, 1548, kLine, Color::Hex(0xb5523b), Color::Hex(0x8a3e2e), 37);
  FilledRect(c, 1374, 108, 1552, 120, Color::Hex(0xe8dcc8));
  FilledRect(c, 1374, 118, 1552, 122, Color::Hex(0x9a8a78));
  for (int row = 0; row < 2; ++row)
    for (int k = 0; k < 4; ++k)
      Window(c, 1392 + k * 40, 136 + row * 56, 1416 + k * 40, 172 + row * 56, Color::Hex(0xf4f0e8),
             Color::Hex(0xe8e0d0), (row + k) % 3 == 0, row == 0);
  c.Fill(RoundRect(1380, 244, 1546, 278, 4), Linear({0, 244}, Color::Hex(0x4a1f7a), {0, 278}, Color::Hex(0x2a0f4a)));
  c.Fill(Difference(RoundRect(1380, 244, 1546, 278, 4), RoundRect(1383, 247, 1543, 275, 3)), Color::Hex(0xffc83a));
  Caption(c, 1463, 248, "GAME SHOP", 21, Color::Hex(0xffe94a), true, "Liberation Sans", Color::Hex(0xb0306a), 2);
  for (int x = 1386; x < 1542; x += 8) c.Fill(Ellipse(x, 244.5, 1.3, 1.3), Color::Hex(0xfff6c0));
  // Shop windows full of game boxes, the door between them.
  for (auto [l, r] : {std::pair{1382, 1440}, std::pair{1488, 1542}}) {
    FilledRect(c, l, 298, r, 370, Color::Hex(0x2a1a4a));
    Vgrad(c, l + 3, 301, r - 3, 367, Color::Hex(0xfff2c8), Color::Hex(0xe0b8f0));
    for (int shelf = 0; shelf < 3; ++shelf) {
      int y = 316 + shelf * 18;
      FilledRect(c, l + 3, y, r - 3, y + 2, Color::Hex(0x6a4a8a));
      for (int x = l + 6, k = 0; x + 8 < r - 3; x += 10, ++k) {
        uint32_t palette[] = {0xd8322a, 0x2f7fd0, 0x3fb04a, 0xf2b02a, 0x8a3fc0, 0x2ab0b0};
        Color boxCol = Color::Hex(palette[(k + shelf * 2 + l) % 6]);
        FilledRect(c, x, y - 13, x + 8, y, boxCol);
        FilledRect(c, x + 1, y - 11, x + 7, y - 6, Shade(boxCol, 0.5));
      }
    }
    GlassOver(c, l + 3, 301, r - 3, 367);
    FilledRect(c, l, 370, r, kLine, Color::Hex(0x3a2a5a));
  }
  FramedDoorway(c, 1444, 300, 1482, Color::Hex(0x2a1a4a), Color::Hex(0xa07ad0), Color::Hex(0xfff0c0));
  for (int s = 0; s < 3; ++s) FilledRect(c, 1450 + s * 10, 316, 1456 + s * 10, 360, Color::Hex(0x6a4aa0));
  Awning(c, 1378, 279, 1548, 298, Color::Hex(0xe23b2e), Color::Hex(0xfff4e0));
  Caption(c, 1411, 356, "OPEN", 9, Color::Hex(0x40ff80));
  FrontWithDoor(w, 1377, 260, 1548, 1444, 298, 1482);

  // The marketing agency: a glass tower over a bright portal.
  FilledRect(c, 1548, 62, 1552, kLine, Color::Hex(0x6a6a72));
  for (int y = 70; y < 262; y += 24)
    for (int x = 1554; x < 1690; x += 34)
      Pane(c, x, y, x + 34, y + 24, Color::Hex(0xe8eef4), Color::Hex(0x9ad0e8), Color::Hex(0x3a7aa8), 2);
  FilledRect(c, 1550, 62, 1694, 72, Color::Hex(0xe8eef4));
  FilledRect(c, 1550, 60, 1694, 63, Color::Hex(0x9aa6b0));
  // A poster on the tower.
  c.Fill(RoundRect(1574, 96, 1668, 160, 3), Linear({0, 96}, Color::Hex(0xff7a3a), {0, 160}, Color::Hex(0xd83a6a)));
  Caption(c, 1621, 104, "BUY IT", 20, Color::Hex(0xffffff), true, "Liberation Sans", Color::Hex(0x7a1a3a), 1);
  Caption(c, 1621, 130, "the game", 9, Color::Hex(0xfff0d0), true);
  Caption(c, 1621, 142, "everyone plays", 9, Color::Hex(0xfff0d0), true);
  Vgrad(c, 1552, 262, 1694, kLine, Color::Hex(0x2c5a7a), Color::Hex(0x1c3a52));
  SignBoard(c, 1556, 264, 1690, 290, "MARKETING", 17, Color::Hex(0x1aa0b0), Color::Hex(0xffffff), Color::Hex(0xe8f8ff));
  Pane(c, 1560, 296, 1598, 366, Color::Hex(0xd8e0e8), Color::Hex(0xa8d8f0), Color::Hex(0x4a88b0), 2);
  Pane(c, 1646, 296, 1686, 366, Color::Hex(0xd8e0e8), Color::Hex(0xa8d8f0), Color::Hex(0x4a88b0), 2);
  FramedDoorway(c, 1604, 296, 1642, Color::Hex(0xd8e0e8), Color::Hex(0x6ab0d0), Color::Hex(0xe8ffff));
  FilledRect(c, 1556, 366, 1690, kLine, Color::Hex(0x2a3a4a));
  FrontWithDoor(w, 1548, 260, 1698, 1604, 296, 1642);
}

void PaintResearchLab(World& w) {
  Canvas& c = w.c;
  const Color white = Color::Hex(0xeef1f4);
  // The dome of the observatory, an antenna and a dish on the roof.
  c.Fill(Ellipse(1960, 100, 34, 34), Linear({1930, 0}, Color::Hex(0xf4f6f8), {1994, 0}, Color::Hex(0xa8b0ba)));
  FilledRect(c, 1955, 66, 1965, 100, Color::Hex(0x3a4250));
  FilledRect(c, 1922, 96, 1998, 104, Color::Hex(0xc8ced6));
  FilledRect(c, 1758, 36, 1761, 100, Color::Hex(0x8a9099));
  for (int y = 46; y < 96; y += 12) FilledRect(c, 1752, y, 1767, y + 2, Color::Hex(0x8a9099));
  c.Fill(Ellipse(1759.5, 34, 3, 3), Color::Hex(0xff4a4a));
  c.Fill(Intersection(Ellipse(1820, 84, 18, 18), RectShape(1800, 64, 1840, 86)), Color::Hex(0xdfe4ea));
  FilledRect(c, 1818, 84, 1822, 100, Color::Hex(0x8a9099));
  // The building: white bands of wall and blue bands of window.
  FilledRect(c, 1698, 100, 2016, kLine, white);
  FilledRect(c, 1694, 96, 2020, 104, Color::Hex(0xc8ced6));
  for (int band = 0; band < 3; ++band) {
    int y = 118 + band * 38;
    for (int x = 1706; x < 2010; x += 38)
      Pane(c, x, y, x + 38, y + 24, Color::Hex(0x5a6a7a), Color::Hex(0x9fd4f4), Color::Hex(0x2f6a9a), 2);
    FilledRect(c, 1698, y + 24, 2016, y + 27, Color::Hex(0xc8ced6));
  }
  SignBoard(c, 1760, 232, 2000, 258, "RESEARCH LAB", 18, Color::Hex(0xffffff), Color::Hex(0x1f5fb0),
            Color::Hex(0x8fb8e8));
  c.Fill(Ellipse(1740, 245, 12, 12), Color::Hex(0x1f5fb0));
  c.Fill(Difference(Ellipse(1740, 245, 9, 4), Ellipse(1740, 245, 7, 2.6)), Color::Hex(0xffffff));
  c.Fill(Difference(Ellipse(1740, 245, 4, 9), Ellipse(1740, 245, 2.6, 7)), Color::Hex(0xffffff));
  c.Fill(Ellipse(1740, 245, 2, 2), Color::Hex(0xffffff));
  // Ground floor: windows of the laboratory and the sliding doors under a canopy.
  for (auto [l, r] : {std::pair{1708, 1846}, std::pair{1910, 2008}})
    for (int x = l; x + 30 <= r; x += 34)
      Pane(c, x, 296, x + 30, 356, Color::Hex(0x5a6a7a), Color::Hex(0xc8f0ff), Color::Hex(0x5aa0c8), 2);
  FilledRect(c, 1698, 362, 2016, kLine, Color::Hex(0xb8c0ca));
  FilledRect(c, 1848, 282, 1908, 288, Color::Hex(0x2f6ab0));
  FramedDoorway(c, 1858, 292, 1898, Color::Hex(0x8a9aaa), Color::Hex(0xb8e0f0), Color::Hex(0xffffff));
  FilledRect(c, 1877, 292, 1879, kLine, Color::Hex(0x8a9aaa));
  FrontWithDoor(w, 1698, 230, 2016, 1858, 292, 1898);
}

void PaintLicenceAuction(World& w) {
  Canvas& c = w.c;
  const Color brick = Color::Hex(0x7e3a2a);
  Bricks(c, 2048, 130, 2304, kLine, brick, Color::Hex(0x5a2a1e), 47);
  // A cornice with a clock.
  FilledRect(c, 2042, 118, 2310, 132, Color::Hex(0xd8c8a8));
  FilledRect(c, 2042, 130, 2310, 134, Color::Hex(0x8a7a5a));
  c.Fill(Polygon({{2136, 118}, {2216, 118}, {2176, 92}}), Color::Hex(0xd8c8a8));
  c.Fill(Ellipse(2176, 110, 9, 9), Color::Hex(0xf8f4e8));
  c.Fill(Difference(Ellipse(2176, 110, 9, 9), Ellipse(2176, 110, 7.8, 7.8)), Color::Hex(0x5a4a2a));
  c.Fill(Stroke({{2176, 110}, {2176, 104}}, 0.8), Color::Hex(0x2a2a2a));
  c.Fill(Stroke({{2176, 110}, {2180, 112}}, 0.8), Color::Hex(0x2a2a2a));
  // Arched windows of the upper floors.
  for (int row = 0; row < 2; ++row)
    for (int k = 0; k < 5; ++k) {
      int x = 2062 + k * 48, y = 146 + row * 44;
      c.Fill(Ellipse(x + 12, y + 2, 13, 10), Color::Hex(0xd8c8a8));
      Window(c, x, y, x + 24, y + 30, Color::Hex(0xf0e8d8), Color::Hex(0xd8c8a8), (k + row) % 4 == 1, true);
    }
  SignBoard(c, 2058, 232, 2294, 258, "LICENCE AUCTION", 17, Color::Hex(0x1f4a32), Color::Hex(0xf4e2a8),
            Color::Hex(0xd9b15a), "Liberation Serif");
  // Ground floor: a window of lots, a small window, the arched door.
  FilledRect(c, 2056, 290, 2142, 372, Color::Hex(0xd8c8a8));
  Pane(c, 2060, 294, 2138, 368, Color::Hex(0x3a2a1a), Color::Hex(0xf0dca8), Color::Hex(0xb08a50), 3);
  for (int k = 0; k < 3; ++k) {
    int x = 2068 + k * 24;
    FilledRect(c, x, 330, x + 18, 352, Color::Hex(0x6a3a2a));
    Caption(c, x + 9, 334, std::to_string(k + 1), 10, Color::Hex(0xf4e2a8));
  }
  Caption(c, 2099, 300, "LOTS", 12, Color::Hex(0x5a3a1a), true, "Liberation Serif");
  FilledRect(c, 2163, 317, 2190, 339, Color::Hex(0xd8c8a8));
  // The small window whose light the street switches on now and then (the last street light).
  FilledRect(c, 2166, 320, 2187, 336, Color::Hex(0x3a3a44));
  Vgrad(c, 2168, 322, 2185, 334, Color::Hex(0x4a5a74), Color::Hex(0x2a3448));
  FilledRect(c, 2175, 320, 2177, 336, Color::Hex(0x3a3a44));
  FilledRect(c, 2166, 327, 2187, 329, Color::Hex(0x3a3a44));
  c.Fill(Ellipse(2231, 296, 24, 18), Color::Hex(0xd8c8a8));
  Doorway(c, 2212, 296, 2250, kLine, Color::Hex(0x7a3a2a), Color::Hex(0xffd890));
  c.Fill(Intersection(Ellipse(2231, 298, 19, 14), RectShape(2212, 284, 2250, 298)), Color::Hex(0x3a1a12));
  FilledRect(c, 2208, 298, 2212, kLine, Color::Hex(0xd8c8a8));
  FilledRect(c, 2250, 298, 2254, kLine, Color::Hex(0xd8c8a8));
  FilledRect(c, 2262, 300, 2298, 372, Color::Hex(0xd8c8a8));
  c.Fill(RoundRect(2266, 304, 2294, 340, 2), Color::Hex(0x1f4a32));
  Caption(c, 2280, 308, "BID", 9, Color::Hex(0xf4e2a8));
  Caption(c, 2280, 322, "TODAY", 7, Color::Hex(0xf4e2a8));
  FilledRect(c, 2048, 372, 2304, kLine, Color::Hex(0x5a4a3a));
  FrontWithDoor(w, 2048, 258, 2304, 2212, 296, 2250);
}

void PaintSabotageShop(World& w) {
  Canvas& c = w.c;
  const Color paint = Color::Hex(0x3c4a44);
  FilledRect(c, 2304, 150, 2496, kLine, paint);
  for (int x = 2304; x < 2496; x += 12) FilledRect(c, x, 150, x + 1, kLine, Shade(paint, -0.15));
  FilledRect(c, 2300, 142, 2500, 152, Color::Hex(0x22282a));
  for (int row = 0; row < 2; ++row)
    for (int k = 0; k < 4; ++k) {
      int x = 2320 + k * 44, y = 168 + row * 44;
      Pane(c, x, y, x + 24, y + 30, Color::Hex(0x1c2224), Color::Hex(0x3a4650), Color::Hex(0x1a2024), 2);
      if ((k + row) % 2 == 0)
        for (int b = x + 4; b < x + 24; b += 5) FilledRect(c, b, y, b + 1, y + 30, Color::Hex(0x6a6a6a));
    }
  // The neon sign and a camera watching the door.
  c.Fill(RoundRect(2316, 258, 2484, 290, 4), Color::Hex(0x1a1424));
  Caption(c, 2400, 260, "SPY SHOP", 22, Color::Hex(0xb8ffc8), true, "Liberation Sans", Color::Hex(0x20c050), 2);
  FilledRect(c, 2452, 296, 2468, 304, Color::Hex(0x2a2a2a));
  FilledRect(c, 2466, 298, 2474, 302, Color::Hex(0x2a2a2a));
  c.Fill(Ellipse(2470, 300, 1.5, 1.5), Color::Hex(0xff3030));
  // A barred shop window and the door.
  FilledRect(c, 2412, 306, 2486, 370, Color::Hex(0x1c2224));
  Vgrad(c, 2415, 309, 2483, 367, Color::Hex(0x5a2a3a), Color::Hex(0x2a1420));
  for (int k = 0; k < 4; ++k) {
    int x = 2422 + k * 16;
    FilledRect(c, x, 340, x + 10, 356, Color::Hex(0x8a8a8a));
    FilledRect(c, x + 2, 336, x + 8, 340, Color::Hex(0x4a4a4a));
  }
  for (int b = 2418; b < 2484; b += 7) FilledRect(c, b, 306, b + 2, 370, Color::Hex(0x8a8f94));
  FramedDoorway(c, 2372, 300, 2408, Color::Hex(0x1c2224), Color::Hex(0x6a2a3a), Color::Hex(0xff7060));
  FilledRect(c, 2320, 306, 2360, 370, Color::Hex(0x2c3834));
  Caption(c, 2340, 312, "NO", 10, Color::Hex(0xd8d8d8));
  Caption(c, 2340, 326, "QUESTIONS", 7, Color::Hex(0xd8d8d8));
  FilledRect(c, 2304, 370, 2496, kLine, Color::Hex(0x22282a));
  FrontWithDoor(w, 2304, 258, 2422, 2372, 300, 2408);
}

void PaintAlleyAndJobCentre(World& w) {
  Canvas& c = w.c;
  // The alley where the bin stands: a dark recess.
  Bricks(c, 2496, 200, 2528, kLine, Color::Hex(0x5a4a44), Color::Hex(0x3a302c), 53, 12, 5);
  Vgrad(c, 2496, 200, 2528, kLine, Color{0, 0, 0, 110}, Color{0, 0, 0, 60});
  // The job centre: concrete panels and a grid of windows, its flag on the roof.
  const Color concrete = Color::Hex(0xa9aeb3);
  FilledRect(c, 2528, 96, 2760, kLine, concrete);
  for (int x = 2528; x < 2760; x += 29) FilledRect(c, x, 96, x + 1, kLine, Shade(concrete, -0.12));
  FilledRect(c, 2524, 90, 2764, 98, Color::Hex(0x7a8088));
  FilledRect(c, 2740, 30, 2742, 90, Color::Hex(0x7a7a7a));
  c.Fill(Polygon({{2742, 32}, {2770, 36}, {2742, 48}}), Color::Hex(0x2f6fd0));
  for (int row = 0; row < 3; ++row)
    for (int k = 0; k < 7; ++k) {
      int x = 2538 + k * 31, y = 110 + row * 46;
      Pane(c, x, y, x + 22, y + 30, Color::Hex(0x6a7078), Color::Hex(0xb0d0ec), Color::Hex(0x4a7098), 2);
      FilledRect(c, x - 2, y + 30, x + 24, y + 33, Color::Hex(0x8a9098));
    }
  SignBoard(c, 2540, 262, 2748, 292, "JOB CENTRE", 20, Color::Hex(0x1f5fb0), Color::Hex(0xffffff),
            Color::Hex(0xe8eef8));
  // A board of job offers and the glass doors under a canopy.
  FilledRect(c, 2630, 302, 2724, 358, Color::Hex(0x5a4a3a));
  FilledRect(c, 2633, 305, 2721, 355, Color::Hex(0xe8e0c8));
  Caption(c, 2677, 306, "JOBS", 10, Color::Hex(0x1f5fb0));
  for (int k = 0; k < 8; ++k) {
    int x = 2638 + (k % 4) * 21, y = 320 + (k / 4) * 17;
    FilledRect(c, x, y, x + 17, y + 13, Color::Hex(k % 3 == 0 ? 0xfff6a8 : 0xffffff));
    FilledRect(c, x + 2, y + 3, x + 14, y + 4, Color::Hex(0x7a7a8a));
    FilledRect(c, x + 2, y + 7, x + 11, y + 8, Color::Hex(0x7a7a8a));
  }
  FilledRect(c, 2556, 294, 2610, 300, Color::Hex(0x1f5fb0));
  FramedDoorway(c, 2564, 300, 2602, Color::Hex(0x6a7a8a), Color::Hex(0x9ab8d0), Color::Hex(0xffffff), 0);
  FilledRect(c, 2560, 300, 2564, kLine, Color::Hex(0x6a7a8a));
  FilledRect(c, 2602, 300, 2606, kLine, Color::Hex(0x6a7a8a));
  FilledRect(c, 2582, 300, 2584, kLine, Color::Hex(0x6a7a8a));
  FilledRect(c, 2528, 370, 2760, kLine, Color::Hex(0x7a8088));
  FrontWithDoor(w, 2550, 298, 2760, 2564, 300, 2602);
}

void PaintParkAndProduction(World& w) {
  Canvas& c = w.c;
  // The little park at the end of the street: a tree behind a raised terrace with its bench.
  Tree(c, 2860, 330, 214, 66, 61);
  for (int x = 2760; x < 2900; x += 12) {
    c.Fill(Ellipse(x + 6, 310 + (x * 5) % 6, 11, 14), Color::Hex(0x3a7a36));
    c.Fill(Ellipse(x + 3, 305 + (x * 3) % 5, 6, 7), Color::Hex(0x58a048));
  }
  FilledRect(c, 2760, 330, 2898, 350, Color::Hex(0x5a9a40));
  for (int x = 2760; x < 2898; x += 3) FilledRect(c, x, 329 - (x * 7) % 4, x + 1, 332, Color::Hex(0x74b450));
  Stones(c, 2760, 346, 2898, kLine, Color::Hex(0xb0a48e), 67, 23, 10);
  FilledRect(c, 2758, 342, 2900, 347, Color::Hex(0xd2c6b0));
  // The bench: wooden slats on iron legs.
  const Color wood = Color::Hex(0xa0683a), iron = Color::Hex(0x2c2c30);
  FilledRect(c, 2830, 313, 2833, 342, iron);
  FilledRect(c, 2854, 313, 2857, 342, iron);
  for (int s = 0; s < 3; ++s) FilledRect(c, 2827, 292 + s * 6, 2859, 296 + s * 6, Shade(wood, 0.1 - s * 0.08));
  FilledRect(c, 2825, 318, 2861, 323, Shade(wood, 0.15));
  FilledRect(c, 2825, 323, 2861, 325, Shade(wood, -0.35));
  FilledRect(c, 2827, 330, 2831, 342, iron);
  FilledRect(c, 2855, 330, 2859, 342, iron);
  w.SetFront(2770, 300, 2898, kLine, true);

  // The production hall: a brick hall with a sawtooth roof and a chimney, its gate open.
  const Color brick = Color::Hex(0x8a4a32);
  FilledRect(c, 3028, 18, 3046, 140, Color::Hex(0x7a3e2a));
  for (int y = 24; y < 140; y += 18) FilledRect(c, 3026, y, 3048, y + 3, Color::Hex(0x5a2e1e));
  for (auto [x, y, r] : {std::tuple{3040.0, 12.0, 8.0}, std::tuple{3052.0, 4.0, 6.0}, std::tuple{3034.0, 6.0, 5.0}})
    c.Fill(Ellipse(x, y, r, r * 0.8), Color::Hex(0xd8d8dc));
  for (int k = 0; k < 6; ++k) {
    double x = 2898 + k * 30;
    c.Fill(Polygon({{x, 150}, {x, 112}, {x + 30, 150}}), Color::Hex(0x5a5e66));
    FilledRect(c, x + 1, 118, x + 4, 150, Color::Hex(0x9ac0d8));
  }
  Bricks(c, 2898, 150, kWorldW, kLine, brick, Color::Hex(0x6a3424), 71);
  FilledRect(c, 2896, 146, kWorldW, 152, Color::Hex(0x4a4e56));
  for (int k = 0; k < 2; ++k) {
    int l = k == 0 ? 2910 : 3036;
    Pane(c, l, 172, l + 30, 214, Color::Hex(0x4a4e56), Color::Hex(0xb8d0e0), Color::Hex(0x5a7890), 2);
    for (int y = 182; y < 214; y += 10) FilledRect(c, l, y, l + 30, y + 1, Color::Hex(0x4a4e56));
    FilledRect(c, l + 14, 172, l + 16, 214, Color::Hex(0x4a4e56));
  }
  FilledRect(c, 2902, 228, 3068, 258, Color::Hex(0x24262c));
  Caption(c, 2985, 232, "PRODUCTION", 20, Color::Hex(0xf2f2f2), true);
  // The gate: a raised roller door with hazard stripes, the lit hall inside.
  FilledRect(c, 2962, 274, 3034, 280, Color::Hex(0x7a7e86));
  for (int y = 264; y < 274; y += 3) FilledRect(c, 2966, y, 3030, y + 2, Color::Hex(0x9aa0a8));
  Doorway(c, 2968, 280, 3028, kLine, Color::Hex(0x8a8a70), Color::Hex(0xfff0b0));
  for (int k = 0; k < 3; ++k) FilledRect(c, 2974 + k * 18, 350, 2986 + k * 18, 362, Color::Hex(0xc89a5a));
  FilledRect(c, 2970, 362, 3026, 366, Color::Hex(0x3a3a3a));
  for (int y = 280; y < kLine; y += 8) {
    FilledRect(c, 2962, y, 2968, y + 4, Color::Hex(0xf2c21e));
    FilledRect(c, 2962, y + 4, 2968, y + 8, Color::Hex(0x2a2a2a));
    FilledRect(c, 3028, y, 3034, y + 4, Color::Hex(0xf2c21e));
    FilledRect(c, 3028, y + 4, 3034, y + 8, Color::Hex(0x2a2a2a));
  }
  for (int l : {2910, 3040}) {
    Pane(c, l, 286, l + 24, 350, Color::Hex(0x4a4e56), Color::Hex(0xb8d0e0), Color::Hex(0x5a7890), 2);
    for (int y = 296; y < 350; y += 10) FilledRect(c, l, y, l + 24, y + 1, Color::Hex(0x4a4e56));
  }
  FilledRect(c, 2898, 370, kWorldW, kLine, Color::Hex(0x4a4e56));
  FrontWithDoor(w, 2898, 185, 3058, 2968, 280, 3028);
}

// Things on the pavement: a hydrant, a letter box, a bollard or two.
void PaintStreetFurniture(World& w) {
  Canvas& c = w.c;
  auto hydrant = [&](double x) {
    FilledRect(c, x - 5, 372, x + 5, 396, Color::Hex(0xc8322a));
    c.Fill(Ellipse(x, 372, 5, 4), Color::Hex(0xe04a3a));
    FilledRect(c, x - 8, 380, x + 8, 384, Color::Hex(0xa8281f));
    FilledRect(c, x - 7, 394, x + 7, 398, Color::Hex(0x8a2018));
  };
  hydrant(1550);
  hydrant(2110);
  // A post box by the company's door.
  c.Fill(RoundRect(720, 356, 738, 398, 4), Color::Hex(0xd8a21a));
  FilledRect(c, 722, 366, 736, 369, Color::Hex(0x3a2a0a));
  FilledRect(c, 724, 396, 734, 400, Color::Hex(0x5a4a1a));
}

World BuildWorld() {
  World w;
  PaintBackdrop(w);
  PaintPavement(w);
  PaintLeftEnd(w);
  PaintCompanyBuilding(w);
  PaintBank(w);
  PaintGameShopAndMarketing(w);
  PaintResearchLab(w);
  PaintLicenceAuction(w);
  PaintSabotageShop(w);
  PaintAlleyAndJobCentre(w);
  PaintParkAndProduction(w);
  PaintStreetFurniture(w);
  for (const StreetLight& light : kStreetLights) {
    if (!light.fromCommonSheet) LampPost(w, light.x, light.y);
  }
  // Everything from row 300 down is opaque but the lift shaft's glass, which shows the cabin
  // behind the panorama.
  for (int y = 300; y < kWorldH; ++y)
    for (int x = 0; x < kWorldW; ++x) {
      Color p = w.c.Get(x, y);
      if (p.a < 255) w.c.Set(x, y, Mix(Color::Hex(0x5a4a44), Color{p.r, p.g, p.b, 255}, p.a / 255.0));
    }
  // The shaft is glass from the upper stop down to the lower one, so that the cabin and its riders
  // are seen at the stops and on their way between the floors; before the glass stand only the
  // head of the lower stop's frame (its arrival lamp lights on it), a transom at the slab's line
  // and a few glints, off the two stops.
  const Rect& glass = kLiftShaftWindow;
  for (int y = glass.top; y < glass.bottom; ++y) {
    if (y >= kLowerStopHead.top && y < kLowerStopHead.bottom) continue;
    for (int x = glass.left; x < glass.right; ++x) w.c.Set(x, y, Color{0, 0, 0, 0});
  }
  w.SetFront(glass.left, glass.top, glass.right, glass.bottom, false);
  w.c.Fill(RectShape(glass.left, 196, glass.right, 199), Color::Hex(0x9aa3ad));
  w.c.Fill(RectShape(glass.left, 196, glass.right, 197), Color::Hex(0xd0d6dc));
  for (const auto& [x, y] : {std::pair{886, 178}, std::pair{893, 172}, std::pair{920, 236}}) {
    for (int i = 0; i < 9; ++i) w.c.Set(x + i, y - i, Color::Hex(0xe4eef6));
  }
  return w;
}

}  // namespace

namespace street_art {

const World& StreetWorld() {
  static const World w = BuildWorld();
  return w;
}

}  // namespace street_art

// haus1..3.bmp: world_x=0, 1024 or 2048; the sheet's part of the street's panorama.
void SpriteStreetPanorama(const SpriteArgs& a) {
  const World& w = StreetWorld();
  int from = a.p.Integer("world_x");
  for (int y = a.r.top; y < a.r.bottom; ++y)
    for (int x = a.r.left; x < a.r.right; ++x) {
      int wx = from + x - a.r.left, wy = y - a.r.top;
      if (wx < 0 || wx >= kWorldW || wy < 0 || wy >= kWorldH) continue;
      a.c.Set(x, y, w.c.Get(wx, wy));
    }
}

// front.bmp: from=X,Y; what of the street at world (X, Y) stands before the doorways' row, keyed
// everywhere else.
void SpriteStreetFront(const SpriteArgs& a) {
  const World& w = StreetWorld();
  const Pt from = PointParam(a, "from", {0, 0});
  const int fx = static_cast<int>(from.x), fy = static_cast<int>(from.y);
  for (int y = a.r.top; y < a.r.bottom; ++y)
    for (int x = a.r.left; x < a.r.right; ++x) {
      int wx = fx + x - a.r.left, wy = fy + y - a.r.top;
      if (wx < 0 || wx >= kWorldW || wy < 0 || wy >= kWorldH) continue;
      Color p = w.c.Get(wx, wy);
      if (w.IsFront(wx, wy) && p.a >= 128) a.c.Set(x, y, Color{p.r, p.g, p.b, 255});
    }
}

// The pause picture: the bench at the end of the street (world (2826, 288)) with the player
// dozing on it.
void SpritePauseBench(const SpriteArgs& a) {
  const World& w = StreetWorld();
  for (int y = a.r.top; y < a.r.bottom; ++y)
    for (int x = a.r.left; x < a.r.right; ++x) {
      Color p = w.c.Get(kPausePictureX + x - a.r.left, kPausePictureY + y - a.r.top);
      a.c.Set(x, y, Color{p.r, p.g, p.b, 255});
    }
  Canvas& c = a.c;
  double l = a.r.left, t = a.r.top;
  // Seated, leaning back: the player's teal vest over a white shirt, dark trousers.
  const Color skin = Color::Hex(0xf1c9a5), hair = Color::Hex(0x7a3a12), vest = Color::Hex(0x1f8f8a);
  c.Fill(Stroke({{l + 12, t + 31}, {l + 21, t + 31}, {l + 22, t + 42}}, 2.4), Color::Hex(0x2a2f3a));
  c.Fill(Ellipse(l + 23, t + 43, 3, 1.6), Color::Hex(0x6a2a1a));
  c.Fill(RoundRect(l + 8, t + 16, l + 17, t + 32, 3), vest);
  FilledRect(c, l + 12, t + 17, l + 14, t + 31, Color::Hex(0xffffff));
  c.Fill(Stroke({{l + 14, t + 20}, {l + 20, t + 27}}, 1.6), Color::Hex(0xffffff));
  c.Fill(Ellipse(l + 12.5, t + 11, 5, 5.2), skin);
  c.Fill(Intersection(Ellipse(l + 12.5, t + 10, 5.6, 5.6), RectShape(l + 6, t + 3, l + 19, t + 10)), hair);
  for (int i = 0; i < 3; ++i)
    c.Fill(Polygon({{l + 8 + i * 3.0, t + 6}, {l + 9.5 + i * 3.0, t + 2}, {l + 11 + i * 3.0, t + 6}}), hair);
  FilledRect(c, l + 10, t + 12, l + 12, t + 13, Color::Hex(0x3a2a1a));
  FilledRect(c, l + 14, t + 12, l + 16, t + 13, Color::Hex(0x3a2a1a));
  FontSpec f;
  f.size = 8;
  f.bold = true;
  DrawMask(c, RenderText(f, "z"), static_cast<int>(l + 20), static_cast<int>(t + 6), Color::Hex(0xffffff));
  f.size = 10;
  DrawMask(c, RenderText(f, "Z"), static_cast<int>(l + 24), static_cast<int>(t - 1), Color::Hex(0xffffff));
}

namespace {

// The kinds this file draws.
const SpriteKinds kStreetFacadeKinds{
    {"street_panorama", SpriteStreetPanorama},
    {"street_front", SpriteStreetFront},
    {"pause_bench", SpritePauseBench},
};

}  // namespace
