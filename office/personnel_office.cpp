// The personnel office: the staff panel over the office, one staff group a tab, where the player
// pays an employee a bonus, grants a holiday or gives notice.
#include "clock/statements.h"
#include "dialogs/dialog_kit.h"
#include "engine/colours.h"
#include "engine/controls.h"
#include "engine/frame.h"
#include "engine/input.h"
#include "engine/pointer.h"
#include "engine/scene_ids.h"
#include "engine/scene_values.h"
#include "engine/scratch.h"
#include "engine/sound.h"
#include "engine/surfaces.h"
#include "engine/text.h"
#include "engine/textblock.h"
#include "engine/uses_from_above.h"
#include "generated/text_lines/hints.h"
#include "generated/text_lines/sonstiges.h"
#include "office/office.h"
#include "office/office_room.h"
#include "office/person_names.h"
#include "office/staff_panel.h"
#include "state/records.h"

namespace {

enum PersonnelPicture : int32_t {
  kOfficeBackground = kStaffPanelPictureCount,
  kStaffPanelSheet,
  kBonusPressed,
  kHolidayPressed,
  kNoticePressed,
  kAmountSheet,
  kPlusPressed,
  kMinusPressed,
  kHolidayCalendar,
  kHolidayDaysMark,
  kFan0,
  kFan1,
  kFan2,
  kFan3,
};
constexpr SceneSheet kPersonnelSheets[] = {
    {SurfaceSceneBackground, "Grafik\\buero.bmp", kNoColorKey},
    {SurfaceSceneButtons, "Grafik\\personalburo.bmp", kKeyMagenta},
    {SurfaceSceneExtra, "Grafik\\bueroanim.bmp", kKeyMagenta},
};
constexpr int32_t B = SurfaceSceneButtons;
constexpr SheetRegion kPersonnelOwnRegions[] = {
    {kOfficeBackground, "office behind the staff panel", SurfaceSceneBackground, {0, 0, 800, 530}, BlitOpaque},
    {kStaffPanelSheet, "staff panel", B, {0, 0, 541, 447}, BlitKeyed},
    {kBonusPressed, "bonus button pressed", B, {548, 463, 625, 517}, BlitOpaque},
    {kHolidayPressed, "holiday button pressed", B, {548, 412, 625, 461}, BlitOpaque},
    {kNoticePressed, "notice button pressed", B, {548, 361, 625, 410}, BlitOpaque},
    {kAmountSheet, "bonus and holiday sheet", B, {80, 458, 364, 599}, BlitOpaque},
    {kPlusPressed, "plus pressed", B, {365, 483, 389, 507}, BlitKeyed},
    {kMinusPressed, "minus pressed", B, {365, 458, 389, 482}, BlitKeyed},
    {kHolidayCalendar, "holiday calendar", B, {392, 457, 468, 523}, BlitOpaque},
    {kHolidayDaysMark, "holiday days mark", B, {365, 507, 381, 528}, BlitOpaque},
    {kFan0, "fan frame 1 behind the staff panel", SurfaceSceneExtra, FanFrameSource(0), BlitOpaque},
    {kFan1, "fan frame 2 behind the staff panel", SurfaceSceneExtra, FanFrameSource(1), BlitOpaque},
    {kFan2, "fan frame 3 behind the staff panel", SurfaceSceneExtra, FanFrameSource(2), BlitOpaque},
    {kFan3, "fan frame 4 behind the staff panel", SurfaceSceneExtra, FanFrameSource(3), BlitOpaque},
};
constexpr auto kPersonnelRegions = WithStaffPanelRegions(kPersonnelOwnRegions);
static_assert(RegionsInOrder(kPersonnelRegions.rows));

void DrawPicture(int32_t picture, int32_t x, int32_t y) { DrawRegion(kPersonnelRegions.rows[picture], x, y); }
constexpr const SheetRegion* Picture(int32_t picture) { return &kPersonnelRegions.rows[picture]; }

constexpr int32_t kPanelX = 129, kPanelY = 50;
constexpr PictureButton kBonusButton{HitArea{XRange{213, 273}, YRange{388, 436}}, 206, 391, Picture(kBonusPressed)};
constexpr PictureButton kHolidayButton{HitArea{XRange{213, 273}, YRange{338, 385}}, 206, 340, Picture(kHolidayPressed)};
constexpr PictureButton kNoticeButton{HitArea{XRange{213, 273}, YRange{286, 333}}, 206, 289, Picture(kNoticePressed)};
constexpr PictureButton kPlusButton{HitArea{XRange{468, 493}, YRange{230, 255}}, 470, 233, Picture(kPlusPressed)};
constexpr PictureButton kMinusButton{HitArea{XRange{436, 461}, YRange{230, 255}}, 439, 233, Picture(kMinusPressed)};
constexpr int32_t kAmountSheetX = 256, kAmountSheetY = 122;
// The buttons as the staff panel and the bonus and holiday sheet show them, for the data pack's
// check and the tests.
constexpr PictureControl kPersonnelControls[] = {
    {"the bonus button", Picture(kStaffPanelSheet), kPanelX, kPanelY, kBonusButton.area, false},
    {"the holiday button", Picture(kStaffPanelSheet), kPanelX, kPanelY, kHolidayButton.area, false},
    {"the notice button", Picture(kStaffPanelSheet), kPanelX, kPanelY, kNoticeButton.area, false},
    {"the amount's plus", Picture(kAmountSheet), kAmountSheetX, kAmountSheetY, kPlusButton.area, false},
    {"the amount's minus", Picture(kAmountSheet), kAmountSheetX, kAmountSheetY, kMinusButton.area, false},
};
// The three buttons name themselves beside the pointer.
enum ButtonPlace : int32_t { kBonusPlace, kHolidayPlace, kNoticePlace };
constexpr HintPlace kButtonHints[] = {
    HintPlace{kBonusButton.area, kLineHintBonus, HintSide::Left},
    HintPlace{kHolidayButton.area, kLineHintHoliday, HintSide::Left},
    HintPlace{kNoticeButton.area, kLineHintNotice, HintSide::Right},
};

// g_sceneTab while the list shows, while the bonus panel is open and while a dialog opened from
// here is pending.
constexpr int32_t kTabList = 0, kTabBonus = 1, kTabDialog = 2;

constexpr int32_t kBonusStep = 50, kBonusMost = 1000;
constexpr int32_t kHolidayMostDays = 30;
constexpr int32_t kMoodMost = 100;
constexpr int32_t kHolidayMoodPerDay = 3;

// The person a bonus or holiday panel was opened for, kept while the panel is open (a new entry
// closes the panels, so it needs no saving).
struct PanelPerson {
  int32_t group = -1;
  int32_t index = 0;
};
PanelPerson g_panelPerson;

PersonRecord* ShownPerson() { return StaffPerson(g_scenePanel, g_scratchC); }
bool ShownPersonEmployed() {
  const PersonRecord* person = ShownPerson();
  return person && person->employed == 1;
}
PersonRecord* PanelPersonRecord() {
  PersonRecord* person = StaffPerson(g_panelPerson.group, g_panelPerson.index);
  return person && person->employed == 1 ? person : nullptr;
}
void RememberPanelPerson() { g_panelPerson = {g_scenePanel, g_scratchC}; }

int32_t RaisedMood(int32_t mood, int64_t rise) {
  const int64_t raised = int64_t{mood} + rise;
  return raised > kMoodMost ? kMoodMost : static_cast<int32_t>(raised);
}

bool ButtonsActive() { return g_sceneTab != kTabBonus && g_subPanelOpen == 0; }

void RunBonusButton() {
  if (!ButtonsActive() || !PointerIn(kBonusButton.area)) return;
  DrawPressedWhileHeld(kBonusButton);
  if (g_leftClick == 2 && ShownPersonEmployed()) {
    g_sceneTab = kTabBonus;
    g_leftClick = 0;
    g_bonusAmount = 0;
    RememberPanelPerson();
  }
  ShowPlaceHint(kButtonHints[kBonusPlace]);
}

void RunHolidayButton() {
  if (!ButtonsActive() || !PointerIn(kHolidayButton.area)) return;
  DrawPressedWhileHeld(kHolidayButton);
  const PersonRecord* person = ShownPerson();
  if (g_leftClick == 2 && person && person->employed == 1 && person->holidayDaysLeft == 0) {
    if (HasScheduledWork(*person)) {
      if (OpenDialog(DialogHolidayRefused)) {
        g_popupClick = 0;
        g_sceneTab = kTabDialog;
        g_holidayDays = g_scratchC;
      }
    } else {
      g_subPanelOpen = 1;
      g_leftClick = 0;
      g_holidayDays = 0;
      RememberPanelPerson();
    }
  }
  ShowPlaceHint(kButtonHints[kHolidayPlace]);
}

void RunNoticeButton() {
  if (!ButtonsActive() || !PointerIn(kNoticeButton.area)) return;
  DrawPressedWhileHeld(kNoticeButton);
  if (g_leftClick == 2 && g_sceneTab == kTabList) {
    g_personToDismiss = g_scratchC;
    if (const PersonRecord* person = ShownPerson(); person && person->employed == 1) {
      if (OpenDialog(HasScheduledWork(*person) ? DialogEmployeeBusy : DialogFireConfirm)) {
        g_popupClick = 0;
        g_sceneTab = kTabDialog;
      }
    }
    g_leftClick = 0;
  }
  ShowPlaceHint(kButtonHints[kNoticePlace]);
}

void RunList() {
  const int32_t group = g_scenePanel;
  if (g_sceneTab == kTabList && g_subPanelOpen == 0 && g_leftClick == 2) {
    if (PointerIn(kStaffPreviousPage.area)) {
      g_leftClick = 0;
      PreviousStaffPage();
    } else if (PointerIn(kStaffNextPage.area)) {
      g_leftClick = 0;
      NextStaffPage(group, StaffFilter::Employee);
    }
  }
  const PagedPerson shown = FindPagedPerson(group, StaffFilter::Employee, g_scenePage);
  g_scratchB = shown.count;
  g_scratchC = shown.candidate;
  if (StaffPersonPasses(group, g_scratchC, StaffFilter::Employee)) {
    DrawStaffCard(group, g_scratchC, g_scenePage, g_scratchB, StaffLayout::PersonnelOffice);
  }
}

// The pictures of the bonus and the holiday panels: the dialog frame, the OK strip and the sheet.
void DrawAmountPanel() {
  DrawRegion(kDialogRegions[kDialogFrame], kDialogFrameX, kDialogFrameY);
  DrawRegion(kDialogRegions[kOkStrip], kOkStripX, kOkStripY);
  DrawPicture(kAmountSheet, kAmountSheetX, kAmountSheetY);
}

// Their texts: the name black and then white one pixel right and down, two lines of
// text\sonstiges.txt the same way, the amount in white (as money where it is the bonus).
enum class Amount { Dollars, Days };
void DrawAmountTexts(int32_t firstLine, int32_t amountX, int32_t amount, Amount kind) {
  g_nameTextColour = 0;
  DrawPersonName(g_panelPerson.group, g_panelPerson.index, 321, 137);
  g_nameTextColour = 1;
  DrawPersonName(g_panelPerson.group, g_panelPerson.index, 322, 138);
  const FileLines lines("text\\sonstiges.txt", firstLine, firstLine + 1);
  TextBlock text(kBlack, g_fontArial16);
  text.Line(343, 180, lines[firstLine]);
  text.Line(343, 200, lines[firstLine + 1]);
  text.Colour(kWhite);
  text.Line(344, 181, lines[firstLine]);
  text.Line(344, 201, lines[firstLine + 1]);
  if (kind == Amount::Dollars) {
    text.Money(amountX, 236, amount);
  } else {
    text.Number(amountX, 236, amount);
  }
}

void DrawOkLabelTwice() {
  char line[kTextLineBytes];
  ReadFileLine("text\\sonstiges.txt", kLineOk, line);
  TextBlock text(kBlack, g_fontArial16);
  text.Line(487, 286, line);
  text.Colour(kWhite);
  text.Line(488, 287, line);
}

// A plus or minus of a panel, stepping on the press and again every frame from the twentieth.
bool Steps(const PictureButton& button) { return HoldRepeatButton(button, HoldRelease::Silent) != HoldStep::None; }

// The right press that cancels a panel: above the status bar, whose mailbox takes its own.
bool RightPressAboveTheBar() { return g_rightClick == 1 && g_mouseY < kStatusBarTop; }

void RunBonusPanel() {
  PersonRecord* person = PanelPersonRecord();
  if (!person) {  // no longer employed (quitting runs under the panel): nothing is paid
    g_sceneTab = kTabList;
    return;
  }
  DrawAmountPanel();
  DrawAmountTexts(175, 312, g_bonusAmount, Amount::Dollars);
  if (SmallButton(kOkButton)) {
    person->mood = RaisedMood(person->mood, g_bonusAmount / 10);
    BookExpense(AccountOtherExpenses, g_bonusAmount);
    g_sceneTab = kTabList;
  }
  if (Steps(kPlusButton) && g_bonusAmount <= kBonusMost - kBonusStep) g_bonusAmount += kBonusStep;
  if (Steps(kMinusButton) && g_bonusAmount >= kBonusStep) g_bonusAmount -= kBonusStep;
  DrawOkLabelTwice();
  if (RightPressAboveTheBar()) {
    g_rightClick = 0;
    g_sceneTab = kTabList;
  }
}

void RunHolidayPanel() {
  PersonRecord* person = PanelPersonRecord();
  if (!person) {
    g_subPanelOpen = 0;
    return;
  }
  DrawAmountPanel();
  DrawPicture(kHolidayCalendar, 271, 164);
  DrawPicture(kHolidayDaysMark, 308, 233);
  DrawAmountTexts(215, 315, g_holidayDays, Amount::Days);
  if (SmallButton(kOkButton)) {
    person->mood = RaisedMood(person->mood, int64_t{kHolidayMoodPerDay} * g_holidayDays);
    person->holidayDaysLeft += g_holidayDays;
    g_subPanelOpen = 0;
  }
  if (Steps(kPlusButton) && g_holidayDays <= kHolidayMostDays - 1) ++g_holidayDays;
  if (Steps(kMinusButton) && g_holidayDays >= 1) --g_holidayDays;
  DrawOkLabelTwice();
  if (RightPressAboveTheBar()) {
    g_rightClick = 0;
    g_subPanelOpen = 0;
  }
}

}  // namespace

