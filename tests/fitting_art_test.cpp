// Pictures of the data pack that the game draws something over, against what it draws there: the
// clock's digits on the status bar's display, the research lab's bubbles under their white names,
// the staff cards' labels, the magazine's review page and the other pictures named below.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine/text.h"
#include "platform/platform.h"
#include "tests/support/pack_pictures.h"
#include "tests/support/pack_texts.h"

namespace {

using support::Contrast;
using support::kMagenta565;
using support::LoadPackPicture;
using support::Luminance;
using support::PixelAt;
using support::WorstContrast;

constexpr uint16_t kWhite565 = 0xFFFF;
constexpr uint16_t Rgb565(int r, int g, int b) {
  return static_cast<uint16_t>(((r >> 3) << 11) | ((g >> 2) << 5) | (b >> 3));
}
constexpr double kClearContrast = 4.5;

// A screen-sized picture built the way the game draws: pictures copied over one another.
struct Screen {
  int width, height;
  std::vector<uint16_t> pixels;
  Screen(int w, int h) : width(w), height(h), pixels(static_cast<size_t>(w) * h, 0) {}
  uint16_t at(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
  // The rectangle (left, top)-(right, bottom) of `from` with its top-left at (x, y).
  void Copy(const Bitmap& from, int left, int top, int right, int bottom, int x, int y, bool keyed) {
    for (int sy = top; sy < bottom; ++sy) {
      for (int sx = left; sx < right; ++sx) {
        const int dx = x + sx - left, dy = y + sy - top;
        const uint16_t p = PixelAt(from, sx, sy);
        if ((keyed && p == kMagenta565) || dx < 0 || dy < 0 || dx >= width || dy >= height) continue;
        pixels[static_cast<size_t>(dy) * width + dx] = p;
      }
    }
  }
};

// The clock as the status bar shows it: the bar, then the hour and the minute from the clock's
// font at the fixed pitch of 17 pixels, right-aligned on the origins (265, 532) and (318, 532),
// the minutes with a leading zero.
Screen ClockAt(int hour, int minute) {
  const Bitmap bar = LoadPackPicture("infoleiste.bmp");
  const Bitmap font = LoadPackPicture("schrift2.bmp");
  Screen s(800, 600);
  s.Copy(bar, 0, 0, 800, 150, 0, 450, true);
  for (const auto& [number, origin] : {std::pair{hour, 265}, std::pair{minute, 318}}) {
    int n = number, place = 0;
    do {
      const int digit = n % 10;
      s.Copy(font, 260 + 10 * digit, 0, 270 + 10 * digit, 15, origin + 187 - 17 * place, 532, true);
      n /= 10;
      ++place;
    } while (n > 0 || (origin == 318 && place < 2));
  }
  return s;
}

// What a player reads in a display cell at (x, 532): its lit segments when any is lit; else the
// segments that stand out from the cell's darkest segment (an unlit zero); a space for none.
char ReadDisplayCell(const Screen& s, int x) {
  // One point in each segment, a (top), b, c (right), d (bottom), e, f (left), g (middle).
  static const int kPoints[7][2] = {{5, 0}, {9, 4}, {9, 10}, {5, 14}, {0, 10}, {0, 4}, {5, 7}};
  static const uint8_t kDigits[10] = {0x3F, 0x06, 0x5B, 0x4F, 0x66, 0x6D, 0x7D, 0x07, 0x7F, 0x6F};
  double light[7], darkest = 1;
  for (int k = 0; k < 7; ++k) {
    light[k] = Luminance(s.at(x + kPoints[k][0], 532 + kPoints[k][1]));
    darkest = std::min(darkest, light[k]);
  }
  uint8_t lit = 0, shown = 0;
  for (int k = 0; k < 7; ++k) {
    if (light[k] > 0.3) lit |= 1u << k;
    if (Contrast(light[k], darkest) >= 1.5) shown |= 1u << k;
  }
  const uint8_t segments = lit ? lit : shown;
  if (segments == 0) return ' ';
  for (int d = 0; d < 10; ++d) {
    if (kDigits[d] == segments) return static_cast<char>('0' + d);
  }
  return '?';
}

std::string ReadClock(const Screen& s) {
  std::string text;
  for (int x : {435, 452}) text += ReadDisplayCell(s, x);
  // The colon between the hours' ones (to x 462) and the minutes' tens (from x 488).
  bool colon = false;
  for (int y = 532; y < 547; ++y) {
    for (int x = 463; x < 488; ++x) colon = colon || Luminance(s.at(x, y)) > 0.3;
  }
  text += colon ? ':' : ' ';
  for (int x : {488, 505}) text += ReadDisplayCell(s, x);
  return text;
}

TEST(FittingArt, TheClockReadsAsADigitalClock) {
  const struct {
    int hour, minute;
    const char* reads;
  } kTimes[] = {
      {8, 0, " 8:00"},  {8, 5, " 8:05"}, {9, 20, " 9:20"},  {8, 15, " 8:15"},
      {8, 50, " 8:50"}, {9, 9, " 9:09"}, {12, 10, "12:10"}, {16, 55, "16:55"},
  };
  for (const auto& t : kTimes) {
    EXPECT_EQ(ReadClock(ClockAt(t.hour, t.minute)), t.reads) << t.hour << ":" << t.minute;
  }
  // The unlit segments are one ghost in every cell: at a larger scale a stronger ghost in one
  // cell reads as part of its digit ("9:20" as "9:80").
  const Bitmap bar = LoadPackPicture("infoleiste.bmp");
  static const int kSegmentPoints[7][2] = {{5, 0}, {9, 4}, {9, 10}, {5, 14}, {0, 10}, {0, 4}, {5, 7}};
  const uint16_t ghost = PixelAt(bar, 435 + 5, 532 - 450);
  for (int cell : {435, 452, 488, 505}) {
    for (const auto& point : kSegmentPoints) {
      EXPECT_EQ(PixelAt(bar, cell + point[0], 532 - 450 + point[1]), ghost)
          << cell << "+" << point[0] << "," << point[1];
    }
  }
}

// The colours of a rectangle of a picture, the key left out.
std::vector<uint16_t> ColoursIn(const Screen& s, int left, int top, int right, int bottom) {
  std::vector<uint16_t> colours;
  for (int y = top; y < bottom; ++y) {
    for (int x = left; x < right; ++x) {
      if (s.at(x, y) != 0) colours.push_back(s.at(x, y));
    }
  }
  return colours;
}

// The lab's area bubble, (0, 453)-(214, 506) of its panel sheet, drawn at the pointer; the area's
// name is written at (2, 1) or (2, 2) of it in white over a black shadow, 16 pixels high.
TEST(FittingArt, TheLabsAreaBubbleHoldsItsWhiteNameReadably) {
  const Bitmap sheet = LoadPackPicture("forschung B1.bmp");
  Screen s(214, 53);
  s.Copy(sheet, 0, 453, 214, 506, 0, 0, true);
  const std::vector<uint16_t> behind = ColoursIn(s, 2, 2, 212, 19);
  ASSERT_EQ(behind.size(), 210u * 17u) << "the bubble leaves a hole behind the name";
  EXPECT_GE(WorstContrast({kWhite565}, behind), kClearContrast);
}

// The name bubble (0, 624)-(208, 651) of the common sheet, which the lab draws twice behind an
// item's name, at (x + 30, y + 30) and (x + 100, y + 30), writing the name at (x + 35, y + 35) in
// black and (x + 36, y + 36) in white: the two copies make one bubble, and the name reads on it.
TEST(FittingArt, TheLabsTwoNameBubblesMakeOneReadableBubble) {
  const Bitmap common = LoadPackPicture("Standard.bmp");
  Screen s(300, 40);
  s.Copy(common, 0, 624, 208, 651, 0, 0, true);
  s.Copy(common, 0, 624, 208, 651, 70, 0, true);
  // One bubble: away from its two rounded ends every column is the same from top to bottom, so
  // neither copy's end shows inside the other.
  for (int x = 10; x < 268; ++x) {
    for (int y = 0; y < 27; ++y) ASSERT_EQ(s.at(x, y), s.at(9, y)) << "column " << x << " row " << y;
  }
  const std::vector<uint16_t> behind = ColoursIn(s, 5, 5, 270, 22);
  ASSERT_EQ(behind.size(), 265u * 17u);
  EXPECT_GE(WorstContrast({kWhite565}, behind), kClearContrast);
}

// The staff cards of the job centre (panel at (133, 52)) and of the personnel office (at
// (129, 50)), and the development room's staff panel (its sheet's (0, 221) at (87, 109)), write
// the four skills' labels (text\entwicklung.txt lines 29..32) at the points of their layout,
// black in the 16-pixel font: each label's whole text box lies on one field of the card, its
// skill's box, and none of it under the page bar or on a box's edge.
TEST(FittingArt, TheStaffCardsSkillLabelsLieOnTheirBoxes) {
  const std::vector<std::string> lines = support::PackLines("entwicklung.txt");
  ASSERT_GE(lines.size(), 32u);
  const struct {
    const char* sheet;
    int panelX, panelY;
    int sourceX, sourceY;  // where the panel lies on its sheet
    int points[4][2];
  } kCards[] = {
      {"arbeitsamt B1.bmp", 133, 52, 0, 0, {{329, 361}, {469, 361}, {326, 442}, {464, 442}}},
      {"personalburo.bmp", 129, 50, 0, 0, {{317, 361}, {469, 361}, {321, 442}, {464, 442}}},
      {"entwicklung B1.bmp", 87, 109, 0, 221, {{443, 315}, {584, 315}, {441, 395}, {580, 395}}},
  };
  for (const auto& card : kCards) {
    SCOPED_TRACE(card.sheet);
    const Bitmap sheet = LoadPackPicture(card.sheet);
    for (int k = 0; k < 4; ++k) {
      const std::string& label = lines[static_cast<size_t>(29 + k) - 1];
      SCOPED_TRACE(label);
      const int width = MeasureText(g_fontArial16, label.c_str(), static_cast<int>(label.size()));
      const int left = card.points[k][0] - card.panelX + card.sourceX;
      const int top = card.points[k][1] - card.panelY + card.sourceY;
      const uint16_t field = PixelAt(sheet, left, top);
      for (int y = top; y < top + 16; ++y) {
        for (int x = left; x < left + width; ++x) ASSERT_EQ(PixelAt(sheet, x, y), field) << x << "," << y;
      }
    }
  }
}

// A text the game writes over a picture, its box (its measured width by its font's height, with
// its top-left at the text's point) lying on one field of the picture, whose colour it reads on.
struct TextOnAField {
  const char* what;
  std::string text;
  HFONT font;
  int height;  // the font's cell
  int x, y;    // on the picture
  uint16_t colour;
};
void ExpectOnOneField(const Bitmap& picture, const TextOnAField& t) {
  SCOPED_TRACE(std::string(t.what) + ": \"" + t.text + "\"");
  const int width = MeasureText(t.font, t.text.c_str(), static_cast<int>(t.text.size()));
  ASSERT_GT(width, 0);
  const uint16_t field = PixelAt(picture, t.x, t.y);
  for (int y = t.y; y < t.y + t.height; ++y) {
    for (int x = t.x; x < t.x + width; ++x)
      ASSERT_EQ(PixelAt(picture, x, y), field) << "off its field at " << x << "," << y;
  }
  EXPECT_GE(Contrast(Luminance(t.colour), Luminance(field)), kClearContrast);
}

// The magazine's review page (drawn at (0, 0)) writes its labels in white, the 14-pixel font, on
// the labels' strip, and the genre, the platform and the three scores in black on the paper
// beside it: each on one field, none through a field's edge or touching the next.
TEST(FittingArt, TheReviewPagesLabelsAndValuesLieOnTheirFields) {
  const Bitmap page = LoadPackPicture("zeitschrift-test.bmp");
  const std::vector<std::string> review = support::PackLines("zeitschrift.txt");
  const std::vector<std::string> misc = support::PackLines("sonstiges.txt");
  ASSERT_GE(review.size(), 317u);
  ASSERT_GE(misc.size(), 20u);
  constexpr uint16_t kBlack565 = 0x0000;
  std::vector<TextOnAField> texts;
  const struct {
    int line, x, y;
  } kLabels[] = {{307, 259, 448}, {308, 252, 463}, {310, 238, 477}, {309, 258, 491}, {311, 256, 505}};
  for (const auto& l : kLabels) {
    texts.push_back({"label", review[static_cast<size_t>(l.line) - 1], g_fontArial14, 14, l.x, l.y, kWhite565});
  }
  for (int genre = 1; genre <= 15; ++genre) {
    texts.push_back({"genre", misc[static_cast<size_t>(5 + genre) - 1], g_fontArial14, 14, 300, 448, kBlack565});
  }
  for (int platform = 0; platform < 3; ++platform) {
    texts.push_back(
        {"platform", review[static_cast<size_t>(315 + platform) - 1], g_fontArial14, 14, 300, 463, kBlack565});
  }
  // The scores end at x 317, their "%" after it. A score of 100 would begin at x 294, over the
  // labels' strip where "Gameplay:" ends: the text points leave no room for it on any picture.
  const int ninetyNine = MeasureText(g_fontArial14, "99", 2);
  for (int y : {477, 491, 505}) texts.push_back({"score", "99%", g_fontArial14, 14, 317 - ninetyNine, y, kBlack565});
  for (const TextOnAField& t : texts) ExpectOnOneField(page, t);
}

// The advertising form's heading "Your games" (painted on the form above the list's panel, which
// begins at y 256 with a border of the heading's colour) lies below what the game writes above it,
// the day counts at y 227 in the 16-pixel font, and above the list of games from y 259.
TEST(FittingArt, TheAdvertisingFormsListHeadingLiesBetweenTheDaysAndTheList) {
  const Bitmap form = LoadPackPicture("marketing3.bmp");
  const uint16_t ink = Rgb565(0x2c, 0x3d, 0x5c);
  int top = 1 << 30, bottom = -1, inked = 0;
  for (int y = 200; y < 256; ++y) {
    for (int x = 474; x < 638; ++x) {
      if (PixelAt(form, x, y) != ink) continue;
      ++inked;
      top = std::min(top, y);
      bottom = std::max(bottom, y);
    }
  }
  ASSERT_GT(inked, 40) << "no heading";
  EXPECT_GE(top, 227 + 16);
  EXPECT_LT(bottom, 259);
}

// Each rival has one colour on every picture that tells the companies apart: the share bars of the
// laptop and of the market-share screen, the auction's bid boxes and leader marks and the street
// shops' sale tags. A picture's colour is the mean of its strongly coloured pixels; what must agree
// is whether it is bluish or reddish.
TEST(FittingArt, EachRivalHasOneColourOnEveryPicture) {
  struct Piece {
    const char* sheet;
    int left, top, right, bottom;
  };
  const struct {
    const char* rival;
    Piece pieces[5];
  } kRivals[] = {
      {"first rival",
       {{"laptop b1.bmp", 193, 205, 278, 405},
        {"image B1.bmp", 124, 20, 202, 157},
        {"versteigerung.bmp", 303, 454, 494, 489},
        {"versteigerung b1.bmp", 49, 0, 91, 47},
        {"standard.bmp", 833, 107, 851, 127}}},
      {"second rival",
       {{"laptop b1.bmp", 279, 205, 364, 405},
        {"image B1.bmp", 12, 20, 89, 157},
        {"versteigerung.bmp", 544, 454, 735, 489},
        {"versteigerung b1.bmp", 93, 0, 135, 49},
        {"standard.bmp", 833, 128, 851, 148}}},
  };
  std::map<std::string, Bitmap> sheets;
  bool bluish[2] = {};
  for (int r = 0; r < 2; ++r) {
    SCOPED_TRACE(kRivals[r].rival);
    for (int p = 0; p < 5; ++p) {
      const Piece& piece = kRivals[r].pieces[p];
      SCOPED_TRACE(piece.sheet);
      if (!sheets.count(piece.sheet)) sheets[piece.sheet] = LoadPackPicture(piece.sheet);
      const Bitmap& sheet = sheets[piece.sheet];
      long red = 0, blue = 0, counted = 0;
      for (int y = piece.top; y < piece.bottom; ++y) {
        for (int x = piece.left; x < piece.right; ++x) {
          const uint16_t c = PixelAt(sheet, x, y);
          if (c == kMagenta565) continue;
          const int cr = (c >> 11) << 3, cg = ((c >> 5) & 0x3F) << 2, cb = (c & 0x1F) << 3;
          if (std::max({cr, cg, cb}) - std::min({cr, cg, cb}) < 60) continue;
          red += cr;
          blue += cb;
          ++counted;
        }
      }
      ASSERT_GT(counted, 20) << "no colour in the piece";
      ASSERT_NE(red, blue);
      if (p == 0) bluish[r] = blue > red;
      EXPECT_EQ(blue > red, bluish[r]) << "not the colour of the rival's share bar";
    }
  }
  EXPECT_NE(bluish[0], bluish[1]) << "the two rivals share a colour";
}

// The saboteur's toolbox (its panel the sheet's (4, 168)-(520, 494), drawn at (142, 100)) writes a
// tool's price in the 20-pixel bold font white at (374, 364) and black one pixel below right over
// it: the black is what is read, so the price's field is light under the widest price.
TEST(FittingArt, TheToolboxsPriceReadsBlackOnItsField) {
  const Bitmap sheet = LoadPackPicture("sabotage B1.bmp");
  constexpr uint16_t kBlack565 = 0x0000;
  for (const char* price : {"$50,000", "$75,000", "$100,000"}) {
    ExpectOnOneField(sheet, {"price", price, g_fontArial20Bold, 20, 375 - 142 + 4, 365 - 100 + 168, kBlack565});
  }
}

// Where a piece of furniture lies on a scene's background, seen from a point on it: the run of
// rows (or columns) through the point whose pixels differ from the bare room beside it, the pixel
// of column `bare` in the same row (the walls and floors shade from top to bottom only).
struct Span {
  int first, last;
  int Centre() const { return (first + last) / 2; }
};
Span RunThrough(const Bitmap& scene, int x, int y, int bare, bool vertical) {
  auto differs = [&](int along) {
    return vertical ? PixelAt(scene, x, along) != PixelAt(scene, bare, along)
                    : PixelAt(scene, along, y) != PixelAt(scene, bare, y);
  };
  const int start = vertical ? y : x, limit = vertical ? scene.height : scene.width;
  Span s{start, start};
  while (s.first > 0 && differs(s.first - 1)) --s.first;
  while (s.last + 1 < limit && differs(s.last + 1)) ++s.last;
  return s;
}

// What is seen of a control that a table's picture carries: the pixels of the picture, as the
// table places it on the screen, that differ from the picture's background around the control
// and hang together with those inside the control's hit area. The background is the middle
// colour of the rim of a window around the area (the area grown by its own size, at least 40
// pixels, each way); the key is never part of the picture. `open` says the seen part reaches the
// window's rim where the picture goes on, so that it has no end the check can find.
struct SeenPicture {
  int left, top, right, bottom;  // screen pixels, inclusive
  bool open;
};
SeenPicture SeenPictureOf(const Bitmap& sheet, const PictureControl& c) {
  const Rect& source = c.picture->source;
  const int areaLeft = c.area.left + 1, areaTop = c.area.top + 1, areaRight = c.area.right, areaBottom = c.area.bottom;
  const int growX = std::max({40, areaRight - areaLeft + 1, areaBottom - areaTop + 1});
  const int growY = growX;
  // The window, clipped to the picture's place on the screen.
  const int left = std::max(areaLeft - growX, c.x),
            right = std::min(areaRight + growX, c.x + source.right - source.left - 1);
  const int top = std::max(areaTop - growY, c.y),
            bottom = std::min(areaBottom + growY, c.y + source.bottom - source.top - 1);
  auto pixel = [&](int x, int y) { return PixelAt(sheet, x - c.x + source.left, y - c.y + source.top); };
  auto rgb = [](uint16_t p) { return std::array<int, 3>{(p >> 11) << 3, ((p >> 5) & 0x3F) << 2, (p & 0x1F) << 3}; };
  // The ring three pixels outside the area, where it lies on the picture.
  std::vector<std::array<int, 3>> rim;
  auto onPicture = [&](int x, int y) { return x >= left && x <= right && y >= top && y <= bottom; };
  for (int x = areaLeft - 3; x <= areaRight + 3; ++x) {
    for (int y : {areaTop - 3, areaBottom + 3}) {
      if (onPicture(x, y)) rim.push_back(rgb(pixel(x, y)));
    }
  }
  for (int y = areaTop - 2; y <= areaBottom + 2; ++y) {
    for (int x : {areaLeft - 3, areaRight + 3}) {
      if (onPicture(x, y)) rim.push_back(rgb(pixel(x, y)));
    }
  }
  if (rim.empty()) rim.push_back({0, 0, 0});
  std::array<int, 3> background{};
  for (int k = 0; k < 3; ++k) {
    std::vector<int> v;
    for (const auto& q : rim) v.push_back(q[k]);
    std::nth_element(v.begin(), v.begin() + v.size() / 2, v.end());
    background[k] = v[v.size() / 2];
  }
  auto seen = [&](int x, int y) {
    const uint16_t p = pixel(x, y);
    if (p == kMagenta565) return false;
    const auto q = rgb(p);
    return std::abs(q[0] - background[0]) + std::abs(q[1] - background[1]) + std::abs(q[2] - background[2]) > 24;
  };
  const int w = right - left + 1, h = bottom - top + 1;
  std::vector<uint8_t> reached(static_cast<size_t>(w) * h, 0);
  std::vector<std::pair<int, int>> todo;
  for (int y = std::max(areaTop, top); y <= std::min(areaBottom, bottom); ++y) {
    for (int x = std::max(areaLeft, left); x <= std::min(areaRight, right); ++x) {
      if (seen(x, y)) {
        reached[static_cast<size_t>(y - top) * w + (x - left)] = 1;
        todo.push_back({x, y});
      }
    }
  }
  SeenPicture s{1 << 30, 1 << 30, -1, -1, false};
  while (!todo.empty()) {
    const auto [x, y] = todo.back();
    todo.pop_back();
    s.left = std::min(s.left, x);
    s.right = std::max(s.right, x);
    s.top = std::min(s.top, y);
    s.bottom = std::max(s.bottom, y);
    const bool rimOfWindow = (x == left && left > c.x) || (y == top && top > c.y) ||
                             (x == right && right < c.x + source.right - source.left - 1) ||
                             (y == bottom && bottom < c.y + source.bottom - source.top - 1);
    s.open = s.open || rimOfWindow;
    for (const auto& [dx, dy] : {std::pair{1, 0}, std::pair{-1, 0}, std::pair{0, 1}, std::pair{0, -1}}) {
      const int nx = x + dx, ny = y + dy;
      if (nx < left || nx > right || ny < top || ny > bottom) continue;
      uint8_t& r = reached[static_cast<size_t>(ny - top) * w + (nx - left)];
      if (r || !seen(nx, ny)) continue;
      r = 1;
      todo.push_back({nx, ny});
    }
  }
  return s;
}

// A control that the game takes at a rectangle of its scene shows its picture there: the centre
// of what is seen of it lies inside the rectangle (x and y ranges as the scene tests them). For the
// controls of the scenes' tables the seen picture is SeenPictureOf's; for the two pictures of
// rooms without such a table, the run of pixels that differ from the bare room, across and down
// through the rectangle's centre.
TEST(FittingArt, EachControlsPictureIsCentredInItsRectangle) {
  // Controls whose picture the check cannot centre, with the reason; a place of a room's picture
  // says so in its row (PictureEdges::JoinTheRoom): the personnel door and the genre shelf are held
  // below against the bare room.
  const std::string kButtonRow =
      "buttons side by side whose faces touch: what is seen is the row, and each face "
      "lies on its own area";
  const std::string kPanelEdge = "a button on its panel's frame: what is seen runs on along the frame";
  const std::map<std::string, std::string> kNotCentred = {
      {"the concept's main genre", "the three genre slots stand in one frame with their labels"},
      {"the concept's first sub-genre", "the three genre slots stand in one frame with their labels"},
      {"the concept's second sub-genre", "the three genre slots stand in one frame with their labels"},
      {"the feature list's up", "the scroll bar joins its two arrows"},
      {"the feature list's down", "the scroll bar joins its two arrows"},
      {"the staff panel's close", kButtonRow},
      {"the staff panel's next", kButtonRow},
      {"the staff panel's previous", kButtonRow},
      {"the list's scroll up", kButtonRow},
      {"the list's scroll down", kButtonRow},
      {"the awards' close box", kPanelEdge},
      {"the desk's button", "the button is printed along the desk's front edge"},
      {"the hire button", kPanelEdge},
      {"the panel's page 1 tab", kPanelEdge},
      {"the panel's page 2 tab", kPanelEdge},
      {"the finance application", kButtonRow},
      {"the market share application", kButtonRow},
      {"the portfolio application", kButtonRow},
      {"the staff application", kButtonRow},
      {"the bonus button", kPanelEdge},
  };
  std::set<std::string> named;
  for (const SceneLayout* layout : support::AllSceneLayouts()) {
    for (const PictureControl& c : layout->controls) {
      SCOPED_TRACE(std::string(layout->name) + ": " + c.name);
      const char* file = RegionSheetFile(*layout, *c.picture);
      ASSERT_NE(file, nullptr);
      Bitmap sheet;
      ASSERT_TRUE(LoadBitmapFile(support::PackFile(file).string().c_str(), &sheet)) << file;
      const SeenPicture s = SeenPictureOf(sheet, c);
      named.insert(c.name);
      if (c.edges == PictureEdges::JoinTheRoom) {
        // Its furniture joins the room around it, so that what differs from the floor runs on over
        // the whole room: only the room's picture itself, drawn over the whole screen, is such.
        EXPECT_TRUE(c.x == 0 && c.y == 0 && c.picture->source.right - c.picture->source.left == 800)
            << "not a place of the room's picture";
        EXPECT_EQ(kNotCentred.count(c.name), 0u) << "a place of the room's picture needs no other reason";
        continue;
      }
      if (kNotCentred.count(c.name)) continue;
      ASSERT_GE(s.right, s.left) << "nothing of the control is seen in its area";
      EXPECT_FALSE(s.open) << "what is seen runs on to " << s.left << ".." << s.right << ", " << s.top << ".."
                           << s.bottom;
      const int x = (s.left + s.right) / 2, y = (s.top + s.bottom) / 2;
      EXPECT_TRUE(Contains(c.area, x, y))
          << "seen at x " << s.left << ".." << s.right << ", y " << s.top << ".." << s.bottom << "; the area is x "
          << c.area.left + 1 << ".." << c.area.right << ", y " << c.area.top + 1 << ".." << c.area.bottom;
    }
  }
  for (const auto& [name, reason] : kNotCentred) EXPECT_TRUE(named.count(name)) << name << " is in no table";

  const struct {
    const char* what;
    const char* background;
    int left, right, top, bottom;
    int bareColumn;  // a column of bare wall and floor beside it
  } kControls[] = {
      {"office: the personnel office's hatch", "buero.bmp", 661, 747, 236, 295, 645},
      {"lab: the genre bookcase", "forschung.bmp", 136, 203, 274, 339, 250},
  };
  for (const auto& control : kControls) {
    SCOPED_TRACE(control.what);
    const Bitmap scene = LoadPackPicture(control.background);
    const int x = (control.left + control.right) / 2, y = (control.top + control.bottom) / 2;
    ASSERT_NE(PixelAt(scene, x, y), PixelAt(scene, control.bareColumn, y)) << "nothing is drawn at the centre";
    const Span down = RunThrough(scene, x, y, control.bareColumn, true);
    const Span across = RunThrough(scene, x, y, control.bareColumn, false);
    EXPECT_GE(down.Centre(), control.top) << down.first << ".." << down.last;
    EXPECT_LE(down.Centre(), control.bottom) << down.first << ".." << down.last;
    EXPECT_GE(across.Centre(), control.left) << across.first << ".." << across.last;
    EXPECT_LE(across.Centre(), control.right) << across.first << ".." << across.last;
  }
}

// The labels a sheet's source paints (its "label" lines), by the game's name of the sheet: the
// rectangle of each; the generator stops when a label's letters run out of their rectangle.
std::map<std::string, std::vector<Rect>> SheetLabels(int* screenWide) {
  namespace fs = std::filesystem;
  std::map<std::string, std::vector<Rect>> labels;
  auto lower = [](std::string t) {
    for (char& c : t) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return t;
  };
  *screenWide = 0;
  for (const auto& entry : fs::directory_iterator(fs::path(VANTORIC_SOURCE_DIR) / "data/sheets")) {
    if (entry.path().extension() != ".sheet") continue;
    std::ifstream in(entry.path());
    std::string line, name;
    int width = 0;
    std::vector<Rect> rects;
    while (std::getline(in, line)) {
      std::istringstream words(line);
      std::string kind;
      words >> kind;
      if (kind == "sheet") {
        const size_t open = line.find('"'), close = line.rfind('"');
        name = lower(line.substr(open + 1, close - open - 1));
      } else if (kind == "size") {
        words >> width;
      } else if (kind == "label") {
        Rect r{};
        words >> r.left >> r.top >> r.right >> r.bottom;
        rects.push_back(r);
      }
    }
    // Only the sheets of the screen's width are a scene's background, drawn at (0, 0).
    if (width != 800 || rects.empty()) continue;
    labels[name] = rects;
    ++*screenWide;
  }
  return labels;
}

// Every label painted on the background of a scene that shows the status bar lies where the bar,
// drawn at (0, 450), leaves the scene to be seen: no letter of a caption is hidden under the bar
// or its raised strips.
TEST(FittingArt, TheBackgroundsLabelsLieAboveTheStatusBar) {
  const Bitmap bar = LoadPackPicture("infoleiste.bmp");
  int screenWide = 0;
  const auto labels = SheetLabels(&screenWide);
  ASSERT_GT(screenWide, 5);
  int checked = 0;
  int count = 0;
  const SceneRow* rows = SceneTable(&count);
  for (int i = 0; i < count; ++i) {
    if (rows[i].layout == nullptr || (rows[i].group != SceneGroupInGame && rows[i].group != SceneGroupStreet)) continue;
    for (const SceneSheet& sheet : rows[i].layout->sheets) {
      std::string file = sheet.file;
      for (char& c : file) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
      const auto found = labels.find(file);
      if (found == labels.end()) continue;
      for (const Rect& r : found->second) {
        SCOPED_TRACE(std::string(rows[i].name) + ": " + sheet.file + " label at " + std::to_string(r.left) + "," +
                     std::to_string(r.top));
        ++checked;
        ASSERT_LE(r.bottom, 600);
        for (int y = std::max(r.top, 450); y < r.bottom; ++y) {
          for (int x = std::max(r.left, 0); x < std::min(r.right, 800); ++x) {
            ASSERT_EQ(PixelAt(bar, x, y - 450), kMagenta565) << "under the status bar at " << x << "," << y;
          }
        }
      }
    }
  }
  EXPECT_GT(checked, 10);
}

// The options' buttons (on the options' background, and lit in the paragraph of the lit sheet
// that its comment names the options') write their labels in one size.
TEST(FittingArt, TheOptionsLabelsShareOneSize) {
  std::set<std::string> sizes;
  int labels = 0;
  for (const char* name : {"optionen.sheet", "optionen_b1.sheet"}) {
    std::ifstream in(std::filesystem::path(VANTORIC_SOURCE_DIR) / "data/sheets" / name);
    ASSERT_TRUE(in) << name;
    const bool wholeSheet = std::string(name) == "optionen.sheet";
    bool options = wholeSheet;
    for (std::string line; std::getline(in, line);) {
      if (!wholeSheet && line.empty()) options = false;
      if (!wholeSheet && line.rfind("# The options' buttons", 0) == 0) options = true;
      if (!options || line.find("kind=button") == std::string::npos || line.find("text=") == std::string::npos)
        continue;
      ++labels;
      const size_t at = line.find(" size=");
      sizes.insert(at == std::string::npos ? "the default" : line.substr(at + 6, line.find(' ', at + 6) - at - 6));
    }
  }
  EXPECT_GE(labels, 10);
  EXPECT_EQ(sizes.size(), 1u);
}

// The loading bar's frame (0, 749)-(311, 768) of the common sheet, drawn at (244, 580), and its 34
// segments, 7 pixels wide at x 246 + 8k: the trough they fill ends with the last of them (at
// x 517 of the screen, 273 of the frame), so the full bar fills it.
TEST(FittingArt, TheLoadingBarsTroughEndsWithItsLastSegment) {
  const Bitmap common = LoadPackPicture("Standard.bmp");
  const int row = 749 + 9;
  const uint16_t trough = PixelAt(common, 10, row);
  for (int x = 3; x < 273; ++x) ASSERT_EQ(PixelAt(common, x, row), trough) << x;
  for (int x = 276; x < 282; ++x) EXPECT_NE(PixelAt(common, x, row), trough) << x;
  EXPECT_EQ(246 + 8 * 33 + 7 - 244, 273);
}

// The default pointer's nine pictures (40 x 40 from the corners below) shimmer inside the arrow
// only: every picture covers the same pixels, so nothing beside the arrow comes and goes (a spark
// at its lower right read as the copy mark of a dragged file).
TEST(FittingArt, ThePointersShimmerStaysInsideTheArrow) {
  const Bitmap pointers = LoadPackPicture("maus2.bmp");
  const int kCorners[9][2] = {{0, 33}, {41, 33}, {82, 33}, {123, 33}, {0, 74}, {41, 74}, {82, 74}, {123, 74}, {0, 115}};
  const auto covered = [&](int frame, int x, int y) {
    return PixelAt(pointers, kCorners[frame][0] + x, kCorners[frame][1] + y) != kMagenta565;
  };
  int arrow = 0;
  for (int y = 0; y < 40; ++y) {
    for (int x = 0; x < 40; ++x) {
      arrow += covered(0, x, y);
      for (int frame = 1; frame < 9; ++frame)
        ASSERT_EQ(covered(frame, x, y), covered(0, x, y)) << frame << ": " << x << "," << y;
    }
  }
  EXPECT_GT(arrow, 200);
}

// The lock the concept editor draws keyed over a genre not yet researched, (294, 494)-(324, 524)
// of its sheet, and the lab's over a locked item, (0, 326)-(30, 356) of its sheet, are a small
// padlock in the lower right corner: the rest of the tile, which the game dims under it, shows
// through (the sheet's key), and the padlock stands out there, a gold of its own on a dark plate.
TEST(FittingArt, TheLocksAreASmallPadlockInTheTilesCorner) {
  const struct {
    const char* sheet;
    int left, top;
  } locks[] = {{"konzept.bmp", 294, 494}, {"forschung B1.bmp", 0, 326}};
  for (const auto& lock : locks) {
    SCOPED_TRACE(lock.sheet);
    const Bitmap sheet = LoadPackPicture(lock.sheet);
    std::vector<uint16_t> colours;
    for (int y = 0; y < 30; ++y) {
      for (int x = 0; x < 30; ++x) {
        const uint16_t c = PixelAt(sheet, lock.left + x, lock.top + y);
        if (c == kMagenta565) continue;
        EXPECT_TRUE(x >= 18 && y >= 17) << "the lock covers the tile at " << x << "," << y;
        colours.push_back(c);
      }
    }
    EXPECT_GE(colours.size(), 60U) << "no padlock";
    std::sort(colours.begin(), colours.end());
    EXPECT_GT(std::unique(colours.begin(), colours.end()) - colours.begin(), 3);
  }
}

}  // namespace
