// The game-testing room: its first frame and preview, the screenshot chosen by year and sub-score
// B, the verdicts, the ways out, the development room's way in and the way back from the options.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "clock/clock.h"
#include "development/development.h"
#include "development/uses_from_above.h"
#include "engine/frame.h"
#include "engine/input.h"
#include "engine/random.h"
#include "engine/scene_ids.h"
#include "engine/scene_values.h"
#include "engine/surfaces.h"
#include "engine/text.h"
#include "platform/platform.h"
#include "rating/genre_sheets.h"
#include "rivals/rivals.h"
#include "state/newgame.h"
#include "state/records.h"
#include "state/save_file.h"
#include "testing/testing.h"
#include "tests/support/drawing_support.h"
#include "tests/support/test_support.h"

namespace {

uint16_t As565(uint32_t rgb) { return Rgb565(rgb >> 16, (rgb >> 8) & 0xFF, rgb & 0xFF); }

constexpr uint32_t kRoomColour = 0x406080;
constexpr uint32_t kGapColour = 0x202020;
// Picture n of the test's genre sheet is one flat colour that names it.
uint32_t CellColour(int n) { return 0x100000 * static_cast<uint32_t>(n) + 0x8040; }

// The genre sheet: each picture at its place on the grid, the gaps between them in another colour.
uint32_t SheetPixel(int x, int y) {
  for (int n = 1; n <= 25; ++n) {
    const int left = 1 + 197 * ((n - 1) % 5), top = 1 + 162 * ((n - 1) / 5);
    if (x >= left && x < left + 196 && y >= top && y < top + 161) return CellColour(n);
  }
  return kGapColour;
}

// A line of `strokes` capital I's, apart: each stands on the screen as a run of ink of its own.
std::string Strokes(int strokes) {
  std::string line;
  for (int k = 0; k < strokes; ++k) line += k ? " I" : "I";
  return line;
}

// The report: the title of 20 strokes; in each block pair j has j strokes on its first line and
// j + 10 on its second. The headings before the blocks have 30.
std::string ReportFile() {
  std::string file = Strokes(20) + "xx\n";
  for (int block = 0; block < 3; ++block) {
    file += Strokes(30) + "xx\n";
    for (int pair = 1; pair <= 9; ++pair) file += Strokes(pair) + "xx\n" + Strokes(pair + 10) + "xx\n";
  }
  return file;
}

// The runs of black ink across the report from x 216 in the rows top..top+15.
int InkRuns(int top) {
  int runs = 0;
  bool inRun = false;
  for (int x = 200; x < 800; ++x) {
    bool ink = false;
    for (int y = top; y < top + 16; ++y) ink |= support::ScreenPixel(x, y) == 0;
    if (ink && !inRun) ++runs;
    inRun = ink;
  }
  return runs;
}

// The room in 1990 with the project on record 3, a jump-and-run game, and its pictures and report
// in the working folder.
class TestingRoomTest : public support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    support::ZeroPersistedState();
    std::filesystem::create_directories(dir_.path() + "/Grafik");
    support::WriteBmp24(dir_.path() + "/Grafik/spieltesten.bmp", 800, 530, [](int, int) { return kRoomColour; });
    support::WriteBmp24(dir_.path() + "/Grafik/jump.bmp", 986, 811, SheetPixel);
    dir_.Write("text/spieltesten.txt", ReportFile());
    dir_.Write("text/hints.txt", support::TextFileLines({{45, "monitor"}}));
    g_currentGame = 3;
    g_games[3].genre = 4;
    g_year = 1990;
    g_sceneId = SceneGameTesting;
    g_sceneLoaded = 0;
    g_mouseX = 400;
    g_mouseY = 300;
  }
  // A frame after the first one with the preview's values set.
  static void ShowValues(int32_t a, int32_t b, int32_t c) {
    g_testScoreA = a;
    g_testScoreB = b;
    g_testScoreC = c;
    RunGameTestingScene();
  }
  support::TempFolder dir_;
};

