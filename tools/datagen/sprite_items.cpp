// Icons of the common sheet: carried items, genres, errands, platforms and
// the company logos.
#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>

#include "art.h"
#include "art_kit.h"
#include "genres.h"
#include "sprites.h"

namespace {

constexpr double kPi = 3.14159265358979323846;

// A rounded rectangle with a one-pixel dark outline.
void outlined(Canvas& c, const UnitMap& m, double u0, double v0, double u1, double v1, double rad, Color top,
              Color bottom) {
  Pt a = m(u0, v0), b = m(u1, v1);
  c.fill(RoundRect(a.x, a.y, b.x, b.y, m.s(rad)), pal::ink);
  c.fill(RoundRect(a.x + 1, a.y + 1, b.x - 1, b.y - 1, std::max(0.0, m.s(rad) - 1)),
         linear({0, a.y}, top, {0, b.y}, bottom));
}
void stroke(Canvas& c, const UnitMap& m, std::initializer_list<Pt> uv, double w, Color col) {
  std::vector<Pt> pts;
  for (const Pt& q : uv) pts.push_back(m(q.x, q.y));
  c.fill(Stroke(pts, m.s(w) / 2), col);
}

// A game box seen slightly from the side: front colour, a picture band.
void gameBox(Canvas& c, const UnitMap& m, Color front, Color art, bool big) {
  double t = big ? 0.04 : 0.12, b = big ? 0.96 : 0.9;
  poly(c, m, {{0.72, t + 0.06}, {0.9, t}, {0.9, b - 0.06}, {0.72, b}}, pal::ink);
  poly(c, m, {{0.74, t + 0.08}, {0.88, t + 0.03}, {0.88, b - 0.08}, {0.74, b - 0.03}}, shade(front, -0.35));
  outlined(c, m, 0.1, t + 0.06, 0.76, b, 0.04, shade(front, 0.2), shade(front, -0.15));
  rrect(c, m, 0.18, t + 0.18, 0.68, t + 0.5, 0.03, linear(m(0, t + 0.18), shade(art, 0.4), m(0, t + 0.5), art));
  Pt s = m(0.43, t + 0.34);
  c.fill(starShape(s, m.s(0.1), m.s(0.04), 5), Color::hex(0xfff3b0));
  rrect(c, m, 0.18, t + 0.6, 0.66, t + 0.66, 0.0, Color{255, 255, 255, 200});
  rrect(c, m, 0.18, t + 0.7, 0.52, t + 0.75, 0.0, Color{255, 255, 255, 140});
}

void floppy(Canvas& c, const UnitMap& m, Color body, Color label) {
  poly(c, m, {{0.12, 0.1}, {0.78, 0.1}, {0.9, 0.22}, {0.9, 0.9}, {0.12, 0.9}}, pal::ink);
  poly(c, m, {{0.16, 0.14}, {0.76, 0.14}, {0.86, 0.24}, {0.86, 0.86}, {0.16, 0.86}},
       linear(m(0, 0.1), shade(body, 0.25), m(0, 0.9), shade(body, -0.2)));
  rrect(c, m, 0.3, 0.14, 0.7, 0.4, 0.0, Color::hex(0xd7dde6));
  rrect(c, m, 0.55, 0.18, 0.64, 0.36, 0.0, Color::hex(0x59606c));
  rrect(c, m, 0.24, 0.52, 0.78, 0.86, 0.03, label);
  for (int i = 0; i < 3; ++i) rrect(c, m, 0.3, 0.6 + 0.08 * i, 0.72, 0.63 + 0.08 * i, 0, shade(label, -0.3));
}

void itemLicence(Canvas& c, const UnitMap& m) {
  // A rolled certificate with a red seal and ribbon.
  rrect(c, m, 0.08, 0.12, 0.92, 0.84, 0.06, pal::ink);
  rrect(c, m, 0.11, 0.15, 0.89, 0.81, 0.05, linear(m(0, 0.15), Color::hex(0xfbf0cf), m(0, 0.81), Color::hex(0xe3cf98)));
  for (int i = 0; i < 3; ++i) rrect(c, m, 0.2, 0.27 + 0.12 * i, 0.8, 0.31 + 0.12 * i, 0, Color::hex(0xa88d55));
  poly(c, m, {{0.6, 0.66}, {0.68, 0.96}, {0.74, 0.88}, {0.8, 0.96}, {0.84, 0.66}}, Color::hex(0x2f5fb8));
  disc(c, m, 0.72, 0.66, 0.15, pal::ink);
  disc(c, m, 0.72, 0.66, 0.125, radial(m(0.68, 0.6), m.s(0.16), Color::hex(0xff7a6a), Color::hex(0xa3241a)));
}

void itemConcept(Canvas& c, const UnitMap& m) {
  // A folder with a page and a pencil.
  poly(c, m, {{0.06, 0.2}, {0.38, 0.2}, {0.46, 0.28}, {0.94, 0.28}, {0.94, 0.9}, {0.06, 0.9}}, pal::ink);
  poly(c, m, {{0.09, 0.23}, {0.37, 0.23}, {0.45, 0.31}, {0.91, 0.31}, {0.91, 0.87}, {0.09, 0.87}},
       Color::hex(0x2f6fc0));
  rrect(c, m, 0.18, 0.1, 0.8, 0.7, 0.02, pal::ink);
  rrect(c, m, 0.2, 0.12, 0.78, 0.68, 0.02, Color::hex(0xffffff));
  for (int i = 0; i < 3; ++i) rrect(c, m, 0.26, 0.22 + 0.12 * i, 0.7, 0.26 + 0.12 * i, 0, Color::hex(0x8aa0c0));
  poly(c, m, {{0.06, 0.42}, {0.94, 0.42}, {0.94, 0.9}, {0.06, 0.9}}, pal::ink);
  poly(c, m, {{0.09, 0.45}, {0.91, 0.45}, {0.91, 0.87}, {0.09, 0.87}},
       linear(m(0, 0.45), Color::hex(0x63a6f2), m(0, 0.87), Color::hex(0x2f6fc0)));
  stroke(c, m, {{0.56, 0.8}, {0.9, 0.36}}, 0.14, pal::ink);
  stroke(c, m, {{0.58, 0.78}, {0.88, 0.38}}, 0.08, Color::hex(0xf2c14e));
}

void itemCartridge(Canvas& c, const UnitMap& m) {
  poly(c, m, {{0.14, 0.08}, {0.86, 0.08}, {0.86, 0.78}, {0.78, 0.92}, {0.22, 0.92}, {0.14, 0.78}}, pal::ink);
  poly(c, m, {{0.18, 0.12}, {0.82, 0.12}, {0.82, 0.76}, {0.75, 0.88}, {0.25, 0.88}, {0.18, 0.76}},
       linear(m(0, 0.1), Color::hex(0x9aa3b2), m(0, 0.9), Color::hex(0x5c6473)));
  rrect(c, m, 0.26, 0.2, 0.74, 0.58, 0.04, linear(m(0, 0.2), Color::hex(0xff9a5a), m(0, 0.58), Color::hex(0xd4402e)));
  Pt s = m(0.5, 0.39);
  c.fill(starShape(s, m.s(0.12), m.s(0.05), 5), Color::hex(0xfff3b0));
  for (int i = 0; i < 5; ++i) rrect(c, m, 0.3 + i * 0.09, 0.72, 0.35 + i * 0.09, 0.86, 0, Color::hex(0xd9b24a));
}

void itemDisc(Canvas& c, const UnitMap& m) {
  disc(c, m, 0.5, 0.5, 0.44, pal::ink);
  Pt ctr = m(0.5, 0.5);
  c.fill(Ellipse(ctr.x, ctr.y, m.s(0.41), m.s(0.41)), [&](double x, double y) {
    double a = std::atan2(y - ctr.y, x - ctr.x);
    double t = 0.5 + 0.5 * std::sin(a * 3);
    return mix(Color::hex(0xd6e4f5), Color::hex(0xf7d7ff), t);
  });
  disc(c, m, 0.5, 0.5, 0.14, Color::hex(0x9aa7ba));
  disc(c, m, 0.5, 0.5, 0.07, pal::ink);
}

void itemToolbox(Canvas& c, const UnitMap& m) {
  outlined(c, m, 0.08, 0.34, 0.92, 0.88, 0.06, Color::hex(0xe05a48), Color::hex(0x9b2c22));
  stroke(c, m, {{0.34, 0.36}, {0.34, 0.18}, {0.66, 0.18}, {0.66, 0.36}}, 0.1, pal::ink);
  rrect(c, m, 0.08, 0.52, 0.92, 0.58, 0, pal::ink);
  rrect(c, m, 0.42, 0.48, 0.58, 0.64, 0.02, Color::hex(0xd9b24a));
}

void itemHourglass(Canvas& c, const UnitMap& m) {
  rrect(c, m, 0.16, 0.06, 0.84, 0.16, 0.03, Color::hex(0x6b4423));
  rrect(c, m, 0.16, 0.84, 0.84, 0.94, 0.03, Color::hex(0x6b4423));
  poly(c, m, {{0.24, 0.16}, {0.76, 0.16}, {0.54, 0.5}, {0.76, 0.84}, {0.24, 0.84}, {0.46, 0.5}}, pal::ink);
  poly(c, m, {{0.29, 0.18}, {0.71, 0.18}, {0.52, 0.5}, {0.71, 0.82}, {0.29, 0.82}, {0.48, 0.5}}, Color::hex(0xcfe6f5));
  poly(c, m, {{0.36, 0.3}, {0.64, 0.3}, {0.5, 0.48}}, Color::hex(0xf0b446));
  poly(c, m, {{0.5, 0.62}, {0.68, 0.8}, {0.32, 0.8}}, Color::hex(0xf0b446));
}

void itemLockpick(Canvas& c, const UnitMap& m) {
  disc(c, m, 0.32, 0.34, 0.22, pal::ink);
  Pt a = m(0.32, 0.34);
  c.fill(Difference(Ellipse(a.x, a.y, m.s(0.19), m.s(0.19)), Ellipse(a.x, a.y, m.s(0.08), m.s(0.08))),
         Color::hex(0xe2b23c));
  stroke(c, m, {{0.44, 0.46}, {0.86, 0.88}}, 0.16, pal::ink);
  stroke(c, m, {{0.45, 0.47}, {0.85, 0.87}}, 0.09, Color::hex(0xe2b23c));
  stroke(c, m, {{0.72, 0.74}, {0.62, 0.84}}, 0.09, Color::hex(0xe2b23c));
  stroke(c, m, {{0.82, 0.84}, {0.74, 0.92}}, 0.09, Color::hex(0xe2b23c));
}

void itemMoneybag(Canvas& c, const UnitMap& m) {
  disc(c, m, 0.5, 0.62, 0.36, pal::ink);
  disc(c, m, 0.5, 0.62, 0.33, radial(m(0.4, 0.5), m.s(0.4), Color::hex(0xd9c08a), Color::hex(0x8c6b34)));
  poly(c, m, {{0.36, 0.08}, {0.64, 0.08}, {0.56, 0.28}, {0.44, 0.28}}, Color::hex(0x8c6b34));
  rrect(c, m, 0.36, 0.26, 0.64, 0.32, 0.02, Color::hex(0x5a4020));
  icon(c, "dollar",
       {static_cast<int>(m(0.32, 0.4).x), static_cast<int>(m(0.32, 0.4).y), static_cast<int>(m(0.68, 0.86).x),
        static_cast<int>(m(0.68, 0.86).y)},
       Color::hex(0x4a3414));
}

void itemBomb(Canvas& c, const UnitMap& m) {
  disc(c, m, 0.44, 0.6, 0.34, pal::ink);
  disc(c, m, 0.44, 0.6, 0.31, radial(m(0.34, 0.48), m.s(0.4), Color::hex(0x8a93a6), Color::hex(0x1c212b)));
  rrect(c, m, 0.52, 0.2, 0.7, 0.34, 0.02, Color::hex(0x50586a));
  stroke(c, m, {{0.64, 0.22}, {0.74, 0.1}, {0.86, 0.12}}, 0.06, Color::hex(0x8a6a3a));
  Pt sp = m(0.88, 0.1);
  c.fill(starShape(sp, m.s(0.12), m.s(0.05), 6), Color::hex(0xffd34a));
}

void itemMagnet(Canvas& c, const UnitMap& m) {
  Pt ctr = m(0.5, 0.46);
  double ro = m.s(0.38), ri = m.s(0.18);
  Difference ring(Ellipse(ctr.x, ctr.y, ro, ro), Ellipse(ctr.x, ctr.y, ri, ri));
  RectShape lower(ctr.x - ro - 1, ctr.y, ctr.x + ro + 1, ctr.y + ro + 1);
  Difference upper(ring, lower);
  Pt a = m(0.12, 0.46), b = m(0.32, 0.86), d = m(0.68, 0.46), e = m(0.88, 0.86);
  c.fill(Ellipse(ctr.x, ctr.y, ro + 1, ro + 1), Color{0, 0, 0, 0});
  c.fill(upper, Color::hex(0xd93a30));
  c.fill(RectShape(a.x, a.y, b.x, b.y), Color::hex(0xd93a30));
  c.fill(RectShape(d.x, d.y, e.x, e.y), Color::hex(0xd93a30));
  c.fill(RectShape(a.x, m(0, 0.72).y, b.x, b.y), Color::hex(0xe6e9ef));
  c.fill(RectShape(d.x, m(0, 0.72).y, e.x, e.y), Color::hex(0xe6e9ef));
  for (Pt p : {m(0.22, 0.95), m(0.78, 0.95)}) c.fill(Ellipse(p.x, p.y, 1.2, 1.2), Color::hex(0x7ad0ff));
}

void itemProduct(Canvas& c, const UnitMap& m) {
  // A shrink-wrapped box with a price tag.
  gameBox(c, m, Color::hex(0x2e9c68), Color::hex(0x2a4aa0), false);
  poly(c, m, {{0.5, 0.6}, {0.78, 0.6}, {0.92, 0.74}, {0.78, 0.88}, {0.5, 0.88}}, pal::ink);
  poly(c, m, {{0.53, 0.63}, {0.77, 0.63}, {0.88, 0.74}, {0.77, 0.85}, {0.53, 0.85}}, Color::hex(0xffe066));
  disc(c, m, 0.78, 0.74, 0.035, pal::ink);
}

}  // namespace

