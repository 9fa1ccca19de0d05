// The lines of the game's text files: read as fgets reads them but for a CR before the LF, from a
// copy in memory at once where the stream reads one, and skipped by the copy's index of where its
// lines start.
#include "platform/text_lines.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "platform/file_copies.h"
#include "platform/game_paths.h"

namespace {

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

// Puts a reading of a copy at `at`, with the end-of-file mark when a read ran into the end.
void PlaceReading(FILE* file, size_t at, bool ranIntoEnd) {
  std::fseek(file, static_cast<long>(at), SEEK_SET);
  if (ranIntoEnd) (void)getc_unlocked(file);  // at the end: sets the mark, as the read did
}

}  // namespace

// Nothing else reads the file while a line is read, so the stream is read unlocked. A reading of a
// copy in memory takes the line from the copy at the stream's place and moves the stream past it;
// any other stream is read one character at a time.
int32_t ReadTextFileLine(FILE* file, char* buffer, int32_t bytes) {
  if (const CopyBytes* copy = FindCopyBytes(file); copy && !std::feof(file)) {
    const long at = std::ftell(file);
    if (at >= 0) {
      int32_t length = 0;
      bool ranIntoEnd = false;
      const size_t next = ReadLineAt(copy->bytes, static_cast<size_t>(at), bytes, buffer, &length, &ranIntoEnd);
      PlaceReading(file, next, ranIntoEnd);
      return length;
    }
  }
  CountFileSystemCall();  // a stream of a file on the disk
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
  const CopyBytes* bytesOfCopy = FindCopyBytes(file);
  const long at = bytesOfCopy && !std::feof(file) ? std::ftell(file) : -1;
  if (at >= 0) {
    // From a line's start the index gives the place `count` reads further at once.
    const CopyBytes& copy = LineStarts(*bytesOfCopy, bytes);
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
