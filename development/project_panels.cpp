// The duration panel (how and when the project ends, its start and its abort) and the cost
// overview (the project's costs so far and still to come, its days, and the timeline of its tasks).
#include <cstdint>

#include "clock/calendar.h"
#include "clock/clock.h"
#include "concept/task_bars.h"
#include "concept/tasks.h"
#include "development/development.h"
#include "development/estimate.h"
#include "development/room.h"
#include "engine/bitmapfont.h"
#include "engine/colours.h"
#include "engine/controls.h"
#include "engine/input.h"
#include "engine/pointer.h"
#include "engine/scene_values.h"
#include "engine/sound.h"
#include "engine/surfaces.h"
#include "engine/text.h"
#include "engine/textblock.h"
#include "generated/text_lines/entwicklung.h"
#include "generated/text_lines/sonstiges.h"
#include "office/office_room.h"
#include "state/genres.h"
#include "state/records.h"

namespace {

// Draws and runs the duration panel and the cost overview, each called once per frame while it is
// open. Both first refresh the estimate of days left, because PlannedProjectDays and the end date
// read it in until-done mode. Input and drawing are interleaved: a value changed early in the
// frame already shows in the text drawn after it. The overview keeps two views apart with
// g_listScroll, 0 for the list and 1 for the timeline, and both panels close by setting
// g_scenePanel back to the hub.
constexpr const char* kDevelopmentText = "text\\entwicklung.txt";
constexpr const char* kOtherText = "text\\sonstiges.txt";

// g_currentGame must already be a valid index, as nothing is checked here. The record is looked up
// on each call, so callers follow a change of the current game.
GameRecord& Project() { return g_games[g_currentGame]; }

// ---------------------------------------------------------------------------------------------
// The duration panel

constexpr int32_t kMarkX = 290, kFixedMarkY = 322, kUntilDoneMarkY = 344;
// Keeps a pointer into the room's region table, which lives as long as the program.
const PictureButton kMinusButton{kDurationMinusArea, 375, 322, &DevelopmentRegion(kDurationMinusPressed)};
const PictureButton kPlusButton{kDurationPlusArea, 395, 322, &DevelopmentRegion(kDurationPlusPressed)};
constexpr int32_t kCloseX = 508, kCloseY = 392;

// Lines of text\entwicklung.txt.
constexpr int32_t kDaysWordLine = kLineDaysWord, kDurationHeadingLine = kLineDurationHeading,
                  kEndDateLine = kLineEndDateLabel, kUntilDoneLine = kLineUntilDoneLabel, kStartLine = kLineStartWork,
                  kAbortLine = kLineAbortProject, kDaysLeftLine = kLineProjectDaysLeft;
constexpr int32_t kStartX = 363, kAbortX = 353, kButtonLabelY = 385;

void UpdateDayButtons() {
  GameRecord& game = Project();
  // The button is asked before the limit is tested, so it is still run when the limit is reached.
  // The steps keep the days within 1..366: 2 goes down to 1, and at 1 a further step changes
  // nothing.
  if (HoldRepeatButton(kMinusButton) != HoldStep::None && game.daysLeft >= kFirstProjectDays + 1) --game.daysLeft;
  if (HoldRepeatButton(kPlusButton) != HoldStep::None && game.daysLeft <= kLastProjectDays - 1) ++game.daysLeft;
}

void UpdateModeBoxes() {
  if (g_leftClick != 1) return;
  // -1 stands for a press outside both boxes. Such a press is left set for the buttons handled
  // later in the frame.
  int32_t mode = -1;
  if (PointerIn(kFixedDaysBox)) mode = DurationFixedDays;
  if (PointerIn(kUntilDoneBox)) mode = DurationUntilDone;
  if (mode < 0) return;
  g_developmentDurationMode = mode;
  g_leftClick = 0;
  PlayClickSound();
}

void DrawEndDate(TextBlock& text) {
  constexpr NamedDatePlaces kDate{365, 370, 443};
  const CalendarDate end = ProjectEndDate();
  char month[kTextLineBytes];
  if (end.valid) ReadFileLine(kOtherText, kMonthNameLineBase + end.month, month);
  // The month buffer is filled only for a valid date, so nullptr is passed otherwise and the unset
  // text is never read.
  text.NamedDate(kDate, 267, end.day, end.valid ? month : nullptr, end.year);
}

// The start button's label, blue under the pointer, and its release starts the staff's work; the
// abort button's takes its place once the work runs.
void UpdateStartOrAbort(const FileLines& lines) {
  // Must run after the panel's black labels: the blue one is drawn at the same place, over them.
  // The label turns blue under the pointer, but only the release (2) acts. Starting changes the
  // stage, and the else keeps that same release from also reaching the abort branch.
  GameRecord& game = Project();
  if (game.stage == GameStageNone && PointerIn(kStartButtonArea)) {
    TextBlock text(kBlue, g_fontArial16Heavy);
    text.Line(kStartX, kButtonLabelY, lines[kStartLine]);
    if (g_leftClick == 2) {
      g_leftClick = 0;
      game.stage = GameStageInDevelopment;
      PlayClickSound();
    }
  } else if (game.stage == GameStageInDevelopment && PointerIn(kAbortButtonArea)) {
    TextBlock text(kBlue, g_fontArial16Heavy);
    text.Line(kAbortX, kButtonLabelY, lines[kAbortLine]);
    if (g_leftClick == 2) {
      g_leftClick = 0;
      // The stage is left unchanged here; this only opens the dialog.
      OpenDialog(DialogAbortProject);
      PlayClickSound();
    }
  }
}

void UpdateDurationClose() {
  if (!PointerIn(kDurationCloseArea)) return;
  // The pressed picture shows while the button is held (1), and the panel closes on the release
  // (2). Moving off the area before releasing cancels it.
  if (g_leftClick == 1) DrawDevelopmentPicture(kDurationClosePressed, kCloseX, kCloseY);
  if (g_leftClick != 2) return;
  g_leftClick = 0;
  g_scenePanel = DevelopmentPanelHub;
}

// ---------------------------------------------------------------------------------------------
// The cost overview

// Lines of text\entwicklung.txt: the heading, the rows' names and the timeline's heading.
struct OverviewLabel {
  int32_t line, x, y;
  // The address of the font variable, not the handle itself. It is read when the label is drawn,
  // so a font created after this table was set up is still the one used.
  HFONT* font;
};
// The heights here have to match the amounts in DrawCostRows: the wages so far stand at y 194, 211
// and 228 in both places. The extras line appears twice, once among the costs so far and once
// among those to come.
const OverviewLabel kOverviewLabels[] = {
    {kLineOverviewExtrasAndLevels, 213, 245, &g_fontArial16},
    {kLineOverviewExtrasAndLevels, 213, 347, &g_fontArial16},
    {kLineOverviewTitle, 211, 74, &g_fontArial20Bold},
    {kLineOverviewTitleLabel, 213, 110, &g_fontArial16},
    {kLineOverviewGenreLabel, 213, 127, &g_fontArial16},
    {kLineOverviewPlatformLabel, 213, 144, &g_fontArial16},
    {kLineOverviewCostsSoFar, 211, 180, &g_fontArial16Heavy},
    {kLineOverviewProgrammersSoFar, 213, 194, &g_fontArial16},
    {kLineOverviewArtistsSoFar, 213, 211, &g_fontArial16},
    {kLineOverviewMusiciansSoFar, 213, 228, &g_fontArial16},
    {kLineOverviewTotalSoFar, 213, 262, &g_fontArial16},
    {kLineOverviewCostsToCome, 211, 282, &g_fontArial16Heavy},
    {kLineOverviewProgrammersToCome, 213, 296, &g_fontArial16},
    {kLineOverviewArtistsToCome, 213, 313, &g_fontArial16},
    {kLineOverviewMusiciansToCome, 213, 330, &g_fontArial16},
    {kLineOverviewTotalToCome, 213, 364, &g_fontArial16},
    {kLineOverviewDays, 211, 382, &g_fontArial16Heavy},
    {kLineOverviewDaysWorked, 213, 397, &g_fontArial16},
    {kLineOverviewDaysToGo, 213, 414, &g_fontArial16},
    {kLineOverviewDaysInAll, 213, 431, &g_fontArial16},
};
// DrawOverviewLabels loads the lines from the title to this one, so a label whose line lies
// outside that range would need the bounds widened.
constexpr int32_t kOverviewLastLine = kLineOverviewExtrasAndLevels;
constexpr int32_t kTimelineHeadingLine = kLineTaskTimelineHeading;

// The values' table: the project's name, genre and platform from x 447, the amounts and the day
// counts each ending at the column's right edge, read down their last digits.
constexpr int32_t kValueX = 447, kFigureEndX = 560;
constexpr int32_t kTitleY = 110, kGenreY = 127, kPlatformY = 144;
// Of text\sonstiges.txt: genre g is line g + 4, platforms 0 and 1 lines 3 and 4, platform 2 line 214.
constexpr int32_t kGenreLineBase = kLineGenreNameBase;
constexpr int32_t kPlatformLines[3] = {kLineSharedFirstPlatform, kLineSharedFirstPlatform + 1, kLineCdConsole};

constexpr int32_t kBackPressedX = 329, kBackPressedY = 420;
constexpr int32_t kClosePressedX = 614, kClosePressedY = 456;
constexpr int32_t kSwitchPressedX = 149, kSwitchPressedY = 191;

// What a day of the project costs: each group's wages and the options.
constexpr int32_t kExtraDailyCost = 50;
// Multiplied by the stored value of each level option, in the same order. Two extras at 50 with
// level options 1, 0 and 1 cost 100 + 100 + 300 = 500 a day.
constexpr int32_t kLevelOptionDailyCost[3] = {100, 200, 300};

// Counts employed people only, from record 0 on. A group without records gives 0. The sum is kept
// in 64 bits and cut to 32 only on return.
int32_t DailyWages(int32_t group) {
  const PersonRecord* persons = PersonsOfGroup(group);
  int64_t sum = 0;
  for (int32_t i = 0; persons && i <= kLastPerson; ++i) {
    if (persons[i].employed == 1) sum += persons[i].dailyWage;
  }
  return static_cast<int32_t>(sum);
}

int32_t DailyOptionsCost(const GameRecord& game) {
  int32_t cost = 0;
  // An extra counts only when it holds exactly 1, unlike the level options below, whose values are
  // multiplied in.
  for (int32_t extra : game.extras) cost += extra == 1 ? kExtraDailyCost : 0;
  for (int i = 0; i < 3; ++i) cost += game.levelOptions[i] * kLevelOptionDailyCost[i];
  return cost;
}

void DrawOverviewLabels() {
  const FileLines lines(kDevelopmentText, kLineOverviewTitle, kOverviewLastLine);
  TextBlock text(kBlack, g_fontArial16);
  for (const OverviewLabel& label : kOverviewLabels) {
    text.Font(*label.font);
    text.Line(label.x, label.y, lines[label.line]);
  }
}

// A released button of the overview: its pressed picture while held, true on the release (used up).
bool OverviewButtonReleased(const HitArea& area, DevelopmentPicture pressed, int32_t x, int32_t y) {
  // Off the area nothing is drawn or used up, so several buttons can be tried one after another in
  // a frame and only the one under the pointer reacts.
  if (!PointerIn(area)) return false;
  if (g_leftClick == 1) DrawDevelopmentPicture(pressed, x, y);
  if (g_leftClick != 2) return false;
  g_leftClick = 0;
  PlayClickSound();
  return true;
}

// Draws from back to front: backdrop, row stripes, bars, labels, then the right edge. New layers
// belong between these steps according to what they should cover.
void RunTimeline() {
  DrawDevelopmentPicture(kTimelineBackdrop, kTimelineX, kTimelineY);
  for (int32_t r = 0; r < kPlanRows; ++r) {
    // Rows alternate between the two stripes and are 26 pixels apart, so row 3 uses the odd stripe
    // at 78 below the first.
    DrawDevelopmentPicture(r % 2 == 0 ? kPlanRowEven : kPlanRowOdd, kPlanRowsX, kPlanRowsY + 26 * r);
  }
  DrawActivePlanBars();
  DrawActivePlanLabels();
  // The same part of the sheet as the backdrop's last 28 columns, drawn again so that the edge
  // lies over the rows and bars.
  DrawDevelopmentPicture(kTimelineRightEdge, kTimelineEdgeX, kTimelineEdgeY);
  {
    char heading[kTextLineBytes];
    ReadFileLine(kDevelopmentText, kTimelineHeadingLine, heading);
    TextBlock text(kWhite, g_fontArial16Heavy);
    text.Line(190, 163, heading);
    text.Colour(kBlack);
    // The same heading one pixel right and down, in black over the white, which leaves a light rim
    // at its upper left.
    text.Line(191, 164, heading);
  }
  if (OverviewButtonReleased(kTimelineBackArea, kOverviewButtonPressed, kBackPressedX, kBackPressedY)) {
    g_listScroll = 0;
  }
  // Above the status bar only: on the bar the right press is its mailbox's.
  if (g_rightClick == 1 && g_mouseY < kStatusBarTop) {
    // Used up here because UpdateRightPress runs later in the same frame and would otherwise close
    // the overview instead of only leaving the timeline.
    g_rightClick = 0;
    g_listScroll = 0;
    PlayClickSound();
  }
}

void DrawProjectFacts(const GameRecord& game) {
  DrawBitmapTitle(game.title, kValueX, kTitleY, SurfaceBitmapFont1);
  char genre[kTextLineBytes] = "";
  char platform[kTextLineBytes] = "";
  // An unknown genre or platform keeps its empty text and leaves the row blank, and the platform
  // is checked before it indexes the three lines.
  if (IsGenre(game.genre)) ReadFileLine(kOtherText, kGenreLineBase + game.genre, genre);
  if (game.platform >= 0 && game.platform <= 2) ReadFileLine(kOtherText, kPlatformLines[game.platform], platform);
  TextBlock text(kBlack, g_fontArial16);
  text.Line(kValueX, kGenreY, genre);
  text.Line(kValueX, kPlatformY, platform);
}

void DrawCostRows(const GameRecord& game, int32_t days) {
  TextBlock text(kBlack, g_fontArial16);
  const auto money = [&](int32_t y, int64_t value) { text.MoneyEndingAt(kFigureEndX, y, value); };
  // Widened before adding, so the two 32-bit costs cannot overflow.
  const int64_t options = int64_t{game.extrasCost} + game.levelOptionsCost;
  money(194, game.wageCost[0]);
  money(211, game.wageCost[1]);
  money(228, game.wageCost[2]);
  money(245, options);
  money(262, int64_t{game.wageCost[0]} + game.wageCost[1] + game.wageCost[2] + options);
  int64_t wages = 0;
  for (int32_t group = StaffGroupA; group <= StaffGroupC; ++group) {
    const int64_t daily = DailyWages(group);
    // The group number sets the row, so groups 0, 1 and 2 land at y 296, 313 and 330, beside their
    // labels.
    money(296 + 17 * group, daily * days);
    wages += daily;
  }
  // The total below covers wages and options over the same days: daily wages of 300 and 200 with
  // options of 150 come to 5000 + 1500 = 6500 over 10 days.
  const int64_t dailyOptions = DailyOptionsCost(game);
  money(347, dailyOptions * days);
  const int32_t totalY = g_developmentDurationMode == DurationUntilDone ? 366 : 364;
  // Shown in 32 bits as the rows above; taken in unsigned 64 bits, which give the same low bits and
  // cannot overflow with a damaged save's wages and days.
  const uint64_t total = static_cast<uint64_t>(wages) * static_cast<uint64_t>(int64_t{days}) +
                         static_cast<uint64_t>(dailyOptions) * static_cast<uint64_t>(int64_t{days});
  money(totalY, static_cast<int32_t>(static_cast<uint32_t>(total)));
  text.CountEndingAt(kFigureEndX, 397, game.daysInDevelopment);
  text.CountEndingAt(kFigureEndX, 414, days);
  // Summed in 64 bits and shown in 32 as the sums above (a damaged save's count may be anything).
  text.CountEndingAt(kFigureEndX, 431, static_cast<int32_t>(int64_t{days} + game.daysInDevelopment));
}

void ShowTimelineCellName() {
  // Nothing is named while an item is carried. PlanCellAt gives -1 outside the grid, which must be
  // ruled out before it is used as an index.
  if (g_carriedItem != ItemNone) return;
  const int32_t cell = PlanCellAt(g_mouseX, g_mouseY);
  if (cell >= 0) DrawHoverTaskName(g_activePlan.cells[cell]);
}

}  // namespace

