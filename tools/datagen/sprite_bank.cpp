// The bank: its marble hall (room, columns, vault, counters, the loan desk,
// the statement machine, furniture) and the pieces of its button sheet (the
// paper form of the panels, tick boxes and the printed statement).
#include <algorithm>
#include <cmath>
#include <sstream>

#include "art.h"
#include "art_kit.h"
#include "sprites.h"

namespace {

constexpr double kPi = 3.14159265358979323846;

const Color kMarble = Color::Hex(0xeadfc8);
const Color kMarbleShadow = Color::Hex(0xb9a789);
const Color kGold = Color::Hex(0xd2a84a);
const Color kGoldDark = Color::Hex(0x8a6420);
const Color kWood = Color::Hex(0x6a3f22);
const Color kWoodDark = Color::Hex(0x3e2312);
const Color kBrass = Color::Hex(0xd9b15a);
const Color kVelvet = Color::Hex(0x8e1c2c);
const Color kSteel = Color::Hex(0x9aa4b0);

// Smooth value noise in 0..1 over the plane (for marble veins).
double Hash2(int x, int y, uint32_t seed) {
  uint32_t h = static_cast<uint32_t>(x) * 374761393u + static_cast<uint32_t>(y) * 668265263u + seed * 2246822519u;
  h = (h ^ (h >> 13)) * 1274126177u;
  return ((h ^ (h >> 16)) & 0xffff) / 65535.0;
}

double Noise(double x, double y, uint32_t seed) {
  int xi = static_cast<int>(std::floor(x)), yi = static_cast<int>(std::floor(y));
  double fx = x - xi, fy = y - yi;
  double ux = fx * fx * (3 - 2 * fx), uy = fy * fy * (3 - 2 * fy);
  double a = Hash2(xi, yi, seed), b = Hash2(xi + 1, yi, seed), c = Hash2(xi, yi + 1, seed),
         d = Hash2(xi + 1, yi + 1, seed);
  return a + (b - a) * ux + (c - a) * uy + (a - b - c + d) * ux * uy;
}

double Fractal(double x, double y, uint32_t seed) {
  return 0.55 * Noise(x, y, seed) + 0.3 * Noise(x * 2.1, y * 2.1, seed + 1) + 0.15 * Noise(x * 4.3, y * 4.3, seed + 2);
}

// A marble colour with soft veins at a point of the stone's own plane.
Color MarbleAt(Color base, double u, double v, uint32_t seed, double veins = 0.9) {
  double n = Fractal(u, v, seed);
  double vein = std::fabs(std::sin((u * 0.7 + v * 0.35 + n * 3.2) * kPi));
  Color c = Mix(base, Shade(base, -0.28), std::pow(1 - vein, 10) * veins);
  return Mix(c, Shade(base, 0.12), (n - 0.5) * 0.6 + 0.1);
}

}  // namespace

