// The office, the cupboard, the mission note and the share board on their own, with the state
// zeroed and small pictures of their own where a test looks at what is drawn.
#include <gtest/gtest.h>

#include <cstring>

#include <string>
#include <vector>

#include "clock/statusbar.h"
#include "engine/input.h"
#include "engine/pointer.h"
#include "engine/scene_ids.h"
#include "engine/scene_table_types.h"
#include "engine/scene_values.h"
#include "engine/surfaces.h"
#include "engine/text.h"
#include "engine/textblock.h"
#include "engine/uses_from_above.h"
#include "office/office.h"
#include "state/missions.h"
#include "state/records.h"
#include "tests/support/drawing_support.h"
#include "tests/support/folders.h"
#include "tests/support/scene_mouse.h"
#include "tests/support/test_support.h"

namespace {

// A frame of the scene g_sceneId names: the office's objects switch scenes under the mouse.
void RunSceneOfItsId() { FindSceneRow(g_sceneId)->handler(); }

class OfficeScenesTest : public support::EngineTest, protected support::SceneMouse<RunSceneOfItsId> {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    support::ZeroPersistedState();
    g_showAllHints = 0;
    g_sceneId = SceneOffice;
    g_sceneLoaded = 0;
    Point({5, 5});
    RunOfficeScene();
  }
  support::TempFolder work_;
};

TEST_F(OfficeScenesTest, TheLampIsHitOnItsInclusiveEdges) {
  const struct {
    int32_t x, y;
    int32_t lampOn;
  } cases[] = {{467, 300, 0}, {468, 300, 1}, {493, 300, 1}, {494, 300, 0},
               {480, 257, 0}, {480, 258, 1}, {480, 331, 1}, {480, 332, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.x) + "," + std::to_string(c.y));
    g_officeOverlayOn = 0;
    Tap({c.x, c.y});
    EXPECT_EQ(g_officeOverlayOn, c.lampOn);
    EXPECT_EQ(g_sceneId, SceneOffice);
  }
  const support::Spot lamp = support::ControlSpot(SceneOffice, "the desk lamp");
  Tap(lamp);
  EXPECT_EQ(g_officeOverlayOn, 1);
  Tap(lamp);  // a second press switches it off
  EXPECT_EQ(g_officeOverlayOn, 0);
}

