// The soak of the headless runner: random but plausible input from the start screen on, through
// the front end into games and back, with every save it writes loaded back and the state checked
// after every frame. The checked build (the sanitizers) runs the long soak; the plain build a
// shorter one. Also the pieces the soak stands on: the input is well-formed and repeatable, and
// the check of a written save tells a file that loads back from one that does not.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <future>
#include <map>
#include <regex>
#include <string>
#include <vector>

#include "clock/clock.h"
#include "engine/frame.h"
#include "platform/headless.h"
#include "app/monkey.h"
#include "state/missions.h"
#include "state/newgame.h"
#include "state/save_file.h"
#include "state/save_blocks.h"
#include "state/small_files.h"
#include "tests/test_support.h"

namespace fs = std::filesystem;

namespace {

#ifdef VANTORIC_CHECKED_BUILD
constexpr int kSoakFrames = 200000;
#else
constexpr int kSoakFrames = 60000;
#endif

// A data folder of the pack's files with a save folder of its own: the town's figures and, in
// every slot, a game on the last evening of January at the fast speed, so that a game loaded from
// it soon reaches a month start with its autosave.
support::TempFolder SoakDataFolder() {
  std::string error;
  support::TempFolder folder(VANTORIC_DATA_DIR, support::SaveFolder::TownFiguresOnly, &error);
  const std::string dir = folder.path();
  EXPECT_NE(dir, "") << error;
  const fs::path pack = VANTORIC_DATA_DIR;

  support::TempFolder work{true};
  fs::copy_file(pack / "save" / "Personen.dat", fs::path(work.path()) / "save" / "Personen.dat");
  ResetGameState();
  g_mission = 0;
  g_sceneId = SceneStreetView;
  g_returnScene = SceneStreetView;
  g_dayOfYear = 31;
  g_hour = 16;
  g_minute = 40;
  SetFastSpeed();
  for (int slot = 1; slot <= kSaveSlotCount; ++slot) {
    g_saveSlotNames[slot - 1][0] = 'S';
    EXPECT_TRUE(WriteSlotNameFile(slot));
    EXPECT_TRUE(SaveGameSlot(slot));
    for (const std::string stem : {"save", "name"}) {
      const std::string file = stem + std::to_string(slot) + ".dat";
      fs::copy_file(fs::path(work.path()) / "save" / file, fs::path(dir) / "save" / file);
    }
  }
  return folder;
}

struct SoakSummary {
  long long frames = -1;
  long long saves = -1;
  std::map<std::string, long long> sceneFrames;
};

// "monkey S: F frames in N sessions; M saves loaded back; frames by scene: Title 120, ...".
SoakSummary ReadSummary(const std::string& output) {
  SoakSummary summary;
  std::smatch match;
  if (std::regex_search(output, match, std::regex(R"((\d+) frames in \d+ sessions; (\d+) saves loaded back)"))) {
    summary.frames = std::stoll(match[1]);
    summary.saves = std::stoll(match[2]);
  }
  const size_t at = output.find("frames by scene: ");
  if (at != std::string::npos) {
    const std::string rest = output.substr(at + 17);
    const std::regex entry(R"(([A-Za-z][A-Za-z -]*?) (\d+)(, |\n|$))");
    for (auto it = std::sregex_iterator(rest.begin(), rest.end(), entry); it != std::sregex_iterator(); ++it) {
      summary.sceneFrames[(*it)[1]] += std::stoll((*it)[2]);
    }
  }
  return summary;
}

TEST(Soak, MonkeyRunsThroughTheFrontEndIntoGamesAndEverySaveLoadsBack) {
  const support::TempFolder folder = SoakDataFolder();
  const std::string& data = folder.path();
  const std::string slotOne = test::ReadFile(data + "/save/save1.dat");
  long long saves = 0;
  std::map<std::string, long long> sceneFrames;
  std::string summaries;
  // The three seeds run side by side.
  std::vector<std::future<test::RunResult>> runs;
  for (const char* seed : {"1", "2", "3"}) {
    runs.push_back(std::async(std::launch::async, [seed, &data] {
      return test::RunHeadless({"--monkey", seed, "--frames", std::to_string(kSoakFrames), "--data", data});
    }));
  }
  for (std::future<test::RunResult>& future : runs) {
    const test::RunResult run = future.get();
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    const SoakSummary summary = ReadSummary(run.output);
    EXPECT_EQ(summary.frames, kSoakFrames) << run.output;
    saves += summary.saves;
    summaries += run.output;
    for (const auto& [scene, frames] : summary.sceneFrames) sceneFrames[scene] += frames;
  }
  std::printf("%s", summaries.c_str());
  // The runs went from the start screen through the front end into games, and saves were written
  // and loaded back.
  for (const char* scene : {"Start", "Title", "New game", "Load game", "Street view"}) {
    EXPECT_GT(sceneFrames[scene], 0) << scene << "\n" << summaries;
  }
  EXPECT_GT(saves, 0) << summaries;
  // The data folder's own saves are never touched.
  EXPECT_EQ(test::ReadFile(data + "/save/save1.dat"), slotOne);
}

std::vector<std::pair<uint64_t, MSG>> Input(uint64_t seed, uint64_t frames) {
  test::InputRecorder recorder;
  MonkeyInput monkey(seed);
  for (uint64_t frame = 1; frame <= frames; ++frame) monkey.QueueFrame(frame, &recorder);
  return recorder.inputs;
}

bool SameInput(const std::vector<std::pair<uint64_t, MSG>>& a, const std::vector<std::pair<uint64_t, MSG>>& b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    if (a[i].first != b[i].first || a[i].second.message != b[i].second.message ||
        a[i].second.wParam != b[i].second.wParam || a[i].second.lParam != b[i].second.lParam) {
      return false;
    }
  }
  return true;
}

