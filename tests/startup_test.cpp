#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "engine/startup.h"
#include "engine/surfaces.h"
#include "platform/backend.h"
#include "platform/headless.h"
#include "state/save_file.h"
#include "tests/test_support.h"

namespace {

uint16_t FrontPixel(int x, int y) { return GetFrontBuffer()->pixels[y * 800 + x]; }
uint16_t As565(uint32_t rgb) { return Rgb565(rgb >> 16, (rgb >> 8) & 0xFF, rgb & 0xFF); }

// The first missing picture in load order is the one reported, and start-up ends with an error.
TEST(Startup, MissingPictureEndsStartUpNamingIt) {
  const support::TempFolder dirFolder{support::FilesOnly{}};
  const std::string& dir = dirFolder.path();
  test::WriteFixtureDataDir(dir, {"Grafik/personen3.bmp", "Grafik/infoleiste.bmp"});
  const test::RunResult r = test::RunHeadless({"--data", dir, "--frames", "5"});
  EXPECT_NE(r.exitCode, 0);
  EXPECT_NE(r.errors.find("infoleiste.bmp"), std::string::npos) << r.errors;
  EXPECT_EQ(r.errors.find("personen3.bmp"), std::string::npos) << r.errors;
}

TEST(Startup, MissingSoundEndsStartUpNamingIt) {
  const support::TempFolder dirFolder{support::FilesOnly{}};
  const std::string& dir = dirFolder.path();
  test::WriteFixtureDataDir(dir, {"Sound/geld.wav"});
  const test::RunResult r = test::RunHeadless({"--data", dir, "--frames", "5"});
  EXPECT_NE(r.exitCode, 0);
  EXPECT_NE(r.errors.find("geld.wav"), std::string::npos) << r.errors;
}

TEST(Startup, MakesAMissingSaveFolderAndRunsTheFrames) {
  const support::TempFolder dirFolder{support::FilesOnly{}};
  const std::string& dir = dirFolder.path();
  test::WriteFixtureDataDir(dir);
  ASSERT_EQ(::rmdir((dir + "/save").c_str()), 0);
  const test::RunResult r = test::RunHeadless({"--data", dir, "--frames", "3"});
  EXPECT_EQ(r.exitCode, 0) << r.errors;
  struct stat st;
  EXPECT_EQ(::stat((dir + "/save").c_str(), &st), 0);
  EXPECT_TRUE(S_ISDIR(st.st_mode));
}

// A bad option ends the runner before anything runs.
TEST(Startup, RunnerRejectsBadArguments) {
  const test::RunResult r = test::RunHeadless({"--frames", "0"});
  EXPECT_EQ(r.exitCode, 2);
  EXPECT_NE(r.errors.find("--frames needs a frame count above 0"), std::string::npos) << r.errors;
}

// What is asked for after a frame the run never reaches is an error naming it; the same after a
// frame it reaches is done.
TEST(Startup, RunnerReportsWhatItNeverReached) {
  const support::TempFolder dirFolder{support::FilesOnly{}};
  const std::string& dir = dirFolder.path();
  test::WriteFixtureDataDir(dir);
  const struct {
    std::vector<std::string> args;
    const char* named;  // nullptr: the run succeeds
  } cases[] = {
      {{"--shot", "6=" + dir + "/late.png"}, "--shot 6="},
      {{"--dump-state", "9=" + dir + "/late.dat"}, "--dump-state 9="},
      {{"--days", "7=2"}, "--days 7=2"},
      {{"--shot", "5=" + dir + "/last.png", "--dump-state", "1=" + dir + "/first.dat", "--days", "5=1"}, nullptr},
  };
  for (const auto& c : cases) {
    std::vector<std::string> args = {"--data", dir, "--frames", "5"};
    args.insert(args.end(), c.args.begin(), c.args.end());
    const test::RunResult r = test::RunHeadless(args);
    SCOPED_TRACE(c.args[0]);
    if (!c.named) {
      EXPECT_EQ(r.exitCode, 0) << r.errors;
      EXPECT_EQ(test::ReadFile(dir + "/first.dat").size(), kSaveFileBytes);
      EXPECT_FALSE(test::ReadFile(dir + "/last.png").empty());
      continue;
    }
    EXPECT_NE(r.exitCode, 0);
    EXPECT_NE(r.errors.find(c.named), std::string::npos) << r.errors;
    EXPECT_NE(r.errors.find("after frame 5"), std::string::npos) << r.errors;
  }
  EXPECT_TRUE(test::ReadFile(dir + "/late.png").empty());
  EXPECT_TRUE(test::ReadFile(dir + "/late.dat").empty());
}

// Without --data the runner plays on a copy of the data folder's saves: a month start's autosave
// (and any other write) never reaches the player's files there.
TEST(Startup, RunnerLeavesThePlayersSavesAlone) {
  namespace fs = std::filesystem;
  const fs::path saves = fs::path(VANTORIC_DATA_DIR) / "save";
  auto snapshot = [&] {
    std::map<std::string, std::string> files;
    for (const fs::directory_entry& entry : fs::directory_iterator(saves)) {
      files[entry.path().filename().string()] = test::ReadFile(entry.path().string());
    }
    return files;
  };
  const auto before = snapshot();
  const support::TempFolder dirFolder{support::FilesOnly{}};
  const std::string& dir = dirFolder.path();
  const test::RunResult r =
      test::RunHeadless({"--frames", "3", "--days", "1=40", "--dump-state", "2=" + dir + "/state.dat"});
  ASSERT_EQ(r.exitCode, 0) << r.errors;
  EXPECT_EQ(test::ReadFile(dir + "/state.dat").size(), kSaveFileBytes);
  EXPECT_TRUE(snapshot() == before);
}

// The loading bar: the loading screen and the bar's frame, one segment after each pair of sheets
// and one after the keys, then one per sound. A missing sound ends start-up once its own segment
// has been drawn: no segment follows it.
TEST(Startup, LoadingBarSegmentsInOrder) {
  const support::TempFolder dirFolder{support::FilesOnly{}};
  const std::string& dir = dirFolder.path();
  test::WriteFixtureDataDir(dir, {"Sound/Thunder.wav"});  // slot 5
  char cwd[4096];
  ASSERT_NE(getcwd(cwd, sizeof cwd), nullptr);
  ASSERT_EQ(chdir(dir.c_str()), 0);
  InstallHeadlessBackend();
  GetMessageQueue().Clear();
  const int status = WinMain(nullptr, nullptr, "", 1);
  ASSERT_EQ(chdir(cwd), 0);
  EXPECT_NE(status, 0);
  ASSERT_NE(GetFrontBuffer(), nullptr);
  EXPECT_EQ(FrontPixel(10, 10), As565(test::kFixtureLoadingColour));
  EXPECT_EQ(FrontPixel(245, 581), As565(test::kFixtureBarFrameColour));
  const uint16_t segment = As565(test::kFixtureBarSegmentColour);
  // 14 sheet segments at x 246..350, the key segment at 358, sound segments from 366.
  for (int k = 0; k < 14; ++k) EXPECT_EQ(FrontPixel(246 + 8 * k, 582), segment) << "segment " << k;
  EXPECT_EQ(FrontPixel(358, 590), segment);
  for (int s = 0; s <= 5; ++s) EXPECT_EQ(FrontPixel(366 + 8 * s + 6, 596), segment) << "sound " << s;
  EXPECT_NE(FrontPixel(366 + 8 * 6, 582), segment);
  EXPECT_NE(FrontPixel(253, 582), segment);  // the gap between two segments
  ReleaseSceneSurfaces();
  ReleaseDisplay();
}

// The start screen's title button leads on: the picture of frame 10 differs from frame 4's.
TEST(Startup, TitleButtonOfTheStartScreenChangesThePicture) {
  const support::TempFolder dirFolder{support::FilesOnly{}};
  const std::string& dir = dirFolder.path();
  test::WriteFixtureDataDir(dir);
  test::WriteFile(dir + "/script.txt", "5 click 390 452\n");
  const test::RunResult r = test::RunHeadless({"--data", dir, "--frames", "10", "--script", dir + "/script.txt",
                                               "--shot", "4=" + dir + "/a.png", "--shot", "10=" + dir + "/b.png"});
  ASSERT_EQ(r.exitCode, 0) << r.errors;
  int w = 0, h = 0;
  std::vector<uint32_t> a, b;
  ASSERT_TRUE(test::ReadPng(dir + "/a.png", &w, &h, &a));
  EXPECT_EQ(w, 800);
  EXPECT_EQ(h, 600);
  ASSERT_TRUE(test::ReadPng(dir + "/b.png", &w, &h, &b));
  // Frame 4 shows the start screen's picture; frame 10 no longer does.
  const uint32_t start = 0x803020 & 0xF8FCF8;
  EXPECT_EQ(a[300 * 800 + 600] & 0xF8FCF8, start);
  EXPECT_NE(b[300 * 800 + 600] & 0xF8FCF8, start);
}

}  // namespace
