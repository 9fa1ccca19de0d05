#include "fuzz/support.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iterator>
#include <map>
#include <string>

#include "engine/frame.h"
#include "engine/input.h"
#include "engine/startup.h"
#include "engine/surfaces.h"
#include "platform/backend.h"
#include "platform/headless.h"
#include "platform/platform.h"
#include "state/save_file.h"
#include "tests/support/folders.h"
#include "tests/support/game_start.h"

namespace fuzz {

namespace {

std::string g_folder;

void RemoveWorkingFolder() { support::RemoveFolder(g_folder); }

std::string HostPath(const char* gameFileName) {
  std::string path = gameFileName;
  for (char& c : path) {
    if (c == '\\') c = '/';
  }
  return path;
}

// A path among libFuzzer's arguments, made absolute: a plain argument (a corpus folder or a file) or
// the value of an option that names a file or folder.
std::string AbsoluteArgument(const std::string& arg) {
  static const char* const kPathOptions[] = {"-artifact_prefix=", "-exact_artifact_path=", "-dict=",
                                             "-features_dir=", "-merge_control_file="};
  auto absolute = [](const std::string& path) {
    return path.empty() || path[0] == '/' ? path : (std::filesystem::current_path() / path).string();
  };
  if (arg.empty() || arg[0] != '-') return absolute(arg);
  for (const char* option : kPathOptions) {
    const std::string prefix = option;
    if (arg.compare(0, prefix.size(), prefix) == 0) {
      std::string value = absolute(arg.substr(prefix.size()));
      // An artifact prefix that names a folder keeps its closing slash.
      if (!arg.empty() && arg.back() == '/' && (value.empty() || value.back() != '/')) value += '/';
      return prefix + value;
    }
  }
  return arg;
}

}  // namespace

int Initialize(int* argc, char*** argv, bool withDataPack) {
  static std::vector<std::string> arguments;
  static std::vector<char*> pointers;
  bool artifactsPlaced = false;
  for (int i = 0; i < *argc; ++i) {
    arguments.push_back(i == 0 ? (*argv)[i] : AbsoluteArgument((*argv)[i]));
    artifactsPlaced = artifactsPlaced || arguments.back().rfind("-artifact_prefix=", 0) == 0 ||
                      arguments.back().rfind("-exact_artifact_path=", 0) == 0;
  }
  // Inputs that break a contract are kept where the program was started, not in the working folder.
  if (!artifactsPlaced) arguments.push_back("-artifact_prefix=" + std::filesystem::current_path().string() + "/");
  *argc = static_cast<int>(arguments.size());
  for (std::string& a : arguments) pointers.push_back(a.data());
  pointers.push_back(nullptr);
  *argv = pointers.data();

  std::string error;
  g_folder = withDataPack ? support::MakePackWorkingFolder(VANTORIC_DATA_DIR, support::SaveFolder::Copy, &error)
                          : support::MakeTempFolder("vantoric-fuzz");
  if (g_folder.empty()) {
    std::fprintf(stderr, "cannot make the working folder %s\n", error.c_str());
    std::abort();
  }
  std::atexit(RemoveWorkingFolder);
  if (!withDataPack) {
    for (const char* dir : {"Grafik", "Sound", "text", "avi", "save"}) std::filesystem::create_directory(g_folder + "/" + dir);
  }
  std::filesystem::create_directory(g_folder + "/fuzz");
  if (chdir(g_folder.c_str()) != 0) {
    std::perror("chdir");
    std::abort();
  }
  return 0;
}

void CopyPackTexts() {
  std::error_code failed;
  std::filesystem::remove(g_folder + "/text", failed);
  if (!failed) {
    std::filesystem::copy(std::string(VANTORIC_DATA_DIR) + "/text", g_folder + "/text", failed);
  }
  if (failed) {
    std::fprintf(stderr, "cannot copy the pack's texts: %s\n", failed.message().c_str());
    std::abort();
  }
}

// One write: a stream's small buffer would make a save file a hundred writes, which cost more than
// its reader. The file is made anew rather than truncated: a file system that journals its data
// (ext4) pushes a truncated file's new blocks to the disk when it is closed, and waiting for that
// made the programs that write an input a few times (or nineteen sound files) ten times slower on
// a busy disk than in a memory file system. A new file also never writes through a link into the
// data pack.
void WriteGameFile(const char* gameFileName, const uint8_t* data, size_t size) {
  const std::string path = HostPath(gameFileName);
  if (::unlink(path.c_str()) != 0 && errno != ENOENT) {
    std::fprintf(stderr, "cannot replace %s\n", gameFileName);
    std::abort();
  }
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0644);
  bool written = fd >= 0;
  for (size_t done = 0; written && done < size;) {
    const ssize_t n = ::write(fd, data + done, size - done);
    written = n > 0;
    if (written) done += static_cast<size_t>(n);
  }
  if (fd < 0 || ::close(fd) != 0 || !written) {
    std::fprintf(stderr, "cannot write %s\n", gameFileName);
    std::abort();
  }
}

