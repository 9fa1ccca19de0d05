// The rivals: the licence table, the auction's daily bids and monthly settlement, the releases with
// their draws in order, and the names of the rival games.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "clock/clock.h"
#include "clock/events.h"
#include "clock/statements.h"
#include "engine/colours.h"
#include "engine/pointer.h"
#include "engine/random.h"
#include "engine/scene_ids.h"
#include "engine/scene_values.h"
#include "engine/text.h"
#include "engine/textblock.h"
#include "rating/rating.h"
#include "rivals/auction_days.h"
#include "rivals/licence_info.h"
#include "rivals/release_days.h"
#include "rivals/rival_prices.h"
#include "rivals/rivals.h"
#include "rivals/titles.h"
#include "state/newgame.h"
#include "state/records.h"
#include "tests/support/drawing_support.h"
#include "tests/support/folders.h"
#include "tests/support/test_support.h"

namespace {

// The generator's state after n draws from a state.
uint32_t StateAfter(uint32_t state, int n) {
  // Saves the shared generator state and puts it back, so a test can work out an expected end
  // state inside an assertion without moving the sequence the code under test draws from.
  const uint32_t saved = g_randomState;
  g_randomState = state;
  for (int i = 0; i < n; ++i) GameRand();
  const uint32_t after = g_randomState;
  g_randomState = saved;
  return after;
}

// ---------------------------------------------------------------------------------------------
// The licence table

TEST(LicenceTable, EveryRowFollowsItsRules) {
  // Licence 1 on line 3, two lines a licence, one more before each of these and two before 110.
  const std::set<int32_t> oneMore = {8, 9, 15, 20, 25, 28, 31, 37, 43, 47, 52, 56, 62, 67, 72, 78, 82, 87, 92, 98, 107};
  // Only these licences may leave the rule that a rival opens at 20000 a star. Licence 72 has a
  // minimum price of 140000 but opens at 100000, and licence 98 has 120000 but opens at 140000.
  const struct { int32_t licence, openingBid; } exceptions[] = {{51, 30000}, {72, 100000}, {98, 140000}, {99, 140000}};
  std::set<int32_t> oneStar;
  int32_t line = 3;
  for (int32_t l = 1; l <= kLastLicenceId; ++l) {
    SCOPED_TRACE(l);
    if (l > 1) line += 2 + (oneMore.count(l) ? 1 : 0) + (l == 110 ? 2 : 0);
    const LicenceInfo& row = g_licenceTable[l];
    // The star count must be in range first, because the prices expected below are multiples of
    // it.
    ASSERT_GE(row.stars, 1);
    ASSERT_LE(row.stars, 7);
    if (row.stars == 1) oneStar.insert(l);
    EXPECT_EQ(row.nameLine, line);
    EXPECT_EQ(LicenceNameLine(l), line);
    EXPECT_EQ(LicenceStars(l), row.stars);
    EXPECT_EQ(row.minimumPrice, 20000 * row.stars);
    EXPECT_EQ(row.rivalCeiling, 30000 * row.stars);
    int32_t opening = 20000 * row.stars;
    for (const auto& e : exceptions) {
      if (e.licence == l) opening = e.openingBid;
    }
    EXPECT_EQ(row.rivalOpeningBid, opening);
  }
  EXPECT_EQ(oneStar, (std::set<int32_t>{13, 22, 102}));
  EXPECT_EQ(g_licenceTable[72].minimumPrice, 140000);
  EXPECT_EQ(g_licenceTable[98].minimumPrice, 120000);
  for (int32_t id : {0, -1, 117}) {
    EXPECT_EQ(FindLicence(id), nullptr) << id;
    EXPECT_EQ(LicenceNameLine(id), 0) << id;
    EXPECT_EQ(LicenceStars(id), 0) << id;
  }
}

// The limit is the highest regular licence a year can offer. At 0, as in 1981, the settlement
// makes no year draw. The limit stops at 108, so the specials from 109 up are never reached
// through it.
TEST(LicenceTable, OfferRangeByYear) {
  const struct {
    int32_t year, limit;
  } cases[] = {{1981, 0},  {1982, 6},   {1983, 7},   {1989, 35}, {1990, 41},
               {1997, 76}, {2002, 105}, {2003, 108}, {2040, 108}};
  for (const auto& c : cases) EXPECT_EQ(LicenceOfferLimit(c.year), c.limit) << c.year;
}

// ---------------------------------------------------------------------------------------------
// The settlement

class AuctionTest : public ::testing::Test {
 protected:
  // The licence on offer is fixed at 8 and the day and year are set, since the zeroed state alone
  // would offer licence 0, for which no rival bids.
  void SetUp() override {
    support::ZeroPersistedState();
    g_year = 1990;
    g_dayOfYear = 32;
    g_money = 500000;
    g_auctionLicence = 8;
  }
};

TEST_F(AuctionTest, TheNextLicenceIsTheLastYearDrawAndNowAndThenASpecial) {
  // From the first state: 1982 draws once for 1..6 and once for the special, 1990 nine times and once.
  const struct { int32_t year, licence, draws; } cases[] = {{1982, 6, 2}, {1990, 26, 10}};
  // A year makes one draw for each year from 1982 up to itself and keeps the last, so 1990 makes
  // nine. The test for a special adds one, which gives 10.
  for (const auto& c : cases) {
    g_year = c.year;
    g_randomState = 1;
    SettleLicenceAuction();
    EXPECT_EQ(g_auctionLicence, c.licence) << c.year;
    EXPECT_EQ(g_randomState, StateAfter(1, c.draws)) << c.year;
  }
  // In 2003 and later 22 year draws; a special replaces the last one with one more draw.
  g_year = 2010;
  // Looks for a state from which the draw after the 22 year draws gives 19 of 20, the sign of a
  // special. The generator has to be left before those draws, because the settlement makes them
  // again.
  support::SetGeneratorWhere([] {
    for (int i = 0; i < 22; ++i) GameRand();
    return GameRand() % 20 == 19;
  });
  // The count of 24 is 22 year draws for 1982 to 2003, one test for a special and one choice of
  // it. The years from 2004 to 2010 add no draw.
  const uint32_t start = g_randomState;
  SettleLicenceAuction();
  // Which special comes up depends on the state found, so only the range 109..114 is checked.
  EXPECT_GE(g_auctionLicence, 109);
  EXPECT_LE(g_auctionLicence, 114);
  EXPECT_EQ(g_randomState, StateAfter(start, 24));
  // Before 1982 only the special test draws, and the licence stays.
  g_year = 1981;
  g_auctionLicence = 3;
  support::SetGeneratorWhere([] { return GameRand() % 20 != 19; });
  const uint32_t before = g_randomState;
  SettleLicenceAuction();
  EXPECT_EQ(g_auctionLicence, 3);
  EXPECT_EQ(g_randomState, StateAfter(before, 1));
  // Over many months of 2003 every licence drawn is a regular 1..108 or a special, never 115, 116.
  g_year = 2003;
  // A special comes up about once in twenty settlements, so 2000 months meet both kinds many times
  // over.
  for (int month = 0; month < 2000; ++month) {
    SettleLicenceAuction();
    ASSERT_GE(g_auctionLicence, 1);
    ASSERT_LE(g_auctionLicence, 114);
  }
}

TEST_F(AuctionTest, TheStrictlyHighestBidWins) {
  // One settlement: the bids of the player, rival 1 and rival 2 in that order, what stood before,
  // and what must stand after.
  struct Case {
    const char* what;
    int32_t bids[3];
    int32_t takenCells;  // cupboard cells taken before, column by column
    int32_t resultBefore;
    int32_t money;
    int32_t result;
    int32_t moneyAfter;
    int32_t cellOfLicence;  // column * 6 + row, -1 none
  };
  const Case cases[] = {
      {"the player leads", {145000, 100000, 0}, 0, 0, 500000, OwnerPlayer, 355000, 0},
      {"into the first free cell, column by column", {145000, 0, 140000}, 7, 0, 500000, OwnerPlayer, 355000, 7},
      {"with no money test", {145000, 0, 0}, 0, 0, -90000, OwnerPlayer, -235000, 0},
      {"a full cupboard drops the win", {145000, 0, 0}, 30, 0, 500000, 0, 500000, -1},
      {"rival 1 over the player", {100000, 105000, 0}, 0, 0, 500000, OwnerRival1, 500000, -1},
      {"rival 2 over the player", {100000, 105000, 110000}, 0, 0, 500000, OwnerRival2, 500000, -1},
      {"only the rivals bid: nothing to report", {0, 105000, 110000}, 0, OwnerPlayer, 500000, OwnerPlayer, 500000, -1},
      {"nobody bid", {0, 0, 0}, 0, 0, 500000, 0, 500000, -1},
  };
  // The settlement changes the cupboard, the bids, the result, the money, the account and the
  // licence on offer, so the loop sets them again for each case.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::memset(g_cupboardKinds, 0, sizeof g_cupboardKinds);
    std::memset(g_cupboardValues, 0, sizeof g_cupboardValues);
    // Fills the cupboard down the rows of a column before the next column. With 7 cells taken,
    // cells 0 to 6 are full and the next free one is 7, which is column 1, row 1.
    for (int32_t cell = 0; cell < c.takenCells; ++cell) g_cupboardKinds[cell / 6][cell % 6] = 4;
    std::memcpy(g_auctionBids, c.bids, sizeof g_auctionBids);
    // The earlier result matters when only the rivals bid: the settlement then leaves it as it
    // was, so a value other than 0 shows that it was not overwritten.
    g_auctionResult = c.resultBefore;
    g_money = c.money;
    g_runningAccounts[AccountLicences] = 0;
    // Has to be set again here, because the settlement before it has already drawn the next
    // licence.
    g_auctionLicence = 8;
    SettleLicenceAuction();
    EXPECT_EQ(g_auctionResult, c.result);
    EXPECT_EQ(g_money, c.moneyAfter);
    // The account grows by just what the player paid: 145000 for a win, and 0 when a rival wins or
    // a full cupboard drops the win.
    EXPECT_EQ(g_runningAccounts[AccountLicences], c.money - c.moneyAfter);
    // The bids are cleared whatever the outcome, so none carries over into the next month's
    // auction.
    for (int32_t b : g_auctionBids) EXPECT_EQ(b, 0);
    int32_t licences = 0;
    for (int32_t cell = 0; cell < 30; ++cell) {
      // The grid stores a kind as the item number less kGridKindOffset. The cells filled
      // beforehand hold another kind and are passed over.
      if (g_cupboardKinds[cell / 6][cell % 6] != ItemLicence - kGridKindOffset) continue;
      ++licences;
      EXPECT_EQ(cell, c.cellOfLicence);
      // The cell keeps the licence that was won, 8, and not the one drawn for the next month.
      EXPECT_EQ(g_cupboardValues[cell / 6][cell % 6], 8);
    }
    EXPECT_EQ(licences, c.cellOfLicence >= 0 ? 1 : 0);
  }
}

