// The genre table of the data-pack generator against the game: its rows follow the game's genre
// numbers and screenshot sheets, and the generated pack names, describes and shows each genre as
// the table and the game's rules have it.
#include <gtest/gtest.h>

#include <algorithm>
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
#include "rating/genre_sheets.h"
#include "rating/rating_tables.h"
#include "research/research_items.h"
#include "tests/support/pack_texts.h"
#include "tools/datagen/genres.h"

namespace {

using genres::kGenres;
using support::PackLines;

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
    EXPECT_EQ(item->nameLine, genres::sharedNameLine(g.number));
  }
}

// The names stand where the scenes read them, and each description gives the core work that the
// editor's base block then shows: main weight + 1 cells, a sub-genre its sub weight.
TEST(GenreTable, ThePackNamesAndDescribesEveryGenre) {
  const std::vector<std::string> shared = PackLines("sonstiges.txt");
  const std::vector<std::string> editor = PackLines("konzeptentwicklung.txt");
  for (const genres::Genre& g : kGenres) {
    SCOPED_TRACE(std::string(g.name));
    EXPECT_EQ(Line(shared, genres::sharedNameLine(g.number)), g.name);
    const int first = genres::descriptionLine(g.number);
    EXPECT_EQ(Line(editor, first), g.name);
    const GenreWeight w = kGenreWeights[g.number - 1];
    EXPECT_EQ(Line(editor, first + 5),
              "Core work: " + std::to_string(w.main + 1) + " cells; as sub-genre " + std::to_string(w.sub) + ".");
    for (int k = 1; k <= 4; ++k) EXPECT_FALSE(Line(editor, first + k).empty()) << "line " << first + k;
  }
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

}  // namespace
