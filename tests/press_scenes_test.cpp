// The game shop's press corner on the generated data pack: the two chart boards, the magazine issue
// and its review pages, driven frame by frame.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "clock/clock.h"
#include "engine/frame.h"
#include "engine/input.h"
#include "engine/scene_ids.h"
#include "engine/scene_values.h"
#include "engine/surfaces.h"
#include "engine/uses_from_above.h"
#include "market/market.h"
#include "market/press.h"
#include "state/news_kinds.h"
#include "state/records.h"
#include "tests/support/folders.h"
#include "tests/support/game_start.h"
#include "tests/support/game_suite.h"
#include "tests/support/scene_mouse.h"
#include "tests/support/test_support.h"

namespace {

using support::Spot;
constexpr Spot kAway = {300, 60};
constexpr Spot kStatusBar = {400, 560};
// The controls where their scenes' tables put them.
const Spot kMonthlyRevenueTab = support::ControlSpot(SceneCharts, "the monthly chart's revenue tab");
const Spot kAllTimeRevenueTab = support::ControlSpot(SceneAllTimeCharts, "the all-time chart's revenue tab");
const Spot kIssueScrollUp = support::ControlSpot(SceneMagazine, "the magazine's scroll up");
const Spot kIssueScrollDown = support::ControlSpot(SceneMagazine, "the magazine's scroll down");
const Spot kReleaseButton = support::ControlSpot(SceneMagazine, "the magazine's release button");
const Spot kReviewNext = support::ControlSpot(SceneMagazineReview, "the review's next button");
const Spot kReviewPrevious = support::ControlSpot(SceneMagazineReview, "the review's previous button");

class PressScenesTest : public support::PackGameSuite, protected support::SceneMouse<RunFrame> {
 protected:
  void SetUp() override {
    PackGameSuite::SetUp();
    if (HasFatalFailure()) return;
    g_year = 1986;
    g_dayOfYear = 100;
    g_hour = 10;
  }
  static void Enter(int32_t scene) {
    g_sceneId = scene;
    g_sceneLoaded = 0;
    Frame(kAway);
  }
  // The pixels of a rectangle of the frame last shown.
  static std::vector<uint16_t> Shown(int l, int t, int r, int b) {
    std::vector<uint16_t> pixels;
    for (int y = t; y < b; ++y) {
      for (int x = l; x < r; ++x)
        pixels.push_back(g_primarySurface->pixels[static_cast<size_t>(y) * g_primarySurface->width + x]);
    }
    return pixels;
  }
  static int YellowPixels(int l, int t, int r, int b) {
    const std::vector<uint16_t> p = Shown(l, t, r, b);
    return static_cast<int>(std::count(p.begin(), p.end(), Rgb565(255, 255, 0)));
  }
  static GameRecord& Game(int32_t i, int32_t owner) {
    GameRecord& g = g_games[i];
    g.occupied = 1;
    g.owner = owner;
    g.genre = 2;
    g.rivalTitleIndex = owner == OwnerPlayer ? 0 : 3;
    if (owner == OwnerPlayer) g.title[0] = 'A';
    return g;
  }
};

// ---- the monthly charts ----

TEST_F(PressScenesTest, MonthlyChartsPlaceTiesHigherAndHideEmptyPlaces) {
  const int32_t kBlank = -1;
  struct Sale {
    int32_t record, units, revenue;
  };
  const struct {
    const char* what;
    std::vector<Sale> sales;
    int32_t units[5], revenue[5];
  } cases[] = {
      {"nothing sold", {}, {kBlank, kBlank, kBlank, kBlank, kBlank}, {kBlank, kBlank, kBlank, kBlank, kBlank}},
      // Two games, the one sold at price 0 only on the units tab.
      {"two games",
       {{40, 900, 0}, {12, 300, 5000}},
       {40, 12, kBlank, kBlank, kBlank},
       {12, kBlank, kBlank, kBlank, kBlank}},
      // A tie goes to the higher record; a cheap seller holds a place on one tab only.
      {"ties",
       {{7, 50, 600}, {9, 50, 600}, {200, 80, 100}, {3, 10, 900}, {150, 20, 200}, {160, 5, 700}},
       {200, 9, 7, 150, 3},
       {3, 160, 9, 7, 150}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_TRUE(support::PutStateBack(support::NewGameState()));
    for (const Sale& s : c.sales) {
      GameRecord& g = Game(s.record, s.record % 2 ? OwnerRival1 : OwnerPlayer);
      g.unitsLastMonth = s.units;
      g.revenueLastMonth = s.revenue;
    }
    RankMonthlyUnitsChart();
    RankMonthlyRevenueChart();
    int32_t shown[5];
    ShownMonthlyChart(0, shown);
    EXPECT_EQ(std::vector<int32_t>(shown, shown + 5), std::vector<int32_t>(c.units, c.units + 5));
    ShownMonthlyChart(1, shown);
    EXPECT_EQ(std::vector<int32_t>(shown, shown + 5), std::vector<int32_t>(c.revenue, c.revenue + 5));
  }
  // This month's sales wait for the next month start.
  ASSERT_TRUE(support::PutStateBack(support::NewGameState()));
  Game(30, OwnerPlayer).unitsThisMonth = 400;
  RankMonthlyUnitsChart();
  int32_t shown[5];
  ShownMonthlyChart(0, shown);
  EXPECT_EQ(shown[0], kBlank);
}

TEST_F(PressScenesTest, TheMonthlyBoardDrawsOnlyItsShownPlacesAndChangesTabOnThePress) {
  auto rows = [] { return Shown(60, 240, 740, 350); };
  auto row = [](int k) { return Shown(108, 240 + 22 * k, 740, 260 + 22 * k); };
  Enter(SceneCharts);
  const std::vector<uint16_t> empty = rows();
  std::vector<std::vector<uint16_t>> emptyRows;
  for (int k = 0; k < 5; ++k) emptyRows.push_back(row(k));
  // Two places: the player's game first (yellow figure), a rival's second.
  GameRecord& own = Game(10, OwnerPlayer);
  own.unitsLastMonth = 700;
  own.revenueLastMonth = 0;
  Game(11, OwnerRival2).unitsLastMonth = 600;
  RankMonthlyUnitsChart();
  RankMonthlyRevenueChart();
  Frame(kAway);
  for (int k = 0; k < 5; ++k) {
    if (k < 2) {
      EXPECT_NE(row(k), emptyRows[k]) << "place " << k + 1;
    } else {
      EXPECT_EQ(row(k), emptyRows[k]) << "place " << k + 1;
    }
  }
  EXPECT_GT(YellowPixels(559, 242, 640, 258), 0);
  EXPECT_EQ(YellowPixels(559, 264, 640, 280), 0);
  // The revenue tab: the price-0 game is not there, the rival sold nothing for money either.
  Press(kMonthlyRevenueTab);
  EXPECT_EQ(g_scenePanel, 1);
  EXPECT_EQ(g_leftClick, 0);
  Frame(kAway);
  EXPECT_EQ(rows(), empty);
  // The units tab again; the press acts at once, outside the tab row nothing happens.
  const struct {
    Spot at;
    int32_t tab;
  } presses[] = {{{472, 362}, 0}, {{700, 353}, 1}, {{700, 373}, 1}, {{603, 362}, 1}, {{471, 362}, 1}, {{602, 372}, 0}};
  for (const auto& p : presses) {
    Press(p.at);
    EXPECT_EQ(g_scenePanel, p.tab) << p.at.x << " " << p.at.y;
    g_leftClick = 0;
  }
  // A right press on the status bar stays; above it the board goes back to the shop.
  RightPress(kStatusBar);
  EXPECT_EQ(g_sceneId, SceneCharts);
  RightPress(kAway);
  EXPECT_EQ(g_sceneId, SceneGameShop);
  // Every entry starts on the units tab.
  Enter(SceneCharts);
  EXPECT_EQ(g_scenePanel, 0);
}

// ---- the all-time charts ----

TEST_F(PressScenesTest, AllTimeChartListsTheBestFifteenTiesHigherFirst) {
  int32_t listed[kAllTimeChartRows];
  EXPECT_EQ(ListAllTimeChart(0, listed), 0);
  // Three games with sales, one of them given away: three rows by units, two by revenue.
  Game(4, OwnerPlayer).unitsSold = 100;
  Game(8, OwnerRival1).unitsSold = 100;
  g_games[8].revenueTotal = 2000;
  Game(2, OwnerRival2).unitsSold = 300;
  g_games[2].revenueTotal = 1000;
  ASSERT_EQ(ListAllTimeChart(0, listed), 3);
  EXPECT_EQ(std::vector<int32_t>(listed, listed + 3), (std::vector<int32_t>{2, 8, 4}));
  ASSERT_EQ(ListAllTimeChart(1, listed), 2);
  EXPECT_EQ(std::vector<int32_t>(listed, listed + 2), (std::vector<int32_t>{8, 2}));
  EXPECT_EQ(g_games[4].chartMark, 0);
  // Twenty games with sales: fifteen rows, the five lowest left out, and only the listed marked.
  for (int32_t i = 100; i < 120; ++i) Game(i, OwnerRival1).unitsSold = 1000 + 10 * (i % 10);
  ASSERT_EQ(ListAllTimeChart(0, listed), kAllTimeChartRows);
  const std::vector<int32_t> expected = {119, 109, 118, 108, 117, 107, 116, 106, 115, 105, 114, 104, 113, 103, 112};
  EXPECT_EQ(std::vector<int32_t>(listed, listed + kAllTimeChartRows), expected);
  int32_t marked = 0;
  for (int32_t i = 0; i < kGameSlotCount; ++i) marked += g_games[i].chartMark;
  EXPECT_EQ(marked, kAllTimeChartRows);
  EXPECT_EQ(g_games[102].chartMark, 0);
}

TEST_F(PressScenesTest, TheAllTimeBoardShowsThePlayersFiguresInYellow) {
  Game(6, OwnerPlayer).unitsSold = 5000;
  Game(9, OwnerRival1).unitsSold = 7000;
  Enter(SceneAllTimeCharts);
  EXPECT_EQ(YellowPixels(557, 161, 640, 180), 0);  // row 1: the rival's
  EXPECT_GT(YellowPixels(557, 183, 640, 202), 0);  // row 2: the player's
  EXPECT_EQ(g_games[6].chartMark + g_games[9].chartMark, 2);
  Press(kAllTimeRevenueTab);
  EXPECT_EQ(g_scenePanel, 1);
  g_leftClick = 0;
  RightPress(kStatusBar);
  EXPECT_EQ(g_sceneId, SceneAllTimeCharts);
  RightPress(kAway);
  EXPECT_EQ(g_sceneId, SceneGameShop);
}

// ---- the magazine ----

TEST_F(PressScenesTest, TheIssueScrollsItsFinishedGamesToTheLastFourteenWithNoClock) {
  for (const int32_t n : {0, 14, 15, 20}) {
    SCOPED_TRACE(n);
    ASSERT_TRUE(support::PutStateBack(support::NewGameState()));
    for (int32_t i = 0; i < n; ++i) Game(40 + 3 * i, i % 2 ? OwnerPlayer : OwnerRival1).stage = GameStageFinished;
    Game(290, OwnerPlayer).stage = GameStageInDevelopment;  // not on the market
    Enter(SceneMagazine);
    const int32_t hour = g_hour, minute = g_minute, day = g_dayOfYear;
    // Held: once at the press, then every frame from the twentieth on.
    Hold(kIssueScrollDown, 60);
    EXPECT_EQ(g_listScroll, n > 14 ? n - 14 : 0);
    Hold(kIssueScrollUp, 1);
    EXPECT_EQ(g_listScroll, n > 15 ? n - 15 : 0);
    Hold(kIssueScrollUp, 40);
    EXPECT_EQ(g_listScroll, 0);
    EXPECT_EQ(g_hour * 60 + g_minute, hour * 60 + minute);
    EXPECT_EQ(g_dayOfYear, day);
  }
  // The same frames on a board of the shop let the clock run.
  Enter(SceneCharts);
  const int32_t minute = g_hour * 60 + g_minute;
  for (int f = 0; f < 102; ++f) Frame(kAway);
  EXPECT_NE(g_hour * 60 + g_minute, minute);
}

TEST_F(PressScenesTest, ARowPressOpensItsGamesReviewAtOnce) {
  for (int32_t i = 0; i < 3; ++i) Game(10 * i + 5, OwnerRival2).stage = GameStageFinished;  // 25, 15, 5 from the top
  Game(50, OwnerRival2);                                                                    // not finished, not listed
  Enter(SceneMagazine);
  const struct {
    Spot at;
    int32_t review;  // -1: the issue stays
  } presses[] = {{{100, 173}, 25}, {{282, 212}, 15}, {{30, 213}, 5},
                 {{100, 233}, -1}, {{22, 180}, -1},  {{100, 172}, -1}};
  for (const auto& p : presses) {
    SCOPED_TRACE(std::to_string(p.at.x) + " " + std::to_string(p.at.y));
    Enter(SceneMagazine);
    Press(p.at);
    if (p.review < 0) {
      EXPECT_EQ(g_sceneId, SceneMagazine);
      g_leftClick = 0;
      continue;
    }
    EXPECT_EQ(g_sceneId, SceneMagazineReview);
    EXPECT_EQ(g_reviewedGame, p.review);
    EXPECT_EQ(g_reviewFromList, 1);
  }
  // A right press anywhere goes back to the shop.
  Enter(SceneMagazine);
  RightPress(kStatusBar);
  EXPECT_EQ(g_sceneId, SceneGameShop);
}

TEST_F(PressScenesTest, TheMonthsReleasesGoByTheReleaseDateAlone) {
  struct Dated {
    int32_t record, year, day, stage, owner;
  };
  const struct {
    int32_t dayOfYear;
    std::vector<Dated> records;
    int32_t first;  // the release the button opens, -1 none
  } cases[] = {
      // Any stage and owner counts; other months and years do not.
      {100,
       {{20, 1986, 92, GameStageNone, OwnerNone},
        {10, 1986, 92, GameStageFinished, OwnerPlayer},
        {30, 1985, 92, 2, 2},
        {40, 1986, 61, 2, 3},
        {50, 1986, 93, 2, 3}},
       20},
      {92, {{10, 1986, 92, GameStageInDevelopment, OwnerPlayer}}, 10},
      {91, {{10, 1986, 92, GameStageFinished, OwnerPlayer}}, -1},
      {31, {{60, 1986, 1, GameStageFinished, OwnerRival1}}, 60},
      {32, {{60, 1986, 1, GameStageFinished, OwnerRival1}}, -1},
      {366, {{70, 1986, 336, GameStageFinished, OwnerRival1}, {80, 1987, 1, 2, 2}}, 70},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.dayOfYear);
    ASSERT_TRUE(support::PutStateBack(support::NewGameState()));
    g_year = 1986;
    g_dayOfYear = c.dayOfYear;
    for (const Dated& r : c.records) {
      GameRecord& g = g_games[r.record];
      g.releaseYear = r.year;
      g.releaseDay = r.day;
      g.stage = r.stage;
      g.owner = r.owner;
    }
    Enter(SceneMagazine);
    Click(kReleaseButton);
    EXPECT_EQ(g_sceneId, c.first < 0 ? SceneMagazine : SceneMagazineReview);
    if (c.first < 0) continue;
    EXPECT_EQ(g_reviewedGame, c.first);
    EXPECT_EQ(g_listScroll, 1);
    EXPECT_EQ(g_reviewFromList, 0);
  }
}

// Every heading of the issue is parted from its text by a blank row, whatever article and news
// the month picked, and no line paints over the news' red bar at the panel's left edge.
TEST_F(PressScenesTest, TheIssuesHeadingsStandApartFromTheirTextLeftOfNoBar) {
  // A row of the page's text column without any white pixel.
  auto blankRow = [](int y) {
    const std::vector<uint16_t> row = Shown(223, y, 700, y + 1);
    return std::count(row.begin(), row.end(), 0xFFFF) == 0;
  };
  auto partedAbove = [&](int bodyY) {
    for (int y = bodyY - 3; y <= bodyY + 3; ++y) {
      if (blankRow(y)) return true;
    }
    return false;
  };
  Enter(SceneMagazine);
  const uint16_t bar = Shown(219, 430, 220, 431)[0];
  for (int32_t item = 0; item < kNewsItemCount; ++item) {
    SCOPED_TRACE(item);
    g_magazineArticleLine = 3 + 11 * (item % 300);
    g_magazineNewsLines[0] = 1 + kNewsLinesPerItem * item;
    g_magazineNewsLines[1] = 1 + kNewsLinesPerItem * ((item + kNewsItemCount / 2) % kNewsItemCount);
    Frame(kAway);
    EXPECT_TRUE(partedAbove(181)) << "the article";
    EXPECT_TRUE(partedAbove(358)) << "the first news";
    EXPECT_TRUE(partedAbove(414)) << "the second news";
    const std::vector<uint16_t> barPixels = Shown(218, 336, 221, 436);
    ASSERT_EQ(std::count(barPixels.begin(), barPixels.end(), bar), 300);
  }
}

// ---- the review ----

TEST_F(PressScenesTest, ReviewBracketsOfScoresAndRatings) {
  const struct {
    int32_t value, bar, column, verdict, comment;
  } cases[] = {
      {0, 0, 0, 0, 0},
      {10, 14, 7, 0, 0},
      {11, 15, 7, 1, 0},
      {20, 28, 14, 1, 0},
      {21, 30, 15, 2, 1},
      {80, 114, 57, 7, 3},
      {81, 115, 58, 8, 4},
      {90, 128, 64, 8, 4},
      {91, 130, 65, 9, 4},
      {94, 134, 67, 9, 4},
      {100, 143, 72, 9, 4},
      // A damaged save's record: the widths stay within the int's range, the draw clamps them.
      {INT32_MAX, INT32_MAX, 1546188225, 9, 4},
      {INT32_MIN, INT32_MIN, -1546188226, 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.value);
    EXPECT_EQ(ReviewBarWidth(c.value), c.bar);
    EXPECT_EQ(RatingColumnHeight(c.value), c.column);
    EXPECT_EQ(VerdictIndex(c.value), c.verdict);
    EXPECT_EQ(CommentBracket(c.value), c.comment);
  }
}

TEST_F(PressScenesTest, TheReviewPageDrawsBarsColumnScreenshotAndPlatformByTheRecord) {
  GameRecord& game = Game(33, OwnerRival1);
  game.stage = GameStageFinished;
  game.scoreA = 94;
  game.scoreB = 0;
  game.scoreC = 100;
  game.rating = 94;
  game.platform = 1;
  game.screenshotIndex = 1;
  g_reviewedGame = 33;
  g_reviewFromList = 1;
  Enter(SceneMagazineReview);
  auto screenshot = [] { return Shown(212, 251, 408, 412); };
  auto platform = [] { return Shown(300, 463, 366, 476); };
  auto column = [](int y) { return Shown(541, y, 603, y + 1); };
  // Bar A ends after 134 pixels, bar B is not drawn, bar C fills the strip.
  const std::vector<uint16_t> a = Shown(369, 483, 512, 484), b = Shown(369, 497, 512, 498),
                              c = Shown(369, 511, 512, 512);
  EXPECT_NE(a[133], a[134]);
  EXPECT_EQ(std::vector<uint16_t>(a.begin() + 134, a.end()), std::vector<uint16_t>(b.begin() + 134, b.end()));
  EXPECT_EQ(std::count(b.begin(), b.end(), b[0]), static_cast<long>(b.size()));
  EXPECT_NE(c[142], b[142]);
  // The column stands on y 517, 67 pixels high.
  EXPECT_NE(column(516 - 66), column(516 - 67));
  const std::vector<uint16_t> shot = screenshot(), onConsole = platform();
  game.screenshotIndex = 26;
  game.platform = 3;
  Frame(kAway);
  const std::vector<uint16_t> noShot = screenshot(), noPlatform = platform();
  EXPECT_NE(noShot, shot);
  EXPECT_NE(noPlatform, onConsole);
  game.screenshotIndex = 0;
  game.platform = -1;
  Frame(kAway);
  EXPECT_EQ(screenshot(), noShot);
  EXPECT_EQ(platform(), noPlatform);
  EXPECT_EQ(std::count(noShot.begin(), noShot.end(), noShot[0]), static_cast<long>(noShot.size()));
}

TEST_F(PressScenesTest, TheReviewFromTheListHasNoBrowsingAndReturnsToTheIssue) {
  for (const int32_t i : {12, 14}) {
    GameRecord& g = Game(i, OwnerRival1);
    g.releaseYear = g_year;
    g.releaseDay = 92;
  }
  g_reviewedGame = 12;
  g_reviewFromList = 1;
  g_listScroll = 4;
  Enter(SceneMagazineReview);
  EXPECT_EQ(g_listScroll, 1);
  for (const Spot at : {kReviewNext, kReviewPrevious}) {
    Click(at);
    EXPECT_EQ(g_sceneId, SceneMagazineReview);
    EXPECT_EQ(g_reviewedGame, 12);
  }
  RightPress(kStatusBar);
  EXPECT_EQ(g_sceneId, SceneMagazine);
  // From the release button: previous on page 1 goes back to the issue, at page 0.
  g_sceneId = SceneMagazineReview;
  g_sceneLoaded = 0;
  g_reviewFromList = 0;
  g_reviewedGame = 14;
  g_listScroll = 1;
  Frame(kAway);
  Click(kReviewNext);
  EXPECT_EQ(g_reviewedGame, 12);
  EXPECT_EQ(g_listScroll, 2);
  Frame(kAway);
  Click(kReviewPrevious);
  EXPECT_EQ(g_reviewedGame, 14);
  EXPECT_EQ(g_listScroll, 1);
  Frame(kAway);
  Click(kReviewPrevious);
  EXPECT_EQ(g_sceneId, SceneMagazine);
  EXPECT_EQ(g_listScroll, 0);
}

}  // namespace
