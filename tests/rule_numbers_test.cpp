// The bank's rates as every place shows and books them: the bank's panels, its statement, the
// laptop's bank page and the month's bookings all follow the rule numbers of clock/bank.h. The
// expectations are made from those numbers, so the tests hold for any value of them; the test
// program vantoric_rule_variant_tests builds the bank with other rates and runs them again, so that
// a place that writes a rate of its own fails there.
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

#include "clock/bank.h"
#include "clock/statements.h"
#include "engine/colours.h"
#include "engine/input.h"
#include "engine/scene_ids.h"
#include "engine/scene_values.h"
#include "engine/surfaces.h"
#include "engine/textblock.h"
#include "office/office.h"
#include "state/missions.h"
#include "tests/support/drawing_support.h"
#include "tests/support/test_support.h"

namespace {

// A month's interest at a yearly rate, as the rules define it: the yearly interest in whole
// dollars, cut to whole dollars a month.
int32_t MonthlyInterestAt(int32_t amount, int32_t ratePercent) {
  return static_cast<int32_t>(int64_t{amount} * ratePercent / 100 / 12);
}

// A loan and a balance whose interest is a whole number of dollars at any rate.
constexpr int32_t kLoan = 1200000;
constexpr int32_t kSavings = 2400000;

// The scenes draw over an empty screen in an empty working folder: no picture and no line of text
// is there, so what they draw is their numbers and signs alone.
class RuleNumbersTest : public support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    support::ZeroPersistedState();
    g_year = 1985;
    g_dayOfYear = 100;
    g_money = 100000;
    g_startCapital = 200000;
    g_showAllHints = 0;
    g_mouseX = 5;
    g_mouseY = 5;
  }
  static void ClearScreen() { support::PaintRect(g_backBuffer, 0, 0, 800, 600, support::kBackground565); }
  // A bank panel as it draws, with the amount being chosen at its counter.
  static void DrawBankPanel(int32_t panel, int32_t amount = 0) {
    g_sceneId = SceneBank;
    g_sceneLoaded = 0;
    RunBankScene();
    g_scenePanel = panel;
    g_bankAmount = amount;
    ClearScreen();
    RunBankScene();
  }
  // The laptop's bank page as it draws.
  static void DrawLaptopBankPage() {
    g_sceneId = SceneLaptop;
    g_returnScene = SceneOffice;
    g_sceneLoaded = 0;
    RunLaptopScene();
    g_scenePanel = 0;
    g_sceneTab = 1;
    ClearScreen();
    RunLaptopScene();
  }
  // A text in the bank's panel font, alone on the empty screen.
  static void DrawByHand(int32_t x, int32_t y, const std::string& text) {
    ClearScreen();
    TextBlock block(kBlack, g_fontArial16Heavy);
    block.Text(x, y, text.c_str());
  }
  // The band of a text row drawn at y, from x to the right edge: the middle of its letters, clear
  // of the rows above and below.
  static std::vector<uint16_t> Row(int32_t x, int32_t y) { return support::ScreenRectPixels(x, y + 2, 800, y + 12); }
  static bool Inked(const std::vector<uint16_t>& row) {
    for (uint16_t pixel : row) {
      if (pixel != support::kBackground565) return true;
    }
    return false;
  }
  support::TempFolder work_;
};

TEST_F(RuleNumbersTest, TheBankPanelsShowTheRatesTheyAreMadeOf) {
  const std::string loanRate = std::to_string(kLoanRatePercent) + "%";
  const std::string savingsRate = "% " + std::to_string(kSavingsRatePercent);
  const int32_t loanInterest = MonthlyInterestAt(kLoan, kLoanRatePercent);
  // The loan's summary: the rate beside its label, and the month's interest two rows below the
  // amount it is worked out from, drawn as the amount is, so that set to the interest the amount's
  // row reads as the interest's did.
  for (const int32_t panel : {BankPanelLoanOffers, BankPanelRepayment}) {
    SCOPED_TRACE(panel);
    // The offers show the amount being chosen, the repayment the running loan.
    const bool offers = panel == BankPanelLoanOffers;
    g_loan = offers ? 0 : kLoan;
    DrawBankPanel(panel, offers ? kLoan : 0);
    const auto rate = Row(370, 166);
    const auto interest = Row(370, 181);
    ASSERT_TRUE(Inked(rate) && Inked(interest));
    g_loan = offers ? 0 : loanInterest;
    DrawBankPanel(panel, offers ? loanInterest : 0);
    EXPECT_TRUE(interest == Row(370, 151)) << "the month's interest is not " << loanInterest;
    DrawByHand(380, 166, loanRate);
    EXPECT_TRUE(rate == Row(370, 166)) << "the rate is not " << loanRate;
  }
  g_loan = 0;
  g_savings = kSavings;
  DrawBankPanel(BankPanelSavings);
  const auto rate = Row(430, 164);
  const auto interest = Row(430, 181);
  ASSERT_TRUE(Inked(rate) && Inked(interest));
  g_savings = MonthlyInterestAt(kSavings, kSavingsRatePercent);
  DrawBankPanel(BankPanelSavings);
  EXPECT_TRUE(interest == Row(430, 146)) << "the month's interest is not " << g_savings;
  DrawByHand(437, 164, savingsRate);
  EXPECT_TRUE(rate == Row(430, 164)) << "the rate is not " << savingsRate;
}

