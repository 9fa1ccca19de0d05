#pragma once

// The line reader of the text files as defined, one character at a time: at most bytes - 1
// characters up to and including the line break, a CR right before an LF read as the LF alone, a
// NUL at the end, the count of characters read. The tests compare the game's reader with it call
// for call; the benchmarks measure the reader against it.
#include <cstdint>
#include <cstdio>

namespace support {

inline int32_t ReadLineOneByOne(FILE* file, char* buffer, int32_t bytes) {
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

}  // namespace support