// One carried item's 24 x 24 icon: item=licence, concept, box, bigbox,
// cartridge, disc, master, toolbox, hourglass, lockpick, moneybag, bomb,
// magnet, product.
void spriteItem(const SpriteArgs& a) {
  UnitMap m(a.r);
  std::string it = a.p.need("item");
  if (it == "licence")
    itemLicence(a.c, m);
  else if (it == "concept")
    itemConcept(a.c, m);
  else if (it == "box")
    gameBox(a.c, m, Color::hex(0xd8422f), Color::hex(0x3a6fd0), false);
  else if (it == "bigbox")
    gameBox(a.c, m, Color::hex(0x6a3fb8), Color::hex(0xe0a030), true);
  else if (it == "cartridge")
    itemCartridge(a.c, m);
  else if (it == "disc")
    itemDisc(a.c, m);
  else if (it == "master")
    floppy(a.c, m, Color::hex(0xe2b23c), Color::hex(0xfff6da));
  else if (it == "toolbox")
    itemToolbox(a.c, m);
  else if (it == "hourglass")
    itemHourglass(a.c, m);
  else if (it == "lockpick")
    itemLockpick(a.c, m);
  else if (it == "moneybag")
    itemMoneybag(a.c, m);
  else if (it == "bomb")
    itemBomb(a.c, m);
  else if (it == "magnet")
    itemMagnet(a.c, m);
  else if (it == "product")
    itemProduct(a.c, m);
  else
    a.p.fail("unknown item " + it);
}

