// The research laboratory and its panel: the lab room with its four work places (the genre
// library, the sound booth, the programming desk and the graphics studio) and the big wall monitor
// whose frames the lab animates, the panel with the item grid and its controls, the feature icons,
// and the overlays of the grid (lock, available, highlight).
#include <algorithm>
#include <cmath>
#include <string>

#include "art.h"
#include "sprites.h"

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr int kLabW = 800, kLabH = 530;
// The line where the back wall meets the floor, and the floor's vanishing point.
constexpr double kFloorY = 300, kVx = 400, kVy = 120;

void LineSeg(Canvas& c, double x0, double y0, double x1, double y1, double w, Color col) {
  c.Fill(Capsule({x0, y0}, {x1, y1}, w / 2), col);
}
void Label(Canvas& c, const Rect& r, const std::string& s, int size, Color col, bool bold = true,
           Align align = Align::Center, Color shadow = Color{0, 0, 0, 0}) {
  FontSpec f;
  f.size = size;
  f.bold = bold;
  Text(c, r, s, f, col, align, shadow);
}

// A sign plate with a word on it.
void Plate(Canvas& c, const Rect& r, const std::string& s, Color face) {
  Panel(c, r, Shade(face, 0.25), Shade(face, -0.2), pal::ink, 3, 1, Shade(face, 0.6));
  Label(c, r, s, std::min(13, r.Height() - 4), pal::white, true, Align::Center, Shade(face, -0.6));
}

// A passer-by's figure drawn into a rectangle of another picture (look, standing, facing us).
void DrawFigureInto(Canvas& c, const Rect& r, int look) {
  DrawKind("figure", c, r, {{"look", std::to_string(look)}, {"pose", "9"}, {"dir", "3"}});
}

// The same figure at twice its size, its 45 x 74 cell drawn as 90 x 148 from (x, y): a person near
// the front of a room, at the scale of the furniture there.
void DrawFigureTwiceInto(Canvas& c, int x, int y, int look) {
  Canvas cell(45, 74);
  DrawFigureInto(cell, Rect{0, 0, 45, 74}, look);
  Canvas twice(90, 148);
  for (int v = 0; v < twice.Height(); ++v)
    for (int u = 0; u < twice.Width(); ++u) twice.Set(u, v, cell.Get(u / 2, v / 2));
  c.Draw(twice, x, y);
}

// ---- The room ----

void PaintWallsAndFloor(Canvas& c) {
  FilledRect(c, 0, 0, kLabW, kFloorY, Linear({0, 0}, Color::Hex(0xc9d6de), {0, kFloorY}, Color::Hex(0xa9bac6)));
  // Wall panels and a skirting board.
  for (int x = 0; x < kLabW; x += 100) FilledRect(c, x, 0, x + 2, kFloorY, Color::Hex(0x97a8b4));
  FilledRect(c, 0, kFloorY - 10, kLabW, kFloorY, Color::Hex(0x5e6d78));
  FilledRect(c, 0, 0, kLabW, 6, Color::Hex(0x7d8c98));
  // The floor: light tiles whose seams run to the vanishing point.
  FilledRect(c, 0, kFloorY, kLabW, kLabH, Linear({0, kFloorY}, Color::Hex(0x8e9aa2), {0, kLabH}, Color::Hex(0xc4ccd0)));
  for (int i = -12; i <= 12; ++i) {
    double xb = kVx + i * 90.0;
    double t = (kFloorY - kVy) / (kLabH - kVy);
    double xt = kVx + (xb - kVx) * t;
    LineSeg(c, xt, kFloorY, xb, kLabH, 1.2, Color{70, 80, 88, 110});
  }
  for (double y = kFloorY + 14, step = 14; y < kLabH; step *= 1.3, y += step)
    FilledRect(c, 0, y, kLabW, y + 1.2, Color{70, 80, 88, 100});
  // Ceiling lamps.
  for (int x : {90, 690}) {
    FilledRect(c, x - 40, 6, x + 40, 14, Color::Hex(0xe8f2f8));
    FilledRect(c, x - 40, 14, x + 40, 16, Color::Hex(0x6d7c88));
  }
}

