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

// The sun's rays and the waves in SpriteLogo use this constant; EmblemBall keeps a local one of
// its own.
constexpr double kPi = 3.14159265358979323846;

// A rounded rectangle with a one-pixel dark outline.
void Outlined(Canvas& c, const UnitMap& m, double u0, double v0, double u1, double v1, double rad, Color top,
              Color bottom) {
  // The outline is not stroked. An ink rounded rectangle is filled first and a second one, a pixel
  // smaller on each side, goes over it, so the rim stays one pixel wide whatever the size of the
  // icon. The corners are given in unit coordinates and need u0 < u1 and v0 < v1.
  Pt a = m(u0, v0), b = m(u1, v1);
  c.Fill(RoundRect(a.x, a.y, b.x, b.y, m.S(rad)), pal::ink);
  // The inner radius is one pixel less so that the rim keeps its width round the corners; the max
  // stops it going negative for small or zero radii. The gradient spans the whole box, from its
  // top row a.y to its bottom row b.y.
  c.Fill(RoundRect(a.x + 1, a.y + 1, b.x - 1, b.y - 1, std::max(0.0, m.S(rad) - 1)),
         Linear({0, a.y}, top, {0, b.y}, bottom));
}
// Takes unit points and joins them in the order given. The width w is halved before it reaches
// Stroke, so a direct Stroke call with 0.06, as in the wave logo, matches w = 0.12 here. Callers
// get a dark rim by laying a wider ink stroke under the coloured one.
void DrawStroke(Canvas& c, const UnitMap& m, std::initializer_list<Pt> uv, double w, Color col) {
  std::vector<Pt> pts;
  for (const Pt& q : uv) pts.push_back(m(q.x, q.y));
  c.Fill(Stroke(pts, m.S(w) / 2), col);
}

// A game box seen slightly from the side: front colour, a picture band.
void GameBox(Canvas& c, const UnitMap& m, Color front, Color art, bool big) {
  // Top and bottom of the box, and the one thing `big` changes: the box is 0.92 high instead of
  // 0.78. The details on the front hang from t at fixed distances, so the extra height shows under
  // the text: the last line ends at t + 0.75, which is 0.79 of 0.96 on a big box and 0.87 of 0.9
  // on a small one.
  double t = big ? 0.04 : 0.12, b = big ? 0.96 : 0.9;
  // The side goes down before the front, whose right edge at 0.76 then overlaps the side's left
  // edge at 0.72 and hides the join. Both long edges rise by 0.06 towards the back, which makes
  // the slight perspective.
  Poly(c, m, {{0.72, t + 0.06}, {0.9, t}, {0.9, b - 0.06}, {0.72, b}}, pal::ink);
  Poly(c, m, {{0.74, t + 0.08}, {0.88, t + 0.03}, {0.88, b - 0.08}, {0.74, b - 0.03}}, Shade(front, -0.35));
  Outlined(c, m, 0.1, t + 0.06, 0.76, b, 0.04, Shade(front, 0.2), Shade(front, -0.15));
  // The gradient's ends repeat the band's own top and bottom, so the two pairs of numbers must be
  // changed together.
  Rrect(c, m, 0.18, t + 0.18, 0.68, t + 0.5, 0.03, Linear(m(0, t + 0.18), Shade(art, 0.4), m(0, t + 0.5), art));
  Pt s = m(0.43, t + 0.34);
  c.Fill(StarShape(s, m.S(0.1), m.S(0.04), 5), Color::Hex(0xfff3b0));
  Rrect(c, m, 0.18, t + 0.6, 0.66, t + 0.66, 0.0, Color{255, 255, 255, 200});
  Rrect(c, m, 0.18, t + 0.7, 0.52, t + 0.75, 0.0, Color{255, 255, 255, 140});
}

// Painted from back to front: ink silhouette, body inset by about 0.04 with the same cut corner at
// the top right, metal shutter, the slot in the shutter, then the label. Moving a part earlier
// would bury it.
void Floppy(Canvas& c, const UnitMap& m, Color body, Color label) {
  Poly(c, m, {{0.12, 0.1}, {0.78, 0.1}, {0.9, 0.22}, {0.9, 0.9}, {0.12, 0.9}}, pal::ink);
  Poly(c, m, {{0.16, 0.14}, {0.76, 0.14}, {0.86, 0.24}, {0.86, 0.86}, {0.16, 0.86}},
       Linear(m(0, 0.1), Shade(body, 0.25), m(0, 0.9), Shade(body, -0.2)));
  Rrect(c, m, 0.3, 0.14, 0.7, 0.4, 0.0, Color::Hex(0xd7dde6));
  Rrect(c, m, 0.55, 0.18, 0.64, 0.36, 0.0, Color::Hex(0x59606c));
  Rrect(c, m, 0.24, 0.52, 0.78, 0.86, 0.03, label);
  // The lines start at v 0.6, 0.68 and 0.76 and are 0.03 high, so the last ends at 0.79, inside
  // the label that ends at 0.86.
  for (int i = 0; i < 3; ++i) Rrect(c, m, 0.3, 0.6 + 0.08 * i, 0.72, 0.63 + 0.08 * i, 0, Shade(label, -0.3));
}

void ItemLicence(Canvas& c, const UnitMap& m) {
  // A rolled certificate with a red seal and ribbon.
  Rrect(c, m, 0.08, 0.12, 0.92, 0.84, 0.06, pal::ink);
  Rrect(c, m, 0.11, 0.15, 0.89, 0.81, 0.05, Linear(m(0, 0.15), Color::Hex(0xfbf0cf), m(0, 0.81), Color::Hex(0xe3cf98)));
  for (int i = 0; i < 3; ++i) Rrect(c, m, 0.2, 0.27 + 0.12 * i, 0.8, 0.31 + 0.12 * i, 0, Color::Hex(0xa88d55));
  // The ribbon comes before the seal because the seal's disc, centred at (0.72, 0.66), has to
  // cover the ribbon's flat top edge at v 0.66.
  Poly(c, m, {{0.6, 0.66}, {0.68, 0.96}, {0.74, 0.88}, {0.8, 0.96}, {0.84, 0.66}}, Color::Hex(0x2f5fb8));
  Disc(c, m, 0.72, 0.66, 0.15, pal::ink);
  // The gradient's centre lies up and to the left of the disc's centre, which puts the light spot
  // off the middle and makes the seal look raised.
  Disc(c, m, 0.72, 0.66, 0.125, Radial(m(0.68, 0.6), m.S(0.16), Color::Hex(0xff7a6a), Color::Hex(0xa3241a)));
}

// The order of the layers makes the page sit inside the folder: back with its tab, page, front
// flap, pencil. The page reaches down to v 0.7, but the flap starts at 0.42 and covers its lower
// part.
void ItemConcept(Canvas& c, const UnitMap& m) {
  // A folder with a page and a pencil.
  Poly(c, m, {{0.06, 0.2}, {0.38, 0.2}, {0.46, 0.28}, {0.94, 0.28}, {0.94, 0.9}, {0.06, 0.9}}, pal::ink);
  Poly(c, m, {{0.09, 0.23}, {0.37, 0.23}, {0.45, 0.31}, {0.91, 0.31}, {0.91, 0.87}, {0.09, 0.87}},
       Color::Hex(0x2f6fc0));
  Rrect(c, m, 0.18, 0.1, 0.8, 0.7, 0.02, pal::ink);
  Rrect(c, m, 0.2, 0.12, 0.78, 0.68, 0.02, Color::Hex(0xffffff));
  for (int i = 0; i < 3; ++i) Rrect(c, m, 0.26, 0.22 + 0.12 * i, 0.7, 0.26 + 0.12 * i, 0, Color::Hex(0x8aa0c0));
  Poly(c, m, {{0.06, 0.42}, {0.94, 0.42}, {0.94, 0.9}, {0.06, 0.9}}, pal::ink);
  Poly(c, m, {{0.09, 0.45}, {0.91, 0.45}, {0.91, 0.87}, {0.09, 0.87}},
       Linear(m(0, 0.45), Color::Hex(0x63a6f2), m(0, 0.87), Color::Hex(0x2f6fc0)));
  // The ink stroke is wider and 0.02 longer at both ends in each direction than the yellow one
  // that follows, so a dark rim remains all round the pencil.
  DrawStroke(c, m, {{0.56, 0.8}, {0.9, 0.36}}, 0.14, pal::ink);
  DrawStroke(c, m, {{0.58, 0.78}, {0.88, 0.38}}, 0.08, Color::Hex(0xf2c14e));
}

