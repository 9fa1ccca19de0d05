#include "testing/testing.h"

#include <algorithm>

#include "clock/clock.h"
#include "development/development.h"
#include "development/room.h"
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
#include "rating/genre_sheets.h"
#include "state/records.h"

namespace {

// The testing room's cells follow the finished games' ranges but for two years: 1988 shows its
// cells in plain order (9 and 10 at the top), and in 1997 cell 18 reaches up to 95, where cell 19
// starts, so that a B of 95 draws both.
ScreenshotTable MakePreviewScreenshotRanges() {
  ScreenshotTable rows = kScreenshotRanges;
  ScreenshotRow& row1988 = rows[1988 - kFirstScreenshotYear];
  for (int k = 0; k < row1988.count; ++k) row1988.ranges[k].cell = k + 1;
  rows[1997 - kFirstScreenshotYear].ranges[17].high = 95;
  return rows;
}

// The room's table: its picture, drawn whole down to the status bar. The genre's screenshots come
// from the genre's own table (rating/genre_sheets.h), into the scene's button sheet.
enum TestingPicture : int32_t {
  kRoomPicture,
};
constexpr SceneSheet kTestingSheets[] = {
    {SurfaceSceneBackground, "Grafik\\spieltesten.bmp", kNoColorKey},
};
constexpr SheetRegion kTestingRegions[] = {
    {kRoomPicture, "game-testing room", SurfaceSceneBackground, {0, 0, 800, kStatusBarTop}, BlitOpaque},
};
static_assert(RegionsInOrder(kTestingRegions));

const char* const kReportFile = "text\\spieltesten.txt";

// The test monitor's screen, where the screenshot goes with its top-left corner.
constexpr int32_t kScreenshotX = 308;
constexpr int32_t kScreenshotY = 76;

// The development room's test monitor, x 697..729 and y 288..321 with both bounds included, and its
// hint.

// The report: the title, then the verdicts on A, B and C, each a block of nine pairs of lines.
constexpr int32_t kReportX = 216;
constexpr int32_t kTitleY = 330;
struct VerdictBlock {
  int32_t firstLine;
  int32_t y1;
  int32_t y2;
};
constexpr VerdictBlock kVerdictBlocks[3] = {{3, 370, 390}, {22, 410, 430}, {41, 450, 470}};
constexpr int32_t kPairsPerBlock = 9;

void EnterTestingRoom() {
  EnterScene(kTestingLayout);
  if (const SceneLayout* sheet = GenreSheetLayout(g_games[g_currentGame].genre)) LoadSceneSheets(*sheet);
  g_testScoreA = g_testScoreB = g_testScoreC = g_testRating = 0;
  PreviewGameRating();
}

// Every range of the year that holds B draws its cell, so that of two ranges sharing a score the
// later one shows.
void DrawScreenshot() {
  const ScreenshotRow* row = FindScreenshotRow(kPreviewScreenshotRanges, g_year);
  if (!row) return;
  for (int k = 0; k < row->count; ++k) {
    const ScreenshotRange& range = row->ranges[k];
    if (g_testScoreB < range.low || g_testScoreB > range.high) continue;
    if (const SheetRegion* cell = ScreenshotCellRegion(range.cell)) DrawRegion(*cell, kScreenshotX, kScreenshotY);
  }
}

// Plain black lines, without the usual light shadow, as typed on the report.
void DrawReport() {
  OpenTextFile(kReportFile);
  ReadTextLine(g_textLines[0]);
  {
    TextBlock text(kBlack, g_fontArial16Heavy);
    text.Line(kReportX, kTitleY, g_textLines[0]);
  }
  CloseTextFile();
  const int32_t scores[3] = {g_testScoreA, g_testScoreB, g_testScoreC};
  for (int b = 0; b < 3; ++b) {
    const VerdictBlock& block = kVerdictBlocks[b];
    OpenTextFile(kReportFile);
    SkipTextLines(block.firstLine);
    for (int k = 0; k < 2 * kPairsPerBlock; ++k) ReadTextLine(g_textLines[k]);
    const int32_t pair = VerdictPairOf(scores[b]);
    if (pair > 0) {
      TextBlock text(kBlack, g_fontArial16);
      // NOLINTNEXTLINE(bugprone-implicit-widening-of-multiplication-result): pair is 1..kPairsPerBlock
      text.Line(kReportX, block.y1, g_textLines[2 * (pair - 1)]);
      text.Line(kReportX, block.y2, g_textLines[2 * (pair - 1) + 1]);
    }
    CloseTextFile();
  }
}

}  // namespace

const SceneLayout kTestingLayout{"Game testing", kTestingSheets, kTestingRegions};

const ScreenshotTable kPreviewScreenshotRanges = MakePreviewScreenshotRanges();

int32_t VerdictPairOf(int32_t score) {
  if (score < 0) return 0;
  if (score <= 10) return 1;
  return std::min(kPairsPerBlock, (score - 1) / 10 + 1);
}

void RunGameTestingScene() {
  if (g_sceneLoaded == 0) EnterTestingRoom();
  DrawRegion(kTestingRegions[kRoomPicture], 0, 0);
  DrawScreenshot();
  DrawReport();
  // Left clicks are the status bar's and the dialogs'; a right press above the status bar leaves.
  if (g_rightClick == 1 && g_mouseY < kStatusBarTop) {
    PlayClickSound();
    SwitchScene(SceneDevelopment);
  }
}

void UpdateTestingRoomEntry() {
  if (g_scenePanel != 0 || g_projectState != ProjectInDevelopment) return;
  const HintPlace& monitor = kDevelopmentHints[kDevPlaceTestPc];
  if (!PointerIn(monitor.area)) return;
  ShowPlaceHint(monitor);
  if (g_leftClick != 1) return;
  SwitchScene(SceneGameTesting);
  PlayClickSound();
}
