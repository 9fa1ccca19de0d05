/*
 * Keeps the company's cash and month accounts and shows them as statements. A booking moves
 * g_money first and then adds the movement that really took place to one running account. The
 * month close passes the accounts down a chain, from running to closed to the two history records,
 * and raises the flag of the last-month popup. Both popups share the same frame, text and close
 * button and differ in the accounts and title they are given. Totals are worked out from the
 * accounts at each drawing and stored nowhere.
 */
#include "clock/statements.h"

#include <algorithm>
#include <cstring>
#include <limits>

#include "clock/clock.h"
#include "clock/statusbar.h"
#include "engine/colours.h"
#include "engine/input.h"
#include "engine/sound.h"
#include "engine/surfaces.h"
#include "engine/text.h"
#include "engine/textblock.h"
#include "generated/text_lines/monatsabrechnung.h"

int32_t g_money = 0;
int32_t g_runningAccounts[kAccountCount] = {};
int32_t g_closedAccounts[kAccountCount] = {};
int32_t g_closedStatementDate[2] = {};
StatementRecord g_previousStatement = {};
StatementRecord g_statementBeforePrevious = {};

int32_t g_showClosedStatement = 0;
int32_t g_showRunningStatement = 0;

void AddMoney(int32_t* amount, int64_t change) { *amount = Held(*amount + change); }

// The account takes what the money moved by, so that a statement never shows a dollar the money
// did not get or give at the ends of the range.
void BookExpense(AccountId account, int32_t amount) {
  // If money is 100 above the bottom of the range and the expense is 250, money falls by 100 only,
  // and the account is given 100 as well.
  const int32_t before = g_money;
  // The amount is widened before the minus sign, because the lowest 32-bit value has no positive
  // counterpart in 32 bits.
  AddMoney(&g_money, -int64_t{amount});
  AddMoney(&g_runningAccounts[account], int64_t{before} - g_money);
}

void BookIncome(AccountId account, int32_t amount) {
  const int32_t before = g_money;
  AddMoney(&g_money, amount);
  // The difference is taken the other way round than for an expense, so that an income also adds a
  // positive figure to its account.
  AddMoney(&g_runningAccounts[account], int64_t{g_money} - before);
}

// Money and account are tested separately because either can be nearer the top. Asking first
// matters to a caller that needs the full amount, since BookIncome cuts what does not fit without
// reporting it.
bool IncomeFits(AccountId account, int64_t amount) {
  constexpr int64_t kTop = std::numeric_limits<int32_t>::max();
  return amount >= 0 && g_money + amount <= kTop && g_runningAccounts[account] + amount <= kTop;
}

namespace {

// Statement sums are what a statement shows of its accounts, signed 32-bit; added in 64 bits so that
// a sum past the range (only a damaged save holds such accounts) wraps well defined.
int32_t Wrap(int64_t sum) { return static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint64_t>(sum))); }

}  // namespace

int32_t StatementExpenses(const int32_t* a) {
  // The accounts are listed one by one, not as a range, because the loan interest lies between the
  // licences and the research and must stay out of the sum.
  static const AccountId kExpenses[] = {AccountDevelopmentOptions, AccountOtherExpenses, AccountSalariesA,
                                        AccountSalariesB,          AccountSalariesC,     AccountMachines,
                                        AccountProduction,         AccountSabotage,      AccountMarketing,
                                        AccountLicences,           AccountResearch};
  int64_t sum = 0;
  for (AccountId account : kExpenses) sum += a[account];
  return Wrap(sum);
}

int32_t StatementIncome(const int32_t* a) {
  return Wrap(int64_t{a[AccountSales]} + a[AccountWarehouseSales] + a[AccountOtherIncome]);
}

// Works from the two totals as they are shown, so the balance agrees with the lines above it;
// widening the first keeps the subtraction itself from overflowing.
int32_t StatementBalance(const int32_t* a) { return Wrap(int64_t{StatementIncome(a)} - StatementExpenses(a)); }

// The expense rows cover the same eleven accounts as StatementExpenses: three salary accounts
// share one row, and machines and production share another. An account added to one of the two
// functions must be added to the other, or the rows no longer add up to the total.
int32_t StatementLineAmount(const int32_t* a, int32_t line) {
  switch (line) {
    case kLineStatementSalaries: return Wrap(int64_t{a[AccountSalariesA]} + a[AccountSalariesB] + a[AccountSalariesC]);
    case kLineStatementExtrasAndLevels: return a[AccountDevelopmentOptions];
    case kLineStatementMachines: return Wrap(int64_t{a[AccountMachines]} + a[AccountProduction]);
    case kLineStatementMarketing: return a[AccountMarketing];
    case kLineStatementResearch: return a[AccountResearch];
    case kLineStatementSabotage: return a[AccountSabotage];
    case kLineStatementLicences: return a[AccountLicences];
    case kLineStatementOtherExpenses: return a[AccountOtherExpenses];
    case kLineStatementTotalExpenses: return StatementExpenses(a);
    case kLineStatementGameSales: return a[AccountSales];
    case kLineStatementWarehouseSales: return a[AccountWarehouseSales];
    case kLineStatementOtherIncome: return a[AccountOtherIncome];
    case kLineStatementTotalIncome: return StatementIncome(a);
    default: return 0;
  }
}