// The wall monitor at (213, 9)-(575, 143): traces of three measurements and a row of lamps; frame
// selects the moment shown (0..4).
void PaintMonitor(Canvas& c, int frame) {
  const double l = 213, t = 9, r = 575, b = 143;
  FilledRect(c, l, t, r, b, Color::Hex(0x2b3440));
  Panel(c, Rect{static_cast<int>(l) + 2, static_cast<int>(t) + 2, static_cast<int>(r) - 2, static_cast<int>(b) - 2},
        Color::Hex(0x4a5563), Color::Hex(0x262e38), pal::ink, 5, 1, Color::Hex(0x8090a4));
  const double sl = l + 12, st = t + 22, sr = r - 12, sb = b - 22;
  FilledRect(c, sl, st, sr, sb, Linear({0, st}, Color::Hex(0x08301e), {0, sb}, Color::Hex(0x041a10)));
  Label(c, Rect{static_cast<int>(l) + 10, static_cast<int>(t) + 4, static_cast<int>(r) - 10, static_cast<int>(t) + 20},
        "RESEARCH & DEVELOPMENT", 12, Color::Hex(0xe6eef6), true);
  // The grid of the screen.
  for (double x = sl + 20; x < sr; x += 24) FilledRect(c, x, st, x + 1, sb, Color{60, 160, 100, 70});
  for (double y = st + 15; y < sb; y += 15) FilledRect(c, sl, y, sr, y + 1, Color{60, 160, 100, 70});
  // Three traces moving left a fifth of a wave each frame, so the five frames loop.
  const double phase = frame * 2 * kPi / 5;
  const Color traces[] = {Color::Hex(0x6cff9a), Color::Hex(0xffd35a), Color::Hex(0x6cc8ff)};
  for (int k = 0; k < 3; ++k) {
    double mid = st + 18 + k * 23;
    double px = sl, py = mid;
    for (double x = sl; x <= sr; x += 2) {
      double u = (x - sl) / (sr - sl);
      double y = mid + std::sin(u * 2 * kPi * (k + 2) + phase * (k + 2)) * (6 + 2 * k) +
                 std::sin(u * 2 * kPi * 5 - phase * 5) * 2;
      if (x > sl) LineSeg(c, px, py, x, y, 1.6, traces[k]);
      px = x;
      py = y;
    }
  }
  // The lamps along the foot, one lit after the other.
  for (int i = 0; i < 10; ++i) {
    double x = l + 24 + i * 33, y = b - 11;
    bool lit = (i % 5) == frame;
    Color on = i < 5 ? Color::Hex(0xff5040) : Color::Hex(0x50ff70);
    c.Fill(Ellipse(x, y, 4, 4), lit ? on : Shade(on, -0.65));
    if (lit) c.Fill(Ellipse(x, y, 7, 7), on.WithAlpha(70));
  }
}

// A lab bench along the left wall with flasks and a microscope.
void PaintBench(Canvas& c) {
  FilledRect(c, 0, 236, 120, 246, Color::Hex(0xdfe6ea));
  FilledRect(c, 0, 246, 116, 330, Linear({0, 246}, Color::Hex(0x6f7f8c), {0, 330}, Color::Hex(0x4b5864)));
  for (int i = 0; i < 3; ++i) FilledRect(c, 6 + i * 37, 254, 38 + i * 37, 322, Color::Hex(0x5d6c78));
  // Flasks.
  const Color liquids[] = {Color::Hex(0x46c8e8), Color::Hex(0xe84b9c), Color::Hex(0x8ce04b)};
  for (int i = 0; i < 3; ++i) {
    double x = 16 + i * 26;
    c.Fill(Polygon({{x - 3, 206.0}, {x + 3, 206.0}, {x + 3, 216.0}, {x + 10, 236.0}, {x - 10, 236.0}, {x - 3, 216.0}}),
           Color{230, 240, 250, 170});
    c.Fill(Polygon({{x - 6, 226.0}, {x + 6, 226.0}, {x + 10, 236.0}, {x - 10, 236.0}}), liquids[i]);
  }
  // The microscope.
  FilledRect(c, 88, 228, 112, 236, Color::Hex(0x30363e));
  LineSeg(c, 104, 230, 104, 200, 5, Color::Hex(0x30363e));
  LineSeg(c, 104, 204, 94, 188, 6, Color::Hex(0xe4e8ec));
  FilledRect(c, 90, 214, 106, 217, Color::Hex(0x30363e));
}

