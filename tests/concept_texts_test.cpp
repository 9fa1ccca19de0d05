// The concept editor's texts in the generated data pack: every line the editor addresses is
// written and fits the place where its page draws it, and the names agree with the catalogue.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "concept/concept.h"
#include "concept/tasks.h"
#include "engine/text.h"
#include "platform/platform.h"
#include "rivals/licence_info.h"
#include "tests/support/pack_texts.h"

using support::PackLines;
using support::TextPlace;

namespace {

std::vector<int> Range(int first, int last) {
  std::vector<int> lines;
  for (int n = first; n <= last; ++n) lines.push_back(n);
  return lines;
}

// The six description lines of every genre (`first` 0) or feature, or their first lines alone.
std::vector<int> GenreLines(int from, int count) {
  std::vector<int> lines;
  for (int g = 1; g <= 15; ++g) {
    for (int a = from; a < from + count; ++a) lines.push_back(17 + 7 * (g - 1) + a);
  }
  return lines;
}

std::vector<int> CatalogueLines(int32_t TaskInfo::*column, int firstTask, int extra) {
  std::vector<int> lines;
  for (int32_t t = firstTask; t <= kLastTaskId; ++t) {
    for (int a = 0; a < extra; ++a) lines.push_back(kTaskCatalogue[t].*column + a);
  }
  return lines;
}

std::vector<int> LastDescriptionLines() {
  std::vector<int> lines;
  for (int32_t t = 2; t <= kLastTaskId; ++t) lines.push_back(kTaskCatalogue[t].descriptionLine + 5);
  return lines;
}

std::vector<int> LicenceLines(int offset) {
  std::vector<int> lines;
  for (int32_t l = 1; l <= kLastLicenceId; ++l) lines.push_back(LicenceNameLine(l) + offset);
  return lines;
}

std::vector<TextPlace> Places() {
  return {
      // The basics page: the heading centred on the panel (x 88..379, centre 233) and the labels
      // centred over their slots (x 230, and 180 and 280 for the sub-genres, which part at 230),
      // 4 pixels clear of the panel's edges and of each other; the OK label on its button
      // (x 486..637).
      {"basics heading", "entwicklung.txt", {35}, g_fontArial20Bold, 2 * (233 - 88 - 4)},
      {"main genre label", "entwicklung.txt", {36}, g_fontArial16Heavy, 2 * (230 - 88 - 4)},
      {"sub-genre labels", "entwicklung.txt", {37, 38}, g_fontArial16Heavy, 2 * (230 - 180 - 2)},
      {"base label", "entwicklung.txt", {39}, g_fontArial16Heavy, 2 * (230 - 88 - 4)},
      {"OK label", "entwicklung.txt", {40}, g_fontArial16, 637 - 506},
      // The genre descriptions right of the slots, to the page's edge at x 710.
      {"genre name", "konzeptentwicklung.txt", GenreLines(0, 1), g_fontArial16, 710 - 460},
      {"genre description", "konzeptentwicklung.txt", GenreLines(1, 5), g_fontArial16, 710 - 443},
      // The feature page: the heading on its plate (x 144..315), the list rows (to x 658), the
      // descriptions under the list, the long names beside the pointer.
      {"feature heading", "entwicklung.txt", {42}, g_fontArial16Heavy, 315 - 202},
      {"list name", "sonstiges.txt", CatalogueLines(&TaskInfo::listNameLine, 2, 1), g_fontArial16, 658 - 470},
      {"feature description", "konzeptentwicklung.txt", CatalogueLines(&TaskInfo::descriptionLine, 2, 6), g_fontArial16,
       710 - 470},
      // The sixth line of a description runs beside the folder's close button at x 640.
      {"feature description's last line", "konzeptentwicklung.txt", LastDescriptionLines(), g_fontArial16,
       640 - 470 - 4},
      {"long name", "sonstiges.txt", CatalogueLines(&TaskInfo::longNameLine, 1, 1), g_fontArial16, 800 - 400},
      // The licence page: the headings, the slider labels over their boxes (x 110..355), the licence
      // in its text box (x 430..703).
      {"licence page headings", "konzeptentwicklung.txt", {10, 11}, g_fontArial16, 380 - 100},
      {"slider labels", "konzeptentwicklung.txt", Range(12, 15), g_fontArial16, 380 - 118},
      {"licence name", "lizenzen.txt", LicenceLines(0), g_fontArial16Heavy, 703 - 433},
      {"licence kind", "lizenzen.txt", LicenceLines(1), g_fontArial16, 703 - 433},
      // The platform page: its headings, the cost labels before their amounts (x 630 and 575), the
      // platform headings and the audience label (to the spine at x 380), the option names under
      // their pictures (64 pixels each from x 460, 530, 600) and the labels of the two buttons.
      {"platform page headings", "konzeptentwicklung.txt", {1, 2}, g_fontArial16, 380 - 100},
      {"extras heading", "konzeptentwicklung.txt", {3, 5}, g_fontArial16Heavy, 710 - 525},
      {"extras cost label", "konzeptentwicklung.txt", {4}, g_fontArial16, 630 - 4 - 430},
      {"levels cost label", "konzeptentwicklung.txt", {6}, g_fontArial16, 575 - 4 - 430},
      {"platform headings", "konzeptentwicklung.txt", {7, 8, 414}, g_fontArial16Heavy, 380 - 194},
      {"audience label", "konzeptentwicklung.txt", {9}, g_fontArial16, 380 - 194},
      {"first option", "konzeptentwicklung.txt", {409}, g_fontArial14, 524 - 471},
      {"second option", "konzeptentwicklung.txt", {410}, g_fontArial14, 594 - 549},
      {"third option", "konzeptentwicklung.txt", {411}, g_fontArial14, 664 - 623},
      {"button labels", "konzeptentwicklung.txt", {412, 413}, g_fontArial16Heavy, 638 - 508},
  };
}

TEST(ConceptTexts, EveryAddressedLineIsWrittenAndFitsItsPlace) {
  for (const TextPlace& p : Places()) {
    const std::vector<std::string> lines = PackLines(p.file);
    for (int n : p.lines) {
      ASSERT_GE(lines.size(), static_cast<size_t>(n)) << p.what;
      EXPECT_FALSE(lines[static_cast<size_t>(n) - 1].empty()) << p.what << ": line " << n << " is empty";
    }
  }
  support::ExpectEveryLineFits(Places());
  // The CD console's hint fits the tooltip bubble.
  const std::vector<std::string> hints = PackLines("hints.txt");
  ASSERT_GE(hints.size(), 92u);
  EXPECT_FALSE(hints[91].empty());
  EXPECT_LE(hints[91].size(), 22u);
}

// The description blocks are six lines with an empty seventh; the names of the features are
// told apart in every list.
TEST(ConceptTexts, BlocksAndNamesAreDistinct) {
  const std::vector<std::string> editor = PackLines("konzeptentwicklung.txt");
  for (int32_t t = 2; t <= kLastTaskId; ++t) {
    const int after = kTaskCatalogue[t].descriptionLine + 6;
    EXPECT_TRUE(editor[static_cast<size_t>(after) - 1].empty()) << "task " << t;
  }
  for (int g = 1; g <= 15; ++g) EXPECT_TRUE(editor[static_cast<size_t>(17 + 7 * (g - 1) + 6) - 1].empty()) << g;
  const std::vector<std::string> shared = PackLines("sonstiges.txt");
  for (int32_t TaskInfo::*column : {&TaskInfo::shortNameLine, &TaskInfo::listNameLine, &TaskInfo::longNameLine}) {
    std::set<std::string> seen;
    for (int32_t t = 2; t <= kLastTaskId; ++t) {
      const std::string& name = shared[static_cast<size_t>(kTaskCatalogue[t].*column) - 1];
      EXPECT_TRUE(seen.insert(name).second) << "task " << t << " repeats \"" << name << "\"";
    }
  }
}

// Every task's short name labels its bars, drawn in the device context's default font from 5 pixels
// into the bar's first cell; it stays inside the narrowest bar it labels (16 pixels a cell, a pixel
// kept clear before the next bar), so that no label runs into the next one or past the plan's edge.
// The base block is narrowest with the lightest main genre alone.
TEST(ConceptTexts, EveryTaskNameFitsTheNarrowestBarItLabels) {
  int lightestMain = kGenreWeights[0].main;
  for (const GenreWeight& w : kGenreWeights) lightestMain = std::min(lightestMain, w.main);
  std::vector<TextPlace> places;
  static std::vector<std::string> names;
  names.reserve(kLastTaskId + 1);
  for (int32_t t = 1; t <= kLastTaskId; ++t) {
    const int cells = t == 1 ? lightestMain + 1 : kTaskCatalogue[t].cells;
    names.push_back("task " + std::to_string(t) + " on a bar of " + std::to_string(cells) + " cells");
    places.push_back({names.back().c_str(),
                      "sonstiges.txt",
                      {kTaskCatalogue[t].shortNameLine},
                      GetDefaultFont(),
                      16 * cells - 5 - 1});
  }
  support::ExpectEveryLineFits(places);
}

}  // namespace