void CloseMonthAccounts() {
  g_showClosedStatement = 1;
  // The chain is moved from its oldest end, because each copy overwrites the source of the one
  // before it. Starting with the running accounts would lose a month.
  g_statementBeforePrevious = g_previousStatement;
  // The date is still 0 at the first close, so the record made then has year 0 and counts as no
  // statement.
  g_previousStatement.year = g_closedStatementDate[0];
  g_previousStatement.dayOfYear = g_closedStatementDate[1];
  std::memcpy(g_previousStatement.accounts, g_closedAccounts, sizeof g_closedAccounts);
  g_closedStatementDate[0] = g_year;
  g_closedStatementDate[1] = g_dayOfYear;
  std::memcpy(g_closedAccounts, g_runningAccounts, sizeof g_runningAccounts);
  // Cleared only after the copy; without this the new month would go on adding to the old sums.
  std::memset(g_runningAccounts, 0, sizeof g_runningAccounts);
}

namespace {

// The statement's lines of text\monatsabrechnung.txt with the month's values, in black. The title
// is the closed month's, read with the rest; the running month's title is read in a second opening
// of the file and drawn in a second drawing block.
void DrawStatementText(const int32_t* a, int32_t titleLine) {
  struct Row {
    int32_t y, line, value;
  };
  const Row rows[] = {
      {125, kLineStatementSalaries, StatementLineAmount(a, kLineStatementSalaries)},
      {140, kLineStatementExtrasAndLevels, StatementLineAmount(a, kLineStatementExtrasAndLevels)},
      {155, kLineStatementMachines, StatementLineAmount(a, kLineStatementMachines)},
      {170, kLineStatementMarketing, StatementLineAmount(a, kLineStatementMarketing)},
      {185, kLineStatementResearch, StatementLineAmount(a, kLineStatementResearch)},
      {200, kLineStatementSabotage, StatementLineAmount(a, kLineStatementSabotage)},
      {215, kLineStatementLicences, StatementLineAmount(a, kLineStatementLicences)},
      {230, kLineStatementOtherExpenses, StatementLineAmount(a, kLineStatementOtherExpenses)},
      {245, kLineStatementTotalExpenses, StatementLineAmount(a, kLineStatementTotalExpenses)},
      {280, kLineStatementGameSales, StatementLineAmount(a, kLineStatementGameSales)},
      {295, kLineStatementWarehouseSales, StatementLineAmount(a, kLineStatementWarehouseSales)},
      {310, kLineStatementOtherIncome, StatementLineAmount(a, kLineStatementOtherIncome)},
      {325, kLineStatementTotalIncome, StatementLineAmount(a, kLineStatementTotalIncome)},
  };
  OpenTextFile("text\\monatsabrechnung.txt");
  // Reading stops at the underline's line, so a text taken through line() below must not stand
  // later in the file than that.
  for (int i = 0; i < kLineStatementUnderline; ++i) ReadTextLine(g_textLines[i]);
  // File lines count from 1 and g_textLines from 0.
  const auto line = [](int32_t n) { return g_textLines[n - 1]; };
  {
    TextBlock text(kBlack);
    if (titleLine == kLineStatementClosedTitle) {
      text.Font(g_fontArial20Bold);
      text.Line(295, 80, line(kLineStatementClosedTitle));
    }
    text.Font(g_fontArial16Heavy);
    // The underline is a text line of its own, drawn at the same position as the expenses and the
    // income heading.
    const int32_t headings[][3] = {{kLineStatementExpenses, 295, 110},
                                   {kLineStatementUnderline, 295, 110},
                                   {kLineStatementIncome, 295, 265},
                                   {kLineStatementUnderline, 295, 265},
                                   {kLineStatementBalance, 295, 345}};
    for (const auto& h : headings) text.Line(h[1], h[2], line(h[0]));
    text.Money(480, 345, StatementBalance(a));
    text.Font(g_fontArial16);
    for (const Row& row : rows) {
      text.Line(295, row.y, line(row.line));
      text.Money(480, row.y, row.value);
    }
  }
  CloseTextFile();
  if (titleLine == kLineStatementClosedTitle) return;
  char title[kTextLineBytes];
  ReadFileLine("text\\monatsabrechnung.txt", titleLine, title);
  TextBlock text(kBlack, g_fontArial20Bold);
  text.Line(295, 80, title);
}

// Frame and close button, the same for both statement popups.
void DrawStatementFrame() { DrawBarPicture(kLetterPanel, 280, 60); }

// Both click states are cleared so that one click closes one thing. The two popups have their
// close button at the same place, and when both are open the release that closes the first would
// otherwise close the second in the same frame.
void CloseStatementPopup(int32_t* flag) {
  *flag = 0;
  g_leftClick = 0;
  PlayPaperSound();
  g_popupClick = 0;
}

// The close button acts on the release, with its pressed image while the button is held.
void HandleStatementCloseButton(int32_t* flag) {
  // The button lies 265 right of and 389 below the panel's corner at 280, 60, so the two must be
  // moved together.
  if (!PointerIn(HitArea{XRange{545, 574}, YRange{449, 466}})) return;
  if (g_popupClick == 1) {
    DrawBarPicture(kLetterClosePressed, 545, 449);
  } else if (g_popupClick == 2) {
    CloseStatementPopup(flag);
  }
}

}  // namespace

void UpdateLastMonthStatementPopup() {
  DrawStatementFrame();
  DrawStatementText(g_closedAccounts, kLineStatementClosedTitle);
  HandleStatementCloseButton(&g_showClosedStatement);
}

void UpdateRunningMonthStatementPopup() {
  DrawStatementFrame();
  DrawStatementText(g_runningAccounts, kLineStatementRunningTitle);
  // A press on the status bar's statistics button closes the running month at once.
  if (g_popupClick == 1 && PointerIn(HitArea{XRange{364, 390}, YRange{566, 592}})) {
    CloseStatementPopup(&g_showRunningStatement);
    // The flag is already cleared here, so the close button is not looked at any more.
    return;
  }
  HandleStatementCloseButton(&g_showRunningStatement);
}
