#include "fuzz/support.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/frame.h"
#include "engine/input.h"
#include "engine/startup.h"
#include "engine/surfaces.h"
#include "platform/backend.h"
#include "platform/headless.h"
#include "platform/platform.h"
#include "state/save_file.h"

namespace fuzz {

namespace {

std::string g_folder;

void RemoveFolder() {
  if (g_folder.empty()) return;
  std::error_code ignored;
  std::filesystem::remove_all(g_folder, ignored);
}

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

  const char* base = std::getenv("TMPDIR");
  std::string pattern = std::string(base && *base ? base : "/tmp") + "/vantoric-fuzz-XXXXXX";
  if (!mkdtemp(pattern.data())) {
    std::perror("mkdtemp");
    std::abort();
  }
  g_folder = pattern;
  std::atexit(RemoveFolder);
  for (const char* dir : {"Grafik", "Sound", "text", "avi"}) {
    const std::string at = g_folder + "/" + dir;
    if (withDataPack) {
      std::filesystem::create_directory_symlink(std::string(VANTORIC_DATA_DIR) + "/" + dir, at);
    } else {
      std::filesystem::create_directory(at);
    }
  }
  std::filesystem::create_directory(g_folder + "/save");
  std::filesystem::create_directory(g_folder + "/fuzz");
  if (withDataPack) {
    std::error_code missing;
    std::filesystem::copy(std::string(VANTORIC_DATA_DIR) + "/save", g_folder + "/save",
                          std::filesystem::copy_options::recursive, missing);
  }
  if (chdir(g_folder.c_str()) != 0) {
    std::perror("chdir");
    std::abort();
  }
  return 0;
}

void WriteGameFile(const char* gameFileName, const uint8_t* data, size_t size) {
  FILE* f = std::fopen(HostPath(gameFileName).c_str(), "wb");
  if (!f || (size > 0 && std::fwrite(data, 1, size, f) != size) || std::fclose(f) != 0) {
    std::fprintf(stderr, "cannot write %s\n", gameFileName);
    std::abort();
  }
}

void WriteGameFile(const char* gameFileName, const std::vector<uint8_t>& bytes) {
  WriteGameFile(gameFileName, bytes.data(), bytes.size());
}

void RemoveGameFile(const char* gameFileName) { std::remove(HostPath(gameFileName).c_str()); }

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
  static bool started = false;
  if (started) return;
  started = true;
  InstallHeadlessBackend();
  // The real start-up, up to the end of the first frame; everything it loaded stays.
  GetHeadlessControl()->SetFrameLimit(1);
  if (WinMain(nullptr, nullptr, "", 1) != 0 || !g_backBuffer || !g_commonSheet) {
    std::fprintf(stderr, "the game does not start from the data pack %s\n", VANTORIC_DATA_DIR);
    std::abort();
  }
  GetHeadlessControl()->SetFrameLimit(0);
  StartState();
}

const std::vector<uint8_t>& StartState() {
  static const std::vector<uint8_t> state = BuildSaveImage(true);
  return state;
}

void ResetToStartState() {
  if (!ApplySaveImage(StartState().data(), StartState().size(), true)) {
    std::fprintf(stderr, "the start state does not load back\n");
    std::abort();
  }
  ReleaseSceneSurfaces();
  g_sceneLoaded = 0;
  g_leftClick = g_rightClick = 0;
}

void RunGameFrames(int count, int32_t x, int32_t y) {
  g_mouseX = x;
  g_mouseY = y;
  for (int i = 0; i < count; ++i) {
    RunFrame();
    NotifyFrameRan();
  }
}

void Fail(const char* what, const char* file, int line) {
  std::fprintf(stderr, "%s:%d: contract broken: %s\n", file, line, what);
  std::abort();
}

}  // namespace fuzz
