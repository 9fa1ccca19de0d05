#include "art.h"

#include <algorithm>

std::string fontFamily(const std::string& n) {
  if (n.empty() || n == "sans") return "Liberation Sans";
  if (n == "serif") return "Liberation Serif";
  if (n == "mono") return "Liberation Mono";
  if (n == "narrow") return "Liberation Sans Narrow";
  return n;
}

void panel(Canvas& c, const Rect& r, Color top, Color bottom, Color border, double radius, int bw,
           Color shine) {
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
  panel(c, r, fillc, to, p.color("border", Color{0, 0, 0, 0}), p.number("radius", 0),
        p.integer("border_width", 1), p.color("shine", Color{0, 0, 0, 0}));
}

void text(Canvas& c, const Rect& r, const std::string& s, const FontSpec& f, Color colour, Align a,
          Color shadow, Color outline) {
  TextMask m = renderText(f, s);
  int x = r.left;
  if (a == Align::Center) x = r.left + (r.Width() - m.width) / 2;
  if (a == Align::Right) x = r.right - m.width;
  int y = r.top + (r.Height() - m.height) / 2;
  if (outline.a) drawMaskOutline(c, m, x, y, outline, 1);
  if (shadow.a) drawMask(c, m, x + 1, y + 1, shadow);
  drawMask(c, m, x, y, colour);
}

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
  if (p.has("glow")) {
    Color g = p.color("glow");
    for (int rad = p.integer("glow_radius", 4); rad >= 1; --rad)
      drawMaskOutline(c, m, x, y, g.withAlpha(g.a / (rad + 1)), rad);
  }
  if (p.has("outline"))
    drawMaskOutline(c, m, x, y, p.color("outline"), p.integer("outline_width", 1));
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
  panel(c, r, top, bottom, pal::ink, radius, 1,
        pressed ? Color{0, 0, 0, 0} : shade(face, 0.5).withAlpha(200));
}