// The hall seen from the entrance in one-point perspective: coffered ceiling
// strip, the back wall of stone blocks with its gilded frieze, the two side
// walls with a tall window each, and a glossy chequered marble floor.
// back=L,T,R,B is the back wall, vp=X,Y the vanishing point.
void SpriteBankRoom(const SpriteArgs& a) {
  Canvas& c = a.c;
  std::vector<double> back = a.p.Numbers("back", {110, 30, 690, 360});
  std::vector<double> vp = a.p.Numbers("vp", {400, 230});
  const double L = back[0], T = back[1], R = back[2], B = back[3], vx = vp[0], vy = vp[1];
  const double W = a.r.right, H = a.r.bottom;
  // Where a line from the vanishing point through (x0, y0) meets the vertical x.
  auto along = [&](double x0, double y0, double x) { return vy + (y0 - vy) * (x - vx) / (x0 - vx); };

  // Ceiling: warm plaster with gilded beams running towards the back wall.
  c.Fill(Quad({0, 0}, {W, 0}, {R, T}, {L, T}), Linear({0, 0}, Color::Hex(0x6b5a44), {0, T}, Color::Hex(0xa48e6c)));
  for (int i = 0; i <= 8; ++i) {
    double x = L + (R - L) * i / 8.0;
    double topX = vx + (x - vx) * (vy - 0) / (vy - T);
    c.Fill(Stroke({{x, T}, {topX, 0}}, 1.4), Color::Hex(0xc9a357));
  }
  FilledRect(c, L - 4, T - 6, R + 4, T, Color::Hex(0xd8c49a));
  FilledRect(c, L - 4, T - 2, R + 4, T, kGoldDark);

  // Side walls: stone with joints that run towards the vanishing point.
  for (int side = 0; side < 2; ++side) {
    double wx = side == 0 ? L : R, ex = side == 0 ? 0 : W;
    Polygon wall({{wx, T}, {ex, along(wx, T, ex)}, {ex, along(wx, B, ex)}, {wx, B}});
    Color wallTop = Color::Hex(side == 0 ? 0xc9b794 : 0xd2c09c), wallLow = Color::Hex(side == 0 ? 0x9d8a68 : 0xa8946f);
    c.Fill(wall, Linear({wx, 0}, wallTop, {ex, 0}, Shade(wallLow, -0.1)));
    for (double y = T + 36; y < B; y += 36)
      c.Fill(Stroke({{wx, y}, {ex, along(wx, y, ex)}}, 0.5), Color{90, 70, 45, 120});
    // The wainscot: dark wood along the bottom.
    double wy = B - 42;
    c.Fill(Quad({wx, wy}, {ex, along(wx, wy, ex)}, {ex, along(wx, B, ex)}, {wx, B}), Color::Hex(0x4d2e18));
    c.Fill(Stroke({{wx, wy}, {ex, along(wx, wy, ex)}}, 1.2), kGold);
    // A tall window with daylight, its frame receding.
    double x0 = wx + (ex - wx) * 0.22, x1 = wx + (ex - wx) * 0.72;
    double top0 = along(wx, T + 60, x0), top1 = along(wx, T + 60, x1);
    double bot0 = along(wx, B - 70, x0), bot1 = along(wx, B - 70, x1);
    c.Fill(Quad({x0 - 3, top0 - 4}, {x1 + (side ? 3 : -3), top1 - 6}, {x1 + (side ? 3 : -3), bot1 + 6},
                {x0 - 3, bot0 + 4}),
           Color::Hex(0x5a4630));
    c.Fill(Quad({x0, top0}, {x1, top1}, {x1, bot1}, {x0, bot0}),
           Linear({0, top0}, Color::Hex(0xdff1ff), {0, bot0}, Color::Hex(0x9cc6e8)));
    for (int k = 1; k < 3; ++k) {
      double xm = x0 + (x1 - x0) * k / 3.0;
      c.Fill(Stroke({{xm, along(wx, T + 60, xm)}, {xm, along(wx, B - 70, xm)}}, 1.1), Color::Hex(0x5a4630));
    }
    for (int k = 1; k < 5; ++k) {
      double yy = T + 60 + (B - 130 - T) * k / 5.0;
      c.Fill(Stroke({{x0, along(wx, yy, x0)}, {x1, along(wx, yy, x1)}}, 1.0), Color::Hex(0x5a4630));
    }
  }

  // Back wall: large stone blocks in courses, a band of gilded frieze at the top.
  for (int y = static_cast<int>(T); y < static_cast<int>(B); ++y)
    for (int x = static_cast<int>(L); x < static_cast<int>(R); ++x) {
      Color s = MarbleAt(Color::Hex(0xe3d4b4), x / 90.0, y / 60.0, 17, 0.4);
      double light = 1 - std::fabs(x - vx) / (R - L) * 0.35;
      c.Set(x, y, Mix(Shade(s, -0.18), s, light));
    }
  int course = 0;
  for (double prev = T + 44, y = T + 82; y <= B - 42; prev = y, y += 38, ++course) {
    FilledRect(c, L, y, R, y + 1, Color{120, 96, 62, 140});
    for (double x = L + (course % 2 ? 0 : 48); x < R; x += 96)
      FilledRect(c, x, prev, x + 1, y, Color{120, 96, 62, 110});
  }
  FilledRect(c, L, T, R, T + 40, Linear({0, T}, Color::Hex(0x7a5a2c), {0, T + 40}, Color::Hex(0x5a3e1a)));
  FilledRect(c, L, T + 1, R, T + 3, kGold);
  FilledRect(c, L, T + 37, R, T + 40, kGold);
  FilledRect(c, L, T + 40, R, T + 44, Color{60, 40, 20, 120});
  // The wainscot of the back wall.
  FilledRect(c, L, B - 42, R, B, Linear({0, B - 42}, Color::Hex(0x5c371c), {0, B}, Color::Hex(0x3b2211)));
  FilledRect(c, L, B - 43, R, B - 41, kGold);
  for (double x = L + 12; x + 40 < R; x += 58) {
    c.Fill(RoundRect(x, B - 36, x + 46, B - 6, 2), Color::Hex(0x6c4424));
    c.Fill(Difference(RoundRect(x, B - 36, x + 46, B - 6, 2), RoundRect(x + 2, B - 34, x + 44, B - 8, 2)),
           Color::Hex(0x2e1a0c));
  }

  // The floor: polished marble squares in two colours, lit from the windows and the back.
  const double tile = a.p.Number("tile", 0.9);
  const double focal = 400, eye = (B - vy) * 11.25 / focal;  // the camera's height in metres
  Polygon floorShape({{0, along(L, B, 0)}, {L, B}, {R, B}, {W, along(R, B, W)}, {W, H}, {0, H}});
  auto floorAt = [&](double x, double y) {
    double depth = focal * eye / (y - vy);
    double side = (x - vx) * depth / focal;
    int i = static_cast<int>(std::floor(side / tile + 1000)), j = static_cast<int>(std::floor(depth / tile));
    bool dark = (i + j) % 2 == 0;
    Color base = dark ? Color::Hex(0x6a5546) : Color::Hex(0xefe6d6);
    Color m = MarbleAt(base, side * 1.3, depth * 1.3, dark ? 5 : 9);
    // A soft sheen of the back wall's light, stronger far away and in the middle.
    double sheen = std::exp(-std::pow((x - vx) / 260, 2)) * std::clamp((12 - depth) / 8, 0.0, 1.0) * 0.22;
    return Mix(m, Color::Hex(0xfff6e4), sheen);
  };
  Rect fb = floorShape.Bounds().Intersect(c.Clip());
  for (int y = fb.top; y < fb.bottom; ++y)
    for (int x = fb.left; x < fb.right; ++x) {
      int r = 0, g = 0, b = 0, hits = 0;
      for (int s = 0; s < 4; ++s) {
        double sx = x + 0.25 + 0.5 * (s % 2), sy = y + 0.25 + 0.5 * (s / 2);
        if (!floorShape.Contains(sx, sy)) continue;
        Color col = floorAt(sx, sy);
        r += col.r;
        g += col.g;
        b += col.b;
        ++hits;
      }
      if (hits) c.Blend(x, y, Color::Rgb(r / hits, g / hits, b / hits), hits / 4.0);
    }
  // Shadow along the foot of the walls.
  c.Fill(Quad({L, B}, {R, B}, {R + 12, B + 10}, {L - 12, B + 10}), Color{40, 26, 14, 70});
}

