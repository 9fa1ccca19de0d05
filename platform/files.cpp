#include <dirent.h>
#include <fcntl.h>
#include <strings.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/platform.h"
#include "platform/text_lines.h"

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

static std::string JoinPath(const std::string& dir, const std::string& name) {
  if (dir.empty()) return name;
  if (dir.back() == '/') return dir + name;
  return dir + "/" + name;
}

bool FindFolderEntry(const std::string& dir, const std::string& want, std::string* found) {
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

namespace {

// Where relative names are taken: empty (the working folder) unless the program set its folders.
struct GameFolders {
  std::string pack;
  std::string moved;        // the first part of the names that go elsewhere
  std::string movedTo;
  std::vector<std::string> keptInPack;  // names below `moved` that stay in the pack
};
GameFolders g_folders;

bool SameName(const std::string& a, const std::string& b) { return ::strcasecmp(a.c_str(), b.c_str()) == 0; }

// The folder a name is taken in and the parts of the name below it.
struct PlacedName {
  std::string base;  // "" for the working folder, "/" for a name from the root
  std::vector<std::string> parts;
};

PlacedName Place(const char* gameFileName) {
  PlacedName placed{gameFileName[0] == '/' ? "/" : "", SplitComponents(gameFileName)};
  if (!placed.base.empty() || placed.parts.empty() || g_folders.pack.empty()) return placed;
  const std::vector<std::string>& parts = placed.parts;
  const auto keptInPack = [&](const std::string& kept) {
    return parts.size() == 2 && SameName(kept, parts[1]);
  };
  const std::vector<std::string>& kept = g_folders.keptInPack;
  const bool moved = SameName(parts[0], g_folders.moved) &&
                     std::none_of(kept.begin(), kept.end(), keptInPack);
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
  if (!path.empty() && ::stat(path.c_str(), &st) == 0) return path;
  path = name.base;
  for (const std::string& part : name.parts) {
    std::string found;
    if (part == "." || part == ".." || !FindFolderEntry(path, part, &found)) found = part;
    path = JoinPath(path, found);
  }
  return path;
}

FILE* OpenGameFile(const char* gameFileName, const char* mode) {
  if (!gameFileName || !mode) return nullptr;
  // A file opened for reading alone that opens as it is spelt is the one the name resolves to (the
  // exact spelling wins); only a name spelt otherwise on the disk is looked up part by part.
  if (!std::strpbrk(mode, "wa+")) {
    const std::string spelt = SpeltPath(Place(gameFileName));
    if (FILE* f = spelt.empty() ? nullptr : std::fopen(spelt.c_str(), mode)) return f;
  }
  return std::fopen(ResolveGamePath(gameFileName).c_str(), mode);
}

namespace {

struct FileCopy {
  std::string path;  // as resolved when the copy was taken
  dev_t device = 0;
  ino_t inode = 0;
  off_t size = 0;
  timespec changed{};
  std::shared_ptr<const std::string> bytes;
};

// An open reading of a copy: it keeps the copy alive until it is closed, so that a copy taken again
// (or the whole store cleared) never pulls the bytes from under a file still open. The stream's
// buffer is part of it: the C library would otherwise allocate (and fill) a buffer of several
// kilobytes for every opening, and a scene opens its text files every frame to read a few lines.
struct CopyReader {
  std::shared_ptr<const std::string> bytes;
  size_t at = 0;
  char buffer[1024];
};

ssize_t ReadCopy(void* cookie, char* buffer, size_t size) {
  auto* reader = static_cast<CopyReader*>(cookie);
  const size_t n = std::min(size, reader->bytes->size() - reader->at);
  std::memcpy(buffer, reader->bytes->data() + reader->at, n);
  reader->at += n;
  return static_cast<ssize_t>(n);
}

int SeekCopy(void* cookie, off64_t* offset, int whence) {
  auto* reader = static_cast<CopyReader*>(cookie);
  const int64_t size = static_cast<int64_t>(reader->bytes->size());
  const int64_t base =
      whence == SEEK_SET ? 0 : whence == SEEK_CUR ? static_cast<int64_t>(reader->at) : size;
  const int64_t to = base + *offset;
  if (to < 0 || to > size) return -1;
  reader->at = static_cast<size_t>(to);
  *offset = to;
  return 0;
}

int CloseCopy(void* cookie) {
  delete static_cast<CopyReader*>(cookie);
  return 0;
}

bool SameFile(const struct stat& st, const FileCopy& copy) {
  return st.st_dev == copy.device && st.st_ino == copy.inode && st.st_size == copy.size &&
         st.st_mtim.tv_sec == copy.changed.tv_sec && st.st_mtim.tv_nsec == copy.changed.tv_nsec;
}

// Reads a whole regular file and the state it was read in; false when it cannot be read or
// changed while it was read.
bool TakeCopy(const std::string& path, FileCopy* copy) {
  FILE* f = std::fopen(path.c_str(), "rb");
  if (!f) return false;
  struct stat before;
  if (::fstat(::fileno(f), &before) != 0 || !S_ISREG(before.st_mode)) {
    std::fclose(f);
    return false;
  }
  // Read straight into a string of the file's size; a file that grew meanwhile is read on to its
  // end (and then refused below, as one that changed).
  std::string bytes(static_cast<size_t>(before.st_size), '\0');
  size_t have = std::fread(bytes.data(), 1, bytes.size(), f);
  bytes.resize(have);
  if (have == static_cast<size_t>(before.st_size)) {
    char chunk[4096];
    size_t got = 0;
    while ((got = std::fread(chunk, 1, sizeof chunk, f)) > 0) bytes.append(chunk, got);
  }
  const bool failed = std::ferror(f) != 0;
  std::fclose(f);
  if (failed || static_cast<off_t>(bytes.size()) != before.st_size) return false;
  copy->path = path;
  copy->device = before.st_dev;
  copy->inode = before.st_ino;
  copy->size = before.st_size;
  copy->changed = before.st_mtim;
  copy->bytes = std::make_shared<const std::string>(std::move(bytes));
  return true;
}

constexpr size_t kMaxFileCopies = 256;

// A file changed less than this long ago is read from the disk each time: a change within the
// file system's clock step (a few milliseconds) need not change the file's time, so only a file
// that has stood still for longer is known to show any later change in its time.
constexpr int64_t kSettledNs = 2'000'000'000;

bool Settled(const struct stat& st) {
  timespec now{};
  if (::clock_gettime(CLOCK_REALTIME, &now) != 0) return false;
  const int64_t age = (int64_t{now.tv_sec} - st.st_mtim.tv_sec) * 1'000'000'000 +
                      (now.tv_nsec - st.st_mtim.tv_nsec);
  return age >= kSettledNs;
}

// The copies by game file name.
std::unordered_map<std::string, FileCopy> g_copies;

}  // namespace

void SetGameFileFolders(const std::string& pack, const std::string& movedFolder, const std::string& movedTo,
                        const std::vector<std::string>& keptInPack) {
  g_folders = GameFolders{pack, movedFolder, movedTo, keptInPack};
  g_copies.clear();
}

void ClearGameFileFolders() {
  g_folders = GameFolders{};
  g_copies.clear();
}

FILE* OpenGameFileForReading(const char* gameFileName) {
  if (!gameFileName) return nullptr;
  std::unordered_map<std::string, FileCopy>& copies = g_copies;
  auto it = copies.find(gameFileName);
  struct stat st;
  if (it == copies.end() || ::stat(it->second.path.c_str(), &st) != 0 ||
      !SameFile(st, it->second)) {
    // New, gone, or changed: resolved again (the working folder may have changed too).
    if (it != copies.end()) copies.erase(it);
    const std::string path = ResolveGamePath(gameFileName);
    FileCopy copy;
    if (::stat(path.c_str(), &st) != 0 || !Settled(st) || !TakeCopy(path, &copy) ||
        copy.bytes->empty() || !SameFile(st, copy)) {
      return std::fopen(path.c_str(), "r");
    }
    if (copies.size() >= kMaxFileCopies) copies.clear();
    it = copies.emplace(gameFileName, std::move(copy)).first;
  }
  auto* reader = new CopyReader{it->second.bytes, 0, {}};
  const cookie_io_functions_t io{ReadCopy, nullptr, SeekCopy, CloseCopy};
  FILE* f = ::fopencookie(reader, "r", io);
  if (!f) {
    delete reader;
    return nullptr;
  }
  std::setvbuf(f, reader->buffer, _IOFBF, sizeof reader->buffer);
  return f;
}

// Nothing else reads the file while a line is read, so the stream is read unlocked. The scenes
// read thousands of lines a frame (skipping to a line is reading every line before it), so the
// loop lives here, in the layer the fuzz programs build without comparison tracing, and with the C
// library whose stream buffer is open to it (glibc's), the characters before the next line break
// or CR are taken from the buffer as one run; a line break, a CR and a refill of the buffer go
// character by character as before, so the lines, the position and the end-of-file mark come out
// as from the plain loop.
int32_t ReadTextFileLine(FILE* file, char* buffer, int32_t bytes) {
  int32_t length = 0;
  while (length < bytes - 1) {
#ifdef __GLIBC__
    const char* from = file->_IO_read_ptr;
    const char* end = file->_IO_read_end;
    if (from < end) {
      const size_t room = static_cast<size_t>(bytes - 1 - length);
      const size_t available = static_cast<size_t>(end - from);
      size_t run = available < room ? available : room;
      if (const void* lf = std::memchr(from, '\n', run)) run = static_cast<size_t>(static_cast<const char*>(lf) - from);
      if (const void* cr = std::memchr(from, '\r', run)) run = static_cast<size_t>(static_cast<const char*>(cr) - from);
      std::memcpy(buffer + length, from, run);
      file->_IO_read_ptr += run;
      length += static_cast<int32_t>(run);
      if (length >= bytes - 1) break;
      if (file->_IO_read_ptr >= end) continue;  // the buffer is used up: the next character refills it
      if (*file->_IO_read_ptr == '\n') {
        ++file->_IO_read_ptr;
        buffer[length++] = '\n';
        break;
      }
    }
#endif
    int c = getc_unlocked(file);
    if (c == EOF) break;
    if (c == '\r') {
      const int next = getc_unlocked(file);
      if (next == '\n') {
        c = '\n';
      } else if (next != EOF) {
        std::ungetc(next, file);
      }
    }
    buffer[length++] = static_cast<char>(c);
    if (c == '\n') break;
  }
  buffer[length] = '\0';
  return length;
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

namespace {

// The fault a test asked for: the step of the next writes that fails, and whether the program
// "dies" there, leaving everything as it stands.
int g_faultStep = -1;
bool g_faultIsCrash = false;
int g_stepsTaken = 0;
bool g_crashed = false;

// Counts one step of a write; true when it is the step a test makes fail, which then is not done.
bool Faulted() {
  if (g_crashed) return true;
  if (g_faultStep < 0 || g_stepsTaken++ != g_faultStep) return false;
  g_crashed = g_faultIsCrash;
  return true;
}

const char kJournalName[] = "commit.journal";
const char kJournalEnd[] = "end";
const char kTempSuffix[] = ".tmp";
const char kOldSuffix[] = ".old";

std::string FolderOf(const std::string& path) {
  const size_t slash = path.rfind('/');
  return slash == std::string::npos ? std::string(".") : path.substr(0, slash + 1);
}

std::string NameOf(const std::string& path) {
  const size_t slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

bool Exists(const std::string& path) {
  struct stat st;
  return ::lstat(path.c_str(), &st) == 0;
}

// A renamed or removed entry is on the disk once its folder is.
bool SyncFolder(const std::string& folder) {
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY);
  if (fd < 0) return false;
  const bool ok = ::fsync(fd) == 0;
  return ::close(fd) == 0 && ok;
}

bool WriteAll(int fd, const void* data, size_t size) {
  const auto* bytes = static_cast<const uint8_t*>(data);
  while (size > 0) {
    const ssize_t wrote = ::write(fd, bytes, size);
    if (wrote < 0 && errno == EINTR) continue;
    if (wrote <= 0) return false;
    bytes += wrote;
    size -= static_cast<size_t>(wrote);
  }
  return true;
}

// Writes a whole file and puts it on the disk: open, write, sync and close, each a step. The write
// that a test makes fail stops half way, as a full disk or a crash would leave it.
bool WriteWholeFile(const std::string& path, const void* data, size_t size, bool withFault) {
  const int fd = Faulted() ? -1 : ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
  if (fd < 0) return false;
  size_t toWrite = size;
  if (withFault && g_writeFaultAfter >= 0 && static_cast<unsigned long long>(g_writeFaultAfter) < size) {
    toWrite = static_cast<size_t>(g_writeFaultAfter);
  }
  const bool writeFaulted = Faulted();
  if (writeFaulted) toWrite = std::min(toWrite, size / 2);
  bool ok = WriteAll(fd, data, toWrite) && toWrite == size && !writeFaulted;
  ok = ok && !Faulted() && ::fsync(fd) == 0;
  const bool closeFaulted = ok && Faulted();
  // The descriptor goes in every case, as it would at a crash.
  const bool closed = ::close(fd) == 0;
  return ok && !closeFaulted && closed;
}

struct CommitFile {
  std::string path;  // the file as resolved
  std::string temp;
  std::string old;
  bool hadOld = false;   // an earlier file was there and is kept as `old` while the commit runs
  bool movedOld = false;
  bool placed = false;   // the temporary file was renamed into place
};

// Undoes a commit that failed part way: what was placed is taken back, what was moved aside is
// put back, and the temporary files and the journal go.
void RollBack(std::vector<CommitFile>& files, const std::string& journal) {
  for (auto it = files.rbegin(); it != files.rend(); ++it) {
    if (it->movedOld) {
      std::rename(it->old.c_str(), it->path.c_str());
    } else if (it->placed) {
      std::remove(it->path.c_str());
    }
    std::remove(it->temp.c_str());
  }
  if (!journal.empty()) std::remove(journal.c_str());
  if (!files.empty()) SyncFolder(FolderOf(files.front().path));
}

// The names a journal lists, when it is whole (its last line is the end mark).
bool ReadJournal(const std::string& path, std::vector<std::string>* names) {
  FILE* f = std::fopen(path.c_str(), "rb");
  if (!f) return false;
  std::string text;
  char buffer[512];
  size_t got = 0;
  while ((got = std::fread(buffer, 1, sizeof buffer, f)) > 0 && text.size() < 65536) text.append(buffer, got);
  std::fclose(f);
  std::string line;
  bool ended = false;
  for (char c : text) {
    if (c != '\n') {
      line.push_back(c);
      continue;
    }
    if (ended) return false;
    if (line == kJournalEnd) {
      ended = true;
    } else if (line.empty() || line.find('/') != std::string::npos || line == "." || line == "..") {
      return false;
    } else {
      names->push_back(line);
    }
    line.clear();
  }
  return ended && line.empty();
}

bool EndsWith(const std::string& text, const char* suffix) {
  const size_t n = std::strlen(suffix);
  return text.size() > n && text.compare(text.size() - n, n, suffix) == 0;
}

}  // namespace

void SetGameFileStepFault(int step, bool crash) {
  g_faultStep = step;
  g_faultIsCrash = crash;
  g_stepsTaken = 0;
  g_crashed = false;
}

bool WriteGameFilesTogether(const GameFileContent* contents, int count) {
  if (!contents || count < 1 || g_crashed) return false;
  std::vector<CommitFile> files(static_cast<size_t>(count));
  for (int i = 0; i < count; ++i) {
    if (!contents[i].gameFileName) return false;
    CommitFile& file = files[static_cast<size_t>(i)];
    file.path = ResolveGamePath(contents[i].gameFileName);
    file.temp = file.path + kTempSuffix;
    file.old = file.path + kOldSuffix;
    if (FolderOf(file.path) != FolderOf(files.front().path)) return false;
  }
  const std::string folder = FolderOf(files.front().path);

  // 1. Every new content into its temporary file, whole and on the disk.
  for (int i = 0; i < count; ++i) {
    if (WriteWholeFile(files[static_cast<size_t>(i)].temp, contents[i].data, contents[i].size, true)) continue;
    if (!g_crashed) RollBack(files, std::string());
    return false;
  }
  // 2. With more than one file, the journal: from here on the commit is finished at start-up
  // should the program stop part way.
  std::string journal;
  if (count > 1) {
    journal = JoinPath(folder, kJournalName);
    std::string text;
    for (const CommitFile& file : files) text += NameOf(file.path) + "\n";
    text += std::string(kJournalEnd) + "\n";
    if (!WriteWholeFile(journal, text.data(), text.size(), false) || Faulted() || !SyncFolder(folder)) {
      if (!g_crashed) RollBack(files, journal);
      return false;
    }
  }
  // 3. The files into place in the given order, each earlier one kept aside until all are.
  for (CommitFile& file : files) {
    file.hadOld = count > 1 && Exists(file.path);
    if (file.hadOld) {
      file.movedOld = !Faulted() && std::rename(file.path.c_str(), file.old.c_str()) == 0;
      if (!file.movedOld) break;
    }
    file.placed = !Faulted() && std::rename(file.temp.c_str(), file.path.c_str()) == 0;
    if (!file.placed) break;
  }
  const bool allPlaced = files.back().placed;
  if (g_crashed) return false;
  if (!allPlaced || Faulted() || !SyncFolder(folder)) {
    if (!g_crashed) RollBack(files, journal);
    return false;
  }
  // 4. Done: the journal goes first, then what was kept aside.
  if (!journal.empty()) {
    if (Faulted() || std::remove(journal.c_str()) != 0) {
      if (!g_crashed) RollBack(files, journal);
      return false;
    }
    for (CommitFile& file : files) {
      if (file.movedOld) std::remove(file.old.c_str());
    }
  }
  if (g_writeObserver) {
    for (int i = 0; i < count; ++i) g_writeObserver(contents[i].gameFileName);
  }
  return true;
}

bool WriteGameFileAtomic(const char* gameFileName, const void* data, size_t size) {
  const GameFileContent content{gameFileName, data, size};
  return WriteGameFilesTogether(&content, 1);
}

void RecoverGameFiles(const char* gameDirName) {
  const std::string folder = ResolveGamePath(gameDirName);
  const std::string journal = JoinPath(folder, kJournalName);
  std::vector<std::string> names;
  if (ReadJournal(journal, &names)) {
    // The temporary files of a whole journal are complete: what is left of them goes into place.
    for (const std::string& name : names) {
      const std::string path = JoinPath(folder, name);
      if (Exists(path + kTempSuffix)) std::rename((path + kTempSuffix).c_str(), path.c_str());
    }
    SyncFolder(folder);
  }
  std::remove(journal.c_str());
  DIR* d = ::opendir(folder.empty() ? "." : folder.c_str());
  if (!d) return;
  std::vector<std::string> leftovers;
  while (dirent* e = ::readdir(d)) {
    const std::string name = e->d_name;
    if (EndsWith(name, kTempSuffix) || EndsWith(name, kOldSuffix)) leftovers.push_back(name);
  }
  ::closedir(d);
  for (const std::string& name : leftovers) std::remove(JoinPath(folder, name).c_str());
  SyncFolder(folder);
}
