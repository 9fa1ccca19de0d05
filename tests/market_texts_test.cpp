// The long texts of the market in the generated data pack: the rivals' game titles, the licences,
// and the magazine's review page, articles and news. Every line the game addresses is written and
// fits the place where its scene draws it; every other line is empty.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "engine/text.h"
#include "platform/platform.h"
#include "rivals/licence_info.h"
#include "state/news_kinds.h"
#include "tests/support/pack_texts.h"

namespace {

using support::PackLines;
using Place = support::TextPlace;

// `count` blocks of `length` lines, the first starting at `first` and each next one `step` further.
std::vector<int> Blocks(int first, int length, int step, int count) {
  std::vector<int> lines;
  for (int b = 0; b < count; ++b) {
    for (int i = 0; i < length; ++i) lines.push_back(first + b * step + i);
  }
  return lines;
}

// The name lines of the 116 licences (offset 0) or the lines after them (offset 1).
std::vector<int> LicenceLines(int offset) {
  std::vector<int> lines;
  for (int32_t l = 1; l <= kLastLicenceId; ++l) lines.push_back(LicenceNameLine(l) + offset);
  return lines;
}

std::vector<Place> Places() {
  return {
      // The magazine's list of games runs from x 27 and stops 6 pixels before its article.
      {"fallback title", "spiele.txt", Blocks(2, 1, 51, 15), g_fontArial16Heavy, 190},
      {"rival title", "spiele.txt", Blocks(3, 50, 51, 15), g_fontArial16Heavy, 190},
      // The status bar's item panel from x 585 to the screen's edge.
      {"licence name", "lizenzen.txt", LicenceLines(0), GetDefaultFont(), 800 - 585},
      {"licence kind", "lizenzen.txt", LicenceLines(1), g_fontArial16, 800 - 585},
      // The issue's article and news column runs from x 223 to the page's text edge at x 780.
      {"article heading", "zeitschrift1.txt", Blocks(3, 1, 11, 300), g_fontArial20Heavy, 780 - 223},
      {"article text", "zeitschrift1.txt", Blocks(4, 9, 11, 300), g_fontArial16Heavy, 780 - 223},
      // The news: every item of every kind.
      {"news heading", "zeitschrift2.txt", Blocks(1, 1, kNewsLinesPerItem, kNewsItemCount), g_fontArial20Heavy,
       780 - 223},
      {"news text", "zeitschrift2.txt", Blocks(2, 1, kNewsLinesPerItem, kNewsItemCount), g_fontArial16Heavy, 780 - 223},
      // The review page keeps its text left of x 780, where its verdict line ends (570 pixels from
      // x 210). The left column (gameplay and sound) ends 10 pixels before the looks column at x 423.
      {"verdict", "zeitschrift.txt", Blocks(1, 10, 11, 15), g_fontArial20Heavy, 780 - 210},
      {"gameplay comment", "zeitschrift.txt", Blocks(166, 4, 7, 5), g_fontArial16, 413 - 213},
      {"looks comment", "zeitschrift.txt", Blocks(201, 6, 7, 5), g_fontArial16, 780 - 423},
      {"sound comment", "zeitschrift.txt", Blocks(236, 4, 7, 5), g_fontArial16, 413 - 213},
      {"rating comment", "zeitschrift.txt", Blocks(271, 6, 7, 5), g_fontArial16, 780 - 426},
      // The labels end where their values start, at x 300.
      {"genre label", "zeitschrift.txt", {307}, g_fontArial14, 300 - 259},
      {"platform label", "zeitschrift.txt", {308}, g_fontArial14, 300 - 252},
      {"looks label", "zeitschrift.txt", {309}, g_fontArial14, 300 - 258},
      {"gameplay label", "zeitschrift.txt", {310}, g_fontArial14, 300 - 238},
      {"sound label", "zeitschrift.txt", {311}, g_fontArial14, 300 - 256},
      {"review heading", "zeitschrift.txt", {312}, g_fontArial16Heavy, 780 - 214},
      {"page label", "zeitschrift.txt", {313}, g_fontArial16Heavy, 618 - 575},
      {"rating comment heading", "zeitschrift.txt", {314}, g_fontArial20Heavy, 780 - 426},
      // The platform name stands left of the rating column at x 540.
      {"platform name", "zeitschrift.txt", {315, 316, 317}, g_fontArial14, 530 - 300},
      // The issue's caption stands over its list of games, left of the article at x 223.
      {"list caption", "zeitschrift.txt", {318}, g_fontArial16Heavy, 223 - 22},
  };
}

const std::map<std::string, size_t> kLineCounts = {
    {"spiele.txt", 766},
    {"lizenzen.txt", 257},
    {"zeitschrift.txt", 318},
    {"zeitschrift1.txt", 3301},
    {"zeitschrift2.txt", kNewsItemCount* kNewsLinesPerItem},
};

TEST(MarketTexts, EveryAddressedLineIsWrittenAndEveryOtherLineIsEmpty) {
  std::map<std::string, std::set<int>> addressed;
  for (const Place& p : Places()) addressed[p.file].insert(p.lines.begin(), p.lines.end());
  ASSERT_EQ(addressed.size(), kLineCounts.size());
  for (const auto& [file, count] : kLineCounts) {
    SCOPED_TRACE(file);
    const std::vector<std::string> lines = PackLines(file);
    ASSERT_EQ(lines.size(), count);
    const std::set<int>& used = addressed[file];
    EXPECT_EQ(*used.rbegin(), static_cast<int>(count));
    for (int n = 1; n <= static_cast<int>(count); ++n) {
      const bool written = !lines[static_cast<size_t>(n) - 1].empty();
      EXPECT_EQ(written, used.count(n) == 1) << "line " << n << ": \"" << lines[static_cast<size_t>(n) - 1] << "\"";
    }
  }
}

TEST(MarketTexts, EveryLineFitsThePlaceItIsDrawnIn) { support::ExpectEveryLineFits(Places()); }

TEST(MarketTexts, NamesAndHeadingsAreDistinct) {
  const std::string kinds[] = {"fallback title", "rival title", "licence name", "article heading", "news heading"};
  std::map<std::string, std::set<std::string>> seen;  // by file: titles of both kinds are one set
  for (const Place& p : Places()) {
    if (std::find(std::begin(kinds), std::end(kinds), p.what) == std::end(kinds)) continue;
    SCOPED_TRACE(p.what);
    const std::vector<std::string> lines = PackLines(p.file);
    for (int n : p.lines) {
      const std::string& text = lines[static_cast<size_t>(n) - 1];
      EXPECT_TRUE(seen[p.file].insert(text).second) << "line " << n << " repeats \"" << text << "\"";
    }
  }
}

// Any article and news item can appear in any year, so none names one.
TEST(MarketTexts, ArticlesAndNewsNameNoYear) {
  const std::regex year(R"((^|[^0-9])(19|20)[0-9][0-9]([^0-9]|$))");
  for (const char* file : {"zeitschrift1.txt", "zeitschrift2.txt"}) {
    const std::vector<std::string> lines = PackLines(file);
    for (size_t i = 0; i < lines.size(); ++i) {
      EXPECT_FALSE(std::regex_search(lines[i], year)) << file << " line " << i + 1 << ": " << lines[i];
    }
  }
}

TEST(MarketTexts, TheReviewNamesThePlatformsAsTheRestOfTheGame) {
  const std::vector<std::string> review = PackLines("zeitschrift.txt");
  const std::vector<std::string> shared = PackLines("sonstiges.txt");
  ASSERT_GE(review.size(), 317u);
  ASSERT_GE(shared.size(), 214u);
  const std::pair<int, int> platforms[] = {{315, 3}, {316, 4}, {317, 214}};
  for (const auto& [own, common] : platforms) {
    EXPECT_FALSE(review[own - 1].empty());
    EXPECT_EQ(review[own - 1], shared[common - 1]) << "platform line " << own;
  }
}

}  // namespace
