// What the street shows of its life, checked by the pixels it leaves on the screen and by the draws
// it takes: the rain, the lights, the kiosk's sign, the sale labels, the pick mode and the person
// window. The sheets are test sheets whose pictures are painted in colours that name them.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/input.h"
#include "engine/pointer.h"
#include "engine/random.h"
#include "engine/scene_ids.h"
#include "engine/scene_values.h"
#include "engine/surfaces.h"
#include "state/records.h"
#include "street/street.h"
#include "street/street_regions.h"
#include "street/street_steps.h"
#include "tests/support/drawing_support.h"
#include "tests/support/test_support.h"

using namespace support;

namespace {

// The colour of each street picture in the test sheets; never the key or the background.
uint16_t Colour(int32_t picture) { return static_cast<uint16_t>(0x2000 + 13 * picture); }

class StreetLifeTest : public ::testing::Test {
 protected:
  StreetLifeTest()
      : common_(&g_commonSheet, MakeKeyedSheet(1200, 768)), front_(&g_sceneSheetA, MakeKeyedSheet(800, 800)) {
    ZeroPersistedState();
    g_sceneId = SceneStreetView;
    g_sceneLoaded = 1;
    g_cameraX = 64;
    g_framesPerClockStep = kNormalFramesPerClockStep;
    for (int32_t id = 0; id < StreetPictureCount; ++id) {
      const SheetRegion& r = StreetRegion(id);
      Surface* sheet = r.surfaceId == SurfaceCommon        ? common_.sheet()
                       : r.surfaceId == SurfaceSceneSheetA ? front_.sheet()
                                                           : nullptr;
      if (sheet) PaintRect(sheet, r.source.left, r.source.top, r.source.right, r.source.bottom, Colour(id));
    }
    for (FigureRecord& f : g_figures) f.x = f.targetX = f.y = f.targetY = -100;
  }
  ~StreetLifeTest() override { g_sceneId = SceneStart; }

  // Pixels of the screen rectangle that show a picture.
  static int Showing(int32_t picture, int left, int top, int right, int bottom) {
    const std::vector<uint16_t> pixels = ScreenRectPixels(left, top, right, bottom);
    return static_cast<int>(std::count(pixels.begin(), pixels.end(), Colour(picture)));
  }
  static bool ShowsAt(int32_t picture, int x, int y) { return ScreenPixel(x, y) == Colour(picture); }
  static int PixelsOf(uint16_t colour, int left, int top, int right, int bottom) {
    const std::vector<uint16_t> pixels = ScreenRectPixels(left, top, right, bottom);
    return static_cast<int>(std::count(pixels.begin(), pixels.end(), colour));
  }