void ItemCartridge(Canvas& c, const UnitMap& m) {
  // The same six corners are used twice, the second time pulled inwards, and the ink left between
  // the two is the outline. A change to one outline needs the same change in the other.
  Poly(c, m, {{0.14, 0.08}, {0.86, 0.08}, {0.86, 0.78}, {0.78, 0.92}, {0.22, 0.92}, {0.14, 0.78}}, pal::ink);
  Poly(c, m, {{0.18, 0.12}, {0.82, 0.12}, {0.82, 0.76}, {0.75, 0.88}, {0.25, 0.88}, {0.18, 0.76}},
       Linear(m(0, 0.1), Color::Hex(0x9aa3b2), m(0, 0.9), Color::Hex(0x5c6473)));
  Rrect(c, m, 0.26, 0.2, 0.74, 0.58, 0.04, Linear(m(0, 0.2), Color::Hex(0xff9a5a), m(0, 0.58), Color::Hex(0xd4402e)));
  Pt s = m(0.5, 0.39);
  c.Fill(StarShape(s, m.S(0.12), m.S(0.05), 5), Color::Hex(0xfff3b0));
  // Five contacts, each 0.05 wide on a pitch of 0.09: the first starts at 0.3 and the last ends at
  // 0.71.
  for (int i = 0; i < 5; ++i) Rrect(c, m, 0.3 + i * 0.09, 0.72, 0.35 + i * 0.09, 0.86, 0, Color::Hex(0xd9b24a));
}

void ItemDisc(Canvas& c, const UnitMap& m) {
  Disc(c, m, 0.5, 0.5, 0.44, pal::ink);
  Pt ctr = m(0.5, 0.5);
  // The paint is computed for each point from its angle about the centre. The lambda holds `ctr`
  // by reference, so it must not be kept beyond this function.
  c.Fill(Ellipse(ctr.x, ctr.y, m.S(0.41), m.S(0.41)), [&](double x, double y) {
    double a = std::atan2(y - ctr.y, x - ctr.x);
    // Gives t in 0..1 with three waves round the disc; at 30 degrees sin(90) is 1, so t is 1 and
    // the second colour shows. The factor must stay a whole number: atan2 jumps from pi to -pi on
    // the left, and there sin(3a) is 0 on both sides, so no seam appears.
    double t = 0.5 + 0.5 * std::sin(a * 3);
    return Mix(Color::Hex(0xd6e4f5), Color::Hex(0xf7d7ff), t);
  });
  Disc(c, m, 0.5, 0.5, 0.14, Color::Hex(0x9aa7ba));
  Disc(c, m, 0.5, 0.5, 0.07, pal::ink);
}

void ItemToolbox(Canvas& c, const UnitMap& m) {
  Outlined(c, m, 0.08, 0.34, 0.92, 0.88, 0.06, Color::Hex(0xe05a48), Color::Hex(0x9b2c22));
  // The handle's legs end at v 0.36, just below the body's top edge at 0.34, so that no gap opens
  // between them.
  DrawStroke(c, m, {{0.34, 0.36}, {0.34, 0.18}, {0.66, 0.18}, {0.66, 0.36}}, 0.1, pal::ink);
  Rrect(c, m, 0.08, 0.52, 0.92, 0.58, 0, pal::ink);
  Rrect(c, m, 0.42, 0.48, 0.58, 0.64, 0.02, Color::Hex(0xd9b24a));
}

void ItemHourglass(Canvas& c, const UnitMap& m) {
  Rrect(c, m, 0.16, 0.06, 0.84, 0.16, 0.03, Color::Hex(0x6b4423));
  Rrect(c, m, 0.16, 0.84, 0.84, 0.94, 0.03, Color::Hex(0x6b4423));
  // Ink and glass share the waist at v 0.5, where the ink is 0.08 wide and the glass 0.04, leaving
  // a rim of 0.02 on each side.
  Poly(c, m, {{0.24, 0.16}, {0.76, 0.16}, {0.54, 0.5}, {0.76, 0.84}, {0.24, 0.84}, {0.46, 0.5}}, pal::ink);
  Poly(c, m, {{0.29, 0.18}, {0.71, 0.18}, {0.52, 0.5}, {0.71, 0.82}, {0.29, 0.82}, {0.48, 0.5}}, Color::Hex(0xcfe6f5));
  // The upper sand must stay within the glass: at v 0.3 the glass wall stands at about u 0.361, so
  // the sand's corner at 0.36 just touches it. Its point at 0.48 stops short of the waist.
  Poly(c, m, {{0.36, 0.3}, {0.64, 0.3}, {0.5, 0.48}}, Color::Hex(0xf0b446));
  Poly(c, m, {{0.5, 0.62}, {0.68, 0.8}, {0.32, 0.8}}, Color::Hex(0xf0b446));
}

void ItemLockpick(Canvas& c, const UnitMap& m) {
  Disc(c, m, 0.32, 0.34, 0.22, pal::ink);
  Pt a = m(0.32, 0.34);
  // The bow is a ring cut with Difference, so the ink disc beneath shows through the hole as well
  // as round the rim. It has to be drawn after that disc.
  c.Fill(Difference(Ellipse(a.x, a.y, m.S(0.19), m.S(0.19)), Ellipse(a.x, a.y, m.S(0.08), m.S(0.08))),
         Color::Hex(0xe2b23c));
  DrawStroke(c, m, {{0.44, 0.46}, {0.86, 0.88}}, 0.16, pal::ink);
  DrawStroke(c, m, {{0.45, 0.47}, {0.85, 0.87}}, 0.09, Color::Hex(0xe2b23c));
  // The two teeth branch off the shaft at right angles to it and, unlike the shaft, have no ink
  // stroke under them.
  DrawStroke(c, m, {{0.72, 0.74}, {0.62, 0.84}}, 0.09, Color::Hex(0xe2b23c));
  DrawStroke(c, m, {{0.82, 0.84}, {0.74, 0.92}}, 0.09, Color::Hex(0xe2b23c));
}

void ItemMoneybag(Canvas& c, const UnitMap& m) {
  Disc(c, m, 0.5, 0.62, 0.36, pal::ink);
  Disc(c, m, 0.5, 0.62, 0.33, Radial(m(0.4, 0.5), m.S(0.4), Color::Hex(0xd9c08a), Color::Hex(0x8c6b34)));
  Poly(c, m, {{0.36, 0.08}, {0.64, 0.08}, {0.56, 0.28}, {0.44, 0.28}}, Color::Hex(0x8c6b34));
  Rrect(c, m, 0.36, 0.26, 0.64, 0.32, 0.02, Color::Hex(0x5a4020));
  // Icon takes a rectangle of whole pixels, so the mapped corners are cut to integers: 7.68
  // becomes 7. The picture can therefore sit up to a pixel up and left of the exact unit position.
  Icon(c, "dollar",
       {static_cast<int>(m(0.32, 0.4).x), static_cast<int>(m(0.32, 0.4).y), static_cast<int>(m(0.68, 0.86).x),
        static_cast<int>(m(0.68, 0.86).y)},
       Color::Hex(0x4a3414));
}

