// The letters' headers the generator writes from the names of briefe.txt.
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
  return support::RunProgram(
      VANTORIC_DATAGEN, {"--src", (dir / "src").string(), "--line-names", (dir / "generated/text_lines.h").string()});
}

}  // namespace

// A named letter gets its number in a header of its own; the last letter is the last with a title,
// however many empty lines follow; a header whose name went is removed; and the lines' header does
// not name the letters.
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
  EXPECT_EQ(Read(dir / "generated/text_lines.h").find("Letter"), std::string::npos);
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
