// The soak of the headless runner: random but plausible input from the start screen on, through
// the front end into games, the street and the places it leads to, and back, with every save it writes loaded back and
// the state checked after every frame. The checked build (the sanitizers) runs the long soak; the plain build a shorter
// one. Also the pieces the soak stands on: the input is well-formed and repeatable, and the check of a written save
// tells a file that loads back from one that does not.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <deque>
#include <filesystem>
#include <future>
#include <map>
#include <regex>
#include <string>
#include <vector>

#include "app/guide.h"
#include "app/monkey.h"
#include "clock/clock.h"
#include "development/development.h"
#include "engine/scene_ids.h"
#include "engine/scene_table_types.h"
#include "engine/scene_values.h"
#include "platform/headless.h"
#include "state/missions.h"
#include "state/newgame.h"
#include "state/save_blocks.h"
#include "state/save_file.h"
#include "state/small_files.h"
#include "tests/support/test_support.h"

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
  long long townNormalFrames = -1, townFastFrames = -1, customers = -1;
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
  if (std::regex_search(
          output, match,
          std::regex(R"(the town ran (\d+) frames at the normal speed and (\d+) at the fast, (\d+) customers)"))) {
    summary.townNormalFrames = std::stoll(match[1]);
    summary.townFastFrames = std::stoll(match[2]);
    summary.customers = std::stoll(match[3]);
  }
  const size_t at = output.find("frames by scene: ");
  if (at != std::string::npos) {
    const std::string rest = output.substr(at + 17, output.find('\n', at) - at - 17);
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
  const std::string slotOne = support::ReadFile(data + "/save/save1.dat");
  long long saves = 0, townNormalFrames = 0, townFastFrames = 0, customers = 0;
  std::map<std::string, long long> sceneFrames;
  std::string summaries;
  // The three seeds run side by side.
  std::vector<std::future<support::RunResult>> runs;
  for (const char* seed : {"1", "2", "3"}) {
    runs.push_back(std::async(std::launch::async, [seed, &data] {
      return support::RunHeadless({"--monkey", seed, "--frames", std::to_string(kSoakFrames), "--data", data});
    }));
  }
  for (std::future<support::RunResult>& future : runs) {
    const support::RunResult run = future.get();
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    const SoakSummary summary = ReadSummary(run.output);
    EXPECT_EQ(summary.frames, kSoakFrames) << run.output;
    saves += summary.saves;
    townNormalFrames += summary.townNormalFrames;
    townFastFrames += summary.townFastFrames;
    customers += summary.customers;
    summaries += run.output;
    for (const auto& [scene, frames] : summary.sceneFrames) sceneFrames[scene] += frames;
  }
  std::printf("%s", summaries.c_str());
  // The runs went from the start screen through the front end into games, and saves were written
  // and loaded back.
  for (const char* scene : {"Start", "Title", "New game", "Load game", "Street view"}) {
    EXPECT_GT(sceneFrames[scene], 0) << scene << "\n" << summaries;
  }
  // From the street the monkeys found their way into the places it leads to.
  int places = 0;
  for (const char* scene : {"Office", "Development", "Bank", "Game shop", "Research", "Production hall", "Job centre",
                            "Sabotage shop", "Marketing", "Licence auction"}) {
    places += sceneFrames[scene] > 0 ? 1 : 0;
  }
  EXPECT_GE(places, 2) << summaries;
  EXPECT_GT(saves, 0) << summaries;
  // The town ran at both walking speeds under the soak's watch (nobody blocked past the bound,
  // customers coming to the game shop all along), and customers came.
  EXPECT_GT(townNormalFrames, 0) << summaries;
  EXPECT_GT(townFastFrames, 0) << summaries;
  EXPECT_GT(customers, 0) << summaries;
  // The data folder's own saves are never touched.
  EXPECT_EQ(support::ReadFile(data + "/save/save1.dat"), slotOne);
}

