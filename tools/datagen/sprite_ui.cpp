// Interface pieces of the common sheet: frames, papers, bubbles, buttons,
// the loading bar and the small signs of the street.
#include <algorithm>
#include <cmath>

#include "art.h"
#include "sprites.h"

namespace {

constexpr double kPi = 3.14159265358979323846;

// A rectangle given relative to the sprite's rectangle as "x0,y0,x1,y1".
Rect SubRect(const SpriteArgs& a, const std::string& key, Rect def) {
  if (!a.p.Has(key)) return def.Offset(a.r.left, a.r.top);
  int v[4];
  std::string s = a.p.Str(key);
  size_t pos = 0;
  for (int i = 0; i < 4; ++i) {
    size_t comma = s.find(',', pos);
    try {
      v[i] = std::stoi(s.substr(pos, comma == std::string::npos ? std::string::npos : comma - pos));
    } catch (const std::exception&) {
      a.p.Fail(key + " must be x0,y0,x1,y1");
    }
    if (comma == std::string::npos && i < 3) a.p.Fail(key + " must be x0,y0,x1,y1");
    pos = comma + 1;
  }
  return Rect{v[0], v[1], v[2], v[3]}.Offset(a.r.left, a.r.top);
}

// The dark-blue body shared by the dialog and window frames.
void FramedBody(Canvas& c, const Rect& r, double radius) {
  Panel(c, r, pal::uiLight, pal::uiMid, pal::ink, radius, 1, pal::uiHigh);
  Rect in = r.Inset(4);
  Panel(c, in, Shade(pal::uiMid, -0.05), Shade(pal::uiMid, -0.2), Shade(pal::uiDark, -0.2), radius - 3, 1);
}

}  // namespace

// Kinds of this file that its other drawings reuse.
void SpriteCloseBox(const SpriteArgs& a);
void SpriteRoomButton(const SpriteArgs& a);

// The close box at the sub-rectangle named by `key`, when the element gives one.
static void CloseBoxAt(const SpriteArgs& a, const char* key) {
  if (!a.p.Has(key)) return;
  Params plain(a.p.Where());
  SpriteCloseBox(SpriteArgs{a.c, SubRect(a, key, {}), plain, a.key});
}

// A button face with an optional icon or label; `face` colour, `pressed`,
// the face inside the sprite rectangle given by at=x0,y0,x1,y1.
void SpriteButton(const SpriteArgs& a) {
  Rect f = SubRect(a, "at", Rect{0, 0, a.r.Width(), a.r.Height()});
  bool pressed = a.p.Flag("pressed");
  Color face = a.p.Colour("face", Color::Hex(0x4d6fa8));
  ButtonFace(a.c, f, face, pressed, a.p.Number("radius", 4));
  int sink = pressed ? 1 : 0;
  if (a.p.Has("icon")) {
    int pad = a.p.Integer("padding", std::max(2, std::min(f.Width(), f.Height()) / 5));
    Rect ib = f.Inset(pad).Offset(sink, sink);
    int side = std::min(ib.Width(), ib.Height());
    Rect sq{ib.left + (ib.Width() - side) / 2, ib.top + (ib.Height() - side) / 2, 0, 0};
    sq.right = sq.left + side;
    sq.bottom = sq.top + side;
    Color ic = a.p.Colour("icon_color", pal::white);
    Icon(a.c, a.p.Str("icon"), sq.Offset(1, 1), Shade(face, -0.6).WithAlpha(180));
    Icon(a.c, a.p.Str("icon"), sq, ic);
  }
  if (a.p.Has("text") && a.p.Flag("label")) {
    // The menus' words, written as the game writes the labels it puts on a plain face itself: its
    // 16-pixel sans without smoothing, black and then white a pixel right and down.
    FontSpec fs;
    fs.cellHeight = 16;
    fs.crisp = true;
    Text(a.c, f.Offset(sink - 1, sink - 1), a.p.Str("text"), fs, Color::Hex(0x000000), Align::Center);
    Text(a.c, f.Offset(sink, sink), a.p.Str("text"), fs, pal::white, Align::Center);
  } else if (a.p.Has("text")) {
    FontSpec fs;
    fs.size = a.p.Integer("size", 12);
    fs.bold = true;
    Text(a.c, f.Offset(sink, sink), a.p.Str("text"), fs, pal::white, Align::Center, pal::ink);
  }
}