// A: the genre library, a low bookcase of game boxes standing where the game takes a press
// (136..203 x 274..339), its name plate on top.
void PaintGenreShelf(Canvas& c) {
  const double l = 132, r = 207, t = 258, b = 342;
  c.Fill(RectShape(l + 6, t + 6, r + 6, b + 4), Color{30, 40, 50, 80});
  FilledRect(c, l, t, r, b, Linear({l, 0}, Color::Hex(0x9a6436), {r, 0}, Color::Hex(0x6a401e)));
  Plate(c, Rect{static_cast<int>(l) + 6, static_cast<int>(t) + 4, static_cast<int>(r) - 6, static_cast<int>(t) + 20},
        "GENRES", Color::Hex(0x2c7fb8));
  const Color boxes[] = {Color::Hex(0xd0453c), Color::Hex(0x3b7fd9), Color::Hex(0xf2c14e), Color::Hex(0x4bb45a),
                         Color::Hex(0x8e44ad), Color::Hex(0xe67e22), Color::Hex(0x16a085)};
  Rng rng(29);
  for (int s = 0; s < 2; ++s) {
    double sy = t + 24 + s * 30;
    FilledRect(c, l + 5, sy, r - 5, sy + 26, Color::Hex(0x3a2412));
    double x = l + 7;
    while (x < r - 12) {
      double w = rng.Range(6, 10), h = rng.Range(17, 24);
      Color col = boxes[rng.Range(0, 6)];
      FilledRect(c, x, sy + 26 - h, x + w - 1, sy + 26, Linear({x, 0}, Shade(col, 0.2), {x + w, 0}, Shade(col, -0.25)));
      FilledRect(c, x + 1, sy + 26 - h + 3, x + w - 2, sy + 26 - h + 5, Color{255, 255, 255, 150});
      x += w;
    }
    FilledRect(c, l + 3, sy + 26, r - 3, sy + 29, Color::Hex(0xb27a48));
  }
}

// D: the sound booth in the back wall (303..388 x 217..289): a door with a window onto a
// microphone, an on-air lamp and a mixing desk beside it.
void PaintSoundBooth(Canvas& c) {
  const double l = 298, r = 394, t = 178, b = kFloorY - 8;
  FilledRect(c, l, t, r, b, Linear({l, 0}, Color::Hex(0x55606e), {r, 0}, Color::Hex(0x3a434f)));
  Plate(c, Rect{static_cast<int>(l) + 14, static_cast<int>(t) + 4, static_cast<int>(r) - 14, static_cast<int>(t) + 20},
        "SOUND", Color::Hex(0x8e44ad));
  // The on-air lamp.
  Panel(c, Rect{330, 202, 362, 214}, Color::Hex(0xff6a5a), Color::Hex(0xc0302a), pal::ink, 2);
  Label(c, Rect{330, 202, 362, 214}, "ON AIR", 8, pal::white, true);
  // The window with its acoustic foam and the microphone.
  FilledRect(c, 306, 218, 386, 288, Color::Hex(0x1c2230));
  for (int y = 0; y < 7; ++y)
    for (int x = 0; x < 8; ++x) {
      double px = 308 + x * 10, py = 220 + y * 10;
      c.Fill(Polygon({{px, py + 8}, {px + 4, py}, {px + 8, py + 8}}), Color::Hex(0x2e3446));
    }
  c.Fill(RectShape(306, 218, 386, 288),
         Linear({306, 218}, Color{200, 230, 255, 60}, {386, 288}, Color{200, 230, 255, 0}));
  LineSeg(c, 346, 288, 346, 248, 3, Color::Hex(0x9aa4b0));
  c.Fill(RoundRect(339, 232, 353, 252, 6), Color::Hex(0x404854));
  for (int i = 0; i < 4; ++i) FilledRect(c, 341, 236 + i * 4, 351, 237 + i * 4, Color::Hex(0x9aa4b0));
  // Headphones on a hook.
  c.Fill(Ellipse(372, 236, 8, 8), Color::Hex(0x202020));
  c.Fill(Ellipse(372, 236, 5, 5), Color::Hex(0x1c2230));
  FilledRect(c, 364, 234, 368, 246, Color::Hex(0xd0453c));
  FilledRect(c, 376, 234, 380, 246, Color::Hex(0xd0453c));
  c.FrameRect(Rect{305, 217, 387, 289}, Color::Hex(0xc0c8d2), 2);
}

