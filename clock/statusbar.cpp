// The status bar along the bottom of every in-game scene: logo, switches, speed, options and laptop
// buttons, clock, money and date, the mailbox with the open letter, the item grid, the information
// panels and the popups; it ends with the game clock.
#include "clock/statusbar.h"
#include "clock/uses_from_above.h"

#include <array>
#include <cstring>

#include "clock/bank.h"
#include "clock/calendar.h"
#include "clock/clock.h"
#include "clock/letters.h"
#include "clock/statements.h"
#include "engine/bitmapfont.h"
#include "engine/colours.h"
#include "engine/controls.h"
#include "engine/frame.h"
#include "engine/input.h"
#include "engine/pointer.h"
#include "engine/scene_ids.h"
#include "engine/scene_values.h"
#include "engine/sound.h"
#include "engine/surfaces.h"
#include "engine/text.h"
#include "engine/textblock.h"
#include "generated/text_lines/bank.h"
#include "generated/text_lines/hints.h"
#include "state/newgame.h"
#include "state/records.h"

namespace {

constexpr COLORREF kGreen = Rgb(0, 255, 0);

// DrawBarPicture uses a BarPicture as the index into this table, so a new picture has to take the
// same position in both.
constexpr SheetRegion kBarRegions[] = {
    {kBar, "status bar", SurfaceInfoBar, {0, 0, 800, 150}, BlitKeyed},
    {kSlowdownSwitchOn, "no slow-down switch on", SurfaceCommon, {859, 0, 884, 17}, BlitKeyed},
    {kFewerLettersSwitchOn, "fewer letters switch on", SurfaceCommon, {886, 0, 911, 17}, BlitKeyed},
    {kStatementSwitchOn, "no statement switch on", SurfaceCommon, {859, 18, 872, 34}, BlitKeyed},
    {kPickButtonPressed, "pick button pressed", SurfaceCommon, {294, 382, 326, 417}, BlitOpaque},
    {kNormalSpeedOn, "normal speed on", SurfaceCommon, {224, 382, 258, 417}, BlitKeyed},
    {kFastSpeedOn, "fast speed on", SurfaceCommon, {260, 382, 292, 418}, BlitKeyed},
    {kStatisticsOn, "statistics on", SurfaceCommon, {400, 382, 431, 419}, BlitKeyed},
    {kOptionsPressed, "options button pressed", SurfaceCommon, {362, 382, 398, 418}, BlitOpaque},
    {kLetterInSlot, "letter in a slot", SurfaceCommon, {779, 69, 822, 99}, BlitKeyed},
    {kLetterUnderPointer, "letter under the pointer", SurfaceCommon, {779, 100, 822, 130}, BlitKeyed},
    {kLetterPanel, "letter panel", SurfaceCommon, {472, 69, 778, 484}, BlitKeyed},
    {kLetterClosePressed, "letter close pressed", SurfaceCommon, {779, 306, 812, 326}, BlitKeyed},
    {kLaptopLit, "lit laptop", SurfaceCommon, {132, 501, 184, 564}, BlitOpaque},
};
static_assert(RegionsInOrder(kBarRegions));

// The bar's places that name themselves under the pointer, in the order of BarPlace.
enum BarPlace : int32_t {
  // The values index kBarHints, and kBarPlaceCount, which must stay last, gives that array its
  // size.
  kBarResearchDays,
  kBarLettersKeepSpeed,
  kBarFewerLetters,
  kBarNoMonthStatements,
  kBarProject,
  kBarMonthAccounts,
  kBarNormalSpeed,
  kBarFastSpeed,
  kBarOptions,
  kBarLaptop,  // the laptop's lid; its base has the area kLaptopBase
  kBarPlaceCount,
};
constexpr std::array<HintPlace, kBarPlaceCount> kBarHints = {
    HintPlace{HitArea{XRange{13, 60}, YRange{508, 524}}, kLineHintResearchDays, HintSide::Right},
    HintPlace{HitArea{XRange{119, 144}, YRange{508, 524}}, kLineHintLettersKeepSpeed, HintSide::Right},
    HintPlace{HitArea{XRange{146, 171}, YRange{508, 524}}, kLineHintFewerLetters, HintSide::Right},
    HintPlace{HitArea{XRange{104, 118}, YRange{508, 524}}, kLineHintNoMonthStatements, HintSide::Right},
    HintPlace{HitArea{XRange{87, 102}, YRange{508, 524}}, kLineHintYourProject, HintSide::Right},
    HintPlace{HitArea{XRange{364, 390}, YRange{566, 592}}, kLineHintMonthAccounts, HintSide::Right},
    HintPlace{HitArea{XRange{396, 422}, YRange{566, 592}}, kLineHintNormalSpeed, HintSide::Right},
    HintPlace{HitArea{XRange{427, 452}, YRange{566, 592}}, kLineHintFastSpeed, HintSide::Right},
    HintPlace{HitArea{XRange{516, 542}, YRange{566, 592}}, kLineHintOptions, HintSide::Right},
    HintPlace{HitArea{XRange{587, 623}, YRange{535, 576}}, kLineHintOpenLaptop, HintSide::Left},
};
// Lid and base overlap at x 587 to 605 and y 571 to 576; UpdateLaptopButton accepts either area,
// so the overlap does no harm.
constexpr HitArea kLaptopBase{XRange{566, 605}, YRange{571, 590}};

// The place's hint while the pointer is on it; true there.
bool ShowBarHint(BarPlace place) {
  if (!PointerIn(kBarHints[place].area)) return false;
  ShowPlaceHint(kBarHints[place]);
  return true;
}

void Draw(BarPicture picture, int32_t x, int32_t y) { DrawBarPicture(picture, x, y); }

// ---------------------------------------------------------------------------------------------
// The steps of a frame

void DrawFrameAndToggles() {
  // The bar comes first because the lit switches, the logo and the pressed buttons are laid over
  // it.
  Draw(kBar, 0, 450);
  if (g_noEventSlowdown == 1) Draw(kSlowdownSwitchOn, 122, 511);
  if (g_fewerLetters == 1) Draw(kFewerLettersSwitchOn, 149, 511);
  if (g_noMonthlyStatement == 1) {
    g_showClosedStatement = 0;  // the last month's statement can never stay open
    Draw(kStatementSwitchOn, 107, 511);
  }
  // Without a picture for the chosen logo the place stays empty.
  if (const SheetRegion* logo = CompanyLogo(g_companyLogo)) DrawRegion(*logo, 4, 534);
  if (g_pickPersonMode == 1) Draw(kPickButtonPressed, 454, 563);
  if (g_framesPerClockStep == kNormalFramesPerClockStep) Draw(kNormalSpeedOn, 392, 563);
  if (g_framesPerClockStep == kFastFramesPerClockStep) Draw(kFastSpeedOn, 424, 562);
  if (g_showRunningStatement == 1) Draw(kStatisticsOn, 364, 562);
}

// A left press on a status-bar button: the press is used up and the click plays.
bool TakeLeftPress() {
  // Callers put this last in their conditions, because it uses up the press. Called before the
  // pointer test, it would swallow clicks meant for other places.
  if (g_leftClick != 1) return false;
  g_leftClick = 0;
  PlayClickSound();
  return true;
}

void SwitchSceneFromBar(int32_t target) {
  // Read before the switch, as the scene being left is the one to return to.
  const int32_t from = g_sceneId;
  SwitchScene(target);
  g_returnScene = from;
  PlayClickSound();
}

void UpdateStatisticsButtonAndResearch() {
  if (PointerIn(HitArea{XRange{364, 390}, YRange{566, 592}}) && TakeLeftPress()) {
    // The popup is handled later in this same frame and closes on a press on this very button, so
    // the press is cleared from g_popupClick too.
    g_showRunningStatement = 1;
    g_popupClick = 0;
  }
  // The rate must be above 0 because it is the divisor. The division drops the remainder: 50 left
  // at 20 a day shows 2.
  if (g_researchRemaining[0] > 0 && g_researchDailyRates[0] > 0) {
    TextBlock text(kWhite, g_fontArial16);
    text.Number(23, 511, g_researchRemaining[0] / g_researchDailyRates[0]);
  }
  ShowBarHint(kBarResearchDays);
}

void UpdateToggles() {
  struct Toggle {
    uint8_t* value;
    BarPlace place;
  };
  const Toggle toggles[] = {
      {&g_noEventSlowdown, kBarLettersKeepSpeed},
      {&g_fewerLetters, kBarFewerLetters},
      {&g_noMonthlyStatement, kBarNoMonthStatements},
  };
  for (const Toggle& toggle : toggles) {
    // Showing the hint doubles as the pointer test for the switch.
    if (!ShowBarHint(toggle.place)) continue;
    if (TakeLeftPress()) {
      // Keeps the press from also acting in a popup that is open over the scene. The switch's
      // picture follows in the next frame, as the toggles were drawn before this step.
      g_popupClick = 0;
      *toggle.value = *toggle.value == 0 ? 1 : 0;
    }
  }
}

void UpdateBankAndProjectHover() {
  // This place has no entry in kBarHints because its bubble carries a live amount: the label
  // starts 55 pixels right of the pointer and the loan 95.
  if (PointerIn(HitArea{XRange{67, 84}, YRange{508, 524}})) {
    DrawRegion(TooltipBubble(), g_mouseX + 35, g_mouseY);
    char line[kTextLineBytes];
    ReadFileLine("text\\bank.txt", kLineBankStatementLoan, line);
    TextBlock text(kWhite, g_fontArial16);
    text.Line(g_mouseX + 55, g_mouseY, line);
    text.Money(g_mouseX + 95, g_mouseY, g_loan);
  }
  // The hint is asked for first, so it appears even when no project is in development; only the
  // panel depends on the project.
  if (ShowBarHint(kBarProject) && g_projectState == ProjectInDevelopment) DrawProjectPanel();
}

void UpdateSpeedAndOptionsButtons() {
  // A press on the speed already running is not taken, so it makes no sound and stays in
  // g_leftClick.
  if (PointerIn(HitArea{XRange{396, 422}, YRange{566, 592}}) && g_framesPerClockStep != kNormalFramesPerClockStep &&
      TakeLeftPress()) {
    SetNormalSpeed();
  }
  if (PointerIn(HitArea{XRange{427, 452}, YRange{566, 592}}) && g_framesPerClockStep != kFastFramesPerClockStep &&
      TakeLeftPress()) {
    SetFastSpeed();
  }
  // The options stay shut while an item is in the hand, while the buttons are locked and in the
  // bank.
  const bool optionsActive = g_carriedItem == ItemNone && g_hudButtonsLocked == 0 && g_sceneId != SceneBank;
  if (!optionsActive || !PointerIn(HitArea{XRange{516, 542}, YRange{566, 592}})) return;
  // The press only shows the pressed picture and is left in place; the scene changes on the
  // release.
  if (g_leftClick == 1) {
    Draw(kOptionsPressed, 513, 563);
  } else if (g_leftClick == 2) {
    SwitchSceneFromBar(SceneOptions);
    PlayMenuMusicAlone();
  }
}

}  // namespace

