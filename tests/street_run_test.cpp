// The street of a new game in the headless runner on the generated data pack: the camera starts at
// 64, the right edge scrolls it 5 a frame up to 2272, the left edge glides it back to 64 once the
// right speed has decayed, and the street moves by the camera's difference (its passers-by by their
// own steps).
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "engine/frame.h"
#include "engine/input.h"
#include "state/records.h"
#include "street/street.h"
#include "tests/support/folders.h"
#include "tests/test_support.h"


namespace {

TEST(StreetRun, CameraScrollsByTheEdgesFromItsStartAt64) {
  // The pack's pictures, texts and sounds, with a save folder of this run's own.
  std::string error;
  const std::string dir = support::MakePackWorkingFolder(VANTORIC_DATA_DIR, support::SaveFolder::TownFiguresOnly, &error);
  ASSERT_NE(dir, "") << error;
  struct Remove {
    const std::string& dir;
    ~Remove() { support::RemoveFolder(dir); }
  } remove{dir};
  // A new game of mission 1; the start button's release in frame 30 opens the street in frame 31,
  // with the pointer at (600, 440). From frame 32 the pointer rests at the right edge, from frame
  // 481 at the left one.
  test::WriteFile(dir + "/script.txt", std::string(test::kNewGameScript) + "32 move 799 300\n481 move 0 300\n");
  // Camera by the frame, worked from the rules: 64 + 5 a frame from frame 32, clamped at 2272 from
  // frame 473. At the left edge both speeds are 5 (the right one still from the edge), so the
  // camera stands until the decay at frame 490 (every tenth frame since frame 31) lowers the right
  // speed: 1 a frame for ten frames, then 2, 3, 4 and 5 a frame from frame 530 (2172 - 5 a frame),
  // 64 from frame 951.
  const std::vector<std::pair<int, int32_t>> wanted = {{31, 64},    {41, 114},   {141, 614},  {472, 2269},
                                                       {473, 2272}, {489, 2272}, {499, 2262}, {509, 2242},
                                                       {519, 2212}, {529, 2172}, {950, 67},   {951, 64},
                                                       {1000, 64}};
  std::vector<std::string> args = {"--data", dir, "--frames", "1000", "--script", dir + "/script.txt",
                                   "--shot", "41=" + dir + "/a.png", "--shot", "141=" + dir + "/b.png"};
  for (const auto& [frame, camera] : wanted) {
    args.push_back("--dump-state");
    args.push_back(std::to_string(frame) + "=" + dir + "/f" + std::to_string(frame) + ".dat");
  }
  const test::RunResult r = test::RunHeadless(args);
  ASSERT_EQ(r.exitCode, 0) << r.errors;
  // Where the figures stand in the two shots: the world rectangles of their sprites.
  std::vector<std::array<int32_t, 4>> figures;
  for (const auto& [frame, camera] : wanted) {
    SCOPED_TRACE("frame " + std::to_string(frame));
    ASSERT_TRUE(test::LoadDumpedState(dir + "/f" + std::to_string(frame) + ".dat"));
    EXPECT_EQ(g_sceneId, SceneStreetView);
    EXPECT_EQ(g_cameraX, camera);
    if (frame != 41 && frame != 141) continue;
    for (const FigureRecord& f : g_figures) figures.push_back({f.x, f.y - 42, f.x + 45, f.y + 32});
  }

  // Between the two shots the camera moved 500 pixels: the street of the second (panorama and
  // pavement) is the first's, shifted, but where the figures walked and where rain drops may fall
  // (at most a hundred of 2 x 2 pixels in each shot). The rows of the sky move slower; the pointer
  // rests at the right edge.
  int width = 0, height = 0;
  std::vector<uint32_t> a, b;
  ASSERT_TRUE(test::ReadPng(dir + "/a.png", &width, &height, &a));
  ASSERT_TRUE(test::ReadPng(dir + "/b.png", &width, &height, &b));
  const auto underAFigure = [&](int32_t worldX, int32_t y) {
    for (const auto& r : figures) {
      if (worldX >= r[0] && worldX < r[2] && y >= r[1] && y < r[3]) return true;
    }
    return false;
  };
  int differing = 0, compared = 0;
  for (int y = 300; y < 500; ++y) {
    for (int x = 0; x + 500 < 740; ++x) {
      if (underAFigure(x + 614, y)) continue;
      ++compared;
      if (b[static_cast<size_t>(y) * width + x] != a[static_cast<size_t>(y) * width + x + 500]) ++differing;
    }
  }
  EXPECT_GT(compared, 240 * 200 / 2);
  EXPECT_LE(differing, 2 * 100 * 4) << "of " << compared;
  // And the street is drawn there at all: the two halves of one shot differ.
  int unlike = 0;
  for (int y = 300; y < 500; ++y) {
    for (int x = 0; x < 240; ++x) unlike += a[static_cast<size_t>(y) * width + x] != a[static_cast<size_t>(y) * width + x + 250];
  }
  EXPECT_GT(unlike, 240 * 200 / 2);
}

}  // namespace
