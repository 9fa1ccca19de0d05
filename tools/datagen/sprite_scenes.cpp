// Scenery for full-screen pictures: evening sky, town skyline, the company's
// headquarters, street, lamps and the plates of the start screen's buttons.
#include <cmath>

#include "art.h"
#include "sprites.h"

namespace {

constexpr double kPi = 3.14159265358979323846;

Color param(const SpriteArgs& a, const char* k, uint32_t def) { return a.p.color(k, Color::hex(def)); }

void windowGrid(Canvas& c, Rng& rng, double l, double t, double r, double b, double w, double h, double gapX,
                double gapY, double litShare, Color lit, Color dark) {
  for (double y = t; y + h <= b; y += h + gapY)
    for (double x = l; x + w <= r; x += w + gapX) {
      bool on = rng.unit() < litShare;
      Color col = on ? mix(lit, Color::hex(0xffffff), rng.unit() * 0.3) : dark;
      c.fill(RectShape(x, y, x + w, y + h), col);
    }
}

}  // namespace

// An evening sky: three-colour gradient, stars in its upper part and a low sun.
void spriteSky(const SpriteArgs& a) {
  Rect r = a.r;
  Color top = param(a, "top", 0x0d1238), mid = param(a, "mid", 0x3d2466), low = param(a, "low", 0xf0904c);
  double midAt = a.p.number("mid_at", 0.55);
  for (int y = r.top; y < r.bottom; ++y) {
    double t = static_cast<double>(y - r.top) / std::max(1, r.Height() - 1);
    Color col = t < midAt ? mix(top, mid, t / midAt) : mix(mid, low, (t - midAt) / (1 - midAt));
    a.c.hline(r.left, r.right, y, col);
  }
  if (a.p.has("sun")) {
    std::string s = a.p.str("sun");
    double sx = r.left + std::stod(s.substr(0, s.find(','))), sy = r.top + std::stod(s.substr(s.find(',') + 1));
    double rad = a.p.number("sun_radius", 60);
    for (int i = 6; i >= 1; --i)
      a.c.fill(Ellipse(sx, sy, rad * (1 + i * 0.35), rad * (1 + i * 0.35)),
               Color{255, 190, 120, static_cast<uint8_t>(10 + 4 * (6 - i))});
    a.c.fill(Ellipse(sx, sy, rad, rad),
             linear({sx, sy - rad}, Color::hex(0xfff0b8), {sx, sy + rad}, Color::hex(0xff9a4a)));
  }
  Rng rng(static_cast<uint32_t>(a.p.integer("seed", 7)));
  int stars = a.p.integer("stars", 120);
  double band = a.p.number("star_band", 0.45);
  for (int i = 0; i < stars; ++i) {
    double x = r.left + rng.unit() * r.Width(), y = r.top + std::pow(rng.unit(), 1.6) * r.Height() * band;
    double b = 0.4 + 0.6 * rng.unit();
    Color col = mix(Color::hex(0x9fb4ff), Color::hex(0xffffff), rng.unit()).withAlpha(static_cast<int>(255 * b));
    if (rng.unit() < 0.08)
      a.c.fill(starShape({x, y}, 3.2, 0.7, 4), col);
    else
      a.c.fill(Ellipse(x, y, 0.6 + 0.5 * b, 0.6 + 0.5 * b), col);
  }
}

// Rolling hills along the bottom of the rectangle.
void spriteHills(const SpriteArgs& a) {
  Rect r = a.r;
  Color col = param(a, "color", 0x2b1f4c);
  Rng rng(static_cast<uint32_t>(a.p.integer("seed", 3)));
  double p1 = rng.unit() * 6, p2 = rng.unit() * 6;
  std::vector<Pt> pts{{static_cast<double>(r.left), static_cast<double>(r.bottom)}};
  for (int x = r.left; x <= r.right; x += 4) {
    double u = (x - r.left) / 800.0;
    double h = 0.55 + 0.25 * std::sin(u * 7 + p1) + 0.15 * std::sin(u * 17 + p2);
    pts.push_back({static_cast<double>(x), r.bottom - h * r.Height()});
  }
  pts.push_back({static_cast<double>(r.right), static_cast<double>(r.bottom)});
  a.c.fill(Polygon(pts), col);
}