// The close box of papers and windows: a small square with a cross; lit=yes is its highlight.
// pressed=yes shows it held down. The box fills its square (radius 1), so an
// opaque highlight covers it exactly.
void SpriteCloseBox(const SpriteArgs& a) {
  bool lit = a.p.Flag("lit"), pressed = a.p.Flag("pressed");
  Color face = lit ? Color::Hex(0xe0574a) : Color::Hex(0x9c3b35);
  if (pressed) face = Shade(face, -0.25);
  Panel(a.c, a.r, Shade(face, pressed ? -0.1 : 0.25), Shade(face, pressed ? 0.1 : -0.2), pal::ink,
        a.p.Number("radius", 1), 1, pressed ? Color{0, 0, 0, 0} : Shade(face, 0.6));
  Rect in = a.r.Inset(std::max(3, a.r.Width() / 5)).Offset(pressed ? 1 : 0, pressed ? 1 : 0);
  Icon(a.c, "close", in, lit ? pal::white : Color::Hex(0xf3d6d2));
}

// The face of the dialogs' OK, yes and no: the front end's menu buttons', a rounded blue face.
const Color kDialogButtonFace = Color::Hex(0x3f6fb0);
constexpr double kDialogButtonRadius = 8;

// The standard dialog frame; its two question buttons at no=... and yes=...
void SpriteDialogFrame(const SpriteArgs& a) {
  FramedBody(a.c, a.r, 10);
  // A title ribbon along the top.
  Rect band{a.r.left + 10, a.r.top + 8, a.r.right - 10, a.r.top + 22};
  Panel(a.c, band, Shade(pal::uiLight, 0.1), pal::uiMid, Color{0, 0, 0, 0}, 4);
  UnitMap m(band);
  for (int i = 0; i < 3; ++i) a.c.Fill(StarShape({band.left + 12.0 + i * 12, band.top + 7.0}, 4, 1.8, 5), pal::gold);
  for (const char* key : {"no", "yes"}) {
    if (!a.p.Has(key)) continue;
    Rect b = SubRect(a, key, {});
    ButtonFace(a.c, b, kDialogButtonFace, false, kDialogButtonRadius);
  }
}

// A plain panel the size of the sprite: the OK strip behind a notice's button.
void SpriteOkStrip(const SpriteArgs& a) {
  Rect b = SubRect(a, "ok", {});
  ButtonFace(a.c, b, kDialogButtonFace, false, kDialogButtonRadius);
}

// The tooltip bubble; with tab=yes a wider bubble whose extra part is a tab at the right.
void SpriteTooltip(const SpriteArgs& a) {
  Rect body = SubRect(a, "body", Rect{0, 0, a.r.Width(), a.r.Height()});
  Color fillc = Color::Hex(0x24406b);
  if (a.p.Has("tab")) {
    Rect tab = SubRect(a, "tab", {});
    Panel(a.c, tab, Color::Hex(0xf2c14e), Color::Hex(0xc88a1e), pal::ink, 6, 1);
    Icon(a.c, "star", tab.Inset(4).Offset(2, 0), Color::Hex(0x6b3f05));
  }
  Panel(a.c, body, Shade(fillc, 0.25), Shade(fillc, -0.1), pal::ink, 8, 1, Shade(fillc, 0.6));
}

// The name bubble of the research lab, which the game draws twice, 70 pixels apart, behind one
// name: a flat pill whose every row is one colour from end to end, so that the second copy
// continues the first without a seam and the two make one bubble. Hard edges, no tail: a tail
// or an outline would show twice.
void SpriteNameBubble(const SpriteArgs& a) {
  const Rect r = a.r;
  const int h = r.Height(), radius = std::min(7, h / 2);
  const Color fillc = a.p.Colour("fill", Color::Hex(0x1f3357));
  const Color topc = a.p.Colour("top", Color::Hex(0x4a6694));
  const Color bottomc = a.p.Colour("bottom", Color::Hex(0x0e1626));
  for (int y = 0; y < h; ++y) {
    // How far the rounded ends cut into this row.
    const double dy = y < radius ? radius - y - 0.5 : (y >= h - radius ? y - (h - radius) + 0.5 : 0);
    const int inset = dy > 0 ? radius - static_cast<int>(std::floor(std::sqrt(radius * radius - dy * dy) + 0.5)) : 0;
    const Color rowc = y == 0 ? topc : (y == h - 1 ? bottomc : fillc);
    a.c.ClearRect({r.left + inset, r.top + y, r.right - inset, r.top + y + 1}, rowc);
  }
}

