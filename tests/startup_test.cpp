#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "engine/startup.h"
#include "engine/surfaces.h"
#include "platform/backend.h"
#include "platform/headless.h"
#include "state/save_file.h"
#include "tests/support/test_support.h"

namespace {

uint16_t FrontPixel(int x, int y) { return GetFrontBuffer()->pixels[y * 800 + x]; }
uint16_t As565(uint32_t rgb) { return Rgb565(rgb >> 16, (rgb >> 8) & 0xFF, rgb & 0xFF); }

// The first missing picture in load order is the one reported, and start-up ends with an error.
TEST(Startup, MissingPictureEndsStartUpNamingIt) {
  const support::TempFolder dirFolder{support::FilesOnly{}};
  const std::string& dir = dirFolder.path();
  support::WriteFixtureDataDir(dir, {"Grafik/personen3.bmp", "Grafik/infoleiste.bmp"});
  const support::RunResult r = support::RunHeadless({"--data", dir, "--frames", "5"});
  EXPECT_NE(r.exitCode, 0);
  EXPECT_NE(r.errors.find("infoleiste.bmp"), std::string::npos) << r.errors;
  EXPECT_EQ(r.errors.find("personen3.bmp"), std::string::npos) << r.errors;
}

TEST(Startup, MissingSoundEndsStartUpNamingIt) {
  const support::TempFolder dirFolder{support::FilesOnly{}};
  const std::string& dir = dirFolder.path();
  support::WriteFixtureDataDir(dir, {"Sound/geld.wav"});
  const support::RunResult r = support::RunHeadless({"--data", dir, "--frames", "5"});
  EXPECT_NE(r.exitCode, 0);
  EXPECT_NE(r.errors.find("geld.wav"), std::string::npos) << r.errors;
}

TEST(Startup, MakesAMissingSaveFolderAndRunsTheFrames) {
  const support::TempFolder dirFolder{support::FilesOnly{}};
  const std::string& dir = dirFolder.path();
  support::WriteFixtureDataDir(dir);
  ASSERT_EQ(::rmdir((dir + "/save").c_str()), 0);
  const support::RunResult r = support::RunHeadless({"--data", dir, "--frames", "3"});
  EXPECT_EQ(r.exitCode, 0) << r.errors;
  struct stat st;
  EXPECT_EQ(::stat((dir + "/save").c_str(), &st), 0);
  EXPECT_TRUE(S_ISDIR(st.st_mode));
}

// A bad option ends the runner before anything runs.
TEST(Startup, RunnerRejectsBadArguments) {
  const support::RunResult r = support::RunHeadless({"--frames", "0"});
  EXPECT_EQ(r.exitCode, 2);
  EXPECT_NE(r.errors.find("--frames needs a frame count above 0"), std::string::npos) << r.errors;
}

// What is asked for after a frame the run never reaches is an error naming it; the same after a
// frame it reaches is done.
TEST(Startup, RunnerReportsWhatItNeverReached) {
  const support::TempFolder dirFolder{support::FilesOnly{}};
  const std::string& dir = dirFolder.path();
  support::WriteFixtureDataDir(dir);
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
    const support::RunResult r = support::RunHeadless(args);
    SCOPED_TRACE(c.args[0]);
    if (!c.named) {
      EXPECT_EQ(r.exitCode, 0) << r.errors;
      EXPECT_EQ(support::ReadFile(dir + "/first.dat").size(), kSaveFileBytes);
      EXPECT_FALSE(support::ReadFile(dir + "/last.png").empty());
      continue;
    }
    EXPECT_NE(r.exitCode, 0);
    EXPECT_NE(r.errors.find(c.named), std::string::npos) << r.errors;
    EXPECT_NE(r.errors.find("after frame 5"), std::string::npos) << r.errors;
  }
  EXPECT_TRUE(support::ReadFile(dir + "/late.png").empty());
  EXPECT_TRUE(support::ReadFile(dir + "/late.dat").empty());
}

// Without --data the runner plays on a copy of the data folder's saves: a month start's autosave
// (and any other write) never reaches the player's files there.
TEST(Startup, RunnerLeavesThePlayersSavesAlone) {
  namespace fs = std::filesystem;
  const fs::path saves = fs::path(VANTORIC_DATA_DIR) / "save";
  auto snapshot = [&] {
    std::map<std::string, std::string> files;
    for (const fs::directory_entry& entry : fs::directory_iterator(saves)) {
      files[entry.path().filename().string()] = support::ReadFile(entry.path().string());
    }
    return files;
  };
  const auto before = snapshot();
  const support::TempFolder dirFolder{support::FilesOnly{}};
  const std::string& dir = dirFolder.path();
  const support::RunResult r =
      support::RunHeadless({"--frames", "3", "--days", "1=40", "--dump-state", "2=" + dir + "/state.dat"});
  ASSERT_EQ(r.exitCode, 0) << r.errors;
  EXPECT_EQ(support::ReadFile(dir + "/state.dat").size(), kSaveFileBytes);
  EXPECT_TRUE(snapshot() == before);
}

