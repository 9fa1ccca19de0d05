// The game shop's press corner: the chart boards hung in the shop (last month's five best sellers
// and the all-time fifteen) with their tabs, the games magazine's cover page with its list column,
// article and release box, and its review page with the score bars, the rating column and the
// page-turn buttons.
#include <algorithm>
#include <cmath>
#include <string>

#include "art.h"
#include "sprites.h"

namespace {

// The magazine's paper: flat, so that the pictures drawn over it (the page-turn buttons, the covers
// of their places) sit on it without a seam.
const Color kPaper = Color::Hex(0xf1ead8);
const Color kPaperShade = Color::Hex(0xe2d8bf);
const Color kNavy = Color::Hex(0x1a2a4a);
const Color kMagazineRed = Color::Hex(0xc8322c);
const Color kBoardSlate = Color::Hex(0x18242c);
const Color kBoardGold = Color::Hex(0xd9b45a);

FontSpec Font(int size, bool bold = false, bool italic = false, const std::string& family = "sans") {
  FontSpec f;
  f.family = FontFamily(family);
  f.size = size;
  f.bold = bold;
  f.italic = italic;
  return f;
}

Rect Box(double l, double t, double r, double b) {
  return {static_cast<int>(l), static_cast<int>(t), static_cast<int>(r), static_cast<int>(b)};
}

// A shelf of game boxes standing spine out, from x l to r with their feet on y.
void GameShelf(Canvas& c, double l, double r, double y, double height, uint32_t seed) {
  FilledRect(c, l - 6, y, r + 6, y + 8, Color::Hex(0x5a3a22));
  FilledRect(c, l - 6, y, r + 6, y + 2, Color::Hex(0x8a6040));
  Rng rng(seed);
  const Color spines[] = {Color::Hex(0xc8322c), Color::Hex(0x3b7fd9), Color::Hex(0x4bb45a), Color::Hex(0xf2c14e),
                          Color::Hex(0x8a4ac8), Color::Hex(0xe07a2a), Color::Hex(0x2ab0b0)};
  for (double x = l; x < r - 10;) {
    const double w = 12 + rng.Range(0, 10), h = height * (0.78 + 0.22 * rng.Unit());
    const Color col = spines[rng.Range(0, 6)];
    FilledRect(c, x, y - h, x + w - 1, y, Linear({x, 0}, Shade(col, 0.2), {x + w, 0}, Shade(col, -0.35)));
    FilledRect(c, x + 2, y - h + 6, x + w - 3, y - h + 9, Color{255, 255, 255, 150});
    FilledRect(c, x + 2, y - 14, x + w - 3, y - 11, Color{255, 255, 255, 90});
    x += w;
  }
}

// One chart tab: a dark plaque, or lit amber for the tab shown.
void ChartTab(Canvas& c, const Rect& r, bool lit) {
  if (lit) {
    c.FillRect(r, Color::Hex(0x9a6412));
    Panel(c, r, Color::Hex(0xf6c85a), Color::Hex(0xc0801c), Color::Hex(0xffeeb0), 4, 1, Color::Hex(0xfff2c8));
  } else {
    c.FillRect(r, Color::Hex(0x2a3a48));
    Panel(c, r, Color::Hex(0x4a6274), Color::Hex(0x2e4252), Color::Hex(0x8aa4b8), 4, 1, Color::Hex(0x7a98ac));
  }
}

// A page-turn button: a round-cornered red plate with a white arrow pointing the way it turns;
// lit while the pointer is over it, darker and pressed in while held.
void PageButton(Canvas& c, const Rect& r, bool next, const std::string& state) {
  Color top = kMagazineRed, bottom = Shade(kMagazineRed, -0.35);
  if (state == "hover") top = Shade(kMagazineRed, 0.35), bottom = kMagazineRed;
  if (state == "pressed") top = Shade(kMagazineRed, -0.4), bottom = Shade(kMagazineRed, -0.15);
  Panel(c, r, top, bottom, Shade(kMagazineRed, -0.6), 8, 2,
        state == "pressed" ? Color{0, 0, 0, 0} : Color{255, 255, 255, 110});
  UnitMap m(r);
  const double s = next ? 1 : -1;
  const Pt tip = m(0.5 + 0.3 * s, 0.5);
  c.Fill(Polygon({tip, m(0.5 - 0.05 * s, 0.2), m(0.5 - 0.05 * s, 0.38), m(0.5 - 0.3 * s, 0.38), m(0.5 - 0.3 * s, 0.62),
                  m(0.5 - 0.05 * s, 0.62), m(0.5 - 0.05 * s, 0.8)}),
         state == "hover" ? Color::Hex(0xffffff) : Color::Hex(0xf4e6d0));
}

// A small scroll button of the list column: a navy plate with a white arrow up or down.
void ScrollButton(Canvas& c, const Rect& r, bool up) {
  Panel(c, r, Shade(kNavy, 0.3), kNavy, Shade(kNavy, -0.5), 4, 1, Color{255, 255, 255, 80});
  UnitMap m(r);
  if (up) {
    c.Fill(Polygon({m(0.5, 0.22), m(0.74, 0.74), m(0.26, 0.74)}), pal::white);
  } else {
    c.Fill(Polygon({m(0.26, 0.26), m(0.74, 0.26), m(0.5, 0.78)}), pal::white);
  }
}

}  // namespace