// A row of town buildings standing on the rectangle's bottom, with lit windows.
void spriteSkyline(const SpriteArgs& a) {
  Rect r = a.r;
  Rng rng(static_cast<uint32_t>(a.p.integer("seed", 11)));
  Color body = param(a, "color", 0x1c1938), lit = param(a, "lit", 0xffd27a);
  double litShare = a.p.number("lit_share", 0.35);
  int minW = a.p.integer("min_width", 40), maxW = a.p.integer("max_width", 90);
  double x = r.left - rng.range(0, 20);
  while (x < r.right) {
    int w = rng.range(minW, maxW);
    int h = rng.range(static_cast<int>(r.Height() * 0.35), r.Height());
    double top = r.bottom - h;
    Color bc = shade(body, (rng.unit() - 0.5) * 0.25);
    a.c.fill(RectShape(x, top, x + w, r.bottom), bc);
    a.c.fill(RectShape(x, top, x + 2, r.bottom), shade(bc, 0.12));
    int roof = rng.range(0, 3);
    if (roof == 1) a.c.fill(RectShape(x + w * 0.3, top - 8, x + w * 0.45, top), bc);
    if (roof == 2) {
      a.c.fill(RectShape(x + w / 2.0 - 0.7, top - 18, x + w / 2.0 + 0.7, top), bc);
      a.c.fill(Ellipse(x + w / 2.0, top - 18, 1.6, 1.6), Color::hex(0xff4a4a));
    }
    windowGrid(a.c, rng, x + 5, top + 6, x + w - 4, r.bottom - 6, a.p.integer("win_w", 4), a.p.integer("win_h", 5), 4,
               5, litShare, lit, shade(bc, -0.25));
    x += w + rng.range(2, 12);
  }
}

// The company's headquarters: a tall lit office tower with its name on the roof.
void spriteHeadquarters(const SpriteArgs& a) {
  Rect r = a.r;
  double l = r.left, t = r.top + 34, R = r.right, B = r.bottom;
  Color body = Color::hex(0x262a4e);
  a.c.fill(RectShape(l, t, R, B), linear({l, 0}, shade(body, 0.15), {R, 0}, shade(body, -0.2)));
  a.c.fill(RectShape(l - 4, t - 6, R + 4, t), Color::hex(0x34386a));
  // A rooftop sign.
  std::string name = a.p.str("name", "VANTORIC");
  FontSpec f;
  f.size = a.p.integer("sign_size", 20);
  f.bold = true;
  TextMask m = renderText(f, name);
  int sx = static_cast<int>(l + (R - l - m.width) / 2), sy = r.top + 4;
  a.c.fill(RectShape(sx - 8, sy + m.height - 2, sx - 6, t - 6), Color::hex(0x4a4a5a));
  a.c.fill(RectShape(sx + m.width + 6, sy + m.height - 2, sx + m.width + 8, t - 6), Color::hex(0x4a4a5a));
  for (int rad = 5; rad >= 1; --rad)
    drawMaskOutline(a.c, m, sx, sy, Color{255, 90, 170, static_cast<uint8_t>(40 / rad)}, rad);
  drawMask(a.c, m, sx, sy, Color::hex(0xffd6ec));
  // Windows: a warm, busy office.
  Rng rng(static_cast<uint32_t>(a.p.integer("seed", 5)));
  windowGrid(a.c, rng, l + 8, t + 10, R - 6, B - 40, 9, 10, 5, 6, 0.72, Color::hex(0xffe09a), Color::hex(0x1b1e3a));
  // The entrance.
  double cx = (l + R) / 2;
  a.c.fill(RectShape(cx - 22, B - 34, cx + 22, B), Color::hex(0x141630));
  a.c.fill(RectShape(cx - 18, B - 30, cx + 18, B),
           linear({0, B - 30}, Color::hex(0xfff1c0), {0, B}, Color::hex(0xe0a040)));
  a.c.fill(RectShape(cx - 0.5, B - 30, cx + 0.5, B), Color::hex(0x8a6a30));
  a.c.fill(RectShape(cx - 28, B - 38, cx + 28, B - 34), Color::hex(0x3a3e70));
}

