#include "engine/bitmapfont.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "dialogs/dialogs.h"
#include "engine/input.h"
#include "tests/support/drawing_support.h"

using namespace support;

namespace {

// A font sheet whose cell c carries one column in the colour MarkColour(c) at its left edge, the rest
// keyed out: each drawn glyph leaves one column on the screen, at its pen position, naming its cell.
class BitmapFontTest : public ::testing::Test {
 protected:
  BitmapFontTest() : sheet_(&g_bitmapFontSheets[4], MakeKeyedSheet(920, 15)) {
    for (int c = 0; c < 92; ++c) PaintRect(sheet_.sheet(), 10 * c, 0, 10 * c + 1, 15, MarkColour(c));
    g_blitSurfaceId = SurfaceBitmapFont5;
    g_numberFixedPitch = 0;
  }

  // (x offset from the origin, cell) of every glyph drawn on row y from x0.
  static std::vector<std::pair<int, int>> GlyphsOnRow(int x0, int y) {
    std::vector<std::pair<int, int>> found;
    for (int x = x0; x < 800; ++x) {
      const uint16_t p = ScreenPixel(x, y);
      if (p != kBackground565) found.emplace_back(x - x0, (p - MarkColour(0)) / 37);
    }
    return found;
  }

  static void SetText(std::initializer_list<int32_t> codes) {
    int i = 0;
    for (int32_t code : codes) g_bitmapText[i++] = code;
  }