const SceneLayout kPersonnelOfficeLayout{
    "Personnel office", kPersonnelSheets, kPersonnelRegions.rows, kPersonnelControls, {}, kButtonHints};

void RunPersonnelOfficeScene() {
  if (g_sceneLoaded == 0) {
    EnterStaffScene(kPersonnelOfficeLayout);
    g_holidayDays = 0;
    g_panelPerson = {};
  }
  // A dialog opened from here that went without an answer gives the list back; the modal lock
  // standing in for it is waited out.
  if (g_sceneTab == kTabDialog && g_openDialog == 0) g_sceneTab = kTabList;
  // A panel can only be open for the person it was opened with (a loaded game opens none).
  if ((g_sceneTab == kTabBonus || g_subPanelOpen == 1) && g_panelPerson.group < 0) {
    if (g_sceneTab == kTabBonus) g_sceneTab = kTabList;
    g_subPanelOpen = 0;
  }

  DrawPicture(kOfficeBackground, 0, 0);
  DrawFanFrame(SurfaceSceneExtra);
  DrawPicture(kStaffPanelSheet, kPanelX, kPanelY);
  DrawStaffPanelTexts(g_scenePanel, StaffLayout::PersonnelOffice);

  RunBonusButton();
  RunHolidayButton();

  const int32_t tab = StaffTabUnderPointer();
  if (tab >= 0 && g_leftClick == 1 && g_sceneTab == kTabList && g_subPanelOpen == 0) {
    g_scenePanel = tab;
    g_leftClick = 0;
    g_scratchB = 0;
    g_scenePage = 0;
    g_scratchC = 0;
  }
  DrawPressedWhileHeld(kStaffPreviousPage);
  DrawPressedWhileHeld(kStaffNextPage);
  if (PointerIn(kStaffClose.area)) {
    DrawPressedWhileHeld(kStaffClose);
    if (g_leftClick == 2 && g_sceneTab == kTabList && g_subPanelOpen == 0) {
      SwitchScene(SceneOffice);
      g_leaveSceneRequest = 0;
      PlayClickSound();
      return;
    }
  }
  RunList();
  if (g_sceneTab == kTabBonus) RunBonusPanel();
  if (g_subPanelOpen == 1) RunHolidayPanel();
  RunNoticeButton();

  if (g_rightClick == 1 && g_carriedItem == 0 && g_mouseY < kStatusBarTop) {
    SwitchScene(SceneOffice);
    g_leaveSceneRequest = 0;
    PlayClickSound();
    g_sceneTab = 0;
    g_scenePage = 0;
    g_scenePanel = 0;
  }
}
