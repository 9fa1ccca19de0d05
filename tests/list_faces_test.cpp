// The lists that hold the player's games beside the rivals' write both in one face: a player's game
// named as a rival's game shows the very same letter shapes in its row, in the player's colour.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/bitmapfont.h"
#include "engine/colours.h"
#include "engine/input.h"
#include "engine/scene_ids.h"
#include "engine/scene_values.h"
#include "market/market.h"
#include "platform/platform.h"
#include "rivals/titles.h"
#include "state/records.h"
#include "tests/support/drawing_support.h"
#include "tests/support/game_suite.h"
#include "tests/support/pack_texts.h"

namespace {

constexpr int32_t kRivalTitle = 3, kGenre = 2;

// The pixels of one colour in a rectangle, as offsets from their top-left corner: the shape of what
// is written in that colour there.
std::set<std::pair<int, int>> Shape(int left, int top, int right, int bottom, COLORREF colour) {
  std::vector<std::pair<int, int>> points;
  const uint16_t want = ColorTo565(colour);
  for (int y = top; y < bottom; ++y)
    for (int x = left; x < right; ++x)
      if (support::ScreenPixel(x, y) == want) points.emplace_back(x, y);
  std::set<std::pair<int, int>> shape;
  if (points.empty()) return shape;
  int minX = right, minY = bottom;
  for (const auto& [x, y] : points) {
    minX = std::min(minX, x);
    minY = std::min(minY, y);
  }
  for (const auto& [x, y] : points) shape.emplace(x - minX, y - minY);
  return shape;
}

// The character codes the name field would hold for a text: small letters on the letter keys'
// codes, capitals with Shift, digits as themselves, a space as 0.
bool TypedCodes(const std::string& text, int32_t (&codes)[20]) {
  std::fill(std::begin(codes), std::end(codes), 0);
  if (text.size() > 20) return false;
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c >= 'a' && c <= 'z')
      codes[i] = 65 + (c - 'a');
    else if (c >= 'A' && c <= 'Z')
      codes[i] = 97 + (c - 'A');
    else if (c >= '0' && c <= '9')
      codes[i] = c;
    else if (c != ' ')
      return false;
  }
  return true;
}

class ListFacesTest : public support::PackGameSuite {
 protected:
  void SetUp() override {
    PackGameSuite::SetUp();
    if (HasFatalFailure()) return;
    g_year = 1985;
    g_dayOfYear = 20;
    title_ = support::PackLines("spiele.txt").at(static_cast<size_t>(RivalTitleLine(kRivalTitle, kGenre)) - 1);
    for (int32_t i : {0, 1}) {
      GameRecord& game = g_games[i];
      game.occupied = 1;
      game.stage = GameStageFinished;
      game.inAssortment = 1;
      game.genre = kGenre;
      game.unitsLastMonth = 900 - 100 * i;
    }
    g_games[0].owner = OwnerRival1;
    g_games[0].rivalTitleIndex = kRivalTitle;
    g_games[1].owner = OwnerPlayer;
    ASSERT_TRUE(TypedCodes(title_, g_games[1].title)) << title_;
    g_unitsChartTop[0] = 0;
    g_unitsChartTop[1] = 1;
    for (int32_t place = 2; place < 5; ++place) g_unitsChartTop[place] = -1;
  }
  // The scene's first frame, by its handler alone: nothing of the town or the bar is drawn over it.
  static void Show(int32_t scene, void (*run)()) {
    g_sceneId = scene;
    g_sceneLoaded = 0;
    g_scenePanel = 0;
    g_mouseX = 760;
    g_mouseY = 20;
    run();
  }
  std::string title_;
};

TEST_F(ListFacesTest, ThePlayersRowShowsTheRivalsLetterShapesInThePlayersColour) {
  struct List {
    const char* name;
    int32_t scene;
    void (*run)();
    int left, top, right, bottom;  // the title column
    COLORREF rival, player;
  };
  const List lists[] = {
      {"the assortment", SceneAssortment, RunAssortmentScene, 30, 256, 256, 478, kWhite, kPlayerRowOnBoard},
      {"the monthly charts", SceneCharts, RunChartsScene, 292, 240, 552, 350, kWhite, kPlayerRowOnBoard},
      {"the magazine", SceneMagazine, RunMagazineScene, 20, 170, 220, 456, kBlack, kPlayerRowOnPaper},
  };
  for (const List& list : lists) {
    SCOPED_TRACE(list.name);
    Show(list.scene, list.run);
    ASSERT_EQ(g_sceneId, list.scene);
    const auto rival = Shape(list.left, list.top, list.right, list.bottom, list.rival);
    const auto player = Shape(list.left, list.top, list.right, list.bottom, list.player);
    EXPECT_GT(rival.size(), 40u) << title_;
    EXPECT_EQ(player, rival) << title_;
  }
}

// The rival's company in the monthly charts is its name and nothing after it: no sign of the text
// line's end (a box where the font has no letter) beside it.
TEST_F(ListFacesTest, TheRivalsCompanyEndsWithItsName) {
  Show(SceneCharts, RunChartsScene);
  ASSERT_EQ(g_sceneId, SceneCharts);
  const std::string name = support::PackLines("sonstiges.txt").at(0);  // the first rival's, line 1
  ASSERT_FALSE(name.empty());
  constexpr int kCompanyX = 113, kGameX = 292;
  int rightmost = -1;
  for (int y = 240; y < 350; ++y) {
    for (int x = kCompanyX; x < kGameX; ++x) {
      if (support::ScreenPixel(x, y) == ColorTo565(kWhite)) rightmost = std::max(rightmost, x);
    }
  }
  ASSERT_GE(rightmost, kCompanyX) << "no rival's company";
  EXPECT_LE(rightmost, kCompanyX + MeasureText(GetDefaultFont(), name.c_str(), static_cast<int>(name.size())))
      << "something after \"" << name << "\"";
}

TEST(TitleText, TheCodesOfANameAreItsTextWithoutTrailingSpaces) {
  int32_t codes[kTitleCodes] = {};
  const int32_t typed[] = {97 + 25, 65 + 8, 65 + 6, 0, 48 + 4, 46, 0, 223, 186, 0, 0};
  std::copy(std::begin(typed), std::end(typed), codes);
  char text[kTitleTextBytes];
  EXPECT_EQ(TitleText(codes, text), 9);
  EXPECT_EQ(std::string(text), "Zig 4. \xC4\xFC");
  codes[0] = kTypingMarkerCode;  // a code without a glyph is left out
  codes[1] = -1;
  EXPECT_EQ(std::string(text, static_cast<size_t>(TitleText(codes, text))), "g 4. \xC4\xFC");
  const int32_t empty[kTitleCodes] = {};
  EXPECT_EQ(TitleText(empty, text), 0);
  EXPECT_EQ(text[0], 0);
}

}  // namespace