// The legs of the known ways the guided sittings of a run played: "session 2 won 12 of 37, lost the
// way at \"...\"" for each, as the soak's last line lists them.
struct GuidedSitting {
  std::string way;
  long long played = -1, askedFor = -1;
  std::string lostAt;
};
std::vector<GuidedSitting> ReadGuidedSittings(const std::string& output) {
  std::vector<GuidedSitting> sittings;
  const size_t at = output.find("played in the guided sittings:");
  if (at == std::string::npos) return sittings;
  const std::string line = output.substr(at, output.find('\n', at) - at);
  const std::regex entry(R"re(session \d+ (\w+) (\d+) of (\d+)(, lost the way at "([^"]*)")?)re");
  for (auto it = std::sregex_iterator(line.begin(), line.end(), entry); it != std::sregex_iterator(); ++it) {
    sittings.push_back({(*it)[1], std::stoll((*it)[2]), std::stoll((*it)[3]), (*it)[5]});
  }
  return sittings;
}

// The count of legs up to the one named, that one included; the whole way for nullptr.
size_t LegsUpTo(GuideWay way, const char* name) {
  const std::span<const GuideLeg> legs = KnownWay(way);
  if (!name) return legs.size();
  for (size_t i = 0; i < legs.size(); ++i) {
    if (std::strcmp(legs[i].name, name) == 0) return i + 1;
  }
  ADD_FAILURE() << "no leg " << name;
  return legs.size();
}

// A guided sitting from an empty save folder plays a known way up to the leg asked for, entering
// the scenes that need a game at that stage, and the monkey plays on from there with the soak's
// checks; the way won ends on the end screen, the way lost on the game-over screen.
TEST(Soak, GuidedSittingPlaysAKnownWayAndHandsOverToTheMonkey) {
  const struct {
    GuideWay way;
    const char* lastLeg;  // nullptr: the whole way
    int frames;
    std::vector<const char*> scenes;
  } kCases[] = {
      {GuideWay::MissionWon,
       "out of the job centre",
       6000,
       {"Mission goal", "Cupboard", "Market share", "Personnel office", "Concept", "Bank", "Job centre",
        "Market survey"}},
      {GuideWay::MissionWon,
       "the line running",
       16000,
       {"Development", "Game testing", "Production hall", "Packaging", "Warehouse", "Machines"}},
      {GuideWay::MissionWon,
       nullptr,
       40000,
       {"Game shop", "Charts", "All-time charts", "Magazine", "Assortment", "End"}},
      {GuideWay::GameLost, nullptr, 8000, {"Logo film", "Licence auction", "Sabotage shop", "Game over"}},
  };
  std::vector<std::future<support::RunResult>> runs;
  for (const auto& c : kCases) {
    const std::string guide = std::string(GuideWayName(c.way)) + ":" + std::to_string(LegsUpTo(c.way, c.lastLeg));
    runs.push_back(std::async(std::launch::async, [guide, frames = c.frames] {
      return support::RunHeadless({"--monkey", "4", "--guide", guide, "--frames", std::to_string(frames)});
    }));
  }
  for (size_t i = 0; i < std::size(kCases); ++i) {
    const auto& c = kCases[i];
    const support::RunResult run = runs[i].get();
    const std::string name = std::string(GuideWayName(c.way)) + " " + (c.lastLeg ? c.lastLeg : "the whole way");
    ASSERT_EQ(run.exitCode, 0) << name << "\n" << run.errors;
    SoakSummary summary = ReadSummary(run.output);
    EXPECT_EQ(summary.frames, c.frames) << run.output;
    const std::vector<GuidedSitting> sittings = ReadGuidedSittings(run.output);
    ASSERT_EQ(sittings.size(), 1u) << run.output;
    const long long legs = static_cast<long long>(LegsUpTo(c.way, c.lastLeg));
    EXPECT_EQ(sittings[0].way, GuideWayName(c.way)) << run.output;
    EXPECT_EQ(sittings[0].askedFor, legs) << run.output;
    EXPECT_EQ(sittings[0].played, legs) << name << ": lost the way at " << sittings[0].lostAt << "\n" << run.output;
    for (const char* scene : c.scenes)
      EXPECT_GT(summary.sceneFrames[scene], 0) << name << ": " << scene << "\n" << run.output;
  }
}

// The won way is read from the mission-1 walks the build embeds: their legs and asides in order,
// a leg's input running on across the end of a walk, with the header's scene, project and wait.
TEST(Soak, TheWonWayIsTheLegsOfItsWalks) {
  ASSERT_EQ(MissionWonWayFault(), "");
  const std::span<const GuideLeg> won = KnownWay(GuideWay::MissionWon);
  ASSERT_FALSE(won.empty());
  EXPECT_STREQ(won.front().name, "a new company");
  EXPECT_EQ(won.front().scene, SceneStart);
  EXPECT_STREQ(won.back().name, "the end screen");
  EXPECT_EQ(won.back().scene, SceneEnd);

  const GuideWalk walks[] = {
      {"a.txt",
       "# before the first leg: no leg's\n1 key 32\n#leg 0 soon Street view: along the street\n"
       "3 move 10 20\n#aside project Development, finished: a look\n4 ldown\n5 lup\n"},
      {"b.txt", "#after a.txt\n6 key 13\n#leg -3 sales End: the end\n"},
  };
  std::vector<GuideLeg> legs;
  std::deque<std::string> texts;
  ASSERT_EQ(ReadWalkLegs(walks, &legs, &texts), "");
  ASSERT_EQ(legs.size(), 3u);
  const struct {
    const char* name;
    int32_t scene, project;
    uint32_t patience;
    std::vector<uint64_t> frames;
  } want[] = {{"along the street", SceneStreetView, -1, 300, {3}},
              {"a look", SceneDevelopment, ProjectFinished, 40000, {4, 5, 6, 6}},  // a key: down and up
              {"the end", SceneEnd, -1, 80000, {}}};
  for (size_t i = 0; i < legs.size(); ++i) {
    EXPECT_STREQ(legs[i].name, want[i].name);
    EXPECT_EQ(legs[i].scene, want[i].scene) << want[i].name;
    EXPECT_EQ(legs[i].project, want[i].project) << want[i].name;
    EXPECT_EQ(legs[i].patience, want[i].patience) << want[i].name;
    std::vector<std::pair<uint64_t, MSG>> input;
    std::string error;
    ASSERT_TRUE(ReadLegInput(legs[i], &input, &error)) << error;
    std::vector<uint64_t> frames;
    for (const auto& [frame, msg] : input) frames.push_back(frame);
    EXPECT_EQ(frames, want[i].frames) << want[i].name;
  }

  const struct {
    const char* header;
    const char* fault;
  } faults[] = {
      {"#leg soon Office: a", "w.txt:2: needs AFTER, a number"},
      {"#leg 2 later Office: a", "w.txt:2: needs WAIT: soon, project, month or sales"},
      {"#leg 2 soon Office a", "w.txt:2: needs SCENE: NAME"},
      {"#aside soon Attic: a", "w.txt:2: no scene is named \"Attic\""},
      {"#aside soon Office:", "w.txt:2: needs a NAME"},
  };
  for (const auto& f : faults) {
    const std::string text = std::string("# a walk\n") + f.header + "\n3 key 13\n";
    const GuideWalk walk[] = {{"w.txt", text.c_str()}};
    EXPECT_EQ(ReadWalkLegs(walk, &legs, &texts), f.fault) << f.header;
  }
  const GuideWalk none[] = {{"w.txt", "3 key 13\n"}};
  EXPECT_EQ(ReadWalkLegs(none, &legs, &texts), "no legs");
}

// Each leg of a known way is a script the runner reads, whose presses are let go before the leg
// ends, so that the next leg or the monkey finds no button held.
TEST(Soak, LegsOfTheKnownWaysReadAndLetGoOfWhatTheyPress) {
  int sceneCount = 0;
  const SceneRow* rows = SceneTable(&sceneCount);
  for (const GuideWay way : kGuideWays) {
    const std::span<const GuideLeg> legs = KnownWay(way);
    ASSERT_GT(legs.size(), 1u);
    for (const GuideLeg& leg : legs) {
      std::vector<std::pair<uint64_t, MSG>> input;
      std::string error;
      ASSERT_TRUE(ReadLegInput(leg, &input, &error)) << leg.name << ": " << error;
      EXPECT_TRUE(std::any_of(rows, rows + sceneCount, [&](const SceneRow& row) { return row.id == leg.scene; }))
          << leg.name;
      EXPECT_FALSE(input.empty() && &leg != &legs.back()) << leg.name << ": only a last leg may wait without input";
      std::map<std::pair<uint32_t, WPARAM>, int> down;
      for (const auto& [frame, msg] : input) {
        EXPECT_GE(frame, 1u);
        switch (msg.message) {
          case WM_LBUTTONDOWN: ++down[{WM_LBUTTONDOWN, 0}]; break;
          case WM_LBUTTONUP: --down[{WM_LBUTTONDOWN, 0}]; break;
          case WM_RBUTTONDOWN: ++down[{WM_RBUTTONDOWN, 0}]; break;
          case WM_RBUTTONUP: --down[{WM_RBUTTONDOWN, 0}]; break;
          case WM_KEYDOWN: ++down[{WM_KEYDOWN, msg.wParam}]; break;
          case WM_KEYUP: --down[{WM_KEYDOWN, msg.wParam}]; break;
          default: break;
        }
      }
      for (const auto& [what, count] : down)
        EXPECT_EQ(count, 0) << leg.name << ": " << what.first << " " << what.second;
    }
    // A guide asked for more legs than the way has plays the whole way; one asked for none is done.
    EXPECT_EQ(Guide(way, legs.size() + 5).LegsAskedFor(), legs.size());
    EXPECT_FALSE(Guide(way, 0).Playing());
  }
}

std::vector<std::pair<uint64_t, MSG>> Input(uint64_t seed, uint64_t frames) {
  InputRecorder recorder;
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
      case WM_LBUTTONDOWN:
        ASSERT_FALSE(leftDown || rightDown);
        leftDown = true;
        break;
      case WM_LBUTTONUP:
        ASSERT_TRUE(leftDown);
        leftDown = false;
        break;
      case WM_RBUTTONDOWN:
        ASSERT_FALSE(leftDown || rightDown);
        rightDown = true;
        break;
      case WM_RBUTTONUP:
        ASSERT_TRUE(rightDown);
        rightDown = false;
        break;
      case WM_KEYDOWN:
        ASSERT_FALSE(keyDown[msg.wParam]) << msg.wParam;
        keyDown[msg.wParam] = true;
        break;
      case WM_KEYUP:
        ASSERT_TRUE(keyDown[msg.wParam]) << msg.wParam;
        keyDown[msg.wParam] = false;
        break;
      default: FAIL() << "message " << msg.message;
    }
  }
  // All kinds of input come, the presses in pairs.
  for (uint32_t message : {WM_MOUSEMOVE, WM_LBUTTONDOWN, WM_RBUTTONDOWN, WM_KEYDOWN}) EXPECT_GT(counts[message], 100u);
  EXPECT_LE(counts[WM_LBUTTONDOWN] - counts[WM_LBUTTONUP], 1);
  EXPECT_GT(keyDown.size(), 30u) << "letters, digits, signs, Enter, Space, Backspace, Shift and the arrows";
}