// Writing paper (letters, statements, notices); pin=yes adds a pin at the top,
// close=x0,y0,x1,y1 a close button.
void SpritePaper(const SpriteArgs& a) {
  Rect r = a.r;
  Color paperc = a.p.Colour("color", Color::Hex(0xeef1f6));
  // A soft shadow below and to the right.
  a.c.Fill(RoundRect(r.left + 3, r.top + 3, r.right, r.bottom, 6), Color{20, 24, 34, 170});
  Rect sheet{r.left, r.top, r.right - 3, r.bottom - 3};
  Panel(a.c, sheet, paperc, paperc, Shade(paperc, -0.45), 5, 1);
  // A thin coloured rule under the heading area and a letterhead mark.
  if (a.p.Flag("letterhead")) {
    int y = sheet.top + a.p.Integer("rule", 42);
    a.c.Fill(RectShape(sheet.left + 12, y, sheet.right - 12, y + 2), Color::Hex(0x8ea6cf));
    a.c.Fill(StarShape({sheet.right - 24.0, sheet.top + 22.0}, 10, 4.2, 5), Color::Hex(0xd9b24a));
  }
  if (a.p.Flag("pin")) {
    double cx = sheet.left + sheet.Width() / 2.0, cy = sheet.top + 10;
    a.c.Fill(Ellipse(cx + 2, cy + 3, 7, 5), Color{40, 40, 40, 90});
    a.c.Fill(Ellipse(cx, cy, 7, 7), Radial({cx - 2, cy - 2}, 8, Color::Hex(0xff8a7a), Color::Hex(0xb3261e)));
  }
  if (a.p.Has("close") && a.p.Str("close_style") == "box") {
    CloseBoxAt(a, "close");
  } else if (a.p.Has("close")) {
    Rect b = SubRect(a, "close", {});
    ButtonFace(a.c, b, Color::Hex(0x4d6fa8), a.p.Flag("pressed"), 4);
    Rect ib = b.Inset(std::max(2, b.Height() / 4));
    int side = std::min(ib.Width(), ib.Height());
    Icon(a.c, "close",
         {ib.left + (ib.Width() - side) / 2, ib.top, ib.left + (ib.Width() - side) / 2 + side, ib.top + side},
         pal::white);
  }
}

// A pressed close button of a paper on its own (keyed around it).
void SpritePaperButton(const SpriteArgs& a) {
  Rect b = SubRect(a, "at", Rect{0, 0, a.r.Width(), a.r.Height()});
  ButtonFace(a.c, b, Color::Hex(0x4d6fa8), true, 4);
  Rect ib = b.Inset(std::max(2, b.Height() / 4)).Offset(1, 1);
  int side = std::min(ib.Width(), ib.Height());
  Icon(a.c, "close",
       {ib.left + (ib.Width() - side) / 2, ib.top, ib.left + (ib.Width() - side) / 2 + side, ib.top + side},
       pal::white);
}

// The frame of the loading bar and one segment of it.
void SpriteLoadingFrame(const SpriteArgs& a) {
  // Drawn opaque: no corner may stay transparent.
  a.c.ClearRect(a.r, Color::Hex(0x141a26));
  Panel(a.c, a.r, Color::Hex(0x46546c), Color::Hex(0x232b3a), pal::ink, 4, 1, Color::Hex(0x8090aa));
  // The trough ends where the game's last segment does (34 segments of 7 pixels at a pitch of 8
  // from x 2 of the frame, the last one ending at x 273); a small clock face fills the rest.
  Rect well{a.r.left + 2, a.r.top + 2, std::min(a.r.right - 2, a.r.left + 275), a.r.bottom - 2};
  a.c.ClearRect(well, Color::Hex(0x0d121b));
  a.c.Bevel(well, Color::Hex(0x06090e), Color::Hex(0x2a3446));
  if (well.right < a.r.right - 12) {
    const int side = a.r.Height() - 6;
    const int cx = (well.right + a.r.right) / 2;
    Icon(a.c, "clock", {cx - side / 2, a.r.top + 3, cx - side / 2 + side, a.r.top + 3 + side}, Color::Hex(0xc8d4e8));
  }
}

