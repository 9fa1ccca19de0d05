// The game-testing room: the test lab with its shelves of games, the whiteboard,
// the desk with the big test monitor (whose screen the room fills with a
// screenshot) and the test report on its clipboard (where the room writes the
// verdicts).
#include <algorithm>
#include <cmath>
#include <sstream>
#include <vector>

#include "art.h"
#include "art_kit.h"
#include "sprites.h"

namespace {

// A rectangle parameter "l,t,r,b" in sheet pixels.

// A game box on the shelf, seen from its spine.
void GameSpine(Canvas& c, double x, double bottom, double w, double h, Color col) {
  FilledRect(c, x, bottom - h, x + w, bottom, Linear({x, 0}, Shade(col, 0.25), {x + w, 0}, Shade(col, -0.3)));
  FilledRect(c, x + 2, bottom - h + 6, x + w - 2, bottom - h + 9, Color{255, 255, 255, 170});
  FilledRect(c, x + 2, bottom - 12, x + w - 2, bottom - 8, Color{0, 0, 0, 90});
}

}  // namespace

// The whole room, 800 x 530: screen=l,t,r,b is the test monitor's screen (left black: the room
// draws a screenshot there), report=l,t,r,b the test report on its clipboard.
void SpriteTestingLab(const SpriteArgs& a) {
  Canvas& c = a.c;
  const Rect r = a.r;
  const Rect screen = RectParam(a, "screen");
  const Rect report = RectParam(a, "report");
  const double W = r.right, H = r.bottom;
  const double deskTop = 268, deskFront = 300;

  // Walls and a ceiling strip of lights.
  FilledRect(c, 0, 0, W, deskTop, Linear({0, 0}, Color::Hex(0x9fb1c4), {0, deskTop}, Color::Hex(0x74879c)));
  FilledRect(c, 0, 0, W, 18, Color::Hex(0x4d5a6a));
  for (int k = 0; k < 4; ++k) {
    double x = 60 + k * 200;
    FilledRect(c, x, 18, x + 120, 26, Color::Hex(0xf4f7ff));
    c.Fill(Polygon({{x, 26}, {x + 120, 26}, {x + 150, 90}, {x - 30, 90}}), Color{255, 255, 240, 26});
  }
  for (double y = 60; y < deskTop; y += 56) FilledRect(c, 0, y, W, y + 1, Color{60, 70, 85, 60});

  // Shelves of tested games at the left.
  const Color spines[] = {Color::Hex(0xc0392b), Color::Hex(0x2e86c1), Color::Hex(0xf1c40f), Color::Hex(0x27ae60),
                          Color::Hex(0x8e44ad), Color::Hex(0xe67e22), Color::Hex(0x16a085), Color::Hex(0xd35400)};
  Rng rng(25);
  for (int shelf = 0; shelf < 3; ++shelf) {
    double y = 92 + shelf * 62;
    double x = 24;
    while (x < 230) {
      double w = 12 + rng.Range(0, 8), h = 38 + rng.Range(0, 14);
      GameSpine(c, x, y, w, h, spines[rng.Range(0, 7)]);
      x += w + 1;
    }
    FilledRect(c, 16, y, 240, y + 7, Linear({0, y}, Color::Hex(0x8a6a48), {0, y + 7}, Color::Hex(0x5a4028)));
    FilledRect(c, 16, y + 7, 240, y + 10, Color{0, 0, 0, 70});
  }

  // The whiteboard at the right: a curve of the test scores and notes.
  Panel(c, {560, 44, 780, 210}, Color::Hex(0xfbfcfd), Color::Hex(0xe4e8ee), Color::Hex(0x8a96a6), 3, 3);
  std::vector<Pt> curve;
  for (int k = 0; k <= 10; ++k)
    curve.push_back({580 + k * 18.0, 180 - 100 * (1 - std::exp(-k / 3.5)) - 8 * std::sin(k * 1.7)});
  c.Fill(Stroke({{578, 70}, {578, 186}, {770, 186}}, 1.2), Color::Hex(0x2a3440));
  c.Fill(Stroke(curve, 1.6), Color::Hex(0x2e6fd0));
  const Color notes[] = {Color::Hex(0xffe873), Color::Hex(0x9fe0a8), Color::Hex(0xffb0c8)};
  for (int k = 0; k < 3; ++k) {
    double x = 600 + k * 56, y = 56 + (k % 2) * 10;
    FilledRect(c, x, y, x + 36, y + 30, notes[k]);
    for (int l = 0; l < 3; ++l)
      FilledRect(c, x + 5, y + 8 + l * 7, x + 31 - l * 5, y + 9 + l * 7, Color{60, 60, 60, 140});
  }
  FontSpec small;
  small.size = 13;
  small.bold = true;
  Text(c, {580, 188, 780, 208}, "GAME TESTING", small, Color::Hex(0x34404e), Align::Center);

  // The desk.
  FilledRect(c, 0, deskTop, W, deskFront,
             Linear({0, deskTop}, Color::Hex(0x8b6a4e), {0, deskFront}, Color::Hex(0x6a4e36)));
  FilledRect(c, 0, deskFront, W, H, Linear({0, deskFront}, Color::Hex(0x5a4230), {0, H}, Color::Hex(0x3a2a1e)));
  FilledRect(c, 0, deskFront - 2, W, deskFront + 1, Color::Hex(0x2e2016));

  // The test monitor: bezel, screen, stand; a power lamp.
  const double bl = screen.left - 16, bt = screen.top - 16, br = screen.right + 16, bb = screen.bottom + 22;
  FilledRect(c, (bl + br) / 2 - 24, bb, (bl + br) / 2 + 24, deskTop + 8,
             Linear({0, bb}, Color::Hex(0x3a3e46), {0, deskTop + 8}, Color::Hex(0x24272c)));
  c.Fill(Ellipse((bl + br) / 2, deskTop + 9, 70, 8), Color::Hex(0x24272c));
  Panel(c, {static_cast<int>(bl), static_cast<int>(bt), static_cast<int>(br), static_cast<int>(bb)},
        Color::Hex(0x50555e), Color::Hex(0x2c2f35), Color::Hex(0x15171a), 10, 2, Color{255, 255, 255, 60});
  FilledRect(c, screen.left - 3, screen.top - 3, screen.right + 3, screen.bottom + 3, Color::Hex(0x0c0d10));
  FilledRect(c, screen.left, screen.top, screen.right, screen.bottom, Color::Hex(0x000000));
  c.Fill(Ellipse(br - 24, bb - 11, 3, 3), Color::Hex(0x5af06a));
  FilledRect(c, bl + 20, bb - 14, bl + 70, bb - 9, Color::Hex(0x1e2126));

  // A keyboard and a joystick on the desk, a second small screen with the test log.
  Panel(c, {250, 276, 392, 296}, Color::Hex(0xdadde2), Color::Hex(0xaeb3bb), Color::Hex(0x6a707a), 3, 1);
  for (int row = 0; row < 3; ++row)
    for (int k = 0; k < 12; ++k)
      FilledRect(c, 256 + k * 11, 279 + row * 5.5, 264 + k * 11, 283 + row * 5.5, Color::Hex(0x8a9099));
  c.Fill(Ellipse(112, 292, 34, 10), Color::Hex(0x1c1e22));
  c.Fill(Capsule({112, 288}, {120, 238}, 5), Color::Hex(0x2a2c30));
  c.Fill(Ellipse(121, 234, 11, 11), Radial({117, 230}, 13, Color::Hex(0xff7a6a), Color::Hex(0x9a1a12)));
  c.Fill(Ellipse(96, 288, 6, 3), Color::Hex(0xd03a2a));
  Panel(c, {606, 214, 720, 272}, Color::Hex(0x3a3e46), Color::Hex(0x24272c), Color::Hex(0x15171a), 4, 2);
  FilledRect(c, 612, 220, 714, 262, Color::Hex(0x0b2a14));
  for (int k = 0; k < 6; ++k)
    FilledRect(c, 616, 224 + k * 6, 616 + 20 + (k * 37) % 70, 227 + k * 6, Color::Hex(0x5af06a));

  // The test report on its clipboard, a mug and two floppy disks.
  const double cl = report.left, ct = report.top, cr = report.right, cb = report.bottom;
  c.Fill(RoundRect(cl - 10 + 5, ct - 14 + 6, cr + 10 + 5, cb + 10 + 6, 8), Color{0, 0, 0, 90});
  c.Fill(RoundRect(cl - 10, ct - 14, cr + 10, cb + 10, 8),
         Linear({0, ct}, Color::Hex(0xa0703c), {0, cb}, Color::Hex(0x7a522a)));
  FilledRect(c, cl, ct, cr, cb, Linear({0, ct}, Color::Hex(0xfdfbf4), {0, cb}, Color::Hex(0xf1ecdd)));
  for (double y = ct + 54; y < cb - 20; y += 20) FilledRect(c, cl + 12, y + 17, cr - 12, y + 18, Color::Hex(0xd6dce8));
  FilledRect(c, cl + 12, ct + 32, cr - 12, ct + 34, Color::Hex(0xc0503c));
  const double clipX = (cl + cr) / 2 + 120;
  Panel(
      c,
      {static_cast<int>(clipX - 44), static_cast<int>(ct - 20), static_cast<int>(clipX + 44), static_cast<int>(ct + 8)},
      Color::Hex(0xdfe3e8), Color::Hex(0x9aa2ac), Color::Hex(0x5a626c), 6, 1, Color{255, 255, 255, 120});
  c.Fill(Ellipse(clipX, ct - 10, 8, 5), Color::Hex(0x5a626c));
  // A stamp: approved by the testers.
  c.Fill(Difference(Ellipse(cr - 58, cb - 44, 34, 34), Ellipse(cr - 58, cb - 44, 30, 30)), Color{200, 40, 40, 150});
  small.size = 11;
  Text(c, {static_cast<int>(cr - 92), static_cast<int>(cb - 52), static_cast<int>(cr - 24), static_cast<int>(cb - 36)},
       "TESTED", small, Color{200, 40, 40, 170}, Align::Center);
  // The mug and the disks right of the clipboard.
  c.Fill(Ellipse(764, 362, 18, 6), Color::Hex(0x2a1e16));
  FilledRect(c, 746, 330, 782, 362, Linear({746, 0}, Color::Hex(0x3a78c8), {782, 0}, Color::Hex(0x1e4a88)));
  c.Fill(Ellipse(764, 330, 18, 6), Color::Hex(0x4a3020));
  c.Fill(Difference(Ellipse(784, 346, 9, 10), Ellipse(784, 346, 5, 6)), Color::Hex(0x1e4a88));
  for (int k = 0; k < 2; ++k) {
    double x = 742 + k * 10, y = 400 + k * 26;
    FilledRect(c, x, y, x + 44, y + 44, k ? Color::Hex(0x2a2a30) : Color::Hex(0xa02a2a));
    FilledRect(c, x + 10, y, x + 34, y + 14, Color::Hex(0xc0c4ca));
    FilledRect(c, x + 6, y + 22, x + 38, y + 42, Color::Hex(0xf0f0f0));
  }
}

namespace {

// The kinds this file draws.
const SpriteKinds kTestingKinds{{"testing_lab", SpriteTestingLab}};

}  // namespace
