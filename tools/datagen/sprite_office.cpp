// The company's office and the screens it leads to: the office room with its
// objects (the concept board, the share chart, the cupboard, the desk with
// the note, the lamp and the laptop, the discard box, the door to the
// personnel office, the ceiling fan), the open cupboard, the mission note,
// the share board of the market-share screen with its bars, and the laptop's
// screen with its buttons, tabs and table stripes.
#include <algorithm>
#include <cmath>
#include <sstream>

#include "art.h"
#include "art_kit.h"
#include "sprites.h"

namespace {

constexpr double kPi = 3.14159265358979323846;

// The office as the game shows it: 800 x 530, vanishing point of the room.
constexpr int kOfficeW = 800, kOfficeH = 530;
constexpr double kVx = 430, kVy = 210;
// The back wall's edges and the line where it meets the floor.
constexpr double kBackLeft = 150, kCeilingY = 36, kFloorY = 330;

const Color kWallTop = Color::Hex(0xe1d5bb);
const Color kWallLow = Color::Hex(0xcdbd9b);
const Color kSideTop = Color::Hex(0xcbbd9c);
const Color kSideLow = Color::Hex(0xae9e7c);
const Color kWood = Color::Hex(0x7a4a26);
const Color kWoodDark = Color::Hex(0x4a2a14);
const Color kWoodLight = Color::Hex(0xa8703e);
const Color kBrass = Color::Hex(0xd6ad55);
const Color kMetal = Color::Hex(0x8d98a4);

// The three companies' colours, the same on every share picture.
const Color kPlayerColour = Color::Hex(0xf0a030);
const Color kRival1Colour = Color::Hex(0x3a78d0);
const Color kRival2Colour = Color::Hex(0xc8403a);

void TextAt(Canvas& c, const Rect& r, const std::string& s, int size, bool bold, Color col, Align al = Align::Center,
            bool crisp = false) {
  FontSpec f;
  f.size = size;
  f.bold = bold;
  f.crisp = crisp;
  Text(c, r, s, f, col, al);
}

// Where a line from the vanishing point through (x0, y0) meets the vertical x.
double Along(double x0, double y0, double x) { return kVy + (y0 - kVy) * (x - kVx) / (x0 - kVx); }

// ---------------------------------------------------------------------------------------------
// The room

void PaintRoom(Canvas& c) {
  const double leftTopAt0 = Along(kBackLeft, kCeilingY, 0), leftFloorAt0 = Along(kBackLeft, kFloorY, 0);
  // Ceiling: pale plaster, lighter towards the back.
  c.Fill(Polygon({{0, 0}, {kOfficeW, 0}, {kOfficeW, kCeilingY}, {kBackLeft, kCeilingY}, {0, leftTopAt0}}),
         Linear({0, 0}, Color::Hex(0xcfc8b8), {0, kCeilingY}, Color::Hex(0xe9e4d8)));
  // The back wall, with a picture rail and a skirting board.
  FilledRect(c, kBackLeft, kCeilingY, kOfficeW, kFloorY, Linear({0, kCeilingY}, kWallTop, {0, kFloorY}, kWallLow));
  FilledRect(c, kBackLeft, kCeilingY, kOfficeW, kCeilingY + 5, Color::Hex(0xf2ece0));
  FilledRect(c, kBackLeft, kCeilingY + 5, kOfficeW, kCeilingY + 6, Color::Hex(0xb9aa88));
  FilledRect(c, kBackLeft, kFloorY - 9, kOfficeW, kFloorY,
             Linear({0, kFloorY - 9}, Color::Hex(0x6e4424), {0, kFloorY}, kWoodDark));
  FilledRect(c, kBackLeft, kFloorY - 10, kOfficeW, kFloorY - 9, Color::Hex(0x9a6a3e));
  // The left wall in perspective, a shade darker.
  Polygon side({{0, leftTopAt0}, {kBackLeft, kCeilingY}, {kBackLeft, kFloorY}, {0, leftFloorAt0}});
  c.Fill(side, Linear({kBackLeft, 0}, kSideTop, {0, 0}, kSideLow));
  c.Fill(Quad({0, Along(kBackLeft, kFloorY - 9, 0)}, {kBackLeft, kFloorY - 9}, {kBackLeft, kFloorY}, {0, leftFloorAt0}),
         Color::Hex(0x5a361c));
  c.Fill(Stroke({{kBackLeft, kCeilingY}, {kBackLeft, kFloorY}}, 0.6), Color{90, 70, 40, 110});
  c.Fill(Stroke({{kBackLeft, kCeilingY}, {0, leftTopAt0}}, 0.6), Color{90, 70, 40, 90});

  // The floor: oak planks running towards the back wall, lit from the window.
  Polygon floorShape(
      {{0, leftFloorAt0}, {kBackLeft, kFloorY}, {kOfficeW, kFloorY}, {kOfficeW, kOfficeH}, {0, kOfficeH}});
  Rect fb = floorShape.Bounds().Intersect(c.Clip());
  const double focal = 420, eye = 1.55;
  for (int y = std::max(fb.top, static_cast<int>(kFloorY)); y < fb.bottom; ++y) {
    double depth = focal * eye / (y + 0.5 - kVy);
    for (int x = fb.left; x < fb.right; ++x) {
      if (!floorShape.Contains(x + 0.5, y + 0.5)) continue;
      double side = (x + 0.5 - kVx) * depth / focal;
      double plank = side / 0.16;
      int pi = static_cast<int>(std::floor(plank));
      double f = plank - pi;
      double along = depth + (pi % 3) * 0.7;
      double seg = along / 1.9;
      double g = seg - std::floor(seg);
      uint32_t h = static_cast<uint32_t>(pi * 7919 + static_cast<int>(std::floor(seg)) * 104729);
      h = (h ^ (h >> 13)) * 1274126177u;
      double tone = ((h >> 8) & 0xff) / 255.0;
      Color base = Mix(Color::Hex(0x9c6a3c), Color::Hex(0xb98250), tone);
      double grain = 0.5 + 0.5 * std::sin((side * 60 + depth * 3) + tone * 6);
      Color col = Mix(base, Shade(base, -0.12), grain * 0.35);
      double edgeW = 0.04 * (6.0 / std::max(depth, 1.0));
      if (f < edgeW || g < 0.012) col = Shade(base, -0.35);
      double light = std::exp(-std::pow((x - 260) / 260.0, 2)) * std::clamp((8 - depth) / 6, 0.0, 1.0) * 0.18;
      col = Mix(col, Color::Hex(0xfff2d8), light);
      double dark = std::clamp((y - 430) / 300.0, 0.0, 0.18);
      c.Set(x, y, Mix(col, Color::Hex(0x2a1a0c), dark));
    }
  }
  // A rug in front of the desk.
  Polygon rug({{270, 402}, {640, 402}, {716, 486}, {200, 486}});
  c.Fill(rug, Color::Hex(0x5a1e22));
  c.Fill(Quad({282, 407}, {628, 407}, {697, 481}, {219, 481}), Color::Hex(0x8e3a34));
  c.Fill(Quad({300, 414}, {610, 414}, {668, 473}, {247, 473}), Color::Hex(0x7a2c2a));
  for (int i = 0; i < 9; ++i) {
    double t = (i + 0.5) / 9;
    double x0 = 300 + (610 - 300) * t, x1 = 247 + (668 - 247) * t;
    c.Fill(Stroke({{x0, 414}, {x1, 473}}, 0.6), Color{220, 170, 110, 90});
  }
}

void PaintWindow(Canvas& c) {
  const double l = 178, t = 78, r = 342, b = 238;
  FilledRect(c, l - 7, t - 7, r + 7, b + 4, Color::Hex(0xf6f2ea));
  FilledRect(c, l - 7, b + 4, r + 7, b + 6, Color::Hex(0xb8ad98));
  Rect glass{static_cast<int>(l), static_cast<int>(t), static_cast<int>(r), static_cast<int>(b)};
  FilledRect(c, l, t, r, b, Linear({0, t}, Color::Hex(0x7fb6e6), {0, b}, Color::Hex(0xdcebf5)));
  c.Fill(Ellipse(230, 108, 26, 8), Color{255, 255, 255, 170});
  c.Fill(Ellipse(252, 104, 18, 7), Color{255, 255, 255, 150});
  c.Fill(Ellipse(310, 128, 20, 6), Color{255, 255, 255, 130});
  DrawKind("skyline", c, {glass.left, glass.top + 60, glass.right, glass.bottom},
           {{"seed", "23"},
            {"color", "#5d7390"},
            {"lit", "#f4e6b0"},
            {"lit_share", "0.15"},
            {"min_width", "18"},
            {"max_width", "34"},
            {"win_w", "3"},
            {"win_h", "3"}});
  DrawKind("skyline", c, {glass.left, glass.top + 100, glass.right, glass.bottom},
           {{"seed", "41"},
            {"color", "#3d4e66"},
            {"lit", "#ffe9a8"},
            {"lit_share", "0.2"},
            {"min_width", "22"},
            {"max_width", "44"},
            {"win_w", "3"},
            {"win_h", "4"}});
  // Frame, mullion and transom, and a blind rolled up at the top.
  FilledRect(c, (l + r) / 2 - 3, t, (l + r) / 2 + 3, b, Color::Hex(0xf6f2ea));
  FilledRect(c, l, t + 52, r, t + 57, Color::Hex(0xf6f2ea));
  FilledRect(c, l, t, r, t + 2, Color{0, 0, 0, 40});
  FilledRect(c, l - 9, t - 14, r + 9, t - 5,
             Linear({0, t - 14}, Color::Hex(0xe8dcc4), {0, t - 5}, Color::Hex(0xbfae8c)));
  c.Fill(Ellipse((l + r) / 2, t + 30, 4, 1.2), Color{255, 255, 255, 120});
}

void PaintSideboard(Canvas& c) {
  // A low cabinet under the window with books and a printer on it.
  const double l = 196, r = 362, t = 266, b = 330;
  FilledRect(c, l - 2, t - 4, r + 2, t + 2, Linear({0, t - 4}, kWoodLight, {0, t + 2}, kWood));
  FilledRect(c, l, t + 2, r, b - 2, Linear({0, t}, kWood, {0, b}, kWoodDark));
  for (int i = 0; i < 3; ++i) {
    double x0 = l + 6 + i * (r - l - 12) / 3.0, x1 = x0 + (r - l - 12) / 3.0 - 4;
    c.Fill(RoundRect(x0, t + 8, x1, b - 8, 2), Color::Hex(0x6a3e20));
    c.Fill(Difference(RoundRect(x0, t + 8, x1, b - 8, 2), RoundRect(x0 + 1, t + 9, x1, b - 8, 2)),
           Color{255, 220, 170, 70});
    c.Fill(RoundRect((x0 + x1) / 2 - 5, t + 13, (x0 + x1) / 2 + 5, t + 16, 1), kBrass);
  }
  FilledRect(c, l + 4, b - 2, l + 8, b + 1, kWoodDark);
  FilledRect(c, r - 8, b - 2, r - 4, b + 1, kWoodDark);
  // Books standing on the cabinet.
  const uint32_t spines[] = {0x8a2a2a, 0x2a4a8a, 0xd8b040, 0x2e6a3a, 0x6a2a6a, 0x2a6a7a, 0xb05a2a, 0x404a5a};
  double x = l + 8;
  for (int i = 0; i < 8; ++i) {
    double w = 6 + (i * 5 % 4), h = 26 + (i * 7 % 9);
    Color col = Color::Hex(spines[i]);
    FilledRect(c, x, t - 4 - h, x + w, t - 4, Linear({x, 0}, Shade(col, 0.25), {x + w, 0}, Shade(col, -0.3)));
    FilledRect(c, x + 1, t - 4 - h + 5, x + w - 1, t - 4 - h + 7, Color{255, 230, 160, 160});
    x += w + 1;
  }
  // A book leaning on the row.
  c.Fill(Quad({x + 2, t - 4}, {x + 8, t - 4}, {x + 22, t - 30}, {x + 16, t - 32}), Color::Hex(0x9a3a2a));
  // A printer with a sheet in it.
  const double px = 292;
  c.Fill(RoundRect(px, t - 26, px + 58, t - 4, 3),
         Linear({0, t - 26}, Color::Hex(0xe4e6ea), {0, t - 4}, Color::Hex(0xa8adb6)));
  FilledRect(c, px + 6, t - 16, px + 52, t - 13, Color::Hex(0x3a3e46));
  c.Fill(Quad({px + 12, t - 26}, {px + 46, t - 26}, {px + 42, t - 38}, {px + 16, t - 38}), Color::Hex(0xfbfbf6));
  c.Fill(Ellipse(px + 50, t - 9, 1.6, 1.6), Color::Hex(0x40d060));
}

void PaintConceptBoard(Canvas& c) {
  // A whiteboard on the left wall, in its perspective: sketches of a new game.
  Pt tl{1, 178}, tr{142, 189}, br{142, 296}, bl{1, 306};
  c.Fill(Quad({tl.x + 3, tl.y + 4}, {tr.x + 3, tr.y + 4}, {br.x + 3, br.y + 4}, {bl.x + 3, bl.y + 4}),
         Color{40, 30, 20, 70});
  c.Fill(Quad(tl, tr, br, bl), Color::Hex(0x9aa2ac));
  c.Fill(Quad({tl.x + 3, tl.y + 3}, {tr.x - 3, tr.y + 3}, {br.x - 3, br.y - 3}, {bl.x + 3, bl.y - 3}),
         Linear({0, 180}, Color::Hex(0xfdfdfb), {140, 300}, Color::Hex(0xe8ecef)));
  // Heading in blue marker.
  TextAt(c, {8, 185, 136, 203}, "GAME IDEAS", 13, true, Color::Hex(0x1f4fa8));
  c.Fill(Stroke({{12, 204}, {132, 206}}, 0.9), Color::Hex(0x1f4fa8));
  // Three frames of a storyboard.
  for (int i = 0; i < 3; ++i) {
    double x0 = 10 + i * 42, y0 = 212, x1 = x0 + 36, y1 = y0 + 28;
    c.Fill(Difference(RectShape(x0, y0, x1, y1), RectShape(x0 + 1.2, y0 + 1.2, x1 - 1.2, y1 - 1.2)),
           Color::Hex(0x30343c));
    if (i == 0) {
      c.Fill(Stroke({{x0 + 3, y1 - 6}, {x0 + 12, y1 - 14}, {x0 + 20, y1 - 8}, {x0 + 33, y1 - 18}}, 0.8),
             Color::Hex(0x2e7a3a));
      c.Fill(Ellipse(x0 + 28, y0 + 7, 3, 3), Color::Hex(0xe0a020));
    } else if (i == 1) {
      c.Fill(Ellipse(x0 + 14, y0 + 9, 3, 3), Color::Hex(0x30343c));
      c.Fill(Stroke({{x0 + 14, y0 + 12}, {x0 + 14, y0 + 20}}, 0.8), Color::Hex(0x30343c));
      c.Fill(Stroke({{x0 + 9, y0 + 26}, {x0 + 14, y0 + 20}, {x0 + 19, y0 + 26}}, 0.8), Color::Hex(0x30343c));
      c.Fill(Stroke({{x0 + 9, y0 + 15}, {x0 + 19, y0 + 15}}, 0.8), Color::Hex(0x30343c));
      c.Fill(StarShape({x0 + 27, y0 + 12}, 5, 2, 5), Color::Hex(0xd03030));
    } else {
      c.Fill(Stroke({{x0 + 5, y0 + 8}, {x0 + 30, y0 + 8}}, 0.7), Color::Hex(0xd03030));
      c.Fill(Stroke({{x0 + 5, y0 + 14}, {x0 + 26, y0 + 14}}, 0.7), Color::Hex(0x30343c));
      c.Fill(Stroke({{x0 + 5, y0 + 20}, {x0 + 22, y0 + 20}}, 0.7), Color::Hex(0x30343c));
    }
    if (i < 2) c.Fill(Stroke({{x1 + 1, y0 + 14}, {x1 + 5, y0 + 14}}, 0.7), Color::Hex(0x1f4fa8));
  }
  // Sticky notes and a plan of blocks.
  const uint32_t notes[] = {0xffe46a, 0xff9ec4, 0x9be38a};
  for (int i = 0; i < 3; ++i) {
    double x0 = 12 + i * 24, y0 = 248 + (i % 2) * 4;
    c.Fill(RectShape(x0 + 1, y0 + 1, x0 + 19, y0 + 19), Color{0, 0, 0, 40});
    c.Fill(RectShape(x0, y0, x0 + 18, y0 + 18), Color::Hex(notes[i]));
    for (int k = 0; k < 3; ++k)
      c.Fill(RectShape(x0 + 3, y0 + 4 + k * 4, x0 + 15 - k * 2, y0 + 5 + k * 4), Color{60, 60, 60, 140});
  }
  for (int k = 0; k < 6; ++k) {
    double x0 = 88 + (k % 3) * 15, y0 = 248 + (k / 3) * 12;
    c.Fill(RectShape(x0, y0, x0 + 13, y0 + 10), Color::Hex(k % 2 ? 0x5aa0e0 : 0xf0a030));
  }
  // The marker tray with two markers.
  c.Fill(Quad({bl.x, bl.y - 2}, {br.x, br.y - 2}, {br.x + 1, br.y + 4}, {bl.x, bl.y + 6}), Color::Hex(0x7c848e));
  c.Fill(Capsule({30, 303}, {52, 302}, 1.8), Color::Hex(0x1f4fa8));
  c.Fill(Capsule({62, 302}, {82, 301}, 1.8), Color::Hex(0xd03030));
}

void PaintShareChart(Canvas& c) {
  // A framed chart of the three companies' shares on the back wall.
  const double l = 405, t = 156, r = 468, b = 238;
  FilledRect(c, l + 2, t + 3, r + 2, b + 3, Color{40, 30, 20, 80});
  FilledRect(c, l, t, r, b, Color::Hex(0x2c2c30));
  FilledRect(c, l + 3, t + 3, r - 3, b - 3, Color::Hex(0xfcfbf6));
  TextAt(c, {static_cast<int>(l) + 4, static_cast<int>(t) + 5, static_cast<int>(r) - 4, static_cast<int>(t) + 17},
         "SHARES", 10, true, Color::Hex(0x20242c));
  const double base = b - 10;
  FilledRect(c, l + 8, base, r - 8, base + 1, Color::Hex(0x30343c));
  const double heights[] = {40, 30, 22};
  const Color cols[] = {kPlayerColour, kRival1Colour, kRival2Colour};
  for (int i = 0; i < 3; ++i) {
    double x0 = l + 11 + i * 16;
    FilledRect(c, x0, base - heights[i], x0 + 11, base,
               Linear({x0, 0}, Shade(cols[i], 0.3), {x0 + 11, 0}, Shade(cols[i], -0.2)));
  }
  c.Fill(Stroke({{l + 9, base - 18}, {l + 24, base - 32}, {l + 38, base - 27}, {l + 55, base - 50}}, 0.9),
         Color::Hex(0x2a8a3a));
  c.Fill(Polygon({{l + 55, base - 50}, {l + 50, base - 49}, {l + 54, base - 45}}), Color::Hex(0x2a8a3a));
}

void PaintWallCupboard(Canvas& c) {
  // A wooden wall cabinet with two doors and a lock.
  const double l = 591, t = 194, r = 630, b = 242;
  FilledRect(c, l + 2, t + 3, r + 3, b + 4, Color{40, 30, 20, 90});
  c.Fill(RoundRect(l, t, r, b, 2), Linear({l, 0}, kWoodLight, {r, 0}, kWood));
  FilledRect(c, l - 1, t - 2, r + 1, t + 2, kWoodDark);
  for (int i = 0; i < 2; ++i) {
    double x0 = l + 3 + i * 17.5, x1 = x0 + 15.5;
    c.Fill(RoundRect(x0, t + 5, x1, b - 3, 1.5), Linear({0, t}, Shade(kWood, 0.1), {0, b}, kWoodDark));
    c.Fill(RoundRect(x0 + 2.5, t + 8, x1 - 2.5, b - 6, 1), Linear({0, t}, kWoodLight, {0, b}, kWood));
  }
  c.Fill(Ellipse(l + 17, t + 24, 1.7, 1.7), kBrass);
  c.Fill(Ellipse(l + 22, t + 24, 1.7, 1.7), kBrass);
  c.Fill(RoundRect(l + 17.5, t + 28, l + 21.5, t + 34, 1), kBrass);
  c.Fill(Ellipse(l + 19.5, t + 30.5, 0.8, 0.8), Color::Hex(0x201408));
}

void PaintDoorway(Canvas& c) {
  // The personnel office's hatch in the back wall, where the game takes a press (x 661..747,
  // y 236..295): the clerk at her desk behind the opening, a sill in front, the brass plate above.
  const double l = 652, t = 222, r = 756, b = 304;      // the frame
  const double il = 662, it = 230, ir = 746, ib = 290;  // the opening
  FilledRect(c, l + 3, t + 4, r + 4, b + 5, Color{40, 30, 20, 80});
  // The room beyond: a pale blue wall with a window and filing cabinets.
  FilledRect(c, il, it, ir, ib, Linear({0, it}, Color::Hex(0xc9d6e0), {0, ib}, Color::Hex(0xa9b8c6)));
  FilledRect(c, 668, 236, 690, 262, Color::Hex(0xf3f5f8));
  FilledRect(c, 670, 238, 688, 260, Linear({0, 238}, Color::Hex(0x9cc8ea), {0, 260}, Color::Hex(0xd8e8f4)));
  FilledRect(c, 678, 238, 680, 260, Color::Hex(0xf3f5f8));
  for (int i = 0; i < 2; ++i) {
    double x0 = 718 + i * 13;
    FilledRect(c, x0, 244, x0 + 12, ib, Linear({x0, 0}, Color::Hex(0x9aa4ae), {x0 + 12, 0}, Color::Hex(0x6e7882)));
    for (int k = 0; k < 3; ++k) {
      FilledRect(c, x0 + 1, 246 + k * 15, x0 + 11, 246 + k * 15 + 13, Color::Hex(0x8a949e));
      FilledRect(c, x0 + 4, 251 + k * 15, x0 + 8, 253 + k * 15, Color::Hex(0xd8dde2));
    }
  }
  // The clerk: head and shoulders behind her desk.
  const double cx = 702;
  c.Fill(RoundRect(cx - 17, 262, cx + 17, 294, 8),
         Linear({0, 262}, Color::Hex(0x3a6ea8), {0, 294}, Color::Hex(0x244a78)));
  c.Fill(RoundRect(cx - 4, 256, cx + 4, 264, 2), Color::Hex(0xe0b08c));
  c.Fill(Ellipse(cx, 248, 8.5, 9.5), Color::Hex(0xe9bc96));
  c.Fill(Polygon({{cx - 9, 249},
                  {cx - 9, 242},
                  {cx - 3, 237},
                  {cx + 5, 237},
                  {cx + 10, 243},
                  {cx + 10, 260},
                  {cx + 7, 260},
                  {cx + 7, 245},
                  {cx - 3, 243},
                  {cx - 7, 252}}),
         Color::Hex(0x5a3418));
  c.Fill(Ellipse(cx - 3, 249, 1, 1.2), Color::Hex(0x2a1a10));
  c.Fill(Ellipse(cx + 3, 249, 1, 1.2), Color::Hex(0x2a1a10));
  c.Fill(Stroke({{cx - 2.5, 254}, {cx + 2.5, 254}}, 0.5), Color::Hex(0xa05040));
  // The frame round the opening.
  FilledRect(c, l, t, r, it, Linear({0, t}, kWoodLight, {0, it}, kWood));
  FilledRect(c, l, t, il, b, Linear({l, 0}, kWoodLight, {il, 0}, kWood));
  FilledRect(c, ir, t, r, b, Linear({ir, 0}, kWood, {r, 0}, kWoodDark));
  // The sill: a counter top with a pile of files and a bell.
  c.Fill(Quad({il - 6, ib - 6}, {ir + 6, ib - 6}, {r + 2, ib + 2}, {l - 2, ib + 2}),
         Linear({0, ib - 6}, Color::Hex(0xc8a070), {0, ib + 2}, Color::Hex(0xa07848)));
  FilledRect(c, l - 2, ib + 2, r + 2, b, Linear({0, ib + 2}, Color::Hex(0x8a6038), {0, b}, Color::Hex(0x5a3a1e)));
  FilledRect(c, 668, ib - 14, 686, ib - 5, Color::Hex(0xf4e8c8));
  FilledRect(c, 669, ib - 11, 687, ib - 5, Color::Hex(0xe2c88a));
  c.Fill(Ellipse(734, ib - 8, 5, 4), Color::Hex(0xd6ad55));
  FilledRect(c, 733, ib - 14, 735, ib - 11, Color::Hex(0x8a6a24));
  // The brass plate over the hatch.
  c.Fill(RoundRect(664, 204, 744, 220, 2), Linear({0, 204}, Color::Hex(0xf0d488), {0, 220}, Color::Hex(0xa8802e)));
  c.Fill(Difference(RoundRect(664, 204, 744, 220, 2), RoundRect(665, 205, 743, 219, 2)), Color::Hex(0x6a4a14));
  TextAt(c, {664, 204, 744, 220}, "PERSONNEL", 10, true, Color::Hex(0x3a2608), Align::Center, true);
}

void PaintDesk(Canvas& c) {
  // The desk: a walnut top seen from above, an apron, four legs and a modesty panel.
  const double backY = 288, frontY = 333, floorY = 381;
  const Pt bl{382, backY}, br{598, backY}, fl{368, frontY}, fr{612, frontY};
  // Shadow on the floor and the wall behind.
  c.Fill(Quad({380, kFloorY - 4}, {600, kFloorY - 4}, {626, floorY + 4}, {356, floorY + 4}), Color{30, 18, 8, 90});
  // Back legs and the modesty panel.
  FilledRect(c, 388, backY + 4, 394, kFloorY - 2, kWoodDark);
  FilledRect(c, 586, backY + 4, 592, kFloorY - 2, kWoodDark);
  FilledRect(c, 392, backY + 6, 588, 322, Linear({0, backY}, Color::Hex(0x3e2412), {0, 322}, Color::Hex(0x2a180a)));
  // Front legs.
  FilledRect(c, 372, frontY + 6, 382, floorY, Linear({372, 0}, kWood, {382, 0}, kWoodDark));
  FilledRect(c, 598, frontY + 6, 608, floorY, Linear({598, 0}, kWood, {608, 0}, kWoodDark));
  c.Fill(Ellipse(377, floorY, 6, 1.5), Color{20, 12, 6, 120});
  c.Fill(Ellipse(603, floorY, 6, 1.5), Color{20, 12, 6, 120});
  // The top.
  c.Fill(Quad(bl, br, fr, fl), Linear({0, backY}, Color::Hex(0x8a5630), {0, frontY}, Color::Hex(0xa86c3c)));
  for (int i = 0; i < 7; ++i) {
    double t = (i + 0.5) / 7;
    c.Fill(Stroke({{bl.x + (br.x - bl.x) * t, backY + 1}, {fl.x + (fr.x - fl.x) * t, frontY - 1}}, 0.35),
           Color{60, 30, 10, 50});
  }
  c.Fill(Stroke({bl, br}, 0.7), Color{255, 220, 170, 90});
  // Front edge and apron with a drawer.
  FilledRect(c, fl.x, frontY, fr.x, frontY + 6, Linear({0, frontY}, kWoodLight, {0, frontY + 6}, kWood));
  FilledRect(c, fl.x + 4, frontY + 6, fr.x - 4, frontY + 18,
             Linear({0, frontY + 6}, kWood, {0, frontY + 18}, kWoodDark));
  c.Fill(RoundRect(470, frontY + 8, 540, frontY + 16, 1), Color::Hex(0x6a3e1e));
  c.Fill(RoundRect(498, frontY + 10.5, 512, frontY + 13, 1), kBrass);
}

void PaintDeskThings(Canvas& c) {
  // A pile of papers, a mug of pens and a telephone.
  for (int i = 0; i < 4; ++i)
    c.Fill(Quad({384 + i * 0.5, 318 - i * 2.2}, {398 + i * 0.5, 317 - i * 2.2}, {400, 321 - i * 2.2},
                {383, 322 - i * 2.2}),
           Color::Hex(i % 2 ? 0xf4f4ee : 0xe2e6ea));
  c.Fill(RoundRect(446, 306, 458, 322, 2), Linear({446, 0}, Color::Hex(0x3a7ac8), {458, 0}, Color::Hex(0x24508a)));
  c.Fill(Ellipse(452, 306, 6, 1.6), Color::Hex(0x1c3a66));
  c.Fill(Stroke({{449, 306}, {447, 294}}, 0.8), Color::Hex(0xd03030));
  c.Fill(Stroke({{452, 306}, {453, 292}}, 0.8), Color::Hex(0x303840));
  c.Fill(Stroke({{455, 306}, {458, 296}}, 0.8), Color::Hex(0x2a8a3a));
  // Telephone at the right end.
  c.Fill(RoundRect(572, 312, 604, 328, 3), Linear({0, 312}, Color::Hex(0x3a3e46), {0, 328}, Color::Hex(0x1c1e24)));
  c.Fill(RoundRect(570, 306, 606, 313, 3), Linear({0, 306}, Color::Hex(0x50545c), {0, 313}, Color::Hex(0x2a2c32)));
  for (int k = 0; k < 6; ++k)
    c.Fill(RectShape(578 + (k % 3) * 7, 317 + (k / 3) * 5, 582 + (k % 3) * 7, 320 + (k / 3) * 5), Color::Hex(0xb8bcc4));
}

void PaintNote(Canvas& c) {
  // The mission note on a small stand: a slip of paper under a red pin.
  c.Fill(RoundRect(398, 315, 440, 324, 2), Linear({0, 315}, kWoodLight, {0, 324}, kWoodDark));
  c.Fill(Quad({404, 283}, {434, 281}, {436, 318}, {402, 319}), Color{40, 30, 20, 60});
  c.Fill(Quad({402, 281}, {433, 280}, {434, 317}, {401, 318}),
         Linear({0, 280}, Color::Hex(0xfff6c8), {0, 318}, Color::Hex(0xf0e0a0)));
  for (int k = 0; k < 5; ++k) {
    double y = 294 + k * 4.5;
    c.Fill(Stroke({{406, y}, {428.0 - (k % 2) * 6, y - 0.4}}, 0.55), Color{60, 60, 90, 160});
  }
  TextAt(c, {403, 283, 433, 292}, "GOAL", 7, true, Color::Hex(0xc02020), Align::Center, true);
  c.Fill(Ellipse(418, 282, 3, 3), Radial({417, 281}, 3.5, Color::Hex(0xff8a7a), Color::Hex(0xa01e16)));
}

void PaintLaptop(Canvas& c) {
  // The laptop at the back of the desk, its screen showing a chart.
  c.Fill(Quad({520, 230}, {562, 230}, {563, 271}, {519, 271}), Color::Hex(0x26282e));
  c.Fill(Quad({523, 233}, {559, 233}, {560, 267}, {522, 267}),
         Linear({0, 233}, Color::Hex(0x3d6fb8), {0, 267}, Color::Hex(0x1e3e78)));
  FilledRect(c, 524, 235, 558, 240, Color::Hex(0xe6ecf4));
  const Color cols[] = {kPlayerColour, kRival1Colour, kRival2Colour};
  for (int i = 0; i < 3; ++i) FilledRect(c, 528 + i * 9, 262 - (16 - i * 4), 534 + i * 9, 262, cols[i]);
  FilledRect(c, 526, 262, 556, 263, Color::Hex(0xe6ecf4));
  // The base with its keyboard.
  c.Fill(Quad({518, 271}, {564, 271}, {570, 289}, {512, 289}),
         Linear({0, 271}, Color::Hex(0x9aa0aa), {0, 289}, Color::Hex(0x6a707a)));
  for (int row = 0; row < 3; ++row) {
    double y = 273.5 + row * 4;
    double inset = 3 + (2 - row) * 1.5;
    c.Fill(Quad({518 + inset, y}, {564 - inset, y}, {564 - inset + 1, y + 2.5}, {518 + inset - 1, y + 2.5}),
           Color::Hex(0x3a3e46));
  }
  c.Fill(Quad({533, 286}, {549, 286}, {549.5, 288}, {532.5, 288}), Color::Hex(0x50565e));
  FilledRect(c, 512, 289, 570, 290, Color{30, 20, 10, 120});
}

// The desk lamp; lit, its bulb glows and throws a pool of light on the desk.
// The light stays inside x 441..535, y 237..338, the picture of the lamp
// switched on that the game draws over the office.
void PaintLamp(Canvas& c, bool lit) {
  const Pt base{481, 328}, elbow{490, 292}, head{474, 268};
  if (lit) {
    // A soft cone from the shade's mouth to a pool on the desk, fading at its edges.
    for (int i = 0; i < 6; ++i) {
      double spread = 6 - i;
      c.Fill(Polygon({{461 - spread * 0.4, 273}, {477 + spread * 0.3, 279}, {484 + spread, 321}, {446 - spread, 321}}),
             Linear({0, 274}, Color{255, 242, 180, 14}, {0, 321}, Color{255, 242, 180, 4}));
    }
    for (int i = 5; i >= 1; --i)
      c.Fill(Ellipse(465, 321, 8 + i * 2.6, 2.2 + i * 1.2),
             Color{255, 236, 150, static_cast<uint8_t>(12 + 10 * (6 - i))});
  }
  c.Fill(Ellipse(base.x, base.y, 11, 3.6), Color::Hex(0x1e2228));
  c.Fill(Ellipse(base.x, base.y - 1.2, 10, 3), Linear({470, 0}, Color::Hex(0x6a7480), {492, 0}, Color::Hex(0x2a3038)));
  c.Fill(Capsule(base, elbow, 1.6), Color::Hex(0x3a424c));
  c.Fill(Capsule(elbow, head, 1.6), Color::Hex(0x3a424c));
  c.Fill(Ellipse(elbow.x, elbow.y, 2.4, 2.4), Color::Hex(0x22262c));
  // The shade, a cone that opens down and to the left.
  Polygon shadeShape({{470, 258}, {486, 263}, {478, 279}, {460, 272}});
  c.Fill(shadeShape, Linear({460, 0}, Color::Hex(0x2e7a4a), {486, 0}, Color::Hex(0x1a4a2c)));
  c.Fill(Stroke({{471, 259}, {485, 263.5}}, 0.7), Color{255, 255, 255, 90});
  c.Fill(Polygon({{460, 272}, {478, 279}, {476, 281}, {459, 274}}), lit ? Color::Hex(0xfff6c0) : Color::Hex(0x16301e));
  if (lit) {
    for (int i = 4; i >= 1; --i)
      c.Fill(Ellipse(468, 277, 4 + i * 3, 2 + i * 1.5), Color{255, 240, 170, static_cast<uint8_t>(18 * (5 - i))});
    c.Fill(Ellipse(468, 277, 3.5, 1.8), Color::Hex(0xffffe8));
  }
}

void PaintDiscardBox(Canvas& c) {
  // A grey metal box with a swing lid and a red cross: what goes in is gone.
  const double l = 553, r = 589, top = 343, b = 391;
  c.Fill(Ellipse(571, b, 20, 3), Color{20, 12, 6, 110});
  c.Fill(Polygon({{l, top}, {r, top}, {r - 3, b}, {l + 3, b}}),
         Linear({l, 0}, Color::Hex(0x8e969e), {r, 0}, Color::Hex(0x4a5058)));
  for (int i = 0; i < 4; ++i) {
    double x = l + 6 + i * 8;
    c.Fill(Stroke({{x, top + 4}, {x + 0.6, b - 4}}, 0.5), Color{255, 255, 255, 50});
  }
  c.Fill(RoundRect(l - 1, 334, r + 1, top + 1, 3),
         Linear({0, 334}, Color::Hex(0xb8c0c8), {0, top + 1}, Color::Hex(0x6a727a)));
  c.Fill(RoundRect(l + 8, 336.5, r - 8, 339.5, 1), Color::Hex(0x23272d));
  c.Fill(RoundRect(l + 9, 356, r - 9, 376, 2), Color::Hex(0xf2f2ee));
  c.Fill(Capsule({566, 361}, {576, 371}, 1.6), Color::Hex(0xc82a22));
  c.Fill(Capsule({576, 361}, {566, 371}, 1.6), Color::Hex(0xc82a22));
}

void PaintChair(Canvas& c) {
  // The swivel chair in front of the desk, seen from behind.
  c.Fill(Ellipse(460, 443, 44, 6), Color{20, 12, 6, 110});
  const Pt hub{460, 430};
  for (int i = 0; i < 5; ++i) {
    double ang = kPi * 2 * i / 5 + 0.3;
    Pt e{hub.x + std::cos(ang) * 38, hub.y + std::sin(ang) * 8};
    c.Fill(Capsule(hub, e, 2.4), Color::Hex(0x24262c));
    c.Fill(Ellipse(e.x, e.y + 3, 3.2, 2.6), Color::Hex(0x15161a));
  }
  FilledRect(c, 456, 404, 464, 430, Linear({456, 0}, Color::Hex(0x9aa0a8), {464, 0}, Color::Hex(0x4a5058)));
  c.Fill(RoundRect(420, 394, 500, 410, 6), Linear({0, 394}, Color::Hex(0x2e3e5e), {0, 410}, Color::Hex(0x1a2438)));
  FilledRect(c, 454, 388, 466, 396, Color::Hex(0x30343a));
  c.Fill(RoundRect(426, 340, 494, 392, 12), Linear({426, 0}, Color::Hex(0x3e527a), {494, 0}, Color::Hex(0x1e2a44)));
  c.Fill(Difference(RoundRect(426, 340, 494, 392, 12), RoundRect(428, 342, 494, 392, 11)), Color{255, 255, 255, 50});
  for (int i = 0; i < 3; ++i) c.Fill(Stroke({{436, 356.0 + i * 11}, {484, 356.0 + i * 11}}, 0.5), Color{0, 0, 0, 60});
}

// The ceiling fan over the room; `frame` 0..3 turns its four blades by a
// sixteenth of a turn each, so that frame 3 leads back to frame 0.
void PaintFan(Canvas& c, int frame) {
  const double cx = 672, cy = 46, R = 108, flat = 0.2;
  auto blade = [&](double ang) {
    Pt d{std::cos(ang), std::sin(ang)}, n{-std::sin(ang), std::cos(ang)};
    auto at = [&](double t, double s) { return Pt{cx + d.x * t + n.x * s, cy + (d.y * t + n.y * s) * flat}; };
    Polygon shape({at(14, -6), at(R - 8, -14), at(R, -8), at(R, 8), at(R - 8, 14), at(14, 6)});
    double lit = 0.5 + 0.5 * d.y;
    c.Fill(shape, Mix(Color::Hex(0x5a3a20), Color::Hex(0x9a6a3e), lit));
    c.Fill(Stroke({at(14, 0), at(R - 8, 0)}, 0.4), Color{255, 230, 190, 70});
  };
  double phase = frame * kPi / 8;
  std::vector<double> angles;
  for (int k = 0; k < 4; ++k) angles.push_back(phase + k * kPi / 2);
  std::sort(angles.begin(), angles.end(), [](double a, double b) { return std::sin(a) < std::sin(b); });
  c.Fill(RoundRect(cx - 9, 0, cx + 9, 5, 2), Color::Hex(0xd8d2c4));
  FilledRect(c, cx - 1.6, 0, cx + 1.6, 24, Color::Hex(0x8a8478));
  for (int k = 0; k < 2; ++k) blade(angles[k]);
  c.Fill(RoundRect(cx - 13, 22, cx + 13, 40, 6),
         Linear({cx - 13, 0}, Color::Hex(0xd8c8a8), {cx + 13, 0}, Color::Hex(0x8a7858)));
  for (int k = 2; k < 4; ++k) blade(angles[k]);
  c.Fill(Ellipse(cx, 44, 9, 7), Radial({cx - 2, 42}, 9, Color::Hex(0xfffcee), Color::Hex(0xd8d0b8)));
  FilledRect(c, cx - 10, 38, cx + 10, 41, Color::Hex(0xb8a888));
}

void PaintOffice(Canvas& c, bool lampOn, int fanFrame) {
  PaintRoom(c);
  PaintWindow(c);
  DrawKind("wall_clock", c, {46, 78, 86, 118}, {});
  PaintConceptBoard(c);
  PaintSideboard(c);
  DrawKind("palm", c, {148, 214, 204, 344}, {{"seed", "9"}});
  PaintShareChart(c);
  PaintWallCupboard(c);
  PaintDoorway(c);
  PaintDesk(c);
  PaintDeskThings(c);
  PaintNote(c);
  PaintLaptop(c);
  PaintLamp(c, lampOn);
  PaintDiscardBox(c);
  PaintChair(c);
  PaintFan(c, fanFrame);
}

}  // namespace

