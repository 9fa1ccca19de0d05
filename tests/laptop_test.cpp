// The laptop on its own, with the state zeroed: its application buttons and way back, the finance
// pages, the month statements, the share page and the portfolio. What a page writes is compared
// with the same texts drawn by hand on an empty screen (no pictures are written unless a test
// looks at them).
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "clock/bank.h"
#include "clock/clock.h"
#include "clock/statements.h"
#include "engine/colours.h"
#include "engine/frame.h"
#include "engine/input.h"
#include "engine/pointer.h"
#include "engine/scene_ids.h"
#include "engine/scene_values.h"
#include "engine/scratch.h"
#include "engine/surfaces.h"
#include "engine/text.h"
#include "engine/textblock.h"
#include "office/laptop.h"
#include "office/office.h"
#include "state/production_rules.h"
#include "state/records.h"
#include "state/uses_from_above.h"
#include "tests/support/drawing_support.h"
#include "tests/support/folders.h"
#include "tests/support/game_suite.h"
#include "tests/support/money_rules.h"
#include "tests/support/scene_mouse.h"
#include "tests/support/test_support.h"

namespace {

// The laptop's buttons where its table puts them.
const support::Spot kMarketShareApp = support::ControlSpot(SceneLaptop, "the market share application");
const support::Spot kPortfolioApp = support::ControlSpot(SceneLaptop, "the portfolio application");
const support::Spot kTab2 = support::ControlSpot(SceneLaptop, "the page's tab 2");
const support::Spot kTab3 = support::ControlSpot(SceneLaptop, "the page's tab 3");
const support::Spot kTab4 = support::ControlSpot(SceneLaptop, "the page's tab 4");
const support::Spot kLeftPage = support::ControlSpot(SceneLaptop, "the left page button");
const support::Spot kRightPage = support::ControlSpot(SceneLaptop, "the right page button");
const support::Spot kPickUp = support::ControlSpot(SceneLaptop, "the pick-up button");

// One text at its place, black unless white is asked.
struct Placed {
  int32_t x, y;
  std::string text;
  COLORREF colour = kBlack;
};

// Where a text ends in the standard font, drawn from x.
int32_t EndOf(int32_t x, const std::string& text) {
  return x + MeasureText(g_fontArial16, text.c_str(), static_cast<int>(text.size()));
}
// A number up to the piece at x after it, a pixel clear of it.
Placed UpTo(int32_t x, int32_t y, const std::string& number) { return {x - (EndOf(0, number) + 1), y, number}; }
// A year a space after a month's name drawn from x.
Placed After(int32_t nameX, int32_t y, const std::string& name, const std::string& year) {
  return {EndOf(EndOf(nameX, name), " "), y, year};
}

// Texts placed from a finance page's upper-left corner, moved to where the page stands.
std::vector<Placed> Moved(std::vector<Placed> texts, int32_t dy) {
  for (Placed& p : texts) {
    p.x += kFinancePageX;
    p.y += dy;
  }
  return texts;
}

class LaptopTest : public support::EngineTest, protected support::SceneMouse<RunLaptopScene> {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    support::ZeroPersistedState();
    g_year = 1985;
    g_dayOfYear = 100;
    g_returnScene = SceneOffice;
    g_sceneId = SceneLaptop;
    g_sceneLoaded = 0;
    Point({5, 5});
    RunLaptopScene();
  }
  // The laptop's frame on an empty screen, and the rectangle's pixels.
  static std::vector<uint16_t> Frame(int left, int top, int right, int bottom) {
    support::PaintRect(g_backBuffer, 0, 0, 800, 600, support::kBackground565);
    Point({5, 5});
    RunLaptopScene();
    return support::ScreenRectPixels(left, top, right, bottom);
  }
  // The texts drawn by hand in the standard font, and the rectangle's pixels.
  static std::vector<uint16_t> ByHand(int left, int top, int right, int bottom, const std::vector<Placed>& texts) {
    support::PaintRect(g_backBuffer, 0, 0, 800, 600, support::kBackground565);
    TextBlock text(kBlack, g_fontArial16);
    for (const Placed& p : texts) {
      text.Colour(p.colour);
      text.Text(p.x, p.y, p.text.c_str());
    }
    return support::ScreenRectPixels(left, top, right, bottom);
  }
  support::TempFolder work_;
};

