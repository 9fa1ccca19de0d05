// The letter paper under what the game writes on it, with the data pack: every letter and the
// month statement stand on plain paper, with no rule that would run under a line's letters like an
// underline.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "clock/statements.h"
#include "clock/statusbar.h"
#include "engine/surfaces.h"
#include "engine/uses_from_above.h"
#include "generated/letters/last_letter.h"
#include "state/records.h"
#include "tests/support/drawing_support.h"
#include "tests/support/game_suite.h"

namespace {

class LetterPaperTest : public support::PackGameSuite {};

double Luminance(uint16_t p) {
  return (0.2126 * ((p >> 11) << 3) + 0.7152 * (((p >> 5) & 63) << 2) + 0.0722 * ((p & 31) << 3)) / 255.0;
}

// The rows of the paper's writing width (x left..right) that are a rule: a run of 150 pixels or
// more of one colour other than the paper's and the text's black, which no line of text has; and
// the rows that hold a dark pixel of text.
struct PaperRows {
  std::vector<int> rules;
  std::vector<bool> ink;
};
PaperRows ReadRows(int left, int right, int top, int bottom) {
  PaperRows rows;
  rows.ink.assign(600, false);
  const uint16_t paper = support::ScreenPixel(left, top);
  for (int y = top; y < bottom; ++y) {
    int run = 0, longest = 0;
    uint16_t previous = paper;
    for (int x = left; x < right; ++x) {
      const uint16_t p = support::ScreenPixel(x, y);
      if (Luminance(p) < 0.35) rows.ink[static_cast<size_t>(y)] = true;
      const bool ruled = p != paper && p != 0x0000;  // the text's own underlines are black
      run = ruled && p == previous ? run + 1 : 1;
      previous = p;
      longest = std::max(longest, ruled ? run : 0);
    }
    if (longest >= 150) rows.rules.push_back(y);
  }
  return rows;
}

// No row of the writing width is ruled: the text stands on plain paper. (The 16-pixel face at the
// lines' 15-pixel pitch leaves a line's tallest letters one blank row from the next line's
// descenders, so any rule there would underline them.)
void ExpectPlainPaper(const PaperRows& rows) {
  EXPECT_TRUE(rows.rules.empty()) << "a rule at row " << rows.rules.front();
  EXPECT_TRUE(std::count(rows.ink.begin(), rows.ink.end(), true) > 20) << "no text";
}

TEST_F(LetterPaperTest, EveryLetterStandsOnPlainPaper) {
  for (int32_t letter = 1; letter <= kLastLetterId; ++letter) {
    SCOPED_TRACE("letter " + std::to_string(letter));
    std::fill(g_backBuffer->pixels.begin(), g_backBuffer->pixels.end(), 0);
    g_openLetter = letter;
    UpdateLetterPanel();
    // The rules end 12 pixels in from the paper's edges; the text starts at x 265.
    ExpectPlainPaper(ReadRows(265, 530, 76, 245));
  }
  g_openLetter = 0;
}

TEST_F(LetterPaperTest, TheStatementStandsOnPlainPaper) {
  for (int32_t& amount : g_runningAccounts) amount = 1234567;
  std::fill(g_backBuffer->pixels.begin(), g_backBuffer->pixels.end(), 0);
  UpdateRunningMonthStatementPopup();
  ExpectPlainPaper(ReadRows(295, 560, 106, 360));
}

}  // namespace
