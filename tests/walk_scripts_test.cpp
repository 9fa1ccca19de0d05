// The walks of tests/scripts/, each played in the headless runner on the generated data pack. A
// walk is an input script of the runner ("FRAME EVENT ARGS", '#' starts a comment) whose first
// lines say in a sentence what it walks through, and whose comments also say where it starts and
// what the game must hold on the way:
//   #after FILE                 the walk goes on from the end of another walk's inputs
//   #save NAME                  save slot 1 holds the saved game NAME (support/walk_saves.cpp) to load
//   #missions N                 the mission file holds missions 1 to N as won, as a player's who won
//                               them before, so that the mission select opens mission N + 1
//   #leg AFTER WAIT SCENE: NAME a leg of the way, whose frames (those of the inputs and checks
//                               below it up to the next leg) count from its frame 0, AFTER frames
//                               after the walk's last input so far (AFTER may be negative). The
//                               guide of the soak (app/guide.cpp) plays the mission-1 walks' legs
//                               as they are written: each once SCENE shows (", finished": with the
//                               project finished), waited for as long as WAIT says
//   #aside WAIT SCENE: NAME     a leg the guide plays and the walk leaves out (a look aside, staff
//                               given notice); it holds inputs only
//   #days FRAME COUNT           after FRAME, COUNT whole days pass as they would for a player who
//                               simply waits (the runner's --days); the frames go on from there
//   #expect FRAME NAME VALUE    after FRAME, the probe NAME (support/walk_probes.cpp) shows VALUE; a probe
//                               of a table names its cell ("cupboardKind:1:2")
//   #pixel FRAME X Y COLOUR     the pixel (X, Y) of the frame drawn after FRAME is COLOUR: RRGGBB,
//                               or the pixel at X',Y' of frame F ("F@X',Y'") or of a sheet of the
//                               pack's Grafik folder ("Standard.bmp@X',Y'")
//   #count FRAME L T R B RRGGBB VALUE   the pixels of that colour in the rectangle (right and bottom
//                               exclusive) of the frame drawn after FRAME number VALUE
//   #differ FRAME L T R B WITH VALUE [figures]   the pixels of the rectangle that differ from those
//                               of WITH number VALUE: WITH is frame F's same rectangle ("F"), or
//                               its rectangle from X,Y ("F@X,Y"), or a sheet's ("rpg.bmp@X,Y");
//                               "figures" leaves out what lies under the town's figures in either
//                               frame, and fails when that is half the rectangle or more
//   #size FRAME WIDTH HEIGHT    the frame drawn after FRAME is WIDTH by HEIGHT (the logo film's
//                               frames are the film's size)
//   #shot FRAME NAME            with VANTORIC_SHOT_DIR set, a screen shot NAME.png after FRAME
//   #saved FILE NAME            once the run is over, the file FILE of the save folder (save6.dat
//                               for the month-start autosave, save1.dat..save5.dat for a slot) is
//                               byte for byte tests/scripts/saves/NAME
// In a walk without legs the frames count from the start. The lines of a walk cut into legs before
// its first leg go on with the last leg of the walk it goes on from.
// A VALUE is the text the probe shows, or for a number ">N" above N, "<N" below N, "A..B" from A to
// B; "=F" is what the probe showed after frame F, "=NAME" what the probe NAME shows after the same
// frame; a '#' after it starts a comment. Colours are compared as the 16-bit screen keeps them.
// Each expectation is read back from a state dump of its frame, but for the missions won, which the
// game keeps in its mission file: that is read once the run is over, for the walk's last frame.
// When an expectation fails, the frame's picture is kept as WALK-FRAME.png in the folder
// vantoric-walk-failures of the temporary folder, which the failure names; a save that differs is
// kept there as WALK-FILE, to be copied over the one kept with the walk when the game is changed so
// on purpose.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "state/missions.h"
#include "state/small_files.h"
#include "tests/support/folders.h"
#include "tests/support/test_support.h"
#include "tests/support/walk_pictures.h"
#include "tests/support/walk_probes.h"

namespace fs = std::filesystem;

