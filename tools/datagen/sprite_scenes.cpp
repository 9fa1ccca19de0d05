// Scenery for full-screen pictures: evening sky, town skyline, the company's
// headquarters, street, lamps and the plates of the start screen's buttons.
#include <cmath>

#include "art.h"
#include "sprites.h"

namespace {

constexpr double kPi = 3.14159265358979323846;

Color Param(const SpriteArgs& a, const char* k, uint32_t def) { return a.p.Colour(k, Color::Hex(def)); }

// Only windows that fit whole are drawn: a span of 31 pixels with windows and gaps of 4 holds four
// columns, as a fifth would need 36. Window size plus gap must be above zero or the loops never
// end.
void WindowGrid(Canvas& c, Rng& rng, double l, double t, double r, double b, double w, double h, double gapX,
                double gapY, double litShare, Color lit, Color dark) {
  for (double y = t; y + h <= b; y += h + gapY)
    for (double x = l; x + w <= r; x += w + gapX) {
      bool on = rng.Unit() < litShare;
      // A lit window takes a second random number for its tint and a dark one doesn't, so changing
      // the lit share also shifts whatever the caller draws from the same generator afterwards.
      Color col = on ? Mix(lit, Color::Hex(0xffffff), rng.Unit() * 0.3) : dark;
      c.Fill(RectShape(x, y, x + w, y + h), col);
    }
}

}  // namespace

// An evening sky: three-colour gradient, stars in its upper part and a low sun.
void SpriteSky(const SpriteArgs& a) {
  Rect r = a.r;
  Color top = Param(a, "top", 0x0d1238), mid = Param(a, "mid", 0x3d2466), low = Param(a, "low", 0xf0904c);
  double midAt = a.p.Number("mid_at", 0.55);
  // Two gradients, the upper one down to the middle colour and the lower one on from it, dithered
  // onto the pack's levels so that a tall slow sky shows no flat bands where they step.
  const int split = r.top + std::clamp(static_cast<int>(std::lround(midAt * (r.Height() - 1))), 1, r.Height() - 1);
  // The clamp on `split` leaves each gradient at least one row, which requires a rectangle at
  // least 2 high. With height 200 and the default 0.55, the split lies 109 rows down.
  a.c.DitheredGradientRect(Rect{r.left, r.top, r.right, split}, top, mid);
  a.c.DitheredGradientRect(Rect{r.left, split, r.right, r.bottom}, mid, low);
  if (a.p.Has("sun")) {
    std::string s = a.p.Str("sun");
    // The sun's position is "x,y", measured from the rectangle's top left corner. Without a comma,
    // `find` yields `npos`, `npos + 1` wraps to 0, and the one number serves for both.
    double sx = r.left + std::stod(s.substr(0, s.find(','))), sy = r.top + std::stod(s.substr(s.find(',') + 1));
    double rad = a.p.Number("sun_radius", 60);
    // The halo is six overlapping discs, from 3.1 radii at alpha 10 down to 1.35 radii at alpha
    // 30, so the glow builds up towards the sun.
    for (int i = 6; i >= 1; --i)
      a.c.Fill(Ellipse(sx, sy, rad * (1 + i * 0.35), rad * (1 + i * 0.35)),
               Color{255, 190, 120, static_cast<uint8_t>(10 + 4 * (6 - i))});
    a.c.Fill(Ellipse(sx, sy, rad, rad),
             Linear({sx, sy - rad}, Color::Hex(0xfff0b8), {sx, sy + rad}, Color::Hex(0xff9a4a)));
  }
  Rng rng(static_cast<uint32_t>(a.p.Integer("seed", 7)));
  int stars = a.p.Integer("stars", 120);
  double band = a.p.Number("star_band", 0.45);
  for (int i = 0; i < stars; ++i) {
    // The power crowds the stars towards the top: a draw of 0.5 becomes about 0.33 of the band,
    // not half.
    double x = r.left + rng.Unit() * r.Width(), y = r.top + std::pow(rng.Unit(), 1.6) * r.Height() * band;
    // One brightness sets both alpha and size: 0.4 gives alpha 102 and radius 0.8, 1.0 gives 255
    // and 1.1.
    double b = 0.4 + 0.6 * rng.Unit();
    Color col = Mix(Color::Hex(0x9fb4ff), Color::Hex(0xffffff), rng.Unit()).WithAlpha(static_cast<int>(255 * b));
    if (rng.Unit() < 0.08)
      a.c.Fill(StarShape({x, y}, 3.2, 0.7, 4), col);
    else
      a.c.Fill(Ellipse(x, y, 0.6 + 0.5 * b, 0.6 + 0.5 * b), col);
  }
}

