// The headers the generator writes from the names of the texts: one for the lines of each text
// file, and one for each letter of briefe.txt.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "tests/support/folders.h"
#include "tests/support/test_support.h"

namespace fs = std::filesystem;

namespace {

std::string Read(const fs::path& p) {
  std::ifstream f(p, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(f), {});
}

support::RunResult WriteNames(const fs::path& dir, const std::string& letters) {
  support::WriteFile((dir / "src/text/briefe.txt").string(), letters);
  return support::RunProgram(VANTORIC_DATAGEN,
                             {"--src", (dir / "src").string(), "--line-names", (dir / "generated").string()});
}

}  // namespace

// A named letter gets its number in a header of its own; the last letter is the last with a title,
// however many empty lines follow; a header whose name went is removed; and no lines' header is
// written for the letters.
TEST(LetterNames, EachNamedLetterHasAHeaderAndTheLastIsCountedFromTheTitles) {
  const support::TempFolder folder{support::FilesOnly{}};
  const fs::path dir = folder.path();
  const fs::path letters = dir / "generated/letters";
  support::WriteFile((letters / "gone_away.h").string(), "constexpr int kLetterGoneAway = 1;\n");
  const support::RunResult r = WriteNames(dir,
                                          "@lines 60\n"
                                          "1: First\n"
                                          "@name LetterTeaTimeAgain\n"
                                          "23: Third\n"
                                          ": its first line\n"
                                          "34: Fourth\n");
  ASSERT_EQ(r.exitCode, 0) << r.errors;
  EXPECT_NE(Read(letters / "tea_time_again.h").find("constexpr int32_t kLetterTeaTimeAgain = 3;"), std::string::npos);
  EXPECT_NE(Read(letters / "last_letter.h").find("constexpr int32_t kLastLetterId = 4;"), std::string::npos);
  EXPECT_FALSE(fs::exists(letters / "gone_away.h"));
  EXPECT_FALSE(fs::exists(dir / "generated/text_lines/briefe.h"));
}

// Each text file's named lines go into a header of that file's own, which names no other file's
// lines (a new line rebuilds only what reads its file); a file without names still has one, the
// header of a text file that went is removed, and so is the one header of every file's lines.
TEST(LineNames, EachTextFileHasAHeaderOfItsOwnLines) {
  const support::TempFolder folder{support::FilesOnly{}};
  const fs::path dir = folder.path();
  const fs::path lines = dir / "generated/text_lines";
  support::WriteFile((lines / "gone.h").string(), "constexpr int kLineGone = 1;\n");
  support::WriteFile((dir / "generated/text_lines.h").string(), "constexpr int kLineOld = 1;\n");
  support::WriteFile((dir / "src/text/hints.txt").string(), "1: one\n@name TeaHint\n2: two\n");
  support::WriteFile((dir / "src/text/bank.txt").string(), "@name BankDesk\n4: a desk\n");
  support::WriteFile((dir / "src/text/credits.txt").string(), "1: nobody\n");
  const support::RunResult r = WriteNames(dir, "1: First\n");
  ASSERT_EQ(r.exitCode, 0) << r.errors;
  const std::string hints = Read(lines / "hints.h"), bank = Read(lines / "bank.h");
  EXPECT_NE(hints.find("constexpr int32_t kLineTeaHint = 2;"), std::string::npos) << hints;
  EXPECT_EQ(hints.find("BankDesk"), std::string::npos) << hints;
  EXPECT_NE(bank.find("constexpr int32_t kLineBankDesk = 4;"), std::string::npos) << bank;
  EXPECT_EQ(bank.find("TeaHint"), std::string::npos) << bank;
  EXPECT_TRUE(fs::exists(lines / "credits.h"));
  EXPECT_FALSE(fs::exists(lines / "gone.h"));
  EXPECT_FALSE(fs::exists(dir / "generated/text_lines.h"));
}

// A name on a line that is no letter's title, or without the prefix, stops the build naming it.
TEST(LetterNames, ANameThatIsNoLettersTitleStopsTheBuild) {
  const struct {
    const char* source;
    const char* says;
  } cases[] = {
      {"1: First\n@name LetterBody\n: a line of its text\n", "LetterBody names line 2, which is not a letter's title"},
      {"@name Welcome\n1: First\n", "the name Welcome does not start with Letter"},
      {"@name Letter\n1: First\n", "the name Letter does not start with Letter and a letter's own name"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.source);
    const support::TempFolder folder{support::FilesOnly{}};
    const support::RunResult r = WriteNames(folder.path(), c.source);
    EXPECT_NE(r.exitCode, 0);
    EXPECT_NE(r.errors.find(c.says), std::string::npos) << r.errors;
  }
}
