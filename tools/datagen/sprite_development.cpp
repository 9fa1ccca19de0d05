// The development room: the staff's open-plan desks at the left, the task board and the window in
// the middle, the wall calendar, the ledger shelf on the wall over the development desk, and the
// test PC on its table at the right. Each place the room lets the player click stands out from the wall and the
// floor around it.
#include <cmath>
#include <vector>

#include "art.h"
#include "art_kit.h"
#include "sprites.h"

namespace {

// A flat monitor on its foot: the screen glows in `screen` with a few lines of code on it.
void Monitor(Canvas& c, double l, double t, double r, double b, Color screen, uint32_t seed) {
  const double cx = (l + r) / 2;
  FilledRect(c, cx - 4, b, cx + 4, b + 8, Color::Hex(0x2a2e36));
  FilledRect(c, cx - 14, b + 7, cx + 14, b + 10, Color::Hex(0x1e2228));
  c.Fill(RoundRect(l, t, r, b, 3), Color::Hex(0x23272e));
  FilledRect(c, l + 3, t + 3, r - 3, b - 3, Linear({0, t}, Shade(screen, 0.2), {0, b}, Shade(screen, -0.3)));
  Rng rng(seed);
  for (double y = t + 6; y < b - 6; y += 4) {
    const double indent = rng.Range(0, 3) * 4;
    const double len = rng.Range(6, static_cast<int>(r - l - 14 - indent));
    FilledRect(c, l + 6 + indent, y, l + 6 + indent + len, y + 2, Shade(screen, 0.7).WithAlpha(200));
  }
}

// An office chair seen from behind.
void Chair(Canvas& c, double cx, double top) {
  c.Fill(RoundRect(cx - 16, top, cx + 16, top + 34, 7),
         Linear({cx - 16, 0}, Color::Hex(0x2f3e58), {cx + 16, 0}, Color::Hex(0x1c2638)));
  FilledRect(c, cx - 3, top + 34, cx + 3, top + 46, Color::Hex(0x20242b));
  c.Fill(Ellipse(cx, top + 48, 18, 4), Color::Hex(0x15181d));
}

// The staff's open-plan block: a partition wall with three workplaces.
void StaffDesks(Canvas& c, const Rect& area) {
  const double l = area.left, t = area.top, r = area.right, b = area.bottom;
  // The partition: a blue felt wall with an aluminium rim.
  FilledRect(c, l, t, r, b, Linear({0, t}, Color::Hex(0x3d5f8c), {0, b}, Color::Hex(0x2a456b)));
  FilledRect(c, l, t, r, t + 4, Color::Hex(0xb8c2cf));
  FilledRect(c, r - 4, t, r, b, Color::Hex(0x8e9aab));
  for (double x = l + 70; x < r - 10; x += 70) FilledRect(c, x, t + 4, x + 2, t + 140, Color::Hex(0x24395a));
  // Pinned notes and a plan on the felt.
  const Color notes[] = {Color::Hex(0xffe873), Color::Hex(0x9fe0a8), Color::Hex(0xffb0c8), Color::Hex(0xa8d8ff)};
  for (int k = 0; k < 6; ++k) {
    const double x = l + 10 + k * 34, y = t + 12 + (k % 2) * 14;
    FilledRect(c, x, y, x + 22, y + 18, notes[k % 4]);
    FilledRect(c, x + 3, y + 6, x + 18, y + 7, Color{60, 60, 60, 150});
    FilledRect(c, x + 3, y + 11, x + 14, y + 12, Color{60, 60, 60, 150});
  }
  // The desk top and its front.
  const double deskTop = b - 58;
  FilledRect(c, l, deskTop, r, deskTop + 8,
             Linear({0, deskTop}, Color::Hex(0xd9c29a), {0, deskTop + 8}, Color::Hex(0xb89e72)));
  FilledRect(c, l, deskTop + 8, r, b, Linear({0, deskTop + 8}, Color::Hex(0x8a6a48), {0, b}, Color::Hex(0x5e452c)));
  for (double x = l + 70; x < r; x += 70) FilledRect(c, x - 1, deskTop + 8, x + 1, b, Color::Hex(0x4a3522));
  // Three workplaces: a monitor, a keyboard and a chair each.
  const Color screens[] = {Color::Hex(0x1f6f9a), Color::Hex(0x2c7a3a), Color::Hex(0x7a3c8a)};
  for (int k = 0; k < 3; ++k) {
    const double cx = l + 36 + k * 70;
    Monitor(c, cx - 26, deskTop - 62, cx + 26, deskTop - 20, screens[k], 40 + k);
    c.Fill(RoundRect(cx - 20, deskTop - 5, cx + 20, deskTop + 1, 2), Color::Hex(0xdfe2e6));
    Chair(c, cx + 4, deskTop + 2);
  }
  // A mug and a stack of disks.
  FilledRect(c, l + 190, deskTop - 12, l + 199, deskTop, Color::Hex(0xc0392b));
  FilledRect(c, l + 110, deskTop - 6, l + 126, deskTop, Color::Hex(0x2a2a30));
  FilledRect(c, l + 112, deskTop - 10, l + 124, deskTop - 6, Color::Hex(0xa02a2a));
}

// The wall calendar: a red head with its rings and a page of days, one of them circled.
void WallCalendar(Canvas& c, const Rect& area) {
  const double l = area.left, t = area.top, r = area.right, b = area.bottom;
  c.Fill(RectShape(l + 3, t + 3, r + 3, b + 3), Color{0, 0, 0, 60});
  FilledRect(c, l, t, r, b, Color::Hex(0xfbfaf6));
  FilledRect(c, l, t, r, t + 13, Linear({0, t}, Color::Hex(0xe0483c), {0, t + 13}, Color::Hex(0xa82a22)));
  for (int k = 0; k < 3; ++k) c.Fill(Ellipse(l + 10 + k * 12, t + 2, 2, 3), Color::Hex(0x30343a));
  const double cellW = (r - l - 6) / 7.0, cellH = (b - t - 18) / 5.0;
  for (int row = 0; row < 5; ++row)
    for (int col = 0; col < 7; ++col) {
      const double x = l + 3 + col * cellW, y = t + 16 + row * cellH;
      FilledRect(c, x + 1, y + 1, x + cellW - 1, y + cellH - 1, col == 6 ? Color::Hex(0xf6c8c0) : Color::Hex(0xd8dde6));
    }
  c.Fill(Difference(Ellipse(l + 3 + 4.5 * cellW, t + 16 + 2.5 * cellH, 6, 5),
                    Ellipse(l + 3 + 4.5 * cellW, t + 16 + 2.5 * cellH, 4.5, 3.5)),
         Color::Hex(0xd0453c));
}

// The ledger shelf: a small case of coloured binders with their labels, hung on the wall over the
// development desk on two brackets. Its shadow and brackets end a few rows above the desk top, so
// that the wall shows between the two and the shelf is seen where the game takes a press.
void LedgerShelf(Canvas& c, const Rect& area) {
  const double l = area.left, t = area.top, r = area.right - 3, b = area.bottom - 8;
  c.Fill(RectShape(l + 3, t + 2, r + 3, b + 2), Color{40, 30, 20, 70});
  // The brackets under the bottom board.
  for (const double x : {l + 7, r - 11}) {
    c.Fill(Polygon({{x, b}, {x + 4, b}, {x + 4, b + 5}}), Color::Hex(0x3a3e46));
  }
  FilledRect(c, l, t, r, b, Linear({l, 0}, Color::Hex(0x6a4a30), {r, 0}, Color::Hex(0x4a321e)));
  FilledRect(c, l, t, r, t + 3, Color::Hex(0x7e5a3c));
  const Color binders[] = {Color::Hex(0xc0392b), Color::Hex(0x2e86c1), Color::Hex(0x27ae60),
                           Color::Hex(0xf1c40f), Color::Hex(0x8e44ad), Color::Hex(0xe67e22)};
  const double shelfH = (b - t - 3) / 2.0;
  for (int shelf = 0; shelf < 2; ++shelf) {
    const double bottom = t + 3 + (shelf + 1) * shelfH - 3;
    double x = l + 3;
    int k = shelf * 3;
    while (x + 7 < r - 3) {
      const double w = 8 + (k % 2) * 2, top = bottom - shelfH + 5;
      FilledRect(c, x, top, x + w, bottom,
                 Linear({x, 0}, Shade(binders[k % 6], 0.2), {x + w, 0}, Shade(binders[k % 6], -0.3)));
      // The spine's label and the ring to pull the binder out by.
      FilledRect(c, x + 2, top + 2, x + w - 2, top + 7, Color::Hex(0xf4eedf));
      c.Fill(Ellipse(x + w / 2, bottom - 4, 1.6, 1.6), Color::Hex(0x2a1e14));
      x += w + 1;
      ++k;
    }
    FilledRect(c, l, bottom, r, bottom + 3, Color::Hex(0x3a2616));
  }
}

// The development desk: a dark wooden desk with its green blotter and an in-tray.
void DevelopmentDesk(Canvas& c, const Rect& area) {
  const double l = area.left, t = area.top, r = area.right, b = area.bottom;
  FilledRect(c, l, t, r, t + 12, Linear({0, t}, Color::Hex(0x7a3e22), {0, t + 12}, Color::Hex(0x5c2c16)));
  FilledRect(c, l + 4, t + 2, r - 16, t + 10, Color::Hex(0x2f6a46));
  FilledRect(c, r - 14, t + 1, r - 3, t + 8, Color::Hex(0xd8d2c2));
  FilledRect(c, l, t + 12, r, b, Linear({0, t + 12}, Color::Hex(0x5c2c16), {0, b}, Color::Hex(0x3c1c0c)));
  FilledRect(c, l + 4, t + 16, r - 4, t + 18, Color::Hex(0xb08a40));
  FilledRect(c, l + 4, b - 4, r - 4, b, Color::Hex(0x2a1408));
}

// The test PC: a beige monitor and tower on a small table, its screen showing a game.
void TestPc(Canvas& c, const Rect& area) {
  const double l = area.left, t = area.top, r = area.right, b = area.bottom;
  c.Fill(RoundRect(l, t, r, b - 6, 3), Color::Hex(0x3a3e46));
  FilledRect(c, l + 3, t + 3, r - 3, b - 11, Color::Hex(0x101820));
  FilledRect(c, l + 5, b - 19, r - 5, b - 13, Color::Hex(0x3c9a4a));
  c.Fill(Ellipse(l + 12, b - 22, 3, 3), Color::Hex(0xf2c14e));
  c.Fill(Ellipse(r - 11, t + 10, 4, 4), Color::Hex(0xd0453c));
  FilledRect(c, l + 2, b - 6, r - 2, b, Color::Hex(0x2a2c30));
  c.Fill(Ellipse(r - 6, b - 3, 1.5, 1.5), Color::Hex(0x5af06a));
}

}  // namespace