namespace {

// The emblems of the genre tiles, one subject each (the genre table names which genre shows
// which), white on the genre's colour; `col` is the emblem's colour, also for its drop shadow.
using EmblemFn = void (*)(Canvas&, const UnitMap&, Color);

// Skill: a dart in the middle of a target.
void emblemTarget(Canvas& c, const UnitMap& m, Color col) {
  const Pt ctr = m(0.46, 0.54);
  auto ring = [&](double outer, double inner) {
    c.fill(Difference(Ellipse(ctr.x, ctr.y, m.s(outer), m.s(outer)), Ellipse(ctr.x, ctr.y, m.s(inner), m.s(inner))),
           col);
  };
  ring(0.4, 0.3);
  ring(0.22, 0.13);
  disc(c, m, 0.46, 0.54, 0.06, col);
  stroke(c, m, {{0.48, 0.52}, {0.86, 0.14}}, 0.07, col);
  poly(c, m, {{0.8, 0.1}, {0.94, 0.06}, {0.9, 0.2}}, col);
}

// Arcade: a joystick with its red ball and a fire button.
void emblemJoystick(Canvas& c, const UnitMap& m, Color col) {
  poly(c, m, {{0.12, 0.72}, {0.88, 0.72}, {0.8, 0.9}, {0.2, 0.9}}, col);
  stroke(c, m, {{0.44, 0.72}, {0.5, 0.3}}, 0.1, col);
  disc(c, m, 0.51, 0.24, 0.14, col);
  disc(c, m, 0.48, 0.21, 0.05, Color::hex(0xff6a5a));
  disc(c, m, 0.74, 0.64, 0.07, col);
}

// Puzzle: a jigsaw piece, knobs out at the top and the right, a notch in at the left.
void emblemJigsaw(Canvas& c, const UnitMap& m, Color col) {
  const Pt a = m(0.2, 0.36), b = m(0.7, 0.86), notch = m(0.2, 0.61);
  c.fill(Difference(RoundRect(a.x, a.y, b.x, b.y, m.s(0.04)), Ellipse(notch.x, notch.y, m.s(0.1), m.s(0.1))), col);
  disc(c, m, 0.45, 0.26, 0.11, col);
  disc(c, m, 0.8, 0.61, 0.11, col);
}

// Platformer: a figure jumping over a ledge.
void emblemJumper(Canvas& c, const UnitMap& m, Color col) {
  disc(c, m, 0.46, 0.22, 0.1, col);
  stroke(c, m, {{0.46, 0.3}, {0.5, 0.52}}, 0.12, col);
  stroke(c, m, {{0.5, 0.52}, {0.34, 0.66}}, 0.09, col);
  stroke(c, m, {{0.5, 0.52}, {0.66, 0.6}}, 0.09, col);
  stroke(c, m, {{0.47, 0.36}, {0.28, 0.3}}, 0.08, col);
  stroke(c, m, {{0.47, 0.36}, {0.66, 0.26}}, 0.08, col);
  rrect(c, m, 0.1, 0.8, 0.9, 0.88, 0.02, col);
}

// Role-playing: a sword at a slant, point up, with its fuller, cross guard and pommel.
void emblemSword(Canvas& c, const UnitMap& m, Color col) {
  poly(c, m, {{0.9, 0.1}, {0.84, 0.28}, {0.4, 0.72}, {0.28, 0.6}, {0.72, 0.16}}, col);
  stroke(c, m, {{0.8, 0.2}, {0.4, 0.6}}, 0.04, shade(col, -0.35));
  stroke(c, m, {{0.16, 0.5}, {0.5, 0.84}}, 0.1, col);
  stroke(c, m, {{0.34, 0.66}, {0.18, 0.82}}, 0.09, col);
  disc(c, m, 0.15, 0.85, 0.07, col);
}

// Adventure: a compass needle in its ring.
void emblemCompass(Canvas& c, const UnitMap& m, Color col) {
  c.fill(Difference(Ellipse(m(0.5, 0.5).x, m(0.5, 0.5).y, m.s(0.4), m.s(0.4)),
                    Ellipse(m(0.5, 0.5).x, m(0.5, 0.5).y, m.s(0.32), m.s(0.32))),
         col);
  poly(c, m, {{0.5, 0.2}, {0.58, 0.5}, {0.5, 0.8}, {0.42, 0.5}}, col);
  poly(c, m, {{0.5, 0.2}, {0.58, 0.5}, {0.42, 0.5}}, Color::hex(0xff6a5a));
}

// Strategy: a chess knight.
void emblemKnight(Canvas& c, const UnitMap& m, Color col) {
  poly(c, m,
       {{0.28, 0.86},
        {0.3, 0.62},
        {0.42, 0.46},
        {0.3, 0.44},
        {0.26, 0.34},
        {0.46, 0.16},
        {0.52, 0.1},
        {0.56, 0.18},
        {0.7, 0.3},
        {0.74, 0.52},
        {0.7, 0.86}},
       col);
  rrect(c, m, 0.22, 0.8, 0.78, 0.9, 0.02, col);
}

// Sports: a football, its dark patches round the middle one.
void emblemBall(Canvas& c, const UnitMap& m, Color col) {
  const Pt ctr = m(0.5, 0.5);
  c.fill(Ellipse(ctr.x, ctr.y, m.s(0.38), m.s(0.38)), col);
  const Color patch = shade(col, -0.6);
  const double pi = 3.14159265358979;
  auto at = [&](double r, double angle) { return Pt{0.5 + r * std::sin(angle), 0.5 - r * std::cos(angle)}; };
  std::vector<Pt> middle;
  for (int k = 0; k < 5; ++k) middle.push_back(m(at(0.13, 2 * pi * k / 5).x, at(0.13, 2 * pi * k / 5).y));
  c.fill(Polygon(middle), patch);
  for (int k = 0; k < 5; ++k) {
    const double a = 2 * pi * k / 5;
    const Pt inner = at(0.13, a), outer = at(0.3, a);
    stroke(c, m, {inner, outer}, 0.04, patch);
    // The patch of the rim between two seams, cut off by the ball's edge.
    const double b = a + pi / 5;
    const Pt p0 = at(0.31, b - 0.24), p1 = at(0.31, b + 0.24), p2 = at(0.42, b + 0.22), p3 = at(0.42, b - 0.22);
    std::vector<Pt> rim = {m(p0.x, p0.y), m(p1.x, p1.y), m(p2.x, p2.y), m(p3.x, p3.y)};
    c.fill(Intersection(Polygon(rim), Ellipse(ctr.x, ctr.y, m.s(0.38), m.s(0.38))), patch);
  }
}

// Fighting: a boxing glove.
void emblemGlove(Canvas& c, const UnitMap& m, Color col) {
  const Pt body = m(0.54, 0.4);
  c.fill(Ellipse(body.x, body.y, m.sx(0.3), m.sy(0.3)), col);
  const Pt thumb = m(0.26, 0.5);
  c.fill(Ellipse(thumb.x, thumb.y, m.sx(0.12), m.sy(0.16)), col);
  rrect(c, m, 0.3, 0.44, 0.78, 0.66, 0.06, col);
  rrect(c, m, 0.34, 0.66, 0.74, 0.9, 0.03, col);  // the cuff
  const Color seam = shade(col, -0.5);
  stroke(c, m, {{0.36, 0.7}, {0.72, 0.7}}, 0.04, seam);
  stroke(c, m, {{0.36, 0.46}, {0.48, 0.56}}, 0.04, seam);
}

// Simulation: an aeroplane seen from above, as its simulator flies it.
void emblemAeroplane(Canvas& c, const UnitMap& m, Color col) {
  poly(c, m,
       {{0.5, 0.08},
        {0.56, 0.2},
        {0.56, 0.42},
        {0.92, 0.58},
        {0.92, 0.66},
        {0.56, 0.58},
        {0.55, 0.78},
        {0.68, 0.88},
        {0.68, 0.93},
        {0.5, 0.88},
        {0.32, 0.93},
        {0.32, 0.88},
        {0.45, 0.78},
        {0.44, 0.58},
        {0.08, 0.66},
        {0.08, 0.58},
        {0.44, 0.42},
        {0.44, 0.2}},
       col);
}

// Business: rising bars with the profit's line over them.
void emblemRisingBars(Canvas& c, const UnitMap& m, Color col) {
  rrect(c, m, 0.14, 0.62, 0.3, 0.86, 0.01, col);
  rrect(c, m, 0.38, 0.48, 0.54, 0.86, 0.01, col);
  rrect(c, m, 0.62, 0.34, 0.78, 0.86, 0.01, col);
  stroke(c, m, {{0.12, 0.46}, {0.42, 0.28}, {0.56, 0.34}, {0.82, 0.14}}, 0.06, Color::hex(0xffd34a));
}

// Building: a crane lowering a block onto a house.
void emblemCrane(Canvas& c, const UnitMap& m, Color col) {
  rrect(c, m, 0.16, 0.14, 0.24, 0.9, 0.0, col);  // the mast
  rrect(c, m, 0.08, 0.12, 0.9, 0.19, 0.0, col);  // the jib
  stroke(c, m, {{0.2, 0.06}, {0.88, 0.14}}, 0.035, col);
  stroke(c, m, {{0.74, 0.19}, {0.74, 0.34}}, 0.035, col);  // the cable
  rrect(c, m, 0.66, 0.34, 0.82, 0.44, 0.0, Color::hex(0xffd34a));
  poly(c, m, {{0.36, 0.62}, {0.6, 0.46}, {0.84, 0.62}}, col);  // the house
  rrect(c, m, 0.4, 0.62, 0.8, 0.9, 0.0, col);
  rrect(c, m, 0.54, 0.72, 0.66, 0.9, 0.0, shade(col, -0.5));
}

// Real-time strategy: a stopwatch with a flag planted on it.
void emblemStopwatchFlag(Canvas& c, const UnitMap& m, Color col) {
  const Pt ctr = m(0.44, 0.58);
  c.fill(Difference(Ellipse(ctr.x, ctr.y, m.s(0.34), m.s(0.34)), Ellipse(ctr.x, ctr.y, m.s(0.26), m.s(0.26))), col);
  rrect(c, m, 0.38, 0.14, 0.5, 0.22, 0.0, col);  // the crown
  stroke(c, m, {{0.44, 0.58}, {0.44, 0.4}}, 0.06, col);
  stroke(c, m, {{0.44, 0.58}, {0.56, 0.64}}, 0.06, col);
  stroke(c, m, {{0.8, 0.9}, {0.8, 0.1}}, 0.05, col);  // the flag
  poly(c, m, {{0.8, 0.1}, {0.96, 0.18}, {0.8, 0.27}}, Color::hex(0xff6a5a));
}

// 3D action: a cube in depth with the sight over it.
void emblemCubeSight(Canvas& c, const UnitMap& m, Color col) {
  poly(c, m, {{0.5, 0.12}, {0.86, 0.3}, {0.5, 0.48}, {0.14, 0.3}}, col);
  poly(c, m, {{0.14, 0.3}, {0.5, 0.48}, {0.5, 0.9}, {0.14, 0.72}}, shade(col, -0.2));
  poly(c, m, {{0.5, 0.48}, {0.86, 0.3}, {0.86, 0.72}, {0.5, 0.9}}, shade(col, -0.38));
  const Pt ctr = m(0.5, 0.5);
  const Color red = Color::hex(0xff6a5a);
  c.fill(Difference(Ellipse(ctr.x, ctr.y, m.s(0.2), m.s(0.2)), Ellipse(ctr.x, ctr.y, m.s(0.14), m.s(0.14))), red);
  stroke(c, m, {{0.5, 0.24}, {0.5, 0.38}}, 0.05, red);
  stroke(c, m, {{0.5, 0.62}, {0.5, 0.76}}, 0.05, red);
  stroke(c, m, {{0.24, 0.5}, {0.38, 0.5}}, 0.05, red);
  stroke(c, m, {{0.62, 0.5}, {0.76, 0.5}}, 0.05, red);
}

// Interactive movie: a clapperboard with its striped arm raised.
void emblemClapperboard(Canvas& c, const UnitMap& m, Color col) {
  rrect(c, m, 0.12, 0.42, 0.88, 0.88, 0.03, col);
  const Color dark = shade(col, -0.6);
  for (int i = 0; i < 3; ++i) rrect(c, m, 0.2, 0.54 + 0.1 * i, 0.8, 0.58 + 0.1 * i, 0.0, dark);
  poly(c, m, {{0.12, 0.38}, {0.82, 0.14}, {0.86, 0.26}, {0.16, 0.5}}, col);
  for (int i = 0; i < 3; ++i) {
    const double u = 0.26 + 0.18 * i, v = 0.33 - 0.06 * i;
    poly(c, m, {{u, v}, {u + 0.08, v - 0.03}, {u + 0.12, v + 0.09}, {u + 0.04, v + 0.12}}, dark);
  }
}

struct Emblem {
  std::string_view name;
  EmblemFn draw;
};
const Emblem kEmblems[] = {
    {"target", emblemTarget},
    {"joystick", emblemJoystick},
    {"jigsaw", emblemJigsaw},
    {"jumper", emblemJumper},
    {"sword", emblemSword},
    {"compass", emblemCompass},
    {"knight", emblemKnight},
    {"ball", emblemBall},
    {"glove", emblemGlove},
    {"aeroplane", emblemAeroplane},
    {"rising_bars", emblemRisingBars},
    {"crane", emblemCrane},
    {"stopwatch_flag", emblemStopwatchFlag},
    {"cube_sight", emblemCubeSight},
    {"clapperboard", emblemClapperboard},
};

// The emblem the genre table gives genre 1..15.
EmblemFn emblemOf(const SpriteArgs& a, int genre) {
  const std::string_view name = genres::genre(genre).emblem;
  for (const Emblem& e : kEmblems)
    if (e.name == name) return e.draw;
  a.p.fail("the genre table names an emblem '" + std::string(name) + "' that is not drawn");
}

const Color kGenreColours[15] = {Color::hex(0xc0392b), Color::hex(0x2e8b57), Color::hex(0x6c4fb3), Color::hex(0x8e5a2c),
                                 Color::hex(0x2c7fb8), Color::hex(0x3a9d3a), Color::hex(0xd35400), Color::hex(0x8e44ad),
                                 Color::hex(0x16a085), Color::hex(0x7f1d1d), Color::hex(0xb03a6a), Color::hex(0x3465a4),
                                 Color::hex(0xb8860b), Color::hex(0x2f4f7f), Color::hex(0xc2185b)};

}  // namespace