// Rolling hills along the bottom of the rectangle.
void SpriteHills(const SpriteArgs& a) {
  Rect r = a.r;
  Color col = Param(a, "color", 0x2b1f4c);
  Rng rng(static_cast<uint32_t>(a.p.Integer("seed", 3)));
  double p1 = rng.Unit() * 6, p2 = rng.Unit() * 6;
  std::vector<Pt> pts{{static_cast<double>(r.left), static_cast<double>(r.bottom)}};
  for (int x = r.left; x <= r.right; x += 4) {
    // Dividing by a fixed 800 instead of the rectangle's width keeps the waves equally long in
    // rectangles of any width, the main one about 718 pixels.
    double u = (x - r.left) / 800.0;
    // The height stays between 0.15 and 0.95 of the rectangle, since the two waves together add or
    // take at most 0.40.
    double h = 0.55 + 0.25 * std::sin(u * 7 + p1) + 0.15 * std::sin(u * 17 + p2);
    pts.push_back({static_cast<double>(x), r.bottom - h * r.Height()});
  }
  pts.push_back({static_cast<double>(r.right), static_cast<double>(r.bottom)});
  a.c.Fill(Polygon(pts), col);
}

// A row of town buildings standing on the rectangle's bottom, with lit windows.
void SpriteSkyline(const SpriteArgs& a) {
  Rect r = a.r;
  // One generator supplies widths, heights, shades, roofs, windows and gaps in turn, so an added
  // or removed draw changes every building after it.
  Rng rng(static_cast<uint32_t>(a.p.Integer("seed", 11)));
  Color body = Param(a, "color", 0x1c1938), lit = Param(a, "lit", 0xffd27a);
  double litShare = a.p.Number("lit_share", 0.35);
  int minW = a.p.Integer("min_width", 40), maxW = a.p.Integer("max_width", 90);
  // Starting up to 20 pixels outside lets the left edge cut into the first building; the last one
  // may likewise run past the right edge.
  double x = r.left - rng.Range(0, 20);
  while (x < r.right) {
    int w = rng.Range(minW, maxW);
    int h = rng.Range(static_cast<int>(r.Height() * 0.35), r.Height());
    double top = r.bottom - h;
    Color bc = Shade(body, (rng.Unit() - 0.5) * 0.25);
    a.c.Fill(RectShape(x, top, x + w, r.bottom), bc);
    a.c.Fill(RectShape(x, top, x + 2, r.bottom), Shade(bc, 0.12));
    // Value 1 adds a chimney and 2 a mast with a red light; the others leave the roof flat. Both
    // rise above `top`, so on a building of full height they leave the rectangle.
    int roof = rng.Range(0, 3);
    if (roof == 1) a.c.Fill(RectShape(x + w * 0.3, top - 8, x + w * 0.45, top), bc);
    if (roof == 2) {
      a.c.Fill(RectShape(x + w / 2.0 - 0.7, top - 18, x + w / 2.0 + 0.7, top), bc);
      a.c.Fill(Ellipse(x + w / 2.0, top - 18, 1.6, 1.6), Color::Hex(0xff4a4a));
    }
    WindowGrid(a.c, rng, x + 5, top + 6, x + w - 4, r.bottom - 6, a.p.Integer("win_w", 4), a.p.Integer("win_h", 5), 4,
               5, litShare, lit, Shade(bc, -0.25));
    x += w + rng.Range(2, 12);
  }
}