// A chart board hung on the game shop's wall: rows=N places 22 pixels apart from first=Y, their
// column headings in a band at heading=Y, the two tabs at tabs=Y (hit from one row below it, 20
// rows high, x 472..602 and 606..736), place numbers printed at x 76 in every row, the columns
// ruled, and shelves of games around the board.
void SpriteChartBoard(const SpriteArgs& a) {
  Canvas& c = a.c;
  const double W = a.r.right, H = a.r.bottom;
  const int rows = a.p.Integer("rows", 5);
  const double heading = a.p.Integer("heading"), first = a.p.Integer("first"), tabs = a.p.Integer("tabs");
  // The shop's wall: warm plaster over a wooden dado, the floor at the foot.
  FilledRect(c, 0, 0, W, H, Linear({0, 0}, Color::Hex(0x7a5a44), {0, H}, Color::Hex(0x4a3426)));
  for (double x = 0; x < W; x += 50) FilledRect(c, x, 0, x + 1, H, Color{0, 0, 0, 30});
  FilledRect(c, 0, H - 34, W, H, Color::Hex(0x2a1c14));
  FilledRect(c, 0, H - 36, W, H - 34, Color::Hex(0x9a7050));
  // The board: a slate in a gilt frame from above the title to below the tabs.
  const double top = std::max(8.0, heading - (rows > 5 ? 70 : 64)), bottom = tabs + 34;
  c.Fill(RoundRect(34, top - 6, W - 34, bottom + 6, 10), Color::Hex(0x5a3a14));
  c.Fill(RoundRect(38, top - 2, W - 38, bottom + 2, 8), kBoardGold);
  c.Fill(RoundRect(44, top + 4, W - 44, bottom - 4, 6),
         Linear({0, top}, Shade(kBoardSlate, 0.15), {0, bottom}, Shade(kBoardSlate, -0.2)));
  // Spotlights above the board.
  for (double x : {170.0, 400.0, 630.0}) {
    c.Fill(Polygon({{x - 8, top - 6}, {x + 8, top - 6}, {x + 120, bottom}, {x - 120, bottom}}),
           Color{255, 240, 200, 14});
    c.Fill(RoundRect(x - 14, top - 16, x + 14, top - 4, 4), Color::Hex(0x2a2a30));
  }
  // The headings' band with a gold rule under it.
  FilledRect(c, 52, heading - 4, W - 52, heading + 20, Color::Hex(0x0c1418));
  FilledRect(c, 52, heading + 20, W - 52, heading + 22, kBoardGold);
  // The rows, striped, with their place numbers.
  const FontSpec number = Font(15, true);
  for (int k = 0; k < rows; ++k) {
    const double y = first + 22 * k - 2;
    if (k % 2 == 0) FilledRect(c, 52, y, W - 52, y + 22, Color{255, 255, 255, 14});
    const Color gold = k < 3 ? Color::Hex(0xf2c14e) : Color::Hex(0xa8b4bc);
    Text(c, Box(60, y, 104, y + 22), std::to_string(k + 1) + ".", number, gold, Align::Right);
  }
  // Column rules between the place, the company, the game and the figure.
  for (double x : {108.0, 291.0, 552.0})
    FilledRect(c, x, heading - 4, x + 1, first + 22 * rows - 2, Color{217, 180, 90, 90});
  // The tabs: plaques sitting on a strip along the board's foot.
  FilledRect(c, 52, tabs - 4, W - 52, tabs + 26, Color::Hex(0x0c1418));
  ChartTab(c, Box(472, tabs + 1, 603, tabs + 21), false);
  ChartTab(c, Box(606, tabs + 1, 737, tabs + 21), false);
  // Shelves of games below the board when there is room.
  if (H - 36 - bottom > 80) {
    GameShelf(c, 60, 380, H - 60, 54, 3);
    GameShelf(c, 420, 740, H - 60, 54, 9);
  }
  if (top > 120) {
    GameShelf(c, 60, 300, 60, 44, 17);
    GameShelf(c, 500, 740, 60, 44, 23);
  }
}