// The loading bar: the loading screen and the bar's frame, one segment after each pair of sheets
// and one after the keys, then one per sound. A missing sound ends start-up once its own segment
// has been drawn: no segment follows it.
TEST(Startup, LoadingBarSegmentsInOrder) {
  const support::TempFolder dirFolder{support::FilesOnly{}};
  const std::string& dir = dirFolder.path();
  support::WriteFixtureDataDir(dir, {"Sound/Thunder.wav"});  // slot 5
  char cwd[4096];
  ASSERT_NE(getcwd(cwd, sizeof cwd), nullptr);
  ASSERT_EQ(chdir(dir.c_str()), 0);
  InstallHeadlessBackend();
  GetMessageQueue().Clear();
  const int status = WinMain(nullptr, nullptr, "", 1);
  ASSERT_EQ(chdir(cwd), 0);
  EXPECT_NE(status, 0);
  ASSERT_NE(GetFrontBuffer(), nullptr);
  EXPECT_EQ(FrontPixel(10, 10), As565(support::kFixtureLoadingColour));
  EXPECT_EQ(FrontPixel(245, 581), As565(support::kFixtureBarFrameColour));
  const uint16_t segment = As565(support::kFixtureBarSegmentColour);
  // 14 sheet segments at x 246..350, the key segment at 358, sound segments from 366.
  for (int k = 0; k < 14; ++k) EXPECT_EQ(FrontPixel(246 + 8 * k, 582), segment) << "segment " << k;
  EXPECT_EQ(FrontPixel(358, 590), segment);
  for (int s = 0; s <= 5; ++s) EXPECT_EQ(FrontPixel(366 + 8 * s + 6, 596), segment) << "sound " << s;
  EXPECT_NE(FrontPixel(366 + 8 * 6, 582), segment);
  EXPECT_NE(FrontPixel(253, 582), segment);  // the gap between two segments
  ReleaseSceneSurfaces();
  ReleaseDisplay();
}

// Every refusal to start is one line on stderr and the same text in a message box, which the
// headless backend keeps: a fixed picture missing, empty or damaged, a sound missing, empty or
// not a file. The status is a failure.
TEST(Startup, ARefusalToStartIsShownInAMessageBoxAsOnStderr) {
  const struct {
    const char* file;
    const char* bytes;  // nullptr: left out; "/": a folder in its place
    const char* said;
  } cases[] = {
      {"Grafik/infoleiste.bmp", nullptr, "the picture Grafik\\infoleiste.bmp cannot be loaded: it is missing"},
      {"Grafik/infoleiste.bmp", "", "the picture Grafik\\infoleiste.bmp cannot be loaded: it is empty"},
      {"Grafik/infoleiste.bmp", "BM not a picture",
       "the picture Grafik\\infoleiste.bmp cannot be loaded: it is damaged"},
      {"Sound/geld.wav", nullptr, "the sound file Sound\\geld.wav is missing"},
      {"Sound/geld.wav", "", "the sound file Sound\\geld.wav is empty"},
      {"Sound/geld.wav", "/", "the sound file Sound\\geld.wav is not a regular file"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.said);
    const support::TempFolder dirFolder{support::FilesOnly{}};
    const std::string& dir = dirFolder.path();
    support::WriteFixtureDataDir(dir, {c.file});
    const std::string path = dir + "/" + c.file;
    if (c.bytes && std::string(c.bytes) == "/") {
      ASSERT_EQ(::mkdir(path.c_str(), 0755), 0);
    } else if (c.bytes) {
      support::WriteFile(path, c.bytes);
    }
    char cwd[4096];
    ASSERT_NE(getcwd(cwd, sizeof cwd), nullptr);
    ASSERT_EQ(chdir(dir.c_str()), 0);
    InstallHeadlessBackend();
    GetMessageQueue().Clear();
    const size_t boxesBefore = GetHeadlessControl()->MessageBoxTexts().size();
    testing::internal::CaptureStderr();
    const int status = WinMain(nullptr, nullptr, "", 1);
    const std::string errors = testing::internal::GetCapturedStderr();
    ASSERT_EQ(chdir(cwd), 0);
    ReleaseSceneSurfaces();
    ReleaseDisplay();
    EXPECT_EQ(status, 1);
    EXPECT_EQ(errors, std::string(c.said) + "\n");
    const std::vector<std::string> boxes = GetHeadlessControl()->MessageBoxTexts();
    ASSERT_EQ(boxes.size(), boxesBefore + 1);
    EXPECT_EQ(boxes.back(), c.said);
  }
}

