// The street's loose pieces: the sky with its clouds, the pavement tile, the lift's parts, the open
// room doors, the bin that opens and the lit lamp.
#include <algorithm>
#include <cmath>
#include <string>

#include "sprite_street_kit.h"
#include "street/street_regions.h"

using namespace street_art;

namespace {

// ---- the lift's pictures ----

void CabinPicture(Canvas& c, const Rect& r) {
  // The cabin seen from the front with its doors open: lit ceiling, panelled walls, a handrail.
  FilledRect(c, r.left, r.top, r.right, r.bottom, Color::Hex(0x5a626c));
  Vgrad(c, r.left + 4, r.top + 4, r.right - 4, r.top + 10, Color::Hex(0xfff8e0), Color::Hex(0xe0d8c0));
  Hgrad(c, r.left + 4, r.top + 10, r.right - 4, r.bottom - 10, Color::Hex(0xc8b89a), Color::Hex(0xa89878));
  for (int x = r.left + 12; x < r.right - 8; x += 16)
    FilledRect(c, x, r.top + 14, x + 1, r.bottom - 12, Color::Hex(0x8a7a5a));
  FilledRect(c, r.left + 8, r.top + 56, r.right - 8, r.top + 59, Color::Hex(0xd8dde2));
  Vgrad(c, r.left + 4, r.bottom - 10, r.right - 4, r.bottom - 2, Color::Hex(0x6a5a4a), Color::Hex(0x4a3a2a));
  FilledRect(c, r.left, r.bottom - 2, r.right, r.bottom, Color::Hex(0x3a3f46));
}

void ShaftPicture(Canvas& c, const Rect& r) {
  // The shaft behind the cabin: a dark concrete wall with two guide rails and the cables.
  c.Fill(RectShape(r.left, r.top, r.right, r.bottom), [&](double x, double y) {
    double n = Hash01(static_cast<int>(x) / 2, static_cast<int>(y) / 2, 5);
    return Mix(Color::Hex(0x343a42), Color::Hex(0x2a2f36), n);
  });
  for (int x : {r.left + 8, r.right - 11}) {
    FilledRect(c, x, r.top, x + 3, r.bottom, Color::Hex(0x7a828c));
    FilledRect(c, x, r.top, x + 1, r.bottom, Color::Hex(0xa8b0ba));
  }
  for (int x : {r.left + 28, r.left + 34}) FilledRect(c, x, r.top, x + 1, r.bottom, Color::Hex(0x1a1e22));
  for (int y = r.top + 20; y < r.bottom; y += 30) FilledRect(c, r.left, y, r.right, y + 1, Color::Hex(0x22262c));
}

// One leaf of the lift's door: brushed steel, its inner edge where the leaves meet.
void LeafPicture(Canvas& c, const Rect& r, bool left) {
  c.Fill(RectShape(r.left, r.top, r.right, r.bottom), [&](double x, double y) {
    double n = Hash01(static_cast<int>(x), static_cast<int>(y) / 7, 3);
    double t = (x - r.left) / r.Width();
    Color base = Mix(Color::Hex(0xc8d0d8), Color::Hex(0x9aa4ae), left ? t : 1 - t);
    return Shade(base, (n - 0.5) * 0.05);
  });
  int edge = left ? r.right - 2 : r.left;
  FilledRect(c, edge, r.top, edge + 2, r.bottom, Color::Hex(0x6a7480));
  FilledRect(c, r.left, r.top, r.right, r.top + 2, Color::Hex(0x7a848e));
  FilledRect(c, r.left, r.bottom - 3, r.right, r.bottom, Color::Hex(0x5a646e));
  int mark = left ? r.right - 8 : r.left + 5;
  FilledRect(c, mark, r.top + 40, mark + 3, r.top + 56, Color::Hex(0xe8ecf0));
}

void IndicatorPicture(Canvas& c, const Rect& r, bool upper) {
  FilledRect(c, r.left, r.top, r.right, r.bottom, Color::Hex(0x222833));
  double cx = r.left + r.Width() / 2.0, cy = r.top + r.Height() / 2.0;
  Color lit = Color::Hex(0xffb43a);
  if (upper)
    c.Fill(Polygon({{cx - 3.5, cy + 3}, {cx + 3.5, cy + 3}, {cx, cy - 3.5}}), lit);
  else
    c.Fill(Polygon({{cx - 3.5, cy - 3}, {cx + 3.5, cy - 3}, {cx, cy + 3.5}}), lit);
}

// ---- the open room doors ----

void OpenDoorPicture(Canvas& c, const Rect& r, bool wide) {
  const int w = r.Width(), h = r.Height();
  RoomDoorFrame(c, r.left, r.top, w, h);
  int il = r.left + 4, it = r.top + 4, ir = r.right - 4, ib = r.bottom;
  // The room behind: a lit floor and the far wall with a window and a shelf.
  Color far = wide ? Color::Hex(0xe8d8b0) : Color::Hex(0xb8c8d8);
  Vgrad(c, il, it, ir, ib - 14, Shade(far, -0.25), Shade(far, -0.05));
  Vgrad(c, il, ib - 14, ir, ib, Color::Hex(0x9a7a5a), Color::Hex(0x6a5038));
  Pane(c, il + 18, it + 10, il + 38, it + 32, Color::Hex(0x6a5a4a), Color::Hex(0xbfe0f4), Color::Hex(0x7aa8c8), 2);
  FilledRect(c, il + 16, it + 46, ir - 2, it + 49, Color::Hex(0x6a4a2a));
  FilledRect(c, il + 20, it + 38, il + 26, it + 46, Color::Hex(0x2f7fd0));
  FilledRect(c, il + 28, it + 40, il + 33, it + 46, Color::Hex(0xd8322a));
  Vgrad(c, il, it, ir, it + 10, Color{0, 0, 0, 80}, Color{0, 0, 0, 0});
  // The leaf swung into the room, seen edge-on against the frame.
  Color leaf = wide ? Color::Hex(0x8c5a32) : Color::Hex(0x6f7f8f);
  bool hingeLeft = wide;
  double hx = hingeLeft ? il : ir, fx = hingeLeft ? il + 11 : ir - 11;
  c.Fill(Polygon({{hx, static_cast<double>(it)}, {fx, it + 6.0}, {fx, ib - 6.0}, {hx, static_cast<double>(ib)}}),
         Linear({hx, 0}, Shade(leaf, 0.1), {fx, 0}, Shade(leaf, -0.25)));
  c.Fill(Ellipse(fx + (hingeLeft ? -2 : 2), it + (ib - it) * 0.52, 1.5, 1.5), Color::Hex(0xe0c46a));
}

// ---- the bin that opens ----

void BinPicture(Canvas& c, const Rect& r, int frame) {
  // A green wheelie bin against the alley wall; its lid lifts and a cat looks out and waves.
  const double open = frame / 8.0;
  const double l = r.left + 4, rr = r.right - 4, top = r.top + 30, bottom = r.bottom - 3;
  const Color body = Color::Hex(0x2f7a46), bodyDark = Color::Hex(0x1f5230);
  c.Fill(Ellipse((l + rr) / 2, bottom + 1, 18, 3), Color{0, 0, 0, 90});
  c.Fill(Polygon({{l, top}, {rr, top}, {rr - 3, bottom}, {l + 3, bottom}}),
         Linear({l, 0}, Shade(body, 0.15), {rr, 0}, bodyDark));
  for (double x = l + 7; x < rr - 4; x += 7) FilledRect(c, x, top + 8, x + 2, bottom - 6, Shade(body, -0.18));
  c.Fill(Ellipse(l + 6, bottom - 2, 4, 4), Color::Hex(0x222222));
  c.Fill(Ellipse(l + 6, bottom - 2, 1.6, 1.6), Color::Hex(0x777777));
  // The cat rises from frame 3 on.
  if (frame >= 3) {
    double rise = (frame - 2) / 6.0 * 16;
    double cx = (l + rr) / 2, cy = top - rise + 9;
    c.PushClip({r.left, r.top, r.right, static_cast<int>(top + 2)});
    Color fur = Color::Hex(0xf0962e), furDark = Color::Hex(0xb8641a);
    c.Fill(Ellipse(cx, cy + 9, 9, 8), fur);
    c.Fill(Ellipse(cx, cy, 9, 8), fur);
    c.Fill(Polygon({{cx - 9, cy - 2}, {cx - 7, cy - 12}, {cx - 2, cy - 6}}), fur);
    c.Fill(Polygon({{cx + 9, cy - 2}, {cx + 7, cy - 12}, {cx + 2, cy - 6}}), fur);
    c.Fill(Polygon({{cx - 7.5, cy - 4}, {cx - 6.5, cy - 9.5}, {cx - 4, cy - 6}}), Color::Hex(0xf4b0b0));
    c.Fill(Polygon({{cx + 7.5, cy - 4}, {cx + 6.5, cy - 9.5}, {cx + 4, cy - 6}}), Color::Hex(0xf4b0b0));
    for (int s = -1; s <= 1; s += 2) FilledRect(c, cx + s * 5 - 1, cy - 7, cx + s * 5 + 1, cy - 3, furDark);
    c.Fill(Ellipse(cx - 3.5, cy, 1.8, 2.2), Color::Hex(0x1a2a1a));
    c.Fill(Ellipse(cx + 3.5, cy, 1.8, 2.2), Color::Hex(0x1a2a1a));
    c.Fill(Polygon({{cx - 1.3, cy + 3}, {cx + 1.3, cy + 3}, {cx, cy + 4.5}}), Color::Hex(0xd06070));
    c.Fill(Stroke({{cx - 4, cy + 4}, {cx - 11, cy + 3}}, 0.4), Color::Hex(0x5a3a1a));
    c.Fill(Stroke({{cx + 4, cy + 4}, {cx + 11, cy + 3}}, 0.4), Color::Hex(0x5a3a1a));
    if (frame >= 7) {
      double wave = frame == 8 ? -3 : 0;
      c.Fill(Stroke({{cx + 7, cy + 10}, {cx + 13, cy + 2 + wave}}, 2.2), fur);
      c.Fill(Ellipse(cx + 13, cy + 1 + wave, 2.6, 2.6), fur);
    }
    c.PopClip();
  }
  // The lid, hinged at the back, opening towards the wall.
  const double angle = open * 1.75;
  Pt hinge{rr + 1, top};
  const double len = rr - l + 3;
  Pt tip{hinge.x - std::cos(angle) * len, hinge.y - std::sin(angle) * len};
  c.Fill(Stroke({hinge, tip}, 3.2), Shade(body, 0.1));
  c.Fill(Stroke({{hinge.x, hinge.y + 1}, {tip.x, tip.y + 1}}, 1.0), bodyDark);
  FilledRect(c, rr - 2, top - 2, rr + 3, top + 4, Color::Hex(0x222222));
}

// ---- the sky ----

void Cloud(Canvas& c, double cx, double cy, double size, uint32_t seed) {
  Rng rng(seed);
  struct Puff {
    double x, y, r;
  };
  std::vector<Puff> puffs;
  int n = 5 + static_cast<int>(rng.Unit() * 4);
  for (int i = 0; i < n; ++i) {
    double t = (i + 0.5) / n;
    double x = cx + (t - 0.5) * size * 2.2;
    double r = size * (0.35 + 0.3 * std::sin(t * kPi)) * (0.8 + 0.4 * rng.Unit());
    puffs.push_back({x, cy - r * 0.4 + (rng.Unit() - 0.5) * size * 0.2, r});
  }
  for (const Puff& p : puffs) c.Fill(Ellipse(p.x + 3, p.y + 5, p.r, p.r * 0.8), Color{120, 140, 180, 70});
  for (const Puff& p : puffs)
    c.Fill(Ellipse(p.x, p.y, p.r, p.r * 0.82),
           Radial({p.x - p.r * 0.3, p.y - p.r * 0.4}, p.r * 1.5, Color::Hex(0xffffff), Color::Hex(0xd6e2f2)));
  c.Fill(RectShape(cx - size * 1.2, cy + size * 0.05, cx + size * 1.2, cy + size * 0.25), Color{214, 226, 242, 0});
}

}  // namespace

