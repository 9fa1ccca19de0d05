// The screenshots of the genre sheets: one picture of a game of a genre, the
// higher its number the later its technique. Pictures 1..4 are chunky (a
// quarter of the resolution, 64 colours), 5..9 a third with 512 colours,
// 10..15 half the resolution, 16..25 full resolution and full colour. Each
// shows its number in the game's own display ("STAGE 7").
#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>
#include <vector>

#include "art.h"
#include "genres.h"
#include "sprites.h"

namespace {

constexpr double kPi = 3.14159265358979323846;

// A drawing in unit coordinates (0..1 across and down) on a canvas of any size.
struct Shot {
  Canvas& c;
  double W, H;
  Rng rng;
  int cell;  // 1..25
  double t;  // 0 for the first picture, 1 for the last

  Pt P(double u, double v) const { return {u * W, v * H}; }
  double Px(double u) const { return std::max(1.0, u * W); }
  void FilledRect(double u0, double v0, double u1, double v1, Color col) const {
    c.Fill(RectShape(u0 * W, v0 * H, u1 * W, v1 * H), col);
  }
  void FilledRect(double u0, double v0, double u1, double v1, const Paint& p) const {
    c.Fill(RectShape(u0 * W, v0 * H, u1 * W, v1 * H), p);
  }
  void Vgrad(double u0, double v0, double u1, double v1, Color top, Color bottom) const {
    FilledRect(u0, v0, u1, v1, Linear(P(0, v0), top, P(0, v1), bottom));
  }
  void FilledEllipse(double cu, double cv, double ru, double rv, Color col) const {
    c.Fill(Ellipse(cu * W, cv * H, ru * W, rv * H), col);
  }
  void FilledEllipse(double cu, double cv, double ru, double rv, const Paint& p) const {
    c.Fill(Ellipse(cu * W, cv * H, ru * W, rv * H), p);
  }
  void Poly(std::initializer_list<Pt> uv, Color col) const {
    std::vector<Pt> pts;
    for (const Pt& q : uv) pts.push_back(P(q.x, q.y));
    c.Fill(Polygon(pts), col);
  }
  void Line(double u0, double v0, double u1, double v1, double widthU, Color col) const {
    c.Fill(Capsule(P(u0, v0), P(u1, v1), std::max(0.5, widthU * W / 2)), col);
  }
  double Unit() { return rng.Unit(); }
  double Range(double lo, double hi) { return lo + (hi - lo) * rng.Unit(); }
  int Pick(int n) { return rng.Range(0, n - 1); }
  // Later pictures hold more: from `few` on the first to `many` on the last.
  int Count(int few, int many) const { return few + static_cast<int>(std::lround((many - few) * t)); }
};

Color Hex(uint32_t v) { return Color::Hex(v); }

// A small lit sphere (balls, gems, coins).
void Sphere(const Shot& s, double cu, double cv, double ru, Color col) {
  Pt centre = s.P(cu, cv);
  double r = ru * s.W;
  if (s.cell >= 10)
    s.c.Fill(Ellipse(centre.x, centre.y, r, r),
             Radial({centre.x - r * 0.35, centre.y - r * 0.35}, r * 1.3, Shade(col, 0.55), Shade(col, -0.35)));
  else
    s.c.Fill(Ellipse(centre.x, centre.y, r, r), col);
}

// A standing figure: legs, body, arms, head; `lean` tips the body, `reach` lifts the front arm.
void Figure(const Shot& s, double cu, double footV, double heightV, Color suit, Color skin, double lean = 0,
            double reach = 0, int facing = 1) {
  const double h = heightV * s.H;  // pixels
  const Pt foot = s.P(cu, footV);
  const Pt hip{foot.x + lean * h * 0.08, foot.y - h * 0.42};
  const Pt neck{hip.x + lean * h * 0.12, foot.y - h * 0.76};
  const Color dark = Shade(suit, -0.35);
  auto limb = [&](Pt a, Pt b, double w, Color col) { s.c.Fill(Capsule(a, b, std::max(0.6, w * h)), col); };
  limb(hip, {foot.x - h * 0.1 - lean * h * 0.05, foot.y - h * 0.03}, 0.075, dark);
  limb(hip, {foot.x + h * 0.1 + lean * h * 0.1, foot.y - h * 0.03}, 0.075, dark);
  const Pt shoulder{neck.x, neck.y + h * 0.05};
  limb(shoulder, {shoulder.x - facing * h * 0.14, shoulder.y + h * 0.24}, 0.055, Shade(suit, -0.15));
  s.c.Fill(RoundRect(std::min(hip.x, neck.x) - h * 0.14, neck.y, std::max(hip.x, neck.x) + h * 0.14, hip.y + h * 0.04,
                     h * 0.06),
           suit);
  limb(shoulder, {shoulder.x + facing * h * (0.2 + 0.06 * reach), shoulder.y + h * (0.2 - 0.3 * reach)}, 0.055, suit);
  s.c.Fill(Ellipse(neck.x + facing * h * 0.02, neck.y - h * 0.1, h * 0.12, h * 0.12), skin);
  if (s.cell >= 10)
    s.c.Fill(Ellipse(neck.x + facing * h * 0.07, neck.y - h * 0.12, std::max(0.5, h * 0.02), std::max(0.5, h * 0.025)),
             Color::Hex(0x101010));
}

const Color kSkins[] = {Hex(0xf0c8a0), Hex(0xc89060), Hex(0x8a5a3a), Hex(0xffdcb8)};

// 1: a tilting board with a steel ball, walls, holes and the goal.
void DrawSkill(Shot& s) {
  s.FilledRect(0, 0, 1, 1, Hex(0x4a2a12));
  s.FilledRect(0.02, 0.03, 0.98, 0.97, Hex(0x7a4a22));
  s.Vgrad(0.05, 0.06, 0.95, 0.94, Hex(0xe0b070), Hex(0xb07a3c));
  if (s.cell >= 10) {
    for (int k = 0; k < 14; ++k) s.Line(0.05, 0.08 + k * 0.065, 0.95, 0.1 + k * 0.065, 0.003, Color{120, 70, 30, 50});
  }
  const int cols = 4 + s.cell / 5, rows = 3 + s.cell / 7;
  const double cw = 0.9 / cols, ch = 0.88 / rows;
  auto cellU = [&](int i) { return 0.05 + cw * (i + 0.5); };
  auto cellV = [&](int j) { return 0.06 + ch * (j + 0.5); };
  Color wall = Hex(0x6a3c18);
  const double tw = 0.012, th = 0.016;
  // Later boards cast a shadow below and right of each wall.
  for (int pass = s.cell >= 10 ? 0 : 1; pass < 2; ++pass) {
    Rng walls(static_cast<uint32_t>(s.cell * 7 + 3));
    const double dx = pass ? 0 : 0.008, dy = pass ? 0 : 0.012;
    const Color col = pass ? wall : Color{60, 30, 10, 90};
    for (int i = 1; i < cols; ++i)
      for (int j = 0; j < rows; ++j)
        if (walls.Unit() < 0.38)
          s.FilledRect(0.05 + cw * i - tw + dx, 0.06 + ch * j + dy, 0.05 + cw * i + tw + dx, 0.06 + ch * (j + 1) + dy,
                       col);
    for (int j = 1; j < rows; ++j)
      for (int i = 0; i < cols; ++i)
        if (walls.Unit() < 0.38)
          s.FilledRect(0.05 + cw * i + dx, 0.06 + ch * j - th + dy, 0.05 + cw * (i + 1) + dx, 0.06 + ch * j + th + dy,
                       col);
  }
  const int holes = s.Count(2, 9);
  for (int k = 0; k < holes; ++k) {
    double u = cellU(s.Pick(cols)), v = cellV(s.Pick(rows));
    s.FilledEllipse(u, v, cw * 0.26, ch * 0.26, Hex(0x3a2410));
    s.FilledEllipse(u, v, cw * 0.2, ch * 0.2, Hex(0x080402));
  }
  // The goal in the far corner, the ball near the start.
  s.FilledEllipse(cellU(cols - 1), cellV(rows - 1), cw * 0.28, ch * 0.28, Hex(0x2e8a3a));
  s.FilledEllipse(cellU(cols - 1), cellV(rows - 1), cw * 0.14, ch * 0.14, Hex(0xa8f0a0));
  if (s.cell >= 10) s.FilledEllipse(cellU(0) + 0.02, cellV(0) + 0.03, cw * 0.2, ch * 0.14, Color{40, 20, 5, 90});
  Sphere(s, cellU(0), cellV(0), std::min(cw, ch * s.H / s.W) * 0.22, Hex(0xb8c0cc));
}

// An enemy fighter seen from above, nose down: a diamond hull with swept wings.
void Fighter(const Shot& s, double cu, double cv, double size, Color col) {
  double w = size, h = size * s.W / s.H;
  s.Poly({{cu, cv + h * 0.6}, {cu + w * 0.5, cv - h * 0.3}, {cu, cv - h * 0.1}, {cu - w * 0.5, cv - h * 0.3}},
         Shade(col, -0.25));
  s.Poly({{cu, cv + h * 0.7}, {cu + w * 0.16, cv - h * 0.4}, {cu - w * 0.16, cv - h * 0.4}}, col);
  s.FilledEllipse(cu, cv + h * 0.05, w * 0.07, h * 0.1, Color::Hex(0xa0f0ff));
}

// 2: a space shooter scrolling upwards: stars, a planet, enemy fighters in formation, the player's
// ship, shots.
void DrawArcade(Shot& s) {
  s.Vgrad(0, 0, 1, 1, Hex(0x02020c), s.cell >= 10 ? Hex(0x141040) : Hex(0x02020c));
  for (int k = 0, n = s.Count(20, 70); k < n; ++k) {
    double b = s.Unit();
    s.FilledEllipse(s.Unit(), s.Unit(), 0.004 + 0.004 * b, 0.005 + 0.004 * b, Mix(Hex(0x6070a0), Hex(0xffffff), b));
  }
  // A planet drifting past.
  double pu = s.Range(0.1, 0.9), pr = s.Range(0.12, 0.22);
  const Color planets[] = {Hex(0xc06a3a), Hex(0x3a8ac0), Hex(0x8a6ac0), Hex(0x5aa05a)};
  Color pc = planets[s.cell % 4];
  if (s.cell >= 10) {
    Pt c = s.P(pu, 0.62);
    s.c.Fill(Ellipse(c.x, c.y, pr * s.W, pr * s.W),
             Radial({c.x - pr * s.W * 0.4, c.y - pr * s.W * 0.4}, pr * s.W * 1.6, Shade(pc, 0.3), Shade(pc, -0.7)));
  } else {
    s.FilledEllipse(pu, 0.62, pr, pr * s.W / s.H, pc);
  }
  // Two or more formations: a V and a line.
  const Color hulls[] = {Hex(0xe04a4a), Hex(0xe0c040), Hex(0x50c0e0), Hex(0xc070f0)};
  const int flights = 1 + s.cell / 7;
  for (int f = 0; f < flights; ++f) {
    double cu = s.Range(0.2, 0.8), cv = 0.12 + f * 0.12;
    int n = 3 + s.Pick(3);
    Color col = hulls[(s.cell + f) % 4];
    for (int k = 0; k < n; ++k) {
      double side = (k % 2 ? 1 : -1) * ((k + 1) / 2);
      double v = f % 2 ? cv : cv - std::fabs(side) * 0.05;
      Fighter(s, cu + side * 0.1, v, s.cell < 10 ? 0.1 : 0.07, col);
    }
  }
  // Enemy fire, and an explosion in the later pictures.
  for (int k = 0, n = s.Count(2, 7); k < n; ++k)
    s.FilledEllipse(s.Range(0.1, 0.9), s.Range(0.3, 0.7), 0.01, 0.012, Hex(0xff6a40));
  if (s.cell >= 8) {
    Pt e = s.P(s.Range(0.2, 0.8), s.Range(0.2, 0.45));
    s.c.Fill(StarShape(e, s.W * 0.07, s.W * 0.03, 8, s.Unit()), Hex(0xffa030));
    s.c.Fill(StarShape(e, s.W * 0.04, s.W * 0.015, 8), Hex(0xfff0a0));
  }
  // The player's ship with its exhaust and two laser shots.
  double shipU = s.Range(0.25, 0.75);
  s.Poly({{shipU, 0.76}, {shipU + 0.05, 0.9}, {shipU - 0.05, 0.9}}, Hex(0xd0e0ff));
  s.Poly({{shipU - 0.12, 0.9}, {shipU - 0.02, 0.82}, {shipU + 0.02, 0.82}, {shipU + 0.12, 0.9}}, Hex(0x5070c0));
  s.FilledEllipse(shipU, 0.93, 0.015, 0.03, Hex(0xffb040));
  for (int k = 0; k < 2; ++k) {
    double u = shipU + (k ? 0.05 : -0.05);
    s.FilledRect(u - 0.005, 0.55 + k * 0.08, u + 0.005, 0.63 + k * 0.08, Hex(0x80ff80));
  }
}

// 3: a board of coloured stones to match, a marked stone and the next piece.
void DrawPuzzle(Shot& s) {
  s.Vgrad(0, 0, 1, 1, Hex(0x2a1050), Hex(0x602070));
  const Color stones[] = {Hex(0xe04040), Hex(0x40a0f0), Hex(0xf0d040), Hex(0x50d060), Hex(0xc060e0), Hex(0xf08a30)};
  const int kinds = 3 + std::min(3, s.cell / 6);
  const int cols = 6, rows = 7;
  const double l = 0.06, top = 0.08, cw = 0.095, ch = 0.12;
  s.FilledRect(l - 0.02, top - 0.02, l + cols * cw + 0.02, top + rows * ch + 0.02, Hex(0x100820));
  for (int j = 0; j < rows; ++j)
    for (int i = 0; i < cols; ++i) {
      if (j < 2 && s.Unit() < 0.6) continue;
      Color col = stones[s.Pick(kinds)];
      double u0 = l + i * cw + 0.008, v0 = top + j * ch + 0.01;
      if (s.cell >= 10) {
        s.c.Fill(RoundRect(u0 * s.W, v0 * s.H, (u0 + cw - 0.016) * s.W, (v0 + ch - 0.02) * s.H, s.W * 0.015),
                 Linear(s.P(0, v0), Shade(col, 0.35), s.P(0, v0 + ch), Shade(col, -0.3)));
        if (s.cell >= 16)
          s.FilledEllipse(u0 + cw * 0.3, v0 + ch * 0.28, cw * 0.15, ch * 0.1, Color{255, 255, 255, 150});
      } else {
        // Whole pixels with a gap of one.
        const int x0 = static_cast<int>((l + i * cw) * s.W) + 1, y0 = static_cast<int>((top + j * ch) * s.H) + 1;
        const int x1 = static_cast<int>((l + (i + 1) * cw) * s.W), y1 = static_cast<int>((top + (j + 1) * ch) * s.H);
        s.c.FillRect({x0, y0, x1, y1}, col);
      }
    }
  int si = s.Pick(cols), sj = 2 + s.Pick(rows - 2);
  s.c.FrameRect({static_cast<int>((l + si * cw) * s.W), static_cast<int>((top + sj * ch) * s.H),
                 static_cast<int>((l + (si + 1) * cw) * s.W) + 1, static_cast<int>((top + (sj + 1) * ch) * s.H) + 1},
                Hex(0xffffff), std::max(1, static_cast<int>(s.W / 100)));
  // The side panel: the next piece and the score bars.
  s.FilledRect(0.7, 0.08, 0.95, 0.5, Hex(0x180c30));
  for (int k = 0; k < 3; ++k) s.FilledRect(0.76 + k * 0.05, 0.22, 0.8 + k * 0.05, 0.28, stones[(s.cell + k) % kinds]);
  for (int k = 0; k < 3; ++k)
    s.FilledRect(0.72, 0.6 + k * 0.1, 0.72 + 0.22 * (0.3 + 0.7 * s.Unit()), 0.65 + k * 0.1, Hex(0xa080e0));
}

// 4: a side-scrolling jump game: sky, hills, ground, platforms, coins, the hero and a beetle.
void DrawPlatform(Shot& s) {
  s.Vgrad(0, 0, 1, 0.8, Hex(0x4a90e8), Hex(0xa8d8ff));
  for (int k = 0, n = s.Count(1, 4); k < n; ++k) {
    double u = s.Range(0.05, 0.9), v = s.Range(0.08, 0.3);
    s.FilledEllipse(u, v, 0.07, 0.04, Hex(0xffffff));
    s.FilledEllipse(u + 0.05, v + 0.01, 0.05, 0.035, Hex(0xffffff));
  }
  if (s.cell >= 6) {
    for (int k = 0; k < 3; ++k) s.FilledEllipse(0.15 + k * 0.35 + s.Range(-0.05, 0.05), 0.82, 0.2, 0.16, Hex(0x60b060));
  }
  // Ground of bricks with grass.
  s.FilledRect(0, 0.82, 1, 1, Hex(0xa05a28));
  s.FilledRect(0, 0.8, 1, 0.84, Hex(0x40b040));
  for (int k = 0; k < 10; ++k) s.FilledRect(k * 0.1, 0.9, k * 0.1 + 0.004, 1, Hex(0x6a3a18));
  s.FilledRect(0, 0.91, 1, 0.915, Hex(0x6a3a18));
  std::vector<std::pair<double, double>> platforms;
  for (int k = 0, n = s.Count(2, 4); k < n; ++k) {
    double u = 0.04 + k * 0.22 + s.Range(0, 0.05), v = s.Range(0.4, 0.64), w = s.Range(0.14, 0.2);
    platforms.push_back({u + w / 2, v});
    s.FilledRect(u, v, u + w, v + 0.06, Hex(0xc87838));
    s.FilledRect(u, v, u + w, v + 0.015, Hex(0x50c050));
    for (int c = 0; c < 3; ++c) Sphere(s, u + w * (0.25 + 0.25 * c), v - 0.07, 0.018, Hex(0xf8d030));
  }
  // A crate and the goal post.
  s.FilledRect(0.78, 0.7, 0.86, 0.8, Hex(0xb87830));
  s.Line(0.78, 0.7, 0.86, 0.8, 0.01, Hex(0x6a4018));
  s.Line(0.86, 0.7, 0.78, 0.8, 0.01, Hex(0x6a4018));
  // The hero, blue with a yellow scarf, in the middle of a jump.
  double hu = platforms.empty() ? 0.3 : platforms[0].first, hv = platforms.empty() ? 0.7 : platforms[0].second - 0.1;
  Figure(s, hu, hv, 0.2, Hex(0x2850d0), kSkins[0], 0.2, 1.0);
  s.Line(hu - 0.01, hv - 0.15, hu - 0.05, hv - 0.13, 0.015, Hex(0xf0d020));
  // A beetle on the ground, the goal flag at the end.
  double bu = s.Range(0.45, 0.7);
  s.FilledEllipse(bu, 0.76, 0.06, 0.05, Hex(0x7a2a8a));
  s.FilledEllipse(bu - 0.03, 0.74, 0.012, 0.016, Hex(0xffffff));
  s.FilledRect(bu - 0.05, 0.79, bu - 0.02, 0.81, Hex(0x301030));
  s.FilledRect(bu + 0.02, 0.79, bu + 0.05, 0.81, Hex(0x301030));
  s.FilledRect(0.93, 0.3, 0.94, 0.8, Hex(0xe0e0e0));
  s.Poly({{0.94, 0.3}, {0.99, 0.35}, {0.94, 0.4}}, Hex(0xf04040));
}

// 5: a role-playing game: the party on a map of grass, trees, water and a hut, with its hit and
// magic points.
void DrawRpg(Shot& s) {
  const double tile = 1.0 / 10;
  for (int j = 0; j < 7; ++j)
    for (int i = 0; i < 10; ++i) {
      Color g = Mix(Hex(0x3c8a34), Hex(0x5aa848), s.cell >= 5 ? s.Unit() : 0.5);
      s.FilledRect(i * tile, j * tile * 1.2, (i + 1) * tile, (j + 1) * tile * 1.2, g);
    }
  // A path, a pond and a hut.
  double pathV = s.Range(0.35, 0.5);
  s.FilledRect(0, pathV, 1, pathV + 0.08, Hex(0xd8b878));
  double pu = s.Range(0.6, 0.8);
  s.FilledEllipse(pu, 0.2, 0.12, 0.1, Hex(0x3070d0));
  if (s.cell >= 10) s.FilledEllipse(pu - 0.03, 0.17, 0.05, 0.03, Hex(0x80b0f0));
  double hu = s.Range(0.1, 0.3);
  s.FilledRect(hu, 0.14, hu + 0.14, 0.28, Hex(0xb07840));
  s.Poly({{hu - 0.02, 0.15}, {hu + 0.07, 0.05}, {hu + 0.16, 0.15}}, Hex(0xa03020));
  s.FilledRect(hu + 0.05, 0.2, hu + 0.09, 0.28, Hex(0x4a2810));
  for (int k = 0, n = s.Count(4, 12); k < n; ++k) {
    double u = s.Unit(), v = s.Range(0.05, 0.66);
    if (std::fabs(v - pathV - 0.04) < 0.08) continue;
    s.FilledRect(u - 0.008, v, u + 0.008, v + 0.05, Hex(0x5a3a18));
    Sphere(s, u, v - 0.01, 0.035, Hex(0x1f6a24));
  }
  // The party walking the path.
  const Color suits[] = {Hex(0xc03030), Hex(0x3050c0), Hex(0xe0e0e0)};
  double startU = s.Range(0.25, 0.55);
  for (int k = 0; k < 3; ++k) Figure(s, startU + k * 0.07, pathV + 0.07, 0.14, suits[k], kSkins[k], 0, 0);
  // The status panel: three rows of hit points and magic.
  s.FilledRect(0, 0.72, 1, 1, Hex(0x101850));
  s.c.FrameRect({0, static_cast<int>(0.72 * s.H), static_cast<int>(s.W), static_cast<int>(s.H)}, Hex(0xe0e0ff), 1);
  for (int k = 0; k < 3; ++k) {
    double v = 0.78 + k * 0.07;
    s.FilledRect(0.05, v, 0.11, v + 0.04, suits[k]);
    s.FilledRect(0.16, v, 0.16 + 0.4 * s.Range(0.3, 1), v + 0.035, Hex(0xe04040));
    s.FilledRect(0.62, v, 0.62 + 0.3 * s.Range(0.2, 1), v + 0.035, Hex(0x4080f0));
  }
}

// 6: an adventure: a room with a window, door, table and lamp, the hero and a verb bar.
void DrawAdventure(Shot& s) {
  const Color walls[] = {Hex(0x8a6a9a), Hex(0x6a8aa0), Hex(0xa08060), Hex(0x70906a)};
  Color wall = walls[s.cell % 4];
  s.Vgrad(0, 0, 1, 0.6, Shade(wall, 0.1), Shade(wall, -0.15));
  s.Vgrad(0, 0.6, 1, 0.78, Hex(0x6a4a2a), Hex(0x4a3018));
  // A window on the evening, a door, a picture.
  double wu = s.Range(0.08, 0.35);
  s.FilledRect(wu, 0.1, wu + 0.22, 0.4, Hex(0x3a2a1a));
  s.Vgrad(wu + 0.015, 0.12, wu + 0.205, 0.38, Hex(0x203070), Hex(0xf08a50));
  if (s.cell >= 6) s.FilledEllipse(wu + 0.15, 0.2, 0.02, 0.025, Hex(0xfff0c0));
  s.Line(wu + 0.11, 0.12, wu + 0.11, 0.38, 0.01, Hex(0x3a2a1a));
  const bool doorRight = s.cell % 3 != 1;
  const double du = doorRight ? 0.72 : 0.02;
  s.FilledRect(du, 0.18, du + 0.16, 0.6, Hex(0x5a3418));
  s.FilledEllipse(du + (doorRight ? 0.13 : 0.03), 0.4, 0.01, 0.012, Hex(0xe0c060));
  if (s.cell % 2 == 0) {
    // A bookshelf.
    double bu = doorRight ? 0.9 : 0.82;
    s.FilledRect(bu, 0.2, bu + 0.1, 0.6, Hex(0x4a2a12));
    for (int k = 0; k < 4; ++k)
      for (int b = 0; b < 4; ++b)
        s.FilledRect(bu + 0.01 + b * 0.022, 0.23 + k * 0.09, bu + 0.028 + b * 0.022, 0.3 + k * 0.09,
                     kSkins[(k + b + s.cell) % 4]);
  } else {
    // A plant in a pot.
    double bu = doorRight ? 0.93 : 0.85;
    s.FilledRect(bu - 0.03, 0.52, bu + 0.03, 0.6, Hex(0xa04a2a));
    for (int k = 0; k < 5; ++k)
      s.FilledEllipse(bu + s.Range(-0.04, 0.04), s.Range(0.36, 0.5), 0.03, 0.04, Hex(0x2a7a2a));
  }
  s.FilledRect(wu + 0.3, 0.15, wu + 0.42, 0.27, Hex(0xc0a040));
  s.FilledRect(wu + 0.31, 0.165, wu + 0.41, 0.255, Hex(0x406a3a));
  // Table with a lamp and a key.
  s.FilledRect(0.45, 0.48, 0.68, 0.52, Hex(0x7a4a20));
  s.FilledRect(0.47, 0.52, 0.49, 0.66, Hex(0x5a3418));
  s.FilledRect(0.64, 0.52, 0.66, 0.66, Hex(0x5a3418));
  s.Poly({{0.5, 0.36}, {0.56, 0.36}, {0.58, 0.42}, {0.48, 0.42}}, Hex(0xf0d070));
  s.FilledRect(0.525, 0.42, 0.535, 0.48, Hex(0x404040));
  if (s.cell >= 10) s.FilledEllipse(0.53, 0.45, 0.12, 0.08, Color{255, 230, 150, 50});
  s.FilledRect(0.6, 0.465, 0.63, 0.48, Hex(0xf0c020));
  Figure(s, s.Range(0.2, 0.4), 0.74, 0.34, Hex(0x3a5a9a), kSkins[s.cell % 4], 0, 0.3);
  // The verb bar.
  s.FilledRect(0, 0.78, 1, 1, Hex(0x101018));
  for (int k = 0; k < 4; ++k) s.FilledRect(0.03 + k * 0.16, 0.83, 0.17 + k * 0.16, 0.94, Hex(0x303048));
  for (int k = 0; k < 3; ++k) s.FilledRect(0.68 + k * 0.1, 0.82, 0.76 + k * 0.1, 0.95, Hex(0x483828));
}

// 7: a turn-based strategy map of hexes: plains, forest, water and hills, two armies.
void DrawStrategy(Shot& s) {
  s.FilledRect(0, 0, 1, 1, Hex(0x1a2430));
  const int cols = 6 + s.cell / 5, rows = 5 + s.cell / 6;
  const double hw = 1.0 / (cols + 0.5), hh = 1.0 / (rows * 0.75 + 0.25);
  const Color terrain[] = {Hex(0x8ab04a), Hex(0x3a7a30), Hex(0x3a70c0), Hex(0xa08a60), Hex(0xd8c880)};
  for (int j = 0; j < rows; ++j)
    for (int i = 0; i < cols; ++i) {
      double cu = hw * (i + 0.5 + (j % 2) * 0.5), cv = hh * (0.5 + j * 0.75);
      double n = std::sin(i * 0.9 + s.cell) + std::cos(j * 1.3 - s.cell * 0.5);
      Color col = terrain[n > 1.2 ? 2 : n > 0.5 ? 1 : n < -1.2 ? 3 : n < -0.8 ? 4 : 0];
      std::vector<Pt> pts;
      for (int k = 0; k < 6; ++k) {
        double a = kPi / 3 * k + kPi / 6;
        pts.push_back(s.P(cu + std::cos(a) * hw * 0.5, cv + std::sin(a) * hh * 0.5));
      }
      s.c.Fill(Polygon(pts), col);
      if (s.cell >= 8)
        s.c.Fill(Stroke({pts[0], pts[1], pts[2], pts[3], pts[4], pts[5], pts[0]}, 0.5), Color{0, 0, 0, 70});
      // The armies: red in the west, blue in the east.
      if (col == terrain[0] && s.Unit() < 0.18) {
        Color army = cu < 0.5 ? Hex(0xd03030) : Hex(0x3050d0);
        s.FilledRect(cu - hw * 0.22, cv - hh * 0.18, cu + hw * 0.22, cv + hh * 0.18, army);
        s.Line(cu + hw * 0.22, cv - hh * 0.18, cu + hw * 0.22, cv - hh * 0.45, 0.008, Hex(0x202020));
        s.FilledRect(cu + hw * 0.22, cv - hh * 0.45, cu + hw * 0.4, cv - hh * 0.32, army);
      }
    }
}

// 8: sport: a football pitch, a tennis court or a running track, with the players.
void DrawSport(Shot& s) {
  int kind = s.cell % 3;
  // Each match of a kind is another fixture: other kits, another court or track.
  const int fixture = s.cell / 3;
  const Color kits[4][2] = {{Hex(0xe03030), Hex(0x2040d0)},
                            {Hex(0xf0f0f0), Hex(0x1a1a1a)},
                            {Hex(0xf0c020), Hex(0x1a2a7a)},
                            {Hex(0x8030c0), Hex(0xe07020)}};
  const Color* team = kits[fixture % 4];
  if (kind == 0) {
    const Color grass = fixture % 2 ? Hex(0x2f8a3a) : Hex(0x3a9a3a);
    for (int k = 0; k < 8; ++k) s.FilledRect(k / 8.0, 0, (k + 1) / 8.0, 1, k % 2 ? grass : Shade(grass, 0.12));
    Color chalk = Hex(0xf0f0f0);
    double lw = 0.008;
    s.c.FrameRect({static_cast<int>(0.04 * s.W), static_cast<int>(0.06 * s.H), static_cast<int>(0.96 * s.W),
                   static_cast<int>(0.94 * s.H)},
                  chalk, std::max(1, static_cast<int>(s.W / 150)));
    s.Line(0.5, 0.06, 0.5, 0.94, lw, chalk);
    s.c.Fill(Difference(Ellipse(0.5 * s.W, 0.5 * s.H, 0.1 * s.W, 0.13 * s.H),
                        Ellipse(0.5 * s.W, 0.5 * s.H, 0.1 * s.W - 1.2, 0.13 * s.H - 1.2)),
             chalk);
    s.FilledRect(0.04, 0.32, 0.16, 0.34, chalk);
    s.FilledRect(0.04, 0.66, 0.16, 0.68, chalk);
    s.FilledRect(0.15, 0.32, 0.16, 0.68, chalk);
    s.FilledRect(0.84, 0.32, 0.96, 0.34, chalk);
    s.FilledRect(0.84, 0.66, 0.96, 0.68, chalk);
    s.FilledRect(0.84, 0.32, 0.85, 0.68, chalk);
    for (int k = 0, n = s.Count(5, 11); k < n; ++k)
      for (int side = 0; side < 2; ++side) {
        double u = side ? s.Range(0.35, 0.92) : s.Range(0.08, 0.65), v = s.Range(0.12, 0.88);
        s.FilledEllipse(u, v, 0.016, 0.02, team[side]);
        s.FilledEllipse(u, v - 0.005, 0.008, 0.009, kSkins[k % 4]);
      }
    Sphere(s, s.Range(0.3, 0.7), s.Range(0.3, 0.7), 0.01, Hex(0xffffff));
  } else if (kind == 1) {
    // Hard court, grass, clay and an indoor court in turn.
    const Color surrounds[4] = {Hex(0x3a7a4a), Hex(0x2a6a2a), Hex(0xa0583a), Hex(0x4a4a5a)};
    const Color courts[4] = {Hex(0x3a6ab0), Hex(0x4aa04a), Hex(0xd0703a), Hex(0x6a4aa0)};
    s.FilledRect(0, 0, 1, 1, surrounds[fixture % 4]);
    s.Poly({{0.22, 0.12}, {0.78, 0.12}, {0.95, 0.95}, {0.05, 0.95}}, courts[fixture % 4]);
    Color chalk = Hex(0xf0f0f0);
    s.Line(0.22, 0.12, 0.78, 0.12, 0.008, chalk);
    s.Line(0.05, 0.95, 0.95, 0.95, 0.008, chalk);
    s.Line(0.22, 0.12, 0.05, 0.95, 0.008, chalk);
    s.Line(0.78, 0.12, 0.95, 0.95, 0.008, chalk);
    s.Line(0.5, 0.12, 0.5, 0.95, 0.006, chalk);
    s.FilledRect(0.12, 0.5, 0.88, 0.53, Hex(0xe0e0e0));
    s.FilledRect(0.12, 0.47, 0.13, 0.53, Hex(0x404040));
    s.FilledRect(0.87, 0.47, 0.88, 0.53, Hex(0x404040));
    // The near player serves from the left or the right of the court.
    const double nearU = fixture % 2 ? s.Range(0.62, 0.75) : s.Range(0.25, 0.38);
    Figure(s, s.Range(0.35, 0.6), 0.3, 0.16, team[0], kSkins[1], 0, 1);
    Figure(s, nearU, 0.9, 0.3, team[1], kSkins[fixture % 4], 0.2, 0.8, fixture % 2 ? -1 : 1);
    Sphere(s, s.Range(0.3, 0.7), s.Range(0.35, 0.6), 0.012, Hex(0xe0f040));
  } else {
    s.FilledRect(0, 0, 1, 1, Hex(0x3a8a3a));
    const Color lane = fixture % 2 ? Hex(0x3a5ab0) : Hex(0xc04830);
    for (int k = 0; k < 6; ++k) s.FilledRect(0, 0.25 + k * 0.1, 1, 0.34 + k * 0.1, lane);
    for (int k = 0; k <= 6; ++k) s.FilledRect(0, 0.245 + k * 0.1, 1, 0.255 + k * 0.1, Hex(0xf0f0f0));
    s.FilledRect(0.8, 0.25, 0.81, 0.85, Hex(0xf0f0f0));
    s.Vgrad(0, 0, 1, 0.2, Hex(0x606878), Hex(0x8a90a0));
    for (int k = 0, n = s.Count(20, 60); k < n; ++k)
      s.FilledEllipse(s.Unit(), s.Range(0.02, 0.18), 0.008, 0.012, kSkins[k % 4]);
    for (int k = 0; k < 5; ++k)
      Figure(s, s.Range(0.3, 0.75), 0.33 + k * 0.1, 0.16, team[k % 2], kSkins[k % 4], 0.5, 0.5);
  }
}

// 9: a fight: two fighters squaring up in an arena, their energy bars above.
void DrawFight(Shot& s) {
  const Color skies[] = {Hex(0xf08040), Hex(0x402070), Hex(0x80a0e0), Hex(0xa03040)};
  s.Vgrad(0, 0, 1, 0.7, Hex(0x201030), skies[s.cell % 4]);
  if (s.cell >= 6) {
    for (int k = 0; k < 4; ++k) s.FilledRect(0.1 + k * 0.25, 0.35, 0.14 + k * 0.25, 0.72, Hex(0x3a1a10));
    s.FilledRect(0.05, 0.32, 0.95, 0.36, Hex(0x5a2a18));
  }
  s.Vgrad(0, 0.7, 1, 1, Hex(0x8a6a4a), Hex(0x5a4030));
  if (s.cell >= 12) {
    for (int k = 0; k < 6; ++k) s.Line(k * 0.2, 0.7, k * 0.3 - 0.25, 1, 0.004, Color{0, 0, 0, 60});
  }
  const Color outfits[] = {Hex(0xf0f0f0), Hex(0xd03030), Hex(0x3050d0), Hex(0x208a40), Hex(0xe0a020), Hex(0x202020)};
  Color left = outfits[s.cell % 6], right = outfits[(s.cell + 3) % 6];
  double gap = s.Range(0.15, 0.3);
  Figure(s, 0.5 - gap, 0.92, 0.5, left, kSkins[s.cell % 4], 0.3, s.Unit() < 0.5 ? 1.2 : 0.2, 1);
  Figure(s, 0.5 + gap, 0.92, 0.5, right, kSkins[(s.cell + 1) % 4], -0.2, s.Unit() < 0.5 ? 1.0 : 0.1, -1);
  if (s.cell >= 16) {
    s.FilledEllipse(0.5 - gap * 0.2, 0.55, 0.04, 0.05, Color{255, 240, 160, 200});
    s.c.Fill(StarShape(s.P(0.5 - gap * 0.2, 0.55), s.W * 0.04, s.W * 0.015, 6), Hex(0xffffff));
  }
  // Energy bars.
  double lifeL = s.Range(0.2, 1), lifeR = s.Range(0.2, 1);
  s.FilledRect(0.04, 0.13, 0.44, 0.18, Hex(0x601010));
  s.FilledRect(0.04 + 0.4 * (1 - lifeL), 0.13, 0.44, 0.18, Hex(0xf0d020));
  s.FilledRect(0.56, 0.13, 0.96, 0.18, Hex(0x601010));
  s.FilledRect(0.56, 0.13, 0.56 + 0.4 * lifeR, 0.18, Hex(0xf0d020));
}

// 10: a flight simulator: the banked horizon through the windscreen and the instrument panel.
void DrawSimulation(Shot& s) {
  double bank = s.Range(-0.25, 0.25), pitch = s.Range(0.3, 0.45);
  // Each flight goes over other country at another hour: fields by day, the desert, snow at
  // noon, the sea at dusk.
  const int flight = s.cell % 4;
  const Color skyTop[4] = {Hex(0x3a6ad8), Hex(0x4a7ae0), Hex(0x5a80c8), Hex(0x2a2a6a)};
  const Color skyLow[4] = {Hex(0xb0d0f0), Hex(0xe8e0c0), Hex(0xe0e8f0), Hex(0xf0a060)};
  const Color ground[4] = {Hex(0x5a8a3a), Hex(0xd0b070), Hex(0xe8eef4), Hex(0x2a5a90)};
  const Color furrow[4] = {Hex(0x7aa04a), Hex(0xb09050), Hex(0xc0c8d8), Hex(0x4a7ab0)};
  s.Vgrad(0, 0, 1, 0.6, skyTop[flight], skyLow[flight]);
  double vL = pitch - bank * 0.5, vR = pitch + bank * 0.5;
  s.Poly({{0, vL}, {1, vR}, {1, 0.62}, {0, 0.62}}, ground[flight]);
  if (s.cell >= 6) {
    for (int k = 0; k < 6; ++k) {
      double f = (k + 1) / 7.0;
      s.Line(f, vL + (vR - vL) * f, f * 2 - 0.5, 0.62, 0.004, furrow[flight]);
    }
    // A lake, an oasis, a frozen lake, an island.
    const Color spot[4] = {Hex(0x3a70c0), Hex(0x3a8a4a), Hex(0x8ab0d0), Hex(0xc0a060)};
    s.FilledEllipse(0.7, pitch + 0.02, 0.06, 0.015, spot[flight]);
  }
  if (s.cell >= 12) {
    for (int k = 0; k < 3; ++k)
      s.FilledEllipse(s.Range(0.1, 0.9), s.Range(0.08, 0.2), 0.08, 0.025, Color{255, 255, 255, 200});
  }
  // The windscreen frame and the panel.
  s.Line(0.3, 0, 0.36, 0.6, 0.03, Hex(0x282828));
  s.Line(0.7, 0, 0.64, 0.6, 0.03, Hex(0x282828));
  s.Vgrad(0, 0.58, 1, 1, Hex(0x3a3a3a), Hex(0x1e1e1e));
  for (int k = 0; k < 5; ++k) {
    double u = 0.12 + k * 0.19, v = 0.78;
    s.FilledEllipse(u, v, 0.075, 0.1, Hex(0x101010));
    s.FilledEllipse(u, v, 0.065, 0.085, k == 2 ? Hex(0x2a4a8a) : Hex(0x202428));
    if (k == 2) {
      s.Poly({{u - 0.065, v + bank * 0.2}, {u + 0.065, v - bank * 0.2}, {u + 0.065, v + 0.085}, {u - 0.065, v + 0.085}},
             Hex(0x6a4a2a));
    } else {
      double a = s.Range(0, 2 * kPi);
      s.Line(u, v, u + std::cos(a) * 0.05, v + std::sin(a) * 0.065, 0.008, Hex(0xf0f0f0));
    }
  }
}

// 11: a business game: the company's figures, a bar chart, a line chart and a ledger.
void DrawEconomy(Shot& s) {
  s.FilledRect(0, 0, 1, 1, Hex(0x1a3a40));
  auto window = [&](double u0, double v0, double u1, double v1) {
    s.FilledRect(u0, v0, u1, v1, Hex(0xe8e8e0));
    s.FilledRect(u0, v0, u1, v0 + 0.05, Hex(0x2a5a8a));
  };
  window(0.04, 0.08, 0.55, 0.62);
  // Every other year the big window shows the bar chart of the sales, the others the market's
  // shares as a pie.
  if (s.cell % 2 == 0) {
    const int bars = s.Count(5, 10);
    double level = s.Range(0.2, 0.4);
    for (int k = 0; k < bars; ++k) {
      level = std::clamp(level + s.Range(-0.06, 0.1), 0.08, 0.45);
      double u = 0.07 + k * 0.45 / bars;
      Color col = s.cell >= 10 ? Mix(Hex(0x3a8a3a), Hex(0x80d060), k / double(bars)) : Hex(0x3a8a3a);
      s.FilledRect(u, 0.58 - level, u + 0.3 / bars, 0.58, col);
    }
  } else {
    const Color slices[5] = {Hex(0x3a8a3a), Hex(0xd03030), Hex(0x2a5a8a), Hex(0xe0a030), Hex(0x8a4ab0)};
    const Pt centre = s.P(0.295, 0.37);
    const double radius = std::min(0.2 * s.W, 0.22 * s.H);
    const int parts = 3 + s.cell % 3;
    const double first = s.Range(0, 2 * kPi);
    double start = first;
    for (int k = 0; k < parts; ++k) {
      const double stop = k + 1 == parts ? first + 2 * kPi : start + s.Range(0.6, 1.2) / parts * 2 * kPi;
      std::vector<Pt> wedge{centre};
      for (int step = 0; step <= 24; ++step) {
        const double angle = start + (stop - start) * step / 24.0;
        wedge.push_back({centre.x + std::cos(angle) * radius, centre.y + std::sin(angle) * radius});
      }
      s.c.Fill(Polygon(wedge), slices[k]);
      start = stop;
    }
  }
  window(0.6, 0.08, 0.96, 0.45);
  std::vector<Pt> pts;
  double y = 0.36;
  for (int k = 0; k <= 8; ++k) {
    y = std::clamp(y + s.Range(-0.05, 0.03), 0.17, 0.42);
    pts.push_back(s.P(0.62 + k * 0.04, y));
  }
  s.c.Fill(Stroke(pts, std::max(0.7, s.W * 0.005)), Hex(0xd03030));
  window(0.6, 0.5, 0.96, 0.94);
  for (int k = 0; k < 6; ++k) {
    s.FilledRect(0.63, 0.6 + k * 0.055, 0.75, 0.62 + k * 0.055, Hex(0x707070));
    s.FilledRect(0.8, 0.6 + k * 0.055, 0.8 + s.Range(0.05, 0.13), 0.62 + k * 0.055,
                 k % 2 ? Hex(0xb03030) : Hex(0x205a20));
  }
  // A factory on the desk's corner.
  s.FilledRect(0.06, 0.72, 0.4, 0.92, Hex(0x8a5a3a));
  for (int k = 0; k < 3; ++k)
    s.Poly({{0.06 + k * 0.11, 0.72}, {0.17 + k * 0.11, 0.72}, {0.17 + k * 0.11, 0.66}}, Hex(0x6a4a2a));
  s.FilledRect(0.42, 0.66, 0.46, 0.92, Hex(0x6a6a6a));
  if (s.cell >= 6) s.FilledEllipse(0.49, 0.645, 0.035, 0.018, Color{200, 200, 200, 160});
}

// An iso box for the building game: a house with two walls and a roof.
void IsoHouse(const Shot& s, double cu, double cv, double size, Color wall, Color roof) {
  double w = size, h = size * 0.5 * s.W / s.H, tall = size * 0.9 * s.W / s.H;
  s.Poly({{cu - w, cv}, {cu, cv + h}, {cu, cv + h - tall}, {cu - w, cv - tall}}, Shade(wall, -0.2));
  s.Poly({{cu, cv + h}, {cu + w, cv}, {cu + w, cv - tall}, {cu, cv + h - tall}}, wall);
  s.Poly({{cu - w, cv - tall}, {cu, cv + h - tall}, {cu + w, cv - tall}, {cu, cv - tall - h * 1.6}}, roof);
}

// 12: a building game: a settlement growing on an isometric field of grass, roads and fields.
void DrawBuilder(Shot& s) {
  s.FilledRect(0, 0, 1, 1, Hex(0x20304a));
  const int n = 8;
  const double tw = 1.45 / n, th = tw * 0.5 * s.W / s.H;
  auto at = [&](int i, int j) { return Pt{0.5 + (i - j) * tw / 2, -0.08 + (i + j) * th / 2}; };
  int road = 2 + s.Pick(4);
  for (int j = 0; j < n; ++j)
    for (int i = 0; i < n; ++i) {
      Pt c = at(i, j);
      Color col = (i == road || j == road) ? Hex(0x9a9080)
                                           : ((i * 7 + j * 3 + s.cell) % 9 == 0 ? Hex(0xd8c050) : Hex(0x4a9a40));
      if (s.cell >= 8 && col == Hex(0x4a9a40)) col = Mix(col, Hex(0x60b050), s.Unit() * 0.6);
      s.Poly({{c.x, c.y}, {c.x + tw / 2, c.y + th / 2}, {c.x, c.y + th}, {c.x - tw / 2, c.y + th / 2}}, col);
    }
  const Color walls[] = {Hex(0xe0d0b0), Hex(0xd0a080), Hex(0xc0c0c8)};
  const Color roofs[] = {Hex(0xb03a2a), Hex(0x5a4a8a), Hex(0x3a6a3a)};
  for (int j = 0; j < n; ++j)
    for (int i = 0; i < n; ++i) {
      if (i == road || j == road) continue;
      if (s.Unit() > 0.15 + 0.5 * s.t) continue;
      Pt c = at(i, j);
      if (s.Unit() < 0.3) {
        s.FilledRect(c.x - 0.003, c.y + th * 0.2, c.x + 0.003, c.y + th * 0.5, Hex(0x5a3a18));
        Sphere(s, c.x, c.y + th * 0.1, tw * 0.18, Hex(0x2a6a2a));
      } else {
        int k = s.Pick(3);
        IsoHouse(s, c.x, c.y + th * 0.5, tw * 0.32, walls[k], roofs[k]);
      }
    }
}

// 13: real-time strategy: a base with its buildings, two forces, a selection frame and the minimap.
void DrawRealTime(Shot& s) {
  for (int j = 0; j < 8; ++j)
    for (int i = 0; i < 10; ++i) {
      double n = std::sin(i * 0.7 + s.cell * 0.3) * std::cos(j * 0.9 - s.cell * 0.2);
      Color col = n > 0.4 ? Hex(0xc8a868) : n < -0.5 ? Hex(0x3a6a3a) : Hex(0x6a8a4a);
      if (s.cell >= 10) col = Mix(col, Shade(col, 0.1), s.Unit());
      s.FilledRect(i * 0.1, j * 0.11, (i + 1) * 0.1, (j + 1) * 0.11, col);
    }
  // Ore, the base and its walls.
  for (int k = 0; k < 4; ++k) s.FilledEllipse(s.Range(0.5, 0.75), s.Range(0.15, 0.35), 0.02, 0.02, Hex(0xf0c040));
  double bu = 0.12, bv = 0.5;
  s.FilledRect(bu, bv, bu + 0.18, bv + 0.2, Hex(0x6a6a78));
  s.FilledRect(bu + 0.02, bv + 0.02, bu + 0.16, bv + 0.08, Hex(0x3050a0));
  for (int k = 0, n = s.Count(1, 4); k < n; ++k) {
    double u = bu + 0.2 + k * 0.09, v = bv + 0.05 * (k % 2);
    s.FilledRect(u, v, u + 0.07, v + 0.1, Hex(0x8a8a98));
    s.FilledRect(u + 0.01, v + 0.01, u + 0.06, v + 0.03, Hex(0x3050a0));
  }
  // Blue units by the base, red ones coming from the north-east.
  for (int k = 0, n = s.Count(3, 9); k < n; ++k) {
    double u = s.Range(0.15, 0.45), v = s.Range(0.35, 0.5);
    s.FilledEllipse(u, v, 0.015, 0.02, Hex(0x3060e0));
    s.Line(u, v, u + 0.025, v - 0.01, 0.006, Hex(0x203070));
  }
  for (int k = 0, n = s.Count(2, 8); k < n; ++k)
    s.FilledEllipse(s.Range(0.6, 0.9), s.Range(0.05, 0.3), 0.015, 0.02, Hex(0xd03030));
  s.c.FrameRect({static_cast<int>(0.13 * s.W), static_cast<int>(0.33 * s.H), static_cast<int>(0.47 * s.W),
                 static_cast<int>(0.52 * s.H)},
                Hex(0x40ff40), 1);
  // The side panel with the minimap.
  s.FilledRect(0.76, 0.62, 1, 1, Hex(0x202020));
  s.FilledRect(0.78, 0.65, 0.98, 0.97, Hex(0x3a5a2a));
  s.FilledRect(0.8, 0.84, 0.84, 0.88, Hex(0x3060e0));
  s.FilledRect(0.92, 0.68, 0.95, 0.71, Hex(0xd03030));
}

// 14: three-dimensional action: a corridor seen down its length, a foe at its end, the weapon in
// front.
void DrawAction(Shot& s) {
  const double vu = 0.5 + s.Range(-0.08, 0.08), vv = 0.45;
  const double l = vu - 0.12, r = vu + 0.12, t = vv - 0.12, b = vv + 0.12;
  const Color metal[] = {Hex(0x6a6a70), Hex(0x70604a), Hex(0x4a6a6a), Hex(0x7a5050)};
  Color wall = metal[s.cell % 4];
  s.Poly({{0, 0}, {1, 0}, {r, t}, {l, t}}, Shade(wall, -0.55));
  s.Poly({{0, 1}, {1, 1}, {r, b}, {l, b}}, Shade(wall, 0.3));
  s.Poly({{0, 0}, {l, t}, {l, b}, {0, 1}}, wall);
  s.Poly({{1, 0}, {r, t}, {r, b}, {1, 1}}, Shade(wall, -0.25));
  // Panels along the walls, lights in the later pictures.
  for (int k = 1; k < 4; ++k) {
    double f = k / 4.0;
    double x0 = f * l, x1 = 1 - f * (1 - r);
    s.Line(x0, f * t, x0, 1 - f * (1 - b), 0.006, Shade(wall, -0.45));
    s.Line(x1, f * t, x1, 1 - f * (1 - b), 0.006, Shade(wall, -0.45));
    if (s.cell >= 10)
      s.FilledEllipse((x0 + x1) / 2, f * t * 0.9, 0.04 * (1 - f), 0.015 * (1 - f), Color{255, 240, 200, 200});
  }
  s.FilledRect(l, t, r, b,
               s.cell >= 6 ? Linear(s.P(0, t), Hex(0xf0d080), s.P(0, b), Hex(0xa05020)) : Solid(Hex(0xd08040)));
  // The foe in the doorway.
  Figure(s, vu + 0.02, b, 0.22, Hex(0x5a2a2a), Hex(0x90a060), 0, 1, -1);
  if (s.cell >= 14) {
    for (int k = 0; k < 3; ++k)
      s.Line(vu, vv + 0.05, vu + s.Range(-0.3, 0.3), vv + s.Range(0.2, 0.4), 0.004, Color{255, 220, 120, 160});
  }
  // The weapon, the cross-hair, health and ammunition.
  s.Poly({{0.44, 1}, {0.47, 0.72}, {0.55, 0.72}, {0.6, 1}}, Hex(0x3a3a40));
  s.FilledRect(0.485, 0.66, 0.535, 0.74, Hex(0x52525a));
  if (s.cell >= 8) s.FilledRect(0.47, 0.8, 0.56, 0.83, Hex(0x6a6a74));
  s.Line(0.5, 0.37, 0.5, 0.43, 0.006, Hex(0x60ff60));
  s.Line(0.47, 0.4, 0.53, 0.4, 0.006, Hex(0x60ff60));
  s.FilledRect(0.04, 0.9, 0.04 + 0.2 * s.Range(0.3, 1), 0.95, Hex(0xe03030));
  s.FilledRect(0.76, 0.9, 0.76 + 0.2 * s.Range(0.3, 1), 0.95, Hex(0xe0c030));
}

// 15: an interactive film: a scene between black bars, an actor in the light, a city or a room
// behind.
void DrawMovie(Shot& s) {
  s.FilledRect(0, 0, 1, 1, Hex(0x000000));
  const double top = 0.14, bottom = 0.86;
  bool outside = s.cell % 2 == 1;
  if (outside) {
    s.Vgrad(0, top, 1, bottom, Hex(0x0a1030), Hex(0xd06a3a));
    Rng city(static_cast<uint32_t>(s.cell * 31 + 7));
    for (double u = 0; u < 1;) {
      double w = 0.05 + 0.08 * city.Unit(), h = 0.15 + 0.35 * city.Unit();
      s.FilledRect(u, bottom - h, u + w, bottom, Hex(0x10101a));
      if (s.cell >= 8)
        for (int k = 0; k < 4; ++k)
          s.FilledRect(u + w * city.Unit(), bottom - h * city.Unit(), u + w * city.Unit() + 0.008,
                       bottom - h * city.Unit() + 0.01, Hex(0xf0c060));
      u += w + 0.01;
    }
  } else {
    s.Vgrad(0, top, 1, bottom, Hex(0x3a2418), Hex(0x140a06));
    s.FilledRect(0.62, top + 0.06, 0.9, 0.6, Hex(0x6a90b0));
    s.Line(0.76, top + 0.06, 0.76, 0.6, 0.012, Hex(0x20140c));
    if (s.cell >= 10) s.Poly({{0.62, 0.6}, {0.9, 0.6}, {0.7, bottom}, {0.2, bottom}}, Color{160, 190, 220, 50});
  }
  // The actor, head and shoulders against the light.
  double au = s.Range(0.25, 0.45);
  Color coat = s.cell % 3 == 0 ? Hex(0x3a2a20) : s.cell % 3 == 1 ? Hex(0x1a2030) : Hex(0x5a1a1a);
  s.Poly({{au - 0.2, bottom}, {au - 0.14, 0.62}, {au + 0.14, 0.62}, {au + 0.2, bottom}}, coat);
  s.FilledRect(au - 0.035, 0.55, au + 0.035, 0.64, kSkins[s.cell % 4]);
  s.FilledEllipse(au, 0.45, 0.075, 0.13, kSkins[s.cell % 4]);
  s.FilledEllipse(au - 0.01, 0.36, 0.08, 0.06, s.cell % 4 == 0 ? Hex(0x2a1a10) : Hex(0x8a5a20));
  s.FilledEllipse(au - 0.028, 0.44, 0.01, 0.014, Hex(0x1a1008));
  s.FilledEllipse(au + 0.028, 0.44, 0.01, 0.014, Hex(0x1a1008));
  s.FilledRect(au - 0.022, 0.52, au + 0.022, 0.53, Shade(kSkins[s.cell % 4], -0.4));
  if (s.cell >= 12) s.FilledEllipse(au + 0.045, 0.45, 0.035, 0.12, Color{0, 0, 0, 90});
  // A second actor in the later pictures, turned away.
  if (s.cell >= 16) {
    double bu = au + s.Range(0.3, 0.4);
    s.Poly({{bu - 0.18, bottom}, {bu - 0.12, 0.66}, {bu + 0.12, 0.66}, {bu + 0.18, bottom}}, Hex(0x20242a));
    s.FilledEllipse(bu, 0.52, 0.07, 0.12, Hex(0x2a1a10));
  }
}

// A kind of screenshot as the genre table names it: its drawing, what the game's own display
// calls the picture's number and where it shows it, and whether a film's subtitles run below.
struct ScreenshotKind {
  std::string_view name;
  void (*draw)(Shot&);
  const char* word;
  Align align;
  bool bottom;
  uint32_t colour;
  bool subtitles;
};
const ScreenshotKind kKinds[] = {
    {"tilt_board", DrawSkill, "BOARD", Align::Left, false, 0xfff0c0, false},
    {"space_shooter", DrawArcade, "WAVE", Align::Right, false, 0x80ff80, false},
    {"stone_matching", DrawPuzzle, "PUZZLE", Align::Right, true, 0xffe080, false},
    {"side_scroller", DrawPlatform, "STAGE", Align::Left, false, 0xffffff, false},
    {"party_map", DrawRpg, "CHAPTER", Align::Right, false, 0xffffff, false},
    {"room_with_verbs", DrawAdventure, "SCENE", Align::Right, false, 0xffffc0, false},
    {"hex_map", DrawStrategy, "TURN", Align::Left, false, 0xffffff, false},
    {"playing_field", DrawSport, "MATCH", Align::Left, false, 0xffffff, false},
    {"arena", DrawFight, "ROUND", Align::Center, false, 0xffe040, false},
    {"cockpit", DrawSimulation, "FLIGHT", Align::Left, false, 0xffffff, false},
    {"ledger", DrawEconomy, "YEAR", Align::Left, true, 0xffffff, false},
    {"settlement", DrawBuilder, "TOWN", Align::Left, false, 0xffffff, false},
    {"base_and_forces", DrawRealTime, "MISSION", Align::Left, false, 0x80ff80, false},
    {"corridor", DrawAction, "LEVEL", Align::Center, true, 0xffffff, false},
    {"film_scene", DrawMovie, "TAKE", Align::Left, false, 0xe0e0e0, true},
};

// The kind of screenshot of genre 1..15, as the genre table names it.
const ScreenshotKind& KindOf(const SpriteArgs& a, int genre) {
  const std::string_view name = genres::GenreRow(genre).screenshot;
  for (const ScreenshotKind& k : kKinds)
    if (k.name == name) return k;
  a.p.Fail("the genre table names a screenshot '" + std::string(name) + "' that is not drawn");
}

// The number of bits kept of each colour channel.
Color Quantize(Color c, int bits) {
  if (bits >= 8) return c;
  const int levels = (1 << bits) - 1;
  auto q = [&](uint8_t v) {
    return static_cast<uint8_t>(std::lround(std::lround(v * levels / 255.0) * 255.0 / levels));
  };
  return Color{q(c.r), q(c.g), q(c.b), 255};
}

}  // namespace

