#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "clock/bank.h"
#include "clock/calendar.h"
#include "clock/clock.h"
#include "clock/statements.h"
#include "development/development.h"
#include "dialogs/dialogs.h"
#include "engine/input.h"
#include "engine/scene_ids.h"
#include "engine/scene_values.h"
#include "engine/surfaces.h"
#include "engine/text.h"
#include "engine/textblock.h"
#include "state/missions.h"
#include "state/records.h"
#include "tests/support/drawing_support.h"
#include "tests/support/money_rules.h"
#include "tests/support/scene_mouse.h"
#include "tests/support/test_support.h"

namespace {

constexpr COLORREF kTextBlack = 0;

// The pixels of a screen rectangle, row by row.
std::vector<uint16_t> ScreenRect(int left, int top, int right, int bottom) {
  std::vector<uint16_t> pixels;
  for (int y = top; y < bottom; ++y)
    for (int x = left; x < right; ++x) pixels.push_back(support::ScreenPixel(x, y));
  return pixels;
}

// One text as the bank draws it (black, transparent) on an empty screen: the columns it inks
// within a rectangle, as [first, last]; {-1, -1} when it inks none there.
std::pair<int, int> InkColumns(HFONT font, int x, int y, const char* text, int left, int top, int right, int bottom) {
  support::PaintRect(g_backBuffer, 0, 0, 800, 600, support::kBackground565);
  {
    TextBlock block(kTextBlack, font);
    block.Text(x, y, text);
  }
  std::pair<int, int> columns{-1, -1};
  for (int cx = left; cx < right; ++cx)
    for (int cy = top; cy < bottom; ++cy) {
      if (support::ScreenPixel(cx, cy) == support::kBackground565) continue;
      if (columns.first < 0) columns.first = cx;
      columns.second = cx;
    }
  return columns;
}

// Places of the bank's controls, inside their hit areas.
using support::Spot;
// The hall's places where the bank's table puts them.
const Spot kLoanDeskSpot = support::ControlSpot(SceneBank, "the loan desk");
const Spot kInvestmentDeskSpot = support::ControlSpot(SceneBank, "the investment desk");
const Spot kStatementSpot = support::ControlSpot(SceneBank, "the statement's counter");
// The panels' controls where the bank draws them.
Spot BankSpot(const std::string& name) { return support::ControlSpot(SceneBank, name); }
const Spot kTakeALoan = BankSpot("the loan desk's take");
const Spot kRepay = BankSpot("the loan desk's repay");
const Spot kOfferRows[4] = {BankSpot("the offer of row 1"), BankSpot("the offer of row 2"),
                            BankSpot("the offer of row 3"), BankSpot("the offer of row 4")};
const Spot kOffersTake = BankSpot("the offers' take");
const Spot kRepayPay = BankSpot("the repayment's pay");
const Spot kDepositOk = BankSpot("the deposit's OK");
const Spot kRepayMinus = BankSpot("the repayment's minus");
const Spot kRepayPlus = BankSpot("the repayment's plus");
const Spot kSavingsButton = BankSpot("the investment desk's savings");
const Spot kDepositAButton = BankSpot("the investment desk's deposit A");
const Spot kDepositBButton = BankSpot("the investment desk's deposit B");
const Spot kSavingsOut = BankSpot("the savings' out");
const Spot kSavingsIn = BankSpot("the savings' in");
const Spot kAmountMinus = BankSpot("the deposit's amount minus");
const Spot kAmountPlus = BankSpot("the deposit's amount plus");
const Spot kTermMinus = BankSpot("the deposit's term minus");
const Spot kTermPlus = BankSpot("the deposit's term plus");

// The bank scene on its own, entered afresh on 16 December 1985 with the state zeroed. The mouse
// is driven the way the window procedure drives it: a press is 1, its release turns a press that
// is still standing into 2, and the next message clears the release.
class BankSceneTest : public support::EngineTest, protected support::SceneMouse<RunBankScene> {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    support::ZeroPersistedState();
    g_sceneId = SceneBank;
    g_sceneLoaded = 0;
    g_startCapital = 200000;
    g_money = 100000;
    g_year = 1985;
    g_dayOfYear = 350;
    g_showAllHints = 0;
    Point({10, 10});
    RunBankScene();
  }
  // A notice is closed by its OK button; here it is simply gone.
  static void CloseNotice() { g_openDialog = 0; }
};

// A loan offer by the rule: the share of the start capital in whole dollars a percent, cut down to
// whole steps; never negative.
int32_t OfferOf(int32_t startCapital, int row) {
  const int64_t offer = int64_t{startCapital} / 100 * kLoanOfferPercents[row] / kLoanStep * kLoanStep;
  return static_cast<int32_t>(std::max<int64_t>(offer, 0));
}