// The office, or a piece of it: the element shows the office as seen from
// view=X,Y (the office point at the element's top-left; default 0,0), with
// the desk lamp lamp=on or off and the ceiling fan's frame fan=0..3.
void SpriteOffice(const SpriteArgs& a) {
  Canvas office(kOfficeW, kOfficeH, Color::Hex(0x000000));
  const std::string lamp = a.p.Str("lamp", "off");
  if (lamp != "on" && lamp != "off") a.p.Fail("lamp must be on or off");
  const int fan = a.p.Integer("fan", 0);
  if (fan < 0 || fan > 3) a.p.Fail("fan must be 0..3");
  PaintOffice(office, lamp == "on", fan);
  DrawView(a, office);
}

// The wall cabinet opened wide: its door swung to the left and, inside, a
// grid of cols x rows pigeonholes of cell pixels, the first cell's top-left
// at grid=X,Y of the sheet. Keyed around the cabinet.
void SpriteOpenCupboard(const SpriteArgs& a) {
  Canvas& c = a.c;
  const Pt grid = PointParam(a, "grid", {a.r.left + 120.0, a.r.top + 47.0});
  const int cols = a.p.Integer("cols", 5), rows = a.p.Integer("rows", 6), cell = a.p.Integer("cell", 25);
  const double gl = grid.x - 1, gt = grid.y - 1, gr = grid.x + cols * cell, gb = grid.y + rows * cell;
  const double bl = gl - 14, bt = gt - 18, br = gr + 14, bb = gb + 16;
  // A shadow on the wall behind.
  c.Fill(RoundRect(bl + 5, bt + 6, br + 6, bb + 7, 4), Color{30, 20, 10, 120});
  // The carcass.
  c.Fill(RoundRect(bl, bt, br, bb, 4), Linear({bl, 0}, kWoodLight, {br, 0}, kWood));
  FilledRect(c, bl - 3, bt - 4, br + 3, bt + 4, Linear({0, bt - 4}, kWoodLight, {0, bt + 4}, kWoodDark));
  FilledRect(c, bl - 2, bb - 4, br + 2, bb + 2, Linear({0, bb - 4}, kWood, {0, bb + 2}, kWoodDark));
  // The back of the inside, in shadow, and the pigeonholes.
  FilledRect(c, gl, gt, gr, gb, Color::Hex(0x3a2010));
  for (int col = 0; col < cols; ++col)
    for (int row = 0; row < rows; ++row) {
      double x0 = grid.x + col * cell, y0 = grid.y + row * cell;
      FilledRect(c, x0, y0, x0 + cell - 1, y0 + cell - 1,
                 Linear({0, y0}, Color::Hex(0x2a1608), {0, y0 + cell - 1}, Color::Hex(0x4e2e16)));
      FilledRect(c, x0, y0, x0 + cell - 1, y0 + 2, Color{0, 0, 0, 90});
    }
  for (int col = 0; col <= cols; ++col) {
    double x = grid.x - 1 + col * cell;
    FilledRect(c, x, gt, x + 1, gb, Color::Hex(0xb07a44));
  }
  for (int row = 0; row <= rows; ++row) {
    double y = grid.y - 1 + row * cell;
    FilledRect(c, gl, y, gr, y + 1, Color::Hex(0xc08a52));
  }
  // The door, swung open to the left, showing its inside panel.
  const double dl = a.r.left + 2, dr = bl;
  c.Fill(Quad({dl, bt + 14}, {dr, bt}, {dr, bb}, {dl, bb - 12}), Linear({dl, 0}, kWoodDark, {dr, 0}, kWood));
  c.Fill(Quad({dl + 8, bt + 24}, {dr - 8, bt + 12}, {dr - 8, bb - 12}, {dl + 8, bb - 22}),
         Linear({dl, 0}, Color::Hex(0x5a3418), {dr, 0}, kWoodLight));
  c.Fill(RoundRect(dl + 10, (bt + bb) / 2 - 10, dl + 15, (bt + bb) / 2 + 10, 2), kBrass);
  // A small label in the door's inside: what the cupboard is for.
  FontSpec f;
  f.size = 11;
  f.bold = true;
  Text(c, {static_cast<int>(dl) + 20, static_cast<int>(bt) + 30, static_cast<int>(dr) - 10, static_cast<int>(bt) + 46},
       "STORE", f, Color::Hex(0xf4e2b8), Align::Center);
  // Brass hinges.
  FilledRect(c, dr - 3, bt + 20, dr + 3, bt + 34, kBrass);
  FilledRect(c, dr - 3, bb - 34, dr + 3, bb - 20, kBrass);
}

