// Checks of the generated data pack (VANTORIC_DATA_DIR) and of the rules of
// the text-file compiler that builds its text/ folder.
#include <gtest/gtest.h>
#include <lz4.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine/controls.h"
#include "engine/pointer.h"
#include "engine/scene_ids.h"
#include "engine/scene_table_types.h"
#include "engine/sound.h"
#include "engine/surfaces.h"
#include "platform/bitmap_format.h"
#include "platform/little_endian.h"
#include "tests/support/pack_pictures.h"
#include "tests/support/test_support.h"
#include "tools/datagen/textsource.h"

namespace fs = std::filesystem;

namespace {

const fs::path kPack = VANTORIC_DATA_DIR;

std::string readAll(const fs::path& p) {
  std::ifstream f(p, std::ios::binary);
  std::ostringstream s;
  s << f.rdbuf();
  return s.str();
}

// A BMP of 16 bits a pixel in 5-6-5 bit fields, its rows packed, as the generator writes every
// picture of the pack and the game's loader takes it without converting it; `bytes` holds the
// headers and the unpacked rows as a plain bottom-up picture has them.
struct Picture {
  int width = 0, height = 0;
  std::string bytes;
  uint32_t offset = 0, rowBytes = 0;
  std::string error;

  static Picture load(const fs::path& p) {
    Picture pic;
    pic.bytes = readAll(p);
    const std::string& b = pic.bytes;
    if (b.size() < 66 || b[0] != 'B' || b[1] != 'M') {
      pic.error = "not a BMP file";
      return pic;
    }
    pic.offset = ReadLe32(b, 10);
    int32_t w = static_cast<int32_t>(ReadLe32(b, 18)), h = static_cast<int32_t>(ReadLe32(b, 22));
    if (ReadLe32(b, 14) != 40 || ReadLe16(b, 28) != 16 || ReadLe32(b, 30) != kBmpPackedBitFields ||
        ReadLe32(b, 54) != 0xF800 || ReadLe32(b, 58) != 0x07E0 || ReadLe32(b, 62) != 0x001F || pic.offset != 66) {
      pic.error = "not a 16-bit BMP of packed 5-6-5 bit fields";
      return pic;
    }
    if (w <= 0 || h >= 0) {
      pic.error = "not a top-down bitmap of positive size";
      return pic;
    }
    h = -h;
    pic.width = w;
    pic.height = h;
    // The stored block is the whole file after the headers, and unpacks to exactly the rows
    // (top-down, unpadded), which `bytes` then holds bottom-up and padded as a plain picture.
    const uint32_t stored = ReadLe32(b, 34);
    if (b.size() != pic.offset + stored) {
      pic.error = "stored pixel data not of its size";
      return pic;
    }
    const int rowPixels = w * 2;
    std::string rows(static_cast<size_t>(rowPixels) * static_cast<size_t>(h), '\0');
    if (LZ4_decompress_safe(b.data() + pic.offset, rows.data(), static_cast<int>(stored),
                            static_cast<int>(rows.size())) != static_cast<int>(rows.size())) {
      pic.error = "pixel data not of its size";
      return pic;
    }
    pic.rowBytes = (static_cast<uint32_t>(w) * 2 + 3) & ~3u;
    std::string plain;
    for (int y = h - 1; y >= 0; --y) {
      plain += rows.substr(static_cast<size_t>(y) * rowPixels, rowPixels);
      plain.append(pic.rowBytes - rowPixels, '\0');
    }
    pic.bytes = b.substr(0, pic.offset) + plain;
    return pic;
  }

  // The 16-bit value the game shows and compares colour keys on, at (x, y), y counted from the top.
  uint16_t rgb565(int x, int y) const {
    return ReadLe16(bytes, offset + static_cast<size_t>(height - 1 - y) * rowBytes + static_cast<size_t>(x) * 2);
  }
  // Red, green, blue of the pixel, each of its bits repeated into 8 (the key colours come out as
  // 0xFF00FF and 0).
  void rgb(int x, int y, uint8_t& r, uint8_t& g, uint8_t& bl) const {
    const uint16_t p = rgb565(x, y);
    const uint32_t r5 = p >> 11, g6 = (p >> 5) & 63, b5 = p & 31;
    r = static_cast<uint8_t>(r5 << 3 | r5 >> 2);
    g = static_cast<uint8_t>(g6 << 2 | g6 >> 4);
    bl = static_cast<uint8_t>(b5 << 3 | b5 >> 2);
  }
  uint32_t color(int x, int y) const {
    uint8_t r, g, b;
    rgb(x, y, r, g, b);
    return static_cast<uint32_t>(r) << 16 | g << 8 | b;
  }
  // Pixels of the rectangle (right and bottom exclusive) that are not the key.
  int inked(int left, int top, int right, int bottom, uint32_t key) const {
    int n = 0;
    for (int y = top; y < bottom; ++y)
      for (int x = left; x < right; ++x)
        if (color(x, y) != key) ++n;
    return n;
  }
};

constexpr uint32_t kMagenta = 0xFF00FF;
constexpr uint32_t kBlackKey = 0x000000;

enum class Key { Magenta, Black };

struct SheetNeed {
  const char* file;
  int minWidth, minHeight;
  Key key;
};

// Every fixed sheet and every scene sheet drawn so far, at least as large as the rectangles any
// scene takes from it.
const std::vector<SheetNeed>& fixedSheets() {
  static const std::vector<SheetNeed> sheets = [] {
    std::vector<SheetNeed> s = {
        {"Grafik/Standard.bmp", 1200, 768, Key::Magenta},      {"Grafik/loading.bmp", 800, 600, Key::Black},
        {"Grafik/maus2.bmp", 164, 196, Key::Magenta},          {"Grafik/debug.bmp", 557, 256, Key::Magenta},
        {"Grafik/infoleiste.bmp", 800, 150, Key::Magenta},     {"Grafik/startup.bmp", 800, 600, Key::Black},
        {"Grafik/bank b1.bmp", 941, 1000, Key::Magenta},       {"Grafik/bueroanim.bmp", 566, 587, Key::Magenta},
        {"Grafik/laptop b1.bmp", 500, 405, Key::Magenta},      {"Grafik/image B1.bmp", 202, 327, Key::Magenta},
        {"Grafik/entwicklung B2.bmp", 781, 751, Key::Magenta},
    };
    static const char* fonts[] = {"Grafik/schrift.bmp",  "Grafik/schrift2.bmp", "Grafik/schrift3.bmp",
                                  "Grafik/schrift4.bmp", "Grafik/schrift5.bmp", "Grafik/schrift6.bmp"};
    for (const char* f : fonts) s.push_back({f, 920, 15, Key::Magenta});
    static std::vector<std::string> figures;
    for (int i = 1; i <= 15; ++i) figures.push_back("Grafik/personen" + std::to_string(i) + ".bmp");
    figures.push_back("Grafik/alien.bmp");
    for (const std::string& f : figures) s.push_back({f.c_str(), 470, 304, Key::Magenta});
    return s;
  }();
  return sheets;
}

const char* const kTextFiles[] = {"bank",
                                  "briefe",
                                  "credits",
                                  "entwicklung",
                                  "forschung",
                                  "hints",
                                  "infos",
                                  "konzeptentwicklung",
                                  "laptop",
                                  "lizenzen",
                                  "marketing",
                                  "maschinen",
                                  "missionen",
                                  "missionsziel",
                                  "monatsabrechnung",
                                  "neuesspiel",
                                  "pinwand",
                                  "sabotage",
                                  "sonstiges",
                                  "sortiment",
                                  "spiele",
                                  "spieltesten",
                                  "startup",
                                  "verpackung",
                                  "zeitschrift",
                                  "zeitschrift1",
                                  "zeitschrift2"};

std::vector<std::string> linesOf(const std::string& bytes) {
  std::vector<std::string> out;
  size_t pos = 0;
  while (pos < bytes.size()) {
    size_t end = bytes.find('\n', pos);
    if (end == std::string::npos) {
      out.push_back(bytes.substr(pos));
      break;
    }
    out.push_back(bytes.substr(pos, end - pos));
    pos = end + 1;
  }
  return out;
}

}  // namespace

