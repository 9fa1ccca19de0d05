// Interface pieces of the common sheet: frames, papers, bubbles, buttons,
// the loading bar and the small signs of the street.
#include <algorithm>
#include <cmath>

#include "art.h"
#include "sprites.h"

namespace {

constexpr double kPi = 3.14159265358979323846;

// A rectangle given relative to the sprite's rectangle as "x0,y0,x1,y1".
Rect subRect(const SpriteArgs& a, const std::string& key, Rect def) {
  if (!a.p.has(key)) return def.Offset(a.r.left, a.r.top);
  int v[4];
  std::string s = a.p.str(key);
  size_t pos = 0;
  for (int i = 0; i < 4; ++i) {
    size_t comma = s.find(',', pos);
    try {
      v[i] = std::stoi(s.substr(pos, comma == std::string::npos ? std::string::npos : comma - pos));
    } catch (const std::exception&) {
      a.p.fail(key + " must be x0,y0,x1,y1");
    }
    if (comma == std::string::npos && i < 3) a.p.fail(key + " must be x0,y0,x1,y1");
    pos = comma + 1;
  }
  return Rect{v[0], v[1], v[2], v[3]}.Offset(a.r.left, a.r.top);
}

// The dark-blue body shared by the dialog and window frames.
void framedBody(Canvas& c, const Rect& r, double radius) {
  panel(c, r, pal::uiLight, pal::uiMid, pal::ink, radius, 1, pal::uiHigh);
  Rect in = r.Inset(4);
  panel(c, in, shade(pal::uiMid, -0.05), shade(pal::uiMid, -0.2), shade(pal::uiDark, -0.2), radius - 3, 1);
}

}  // namespace

// Kinds of this file that its other drawings reuse.
void spriteCloseBox(const SpriteArgs& a);
void spriteRoomButton(const SpriteArgs& a);

// The close box at the sub-rectangle named by `key`, when the element gives one.
static void closeBoxAt(const SpriteArgs& a, const char* key) {
  if (!a.p.has(key)) return;
  Params plain(a.p.where());
  spriteCloseBox(SpriteArgs{a.c, subRect(a, key, {}), plain, a.key});
}

// A button face with an optional icon or label; `face` colour, `pressed`,
// the face inside the sprite rectangle given by at=x0,y0,x1,y1.
void spriteButton(const SpriteArgs& a) {
  Rect f = subRect(a, "at", Rect{0, 0, a.r.Width(), a.r.Height()});
  bool pressed = a.p.flag("pressed");
  Color face = a.p.color("face", Color::hex(0x4d6fa8));
  buttonFace(a.c, f, face, pressed, a.p.number("radius", 4));
  int sink = pressed ? 1 : 0;
  if (a.p.has("icon")) {
    int pad = a.p.integer("padding", std::max(2, std::min(f.Width(), f.Height()) / 5));
    Rect ib = f.Inset(pad).Offset(sink, sink);
    int side = std::min(ib.Width(), ib.Height());
    Rect sq{ib.left + (ib.Width() - side) / 2, ib.top + (ib.Height() - side) / 2, 0, 0};
    sq.right = sq.left + side;
    sq.bottom = sq.top + side;
    Color ic = a.p.color("icon_color", pal::white);
    icon(a.c, a.p.str("icon"), sq.Offset(1, 1), shade(face, -0.6).withAlpha(180));
    icon(a.c, a.p.str("icon"), sq, ic);
  }
  if (a.p.has("text") && a.p.flag("label")) {
    // The menus' words, written as the game writes the labels it puts on a plain face itself: its
    // 16-pixel sans without smoothing, black and then white a pixel right and down.
    FontSpec fs;
    fs.cellHeight = 16;
    fs.crisp = true;
    text(a.c, f.Offset(sink - 1, sink - 1), a.p.str("text"), fs, Color::hex(0x000000), Align::Center);
    text(a.c, f.Offset(sink, sink), a.p.str("text"), fs, pal::white, Align::Center);
  } else if (a.p.has("text")) {
    FontSpec fs;
    fs.size = a.p.integer("size", 12);
    fs.bold = true;
    text(a.c, f.Offset(sink, sink), a.p.str("text"), fs, pal::white, Align::Center, pal::ink);
  }
}

