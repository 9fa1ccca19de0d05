/*
 * Wraps the memory-file functions in classes: the info and chunk constructors fill in the records
 * those functions take, and an MmioFile holds its file open from construction to destruction. A
 * reader descends into a chunk, reads its data and ascends again before looking for the next one.
 */
#include "engine/mmio.h"

namespace {
// The array of 5 is four characters and the terminator, so a shorter id must be padded with spaces
// to compile.
constexpr uint32_t FourCC(const char (&text)[5]) { return MakeFourCC(text[0], text[1], text[2], text[3]); }
}  // namespace

MmioMemoryInfo::MmioMemoryInfo(uint8_t* buffer, int32_t size, uint32_t firstInfoWord) {
  info.ioProcedure = kMemoryFileProcedure;
  info.buffer = buffer;
  info.bufferSize = size;
  info.growBy = firstInfoWord;
}

MmioDiskInfo::MmioDiskInfo(int fd, int32_t size) {
  info.ioProcedure = kDiskFileProcedure;
  info.fd = fd;
  info.bufferSize = size;
}

MmioChunk::MmioChunk(const char (&id)[5]) { chunk.id = FourCC(id); }

MmioFormChunk::MmioFormChunk(const char (&formType)[5]) { chunk.formType = FourCC(formType); }

MmioFile::MmioFile(const MmioInfo& description) : file_(OpenMemoryFile(description.info, kMemoryFileReadWrite)) {}

MmioFile::~MmioFile() { CloseMemoryFile(file_); }

int32_t MmioFile::Read(void* buffer, int32_t count) { return ReadMemoryFile(file_, buffer, count); }

uint32_t MmioFile::Descend(MmioChunkInfo& chunk, uint32_t flags) {
  // With no parent given, the search is not confined to an enclosing chunk, as it is in
  // DescendInto.
  return DescendMemoryFile(file_, &chunk.chunk, nullptr, flags);
}

uint32_t MmioFile::DescendInto(MmioChunkInfo& chunk, const MmioChunkInfo& parent, uint32_t flags) {
  return DescendMemoryFile(file_, &chunk.chunk, &parent.chunk, flags);
}

uint32_t MmioFile::Ascend(MmioChunkInfo& chunk, uint32_t flags) { return AscendMemoryFile(file_, &chunk.chunk, flags); }