void SpriteLoadingSegment(const SpriteArgs& a) {
  a.c.GradientRect(a.r, Color::Hex(0xffe08a), Color::Hex(0xe08a12));
  a.c.Hline(a.r.left, a.r.right, a.r.top, Color::Hex(0xfff4cc));
  a.c.Hline(a.r.left, a.r.right, a.r.bottom - 1, Color::Hex(0x9a5208));
}

// The status bar's information panel: a dark glass panel.
void SpriteInfoPanel(const SpriteArgs& a) {
  Panel(a.c, a.r, Color::Hex(0x2a3a58), Color::Hex(0x141d2e), pal::ink, 7, 1, Color::Hex(0x7d93bd));
  a.c.Fill(RectShape(a.r.left + 12, a.r.top + 20, a.r.right - 12, a.r.top + 21), Color::Hex(0x3c5078));
}

// An item slot: a sunken square.
void SpriteSlot(const SpriteArgs& a) {
  Rect s = SubRect(a, "at", Rect{0, 0, a.r.Width(), a.r.Height()});
  Panel(a.c, s, Color::Hex(0x141c2c), Color::Hex(0x24324c), pal::ink, 5, 1);
  a.c.Fill(RoundRect(s.left + 3, s.bottom - 3, s.right - 3, s.bottom - 2, 0), Color::Hex(0x5a6f98));
}

// A gold star (ratings and skills).
void SpriteStar(const SpriteArgs& a) {
  double cx = a.r.left + a.r.Width() / 2.0, cy = a.r.top + a.r.Height() / 2.0 + 0.7;
  double R = std::min(a.r.Width(), a.r.Height()) / 2.0;
  a.c.Fill(StarShape({cx, cy}, R, R * 0.45, 5), pal::ink);
  a.c.Fill(StarShape({cx, cy}, R - 1.4, (R - 1.4) * 0.45, 5),
           Linear({0, cy - R}, Color::Hex(0xfff1a8), {0, cy + R}, Color::Hex(0xe09a16)));
}

// A window with a title bar (the person window); close=... gives its close box.
void SpriteWindow(const SpriteArgs& a) {
  FramedBody(a.c, a.r, 8);
  Rect bar{a.r.left + 5, a.r.top + 5, a.r.right - 5, a.r.top + 26};
  Panel(a.c, bar, Color::Hex(0x5b79b0), Color::Hex(0x2f4670), Shade(pal::uiDark, -0.2), 4, 1);
  CloseBoxAt(a, "close");
  // Wells behind the pictures the window shows.
  for (const char* key : {"well1", "well2", "well3", "well4"}) {
    if (!a.p.Has(key)) continue;
    Rect w = SubRect(a, key, {});
    Panel(a.c, w, Color::Hex(0x18223a), Color::Hex(0x26365a), pal::ink, 4, 1);
  }
}

// A framed room dialog (the rooms of the company building): the text area,
// an item slot, and the use and leave buttons.
void SpriteRoomFrame(const SpriteArgs& a) {
  FramedBody(a.c, a.r, 10);
  Rect slot = SubRect(a, "slot", {});
  Panel(a.c, slot, Color::Hex(0x141c2c), Color::Hex(0x24324c), pal::ink, 6, 1);
  for (int i = 0; i < 4; ++i) {
    double t = i / 3.0;
    a.c.Fill(RectShape(slot.left + 8 + t * (slot.Width() - 16), slot.bottom - 8,
                       slot.left + 10 + t * (slot.Width() - 16), slot.bottom - 6),
             Color::Hex(0x5a6f98));
  }
  for (const char* key : {"use", "leave"}) {
    Rect b = SubRect(a, key, {});
    Params bp(a.p.Where());
    bp.Set("icon", key == std::string("use") ? "hand" : "exit");
    SpriteArgs sub{a.c, b, bp, a.key};
    SpriteRoomButton(sub);
  }
}