// A computer monitor with lines of code.
void Monitor(Canvas& c, double l, double t, double w, double h, uint32_t seed) {
  FilledRect(c, l + w / 2 - 4, t + h, l + w / 2 + 4, t + h + 8, Color::Hex(0x30363e));
  FilledRect(c, l + w / 2 - 14, t + h + 8, l + w / 2 + 14, t + h + 11, Color::Hex(0x30363e));
  c.Fill(RoundRect(l, t, l + w, t + h, 3), Color::Hex(0x262a30));
  FilledRect(c, l + 4, t + 4, l + w - 4, t + h - 4, Color::Hex(0x10202e));
  Rng rng(seed);
  const Color syntax[] = {Color::Hex(0x7ad0ff), Color::Hex(0xf2c14e), Color::Hex(0x9ce07a), Color::Hex(0xe8e8e8)};
  for (double y = t + 7; y < t + h - 7; y += 5) {
    double x = l + 7 + rng.Range(0, 3) * 5;
    while (x < l + w - 12 && rng.Range(0, 5) != 0) {
      double len = rng.Range(5, 16);
      FilledRect(c, x, y, std::min(x + len, l + w - 7), y + 2, syntax[rng.Range(0, 3)]);
      x += len + 3;
    }
  }
}

// B: the programming desk in front (512..679 x 320..507): two monitors, a keyboard, a programmer.
void PaintCodeDesk(Canvas& c) {
  // The programmer sits behind the desk between his two monitors, at the scale of the desk: the
  // desk top meets his shirt's hem, so that it hides him from the waist down.
  DrawFigureTwiceInto(c, 552, 294, 7);
  const double l = 508, r = 684, t = 384, b = 506;
  // Monitors on the desk top, either side of him.
  Monitor(c, 512, 322, 58, 52, 11);
  Monitor(c, 626, 322, 58, 52, 12);
  // The desk.
  c.Fill(Polygon({{l - 8, t}, {r + 8, t}, {r, t + 16}, {l, t + 16}}), Color::Hex(0xd8dee4));
  FilledRect(c, l, t + 16, r, b, Linear({0, t + 16}, Color::Hex(0x5e6e7c), {0, b}, Color::Hex(0x3c4852)));
  FilledRect(c, l + 8, t + 24, l + 70, b - 8, Color::Hex(0x4c5a66));
  for (int i = 0; i < 3; ++i) FilledRect(c, l + 34, t + 34 + i * 28, l + 44, t + 37 + i * 28, Color::Hex(0xc0c8d0));
  // The keyboard under his hands, a mug and the sign.
  FilledRect(c, 574, 378, 620, 386, Color::Hex(0x2a2e34));
  c.Fill(RoundRect(556, 370, 566, 384, 2), Color::Hex(0xd0453c));
  Plate(c, Rect{560, 488, 632, 504}, "CODE", Color::Hex(0x2e7d4f));
}

