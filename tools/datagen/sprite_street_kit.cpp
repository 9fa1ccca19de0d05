// The small drawing helpers of the street's facades and pieces: gradients, a hash for the
// scenery's noise, walls, windows and doorways, awnings, plants, trees, the pavement and its lamps.
#include "sprite_street_kit.h"

#include <algorithm>
#include <cmath>

#include "street/street_regions.h"

namespace street_art {

void vgrad(Canvas& c, double l, double t, double r, double b, Color top, Color bottom) {
  c.fill(RectShape(l, t, r, b), linear({0, t}, top, {0, b}, bottom));
}

void hgrad(Canvas& c, double l, double t, double r, double b, Color left, Color right) {
  c.fill(RectShape(l, t, r, b), linear({l, 0}, left, {r, 0}, right));
}

uint32_t hashOf(int x, int y, uint32_t seed) {
  uint32_t h = static_cast<uint32_t>(x) * 374761393u + static_cast<uint32_t>(y) * 668265263u + seed * 2246822519u;
  h = (h ^ (h >> 13)) * 1274126177u;
  return h ^ (h >> 16);
}

double hash01(int x, int y, uint32_t seed) { return (hashOf(x, y, seed) & 0xffff) / 65535.0; }

void caption(Canvas& c, double cx, int top, const std::string& s, int size, Color colour, bool bold,
             const std::string& family, Color outline, int outlineWidth, Color shadow) {
  FontSpec f;
  f.family = family;
  f.size = size;
  f.bold = bold;
  TextMask m = renderText(f, s);
  int x = static_cast<int>(std::lround(cx - m.width / 2.0));
  if (shadow.a) drawMask(c, m, x + 1, top + 1, shadow);
  if (outline.a && outlineWidth > 0) drawMaskOutline(c, m, x, top, outline, outlineWidth);
  drawMask(c, m, x, top, colour);
}

void bricks(Canvas& c, int l, int t, int r, int b, Color base, Color mortar, uint32_t seed, int bw, int bh) {
  rect(c, l, t, r, b, mortar);
  for (int y = t, course = 0; y < b; y += bh, ++course) {
    int offset = course % 2 ? bw / 2 : 0;
    for (int x = l - offset; x < r; x += bw) {
      double v = hash01(x, y, seed);
      Color brick = shade(base, (v - 0.5) * 0.22);
      rect(c, std::max(x, l), y, std::min(x + bw - 1, r), std::min(y + bh - 1, b), brick);
      rect(c, std::max(x, l), y, std::min(x + bw - 1, r), std::min(y + 1, b), shade(brick, 0.08));
    }
  }
}

void stones(Canvas& c, int l, int t, int r, int b, Color base, uint32_t seed, int bw, int bh) {
  Color joint = shade(base, -0.22);
  rect(c, l, t, r, b, joint);
  for (int y = t, course = 0; y < b; y += bh, ++course) {
    int offset = course % 2 ? bw / 2 : 0;
    for (int x = l - offset; x < r; x += bw) {
      double v = hash01(x, y, seed);
      Color s = shade(base, (v - 0.5) * 0.1);
      int x0 = std::max(x, l), x1 = std::min(x + bw - 1, r), y1 = std::min(y + bh - 1, b);
      vgrad(c, x0, y, x1, y1, shade(s, 0.06), shade(s, -0.04));
    }
  }
}

void glassOver(Canvas& c, int l, int t, int r, int b) {
  c.pushClip({l, t, r, b});
  double w = r - l;
  c.fill(Polygon({{l + w * 0.1, static_cast<double>(b)},
                  {l + w * 0.35, static_cast<double>(b)},
                  {l + w * 0.85, static_cast<double>(t)},
                  {l + w * 0.6, static_cast<double>(t)}}),
         Color{255, 255, 255, 40});
  c.fill(Polygon({{l + w * 0.5, static_cast<double>(b)},
                  {l + w * 0.58, static_cast<double>(b)},
                  {l + w * 1.05, static_cast<double>(t)},
                  {l + w * 0.97, static_cast<double>(t)}}),
         Color{255, 255, 255, 32});
  c.popClip();
}

void pane(Canvas& c, int l, int t, int r, int b, Color frame, Color glassTop, Color glassBottom, int frameWidth) {
  rect(c, l, t, r, b, frame);
  int gl = l + frameWidth, gt = t + frameWidth, gr = r - frameWidth, gb = b - frameWidth;
  if (gr <= gl || gb <= gt) return;
  vgrad(c, gl, gt, gr, gb, glassTop, glassBottom);
  glassOver(c, gl, gt, gr, gb);
}

void window(Canvas& c, int l, int t, int r, int b, Color frame, Color sill, bool lit, bool curtains) {
  Color top = lit ? Color::hex(0xffe6a8) : Color::hex(0x8fb6d8),
        bottom = lit ? Color::hex(0xf0b860) : Color::hex(0x3f6488);
  pane(c, l, t, r, b, frame, top, bottom);
  if (curtains) {
    rect(c, l + 2, t + 2, l + 2 + (r - l) / 5, b - 2, Color::hex(0xc8553d));
    rect(c, r - 2 - (r - l) / 5, t + 2, r - 2, b - 2, Color::hex(0xc8553d));
  }
  rect(c, (l + r) / 2 - 1, t, (l + r) / 2 + 1, b, frame);
  rect(c, l, (t + b) / 2 - 1, r, (t + b) / 2 + 1, frame);
  rect(c, l - 3, b, r + 3, b + 3, sill);
  rect(c, l - 3, b + 3, r + 3, b + 4, shade(sill, -0.4));
  rect(c, l - 2, t - 4, r + 2, t, shade(sill, -0.1));
}

void doorway(Canvas& c, int l, int t, int r, int b, Color wall, Color light) {
  vgrad(c, l, t, r, b, shade(wall, -0.55), shade(wall, -0.15));
  c.fill(Ellipse((l + r) / 2.0, t + 4, (r - l) * 0.6, 16), Color{light.r, light.g, light.b, 90});
  vgrad(c, l, b - 16, r, b, shade(wall, -0.35), shade(light, -0.45));
  rect(c, l, t, r, t + 3, Color{0, 0, 0, 90});
  rect(c, l, t, l + 3, b, Color{0, 0, 0, 70});
}

void framedDoorway(Canvas& c, int l, int t, int r, Color frameColour, Color wall, Color light, int frame) {
  doorway(c, l, t, r, kLine, wall, light);
  rect(c, l - frame, t - frame, r + frame, t, frameColour);
  rect(c, l - frame, t - frame, l, kLine, frameColour);
  rect(c, r, t - frame, r + frame, kLine, frameColour);
}

void awning(Canvas& c, int l, int t, int r, int b, Color a, Color bcol, int stripe) {
  for (int x = l, i = 0; x < r; x += stripe, ++i) {
    Color col = i % 2 ? bcol : a;
    c.fill(Polygon({{static_cast<double>(x), static_cast<double>(t)},
                    {static_cast<double>(std::min(x + stripe, r)), static_cast<double>(t)},
                    {std::min(x + stripe, r) + 2.0, b - 5.0},
                    {x + 2.0, b - 5.0}}),
           col);
    c.fill(Ellipse(x + stripe / 2.0 + 2, b - 5, stripe / 2.0, 5), col);
  }
  rect(c, l, t, r, t + 2, Color{0, 0, 0, 70});
  vgrad(c, l, b - 5, r, b + 6, Color{0, 0, 0, 60}, Color{0, 0, 0, 0});
}

void pottedPlant(Canvas& c, double cx, double base, double height, uint32_t seed, Color pot) {
  double potH = height * 0.28;
  c.fill(Polygon({{cx - 9, base - potH}, {cx + 9, base - potH}, {cx + 6.5, base}, {cx - 6.5, base}}),
         linear({cx - 9, 0}, shade(pot, 0.2), {cx + 9, 0}, shade(pot, -0.25)));
  rect(c, cx - 10, base - potH - 2, cx + 10, base - potH + 1, shade(pot, -0.1));
  Rng rng(seed);
  for (int i = 0; i < 14; ++i) {
    double ang = -kPi / 2 + (rng.unit() - 0.5) * 2.2;
    double len = height * (0.45 + 0.3 * rng.unit());
    Pt root{cx + (rng.unit() - 0.5) * 6, base - potH};
    Pt tip{root.x + std::cos(ang) * len * 0.7, root.y + std::sin(ang) * len};
    Color leaf = mix(Color::hex(0x2f7d3a), Color::hex(0x5fb24a), rng.unit());
    c.fill(Stroke({root, {(root.x + tip.x) / 2 + (rng.unit() - 0.5) * 4, (root.y + tip.y) / 2}, tip}, 2.6), leaf);
  }
}

void tree(Canvas& c, double cx, double base, double crownY, double radius, uint32_t seed) {
  c.fill(Polygon({{cx - 6, base}, {cx + 6, base}, {cx + 3, crownY + radius * 0.3}, {cx - 3, crownY + radius * 0.3}}),
         linear({cx - 6, 0}, Color::hex(0x7a5234), {cx + 6, 0}, Color::hex(0x4a2f1c)));
  c.fill(Stroke({{cx, crownY + radius * 0.6}, {cx - radius * 0.4, crownY + radius * 0.1}}, 2.5), Color::hex(0x5a3b24));
  c.fill(Stroke({{cx, crownY + radius * 0.5}, {cx + radius * 0.45, crownY}}, 2.5), Color::hex(0x5a3b24));
  Rng rng(seed);
  for (int layer = 0; layer < 3; ++layer) {
    for (int i = 0; i < 11; ++i) {
      double a = rng.unit() * 2 * kPi, d = radius * 0.62 * std::sqrt(rng.unit());
      double x = cx + std::cos(a) * d * 1.15, y = crownY + std::sin(a) * d * 0.85;
      double rr = radius * (0.32 + 0.16 * rng.unit());
      Color base0 = layer == 0 ? Color::hex(0x2d6a32) : layer == 1 ? Color::hex(0x3f8a3c) : Color::hex(0x5eaa48);
      double ox = layer * -2.5, oy = layer * -3.0;
      c.fill(Ellipse(x + ox, y + oy, rr * (1.0 - layer * 0.25), rr * (0.9 - layer * 0.22)), base0);
    }
  }
}

void signBoard(Canvas& c, int l, int t, int r, int b, const std::string& text, int size, Color board, Color ink,
               Color border, const std::string& family, Color outline) {
  c.fill(RoundRect(l, t, r, b, 3),
         linear({0, static_cast<double>(t)}, shade(board, 0.18), {0, static_cast<double>(b)}, shade(board, -0.18)));
  c.fill(Difference(RoundRect(l, t, r, b, 3), RoundRect(l + 2, t + 2, r - 2, b - 2, 2)), border);
  FontSpec f;
  f.family = family;
  f.size = size;
  f.bold = true;
  TextMask m = renderText(f, text);
  int x = (l + r - m.width) / 2, y = (t + b - m.height) / 2;
  if (outline.a) drawMaskOutline(c, m, x, y, outline, 1);
  drawMask(c, m, x + 1, y + 1, Color{0, 0, 0, 90});
  drawMask(c, m, x, y, ink);
}

void roomPlate(Canvas& c, double cx, int t, const std::string& text) {
  FontSpec f;
  f.size = 9;
  f.bold = true;
  TextMask m = renderText(f, text);
  int w = m.width + 10, l = static_cast<int>(cx - w / 2.0);
  c.fill(RoundRect(l, t, l + w, t + 12, 2), Color::hex(0x2c3e58));
  c.fill(Difference(RoundRect(l, t, l + w, t + 12, 2), RoundRect(l + 1, t + 1, l + w - 1, t + 11, 1.5)),
         Color::hex(0xc9d3e0));
  drawMask(c, m, l + 5, t + (12 - m.height) / 2, Color::hex(0xf2f5fa));
}

void frontWithDoor(World& w, int left, int top, int right, int doorLeft, int doorTop, int doorRight) {
  w.setFront(left, top, right, kLine, true);
  w.setFront(doorLeft, doorTop, doorRight, kLine, false);
}

Color slabColour(int y) {
  double t = std::clamp((y - kLine) / 140.0, 0.0, 1.0);
  return mix(Color::hex(0xb8b1a4), Color::hex(0xc9c2b5), t);
}

bool slabJointRow(int y) { return y == 414 || y == 440 || y == 466 || y == 492 || y == 518; }

Color pavementAt(int y, int fromJoint) {
  if (y >= kKerbTop + 8) return fromJoint == 0 ? Color::hex(0x6d675d) : Color::hex(0x8a8479);  // the kerb's face
  if (y >= kKerbTop) {
    if (y == kKerbTop) return Color::hex(0xe4e0d6);
    if (y == kKerbTop + 7) return Color::hex(0x9a9488);
    return fromJoint == 0 ? Color::hex(0xa7a195) : Color::hex(0xd4cfc4);
  }
  if (slabJointRow(y)) return Color::hex(0x8c8578);
  if (slabJointRow(y - 1)) return shade(slabColour(y), 0.12);
  if (fromJoint == 0) return Color::hex(0x938c7f);
  if (fromJoint == 1) return shade(slabColour(y), 0.1);
  return slabColour(y);
}

void paintPavement(World& w) {
  Canvas& c = w.c;
  for (int y = kLine; y < kWorldH; ++y) {
    for (int x = 0; x < kWorldW; ++x) {
      int fromJoint = 99;
      for (int j : kPavementTileX) {
        if (x >= j && x - j < fromJoint) fromJoint = x - j;
      }
      if (x < kPavementTileX[0]) fromJoint = x + 55;
      Color col = pavementAt(y, std::min(fromJoint, 2));
      // Wear and stains on the slabs near the buildings (above the rows the tile continues).
      if (y < 440 && !slabJointRow(y) && fromJoint > 1) {
        double n = hash01(x / 3, y / 3, 41);
        col = shade(col, (n - 0.5) * 0.05);
        if (hash01(x, y, 43) > 0.985) col = shade(col, -0.12);
      }
      c.set(x, y, col);
    }
  }
  // The foot of the buildings throws a soft shadow on the first row of slabs.
  vgrad(c, 0, kLine, kWorldW, kLine + 9, Color{30, 24, 20, 110}, Color{30, 24, 20, 0});
  // Drain covers and a manhole.
  for (int x : {420, 1200, 1930, 2640}) {
    rect(c, x, 420, x + 24, 432, Color::hex(0x5b564e));
    for (int i = 0; i < 5; ++i) rect(c, x + 2 + i * 4.5, 422, x + 4 + i * 4.5, 430, Color::hex(0x2f2c28));
  }
  c.fill(Ellipse(1740, 446, 18, 6), Color::hex(0x6a655c));
  c.fill(Ellipse(1740, 446, 15, 4.6), Color::hex(0x7d776c));
  for (int i = -2; i <= 2; ++i) rect(c, 1740 + i * 5 - 1, 443, 1740 + i * 5 + 1, 449, Color::hex(0x5e594f));
}

void lampPost(World& w, int headX, double headY) {
  Canvas& c = w.c;
  double cx = headX + 12.5;
  Color iron = Color::hex(0x2c3b34), ironHi = Color::hex(0x4f6a5e);
  rect(c, cx - 6, kLine + 2, cx + 6, kLine + 10, iron);
  rect(c, cx - 4, kLine - 10, cx + 4, kLine + 2, iron);
  hgrad(c, cx - 2.5, headY + 27, cx + 2.5, kLine - 8, ironHi, iron);
  rect(c, cx - 5, headY + 25, cx + 5, headY + 29, iron);
  // The lantern: a cap, the glass globe, a finial.
  c.fill(Polygon({{cx - 9, headY + 3}, {cx + 9, headY + 3}, {cx + 4, headY - 3}, {cx - 4, headY - 3}}), iron);
  c.fill(Ellipse(cx, headY - 4, 2, 2), iron);
  c.fill(Ellipse(cx, headY + 14, 9, 10.5),
         radial({cx - 3, headY + 10}, 12, Color::hex(0xf4f1e6), Color::hex(0xb9b8ae)));
  c.fill(Difference(Ellipse(cx, headY + 14, 9.5, 11), Ellipse(cx, headY + 14, 8.2, 9.8)), iron);
  rect(c, cx - 6, headY + 23, cx + 6, headY + 26, iron);
  w.setFront(static_cast<int>(cx) - 6, static_cast<int>(headY) - 6, static_cast<int>(cx) + 7, kLine + 10, true);
}

void roomDoorFrame(Canvas& c, int l, int t, int w, int h) {
  rect(c, l, t, l + w, t + h, Color::hex(0x5b3a22));
  rect(c, l + 1, t + 1, l + w - 1, t + 3, Color::hex(0x8a5e3a));
  rect(c, l + 1, t + 1, l + 3, t + h, Color::hex(0x7a5032));
}

}  // namespace street_art