TEST_F(LaptopTest, ApplicationButtonsActOnThePressInsideTheirEdges) {
  const struct {
    int32_t x, y, app;  // -1: nothing chosen
  } cases[] = {{11, 90, -1}, {12, 90, 0},   {119, 90, 0}, {120, 90, -1}, {50, 65, 0},  {50, 116, 0}, {50, 117, -1},
               {50, 118, 1}, {50, 170, -1}, {50, 171, 2}, {50, 223, -1}, {50, 224, 3}, {50, 275, 3}, {50, 276, -1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.x) + "," + std::to_string(c.y));
    g_scenePanel = 2;
    g_sceneTab = 1;
    g_scenePage = 1;
    g_listScroll = 4;
    Tap({c.x, c.y});
    EXPECT_EQ(g_scenePanel, c.app < 0 ? 2 : c.app);
    EXPECT_EQ(g_sceneTab, c.app < 0 ? 1 : 0);
    EXPECT_EQ(g_scenePage, c.app < 0 ? 1 : 0);
    EXPECT_EQ(g_listScroll, c.app < 0 ? 4 : 0);
  }
}

TEST_F(LaptopTest, EveryOpeningStartsOnTheStaffCosts) {
  g_scenePanel = 2;
  g_sceneTab = 1;
  g_scenePage = 3;
  g_listScroll = 7;
  g_sceneLoaded = 0;
  RunLaptopScene();
  EXPECT_EQ(g_scenePanel, 0);
  EXPECT_EQ(g_sceneTab, 0);
  EXPECT_EQ(g_scenePage, 0);
  EXPECT_EQ(g_listScroll, 0);
}

TEST_F(LaptopTest, ARightPressReturnsAfterTheLeftPressOfItsFrame) {
  for (int32_t back : {SceneOffice, SceneBank, SceneStreetView}) {
    SCOPED_TRACE(back);
    g_sceneId = SceneLaptop;
    g_sceneLoaded = 1;
    g_returnScene = back;
    g_scenePanel = 0;
    Point(kPortfolioApp);  // on the portfolio's button
    g_leftClick = 1;
    g_rightClick = 1;
    RunLaptopScene();
    EXPECT_EQ(g_scenePanel, 2);
    EXPECT_EQ(g_sceneId, back);
    EXPECT_EQ(g_sceneLoaded, 0);
    EXPECT_EQ(g_rightClick, 0);
  }
}

TEST_F(LaptopTest, TheClockStandsStillWhileTheLaptopIsOpen) {
  g_hour = 10;
  g_minute = 35;
  g_framesPerClockStep = 1;
  for (int i = 0; i < 200; ++i) RunFrame();
  EXPECT_EQ(g_sceneId, SceneLaptop);
  EXPECT_EQ(g_hour, 10);
  EXPECT_EQ(g_minute, 35);
  EXPECT_EQ(g_dayOfYear, 100);
}

TEST_F(LaptopTest, TheDateLineNamesTheDayOfItsMonth) {
  std::string months = std::string(19, '\n');
  for (int m = 1; m <= 12; ++m) months += "Month" + std::to_string(m) + "xx\n";
  work_.Write("text/sonstiges.txt", months);
  const struct {
    int32_t day;
    const char* dayText;
    const char* month;
  } cases[] = {{1, "1", "Month1"}, {60, "29", "Month2"}, {61, "1", "Month3"}, {366, "31", "Month12"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.day);
    g_dayOfYear = c.day;
    const auto drawn = Frame(600, 535, 800, 565);
    EXPECT_TRUE(
        drawn ==
        ByHand(600, 535, 800, 565,
               {{629, 542, "."}, After(635, 542, c.month, "1985"), {635, 542, c.month}, UpTo(629, 542, c.dayText)}));
    EXPECT_FALSE(
        drawn ==
        ByHand(600, 535, 800, 565,
               {{629, 542, "."}, After(635, 542, c.month, "1985"), {635, 542, c.month}, UpTo(629, 542, "30")}));
  }
}

