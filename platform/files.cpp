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
  std::string moved;  // the first part of the names that go elsewhere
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

// Opens a file for reading without waiting on it (a FIFO or a device would block the open or
// every read): only a regular file of at most `maxBytes` bytes is taken.
FILE* OpenRegularFile(const std::string& path, int64_t maxBytes) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) {
    g_refusal = errno == ENOENT || errno == ENOTDIR ? "is missing" : "cannot be read";
    return nullptr;
  }
  struct stat st;
  const char* refusal = nullptr;
  if (::fstat(fd, &st) != 0) {
    refusal = "cannot be read";
  } else if (!S_ISREG(st.st_mode)) {
    refusal = "is not a regular file";
  } else if (st.st_size > maxBytes) {
    refusal = "is too large";
  } else {
    const int flags = ::fcntl(fd, F_GETFL);
    if (flags < 0 || ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) != 0) refusal = "cannot be read";
  }
  FILE* f = refusal ? nullptr : ::fdopen(fd, "rb");
  if (!f) {
    ::close(fd);
    g_refusal = refusal ? refusal : "cannot be read";
    return nullptr;
  }
  g_refusal = st.st_size == 0 ? "is empty" : "";
  return f;
}

}  // namespace

FILE* OpenRegularFileToRead(const std::string& path, int64_t maxBytes) { return OpenRegularFile(path, maxBytes); }

const char* GameFileRefusal() { return g_refusal; }

FILE* OpenGameFileToRead(const char* gameFileName, int64_t maxBytes) {
  if (!gameFileName) return nullptr;
  // A file that opens as it is spelt is the one the name resolves to (the exact spelling wins);
  // only a name spelt otherwise on the disk is looked up part by part.
  const std::string spelt = SpeltPath(Place(gameFileName));
  struct stat st;
  if (!spelt.empty() && ::stat(spelt.c_str(), &st) == 0) return OpenRegularFile(spelt, maxBytes);
  return OpenRegularFile(ResolveGamePath(gameFileName), maxBytes);
}

FILE* OpenGameFile(const char* gameFileName, const char* mode) {
  if (!gameFileName || !mode) return nullptr;
  if (!std::strpbrk(mode, "wa+")) return OpenGameFileToRead(gameFileName, INT64_MAX);
  return std::fopen(ResolveGamePath(gameFileName).c_str(), mode);
}