// Moves one item between the hand and the grid of three columns and two rows. An empty hand takes
// from a filled slot, and a carried item goes into an empty one; a carried item on a filled slot
// changes nothing and leaves the click unused.
void UpdateItemGrid() {
  if (!PointerIn(HitArea{XRange{279, 357}, YRange{542, 591}})) return;
  if (g_leftClick != 1 && g_popupClick != 1) return;
  // Slots are 26 wide and 25 high: x 306 gives 26 / 26 = column 1. The area begins one pixel
  // before the first slot, but -1 / 26 is cut to 0, and x 357 gives 77 / 26 = 2, so the index
  // stays in the grid.
  const int32_t column = (g_mouseX - 280) / 26;
  const int32_t row = (g_mouseY - 543) / 25;
  int32_t& kind = g_inventoryKinds[column][row];
  int32_t& value = g_inventoryValues[column][row];
  if (g_carriedItem == ItemNone && kind > 0) {
    PlayClickSound();
    g_leftClick = 0;
    g_popupClick = 0;
    // The grid stores kinds lowered by kGridKindOffset, with 0 for an empty slot; the offset is
    // added on the way to the hand and taken off on the way back.
    g_carriedItem = kind + kGridKindOffset;
    g_carriedItemValue = value;
    // kind and value refer to the slot itself, so they may be cleared only after the hand has its
    // copy.
    kind = 0;
    value = 0;
    // Without this return the test below would find a carried item and a slot just emptied, and
    // could put the item straight back.
    return;
  }
  if (GridTakesItem(g_carriedItem) && kind == 0) {
    PlayClickSound();
    g_leftClick = 0;
    g_popupClick = 0;
    kind = g_carriedItem - kGridKindOffset;
    value = g_carriedItemValue;
    g_carriedItem = ItemNone;
    g_carriedItemValue = 0;
  }
}

