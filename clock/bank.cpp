// The bank scene: the hall with its three desks, the loan and investment panels and the statement
// counter (the statement block itself, which the kiosk's overview popup shows too, is in
// bank_statement.cpp).
#include "clock/bank.h"

#include <cstdio>
#include <cstring>
#include <iterator>

#include "clock/bank_lines.h"
#include "clock/calendar.h"
#include "clock/clock.h"
#include "clock/statements.h"
#include "clock/uses_from_above.h"
#include "engine/colours.h"
#include "engine/controls.h"
#include "engine/frame.h"
#include "engine/held.h"
#include "engine/input.h"
#include "engine/scene_ids.h"
#include "engine/scene_values.h"
#include "engine/sound.h"
#include "engine/surfaces.h"
#include "engine/text.h"
#include "engine/textblock.h"
#include "generated/text_lines/bank.h"
#include "generated/text_lines/hints.h"
#include "state/missions.h"
#include "state/records.h"

int32_t g_loan = 0;
int32_t g_savings = 0;
int32_t g_depositAPayout = 0;
int32_t g_depositADaysLeft = 0;
int32_t g_depositBPayout = 0;
int32_t g_depositBDaysLeft = 0;
int32_t g_bankAmount = 0;
int32_t g_depositMonths = 0;
int32_t g_depositRatePercent = 0;
int32_t g_loanBase = 0;