namespace {

// The bytes of a copy and, once a reading skips lines in it, where the lines of a given width
// start: the reads of ReadTextFileLine from the start to the end, one after another.
struct CopyBytes {
  std::string bytes;
  mutable int32_t indexedWidth = 0;
  mutable std::vector<size_t> starts;  // the position of each read; the last is the file's end
  mutable bool lastReadEnds = false;   // the read before the end runs into the end of the file
};

struct FileCopy {
  std::string path;  // as resolved when the copy was taken
  dev_t device = 0;
  ino_t inode = 0;
  off_t size = 0;
  timespec changed{};
  std::shared_ptr<const CopyBytes> bytes;
};

// An open reading of a copy: it keeps the copy alive until it is closed, so that a copy taken again
// (or the whole store cleared) never pulls the bytes from under a file still open. The stream's
// buffer is part of it: the C library would otherwise allocate (and fill) a buffer of several
// kilobytes for every opening, and a scene opens its text files every frame to read a few lines.
struct CopyReader {
  std::shared_ptr<const CopyBytes> bytes;
  size_t at = 0;
  FILE* stream = nullptr;
  char buffer[1024];
};

// The readings of copies open now, by their streams.
std::unordered_map<const FILE*, CopyReader*> g_copyReaders;

ssize_t ReadCopy(void* cookie, char* buffer, size_t size) {
  auto* reader = static_cast<CopyReader*>(cookie);
  const std::string& bytes = reader->bytes->bytes;
  const size_t n = std::min(size, bytes.size() - reader->at);
  // NOLINTNEXTLINE(bugprone-not-null-terminated-result): a read of raw bytes, not of a string
  std::memcpy(buffer, bytes.data() + reader->at, n);
  reader->at += n;
  return static_cast<ssize_t>(n);
}

int SeekCopy(void* cookie, off64_t* offset, int whence) {
  auto* reader = static_cast<CopyReader*>(cookie);
  const int64_t size = static_cast<int64_t>(reader->bytes->bytes.size());
  const int64_t base = whence == SEEK_SET ? 0 : whence == SEEK_CUR ? static_cast<int64_t>(reader->at) : size;
  const int64_t to = base + *offset;
  if (to < 0 || to > size) return -1;
  reader->at = static_cast<size_t>(to);
  *offset = to;
  return 0;
}

int CloseCopy(void* cookie) {
  auto* reader = static_cast<CopyReader*>(cookie);
  g_copyReaders.erase(reader->stream);
  delete reader;
  return 0;
}

bool SameFile(const struct stat& st, const FileCopy& copy) {
  return st.st_dev == copy.device && st.st_ino == copy.inode && st.st_size == copy.size &&
         st.st_mtim.tv_sec == copy.changed.tv_sec && st.st_mtim.tv_nsec == copy.changed.tv_nsec;
}

// The largest file a copy is taken of: the pack's texts are a few hundred kilobytes.
constexpr int64_t kMaxCopyBytes = int64_t{16} << 20;

// Reads a whole regular file and the state it was read in; false when it cannot be read or
// changed while it was read.
bool TakeCopy(const std::string& path, FileCopy* copy) {
  FILE* f = OpenRegularFile(path, kMaxCopyBytes);
  if (!f) return false;
  struct stat before;
  if (::fstat(::fileno(f), &before) != 0) {
    std::fclose(f);
    return false;
  }
  // Read straight into a string of the file's size and one byte more: a file that grew meanwhile
  // is refused below, as one that changed.
  auto bytes = std::make_shared<CopyBytes>();
  bytes->bytes.assign(static_cast<size_t>(before.st_size) + 1, '\0');
  const size_t have = std::fread(bytes->bytes.data(), 1, bytes->bytes.size(), f);
  bytes->bytes.resize(have);
  const bool failed = std::ferror(f) != 0;
  std::fclose(f);
  if (failed || static_cast<off_t>(have) != before.st_size) return false;
  copy->path = path;
  copy->device = before.st_dev;
  copy->inode = before.st_ino;
  copy->size = before.st_size;
  copy->changed = before.st_mtim;
  copy->bytes = std::move(bytes);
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
  const int64_t age = (int64_t{now.tv_sec} - st.st_mtim.tv_sec) * 1'000'000'000 + (now.tv_nsec - st.st_mtim.tv_nsec);
  return age >= kSettledNs;
}

// The copies by game file name.
std::unordered_map<std::string, FileCopy> g_copies;

// One read of a line from `at` in `text`, as the reading one character at a time takes it: at most
// bytes - 1 characters up to and including the line break, a CR right before an LF taken as the LF
// alone. Gives the position after the read; `ranIntoEnd` tells whether it looked past the last
// byte (the stream's end-of-file mark).
size_t ReadLineAt(const std::string& text, size_t at, int32_t bytes, char* buffer, int32_t* length, bool* ranIntoEnd) {
  const size_t size = text.size();
  const char* data = text.data();
  int32_t n = 0;
  *ranIntoEnd = false;
  while (n < bytes - 1) {
    if (at >= size) {
      *ranIntoEnd = true;
      break;
    }
    // The characters before the next LF or CR as one run.
    size_t run = std::min(size - at, static_cast<size_t>(bytes - 1 - n));
    if (const void* lf = std::memchr(data + at, '\n', run))
      run = static_cast<size_t>(static_cast<const char*>(lf) - (data + at));
    if (const void* cr = std::memchr(data + at, '\r', run))
      run = static_cast<size_t>(static_cast<const char*>(cr) - (data + at));
    if (buffer) std::memcpy(buffer + n, data + at, run);
    n += static_cast<int32_t>(run);
    at += run;
    if (n >= bytes - 1 || at >= size) continue;
    char c = data[at++];
    if (c == '\r') {
      if (at >= size) {
        *ranIntoEnd = true;  // the look for an LF after it met the end
      } else if (data[at] == '\n') {
        c = '\n';
        ++at;
      }
    }
    if (buffer) buffer[n] = c;
    ++n;
    if (c == '\n') break;
  }
  if (buffer) buffer[n] = '\0';
  if (length) *length = n;
  return at;
}

// Where the reads of `bytes`-wide lines start in the copy, taken once for each width asked.
const CopyBytes& LineStarts(const CopyBytes& copy, int32_t bytes) {
  if (copy.indexedWidth == bytes) return copy;
  copy.starts.clear();
  copy.lastReadEnds = false;
  size_t at = 0;
  copy.starts.push_back(0);
  while (at < copy.bytes.size()) {
    bool ranIntoEnd = false;
    const size_t next = ReadLineAt(copy.bytes, at, bytes, nullptr, nullptr, &ranIntoEnd);
    if (next == at) break;  // a width of one byte reads nothing
    at = next;
    copy.starts.push_back(at);
    copy.lastReadEnds = ranIntoEnd;
  }
  copy.indexedWidth = bytes;
  return copy;
}

CopyReader* ReaderOf(FILE* file) {
  const auto it = g_copyReaders.find(file);
  return it == g_copyReaders.end() ? nullptr : it->second;
}

// Puts a reading of a copy at `at`, with the end-of-file mark when a read ran into the end.
void PlaceReading(FILE* file, size_t at, bool ranIntoEnd) {
  std::fseek(file, static_cast<long>(at), SEEK_SET);
  if (ranIntoEnd) (void)getc_unlocked(file);  // at the end: sets the mark, as the read did
}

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
  if (it == copies.end() || ::stat(it->second.path.c_str(), &st) != 0 || !SameFile(st, it->second)) {
    // New, gone, or changed: resolved again (the working folder may have changed too).
    if (it != copies.end()) copies.erase(it);
    const std::string path = ResolveGamePath(gameFileName);
    FileCopy copy;
    if (::stat(path.c_str(), &st) != 0 || !Settled(st) || !TakeCopy(path, &copy) || copy.bytes->bytes.empty() ||
        !SameFile(st, copy)) {
      return OpenRegularFile(path, kMaxCopyBytes);
    }
    if (copies.size() >= kMaxFileCopies) copies.clear();
    it = copies.emplace(gameFileName, std::move(copy)).first;
  }
  auto* reader = new CopyReader{it->second.bytes, 0, nullptr, {}};
  const cookie_io_functions_t io{ReadCopy, nullptr, SeekCopy, CloseCopy};
  FILE* f = ::fopencookie(reader, "r", io);
  if (!f) {
    delete reader;
    return nullptr;
  }
  reader->stream = f;
  g_copyReaders[f] = reader;
  std::setvbuf(f, reader->buffer, _IOFBF, sizeof reader->buffer);
  return f;
}