// A genre's tile (genre=1..15 or from the repeat index): the emblem of its subject on its colour.
void spriteGenreIcon(const SpriteArgs& a) {
  int g = a.p.integer("genre", a.p.integer("index", 0) + 1);
  if (g < 1 || g > 15) a.p.fail("genre must be 1..15");
  Color base = kGenreColours[g - 1];
  a.c.clearRect(a.r, pal::ink);
  panel(a.c, a.r.Inset(1), shade(base, 0.25), shade(base, -0.25), Color{0, 0, 0, 0}, 3, 1, shade(base, 0.6));
  UnitMap m(a.r.Inset(3));
  UnitMap sh(a.r.left + 4, a.r.top + 4, a.r.Width() - 6, a.r.Height() - 6);
  const EmblemFn emblem = emblemOf(a, g);
  emblem(a.c, sh, shade(base, -0.55).withAlpha(160));
  emblem(a.c, m, pal::white);
}

// The icon of a passer-by's errand (54 x 37): errand=bank, leave, shop, research,
// production, jobs, sabotage, auction, marketing.
void spriteErrandIcon(const SpriteArgs& a) {
  struct E {
    const char* name;
    const char* icon;
    uint32_t colour;
  };
  static const E errands[] = {
      {"bank", "bank", 0x2e7d4f},      {"leave", "arrow_left", 0x5d6b80},   {"shop", "joystick", 0xc0392b},
      {"research", "flask", 0x2c7fb8}, {"production", "factory", 0x8e5a2c}, {"jobs", "briefcase", 0x6c4fb3},
      {"sabotage", "hat", 0x2b2b33},   {"auction", "gavel", 0xb8860b},      {"marketing", "megaphone", 0xd35400}};
  std::string e = a.p.need("errand");
  for (const E& x : errands) {
    if (e != x.name) continue;
    Color base = Color::hex(x.colour);
    Rect r = a.r;
    panel(a.c, r, shade(base, 0.3), shade(base, -0.2), pal::ink, 8, 1, shade(base, 0.7));
    // A speech-balloon dot row on the left, the errand's picture on the right.
    int side = r.Height() - 10;
    Rect ib{r.right - side - 8, r.top + 5, r.right - 8, r.top + 5 + side};
    icon(a.c, x.icon, ib.Offset(1, 1), shade(base, -0.6).withAlpha(170));
    icon(a.c, x.icon, ib, pal::white);
    for (int i = 0; i < 3; ++i)
      a.c.fill(Ellipse(r.left + 9 + i * 5.5, r.top + r.Height() / 2.0, 1.8, 1.8), Color{255, 255, 255, 200});
    return;
  }
  a.p.fail("unknown errand " + e);
}

