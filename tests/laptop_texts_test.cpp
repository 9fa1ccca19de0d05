// The texts of the office and the laptop in the generated data pack: every line the office, the
// note, the share screen and the laptop's finance, share and portfolio pages address is written
// and fits the room its page gives it before the next column.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "engine/text.h"
#include "platform/platform.h"
#include "state/mission_rules.h"
#include "tests/support/pack_texts.h"

namespace {

using support::PackLines;
using Place = support::TextPlace;

std::vector<int> Range(int first, int last) {
  std::vector<int> lines;
  for (int n = first; n <= last; ++n) lines.push_back(n);
  return lines;
}

// A label at x 138 ends 4 pixels before its value at x 312; a label of the portfolio's right
// column at x 532 before its value at x 686. A heading runs along its bar (x 133..526 on the
// finance and portfolio pages). A value at x 312 has the rest of its stripe, up to x 526.
constexpr int kLabelWidth = 312 - 4 - 138;
constexpr int kRightLabelWidth = 686 - 4 - 532;
constexpr int kHeadingWidth = 526 - 138;
constexpr int kValueWidth = 526 - 312;

std::vector<Place> Places() {
  std::vector<int> gameLabels = Range(23, 46);
  gameLabels.erase(std::find(gameLabels.begin(), gameLabels.end(), 31));
  gameLabels.erase(std::find(gameLabels.begin(), gameLabels.end(), 36));
  return {
      {"concept label", "laptop.txt", Range(1, 14), g_fontArial16, kLabelWidth},
      {"concept value", "laptop.txt", Range(15, 21), g_fontArial16, kValueWidth},
      {"game label", "laptop.txt", gameLabels, g_fontArial16, kLabelWidth},
      {"game heading", "laptop.txt", {31, 36}, g_fontArial16, kHeadingWidth},
      {"sales label", "laptop.txt", Range(48, 51), g_fontArial16, kRightLabelWidth},
      // The sales column's two headings run along its bar from x 527 to 777.
      {"sales heading", "laptop.txt", {47, 52}, g_fontArial16, 777 - 532},
      {"game value", "laptop.txt", {53, 54, 55, 56, 131}, g_fontArial16, kValueWidth},
      {"bank heading", "laptop.txt", {77}, g_fontArial16, kHeadingWidth},
      {"bank label", "laptop.txt", Range(78, 85), g_fontArial16, kLabelWidth},
      {"staff-cost heading", "laptop.txt", {87}, g_fontArial16, kHeadingWidth},
      {"staff-cost label", "laptop.txt", Range(88, 95), g_fontArial16, kLabelWidth},
      {"production heading", "laptop.txt", Range(97, 99), g_fontArial16, kHeadingWidth},
      {"production label", "laptop.txt", Range(100, 105), g_fontArial16, kLabelWidth},
      // The share page's heading stands on its bar from x 325 to 605; each firm's name stands under
      // its bar, within the bars' pitch of 100 pixels.
      {"share heading", "laptop.txt", {107}, g_fontArial16, 605 - 325},
      {"share names", "laptop.txt", {108}, g_fontArial16, 100},
      {"share rivals", "sonstiges.txt", {1, 2}, g_fontArial16, 100},
      // The staff page of a group with nobody employed says so across the page.
      {"staff nobody", "laptop.txt", {127}, g_fontArial16, 800 - 124},
      // An application's title stands on its button from x 55 to 116.
      {"application title", "laptop.txt", Range(109, 112), g_fontArial16, 116 - 55},
      {"page title", "laptop.txt", {114, 115, 116, 118, 120, 122}, g_fontArial16, 780 - 128},
      // The statements' title ends before the month's caption or date at x 238.
      {"statements title", "laptop.txt", {128}, g_fontArial16, 238 - 4 - 128},
      {"running month caption", "laptop.txt", {129}, g_fontArial16, 780 - 238},
      // The statement's rows at x 138 end before their "$" at x 332.
      {"statement row", "monatsabrechnung.txt", Range(2, 17), g_fontArial16, 332 - 4 - 138},
      // The office's hints are the tooltip's: the bubble is 166 pixels wide.
      {"office hint", "hints.txt", Range(16, 23), g_fontLucida12, 166 - 8},
      // The share screen's title stands on the board's heading from x 299 to 504.
      {"share screen title", "sonstiges.txt", {193}, g_fontArial20Bold, 504 - 299},
      // The note's title from x 430 to the paper's right edge at x 600.
      {"note title", "sonstiges.txt", {194}, g_fontArial20Bold, 600 - 430},
  };
}

TEST(LaptopTexts, EveryAddressedLineIsWritten) {
  for (const Place& p : Places()) {
    SCOPED_TRACE(std::string(p.what) + " in " + p.file);
    const std::vector<std::string> lines = PackLines(p.file);
    for (int n : p.lines) {
      ASSERT_GE(lines.size(), static_cast<size_t>(n));
      EXPECT_FALSE(lines[static_cast<size_t>(n) - 1].empty()) << "line " << n;
    }
  }
}

TEST(LaptopTexts, LinesNoPageAddressesStayEmpty) {
  std::set<int> addressed;
  for (const Place& p : Places()) {
    if (std::string(p.file) == "laptop.txt") addressed.insert(p.lines.begin(), p.lines.end());
  }
  // The staff application's lines.
  for (int n : Range(58, 75)) addressed.insert(n);
  for (int n : Range(124, 127)) addressed.insert(n);
  const std::vector<std::string> lines = PackLines("laptop.txt");
  for (size_t i = 0; i < lines.size(); ++i) {
    if (addressed.count(static_cast<int>(i) + 1)) continue;
    EXPECT_TRUE(lines[i].empty()) << "line " << i + 1 << ": \"" << lines[i] << "\"";
  }
}

TEST(LaptopTexts, EveryLineFitsThePlaceItIsDrawnIn) { support::ExpectEveryLineFits(Places()); }

// The note shows the first 18 lines of a mission's block: the two after them stay empty, and each
// line fits from x 346 to the paper's right edge at x 600.
TEST(LaptopTexts, EveryMissionGoalFitsTheNote) {
  const std::vector<std::string> lines = PackLines("missionsziel.txt");
  for (int mission = 0; mission <= 14; ++mission) {
    SCOPED_TRACE(mission);
    const int first = 21 * mission + 1;
    ASSERT_GE(lines.size(), static_cast<size_t>(first + 19));
    EXPECT_FALSE(lines[static_cast<size_t>(first) - 1].empty());
    const std::vector<std::string> shown =
        support::FilledLines(lines, first, 20, MissionGoalNoteFields(mission).Fields());
    for (int k = 0; k < 20; ++k) {
      const std::string& text = shown[static_cast<size_t>(k)];
      if (k >= 18) {
        EXPECT_TRUE(text.empty()) << "line " << first + k;
      }
      EXPECT_LE(MeasureText(g_fontArial16, text.c_str(), static_cast<int>(text.size())), 600 - 346)
          << "line " << first + k;
    }
  }
}

}  // namespace
