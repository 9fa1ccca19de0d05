#include <dirent.h>
#include <fcntl.h>
#include <strings.h>
#include <sys/file.h>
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

// The steps that change the folder's names, each a step a test can make fail (which then says EIO).
bool RenameStep(const std::string& from, const std::string& to) {
  if (Faulted()) {
    errno = EIO;
    return false;
  }
  return ::rename(from.c_str(), to.c_str()) == 0;
}

// Removes a file (a folder in its place stays); a name that is gone already counts as removed.
bool RemoveStep(const std::string& path) {
  if (Faulted()) {
    errno = EIO;
    return false;
  }
  return ::unlink(path.c_str()) == 0 || errno == ENOENT;
}

bool SyncStep(const std::string& folder) {
  if (Faulted()) {
    errno = EIO;
    return false;
  }
  return SyncFolder(folder);
}

// What a commit or the start-up could not do in the save folder: the first failure, with the
// system's reason, and the files left as they are because they may hold a game. Told in one line.
class KeptFiles {
 public:
  explicit KeptFiles(std::string folder) : folder_(std::move(folder)) {}
  void Failed(const std::string& what) {
    if (cause_.empty()) cause_ = what + ": " + std::strerror(errno);
  }
  bool failed() const { return !cause_.empty(); }
  // Notes a file of the folder as kept, where it is there.
  void Keep(const std::string& name) {
    if (Exists(JoinPath(folder_, name)) && std::find(names_.begin(), names_.end(), name) == names_.end()) {
      names_.push_back(name);
    }
  }
  const std::vector<std::string>& names() const { return names_; }
  // "vantoric: WHAT in the save folder FOLDER (CAUSE); kept as they are: NAMES", when something
  // failed.
  void Tell(const char* what, bool triedAgain) const {
    if (cause_.empty()) return;
    std::string list;
    for (const std::string& name : names_) list += " " + name;
    std::fprintf(stderr, "vantoric: %s in the save folder %s (%s); kept as they are:%s%s\n", what, folder_.c_str(),
                 cause_.c_str(), list.empty() ? " nothing" : list.c_str(),
                 triedAgain ? "; tried again at the next start" : "");
    std::fflush(stderr);
  }

 private:
  std::string folder_;
  std::string cause_;
  std::vector<std::string> names_;
};

// A journal lists a few names of one folder.
constexpr int64_t kMaxJournalBytes = 65536;

enum class Journal {
  kNone,        // there is no journal
  kWhole,       // its last line is the end mark: every file it names is whole in its temporary file
  kBroken,      // not one of the game's whole journals, so no commit got as far as its renames
  kUnreadable,  // it is there and may be whole, but cannot be read
};

// The names a journal lists, when it is whole. Reading it is a step a test can make fail.
Journal ReadJournal(const std::string& path, std::vector<std::string>* names) {
  names->clear();
  if (!Exists(path)) return Journal::kNone;
  const bool faulted = Faulted();
  FILE* f = faulted ? nullptr : OpenRegularFile(path, kMaxJournalBytes);
  if (!f) {
    // A FIFO, a device or a file larger than any journal is none of the game's.
    const std::string refusal = faulted ? "" : GameFileRefusal();
    return refusal == "is not a regular file" || refusal == "is too large" ? Journal::kBroken : Journal::kUnreadable;
  }
  std::string text;
  char buffer[512];
  size_t got = 0;
  while ((got = std::fread(buffer, 1, sizeof buffer, f)) > 0 && text.size() < kMaxJournalBytes)
    text.append(buffer, got);
  const bool failed = std::ferror(f) != 0;
  std::fclose(f);
  if (failed) return Journal::kUnreadable;
  std::string line;
  bool ended = false;
  for (char c : text) {
    if (c != '\n') {
      line.push_back(c);
      continue;
    }
    if (ended) return Journal::kBroken;
    if (line == kJournalEnd) {
      ended = true;
    } else if (line.empty() || line.find('/') != std::string::npos || line == "." || line == "..") {
      return Journal::kBroken;
    } else {
      names->push_back(line);
    }
    line.clear();
  }
  return ended && line.empty() ? Journal::kWhole : Journal::kBroken;
}

