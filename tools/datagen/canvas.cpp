/*
 * Colours are kept as straight-alpha values in one row-by-row array, and drawing calls end in a
 * replace or a source-over blend of single pixels. The top of the clip stack limits those writes,
 * and its lowest entry is the canvas itself, so the clip test also serves as the bounds test.
 * Shapes only answer whether a point lies inside them and give a box to search; Fill samples them
 * there, asks the paint for a colour and passes the share of hits to Blend as coverage.
 */
#include "canvas.h"

#include <algorithm>
#include <cmath>

namespace {

// Rounds to the nearest level instead of truncating, so 127.5 becomes 128.
uint8_t Clamp8(double v) {
  if (v <= 0) return 0;
  if (v >= 255) return 255;
  return static_cast<uint8_t>(std::lround(v));
}

constexpr double kPi = 3.14159265358979323846;

}  // namespace

Color Color::Rgb(int r, int g, int b, int a) { return {Clamp8(r), Clamp8(g), Clamp8(b), Clamp8(a)}; }

// The top byte is ignored and alpha is always 255: 0x06081a gives 6, 8, 26.
Color Color::Hex(uint32_t v) {
  return {static_cast<uint8_t>(v >> 16), static_cast<uint8_t>(v >> 8), static_cast<uint8_t>(v), 255};
}

Color Mix(Color a, Color b, double t) {
  // Linear and Radial pass on whatever t they compute and rely on this clamp: beyond its ends a
  // gradient keeps its end colour.
  t = std::clamp(t, 0.0, 1.0);
  return {Clamp8(a.r + (b.r - a.r) * t), Clamp8(a.g + (b.g - a.g) * t), Clamp8(a.b + (b.b - a.b) * t),
          Clamp8(a.a + (b.a - a.a) * t)};
}

Color Shade(Color c, double amount) {
  // The target carries the alpha of c, so the mix changes brightness and leaves opacity alone.
  Color target = amount >= 0 ? Color{255, 255, 255, c.a} : Color{0, 0, 0, c.a};
  return Mix(c, target, std::fabs(amount));
}

Paint Solid(Color c) {
  return [c](double, double) { return c; };
}

Paint Linear(Pt p0, Color a, Pt p1, Color b) {
  double dx = p1.x - p0.x, dy = p1.y - p0.y;
  double len2 = dx * dx + dy * dy;
  return [=](double x, double y) {
    // Projects the point onto the line p0..p1, as a fraction of its length. When both points
    // coincide there is no direction, and the whole fill takes colour a.
    double t = len2 > 0 ? ((x - p0.x) * dx + (y - p0.y) * dy) / len2 : 0;
    return Mix(a, b, t);
  };
}

Paint Radial(Pt c, double r, Color a, Color b) {
  return [=](double x, double y) {
    double d = std::hypot(x - c.x, y - c.y);
    return Mix(a, b, r > 0 ? d / r : 1);
  };
}

// ---- canvas ----

Canvas::Canvas(int width, int height, Color fill)
    : width_(width), height_(height), px_(static_cast<size_t>(width) * height, fill) {
  // This entry stays at the bottom of the stack for the canvas's life, so Clip() has a rectangle
  // to return and no clip reaches outside the pixels.
  clip_.push_back({0, 0, width, height});
}

void Canvas::Set(int x, int y, Color c) {
  const Rect& cl = Clip();
  if (x < cl.left || x >= cl.right || y < cl.top || y >= cl.bottom) return;
  px_[static_cast<size_t>(y) * width_ + x] = c;
}

void Canvas::Blend(int x, int y, Color c, double coverage) {
  const Rect& cl = Clip();
  if (x < cl.left || x >= cl.right || y < cl.top || y >= cl.bottom) return;
  double sa = c.a / 255.0 * std::clamp(coverage, 0.0, 1.0);
  if (sa <= 0) return;
  Color& d = px_[static_cast<size_t>(y) * width_ + x];
  double da = d.a / 255.0;
  // Straight alpha needs the division by the resulting opacity. An opaque colour at coverage 0.5
  // over an empty pixel gives oa = 0.5 and channels s * 0.5 / 0.5 = s: the colour stays whole and
  // only alpha drops, to 128. Without the division, edges on a transparent canvas would darken.
  double oa = sa + da * (1 - sa);
  if (oa <= 0) return;
  auto ch = [&](uint8_t s, uint8_t dv) { return Clamp8((s * sa + dv * da * (1 - sa)) / oa); };
  d = {ch(c.r, d.r), ch(c.g, d.g), ch(c.b, d.b), Clamp8(oa * 255)};
}