// Nothing else reads the file while a line is read, so the stream is read unlocked. A reading of a
// copy in memory takes the line from the copy at the stream's place and moves the stream past it;
// any other stream is read one character at a time.
int32_t ReadTextFileLine(FILE* file, char* buffer, int32_t bytes) {
  if (CopyReader* reader = ReaderOf(file); reader && !std::feof(file)) {
    const long at = std::ftell(file);
    if (at >= 0) {
      int32_t length = 0;
      bool ranIntoEnd = false;
      const size_t next =
          ReadLineAt(reader->bytes->bytes, static_cast<size_t>(at), bytes, buffer, &length, &ranIntoEnd);
      PlaceReading(file, next, ranIntoEnd);
      return length;
    }
  }
  int32_t length = 0;
  while (length < bytes - 1) {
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

int32_t SkipTextFileLines(FILE* file, int32_t count, int32_t bytes) {
  if (!file || count <= 0 || bytes < 1) return 0;
  if (bytes == 1) return count;  // a read of a line one byte wide takes nothing
  CopyReader* reader = ReaderOf(file);
  const long at = reader && !std::feof(file) ? std::ftell(file) : -1;
  if (at >= 0) {
    // From a line's start the index gives the place `count` reads further at once.
    const CopyBytes& copy = LineStarts(*reader->bytes, bytes);
    const std::vector<size_t>& starts = copy.starts;
    const auto found = std::lower_bound(starts.begin(), starts.end(), static_cast<size_t>(at));
    if (found != starts.end() && *found == static_cast<size_t>(at)) {
      const int64_t from = found - starts.begin();
      const int64_t last = static_cast<int64_t>(starts.size()) - 1;  // the end of the file
      if (from + count < last || (from + count == last && !copy.lastReadEnds)) {
        PlaceReading(file, starts[static_cast<size_t>(from + count)], false);
        return count;
      }
      // The reads reach the end: the one that runs into it sets the mark and is the last made.
      const int64_t done = copy.lastReadEnds && from < last ? last - from : last - from + 1;
      PlaceReading(file, copy.bytes.size(), true);
      return static_cast<int32_t>(done);
    }
  }
  std::vector<char> line(static_cast<size_t>(bytes));
  int32_t done = 0;
  while (done < count && !std::feof(file)) {
    ReadTextFileLine(file, line.data(), bytes);
    ++done;
  }
  return done;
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
  bool hadOld = false;  // an earlier file was there and is kept as `old` while the commit runs
  bool movedOld = false;
  bool placed = false;  // the temporary file was renamed into place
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

// A journal lists a few names of one folder.
constexpr int64_t kMaxJournalBytes = 65536;

// The names a journal lists, when it is whole (its last line is the end mark).
bool ReadJournal(const std::string& path, std::vector<std::string>* names) {
  FILE* f = OpenRegularFile(path, kMaxJournalBytes);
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
    // Only a file is replaced: a folder (or anything else) standing in a file's place stays as it is.
    struct stat st;
    if (::stat(file.path.c_str(), &st) == 0 && !S_ISREG(st.st_mode)) return false;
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

void RecoverGameFiles(const char* gameDirName, const std::vector<std::string>& ownFiles) {
  const std::string folder = ResolveGamePath(gameDirName);
  const std::string journal = JoinPath(folder, kJournalName);
  const auto own = [&ownFiles](const std::string& name) {
    return std::any_of(ownFiles.begin(), ownFiles.end(),
                       [&name](const std::string& file) { return SameName(file, name); });
  };
  std::vector<std::string> names;
  if (!ReadJournal(journal, &names) || !std::all_of(names.begin(), names.end(), own)) names.clear();
  // The temporary files of a whole journal are complete: what is left of them goes into place, and
  // the earlier files its commit kept aside go.
  for (const std::string& name : names) {
    const std::string path = JoinPath(folder, name);
    if (Exists(path + kTempSuffix)) std::rename((path + kTempSuffix).c_str(), path.c_str());
  }
  if (!names.empty()) SyncFolder(folder);
  for (const std::string& name : names) std::remove((JoinPath(folder, name) + kOldSuffix).c_str());
  std::remove(journal.c_str());
  // The temporary files of the game's own files ("save1.dat.tmp") are all a commit's that never
  // finished; any other name of the folder is the player's and stays, "my backup.old" and a
  // "save1.dat.old" that no journal names too.
  DIR* d = ::opendir(folder.empty() ? "." : folder.c_str());
  if (!d) return;
  std::vector<std::string> leftovers;
  while (dirent* e = ::readdir(d)) {
    const std::string name = e->d_name;
    if (EndsWith(name, kTempSuffix) && own(name.substr(0, name.size() - std::strlen(kTempSuffix)))) {
      leftovers.push_back(name);
    }
  }
  ::closedir(d);
  for (const std::string& name : leftovers) std::remove(JoinPath(folder, name).c_str());
  SyncFolder(folder);
}