  ScreenFixture screen_;
  SheetSlot common_;
  SheetSlot front_;
};

// ---- rain ----

TEST_F(StreetLifeTest, TheShowerStartsOnceInFiveThousandInEveryScene) {
  struct Case {
    const char* what;
    int32_t scene;
    std::vector<int32_t> draws;
    int32_t wantFramesLeft;
  };
  const Case cases[] = {
      {"no shower: one draw", SceneStreetView, {49}, 0},
      {"a shower in the office, not counted there", SceneOffice, {50, 6999}, 9999},
      {"the shortest shower", SceneBank, {5050, 7000}, 3000},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    g_sceneId = c.scene;
    g_rainFramesLeft = 0;
    ScriptedDraws draws(c.draws);
    UpdateRain();
    EXPECT_EQ(g_rainFramesLeft, c.wantFramesLeft);
    EXPECT_EQ(draws.taken(), c.draws.size());
  }
  // While it rains, another scene neither draws nor counts down.
  g_sceneId = SceneOffice;
  ScriptedDraws none({});
  for (int i = 0; i < 5; ++i) UpdateRain();
  EXPECT_EQ(g_rainFramesLeft, 3000);
}

TEST_F(StreetLifeTest, DropsFallFiveAndRestartBelowRow570OneFrameInFive) {
  for (RainDropRecord& d : g_rainDrops) d = {10, 100, 0};
  g_rainDrops[0] = {100, 571, 0};  // restarts on a 1
  g_rainDrops[1] = {200, 570, 0};  // not yet below row 570
  g_rainDrops[2] = {300, 600, 0};  // below, but the draw is not 1
  g_cameraX = 1500;                // drops do not scroll
  g_rainFramesLeft = 2;
  // One draw a drop: drop 0 draws 6 (6 % 5 is 1) and then its new x, drop 1 a 1, the rest 0.
  std::vector<int32_t> script = {6, 437, 1};
  script.resize(101, 0);
  ScriptedDraws draws(script);
  UpdateRain();
  EXPECT_EQ(draws.taken(), 101u);
  EXPECT_EQ(g_rainFramesLeft, 1);
  EXPECT_EQ(g_rainDrops[0].x, 437);
  EXPECT_EQ(g_rainDrops[0].y, 5);
  EXPECT_EQ(g_rainDrops[1].y, 575);
  EXPECT_EQ(g_rainDrops[2].y, 605);
  EXPECT_EQ(g_rainDrops[3].y, 105);
  // Each 2 x 2 drop at its screen point, opaque.
  EXPECT_EQ(Showing(StreetRainDrop, 437, 5, 439, 7), 4);
  EXPECT_EQ(Showing(StreetRainDrop, 10, 105, 12, 107), 4);
  EXPECT_EQ(Showing(StreetRainDrop, 200, 575, 202, 577), 4);
}

// ---- lights and the sign ----

TEST_F(StreetLifeTest, ALightIsLitForItsDrawAbove50) {
  struct Case {
    int light;
    int32_t camera, draw;
    int wantLit;
  };
  const Case cases[] = {{1, 64, 51, 1}, {1, 64, 99, 49}, {1, 64, 50, 0}, {5, 2000, 99, 49}, {0, 2272, 75, 25}};
  for (const Case& c : cases) {
    SCOPED_TRACE("light " + std::to_string(c.light) + " draws " + std::to_string(c.draw));
    g_cameraX = c.camera;
    for (int32_t& t : g_lampTimers) t = 10000;  // the other lights draw no timer and are lit elsewhere
    g_lampTimers[c.light] = 0;
    const StreetLight& light = kStreetLights[c.light];
    const int32_t picture = light.fromCommonSheet ? StreetLitWindow : StreetLightHead;
    ScriptedDraws draws({c.draw});
    int lit = 0;
    for (int frame = 0; frame < std::max(c.draw, 1); ++frame) {
      screen_.Clear();
      UpdateStreetLamps();
      lit += ShowsAt(picture, light.x - c.camera + 1, light.y + 1);
    }
    EXPECT_EQ(lit, c.wantLit);
    EXPECT_EQ(g_lampTimers[c.light], 0);
  }
}

TEST_F(StreetLifeTest, TheSignRunsForwardsAndBackInSeventyTwoFrames) {
  g_cameraX = 1000;
  g_signFrame = 0;
  g_signReverse = 0;
  // Positions 1..35, then 35 down to 0, then 0 once more: both ends twice.
  std::vector<int> positions;
  for (int p = 1; p <= 35; ++p) positions.push_back(p);
  for (int p = 35; p >= 0; --p) positions.push_back(p);
  positions.push_back(0);
  ASSERT_EQ(positions.size(), 72u);
  int longestLastImage = 0, run = 0;
  for (int frame = 0; frame < 144; ++frame) {
    SCOPED_TRACE("frame " + std::to_string(frame));
    screen_.Clear();
    UpdateAnimatedSign();
    const int32_t image = StreetFirstSignImage + positions[frame % 72] / 6;
    EXPECT_EQ(Showing(image, 289, 317, 312, 333), 23 * 16);
    run = image == StreetFirstSignImage + 5 ? run + 1 : 0;
    longestLastImage = std::max(longestLastImage, run);
  }
  EXPECT_EQ(longestLastImage, 12);
}

// ---- sale labels ----

TEST_F(StreetLifeTest, SaleLabelsRiseAgeAndAreFreed) {
  g_cameraX = 1000;
  g_salePopups[0] = {2900, 1402, 256, 0, OwnerPlayer};
  g_salePopups[3] = {55, 1500, 300, 298, OwnerRival2};
  g_salePopups[4] = {0, 1600, 300, 0, OwnerRival1};  // free
  UpdateSalePopups();
  // The owner's tag at the label's point, the amount in yellow over it from (+17, +2), with no
  // shadow; a free entry shows nothing.
  constexpr uint16_t kYellow565 = 0xFFE0;
  EXPECT_TRUE(ShowsAt(StreetFirstSaleTag, 402, 256));
  EXPECT_TRUE(ShowsAt(StreetFirstSaleTag, 482, 275));
  EXPECT_GT(Showing(StreetFirstSaleTag, 402, 256, 483, 276), 81 * 20 / 2);
  EXPECT_GT(PixelsOf(kYellow565, 419, 258, 470, 276), 10);
  EXPECT_EQ(PixelsOf(kYellow565, 402, 256, 419, 276), 0);
  EXPECT_EQ(PixelsOf(0x0000, 402, 256, 483, 280), 0);
  EXPECT_TRUE(ShowsAt(StreetFirstSaleTag + 2, 500, 300));
  EXPECT_GT(PixelsOf(kYellow565, 517, 302, 560, 320), 5);
  EXPECT_EQ(Showing(StreetFirstSaleTag + 1, 600, 300, 681, 320), 0);
  EXPECT_EQ(g_salePopups[0].y, 255);
  EXPECT_EQ(g_salePopups[0].age, 1);
  EXPECT_EQ(g_salePopups[4].age, 0);
  UpdateSalePopups();
  // Freed at age 300, its owner kept.
  const SalePopupRecord freed{0, 0, 0, 0, OwnerRival2};
  EXPECT_EQ(std::vector<int32_t>({g_salePopups[3].amount, g_salePopups[3].x, g_salePopups[3].y, g_salePopups[3].age,
                                  g_salePopups[3].owner}),
            std::vector<int32_t>({freed.amount, freed.x, freed.y, freed.age, freed.owner}));
  // At the fast speed a label rises three pixels a frame.
  g_framesPerClockStep = kFastFramesPerClockStep;
  UpdateSalePopups();
  EXPECT_EQ(g_salePopups[0].y, 251);
  // Behind another scene the labels neither rise nor age.
  g_sceneId = SceneOffice;
  UpdateStreetView();
  EXPECT_EQ(g_salePopups[0].y, 251);
  EXPECT_EQ(g_salePopups[0].age, 3);
}

// ---- pick mode and the person window ----

TEST_F(StreetLifeTest, PickModeOpensTheLowestFigureUnderThePointer) {
  g_pickPersonMode = 1;
  g_cameraX = 1000;
  g_mouseX = 400;
  g_mouseY = 380;  // world point (1400, 380)
  g_figures[7].x = 1390;
  g_figures[7].y = 400;
  g_figures[4].x = 1368;  // 32 left of the pointer: still under it
  g_figures[4].y = 348;
  g_figures[3].x = 1401;  // right of the pointer's world x: not under it
  g_figures[3].y = 380;
  g_figures[99].x = 1400;
  g_figures[99].y = 380;
  g_leftClick = 1;
  UpdatePersonPick();
  EXPECT_EQ(g_personWindowOpen, 1);
  EXPECT_EQ(g_personWindowFigure, 4);
  EXPECT_EQ(g_pointerShape, 1);
  EXPECT_EQ(g_leftClick, 0);

  // A press on an empty spot opens nothing, and the press never reaches the street.
  g_personWindowOpen = 0;
  g_pointerShape = 0;
  g_mouseX = 100;
  g_leftClick = 1;
  UpdatePersonPick();
  EXPECT_EQ(g_personWindowOpen, 0);
  EXPECT_EQ(g_pointerShape, 0);
  EXPECT_EQ(g_leftClick, 0);
  EXPECT_EQ(g_pickPersonMode, 1);

  // Any other scene ends the mode.
  g_sceneId = SceneOffice;
  g_leftClick = 1;
  UpdatePersonPick();
  EXPECT_EQ(g_pickPersonMode, 0);
  EXPECT_EQ(g_leftClick, 1);
}

TEST_F(StreetLifeTest, TheWindowIsDraggedWithTheRightButtonAndStaysOnTheScreen) {
  struct Case {
    const char* what;
    int32_t x, y, mouseX, mouseY, rightClick;
    int32_t wantX, wantY;
  };
  const Case cases[] = {
      {"centred on the pointer", 100, 100, 300, 200, 1, 200, 75},
      {"against the top-left corner", 0, 0, 50, 60, 1, 0, 0},
      {"against the bottom-right corner", 600, 280, 790, 525, 1, 600, 280},
      {"the pointer on the window's far corner", 100, 100, 300, 350, 1, 200, 225},
      {"the pointer beside the window", 100, 100, 301, 200, 1, 100, 100},
      {"the right button released", 100, 100, 300, 200, 2, 100, 100},
      {"a saved place off the screen", 900, -40, 0, 0, 0, 600, 0},
  };
  g_personWindowFigure = 3;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    g_personWindowOpen = 1;
    g_personWindowX = c.x;
    g_personWindowY = c.y;
    g_mouseX = c.mouseX;
    g_mouseY = c.mouseY;
    g_rightClick = c.rightClick;
    UpdatePersonWindow();
    EXPECT_EQ(g_personWindowX, c.wantX);
    EXPECT_EQ(g_personWindowY, c.wantY);
  }
  g_rightClick = 0;
}

