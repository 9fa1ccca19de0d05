// The development desk of the development room's extra sheet: the desk seen from the front with its
// blotter, where a concept is dropped and a finished game waits, and the brass plate button at its
// front edge.
#include <algorithm>

#include "art.h"
#include "sprites.h"

namespace {

// A rectangle given relative to the sprite's rectangle as "x0,y0,x1,y1".
Rect RelRect(const SpriteArgs& a, const std::string& key) {
  int v[4] = {0, 0, 0, 0};
  const std::string s = a.p.Need(key);
  size_t pos = 0;
  for (int i = 0; i < 4; ++i) {
    const size_t comma = s.find(',', pos);
    if (comma == std::string::npos && i < 3) a.p.Fail(key + " must be x0,y0,x1,y1");
    try {
      v[i] = std::stoi(s.substr(pos, comma == std::string::npos ? std::string::npos : comma - pos));
    } catch (const std::exception&) {
      a.p.Fail(key + " must be x0,y0,x1,y1");
    }
    pos = comma + 1;
  }
  return Rect{v[0], v[1], v[2], v[3]}.Offset(a.r.left, a.r.top);
}

// The brass plate with its engraved label; a green plate for the start.
void DeskButton(Canvas& c, const Rect& b, const std::string& label, bool start) {
  const Color face = start ? Color::Hex(0x3f8f4e) : Color::Hex(0xc9a044);
  c.Fill(RoundRect(b.left + 2, b.top + 3, b.right, b.bottom, 6), Color{10, 8, 4, 150});
  const Rect plate{b.left, b.top, b.right - 2, b.bottom - 3};
  Panel(c, plate, Shade(face, 0.35), Shade(face, -0.25), pal::ink, 6, 1, Shade(face, 0.6));
  for (int x : {plate.left + 7, plate.right - 8}) {
    const double cy = plate.top + plate.Height() / 2.0;
    c.Fill(Ellipse(x, cy, 2.5, 2.5), Shade(face, -0.5));
    c.Fill(Ellipse(x - 0.5, cy - 0.5, 1.2, 1.2), Shade(face, 0.7));
  }
  FontSpec f;
  f.size = 15;
  f.bold = true;
  const Color ink = start ? pal::white : Color::Hex(0x3a2806);
  const Color glow = start ? Color::Hex(0x1c4a25) : Color::Hex(0xf6e3a4);
  Text(c, plate.Offset(0, 1), label, f, ink, Align::Center, glow);
}

// The desk: blotter=x0,y0,x1,y1 is the blotter (where items are dropped), button=... the plate at
// the front edge, label=... its text.
void SpriteDesk(const SpriteArgs& a) {
  const Rect blotter = RelRect(a, "blotter");
  const Rect button = RelRect(a, "button");
  // The desk top, a little wider than the blotter, and its front edge.
  const Rect top{blotter.left - 34, blotter.top - 18, blotter.right + 34, blotter.bottom + 20};
  a.c.Fill(RoundRect(top.left + 4, top.top + 6, top.right + 4, top.bottom + 14, 10), Color{8, 10, 16, 120});
  Panel(a.c, top, Color::Hex(0xb97a44), Color::Hex(0x8a5228), Color::Hex(0x3b2210), 10, 1, Color::Hex(0xe0a874));
  // The grain of the wood.
  Rng rng(0xde5c);
  for (int i = 0; i < 26; ++i) {
    const int y = top.top + 6 + rng.Range(0, top.Height() - 12);
    const int x0 = top.left + 8 + rng.Range(0, top.Width() / 2);
    const int x1 = std::min(top.right - 8, x0 + 40 + rng.Range(0, 160));
    a.c.Fill(RectShape(x0, y, x1, y + 1), Color{70, 38, 14, 60});
  }
  const Rect front{top.left + 6, top.bottom - 2, top.right - 6, top.bottom + 12};
  a.c.Fill(RectShape(front.left, front.top, front.right, front.bottom),
           Linear({0, double(front.top)}, Color::Hex(0x7a4620), {0, double(front.bottom)}, Color::Hex(0x4a2a12)));
  a.c.Fill(RectShape(front.left, front.bottom - 1, front.right, front.bottom), Color::Hex(0x2a170a));
  // The green leather blotter with its corner pieces, a dashed drop mark in the middle.
  Panel(a.c, blotter, Color::Hex(0x356b4a), Color::Hex(0x224a32), Color::Hex(0x10241a), 4, 1, Color::Hex(0x5e9b74));
  const Color corner = Color::Hex(0x5a3216);
  a.c.Fill(Polygon({{double(blotter.left), double(blotter.top)},
                    {blotter.left + 26.0, double(blotter.top)},
                    {double(blotter.left), blotter.top + 26.0}}),
           corner);
  a.c.Fill(Polygon({{double(blotter.right), double(blotter.top)},
                    {blotter.right - 26.0, double(blotter.top)},
                    {double(blotter.right), blotter.top + 26.0}}),
           corner);
  a.c.Fill(Polygon({{double(blotter.left), double(blotter.bottom)},
                    {blotter.left + 26.0, double(blotter.bottom)},
                    {double(blotter.left), blotter.bottom - 26.0}}),
           corner);
  a.c.Fill(Polygon({{double(blotter.right), double(blotter.bottom)},
                    {blotter.right - 26.0, double(blotter.bottom)},
                    {double(blotter.right), blotter.bottom - 26.0}}),
           corner);
  const Rect mark{blotter.left + 70, blotter.top + 30, blotter.right - 70, blotter.bottom - 30};
  const Color dash = Color{200, 235, 210, 90};
  for (int x = mark.left; x < mark.right; x += 12) {
    a.c.Fill(RectShape(x, mark.top, std::min(x + 6, mark.right), mark.top + 2), dash);
    a.c.Fill(RectShape(x, mark.bottom - 2, std::min(x + 6, mark.right), mark.bottom), dash);
  }
  for (int y = mark.top; y < mark.bottom; y += 12) {
    a.c.Fill(RectShape(mark.left, y, mark.left + 2, std::min(y + 6, mark.bottom)), dash);
    a.c.Fill(RectShape(mark.right - 2, y, mark.right, std::min(y + 6, mark.bottom)), dash);
  }
  // A desk lamp at the left, a mug and a pencil cup at the right.
  const double lx = top.left + 22, ly = top.top + 26;
  a.c.Fill(Ellipse(lx, ly + 14, 14, 6), Color::Hex(0x23262e));
  a.c.Fill(Capsule({lx, ly + 12}, {lx + 10, ly - 8}, 2.2), Color::Hex(0x3a3f4a));
  a.c.Fill(Polygon({{lx + 2, ly - 14}, {lx + 26, ly - 20}, {lx + 30, ly - 4}, {lx + 12, ly + 2}}),
           Color::Hex(0x2f6fc0));
  a.c.Fill(Ellipse(lx + 22, ly - 2, 7, 4), Color{255, 236, 170, 170});
  const double mx = top.right - 30, my = top.top + 26;
  a.c.Fill(RoundRect(mx - 9, my - 10, mx + 9, my + 12, 3), Color::Hex(0xe9ecf2));
  a.c.Fill(Ellipse(mx, my - 10, 9, 3), Color::Hex(0x5a3216));
  a.c.Fill(Difference(Ellipse(mx + 11, my, 6, 6), Ellipse(mx + 11, my, 3.5, 3.5)), Color::Hex(0xe9ecf2));
  const double px = top.right - 26, py = top.bottom - 34;
  a.c.Fill(RoundRect(px - 8, py - 6, px + 8, py + 14, 2), Color::Hex(0x44506a));
  a.c.Fill(Capsule({px - 4, py - 6}, {px - 9, py - 22}, 1.6), Color::Hex(0xf2c14e));
  a.c.Fill(Capsule({px + 2, py - 6}, {px + 4, py - 24}, 1.6), Color::Hex(0xd0453c));
  a.c.Fill(Capsule({px + 5, py - 6}, {px + 11, py - 19}, 1.6), Color::Hex(0x4bb45a));
  DeskButton(a.c, button, a.p.Str("label", "Leave"), false);
}

// The plate button alone, drawn over the desk's own (label=..., start=yes for the green one).
void SpriteDeskButton(const SpriteArgs& a) { DeskButton(a.c, a.r, a.p.Need("label"), a.p.Flag("start")); }

// The kinds this file draws.
const SpriteKinds kDeskKinds{
    {"desk", SpriteDesk},
    {"desk_button", SpriteDeskButton},
};

}  // namespace