// back1.bmp: a summer sky with clouds over the far hills; the street's sky moves at a tenth of it.
void SpriteStreetSky(const SpriteArgs& a) {
  Canvas& c = a.c;
  const Rect r = a.r;
  Vgrad(c, r.left, r.top, r.right, r.bottom, Color::Hex(0x3f86d8), Color::Hex(0xc8e4f8));
  Rng rng(static_cast<uint32_t>(a.p.Integer("seed", 29)));
  for (int i = 0; i < 11; ++i) {
    double x = r.left + (i + 0.2 + rng.Unit() * 0.6) * r.Width() / 11.0;
    double y = r.top + 30 + rng.Unit() * 120;
    Cloud(c, x, y, 18 + rng.Unit() * 22, rng.Next());
  }
  // Far hills and a pale town on them.
  std::vector<Pt> hills{{static_cast<double>(r.left), static_cast<double>(r.bottom)}};
  for (int x = r.left; x <= r.right; x += 4) {
    double u = (x - r.left) / static_cast<double>(r.Width());
    hills.push_back({static_cast<double>(x), r.bottom - 62 - 20 * std::sin(u * 9.0 + 1.2) - 10 * std::sin(u * 23.0)});
  }
  hills.push_back({static_cast<double>(r.right), static_cast<double>(r.bottom)});
  c.Fill(Polygon(hills), Color::Hex(0x9fbcd4));
  for (int x = r.left; x < r.right;) {
    int bw = rng.Range(18, 46), bh = rng.Range(20, 70);
    c.Fill(RectShape(x, r.bottom - 40 - bh, x + bw, r.bottom), Color::Hex(0xafc6da));
    for (int y = r.bottom - 36 - bh; y < r.bottom - 6; y += 9)
      for (int wx = x + 4; wx + 3 < x + bw - 2; wx += 7) c.Fill(RectShape(wx, y, wx + 3, y + 4), Color::Hex(0xc6d8e8));
    x += bw + rng.Range(2, 10);
  }
  std::vector<Pt> near{{static_cast<double>(r.left), static_cast<double>(r.bottom)}};
  for (int x = r.left; x <= r.right; x += 4) {
    double u = (x - r.left) / static_cast<double>(r.Width());
    near.push_back({static_cast<double>(x), r.bottom - 26 - 12 * std::sin(u * 13.0 + 0.4) - 6 * std::sin(u * 31.0)});
  }
  near.push_back({static_cast<double>(r.right), static_cast<double>(r.bottom)});
  c.Fill(Polygon(near), Color::Hex(0x7fa48a));
}