void ItemBomb(Canvas& c, const UnitMap& m) {
  Disc(c, m, 0.44, 0.6, 0.34, pal::ink);
  Disc(c, m, 0.44, 0.6, 0.31, Radial(m(0.34, 0.48), m.S(0.4), Color::Hex(0x8a93a6), Color::Hex(0x1c212b)));
  Rrect(c, m, 0.52, 0.2, 0.7, 0.34, 0.02, Color::Hex(0x50586a));
  // The fuse starts inside the cap and ends near (0.88, 0.1), where the spark drawn last covers
  // its end.
  DrawStroke(c, m, {{0.64, 0.22}, {0.74, 0.1}, {0.86, 0.12}}, 0.06, Color::Hex(0x8a6a3a));
  Pt sp = m(0.88, 0.1);
  c.Fill(StarShape(sp, m.S(0.12), m.S(0.05), 6), Color::Hex(0xffd34a));
}

void ItemMagnet(Canvas& c, const UnitMap& m) {
  // The horseshoe is an arch plus two straight arms. Radii of 0.38 and 0.18 about u 0.5 put the
  // arch's edges at 0.12, 0.32, 0.68 and 0.88, the same u values the arms use; change them
  // together or the arms no longer meet the arch.
  Pt ctr = m(0.5, 0.46);
  double ro = m.S(0.38), ri = m.S(0.18);
  Difference ring(Ellipse(ctr.x, ctr.y, ro, ro), Ellipse(ctr.x, ctr.y, ri, ri));
  // Covers everything below the ring's centre and reaches one pixel past it at the sides and the
  // bottom, so that subtracting it leaves no sliver of the lower half.
  RectShape lower(ctr.x - ro - 1, ctr.y, ctr.x + ro + 1, ctr.y + ro + 1);
  Difference upper(ring, lower);
  Pt a = m(0.12, 0.46), b = m(0.32, 0.86), d = m(0.68, 0.46), e = m(0.88, 0.86);
  c.Fill(Ellipse(ctr.x, ctr.y, ro + 1, ro + 1), Color{0, 0, 0, 0});
  c.Fill(upper, Color::Hex(0xd93a30));
  c.Fill(RectShape(a.x, a.y, b.x, b.y), Color::Hex(0xd93a30));
  c.Fill(RectShape(d.x, d.y, e.x, e.y), Color::Hex(0xd93a30));
  // The pale pole tips are painted over the lower end of the red arms, from v 0.72 down to the
  // arms' own end at 0.86, so they must follow the arms.
  c.Fill(RectShape(a.x, m(0, 0.72).y, b.x, b.y), Color::Hex(0xe6e9ef));
  c.Fill(RectShape(d.x, m(0, 0.72).y, e.x, e.y), Color::Hex(0xe6e9ef));
  for (Pt p : {m(0.22, 0.95), m(0.78, 0.95)}) c.Fill(Ellipse(p.x, p.y, 1.2, 1.2), Color::Hex(0x7ad0ff));
}

void ItemProduct(Canvas& c, const UnitMap& m) {
  // A shrink-wrapped box with a price tag.
  GameBox(c, m, Color::Hex(0x2e9c68), Color::Hex(0x2a4aa0), false);
  // The tag is a five-cornered shape pointing right, laid over the lower right of the box; the
  // small ink disc near its point is the hole for the string.
  Poly(c, m, {{0.5, 0.6}, {0.78, 0.6}, {0.92, 0.74}, {0.78, 0.88}, {0.5, 0.88}}, pal::ink);
  Poly(c, m, {{0.53, 0.63}, {0.77, 0.63}, {0.88, 0.74}, {0.77, 0.85}, {0.53, 0.85}}, Color::Hex(0xffe066));
  Disc(c, m, 0.78, 0.74, 0.035, pal::ink);
}

}  // namespace

// One carried item's 24 x 24 icon: item=licence, concept, box, bigbox,
// cartridge, disc, master, toolbox, hourglass, lockpick, moneybag, bomb,
// magnet, product.
void SpriteItem(const SpriteArgs& a) {
  UnitMap m(a.r);
  // Names are compared exactly, case included, and anything unmatched ends in Fail with the name.
  // The box and the bigbox share GameBox and differ in colours and in the `big` flag. A new item
  // needs a branch here as well as its drawing.
  std::string it = a.p.Need("item");
  if (it == "licence")
    ItemLicence(a.c, m);
  else if (it == "concept")
    ItemConcept(a.c, m);
  else if (it == "box")
    GameBox(a.c, m, Color::Hex(0xd8422f), Color::Hex(0x3a6fd0), false);
  else if (it == "bigbox")
    GameBox(a.c, m, Color::Hex(0x6a3fb8), Color::Hex(0xe0a030), true);
  else if (it == "cartridge")
    ItemCartridge(a.c, m);
  else if (it == "disc")
    ItemDisc(a.c, m);
  else if (it == "master")
    Floppy(a.c, m, Color::Hex(0xe2b23c), Color::Hex(0xfff6da));
  else if (it == "toolbox")
    ItemToolbox(a.c, m);
  else if (it == "hourglass")
    ItemHourglass(a.c, m);
  else if (it == "lockpick")
    ItemLockpick(a.c, m);
  else if (it == "moneybag")
    ItemMoneybag(a.c, m);
  else if (it == "bomb")
    ItemBomb(a.c, m);
  else if (it == "magnet")
    ItemMagnet(a.c, m);
  else if (it == "product")
    ItemProduct(a.c, m);
  else
    a.p.Fail("unknown item " + it);
}

