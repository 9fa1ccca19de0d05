// The town of a loaded game in the headless runner on the generated data pack: customers leaving
// the game shop buy the one game on sale, and a patrol figure catches the player in room C.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "clock/events.h"
#include "clock/shares.h"
#include "clock/statements.h"
#include "engine/pointer.h"
#include "engine/scene_ids.h"
#include "engine/scene_values.h"
#include "state/newgame.h"
#include "state/records.h"
#include "state/save_file.h"
#include "street/street.h"
#include "tests/support/folders.h"
#include "tests/support/test_support.h"

namespace fs = std::filesystem;

namespace {

// A folder whose save slot 1 holds a new game, changed by `change`, that goes back into the street
// from the options; and the script that loads it (in the street from frame 23).
std::string FolderWithStreetSave(const std::function<void()>& change) {
  return support::PackFolderWithNewGameSave([&] {
    g_sceneId = SceneOptions;
    g_returnScene = SceneStreetView;
    change();
  });
}

constexpr char kLoadSlot1Script[] =
    "3 move 390 452\n4 ldown\n5 lup\n"      // start screen: to the title
    "8 move 400 290\n9 ldown\n10 lup\n"     // title: load
    "14 move 400 245\n15 ldown\n16 lup\n"   // slot 1
    "20 move 400 250\n21 ldown\n22 lup\n";  // options: back, into the street

struct Folder {
  std::string dir;
  ~Folder() { support::RemoveFolder(dir); }
};

constexpr int kGame = 10;

TEST(StreetLifeRun, CustomersBuyTheGameOnSaleAndTheBooksAgree) {
  Folder folder{FolderWithStreetSave([] {
    GameRecord& g = g_games[kGame];
    g.occupied = 1;
    g.stage = 2;
    g.owner = OwnerPlayer;
    g.inAssortment = 1;
    g.platform = 0;
    g.appeal = 80;
    g.price = 25;
    g.stock = 200000;
    g.tenthBoxItemKind = 2;
    // The street in view from the bank to the marketing agency, with passer-by 3 waiting in the
    // bank at (1312, 352).
    g_cameraX = 1100;
    FigureRecord& f = g_figures[3];
    f.x = f.targetX = 1312;
    f.y = f.targetY = 352;
    f.errand = 1;
    f.errandPhase = 2;
    f.laneChosen = 1;
  })};
  const std::string& dir = folder.dir;
  ASSERT_NE(dir, "");
  const char* keep = std::getenv("VANTORIC_SHOT_DIR");
  const std::string shots = keep ? keep : dir;
  // The pick button, then a press on the waiting passer-by.
  support::WriteFile(dir + "/script.txt", std::string(kLoadSlot1Script) +
                                              "40 move 468 578\n41 ldown\n42 lup\n"
                                              "50 move 228 352\n51 ldown\n52 lup\n");
  const support::RunResult r =
      support::RunHeadless({"--data", dir, "--frames", "6000", "--script", dir + "/script.txt", "--dump-state",
                            "25=" + dir + "/start.dat", "--dump-state", "60=" + dir + "/picked.dat", "--dump-state",
                            "6000=" + dir + "/end.dat", "--shot", "6000=" + shots + "/sales.png"});
  ASSERT_EQ(r.exitCode, 0) << r.errors;

  ASSERT_TRUE(support::LoadDumpedState(dir + "/picked.dat"));
  EXPECT_EQ(g_pickPersonMode, 1);
  EXPECT_EQ(g_personWindowOpen, 1);
  EXPECT_EQ(g_personWindowFigure, 3);
  ASSERT_TRUE(support::LoadDumpedState(dir + "/start.dat"));
  ASSERT_EQ(g_sceneId, SceneStreetView);
  const GameRecord start = g_games[kGame];
  const int32_t startSales = g_runningAccounts[AccountSales];
  const int32_t startMonthUnits = g_monthUnitsSold[0];
  ASSERT_TRUE(support::LoadDumpedState(dir + "/end.dat"));
  const GameRecord& end = g_games[kGame];
  const int32_t units = end.unitsSold - start.unitsSold;
  EXPECT_GT(units, 0);
  EXPECT_EQ(start.stock - end.stock, units);
  EXPECT_EQ(end.unitsThisMonth - start.unitsThisMonth, units);
  EXPECT_EQ(g_monthUnitsSold[0] - startMonthUnits, units);
  EXPECT_EQ(end.revenueTotal - start.revenueTotal, 25 * units);
  EXPECT_EQ(g_runningAccounts[AccountSales] - startSales, 25 * units);
}

TEST(StreetLifeRun, APatrolFigureCatchesThePlayerInRoomC) {
  Folder folder{FolderWithStreetSave([] {
    g_money = 50000;
    FigureRecord& player = g_figures[kPlayerFigure];
    player.x = player.targetX = 544;
    player.y = player.targetY = 128;
    FigureRecord& patrol = g_figures[kFirstCourierFigure];
    patrol.x = patrol.targetX = 672;
    patrol.y = patrol.targetY = 160;
    patrol.errand = 1;
    patrol.errandPhase = 0;
    patrol.lastErrand = 0;
    patrol.stepInterval = 2;
    patrol.inLiftCabin = patrol.hidden = 0;
  })};
  const std::string& dir = folder.dir;
  ASSERT_NE(dir, "");
  support::WriteFile(dir + "/script.txt", kLoadSlot1Script);
  std::vector<std::string> args = {"--data", dir, "--frames", "700", "--script", dir + "/script.txt"};
  for (int frame = 25; frame <= 700; frame += 5) {
    args.push_back("--dump-state");
    args.push_back(std::to_string(frame) + "=" + dir + "/f" + std::to_string(frame) + ".dat");
  }
  const support::RunResult r = support::RunHeadless(args);
  ASSERT_EQ(r.exitCode, 0) << r.errors;

  int caughtAt = 0;
  for (int frame = 25; frame <= 700 && caughtAt == 0; frame += 5) {
    ASSERT_TRUE(support::LoadDumpedState(dir + "/f" + std::to_string(frame) + ".dat"));
    if (g_pendingMoneyLoss == 1) caughtAt = frame;
  }
  ASSERT_NE(caughtAt, 0) << "no catch";
  // 192 pixels at one a frame from the loaded game's first street frame.
  EXPECT_GT(caughtAt, 150);
  EXPECT_EQ(g_money, 45000);
  // Letter 30 follows the new game's welcome letter.
  EXPECT_EQ(g_mailbox[1].used, 1);
  EXPECT_EQ(g_mailbox[1].letterId, 30);
  EXPECT_EQ(g_figures[kPlayerFigure].targetX, 480);
  ASSERT_TRUE(support::LoadDumpedState(dir + "/f700.dat"));
  // The player has left the catch spot for the room's door.
  EXPECT_EQ(g_figures[kPlayerFigure].x, 480);
  EXPECT_EQ(g_money, 45000);
}

}  // namespace
