#pragma once

// The text files of the generated data pack as the game draws their lines, the places where the
// scenes draw them, and the check that every line fits its place; for the test programs, which
// name the pack's folder in VANTORIC_DATA_DIR.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <span>
#include <string>
#include <vector>

#include "engine/text.h"
#include "platform/platform.h"

namespace support {

// The lines of a text file of the pack as the game draws them: without the line feed and the two
// filler characters before it.
inline std::vector<std::string> PackLines(const std::string& file) {
  std::ifstream in(std::string(VANTORIC_DATA_DIR) + "/text/" + file, std::ios::binary);
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);)
    lines.push_back(line.substr(0, line.size() >= 2 ? line.size() - 2 : 0));
  return lines;
}

// Lines first..first + count - 1 (1-based) of a pack text as its screen draws them: their fields
// ("{}") filled one after another from `fields`, as the game fills them. A line past the end is
// empty.
inline std::vector<std::string> FilledLines(const std::vector<std::string>& lines, int first, int count,
                                            std::span<const TextField> fields) {
  std::vector<std::string> filled;
  size_t next = 0;
  for (int n = first; n < first + count; ++n) {
    char line[kTextLineBytes] = {};
    if (n >= 1 && static_cast<size_t>(n) <= lines.size()) {
      std::snprintf(line, sizeof line, "%s", lines[static_cast<size_t>(n) - 1].c_str());
    }
    FillTextFields(line, fields, next);
    filled.emplace_back(line);
  }
  return filled;
}

// One kind of line: where it is, the font its scene draws it in and the pixels it has there.
struct TextPlace {
  const char* what;
  const char* file;
  std::vector<int> lines;
  HFONT font;
  int width;
};

// Every line of every place is no wider in its font than its place.
inline void ExpectEveryLineFits(const std::vector<TextPlace>& places) {
  for (const TextPlace& p : places) {
    SCOPED_TRACE(std::string(p.what) + " in " + p.file);
    const std::vector<std::string> lines = PackLines(p.file);
    ASSERT_GE(lines.size(), static_cast<size_t>(p.lines.back()));
    for (int n : p.lines) {
      const std::string& text = lines[static_cast<size_t>(n) - 1];
      EXPECT_LE(MeasureText(p.font, text.c_str(), static_cast<int>(text.size())), p.width)
          << "line " << n << ": " << text;
    }
  }
}

}  // namespace support
