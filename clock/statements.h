#pragma once

// Money, the month accounts and the statement popups.
#include <cstdint>

// Cash in whole dollars; a purchase needs the money after it to stay above -100,000.
extern int32_t g_money;

// The 16 month accounts into which every expense and income is booked.
enum AccountId : int32_t {
  AccountDevelopmentOptions = 0,
  AccountOtherExpenses = 1,
  AccountSalariesA = 2,
  AccountSalariesB = 3,
  AccountSalariesC = 4,
  AccountMachines = 5,
  AccountProduction = 6,
  AccountSabotage = 7,
  AccountMarketing = 8,
  AccountLicences = 9,
  AccountLoanInterest = 10,
  AccountResearch = 11,
  AccountSales = 12,
  AccountWarehouseSales = 13,
  AccountSavingsInterest = 14,
  AccountOtherIncome = 15,
};
constexpr int kAccountCount = 16;

// One closed month; a year of 0 means no statement yet.
struct StatementRecord {
  int32_t year;
  int32_t dayOfYear;
  int32_t accounts[kAccountCount];
};
static_assert(sizeof(StatementRecord) == 72);

extern int32_t g_runningAccounts[kAccountCount];
extern int32_t g_closedAccounts[kAccountCount];
extern int32_t g_closedStatementDate[2];  // year, day of year of the last closed month
extern StatementRecord g_previousStatement;
extern StatementRecord g_statementBeforePrevious;

extern int32_t g_showClosedStatement;
extern int32_t g_showRunningStatement;
