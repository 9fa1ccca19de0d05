// The game shop and its assortment, the advertising agency and the market survey played through
// their frames on the generated data pack.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "clock/clock.h"
#include "clock/statements.h"
#include "concept/concept.h"
#include "engine/frame.h"
#include "engine/input.h"
#include "engine/pointer.h"
#include "engine/random.h"
#include "engine/scene_ids.h"
#include "engine/scene_values.h"
#include "engine/sound.h"
#include "engine/surfaces.h"
#include "engine/uses_from_above.h"
#include "market/market.h"
#include "platform/platform.h"
#include "state/missions.h"
#include "state/records.h"
#include "tests/support/folders.h"
#include "tests/support/game_start.h"
#include "tests/support/game_suite.h"
#include "tests/support/pack_texts.h"
#include "tests/support/scene_mouse.h"
#include "tests/support/test_support.h"

namespace {

using support::Spot;
constexpr Spot kNowhere = {760, 20};
constexpr Spot kStatusBar = {400, 560};
const Spot kScrollDown = support::ControlSpot(SceneAssortment, "the assortment's list down");
const Spot kScrollUp = support::ControlSpot(SceneAssortment, "the assortment's list up");
constexpr Spot kPricePlus = {672, 280};
constexpr Spot kPriceMinus = {652, 280};
constexpr Spot Row(int r) { return {100, 260 + 20 * r}; }

class MarketScenesTest : public support::PackGameSuite, protected support::SceneMouse<RunFrame> {
 protected:
  void SetUp() override {
    PackGameSuite::SetUp();
    if (HasFatalFailure()) return;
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

TEST_F(MarketScenesTest, ShopSpotsActOnThePressInTheirOrder) {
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
  EXPECT_TRUE(Clicked([] { RightPress(support::kAboveTheBar); }));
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
TEST_F(MarketScenesTest, ShopDrawsTheGeneratorOnceAFrame) {
  Enter(SceneGameShop);
  auto flickerPixels = [] {
    std::vector<uint16_t> pixels;
    for (int y = 171; y < 274; ++y)
      for (int x = 532; x < 679; ++x)
        pixels.push_back(g_backBuffer->pixels[static_cast<size_t>(y) * g_backBuffer->width + x]);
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
  } cases[] = {{-3, 0}, {0, 0},  {1, 1},  {14, 1}, {15, 2}, {29, 2}, {30, 3}, {44, 3},
               {45, 4}, {59, 4}, {60, 5}, {74, 5}, {75, 6}, {89, 6}, {90, 7}, {100, 7}};
  for (const auto& c : cases) EXPECT_EQ(AssortmentStars(c.appeal), c.stars) << c.appeal;
}

// Twelve games: the list scrolls until the last alone stands in the top row, and back to 0.
TEST_F(MarketScenesTest, TwelveGamesScrollZeroToEleven) {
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
TEST_F(MarketScenesTest, FirstDropPostsTheLetterIntoTheShownEntriesOnly) {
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
TEST_F(MarketScenesTest, RightPressesInTheList) {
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
TEST_F(MarketScenesTest, PriceButtonsKeepTheOwnPriceInRange) {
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

// Each label of the assortment's card ends before its column of values starts (x 388 on the left,
// 568 on the right), names end at the card's edge, and so does the card's line while no game is
// chosen; the order form's heading ends where the game's title starts, each medium's name before
// the next.
TEST(ShopAndAgencyTexts, LabelsEndWhereTheirValuesStart) {
  constexpr int kCardEdge = 708;
  constexpr int kGap = 4;
  support::ExpectEveryLineFits({
      {"section headings", "sortiment.txt", {1, 2, 3, 17}, g_fontArial16Heavy, kCardEdge - 296},
      {"left labels", "sortiment.txt", {4, 5, 6, 7, 8, 9, 10, 11, 12, 18}, g_fontArial16Heavy, 388 - kGap - 296},
      {"right labels", "sortiment.txt", {13, 14, 15}, g_fontArial16Heavy, 568 - kGap - 524},
      {"list heading", "sortiment.txt", {16}, g_fontArial20Bold, 262 - 108},
      {"nothing chosen", "sortiment.txt", {19}, g_fontArial16Heavy, kCardEdge - 296},
      {"genre names",
       "sonstiges.txt",
       {5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19},
       g_fontArial16Heavy,
       kCardEdge - 568},
      {"platform names", "sonstiges.txt", {3, 4, 214}, g_fontArial16Heavy, kCardEdge - 568},
      {"form heading", "marketing.txt", {1}, g_fontArial20Bold, 322 - 170},
      {"media", "marketing.txt", {2, 3, 4, 5}, g_fontArial14, 289 - 195},
      {"last medium", "marketing.txt", {6}, g_fontArial14, 672 - 562},
      {"reach label", "marketing.txt", {8}, g_fontArial16, 266 - 176},
      {"total label", "marketing.txt", {9}, g_fontArial16, 267 - 180},
  });
}

// ---- the advertising agency ----

constexpr Spot kAgencyHall = {400, 300};
const Spot kBuy = support::ControlSpot(SceneMarketing, "the campaign's buy button");
const Spot kLeave = support::ControlSpot(SceneMarketing, "the campaign's leave button");
const Spot kListDown = support::ControlSpot(SceneMarketing, "the campaign's list down");
// The days' minus or plus of each medium, where the agency's table puts them.
std::array<Spot, kMarketingMedia> DaysButtons(const char* which) {
  std::array<Spot, kMarketingMedia> spots{};
  for (int m = 0; m < kMarketingMedia; ++m) {
    spots[m] = support::ControlSpot(
        SceneMarketing, std::string("the campaign's days ") + which + " of medium " + std::to_string(m + 1));
  }
  return spots;
}
const std::array<Spot, kMarketingMedia> kDaysPlus = DaysButtons("plus");
const std::array<Spot, kMarketingMedia> kDaysMinus = DaysButtons("minus");
constexpr Spot GameRow(int r) { return {520, 262 + 20 * r}; }

void Order(const int32_t (&days)[kMarketingMedia]) {
  g_marketingDaysFirst = days[0];
  for (int k = 1; k < kMarketingMedia; ++k) g_marketingDaysRest[k - 1] = days[k];
}

TEST(MarketingRules, TheTotalIsEachMediumsDaysAtItsPrice) {
  const struct {
    int32_t days[kMarketingMedia];
    int64_t total;
  } cases[] = {
      {{0, 0, 0, 0, 0}, 0},
      {{30, 0, 0, 0, 0}, 5000},
      {{0, 30, 0, 0, 0}, 10000},
      {{0, 0, 30, 0, 0}, 20000},
      {{0, 0, 0, 30, 0}, 50000},
      {{0, 0, 0, 0, 30}, 100000},
      {{60, 90, 0, 30, 0}, 90000},
      {{990, 990, 990, 990, 990}, 6105000},
      // A damaged save's days are priced in 64 bits.
      {{0, 0, 0, 0, INT32_MAX}, int64_t{INT32_MAX} * 100000 / 30},
  };
  for (const auto& c : cases) {
    Order(c.days);
    EXPECT_EQ(MarketingTotal(), c.total) << c.days[0] << " " << c.days[1] << " " << c.days[4];
  }
  Order({0, 0, 0, 0, 0});
}

class AgencyTest : public MarketScenesTest {
 protected:
  void SetUp() override {
    MarketScenesTest::SetUp();
    for (int32_t i : {70, 71}) {
      g_games[i].occupied = 1;
      g_games[i].owner = OwnerPlayer;
      g_games[i].stage = i == 71 ? 1 : GameStageFinished;  // 71 is still in development
      g_games[i].title[0] = 'a' + i % 26;
    }
    g_games[72].owner = OwnerRival1;
    g_games[72].stage = GameStageFinished;
    Enter(SceneMarketing);
    Press(kAgencyHall);
    g_leftClick = 0;
    ASSERT_EQ(g_scenePage, 1);
  }
};

// The order form books the campaign for the game chosen while the money after it stays above
// -100,000; else the notice opens and the order stays.
TEST_F(AgencyTest, ACampaignIsBoughtWithinTheMoneyBound) {
  const struct {
    int32_t money;
    bool bought;
  } cases[] = {{80000, true}, {-29999, true}, {-30000, false}, {-90000, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.money);
    g_openDialog = 0;
    g_games[71].adDays[1] = 5;
    g_games[71].adDays[3] = 0;
    g_games[71].marketingSpend = 1000;
    g_runningAccounts[AccountMarketing] = 0;
    Click(GameRow(0));  // record 71, the newest
    ASSERT_EQ(g_selectedGame, 71);
    Click(kDaysPlus[1]);
    Click(kDaysPlus[1]);
    Click(kDaysPlus[3]);
    ASSERT_EQ(MarketingTotal(), 70000);
    g_money = c.money;
    EXPECT_TRUE(Clicked([] { Click(kBuy); }));
    EXPECT_EQ(g_money, c.bought ? c.money - 70000 : c.money);
    EXPECT_EQ(g_runningAccounts[AccountMarketing], c.bought ? 70000 : 0);
    EXPECT_EQ(g_games[71].adDays[1], c.bought ? 65 : 5);
    EXPECT_EQ(g_games[71].adDays[3], c.bought ? 30 : 0);
    EXPECT_EQ(g_games[71].marketingSpend, c.bought ? 71000 : 1000);
    EXPECT_EQ(g_openDialog, c.bought ? 0 : DialogNotEnoughMoney);
    EXPECT_EQ(MarketingTotal(), c.bought ? 0 : 70000);
    Order({0, 0, 0, 0, 0});
  }
}

TEST_F(AgencyTest, DaysStepBy30From0To990OnlyWithAGameChosen) {
  Click(kDaysPlus[4]);
  EXPECT_EQ(g_marketingDaysRest[3], 0) << "no game chosen";
  Click(GameRow(1));
  ASSERT_EQ(g_selectedGame, 70);
  Click(kDaysMinus[0]);
  EXPECT_EQ(g_marketingDaysFirst, 0);
  for (int k = 0; k < 40; ++k) Click(kDaysPlus[0]);
  EXPECT_EQ(g_marketingDaysFirst, 990);
  Click(kDaysMinus[0]);
  EXPECT_EQ(g_marketingDaysFirst, 960);
  // A press held on the button does nothing until its release.
  Press(kDaysPlus[2]);
  EXPECT_EQ(g_marketingDaysRest[1], 0);
  Release(kDaysPlus[2]);
  EXPECT_EQ(g_marketingDaysRest[1], 30);
  // Days bought saturate on the game's counters, the sum spent as well.
  g_games[70].adDays[0] = INT32_MAX - 100;
  g_games[70].marketingSpend = INT32_MAX - 1000;
  g_money = 10000000;
  Click(kBuy);
  EXPECT_EQ(g_games[70].adDays[0], INT32_MAX);
  EXPECT_EQ(g_games[70].adDays[2], 30);
  EXPECT_EQ(g_games[70].marketingSpend, INT32_MAX);
}

// Every own game is listed, also one in development; the list scrolls to the count minus 5.
TEST_F(AgencyTest, TheGameListScrollsToTheCountMinusFive) {
  const struct { int32_t ownGames, lastScroll; } cases[] = {{2, 0}, {5, 0}, {6, 1}, {7, 2}};
  for (const auto& c : cases) {
    for (int32_t i = 70; i < 80; ++i) g_games[i].owner = i < 70 + c.ownGames ? OwnerPlayer : 0;
    g_listScroll = 0;
    for (int k = 0; k < 5; ++k) Click(kListDown);
    EXPECT_EQ(g_listScroll, c.lastScroll) << c.ownGames;
  }
}

TEST_F(AgencyTest, PagesAndWaysOut) {
  RightPress(kStatusBar);
  EXPECT_EQ(g_scenePage, 1);
  RightPress(support::kAboveTheBar);
  EXPECT_EQ(g_scenePage, 0);
  EXPECT_EQ(g_sceneId, SceneMarketing);
  Press({400, 502});
  EXPECT_EQ(g_scenePage, 0);
  g_leftClick = 0;
  RightPress({400, 300});
  EXPECT_EQ(g_sceneId, SceneStreetView);
  EXPECT_EQ(g_figures[kPlayerFigure].streetRoute, 28);
  EXPECT_EQ(g_figures[kPlayerFigure].facing, 1);
  // The form's own leave button, on its release.
  Enter(SceneMarketing);
  EXPECT_EQ(g_selectedGame, kNoCampaignGame);
  Press({0, 501});
  g_leftClick = 0;
  ASSERT_EQ(g_scenePage, 1);
  g_figures[kPlayerFigure].streetRoute = 0;
  Press(kLeave);
  EXPECT_EQ(g_sceneId, SceneMarketing);
  Release(kLeave);
  EXPECT_EQ(g_sceneId, SceneStreetView);
  EXPECT_EQ(g_figures[kPlayerFigure].streetRoute, 28);
}

// ---- the market survey ----

TEST(SurveyRules, BarsAndRows) {
  const struct { int32_t count, width; } widths[] = {{0, 0}, {1, 1}, {50, 78}, {96, 150}};
  for (const auto& w : widths) EXPECT_EQ(SurveyBarWidth(w.count), w.width) << w.count;
  // A pixel line between two rows belongs to neither.
  for (int32_t g = 1; g < kSurveyGenres; ++g) {
    const int32_t gap = SurveyRow(g).bottom + 1;
    EXPECT_FALSE(Contains(SurveyRow(g), 300, gap)) << g;
    EXPECT_FALSE(Contains(SurveyRow(g + 1), 300, gap)) << g;
    EXPECT_TRUE(Contains(SurveyRow(g + 1), 300, gap + 1)) << g;
  }
  EXPECT_EQ(SurveyBarY(1), 141);
  EXPECT_EQ(SurveyBarY(2), 157);
  EXPECT_EQ(SurveyBarY(15), 378);
}

constexpr Spot GenreRow(int32_t g) { return {300, 146 + 17 * (g - 1)}; }

class SurveyTest : public MarketScenesTest {
 protected:
  void SetUp() override {
    MarketScenesTest::SetUp();
    for (int32_t f = 0; f < kFigureRecordCount; ++f) g_figures[f].favouriteGenre = f % 5 + 1;
    g_mission = 4;
  }
  // The pedestrians 3..98 whose favourite is the genre.
  static int32_t Pedestrians(int32_t genre) {
    int32_t n = 0;
    for (int32_t f = 3; f <= 98; ++f) n += g_figures[f].favouriteGenre == genre;
    return n;
  }
};

TEST_F(SurveyTest, AQueryCostsAndCountsThePedestriansOfItsGenre) {
  g_surveyCounts[2] = 40;  // from an earlier visit
  Enter(SceneSurvey);
  EXPECT_EQ(g_surveyCounts[2], 0);
  EXPECT_EQ(g_mission, 4);
  // The town's figures 0..2 and 99 on have favourite 1 too, and are no pedestrians.
  ASSERT_EQ(g_figures[0].favouriteGenre, 1);
  Click(GenreRow(1));
  EXPECT_EQ(g_surveyCounts[0], Pedestrians(1));
  EXPECT_EQ(g_surveyCounts[0], 19);
  EXPECT_EQ(g_money, 495000);
  // Again: it costs again; every pedestrian now likes genre 1 best.
  for (int32_t f = 3; f <= 98; ++f) g_figures[f].favouriteGenre = 1;
  Click(GenreRow(1));
  EXPECT_EQ(g_surveyCounts[0], 96);
  EXPECT_EQ(g_money, 490000);
  EXPECT_EQ(g_runningAccounts[AccountOtherExpenses], 0);
  // A press moved across the rows and let go outside them buys nothing.
  Press(GenreRow(4));
  Frame(GenreRow(5));
  Release({300, 120});
  EXPECT_EQ(g_money, 490000);
  EXPECT_EQ(g_surveyCounts[3] + g_surveyCounts[4], 0);
  // The line between rows 2 and 3 buys nothing, the rows beside it do.
  Click({300, SurveyRow(2).bottom + 1});
  EXPECT_EQ(g_money, 490000);
  Click({300, SurveyRow(3).top + 1});
  EXPECT_EQ(g_money, 485000);
  EXPECT_EQ(g_surveyCounts[2], 0);  // nobody likes genre 3 now
  // Without the money the notice opens and nothing is counted.
  g_money = -95000;
  g_figures[50].favouriteGenre = 4;
  Click(GenreRow(4));
  EXPECT_EQ(g_money, -95000);
  EXPECT_EQ(g_openDialog, DialogNotEnoughMoney);
  EXPECT_EQ(g_surveyCounts[3], 0);
  g_openDialog = 0;
  g_money = -94999;
  Click(GenreRow(4));
  EXPECT_EQ(g_surveyCounts[3], 1);
  EXPECT_EQ(g_mission, 4);
}

TEST_F(SurveyTest, TheJobCentresBoardLeadsInAndBothWaysOutLeadBack) {
  Enter(SceneJobCentre);
  Press(support::ControlSpot(SceneJobCentre, "the applicants' counter"));
  g_leftClick = 0;
  ASSERT_EQ(g_scenePanel, 1);
  Press(support::ControlSpot(SceneJobCentre, "the survey board"));
  g_leftClick = 0;
  EXPECT_EQ(g_sceneId, SceneJobCentre) << "the board is dead while the applicants are shown";
  g_scenePanel = 0;
  // The board's far corner, its last pixel, still leads in.
  const HitArea& board = support::ControlArea(SceneJobCentre, "the survey board");
  EXPECT_TRUE(Clicked([&board] { Press({board.right, board.bottom}); }));
  g_leftClick = 0;
  EXPECT_EQ(g_sceneId, SceneSurvey);
  Frame(kNowhere);
  RightPress(kStatusBar);
  EXPECT_EQ(g_sceneId, SceneSurvey);
  g_subPanelOpen = 1;
  RightPress({400, 300});
  EXPECT_EQ(g_sceneId, SceneSurvey) << "only the leave button leaves with a panel flag set";
  Click(support::ControlSpot(SceneSurvey, "the survey's leave button"));
  EXPECT_EQ(g_sceneId, SceneJobCentre);
  g_subPanelOpen = 0;
  Enter(SceneSurvey);
  RightPress({400, 300});
  EXPECT_EQ(g_sceneId, SceneJobCentre);
  EXPECT_EQ(g_mission, 4);
}

}  // namespace