// The use (hand) and leave (door) buttons of a room dialog.
void SpriteRoomButton(const SpriteArgs& a) {
  Rect b = SubRect(a, "at", Rect{0, 0, a.r.Width(), a.r.Height()});
  bool pressed = a.p.Flag("pressed");
  bool use = a.p.Str("icon") == "hand";
  Color face = use ? Color::Hex(0x3f8f4e) : Color::Hex(0xa8473d);
  ButtonFace(a.c, b, face, pressed, 5);
  Rect ib = b.Inset(7).Offset(pressed ? 1 : 0, pressed ? 1 : 0);
  if (use) {
    Icon(a.c, "play", ib, pal::white);
  } else {
    // A door with an arrow out of it.
    UnitMap m(ib);
    Pt d0 = m(0.12, 0.08), d1 = m(0.6, 0.92);
    a.c.Fill(RoundRect(d0.x, d0.y, d1.x, d1.y, 1), pal::white);
    Pt k = m(0.48, 0.5);
    a.c.Fill(Ellipse(k.x, k.y, m.S(0.05), m.S(0.05)), face);
    a.c.Fill(
        Polygon({m(0.5, 0.38), m(0.76, 0.38), m(0.76, 0.26), m(0.98, 0.5), m(0.76, 0.74), m(0.76, 0.62), m(0.5, 0.62)}),
        Color::Hex(0xffe08a));
  }
}

// The year's awards panel: heading, three places with medals, a close button.
void SpriteAwardsPanel(const SpriteArgs& a) {
  Rect r = a.r;
  a.c.ClearRect(r, Color::Hex(0x1b2536));
  a.c.Fill(RectShape(r.left, r.top, r.right, r.bottom),
           Linear({0, static_cast<double>(r.top)}, Color::Hex(0x3a2a5e), {0, static_cast<double>(r.bottom)},
                  Color::Hex(0x141a2c)));
  // Rays behind the heading.
  Pt c0{r.left + r.Width() / 2.0, r.top + 58.0};
  for (int i = 0; i < 18; ++i) {
    double a0 = kPi * i / 9.0, a1 = a0 + kPi / 24;
    a.c.Fill(Polygon({c0,
                      {c0.x + 400 * std::cos(a0), c0.y + 400 * std::sin(a0)},
                      {c0.x + 400 * std::cos(a1), c0.y + 400 * std::sin(a1)}}),
             Color{255, 220, 140, 18});
  }
  a.c.FrameRect(r, Color::Hex(0xd9a640), 2);
  a.c.FrameRect(r.Inset(3), Color::Hex(0x6b4c1a), 1);
  FontSpec h;
  h.size = 30;
  h.bold = true;
  Rect head{r.left, r.top + 20, r.right, r.top + 60};
  TextMask m = RenderText(h, a.p.Str("title", "Games of the Year"));
  int x = head.left + (head.Width() - m.width) / 2, y = head.top + (head.Height() - m.height) / 2;
  DrawMaskOutline(a.c, m, x, y, Color::Hex(0x2a1a04), 2);
  DrawMaskGradient(a.c, m, x, y, Color::Hex(0xfff3b0), Color::Hex(0xe09a16));
  FontSpec sub;
  sub.size = 14;
  Text(a.c, {r.left, r.top + 62, r.right, r.top + 82}, a.p.Str("subtitle", "The best-rated releases of the year"), sub,
       Color::Hex(0xd8cfe8), Align::Center);
  const Color medal[3] = {Color::Hex(0xf2c14e), Color::Hex(0xc9d1dc), Color::Hex(0xc98a4e)};
  const char* place[3] = {"1", "2", "3"};
  for (int i = 0; i < 3; ++i) {
    int rowY = r.top + a.p.Integer("first_row", 151) + 40 * i;  // the title's row
    Rect plate{r.left + 44, rowY - 8, r.right - 28, rowY + 24};
    Panel(a.c, plate, Color{255, 255, 255, 26}, Color{255, 255, 255, 10}, Color{255, 230, 160, 70}, 8, 1);
    double mx = r.left + 86, my = rowY + 8;
    a.c.Fill(Polygon({{mx - 9, my - 22}, {mx - 3, my - 22}, {mx + 2, my - 8}, {mx - 4, my - 8}}), Color::Hex(0x3d6fd0));
    a.c.Fill(Polygon({{mx + 9, my - 22}, {mx + 3, my - 22}, {mx - 2, my - 8}, {mx + 4, my - 8}}), Color::Hex(0xd03d4a));
    a.c.Fill(Ellipse(mx, my, 12, 12), pal::ink);
    a.c.Fill(Ellipse(mx, my, 11, 11), Radial({mx - 3, my - 3}, 14, Shade(medal[i], 0.5), Shade(medal[i], -0.25)));
    FontSpec n;
    n.size = 14;
    n.bold = true;
    Text(a.c,
         {static_cast<int>(mx) - 11, static_cast<int>(my) - 11, static_cast<int>(mx) + 12, static_cast<int>(my) + 12},
         place[i], n, Color::Hex(0x3a2a0a));
  }
  CloseBoxAt(a, "close");
}

