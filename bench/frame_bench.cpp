// A frame of every scene as the main loop runs it (the scene with its after-scene steps, the
// video window, the pacing on the virtual clock), one whole day change, one year of day changes,
// and the program's start-up up to its first frame.
#include <benchmark/benchmark.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>

#include "bench/bench_support.h"
#include "clock/clock.h"
#include "clock/uses_from_above.h"
#include "engine/frame.h"
#include "engine/scene_ids.h"
#include "engine/scene_table_types.h"
#include "engine/scene_values.h"
#include "engine/startup.h"
#include "platform/platform.h"
#include "state/frontend.h"

namespace {

// The scenes of the front end start from the program's start state, the others from a new game.
bool IsFrontEnd(int32_t scene) {
  return scene == SceneStart || scene == SceneLogoVideo || scene == SceneTitle || scene == SceneCredits ||
         scene == SceneNewGame || scene == SceneMissionSelect;
}

void RunOneFrame() {
  RunFrame();
  NotifyFrameRan();
  PacingWait(FramePacingMs(g_sceneId));
}

// `prepare` (optional) sets what the scene shows, after the state is put back.
void RunSceneFrames(benchmark::State& state, int32_t scene, void (*prepare)(benchmark::State&) = nullptr) {
  if (!StartGameForBench()) {
    state.SkipWithError("the game does not start from the data pack");
    return;
  }
  // The logo film plays from its start, again every 300 frames (the film lasts 4 s).
  const bool film = scene == SceneLogoVideo;
  auto enter = [scene, film] {
    if (film) g_logoVideoDone = 0;
    g_sceneId = scene;
    g_sceneLoaded = 0;
    RunOneFrame();  // the scene's first frame loads its pictures
  };
  support::PutStateBack(IsFrontEnd(scene) ? support::StartState() : support::NewGameState());
  if (prepare) prepare(state);
  enter();
  int64_t again = 0;
  int frames = 0;
  for (auto _ : state) {
    RunOneFrame();
    if (g_sceneId != scene || (film && ++frames == 300)) {  // a scene that moved on is entered again
      state.PauseTiming();
      ++again;
      frames = 0;
      SendVideoMessage(g_videoWindow, MCI_CLOSE, 0, 0);
      enter();
      state.ResumeTiming();
    }
  }
  state.counters["entered again"] = static_cast<double>(again);
  SendVideoMessage(g_videoWindow, MCI_CLOSE, 0, 0);
  SetDisplayMode(800, 600, 16);
  g_displayWidth = 800;
  g_displayHeight = 600;
  support::PutStateBack(support::StartState());
}

// BM_RunFrame/<scene> for every scene of the dispatch table.
const bool kSceneBenchmarks = [] {
  int count = 0;
  const SceneRow* rows = SceneTable(&count);
  for (int i = 0; i < count; ++i) {
    std::string name = std::string("BM_RunFrame/") + rows[i].name;
    for (char& c : name) {
      if (c == ' ') c = '_';
    }
    const int32_t scene = rows[i].id;
    benchmark::RegisterBenchmark(name.c_str(), [scene](benchmark::State& state) { RunSceneFrames(state, scene); });
  }
  return true;
}();

// The first frame of a scene, which loads its pictures from the pack (the game keeps none of
// them between two visits): each iteration enters the scene again.
void RunSceneFirstFrames(benchmark::State& state, int32_t scene) {
  if (!StartGameForBench()) {
    state.SkipWithError("the game does not start from the data pack");
    return;
  }
  const bool film = scene == SceneLogoVideo;
  for (auto _ : state) {
    state.PauseTiming();
    support::PutStateBack(IsFrontEnd(scene) ? support::StartState() : support::NewGameState());
    if (film) g_logoVideoDone = 0;
    g_sceneId = scene;
    g_sceneLoaded = 0;
    state.ResumeTiming();
    RunOneFrame();
    state.PauseTiming();
    if (film) SendVideoMessage(g_videoWindow, MCI_CLOSE, 0, 0);
    state.ResumeTiming();
  }
  SetDisplayMode(800, 600, 16);
  g_displayWidth = 800;
  g_displayHeight = 600;
  support::PutStateBack(support::StartState());
}

// BM_SceneFirstFrame/<scene> for every scene of the dispatch table.
const bool kFirstFrameBenchmarks = [] {
  int count = 0;
  const SceneRow* rows = SceneTable(&count);
  for (int i = 0; i < count; ++i) {
    std::string name = std::string("BM_SceneFirstFrame/") + rows[i].name;
    for (char& c : name) {
      if (c == ' ') c = '_';
    }
    const int32_t scene = rows[i].id;
    benchmark::RegisterBenchmark(name.c_str(), [scene](benchmark::State& state) {
      RunSceneFirstFrames(state, scene);
    })->Unit(benchmark::kMicrosecond);
  }
  return true;
}();

// A frame of the magazine with the first and with the last of its 300 articles (the article file's
// lines 3 and 3,292): the frame reads the file up to the article's lines, so the two cost the same
// only where that reading does not grow with the line.
void BM_MagazineFrameWithArticle(benchmark::State& state) {
  RunSceneFrames(state, SceneMagazine,
                 [](benchmark::State& s) { g_magazineArticleLine = static_cast<int32_t>(s.range(0)); });
}
BENCHMARK(BM_MagazineFrameWithArticle)->ArgName("line")->Arg(3)->Arg(3292);

// One day change of a new game; the game starts again every year.
void BM_DayChange(benchmark::State& state) {
  if (!StartGameForBench()) {
    state.SkipWithError("the game does not start from the data pack");
    return;
  }
  support::PutStateBack(support::NewGameState());
  int days = 0;
  for (auto _ : state) {
    RunDayChange();
    if (++days == 366) {
      state.PauseTiming();
      support::PutStateBack(support::NewGameState());
      days = 0;
      state.ResumeTiming();
    }
  }
  support::PutStateBack(support::StartState());
}
BENCHMARK(BM_DayChange);

// The first year of a new game, 366 day changes with every month start and its autosave.
void BM_YearOfDayChanges(benchmark::State& state) {
  if (!StartGameForBench()) {
    state.SkipWithError("the game does not start from the data pack");
    return;
  }
  for (auto _ : state) {
    state.PauseTiming();
    support::PutStateBack(support::NewGameState());
    state.ResumeTiming();
    for (int day = 0; day < 366; ++day) RunDayChange();
  }
  support::PutStateBack(support::StartState());
}
BENCHMARK(BM_YearOfDayChanges)->Unit(benchmark::kMillisecond);

// The headless program from its start to the end of its first frame, as a process of its own
// (loading every fixed picture and sound of the pack), in real time.
void BM_StartUpToFirstFrame(benchmark::State& state) {
  for (auto _ : state) {
    const pid_t child = fork();
    if (child == 0) {
      execl(VANTORIC_HEADLESS, VANTORIC_HEADLESS, "--data", VANTORIC_DATA_DIR, "--frames", "1", nullptr);
      _exit(127);
    }
    int status = 0;
    waitpid(child, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
      state.SkipWithError("the program did not start");
      return;
    }
  }
}
BENCHMARK(BM_StartUpToFirstFrame)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(10);

}  // namespace
