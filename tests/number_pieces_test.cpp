// Numbers and dates that the screens draw in pieces at a row's places read as one: the day, its
// point, the month and the year; a number and its sign. Every such row of the game, in the font it
// is drawn with, for short and long values: no two pieces' ink overlaps, and no two pieces stand
// further apart than a space typed between them would set them.
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "clock/calendar.h"
#include "clock/statements.h"
#include "engine/scene_ids.h"
#include "engine/scene_values.h"
#include "engine/surfaces.h"
#include "engine/text.h"
#include "engine/textblock.h"
#include "office/office.h"
#include "platform/backend.h"
#include "state/records.h"
#include "tests/support/drawing_support.h"
#include "tests/support/folders.h"
#include "tests/support/scene_mouse.h"
#include "tests/support/test_support.h"

namespace {

constexpr int32_t kRowY = 100;
// The rows' places count whole pixels for a face whose widths are fractions of one (a space of
// the 16-pixel fonts is 3.95 pixels): a piece may stand one pixel further than a space would set it.
constexpr int kRoundingSlack = 1;
constexpr int kBandTop = kRowY - 4, kBandBottom = kRowY + 40;

struct Piece {
  std::string text;
  int32_t x;
};

// One row as a screen draws it: its pieces where they stand, and the drawing the screen makes.
struct Row {
  std::string where;
  HFONT font;
  std::vector<Piece> pieces;
  std::function<void(TextBlock&)> draw;
};

void ClearBand() { support::PaintRect(g_backBuffer, 0, kBandTop, 800, kBandBottom, support::kBackground565); }

// The first and last column of ink in the band; first is -1 when there is none.
struct Ink {
  int first = -1, last = -1;
};
Ink InkInBand() {
  Ink ink;
  for (int x = 0; x < 800; ++x)
    for (int y = kBandTop; y < kBandBottom; ++y) {
      if (support::ScreenPixel(x, y) == support::kBackground565) continue;
      if (ink.first < 0) ink.first = x;
      ink.last = x;
      break;
    }
  return ink;
}

Ink InkOf(HFONT font, int32_t x, const std::string& text) {
  ClearBand();
  {
    TextBlock block(0x000000, font);
    block.Text(x, kRowY, text.c_str());
  }
  return InkInBand();
}

int Width(HFONT font, const std::string& text) {
  return MeasureText(font, text.c_str(), static_cast<int>(text.size()));
}

// The blank columns between two characters with a space between them in one text.
int SpaceGap(HFONT font, char before, char after) {
  const std::string left(1, before);
  const Ink a = InkOf(font, 100, left);
  const Ink b = InkOf(font, 100 + Width(font, left + " "), std::string(1, after));
  return b.first - a.last - 1;
}

std::string Decimal(int32_t v) { return std::to_string(v); }

// A line as read from a text file, as the screens draw it.
std::string Drawn(const char* line) { return std::string(line, static_cast<size_t>(DrawnLineLength(line))); }

Row NamedDate(const std::string& where, HFONT font, NamedDatePlaces at, int32_t day, const std::string& monthLine,
              int32_t year) {
  const std::string name = Drawn(monthLine.c_str());
  const std::string dayText = Decimal(day);
  return {where + " " + dayText + ". " + name,
          font,
          {{dayText, at.pointX - Width(font, dayText) - 1},
           {".", at.pointX},
           {name, at.monthX},
           {Decimal(year), at.monthX + Width(font, name) + Width(font, " ")}},
          [=](TextBlock& text) { text.NamedDate(at, kRowY, day, monthLine.c_str(), year); }};
}

// A day up to its month's number between points, then the year at its place.
Row DayMonthYear(const std::string& where, HFONT font, int32_t monthX, int32_t yearX, int32_t day, int32_t month,
                 int32_t year) {
  char monthText[8];
  std::snprintf(monthText, sizeof monthText, ".%02d.", static_cast<int>(month));
  const std::string dayText = Decimal(day), monthString = monthText;
  return {where + " " + dayText + monthString,
          font,
          {{dayText, monthX - Width(font, dayText) - 1}, {monthString, monthX}, {Decimal(year), yearX}},
          [=](TextBlock& text) {
            text.NumberEndingAt(monthX, kRowY, day);
            text.Text(monthX, kRowY, monthString.c_str());
            text.Number(yearX, kRowY, year);
          }};
}

// Texts at fixed places, drawn as they stand.
Row Fixed(const std::string& where, HFONT font, const std::vector<Piece>& pieces) {
  return {where, font, pieces, [=](TextBlock& text) {
            for (const Piece& p : pieces) text.Text(p.x, kRowY, p.text.c_str());
          }};
}

// A number up to the sign after it.
Row NumberThenSign(const std::string& where, HFONT font, int32_t signX, int32_t value, const char* sign) {
  const std::string number = Decimal(value);
  return {where + " " + number + sign,
          font,
          {{number, signX - Width(font, number) - 1}, {sign, signX}},
          [=](TextBlock& text) {
            text.NumberEndingAt(signX, kRowY, value);
            text.Text(signX, kRowY, sign);
          }};
}

// A sign and the number after it, each at its place.
Row SignThenNumber(const std::string& where, HFONT font, int32_t signX, int32_t numberX, int32_t value,
                   const char* sign = "$") {
  const std::string number = Decimal(value);
  return {where + " " + sign + number, font, {{sign, signX}, {number, numberX}}, [=](TextBlock& text) {
            text.Text(signX, kRowY, sign);
            text.Number(numberX, kRowY, value);
          }};
}

class NumberPiecesTest : public support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    ASSERT_TRUE(pack_.Enter()) << error_;
    for (int m = 1; m <= 12; ++m) {
      char line[kTextLineBytes];
      ReadFileLine("text\\sonstiges.txt", kMonthNameLineBase + m, line);
      months_.push_back(line);
      ASSERT_GT(DrawnLineLength(line), 0) << "month " << m;
    }
  }

  // Every row of the game that draws a number or a date in pieces, with the values that make its
  // pieces shortest and longest.
  std::vector<Row> Rows() const {
    std::vector<Row> rows;
    const struct {
      const char* where;
      HFONT font;
      NamedDatePlaces at;
    } namedDates[] = {
        {"status bar", g_fontArial16, {113, 119, 190}},
        {"laptop's date line", g_fontArial16, {629, 635, 706}},
        {"laptop's bank page", g_fontArial16, {329, 334, 412}},
        {"bank statement and its popup", g_fontArial16, {603, 608, 686}},
        {"development's end date", g_fontArial16, {365, 370, 443}},
        {"portfolio's completion date", g_fontArial16, {327, 335, 402}},
        {"assortment card's completion date", g_fontArial16Heavy, {403, 411, 411}},
    };
    for (const auto& d : namedDates)
      for (const std::string& month : months_)
        for (int32_t day : {1, 6, 31}) rows.push_back(NamedDate(d.where, d.font, d.at, day, month, 1982));
    for (int32_t month = 1; month <= 12; ++month) {
      for (int32_t day : {1, 31}) {
        rows.push_back(DayMonthYear("assortment's completion date", g_fontArial16Heavy, 440, 461, day, month, 1982));
        rows.push_back(DayMonthYear("bank's deposit due date", g_fontArial16Heavy, 450, 472, day, month, 1986));
      }
      char first[8], number[8];
      std::snprintf(first, sizeof first, "01.%02d.", static_cast<int>(month));
      std::snprintf(number, sizeof number, "%02d.", static_cast<int>(month));
      rows.push_back(
          Fixed(std::string("month statement's header ") + first, g_fontArial16, {{first, 238}, {"1982", 273}}));
      rows.push_back(
          Fixed(std::string("autosave's date 01.") + number, nullptr, {{"01.", 277}, {number, 295}, {"1989", 315}}));
    }
    for (int32_t percent : {0, 5, 45, 100}) {
      rows.push_back(NumberThenSign("laptop's share page", g_fontArial16, 307, percent, "%"));
      rows.push_back(NumberThenSign("share board", g_fontArial20Bold, 233, percent, "%"));
      rows.push_back(NumberThenSign("review's rating", g_fontArial35, 577, percent, "%"));
      rows.push_back(NumberThenSign("review's scores", g_fontArial14, 317, percent, "%"));
      rows.push_back(NumberThenSign("assortment's scores", g_fontArial16Heavy, 400, percent, "%"));
      rows.push_back(NumberThenSign("portfolio's scores", g_fontArial16, 337, percent, "%"));
      rows.push_back(SignThenNumber("bank's deposit rate", g_fontArial16Heavy, 437, 450, percent / 10 + 3, "%"));
    }
    for (int32_t wage : {5, 150, 2500}) {
      rows.push_back(SignThenNumber("personnel card's wage", g_fontArial16, 328, 338, wage));
      rows.push_back(SignThenNumber("staff assignment's wage", g_fontArial16, 520, 530, wage));
    }
    const struct {
      const char* where;
      HFONT font;
      int32_t signX, numberX;
    } money[] = {
        {"status bar's money", g_fontArial16, 95, 106},
        {"status bar's loan hint", g_fontArial16, 95, 103},
        {"month statement popup", g_fontArial16, 480, 490},
        {"month statement popup's balance", g_fontArial16Heavy, 480, 490},
        {"laptop's statements", g_fontArial16, 332, 342},
        {"laptop's staff costs", g_fontArial16, 312, 322},
        {"laptop's bank page", g_fontArial16, 312, 320},
        {"laptop's staff page", g_fontArial16, 265, 275},
        {"portfolio's money", g_fontArial16, 312, 322},
        {"bank's panels", g_fontArial16Heavy, 437, 445},
        {"bank statement", g_fontArial16, 586, 594},
        {"bank statement's loan", g_fontArial16, 410, 418},
        {"development's costs", g_fontArial16, 437, 447},
        {"packaging", g_fontArial16, 673, 683},
        {"marketing", g_fontArial16, 267, 280},
        {"research", g_fontArial16, 446, 456},
    };
    for (const auto& m : money)
      for (int32_t value : {0, 7, 1234567, -42000})
        rows.push_back(SignThenNumber(m.where, m.font, m.signX, m.numberX, value));
    return rows;
  }

  std::string error_;
  support::TempFolder pack_{VANTORIC_DATA_DIR, support::SaveFolder::TownFiguresOnly, &error_};
  std::vector<std::string> months_;
};