// A nested clip can only narrow the one around it. Each push needs its own PopClip to bring the
// outer one back.
void Canvas::PushClip(const Rect& r) { clip_.push_back(Clip().Intersect(r)); }

void Canvas::PopClip() {
  if (clip_.size() > 1) clip_.pop_back();
}

void Canvas::FillRect(const Rect& r, Color c) {
  Rect a = r.Intersect(Clip());
  for (int y = a.top; y < a.bottom; ++y)
    for (int x = a.left; x < a.right; ++x) Blend(x, y, c);
}

void Canvas::ClearRect(const Rect& r, Color c) {
  // The loop below writes the pixels directly, without the test in Set, so this intersection is
  // what keeps the index in range.
  Rect a = r.Intersect(Clip());
  for (int y = a.top; y < a.bottom; ++y)
    for (int x = a.left; x < a.right; ++x) px_[static_cast<size_t>(y) * width_ + x] = c;
}

void Canvas::FrameRect(const Rect& r, Color c, int w) {
  for (int i = 0; i < w; ++i) {
    Rect e = r.Inset(i);
    if (e.Empty()) break;
    Hline(e.left, e.right, e.top, c);
    Hline(e.left, e.right, e.bottom - 1, c);
    // The sides leave out the rows that the two horizontal lines have drawn, so they add no second
    // blend of a translucent colour at the corners.
    Vline(e.left, e.top + 1, e.bottom - 1, c);
    Vline(e.right - 1, e.top + 1, e.bottom - 1, c);
  }
}

void Canvas::GradientRect(const Rect& r, Color a, Color b, bool vertical) { FillGradient(r, a, b, vertical, false); }

namespace {

// One channel of an exact colour on the levels of a channel kept in 8 - bits bits, chosen by the
// ordered pattern's threshold (0 < threshold < 1).
uint8_t DitheredLevel(double value, int bits, double threshold) {
  // One level spans 8 values for 5 bits and 4 for 6 bits. With 5 bits the value 100 is 12.5
  // levels: a threshold of 0.28 lifts it to 13 (104), one of 0.72 leaves it at 12 (96), and over
  // the pattern the average comes out near 100.
  const double step = static_cast<double>(1 << (8 - bits));
  const double levels = std::clamp(value, 0.0, 255.0) / step;
  double level = std::floor(levels);
  if (levels - level > threshold) level += 1;
  // The step above the highest level would be 256, which does not fit a byte; 255 still truncates
  // to the top level.
  return static_cast<uint8_t>(std::min(255.0, level * step));
}

}  // namespace

void Canvas::DitheredGradientRect(const Rect& r, Color a, Color b, bool vertical) {
  FillGradient(r, a, b, vertical, true);
}

