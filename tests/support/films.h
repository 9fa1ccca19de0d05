#pragma once

// Films for the tests and the benchmarks.
#include <cstdint>
#include <functional>
#include <string>

namespace support {

// The bytes of an uncompressed AVI film of 24-bit pictures at `fps`: colour(picture, x, y) as
// 0x00RRGGBB, y from the top.
std::string AviBytes(int width, int height, int fps, int pictures,
                     const std::function<uint32_t(int picture, int x, int y)>& colour);

}  // namespace support
