// Memory files and their RIFF chunks.
#include <algorithm>
#include <cstring>

#include "platform/little_endian.h"
#include "platform/platform.h"

struct MemoryFile {
  uint8_t* image = nullptr;
  uint64_t size = 0;
  uint64_t position = 0;
};

namespace {

constexpr uint32_t kRiff = MakeFourCC('R', 'I', 'F', 'F');
constexpr uint32_t kList = MakeFourCC('L', 'I', 'S', 'T');

bool Matches(const RiffChunkInfo& found, const RiffChunkInfo& wanted, uint32_t flags) {
  if (flags & kFindRiff) return found.id == kRiff && found.formType == wanted.formType;
  if (flags & kFindList) return found.id == kList && found.formType == wanted.formType;
  if (flags & kFindChunk) return found.id == wanted.id;
  return true;
}

}  // namespace

MemoryFile* OpenMemoryFile(const MemoryFileInfo& info, uint32_t) {
  if (info.ioProcedure != kMemoryFileProcedure || !info.buffer || info.bufferSize <= 0) return nullptr;
  auto* file = new MemoryFile;
  file->image = info.buffer;
  file->size = static_cast<uint64_t>(info.bufferSize);
  return file;
}

void CloseMemoryFile(MemoryFile* file) { delete file; }

int32_t ReadMemoryFile(MemoryFile* file, void* destination, int32_t count) {
  if (!file || count < 0 || (count > 0 && !destination)) return -1;
  const uint64_t available = file->position < file->size ? file->size - file->position : 0;
  const uint64_t n = std::min<uint64_t>(available, static_cast<uint64_t>(count));
  if (n > 0) std::memcpy(destination, file->image + file->position, n);
  file->position += n;
  return static_cast<int32_t>(n);
}

uint32_t DescendMemoryFile(MemoryFile* file, RiffChunkInfo* chunk, const RiffChunkInfo* parent, uint32_t flags) {
  if (!file || !chunk) return kMemoryFileBadCall;
  uint64_t end = file->size;
  if (parent) end = std::min<uint64_t>(end, static_cast<uint64_t>(parent->dataOffset) + parent->size);
  uint64_t at = file->position;
  while (at + 8 <= end) {
    RiffChunkInfo found;
    found.id = ReadLe32(file->image + at);
    found.size = ReadLe32(file->image + at + 8 - 4);
    found.dataOffset = static_cast<uint32_t>(at + 8);
    uint64_t dataStart = at + 8;
    if (found.id == kRiff || found.id == kList) {
      if (dataStart + 4 > end) break;
      found.formType = ReadLe32(file->image + dataStart);
      dataStart += 4;
    }
    if (Matches(found, *chunk, flags)) {
      *chunk = found;
      file->position = dataStart;
      return kMemoryFileOk;
    }
    at += 8 + static_cast<uint64_t>(found.size) + (found.size & 1u);
  }
  return kMemoryFileChunkNotFound;
}

uint32_t AscendMemoryFile(MemoryFile* file, RiffChunkInfo* chunk, uint32_t) {
  if (!file || !chunk) return kMemoryFileBadCall;
  file->position = static_cast<uint64_t>(chunk->dataOffset) + chunk->size + (chunk->size & 1u);
  return kMemoryFileOk;
}