// While a step of the start runs, a refusal that came of an allocation that failed is told as a
// lack of memory at that step, in the line and the box alike; for any other cause, or outside the
// steps, a refusal keeps its own words.
TEST(Startup, ARefusalThatCameOfALackOfMemoryIsToldAsSuch) {
  const char* const damaged = "the picture Grafik\\x.bmp cannot be loaded: it is damaged";
  const struct {
    bool inStep;
    int error;  // errno as the failure left it
    const char* said;
  } cases[] = {
      {true, ENOMEM, "not enough memory to start: the picture Grafik\\x.bmp cannot be loaded"},
      {true, EIO, damaged},
      {false, ENOMEM, damaged},
  };
  InstallHeadlessBackend();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.said);
    if (c.inStep) BeginStartupStep("the picture %s cannot be loaded", "Grafik\\x.bmp");
    errno = c.error;
    testing::internal::CaptureStderr();
    ReportStartupRefusal(damaged, stderr);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), std::string(c.said) + "\n");
    EndStartupSteps();
    EXPECT_EQ(GetHeadlessControl()->MessageBoxTexts().back(), c.said);
  }
}

// A scene's picture that cannot be loaded leaves its sheet empty and is named on stderr with the
// reason, once for each file however often the scene is entered.
TEST(Startup, AScenePictureThatCannotBeLoadedIsNamedOnce) {
  support::TempFolder dir;
  ASSERT_TRUE(dir.Write("Grafik/leer.bmp", ""));
  Surface* sheet = nullptr;
  testing::internal::CaptureStderr();
  for (int entry = 0; entry < 3; ++entry) {
    LoadSceneSurface(&sheet, "Grafik\\Laden-fehlt.bmp");
    EXPECT_EQ(sheet, nullptr);
    LoadSceneSurface(&sheet, "Grafik\\leer.bmp");
    EXPECT_EQ(sheet, nullptr);
  }
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            "the picture Grafik\\Laden-fehlt.bmp cannot be loaded: it is missing\n"
            "the picture Grafik\\leer.bmp cannot be loaded: it is empty\n");
}

// The start screen's title button leads on: the picture of frame 10 differs from frame 4's.
TEST(Startup, TitleButtonOfTheStartScreenChangesThePicture) {
  const support::TempFolder dirFolder{support::FilesOnly{}};
  const std::string& dir = dirFolder.path();
  support::WriteFixtureDataDir(dir);
  support::WriteFile(dir + "/script.txt", "5 click 390 452\n");
  const support::RunResult r =
      support::RunHeadless({"--data", dir, "--frames", "10", "--script", dir + "/script.txt", "--shot",
                            "4=" + dir + "/a.png", "--shot", "10=" + dir + "/b.png"});
  ASSERT_EQ(r.exitCode, 0) << r.errors;
  int w = 0, h = 0;
  std::vector<uint32_t> a, b;
  ASSERT_TRUE(support::ReadPng(dir + "/a.png", &w, &h, &a));
  EXPECT_EQ(w, 800);
  EXPECT_EQ(h, 600);
  ASSERT_TRUE(support::ReadPng(dir + "/b.png", &w, &h, &b));
  // Frame 4 shows the start screen's picture; frame 10 no longer does.
  const uint32_t start = 0x803020 & 0xF8FCF8;
  EXPECT_EQ(a[300 * 800 + 600] & 0xF8FCF8, start);
  EXPECT_NE(b[300 * 800 + 600] & 0xF8FCF8, start);
}

// A quit ends the program in the frame that asks for it, whether or not a message follows: the
// title's question answered yes in frame 11 is the last frame; answered no, the run goes on. The
// start screen's button, held from frame 2, asks on every frame and ends the program with its
// release in frame 6.
TEST(Startup, AQuitEndsTheProgramInItsFrame) {
  const support::TempFolder dirFolder{support::FilesOnly{}};
  const std::string& dir = dirFolder.path();
  support::WriteFixtureDataDir(dir);
  const struct {
    const char* what;
    std::string script;
    int shown;      // a frame whose picture is taken
    int lastFrame;  // 0: every frame runs
  } cases[] = {
      {"the title's quit, yes", "2 click 390 452\n6 click 400 395\n10 click 525 300\n", 11, 11},
      {"the title's quit, no", "2 click 390 452\n6 click 400 395\n10 click 400 290\n", 11, 0},
      {"the start screen's quit", "2 move 400 512\n2 ldown\n6 lup\n", 5, 6},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    support::WriteFile(dir + "/script.txt", c.script);
    std::filesystem::remove(dir + "/shown.png");
    std::filesystem::remove(dir + "/after.png");
    const int after = (c.lastFrame != 0 ? c.lastFrame : c.shown) + 1;
    const support::RunResult r = support::RunHeadless({"--data", dir, "--frames", "30", "--script", dir + "/script.txt",
                                                       "--shot", std::to_string(c.shown) + "=" + dir + "/shown.png",
                                                       "--shot", std::to_string(after) + "=" + dir + "/after.png"});
    EXPECT_FALSE(support::ReadFile(dir + "/shown.png").empty()) << r.errors;
    if (c.lastFrame == 0) {
      EXPECT_EQ(r.exitCode, 0) << r.errors;
      EXPECT_FALSE(support::ReadFile(dir + "/after.png").empty());
    } else {
      EXPECT_NE(r.errors.find("the run ended after frame " + std::to_string(c.lastFrame)), std::string::npos)
          << r.errors;
      EXPECT_TRUE(support::ReadFile(dir + "/after.png").empty()) << "the program ran on";
    }
  }
}

}  // namespace