TEST_F(StreetLifeTest, TheCloseBoxShowsPressedAndClosesOnTheRelease) {
  g_personWindowFigure = 3;
  g_personWindowOpen = 1;
  g_personWindowX = 100;
  g_personWindowY = 50;
  g_mouseX = 100 + 180;
  g_mouseY = 50 + 15;
  g_personWindowClick = 1;
  g_leftClick = 1;
  UpdatePersonWindow();
  EXPECT_EQ(g_personWindowOpen, 1);
  EXPECT_EQ(g_leftClick, 0);
  EXPECT_EQ(Showing(StreetPersonWindowClosePressed, 272, 54, 295, 96), 23 * 42);
  screen_.Clear();
  g_personWindowClick = 2;
  UpdatePersonWindow();
  EXPECT_EQ(g_personWindowOpen, 0);
  EXPECT_EQ(g_personWindowClick, 0);
  EXPECT_EQ(Showing(StreetPersonWindowClosePressed, 272, 54, 295, 96), 0);
  // The rest of the window is still drawn in the frame that closes it.
  EXPECT_GT(Showing(StreetPersonWindow, 100, 50, 300, 300), 200 * 250 / 2);
  // A press beside the box (x 173 is outside its area) does nothing.
  g_personWindowOpen = 1;
  g_mouseX = 100 + 173;
  g_personWindowClick = 2;
  UpdatePersonWindow();
  EXPECT_EQ(g_personWindowOpen, 1);
}