// The pavement tile (59 x 74): the lower rows of the pavement and the kerb, the same in every
// column but the first, which holds the joint between two slabs.
void SpritePavementTile(const SpriteArgs& a) {
  for (int y = a.r.top; y < a.r.bottom; ++y)
    for (int x = a.r.left; x < a.r.right; ++x) a.c.Set(x, y, PavementAt(460 + y - a.r.top, std::min(x - a.r.left, 2)));
}

// part=cabin|shaft|left_leaf|right_leaf|lower_indicator|upper_indicator|lamp
void SpriteLiftPart(const SpriteArgs& a) {
  std::string part = a.p.Need("part");
  if (part == "cabin")
    CabinPicture(a.c, a.r);
  else if (part == "shaft")
    ShaftPicture(a.c, a.r);
  else if (part == "left_leaf")
    LeafPicture(a.c, a.r, true);
  else if (part == "right_leaf")
    LeafPicture(a.c, a.r, false);
  else if (part == "lower_indicator")
    IndicatorPicture(a.c, a.r, false);
  else if (part == "upper_indicator")
    IndicatorPicture(a.c, a.r, true);
  else if (part == "lamp") {
    double cx = a.r.left + a.r.Width() / 2.0, cy = a.r.top + a.r.Height() / 2.0;
    a.c.Fill(Ellipse(cx, cy, 4.8, 4.8), Radial({cx - 1, cy - 1}, 5, Color::Hex(0xfff8c0), Color::Hex(0x5ad04a)));
  } else
    a.p.Fail(
        "part must be cabin, shaft, left_leaf, right_leaf, lower_indicator, upper_indicator or "
        "lamp");
}

