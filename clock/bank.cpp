#include "clock/bank.h"

#include "engine/frame.h"

int32_t g_loan = 0;
int32_t g_savings = 0;
int32_t g_depositAPayout = 0;
int32_t g_depositADaysLeft = 0;
int32_t g_depositBPayout = 0;
int32_t g_depositBDaysLeft = 0;
int32_t g_bankAmount = 0;
int32_t g_depositMonths = 0;
int32_t g_depositRatePercent = 0;

int32_t g_showBankOverview = 0;
int32_t g_loanBase = 0;

// Still to come: the loan, savings and deposit counters with their buttons and notices. Until then
// the scene shows its name and a right press leads back to the street.
void RunBankScene() { RunPlaceholderScene("Bank", SceneStreetView); }