TEST_F(LaptopTest, StaffCostsCountOnlyEmployedPersonsOneToAHundred) {
  g_groupAPersons[1] = {};
  g_groupAPersons[1].employed = 1;
  g_groupAPersons[1].dailyWage = 120;
  g_groupAPersons[100].employed = 1;
  g_groupAPersons[100].dailyWage = 80;
  g_groupAPersons[0].employed = 1;  // records 0 and 101 are never persons
  g_groupAPersons[0].dailyWage = 1000;
  g_groupAPersons[101].employed = 1;
  g_groupBPersons[50].employed = 2;  // only a flag of 1 counts
  g_groupBPersons[50].dailyWage = 500;
  g_groupCPersons[7].employed = 1;
  g_groupCPersons[7].dailyWage = 95;
  g_staffCostTotals[1] = {9, 9999};
  constexpr int X = kFinancePageX, Y = kAccountsPageY;
  const auto drawn = Frame(X + 305, Y + 105, X + 520, Y + 240);
  EXPECT_EQ(g_staffCostTotals[0].employedCount, 2);
  EXPECT_EQ(g_staffCostTotals[0].salarySum, 200);
  EXPECT_EQ(g_staffCostTotals[1].employedCount, 0);
  EXPECT_EQ(g_staffCostTotals[1].salarySum, 0);
  EXPECT_EQ(g_staffCostTotals[2].employedCount, 1);
  EXPECT_EQ(g_staffCostTotals[2].salarySum, 95);
  EXPECT_TRUE(drawn == ByHand(X + 305, Y + 105, X + 520, Y + 240,
                              Moved({{312, 112, "2"},
                                     {312, 127, "$200"},
                                     {312, 143, "0"},
                                     {312, 158, "$0"},
                                     {312, 174, "1"},
                                     {312, 189, "$95"},
                                     {312, 207, "3"},
                                     {312, 222, "$295"}},
                                    Y)));
}