// A small front end and town the monkey plays, as the soak's game would: a title with a button
// into the new-game screen and one that quits, a name field that takes typing until Enter and an OK
// button that leads into the town only once a name is there (else a notice that any click closes),
// a town three displays wide that scrolls while the pointer rests at an edge or an arrow key is held, and a door far to
// the right: a click on it walks the figure there (busy) and then enters a room, whose button leads out. The buttons
// light up under the pointer, the door does not.
class ToyGame {
 public:
  enum Screen : int64_t { kTitle = 1, kNewGame, kNameMissing, kTown, kRoom, kTyping = 64 };
  struct Counts {
    uint64_t quits = 0;
    uint64_t roomEntries = 0;
    uint64_t framesInGame = 0;
  };

  void Apply(const MSG& msg) {
    const int32_t x = static_cast<int32_t>(msg.lParam & 0xFFFF), y = static_cast<int32_t>((msg.lParam >> 16) & 0xFFFF);
    switch (msg.message) {
      case WM_MOUSEMOVE:
        x_ = x;
        y_ = y;
        break;
      case WM_LBUTTONUP: Click(); break;
      case WM_KEYUP:
        if (msg.wParam == VK_LEFT || msg.wParam == VK_RIGHT) arrow_ = 0;
        break;
      case WM_KEYDOWN:
        if (msg.wParam == VK_LEFT) arrow_ = -8;
        if (msg.wParam == VK_RIGHT) arrow_ = 8;
        if (screen_ == kNewGame + kTyping) {
          if (msg.wParam == VK_RETURN) {
            screen_ = kNewGame;
          } else if (msg.wParam != VK_SHIFT) {
            named_ = true;
          }
        }
        break;
      default: break;
    }
  }

