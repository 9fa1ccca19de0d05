// Game file names resolved without regard to case, and the line reader of the text files, which
// takes the characters before a line break from the stream's buffer in one run.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <time.h>

#include <cstdio>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "platform/platform.h"
#include "platform/text_lines.h"
#include "tests/support/folders.h"
#include "tests/support/line_reading.h"

namespace {

std::string Contents(FILE* f) {
  std::string bytes;
  char buffer[64];
  for (size_t n; (n = std::fread(buffer, 1, sizeof buffer, f)) > 0;) bytes.append(buffer, n);
  return bytes;
}

std::string ReadGameFileText(const char* name, const char* mode) {
  FILE* f = OpenGameFile(name, mode);
  if (!f) return "(none)";
  std::string bytes = Contents(f);
  std::fclose(f);
  return bytes;
}

// Every way of naming a file reaches the file the name resolves to: the exact spelling where the
// disk has it, otherwise the one spelt in other capitals; a name found nowhere is kept as spelt.
TEST(GameFileNames, EveryOpeningReachesTheFileTheNameResolvesTo) {
  support::TempFolder dir;
  ASSERT_TRUE(dir.Write("Grafik/Standard.bmp", "standard"));
  ASSERT_TRUE(dir.Write("text/A.txt", "upper"));
  ASSERT_TRUE(dir.Write("text/a.txt", "lower"));
  ASSERT_TRUE(dir.Write("Sub/Deep/File.dat", "deep"));
  struct Case {
    const char* name;
    const char* resolved;
    const char* bytes;  // as opened for reading, "(none)" when it is not there
  };
  const Case cases[] = {
      {"Grafik\\Standard.bmp", "Grafik/Standard.bmp", "standard"},
      {"grafik\\STANDARD.BMP", "Grafik/Standard.bmp", "standard"},
      {"GRAFIK/standard.bmp", "Grafik/Standard.bmp", "standard"},
      {"text\\A.txt", "text/A.txt", "upper"},
      {"text\\a.txt", "text/a.txt", "lower"},
      {"TEXT\\a.txt", "text/a.txt", "lower"},
      {"Text//A.TXT", "text/A.txt", "upper"},  // either spelling fits; the folder's first one found
      {"sub\\deep\\file.dat", "Sub/Deep/File.dat", "deep"},
      {"Sub\\Deep\\..\\Deep\\File.dat", "Sub/Deep/../Deep/File.dat", "deep"},
      {"sub\\deep\\missing.dat", "Sub/Deep/missing.dat", "(none)"},
      {"nowhere\\x.txt", "nowhere/x.txt", "(none)"},
      {"", "", "(none)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string resolved = ResolveGamePath(c.name);
    if (std::strcmp(c.name, "Text//A.TXT") == 0) {
      EXPECT_TRUE(resolved == "text/A.txt" || resolved == "text/a.txt") << resolved;
      EXPECT_EQ(ReadGameFileText(c.name, "rb"), resolved == "text/A.txt" ? "upper" : "lower");
      continue;
    }
    EXPECT_EQ(resolved, c.resolved);
    EXPECT_EQ(ReadGameFileText(c.name, "rb"), c.bytes);
    EXPECT_EQ(ReadGameFileText(c.name, "r"), c.bytes);
    EXPECT_EQ(GameFileExists(c.name), std::strcmp(c.bytes, "(none)") != 0);
    if (FILE* f = OpenGameFileForReading(c.name)) {
      EXPECT_EQ(Contents(f), c.bytes);
      std::fclose(f);
    } else {
      EXPECT_STREQ(c.bytes, "(none)");
    }
  }
}

// Writing and updating go to the file the name resolves to as well: a file spelt in other
// capitals is written over, never joined by a second one in the spelling asked for.
TEST(GameFileNames, WritingGoesToTheResolvedFile) {
  support::TempFolder dir;
  ASSERT_TRUE(dir.Write("save/Slot1.dat", "old"));
  // The folder as the disk spells it and the file in other capitals: opened as spelt, each of
  // these would make a second file.
  struct Step {
    const char* name;
    const char* mode;
    const char* text;
  };
  const Step steps[] = {{"save\\SLOT1.dat", "wb", "new"}, {"save\\slot1.DAT", "r+b", "N"}, {"save\\Slot1.DAT", "ab", "!"}};
  for (const Step& step : steps) {
    FILE* f = OpenGameFile(step.name, step.mode);
    ASSERT_NE(f, nullptr) << step.name;
    std::fputs(step.text, f);
    std::fclose(f);
  }
  EXPECT_EQ(ReadGameFileText("save\\Slot1.dat", "rb"), "New!");
  struct stat st;
  for (const char* other : {"save/SLOT1.dat", "save/slot1.DAT", "save/Slot1.DAT"}) EXPECT_NE(::stat(other, &st), 0) << other;
}


struct Reading {
  int32_t count;
  std::string bytes;  // all `bytes` of the buffer, the watched ones past it included
  bool atEnd;
  long position;
  bool operator==(const Reading&) const = default;
};

// Every call of a reader over the whole file and a few past its end, with a buffer of `bytes`;
// every `ungetEvery`-th call is preceded by a character read and put back.
std::vector<Reading> ReadAll(FILE* f, int32_t bytes, int ungetEvery, int32_t (*reader)(FILE*, char*, int32_t)) {
  std::vector<Reading> readings;
  std::vector<char> buffer(static_cast<size_t>(bytes) + 8);
  for (int call = 0; call < 4000; ++call) {
    if (ungetEvery > 0 && call % ungetEvery == ungetEvery - 1) {
      const int c = std::fgetc(f);
      if (c != EOF) std::ungetc(c, f);
    }
    std::fill(buffer.begin(), buffer.end(), '\x7F');
    const int32_t count = reader(f, buffer.data(), bytes);
    readings.push_back({count, std::string(buffer.begin(), buffer.end()), std::feof(f) != 0, std::ftell(f)});
    if (count == 0 && readings.size() > 3 && readings[readings.size() - 2].count == 0) break;
  }
  return readings;
}

std::string RandomText(std::mt19937& random, size_t size) {
  static const char kChars[] = {'a', 'b', ' ', '\r', '\n', '\r', '\n', '\0', 'z', '\xE4'};
  std::string text;
  std::uniform_int_distribution<int> pick(0, sizeof kChars - 1);
  std::uniform_int_distribution<int> run(0, 130);
  while (text.size() < size) {
    const char c = kChars[pick(random)];
    text.append(c == 'a' ? static_cast<size_t>(run(random)) : 1, c);
  }
  text.resize(size);
  return text;
}

// The reader gives, call for call, what reading one character at a time gives: the same lines and
// counts, nothing written past the end of the line, and the stream left at the same place with
// the same end-of-file mark; from the disk and from the copy in memory, whose small buffer is
// refilled inside lines, CR LF pairs and lone CRs, and with characters put back between calls.
TEST(TextLineReader, ReadsAsOneCharacterAtATime) {
  support::TempFolder dir;
  std::vector<std::string> texts = {
      "",
      "one\ntwo\r\nthree",
      "\r",
      "\r\r\n\n\r\rx\r\n",
      std::string(98, 'a') + "\r\n" + std::string(99, 'b') + "\r\n" + std::string(100, 'c') + "\r" +
          std::string(97, 'd') + "\r\n",
      std::string("nul\0inside\nline\0\r\n", 19),
  };
  std::string boundaries;
  for (size_t at : {1023u, 2047u, 3071u, 4095u, 8191u}) {
    while (boundaries.size() + 1 < at) boundaries += boundaries.size() % 41 == 40 ? '\n' : 'x';
    boundaries += at % 2048 == 2047 ? "\r\n" : "\rq\n";
  }
  texts.push_back(boundaries);
  std::mt19937 random(7);
  for (size_t size : {50u, 1500u, 5000u, 20000u}) texts.push_back(RandomText(random, size));

  for (size_t t = 0; t < texts.size(); ++t) {
    const std::string name = "text/t" + std::to_string(t) + ".txt";
    ASSERT_TRUE(dir.Write(name, texts[t]));
    // The copy in memory is taken only of a file that has stood still.
    timespec times[2];
    clock_gettime(CLOCK_REALTIME, &times[0]);
    times[0].tv_sec -= 120;
    times[1] = times[0];
    ASSERT_EQ(utimensat(AT_FDCWD, name.c_str(), times, 0), 0);
    for (int32_t bytes : {1, 2, 3, 7, 100}) {
      for (int ungetEvery : {0, 3}) {
        SCOPED_TRACE("text " + std::to_string(t) + ", " + std::to_string(bytes) + " bytes, put back every " +
                     std::to_string(ungetEvery));
        FILE* plain = std::fopen(name.c_str(), "rb");
        ASSERT_NE(plain, nullptr);
        const std::vector<Reading> expected = ReadAll(plain, bytes, ungetEvery, support::ReadLineOneByOne);
        std::fclose(plain);

        FILE* disk = std::fopen(name.c_str(), "rb");
        ASSERT_NE(disk, nullptr);
        EXPECT_EQ(ReadAll(disk, bytes, ungetEvery, ReadTextFileLine), expected);
        std::fclose(disk);

        const std::string gameName = "text\\t" + std::to_string(t) + ".txt";
        FILE* copy = OpenGameFileForReading(gameName.c_str());
        ASSERT_NE(copy, nullptr);
        EXPECT_EQ(ReadAll(copy, bytes, ungetEvery, ReadTextFileLine), expected);
        std::fclose(copy);
      }
    }
  }
}

}  // namespace