TEST_F(BankSceneTest, OffersComeFromTheStartCapitalTakenAtEveryEntry) {
  // The start capital at which the smallest offer reaches its first step, and a dollar a percent
  // below it, where that offer is 0.
  const int32_t firstStep = (kLoanStep + kLoanOfferPercents[0] - 1) / kLoanOfferPercents[0] * 100;
  ASSERT_EQ(OfferOf(firstStep, 0), kLoanStep);
  ASSERT_EQ(OfferOf(firstStep - 100, 0), 0);
  // A negative start capital never makes a negative loan.
  const int32_t capitals[] = {200000, firstStep, firstStep - 100, 1000000000, INT32_MAX, -50000};
  for (const int32_t capital : capitals) {
    SCOPED_TRACE(capital);
    g_startCapital = capital;
    g_scenePanel = BankPanelDepositA;  // wherever the last visit ended, the bank starts in the hall
    g_bankAmount = 123;
    g_sceneLoaded = 0;
    Point({10, 10});
    RunBankScene();
    EXPECT_EQ(g_scenePanel, BankPanelHall);
    EXPECT_EQ(g_bankAmount, 0);
    EXPECT_EQ(g_loanBase, capital);
    Press(kLoanDeskSpot);
    Click(kTakeALoan);
    ASSERT_EQ(g_scenePanel, BankPanelLoanOffers);
    for (int i = 0; i < 4; ++i) {
      Press(kOfferRows[i]);
      EXPECT_EQ(g_bankAmount, OfferOf(capital, i)) << "offer " << i;
      EXPECT_EQ(g_leftClick, 0);
    }
    // The tick box beside an amount takes the press as the amount does.
    for (int i = 3; i >= 0; --i) {
      Press({287, 227 + 20 * i});
      EXPECT_EQ(g_bankAmount, OfferOf(capital, i)) << "tick box " << i;
    }
  }
}

TEST_F(BankSceneTest, TakingALoanAndPayingItAllBack) {
  Press(kLoanDeskSpot);
  EXPECT_EQ(g_scenePanel, BankPanelLoanDesk);
  // Taking without choosing borrows nothing and leads back to the desk.
  Click(kTakeALoan);
  Click(kOffersTake);
  EXPECT_EQ(g_scenePanel, BankPanelLoanDesk);
  EXPECT_EQ(g_loan, 0);
  EXPECT_EQ(g_money, 100000);

  Click(kTakeALoan);
  Press(kOfferRows[3]);
  Release();
  Click(kOffersTake);
  const int32_t loan = OfferOf(g_startCapital, 3);
  EXPECT_EQ(g_loan, loan);
  EXPECT_EQ(g_money, 100000 + loan);
  EXPECT_EQ(g_bankAmount, 0);
  EXPECT_EQ(g_scenePanel, BankPanelLoanDesk);

  // One loan at a time.
  Click(kTakeALoan);
  EXPECT_EQ(g_openDialog, DialogLoanRunning);
  EXPECT_EQ(g_scenePanel, BankPanelLoanDesk);
  EXPECT_EQ(g_popupClick, 0);
  CloseNotice();

  // The repayment never passes the loan, however long plus is held; the whole loan ends it.
  Click(kRepay);
  ASSERT_EQ(g_scenePanel, BankPanelRepayment);
  EXPECT_EQ(g_bankAmount, 0);
  ASSERT_LT(loan, 41 * kLoanStep);  // what 60 frames of plus would pay
  Hold(kRepayPlus, 60);
  EXPECT_EQ(g_bankAmount, loan);
  Click(kRepayPay);
  EXPECT_EQ(g_loan, 0);
  EXPECT_EQ(g_money, 100000);
  EXPECT_EQ(g_scenePanel, BankPanelLoanDesk);
  // Repaying with no loan is refused; a new loan can be taken at once.
  Click(kRepay);
  EXPECT_EQ(g_openDialog, DialogNoLoan);
  EXPECT_EQ(g_scenePanel, BankPanelLoanDesk);
  CloseNotice();
  Click(kTakeALoan);
  EXPECT_EQ(g_scenePanel, BankPanelLoanOffers);
}

TEST_F(BankSceneTest, RepaymentLargerThanTheCashChangesNothing) {
  const int32_t repayment = 5 * kLoanStep;
  g_loan = 2 * repayment;
  g_money = repayment - 1;
  Press(kLoanDeskSpot);
  Click(kRepay);
  Hold(kRepayPlus, 24);  // the first frame and four repeats
  ASSERT_EQ(g_bankAmount, repayment);
  Press(kRepayPay);
  g_popupClick = 1;  // the same press reaches the dialog's click state too
  Release();
  EXPECT_EQ(g_openDialog, DialogNotEnoughMoney);
  EXPECT_EQ(g_popupClick, 0);
  EXPECT_EQ(g_loan, 2 * repayment);
  EXPECT_EQ(g_money, repayment - 1);
  EXPECT_EQ(g_bankAmount, repayment);
  EXPECT_EQ(g_scenePanel, BankPanelRepayment);
  CloseNotice();

  // Cash exactly equal to the repayment is enough and leaves nothing.
  g_money = repayment;
  Click(kRepayPay);
  EXPECT_EQ(g_openDialog, 0);
  EXPECT_EQ(g_loan, repayment);
  EXPECT_EQ(g_money, 0);
}