TEST_F(OfficeScenesTest, EachObjectLeadsToItsScreen) {
  const struct {
    const char* what;
    int32_t x, y;
    int32_t scene, loaded, returnScene, dialog;
  } cases[] = {
      {"laptop", 518, 229, SceneLaptop, 0, SceneOffice, 0},
      {"discard box", 590, 392, SceneOffice, 1, 0, DialogDiscardBox},
      {"note", 400, 280, SceneMissionGoal, 1, 0, 0},
      {"share chart", 466, 236, SceneMarketShare, 0, 0, 0},
      {"personnel door", 661, 295, ScenePersonnelOffice, 0, SceneOffice, 0},
      {"cupboard", 593, 240, SceneCupboard, 1, 0, 0},
      {"concept board", 0, 182, SceneConcept, 0, 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    g_sceneId = SceneOffice;
    g_sceneLoaded = 1;
    g_returnScene = 0;
    g_openDialog = 0;
    g_popupClick = 1;
    Point({c.x, c.y});
    g_leftClick = 1;
    g_rightClick = 1;  // cleared by the action: the office is not left for the street as well
    RunOfficeScene();
    EXPECT_EQ(g_sceneId, c.scene);
    EXPECT_EQ(g_sceneLoaded, c.loaded);
    EXPECT_EQ(g_returnScene, c.returnScene);
    EXPECT_EQ(g_openDialog, c.dialog);
    EXPECT_EQ(g_leftClick, 0);
    EXPECT_EQ(g_rightClick, 0);
    if (c.dialog != 0) {
      EXPECT_EQ(g_popupClick, 0);
    }
  }
}

// The room ends at the status bar: a right press above it walks out, on the bar it is the bar's.
TEST_F(OfficeScenesTest, ARightPressAboveTheStatusBarWalksOutOfTheOffice) {
  const struct {
    int32_t y;
    bool walksOut;
  } cases[] = {{100, true}, {529, true}, {530, false}, {590, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.y);
    g_sceneId = SceneOffice;
    g_sceneLoaded = 1;
    g_figures[kPlayerFigure].buildingRoute = 1;
    RightPress({700, c.y});
    EXPECT_EQ(g_sceneId, c.walksOut ? SceneStreetView : SceneOffice);
    EXPECT_EQ(g_sceneLoaded, c.walksOut ? 0 : 1);
    EXPECT_EQ(g_figures[kPlayerFigure].buildingRoute, c.walksOut ? 2 : 1);
  }
}

// A right press on a letter in the status bar's mailbox throws it away unread, in the office as in
// every room: the office's frame and then the status bar's mailbox, in the frame's order.
TEST_F(OfficeScenesTest, ALetterThrownAwayInTheOfficeGoesAndThePlayerStays) {
  const MailSlot& slot = kMailSlots[4];
  g_mailbox[4] = {1, 26};
  g_figures[kPlayerFigure].buildingRoute = 1;
  Point({slot.x + 10, slot.y + 10});
  g_rightClick = 1;
  RunOfficeScene();
  UpdateMailbox();
  g_rightClick = 0;
  EXPECT_EQ(g_mailbox[4].used, 0) << "the letter is gone";
  EXPECT_EQ(g_openLetter, 0) << "unread";
  EXPECT_EQ(g_sceneId, SceneOffice);
  EXPECT_EQ(g_sceneLoaded, 1);
  EXPECT_EQ(g_figures[kPlayerFigure].buildingRoute, 1);
}

// The office's two sheets written as small pictures, so that the trips can be watched keeping them.
TEST_F(OfficeScenesTest, TheNoteAndTheCupboardKeepTheOfficeSheetsAndItsFan) {
  support::WriteBmp24(work_.path() + "/Grafik/buero.bmp", 800, 530, [](int, int) { return 0x806040u; });
  support::WriteBmp24(work_.path() + "/Grafik/bueroanim.bmp", 566, 587, [](int, int) { return 0x204060u; });
  g_sceneLoaded = 0;
  RunOfficeScene();
  Surface* const background = g_sceneBackground;
  Surface* const buttons = g_sceneButtons;
  ASSERT_NE(background, nullptr);
  ASSERT_NE(buttons, nullptr);
  for (const char* object : {"the mission note", "the cupboard"}) {
    g_sceneAnimFrame = 2;
    g_sceneAnimTimer = 0;
    Tap(support::ControlSpot(SceneOffice, object));
    ASSERT_NE(g_sceneId, SceneOffice);
    RunSceneOfItsId();  // the next frame, already the new scene
    EXPECT_EQ(g_sceneBackground, background);
    EXPECT_EQ(g_sceneButtons, buttons);
    EXPECT_EQ(g_sceneAnimFrame, 2);
    RightPress(support::kAboveTheBar);
    EXPECT_EQ(g_sceneId, SceneOffice);
    EXPECT_EQ(g_sceneLoaded, 1);
    EXPECT_EQ(g_sceneBackground, background);
  }
  // The fan shows a new frame every fourth frame and starts again after the fourth.
  g_sceneAnimFrame = 3;
  g_sceneAnimTimer = 4;
  RunOfficeScene();
  EXPECT_EQ(g_sceneAnimFrame, 0);
  EXPECT_EQ(g_sceneAnimTimer, 0);
}

class CupboardTest : public OfficeScenesTest {
 protected:
  void SetUp() override {
    OfficeScenesTest::SetUp();
    g_sceneId = SceneCupboard;
    g_sceneLoaded = 1;
  }
};

TEST_F(CupboardTest, StoresTheKindsItKeepsInAnEmptyCell) {
  const struct {
    int32_t kind;
    bool kept;
  } cases[] = {{56, false}, {57, true},  {58, true},   {59, false}, {60, true},
               {67, true},  {100, true}, {101, false}, {108, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.kind);
    g_cupboardKinds[1][2] = 0;
    g_cupboardValues[1][2] = 0;
    g_carriedItem = c.kind;
    g_carriedItemValue = 77;
    Tap({584 + 25 + 3, 163 + 50 + 3});  // cell (1, 2)
    if (c.kept) {
      EXPECT_EQ(g_cupboardKinds[1][2], c.kind - 56);
      EXPECT_EQ(g_cupboardValues[1][2], 77);
      EXPECT_EQ(g_carriedItem, 0);
      EXPECT_EQ(g_carriedItemValue, 0);
    } else {
      EXPECT_EQ(g_cupboardKinds[1][2], 0);
      EXPECT_EQ(g_carriedItem, c.kind);
    }
  }
}

TEST_F(CupboardTest, OnePressStoresOrTakesButNeverSwaps) {
  // Stored: the hand is empty afterwards, yet the same press does not take the item back.
  g_carriedItem = ItemLicence;
  g_carriedItemValue = 82;
  Tap({600, 170});
  EXPECT_EQ(g_cupboardKinds[0][0], 1);
  EXPECT_EQ(g_carriedItem, 0);
  // A filled cell with something in the hand: nothing changes.
  g_carriedItem = ItemSabotageShare;
  g_carriedItemValue = 5;
  Tap({600, 170});
  EXPECT_EQ(g_cupboardKinds[0][0], 1);
  EXPECT_EQ(g_cupboardValues[0][0], 82);
  EXPECT_EQ(g_carriedItem, ItemSabotageShare);
  // Taken into an empty hand; the sabotage tool comes back with the value it was stored with.
  Tap({610, 200});  // cell (1, 1) takes the tool
  g_carriedItem = 0;
  g_carriedItemValue = 0;
  Tap({600, 170});
  EXPECT_EQ(g_carriedItem, ItemLicence);
  EXPECT_EQ(g_carriedItemValue, 82);
  EXPECT_EQ(g_cupboardKinds[0][0], 0);
  EXPECT_EQ(g_cupboardValues[0][0], 0);
  g_carriedItem = 0;
  Tap({610, 200});
  EXPECT_EQ(g_carriedItem, ItemSabotageShare);
  EXPECT_EQ(g_carriedItemValue, 5);
  // An empty cell and an empty hand: nothing.
  g_carriedItem = 0;
  Tap({610, 200});
  EXPECT_EQ(g_carriedItem, 0);
}

TEST_F(CupboardTest, TheGridEndsAtItsInclusiveEdges) {
  const struct {
    int32_t x, y;
    int32_t col, row;  // -1: outside
  } cases[] = {{583, 170, -1, -1}, {584, 170, 0, 0}, {708, 170, 4, 0}, {709, 170, -1, -1},
               {600, 162, -1, -1}, {600, 163, 0, 0}, {600, 312, 0, 5}, {600, 313, -1, -1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.x) + "," + std::to_string(c.y));
    for (auto& column : g_cupboardKinds)
      for (int32_t& cell : column) cell = 0;
    g_carriedItem = ItemConcept;
    g_carriedItemValue = 3;
    Tap({c.x, c.y});
    if (c.col < 0) {
      EXPECT_EQ(g_carriedItem, ItemConcept);
    } else {
      EXPECT_EQ(g_cupboardKinds[c.col][c.row], 2);
    }
  }
}

