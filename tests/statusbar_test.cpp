#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "clock/bank.h"
#include "clock/clock.h"
#include "clock/statements.h"
#include "clock/statusbar.h"
#include "development/development.h"
#include "dialogs/dialogs.h"
#include "engine/frame.h"
#include "engine/input.h"
#include "engine/pointer.h"
#include "engine/scene_ids.h"
#include "engine/scene_values.h"
#include "engine/surfaces.h"
#include "platform/platform.h"
#include "state/records.h"
#include "tests/support/drawing_support.h"
#include "tests/support/scene_mouse.h"
#include "tests/support/test_support.h"

namespace {

// An in-game frame of the status bar in the office, with the state zeroed and the clock far from
// a day change; the pointer parks outside the bar.
class StatusBarTest : public support::EngineTest, protected support::SceneMouse<UpdateStatusBarAndClock> {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    support::ZeroPersistedState();
    g_sceneId = SceneOffice;
    g_year = 1984;
    g_dayOfYear = 100;
    g_hour = 10;
    g_framesPerClockStep = kNormalFramesPerClockStep;
    g_noEventSlowdown = g_fewerLetters = g_noMonthlyStatement = 0;
    CloseDialogLetterAndPopups();
    Point({10, 10});
  }
};

TEST_F(StatusBarTest, GridPicksUpAndDrops) {
  g_inventoryKinds[1][0] = ItemLicence - kGridKindOffset;
  g_inventoryValues[1][0] = 42;
  // A dialog is open: only the dialog's click state is raised, and the grid still answers it.
  g_openDialog = DialogBuyMachine;
  Point({281 + 26, 544});
  g_popupClick = 1;
  UpdateItemGrid();
  EXPECT_EQ(g_carriedItem, ItemLicence);
  EXPECT_EQ(g_carriedItemValue, 42);
  EXPECT_EQ(g_inventoryKinds[1][0], 0);
  EXPECT_EQ(g_popupClick, 0);

  // Dropped into the cell at the lower right.
  Point({280 + 26 * 2 + 5, 543 + 25 + 5});
  g_popupClick = 1;
  UpdateItemGrid();
  EXPECT_EQ(g_carriedItem, ItemNone);
  EXPECT_EQ(g_inventoryKinds[2][1], ItemLicence - kGridKindOffset);
  EXPECT_EQ(g_inventoryValues[2][1], 42);

  // Items that never go into the grid, and a full cell, leave everything as it was.
  g_openDialog = 0;
  for (int32_t item : {int32_t{ItemBaseBlock}, int32_t{ItemGenreFirst}, int32_t{ItemTaskFirst}, int32_t{ItemBoxPart1},
                       int32_t{ItemBoxPart0}}) {
    g_carriedItem = item;
    g_carriedItemValue = 3;
    Point({285, 548});
    g_leftClick = 1;
    UpdateItemGrid();
    EXPECT_EQ(g_carriedItem, item);
    EXPECT_EQ(g_inventoryKinds[0][0], 0) << item;
    EXPECT_EQ(g_leftClick, 1) << item;
  }
  g_carriedItem = ItemConcept;
  Point({280 + 26 * 2 + 5, 543 + 25 + 5});
  UpdateItemGrid();
  EXPECT_EQ(g_carriedItem, ItemConcept);
  EXPECT_EQ(g_inventoryKinds[2][1], ItemLicence - kGridKindOffset);
}

TEST_F(StatusBarTest, OpeningALetterMovesThePileUp) {
  g_mailbox[0] = {1, 25};
  g_mailbox[6] = {1, 29};
  g_mailbox[12] = {1, 30};
  g_mailbox[1] = {1, 12};
  LeftFrame({kMailSlots[0].area.left + 5, kMailSlots[0].area.top + 5}, 1);
  EXPECT_EQ(g_openLetter, 25);
  EXPECT_EQ(g_openDialog, DialogModalLock);
  EXPECT_EQ(g_leftClick, 0);
  // The same frame closes the gap: the column moves forward by one entry.
  EXPECT_EQ(g_mailbox[0].letterId, 29);
  EXPECT_EQ(g_mailbox[6].letterId, 30);
  EXPECT_EQ(g_mailbox[12].used, 0);

  // The close box acts on the release, and not while the month statement is open.
  Point({520, 425});
  g_leftClick = 0;
  g_showClosedStatement = 1;
  g_popupClick = 2;
  UpdateLetterPanel();
  EXPECT_EQ(g_openLetter, 25);
  g_showClosedStatement = 0;
  g_openDialog = DialogSabotageRoomC;
  UpdateLetterPanel();
  EXPECT_EQ(g_openLetter, 25);
  g_openDialog = DialogModalLock;
  g_popupClick = 1;
  UpdateLetterPanel();
  EXPECT_EQ(g_openLetter, 25);
  g_popupClick = 2;
  UpdateLetterPanel();
  EXPECT_EQ(g_openLetter, 0);
  EXPECT_EQ(g_openDialog, 0);

  // A right press throws the letter of slot 1 away unread.
  Point({kMailSlots[1].area.left + 5, kMailSlots[1].area.bottom});
  g_rightClick = 1;
  UpdateMailbox();
  EXPECT_EQ(g_mailbox[1].used, 0);
  EXPECT_EQ(g_openLetter, 0);
  EXPECT_EQ(g_rightClick, 0);
}