// A chart tab on its own (lit=yes for the tab shown).
void SpriteChartTab(const SpriteArgs& a) { ChartTab(a.c, a.r, a.p.Flag("lit")); }

// The cover page of the games magazine: the masthead with the date box at (484, 36) to
// (600, 74), the list column of games on the market (x 22..218, rows from y 173 twenty pixels
// apart, its caption at y 149) with its scroll buttons at x 84..123 and 134..173 (y 502..524), the
// dark article panel from x 218 with two news items below the article, and the box of the month's
// new releases (rows from (422, 498)) with its red button at x 655..714, y 503..561.
void SpriteMagazineCover(const SpriteArgs& a) {
  Canvas& c = a.c;
  const double W = a.r.right, H = a.r.bottom;
  FilledRect(c, 0, 0, W, H, kPaper);
  // The masthead.
  FilledRect(c, 0, 0, W, 138, Linear({0, 0}, Shade(kMagazineRed, 0.1), {0, 138}, Shade(kMagazineRed, -0.25)));
  FilledRect(c, 0, 138, W, 142, kNavy);
  for (int k = 0; k < 6; ++k) c.Fill(StarShape({660.0 + 22 * k, 110}, 8, 3.5, 5), Color{255, 230, 140, 200});
  c.Fill(RoundRect(478, 30, 606, 80, 6), kNavy);
  FilledRect(c, 484, 36, 600, 74, kPaper);
  // The list column of games on the market.
  FilledRect(c, 18, 146, 222, 168, kPaper);
  c.Fill(RoundRect(18, 168, 222, 458, 4), kPaperShade);
  for (int r = 0; r < 14; ++r) {
    const double y = 173 + 20 * r;
    if (r % 2 == 1) FilledRect(c, 20, y - 2, 220, y + 18, Color{255, 255, 255, 90});
    FilledRect(c, 24, y + 18, 216, y + 19, Color{120, 100, 70, 70});
  }
  c.FrameRect({18, 168, 222, 458}, Color::Hex(0xb8a987), 1);
  ScrollButton(c, Box(84, 502, 124, 525), true);
  ScrollButton(c, Box(134, 502, 174, 525), false);
  // The article and the news.
  c.Fill(RoundRect(218, 156, 784, 442, 6), Linear({0, 156}, Shade(kNavy, 0.12), {0, 442}, Shade(kNavy, -0.25)));
  for (double y : {336.0, 392.0}) FilledRect(c, 226, y, 776, y + 1, Color{255, 255, 255, 70});
  // The news' red bar at the panel's left edge, left of where their lines begin (x 223).
  FilledRect(c, 218, 336, 221, 436, kMagazineRed);
  // A cartridge and a joystick in the article panel's corner.
  c.Fill(RoundRect(686, 236, 760, 320, 6), Color::Hex(0x3a4a6a));
  FilledRect(c, 696, 246, 750, 290, Color::Hex(0x8ba6d6));
  c.Fill(Capsule({724, 170}, {724, 214}, 5), Color::Hex(0x10141c));
  c.Fill(Ellipse(724, 168, 12, 12), kMagazineRed);
  c.Fill(RoundRect(700, 210, 748, 228, 6), Color::Hex(0x10141c));
  // The box of the month's releases and its button.
  c.Fill(RoundRect(414, 478, 640, 594, 6), kNavy);
  FilledRect(c, 418, 494, 636, 495, kBoardGold);
  PageButton(c, Box(655, 503, 715, 562), true, "plain");
}