// A light window panel (the bank overview): heading bands and a close box.
void SpriteLightWindow(const SpriteArgs& a) {
  Rect r = a.r;
  Panel(a.c, r, Color::Hex(0xcfd8e6), Color::Hex(0xaebbd0), pal::ink, 8, 1, pal::white);
  Rect in = r.Inset(5);
  Panel(a.c, in, Color::Hex(0xf3f5f9), Color::Hex(0xe4e9f1), Color::Hex(0x7f8ea8), 5, 1);
  for (const char* key : {"band1", "band2", "band3"}) {
    if (!a.p.Has(key)) continue;
    Rect b = SubRect(a, key, {});
    Panel(a.c, b, Color::Hex(0xc9d6ec), Color::Hex(0xb4c5e2), Color{0, 0, 0, 0}, 3);
  }
  if (a.p.Has("divider")) {
    Rect d = SubRect(a, "divider", {});
    a.c.Fill(RectShape(d.left, d.top, d.right, d.bottom), Color::Hex(0x9aa8c0));
  }
  CloseBoxAt(a, "close");
}

// The mailbox's letter (lit=yes: under the pointer).
void SpriteLetter(const SpriteArgs& a) {
  bool lit = a.p.Flag("lit");
  Rect r = a.r.Inset(2);
  Color env = lit ? Color::Hex(0xfff6d8) : Color::Hex(0xe8e2d2);
  if (lit) a.c.Fill(RoundRect(a.r.left, a.r.top, a.r.right, a.r.bottom, 5), Color{255, 214, 90, 255});
  Panel(a.c, r, env, Shade(env, -0.12), pal::ink, 2, 1);
  UnitMap m(r);
  a.c.Fill(Stroke({m(0.03, 0.06), m(0.5, 0.58), m(0.97, 0.06)}, 1.0), Shade(env, -0.45));
  a.c.Fill(Stroke({m(0.03, 0.96), m(0.38, 0.48)}, 0.6), Shade(env, -0.3));
  a.c.Fill(Stroke({m(0.97, 0.96), m(0.62, 0.48)}, 0.6), Shade(env, -0.3));
  Pt seal = m(0.5, 0.58);
  a.c.Fill(Ellipse(seal.x, seal.y, 3.5, 3.5), Color::Hex(0xc0392b));
}

// The owner's tag of a sale label: an emblem, and room for the amount in yellow.
void SpriteSaleTag(const SpriteArgs& a) {
  Rect r = a.r;
  Color owner = a.p.Colour("owner", pal::gold);
  Panel(a.c, {r.left + 8, r.top + 1, r.right, r.bottom - 1}, Color::Hex(0x1e2a40), Color::Hex(0x101724), pal::ink, 6,
        1);
  double cx = r.left + 9.0, cy = r.top + r.Height() / 2.0;
  a.c.Fill(Ellipse(cx, cy, 9, 9), pal::ink);
  a.c.Fill(Ellipse(cx, cy, 8, 8), Radial({cx - 2, cy - 3}, 10, Shade(owner, 0.45), Shade(owner, -0.25)));
  Icon(a.c, "dollar", {r.left + 3, r.top + 4, r.left + 16, r.top + 17}, Shade(owner, -0.65));
}

