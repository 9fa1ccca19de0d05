// The game shop's two chart boards: last month's five best sellers by units and by revenue, and the
// fifteen best games of all time, each on two tabs. Both lists are read from the game records every
// frame; only the month's places are kept, ranked at each month start.
#include <cstdint>
#include <string>

#include "engine/colours.h"
#include "engine/controls.h"
#include "engine/frame.h"
#include "engine/input.h"
#include "engine/scene_ids.h"
#include "engine/scene_values.h"
#include "engine/scratch.h"
#include "engine/sound.h"
#include "engine/surfaces.h"
#include "engine/text.h"
#include "engine/textblock.h"
#include "generated/text_lines/sonstiges.h"
#include "market/market.h"
#include "market/press.h"
#include "state/records.h"

namespace {

constexpr const char* kMiscTextFile = "text\\sonstiges.txt";

enum ChartPicture : int32_t {
  kBoard,
  kTabMarker,
};
constexpr SceneSheet kChartsSheets[] = {
    {SurfaceSceneBackground, "Grafik\\charts2.bmp", kNoColorKey},
    {SurfaceSceneButtons, "Grafik\\charts b1.bmp", kNoColorKey},
};
constexpr SceneSheet kAllTimeSheets[] = {
    {SurfaceSceneBackground, "Grafik\\charts.bmp", kNoColorKey},
    {SurfaceSceneButtons, "Grafik\\charts b1.bmp", kNoColorKey},
};
constexpr SheetRegion kChartsRegions[] = {
    {kBoard, "monthly chart board", SurfaceSceneBackground, {0, 0, 800, 530}, BlitOpaque},
    {kTabMarker, "active chart tab", SurfaceSceneButtons, {0, 0, 131, 20}, BlitOpaque},
};
constexpr SheetRegion kAllTimeRegions[] = {
    {kBoard, "all-time chart board", SurfaceSceneBackground, {0, 0, 800, 530}, BlitOpaque},
    {kTabMarker, "active chart tab", SurfaceSceneButtons, {0, 0, 131, 20}, BlitOpaque},
};
static_assert(RegionsInOrder(kChartsRegions));
static_assert(RegionsInOrder(kAllTimeRegions));

// Where a board's parts stand: its two tabs side by side in one row (their markers one pixel right
// and down of the hit areas), the tab labels, and the column headings above the rows.
struct BoardPlaces {
  int32_t tabTop;     // the tabs' hit areas run from tabTop (excluded) to tabTop + 20
  int32_t headingY;   // the headings' black pass; the white one is a pixel right and down
  int32_t firstRowY;  // row 0; the rows are 22 pixels apart
  int32_t figureX;    // the key's figure
  int32_t titleX;     // the game's name
};
constexpr int32_t kTabLeft[2] = {471, 605};
constexpr int32_t kTabWidth = 131;
constexpr int32_t kTabLabelX[2] = {510, 650};
constexpr int32_t kCompanyX = 113;
constexpr int32_t kRowPitch = 22;
constexpr BoardPlaces kMonthlyBoard{352, 217, 242, 559, 297};
constexpr BoardPlaces kAllTimeBoard{492, 137, 161, 557, 296};

constexpr HitArea TabArea(const BoardPlaces& board, int32_t tab) {
  return HitArea{XRange{kTabLeft[tab], kTabLeft[tab] + kTabWidth}, YRange{board.tabTop, board.tabTop + 20}};
}
constexpr PictureControl kChartsControls[] = {
    {"the monthly chart's units tab", &kChartsRegions[kBoard], 0, 0, TabArea(kMonthlyBoard, 0), false},
    {"the monthly chart's revenue tab", &kChartsRegions[kBoard], 0, 0, TabArea(kMonthlyBoard, 1), false},
};
constexpr PictureControl kAllTimeControls[] = {
    {"the all-time chart's units tab", &kAllTimeRegions[kBoard], 0, 0, TabArea(kAllTimeBoard, 0), false},
    {"the all-time chart's revenue tab", &kAllTimeRegions[kBoard], 0, 0, TabArea(kAllTimeBoard, 1), false},
};

// The headings of the units tab and of the revenue tab (the same four columns), and the tab labels.
constexpr int32_t kHeadingLines[2] = {kLineChartFirstHeading, kLineChartSecondHeading};
constexpr int32_t kHeadingX[4] = {73, 115, 297, 559};
constexpr int32_t kTabLabelLine = kLineChartFirstTabLabel;

int32_t GameRecord::*const kMonthKeys[2] = {&GameRecord::unitsLastMonth, &GameRecord::revenueLastMonth};
int32_t GameRecord::*const kTotalKeys[2] = {&GameRecord::unitsSold, &GameRecord::revenueTotal};

bool IsRival(const GameRecord& game) { return game.owner == OwnerRival1 || game.owner == OwnerRival2; }
// The rival's company, as the pack names it: a line as read, drawn without its end (TextBlock::Line).
std::string RivalName(const GameRecord& game) {
  char name[kTextLineBytes];
  ReadFileLine(kMiscTextFile, game.owner == OwnerRival1 ? kLineWorldRival1 : kLineWorldRival2, name);
  return name;
}

// The first frame's loading and the state every entry starts from: the units tab.
void EnterBoard(const SceneLayout& layout) {
  EnterScene(layout);
  g_listScroll = 0;
  g_scenePanel = 0;  // the units tab
}

// The board, the active tab's marker, the tabs (on the press), their labels and the active tab's
// headings.
void DrawBoardAndTabs(const SheetRegion (&regions)[2], const BoardPlaces& board) {
  g_nameTextColour = 1;
  DrawRegion(regions[kBoard], 0, 0);
  const int32_t active = g_scenePanel == 1 ? 1 : 0;
  DrawRegion(regions[kTabMarker], kTabLeft[active] + 1, board.tabTop + 1);
  for (int32_t tab = 0; tab < 2; ++tab) {
    if (g_leftClick == 1 && PointerIn(TabArea(board, tab))) {
      g_scenePanel = tab;
      g_leftClick = 0;
      PlayClickSound();
    }
  }
  const TextLinePlacement labels[2] = {{kTabLabelLine, kTabLabelX[0], board.tabTop + 2},
                                       {kTabLabelLine + 1, kTabLabelX[1], board.tabTop + 2}};
  DrawTextFileLines(kMiscTextFile, g_fontArial16, labels, 2);
  const int32_t first = kHeadingLines[g_scenePanel == 1 ? 1 : 0];
  TextLinePlacement headings[4];
  for (int32_t k = 0; k < 4; ++k) headings[k] = {first + k, kHeadingX[k], board.headingY};
  DrawTextFileLines(kMiscTextFile, g_fontArial16, headings, 4);
}

// A row's figure: the units it sold, or on the revenue tab the money they brought.
void DrawFigure(TextBlock& text, int32_t x, int32_t y, int32_t figure, int32_t tab) {
  if (tab == 1) {
    text.Money(x, y, figure);
  } else {
    text.Number(x, y, figure);
  }
}

// A right press above the status bar leaves for the shop.
void LeaveOnRightPress() {
  if (g_rightClick != 1 || g_mouseY >= kStatusBarTop) return;
  SwitchScene(SceneGameShop);
  PlayClickSound();
}

void DrawMonthlyRows(const int32_t (&records)[kMonthlyChartPlaces], int32_t tab) {
  auto rowY = [](int32_t place) { return kMonthlyBoard.firstRowY + kRowPitch * place; };
  {
    TextBlock text(kWhite, g_fontArial16Heavy);
    for (int32_t place = 0; place < kMonthlyChartPlaces; ++place) {
      if (records[place] < 0) continue;
      const GameRecord& game = g_games[records[place]];
      text.Colour(game.owner == OwnerPlayer ? kPlayerRowOnBoard : kWhite);
      DrawFigure(text, kMonthlyBoard.figureX, rowY(place), game.*kMonthKeys[tab], tab);
    }
    text.Colour(kWhite);
    for (int32_t place = 0; place < kMonthlyChartPlaces; ++place) {
      if (records[place] >= 0 && IsRival(g_games[records[place]])) {
        text.Line(kCompanyX, rowY(place), RivalName(g_games[records[place]]).c_str());
      }
    }
  }
  for (int32_t place = 0; place < kMonthlyChartPlaces; ++place) {
    if (records[place] < 0) continue;
    const GameRecord& game = g_games[records[place]];
    if (IsRival(game)) DrawRivalGameTitle(game.rivalTitleIndex, kMonthlyBoard.titleX, rowY(place), game.genre);
  }
  TextBlock text(kPlayerRowOnBoard, g_fontArial16Heavy);
  for (int32_t place = 0; place < kMonthlyChartPlaces; ++place) {
    if (records[place] >= 0 && g_games[records[place]].owner == OwnerPlayer) {
      text.Title(kCompanyX, rowY(place), g_companyName);
      text.Title(kMonthlyBoard.titleX, rowY(place), g_games[records[place]].title);
    }
  }
}

// One all-time row: the figure and a rival's company in the device context's own font, then the
// title, then the player's company.
void DrawAllTimeRow(int32_t row, const GameRecord& game, int32_t tab) {
  const int32_t y = kAllTimeBoard.firstRowY + kRowPitch * row;
  {
    TextBlock text(game.owner == OwnerPlayer ? kPlayerRowOnBoard : kWhite);
    DrawFigure(text, kAllTimeBoard.figureX, y, game.*kTotalKeys[tab], tab);
    if (IsRival(game)) text.Line(kCompanyX, y, RivalName(game).c_str());
    if (game.owner == OwnerPlayer) text.Title(kCompanyX, y, g_companyName);
  }
  if (IsRival(game)) DrawRivalGameTitle(game.rivalTitleIndex, kAllTimeBoard.titleX, y, game.genre);
  if (game.owner == OwnerPlayer) {
    TextBlock text(kPlayerRowOnBoard, g_fontArial16Heavy);
    text.Title(kAllTimeBoard.titleX, y, game.title);
  }
}

}  // namespace

