// The genre table of the data-pack generator against the game: its rows follow the game's genre
// numbers and screenshot sheets, and the generated pack names, describes and shows each genre as
// the table and the game's rules have it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "concept/concept.h"
#include "engine/pointer.h"
#include "engine/text.h"
#include "rating/genre_sheets.h"
#include "rating/rating_tables.h"
#include "research/research_items.h"
#include "rivals/licence_info.h"
#include "tests/support/pack_texts.h"
#include "tools/datagen/genres.h"

namespace {

using genres::kGenres;
using support::PackLines;

std::string Lower(std::string_view s) {
  std::string out(s);
  std::transform(out.begin(), out.end(), out.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return out;
}

// The first word of a genre's name, which the texts of the genre use ("real-time", "3d").
std::string Keyword(const genres::Genre& g) { return Lower(g.name.substr(0, g.name.find(' '))); }

const std::string& Line(const std::vector<std::string>& lines, int n) {
  static const std::string kNone;
  return n >= 1 && n <= static_cast<int>(lines.size()) ? lines[static_cast<size_t>(n) - 1] : kNone;
}

TEST(GenreTable, RowsFollowTheGamesGenresAndTheirSheets) {
  ASSERT_EQ(genres::kGenreCount, kRatedGenreCount);
  ASSERT_EQ(genres::kGenreCount, ItemGenreLast - ItemGenreFirst + 1);
  std::set<std::string_view> names, emblems, screenshots, sheets;
  for (size_t i = 0; i < kGenres.size(); ++i) {
    const genres::Genre& g = kGenres[i];
    SCOPED_TRACE(std::string(g.name));
    EXPECT_EQ(g.number, static_cast<int>(i) + 1);
    EXPECT_TRUE(names.insert(g.name).second);
    EXPECT_TRUE(emblems.insert(g.emblem).second);
    EXPECT_TRUE(screenshots.insert(g.screenshot).second);
    // The sheet the testing room and the review load for this genre, and the name they give it.
    const SceneLayout* layout = GenreSheetLayout(g.number);
    ASSERT_NE(layout, nullptr);
    ASSERT_EQ(layout->sheets.size(), 1u);
    EXPECT_EQ(g.sheet, layout->sheets[0].file);
    EXPECT_TRUE(sheets.insert(g.sheet).second);
    EXPECT_EQ(std::string_view(layout->name).substr(0, g.name.size()), g.name) << layout->name;
    // The laboratory's item of the genre and the line its name is read from.
    const ResearchItemInfo* item = FindResearchItem(9 + g.number);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->chain, ResearchChainGenres);
    EXPECT_EQ(item->place, g.number - 1);
    EXPECT_EQ(item->nameLine, genres::SharedNameLine(g.number));
  }
}

// The names stand where the scenes read them, and each description gives the core work that the
// editor's base block then shows: main weight + 1 cells, a sub-genre its sub weight.
TEST(GenreTable, ThePackNamesAndDescribesEveryGenre) {
  const std::vector<std::string> shared = PackLines("sonstiges.txt");
  const std::vector<std::string> editor = PackLines("konzeptentwicklung.txt");
  for (const genres::Genre& g : kGenres) {
    SCOPED_TRACE(std::string(g.name));
    EXPECT_EQ(Line(shared, genres::SharedNameLine(g.number)), g.name);
    const int first = genres::DescriptionLine(g.number);
    EXPECT_EQ(Line(editor, first), g.name);
    const GenreWeight w = kGenreWeights[g.number - 1];
    EXPECT_EQ(Line(editor, first + 5),
              "Core work: " + std::to_string(w.main + 1) + " cells; as sub-genre " + std::to_string(w.sub) + ".");
    for (int k = 1; k <= 4; ++k) EXPECT_FALSE(Line(editor, first + k).empty()) << "line " << first + k;
  }
}

// The words by which a description names a genre it goes with.
const std::vector<std::string>& PartnerWords(int genre) {
  static const std::vector<std::string> kWords[genres::kGenreCount] = {
      {"skill"},
      {"arcade"},
      {"puzzle", "riddle"},
      {"jump"},
      {"role"},
      {"adventure"},
      {"strategy", "tactic"},
      {"sport"},
      {"fight"},
      {"simulation"},
      {"business", "trade"},
      {"building"},
      {"real time", "real-time"},
      {"3d"},
      {"film", "movie"},
  };
  return kWords[genre - 1];
}

// A description names as going with its genre exactly the sub-genres that the rating rewards
// with that main genre, so a player who follows it gains the points and loses none.
TEST(GenreTable, EachDescriptionNamesTheSubGenresTheRatingRewards) {
  const std::vector<std::string> editor = PackLines("konzeptentwicklung.txt");
  for (const genres::Genre& g : kGenres) {
    SCOPED_TRACE(std::string(g.name));
    std::string text;
    for (int k = 1; k <= 4; ++k) text += Lower(Line(editor, genres::DescriptionLine(g.number) + k)) + " ";
    for (const genres::Genre& other : kGenres) {
      if (other.number == g.number) continue;
      const std::vector<std::string>& words = PartnerWords(other.number);
      const bool named = std::any_of(words.begin(), words.end(),
                                     [&](const std::string& w) { return text.find(w) != std::string::npos; });
      const bool rewarded = kSubGenreAffinity[g.number - 1][other.number - 1] > 0;
      EXPECT_EQ(named, rewarded) << other.name << " (" << kSubGenreAffinity[g.number - 1][other.number - 1]
                                 << " points): " << text;
    }
  }
}

// The genres a feature's description names, by their partner words; "real-time strategy" names
// genre 13 alone, and only "3d action" and "movie" name genres 14 and 15 (a feature speaks of a 3D
// engine and of films of its own).
std::set<int> NamedGenres(std::string text) {
  std::set<int> named;
  for (size_t at; (at = text.find("real-time strategy")) != std::string::npos;) {
    named.insert(13);
    text.erase(at, std::strlen("real-time strategy"));
  }
  for (const genres::Genre& g : kGenres) {
    const std::vector<std::string> words = g.number == 14   ? std::vector<std::string>{"3d action"}
                                           : g.number == 15 ? std::vector<std::string>{"movie"}
                                                            : PartnerWords(g.number);
    if (std::any_of(words.begin(), words.end(),
                    [&](const std::string& w) { return text.find(w) != std::string::npos; }))
      named.insert(g.number);
  }
  return named;
}

// A feature's description names a genre only where the rating gives that main genre more or less
// of the feature's bonus than it gives most genres (the row's median), so no description sends a
// player to a genre that gains nothing special; a feature with one bonus for all names none.
TEST(GenreTable, FeatureDescriptionsNameOnlyTheGenresTheirBonusSetsApart) {
  const std::vector<std::string> editor = PackLines("konzeptentwicklung.txt");
  for (int32_t task = kFirstFeatureTask; task < kFirstFeatureTask + kFeatureCount; ++task) {
    std::string text;  // six lines from 108 + 7 task
    for (int k = 0; k < 6; ++k) text += Lower(Line(editor, 108 + 7 * task + k)) + " ";
    const int32_t* bonus = kFeatureBonus[task - kFirstFeatureTask].bonus;
    std::vector<int32_t> sorted(bonus, bonus + kRatedGenreCount);
    std::sort(sorted.begin(), sorted.end());
    const int32_t median = sorted[kRatedGenreCount / 2];
    for (int g : NamedGenres(text))
      EXPECT_NE(bonus[g - 1], median) << "task " << task << " names " << genres::GenreRow(g).name << " (bonus "
                                      << bonus[g - 1] << ", most " << median << "): " << text;
  }
}

// The names of sonstiges.txt fit every place that draws them: the game shop's details beside
// "Type:" up to the panel's edge (x 558..710) is the narrowest.
TEST(GenreTable, EveryNameFitsWhereTheScenesDrawIt) {
  std::vector<int> lines;
  for (const genres::Genre& g : kGenres) lines.push_back(genres::SharedNameLine(g.number));
  support::ExpectEveryLineFits({
      {"game shop's details", "sonstiges.txt", lines, g_fontArial16Heavy, 710 - 558},
      {"information panel", "sonstiges.txt", lines, g_fontArial16, 800 - 585},
      {"development room's overview", "sonstiges.txt", lines, g_fontArial16, 615 - 447},
      {"laptop's portfolio and concepts", "sonstiges.txt", lines, g_fontArial16, 517 - 302},
      {"magazine review", "sonstiges.txt", lines, g_fontArial14, 514 - 300},
      {"laboratory's name bubble", "sonstiges.txt", lines, g_fontArial16Heavy, 308 - 35},
  });
}

// Every screenshot sheet of the table is in the pack, and no two genres show the same pictures.
TEST(GenreTable, EachSheetHoldsPicturesOfItsOwn) {
  std::set<std::string> pictures;
  for (const genres::Genre& g : kGenres) {
    SCOPED_TRACE(std::string(g.sheet));
    std::string path(g.sheet);
    std::replace(path.begin(), path.end(), '\\', '/');
    std::ifstream in(std::string(VANTORIC_DATA_DIR) + "/" + path, std::ios::binary);
    const std::string b((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    ASSERT_GT(b.size(), 54u);
    int32_t width = 0, height = 0;
    std::memcpy(&width, b.data() + 18, 4);
    std::memcpy(&height, b.data() + 22, 4);
    EXPECT_EQ(width, 986);
    EXPECT_EQ(std::abs(height), 811);
    EXPECT_TRUE(pictures.insert(b.substr(54)).second) << "the same pictures as another genre";
  }
}

// The review's verdicts on a game (ten lines from 11g - 10) and the rivals' plain title of each
// genre (line 2 + 51 (g - 1)) speak of the genre by its name.
TEST(GenreTable, VerdictsAndPlainTitlesNameTheirGenre) {
  const std::vector<std::string> review = PackLines("zeitschrift.txt");
  const std::vector<std::string> titles = PackLines("spiele.txt");
  for (const genres::Genre& g : kGenres) {
    SCOPED_TRACE(std::string(g.name));
    std::string verdicts;
    for (int n = 11 * g.number - 10; n <= 11 * g.number - 1; ++n) verdicts += Lower(Line(review, n)) + "\n";
    EXPECT_NE(verdicts.find(Keyword(g)), std::string::npos) << verdicts;
    const std::string& plain = Line(titles, 2 + 51 * (g.number - 1));
    EXPECT_NE(Lower(plain).find(Keyword(g)), std::string::npos) << plain;
  }
}

// What a licence is a licence of: the words that name it in a licence's second line, and the genres a
// game of that subject can be.
struct Subject {
  const char* name;
  std::vector<std::string> words;
  std::set<int> genres;
};
const Subject kSubjects[] = {
    {"action", {"action"}, {2, 4, 9, 14, 15}},
    {"adventure", {"adventure"}, {2, 4, 6, 14, 15}},
    {"fantasy", {"fantasy"}, {2, 3, 4, 5, 6, 14, 15}},
    {"space", {"space"}, {2, 4, 5, 6, 7, 10, 13, 14, 15}},
    {"cartoon", {"cartoon"}, {1, 2, 3, 4, 6, 14}},
    {"comic", {"comic"}, {2, 4, 6, 14}},
    {"toy", {"toy"}, {1, 2, 3, 4}},
    {"children", {"children"}, {1, 2, 3, 4, 5, 6}},
    {"fairy tale", {"fairy tale"}, {3, 4, 5, 6, 15}},
    {"mystery", {"detective", "mystery", "crime"}, {3, 6, 15}},
    {"magic", {"magic"}, {1, 3, 5, 6, 15}},
    {"board game", {"board game"}, {1, 3, 7, 10, 11}},
    {"war", {"war"}, {7, 13, 14}},
    {"commando", {"commando"}, {7, 14}},
    {"aviation", {"air", "jet", "aerobatic"}, {2, 10, 14}},
    {"vehicle action", {"car chase", "air stunt"}, {2, 4, 10, 14}},
    {"trade", {"merchant"}, {5, 6, 11, 12}},
    {"spy", {"spy"}, {2, 4, 10, 14, 15}},
    {"theme park", {"theme park"}, {4, 5, 6, 11, 12, 14, 15}},
    {"fighting sport", {"boxing", "wrestling"}, {8, 9, 14}},
    {"sports day", {"sports day"}, {1, 4, 8, 9}},
    {"league", {"league", "cup", "championship"}, {8, 9, 11}},
    {"skating", {"skate"}, {2, 4, 8, 14}},
    {"stunt", {"stunt"}, {2, 4, 14}},
    {"pirate", {"pirate"}, {2, 4, 6, 11, 14, 15}},
    {"franchise", {"franchise"}, {2, 3, 4, 5, 6, 7, 8, 10, 13, 14, 15}},
};
// The subject of licence 1..116, as lizenzen.txt writes it above each licence.
const char* const kLicenceSubjects[kLastLicenceId] = {
    "action",
    "fighting sport",
    "fantasy",
    "fairy tale",
    "pirate",
    "board game",
    "commando",
    "franchise",
    "cartoon",
    "space",
    "adventure",
    "cartoon",
    "sports day",
    "space",
    "comic",
    "comic",
    "fighting sport",
    "toy",
    "action",
    "aviation",
    "stunt",
    "fighting sport",
    "space",
    "comic",
    "action",
    "cartoon",
    "action",
    "toy",
    "fairy tale",
    "space",
    "action",
    "adventure",
    "adventure",
    "children",
    "comic",
    "action",
    "toy",
    "mystery",
    "space",
    "skating",
    "comic",
    "cartoon",
    "action",
    "trade",
    "cartoon",
    "children",
    "adventure",
    "toy",
    "cartoon",
    "comic",
    "action",
    "theme park",
    "toy",
    "comic",
    "comic",
    "cartoon",
    "action",
    "children",
    "aviation",
    "comic",
    "comic",
    "cartoon",
    "action",
    "action",
    "children",
    "comic",
    "vehicle action",
    "action",
    "comic",
    "toy",
    "action",
    "magic",
    "action",
    "action",
    "vehicle action",
    "comic",
    "action",
    "cartoon",
    "comic",
    "action",
    "cartoon",
    "action",
    "adventure",
    "comic",
    "action",
    "fantasy",
    "cartoon",
    "action",
    "comic",
    "fantasy",
    "fantasy",
    "fantasy",
    "fantasy",
    "aviation",
    "fantasy",
    "fantasy",
    "space",
    "fantasy",
    "fantasy",
    "fantasy",
    "fantasy",
    "fantasy",
    "space",
    "fantasy",
    "fantasy",
    "fantasy",
    "space",
    "fantasy",
    "fantasy",
    "league",
    "league",
    "league",
    "league",
    "league",
    "league",
    "league",
};

const Subject* FindSubject(std::string_view name) {
  for (const Subject& s : kSubjects)
    if (name == s.name) return &s;
  return nullptr;
}

// Each licence's second line names what it is a licence of, a game of that subject is of the genres
// its row of the rating's licence fit counts as fitting, and the line sounds as grand as the
// licence's stars: known the world over at 7, a local affair at 1 and 2.
TEST(GenreTable, EachLicenceIsASubjectOfTheGenresItFits) {
  const std::vector<std::string> lines = PackLines("lizenzen.txt");
  const std::string kSmall[] = {"local", "village", "small", "low-budget"};
  for (int32_t l = 1; l <= kLastLicenceId; ++l) {
    const Subject* subject = FindSubject(kLicenceSubjects[l - 1]);
    ASSERT_NE(subject, nullptr) << kLicenceSubjects[l - 1];
    const std::string kind = Lower(Line(lines, LicenceNameLine(l) + 1));
    SCOPED_TRACE("licence " + std::to_string(l) + ", " + Line(lines, LicenceNameLine(l)) + ": " + kind);
    EXPECT_TRUE(std::any_of(subject->words.begin(), subject->words.end(),
                            [&](const std::string& w) { return kind.find(w) != std::string::npos; }))
        << "the line does not say it is " << subject->name;
    const LicenceFit& fit = kLicenceFit[l - 1];
    for (int g = 1; g <= kRatedGenreCount; ++g) {
      if (fit.mainFit.Has(g) || fit.subFit.Has(g)) {
        EXPECT_EQ(subject->genres.count(g), 1u) << "it fits genre " << g;
      }
    }
    const bool small = std::any_of(std::begin(kSmall), std::end(kSmall),
                                   [&](const std::string& w) { return kind.find(w) != std::string::npos; });
    const bool worldwide = kind.find("world") != std::string::npos;
    const int32_t stars = LicenceStars(l);
    EXPECT_EQ(small, stars <= 2) << stars << " stars";
    EXPECT_EQ(worldwide, stars == 7) << stars << " stars";
    EXPECT_EQ(kind.find("famous") != std::string::npos, stars >= 6) << stars << " stars";
    if (stars == 6) {
      EXPECT_EQ(kind.rfind("famous", 0), 0u) << "a 6-star line opens with its fame";
    }
  }
}

// True when `text` holds `word` starting at the start of a word (a stem matches longer words).
bool HasWordFrom(const std::string& text, const std::string& word) {
  for (size_t at = text.find(word); at != std::string::npos; at = text.find(word, at + 1)) {
    if (at == 0 || !std::isalpha(static_cast<unsigned char>(text[at - 1]))) return true;
  }
  return false;
}

// The words of a licence's second line that promise a kind of game, and the genres they promise:
// a line that holds one is a licence the fit table rewards in each of those genres, since the
// line is all the player learns of where a licence fits.
struct Clue {
  const char* word;
  std::set<int> genres;
};
const Clue kClues[] = {
    {"war", {7, 13}},    {"building", {12}},  {"construct", {12}},      {"spy", {6}},       {"agent", {6}},
    {"detective", {6}},  {"adventur", {6}},   {"explorer", {6}},        {"quest", {6}},     {"fantasy", {5}},
    {"dragon", {5}},     {"wizard", {5}},     {"martial arts", {9}},    {"boxing", {9}},    {"kickboxing", {9}},
    {"wrestling", {9}},  {"karate", {9}},     {"kung fu", {9}},         {"football", {8}},  {"hockey", {8}},
    {"tennis", {8}},     {"golf", {8}},       {"basketball", {8}},      {"sports", {8}},    {"puzzle", {3}},
    {"quiz", {3}},       {"maze", {3}},       {"airliner", {10}},       {"aircraft", {10}}, {"jet", {10}},
    {"aerobatic", {10}}, {"car chase", {10}}, {"air stunt", {10}},      {"racing", {10}},   {"rally", {10}},
    {"motor", {10}},     {"tank", {10}},      {"ship", {10}},           {"sailing", {10}},  {"merchant", {11}},
    {"trade", {11}},     {"business", {11}},  {"theme park", {11, 12}}, {"chess", {7}},     {"board game", {7}},
};

// No licence's second line promises a genre in which its row of the fit table penalises it, and
// licences of different rows never share a second line: the line tells them apart.
TEST(GenreTable, EachLicenceLineIsAClueToItsOwnFitRow) {
  const std::vector<std::string> lines = PackLines("lizenzen.txt");
  for (int32_t l = 1; l <= kLastLicenceId; ++l) {
    const std::string kind = Lower(Line(lines, LicenceNameLine(l) + 1));
    SCOPED_TRACE("licence " + std::to_string(l) + ": " + kind);
    const LicenceFit& fit = kLicenceFit[l - 1];
    for (const Clue& clue : kClues) {
      if (!HasWordFrom(kind, clue.word)) continue;
      for (int g : clue.genres) EXPECT_TRUE(fit.mainFit.Has(g)) << "\"" << clue.word << "\" promises genre " << g;
    }
    for (int32_t other = 1; other < l; ++other) {
      const LicenceFit& o = kLicenceFit[other - 1];
      if (o.mainFit.bits == fit.mainFit.bits && o.subFit.bits == fit.subFit.bits) continue;
      EXPECT_NE(Lower(Line(lines, LicenceNameLine(other) + 1)), kind) << "shared with licence " << other;
    }
  }
}

// The texts of the pack speak of no genre the game does not have.
TEST(GenreTable, NoTextNamesAGenreTheGameLacks) {
  const char* const kLacking[] = {"racing game", "racing fan",   "flight game", "learning game", "music game",
                                  "rhythm game", "horror",       "shooter",     "shooting game", "educational",
                                  "quiz game",   "driving game", "racing car"};
  for (const char* file : {"briefe.txt", "hints.txt", "infos.txt", "konzeptentwicklung.txt", "lizenzen.txt",
                           "missionen.txt", "missionsziel.txt", "spiele.txt", "spieltesten.txt", "zeitschrift.txt",
                           "zeitschrift1.txt", "zeitschrift2.txt"}) {
    const std::vector<std::string> lines = PackLines(file);
    ASSERT_FALSE(lines.empty()) << file;
    for (size_t i = 0; i < lines.size(); ++i) {
      const std::string line = Lower(lines[i]);
      for (const char* word : kLacking)
        EXPECT_EQ(line.find(word), std::string::npos) << file << " line " << i + 1 << ": " << lines[i];
    }
  }
}

}  // namespace
