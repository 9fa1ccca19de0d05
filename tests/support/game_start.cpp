/*
 * Starts the game once per process and moves it between states held as byte images. StartState and
 * NewGameState build their image on the first call and return the same one afterwards, so
 * StartGameInProcess calls StartState before anything has been played.
 */
#include "tests/support/game_start.h"

#include <unistd.h>

#include "engine/frame.h"
#include "engine/input.h"
#include "engine/scene_ids.h"
#include "engine/scene_values.h"
#include "engine/startup.h"
#include "engine/surfaces.h"
#include "platform/headless.h"
#include "platform/kept_files.h"
#include "platform/platform.h"
#include "state/newgame.h"
#include "state/save_file.h"

namespace support {

bool StartGameInProcess() {
  static int started = -1;
  if (started >= 0) return started == 1;
  // Marked as failed before the attempt, so a start that fails is not tried again: later calls
  // return false at once.
  started = 0;
  InstallHeadlessBackend();
  // With a limit of one frame WinMain returns after it instead of running its loop on.
  GetHeadlessControl()->SetFrameLimit(1);
  if (WinMain(nullptr, nullptr, "", 1) != 0 || !g_backBuffer || !g_commonSheet) return false;
  GetHeadlessControl()->SetFrameLimit(0);
  StartState();
  started = 1;
  return true;
}

std::string StartGameInPackFolder(const std::string& dataDir, SaveFolder save, std::string* error) {
  const std::string folder = MakePackWorkingFolder(dataDir, save, error);
  if (folder.empty()) return folder;
  ForgetFileCopies();  // what was kept came from another folder
  if (chdir(folder.c_str()) != 0) {
    *error = "cannot enter the working folder " + folder;
  } else if (!StartGameInProcess()) {
    *error = "the game does not start from the data folder " + dataDir;
    if (chdir("/") != 0) return {};
  } else {
    return folder;
  }
  RemoveFolder(folder);
  return {};
}

const std::vector<uint8_t>& StartState() {
  static const std::vector<uint8_t> state = BuildSaveImage(true);
  return state;
}

const std::vector<uint8_t>& NewGameState() {
  static const std::vector<uint8_t> state = [] {
    // Building the image overwrites the running game, so it begins from the start state and ends
    // by putting that back, whatever was being played before the first call.
    PutStateBack(StartState());
    ResetGameState();
    g_sceneId = SceneStreetView;
    std::vector<uint8_t> image = BuildSaveImage(true);
    PutStateBack(StartState());
    return image;
  }();
  return state;
}

bool PutStateBack(const std::vector<uint8_t>& state) {
  const bool loaded = ApplySaveImage(state.data(), state.size(), true);
  ReleaseSceneSurfaces();
  g_sceneLoaded = 0;
  g_leftClick = 0;
  g_rightClick = 0;
  return loaded;
}

void RunGameFrames(int count, int32_t x, int32_t y) {
  g_mouseX = x;
  g_mouseY = y;
  for (int i = 0; i < count; ++i) {
    RunFrame();
    NotifyFrameRan();
  }
}

}  // namespace support