// ---------------------------------------------------------------------------------------------
// The rivals' bids

TEST_F(AuctionTest, RivalsAnswerOnNineAndStopAtTheCeiling) {
  // One day of bidding: which rivals draw their nine, the three bids before and after, and whether
  // the player is told of being outbid. The notice is expected only where the player has a bid
  // that a rival tops that day.
  struct Case {
    const char* what;
    int32_t licence;
    int32_t bids[3];
    bool rival1Draws, rival2Draws;
    int32_t after[3];
    int32_t notice;
  };
  // A raise is 5000 over the highest bid of the others. On licence 2, with a ceiling of 90000, a
  // player's 60000 is answered with 65000 by rival 1, and that with 70000 by rival 2. Rival 2
  // already sees rival 1's new bid, so the order of the two matters.
  const Case cases[] = {
      {"rival 1 opens, rival 2 answers", 72, {0, 0, 0}, true, true, {0, 100000, 105000}, 0},
      {"rival 2 opens alone", 72, {0, 0, 0}, false, true, {0, 0, 100000}, 0},
      {"rival 1 outbids the player, rival 2 outbids rival 1", 2, {60000, 0, 0}, true, true, {60000, 65000, 70000}, 1},
      {"rival 2 outbids the player", 2, {60000, 0, 0}, false, true, {60000, 0, 65000}, 1},
      {"a rival leading on the player bids the same again", 2, {60000, 65000, 0}, true, false, {60000, 65000, 0}, 1},
      {"the player's bid at the ceiling is never answered", 13, {30000, 0, 0}, true, true, {30000, 0, 0}, 0},
      {"a rival at the ceiling stops the other and stays there",
       2,
       {0, 90000, 85000},
       true,
       true,
       {0, 90000, 85000},
       0},
      {"the last raise reaches the ceiling", 2, {0, 85000, 0}, false, true, {0, 85000, 90000}, 0},
      {"no nine, no bid", 2, {60000, 0, 0}, false, false, {60000, 0, 0}, 0},
      {"no licence on offer", 0, {0, 0, 0}, true, true, {0, 0, 0}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    g_auctionLicence = c.licence;
    std::memcpy(g_auctionBids, c.bids, sizeof g_auctionBids);
    g_outbidNotice = 0;
    // Finds a state whose first draw decides for rival 1 and whose second decides for rival 2. A
    // draw of nine in ten means that the rival bids.
    support::SetGeneratorWhere([&] {
      const bool first = GameRand() % 10 == 9;
      const bool second = GameRand() % 10 == 9;
      return first == c.rival1Draws && second == c.rival2Draws;
    });
    const uint32_t start = g_randomState;
    PlaceRivalBids();
    // Both draws are made in every case, even with no licence on offer or with the ceiling
    // reached, so the generator moves on by the same two steps each day.
    EXPECT_EQ(g_randomState, StateAfter(start, 2));
    for (int b = 0; b < 3; ++b) EXPECT_EQ(g_auctionBids[b], c.after[b]) << b;
    EXPECT_EQ(g_outbidNotice, c.notice);
  }
}

// The minimum price counts only while there is no bid at all. After that the next bid is one step
// over the highest of the three, the player's own included, and it is held at kHighestPlayerBid so
// that the sum cannot overflow.
TEST(PlayerBid, FiveThousandOverTheHighestOrTheMinimumPrice) {
  const struct {
    int32_t player, rival1, rival2, minimum, bid;
  } cases[] = {
      {0, 0, 0, 140000, 140000},            // nobody has bid: the minimum price
      {0, 100000, 0, 140000, 105000},       // over rival 1, below the minimum price
      {0, 0, 95000, 140000, 100000},        // over rival 2
      {110000, 100000, 105000, 0, 115000},  // the player leads and raises the lead
      {100000, 105000, 110000, 0, 115000},  // rival 2 leads
      {kHighestPlayerBid - kBidStep, 0, 0, 0, kHighestPlayerBid},
      {kHighestPlayerBid, 0, 0, 0, kHighestPlayerBid},  // the bid stops at the last step below 2^31
      {0, kHighestPlayerBid, 0, 0, kHighestPlayerBid},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(NextPlayerBid(c.player, c.rival1, c.rival2, c.minimum), c.bid)
        << c.player << " " << c.rival1 << " " << c.rival2;
  }
  // These two checks together pin the cap as the largest multiple of the step that fits: with a
  // step of 5000 it is 2147480000. The sum is made in 64 bits because it would overflow an
  // int32_t.
  EXPECT_EQ(kHighestPlayerBid % kBidStep, 0);
  EXPECT_GT(int64_t{kHighestPlayerBid} + kBidStep, int64_t{INT32_MAX});
}

// ---------------------------------------------------------------------------------------------
// Releases

TEST(RivalTables, GenresAndScreenshots) {
  const struct {
    int32_t year, genres;
  } genres[] = {{1980, 2}, {1982, 4}, {1987, 9}, {1988, 9}, {1989, 10}, {1994, 13}, {1995, 14}, {2020, 14}};
  for (const auto& g : genres) EXPECT_EQ(RivalGenreCount(g.year), g.genres) << g.year;
  const struct {
    int32_t year, scoreB, cell;
  } shots[] = {{2000, 89, 19}, {1997, 94, 18}, {1997, 95, 19}, {1988, 80, 8}, {1988, 81, 10}, {1988, 90, 10}};
  for (const auto& s : shots) EXPECT_EQ(ScreenshotCellFor(s.year, s.scoreB, 0), s.cell) << s.year << " " << s.scoreB;
  // In 1988 a score of 80 gives cell 8 and 81 gives cell 10, so no score from 0 to 100 may lead to
  // cell 9.
  for (int32_t b = 0; b <= 100; ++b) EXPECT_NE(ScreenshotCellFor(1988, b, 0), 9) << b;
}

// What a release writes when no value is capped or floored, from the draws in their order; false
// when one would be.
struct ExpectedRelease {
  int32_t period = 0;
  int32_t scores[4] = {};  // A, B, C, rating
  int32_t platform = 0;
  // Drawn with a shrinking range: 0..5 for the first entry down to 0..1 for the fifth.
  int32_t adDays[5] = {};
  int32_t extras[4] = {};
  // Four reviews, each with a value for the four scores in the order A, B, C, rating.
  int32_t reviews[4][4] = {};
  int32_t genres[3] = {};
  int32_t stock = 0;
};
bool DrawPlainRelease(ExpectedRelease* e, int32_t difficulty, int32_t penalty, int32_t year) {
  // The period is 60..129 days. It also widens the range of the base: a period of 100 at
  // difficulty 1 gives 100 / 2 + 20 = 70, so a base of 0..69.
  e->period = GameRand() % 70 + 60;
  const int32_t base = GameRand() % (e->period / 2 + 20 * difficulty);
  bool plain = true;
  for (int32_t& s : e->scores) {
    // Each score has its own draw and lies 0 to 14 below the shared base, so the four stay close
    // together. A score above 90 is not plain, and the caller looks for another state.
    s = base - GameRand() % 15;
    plain = plain && s <= 90;
  }
  e->platform = GameRand() % 2;
  for (int m = 0; m < 5; ++m) e->adDays[m] = GameRand() % (6 - m);
  for (int32_t& x : e->extras) x = GameRand() % 2;
  // The penalty comes off after the check against 90 and takes no draw. A score it brings below 1
  // would meet the floor, so that release is not plain either.
  for (int32_t& s : e->scores) {
    s -= penalty;
    plain = plain && s >= 1;
  }
  for (auto& review : e->reviews) {
    // One coin decides the direction for a whole review: 0..5 puts its values at or below the
    // scores, 6..9 at or above. With a score of 50 and a spread of 2 the value is 48 or 52.
    const int32_t coin = GameRand() % 10;
    for (int v = 0; v < 4; ++v) {
      const int32_t spread = GameRand() % 3;
      review[v] = coin >= 6 ? e->scores[v] + spread : e->scores[v] - spread;
      plain = plain && review[v] >= 1;
    }
  }
  const int32_t n = RivalGenreCount(year);
  for (int32_t& g : e->genres) g = GameRand() % n + 1;
  // In 1990 the range is 11 * 100000, on top of a base stock of 100000.
  e->stock = GameRand() % ((year - 1979) * 100000) + 100000;
  return plain;
}

class ReleaseTest : public ::testing::Test {
 protected:
  // Both countdowns start far from zero, so a rival releases only in a test that sets its
  // countdown to 1. Record 0 is the current project's and is not free for a release.
  void SetUp() override {
    support::ZeroPersistedState();
    g_year = 1990;
    g_dayOfYear = 100;
    g_difficulty = 1;
    g_currentGame = 0;
    // Differs from the normal speed, so a test can see whether a posted letter set the clock back
    // to it.
    g_framesPerClockStep = 1;
    g_rivals[0].releaseCountdown = 50;
    g_rivals[1].releaseCountdown = 50;
    g_noEventSlowdown = 0;
  }
  // Counts the used mailbox entries that hold a letter. Rival 1's release is announced by letter
  // 42, rival 2's by 43.
  static int32_t LettersPosted(int32_t letter) {
    int32_t n = 0;
    for (const MailEntry& entry : g_mailbox) n += entry.used == 1 && entry.letterId == letter;
    return n;
  }
};

TEST_F(ReleaseTest, APlainReleaseMakesItsFortyDrawsInOrder) {
  g_rivals[0].releaseCountdown = 1;
  g_rivalRatingPenalties[0] = 2;
  g_marketShares[1] = 250;
  ExpectedRelease e;
  // Tries states until the forty draws need no cap and no floor, so that the expected values are
  // plain sums of the draws.
  support::SetGeneratorWhere([&] { return DrawPlainRelease(&e, 1, 2, 1990); });
  const uint32_t start = g_randomState;
  // Draws once more from the chosen state, so that e holds just the values of that state. The
  // generator is then wound back, and the release has to meet the same draws.
  DrawPlainRelease(&e, 1, 2, 1990);
  g_randomState = start;
  ReleaseRivalGames();
  // The forty are one each for period, base, platform and stock, four scores, five ad days, four
  // extras, three genres, and four reviews of five draws.
  EXPECT_EQ(g_randomState, StateAfter(start, 40));

  // Record 0 is the project's: the release takes record 1.
  EXPECT_EQ(g_games[0].occupied, 0);
  const GameRecord& game = g_games[1];
  EXPECT_EQ(game.occupied, 1);
  EXPECT_EQ(game.stage, GameStageFinished);
  EXPECT_EQ(game.owner, OwnerRival1);
  EXPECT_EQ(game.scoreA, e.scores[0]);
  EXPECT_EQ(game.scoreB, e.scores[1]);
  EXPECT_EQ(game.scoreC, e.scores[2]);
  EXPECT_EQ(game.rating, e.scores[3]);
  EXPECT_EQ(game.platform, e.platform);
  for (int m = 0; m < 5; ++m) EXPECT_EQ(game.adDays[m], e.adDays[m]) << m;
  for (int x = 0; x < 4; ++x) EXPECT_EQ(game.extras[x], e.extras[x]) << x;
  for (int j = 0; j < 4; ++j) {
    for (int v = 0; v < 4; ++v) EXPECT_EQ(game.reviews[j][v], e.reviews[j][v]) << j << " " << v;
  }
  // 1990: cell k covers scoreB up to the k-th bound.
  const int32_t bounds1990[] = {8, 17, 26, 35, 44, 53, 62, 71, 80, 89, 95, 100};
  // A scoreB of 40 is above 35 but not above 44, which gives cell 5. A plain score is at most 90 -
  // 2 = 88 here, so the search ends inside the table.
  int32_t cell = 1;
  while (e.scores[1] > bounds1990[cell - 1]) ++cell;
  EXPECT_EQ(game.screenshotIndex, cell);
  EXPECT_EQ(game.genre, e.genres[0]);
  EXPECT_EQ(game.subGenres[0], e.genres[1]);
  EXPECT_EQ(game.subGenres[1], e.genres[2]);
  EXPECT_EQ(game.stock, e.stock);
  EXPECT_EQ(game.inAssortment, 1);
  EXPECT_EQ(game.completedYear, 1990);
  EXPECT_EQ(game.completedDay, 100);
  EXPECT_EQ(game.releaseYear, 1990);
  // The release follows completion by 22 days.
  EXPECT_EQ(game.releaseDay, 122);
  EXPECT_EQ(game.appeal, game.rating);
  EXPECT_EQ(game.price, RivalPriceForAppeal(game.rating));
  EXPECT_EQ(game.rivalTitleIndex, 1);
  EXPECT_EQ(g_rivalTitleUsed[game.genre][1], 1);
  // A rival's game carries no title text of its own. Its name is found through the genre and
  // rivalTitleIndex.
  EXPECT_EQ(game.licenceId, 0);
  EXPECT_EQ(game.title[0], 0);

  // The countdown starts again from the new period, while the other rival's just loses a day.
  EXPECT_EQ(g_rivals[0].releaseCountdown, e.period);
  EXPECT_EQ(g_rivals[0].releasePeriod, e.period);
  EXPECT_EQ(g_rivals[1].releaseCountdown, 49);
  // The penalty is used up by the release it lowered.
  EXPECT_EQ(g_rivalRatingPenalties[0], 0);
  EXPECT_EQ(g_lastGameRatings[1], game.rating);
  // The share was set to 250 before the release and must come out at 200.
  EXPECT_EQ(g_marketShares[1], 200);
  EXPECT_EQ(g_mailbox[0].used, 1);
  EXPECT_EQ(g_mailbox[0].letterId, 42);
  // Posting the letter brings the clock back to its normal speed.
  EXPECT_EQ(g_framesPerClockStep, kNormalFramesPerClockStep);
}

TEST_F(ReleaseTest, CapsAndFloorsHoldEveryValueInItsRange) {
  // Difficulty 2 allows bases above 90; a penalty of 120 sends every score below 1.
  g_difficulty = 2;
  // Runs both rivals, since their upper bounds differ: 92 for rival 1 and 94 for rival 2. At
  // difficulty 2 the longest period, 129, allows a base of up to 64 + 40 - 1 = 103.
  for (int32_t k = 0; k < 2; ++k) {
    for (int32_t penalty : {0, 120}) {
      int32_t capped = 0;
      for (int run = 0; run < 150; ++run) {
        SCOPED_TRACE("rival " + std::to_string(k + 1) + ", penalty " + std::to_string(penalty));
        // Moves the project away from record 0 and clears that record, so every run's release
        // lands there.
        g_currentGame = 300;
        ClearGameRecord(0);
        // With the used marks gone, each run takes the first title of the rival's own range, 1 or
        // 26, whatever genre is drawn.
        std::memset(g_rivalTitleUsed, 0, sizeof g_rivalTitleUsed);
        g_rivals[k].releaseCountdown = 1;
        // Set again on each run, or the other rival would count down and release as well within
        // the 150 runs.
        g_rivals[1 - k].releaseCountdown = 50;
        // A release clears the penalty, so it has to be given anew.
        g_rivalRatingPenalties[k] = penalty;
        ReleaseRivalGames();
        const GameRecord& game = g_games[0];
        ASSERT_EQ(game.owner, k == 0 ? OwnerRival1 : OwnerRival2);
        const int32_t scores[4] = {game.scoreA, game.scoreB, game.scoreC, game.rating};
        for (int32_t s : scores) {
          ASSERT_GE(s, 0);
          // With a penalty of 120 even the highest score falls below 1, and what replaces it lies
          // in 0..4.
          ASSERT_LE(s, penalty > 0 ? 4 : (k == 0 ? 92 : 94));
          if (s >= (k == 0 ? 88 : 90)) ++capped;
        }
        for (const auto& review : game.reviews) {
          for (int v = 0; v < 4; ++v) {
            ASSERT_GE(review[v], 0);
            // A review can stand up to 2 above its score, so a 92 allows 94. For a low score the
            // bound is 4, the top of the floored range.
            ASSERT_LE(review[v], std::max(scores[v] + 2, 4));
          }
        }
        ASSERT_GE(g_rivals[k].releaseCountdown, 60);
        ASSERT_LE(g_rivals[k].releaseCountdown, 129);
        ASSERT_GE(game.genre, 1);
        ASSERT_LE(game.genre, 11);
        ASSERT_GE(game.stock, 100000);
        // The range for 1990 is wider than one draw can reach, so the stock ends at 100000 +
        // 32767.
        ASSERT_LE(game.stock, 132767);
        ASSERT_EQ(game.rivalTitleIndex, k == 0 ? 1 : 26);
      }
      // Only without a penalty can scores come near the upper bound, so only then must the runs
      // have met some.
      if (penalty == 0) {
        EXPECT_GT(capped, 0);
      }
    }
  }
}

TEST_F(ReleaseTest, WithoutAFreeRecordNothingIsMadeOrAnnounced) {
  // The one unoccupied record is the project's own, number 77, and a release must not take it.
  for (int i = 0; i < kGameSlotCount; ++i) g_games[i].occupied = i == 77 ? 0 : 1;
  g_currentGame = 77;
  g_rivals[1].releaseCountdown = 1;
  g_rivalRatingPenalties[1] = 6;
  const uint32_t start = g_randomState;
  ReleaseRivalGames();
  // The single draw is the new period, made before the search for a record. The countdown
  // therefore starts again although no game appears.
  EXPECT_EQ(g_randomState, StateAfter(start, 1));
  EXPECT_GE(g_rivals[1].releaseCountdown, 60);
  EXPECT_EQ(g_rivals[1].releasePeriod, g_rivals[1].releaseCountdown);
  // With no game to lower, the penalty stays for the rival's next release.
  EXPECT_EQ(g_rivalRatingPenalties[1], 6);
  EXPECT_EQ(g_games[77].occupied, 0);
  EXPECT_EQ(g_games[77].owner, OwnerNone);
  EXPECT_EQ(LettersPosted(43), 0);
}

TEST_F(ReleaseTest, BothRivalsOnOneDayAndAFullMailbox) {
  for (int i = 0; i < 180; ++i) g_mailbox[i] = {1, 5};
  g_rivals[0].releaseCountdown = g_rivals[1].releaseCountdown = 1;
  // With the project in record 3, records 0 and 1 are free for the two releases.
  g_currentGame = 3;
  g_dayOfYear = 336;
  ReleaseRivalGames();
  // Rival 1 first, in the lower record; the full mailbox takes no letter and the game goes on.
  EXPECT_EQ(g_games[0].owner, OwnerRival1);
  EXPECT_EQ(g_games[1].owner, OwnerRival2);
  // No letter could be posted, so the clock keeps the speed it had.
  EXPECT_EQ(g_framesPerClockStep, 1);
  EXPECT_EQ(LettersPosted(42) + LettersPosted(43), 0);
  for (int i : {0, 1}) {
    // Completed on day 336, the games come out on day 1 of the following year, while the year of
    // completion stays 1990.
    EXPECT_EQ(g_games[i].releaseDay, 1);
    EXPECT_EQ(g_games[i].releaseYear, 1991);
    EXPECT_EQ(g_games[i].completedYear, 1990);
  }
  // The next day neither releases again.
  ReleaseRivalGames();
  // Both countdowns were set to at least 60 by the releases, so the second call only takes a day
  // off each.
  EXPECT_EQ(g_games[2].occupied, 0);
}

TEST_F(ReleaseTest, TheTwentySixthTitleOfAGenreIsTitleZero) {
  // Uses up titles 1 to 25, rival 1's range, in every genre, so the result does not depend on the
  // genre drawn. Rival 2's range starts at 26 and is untouched.
  for (int g = 1; g <= 14; ++g) {
    for (int n = 1; n <= 25; ++n) g_rivalTitleUsed[g][n] = 1;
  }
  g_rivals[0].releaseCountdown = g_rivals[1].releaseCountdown = 1;
  ReleaseRivalGames();
  EXPECT_EQ(g_games[1].rivalTitleIndex, 0);
  EXPECT_EQ(g_games[2].rivalTitleIndex, 26);
  EXPECT_EQ(g_rivalTitleUsed[g_games[2].genre][26], 1);
}

// ---------------------------------------------------------------------------------------------
// Titles

TEST(RivalTitles, LinesAndStyles) {
  const struct {
    int32_t title, genre, line;
  } lines[] = {{1, 1, 3}, {26, 2, 79}, {50, 15, 766}, {0, 3, 104}, {5, 0, 0}, {5, 16, 0}};
  for (const auto& l : lines) EXPECT_EQ(RivalTitleLine(l.title, l.genre), l.line) << l.title << " " << l.genre;

  // The colour number changes the result in the review and the street view, where 2 gives black
  // and 1 gives white.
  const struct {
    int32_t scene, nameColour;
    HFONT font;
    COLORREF colour;
  } styles[] = {
      {SceneCharts, 2, g_fontArial16Heavy, kWhite},         {SceneAllTimeCharts, 2, g_fontArial16Heavy, kWhite},
      {SceneMagazine, 2, g_fontArial16Heavy, kWhite},       {SceneAssortment, 0, g_fontArial16Heavy, kBlack},
      {SceneMagazineReview, 2, g_fontArial16Heavy, kBlack}, {SceneMagazineReview, 1, g_fontArial16Heavy, kWhite},
      {SceneStreetView, 2, g_fontArial16, kBlack},          {SceneStreetView, 1, g_fontArial16, kWhite},
  };
  for (const auto& s : styles) {
    const RivalTitleStyle style = RivalTitleStyleIn(s.scene, s.nameColour);
    EXPECT_EQ(style.font, s.font) << s.scene << " " << s.nameColour;
    EXPECT_EQ(style.colour, s.colour) << s.scene << " " << s.nameColour;
  }
}

TEST(RivalTitles, TheLineIsReadAndDrawnOnEveryCall) {
  support::TempFolder dir;
  ASSERT_TRUE(dir.Write("text/spiele.txt", support::TextFileLines({{79, "Grand Saga"}})));
  support::ScreenFixture screen;
  const int32_t savedScene = g_sceneId, savedColour = g_nameTextColour;
  g_sceneId = SceneCharts;
  g_nameTextColour = 2;
  DrawRivalGameTitle(26, 100, 200, 2);
  // A copy is needed, because the back buffer is cleared and drawn over before the comparison.
  const std::vector<uint16_t> drawn = g_backBuffer->pixels;
  // The line buffer keeps the whole line. The last three characters, here "xx" and the line break,
  // are left off only in the drawing.
  EXPECT_EQ(std::string(g_textLines[0]), "Grand Sagaxx\n");
  EXPECT_EQ(g_textFile, nullptr);
  screen.Clear();
  {
    // Draws the same words by hand in the charts' style, white and heavy. The block's scope ends
    // before the pixels are compared.
    TextBlock text(0xFFFFFF, g_fontArial16Heavy);
    text.Text(100, 200, "Grand Saga");
  }
  EXPECT_EQ(drawn, g_backBuffer->pixels);
  screen.Clear();
  const std::vector<uint16_t> empty = g_backBuffer->pixels;
  // Makes sure the match above was not between two empty screens.
  EXPECT_NE(drawn, empty);
  // A genre outside 1..15 reads and draws nothing.
  std::strcpy(g_textLines[0], "stale");
  // The buffer must still hold the old text afterwards, which shows that no line was read for
  // genre 16.
  DrawRivalGameTitle(26, 100, 200, 16);
  EXPECT_EQ(g_backBuffer->pixels, empty);
  EXPECT_EQ(std::string(g_textLines[0]), "stale");
  EXPECT_EQ(g_textFile, nullptr);
  // Puts back the globals that this test changed, since it has no fixture to reset them for the
  // tests after it.
  g_sceneId = savedScene;
  g_nameTextColour = savedColour;
}

}  // namespace