TEST_F(LaptopTest, TheBankPageShowsTheMonthsInterestAndTheDueDates) {
  std::string months = std::string(19, '\n');
  for (int m = 1; m <= 12; ++m) months += "Month" + std::to_string(m) + "xx\n";
  work_.Write("text/sonstiges.txt", months);
  Tap(kTab2);  // the bank's tab
  ASSERT_EQ(g_sceneTab, 1);
  const struct {
    int32_t savings, loan, depositA, daysA, depositB, daysB, day;
    std::vector<Placed> rows;
  } cases[] = {
      {1199,
       100000,
       0,
       30,
       0,
       0,
       100,
       {{312, 112, "$1,199"},
        {312, 127, support::Dollars(support::MonthlyInterestAt(1199, kSavingsRatePercent))},
        {312, 143, "$0"},
        {312, 174, "$0"},
        {312, 207, "$100,000"},
        {312, 222, support::Dollars(support::MonthlyInterestAt(100000, kLoanRatePercent))}}},
      {100000,
       0,
       5000,
       10,
       7000,
       400,
       360,
       {{312, 112, "$100,000"},
        {312, 127, support::Dollars(support::MonthlyInterestAt(100000, kSavingsRatePercent))},
        {312, 143, "$5,000"},
        After(334, 158, "Month1", "1986"),
        {329, 158, "."},
        {334, 158, "Month1"},
        UpTo(329, 158, "4"),
        {312, 174, "$7,000"},
        {412, 189, "1986"},
        {329, 189, "."},
        {312, 207, "$0"},
        {312, 222, "$0"}}},
      // A loan whose yearly interest lies past the 32-bit range on the way.
      {0,
       2000000000,
       0,
       0,
       0,
       0,
       100,
       {{312, 112, "$0"},
        {312, 127, "$0"},
        {312, 143, "$0"},
        {312, 174, "$0"},
        {312, 207, "$2,000,000,000"},
        {312, 222, support::Dollars(support::MonthlyInterestAt(2000000000, kLoanRatePercent))}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.savings);
    g_savings = c.savings;
    g_loan = c.loan;
    g_depositAPayout = c.depositA;
    g_depositADaysLeft = c.daysA;
    g_depositBPayout = c.depositB;
    g_depositBDaysLeft = c.daysB;
    g_dayOfYear = c.day;
    constexpr int X = kFinancePageX, Y = kAccountsPageY;
    const auto drawn = Frame(X + 305, Y + 105, X + 520, Y + 240);
    EXPECT_TRUE(drawn == ByHand(X + 305, Y + 105, X + 520, Y + 240, Moved(c.rows, Y)));
  }
}

TEST_F(LaptopTest, ProductionLinesShowTheirFiguresOnlyWhileLoaded) {
  Tap(kTab3);
  ASSERT_EQ(g_sceneTab, 2);
  g_games[12].unitCost = 7;
  g_games[12].stock = 500;
  g_productionLines[0] = {1, 12, 3, 0, 0, 0, {}};  // loaded, standing still at speed 0
  g_productionLines[1] = {0, 12, 2, 4, 0, 1, {}};  // machines but no master
  g_productionLines[2] = {1, 12, 2, 5, 0, 1, {}};
  using support::Dollars;
  const int32_t thirdOutput = 2 * 5 * kUnitsPerMachineAndSpeed;
  constexpr int X = kFinancePageX, Y = kLinesPageY;
  const auto first = Frame(X + 305, Y + 120, X + 520, Y + 220);
  EXPECT_TRUE(first == ByHand(X + 305, Y + 120, X + 520, Y + 220,
                              Moved({{312, 127, "0"},
                                     {312, 143, "$7"},
                                     {312, 158, "$0"},
                                     {312, 173, "500"},
                                     {312, 189, "3"},
                                     {312, 204, Dollars(3 * kMonthlyCostPerMachine)}},
                                    Y)));
  EXPECT_TRUE(Frame(X + 305, Y + 249, X + 520, Y + 349) == ByHand(X + 305, Y + 249, X + 520, Y + 349, {}));
  const auto third = Frame(X + 305, Y + 378, X + 520, Y + 478);
  EXPECT_TRUE(third == ByHand(X + 305, Y + 378, X + 520, Y + 478,
                              Moved({{312, 385, std::to_string(thirdOutput)},
                                     {312, 401, "$7"},
                                     {312, 416, Dollars(7 * thirdOutput)},
                                     {312, 431, "500"},
                                     {312, 447, "2"},
                                     {312, 462, Dollars(2 * kMonthlyCostPerMachine)}},
                                    Y)));
}

TEST_F(LaptopTest, ATabPressResetsOnlyThePage) {
  Tap(kTab4);
  ASSERT_EQ(g_sceneTab, 3);
  g_scenePage = 2;
  g_listScroll = 5;
  Tap(kTab4);
  EXPECT_EQ(g_sceneTab, 3);
  EXPECT_EQ(g_scenePage, 0);
  EXPECT_EQ(g_listScroll, 5);
  EXPECT_EQ(g_scenePanel, 0);
  const struct {
    int32_t x, tab;
  } edges[] = {{129, 3}, {130, 0}, {160, 0}, {161, 0}, {165, 1}, {195, 1}, {200, 2}, {231, 2}, {235, 3}, {265, 3}};
  for (const auto& e : edges) {
    SCOPED_TRACE(e.x);
    Tap({e.x, 60});
    EXPECT_EQ(g_sceneTab, e.tab);
  }
}

// A month of 100,000 wages, 3,000 production, 60,000 sales and 1,000 other income, with loan and
// savings interest that count in no row: expenses 103,000, income 61,000, balance -42,000.
TEST_F(LaptopTest, StatementsLeaveTheInterestOutAndPageWithinTheirFour) {
  Tap(kTab4);
  int32_t a[kAccountCount] = {};
  a[AccountSalariesA] = 60000;
  a[AccountSalariesB] = 25000;
  a[AccountSalariesC] = 15000;
  a[AccountProduction] = 3000;
  a[AccountSales] = 60000;
  a[AccountOtherIncome] = 1000;
  a[AccountLoanInterest] = 750;
  a[AccountSavingsInterest] = 83;
  std::copy(a, a + kAccountCount, g_previousStatement.accounts);
  g_previousStatement.year = 1985;
  g_previousStatement.dayOfYear = 32;
  // Older twice: the page of the month before the last closed one.
  Click(kLeftPage);
  Click(kLeftPage);
  ASSERT_EQ(g_scenePage, 2);
  std::vector<Placed> rows;
  const struct {
    int32_t y;
    const char* amount;
  } amounts[] = {{112, "$100,000"}, {127, "$0"},     {142, "$3,000"}, {157, "$0"},       {172, "$0"},
                 {187, "$0"},       {202, "$0"},     {217, "$0"},     {232, "$103,000"}, {269, "$60,000"},
                 {284, "$0"},       {299, "$1,000"}, {314, "$61,000"}};
  for (const auto& row : amounts) rows.push_back({332, row.y, row.amount});
  rows.push_back({332, 334, "-$42,000", kWhite});
  constexpr int X = kFinancePageX, Y = kStatementPageY;
  EXPECT_TRUE(Frame(X + 330, Y + 105, X + 520, Y + 355) == ByHand(X + 330, Y + 105, X + 520, Y + 355, Moved(rows, Y)));
  EXPECT_TRUE(Frame(230, 10, 420, 40) == ByHand(230, 10, 420, 40, {{273, 18, "1985"}, {238, 18, "01.02."}}));

  // The page before it has no month yet: no date. The limits: older stops at 3, newer at 0; a
  // release on the left button's last column, which the right button shares, goes older; one a
  // column further is the right button's alone.
  const HitArea& left = support::ControlArea(SceneLaptop, "the left page button");
  const support::Spot inBoth{left.right, kLeftPage.y};
  const support::Spot rightOnly{left.right + 1, kLeftPage.y};
  ASSERT_TRUE(Contains(support::ControlArea(SceneLaptop, "the right page button"), inBoth.x, inBoth.y));
  Click(inBoth);
  EXPECT_EQ(g_scenePage, 3);
  EXPECT_TRUE(Frame(230, 10, 420, 40) == ByHand(230, 10, 420, 40, {}));
  Click(kLeftPage);
  EXPECT_EQ(g_scenePage, 3);
  for (int32_t expected : {2, 1, 0, 0}) {
    Click(kRightPage);
    EXPECT_EQ(g_scenePage, expected);
  }
  Click(rightOnly);
  EXPECT_EQ(g_scenePage, 0);
  Click(inBoth);
  EXPECT_EQ(g_scenePage, 1);
}

// The share page: the percentages of the histories' last day in the order of the office's board,
// player, second rival, first rival, and the bars, v pixels high on y 385, from a sheet whose bars
// are three colours.
TEST_F(LaptopTest, TheSharePageShowsTheLastDaysSharesInItsOrder) {
  const struct {
    int32_t player, rival1, rival2;
    const char* percents[3];
  } cases[] = {{68, 66, 66, {"34", "33", "33"}}, {120, 80, 40, {"60", "20", "40"}}, {200, 0, 0, {"100", "0", "0"}}};
  Tap(kMarketShareApp);
  ASSERT_EQ(g_scenePanel, 1);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.player);
    g_playerShareHistory[35] = c.player;
    g_rival1ShareHistory[35] = c.rival1;
    g_rival2ShareHistory[35] = c.rival2;
    g_playerShareHistory[34] = g_rival1ShareHistory[34] = g_rival2ShareHistory[34] = 10;  // yesterday's
    std::vector<Placed> texts;
    for (int i = 0; i < 3; ++i) {
      texts.push_back(UpTo(367 + 100 * i, 386, c.percents[i]));
      texts.push_back({367 + 100 * i, 386, "%"});
    }
    EXPECT_TRUE(Frame(345, 384, 600, 404) == ByHand(345, 384, 600, 404, texts));
  }

  support::WriteBmp24(work_.path() + "/Grafik/laptop b1.bmp", 500, 405, [](int x, int y) -> uint32_t {
    if (y < 205) return 0xFFFFFF;
    if (x >= 107 && x < 192) return 0xFF0000;
    if (x >= 193 && x < 278) return 0x00FF00;
    if (x >= 279 && x < 364) return 0x0000FF;
    return 0x808080;
  });
  g_sceneLoaded = 0;
  RunLaptopScene();
  Tap(kMarketShareApp);
  const uint16_t colours[3] = {0xF800, 0x001F, 0x07E0};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.player);
    g_playerShareHistory[35] = c.player;
    g_rival1ShareHistory[35] = c.rival1;
    g_rival2ShareHistory[35] = c.rival2;
    Frame(0, 0, 1, 1);
    const int32_t values[3] = {c.player, c.rival2, c.rival1};
    for (int i = 0; i < 3; ++i) {
      int height = 0;
      for (int y = 178; y < 398; ++y) height += support::ScreenPixel(360 + 100 * i, y) == colours[i];
      EXPECT_EQ(height, values[i]) << i;
      if (values[i] > 0) {
        EXPECT_EQ(support::ScreenPixel(360 + 100 * i, 384), colours[i]);
      }
    }
  }
}

