// The status bar along the bottom of every in-game scene: logo, switches, speed, options and laptop
// buttons, clock, money and date, the mailbox with the open letter, the item grid, the information
// panels and the popups; it ends with the game clock.
#include "clock/services.h"
#include "clock/statusbar.h"

#include <cstring>

#include "clock/bank.h"
#include "clock/calendar.h"
#include "clock/clock.h"
#include "clock/letters.h"
#include "clock/statements.h"
#include "engine/bitmapfont.h"
#include "engine/frame.h"
#include "engine/input.h"
#include "engine/pointer.h"
#include "engine/sound.h"
#include "engine/surfaces.h"
#include "engine/text.h"
#include "engine/textblock.h"
#include "state/newgame.h"
#include "state/records.h"

namespace {

constexpr COLORREF kWhite = 0xFFFFFF;
constexpr COLORREF kGreen = 0x00FF00;
constexpr COLORREF kRed = 0x0000FF;

struct Rect {
  int32_t left, top, right, bottom;
};

void DrawCommon(int32_t x, int32_t y, const Rect& source, int32_t mode) {
  g_blitSurfaceId = SurfaceCommon;
  DrawSurfaceRect(x, y, source.left, source.top, source.right, source.bottom, mode);
}

constexpr int32_t kKeyed = 1;
constexpr int32_t kOpaque = 0;

// A hint of text\hints.txt as a tooltip right or left of the pointer.
void ShowHintRight(int32_t line) {
  OpenTextAtLine("text\\hints.txt", line, g_textLines[0]);
  ShowTooltipRight();
}

void ShowHintLeft(int32_t line) {
  OpenTextAtLine("text\\hints.txt", line, g_textLines[0]);
  ShowTooltipLeft();
}

// The status bar's text: one pass in one colour on a transparent background, Arial 16 unless
// told otherwise (a null font keeps the device context's own).
class BarText : public TextBlock {
 public:
  explicit BarText(COLORREF colour, HFONT font = g_fontArial16) : TextBlock(colour, font) {}
};

// Line n of a text file into a buffer; the file is closed again.
void ReadLine(const char* file, int32_t line, char* buffer) {
  OpenTextAtLine(file, line, buffer);
  CloseTextFile();
}

// ---------------------------------------------------------------------------------------------
// Information panels

const Rect kPanelFrame = {624, 0, 858, 59};
const Rect kStar = {110, 194, 127, 210};

void DrawStars(int32_t stars) {
  for (int32_t i = 0; i < stars && i < 7; ++i) DrawCommon(585 + 20 * i, 497, kStar, kKeyed);
}

int32_t AppealStars(int32_t appeal) {
  static const int32_t kThresholds[] = {0, 14, 29, 44, 59, 74, 89};
  int32_t stars = 0;
  for (int32_t threshold : kThresholds) {
    if (appeal > threshold) ++stars;
  }
  return stars;
}

void DrawPanelTitle(const int32_t* title) {
  for (int i = 0; i < 20; ++i) g_bitmapText[i] = title[i];
  g_bitmapTextX = 585;
  g_bitmapTextY = 463;
  g_blitSurfaceId = SurfaceBitmapFont5;
  DrawBitmapText();
}

// A genre's name (genres 1..15) in the panel's second row; other values draw nothing.
void DrawGenreName(BarText* text, int32_t genre, int32_t y) {
  if (genre < 1 || genre > 15) return;
  char line[kTextLineBytes];
  ReadLine("text\\sonstiges.txt", genre + 4, line);
  text->Line(585, y, line);
}

bool IsGameIndex(int32_t value) { return value >= 0 && value < kGameRecordCount; }

// The first row of a sabotage tool, then its two lines (0 for none).
void DrawSabotagePanel(int32_t first, int32_t second) {
  char line[kTextLineBytes];
  {
    BarText text(kWhite, nullptr);
    ReadLine("text\\sonstiges.txt", 163, line);
    text.Line(585, 462, line);
  }
  if (first == 0) return;
  BarText text(kWhite);
  ReadLine("text\\sonstiges.txt", first, line);
  text.Line(585, 478, line);
  ReadLine("text\\sonstiges.txt", second, line);
  text.Line(585, 493, line);
}

}  // namespace

