// The small drawing helpers of the street's facades and pieces: gradients, a hash for the
// scenery's noise, walls, windows and doorways, awnings, plants, trees, the pavement and its lamps.
#include "sprite_street_kit.h"

#include <algorithm>
#include <cmath>

#include "street/street_regions.h"

namespace street_art {

// Paints the parts of a street scene straight onto the caller's canvas. Later fills cover earlier
// ones, so each helper works from back to front and the order of its calls is part of the picture.
// Brickwork, stone and worn paving take their variation from a hash of the pixel position, plants
// and trees from a generator started with the caller's seed. Larger pieces build on smaller ones:
// a window paints a pane, which paints its glints. Helpers that get a World can also mark its
// front mask, which is kept apart from the pixels, so drawing alone marks nothing.
void Vgrad(Canvas& c, double l, double t, double r, double b, Color top, Color bottom) {
  c.Fill(RectShape(l, t, r, b), Linear({0, t}, top, {0, b}, bottom));
}

// Both gradient points lie at y 0, so the colour depends on x alone and every row of the rectangle
// looks the same.
void Hgrad(Canvas& c, double l, double t, double r, double b, Color left, Color right) {
  c.Fill(RectShape(l, t, r, b), Linear({l, 0}, left, {r, 0}, right));
}

// Unsigned arithmetic wraps, so negative coordinates, such as a brick starting left of the canvas,
// hash as well as positive ones. Changing a constant changes all the noise painted from it.
uint32_t HashOf(int x, int y, uint32_t seed) {
  uint32_t h = static_cast<uint32_t>(x) * 374761393u + static_cast<uint32_t>(y) * 668265263u + seed * 2246822519u;
  h = (h ^ (h >> 13)) * 1274126177u;
  return h ^ (h >> 16);
}

// Keeps the low 16 bits, so the result has 65,536 steps and can be exactly 0 or exactly 1.
double Hash01(int x, int y, uint32_t seed) { return (HashOf(x, y, seed) & 0xffff) / 65535.0; }

void Caption(Canvas& c, double cx, int top, const std::string& s, int size, Color colour, bool bold,
             const std::string& family, Color outline, int outlineWidth, Color shadow) {
  FontSpec f;
  f.family = family;
  f.size = size;
  f.bold = bold;
  TextMask m = RenderText(f, s);
  // Rounds to the nearest whole column: with cx 100 and a mask 31 wide, 84.5 becomes 85.
  int x = static_cast<int>(std::lround(cx - m.width / 2.0));
  // Shadow, outline, then letters, so the letters stay on top. A colour with alpha 0, the default
  // for both extras, skips its step.
  if (shadow.a) DrawMask(c, m, x + 1, top + 1, shadow);
  if (outline.a && outlineWidth > 0) DrawMaskOutline(c, m, x, top, outline, outlineWidth);
  DrawMask(c, m, x, top, colour);
}

void Bricks(Canvas& c, int l, int t, int r, int b, Color base, Color mortar, uint32_t seed, int bw, int bh) {
  // The mortar goes down first. Each brick then stops one pixel short of the next brick and the
  // next course, and the joints are what remains visible.
  FilledRect(c, l, t, r, b, mortar);
  for (int y = t, course = 0; y < b; y += bh, ++course) {
    int offset = course % 2 ? bw / 2 : 0;
    // Odd courses start half a brick left of the wall, and the max and min below trim the end
    // bricks to it. Both bw and bh must be above zero or the loops never end.
    for (int x = l - offset; x < r; x += bw) {
      double v = Hash01(x, y, seed);
      // Centres the hash on zero, so a brick is at most 0.11 lighter or darker than the base.
      Color brick = Shade(base, (v - 0.5) * 0.22);
      FilledRect(c, std::max(x, l), y, std::min(x + bw - 1, r), std::min(y + bh - 1, b), brick);
      FilledRect(c, std::max(x, l), y, std::min(x + bw - 1, r), std::min(y + 1, b), Shade(brick, 0.08));
    }
  }
}

void Stones(Canvas& c, int l, int t, int r, int b, Color base, uint32_t seed, int bw, int bh) {
  Color joint = Shade(base, -0.22);
  FilledRect(c, l, t, r, b, joint);
  for (int y = t, course = 0; y < b; y += bh, ++course) {
    int offset = course % 2 ? bw / 2 : 0;
    for (int x = l - offset; x < r; x += bw) {
      double v = Hash01(x, y, seed);
      Color s = Shade(base, (v - 0.5) * 0.1);
      int x0 = std::max(x, l), x1 = std::min(x + bw - 1, r), y1 = std::min(y + bh - 1, b);
      Vgrad(c, x0, y, x1, y1, Shade(s, 0.06), Shade(s, -0.04));
    }
  }
}

void GlassOver(Canvas& c, int l, int t, int r, int b) {
  // The second glint ends at 1.05 times the width, beyond the right edge. The clip cuts it there
  // and must be popped again before returning.
  c.PushClip({l, t, r, b});
  double w = r - l;
  c.Fill(Polygon({{l + w * 0.1, static_cast<double>(b)},
                  {l + w * 0.35, static_cast<double>(b)},
                  {l + w * 0.85, static_cast<double>(t)},
                  {l + w * 0.6, static_cast<double>(t)}}),
         Color{255, 255, 255, 40});
  c.Fill(Polygon({{l + w * 0.5, static_cast<double>(b)},
                  {l + w * 0.58, static_cast<double>(b)},
                  {l + w * 1.05, static_cast<double>(t)},
                  {l + w * 0.97, static_cast<double>(t)}}),
         Color{255, 255, 255, 32});
  c.PopClip();
}

void Pane(Canvas& c, int l, int t, int r, int b, Color frame, Color glassTop, Color glassBottom, int frameWidth) {
  FilledRect(c, l, t, r, b, frame);
  int gl = l + frameWidth, gt = t + frameWidth, gr = r - frameWidth, gb = b - frameWidth;
  // A pane too small for any glass stays solid frame: 4 pixels wide with a 2-pixel frame leaves gl
  // equal to gr.
  if (gr <= gl || gb <= gt) return;
  Vgrad(c, gl, gt, gr, gb, glassTop, glassBottom);
  GlassOver(c, gl, gt, gr, gb);
}

void Window(Canvas& c, int l, int t, int r, int b, Color frame, Color sill, bool lit, bool curtains) {
  Color top = lit ? Color::Hex(0xffe6a8) : Color::Hex(0x8fb6d8),
        bottom = lit ? Color::Hex(0xf0b860) : Color::Hex(0x3f6488);
  Pane(c, l, t, r, b, frame, top, bottom);
  if (curtains) {
    // Each curtain is a fifth of the window's width, 8 pixels for a width of 40, and starts inside
    // the pane's default 2-pixel frame. The cross bars come later and so lie over the curtains.
    FilledRect(c, l + 2, t + 2, l + 2 + (r - l) / 5, b - 2, Color::Hex(0xc8553d));
    FilledRect(c, r - 2 - (r - l) / 5, t + 2, r - 2, b - 2, Color::Hex(0xc8553d));
  }
  FilledRect(c, (l + r) / 2 - 1, t, (l + r) / 2 + 1, b, frame);
  FilledRect(c, l, (t + b) / 2 - 1, r, (t + b) / 2 + 1, frame);
  // Sill and lintel lie outside the given box: 3 pixels to each side, 4 below and 4 above. Leave
  // that room between neighbouring windows.
  FilledRect(c, l - 3, b, r + 3, b + 3, sill);
  FilledRect(c, l - 3, b + 3, r + 3, b + 4, Shade(sill, -0.4));
  FilledRect(c, l - 2, t - 4, r + 2, t, Shade(sill, -0.1));
}

void Doorway(Canvas& c, int l, int t, int r, int b, Color wall, Color light) {
  Vgrad(c, l, t, r, b, Shade(wall, -0.55), Shade(wall, -0.15));
  c.Fill(Ellipse((l + r) / 2.0, t + 4, (r - l) * 0.6, 16), Color{light.r, light.g, light.b, 90});
  // The bottom 16 rows become the floor, painted over the back wall and getting lighter towards
  // the street.
  Vgrad(c, l, b - 16, r, b, Shade(wall, -0.35), Shade(light, -0.45));
  FilledRect(c, l, t, r, t + 3, Color{0, 0, 0, 90});
  FilledRect(c, l, t, l + 3, b, Color{0, 0, 0, 70});
}

// There is no bottom argument: opening and posts end at kLine, so t must lie above it. The frame
// is added outside l..r, which leaves the opening its full width.
void FramedDoorway(Canvas& c, int l, int t, int r, Color frameColour, Color wall, Color light, int frame) {
  Doorway(c, l, t, r, kLine, wall, light);
  FilledRect(c, l - frame, t - frame, r + frame, t, frameColour);
  FilledRect(c, l - frame, t - frame, l, kLine, frameColour);
  FilledRect(c, r, t - frame, r + frame, kLine, frameColour);
}

void Awning(Canvas& c, int l, int t, int r, int b, Color a, Color bcol, int stripe) {
  for (int x = l, i = 0; x < r; x += stripe, ++i) {
    Color col = i % 2 ? bcol : a;
    c.Fill(Polygon({{static_cast<double>(x), static_cast<double>(t)},
                    {static_cast<double>(std::min(x + stripe, r)), static_cast<double>(t)},
                    {std::min(x + stripe, r) + 2.0, b - 5.0},
                    {x + 2.0, b - 5.0}}),
           col);
    // The cloth slants 2 pixels to the right, and the scallop is shifted with it. For a stripe of
    // 12 at x 0, the cloth's lower edge and the scallop both span 2 to 14.
    c.Fill(Ellipse(x + stripe / 2.0 + 2, b - 5, stripe / 2.0, 5), col);
  }
  FilledRect(c, l, t, r, t + 2, Color{0, 0, 0, 70});
  Vgrad(c, l, b - 5, r, b + 6, Color{0, 0, 0, 60}, Color{0, 0, 0, 0});
}

void PottedPlant(Canvas& c, double cx, double base, double height, uint32_t seed, Color pot) {
  double potH = height * 0.28;
  c.Fill(Polygon({{cx - 9, base - potH}, {cx + 9, base - potH}, {cx + 6.5, base}, {cx - 6.5, base}}),
         Linear({cx - 9, 0}, Shade(pot, 0.2), {cx + 9, 0}, Shade(pot, -0.25)));
  FilledRect(c, cx - 10, base - potH - 2, cx + 10, base - potH + 1, Shade(pot, -0.1));
  Rng rng(seed);
  for (int i = 0; i < 14; ++i) {
    // Minus half pi points up, because y grows downwards; leaves lean up to 1.1 radians to either
    // side. Each leaf draws five numbers in a fixed order, so an added or moved draw changes the
    // plant for every seed.
    double ang = -kPi / 2 + (rng.Unit() - 0.5) * 2.2;
    double len = height * (0.45 + 0.3 * rng.Unit());
    Pt root{cx + (rng.Unit() - 0.5) * 6, base - potH};
    Pt tip{root.x + std::cos(ang) * len * 0.7, root.y + std::sin(ang) * len};
    Color leaf = Mix(Color::Hex(0x2f7d3a), Color::Hex(0x5fb24a), rng.Unit());
    c.Fill(Stroke({root, {(root.x + tip.x) / 2 + (rng.Unit() - 0.5) * 4, (root.y + tip.y) / 2}, tip}, 2.6), leaf);
  }
}

void Tree(Canvas& c, double cx, double base, double crownY, double radius, uint32_t seed) {
  c.Fill(Polygon({{cx - 6, base}, {cx + 6, base}, {cx + 3, crownY + radius * 0.3}, {cx - 3, crownY + radius * 0.3}}),
         Linear({cx - 6, 0}, Color::Hex(0x7a5234), {cx + 6, 0}, Color::Hex(0x4a2f1c)));
  c.Fill(Stroke({{cx, crownY + radius * 0.6}, {cx - radius * 0.4, crownY + radius * 0.1}}, 2.5), Color::Hex(0x5a3b24));
  c.Fill(Stroke({{cx, crownY + radius * 0.5}, {cx + radius * 0.45, crownY}}, 2.5), Color::Hex(0x5a3b24));
  Rng rng(seed);
  for (int layer = 0; layer < 3; ++layer) {
    for (int i = 0; i < 11; ++i) {
      // The square root spreads the clumps evenly over the disc; without it they would crowd at
      // the centre.
      double a = rng.Unit() * 2 * kPi, d = radius * 0.62 * std::sqrt(rng.Unit());
      double x = cx + std::cos(a) * d * 1.15, y = crownY + std::sin(a) * d * 0.85;
      double rr = radius * (0.32 + 0.16 * rng.Unit());
      Color base0 = layer == 0 ? Color::Hex(0x2d6a32) : layer == 1 ? Color::Hex(0x3f8a3c) : Color::Hex(0x5eaa48);
      // Each later layer is lighter, smaller and moved further up and left, which leaves the
      // darker clumps showing at the lower right.
      double ox = layer * -2.5, oy = layer * -3.0;
      c.Fill(Ellipse(x + ox, y + oy, rr * (1.0 - layer * 0.25), rr * (0.9 - layer * 0.22)), base0);
    }
  }
}

void SignBoard(Canvas& c, int l, int t, int r, int b, const std::string& text, int size, Color board, Color ink,
               Color border, const std::string& family, Color outline) {
  c.Fill(RoundRect(l, t, r, b, 3),
         Linear({0, static_cast<double>(t)}, Shade(board, 0.18), {0, static_cast<double>(b)}, Shade(board, -0.18)));
  // Subtracting the inner shape leaves a ring 2 pixels wide, so the board's gradient stays visible
  // inside it.
  c.Fill(Difference(RoundRect(l, t, r, b, 3), RoundRect(l + 2, t + 2, r - 2, b - 2, 2)), border);
  FontSpec f;
  f.family = family;
  f.size = size;
  f.bold = true;
  TextMask m = RenderText(f, text);
  // The board does not grow with its text: on a board 40 wide, a text 60 wide starts 10 pixels
  // left of l. Choose the size to fit.
  int x = (l + r - m.width) / 2, y = (t + b - m.height) / 2;
  if (outline.a) DrawMaskOutline(c, m, x, y, outline, 1);
  DrawMask(c, m, x + 1, y + 1, Color{0, 0, 0, 90});
  DrawMask(c, m, x, y, ink);
}

void RoomPlate(Canvas& c, double cx, int t, const std::string& text) {
  FontSpec f;
  f.size = 9;
  f.bold = true;
  TextMask m = RenderText(f, text);
  // Here the plate follows the text, with 5 pixels of margin on each side.
  int w = m.width + 10, l = static_cast<int>(cx - w / 2.0);
  c.Fill(RoundRect(l, t, l + w, t + 12, 2), Color::Hex(0x2c3e58));
  c.Fill(Difference(RoundRect(l, t, l + w, t + 12, 2), RoundRect(l + 1, t + 1, l + w - 1, t + 11, 1.5)),
         Color::Hex(0xc9d3e0));
  DrawMask(c, m, l + 5, t + (12 - m.height) / 2, Color::Hex(0xf2f5fa));
}

// The order matters: the whole facade is marked, then the door cleared out of it. Clearing also
// removes earlier marks there, so anything standing before the door must be marked afterwards.
void FrontWithDoor(World& w, int left, int top, int right, int doorLeft, int doorTop, int doorRight) {
  w.SetFront(left, top, right, kLine, true);
  w.SetFront(doorLeft, doorTop, doorRight, kLine, false);
}

Color SlabColour(int y) {
  // Runs from 0 at row 386 through 0.5 at row 456 to 1 at row 526, and is held at the ends.
  double t = std::clamp((y - kLine) / 140.0, 0.0, 1.0);
  return Mix(Color::Hex(0xb8b1a4), Color::Hex(0xc9c2b5), t);
}

bool SlabJointRow(int y) { return y == 414 || y == 440 || y == 466 || y == 492 || y == 518; }

// The kerb is tested first because row 519 follows the joint row 518 and would otherwise get a
// slab's light edge. Joint rows come before joint columns, so they run unbroken across them. From
// fromJoint 2 upwards the colour no longer changes.
Color PavementAt(int y, int fromJoint) {
  if (y >= kKerbTop + 8) return fromJoint == 0 ? Color::Hex(0x6d675d) : Color::Hex(0x8a8479);  // the kerb's face
  if (y >= kKerbTop) {
    if (y == kKerbTop) return Color::Hex(0xe4e0d6);
    if (y == kKerbTop + 7) return Color::Hex(0x9a9488);
    return fromJoint == 0 ? Color::Hex(0xa7a195) : Color::Hex(0xd4cfc4);
  }
  if (SlabJointRow(y)) return Color::Hex(0x8c8578);
  if (SlabJointRow(y - 1)) return Shade(SlabColour(y), 0.12);
  if (fromJoint == 0) return Color::Hex(0x938c7f);
  if (fromJoint == 1) return Shade(SlabColour(y), 0.1);
  return SlabColour(y);
}

void PaintPavement(World& w) {
  Canvas& c = w.c;
  for (int y = kLine; y < kWorldH; ++y) {
    for (int x = 0; x < kWorldW; ++x) {
      // 99 means no joint found yet. The loop keeps the smallest distance to a joint at or left of
      // x, whatever the order of the table.
      int fromJoint = 99;
      for (int j : kPavementTileX) {
        if (x >= j && x - j < fromJoint) fromJoint = x - j;
      }
      // Columns before the first joint count as if one lay at x -55, so they come out as plain
      // slab.
      if (x < kPavementTileX[0]) fromJoint = x + 55;
      Color col = PavementAt(y, std::min(fromJoint, 2));
      // Wear and stains on the slabs near the buildings (above the rows the tile continues).
      if (y < 440 && !SlabJointRow(y) && fromJoint > 1) {
        // Dividing by 3 gives each 3 by 3 block one shade, a broad mottling; the second hash uses
        // single pixels and darkens about 1.5 percent of them.
        double n = Hash01(x / 3, y / 3, 41);
        col = Shade(col, (n - 0.5) * 0.05);
        if (Hash01(x, y, 43) > 0.985) col = Shade(col, -0.12);
      }
      c.Set(x, y, col);
    }
  }
  // The foot of the buildings throws a soft shadow on the first row of slabs.
  Vgrad(c, 0, kLine, kWorldW, kLine + 9, Color{30, 24, 20, 110}, Color{30, 24, 20, 0});
  // Drain covers and a manhole.
  for (int x : {420, 1200, 1930, 2640}) {
    FilledRect(c, x, 420, x + 24, 432, Color::Hex(0x5b564e));
    // The slots are 4.5 pixels apart; the last covers x + 20 to x + 22, inside the 24-pixel cover.
    for (int i = 0; i < 5; ++i) FilledRect(c, x + 2 + i * 4.5, 422, x + 4 + i * 4.5, 430, Color::Hex(0x2f2c28));
  }
  c.Fill(Ellipse(1740, 446, 18, 6), Color::Hex(0x6a655c));
  c.Fill(Ellipse(1740, 446, 15, 4.6), Color::Hex(0x7d776c));
  for (int i = -2; i <= 2; ++i) FilledRect(c, 1740 + i * 5 - 1, 443, 1740 + i * 5 + 1, 449, Color::Hex(0x5e594f));
}

void LampPost(World& w, int headX, double headY) {
  Canvas& c = w.c;
  // headX is the left edge of the 25-pixel lantern picture, so its middle lies 12.5 further right.
  double cx = headX + 12.5;
  Color iron = Color::Hex(0x2c3b34), ironHi = Color::Hex(0x4f6a5e);
  FilledRect(c, cx - 6, kLine + 2, cx + 6, kLine + 10, iron);
  FilledRect(c, cx - 4, kLine - 10, cx + 4, kLine + 2, iron);
  Hgrad(c, cx - 2.5, headY + 27, cx + 2.5, kLine - 8, ironHi, iron);
  FilledRect(c, cx - 5, headY + 25, cx + 5, headY + 29, iron);
  // The lantern: a cap, the glass globe, a finial.
  c.Fill(Polygon({{cx - 9, headY + 3}, {cx + 9, headY + 3}, {cx + 4, headY - 3}, {cx - 4, headY - 3}}), iron);
  c.Fill(Ellipse(cx, headY - 4, 2, 2), iron);
  c.Fill(Ellipse(cx, headY + 14, 9, 10.5),
         Radial({cx - 3, headY + 10}, 12, Color::Hex(0xf4f1e6), Color::Hex(0xb9b8ae)));
  c.Fill(Difference(Ellipse(cx, headY + 14, 9.5, 11), Ellipse(cx, headY + 14, 8.2, 9.8)), iron);
  FilledRect(c, cx - 6, headY + 23, cx + 6, headY + 26, iron);
  // Marks a strip 13 columns wide from the finial's top to the end of the foot: for headX 100,
  // columns 106 to 118.
  w.SetFront(static_cast<int>(cx) - 6, static_cast<int>(headY) - 6, static_cast<int>(cx) + 7, kLine + 10, true);
}

// Fills the whole rectangle, opening included, so whatever belongs inside the frame must be drawn
// after this call.
void RoomDoorFrame(Canvas& c, int l, int t, int w, int h) {
  FilledRect(c, l, t, l + w, t + h, Color::Hex(0x5b3a22));
  FilledRect(c, l + 1, t + 1, l + w - 1, t + 3, Color::Hex(0x8a5e3a));
  FilledRect(c, l + 1, t + 1, l + 3, t + h, Color::Hex(0x7a5032));
}

}  // namespace street_art
