// The dialogs' texts in the generated data pack: every dialog of the table has its text, each line
// fits the room its dialog gives it, and the lines that slots and buttons cover stay empty; the
// same for the pin-board notices and the desk's hint.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "dialogs/dialog_table.h"
#include "engine/text.h"
#include "platform/platform.h"
#include "tests/support/pack_texts.h"

namespace {

int Width(HFONT font, const std::string& text) {
  return MeasureText(font, text.c_str(), static_cast<int>(text.size()));
}

// The text column of a dialog runs from x 270 to 548, inside the frame's edge; a room's stops
// before its slot at x 466, and its lines from the fourth on lie under the buttons. The discard
// box's slots start below its second line.
struct Room {
  int written;  // the lines of the block that hold text; the rest stay empty
  int width;
};

Room RoomOf(DialogLayout layout) {
  switch (layout) {
    case DialogLayout::Room: return {3, 466 - 270 - 6};
    case DialogLayout::DiscardBox: return {2, 548 - 270};
    default: return {8, 548 - 270};
  }
}

TEST(DialogTexts, EveryDialogHasItsTextAndEachLineFits) {
  const std::vector<std::string> infos = support::PackLines("infos.txt");
  ASSERT_GE(infos.size(), 332u);
  for (const DialogRow& row : DialogTable()) {
    if (row.firstLine == 0) continue;  // the desks have pictures
    SCOPED_TRACE(row.name);
    EXPECT_FALSE(infos[row.firstLine - 1].empty()) << "line " << row.firstLine;
    const Room room = RoomOf(row.layout);
    const std::vector<std::string> shown = support::FilledLines(infos, row.firstLine, 8, DialogTextFields(row.id));
    for (int i = 0; i < 8; ++i) {
      const int n = row.firstLine + i;
      const std::string& text = shown[static_cast<size_t>(i)];
      if (i >= room.written) {
        EXPECT_TRUE(text.empty()) << "line " << n << " lies under the slots or buttons: " << text;
      }
      EXPECT_LE(Width(g_fontArial16, text), room.width) << "line " << n << ": " << text;
    }
  }
}

// Five notices of seven lines from lines 2, 10, 18, 26 and 34, black on the paper from x 273 to its
// edge at x 541.
TEST(DialogTexts, ThePinBoardNoticesFitThePaper) {
  const std::vector<std::string> lines = support::PackLines("pinwand.txt");
  ASSERT_GE(lines.size(), 40u);
  for (int first : {2, 10, 18, 26, 34}) {
    EXPECT_FALSE(lines[first - 1].empty()) << "notice from line " << first;
    for (int n = first; n < first + 7; ++n) {
      EXPECT_LE(lines[n - 1].size(), 34u) << "line " << n;
      EXPECT_LE(Width(g_fontArial16, lines[n - 1]), 541 - 273) << "line " << n << ": " << lines[n - 1];
    }
  }
}

// The desk button's hint, centred on the tooltip bubble of 166 pixels.
TEST(DialogTexts, TheDeskHintFitsItsBubble) {
  const std::vector<std::string> hints = support::PackLines("hints.txt");
  ASSERT_GE(hints.size(), 91u);
  EXPECT_FALSE(hints[90].empty());
  EXPECT_LE(Width(g_fontLucida12, hints[90]), 160) << hints[90];
}

}  // namespace