namespace {

void DrawGridAndPanels() {
  for (int c = 0; c < 3; ++c) {
    for (int r = 0; r < 2; ++r) {
      if (g_inventoryKinds[c][r] == 0) continue;
      // An item without a picture is skipped but still fills its slot.
      if (const SheetRegion* icon = ItemIcon(g_inventoryKinds[c][r] + kGridKindOffset, g_inventoryValues[c][r])) {
        DrawRegion(*icon, 280 + 26 * c, 543 + 25 * r);
      }
    }
  }
  if (PointerIn(HitArea{XRange{279, 357}, YRange{542, 591}})) {
    const int32_t c = (g_mouseX - 280) / 26;
    const int32_t r = (g_mouseY - 543) / 25;
    // Looks at the slot after UpdateItemGrid has run, so an item just picked up no longer shows
    // its panel.
    if (g_inventoryKinds[c][r] != 0) DrawItemPanel(g_inventoryKinds[c][r] + kGridKindOffset, g_inventoryValues[c][r]);
  }
  if (g_sceneId == SceneCupboard && PointerIn(HitArea{XRange{583, 708}, YRange{162, 312}})) {
    // Cupboard cells are 25 pixels square, five columns by six rows: x 708 gives 124 / 25 = 4 and
    // y 312 gives 149 / 25 = 5.
    const int32_t c = (g_mouseX - 584) / 25;
    const int32_t r = (g_mouseY - 163) / 25;
    if (g_cupboardKinds[c][r] != 0) DrawItemPanel(g_cupboardKinds[c][r] + kGridKindOffset, g_cupboardValues[c][r]);
  }
}

void DrawClockAndMoney() {
  // The surface and the pitch are shared variables, so they are set before the number is drawn,
  // and the pitch is put back to 0 afterwards for other users of it.
  g_blitSurfaceId = SurfaceBitmapFont2;
  g_numberFixedPitch = 1;
  DrawBitmapNumber(265, 532, static_cast<uint32_t>(g_hour));
  g_numberFixedPitch = 0;
  g_blitSurfaceId = SurfaceBitmapFont2;
  g_numberFixedPitch = 1;
  DrawBitmapNumber(318, 532, static_cast<uint32_t>(g_minute));
  // The minutes always show two digits, so that five past eight reads "8:05" and not "8: 5".
  if (g_minute >= 0 && g_minute < 10) {
    constexpr int32_t kDigitPitch = 17;
    g_blitSurfaceId = SurfaceBitmapFont2;
    DrawBitmapNumber(318 - kDigitPitch, 532, 0);
  }
  g_numberFixedPitch = 0;
  // Zero still counts as green; red begins below it.
  TextBlock text(g_money >= 0 ? kGreen : kRed, g_fontArial16);
  text.Money(95, 543, g_money);
}

}  // namespace