// A fluted column of pale marble with base and capital.
void SpriteBankColumn(const SpriteArgs& a) {
  Canvas& c = a.c;
  const Rect r = a.r;
  const double l = r.left, t = r.top, R = r.right, b = r.bottom, w = R - l;
  const double capital = std::min(28.0, (b - t) * 0.1), base = std::min(24.0, (b - t) * 0.08);
  // The shaft: cylinder shading with flutes.
  double sl = l + w * 0.12, sr = R - w * 0.12;
  for (int x = static_cast<int>(sl); x < static_cast<int>(sr); ++x) {
    double u = (x + 0.5 - sl) / (sr - sl);
    double lit = 0.55 + 0.45 * std::sin(u * kPi) - 0.25 * u;
    double flute = 0.5 + 0.5 * std::cos(u * kPi * 2 * 7);
    Color col = Mix(Shade(kMarble, -0.45), Shade(kMarble, 0.15), lit);
    col = Mix(col, Shade(col, -0.22), flute * 0.6);
    FilledRect(c, x, t + capital, x + 1, b - base, col);
  }
  // Capital: an abacus slab over two scrolls.
  c.Fill(RoundRect(l, t, R, t + capital * 0.4, 1),
         Linear({0, t}, Shade(kMarble, 0.2), {0, t + capital * 0.4}, kMarbleShadow));
  c.Fill(RoundRect(l + w * 0.06, t + capital * 0.4, R - w * 0.06, t + capital, 3),
         Linear({0, t + capital * 0.4}, kMarble, {0, t + capital}, Shade(kMarbleShadow, -0.1)));
  for (double cx : {l + w * 0.16, R - w * 0.16}) {
    double cy = t + capital * 0.68, rad = capital * 0.28;
    c.Fill(Ellipse(cx, cy, rad, rad), Shade(kMarbleShadow, -0.15));
    c.Fill(Ellipse(cx, cy, rad * 0.55, rad * 0.55), kMarble);
  }
  FilledRect(c, l + w * 0.04, t + capital * 0.4, R - w * 0.04, t + capital * 0.4 + 1.5, kGold);
  // Base: two stepped slabs.
  c.Fill(RoundRect(l + w * 0.06, b - base, R - w * 0.06, b - base * 0.5, 2),
         Linear({0, b - base}, kMarble, {0, b}, kMarbleShadow));
  c.Fill(RoundRect(l, b - base * 0.5, R, b, 1),
         Linear({0, b - base * 0.5}, Shade(kMarble, 0.1), {0, b}, Shade(kMarbleShadow, -0.2)));
}

// A round vault door of polished steel in its frame: locking bolts, a
// spoked wheel and a heavy hinge.
void SpriteVaultDoor(const SpriteArgs& a) {
  Canvas& c = a.c;
  const Rect r = a.r;
  double cx = r.left + r.Width() / 2.0, cy = r.top + r.Height() / 2.0;
  double R = std::min(r.Width(), r.Height()) / 2.0 - 2;
  c.Fill(RoundRect(r.left, r.top, r.right, r.bottom, 6),
         Linear({0, double(r.top)}, Color::Hex(0x5a5f68), {0, double(r.bottom)}, Color::Hex(0x33363c)));
  c.Fill(Ellipse(cx, cy, R, R), Color::Hex(0x1e2024));
  c.Fill(Ellipse(cx, cy, R - 4, R - 4),
         Radial({cx - R * 0.35, cy - R * 0.4}, R * 1.5, Color::Hex(0xdfe5ec), Color::Hex(0x6b747f)));
  // Brushed rings.
  for (double k : {0.82, 0.62, 0.36}) {
    c.Fill(Difference(Ellipse(cx, cy, R * k + 1.2, R * k + 1.2), Ellipse(cx, cy, R * k, R * k)),
           Color{40, 44, 52, 170});
    c.Fill(Difference(Ellipse(cx, cy, R * k, R * k), Ellipse(cx, cy, R * k - 1.2, R * k - 1.2)),
           Color{255, 255, 255, 110});
  }
  // Bolts around the rim.
  for (int i = 0; i < 16; ++i) {
    double ang = 2 * kPi * i / 16;
    double bx = cx + std::cos(ang) * R * 0.9, by = cy + std::sin(ang) * R * 0.9;
    c.Fill(Ellipse(bx, by, 3.2, 3.2), Color::Hex(0x3a3f46));
    c.Fill(Ellipse(bx - 0.6, by - 0.6, 2.2, 2.2), Color::Hex(0xc8d0da));
  }
  // The wheel: hub and five spokes with knobs.
  for (int i = 0; i < 5; ++i) {
    double ang = 2 * kPi * i / 5 - kPi / 2;
    Pt e{cx + std::cos(ang) * R * 0.5, cy + std::sin(ang) * R * 0.5};
    c.Fill(Capsule({cx, cy}, e, 3.0), Color::Hex(0x2f343a));
    c.Fill(Capsule({cx, cy}, e, 1.8), Color::Hex(0xb9c2cc));
    c.Fill(Ellipse(e.x, e.y, 5, 5), Color::Hex(0x2f343a));
    c.Fill(Ellipse(e.x - 0.8, e.y - 0.8, 3.6, 3.6), kBrass);
  }
  c.Fill(Ellipse(cx, cy, R * 0.15, R * 0.15), Color::Hex(0x2f343a));
  c.Fill(Ellipse(cx - 1, cy - 1, R * 0.11, R * 0.11),
         Radial({cx - 3, cy - 3}, R * 0.15, Color::Hex(0xfff0c0), kGoldDark));
  // The hinge on the right.
  double hx = cx + R - 2;
  c.Fill(RoundRect(hx - 4, cy - R * 0.45, hx + 10, cy - R * 0.15, 3), Color::Hex(0x2f343a));
  c.Fill(RoundRect(hx - 4, cy + R * 0.15, hx + 10, cy + R * 0.45, 3), Color::Hex(0x2f343a));
  c.Fill(RoundRect(hx - 2, cy - R * 0.43, hx + 8, cy - R * 0.17, 2), kSteel);
  c.Fill(RoundRect(hx - 2, cy + R * 0.17, hx + 8, cy + R * 0.43, 2), kSteel);
}