// Writes a whole journal of these names in its temporary file, then renames it into place: a
// journal is never seen half written, so that one it replaces still holds while it is written.
bool WriteJournal(const std::string& folder, const std::vector<std::string>& names) {
  std::string text;
  for (const std::string& name : names) text += name + "\n";
  text += std::string(kJournalEnd) + "\n";
  const std::string journal = JoinPath(folder, kJournalName);
  const std::string temp = journal + kTempSuffix;
  return WriteWholeFile(temp, text.data(), text.size(), false) && RenameStep(temp, journal) && SyncStep(folder);
}

// A commit's journal at its end: gone, or, while a commit that a start could not finish is still
// pending, holding that commit's names alone.
bool CloseJournal(const std::string& folder, const std::vector<std::string>& pending) {
  return pending.empty() ? RemoveStep(JoinPath(folder, kJournalName)) : WriteJournal(folder, pending);
}

bool EndsWith(const std::string& text, const char* suffix) {
  const size_t n = std::strlen(suffix);
  return text.size() > n && text.compare(text.size() - n, n, suffix) == 0;
}

struct CommitFile {
  std::string path;  // the file as resolved
  std::string temp;
  std::string old;
  bool hadOld = false;    // an earlier file was there
  bool movedOld = false;  // and is kept aside as `old` while the commit runs
  bool placed = false;    // the temporary file was renamed into place
};

// Undoes a commit that failed part way, its last file first: what was placed is taken back, what
// was moved aside is put back and the temporary files go; then the journal is closed. Where a file
// cannot be put back, the undoing stops there and everything is kept as it is, the journal too,
// which the next start then finishes: nothing that may hold a game is removed.
void RollBack(std::vector<CommitFile>& files, const std::string& folder, bool hadJournal,
              const std::vector<std::string>& pending) {
  KeptFiles kept(folder);
  for (auto it = files.rbegin(); it != files.rend() && !kept.failed(); ++it) {
    if (it->movedOld) {
      if (!RenameStep(it->old, it->path)) kept.Failed(NameOf(it->old) + " could not become " + NameOf(it->path));
    } else if (it->placed && !it->hadOld) {
      if (!RemoveStep(it->path)) kept.Failed(NameOf(it->path) + " could not be removed");
    }
    // The new content of a commit undone is no game to keep; one left behind goes at the next start.
    if (!kept.failed()) (void)RemoveStep(it->temp);
  }
  if (kept.failed()) {
    for (const CommitFile& file : files) {
      kept.Keep(NameOf(file.temp));
      kept.Keep(NameOf(file.old));
    }
    kept.Keep(kJournalName);
    kept.Tell("a save that failed could not be undone", hadJournal);
    return;
  }
  // A journal that cannot be closed names files whose commit is undone: the next start finds
  // nothing of it to finish.
  if (hadJournal) (void)CloseJournal(folder, pending);
  (void)RemoveStep(JoinPath(folder, kJournalName) + kTempSuffix);
  SyncFolder(folder);
}

// Finishes the commit of a whole journal: what is left of its temporary files goes into place, then
// the files its commit kept aside go, then the journal. On a failure everything the journal names
// stays as it is, and the journal with it, to be finished at the next start.
void FinishJournal(const std::string& folder, const std::vector<std::string>& names, KeptFiles* kept) {
  bool renamed = false;
  for (const std::string& name : names) {
    const std::string path = JoinPath(folder, name);
    if (!Exists(path + kTempSuffix)) continue;
    // The first that fails stops the rest, so that the earlier files the journal's commit has not
    // replaced yet stay beside those it kept aside.
    if (!RenameStep(path + kTempSuffix, path)) {
      kept->Failed(name + kTempSuffix + " could not become " + name);
      break;
    }
    renamed = true;
  }
  if (!kept->failed() && renamed && !SyncStep(folder)) kept->Failed("the folder could not be synced");
  for (const std::string& name : names) {
    const std::string old = JoinPath(folder, name) + kOldSuffix;
    if (!kept->failed() && Exists(old) && !RemoveStep(old)) kept->Failed(name + kOldSuffix + " could not be removed");
  }
  if (!kept->failed() && !RemoveStep(JoinPath(folder, kJournalName)))
    kept->Failed(std::string(kJournalName) + " could not be removed");
  if (!kept->failed()) return;
  for (const std::string& name : names) {
    kept->Keep(name + kTempSuffix);
    kept->Keep(name + kOldSuffix);
  }
  kept->Keep(kJournalName);
}

}  // namespace

