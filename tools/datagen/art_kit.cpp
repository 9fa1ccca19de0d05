/*
 * Maps shapes given in unit coordinates to pixels and fills them, and wraps text drawing and
 * rectangle parameters for sprites. The overloads that take a colour wrap it in a solid paint and
 * call the paint ones.
 */
#include "art_kit.h"

#include <vector>

void Poly(Canvas& c, const UnitMap& m, std::initializer_list<Pt> uv, const Paint& p) {
  std::vector<Pt> pts;
  for (const Pt& q : uv) pts.push_back(m(q.x, q.y));
  c.Fill(Polygon(pts), p);
}
void Poly(Canvas& c, const UnitMap& m, std::initializer_list<Pt> uv, Color col) { Poly(c, m, uv, Solid(col)); }

void Rrect(Canvas& c, const UnitMap& m, double u0, double v0, double u1, double v1, double rad, const Paint& p) {
  Pt a = m(u0, v0), b = m(u1, v1);
  c.Fill(RoundRect(a.x, a.y, b.x, b.y, m.S(rad)), p);
}
void Rrect(Canvas& c, const UnitMap& m, double u0, double v0, double u1, double v1, double rad, Color col) {
  Rrect(c, m, u0, v0, u1, v1, rad, Solid(col));
}

void Disc(Canvas& c, const UnitMap& m, double u, double v, double rad, const Paint& p) {
  Pt q = m(u, v);
  // Both radii come from the box's shorter side, so the disc stays round in an oblong box: rad 0.5
  // in 200 x 100 gives 50 pixels each way.
  c.Fill(Ellipse(q.x, q.y, m.S(rad), m.S(rad)), p);
}
void Disc(Canvas& c, const UnitMap& m, double u, double v, double rad, Color col) { Disc(c, m, u, v, rad, Solid(col)); }

Polygon Quad(Pt a, Pt b, Pt c, Pt d) { return Polygon({a, b, c, d}); }

void Words(Canvas& c, Rect r, const std::string& s, int size, Color col, Align al, bool bold) {
  FontSpec f;
  f.size = size;
  f.bold = bold;
  Text(c, r, s, f, col, al);
}

Rect RectParam(const SpriteArgs& a, const std::string& key) {
  // Called only for its demand that the key be given; Numbers alone would fall back to zeros.
  a.p.Need(key);
  const std::vector<double> v = a.p.Numbers(key, {0, 0, 0, 0});
  // The casts drop fractions, so 10.9 becomes 10.
  return {static_cast<int>(v[0]), static_cast<int>(v[1]), static_cast<int>(v[2]), static_cast<int>(v[3])};
}