void WriteGameFile(const char* gameFileName, const std::vector<uint8_t>& bytes) {
  WriteGameFile(gameFileName, bytes.data(), bytes.size());
}

void RemoveGameFile(const char* gameFileName) { std::remove(HostPath(gameFileName).c_str()); }

void LinkGameFile(const char* gameFileName, const char* targetGameFileName) {
  std::error_code failed;
  std::filesystem::remove(HostPath(gameFileName), failed);
  if (!failed) std::filesystem::create_symlink(g_folder + "/" + HostPath(targetGameFileName), HostPath(gameFileName), failed);
  if (failed) {
    std::fprintf(stderr, "cannot link %s: %s\n", gameFileName, failed.message().c_str());
    std::abort();
  }
}

void OpenDisplay() {
  static bool opened = false;
  if (opened) return;
  opened = true;
  InstallHeadlessBackend();
  g_directDraw = CreateDisplayDevice();
  SetDisplayMode(800, 600, 16);
  g_primarySurface = GetFrontBuffer();
  g_backBuffer = GetBackBuffer();
  AttachScreenClipper(g_screenClipRect, 1);
}

void StartLikeTheGame() {
  // The pack's pictures are the same for every input: each is decoded once, however often a scene
  // loads its sheets.
  KeepLoadedBitmaps(true);
  // The real start-up, up to the end of the first frame; everything it loaded stays.
  if (!support::StartGameInProcess()) {
    std::fprintf(stderr, "the game does not start from the data pack %s\n", VANTORIC_DATA_DIR);
    std::abort();
  }
}

void ResetToStartState() {
  if (!support::PutStateBack(support::StartState())) {
    std::fprintf(stderr, "the start state does not load back\n");
    std::abort();
  }
}

namespace {

// The per-scene sheet slots, and the sheets each prepared scene keeps in them, slot by slot.
Surface** const kSceneSlots[] = {&g_sceneBackground, &g_sceneSheetA, &g_sceneSheetB, &g_sceneButtons, &g_sceneExtra};
using SceneSheets = std::array<Surface*, std::size(kSceneSlots)>;

std::map<int32_t, SceneSheets>& PreparedScenes();

void ReleasePreparedScenes() {
  for (auto& [scene, sheets] : PreparedScenes()) {
    for (Surface* sheet : sheets) ReleaseSurface(sheet);
  }
  PreparedScenes().clear();
}

// Made once and never destroyed, so that the sheets are released at exit while it still stands.
std::map<int32_t, SceneSheets>& PreparedScenes() {
  static auto* const prepared = [] {
    auto* made = new std::map<int32_t, SceneSheets>();
    std::atexit(ReleasePreparedScenes);
    return made;
  }();
  return *prepared;
}

}  // namespace

void RunPreparedFrame(int32_t scene, int32_t x, int32_t y) {
  // What other frames left in the slots belongs to no prepared scene.
  ReleaseSceneSurfaces();
  std::map<int32_t, SceneSheets>& prepared = PreparedScenes();
  const auto kept = prepared.find(scene);
  g_sceneId = scene;
  if (kept == prepared.end()) {
    g_sceneLoaded = 0;
  } else {
    for (size_t i = 0; i < kept->second.size(); ++i) *kSceneSlots[i] = kept->second[i];
    if (g_sceneLoaded == 0) g_sceneLoaded = 1;
    ++g_sheetChanges;
  }
  support::RunGameFrames(1, x, y);

  SceneSheets now;
  for (size_t i = 0; i < now.size(); ++i) now[i] = *kSceneSlots[i];
  if (g_sceneId == scene && g_sceneLoaded != 0) {
    prepared[scene] = now;
    for (Surface** slot : kSceneSlots) *slot = nullptr;
    return;
  }
  // The frame left the scene: the scene switch released its sheets, and what the slots hold now
  // (the next scene's, loaded by a later step of the same frame) is released here.
  prepared.erase(scene);
  ReleaseSceneSurfaces();
  g_sceneLoaded = 0;
}

void Fail(const char* what, const char* file, int line) {
  std::fprintf(stderr, "%s:%d: contract broken: %s\n", file, line, what);
  std::abort();
}

}  // namespace fuzz