TEST(Soak, MonkeyInputIsWellFormedAndRepeatable) {
  const auto input = Input(7, 100000);
  EXPECT_TRUE(SameInput(input, Input(7, 100000)));
  EXPECT_FALSE(SameInput(input, Input(8, 100000)));

  // Every press is released before the next press of that button or key, the pointer stays on the
  // screen, and the frames only go forward.
  std::map<uint32_t, int> counts;
  bool leftDown = false, rightDown = false;
  std::map<WPARAM, bool> keyDown;
  uint64_t lastFrame = 0;
  for (const auto& [frame, msg] : input) {
    ASSERT_GE(frame, lastFrame);
    lastFrame = frame;
    ++counts[msg.message];
    switch (msg.message) {
      case WM_MOUSEMOVE: {
        const int x = static_cast<int>(msg.lParam & 0xFFFF), y = static_cast<int>((msg.lParam >> 16) & 0xFFFF);
        ASSERT_TRUE(x >= 0 && x <= 799 && y >= 0 && y <= 599) << x << ", " << y;
        break;
      }
      case WM_LBUTTONDOWN: ASSERT_FALSE(leftDown || rightDown); leftDown = true; break;
      case WM_LBUTTONUP: ASSERT_TRUE(leftDown); leftDown = false; break;
      case WM_RBUTTONDOWN: ASSERT_FALSE(leftDown || rightDown); rightDown = true; break;
      case WM_RBUTTONUP: ASSERT_TRUE(rightDown); rightDown = false; break;
      case WM_KEYDOWN: ASSERT_FALSE(keyDown[msg.wParam]) << msg.wParam; keyDown[msg.wParam] = true; break;
      case WM_KEYUP: ASSERT_TRUE(keyDown[msg.wParam]) << msg.wParam; keyDown[msg.wParam] = false; break;
      default: FAIL() << "message " << msg.message;
    }
  }
  // All kinds of input come, the presses in pairs.
  for (uint32_t message : {WM_MOUSEMOVE, WM_LBUTTONDOWN, WM_RBUTTONDOWN, WM_KEYDOWN}) EXPECT_GT(counts[message], 100u);
  EXPECT_LE(counts[WM_LBUTTONDOWN] - counts[WM_LBUTTONUP], 1);
  EXPECT_GT(keyDown.size(), 30u) << "letters, digits, signs, Enter, Space, Backspace, Shift and the arrows";
}

TEST(Soak, CheckOfAWrittenSaveTellsWhyItDoesNotLoadBack) {
  support::TempFolder work{true};
  test::ZeroPersistedState();
  g_sceneId = SceneStreetView;
  g_mission = 3;
  ASSERT_EQ(FindStateValueOutOfRange(), "");
  ASSERT_TRUE(SaveGameSlot(2));
  ASSERT_TRUE(SaveGameSlot(6));
  const std::vector<uint8_t> state = BuildSaveImage(true);
  EXPECT_EQ(CheckSlotLoadsBack(2), "");
  EXPECT_EQ(CheckSlotLoadsBack(6), "");

  // A value out of range, a cut file, a missing one: each named, and the state stays as it was.
  g_mission = 99;
  ASSERT_TRUE(WriteGameFileAtomic("save\\save3.dat", BuildSaveImage(false).data(), kSaveFileBytes));
  g_mission = 3;
  test::WriteFile(work.path() + "/save/save4.dat", std::string(1000, '\0'));
  EXPECT_EQ(CheckSlotLoadsBack(3), "it holds g_mission = 99");
  EXPECT_EQ(CheckSlotLoadsBack(4), "it holds 1000 bytes");
  EXPECT_EQ(CheckSlotLoadsBack(5), "it cannot be read");
  EXPECT_EQ(BuildSaveImage(true), state);
}

}  // namespace