TEST_F(BankSceneTest, HoldRepeatActsOnTheFirstFrameThenEveryFrameFromThe21st) {
  g_loan = 100 * kLoanStep;
  Press(kLoanDeskSpot);
  Click(kRepay);
  Point(kRepayPlus);
  g_leftClick = 1;
  std::vector<int32_t> amounts;
  for (int frame = 1; frame <= 23; ++frame) {
    RunBankScene();
    amounts.push_back(g_bankAmount);
  }
  std::vector<int32_t> expected(20, kLoanStep);
  expected.insert(expected.end(), {2 * kLoanStep, 3 * kLoanStep, 4 * kLoanStep});
  EXPECT_EQ(amounts, expected);
  EXPECT_EQ(g_holdFrames, 20);
  Release();
  EXPECT_EQ(g_holdFrames, 0);  // the pointer rests on the button with the button up
  // Minus repeats the same way and stops at 0.
  Hold(kRepayMinus, 30);
  EXPECT_EQ(g_bankAmount, 0);

  // The counter is shared: standing at 20 when a press begins, the press repeats at once.
  g_holdFrames = 20;
  Point(kRepayPlus);
  g_leftClick = 1;
  RunBankScene();
  EXPECT_EQ(g_bankAmount, kLoanStep);
  RunBankScene();
  EXPECT_EQ(g_bankAmount, 2 * kLoanStep);
}

TEST_F(BankSceneTest, SavingsMoveAFirstStepThenARepeatStepAFrame) {
  const int32_t first = kSavingsFirstStep, repeat = kSavingsRepeatStep;
  ASSERT_LT(first, repeat);
  Click(kInvestmentDeskSpot);
  Click(kSavingsButton);
  ASSERT_EQ(g_scenePanel, BankPanelSavings);

  // Paying in less cash than the two steps: the first step at once and nothing more.
  g_money = first + repeat - 1;
  Hold(kSavingsIn, 30);
  EXPECT_EQ(g_savings, first);
  EXPECT_EQ(g_money, repeat - 1);

  // Withdrawing: the first step on the first frame, then the repeat step a frame from the 21st
  // while the balance lasts.
  const int32_t balance = first + 3 * repeat + first;
  g_savings = balance;
  g_money = 0;
  Point(kSavingsOut);
  g_leftClick = 1;
  std::vector<int32_t> balances;
  for (int frame = 1; frame <= 25; ++frame) {
    RunBankScene();
    if (frame == 1 || frame >= 20) balances.push_back(g_savings);
  }
  const int32_t afterFirst = balance - first;
  EXPECT_EQ(balances, (std::vector<int32_t>{afterFirst, afterFirst, afterFirst - repeat, afterFirst - 2 * repeat, first,
                                            first, first}));
  EXPECT_EQ(g_money, afterFirst);
  Release();

  // A balance that could not take the step keeps everything as it was.
  g_money = INT32_MAX - first / 2;
  g_savings = 2 * first;
  Click(kSavingsOut);
  EXPECT_EQ(g_money, INT32_MAX - first / 2);
  EXPECT_EQ(g_savings, 2 * first);
}