// The close box of papers and windows: a small square with a cross; lit=yes is its highlight.
// pressed=yes shows it held down. The box fills its square (radius 1), so an
// opaque highlight covers it exactly.
void spriteCloseBox(const SpriteArgs& a) {
  bool lit = a.p.flag("lit"), pressed = a.p.flag("pressed");
  Color face = lit ? Color::hex(0xe0574a) : Color::hex(0x9c3b35);
  if (pressed) face = shade(face, -0.25);
  panel(a.c, a.r, shade(face, pressed ? -0.1 : 0.25), shade(face, pressed ? 0.1 : -0.2), pal::ink,
        a.p.number("radius", 1), 1, pressed ? Color{0, 0, 0, 0} : shade(face, 0.6));
  Rect in = a.r.Inset(std::max(3, a.r.Width() / 5)).Offset(pressed ? 1 : 0, pressed ? 1 : 0);
  icon(a.c, "close", in, lit ? pal::white : Color::hex(0xf3d6d2));
}

// The standard dialog frame; its two question buttons at no=... and yes=...
void spriteDialogFrame(const SpriteArgs& a) {
  framedBody(a.c, a.r, 10);
  // A title ribbon along the top.
  Rect band{a.r.left + 10, a.r.top + 8, a.r.right - 10, a.r.top + 22};
  panel(a.c, band, shade(pal::uiLight, 0.1), pal::uiMid, Color{0, 0, 0, 0}, 4);
  UnitMap m(band);
  for (int i = 0; i < 3; ++i) a.c.fill(starShape({band.left + 12.0 + i * 12, band.top + 7.0}, 4, 1.8, 5), pal::gold);
  for (const char* key : {"no", "yes"}) {
    if (!a.p.has(key)) continue;
    Rect b = subRect(a, key, {});
    buttonFace(a.c, b, Color::hex(0x4d6fa8), false, 4);
  }
}

// A plain panel the size of the sprite: the OK strip behind a notice's button.
void spriteOkStrip(const SpriteArgs& a) {
  Rect b = subRect(a, "ok", {});
  buttonFace(a.c, b, Color::hex(0x4d6fa8), false, 4);
}

// The tooltip bubble; with tab=yes a wider bubble whose extra part is a tab at the right.
void spriteTooltip(const SpriteArgs& a) {
  Rect body = subRect(a, "body", Rect{0, 0, a.r.Width(), a.r.Height()});
  Color fillc = Color::hex(0x24406b);
  if (a.p.has("tab")) {
    Rect tab = subRect(a, "tab", {});
    panel(a.c, tab, Color::hex(0xf2c14e), Color::hex(0xc88a1e), pal::ink, 6, 1);
    icon(a.c, "star", tab.Inset(4).Offset(2, 0), Color::hex(0x6b3f05));
  }
  panel(a.c, body, shade(fillc, 0.25), shade(fillc, -0.1), pal::ink, 8, 1, shade(fillc, 0.6));
}

// The name bubble of the research lab, which the game draws twice, 70 pixels apart, behind one
// name: a flat pill whose every row is one colour from end to end, so that the second copy
// continues the first without a seam and the two make one bubble. Hard edges, no tail: a tail
// or an outline would show twice.
void spriteNameBubble(const SpriteArgs& a) {
  const Rect r = a.r;
  const int h = r.Height(), radius = std::min(7, h / 2);
  const Color fillc = a.p.color("fill", Color::hex(0x1f3357));
  const Color topc = a.p.color("top", Color::hex(0x4a6694));
  const Color bottomc = a.p.color("bottom", Color::hex(0x0e1626));
  for (int y = 0; y < h; ++y) {
    // How far the rounded ends cut into this row.
    const double dy = y < radius ? radius - y - 0.5 : (y >= h - radius ? y - (h - radius) + 0.5 : 0);
    const int inset = dy > 0 ? radius - static_cast<int>(std::floor(std::sqrt(radius * radius - dy * dy) + 0.5)) : 0;
    const Color rowc = y == 0 ? topc : (y == h - 1 ? bottomc : fillc);
    a.c.clearRect({r.left + inset, r.top + y, r.right - inset, r.top + y + 1}, rowc);
  }
}