// The portfolio's games: the player's started records and the project's record, from record 300
// down, one a page.
class PortfolioTest : public LaptopTest {
 protected:
  void SetUp() override {
    LaptopTest::SetUp();
    for (int32_t index : {5, 40, 290}) {
      g_games[index].owner = 1;
      g_games[index].stage = 2;
    }
    g_games[40].stage = 1;
    g_games[100] = {};
    g_games[100].owner = 2;  // a rival's game
    g_games[100].stage = 2;
    g_games[200].stage = 2;  // no owner
    g_games[7].owner = 1;    // the project's record, not started yet
    g_currentGame = 7;
    Tap(kPortfolioApp);
    ASSERT_EQ(g_scenePanel, 2);
  }
  static int32_t Shown() {
    Point({5, 5});
    RunLaptopScene();
    return g_scratchC;
  }
};

TEST_F(PortfolioTest, ListsThePlayersGamesFromTheHighestRecord) {
  std::vector<int32_t> shown;
  for (int i = 0; i < 6; ++i) {
    shown.push_back(Shown());
    Click(kRightPage);  // next
  }
  EXPECT_EQ(shown, (std::vector<int32_t>{290, 40, 7, 5, 5, 5}));
  EXPECT_EQ(g_scratchB, 4);
  for (int32_t expected : {7, 40, 290, 290}) {
    Click(kLeftPage);  // previous
    EXPECT_EQ(Shown(), expected);
  }
}

