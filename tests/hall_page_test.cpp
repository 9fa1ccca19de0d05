// The control kit's hall that opens its one panel with a press (engine/controls.h), run frame by
// frame on the generated data pack: the hints, the press that opens the panel, the panel's frames
// and the right press that leaves.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "engine/controls.h"
#include "engine/input.h"
#include "engine/scene_values.h"
#include "engine/text.h"
#include "tests/support/game_suite.h"
#include "tests/support/pack_texts.h"

namespace {

// Counted from 1, so the test reads this hint at index 55 of the pack's lines.
constexpr int32_t kHintLine = 56;
// The area takes x from 101 to 300 and y from 101 to 200: the cases below hold its left and top
// edges to be outside, its right and bottom edges inside.
constexpr HallPage kHall{HintPlace{HitArea{XRange{100, 300}, YRange{100, 200}}, kHintLine, HintSide::Right, 20, 40}};

int g_panelFrames = 0;
int g_leaves = 0;
void CountPanelFrame() { ++g_panelFrames; }
void CountLeave() { ++g_leaves; }

class HallPageTest : public support::PackGameSuite {};

// Each case sets the page, the pointer, both clicks and the help flag itself, then runs a single
// frame, so no case depends on the one before it.
TEST_F(HallPageTest, OpensItsPanelOnAPressAndLeavesOnARightPressAboveTheBar) {
  enum Hint { None, AtHelpSpot, BesidePointer };
  const struct {
    const char* what;
    // For the clicks 1 is a press and 2 a release. The first case sets both presses: opening the
    // panel clears both, so the same right press does not also leave the hall.
    int32_t page, x, y, left, right, help;
    int32_t pageAfter, leftAfter, rightAfter;
    int panelFrames, leaves;
    Hint hint;
  } cases[] = {
      {"a press in the hall opens the panel, which runs at once", 0, 200, 150, 1, 1, 0, 1, 0, 0, 1, 0, BesidePointer},
      {"the area's edges: left and top are outside", 0, 100, 150, 1, 0, 0, 0, 1, 0, 0, 0, None},
      {"right and bottom are inside", 0, 300, 200, 1, 0, 0, 1, 0, 0, 1, 0, BesidePointer},
      {"a release in the hall opens nothing", 0, 200, 150, 2, 0, 0, 0, 2, 0, 0, 0, BesidePointer},
      {"a press beside the area keeps its click", 0, 400, 150, 1, 0, 0, 0, 1, 0, 0, 0, None},
      {"the help button shows the hint at its spot", 0, 400, 150, 0, 0, 1, 0, 0, 0, 0, 0, AtHelpSpot},
      {"a right press above the bar leaves", 0, 400, kStatusBarTop - 1, 0, 1, 0, 0, 0, 1, 0, 1, None},
      {"a right press on the bar does not", 0, 400, kStatusBarTop, 0, 1, 0, 0, 0, 1, 0, 0, None},
      {"with the panel open the panel has the right press", 1, 200, 150, 0, 1, 1, 1, 0, 1, 1, 0, None},
      {"with the panel open the hall's press does nothing", 1, 200, 150, 1, 0, 0, 1, 1, 0, 1, 0, None},
  };
  const std::vector<std::string> hints = support::PackLines("hints.txt");
  ASSERT_GE(hints.size(), static_cast<size_t>(kHintLine));
  const std::string& hint = hints[static_cast<size_t>(kHintLine) - 1];
  ASSERT_FALSE(hint.empty());
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    g_scenePage = c.page;
    g_mouseX = c.x;
    g_mouseY = c.y;
    g_leftClick = c.left;
    g_rightClick = c.right;
    g_showAllHints = c.help;
    g_panelFrames = g_leaves = 0;
    // A marker that must survive the frame when no hint is due; without it a hint left by an
    // earlier case could pass for a new one.
    std::strcpy(g_textLines[0], "none");
    g_tooltipTextX = -1000;
    RunHallPage(kHall, CountPanelFrame, CountLeave);
    EXPECT_EQ(g_scenePage, c.pageAfter);
    EXPECT_EQ(g_leftClick, c.leftAfter);
    EXPECT_EQ(g_rightClick, c.rightAfter);
    EXPECT_EQ(g_panelFrames, c.panelFrames);
    EXPECT_EQ(g_leaves, c.leaves);
    if (c.hint == None) {
      EXPECT_STREQ(g_textLines[0], "none");
      continue;
    }
    // Only the start is compared, so the drawn line may carry more text after the hint.
    EXPECT_EQ(std::string(g_textLines[0]).substr(0, hint.size()), hint);
    // The bubble's text is centred on the bubble's place.
    const int32_t bubbleX = c.hint == AtHelpSpot ? kHall.hint.helpX : c.x + 35;
    // Each character of the line moves the text's start 3.5 to the left. With the pointer at x 200
    // the bubble is at 235, and a line of length 20 starts at 81 - 70 + 235 = 246.
    EXPECT_FLOAT_EQ(g_tooltipTextX, static_cast<float>(81.0 - 3.5 * DrawnLineLength(g_textLines[0]) + bubbleX));
  }
  // The last case ends with its left press still set, which would otherwise reach whatever runs
  // next in this process.
  g_showAllHints = 0;
  g_leftClick = g_rightClick = 0;
}

}  // namespace