// Writing paper (letters, statements, notices); pin=yes adds a pin at the top,
// close=x0,y0,x1,y1 a close button.
void spritePaper(const SpriteArgs& a) {
  Rect r = a.r;
  Color paperc = a.p.color("color", Color::hex(0xeef1f6));
  // A soft shadow below and to the right.
  a.c.fill(RoundRect(r.left + 3, r.top + 3, r.right, r.bottom, 6), Color{20, 24, 34, 170});
  Rect sheet{r.left, r.top, r.right - 3, r.bottom - 3};
  panel(a.c, sheet, paperc, paperc, shade(paperc, -0.45), 5, 1);
  // A thin coloured rule under the heading area and a letterhead mark.
  if (a.p.flag("letterhead")) {
    int y = sheet.top + a.p.integer("rule", 42);
    a.c.fill(RectShape(sheet.left + 12, y, sheet.right - 12, y + 2), Color::hex(0x8ea6cf));
    a.c.fill(starShape({sheet.right - 24.0, sheet.top + 22.0}, 10, 4.2, 5), Color::hex(0xd9b24a));
  }
  if (a.p.flag("pin")) {
    double cx = sheet.left + sheet.Width() / 2.0, cy = sheet.top + 10;
    a.c.fill(Ellipse(cx + 2, cy + 3, 7, 5), Color{40, 40, 40, 90});
    a.c.fill(Ellipse(cx, cy, 7, 7), radial({cx - 2, cy - 2}, 8, Color::hex(0xff8a7a), Color::hex(0xb3261e)));
  }
  if (a.p.has("close") && a.p.str("close_style") == "box") {
    closeBoxAt(a, "close");
  } else if (a.p.has("close")) {
    Rect b = subRect(a, "close", {});
    buttonFace(a.c, b, Color::hex(0x4d6fa8), a.p.flag("pressed"), 4);
    Rect ib = b.Inset(std::max(2, b.Height() / 4));
    int side = std::min(ib.Width(), ib.Height());
    icon(a.c, "close",
         {ib.left + (ib.Width() - side) / 2, ib.top, ib.left + (ib.Width() - side) / 2 + side, ib.top + side},
         pal::white);
  }
}

// A pressed close button of a paper on its own (keyed around it).
void spritePaperButton(const SpriteArgs& a) {
  Rect b = subRect(a, "at", Rect{0, 0, a.r.Width(), a.r.Height()});
  buttonFace(a.c, b, Color::hex(0x4d6fa8), true, 4);
  Rect ib = b.Inset(std::max(2, b.Height() / 4)).Offset(1, 1);
  int side = std::min(ib.Width(), ib.Height());
  icon(a.c, "close",
       {ib.left + (ib.Width() - side) / 2, ib.top, ib.left + (ib.Width() - side) / 2 + side, ib.top + side},
       pal::white);
}

// The frame of the loading bar and one segment of it.
void spriteLoadingFrame(const SpriteArgs& a) {
  // Drawn opaque: no corner may stay transparent.
  a.c.clearRect(a.r, Color::hex(0x141a26));
  panel(a.c, a.r, Color::hex(0x46546c), Color::hex(0x232b3a), pal::ink, 4, 1, Color::hex(0x8090aa));
  // The trough ends where the game's last segment does (34 segments of 7 pixels at a pitch of 8
  // from x 2 of the frame, the last one ending at x 273); a small clock face fills the rest.
  Rect well{a.r.left + 2, a.r.top + 2, std::min(a.r.right - 2, a.r.left + 275), a.r.bottom - 2};
  a.c.clearRect(well, Color::hex(0x0d121b));
  a.c.bevel(well, Color::hex(0x06090e), Color::hex(0x2a3446));
  if (well.right < a.r.right - 12) {
    const int side = a.r.Height() - 6;
    const int cx = (well.right + a.r.right) / 2;
    icon(a.c, "clock", {cx - side / 2, a.r.top + 3, cx - side / 2 + side, a.r.top + 3 + side}, Color::hex(0xc8d4e8));
  }
}

