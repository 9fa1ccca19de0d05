// The walks of tests/scripts/, each played in the headless runner on the generated data pack. A
// walk is an input script of the runner ("FRAME EVENT ARGS", '#' starts a comment) whose comments
// also say where it starts and what the game must hold on the way:
//   #after FILE                 the walk goes on from the end of another walk's inputs
//   #save NAME                  save slot 1 holds the saved game NAME (below), for the walk to load
//   #expect FRAME NAME VALUE    after FRAME, the probe NAME (below) shows VALUE; "=F" is the value
//                               it showed after frame F, ">N" and "<N" a number above or below N;
//                               a probe of a table names its cell ("cupboardKind:1:2"); a '#'
//                               after the value starts a comment
//   #shot FRAME NAME            with VANTORIC_SHOT_DIR set, a screen shot NAME.png after FRAME
//   #days FRAME COUNT           after FRAME, COUNT whole days pass as they would for a player who
//                               simply waits (the runner's --days); the frames go on from there
// Each expectation is read back from a state dump of its frame, but for the missions won, which the
// game keeps in its mission file: that is read once the run is over, for the walk's last frame.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <cstring>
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
#include "clock/services.h"
#include "engine/frame.h"
#include "engine/pointer.h"
#include "engine/services.h"
#include "office/office.h"
#include "rivals/rivals.h"
#include "state/missions.h"
#include "state/records.h"
#include "state/services.h"
#include "state/small_files.h"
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

// A name as the player typed it: the game keeps a capital as 97..122 and a small letter as 65..90,
// and a space as 0, which also fills the places after the name.
std::string TypedName(const int32_t* codes, int length) {
  int end = length;
  while (end > 0 && codes[end - 1] == 0) --end;
  std::string name;
  for (int i = 0; i < end; ++i) {
    const int32_t c = codes[i];
    if (c >= 97 && c <= 122) {
      name += static_cast<char>(c - 32);
    } else if (c >= 65 && c <= 90) {
      name += static_cast<char>(c + 32);
    } else if (c == 0) {
      name += ' ';
    } else {
      name += "<" + Number(c) + ">";
    }
  }
  return name;
}

int32_t StaffEmployed() {
  int32_t count = 0;
  for (const PersonRecord* group : {g_groupAPersons, g_groupBPersons, g_groupCPersons}) {
    for (int i = kFirstPerson; i <= kLastPerson; ++i) count += group[i].employed == 1;
  }
  return count;
}

// The player's newest game: the highest record the player owns (an empty record when none).
const GameRecord& PlayerGame() {
  static const GameRecord kNone{};
  for (int i = kGameSlotCount - 1; i >= 0; --i) {
    if (g_games[i].owner == OwnerPlayer) return g_games[i];
  }
  return kNone;
}

std::string MissionsWon() {
  std::string won;
  for (int n = 1; n <= kLastMission; ++n) {
    if (g_missionDone[n - 1] != 0) won += (won.empty() ? "" : " ") + Number(n);
  }
  return won.empty() ? "none" : won;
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
    {"carriedValue", [] { return Number(g_carriedItemValue); }},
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
    {"staff", [] { return Number(StaffEmployed()); }},
    {"project", [] { return Number(g_projectState); }},
    {"gameTitle", [] { return TypedName(PlayerGame().title, 20); }},
    {"gameStage", [] { return Number(PlayerGame().stage); }},
    {"gameRating", [] { return Number(PlayerGame().rating); }},
    {"gameOnSale", [] { return Number(PlayerGame().inAssortment); }},
    {"gamePrice", [] { return Number(PlayerGame().price); }},
    {"gameStock", [] { return Number(PlayerGame().stock); }},
    {"gameSold", [] { return Number(PlayerGame().unitsSold); }},
    {"missionsWon", MissionsWon},
    {"marketShareView", [] { return Number(g_marketShareView); }},
    {"officeOverlay", [] { return Number(g_officeOverlayOn); }},
    {"editedConcept", [] { return Number(g_editedConcept); }},
    {"conceptPage", [] { return Number(g_conceptPage); }},
    {"discardBoxKind", [] { return Number(g_discardBoxFirstKind); }},
    {"discardBoxValue", [] { return Number(g_discardBoxFirstValue); }},
    {"playerBuildingRoute", [] { return Number(g_figures[kPlayerFigure].buildingRoute); }},
};

// The probes of a table: the sizes of its indexes, and its cell.
struct TableProbe {
  std::vector<int> sizes;
  std::function<std::string(const std::vector<int>&)> cell;
};