// C: the graphics studio at the right edge (715..800 x 275..359): an easel with a painting, a
// drawing tablet on a stand and a palette.
void PaintGraphicsStudio(Canvas& c) {
  Plate(c, Rect{716, 236, 798, 252}, "GRAPHICS", Color::Hex(0xd35400));
  // The easel's legs and the canvas.
  LineSeg(c, 740, 280, 728, 362, 4, Color::Hex(0x8a5a2c));
  LineSeg(c, 770, 280, 784, 362, 4, Color::Hex(0x8a5a2c));
  LineSeg(c, 755, 290, 756, 356, 3, Color::Hex(0x6a401e));
  FilledRect(c, 724, 258, 790, 312, Color::Hex(0xf6f2e8));
  FilledRect(c, 727, 261, 787, 309, Linear({0, 261}, Color::Hex(0x7ec8f0), {0, 309}, Color::Hex(0xf0c890)));
  c.Fill(Ellipse(771, 273, 7, 7), Color::Hex(0xffd84a));
  c.Fill(Polygon({{727, 309}, {748, 280}, {764, 298}, {774, 288}, {787, 309}}), Color::Hex(0x3d8a4a));
  FilledRect(c, 722, 312, 792, 316, Color::Hex(0x8a5a2c));
  // The palette on the tray.
  c.Fill(Ellipse(746, 328, 14, 8), Color::Hex(0xe0b47a));
  const Color dabs[] = {Color::Hex(0xd0453c), Color::Hex(0x3b7fd9), Color::Hex(0xf2c14e), Color::Hex(0x4bb45a)};
  for (int i = 0; i < 4; ++i) c.Fill(Ellipse(738 + i * 5, 326 + (i % 2) * 3, 2.2, 2.2), dabs[i]);
  LineSeg(c, 760, 338, 786, 322, 2, Color::Hex(0x30363e));
}

// The lab, 800 x 530; view=X,Y shows the part from that point (the frames of the wall monitor),
// monitor=F its frame 0..4.
void SpriteLab(const SpriteArgs& a) {
  Canvas lab(kLabW, kLabH, Color::Hex(0x000000));
  const int frame = a.p.Integer("monitor", 0);
  if (frame < 0 || frame > 4) a.p.Fail("monitor must be 0..4");
  PaintWallsAndFloor(lab);
  PaintMonitor(lab, frame);
  PaintBench(lab);
  PaintSoundBooth(lab);
  PaintGenreShelf(lab);
  PaintGraphicsStudio(lab);
  PaintCodeDesk(lab);
  int vx = 0, vy = 0;
  if (a.p.Has("view")) {
    std::string s = a.p.Str("view");
    size_t comma = s.find(',');
    if (comma == std::string::npos) a.p.Fail("view must be x,y");
    vx = std::stoi(s.substr(0, comma));
    vy = std::stoi(s.substr(comma + 1));
  }
  a.c.Draw(lab, a.r.left - vx, a.r.top - vy);
}

