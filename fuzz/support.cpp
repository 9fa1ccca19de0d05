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

void Fail(const char* what, const char* file, int line) {
  std::fprintf(stderr, "%s:%d: contract broken: %s\n", file, line, what);
  std::abort();
}

}  // namespace fuzz
