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
void gameSpine(Canvas& c, double x, double bottom, double w, double h, Color col) {
  rect(c, x, bottom - h, x + w, bottom, linear({x, 0}, shade(col, 0.25), {x + w, 0}, shade(col, -0.3)));
  rect(c, x + 2, bottom - h + 6, x + w - 2, bottom - h + 9, Color{255, 255, 255, 170});
  rect(c, x + 2, bottom - 12, x + w - 2, bottom - 8, Color{0, 0, 0, 90});
}

}  // namespace

// The whole room, 800 x 530: screen=l,t,r,b is the test monitor's screen (left black: the room
// draws a screenshot there), report=l,t,r,b the test report on its clipboard.
void spriteTestingLab(const SpriteArgs& a) {
  Canvas& c = a.c;
  const Rect r = a.r;
  const Rect screen = rectParam(a, "screen");
  const Rect report = rectParam(a, "report");
  const double W = r.right, H = r.bottom;
  const double deskTop = 268, deskFront = 300;

  // Walls and a ceiling strip of lights.
  rect(c, 0, 0, W, deskTop, linear({0, 0}, Color::hex(0x9fb1c4), {0, deskTop}, Color::hex(0x74879c)));
  rect(c, 0, 0, W, 18, Color::hex(0x4d5a6a));
  for (int k = 0; k < 4; ++k) {
    double x = 60 + k * 200;
    rect(c, x, 18, x + 120, 26, Color::hex(0xf4f7ff));
    c.fill(Polygon({{x, 26}, {x + 120, 26}, {x + 150, 90}, {x - 30, 90}}), Color{255, 255, 240, 26});
  }
  for (double y = 60; y < deskTop; y += 56) rect(c, 0, y, W, y + 1, Color{60, 70, 85, 60});

  // Shelves of tested games at the left.
  const Color spines[] = {Color::hex(0xc0392b), Color::hex(0x2e86c1), Color::hex(0xf1c40f), Color::hex(0x27ae60),
                          Color::hex(0x8e44ad), Color::hex(0xe67e22), Color::hex(0x16a085), Color::hex(0xd35400)};
  Rng rng(25);
  for (int shelf = 0; shelf < 3; ++shelf) {
    double y = 92 + shelf * 62;
    double x = 24;
    while (x < 230) {
      double w = 12 + rng.range(0, 8), h = 38 + rng.range(0, 14);
      gameSpine(c, x, y, w, h, spines[rng.range(0, 7)]);
      x += w + 1;
    }
    rect(c, 16, y, 240, y + 7, linear({0, y}, Color::hex(0x8a6a48), {0, y + 7}, Color::hex(0x5a4028)));
    rect(c, 16, y + 7, 240, y + 10, Color{0, 0, 0, 70});
  }

  // The whiteboard at the right: a curve of the test scores and notes.
  panel(c, {560, 44, 780, 210}, Color::hex(0xfbfcfd), Color::hex(0xe4e8ee), Color::hex(0x8a96a6), 3, 3);
  std::vector<Pt> curve;
  for (int k = 0; k <= 10; ++k)
    curve.push_back({580 + k * 18.0, 180 - 100 * (1 - std::exp(-k / 3.5)) - 8 * std::sin(k * 1.7)});
  c.fill(Stroke({{578, 70}, {578, 186}, {770, 186}}, 1.2), Color::hex(0x2a3440));
  c.fill(Stroke(curve, 1.6), Color::hex(0x2e6fd0));
  const Color notes[] = {Color::hex(0xffe873), Color::hex(0x9fe0a8), Color::hex(0xffb0c8)};
  for (int k = 0; k < 3; ++k) {
    double x = 600 + k * 56, y = 56 + (k % 2) * 10;
    rect(c, x, y, x + 36, y + 30, notes[k]);
    for (int l = 0; l < 3; ++l) rect(c, x + 5, y + 8 + l * 7, x + 31 - l * 5, y + 9 + l * 7, Color{60, 60, 60, 140});
  }
  FontSpec small;
  small.size = 13;
  small.bold = true;
  text(c, {580, 188, 780, 208}, "GAME TESTING", small, Color::hex(0x34404e), Align::Center);

  // The desk.
  rect(c, 0, deskTop, W, deskFront, linear({0, deskTop}, Color::hex(0x8b6a4e), {0, deskFront}, Color::hex(0x6a4e36)));
  rect(c, 0, deskFront, W, H, linear({0, deskFront}, Color::hex(0x5a4230), {0, H}, Color::hex(0x3a2a1e)));
  rect(c, 0, deskFront - 2, W, deskFront + 1, Color::hex(0x2e2016));

  // The test monitor: bezel, screen, stand; a power lamp.
  const double bl = screen.left - 16, bt = screen.top - 16, br = screen.right + 16, bb = screen.bottom + 22;
  rect(c, (bl + br) / 2 - 24, bb, (bl + br) / 2 + 24, deskTop + 8,
       linear({0, bb}, Color::hex(0x3a3e46), {0, deskTop + 8}, Color::hex(0x24272c)));
  c.fill(Ellipse((bl + br) / 2, deskTop + 9, 70, 8), Color::hex(0x24272c));
  panel(c, {static_cast<int>(bl), static_cast<int>(bt), static_cast<int>(br), static_cast<int>(bb)},
        Color::hex(0x50555e), Color::hex(0x2c2f35), Color::hex(0x15171a), 10, 2, Color{255, 255, 255, 60});
  rect(c, screen.left - 3, screen.top - 3, screen.right + 3, screen.bottom + 3, Color::hex(0x0c0d10));
  rect(c, screen.left, screen.top, screen.right, screen.bottom, Color::hex(0x000000));
  c.fill(Ellipse(br - 24, bb - 11, 3, 3), Color::hex(0x5af06a));
  rect(c, bl + 20, bb - 14, bl + 70, bb - 9, Color::hex(0x1e2126));

  // A keyboard and a joystick on the desk, a second small screen with the test log.
  panel(c, {250, 276, 392, 296}, Color::hex(0xdadde2), Color::hex(0xaeb3bb), Color::hex(0x6a707a), 3, 1);
  for (int row = 0; row < 3; ++row)
    for (int k = 0; k < 12; ++k)
      rect(c, 256 + k * 11, 279 + row * 5.5, 264 + k * 11, 283 + row * 5.5, Color::hex(0x8a9099));
  c.fill(Ellipse(112, 292, 34, 10), Color::hex(0x1c1e22));
  c.fill(Capsule({112, 288}, {120, 238}, 5), Color::hex(0x2a2c30));
  c.fill(Ellipse(121, 234, 11, 11), radial({117, 230}, 13, Color::hex(0xff7a6a), Color::hex(0x9a1a12)));
  c.fill(Ellipse(96, 288, 6, 3), Color::hex(0xd03a2a));
  panel(c, {606, 214, 720, 272}, Color::hex(0x3a3e46), Color::hex(0x24272c), Color::hex(0x15171a), 4, 2);
  rect(c, 612, 220, 714, 262, Color::hex(0x0b2a14));
  for (int k = 0; k < 6; ++k) rect(c, 616, 224 + k * 6, 616 + 20 + (k * 37) % 70, 227 + k * 6, Color::hex(0x5af06a));

  // The test report on its clipboard, a mug and two floppy disks.
  const double cl = report.left, ct = report.top, cr = report.right, cb = report.bottom;
  c.fill(RoundRect(cl - 10 + 5, ct - 14 + 6, cr + 10 + 5, cb + 10 + 6, 8), Color{0, 0, 0, 90});
  c.fill(RoundRect(cl - 10, ct - 14, cr + 10, cb + 10, 8),
         linear({0, ct}, Color::hex(0xa0703c), {0, cb}, Color::hex(0x7a522a)));
  rect(c, cl, ct, cr, cb, linear({0, ct}, Color::hex(0xfdfbf4), {0, cb}, Color::hex(0xf1ecdd)));
  for (double y = ct + 54; y < cb - 20; y += 20) rect(c, cl + 12, y + 17, cr - 12, y + 18, Color::hex(0xd6dce8));
  rect(c, cl + 12, ct + 32, cr - 12, ct + 34, Color::hex(0xc0503c));
  const double clipX = (cl + cr) / 2 + 120;
  panel(
      c,
      {static_cast<int>(clipX - 44), static_cast<int>(ct - 20), static_cast<int>(clipX + 44), static_cast<int>(ct + 8)},
      Color::hex(0xdfe3e8), Color::hex(0x9aa2ac), Color::hex(0x5a626c), 6, 1, Color{255, 255, 255, 120});
  c.fill(Ellipse(clipX, ct - 10, 8, 5), Color::hex(0x5a626c));
  // A stamp: approved by the testers.
  c.fill(Difference(Ellipse(cr - 58, cb - 44, 34, 34), Ellipse(cr - 58, cb - 44, 30, 30)), Color{200, 40, 40, 150});
  small.size = 11;
  text(c, {static_cast<int>(cr - 92), static_cast<int>(cb - 52), static_cast<int>(cr - 24), static_cast<int>(cb - 36)},
       "TESTED", small, Color{200, 40, 40, 170}, Align::Center);
  // The mug and the disks right of the clipboard.
  c.fill(Ellipse(764, 362, 18, 6), Color::hex(0x2a1e16));
  rect(c, 746, 330, 782, 362, linear({746, 0}, Color::hex(0x3a78c8), {782, 0}, Color::hex(0x1e4a88)));
  c.fill(Ellipse(764, 330, 18, 6), Color::hex(0x4a3020));
  c.fill(Difference(Ellipse(784, 346, 9, 10), Ellipse(784, 346, 5, 6)), Color::hex(0x1e4a88));
  for (int k = 0; k < 2; ++k) {
    double x = 742 + k * 10, y = 400 + k * 26;
    rect(c, x, y, x + 44, y + 44, k ? Color::hex(0x2a2a30) : Color::hex(0xa02a2a));
    rect(c, x + 10, y, x + 34, y + 14, Color::hex(0xc0c4ca));
    rect(c, x + 6, y + 22, x + 38, y + 42, Color::hex(0xf0f0f0));
  }
}

namespace {

// The kinds this file draws.
const SpriteKinds kTestingKinds{{"testing_lab", spriteTestingLab}};

}  // namespace