TEST_F(PortfolioTest, APageButtonStepsOnThePressAndAgainFromTheTwentyFirstHeldFrame) {
  for (int32_t index = 210; index <= 260; ++index) {
    g_games[index].owner = 1;
    g_games[index].stage = 2;
  }
  Point(kRightPage);
  g_leftClick = 1;
  std::vector<int32_t> pages;
  for (int frame = 1; frame <= 23; ++frame) {
    RunLaptopScene();
    pages.push_back(g_scenePage);
  }
  // Frame 1 steps; frames 2..20 hold; frame 21 and every frame after it step again.
  std::vector<int32_t> expected(23, 1);
  expected[20] = 2;
  expected[21] = 3;
  expected[22] = 4;
  EXPECT_EQ(pages, expected);
  g_leftClick = 2;
  RunLaptopScene();
  EXPECT_EQ(g_leftClick, 0);  // the release is the button's
  EXPECT_EQ(g_scenePage, 4);
}

TEST_F(PortfolioTest, AFinishedGameIsTakenOnTheReleaseWithAnEmptyHand) {
  // Page 0 shows record 290, finished.
  Click(kPickUp);
  EXPECT_EQ(g_carriedItem, ItemFinishedGame);
  EXPECT_EQ(g_carriedItemValue, 290);
  // With the hand full nothing more is taken; emptied, the same game is taken again.
  g_carriedItem = ItemLicence;
  g_carriedItemValue = 3;
  Click(kPickUp);
  EXPECT_EQ(g_carriedItem, ItemLicence);
  g_carriedItem = 0;
  Click(kPickUp);
  EXPECT_EQ(g_carriedItemValue, 290);
  // A game in development (record 40, page 1) cannot be taken.
  g_carriedItem = 0;
  g_carriedItemValue = 0;
  Click(kRightPage);
  ASSERT_EQ(g_scenePage, 1);
  Click(kPickUp);
  EXPECT_EQ(g_carriedItem, 0);
  // The finished project still on the development desk can.
  g_games[7].stage = 2;
  Click(kRightPage);
  ASSERT_EQ(Shown(), 7);
  Click(kPickUp);
  EXPECT_EQ(g_carriedItem, ItemFinishedGame);
  EXPECT_EQ(g_carriedItemValue, 7);
}

