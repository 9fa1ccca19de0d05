// The player's trips of a new game in the headless runner on the generated data pack, read back
// from dumped states: presses on the town's places and the building's rooms walk the player in,
// and each place hands him back out of its door with both route codes 0.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/frame.h"
#include "engine/input.h"
#include "engine/services.h"
#include "state/records.h"
#include "street/street.h"
#include "tests/support/folders.h"
#include "tests/test_support.h"

namespace {

// A state dumped after a frame and what it must hold.
struct Checkpoint {
  int frame;
  const char* what;
  std::function<void()> check;
};

// A new game with the script's events after the street opened (frame 31), its states dumped at
// the checkpoints and shots taken where asked; each checkpoint's check runs on its loaded state.
class TripRun {
 public:
  TripRun() {
    dir_ = support::MakePackWorkingFolder(VANTORIC_DATA_DIR, support::SaveFolder::TownFiguresOnly,
                                          &error_);
  }
  ~TripRun() {
    if (!dir_.empty()) support::RemoveFolder(dir_);
  }
  void Run(const std::string& script, const std::vector<Checkpoint>& checkpoints,
           const std::vector<int>& shots) {
    ASSERT_NE(dir_, "") << error_;
    test::WriteFile(dir_ + "/script.txt", std::string(test::kNewGameScript) + script);
    int frames = 0;
    std::vector<std::string> args = {"--data", dir_, "--script", dir_ + "/script.txt"};
    for (const Checkpoint& c : checkpoints) {
      args.push_back("--dump-state");
      args.push_back(std::to_string(c.frame) + "=" + Dump(c.frame));
      frames = std::max(frames, c.frame);
    }
    for (int frame : shots) {
      args.push_back("--shot");
      args.push_back(std::to_string(frame) + "=" + Shot(frame));
      frames = std::max(frames, frame);
    }
    args.push_back("--frames");
    args.push_back(std::to_string(frames));
    const test::RunResult r = test::RunHeadless(args);
    ASSERT_EQ(r.exitCode, 0) << r.errors;
    for (const Checkpoint& c : checkpoints) {
      SCOPED_TRACE(std::string(c.what) + " (frame " + std::to_string(c.frame) + ")");
      ASSERT_TRUE(test::LoadDumpedState(Dump(c.frame)));
      c.check();
    }
  }
  // The pixels of a shot's rectangle (right and bottom exclusive) that differ from another shot's.
  int DifferingPixels(int shotA, int shotB, int left, int top, int right, int bottom) const {
    int width = 0, height = 0;
    std::vector<uint32_t> a, b;
    if (!test::ReadPng(Shot(shotA), &width, &height, &a) ||
        !test::ReadPng(Shot(shotB), &width, &height, &b))
      return -1;
    int differing = 0;
    for (int y = top; y < bottom; ++y)
      for (int x = left; x < right; ++x)
        differing += a[static_cast<size_t>(y) * width + x] != b[static_cast<size_t>(y) * width + x];
    return differing;
  }

