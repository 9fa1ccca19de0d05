// The rivals over a year of the headless runner from a new game: their releases with every value in
// its range and a letter each, the licences on offer and the rivals' bids month by month.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "clock/clock.h"
#include "rivals/auction_days.h"
#include "rivals/licence_info.h"
#include "rivals/rival_prices.h"
#include "rivals/rivals.h"
#include "state/records.h"
#include "tests/support/folders.h"
#include "tests/support/test_support.h"

namespace {

// Plays a scripted new game in the headless runner, then judges the rivals from the state dumps it
// leaves behind. The runner is started once, and its dumps are loaded back in month order into the
// global records. The offered licence and the bids are checked after each load. The checks after
// the loop read the globals as the last dump left them, so that dump has to be loaded last.
TEST(RivalsRun, AYearFromANewGame) {
  std::string error;
  const std::string dir =
      support::MakePackWorkingFolder(VANTORIC_DATA_DIR, support::SaveFolder::TownFiguresOnly, &error);
  ASSERT_FALSE(dir.empty()) << error;
  support::WriteFile(dir + "/script.txt", support::kNewGameScript);
  // Twelve runs of days, 11 x 30 + 36 = 366, each followed by a dump in the next frame.
  constexpr int kFirstRun = 35, kRuns = 12;
  std::vector<std::string> args = {
      "--data", dir, "--frames", std::to_string(kFirstRun + kRuns + 1), "--script", dir + "/script.txt"};
  for (int r = 0; r < kRuns; ++r) {
    // Run 0 passes "35=30" and "36=.../month0.dat", the last run "46=36" and "47=.../month11.dat".
    // A dump shares its frame number with the start of the next run, and 48 frames leave room for
    // the dump numbered 47.
    args.insert(args.end(),
                {"--days", std::to_string(kFirstRun + r) + "=" + (r == kRuns - 1 ? "36" : "30"), "--dump-state",
                 std::to_string(kFirstRun + r + 1) + "=" + dir + "/month" + std::to_string(r) + ".dat"});
  }
  const support::RunResult run = support::RunHeadless(args);
  ASSERT_EQ(run.exitCode, 0) << run.errors;

  bool someRivalBid = false;
  for (int r = 0; r < kRuns; ++r) {
    SCOPED_TRACE("after run " + std::to_string(r + 1));
    ASSERT_TRUE(support::LoadDumpedState(dir + "/month" + std::to_string(r) + ".dat"));
    const LicenceInfo* licence = FindLicence(g_auctionLicence);
    // Fatal, because the bid checks below read the rival ceiling through this pointer.
    ASSERT_NE(licence, nullptr);
    EXPECT_TRUE(g_auctionLicence <= LicenceOfferLimit(g_year) || (g_auctionLicence >= 109 && g_auctionLicence <= 114))
        << g_auctionLicence;
    for (int b = 1; b <= 2; ++b) {
      // Zero passes all three checks, so a month in which a rival has not bid is accepted.
      EXPECT_EQ(g_auctionBids[b] % kBidStep, 0) << b;
      EXPECT_GE(g_auctionBids[b], 0) << b;
      EXPECT_LE(g_auctionBids[b], licence->rivalCeiling) << b;
      someRivalBid = someRivalBid || g_auctionBids[b] > 0;
    }
    EXPECT_EQ(g_auctionBids[0], 0);
  }
  // Without this the test would also pass if neither rival had bid in any month.
  EXPECT_TRUE(someRivalBid);

  // The year has ended: day 1 of 1983, its awards due.
  EXPECT_EQ(g_year, 1983);
  EXPECT_EQ(g_dayOfYear, 1);
  EXPECT_EQ(g_awardYear, 1982);
  int32_t releases[2] = {};
  for (int i = 0; i < kGameSlotCount; ++i) {
    const GameRecord& game = g_games[i];
    if (game.owner != OwnerRival1 && game.owner != OwnerRival2) continue;
    SCOPED_TRACE("record " + std::to_string(i));
    // 0 or 1 for the two rivals; it picks the score limit, the range of titles and the counter.
    const int k = game.owner - OwnerRival1;
    ++releases[k];
    EXPECT_EQ(game.occupied, 1);
    EXPECT_EQ(game.stage, GameStageFinished);
    for (int32_t s : {game.scoreA, game.scoreB, game.scoreC, game.rating}) {
      EXPECT_GE(s, 0);
      EXPECT_LE(s, k == 0 ? 92 : 94);
    }
    EXPECT_GE(game.genre, 1);
    EXPECT_LE(game.genre, 4);  // the four genres of 1982
    EXPECT_GE(game.stock, 100000);
    EXPECT_LE(game.stock, 132767);
    EXPECT_EQ(game.inAssortment, 1);
    EXPECT_EQ(game.completedYear, 1982);
    // Year times 1000 plus day orders dates across the new year: day 5 of 1983 gives 1983005,
    // above 1982360 for day 360 of 1982. A release on the day of completion fails.
    EXPECT_GT(game.releaseYear * 1000 + game.releaseDay, game.completedYear * 1000 + game.completedDay);
    EXPECT_EQ(game.price, RivalPriceForAppeal(game.rating));
    EXPECT_GE(game.screenshotIndex, 1);
    EXPECT_LE(game.screenshotIndex, 4);
    EXPECT_GE(game.rivalTitleIndex, k == 0 ? 1 : 26);
    EXPECT_LE(game.rivalTitleIndex, k == 0 ? 25 : 50);
    EXPECT_EQ(g_rivalTitleUsed[game.genre][game.rivalTitleIndex], 1);
  }
  int32_t letters[2] = {};
  for (const MailEntry& entry : g_mailbox) {
    // Letter 42 counts for the first rival and 43 for the second, matching the order of the
    // release counters.
    if (entry.used == 1 && (entry.letterId == 42 || entry.letterId == 43)) ++letters[entry.letterId - 42];
  }
  for (int k = 0; k < 2; ++k) {
    SCOPED_TRACE("rival " + std::to_string(k + 1));
    EXPECT_GE(releases[k], 2);
    EXPECT_LE(releases[k], 6);
    EXPECT_EQ(letters[k], releases[k]);
  }
}

}  // namespace