void spriteLoadingSegment(const SpriteArgs& a) {
  a.c.gradientRect(a.r, Color::hex(0xffe08a), Color::hex(0xe08a12));
  a.c.hline(a.r.left, a.r.right, a.r.top, Color::hex(0xfff4cc));
  a.c.hline(a.r.left, a.r.right, a.r.bottom - 1, Color::hex(0x9a5208));
}

// The status bar's information panel: a dark glass panel.
void spriteInfoPanel(const SpriteArgs& a) {
  panel(a.c, a.r, Color::hex(0x2a3a58), Color::hex(0x141d2e), pal::ink, 7, 1, Color::hex(0x7d93bd));
  a.c.fill(RectShape(a.r.left + 12, a.r.top + 20, a.r.right - 12, a.r.top + 21), Color::hex(0x3c5078));
}

// An item slot: a sunken square.
void spriteSlot(const SpriteArgs& a) {
  Rect s = subRect(a, "at", Rect{0, 0, a.r.Width(), a.r.Height()});
  panel(a.c, s, Color::hex(0x141c2c), Color::hex(0x24324c), pal::ink, 5, 1);
  a.c.fill(RoundRect(s.left + 3, s.bottom - 3, s.right - 3, s.bottom - 2, 0), Color::hex(0x5a6f98));
}

// A gold star (ratings and skills).
void spriteStar(const SpriteArgs& a) {
  double cx = a.r.left + a.r.Width() / 2.0, cy = a.r.top + a.r.Height() / 2.0 + 0.7;
  double R = std::min(a.r.Width(), a.r.Height()) / 2.0;
  a.c.fill(starShape({cx, cy}, R, R * 0.45, 5), pal::ink);
  a.c.fill(starShape({cx, cy}, R - 1.4, (R - 1.4) * 0.45, 5),
           linear({0, cy - R}, Color::hex(0xfff1a8), {0, cy + R}, Color::hex(0xe09a16)));
}

// A window with a title bar (the person window); close=... gives its close box.
void spriteWindow(const SpriteArgs& a) {
  framedBody(a.c, a.r, 8);
  Rect bar{a.r.left + 5, a.r.top + 5, a.r.right - 5, a.r.top + 26};
  panel(a.c, bar, Color::hex(0x5b79b0), Color::hex(0x2f4670), shade(pal::uiDark, -0.2), 4, 1);
  closeBoxAt(a, "close");
  // Wells behind the pictures the window shows.
  for (const char* key : {"well1", "well2", "well3", "well4"}) {
    if (!a.p.has(key)) continue;
    Rect w = subRect(a, key, {});
    panel(a.c, w, Color::hex(0x18223a), Color::hex(0x26365a), pal::ink, 4, 1);
  }
}

// A framed room dialog (the rooms of the company building): the text area,
// an item slot, and the use and leave buttons.
void spriteRoomFrame(const SpriteArgs& a) {
  framedBody(a.c, a.r, 10);
  Rect slot = subRect(a, "slot", {});
  panel(a.c, slot, Color::hex(0x141c2c), Color::hex(0x24324c), pal::ink, 6, 1);
  for (int i = 0; i < 4; ++i) {
    double t = i / 3.0;
    a.c.fill(RectShape(slot.left + 8 + t * (slot.Width() - 16), slot.bottom - 8,
                       slot.left + 10 + t * (slot.Width() - 16), slot.bottom - 6),
             Color::hex(0x5a6f98));
  }
  for (const char* key : {"use", "leave"}) {
    Rect b = subRect(a, key, {});
    Params bp(a.p.where());
    bp.set("icon", key == std::string("use") ? "hand" : "exit");
    SpriteArgs sub{a.c, b, bp, a.key};
    spriteRoomButton(sub);
  }
}