// The panel of a lab area, 396 x 456, drawn keyed at (202, 35) of the screen: a clipboard with
// the heading band, the 5 x 3 grid of item sockets, the daily budget and days left with the
// minus and plus buttons, the start button, the progress bar's trough and the close button, each
// at the screen point the game uses for it.
void SpriteResearchPanel(const SpriteArgs& a) {
  Canvas& c = a.c;
  // Screen points to sheet points.
  const int dx = a.r.left - 202, dy = a.r.top - 35;
  auto R = [&](int l, int t, int r, int b) { return Rect{l + dx, t + dy, r + dx, b + dy}; };
  const Color board = Color::Hex(0xe9dfc8);
  Panel(c, R(206, 40, 594, 487), board, Shade(board, -0.12), Color::Hex(0x6a5a3a), 10, 2, Color::Hex(0xffffff));
  // The clip at the top and the heading band.
  Panel(c, R(360, 36, 440, 52), Color::Hex(0xc0c8d2), Color::Hex(0x7a8490), pal::ink, 3, 1);
  Panel(c, R(222, 60, 578, 98), Color::Hex(0x2c5f8c), Color::Hex(0x1c3f62), pal::ink, 5, 1, Color::Hex(0x6a9acc));
  Icon(c, "flask", R(232, 64, 262, 94), Color::Hex(0xffffff));
  // The grid: a socket at the overlay point of every position. Group A's page tabs, left of it,
  // are pictures of their own, since the other panels have a single page.
  Panel(c, R(338, 125, 504, 227), Color::Hex(0x3a4654), Color::Hex(0x262e38), pal::ink, 4, 1);
  for (int row = 0; row < 3; ++row)
    for (int col = 0; col < 5; ++col) {
      Rect s = R(341 + 32 * col, 129 + 32 * row, 371 + 32 * col, 159 + 32 * row);
      c.FillRect(s, Color::Hex(0x1a2028));
      c.FrameRect(s, Color::Hex(0x5a6878), 1);
    }
  FontSpec small;
  small.size = 11;
  Text(c, R(218, 150, 314, 166), "Choose an item,", small, Color::Hex(0x4a3e2a), Align::Center);
  Text(c, R(218, 166, 314, 182), "set the budget,", small, Color::Hex(0x4a3e2a), Align::Center);
  Text(c, R(218, 182, 314, 198), "then start.", small, Color::Hex(0x4a3e2a), Align::Center);
  // The budget and days rows.
  c.FillRect(R(290, 244, 546, 294), Color::Hex(0xd8ccb0));
  c.FrameRect(R(290, 244, 546, 294), Color::Hex(0x9a8a64), 1);
  c.FillRect(R(442, 252, 500, 270), Color::Hex(0xfffaf0));
  c.FrameRect(R(442, 252, 500, 270), Color::Hex(0x8a7a58), 1);
  c.FillRect(R(452, 272, 500, 290), Color::Hex(0xfffaf0));
  c.FrameRect(R(452, 272, 500, 290), Color::Hex(0x8a7a58), 1);
  for (int bx : {506, 526}) {
    Rect btn = R(bx, 254, bx + 15, 269);
    ButtonFace(c, btn, Color::Hex(0x4d6fa8), false, 2);
    Icon(c, bx == 506 ? "minus" : "plus", btn.Inset(2), pal::white);
  }
  // The start button and the trough of the progress bar.
  ButtonFace(c, R(325, 302, 505, 323), Color::Hex(0xd8a040), false, 4);
  c.FillRect(R(323, 330, 507, 355), Color::Hex(0x5a4a30));
  c.FillRect(R(325, 332, 505, 353), Color::Hex(0x2a3038));
  // The close button.
  ButtonFace(c, R(555, 452, 590, 474), Color::Hex(0xb04030), false, 3);
  Icon(c, "close", R(564, 455, 581, 471), pal::white);
}

// A page tab of the panel with its page's number, text=N: 20 x 22, 6 pixels inside its cell.
void SpriteResearchTab(const SpriteArgs& a) {
  const Rect tab = a.r.Inset(6);
  Panel(a.c, tab, Color::Hex(0x7fb0e0), Color::Hex(0x3f74b0), pal::ink, 3, 1);
  const Rect face{tab.left, tab.top + 1, tab.right, tab.bottom - 1};
  Label(a.c, face, a.p.Str("text"), 13, pal::white, true, Align::Center, pal::ink);
}

