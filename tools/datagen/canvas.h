// An RGBA drawing surface with straight (non-premultiplied) alpha, a clip
// rectangle and a small set of shape fills with optional antialiasing.
// Every picture of the data pack is painted onto one of these and then
// flattened into a 24-bit bitmap (see bmp.h).
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "platform/rect.h"

struct Color {
  uint8_t r = 0, g = 0, b = 0, a = 255;

  static Color Rgb(int r, int g, int b, int a = 255);
  static Color Hex(uint32_t rgb);
  Color WithAlpha(int alpha) const { return {r, g, b, static_cast<uint8_t>(alpha)}; }
  bool operator==(const Color&) const = default;
};

// Linear mix of two colours, t in [0, 1].
Color Mix(Color a, Color b, double t);
// Brighter (amount > 0) or darker (amount < 0) shade, amount in [-1, 1].
Color Shade(Color c, double amount);

struct Pt {
  double x = 0, y = 0;
};

// A region of the plane for the sampled fills.
class Shape {
 public:
  virtual ~Shape() = default;
  virtual bool Contains(double x, double y) const = 0;
  // Bounding box in pixels (inclusive-exclusive), may be generous.
  virtual Rect Bounds() const = 0;
};

// Colour of a fill at a point of the plane.
using Paint = std::function<Color(double x, double y)>;
Paint Solid(Color c);
// Gradient along the line from p0 (colour a) to p1 (colour b).
Paint Linear(Pt p0, Color a, Pt p1, Color b);
// Gradient from the centre (colour a) to radius r (colour b).
Paint Radial(Pt centre, double r, Color a, Color b);

class Canvas {
 public:
  Canvas(int width, int height, Color fill = Color{0, 0, 0, 0});

  int Width() const { return width_; }
  int Height() const { return height_; }
  Color Get(int x, int y) const { return px_[static_cast<size_t>(y) * width_ + x]; }
  void Set(int x, int y, Color c);
  // Source-over composition of c with its alpha scaled by coverage (0..1).
  void Blend(int x, int y, Color c, double coverage = 1.0);

  // Clipping: all drawing stays inside the current clip rectangle.
  void PushClip(const Rect& r);
  void PopClip();
  const Rect& Clip() const { return clip_.back(); }

  // Antialiasing of shape fills: on by default; a sheet without it gets hard edges.
  void SetAntialias(bool on) { antialias_ = on; }
  bool Antialias() const { return antialias_; }

  // Straight writes and fills (no blending for Set/ClearRect).
  void FillRect(const Rect& r, Color c);   // blends when c.a < 255
  void ClearRect(const Rect& r, Color c);  // replaces pixels
  void FrameRect(const Rect& r, Color c, int width = 1);
  void GradientRect(const Rect& r, Color a, Color b, bool vertical = true);
  // The same gradient spread over the 5-6-5 levels the pack's pictures keep: each pixel takes the
  // level below or above its colour by a 4x4 ordered pattern, so that a slow gradient over a large
  // area shows no bands where the levels step.
  void DitheredGradientRect(const Rect& r, Color a, Color b, bool vertical = true);
  // Raised (light top-left, dark bottom-right) or sunken bevel edge.
  void Bevel(const Rect& r, Color light, Color dark, int width = 1);
  void Hline(int x0, int x1, int y, Color c);  // x1 exclusive
  void Vline(int x, int y0, int y1, Color c);  // y1 exclusive

  // Sampled fill of any shape with a paint.
  void Fill(const Shape& s, const Paint& p);
  void Fill(const Shape& s, Color c) { Fill(s, Solid(c)); }

  // Copies a block of this canvas (taken before the copy starts) to another place.
  void Copy(const Rect& src, int dx, int dy);
  // Draws another canvas at (x, y) with source-over composition.
  void Draw(const Canvas& src, int x, int y);

 private:
  // Both gradients' loop: each pixel's colour at its place along the gradient, dithered or not.
  void FillGradient(const Rect& r, Color a, Color b, bool vertical, bool dithered);

  int width_, height_;
  std::vector<Color> px_;
  std::vector<Rect> clip_;
  bool antialias_ = true;
};

// ---- shapes ----

class RectShape : public Shape {
 public:
  RectShape(double l, double t, double r, double b) : l_(l), t_(t), r_(r), b_(b) {}
  bool Contains(double x, double y) const override { return x >= l_ && x < r_ && y >= t_ && y < b_; }
  Rect Bounds() const override;

 private:
  double l_, t_, r_, b_;
};

class RoundRect : public Shape {
 public:
  RoundRect(double l, double t, double r, double b, double radius);
  bool Contains(double x, double y) const override;
  Rect Bounds() const override;

 private:
  double l_, t_, r_, b_, rad_;
};

class Ellipse : public Shape {
 public:
  Ellipse(double cx, double cy, double rx, double ry) : cx_(cx), cy_(cy), rx_(rx), ry_(ry) {}
  bool Contains(double x, double y) const override;
  Rect Bounds() const override;

 private:
  double cx_, cy_, rx_, ry_;
};

// All points within halfWidth of the segment p0..p1 (a stroke with round caps).
class Capsule : public Shape {
 public:
  Capsule(Pt p0, Pt p1, double halfWidth) : p0_(p0), p1_(p1), hw_(halfWidth) {}
  bool Contains(double x, double y) const override;
  Rect Bounds() const override;

 private:
  Pt p0_, p1_;
  double hw_;
};

// Polygon with the non-zero winding rule.
class Polygon : public Shape {
 public:
  explicit Polygon(std::vector<Pt> pts) : pts_(std::move(pts)) {}
  bool Contains(double x, double y) const override;
  Rect Bounds() const override;

 private:
  std::vector<Pt> pts_;
};

// Points in a but not in b. Holds copies of its parts, so it may be built from temporaries.
template <class A, class B>
class Difference : public Shape {
 public:
  Difference(A a, B b) : a_(std::move(a)), b_(std::move(b)) {}
  bool Contains(double x, double y) const override { return a_.Contains(x, y) && !b_.Contains(x, y); }
  Rect Bounds() const override { return a_.Bounds(); }

 private:
  A a_;
  B b_;
};

// Points in both a and b.
template <class A, class B>
class Intersection : public Shape {
 public:
  Intersection(A a, B b) : a_(std::move(a)), b_(std::move(b)) {}
  bool Contains(double x, double y) const override { return a_.Contains(x, y) && b_.Contains(x, y); }
  Rect Bounds() const override { return a_.Bounds().Intersect(b_.Bounds()); }

 private:
  A a_;
  B b_;
};

// Stroke of a polyline: one capsule per segment, filled as one region.
class Stroke : public Shape {
 public:
  Stroke(std::vector<Pt> pts, double halfWidth);
  bool Contains(double x, double y) const override;
  Rect Bounds() const override;

 private:
  std::vector<Capsule> parts_;
};

// Regular star with n points.
Polygon StarShape(Pt centre, double outer, double inner, int points, double rotation = 0);
// Axis-aligned regular polygon approximation of a ring sector etc. are built from these.
