#include "clock/bank.h"

// Still to come with the bank: the loan's interest into AccountLoanInterest and the savings'
// interest into AccountSavingsInterest, once a month.
void ApplyMonthlyInterest() {}

// Still to come with the bank: deposits A and B count their days down and pay out on the due day.
void PayOutDeposits() {}

// Still to come with the bank: the bank statement block in a small window with its close box.
// Until then nothing is drawn and the popup closes at once, so that it never holds the clicks.
void UpdateBankOverviewPopup() { g_showBankOverview = 0; }
