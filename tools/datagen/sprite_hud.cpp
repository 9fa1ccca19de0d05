// The status bar along the bottom of the in-game screen, and the pictures of
// its pressed buttons and lit laptop on the common sheet. Both are drawn from
// one table of screen positions, so a pressed picture always sits exactly on
// its button.
#include <cmath>
#include <map>

#include "art.h"
#include "glyphs.h"
#include "sprites.h"

namespace {

constexpr int kBarTop = 526;  // screen row where the bar's main panel starts
constexpr int kTabTop = 502;  // the small tab on the left above it
constexpr int kTabRight = 178;

struct HudButton {
  const char* icon;
  Rect hit{};  // screen pixels of the button face
};

// The buttons of the bar, by name, at their screen places (the pixels of the
// hit rectangles, whose left and top edges do not belong to them).
const std::map<std::string, HudButton>& Buttons() {
  static const std::map<std::string, HudButton> t = {
      {"statistics", {"chart", {365, 567, 391, 593}}}, {"normal", {"play", {397, 567, 423, 593}}},
      {"fast", {"fast", {428, 567, 453, 593}}},        {"pick", {"person", {456, 566, 483, 592}}},
      {"help", {"question", {487, 567, 513, 592}}},    {"options", {"gear", {517, 567, 543, 593}}},
  };
  return t;
}

// The bar's background colour at a screen point.
Color BarColor(int /*x*/, int y) {
  if (y < kBarTop) return Color{0, 0, 0, 0};
  if (y == kBarTop) return Color::Hex(0x0c1018);
  if (y == kBarTop + 1) return Color::Hex(0x7e8da8);
  double t = (y - kBarTop - 2) / 71.0;
  Color c = Mix(Color::Hex(0x46556f), Color::Hex(0x1f2838), t);
  if (y >= 599) c = Color::Hex(0x0c1018);
  return c;
}

// Paints the bar background into sheet rectangle r, whose top-left shows screen point (sx, sy).
void BarBackground(Canvas& c, const Rect& r, int sx, int sy) {
  for (int y = r.top; y < r.bottom; ++y)
    for (int x = r.left; x < r.right; ++x) {
      Color col = BarColor(sx + x - r.left, sy + y - r.top);
      if (col.a) c.Set(x, y, col);
    }
}

Rect ToSheet(const Rect& screen, const Rect& r, int sx, int sy) { return screen.Offset(r.left - sx, r.top - sy); }

void HudFace(Canvas& c, const Rect& face, const std::string& iconName, bool pressed) {
  Color base = Color::Hex(0x4e6790);
  ButtonFace(c, face, base, pressed, 4);
  int pad = 6;
  Rect ib = face.Inset(pad).Offset(pressed ? 1 : 0, pressed ? 1 : 0);
  int side = std::min(ib.Width(), ib.Height());
  Rect sq{ib.left + (ib.Width() - side) / 2, ib.top + (ib.Height() - side) / 2, 0, 0};
  sq.right = sq.left + side;
  sq.bottom = sq.top + side;
  Icon(c, iconName, sq.Offset(1, 1), Color{10, 14, 24, 170});
  Icon(c, iconName, sq, pressed ? Color::Hex(0xffe08a) : Color::Hex(0xeef3ff));
}

void Well(Canvas& c, const Rect& r, Color fill = Color::Hex(0x0d131f)) {
  Panel(c, r, Shade(fill, -0.2), fill, Color::Hex(0x070a10), 4, 1);
  c.Hline(r.left + 3, r.right - 3, r.bottom - 1, Color::Hex(0x6d7c98));
}

// The laptop button: a small notebook; lit when the pointer is on it.
void Laptop(Canvas& c, const Rect& r, bool lit) {
  UnitMap m(r);
  Pt a = m(0.12, 0.1), b = m(0.88, 0.62);
  c.Fill(RoundRect(a.x, a.y, b.x, b.y, 3), pal::ink);
  c.Fill(RoundRect(a.x + 1, a.y + 1, b.x - 1, b.y - 1, 2), Color::Hex(0x8f99ab));
  Pt s0 = m(0.2, 0.17), s1 = m(0.8, 0.56);
  Color top = lit ? Color::Hex(0x9ff3ff) : Color::Hex(0x24405e),
        bottom = lit ? Color::Hex(0x2fa7d8) : Color::Hex(0x142436);
  c.Fill(RectShape(s0.x, s0.y, s1.x, s1.y), Linear(s0, top, s1, bottom));
  if (lit) {
    for (int i = 0; i < 3; ++i)
      c.Fill(RectShape(s0.x + 4, s0.y + 5 + i * 6, s1.x - 6 - i * 5, s0.y + 7 + i * 6), Color::Hex(0xe9fdff));
  }
  c.Fill(Polygon({m(0.06, 0.64), m(0.94, 0.64), m(1.0, 0.84), m(0.0, 0.84)}), pal::ink);
  c.Fill(Polygon({m(0.08, 0.66), m(0.92, 0.66), m(0.97, 0.81), m(0.03, 0.81)}), Color::Hex(0xb3bccb));
  for (int k = 0; k < 7; ++k) {
    Pt q = m(0.16 + k * 0.1, 0.7);
    c.Fill(RectShape(q.x, q.y, q.x + 3, q.y + 2), Color::Hex(0x5d6677));
  }
  if (lit) c.Fill(Ellipse(m(0.5, 0.9).x, m(0.5, 0.9).y, m.Sx(0.4), m.Sy(0.05)), Color{120, 230, 255, 120});
}

}  // namespace