// The panels open, step and stop at the deposits' terms (clock/bank.h); a deposit pays its principal
// and a month's interest, cut to whole dollars, for every month of its term.
TEST_F(BankSceneTest, OpeningFixedDeposits) {
  const DepositTerms& a = kDepositATerms;
  const DepositTerms& b = kDepositBTerms;
  const int32_t termSteps = (kLongestTerm - kShortestTerm) / kTermStep;
  const int32_t longestRateA = a.shortestTermRatePercent + termSteps * kRatePercentPerTermStep;
  g_money = 2 * b.maximum;
  Click(kInvestmentDeskSpot);
  Click(kDepositAButton);
  ASSERT_EQ(g_scenePanel, BankPanelDepositA);
  EXPECT_EQ(g_bankAmount, a.openingPrincipal);
  EXPECT_EQ(g_depositMonths, kShortestTerm);
  EXPECT_EQ(g_depositRatePercent, a.shortestTermRatePercent);
  // The rate moves with the term and both stop at their ends; the buttons act once per click.
  ASSERT_GE(termSteps, 1);
  struct Step {
    Spot button;
    int32_t months, rate;
  };
  std::vector<Step> terms;
  for (int32_t step = 1; step <= termSteps + 1; ++step) {
    const int32_t at = std::min(step, termSteps);
    terms.push_back(
        {kTermPlus, kShortestTerm + at * kTermStep, a.shortestTermRatePercent + at * kRatePercentPerTermStep});
  }
  for (int32_t step = termSteps - 1; step >= -1; --step) {
    const int32_t at = std::max(step, 0);
    terms.push_back(
        {kTermMinus, kShortestTerm + at * kTermStep, a.shortestTermRatePercent + at * kRatePercentPerTermStep});
  }
  ASSERT_EQ(terms[termSteps - 1].rate, longestRateA);
  for (const Step& s : terms) {
    Hold(s.button, 30);
    EXPECT_EQ(g_depositMonths, s.months);
    EXPECT_EQ(g_depositRatePercent, s.rate);
  }
  const int32_t pastTheEnds = a.maximum / a.step + 2;
  for (int i = 0; i < pastTheEnds; ++i) Click(kAmountPlus);
  EXPECT_EQ(g_bankAmount, a.maximum);
  for (int i = 0; i < pastTheEnds; ++i) Click(kAmountMinus);
  EXPECT_EQ(g_bankAmount, 0);
  // A deposit of 0 holds nothing and so does not count as running.
  Click(kDepositOk);
  EXPECT_EQ(g_scenePanel, BankPanelInvestmentDesk);
  EXPECT_EQ(g_depositAPayout, 0);
  EXPECT_EQ(g_depositADaysLeft, kShortestTerm * kDaysPerTermMonth);
  Click(kDepositAButton);
  ASSERT_EQ(g_scenePanel, BankPanelDepositA);
  Click(kDepositOk);
  EXPECT_EQ(g_money, 2 * b.maximum - a.openingPrincipal);
  EXPECT_EQ(g_depositAPayout, a.openingPrincipal + kShortestTerm * support::MonthlyInterestAt(
                                                                       a.openingPrincipal, a.shortestTermRatePercent));
  EXPECT_EQ(g_depositADaysLeft, kShortestTerm * kDaysPerTermMonth);
  Click(kDepositAButton);
  EXPECT_EQ(g_openDialog, DialogDepositARunning);
  CloseNotice();

  Click(kDepositBButton);
  ASSERT_EQ(g_scenePanel, BankPanelDepositB);
  EXPECT_EQ(g_bankAmount, b.openingPrincipal);
  EXPECT_EQ(g_depositRatePercent, b.shortestTermRatePercent);
  for (int i = 0; i < termSteps; ++i) Click(kTermPlus);
  for (int i = 0; i < b.maximum / b.step + 2; ++i) Click(kAmountPlus);
  EXPECT_EQ(g_bankAmount, b.maximum);
  const int32_t longestRateB = b.shortestTermRatePercent + termSteps * kRatePercentPerTermStep;
  EXPECT_EQ(g_depositRatePercent, longestRateB);
  g_money = b.maximum - 1;
  Click(kDepositOk);
  EXPECT_EQ(g_openDialog, DialogNotEnoughMoney);
  EXPECT_EQ(g_depositBPayout, 0);
  EXPECT_EQ(g_money, b.maximum - 1);
  CloseNotice();
  g_money = b.maximum;
  Click(kDepositOk);
  EXPECT_EQ(g_money, 0);
  EXPECT_EQ(g_depositBPayout, b.maximum + kLongestTerm * support::MonthlyInterestAt(b.maximum, longestRateB));
  EXPECT_EQ(g_depositBDaysLeft, kLongestTerm * kDaysPerTermMonth);
  Click(kDepositBButton);
  EXPECT_EQ(g_openDialog, DialogDepositBRunning);
}

