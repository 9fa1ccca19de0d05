// The laptop's finance application: the staff costs, the bank's accounts and the production lines,
// with the month statements on the fourth tab (office/laptop_statements.cpp).
#include <cstdint>
#include <initializer_list>
#include <iterator>

#include "clock/bank.h"
#include "clock/calendar.h"
#include "clock/clock.h"
#include "engine/bitmapfont.h"
#include "engine/controls.h"
#include "engine/input.h"
#include "engine/scene_values.h"
#include "engine/sound.h"
#include "engine/surfaces.h"
#include "engine/text.h"
#include "generated/text_lines/laptop.h"
#include "generated/text_lines/sonstiges.h"
#include "office/laptop.h"
#include "office/office.h"
#include "office/office_room.h"
#include "state/production_rules.h"
#include "state/records.h"

namespace {

// A product of a line's settings held at the ends of the 64-bit range: the settings of a damaged
// save may multiply past it.
int64_t HeldProduct(int64_t a, int64_t b) {
  int64_t product = 0;
  if (!__builtin_mul_overflow(a, b, &product)) return product;
  return (a < 0) != (b < 0) ? INT64_MIN : INT64_MAX;
}

enum FinanceTab : int32_t {
  FinanceTabStaffCosts = 0,
  FinanceTabBank = 1,
  FinanceTabProductionLines = 2,
  FinanceTabStatements = 3,
};
constexpr int32_t kTabCount = 4;

struct FinanceTabButton {
  int32_t x;
  LaptopPicture icon, lit;
  HitArea area;
};
constexpr FinanceTabButton kTabs[kTabCount] = {
    {131, kTabWallet, kTabWalletLit, LaptopTabArea(0)},
    {166, kTabBank, kTabBankLit, LaptopTabArea(1)},
    {201, kTabProduction, kTabProductionLit, LaptopTabArea(2)},
    {236, kTabDocument, kTabDocumentLit, LaptopTabArea(3)},
};
constexpr int32_t kTabY = 47;

// The pages in the middle of the laptop's (office/laptop.h).
constexpr int32_t X = kFinancePageX;
constexpr int32_t kLinesY = kLinesPageY;
constexpr int32_t kLabelX = X + 138, kValueX = X + 312;

// The stripes of a finance page: a heading, light rows A and dark rows B, each cut in a left part at
// x 133 and a right part at x 307.
void DrawStripes(int32_t headingY, std::initializer_list<int32_t> rowsA, std::initializer_list<int32_t> rowsB) {
  DrawLaptopPicture(kHeading500, X + 133, headingY);
  for (int32_t y : rowsA) {
    DrawLaptopPicture(kLight280, X + 133, y);
    DrawLaptopPicture(kLight326, X + 307, y);
  }
  for (int32_t y : rowsB) {
    DrawLaptopPicture(kDark280, X + 133, y);
    DrawLaptopPicture(kDark326, X + 307, y);
  }
}

// The label rows of the staff-cost and bank pages: the heading in white at y 95, eight rows in
// black below it.
constexpr int32_t Y = kAccountsPageY;
constexpr int32_t kLabelRowsY[8] = {Y + 112, Y + 127, Y + 143, Y + 158, Y + 174, Y + 189, Y + 207, Y + 222};
void DrawLabels(TextBlock& text, const FileLines& lines, int32_t headingLine) {
  text.Colour(kLaptopWhite);
  text.Line(kLabelX, Y + 95, lines[headingLine]);
  text.Colour(kLaptopBlack);
  for (int32_t i = 0; i < 8; ++i) text.Line(kLabelX, kLabelRowsY[i], lines[headingLine + 1 + i]);
}

void DrawAccountStripes() {
  DrawStripes(Y + 96, {Y + 113, Y + 144, Y + 175, Y + 208}, {Y + 128, Y + 159, Y + 190, Y + 223});
}

void DrawStaffCostTab() {
  DrawAccountStripes();
  PersonRecord* const groups[3] = {g_groupAPersons, g_groupBPersons, g_groupCPersons};
  int64_t sums[3] = {};
  for (StaffCostRecord& totals : g_staffCostTotals) totals = {};
  for (int32_t person = kFirstPerson; person <= kLastPerson; ++person) {
    for (int32_t group = 0; group < 3; ++group) {
      const PersonRecord& p = groups[group][person];
      if (p.employed != 1) continue;
      ++g_staffCostTotals[group].employedCount;
      sums[group] += p.dailyWage;
    }
  }
  // A sum past the 32-bit range (only a damaged save holds such wages) wraps in the saved totals
  // and is shown whole.
  for (int32_t group = 0; group < 3; ++group) g_staffCostTotals[group].salarySum = static_cast<int32_t>(sums[group]);

  const FileLines lines("text\\laptop.txt", kLineStaffCostsTabHeading, kLineStaffCostsTabLastRow);
  TextBlock text(kLaptopBlack, g_fontArial16);
  DrawLabels(text, lines, kLineStaffCostsTabHeading);
  for (int32_t group = 0; group < 3; ++group) {
    // NOLINTNEXTLINE(bugprone-implicit-widening-of-multiplication-result): group is 0..2
    text.Number(kValueX, kLabelRowsY[2 * group], g_staffCostTotals[group].employedCount);
    text.Money(kValueX, kLabelRowsY[2 * group + 1], sums[group]);
  }
  text.Number(
      kValueX, kLabelRowsY[6],
      g_staffCostTotals[0].employedCount + g_staffCostTotals[1].employedCount + g_staffCostTotals[2].employedCount);
  text.Money(kValueX, kLabelRowsY[7], sums[0] + sums[1] + sums[2]);
}

// A deposit's due date on its row: the year always, the day and month name when the day falls
// within this year or the next.
void DrawDueDate(TextBlock& text, const FileLines& months, int32_t y, int32_t daysLeft) {
  constexpr NamedDatePlaces kDate{X + 329, X + 334, X + 412};
  const CalendarDate due = DueDate(g_year, g_dayOfYear, daysLeft);
  text.NamedDate(kDate, y, due.day, due.valid ? months[MonthNameLine(due.month)] : nullptr, due.year);
}

void DrawBankTab() {
  DrawAccountStripes();
  const FileLines lines("text\\laptop.txt", kLineBankTabHeading, kLineBankTabLastRow);
  TextBlock text(kLaptopBlack, g_fontArial16);
  DrawLabels(text, lines, kLineBankTabHeading);
  text.Money(kValueX, kLabelRowsY[0], g_savings);
  text.Money(kValueX, kLabelRowsY[1], MonthlySavingsInterest(g_savings));
  text.Money(kValueX, kLabelRowsY[2], g_depositAPayout);
  text.Money(kValueX, kLabelRowsY[4], g_depositBPayout);
  text.Money(kValueX, kLabelRowsY[6], g_loan);
  text.Money(kValueX, kLabelRowsY[7], MonthlyLoanInterest(g_loan));
  const FileLines months("text\\sonstiges.txt", kLineJanuary, kLineDecember);
  if (g_depositAPayout > 0) DrawDueDate(text, months, kLabelRowsY[3], g_depositADaysLeft);
  if (g_depositBPayout > 0) DrawDueDate(text, months, kLabelRowsY[5], g_depositBDaysLeft);
}

// The game of a loaded line; nullptr when its index names no record of the games.
const GameRecord* LineGame(const ProductionLineRecord& line) {
  if (line.loaded != 1 || line.gameIndex < 0 || line.gameIndex >= kGameRecordCount) return nullptr;
  return &g_games[line.gameIndex];
}

void DrawProductionLinesTab() {
  constexpr int32_t kBlockHeight = 129;
  for (int32_t k = 0; k < kProductionLineCount; ++k) {
    const int32_t d = kLinesY + kBlockHeight * k;
    DrawStripes(96 + d, {113 + d, 144 + d, 190 + d}, {128 + d, 159 + d, 174 + d, 205 + d});
  }
  for (int32_t k = 0; k < kProductionLineCount; ++k) {
    const GameRecord* game = LineGame(g_productionLines[k]);
    if (!game) continue;
    DrawBitmapTitle(game->title, kValueX, kLinesY + 113 + kBlockHeight * k, SurfaceBitmapFont1);
  }
  const FileLines lines("text\\laptop.txt", kLineGameInStock, kLineProductionLastRow);
  TextBlock text(kLaptopBlack, g_fontArial16);
  for (int32_t k = 0; k < kProductionLineCount; ++k) {
    const int32_t d = kLinesY + kBlockHeight * k;
    text.Colour(kLaptopBlack);
    text.Line(kLabelX, 173 + d, lines[kLineGameInStock]);
    text.Colour(kLaptopWhite);
    text.Line(kLabelX, 95 + d, lines[kLineProductionFirstLine + k]);
    text.Colour(kLaptopBlack);
    constexpr int32_t kRowY[] = {112, 127, 143, 158, 189, 204};
    static_assert(std::size(kRowY) == kLineProductionLastRow - kLineProductionFirstRow + 1, "a row for each label");
    for (int32_t i = 0; i < std::ssize(kRowY); ++i) {
      text.Line(kLabelX, kRowY[i] + d, lines[kLineProductionFirstRow + i]);
    }
  }
  for (int32_t k = 0; k < kProductionLineCount; ++k) {
    const ProductionLineRecord& line = g_productionLines[k];
    const GameRecord* game = LineGame(line);
    if (!game) continue;
    const int32_t d = kLinesY + kBlockHeight * k;
    // Running or not, the figures follow from the line's settings; in 64 bits, so that large
    // settings of a damaged save show what they multiply to, held at the ends of that range.
    const int64_t output = HeldProduct(int64_t{line.machines} * line.speed, kUnitsPerMachineAndSpeed);
    DrawWideNumber(text, kValueX, 127 + d, output);
    text.Money(kValueX, 143 + d, game->unitCost);
    text.Money(kValueX, 158 + d, HeldProduct(output, game->unitCost));
    text.Number(kValueX, 173 + d, game->stock);
    text.Number(kValueX, 189 + d, line.machines);
    text.Money(kValueX, 204 + d, int64_t{line.machines} * kMonthlyCostPerMachine);
  }
}

}  // namespace

