// The town's errands with the draws scripted through the generator's seam: the pedestrians' lanes,
// doors, waits and purchases, and the patrol figures' rounds through the street, the lift and the
// rooms, with their catch of the player.
#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "clock/clock.h"
#include "clock/event_days.h"
#include "clock/events.h"
#include "clock/letters.h"
#include "clock/shares.h"
#include "clock/statements.h"
#include "engine/input.h"
#include "engine/random.h"
#include "engine/scene_ids.h"
#include "engine/scene_values.h"
#include "engine/sound.h"
#include "platform/backend.h"
#include "state/newgame.h"
#include "state/records.h"
#include "street/street.h"
#include "street/street_steps.h"
#include "tests/support/folders.h"
#include "tests/support/sound_fixture.h"
#include "tests/support/test_support.h"

namespace {

using support::ScriptedDraws;

class StreetErrandsTest : public support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    support::ZeroPersistedState();
    g_sceneId = SceneOffice;  // the town moves, nothing is drawn
    g_walkStep = kFastWalkStep;
    g_framesPerClockStep = kNormalFramesPerClockStep;
    g_year = 1980;
    g_dayOfYear = 5;
    for (FigureRecord& f : g_figures) Park(f);
  }
  void TearDown() override {
    g_walkStep = kNormalWalkStep;
    g_sceneId = SceneStart;
    EngineTest::TearDown();
  }
  static void Park(FigureRecord& f) {
    f = FigureRecord{};
    f.x = f.targetX = f.y = f.targetY = -100;
  }
  // A figure standing at (x, y) that steps every frame.
  static FigureRecord& Walker(int i, int32_t x, int32_t y, int32_t errand, bool pedestrian) {
    FigureRecord& f = g_figures[i];
    f = FigureRecord{};
    f.x = f.targetX = x;
    f.y = f.targetY = y;
    f.active = 1;
    f.pedestrian = pedestrian ? 1 : 0;
    f.stepInterval = 1;
    f.errand = errand;
    return f;
  }
  // The moving part of a frame of the town.
  static void Move() {
    RebuildDrawOrderGrid();
    RunStreetRowPass();
  }
};

// ---- pedestrians ----