TEST_F(StreetLifeTest, TheWindowShowsTheFiguresGenrePlatformAndErrand) {
  struct Case {
    const char* what;
    int32_t genre, platform, errand;
    int wantGenreTile, wantPlatform, wantErrandIcon;  // picture ids, -1 for none
  };
  const Case cases[] = {
      {"genre 1, platform 0, the bank", 1, 0, ErrandBank, StreetFirstGenreTile, StreetFirstPlatformPicture,
       StreetFirstErrandIcon},
      {"genre 14, platform 1, marketing", 14, 1, ErrandMarketing, StreetFirstGenreTile + 13,
       StreetFirstPlatformPicture + 1, StreetFirstErrandIcon + 8},
      {"genre 15, platform 2, no errand", 15, 2, ErrandNone, -1, -1, -1},
  };
  g_personWindowX = 0;
  g_personWindowY = 0;
  g_mouseX = 700;
  g_mouseY = 400;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    screen_.Clear();
    FigureRecord& f = g_figures[50];
    f.favouriteGenre = c.genre;
    f.preferredPlatform = c.platform;
    f.errand = c.errand;
    f.look = 15;
    g_personWindowFigure = 50;
    g_personWindowOpen = 1;
    UpdatePersonWindow();
    for (int g = 0; g < 14; ++g) {
      EXPECT_EQ(Showing(StreetFirstGenreTile + g, 23, 60, 55, 92),
                StreetFirstGenreTile + g == c.wantGenreTile ? 32 * 32 : 0);
    }
    for (int p = 0; p < 2; ++p) {
      EXPECT_EQ(Showing(StreetFirstPlatformPicture + p, 114, 120, 184, 190),
                StreetFirstPlatformPicture + p == c.wantPlatform ? 70 * 70 : 0);
    }
    for (int e = 0; e < 9; ++e) {
      EXPECT_EQ(Showing(StreetFirstErrandIcon + e, 109, 45, 163, 82),
                StreetFirstErrandIcon + e == c.wantErrandIcon ? 54 * 37 : 0);
    }
  }
  // A figure outside 3..99 (a damaged save) closes the window.
  g_personWindowFigure = 100;
  UpdatePersonWindow();
  EXPECT_EQ(g_personWindowOpen, 0);
}

}  // namespace