namespace {

// ---------------------------------------------------------------------------------------------
// The bank's table: its sheets, the regions it draws from them, and the controls of its panels.

enum BankPicture : int32_t {
  kHallPicture,
  kPanelForm,
  kTickEmpty,
  kTickFull,
  kButtonPair,
  kMinusPressed,
  kPlusPressed,
  kStatementForm,
  kButtonFace,
};
constexpr SceneSheet kBankSheets[] = {
    {SurfaceSceneBackground, "Grafik\\bank.bmp", kNoColorKey},
    {SurfaceSceneButtons, "Grafik\\bank b1.bmp", kKeyMagenta},
};
constexpr SheetRegion kBankRegions[] = {
    {kHallPicture, "bank hall", SurfaceSceneBackground, {0, 0, 800, 600}, BlitOpaque},
    {kPanelForm, "bank panel form", SurfaceSceneButtons, {7, 13, 406, 460}, BlitKeyed},
    {kTickEmpty, "empty tick box", SurfaceSceneButtons, {418, 0, 433, 15}, BlitKeyed},
    {kTickFull, "ticked tick box", SurfaceSceneButtons, {418, 16, 433, 31}, BlitKeyed},
    {kButtonPair, "minus and plus", SurfaceSceneButtons, {418, 32, 453, 47}, BlitKeyed},
    {kMinusPressed, "minus pressed", SurfaceSceneButtons, {418, 48, 433, 63}, BlitKeyed},
    {kPlusPressed, "plus pressed", SurfaceSceneButtons, {438, 48, 453, 63}, BlitKeyed},
    {kStatementForm, "bank statement", SurfaceSceneButtons, {370, 741, 940, 999}, BlitKeyed},
    {kButtonFace, "text button face", SurfaceSceneButtons, {460, 0, 500, 18}, BlitKeyed},
};
static_assert(RegionsInOrder(kBankRegions));
const SheetRegion& Picture(BankPicture picture) { return kBankRegions[picture]; }

// A panel's text button as laid out: its label at (x, y), its hit area. It is drawn on its face
// (FaceOf), which answers the pointer (FaceArea), its label on the row y in the face's middle.
struct TextSpot {
  int32_t x, y;
  HitArea area;
};
// Each text button stands on a face of the game's buttons: the columns of its hit area, from a row
// above its label to the row below the label's lowest letters; it answers the pointer wherever the
// face is, and its label stands in the face's middle.
constexpr int32_t kFaceHeight = 18;
constexpr Rect FaceOf(const TextSpot& spot) {
  return {spot.area.left + 1, spot.y - 1, spot.area.right + 1, spot.y - 1 + kFaceHeight};
}
constexpr HitArea FaceArea(const TextSpot& spot) {
  const Rect face = FaceOf(spot);
  return HitArea{XRange{face.left - 1, face.right - 1}, YRange{face.top - 1, face.bottom - 1}};
}

// The loan desk.
constexpr TextSpot kLoanDeskTake{354, 140, HitArea{XRange{350, 467}, YRange{138, 152}}};
constexpr TextSpot kLoanDeskRepay{369, 180, HitArea{XRange{366, 444}, YRange{179, 195}}};
constexpr TextSpot kLoanDeskBack{375, 220, HitArea{XRange{371, 443}, YRange{218, 231}}};
// The loan offers: four ticks from (280, 220), 20 pixels apart, each row hit on its tick box as on
// its amount (up to the widest, "$1,073,740,000").
constexpr int32_t kOfferTickX = 280;
constexpr int32_t kOfferFirstY = 220;
constexpr int32_t kOfferPitch = 20;
constexpr HitArea OfferArea(int32_t y) { return HitArea{XRange{kOfferTickX - 1, 400}, YRange{y - 1, y + 15}}; }
constexpr TextSpot kOffersTake{350, 400, HitArea{XRange{346, 462}, YRange{399, 412}}};
constexpr TextSpot kOffersBack{377, 420, HitArea{XRange{372, 444}, YRange{419, 432}}};
// The repayment.
constexpr PictureButton kRepayLess{HitArea{XRange{407, 422}, YRange{201, 217}}, 410, 204, &kBankRegions[kMinusPressed]};
constexpr PictureButton kRepayMore{HitArea{XRange{427, 442}, YRange{201, 217}}, 430, 204, &kBankRegions[kPlusPressed]};
constexpr TextSpot kRepayPay{370, 400, HitArea{XRange{367, 446}, YRange{399, 412}}};
constexpr TextSpot kRepayBack{375, 420, HitArea{XRange{371, 441}, YRange{419, 432}}};
// The investment desk.
constexpr TextSpot kInvestSavings{379, 140, HitArea{XRange{376, 438}, YRange{138, 153}}};
constexpr TextSpot kInvestDepositA{374, 180, HitArea{XRange{369, 444}, YRange{178, 193}}};
constexpr TextSpot kInvestDepositB{373, 220, HitArea{XRange{369, 443}, YRange{218, 232}}};
constexpr TextSpot kInvestBack{375, 260, HitArea{XRange{371, 442}, YRange{259, 271}}};
// The two fixed-deposit panels: the amount's and the term's minus and plus, and the two buttons.
constexpr PictureButton kDepositAmountLess{HitArea{XRange{507, 522}, YRange{142, 157}}, 510, 145,
                                           &kBankRegions[kMinusPressed]};
constexpr PictureButton kDepositAmountMore{HitArea{XRange{527, 542}, YRange{142, 157}}, 530, 145,
                                           &kBankRegions[kPlusPressed]};
constexpr PictureButton kDepositTermLess{HitArea{XRange{507, 522}, YRange{179, 194}}, 510, 182,
                                         &kBankRegions[kMinusPressed]};
constexpr PictureButton kDepositTermMore{HitArea{XRange{527, 542}, YRange{179, 194}}, 530, 182,
                                         &kBankRegions[kPlusPressed]};
constexpr TextSpot kDepositOk{371, 400, HitArea{XRange{367, 444}, YRange{399, 412}}};
constexpr TextSpot kDepositBack{375, 420, HitArea{XRange{372, 441}, YRange{419, 432}}};
// The savings: minus and plus repeat while held.
constexpr PictureButton kSavingsOut{HitArea{XRange{507, 522}, YRange{142, 157}}, 510, 145,
                                    &kBankRegions[kMinusPressed]};
constexpr PictureButton kSavingsIn{HitArea{XRange{527, 542}, YRange{142, 157}}, 530, 145, &kBankRegions[kPlusPressed]};
constexpr TextSpot kSavingsBack{371, 400, HitArea{XRange{367, 444}, YRange{399, 412}}};
// The panels' controls as the bank draws them over its panel form, for the tests.
constexpr DrawnControl kBankDrawnControls[] = {
    {"the loan desk's take", FaceArea(kLoanDeskTake)},
    {"the loan desk's repay", FaceArea(kLoanDeskRepay)},
    {"the loan desk's back", FaceArea(kLoanDeskBack)},
    {"the offer of row 1", OfferArea(kOfferFirstY)},
    {"the offer of row 2", OfferArea(kOfferFirstY + kOfferPitch)},
    {"the offer of row 3", OfferArea(kOfferFirstY + 2 * kOfferPitch)},
    {"the offer of row 4", OfferArea(kOfferFirstY + 3 * kOfferPitch)},
    {"the offers' take", FaceArea(kOffersTake)},
    {"the offers' back", FaceArea(kOffersBack)},
    {"the repayment's minus", kRepayLess.area},
    {"the repayment's plus", kRepayMore.area},
    {"the repayment's pay", FaceArea(kRepayPay)},
    {"the repayment's back", FaceArea(kRepayBack)},
    {"the investment desk's savings", FaceArea(kInvestSavings)},
    {"the investment desk's deposit A", FaceArea(kInvestDepositA)},
    {"the investment desk's deposit B", FaceArea(kInvestDepositB)},
    {"the investment desk's back", FaceArea(kInvestBack)},
    {"the deposit's amount minus", kDepositAmountLess.area},
    {"the deposit's amount plus", kDepositAmountMore.area},
    {"the deposit's term minus", kDepositTermLess.area},
    {"the deposit's term plus", kDepositTermMore.area},
    {"the deposit's OK", FaceArea(kDepositOk)},
    {"the deposit's back", FaceArea(kDepositBack)},
    {"the savings' out", kSavingsOut.area},
    {"the savings' in", kSavingsIn.area},
    {"the savings' back", FaceArea(kSavingsBack)},
};

// The face, made as wide as asked from its picture: its two rounded ends and, between them, its
// middle column again and again.
void DrawButtonFace(const Rect& face) {
  constexpr int32_t kEnd = 8;
  const Rect& source = Picture(kButtonFace).source;
  const int32_t width = face.right - face.left;
  if (width < 2 * kEnd) return;
  DrawSheetRect(SurfaceSceneButtons, face.left, face.top, {source.left, source.top, source.left + kEnd, source.bottom},
                BlitKeyed);
  for (int32_t x = face.left + kEnd; x < face.right - kEnd; ++x) {
    DrawSheetRect(SurfaceSceneButtons, x, face.top,
                  {source.left + kEnd, source.top, source.left + kEnd + 1, source.bottom}, BlitKeyed);
  }
  DrawSheetRect(SurfaceSceneButtons, face.right - kEnd, face.top,
                {source.right - kEnd, source.top, source.right, source.bottom}, BlitKeyed);
}

bool TextButton(TextBlock& text, const char* label, const TextSpot& spot) {
  const Rect face = FaceOf(spot);
  DrawButtonFace(face);
  const int32_t width = MeasureText(g_fontArial16Heavy, label, DrawnLineLength(label));
  const int32_t x = face.left + (face.right - face.left - width) / 2;
  return TextButton(text, x, spot.y, label, FaceArea(spot));
}

void DrawPicture(BankPicture picture, int32_t x, int32_t y) { DrawRegion(Picture(picture), x, y); }

// The lines of text\bank.txt, read afresh by every panel that shows them.
constexpr int32_t kBankTextLines = 76;
class BankText {
 public:
  BankText() { ReadLines("text\\bank.txt", 1, lines_); }
  const char* operator[](int32_t line) const { return line >= 1 && line <= kBankTextLines ? lines_[line - 1] : ""; }