// A sheet of note paper pinned at the top: a title band above a red rule,
// then lines=N blue rules pitch pixels apart under the first line's top at
// first=Y (relative), a red margin at margin=X (relative).
void SpriteMissionNote(const SpriteArgs& a) {
  Canvas& c = a.c;
  const Rect r = a.r;
  const double l = r.left + 4, t = r.top + 2, R = r.right - 6, B = r.bottom - 6;
  c.Fill(Polygon({{l + 6, t + 6}, {R + 5, t + 4}, {R + 6, B + 5}, {l + 4, B + 6}}), Color{20, 14, 8, 110});
  Polygon sheet({{l, t}, {R, t}, {R, B}, {l + 2, B - 1}});
  c.Fill(sheet, Linear({0, t}, Color::Hex(0xfffbea), {0, B}, Color::Hex(0xf2e8c8)));
  c.Fill(Difference(Polygon({{l, t}, {R, t}, {R, B}, {l + 2, B - 1}}),
                    Polygon({{l + 1, t + 1}, {R - 1, t + 1}, {R - 1, B - 1}, {l + 3, B - 2}})),
         Color::Hex(0xb8a880));
  const int first = a.p.Integer("first", 60), pitch = a.p.Integer("pitch", 15), lines = a.p.Integer("lines", 18);
  const int margin = a.p.Integer("margin", 26);
  const int titleRule = a.p.Integer("title_rule", first - 8);
  FilledRect(c, l + 10, r.top + titleRule, R - 10, r.top + titleRule + 2, Color::Hex(0xd05050));
  for (int k = 0; k < lines; ++k) {
    double y = r.top + first + k * pitch + pitch - 1;
    FilledRect(c, l + 6, y, R - 6, y + 1, Color{120, 150, 200, 150});
  }
  FilledRect(c, r.left + margin, r.top + titleRule + 2, r.left + margin + 1, B - 4, Color{210, 90, 90, 150});
  // The pin.
  double cx = (l + R) / 2, cy = t + 10;
  c.Fill(Ellipse(cx + 2, cy + 3, 7, 5), Color{40, 40, 40, 90});
  c.Fill(Ellipse(cx, cy, 7, 7), Radial({cx - 2, cy - 2}, 8, Color::Hex(0xff8a7a), Color::Hex(0xb3261e)));
}

