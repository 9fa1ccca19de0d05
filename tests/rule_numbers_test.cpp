// The bank's rates as every place shows and books them: the bank's panels, its statement, the
// laptop's bank page and the month's bookings all follow the rule numbers of clock/bank.h. The
// expectations are made from those numbers, so the tests hold for any value of them; the test
// program vantoric_rule_variant_tests builds the bank with other rates and runs them again, so that
// a place that writes a rate of its own fails there.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <regex>
#include <span>
#include <string>
#include <vector>

#include "clock/bank.h"
#include "clock/event_days.h"
#include "clock/letters.h"
#include "clock/statements.h"
#include "dialogs/confirmations.h"
#include "dialogs/dialog_table.h"
#include "dialogs/dialogs.h"
#include "engine/colours.h"
#include "engine/input.h"
#include "engine/scene_ids.h"
#include "engine/scene_values.h"
#include "engine/scratch.h"
#include "engine/surfaces.h"
#include "engine/textblock.h"
#include "engine/uses_from_above.h"
#include "generated/letters/last_letter.h"
#include "generated/letters/stock_low.h"
#include "generated/text_lines/hints.h"
#include "generated/text_lines/sonstiges.h"
#include "market/market.h"
#include "office/laptop.h"
#include "office/office.h"
#include "state/genres.h"
#include "state/mission_rules.h"
#include "state/missions.h"
#include "state/production_rules.h"
#include "state/records.h"
#include "tests/support/drawing_support.h"
#include "tests/support/money_rules.h"
#include "tests/support/pack_texts.h"
#include "tests/support/test_support.h"

