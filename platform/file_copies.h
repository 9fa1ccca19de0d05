#pragma once

// The platform layer's own view of the copies in memory of the game's text files, shared by the
// file look-up (which lets the copies go when the folders change) and the line readers.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

// The bytes of a copy and, once a reading skips lines in it, where the lines of a given width
// start: the reads of ReadTextFileLine from the start to the end, one after another.
struct CopyBytes {
  std::string bytes;
  mutable int32_t indexedWidth = 0;
  mutable std::vector<size_t> starts;  // the position of each read; the last is the file's end
  mutable bool lastReadEnds = false;   // the read before the end runs into the end of the file
};

// The copy a stream of OpenGameFileForReading reads; none for any other stream.
const CopyBytes* FindCopyBytes(FILE* file);