// The market-share screen's board: an easel board over the office, with a
// scale from the base line base=Y (relative) up to top=Y (relative), and a
// slot for each of the columns given as cols="l-r,l-r,l-r" (relative).
void SpriteShareBoard(const SpriteArgs& a) {
  Canvas& c = a.c;
  const Rect r = a.r;
  const double l = r.left, t = r.top, R = r.right, B = r.bottom;
  const double base = t + a.p.Integer("base", 370), top = t + a.p.Integer("top", 233);
  // The easel's legs run down behind the board to the floor.
  const double boardB = B - 70;
  for (double x : {l + 40.0, R - 40.0})
    c.Fill(Capsule({x, t + 10}, {x + (x < (l + R) / 2 ? -18 : 18), B - 2}, 4), kWoodDark);
  c.Fill(Capsule({(l + R) / 2, boardB}, {(l + R) / 2, B - 10}, 4), kWoodDark);
  c.Fill(Ellipse((l + R) / 2, B - 2, (R - l) / 2, 5), Color{20, 12, 6, 90});
  // The board with its frame.
  c.Fill(RoundRect(l + 6, t + 8, R + 6, boardB + 8, 6), Color{20, 14, 8, 110});
  c.Fill(RoundRect(l, t, R, boardB, 6), Linear({0, t}, Color::Hex(0x8e959e), {0, boardB}, Color::Hex(0x5e646c)));
  c.Fill(RoundRect(l + 6, t + 6, R - 6, boardB - 6, 3),
         Linear({0, t}, Color::Hex(0xffffff), {0, boardB}, Color::Hex(0xe9edf1)));
  // The heading band.
  c.Fill(RoundRect(l + 12, t + 14, R - 12, t + 58, 3),
         Linear({0, t + 14}, Color::Hex(0x2c4a7a), {0, t + 58}, Color::Hex(0x1c3358)));
  c.Fill(RoundRect(l + 16, t + 18, R - 16, t + 54, 2),
         Linear({0, t + 18}, Color::Hex(0xf3f6fa), {0, t + 54}, Color::Hex(0xdfe6ee)));
  // Scale lines every quarter of the market, with their percentages.
  FontSpec f;
  f.size = 11;
  f.bold = true;
  for (int k = 0; k <= 4; ++k) {
    double y = base - (base - top) * k / 4.0;
    FilledRect(c, l + 44, std::round(y), R - 18, std::round(y) + 1,
               k == 0 ? Color::Hex(0x30343c) : Color{90, 110, 140, 90});
    Text(c, {static_cast<int>(l) + 10, static_cast<int>(y) - 7, static_cast<int>(l) + 42, static_cast<int>(y) + 7},
         std::to_string(25 * k) + "%", f, Color::Hex(0x50586a), Align::Right);
  }
  // The slots behind the bars.
  std::stringstream s(a.p.Str("cols"));
  std::string item;
  while (std::getline(s, item, ',')) {
    size_t dash = item.find('-');
    if (dash == std::string::npos) a.p.Fail("cols must be l-r,l-r,...");
    double x0 = l + std::stod(item.substr(0, dash)), x1 = l + std::stod(item.substr(dash + 1));
    FilledRect(c, x0, top, x1, base, Color{60, 90, 140, 28});
  }
  FilledRect(c, l + 44, base, R - 18, base + 2, Color::Hex(0x30343c));
}