// The deposits' headings name their terms with fields that the panel fills in from the rules.
TEST_F(RuleNumbersTest, TheDepositPanelsNameTheTermsOfTheRules) {
  const std::string terms = std::to_string(kShortestTerm) + " to " + std::to_string(kLongestTerm) + " months";
  for (const int32_t panel : {BankPanelDepositA, BankPanelDepositB}) {
    SCOPED_TRACE(panel);
    const int32_t headingLine = panel == BankPanelDepositA ? 13 : 21;
    work_.Write("text/bank.txt", std::string(headingLine - 1, '\n') + "{} to {} monthsxx\n");
    DrawBankPanel(panel);
    const auto heading = Row(270, 125);
    ASSERT_TRUE(Inked(heading));
    DrawByHand(278, 125, terms);
    EXPECT_TRUE(heading == Row(270, 125)) << "the heading does not read " << terms;
  }
  // The pack's headings are written with the fields.
  std::ifstream file(std::string(VANTORIC_DATA_DIR) + "/text/bank.txt", std::ios::binary);
  std::vector<std::string> lines;
  for (std::string line; std::getline(file, line);) lines.push_back(line);
  ASSERT_GE(lines.size(), 21u);
  for (const size_t line : {13u, 21u}) EXPECT_NE(lines[line - 1].find("{} to {}"), std::string::npos) << line;
}

TEST_F(RuleNumbersTest, TheStatementAndTheLaptopShowTheInterestTheMonthBooks) {
  g_loan = kLoan;
  g_savings = kSavings;
  const int32_t loanInterest = MonthlyInterestAt(kLoan, kLoanRatePercent);
  const int32_t savingsInterest = MonthlyInterestAt(kSavings, kSavingsRatePercent);

  // Each interest row beside the row of its balance: set to the interest, the balance's row reads
  // as the interest's did.
  ClearScreen();
  DrawBankStatement(0, 0);
  const auto statementSavingsInterest = Row(248, 212);
  const auto statementLoanInterest = Row(248, 337);
  DrawLaptopBankPage();
  const auto laptopSavingsInterest = Row(305, 127);
  const auto laptopLoanInterest = Row(305, 222);
  for (const auto* row :
       {&statementSavingsInterest, &statementLoanInterest, &laptopSavingsInterest, &laptopLoanInterest})
    ASSERT_TRUE(Inked(*row));

  g_loan = loanInterest;
  g_savings = savingsInterest;
  ClearScreen();
  DrawBankStatement(0, 0);
  EXPECT_TRUE(statementSavingsInterest == Row(248, 198));
  EXPECT_TRUE(statementLoanInterest == Row(248, 323));
  DrawLaptopBankPage();
  EXPECT_TRUE(laptopSavingsInterest == Row(305, 112));
  EXPECT_TRUE(laptopLoanInterest == Row(305, 207));

  // The month start books the same amounts.
  g_loan = kLoan;
  g_savings = kSavings;
  g_money = 100000;
  ApplyMonthlyInterest();
  EXPECT_EQ(g_money, 100000 - loanInterest);
  EXPECT_EQ(g_runningAccounts[AccountLoanInterest], loanInterest);
  EXPECT_EQ(g_savings, kSavings + savingsInterest);
  EXPECT_EQ(g_runningAccounts[AccountSavingsInterest], savingsInterest);
}

}  // namespace