void DrawItemPanel(int32_t item, int32_t value) {
  switch (item) {
    case ItemLicence: {
      if (value < 1 || value > kLastLicenceId) return;
      DrawCommon(566, 458, kPanelFrame, kKeyed);
      char name[kTextLineBytes];
      char second[kTextLineBytes];
      OpenTextAtLine("text\\lizenzen.txt", LicenceNameLine(value), name);
      ReadTextLine(second);
      CloseTextFile();
      {
        BarText text(kWhite, nullptr);
        text.Line(585, 462, name);
      }
      BarText text(kWhite);
      text.Line(585, 478, second);
      DrawStars(LicenceStars(value));
      return;
    }
    case ItemConcept: {
      if (value < 0 || value >= kConceptRecordCount) return;
      const ConceptRecord& record = g_concepts[value];
      DrawCommon(566, 458, kPanelFrame, kKeyed);
      DrawPanelTitle(record.title);
      BarText text(kWhite);
      DrawGenreName(&text, record.genre, 478);
      static const int32_t kPlatformLines[] = {3, 4, 214};
      if (record.platform >= 0 && record.platform <= 2) {
        char line[kTextLineBytes];
        ReadLine("text\\sonstiges.txt", kPlatformLines[record.platform], line);
        text.Line(585, 493, line);
      }
      return;
    }
    case ItemFinishedGame:
    case ItemPackagedGame:
    case ItemProduct: {
      if (!IsGameIndex(value)) return;
      const GameRecord& game = g_games[value];
      DrawCommon(566, 458, kPanelFrame, kKeyed);
      DrawPanelTitle(game.title);
      {
        BarText text(kWhite);
        if (item == ItemProduct) {
          char line[kTextLineBytes];
          ReadLine("text\\sonstiges.txt", 211, line);
          text.Line(585, 478, line);
        } else {
          DrawGenreName(&text, game.genre, 478);
        }
      }
      DrawStars(AppealStars(game.appeal));
      return;
    }
    case ItemSabotageDelay: DrawCommon(566, 458, kPanelFrame, kKeyed); DrawSabotagePanel(157, 158); return;
    case ItemSabotagePenalty: DrawCommon(566, 458, kPanelFrame, kKeyed); DrawSabotagePanel(159, 160); return;
    case ItemSabotageShare: DrawCommon(566, 458, kPanelFrame, kKeyed); DrawSabotagePanel(161, 162); return;
    case ItemSabotageSpareA:
    case ItemSabotageSpareB:
    case ItemSabotageSpareC: DrawCommon(566, 458, kPanelFrame, kKeyed); DrawSabotagePanel(0, 0); return;
    default: return;
  }
}

int32_t EstimateProjectDays() {
  int32_t longest = 0;
  for (int32_t group = StaffGroupA; group <= StaffGroupC; ++group) {
    const PersonRecord* persons = PersonsOfGroup(group);
    for (int i = 0; i <= kLastPerson; ++i) {
      const PersonRecord& person = persons[i];
      if (person.employed != 1) continue;
      const int32_t perCell = 10 - person.skills[1];
      int32_t days = 0;
      for (int32_t cell : person.schedule) {
        if (cell > 0 && cell < kTaskDoneOffset) days += perCell;
      }
      days += person.cellDaysLeft - perCell;
      if (days > longest) longest = days;
    }
  }
  return longest;
}