// The whole room, 800 x 600: staff=, calendar=, shelf=, desk= and pc= are the places' rectangles.
void SpriteDevelopmentRoom(const SpriteArgs& a) {
  Canvas& c = a.c;
  const double W = a.r.right, H = a.r.bottom;
  const Rect staff = RectParam(a, "staff");
  const Rect calendar = RectParam(a, "calendar");
  const Rect shelf = RectParam(a, "shelf");
  const Rect desk = RectParam(a, "desk");
  const Rect pc = RectParam(a, "pc");
  const double floorTop = 330;

  // The back wall, a skirting board and the carpet.
  FilledRect(c, 0, 0, W, floorTop, Linear({0, 0}, Color::Hex(0xe6dcc4), {0, floorTop}, Color::Hex(0xcdbf9f)));
  FilledRect(c, 0, 0, W, 20, Color::Hex(0x8f8470));
  for (int k = 0; k < 5; ++k) {
    const double x = 40 + k * 160;
    FilledRect(c, x, 20, x + 100, 27, Color::Hex(0xfbfaf2));
    c.Fill(Polygon({{x, 27}, {x + 100, 27}, {x + 130, 80}, {x - 30, 80}}), Color{255, 255, 240, 28});
  }
  FilledRect(c, 0, floorTop - 8, W, floorTop, Color::Hex(0x7c6a50));
  FilledRect(c, 0, floorTop, W, H, Linear({0, floorTop}, Color::Hex(0x7b8594), {0, H}, Color::Hex(0x4f5866)));
  Rng rng(24);
  for (int k = 0; k < 900; ++k) {
    const double x = rng.Range(0, static_cast<int>(W) - 1),
                 y = rng.Range(static_cast<int>(floorTop), static_cast<int>(H) - 1);
    FilledRect(c, x, y, x + 1, y + 1, Color{30, 36, 46, 60});
  }

  // The window between the staff and the task board: the town's roofs outside.
  Panel(c, {250, 60, 420, 210}, Color::Hex(0xf0f0ec), Color::Hex(0xd8d8d0), Color::Hex(0x7a7262), 2, 2);
  FilledRect(c, 258, 68, 412, 202, Linear({0, 68}, Color::Hex(0x8cc4ec), {0, 202}, Color::Hex(0xd8ecf8)));
  for (int k = 0; k < 6; ++k) {
    const double x = 258 + k * 26, h = 30 + (k * 37) % 50;
    FilledRect(c, x, 202 - h, x + 22, 202, Color::Hex(0x8a94a6));
    for (double y = 206 - h; y < 196; y += 10) FilledRect(c, x + 5, y, x + 9, y + 5, Color::Hex(0xf2e6a0));
  }
  FilledRect(c, 333, 68, 337, 202, Color::Hex(0xe8e8e2));
  FilledRect(c, 258, 133, 412, 137, Color::Hex(0xe8e8e2));

  // The task board: three columns of cards, to do, under way, done.
  Panel(c, {440, 40, 620, 200}, Color::Hex(0xfdfdfb), Color::Hex(0xeceee8), Color::Hex(0x8a96a6), 3, 3);
  FontSpec small;
  small.size = 11;
  small.bold = true;
  const char* heads[] = {"TO DO", "WORK", "DONE"};
  const Color cards[] = {Color::Hex(0xffe873), Color::Hex(0xa8d8ff), Color::Hex(0x9fe0a8)};
  for (int col = 0; col < 3; ++col) {
    const double x = 446 + col * 58;
    Text(c, {static_cast<int>(x), 44, static_cast<int>(x + 54), 60}, heads[col], small, Color::Hex(0x34404e));
    FilledRect(c, x + 55, 46, x + 56, 194, Color::Hex(0xc8ced8));
    for (int k = 0; k < 4 - col; ++k) {
      const double y = 64 + k * 32;
      FilledRect(c, x + 4, y, x + 50, y + 26, cards[col]);
      FilledRect(c, x + 8, y + 7, x + 44, y + 9, Color{60, 60, 60, 140});
      FilledRect(c, x + 8, y + 14, x + 34, y + 16, Color{60, 60, 60, 140});
    }
  }
  small.size = 12;
  Text(c, {250, 214, 420, 232}, "DEVELOPMENT", small, Color::Hex(0x6a5e4a));

  // A rug in front of the desks, with its border and fringe.
  c.Fill(RoundRect(230, 392, 500, 486, 6), Color::Hex(0x6a2e32));
  c.Fill(RoundRect(240, 400, 490, 478, 4), Color::Hex(0x8e4a3c));
  c.Fill(Difference(RoundRect(252, 410, 478, 468, 3), RoundRect(258, 416, 472, 462, 3)), Color::Hex(0xd8b26a));
  for (double x = 234; x < 498; x += 6) {
    FilledRect(c, x, 386, x + 2, 392, Color::Hex(0xd8c8a0));
    FilledRect(c, x, 486, x + 2, 492, Color::Hex(0xd8c8a0));
  }
  // A water cooler beside the plant.
  FilledRect(c, 462, 270, 498, 330, Linear({462, 0}, Color::Hex(0xe8ecf0), {498, 0}, Color::Hex(0xb8c0ca)));
  c.Fill(RoundRect(466, 214, 494, 270, 6), Color{120, 180, 230, 200});
  FilledRect(c, 470, 290, 478, 296, Color::Hex(0x3b7fd9));
  FilledRect(c, 482, 290, 490, 296, Color::Hex(0xd0453c));

  // A plant between the window and the board.
  FilledRect(c, 424, 300, 440, 326, Color::Hex(0xa0522d));
  for (int k = 0; k < 7; ++k) {
    const double ang = -1.4 + k * 0.45;
    c.Fill(Capsule({432, 300}, {432 + 26 * std::sin(ang), 300 - 40 * std::cos(ang * 0.6)}, 3), Color::Hex(0x3c8a3e));
  }

  // The places.
  StaffDesks(c, staff);
  for (const double x : {staff.left + 6.0, staff.left + 104.0, staff.right - 12.0}) {
    FilledRect(c, x, staff.bottom, x + 6, floorTop + 16, Color::Hex(0x4a3522));
  }
  WallCalendar(c, calendar);
  // The desk's top edge lies a row below its rectangle, whose first row the shelf's rectangle
  // over it shares: the wall shows between the two.
  DevelopmentDesk(c, {desk.left, desk.top + 1, desk.right, desk.bottom});
  LedgerShelf(c, shelf);
  // The test PC's table.
  FilledRect(c, pc.left - 14, pc.bottom, pc.right + 14, pc.bottom + 6, Color::Hex(0x8a6a48));
  FilledRect(c, pc.left - 10, pc.bottom + 6, pc.left - 6, floorTop + 30, Color::Hex(0x5e452c));
  FilledRect(c, pc.right + 6, pc.bottom + 6, pc.right + 10, floorTop + 30, Color::Hex(0x5e452c));
  TestPc(c, pc);
  // The desk's legs down to the floor, and a waste-paper basket.
  FilledRect(c, desk.left + 2, desk.bottom, desk.left + 6, floorTop + 40, Color::Hex(0x3c1c0c));
  FilledRect(c, desk.right - 6, desk.bottom, desk.right - 2, floorTop + 40, Color::Hex(0x3c1c0c));
  c.Fill(Polygon({{600, 372}, {624, 372}, {620, 400}, {604, 400}}), Color::Hex(0x4a5468));
}

namespace {

// The kinds this file draws.
const SpriteKinds kDevelopmentKinds{{"development_room", SpriteDevelopmentRoom}};

}  // namespace
