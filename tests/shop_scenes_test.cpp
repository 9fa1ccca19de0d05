// The game shop and its assortment played through their frames on the generated data pack, and a
// product put on sale and priced in the headless runner.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "clock/clock.h"
#include "concept/concept.h"
#include "engine/frame.h"
#include "engine/input.h"
#include "engine/pointer.h"
#include "engine/random.h"
#include "engine/services.h"
#include "engine/sound.h"
#include "engine/surfaces.h"
#include "market/market.h"
#include "platform/platform.h"
#include "state/records.h"
#include "state/save_file.h"
#include "tests/support/folders.h"
#include "tests/support/game_start.h"
#include "tests/support/pack_texts.h"
#include "tests/test_support.h"

namespace {

struct Spot {
  int32_t x, y;
};
constexpr Spot kNowhere = {760, 20};
constexpr Spot kStatusBar = {400, 560};
constexpr Spot kScrollDown = {275, 468};
constexpr Spot kScrollUp = {275, 445};
constexpr Spot kPricePlus = {672, 280};
constexpr Spot kPriceMinus = {652, 280};
constexpr Spot Row(int r) { return {100, 260 + 20 * r}; }

class ShopScenesTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    std::string error;
    folder_ = support::MakePackWorkingFolder(VANTORIC_DATA_DIR, support::SaveFolder::TownFiguresOnly, &error);
    ASSERT_FALSE(folder_.empty()) << error;
    ASSERT_EQ(chdir(folder_.c_str()), 0);
    ASSERT_TRUE(support::StartGameInProcess());
  }
  static void TearDownTestSuite() {
    if (chdir("/") == 0) support::RemoveFolder(folder_);
  }
  static inline std::string folder_;
  void SetUp() override {
    ASSERT_TRUE(support::PutStateBack(support::NewGameState()));
    g_year = 1985;
    g_dayOfYear = 20;
    g_money = 500000;
    g_noEventSlowdown = 1;
  }
  static void Enter(int32_t scene) {
    g_sceneId = scene;
    g_sceneLoaded = 0;
    Frame(kNowhere);
  }
  static void Frame(Spot at) {
    g_mouseX = at.x;
    g_mouseY = at.y;
    RunFrame();
  }
  static void Press(Spot at) {
    g_leftClick = 1;
    Frame(at);
  }
  static void Release(Spot at) {
    if (g_leftClick == 1 && g_openDialog == 0) g_leftClick = 2;
    Frame(at);
    g_leftClick = 0;
  }
  static void Click(Spot at) {
    Press(at);
    Release(at);
  }
  static void RightPress(Spot at) {
    g_rightClick = 1;
    Frame(at);
    g_rightClick = 0;
  }
  static bool Clicked(const std::function<void()>& act) {
    StopSoundSlot(SoundClick);
    act();
    uint32_t status = 0;
    GetSoundBufferStatus(g_soundBuffers[SoundClick], &status);
    return (status & kSoundStatusPlaying) != 0;
  }
  // A finished game on sale at record i.
  static void OnSale(int32_t i, int32_t owner) {
    GameRecord& game = g_games[i];
    game.occupied = 1;
    game.owner = owner;
    game.stage = GameStageFinished;
    game.inAssortment = 1;
    game.genre = 2;
    game.rivalTitleIndex = owner == OwnerRival2 ? 30 : 3;
    game.price = 30;
    game.title[0] = 'a' + i % 26;
  }
  static int32_t Letters(int32_t id) {
    int32_t n = 0;
    for (const MailEntry& entry : g_mailbox) n += entry.used == 1 && entry.letterId == id;
    return n;
  }
};

// ---- the shop ----

TEST_F(ShopScenesTest, ShopSpotsActOnThePressInTheirOrder) {
  const struct {
    Spot at;
    int32_t scene;
  } presses[] = {
      {{700, 300}, SceneMagazine},   {{600, 100}, SceneCharts},        {{0, 400}, SceneAssortment},
      {{514, 491}, SceneAssortment}, {{130, 150}, SceneAllTimeCharts}, {{515, 400}, SceneGameShop},
      {{400, 200}, SceneGameShop},
  };
  for (const auto& p : presses) {
    Enter(SceneGameShop);
    Press(p.at);
    EXPECT_EQ(g_sceneId, p.scene) << p.at.x << " " << p.at.y;
    EXPECT_EQ(g_leftClick, p.scene == SceneGameShop ? 1 : 0);
    g_leftClick = 0;
  }
  Enter(SceneGameShop);
  RightPress(kStatusBar);
  EXPECT_EQ(g_sceneId, SceneGameShop);
  EXPECT_TRUE(Clicked([] { RightPress({400, 529}); }));
  EXPECT_EQ(g_sceneId, SceneStreetView);
  EXPECT_EQ(g_figures[kPlayerFigure].streetRoute, 13);
}

