#include "bench/bench_support.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/frame.h"
#include "engine/startup.h"
#include "engine/surfaces.h"
#include "platform/headless.h"
#include "state/newgame.h"
#include "state/save_file.h"

namespace fs = std::filesystem;

bool StartGameForBench() {
  static int started = -1;
  if (started >= 0) return started == 1;
  started = 0;
  const char* base = std::getenv("TMPDIR");
  std::string folder = std::string(base && *base ? base : "/tmp") + "/vantoric-bench-XXXXXX";
  if (!mkdtemp(folder.data())) return false;
  std::error_code failed;
  for (const char* dir : {"Grafik", "Sound", "text", "avi"}) {
    fs::create_directory_symlink(fs::path(VANTORIC_DATA_DIR) / dir, fs::path(folder) / dir, failed);
  }
  fs::create_directory(fs::path(folder) / "save", failed);
  fs::copy(fs::path(VANTORIC_DATA_DIR) / "save", fs::path(folder) / "save", fs::copy_options::recursive, failed);
  if (chdir(folder.c_str()) != 0) return false;
  InstallHeadlessBackend();
  GetHeadlessControl()->SetFrameLimit(1);
  if (WinMain(nullptr, nullptr, "", 1) != 0 || !g_commonSheet) return false;
  GetHeadlessControl()->SetFrameLimit(0);
  StartState();
  started = 1;
  return true;
}

const std::vector<uint8_t>& StartState() {
  static const std::vector<uint8_t> state = BuildSaveImage(true);
  return state;
}

const std::vector<uint8_t>& NewGameState() {
  static const std::vector<uint8_t> state = [] {
    PutStateBack(StartState());
    ResetGameState();
    g_sceneId = SceneStreetView;
    std::vector<uint8_t> image = BuildSaveImage(true);
    PutStateBack(StartState());
    return image;
  }();
  return state;
}

void PutStateBack(const std::vector<uint8_t>& state) {
  ApplySaveImage(state.data(), state.size(), true);
  ReleaseSceneSurfaces();
  g_sceneLoaded = 0;
}
