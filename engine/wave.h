#pragma once

// A WAV file held in memory, with its format and sample data found through its RIFF chunks.
#include <cstdint>

#include "platform/platform.h"

class WaveData {
 public:
  WaveData() = default;
  virtual ~WaveData();
  WaveData(const WaveData&) = delete;
  WaveData& operator=(const WaveData&) = delete;

  // Reads the whole file (a game file name) into the object: 1 with an image, 0 without (a missing
  // or empty file).
  int LoadFile(const char* fileName);
  int IsValid() const { return image_ ? 1 : 0; }
  // Why the last LoadFile left no image, as a message puts it after the file's name ("is
  // missing", "is empty", "cannot be read", "is not a regular file", "is too large").
  const char* Refusal() const { return refusal_; }
  // Fills the format record from the "fmt " chunk of the "WAVE" form: the chunk's own bytes, at most
  // 18, and 0 for whatever the chunk does not hold. 0 without an image or without that chunk.
  int GetFormat(SoundFormat* format) const;
  // The bytes of the "data" chunk that the image really holds; 0 without an image or without the chunk.
  int GetDataSize() const;
  // Copies the start of the "data" chunk, at most `maximum` bytes; the number of bytes copied.
  int ReadData(void* buffer, uint32_t maximum) const;
  // Releases the image: 1 when there was one.
  int Free();

 private:
  uint8_t* image_ = nullptr;
  int32_t size_ = 0;
  int32_t fromResource_ = 0;  // every image here comes from a file
  const char* refusal_ = "is missing";
};
