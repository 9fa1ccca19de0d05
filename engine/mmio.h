#pragma once

// Thin classes over the layer's memory files: the description of a memory file (an image in memory
// or a file on the disk), the open file with its chunk calls, and chunk records made from four
// characters.
#include <cstdint>

#include "platform/platform.h"

class MmioInfo {
 public:
  MemoryFileInfo info{};  // all zero
};

// A memory file over an image: the "MEM " procedure, the image, its size and the first info word
// (the growth step; 0 keeps the size).
class MmioMemoryInfo : public MmioInfo {
 public:
  MmioMemoryInfo(uint8_t* buffer, int32_t size, uint32_t firstInfoWord);
};

// A memory file over a file on the disk (open for reading, its size given): chunks and bytes are
// read from the file itself.
class MmioDiskInfo : public MmioInfo {
 public:
  MmioDiskInfo(int fd, int32_t size);
};

class MmioChunkInfo {
 public:
  RiffChunkInfo chunk{};
};

// A chunk record looked for by its id ("fmt ", "data").
class MmioChunk : public MmioChunkInfo {
 public:
  explicit MmioChunk(const char (&id)[5]);
};

// A chunk record looked for by its form type ("WAVE"), for a RIFF search.
class MmioFormChunk : public MmioChunkInfo {
 public:
  explicit MmioFormChunk(const char (&formType)[5]);
};

// An open memory file (read and write). Each call returns the layer's result.
class MmioFile {
 public:
  explicit MmioFile(const MmioInfo& description);
  ~MmioFile();
  MmioFile(const MmioFile&) = delete;
  MmioFile& operator=(const MmioFile&) = delete;

  bool IsOpen() const { return file_ != nullptr; }
  int32_t Read(void* buffer, int32_t count);
  // Descends from the current position.
  uint32_t Descend(MmioChunkInfo& chunk, uint32_t flags);
  // Descends within a parent chunk.
  uint32_t DescendInto(MmioChunkInfo& chunk, const MmioChunkInfo& parent, uint32_t flags);
  uint32_t Ascend(MmioChunkInfo& chunk, uint32_t flags);

 private:
  MemoryFile* file_ = nullptr;
};
