// The game's file names on the disk: a name with backslashes and mixed capitals is found part by
// part without regard to case, below the working folder or the folders the program set; files are
// opened for reading only when they are regular files of a bounded size.
#include "platform/game_paths.h"

#include <dirent.h>
#include <fcntl.h>
#include <strings.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "platform/file_copies.h"
#include "platform/kept_files.h"
#include "platform/platform.h"

namespace {

std::vector<std::string> SplitComponents(const char* name) {
  std::vector<std::string> parts;
  std::string cur;
  for (const char* p = name; *p; ++p) {
    if (*p == '\\' || *p == '/') {
      if (!cur.empty()) parts.push_back(cur);
      cur.clear();
    } else {
      cur.push_back(*p);
    }
  }
  if (!cur.empty()) parts.push_back(cur);
  return parts;
}

}  // namespace

std::string JoinPath(const std::string& dir, const std::string& name) {
  if (dir.empty()) return name;
  if (dir.back() == '/') return dir + name;
  return dir + "/" + name;
}

bool SameName(const std::string& a, const std::string& b) { return ::strcasecmp(a.c_str(), b.c_str()) == 0; }

namespace {

int64_t g_fileSystemCalls = 0;

}  // namespace

void CountFileSystemCall() { ++g_fileSystemCalls; }

int64_t GameFileSystemCalls() { return g_fileSystemCalls; }

bool FindFolderEntry(const std::string& dir, const std::string& want, std::string* found) {
  struct stat st;
  const std::string exact = JoinPath(dir, want);
  CountFileSystemCall();
  if (::stat(exact.c_str(), &st) == 0) {
    *found = want;
    return true;
  }
  CountFileSystemCall();
  DIR* d = ::opendir(dir.empty() ? "." : dir.c_str());
  if (!d) return false;
  bool ok = false;
  while (dirent* e = ::readdir(d)) {
    if (::strcasecmp(e->d_name, want.c_str()) == 0) {
      *found = e->d_name;
      ok = true;
      break;
    }
  }
  ::closedir(d);
  return ok;
}

namespace {

// Where relative names are taken: empty (the working folder) unless the program set its folders.
struct GameFolders {
  std::string pack;
  std::string moved;  // the first part of the names that go elsewhere
  std::string movedTo;
  std::vector<std::string> keptInPack;  // names below `moved` that stay in the pack
};
GameFolders g_folders;

// The folder a name is taken in and the parts of the name below it.
struct PlacedName {
  std::string base;  // "" for the working folder, "/" for a name from the root
  std::vector<std::string> parts;
};

PlacedName Place(const char* gameFileName) {
  PlacedName placed{gameFileName[0] == '/' ? "/" : "", SplitComponents(gameFileName)};
  if (!placed.base.empty() || placed.parts.empty() || g_folders.pack.empty()) return placed;
  const std::vector<std::string>& parts = placed.parts;
  const auto keptInPack = [&](const std::string& kept) { return parts.size() == 2 && SameName(kept, parts[1]); };
  const std::vector<std::string>& kept = g_folders.keptInPack;
  const bool moved = SameName(parts[0], g_folders.moved) && std::none_of(kept.begin(), kept.end(), keptInPack);
  if (moved) {
    placed.base = g_folders.movedTo;
    placed.parts.erase(placed.parts.begin());
  } else {
    placed.base = g_folders.pack;
  }
  return placed;
}

// The name as it is spelt, with '/' between its parts.
std::string SpeltPath(const PlacedName& name) {
  std::string path = name.base;
  for (const std::string& part : name.parts) path = JoinPath(path, part);
  return path;
}

}  // namespace

std::string ResolveGamePath(const char* gameFileName) {
  if (!gameFileName) return std::string();
  const PlacedName name = Place(gameFileName);
  // Where the name exists as it is spelt, every part of it is found by its exact spelling, which
  // wins: one look-up instead of one for each part.
  std::string path = SpeltPath(name);
  struct stat st;
  CountFileSystemCall();
  if (!path.empty() && ::stat(path.c_str(), &st) == 0) return path;
  path = name.base;
  for (const std::string& part : name.parts) {
    std::string found;
    if (part == "." || part == ".." || !FindFolderEntry(path, part, &found)) found = part;
    path = JoinPath(path, found);
  }
  return path;
}