// A bar of one company: colour=..., shaded as a column, the same at every height.
void SpriteShareBar(const SpriteArgs& a) {
  Color col = a.p.Colour("color");
  const Rect r = a.r;
  for (int x = r.left; x < r.right; ++x) {
    double u = (x + 0.5 - r.left) / r.Width();
    double lit = 0.28 * std::sin(u * kPi) - 0.22 * u + (u < 0.12 ? 0.12 : 0);
    Color cc = Shade(col, lit);
    if (x == r.left || x == r.right - 1) cc = Shade(col, -0.45);
    a.c.Vline(x, r.top, r.bottom, cc);
  }
}

// ---------------------------------------------------------------------------------------------
// The laptop

namespace {

// The screen's parts: the dark side bar with the applications, the light title and tab
// strips, the white page and the grey bar at its foot.
const Color kSideBar = Color::Hex(0x26354f);
const Color kStrip = Color::Hex(0xe3e8ef);
const Color kPage = Color::Hex(0xfbfcfe);
const Color kAccent = Color::Hex(0x3a78d0);

// A face of the side bar or the tab strip: its place's colour, a border of
// one pixel and a face shaded from top to bottom.
void FramedFace(Canvas& c, const Rect& r, Color place, Color border, Color top, Color bottom, double radius) {
  FilledRect(c, r.left, r.top, r.right, r.bottom, place);
  c.Fill(RoundRect(r.left + 1, r.top + 1, r.right - 1, r.bottom - 1, radius), border);
  c.Fill(RoundRect(r.left + 2, r.top + 2, r.right - 2, r.bottom - 2, radius - 1),
         Linear({0, double(r.top)}, top, {0, double(r.bottom)}, bottom));
}

// Small pictures of the applications and tabs, drawn to fit the box.
void Pictogram(Canvas& c, const std::string& name, const Rect& box, Color ink, Color accent) {
  UnitMap m(box);
  auto P = [&](double u, double v) { return m(u, v); };
  auto line = [&](std::initializer_list<Pt> uv, double w, Color col) {
    std::vector<Pt> pts;
    for (const Pt& q : uv) pts.push_back(P(q.x, q.y));
    c.Fill(Stroke(pts, m.S(w) / 2), col);
  };
  auto box2 = [&](double u0, double v0, double u1, double v1, Color col) {
    Pt p0 = P(u0, v0), p1 = P(u1, v1);
    c.Fill(RectShape(p0.x, p0.y, p1.x, p1.y), col);
  };
  if (name == "finance") {
    // Coins and a rising line.
    for (int i = 0; i < 4; ++i) {
      Pt p = P(0.3, 0.82 - i * 0.12);
      c.Fill(Ellipse(p.x, p.y, m.S(0.22), m.S(0.08)), Shade(Color::Hex(0xe0a828), -0.3));
      c.Fill(Ellipse(p.x, p.y - m.S(0.025), m.S(0.22), m.S(0.075)), Color::Hex(0xf2c14e));
    }
    line({{0.5, 0.7}, {0.66, 0.5}, {0.78, 0.58}, {0.94, 0.22}}, 0.08, accent);
    c.Fill(Polygon({P(0.94, 0.14), P(0.98, 0.32), P(0.84, 0.24)}), accent);
  } else if (name == "shares") {
    Pt cc = P(0.5, 0.52);
    double rr = m.S(0.4);
    c.Fill(Ellipse(cc.x, cc.y, rr, rr), kRival1Colour);
    std::vector<Pt> wedge{cc};
    for (int i = 0; i <= 20; ++i) {
      double ang = -kPi / 2 + 2 * kPi * 0.34 * i / 20;
      wedge.push_back({cc.x + std::cos(ang) * rr, cc.y + std::sin(ang) * rr});
    }
    c.Fill(Polygon(wedge), kPlayerColour);
    std::vector<Pt> wedge2{cc};
    for (int i = 0; i <= 20; ++i) {
      double ang = -kPi / 2 + 2 * kPi * (0.34 + 0.33 * i / 20);
      wedge2.push_back({cc.x + std::cos(ang) * rr, cc.y + std::sin(ang) * rr});
    }
    c.Fill(Polygon(wedge2), kRival2Colour);
    c.Fill(Difference(Ellipse(cc.x, cc.y, rr + 1, rr + 1), Ellipse(cc.x, cc.y, rr, rr)), Shade(ink, 0.1));
  } else if (name == "portfolio") {
    // A game box with a disk in front.
    Pt a0 = P(0.14, 0.12), a1 = P(0.7, 0.88);
    c.Fill(RoundRect(a0.x, a0.y, a1.x, a1.y, 2), ink);
    c.Fill(RoundRect(a0.x + 1.5, a0.y + 1.5, a1.x - 1.5, a1.y - 1.5, 1.5),
           Linear({0, a0.y}, Shade(accent, 0.3), {0, a1.y}, Shade(accent, -0.2)));
    c.Fill(StarShape(P(0.42, 0.4), m.S(0.14), m.S(0.06), 5), Color::Hex(0xfff3b0));
    box2(0.22, 0.66, 0.62, 0.72, Color{255, 255, 255, 200});
    Pt d = P(0.72, 0.68);
    c.Fill(Ellipse(d.x, d.y, m.S(0.24), m.S(0.24)), ink);
    c.Fill(Ellipse(d.x, d.y, m.S(0.22), m.S(0.22)),
           Radial({d.x - 2, d.y - 2}, m.S(0.26), Color::Hex(0xf4f6fa), Color::Hex(0x9aa6b8)));
    c.Fill(Ellipse(d.x, d.y, m.S(0.05), m.S(0.05)), ink);
  } else if (name == "staff" || name == "wallet") {
    // Two persons, the front one in colour; the wallet shows a coin beside them.
    auto person = [&](double u, double v, double s, Color col) {
      Pt h = P(u, v - 0.2 * s);
      c.Fill(Ellipse(h.x, h.y, m.S(0.12 * s), m.S(0.12 * s)), col);
      Pt b0 = P(u - 0.22 * s, v), b1 = P(u + 0.22 * s, v + 0.34 * s);
      c.Fill(RoundRect(b0.x, b0.y, b1.x, b1.y, m.S(0.12 * s)), col);
    };
    person(0.64, 0.44, 0.8, Shade(ink, 0.35));
    person(0.4, 0.5, 1.0, accent);
    if (name == "wallet") {
      Pt p = P(0.78, 0.76);
      c.Fill(Ellipse(p.x, p.y, m.S(0.17), m.S(0.17)), Shade(Color::Hex(0xe0a828), -0.35));
      c.Fill(Ellipse(p.x, p.y, m.S(0.14), m.S(0.14)), Color::Hex(0xf2c14e));
      TextAt(
          c,
          {static_cast<int>(p.x - 6), static_cast<int>(p.y - 6), static_cast<int>(p.x + 6), static_cast<int>(p.y + 6)},
          "$", 9, true, Color::Hex(0x7a5410));
    }
  } else if (name == "programmer") {
    Pt a0 = P(0.12, 0.16), a1 = P(0.88, 0.7);
    c.Fill(RoundRect(a0.x, a0.y, a1.x, a1.y, 2), ink);
    c.Fill(RectShape(a0.x + 2, a0.y + 2, a1.x - 2, a1.y - 2), Color::Hex(0x1c2a40));
    line({{0.34, 0.3}, {0.24, 0.43}, {0.34, 0.56}}, 0.07, Color::Hex(0x7ae08a));
    line({{0.66, 0.3}, {0.76, 0.43}, {0.66, 0.56}}, 0.07, Color::Hex(0x7ae08a));
    line({{0.55, 0.28}, {0.45, 0.58}}, 0.06, Color::Hex(0x7ae08a));
    box2(0.42, 0.7, 0.58, 0.8, ink);
    box2(0.28, 0.8, 0.72, 0.86, ink);
  } else if (name == "artist") {
    Pt cc = P(0.46, 0.54);
    c.Fill(Ellipse(cc.x, cc.y, m.S(0.38), m.S(0.32)), Color::Hex(0xd8b88a));
    c.Fill(Ellipse(cc.x + m.S(0.14), cc.y + m.S(0.12), m.S(0.08), m.S(0.07)), kPage);
    const uint32_t dabs[] = {0xd03030, 0x3a78d0, 0x2a9a4a, 0xf0c030};
    for (int i = 0; i < 4; ++i) {
      double ang = kPi * (1.05 + i * 0.28);
      c.Fill(Ellipse(cc.x + std::cos(ang) * m.S(0.22), cc.y + std::sin(ang) * m.S(0.17), m.S(0.07), m.S(0.07)),
             Color::Hex(dabs[i]));
    }
    line({{0.92, 0.08}, {0.6, 0.5}}, 0.07, Color::Hex(0x8a5a2a));
    line({{0.62, 0.47}, {0.56, 0.56}}, 0.1, ink);
  } else if (name == "musician") {
    Pt h1 = P(0.32, 0.76), h2 = P(0.74, 0.66);
    c.Fill(Ellipse(h1.x, h1.y, m.S(0.13), m.S(0.1)), accent);
    c.Fill(Ellipse(h2.x, h2.y, m.S(0.13), m.S(0.1)), accent);
    line({{0.43, 0.74}, {0.43, 0.2}}, 0.07, accent);
    line({{0.85, 0.64}, {0.85, 0.1}}, 0.07, accent);
    c.Fill(Polygon({P(0.4, 0.16), P(0.88, 0.06), P(0.88, 0.18), P(0.4, 0.28)}), accent);
  } else if (name == "production") {
    Icon(c, "factory", box, ink);
  } else if (name == "bank" || name == "document" || name == "joystick") {
    Icon(c, name, box, ink);
  } else {
    throw std::runtime_error("no laptop picture named " + name);
  }
}

}  // namespace