// The whole status bar sheet; the sprite's rectangle shows the screen from (0, 450).
void SpriteStatusBar(const SpriteArgs& a) {
  Canvas& c = a.c;
  const int sx = 0, sy = 450;
  const Rect r = a.r;
  auto S = [&](int l, int t, int rr, int b) { return ToSheet({l, t, rr, b}, r, sx, sy); };

  // The tab above the bar's left end, with its small indicators and toggles.
  Rect tab = S(0, kTabTop, kTabRight, kBarTop + 6);
  Panel(c, tab, Color::Hex(0x4b5b77), Color::Hex(0x39465d), Color::Hex(0x0c1018), 7, 1, Color::Hex(0x8f9eb8));
  BarBackground(c, S(0, kBarTop, 800, 600), sx, kBarTop);

  // Research: a small display for the days until the running research is paid.
  Well(c, S(12, 507, 62, 526));
  Icon(c, "flask", S(14, 509, 22, 524), Color::Hex(0x7fd6ff));
  // Bank and project hover spots.
  Well(c, S(66, 507, 85, 526), Color::Hex(0x1d2b44));
  Icon(c, "bank", S(68, 509, 83, 524), Color::Hex(0xd9e2f2));
  Well(c, S(86, 507, 103, 526), Color::Hex(0x1d2b44));
  Icon(c, "document", S(87, 509, 102, 524), Color::Hex(0xd9e2f2));
  // The three toggles (their lit markers are drawn by the game over them).
  struct Toggle {
    Rect face{};
    const char* icon;
  } toggles[] = {{{107, 511, 120, 527}, "document"}, {{122, 511, 147, 528}, "slow"}, {{149, 511, 174, 528}, "mail"}};
  for (const Toggle& t : toggles) {
    Rect f = S(t.face.left, t.face.top, t.face.right, t.face.bottom);
    Panel(c, f, Color::Hex(0x687896), Color::Hex(0x3e4a62), pal::ink, 4, 1, Color::Hex(0xa6b4cc));
    int side = std::min(f.Width(), f.Height()) - 6;
    Rect ib{f.left + (f.Width() - side) / 2, f.top + 3, f.left + (f.Width() - side) / 2 + side, f.top + 3 + side};
    Icon(c, t.icon, ib, Color::Hex(0xe6ecf8));
  }

  // Company logo, money and date.
  Well(c, S(2, 532, 63, 598));
  Well(c, S(88, 538, 272, 563));
  Well(c, S(88, 568, 272, 593));
  // The item grid of three by two cells.
  Well(c, S(276, 539, 360, 597), Color::Hex(0x151d2e));
  for (int col = 0; col < 3; ++col)
    for (int row = 0; row < 2; ++row) {
      Rect cell = S(279 + 26 * col, 542 + 25 * row, 305 + 26 * col, 567 + 25 * row);
      Panel(c, cell, Color::Hex(0x223050), Color::Hex(0x1a2540), Color::Hex(0x3a4a6a), 3, 1);
    }
  // The clock: a display of four digit cells and a colon. The game draws the hour's and the
  // minute's digits right-aligned on a 17-pixel pitch from x 265 and 318, so the cells lie at
  // x 435, 452 (hours) and 488, 505 (minutes), y 532; every cell shows all its segments unlit in
  // one faint ghost, the same in each cell, so that no unlit segment reads as part of a digit.
  Well(c, S(428, 529, 523, 552), Color::Hex(0x061208));
  {
    const Color unlit = Color::Hex(0x081609);
    const int cells[4] = {435, 452, 488, 505};
    for (int cell : cells) {
      for (int seg = 0; seg < 7; ++seg) {
        const SegmentRect& g = DisplaySegments()[seg];
        c.ClearRect(S(cell + g.left, 532 + g.top, cell + g.right, 532 + g.bottom), unlit);
      }
    }
    // The colon, midway between the hours' ones (to x 462) and the minutes' tens (from x 488).
    for (int i = 0; i < 2; ++i) c.ClearRect(S(474, 535 + 6 * i, 476, 537 + 6 * i), Color::Hex(0x7dff95));
  }
  // The buttons.
  for (const auto& [name, b] : Buttons()) HudFace(c, ToSheet(b.hit, r, sx, sy), b.icon, false);
  // The laptop.
  Laptop(c, S(578, 534, 630, 597), false);
  // The mailbox: six slots.
  Well(c, S(636, 531, 770, 598), Color::Hex(0x151d2e));
  const int px[3] = {640, 681, 722}, py[2] = {535, 565};
  for (int row = 0; row < 2; ++row)
    for (int col = 0; col < 3; ++col) {
      Rect slot = S(px[col] + 2, py[row] + 1, px[col] + 41, py[row] + 29);
      Panel(c, slot, Color::Hex(0x0b111c), Color::Hex(0x1c2740), Color::Hex(0x3a4a6a), 3, 1);
    }
  // Rivets at the right end.
  for (int i = 0; i < 2; ++i) {
    Rect rv = S(780, 545 + 30 * i, 788, 553 + 30 * i);
    c.Fill(Ellipse(rv.left + 4.0, rv.top + 4.0, 3.5, 3.5), Color::Hex(0x8f9eb8));
    c.Fill(Ellipse(rv.left + 4.5, rv.top + 4.5, 2, 2), Color::Hex(0x2a3448));
  }
}