void RunStatusBarHook() {}

// The position in this table is also the mailbox entry a slot shows in front, 0 to 5, in two rows
// of three.
const MailSlot kMailSlots[kVisibleMailSlots] = {
    {640, 535, HitArea{XRange{643, 679}, YRange{537, 561}}}, {681, 535, HitArea{XRange{684, 720}, YRange{537, 561}}},
    {722, 535, HitArea{XRange{725, 761}, YRange{537, 561}}}, {640, 565, HitArea{XRange{643, 679}, YRange{567, 590}}},
    {681, 565, HitArea{XRange{684, 720}, YRange{567, 590}}}, {722, 565, HitArea{XRange{725, 761}, YRange{567, 590}}},
};

void UpdateMailbox() {
  for (int s = 0; s < kVisibleMailSlots; ++s) {
    // Slot s stacks the entries s, s + 6 and s + 12, each 2 pixels further right and down and
    // drawn over the one before. Entries from 18 on wait unseen.
    for (int depth = 0; depth < 3; ++depth) {
      if (g_mailbox[s + 6 * depth].used == 1) {
        Draw(kLetterInSlot, kMailSlots[s].x + 2 * depth, kMailSlots[s].y + 2 * depth);
      }
    }
  }
  for (int s = 0; s < kVisibleMailSlots; ++s) {
    const MailSlot& slot = kMailSlots[s];
    MailEntry& entry = g_mailbox[s];
    // Only the stack's first entry answers to the pointer; the ones behind it get their turn once
    // MoveMailUp has brought them forward.
    if (!PointerIn(slot.area) || entry.used != 1) continue;
    Draw(kLetterUnderPointer, slot.x, slot.y);
    if (g_rightClick == 1) {
      // Thrown away unread.
      g_rightClick = 0;
      entry = {0, 0};
      PlayClickSound();
    }
    // Tested again because a right click may just have emptied the entry.
    if (entry.used == 1 && g_leftClick == 1) {
      PlayClickSound();
      // The id is copied out before the entry is cleared.
      g_openLetter = entry.letterId;
      entry = {0, 0};
      g_leftClick = 0;
      g_openDialog = DialogModalLock;  // scene clicks stay off while the letter is read
    }
  }
}

