/*
 * Checks what DrawMousePointer puts on the screen for each pointer shape, carried item and scene.
 * The fixture swaps in key-coloured sheets and sets the globals the drawing reads; a test paints a
 * marker pixel where it expects an image to be taken from, sets scene, item and mouse position,
 * draws, and compares the pointer's row with a list of offsets and colours. Labels are compared
 * separately, on the rows below. Since a draw adds to what is already on the screen, a test that
 * draws again clears it first, or old marks would be counted too.
 */
#include "engine/pointer.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "engine/input.h"
#include "engine/scene_ids.h"
#include "engine/scene_values.h"
#include "engine/text.h"
#include "market/market.h"
#include "state/records.h"
#include "tests/support/drawing_support.h"

using namespace support;

namespace {

// Sheets on which only the top-left pixel of each image the pointer may draw is painted, in a colour
// that names the image; every other pixel is the key colour. A drawn image so leaves one pixel, at
// the place its top-left corner went.
class PointerTest : public ::testing::Test {
 protected:
  PointerTest()
      : pointer_(&g_pointerSheet, MakeKeyedSheet(164, 196)),
        common_(&g_commonSheet, MakeKeyedSheet(400, 620)),
        buttons_(&g_sceneButtons, MakeKeyedSheet(940, 600)) {
    dir_.Write("text/sonstiges.txt", TextFileLines({{32, "Base block"}, {33, "Task two"}, {53, "Task 22"}}));
    g_sceneId = SceneOffice;
    g_mouseX = 300;
    g_mouseY = 200;
    g_carriedItem = ItemNone;
    g_carriedItemValue = 0;
    g_pointerAnimFrame = 0;
    g_pointerShape = 0;
    g_pickPersonMode = 0;
    g_textEntryOpen = 0;
  }
  // These globals outlive the fixture, so a carried item or an open text entry left behind would
  // reach whatever test runs next. The mouse position, shape and animation frame are not put back
  // here; the constructor sets them anew.
  ~PointerTest() override {
    g_sceneId = SceneStart;
    g_carriedItem = ItemNone;
    g_carriedItemValue = 0;
    g_textEntryOpen = 0;
    g_pickPersonMode = 0;
  }

  // Paints the top-left pixel of an image and gives back its colour.
  uint16_t Mark(Surface* sheet, const Rect& r) {
    // Each call takes the next colour number, so marks within a test can be told apart. Only the
    // rectangle's left and top are used, which is why many tables below leave right and bottom at
    // 0.
    const uint16_t colour = MarkColour(marks_++);
    PaintRect(sheet, r.left, r.top, r.left + 1, r.top + 1, colour);
    return colour;
  }

  // The marks drawn on the pointer's row, as (x offset from the pointer, colour).
  std::vector<std::pair<int, uint16_t>> MarksOnPointerRow() const {
    std::vector<std::pair<int, uint16_t>> found;
    // The whole row is scanned, not just the part right of the pointer, so an image drawn to its
    // left is found with a negative offset, and a stray one anywhere on the row makes the
    // comparison fail.
    for (int x = 0; x < 800; ++x) {
      const uint16_t p = ScreenPixel(x, g_mouseY);
      if (p != kBackground565) found.emplace_back(x - g_mouseX, p);
    }
    return found;
  }

  // True when the screen below the pointer's row holds exactly the label in the default font, white,
  // at 5 pixels right and down of the pointer, and nothing else.
  bool ShowsLabel(const std::string& text) const {
    // The expected picture is drawn on the same back buffer through the same text calls, so the
    // game's pixels are copied out first and put back at the end for later checks.
    std::vector<uint16_t> shown = g_backBuffer->pixels;
    screen_.Clear();
    HDC dc = nullptr;
    GetSurfaceDC(g_backBuffer, &dc);
    SetTextColor(dc, 0xFFFFFF);
    SetBkMode(dc, TRANSPARENT);
    TextOutA(dc, g_mouseX + 5, g_mouseY + 5, text.c_str(), static_cast<int>(text.size()));
    ReleaseSurfaceDC(g_backBuffer, dc);
    // Comparison starts one row below the pointer, because the row itself holds the image marks.
    // With the mouse at y 200 that is pixel 201 * 800 = 160800, and the text begins at row 205.
    const size_t from = static_cast<size_t>(g_mouseY + 1) * 800;
    const bool same = std::equal(shown.begin() + from, shown.end(), g_backBuffer->pixels.begin() + from);
    g_backBuffer->pixels = shown;
    return same;
  }

