#include "app/player_files.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>

#include "platform/platform.h"
#include "state/save_file.h"

#ifndef VANTORIC_INSTALLED_PACK_DIR
#define VANTORIC_INSTALLED_PACK_DIR "/usr/local/share/vantoric"
#endif
#ifndef VANTORIC_PACK_FROM_PROGRAM
#define VANTORIC_PACK_FROM_PROGRAM "../share/vantoric"
#endif

namespace {

namespace fs = std::filesystem;

// The game names its save folder "save"; the town's figures in it come with the pack.
constexpr char kSaveFolder[] = "save";
constexpr char kTownFiguresFile[] = "Personen.dat";
constexpr char kMissionFile[] = "Missionen.dat";
constexpr char kManifest[] = "datapack.manifest";

bool IsSet(const char* value) { return value && *value; }

std::string Join(const std::string& folder, const std::string& name) {
  return folder.empty() || folder.back() == '/' ? folder + name : folder + "/" + name;
}

bool IsFolder(const std::string& path) {
  struct stat st;
  return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// The entry of a folder whose name is `name` without regard to case (the exact spelling first);
// empty when there is none.
std::string EntryOf(const std::string& folder, const std::string& name) {
  std::string found;
  return FindFolderEntry(folder, name, &found) ? found : std::string();
}

// The largest file of the save folder: a save is 473,272 bytes.
constexpr size_t kMaxPlayerFileBytes = size_t{1} << 20;

// A regular file whole, or false; opened without waiting (a FIFO in a file's place is refused at
// once) and read no further than the largest file of the save folder.
bool ReadWhole(const std::string& path, std::string* bytes, struct stat* st) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) return false;
  bool ok = ::fstat(fd, st) == 0 && S_ISREG(st->st_mode);
  bytes->clear();
  char buffer[65536];
  while (ok && bytes->size() <= kMaxPlayerFileBytes) {
    const ssize_t got = ::read(fd, buffer, sizeof buffer);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) ok = false;
    if (got <= 0) break;
    bytes->append(buffer, static_cast<size_t>(got));
  }
  ::close(fd);
  return ok && bytes->size() <= kMaxPlayerFileBytes;
}

bool WriteAll(int fd, const std::string& bytes) {
  size_t at = 0;
  while (at < bytes.size()) {
    const ssize_t wrote = ::write(fd, bytes.data() + at, bytes.size() - at);
    if (wrote < 0 && errno == EINTR) continue;
    if (wrote <= 0) return false;
    at += static_cast<size_t>(wrote);
  }
  return true;
}

// A new file of these bytes and this time, never over one that is there: written whole into a
// temporary file, which is then linked under the name (a link fails where the name is taken).
bool WriteNewFile(const std::string& path, const std::string& bytes, const timespec& changed) {
  const std::string temp = path + ".tmp";
  const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) return false;
  const timespec times[2] = {changed, changed};
  bool ok = WriteAll(fd, bytes) && ::fsync(fd) == 0;
  ok = ::futimens(fd, times) == 0 && ok;
  ok = ::close(fd) == 0 && ok;
  ok = ok && ::link(temp.c_str(), path.c_str()) == 0;
  ::unlink(temp.c_str());
  return ok;
}

}  // namespace

const char kOldPlaceCopyNote[] = "copied-from-the-build-tree.txt";

std::string ProgramFolder() {
  std::error_code error;
  const fs::path program = fs::read_symlink("/proc/self/exe", error);
  return error ? std::string() : program.parent_path().string();
}