// The company's headquarters: a tall lit office tower with its name on the roof.
void SpriteHeadquarters(const SpriteArgs& a) {
  Rect r = a.r;
  // The top 34 pixels are kept for the sign and the roof slab; the tower itself starts below them.
  double l = r.left, t = r.top + 34, R = r.right, B = r.bottom;
  Color body = Color::Hex(0x262a4e);
  a.c.Fill(RectShape(l, t, R, B), Linear({l, 0}, Shade(body, 0.15), {R, 0}, Shade(body, -0.2)));
  a.c.Fill(RectShape(l - 4, t - 6, R + 4, t), Color::Hex(0x34386a));
  // A rooftop sign.
  std::string name = a.p.Str("name", "VANTORIC");
  FontSpec f;
  f.size = a.p.Integer("sign_size", 20);
  f.bold = true;
  TextMask m = RenderText(f, name);
  // The sign is centred by its rendered width, so a long name sticks out equally on both sides.
  // The posts below end at the roof slab and have a length only while the text is less than 26
  // pixels high.
  int sx = static_cast<int>(l + (R - l - m.width) / 2), sy = r.top + 4;
  a.c.Fill(RectShape(sx - 8, sy + m.height - 2, sx - 6, t - 6), Color::Hex(0x4a4a5a));
  a.c.Fill(RectShape(sx + m.width + 6, sy + m.height - 2, sx + m.width + 8, t - 6), Color::Hex(0x4a4a5a));
  // The glow is laid from the widest outline inwards, with alphas 8, 10, 13, 20 and 40, and the
  // name goes on top last.
  for (int rad = 5; rad >= 1; --rad)
    DrawMaskOutline(a.c, m, sx, sy, Color{255, 90, 170, static_cast<uint8_t>(40 / rad)}, rad);
  DrawMask(a.c, m, sx, sy, Color::Hex(0xffd6ec));
  // Windows: a warm, busy office.
  Rng rng(static_cast<uint32_t>(a.p.Integer("seed", 5)));
  // The grid ends 40 pixels above the ground, just clear of the canopy, whose top is at 38.
  WindowGrid(a.c, rng, l + 8, t + 10, R - 6, B - 40, 9, 10, 5, 6, 0.72, Color::Hex(0xffe09a), Color::Hex(0x1b1e3a));
  // The entrance.
  double cx = (l + R) / 2;
  a.c.Fill(RectShape(cx - 22, B - 34, cx + 22, B), Color::Hex(0x141630));
  a.c.Fill(RectShape(cx - 18, B - 30, cx + 18, B),
           Linear({0, B - 30}, Color::Hex(0xfff1c0), {0, B}, Color::Hex(0xe0a040)));
  a.c.Fill(RectShape(cx - 0.5, B - 30, cx + 0.5, B), Color::Hex(0x8a6a30));
  a.c.Fill(RectShape(cx - 28, B - 38, cx + 28, B - 34), Color::Hex(0x3a3e70));
}

// The street in front: pavement with kerb and a road.
void SpriteStreet(const SpriteArgs& a) {
  Rect r = a.r;
  int kerb = a.p.Integer("kerb", 20);
  a.c.Fill(RectShape(r.left, r.top, r.right, r.top + kerb),
           Linear({0, static_cast<double>(r.top)}, Color::Hex(0x4a4660), {0, static_cast<double>(r.top + kerb)},
                  Color::Hex(0x35324a)));
  for (int x = r.left; x < r.right; x += 46) a.c.Fill(RectShape(x, r.top, x + 1, r.top + kerb), Color::Hex(0x2a2840));
  a.c.Fill(RectShape(r.left, r.top + kerb, r.right, r.top + kerb + 3), Color::Hex(0x8a86a0));
  a.c.Fill(RectShape(r.left, r.top + kerb + 3, r.right, r.bottom),
           Linear({0, static_cast<double>(r.top + kerb)}, Color::Hex(0x242336), {0, static_cast<double>(r.bottom)},
                  Color::Hex(0x16151f)));
  // The centre line is halfway between the kerbstone's lower edge and the bottom: for a street
  // from 300 to 400 with kerb 20, (323 + 400) / 2 gives 361.
  int mid = (r.top + kerb + 3 + r.bottom) / 2;
  for (int x = r.left + 10; x < r.right; x += 70)
    a.c.Fill(RectShape(x, mid - 1, x + 36, mid + 2), Color::Hex(0xd8c878));
}