// ---- text files ----

TEST(DataPackText, EveryFileHasTheGameLineShape) {
  for (const char* name : kTextFiles) {
    SCOPED_TRACE(name);
    fs::path p = kPack / "text" / (std::string(name) + ".txt");
    ASSERT_TRUE(fs::is_regular_file(p));
    std::string bytes = readAll(p);
    EXPECT_EQ(bytes.find('\r'), std::string::npos);
    if (!bytes.empty()) {
      EXPECT_EQ(bytes.back(), '\n');
    }
    std::vector<std::string> lines = linesOf(bytes);
    for (size_t i = 0; i < lines.size(); ++i) {
      SCOPED_TRACE("line " + std::to_string(i + 1));
      const std::string& l = lines[i];
      // The game reads 99 bytes with the line feed and never draws the two bytes before it.
      EXPECT_LE(l.size(), 98u);
      ASSERT_GE(l.size(), 2u);
      EXPECT_EQ(l.substr(l.size() - 2), "  ");
    }
  }
}

// The credits' lines stand 15 pixels apart in a face taller than that, so a line of text never
// follows another: an empty line parts every two, and each fits the 60 characters the scene
// centres on the screen.
TEST(DataPackText, CreditsPartEveryTwoLinesOfText) {
  const std::vector<std::string> lines = linesOf(readAll(kPack / "text" / "credits.txt"));
  ASSERT_EQ(lines.size(), 99u);
  int written = 0;
  for (size_t i = 0; i < lines.size(); ++i) {
    const bool text = lines[i].find_first_not_of(' ') != std::string::npos;
    written += text;
    EXPECT_LE(lines[i].size(), 62u) << "line " << i + 1;
    if (text && i + 1 < lines.size()) {
      EXPECT_EQ(lines[i + 1].find_first_not_of(' '), std::string::npos) << "line " << i + 2 << " follows a text";
    }
  }
  EXPECT_GT(written, 40);
}

// The credits' team part names who made the game, as the licence names its holder, before it lists
// what they did: the roles stood there once with no name under them.
TEST(DataPackText, CreditsNameTheTeamBeforeItsWork) {
  const std::vector<std::string> lines = linesOf(readAll(kPack / "text" / "credits.txt"));
  const std::string licence = readAll(fs::path(VANTORIC_SOURCE_DIR) / "LICENSE");
  const std::string makers = "Vantoric developers";
  ASSERT_NE(licence.find("the " + makers), std::string::npos);
  size_t heading = 0;
  while (heading < lines.size() && lines[heading].find("THE TEAM") == std::string::npos) ++heading;
  ASSERT_LT(heading, lines.size()) << "no team in the credits";
  size_t next = heading + 1;
  while (next < lines.size() && lines[next].find_first_not_of(' ') == std::string::npos) ++next;
  ASSERT_LT(next, lines.size());
  EXPECT_NE(lines[next].find(makers), std::string::npos) << "line " << next + 1 << ": " << lines[next];
}

TEST(DataPackText, LinesTheGameShowsNowAreWritten) {
  struct Need {
    const char* file;
    int first, last;
  };
  const Need needs[] = {
      {"startup", 1, 4},        // start-screen buttons and the staff card's work notice
      {"hints", 4, 4},          // the production hall's door, named by the street's pause too
      {"hints", 80, 81},        // help and person-pick buttons
      {"sonstiges", 32, 73},    // task short names
      {"sonstiges", 212, 213},  // the street's pause message
      {"sonstiges", 177, 188},  // the person window's captions
      {"sonstiges", 203, 204},  // and its two labels
      {"neuesspiel", 1, 8},     // the new-game screen and the mission select's headings
      {"hints", 66, 68},        // back, go on, the mission briefing
      {"missionen", 1, 15},     // the missions' names
      {"sonstiges", 194, 194},  // the mission-goal note's title
      // The bank: its panels, the statement block, the hall's hints and the notices.
      {"bank", 1, 4},
      {"bank", 6, 11},
      {"bank", 13, 19},
      {"bank", 21, 27},
      {"bank", 29, 32},
      {"bank", 34, 41},
      {"bank", 43, 46},
      {"bank", 48, 48},
      {"bank", 53, 53},
      {"bank", 55, 57},
      {"bank", 59, 63},
      {"bank", 65, 67},
      {"bank", 69, 71},
      {"bank", 73, 74},
      {"bank", 76, 76},
      {"hints", 34, 36},
      {"sonstiges", 20, 31},
      {"sonstiges", 199, 202},
      {"sonstiges", 210, 210},
      {"infos", 37, 37},
      {"infos", 262, 262},
      {"infos", 271, 271},
      {"infos", 280, 280},
      {"infos", 289, 289},
      // The rivals' names, the auction's labels and hint, the saboteur's hint and his three tools.
      {"sonstiges", 1, 2},
      {"sonstiges", 189, 192},
      {"hints", 56, 56},
      {"hints", 58, 58},
      {"sabotage", 1, 4},
      {"sabotage", 7, 10},
      {"sabotage", 13, 16},
      // The shop's hints, the assortment's labels, the charts' headings and tabs, the agency's
      // and the survey board's hints.
      {"hints", 25, 27},
      {"hints", 62, 62},
      {"sortiment", 1, 19},
      {"sonstiges", 195, 198},
      {"sonstiges", 218, 223},
      {"hints", 54, 54},
      {"hints", 102, 102},
      {"marketing", 1, 6},
      {"marketing", 8, 9},
      // The development room: its cost overview, timeline and duration panel, its hints and the
      // desk's notice of full game records.
      {"entwicklung", 1, 18},
      {"entwicklung", 44, 44},
      {"entwicklung", 46, 51},
      {"entwicklung", 54, 54},
      {"hints", 44, 47},
      {"hints", 83, 83},
      {"hints", 93, 93},
      {"sonstiges", 243, 243},
  };
  for (const Need& n : needs) {
    std::vector<std::string> lines = linesOf(readAll(kPack / "text" / (std::string(n.file) + ".txt")));
    for (int i = n.first; i <= n.last; ++i) {
      SCOPED_TRACE(std::string(n.file) + " line " + std::to_string(i));
      ASSERT_GE(lines.size(), static_cast<size_t>(i));
      EXPECT_GT(lines[static_cast<size_t>(i) - 1].size(), 2u) << "line is empty";
    }
  }
}

