#include "art.h"

#include <algorithm>
#include <cmath>
#include <string>

std::string fontFamily(const std::string& n) {
  if (n.empty() || n == "sans") return "Liberation Sans";
  if (n == "serif") return "Liberation Serif";
  if (n == "mono") return "Liberation Mono";
  if (n == "narrow") return "Liberation Sans Narrow";
  return n;
}

void panel(Canvas& c, const Rect& r, Color top, Color bottom, Color border, double radius, int bw, Color shine) {
  double L = r.left, T = r.top, R = r.right, B = r.bottom;
  if (border.a && bw > 0) {
    RoundRect outer(L, T, R, B, radius);
    c.fill(outer, border);
    L += bw;
    T += bw;
    R -= bw;
    B -= bw;
    radius = std::max(0.0, radius - bw);
  }
  RoundRect inner(L, T, R, B, radius);
  c.fill(inner, linear({0, T}, top, {0, B - 1}, bottom));
  if (shine.a) {
    RoundRect line(L + radius * 0.5, T, R - radius * 0.5, T + 1, 0);
    c.fill(line, shine);
  }
}

void drawPanel(Canvas& c, const Rect& r, const Params& p) {
  Color fillc = p.color("fill", pal::uiMid);
  Color to = p.color("to", fillc);
  panel(c, r, fillc, to, p.color("border", Color{0, 0, 0, 0}), p.number("radius", 0), p.integer("border_width", 1),
        p.color("shine", Color{0, 0, 0, 0}));
}

void text(Canvas& c, const Rect& r, const std::string& s, const FontSpec& f, Color colour, Align a, Color shadow,
          Color outline) {
  TextMask m = renderText(f, s);
  int x = r.left;
  if (a == Align::Center) x = r.left + (r.Width() - m.width) / 2;
  if (a == Align::Right) x = r.right - m.width;
  int y = r.top + (r.Height() - m.height) / 2;
  if (outline.a) drawMaskOutline(c, m, x, y, outline, 1);
  if (shadow.a) drawMask(c, m, x + 1, y + 1, shadow);
  drawMask(c, m, x, y, colour);
}

namespace {

// The relative luminance of a colour, 0 (black) to 1 (white).
double luminance(Color c) {
  auto channel = [](uint8_t v) {
    const double s = v / 255.0;
    return s <= 0.03928 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * channel(c.r) + 0.7152 * channel(c.g) + 0.0722 * channel(c.b);
}

double contrast(Color a, Color b) {
  const double la = luminance(a), lb = luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// A label's letters lie inside its rectangle, to which drawing is clipped, so that none is cut;
// and a label drawn without a ring, shadow or glow reads on what is painted under it: a
// luminance contrast of at least 4.5 : 1 between its colours and every opaque pixel under its ink.
void checkLabelFits(const Canvas& c, const Rect& r, const Params& p, const TextMask& m, int x, int y) {
  const bool plain = !p.has("outline") && !p.has("shadow") && !p.has("glow");
  const Color top = p.color("color", pal::white), bottom = p.color("to", top);
  double worst = 21;
  for (int my = 0; my < m.height; ++my)
    for (int mx = 0; mx < m.width; ++mx) {
      if (m.at(mx, my) < 128) continue;
      const int px = x + mx, py = y + my;
      if (px < r.left || px >= r.right || py < r.top || py >= r.bottom)
        p.fail("the text \"" + p.str("text") + "\" runs out of its rectangle at (" + std::to_string(px) + ", " +
               std::to_string(py) + ")");
      if (!plain || top.a < 255 || px < 0 || py < 0 || px >= c.width() || py >= c.height()) continue;
      const Color under = c.get(px, py);
      if (under.a < 255) continue;
      worst = std::min({worst, contrast(top, under), contrast(bottom, under)});
    }
  if (worst < 4.5)
    p.fail("the text \"" + p.str("text") + "\" reads badly on what lies under it (contrast " + std::to_string(worst) +
           " : 1)");
}

}  // namespace

void drawLabel(Canvas& c, const Rect& r, const Params& p) {
  FontSpec f;
  f.family = fontFamily(p.str("font", "sans"));
  f.size = p.integer("size", 16);
  f.bold = p.flag("bold");
  f.italic = p.flag("italic");
  f.crisp = p.flag("crisp");
  std::string s = p.need("text");
  TextMask m = renderText(f, s);
  std::string align = p.str("align", "center");
  int x = r.left;
  if (align == "center")
    x = r.left + (r.Width() - m.width) / 2;
  else if (align == "right")
    x = r.right - m.width;
  else if (align != "left")
    p.fail("align must be left, center or right");
  std::string valign = p.str("valign", "middle");
  int y = r.top + (r.Height() - m.height) / 2;
  if (valign == "top")
    y = r.top;
  else if (valign == "bottom")
    y = r.bottom - m.height;
  else if (valign != "middle")
    p.fail("valign must be top, middle or bottom");
  x += p.integer("dx", 0);
  y += p.integer("dy", 0);
  checkLabelFits(c, r, p, m, x, y);
  if (p.has("glow")) {
    Color g = p.color("glow");
    for (int rad = p.integer("glow_radius", 4); rad >= 1; --rad)
      drawMaskOutline(c, m, x, y, g.withAlpha(g.a / (rad + 1)), rad);
  }
  if (p.has("outline")) drawMaskOutline(c, m, x, y, p.color("outline"), p.integer("outline_width", 1));
  if (p.has("shadow")) {
    int d = p.integer("shadow_offset", 1);
    drawMask(c, m, x + d, y + d, p.color("shadow"));
  }
  Color col = p.color("color", pal::white);
  if (p.has("to"))
    drawMaskGradient(c, m, x, y, col, p.color("to"));
  else
    drawMask(c, m, x, y, col);
}

void buttonFace(Canvas& c, const Rect& r, Color face, bool pressed, double radius) {
  Color top = pressed ? shade(face, -0.25) : shade(face, 0.18);
  Color bottom = pressed ? shade(face, -0.05) : shade(face, -0.22);
  panel(c, r, top, bottom, pal::ink, radius, 1, pressed ? Color{0, 0, 0, 0} : shade(face, 0.5).withAlpha(200));
}