TEST_F(StreetErrandsTest, APedestrianDrawsItsLaneByItsSideOfTheDoor) {
  struct Case {
    const char* what;
    int32_t x, errand, draw;
    int32_t wantTargetY, wantPhase, wantDraws;
  };
  const Case cases[] = {
      {"right of the bank, 4 of 9", 2016, ErrandBank, 4, 384, 0, 1},
      {"right of the bank, 5 of 9", 2016, ErrandBank, 5, 416, 0, 1},
      {"left of the research lab, 0 of 9", 640, ErrandResearch, 0, 448, 0, 1},
      {"left of the research lab, 8 of 9", 640, ErrandResearch, 8, 480, 0, 1},
      // Standing at the door: no lane, straight to the door line.
      {"at the game shop's door", 1440, ErrandGameShop, 0, 352, 1, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    FigureRecord& f = Walker(3, c.x, 384, c.errand, true);
    ScriptedDraws draws({c.draw});
    UpdatePedestrians();
    EXPECT_EQ(f.targetY, c.wantTargetY);
    EXPECT_EQ(f.errandPhase, c.wantPhase);
    EXPECT_EQ(draws.taken(), static_cast<size_t>(c.wantDraws));
    EXPECT_EQ(f.laneChosen, c.wantDraws);
  }
}

TEST_F(StreetErrandsTest, ErrandChoice) {
  struct Case {
    const char* what;
    int32_t errand, lastErrand;
    std::vector<int32_t> draws;
    int32_t wantErrand;
  };
  const Case cases[] = {
      {"a draw of 14 is errand 4", 0, 0, {14}, ErrandResearch},
      {"a draw of the last errand is dropped", 0, 4, {4}, ErrandNone},
      {"a draw of 0 is no errand", 0, 4, {10}, ErrandNone},
      // A saved errand above 9 is dropped without a draw; the next frame draws.
      {"errand 10 of a loaded game", 10, 0, {}, ErrandNone},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    FigureRecord& f = Walker(3, 1856, 384, c.errand, true);  // at the research lab's door: no lane draw
    f.lastErrand = c.lastErrand;
    ScriptedDraws draws(c.draws);
    UpdatePedestrians();
    EXPECT_EQ(f.errand, c.wantErrand);
    EXPECT_EQ(draws.taken(), c.draws.size());
  }
}

// A whole visit of each building: the lane, the door, the door line, the point inside, the wait,
// back at the door and out. Only the game shop's visit ends with a purchase: the draws of one are
// scripted for it alone (a purchase anywhere else would draw past the script).
TEST_F(StreetErrandsTest, AVisitOfEachBuildingAndThePurchaseAtTheShop) {
  struct Case {
    int32_t errand, door, inside;
  };
  const Case cases[] = {{ErrandBank, 1120, 1312},       {ErrandGameShop, 1440, 1536},  {ErrandResearch, 1856, 1664},
                        {ErrandProduction, 2976, 2912}, {ErrandJobCentre, 2560, 2816}, {ErrandSabotage, 2368, 2272},
                        {ErrandAuction, 2208, 2144},    {ErrandMarketing, 1600, 1536}};
  for (const int32_t walkStep : {kFastWalkStep, kNormalWalkStep}) {
    for (const Case& c : cases) {
      SCOPED_TRACE("errand " + std::to_string(c.errand) + ", step " + std::to_string(walkStep));
      g_walkStep = walkStep;
      GameRecord& game = g_games[7];
      game = GameRecord{};
      game.owner = OwnerPlayer;
      game.inAssortment = 1;
      game.appeal = 10;
      game.price = 20;
      game.stock = 1000;
      game.tenthBoxItemKind = 2;  // no draw for it
      // The lane draw; then the shop's purchase: the choice (0 < 1), the quantity 40, the share's 0
      // and the buzz's 0.
      std::vector<int32_t> script = {7};
      if (c.errand == ErrandGameShop) script.insert(script.end(), {0, 1, 40, 0, 0});
      ScriptedDraws draws(script);
      FigureRecord& f = Walker(3, 3008, 480, c.errand, true);
      std::vector<std::pair<int32_t, int32_t>> stops;  // where the figure's target changed
      int insideFrames = 0;
      for (int frame = 0; frame < 3000 && f.errand != ErrandNone; ++frame) {
        const std::pair<int32_t, int32_t> target{f.targetX, f.targetY};
        UpdatePedestrians();
        if (f.x == c.inside && f.y == 352) ++insideFrames;
        if (std::pair<int32_t, int32_t>{f.targetX, f.targetY} != target) stops.emplace_back(f.targetX, f.targetY);
        Move();
      }
      // The lane drawn (7 of 9: the far one) with the door as the first target.
      const std::vector<std::pair<int32_t, int32_t>> wantStops = {
          {c.door, 416}, {c.door, 352}, {c.inside, 352}, {c.door, 352}};
      EXPECT_EQ(stops, wantStops);
      // Entering with phase 2, the wait ends once the phase passes 999.
      EXPECT_EQ(insideFrames, walkStep == kFastWalkStep ? 32 : 499);
      EXPECT_EQ(f.errand, ErrandNone);
      EXPECT_EQ(f.lastErrand, c.errand);
      EXPECT_EQ(f.errandPhase, 0);
      EXPECT_EQ(f.laneChosen, 0);
      EXPECT_EQ(draws.taken(), script.size());
      // 40 units at 20 dollars: 160 % of 40 is 64, a fifth on difficulty 0 is 12, and 120 % of
      // it 14.
      EXPECT_EQ(game.unitsSold, c.errand == ErrandGameShop ? 14 : 0);
    }
  }
}

TEST_F(StreetErrandsTest, TheLeftEdgeWaitDependsOnThePointer) {
  struct Case {
    const char* what;
    int32_t mouseX, limitDraw;
    int32_t wantLimit, wantWaitFrames;
  };
  const Case cases[] = {
      {"pointer at 0", 0, 3798, 798, 25},  // 798 / 32, rounded up
      {"pointer at 799", 799, 3798, 3798, 119},
      // A limit of 0 ends the errand in the frame it began.
      {"limit 0", 400, 3400, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    g_mouseX = c.mouseX;
    FigureRecord& f = Walker(3, 96, 416, ErrandLeftEdge, true);
    ScriptedDraws draws({c.limitDraw, 3});
    int waitFrames = 0;
    int frames = 0;
    for (; frames < 1000 && f.errand != ErrandNone; ++frames) {
      if (f.x == 0) ++waitFrames;
      UpdatePedestrians();
      Move();
    }
    EXPECT_EQ(f.errandWaitLimit, c.wantLimit);
    EXPECT_EQ(f.lastErrand, ErrandLeftEdge);
    EXPECT_EQ(f.targetY, 384);
    EXPECT_EQ(draws.taken(), 2u);
    if (c.wantLimit == 0) {
      EXPECT_EQ(frames, 1);
    } else {
      EXPECT_EQ(waitFrames, c.wantWaitFrames);
      EXPECT_EQ(f.x, 0);
    }
  }
  // A figure parked at x -100 never draws its lane.
  FigureRecord& parked = Walker(3, -100, -100, ErrandLeftEdge, true);
  ScriptedDraws none({});
  UpdatePedestrians();
  EXPECT_EQ(parked.laneChosen, 0);
  EXPECT_EQ(none.taken(), 0u);
}

// ---- sales ----

class SaleTest : public StreetErrandsTest {
 protected:
  std::optional<support::SoundBankSwap> bank_;
  void SetUp() override {
    StreetErrandsTest::SetUp();
    support::WriteSoundFiles(folder_.path());
    bank_.emplace(CreateTimedSoundDevice(nullptr));
    ASSERT_EQ(LoadSoundEffects(), 1);
    g_soundEffectsOn = 1;
    g_year = 1990;
    g_difficulty = 1;
    g_marketShares[0] = 100;
    g_marketShares[1] = 60;
    g_marketShares[2] = 40;
    g_figures[3].preferredPlatform = 0;
  }
  static bool MoneySoundPlaying() {
    uint32_t status = 0;
    GetSoundBufferStatus(g_soundBuffers[SoundMoney], &status);
    return (status & kSoundStatusPlaying) != 0;
  }
  // The player's game of the worked purchase: appeal 50, 300 sold, price 29, stock 100, two box
  // items, tenth kind 1, media 2 and 4, the first extra.
  static GameRecord& PlayerGame() {
    GameRecord& g = g_games[5];
    g = GameRecord{};
    g.owner = OwnerPlayer;
    g.inAssortment = 1;
    g.appeal = 50;
    g.unitsSold = 300;
    g.price = 29;
    g.stock = 100;
    g.boxItems[0] = g.boxItems[2] = 1;
    g.tenthBoxItemKind = 1;
    g.adDays[1] = 3;
    g.adDays[3] = 9;
    g.extras[0] = 1;
    return g;
  }
  static GameRecord& RivalGame(int i, int32_t owner, int32_t appeal, int32_t price) {
    GameRecord& g = g_games[i];
    g = GameRecord{};
    g.owner = owner;
    g.inAssortment = 1;
    g.appeal = appeal;
    g.price = price;
    g.stock = 100000;
    g.tenthBoxItemKind = 2;
    return g;
  }
  support::TempFolder folder_;
};

// Record 5 wins its draw (7 < 30) and then limits the rival's to its appeal 50 (45 is not below
// 12); the buzz gets 1 and 7; q = 60 + 3 + 1 + 4 + 20 + 100 + 5 + 150 = 343, x 140 % = 480, + 800
// for 1990 = 1280, + 8 buzz = 1288, / 10 = 128, x 120 % = 153; 100 in stock.
TEST_F(SaleTest, TheWorkedPurchaseInSixteenDraws) {
  for (const int32_t scene : {SceneStreetView, SceneOffice}) {
    SCOPED_TRACE(scene == SceneStreetView ? "in the street" : "in the office");
    g_sceneId = scene;
    GameRecord& game = PlayerGame();
    const GameRecord rival = RivalGame(40, OwnerRival1, 70, 45);
    for (SalePopupRecord& label : g_salePopups) label = {};
    g_money = 1000;
    g_runningAccounts[AccountSales] = 500;
    g_monthUnitsSold[0] = 7;
    StopSoundSlot(SoundMoney);
    std::vector<int32_t> script = {7, 30, 45, 12, 1, 7, 60, 3, 1, 4, 20, 100, 5, 150, 300};
    if (scene == SceneStreetView) script.push_back(42);  // the label's x
    ScriptedDraws draws(script);
    SellGameToCustomer(3);
    EXPECT_EQ(draws.taken(), script.size());
    EXPECT_EQ(game.stock, 0);
    EXPECT_EQ(game.unitsSold, 400);
    EXPECT_EQ(game.unitsThisMonth, 100);
    EXPECT_EQ(game.revenueTotal, 2900);
    EXPECT_EQ(game.revenueThisMonth, 2900);
    EXPECT_EQ(game.marketingBuzz, 0);  // 8 - 300, held at 0
    EXPECT_EQ(g_monthUnitsSold[0], 107);
    EXPECT_EQ(g_money, 3900);
    EXPECT_EQ(g_runningAccounts[AccountSales], 3400);
    EXPECT_EQ(g_games[40].price, rival.price);
    EXPECT_EQ(g_games[40].unitsSold, 0);
    EXPECT_EQ(MoneySoundPlaying(), scene == SceneStreetView);
    if (scene == SceneStreetView) {
      EXPECT_EQ(g_salePopups[0].amount, 2900);
      EXPECT_EQ(g_salePopups[0].x, 1402);
      EXPECT_EQ(g_salePopups[0].y, 256);
      EXPECT_EQ(g_salePopups[0].owner, OwnerPlayer);
      EXPECT_EQ(g_salePopups[0].age, 0);
    } else {
      EXPECT_EQ(g_salePopups[0].amount, 0);
    }
  }
}

// From the quantity after the share term on: the price band, the year, the buzz, the difficulty
// and the last fifth; every sale in the street, the label showing its amount.
TEST_F(SaleTest, QuantityAfterTheShare) {
  struct Case {
    const char* what;
    int32_t price, year, difficulty, buzz, q, buzzDraw;
    int32_t wantUnits, wantBuzz;
  };
  const Case cases[] = {
      // 100 x 140 % = 140; + 70 x 10 / 3 = 373; / 10 = 37; x 120 % = 44.
      {"the worked example", 29, 1990, 1, 0, 100, 0, 44, 0},
      {"price 0 at five times", 0, 1980, 0, 0, 100, 0, 120, 0},
      {"price 5 still five times", 5, 1980, 0, 0, 100, 0, 120, 0},
      {"price 9 at three times", 9, 1980, 0, 0, 100, 0, 72, 0},
      {"price 10 at twice", 10, 1980, 0, 0, 100, 0, 48, 0},
      {"price 19 at 180 %", 19, 1980, 0, 0, 100, 0, 43, 0},
      {"price 39 at 80 %", 39, 1980, 0, 0, 100, 0, 19, 0},
      {"price 44 at 60 %", 44, 1980, 0, 0, 100, 0, 14, 0},
      {"price 60 at 40 %", 60, 1980, 0, 0, 100, 0, 9, 0},
      {"a price above 60 has no factor", 61, 1980, 0, 0, 100, 0, 24, 0},
      // 140 + 70 x 24 / 3 = 700; / 5 = 140; 168.
      {"2004", 29, 2004, 0, 0, 100, 0, 168, 0},
      // 11 after the band, / 20 = 0.
      {"difficulty 2 below 20", 30, 1980, 2, 0, 10, 0, 0, 0},
      {"difficulty 2 at 20", 30, 1980, 2, 0, 19, 0, 1, 0},  // 20 x 110 % = 20, / 20 = 1
      // 140 + 50 buzz = 190; / 10 = 19; 22; the buzz keeps 50 - 20.
      {"the buzz adds and wears off", 29, 1980, 1, 50, 100, 20, 22, 30},
      {"a difficulty out of range divides nothing", 29, 1980, 3, 0, 10, 0, 16, 0},  // 14 x 120 %
  };
  g_sceneId = SceneStreetView;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    GameRecord& game = RivalGame(9, OwnerPlayer, 50, c.price);
    game.marketingBuzz = c.buzz;
    g_year = c.year;
    g_difficulty = c.difficulty;
    for (SalePopupRecord& label : g_salePopups) label = {};
    g_money = 0;
    // The choice (0 < 1), the quantity, the share's 0, the buzz's draw and the label's x.
    ScriptedDraws draws({0, 1, c.q, 0, c.buzzDraw, 10});
    SellGameToCustomer(3);
    EXPECT_EQ(draws.taken(), 6u);
    EXPECT_EQ(game.unitsSold, c.wantUnits);
    EXPECT_EQ(game.marketingBuzz, c.wantBuzz);
    EXPECT_EQ(g_money, c.price * c.wantUnits);
    // A sale worth 0 dollars shows no label.
    EXPECT_EQ(g_salePopups[0].amount, c.price * c.wantUnits);
    EXPECT_EQ(g_salePopups[0].x, 1370);
  }
}

TEST_F(SaleTest, RivalSalesMoveTheirOwnCountersAndArePricedAfresh) {
  g_sceneId = SceneStreetView;
  GameRecord& game = RivalGame(40, OwnerRival2, 85, 45);
  g_money = 1000;
  // q = 20 + share 30 = 50; x 50 % = 25; + 12 x 10 / 3 = 65; / 10 = 6; x 120 % = 7.
  ScriptedDraws draws({0, 1, 20, 30, 0, 0});
  SellGameToCustomer(3);
  EXPECT_EQ(game.unitsSold, 7);
  EXPECT_EQ(game.revenueTotal, 45 * 7);  // sold at the old price
  EXPECT_EQ(game.price, 55);             // priced by its appeal 85
  EXPECT_EQ(g_monthUnitsSold[2], 7);
  EXPECT_EQ(g_monthUnitsSold[0], 0);
  EXPECT_EQ(g_money, 1000);
  EXPECT_EQ(g_runningAccounts[AccountSales], 0);
  EXPECT_EQ(g_salePopups[0].amount, 55 * 7);  // the label shows the new price
  EXPECT_EQ(g_salePopups[0].owner, OwnerRival2);
}

TEST_F(SaleTest, TheRivalPriceTable) {
  const std::pair<int32_t, int32_t> cases[] = {{-3, 9},  {0, 9},   {10, 9},  {11, 19}, {20, 19}, {21, 25},
                                               {30, 25}, {31, 29}, {41, 35}, {50, 35}, {51, 39}, {61, 45},
                                               {71, 49}, {80, 49}, {81, 55}, {90, 55}, {91, 59}, {94, 59}};
  for (const auto& [appeal, price] : cases) EXPECT_EQ(RivalPriceForAppeal(appeal), price) << "appeal " << appeal;
}

// Which records draw: on sale (exactly 1) for the customer's platform, with appeal or fewer than
// 200 units sold; an appeal-0 game draws twice and never wins.
TEST_F(SaleTest, TheRecordsThatTakePartInTheDraw) {
  struct Case {
    const char* what;
    int32_t inAssortment, platform, appeal, unitsSold;
    size_t wantDraws;
  };
  const Case cases[] = {
      {"appeal 0 below 200 sold", 1, 0, 0, 199, 2},
      {"appeal 0 at 200 sold", 1, 0, 0, 200, 0},
      {"on sale as 2", 2, 0, 50, 0, 0},
      {"another platform", 1, 1, 50, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    GameRecord& game = RivalGame(3, OwnerPlayer, c.appeal, 20);
    game.inAssortment = c.inAssortment;
    game.platform = c.platform;
    game.unitsSold = c.unitsSold;
    const int32_t stock = game.stock;
    ScriptedDraws draws(std::vector<int32_t>(c.wantDraws, 0));
    SellGameToCustomer(3);
    EXPECT_EQ(draws.taken(), c.wantDraws);
    EXPECT_EQ(game.stock, stock);
  }
}

// With the money or the sales account at the top of the 32-bit range, a sale of the player's
// that they cannot take whole is not made: the stock, the counters, the money, the account and
// the street's labels stay as they were; one that just fits is made. A rival's sale moves none of
// the player's money and is made whatever the money holds.
TEST_F(SaleTest, ASaleTheMoneyCannotTakeIsNotMade) {
  g_sceneId = SceneStreetView;
  constexpr int32_t kTop = std::numeric_limits<int32_t>::max();
  struct Case {
    const char* what;
    int32_t owner, money, account;
    bool wantSale;
  };
  // 14 units at 20 dollars: 280 dollars.
  const Case cases[] = {
      {"the money a dollar short", OwnerPlayer, kTop - 279, 0, false},
      {"the money at the top", OwnerPlayer, kTop, 0, false},
      {"the money just taking it", OwnerPlayer, kTop - 280, 0, true},
      {"the account a dollar short", OwnerPlayer, 0, kTop - 279, false},
      {"a rival's sale", OwnerRival1, kTop, kTop, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    GameRecord& game = RivalGame(3, c.owner, 50, 20);
    g_difficulty = 0;
    g_year = 1980;
    g_money = c.money;
    g_runningAccounts[AccountSales] = c.account;
    for (SalePopupRecord& label : g_salePopups) label = {};
    // The choice, q = 40 and the share's 0: x 160 % = 64 in 1980, a fifth on difficulty 0 is 12,
    // and 120 % of it 14; the buzz's 0 and the label's x.
    ScriptedDraws draws({0, 1, 40, 0, 0, 5});
    SellGameToCustomer(3);
    const int32_t units = c.wantSale ? 14 : 0;
    EXPECT_EQ(game.unitsSold, units);
    EXPECT_EQ(game.stock, 100000 - units);
    EXPECT_EQ(game.revenueTotal, 20 * units);
    EXPECT_EQ(g_monthUnitsSold[c.owner - 1], units);
    const bool player = c.owner == OwnerPlayer;
    EXPECT_EQ(g_money, c.money + (player ? 20 * units : 0));
    EXPECT_EQ(g_runningAccounts[AccountSales], c.account + (player ? 20 * units : 0));
    EXPECT_EQ(g_salePopups[0].amount > 0, c.wantSale);
    g_monthUnitsSold[c.owner - 1] = 0;
  }
}

TEST_F(SaleTest, AGameWithoutStockSoundsButSellsNothing) {
  g_sceneId = SceneStreetView;
  GameRecord& game = RivalGame(3, OwnerPlayer, 50, 20);
  game.stock = 0;
  ScriptedDraws draws({0, 1, 40, 0, 0, 5});
  SellGameToCustomer(3);
  EXPECT_TRUE(MoneySoundPlaying());
  EXPECT_EQ(game.unitsSold, 0);
  EXPECT_EQ(g_salePopups[0].amount, 0);
}

// ---- patrol figures ----

TEST_F(StreetErrandsTest, PatrolErrandChoice) {
  struct Case {
    int figure;
    int32_t draw, lastErrand, wantErrand;
  };
  const Case cases[] = {
      {1, 10, 0, 0},   // patrol figure 1 draws 0..9 only
      {2, 10, 0, 10},  // patrol figure 2 also the marketing errand
      {2, 14, 0, 3},
      {1, 13, 3, 0},  // the last errand again is dropped
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("figure " + std::to_string(c.figure) + " draws " + std::to_string(c.draw));
    FigureRecord& f = Walker(c.figure, -100, -100, 0, false);
    f.lastErrand = c.lastErrand;
    // The other patrol figure is on an errand that does nothing where it stands.
    Walker(3 - c.figure, -100, -100, 5, false);
    ScriptedDraws draws({c.draw});
    UpdatePatrols();
    EXPECT_EQ(f.errand, c.wantErrand);
    EXPECT_EQ(draws.taken(), 1u);
  }
}

// Rounds of the patrol figures, walked and ridden frame by frame: the places each passes, in order,
// and where the errand ends.
TEST_F(StreetErrandsTest, PatrolRounds) {
  using Spot = std::pair<int32_t, int32_t>;
  struct Case {
    const char* what;
    int figure;
    Spot start;
    int32_t errand;
    std::vector<Spot> passes;
    bool rides;
    int32_t* doorFlag;
  };
  // clang-format off
  const Case cases[] = {
      {"a street errand drawn upstairs rides down",
       2,
       {672, 160},
       4,
       {{896, 160}, {896, 128}, {896, 320}, {896, 352}, {640, 352}, {640, 384}, {1440, 384}, {1440, 352},
        {1536, 352}, {1440, 352}, {1440, 384}},
       true,
       nullptr},
      {"room A from the street, by the street door",
       1,
       {1440, 384},
       2,
       {{640, 384}, {640, 352}, {672, 352}, {672, 320}, {736, 320}, {672, 320}, {672, 352}},
       false,
       &g_doorOpenLowerRight},
      {"room C from the street, up by the lift",
       1,
       {1440, 384},
       1,
       {{640, 384}, {640, 352}, {896, 352}, {896, 320}, {896, 128}, {896, 160}, {480, 160}, {480, 128},
        {544, 128}, {480, 128}, {480, 160}},
       true,
       &g_doorOpenUpperMiddle},
      {"room D from upstairs, down by the lift",
       2,
       {672, 160},
       2,
       {{896, 160}, {896, 128}, {896, 320}, {896, 352}, {320, 352}, {320, 320}, {384, 320}, {320, 320},
        {320, 352}},
       true,
       &g_doorOpenLowerLeft},
      {"room B from the street",
       2,
       {2016, 384},
       1,
       {{640, 384}, {896, 352}, {896, 128}, {672, 160}, {736, 128}, {672, 160}},
       true,
       &g_doorOpenUpperRight},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    for (FigureRecord& f : g_figures) Park(f);
    g_liftY = kLiftUpperStop;
    g_liftDirection = g_liftCallLower = g_liftCallUpper = g_liftDoorLower = g_liftDoorUpper = 0;
    g_walkStep = kNormalWalkStep;
    FigureRecord& f = Walker(c.figure, c.start.first, c.start.second, c.errand, false);
    Walker(3 - c.figure, -100, -100, 5, false);
    ScriptedDraws none({});
    std::vector<Spot> seen;
    bool rode = false, flagOpenOnTheWay = false, flagClosedWhileWaiting = false;
    for (int frame = 0; frame < 6000 && f.errand != 0; ++frame) {
      const auto see = [&] {
        if (seen.empty() || seen.back() != Spot{f.x, f.y}) seen.emplace_back(f.x, f.y);
      };
      UpdateLift();  // which puts riders out
      see();
      UpdatePatrols();
      Move();
      see();
      rode = rode || (f.inLiftCabin == 1 && f.hidden == 1);
      if (c.doorFlag && *c.doorFlag == 1) flagOpenOnTheWay = true;
      if (c.doorFlag && f.errandPhase > 100 && f.errandPhase < 400) flagClosedWhileWaiting = *c.doorFlag == 0;
    }
    EXPECT_EQ(f.errand, 0);
    EXPECT_EQ(f.lastErrand, c.errand);
    EXPECT_EQ(Spot(f.x, f.y), c.passes.back());
    size_t next = 0;
    for (const Spot& s : seen) {
      if (next < c.passes.size() && s == c.passes[next]) ++next;
    }
    EXPECT_EQ(next, c.passes.size()) << "missed (" << c.passes[next < c.passes.size() ? next : 0].first << ", "
                                     << c.passes[next < c.passes.size() ? next : 0].second << ")";
    EXPECT_EQ(rode, c.rides);
    if (c.doorFlag) {
      EXPECT_TRUE(flagOpenOnTheWay);
      EXPECT_TRUE(flagClosedWhileWaiting);
      EXPECT_EQ(*c.doorFlag, 0);
    }
  }
}

// Patrol figure 1 reaching room C's door from the corridor (errand 1, phase 1).
TEST_F(StreetErrandsTest, TheCatchAtRoomC) {
  struct Case {
    const char* what;
    int32_t doorFlag;
    int32_t playerX, playerY;
    int32_t money;
    bool fullMailbox, noSlowdown;
    bool wantCaught;
    int32_t wantMoney;
    bool wantLetter, wantSlowed;
  };
  const Case cases[] = {
      {"the door flag", 1, 2000, 384, 10000, false, false, true, 9000, true, true},
      {"the player on the catch spot", 0, 544, 128, 10000, false, false, true, 9000, true, true},
      {"the player in the corridor before the room", 0, 480, 160, 10000, false, false, false, 10000, false, false},
      {"the player one step from the spot", 0, 542, 128, 10000, false, false, false, 10000, false, false},
      {"negative money", 1, 0, 0, -5000, false, false, true, -5000, true, true},
      {"a full mailbox", 1, 0, 0, 10000, true, false, true, 9000, false, false},
      {"no slow-down", 1, 0, 0, 10000, false, true, true, 9000, true, false},
      {"30,000,000 dollars", 1, 0, 0, 30000000, false, false, true, 27000000, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    for (MailEntry& m : g_mailbox) m = {c.fullMailbox ? 1 : 0, c.fullMailbox ? 5 : 0};
    g_mailbox[180] = {0, 0};  // outside the posted range: no help
    g_doorOpenUpperMiddle = c.doorFlag;
    g_money = c.money;
    g_noEventSlowdown = c.noSlowdown ? 1 : 0;
    g_framesPerClockStep = kFastFramesPerClockStep;
    g_walkStep = kFastWalkStep;
    g_pendingMoneyLoss = 0;
    g_openDialog = 5;
    g_popupClick = 1;
    FigureRecord& player = Walker(0, c.playerX, c.playerY, 0, false);
    FigureRecord& patrol = Walker(1, 480, 160, 1, false);
    patrol.errandPhase = 1;
    Walker(2, -100, -100, 5, false);
    UpdatePatrols();
    // The patrol figure goes in whatever happened.
    EXPECT_EQ(patrol.errandPhase, 2);
    EXPECT_EQ(patrol.targetY, 128);
    EXPECT_EQ(g_doorOpenUpperMiddle, 1);
    EXPECT_EQ(g_pendingMoneyLoss, c.wantCaught ? 1 : 0);
    EXPECT_EQ(g_openDialog, c.wantCaught ? 0 : 5);
    EXPECT_EQ(g_popupClick, c.wantCaught ? 0 : 1);
    EXPECT_EQ(player.targetX, c.wantCaught ? 480 : c.playerX);
    EXPECT_EQ(player.targetY, c.wantCaught ? 128 : c.playerY);
    EXPECT_EQ(player.buildingRoute, c.wantCaught ? 21 : 0);
    EXPECT_EQ(g_money, c.wantMoney);
    EXPECT_EQ(g_mailbox[0].letterId, c.wantLetter ? 30 : c.fullMailbox ? 5 : 0);
    EXPECT_EQ(g_framesPerClockStep, c.wantSlowed ? kNormalFramesPerClockStep : kFastFramesPerClockStep);
    EXPECT_EQ(g_walkStep, c.wantSlowed ? kNormalWalkStep : kFastWalkStep);
  }
}

// The day change takes the second tenth and posts letter 30 again.
TEST_F(StreetErrandsTest, TheCaughtTenthIsTakenAgainAtTheDayChange) {
  g_doorOpenUpperMiddle = 1;
  g_money = 30000000;
  FigureRecord& patrol = Walker(1, 480, 160, 1, false);
  patrol.errandPhase = 1;
  Walker(2, -100, -100, 5, false);
  UpdatePatrols();
  support::SetGeneratorWhere(support::NoRandomEventDraws);
  RunDailyEvents();
  EXPECT_EQ(g_money, 24300000);
  EXPECT_EQ(g_pendingMoneyLoss, 0);
  EXPECT_EQ(g_mailbox[0].letterId, 30);
  EXPECT_EQ(g_mailbox[1].letterId, 30);
}

}  // namespace