 private:
  char lines_[kBankTextLines][kTextLineBytes];
};

// ---------------------------------------------------------------------------------------------
// Controls of the panels

void OpenNotice(DialogId id) {
  OpenDialog(id);
  g_leftClick = 0;
  g_popupClick = 0;
}

void OpenPanel(int32_t panel) { g_scenePanel = panel; }

// A right press above the status bar leads back to the panel's parent.
void RightPressOpens(int32_t parent) {
  if (g_rightClick != 1 || g_mouseY >= kStatusBarTop) return;
  g_leftClick = 0;
  g_rightClick = 0;
  OpenPanel(parent);
}

// Panels 1 to 7 open with the frame, the title in the large font, then the rest in the heavy font.
void StartPanel(TextBlock& text, int32_t titleX, const char* title) {
  DrawPicture(kPanelForm, 200, 50);
  text.Font(g_fontArial20Bold);
  text.Line(titleX, 76, title);
  text.Font(g_fontArial16Heavy);
}

// The rates as the panels show them, made from their rule numbers: the loan's "9%", the savings'
// "% 1".
struct RateLabel {
  char text[16];
};
RateLabel LoanRateLabel() {
  RateLabel label;
  std::snprintf(label.text, sizeof label.text, "%d%%", static_cast<int>(kLoanRatePercent));
  return label;
}
RateLabel SavingsRateLabel() {
  RateLabel label;
  std::snprintf(label.text, sizeof label.text, "%% %d", static_cast<int>(kSavingsRatePercent));
  return label;
}

// ---------------------------------------------------------------------------------------------
// The panels

// The summary of the loan panels from bank.txt line `first`: its heading, then a loan amount, the
// yearly rate and what the amount costs a month.
void DrawLoanSummary(TextBlock& text, const BankText& lines, int32_t first, int32_t amount) {
  text.Line(270, 123, lines[first]);
  text.Line(270, 151, lines[first + 1]);
  text.Money(380, 151, amount);
  text.Line(270, 166, lines[first + 2]);
  text.Text(380, 166, LoanRateLabel().text);
  text.Line(270, 181, lines[first + 3]);
  text.Money(380, 181, MonthlyLoanInterest(amount));
}

void RunLoanDesk() {
  g_bankAmount = 0;
  g_depositMonths = 0;
  const BankText lines;
  TextBlock text(kBlack);
  StartPanel(text, 387, lines[kLineBankLoanDesk]);
  if (TextButton(text, lines[kLineBankTakeLoan], kLoanDeskTake)) {
    if (g_loan == 0) {
      OpenPanel(BankPanelLoanOffers);
      g_bankAmount = 0;
    } else {
      OpenNotice(DialogLoanRunning);
    }
  }
  if (TextButton(text, lines[kLineBankPayBack], kLoanDeskRepay)) {
    if (g_loan > 0) {
      OpenPanel(BankPanelRepayment);
    } else {
      OpenNotice(DialogNoLoan);
    }
  }
  if (TextButton(text, lines[kLineBankLeaveLoanDesk], kLoanDeskBack)) OpenPanel(BankPanelHall);
  RightPressOpens(BankPanelHall);
}

void RunLoanOffers() {
  const BankText lines;
  TextBlock text(kBlack);
  StartPanel(text, 340, lines[kLineBankTakeThisLoan]);
  for (int i = 0; i < 4; ++i) {
    const int32_t offer = LoanOffer(kLoanOfferPercents[i]);
    const int32_t y = kOfferFirstY + kOfferPitch * i;
    DrawPicture(kTickEmpty, kOfferTickX, y);
    if (offer == g_bankAmount) DrawPicture(kTickFull, kOfferTickX, y);
    text.Money(303, y, offer);
    if (!PointerIn(OfferArea(y))) continue;
    text.Colour(kBlue);
    text.Money(303, y, offer);
    text.Colour(kBlack);
    if (g_leftClick == 1) {
      g_bankAmount = offer;
      g_leftClick = 0;
    }
  }
  if (TextButton(text, lines[kLineBankTakeThisLoan], kOffersTake) && AddToBalance(&g_money, g_bankAmount)) {
    // A loan that the cash could not hold is not given.
    g_loan = g_bankAmount;
    g_bankAmount = 0;
    OpenPanel(BankPanelLoanDesk);
  }
  if (TextButton(text, lines[kLineBankOffersBack], kOffersBack)) OpenPanel(BankPanelLoanDesk);
  DrawLoanSummary(text, lines, 1, g_bankAmount);
  RightPressOpens(BankPanelLoanDesk);
}

void RunRepayment() {
  const BankText lines;
  TextBlock text(kBlack);
  StartPanel(text, 360, lines[kLineBankRepay]);
  DrawPicture(kButtonPair, 410, 204);
  if (HoldRepeatButton(kRepayLess) != HoldStep::None && g_bankAmount > 0) {
    g_bankAmount = g_bankAmount > kLoanStep ? g_bankAmount - kLoanStep : 0;
  }
  if (HoldRepeatButton(kRepayMore) != HoldStep::None && g_bankAmount < g_loan) {
    // Never more than the loan, even for a loan that is not a whole number of steps.
    g_bankAmount = g_loan - g_bankAmount > kLoanStep ? g_bankAmount + kLoanStep : g_loan;
  }
  if (TextButton(text, lines[kLineBankRepay], kRepayPay)) {
    if (g_money >= g_bankAmount) {
      AddMoney(&g_loan, -int64_t{g_bankAmount});
      AddMoney(&g_money, -int64_t{g_bankAmount});
      OpenPanel(BankPanelLoanDesk);
    } else {
      OpenNotice(DialogNotEnoughMoney);
    }
  }
  if (TextButton(text, lines[kLineBankRepayBack], kRepayBack)) OpenPanel(BankPanelLoanDesk);
  text.Line(270, 204, lines[kLineBankToPayBack]);
  text.Money(274, 204, g_bankAmount);
  DrawLoanSummary(text, lines, 6, g_loan);
  text.Line(270, 238, lines[kLineBankRepayLoanAfter]);
  // A damaged save's amount may lie anywhere; the rest of the loan is held in the range as money is.
  const int32_t loanAfter = Held(int64_t{g_loan} - g_bankAmount);
  text.Money(380, 238, loanAfter);
  text.Line(270, 253, lines[kLineBankRepayThenAMonth]);
  text.Money(380, 253, MonthlyLoanInterest(loanAfter));
  RightPressOpens(BankPanelLoanDesk);
}

// A deposit's panel opens with its opening principal for the shortest term.
void OpenDepositPanel(int32_t panel, const DepositTerms& terms) {
  OpenPanel(panel);
  g_bankAmount = terms.openingPrincipal;
  g_depositMonths = kShortestTerm;
  g_depositRatePercent = terms.shortestTermRatePercent;
}

void RunInvestmentDesk() {
  g_bankAmount = 0;
  g_depositMonths = 0;
  g_depositRatePercent = 0;
  const BankText lines;
  TextBlock text(kBlack);
  StartPanel(text, 378, lines[kLineBankInvestmentDesk]);
  if (TextButton(text, lines[kLineBankSavings], kInvestSavings)) OpenPanel(BankPanelSavings);
  if (TextButton(text, lines[kLineBankDepositA], kInvestDepositA)) {
    if (g_depositAPayout == 0) {
      OpenDepositPanel(BankPanelDepositA, kDepositATerms);
    } else {
      OpenNotice(DialogDepositARunning);
    }
  }
  if (TextButton(text, lines[kLineBankDepositB], kInvestDepositB)) {
    if (g_depositBPayout == 0) {
      OpenDepositPanel(BankPanelDepositB, kDepositBTerms);
    } else {
      OpenNotice(DialogDepositBRunning);
    }
  }
  if (TextButton(text, lines[kLineBankLeaveInvestmentDesk], kInvestBack)) OpenPanel(BankPanelHall);
  RightPressOpens(BankPanelHall);
}

// What tells the two fixed deposits apart: their saved values, their terms and their panels' title
// and lines of bank.txt.
struct DepositKind {
  int32_t* payout;
  int32_t* daysLeft;
  const DepositTerms* terms;
  int32_t titleX;
  int32_t titleLine;
  int32_t okLine;
  int32_t backLine;
  int32_t summaryLine;
};
// The summary's heading names the shortest and the longest term.
constexpr TextField kDepositTermFields[] = {DigitsField(kShortestTerm), DigitsField(kLongestTerm)};
const DepositKind kDepositA = {.payout = &g_depositAPayout,
                               .daysLeft = &g_depositADaysLeft,
                               .terms = &kDepositATerms,
                               .titleX = 368,
                               .titleLine = 65,
                               .okLine = 66,
                               .backLine = 67,
                               .summaryLine = 13};
const DepositKind kDepositB = {.payout = &g_depositBPayout,
                               .daysLeft = &g_depositBDaysLeft,
                               .terms = &kDepositBTerms,
                               .titleX = 365,
                               .titleLine = 69,
                               .okLine = 70,
                               .backLine = 71,
                               .summaryLine = 21};

// The day it would fall due up to the month, the month as two digits between points and the year,
// in the labels' font, whose 7-pixel digits fit the 22 pixels the row leaves for the month.
void DrawDepositDueDate(TextBlock& text, const CalendarDate& due) {
  if (due.valid) {
    char month[8];
    std::snprintf(month, sizeof month, ".%02d.", static_cast<int>(due.month));
    text.NumberEndingAt(450, 232, due.day);
    text.Text(450, 232, month);
  }
  text.Number(472, 232, due.year);
}

void RunDeposit(const DepositKind& kind) {
  const BankText lines;
  TextBlock text(kBlack);
  StartPanel(text, kind.titleX, lines[kind.titleLine]);
  DrawPicture(kButtonPair, 510, 145);
  DrawPicture(kButtonPair, 510, 182);
  text.Line(278, 190, lines[kLineBankDepositRule]);
  const DepositTerms& terms = *kind.terms;
  if (SmallButton(kDepositAmountLess) && g_bankAmount > 0) {
    g_bankAmount = g_bankAmount > terms.step ? g_bankAmount - terms.step : 0;
  }
  if (SmallButton(kDepositAmountMore) && g_bankAmount < terms.maximum) {
    g_bankAmount = terms.maximum - g_bankAmount > terms.step ? g_bankAmount + terms.step : terms.maximum;
  }
  if (SmallButton(kDepositTermLess) && g_depositMonths > kShortestTerm) {
    g_depositMonths -= kTermStep;
    g_depositRatePercent -= kRatePercentPerTermStep;
  }
  if (SmallButton(kDepositTermMore) && g_depositMonths < kLongestTerm) {
    g_depositMonths += kTermStep;
    g_depositRatePercent += kRatePercentPerTermStep;
  }
  if (TextButton(text, lines[kind.okLine], kDepositOk)) {
    if (g_money >= g_bankAmount) {
      AddMoney(&g_money, -int64_t{g_bankAmount});
      *kind.payout = DepositPayout(g_bankAmount, g_depositRatePercent, g_depositMonths);
      *kind.daysLeft = g_depositMonths * kDaysPerTermMonth;
      OpenPanel(BankPanelInvestmentDesk);
    } else {
      OpenNotice(DialogNotEnoughMoney);
    }
  }
  if (TextButton(text, lines[kind.backLine], kDepositBack)) OpenPanel(BankPanelInvestmentDesk);
  const int32_t k = kind.summaryLine;
  text.Line(278, 125, FilledLine(lines[k], kDepositTermFields).text);
  text.Line(278, 145, lines[k + 1]);
  text.Money(437, 146, g_bankAmount);
  text.Line(278, 164, lines[k + 2]);
  text.Text(437, 164, "%");
  text.Number(450, 164, g_depositRatePercent);
  text.Line(278, 182, lines[k + 3]);
  text.Number(437, 181, g_depositMonths);
  text.Line(455, 181, lines[k + 6]);
  text.Line(278, 213, lines[k + 4]);
  text.Money(437, 213, DepositPayout(g_bankAmount, g_depositRatePercent, g_depositMonths));
  text.Line(278, 232, lines[k + 5]);
  DrawDepositDueDate(text, DueDate(g_year, g_dayOfYear, g_depositMonths * kDaysPerTermMonth));
  RightPressOpens(BankPanelInvestmentDesk);
}

// Savings move in their first step on the first frame of a press and their repeat step a frame
// when repeating, only as far as the source holds the whole step and the other side can take it.
void MoveSavings(HoldStep step, int32_t* from, int32_t* to) {
  if (step == HoldStep::None) return;
  const int32_t amount = step == HoldStep::First ? kSavingsFirstStep : kSavingsRepeatStep;
  if (*from < amount || !AddToBalance(to, amount)) return;
  AddMoney(from, -amount);
}

void RunSavings() {
  const BankText lines;
  TextBlock text(kBlack);
  StartPanel(text, 370, lines[kLineBankSavingsTitle]);
  DrawPicture(kButtonPair, 510, 145);
  if (TextButton(text, lines[kLineBankSavingsDone], kSavingsBack)) OpenPanel(BankPanelInvestmentDesk);
  MoveSavings(HoldRepeatButton(kSavingsOut), &g_savings, &g_money);
  MoveSavings(HoldRepeatButton(kSavingsIn), &g_money, &g_savings);
  text.Line(278, 125, lines[kLineBankSavingsHeading]);
  text.Line(278, 145, lines[kLineBankSavingsBalance]);
  text.Money(437, 146, g_savings);
  text.Line(278, 164, lines[kLineBankSavingsYearlyRate]);
  text.Text(437, 164, SavingsRateLabel().text);
  text.Line(278, 182, lines[kLineBankSavingsMonthlyInterest]);
  text.Money(437, 181, MonthlySavingsInterest(g_savings));
  RightPressOpens(BankPanelInvestmentDesk);
}

void RunStatementCounter() {
  DrawPicture(kStatementForm, 218, 156);
  DrawBankStatement(0, 0);
  RightPressOpens(BankPanelHall);
}

// ---------------------------------------------------------------------------------------------
// The hall

// The hall's places: where each names itself (beside the pointer, and at its point while the help
// button is held), and the panel its press opens.
struct Hotspot {
  HintPlace hint;
  int32_t panel;
};
constexpr Hotspot kHotspots[] = {
    {HintPlace{HitArea{XRange{46, 201}, YRange{356, 513}}, kLineHintLoanDesk, HintSide::Right, 57, 430},
     BankPanelLoanDesk},
    {HintPlace{HitArea{XRange{385, 482}, YRange{272, 371}}, kLineHintInvestmentDesk, HintSide::Right, 400, 320},
     BankPanelInvestmentDesk},
    {HintPlace{HitArea{XRange{743, 800}, YRange{319, 424}}, kLineHintBankStatement, HintSide::Left, 620, 370},
     BankPanelStatement},
};
constexpr auto kBankHints = HintPlacesOf<kHotspots>();
// The desks and the statement's counter as the hall's picture shows them, for the data pack's
// check and the tests.
const PictureControl kBankControls[] = {
    {"the loan desk", &kBankRegions[kHallPicture], 0, 0, kHotspots[0].hint.area, false, PictureEdges::JoinTheRoom},
    {"the investment desk", &kBankRegions[kHallPicture], 0, 0, kHotspots[1].hint.area, false,
     PictureEdges::JoinTheRoom},
    {"the statement's counter", &kBankRegions[kHallPicture], 0, 0, kHotspots[2].hint.area, false,
     PictureEdges::JoinTheRoom},
};

void ShowAllHints() { ShowHelpHints(kBankHints); }

void UpdateHall() {
  if (g_scenePanel != BankPanelHall || g_openLetter != 0) return;
  for (const Hotspot& spot : kHotspots) {
    if (!PointerIn(spot.hint.area)) continue;
    ShowPlaceHint(spot.hint);
    if (g_leftClick != 1) continue;
    PlayClickSound();
    g_leftClick = 0;
    g_rightClick = 0;
    OpenPanel(spot.panel);
    return;
  }
}

void EnterBank() {
  EnterScene(kBankLayout);
  g_scenePanel = BankPanelHall;
  g_bankAmount = 0;
  g_depositMonths = 0;
  g_loanBase = g_startCapital;
}

// Out into the street: the player's figure walks from the bank door down to the pavement.
void LeaveBank() {
  SwitchScene(SceneStreetView);
  g_figures[kPlayerFigure].streetRoute = 10;
  g_hudButtonsLocked = 0;
}

}  // namespace