namespace {

const char* g_refusal = "";

// "cannot be read" and the system's cause: one text for each cause, kept for the program's run (a
// refusal is kept by its reader while other files are opened).
const char* CannotBeRead(int error) {
  static std::map<int, std::string> texts;
  if (error == ENOMEM) return "cannot be read (not enough memory)";
  std::string& text = texts[error];
  if (text.empty()) text = std::string("cannot be read (") + FileErrorWords(error) + ")";
  return text.c_str();
}

// Opens a file for reading without waiting on it (a FIFO or a device would block the open or
// every read): only a regular file of at most `maxBytes` bytes is taken.
FILE* OpenRegularFile(const std::string& path, int64_t maxBytes) {
  CountFileSystemCall();
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) {
    g_refusal = errno == ENOENT || errno == ENOTDIR ? "is missing" : CannotBeRead(errno);
    return nullptr;
  }
  struct stat st;
  const char* refusal = nullptr;
  if (::fstat(fd, &st) != 0) {
    refusal = CannotBeRead(errno);
  } else if (!S_ISREG(st.st_mode)) {
    refusal = "is not a regular file";
  } else if (st.st_size > maxBytes) {
    refusal = "is too large";
  } else {
    const int flags = ::fcntl(fd, F_GETFL);
    if (flags < 0 || ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) != 0) refusal = CannotBeRead(errno);
  }
  FILE* f = refusal ? nullptr : ::fdopen(fd, "rb");
  if (!f) {
    const int error = errno;
    ::close(fd);
    g_refusal = refusal ? refusal : CannotBeRead(error);
    return nullptr;
  }
  g_refusal = st.st_size == 0 ? "is empty" : "";
  return f;
}

}  // namespace

FILE* OpenRegularFileToRead(const std::string& path, int64_t maxBytes) { return OpenRegularFile(path, maxBytes); }

const char* FileErrorWords(int error) {
  switch (error) {
    case EMFILE: return "too many files are open";
    case ENFILE: return "too many files are open on the system";
    case ENOSPC:
    case EDQUOT: return "the disk is full";
    case EACCES:
    case EPERM: return "no permission";
    case EROFS: return "the disk is read-only";
    case EIO: return "the disk reported a fault";
    case ENOMEM: return "not enough memory";
    case EFBIG: return "the file would be larger than the system allows";
    default: return std::strerror(error);
  }
}

const char* GameFileRefusal() { return g_refusal; }

FILE* OpenGameFileToRead(const char* gameFileName, int64_t maxBytes) {
  if (!gameFileName) return nullptr;
  // A file that opens as it is spelt is the one the name resolves to (the exact spelling wins);
  // only a name spelt otherwise on the disk is looked up part by part.
  const std::string spelt = SpeltPath(Place(gameFileName));
  struct stat st;
  CountFileSystemCall();
  if (!spelt.empty() && ::stat(spelt.c_str(), &st) == 0) return OpenRegularFile(spelt, maxBytes);
  return OpenRegularFile(ResolveGamePath(gameFileName), maxBytes);
}

FILE* OpenGameFile(const char* gameFileName, const char* mode) {
  if (!gameFileName || !mode) return nullptr;
  if (!std::strpbrk(mode, "wa+")) return OpenGameFileToRead(gameFileName, INT64_MAX);
  // A file opened to be written may be one a copy was taken of.
  ForgetFileCopies();
  CountFileSystemCall();
  return std::fopen(ResolveGamePath(gameFileName).c_str(), mode);
}

void SetGameFileFolders(const std::string& pack, const std::string& movedFolder, const std::string& movedTo,
                        const std::vector<std::string>& keptInPack) {
  g_folders = GameFolders{pack, movedFolder, movedTo, keptInPack};
  ForgetFileCopies();
}

void ClearGameFileFolders() {
  g_folders = GameFolders{};
  ForgetFileCopies();
}

bool GameFileExists(const char* gameFileName) {
  struct stat st;
  CountFileSystemCall();
  return gameFileName && ::stat(ResolveGamePath(gameFileName).c_str(), &st) == 0;
}

bool MakeGameDirectory(const char* gameDirName) {
  struct stat st;
  const std::string path = ResolveGamePath(gameDirName);
  CountFileSystemCall();
  if (::stat(path.c_str(), &st) == 0) return S_ISDIR(st.st_mode);
  return ::mkdir(path.c_str(), 0755) == 0;
}
