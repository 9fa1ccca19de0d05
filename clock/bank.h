#pragma once

// The bank: loans, savings, fixed deposits and the overview popup.
#include <cstdint>

extern int32_t g_loan;
extern int32_t g_savings;
extern int32_t g_depositAPayout;
extern int32_t g_depositADaysLeft;
extern int32_t g_depositBPayout;
extern int32_t g_depositBDaysLeft;
// The values being chosen at the counters.
extern int32_t g_bankAmount;
extern int32_t g_depositMonths;
extern int32_t g_depositRatePercent;

extern int32_t g_showBankOverview;
// The base of the loan offers; not saved.
extern int32_t g_loanBase;

void RunBankScene();

// Monthly: the loan's and the savings' interest, booked into their accounts.
void ApplyMonthlyInterest();
// Daily: the fixed deposits one day nearer; a deposit due today is paid out.
void PayOutDeposits();
// The bank statement over the current scene while g_showBankOverview is 1.
void UpdateBankOverviewPopup();