// In the scenes with the status bar, a right press on the bar (y 530 and below) is the bar's: it
// throws the letter under the pointer away and the scene stays; above the bar it leaves the scene.
TEST_F(StatusBarTest, RightPressOnTheBarBelongsToTheBarNotToTheScene) {
  const struct {
    int32_t scene, exit;
  } cases[] = {// The street takes the bar's right press alike; a right press above the bar leaves it not.
               {SceneStreetView, SceneStreetView},
               {ScenePersonnelOffice, SceneOffice},
               {SceneGameShop, SceneStreetView}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.scene);
    g_sceneId = c.scene;
    g_sceneLoaded = 1;
    g_openDialog = 0;
    g_mailbox[0] = {1, 25};
    Point({kMailSlots[0].area.left + 5, kMailSlots[0].area.top + 5});
    g_rightClick = 1;
    RunFrame();
    EXPECT_EQ(g_sceneId, c.scene);
    EXPECT_EQ(g_mailbox[0].used, 0);
    Point({400, kStatusBarTop - 1});
    g_rightClick = 1;
    RunFrame();
    EXPECT_EQ(g_sceneId, c.exit);
  }
}

TEST_F(StatusBarTest, SeveralGapsCloseOnePerFrame) {
  g_mailbox[18] = {1, 40};
  MoveMailUp();
  EXPECT_EQ(g_mailbox[12].letterId, 40);
  MoveMailUp();
  EXPECT_EQ(g_mailbox[6].letterId, 40);
  MoveMailUp();
  EXPECT_EQ(g_mailbox[0].letterId, 40);
  EXPECT_EQ(g_mailbox[18].used + g_mailbox[12].used + g_mailbox[6].used, 0);
  // Entries past 185 never move up.
  g_mailbox[186] = {1, 41};
  MoveMailUp();
  EXPECT_EQ(g_mailbox[180].used, 0);
  EXPECT_EQ(g_mailbox[186].letterId, 41);
}

TEST_F(StatusBarTest, SpeedButtons) {
  LeftFrame({430, 580}, 1);
  EXPECT_EQ(g_framesPerClockStep, kFastFramesPerClockStep);
  EXPECT_EQ(g_leftClick, 0);
  // The fast button does nothing while the game already runs fast.
  LeftFrame({430, 580}, 1);
  EXPECT_EQ(g_leftClick, 1);
  LeftFrame({400, 580}, 1);
  EXPECT_EQ(g_framesPerClockStep, kNormalFramesPerClockStep);
}

TEST_F(StatusBarTest, OptionsAndLaptopButtons) {
  struct Case {
    int32_t carried, locked, scene;
    bool options, laptop;
  };
  const Case cases[] = {
      {ItemNone, 0, SceneOffice, true, true},
      {ItemLicence, 0, SceneOffice, false, true},
      {ItemNone, 0, SceneBank, false, true},
      {ItemNone, 1, SceneOffice, false, false},
  };
  for (const Case& c : cases) {
    g_carriedItem = c.carried;
    g_carriedItemValue = c.carried == ItemLicence ? 1 : 0;
    g_hudButtonsLocked = c.locked;
    g_sceneId = c.scene;
    // Options: the press only shows the pressed button; the release switches.
    LeftFrame({520, 580}, 1);
    EXPECT_EQ(g_sceneId, c.scene);
    LeftFrame({520, 580}, 2);
    EXPECT_EQ(g_sceneId, c.options ? SceneOptions : c.scene) << c.carried << " " << c.locked << " " << c.scene;
    if (c.options) {
      EXPECT_EQ(g_returnScene, c.scene);
    }
    g_sceneId = c.scene;
    // The laptop switches on the press.
    LeftFrame({600, 550}, 1);
    EXPECT_EQ(g_sceneId, c.laptop ? SceneLaptop : c.scene) << c.carried << " " << c.locked << " " << c.scene;
  }
}

