// The production building played through its frames: the hall's ways, the packing box, the
// machine room's line controls and the warehouse's list and sell-off, on the generated data pack.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "clock/statements.h"
#include "engine/frame.h"
#include "engine/input.h"
#include "engine/pointer.h"
#include "engine/scene_ids.h"
#include "engine/scene_values.h"
#include "engine/sound.h"
#include "engine/uses_from_above.h"
#include "market/market.h"
#include "market/production_days.h"
#include "platform/platform.h"
#include "state/production_rules.h"
#include "state/records.h"
#include "tests/support/drawing_support.h"
#include "tests/support/game_start.h"
#include "tests/support/game_suite.h"
#include "tests/support/scene_mouse.h"

namespace {

constexpr int32_t kGame = 7;

using support::Spot;

// The controls where their scenes' tables put them. The packing table: the shelf's cubby of each
// part, the buttons, and a place in the box.
const Spot kShelf[8] = {
    support::ControlSpot(ScenePackaging, "the shelf's manual"),
    support::ControlSpot(ScenePackaging, "the shelf's sticker sheet"),
    support::ControlSpot(ScenePackaging, "the shelf's poster"),
    support::ControlSpot(ScenePackaging, "the shelf's map"),
    support::ControlSpot(ScenePackaging, "the shelf's T-shirt"),
    support::ControlSpot(ScenePackaging, "the shelf's keyboard card"),
    support::ControlSpot(ScenePackaging, "the shelf's card inlay"),
    support::ControlSpot(ScenePackaging, "the shelf's foam inlay"),
};
constexpr Spot kInTheBox = {300, 200};
const Spot kTakeBack = support::ControlSpot(ScenePackaging, "the take-back button");
const Spot kClear = support::ControlSpot(ScenePackaging, "the clear button");
const Spot kFinish = support::ControlSpot(ScenePackaging, "the finish button");
const Spot kPriceUp = support::ControlSpot(ScenePackaging, "the price up");
const Spot kPriceDown = support::ControlSpot(ScenePackaging, "the price down");
// The machine room.
const Spot kMasterSlot = support::ControlSpot(SceneMachines, "the master slot");
const Spot kSpeedPlus = support::ControlSpot(SceneMachines, "the speed plus");
const Spot kSpeedMinus = support::ControlSpot(SceneMachines, "the speed minus");
const Spot kRunSwitch = support::ControlSpot(SceneMachines, "the run switch");
const Spot kQuantityPlus = support::ControlSpot(SceneMachines, "the quantity plus");
const Spot kQuantityMinus = support::ControlSpot(SceneMachines, "the quantity minus");
const Spot kBuy = support::ControlSpot(SceneMachines, "the buy-a-machine button");
const Spot kSell = support::ControlSpot(SceneMachines, "the sell-a-machine button");
const Spot kTab[3] = {support::ControlSpot(SceneMachines, "the tab of line 1"),
                      support::ControlSpot(SceneMachines, "the tab of line 2"),
                      support::ControlSpot(SceneMachines, "the tab of line 3")};
// The warehouse.
const Spot kScrollUp = support::ControlSpot(SceneWarehouse, "the list's scroll up");
const Spot kScrollDown = support::ControlSpot(SceneWarehouse, "the list's scroll down");
constexpr Spot kRow0 = {200, 146};
const Spot kCancel = support::ControlSpot(SceneWarehouse, "the sell-off's cancel");
const Spot kSell0ff = support::ControlSpot(SceneWarehouse, "the sell-off's sell");
constexpr Spot kSomewhere = {100, 480};

// A new game in the street of the data pack's working folder, then the scene asked for; the test
// mouse drives whole frames.
class ProductionScenesTest : public support::PackGameSuite, protected support::SceneMouse<RunFrame> {
 protected:
  void SetUp() override {
    PackGameSuite::SetUp();
    if (HasFatalFailure()) return;
    g_year = 1985;
    g_dayOfYear = 20;
    g_money = 500000;
    GameRecord& game = g_games[kGame];
    game.owner = OwnerPlayer;
    game.platform = 0;
    game.boxVariant = 1;
    game.rating = 60;
    const char kTitle[] = "ROBOT";
    for (int i = 0; kTitle[i]; ++i) game.title[i] = kTitle[i];
  }
  static void Enter(int32_t scene) {
    g_sceneId = scene;
    g_sceneLoaded = 0;
    Frame(kSomewhere);
  }
  static void Carry(int32_t kind, int32_t value) {
    g_carriedItem = kind;
    g_carriedItemValue = value;
  }
  // The packing table with the finished game dropped into its box.
  static void BoxTheGame() {
    Enter(ScenePackaging);
    Carry(ItemFinishedGame, kGame);
    Press(kInTheBox);
    Release(kInTheBox);
  }
  // A part taken from the shelf and dropped into the box at a spot.
  static void AddPart(int part, Spot at = kInTheBox) {
    Click(kShelf[part]);
    Press(at);
    Release(at);
  }
  static int Entries(int32_t kind) {
    int n = 0;
    for (const BoxItemRecord& entry : g_packagingBox.items) n += entry.kind == kind;
    return n;
  }
};

// ---- the hall ----

TEST_F(ProductionScenesTest, HallWaysOpenOnThePressAndTheMachinesNotUnderALetter) {
  struct Case {
    const char* what;
    Spot at;
    int32_t letter;
    int32_t scene;
  };
  const Case cases[] = {
      {"machine room", {500, 300}, 0, SceneMachines},
      {"machine room under a letter", {500, 300}, 5, SceneProductionHall},
      {"packing gallery at the top row", {600, 0}, 0, ScenePackaging},
      {"packing gallery under a letter", {674, 100}, 5, ScenePackaging},
      {"warehouse gate", {700, 400}, 5, SceneWarehouse},
      {"left of the gallery", {590, 50}, 0, SceneProductionHall},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Enter(SceneProductionHall);
    g_openLetter = c.letter;
    Press(c.at);
    EXPECT_EQ(g_sceneId, c.scene);
    g_openLetter = 0;
    g_leftClick = 0;
  }
}

TEST_F(ProductionScenesTest, HallRightPressLeavesToTheStreetOnlyAboveTheStatusBar) {
  Enter(SceneProductionHall);
  RightPress(support::kOnTheBar);
  EXPECT_EQ(g_sceneId, SceneProductionHall);
  RightPress(support::kAboveTheBar);
  EXPECT_EQ(g_sceneId, SceneStreetView);
  EXPECT_EQ(g_figures[kPlayerFigure].streetRoute, 19);
}

// ---- the packing table ----

TEST_F(ProductionScenesTest, UnitCostIsTheBoxTheTitleAndEveryPartInIt) {
  struct Case {
    const char* what;
    bool title;
    std::vector<int> parts;
    int32_t unitCost;
  };
  const Case cases[] = {
      {"empty box", false, {}, 1},
      {"title, parts 0 to 5 and the foam tray", true, {0, 1, 2, 3, 4, 5, 7}, 13},
      {"title, parts 0 to 5 and the card inlay", true, {0, 1, 2, 3, 4, 5, 6}, 12},
      {"parts 0 and 4 without a title", false, {0, 4}, 5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    g_packagingBox = {};
    if (c.title) {
      BoxTheGame();
    } else {
      Enter(ScenePackaging);
    }
    for (int part : c.parts) AddPart(part);
    EXPECT_EQ(g_carriedItem, ItemNone);
    EXPECT_EQ(g_packagingBox.unitCost, c.unitCost);
  }
}

TEST_F(ProductionScenesTest, DropsLieWithinTheirPicturesLimits) {
  BoxTheGame();
  ASSERT_EQ(g_packagingBox.items[0].kind, ItemFinishedGame);
  // A large computer box dropped at (300, 200) lies there; part 4 dropped in the far corner is
  // pulled back to (272, 206).
  EXPECT_EQ(g_packagingBox.items[0].x, 300);
  EXPECT_EQ(g_packagingBox.items[0].y, 200);
  AddPart(4, {488, 461});
  EXPECT_EQ(g_packagingBox.items[1].kind, 104);
  EXPECT_EQ(g_packagingBox.items[1].x, 272);
  EXPECT_EQ(g_packagingBox.items[1].y, 206);
  // The title taken back and dropped again at (400, 400) lies at (307, 283), in the lowest free entry.
  Click(kTakeBack);
  EXPECT_EQ(g_carriedItem, ItemFinishedGame);
  EXPECT_EQ(g_packagingBox.items[0].kind, 0);
  Press({400, 400});
  EXPECT_EQ(g_packagingBox.items[0].kind, ItemFinishedGame);
  EXPECT_EQ(g_packagingBox.items[0].x, 307);
  EXPECT_EQ(g_packagingBox.items[0].y, 283);
  // A second title is refused and stays in the hand.
  Release({400, 400});
  Carry(ItemFinishedGame, 3);
  Press({250, 250});
  Release({250, 250});
  EXPECT_EQ(g_carriedItem, ItemFinishedGame);
  EXPECT_EQ(Entries(ItemFinishedGame), 1);
  EXPECT_EQ(g_packagingBox.gameIndex, kGame);
}

TEST_F(ProductionScenesTest, ShelfTakesPartsOutAndKeepsTheInlaysApart) {
  Enter(ScenePackaging);
  AddPart(7);
  // The card inlay cannot join the foam tray: the press stays standing and the hand empty.
  Press(kShelf[6]);
  EXPECT_EQ(g_leftClick, 1);
  EXPECT_EQ(g_carriedItem, ItemNone);
  Release(kShelf[6]);
  // A press on a part in the box takes it out and leaves the hand alone.
  Carry(ItemBoxPart1 + 2, 0);
  Click(kShelf[7]);
  EXPECT_EQ(Entries(107), 0);
  EXPECT_EQ(g_carriedItem, ItemBoxPart1 + 2);
  // With another item in the hand the shelf does nothing.
  Carry(ItemPackagedGame, kGame);
  Click(kShelf[6]);
  EXPECT_EQ(g_carriedItem, ItemPackagedGame);
  EXPECT_EQ(Entries(106), 0);
}

TEST_F(ProductionScenesTest, TakeBackAndClearGiveTheTitleBack) {
  // With no title in the box, take-back hands out nothing.
  Enter(ScenePackaging);
  AddPart(0);
  Click(kTakeBack);
  EXPECT_EQ(g_carriedItem, ItemNone);
  EXPECT_EQ(Entries(100), 1);
  // Take-back leaves the parts in the box; clear empties it and gives the title game back.
  Carry(ItemFinishedGame, kGame);
  Press(kInTheBox);
  Release(kInTheBox);
  Click(kTakeBack);
  EXPECT_EQ(g_carriedItem, ItemFinishedGame);
  EXPECT_EQ(g_carriedItemValue, kGame);
  EXPECT_EQ(Entries(100), 1);
  Press(kInTheBox);
  Release(kInTheBox);
  Click(kClear);
  EXPECT_EQ(g_carriedItem, ItemFinishedGame);
  EXPECT_EQ(g_carriedItemValue, kGame);
  EXPECT_EQ(Entries(100), 0);
  EXPECT_EQ(Entries(ItemFinishedGame), 0);
}

TEST_F(ProductionScenesTest, FinishWritesTheGameHandsOutTheMasterAndLeaves) {
  g_games[kGame].boxItems[3] = 1;
  g_games[kGame].tenthBoxItemKind = 9;
  BoxTheGame();
  AddPart(0);
  AddPart(4);
  // The price starts at 29; two clicks up make it 31.
  EXPECT_EQ(g_packagingPrice, 29);
  Click(kPriceUp);
  Click(kPriceUp);
  Click(kFinish);
  const GameRecord& game = g_games[kGame];
  EXPECT_EQ(game.price, 31);
  EXPECT_EQ(game.unitCost, 6);  // box 1, title 1, manual 1, T-shirt 3
  EXPECT_EQ(game.tenthBoxItemKind, 0);
  const int32_t flags[6] = {1, 0, 0, 1, 1, 0};  // parts 0 and 4 added to the earlier part 3
  for (int k = 0; k < 6; ++k) EXPECT_EQ(game.boxItems[k], flags[k]) << k;
  EXPECT_EQ(game.releaseYear, 1985);
  EXPECT_EQ(game.releaseDay, 32);
  EXPECT_EQ(g_carriedItem, ItemPackagedGame);
  EXPECT_EQ(g_carriedItemValue, kGame);
  const int32_t* box = reinterpret_cast<const int32_t*>(&g_packagingBox);
  for (int i = 0; i < 33; ++i) EXPECT_EQ(box[i], 0) << i;
  EXPECT_EQ(g_sceneId, SceneProductionHall);
  EXPECT_EQ(g_packagingClosed, 1);
  Frame(kSomewhere);
  EXPECT_EQ(g_sceneLoaded, 1);
  EXPECT_EQ(g_sceneId, SceneProductionHall);
}

TEST_F(ProductionScenesTest, FinishWithoutATitleOpensItsNotice) {
  Enter(ScenePackaging);
  AddPart(5);
  Click(kFinish);
  EXPECT_EQ(g_openDialog, DialogBoxTitleMissing);
  EXPECT_EQ(g_sceneId, ScenePackaging);
  EXPECT_EQ(Entries(105), 1);
}

TEST_F(ProductionScenesTest, PriceHoldsWithinItsRangeAndStartsAt29AtEveryEntry) {
  Enter(ScenePackaging);
  g_leftClick = 1;
  for (int i = 0; i < 80; ++i) Frame(kPriceUp);
  EXPECT_EQ(g_packagingPrice, 60);
  Release(kPriceUp);
  g_leftClick = 1;
  for (int i = 0; i < 100; ++i) Frame(kPriceDown);
  EXPECT_EQ(g_packagingPrice, 0);
  Release(kPriceDown);
  RightPress(kSomewhere);
  EXPECT_EQ(g_sceneId, SceneProductionHall);
  Enter(ScenePackaging);
  EXPECT_EQ(g_packagingPrice, 29);
}

TEST_F(ProductionScenesTest, RightPressWithAPartOnlyDropsIt) {
  Enter(ScenePackaging);
  Click(kShelf[2]);
  ASSERT_EQ(g_carriedItem, ItemBoxPart1 + 1);
  RightPress(kSomewhere);
  EXPECT_EQ(g_carriedItem, ItemNone);
  EXPECT_EQ(g_sceneId, ScenePackaging);
  RightPress(kSomewhere);
  EXPECT_EQ(g_sceneId, SceneProductionHall);
}

// The part goes back on a right press above the status bar; on the bar the press is the bar's: on
// a letter in the mailbox it throws the letter away and the hand keeps the part.
TEST_F(ProductionScenesTest, ARightPressOnTheStatusBarKeepsThePartInTheHand) {
  for (const support::RightPressPlace& c : support::RightPressPlaces()) {
    SCOPED_TRACE(c.name);
    Carry(ItemNone, 0);
    Enter(ScenePackaging);
    Click(kShelf[2]);
    ASSERT_EQ(g_carriedItem, ItemBoxPart1 + 1);
    g_mailbox[0] = {1, 26};
    RightPress({c.at.x, c.at.y});
    EXPECT_EQ(g_carriedItem, c.sceneTakesIt ? ItemNone : ItemBoxPart1 + 1);
    EXPECT_EQ(g_mailbox[0].used, c.throwsTheLetterAway ? 0 : 1);
    EXPECT_EQ(g_openLetter, 0);
    EXPECT_EQ(g_sceneId, ScenePackaging);
  }
}

// ---- the machine room ----

TEST_F(ProductionScenesTest, FirstMasterOfAGameHandsOutItsProductOnce) {
  Enter(SceneMachines);
  Carry(ItemPackagedGame, kGame);
  Click(kMasterSlot);
  const ProductionLineRecord& line = g_productionLines[0];
  EXPECT_EQ(line.loaded, 1);
  EXPECT_EQ(line.gameIndex, kGame);
  EXPECT_EQ(g_carriedItem, ItemProduct);
  EXPECT_EQ(g_carriedItemValue, kGame);
  EXPECT_EQ(g_games[kGame].productionStarted, 1);
  EXPECT_EQ(g_games[kGame].releaseDay, 32);
  // With the product in the hand the slot does nothing; with the hand empty the master comes out.
  Click(kMasterSlot);
  EXPECT_EQ(line.loaded, 1);
  Carry(ItemNone, 0);
  Click(kMasterSlot);
  EXPECT_EQ(line.loaded, 0);
  EXPECT_EQ(g_carriedItem, ItemPackagedGame);
  // In again on day 340: no product, no new date.
  g_dayOfYear = 340;
  Click(kMasterSlot);
  EXPECT_EQ(line.loaded, 1);
  EXPECT_EQ(g_carriedItem, ItemNone);
  EXPECT_EQ(g_games[kGame].releaseDay, 32);
  EXPECT_EQ(g_games[kGame].releaseYear, 1985);
}

TEST_F(ProductionScenesTest, QuantityStepsGrowWhileHeldAndMinusFromZeroMeansNoLimit) {
  Enter(SceneMachines);
  g_leftClick = 1;
  for (int i = 0; i < 400; ++i) Frame(kQuantityPlus);
  Release(kQuantityPlus);
  EXPECT_EQ(g_productionLines[0].quantity, 50 + 80 * 100 + 100 * 200 + 100 * 500 + 100 * 1000);
  g_productionLines[0].quantity = 0;
  Click(kQuantityMinus);
  EXPECT_EQ(g_productionLines[0].quantity, -50);
  Click(kQuantityMinus);
  EXPECT_EQ(g_productionLines[0].quantity, -50);
  Click(kQuantityPlus);
  EXPECT_EQ(g_productionLines[0].quantity, 0);
  // The largest order stays a multiple of 50 in the 32-bit range.
  g_productionLines[0].quantity = 2147483550;
  Click(kQuantityPlus);
  Click(kQuantityPlus);
  EXPECT_EQ(g_productionLines[0].quantity, 2147483600);
}

TEST_F(ProductionScenesTest, SpeedSwitchAndTabs) {
  Enter(SceneMachines);
  for (int i = 0; i < 7; ++i) Click(kSpeedPlus);
  EXPECT_EQ(g_productionLines[0].speed, 5);
  Click(kSpeedMinus);
  EXPECT_EQ(g_productionLines[0].speed, 4);
  // The switch works only on a loaded line.
  Click(kRunSwitch);
  EXPECT_EQ(g_productionLines[0].running, 0);
  g_productionLines[0].loaded = 1;
  Click(kRunSwitch);
  EXPECT_EQ(g_productionLines[0].running, 1);
  Press(kTab[2]);
  EXPECT_EQ(g_selectedProductionLine, 2);
  Release(kTab[2]);
  for (int i = 0; i < 7; ++i) Click(kSpeedMinus);
  EXPECT_EQ(g_productionLines[2].speed, 0);
  EXPECT_EQ(g_productionLines[0].speed, 4);
}

TEST_F(ProductionScenesTest, BuyAndSellOpenTheirDialogsOrTheirNotices) {
  struct Case {
    const char* what;
    Spot button;
    int32_t money, machines;
    int32_t dialog;
  };
  const Case cases[] = {
      {"buy with exactly the price", kBuy, kMachinePrice, 1, DialogBuyMachine},
      {"buy with a dollar less", kBuy, kMachinePrice - 1, 1, DialogNotEnoughMoney},
      {"sell one of one", kSell, 0, 1, DialogSellMachine},
      {"sell without machines", kSell, 500000, 0, DialogNoMachineToSell},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Enter(SceneMachines);
    g_money = c.money;
    g_productionLines[0].machines = c.machines;
    g_popupClick = 7;
    Click(c.button);
    EXPECT_EQ(g_openDialog, c.dialog);
    EXPECT_EQ(g_popupClick, 0);
    g_openDialog = DialogNone;
  }
}

// Which presses and releases sound: the shelf clicks for the manual, the key card and the two
// inlays only; a refused second title still clicks; speed stops silently at its limits; scroll down
// clicks on every step, even with nothing to move.
TEST_F(ProductionScenesTest, ControlsClickAsTheyShould) {
  g_soundEffectsOn = 1;
  ASSERT_NE(g_soundBuffers[SoundClick], nullptr);
  auto clicked = [](const std::function<void()>& act) {
    StopSoundSlot(SoundClick);
    act();
    uint32_t status = 0;
    GetSoundBufferStatus(g_soundBuffers[SoundClick], &status);
    return (status & kSoundStatusPlaying) != 0;
  };
  for (int part = 0; part < 8; ++part) {
    Enter(ScenePackaging);
    EXPECT_EQ(clicked([part] { Press(kShelf[part]); }), part == 0 || part >= 5) << "shelf part " << part;
    Release(kShelf[part]);
    Carry(ItemNone, 0);
  }
  BoxTheGame();
  Carry(ItemFinishedGame, 3);
  EXPECT_TRUE(clicked([] { Press(kInTheBox); })) << "a second title";
  Release(kInTheBox);
  EXPECT_EQ(g_carriedItem, ItemFinishedGame);

  struct Case {
    const char* what;
    Spot button;
    int32_t speed;
    bool clicks;
  };
  const Case cases[] = {
      {"speed plus at 4", kSpeedPlus, 4, true},
      {"speed plus at 5", kSpeedPlus, 5, false},
      {"speed minus at 1", kSpeedMinus, 1, true},
      {"speed minus at 0", kSpeedMinus, 0, false},
  };
  Carry(ItemNone, 0);
  Enter(SceneMachines);
  for (const Case& c : cases) {
    g_productionLines[0].speed = c.speed;
    Press(c.button);
    EXPECT_EQ(clicked([&c] { Release(c.button); }), c.clicks) << c.what;
  }

  // Three packaged games: nothing to scroll, yet the press of scroll down clicks.
  for (int i = 20; i <= 22; ++i) {
    g_games[i].owner = OwnerPlayer;
    g_games[i].unitCost = 5;
  }
  Enter(SceneWarehouse);
  EXPECT_TRUE(clicked([] { Press(kScrollDown); })) << "scroll down";
  EXPECT_EQ(g_listScroll, 0);
  Release(kScrollDown);
  EXPECT_FALSE(clicked([] { Press(kScrollUp); })) << "scroll up at the top";
  Release(kScrollUp);
}

// The road of a game: boxed with the manual and the T-shirt, its master on line 0, made for days.
TEST_F(ProductionScenesTest, BoxedGameIsMadeOnALine) {
  Enter(SceneProductionHall);
  g_packagingBox = {};
  BoxTheGame();
  AddPart(0);
  AddPart(4);
  EXPECT_EQ(g_packagingBox.unitCost, 6);
  Click(kFinish);
  ASSERT_EQ(g_sceneId, SceneProductionHall);
  Frame(kSomewhere);
  Press({500, 300});
  ASSERT_EQ(g_sceneId, SceneMachines);
  Release({500, 300});
  Click(kMasterSlot);
  ASSERT_EQ(g_carriedItem, ItemProduct);
  Click(kSpeedPlus);
  Click(kSpeedPlus);
  for (int i = 0; i < 4; ++i) Click(kQuantityPlus);
  Click(kRunSwitch);
  g_runningAccounts[AccountProduction] = 0;
  const int32_t before = g_money;
  RunProductionLines();
  RunProductionLines();
  // One machine at speed 2 makes 100 a day: 200 units of the order of 200, at $6 each.
  EXPECT_EQ(g_games[kGame].stock, 200);
  EXPECT_EQ(g_runningAccounts[AccountProduction], 1200);
  EXPECT_EQ(g_money, before - 1200);
  EXPECT_EQ(g_productionLines[0].quantity, 0);
}

// ---- the warehouse ----

TEST(WarehouseRules, SaleValueIsAShareOfTheUnitCostByRating) {
  struct Case {
    int32_t rating, unitCost, stock, value;
  };
  const Case cases[] = {{60, 10, 1000, 7000}, {94, 13, 555, 5550}, {99, 1, 100000, 0}, {0, 2, 3, 3}, {60, 10, 0, 0}};
  for (const Case& c : cases) {
    GameRecord game{};
    game.rating = c.rating;
    game.unitCost = c.unitCost;
    game.stock = c.stock;
    EXPECT_EQ(WarehouseSaleValue(game), c.value) << c.rating << " " << c.unitCost << " " << c.stock;
  }
  // Beyond the 32-bit range the value is held at its top.
  GameRecord big{};
  big.rating = 99;
  big.unitCost = 2000000000;
  big.stock = 2000000000;
  EXPECT_EQ(WarehouseSaleValue(big), 2147483647);
}

// The column headings read white over a black shadow: the white copy drawn last keeps its strokes,
// so each heading shows more white than black.
TEST_F(ProductionScenesTest, WarehouseHeadingsAreWhiteOverTheirShadow) {
  Enter(SceneWarehouse);
  Frame(kSomewhere);
  for (const int x : {126, 341, 501}) {
    int white = 0, black = 0;
    for (int y = 111; y < 133; ++y) {
      for (int dx = 0; dx < 110; ++dx) {
        const uint16_t pixel = support::ScreenPixel(x + dx, y);
        white += pixel == 0xFFFF;
        black += pixel == 0x0000;
      }
    }
    SCOPED_TRACE(x);
    EXPECT_GT(white, 40);
    EXPECT_GT(white, black);
  }
}

TEST_F(ProductionScenesTest, WarehouseListsPackagedOwnGamesNewestFirstAndScrollsToTheLast) {
  // Nine packaged games of the player at 20..28, a rival's and an unpackaged one above them.
  for (int i = 20; i <= 30; ++i) {
    g_games[i].owner = i == 29 ? OwnerRival1 : OwnerPlayer;
    g_games[i].unitCost = i == 30 ? 0 : 5;
  }
  Enter(SceneWarehouse);
  Click(kScrollUp);
  EXPECT_EQ(g_listScroll, 0);
  for (int i = 0; i < 5; ++i) Click(kScrollDown);
  EXPECT_EQ(g_listScroll, 2);
  Click(kScrollUp);
  EXPECT_EQ(g_listScroll, 1);
  // Row 0 now shows the second newest packaged game.
  Press(kRow0);
  EXPECT_EQ(g_warehouseSelection, 28);
}

TEST_F(ProductionScenesTest, WarehouseSellsAWholeStockOrClosesItsPopup) {
  for (int i = 0; i <= 300; ++i) g_games[i].owner = i == kGame ? OwnerPlayer : 0;
  g_games[kGame].unitCost = 10;
  g_games[kGame].stock = 1000;
  g_runningAccounts[AccountWarehouseSales] = 0;
  Enter(SceneWarehouse);
  Press(kRow0);
  ASSERT_EQ(g_warehouseSelection, kGame + 1);
  Release(kRow0);
  // A right press closes the popup and stays; cancel does the same.
  RightPress(kSomewhere);
  EXPECT_EQ(g_warehouseSelection, 0);
  EXPECT_EQ(g_sceneId, SceneWarehouse);
  Click(kRow0);
  Click(kCancel);
  EXPECT_EQ(g_warehouseSelection, 0);
  EXPECT_EQ(g_games[kGame].stock, 1000);
  const int32_t before = g_money;
  Click(kRow0);
  Click(kSell0ff);
  EXPECT_EQ(g_games[kGame].stock, 0);
  EXPECT_EQ(g_money, before + 7000);
  EXPECT_EQ(g_runningAccounts[AccountWarehouseSales], 7000);
  EXPECT_EQ(g_warehouseSelection, 0);
  RightPress(kSomewhere);
  EXPECT_EQ(g_sceneId, SceneProductionHall);
}

}  // namespace