// The use (hand) and leave (door) buttons of a room dialog.
void spriteRoomButton(const SpriteArgs& a) {
  Rect b = subRect(a, "at", Rect{0, 0, a.r.Width(), a.r.Height()});
  bool pressed = a.p.flag("pressed");
  bool use = a.p.str("icon") == "hand";
  Color face = use ? Color::hex(0x3f8f4e) : Color::hex(0xa8473d);
  buttonFace(a.c, b, face, pressed, 5);
  Rect ib = b.Inset(7).Offset(pressed ? 1 : 0, pressed ? 1 : 0);
  if (use) {
    icon(a.c, "play", ib, pal::white);
  } else {
    // A door with an arrow out of it.
    UnitMap m(ib);
    Pt d0 = m(0.12, 0.08), d1 = m(0.6, 0.92);
    a.c.fill(RoundRect(d0.x, d0.y, d1.x, d1.y, 1), pal::white);
    Pt k = m(0.48, 0.5);
    a.c.fill(Ellipse(k.x, k.y, m.s(0.05), m.s(0.05)), face);
    a.c.fill(
        Polygon({m(0.5, 0.38), m(0.76, 0.38), m(0.76, 0.26), m(0.98, 0.5), m(0.76, 0.74), m(0.76, 0.62), m(0.5, 0.62)}),
        Color::hex(0xffe08a));
  }
}

// The year's awards panel: heading, three places with medals, a close button.
void spriteAwardsPanel(const SpriteArgs& a) {
  Rect r = a.r;
  a.c.clearRect(r, Color::hex(0x1b2536));
  a.c.fill(RectShape(r.left, r.top, r.right, r.bottom),
           linear({0, static_cast<double>(r.top)}, Color::hex(0x3a2a5e), {0, static_cast<double>(r.bottom)},
                  Color::hex(0x141a2c)));
  // Rays behind the heading.
  Pt c0{r.left + r.Width() / 2.0, r.top + 58.0};
  for (int i = 0; i < 18; ++i) {
    double a0 = kPi * i / 9.0, a1 = a0 + kPi / 24;
    a.c.fill(Polygon({c0,
                      {c0.x + 400 * std::cos(a0), c0.y + 400 * std::sin(a0)},
                      {c0.x + 400 * std::cos(a1), c0.y + 400 * std::sin(a1)}}),
             Color{255, 220, 140, 18});
  }
  a.c.frameRect(r, Color::hex(0xd9a640), 2);
  a.c.frameRect(r.Inset(3), Color::hex(0x6b4c1a), 1);
  FontSpec h;
  h.size = 30;
  h.bold = true;
  Rect head{r.left, r.top + 20, r.right, r.top + 60};
  TextMask m = renderText(h, a.p.str("title", "Games of the Year"));
  int x = head.left + (head.Width() - m.width) / 2, y = head.top + (head.Height() - m.height) / 2;
  drawMaskOutline(a.c, m, x, y, Color::hex(0x2a1a04), 2);
  drawMaskGradient(a.c, m, x, y, Color::hex(0xfff3b0), Color::hex(0xe09a16));
  FontSpec sub;
  sub.size = 14;
  text(a.c, {r.left, r.top + 62, r.right, r.top + 82}, a.p.str("subtitle", "The best-rated releases of the year"), sub,
       Color::hex(0xd8cfe8), Align::Center);
  const Color medal[3] = {Color::hex(0xf2c14e), Color::hex(0xc9d1dc), Color::hex(0xc98a4e)};
  const char* place[3] = {"1", "2", "3"};
  for (int i = 0; i < 3; ++i) {
    int rowY = r.top + a.p.integer("first_row", 151) + 40 * i;  // the title's row
    Rect plate{r.left + 44, rowY - 8, r.right - 28, rowY + 24};
    panel(a.c, plate, Color{255, 255, 255, 26}, Color{255, 255, 255, 10}, Color{255, 230, 160, 70}, 8, 1);
    double mx = r.left + 86, my = rowY + 8;
    a.c.fill(Polygon({{mx - 9, my - 22}, {mx - 3, my - 22}, {mx + 2, my - 8}, {mx - 4, my - 8}}), Color::hex(0x3d6fd0));
    a.c.fill(Polygon({{mx + 9, my - 22}, {mx + 3, my - 22}, {mx - 2, my - 8}, {mx + 4, my - 8}}), Color::hex(0xd03d4a));
    a.c.fill(Ellipse(mx, my, 12, 12), pal::ink);
    a.c.fill(Ellipse(mx, my, 11, 11), radial({mx - 3, my - 3}, 14, shade(medal[i], 0.5), shade(medal[i], -0.25)));
    FontSpec n;
    n.size = 14;
    n.bold = true;
    text(a.c,
         {static_cast<int>(mx) - 11, static_cast<int>(my) - 11, static_cast<int>(mx) + 12, static_cast<int>(my) + 12},
         place[i], n, Color::hex(0x3a2a0a));
  }
  closeBoxAt(a, "close");
}

