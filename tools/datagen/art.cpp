/*
 * Paints panels, button faces and lines of text onto a canvas. DrawPanel and DrawLabel read an
 * element's parameters, while Panel and Text take plain arguments; ButtonFace is a Panel whose
 * colours derive from one face colour. Text is rendered to a mask, placed by the mask's width and
 * height, then painted from back to front so that the letters end on top. DrawLabel checks the
 * placed mask before painting, because the check reads the canvas under it.
 */
#include "art.h"

#include <algorithm>
#include <cmath>
#include <string>

std::string FontFamily(const std::string& n) {
  if (n.empty() || n == "sans") return "Liberation Sans";
  if (n == "serif") return "Liberation Serif";
  if (n == "mono") return "Liberation Mono";
  if (n == "narrow") return "Liberation Sans Narrow";
  return n;
}

void Panel(Canvas& c, const Rect& r, Color top, Color bottom, Color border, double radius, int bw, Color shine) {
  double L = r.left, T = r.top, R = r.right, B = r.bottom;
  if (border.a && bw > 0) {
    // The border is the whole shape filled first; the inner shape then covers all but a rim bw
    // wide. Its radius shrinks by the same bw, so 3 with a border of 1 becomes 2, and stops at
    // zero.
    RoundRect outer(L, T, R, B, radius);
    c.Fill(outer, border);
    L += bw;
    T += bw;
    R -= bw;
    B -= bw;
    radius = std::max(0.0, radius - bw);
  }
  RoundRect inner(L, T, R, B, radius);
  c.Fill(inner, Linear({0, T}, top, {0, B - 1}, bottom));
  if (shine.a) {
    RoundRect line(L + radius * 0.5, T, R - radius * 0.5, T + 1, 0);
    c.Fill(line, shine);
  }
}

void DrawPanel(Canvas& c, const Rect& r, const Params& p) {
  // Without "to" the gradient runs from the fill to itself, a flat colour. The default border has
  // zero alpha, so border_width has no effect until a border colour is given.
  Color fillc = p.Colour("fill", pal::uiMid);
  Color to = p.Colour("to", fillc);
  Panel(c, r, fillc, to, p.Colour("border", Color{0, 0, 0, 0}), p.Number("radius", 0), p.Integer("border_width", 1),
        p.Colour("shine", Color{0, 0, 0, 0}));
}

void Text(Canvas& c, const Rect& r, const std::string& s, const FontSpec& f, Color colour, Align a, Color shadow,
          Color outline) {
  TextMask m = RenderText(f, s);
  int x = r.left;
  // A mask wider than the rectangle makes the difference negative, so the text overhangs both
  // sides; here that is not reported.
  if (a == Align::Center) x = r.left + (r.Width() - m.width) / 2;
  if (a == Align::Right) x = r.right - m.width;
  int y = r.top + (r.Height() - m.height) / 2;
  if (outline.a) DrawMaskOutline(c, m, x, y, outline, 1);
  if (shadow.a) DrawMask(c, m, x + 1, y + 1, shadow);
  DrawMask(c, m, x, y, colour);
}