// The due date of a deposit being opened reads as a date in the labels' font: the day up to the
// month between its points, and the year, each apart from the next. Opened on 16 December 1985
// for three months (90 days) it falls due on 14 March 1986, for twelve (360 days) on 9 December
// 1986.
TEST_F(BankSceneTest, TheDueDateOfADepositBeingOpenedReadsAsADate) {
  Click(kInvestmentDeskSpot);
  Click(kDepositAButton);
  ASSERT_EQ(g_scenePanel, BankPanelDepositA);
  const struct {
    int termClicks;
    const char* day;
    const char* month;
  } cases[] = {{0, "14", ".03."}, {3, "9", ".12."}};
  const int left = 430, top = 230, right = 560, bottom = 252;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.day);
    for (int i = 0; i < c.termClicks; ++i) Click(kTermPlus);
    Point({10, 10});
    support::PaintRect(g_backBuffer, 0, 0, 800, 600, support::kBackground565);
    RunBankScene();
    const std::vector<uint16_t> drawn = ScreenRect(left, top, right, bottom);

    // The same date drawn from its own three texts, and where each of them inks.
    const int dayX = 450 - MeasureText(g_fontArial16Heavy, c.day, static_cast<int>(std::strlen(c.day))) - 1;
    const std::pair<int, int> day = InkColumns(g_fontArial16Heavy, dayX, 232, c.day, left, top, right, bottom);
    const std::pair<int, int> month = InkColumns(g_fontArial16Heavy, 450, 232, c.month, left, top, right, bottom);
    const std::pair<int, int> year = InkColumns(g_fontArial16Heavy, 472, 232, "1986", left, top, right, bottom);
    EXPECT_LT(day.second + 1, month.first);
    EXPECT_LT(month.second + 1, year.first);
    support::PaintRect(g_backBuffer, 0, 0, 800, 600, support::kBackground565);
    {
      TextBlock block(kTextBlack, g_fontArial16Heavy);
      block.Text(dayX, 232, c.day);
      block.Text(450, 232, c.month);
      block.Text(472, 232, "1986");
    }
    EXPECT_TRUE(ScreenRect(left, top, right, bottom) == drawn);
  }
}

// The pack's repayment label and deposit note keep clear of their rows' neighbours: the label,
// drawn from under the amount's dollar sign, shows its words after the plus button and inside the
// panel's paper; the note stays between the term row (y 182) and the payout row (y 213).
class BankTextsTest : public support::EngineTest {};

TEST_F(BankTextsTest, TheRepaymentLabelAndTheDepositNoteKeepClearOfTheirRows) {
  std::ifstream file(std::string(VANTORIC_DATA_DIR) + "/text/bank.txt", std::ios::binary);
  std::vector<std::string> lines;
  for (std::string line; std::getline(file, line);)
    lines.push_back(line.substr(0, line.size() >= 2 ? line.size() - 2 : 0));
  ASSERT_GE(lines.size(), 76u);
  support::ScreenFixture screen;
  auto inkBox = [](int x, int y, const std::string& text) {
    support::PaintRect(g_backBuffer, 0, 0, 800, 600, support::kBackground565);
    {
      TextBlock block(kTextBlack, g_fontArial16Heavy);
      block.Text(x, y, text.c_str());
    }
    int box[4] = {800, 600, -1, -1};  // left, top, right, bottom, inclusive
    for (int cy = 0; cy < 600; ++cy)
      for (int cx = 0; cx < 800; ++cx) {
        if (support::ScreenPixel(cx, cy) == support::kBackground565) continue;
        box[0] = std::min(box[0], cx);
        box[1] = std::min(box[1], cy);
        box[2] = std::max(box[2], cx);
        box[3] = std::max(box[3], cy);
      }
    return std::vector<int>(box, box + 4);
  };
  const std::vector<int> label = inkBox(270, 204, lines[55]);
  ASSERT_GE(label[2], 0) << "line 56 is empty";
  EXPECT_GT(label[0], 442);
  EXPECT_LT(label[2], 585);
  const std::vector<int> note = inkBox(278, 190, lines[75]);
  ASSERT_GE(note[2], 0) << "line 76 is empty";
  EXPECT_GT(note[1], inkBox(278, 182, "Term")[3]);
  EXPECT_LT(note[3], inkBox(278, 213, "Paid")[1]);
  EXPECT_LT(note[2], 585);
}

TEST(BankRules, DepositPayoutCutsTheInterestToWholeDollarsAMonth) {
  struct Case {
    int32_t principal, rate, months, payout;
  };
  const Case cases[] = {
      {100000, 2, 3, 100498}, {1000000, 4, 3, 1009999},      {10000000, 7, 12, 10699996}, {700000, 5, 12, 734992},
      {0, 4, 6, 0},           {INT32_MAX, 7, 12, INT32_MAX},  // more than money can hold is held at the top
  };
  for (const Case& c : cases) {
    EXPECT_EQ(DepositPayout(c.principal, c.rate, c.months), c.payout) << c.principal << " " << c.months;
  }
}

TEST_F(BankSceneTest, RightPressesLeadBackAndOutOfTheBank) {
  g_hudButtonsLocked = 1;
  Click(kInvestmentDeskSpot);
  Click(kDepositAButton);
  ASSERT_EQ(g_scenePanel, BankPanelDepositA);
  RightPress({400, 540});  // on the status bar: nothing
  EXPECT_EQ(g_scenePanel, BankPanelDepositA);
  RightPress({400, 300});
  EXPECT_EQ(g_scenePanel, BankPanelInvestmentDesk);
  RightPress({400, 300});
  EXPECT_EQ(g_scenePanel, BankPanelHall);
  EXPECT_EQ(g_sceneId, SceneBank);
  RightPress({400, 300});
  EXPECT_EQ(g_sceneId, SceneStreetView);
  EXPECT_EQ(g_sceneLoaded, 0);
  EXPECT_EQ(g_figures[kPlayerFigure].streetRoute, 10);
  EXPECT_EQ(g_hudButtonsLocked, 0);
}