namespace {

const fs::path kScripts = fs::path(VANTORIC_SOURCE_DIR) / "tests" / "scripts";

std::string Number(int64_t value) { return std::to_string(value); }

bool IsFrame(const std::string& text) { return !text.empty() && std::all_of(text.begin(), text.end(), ::isdigit); }

struct Expectation {
  int line;
  uint64_t frame;
  std::string probe, value;
  // "=F": the frame whose value it wants; "=NAME": the probe.
  uint64_t earlier() const {
    return value[0] == '=' && IsFrame(value.substr(1)) ? std::strtoull(value.c_str() + 1, nullptr, 10) : 0;
  }
  std::string other() const { return value[0] == '=' && !earlier() ? value.substr(1) : ""; }
};

struct SavedFile {
  int line;
  std::string file, name;  // the file of the save folder, the one of tests/scripts/saves/
};

// Where a walk stands in its legs: the frame its leg counts from, the frame of its last input so
// far, and whether the walk is cut into legs (its own file or the one it goes on from) and stands
// in one that only the guide plays.
struct LegClock {
  bool legged = false;
  int64_t start = 0;
  int64_t lastInput = 0;
  bool aside = false;
};

struct Walk {
  std::vector<std::string> inputs;  // the scripts the runner plays, the walks it goes on from first
  std::string save;                 // the saved game it starts from, if any
  int32_t missionsWon = 0;          // the missions 1..N the mission file holds as won at the start
  std::vector<Expectation> expectations;
  std::vector<support::PictureCheck> pictures;
  std::map<uint64_t, std::string> shots;
  std::vector<SavedFile> saved;
  std::vector<std::pair<uint64_t, uint64_t>> days;  // after a frame, whole days at once
  LegClock legs;
  std::string error;
};

bool IsNumber(const std::string& text) {
  const size_t digits = !text.empty() && text[0] == '-' ? 1 : 0;
  return text.size() > digits && IsFrame(text.substr(digits));
}

// A directive that names frames: a check, a shot or the days that pass.
bool HasFrames(const std::string& directive) {
  return directive == "#expect" || directive == "#shot" || directive == "#days" ||
         support::IsPictureDirective(directive);
}

// A frame counted from the leg's start, counted from the walk's; false when it falls before the
// walk's first frame.
bool FromTheStart(std::string* frame, int64_t start) {
  const int64_t at = std::strtoll(frame->c_str(), nullptr, 10) + start;
  *frame = Number(at);
  return at >= 1;
}

// A line of a walk cut into legs with its frames counted from the start of the walk: the frame of
// an input, and of a check and of the frames it compares with ("=F", "F@X,Y", a WITH of "F"). An
// empty `error` when it is sound.
std::string FramesOfTheWalk(const std::string& line, int64_t start, std::string* error) {
  const size_t comment = line.find('#', line[0] == '#' ? 1 : 0);
  std::istringstream in(line.substr(0, comment));
  std::vector<std::string> words;
  for (std::string word; in >> word;) words.push_back(word);
  if (words.empty()) return line;
  const std::string& directive = words[0];
  const bool input = IsNumber(directive);
  if (!input && !HasFrames(directive)) return line;
  const size_t frame = input ? 0 : 1;
  if (words.size() <= frame || !IsNumber(words[frame]) || !FromTheStart(&words[frame], start)) {
    *error = "needs a frame within the walk";
    return line;
  }
  // An input keeps the rest of its line as it is (a text may hold any spaces).
  if (input) {
    const size_t rest = line.find_first_of(" \t", line.find_first_not_of(" \t"));
    return rest == std::string::npos ? words[0] : words[0] + line.substr(rest);
  }
  // The frames it compares with: a value "=F", a colour "F@X,Y", a rectangle's WITH "F" or "F@X,Y".
  for (size_t i = frame + 1; i < words.size(); ++i) {
    std::string& word = words[i];
    const bool value =
        directive == "#expect" && i == 3 && word.size() > 1 && word[0] == '=' && IsNumber(word.substr(1));
    const size_t at = word.find('@');
    const bool colour = directive == "#pixel" && i == 4 && at != std::string::npos && IsNumber(word.substr(0, at));
    const bool with = directive == "#differ" && i == 6 && IsNumber(word.substr(0, at));
    if (!value && !colour && !with) continue;
    std::string other = value ? word.substr(1) : word.substr(0, at);
    if (!FromTheStart(&other, start)) {
      *error = "compares with a frame before the walk";
      return line;
    }
    word = value ? "=" + other : other + (at == std::string::npos ? "" : word.substr(at));
  }
  std::string out;
  for (const std::string& word : words) out += (out.empty() ? "" : " ") + word;
  return comment == std::string::npos ? out : out + " " + line.substr(comment);
}

// A line of a walk as the runner and the checks read it. In a walk cut into legs (by "#leg AFTER
// WAIT SCENE: NAME", a leg whose frame 0 is AFTER frames after the walk's last input so far, and
// "#aside WAIT SCENE: NAME", a leg the guide plays and the walk does not) the frames count from
// the start of their leg; the lines before a file's first leg go on with the leg of the walk it
// goes on from. The inputs of an aside are left out; a check there is a fault.
std::string LineOfTheWalk(const std::string& line, LegClock* legs, std::string* error) {
  std::istringstream words(line);
  std::string first;
  words >> first;
  if (first == "#leg") {
    std::string after;
    words >> after;
    if (!IsNumber(after)) return *error = "needs AFTER, the frames after the last input", line;
    legs->start = legs->lastInput + std::strtoll(after.c_str(), nullptr, 10);
    legs->aside = false;
    return line;
  }
  if (first == "#aside") {
    legs->aside = true;
    return line;
  }
  if (!legs->legged) {
    if (IsFrame(first)) legs->lastInput = std::max<int64_t>(legs->lastInput, std::strtoll(first.c_str(), nullptr, 10));
    return line;
  }
  if (legs->aside) {
    if (HasFrames(first)) *error = "a check in an aside, which the walk does not play";
    return IsNumber(first) ? "" : line;
  }
  const std::string walked = FramesOfTheWalk(line, legs->start, error);
  if (!error->empty()) return line;
  if (IsNumber(first)) legs->lastInput = std::strtoll(walked.c_str(), nullptr, 10);
  return walked;
}

// The rest of a directive's line, without its comment and the spaces around it.
std::string Rest(std::istringstream& words) {
  std::string rest;
  std::getline(words, rest);
  rest = rest.substr(0, rest.find('#'));
  const size_t first = rest.find_first_not_of(' ');
  return first == std::string::npos ? "" : rest.substr(first, rest.find_last_not_of(' ') + 1 - first);
}

// The directives of a walk file and those of the walks it goes on from (their inputs, save and
// days only).
Walk ReadWalk(const fs::path& file, std::set<fs::path> seen = {}) {
  Walk walk;
  if (!seen.insert(file).second) return walk.error = file.filename().string() + " goes on from itself", walk;
  std::ifstream in(file);
  if (!in) return walk.error = "cannot read " + file.string(), walk;
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  walk.legs.legged = std::any_of(lines.begin(), lines.end(), [](const std::string& line) {
    return line.rfind("#leg ", 0) == 0 || line.rfind("#aside ", 0) == 0;
  });
  std::string script;
  int number = 0;
  for (std::string line : lines) {
    ++number;
    std::string fault;
    line = LineOfTheWalk(line, &walk.legs, &fault);
    if (!fault.empty()) return walk.error = file.filename().string() + ":" + Number(number) + ": " + fault, walk;
    script += line + "\n";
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
      walk.missionsWon = std::max(walk.missionsWon, earlier.missionsWon);
      const bool legged = walk.legs.legged;
      walk.legs = earlier.legs;
      walk.legs.legged = legged;
    } else if (directive == "#save") {
      words >> walk.save;
      if (!support::HasSavedGame(walk.save)) return walk.error = where + "needs one of the saved games", walk;
    } else if (directive == "#missions") {
      words >> walk.missionsWon;
      if (walk.missionsWon < 1 || walk.missionsWon >= kLastMission)
        return walk.error = where + "needs N, the last mission won before, 1..13", walk;
    } else if (directive == "#expect") {
      Expectation e{number, 0, "", ""};
      words >> e.frame >> e.probe;
      e.value = Rest(words);
      if (e.frame == 0 || !support::FindProbe(e.probe) || e.value.empty() ||
          (!e.other().empty() && !support::FindProbe(e.other())))
        return walk.error = where + "needs FRAME, one of the probes and a value", walk;
      walk.expectations.push_back(e);
    } else if (support::IsPictureDirective(directive)) {
      support::PictureCheck check;
      check.line = number;
      std::istringstream uncommented(Rest(words));
      const std::string fault = support::ReadPictureCheck(directive, uncommented, &check);
      if (!fault.empty()) return walk.error = where + directive + " " + fault, walk;
      walk.pictures.push_back(check);
    } else if (directive == "#shot") {
      uint64_t frame = 0;
      std::string name;
      words >> frame >> name;
      if (frame == 0 || name.empty()) return walk.error = where + "needs FRAME and NAME", walk;
      walk.shots[frame] = name;
    } else if (directive == "#saved") {
      SavedFile saved{number, "", ""};
      words >> saved.file >> saved.name;
      const bool slot = saved.file.size() == 9 && saved.file.compare(0, 4, "save") == 0 && saved.file[4] >= '1' &&
                        saved.file[4] <= '6' && saved.file.compare(5, 4, ".dat") == 0;
      if (!slot || saved.name.empty() || saved.name.find('/') != std::string::npos)
        return walk.error = where + "needs a save file save1.dat..save6.dat and a NAME", walk;
      walk.saved.push_back(saved);
    } else if (directive == "#days") {
      uint64_t frame = 0, count = 0;
      words >> frame >> count;
      if (frame == 0 || count == 0) return walk.error = where + "needs FRAME and COUNT", walk;
      walk.days.emplace_back(frame, count);
    }
  }
  walk.inputs.push_back(script);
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
  ASSERT_FALSE(walk.expectations.empty() && walk.pictures.empty()) << "a walk that checks nothing";
  std::string error;
  support::TempFolder folder(VANTORIC_DATA_DIR, support::SaveFolder::TownFiguresOnly, &error);
  const std::string& dir = folder.path();
  ASSERT_NE(dir, "") << error;
  if (!walk.save.empty()) support::WriteSavedGame(walk.save, dir);
  if (walk.missionsWon > 0) {
    int32_t won[kMissionFlagCount] = {};
    std::fill_n(won, walk.missionsWon, 1);
    support::WriteFile(dir + "/save/Missionen.dat", std::string(reinterpret_cast<const char*>(won), kMissionFileBytes));
  }

