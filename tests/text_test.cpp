#include "engine/text.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <time.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "engine/input.h"
#include "engine/pointer.h"
#include "engine/scene_ids.h"
#include "engine/scene_values.h"
#include "platform/kept_files.h"
#include "platform/platform.h"
#include "tests/support/drawing_support.h"

using namespace support;

namespace {

std::string ReadLine(const char* file, int32_t line) {
  char buffer[kTextLineBytes];
  std::memset(buffer, 'Z', sizeof buffer);
  OpenTextAtLine(file, line, buffer);
  CloseTextFile();
  return buffer;
}

TEST(TextFiles, LinesAreFoundByNumberWithEitherLineEnd) {
  support::TempFolder dir;
  dir.Write("text/unix.txt", "first\nsecond\nthird\n");
  dir.Write("text/Dos.TXT", "first\r\nsecond\r\nthird\r\n");
  for (const char* file : {"text\\unix.txt", "text\\dos.txt"}) {
    EXPECT_EQ(ReadLine(file, 0), "first\n") << file;
    EXPECT_EQ(ReadLine(file, 1), "first\n") << file;
    EXPECT_EQ(ReadLine(file, 3), "third\n") << file;
  }
}

TEST(TextFiles, MissingFilesAndLinesPastTheEndAreEmpty) {
  support::TempFolder dir;
  dir.Write("text/short.txt", "only line\nlast without break");
  EXPECT_EQ(ReadLine("text\\missing.txt", 1), "");
  EXPECT_EQ(ReadLine("text\\short.txt", 2), "last without break");
  EXPECT_EQ(ReadLine("text\\short.txt", 3), "");
  EXPECT_EQ(ReadLine("text\\short.txt", 2000000000), "");
  // A line read past the end never keeps an earlier line's text in a buffer that held one.
  OpenTextFile("text\\short.txt");
  SkipTextLines(5);
  std::strcpy(g_textLines[0], "old text");
  ReadTextLine(g_textLines[0]);
  EXPECT_STREQ(g_textLines[0], "");
  CloseTextFile();
  CloseTextFile();  // closing with nothing open does nothing
  EXPECT_EQ(g_textFile, nullptr);
}

TEST(TextFiles, ALongLineIsReadAsTwoAndShiftsTheLinesAfterIt) {
  support::TempFolder dir;
  const std::string fits(98, 'a');
  const std::string tooLong(120, 'b');
  // A CR LF line end of a line that just fits counts one byte, as an LF does.
  dir.Write("text/long.txt", fits + "\r\n" + tooLong + "\nnext\n");
  EXPECT_EQ(ReadLine("text\\long.txt", 1), fits + "\n");
  EXPECT_EQ(ReadLine("text\\long.txt", 2), std::string(99, 'b'));
  EXPECT_EQ(ReadLine("text\\long.txt", 3), std::string(21, 'b') + "\n");
  EXPECT_EQ(ReadLine("text\\long.txt", 4), "next\n");
}

// Sets a file's time to `when`, or two minutes back when none is given.
void SetFileTime(const char* name, const timespec* when = nullptr) {
  timespec times[2];
  clock_gettime(CLOCK_REALTIME, &times[0]);
  times[0].tv_sec -= 120;
  if (when) times[0] = *when;
  times[1] = times[0];
  ASSERT_EQ(utimensat(AT_FDCWD, name, times, 0), 0) << name;
}

// Writes a file behind the game's back, as another program would.
void WriteBehindTheGamesBack(const char* name, const char* bytes) {
  FILE* f = std::fopen(name, "wb");
  ASSERT_NE(f, nullptr) << name;
  std::fputs(bytes, f);
  std::fclose(f);
}

// A text file that has stood still is read from the disk once and from a copy in memory after
// that, without asking the disk: a change made behind the game's back (another file renamed into
// its place, its removal) shows once the copies are let go (the game's folders set again, or
// ForgetFileCopies); a file the game writes itself shows at the next read; a file changed in the
// last two seconds (it may still be being written) is read from the disk each time; and a reading
// still open keeps the bytes it began with.
TEST(TextFiles, AKeptTextChangesWithTheGamesWritesAndFoldersOnly) {
  support::TempFolder dir;
  dir.Write("text/a.txt", "one\ntwo\n");
  SetFileTime("text/a.txt");
  dir.Write("text/b.txt", "une\ndeu\n");
  SetFileTime("text/b.txt");
  EXPECT_EQ(ReadLine("text\\a.txt", 2), "two\n");
  FILE* reading = OpenGameFileForReading("text\\a.txt");
  ASSERT_NE(reading, nullptr);

  const int64_t calls = GameFileSystemCalls();
  ASSERT_EQ(std::rename("text/b.txt", "text/a.txt"), 0);
  EXPECT_EQ(ReadLine("text\\a.txt", 2), "two\n");
  ASSERT_EQ(std::remove("text/a.txt"), 0);
  EXPECT_EQ(ReadLine("text\\a.txt", 1), "one\n");
  EXPECT_EQ(GameFileSystemCalls(), calls);
  ClearGameFileFolders();
  EXPECT_EQ(ReadLine("text\\a.txt", 1), "");

  // The game's own write, read from the disk while it is new, then kept once it has stood still.
  ASSERT_TRUE(WriteGameFileAtomic("text\\a.txt", "uno\ndos\n", 8));
  EXPECT_EQ(ReadLine("text\\a.txt", 2), "dos\n");
  WriteBehindTheGamesBack("text/a.txt", "uno\ntres\n");
  EXPECT_EQ(ReadLine("text\\a.txt", 2), "tres\n");
  SetFileTime("text/a.txt");
  EXPECT_EQ(ReadLine("text\\a.txt", 2), "tres\n");
  ASSERT_TRUE(WriteGameFileAtomic("text\\a.txt", "eins\nzwei\n", 10));
  SetFileTime("text/a.txt");
  EXPECT_EQ(ReadLine("text\\a.txt", 2), "zwei\n");
  WriteBehindTheGamesBack("text/a.txt", "un\ndeux\n");
  EXPECT_EQ(ReadLine("text\\a.txt", 2), "zwei\n");
  ForgetFileCopies();
  EXPECT_EQ(ReadLine("text\\a.txt", 2), "deux\n");

  char line[16];
  ASSERT_NE(std::fgets(line, sizeof line, reading), nullptr);
  EXPECT_STREQ(line, "one\n");
  ASSERT_NE(std::fgets(line, sizeof line, reading), nullptr);
  EXPECT_STREQ(line, "two\n");
  EXPECT_EQ(std::fgets(line, sizeof line, reading), nullptr);
  std::fclose(reading);
}

// Every line of the file as ReadTextLine gives it, to the end.
std::vector<std::string> AllLines(const char* file) {
  std::vector<std::string> lines;
  OpenTextFile(file);
  char line[kTextLineBytes];
  for (ReadTextLine(line); line[0] != '\0'; ReadTextLine(line)) lines.push_back(line);
  CloseTextFile();
  return lines;
}

// A file read from its copy in memory goes through a small buffer that is filled again many times
// in a file of a few kilobytes; it reads exactly as from the disk, also where a refill falls inside
// a CR LF, right after a CR that stands alone (which is put back) or inside a line too long for one.
TEST(TextFiles, AFileReadFromMemoryReadsAsFromTheDiskAcrossItsBuffer) {
  support::TempFolder dir;
  std::string text;
  auto padTo = [&text](size_t at) {
    while (text.size() + 8 < at) text += "abcdefg\n";
    text += std::string(at - text.size(), 'p');
  };
  padTo(1023);
  text += "\rx\n";  // a lone CR as the last byte before the first refill
  padTo(2047);
  text += "\r\nnext\n";  // a CR LF split by the second
  padTo(2999);
  text += "\n" + std::string(150, 'L') + "\r\n";  // two lines, the refill inside the first
  for (int i = 0; i < 60; ++i)
    text += std::string(static_cast<size_t>(i * 7 % 110), 'a' + i % 26) + (i % 3 ? "\r\n" : "\n");
  dir.Write("text/big.txt", text);

  const std::vector<std::string> fromDisk = AllLines("text\\big.txt");  // changed just now: read from the disk
  SetFileTime("text/big.txt");
  const std::vector<std::string> fromMemory = AllLines("text\\big.txt");
  EXPECT_EQ(fromMemory, fromDisk);
  ASSERT_GT(fromMemory.size(), 200u);
  const auto has = [&fromMemory](const std::string& line) {
    return std::find(fromMemory.begin(), fromMemory.end(), line) != fromMemory.end();
  };
  EXPECT_TRUE(std::any_of(fromMemory.begin(), fromMemory.end(), [](const std::string& line) {
    return line.size() >= 3 && line.compare(line.size() - 3, 3, "\rx\n") == 0;
  }));
  EXPECT_TRUE(has("next\n"));
  EXPECT_TRUE(has(std::string(99, 'L')));
  EXPECT_TRUE(has(std::string(51, 'L') + "\n"));
}

TEST(TextFiles, TheDrawnLengthLeavesOutTheLastThreeCharacters) {
  EXPECT_EQ(DrawnLineLength("0123456789xx\n"), 10);
  EXPECT_EQ(DrawnLineLength("ab\n"), 0);
  EXPECT_EQ(DrawnLineLength("a\n"), 0);
  EXPECT_EQ(DrawnLineLength(""), 0);
}

TEST(TextFiles, AMissingFileDrawsNothing) {
  support::TempFolder dir;
  ScreenFixture screen;
  const TextLinePlacement lines[] = {{1, 10, 10}, {5, 10, 40}};
  DrawTextFileLines("text\\absent.txt", g_fontArial16, lines, 2);
  for (int y = 0; y < 80; ++y) {
    for (int x = 0; x < 200; ++x) ASSERT_EQ(ScreenPixel(x, y), kBackground565);
  }
  EXPECT_EQ(g_textFile, nullptr);
}

TEST(Numbers, CountNumberCharsGivesTheLengthOfEveryValue) {
  const std::pair<int32_t, int32_t> cases[] = {
      {0, 1},           {7, 1},           {-5, 2},          {10, 2},       {-10, 3},          {999999999, 9},
      {-999999999, 10}, {1000000000, 10}, {1234567890, 10}, {INT_MAX, 10}, {-1000000000, 11}, {INT_MIN, 11},
  };
  for (const auto& [value, length] : cases) {
    g_numberTextLength = 99;
    CountNumberChars(value);
    EXPECT_EQ(g_numberTextLength, length) << value;
  }
  FormatNumberText(1234567890);
  EXPECT_EQ(std::string(g_numberText, g_numberTextLength), "1234567890");
}

TEST(Numbers, MoneyReadsAsDollarsInGroupsOfThree) {
  const std::pair<int64_t, const char*> cases[] = {
      {0, "$0"},
      {7, "$7"},
      {999, "$999"},
      {1000, "$1,000"},
      {512466, "$512,466"},
      {-12500, "-$12,500"},
      {1000000, "$1,000,000"},
      {INT32_MIN, "-$2,147,483,648"},
      {INT64_MIN, "-$9,223,372,036,854,775,808"},
  };
  for (const auto& [dollars, wanted] : cases) {
    char text[kMoneyTextBytes];
    const int32_t length = FormatMoneyText(dollars, text);
    EXPECT_STREQ(text, wanted) << dollars;
    EXPECT_EQ(length, static_cast<int32_t>(std::strlen(wanted))) << dollars;
  }
}

// The tooltip bubble on the common sheet is painted in one colour; the text is measured from it.
class TooltipTest : public ::testing::Test {
 protected:
  TooltipTest() : common_(&g_commonSheet, MakeKeyedSheet(400, 620)) {
    PaintRect(common_.sheet(), 133, 481, 299, 499, kBubble);
    PaintRect(common_.sheet(), 328, 382, 360, 417, kHelpPressed);
    dir_.Write("text/hints.txt", TextFileLines({{80, "help"}, {81, "pick"}}));
    g_sceneId = SceneOffice;
    g_leftClick = 0;
    g_personWindowClick = 0;
    g_pickPersonMode = 0;
    g_carriedItem = 0;
    g_showAllHints = 0;
  }
  ~TooltipTest() override { g_sceneId = SceneStart; }