// ---- the text compiler ----

TEST(TextSourceRules, GoodSourcesGiveTheGameBytes) {
  struct Case {
    const char* name;
    std::string source;
    std::string expected;
  };
  const Case cases[] = {
      {"numbered and continued lines, gaps empty", "# c\n2: two\n: three\n5: five\n",
       "  \ntwo  \nthree  \n  \nfive  \n"},
      {"@lines pads with empty lines", "@lines 3\n1: a\n", "a  \n  \n  \n"},
      {"@lines below the last line changes nothing", "@lines 1\n2: b\n", "  \nb  \n"},
      {"an empty entry and CRLF sources", "1:\r\n2: x\r\n", "  \nx  \n"},
      {"one separator space is dropped, the rest kept", "1:   indented\n", "  indented  \n"},
      {"Windows-1252 letters and signs", "1: caf\xC3\xA9 \xE2\x82\xAC 5 \xE2\x80\x93 \xE2\x80\x9Cok\xE2\x80\x9D\n",
       "caf\xE9 \x80 5 \x96 \x93ok\x94  \n"},
      {"96 bytes of text fit", "1: " + std::string(96, 'x') + "\n", std::string(96, 'x') + "  \n"},
      {"no entries, no lines", "# only a comment\n", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(textsource::Compile(c.source, "t.txt"), c.expected);
  }
}

TEST(TextSourceRules, BadSourcesFailNamingFileAndLine) {
  struct Case {
    const char* name;
    std::string source;
    int line;
    const char* says;
  };
  const Case cases[] = {
      {"97 bytes of text", "1: ok\n2: " + std::string(97, 'x') + "\n", 2, "97 bytes"},
      {"a number given twice", "3: a\n3: b\n", 2, "twice"},
      {"a number going backwards", "5: a\n4: b\n", 2, "backwards"},
      {"a continuation running into a given number", "1: a\n: b\n2: c\n", 3, "twice"},
      {"a character outside Windows-1252", "1: ok\n\n2: \xE2\x86\x92 arrow\n", 3, "U+2192"},
      {"a tab", "1: a\tb\n", 1, "control character"},
      {"broken UTF-8", "1: \xC3\n", 1, "UTF-8"},
      {"no colon", "1 text\n", 1, "expected"},
      {"line zero", "0: x\n", 1, "start at 1"},
      {"an unknown directive", "@line 3\n", 1, "directive"},
      {"a name that is no identifier", "@name Loan desk\n1: a\n", 1, "letters and digits"},
      {"a name given twice", "@name Loan\n1: a\n@name Loan\n2: b\n", 3, "given twice"},
      {"a name before another", "@name Loan\n@name Desk\n1: a\n", 2, "names no line"},
      {"a name at the end", "1: a\n@name Loan\n", 2, "names no line"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    try {
      textsource::Compile(c.source, "text/bad.txt");
      ADD_FAILURE() << "no error";
    } catch (const textsource::Error& e) {
      EXPECT_EQ(e.file, "text/bad.txt");
      EXPECT_EQ(e.line, c.line);
      std::string what = e.what();
      EXPECT_NE(what.find("text/bad.txt:" + std::to_string(c.line) + ":"), std::string::npos) << what;
      EXPECT_NE(what.find(c.says), std::string::npos) << what;
    }
  }
}

// "@name NAME" names the line after it, numbered or following on, and writes nothing itself.
TEST(TextSourceRules, NamedLinesKeepTheirNumbers) {
  std::vector<textsource::NamedLine> names;
  EXPECT_EQ(textsource::Compile("1: one\n@name Two\n: two\n# a comment\n@name Five\n5: five\n", "t.txt", {}, &names),
            "one  \ntwo  \n  \n  \nfive  \n");
  ASSERT_EQ(names.size(), 2u);
  EXPECT_EQ(names[0].name, "Two");
  EXPECT_EQ(names[0].number, 2);
  EXPECT_EQ(names[1].name, "Five");
  EXPECT_EQ(names[1].number, 5);
}

// "{@NAME}" in a line becomes the text of the line named NAME, as often as it stands there; a name
// no text gives, a brace left open and a named line that names another stop the build at the line.
TEST(TextSourceRules, NamedLinesFillTheLinesThatNameThem) {
  const std::map<std::string, std::string> texts = {{"WorldFirm", "Acme Works"}, {"Nested", "by {@WorldFirm}"}};
  EXPECT_EQ(textsource::FillNamedLines("1: {@WorldFirm} wins\n: {@WorldFirm}, {@WorldFirm}'s\n", texts, "t.txt"),
            "1: Acme Works wins\n: Acme Works, Acme Works's\n");
  EXPECT_EQ(textsource::FillNamedLines("1: no name {} here\n", texts, "t.txt"), "1: no name {} here\n");
  const struct {
    const char* source;
    const char* says;
  } bad[] = {{"1: one\n2: {@Nobody} came\n", "{@Nobody} names no line"},
             {"1: one\n2: {@WorldFirm came\n", "{@ without its }"},
             {"1: one\n2: {@Nested}\n", "names a line that names another"}};
  for (const auto& c : bad) {
    try {
      textsource::FillNamedLines(c.source, texts, "text/t.txt");
      ADD_FAILURE() << "no error: " << c.source;
    } catch (const textsource::Error& e) {
      EXPECT_EQ(e.line, 2) << c.source;
      EXPECT_NE(std::string(e.what()).find(c.says), std::string::npos) << e.what();
    }
  }
}

// Lines the generator writes from its own tables go between the source's lines, past its end and
// into the room @lines makes; a source that gives one of them fails at its own line.
TEST(TextSourceRules, SuppliedLinesFillTheLinesTheSourceLeavesOut) {
  const std::vector<textsource::SuppliedLine> supplied = {{2, "two", "the table"}, {6, "six", "the table"}};
  EXPECT_EQ(textsource::Compile("1: one\n3: three\n", "t.txt", supplied), "one  \ntwo  \nthree  \n  \n  \nsix  \n");
  EXPECT_EQ(textsource::Compile("@lines 7\n1: one\n", "t.txt", supplied), "one  \ntwo  \n  \n  \n  \nsix  \n  \n");
  try {
    textsource::Compile("1: one\n: two as well\n", "text/t.txt", supplied);
    ADD_FAILURE() << "no error";
  } catch (const textsource::Error& e) {
    EXPECT_EQ(e.line, 2);
    EXPECT_NE(std::string(e.what()).find("line 2 is written from the table"), std::string::npos) << e.what();
  }
  EXPECT_THROW(textsource::Compile("", "t.txt", {{3, std::string(97, 'x'), "the table"}}), textsource::Error);
}

// ---- sheets ----

TEST(DataPackSheets, FixedSheetsLoadAtTheirNeededSize) {
  for (const SheetNeed& s : fixedSheets()) {
    SCOPED_TRACE(s.file);
    ASSERT_TRUE(fs::is_regular_file(kPack / s.file));
    Picture p = Picture::load(kPack / s.file);
    ASSERT_EQ(p.error, "");
    EXPECT_GE(p.width, s.minWidth);
    EXPECT_GE(p.height, s.minHeight);
  }
}

TEST(DataPackSheets, KeyedSheetsHoldNoNearKeyPixels) {
  for (const SheetNeed& s : fixedSheets()) {
    SCOPED_TRACE(s.file);
    Picture p = Picture::load(kPack / s.file);
    ASSERT_EQ(p.error, "");
    const uint32_t key = s.key == Key::Magenta ? kMagenta : kBlackKey;
    const uint16_t key565 = s.key == Key::Magenta ? 0xF81F : 0;
    int bad = 0, firstX = -1, firstY = -1;
    for (int y = 0; y < p.height; ++y)
      for (int x = 0; x < p.width; ++x) {
        uint32_t c = p.color(x, y);
        if (c == key) continue;
        uint8_t r = c >> 16, g = (c >> 8) & 0xff, b = c & 0xff;
        bool near = s.key == Key::Magenta ? (r >= 224 && g <= 32 && b >= 224) : (r < 16 && g < 16 && b < 16);
        if (near || p.rgb565(x, y) == key565) {
          if (bad++ == 0) {
            firstX = x;
            firstY = y;
          }
        }
      }
    EXPECT_EQ(bad, 0) << "first at " << firstX << "," << firstY;
  }
}

TEST(DataPackSheets, EveryGlyphCodeHasInkInItsCell) {
  // Cell x of every code of the bitmap-font table; all other cells stay empty.
  std::vector<int> used;
  for (int i = 0; i < 26; ++i) used.push_back(10 * i);             // a..z
  for (int i = 0; i < 10; ++i) used.push_back(260 + 10 * i);       // 0..9
  used.push_back(360);                                             // typing marker
  for (int i = 0; i < 26; ++i) used.push_back(370 + 10 * i);       // A..Z
  for (int x = 630; x <= 720; x += 10) used.push_back(x);          // . : - + ? $ / , = %
  for (int x : {740, 770, 830, 860, 870, 910}) used.push_back(x);  // the umlauts
  for (int n = 1; n <= 6; ++n) {
    std::string file = n == 1 ? "Grafik/schrift.bmp" : "Grafik/schrift" + std::to_string(n) + ".bmp";
    SCOPED_TRACE(file);
    Picture p = Picture::load(kPack / file);
    ASSERT_EQ(p.error, "");
    for (int x = 0; x + 10 <= 920; x += 10) {
      bool isUsed = std::find(used.begin(), used.end(), x) != used.end();
      int ink = p.inked(x, 0, x + 10, 15, kMagenta);
      if (isUsed) {
        EXPECT_GE(ink, 3) << "cell " << x << " is empty";
      } else {
        EXPECT_EQ(ink, 0) << "unused cell " << x << " holds ink";
      }
    }
  }
}

TEST(DataPackSheets, FigureSheetsHoldFortyPosesInsideTheirCells) {
  // Four direction rows of ten cells, 45 x 74 pixels at a pitch of 47 x 76 from (1, 1).
  for (const SheetNeed& s : fixedSheets()) {
    std::string f = s.file;
    if (f.find("personen") == std::string::npos && f.find("alien") == std::string::npos) continue;
    SCOPED_TRACE(f);
    Picture p = Picture::load(kPack / f);
    ASSERT_EQ(p.error, "");
    for (int row = 0; row < 4; ++row)
      for (int k = 0; k < 10; ++k) {
        int l = 1 + 47 * k, t = 1 + 76 * row;
        EXPECT_GT(p.inked(l, t, l + 45, t + 74, kMagenta), 300) << "cell " << k << "," << row;
      }
    // The gaps between cells stay transparent, so no pose shows a piece of its neighbour.
    for (int k = 0; k <= 10 && 47 * k < p.width; ++k)
      EXPECT_EQ(p.inked(47 * k, 0, 47 * k + 1, p.height, kMagenta), 0) << "column gap " << k;
    for (int row = 0; row <= 4 && 76 * row < p.height; ++row)
      EXPECT_EQ(p.inked(0, 76 * row, p.width, 76 * row + 1, kMagenta), 0) << "row gap " << row;
  }
}

fs::path packFile(const std::string& gameName) { return support::PackFile(gameName); }

std::vector<const SceneLayout*> allLayouts() { return support::AllSceneLayouts(); }

// Every region of every scene's table, of the tables drawn over the scenes and of the sheets a
// scene picks lies inside its sheet; an opaque one is drawn edge to edge (a key pixel would show
// as magenta), a keyed one holds ink in at least a tenth of its pixels, and the regions below as
// much as they name.
TEST(DataPackSheets, EveryTableRegionIsDrawnInItsSheet) {
  const std::map<std::string, int> kInkAtLeast = {
      {"tooltip bubble", 2000},
      {"licence icon", 150},
      {"concept icon", 150},
      {"finished game icon", 150},
      {"master icon", 150},
      {"product icon", 150},
      {"sabotage tool icon", 150},
      {"dialog frame", 60000},
      {"chosen mission's ring", 300},
      {"lock of mission 2", 1200},
      {"lock of mission 14", 1200},
      {"bank panel form", 150000},
      {"empty tick box", 150},
      {"ticked tick box", 150},
      {"minus and plus", 300},
      {"minus pressed", 150},
      {"plus pressed", 150},
      {"bank statement", 140000},
      {"bank overview window", 135000},
      {"end-screen pointer", 100},
      {"person pointer", 100},
      {"pick-mode pointer", 100},
      {"left arrow", 100},
      {"right arrow", 100},
      {"default pointer 1", 100},
      {"default pointer 2", 100},
      {"default pointer 3", 100},
      {"default pointer 4", 100},
      {"default pointer 5", 100},
      {"default pointer 6", 100},
      {"default pointer 7", 100},
      {"default pointer 8", 100},
      {"default pointer 9", 100},
      // The street: the lift's door leaves are solid, the lamps and the bin's frames more than a
      // tenth of their rectangles.
      {"lift door, left leaf", 39 * 97},
      {"lift door, right leaf", 39 * 97},
      {"lift arrival lamp", 50},
      {"lit street light", 300},
      {"bin frame 1", 1000},
      {"bin frame 2", 1000},
      {"bin frame 3", 1000},
      {"bin frame 4", 1000},
      {"bin frame 5", 1000},
      {"bin frame 6", 1000},
      {"bin frame 7", 1000},
      {"bin frame 8", 1000},
      {"bin frame 9", 1000},
      // What lies on the development desk is drawn over the empty desk.
      {"concept on the desk", 4000},
      {"first box on the desk", 4000},
      {"second box on the desk", 4000},
      {"cartridge on the desk", 4000},
      {"disc on the desk", 4000},
  };
  std::set<std::string> seen;
  for (const SceneLayout* layout : allLayouts()) {
    for (const SheetRegion& region : layout->regions) {
      SCOPED_TRACE(std::string(layout->name) + ": " + region.name);
      seen.insert(region.name);
      const char* file = RegionSheetFile(*layout, region);
      ASSERT_NE(file, nullptr);
      const fs::path path = packFile(file);
      ASSERT_FALSE(path.empty()) << file;
      const Picture p = Picture::load(path);
      ASSERT_EQ(p.error, "") << file;
      const Rect& r = region.source;
      ASSERT_TRUE(r.left >= 0 && r.top >= 0 && r.left < r.right && r.top < r.bottom && r.right <= p.width &&
                  r.bottom <= p.height)
          << file << " " << p.width << "x" << p.height;
      const int area = (r.right - r.left) * (r.bottom - r.top);
      const int ink = p.inked(r.left, r.top, r.right, r.bottom, kMagenta);
      if (region.mode == BlitOpaque) {
        EXPECT_EQ(ink, area);
      } else {
        const auto named = kInkAtLeast.find(region.name);
        EXPECT_GE(ink, named != kInkAtLeast.end() ? named->second : area / 10);
      }
    }
  }
  for (const auto& [name, ink] : kInkAtLeast) EXPECT_TRUE(seen.count(name)) << name << " is in no table";
}

// The tiles the pointer draws a carried task bar with lie on the button sheet of the concept editor
// and of the development room: each is mostly covered (a bar, not just the label that floats over
// it), and the three staff groups' tiles differ in colour, as their bars on the plans do.
TEST(DataPackSheets, CarriedTaskTilesAreDrawnOnBothScenesSheets) {
  const struct {
    int32_t scene;
    const TaskTileSet* tiles;
  } scenes[] = {{SceneConcept, kConceptCarriedTiles}, {SceneDevelopment, kDevelopmentCarriedTiles}};
  int count = 0;
  const SceneRow* rows = SceneTable(&count);
  for (const auto& scene : scenes) {
    const SceneLayout* layout = nullptr;
    for (int i = 0; i < count; ++i) {
      if (rows[i].id == scene.scene) layout = rows[i].layout;
    }
    ASSERT_NE(layout, nullptr);
    const char* file = nullptr;
    for (const SceneSheet& sheet : layout->sheets) {
      if (sheet.surfaceId == SurfaceSceneButtons) file = sheet.file;
    }
    ASSERT_NE(file, nullptr) << layout->name;
    SCOPED_TRACE(file);
    const Picture p = Picture::load(packFile(file));
    ASSERT_EQ(p.error, "");
    std::set<uint32_t> groupColours;
    for (int group = 0; group < 3; ++group) {
      const TaskTileSet& set = scene.tiles[group];
      for (const Rect& r : {set.first, set.middle, set.last}) {
        SCOPED_TRACE(std::to_string(group) + " at " + std::to_string(r.left) + "," + std::to_string(r.top));
        ASSERT_TRUE(r.right <= p.width && r.bottom <= p.height);
        EXPECT_GE(p.inked(r.left, r.top, r.right, r.bottom, kMagenta), r.Width() * r.Height() * 2 / 3);
      }
      const Rect& middle = set.middle;
      groupColours.insert(p.color(middle.left + middle.Width() / 2, middle.top + middle.Height() / 2));
    }
    EXPECT_EQ(groupColours.size(), 3u);
  }
}

// Every control drawn as part of a picture shows over its hit area: most of the area differs from
// the picture around it (the median colour of a ring three pixels outside), and where the picture is
// plain around the control the ring is plain too, so the control ends where its area does.
TEST(DataPackSheets, ControlsLieOnTheirHitAreas) {
  std::set<std::string> checked;
  for (const SceneLayout* layout : allLayouts()) {
    for (const PictureControl& c : layout->controls) {
      SCOPED_TRACE(std::string(layout->name) + ": " + c.name);
      checked.insert(c.name);
      const char* file = RegionSheetFile(*layout, *c.picture);
      ASSERT_NE(file, nullptr);
      const fs::path path = packFile(file);
      ASSERT_FALSE(path.empty()) << file;
      const Picture p = Picture::load(path);
      ASSERT_EQ(p.error, "");
      const Rect& picture = c.picture->source;
      ASSERT_LE(picture.right, p.width);
      ASSERT_LE(picture.bottom, p.height);
      // The sheet's pixel under the screen's (x, y), if the picture covers it.
      auto at = [&](int x, int y, uint8_t rgb[3]) {
        const int sx = x - c.x + picture.left, sy = y - c.y + picture.top;
        if (sx < picture.left || sx >= picture.right || sy < picture.top || sy >= picture.bottom) return false;
        p.rgb(sx, sy, rgb[0], rgb[1], rgb[2]);
        return true;
      };
      std::vector<std::array<uint8_t, 3>> ring, inside;
      uint8_t px[3];
      const int left = c.area.left + 1, top = c.area.top + 1, right = c.area.right,
                bottom = c.area.bottom;  // inclusive
      for (int x = left - 3; x <= right + 3; ++x)
        for (int y : {top - 3, bottom + 3})
          if (at(x, y, px)) ring.push_back({px[0], px[1], px[2]});
      for (int y = top - 2; y <= bottom + 2; ++y)
        for (int x : {left - 3, right + 3})
          if (at(x, y, px)) ring.push_back({px[0], px[1], px[2]});
      for (int y = top; y <= bottom; ++y)
        for (int x = left; x <= right; ++x)
          if (at(x, y, px)) inside.push_back({px[0], px[1], px[2]});
      ASSERT_GE(inside.size(), static_cast<size_t>((right - left + 1) * (bottom - top + 1)) * 9 / 10)
          << "the area lies off the picture";
      ASSERT_GE(ring.size(), 40u);
      int background[3];
      for (int k = 0; k < 3; ++k) {
        std::vector<int> v;
        for (const auto& q : ring) v.push_back(q[k]);
        std::nth_element(v.begin(), v.begin() + v.size() / 2, v.end());
        background[k] = v[v.size() / 2];
      }
      auto differs = [&](const std::array<uint8_t, 3>& q) {
        return std::abs(q[0] - background[0]) + std::abs(q[1] - background[1]) + std::abs(q[2] - background[2]) > 24;
      };
      const auto count = [&](const std::vector<std::array<uint8_t, 3>>& v) {
        return static_cast<size_t>(std::count_if(v.begin(), v.end(), differs));
      };
      EXPECT_GE(count(inside) * 3, inside.size() * 2) << "the control does not fill its area";
      if (c.plainAround) {
        EXPECT_LE(count(ring) * 4, ring.size()) << "the control runs on beyond its area";
      }
    }
  }
  // The dialogs' buttons and slots are among them.
  for (const char* name :
       {"the question's no", "the question's yes", "the notice's OK", "the room's slot", "the room's use",
        "the room's leave", "the desk area", "the desk's button", "the start button", "the notice's close box"}) {
    EXPECT_TRUE(checked.count(name)) << name << " is in no table";
  }
}

// The development desk's blotter is drawn over the whole desk area and its button over most of the
// button's area, on the empty desk and under the concept, where they are hit.
TEST(DataPackSheets, DeskCoversItsAreaAndButton) {
  const Picture p = Picture::load(kPack / "Grafik/entwicklung B2.bmp");
  ASSERT_EQ(p.error, "");
  struct Region {
    const char* what;
    Rect area;
    int minInk;
  };
  const Region regions[] = {
      // The desk at (206, 110): the area x 265..554, y 144..301 and the button x 339..454,
      // y 330..358 lie at these places of each picture.
      {"the desk area of the empty desk", {60, 35, 349, 192}, 289 * 157},
      {"the desk's button", {134, 221, 249, 248}, 115 * 27 * 3 / 4},
      {"the start button over the desk's", {134, 472, 249, 499}, 115 * 27 * 3 / 4},
  };
  for (const Region& g : regions) {
    const auto [left, top, right, bottom] = g.area;
    EXPECT_GE(p.inked(left, top, right, bottom, kMagenta), g.minInk) << g.what;
  }
}

// ---- the pack's own check ----

// A pack built from a small source is checked against the manifest the generator wrote with it:
// a missing or damaged file, or a missing manifest, makes the check build the pack again; an
// intact pack is left as it is, and the player's files in save/ are never touched.
TEST(DataPackRepair, MissingOrDamagedFilesAreBuiltAgain) {
  const support::TempFolder dirFolder{support::FilesOnly{}};
  const fs::path dir = dirFolder.path();
  support::WriteFile((dir / "src/text/a.txt").string(), "1: A line of text\n");
  support::WriteFile((dir / "src/sounds/sound_files.txt").string(), "");
  const fs::path pack = dir / "pack";
  const std::vector<std::string> build = {"--src", (dir / "src").string(), "--out", pack.string()};
  std::vector<std::string> repair = build;
  repair.push_back("--repair");
  support::RunResult r = support::RunProgram(VANTORIC_DATAGEN, build);
  ASSERT_EQ(r.exitCode, 0) << r.errors;
  support::WriteFile((pack / "save/save1.dat").string(), "the player's save");
  const std::string text = readAll(pack / "text/a.txt");
  const std::string film = readAll(pack / "avi/orvelle.avi");
  const std::string town = readAll(pack / "save/Personen.dat");
  ASSERT_FALSE(text.empty());
  ASSERT_FALSE(film.empty());

  const struct {
    const char* what;
    std::function<void()> damage;
  } cases[] = {
      {"text/a.txt is missing", [&] { fs::remove(pack / "text/a.txt"); }},
      {"avi/orvelle.avi differs",
       [&] { support::WriteFile((pack / "avi/orvelle.avi").string(), std::string(film).replace(100, 1, "x")); }},
      {"save/Personen.dat differs",
       [&] { support::WriteFile((pack / "save/Personen.dat").string(), town.substr(0, 400)); }},
      {"no manifest", [&] { fs::remove(pack / "datapack.manifest"); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    c.damage();
    r = support::RunProgram(VANTORIC_DATAGEN, repair);
    EXPECT_EQ(r.exitCode, 0) << r.errors;
    EXPECT_NE(r.errors.find("built again"), std::string::npos) << r.errors;
    EXPECT_EQ(readAll(pack / "text/a.txt"), text);
    EXPECT_EQ(readAll(pack / "avi/orvelle.avi"), film);
    EXPECT_EQ(readAll(pack / "save/Personen.dat"), town);
  }
  const auto written = fs::last_write_time(pack / "avi/orvelle.avi");
  r = support::RunProgram(VANTORIC_DATAGEN, repair);
  EXPECT_EQ(r.exitCode, 0) << r.errors;
  EXPECT_EQ(r.errors, "");
  EXPECT_EQ(fs::last_write_time(pack / "avi/orvelle.avi"), written);
  EXPECT_EQ(readAll(pack / "save/save1.dat"), "the player's save");
}

// ---- groups of elements ----

// Runs the generator on a data folder holding these groups and sheets (and no texts or sounds).
support::RunResult GenerateFrom(const fs::path& dir, const std::map<std::string, std::string>& files) {
  for (const auto& [name, text] : files) support::WriteFile((dir / "src" / name).string(), text);
  support::WriteFile((dir / "src/sounds/sound_files.txt").string(), "");
  return support::RunProgram(VANTORIC_DATAGEN, {"--src", (dir / "src").string(), "--out", (dir / "pack").string()});
}

const char kBooths[] =
    "group booth 12 10\n"
    "fill 0 0 12 10 color=#ff0000\n"
    "fill 2 3 5 6 color=#0000ff\n"
    "end\n"
    "group booth_pair 30 10\n"
    "place booth 0 0\n"
    "place booth 18 0\n"
    "end\n";

std::string SheetOf(const char* file, const std::string& elements) {
  return std::string("sheet \"Grafik\\") + file + "\"\nsize 40 40\nkey none\n" + elements;
}

// A placed group paints its elements moved by its place, in their order, nested groups too: the
// same picture as the elements written out there.
TEST(DataPackGroups, APlacedGroupPaintsItsElementsAtItsPlace) {
  const support::TempFolder folder;
  const fs::path dir = folder.path();
  const support::RunResult r = GenerateFrom(
      dir, {
               {"sheets/booths.groups", kBooths},
               {"sheets/placed.sheet", SheetOf("placed.bmp", "place booth 5 7\nplace booth_pair 5 25\n")},
               {"sheets/written.sheet", SheetOf("written.bmp",
                                                "fill 5 7 17 17 color=#ff0000\nfill 7 10 10 13 color=#0000ff\n"
                                                "fill 5 25 17 35 color=#ff0000\nfill 7 28 10 31 color=#0000ff\n"
                                                "fill 23 25 35 35 color=#ff0000\nfill 25 28 28 31 color=#0000ff\n")},
           });
  ASSERT_EQ(r.exitCode, 0) << r.errors;
  const Picture placed = Picture::load(dir / "pack/Grafik/placed.bmp");
  ASSERT_EQ(placed.error, "");
  EXPECT_EQ(readAll(dir / "pack/Grafik/placed.bmp"), readAll(dir / "pack/Grafik/written.bmp"));
  const struct {
    int x, y;
    uint32_t rgb;
  } pixels[] = {
      {5, 7, 0xFF0000},   {4, 7, 0x000000},   {16, 16, 0xFF0000}, {17, 16, 0x000000},
      {7, 10, 0x0000FF},  {9, 12, 0x0000FF},  {10, 12, 0xFF0000}, {23, 25, 0xFF0000},
      {20, 30, 0x000000}, {27, 30, 0x0000FF}, {34, 34, 0xFF0000}, {35, 34, 0x000000},
  };
  for (const auto& p : pixels) {
    uint8_t red = 0, green = 0, blue = 0;
    placed.rgb(p.x, p.y, red, green, blue);
    EXPECT_EQ(static_cast<uint32_t>(red << 16 | green << 8 | blue), p.rgb) << "at " << p.x << ", " << p.y;
  }
}

// Every picture is written at the display's 16 bits as the game showed its 24-bit pictures: each
// colour truncated to 5-6-5, the colour key exactly the key, a drawn colour near the key kept
// away from it, on a sheet of an odd width (rows padded to four bytes) as on an even one. The
// game's loader reads the pixels back as they are written.
TEST(DataPackSheets, PicturesAreWrittenAtTheDisplaysSixteenBits) {
  const support::TempFolder folder;
  const fs::path dir = folder.path();
  const char* const colours[] = {"#ffffff", "#07fb3d", "#f8fcf8", "#123456", "#000000", "#f010f0", "#fe01fd"};
  std::string elements;
  for (int i = 0; i < 7; ++i) {
    elements += "fill " + std::to_string(i * 5) + " 0 " + std::to_string(i * 5 + 5) + " 3 color=" + colours[i] + "\n";
  }
  const support::RunResult r =
      GenerateFrom(dir, {{"sheets/odd.sheet", "sheet \"Grafik\\odd.bmp\"\nsize 37 3\nkey none\n" + elements},
                         {"sheets/keyed.sheet", "sheet \"Grafik\\keyed.bmp\"\nsize 40 3\nkey magenta\n" + elements}});
  ASSERT_EQ(r.exitCode, 0) << r.errors;
  for (const char* name : {"odd.bmp", "keyed.bmp"}) {
    SCOPED_TRACE(name);
    const bool keyed = std::string(name) == "keyed.bmp";
    const Picture written = Picture::load(dir / "pack/Grafik" / name);
    ASSERT_EQ(written.error, "");
    Bitmap loaded;
    ASSERT_TRUE(LoadBitmapFile((dir / "pack/Grafik" / name).string().c_str(), &loaded));
    ASSERT_EQ(loaded.width, written.width);
    ASSERT_EQ(loaded.height, 3);
    for (int x = 0; x < written.width; ++x) {
      const uint32_t c = x < 35 ? std::stoul(colours[x / 5] + 1, nullptr, 16) : keyed ? kMagenta : kBlack;
      uint16_t want = Rgb565(c >> 16, (c >> 8) & 0xFF, c & 0xFF);
      // Drawn colours the game would read as the key are moved off it (their green raised).
      if (keyed && x < 35 && (c >> 16) >= 224 && ((c >> 8) & 0xFF) <= 32 && (c & 0xFF) >= 224) {
        want = Rgb565(c >> 16, 40, c & 0xFF);
      }
      for (int y = 0; y < 3; ++y) {
        EXPECT_EQ(written.rgb565(x, y), want) << x << ", " << y;
        EXPECT_EQ(loaded.pixels[static_cast<size_t>(y) * loaded.width + x], want) << x << ", " << y;
      }
    }
  }
}

// A slow gradient over a large area (the menus' backdrops, the skies of the front end's screens)
// keeps its slope in sixteen bits: each row's average over the picture's width stays within 0.4 of
// a level of the exact colour, where plain rounding leaves flat bands a level apart (up to a whole
// level off). A sky runs from its top colour to its middle one and on to its low one.
TEST(DataPackSheets, SlowGradientsShowNoBandsInSixteenBits) {
  const int width = 64, height = 256;
  const struct {
    const char* name;
    const char* element;
    int top, middle, bottom;  // the grey's level at the top, at the middle row and at the foot
  } cases[] = {
      {"slope", "gradient 0 0 64 256 from=#101010 to=#303030", 0x10, 0x20, 0x30},
      {"sky", "sprite 0 0 64 256 kind=sky top=#101010 mid=#303030 low=#202020 mid_at=0.5 stars=0", 0x10, 0x30, 0x20},
  };
  const support::TempFolder folder;
  const fs::path dir = folder.path();
  std::map<std::string, std::string> sheets;
  for (const auto& c : cases) {
    sheets.emplace(std::string("sheets/") + c.name + ".sheet",
                   std::string("sheet \"Grafik\\") + c.name + ".bmp\"\nsize 64 256\nkey none\n" + c.element + "\n");
  }
  const support::RunResult r = GenerateFrom(dir, sheets);
  ASSERT_EQ(r.exitCode, 0) << r.errors;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const Picture p = Picture::load(dir / "pack/Grafik" / (std::string(c.name) + ".bmp"));
    ASSERT_EQ(p.error, "");
    ASSERT_EQ(p.height, height);
    // The exact grey of a row: straight from the top to the middle row and on to the foot.
    const auto exactAt = [&](int y) {
      const double t = static_cast<double>(y) / (height - 1);
      return t <= 0.5 ? c.top + (c.middle - c.top) * t / 0.5 : c.middle + (c.bottom - c.middle) * (t - 0.5) / 0.5;
    };
    struct Channel {
      const char* name;
      int shift, bits;
    };
    for (const Channel& ch : {Channel{"red", 11, 5}, Channel{"green", 5, 6}, Channel{"blue", 0, 5}}) {
      SCOPED_TRACE(ch.name);
      const double step = 1 << (8 - ch.bits);
      double worst = 0;
      int worstRow = -1;
      for (int y = 0; y < height; ++y) {
        double sum = 0;
        for (int x = 0; x < width; ++x) sum += (p.rgb565(x, y) >> ch.shift) & ((1 << ch.bits) - 1);
        const double off = std::fabs(sum / width - exactAt(y) / step);
        if (off > worst) {
          worst = off;
          worstRow = y;
        }
      }
      EXPECT_LE(worst, 0.4) << "row " << worstRow;
    }
  }
}

// A group or a place that cannot be painted stops the generator, naming its file and line.
TEST(DataPackGroups, BadGroupsAndPlacesFailNamingFileAndLine) {
  const struct {
    const char* what;
    std::string groups;
    std::string elements;
    const char* where;
    const char* says;
  } cases[] = {
      {"a group that does not exist", kBooths, "place kiosk 0 0\n", "sheets/a.sheet:4", "no group named 'kiosk'"},
      {"a group reaching past the sheet", kBooths, "place booth 29 0\n", "sheets/a.sheet:4", "outside the sheet"},
      {"a place without its top", kBooths, "place booth 0\n", "sheets/a.sheet:4", "a group name, left and top"},
      {"an element reaching past its group", "group g 4 4\nfill 0 0 5 4 color=#ff0000\nend\n", "", "sheets/f.groups:2",
       "outside the group"},
      {"a nested group reaching past its group", std::string(kBooths) + "group g 20 10\nplace booth 9 0\nend\n", "",
       "sheets/f.groups:10", "outside the group"},
      {"a group without an end", "group g 4 4\nfill 0 0 4 4 color=#ff0000\n", "", "sheets/f.groups",
       "group 'g' has no end"},
      {"a group defined twice", "group g 4 4\nfill 0 0 4 4\nend\ngroup g 4 4\nfill 0 0 4 4\nend\n", "",
       "sheets/f.groups:4", "defined already at sheets/f.groups:1"},
      {"an element outside any group", "fill 0 0 4 4 color=#ff0000\n", "", "sheets/f.groups:1", "outside a group"},
      {"a group placing itself", "group g 4 4\nplace g 0 0\nend\n", "", "sheets/f.groups:2", "places itself"},
      {"an empty group", "group g 4 4\nend\n", "", "sheets/f.groups:2", "is empty"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const support::TempFolder folder;
    const fs::path dir = folder.path();
    const support::RunResult r =
        GenerateFrom(dir, {{"sheets/f.groups", c.groups}, {"sheets/a.sheet", SheetOf("a.bmp", c.elements)}});
    EXPECT_NE(r.exitCode, 0);
    EXPECT_NE(r.errors.find(std::string(c.where) + ": "), std::string::npos) << r.errors;
    EXPECT_NE(r.errors.find(c.says), std::string::npos) << r.errors;
    EXPECT_FALSE(fs::exists(dir / "pack/Grafik/a.bmp"));
  }
}

// A label whose letters would be cut by its rectangle, or which is drawn plain (no ring, shadow or
// glow) in a colour that hardly stands out from what lies under it, stops the generator, naming
// its line; a label that fits and reads is painted.
TEST(DataPackSheets, LabelsThatDoNotFitOrReadFailNamingTheirLine) {
  const struct {
    const char* what;
    const char* label;
    const char* says;  // nullptr: painted
  } cases[] = {
      {"a label that fits and reads", "label 0 0 40 20 text=Ab size=12 color=#000000", nullptr},
      {"a label wider than its rectangle", "label 0 0 40 20 text=Wwwwww size=12 color=#000000",
       "runs out of its rectangle"},
      {"a label taller than its rectangle", "label 0 0 40 6 text=Ab size=12 color=#000000",
       "runs out of its rectangle"},
      {"grey on grey", "label 0 0 40 20 text=Ab size=12 color=#a0a0a0", "reads badly"},
      {"grey on grey with a ring", "label 0 0 40 20 text=Ab size=12 color=#a0a0a0 outline=#000000", nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const support::TempFolder folder;
    const fs::path dir = folder.path();
    const std::string fill = std::string(c.label).find("#a0a0a0") != std::string::npos ? "#808080" : "#ffffff";
    const support::RunResult r = GenerateFrom(
        dir, {{"sheets/a.sheet", SheetOf("a.bmp", "fill 0 0 40 40 color=" + fill + "\n" + c.label + "\n")}});
    if (c.says == nullptr) {
      EXPECT_EQ(r.exitCode, 0) << r.errors;
      EXPECT_TRUE(fs::exists(dir / "pack/Grafik/a.bmp"));
      continue;
    }
    EXPECT_NE(r.exitCode, 0);
    EXPECT_NE(r.errors.find("sheets/a.sheet:5: "), std::string::npos) << r.errors;
    EXPECT_NE(r.errors.find(c.says), std::string::npos) << r.errors;
  }
}

// ---- sounds and folders ----

TEST(DataPackSounds, EveryBankFileIsPcmWave) {
  std::set<std::string> files;
  for (const SoundSlotRow& row : kSoundSlots) files.insert(row.file);
  for (const std::string& f : files) {
    SCOPED_TRACE(f);
    std::string b = readAll(kPack / "Sound" / f.substr(f.find('\\') + 1));
    ASSERT_GE(b.size(), 44u);
    EXPECT_EQ(b.substr(0, 4), "RIFF");
    EXPECT_EQ(ReadLe32(b, 4), b.size() - 8);
    EXPECT_EQ(b.substr(8, 4), "WAVE");
    // Walk the chunks of the form.
    bool fmt = false, data = false;
    for (size_t at = 12; at + 8 <= b.size();) {
      std::string id = b.substr(at, 4);
      uint32_t size = ReadLe32(b, at + 4);
      ASSERT_LE(at + 8 + size, b.size()) << id << " chunk runs past the file";
      if (id == "fmt ") {
        fmt = true;
        ASSERT_GE(size, 16u);
        EXPECT_EQ(ReadLe16(b, at + 8), 1);        // PCM
        EXPECT_EQ(ReadLe16(b, at + 10), 1);       // mono
        EXPECT_EQ(ReadLe32(b, at + 12), 22050u);  // samples per second
        EXPECT_EQ(ReadLe32(b, at + 16), 44100u);  // bytes per second
        EXPECT_EQ(ReadLe16(b, at + 20), 2);       // block alignment
        EXPECT_EQ(ReadLe16(b, at + 22), 16);      // bits per sample
      } else if (id == "data") {
        data = true;
        EXPECT_GT(size, 0u);
        EXPECT_EQ(size % 2, 0u);
      }
      at += 8 + size + (size & 1);
    }
    EXPECT_TRUE(fmt);
    EXPECT_TRUE(data);
  }
}

TEST(DataPackFolders, VideoAndSaveFoldersExist) {
  EXPECT_TRUE(fs::is_directory(kPack / "avi"));
  EXPECT_TRUE(fs::is_directory(kPack / "save"));
}