int32_t g_draws = 0;
int32_t g_nextDraw = 0;
int32_t CountedDraw() {
  ++g_draws;
  return g_nextDraw;
}

// The flicker takes one draw of the generator every frame, and shows when it leaves 5 over ten.
TEST_F(ShopScenesTest, ShopDrawsTheGeneratorOnceAFrame) {
  Enter(SceneGameShop);
  auto flickerPixels = [] {
    std::vector<uint16_t> pixels;
    for (int y = 171; y < 274; ++y)
      for (int x = 532; x < 679; ++x) pixels.push_back(g_backBuffer->pixels[static_cast<size_t>(y) * g_backBuffer->width + x]);
    return pixels;
  };
  g_randomSource = CountedDraw;
  std::vector<uint16_t> shown[2];  // dark, lit
  for (int32_t value : {4, 5, 15, 16, 32765}) {
    g_draws = 0;
    g_nextDraw = value;
    g_sceneAnimTimer = 0;
    RunGameShopScene();
    EXPECT_EQ(g_draws, 1) << value;
    std::vector<uint16_t>& first = shown[value % 10 == 5];
    if (first.empty()) {
      first = flickerPixels();
    } else {
      EXPECT_EQ(flickerPixels(), first) << value;
    }
  }
  EXPECT_NE(shown[0], shown[1]);
  g_randomSource = nullptr;
}

// ---- the assortment ----

TEST(AssortmentRules, StarsStandAboveTheirThresholds) {
  const struct {
    int32_t appeal, stars;
  } cases[] = {{-3, 0}, {0, 0}, {1, 1},  {14, 1}, {15, 2}, {29, 2},  {30, 3}, {44, 3},
               {45, 4}, {59, 4}, {60, 5}, {74, 5}, {75, 6}, {89, 6}, {90, 7}, {100, 7}};
  for (const auto& c : cases) EXPECT_EQ(AssortmentStars(c.appeal), c.stars) << c.appeal;
}

// Twelve games: the list scrolls until the last alone stands in the top row, and back to 0.
TEST_F(ShopScenesTest, TwelveGamesScrollZeroToEleven) {
  for (int32_t i = 10; i < 22; ++i) OnSale(i, i == 10 ? OwnerPlayer : (i % 2 ? OwnerRival1 : OwnerRival2));
  OnSale(30, OwnerPlayer);
  g_games[30].inAssortment = 0;  // not on sale
  OnSale(31, OwnerPlayer);
  g_games[31].stage = 1;  // still in development
  Enter(SceneAssortment);
  for (int k = 0; k < 15; ++k) Click(kScrollDown);
  EXPECT_EQ(g_featureListScroll, 11);
  // The top row now holds record 10, the oldest; the row below it is empty.
  EXPECT_TRUE(Clicked([] { RightPress(Row(1)); }));
  EXPECT_EQ(g_carriedItem, ItemNone);
  RightPress(Row(0));
  EXPECT_EQ(g_carriedItem, ItemProduct);
  EXPECT_EQ(g_carriedItemValue, 10);
  // Held, the up button steps once, then after 20 frames every frame.
  g_featureListScroll = 11;
  g_leftClick = 1;
  Frame(kScrollUp);
  EXPECT_EQ(g_featureListScroll, 10);
  for (int k = 0; k < 19; ++k) Frame(kScrollUp);
  EXPECT_EQ(g_featureListScroll, 10);
  for (int k = 0; k < 15; ++k) Frame(kScrollUp);
  EXPECT_EQ(g_featureListScroll, 0);
  Release(kScrollUp);
}