 private:
  std::string Dump(int frame) const { return dir_ + "/f" + std::to_string(frame) + ".dat"; }
  std::string Shot(int frame) const { return dir_ + "/s" + std::to_string(frame) + ".png"; }
  std::string dir_, error_;
};

const FigureRecord& Player() { return g_figures[kPlayerFigure]; }

void ExpectFreeAt(int32_t x, int32_t y) {
  EXPECT_EQ(g_sceneId, SceneStreetView);
  EXPECT_EQ(Player().x, x);
  EXPECT_EQ(Player().y, y);
  EXPECT_EQ(Player().streetRoute, 0);
  EXPECT_EQ(Player().buildingRoute, 0);
  EXPECT_EQ(Player().liftTrip, 0);
}

void ExpectInTheDoorOf(int32_t scene, int32_t x, int32_t y, int32_t streetRoute,
                       int32_t buildingRoute) {
  EXPECT_EQ(g_sceneId, scene);
  EXPECT_EQ(Player().x, x);
  EXPECT_EQ(Player().y, y);
  EXPECT_EQ(Player().streetRoute, streetRoute);
  EXPECT_EQ(Player().buildingRoute, buildingRoute);
  EXPECT_EQ(Player().liftTrip, 1);
}

// The player leaves the building for the street at (736, 416); the held right button brings the
// camera onto him; from there he walks into the bank and out again, to the kiosk with its bank
// statement, into the game shop and out, and jumps into the bank by a quick second press.
TEST(StreetRoutesRun, BankKioskAndGameShopInAndOut) {
  const std::string script =
      "40 move 700 420\n41 ldown\n42 lup\n"        // the street at world (764, 420)
      "200 rdown\n260 rup\n"                       // the camera to 736 - 400
      "270 move 700 300\n271 ldown\n272 lup\n"     // the bank at world 1036
      "610 move 400 300\n611 rdown\n612 rup\n"     // out of the bank
      "710 rdown\n760 rup\n"                       // the camera to 1120 - 400
      "770 move 580 330\n771 ldown\n772 lup\n"     // the kiosk at world 1300
      "910 move 640 108\n911 ldown\n912 lup\n"     // the bank statement's close box
      "930 rdown\n990 rup\n"                       // the camera to 1280 - 400
      "1000 move 560 300\n1001 ldown\n1002 lup\n"  // the game shop at world 1440
      "1160 move 400 300\n1161 rdown\n1162 rup\n"  // out of the game shop
      "1260 move 300 300\n1261 ldown\n1262 lup\n"  // the bank at world 1180, and again 9 frames
                                                   // later
      "1270 ldown\n1271 lup\n"
      "1280 move 400 300\n1281 rdown\n1282 rup\n";  // out of the bank
  TripRun run;
  run.Run(
      script,
      {
          {262, "on the street, the camera on him",
           [] {
             ExpectFreeAt(736, 416);
             EXPECT_EQ(g_cameraX, 336);
           }},
          {600, "in the bank", [] { ExpectInTheDoorOf(SceneBank, 1120, 352, 9, 0); }},
          {700, "out of the bank", [] { ExpectFreeAt(1120, 384); }},
          {761, "the camera on him", [] { EXPECT_EQ(g_cameraX, 720); }},
          {900, "at the kiosk",
           [] {
             ExpectFreeAt(1280, 384);
             EXPECT_EQ(Player().facing, 1);
           }},
          {1150, "in the game shop", [] { ExpectInTheDoorOf(SceneGameShop, 1440, 352, 12, 0); }},
          {1250, "out of the game shop", [] { ExpectFreeAt(1440, 384); }},
          {1272, "jumped into the bank", [] { ExpectInTheDoorOf(SceneBank, 1120, 352, 9, 0); }},
          {1380, "out of the bank again", [] { ExpectFreeAt(1120, 384); }},
      },
      {900, 925});
  // The bank statement stood over the street at the kiosk, and its close box closed it.
  EXPECT_GT(run.DifferingPixels(900, 925, 121, 100, 678, 356), 557 * 256 / 2);
}

// From the lower floor the lift takes the player up to the office and he walks out of it; on the
// upper floor he reads the pin board; from there the lift takes him down, out of the building and
// along the street into the job centre and out; the bench at the street's end pauses the game
// until Space.
TEST(StreetRoutesRun, OfficePinBoardJobCentreAndTheBench) {
  const std::string script =
      "40 move 270 120\n41 ldown\n42 lup\n"        // the office at world 334
      "1210 move 400 300\n1211 rdown\n1212 rup\n"  // out of the office
      "1310 move 736 100\n1311 ldown\n1312 lup\n"  // the pin board at world 800
      "1610 move 539 110\n1611 ldown\n1612 lup\n"  // the notice's close box
      "1630 move 799 300\n2100 move 400 300\n"     // the camera to the right end, 2272
      "2110 move 330 300\n2111 ldown\n2112 lup\n"  // the job centre at world 2602
      "3810 move 400 300\n3811 rdown\n3812 rup\n"  // out of the job centre
      "3910 move 568 300\n3911 ldown\n3912 lup\n"  // the bench at world 2840
      "4120 move 100 200\n4140 move 300 250\n"     // the pointer moves in the pause
      "4150 key 32\n4160 move 500 200\n";          // Space, and the pointer moves again
  TripRun run;
  run.Run(
      script,
      {
          {1200, "in the office",
           [] {
             ExpectInTheDoorOf(SceneOffice, 320, 128, 0, 1);
             EXPECT_EQ(g_doorOpenUpperLeft, 1);
           }},
          {1300, "out of the office",
           [] {
             ExpectFreeAt(320, 160);
             EXPECT_EQ(g_doorOpenUpperLeft, 0);
           }},
          {1600, "at the pin board",
           [] {
             ExpectFreeAt(800, 160);
             EXPECT_EQ(Player().facing, 1);
           }},
          {2105, "the camera at its right end", [] { EXPECT_EQ(g_cameraX, 2272); }},
          {3800, "in the job centre", [] { ExpectInTheDoorOf(SceneJobCentre, 2560, 352, 21, 9); }},
          {3900, "out of the job centre",
           [] {
             EXPECT_EQ(std::make_pair(Player().x, Player().y), std::make_pair(2560, 384));
             EXPECT_EQ(Player().streetRoute, 0);
             EXPECT_EQ(Player().liftTrip, 0);
           }},
          {4100, "on the bench",
           [] {
             ExpectFreeAt(2816, 384);
             EXPECT_EQ(Player().facing, 1);
           }},
          {4170, "after Space",
           [] { EXPECT_EQ(Player().look, 14) << "Space ended the pause, nothing else"; }},
      },
      {1600, 1620, 4130, 4145, 4170});
  // The notice stood over the street at the pin board, and its close box closed it.
  EXPECT_GT(run.DifferingPixels(1600, 1620, 243, 100, 556, 383), 313 * 283 / 2);
  // The pause keeps its picture while the pointer moves; after Space the street is drawn again.
  EXPECT_EQ(run.DifferingPixels(4130, 4145, 0, 0, 800, 600), 0);
  EXPECT_GT(run.DifferingPixels(4145, 4170, 0, 0, 800, 600), 0);
}

}  // namespace
