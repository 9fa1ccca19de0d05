#pragma once

// Little-endian words in byte buffers, as the game's files (pictures, sounds, films) hold them. The
// platform's readers, the data-pack generator and the tests and fuzz programs read and write them
// with these.
#include <cstddef>
#include <cstdint>
#include <string>

inline uint16_t ReadLe16(const uint8_t* p) { return static_cast<uint16_t>(p[0] | p[1] << 8); }
inline uint32_t ReadLe32(const uint8_t* p) {
  return static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 | static_cast<uint32_t>(p[2]) << 16 |
         static_cast<uint32_t>(p[3]) << 24;
}
// The word at byte `at` of a buffer of chars; the caller keeps `at` inside it.
inline uint16_t ReadLe16(const std::string& bytes, size_t at) {
  return ReadLe16(reinterpret_cast<const uint8_t*>(bytes.data()) + at);
}
inline uint32_t ReadLe32(const std::string& bytes, size_t at) {
  return ReadLe32(reinterpret_cast<const uint8_t*>(bytes.data()) + at);
}

// Appends the low 16 or all 32 bits of a value, low byte first, to a std::string or a
// std::vector<uint8_t>.
template <typename Bytes>
void PutLe16(Bytes* out, uint32_t value) {
  for (int i = 0; i < 2; ++i) out->push_back(static_cast<typename Bytes::value_type>((value >> (8 * i)) & 0xFF));
}
template <typename Bytes>
void PutLe32(Bytes* out, uint32_t value) {
  for (int i = 0; i < 4; ++i) out->push_back(static_cast<typename Bytes::value_type>((value >> (8 * i)) & 0xFF));
}