// The laptop's screen: the lid's bezel, the side bar with its four application
// buttons unlit (the first at (12, 65), 53 pixels apart), the title and tab
// strips, the page, the foot with the page buttons' place and the plain task bar
// with the date's place at the right.
void SpriteLaptopScreen(const SpriteArgs& a) {
  Canvas& c = a.c;
  const Rect r = a.r;
  // The desk under the notebook, then the lid.
  FilledRect(c, r.left, r.top, r.right, r.bottom, Linear({0, 0}, Color::Hex(0x5a3a22), {0, 600}, Color::Hex(0x3a2414)));
  c.Fill(RoundRect(0, 0, 800, 590, 14), Linear({0, 0}, Color::Hex(0x3c4048), {0, 590}, Color::Hex(0x22252b)));
  c.Fill(RoundRect(2, 2, 798, 588, 12), Linear({0, 0}, Color::Hex(0x2c3038), {0, 590}, Color::Hex(0x1a1c21)));
  c.Fill(Ellipse(400, 579, 3, 3), Color::Hex(0x40d060));
  // The hinge and the front of the keyboard half.
  FilledRect(c, 40, 590, 760, 600, Linear({0, 590}, Color::Hex(0x6a707a), {0, 600}, Color::Hex(0x3a3e46)));
  // The screen.
  FilledRect(c, 6, 6, 794, 570, kPage);
  FilledRect(c, 6, 6, 124, 534, Linear({6, 0}, Shade(kSideBar, 0.06), {124, 0}, kSideBar));
  FilledRect(c, 124, 6, 794, 44, Linear({0, 6}, Color::Hex(0xf4f7fb), {0, 44}, Color::Hex(0xd6deea)));
  FilledRect(c, 124, 44, 794, 82, kStrip);
  FilledRect(c, 124, 82, 794, 83, Color::Hex(0xb4bfce));
  FilledRect(c, 124, 43, 794, 44, Color::Hex(0xb4bfce));
  FilledRect(c, 124, 506, 794, 534, kStrip);
  FilledRect(c, 124, 505, 794, 506, Color::Hex(0xb4bfce));
  FilledRect(c, 6, 534, 794, 570, Linear({0, 534}, Color::Hex(0xdfe4ec), {0, 570}, Color::Hex(0xb8c0cc)));
  FilledRect(c, 6, 534, 794, 535, Color::Hex(0x8a96a8));
  // The clock corner of the task bar, where the date stands.
  c.Fill(RoundRect(598, 538, 788, 566, 4), Linear({0, 538}, Color::Hex(0xc8d0dc), {0, 566}, Color::Hex(0xe8ecf2)));
  c.Fill(Difference(RoundRect(598, 538, 788, 566, 4), RoundRect(599, 539, 788, 566, 4)), Color::Hex(0x8a96a8));
  // The rest of the task bar is plain: the laptop is left with a right press, and nothing here
  // looks as if it could be pressed. A groove runs along it under the side bar's edge.
  FilledRect(c, 12, 551, 586, 552, Color::Hex(0xb8c0cc));
  FilledRect(c, 12, 552, 586, 553, Color::Hex(0xf0f3f7));
  // The side bar's head: a round emblem with a star.
  c.Fill(Ellipse(65, 34, 20, 20), Color::Hex(0x1a2438));
  c.Fill(Ellipse(65, 34, 17, 17), Linear({0, 17}, Shade(kAccent, 0.3), {0, 51}, Shade(kAccent, -0.3)));
  c.Fill(StarShape({65, 35}, 11, 4.6, 5), Color::Hex(0xf2c14e));
  // The page's thin frame.
  FilledRect(c, 124, 83, 125, 505, Color::Hex(0xd0d8e4));
  FilledRect(c, 793, 44, 794, 534, Color::Hex(0xb4bfce));
  // A glint over the top left of the screen.
  c.Fill(Polygon({{6, 6}, {260, 6}, {6, 200}}), Color{255, 255, 255, 10});
}