TEST_F(NumberPiecesTest, EveryRowsPiecesNeitherOverlapNorStandMoreThanASpaceApart) {
  support::ScreenFixture screen;
  for (const Row& row : Rows()) {
    SCOPED_TRACE(row.where);
    // The screen's drawing is its pieces at their places.
    ClearBand();
    {
      TextBlock text(0x000000, row.font);
      row.draw(text);
    }
    const std::vector<uint16_t> drawn = support::ScreenRectPixels(0, kBandTop, 800, kBandBottom);
    ClearBand();
    {
      TextBlock text(0x000000, row.font);
      for (const Piece& p : row.pieces) text.Text(p.x, kRowY, p.text.c_str());
    }
    EXPECT_TRUE(support::ScreenRectPixels(0, kBandTop, 800, kBandBottom) == drawn);

    for (size_t i = 1; i < row.pieces.size(); ++i) {
      const Piece& left = row.pieces[i - 1];
      const Piece& right = row.pieces[i];
      const Ink a = InkOf(row.font, left.x, left.text);
      const Ink b = InkOf(row.font, right.x, right.text);
      ASSERT_GE(a.first, 0) << left.text;
      ASSERT_GE(b.first, 0) << right.text;
      const int gap = b.first - a.last - 1;
      EXPECT_GE(gap, 1) << "\"" << left.text << "\" runs into \"" << right.text << "\"";
      EXPECT_LE(gap, SpaceGap(row.font, left.text.back(), right.text.front()) + kRoundingSlack)
          << "\"" << left.text << "\" and \"" << right.text << "\" stand " << gap << " pixels apart";
    }
  }
}

}  // namespace