TEST_F(StatusBarTest, RunningStatementOpensAndClosesFromItsButton) {
  LeftFrame({370, 580}, 1);
  EXPECT_EQ(g_showRunningStatement, 1);
  EXPECT_EQ(g_leftClick, 0);
  // While the popup is open the window procedure raises only the popup's press; it closes the
  // popup on the press itself.
  Point({370, 580});
  g_popupClick = 1;
  UpdateRunningMonthStatementPopup();
  EXPECT_EQ(g_showRunningStatement, 0);
  EXPECT_EQ(g_popupClick, 0);

  // The popup's close button waits for the release.
  g_showRunningStatement = 1;
  Point({550, 455});
  g_popupClick = 1;
  UpdateRunningMonthStatementPopup();
  EXPECT_EQ(g_showRunningStatement, 1);
  g_popupClick = 2;
  UpdateRunningMonthStatementPopup();
  EXPECT_EQ(g_showRunningStatement, 0);
}

TEST_F(StatusBarTest, TogglesAndTheHiddenStatement) {
  LeftFrame({110, 515}, 1);
  EXPECT_EQ(g_noMonthlyStatement, 1);
  LeftFrame({130, 515}, 1);
  EXPECT_EQ(g_noEventSlowdown, 1);
  LeftFrame({150, 515}, 1);
  EXPECT_EQ(g_fewerLetters, 1);
  LeftFrame({150, 515}, 1);
  EXPECT_EQ(g_fewerLetters, 0);
  // With no statements wanted, a statement opened by the month close is gone the next frame.
  g_showClosedStatement = 1;
  Point({10, 10});
  g_leftClick = 0;
  UpdateStatusBarAndClock();
  EXPECT_EQ(g_showClosedStatement, 0);
}

// True when the back buffer holds the colour somewhere in the rectangle.
bool HasColour(int32_t left, int32_t top, int32_t right, int32_t bottom, uint16_t colour) {
  for (int32_t y = top; y < bottom; ++y) {
    for (int32_t x = left; x < right; ++x) {
      if (g_backBuffer->pixels[static_cast<size_t>(y) * g_backBuffer->width + x] == colour) return true;
    }
  }
  return false;
}

TEST_F(StatusBarTest, MoneyIsGreenFromZeroAndRedBelow) {
  const uint16_t green = Rgb565(0, 255, 0);
  const uint16_t red = Rgb565(255, 0, 0);
  for (int32_t money : {0, -1}) {
    FillSurfaceRect(g_backBuffer, 0, 0, 800, 600, 0);
    g_money = money;
    UpdateStatusBarAndClock();
    EXPECT_EQ(HasColour(95, 540, 200, 565, green), money >= 0) << money;
    EXPECT_EQ(HasColour(95, 540, 200, 565, red), money < 0) << money;
  }
}

// The clock's cells (x 435, 452 for the hour, 488, 505 for the minute, 17 pixels apart) show the
// hour without a leading zero and the minute always with two digits. Each digit of the font is
// painted in a colour of its own, so the colour in a cell names the digit drawn there.
TEST_F(StatusBarTest, TheClockShowsTheMinutesInTwoDigitsAndTheHourInOne) {
  support::SheetSlot font(&g_bitmapFontSheets[1], support::MakeKeyedSheet(920, 15));
  for (int digit = 0; digit <= 9; ++digit) {
    support::PaintRect(font.sheet(), 260 + 10 * digit, 0, 270 + 10 * digit, 15, support::MarkColour(digit + 1));
  }
  const struct {
    int32_t hour, minute;
    int digits[4];  // in the four cells, -1 for an empty cell
  } cases[] = {{8, 5, {-1, 8, 0, 5}}, {8, 0, {-1, 8, 0, 0}}, {9, 20, {-1, 9, 2, 0}}, {12, 59, {1, 2, 5, 9}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.hour) + ":" + std::to_string(c.minute));
    FillSurfaceRect(g_backBuffer, 0, 0, 800, 600, 0);
    g_hour = c.hour;
    g_minute = c.minute;
    UpdateStatusBarAndClock();
    const int cells[4] = {435, 452, 488, 505};
    for (int k = 0; k < 4; ++k) {
      for (int digit = 0; digit <= 9; ++digit) {
        EXPECT_EQ(HasColour(cells[k], 532, cells[k] + 10, 547, support::MarkColour(digit + 1)), c.digits[k] == digit)
            << "cell " << cells[k] << ", digit " << digit;
      }
    }
  }
}

}  // namespace
