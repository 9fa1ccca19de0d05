// Saved games that hold an open dialog, loaded in the headless runner on the generated data pack:
// the dialog shows over the options scene and its buttons act.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "clock/statements.h"
#include "dialogs/dialogs.h"
#include "engine/frame.h"
#include "engine/pointer.h"
#include "market/market.h"
#include "platform/platform.h"
#include "state/records.h"
#include "tests/test_support.h"

namespace fs = std::filesystem;

namespace {

// The pack's pictures, texts and sounds, with a save folder of the run's own holding the state that
// `setUp` makes (from a zero state in the street) as slot 1.
support::TempFolder DataDirWithSavedGame(const std::function<void()>& setUp) {
  std::string error;
  support::TempFolder folder(VANTORIC_DATA_DIR, support::SaveFolder::TownFiguresOnly, &error);
  const std::string dir = folder.path();
  EXPECT_NE(dir, "") << error;
  test::ZeroPersistedState();
  g_sceneId = SceneStreetView;
  setUp();
  test::WriteStateAsSave(dir);
  return folder;
}

// From the start screen to the title, its load button and slot 1: the loaded game shows in the
// options scene from frame 16.
const char kToTheLoadedGame[] = "3 click 390 452\n8 click 400 287\n13 move 400 245\n14 ldown\n15 lup\n";

// Runs the headless game on the folder with a script after the load, a shot after frame 20 (the
// dialog as loaded) and a state dump after the last frame.
test::RunResult RunAfterLoad(const std::string& dir, const std::string& script, int frames) {
  test::WriteFile(dir + "/script.txt", kToTheLoadedGame + script);
  return test::RunHeadless({"--data", dir, "--frames", std::to_string(frames), "--script", dir + "/script.txt",
                                  "--shot", "20=" + dir + "/loaded.png", "--dump-state",
                                  "20=" + dir + "/loaded.dat", "--dump-state",
                                  std::to_string(frames) + "=" + dir + "/after.dat"});
}

// The shot shows the dialog's frame: the pixel at `screen` is the common sheet's pixel at `sheet`.
void ExpectCommonSheetPixel(const std::string& shot, int sx, int sy, int x, int y) {
  int width = 0, height = 0;
  std::vector<uint32_t> pixels;
  ASSERT_TRUE(test::ReadPng(shot, &width, &height, &pixels));
  int sheetWidth = 0, sheetHeight = 0;
  const std::string bmp = test::ReadFile(std::string(VANTORIC_DATA_DIR) + "/Grafik/Standard.bmp");
  ASSERT_GT(bmp.size(), 54u);
  std::memcpy(&sheetWidth, bmp.data() + 18, 4);
  std::memcpy(&sheetHeight, bmp.data() + 22, 4);
  uint32_t offset = 0;
  std::memcpy(&offset, bmp.data() + 10, 4);
  const int rowBytes = (sheetWidth * 3 + 3) & ~3;
  const auto* px = reinterpret_cast<const uint8_t*>(bmp.data()) + offset + (sheetHeight - 1 - sy) * rowBytes + sx * 3;
  // The screen is 16-bit: compare the top bits the display keeps.
  const uint32_t shown = pixels[static_cast<size_t>(y) * width + x];
  EXPECT_EQ((shown >> 16 & 0xF8), (px[2] & 0xF8u)) << "red at " << x << "," << y;
  EXPECT_EQ((shown >> 8 & 0xFC), (px[1] & 0xFCu)) << "green at " << x << "," << y;
  EXPECT_EQ((shown & 0xF8), (px[0] & 0xF8u)) << "blue at " << x << "," << y;
}

TEST(DialogsPlay, ALoadedBuyQuestionBuysTheMachine) {
  const support::TempFolder folder = DataDirWithSavedGame([] {
    g_openDialog = DialogBuyMachine;
    g_selectedProductionLine = 2;
    g_productionLines[2].machines = 1;
    g_money = 250000;
  });
  const std::string& dir = folder.path();
  const test::RunResult run = RunAfterLoad(dir, "22 click 500 295\n", 26);
  ASSERT_EQ(run.exitCode, 0) << run.errors;
  ASSERT_TRUE(test::LoadDumpedState(dir + "/loaded.dat"));
  EXPECT_EQ(g_sceneId, SceneOptions);
  EXPECT_EQ(g_openDialog, DialogBuyMachine);
  // The dialog frame's body at (300, 250) of the screen, (196, 184) of the sheet.
  ExpectCommonSheetPixel(dir + "/loaded.png", 137 + 59, 34 + 150, 300, 250);
  ASSERT_TRUE(test::LoadDumpedState(dir + "/after.dat"));
  EXPECT_EQ(g_openDialog, 0);
  EXPECT_EQ(g_productionLines[2].machines, 2);
  EXPECT_EQ(g_money, 150000);
  EXPECT_EQ(g_runningAccounts[AccountMachines], 100000);
}

TEST(DialogsPlay, ALoadedDiscardBoxDestroysItsConcept) {
  const support::TempFolder folder = DataDirWithSavedGame([] {
    g_openDialog = DialogDiscardBox;
    g_concepts[4].finished = 1;
    g_concepts[4].genre = 6;
    g_concepts[4].title[0] = 'Q';
    g_discardBoxFirstKind = ItemConcept - kGridKindOffset;
    g_discardBoxFirstValue = 4;
  });
  const std::string& dir = folder.path();
  // The concept out into the hand and back into the third slot, then OK.
  const test::RunResult run = RunAfterLoad(dir, "21 move 345 185\n22 ldown\n23 lup\n24 move 455 185\n25 ldown\n26 lup\n"
                                    "28 click 500 295\n",
                               32);
  ASSERT_EQ(run.exitCode, 0) << run.errors;
  ASSERT_TRUE(test::LoadDumpedState(dir + "/loaded.dat"));
  EXPECT_EQ(g_openDialog, DialogDiscardBox);
  ExpectCommonSheetPixel(dir + "/loaded.png", 0 + 5, 573 + 25, 320 + 5, 162 + 25);  // the first slot's well
  ASSERT_TRUE(test::LoadDumpedState(dir + "/after.dat"));
  EXPECT_EQ(g_openDialog, 0);
  EXPECT_EQ(g_concepts[4].finished, 0);
  EXPECT_EQ(g_concepts[4].genre, 0);
  EXPECT_EQ(g_concepts[4].title[0], 0);
  EXPECT_EQ(g_discardBoxFirstKind, 0);
  EXPECT_EQ(g_carriedItem, ItemNone);
}

TEST(DialogsPlay, ALoadedRoomTakesTheShareTool) {
  const support::TempFolder folder = DataDirWithSavedGame([] {
    g_openDialog = DialogSabotageRoomC;
    g_carriedItem = ItemSabotageShare;
    g_marketShares[0] = 60;
    g_marketShares[1] = 90;
    g_marketShares[2] = 50;
  });
  const std::string& dir = folder.path();
  const test::RunResult run = RunAfterLoad(dir, "21 move 500 230\n22 ldown\n23 lup\n25 move 255 275\n26 ldown\n27 lup\n", 30);
  ASSERT_EQ(run.exitCode, 0) << run.errors;
  ASSERT_TRUE(test::LoadDumpedState(dir + "/loaded.dat"));
  EXPECT_EQ(g_openDialog, DialogSabotageRoomC);
  ExpectCommonSheetPixel(dir + "/loaded.png", 819 + 100, 313 + 20, 228 + 100, 150 + 20);  // the room frame
  ASSERT_TRUE(test::LoadDumpedState(dir + "/after.dat"));
  EXPECT_EQ(g_openDialog, 0);
  EXPECT_EQ(g_marketShares[0], 64);
  EXPECT_EQ(g_marketShares[1], 86);
  EXPECT_EQ(g_marketShares[2], 50);
  EXPECT_EQ(g_mailbox[0].used, 1);
  EXPECT_EQ(g_mailbox[0].letterId, 40);
  EXPECT_EQ(g_figures[kPlayerFigure].buildingRoute, 21);
  EXPECT_EQ(g_carriedItem, ItemNone);
}

}  // namespace
