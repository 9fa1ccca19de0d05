#include "art_kit.h"

#include <vector>

void poly(Canvas& c, const UnitMap& m, std::initializer_list<Pt> uv, const Paint& p) {
  std::vector<Pt> pts;
  for (const Pt& q : uv) pts.push_back(m(q.x, q.y));
  c.fill(Polygon(pts), p);
}
void poly(Canvas& c, const UnitMap& m, std::initializer_list<Pt> uv, Color col) { poly(c, m, uv, solid(col)); }

void rrect(Canvas& c, const UnitMap& m, double u0, double v0, double u1, double v1, double rad, const Paint& p) {
  Pt a = m(u0, v0), b = m(u1, v1);
  c.fill(RoundRect(a.x, a.y, b.x, b.y, m.s(rad)), p);
}
void rrect(Canvas& c, const UnitMap& m, double u0, double v0, double u1, double v1, double rad, Color col) {
  rrect(c, m, u0, v0, u1, v1, rad, solid(col));
}

void disc(Canvas& c, const UnitMap& m, double u, double v, double rad, const Paint& p) {
  Pt q = m(u, v);
  c.fill(Ellipse(q.x, q.y, m.s(rad), m.s(rad)), p);
}
void disc(Canvas& c, const UnitMap& m, double u, double v, double rad, Color col) { disc(c, m, u, v, rad, solid(col)); }

Polygon quad(Pt a, Pt b, Pt c, Pt d) { return Polygon({a, b, c, d}); }

void words(Canvas& c, Rect r, const std::string& s, int size, Color col, Align al, bool bold) {
  FontSpec f;
  f.size = size;
  f.bold = bold;
  text(c, r, s, f, col, al);
}

Rect rectParam(const SpriteArgs& a, const std::string& key) {
  a.p.need(key);
  const std::vector<double> v = a.p.numbers(key, {0, 0, 0, 0});
  return {static_cast<int>(v[0]), static_cast<int>(v[1]), static_cast<int>(v[2]), static_cast<int>(v[3])};
}