TEST_F(TestingRoomTest, TheFirstFrameLoadsTheRoomAndMakesOnePreview) {
  g_games[3].taskDone[3] = 1;
  g_games[3].taskQuality[2] = 240;
  g_leftClick = 2;
  g_rightClick = 2;
  g_difficulty = 0;
  // The preview starts from zero values, whatever they held. A: 15 + 240 / 100 = 17, and task 4
  // done adds 240 / 50 + 50 (its bonus in genre 4) = 71. The rating: no extras -9, no level option
  // -5, two empty sub-genre slots -10, the mix 71 / 3 + 0 / 3 + 71 / 3 = 46 and the sliders at 0
  // (0 + 0 + 2 - 2): 22. The preview's factors of 1990, 130 and 200 percent: 28, A 142 held at 90.
  // From state 777 the generator draws 2575, 3391, 8067, 21871, 27887, 15442, 1908, 18785: the
  // rating loses 3391 % 2 = 1, A gains 21871 % 5 = 1, B loses 1 and C 0, and both, below 1, are
  // drawn anew as 1908 % 5 + 3 = 6 and 18785 % 5 + 3 = 3.
  g_randomState = 777;
  g_testScoreA = g_testScoreB = g_testScoreC = g_testRating = 50;
  RunGameTestingScene();
  EXPECT_EQ(g_sceneLoaded, 1);
  EXPECT_EQ(g_leftClick, 0);
  EXPECT_EQ(g_rightClick, 0);
  EXPECT_EQ(g_testScoreA, 91);
  EXPECT_EQ(g_testScoreB, 6);
  EXPECT_EQ(g_testScoreC, 3);
  EXPECT_EQ(g_testRating, 27);
  EXPECT_EQ(support::ScreenPixel(10, 10), As565(kRoomColour));
  EXPECT_EQ(support::ScreenPixel(799, 529), As565(kRoomColour));
  // Later frames only draw.
  g_testScoreA = 99;
  const uint32_t state = g_randomState;
  RunGameTestingScene();
  EXPECT_EQ(g_testScoreA, 99);
  EXPECT_EQ(g_randomState, state);
  // Without a main genre there is no sheet, and the monitor shows the room.
  g_games[3].genre = 0;
  g_sceneLoaded = 0;
  ReleaseSceneSurfaces();
  RunGameTestingScene();
  EXPECT_EQ(support::ScreenPixel(400, 150), As565(kRoomColour));
}

TEST_F(TestingRoomTest, TheScreenshotFollowsTheYearAndSubScoreB) {
  struct Case {
    int32_t year, b, cell;  // cell 0: none
  };
  const Case cases[] = {
      {1980, 50, 1},  {1980, 51, 2},  {1990, 0, 1},   {1990, 100, 12}, {1988, 90, 9},
      {1988, 91, 10}, {1997, 94, 18}, {1997, 95, 19}, {2000, 89, 19},  {2010, 93, 25},
      {2010, 92, 24}, {1995, 48, 8},  {1979, 50, 0},  {1995, 101, 0},  {1995, -1, 0},
  };
  RunGameTestingScene();
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.year) + ", B " + std::to_string(c.b));
    g_year = c.year;
    ShowValues(50, c.b, 50);
    const uint16_t shown = c.cell ? As565(CellColour(c.cell)) : As565(kRoomColour);
    // The whole picture, 196 x 161 from (308, 76), and nothing around it.
    EXPECT_EQ(support::ScreenPixel(308, 76), shown);
    EXPECT_EQ(support::ScreenPixel(503, 236), shown);
    EXPECT_EQ(support::ScreenPixel(307, 150), As565(kRoomColour));
    EXPECT_EQ(support::ScreenPixel(504, 150), As565(kRoomColour));
    EXPECT_EQ(support::ScreenPixel(400, 75), As565(kRoomColour));
    EXPECT_EQ(support::ScreenPixel(400, 237), As565(kRoomColour));
  }
}