// A round wall clock with a gilded rim; its hands show ten past ten.
void SpriteWallClock(const SpriteArgs& a) {
  Canvas& c = a.c;
  double cx = a.r.left + a.r.Width() / 2.0, cy = a.r.top + a.r.Height() / 2.0;
  double R = std::min(a.r.Width(), a.r.Height()) / 2.0 - 1;
  c.Fill(Ellipse(cx + 1.5, cy + 2, R, R), Color{30, 20, 10, 90});
  c.Fill(Ellipse(cx, cy, R, R), Radial({cx - R * 0.3, cy - R * 0.3}, R * 1.4, Color::Hex(0xfff0b0), kGoldDark));
  c.Fill(Ellipse(cx, cy, R * 0.84, R * 0.84), Color::Hex(0xfbf7ec));
  for (int i = 0; i < 12; ++i) {
    double ang = 2 * kPi * i / 12;
    double r0 = R * (i % 3 == 0 ? 0.6 : 0.68), r1 = R * 0.78;
    c.Fill(
        Stroke({{cx + std::sin(ang) * r0, cy - std::cos(ang) * r0}, {cx + std::sin(ang) * r1, cy - std::cos(ang) * r1}},
               i % 3 == 0 ? 1.1 : 0.6),
        Color::Hex(0x2a2418));
  }
  auto hand = [&](double turns, double len, double w) {
    double ang = 2 * kPi * turns;
    c.Fill(Stroke({{cx, cy}, {cx + std::sin(ang) * len, cy - std::cos(ang) * len}}, w), Color::Hex(0x1c1810));
  };
  hand(10.17 / 12, R * 0.45, 1.4);
  hand(10.0 / 60, R * 0.66, 0.9);
  c.Fill(Ellipse(cx, cy, 1.8, 1.8), kGoldDark);
}

// The teller counter along the back wall: a marble top, wooden front with
// raised panels, and a glass partition with brass frames over it.
// top=Y is the counter top (relative), windows=N the glass panes, open=K the
// pane (0-based) that has an opening.
void SpriteTellerCounter(const SpriteArgs& a) {
  Canvas& c = a.c;
  const Rect r = a.r;
  const double l = r.left, R = r.right, b = r.bottom;
  const double top = r.top + a.p.Number("top", r.Height() * 0.5);
  const int panes = std::max(1, a.p.Integer("windows", 3));
  const int open = a.p.Integer("open", -1);
  // Glass partition.
  const double gw = (R - l) / panes;
  for (int i = 0; i < panes; ++i) {
    double x0 = l + i * gw, x1 = x0 + gw;
    c.Fill(RectShape(x0 + 3, r.top + 4, x1 - 3, top - 2), Color{200, 228, 245, 70});
    const double gy = r.top + 8;
    c.Fill(Polygon({{x0 + 6, gy}, {x0 + 16, gy}, {x0 + 8, top - 8}, {x0 + 5, top - 8}}), Color{255, 255, 255, 70});
    if (i == open) {
      // The speaking hole and the slot for papers.
      double mx = (x0 + x1) / 2;
      c.Fill(Ellipse(mx, r.top + (top - r.top) * 0.42, 8, 8), Color{60, 70, 80, 60});
      c.Fill(Ellipse(mx, r.top + (top - r.top) * 0.42, 8, 8), Color{255, 255, 255, 40});
      c.Fill(RoundRect(mx - 18, top - 9, mx + 18, top - 1, 2), Color::Hex(0x2e2a24));
    }
  }
  for (int i = 0; i <= panes; ++i) {
    double x = l + i * gw;
    c.Fill(RoundRect(x - 3, r.top, x + 3, top, 1), Linear({x - 3, 0}, Shade(kBrass, 0.3), {x + 3, 0}, kGoldDark));
  }
  c.Fill(RoundRect(l - 2, r.top - 3, R + 2, r.top + 4, 2),
         Linear({0, double(r.top - 3)}, Shade(kBrass, 0.3), {0, double(r.top + 4)}, kGoldDark));
  // Marble top with its front edge.
  c.Fill(RoundRect(l - 6, top - 3, R + 6, top + 7, 2),
         Linear({0, top - 3}, Color::Hex(0xf3ead8), {0, top + 7}, Color::Hex(0xa99478)));
  // Wooden front with raised panels, under the top's shadow: nothing behind the counter shows
  // between the top and the front.
  c.Fill(RectShape(l - 2, top + 7, R + 2, b), Linear({0, top + 9}, kWood, {0, b}, kWoodDark));
  c.Fill(RectShape(l - 6, top + 7, R + 6, top + 9), Color{40, 24, 10, 140});
  int n = std::max(1, static_cast<int>((R - l) / 46));
  double pw = (R - l) / n;
  for (int i = 0; i < n; ++i) {
    double x0 = l + i * pw + 5, x1 = x0 + pw - 10, y0 = top + 16, y1 = b - 10;
    if (y1 - y0 < 8) break;
    c.Fill(RoundRect(x0, y0, x1, y1, 2), Color::Hex(0x2c180a));
    c.Fill(RoundRect(x0 + 1, y0 + 1, x1, y1, 2), Shade(kWood, 0.18));
    c.Fill(RoundRect(x0 + 3, y0 + 3, x1 - 2, y1 - 2, 2),
           Linear({0, y0}, Shade(kWood, 0.08), {0, y1}, Shade(kWood, -0.15)));
  }
  c.Fill(RectShape(l - 2, b - 4, R + 2, b), Color::Hex(0x24140a));
  FilledRect(c, l - 2, top + 9, R + 2, top + 10.5, kGold);
}