const SceneLayout kBankLayout{"Bank", kBankSheets, kBankRegions, kBankControls, kBankDrawnControls, kBankHints};

void RunBankScene() {
  if (g_sceneLoaded == 0) EnterBank();
  DrawPicture(kHallPicture, 0, 0);
  if (g_showAllHints == 1) ShowAllHints();
  UpdateHall();
  // Each panel runs when it is the panel at its turn, so one opened by a lower panel shows at once.
  if (g_scenePanel == BankPanelLoanDesk) RunLoanDesk();
  if (g_scenePanel == BankPanelLoanOffers) RunLoanOffers();
  if (g_scenePanel == BankPanelRepayment) RunRepayment();
  if (g_scenePanel == BankPanelInvestmentDesk) RunInvestmentDesk();
  if (g_scenePanel == BankPanelDepositA) RunDeposit(kDepositA);
  if (g_scenePanel == BankPanelDepositB) RunDeposit(kDepositB);
  if (g_scenePanel == BankPanelSavings) RunSavings();
  if (g_scenePanel == BankPanelStatement) RunStatementCounter();
  if (g_scenePanel == BankPanelHall && g_rightClick == 1 && g_mouseY < kStatusBarTop) LeaveBank();
}

std::array<FilledTextBlock, 2> DepositSummaryBlocks() {
  std::array<FilledTextBlock, 2> blocks{};
  int i = 0;
  for (const DepositKind* kind : {&kDepositA, &kDepositB}) {
    blocks[static_cast<size_t>(i++)] = {"text\\bank.txt", kind->summaryLine, kind->summaryLine, kDepositTermFields};
  }
  return blocks;
}