// The review page of the magazine: the dark heading band at the top, the name and verdict lines,
// two columns of comments with the screenshot's frame at (210, 249), the rating's comment under its
// heading at (426, 275), the strip of labels (x 205..298) and the score boxes and bar tracks at
// y 477, 491 and 505, the rating's dark box with the column standing on y 517, the page-number
// badge at (612, 524), and the page-turn buttons at x 71..130 and 655..714, y 503..561.
void SpriteReviewPage(const SpriteArgs& a) {
  Canvas& c = a.c;
  const double W = a.r.right, H = a.r.bottom;
  FilledRect(c, 0, 0, W, H, kPaper);
  // The sidebar with the magazine's colours.
  FilledRect(c, 0, 0, 196, H, Linear({0, 0}, Shade(kMagazineRed, 0.05), {0, H}, Shade(kMagazineRed, -0.3)));
  FilledRect(c, 196, 0, 200, H, kNavy);
  c.Fill(RoundRect(40, 470, 160, 590, 10), kPaper);
  const FontSpec big = Font(30, true, false, "serif");
  const char* letters = "REVIEW";
  for (int k = 0; letters[k]; ++k) {
    Text(c, Box(60, 40 + 62 * k, 136, 100 + 62 * k), std::string(1, letters[k]), big, Color{255, 240, 220, 230},
         Align::Center, Color{60, 0, 0, 160});
  }
  // The heading band.
  FilledRect(c, 200, 22, W, 54, kNavy);
  FilledRect(c, 200, 54, W, 57, kMagazineRed);
  // The column rule and the screenshot's frame.
  FilledRect(c, 417, 108, 418, 244, Color{120, 100, 70, 120});
  c.Fill(RoundRect(206, 245, 414, 418, 3), Color::Hex(0x10141c));
  FilledRect(c, 212, 251, 408, 412, Color::Hex(0x2c3d5c));
  // The verdict corner: a red stamp beside the rating's heading.
  c.Fill(StarShape({760, 282}, 26, 16, 12), kMagazineRed);
  c.Fill(Ellipse(760, 282, 13, 13), Color{255, 255, 255, 200});
  // The labels' strip, the score boxes and the bar tracks.
  // The labels end at x 298 at the most, the values begin at x 300: the strip ends between them.
  FilledRect(c, 205, 444, 299, 521, kNavy);
  // The genre and platform names run on past the score boxes, above the bars; the platform's
  // row and the score boxes are one field, so a name's descender (y 463 + 14) stays on paper.
  // The platform's row holds its names' 14-pixel cells, y 463..476, over its whole width.
  FilledRect(c, 299, 444, 514, 477, Color::Hex(0xfffaf0));
  FilledRect(c, 299, 476, 367, 521, Color::Hex(0xfffaf0));
  FilledRect(c, 205, 444, 515, 445, kNavy);
  FilledRect(c, 205, 444, 206, 521, kNavy);
  FilledRect(c, 514, 444, 515, 477, kNavy);
  FilledRect(c, 366, 477, 367, 521, kNavy);
  FilledRect(c, 205, 520, 367, 521, kNavy);
  for (double y : {477.0, 491.0, 505.0}) {
    FilledRect(c, 368, y, 514, y + 13, Color::Hex(0x10141c));
    FilledRect(c, 369, y, 512, y + 12, Color::Hex(0x3a4656));
  }
  // The rating's box: the column stands on y 517 and rises at most 72 pixels.
  c.Fill(RoundRect(532, 438, 612, 523, 5), Color::Hex(0x10141c));
  FilledRect(c, 538, 444, 606, 518, Color::Hex(0x24303e));
  for (double y = 445; y < 517; y += 18) FilledRect(c, 538, y, 606, y + 1, Color{255, 255, 255, 40});
  // The page-number badge.
  c.Fill(RoundRect(610, 522, 644, 546, 5), kNavy);
  PageButton(c, Box(71, 503, 131, 562), false, "plain");
  PageButton(c, Box(655, 503, 715, 562), true, "plain");
}

