#pragma once

// The pictures of the generated data pack as the game loads them, for the test programs, which
// name the pack's folder in VANTORIC_DATA_DIR.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "platform/platform.h"

namespace support {

// The colour key of every sheet, in the 16-bit pixels the game draws.
constexpr uint16_t kMagenta565 = 0xF81F;

// A picture of the pack's Grafik folder by its file name.
inline Bitmap LoadPackPicture(const std::string& name) {
  Bitmap picture;
  EXPECT_TRUE(LoadBitmapFile((std::string(VANTORIC_DATA_DIR) + "/Grafik/" + name).c_str(), &picture)) << name;
  return picture;
}

inline uint16_t PixelAt(const Bitmap& picture, int x, int y) {
  return picture.pixels[static_cast<size_t>(y) * picture.width + x];
}

}  // namespace support
