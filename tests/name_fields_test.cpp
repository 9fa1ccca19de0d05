// The fields a name is typed into, in the data pack: the letters and the typing marker of each
// field's font stand out from the field behind them, by the luminance contrast of the pixels as
// the 16-bit screen shows them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "engine/bitmapfont.h"
#include "platform/platform.h"
#include "tests/support/pack_pictures.h"

namespace {

using support::kMagenta565;
using support::LoadPackPicture;
using support::PixelAt;
using support::WorstContrast;

// The cells of every code a name can hold, the marker apart.
std::vector<int32_t> LetterCells() {
  std::vector<int32_t> cells;
  for (int32_t code = 2; code < 2000; ++code) {
    BitmapGlyph glyph;
    if (FindBitmapGlyph(code, &glyph)) cells.push_back(glyph.cellX);
  }
  std::sort(cells.begin(), cells.end());
  cells.erase(std::unique(cells.begin(), cells.end()), cells.end());
  return cells;
}

int32_t MarkerCell() {
  BitmapGlyph glyph{};
  EXPECT_TRUE(FindBitmapGlyph(kTypingMarkerCode, &glyph));
  return glyph.cellX;
}

// A font sheet's letter bodies: the colours of the cells but the key and the rim, the colour the
// shadow or ring is drawn in, which is the one most pixels of the cells have (a flat font of one
// colour has none).
struct FontColours {
  uint16_t rim = 0;
  std::vector<uint16_t> letters, marker;
};

std::vector<uint16_t> CellColours(const Bitmap& sheet, int32_t cellX, std::map<uint16_t, int>* counts) {
  std::vector<uint16_t> colours;
  for (int y = 0; y < 15; ++y) {
    for (int x = cellX; x < cellX + 10; ++x) {
      const uint16_t c = PixelAt(sheet, x, y);
      if (c == kMagenta565) continue;
      colours.push_back(c);
      ++(*counts)[c];
    }
  }
  return colours;
}

FontColours ColoursOf(const Bitmap& sheet) {
  std::map<uint16_t, int> counts;
  std::vector<uint16_t> letters, marker = CellColours(sheet, MarkerCell(), &counts);
  for (int32_t cell : LetterCells()) {
    const std::vector<uint16_t> colours = CellColours(sheet, cell, &counts);
    letters.insert(letters.end(), colours.begin(), colours.end());
  }
  FontColours font;
  font.rim = kMagenta565;  // no colour of the cells
  if (counts.size() > 1) {
    font.rim = std::max_element(counts.begin(), counts.end(), [](const auto& a, const auto& b) {
                 return a.second < b.second;
               })->first;
  }
  auto body = [&font](std::vector<uint16_t> colours) {
    colours.erase(std::remove(colours.begin(), colours.end(), font.rim), colours.end());
    std::sort(colours.begin(), colours.end());
    colours.erase(std::unique(colours.begin(), colours.end()), colours.end());
    return colours;
  };
  font.letters = body(letters);
  font.marker = body(marker);
  return font;
}

// A field and what the game draws in it: the background sheet, where on it the field's picture
// lies on the screen, the font sheet and the place of the name's first code. The box the test
// reads behind the name is the longest name's: 20 codes of at most 11 pixels, one cell high.
struct NameField {
  const char* name;
  const char* background;
  int32_t sheetLeft, sheetTop;  // the sheet pixel drawn at the screen's (0, 0)
  const char* font;
  int32_t x, y;
};

constexpr NameField kNameFields[] = {
    {"company name", "neues spiel.bmp", 0, 0, "schrift5.bmp", 259, 277},
    // The basics panel (847, 375) of the editor's sheet is drawn at (88, 94).
    {"concept title", "konzept.bmp", 847 - 88, 375 - 94, "schrift5.bmp", 133, 132},
    {"save slot 1", "Laden.bmp", 0, 0, "schrift5.bmp", 277, 241},
    {"save slot 2", "Laden.bmp", 0, 0, "schrift5.bmp", 277, 281},
    {"save slot 3", "Laden.bmp", 0, 0, "schrift5.bmp", 277, 321},
    {"save slot 4", "Laden.bmp", 0, 0, "schrift5.bmp", 277, 361},
    {"save slot 5", "Laden.bmp", 0, 0, "schrift5.bmp", 277, 402},
    // The row under the pointer, as it is while its name is typed, in the highlighted font.
    {"save slot 1 under the pointer", "Laden.bmp", 0, 0, "schrift6.bmp", 277, 241},
    {"save slot 2 under the pointer", "Laden.bmp", 0, 0, "schrift6.bmp", 277, 281},
    {"save slot 3 under the pointer", "Laden.bmp", 0, 0, "schrift6.bmp", 277, 321},
    {"save slot 4 under the pointer", "Laden.bmp", 0, 0, "schrift6.bmp", 277, 361},
    {"save slot 5 under the pointer", "Laden.bmp", 0, 0, "schrift6.bmp", 277, 402},
};

TEST(NameFields, LettersAndMarkerStandOutFromEveryField) {
  constexpr double kClearContrast = 4.5;
  constexpr int kBoxWidth = kTitleCodes * 11, kBoxHeight = 15;
  for (const NameField& field : kNameFields) {
    SCOPED_TRACE(field.name);
    const Bitmap background = LoadPackPicture(field.background);
    const Bitmap sheet = LoadPackPicture(field.font);
    ASSERT_GE(sheet.width, 920);
    ASSERT_GE(sheet.height, 15);
    const int left = field.x + field.sheetLeft, top = field.y + field.sheetTop;
    ASSERT_LE(left + kBoxWidth, background.width);
    ASSERT_LE(top + kBoxHeight, background.height);
    std::vector<uint16_t> behind;
    for (int y = top; y < top + kBoxHeight; ++y) {
      for (int x = left; x < left + kBoxWidth; ++x) behind.push_back(PixelAt(background, x, y));
    }
    // A keyed field would show whatever lies under its sheet.
    EXPECT_EQ(std::count(behind.begin(), behind.end(), kMagenta565), 0);

    const FontColours font = ColoursOf(sheet);
    ASSERT_FALSE(font.letters.empty());
    ASSERT_FALSE(font.marker.empty());
    EXPECT_GE(WorstContrast(font.letters, behind), kClearContrast) << "the letters";
    EXPECT_GE(WorstContrast(font.marker, behind), kClearContrast) << "the typing marker";
  }
}

}  // namespace