// The loan officer's desk, seen from the front and a little from above:
// a leather-topped wooden desk with drawers, a green banker's lamp, a file,
// papers, a pen stand, and (chair=no leaves it out) the officer's chair behind it.
void SpriteLoanDesk(const SpriteArgs& a) {
  Canvas& c = a.c;
  const Rect r = a.r;
  const double l = r.left, R = r.right, t = r.top, b = r.bottom, w = R - l;
  const double topY = t + a.p.Number("top", (b - t) * 0.42);
  const double depth = a.p.Number("depth", 16);
  // The chair's back behind the desk.
  if (a.p.Flag("chair", true)) {
    double chx = l + w * 0.55;
    c.Fill(RoundRect(chx - 26, topY - 58, chx + 26, topY + 4, 10), Color::Hex(0x2a0c10));
    c.Fill(RoundRect(chx - 23, topY - 55, chx + 23, topY + 2, 9),
           Linear({chx - 23, 0}, Color::Hex(0x8e2432), {chx + 23, 0}, Color::Hex(0x4c1018)));
    for (int i = 0; i < 3; ++i)
      for (int k = 0; k < 2; ++k) c.Fill(Ellipse(chx - 12 + 12 * i, topY - 42 + 16 * k, 1.4, 1.4), kBrass);
  }
  // The top: a trapezoid that narrows towards the back.
  Polygon topFace({{l + 8, topY - depth}, {R - 8, topY - depth}, {R, topY}, {l, topY}});
  c.Fill(topFace, Linear({0, topY - depth}, Color::Hex(0x7b4a28), {0, topY}, Color::Hex(0x5e3519)));
  Polygon leather({{l + 18, topY - depth + 3}, {R - 18, topY - depth + 3}, {R - 12, topY - 3}, {l + 12, topY - 3}});
  c.Fill(leather, Color::Hex(0x1f4a34));
  // The front: a thick edge, drawers on both sides, a kick panel between.
  c.Fill(RoundRect(l - 2, topY - 1, R + 2, topY + 6, 2),
         Linear({0, topY - 1}, Color::Hex(0x8a5630), {0, topY + 6}, Color::Hex(0x4a2a14)));
  c.Fill(RectShape(l, topY + 6, R, b), Linear({0, topY + 6}, kWood, {0, b}, kWoodDark));
  const double dw = w * 0.3;
  for (int side = 0; side < 2; ++side) {
    double x0 = side == 0 ? l + 6 : R - 6 - dw, x1 = x0 + dw;
    int drawers = 3;
    double dh = (b - topY - 14) / drawers;
    for (int i = 0; i < drawers; ++i) {
      double y0 = topY + 10 + i * dh, y1 = y0 + dh - 4;
      c.Fill(RoundRect(x0, y0, x1, y1, 2), Color::Hex(0x2c180a));
      c.Fill(RoundRect(x0 + 1, y0 + 1, x1 - 1, y1 - 1, 2),
             Linear({0, y0}, Shade(kWood, 0.15), {0, y1}, Shade(kWood, -0.1)));
      c.Fill(RoundRect((x0 + x1) / 2 - 7, (y0 + y1) / 2 - 1.5, (x0 + x1) / 2 + 7, (y0 + y1) / 2 + 1.5, 1.5), kBrass);
    }
  }
  c.Fill(RoundRect(l + dw + 14, topY + 12, R - dw - 14, b - 8, 2), Color::Hex(0x3a2010));
  FilledRect(c, l, b - 3, R, b, Color::Hex(0x1e1008));
  // On the desk: a file with papers, a pen stand and the lamp.
  double py = topY - depth * 0.55;
  c.Fill(Polygon({{l + 26, py - 3}, {l + 60, py - 5}, {l + 64, py + 6}, {l + 28, py + 8}}), Color::Hex(0xf4efe2));
  c.Fill(Polygon({{l + 30, py - 6}, {l + 62, py - 8}, {l + 66, py + 3}, {l + 32, py + 5}}), Color::Hex(0xfbf8f0));
  for (int i = 0; i < 3; ++i)
    c.Fill(Stroke({{l + 35, py - 3.0 + 3 * i}, {l + 58, py - 4.5 + 3 * i}}, 0.45), Color::Hex(0x7a7a86));
  double sx = R - w * 0.24;
  c.Fill(Ellipse(sx, py + 4, 7, 2.5), Color::Hex(0x1c1c22));
  c.Fill(Stroke({{sx - 2, py + 3}, {sx - 7, py - 12}}, 0.9), Color::Hex(0x2a2a30));
  c.Fill(Stroke({{sx + 2, py + 3}, {sx + 5, py - 13}}, 0.9), kGoldDark);
  // The banker's lamp: brass stem, green glass shade, warm light on the desk.
  double lx = l + w * a.p.Number("lamp", 0.5), ly = topY - depth * 0.45;
  c.Fill(Ellipse(lx, ly + 5, 24, 5), Color{255, 226, 150, 50});
  c.Fill(Ellipse(lx, ly + 3, 10, 3), kGoldDark);
  c.Fill(Capsule({lx, ly + 2}, {lx, ly - 16}, 1.4), kBrass);
  Polygon lampShade({{lx - 19, ly - 14}, {lx + 19, ly - 14}, {lx + 13, ly - 26}, {lx - 13, ly - 26}});
  c.Fill(lampShade, Linear({0, ly - 26}, Color::Hex(0x3fb06a), {0, ly - 14}, Color::Hex(0x0f4a2a)));
  c.Fill(RoundRect(lx - 19, ly - 15, lx + 19, ly - 12, 1.5), Color::Hex(0xfff2c0));
}