// A feature's icon (28 x 28): a tile in its group's colour with the feature's short mark.
// item=N, or first=N with a repeat (item = first + index).
void SpriteFeatureIcon(const SpriteArgs& a) {
  int item = a.p.Has("item") ? a.p.Integer("item", 0) : a.p.Integer("first", 0) + a.p.Integer("index", 0);
  if (item < 25 || item > 65) a.p.Fail("item must be 25..65");
  const char* mark = nullptr;
  Color base;
  if (item <= 44) {
    static const char* const a_[] = {"MENU", "KEYS", "LVL", "2D",  "SAVE", "AI",  "OPT", "MSE", "PHY",  "SCRL",
                                     "NET",  "EDIT", "FX",  "AI+", "ANIM", "RPL", "2P",  "HI",  "AI++", "3D"};
    mark = a_[item - 25];
    base = Color::Hex(0x2e7d4f);
  } else if (item <= 54) {
    static const char* const b_[] = {"4c", "16c", "64c", "256", "FILM", "HiC", "BKG", "TrC", "CUT", "PHO"};
    mark = b_[item - 45];
    base = Color::Hex(0xd35400);
  } else {
    static const char* const c_[] = {"BEEP", "JNG", "CHIP", "TUNE", "SMP", "SYN", "VOX", "BAND", "AMB", "SUR", "ORCH"};
    mark = c_[item - 55];
    base = Color::Hex(0x8e44ad);
  }
  a.c.ClearRect(a.r, pal::ink);
  Panel(a.c, a.r.Inset(1), Shade(base, 0.3), Shade(base, -0.25), Color{0, 0, 0, 0}, 3, 1, Shade(base, 0.65));
  FontSpec f;
  f.size = std::string(mark).size() <= 2 ? 13 : std::string(mark).size() == 3 ? 10 : 8;
  f.bold = true;
  // The mark stands a little above the middle, clear of the corner where the lock's padlock goes.
  const Rect markBox = a.r.Offset(0, -3);
  Text(a.c, markBox.Offset(1, 1), mark, f, Shade(base, -0.6), Align::Center);
  Text(a.c, markBox, mark, f, pal::white, Align::Center);
}

// The overlays of the grid, 30 x 30 and keyed: kind=lock (a small padlock in a corner),
// kind=available (a green frame with a plus badge) and kind=highlight with frame=1..7 (a frame
// that swells and glows).
void SpriteGridOverlay(const SpriteArgs& a) {
  Canvas& c = a.c;
  const Rect r = a.r;
  const std::string kind = a.p.Need("overlay");
  if (kind == "lock") {
    // Only a small padlock on a dark plate in the icon's lower right corner, below the item's
    // mark: the game dims the icon itself, so that its mark stays readable.
    Rect pad{r.right - 10, r.bottom - 11, r.right - 1, r.bottom - 1};
    c.FillRect(pad, Color::Hex(0x202428));
    Icon(c, "lock", pad.Inset(1), Color::Hex(0xf2c14e));
  } else if (kind == "available") {
    c.FrameRect(r, Color::Hex(0x20a040), 1);
    c.FrameRect(r.Inset(1), Color::Hex(0x6cff9a), 1);
    Rect badge{r.left + 1, r.top + 1, r.left + 11, r.top + 11};
    c.FillRect(badge, Color::Hex(0x20a040));
    Icon(c, "plus", badge, pal::white);
  } else if (kind == "highlight") {
    int f = a.p.Integer("frame", a.p.Integer("index", 0) + 1);
    if (f < 1 || f > 7) a.p.Fail("frame must be 1..7");
    double glow = std::sin((f - 1) * kPi / 6);  // 0 .. 1 .. 0 over the seven frames
    int width = 1 + static_cast<int>(std::lround(glow * 2));
    Color col = Mix(Color::Hex(0xffa020), Color::Hex(0xfff4a0), glow);
    c.FrameRect(r, col, width);
    c.FrameRect(r.Inset(width), Color::Hex(0x8a4a00), 1);
  } else {
    a.p.Fail("overlay must be lock, available or highlight");
  }
}

// The kinds this file draws.
const SpriteKinds kLabKinds{
    {"lab", SpriteLab},
    {"research_panel", SpriteResearchPanel},
    {"research_tab", SpriteResearchTab},
    {"feature_icon", SpriteFeatureIcon},
    {"grid_overlay", SpriteGridOverlay},
};

}  // namespace