  ScreenFixture screen_;
  SheetSlot sheet_;
};

constexpr int kDigitCell = 26;  // the cell of "0"

TEST_F(BitmapFontTest, ProportionalTextAdvancesByEachGlyph) {
  // a, space, capital M, the typing marker, an unknown code, capital A umlaut, ".", "9".
  SetText({65, 0, 109, 1, 2, 223, 46, 57});
  g_bitmapTextX = 100;
  g_bitmapTextY = 40;
  DrawBitmapText();
  const std::vector<std::pair<int, int>> expected = {{0, 0}, {11, 49}, {22, 36}, {31, 74}, {41, 63}, {44, 35}};
  EXPECT_EQ(GlyphsOnRow(100, 40), expected);
  EXPECT_EQ(g_bitmapTextPen, 44 + 7 + 4 * (201 - 8));  // every later empty place counts 4 pixels
}

TEST_F(BitmapFontTest, DrawingEmptiesTheBufferSoAShorterNameLeavesNoTrace) {
  for (int i = 0; i < 20; ++i) g_bitmapText[i] = 65 + i;
  g_bitmapTextX = 0;
  g_bitmapTextY = 0;
  DrawBitmapText();
  for (int32_t code : g_bitmapText) ASSERT_EQ(code, 0);
  screen_.Clear();
  SetText({66});
  g_bitmapTextY = 20;
  DrawBitmapText();
  const std::vector<std::pair<int, int>> expected = {{0, 1}};
  EXPECT_EQ(GlyphsOnRow(0, 20), expected);
}

TEST_F(BitmapFontTest, FixedPitchNumbersStandRightAlignedOnA17PixelGrid) {
  struct Case {
    uint32_t n;
    std::string digits;
  };
  const Case cases[] = {{0, "0"},
                        {7, "7"},
                        {345, "345"},
                        {1000000000u, "1000000000"},
                        {4294967295u, "4294967295"},
                        {2000000019u, "2000000019"}};
  g_numberFixedPitch = 1;
  for (const Case& c : cases) {
    screen_.Clear();
    DrawBitmapNumber(50, 100, c.n);
    std::vector<std::pair<int, int>> expected;
    const int k = static_cast<int>(c.digits.size());
    for (int i = 0; i < k; ++i) expected.emplace_back(187 - 17 * (k - 1 - i), kDigitCell + (c.digits[i] - '0'));
    EXPECT_EQ(GlyphsOnRow(50, 100), expected) << c.n;
  }
}

TEST_F(BitmapFontTest, ProportionalNumberStartsAfterItsEmptyPlaces) {
  DrawBitmapNumber(10, 60, 345);
  // Two leading elements and seven empty places of 4 pixels, then 3, 4 and 5 at 7 pixels each.
  const std::vector<std::pair<int, int>> expected = {{36, kDigitCell + 3}, {43, kDigitCell + 4}, {50, kDigitCell + 5}};
  EXPECT_EQ(GlyphsOnRow(10, 60), expected);
  screen_.Clear();
  DrawBitmapNumber(10, 60, 5);  // the places of 345 were emptied after it was drawn
  const std::vector<std::pair<int, int>> alone = {{44, kDigitCell + 5}};
  EXPECT_EQ(GlyphsOnRow(10, 60), alone);
}

// A column's figures end at its right edge, money with its "$", commas and sign: "$1,500" is
// "$" 7, "1" 5, "," 4, "5", "0", "0" 7 each, 37 pixels up to x 200.
TEST_F(BitmapFontTest, ColumnFiguresEndAtTheColumnsRightEdge) {
  constexpr int kDollar = 68, kComma = 70, kMinus = 65;
  const struct {
    bool money;
    int64_t value;
    std::vector<std::pair<int, int>> glyphs;
  } cases[] = {
      {true,
       1500,
       {{0, kDollar}, {7, kDigitCell + 1}, {12, kComma}, {16, kDigitCell + 5}, {23, kDigitCell}, {30, kDigitCell}}},
      {true, -5, {{0, kMinus}, {7, kDollar}, {14, kDigitCell + 5}}},
      {false,
       17050,
       {{0, kDigitCell + 1}, {5, kDigitCell + 7}, {12, kDigitCell}, {19, kDigitCell + 5}, {26, kDigitCell}}},
      {false, 0, {{0, kDigitCell}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.value);
    screen_.Clear();
    if (c.money) {
      DrawBitmapMoneyEndingAt(200, 60, c.value, SurfaceBitmapFont5);
    } else {
      DrawBitmapCountEndingAt(200, 60, c.value, SurfaceBitmapFont5);
    }
    const auto drawn = GlyphsOnRow(0, 60);
    ASSERT_FALSE(drawn.empty());
    const int width = 200 - drawn.front().first;
    std::vector<std::pair<int, int>> fromStart;
    for (const auto& [x, cell] : drawn) fromStart.emplace_back(x - drawn.front().first, cell);
    EXPECT_EQ(fromStart, c.glyphs);
    EXPECT_EQ(width, c.glyphs.back().first + 7);           // every case ends on a digit of 7 pixels
    for (int32_t code : g_bitmapText) ASSERT_EQ(code, 0);  // the buffer is empty again
  }
}

TEST_F(BitmapFontTest, FixedPitchLeavesUmlautsAndSpacesAsEmptyPlaces) {
  SetText({65, 223, 0, 1, 66});
  g_bitmapTextX = 0;
  g_bitmapTextY = 5;
  DrawBitmapTextFixedPitch();
  const std::vector<std::pair<int, int>> expected = {{0, 0}, {51, 36}, {68, 1}};
  EXPECT_EQ(GlyphsOnRow(0, 5), expected);
  for (int32_t code : g_bitmapText) ASSERT_EQ(code, 0);
}

// A name typed through the window procedure, drawn as a scene draws it: its codes, then the marker.
TEST_F(BitmapFontTest, ATypedNameShowsWithItsTypingMarker) {
  for (int32_t& code : g_textEntry) code = 0;
  g_textEntryCursor = 0;
  g_textEntryTarget = 2;
  g_textEntryOpen = 1;
  g_openDialog = DialogModalLock;
  auto key = [](int vk) { WindowProc(nullptr, WM_KEYDOWN, static_cast<WPARAM>(vk), 0); };
  key(VK_SHIFT);
  key('B');
  WindowProc(nullptr, WM_KEYUP, VK_SHIFT, 0);
  key('I');
  key('T');
  key(VK_SPACE);
  key('7');
  key(VK_BACK);
  key('9');
  for (int i = 0; i < 20; ++i) g_bitmapText[i] = g_textEntry[i];
  g_bitmapTextX = 259;
  g_bitmapTextY = 277;
  DrawBitmapText();
  // B (capital), i, t, a space of 4 pixels, 9, then the marker.
  const std::vector<std::pair<int, int>> expected = {{0, 38}, {9, 8}, {12, 19}, {21, 35}, {28, 36}};
  EXPECT_EQ(GlyphsOnRow(259, 277), expected);
  key(VK_RETURN);
  g_openDialog = 0;
}

}  // namespace