TEST_F(CupboardTest, OnlyARightPressAboveTheStatusBarReturns) {
  RightPress(support::kOnTheBar);
  EXPECT_EQ(g_sceneId, SceneCupboard);
  RightPress(support::kAboveTheBar);
  EXPECT_EQ(g_sceneId, SceneOffice);
  EXPECT_EQ(g_sceneLoaded, 1);
}

// The note of mission 14 and of the free game: the title and 20 lines of the mission's block, black
// only, on an empty screen (no pictures are written), as they would be drawn by hand.
TEST_F(OfficeScenesTest, TheNoteShowsTheTwentyLinesOfTheMissionsBlock) {
  std::string goals;
  for (int n = 1; n <= 320; ++n) goals += "goal" + std::to_string(n) + "xx\n";
  work_.Write("text/missionsziel.txt", goals);
  work_.Write("text/sonstiges.txt", support::TextFileLines({{194, "Your mission"}}));
  for (const auto& [mission, first] : {std::pair{14, 295}, std::pair{0, 1}, std::pair{1, 22}}) {
    SCOPED_TRACE(mission);
    g_mission = mission;
    g_sceneId = SceneMissionGoal;
    g_sceneLoaded = 1;
    support::PaintRect(g_backBuffer, 0, 0, 800, 600, support::kBackground565);
    Point({5, 5});
    g_leftClick = 1;  // a left click does nothing here
    RunMissionGoalScene();
    EXPECT_EQ(g_leftClick, 1);
    g_leftClick = 0;
    const std::vector<uint16_t> drawn = support::ScreenRectPixels(312, 160, 640, 530);
    support::PaintRect(g_backBuffer, 0, 0, 800, 600, support::kBackground565);
    {
      TextBlock text(0x000000, g_fontArial20Bold);
      text.Text(430, 183, "Your mission");
      text.Font(g_fontArial16);
      for (int k = 0; k < 20; ++k) text.Text(346, 220 + 15 * k, ("goal" + std::to_string(first + k)).c_str());
    }
    EXPECT_TRUE(support::ScreenRectPixels(312, 160, 640, 530) == drawn);
  }
  RightPress(support::kOnTheBar);
  EXPECT_EQ(g_sceneId, SceneMissionGoal);
  RightPress(support::kAboveTheBar);
  EXPECT_EQ(g_sceneId, SceneOffice);
}