// One screenshot of a genre sheet: genre=1..15 (drawn as the genre table's kind of screenshot),
// the picture's number from the repeat's index (picture = index + 1) or number=.
void SpriteScreenshot(const SpriteArgs& a) {
  const int genre = a.p.Integer("genre");
  if (genre < 1 || genre > 15) a.p.Fail("genre must be 1..15");
  const int cell = a.p.Has("number") ? a.p.Integer("number") : a.p.Integer("index") + 1;
  if (cell < 1 || cell > 25) a.p.Fail("the picture's number must be 1..25");
  const int scale = cell <= 4 ? 4 : cell <= 9 ? 3 : cell <= 15 ? 2 : 1;
  const int bits = cell <= 4 ? 2 : cell <= 9 ? 3 : cell <= 15 ? 5 : 8;
  const Rect r = a.r;
  Canvas low((r.Width() + scale - 1) / scale, (r.Height() + scale - 1) / scale, Color{0, 0, 0, 255});
  low.SetAntialias(scale == 1);
  Shot shot{low,
            static_cast<double>(low.Width()),
            static_cast<double>(low.Height()),
            Rng(static_cast<uint32_t>(genre * 977 + cell * 131)),
            cell,
            (cell - 1) / 24.0};
  const ScreenshotKind& kind = KindOf(a, genre);
  kind.draw(shot);
  for (int y = r.top; y < r.bottom; ++y)
    for (int x = r.left; x < r.right; ++x) {
      Color c = low.Get((x - r.left) / scale, (y - r.top) / scale);
      a.c.Set(x, y, Quantize(Color{c.r, c.g, c.b, 255}, bits));
    }
  // The number in the game's display: blocky in the early pictures, smooth later.
  FontSpec f;
  f.family = FontFamily(cell <= 9 ? "mono" : "sans");
  f.size = 11;
  f.bold = true;
  f.crisp = cell <= 15;
  const std::string label = std::string(kind.word) + " " + std::to_string(cell);
  const Rect band = kind.bottom ? Rect{r.left + 4, r.bottom - 17, r.right - 4, r.bottom - 3}
                                : Rect{r.left + 4, r.top + 3, r.right - 4, r.top + 17};
  a.c.PushClip(r);
  Text(a.c, band, label, f, Color::Hex(kind.colour), kind.align, Color{0, 0, 0, 0}, Color::Hex(0x000000));
  // The film's subtitles in the black bar below the picture.
  if (kind.subtitles) {
    static const char* const kLines[] = {"Who sent you?",         "The files are gone.",     "We leave at dawn.",
                                         "Trust no one.",         "It was never the money.", "Not tonight.",
                                         "Then we do it my way.", "You kept the key?"};
    FontSpec sub;
    sub.size = cell <= 9 ? 10 : 11;
    sub.italic = cell > 9;
    sub.crisp = cell <= 15;
    Text(a.c, {r.left, r.bottom - 20, r.right, r.bottom - 4}, kLines[cell % 8], sub, Color::Hex(0xf0e8a0),
         Align::Center);
  }
  a.c.PopClip();
}

namespace {

// The kinds this file draws.
const SpriteKinds kScreenshotKinds{{"screenshot", SpriteScreenshot}};

}  // namespace
