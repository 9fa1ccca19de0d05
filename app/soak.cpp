#include "app/soak.h"

#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <map>
#include <sstream>
#include <vector>

#include "clock/clock.h"
#include "dialogs/dialogs.h"
#include "engine/frame.h"
#include "engine/input.h"
#include "engine/startup.h"
#include "platform/headless.h"
#include "app/monkey.h"
#include "platform/platform.h"
#include "state/save_file.h"
#include "state/save_blocks.h"
#include "tests/support/folders.h"

namespace {

struct SessionResult {
  uint64_t frames = 0;
  uint64_t savesChecked = 0;
  std::map<int32_t, uint64_t> sceneFrames;  // the frames run in each scene
};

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

void AfterFrame(uint64_t frame, MonkeyInput* monkey, HeadlessControl* control) {
  // A click that opened or closed something (a scene, a dialog, a letter, the name entry) is one a
  // player would remember for the screen it was made on.
  static std::array<int32_t, 4> last{};
  const std::array<int32_t, 4> now{g_sceneId, g_openDialog, g_openLetter, g_textEntryOpen};
  monkey->SetScreen(int64_t{g_sceneId} * 4096 + (g_openDialog & 4095), now != last, g_textEntryOpen != 0);
  last = now;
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
  monkey->QueueFrame(frame + 1, control);
}

int RunSession(uint64_t seed, uint64_t frames, int resultFd) {
  InstallHeadlessBackend();
  HeadlessControl* control = GetHeadlessControl();
  MonkeyInput monkey(seed);
  monkey.QueueFrame(1, control);
  SetGameFileWriteObserver(NoteFileWritten);
  control->SetFrameHook([&monkey, control](uint64_t frame) { AfterFrame(frame, &monkey, control); });
  control->SetFrameLimit(frames);
  const int status = WinMain(nullptr, nullptr, "", 1);
  std::ostringstream out;
  out << g_session.frames << ' ' << g_session.savesChecked;
  for (const auto& [scene, count] : g_session.sceneFrames) out << ' ' << scene << ' ' << count;
  const std::string text = out.str();
  if (write(resultFd, text.data(), text.size()) != static_cast<ssize_t>(text.size())) return 3;
  if (status != 0) return status;
  return control->Failures() > 0 ? 1 : 0;
}

// ---------------------------------------------------------------------------------------------
// In the runner's process.

bool ReadSessionResult(int fd, SessionResult* result) {
  std::string text;
  char buffer[4096];
  ssize_t got = 0;
  while ((got = read(fd, buffer, sizeof buffer)) > 0) text.append(buffer, static_cast<size_t>(got));
  std::istringstream in(text);
  if (!(in >> result->frames >> result->savesChecked)) return false;
  int32_t scene = 0;
  uint64_t count = 0;
  while (in >> scene >> count) result->sceneFrames[scene] += count;
  return true;
}

}  // namespace

int RunSoak(const SoakOptions& options) {
  std::string error;
  const std::string folder = support::MakePackWorkingFolder(options.dataDir, support::SaveFolder::Copy, &error);
  if (folder.empty()) {
    std::fprintf(stderr, "%s\n", error.c_str());
    return 2;
  }
  if (chdir(folder.c_str()) != 0) {
    std::fprintf(stderr, "cannot use the folder %s\n", folder.c_str());
    return 2;
  }
  SessionResult total;
  uint64_t sessions = 0;
  int status = 0;
  while (options.frames == 0 || total.frames < options.frames) {
    const uint64_t seed = SessionSeed(options.seed, sessions);
    const uint64_t left = options.frames == 0 ? 0 : options.frames - total.frames;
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
      const int code = RunSession(seed, left, pipeFds[1]);
      close(pipeFds[1]);
      std::exit(code);  // a normal exit, so that the leak check runs
    }
    close(pipeFds[1]);
    SessionResult session;
    const bool reported = ReadSessionResult(pipeFds[0], &session);
    close(pipeFds[0]);
    int wait = 0;
    waitpid(child, &wait, 0);
    ++sessions;
    const bool crashed = !WIFEXITED(wait) || WEXITSTATUS(wait) != 0;
    if (crashed || !reported || session.frames == 0) {
      std::fprintf(stderr, "monkey %llu: session %llu (seed %llu) failed (%s) at frame %llu of the run; its files are in %s\n",
                   static_cast<unsigned long long>(options.seed), static_cast<unsigned long long>(sessions),
                   static_cast<unsigned long long>(seed),
                   WIFSIGNALED(wait) ? ("signal " + std::to_string(WTERMSIG(wait))).c_str()
                                     : ("status " + std::to_string(WIFEXITED(wait) ? WEXITSTATUS(wait) : -1)).c_str(),
                   static_cast<unsigned long long>(total.frames + session.frames + 1), folder.c_str());
      status = 1;
      break;
    }
    total.frames += session.frames;
    total.savesChecked += session.savesChecked;
    for (const auto& [scene, count] : session.sceneFrames) total.sceneFrames[scene] += count;
  }
  std::printf("monkey %llu: %llu frames in %llu sessions; %llu saves loaded back; frames by scene:",
              static_cast<unsigned long long>(options.seed), static_cast<unsigned long long>(total.frames),
              static_cast<unsigned long long>(sessions), static_cast<unsigned long long>(total.savesChecked));
  const char* separator = " ";
  for (const auto& [scene, count] : total.sceneFrames) {
    const SceneRow* row = FindSceneRow(scene);
    std::printf("%s%s %llu", separator, row ? row->name : std::to_string(scene).c_str(),
                static_cast<unsigned long long>(count));
    separator = ", ";
  }
  std::printf("\n");
  if (status == 0) support::RemoveFolder(folder);
  return status;
}