// The street in front: pavement with kerb and a road.
void spriteStreet(const SpriteArgs& a) {
  Rect r = a.r;
  int kerb = a.p.integer("kerb", 20);
  a.c.fill(RectShape(r.left, r.top, r.right, r.top + kerb),
           linear({0, static_cast<double>(r.top)}, Color::hex(0x4a4660), {0, static_cast<double>(r.top + kerb)},
                  Color::hex(0x35324a)));
  for (int x = r.left; x < r.right; x += 46) a.c.fill(RectShape(x, r.top, x + 1, r.top + kerb), Color::hex(0x2a2840));
  a.c.fill(RectShape(r.left, r.top + kerb, r.right, r.top + kerb + 3), Color::hex(0x8a86a0));
  a.c.fill(RectShape(r.left, r.top + kerb + 3, r.right, r.bottom),
           linear({0, static_cast<double>(r.top + kerb)}, Color::hex(0x242336), {0, static_cast<double>(r.bottom)},
                  Color::hex(0x16151f)));
  int mid = (r.top + kerb + 3 + r.bottom) / 2;
  for (int x = r.left + 10; x < r.right; x += 70)
    a.c.fill(RectShape(x, mid - 1, x + 36, mid + 2), Color::hex(0xd8c878));
}

// A street lamp standing on the rectangle's bottom, with a warm glow.
void spriteLamp(const SpriteArgs& a) {
  Rect r = a.r;
  double cx = r.left + r.Width() / 2.0, top = r.top + 20;
  for (int i = 5; i >= 1; --i)
    a.c.fill(Ellipse(cx, top + 4, 8.0 * i, 7.0 * i), Color{255, 210, 130, static_cast<uint8_t>(8 + 3 * (5 - i))});
  a.c.fill(RectShape(cx - 1.5, top + 6, cx + 1.5, r.bottom), Color::hex(0x2a2a36));
  a.c.fill(RectShape(cx - 4, r.bottom - 6, cx + 4, r.bottom), Color::hex(0x2a2a36));
  a.c.fill(Polygon({{cx - 7, top + 6}, {cx + 7, top + 6}, {cx + 4, top - 4}, {cx - 4, top - 4}}), Color::hex(0x2a2a36));
  a.c.fill(Ellipse(cx, top + 4, 5, 3.5), Color::hex(0xfff3c8));
}

// A translucent rounded backing panel (behind button groups and captions).
void spriteGlass(const SpriteArgs& a) {
  Color c0 = a.p.color("color", Color{12, 16, 34, 150});
  a.c.fill(RoundRect(a.r.left, a.r.top, a.r.right, a.r.bottom, a.p.number("radius", 12)), c0);
  a.c.fill(
      Difference(RoundRect(a.r.left, a.r.top, a.r.right, a.r.bottom, a.p.number("radius", 12)),
                 RoundRect(a.r.left + 1, a.r.top + 1, a.r.right - 1, a.r.bottom - 1, a.p.number("radius", 12) - 1)),
      a.p.color("edge", Color{160, 180, 230, 120}));
}

// The company emblem: a faceted gem with a play mark, the mark of the wordmark.
void spriteEmblem(const SpriteArgs& a) {
  Rect r = a.r;
  double cx = r.left + r.Width() / 2.0, cy = r.top + r.Height() / 2.0, R = std::min(r.Width(), r.Height()) / 2.0 - 2;
  std::vector<Pt> hex;
  for (int i = 0; i < 6; ++i)
    hex.push_back({cx + R * std::cos(kPi / 6 + i * kPi / 3), cy + R * std::sin(kPi / 6 + i * kPi / 3)});
  Polygon outer(hex);
  a.c.fill(outer, Color::hex(0x2a1a04));
  std::vector<Pt> inner;
  for (int i = 0; i < 6; ++i)
    inner.push_back({cx + (R - 3) * std::cos(kPi / 6 + i * kPi / 3), cy + (R - 3) * std::sin(kPi / 6 + i * kPi / 3)});
  a.c.fill(Polygon(inner), linear({cx, cy - R}, Color::hex(0xfff3b0), {cx, cy + R}, Color::hex(0xe0801a)));
  // Facets.
  for (int i = 0; i < 6; i += 2) {
    Pt p0 = inner[i], p1 = inner[(i + 1) % 6];
    a.c.fill(Polygon({{cx, cy}, p0, p1}), Color{255, 255, 255, 50});
  }
  double s = R * 0.42;
  a.c.fill(Polygon({{cx - s * 0.6, cy - s}, {cx + s, cy}, {cx - s * 0.6, cy + s}}), Color::hex(0x7a1f3d));
}

namespace {

// The kinds this file draws.
const SpriteKinds kSceneryKinds{
    {"sky", spriteSky},       {"hills", spriteHills}, {"skyline", spriteSkyline}, {"headquarters", spriteHeadquarters},
    {"street", spriteStreet}, {"lamp", spriteLamp},   {"glass", spriteGlass},     {"emblem", spriteEmblem},
};

}  // namespace
