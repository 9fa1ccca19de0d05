#pragma once

// The bank: loans, savings, fixed deposits and the overview popup.
#include <array>
#include <cstdint>

#include "engine/text.h"
#include "state/uses_from_above.h"

// The fixed deposits' summary headings of text\bank.txt (A, then B) and the terms they fill in.
std::array<FilledTextBlock, 2> DepositSummaryBlocks();

// The running loan and the savings balance (g_loan, g_savings) are declared with the game state's
// services.
extern int32_t g_depositAPayout;
extern int32_t g_depositADaysLeft;
extern int32_t g_depositBPayout;
extern int32_t g_depositBDaysLeft;
// The values being chosen at the counters.
extern int32_t g_bankAmount;
extern int32_t g_depositMonths;
extern int32_t g_depositRatePercent;
// The start capital the loan offers are made from, taken afresh on every entry (not saved).
extern int32_t g_loanBase;

// The overview popup's switch g_showBankOverview is declared with the engine's services.

// The bank's screens in g_scenePanel.
enum BankPanel : int32_t {
  BankPanelHall = 0,
  BankPanelLoanDesk = 1,
  BankPanelLoanOffers = 2,
  BankPanelRepayment = 3,
  BankPanelInvestmentDesk = 4,
  BankPanelDepositA = 5,
  BankPanelDepositB = 6,
  BankPanelSavings = 7,
  BankPanelStatement = 8,
};

// The bank's rule numbers. Every panel, the laptop's bank page and the bookings are made from
// these; a panel that shows one draws it from here, never as a number of its own.
// The yearly loan rate in percent, shown as "N%", and the savings account's, shown as "% N". The
// test program vantoric_rule_variant_tests builds the bank with other rates, to find every place
// that shows or books a rate following them.
#ifndef VANTORIC_OTHER_BANK_RATES
constexpr int32_t kLoanRatePercent = 9;
constexpr int32_t kSavingsRatePercent = 1;
#else
constexpr int32_t kLoanRatePercent = 10;
constexpr int32_t kSavingsRatePercent = 2;
#endif
// Savings move this much on the first frame of a press, and this much a frame while it repeats.
constexpr int32_t kSavingsFirstStep = 1000;
constexpr int32_t kSavingsRepeatStep = 10000;
// A fixed deposit's amounts and rate: what its panel opens with, its principal's step and
// largest principal, and the yearly rate of the shortest term.
struct DepositTerms {
  int32_t openingPrincipal;
  int32_t step;
  int32_t maximum;
  int32_t shortestTermRatePercent;
};
constexpr DepositTerms kDepositATerms{
    .openingPrincipal = 100000, .step = 100000, .maximum = 1000000, .shortestTermRatePercent = 2};
constexpr DepositTerms kDepositBTerms{
    .openingPrincipal = 1000000, .step = 1000000, .maximum = 10000000, .shortestTermRatePercent = 4};
// A deposit's term in months, from the shortest to the longest in steps; each step longer adds
// this many points to the rate. A month of a term is 30 days.
constexpr int32_t kShortestTerm = 3;
constexpr int32_t kLongestTerm = 12;
constexpr int32_t kTermStep = 3;
constexpr int32_t kRatePercentPerTermStep = 1;
constexpr int32_t kDaysPerTermMonth = 30;
// The loans on offer are these shares of the start capital, cut down to whole steps of 5000.
constexpr int32_t kLoanOfferPercents[4] = {13, 25, 38, 50};
constexpr int32_t kLoanStep = 5000;

// The loan offer for a share of g_loanBase; never negative.
int32_t LoanOffer(int32_t percent);
// A month's interest on a loan of this amount (kLoanRatePercent a year).
int32_t MonthlyLoanInterest(int32_t loan);
// A month's interest on a savings balance (kSavingsRatePercent a year).
int32_t MonthlySavingsInterest(int32_t savings);
// What a fixed deposit pays at maturity: the interest is cut to whole dollars per month before it
// is multiplied by the months. Never above the largest amount money can hold.
int32_t DepositPayout(int32_t principal, int32_t ratePercent, int32_t months);

// Adds an amount to a balance (cash or savings) when the sum fits; false, with the balance as it
// was, when it would pass the largest amount a balance can hold.
bool AddToBalance(int32_t* balance, int32_t amount);

void RunBankScene();
// The bank's table of sheets and regions, and the overview popup's (engine/controls.h).
struct SceneLayout;
extern const SceneLayout kBankLayout;
extern const SceneLayout kBankOverviewLayout;
// The lit close box of the common sheet, which the overview's close box shows while hovered; the
// pin-board notice lights its close box with it too.
struct SheetRegion;
const SheetRegion& CloseBoxHighlight();

// Monthly: the loan's and the savings' interest, booked into their accounts.
void ApplyMonthlyInterest();
// Daily: the fixed deposits one day nearer; a deposit due today is paid out.
void PayOutDeposits();

// The bank statement (savings, deposits with their due dates, loan, each with its monthly interest)
// with every position moved by (dx, dy): the bank's statement counter draws it at (0, 0), the
// overview popup at (-97, -56).
void DrawBankStatement(int32_t dx, int32_t dy);
// The bank statement over the current scene while g_showBankOverview is 1, with its close box in
// the street view.
void UpdateBankOverviewPopup();
