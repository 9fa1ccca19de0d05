// A whole start of a game in the headless runner on the generated data pack: the start screen, the
// title, the new-game screen with a typed company name, the mission select, and the street view.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "clock/clock.h"
#include "clock/statements.h"
#include "engine/frame.h"
#include "state/missions.h"
#include "state/newgame.h"
#include "state/records.h"
#include "state/save_file.h"
#include "tests/test_support.h"

namespace fs = std::filesystem;

namespace {

TEST(NewGameRun, FromTheTitleIntoTheStreet) {
  // The pack's pictures, texts and sounds, with a save folder of this run's own.
  std::string error;
  const std::string dir = support::MakePackWorkingFolder(VANTORIC_DATA_DIR, support::SaveFolder::TownFiguresOnly, &error);
  ASSERT_NE(dir, "") << error;

  test::WriteFile(dir + "/script.txt", test::kNewGameScript);
  const test::RunResult r =
      test::RunHeadless({"--data", dir, "--frames", "32", "--script", dir + "/script.txt", "--dump-state",
                         "12=" + dir + "/newgame.dat", "--dump-state", "24=" + dir + "/missions.dat", "--dump-state",
                         "32=" + dir + "/street.dat"});
  ASSERT_EQ(r.exitCode, 0) << r.errors;

  ASSERT_TRUE(test::LoadDumpedState(dir + "/newgame.dat"));
  EXPECT_EQ(g_sceneId, SceneNewGame);
  EXPECT_EQ(g_year, 1982);
  EXPECT_EQ(g_figures[40].y % 32, 0);  // the town came from the pack's file
  EXPECT_NE(g_figures[40].x, 0);

  ASSERT_TRUE(test::LoadDumpedState(dir + "/missions.dat"));
  EXPECT_EQ(g_sceneId, SceneMissionSelect);

  ASSERT_TRUE(test::LoadDumpedState(dir + "/street.dat"));
  EXPECT_EQ(g_sceneId, SceneStreetView);
  EXPECT_EQ(g_mission, 1);
  EXPECT_EQ(g_money, 350000);
  EXPECT_EQ(g_startCapital, 350000);
  EXPECT_EQ(g_year, 1982);
  EXPECT_EQ(g_dayOfYear, 1);
  EXPECT_EQ(g_freePlay, 0);
  const int32_t name[] = {'V' + 32, 'A', 'N', 'T', 'O', 'R', 'I', 'C', 0};
  for (int i = 0; i < 9; ++i) EXPECT_EQ(g_companyName[i], name[i]) << i;
}

}  // namespace