// A platform's 70 x 70 picture: platform=computer, console or cd (a console with a disc
// drive); marked=yes is the chosen one, on a lit ground in a golden frame.
void spritePlatform(const SpriteArgs& a) {
  Rect r = a.r;
  const bool marked = a.p.flag("marked");
  a.c.clearRect(r, marked ? Color::hex(0xf2c53d) : pal::ink);
  const int rim = marked ? 3 : 1;
  a.c.fill(RectShape(r.left + rim, r.top + rim, r.right - rim, r.bottom - rim),
           marked ? radial({r.left + 35.0, r.top + 30.0}, 50, Color::hex(0x6a9ad8), Color::hex(0x274a7a))
                  : radial({r.left + 35.0, r.top + 30.0}, 50, Color::hex(0x3f5f93), Color::hex(0x16213a)));
  UnitMap m(r);
  const std::string kind = a.p.need("platform");
  if (kind == "cd") {
    // A flat console with its lid open on a shining disc.
    outlined(a.c, m, 0.1, 0.52, 0.9, 0.84, 0.06, Color::hex(0x9aa3b5), Color::hex(0x5d6678));
    rrect(a.c, m, 0.16, 0.58, 0.5, 0.63, 0.01, Color::hex(0x3a4050));
    disc(a.c, m, 0.78, 0.7, 0.04, Color::hex(0x7ef0a8));
    disc(a.c, m, 0.5, 0.36, 0.27, linear(m(0.25, 0.1), Color::hex(0xf4f8ff), m(0.75, 0.62), Color::hex(0x9db8e6)));
    disc(a.c, m, 0.5, 0.36, 0.2, linear(m(0.3, 0.15), Color::hex(0xd8f0ff), m(0.7, 0.55), Color::hex(0xe8c8ff)));
    disc(a.c, m, 0.5, 0.36, 0.06, Color::hex(0x5d6678));
    disc(a.c, m, 0.5, 0.36, 0.03, Color::hex(0xe8ecf4));
    return;
  }
  if (kind == "computer") {
    // A monitor on a keyboard.
    outlined(a.c, m, 0.14, 0.1, 0.86, 0.62, 0.05, Color::hex(0xe8e1cf), Color::hex(0xb9ae94));
    rrect(a.c, m, 0.21, 0.16, 0.79, 0.54, 0.03,
          linear(m(0, 0.16), Color::hex(0x3fb6c9), m(0, 0.54), Color::hex(0x1d5e8a)));
    rrect(a.c, m, 0.28, 0.42, 0.72, 0.47, 0, Color::hex(0x7ef0a8));
    disc(a.c, m, 0.4, 0.3, 0.05, Color::hex(0xffd34a));
    rrect(a.c, m, 0.42, 0.62, 0.58, 0.7, 0, Color::hex(0x9c927a));
    outlined(a.c, m, 0.08, 0.7, 0.92, 0.9, 0.03, Color::hex(0xe8e1cf), Color::hex(0xb9ae94));
    for (int row = 0; row < 2; ++row)
      for (int k = 0; k < 9; ++k)
        rrect(a.c, m, 0.13 + k * 0.085, 0.74 + row * 0.07, 0.19 + k * 0.085, 0.79 + row * 0.07, 0.01,
              Color::hex(0x8a826e));
  } else {
    // A console with its pad.
    outlined(a.c, m, 0.1, 0.2, 0.9, 0.5, 0.06, Color::hex(0x4a4f5c), Color::hex(0x262a33));
    rrect(a.c, m, 0.16, 0.26, 0.56, 0.32, 0.01, Color::hex(0x7a8090));
    disc(a.c, m, 0.78, 0.35, 0.05, Color::hex(0xe0493a));
    disc(a.c, m, 0.66, 0.35, 0.035, Color::hex(0x7ef0a8));
    outlined(a.c, m, 0.22, 0.58, 0.78, 0.86, 0.12, Color::hex(0x5a6070), Color::hex(0x2d313c));
    rrect(a.c, m, 0.3, 0.69, 0.42, 0.74, 0, Color::hex(0xd0d4dc));
    rrect(a.c, m, 0.335, 0.655, 0.385, 0.785, 0, Color::hex(0xd0d4dc));
    disc(a.c, m, 0.62, 0.67, 0.035, Color::hex(0xe0493a));
    disc(a.c, m, 0.69, 0.75, 0.035, Color::hex(0x3b7fd9));
    a.c.fill(Stroke({m(0.5, 0.58), m(0.5, 0.52)}, 1.2), pal::ink);
  }
}

