// The laptop's month statements: the running month and the three months closed before it, one a
// page, with their expense and income rows, their totals and the balance.
#include "clock/calendar.h"
#include "clock/statements.h"
#include "engine/controls.h"
#include "engine/input.h"
#include "engine/scene_values.h"
#include "engine/text.h"
#include "generated/text_lines/laptop.h"
#include "generated/text_lines/monatsabrechnung.h"
#include "office/laptop.h"
#include "office/office_room.h"

namespace {

// The values of g_scenePage, from newest to oldest. The page buttons step by one and
// DrawStatementPages tests a range, so they must stay consecutive.
enum StatementPage : int32_t {
  StatementPageRunning = 0,
  StatementPageClosed = 1,
  StatementPagePrevious = 2,
  StatementPageBeforePrevious = 3,
};

struct PageAccounts {
  const int32_t* accounts;
  int32_t year;
  int32_t dayOfYear;
};
// A page outside 1 to 3 falls to the running accounts, whose year of 0 keeps a date out of the
// title. The accounts are pointed to, not copied.
PageAccounts AccountsOf(int32_t page) {
  switch (page) {
    case StatementPageClosed: return {g_closedAccounts, g_closedStatementDate[0], g_closedStatementDate[1]};
    case StatementPagePrevious:
      return {g_previousStatement.accounts, g_previousStatement.year, g_previousStatement.dayOfYear};
    case StatementPageBeforePrevious:
      return {g_statementBeforePrevious.accounts, g_statementBeforePrevious.year, g_statementBeforePrevious.dayOfYear};
    default: return {g_runningAccounts, 0, 0};
  }
}

constexpr const char* kMonthFirstDays[12] = {"01.01.", "01.02.", "01.03.", "01.04.", "01.05.", "01.06.",
                                             "01.07.", "01.08.", "01.09.", "01.10.", "01.11.", "01.12."};

constexpr int32_t X = kFinancePageX;
constexpr int32_t Y = kStatementPageY;

// Each stripe lies one pixel below the y of the text DrawStatementBody puts on it, as 113 for the
// row at 112, so a moved row needs its stripe moved too.
void DrawStatementStripes() {
  for (int32_t y : {96, 253, 335}) DrawLaptopPicture(kHeading500, X + 133, Y + y);
  for (int32_t y : {113, 128, 143, 158, 173, 188, 203, 218, 233, 270, 285, 300, 315}) {
    DrawLaptopPicture(kLight300, X + 133, Y + y);
    DrawLaptopPicture(kLight306, X + 327, Y + y);
  }
}

void DrawStatementBody(const int32_t* a) {
  const FileLines lines("text\\monatsabrechnung.txt", kLineStatementClosedTitle, kLineStatementBalance);
  TextBlock text(kLaptopWhite, g_fontArial16);
  text.Line(X + 138, Y + 95, lines[kLineStatementExpenses]);
  text.Line(X + 138, Y + 252, lines[kLineStatementIncome]);
  text.Line(X + 138, Y + 334, lines[kLineStatementBalance]);
  text.Money(X + 332, Y + 334, StatementBalance(a));
  // The headings and the balance, on the kHeading500 stripes, had to be written in white before
  // this; the rows below are black.
  text.Colour(kLaptopBlack);
  struct Row {
    int32_t line, y;
  };
  // The line number serves twice: it picks the label from the text file and tells
  // StatementLineAmount which sum to give.
  constexpr Row kRows[] = {
      {kLineStatementSalaries, 112},   {kLineStatementExtrasAndLevels, 127}, {kLineStatementMachines, 142},
      {kLineStatementMarketing, 157},  {kLineStatementResearch, 172},        {kLineStatementSabotage, 187},
      {kLineStatementLicences, 202},   {kLineStatementOtherExpenses, 217},   {kLineStatementTotalExpenses, 232},
      {kLineStatementGameSales, 269},  {kLineStatementWarehouseSales, 284},  {kLineStatementOtherIncome, 299},
      {kLineStatementTotalIncome, 314}};
  for (const Row& row : kRows) {
    text.Line(X + 138, Y + row.y, lines[row.line]);
    text.Money(X + 332, Y + row.y, StatementLineAmount(a, row.line));
  }
}

}  // namespace

void DrawStatementPages() {
  {
    const FileLines lines("text\\laptop.txt", kLineLaptopStatements, kLineLaptopStatementsSoFar);
    TextBlock text(kLaptopBlack, g_fontArial16);
    text.Line(128, 18, lines[kLineLaptopStatements]);
    if (g_scenePage == StatementPageRunning) text.Line(238, 18, lines[kLineLaptopStatementsSoFar]);
  }

  // Both buttons act on the release, without a sound; a release on x 168, inside both, is the
  // older button's.
  DrawLaptopPicture(kPageButtons, kPageButtonsX, kPageButtonsY);
  // The left button goes to older pages. The limits keep the page within 0..3: from 2 it still
  // steps to 3, and there it stops.
  if (SmallButton(kLeftPageButton) && g_scenePage <= 2) ++g_scenePage;
  if (SmallButton(kRightPageButton) && g_scenePage > 0) --g_scenePage;

  // The stripes come first because the text is written over them.
  DrawStatementStripes();
  const PageAccounts page = AccountsOf(g_scenePage);
  // A closed page whose year is 0 gets no date, though its rows are still drawn.
  if (g_scenePage >= StatementPageClosed && g_scenePage <= StatementPageBeforePrevious && page.year > 0) {
    TextBlock text(kLaptopBlack, g_fontArial16);
    text.Number(273, 18, page.year);
    const int32_t month = MonthOfDay(page.dayOfYear);
    // Months count from 1: month 3 takes entry 2, "01.03.", and a month of 0 is skipped, as it
    // would index before the table.
    if (month > 0) text.Text(238, 18, kMonthFirstDays[month - 1]);
  }
  DrawStatementBody(page.accounts);
}