// On the laptop itself: the closed month's statement is headed "01.12." and its year, a game
// finished on day 250 of 1982 shows "6. September 1982". With VANTORIC_SHOT_DIR set the two
// screens are kept there.
class LaptopDatesTest : public NumberPiecesTest, protected support::SceneMouse<RunLaptopScene> {
 protected:
  void SetUp() override {
    NumberPiecesTest::SetUp();
    support::ZeroPersistedState();
    g_year = 1983;
    g_dayOfYear = 20;
    g_returnScene = SceneOffice;
    g_sceneId = SceneLaptop;
    g_sceneLoaded = 0;
    Point({5, 5});
    RunLaptopScene();
  }
  static void Frame(const char* shot) {
    Point({5, 5});
    RunLaptopScene();
    if (const char* dir = std::getenv("VANTORIC_SHOT_DIR")) {
      EXPECT_TRUE(WriteSurfacePng((std::string(dir) + "/" + shot).c_str(), *g_backBuffer, 800, 600));
    }
  }
  // The row's ink on the screen between two columns, as runs of inked columns.
  static std::vector<std::pair<int, int>> InkRuns(int left, int right, int top, int bottom) {
    std::vector<std::pair<int, int>> runs;
    std::vector<uint16_t> background;
    for (int x = left; x < right; ++x) {
      bool ink = false;
      for (int y = top; y < bottom && !ink; ++y) ink = support::ScreenPixel(x, y) == ColorTo565(0x000000);
      if (!ink) continue;
      if (!runs.empty() && runs.back().second == x - 1) {
        runs.back().second = x;
      } else {
        runs.push_back({x, x});
      }
    }
    return runs;
  }
};

