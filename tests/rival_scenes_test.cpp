// The auction house and the sabotage shop played through their frames on the generated data pack.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "clock/clock.h"
#include "clock/statements.h"
#include "engine/frame.h"
#include "engine/input.h"
#include "engine/pointer.h"
#include "engine/scene_ids.h"
#include "engine/scene_values.h"
#include "engine/surfaces.h"
#include "engine/text.h"
#include "engine/textblock.h"
#include "engine/uses_from_above.h"
#include "generated/text_lines/sonstiges.h"
#include "platform/platform.h"
#include "rivals/auction_days.h"
#include "rivals/rivals.h"
#include "state/records.h"
#include "tests/support/folders.h"
#include "tests/support/game_start.h"
#include "tests/support/game_suite.h"
#include "tests/support/pack_pictures.h"
#include "tests/support/pack_texts.h"
#include "tests/support/scene_mouse.h"
#include "tests/support/test_support.h"

namespace {

using support::Spot;
// The controls where their scenes' tables put them; the other places are anywhere in the hall or
// on the status bar.
constexpr Spot kHall = {400, 300};
const Spot kBidButton = support::ControlSpot(SceneLicenceAuction, "the auction's bid button");
constexpr Spot kBesideTheButton = {150, 500};
const Spot kSaboteur = support::ControlSpot(SceneSabotage, "the saboteur");
const Spot kMagnet = support::ControlSpot(SceneSabotage, "the magnet");
const Spot kHourglass = support::ControlSpot(SceneSabotage, "the hourglass");
const Spot kBomb = support::ControlSpot(SceneSabotage, "the bomb");
const Spot kBuy = support::ControlSpot(SceneSabotage, "the shop's buy button");
const Spot kClose = support::ControlSpot(SceneSabotage, "the shop's close button");
constexpr Spot kStatusBar = {400, 560};

class RivalScenesTest : public support::PackGameSuite, protected support::SceneMouse<RunFrame> {
 protected:
  void SetUp() override {
    PackGameSuite::SetUp();
    if (HasFatalFailure()) return;
    g_year = 1985;
    g_dayOfYear = 20;
    g_hour = 9;
    g_money = 500000;
    g_auctionLicence = 8;  // 7 stars, minimum price 140,000
    g_auctionBids[0] = g_auctionBids[1] = g_auctionBids[2] = 0;
  }
  static void Enter(int32_t scene) {
    g_sceneId = scene;
    g_sceneLoaded = 0;
    Frame({100, 520});
  }
  // The pixels of a rectangle of the frame last shown (the front buffer after the flip).
  static std::vector<uint16_t> Shown(int l, int t, int r, int b) {
    std::vector<uint16_t> pixels;
    for (int y = t; y < b; ++y) {
      for (int x = l; x < r; ++x)
        pixels.push_back(g_primarySurface->pixels[static_cast<size_t>(y) * g_primarySurface->width + x]);
    }
    return pixels;
  }
};

// ---- the auction house ----

TEST_F(RivalScenesTest, TheHallOpensThePanelOnAPressUpToRow501) {
  const struct {
    Spot at;
    bool opens;
  } presses[] = {{{400, 501}, true}, {{0, 0}, true}, {{799, 250}, true}, {{400, 502}, false}, {{400, 529}, false}};
  for (const auto& p : presses) {
    Enter(SceneLicenceAuction);
    ASSERT_EQ(g_scenePage, 0);
    Press(p.at);
    EXPECT_EQ(g_scenePage, p.opens ? 1 : 0) << p.at.x << " " << p.at.y;
    EXPECT_EQ(g_leftClick, p.opens ? 0 : 1);
    g_leftClick = 0;
  }
  // A right press on the status bar does nothing; above it the first closes the panel, the next
  // leaves for the street by the auction's door.
  Enter(SceneLicenceAuction);
  Press(kHall);
  g_leftClick = 0;
  RightPress(kStatusBar);
  EXPECT_EQ(g_scenePage, 1);
  RightPress(kHall);
  EXPECT_EQ(g_scenePage, 0);
  EXPECT_EQ(g_sceneId, SceneLicenceAuction);
  RightPress(kHall);
  EXPECT_EQ(g_sceneId, SceneStreetView);
  EXPECT_EQ(g_figures[kPlayerFigure].streetRoute, 31);
}

TEST_F(RivalScenesTest, TheBidButtonBidsOnTheReleaseWithNoMoneyTest) {
  Enter(SceneLicenceAuction);
  Press(kHall);
  g_leftClick = 0;
  g_money = -90000;
  // A press alone and a release beside the button bid nothing.
  Press(kBidButton);
  EXPECT_EQ(g_auctionBids[0], 0);
  g_leftClick = 0;
  Click(kBesideTheButton);
  EXPECT_EQ(g_auctionBids[0], 0);
  // Nobody has bid: the minimum price, then 5,000 more each time the player leads.
  Click(kBidButton);
  EXPECT_EQ(g_auctionBids[0], 140000);
  Click(kBidButton);
  EXPECT_EQ(g_auctionBids[0], 145000);
  EXPECT_EQ(g_money, -90000);
  // Over a rival's opening bid below the minimum price.
  g_auctionLicence = 72;
  g_auctionBids[0] = 0;
  g_auctionBids[1] = 100000;
  Click(kBidButton);
  EXPECT_EQ(g_auctionBids[0], 105000);
  EXPECT_EQ(g_licencePrice, 140000);
  EXPECT_EQ(g_auctionBids[1], 100000);
}

TEST_F(RivalScenesTest, TheLeadersMarkShowsOnlyAboveBothOtherBids) {
  Enter(SceneLicenceAuction);
  Press(kHall);
  g_leftClick = 0;
  struct Mark {
    int l, t, r, b;
  };
  const Mark marks[3] = {{205, 398, 252, 455}, {450, 408, 492, 455}, {690, 406, 732, 455}};
  auto shown = [&](const Mark& m) { return Shown(m.l, m.t, m.r, m.b); };
  const Spot away = {700, 200};
  Frame(away);
  std::vector<std::vector<uint16_t>> none;
  for (const Mark& m : marks) none.push_back(shown(m));
  const struct {
    int32_t bids[3];
    int leader;
  } cases[] = {{{140000, 0, 0}, 0}, {{140000, 145000, 0}, 1}, {{140000, 145000, 150000}, 2}};
  for (const auto& c : cases) {
    for (int b = 0; b < 3; ++b) g_auctionBids[b] = c.bids[b];
    Frame(away);
    for (int k = 0; k < 3; ++k) {
      if (k == c.leader) {
        EXPECT_NE(shown(marks[k]), none[k]) << "leader " << c.leader << ", mark " << k;
      } else {
        EXPECT_EQ(shown(marks[k]), none[k]) << "leader " << c.leader << ", mark " << k;
      }
    }
  }
}

// The bid button's tab, while the pointer is on it: the art is plain, and the game writes on it the
// pack's words with the rule's step as money ("Raise +$5,000"), or the opening bid while the
// player has none; the words lie inside the tab.
TEST_F(RivalScenesTest, TheBidTabWritesTheRaiseByTheRulesStepAsMoney) {
  constexpr int kTabLeft = 120, kTabTop = 440, kTabRight = 209, kTabBottom = 455;
  const Bitmap sheet = support::LoadPackPicture("versteigerung b1.bmp");
  const std::vector<std::string> texts = support::PackLines("sonstiges.txt");
  const std::string raiseLine = texts.at(kLineAuctionRaiseTag - 1);
  ASSERT_NE(raiseLine.find("{}"), std::string::npos) << raiseLine;
  char step[kMoneyTextBytes];
  FormatMoneyText(kBidStep, step);
  const std::string raise =
      raiseLine.substr(0, raiseLine.find("{}")) + step + raiseLine.substr(raiseLine.find("{}") + 2);
  EXPECT_NE(raise.find("+$"), std::string::npos) << raise;

  const struct {
    int32_t bid;
    int sheetTop;  // the tab's row of the sheet
    std::string words;
  } tabs[] = {{145000, 5, raise}, {0, 32, texts.at(kLineAuctionOpeningBidTag - 1)}};
  for (const auto& tab : tabs) {
    SCOPED_TRACE(tab.words);
    // The art: one colour over the whole tab.
    const uint16_t paper = support::PixelAt(sheet, 141, tab.sheetTop);
    for (int y = tab.sheetTop; y < tab.sheetTop + 15; ++y) {
      for (int x = 141; x < 230; ++x) ASSERT_EQ(support::PixelAt(sheet, x, y), paper) << x << "," << y;
    }
    Enter(SceneLicenceAuction);
    Press(kHall);
    g_leftClick = 0;
    g_auctionBids[0] = tab.bid;
    Frame(kBidButton);
    ASSERT_EQ(g_auctionBids[0], tab.bid);
    const std::vector<uint16_t> shown = Shown(kTabLeft, kTabTop, kTabRight, kTabBottom);
    // The same words written on a plain tab: the ink of both in the same pixels.
    FillSurfaceRect(g_backBuffer, kTabLeft, kTabTop, kTabRight, kTabBottom, paper);
    {
      TextBlock text(kBlack, g_fontArial14);
      text.TextCentredOn((kTabLeft + kTabRight) / 2, kTabTop, tab.words.c_str());
    }
    int inked = 0, differ = 0;
    for (int y = kTabTop; y < kTabBottom; ++y) {
      for (int x = kTabLeft; x < kTabRight; ++x) {
        const bool want = g_backBuffer->pixels[static_cast<size_t>(y) * 800 + x] != paper;
        const bool got = shown[static_cast<size_t>(y - kTabTop) * (kTabRight - kTabLeft) + (x - kTabLeft)] != paper;
        inked += got;
        differ += want != got;
      }
    }
    EXPECT_GT(inked, 40) << "no words on the tab";
    EXPECT_EQ(differ, 0) << "the tab's words are not \"" << tab.words << "\"";
    // Inside the tab, clear of its ends.
    EXPECT_LE(MeasureText(g_fontArial14, tab.words.c_str(), static_cast<int>(tab.words.size())),
              kTabRight - kTabLeft - 6);
    EXPECT_LE(GetFontCellHeight(g_fontArial14), kTabBottom - kTabTop);
  }
}

// ---- the sabotage shop ----

TEST_F(RivalScenesTest, ToolsAreChosenSilentlyAndSoldWhileTheMoneyStaysAboveTheLimit) {
  Enter(SceneSabotage);
  EXPECT_EQ(g_sabotageAction, 1);
  Press(kSaboteur);
  EXPECT_EQ(g_scenePage, 1);
  g_leftClick = 0;
  g_money = 0;
  g_runningAccounts[AccountSabotage] = 0;
  // Buy with no tool chosen: nothing.
  Click(kBuy);
  EXPECT_EQ(g_carriedItem, ItemNone);
  EXPECT_EQ(g_openDialog, 0);
  // The bomb would leave exactly -100,000: refused with the notice.
  Press(kBomb);
  EXPECT_EQ(g_sabotageAction, 5);
  g_leftClick = 0;
  Click(kBuy);
  EXPECT_EQ(g_openDialog, DialogNotEnoughMoney);
  EXPECT_EQ(g_money, 0);
  EXPECT_EQ(g_runningAccounts[AccountSabotage], 0);
  EXPECT_EQ(g_carriedItem, ItemNone);
  g_openDialog = 0;
  // The hourglass leaves -75,000: sold onto the pointer.
  Press(kHourglass);
  g_leftClick = 0;
  Click(kBuy);
  EXPECT_EQ(g_money, -75000);
  EXPECT_EQ(g_runningAccounts[AccountSabotage], 75000);
  EXPECT_EQ(g_carriedItem, ItemSabotageDelay);
  // With the hand full the button does nothing.
  Press(kMagnet);
  g_leftClick = 0;
  Click(kBuy);
  EXPECT_EQ(g_money, -75000);
  EXPECT_EQ(g_carriedItem, ItemSabotageDelay);
  g_carriedItem = ItemNone;
  g_money = 500000;
  Click(kBuy);
  EXPECT_EQ(g_carriedItem, ItemSabotageShare);
  EXPECT_EQ(g_money, 450000);
  // With a letter open no tool can be chosen.
  g_openLetter = 3;
  g_openDialog = DialogModalLock;
  g_leftClick = 1;
  Frame(kBomb);
  EXPECT_EQ(g_sabotageAction, 6);
  g_leftClick = 0;
  g_openLetter = 0;
  g_openDialog = 0;
}

TEST_F(RivalScenesTest, CloseOrARightPressClosesThePanelAndTheNextRightPressLeaves) {
  Enter(SceneSabotage);
  Press(kSaboteur);
  g_leftClick = 0;
  Click(kClose);
  EXPECT_EQ(g_scenePage, 0);
  Press(kSaboteur);
  g_leftClick = 0;
  RightPress(kStatusBar);
  EXPECT_EQ(g_scenePage, 1);
  RightPress(kHall);
  EXPECT_EQ(g_scenePage, 0);
  EXPECT_EQ(g_sceneId, SceneSabotage);
  RightPress(kHall);
  EXPECT_EQ(g_sceneId, SceneStreetView);
  EXPECT_EQ(g_figures[kPlayerFigure].streetRoute, 25);
  // Coming back chooses nothing and shows the shop closed.
  g_sabotageAction = 5;
  Enter(SceneSabotage);
  EXPECT_EQ(g_sabotageAction, 1);
  EXPECT_EQ(g_scenePage, 0);
}

}  // namespace