namespace {

// The emblems of the genre tiles, one subject each (the genre table names which genre shows
// which), white on the genre's colour; `col` is the emblem's colour, also for its drop shadow.
using EmblemFn = void (*)(Canvas&, const UnitMap&, Color);

// Skill: a dart in the middle of a target.
void EmblemTarget(Canvas& c, const UnitMap& m, Color col) {
  const Pt ctr = m(0.46, 0.54);
  // Cuts the hole out of the ring instead of painting over it. SpriteGenreIcon draws an emblem
  // twice, shadow first, and the tile and the shadow have to show through the gaps; an emblem also
  // does not know the tile's colour.
  auto ring = [&](double outer, double inner) {
    c.Fill(Difference(Ellipse(ctr.x, ctr.y, m.S(outer), m.S(outer)), Ellipse(ctr.x, ctr.y, m.S(inner), m.S(inner))),
           col);
  };
  ring(0.4, 0.3);
  ring(0.22, 0.13);
  Disc(c, m, 0.46, 0.54, 0.06, col);
  DrawStroke(c, m, {{0.48, 0.52}, {0.86, 0.14}}, 0.07, col);
  Poly(c, m, {{0.8, 0.1}, {0.94, 0.06}, {0.9, 0.2}}, col);
}

// Arcade: a joystick with its red ball and a fire button.
void EmblemJoystick(Canvas& c, const UnitMap& m, Color col) {
  Poly(c, m, {{0.12, 0.72}, {0.88, 0.72}, {0.8, 0.9}, {0.2, 0.9}}, col);
  DrawStroke(c, m, {{0.44, 0.72}, {0.5, 0.3}}, 0.1, col);
  Disc(c, m, 0.51, 0.24, 0.14, col);
  // A fixed colour that does not follow `col`, so this accent has the same red in the shadow pass
  // and in the white pass. The same holds for the red and yellow accents of the other emblems.
  Disc(c, m, 0.48, 0.21, 0.05, Color::Hex(0xff6a5a));
  Disc(c, m, 0.74, 0.64, 0.07, col);
}

// Puzzle: a jigsaw piece, knobs out at the top and the right, a notch in at the left.
void EmblemJigsaw(Canvas& c, const UnitMap& m, Color col) {
  // The notch is centred on the left edge at v 0.61, halfway between 0.36 and 0.86, level with the
  // right knob. The knobs have radius 0.11 and centres 0.1 outside the body, so each overlaps its
  // edge by 0.01 and no gap shows.
  const Pt a = m(0.2, 0.36), b = m(0.7, 0.86), notch = m(0.2, 0.61);
  c.Fill(Difference(RoundRect(a.x, a.y, b.x, b.y, m.S(0.04)), Ellipse(notch.x, notch.y, m.S(0.1), m.S(0.1))), col);
  Disc(c, m, 0.45, 0.26, 0.11, col);
  Disc(c, m, 0.8, 0.61, 0.11, col);
}

// Platformer: a figure jumping over a ledge.
void EmblemJumper(Canvas& c, const UnitMap& m, Color col) {
  // The limbs hang together by shared points: the body and both legs meet at (0.5, 0.52), and both
  // arms start at (0.47, 0.36). To move a joint, change it in each stroke that uses it.
  Disc(c, m, 0.46, 0.22, 0.1, col);
  DrawStroke(c, m, {{0.46, 0.3}, {0.5, 0.52}}, 0.12, col);
  DrawStroke(c, m, {{0.5, 0.52}, {0.34, 0.66}}, 0.09, col);
  DrawStroke(c, m, {{0.5, 0.52}, {0.66, 0.6}}, 0.09, col);
  DrawStroke(c, m, {{0.47, 0.36}, {0.28, 0.3}}, 0.08, col);
  DrawStroke(c, m, {{0.47, 0.36}, {0.66, 0.26}}, 0.08, col);
  Rrect(c, m, 0.1, 0.8, 0.9, 0.88, 0.02, col);
}

// Role-playing: a sword at a slant, point up, with its fuller, cross guard and pommel.
void EmblemSword(Canvas& c, const UnitMap& m, Color col) {
  Poly(c, m, {{0.9, 0.1}, {0.84, 0.28}, {0.4, 0.72}, {0.28, 0.6}, {0.72, 0.16}}, col);
  // Shading from `col` rather than using a fixed colour keeps the groove visible in the shadow
  // pass too.
  DrawStroke(c, m, {{0.8, 0.2}, {0.4, 0.6}}, 0.04, Shade(col, -0.35));
  // The guard's middle is (0.33, 0.67), and the grip starts right beside it at (0.34, 0.66), so
  // the two join.
  DrawStroke(c, m, {{0.16, 0.5}, {0.5, 0.84}}, 0.1, col);
  DrawStroke(c, m, {{0.34, 0.66}, {0.18, 0.82}}, 0.09, col);
  Disc(c, m, 0.15, 0.85, 0.07, col);
}

// Adventure: a compass needle in its ring.
void EmblemCompass(Canvas& c, const UnitMap& m, Color col) {
  c.Fill(Difference(Ellipse(m(0.5, 0.5).x, m(0.5, 0.5).y, m.S(0.4), m.S(0.4)),
                    Ellipse(m(0.5, 0.5).x, m(0.5, 0.5).y, m.S(0.32), m.S(0.32))),
         col);
  Poly(c, m, {{0.5, 0.2}, {0.58, 0.5}, {0.5, 0.8}, {0.42, 0.5}}, col);
  // Repaints the upper half of the needle just drawn, reusing its top and side corners, so the red
  // tip fits the outline exactly.
  Poly(c, m, {{0.5, 0.2}, {0.58, 0.5}, {0.42, 0.5}}, Color::Hex(0xff6a5a));
}

// Strategy: a chess knight.
void EmblemKnight(Canvas& c, const UnitMap& m, Color col) {
  // One closed outline for the head and neck; the base plate drawn next covers its lower edge at v
  // 0.86.
  Poly(c, m,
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
  Rrect(c, m, 0.22, 0.8, 0.78, 0.9, 0.02, col);
}

// Sports: a football, its dark patches round the middle one.
void EmblemBall(Canvas& c, const UnitMap& m, Color col) {
  const Pt ctr = m(0.5, 0.5);
  c.Fill(Ellipse(ctr.x, ctr.y, m.S(0.38), m.S(0.38)), col);
  const Color patch = Shade(col, -0.6);
  const double pi = 3.14159265358979;
  // Polar to unit coordinates, with angle 0 straight up and growing clockwise, since v grows
  // downwards: at(0.13, 0) is (0.5, 0.37). The result is not yet in pixels, so it still has to
  // pass through m once.
  auto at = [&](double r, double angle) { return Pt{0.5 + r * std::sin(angle), 0.5 - r * std::cos(angle)}; };
  std::vector<Pt> middle;
  // Five corners 72 degrees apart, the first at the top. Polygon is given pixels, hence the
  // mapping here.
  for (int k = 0; k < 5; ++k) middle.push_back(m(at(0.13, 2 * pi * k / 5).x, at(0.13, 2 * pi * k / 5).y));
  c.Fill(Polygon(middle), patch);
  for (int k = 0; k < 5; ++k) {
    const double a = 2 * pi * k / 5;
    // The seam starts at radius 0.13, the radius of the pentagon's corners, so each one leaves
    // from a corner. DrawStroke maps the points itself, so they are passed unmapped.
    const Pt inner = at(0.13, a), outer = at(0.3, a);
    DrawStroke(c, m, {inner, outer}, 0.04, patch);
    // The patch of the rim between two seams, cut off by the ball's edge.
    const double b = a + pi / 5;
    // The patch is centred 36 degrees past the seam. Its corners run round the outline without
    // crossing, two at radius 0.31 and two at 0.42.
    const Pt p0 = at(0.31, b - 0.24), p1 = at(0.31, b + 0.24), p2 = at(0.42, b + 0.22), p3 = at(0.42, b - 0.22);
    std::vector<Pt> rim = {m(p0.x, p0.y), m(p1.x, p1.y), m(p2.x, p2.y), m(p3.x, p3.y)};
    // The outer corners at 0.42 lie beyond the ball's radius of 0.38 on purpose: intersecting with
    // the ball gives the patch a round outer edge that fits the rim.
    c.Fill(Intersection(Polygon(rim), Ellipse(ctr.x, ctr.y, m.S(0.38), m.S(0.38))), patch);
  }
}

// Fighting: a boxing glove.
void EmblemGlove(Canvas& c, const UnitMap& m, Color col) {
  const Pt body = m(0.54, 0.4);
  // Body, thumb, palm and cuff have one colour and merge into a single silhouette, so their order
  // does not matter. The seams must come after all of them.
  c.Fill(Ellipse(body.x, body.y, m.Sx(0.3), m.Sy(0.3)), col);
  const Pt thumb = m(0.26, 0.5);
  c.Fill(Ellipse(thumb.x, thumb.y, m.Sx(0.12), m.Sy(0.16)), col);
  Rrect(c, m, 0.3, 0.44, 0.78, 0.66, 0.06, col);
  Rrect(c, m, 0.34, 0.66, 0.74, 0.9, 0.03, col);  // the cuff
  const Color seam = Shade(col, -0.5);
  DrawStroke(c, m, {{0.36, 0.7}, {0.72, 0.7}}, 0.04, seam);
  DrawStroke(c, m, {{0.36, 0.46}, {0.48, 0.56}}, 0.04, seam);
}

// Simulation: an aeroplane seen from above, as its simulator flies it.
void EmblemAeroplane(Canvas& c, const UnitMap& m, Color col) {
  // The outline starts at the nose, runs down the right side and returns up the left. Each left
  // point mirrors a right one as 1 - u, such as 0.92 and 0.08, so an edit on one side needs its
  // twin on the other.
  Poly(c, m,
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
void EmblemRisingBars(Canvas& c, const UnitMap& m, Color col) {
  // The three bars stand on one base line at v 0.86, with tops at 0.62, 0.48 and 0.34: equal steps
  // of 0.14 in height and 0.24 across.
  Rrect(c, m, 0.14, 0.62, 0.3, 0.86, 0.01, col);
  Rrect(c, m, 0.38, 0.48, 0.54, 0.86, 0.01, col);
  Rrect(c, m, 0.62, 0.34, 0.78, 0.86, 0.01, col);
  DrawStroke(c, m, {{0.12, 0.46}, {0.42, 0.28}, {0.56, 0.34}, {0.82, 0.14}}, 0.06, Color::Hex(0xffd34a));
}

// Building: a crane lowering a block onto a house.
void EmblemCrane(Canvas& c, const UnitMap& m, Color col) {
  Rrect(c, m, 0.16, 0.14, 0.24, 0.9, 0.0, col);  // the mast
  Rrect(c, m, 0.08, 0.12, 0.9, 0.19, 0.0, col);  // the jib
  DrawStroke(c, m, {{0.2, 0.06}, {0.88, 0.14}}, 0.035, col);
  // Hangs from the jib's underside at v 0.19 to the block's top at 0.34, at u 0.74, the middle of
  // the block.
  DrawStroke(c, m, {{0.74, 0.19}, {0.74, 0.34}}, 0.035, col);  // the cable
  Rrect(c, m, 0.66, 0.34, 0.82, 0.44, 0.0, Color::Hex(0xffd34a));
  Poly(c, m, {{0.36, 0.62}, {0.6, 0.46}, {0.84, 0.62}}, col);  // the house
  Rrect(c, m, 0.4, 0.62, 0.8, 0.9, 0.0, col);
  Rrect(c, m, 0.54, 0.72, 0.66, 0.9, 0.0, Shade(col, -0.5));
}

// Real-time strategy: a stopwatch with a flag planted on it.
void EmblemStopwatchFlag(Canvas& c, const UnitMap& m, Color col) {
  const Pt ctr = m(0.44, 0.58);
  c.Fill(Difference(Ellipse(ctr.x, ctr.y, m.S(0.34), m.S(0.34)), Ellipse(ctr.x, ctr.y, m.S(0.26), m.S(0.26))), col);
  Rrect(c, m, 0.38, 0.14, 0.5, 0.22, 0.0, col);  // the crown
  // Both hands start at (0.44, 0.58), the centre of the ring above, and must move with it.
  DrawStroke(c, m, {{0.44, 0.58}, {0.44, 0.4}}, 0.06, col);
  DrawStroke(c, m, {{0.44, 0.58}, {0.56, 0.64}}, 0.06, col);
  DrawStroke(c, m, {{0.8, 0.9}, {0.8, 0.1}}, 0.05, col);  // the flag
  Poly(c, m, {{0.8, 0.1}, {0.96, 0.18}, {0.8, 0.27}}, Color::Hex(0xff6a5a));
}

// 3D action: a cube in depth with the sight over it.
void EmblemCubeSight(Canvas& c, const UnitMap& m, Color col) {
  // The three visible faces meet at (0.5, 0.48) and are told apart by shade alone, since no edges
  // are drawn.
  Poly(c, m, {{0.5, 0.12}, {0.86, 0.3}, {0.5, 0.48}, {0.14, 0.3}}, col);
  Poly(c, m, {{0.14, 0.3}, {0.5, 0.48}, {0.5, 0.9}, {0.14, 0.72}}, Shade(col, -0.2));
  Poly(c, m, {{0.5, 0.48}, {0.86, 0.3}, {0.86, 0.72}, {0.5, 0.9}}, Shade(col, -0.38));
  const Pt ctr = m(0.5, 0.5);
  const Color red = Color::Hex(0xff6a5a);
  c.Fill(Difference(Ellipse(ctr.x, ctr.y, m.S(0.2), m.S(0.2)), Ellipse(ctr.x, ctr.y, m.S(0.14), m.S(0.14))), red);
  // Each of the four ticks runs from 0.26 to 0.12 away from the centre, so it crosses the ring,
  // which lies between 0.2 and 0.14, and leaves the middle open.
  DrawStroke(c, m, {{0.5, 0.24}, {0.5, 0.38}}, 0.05, red);
  DrawStroke(c, m, {{0.5, 0.62}, {0.5, 0.76}}, 0.05, red);
  DrawStroke(c, m, {{0.24, 0.5}, {0.38, 0.5}}, 0.05, red);
  DrawStroke(c, m, {{0.62, 0.5}, {0.76, 0.5}}, 0.05, red);
}

// Interactive movie: a clapperboard with its striped arm raised.
void EmblemClapperboard(Canvas& c, const UnitMap& m, Color col) {
  Rrect(c, m, 0.12, 0.42, 0.88, 0.88, 0.03, col);
  const Color dark = Shade(col, -0.6);
  for (int i = 0; i < 3; ++i) Rrect(c, m, 0.2, 0.54 + 0.1 * i, 0.8, 0.58 + 0.1 * i, 0.0, dark);
  Poly(c, m, {{0.12, 0.38}, {0.82, 0.14}, {0.86, 0.26}, {0.16, 0.5}}, col);
  for (int i = 0; i < 3; ++i) {
    // The stripes follow the slope of the arm. Its upper edge climbs 0.24 over 0.7, so at u 0.26
    // it lies near v 0.332, where the first stripe starts at 0.33; every further step of 0.18
    // rises by 0.06.
    const double u = 0.26 + 0.18 * i, v = 0.33 - 0.06 * i;
    Poly(c, m, {{u, v}, {u + 0.08, v - 0.03}, {u + 0.12, v + 0.09}, {u + 0.04, v + 0.12}}, dark);
  }
}

// Ties a name used by the genre table to its drawing function. The names are views of string
// literals, which live as long as the program.
struct Emblem {
  std::string_view name;
  EmblemFn draw;
};
// Searched by name, so the order is free. Each emblem name used in the genre table needs an entry
// here, or EmblemOf reports it.
const Emblem kEmblems[] = {
    {"target", EmblemTarget},
    {"joystick", EmblemJoystick},
    {"jigsaw", EmblemJigsaw},
    {"jumper", EmblemJumper},
    {"sword", EmblemSword},
    {"compass", EmblemCompass},
    {"knight", EmblemKnight},
    {"ball", EmblemBall},
    {"glove", EmblemGlove},
    {"aeroplane", EmblemAeroplane},
    {"rising_bars", EmblemRisingBars},
    {"crane", EmblemCrane},
    {"stopwatch_flag", EmblemStopwatchFlag},
    {"cube_sight", EmblemCubeSight},
    {"clapperboard", EmblemClapperboard},
};

// The emblem the genre table gives genre 1..15.
EmblemFn EmblemOf(const SpriteArgs& a, int genre) {
  const std::string_view name = genres::GenreRow(genre).emblem;
  for (const Emblem& e : kEmblems)
    if (e.name == name) return e.draw;
  // No value is returned after this call, so the function depends on Fail not coming back.
  a.p.Fail("the genre table names an emblem '" + std::string(name) + "' that is not drawn");
}

// Indexed by genre - 1, so the order is that of the genre numbers.
const Color kGenreColours[15] = {Color::Hex(0xc0392b), Color::Hex(0x2e8b57), Color::Hex(0x6c4fb3), Color::Hex(0x8e5a2c),
                                 Color::Hex(0x2c7fb8), Color::Hex(0x3a9d3a), Color::Hex(0xd35400), Color::Hex(0x8e44ad),
                                 Color::Hex(0x16a085), Color::Hex(0x7f1d1d), Color::Hex(0xb03a6a), Color::Hex(0x3465a4),
                                 Color::Hex(0xb8860b), Color::Hex(0x2f4f7f), Color::Hex(0xc2185b)};

}  // namespace

// A genre's tile (genre=1..15 or from the repeat index): the emblem of its subject on its colour.
void SpriteGenreIcon(const SpriteArgs& a) {
  // An explicit genre wins; otherwise the repeat index, which counts from 0, is moved up by one,
  // so index 0 gives genre 1.
  int g = a.p.Integer("genre", a.p.Integer("index", 0) + 1);
  // Has to come before the colour lookup, which has 15 entries and no check of its own.
  if (g < 1 || g > 15) a.p.Fail("genre must be 1..15");
  Color base = kGenreColours[g - 1];
  a.c.ClearRect(a.r, pal::ink);
  Panel(a.c, a.r.Inset(1), Shade(base, 0.25), Shade(base, -0.25), Color{0, 0, 0, 0}, 3, 1, Shade(base, 0.6));
  UnitMap m(a.r.Inset(3));
  // The same area as m, moved one pixel right and down: 4 instead of 3 from the corner, with the
  // same 6 taken off width and height. Keep the two in step, or the shadow no longer has the
  // emblem's size.
  UnitMap sh(a.r.left + 4, a.r.top + 4, a.r.Width() - 6, a.r.Height() - 6);
  const EmblemFn emblem = EmblemOf(a, g);
  // The shadow is drawn first and half transparent, and the white emblem then covers all but its
  // lower right rim.
  emblem(a.c, sh, Shade(base, -0.55).WithAlpha(160));
  emblem(a.c, m, pal::white);
}

// The icon of a passer-by's errand (54 x 37): errand=bank, leave, shop, research,
// production, jobs, sabotage, auction, marketing.
void SpriteErrandIcon(const SpriteArgs& a) {
  struct E {
    const char* name;
    const char* icon;
    uint32_t colour;
  };
  // The first name is the parameter's value, the second the picture for Icon; they often differ,
  // as with jobs and briefcase. The colour stays a plain number until its row is chosen.
  static const E errands[] = {
      {"bank", "bank", 0x2e7d4f},      {"leave", "arrow_left", 0x5d6b80},   {"shop", "joystick", 0xc0392b},
      {"research", "flask", 0x2c7fb8}, {"production", "factory", 0x8e5a2c}, {"jobs", "briefcase", 0x6c4fb3},
      {"sabotage", "hat", 0x2b2b33},   {"auction", "gavel", 0xb8860b},      {"marketing", "megaphone", 0xd35400}};
  std::string e = a.p.Need("errand");
  for (const E& x : errands) {
    if (e != x.name) continue;
    Color base = Color::Hex(x.colour);
    Rect r = a.r;
    Panel(a.c, r, Shade(base, 0.3), Shade(base, -0.2), pal::ink, 8, 1, Shade(base, 0.7));
    // A speech-balloon dot row on the left, the errand's picture on the right.
    int side = r.Height() - 10;
    // A square box, 5 pixels from top and bottom and 8 from the right. On a 54 x 37 tile the side
    // is 27, so the box runs from x 19 to 46 and from y 5 to 32.
    Rect ib{r.right - side - 8, r.top + 5, r.right - 8, r.top + 5 + side};
    Icon(a.c, x.icon, ib.Offset(1, 1), Shade(base, -0.6).WithAlpha(170));
    Icon(a.c, x.icon, ib, pal::white);
    // The dots sit at x 9, 14.5 and 20. The last one reaches into the icon's box, which starts at
    // 19 on a 54-pixel tile, and lies on top because it is drawn later.
    for (int i = 0; i < 3; ++i)
      a.c.Fill(Ellipse(r.left + 9 + i * 5.5, r.top + r.Height() / 2.0, 1.8, 1.8), Color{255, 255, 255, 200});
    return;
  }
  // Reached when no row matched, as a match returns from inside the loop.
  a.p.Fail("unknown errand " + e);
}

// A platform's 70 x 70 picture: platform=computer, console or cd (a console with a disc
// drive); marked=yes is the chosen one, on a lit ground in a golden frame.
void SpritePlatform(const SpriteArgs& a) {
  Rect r = a.r;
  const bool marked = a.p.Flag("marked");
  // The frame is what remains of this fill once the ground is laid over it, inset by `rim`. At 70
  // x 70 the ground is 64 pixels square when marked and 68 when not.
  a.c.ClearRect(r, marked ? Color::Hex(0xf2c53d) : pal::ink);
  const int rim = marked ? 3 : 1;
  a.c.Fill(RectShape(r.left + rim, r.top + rim, r.right - rim, r.bottom - rim),
           marked ? Radial({r.left + 35.0, r.top + 30.0}, 50, Color::Hex(0x6a9ad8), Color::Hex(0x274a7a))
                  : Radial({r.left + 35.0, r.top + 30.0}, 50, Color::Hex(0x3f5f93), Color::Hex(0x16213a)));
  // Maps the full rectangle, not the ground inside the frame, so the picture stays in the same
  // place whether marked or not.
  UnitMap m(r);
  const std::string kind = a.p.Need("platform");
  if (kind == "cd") {
    // A flat console with its lid open on a shining disc.
    Outlined(a.c, m, 0.1, 0.52, 0.9, 0.84, 0.06, Color::Hex(0x9aa3b5), Color::Hex(0x5d6678));
    Rrect(a.c, m, 0.16, 0.58, 0.5, 0.63, 0.01, Color::Hex(0x3a4050));
    Disc(a.c, m, 0.78, 0.7, 0.04, Color::Hex(0x7ef0a8));
    // Drawn after the console body so that the disc, which reaches down to v 0.63, overlaps the
    // body's top edge at 0.52. The smaller discs that follow share its centre and form the shine
    // and the hub.
    Disc(a.c, m, 0.5, 0.36, 0.27, Linear(m(0.25, 0.1), Color::Hex(0xf4f8ff), m(0.75, 0.62), Color::Hex(0x9db8e6)));
    Disc(a.c, m, 0.5, 0.36, 0.2, Linear(m(0.3, 0.15), Color::Hex(0xd8f0ff), m(0.7, 0.55), Color::Hex(0xe8c8ff)));
    Disc(a.c, m, 0.5, 0.36, 0.06, Color::Hex(0x5d6678));
    Disc(a.c, m, 0.5, 0.36, 0.03, Color::Hex(0xe8ecf4));
    return;
  }
  if (kind == "computer") {
    // A monitor on a keyboard.
    Outlined(a.c, m, 0.14, 0.1, 0.86, 0.62, 0.05, Color::Hex(0xe8e1cf), Color::Hex(0xb9ae94));
    Rrect(a.c, m, 0.21, 0.16, 0.79, 0.54, 0.03,
          Linear(m(0, 0.16), Color::Hex(0x3fb6c9), m(0, 0.54), Color::Hex(0x1d5e8a)));
    Rrect(a.c, m, 0.28, 0.42, 0.72, 0.47, 0, Color::Hex(0x7ef0a8));
    Disc(a.c, m, 0.4, 0.3, 0.05, Color::Hex(0xffd34a));
    Rrect(a.c, m, 0.42, 0.62, 0.58, 0.7, 0, Color::Hex(0x9c927a));
    Outlined(a.c, m, 0.08, 0.7, 0.92, 0.9, 0.03, Color::Hex(0xe8e1cf), Color::Hex(0xb9ae94));
    // Two rows of nine keys. The last key spans u 0.81 to 0.87 and the lower row ends at v 0.86,
    // both inside the keyboard, which ends at 0.92 and 0.9.
    for (int row = 0; row < 2; ++row)
      for (int k = 0; k < 9; ++k)
        Rrect(a.c, m, 0.13 + k * 0.085, 0.74 + row * 0.07, 0.19 + k * 0.085, 0.79 + row * 0.07, 0.01,
              Color::Hex(0x8a826e));
  } else {
    // A console with its pad.
    Outlined(a.c, m, 0.1, 0.2, 0.9, 0.5, 0.06, Color::Hex(0x4a4f5c), Color::Hex(0x262a33));
    Rrect(a.c, m, 0.16, 0.26, 0.56, 0.32, 0.01, Color::Hex(0x7a8090));
    Disc(a.c, m, 0.78, 0.35, 0.05, Color::Hex(0xe0493a));
    Disc(a.c, m, 0.66, 0.35, 0.035, Color::Hex(0x7ef0a8));
    Outlined(a.c, m, 0.22, 0.58, 0.78, 0.86, 0.12, Color::Hex(0x5a6070), Color::Hex(0x2d313c));
    // This bar and the next cross at about (0.36, 0.72) and together form the direction pad.
    Rrect(a.c, m, 0.3, 0.69, 0.42, 0.74, 0, Color::Hex(0xd0d4dc));
    Rrect(a.c, m, 0.335, 0.655, 0.385, 0.785, 0, Color::Hex(0xd0d4dc));
    Disc(a.c, m, 0.62, 0.67, 0.035, Color::Hex(0xe0493a));
    Disc(a.c, m, 0.69, 0.75, 0.035, Color::Hex(0x3b7fd9));
    a.c.Fill(Stroke({m(0.5, 0.58), m(0.5, 0.52)}, 1.2), pal::ink);
  }
}

// A company logo tile (logo=0..12).
void SpriteLogo(const SpriteArgs& a) {
  int k = a.p.Integer("logo");
  static const uint32_t bg[13][2] = {
      {0x2c3e8f, 0x111a40}, {0x8f2c2c, 0x3a0f0f}, {0x1f6f4a, 0x0b2a1c}, {0x5b2c8f, 0x22103a}, {0xb86a14, 0x4a2a06},
      {0x1c6b8f, 0x0a2a3a}, {0x3a3a46, 0x15151c}, {0x8f2c6b, 0x3a0f2a}, {0x2c8f86, 0x0f3a36}, {0x6b8f2c, 0x2a3a0f},
      {0x8f5b2c, 0x3a220f}, {0x2c5b8f, 0x0f223a}, {0x7a1f3d, 0x2a0a15}};
  // Guards the lookup in `bg`, which has 13 rows, so it must stay ahead of the first use of k as
  // an index.
  if (k < 0 || k > 12) a.p.Fail("logo must be 0..12");
  Rect r = a.r;
  a.c.ClearRect(r, pal::ink);
  // The first colour of the row is the middle of the glow, the second its edge. Centre and radius
  // are fractions of the tile, so the glow scales with it.
  a.c.Fill(RectShape(r.left + 1, r.top + 1, r.right - 1, r.bottom - 1),
           Radial({r.left + r.Width() * 0.4, r.top + r.Height() * 0.3}, r.Height() * 0.9, Color::Hex(bg[k][0]),
                  Color::Hex(bg[k][1])));
  a.c.FrameRect(r.Inset(2), Color{255, 255, 255, 40});
  UnitMap m(r.left + 6, r.top + 8, r.Width() - 12, r.Height() - 16);
  const Color gold = Color::Hex(0xf6c945), light = Color::Hex(0xfdf3d0);
  // One gradient over the whole emblem area, from v 0 to 1. A shape filled with it is coloured by
  // its height on the tile, so separate parts such as the crown and its band match where they
  // meet.
  Paint metal = Linear(m(0, 0), Color::Hex(0xfff2b8), m(0, 1), Color::Hex(0xd4901c));
  switch (k) {
    case 0: a.c.Fill(StarShape(m(0.5, 0.54), m.S(0.5), m.S(0.22), 5), metal); break;
    case 1:  // a rocket
      Poly(a.c, m, {{0.5, 0.02}, {0.66, 0.26}, {0.66, 0.7}, {0.34, 0.7}, {0.34, 0.26}}, metal);
      Poly(a.c, m, {{0.34, 0.5}, {0.16, 0.78}, {0.34, 0.72}}, Color::Hex(0xe0493a));
      Poly(a.c, m, {{0.66, 0.5}, {0.84, 0.78}, {0.66, 0.72}}, Color::Hex(0xe0493a));
      Poly(a.c, m, {{0.4, 0.72}, {0.6, 0.72}, {0.5, 0.98}}, Color::Hex(0xffa63a));
      Disc(a.c, m, 0.5, 0.34, 0.08, Color::Hex(0x3fb6c9));
      break;
    case 2: Poly(a.c, m, {{0.6, 0.02}, {0.2, 0.56}, {0.46, 0.56}, {0.36, 0.98}, {0.8, 0.4}, {0.54, 0.4}}, metal); break;
    case 3:  // a crown
      Poly(a.c, m, {{0.1, 0.8}, {0.06, 0.3}, {0.3, 0.52}, {0.5, 0.16}, {0.7, 0.52}, {0.94, 0.3}, {0.9, 0.8}}, metal);
      Rrect(a.c, m, 0.1, 0.8, 0.9, 0.92, 0.02, metal);
      // Balls on the crown's three points, each 0.02 above its tip: the middle tip is at v 0.16,
      // the outer ones at 0.3. Comparing with 0.5 is exact here, since u comes from the same
      // literal.
      for (double u : {0.06, 0.5, 0.94}) Disc(a.c, m, u, u == 0.5 ? 0.14 : 0.28, 0.06, Color::Hex(0xe0493a));
      break;
    case 4: {  // a ringed planet
      Pt c0 = m(0.5, 0.5);
      a.c.Fill(Ellipse(c0.x, c0.y, m.S(0.3), m.S(0.3)),
               Linear(m(0, 0.2), Color::Hex(0x9fe0ff), m(0, 0.8), Color::Hex(0x2a7fc0)));
      // A flat ellipse with a smaller one cut out. It is drawn after the planet, so the ring
      // crosses in front of it.
      Difference ring(Ellipse(c0.x, c0.y, m.Sx(0.5), m.Sy(0.14)), Ellipse(c0.x, c0.y, m.Sx(0.38), m.Sy(0.08)));
      a.c.Fill(ring, gold);
      break;
    }
    case 5:  // a diamond
      Poly(a.c, m, {{0.22, 0.3}, {0.36, 0.12}, {0.64, 0.12}, {0.78, 0.3}, {0.5, 0.9}},
           Linear(m(0, 0.1), Color::Hex(0xe6fbff), m(0, 0.9), Color::Hex(0x49a6d8)));
      Poly(a.c, m, {{0.22, 0.3}, {0.78, 0.3}, {0.5, 0.9}}, Color{40, 120, 190, 90});
      break;
    case 6: {  // a sun
      Pt c0 = m(0.5, 0.5);
      for (int i = 0; i < 12; ++i) {
        // Twelve rays, 30 degrees apart. They start at 0.28, outside the disc's 0.24, which leaves
        // a gap between the sun and its rays.
        double ang = 2 * kPi * i / 12;
        a.c.Fill(Capsule({c0.x + m.S(0.28) * std::cos(ang), c0.y + m.S(0.28) * std::sin(ang)},
                         {c0.x + m.S(0.46) * std::cos(ang), c0.y + m.S(0.46) * std::sin(ang)}, 1.6),
                 gold);
      }
      a.c.Fill(Ellipse(c0.x, c0.y, m.S(0.24), m.S(0.24)), metal);
      break;
    }
    case 7:  // a heart
      // The two discs overlap in the middle, as 0.32 + 0.21 is past 0.5, and span u 0.11 to 0.89.
      // The triangle, 0.12 to 0.88 wide at its top, continues those sides down to the point.
      Disc(a.c, m, 0.32, 0.36, 0.21, Color::Hex(0xff5a6e));
      Disc(a.c, m, 0.68, 0.36, 0.21, Color::Hex(0xff5a6e));
      Poly(a.c, m, {{0.12, 0.44}, {0.88, 0.44}, {0.5, 0.9}}, Color::Hex(0xff5a6e));
      Disc(a.c, m, 0.3, 0.3, 0.06, light);
      break;
    case 8:  // a shield with a chevron
      Poly(a.c, m, {{0.12, 0.08}, {0.88, 0.08}, {0.86, 0.56}, {0.5, 0.96}, {0.14, 0.56}}, metal);
      Poly(a.c, m, {{0.2, 0.5}, {0.5, 0.3}, {0.8, 0.5}, {0.8, 0.64}, {0.5, 0.44}, {0.2, 0.64}}, Color::Hex(0x8f2c2c));
      break;
    case 9:
      // Both sides of the box come from m.w, so the gear stays square on a tile that is not.
      Icon(a.c, "gear",
           {static_cast<int>(m.x0), static_cast<int>(m.y0 + 4), static_cast<int>(m.x0 + m.w),
            static_cast<int>(m.y0 + 4 + m.w)},
           gold);
      break;
    case 10:  // a bold V
      Poly(a.c, m, {{0.06, 0.1}, {0.32, 0.1}, {0.5, 0.62}, {0.68, 0.1}, {0.94, 0.1}, {0.62, 0.92}, {0.38, 0.92}},
           metal);
      break;
    case 11:  // a leaf
      // The overlap of two circles of radius 0.52 centred at u 0.3 and 0.7 is a pointed leaf: u
      // 0.18 to 0.82 at its widest, with tips at about v 0.02 and 0.98. The vein drawn over it
      // stays inside these tips.
      a.c.Fill(Intersection(Ellipse(m(0.3, 0.5).x, m(0.3, 0.5).y, m.S(0.52), m.S(0.52)),
                            Ellipse(m(0.7, 0.5).x, m(0.7, 0.5).y, m.S(0.52), m.S(0.52))),
               Linear(m(0, 0), Color::Hex(0xb8f07a), m(0, 1), Color::Hex(0x3a9d3a)));
      DrawStroke(a.c, m, {{0.5, 0.1}, {0.5, 0.94}}, 0.05, Color::Hex(0x1f5a1f));
      break;
    // Stands for logo 12 alone, because the range check has ruled out anything else.
    default:  // waves
      for (int i = 0; i < 3; ++i) {
        std::vector<Pt> pts;
        // Both ends are included, giving 21 points from u 0.06 to 0.94, enough for the joined
        // segments to look curved.
        for (int s = 0; s <= 20; ++s) {
          double u = 0.06 + 0.88 * s / 20.0;
          // The three waves are centred at v 0.28, 0.5 and 0.72 and swing 0.07 either way, so
          // neighbours 0.22 apart do not cross.
          pts.push_back(m(u, 0.28 + i * 0.22 + 0.07 * std::sin(u * 2 * kPi * 1.5)));
        }
        a.c.Fill(Stroke(pts, m.S(0.06)), i == 1 ? gold : light);
      }
  }
}

// One 16 x 26 tile of a task bar: shape=left, right or middle, in the staff group's colour; the
// left end and the right end round off the bar, the middle joins them seamlessly.
void SpriteTaskTile(const SpriteArgs& a) {
  const Rect r = a.r;
  const std::string shape = a.p.Need("shape");
  if (shape != "left" && shape != "right" && shape != "middle") a.p.Fail("shape must be left, right or middle");
  const Color base = a.p.Colour("color", Color::Hex(0x3465a4));
  // An end that is not rounded is pushed 8 pixels beyond the tile, more than the corner radius of
  // 5, so its corners fall outside. For a tile from x 0 to 16 the bar runs from 1 to 24 for left,
  // -8 to 24 for middle and -8 to 15 for right.
  const double l = shape == "left" ? r.left + 1 : r.left - 8;
  const double rr = shape == "right" ? r.right - 1 : r.right + 8;
  const Rect clip = r;
  // Needed because the bar is drawn wider than the tile; without the clip it would spill onto the
  // neighbouring pictures of the sheet. The matching PopClip must be reached on each path from
  // here.
  a.c.PushClip(clip);
  a.c.Fill(RoundRect(l, r.top + 2, rr, r.bottom - 2, 5), Shade(base, -0.45));
  a.c.Fill(RoundRect(l + 1, r.top + 3, rr - 1, r.bottom - 3, 4),
           Linear({0, double(r.top + 3)}, Shade(base, 0.3), {0, double(r.bottom - 3)}, Shade(base, -0.15)));
  // The highlight keeps 3 pixels from a rounded end but is held to the tile's edge on an open one,
  // so it runs on unbroken from tile to tile. The template argument is spelled out because the two
  // operands are a double and an int.
  a.c.Fill(RectShape(std::max<double>(l + 3, r.left), r.top + 4, std::min<double>(rr - 3, r.right), r.top + 6),
           Shade(base, 0.55).WithAlpha(150));
  a.c.PopClip();
}

// A list's scroll button: dir=up or down, pressed=yes held down.
void SpriteListArrow(const SpriteArgs& a) {
  const Rect r = a.r;
  // Any value other than "up" gives the down arrow.
  const bool up = a.p.Need("dir") == "up";
  const bool pressed = a.p.Flag("pressed");
  const Color face = pressed ? Color::Hex(0x2f4566) : Color::Hex(0x4a6a96);
  a.c.ClearRect(r, Color::Hex(0x1c2a3e));
  // Pressing turns the gradient round: the top goes from a shade of 0.25 to -0.1 and the bottom
  // from -0.2 to 0.1, which makes the face look sunken.
  a.c.Fill(RectShape(r.left + 1, r.top + 1, r.right - 1, r.bottom - 1),
           Linear({0, double(r.top)}, Shade(face, pressed ? -0.1 : 0.25), {0, double(r.bottom)},
                  Shade(face, pressed ? 0.1 : -0.2)));
  // The arrow moves one pixel right and down while pressed, along with the change of the face.
  const double cx = (r.left + r.right) / 2.0 + (pressed ? 1 : 0), cy = (r.top + r.bottom) / 2.0 + (pressed ? 1 : 0);
  // Half extents about the centre, so the arrow covers 60 percent of the button's width and 44
  // percent of its height.
  const double w = r.Width() * 0.3, h = r.Height() * 0.22;
  if (up) {
    a.c.Fill(Polygon({{cx - w, cy + h}, {cx + w, cy + h}, {cx, cy - h}}), pal::white);
  } else {
    a.c.Fill(Polygon({{cx - w, cy - h}, {cx + w, cy - h}, {cx, cy + h}}), pal::white);
  }
}

namespace {

// The kinds this file draws.
const SpriteKinds kItemKinds{
    {"item", SpriteItem},         {"genre_icon", SpriteGenreIcon}, {"errand_icon", SpriteErrandIcon},
    {"platform", SpritePlatform}, {"task_tile", SpriteTaskTile},   {"list_arrow", SpriteListArrow},
    {"logo", SpriteLogo},
};

}  // namespace
