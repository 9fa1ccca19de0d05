// The names in the generated data pack: each thing the game shows goes by one name in every text
// and picture that names it, the notices say what the rules do, and no name comes near a real one.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

#include "concept/tasks.h"
#include "rivals/licence_info.h"
#include "tests/support/pack_texts.h"

namespace {

using support::PackLines;

std::string Lower(std::string s) {
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return s;
}

const std::string& Line(const std::vector<std::string>& lines, int n) {
  static const std::string kNone;
  return n >= 1 && static_cast<size_t>(n) <= lines.size() ? lines[static_cast<size_t>(n) - 1] : kNone;
}

// Lines first..last of a file joined by spaces, as a reader takes a block in.
std::string Block(const std::string& file, int first, int last) {
  const std::vector<std::string> lines = PackLines(file);
  std::string text;
  for (int n = first; n <= last; ++n) {
    if (!text.empty()) text += ' ';
    text += Line(lines, n);
  }
  return text;
}

// One text the pack shows: a line of a text file, or the words a sheet draws into a picture.
struct Shown {
  std::string where;
  std::string text;
};

// Every line of every text file of the pack.
std::vector<Shown> PackTexts() {
  std::vector<Shown> texts;
  std::vector<std::string> files;
  for (const auto& entry : std::filesystem::directory_iterator(std::string(VANTORIC_DATA_DIR) + "/text")) {
    files.push_back(entry.path().filename().string());
  }
  std::sort(files.begin(), files.end());
  for (const std::string& file : files) {
    const std::vector<std::string> lines = PackLines(file);
    for (size_t i = 0; i < lines.size(); ++i) texts.push_back({file + " line " + std::to_string(i + 1), lines[i]});
  }
  return texts;
}

// The words the sheets draw into the pack's pictures: the text of every label.
std::vector<Shown> SheetWords() {
  std::vector<Shown> words;
  const std::regex label("text=\"([^\"]*)\"");
  for (const auto& entry : std::filesystem::directory_iterator(std::string(VANTORIC_SOURCE_DIR) + "/data/sheets")) {
    std::ifstream in(entry.path());
    int n = 0;
    for (std::string line; std::getline(in, line);) {
      ++n;
      for (std::sregex_iterator m(line.begin(), line.end(), label), end; m != end; ++m) {
        words.push_back({entry.path().filename().string() + ":" + std::to_string(n), (*m)[1].str()});
      }
    }
  }
  return words;
}

std::vector<Shown> EverythingShown() {
  std::vector<Shown> all = PackTexts();
  const std::vector<Shown> sheets = SheetWords();
  all.insert(all.end(), sheets.begin(), sheets.end());
  return all;
}

// The part of a label before its colon ("Pace: calm to hectic" names the slider "Pace").
std::string NameOf(const std::string& label) { return label.substr(0, label.find(':')); }

// The four sliders: the laptop's concepts tab names them as the editor's licence page does.
TEST(PackNames, TheSlidersGoByTheEditorsNames) {
  const std::vector<std::string> editor = PackLines("konzeptentwicklung.txt");
  const std::vector<std::string> laptop = PackLines("laptop.txt");
  for (int k = 0; k < 4; ++k) {
    EXPECT_FALSE(NameOf(Line(editor, 12 + k)).empty()) << "slider " << k;
    EXPECT_EQ(Line(laptop, 5 + k), NameOf(Line(editor, 12 + k))) << "slider " << k;
  }
}

// The extras and the number of levels: the editor's headings, the hints over its four icons, the
// laptop's concept rows and values, the games tab's cost rows, the month statements and the cost
// overview name them alike.
TEST(PackNames, TheExtrasAndTheLevelsGoByOneName) {
  const std::vector<std::string> editor = PackLines("konzeptentwicklung.txt");
  const std::vector<std::string> laptop = PackLines("laptop.txt");
  const std::vector<std::string> hints = PackLines("hints.txt");
  for (int k = 0; k < 4; ++k) {
    EXPECT_FALSE(Line(laptop, 10 + k).empty()) << "extra " << k;
    EXPECT_EQ(Line(hints, 103 + k), Line(laptop, 10 + k)) << "extra " << k;
  }
  EXPECT_EQ(Line(laptop, 42), Line(editor, 3));
  EXPECT_EQ(Line(laptop, 14), Line(editor, 5));
  EXPECT_EQ(Line(laptop, 43), Line(editor, 5));
  for (int k = 0; k < 3; ++k)
    EXPECT_EQ(Line(laptop, 19 + k), Line(editor, 409 + k) + " levels") << "level option " << k;
  EXPECT_EQ(Line(PackLines("monatsabrechnung.txt"), 4), Line(editor, 2));
  EXPECT_EQ(Line(PackLines("entwicklung.txt"), 54), Line(editor, 2));
  // The box's contents are not the game's extras.
  EXPECT_EQ(Lower(Line(PackLines("verpackung.txt"), 10)).find("extra"), std::string::npos);
}

// The core block: the editor's label on its first cells is the feature plan's short name of it,
// and the basics page's label over its slot starts with that name.
TEST(PackNames, TheCoreBlockGoesByOneName) {
  const std::string core = Line(PackLines("sonstiges.txt"), kTaskCatalogue[kPlanBaseTask].shortNameLine);
  ASSERT_FALSE(core.empty());
  EXPECT_EQ(Line(PackLines("entwicklung.txt"), 39).rfind(core, 0), 0u);
}

// The rooms of the company building go by the letters on their doors: the sabotage shop's tools
// name the rooms of the dialogs in which they are laid down.
TEST(PackNames, TheRoomsGoByTheLettersOnTheirDoors) {
  const std::vector<std::string> infos = PackLines("infos.txt");
  const std::vector<std::string> shop = PackLines("sabotage.txt");
  const std::string rooms[] = {Line(infos, 136), Line(infos, 154), Line(infos, 163), Line(infos, 172)};
  const char* const kLetters[] = {"room a", "room b", "room c", "room d"};
  for (int r = 0; r < 4; ++r) EXPECT_EQ(Lower(rooms[r]).rfind(kLetters[r], 0), 0u) << rooms[r];
  // The hourglass goes to rooms A and B, the bomb and the magnet to rooms C and D.
  const struct {
    int line;
    int first, second;
  } kTools[] = {{4, 0, 1}, {10, 2, 3}, {16, 2, 3}};
  for (const auto& tool : kTools) {
    const std::string where = Lower(Line(shop, tool.line));
    EXPECT_NE(where.find(kLetters[tool.first]), std::string::npos) << where;
    EXPECT_NE(where.find(kLetters[tool.second]), std::string::npos) << where;
  }
  for (const Shown& s : PackTexts()) {
    for (const char* old : {"dispatch", "courier's room", "back office", "old archive"}) {
      EXPECT_EQ(Lower(s.text).find(old), std::string::npos) << s.where << ": " << s.text;
    }
  }
}

// Money is written the English way in every text and picture: the sign before the amount, commas
// between the thousands ("$75,000"), never "100$", "100,000 $" or "$ 75.000".
TEST(PackNames, MoneyIsWrittenOneWay) {
  const std::regex kWrong[] = {
      std::regex("[0-9] *\\$"),        // the sign after the amount
      std::regex("\\$ +[0-9]"),        // a space after the sign
      std::regex("[0-9]\\.[0-9]{3}"),  // a point between the thousands
      std::regex("\\$[0-9]{4,}"),      // thousands without their comma
      std::regex("[0-9] +dollars"),    // the word for the sign
  };
  for (const Shown& s : EverythingShown()) {
    for (const std::regex& wrong : kWrong) EXPECT_FALSE(std::regex_search(s.text, wrong)) << s.where << ": " << s.text;
  }
}

// Names that come near a real magazine, game, display team, comic heroine or programme appear in
// no text and no picture of the pack.
TEST(PackNames, NoNameComesNearARealOne) {
  const char* const kBanned[] = {
      "joypad",      "dominion",    "blue swifts",      "scarlet wasp", "button street",
      "kangaroo",    "spice road",  "merchant princes", "megablitz",    "hyperdash",
      "bowl-o-rama", "dare devlin", "honk the goose",   "cash cow",     "knack attack",
  };
  for (const Shown& s : EverythingShown()) {
    const std::string text = Lower(s.text);
    for (const char* name : kBanned) EXPECT_EQ(text.find(name), std::string::npos) << s.where << ": " << s.text;
  }
}

// The names of the game's world (its firms, people and places): the lines of the texts named
// World... ("@name WorldRival1" before the line), read from the pack by those names.
std::vector<Shown> WorldNames() {
  std::vector<Shown> names;
  const std::regex named("@name (World[A-Za-z0-9]+) *");
  const std::regex entry("(?:[0-9]+)?: (.*)");
  for (const auto& file : std::filesystem::directory_iterator(std::string(VANTORIC_SOURCE_DIR) + "/data/text")) {
    const std::vector<std::string> lines = PackLines(file.path().filename().string());
    std::ifstream in(file.path());
    int number = 0;
    std::string pending;
    for (std::string line; std::getline(in, line);) {
      std::smatch m;
      if (std::regex_match(line, m, named)) {
        pending = m[1].str();
      } else if (std::regex_match(line, m, entry)) {
        const std::string n = line.substr(0, line.find(':'));
        number = n.empty() ? number + 1 : std::stoi(n);
        if (!pending.empty()) names.push_back({pending, Line(lines, number)});
        pending.clear();
      }
    }
  }
  return names;
}

// A name of the game's world is written once, on its named line of the texts: no other line of the
// texts (which take it as {@WorldNAME}), no source of the game, its tests, its tools or its
// pictures (a sheet's label takes it as text=@WorldNAME) holds a copy, so that a name changed on
// its line is changed everywhere, and a name typed again elsewhere fails here.
TEST(PackNames, ANameOfTheWorldIsWrittenOnlyInTheTexts) {
  const std::vector<Shown> names = WorldNames();
  std::vector<std::string> found;
  for (const Shown& n : names) {
    ASSERT_FALSE(n.text.empty()) << n.where << " names an empty line";
    found.push_back(n.where);
  }
  for (const char* expected : {"WorldRival1", "WorldRival2", "WorldBank"}) {
    EXPECT_NE(std::find(found.begin(), found.end(), expected), found.end()) << expected;
  }
  namespace fs = std::filesystem;
  const fs::path root = VANTORIC_SOURCE_DIR;
  const std::vector<std::string> extensions = {".cpp", ".h", ".sheet", ".groups", ".txt"};
  int scanned = 0;
  for (auto it = fs::recursive_directory_iterator(root); it != fs::recursive_directory_iterator(); ++it) {
    const fs::path relative = fs::relative(it->path(), root);
    const std::string top = relative.begin()->string();
    if (it->is_directory()) {
      if (top.starts_with(".") || top.starts_with("build") || top == "docs") {
        it.disable_recursion_pending();
      }
      continue;
    }
    if (std::find(extensions.begin(), extensions.end(), it->path().extension()) == extensions.end()) continue;
    ++scanned;
    // How this file names a line of the texts.
    const auto reference = [&](const std::string& name) {
      if (relative.parent_path() == "data/text") return "{@" + name + "}";
      if (it->path().extension() == ".sheet") return "text=@" + name;
      return "kLine" + name;
    };
    std::ifstream in(it->path());
    int number = 0;
    std::string before;
    for (std::string line; std::getline(in, line); before = line) {
      ++number;
      for (const Shown& n : names) {
        if (before == "@name " + n.where) continue;  // the name's own line
        EXPECT_EQ(line.find(n.text), std::string::npos) << relative.string() << ":" << number << " writes " << n.where
                                                        << " (\"" << n.text << "\") again, not " << reference(n.where);
      }
    }
  }
  EXPECT_GT(scanned, 100);
}

// A notice of the pack: the block of lines, words it must hold (what the rule does) and words it
// must not (what the rule does not do).
struct Notice {
  const char* what;
  const char* file;
  int first, last;
  std::vector<std::string> says;
  std::vector<std::string> never;
};

TEST(PackNames, NoticesSayWhatTheRulesDo) {
  const std::string confirm = Lower(Line(PackLines("entwicklung.txt"), 40));
  const Notice kNotices[] = {
      // Finishing needs an extra; a level choice does not stand in for one.
      {"finish refusal", "infos.txt", 244, 251, {"extra"}, {"option", "tick"}},
      // The title can be changed at any time.
      {"name notice", "infos.txt", 91, 98, {"any time"}, {"until"}},
      // A licence in a discarded concept is lost with it.
      {"discard question", "infos.txt", 253, 260, {"licence"}, {}},
      // The basics page's button is the one the notice names; genres are taken and laid down.
      {"confirm first", "infos.txt", 10, 17, {"press " + confirm}, {"press ok"}},
      {"main genre missing", "infos.txt", 19, 26, {"click"}, {"drag", "large slot"}},
      {"box without a game", "infos.txt", 28, 35, {}, {"drag"}},
      // Caught in a room: a tenth now, and another at the next day change.
      {"letter 30", "briefe.txt", 320, 329, {"room", "tenth", "another tenth", "next day"}, {"door", "intruder"}},
      // A licence lowers the rating of a game it does not suit.
      {"letter 12", "briefe.txt", 122, 131, {"lowers"}, {"sells a game better"}},
      // The magnet takes two percent, as the shop and letter 40 say.
      {"magnet panel", "sonstiges.txt", 161, 162, {"two percent"}, {"point"}},
      {"magnet shop", "sabotage.txt", 13, 16, {"two percent"}, {}},
      {"letter 40", "briefe.txt", 430, 439, {"two", "percent"}, {}},
      // The goals count the days since a game was finished.
      {"mission 2", "missionsziel.txt", 43, 60, {"after it is finished"}, {"on the market", " out "}},
      {"mission 7", "missionsziel.txt", 148, 165, {"after it is finished"}, {"on the market", " out "}},
      {"mission 10", "missionsziel.txt", 211, 228, {"after it is finished"}, {"on the market", " out ", "later one"}},
      {"mission 10 briefing", "missionen.txt", 127, 136, {"finished for {} days"}, {"later one"}},
      {"mission 12", "missionsziel.txt", 253, 270, {"after it is finished"}, {"on the market", " out "}},
      {"days since finished", "laptop.txt", 29, 29, {"finished"}, {"market"}},
      // The role-playing verdicts call their games quests, not adventures.
      {"role-playing verdicts", "zeitschrift.txt", 45, 54, {}, {"adventure"}},
  };
  for (const Notice& n : kNotices) {
    SCOPED_TRACE(n.what);
    const std::string text = " " + Lower(Block(n.file, n.first, n.last)) + " ";
    for (const std::string& word : n.says)
      EXPECT_NE(text.find(word), std::string::npos) << "missing \"" << word << "\": " << text;
    for (const std::string& word : n.never)
      EXPECT_EQ(text.find(word), std::string::npos) << "says \"" << word << "\": " << text;
  }
}

// Mission 10 counts a game on licence 82 or any later one: its note names each of those the player
// can hold before the deadline (licence 82 in the cupboard, the auction's draws up to the last
// year before it and its specials), and no earlier licence.
TEST(PackNames, MissionTenNamesTheLicencesItCounts) {
  const std::vector<std::string> licences = PackLines("lizenzen.txt");
  const int32_t drawn = LicenceOfferLimit(1998);
  // The goal note and the briefing; names broken across lines read whole with the lines joined.
  for (const std::string& note : {Block("missionsziel.txt", 213, 228), Block("missionen.txt", 128, 136)}) {
    SCOPED_TRACE(note);
    for (int32_t l = 1; l <= kLastLicenceId; ++l) {
      const std::string& name = Line(licences, LicenceNameLine(l));
      const bool special = l >= kFirstSpecialLicence && l < kFirstSpecialLicence + kSpecialLicenceCount;
      const bool counted = l >= 82 && (l == 82 || l <= drawn || special);
      EXPECT_EQ(note.find(name) != std::string::npos, counted) << "licence " << l << " " << name;
    }
  }
}

}  // namespace
