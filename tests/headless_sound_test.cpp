// The game on the headless backend with its sound log: the loading of the bank, a click that is
// not restarted while it sounds, the menu music and the street's loops.
#include <gtest/gtest.h>

#include <numeric>
#include <sstream>
#include <string>
#include <vector>

#include "engine/scene_ids.h"
#include "engine/scene_values.h"
#include "engine/sound.h"
#include "tests/support/sound_fixture.h"
#include "tests/support/test_support.h"

namespace {

struct LoggedOperation {
  uint64_t frame = 0;
  int32_t slot = 0;
  std::string operation;
  std::string detail;
};

// A data folder the game starts with, whose click lasts 50 ms.
struct DataFolder {
  DataFolder() {
    support::WriteFixtureDataDir(folder.path());
    support::WriteBytes(path / "Sound" / "klick.wav",
                        support::MonoWave16(22050, std::vector<int16_t>(22050 * 50 / 1000, 900)));
  }
  const support::TempFolder folder{support::FilesOnly{}};
  const std::filesystem::path path = folder.path();
};

// Runs the game for `frames` frames with an input script and returns its sound log.
std::vector<LoggedOperation> RunWithSoundLog(const std::filesystem::path& data, const std::string& script, int frames) {
  const std::string scriptFile = (data / "input.txt").string();
  const std::string log = (data / "sound.log").string();
  support::WriteFile(scriptFile, script);
  const support::RunResult run = support::RunHeadless(
      {"--data", data.string(), "--frames", std::to_string(frames), "--script", scriptFile, "--sound-log", log});
  EXPECT_EQ(run.exitCode, 0) << run.errors;
  std::vector<LoggedOperation> operations;
  std::istringstream in(support::ReadFile(log));
  std::string line;
  while (std::getline(in, line)) {
    if (line.empty() || line[0] == '#') continue;
    std::istringstream fields(line);
    LoggedOperation op;
    fields >> op.frame >> op.slot >> op.operation;
    std::getline(fields, op.detail);
    if (!op.detail.empty() && op.detail[0] == ' ') op.detail.erase(0, 1);
    operations.push_back(op);
  }
  return operations;
}

std::vector<LoggedOperation> Of(const std::vector<LoggedOperation>& log, int32_t slot, const std::string& operation) {
  std::vector<LoggedOperation> found;
  for (const LoggedOperation& op : log) {
    if (op.slot == slot && op.operation == operation) found.push_back(op);
  }
  return found;
}

std::vector<uint64_t> Frames(const std::vector<LoggedOperation>& ops) {
  std::vector<uint64_t> frames;
  for (const LoggedOperation& op : ops) frames.push_back(op.frame);
  return frames;
}

std::vector<uint64_t> Range(uint64_t first, uint64_t last, uint64_t step = 1) {
  std::vector<uint64_t> frames;
  for (uint64_t f = first; f <= last; f += step) frames.push_back(f);
  return frames;
}

// Holding the start screen's quit button plays the click on every frame; with a 50 ms click and
// 19 ms frames, each click runs through three frames before the next one starts.
TEST(HeadlessSound, HeldButtonClicksOnlyWhenTheLastClickHasEnded) {
  const DataFolder folder;
  const std::filesystem::path& data = folder.path;
  const auto log = RunWithSoundLog(data, "2 move 400 512\n2 ldown\n", 21);

  // The loading before the first frame: every slot made and filled in load order.
  std::vector<int32_t> created;
  for (const LoggedOperation& op : log) {
    if (op.operation == "create") {
      EXPECT_EQ(op.frame, 0u);
      created.push_back(op.slot);
    }
  }
  std::vector<int32_t> loadOrder(kSoundSlotCount);
  std::iota(loadOrder.begin(), loadOrder.end(), 0);
  EXPECT_EQ(created, loadOrder);
  const auto fills = Of(log, SoundClick, "fill");
  ASSERT_EQ(fills.size(), 1u);
  EXPECT_EQ(fills[0].detail, std::to_string(22050 * 50 / 1000 * 2));

  const auto plays = Of(log, SoundClick, "play");
  EXPECT_EQ(Frames(plays), Range(2, 20, 3));
  for (const LoggedOperation& play : plays) EXPECT_EQ(play.detail, "once");
  const auto statuses = Of(log, SoundClick, "status");
  EXPECT_EQ(Frames(statuses), Range(2, 21));
  for (const LoggedOperation& status : statuses) {
    EXPECT_EQ(status.detail, (status.frame - 2) % 3 == 0 ? "silent" : "playing") << "frame " << status.frame;
  }
}

// The title keeps the menu music looping; the street view swaps it for the in-game music and the
// street's two loops and stops every other loop on each frame. The street is reached through a
// saved game that was left there: title, load, options, back.
TEST(HeadlessSound, MenuMusicAndStreetLoops) {
  const DataFolder folder;
  const std::filesystem::path& data = folder.path;
  const std::vector<uint8_t> save = support::SaveImageWith(
      {{&g_sceneId, SceneStreetView}, {&g_returnScene, SceneStreetView}, {&g_musicOn, 1}, {&g_soundEffectsOn, 1}});
  support::WriteFile((data / "save" / "save1.dat").string(), std::string(save.begin(), save.end()));
  const std::string script =
      "2 click 390 452\n"    // the start screen's first button: the title from frame 3 on
      "5 click 400 287\n"    // the title's load button, on its release in frame 6
      "8 click 400 245\n"    // slot 1, loaded on the press: the options in frames 9 and 10
      "10 click 400 248\n";  // the options' back button: the street view, frames 11 to 20
  const auto log = RunWithSoundLog(data, script, 20);
  auto fromStreet = [](const std::vector<LoggedOperation>& ops) {
    std::vector<uint64_t> frames;
    for (uint64_t f : Frames(ops)) {
      if (f >= 11) frames.push_back(f);
    }
    return frames;
  };

  EXPECT_EQ(Frames(Of(log, SoundMusic2, "play")), (std::vector<uint64_t>{3}));
  EXPECT_EQ(Frames(Of(log, SoundMusic2, "stop")), Range(11, 20));
  for (int32_t slot : {SoundMusic1, SoundBirds, SoundBackground}) {
    SCOPED_TRACE("slot " + std::to_string(slot));
    const auto plays = Of(log, slot, "play");
    EXPECT_EQ(Frames(plays), std::vector<uint64_t>{11});
    EXPECT_EQ(plays.at(0).detail, "loop");
    EXPECT_TRUE(fromStreet(Of(log, slot, "stop")).empty());
  }
  for (int32_t slot : {SoundOffice, SoundResearch, SoundGameShop, SoundGamesHall, SoundGunShop, SoundProduction}) {
    SCOPED_TRACE("slot " + std::to_string(slot));
    EXPECT_TRUE(Of(log, slot, "play").empty());
    EXPECT_EQ(fromStreet(Of(log, slot, "stop")), Range(11, 20));
  }
}

// Two paid queries of the survey board 50 frames (0.95 s) apart ring the pack's own coin twice:
// it has ended before the second (a sound still playing would be left alone). The board is
// reached through a saved game that was left there.
TEST(HeadlessSound, TheCoinRingsForEachOfTwoQueries) {
  const DataFolder folder;
  const std::filesystem::path& data = folder.path;
  std::filesystem::copy_file(std::filesystem::path(VANTORIC_DATA_DIR) / "Sound" / "geld.wav",
                             data / "Sound" / "geld.wav", std::filesystem::copy_options::overwrite_existing);
  const std::vector<uint8_t> save = support::SaveImageWith(
      {{&g_sceneId, SceneSurvey}, {&g_returnScene, SceneSurvey}, {&g_musicOn, 1}, {&g_soundEffectsOn, 1}});
  support::WriteFile((data / "save" / "save1.dat").string(), std::string(save.begin(), save.end()));
  const std::string script =
      "2 click 390 452\n"    // the start screen's first button: the title
      "5 click 400 287\n"    // the title's load button
      "8 click 400 245\n"    // slot 1: the options
      "10 click 400 248\n"   // the options' back button: the survey board from frame 11 on
      "14 click 300 146\n"   // the first genre's row: a query
      "64 click 300 163\n";  // the second genre's row, 50 frames later
  const auto log = RunWithSoundLog(data, script, 80);
  const std::vector<uint64_t> plays = Frames(Of(log, SoundMoney, "play"));
  ASSERT_EQ(plays.size(), 2u);
  EXPECT_EQ(plays[1] - plays[0], 50u);
}

}  // namespace