TEST_F(BankSceneTest, HallDesksOpenOnThePressButNotUnderALetter) {
  struct Case {
    Spot spot;
    int32_t panel;
  };
  const Case cases[] = {{kLoanDeskSpot, BankPanelLoanDesk},
                        {kInvestmentDeskSpot, BankPanelInvestmentDesk},
                        {kStatementSpot, BankPanelStatement}};
  for (const Case& c : cases) {
    g_scenePanel = BankPanelHall;
    g_openLetter = 12;
    Press(c.spot);
    EXPECT_EQ(g_scenePanel, BankPanelHall);
    g_openLetter = 0;
    g_rightClick = 1;
    Press(c.spot);
    EXPECT_EQ(g_scenePanel, c.panel);
    EXPECT_EQ(g_leftClick, 0);
    EXPECT_EQ(g_rightClick, 0);
    RightPress({400, 300});
    EXPECT_EQ(g_scenePanel, BankPanelHall);
  }
}

// ---------------------------------------------------------------------------------------------
// Interest and payouts in the day change

// Every persisted value 0, a game from 1 January 1985, in a fresh working folder. A watch on one
// day step sums what that step did to the money and tells whether it touched a month account.
class BankDaysTest : public ::testing::Test {
 protected:
  void SetUp() override {
    support::ZeroPersistedState();
    g_sceneId = SceneOffice;
    g_year = 1985;
    g_dayOfYear = 1;
    g_hour = 8;
    g_framesPerClockStep = kNormalFramesPerClockStep;
    g_noEventSlowdown = g_fewerLetters = g_noMonthlyStatement = 0;
    CloseDialogLetterAndPopups();
    s_watched = nullptr;
    s_inWatchedStep = false;
    s_moneyDelta = 0;
    s_accountsTouched = false;
    g_dayStepObserver = Observe;
  }
  void TearDown() override { g_dayStepObserver = nullptr; }

  static void Watch(const char* step) { s_watched = step; }
  static void Observe(const char* step) {
    if (s_inWatchedStep) {
      s_moneyDelta += int64_t{g_money} - s_moneyBefore;
      s_accountsTouched |= std::memcmp(s_accountsBefore, g_runningAccounts, sizeof s_accountsBefore) != 0;
    }
    s_inWatchedStep = s_watched && std::strcmp(step, s_watched) == 0;
    s_moneyBefore = g_money;
    std::memcpy(s_accountsBefore, g_runningAccounts, sizeof s_accountsBefore);
  }

  static inline const char* s_watched = nullptr;
  static inline bool s_inWatchedStep = false;
  static inline int32_t s_moneyBefore = 0;
  static inline int32_t s_accountsBefore[kAccountCount] = {};
  static inline int64_t s_moneyDelta = 0;
  static inline bool s_accountsTouched = false;
  support::TempFolder workDir_{true};
};

TEST_F(BankDaysTest, LoanInterestIsBookedAtEveryMonthStartIntoTheClosedMonth) {
  g_loan = 100000;
  Watch("ApplyMonthlyInterest");
  std::vector<int32_t> closedInterest;
  for (int day = 0; day < 366; ++day) {
    RunDayChange();
    if (IsMonthStart(g_dayOfYear)) closedInterest.push_back(g_closedAccounts[AccountLoanInterest]);
  }
  const int32_t monthly = support::MonthlyInterestAt(100000, kLoanRatePercent);
  ASSERT_GT(monthly, 0);
  EXPECT_EQ(closedInterest, std::vector<int32_t>(12, monthly));
  EXPECT_EQ(s_moneyDelta, -12 * monthly);
  EXPECT_EQ(g_loan, 100000);

  // A loan whose interest would pass 32 bits on the way costs what the rule says.
  g_loan = 2000000000;
  g_money = 0;
  std::memset(g_runningAccounts, 0, sizeof g_runningAccounts);
  ApplyMonthlyInterest();
  const int32_t large = support::MonthlyInterestAt(g_loan, kLoanRatePercent);
  ASSERT_GT(int64_t{g_loan} * kLoanRatePercent, INT32_MAX);
  EXPECT_EQ(g_money, -large);
  EXPECT_EQ(g_runningAccounts[AccountLoanInterest], large);
}

