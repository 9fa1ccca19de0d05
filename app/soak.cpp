#include "app/soak.h"

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <map>
#include <sstream>
#include <vector>

#include "app/guide.h"
#include "app/monkey.h"
#include "app/town_watch.h"
#include "clock/clock.h"
#include "clock/uses_from_above.h"
#include "concept/concept.h"
#include "dialogs/dialogs.h"
#include "engine/controls.h"
#include "engine/input.h"
#include "engine/pointer.h"
#include "engine/scene_ids.h"
#include "engine/scene_table_types.h"
#include "engine/scene_values.h"
#include "engine/startup.h"
#include "engine/uses_from_above.h"
#include "platform/headless.h"
#include "platform/platform.h"
#include "state/records.h"
#include "state/save_blocks.h"
#include "state/save_file.h"
#include "state/uses_from_above.h"
#include "street/street.h"
#include "tests/support/folders.h"

namespace {

struct SessionResult {
  uint64_t frames = 0;
  uint64_t savesChecked = 0;
  // A guided sitting: the legs of the known way asked for and played, and the leg whose scene did
  // not show (-1: none); 0 legs asked for when the monkey played alone.
  uint64_t legsAskedFor = 0;
  uint64_t legsPlayed = 0;
  int64_t lostAt = -1;
  std::map<int32_t, uint64_t> sceneFrames;  // the frames run in each scene
  // The frames in which the town's update ran, at each walking speed, and the customers who left
  // the game shop in them.
  uint64_t townNormalFrames = 0;
  uint64_t townFastFrames = 0;
  uint64_t customers = 0;
};

// The longest sitting.
constexpr uint64_t kLongestSitting = 100000;

// The seed of a session: the run's seed and the session's number, mixed.
uint64_t SessionSeed(uint64_t seed, uint64_t session) {
  uint64_t z = seed * 0x9E3779B97F4A7C15ull + session + 1;
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

// ---------------------------------------------------------------------------------------------
// In the session's process.

std::vector<std::string> g_filesWritten;

void NoteFileWritten(const char* gameFileName) { g_filesWritten.emplace_back(gameFileName); }

// The slot of a save file's game name ("save\save3.dat"), 0 for any other file.
int SaveSlotOf(const std::string& gameFileName) {
  std::string lower;
  for (char c : gameFileName) lower.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
  for (int slot = 1; slot <= kSaveSlotCount; ++slot) {
    if (lower == "save\\save" + std::to_string(slot) + ".dat") return slot;
  }
  return 0;
}

[[noreturn]] void SessionFault(uint64_t frame, const std::string& what) {
  std::fprintf(stderr, "after frame %llu of the session: %s\n", static_cast<unsigned long long>(frame), what.c_str());
  std::fflush(stderr);
  std::_Exit(1);
}

SessionResult g_session;
TownWatch g_townWatch;
// The scene and the street's pause as the frame before left them: what the next frame starts with.
int32_t g_sceneBefore = SceneStart;
bool g_pauseHeldBefore = false;

// In the street the company's figure is on its way somewhere, walking or riding the lift: the
// monkey waits for it.
bool PlayerOnTheWay() {
  const FigureRecord& player = g_figures[kPlayerFigure];
  return player.x != player.targetX || player.y != player.targetY || player.streetRoute != 0;
}

bool InTownGroup(int32_t scene) {
  const SceneRow* row = FindSceneRow(scene);
  return row &&
         (row->group == SceneGroupInGame || row->group == SceneGroupInGameNoClock || row->group == SceneGroupStreet);
}

uint64_t Mixed(uint64_t h, int64_t value) {
  uint64_t z = (h ^ static_cast<uint64_t>(value)) * 0x9E3779B97F4A7C15ull;
  return z ^ (z >> 29);
}

// What the monkey sees: the scene with what is open on it (a dialog, a letter, a statement, the
// pin board's notice, the name entry, a panel of the room), what is in the hand, the page of the
// concept and which of its parts are filled in, the state of the project in the development room,
// in the street whether a person is being picked and whether a person's window is open;
// and whether the game in progress has it.
MonkeyView ViewOfTheGame() {
  int64_t open = 0;
  int bit = 0;
  for (const ClickBlocker& blocker : ClickBlockers()) open |= int64_t{*blocker.flag != 0 ? 1 : 0} << bit++;
  uint64_t screen = Mixed(0, g_sceneId);
  for (const int64_t shown : {int64_t{g_openDialog}, int64_t{g_openLetter}, open, int64_t{g_textEntryOpen != 0},
                              int64_t{g_carriedItem}, int64_t{g_scenePanel}}) {
    screen = Mixed(screen, shown);
  }
  if (g_sceneId == SceneConcept) {
    screen = Mixed(screen, g_conceptPage);
    if (g_editedConcept >= 0 && g_editedConcept <= kLastConceptSlot) {
      const ConceptRecord& c = g_concepts[g_editedConcept];
      bool titled = false;
      for (const int32_t code : c.title) titled = titled || code > 0;
      const bool extras = c.extras[0] != 0 || c.extras[1] != 0 || c.extras[2] != 0 || c.extras[3] != 0;
      screen =
          Mixed(screen, (c.genre > 0 ? 1 : 0) | (titled ? 2 : 0) | (c.basicsConfirmed != 0 ? 4 : 0) | (extras ? 8 : 0));
    }
  }
  if (g_sceneId == SceneDevelopment || g_sceneId == SceneGameTesting) screen = Mixed(screen, g_projectState);
  // Picking a person, the street takes no press but on a figure, and its pointer shows it.
  if (g_sceneId == SceneStreetView) screen = Mixed(Mixed(screen, g_pickPersonMode), g_personWindowOpen);
  MonkeyView view;
  view.screen = static_cast<int64_t>(screen >> 1);  // never the quit's -1
  view.family = g_sceneId;
  view.typing = g_textEntryOpen != 0;
  view.leaving = g_quitRequested != 0;
  view.hint = g_pointerOffers != 0;
  const SceneRow* row = FindSceneRow(g_sceneId);
  // The menus (the laptop, the options, the slots) belong to the game they were opened from.
  view.inGame = InTownGroup(g_sceneId) ||
                (row && row->group == SceneGroupMenu && g_returnScene != SceneTitle && InTownGroup(g_returnScene));
  // What is open stands still on the display while the street lies behind it, and asks the player.
  if (g_sceneId == SceneStreetView && open == 0) {
    view.scrollX = g_cameraX;
    view.busy = PlayerOnTheWay();
  }
  return view;
}

// Whether the town's update ran in the frame: the scene it began in runs it (the street view, or a
// scene behind which the town goes on) and the street's pause did not hold the frame.
bool TownRan() {
  const SceneRow* row = FindSceneRow(g_sceneBefore);
  return row && InTownGroup(g_sceneBefore) && !(row->group == SceneGroupStreet && g_pauseHeldBefore);
}

void AfterFrame(uint64_t frame, MonkeyInput* monkey, Guide* guide, HeadlessControl* control) {
  guide->See(frame, GuideView{g_sceneId, g_projectState});
  monkey->See(ViewOfTheGame());
  g_session.frames = frame;
  ++g_session.sceneFrames[g_sceneId];
  std::vector<std::string> written;
  written.swap(g_filesWritten);
  for (const std::string& name : written) {
    if (const int slot = SaveSlotOf(name)) {
      const std::string why = CheckSlotLoadsBack(slot);
      if (!why.empty()) SessionFault(frame, name + " does not load back: " + why);
      ++g_session.savesChecked;
    }
  }
  const std::string outOfRange = FindStateValueOutOfRange();
  if (!outOfRange.empty()) SessionFault(frame, "the game holds " + outOfRange + ", which a save of it could not load");
  const std::string town = g_townWatch.See(TownRan());
  if (!town.empty()) SessionFault(frame, town);
  g_session.townNormalFrames = g_townWatch.normalFrames();
  g_session.townFastFrames = g_townWatch.fastFrames();
  g_session.customers = g_townWatch.customers();
  g_sceneBefore = g_sceneId;
  g_pauseHeldBefore = g_streetPaused != 0 && g_streetPauseRequest != 1;
  // The monkey watches while the guide plays, and plays on where it stops.
  if (guide->Playing()) {
    guide->QueueFrame(frame + 1, control);
  } else {
    monkey->QueueFrame(frame + 1, control);
  }
  g_pointerOffers = 0;
}

// The session's result goes to the runner as text: its counts on the first line, then what the
// monkey has learnt, for the next session.
int RunSession(uint64_t seed, uint64_t frames, GuideWay way, size_t guidedLegs, const MonkeyMemory& memory,
               int resultFd) {
  InstallHeadlessBackend();
  HeadlessControl* control = GetHeadlessControl();
  MonkeyInput monkey(seed, memory);
  Guide guide(way, guidedLegs);
  if (guide.Playing()) {
    guide.QueueFrame(1, control);
  } else {
    monkey.QueueFrame(1, control);
  }
  SetGameFileWriteObserver(NoteFileWritten);
  control->SetFrameHook([&monkey, &guide, control](uint64_t frame) { AfterFrame(frame, &monkey, &guide, control); });
  control->SetFrameLimit(frames);
  const int status = WinMain(nullptr, nullptr, "", 1);
  const std::span<const GuideLeg> legs = KnownWay(way);
  std::ostringstream out;
  out << g_session.frames << ' ' << g_session.savesChecked << ' ' << guide.LegsAskedFor() << ' ' << guide.LegsPlayed()
      << ' ' << (guide.LostAt() ? guide.LostAt() - legs.data() : -1) << ' ' << g_session.townNormalFrames << ' '
      << g_session.townFastFrames << ' ' << g_session.customers;
  for (const auto& [scene, count] : g_session.sceneFrames) out << ' ' << scene << ' ' << count;
  out << '\n' << monkey.memory().Write();
  const std::string text = out.str();
  if (write(resultFd, text.data(), text.size()) != static_cast<ssize_t>(text.size())) return 3;
  if (status != 0) return status;
  return control->Failures() > 0 ? 1 : 0;
}

// ---------------------------------------------------------------------------------------------
// In the runner's process.

bool ReadSessionResult(int fd, SessionResult* result, MonkeyMemory* memory) {
  std::string text;
  char buffer[4096];
  ssize_t got = 0;
  while ((got = read(fd, buffer, sizeof buffer)) > 0) text.append(buffer, static_cast<size_t>(got));
  const size_t lineEnd = text.find('\n');
  if (lineEnd == std::string::npos || !memory->Read(text.substr(lineEnd + 1))) return false;
  std::istringstream in(text.substr(0, lineEnd));
  if (!(in >> result->frames >> result->savesChecked >> result->legsAskedFor >> result->legsPlayed >> result->lostAt >>
        result->townNormalFrames >> result->townFastFrames >> result->customers)) {
    return false;
  }
  int32_t scene = 0;
  uint64_t count = 0;
  while (in >> scene >> count) result->sceneFrames[scene] += count;
  return true;
}

}  // namespace

int RunSoak(const SoakOptions& options) {
  std::string error;
  const std::string folder = support::MakePackWorkingFolder(
      options.dataDir, options.emptySaveFolder ? support::SaveFolder::TownFiguresOnly : support::SaveFolder::Copy,
      &error);
  if (folder.empty()) {
    std::fprintf(stderr, "%s\n", error.c_str());
    return 2;
  }
  if (chdir(folder.c_str()) != 0) {
    std::fprintf(stderr, "cannot use the folder %s\n", folder.c_str());
    return 2;
  }
  SessionResult total;
  MonkeyMemory memory;
  uint64_t sessions = 0;
  int status = 0;
  // The monkey plays in sittings, as a player does: a session ends when the game quits or after a
  // quarter of the run (at most kLongestSitting frames), and the next starts at the start screen
  // again with the same save folder, so that the front end is met again and again. Every other
  // sitting is guided, along the known ways in turn: the first guided sitting of each way plays it
  // whole, to the end or game-over screen, the later ones stop after a leg picked at random, and
  // the monkey plays on from there.
  // Asked for a guided sitting, the run is that one (and what follows when the game quits).
  const uint64_t sitting =
      options.guided ? (options.frames == 0 ? kLongestSitting : options.frames)
                     : std::min(kLongestSitting,
                                options.frames == 0 ? kLongestSitting : std::max<uint64_t>(1, options.frames / 4));
  std::string guided;
  while (options.frames == 0 || total.frames < options.frames) {
    const uint64_t seed = SessionSeed(options.seed, sessions);
    const uint64_t left = std::min(sitting, options.frames == 0 ? sitting : options.frames - total.frames);
    // The guided sittings take the ways in turn.
    GuideWay way = kGuideWays[sessions / 2 % std::size(kGuideWays)];
    size_t guidedLegs = 0;
    if (options.guided) {
      way = options.guideWay;
      guidedLegs = sessions > 0 ? 0 : options.guidedLegs > 0 ? options.guidedLegs : KnownWay(way).size();
    } else if (sessions % 2 == 1) {
      guidedLegs = sessions / 2 < std::size(kGuideWays) ? KnownWay(way).size() : 1 + seed % KnownWay(way).size();
    }
    int pipeFds[2];
    if (pipe(pipeFds) != 0) {
      std::fprintf(stderr, "cannot start a session\n");
      status = 2;
      break;
    }
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child == 0) {
      close(pipeFds[0]);
      const int code = RunSession(seed, left, way, guidedLegs, memory, pipeFds[1]);
      close(pipeFds[1]);
      std::exit(code);  // a normal exit, so that the leak check runs
    }
    close(pipeFds[1]);
    SessionResult session;
    const bool reported = ReadSessionResult(pipeFds[0], &session, &memory);
    close(pipeFds[0]);
    int wait = 0;
    waitpid(child, &wait, 0);
    ++sessions;
    const bool crashed = !WIFEXITED(wait) || WEXITSTATUS(wait) != 0;
    if (crashed || !reported || session.frames == 0) {
      std::fprintf(stderr,
                   "monkey %llu: session %llu (seed %llu) failed (%s) at frame %llu of the run; its files are in %s\n",
                   static_cast<unsigned long long>(options.seed), static_cast<unsigned long long>(sessions),
                   static_cast<unsigned long long>(seed),
                   WIFSIGNALED(wait) ? ("signal " + std::to_string(WTERMSIG(wait))).c_str()
                                     : ("status " + std::to_string(WIFEXITED(wait) ? WEXITSTATUS(wait) : -1)).c_str(),
                   static_cast<unsigned long long>(total.frames) + session.frames + 1, folder.c_str());
      status = 1;
      break;
    }
    total.frames += session.frames;
    total.savesChecked += session.savesChecked;
    total.townNormalFrames += session.townNormalFrames;
    total.townFastFrames += session.townFastFrames;
    total.customers += session.customers;
    if (session.legsAskedFor > 0) {
      const std::span<const GuideLeg> legs = KnownWay(way);
      guided += (guided.empty() ? " session " : "; session ") + std::to_string(sessions) + " " + GuideWayName(way) +
                " " + std::to_string(session.legsPlayed) + " of " + std::to_string(session.legsAskedFor);
      if (session.lostAt >= 0 && static_cast<size_t>(session.lostAt) < legs.size()) {
        guided += std::string(", lost the way at \"") + legs[static_cast<size_t>(session.lostAt)].name + "\"";
      }
    }
    for (const auto& [scene, count] : session.sceneFrames) total.sceneFrames[scene] += count;
  }
  std::printf(
      "monkey %llu: %llu frames in %llu sessions; %llu saves loaded back; the town ran %llu frames at the normal "
      "speed and %llu at the fast, %llu customers left the game shop; frames by scene:",
      static_cast<unsigned long long>(options.seed), static_cast<unsigned long long>(total.frames),
      static_cast<unsigned long long>(sessions), static_cast<unsigned long long>(total.savesChecked),
      static_cast<unsigned long long>(total.townNormalFrames), static_cast<unsigned long long>(total.townFastFrames),
      static_cast<unsigned long long>(total.customers));
  const char* separator = " ";
  for (const auto& [scene, count] : total.sceneFrames) {
    const SceneRow* row = FindSceneRow(scene);
    std::printf("%s%s %llu", separator, row ? row->name : std::to_string(scene).c_str(),
                static_cast<unsigned long long>(count));
    separator = ", ";
  }
  std::printf("\nmonkey %llu: scenes not entered:", static_cast<unsigned long long>(options.seed));
  int sceneCount = 0;
  const SceneRow* rows = SceneTable(&sceneCount);
  separator = " ";
  for (int i = 0; i < sceneCount; ++i) {
    if (total.sceneFrames.count(rows[i].id) != 0) continue;
    std::printf("%s%s", separator, rows[i].name);
    separator = ", ";
  }
  std::printf("%s\n", separator[0] == ' ' ? " none" : "");
  std::printf("monkey %llu: legs of the known way played in the guided sittings:%s\n",
              static_cast<unsigned long long>(options.seed), guided.empty() ? " none" : guided.c_str());
  if (status == 0) support::RemoveFolder(folder);
  return status;
}