// A light window panel (the bank overview): heading bands and a close box.
void spriteLightWindow(const SpriteArgs& a) {
  Rect r = a.r;
  panel(a.c, r, Color::hex(0xcfd8e6), Color::hex(0xaebbd0), pal::ink, 8, 1, pal::white);
  Rect in = r.Inset(5);
  panel(a.c, in, Color::hex(0xf3f5f9), Color::hex(0xe4e9f1), Color::hex(0x7f8ea8), 5, 1);
  for (const char* key : {"band1", "band2", "band3"}) {
    if (!a.p.has(key)) continue;
    Rect b = subRect(a, key, {});
    panel(a.c, b, Color::hex(0xc9d6ec), Color::hex(0xb4c5e2), Color{0, 0, 0, 0}, 3);
  }
  if (a.p.has("divider")) {
    Rect d = subRect(a, "divider", {});
    a.c.fill(RectShape(d.left, d.top, d.right, d.bottom), Color::hex(0x9aa8c0));
  }
  closeBoxAt(a, "close");
}

// The mailbox's letter (lit=yes: under the pointer).
void spriteLetter(const SpriteArgs& a) {
  bool lit = a.p.flag("lit");
  Rect r = a.r.Inset(2);
  Color env = lit ? Color::hex(0xfff6d8) : Color::hex(0xe8e2d2);
  if (lit) a.c.fill(RoundRect(a.r.left, a.r.top, a.r.right, a.r.bottom, 5), Color{255, 214, 90, 255});
  panel(a.c, r, env, shade(env, -0.12), pal::ink, 2, 1);
  UnitMap m(r);
  a.c.fill(Stroke({m(0.03, 0.06), m(0.5, 0.58), m(0.97, 0.06)}, 1.0), shade(env, -0.45));
  a.c.fill(Stroke({m(0.03, 0.96), m(0.38, 0.48)}, 0.6), shade(env, -0.3));
  a.c.fill(Stroke({m(0.97, 0.96), m(0.62, 0.48)}, 0.6), shade(env, -0.3));
  Pt seal = m(0.5, 0.58);
  a.c.fill(Ellipse(seal.x, seal.y, 3.5, 3.5), Color::hex(0xc0392b));
}

// The owner's tag of a sale label: an emblem, and room for the amount in yellow.
void spriteSaleTag(const SpriteArgs& a) {
  Rect r = a.r;
  Color owner = a.p.color("owner", pal::gold);
  panel(a.c, {r.left + 8, r.top + 1, r.right, r.bottom - 1}, Color::hex(0x1e2a40), Color::hex(0x101724), pal::ink, 6,
        1);
  double cx = r.left + 9.0, cy = r.top + r.Height() / 2.0;
  a.c.fill(Ellipse(cx, cy, 9, 9), pal::ink);
  a.c.fill(Ellipse(cx, cy, 8, 8), radial({cx - 2, cy - 3}, 10, shade(owner, 0.45), shade(owner, -0.25)));
  icon(a.c, "dollar", {r.left + 3, r.top + 4, r.left + 16, r.top + 17}, shade(owner, -0.65));
}