bool IsDataPack(const std::string& folder) {
  struct stat st;
  return !folder.empty() && ::stat(Join(folder, kManifest).c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

std::vector<std::string> PackPlaces(const char* packVariable, const std::string& programFolder) {
  if (IsSet(packVariable)) return {packVariable};
  std::vector<std::string> places;
  auto add = [&](const fs::path& place) {
    const std::string normal = place.lexically_normal().string();
    if (std::find(places.begin(), places.end(), normal) == places.end()) places.push_back(normal);
  };
  if (!programFolder.empty()) {
    add(fs::path(programFolder) / "data");
    add(fs::path(programFolder) / VANTORIC_PACK_FROM_PROGRAM);
  }
  add(VANTORIC_INSTALLED_PACK_DIR);
  return places;
}

std::string FindDataPack(const std::vector<std::string>& places) {
  for (const std::string& place : places) {
    if (IsDataPack(place)) return place;
  }
  return std::string();
}

std::string PlayerSaveFolder(const char* saveVariable, const char* xdgDataHome, const char* home) {
  if (IsSet(saveVariable)) return saveVariable;
  // The XDG rules: a relative XDG_DATA_HOME is not taken.
  if (IsSet(xdgDataHome) && xdgDataHome[0] == '/') return Join(Join(xdgDataHome, "vantoric"), kSaveFolder);
  std::string homeFolder = IsSet(home) ? home : "";
  if (homeFolder.empty()) {
    if (const passwd* account = ::getpwuid(::getuid()); account && IsSet(account->pw_dir)) homeFolder = account->pw_dir;
  }
  if (homeFolder.empty()) return std::string();
  return Join(Join(homeFolder, ".local/share/vantoric"), kSaveFolder);
}

bool MakeFolders(const std::string& folder) {
  if (folder.empty()) return false;
  std::string path = folder[0] == '/' ? "/" : "";
  for (const fs::path& part : fs::path(folder)) {
    const std::string name = part.string();
    if (name.empty() || name == "/") continue;
    path = Join(path, name);
    if (::mkdir(path.c_str(), 0700) != 0 && errno != EEXIST) return false;
  }
  return IsFolder(folder);
}

std::vector<std::vector<std::string>> PlayerFileGroups() {
  std::vector<std::vector<std::string>> groups;
  auto inFolder = [](const std::string& gameName) { return gameName.substr(gameName.find('\\') + 1); };
  for (int slot = 1; slot <= kSaveSlotCount; ++slot) {
    groups.push_back({inFolder(SlotFileName("save", slot)), inFolder(SlotFileName("name", slot))});
  }
  groups.push_back({kMissionFile});
  return groups;
}

PlayerFilesCopy CopyOldPlayerFiles(const std::string& oldFolder, const std::string& newFolder, FILE* log) {
  PlayerFilesCopy result;
  std::error_code error;
  if (!IsFolder(oldFolder) || !IsFolder(newFolder) || fs::equivalent(oldFolder, newFolder, error) ||
      !EntryOf(newFolder, kOldPlaceCopyNote).empty()) {
    return result;
  }
  const std::vector<std::vector<std::string>> groups = PlayerFileGroups();
  bool any = false;
  for (const auto& group : groups) {
    for (const std::string& name : group) any = any || !EntryOf(oldFolder, name).empty();
  }
  if (!any) return result;
  result.ran = true;
  for (const auto& group : groups) {
    bool held = false;
    for (const std::string& name : group) held = held || !EntryOf(newFolder, name).empty();
    for (const std::string& name : group) {
      const std::string from = EntryOf(oldFolder, name);
      if (from.empty()) continue;
      if (held) {
        result.kept.push_back(from);
        continue;
      }
      std::string bytes;
      struct stat st;
      const bool copied =
          ReadWhole(Join(oldFolder, from), &bytes, &st) && WriteNewFile(Join(newFolder, from), bytes, st.st_mtim);
      (copied ? result.copied : result.failed).push_back(from);
    }
  }
  auto list = [](const std::vector<std::string>& names) {
    std::string text;
    for (const std::string& name : names) text += " " + name;
    return text;
  };
  std::string note = "The player's files of " + oldFolder + " were copied here once:" + list(result.copied) + "\n";
  if (!result.kept.empty())
    note += "Left there, as this folder held a file of the same slot:" + list(result.kept) + "\n";
  // Without the note the copy runs again at the next start; a file that failed is tried again then.
  if (result.failed.empty()) {
    const timespec now{0, UTIME_NOW};
    if (!WriteNewFile(Join(newFolder, kOldPlaceCopyNote), note, now)) result.failed.push_back(kOldPlaceCopyNote);
  }
  if (log) {
    std::fprintf(log, "vantoric: the player's files now live in %s; from their old place %s\n", newFolder.c_str(),
                 oldFolder.c_str());
    if (!result.copied.empty())
      std::fprintf(log, "vantoric:   copied (the old files stay as they were):%s\n", list(result.copied).c_str());
    if (!result.kept.empty())
      std::fprintf(log, "vantoric:   not copied, the new folder holds that slot already:%s\n",
                   list(result.kept).c_str());
    if (!result.failed.empty())
      std::fprintf(log, "vantoric:   could not be copied (tried again at the next start):%s\n",
                   list(result.failed).c_str());
  }
  return result;
}

bool SetUpPlayerFiles(FILE* log) {
  const std::string program = ProgramFolder();
  const std::vector<std::string> places = PackPlaces(std::getenv("VANTORIC_PACK_DIR"), program);
  const std::string pack = FindDataPack(places);
  if (pack.empty()) {
    std::string text = std::string("vantoric: no data pack found (a folder holding ") + kManifest + "); looked in:\n";
    for (const std::string& place : places) text += "  " + place + "\n";
    text += "VANTORIC_PACK_DIR may name the folder of the pack.";
    ReportStartupRefusal(text.c_str(), log);
    return false;
  }
  const std::string save =
      PlayerSaveFolder(std::getenv("VANTORIC_SAVE_DIR"), std::getenv("XDG_DATA_HOME"), std::getenv("HOME"));
  if (save.empty()) {
    ReportStartupRefusal("vantoric: no home folder for the save folder; VANTORIC_SAVE_DIR may name one", log);
    return false;
  }
  if (!MakeFolders(save)) {
    const std::string why = std::strerror(errno);
    const std::string text =
        "vantoric: the save folder " + save + " could not be made (" + why + "); VANTORIC_SAVE_DIR may name another";
    ReportStartupRefusal(text.c_str(), log);
    return false;
  }
  // One game at a time on a save folder: a second one would share its journal and temporary files.
  // The lock comes before anything of the folder is read or written.
  std::string why;
  const GameFolderLock lock = LockGameFolder(save, &why);
  if (lock == GameFolderLock::kHeldByAnother) {
    ReportStartupRefusal(("Vantoric is already running with the saves in " + save).c_str(), log);
    return false;
  }
  if (lock == GameFolderLock::kUnavailable) {
    const std::string text = "vantoric: the save folder " + save + " cannot be locked (" + why +
                             "), and a second game on it would go unnoticed; VANTORIC_SAVE_DIR may name another";
    ReportStartupRefusal(text.c_str(), log);
    return false;
  }
  // The old place: the save folder of the build tree's pack, where the game kept the player's
  // files before they moved out of the build.
  const std::string buildPack = program.empty() ? std::string() : Join(program, "data");
  if (IsDataPack(buildPack)) CopyOldPlayerFiles(Join(buildPack, kSaveFolder), save, log);
  SetGameFileFolders(pack, kSaveFolder, save, {kTownFiguresFile});
  return true;
}