// The statement machine by the right wall: a tall cabinet with a screen,
// a key pad and a slot from which a printed statement hangs.
void SpriteStatementMachine(const SpriteArgs& a) {
  Canvas& c = a.c;
  const Rect r = a.r;
  const double l = r.left, R = r.right, t = r.top, b = r.bottom, w = R - l;
  c.Fill(RoundRect(l, t, R + 8, b, 6), Color::Hex(0x141a24));
  c.Fill(RoundRect(l + 2, t + 2, R + 8, b - 2, 5), Linear({l, 0}, Color::Hex(0x4a6486), {R, 0}, Color::Hex(0x24334a)));
  // A lit head board.
  c.Fill(RoundRect(l + 5, t + 6, R + 4, t + 22, 3),
         Linear({0, t + 6}, Color::Hex(0xffe7a0), {0, t + 22}, Color::Hex(0xe0a030)));
  // The screen.
  double sy = t + 28;
  c.Fill(RoundRect(l + 6, sy, R + 2, sy + 30, 3), Color::Hex(0x0a0f16));
  c.Fill(RoundRect(l + 8, sy + 2, R, sy + 28, 2),
         Linear({0, sy}, Color::Hex(0x3a8f7a), {0, sy + 28}, Color::Hex(0x145a4a)));
  for (int i = 0; i < 4; ++i)
    FilledRect(c, l + 12, sy + 7 + 5 * i, l + 12 + w * (i % 2 ? 0.45 : 0.65), sy + 8.5 + 5 * i, Color::Hex(0xb8ffe0));
  // The key pad.
  for (int row = 0; row < 3; ++row)
    for (int col = 0; col < 3; ++col) {
      double kx = l + 9 + col * 10, ky = sy + 38 + row * 8;
      c.Fill(RoundRect(kx, ky, kx + 7, ky + 5, 1), Color::Hex(0xd8dde6));
    }
  // The printer slot with a statement hanging out.
  double py = sy + 66;
  c.Fill(RoundRect(l + 6, py, R + 2, py + 5, 2), Color::Hex(0x05080c));
  c.Fill(Polygon({{l + 10, py + 2}, {l + w * 0.8, py + 2}, {l + w * 0.8 + 2, py + 24}, {l + 12, py + 22}}),
         Color::Hex(0xf7f4ea));
  for (int i = 0; i < 4; ++i)
    FilledRect(c, l + 14, py + 7 + 4 * i, l + 14 + w * (i == 3 ? 0.3 : 0.5), py + 7.8 + 4 * i, Color::Hex(0x8a8a96));
  // The plinth.
  c.Fill(RoundRect(l - 2, b - 8, R + 8, b, 2), Color::Hex(0x10141c));
}

// A brass post of the queue barrier.
void SpriteRopePost(const SpriteArgs& a) {
  Canvas& c = a.c;
  const Rect r = a.r;
  double cx = r.left + r.Width() / 2.0, b = r.bottom, t = r.top;
  double rad = r.Width() / 2.0;
  c.Fill(Ellipse(cx, b - 3, rad, 3), Color{30, 20, 10, 110});
  c.Fill(Ellipse(cx, b - 4, rad * 0.85, 2.6), Linear({cx - rad, 0}, Shade(kBrass, 0.3), {cx + rad, 0}, kGoldDark));
  c.Fill(RectShape(cx - 1.6, t + 5, cx + 1.6, b - 4),
         Linear({cx - 1.6, 0}, Shade(kBrass, 0.4), {cx + 1.6, 0}, kGoldDark));
  c.Fill(Ellipse(cx, t + 4, 3.4, 3.4), Radial({cx - 1, t + 3}, 4, Color::Hex(0xfff0c0), kGoldDark));
}

// A velvet rope hanging between two points: from=X,Y to=X,Y, sag=N pixels.
void SpriteVelvetRope(const SpriteArgs& a) {
  std::vector<double> from = a.p.Numbers("from", {0, 0}), to = a.p.Numbers("to", {0, 0});
  double sag = a.p.Number("sag", 10);
  std::vector<Pt> pts;
  for (int i = 0; i <= 24; ++i) {
    double t = i / 24.0;
    pts.push_back({from[0] + (to[0] - from[0]) * t, from[1] + (to[1] - from[1]) * t + sag * 4 * t * (1 - t)});
  }
  a.c.Fill(Stroke(pts, 2.0), Color::Hex(0x4a0a14));
  a.c.Fill(Stroke(pts, 1.2), kVelvet);
}

// A potted palm: a brass-banded pot and arching fronds.
void SpritePalm(const SpriteArgs& a) {
  Canvas& c = a.c;
  const Rect r = a.r;
  double cx = r.left + r.Width() / 2.0, b = r.bottom, w = r.Width();
  double potTop = b - w * 0.45;
  c.Fill(Ellipse(cx, b - 2, w * 0.36, 3), Color{30, 20, 10, 110});
  Rng rng(static_cast<uint32_t>(a.p.Integer("seed", 4)));
  Pt crown{cx, potTop - 4};
  for (int i = 0; i < 9; ++i) {
    double ang = -kPi / 2 + (i - 4) * 0.33 + (rng.Unit() - 0.5) * 0.15;
    double len = (r.Height() - w * 0.45) * (0.7 + 0.3 * rng.Unit());
    std::vector<Pt> spine;
    for (int k = 0; k <= 10; ++k) {
      double t = k / 10.0;
      double droop = t * t * len * 0.5;
      spine.push_back({crown.x + std::cos(ang) * len * t, crown.y + std::sin(ang) * len * t + droop});
    }
    for (int k = 1; k < 10; ++k) {
      Pt p = spine[k];
      double leaf = (1 - std::fabs(k - 5) / 6.0) * w * 0.16;
      for (int s = -1; s <= 1; s += 2)
        c.Fill(Capsule(p, {p.x + s * leaf * 0.5, p.y + leaf}, 1.2),
               Mix(Color::Hex(0x2f7a3a), Color::Hex(0x184a22), rng.Unit()));
    }
    c.Fill(Stroke(spine, 0.8), Color::Hex(0x2a5a20));
  }
  c.Fill(Polygon({{cx - w * 0.3, potTop}, {cx + w * 0.3, potTop}, {cx + w * 0.22, b - 2}, {cx - w * 0.22, b - 2}}),
         Linear({cx - w * 0.3, 0}, Color::Hex(0x6a3a24), {cx + w * 0.3, 0}, Color::Hex(0x30180c)));
  FilledRect(c, cx - w * 0.31, potTop, cx + w * 0.31, potTop + 4, kBrass);
}

