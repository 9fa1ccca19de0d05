// The bank's money rules: loan offers, interest, deposit payouts, and the two steps of the day
// change. Sums are worked out in 64 bits; a result that would not fit a balance is held at the
// largest amount it can take, so nothing ever wraps round to a negative sum.
#include <cstdint>
#include <limits>

#include "clock/bank.h"
#include "clock/statements.h"

namespace {

constexpr int64_t kMaxAmount = std::numeric_limits<int32_t>::max();

// Counts a deposit one day down and pays it on the day its days run out. A deposit whose days are
// already out while it still holds its payout (which only a damaged save can give) pays at once
// instead of staying locked for ever.
void CountDownDeposit(int32_t* payout, int32_t* daysLeft) {
  if (*daysLeft > 0) {
    --*daysLeft;
    if (*daysLeft != 0) return;
  } else if (*payout <= 0) {
    return;
  }
  AddMoney(&g_money, *payout);
  *payout = 0;
}

}  // namespace

int32_t LoanOffer(int32_t percent) {
  const int64_t offer = int64_t{g_loanBase} / 100 * percent / kLoanStep * kLoanStep;
  return offer > 0 ? Held(offer) : 0;
}

int32_t MonthlyLoanInterest(int32_t loan) { return Held(int64_t{loan} * kLoanRatePercent / 100 / 12); }

int32_t MonthlySavingsInterest(int32_t savings) { return Held(int64_t{savings} * kSavingsRatePercent / 100 / 12); }

int32_t DepositPayout(int32_t principal, int32_t ratePercent, int32_t months) {
  const int64_t monthlyInterest = int64_t{principal} * ratePercent / 100 / 12;
  return Held(monthlyInterest * months + principal);
}

void ApplyMonthlyInterest() {
  if (g_loan > 0) {
    const int32_t interest = MonthlyLoanInterest(g_loan);
    AddMoney(&g_money, -int64_t{interest});
    AddMoney(&g_runningAccounts[AccountLoanInterest], interest);
  }
  if (g_savings > 0) {
    const int32_t before = g_savings;
    AddMoney(&g_savings, MonthlySavingsInterest(g_savings));
    AddMoney(&g_runningAccounts[AccountSavingsInterest], int64_t{g_savings} - before);
  }
}

void PayOutDeposits() {
  CountDownDeposit(&g_depositAPayout, &g_depositADaysLeft);
  CountDownDeposit(&g_depositBPayout, &g_depositBDaysLeft);
}

bool AddToBalance(int32_t* balance, int32_t amount) {
  if (int64_t{*balance} + amount > kMaxAmount) return false;
  AddMoney(balance, amount);
  return true;
}