void DrawFinanceApp() {
  for (const FinanceTabButton& tab : kTabs) DrawLaptopPicture(tab.icon, tab.x, kTabY);
  DrawLaptopPicture(kFinanceAppLit, 12, 65);
  if (g_sceneTab >= 0 && g_sceneTab < kTabCount) DrawLaptopPicture(kTabs[g_sceneTab].lit, kTabs[g_sceneTab].x, kTabY);

  if (g_sceneTab >= FinanceTabStaffCosts && g_sceneTab <= FinanceTabProductionLines) {
    const FileLines titles("text\\laptop.txt", kLineFirstFinanceTabTitle, kLineLastFinanceTabTitle);
    TextBlock text(kLaptopBlack, g_fontArial16);
    text.Line(128, 18, titles[kLineFirstFinanceTabTitle + g_sceneTab]);
  }

  for (int32_t tab = 0; tab < kTabCount; ++tab) {
    if (g_leftClick != 1 || !PointerIn(kTabs[tab].area)) continue;
    g_leftClick = 0;
    g_sceneTab = tab;
    g_scenePage = 0;
    PlayClickSound();
  }

  switch (g_sceneTab) {
    case FinanceTabStatements: DrawStatementPages(); break;
    case FinanceTabBank: DrawBankTab(); break;
    case FinanceTabStaffCosts: DrawStaffCostTab(); break;
    case FinanceTabProductionLines: DrawProductionLinesTab(); break;
    default: break;
  }
}
