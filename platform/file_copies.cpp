// The copies in memory of the game's text files: a scene reads lines of its texts every frame, so
// a file that has stood still is read from the disk once and opened from its copy after that,
// without asking the disk again: the pack does not change under a running game. The copies go
// when the game's folders change, when the program writes a game file, and on ForgetFileCopies.
#include "platform/file_copies.h"

#include <sys/stat.h>
#include <time.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <unordered_map>

#include "platform/game_paths.h"
#include "platform/kept_files.h"
#include "platform/platform.h"

namespace {

struct FileCopy {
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
  FILE* f = OpenRegularFileToRead(path, kMaxCopyBytes);
  if (!f) return false;
  struct stat before;
  CountFileSystemCall();
  if (::fstat(::fileno(f), &before) != 0) {
    std::fclose(f);
    return false;
  }
  // Read straight into a string of the file's size and one byte more: a file that grew meanwhile
  // is refused below, as one that changed.
  auto bytes = std::make_shared<CopyBytes>();
  bytes->bytes.assign(static_cast<size_t>(before.st_size) + 1, '\0');
  CountFileSystemCall();
  const size_t have = std::fread(bytes->bytes.data(), 1, bytes->bytes.size(), f);
  bytes->bytes.resize(have);
  const bool failed = std::ferror(f) != 0;
  std::fclose(f);
  if (failed || static_cast<off_t>(have) != before.st_size) return false;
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

CopyReader* ReaderOf(FILE* file) {
  const auto it = g_copyReaders.find(file);
  return it == g_copyReaders.end() ? nullptr : it->second;
}

}  // namespace

const CopyBytes* FindCopyBytes(FILE* file) {
  const CopyReader* reader = ReaderOf(file);
  return reader ? reader->bytes.get() : nullptr;
}

void ForgetFileCopies() { g_copies.clear(); }

FILE* OpenGameFileForReading(const char* gameFileName) {
  if (!gameFileName) return nullptr;
  std::unordered_map<std::string, FileCopy>& copies = g_copies;
  auto it = copies.find(gameFileName);
  if (it == copies.end()) {
    const std::string path = ResolveGamePath(gameFileName);
    FileCopy copy;
    struct stat st;
    CountFileSystemCall();
    if (::stat(path.c_str(), &st) != 0 || !Settled(st) || !TakeCopy(path, &copy) || copy.bytes->bytes.empty() ||
        !SameFile(st, copy)) {
      return OpenRegularFileToRead(path, kMaxCopyBytes);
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