void Canvas::FillGradient(const Rect& r, Color a, Color b, bool vertical, bool dithered) {
  static constexpr int kBayer[4][4] = {{0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};
  Rect cl = r.Intersect(Clip());
  // Measured on r and not on the clipped part, so a clip cuts the gradient without shifting it.
  // The last row or column gets exactly b: with 5 rows the span is 4 and row 2 has t = 0.5. A
  // single row takes colour a.
  int span = vertical ? r.Height() - 1 : r.Width() - 1;
  for (int y = cl.top; y < cl.bottom; ++y)
    for (int x = cl.left; x < cl.right; ++x) {
      const int pos = vertical ? y - r.top : x - r.left;
      const double t = span > 0 ? static_cast<double>(pos) / span : 0;
      if (!dithered) {
        Blend(x, y, Mix(a, b, t));
        continue;
      }
      // The pattern hangs on canvas coordinates, so it runs on unbroken across adjoining
      // rectangles. The added half keeps the threshold between 1/32 and 31/32; a colour already on
      // a level has fraction 0 and is therefore never lifted.
      const double threshold = (kBayer[y & 3][x & 3] + 0.5) / 16;
      // The channels are interpolated without rounding, because Mix would drop the fraction that
      // the threshold is compared with. Alpha is not dithered.
      const Color c{DitheredLevel(a.r + (b.r - a.r) * t, 5, threshold),
                    DitheredLevel(a.g + (b.g - a.g) * t, 6, threshold),
                    DitheredLevel(a.b + (b.b - a.b) * t, 5, threshold), Mix(a, b, t).a};
      Blend(x, y, c);
    }
}

void Canvas::Bevel(const Rect& r, Color light, Color dark, int w) {
  for (int i = 0; i < w; ++i) {
    Rect e = r.Inset(i);
    if (e.Empty()) break;
    Hline(e.left, e.right - 1, e.top, light);
    Vline(e.left, e.top + 1, e.bottom - 1, light);
    // Drawn after the light lines and over their full length, so the top-right and bottom-left
    // corners are dark. Swapping the two colours gives the sunken look.
    Hline(e.left, e.right, e.bottom - 1, dark);
    Vline(e.right - 1, e.top, e.bottom - 1, dark);
  }
}

void Canvas::Hline(int x0, int x1, int y, Color c) {
  for (int x = x0; x < x1; ++x) Blend(x, y, c);
}

void Canvas::Vline(int x, int y0, int y1, Color c) {
  for (int y = y0; y < y1; ++y) Blend(x, y, c);
}

void Canvas::Fill(const Shape& s, const Paint& p) {
  Rect a = s.Bounds().Intersect(Clip());
  if (a.Empty()) return;
  // With antialiasing 16 points spread evenly over the pixel are tested, so 8 hits give coverage
  // 0.5; without it the pixel's centre alone decides. The paint is asked once, at the centre, in
  // both cases.
  const int n = antialias_ ? 4 : 1;
  for (int y = a.top; y < a.bottom; ++y)
    for (int x = a.left; x < a.right; ++x) {
      int hits = 0;
      for (int sy = 0; sy < n; ++sy)
        for (int sx = 0; sx < n; ++sx)
          if (s.Contains(x + (sx + 0.5) / n, y + (sy + 0.5) / n)) ++hits;
      if (hits == 0) continue;
      Blend(x, y, p(x + 0.5, y + 0.5), static_cast<double>(hits) / (n * n));
    }
}

void Canvas::Copy(const Rect& src, int dx, int dy) {
  // The block is read completely before the first write, so source and target may overlap. Get
  // does not check its coordinates, so src must lie inside the canvas; the target may hang over
  // the edge, as Set drops what falls outside the clip.
  std::vector<Color> block;
  block.reserve(static_cast<size_t>(std::max(0, src.Width() * src.Height())));
  for (int y = src.top; y < src.bottom; ++y)
    for (int x = src.left; x < src.right; ++x) block.push_back(Get(x, y));
  size_t i = 0;
  for (int y = 0; y < src.Height(); ++y)
    for (int x = 0; x < src.Width(); ++x) Set(dx + x, dy + y, block[i++]);
}

void Canvas::Draw(const Canvas& src, int x0, int y0) {
  for (int y = 0; y < src.Height(); ++y)
    for (int x = 0; x < src.Width(); ++x) {
      Color c = src.Get(x, y);
      if (c.a) Blend(x0 + x, y0 + y, c);
    }
}

// ---- shapes ----

namespace {
// Rounds outwards and adds one pixel at the right and bottom: 1.2..3.5 becomes 1..5. Too large a
// box only costs samples that miss, while too small a one would cut the shape.
Rect BoxOf(double l, double t, double r, double b) {
  return {static_cast<int>(std::floor(l)), static_cast<int>(std::floor(t)), static_cast<int>(std::ceil(r)) + 1,
          static_cast<int>(std::ceil(b)) + 1};
}
}  // namespace

Rect RectShape::Bounds() const { return BoxOf(l_, t_, r_, b_); }

// The radius is held to half the shorter side, so that the corner centres cannot cross and
// Contains clamps to a valid range: a 10 x 4 box with radius 5 gets 2.
RoundRect::RoundRect(double l, double t, double r, double b, double radius)
    : l_(l), t_(t), r_(r), b_(b), rad_(std::max(0.0, std::min(radius, std::min(r - l, b - t) / 2))) {}

bool RoundRect::Contains(double x, double y) const {
  if (x < l_ || x >= r_ || y < t_ || y >= b_) return false;
  // The nearest point of the inner box, which is the outline moved in by the radius. Only near a
  // corner do both distances count, which rounds it.
  double cx = std::clamp(x, l_ + rad_, r_ - rad_);
  double cy = std::clamp(y, t_ + rad_, b_ - rad_);
  double dx = x - cx, dy = y - cy;
  return dx * dx + dy * dy <= rad_ * rad_;
}

Rect RoundRect::Bounds() const { return BoxOf(l_, t_, r_, b_); }

bool Ellipse::Contains(double x, double y) const {
  // A flat ellipse holds no point, and the divisions below need radii above zero.
  if (rx_ <= 0 || ry_ <= 0) return false;
  double dx = (x - cx_) / rx_, dy = (y - cy_) / ry_;
  return dx * dx + dy * dy <= 1.0;
}

Rect Ellipse::Bounds() const { return BoxOf(cx_ - rx_, cy_ - ry_, cx_ + rx_, cy_ + ry_); }

bool Capsule::Contains(double x, double y) const {
  double dx = p1_.x - p0_.x, dy = p1_.y - p0_.y;
  double len2 = dx * dx + dy * dy;
  // Clamping to the segment's ends makes the round caps. A segment of no length becomes a disc
  // around its point.
  double t = len2 > 0 ? std::clamp(((x - p0_.x) * dx + (y - p0_.y) * dy) / len2, 0.0, 1.0) : 0.0;
  double px = p0_.x + t * dx - x, py = p0_.y + t * dy - y;
  return px * px + py * py <= hw_ * hw_;
}

Rect Capsule::Bounds() const {
  return BoxOf(std::min(p0_.x, p1_.x) - hw_, std::min(p0_.y, p1_.y) - hw_, std::max(p0_.x, p1_.x) + hw_,
               std::max(p0_.y, p1_.y) + hw_);
}

// Counts the edges passing the point's height on one side of it, +1 or -1 by direction. Each edge
// includes its lower y and excludes its higher one, so a corner shared by two edges is not counted
// twice. The modulo closes the outline from the last point to the first.
bool Polygon::Contains(double x, double y) const {
  int winding = 0;
  size_t n = pts_.size();
  for (size_t i = 0; i < n; ++i) {
    const Pt& a = pts_[i];
    const Pt& b = pts_[(i + 1) % n];
    double cross = (b.x - a.x) * (y - a.y) - (x - a.x) * (b.y - a.y);
    if (a.y <= y) {
      if (b.y > y && cross > 0) ++winding;
    } else if (b.y <= y && cross < 0) {
      --winding;
    }
  }
  return winding != 0;
}

Rect Polygon::Bounds() const {
  if (pts_.empty()) return {};
  double l = pts_[0].x, t = pts_[0].y, r = l, b = t;
  for (const Pt& p : pts_) {
    l = std::min(l, p.x);
    r = std::max(r, p.x);
    t = std::min(t, p.y);
    b = std::max(b, p.y);
  }
  return BoxOf(l, t, r, b);
}

Stroke::Stroke(std::vector<Pt> pts, double hw) {
  for (size_t i = 0; i + 1 < pts.size(); ++i) parts_.emplace_back(pts[i], pts[i + 1], hw);
  // A single point has no segment, so it becomes a dot. An empty list leaves no parts, and nothing
  // is filled.
  if (pts.size() == 1) parts_.emplace_back(pts[0], pts[0], hw);
}

// A point in several capsules still counts as one hit, so a translucent stroke shows no darker
// joints.
bool Stroke::Contains(double x, double y) const {
  for (const Capsule& c : parts_)
    if (c.Contains(x, y)) return true;
  return false;
}

Rect Stroke::Bounds() const {
  if (parts_.empty()) return {};
  Rect r = parts_[0].Bounds();
  for (const Capsule& c : parts_) {
    Rect b = c.Bounds();
    r = {std::min(r.left, b.left), std::min(r.top, b.top), std::max(r.right, b.right), std::max(r.bottom, b.bottom)};
  }
  return r;
}

Polygon StarShape(Pt c, double outer, double inner, int points, double rotation) {
  std::vector<Pt> pts;
  for (int i = 0; i < points * 2; ++i) {
    // The quarter turn back puts the first tip straight up, as y grows downwards. Five points give
    // ten corners, 36 degrees apart, outer and inner in turn.
    double ang = rotation - kPi / 2 + i * kPi / points;
    double rad = (i % 2 == 0) ? outer : inner;
    pts.push_back({c.x + rad * std::cos(ang), c.y + rad * std::sin(ang)});
  }
  return Polygon(std::move(pts));
}