// The first product dropped posts letter 32 into the entries the status bar shows, and only once.
TEST_F(ShopScenesTest, FirstDropPostsTheLetterIntoTheShownEntriesOnly) {
  const struct {
    const char* what;
    int32_t usedEntries;  // entries 0..n-1 taken before the drop
    int32_t entry;        // where the letter lands, -1 for nowhere
  } cases[] = {{"an empty mailbox", 0, 0}, {"five letters waiting", 5, 5}, {"the shown entries full", 18, -1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_TRUE(support::PutStateBack(support::NewGameState()));
    for (MailEntry& entry : g_mailbox) entry = {};
    for (int32_t e = 0; e < c.usedEntries; ++e) g_mailbox[e] = {1, 7};
    g_games[40].owner = OwnerPlayer;
    g_games[40].stage = GameStageFinished;
    g_games[41] = g_games[40];
    Enter(SceneAssortment);
    g_carriedItem = ItemProduct;
    g_carriedItemValue = 40;
    Press(Row(10));  // below the last row of an empty list
    g_leftClick = 0;
    EXPECT_EQ(g_games[40].inAssortment, 1);
    EXPECT_EQ(g_carriedItem, ItemNone);
    EXPECT_EQ(g_firstListingLetterSent, 1);
    EXPECT_EQ(Letters(32), c.entry >= 0 ? 1 : 0);
    if (c.entry >= 0) {
      EXPECT_EQ(g_mailbox[c.entry].letterId, 32);
    }
    // A pick-up and a second drop, and another game's first drop, post nothing more.
    RightPress(Row(0));
    ASSERT_EQ(g_carriedItemValue, 40);
    Press(Row(3));
    g_leftClick = 0;
    g_carriedItem = ItemProduct;
    g_carriedItemValue = 41;
    Press(Row(0));
    g_leftClick = 0;
    EXPECT_EQ(g_games[41].inAssortment, 1);
    EXPECT_EQ(Letters(32), c.entry >= 0 ? 1 : 0);
  }
}

// A right press in the list takes back only an own game and never leaves with an empty hand; with
// something in the hand, or outside the list, it leaves for the shop.
TEST_F(ShopScenesTest, RightPressesInTheList) {
  OnSale(50, OwnerRival1);
  OnSale(51, OwnerPlayer);
  const struct {
    const char* what;
    Spot at;
    int32_t carried;
    bool leaves;
    int32_t inHand;  // the record taken into the hand, -1 for none
  } cases[] = {
      {"the own game", Row(0), ItemNone, false, 51},
      {"the rival game", Row(1), ItemNone, false, -1},
      {"an empty row", Row(5), ItemNone, false, -1},
      {"a product in the hand", Row(0), ItemProduct, true, -1},
      {"a licence in the hand", Row(0), ItemLicence, true, -1},
      {"beside the list", {500, 400}, ItemNone, true, -1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    g_games[51].inAssortment = 1;
    g_games[50].inAssortment = 1;
    Enter(SceneAssortment);
    g_carriedItem = c.carried;
    g_carriedItemValue = c.carried == ItemNone ? 0 : 7;
    EXPECT_TRUE(Clicked([&c] { RightPress(c.at); }));
    EXPECT_EQ(g_sceneId, c.leaves ? SceneGameShop : SceneAssortment);
    EXPECT_EQ(g_carriedItem, c.inHand >= 0 ? ItemProduct : c.carried);
    EXPECT_EQ(g_games[51].inAssortment, c.inHand == 51 ? 0 : 1);
    EXPECT_EQ(g_games[50].inAssortment, 1);
    g_carriedItem = ItemNone;
    g_carriedItemValue = 0;
  }
}

// The price of an own game stops at 0 and 60; a rival game has no price buttons.
TEST_F(ShopScenesTest, PriceButtonsKeepTheOwnPriceInRange) {
  OnSale(60, OwnerRival2);
  OnSale(61, OwnerPlayer);
  g_games[61].price = 58;
  Enter(SceneAssortment);
  Click(Row(0));
  ASSERT_EQ(g_selectedGame, 61);
  for (int k = 0; k < 4; ++k) Click(kPricePlus);
  EXPECT_EQ(g_games[61].price, 60);
  g_games[61].price = 1;
  for (int k = 0; k < 3; ++k) Click(kPriceMinus);
  EXPECT_EQ(g_games[61].price, 0);
  Click(Row(1));
  ASSERT_EQ(g_selectedGame, 60);
  Click(kPricePlus);
  EXPECT_EQ(g_games[60].price, 30);
  // A press on an empty row keeps the selection.
  Click(Row(4));
  EXPECT_EQ(g_selectedGame, 60);
}

// Each label of the assortment's card ends where its value starts; names end at the card's edge.
TEST(AssortmentTexts, LabelsEndWhereTheirValuesStart) {
  constexpr int kCardEdge = 708;
  support::ExpectEveryLineFits({
      {"section headings", "sortiment.txt", {1, 2, 3, 17}, g_fontArial16Heavy, kCardEdge - 296},
      {"title label", "sortiment.txt", {4}, g_fontArial16Heavy, 338 - 296},
      {"company and appeal labels", "sortiment.txt", {5, 18}, g_fontArial16Heavy, 367 - 296},
      {"date and units labels", "sortiment.txt", {6, 7}, g_fontArial16Heavy, 426 - 296},
      {"last month label", "sortiment.txt", {8}, g_fontArial16Heavy, 469 - 296},
      {"score labels", "sortiment.txt", {9, 10, 11, 12}, g_fontArial16Heavy, 382 - 296},
      {"genre label", "sortiment.txt", {13}, g_fontArial16Heavy, 558 - 514},
      {"platform label", "sortiment.txt", {14}, g_fontArial16Heavy, 566 - 514},
      {"price label", "sortiment.txt", {15}, g_fontArial16Heavy, 632 - 579},
      {"list heading", "sortiment.txt", {16}, g_fontArial20Bold, 262 - 108},
      {"genre names", "sonstiges.txt", {5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19}, g_fontArial16Heavy,
       kCardEdge - 558},
      {"platform names", "sonstiges.txt", {3, 4, 214}, g_fontArial16Heavy, kCardEdge - 566},
  });
}

// ---- in the headless runner ----

// The start screen, the title's load button and slot 1: the options, then their back button into
// the scene the game was saved from.
constexpr const char* kLoadSlot1 =
    "2 click 390 452\n"
    "5 click 400 287\n"
    "8 click 400 245\n"
    "10 click 400 248\n";

// From the shop floor: the shelves, the product dropped on the list, the game chosen and its price
// raised twice.
TEST(AssortmentRun, AProductIsListedPostsTheLetterAndIsPriced) {
  std::string error;
  const std::string dir = support::MakePackWorkingFolder(VANTORIC_DATA_DIR, support::SaveFolder::TownFiguresOnly, &error);
  ASSERT_FALSE(dir.empty()) << error;
  test::ZeroPersistedState();
  g_year = 1986;
  g_dayOfYear = 40;
  g_hour = 10;
  g_framesPerClockStep = kNormalFramesPerClockStep;
  g_money = 100000;
  GameRecord& game = g_games[12];
  game.occupied = 1;
  game.owner = OwnerPlayer;
  game.stage = GameStageFinished;
  game.price = 25;
  game.title[0] = 'z';
  g_carriedItem = ItemProduct;
  g_carriedItemValue = 12;
  g_sceneId = SceneOptions;
  g_returnScene = SceneGameShop;
  const std::vector<uint8_t> save = BuildSaveImage(false);
  test::WriteFile(dir + "/save/save1.dat", std::string(save.begin(), save.end()));
  test::WriteFile(dir + "/script.txt", std::string(kLoadSlot1) +
                                           "14 click 300 420\n"  // the shelves
                                           "16 click 100 300\n"  // the product onto the list
                                           "18 click 100 260\n"  // the game's details
                                           "20 click 672 280\n22 click 672 280\n");
  const test::RunResult run = test::RunHeadless({"--data", dir, "--frames", "25", "--script", dir + "/script.txt",
                                                 "--dump-state", "24=" + dir + "/priced.dat"});
  ASSERT_EQ(run.exitCode, 0) << run.errors;
  ASSERT_TRUE(test::LoadDumpedState(dir + "/priced.dat"));
  EXPECT_EQ(g_sceneId, SceneAssortment);
  EXPECT_EQ(g_games[12].inAssortment, 1);
  EXPECT_EQ(g_carriedItem, ItemNone);
  EXPECT_EQ(g_firstListingLetterSent, 1);
  int32_t letters = 0;
  for (const MailEntry& entry : g_mailbox) letters += entry.used == 1 && entry.letterId == 32;
  EXPECT_EQ(letters, 1);
  EXPECT_EQ(g_selectedGame, 12);
  EXPECT_EQ(g_games[12].price, 27);
}

}  // namespace
