// Memory files and their RIFF chunks, over an image in memory or a file on the disk.
#include <unistd.h>

#include <algorithm>
#include <cstring>

#include "platform/little_endian.h"
#include "platform/platform.h"

// An open file and its read position. Reads copy from `image` when it is set and otherwise go to
// `fd`. Closing releases neither, so both must outlive this object and remain the caller's to
// free.
struct MemoryFile {
  uint8_t* image = nullptr;
  int fd = -1;  // a file on the disk: read at its offsets
  uint64_t size = 0;
  uint64_t position = 0;
};

namespace {

constexpr uint32_t kRiff = MakeFourCC('R', 'I', 'F', 'F');
constexpr uint32_t kList = MakeFourCC('L', 'I', 'S', 'T');

// Copies up to `count` bytes from `at` on (never past the size); the bytes copied.
uint64_t CopyOut(const MemoryFile& file, uint64_t at, void* destination, uint64_t count) {
  // The position is compared first because size - at would wrap around past the end. With 100
  // bytes, 10 asked for at 96 give 4.
  const uint64_t n = at < file.size ? std::min(file.size - at, count) : 0;
  if (n == 0) return 0;
  if (file.image) {
    std::memcpy(destination, file.image + at, n);
    return n;
  }
  uint64_t got = 0;
  // pread may deliver less than asked, so it is repeated; the end of the file or an error leaves
  // the bytes got so far. It does not move the descriptor's own offset.
  while (got < n) {
    const ssize_t r = ::pread(file.fd, static_cast<uint8_t*>(destination) + got, n - got, static_cast<off_t>(at + got));
    if (r <= 0) break;
    got += static_cast<uint64_t>(r);
  }
  return got;
}

// Bytes that cannot be read count as 0.
uint32_t Le32At(const MemoryFile& file, uint64_t at) {
  uint8_t bytes[4] = {};
  CopyOut(file, at, bytes, 4);
  return ReadLe32(bytes);
}

bool Matches(const RiffChunkInfo& found, const RiffChunkInfo& wanted, uint32_t flags) {
  // The first flag set in this order decides; with none of the three, any chunk matches.
  if (flags & kFindRiff) return found.id == kRiff && found.formType == wanted.formType;
  if (flags & kFindList) return found.id == kList && found.formType == wanted.formType;
  if (flags & kFindChunk) return found.id == wanted.id;
  return true;
}

}  // namespace

MemoryFile* OpenMemoryFile(const MemoryFileInfo& info, uint32_t) {
  if (info.bufferSize <= 0) return nullptr;
  // The memory procedure needs a buffer and the disk procedure a descriptor; any other procedure
  // is refused.
  if (info.ioProcedure == kMemoryFileProcedure ? !info.buffer : info.ioProcedure != kDiskFileProcedure || info.fd < 0) {
    return nullptr;
  }
  auto* file = new MemoryFile;
  if (info.ioProcedure == kMemoryFileProcedure) file->image = info.buffer;
  file->fd = info.fd;
  file->size = static_cast<uint64_t>(info.bufferSize);
  return file;
}

void CloseMemoryFile(MemoryFile* file) { delete file; }

int32_t ReadMemoryFile(MemoryFile* file, void* destination, int32_t count) {
  if (!file || count < 0 || (count > 0 && !destination)) return -1;
  const uint64_t n = CopyOut(*file, file->position, destination, static_cast<uint64_t>(count));
  file->position += n;
  return static_cast<int32_t>(n);
}

uint32_t DescendMemoryFile(MemoryFile* file, RiffChunkInfo* chunk, const RiffChunkInfo* parent, uint32_t flags) {
  if (!file || !chunk) return kMemoryFileBadCall;
  uint64_t end = file->size;
  // Added in 64 bits so that a huge size in the file cannot wrap the end round to a small number.
  if (parent) end = std::min<uint64_t>(end, static_cast<uint64_t>(parent->dataOffset) + parent->size);
  // The search starts at the current position, not at the parent's start, so chunks already passed
  // are not found again. When nothing matches, the position stays put.
  uint64_t at = file->position;
  while (at + 8 <= end) {
    RiffChunkInfo found;
    found.id = Le32At(*file, at);
    found.size = Le32At(*file, at + 4);
    found.dataOffset = static_cast<uint32_t>(at + 8);
    uint64_t dataStart = at + 8;
    if (found.id == kRiff || found.id == kList) {
      if (dataStart + 4 > end) break;
      found.formType = Le32At(*file, dataStart);
      dataStart += 4;
    }
    if (Matches(found, *chunk, flags)) {
      *chunk = found;
      // For a RIFF or LIST this is past the form type, while dataOffset still points at it: a RIFF
      // at 0 has dataOffset 8 and position 12.
      file->position = dataStart;
      return kMemoryFileOk;
    }
    // Chunks are padded to an even length: one of 5 bytes takes 8 + 5 + 1 = 14.
    at += 8 + static_cast<uint64_t>(found.size) + (found.size & 1u);
  }
  return kMemoryFileChunkNotFound;
}

uint32_t AscendMemoryFile(MemoryFile* file, RiffChunkInfo* chunk, uint32_t) {
  if (!file || !chunk) return kMemoryFileBadCall;
  // Skips the padding byte as well: 5 bytes of data at 20 end at 26. A damaged size may lead past
  // the end, where reads return 0 bytes.
  file->position = static_cast<uint64_t>(chunk->dataOffset) + chunk->size + (chunk->size & 1u);
  return kMemoryFileOk;
}