TEST_F(BankDaysTest, SavingsInterestCompoundsMonthly) {
  g_savings = 1200000;
  std::vector<int32_t> balances;
  for (int day = 0; day < 366; ++day) {
    RunDayChange();
    if (IsMonthStart(g_dayOfYear)) balances.push_back(g_savings);
  }
  // Each month's interest is worked out from the balance the month before left, cut to whole dollars.
  std::vector<int32_t> expected;
  for (int32_t balance = 1200000; expected.size() < 12;) {
    balance += support::MonthlyInterestAt(balance, kSavingsRatePercent);
    expected.push_back(balance);
  }
  ASSERT_NE(expected[1] - expected[0], expected[11] - expected[10]) << "the balances do not show the compounding";
  EXPECT_EQ(balances, expected);
  EXPECT_EQ(g_closedAccounts[AccountSavingsInterest], expected[11] - expected[10]);

  std::memset(g_runningAccounts, 0, sizeof g_runningAccounts);
  g_savings = 10000;
  ApplyMonthlyInterest();
  EXPECT_EQ(g_savings, 10000 + support::MonthlyInterestAt(10000, kSavingsRatePercent));
  // Near the top the balance stops there and the account gets what was credited.
  g_savings = INT32_MAX - 100;
  std::memset(g_runningAccounts, 0, sizeof g_runningAccounts);
  ApplyMonthlyInterest();
  EXPECT_EQ(g_savings, INT32_MAX);
  EXPECT_EQ(g_runningAccounts[AccountSavingsInterest], 100);
}

TEST_F(BankDaysTest, DepositsPayOnTheDayTheirStatementShows) {
  struct Case {
    int32_t* payout;
    int32_t* daysLeft;
    int32_t amount, days;
    int32_t dueYear, dueDay;  // day of the year
  };
  const Case cases[] = {
      {&g_depositAPayout, &g_depositADaysLeft, 100498, 90, 1986, 74},     // 14 March of the next year
      {&g_depositBPayout, &g_depositBDaysLeft, 1009999, 180, 1986, 164},  // 12 June of the next year
      {&g_depositAPayout, &g_depositADaysLeft, 0, 30, 1985, 366},         // a deposit of 0 pays 0
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.amount);
    g_year = 1985;
    g_dayOfYear = c.dueDay == 366 ? 336 : 350;
    *c.payout = c.amount;
    *c.daysLeft = c.days;
    const CalendarDate shown = DueDate(g_year, g_dayOfYear, *c.daysLeft);
    s_moneyDelta = 0;
    s_accountsTouched = false;
    Watch("PayOutDeposits");
    for (int day = 1; day < c.days; ++day) RunDayChange();
    EXPECT_EQ(*c.payout, c.amount);
    EXPECT_EQ(s_moneyDelta, 0);
    RunDayChange();
    EXPECT_EQ(*c.payout, 0);
    EXPECT_EQ(*c.daysLeft, 0);
    EXPECT_EQ(s_moneyDelta, c.amount);
    EXPECT_FALSE(s_accountsTouched);
    EXPECT_EQ(g_year, c.dueYear);
    EXPECT_EQ(g_dayOfYear, c.dueDay);
    EXPECT_EQ(shown.year, g_year);
    EXPECT_EQ(shown.month, MonthOfDay(g_dayOfYear));
    EXPECT_EQ(shown.day, DayOfMonth(g_dayOfYear));
    Watch(nullptr);
  }
}

TEST(BankRules, PayoutsNeverWrapTheCashAndNeverStayLocked) {
  g_money = INT32_MAX - 10;
  g_depositAPayout = 100498;
  g_depositADaysLeft = 1;
  g_depositBPayout = 0;
  g_depositBDaysLeft = 0;
  PayOutDeposits();
  EXPECT_EQ(g_money, INT32_MAX);
  EXPECT_EQ(g_depositAPayout, 0);
  // A payout with no days left (only a damaged save holds one) pays rather than lock the deposit.
  g_money = 0;
  g_depositBPayout = 5000;
  PayOutDeposits();
  EXPECT_EQ(g_money, 5000);
  EXPECT_EQ(g_depositBPayout, 0);
}

// ---------------------------------------------------------------------------------------------
// The overview popup

// The popup over a screen of its own, with its window and the close-box highlight painted in
// colours that name them, and no text files: only numbers show.
class BankOverviewTest : public ::testing::Test {
 protected:
  BankOverviewTest() {
    support::PaintRect(debug_.sheet(), 0, 0, 557, 256, kFrameColour);
    support::PaintRect(common_.sheet(), 0, 0, 18, 18, kCloseColour);
  }
  void SetUp() override {
    support::ZeroPersistedState();
    g_year = 1985;
    g_dayOfYear = 350;
    g_showBankOverview = 1;
    g_mouseX = g_mouseY = 0;
  }
  // Black pixels of the statement's text in a screen rectangle.
  static int Ink(int left, int top, int right, int bottom) {
    int n = 0;
    for (int y = top; y < bottom; ++y)
      for (int x = left; x < right; ++x) n += support::ScreenPixel(x, y) == 0 ? 1 : 0;
    return n;
  }
  static inline const uint16_t kFrameColour = support::MarkColour(1);
  static inline const uint16_t kCloseColour = support::MarkColour(2);
  support::TempFolder workDir_;
  support::ScreenFixture screen_;
  support::SheetSlot debug_{&g_debugSheet, support::MakeKeyedSheet(557, 256)};
  support::SheetSlot common_{&g_commonSheet, support::MakeKeyedSheet(100, 100)};
};