  void Step() {
    leaving_ = false;
    if (screen_ == kTown) {
      if (x_ <= 5) scroll_ -= 5;
      if (x_ >= 795) scroll_ += 5;
      scroll_ = std::clamp(scroll_ + arrow_, 0, 1600);
      if (walk_ > 0 && --walk_ == 0) {
        screen_ = kRoom;
        ++counts.roomEntries;
      }
    }
    if (screen_ == kTown || screen_ == kRoom) ++counts.framesInGame;
  }

  MonkeyView View() const {
    MonkeyView view;
    view.screen = screen_;
    view.family = screen_ & ~int64_t{kTyping};
    view.typing = screen_ == kNewGame + kTyping;
    view.busy = walk_ > 0;
    view.inGame = screen_ == kTown || screen_ == kRoom;
    view.leaving = leaving_;
    view.scrollX = screen_ == kTown ? scroll_ : 0;
    view.hint = Lit();
    return view;
  }

  Counts counts;

 private:
  static bool In(int32_t x, int32_t y, int32_t left, int32_t right, int32_t top, int32_t bottom) {
    return x > left && x <= right && y > top && y <= bottom;
  }

  // The buttons of the front end and the room's way out light up under the pointer; the town's
  // door does not.
  bool Lit() const {
    switch (screen_) {
      case kTitle: return In(x_, y_, 300, 500, 230, 270) || In(x_, y_, 325, 471, 380, 412);
      case kNewGame: return In(x_, y_, 254, 553, 273, 293) || In(x_, y_, 580, 615, 420, 455);
      case kRoom: return In(x_, y_, 700, 780, 500, 580);
      default: return false;
    }
  }