int32_t PlannedProjectDays() {
  // In until-done mode this is only as fresh as the last EstimateProjectDaysLeft call, so a new
  // caller has to refresh the estimate first.
  return g_developmentDurationMode == DurationUntilDone ? g_estimatedDaysLeft : Project().daysLeft;
}

CalendarDate ProjectEndDate() { return DueDate(g_year, g_dayOfYear, PlannedProjectDays()); }

void UpdateDurationPanel() {
  DrawDevelopmentPicture(kDurationPanelPicture, kDurationPanelX, kDurationPanelY);
  // Comes before the text, since the days left and, in until-done mode, the end date are read from
  // the estimate.
  EstimateProjectDaysLeft();
  DrawDevelopmentPicture(kDurationModeMark, kMarkX,
                         g_developmentDurationMode == DurationUntilDone ? kUntilDoneMarkY : kFixedMarkY);
  // The day buttons and mode boxes run before the text, so the day count and end date show a
  // change in the same frame. The mark is already drawn by then and moves one frame later.
  UpdateDayButtons();
  UpdateModeBoxes();
  const FileLines lines(kDevelopmentText, kDaysWordLine, kDaysLeftLine);
  GameRecord& game = Project();
  {
    TextBlock text(kBlack, g_fontArial16);
    text.Line(314, 359, lines[kDaysLeftLine]);
    text.Number(451, 359, g_estimatedDaysLeft);
    text.Font(g_fontArial20Bold);
    text.Colour(kWhite);
    text.Line(376, 228, lines[kDurationHeadingLine]);
    text.Colour(kBlack);
    text.Line(377, 229, lines[kDurationHeadingLine]);
    text.Font(g_fontArial16);
    text.Line(339, 322, lines[kDaysWordLine]);
    text.Line(287, 248, lines[kEndDateLine]);
    text.Line(314, 344, lines[kUntilDoneLine]);
    text.Font(g_fontArial16Heavy);
    // The two labels belong to different stages, and in any other stage neither is drawn.
    if (game.stage == GameStageNone) text.Line(kStartX, kButtonLabelY, lines[kStartLine]);
    if (game.stage == GameStageInDevelopment) text.Line(kAbortX, kButtonLabelY, lines[kAbortLine]);
    text.Font(g_fontArial16);
    text.Number(316, 322, game.daysLeft);
    DrawEndDate(text);
  }
  UpdateStartOrAbort(lines);
  UpdateDurationClose();
}

