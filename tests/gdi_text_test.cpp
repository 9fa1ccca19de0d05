/*
 * Checks the GDI-style text functions by drawing into the back buffer and inspecting the 16-bit
 * pixels that result. Draw sets up a screen, renders one string and hands back a copy of the
 * pixels, so tests can compare whole pictures, count changed pixels with CountChanged or probe
 * single ones with At. Other checks need no drawing and ask for cell heights or measured widths
 * directly.
 */
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "engine/text.h"
#include "tests/support/drawing_support.h"

using namespace support;

namespace {

// The pixels TextOutA leaves on a fresh screen.
std::vector<uint16_t> Draw(HFONT font, int x, int y, const char* text, int count, int mode = TRANSPARENT,
                           COLORREF colour = 0x1eb4ff) {
  ScreenFixture screen;
  HDC dc = nullptr;
  EXPECT_TRUE(GetSurfaceDC(g_backBuffer, &dc));
  SetTextColor(dc, colour);
  SetBkColor(dc, 0x000000);
  SetBkMode(dc, mode);
  SelectObject(dc, font);
  TextOutA(dc, x, y, text, count);
  ReleaseSurfaceDC(g_backBuffer, dc);
  // The return value is built before the local fixture is destroyed, so the caller's pixels
  // outlive the screen.
  return g_backBuffer->pixels;
}

// Rows are 800 pixels wide, so (40, 30) is index 24040. There is no range check: an x of 800 would
// read the next row.
uint16_t At(const std::vector<uint16_t>& pixels, int x, int y) { return pixels[static_cast<size_t>(y) * 800 + x]; }

int CountChanged(const std::vector<uint16_t>& pixels) {
  int n = 0;
  for (uint16_t p : pixels) n += p != kBackground565;
  return n;
}

TEST(GdiText, EveryFontHasTheCellHeightItAsksFor) {
  const std::pair<HFONT, int> fonts[] = {
      {g_fontArial35, 35},      {g_fontArial20Heavy, 20},   {g_fontLucida12, 12},
      {g_fontArial16, 16},      {g_fontArial14, 14},        {g_fontArial20Bold, 20},
      {g_fontArial16Heavy, 16}, {g_fontCourier20Heavy, 20}, {GetDefaultFont(), 16},
  };
  for (const auto& [font, height] : fonts) EXPECT_EQ(GetFontCellHeight(font), height);
}

TEST(GdiText, TextIsCrispInTheTextColourAndTheOpaqueModeFillsTheCell) {
  const auto pixels = Draw(g_fontArial16, 40, 30, "Quality gaming", 14);
  // Exactly two colours means no blended edge shades, and no trace of the black background colour
  // in transparent mode.
  std::set<uint16_t> colours(pixels.begin(), pixels.end());
  EXPECT_EQ(colours, (std::set<uint16_t>{kBackground565, ColorTo565(0x1eb4ff)}));

  const int width = MeasureText(g_fontArial16, "Quality gaming", 14);
  const auto opaque = Draw(g_fontArial16, 40, 30, "Quality gaming", 14, OPAQUE);
  for (int y = 28; y < 50; ++y) {
    for (int x = 38; x < 40 + width + 2; ++x) {
      // The cell is 16 rows high, y 30 to 45. The loops go two pixels beyond it to catch spilled
      // fill.
      const bool inCell = x >= 40 && x < 40 + width && y >= 30 && y < 46;
      ASSERT_EQ(At(opaque, x, y) != kBackground565, inCell) << x << "," << y;
    }
  }
}

TEST(GdiText, TextIsClippedAtTheScreenEdgesAndStopsAtTheStringsEnd) {
  const auto whole = Draw(g_fontArial20Bold, 100, 100, "Edge", 4);
  const auto left = Draw(g_fontArial20Bold, -6, 100, "Edge", 4);
  const auto bottom = Draw(g_fontArial20Bold, 100, 590, "Edge", 4);
  for (int y = 0; y < 20; ++y) {
    for (int x = 0; x < 60; ++x) {
      // Moving the start from 100 to -6 shifts the text by 106, so column 0 here must match column
      // 106 there.
      ASSERT_EQ(At(left, x, 100 + y), At(whole, x + 106, 100 + y));
      if (590 + y < 600) {
        ASSERT_EQ(At(bottom, 100 + x, 590 + y), At(whole, 100 + x, 100 + y));
      }
    }
  }
  // A count beyond the terminator must draw just the two letters.
  EXPECT_EQ(Draw(g_fontArial16, 10, 10, "Hi", 1000), Draw(g_fontArial16, 10, 10, "Hi", 2));
  EXPECT_GT(CountChanged(Draw(g_fontArial16, 795, 10, "Wide text", 9)), 0);
}

TEST(GdiText, BytesAreWindows1252) {
  const auto aUmlaut = Draw(g_fontArial16, 10, 10, "\xE4", 1);
  EXPECT_GT(CountChanged(aUmlaut), CountChanged(Draw(g_fontArial16, 10, 10, "a", 1)));
  EXPECT_GT(CountChanged(Draw(g_fontArial16, 10, 10, "\x80", 1)), 0);  // the euro sign
}

TEST(GdiText, TooltipAndCreditsFontsKeepTheirFixedPitch) {
  EXPECT_EQ(MeasureText(g_fontLucida12, "Tip of a day", 12), 7 * 12);
  EXPECT_EQ(MeasureText(g_fontCourier20Heavy, "Credits", 7), 12 * 7);
}

TEST(GdiText, BoldAndHeavyWeightsBothTakeTheBoldFace) {
  HFONT regular = CreateFontA(20, 0, 0, 0, 400, 0, 0, 0, 0, 0, 0, 0, 0, "Arial");
  const auto bold = Draw(g_fontArial20Bold, 10, 10, "Weight", 6);
  EXPECT_EQ(Draw(g_fontArial20Heavy, 10, 10, "Weight", 6), bold);
  EXPECT_GT(CountChanged(bold), CountChanged(Draw(regular, 10, 10, "Weight", 6)));
  DeleteObject(regular);
}

}  // namespace