// A company logo tile (logo=0..12).
void spriteLogo(const SpriteArgs& a) {
  int k = a.p.integer("logo");
  static const uint32_t bg[13][2] = {
      {0x2c3e8f, 0x111a40}, {0x8f2c2c, 0x3a0f0f}, {0x1f6f4a, 0x0b2a1c}, {0x5b2c8f, 0x22103a}, {0xb86a14, 0x4a2a06},
      {0x1c6b8f, 0x0a2a3a}, {0x3a3a46, 0x15151c}, {0x8f2c6b, 0x3a0f2a}, {0x2c8f86, 0x0f3a36}, {0x6b8f2c, 0x2a3a0f},
      {0x8f5b2c, 0x3a220f}, {0x2c5b8f, 0x0f223a}, {0x7a1f3d, 0x2a0a15}};
  if (k < 0 || k > 12) a.p.fail("logo must be 0..12");
  Rect r = a.r;
  a.c.clearRect(r, pal::ink);
  a.c.fill(RectShape(r.left + 1, r.top + 1, r.right - 1, r.bottom - 1),
           radial({r.left + r.Width() * 0.4, r.top + r.Height() * 0.3}, r.Height() * 0.9, Color::hex(bg[k][0]),
                  Color::hex(bg[k][1])));
  a.c.frameRect(r.Inset(2), Color{255, 255, 255, 40});
  UnitMap m(r.left + 6, r.top + 8, r.Width() - 12, r.Height() - 16);
  const Color gold = Color::hex(0xf6c945), light = Color::hex(0xfdf3d0);
  Paint metal = linear(m(0, 0), Color::hex(0xfff2b8), m(0, 1), Color::hex(0xd4901c));
  switch (k) {
    case 0: a.c.fill(starShape(m(0.5, 0.54), m.s(0.5), m.s(0.22), 5), metal); break;
    case 1:  // a rocket
      poly(a.c, m, {{0.5, 0.02}, {0.66, 0.26}, {0.66, 0.7}, {0.34, 0.7}, {0.34, 0.26}}, metal);
      poly(a.c, m, {{0.34, 0.5}, {0.16, 0.78}, {0.34, 0.72}}, Color::hex(0xe0493a));
      poly(a.c, m, {{0.66, 0.5}, {0.84, 0.78}, {0.66, 0.72}}, Color::hex(0xe0493a));
      poly(a.c, m, {{0.4, 0.72}, {0.6, 0.72}, {0.5, 0.98}}, Color::hex(0xffa63a));
      disc(a.c, m, 0.5, 0.34, 0.08, Color::hex(0x3fb6c9));
      break;
    case 2: poly(a.c, m, {{0.6, 0.02}, {0.2, 0.56}, {0.46, 0.56}, {0.36, 0.98}, {0.8, 0.4}, {0.54, 0.4}}, metal); break;
    case 3:  // a crown
      poly(a.c, m, {{0.1, 0.8}, {0.06, 0.3}, {0.3, 0.52}, {0.5, 0.16}, {0.7, 0.52}, {0.94, 0.3}, {0.9, 0.8}}, metal);
      rrect(a.c, m, 0.1, 0.8, 0.9, 0.92, 0.02, metal);
      for (double u : {0.06, 0.5, 0.94}) disc(a.c, m, u, u == 0.5 ? 0.14 : 0.28, 0.06, Color::hex(0xe0493a));
      break;
    case 4: {  // a ringed planet
      Pt c0 = m(0.5, 0.5);
      a.c.fill(Ellipse(c0.x, c0.y, m.s(0.3), m.s(0.3)),
               linear(m(0, 0.2), Color::hex(0x9fe0ff), m(0, 0.8), Color::hex(0x2a7fc0)));
      Difference ring(Ellipse(c0.x, c0.y, m.sx(0.5), m.sy(0.14)), Ellipse(c0.x, c0.y, m.sx(0.38), m.sy(0.08)));
      a.c.fill(ring, gold);
      break;
    }
    case 5:  // a diamond
      poly(a.c, m, {{0.22, 0.3}, {0.36, 0.12}, {0.64, 0.12}, {0.78, 0.3}, {0.5, 0.9}},
           linear(m(0, 0.1), Color::hex(0xe6fbff), m(0, 0.9), Color::hex(0x49a6d8)));
      poly(a.c, m, {{0.22, 0.3}, {0.78, 0.3}, {0.5, 0.9}}, Color{40, 120, 190, 90});
      break;
    case 6: {  // a sun
      Pt c0 = m(0.5, 0.5);
      for (int i = 0; i < 12; ++i) {
        double ang = 2 * kPi * i / 12;
        a.c.fill(Capsule({c0.x + m.s(0.28) * std::cos(ang), c0.y + m.s(0.28) * std::sin(ang)},
                         {c0.x + m.s(0.46) * std::cos(ang), c0.y + m.s(0.46) * std::sin(ang)}, 1.6),
                 gold);
      }
      a.c.fill(Ellipse(c0.x, c0.y, m.s(0.24), m.s(0.24)), metal);
      break;
    }
    case 7:  // a heart
      disc(a.c, m, 0.32, 0.36, 0.21, Color::hex(0xff5a6e));
      disc(a.c, m, 0.68, 0.36, 0.21, Color::hex(0xff5a6e));
      poly(a.c, m, {{0.12, 0.44}, {0.88, 0.44}, {0.5, 0.9}}, Color::hex(0xff5a6e));
      disc(a.c, m, 0.3, 0.3, 0.06, light);
      break;
    case 8:  // a shield with a chevron
      poly(a.c, m, {{0.12, 0.08}, {0.88, 0.08}, {0.86, 0.56}, {0.5, 0.96}, {0.14, 0.56}}, metal);
      poly(a.c, m, {{0.2, 0.5}, {0.5, 0.3}, {0.8, 0.5}, {0.8, 0.64}, {0.5, 0.44}, {0.2, 0.64}}, Color::hex(0x8f2c2c));
      break;
    case 9:
      icon(a.c, "gear",
           {static_cast<int>(m.x0), static_cast<int>(m.y0 + 4), static_cast<int>(m.x0 + m.w),
            static_cast<int>(m.y0 + 4 + m.w)},
           gold);
      break;
    case 10:  // a bold V
      poly(a.c, m, {{0.06, 0.1}, {0.32, 0.1}, {0.5, 0.62}, {0.68, 0.1}, {0.94, 0.1}, {0.62, 0.92}, {0.38, 0.92}},
           metal);
      break;
    case 11:  // a leaf
      a.c.fill(Intersection(Ellipse(m(0.3, 0.5).x, m(0.3, 0.5).y, m.s(0.52), m.s(0.52)),
                            Ellipse(m(0.7, 0.5).x, m(0.7, 0.5).y, m.s(0.52), m.s(0.52))),
               linear(m(0, 0), Color::hex(0xb8f07a), m(0, 1), Color::hex(0x3a9d3a)));
      stroke(a.c, m, {{0.5, 0.1}, {0.5, 0.94}}, 0.05, Color::hex(0x1f5a1f));
      break;
    default:  // waves
      for (int i = 0; i < 3; ++i) {
        std::vector<Pt> pts;
        for (int s = 0; s <= 20; ++s) {
          double u = 0.06 + 0.88 * s / 20.0;
          pts.push_back(m(u, 0.28 + i * 0.22 + 0.07 * std::sin(u * 2 * kPi * 1.5)));
        }
        a.c.fill(Stroke(pts, m.s(0.06)), i == 1 ? gold : light);
      }
  }
}