  // The frames whose states are dumped, and those whose pictures are kept: the frames of the
  // pictures looked at, and of every expectation, to be looked at when it fails.
  std::set<uint64_t> frames, pictured;
  for (const Expectation& e : walk.expectations) {
    frames.insert(e.frame);
    if (e.earlier()) frames.insert(e.earlier());
  }
  pictured = frames;
  std::set<uint64_t> withFigures;
  for (const support::PictureCheck& check : walk.pictures) {
    for (uint64_t frame : support::PictureFrames(check)) {
      pictured.insert(frame);
      if (check.outsideFigures) withFigures.insert(frame), frames.insert(frame);
    }
  }
  const uint64_t lastFrame = std::max(frames.empty() ? 0 : *frames.rbegin(), *pictured.rbegin());
  for (const auto& [frame, count] : walk.days) {
    ASSERT_LT(frame, lastFrame) << "the days after frame " << frame << " are never looked at";
  }
  for (const Expectation& e : walk.expectations) {
    if (e.probe == support::kFileProbe) {
      ASSERT_EQ(e.frame, lastFrame) << GetParam() << ".txt:" << e.line << ": " << support::kFileProbe
                                    << " is read once the run is over, for the last frame";
    }
  }
  std::vector<std::string> args = {"--data", dir, "--frames", Number(lastFrame)};
  // The scripts as the runner reads them, their frames counted from the start.
  for (size_t i = 0; i < walk.inputs.size(); ++i) {
    const std::string script = dir + "/walk-" + Number(static_cast<int64_t>(i)) + ".txt";
    support::WriteFile(script, walk.inputs[i]);
    args.insert(args.end(), {"--script", script});
  }
  for (const auto& [frame, count] : walk.days) args.insert(args.end(), {"--days", Number(frame) + "=" + Number(count)});
  const auto dump = [&](uint64_t frame) { return dir + "/" + Number(frame) + ".dat"; };
  const auto picture = [&](uint64_t frame) { return dir + "/" + Number(frame) + ".png"; };
  for (uint64_t frame : frames) args.insert(args.end(), {"--dump-state", Number(frame) + "=" + dump(frame)});
  for (uint64_t frame : pictured) args.insert(args.end(), {"--shot", Number(frame) + "=" + picture(frame)});
  const char* shots = std::getenv("VANTORIC_SHOT_DIR");
  for (const auto& [frame, name] : walk.shots) {
    if (shots && frame <= lastFrame)
      args.insert(args.end(), {"--shot", Number(frame) + "=" + shots + "/" + name + ".png"});
  }
  const support::RunResult run = support::RunHeadless(args);
  ASSERT_EQ(run.exitCode, 0) << run.errors;