// A page-turn button on the magazine's paper (dir=prev or next, state=plain, hover or pressed),
// filling the element.
void SpritePageButton(const SpriteArgs& a) {
  PageButton(a.c, a.r, a.p.Str("dir", "next") == "next", a.p.Str("state", "plain"));
}

// A score bar's strip: a glossy gradient from colour=... to a lighter end.
void SpriteScoreStrip(const SpriteArgs& a) {
  const Color col = a.p.Colour("color", pal::green);
  const Rect r = a.r;
  a.c.FillRect(r, col);
  a.c.Fill(RectShape(r.left, r.top, r.right, r.bottom), Linear({0, static_cast<double>(r.top)}, Shade(col, 0.35),
                                                               {0, static_cast<double>(r.bottom)}, Shade(col, -0.3)));
  a.c.FillRect({r.left, r.top + 2, r.right, r.top + 4}, Color{255, 255, 255, 90});
  for (int x = r.left + 13; x < r.right; x += 14) a.c.FillRect({x, r.top, x + 1, r.bottom}, Color{0, 0, 0, 60});
}

// The rating's column: a red pillar with a gloss, its top a gold cap, drawn from the bottom up.
void SpriteRatingColumn(const SpriteArgs& a) {
  const Rect r = a.r;
  a.c.Fill(RectShape(r.left, r.top, r.right, r.bottom),
           Linear({static_cast<double>(r.left), 0}, Shade(kMagazineRed, 0.3), {static_cast<double>(r.right), 0},
                  Shade(kMagazineRed, -0.35)));
  a.c.FillRect({r.left + 8, r.top, r.left + 14, r.bottom}, Color{255, 255, 255, 70});
  for (int y = r.bottom - 18; y > r.top; y -= 18) a.c.FillRect({r.left, y, r.right, y + 1}, Color{0, 0, 0, 70});
}

// What lies over a page-turn button's place on a page opened from the list: the paper with a
// small printed ornament (side=left or right).
void SpritePageCover(const SpriteArgs& a) {
  Canvas& c = a.c;
  const Rect r = a.r;
  c.FillRect(r, kPaper);
  UnitMap m(r);
  const bool left = a.p.Str("side", "left") == "left";
  c.Fill(Ellipse(m(0.5, 0.5).x, m(0.5, 0.5).y, m.S(0.3), m.S(0.3)), left ? kNavy : kMagazineRed);
  c.Fill(StarShape(m(0.5, 0.5), m.S(0.22), m.S(0.1), 5), Color{255, 240, 200, 230});
}

const SpriteKinds kPressKinds{
    {"chart_board", SpriteChartBoard},     {"chart_tab", SpriteChartTab},     {"magazine_cover", SpriteMagazineCover},
    {"review_page", SpriteReviewPage},     {"page_button", SpritePageButton}, {"score_strip", SpriteScoreStrip},
    {"rating_column", SpriteRatingColumn}, {"page_cover", SpritePageCover},
};