// variant=wide|narrow: a room door standing open.
void SpriteOpenDoor(const SpriteArgs& a) { OpenDoorPicture(a.c, a.r, a.p.Str("variant", "wide") == "wide"); }

// frame=0..8 (or the repeat's column): the bin between the spy shop and the job centre opening.
void SpriteStreetBin(const SpriteArgs& a) {
  BinPicture(a.c, a.r, std::clamp(a.p.Integer("frame", a.p.Integer("col")), 0, 8));
}

// The lit globe of a street lamp with its glow (the panorama holds the unlit one).
void SpriteStreetLampLit(const SpriteArgs& a) {
  double cx = a.r.left + 12.5, cy = a.r.top + 14;
  for (int i = 3; i >= 1; --i)
    a.c.Fill(Ellipse(cx, cy, 9.0 + i * 1.3, 10.5 + i * 1.3),
             Color{255, 214, 120, static_cast<uint8_t>(150 + 20 * (3 - i))});
  a.c.Fill(Ellipse(cx, cy, 9, 10.5), Radial({cx - 2, cy - 3}, 12, Color::Hex(0xfffbe8), Color::Hex(0xffc85a)));
  a.c.Fill(Difference(Ellipse(cx, cy, 9.5, 11), Ellipse(cx, cy, 8.2, 9.8)), Color::Hex(0x2c3b34));
}

namespace {

// The kinds this file draws.
const SpriteKinds kStreetPieceKinds{
    {"street_sky", SpriteStreetSky}, {"pavement_tile", SpritePavementTile}, {"lift_part", SpriteLiftPart},
    {"open_door", SpriteOpenDoor},   {"street_bin", SpriteStreetBin},       {"street_lamp_lit", SpriteStreetLampLit},
};

}  // namespace