TEST_F(PortfolioTest, StarsFollowTheAppeal) {
  support::SheetSlot common(&g_commonSheet, support::MakeKeyedSheet(1200, 768));
  support::PaintRect(common.sheet(), 110, 195, 127, 210, support::MarkColour(1));
  const struct { int32_t appeal, stars; } cases[] = {{0, 0}, {1, 1}, {14, 1}, {15, 2}, {89, 6}, {90, 7}, {94, 7}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.appeal);
    g_games[290].appeal = c.appeal;
    Frame(0, 0, 1, 1);
    int stars = 0;
    for (int k = 0; k < 8; ++k) stars += support::ScreenPixel(10 + 522 + 20 * k + 8, 200) == support::MarkColour(1);
    EXPECT_EQ(stars, c.stars);
  }
}

TEST_F(PortfolioTest, TheProjectsDateRowsShowTheNotYetLineUntilItIsFinished) {
  work_.Write("text/laptop.txt", support::TextFileLines({{131, "not yet"}}));
  Click(kRightPage);
  Click(kRightPage);
  ASSERT_EQ(Shown(), 7);
  g_games[7].daysInDevelopment = 33;
  const std::vector<Placed> notYet = {
      {312, 157, "not yet"}, {312, 172, "not yet"}, {312, 187, "not yet"}, {312, 202, "not yet"}};
  EXPECT_TRUE(Frame(305, 153, 500, 216) == ByHand(305, 153, 500, 216, notYet));
  // A finished record shows its completion day and month: day 60 is the 29th of the second month.
  std::string other = std::string(19, '\n');
  for (int m = 1; m <= 12; ++m) other += "Month" + std::to_string(m) + "xx\n";
  work_.Write("text/sonstiges.txt", other);
  // A finished record shows its day 60 (the 29th of the second month) of 1984, its two-digit day
  // starting at the values' column, 33 days in development, its shop state and its days since
  // finishing.
  const auto finishedRows = [&](int32_t index, int32_t daysFinished) {
    g_games[index].completedYear = 1984;
    g_games[index].completedDay = 60;
    g_games[index].daysInDevelopment = 33;
    g_games[index].daysFinished = daysFinished;
    const std::string days = std::to_string(daysFinished);
    return Frame(305, 153, 500, 216) == ByHand(305, 153, 500, 216,
                                               {After(335, 157, "Month2", "1984"),
                                                {327, 157, "."},
                                                {335, 157, "Month2"},
                                                UpTo(327, 157, "29"),
                                                {312, 172, "33"},
                                                {312, 187, "line55"},
                                                {312, 202, days}});
  };
  Click(kRightPage);
  ASSERT_EQ(Shown(), 5);
  EXPECT_TRUE(finishedRows(5, 12));
  // Finished and waiting on the development desk, the project shows the same, its days since
  // finishing already counting, instead of "not yet".
  g_games[7].stage = 2;
  Click(kLeftPage);
  ASSERT_EQ(Shown(), 7);
  EXPECT_TRUE(finishedRows(7, 4));
}

