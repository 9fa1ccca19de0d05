// The bank statement block, drawn at the bank's statement counter and in the kiosk's overview
// popup over the street, and that popup's window and close box.
#include <cstdio>
#include <cstring>
#include <iterator>

#include "clock/bank.h"
#include "clock/bank_lines.h"
#include "clock/calendar.h"
#include "clock/clock.h"
#include "clock/uses_from_above.h"
#include "engine/colours.h"
#include "engine/controls.h"
#include "engine/frame.h"
#include "engine/input.h"
#include "engine/scene_ids.h"
#include "engine/scene_values.h"
#include "engine/sound.h"
#include "engine/surfaces.h"
#include "engine/text.h"
#include "engine/textblock.h"
#include "generated/text_lines/bank.h"
#include "generated/text_lines/sonstiges.h"
#include "state/records.h"

// UpdateBankOverviewPopup never tests this flag and clears it when the close box is clicked, so
// its caller decides when the popup is drawn.
int32_t g_showBankOverview = 0;

namespace {

// The overview popup of the kiosk, drawn over the street: its window and its close box.
enum OverviewPicture : int32_t {
  kOverviewWindow,
  kOverviewCloseLit,
};
constexpr SheetRegion kOverviewRegions[] = {
    {kOverviewWindow, "bank overview window", SurfaceDebug, {0, 0, 557, 256}, BlitKeyed},
    {kOverviewCloseLit, "close-box highlight", SurfaceCommon, {0, 0, 18, 18}, BlitOpaque},
};
static_assert(RegionsInOrder(kOverviewRegions));
// Screen coordinates, not relative to the window: if the window drawn at 121, 100 moves, the hit
// area and the picture position must move by the same amount.
constexpr PictureButton kOverviewClose{HitArea{XRange{633, 651}, YRange{99, 116}}, 636, 101,
                                       &kOverviewRegions[kOverviewCloseLit]};

}  // namespace

const SceneLayout kBankOverviewLayout{"Bank overview", {}, kOverviewRegions};
const SheetRegion& CloseBoxHighlight() { return kOverviewRegions[kOverviewCloseLit]; }

// The whole block is shifted by dx and dy: the popup's -97, -56 puts the first heading at 150, 102
// instead of 247, 158.
void DrawBankStatement(int32_t dx, int32_t dy) {
  char headings[kLineBankStatementLastHeading - kLineWorldBank + 1][kTextLineBytes];
  static_assert(std::size(headings) == 4, "the statement draws four headings");
  ReadLines("text\\sonstiges.txt", kLineWorldBank, headings);  // the bank's name first
  char rows[kLineBankStatementLastRow - kLineBankStatementFirstRow + 1][kTextLineBytes];
  ReadLines("text\\bank.txt", kLineBankStatementFirstRow, rows);

  TextBlock text(kBlack, g_fontArial16Heavy);
  text.Line(247 + dx, 158 + dy, headings[0]);
  text.Line(247 + dx, 394 + dy, headings[0]);
  text.Line(466 + dx, 158 + dy, headings[1]);
  text.Line(466 + dx, 180 + dy, headings[2]);
  text.Line(643 + dx, 180 + dy, headings[3]);
  text.Font(g_fontArial16);
  // These heights pair with the values drawn below: the rows at 254 and 295 share their line with
  // a due date, the other six with an amount, so a moved row needs the same y there.
  static const int32_t kRowY[std::size(rows)] = {198, 212, 240, 254, 281, 295, 323, 337};
  for (size_t i = 0; i < std::size(rows); ++i) text.Line(248 + dx, kRowY[i] + dy, rows[i]);
  // Every amount and due date in the column headed "in dollars", ending where the heading ends.
  const int32_t endX = 643 + dx + MeasureText(g_fontArial16Heavy, headings[3], DrawnLineLength(headings[3]));
  text.MoneyEndingAt(endX, 198 + dy, g_savings);
  text.MoneyEndingAt(endX, 212 + dy, MonthlySavingsInterest(g_savings));
  text.MoneyEndingAt(endX, 240 + dy, g_depositAPayout);
  text.MoneyEndingAt(endX, 281 + dy, g_depositBPayout);
  text.MoneyEndingAt(endX, 323 + dy, g_loan);
  text.MoneyEndingAt(endX, 337 + dy, MonthlyLoanInterest(g_loan));
  // The due dates: day, point, the month's name and the year.
  const struct {
    int32_t payout, daysLeft, y;
  } deposits[] = {{g_depositAPayout, g_depositADaysLeft, 254}, {g_depositBPayout, g_depositBDaysLeft, 295}};
  for (const auto& deposit : deposits) {
    // Without a payout the date line stays empty, though the amount itself has been drawn above.
    if (deposit.payout <= 0) continue;
    const int32_t y = deposit.y + dy;
    const CalendarDate date = DueDate(g_year, g_dayOfYear, deposit.daysLeft);
    // Twelve bytes hold the longest value, -2147483648 with its 11 characters, and the final zero.
    char year[12];
    std::snprintf(year, sizeof year, "%d", static_cast<int>(date.year));
    // The date is laid out from right to left: the year ends at endX, the month's name ends one
    // space before the year, and the day is placed from the month's start.
    const int32_t yearX = endX - MeasureText(g_fontArial16, year, static_cast<int>(std::strlen(year)));
    // An invalid date has month 0, which would read the line before January's name, so the year
    // stands alone.
    if (!date.valid) {
      text.Text(yearX, y, year);
      continue;
    }
    char name[kTextLineBytes];
    ReadFileLine("text\\sonstiges.txt", kMonthNameLineBase + date.month, name);
    const int32_t monthX =
        yearX - MeasureText(g_fontArial16, " ", 1) - MeasureText(g_fontArial16, name, DrawnLineLength(name));
    text.NamedDate({monthX - 5, monthX, yearX}, y, date.day, name, date.year);
  }
}

void UpdateBankOverviewPopup() {
  DrawRegion(kOverviewRegions[kOverviewWindow], 121, 100);
  DrawBankStatement(-97, -56);
  // In other scenes the statement is still drawn, but the close box does not react.
  if (g_sceneId != SceneStreetView || !HoverPicture(kOverviewClose)) return;
  if (g_popupClick != 1) return;
  // The click is used up here, so code that reads these flags later in the frame does not act on
  // it again.
  g_leftClick = 0;
  g_popupClick = 0;
  g_showBankOverview = 0;
  PlayClickSound();
}