// One application button, 106 x 51 on the side bar's colour: icon=finance,
// shares, portfolio or staff at its left, room for its title at the right;
// lit=yes is the application shown.
void SpriteLaptopAppButton(const SpriteArgs& a) {
  Canvas& c = a.c;
  const Rect r = a.r;
  const bool lit = a.p.Flag("lit");
  FramedFace(c, r, kSideBar, Color::Hex(lit ? 0x8a5a10 : 0x141c2a), Color::Hex(lit ? 0xfff2c8 : 0xcdd6e4),
             Color::Hex(lit ? 0xf2c14e : 0x9eabc0), 6);
  c.Fill(RoundRect(r.left + 4, r.top + 3, r.right - 4, r.top + 4, 0), Color{255, 255, 255, 160});
  if (lit) c.Fill(RoundRect(r.left + 2, r.top + 6, r.left + 6, r.bottom - 6, 2), Color::Hex(0xd06a10));
  Rect ib{r.left + 8, r.top + 10, r.left + 40, r.top + 42};
  Pictogram(c, a.p.Need("icon"), ib, Color::Hex(0x28364e), kAccent);
}

// A tab of the laptop, 32 x 32 on the tab strip's colour: icon=wallet, bank,
// production, document, joystick, programmer, artist or musician; selected=yes
// is the tab shown.
void SpriteLaptopTab(const SpriteArgs& a) {
  Canvas& c = a.c;
  const Rect r = a.r;
  const bool on = a.p.Flag("selected");
  FramedFace(c, r, kStrip, on ? kAccent : Color::Hex(0x8a96a8), Color::Hex(on ? 0xffffff : 0xd2d9e4),
             Color::Hex(on ? 0xe4eefc : 0xb6c0d0), 4);
  Rect ib = r.Inset(6);
  Pictogram(c, a.p.Need("icon"), ib, on ? Color::Hex(0x1c3a6a) : Color::Hex(0x4a5870),
            on ? kAccent : Color::Hex(0x6a7c98));
}