namespace {

// The relative luminance of a colour, 0 (black) to 1 (white).
double Luminance(Color c) {
  // Undoes the sRGB curve, since luminance is a sum of linear light. Values up to 10 (10 / 255 =
  // 0.0392) take the straight part near black, 11 and above the power.
  auto channel = [](uint8_t v) {
    const double s = v / 255.0;
    return s <= 0.03928 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * channel(c.r) + 0.7152 * channel(c.g) + 0.0722 * channel(c.b);
}

// The order of the colours does not matter. The result runs from 1 for equal luminances to 21 for
// white on black, 1.05 / 0.05.
double Contrast(Color a, Color b) {
  const double la = Luminance(a), lb = Luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// A label's letters lie inside its rectangle, to which drawing is clipped, so that none is cut;
// and a label drawn without a ring, shadow or glow reads on what is painted under it: a
// luminance contrast of at least 4.5 : 1 between its colours and every opaque pixel under its ink.
void CheckLabelFits(const Canvas& c, const Rect& r, const Params& p, const TextMask& m, int x, int y) {
  const bool plain = !p.Has("outline") && !p.Has("shadow") && !p.Has("glow");
  const Color top = p.Colour("color", pal::white), bottom = p.Colour("to", top);
  // The highest possible contrast, so a label with no pixel to compare passes.
  double worst = 21;
  for (int my = 0; my < m.height; ++my)
    for (int mx = 0; mx < m.width; ++mx) {
      // Pixels less than half covered, the soft edges of letters, count neither as running out nor
      // for contrast.
      if (m.At(mx, my) < 128) continue;
      const int px = x + mx, py = y + my;
      if (px < r.left || px >= r.right || py < r.top || py >= r.bottom)
        p.Fail("the text \"" + p.Str("text") + "\" runs out of its rectangle at (" + std::to_string(px) + ", " +
               std::to_string(py) + ")");
      if (!plain || top.a < 255 || px < 0 || py < 0 || px >= c.Width() || py >= c.Height()) continue;
      const Color under = c.Get(px, py);
      if (under.a < 255) continue;
      // Both ends of a gradient are compared with each pixel, whatever its row, so both must read
      // over the whole label.
      worst = std::min({worst, Contrast(top, under), Contrast(bottom, under)});
    }
  if (worst < 4.5)
    p.Fail("the text \"" + p.Str("text") + "\" reads badly on what lies under it (contrast " + std::to_string(worst) +
           " : 1)");
}

}  // namespace

void DrawLabel(Canvas& c, const Rect& r, const Params& p) {
  FontSpec f;
  f.family = FontFamily(p.Str("font", "sans"));
  f.size = p.Integer("size", 16);
  f.bold = p.Flag("bold");
  f.italic = p.Flag("italic");
  f.crisp = p.Flag("crisp");
  std::string s = p.Need("text");
  TextMask m = RenderText(f, s);
  std::string align = p.Str("align", "center");
  int x = r.left;
  if (align == "center")
    x = r.left + (r.Width() - m.width) / 2;
  else if (align == "right")
    x = r.right - m.width;
  else if (align != "left")
    p.Fail("align must be left, center or right");
  std::string valign = p.Str("valign", "middle");
  int y = r.top + (r.Height() - m.height) / 2;
  if (valign == "top")
    y = r.top;
  else if (valign == "bottom")
    y = r.bottom - m.height;
  else if (valign != "middle")
    p.Fail("valign must be top, middle or bottom");
  x += p.Integer("dx", 0);
  y += p.Integer("dy", 0);
  // Has to come after dx and dy, which can push ink out of the rectangle, and before any painting,
  // or it would measure the label against its own glow or letters.
  CheckLabelFits(c, r, p, m, x, y);
  if (p.Has("glow")) {
    Color g = p.Colour("glow");
    // Goes from the widest ring to the narrowest with rising alpha, so the glow strengthens
    // towards the letters: radius 4 and alpha 240 give 48, 60, 80 and 120.
    for (int rad = p.Integer("glow_radius", 4); rad >= 1; --rad)
      DrawMaskOutline(c, m, x, y, g.WithAlpha(g.a / (rad + 1)), rad);
  }
  if (p.Has("outline")) DrawMaskOutline(c, m, x, y, p.Colour("outline"), p.Integer("outline_width", 1));
  if (p.Has("shadow")) {
    int d = p.Integer("shadow_offset", 1);
    DrawMask(c, m, x + d, y + d, p.Colour("shadow"));
  }
  Color col = p.Colour("color", pal::white);
  if (p.Has("to"))
    DrawMaskGradient(c, m, x, y, col, p.Colour("to"));
  else
    DrawMask(c, m, x, y, col);
}

void ButtonFace(Canvas& c, const Rect& r, Color face, bool pressed, double radius) {
  // A raised face runs from light to dark; a pressed one is darkest at the top and loses its
  // shine, so it looks sunken.
  Color top = pressed ? Shade(face, -0.25) : Shade(face, 0.18);
  Color bottom = pressed ? Shade(face, -0.05) : Shade(face, -0.22);
  Panel(c, r, top, bottom, pal::ink, radius, 1, pressed ? Color{0, 0, 0, 0} : Shade(face, 0.5).WithAlpha(200));
}
