// The walks of tests/scripts/, each played in the headless runner on the generated data pack. A
// walk is an input script of the runner ("FRAME EVENT ARGS", '#' starts a comment) whose comments
// also say where it starts and what the game must hold on the way:
//   #after FILE                 the walk goes on from the end of another walk's inputs
//   #expect FRAME NAME VALUE    after FRAME, the probe NAME (below) shows VALUE; "=F" is the value
//                               it showed after frame F
//   #shot FRAME NAME            with VANTORIC_SHOT_DIR set, a screen shot NAME.png after FRAME
//   #days FRAME COUNT           after FRAME, COUNT whole days pass as they would for a player who
//                               simply waits (the runner's --days); the frames go on from there
// Each expectation is read back from a state dump of its frame.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "clock/bank.h"
#include "clock/clock.h"
#include "engine/frame.h"
#include "engine/pointer.h"
#include "engine/services.h"
#include "rivals/rivals.h"
#include "state/missions.h"
#include "state/records.h"
#include "tests/support/folders.h"
#include "tests/test_support.h"

namespace fs = std::filesystem;

namespace {

const fs::path kScripts = fs::path(VANTORIC_SOURCE_DIR) / "tests" / "scripts";

std::string Number(int32_t value) { return std::to_string(value); }

std::string SceneName(int32_t scene) {
  const SceneRow* row = FindSceneRow(scene);
  return row ? row->name : "scene " + Number(scene);
}

// A name as the player typed it: the game keeps a capital as 97..122 and a small letter as 65..90.
std::string TypedName(const int32_t* codes, int length) {
  std::string name;
  for (int i = 0; i < length && codes[i] != 0; ++i) {
    const int32_t c = codes[i];
    if (c >= 97 && c <= 122) {
      name += static_cast<char>(c - 32);
    } else if (c >= 65 && c <= 90) {
      name += static_cast<char>(c + 32);
    } else {
      name += "<" + Number(c) + ">";
    }
  }
  return name;
}

// Values side by side, as "1 2 3".
std::string Numbers(std::initializer_list<int32_t> values) {
  std::string text;
  for (int32_t v : values) text += (text.empty() ? "" : " ") + Number(v);
  return text;
}

// The licences in the cupboard, column by column, as "-" when it holds none.
std::string CupboardLicences() {
  std::string text;
  for (int column = 0; column < kCupboardSize; ++column) {
    for (int row = 0; row < kCupboardSize; ++row) {
      if (g_cupboardKinds[column][row] + kGridKindOffset != ItemLicence) continue;
      text += (text.empty() ? "" : " ") + Number(g_cupboardValues[column][row]);
    }
  }
  return text.empty() ? "-" : text;
}

// What a walk can look at in the state of a frame.
const std::map<std::string, std::function<std::string()>> kProbes = {
    {"scene", [] { return SceneName(g_sceneId); }},
    {"returnScene", [] { return SceneName(g_returnScene); }},
    {"year", [] { return Number(g_year); }},
    {"day", [] { return Number(g_dayOfYear); }},
    {"hour", [] { return Number(g_hour); }},
    {"minute", [] { return Number(g_minute); }},
    {"money", [] { return Number(g_money); }},
    {"startCapital", [] { return Number(g_startCapital); }},
    {"mission", [] { return Number(g_mission); }},
    {"freePlay", [] { return Number(g_freePlay); }},
    {"companyName", [] { return TypedName(g_companyName, kNameLength); }},
    {"panel", [] { return Number(g_scenePanel); }},
    {"tab", [] { return Number(g_sceneTab); }},
    {"page", [] { return Number(g_scenePage); }},
    {"dialog", [] { return Number(g_openDialog); }},
    {"carried", [] { return Number(g_carriedItem); }},
    {"loan", [] { return Number(g_loan); }},
    {"depositA", [] { return Numbers({g_depositAPayout, g_depositADaysLeft}); }},
    // The licence on the auction's board and the bids of the player, rival 1 and rival 2.
    {"auctionLicence", [] { return Number(g_auctionLicence); }},
    {"bids", [] { return Numbers({g_auctionBids[0], g_auctionBids[1], g_auctionBids[2]}); }},
    {"cupboardLicences", CupboardLicences},
    // The market shares of the player, rival 1 and rival 2.
    {"shares", [] { return Numbers({g_marketShares[0], g_marketShares[1], g_marketShares[2]}); }},
    // The town came from the pack's file: a pedestrian of it stands on a row of the street.
    {"townLoaded", [] { return Number(g_figures[40].y % 32 == 0 && g_figures[40].x != 0); }},
};

struct Expectation {
  int line;
  uint64_t frame;
  std::string probe, value;
};

struct Walk {
  std::vector<fs::path> inputs;  // the scripts the runner plays, the walks it goes on from first
  std::vector<Expectation> expectations;
  std::map<uint64_t, std::string> shots;
  std::vector<std::pair<uint64_t, uint64_t>> days;  // after a frame, whole days at once
  std::string error;
};

// The directives of a walk file and those of the walks it goes on from (their inputs and days only).
Walk ReadWalk(const fs::path& file, std::set<fs::path> seen = {}) {
  Walk walk;
  if (!seen.insert(file).second)
    return walk.error = file.filename().string() + " goes on from itself", walk;
  std::ifstream in(file);
  if (!in) return walk.error = "cannot read " + file.string(), walk;
  int number = 0;
  for (std::string line; std::getline(in, line);) {
    ++number;
    std::istringstream words(line);
    std::string directive;
    words >> directive;
    const std::string where = file.filename().string() + ":" + Number(number) + ": ";
    if (directive == "#after") {
      std::string before;
      words >> before;
      const Walk earlier = ReadWalk(kScripts / before, seen);
      if (!earlier.error.empty()) return walk.error = where + earlier.error, walk;
      walk.inputs.insert(walk.inputs.end(), earlier.inputs.begin(), earlier.inputs.end());
      walk.days.insert(walk.days.end(), earlier.days.begin(), earlier.days.end());
    } else if (directive == "#expect") {
      Expectation e{number, 0, "", ""};
      words >> e.frame >> e.probe;
      std::getline(words, e.value);
      if (!e.value.empty() && e.value[0] == ' ') e.value.erase(0, 1);
      if (e.frame == 0 || !kProbes.count(e.probe) || e.value.empty())
        return walk.error = where + "needs FRAME, one of the probes and a value", walk;
      walk.expectations.push_back(e);
    } else if (directive == "#shot") {
      uint64_t frame = 0;
      std::string name;
      words >> frame >> name;
      if (frame == 0 || name.empty()) return walk.error = where + "needs FRAME and NAME", walk;
      walk.shots[frame] = name;
    } else if (directive == "#days") {
      uint64_t frame = 0, count = 0;
      words >> frame >> count;
      if (frame == 0 || count == 0) return walk.error = where + "needs FRAME and COUNT", walk;
      walk.days.emplace_back(frame, count);
    }
  }
  walk.inputs.push_back(file);
  return walk;
}

std::vector<std::string> WalkFiles() {
  std::vector<std::string> names;
  std::error_code failed;
  for (const fs::directory_entry& entry : fs::directory_iterator(kScripts, failed)) {
    if (entry.path().extension() == ".txt") names.push_back(entry.path().stem().string());
  }
  std::sort(names.begin(), names.end());
  return names;
}

class WalkScript : public ::testing::TestWithParam<std::string> {};

TEST_P(WalkScript, ShowsWhatItExpects) {
  const Walk walk = ReadWalk(kScripts / (GetParam() + ".txt"));
  ASSERT_EQ(walk.error, "");
  ASSERT_FALSE(walk.expectations.empty()) << "a walk that checks nothing";
  std::string error;
  const support::TempFolder folder(VANTORIC_DATA_DIR, support::SaveFolder::TownFiguresOnly, &error);
  const std::string& dir = folder.path();
  ASSERT_NE(dir, "") << error;

  std::set<uint64_t> frames;
  for (const Expectation& e : walk.expectations) {
    frames.insert(e.frame);
    if (e.value[0] == '=') frames.insert(std::strtoull(e.value.c_str() + 1, nullptr, 10));
  }
  const std::string last = std::to_string(*frames.rbegin());
  std::vector<std::string> args = {"--data", dir, "--frames", last};
  for (const fs::path& input : walk.inputs) args.insert(args.end(), {"--script", input.string()});
  for (const auto& [frame, count] : walk.days)
    args.insert(args.end(), {"--days", std::to_string(frame) + "=" + std::to_string(count)});
  const auto dump = [&](uint64_t frame) { return dir + "/" + std::to_string(frame) + ".dat"; };
  for (uint64_t frame : frames)
    args.insert(args.end(), {"--dump-state", std::to_string(frame) + "=" + dump(frame)});
  const char* shots = std::getenv("VANTORIC_SHOT_DIR");
  for (const auto& [frame, name] : walk.shots) {
    if (shots && frame <= *frames.rbegin())
      args.insert(args.end(),
                  {"--shot", std::to_string(frame) + "=" + shots + "/" + name + ".png"});
  }
  const test::RunResult run = test::RunHeadless(args);
  ASSERT_EQ(run.exitCode, 0) << run.errors;

  // Every probe after every frame dumped, for the expectations that refer to an earlier frame.
  std::map<uint64_t, std::map<std::string, std::string>> shown;
  for (uint64_t frame : frames) {
    ASSERT_TRUE(test::LoadDumpedState(dump(frame))) << "frame " << frame;
    for (const auto& [name, probe] : kProbes) shown[frame][name] = probe();
  }
  for (const Expectation& e : walk.expectations) {
    const std::string want = e.value[0] == '='
                                 ? shown[std::strtoull(e.value.c_str() + 1, nullptr, 10)][e.probe]
                                 : e.value;
    EXPECT_EQ(shown[e.frame][e.probe], want)
        << GetParam() << ".txt:" << e.line << ": " << e.probe << " after frame " << e.frame;
  }
}

INSTANTIATE_TEST_SUITE_P(Scripts, WalkScript, ::testing::ValuesIn(WalkFiles()),
                         [](const ::testing::TestParamInfo<std::string>& info) {
                           std::string name;
                           for (char c : info.param)
                             name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
                           return name;
                         });

}  // namespace