  void Click() {
    switch (screen_) {
      case kTitle:
        if (In(x_, y_, 300, 500, 230, 270)) screen_ = kNewGame, named_ = false;
        if (In(x_, y_, 325, 471, 380, 412)) leaving_ = true, ++counts.quits;
        break;
      case kNewGame:
        if (In(x_, y_, 254, 553, 273, 293)) screen_ = kNewGame + kTyping;
        if (In(x_, y_, 580, 615, 420, 455)) screen_ = named_ ? kTown : kNameMissing, scroll_ = 0;
        break;
      case kNameMissing: screen_ = kNewGame; break;
      case kTown:
        if (walk_ == 0 && In(x_ + scroll_, y_, 2000, 2060, 300, 360)) walk_ = 150;
        break;
      case kRoom:
        if (In(x_, y_, 700, 780, 500, 580)) screen_ = kTown;
        break;
      default: break;
    }
  }

  int64_t screen_ = kTitle;
  bool named_ = false;
  bool leaving_ = false;
  int32_t scroll_ = 0;
  int32_t arrow_ = 0;  // the scroll of an arrow key held down
  int32_t walk_ = 0;
  int32_t x_ = 0, y_ = 0;
};

// A fingerprint of input: FNV-1a over each message's frame, kind and parameters.
void Fingerprint(uint64_t* print, uint64_t frame, const MSG& msg) {
  for (const uint64_t value : {frame, uint64_t{msg.message}, uint64_t{msg.wParam}, uint64_t(msg.lParam)}) {
    for (int byte = 0; byte < 8; ++byte) *print = (*print ^ ((value >> (8 * byte)) & 0xFF)) * 0x100000001B3ull;
  }
}

// The monkey plays the toy game for a number of frames (the input it gave folded into `print`).
ToyGame::Counts PlayToyGame(MonkeyInput* monkey, uint64_t frames, uint64_t* print = nullptr) {
  ToyGame game;
  InputRecorder recorder;
  monkey->See(game.View());
  for (uint64_t frame = 1; frame <= frames; ++frame) {
    recorder.inputs.clear();
    monkey->QueueFrame(frame, &recorder);
    for (const auto& [at, msg] : recorder.inputs) {
      game.Apply(msg);
      if (print) Fingerprint(print, at, msg);
    }
    game.Step();
    monkey->See(game.View());
  }
  return game.counts;
}

