/*
 * Asks the colour function for every pixel, gives each new colour the next palette index, and
 * hands the palette with one index array per picture, rows from the top, to Rle8AviBytes for
 * coding.
 */
#include "tests/support/films.h"

#include <stdexcept>
#include <unordered_map>
#include <vector>

#include "tools/datagen/avi_film.h"

namespace support {

std::string AviBytes(int width, int height, int fps, int pictures,
                     const std::function<uint32_t(int picture, int x, int y)>& colour) {
  std::vector<uint32_t> palette;
  std::unordered_map<uint32_t, uint8_t> indexOf;
  std::vector<std::vector<uint8_t>> indices(static_cast<size_t>(pictures));
  for (int n = 0; n < pictures; ++n) {
    std::vector<uint8_t>& picture = indices[static_cast<size_t>(n)];
    picture.reserve(static_cast<size_t>(width) * static_cast<size_t>(height));
    for (int y = 0; y < height; ++y) {
      for (int x = 0; x < width; ++x) {
        const uint32_t c = colour(n, x, y) & 0xFFFFFF;
        // With 256 colours taken the cast wraps to 0, but such an entry is new, so the throw comes
        // before that index is used.
        auto [at, added] = indexOf.try_emplace(c, static_cast<uint8_t>(palette.size()));
        if (added) {
          if (palette.size() == 256) throw std::invalid_argument("a film of more than 256 colours");
          palette.push_back(c);
        }
        picture.push_back(at->second);
      }
    }
  }
  return Rle8AviBytes(width, height, fps, palette, indices);
}

}  // namespace support