// The share board: bars 137 pixels high at most, from a sheet of one colour, and the percentages of
// the histories' last day, the board's middle column the second rival's.
TEST_F(OfficeScenesTest, TheShareBoardShowsTheLastDaysShares) {
  work_.Write("text/sonstiges.txt", support::TextFileLines({{193, "Market shares"}}));
  support::WriteBmp24(work_.path() + "/Grafik/image B1.bmp", 210, 330, [](int, int) { return 0x00FF00u; });
  const uint16_t kBar = 0x07E0;
  const struct {
    int32_t player, rival1, rival2;
    int32_t heights[3];  // left, middle, right
    const char* percents[3];
  } cases[] = {
      {68, 66, 66, {46, 45, 45}, {"34", "33", "33"}},
      {80, 80, 40, {54, 27, 54}, {"40", "20", "40"}},
      {200, 0, 0, {137, 0, 0}, {"100", "0", "0"}},
      {-50, 400, 0, {0, 0, 137}, {"-25", "0", "200"}},  // a damaged history: the bars stay on the board
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.player);
    g_playerShareHistory[35] = c.player;
    g_rival1ShareHistory[35] = c.rival1;
    g_rival2ShareHistory[35] = c.rival2;
    g_playerShareHistory[34] = g_rival1ShareHistory[34] = g_rival2ShareHistory[34] = 100;  // yesterday's
    g_sceneId = SceneMarketShare;
    g_sceneLoaded = 0;
    g_marketShareView = 0;
    support::PaintRect(g_backBuffer, 0, 0, 800, 600, support::kBackground565);
    RunMarketShareScene();
    EXPECT_EQ(g_marketShareView, 3);
    const int32_t columnX[3] = {200, 310, 420};
    for (int i = 0; i < 3; ++i) {
      int height = 0;
      for (int y = 200; y < 400; ++y) height += support::ScreenPixel(columnX[i], y) == kBar;
      EXPECT_EQ(height, c.heights[i]) << i;
      if (c.heights[i] > 0) {
        EXPECT_EQ(support::ScreenPixel(columnX[i], 389), kBar);
      }
    }
    const std::vector<uint16_t> drawn = support::ScreenRectPixels(190, 400, 500, 430);
    support::PaintRect(g_backBuffer, 190, 400, 500, 430, support::kBackground565);
    {
      TextBlock text(0x000000, g_fontArial20Bold);
      // Each percent with its sign in the middle of its bar.
      const int32_t middleX[3] = {211, 322, 435};
      for (int i = 0; i < 3; ++i) text.TextCentredOn(middleX[i], 407, (std::string(c.percents[i]) + "%").c_str());
    }
    EXPECT_TRUE(support::ScreenRectPixels(190, 400, 500, 430) == drawn);
  }
  RightPress(support::kOnTheBar);
  EXPECT_EQ(g_sceneId, SceneMarketShare);
  RightPress(support::kAboveTheBar);
  EXPECT_EQ(g_sceneId, SceneOffice);
  EXPECT_EQ(g_sceneLoaded, 0);
}

}  // namespace