namespace {

void DrawProjectPanel() {
  if (!IsGameIndex(g_currentGame)) return;
  const GameRecord& game = g_games[g_currentGame];
  DrawCommon(566, 458, kPanelFrame, kKeyed);
  DrawPanelTitle(game.title);
  BarText text(kWhite);
  DrawGenreName(&text, game.genre, 478);
  char line[kTextLineBytes];
  ReadLine("text\\entwicklung.txt", 53, line);
  text.Line(585, 495, line);
  text.Number(722, 495, g_developmentDurationMode == 1 ? EstimateProjectDays() : game.daysLeft);
}

// ---------------------------------------------------------------------------------------------
// The steps of a frame

const Rect kLogos[] = {
    {0, 31, 57, 93},    {0, 94, 57, 156},   {0, 157, 57, 219},  {0, 220, 57, 282},  {0, 283, 57, 345},
    {0, 346, 57, 408},  {0, 409, 57, 471},  {0, 472, 57, 534},  {58, 32, 115, 93},  {58, 94, 115, 156},
    {58, 220, 115, 282}, {58, 283, 115, 345}, {58, 346, 115, 408},
};

void DrawFrameAndToggles() {
  g_blitSurfaceId = SurfaceInfoBar;
  DrawSurfaceRect(0, 450, 0, 0, 800, 150, kKeyed);
  if (g_noEventSlowdown == 1) DrawCommon(122, 511, {859, 0, 884, 17}, kKeyed);
  if (g_fewerLetters == 1) DrawCommon(149, 511, {886, 0, 911, 17}, kKeyed);
  if (g_noMonthlyStatement == 1) {
    g_showClosedStatement = 0;  // the last month's statement can never stay open
    DrawCommon(107, 511, {859, 18, 872, 34}, kKeyed);
  }
  if (g_companyLogo >= 0 && g_companyLogo < static_cast<int32_t>(std::size(kLogos))) {
    DrawCommon(4, 534, kLogos[g_companyLogo], kOpaque);
  }
  if (g_pickPersonMode == 1) DrawCommon(454, 563, {294, 382, 326, 417}, kOpaque);
  if (g_framesPerClockStep == kNormalFramesPerClockStep) DrawCommon(392, 563, {224, 382, 258, 417}, kKeyed);
  if (g_framesPerClockStep == kFastFramesPerClockStep) DrawCommon(424, 562, {260, 382, 292, 418}, kKeyed);
  if (g_showRunningStatement == 1) DrawCommon(364, 562, {400, 382, 431, 419}, kKeyed);
}

// A left press on a status-bar button: the press is used up and the click plays.
bool TakeLeftPress() {
  if (g_leftClick != 1) return false;
  g_leftClick = 0;
  PlayClickSound();
  return true;
}

void SwitchSceneFromBar(int32_t target) {
  const int32_t from = g_sceneId;
  SwitchScene(target);
  g_returnScene = from;
  PlayClickSound();
}

void UpdateStatisticsButtonAndResearch() {
  if (MouseInArea(364, 390, 566, 592) && TakeLeftPress()) {
    g_showRunningStatement = 1;
    g_popupClick = 0;
  }
  if (g_researchRemaining[0] > 0 && g_researchDailyRates[0] > 0) {
    BarText text(kWhite);
    text.Number(23, 511, g_researchRemaining[0] / g_researchDailyRates[0]);
  }
  if (MouseInArea(13, 60, 508, 524)) ShowHintRight(101);
}

void UpdateToggles() {
  struct Toggle {
    uint8_t* value;
    int32_t left, right, hint;
  };
  const Toggle toggles[] = {
      {&g_noEventSlowdown, 119, 144, 96},
      {&g_fewerLetters, 146, 171, 97},
      {&g_noMonthlyStatement, 104, 118, 98},
  };
  for (const Toggle& toggle : toggles) {
    if (!MouseInArea(toggle.left, toggle.right, 508, 524)) continue;
    ShowHintRight(toggle.hint);
    if (TakeLeftPress()) {
      g_popupClick = 0;
      *toggle.value = *toggle.value == 0 ? 1 : 0;
    }
  }
}

void UpdateBankAndProjectHover() {
  if (MouseInArea(67, 84, 508, 524)) {
    DrawCommon(g_mouseX + 35, g_mouseY, {133, 481, 299, 499}, kKeyed);
    char line[kTextLineBytes];
    ReadLine("text\\bank.txt", 40, line);
    BarText text(kWhite);
    text.Line(g_mouseX + 55, g_mouseY, line);
    text.Text(g_mouseX + 95, g_mouseY, "$");
    text.Number(g_mouseX + 103, g_mouseY, g_loan);
  }
  if (MouseInArea(87, 102, 508, 524)) {
    ShowHintRight(99);
    if (g_projectState == ProjectInDevelopment) DrawProjectPanel();
  }
}

void UpdateSpeedAndOptionsButtons() {
  if (MouseInArea(396, 422, 566, 592) && g_framesPerClockStep != kNormalFramesPerClockStep && TakeLeftPress()) {
    SetNormalSpeed();
  }
  if (MouseInArea(427, 452, 566, 592) && g_framesPerClockStep != kFastFramesPerClockStep && TakeLeftPress()) {
    SetFastSpeed();
  }
  const bool optionsActive = g_carriedItem == ItemNone && g_hudButtonsLocked == 0 && g_sceneId != SceneBank;
  if (!optionsActive || !MouseInArea(516, 542, 566, 592)) return;
  if (g_leftClick == 1) {
    DrawCommon(513, 563, {362, 382, 398, 418}, kOpaque);
  } else if (g_leftClick == 2) {
    SwitchSceneFromBar(SceneOptions);
    PlayMenuMusicAlone();
  }
}

}  // namespace