// One 16 x 26 tile of a task bar: shape=left, right or middle, in the staff group's colour; the
// left end and the right end round off the bar, the middle joins them seamlessly.
void spriteTaskTile(const SpriteArgs& a) {
  const Rect r = a.r;
  const std::string shape = a.p.need("shape");
  if (shape != "left" && shape != "right" && shape != "middle") a.p.fail("shape must be left, right or middle");
  const Color base = a.p.color("color", Color::hex(0x3465a4));
  const double l = shape == "left" ? r.left + 1 : r.left - 8;
  const double rr = shape == "right" ? r.right - 1 : r.right + 8;
  const Rect clip = r;
  a.c.pushClip(clip);
  a.c.fill(RoundRect(l, r.top + 2, rr, r.bottom - 2, 5), shade(base, -0.45));
  a.c.fill(RoundRect(l + 1, r.top + 3, rr - 1, r.bottom - 3, 4),
           linear({0, double(r.top + 3)}, shade(base, 0.3), {0, double(r.bottom - 3)}, shade(base, -0.15)));
  a.c.fill(RectShape(std::max<double>(l + 3, r.left), r.top + 4, std::min<double>(rr - 3, r.right), r.top + 6),
           shade(base, 0.55).withAlpha(150));
  a.c.popClip();
}