TEST_F(LaptopDatesTest, TheStatementsHeaderAndAGamesCompletionDateStandApartOnTheScreen) {
  Tap(support::ControlSpot(SceneLaptop, "the page's tab 4"));  // the statements
  g_closedStatementDate[0] = 1982;
  g_closedStatementDate[1] = 336;
  Click(support::ControlSpot(SceneLaptop, "the left page button"));  // one page older: the closed month
  ASSERT_EQ(g_scenePage, 1);
  Frame("laptop-statement-date.png");
  // "01.12." and "1982" drawn by the screen: ten glyphs, each its own run of ink, the first
  // year digit clear of the point before it.
  const auto header = InkRuns(236, 320, 18, 34);
  ASSERT_EQ(header.size(), 10u);
  EXPECT_LT(header[5].second + 1, header[6].first);
  EXPECT_LE(header[6].first, 275);

  for (int32_t index : {5}) {
    g_games[index].owner = 1;
    g_games[index].stage = 2;
    g_games[index].completedYear = 1982;
    g_games[index].completedDay = 250;
  }
  Tap(support::ControlSpot(SceneLaptop, "the portfolio application"));
  ASSERT_EQ(g_scenePanel, 2);
  Frame("laptop-portfolio-date.png");
  const std::string september = Drawn(months_[8].c_str());
  const Row row = NamedDate("portfolio", g_fontArial16, {327, 335, 402}, 6, months_[8], 1982);
  // The screen's ink on the row is the pieces where the table puts them.
  const auto inkMask = [] {
    std::vector<bool> mask;
    for (uint16_t p : support::ScreenRectPixels(300, 155, 520, 175)) mask.push_back(p == ColorTo565(0x000000));
    return mask;
  };
  const std::vector<bool> screen = inkMask();
  support::PaintRect(g_backBuffer, 300, 155, 520, 175, support::kBackground565);
  {
    TextBlock text(0x000000, g_fontArial16);
    for (const Piece& p : row.pieces) text.Text(p.x, 157, p.text.c_str());
  }
  EXPECT_TRUE(inkMask() == screen);
  EXPECT_GT(row.pieces[3].x, row.pieces[2].x + Width(g_fontArial16, september));
}