// The concepts: finished and not yet in development, in slot order; sliders with v + 1 boxes filled.
TEST_F(PortfolioTest, ConceptsListFinishedOnesAndFillTheirSliders) {
  g_concepts[2].finished = 1;
  g_concepts[4].finished = 1;
  g_concepts[4].inDevelopment = 1;  // a project took it
  g_concepts[9].finished = 1;
  g_concepts[9].sliders[0] = 0;
  g_concepts[9].sliders[1] = 4;
  Tap(kTab2);
  ASSERT_EQ(g_sceneTab, 1);
  EXPECT_EQ(Shown(), 2);
  Tap(kRightPage);  // a press alone does not page here
  EXPECT_EQ(Shown(), 2);
  Click(kRightPage);
  EXPECT_EQ(Shown(), 9);
  Click(kRightPage);
  EXPECT_EQ(Shown(), 9);

  support::SheetSlot buttons(&g_sceneButtons, support::MakeKeyedSheet(500, 405));
  support::PaintRect(buttons.sheet(), 291, 89, 302, 100, support::MarkColour(1));
  support::PaintRect(buttons.sheet(), 303, 89, 314, 100, support::MarkColour(2));
  Frame(0, 0, 1, 1);
  for (int k = 0; k < 2; ++k) {
    int filled = 0, empty = 0;
    for (int i = 0; i < 5; ++i) {
      const uint16_t pixel = support::ScreenPixel(10 + 302 + 13 * i + 5, 176 + 15 * k + 5);
      filled += pixel == support::MarkColour(2);
      empty += pixel == support::MarkColour(1);
    }
    EXPECT_EQ(filled, k == 0 ? 1 : 5) << k;
    EXPECT_EQ(empty, k == 0 ? 4 : 0) << k;
  }
}

// The pages with the data pack's pictures: each finance page and the share page stand in the
// middle of the page (x 124..800, y 83..505), what they draw boxed within 4 pixels of its centre.
class LaptopPagesTest : public support::PackGameSuite, protected support::SceneMouse<RunLaptopScene> {};

TEST_F(LaptopPagesTest, EachFinancePageStandsInTheMiddleOfThePage) {
  constexpr int kLeft = 124, kTop = 83, kRight = 800, kBottom = 505;
  const struct {
    const char* page;
    int32_t app, tab;
  } pages[] = {
      {"staff costs", 0, 0}, {"bank", 0, 1}, {"production lines", 0, 2}, {"statements", 0, 3}, {"shares", 1, 0}};
  for (const auto& p : pages) {
    SCOPED_TRACE(p.page);
    g_returnScene = SceneOffice;
    g_sceneId = SceneLaptop;
    g_sceneLoaded = 0;
    Point({5, 5});
    RunLaptopScene();
    g_scenePanel = p.app;
    g_sceneTab = p.tab;
    g_scenePage = 0;
    Frame({5, 5});
    const uint16_t paper = support::ScreenPixel(kLeft + 4, kBottom - 4);
    int left = kRight, right = kLeft, top = kBottom, bottom = kTop;
    for (int y = kTop; y < kBottom; ++y) {
      for (int x = kLeft; x < kRight; ++x) {
        if (support::ScreenPixel(x, y) == paper) continue;
        left = std::min(left, x);
        right = std::max(right, x + 1);
        top = std::min(top, y);
        bottom = std::max(bottom, y + 1);
      }
    }
    ASSERT_LT(left, right) << "an empty page";
    SCOPED_TRACE(testing::Message() << "drawn x " << left << ".." << right << ", y " << top << ".." << bottom);
    EXPECT_NEAR((left + right) / 2.0, (kLeft + kRight) / 2.0, 4.0);
    EXPECT_NEAR((top + bottom) / 2.0, (kTop + kBottom) / 2.0, 4.0);
  }
}

}  // namespace