TEST(Soak, MonkeyLearnsWhereTheButtonsLeadAndPlaysOnInTheTown) {
  MonkeyInput monkey(5);
  const ToyGame::Counts counts = PlayToyGame(&monkey, 300000);
  // The buttons it found, each with the screen it led to: the title's, the name field, OK with a
  // name, the door (in the town's own coordinates, past the first display) and the room's way out.
  const auto leadsFrom = [&](ToyGame::Screen from, ToyGame::Screen to, int32_t left, int32_t right) {
    const auto found = monkey.memory().screens.find(from);
    if (found == monkey.memory().screens.end()) return false;
    for (const MonkeyMemory::Place& place : found->second.places) {
      if (place.leadsTo == to && place.x > left && place.x <= right) return true;
    }
    return false;
  };
  EXPECT_TRUE(leadsFrom(ToyGame::kTitle, ToyGame::kNewGame, 300, 500));
  EXPECT_TRUE(
      leadsFrom(ToyGame::kNewGame, static_cast<ToyGame::Screen>(ToyGame::kNewGame + ToyGame::kTyping), 254, 553));
  EXPECT_TRUE(leadsFrom(ToyGame::kNewGame, ToyGame::kTown, 580, 615));
  EXPECT_TRUE(leadsFrom(ToyGame::kTown, ToyGame::kRoom, 2000, 2060));
  EXPECT_TRUE(leadsFrom(ToyGame::kRoom, ToyGame::kTown, 700, 780));
  // Once in, it stays in the game: most frames are in the town, the far door is found again and
  // again, and the title's quit is seldom pressed.
  EXPECT_GT(counts.framesInGame, 300000u * 3 / 4);
  EXPECT_GT(counts.roomEntries, 40u);
  EXPECT_LT(counts.quits, 5u);

  // What it learnt goes over to the next session and reads back as it was written.
  MonkeyMemory copy;
  ASSERT_TRUE(copy.Read(monkey.memory().Write()));
  EXPECT_EQ(copy.Write(), monkey.memory().Write());
  // With it the next sessions are in the town sooner than sessions that start knowing nothing.
  uint64_t learnt = 0, fresh = 0;
  for (uint64_t seed = 6; seed < 12; ++seed) {
    MonkeyInput next(seed, copy), knowingNothing(seed);
    learnt += PlayToyGame(&next, 20000).framesInGame;
    fresh += PlayToyGame(&knowingNothing, 20000).framesInGame;
  }
  EXPECT_GT(learnt, 6 * 20000u * 3 / 4);
  EXPECT_GT(learnt, fresh);
  for (const char* bad : {"screen 1 2 0 800 0", "place 1 2 3 4\n", "screen 1 2 0 800 0 5\nscreen 1 3 0 800 0 5\n",
                          "screen 1 2 0 800 0 5 place x\n", "screen 1 2 0 100 0 5\n",
                          "screen 1 2 0 800 0 5\ntried 99999999 1\n", "rooms 3\n"}) {
    MonkeyMemory memory = copy;
    EXPECT_FALSE(memory.Read(bad)) << bad;
    EXPECT_EQ(memory.Write(), copy.Write()) << bad;
  }
}

// A seed gives the same input in every build, whichever compiler made it: the soak's runs of a
// seed in the checked build (clang) and in the plain one (gcc) play the same game, so that a fault
// one of them names can be met again in the other. The prints are those of the monkey as it is;
// they change only when its ways change, and are then taken anew. Draws made as two arguments of
// one call (the pointer's x and y) came in a different order in the two builds and gave two prints.
TEST(Soak, MonkeyPlaysASeedAlikeInEveryBuild) {
  const struct {
    uint64_t seed, frames;
    bool toyGame;  // else the input alone, seeing nothing
    uint64_t print;
  } kCases[] = {
      {7, 100000, false, 0xDA3EAAB2CE72300Aull},
      {5, 30000, true, 0xBD27E61DDC3D4652ull},
  };
  for (const auto& c : kCases) {
    uint64_t print = 0xCBF29CE484222325ull;
    if (c.toyGame) {
      MonkeyInput monkey(c.seed);
      const ToyGame::Counts counts = PlayToyGame(&monkey, c.frames, &print);
      // The run reached the town's room, so that the print holds the monkey's waits and its
      // places learnt as well as its tries.
      EXPECT_GT(counts.roomEntries, 0u) << c.seed;
    } else {
      for (const auto& [frame, msg] : Input(c.seed, c.frames)) Fingerprint(&print, frame, msg);
    }
    EXPECT_EQ(print, c.print) << "seed " << c.seed << std::hex << ": 0x" << print;
  }
}

TEST(Soak, CheckOfAWrittenSaveTellsWhyItDoesNotLoadBack) {
  support::TempFolder work{true};
  support::ZeroPersistedState();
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
  support::WriteFile(work.path() + "/save/save4.dat", std::string(1000, '\0'));
  EXPECT_EQ(CheckSlotLoadsBack(3), "it holds g_mission = 99");
  EXPECT_EQ(CheckSlotLoadsBack(4), "it holds 1000 bytes");
  EXPECT_EQ(CheckSlotLoadsBack(5), "it cannot be read");
  EXPECT_EQ(BuildSaveImage(true), state);
}

}  // namespace