  static constexpr uint16_t kBubble = 0x2222;
  static constexpr uint16_t kHelpPressed = 0x4444;
  support::TempFolder dir_;
  ScreenFixture screen_;
  SheetSlot common_;
};

TEST_F(TooltipTest, BubbleLeftOfThePointerIsCutAtTheScreenEdge) {
  std::strcpy(g_textLines[0], "0123456789xx\n");
  OpenTextFile("text\\hints.txt");
  g_mouseX = 100;
  g_mouseY = 200;
  ShowTooltipLeft();
  EXPECT_FLOAT_EQ(g_tooltipTextX, -64 + 46);
  EXPECT_EQ(ScreenPixel(0, 200), kBubble);
  EXPECT_EQ(ScreenPixel(101, 217), kBubble);
  EXPECT_EQ(ScreenPixel(102, 200), kBackground565);
  EXPECT_EQ(g_textFile, nullptr);  // the tooltip closes the file its caller read
}

TEST_F(TooltipTest, BubbleRightOfThePointerAndAtAPoint) {
  std::strcpy(g_textLines[0], "abcxx\n");
  g_mouseX = 300;
  g_mouseY = 100;
  ShowTooltipRight();
  EXPECT_FLOAT_EQ(g_tooltipTextX, 335 + 81 - 3.5f * 3);
  EXPECT_EQ(ScreenPixel(335, 100), kBubble);
  EXPECT_EQ(ScreenPixel(334, 100), kBackground565);
  ShowTooltipAt(10, 500);
  EXPECT_EQ(ScreenPixel(10, 500), kBubble);
  EXPECT_EQ(ScreenPixel(175, 517), kBubble);
}

TEST_F(TooltipTest, HelpButtonShowsAllHintsOnlyWhileHeldOutsideTheStreet) {
  g_mouseX = 500;
  g_mouseY = 580;
  g_leftClick = 1;
  UpdateHelpAndPickButtons();
  EXPECT_EQ(g_showAllHints, 1);
  EXPECT_EQ(ScreenPixel(483, 563), kHelpPressed);
  EXPECT_EQ(ScreenPixel(535, 580), kBubble);  // its tooltip, right of the pointer
  g_leftClick = 2;
  UpdateHelpAndPickButtons();
  EXPECT_EQ(g_showAllHints, 0);
  EXPECT_EQ(g_leftClick, 0);

  g_sceneId = SceneStreetView;
  g_leftClick = 1;
  UpdateHelpAndPickButtons();
  EXPECT_EQ(g_showAllHints, 0);
  EXPECT_EQ(g_leftClick, 1);
}

TEST_F(TooltipTest, PickButtonTogglesPickModeInTheStreetOnly) {
  g_mouseX = 470;
  g_mouseY = 580;
  g_sceneId = SceneStreetView;
  g_leftClick = 1;
  g_personWindowClick = 1;
  UpdateHelpAndPickButtons();
  EXPECT_EQ(g_pickPersonMode, 1);  // the same press does not also turn it off
  EXPECT_EQ(g_leftClick, 0);
  // The next press: the street has cleared the scene click, the second copy still shows it.
  g_personWindowClick = 1;
  UpdateHelpAndPickButtons();
  EXPECT_EQ(g_pickPersonMode, 0);

  g_sceneId = SceneOffice;
  g_leftClick = 1;
  UpdateHelpAndPickButtons();
  EXPECT_EQ(g_pickPersonMode, 0);
  EXPECT_EQ(ScreenPixel(505, 580), kBubble);

  screen_.Clear();
  g_sceneId = SceneStreetView;
  g_carriedItem = ItemLicence;
  g_leftClick = 1;
  UpdateHelpAndPickButtons();
  EXPECT_EQ(g_pickPersonMode, 0);
  EXPECT_EQ(ScreenPixel(505, 580), kBackground565);  // no tooltip while an item is carried
}

}  // namespace