// A chandelier hanging from the top of its rectangle: a chain, a gilded ring
// with candle lights and a warm glow.
void SpriteChandelier(const SpriteArgs& a) {
  Canvas& c = a.c;
  const Rect r = a.r;
  double cx = r.left + r.Width() / 2.0, ringY = r.bottom - r.Height() * 0.3, rw = r.Width() * 0.42;
  for (int i = 4; i >= 1; --i)
    c.Fill(Ellipse(cx, ringY - 4, rw * (0.6 + i * 0.3), 14.0 * i),
           Color{255, 220, 150, static_cast<uint8_t>(6 + 4 * (4 - i))});
  c.Fill(Stroke({{cx, double(r.top)}, {cx, ringY - 12}}, 0.9), kGoldDark);
  c.Fill(Ellipse(cx, ringY - 12, 4, 4), kGold);
  for (double s : {-1.0, 1.0}) c.Fill(Stroke({{cx, ringY - 12}, {cx + s * rw, ringY}}, 0.6), kGoldDark);
  c.Fill(Difference(Ellipse(cx, ringY, rw, 5), Ellipse(cx, ringY - 1, rw - 3, 3)), kGold);
  for (int i = 0; i < 7; ++i) {
    double x = cx - rw + 2 * rw * i / 6.0;
    double y = ringY + std::sqrt(std::max(0.0, 1 - std::pow((x - cx) / rw, 2))) * 4 - 2;
    FilledRect(c, x - 1, y - 7, x + 1, y, Color::Hex(0xfaf3e0));
    c.Fill(Ellipse(x, y - 9, 2.2, 3.2), Color::Hex(0xffe9a8));
    c.Fill(Ellipse(x, y - 9, 5, 6), Color{255, 220, 140, 60});
  }
  c.Fill(Ellipse(cx, ringY + 9, 5, 6), Radial({cx - 1, ringY + 7}, 7, Color::Hex(0xfff0c0), kGoldDark));
}

// A sign board hanging on two chains from the top of its rectangle:
// board=Y0,Y1 (relative) is the board; text=... in gold on dark wood.
void SpriteHangingSign(const SpriteArgs& a) {
  Canvas& c = a.c;
  const Rect r = a.r;
  std::vector<double> board = a.p.Numbers("board", {r.Height() * 0.4, static_cast<double>(r.Height())});
  double y0 = r.top + board[0], y1 = r.top + board[1];
  for (double x : {r.left + r.Width() * 0.18, r.right - r.Width() * 0.18}) {
    for (double y = r.top; y < y0; y += 4) c.Fill(Ellipse(x, y + 2, 1.3, 2), kGoldDark);
  }
  c.Fill(RoundRect(r.left, y0, r.right, y1, 4), Color::Hex(0x1c0e06));
  c.Fill(RoundRect(r.left + 1, y0 + 1, r.right - 1, y1 - 1, 3),
         Linear({0, y0}, Color::Hex(0x5a3218), {0, y1}, Color::Hex(0x34190a)));
  c.Fill(Difference(RoundRect(r.left + 3, y0 + 3, r.right - 3, y1 - 3, 2),
                    RoundRect(r.left + 4, y0 + 4, r.right - 4, y1 - 4, 2)),
         kGold);
  if (!a.p.Has("text")) return;
  FontSpec f;
  f.family = FontFamily(a.p.Str("font", "serif"));
  f.size = a.p.Integer("size", 14);
  f.bold = true;
  Rect area{r.left, static_cast<int>(y0), r.right, static_cast<int>(y1)};
  Text(c, area, a.p.Str("text"), f, Color::Hex(0xffe6a0), Align::Center, Color{0, 0, 0, 200});
}

// ---- the button sheet ----

// The paper form behind the bank's panels: ivory paper with a fine
// guilloche border, the bank's mark in the corner and a gilded rule under
// the title row (rule=Y relative).
void SpriteBankForm(const SpriteArgs& a) {
  Canvas& c = a.c;
  const Rect r = a.r;
  const double l = r.left, t = r.top, R = r.right, b = r.bottom;
  c.Fill(RoundRect(l + 4, t + 5, R, b, 8), Color{20, 16, 10, 150});
  c.Fill(RoundRect(l, t, R - 4, b - 5, 7), Color::Hex(0x6c5a3a));
  c.Fill(RoundRect(l + 1, t + 1, R - 5, b - 6, 6), Linear({0, t}, Color::Hex(0xfbf6e8), {0, b}, Color::Hex(0xefe6cf)));
  // Guilloche: two interlaced waves along a band inside the edge.
  const double inset = 9;
  Rect band{static_cast<int>(l + inset), static_cast<int>(t + inset), static_cast<int>(R - 4 - inset),
            static_cast<int>(b - 5 - inset)};
  auto wave = [&](double phase, Color col) {
    std::vector<Pt> pts;
    double per = 2 * (band.Width() + band.Height());
    for (double s = 0; s <= per; s += 1.5) {
      double x, y, nx, ny;
      if (s < band.Width()) {
        x = band.left + s;
        y = band.top;
        nx = 0;
        ny = 1;
      } else if (s < band.Width() + band.Height()) {
        x = band.right;
        y = band.top + (s - band.Width());
        nx = -1;
        ny = 0;
      } else if (s < 2 * band.Width() + band.Height()) {
        x = band.right - (s - band.Width() - band.Height());
        y = band.bottom;
        nx = 0;
        ny = -1;
      } else {
        x = band.left;
        y = band.bottom - (s - 2 * band.Width() - band.Height());
        nx = 1;
        ny = 0;
      }
      double off = 2.6 * std::sin(s / 5.0 + phase);
      pts.push_back({x + nx * (3 + off), y + ny * (3 + off)});
    }
    c.Fill(Stroke(pts, 0.45), col);
  };
  wave(0, Color::Hex(0x5f8f7a));
  wave(kPi, Color::Hex(0xb08a3a));
  c.Fill(Difference(RectShape(band.left - 1, band.top - 1, band.right + 1, band.bottom + 1),
                    RectShape(band.left, band.top, band.right, band.bottom)),
         Color{95, 143, 122, 140});
  c.Fill(Difference(RectShape(band.left + 6, band.top + 6, band.right - 6, band.bottom - 6),
                    RectShape(band.left + 7, band.top + 7, band.right - 7, band.bottom - 7)),
         Color{95, 143, 122, 140});
  // The mark in the upper left corner and the rule under the title.
  Rect mark{band.left + 12, band.top + 10, band.left + 40, band.top + 36};
  c.Fill(Ellipse(mark.left + 14, mark.top + 13, 16, 16), Color::Hex(0x2f5a4a));
  Icon(c, "bank", mark.Inset(4), Color::Hex(0xf2d58a));
  double ry = t + a.p.Number("rule", 52);
  c.Fill(RectShape(band.left + 50, ry, band.right - 50, ry + 1.5), kGold);
  c.Fill(StarShape({(band.left + band.right) / 2.0, ry + 0.7}, 4, 1.7, 4), kGoldDark);
  // Faint watermark of the bank's columns in the lower middle.
  Rect wm{static_cast<int>((l + R) / 2 - 60), static_cast<int>(b - 150), static_cast<int>((l + R) / 2 + 60),
          static_cast<int>(b - 40)};
  Icon(c, "bank", wm, Color{120, 100, 60, 22});
}

