#include <dirent.h>
#include <strings.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <string>
#include <vector>

#include "platform/platform.h"

static std::string JoinPath(const std::string& dir, const std::string& name);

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

// Finds an entry of dir whose name equals want without regard to case; the exact spelling wins.
bool FindEntry(const std::string& dir, const std::string& want, std::string* found) {
  struct stat st;
  const std::string exact = JoinPath(dir, want);
  if (::stat(exact.c_str(), &st) == 0) {
    *found = want;
    return true;
  }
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

}  // namespace

static std::string JoinPath(const std::string& dir, const std::string& name) {
  if (dir.empty()) return name;
  if (dir.back() == '/') return dir + name;
  return dir + "/" + name;
}

std::string ResolveGamePath(const char* gameFileName) {
  if (!gameFileName) return std::string();
  std::string path = gameFileName[0] == '/' ? "/" : "";
  for (const std::string& part : SplitComponents(gameFileName)) {
    std::string found;
    if (part == "." || part == ".." || !FindEntry(path, part, &found)) found = part;
    path = JoinPath(path, found);
  }
  return path;
}

FILE* OpenGameFile(const char* gameFileName, const char* mode) {
  if (!gameFileName || !mode) return nullptr;
  return std::fopen(ResolveGamePath(gameFileName).c_str(), mode);
}

bool GameFileExists(const char* gameFileName) {
  struct stat st;
  return gameFileName && ::stat(ResolveGamePath(gameFileName).c_str(), &st) == 0;
}

bool MakeGameDirectory(const char* gameDirName) {
  struct stat st;
  const std::string path = ResolveGamePath(gameDirName);
  if (::stat(path.c_str(), &st) == 0) return S_ISDIR(st.st_mode);
  return ::mkdir(path.c_str(), 0755) == 0;
}

static long long g_writeFaultAfter = -1;

void SetGameFileWriteFault(long long bytesBeforeFault) { g_writeFaultAfter = bytesBeforeFault; }

static void (*g_writeObserver)(const char*) = nullptr;

void SetGameFileWriteObserver(void (*observer)(const char* gameFileName)) { g_writeObserver = observer; }

bool WriteGameFileAtomic(const char* gameFileName, const void* data, size_t size) {
  if (!gameFileName) return false;
  const std::string path = ResolveGamePath(gameFileName);
  const std::string temp = path + ".tmp";
  FILE* f = std::fopen(temp.c_str(), "wb");
  if (!f) return false;
  size_t toWrite = size;
  if (g_writeFaultAfter >= 0 && static_cast<unsigned long long>(g_writeFaultAfter) < size) {
    toWrite = static_cast<size_t>(g_writeFaultAfter);
  }
  bool ok = toWrite == 0 || std::fwrite(data, 1, toWrite, f) == toWrite;
  ok = ok && toWrite == size;
  ok = (std::fflush(f) == 0) && ok;
  ok = (::fsync(::fileno(f)) == 0) && ok;
  ok = (std::fclose(f) == 0) && ok;
  if (!ok || std::rename(temp.c_str(), path.c_str()) != 0) {
    std::remove(temp.c_str());
    return false;
  }
  if (g_writeObserver) g_writeObserver(gameFileName);
  return true;
}
