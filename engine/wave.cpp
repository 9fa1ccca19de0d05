/*
 * Holds one open sound file and answers each question about it by walking its chunks afresh.
 * LoadFile must succeed first; until then, and after Free, the queries return 0 and the descriptor
 * is -1. Format, size, offset and sample reads share only the open file and its size, so they can
 * be called in any order.
 */
#include "engine/wave.h"

#include <algorithm>
#include <cstdio>

#include "engine/mmio.h"

namespace {

// The largest sound file taken: the pack's longest piece of music is about 16 MB.
constexpr long kMaxWaveFileBytes = long{64} << 20;

// Opens the file and descends into the "WAVE" form and then to the chunk; false when either is missing.
bool FindWaveChunk(MmioFile& file, MmioChunk& chunk) {
  MmioFormChunk form("WAVE");
  // On success the file stands at the chunk's first data byte, which GetFormat and ReadData rely
  // on when they read straight away.
  if (!file.IsOpen() || file.Descend(form, kFindRiff) != kMemoryFileOk) return false;
  return file.DescendInto(chunk, form, kFindChunk) == kMemoryFileOk;
}

}  // namespace

WaveData::~WaveData() { Free(); }

int WaveData::LoadFile(const char* fileName) {
  // The old file goes first, so a failed load leaves the object empty rather than holding the
  // previous sound.
  Free();
  fromResource_ = 0;
  FILE* f = OpenGameFileToRead(fileName, kMaxWaveFileBytes);
  refusal_ = GameFileRefusal();
  if (!f) return 0;
  long size = -1;
  if (std::fseek(f, 0, SEEK_END) == 0) size = std::ftell(f);
  if (size <= 0 || size > kMaxWaveFileBytes) {
    refusal_ = size == 0 ? "is empty" : size > kMaxWaveFileBytes ? "is too large" : "cannot be read";
    std::fclose(f);
    return 0;
  }
  file_ = f;
  size_ = static_cast<int32_t>(size);
  return 1;
}

int WaveData::GetFormat(SoundFormat* format) const {
  if (!file_ || !format) return 0;
  MmioDiskInfo description(fileno(file_), size_);
  MmioFile file(description);
  MmioChunk chunk("fmt ");
  if (!FindWaveChunk(file, chunk)) return 0;
  uint8_t record[kSoundFormatBytes] = {};
  const int32_t wanted = static_cast<int32_t>(std::min<uint32_t>(chunk.chunk.size, kSoundFormatBytes));
  file.Read(record, wanted);
  file.Ascend(chunk, 0);
  *format = ParseSoundFormat(record);
  return 1;
}

int WaveData::GetDataSize() const {
  if (!file_) return 0;
  MmioDiskInfo description(fileno(file_), size_);
  MmioFile file(description);
  MmioChunk chunk("data");
  if (!FindWaveChunk(file, chunk)) return 0;
  // A chunk may declare more than the file has: with 1000 bytes, data at 44 and 5000 declared, the
  // result is 956.
  const uint32_t held = static_cast<uint32_t>(size_) - chunk.chunk.dataOffset;
  return static_cast<int>(std::min(chunk.chunk.size, held));
}

int WaveData::GetDataOffset() const {
  if (!file_) return 0;
  MmioDiskInfo description(fileno(file_), size_);
  MmioFile file(description);
  MmioChunk chunk("data");
  if (!FindWaveChunk(file, chunk)) return 0;
  return static_cast<int>(chunk.chunk.dataOffset);
}

// The object still owns the descriptor: Free, another LoadFile or destruction closes it under
// whoever is reading.
int WaveData::FileDescriptor() const { return file_ ? fileno(file_) : -1; }

int WaveData::ReadData(void* buffer, uint32_t maximum) const {
  if (!file_ || !buffer) return 0;
  MmioDiskInfo description(fileno(file_), size_);
  MmioFile file(description);
  MmioChunk chunk("data");
  if (!FindWaveChunk(file, chunk)) return 0;
  const uint32_t wanted = std::min(chunk.chunk.size, maximum);
  // Read takes a signed count, so a maximum of 0xFFFFFFFF must be capped before the cast or it
  // would turn negative.
  const int32_t copied = file.Read(buffer, static_cast<int32_t>(std::min<uint32_t>(wanted, INT32_MAX)));
  return copied > 0 ? copied : 0;
}

int WaveData::Free() {
  if (!file_) return 0;
  std::fclose(file_);
  file_ = nullptr;
  size_ = 0;
  return 1;
}