namespace {

using support::MonthlyInterestAt;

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
  constexpr int32_t kPageX = kFinancePageX, kPageY = kAccountsPageY;  // where the bank page stands
  const auto laptopSavingsInterest = Row(kPageX + 305, kPageY + 127);
  const auto laptopLoanInterest = Row(kPageX + 305, kPageY + 222);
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
  EXPECT_TRUE(laptopSavingsInterest == Row(kPageX + 305, kPageY + 112));
  EXPECT_TRUE(laptopLoanInterest == Row(kPageX + 305, kPageY + 207));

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

// ---- the texts that name a rule number ----

// Money as the screens write it, and a count of copies, made here from the figures alone.
std::string Dollars(int64_t amount) {
  std::string digits = std::to_string(amount < 0 ? -amount : amount);
  for (int at = static_cast<int>(digits.size()) - 3; at > 0; at -= 3) digits.insert(static_cast<size_t>(at), ",");
  return (amount < 0 ? "-$" : "$") + digits;
}
std::string Copies(int64_t count) { return Dollars(count).substr(1); }
// A share in half-percent points as the texts write its percentage.
std::string Percent(int32_t points) { return std::to_string(points / 2) + (points % 2 != 0 ? ".5" : ""); }

// The screens draw their texts over the empty screen of the fixture; a test writes the lines that
// carry fields into the working folder, each a field alone, so that what a screen draws there is
// the figure it fills in.
class RuleTextsTest : public RuleNumbersTest {
 protected:
  // A text file whose line n is "{}" for each n of `lines` (with the three characters a line's
  // drawing leaves off) and empty elsewhere.
  void WriteFields(const std::string& file, const std::vector<int>& lines) {
    std::string text;
    int next = 1;
    for (const int n : lines) {
      text += std::string(static_cast<size_t>(n - next), '\n') + "{}xx\n";
      next = n + 1;
    }
    ASSERT_TRUE(work_.Write(file, text));
  }
  // A text drawn as the text files' lines are: black, then white one pixel right and down.
  static void DrawShadowed(int32_t x, int32_t y, const std::string& text, HFONT font) {
    TextBlock block(kBlack, font);
    block.Text(x, y, text.c_str());
    block.Colour(kWhite);
    block.Text(x + 1, y + 1, text.c_str());
  }
  static void DrawPlain(int32_t x, int32_t y, const std::string& text, HFONT font, COLORREF colour) {
    TextBlock block(colour, font);
    block.Text(x, y, text.c_str());
  }
  // The pack's lines of a text file joined by spaces, their fields filled as the screen fills them;
  // `unfilled` counts the fields that found no value.
  static std::string ShownText(const std::string& file, int first, int count, std::span<const TextField> fields,
                               int* unfilled) {
    std::string all;
    for (const std::string& line : support::FilledLines(support::PackLines(file), first, count, fields)) {
      all += line + " ";
      for (size_t at = line.find("{}"); at != std::string::npos; at = line.find("{}", at + 2)) ++*unfilled;
    }
    return all;
  }
  // How many "{}" a block of the pack's lines holds.
  static size_t FieldsIn(const std::string& file, int first, int count) {
    int fields = 0;
    ShownText(file, first, count, {}, &fields);
    return static_cast<size_t>(fields);
  }
};

TEST_F(RuleTextsTest, TheMachineRoomAndItsQuestionsShowThePricesTheyBook) {
  // The machine panel: the price over the buy button, what a dealer pays over the sell button.
  WriteFields("text/maschinen.txt", {12, 13});
  g_sceneId = SceneMachines;
  g_sceneLoaded = 0;
  ClearScreen();
  RunMachinesScene();
  const auto prices = Row(570, 175);
  ASSERT_TRUE(Inked(prices));
  ClearScreen();
  DrawShadowed(578, 175, Dollars(kMachinePrice), g_fontArial16);
  DrawShadowed(703, 175, Dollars(kMachineResalePrice), g_fontArial16);
  EXPECT_TRUE(prices == Row(570, 175)) << "the panel does not read " << Dollars(kMachinePrice) << " and "
                                       << Dollars(kMachineResalePrice);
  // They fit before the sell button's price and the panel's edge.
  const std::string price = Dollars(kMachinePrice), resale = Dollars(kMachineResalePrice);
  EXPECT_LE(MeasureText(g_fontArial16, price.c_str(), static_cast<int>(price.size())), 703 - 578);
  EXPECT_LE(MeasureText(g_fontArial16, resale.c_str(), static_cast<int>(resale.size())), 796 - 703);

  // The questions: the price and the monthly cost of a machine, and what a dealer pays. Drawn with
  // their fields, they are the questions written with the figures (over whatever frame the common
  // sheet gives them).
  const struct {
    int32_t dialog;
    std::vector<int> lines;
    std::vector<int64_t> amounts;
  } kQuestions[] = {{DialogBuyMachine, {183, 184}, {kMachinePrice, kMonthlyCostPerMachine}},
                    {DialogSellMachine, {210}, {kMachineResalePrice}}};
  for (const auto& q : kQuestions) {
    SCOPED_TRACE(q.dialog);
    const auto dialogWith = [&](bool fields, bool figures) {
      std::string text;
      int next = 1;
      for (size_t i = 0; i < q.lines.size(); ++i) {
        const std::string line = fields ? "{}" : figures ? Dollars(q.amounts[i]) : "";
        text += std::string(static_cast<size_t>(q.lines[i] - next), '\n') + line + "xx\n";
        next = q.lines[i] + 1;
      }
      EXPECT_TRUE(work_.Write("text/infos.txt", text));
      g_openDialog = q.dialog;
      ClearScreen();
      UpdateModalDialog();
      g_openDialog = 0;
      return support::ScreenRectPixels(0, 0, 800, 600);
    };
    const auto shown = dialogWith(true, false);
    EXPECT_FALSE(shown == dialogWith(false, false)) << "the fields draw nothing";
    EXPECT_TRUE(shown == dialogWith(false, true)) << "the question does not read " << Dollars(q.amounts[0]);
  }

  // The yes buttons book what the texts name.
  g_money = 500000;
  g_selectedProductionLine = 1;
  BuyMachine();
  EXPECT_EQ(g_money, 500000 - kMachinePrice);
  EXPECT_EQ(g_productionLines[1].machines, 1);
  SellMachine();
  EXPECT_EQ(g_money, 500000 - kMachinePrice + kMachineResalePrice);
  EXPECT_EQ(g_productionLines[1].machines, 0);

  // The pack's lines hold fields where the figures stand, and no figure of their own.
  const std::vector<std::string> machines = support::PackLines("maschinen.txt");
  ASSERT_GE(machines.size(), 13u);
  for (const size_t n : {12u, 13u}) EXPECT_EQ(machines[n - 1], "{}") << "maschinen.txt line " << n;
  const std::vector<std::string> infos = support::PackLines("infos.txt");
  for (const int32_t dialog : {DialogBuyMachine, DialogSellMachine}) {
    const int first = dialog == DialogBuyMachine ? 181 : 208;
    EXPECT_EQ(FieldsIn("infos.txt", first, 8), DialogTextFields(dialog).size()) << dialog;
    for (int n = first; n < first + 8; ++n) {
      EXPECT_EQ(infos[static_cast<size_t>(n) - 1].find_first_of("0123456789"), std::string::npos)
          << "infos.txt line " << n << ": " << infos[static_cast<size_t>(n) - 1];
    }
  }
}

TEST_F(RuleTextsTest, TheLettersNameTheAmountsTheirEventsBookAndTheStockLimit) {
  // Each letter that names a figure shows it in the second line of its block, drawn there in the
  // stub; the panel draws in black from x 265.
  struct Named {
    int32_t letter;
    std::string figure;
  };
  std::vector<Named> named;
  for (int32_t letter = 1; letter <= kLastLetterId; ++letter) {
    const RandomEvent* event = RandomEventOfLetter(letter);
    if (event && event->money != 0) named.push_back({letter, Dollars(event->money < 0 ? -event->money : event->money)});
  }
  ASSERT_FALSE(named.empty());
  named.push_back({kLetterStockLow, Copies(kLowStockCopies)});
  for (const Named& n : named) {
    SCOPED_TRACE("letter " + std::to_string(n.letter));
    WriteFields("text/briefe.txt", {11 * n.letter - 9});
    g_openLetter = n.letter;
    ClearScreen();
    DrawLetterText();
    const auto shown = Row(257, 80);
    ASSERT_TRUE(Inked(shown));
    ClearScreen();
    DrawPlain(265, 80, n.figure, g_fontArial16, kBlack);
    EXPECT_TRUE(shown == Row(257, 80)) << "the letter does not read " << n.figure;
  }

  // In the pack, each of them holds the one field its figure goes in, and no letter names an amount
  // or a count of its own.
  const std::vector<std::string> lines = support::PackLines("briefe.txt");
  for (const Named& n : named) {
    int unfilled = 0;
    const LetterFields fields = LetterTextFields(n.letter);
    const std::string text = ShownText("briefe.txt", 11 * n.letter - 10, 10, fields.Fields(), &unfilled);
    EXPECT_EQ(FieldsIn("briefe.txt", 11 * n.letter - 10, 10), 1u) << text;
    EXPECT_EQ(unfilled, 0) << text;
    EXPECT_NE(text.find(n.figure), std::string::npos) << text;
  }
  int unfilled = 0;
  const std::string stock =
      ShownText("briefe.txt", 11 * kLetterStockLow - 10, 10, LetterTextFields(kLetterStockLow).Fields(), &unfilled);
  EXPECT_NE(stock.find("fewer than " + Copies(kLowStockCopies) + " copies"), std::string::npos) << stock;
  const std::regex figure(R"(\$|\d,\d{3}|\d{3,})");
  for (size_t i = 0; i < lines.size(); ++i) {
    EXPECT_FALSE(std::regex_search(lines[i], figure)) << "briefe.txt line " << i + 1 << ": " << lines[i];
  }
}

TEST_F(RuleTextsTest, TheMissionScreensShowTheStartAndTheGoalOfTheRules) {
  // Mission 1's briefing and goal note, one field a line in the stubs: the start year, the money of
  // the three difficulties, the goal's amount and the deadline; the note the last two.
  const MissionSetup& setup = kMissionSetups[1];
  const MissionGoalRule& goal = kMissionGoalRules[1];
  const std::vector<std::string> briefing = {
      std::to_string(setup.startYear), Dollars(setup.money[0]), Dollars(setup.money[1]),
      Dollars(setup.money[2]),         Dollars(goal.amount),    std::to_string(goal.deadlineYear)};
  WriteFields("text/missionen.txt", {28, 29, 30, 31, 32, 33});
  g_sceneId = SceneMissionSelect;
  g_sceneLoaded = 0;
  RunMissionSelectScene();
  g_mission = 1;
  g_scratchA = 1;
  ClearScreen();
  RunMissionSelectScene();
  std::vector<std::vector<uint16_t>> rows;
  for (size_t k = 0; k < briefing.size(); ++k) rows.push_back(Row(177, 245 + 15 * static_cast<int32_t>(k)));
  ClearScreen();
  for (size_t k = 0; k < briefing.size(); ++k) {
    DrawPlain(185, 245 + 15 * static_cast<int32_t>(k), briefing[k], g_fontArial16, kWhite);
  }
  for (size_t k = 0; k < briefing.size(); ++k) {
    ASSERT_TRUE(Inked(rows[k])) << k;
    EXPECT_TRUE(rows[k] == Row(177, 245 + 15 * static_cast<int32_t>(k)))
        << "the briefing does not read " << briefing[k];
  }

  WriteFields("text/missionsziel.txt", {22, 23});
  g_sceneId = SceneMissionGoal;
  g_sceneLoaded = 0;
  ClearScreen();
  RunMissionGoalScene();
  const auto amount = Row(338, 220);
  const auto deadline = Row(338, 235);
  ASSERT_TRUE(Inked(amount) && Inked(deadline));
  ClearScreen();
  DrawPlain(346, 220, Dollars(goal.amount), g_fontArial16, kBlack);
  DrawPlain(346, 235, std::to_string(goal.deadlineYear), g_fontArial16, kBlack);
  EXPECT_TRUE(amount == Row(338, 220)) << "the note does not read " << Dollars(goal.amount);
  EXPECT_TRUE(deadline == Row(338, 235)) << "the note does not read " << goal.deadlineYear;

  // The check holds the goal to the same amount.
  g_mission = 1;
  g_savings = 0;
  g_loan = 0;
  g_money = goal.amount;
  EXPECT_TRUE(MissionGoalMet(1));
  g_money = goal.amount - 1;
  EXPECT_FALSE(MissionGoalMet(1));
}

// Every briefing and goal note of the pack, filled in, says what the rules of its mission are, with
// each figure at its words; every field finds its figure and no text names a figure of its own.
TEST_F(RuleTextsTest, EveryMissionTextNamesTheFiguresOfItsRules) {
  const auto contains = [](const std::string& text, const std::string& words) {
    return text.find(words) != std::string::npos;
  };
  for (int32_t m = 0; m <= kLastMission; ++m) {
    SCOPED_TRACE("mission " + std::to_string(m));
    const MissionSetup& setup = kMissionSetups[static_cast<size_t>(m)];
    const MissionGoalRule& goal = kMissionGoalRules[static_cast<size_t>(m)];
    // What the goal's figures read, and what stands for the end.
    std::vector<std::string> figures;
    switch (goal.target) {
      case GoalTarget::None: break;
      case GoalTarget::Money: figures.push_back(Dollars(goal.amount)); break;
      case GoalTarget::Copies: figures.push_back(Copies(goal.amount) + " copies"); break;
      case GoalTarget::Share: figures.push_back("share of " + Percent(goal.amount) + "% or more"); break;
    }
    if (goal.rating > 0) figures.push_back("rated " + std::to_string(goal.rating) + "% or better");
    if (goal.waitsFinishedDays) figures.push_back(std::to_string(kGoalFinishedDays) + " days");
    figures.push_back("1 January " + std::to_string(goal.deadlineYear));
    if (goal.deadlineAfterDay2) figures.push_back("1 February " + std::to_string(goal.deadlineYear));
    if (m == 0) figures.push_back(Dollars(kMoneyLimit) + ":");

    int unfilled = 0;
    const MissionFields briefingFields = MissionBriefingFields(m);
    std::string briefing = ShownText("missionen.txt", 11 * m + 17, 10, briefingFields.Fields(), &unfilled);
    EXPECT_EQ(FieldsIn("missionen.txt", 11 * m + 17, 10), briefingFields.count) << briefing;
    const std::string start = "1 January " + std::to_string(setup.startYear) + " with " + Dollars(setup.money[0]) +
                              ", " + Dollars(setup.money[1]) + " or " + Dollars(setup.money[2]) +
                              " (easy, normal, hard)";
    ASSERT_TRUE(contains(briefing, start)) << briefing;
    briefing.erase(briefing.find(start), start.size());
    if (!std::equal(std::begin(setup.shares), std::end(setup.shares), std::begin(kUsualStartShares))) {
      EXPECT_TRUE(contains(briefing, "You hold " + Percent(setup.shares[0]) + "% of the market, the rivals " +
                                         Percent(setup.shares[1]) + "% and " + Percent(setup.shares[2]) + "%"))
          << briefing;
    }
    // The free game's end reads "below" in the briefing, "above" on the note.
    for (std::string words : figures) {
      if (m == 0 && words.back() == ':') words = "below " + words.substr(0, words.size() - 1);
      EXPECT_TRUE(contains(briefing, words)) << words << " in " << briefing;
    }

    const MissionFields noteFields = MissionGoalNoteFields(m);
    const std::string note = ShownText("missionsziel.txt", 21 * m + 1, 20, noteFields.Fields(), &unfilled);
    EXPECT_EQ(FieldsIn("missionsziel.txt", 21 * m + 1, 20), noteFields.count) << note;
    for (std::string words : figures) {
      if (m == 0 && words.back() == ':') words = "above " + words;
      EXPECT_TRUE(contains(note, words)) << words << " in " << note;
    }
    EXPECT_EQ(unfilled, 0);
  }

  // Figures of their own: what is left of the texts once the missions' numbers, the first of a
  // month, the numbers of the tooltips' list and the genres' names are taken out holds no digit.
  const std::regex numbering(R"((^\d+: )|([Mm]ission \d+)|(\b1 (January|February)\b))");
  const std::vector<std::string> shared = support::PackLines("sonstiges.txt");
  for (const char* file : {"missionen.txt", "missionsziel.txt"}) {
    const std::vector<std::string> lines = support::PackLines(file);
    for (size_t i = 0; i < lines.size(); ++i) {
      std::string rest = std::regex_replace(lines[i], numbering, "");
      for (int32_t genre = 1; genre <= kGenreCount; ++genre) {
        const std::string& name = shared.at(static_cast<size_t>(kLineGenreNameBase + genre - 1));
        for (size_t at = rest.find(name); !name.empty() && at != std::string::npos; at = rest.find(name))
          rest.erase(at, name.size());
      }
      EXPECT_EQ(rest.find_first_of("0123456789"), std::string::npos) << file << " line " << i + 1 << ": " << lines[i];
    }
  }
}

// The survey board's hint in the job centre names what a question costs: drawn with its field, it is
// the hint written with the price.
TEST_F(RuleTextsTest, TheSurveyBoardsHintNamesThePriceOfAQuestion) {
  const auto hallWithHint = [this](const std::string& hint) {
    EXPECT_TRUE(work_.Write("text/hints.txt", std::string(101, '\n') + hint + "xx\n"));
    g_sceneId = SceneJobCentre;
    g_sceneLoaded = 0;
    g_showAllHints = 1;
    ClearScreen();
    RunJobCentreScene();
    return support::ScreenRectPixels(0, 0, 800, 600);
  };
  const auto withField = hallWithHint("Market survey: {}");
  EXPECT_TRUE(withField == hallWithHint("Market survey: " + Dollars(kMarketSurveyPrice)))
      << "the hint does not read " << Dollars(kMarketSurveyPrice);
  EXPECT_FALSE(withField == hallWithHint("Market survey: "));
  const std::vector<std::string> hints = support::PackLines("hints.txt");
  ASSERT_GE(hints.size(), static_cast<size_t>(kLineHintMarketSurvey));
  const std::string& line = hints[static_cast<size_t>(kLineHintMarketSurvey) - 1];
  EXPECT_NE(line.find("{}"), std::string::npos) << line;
  EXPECT_EQ(line.find_first_of("0123456789"), std::string::npos) << line;
}
}  // namespace
