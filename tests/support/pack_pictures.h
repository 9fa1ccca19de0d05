#pragma once

// The pictures of the generated data pack as the game loads them, for the test programs, which
// name the pack's folder in VANTORIC_DATA_DIR.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/controls.h"
#include "engine/scene_table_types.h"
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

// A file of the pack by the name the game gives it ("Grafik\\Optionen b1.bmp"), matched without
// regard to case as the game matches it; empty when there is none.
inline std::filesystem::path PackFile(const std::string& gameName) {
  namespace fs = std::filesystem;
  std::string name = gameName;
  std::replace(name.begin(), name.end(), '\\', '/');
  auto lower = [](std::string t) {
    for (char& c : t) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return t;
  };
  const fs::path wanted = fs::path(VANTORIC_DATA_DIR) / name;
  if (!fs::is_directory(wanted.parent_path())) return {};
  for (const auto& entry : fs::directory_iterator(wanted.parent_path())) {
    if (lower(entry.path().filename().string()) == lower(wanted.filename().string())) return entry.path();
  }
  return {};
}

// Every table the game opens with: the scenes', what is drawn over the scenes and the sheets a
// scene picks.
inline std::vector<const SceneLayout*> AllSceneLayouts() {
  std::vector<const SceneLayout*> layouts;
  int count = 0;
  const SceneRow* rows = SceneTable(&count);
  for (int i = 0; i < count; ++i) {
    if (rows[i].layout) layouts.push_back(rows[i].layout);
  }
  for (const SceneLayout* layout : OverlayLayouts()) layouts.push_back(layout);
  for (const SceneLayout* layout : PickedSheetLayouts()) layouts.push_back(layout);
  return layouts;
}

inline uint16_t PixelAt(const Bitmap& picture, int x, int y) {
  return picture.pixels[static_cast<size_t>(y) * picture.width + x];
}

// The relative luminance of a 16-bit colour as the screen widens it to 8 bits a channel.
inline double Luminance(uint16_t c) {
  auto channel = [](int value, int bits) {
    const int wide = bits == 5 ? (value << 3) | (value >> 2) : (value << 2) | (value >> 4);
    const double s = wide / 255.0;
    return s <= 0.03928 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * channel(c >> 11, 5) + 0.7152 * channel((c >> 5) & 0x3F, 6) + 0.0722 * channel(c & 0x1F, 5);
}

// The luminance contrast of two luminances, 1 (none) to 21 (black on white).
inline double Contrast(double a, double b) { return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05); }

// The lowest contrast between any colour of one set and any of the other.
inline double WorstContrast(const std::vector<uint16_t>& ones, const std::vector<uint16_t>& others) {
  double worst = 1e9;
  for (uint16_t a : ones) {
    for (uint16_t b : others) worst = std::min(worst, Contrast(Luminance(a), Luminance(b)));
  }
  return worst;
}

}  // namespace support