// A tick box of the offers: ticked=yes draws the tick.
void SpriteTickBox(const SpriteArgs& a) {
  Canvas& c = a.c;
  const Rect r = a.r;
  c.Fill(RoundRect(r.left, r.top, r.right, r.bottom, 2), Color::Hex(0x3a3020));
  c.Fill(RoundRect(r.left + 1, r.top + 1, r.right - 1, r.bottom - 1, 2),
         Linear({0, double(r.top)}, Color::Hex(0xe8e0cc), {0, double(r.bottom)}, Color::Hex(0xffffff)));
  if (!a.p.Flag("ticked")) return;
  UnitMap m(r);
  c.Fill(Stroke({m(0.2, 0.5), m(0.42, 0.74), m(0.84, 0.2)}, 1.5), Color::Hex(0x1f6b3a));
}

// The printed bank statement: paper with heading bands (band1..band3),
// shaded row groups (groups=Y0,Y1,Y0,Y1,...), a rule (divider) and an
// optional close box (close=...).
void SpriteBankStatement(const SpriteArgs& a) {
  Canvas& c = a.c;
  const Rect r = a.r;
  c.Fill(RoundRect(r.left, r.top, r.right, r.bottom, 6), Color::Hex(0x4a5a50));
  c.Fill(RoundRect(r.left + 1, r.top + 1, r.right - 1, r.bottom - 1, 5),
         Linear({0, double(r.top)}, Color::Hex(0xfdfcf6), {0, double(r.bottom)}, Color::Hex(0xf1efe4)));
  // A fine green security pattern over the paper.
  for (int y = r.top + 2; y < r.bottom - 2; ++y)
    for (int x = r.left + 2; x < r.right - 2; ++x) {
      double v = std::sin(x * 0.21 + std::sin(y * 0.09) * 3) * std::sin(y * 0.23 + std::sin(x * 0.05) * 2);
      if (v > 0.86) c.Blend(x, y, Color{120, 170, 140, 40});
    }
  auto sub = [&](const std::string& key) {
    std::vector<double> v = a.p.Numbers(key, {0, 0, 0, 0});
    return Rect{r.left + static_cast<int>(v[0]), r.top + static_cast<int>(v[1]), r.left + static_cast<int>(v[2]),
                r.top + static_cast<int>(v[3])};
  };
  for (const char* key : {"band1", "band2", "band3"}) {
    if (!a.p.Has(key)) continue;
    Rect b = sub(key);
    Panel(c, b, Color::Hex(0xd7e8dc), Color::Hex(0xc2dbc9), Color{0, 0, 0, 0}, 3);
  }
  if (a.p.Has("groups")) {
    std::stringstream s(a.p.Str("groups"));
    std::string item;
    std::vector<double> ys;
    while (std::getline(s, item, ',')) ys.push_back(std::stod(item));
    if (ys.size() % 2) a.p.Fail("groups needs pairs of rows");
    for (size_t i = 0; i + 1 < ys.size(); i += 2) {
      double y0 = r.top + ys[i], y1 = r.top + ys[i + 1];
      c.Fill(RoundRect(r.left + 22, y0, r.right - 22, y1, 3), Color{214, 232, 220, 150});
      c.Fill(RectShape(r.left + 22, y1 - 1, r.right - 22, y1), Color{140, 170, 150, 160});
    }
  }
  if (a.p.Has("divider")) {
    Rect d = sub("divider");
    c.Fill(RectShape(d.left, d.top, d.right, d.bottom), Color::Hex(0x8aa898));
  }
  if (a.p.Has("close")) {
    Params plain(a.p.Where());
    FindSprite("close_box")(SpriteArgs{c, sub("close"), plain, a.key});
  }
}

namespace {

// The kinds this file draws.
const SpriteKinds kBankKinds{
    {"bank_room", SpriteBankRoom},
    {"bank_column", SpriteBankColumn},
    {"vault_door", SpriteVaultDoor},
    {"wall_clock", SpriteWallClock},
    {"teller_counter", SpriteTellerCounter},
    {"loan_desk", SpriteLoanDesk},
    {"statement_machine", SpriteStatementMachine},
    {"rope_post", SpriteRopePost},
    {"velvet_rope", SpriteVelvetRope},
    {"palm", SpritePalm},
    {"chandelier", SpriteChandelier},
    {"hanging_sign", SpriteHangingSign},
    {"bank_form", SpriteBankForm},
    {"tick_box", SpriteTickBox},
    {"bank_statement", SpriteBankStatement},
};

}  // namespace