const SceneLayout kChartsLayout{"Monthly charts", kChartsSheets, kChartsRegions, kChartsControls};
const SceneLayout kAllTimeChartsLayout{"All-time charts", kAllTimeSheets, kAllTimeRegions, kAllTimeControls};

void ShownMonthlyChart(int32_t tab, int32_t (&records)[kMonthlyChartPlaces]) {
  const int32_t* top = tab == 1 ? g_revenueChartTop : g_unitsChartTop;
  for (int32_t place = 0; place < kMonthlyChartPlaces; ++place) {
    const int32_t r = top[place];
    const bool shown = r >= 0 && r < kGameSlotCount && g_games[r].*kMonthKeys[tab == 1 ? 1 : 0] > 0;
    records[place] = shown ? r : -1;
  }
}

int32_t ListAllTimeChart(int32_t tab, int32_t (&records)[kAllTimeChartRows]) {
  int32_t GameRecord::*key = kTotalKeys[tab == 1 ? 1 : 0];
  for (g_loopM = 0; g_loopM < kGameSlotCount; ++g_loopM) {
    LOOP_HOLDS(g_loopM);
    g_games[g_loopM].chartMark = 0;
  }
  int32_t listed = 0;
  for (g_loopI = 0; g_loopI < kAllTimeChartRows; ++g_loopI) {
    LOOP_HOLDS(g_loopI);
    g_allTimeChartMax = 0;
    g_scratchB = 0;
    for (g_loopM = 0; g_loopM < kGameSlotCount; ++g_loopM) {
      LOOP_HOLDS(g_loopM);
      const GameRecord& game = g_games[g_loopM];
      if (game.*key >= g_allTimeChartMax && game.chartMark == 0) {
        g_allTimeChartMax = game.*key;
        g_scratchB = g_loopM;
      }
    }
    if (g_games[g_scratchB].*key <= 0) continue;
    g_games[g_scratchB].chartMark = 1;
    records[listed++] = g_scratchB;
  }
  return listed;
}

void RunChartsScene() {
  if (g_sceneLoaded == 0) EnterBoard(kChartsLayout);
  DrawBoardAndTabs(kChartsRegions, kMonthlyBoard);
  const int32_t tab = g_scenePanel == 1 ? 1 : 0;
  int32_t records[kMonthlyChartPlaces];
  ShownMonthlyChart(tab, records);
  DrawMonthlyRows(records, tab);
  LeaveOnRightPress();
}

void RunAllTimeChartsScene() {
  if (g_sceneLoaded == 0) EnterBoard(kAllTimeChartsLayout);
  DrawBoardAndTabs(kAllTimeRegions, kAllTimeBoard);
  const int32_t tab = g_scenePanel == 1 ? 1 : 0;
  int32_t records[kAllTimeChartRows];
  const int32_t listed = ListAllTimeChart(tab, records);
  for (int32_t row = 0; row < listed; ++row) DrawAllTimeRow(row, g_games[records[row]], tab);
  LeaveOnRightPress();
}