int SetGameFileStepFault(int step, bool crash) {
  const int taken = g_stepsTaken;
  g_faultStep = step;
  g_faultIsCrash = crash;
  g_stepsTaken = 0;
  g_crashed = false;
  return taken;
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
  const bool withJournal = count > 1;
  // A journal there already is that of a commit the start-up could not finish (no other is left
  // while the game runs): its names stay in this commit's journal and in the one after it, so that
  // a later start still finishes that commit. One that cannot be read is not written over.
  std::vector<std::string> pending;
  if (withJournal) {
    std::vector<std::string> listed;
    const Journal journal = ReadJournal(JoinPath(folder, kJournalName), &listed);
    if (journal == Journal::kUnreadable) return false;
    for (const std::string& name : listed) {
      const auto thisCommits = [&name](const CommitFile& file) { return SameName(NameOf(file.path), name); };
      if (journal != Journal::kWhole) continue;
      const auto file = std::find_if(files.begin(), files.end(), thisCommits);
      if (file == files.end()) {
        pending.push_back(name);
      } else if (Exists(file->temp)) {
        // That commit's new content is still in the temporary file this one would write over.
        return false;
      }
    }
  }

  // 1. Every new content into its temporary file, whole and on the disk.
  for (int i = 0; i < count; ++i) {
    if (WriteWholeFile(files[static_cast<size_t>(i)].temp, contents[i].data, contents[i].size, true)) continue;
    if (!g_crashed) RollBack(files, folder, false, pending);
    return false;
  }
  // 2. With more than one file, the journal: from here on the commit is finished at start-up
  // should the program stop part way.
  if (withJournal) {
    std::vector<std::string> names;
    names.reserve(files.size() + pending.size());
    for (const CommitFile& file : files) names.push_back(NameOf(file.path));
    names.insert(names.end(), pending.begin(), pending.end());
    if (!WriteJournal(folder, names)) {
      if (!g_crashed) RollBack(files, folder, true, pending);
      return false;
    }
  }
  // 3. The files into place in the given order, each earlier one kept aside until all are.
  for (CommitFile& file : files) {
    file.hadOld = Exists(file.path);
    if (file.hadOld && withJournal) {
      file.movedOld = RenameStep(file.path, file.old);
      if (!file.movedOld) break;
    }
    file.placed = RenameStep(file.temp, file.path);
    if (!file.placed) break;
  }
  if (g_crashed) return false;
  if (!files.back().placed || !SyncStep(folder)) {
    if (!g_crashed) RollBack(files, folder, withJournal, pending);
    return false;
  }
  // 4. Done: what was kept aside goes, then the journal is closed. The commit is whole in place
  // and neither undoes it: while an earlier file is left the journal stays, and the next start
  // removes what is left.
  if (withJournal) {
    bool removed = true;
    for (const CommitFile& file : files) {
      if (file.movedOld && !RemoveStep(file.old)) removed = false;
    }
    if (removed) (void)CloseJournal(folder, pending);
    if (g_crashed) return false;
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

std::vector<std::string> RecoverGameFiles(const char* gameDirName, const std::vector<std::string>& ownFiles) {
  const std::string folder = ResolveGamePath(gameDirName);
  const std::string journal = JoinPath(folder, kJournalName);
  const auto own = [&ownFiles](const std::string& name) {
    return std::any_of(ownFiles.begin(), ownFiles.end(),
                       [&name](const std::string& file) { return SameName(file, name); });
  };
  KeptFiles kept(folder);
  std::vector<std::string> names;
  Journal state = ReadJournal(journal, &names);
  if (state == Journal::kWhole && !std::all_of(names.begin(), names.end(), own)) state = Journal::kBroken;
  if (state == Journal::kUnreadable) {
    kept.Failed(std::string(kJournalName) + " could not be read");
    kept.Keep(kJournalName);
  } else if (state == Journal::kWhole) {
    // The temporary files of a whole journal are complete: what is left of them goes into place,
    // and the earlier files its commit kept aside go.
    FinishJournal(folder, names, &kept);
  } else if (state == Journal::kBroken && !RemoveStep(journal)) {
    kept.Failed(std::string(kJournalName) + " could not be removed");
    kept.Keep(kJournalName);
  }
  // The temporary files of the game's own files ("save1.dat.tmp") are all a commit's that never
  // finished, but for those of a journal kept (every one, where the journal could not be read);
  // any other name of the folder is the player's and stays, "my backup.old" and a "save1.dat.old"
  // that no journal names too.
  const bool journalKept = Exists(journal) && state != Journal::kBroken;
  const auto pending = [&](const std::string& name) {
    return state == Journal::kUnreadable ||
           (journalKept && std::any_of(names.begin(), names.end(),
                                       [&name](const std::string& listed) { return SameName(listed, name); }));
  };
  DIR* d = ::opendir(folder.empty() ? "." : folder.c_str());
  std::vector<std::string> leftovers;
  while (dirent* e = d ? ::readdir(d) : nullptr) {
    const std::string name = e->d_name;
    if (!EndsWith(name, kTempSuffix)) continue;
    const std::string target = name.substr(0, name.size() - std::strlen(kTempSuffix));
    if ((own(target) && !pending(target)) || target == kJournalName) leftovers.push_back(name);
  }
  if (d) ::closedir(d);
  for (const std::string& name : leftovers) {
    if (RemoveStep(JoinPath(folder, name))) continue;
    kept.Failed(name + " could not be removed");
    kept.Keep(name);
  }
  SyncFolder(folder);
  kept.Tell("a save cut short could not be finished or cleared at start-up", journalKept);
  return kept.names();
}

namespace {

// The lock on the save folder this program holds for its whole run; the system lets it go when
// the program ends in any way.
int g_folderLock = -1;

}  // namespace

const char kGameFolderLockFile[] = "vantoric.lock";

GameFolderLock LockGameFolder(const std::string& folder, std::string* why) {
  UnlockGameFolder();
  const std::string path = JoinPath(folder, kGameFolderLockFile);
  // The file is made once and left there: only the lock on it counts, never whether it is there.
  // A folder the player may not write to still takes a lock on a file it holds.
  const int flags = O_CLOEXEC | O_NOCTTY | O_NOFOLLOW | O_NONBLOCK;
  int fd = ::open(path.c_str(), O_RDWR | O_CREAT | flags, 0600);
  if (fd < 0 && (errno == EACCES || errno == EROFS)) fd = ::open(path.c_str(), O_RDONLY | flags);
  const std::string name = std::string(kGameFolderLockFile) + ": ";
  if (fd < 0) {
    if (why) *why = name + std::strerror(errno);
    return GameFolderLock::kUnavailable;
  }
  struct stat st;
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    if (why) *why = name + "not a regular file";
    return GameFolderLock::kUnavailable;
  }
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    const int error = errno;
    ::close(fd);
    if (error == EWOULDBLOCK) return GameFolderLock::kHeldByAnother;
    if (why) *why = name + std::strerror(error);
    return GameFolderLock::kUnavailable;
  }
  g_folderLock = fd;
  return GameFolderLock::kHeld;
}

void UnlockGameFolder() {
  if (g_folderLock >= 0) ::close(g_folderLock);
  g_folderLock = -1;
}
