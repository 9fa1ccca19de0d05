#pragma once

// Films for the tests and the benchmarks, in the one form the game reads: AVI files of 8-bit
// palette pictures coded with run lengths.
#include <cstdint>
#include <functional>
#include <string>

namespace support {

// The bytes of a film of `pictures` pictures at `fps`: colour(picture, x, y) as 0x00RRGGBB, y from
// the top. The film's palette holds the colours in the order they first come; at most 256 of them
// (more throw std::invalid_argument).
std::string AviBytes(int width, int height, int fps, int pictures,
                     const std::function<uint32_t(int picture, int x, int y)>& colour);

}  // namespace support