// The two page buttons side by side (older or previous at the left, newer or
// next at the right), each half 41 pixels wide; pressed=left or right shows
// that half held down.
void SpriteLaptopPageButtons(const SpriteArgs& a) {
  Canvas& c = a.c;
  const Rect r = a.r;
  const std::string pressed = a.p.Str("pressed", "none");
  FilledRect(c, r.left, r.top, r.right, r.bottom, kStrip);
  const int half = r.Width() / 2;
  for (int i = 0; i < 2; ++i) {
    if (r.Width() < 60 && (pressed == "left" ? i == 1 : i == 0)) continue;
    Rect b{r.left + (r.Width() < 60 ? 0 : i * half), r.top, r.left + (r.Width() < 60 ? r.Width() : (i + 1) * half),
           r.bottom};
    bool down = (pressed == "left" && i == 0) || (pressed == "right" && i == 1);
    ButtonFace(c, b.Inset(1), kAccent, down, 4);
    Rect ib = b.Inset(5).Offset(down ? 1 : 0, down ? 1 : 0);
    int side = std::min(ib.Width(), ib.Height());
    Rect sq{ib.left + (ib.Width() - side) / 2, ib.top + (ib.Height() - side) / 2, 0, 0};
    sq.right = sq.left + side;
    sq.bottom = sq.top + side;
    Icon(c, i == 0 ? "arrow_left" : "arrow_right", sq, pal::white);
  }
}

// The pick-up button of the portfolio: a hand taking a box; pressed=yes held down.
void SpriteLaptopPickButton(const SpriteArgs& a) {
  Canvas& c = a.c;
  const Rect r = a.r;
  const bool down = a.p.Flag("pressed");
  FilledRect(c, r.left, r.top, r.right, r.bottom, kStrip);
  ButtonFace(c, r.Inset(1), Color::Hex(0x2a9a4a), down, 4);
  const int s = down ? 1 : 0;
  const double cx = r.left + r.Width() / 2.0 + s, cy = r.top + r.Height() / 2.0 + s;
  c.Fill(RoundRect(cx - 6, cy - 2, cx + 6, cy + 7, 1), Color::Hex(0xfff3c8));
  c.Fill(Stroke({{cx, cy + 2}, {cx, cy - 7}}, 1.3), pal::white);
  c.Fill(Polygon({{cx - 4.5, cy - 4}, {cx + 4.5, cy - 4}, {cx, cy - 9}}), pal::white);
}

// One box of a slider: filled=yes is a set step.
void SpriteSliderBox(const SpriteArgs& a) {
  const Rect r = a.r;
  const bool filled = a.p.Flag("filled");
  a.c.Fill(RoundRect(r.left, r.top, r.right, r.bottom, 2), Color::Hex(0x28364e));
  a.c.Fill(RoundRect(r.left + 1, r.top + 1, r.right - 1, r.bottom - 1, 1.5),
           filled ? Linear({0, double(r.top)}, Color::Hex(0x6aa8f0), {0, double(r.bottom)}, Color::Hex(0x2a68c0))
                  : Solid(Color::Hex(0xf4f6fa)));
}

// A stripe of the laptop's tables, the same all along so that any width of it
// may be cut: tone=light or dark (rows) or heading (white text on it).
void SpriteLaptopStripe(const SpriteArgs& a) {
  const Rect r = a.r;
  const std::string tone = a.p.Str("tone", "light");
  if (tone == "heading") {
    a.c.Fill(RectShape(r.left, r.top, r.right, r.bottom),
             Linear({0, double(r.top)}, Color::Hex(0x3a5e96), {0, double(r.bottom)}, Color::Hex(0x223e6a)));
    a.c.Fill(RectShape(r.left, r.top, r.right, r.top + 1), Color::Hex(0x6a8ec6));
  } else if (tone == "light" || tone == "dark") {
    Color col = tone == "light" ? Color::Hex(0xeef3fa) : Color::Hex(0xdbe4f1);
    a.c.Fill(RectShape(r.left, r.top, r.right, r.bottom), col);
    a.c.Fill(RectShape(r.left, r.bottom - 1, r.right, r.bottom), Shade(col, -0.06));
  } else {
    a.p.Fail("tone must be light, dark or heading");
  }
  a.c.Fill(RectShape(r.left, r.top, r.left + 1, r.bottom), Color::Hex(0xb4bfce));
}

// The background of a bar on the laptop's share page: lines every tenth.
void SpriteShareBarBack(const SpriteArgs& a) {
  const Rect r = a.r;
  a.c.Fill(RectShape(r.left, r.top, r.right, r.bottom),
           Linear({0, double(r.top)}, Color::Hex(0xf4f7fb), {0, double(r.bottom)}, Color::Hex(0xe2e8f0)));
  for (int y = r.bottom - 20; y > r.top; y -= 20) a.c.Fill(RectShape(r.left, y, r.right, y + 1), Color::Hex(0xc8d2e0));
  a.c.Fill(RectShape(r.left, r.top, r.left + 1, r.bottom), Color::Hex(0xb4bfce));
  a.c.Fill(RectShape(r.right - 1, r.top, r.right, r.bottom), Color::Hex(0xb4bfce));
}

namespace {

// The kinds this file draws.
const SpriteKinds kOfficeKinds{
    {"office", SpriteOffice},
    {"open_cupboard", SpriteOpenCupboard},
    {"mission_note", SpriteMissionNote},
    {"share_board", SpriteShareBoard},
    {"share_bar", SpriteShareBar},
    {"share_bar_back", SpriteShareBarBack},
    {"laptop_screen", SpriteLaptopScreen},
    {"laptop_app_button", SpriteLaptopAppButton},
    {"laptop_tab", SpriteLaptopTab},
    {"laptop_page_buttons", SpriteLaptopPageButtons},
    {"laptop_pick_button", SpriteLaptopPickButton},
    {"slider_box", SpriteSliderBox},
    {"laptop_stripe", SpriteLaptopStripe},
};

}  // namespace
