// The magazine in the headless runner on the generated data pack: a saved game in which six games
// come out this month is loaded into the magazine, and its release button and the review's browse
// buttons page through the month's releases in order, beyond the five the box shows.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "clock/clock.h"
#include "engine/frame.h"
#include "engine/services.h"
#include "market/market.h"
#include "market/press.h"
#include "state/records.h"
#include "tests/support/folders.h"
#include "tests/test_support.h"

namespace {

// Six releases of this month in records 50..100 (the player's in 50), one of last month in 110.
constexpr int32_t kReleases[] = {100, 90, 80, 70, 60, 50};
constexpr int32_t kLastMonths = 110;

std::string FolderWithReleasesSave() {
  return test::PackFolderWithNewGameSave([] {
    g_sceneId = SceneOptions;
    g_returnScene = SceneMagazine;
    g_dayOfYear = 100;  // April, from day 92
    for (int32_t i : kReleases) {
      GameRecord& g = g_games[i];
      g.occupied = 1;
      g.stage = GameStageFinished;
      g.owner = i == 50 ? OwnerPlayer : i % 20 == 0 ? OwnerRival1 : OwnerRival2;
      g.genre = 1 + i % 4;
      g.rivalTitleIndex = i / 10;
      g.releaseYear = g_year;
      g.releaseDay = 92;
      g.scoreA = i - 30;
      g.scoreB = i - 40;
      g.scoreC = i - 45;
      g.rating = i - 20;
      g.platform = i % 3;
      g.screenshotIndex = i / 10;
      if (g.owner == OwnerPlayer) g.title[0] = 'R';
    }
    GameRecord& old = g_games[kLastMonths];
    old = g_games[100];
    old.releaseDay = 61;
  });
}

std::string Shots() {
  const char* keep = std::getenv("VANTORIC_SHOT_DIR");
  return keep ? keep : "";
}

TEST(PressRun, TheReviewPagesBrowseTheMonthsReleasesInOrder) {
  const std::string dir = FolderWithReleasesSave();
  ASSERT_NE(dir, "");
  const std::string shots = Shots().empty() ? dir : Shots();
  // Load slot 1 into the magazine, open the releases, then next seven times and previous once.
  std::string script =
      "3 move 390 452\n4 ldown\n5 lup\n"     // start screen: to the title
      "8 move 400 290\n9 ldown\n10 lup\n"    // title: load
      "14 move 400 245\n15 ldown\n16 lup\n"  // slot 1
      "20 move 400 250\n21 ldown\n22 lup\n"  // options: back, into the magazine
      "30 move 684 530\n31 ldown\n32 lup\n";  // the release button
  std::vector<std::string> args = {"--data", dir, "--frames", "140", "--script", dir + "/script.txt",
                                   "--dump-state", "28=" + dir + "/magazine.dat", "--dump-state",
                                   "36=" + dir + "/page1.dat", "--shot", "28=" + shots + "/magazine.png",
                                   "--shot", "36=" + shots + "/review.png"};
  constexpr int kTurns = 7;
  for (int k = 0; k < kTurns; ++k) {
    const int f = 40 + 10 * k;
    script += std::to_string(f) + " move 684 530\n" + std::to_string(f + 1) + " ldown\n" + std::to_string(f + 2) + " lup\n";
    args.insert(args.end(), {"--dump-state", std::to_string(f + 6) + "=" + dir + "/next" + std::to_string(k) + ".dat"});
  }
  script += "120 move 100 530\n121 ldown\n122 lup\n";  // previous
  script += "130 rdown\n131 rup\n";                     // back to the issue
  args.insert(args.end(), {"--dump-state", "126=" + dir + "/previous.dat", "--dump-state", "136=" + dir + "/back.dat"});
  test::WriteFile(dir + "/script.txt", script);
  const test::RunResult r = test::RunHeadless(args);
  ASSERT_EQ(r.exitCode, 0) << r.errors;

  ASSERT_TRUE(test::LoadDumpedState(dir + "/magazine.dat"));
  EXPECT_EQ(g_sceneId, SceneMagazine);
  const int32_t day = g_dayOfYear, hour = g_hour, minute = g_minute;
  ASSERT_TRUE(test::LoadDumpedState(dir + "/page1.dat"));
  EXPECT_EQ(g_sceneId, SceneMagazineReview);
  EXPECT_EQ(g_reviewFromList, 0);
  EXPECT_EQ(g_reviewedGame, kReleases[0]);
  EXPECT_EQ(g_listScroll, 1);
  // Pages 2..6, then the last page stays.
  for (int k = 0; k < kTurns; ++k) {
    SCOPED_TRACE("next " + std::to_string(k + 1));
    ASSERT_TRUE(test::LoadDumpedState(dir + "/next" + std::to_string(k) + ".dat"));
    EXPECT_EQ(g_sceneId, SceneMagazineReview);
    const int page = k + 2 < 6 ? k + 2 : 6;
    EXPECT_EQ(g_listScroll, page);
    EXPECT_EQ(g_reviewedGame, kReleases[page - 1]);
  }
  ASSERT_TRUE(test::LoadDumpedState(dir + "/previous.dat"));
  EXPECT_EQ(g_listScroll, 5);
  EXPECT_EQ(g_reviewedGame, kReleases[4]);
  ASSERT_TRUE(test::LoadDumpedState(dir + "/back.dat"));
  EXPECT_EQ(g_sceneId, SceneMagazine);
  EXPECT_EQ(g_reviewedGame, 0);
  // No game time passed while reading.
  EXPECT_EQ(g_dayOfYear, day);
  EXPECT_EQ(g_hour, hour);
  EXPECT_EQ(g_minute, minute);
  if (Shots().empty()) support::RemoveFolder(dir);
}

}  // namespace