// A field of the concept records, "NAME:CONCEPT".
TableProbe ConceptField(int32_t ConceptRecord::*field) {
  return {{kConceptRecordCount}, [field](const std::vector<int>& at) { return Number(g_concepts[at[0]].*field); }};
}
// An element of a list of the concept records, "NAME:CONCEPT:ELEMENT".
template <size_t N>
TableProbe ConceptList(int32_t (ConceptRecord::*list)[N]) {
  return {{kConceptRecordCount, static_cast<int>(N)},
          [list](const std::vector<int>& at) { return Number((g_concepts[at[0]].*list)[at[1]]); }};
}
// A concept's plan: its cells up to the last one in use, apart by spaces.
std::string PlanCells(const PlanRecord& plan) {
  int used = kPlanCellCount;
  while (used > 0 && plan.cells[used - 1] == 0) --used;
  std::string cells;
  for (int k = 0; k < used; ++k) cells += (k ? " " : "") + Number(plan.cells[k]);
  return cells;
}
const std::map<std::string, TableProbe> kTableProbes = {
    {"cupboardKind", {{kCupboardSize, kCupboardSize}, [](const std::vector<int>& at) { return Number(g_cupboardKinds[at[0]][at[1]]); }}},
    {"cupboardValue", {{kCupboardSize, kCupboardSize}, [](const std::vector<int>& at) { return Number(g_cupboardValues[at[0]][at[1]]); }}},
    {"conceptFinished", ConceptField(&ConceptRecord::finished)},
    {"conceptGenre", ConceptField(&ConceptRecord::genre)},
    {"conceptBaseSize", ConceptField(&ConceptRecord::baseSize)},
    {"conceptBasicsConfirmed", ConceptField(&ConceptRecord::basicsConfirmed)},
    {"conceptTitle", {{kConceptRecordCount}, [](const std::vector<int>& at) { return TypedName(g_concepts[at[0]].title, 20); }}},
    {"conceptTask", ConceptList(&ConceptRecord::taskStates)},
    {"conceptSlider", ConceptList(&ConceptRecord::sliders)},
    {"conceptExtra", ConceptList(&ConceptRecord::extras)},
    {"conceptPlan", {{kConceptRecordCount}, [](const std::vector<int>& at) { return PlanCells(g_conceptPlans[at[0]]); }}},
};

// The probe a walk names, "NAME" or "NAME:I:J" for a cell of a table; empty when there is none.
std::function<std::string()> FindProbe(const std::string& name) {
  if (const auto plain = kProbes.find(name); plain != kProbes.end()) return plain->second;
  std::istringstream parts(name);
  std::string table;
  std::getline(parts, table, ':');
  const auto found = kTableProbes.find(table);
  if (found == kTableProbes.end()) return {};
  std::vector<int> at;
  for (std::string index; std::getline(parts, index, ':');) {
    if (index.empty() || !std::all_of(index.begin(), index.end(), ::isdigit)) return {};
    at.push_back(std::atoi(index.c_str()));
  }
  const std::vector<int>& sizes = found->second.sizes;
  if (at.size() != sizes.size()) return {};
  for (size_t k = 0; k < at.size(); ++k) {
    if (at[k] >= sizes[k]) return {};
  }
  return [cell = found->second.cell, at] { return cell(at); };
}

// The saved games a walk can start from (#save): what each changes of a new game's state.
// The state a save starts from: a new game's, or every saved value zero.
enum class SaveBase { NewGame, Zero };
struct SavedGame {
  SaveBase base;
  std::function<void()> change;
};
const std::map<std::string, SavedGame> kSaves = {
    // Saved in the options with the office as the way back, concept slots 0 and 1 finished,
    // licence 8 in the hand and concept 1 lying in the discard box.
    {"office",
     {SaveBase::NewGame, [] {
       g_sceneId = SceneOptions;
       g_returnScene = SceneOffice;
       g_officeOverlayOn = 0;
       g_concepts[0].finished = 1;
       g_concepts[1].finished = 1;
       g_carriedItem = ItemLicence;
       g_carriedItemValue = 8;
       g_discardBoxFirstKind = ItemConcept - kGridKindOffset;
       g_discardBoxFirstValue = 1;
     }}},
    // Left in the concept editor on no slot in 1985 with $100,000, slots 0 and 1 finished, genre 1
    // and task 2 researched.
    {"concept",
     {SaveBase::Zero, [] {
       g_sceneId = SceneConcept;
       g_returnScene = SceneConcept;
       g_editedConcept = kNoConcept;
       g_year = 1985;
       g_dayOfYear = 100;
       g_money = 100000;
       g_concepts[0].finished = 1;
       g_concepts[1].finished = 1;
       g_researchedItems[0][10] = 1;  // genre 1
       g_researchedItems[0][25] = 1;  // task 2
     }}},
};
// The probe read from the mission file after the run rather than from a frame's dump.
const std::string kFileProbe = "missionsWon";