void UpdateLetterPanel() {
  if (g_openLetter < 1) return;
  Draw(kLetterPanel, 250, 30);
  DrawLetterText();
  const bool sabotageRoomOpen = g_openDialog == DialogSabotageRoomA || g_openDialog == DialogSabotageRoomB ||
                                g_openDialog == DialogSabotageRoomC || g_openDialog == DialogSabotageRoomD;
  // The statement popup is drawn later and covers this button, so the letter leaves clicks alone
  // while it is open, and likewise while a sabotage room's dialog is.
  if (g_showClosedStatement != 0 || sabotageRoomOpen || !PointerIn(HitArea{XRange{515, 544}, YRange{419, 436}})) return;
  if (g_popupClick == 1) {
    Draw(kLetterClosePressed, 515, 419);
  } else if (g_popupClick == 2) {
    g_openLetter = 0;
    g_leftClick = 0;
    PlayPaperSound();
    // Releases the lock that UpdateMailbox set when the letter was opened.
    g_openDialog = DialogNone;
  }
}

void MoveMailUp() {
  for (int i = 0; i < kMailMoveUpEntries; ++i) {
    if (g_mailbox[i].used != 0) continue;
    // Going upwards lets a whole stack move in one pass: with 0 empty and 6 and 12 filled, 6 moves
    // to 0, and then 12 moves to the freed 6. With 0 and 6 both empty, 12 reaches 6 in this pass
    // and 0 in the next.
    g_mailbox[i] = g_mailbox[i + 6];
    g_mailbox[i + 6] = {0, 0};
  }
}