  // The mission file as the run left it, read the way the game reads it.
  std::memset(g_missionDone, 0, sizeof g_missionDone);
  ASSERT_TRUE(folder.Enter());
  ReadMissionFile();  // no file: no mission won
  // Every probe the walk names after every frame dumped, for the expectations that refer to an
  // earlier frame or to another probe; and the figures where a picture needs them.
  std::set<std::string> probes;
  for (const Expectation& e : walk.expectations) {
    probes.insert(e.probe);
    if (!e.other().empty()) probes.insert(e.other());
  }
  std::map<uint64_t, std::map<std::string, std::string>> shown;
  std::map<uint64_t, support::Figures> figures;
  for (uint64_t frame : frames) {
    ASSERT_TRUE(support::LoadDumpedState(dump(frame))) << "frame " << frame;
    for (const std::string& name : probes) shown[frame][name] = support::FindProbe(name)();
    if (withFigures.count(frame)) figures[frame] = support::FiguresNow();
  }

  // A failing frame's picture, kept where it can be looked at.
  const fs::path kept = fs::temp_directory_path() / "vantoric-walk-failures";
  const auto keep = [&](uint64_t frame) {
    std::error_code failed;
    fs::create_directories(kept, failed);
    const fs::path to = kept / (GetParam() + "-" + Number(frame) + ".png");
    fs::copy_file(picture(frame), to, fs::copy_options::overwrite_existing, failed);
    return failed ? "no picture kept" : "its picture in " + to.string();
  };
  for (const Expectation& e : walk.expectations) {
    const std::string& seen = shown[e.frame][e.probe];
    const std::string want = e.earlier()          ? shown[e.earlier()][e.probe]
                             : !e.other().empty() ? shown[e.frame][e.other()]
                                                  : e.value;
    if (!support::Meets(seen, want)) {
      ADD_FAILURE() << GetParam() << ".txt:" << e.line << ": " << e.probe << " after frame " << e.frame << " shows "
                    << seen << ", not " << e.value << (want == e.value ? "" : " (" + want + ")") << "; "
                    << keep(e.frame);
    }
  }