// Save slot 1 of the folder holds the saved game.
void WriteSave(const std::string& dir, const SavedGame& save) {
  if (save.base == SaveBase::NewGame) return test::SaveNewGameIn(dir, save.change);
  test::ZeroPersistedState();
  save.change();
  test::WriteStateAsSave(dir);
  test::ZeroPersistedState();
}

struct Expectation {
  int line;
  uint64_t frame;
  std::string probe, value;
};

struct Walk {
  std::vector<fs::path> inputs;  // the scripts the runner plays, the walks it goes on from first
  std::string save;              // the saved game it starts from, if any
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
      if (walk.save.empty()) walk.save = earlier.save;
    } else if (directive == "#save") {
      words >> walk.save;
      if (!kSaves.count(walk.save)) return walk.error = where + "needs one of the saved games", walk;
    } else if (directive == "#expect") {
      Expectation e{number, 0, "", ""};
      words >> e.frame >> e.probe;
      std::getline(words, e.value);
      e.value = e.value.substr(0, e.value.find('#'));
      const size_t first = e.value.find_first_not_of(' ');
      e.value = first == std::string::npos ? "" : e.value.substr(first, e.value.find_last_not_of(' ') + 1 - first);
      if (e.frame == 0 || !FindProbe(e.probe) || e.value.empty())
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
  support::TempFolder folder(VANTORIC_DATA_DIR, support::SaveFolder::TownFiguresOnly, &error);
  const std::string& dir = folder.path();
  ASSERT_NE(dir, "") << error;
  if (!walk.save.empty()) WriteSave(dir, kSaves.at(walk.save));

  std::set<uint64_t> frames;
  for (const Expectation& e : walk.expectations) {
    frames.insert(e.frame);
    if (e.value[0] == '=') frames.insert(std::strtoull(e.value.c_str() + 1, nullptr, 10));
  }
  for (const auto& [frame, count] : walk.days) {
    ASSERT_LT(frame, *frames.rbegin()) << "the days after frame " << frame << " are never looked at";
  }
  for (const Expectation& e : walk.expectations) {
    if (e.probe == kFileProbe) {
      ASSERT_EQ(e.frame, *frames.rbegin()) << GetParam() << ".txt:" << e.line << ": " << kFileProbe
                                           << " is read once the run is over, for the last frame";
    }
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

  // The mission file as the run left it, read the way the game reads it.
  std::memset(g_missionDone, 0, sizeof g_missionDone);
  ASSERT_TRUE(folder.Enter());
  ReadMissionFile();  // no file: no mission won
  // Every probe of the walk after every frame dumped, for the expectations that refer to an
  // earlier frame.
  std::map<uint64_t, std::map<std::string, std::string>> shown;
  for (uint64_t frame : frames) {
    ASSERT_TRUE(test::LoadDumpedState(dump(frame))) << "frame " << frame;
    for (const Expectation& e : walk.expectations) shown[frame][e.probe] = FindProbe(e.probe)();
  }
  for (const Expectation& e : walk.expectations) {
    const std::string& seen = shown[e.frame][e.probe];
    const std::string where = GetParam() + ".txt:" + Number(e.line) + ": " + e.probe + " after frame " +
                              std::to_string(e.frame);
    if (e.value[0] == '>' || e.value[0] == '<') {
      char* end = nullptr;
      const long long value = std::strtoll(seen.c_str(), &end, 10);
      const long long bound = std::strtoll(e.value.c_str() + 1, nullptr, 10);
      EXPECT_TRUE(!seen.empty() && *end == '\0' && (e.value[0] == '>' ? value > bound : value < bound))
          << where << " shows " << seen << ", not " << e.value;
      continue;
    }
    const std::string want = e.value[0] == '='
                                 ? shown[std::strtoull(e.value.c_str() + 1, nullptr, 10)][e.probe]
                                 : e.value;
    EXPECT_EQ(seen, want) << where;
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
