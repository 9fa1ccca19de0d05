// The office and the laptop played in the headless runner on the generated data pack: a saved game
// whose way back is the office is loaded, and the player walks the office's objects; a new game
// opens the laptop from the status bar. Each step is read back from a state dump.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "clock/clock.h"
#include "engine/frame.h"
#include "engine/pointer.h"
#include "engine/services.h"
#include "office/office.h"
#include "state/newgame.h"
#include "state/records.h"
#include "state/save_file.h"
#include "state/services.h"
#include "tests/support/folders.h"
#include "tests/test_support.h"

namespace fs = std::filesystem;

namespace {

bool LoadDump(const std::string& path) {
  const std::string bytes = test::ReadFile(path);
  return ApplySaveImage(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size(), false);
}

// A pack working folder whose save slot 1 holds a new game with the office as its way back.
std::string FolderWithOfficeSave() {
  std::string error;
  const std::string dir = support::MakePackWorkingFolder(VANTORIC_DATA_DIR, support::SaveFolder::TownFiguresOnly, &error);
  EXPECT_NE(dir, "") << error;
  const fs::path before = fs::current_path();
  fs::current_path(dir);
  ResetGameState();
  g_sceneId = SceneOptions;
  g_returnScene = SceneOffice;
  g_officeOverlayOn = 0;
  EXPECT_TRUE(SaveGameSlot(1));
  fs::current_path(before);
  return dir;
}

std::string Shots() {
  const char* keep = std::getenv("VANTORIC_SHOT_DIR");
  return keep ? keep : "";
}

TEST(OfficeRun, AWalkThroughTheOfficeOfALoadedGame) {
  const std::string dir = FolderWithOfficeSave();
  ASSERT_NE(dir, "");
  const std::string shots = Shots().empty() ? dir : Shots();
  test::WriteFile(dir + "/script.txt",
                  "3 move 390 452\n4 ldown\n5 lup\n"  // start screen: to the title
                  "8 move 400 290\n9 ldown\n10 lup\n"  // title: load
                  "14 move 400 245\n15 ldown\n16 lup\n"  // slot 1
                  "20 move 400 250\n21 ldown\n22 lup\n"  // options: back, into the office
                  "30 move 610 220\n31 ldown\n32 lup\n"  // the cupboard
                  "40 rdown\n41 rup\n"  // back in the office
                  "50 move 420 300\n51 ldown\n52 lup\n"  // the note
                  "60 rdown\n61 rup\n"
                  "70 move 540 260\n71 ldown\n72 lup\n"  // the laptop
                  "80 rdown\n81 rup\n"
                  "90 move 430 200\n91 ldown\n92 lup\n"  // the share board
                  "100 rdown\n101 rup\n"
                  "110 move 480 300\n111 ldown\n112 lup\n"  // the lamp
                  "120 rdown\n121 rup\n");  // out to the street
  const test::RunResult r = test::RunHeadless(
      {"--data", dir, "--frames", "125", "--script", dir + "/script.txt", "--dump-state", "28=" + dir + "/office.dat",
       "--dump-state", "38=" + dir + "/cupboard.dat", "--dump-state", "48=" + dir + "/back.dat", "--dump-state",
       "58=" + dir + "/note.dat", "--dump-state", "78=" + dir + "/laptop.dat", "--dump-state", "98=" + dir + "/board.dat",
       "--dump-state", "118=" + dir + "/lamp.dat", "--dump-state", "125=" + dir + "/street.dat", "--shot", "28=" + shots + "/office.png", "--shot", "38=" + shots + "/cupboard.png",
       "--shot", "58=" + shots + "/note.png", "--shot", "78=" + shots + "/laptop.png", "--shot",
       "98=" + shots + "/board.png", "--shot", "118=" + shots + "/lamp.png"});
  ASSERT_EQ(r.exitCode, 0) << r.errors;

  ASSERT_TRUE(LoadDump(dir + "/office.dat"));
  EXPECT_EQ(g_sceneId, SceneOffice);
  ASSERT_TRUE(LoadDump(dir + "/cupboard.dat"));
  EXPECT_EQ(g_sceneId, SceneCupboard);
  ASSERT_TRUE(LoadDump(dir + "/back.dat"));
  EXPECT_EQ(g_sceneId, SceneOffice);
  ASSERT_TRUE(LoadDump(dir + "/note.dat"));
  EXPECT_EQ(g_sceneId, SceneMissionGoal);
  ASSERT_TRUE(LoadDump(dir + "/laptop.dat"));
  EXPECT_EQ(g_sceneId, SceneLaptop);
  EXPECT_EQ(g_returnScene, SceneOffice);
  ASSERT_TRUE(LoadDump(dir + "/board.dat"));
  EXPECT_EQ(g_sceneId, SceneMarketShare);
  EXPECT_EQ(g_marketShareView, 3);
  ASSERT_TRUE(LoadDump(dir + "/lamp.dat"));
  EXPECT_EQ(g_sceneId, SceneOffice);
  EXPECT_EQ(g_officeOverlayOn, 1);
  ASSERT_TRUE(LoadDump(dir + "/street.dat"));
  EXPECT_EQ(g_sceneId, SceneStreetView);
  EXPECT_EQ(g_figures[kPlayerFigure].buildingRoute, 2);
  if (Shots().empty()) support::RemoveFolder(dir);
}

}  // namespace