TEST_F(BankOverviewTest, ClosesOnAPressOfItsCloseBoxInTheStreetOnly) {
  g_mouseX = 640;
  g_mouseY = 105;
  g_sceneId = SceneOffice;
  g_popupClick = 1;
  UpdateBankOverviewPopup();
  EXPECT_EQ(support::ScreenPixel(130, 110), kFrameColour);
  EXPECT_EQ(support::ScreenPixel(640, 105), kFrameColour);  // neither lit nor active
  EXPECT_EQ(g_showBankOverview, 1);
  EXPECT_EQ(g_popupClick, 1);

  g_sceneId = SceneStreetView;
  g_popupClick = 2;  // a release does not close it
  UpdateBankOverviewPopup();
  EXPECT_EQ(support::ScreenPixel(640, 105), kCloseColour);
  EXPECT_EQ(g_showBankOverview, 1);
  g_popupClick = 1;
  g_leftClick = 1;
  UpdateBankOverviewPopup();
  EXPECT_EQ(g_showBankOverview, 0);
  EXPECT_EQ(g_popupClick, 0);
  EXPECT_EQ(g_leftClick, 0);
}

// The due dates read as the dates of the deposits' days left: the rows hold what the date's own
// texts draw there (day, point, month name, year), and nothing without a running deposit. On day
// 350 of 1985, 90 days left fall due on 14 March 1986 and 200 on 2 July 1986.
TEST_F(BankOverviewTest, DueDatesShowOnlyForRunningDeposits) {
  std::string months;
  for (int m = 1; m <= 12; ++m) months += "Month" + std::to_string(m) + "xx\n";
  // The month names are lines 20..31, the heading of the amounts' column line 202.
  workDir_.Write("text/sonstiges.txt", std::string(19, '\n') + months + std::string(170, '\n') + "in dollarsxx\n");
  // The rows of the due dates of deposits A and B, from the day to the year, which ends where the
  // amounts above it and their heading end.
  const int columnEnd = 546 + MeasureText(g_fontArial16Heavy, "in dollars", 10);
  const int rowTop[2] = {198, 239};
  auto row = [&](int r) { return ScreenRect(440, rowTop[r] + 2, 660, rowTop[r] + 15); };
  auto dateRow = [&](int r, const char* day, const char* monthName, const char* year) {
    screen_.Clear();
    support::PaintRect(g_backBuffer, 121, 100, 121 + 557, 100 + 256, kFrameColour);
    {
      TextBlock block(kTextBlack, g_fontArial16);
      // The day up to its point, the year a space after the month's name.
      if (day) {
        const auto width = [](const char* t) {
          return MeasureText(g_fontArial16, t, static_cast<int>(std::strlen(t)));
        };
        const int yearX = columnEnd - width(year);
        const int monthX = yearX - width(" ") - width(monthName);
        block.Text(monthX - 5 - width(day) - 1, rowTop[r], day);
        block.Text(monthX - 5, rowTop[r], ".");
        block.Text(monthX, rowTop[r], monthName);
        block.Text(yearX, rowTop[r], year);
      }
    }
    return row(r);
  };
  UpdateBankOverviewPopup();
  const std::vector<uint16_t> noDates[2] = {row(0), row(1)};
  EXPECT_GT(Ink(columnEnd - 20, 142, columnEnd, 158), 0);  // the savings row's "$0" ends the column
  EXPECT_TRUE(noDates[0] == dateRow(0, nullptr, nullptr, nullptr));
  EXPECT_TRUE(noDates[1] == dateRow(1, nullptr, nullptr, nullptr));

  screen_.Clear();
  g_depositAPayout = 100498;
  g_depositADaysLeft = 90;
  g_depositBPayout = 1009999;
  g_depositBDaysLeft = 200;
  UpdateBankOverviewPopup();
  const std::vector<uint16_t> dates[2] = {row(0), row(1)};
  EXPECT_TRUE(dates[0] == dateRow(0, "14", "Month3", "1986"));
  EXPECT_TRUE(dates[1] == dateRow(1, "2", "Month7", "1986"));
  EXPECT_FALSE(dates[0] == dateRow(0, "15", "Month3", "1986"));  // the comparison tells dates apart
}

}  // namespace
