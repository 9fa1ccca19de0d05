// The mouse pointers: the animated arrow, the pick-mode magnifier (with a
// person in it over a figure) and the two scroll arrows.
#include <cmath>

#include "art.h"
#include "sprites.h"

namespace {

std::vector<Pt> ArrowOutline(double x, double y, double s) {
  // Tip at (x, y); s scales the classic arrow.
  const Pt pts[] = {{0, 0}, {0, 21}, {5, 16.5}, {9, 25.5}, {12.5, 24}, {8.6, 15}, {15, 15}};
  std::vector<Pt> out;
  for (const Pt& p : pts) out.push_back({x + p.x * s, y + p.y * s});
  return out;
}

}  // namespace

// The default pointer, picture frame=0..8 of its shimmer: tip at (2, 2). The shimmer stays inside
// the arrow, so every frame has one outline and nothing beside it reads as a mark of its own.
void SpritePointerArrow(const SpriteArgs& a) {
  int frame = a.p.Integer("frame", 0);
  double x = a.r.left + 2.5, y = a.r.top + 2.5, s = 1.15;
  std::vector<Pt> o = ArrowOutline(x, y, s);
  Polygon body(o);
  // Dark rim first, then the body, then a light band that sweeps along it.
  std::vector<Pt> rim = o;
  rim.push_back(o.front());
  a.c.Fill(Stroke(rim, 1.5), pal::ink);
  a.c.Fill(body, Linear({x, y}, Color::Hex(0xffffff), {x + 8, y + 26}, Color::Hex(0xb9d2ff)));
  double t = frame / 8.0;
  double off = -10 + t * 44;
  Polygon band({{x - 4, y + off}, {x + 20, y + off - 10}, {x + 20, y + off - 4}, {x - 4, y + off + 6}});
  a.c.Fill(Intersection(body, band), Color{255, 226, 120, 220});
  a.c.Fill(Stroke(rim, 0.55), Color::Hex(0x1b2a4a));
}

// The pick-mode magnifier; person=yes shows a figure in the lens (over a passer-by).
void SpritePointerPick(const SpriteArgs& a) {
  bool person = a.p.Flag("person");
  double cx = a.r.left + 13.5, cy = a.r.top + 13.5, R = 11;
  a.c.Fill(Capsule({cx + 8, cy + 8}, {cx + 20, cy + 20}, 4.2), pal::ink);
  a.c.Fill(Capsule({cx + 8.5, cy + 8.5}, {cx + 19.5, cy + 19.5}, 2.8), Color::Hex(0x9b6a2c));
  a.c.Fill(Ellipse(cx, cy, R + 2, R + 2), pal::ink);
  Color lens = person ? Color::Hex(0xbff5c4) : Color::Hex(0xd5ecff);
  a.c.Fill(Ellipse(cx, cy, R + 0.8, R + 0.8), Color::Hex(0xd9dee8));
  a.c.Fill(Ellipse(cx, cy, R - 1.2, R - 1.2), Radial({cx - 3, cy - 4}, R * 1.4, Color::Hex(0xffffff), lens));
  if (person) {
    a.c.Fill(Ellipse(cx, cy - 3.5, 3.2, 3.2), Color::Hex(0x1f6f3a));
    a.c.Fill(RoundRect(cx - 5.5, cy + 0.5, cx + 5.5, cy + 9, 4), Color::Hex(0x1f6f3a));
  } else {
    a.c.Fill(Capsule({cx - 5, cy - 5}, {cx - 1, cy - 7}, 1.2), Color{255, 255, 255, 230});
  }
  // The pointer's hot spot is the corner: mark it with a small tick.
  a.c.Fill(Polygon({{a.r.left + 0.5, a.r.top + 0.5}, {a.r.left + 6.0, a.r.top + 1.5}, {a.r.left + 1.5, a.r.top + 6.0}}),
           pal::ink);
}

// A big scroll arrow (dir=left or right), pointing to the edge of the screen.
void SpriteScrollArrow(const SpriteArgs& a) {
  bool left = a.p.Str("dir", "left") == "left";
  Rect r = a.r;
  auto X = [&](double u) { return left ? r.left + u : r.right - u; };
  double top = r.top + 6, bottom = r.bottom - 6, mid = r.top + r.Height() / 2.0;
  std::vector<Pt> pts = {{X(1), mid},      {X(18), top},     {X(18), mid - 7}, {X(37), mid - 7},
                         {X(37), mid + 7}, {X(18), mid + 7}, {X(18), bottom}};
  Polygon arrow(pts);
  std::vector<Pt> rim = pts;
  rim.push_back(pts.front());
  a.c.Fill(Stroke(rim, 1.6), pal::ink);
  a.c.Fill(arrow, Linear({0, top}, Color::Hex(0xffe28a), {0, bottom}, Color::Hex(0xe08a12)));
  a.c.Fill(Polygon({{X(5), mid - 1}, {X(17), top + 4}, {X(17), mid - 3}}), Color{255, 255, 255, 150});
}

namespace {

// The kinds this file draws.
const SpriteKinds kPointerKinds{
    {"pointer_arrow", SpritePointerArrow},
    {"pointer_pick", SpritePointerPick},
    {"scroll_arrow", SpriteScrollArrow},
};

}  // namespace