// A street lamp standing on the rectangle's bottom, with a warm glow.
void SpriteLamp(const SpriteArgs& a) {
  Rect r = a.r;
  double cx = r.left + r.Width() / 2.0, top = r.top + 20;
  // The glow shrinks from radii 40 by 35 at alpha 8 to 8 by 7 at alpha 20. The largest ellipse
  // reaches 11 pixels above the rectangle.
  for (int i = 5; i >= 1; --i)
    a.c.Fill(Ellipse(cx, top + 4, 8.0 * i, 7.0 * i), Color{255, 210, 130, static_cast<uint8_t>(8 + 3 * (5 - i))});
  a.c.Fill(RectShape(cx - 1.5, top + 6, cx + 1.5, r.bottom), Color::Hex(0x2a2a36));
  a.c.Fill(RectShape(cx - 4, r.bottom - 6, cx + 4, r.bottom), Color::Hex(0x2a2a36));
  a.c.Fill(Polygon({{cx - 7, top + 6}, {cx + 7, top + 6}, {cx + 4, top - 4}, {cx - 4, top - 4}}), Color::Hex(0x2a2a36));
  a.c.Fill(Ellipse(cx, top + 4, 5, 3.5), Color::Hex(0xfff3c8));
}

// A translucent rounded backing panel (behind button groups and captions).
void SpriteGlass(const SpriteArgs& a) {
  Color c0 = a.p.Colour("color", Color{12, 16, 34, 150});
  a.c.Fill(RoundRect(a.r.left, a.r.top, a.r.right, a.r.bottom, a.p.Number("radius", 12)), c0);
  // The edge is a ring one pixel wide; the inner radius is one less so that the ring keeps its
  // width round the corners. The radius default must match the one in the fill above.
  a.c.Fill(
      Difference(RoundRect(a.r.left, a.r.top, a.r.right, a.r.bottom, a.p.Number("radius", 12)),
                 RoundRect(a.r.left + 1, a.r.top + 1, a.r.right - 1, a.r.bottom - 1, a.p.Number("radius", 12) - 1)),
      a.p.Colour("edge", Color{160, 180, 230, 120}));
}

// The company emblem: a faceted gem with a play mark, the mark of the wordmark.
void SpriteEmblem(const SpriteArgs& a) {
  Rect r = a.r;
  // The radius follows the shorter side less a margin of 2: a 64 by 40 rectangle gives 18.
  double cx = r.left + r.Width() / 2.0, cy = r.top + r.Height() / 2.0, R = std::min(r.Width(), r.Height()) / 2.0 - 2;
  std::vector<Pt> hex;
  // Starting at 30 degrees puts corners at the top and bottom and upright edges at the sides.
  for (int i = 0; i < 6; ++i)
    hex.push_back({cx + R * std::cos(kPi / 6 + i * kPi / 3), cy + R * std::sin(kPi / 6 + i * kPi / 3)});
  Polygon outer(hex);
  a.c.Fill(outer, Color::Hex(0x2a1a04));
  std::vector<Pt> inner;
  for (int i = 0; i < 6; ++i)
    inner.push_back({cx + (R - 3) * std::cos(kPi / 6 + i * kPi / 3), cy + (R - 3) * std::sin(kPi / 6 + i * kPi / 3)});
  a.c.Fill(Polygon(inner), Linear({cx, cy - R}, Color::Hex(0xfff3b0), {cx, cy + R}, Color::Hex(0xe0801a)));
  // Facets.
  for (int i = 0; i < 6; i += 2) {
    Pt p0 = inner[i], p1 = inner[(i + 1) % 6];
    a.c.Fill(Polygon({{cx, cy}, p0, p1}), Color{255, 255, 255, 50});
  }
  // The play mark reaches further right than left, 12.6 against about 7.6 for R = 30, which brings
  // its centroid close to the gem's centre.
  double s = R * 0.42;
  a.c.Fill(Polygon({{cx - s * 0.6, cy - s}, {cx + s, cy}, {cx - s * 0.6, cy + s}}), Color::Hex(0x7a1f3d));
}

namespace {

// The kinds this file draws.
const SpriteKinds kSceneryKinds{
    {"sky", SpriteSky},       {"hills", SpriteHills}, {"skyline", SpriteSkyline}, {"headquarters", SpriteHeadquarters},
    {"street", SpriteStreet}, {"lamp", SpriteLamp},   {"glass", SpriteGlass},     {"emblem", SpriteEmblem},
};

}  // namespace