  int marks_ = 0;
  support::TempFolder dir_;
  // Mutable because ShowsLabel is const yet has to clear the screen to draw its expected label.
  mutable ScreenFixture screen_;
  SheetSlot pointer_, common_, buttons_;
};

using Marks = std::vector<std::pair<int, uint16_t>>;

TEST_F(PointerTest, DefaultPointerCyclesThroughNineImagesIn44Frames) {
  const Rect images[9] = {{0, 33, 40, 73},    {41, 33, 81, 73},    {82, 33, 122, 73},
                          {123, 33, 163, 73}, {0, 74, 40, 114},    {41, 74, 81, 114},
                          {82, 74, 122, 114}, {123, 74, 163, 114}, {0, 115, 40, 155}};
  uint16_t colours[9];
  for (int i = 0; i < 9; ++i) colours[i] = Mark(g_pointerSheet, images[i]);
  g_pointerAnimFrame = 43;  // the first call advances to 0
  // Two full rounds, so the wrap from 43 to 0 is covered as well. An image stays for five frames,
  // except the ninth, which has only frames 40 to 43.
  for (int frame = 0; frame < 88; ++frame) {
    screen_.Clear();
    DrawMousePointer();
    const int image = (frame % 44) / 5;
    ASSERT_EQ(MarksOnPointerRow(), (Marks{{0, colours[image]}})) << frame;
  }
}

TEST_F(PointerTest, ShapesOverrideTheDefaultPointerForOneFrame) {
  const uint16_t normal = Mark(g_pointerSheet, {0, 33, 40, 73});
  const uint16_t person = Mark(g_pointerSheet, {41, 115, 81, 155});
  const uint16_t pick = Mark(g_pointerSheet, {0, 156, 40, 195});
  const uint16_t left = Mark(g_pointerSheet, {123, 115, 163, 155});
  const uint16_t right = Mark(g_pointerSheet, {82, 115, 122, 155});
  struct Case {
    int shape, pickMode;
    Marks expected;
  };
  // Shape 1 wins over the pick mode, and shape 3 is drawn 40 pixels left of the mouse, at x 260
  // for the fixture's 300. Shape 4 has no picture and draws nothing, but is still reset to 0.
  const Case cases[] = {
      {0, 0, {{0, normal}}}, {1, 0, {{0, person}}},  {0, 1, {{0, pick}}}, {1, 1, {{0, person}}},
      {2, 0, {{0, left}}},   {3, 1, {{-40, right}}}, {4, 0, {}},
  };
  for (const Case& c : cases) {
    screen_.Clear();
    // The draw advances this to 0, so the default pointer shows its first image, the only one of
    // the nine marked here.
    g_pointerAnimFrame = 43;
    g_pointerShape = c.shape;
    g_pickPersonMode = c.pickMode;
    DrawMousePointer();
    EXPECT_EQ(MarksOnPointerRow(), c.expected) << c.shape << " " << c.pickMode;
    EXPECT_EQ(g_pointerShape, 0);
  }
}

TEST_F(PointerTest, NoPointerWhileANameIsTypedOrAnItemIsCarried) {
  Mark(g_pointerSheet, {0, 33, 40, 73});
  const uint16_t licence = Mark(g_commonSheet, {186, 501, 210, 525});
  g_textEntryOpen = 1;
  g_pointerShape = 2;
  DrawMousePointer();
  EXPECT_EQ(MarksOnPointerRow(), Marks{});
  EXPECT_EQ(g_pointerAnimFrame, 1);  // the animation runs on
  EXPECT_EQ(g_pointerShape, 2);      // and the shape waits for the first frame it is drawn

  // Text entry is still open here: it hides the pointer but not a carried item.
  g_carriedItem = ItemLicence;
  DrawMousePointer();
  EXPECT_EQ(MarksOnPointerRow(), (Marks{{0, licence}}));
  screen_.Clear();
  g_carriedItem = 68;  // a kind of no row draws nothing at all
  g_textEntryOpen = 0;
  DrawMousePointer();
  EXPECT_EQ(MarksOnPointerRow(), Marks{});
}

TEST_F(PointerTest, EndScreenShowsTheStillPointerAndACarriedGenreOnly) {
  Mark(g_pointerSheet, {0, 33, 40, 73});
  // The still image starts two pixels inside the first animated one. Had the full image been
  // drawn, the mark at its own corner would show on the row instead of this one.
  const uint16_t still = Mark(g_pointerSheet, {2, 35, 39, 72});
  Mark(g_commonSheet, {186, 501, 210, 525});
  g_sceneId = SceneEnd;
  g_pointerAnimFrame = 7;
  g_pointerShape = 3;
  g_carriedItem = ItemLicence;
  DrawMousePointer();
  EXPECT_EQ(MarksOnPointerRow(), (Marks{{0, still}}));
  EXPECT_EQ(g_pointerAnimFrame, 7);
  EXPECT_EQ(g_pointerShape, 3);

  // A genre icon is copied opaque: its key-coloured background shows over the still pointer.
  const uint16_t genre7 = Mark(g_sceneButtons, {97, 528, 127, 558});
  // Read pixel by pixel, since the opaque copy would fill the pointer's row with key colour. The
  // source is 30 by 30, so offset 29 is its last pixel and offset 30 is background again.
  g_carriedItem = 7;
  screen_.Clear();
  DrawMousePointer();
  EXPECT_EQ(ScreenPixel(g_mouseX, g_mouseY), genre7);
  EXPECT_EQ(ScreenPixel(g_mouseX + 29, g_mouseY + 29), kMagenta565);
  EXPECT_EQ(ScreenPixel(g_mouseX + 30, g_mouseY), kBackground565);
}

TEST_F(PointerTest, CarriedItemsShowTheirIcons) {
  struct Case {
    int32_t kind;
    Rect source;
  };
  const Case cases[] = {
      {57, {186, 501, 210, 525}}, {58, {211, 501, 235, 525}},  {61, {261, 501, 285, 525}}, {62, {286, 501, 310, 525}},
      {63, {311, 501, 335, 525}}, {64, {186, 557, 210, 581}},  {65, {211, 557, 235, 581}}, {66, {236, 557, 260, 581}},
      {67, {261, 557, 285, 581}}, {100, {186, 526, 210, 550}},
  };
  for (const Case& c : cases) {
    const uint16_t colour = Mark(g_commonSheet, c.source);
    screen_.Clear();
    g_carriedItem = c.kind;
    DrawMousePointer();
    EXPECT_EQ(MarksOnPointerRow(), (Marks{{0, colour}})) << c.kind;
  }
}

TEST_F(PointerTest, AFinishedGameShowsItsPlatformsPictures) {
  struct Case {
    int32_t platform, boxVariant;
    Rect icon, box;
  };
  const Case cases[] = {
      {0, 0, {236, 501, 0, 0}, {608, 0, 0, 0}},
      {0, 1, {236, 582, 0, 0}, {755, 8, 0, 0}},
      {1, 0, {286, 557, 0, 0}, {440, 203, 0, 0}},
      {2, 1, {211, 526, 0, 0}, {10, 443, 0, 0}},
  };
  // The record is global and is put back at the end of the test. The checks in between are
  // EXPECTs, which carry on after a failure; an ASSERT would return before the restore.
  const GameRecord saved = g_games[330];
  g_carriedItem = ItemFinishedGame;
  g_carriedItemValue = 330;
  for (const Case& c : cases) {
    g_games[330].platform = c.platform;
    g_games[330].boxVariant = c.boxVariant;
    const uint16_t icon = Mark(g_commonSheet, c.icon);
    const uint16_t box = Mark(g_sceneButtons, c.box);
    g_sceneId = SceneWarehouse;
    screen_.Clear();
    DrawMousePointer();
    EXPECT_EQ(MarksOnPointerRow(), (Marks{{0, icon}})) << c.platform << " " << c.boxVariant;
    g_sceneId = ScenePackaging;
    g_packagingClosed = 0;
    screen_.Clear();
    DrawMousePointer();
    EXPECT_EQ(MarksOnPointerRow(), (Marks{{0, box}})) << c.platform << " " << c.boxVariant;
    g_packagingClosed = 1;
    screen_.Clear();
    DrawMousePointer();
    EXPECT_EQ(MarksOnPointerRow(), Marks{});
  }

  // No picture for a platform or box variant without one, nor for an index outside the records.
  g_sceneId = SceneWarehouse;
  // Each row spoils one thing: the platform, the box variant, or the index on either side. In the
  // last two, record 330 itself holds a valid pair whose icon is marked, so only the index can
  // keep the picture away.
  for (auto [platform, boxVariant, index] : {std::tuple{3, 0, 330}, {0, 2, 330}, {0, 0, 331}, {0, 0, -1}}) {
    g_games[330].platform = platform;
    g_games[330].boxVariant = boxVariant;
    g_carriedItemValue = index;
    screen_.Clear();
    DrawMousePointer();
    EXPECT_EQ(MarksOnPointerRow(), Marks{}) << platform << " " << boxVariant << " " << index;
  }
  g_games[330] = saved;
}

TEST_F(PointerTest, TaskBarsInTheirScenesAndTheLabelEverywhere) {
  // The sheet holds the tiles as first, last, middle, 17 pixels apart, while this array is in
  // drawing order: first, middle, last. On the screen the cells are 16 pixels apart.
  const uint16_t conceptA[3] = {Mark(g_sceneButtons, {325, 487, 0, 0}), Mark(g_sceneButtons, {359, 487, 0, 0}),
                                Mark(g_sceneButtons, {342, 487, 0, 0})};
  const uint16_t developB[3] = {Mark(g_sceneButtons, {51, 68, 0, 0}), Mark(g_sceneButtons, {85, 68, 0, 0}),
                                Mark(g_sceneButtons, {68, 68, 0, 0})};
  g_carriedItem = 16;  // task 2: three cells
  g_sceneId = SceneConcept;
  DrawMousePointer();
  EXPECT_EQ(MarksOnPointerRow(), (Marks{{0, conceptA[0]}, {16, conceptA[1]}, {32, conceptA[2]}}));
  EXPECT_TRUE(ShowsLabel("Task two"));

  screen_.Clear();
  g_carriedItem = 36;  // task 22: six cells of staff group B
  g_sceneId = SceneDevelopment;
  DrawMousePointer();
  EXPECT_EQ(MarksOnPointerRow(), (Marks{{0, developB[0]},
                                        {16, developB[1]},
                                        {32, developB[1]},
                                        {48, developB[1]},
                                        {64, developB[1]},
                                        {80, developB[2]}}));
  EXPECT_TRUE(ShowsLabel("Task 22"));

  screen_.Clear();
  // Outside the scenes that show its bar, a carried task leaves only its label.
  g_sceneId = SceneOffice;
  DrawMousePointer();
  EXPECT_EQ(MarksOnPointerRow(), Marks{});
  EXPECT_TRUE(ShowsLabel("Task 22"));
}

TEST_F(PointerTest, BaseBlockBarOnlyInDevelopmentAndBoundedByTheScreen) {
  const uint16_t first = Mark(g_sceneButtons, {0, 68, 0, 0});
  const uint16_t middle = Mark(g_sceneButtons, {34, 68, 0, 0});
  const uint16_t last = Mark(g_sceneButtons, {17, 68, 0, 0});
  g_carriedItem = ItemBaseBlock;
  struct Case {
    int32_t cells;
    Marks expected;
  };
  // The first and last tiles count among the cells: 4 cells give a first, two middles at 16 and
  // 32, and a last at 48. Zero and negative counts draw no bar, yet the label still appears.
  const Case cases[] = {
      {0, {}},
      {1, {{0, last}}},  // the last tile falls on the first
      {4, {{0, first}, {16, middle}, {32, middle}, {48, last}}},
      {-3, {}},
  };
  g_sceneId = SceneDevelopment;
  for (const Case& c : cases) {
    screen_.Clear();
    g_carriedItemValue = c.cells;
    DrawMousePointer();
    EXPECT_EQ(MarksOnPointerRow(), c.expected) << c.cells;
    EXPECT_TRUE(ShowsLabel("Base block"));
  }

  // A count no plan holds, as a damaged save might bring: the bar runs to the screen's edge.
  screen_.Clear();
  g_mouseX = 700;
  g_carriedItemValue = 2000000000;
  DrawMousePointer();
  // From x 700 the tiles go to 716 and on to 796; the next would start at 812, past the 800-pixel
  // row. The last tile's place lies far beyond the screen, so the bar has no end piece.
  const Marks edge = {{0, first}, {16, middle}, {32, middle}, {48, middle}, {64, middle}, {80, middle}, {96, middle}};
  EXPECT_EQ(MarksOnPointerRow(), edge);

  screen_.Clear();
  g_sceneId = SceneCupboard;
  DrawMousePointer();
  EXPECT_EQ(MarksOnPointerRow(), Marks{});
  EXPECT_TRUE(ShowsLabel("Base block"));
}

TEST_F(PointerTest, BoxPartsShowTheirLargePicturesInThePackagingSceneOnly) {
  const Rect parts[8] = {{616, 205, 0, 0}, {857, 279, 0, 0}, {464, 337, 0, 0}, {604, 336, 0, 0},
                         {18, 4, 0, 0},    {240, 199, 0, 0}, {10, 199, 0, 0},  {469, 3, 0, 0}};
  for (int i = 0; i < 8; ++i) {
    const uint16_t colour = Mark(g_sceneButtons, parts[i]);
    // The eight part kinds are consecutive, so the order of the table above is the order of the
    // kinds.
    g_carriedItem = ItemBoxPart1 + i;
    g_sceneId = ScenePackaging;
    screen_.Clear();
    DrawMousePointer();
    EXPECT_EQ(MarksOnPointerRow(), (Marks{{0, colour}})) << g_carriedItem;
    g_sceneId = SceneMachines;
    screen_.Clear();
    DrawMousePointer();
    EXPECT_EQ(MarksOnPointerRow(), Marks{}) << g_carriedItem;
  }
}

}  // namespace