// Toggle-on marker: a lit lamp with the toggle's symbol.
void spriteToggleMarker(const SpriteArgs& a) {
  Rect r = a.r;
  panel(a.c, r, Color::hex(0x9dff9a), Color::hex(0x2fae3e), pal::ink, 4, 1, Color::hex(0xe6ffe4));
  if (a.p.has("icon")) {
    int side = std::min(r.Width(), r.Height()) - 6;
    Rect ib{r.left + (r.Width() - side) / 2, r.top + 3, r.left + (r.Width() - side) / 2 + side, r.top + 3 + side};
    icon(a.c, a.p.str("icon"), ib, Color::hex(0x0d3d14));
  }
}

// A lit window of the street (one of its blinking lights).
void spriteLitWindow(const SpriteArgs& a) {
  Rect r = a.r;
  a.c.clearRect(r, Color::hex(0x3b3340));
  Rect glass = r.Inset(2);
  a.c.fill(RectShape(glass.left, glass.top, glass.right, glass.bottom),
           radial({glass.left + glass.Width() / 2.0, glass.top + glass.Height() / 2.0}, glass.Width() * 0.7,
                  Color::hex(0xfff2b0), Color::hex(0xf0a53c)));
  a.c.vline(r.left + r.Width() / 2, glass.top, glass.bottom, Color::hex(0x5a4a3a));
  a.c.hline(glass.left, glass.right, r.top + r.Height() / 2, Color::hex(0x5a4a3a));
}

// One picture of the animated shop sign: a neon arrow running along a dark board.
void spriteSignFrame(const SpriteArgs& a) {
  Rect r = a.r;
  int frame = a.p.integer("frame", 0);
  a.c.clearRect(r, Color::hex(0x2a1f33));
  a.c.frameRect(r, Color::hex(0xff5fa8));
  a.c.frameRect(r.Inset(1), Color::hex(0x5a2650));
  // The chevrons light up one by one from the left, go out from the left again, and with all
  // three dark the frame flashes: six pictures, each different, run forwards and back.
  constexpr bool kLit[6][3] = {{true, false, false}, {true, true, false},  {true, true, true},
                               {false, true, true},  {false, false, true}, {false, false, false}};
  const int f = std::clamp(frame, 0, 5);
  if (f == 5) a.c.frameRect(r, Color::hex(0xffd0ea));
  for (int i = 0; i < 3; ++i) {
    const bool on = kLit[f][i];
    Color col = on ? Color::hex(0x7ef7ff) : Color::hex(0x2f5a66);
    double x = r.left + 4 + i * 6;
    a.c.fill(Polygon({{x, r.top + 4.0}, {x + 4, r.top + 8.0}, {x, r.top + 12.0}, {x + 1.5, r.top + 8.0}}), col);
  }
}

namespace {

// The kinds this file draws.
const SpriteKinds kInterfaceKinds{
    {"button", spriteButton},
    {"close_box", spriteCloseBox},
    {"dialog_frame", spriteDialogFrame},
    {"ok_strip", spriteOkStrip},
    {"tooltip", spriteTooltip},
    {"name_bubble", spriteNameBubble},
    {"paper", spritePaper},
    {"paper_button", spritePaperButton},
    {"loading_frame", spriteLoadingFrame},
    {"loading_segment", spriteLoadingSegment},
    {"info_panel", spriteInfoPanel},
    {"slot", spriteSlot},
    {"star", spriteStar},
    {"window", spriteWindow},
    {"room_frame", spriteRoomFrame},
    {"room_button", spriteRoomButton},
    {"awards_panel", spriteAwardsPanel},
    {"light_window", spriteLightWindow},
    {"letter", spriteLetter},
    {"sale_tag", spriteSaleTag},
    {"toggle_marker", spriteToggleMarker},
    {"lit_window", spriteLitWindow},
    {"sign_frame", spriteSignFrame},
};

}  // namespace
