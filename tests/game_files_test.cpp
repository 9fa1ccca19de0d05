// Game file names resolved without regard to case, and the line reader of the text files, which
// takes the characters before a line break from the stream's buffer in one run.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <functional>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "engine/startup.h"
#include "engine/wave.h"
#include "platform/backend.h"
#include "platform/platform.h"
#include "platform/text_lines.h"
#include "state/save_file.h"
#include "state/small_files.h"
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
  const Step steps[] = {
      {"save\\SLOT1.dat", "wb", "new"}, {"save\\slot1.DAT", "r+b", "N"}, {"save\\Slot1.DAT", "ab", "!"}};
  for (const Step& step : steps) {
    FILE* f = OpenGameFile(step.name, step.mode);
    ASSERT_NE(f, nullptr) << step.name;
    std::fputs(step.text, f);
    std::fclose(f);
  }
  EXPECT_EQ(ReadGameFileText("save\\Slot1.dat", "rb"), "New!");
  struct stat st;
  for (const char* other : {"save/SLOT1.dat", "save/slot1.DAT", "save/Slot1.DAT"})
    EXPECT_NE(::stat(other, &st), 0) << other;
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

// The copy in memory is taken only of a file that has stood still: its time set two minutes back.
bool StoodStill(const std::string& name) {
  timespec times[2];
  clock_gettime(CLOCK_REALTIME, &times[0]);
  times[0].tv_sec -= 120;
  times[1] = times[0];
  return utimensat(AT_FDCWD, name.c_str(), times, 0) == 0;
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
    ASSERT_TRUE(StoodStill(name));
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

// Skipping lines gives what reading them gives: the same number of reads, the stream at the same
// place with the same end-of-file mark, from the copy in memory (where the index of its line
// starts takes it there at once) and from the disk, from a line's start and from inside a line.
TEST(TextLineReader, SkippingLinesEndsWhereReadingThemEnds) {
  support::TempFolder dir;
  std::mt19937 random(11);
  const std::vector<std::string> texts = {
      "",
      "a\nb\n",
      "one\ntwo\r\nthree",
      "\r",
      "x\r",
      "\r\r\n\n\r\rx\r\n",
      std::string(98, 'a') + "\r\n" + std::string(99, 'b') + "\r\n" + std::string(250, 'c') + "\n",
      RandomText(random, 3000),
      RandomText(random, 20000)};
  for (size_t t = 0; t < texts.size(); ++t) {
    const std::string name = "text/s" + std::to_string(t) + ".txt";
    ASSERT_TRUE(dir.Write(name, texts[t]));
    ASSERT_TRUE(StoodStill(name));
    const std::string gameName = "text\\s" + std::to_string(t) + ".txt";
    for (int32_t bytes : {1, 2, 3, 7, 100}) {
      for (int32_t first : {0, 1, 5}) {
        for (int32_t count : {1, 2, 3, 10, 400, 5000}) {
          SCOPED_TRACE("text " + std::to_string(t) + ", " + std::to_string(bytes) + " bytes, after " +
                       std::to_string(first) + ", skipping " + std::to_string(count));
          std::vector<char> line(static_cast<size_t>(bytes) + 1);
          FILE* plain = std::fopen(name.c_str(), "rb");
          ASSERT_NE(plain, nullptr);
          for (int32_t i = 0; i < first; ++i) support::ReadLineOneByOne(plain, line.data(), bytes);
          int32_t read = 0;
          while (read < count && !std::feof(plain)) {
            support::ReadLineOneByOne(plain, line.data(), bytes);
            ++read;
          }
          const long end = std::ftell(plain);
          const bool atEnd = std::feof(plain) != 0;
          std::fclose(plain);
          for (FILE* f : {OpenGameFileForReading(gameName.c_str()), std::fopen(name.c_str(), "rb")}) {
            ASSERT_NE(f, nullptr);
            for (int32_t i = 0; i < first; ++i) ReadTextFileLine(f, line.data(), bytes);
            EXPECT_EQ(SkipTextFileLines(f, count, bytes), read);
            EXPECT_EQ(std::ftell(f), end);
            EXPECT_EQ(std::feof(f) != 0, atEnd);
            std::fclose(f);
          }
        }
      }
    }
  }
}

// Only regular files are read, and none without a bound: a FIFO (which would hold an opening, or
// a read, until something writes to it) or a link to an endless device in the place of a picture,
// a save, a slot's name, the missions, the town's figures, a text, a sound, the journal, the
// window's icon or the logo film is refused at once, as a file that cannot be read. Each reading
// runs in a child process, which the test ends should it hang; the child times itself, and a
// refusal takes well under a second.
TEST(GameFileReaders, AFifoOrAnEndlessFileIsRefusedAtOnce) {
  support::TempFolder dir(true);
  struct Reader {
    const char* file;
    const char* what;
    std::function<bool()> refused;
  };
  const Reader readers[] = {
      {"Grafik/bild.bmp", "a picture",
       [] {
         Bitmap b;
         return !LoadBitmapFile("Grafik\\bild.bmp", &b);
       }},
      {"Grafik/bild.bmp", "a picture's colours",
       [] {
         BitmapPaletteInfo info;
         return !ReadBitmapPaletteInfo("Grafik\\bild.bmp", &info) && !info.opened;
       }},
      {"save/save1.dat", "a save", [] { return !LoadGameSlot(1); }},
      {"save/name1.dat", "a slot's name", [] { return !ReadSlotNameFile(1); }},
      {"save/missionen.dat", "the missions", [] { return !ReadMissionFile(); }},
      {"save/Personen.dat", "the town's figures", [] { return !ReadTownFigures(); }},
      {"text/texte.txt", "a text", [] { return OpenGameFileForReading("text\\texte.txt") == nullptr; }},
      {"Sound/ton.wav", "a sound",
       [] {
         WaveData wave;
         return wave.LoadFile("Sound\\ton.wav") == 0 && std::string(wave.Refusal()) == "is not a regular file";
       }},
      {"save/commit.journal", "the journal",
       [] {
         RecoverGameFiles("save", SaveFolderFiles());
         return true;
       }},
      {"Grafik/vantoric.png", "the window's icon",
       [] {
         int32_t width = 0, height = 0;
         std::vector<uint8_t> rgba;
         return !ReadRgbaPng("Grafik/vantoric.png", &width, &height, &rgba);
       }},
      {"avi/orvelle.avi", "the logo film",
       [] {
         // The video window needs a parent but no display: the opening is all that is asked.
         PlatformWindow parent{0};
         HWND video = CreateVideoWindow(&parent);
         static const char kFilm[] = "avi\\orvelle.avi";
         return SendVideoMessage(video, MCIWNDM_OPEN, 0, reinterpret_cast<LPARAM>(kFilm)) != 0 && !VideoIsOpen();
       }},
  };
  for (const char* kind : {"a FIFO", "a link to /dev/zero"}) {
    for (const Reader& reader : readers) {
      SCOPED_TRACE(std::string(reader.what) + " that is " + kind);
      const std::string path = dir.path() + "/" + reader.file;
      ASSERT_TRUE(dir.Write(reader.file, ""));
      ASSERT_EQ(std::remove(path.c_str()), 0);
      if (kind[2] == 'F') {
        ASSERT_EQ(::mkfifo(path.c_str(), 0644), 0);
      } else {
        ASSERT_EQ(::symlink("/dev/zero", path.c_str()), 0);
      }
      const pid_t child = ::fork();
      ASSERT_GE(child, 0);
      if (child == 0) {
        const auto start = std::chrono::steady_clock::now();
        const bool refused = reader.refused();
        const bool quick = std::chrono::steady_clock::now() - start < std::chrono::seconds(1);
        ::_exit(refused ? (quick ? 0 : 2) : 1);
      }
      int status = 0;
      bool ended = false;
      for (int i = 0; i < 500 && !ended; ++i) {
        ended = ::waitpid(child, &status, WNOHANG) == child;
        if (!ended) std::this_thread::sleep_for(std::chrono::milliseconds(20));
      }
      if (!ended) {
        ::kill(child, SIGKILL);
        ::waitpid(child, &status, 0);
      }
      EXPECT_TRUE(ended) << "the reading never ended";
      if (ended) {
        EXPECT_EQ(WIFEXITED(status) ? WEXITSTATUS(status) : -1, 0) << "1: read as a file, 2: slower than a second";
      }
      std::remove(path.c_str());  // the recovery removes the journal itself
    }
  }
}

}  // namespace
