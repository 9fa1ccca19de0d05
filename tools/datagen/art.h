// The house style shared by the layouts and the sprite library: the colour
// palette, panels, buttons, text labels and a set of small vector icons.
#pragma once

#include <string>

#include "canvas.h"
#include "fonts.h"
#include "params.h"

namespace pal {
inline const Color ink = Color::Hex(0x10141c);
inline const Color uiDark = Color::Hex(0x1b2536);
inline const Color uiMid = Color::Hex(0x2c3d5c);
inline const Color uiLight = Color::Hex(0x45608f);
inline const Color uiHigh = Color::Hex(0x8ba6d6);
inline const Color steel = Color::Hex(0x5d6b80);
inline const Color gold = Color::Hex(0xf2c14e);
inline const Color goldDark = Color::Hex(0x9c6d16);
inline const Color paper = Color::Hex(0xf4eedf);
inline const Color paperEdge = Color::Hex(0xb8a987);
inline const Color red = Color::Hex(0xd0453c);
inline const Color green = Color::Hex(0x4bb45a);
inline const Color blue = Color::Hex(0x3b7fd9);
inline const Color white = Color::Hex(0xffffff);
}  // namespace pal

// Maps a unit square (u, v in 0..1) onto a pixel rectangle, for icons drawn
// once and used at any size.
struct UnitMap {
  double x0, y0, w, h;
  explicit UnitMap(const Rect& r) : x0(r.left), y0(r.top), w(r.Width()), h(r.Height()) {}
  UnitMap(double x, double y, double width, double height) : x0(x), y0(y), w(width), h(height) {}
  Pt operator()(double u, double v) const { return {x0 + u * w, y0 + v * h}; }
  double Sx(double u) const { return u * w; }
  double Sy(double v) const { return v * h; }
  double S(double d) const { return d * (w < h ? w : h); }
};

// A rectangle element's panel: fill (or gradient fill..to), optional border,
// rounded corners, a light line along the top inside edge (shine).
void DrawPanel(Canvas& c, const Rect& r, const Params& p);
void Panel(Canvas& c, const Rect& r, Color top, Color bottom, Color border, double radius, int borderWidth = 1,
           Color shine = Color{0, 0, 0, 0});

// A text label inside a rectangle (see data/README.md for its parameters).
void DrawLabel(Canvas& c, const Rect& r, const Params& p);

enum class Align { Left, Center, Right };
// One line of text with its top-left corner placed by alignment inside r.
void Text(Canvas& c, const Rect& r, const std::string& s, const FontSpec& f, Color colour, Align a = Align::Center,
          Color shadow = Color{0, 0, 0, 0}, Color outline = Color{0, 0, 0, 0});
// Font families by short name: sans, serif, mono or a full family name.
std::string FontFamily(const std::string& shortName);

// A raised (or pressed) bevelled button face.
void ButtonFace(Canvas& c, const Rect& r, Color face, bool pressed, double radius = 3);

// Small vector icons by name, drawn to fit the box. Names: see icons.cpp.
void Icon(Canvas& c, const std::string& name, const Rect& box, Color colour);
bool IconExists(const std::string& name);

// Deterministic pseudo-random numbers for scenery (stars, windows, noise).
class Rng {
 public:
  explicit Rng(uint32_t seed) : s_(seed ? seed : 1) {}
  uint32_t Next() {
    s_ ^= s_ << 13;
    s_ ^= s_ >> 17;
    s_ ^= s_ << 5;
    return s_;
  }
  int Range(int lo, int hi) { return lo + static_cast<int>(Next() % static_cast<uint32_t>(hi - lo + 1)); }
  double Unit() { return (Next() & 0xffffff) / static_cast<double>(0x1000000); }

 private:
  uint32_t s_;
};
