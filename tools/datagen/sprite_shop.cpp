// The town's game shop: the shop floor with its ceiling display, the chart boards, the magazine
// rack and the shelves of the assortment, painted whole so that the animation's frames and the
// flickering tube are pieces of the same picture; the shelf view of the assortment.
#include <cmath>
#include <string>

#include "art.h"
#include "art_kit.h"
#include "sprites.h"

namespace {

// A solid arrow head pointing up or down, filling the box.
void ArrowHead(Canvas& c, Rect b, bool up, Color col) {
  const double l = b.left, r = b.right, t = b.top, bt = b.bottom, cx = (l + r) / 2.0;
  if (up) {
    c.Fill(Polygon({{cx, t}, {r, bt}, {l, bt}}), col);
  } else {
    c.Fill(Polygon({{l, t}, {r, t}, {cx, bt}}), col);
  }
}

const Color kBoxColours[] = {Color::Hex(0xc8382e), Color::Hex(0x2f6fc0), Color::Hex(0x3c9a4a), Color::Hex(0xe0a020),
                             Color::Hex(0x7a3fa0), Color::Hex(0x1f8f9a), Color::Hex(0xd05a8a), Color::Hex(0x404858)};

// A game box standing on a shelf, its foot at (x, foot): a coloured cover with a picture panel and a
// title band.
void GameBox(Canvas& c, double x, double foot, double w, double h, Color cover, Rng& rng) {
  FilledRect(c, x, foot - h, x + w, foot, Shade(cover, -0.1));
  FilledRect(c, x + 1, foot - h + 1, x + w - 1, foot - 1, Linear({x, foot - h}, Shade(cover, 0.25), {x, foot}, cover));
  FilledRect(c, x + 2, foot - h + 3, x + w - 2, foot - h + 3 + h * 0.18, Color{255, 255, 255, 170});
  const double py = foot - h * 0.68;
  FilledRect(c, x + 3, py, x + w - 3, py + h * 0.42, Shade(cover, -0.45));
  c.Fill(Ellipse(x + w * 0.5, py + h * 0.22, w * 0.22, h * 0.13), kBoxColours[rng.Range(0, 7)]);
  FilledRect(c, x + w - 4, foot - h, x + w, foot, Color{0, 0, 0, 60});
}

// A shelf board from l to r at y with boxes standing on it.
void ShelfOfGames(Canvas& c, double l, double r, double y, double boxH, uint32_t seed) {
  Rng rng(seed);
  for (double x = l + 4; x + 18 < r - 4;) {
    const double w = 18 + rng.Range(0, 6);
    GameBox(c, x, y, w, boxH - rng.Range(0, 4), kBoxColours[rng.Range(0, 7)], rng);
    x += w + 2 + rng.Range(0, 2);
  }
  FilledRect(c, l, y, r, y + 7, Color::Hex(0x8a5a30));
  FilledRect(c, l, y, r, y + 2, Color::Hex(0xc08850));
  FilledRect(c, l, y + 7, r, y + 9, Color{0, 0, 0, 80});
}

// A notice board with a heading and rows of entries: the charts on the wall.
void ChartBoard(Canvas& c, Rect r, const std::string& heading, Color frame, Color face, int rows) {
  Panel(c, r, Shade(frame, 0.1), Shade(frame, -0.2), Shade(frame, -0.5), 4, 2);
  const Rect in = r.Inset(5);
  FilledRect(c, in.left, in.top, in.right, in.bottom, face);
  Words(c, {in.left, in.top + 2, in.right, in.top + 16}, heading, 10, pal::gold);
  const double rowH = (in.Height() - 20.0) / rows;
  for (int i = 0; i < rows; ++i) {
    const double y = in.top + 20 + i * rowH;
    Words(c, {in.left + 2, static_cast<int>(y), in.left + 12, static_cast<int>(y + rowH)}, std::to_string(i + 1), 9,
          pal::white, Align::Left);
    const double len = (in.Width() - 18) * (1.0 - i * 0.12);
    FilledRect(c, in.left + 14, y + rowH * 0.35, in.left + 14 + len, y + rowH * 0.35 + 3, Color{255, 255, 255, 150});
  }
}

// The ceiling display's demo: a little ship flying over a scrolling landscape, frame f of five.
void DemoScreen(Canvas& c, Rect r, int frame) {
  Panel(c, r, Color::Hex(0x2a2e36), Color::Hex(0x15181e), Color::Hex(0x0a0c10), 4, 2);
  const Rect s = r.Inset(6);
  FilledRect(c, s.left, s.top, s.right, s.bottom,
             Linear({0, double(s.top)}, Color::Hex(0x10204a), {0, double(s.bottom)}, Color::Hex(0x3a5aa0)));
  c.PushClip(s);
  for (int i = 0; i < 12; ++i) {
    const double x = s.left + std::fmod(i * 37.0 - frame * 9.0 + 400.0, s.Width() + 20.0) - 10;
    c.Fill(Polygon({{x, double(s.bottom)}, {x + 18, s.bottom - 14.0 - (i % 3) * 6}, {x + 36, double(s.bottom)}}),
           Color::Hex(0x2f7d45));
  }
  for (int i = 0; i < 8; ++i) {
    const double x = s.left + std::fmod(i * 29.0 + frame * 14.0, double(s.Width()));
    FilledRect(c, x, s.top + 6 + (i * 11) % (s.Height() - 30), x + 2, s.top + 8 + (i * 11) % (s.Height() - 30),
               pal::white);
  }
  const double sx = s.left + 24 + frame * 10, sy = s.top + s.Height() * 0.45 + std::sin(frame * 1.3) * 6;
  c.Fill(Polygon({{sx, sy - 6}, {sx + 22, sy}, {sx, sy + 6}, {sx + 5, sy}}), Color::Hex(0xf2c14e));
  c.Fill(Ellipse(sx - 3, sy, 4 + frame % 2 * 2, 2), Color::Hex(0xff7040));
  c.PopClip();
}

// The shop floor, frame f (0..4) of its upper wall; `flicker` lights the tube over the rack.
void PaintShop(Canvas& c, int frame, bool flicker) {
  const double W = 800, H = 530;
  // Walls, the ceiling band and the floor.
  FilledRect(c, 0, 0, W, 40, Color::Hex(0x23262e));
  FilledRect(c, 0, 40, W, 345, Linear({0, 40}, Color::Hex(0xe9dcc2), {0, 345}, Color::Hex(0xcdb996)));
  FilledRect(c, 0, 40, W, 44, Color::Hex(0x9a8460));
  FilledRect(c, 0, 345, W, H, Linear({0, 345}, Color::Hex(0x8a6a4a), {0, H}, Color::Hex(0x4e3a28)));
  for (double x = -40; x < W + 40; x += 60) c.Fill(Stroke({{x + 30, 345}, {x - 60, H}}, 0.6), Color{0, 0, 0, 60});
  for (double y = 370; y < H; y += 30) FilledRect(c, 0, y, W, y + 1, Color{0, 0, 0, 50});
  // The running banner under the ceiling: the words move one step a frame.
  c.Fill(RoundRect(6, 8, 606, 34, 6), Color::Hex(0x0c0e12));
  const char* kBanner = "NEW RELEASES  *  TOP TEN  *  MAGAZINES  *  BEST PRICES  *  ";
  FontSpec f;
  f.size = 16;
  f.bold = true;
  c.PushClip({4, 8, 608, 34});
  for (int k = -1; k < 2; ++k)
    Text(c, {k * 560 - frame * 28 + 8, 10, k * 560 - frame * 28 + 620, 32}, kBanner, f, Color::Hex(0xff9a2e),
         Align::Left);
  c.PopClip();
  // Ceiling lamps, blinking in turn.
  for (int i = 0; i < 5; ++i) {
    const double x = 40 + i * 130;
    const bool lit = (i + frame) % 5 != 0;
    c.Fill(Ellipse(x, 44, 16, 5), lit ? Color::Hex(0xfff2b8) : Color::Hex(0x8a7a50));
    if (lit) c.Fill(Ellipse(x, 56, 30, 14), Color{255, 240, 190, 50});
  }
  // The demo screen hung from the ceiling.
  FilledRect(c, 300, 34, 302, 56, Color::Hex(0x3a3a3a));
  FilledRect(c, 398, 34, 400, 56, Color::Hex(0x3a3a3a));
  DemoScreen(c, {262, 56, 440, 160}, frame);
  // The all-time board and the month's chart board on the wall.
  ChartBoard(c, {100, 104, 172, 190}, "ALL-TIME", Color::Hex(0x7a4a22), Color::Hex(0x2a1a10), 5);
  c.Fill(StarShape({136, 98}, 11, 5, 5), pal::gold);
  ChartBoard(c, {556, 66, 648, 196}, "TOP 5", Color::Hex(0x2c3d5c), Color::Hex(0x101826), 5);
  Words(c, {556, 50, 648, 64}, "THIS MONTH", 11, Color::Hex(0x2c3d5c));
  // Posters between the boards.
  const struct {
    double l, t;
    Color col;
    const char* word;
  } kPosters[] = {{196, 112, Color::Hex(0x7a3fa0), "GAMES"}, {462, 108, Color::Hex(0xc8382e), "NEW!"}};
  for (const auto& p : kPosters) {
    FilledRect(c, p.l, p.t, p.l + 56, p.t + 76, Shade(p.col, 0.1));
    c.FrameRect({int(p.l), int(p.t), int(p.l) + 56, int(p.t) + 76}, pal::white, 2);
    c.Fill(StarShape({p.l + 28, p.t + 30}, 16, 7, 5), pal::gold);
    Words(c, {int(p.l), int(p.t) + 52, int(p.l) + 56, int(p.t) + 70}, p.word, 11, pal::white);
  }
  // The tube over the rack: dim, or lit with its glow on the wall.
  if (flicker) c.Fill(Ellipse(605, 214, 80, 40), Color{230, 250, 255, 120});
  FilledRect(c, 545, 206, 665, 214, flicker ? Color::Hex(0xf4fcff) : Color::Hex(0xa8b4b8));
  FilledRect(c, 540, 204, 546, 216, Color::Hex(0x5a5a5a));
  FilledRect(c, 664, 204, 670, 216, Color::Hex(0x5a5a5a));
  // Wall shelves behind the counter, the counter and its till.
  ShelfOfGames(c, 200, 540, 270, 36, 3);
  ShelfOfGames(c, 200, 540, 318, 36, 7);
  // The clerk stands behind the counter, which hides him below the chest.
  DrawKind("figure", c, {560, 252, 605, 326}, {{"look", "7"}, {"pose", "9"}, {"dir", "3"}});
  FilledRect(c, 530, 300, 676, 420, Linear({0, 300}, Color::Hex(0x6b4a2a), {0, 420}, Color::Hex(0x3e2a18)));
  FilledRect(c, 526, 296, 680, 304, Color::Hex(0xa87848));
  FilledRect(c, 600, 270, 650, 296, Color::Hex(0x3a3f48));
  FilledRect(c, 604, 274, 646, 286, Color::Hex(0x8af0a0));
  // The magazine rack at the right.
  FilledRect(c, 690, 270, 796, 404, Color::Hex(0x5a5f6a));
  for (int row = 0; row < 3; ++row) {
    const double y = 280 + row * 42;
    for (int k = 0; k < 3; ++k) {
      const double x = 696 + k * 33;
      FilledRect(c, x, y, x + 29, y + 36, kBoxColours[(row * 3 + k) % 8]);
      FilledRect(c, x + 2, y + 2, x + 27, y + 9, pal::white);
      FilledRect(c, x + 4, y + 13, x + 25, y + 30, Color{255, 255, 255, 70});
    }
    FilledRect(c, 692, y + 34, 794, y + 38, Color::Hex(0x2a2e36));
  }
  Words(c, {688, 252, 798, 268}, "MAGAZINES", 12, Color::Hex(0x2c3d5c));
  // The shelves of the assortment along the front.
  FilledRect(c, 0, 352, 512, 488, Color::Hex(0x6b4a2a));
  ShelfOfGames(c, 6, 506, 398, 40, 11);
  ShelfOfGames(c, 6, 506, 446, 40, 13);
  ShelfOfGames(c, 6, 506, 486, 34, 17);
  Panel(c, {170, 356, 350, 380}, Color::Hex(0xf2c14e), Color::Hex(0xc9a040), Color::Hex(0x6a4a10), 4, 2);
  Words(c, {170, 356, 350, 380}, "ON SALE HERE", 14, Color::Hex(0x2a1804));
}

void SpriteGameShop(const SpriteArgs& a) {
  Canvas shop(800, 530, Color::Hex(0x000000));
  PaintShop(shop, a.p.Integer("frame"), a.p.Flag("flicker"));
  DrawView(a, shop);
}

// The assortment: the shop's shelf wall seen close, with the dark list board at the lower left,
// its scroll buttons, and the light detail card of the chosen game.
void PaintAssortment(Canvas& c) {
  const double W = 800, H = 530;
  FilledRect(c, 0, 0, W, H, Linear({0, 0}, Color::Hex(0x8a6a4a), {0, H}, Color::Hex(0x5a4028)));
  for (int s = 0; s < 9; ++s) ShelfOfGames(c, 0, W, 46 + s * 58, 44, 21 + s);
  // The detail card.
  Panel(c, {286, 50, 712, 318}, Color::Hex(0xfbf6e8), Color::Hex(0xeee4cc), Color::Hex(0x6a5a3a), 6, 2);
  FilledRect(c, 294, 146, 704, 147, Color::Hex(0xc8b890));
  FilledRect(c, 294, 216, 704, 217, Color::Hex(0xc8b890));
  // The heading plate above the list, the list board and the strip of its scroll buttons.
  Panel(c, {26, 220, 262, 256}, Color::Hex(0xfbf6e8), Color::Hex(0xeee4cc), Color::Hex(0x6a5a3a), 5, 2);
  Panel(c, {26, 250, 262, 480}, Color::Hex(0x1e2a3e), Color::Hex(0x141c2a), Color::Hex(0x0a0e16), 4, 3);
  for (int r = 0; r < 11; ++r) FilledRect(c, 34, 276 + r * 20, 254, 277 + r * 20, Color{255, 255, 255, 26});
  FilledRect(c, 258, 424, 300, 500, Color::Hex(0x3e2a18));
  for (int k = 0; k < 2; ++k) {
    const Rect b{265, k == 0 ? 435 : 458, 285, k == 0 ? 455 : 478};
    ButtonFace(c, b, Color::Hex(0xc9a040), false);
    ArrowHead(c, b.Inset(5), k == 0, Color::Hex(0x2a1804));
  }
}

void SpriteAssortment(const SpriteArgs& a) {
  Canvas wall(800, 530, Color::Hex(0x000000));
  PaintAssortment(wall);
  DrawView(a, wall);
}

// The pressed scroll buttons of the list, on the strip's colour: dir=up or down, the face at
// face=L,T (sheet pixels) within the element.
void SpriteListButtonPressed(const SpriteArgs& a) {
  FilledRect(a.c, a.r.left, a.r.top, a.r.right, a.r.bottom, Color::Hex(0x3e2a18));
  const Pt at = PointParam(a, "face", {1, 3});
  const Rect b{a.r.left + int(at.x), a.r.top + int(at.y), a.r.left + int(at.x) + 20, a.r.top + int(at.y) + 20};
  ButtonFace(a.c, b, Color::Hex(0xe0b850), true);
  ArrowHead(a.c, b.Inset(5).Offset(1, 1), a.p.Str("dir") == "up", Color::Hex(0x2a1804));
}

const SpriteKinds kShopKinds{
    {"game_shop", SpriteGameShop},
    {"assortment_wall", SpriteAssortment},
    {"list_button_pressed", SpriteListButtonPressed},
};

}  // namespace