  // The save files the run left against those kept with the walk.
  for (const SavedFile& saved : walk.saved) {
    const std::string got = support::ReadFile(dir + "/save/" + saved.file);
    const fs::path keptFile = kScripts / "saves" / saved.name;
    std::error_code failed;
    const bool exists = fs::exists(keptFile, failed);
    const std::string difference = got.empty() ? "the run wrote no " + saved.file
                                   : !exists   ? "there is no " + keptFile.string()
                                               : support::SaveFileDifference(got, support::ReadFile(keptFile.string()));
    if (difference.empty()) continue;
    const fs::path copy = kept / (GetParam() + "-" + saved.file);
    fs::create_directories(kept, failed);
    fs::copy_file(dir + "/save/" + saved.file, copy, fs::copy_options::overwrite_existing, failed);
    ADD_FAILURE() << GetParam() << ".txt:" << saved.line << ": the run's " << saved.file << " is not saves/"
                  << saved.name << ": " << difference << "; "
                  << (failed ? "the run's file could not be kept"
                             : "when a change of the game alters this save on purpose, copy the run's file "
                               "over the kept one: cp " +
                                   copy.string() + " " + keptFile.string());
  }

  std::map<uint64_t, support::Picture> read;
  const auto frame = [&](uint64_t at) -> const support::Picture* {
    auto found = read.find(at);
    if (found == read.end()) {
      support::Picture p;
      if (!support::ReadPng(picture(at), &p.width, &p.height, &p.pixels)) return nullptr;
      found = read.emplace(at, std::move(p)).first;
    }
    return &found->second;
  };
  for (const support::PictureCheck& check : walk.pictures) {
    const support::Seen seen = support::LookAt(check, frame, figures, VANTORIC_DATA_DIR);
    const std::string where =
        GetParam() + ".txt:" + Number(check.line) + ": " + check.directive + " after frame " + Number(check.frame);
    if (!seen.fault.empty()) {
      ADD_FAILURE() << where << ": " << seen.fault;
    } else if (!support::Meets(seen.shown, seen.wanted)) {
      ADD_FAILURE() << where << " shows " << seen.shown << ", not " << seen.wanted << "; " << keep(check.frame);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Scripts, WalkScript, ::testing::ValuesIn(WalkFiles()),
                         [](const ::testing::TestParamInfo<std::string>& info) {
                           std::string name;
                           for (char c : info.param) name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
                           return name;
                         });

}  // namespace