void UpdateCostOverviewPanel() {
  DrawDevelopmentPicture(kOverviewPanelPicture, kOverviewPanelX, kOverviewPanelY);
  EstimateProjectDaysLeft();
  DrawOverviewLabels();
  // Runs before the buttons below. When the timeline's back button takes a release it uses it up,
  // so the switch cannot open the timeline again in the same frame.
  if (g_listScroll == 1) RunTimeline();
  if (OverviewButtonReleased(kOverviewCloseArea, kOverviewButtonPressed, kClosePressedX, kClosePressedY)) {
    // g_listScroll keeps its value here; the hub sets it back to 0 once the pointer is on the
    // ledger shelf, so the overview opens on its list.
    g_scenePanel = DevelopmentPanelHub;
  }
  // The switch works only from the list. A release on it shows the timeline from the next frame,
  // because RunTimeline has had its turn in this one.
  if (const HintPlace& timeline = kDevelopmentHints[kDevPlaceTimelineSwitch];
      g_listScroll != 1 && PointerIn(timeline.area)) {
    ShowPlaceHint(timeline);
    if (g_leftClick == 1) DrawDevelopmentPicture(kTimelineSwitchPressed, kSwitchPressedX, kSwitchPressedY);
    if (g_leftClick == 2) {
      g_leftClick = 0;
      g_listScroll = 1;
      PlayClickSound();
    }
  }
  const GameRecord& game = Project();
  DrawProjectFacts(game);
  DrawCostRows(game, PlannedProjectDays());
  // Drawn last so that the hover name lies over the figures and the timeline.
  if (g_listScroll == 1) ShowTimelineCellName();
}