void UpdateItemGrid() {
  if (!MouseInArea(279, 357, 542, 591)) return;
  if (g_leftClick != 1 && g_popupClick != 1) return;
  const int32_t column = (g_mouseX - 280) / 26;
  const int32_t row = (g_mouseY - 543) / 25;
  int32_t& kind = g_inventoryKinds[column][row];
  int32_t& value = g_inventoryValues[column][row];
  if (g_carriedItem == ItemNone && kind > 0) {
    PlayClickSound();
    g_leftClick = 0;
    g_popupClick = 0;
    g_carriedItem = kind + kGridKindOffset;
    g_carriedItemValue = value;
    kind = 0;
    value = 0;
    return;
  }
  const bool droppable = g_carriedItem >= ItemLicence && g_carriedItem <= ItemProduct && g_carriedItem != ItemBaseBlock;
  if (droppable && kind == 0) {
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

// The grid picture of an item; false for an item that has none.
bool GridIcon(int32_t item, int32_t value, Rect* icon) {
  switch (item) {
    case ItemLicence: *icon = {186, 501, 210, 525}; return true;
    case ItemConcept: *icon = {211, 501, 235, 525}; return true;
    case ItemFinishedGame: {
      if (!IsGameIndex(value)) return false;
      const GameRecord& game = g_games[value];
      if (game.platform == 0) {
        if (game.boxVariant == 0) *icon = {236, 501, 260, 525};
        else if (game.boxVariant == 1) *icon = {236, 582, 260, 606};
        else return false;
        return true;
      }
      if (game.platform == 1) *icon = {286, 557, 310, 581};
      else if (game.platform == 2) *icon = {211, 526, 235, 550};
      else return false;
      return true;
    }
    case ItemPackagedGame: *icon = {261, 501, 285, 525}; return true;
    case ItemSabotageSpareA: *icon = {286, 501, 310, 525}; return true;
    case ItemSabotageDelay: *icon = {311, 501, 335, 525}; return true;
    case ItemSabotageSpareB: *icon = {186, 557, 210, 581}; return true;
    case ItemSabotageSpareC: *icon = {211, 557, 235, 581}; return true;
    case ItemSabotagePenalty: *icon = {236, 557, 260, 581}; return true;
    case ItemSabotageShare: *icon = {261, 557, 285, 581}; return true;
    case ItemProduct: *icon = {186, 526, 210, 550}; return true;
    default: return false;
  }
}

void DrawGridAndPanels() {
  for (int c = 0; c < 3; ++c) {
    for (int r = 0; r < 2; ++r) {
      if (g_inventoryKinds[c][r] == 0) continue;
      Rect icon;
      if (GridIcon(g_inventoryKinds[c][r] + kGridKindOffset, g_inventoryValues[c][r], &icon)) {
        DrawCommon(280 + 26 * c, 543 + 25 * r, icon, kKeyed);
      }
    }
  }
  if (MouseInArea(279, 357, 542, 591)) {
    const int32_t c = (g_mouseX - 280) / 26;
    const int32_t r = (g_mouseY - 543) / 25;
    if (g_inventoryKinds[c][r] != 0) DrawItemPanel(g_inventoryKinds[c][r] + kGridKindOffset, g_inventoryValues[c][r]);
  }
  if (g_sceneId == SceneCupboard && MouseInArea(583, 708, 162, 312)) {
    const int32_t c = (g_mouseX - 584) / 25;
    const int32_t r = (g_mouseY - 163) / 25;
    if (g_cupboardKinds[c][r] != 0) DrawItemPanel(g_cupboardKinds[c][r] + kGridKindOffset, g_cupboardValues[c][r]);
  }
}

void DrawClockAndMoney() {
  g_blitSurfaceId = SurfaceBitmapFont2;
  g_numberFixedPitch = 1;
  DrawBitmapNumber(265, 532, static_cast<uint32_t>(g_hour));
  g_numberFixedPitch = 0;
  g_blitSurfaceId = SurfaceBitmapFont2;
  g_numberFixedPitch = 1;
  DrawBitmapNumber(318, 532, static_cast<uint32_t>(g_minute));
  g_numberFixedPitch = 0;
  BarText text(g_money >= 0 ? kGreen : kRed);
  text.Number(106, 543, g_money);
  text.Text(95, 543, "$");
}

}  // namespace

void RunStatusBarHook() {}

const MailSlot kMailSlots[kVisibleMailSlots] = {
    {640, 535, 643, 679, 537, 561}, {681, 535, 684, 720, 537, 561}, {722, 535, 725, 761, 537, 561},
    {640, 565, 643, 679, 567, 590}, {681, 565, 684, 720, 567, 590}, {722, 565, 725, 761, 567, 590},
};

void UpdateMailbox() {
  const Rect kLetter = {779, 69, 822, 99};
  for (int s = 0; s < kVisibleMailSlots; ++s) {
    for (int depth = 0; depth < 3; ++depth) {
      if (g_mailbox[s + 6 * depth].used == 1) {
        DrawCommon(kMailSlots[s].x + 2 * depth, kMailSlots[s].y + 2 * depth, kLetter, kKeyed);
      }
    }
  }
  for (int s = 0; s < kVisibleMailSlots; ++s) {
    const MailSlot& slot = kMailSlots[s];
    MailEntry& entry = g_mailbox[s];
    if (!MouseInArea(slot.left, slot.right, slot.top, slot.bottom) || entry.used != 1) continue;
    DrawCommon(slot.x, slot.y, {779, 100, 822, 130}, kKeyed);
    if (g_rightClick == 1) {
      // Thrown away unread.
      g_rightClick = 0;
      entry = {0, 0};
      PlayClickSound();
    }
    if (entry.used == 1 && g_leftClick == 1) {
      PlayClickSound();
      g_openLetter = entry.letterId;
      entry = {0, 0};
      g_leftClick = 0;
      g_openDialog = DialogModalLock;  // scene clicks stay off while the letter is read
    }
  }
}

void UpdateLetterPanel() {
  if (g_openLetter < 1) return;
  DrawCommon(250, 30, {472, 69, 778, 484}, kKeyed);
  DrawLetterText();
  const bool sabotageRoomOpen = g_openDialog == DialogSabotageRoomA || g_openDialog == DialogSabotageRoomB ||
                                g_openDialog == DialogSabotageRoomC || g_openDialog == DialogSabotageRoomD;
  if (g_showClosedStatement != 0 || sabotageRoomOpen || !MouseInArea(515, 544, 419, 436)) return;
  if (g_popupClick == 1) {
    DrawCommon(515, 419, {779, 306, 812, 326}, kKeyed);
  } else if (g_popupClick == 2) {
    g_openLetter = 0;
    g_leftClick = 0;
    PlayPaperSound();
    g_openDialog = DialogNone;
  }
}

void MoveMailUp() {
  for (int i = 0; i < kMailMoveUpEntries; ++i) {
    if (g_mailbox[i].used != 0) continue;
    g_mailbox[i] = g_mailbox[i + 6];
    g_mailbox[i + 6] = {0, 0};
  }
}

namespace {

void DrawDate() {
  const int32_t month = MonthOfDay(g_dayOfYear);
  BarText text(kGreen);
  text.Number(96, 573, DayOfMonth(g_dayOfYear));
  text.Text(113, 573, ".");
  if (month > 0) {
    char name[kTextLineBytes];
    ReadLine("text\\sonstiges.txt", kMonthNameLineBase + month, name);
    text.Line(119, 573, name);
  }
  text.Number(190, 573, g_year);
}

void ShowButtonHints() {
  if (MouseInArea(364, 390, 566, 592)) ShowHintRight(75);
  if (MouseInArea(396, 422, 566, 592)) ShowHintRight(76);
  if (MouseInArea(427, 452, 566, 592)) ShowHintRight(77);
  if (MouseInArea(516, 542, 566, 592)) ShowHintRight(78);
}

void UpdateLaptopButton() {
  const bool over = MouseInArea(587, 623, 535, 576) || MouseInArea(566, 605, 571, 590);
  if (!over || g_hudButtonsLocked != 0) return;
  DrawCommon(578, 534, {132, 501, 184, 564}, kOpaque);
  ShowHintLeft(79);
  if (g_leftClick == 1) SwitchSceneFromBar(SceneLaptop);
}

void ParkSpareFigures() {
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