TEST_F(TestingRoomTest, EachScoreSelectsItsPairOfVerdictLines) {
  struct Case {
    int32_t a, b, c;
    int pairA, pairB, pairC;  // 0: no lines
  };
  const Case cases[] = {
      {0, 10, 11, 1, 1, 2},
      {20, 21, 80, 2, 3, 8},
      {81, 94, 150, 9, 9, 9},
      {55, -3, 41, 6, 0, 5},
  };
  RunGameTestingScene();
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.a) + ", " + std::to_string(c.b) + ", " + std::to_string(c.c));
    ShowValues(c.a, c.b, c.c);
    EXPECT_EQ(InkRuns(330), 20) << "the title";
    const int pairs[3] = {c.pairA, c.pairB, c.pairC};
    const int rows[3] = {370, 410, 450};
    for (int k = 0; k < 3; ++k) {
      EXPECT_EQ(InkRuns(rows[k]), pairs[k]) << "first line of block " << k;
      EXPECT_EQ(InkRuns(rows[k] + 20), pairs[k] ? pairs[k] + 10 : 0) << "second line of block " << k;
    }
    // Black only: no light shadow beside the ink.
    for (int y = 330; y < 490; ++y)
      for (int x = 216; x < 800; ++x) ASSERT_NE(support::ScreenPixel(x, y), 0xFFFF) << x << "," << y;
  }
}

TEST_F(TestingRoomTest, WithoutItsReportTheRoomDrawsNoLinesAndStillLeaves) {
  std::remove((dir_.path() + "/text/spieltesten.txt").c_str());
  RunGameTestingScene();
  ShowValues(50, 50, 50);
  for (int y : {330, 370, 390, 410, 430, 450, 470}) EXPECT_EQ(InkRuns(y), 0) << y;
  g_rightClick = 1;
  RunGameTestingScene();
  EXPECT_EQ(g_sceneId, SceneDevelopment);
}

TEST_F(TestingRoomTest, ARightPressAboveTheStatusBarLeavesForTheDevelopmentRoom) {
  struct Case {
    int32_t y, right, left;
    bool leaves;
  };
  const Case cases[] = {
      {529, 1, 0, true},   // a press
      {0, 1, 2, true},     // with a left release standing
      {530, 1, 0, false},  // on the status bar
      {300, 2, 0, false},  // a release
      {300, 0, 1, false},  // a left press
      {300, 0, 2, false},  // a left release
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.y) + ": right " + std::to_string(c.right) + ", left " + std::to_string(c.left));
    g_sceneId = SceneGameTesting;
    g_sceneLoaded = 0;
    RunGameTestingScene();
    g_mouseY = c.y;
    g_rightClick = c.right;
    g_leftClick = c.left;
    RunGameTestingScene();
    EXPECT_EQ(g_sceneId, c.leaves ? SceneDevelopment : SceneGameTesting);
    EXPECT_EQ(g_sceneLoaded, c.leaves ? 0 : 1);
    if (c.leaves) {
      EXPECT_EQ(g_leftClick, 0);
      EXPECT_EQ(g_rightClick, 0);
      EXPECT_EQ(g_sceneBackground, nullptr) << "the room's sheets are released";
    }
  }
}

