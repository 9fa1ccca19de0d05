// The game on the headless backend, for tests and for checking the game without a display, on a
// virtual clock and with scripted input; its options are in app/runner_options.cpp (--help prints
// them).
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "app/runner_options.h"
#include "app/soak.h"
#include "clock/clock.h"
#include "engine/scene_ids.h"
#include "engine/scene_values.h"
#include "engine/startup.h"
#include "platform/headless.h"
#include "state/save_file.h"
#include "tests/support/folders.h"

namespace {

// The game has left the town: the clock no longer runs its days.
bool LeftTheTown() { return g_sceneId == SceneGameOver || g_sceneId == SceneEnd; }

// The state as save slot 1 would write it, into a file of the host's file system.
bool WriteStateDump(const std::string& path) {
  const std::vector<uint8_t> image = BuildSaveImage(false);
  FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) return false;
  bool ok = std::fwrite(image.data(), 1, image.size(), f) == image.size();
  // Closing writes out what is still buffered, so a full disk may show up only here. fclose stands
  // first in the condition so that the file is closed after a failed write too.
  ok = std::fclose(f) == 0 && ok;
  return ok;
}

// main changes into the data folder before the game runs, so output paths are fixed against the
// starting folder first: "out/a" given in /work becomes "/work/out/a". If the current folder
// cannot be read, the path stays relative.
std::string AbsolutePath(const std::string& path) {
  if (path.empty() || path[0] == '/') return path;
  char cwd[4096];
  if (!getcwd(cwd, sizeof cwd)) return path;
  return std::string(cwd) + "/" + path;
}

}  // namespace

// Exit codes: 2 when the run cannot be set up, the game's own status when that is not 0, 1 when
// something asked for was not done, else 0. A monkey run returns what RunSoak gives.
int main(int argc, char** argv) {
  RunnerOptions options;
  std::vector<std::string> errors;
  if (!ParseRunnerOptions(std::vector<std::string>(argv + 1, argv + argc), &options, &errors)) {
    for (const std::string& error : errors) std::fprintf(stderr, "%s\n", error.c_str());
    std::fprintf(stderr, "(--help lists the options)\n");
    return 2;
  }
  if (options.help) {
    std::fputs(RunnerUsage(), stdout);
    return 0;
  }
  // The soak takes over before a backend is installed here, so scripts, shots, dumps and day runs
  // play no part in it. A guide way other than "lost" counts as the won one.
  if (options.monkey) {
    return RunSoak(SoakOptions{
        options.monkeySeed, options.frames, options.dataDir.empty() ? VANTORIC_DEFAULT_DATA_DIR : options.dataDir,
        options.dataDir.empty(), !options.guideWay.empty(),
        options.guideWay == "lost" ? GuideWay::GameLost : GuideWay::MissionWon, options.guidedLegs});
  }

  HeadlessBackend* backend = InstallHeadlessBackend();
  (void)backend;
  HeadlessControl* control = GetHeadlessControl();
  // Loaded before the change of folder, so relative script paths are meant from where the runner
  // was started.
  for (const std::string& script : options.scripts) {
    std::string error;
    if (!LoadInputScript(script, control, &error)) {
      std::fprintf(stderr, "%s\n", error.c_str());
      return 2;
    }
  }
  for (const auto& [frame, file] : options.shots) {
    const std::string path = AbsolutePath(file);
    // The path is captured by value because the action runs long after this loop. A failed write
    // does not stop the run; it counts towards exit code 1.
    control->AddFrameAction(frame, [path, control]() {
      if (!WriteScreenShot(path)) control->ReportFailure("cannot write the screen shot " + path);
    });
  }
  for (const auto& [frame, file] : options.stateDumps) {
    const std::string path = AbsolutePath(file);
    control->AddFrameAction(frame, [path, control]() {
      if (!WriteStateDump(path)) control->ReportFailure("cannot write the state dump " + path);
    });
  }
  for (const auto& run : options.dayRuns) {
    const uint64_t days = run.second;
    control->AddFrameAction(run.first, [days]() {
      // Checked before each day: if 30 days are asked for and the 12th ends the game, the other 18
      // are not run.
      for (uint64_t d = 0; d < days && !LeftTheTown(); ++d) RunDayChange();
    });
  }
  control->SetFrameLimit(options.frames);
  if (!options.soundLog.empty() && !control->SetSoundLog(AbsolutePath(options.soundLog))) {
    std::fprintf(stderr, "cannot write the sound log %s\n", options.soundLog.c_str());
    return 2;
  }

  std::string scratch;
  if (options.dataDir.empty()) {
    std::string error;
    // Made after the other steps that can refuse the run, so their early returns have no folder to
    // remove.
    scratch = support::MakePackWorkingFolder(VANTORIC_DEFAULT_DATA_DIR, support::SaveFolder::Copy, &error);
    if (scratch.empty()) {
      std::fprintf(stderr, "%s\n", error.c_str());
      return 2;
    }
  }
  // An empty `scratch` here means a data folder was given; that one is used in place and is not
  // removed.
  const std::string& folder = scratch.empty() ? options.dataDir : scratch;
  if (chdir(folder.c_str()) != 0) {
    std::fprintf(stderr, "cannot use the data folder %s\n", folder.c_str());
    if (!scratch.empty()) support::RemoveFolder(scratch);
    return 2;
  }
  const int status = WinMain(nullptr, nullptr, "", 1);
  // Removed before the status is looked at, so a run that failed leaves no folder behind either.
  if (!scratch.empty()) support::RemoveFolder(scratch);
  if (status != 0) return status;

  // What was asked for after a frame the run never reached was never done.
  const uint64_t reached = control->FramesRun();
  // With "--shot 500=a" and a run that ended after frame 320 this reports a failure; a frame equal
  // to the last one run counts as reached.
  auto unreached = [&](const char* option, uint64_t frame, const std::string& what) {
    if (frame <= reached) return;
    control->ReportFailure(std::string(option) + " " + std::to_string(frame) + "=" + what +
                           ": the run ended after frame " + std::to_string(reached));
  };
  for (const auto& [frame, file] : options.shots) unreached("--shot", frame, file);
  for (const auto& [frame, file] : options.stateDumps) unreached("--dump-state", frame, file);
  for (const auto& [frame, days] : options.dayRuns) unreached("--days", frame, std::to_string(days));
  // Counts the failures reported by the frame actions during the run together with the unreached
  // ones added just above.
  return control->Failures() > 0 ? 1 : 0;
}