namespace {

void DrawDate() {
  constexpr NamedDatePlaces kDate{113, 119, 190};
  const int32_t month = MonthOfDay(g_dayOfYear);
  TextBlock text(kGreen, g_fontArial16);
  char name[kTextLineBytes];
  // The name is read for a real month only; for month 0 the call below is given a null pointer, so
  // the unfilled buffer is never used.
  if (month > 0) ReadFileLine("text\\sonstiges.txt", kMonthNameLineBase + month, name);
  // Outside the calendar the bar still shows the day before the point.
  if (month == 0) text.NumberEndingAt(kDate.pointX, 573, DayOfMonth(g_dayOfYear));
  text.NamedDate(kDate, 573, DayOfMonth(g_dayOfYear), month > 0 ? name : nullptr, g_year);
}

void ShowButtonHints() {
  // The click steps for these four buttons test their areas without showing a hint, so the hints
  // are shown here.
  for (const BarPlace place : {kBarMonthAccounts, kBarNormalSpeed, kBarFastSpeed, kBarOptions}) ShowBarHint(place);
}

void UpdateLaptopButton() {
  const bool over = PointerIn(kBarHints[kBarLaptop].area) || PointerIn(kLaptopBase);
  // While the buttons are locked the laptop neither lights up nor shows its hint.
  if (!over || g_hudButtonsLocked != 0) return;
  Draw(kLaptopLit, 578, 534);
  ShowPlaceHint(kBarHints[kBarLaptop]);
  // Acts on the press, unlike the options button, which waits for the release.
  if (g_leftClick == 1) SwitchSceneFromBar(SceneLaptop);
}

void ParkSpareFigures() {
  // Repeated each frame, so these figures are back off the screen whatever moved them in between.
  for (int i = kFirstParkedFigure; i <= kLastParkedFigure; ++i) {
    g_figures[i].x = -100;
    g_figures[i].y = -100;
  }
}

void UpdatePopups() {
  if (g_showClosedStatement == 1) UpdateLastMonthStatementPopup();
  if (g_showRunningStatement == 1) UpdateRunningMonthStatementPopup();
  if (g_showBankOverview == 1) UpdateBankOverviewPopup();
  if (g_pinBoardLine > 0) UpdatePinBoardPopup();
}

}  // namespace

// One frame of the bar; the order matters. Earlier steps clear the click they use, so later ones
// do not act on it again. The item grid is changed before it is drawn, and mail moves up after the
// mailbox has handled its clicks. Popups come after the other drawing so that they lie on top, and
// the clock runs last, so the frame shows the time from before its step.
void UpdateStatusBarAndClock() {
  DrawFrameAndToggles();
  UpdateStatisticsButtonAndResearch();
  UpdateToggles();
  UpdateBankAndProjectHover();
  UpdateSpeedAndOptionsButtons();
  UpdateItemGrid();
  DrawGridAndPanels();
  DrawClockAndMoney();
  RunStatusBarHook();
  UpdateMailbox();
  UpdateLetterPanel();
  DrawDate();
  ShowButtonHints();
  UpdateLaptopButton();
  UpdateHelpAndPickButtons();
  MoveMailUp();
  ParkSpareFigures();
  UpdatePopups();
  RunGameClock();
}

const SceneLayout kStatusBarLayout{"Status bar", {}, kBarRegions, {}, {}, kBarHints};

// Gives the letters and statements access to the table, which is private to this file. The index
// is not checked.
void DrawBarPicture(BarPicture picture, int32_t x, int32_t y) { DrawRegion(kBarRegions[picture], x, y); }