// Toggle-on marker: a lit lamp with the toggle's symbol.
void SpriteToggleMarker(const SpriteArgs& a) {
  Rect r = a.r;
  Panel(a.c, r, Color::Hex(0x9dff9a), Color::Hex(0x2fae3e), pal::ink, 4, 1, Color::Hex(0xe6ffe4));
  if (a.p.Has("icon")) {
    int side = std::min(r.Width(), r.Height()) - 6;
    Rect ib{r.left + (r.Width() - side) / 2, r.top + 3, r.left + (r.Width() - side) / 2 + side, r.top + 3 + side};
    Icon(a.c, a.p.Str("icon"), ib, Color::Hex(0x0d3d14));
  }
}

// A lit window of the street (one of its blinking lights).
void SpriteLitWindow(const SpriteArgs& a) {
  Rect r = a.r;
  a.c.ClearRect(r, Color::Hex(0x3b3340));
  Rect glass = r.Inset(2);
  a.c.Fill(RectShape(glass.left, glass.top, glass.right, glass.bottom),
           Radial({glass.left + glass.Width() / 2.0, glass.top + glass.Height() / 2.0}, glass.Width() * 0.7,
                  Color::Hex(0xfff2b0), Color::Hex(0xf0a53c)));
  a.c.Vline(r.left + r.Width() / 2, glass.top, glass.bottom, Color::Hex(0x5a4a3a));
  a.c.Hline(glass.left, glass.right, r.top + r.Height() / 2, Color::Hex(0x5a4a3a));
}

// One picture of the animated shop sign: a neon arrow running along a dark board.
void SpriteSignFrame(const SpriteArgs& a) {
  Rect r = a.r;
  int frame = a.p.Integer("frame", 0);
  a.c.ClearRect(r, Color::Hex(0x2a1f33));
  a.c.FrameRect(r, Color::Hex(0xff5fa8));
  a.c.FrameRect(r.Inset(1), Color::Hex(0x5a2650));
  // The chevrons light up one by one from the left, go out from the left again, and with all
  // three dark the frame flashes: six pictures, each different, run forwards and back.
  constexpr bool kLit[6][3] = {{true, false, false}, {true, true, false},  {true, true, true},
                               {false, true, true},  {false, false, true}, {false, false, false}};
  const int f = std::clamp(frame, 0, 5);
  if (f == 5) a.c.FrameRect(r, Color::Hex(0xffd0ea));
  for (int i = 0; i < 3; ++i) {
    const bool on = kLit[f][i];
    Color col = on ? Color::Hex(0x7ef7ff) : Color::Hex(0x2f5a66);
    double x = r.left + 4 + i * 6;
    a.c.Fill(Polygon({{x, r.top + 4.0}, {x + 4, r.top + 8.0}, {x, r.top + 12.0}, {x + 1.5, r.top + 8.0}}), col);
  }
}

namespace {

// The kinds this file draws.
const SpriteKinds kInterfaceKinds{
    {"button", SpriteButton},
    {"close_box", SpriteCloseBox},
    {"dialog_frame", SpriteDialogFrame},
    {"ok_strip", SpriteOkStrip},
    {"tooltip", SpriteTooltip},
    {"name_bubble", SpriteNameBubble},
    {"paper", SpritePaper},
    {"paper_button", SpritePaperButton},
    {"loading_frame", SpriteLoadingFrame},
    {"loading_segment", SpriteLoadingSegment},
    {"info_panel", SpriteInfoPanel},
    {"slot", SpriteSlot},
    {"star", SpriteStar},
    {"window", SpriteWindow},
    {"room_frame", SpriteRoomFrame},
    {"room_button", SpriteRoomButton},
    {"awards_panel", SpriteAwardsPanel},
    {"light_window", SpriteLightWindow},
    {"letter", SpriteLetter},
    {"sale_tag", SpriteSaleTag},
    {"toggle_marker", SpriteToggleMarker},
    {"lit_window", SpriteLitWindow},
    {"sign_frame", SpriteSignFrame},
};

}  // namespace