// A list's scroll button: dir=up or down, pressed=yes held down.
void spriteListArrow(const SpriteArgs& a) {
  const Rect r = a.r;
  const bool up = a.p.need("dir") == "up";
  const bool pressed = a.p.flag("pressed");
  const Color face = pressed ? Color::hex(0x2f4566) : Color::hex(0x4a6a96);
  a.c.clearRect(r, Color::hex(0x1c2a3e));
  a.c.fill(RectShape(r.left + 1, r.top + 1, r.right - 1, r.bottom - 1),
           linear({0, double(r.top)}, shade(face, pressed ? -0.1 : 0.25), {0, double(r.bottom)},
                  shade(face, pressed ? 0.1 : -0.2)));
  const double cx = (r.left + r.right) / 2.0 + (pressed ? 1 : 0), cy = (r.top + r.bottom) / 2.0 + (pressed ? 1 : 0);
  const double w = r.Width() * 0.3, h = r.Height() * 0.22;
  if (up) {
    a.c.fill(Polygon({{cx - w, cy + h}, {cx + w, cy + h}, {cx, cy - h}}), pal::white);
  } else {
    a.c.fill(Polygon({{cx - w, cy - h}, {cx + w, cy - h}, {cx, cy + h}}), pal::white);
  }
}

namespace {

// The kinds this file draws.
const SpriteKinds kItemKinds{
    {"item", spriteItem},         {"genre_icon", spriteGenreIcon}, {"errand_icon", spriteErrandIcon},
    {"platform", spritePlatform}, {"task_tile", spriteTaskTile},   {"list_arrow", spriteListArrow},
    {"logo", spriteLogo},
};

}  // namespace