TEST_F(TestingRoomTest, TheDevelopmentRoomsMonitorLeadsIn) {
  struct Case {
    const char* what;
    int32_t x, y, panel, state;
    bool enters;
  };
  const Case cases[] = {
      {"top left corner", 697, 288, 0, ProjectInDevelopment, true},
      {"bottom right corner", 729, 321, 0, ProjectInDevelopment, true},
      {"left of it", 696, 300, 0, ProjectInDevelopment, false},
      {"right of it", 730, 300, 0, ProjectInDevelopment, false},
      {"above it", 700, 287, 0, ProjectInDevelopment, false},
      {"below it", 700, 322, 0, ProjectInDevelopment, false},
      {"a panel open", 710, 300, 2, ProjectInDevelopment, false},
      {"the game finished", 710, 300, 0, ProjectFinished, false},
      {"the time up", 710, 300, 0, ProjectTimeUp, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    g_sceneId = SceneDevelopment;
    g_sceneLoaded = 1;
    g_scenePanel = c.panel;
    g_projectState = c.state;
    g_mouseX = c.x;
    g_mouseY = c.y;
    g_leftClick = 1;
    g_rightClick = 2;
    UpdateTestingRoomEntry();
    EXPECT_EQ(g_sceneId, c.enters ? SceneGameTesting : SceneDevelopment);
    EXPECT_EQ(g_sceneLoaded, c.enters ? 0 : 1);
    EXPECT_EQ(g_leftClick, c.enters ? 0 : 1);
    EXPECT_EQ(g_rightClick, c.enters ? 0 : 2);
    EXPECT_EQ(g_textFile, nullptr);
  }
  // Hovering alone shows the hint and stays.
  g_sceneId = SceneDevelopment;
  g_scenePanel = 0;
  g_projectState = ProjectInDevelopment;
  g_leftClick = 0;
  g_textLines[0][0] = 0;
  UpdateTestingRoomEntry();
  EXPECT_EQ(g_sceneId, SceneDevelopment);
  EXPECT_EQ(std::string(g_textLines[0]), "monitorxx\n");
}

TEST_F(TestingRoomTest, BackFromTheOptionsTheRoomMakesANewPreview) {
  RunGameTestingScene();
  g_testScoreA = g_testScoreB = g_testScoreC = g_testRating = -40;
  // The options, opened over the room from the status bar, shown; their back button at (400, 248).
  g_framesPerClockStep = kNormalFramesPerClockStep;
  g_hour = 8;
  g_sceneId = SceneOptions;
  g_returnScene = SceneGameTesting;
  g_sceneLoaded = 1;
  g_mouseX = 400;
  g_mouseY = 248;
  g_leftClick = 1;
  RunFrame();
  ASSERT_EQ(g_sceneId, SceneGameTesting);
  EXPECT_EQ(g_sceneLoaded, 0);
  g_mouseY = 300;
  RunFrame();
  EXPECT_EQ(g_sceneLoaded, 1);
  for (int32_t v : {g_testScoreA, g_testScoreB, g_testScoreC, g_testRating}) {
    EXPECT_GE(v, 1);
    EXPECT_LE(v, 94);
  }
}

// The pack's genre sheets, by their tables: each of the 15 holds 25 pictures, no two of which are
// alike, and no picture stands in two genres' sheets.
TEST(GenreSheets, EachHoldsTwentyFiveScreenshotsOfItsOwn) {
  const std::filesystem::path pack = VANTORIC_DATA_DIR;
  std::map<std::string, std::string> seen;  // a picture's pixels, and where they were first
  for (const SceneLayout& layout : kGenreSheetLayouts) {
    SCOPED_TRACE(layout.name);
    ASSERT_EQ(layout.sheets.size(), 1u);
    std::string file = layout.sheets[0].file;
    for (char& c : file) c = c == '\\' ? '/' : c;
    Bitmap sheet;
    ASSERT_TRUE(LoadBitmapFile((pack / file).string().c_str(), &sheet));
    ASSERT_EQ(sheet.width, 986);
    ASSERT_EQ(sheet.height, 811);
    ASSERT_EQ(layout.regions.size(), 25u);
    for (const SheetRegion& cell : layout.regions) {
      std::string pixels;
      for (int y = cell.source.top; y < cell.source.bottom; ++y) {
        const uint16_t* row = &sheet.pixels[static_cast<size_t>(y) * sheet.width];
        pixels.append(reinterpret_cast<const char*>(row + cell.source.left),
                      2u * (cell.source.right - cell.source.left));
      }
      const std::string where = std::string(layout.name) + ", " + cell.name;
      const auto [it, fresh] = seen.emplace(std::move(pixels), where);
      EXPECT_TRUE(fresh) << where << " is the same picture as " << it->second;
    }
  }
}

}  // namespace