// A button of the status bar, pressed (button=statistics, normal, fast, pick,
// help or options), or the lit laptop (button=laptop); screen=X,Y is the
// screen point where the game draws the picture's top-left corner. With
// opaque=yes the bar behind the button is painted too.
void SpriteHudPressed(const SpriteArgs& a) {
  std::string name = a.p.Need("button");
  std::string sc = a.p.Need("screen");
  size_t comma = sc.find(',');
  if (comma == std::string::npos) a.p.Fail("screen must be X,Y");
  int sx = std::stoi(sc.substr(0, comma)), sy = std::stoi(sc.substr(comma + 1));
  if (a.p.Flag("opaque")) BarBackground(a.c, a.r, sx, sy);
  if (name == "laptop") {
    Laptop(a.c, ToSheet({578, 534, 630, 597}, a.r, sx, sy), true);
    return;
  }
  auto it = Buttons().find(name);
  if (it == Buttons().end()) a.p.Fail("no status-bar button " + name);
  HudFace(a.c, ToSheet(it->second.hit, a.r, sx, sy), it->second.icon, true);
}

namespace {

// The kinds this file draws.
const SpriteKinds kHudKinds{
    {"status_bar", SpriteStatusBar},
    {"hud_pressed", SpriteHudPressed},
};

}  // namespace
