#pragma once

// Money, the month accounts and the statement popups.
#include <cstdint>

#include "engine/held.h"
#include "state/uses_from_above.h"

// Cash in whole dollars; a purchase needs the money after it to stay above -100,000, and money
// below that ends the game.
// (g_money and kMoneyLimit are declared with the game state's services.)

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

// The popups' switches g_showClosedStatement and g_showRunningStatement are declared with the
// engine's services.

// The one add of every change of money and of an account, for every subsystem: the sum is taken in
// 64 bits and held within the 32-bit range (Held), so that no booking ever wraps round (a damaged save may
// hold sums near the ends of the range).
void AddMoney(int32_t* amount, int64_t change);

// A money movement that counts as an expense or an income: g_money changes by the amount and the
// amount is added to the account of the running month. Nothing is ever taken out of an account.
void BookExpense(AccountId account, int32_t amount);
void BookIncome(AccountId account, int32_t amount);
// Whether an income of `amount` (not below 0) can be booked whole: the money and the account both
// take it without reaching past the top of the range.
bool IncomeFits(AccountId account, int64_t amount);

// The sums a statement shows. The loan and savings interest are in none of them.
int32_t StatementExpenses(const int32_t* accounts);
int32_t StatementIncome(const int32_t* accounts);
int32_t StatementBalance(const int32_t* accounts);
// The amount beside a line of text\monatsabrechnung.txt: the salaries (kLineStatementSalaries) and
// the other expense rows down to the expenses' sum (kLineStatementTotalExpenses), the income rows and
// their sum (kLineStatementGameSales .. kLineStatementTotalIncome); 0 for any other line.
int32_t StatementLineAmount(const int32_t* accounts, int32_t line);

// The month close of every month start: the running month becomes the last closed month, the two
// before it move down the history, the oldest falls out, and the last-month popup opens.
void CloseMonthAccounts();
// The popups of the last closed and of the running month, drawn and handled while their flags are
// set.
void UpdateLastMonthStatementPopup();
void UpdateRunningMonthStatementPopup();
