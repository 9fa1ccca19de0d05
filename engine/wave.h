#pragma once

// A WAV file, its format and sample data found through its RIFF chunks. The file stays open while
// the object holds it, and only what is asked for is read from it: the samples go straight from the
// disk to where they are wanted, and no image of the file is kept beside them.
#include <cstdint>

#include "platform/platform.h"

class WaveData {
 public:
  WaveData() = default;
  virtual ~WaveData();
  WaveData(const WaveData&) = delete;
  WaveData& operator=(const WaveData&) = delete;

  // Opens the file (a game file name) for the object: 1 when it holds it, 0 without (a missing or
  // empty file).
  int LoadFile(const char* fileName);
  int IsValid() const { return file_ ? 1 : 0; }
  // Why the last LoadFile left no file, as a message puts it after the file's name ("is
  // missing", "is empty", "cannot be read", "is not a regular file", "is too large").
  const char* Refusal() const { return refusal_; }
  // Fills the format record from the "fmt " chunk of the "WAVE" form: the chunk's own bytes, at most
  // 18, and 0 for whatever the chunk does not hold. 0 without a file or without that chunk.
  int GetFormat(SoundFormat* format) const;
  // The bytes of the "data" chunk that the file really holds; 0 without a file or without the chunk.
  int GetDataSize() const;
  // Where the "data" chunk's bytes start in the file; 0 without a file or without the chunk.
  int GetDataOffset() const;
  // The open file (for a reader that takes the samples from it itself), -1 without one.
  int FileDescriptor() const;
  // Copies the start of the "data" chunk, at most `maximum` bytes; the number of bytes copied.
  int ReadData(void* buffer, uint32_t maximum) const;
  // Closes the file: 1 when there was one.
  int Free();

 private:
  FILE* file_ = nullptr;
  int32_t size_ = 0;
  int32_t fromResource_ = 0;  // every file here comes from the disk
  const char* refusal_ = "is missing";
};
