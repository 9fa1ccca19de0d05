// The figures of the player's guide (docs/playing.md, "How the market works") held to the rules the
// game plays by: each table of the chapter is found by its heading row and read cell by cell, and
// every figure it gives is compared with the constant the game uses; the worked examples of the text
// are worked out again from the constants, and the town's tastes are played out by the day's step.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "clock/share_days.h"
#include "concept/concept.h"
#include "concept/tasks.h"
#include "development/staff_days.h"
#include "engine/random.h"
#include "generated/text_lines/sonstiges.h"
#include "rating/rating_tables.h"
#include "research/research_items.h"
#include "rivals/licence_info.h"
#include "state/market_rules.h"
#include "state/mission_rules.h"
#include "state/records.h"
#include "tests/support/pack_texts.h"
#include "tests/support/test_support.h"

namespace {

using Row = std::vector<std::string>;

std::string Trim(const std::string& s) {
  const size_t first = s.find_first_not_of(' ');
  if (first == std::string::npos) return "";
  return s.substr(first, s.find_last_not_of(' ') - first + 1);
}

Row Cells(const std::string& line) {
  Row cells;
  std::stringstream in(line.substr(1));
  for (std::string cell; std::getline(in, cell, '|');) cells.push_back(Trim(cell));
  return cells;
}

const std::string& Guide() {
  static const std::string text = support::ReadFile(VANTORIC_SOURCE_DIR "/docs/playing.md");
  return text;
}

// The body rows of the table whose heading row starts with `heading`; a test fails when the guide
// has no such table, or more than one.
std::vector<Row> Table(const std::string& heading) {
  std::vector<Row> rows;
  std::stringstream in(Guide());
  int found = 0;
  bool inside = false;
  for (std::string line; std::getline(in, line);) {
    if (line.rfind(heading, 0) == 0) {
      ++found;
      inside = true;
      std::getline(in, line);  // the separator
      continue;
    }
    if (inside && line.rfind("|", 0) == 0) {
      rows.push_back(Cells(line));
    } else {
      inside = false;
    }
  }
  EXPECT_EQ(found, 1) << "the guide's table " << heading;
  return rows;
}

// The whole numbers of a cell, a minus sign kept.
std::vector<int32_t> Numbers(const std::string& cell) {
  std::vector<int32_t> numbers;
  std::string plain = cell;
  plain.erase(std::remove(plain.begin(), plain.end(), ','), plain.end());
  static const std::regex kNumber("[-+]?[0-9]+");
  for (auto it = std::sregex_iterator(plain.begin(), plain.end(), kNumber); it != std::sregex_iterator(); ++it) {
    numbers.push_back(std::stoi(it->str()));
  }
  return numbers;
}

// The guide's text with every run of spaces and line breaks made one space.
const std::string& FlatGuide() {
  static const std::string flat = std::regex_replace(Guide(), std::regex("\\s+"), " ");
  return flat;
}

// One figure of the text, found by the words around it.
double Figure(const std::string& pattern) {
  std::smatch match;
  const std::regex re(pattern);
  EXPECT_TRUE(std::regex_search(FlatGuide(), match, re)) << "the guide says no " << pattern;
  if (match.empty()) return -1;
  std::string figure = match[1].str();
  figure.erase(std::remove(figure.begin(), figure.end(), ','), figure.end());
  return std::stod(figure);
}

const std::vector<std::string>& PackLine(const char* file) {
  static std::vector<std::string> sonstiges = support::PackLines("sonstiges.txt");
  static std::vector<std::string> lizenzen = support::PackLines("lizenzen.txt");
  return std::string(file) == "sonstiges.txt" ? sonstiges : lizenzen;
}
std::string Line(const char* file, int32_t n) {
  const std::vector<std::string>& lines = PackLine(file);
  return n >= 1 && static_cast<size_t>(n) <= lines.size() ? lines[static_cast<size_t>(n) - 1] : "";
}
std::string GenreName(int32_t genre) { return Line("sonstiges.txt", kLineGenreNameBase + genre); }

std::string GenreList(GenreSet set) {
  std::string list;
  for (int32_t g = 1; g <= kRatedGenreCount; ++g) {
    if (!set.Has(g)) continue;
    if (!list.empty()) list += ", ";
    list += GenreName(g);
  }
  return list;
}

// The mean of a draw random(n).
double Mean(int32_t n) { return (n - 1) / 2.0; }

// The average copies of one purchase by the rules, with the draws at their means.
struct Purchase {
  int32_t appeal, price, shareHalfPoints, extras, boxParts, year, difficulty;
  bool television;
};
double AverageCopies(const Purchase& p) {
  double q = Mean(kCopiesPerAppeal * p.appeal + kCopiesOfAnyGame) + p.boxParts * Mean(kCopiesPerBoxPart) +
             Mean(kCopiesOfTheBox) + p.extras * Mean(kCopiesPerExtra) +
             Mean(kCopiesPerSharePoint * p.shareHalfPoints + kCopiesOfAnyShare);
  if (p.television) q += Mean(kCopiesPerMedium[4]);
  int32_t percent = 100;
  int32_t low = 0;
  for (const PriceBand& band : kPriceBands) {
    if (p.price >= low && p.price <= band.highestPrice) percent = band.percent;
    low = band.highestPrice + 1;
  }
  q = q * percent / 100;
  q += q / 2 * (p.year - 1980) / 3;
  return q / kCopiesDivisorByDifficulty[p.difficulty] * 120 / 100;
}

int32_t BandPercent(int32_t price) {
  for (const PriceBand& band : kPriceBands) {
    if (price <= band.highestPrice) return band.percent;
  }
  return 100;
}

}  // namespace

// The copies of a purchase: each part's draw, the difficulty's divisor and the price bands.
TEST(GuideNumbers, APurchaseIsMadeOfTheRulesDraws) {
  const std::vector<Row> parts = Table("| Part of a purchase |");
  ASSERT_EQ(parts.size(), 10u);
  EXPECT_EQ(Numbers(parts[0][1]), (std::vector<int32_t>{kCopiesPerAppeal, kCopiesOfAnyGame - 1})) << parts[0][0];
  EXPECT_EQ(Numbers(parts[1][1]), std::vector<int32_t>{kCopiesOfTheBox - 1}) << parts[1][0];
  EXPECT_EQ(Numbers(parts[2][1]), std::vector<int32_t>{kCopiesPerBoxPart - 1}) << parts[2][0];
  EXPECT_EQ(Numbers(parts[3][1]), std::vector<int32_t>{kCopiesPerExtra - 1}) << parts[3][0];
  // A share of p percent is 2p half-percent points.
  EXPECT_EQ(Numbers(parts[4][1]), (std::vector<int32_t>{2 * kCopiesPerSharePoint, kCopiesOfAnyShare - 1}))
      << parts[4][0];
  for (int k = 0; k < 5; ++k) {
    EXPECT_EQ(Numbers(parts[5 + k][1]), std::vector<int32_t>{kCopiesPerMedium[k] - 1}) << parts[5 + k][0];
  }

  const std::vector<Row> difficulty = Table("| Difficulty | The copies divided by |");
  ASSERT_EQ(difficulty.size(), 3u);
  for (size_t d = 0; d < 3; ++d)
    EXPECT_EQ(Numbers(difficulty[d][1]), std::vector<int32_t>{kCopiesDivisorByDifficulty[d]});

  const std::vector<Row> prices = Table("| Price | Copies |");
  ASSERT_EQ(prices.size(), std::size(kPriceBands));
  int32_t low = 0;
  for (size_t b = 0; b < prices.size(); ++b) {
    EXPECT_EQ(Numbers(prices[b][0]), (std::vector<int32_t>{low, kPriceBands[b].highestPrice})) << prices[b][0];
    EXPECT_EQ(Numbers(prices[b][1]), std::vector<int32_t>{kPriceBands[b].percent}) << prices[b][0];
    low = kPriceBands[b].highestPrice + 1;
  }
}

// The worked examples of the purchase and the price, worked out again from the rules.
TEST(GuideNumbers, TheExamplesFollowFromTheRules) {
  const Purchase plain{60, 29, 68, 2, 3, 1990, 1, false};
  Purchase television = plain;
  television.television = true;
  Purchase cheap = plain;
  cheap.price = 5;
  EXPECT_EQ(Figure("sells about ([0-9]+) copies a buyer on average"), std::round(AverageCopies(plain)));
  EXPECT_EQ(Figure("with the television campaign running, about ([0-9]+)"), std::round(AverageCopies(television)));
  EXPECT_EQ(Figure("at \\$5 instead of \\$29, about ([0-9]+)"), std::round(AverageCopies(cheap)));

  const double perBuyer = (AverageCopies(television) - AverageCopies(plain)) * 29;
  EXPECT_NEAR(Figure("the television's copies bring about \\$([0-9,]+) a buyer"), perBuyer, 25);
  EXPECT_EQ(Figure("come back with about ([0-9]+) buyers"), std::round(kMediumPricePer30Days[4] / perBuyer));

  // The money a buyer brings, price x factor, against the best band's top.
  const double best = 29.0 * BandPercent(29);
  for (int32_t price = 0; price <= 60; ++price) EXPECT_LE(price * BandPercent(price), best) << "$" << price;
  EXPECT_EQ(Figure("lower at \\$24 \\(([0-9]+) % of it\\)"), std::round(100 * 24 * BandPercent(24) / best));
  EXPECT_EQ(Figure("at \\$34 \\(([0-9]+) %\\)"), std::round(100 * 34 * BandPercent(34) / best));
  EXPECT_EQ(Figure("\\$5 brings ([0-9]+) % of it"), std::round(100 * 5 * BandPercent(5) / best));
  EXPECT_DOUBLE_EQ(Figure("but ([0-9.]+) times the copies"), std::round(10.0 * BandPercent(5) / BandPercent(29)) / 10);
}

// The media's prices and what each adds to a purchase and to the buzz.
TEST(GuideNumbers, EachMediumAsTheAgencySellsIt) {
  const std::vector<Row> media = Table("| Medium | Cost for 30 days |");
  ASSERT_EQ(media.size(), 5u);
  for (size_t k = 0; k < 5; ++k) {
    SCOPED_TRACE(media[k][0]);
    EXPECT_EQ(Numbers(media[k][1]), std::vector<int32_t>{kMediumPricePer30Days[k]});
    EXPECT_EQ(Numbers(media[k][2]), std::vector<int32_t>{kCopiesPerMedium[k] - 1});
    EXPECT_EQ(Numbers(media[k][3]), std::vector<int32_t>{kBuzzPerMedium[k] - 1});
  }
  EXPECT_EQ(Figure("wears it down by 0 to ([0-9]+)"), kBuzzWear - 1);
}

// A game keeps its rating as appeal for a month, then loses half a point a day on average.
TEST(GuideNumbers, AGameSellsForItsFreshDaysAndTwoDaysAPoint) {
  EXPECT_EQ(Figure("from the ([0-9]+)th day on it falls"), kFreshAppealDays);
  const std::vector<Row> rows = Table("| Rating | Days on sale, about |");
  ASSERT_FALSE(rows.empty());
  for (const Row& row : rows) {
    const int32_t rating = Numbers(row[0]).at(0);
    const int32_t days = kFreshAppealDays + 2 * rating;
    EXPECT_EQ(Numbers(row[1]), std::vector<int32_t>{days}) << row[0];
    const double months = std::round(10.0 * days / (366.0 / 12)) / 10;
    EXPECT_DOUBLE_EQ(std::stod(row[2]), months) << row[0];
  }
}

// The town's tastes are played on the game's state, which the test leaves as it found none.
class GuideNumbersTest : public ::testing::Test {
 protected:
  void SetUp() override { support::ZeroPersistedState(); }
  void TearDown() override { support::ZeroPersistedState(); }
};

// The people on the CD console, as the day's step gives them their platforms from a start with
// none: the average of many towns, each played from 1 January 1999.
TEST_F(GuideNumbersTest, TheCdConsoleFillsAsTheTownsTastesChange) {
  const std::vector<Row> rows = Table("| Days since the start (from 1990) |");
  ASSERT_FALSE(rows.empty());
  std::vector<int32_t> days;
  for (const Row& row : rows) days.push_back(Numbers(row[0]).at(0));
  constexpr int kTowns = 300;
  std::vector<double> sums(days.size(), 0.0);
  g_year = 1999;
  for (int town = 0; town < kTowns; ++town) {
    for (int f = 0; f < kFigureRecordCount; ++f) g_figures[f].preferredPlatform = f % 2;
    int32_t day = 0;
    for (size_t k = 0; k < days.size(); ++k) {
      for (; day < days[k]; ++day) RerollFigureTastes();
      for (int f = kFirstTownFigure; f <= kLastTownFigure; ++f) sums[k] += g_figures[f].preferredPlatform == 2;
    }
  }
  for (size_t k = 0; k < days.size(); ++k) {
    EXPECT_NEAR(Numbers(rows[k][1]).at(0), sums[k] / kTowns, 0.8) << rows[k][0] << " days";
  }
}

// What the month's best seller and the magnet move, in percent.
TEST(GuideNumbers, TheSharesMoveByTheRulesPoints) {
  const std::vector<Row> rows = Table("| What moves the share | By |");
  ASSERT_EQ(rows.size(), 4u);
  EXPECT_EQ(Numbers(rows[0][1]), std::vector<int32_t>{kMonthlyShareWin / 2}) << rows[0][0];
  EXPECT_EQ(Numbers(rows[3][1]), std::vector<int32_t>{kMagnetSharePoints / 2}) << rows[3][0];
  EXPECT_EQ(Figure("a company at ([0-9]+) percent or more gains no more"), (kWholeMarket - kMonthlyShareWin) / 2);
}

// Every feature of the concept editor: its page, block, quality a cell, the value it raises and
// its bonus by main genre.
TEST(GuideNumbers, EachFeatureAsThePlanAndTheRatingHaveIt) {
  EXPECT_EQ(Figure("The plan\\*\\* holds ([0-9]+) cells"), kPlanCellCount);
  const std::vector<Row> rows = Table("| Feature | Page | Cells |");
  ASSERT_EQ(rows.size(), static_cast<size_t>(kFeatureCount));
  const char* const kPages[3] = {"code", "graphics", "sound"};
  const char* const kValues[4] = {"gameplay", "graphics", "sound", "rating"};
  for (int32_t f = 1; f <= kFeatureCount; ++f) {
    const int32_t task = f + 1;
    const TaskInfo& info = kTaskCatalogue[task];
    const FeatureBonus& bonus = kFeatureBonus[f - 1];
    const Row& row = rows[static_cast<size_t>(f - 1)];
    SCOPED_TRACE(row[0]);
    EXPECT_EQ(row[0], Line("sonstiges.txt", info.listNameLine));
    EXPECT_EQ(row[1], kPages[info.tab]);
    EXPECT_EQ(Numbers(row[2]), std::vector<int32_t>{info.cells});
    EXPECT_EQ(Numbers(row[3]), std::vector<int32_t>{kTaskQualityBonus[task]});
    EXPECT_EQ(row[4], kValues[bonus.target]);
    if (row[5].rfind("by the main genre", 0) == 0) continue;  // the genre table holds it
    // The usual bonus, then "Genre N" for each genre whose bonus differs.
    const int32_t usual = Numbers(row[5]).at(0);
    std::string expected = std::to_string(usual);
    std::string exceptions;
    for (int32_t g = 1; g <= kRatedGenreCount; ++g) {
      if (bonus.bonus[g - 1] == usual) continue;
      exceptions += (exceptions.empty() ? "" : ", ") + GenreName(g) + " " + std::to_string(bonus.bonus[g - 1]);
    }
    if (!exceptions.empty()) expected += " (" + exceptions + ")";
    EXPECT_EQ(row[5], expected);
  }
}

// The genres' core work, score mix and the two gameplay features' bonus; the sliders' points.
TEST(GuideNumbers, EachGenreAndEachSliderStep) {
  const std::vector<Row> genres = Table("| Main genre | Core work as main genre, as sub-genre |");
  ASSERT_EQ(genres.size(), static_cast<size_t>(kRatedGenreCount));
  // Level design and physics, the features of tasks 4 and 10, raise gameplay.
  const FeatureBonus& levelDesign = kFeatureBonus[4 - kFirstFeatureTask];
  const FeatureBonus& physics = kFeatureBonus[10 - kFirstFeatureTask];
  EXPECT_EQ(levelDesign.target, RatingValueScoreA);
  EXPECT_EQ(physics.target, RatingValueScoreA);
  for (int32_t g = 1; g <= kRatedGenreCount; ++g) {
    const Row& row = genres[static_cast<size_t>(g - 1)];
    SCOPED_TRACE(row[0]);
    EXPECT_EQ(row[0], GenreName(g));
    EXPECT_EQ(Numbers(row[1]), (std::vector<int32_t>{kGenreWeights[g - 1].main + 1, kGenreWeights[g - 1].sub}));
    const ScoreMixDivisors& mix = kScoreMixDivisors[g - 1];
    EXPECT_EQ(Numbers(row[2]), (std::vector<int32_t>{1, mix.x, 1, mix.z}));
    EXPECT_EQ(Numbers(row[3]), (std::vector<int32_t>{1, mix.y}));
    EXPECT_EQ(Numbers(row[4]), std::vector<int32_t>{levelDesign.bonus[g - 1]});
    EXPECT_EQ(Numbers(row[5]), std::vector<int32_t>{physics.bonus[g - 1]});
  }

  const std::vector<Row> sliders = Table("| Main genre | Pace | Depth |");
  ASSERT_EQ(sliders.size(), static_cast<size_t>(kRatedGenreCount));
  for (int32_t g = 1; g <= kRatedGenreCount; ++g) {
    const Row& row = sliders[static_cast<size_t>(g - 1)];
    EXPECT_EQ(row[0], GenreName(g));
    for (int32_t s = 0; s < kSliderCount; ++s) {
      const std::vector<int32_t> steps(kSliderAdjust[g - 1][s], kSliderAdjust[g - 1][s] + kSliderValueCount);
      EXPECT_EQ(Numbers(row[static_cast<size_t>(s) + 1]), steps) << row[0] << ", slider " << s;
    }
  }
}

// The year's percent of the scores and of the rating, five years a row.
TEST(GuideNumbers, TheYearsFactors) {
  const std::vector<Row> rows = Table("| Years | Scores, in percent, year by year |");
  ASSERT_FALSE(rows.empty());
  for (const Row& row : rows) {
    const std::vector<int32_t> years = Numbers(row[0]);
    ASSERT_EQ(years.size(), 2u) << row[0];
    std::vector<int32_t> scores, rating;
    for (int32_t y = years[0]; y <= years[1]; ++y) {
      scores.push_back(kYearFactorScores[static_cast<size_t>(y - kFirstFactorYear)]);
      rating.push_back(kYearFactorRating[static_cast<size_t>(y - kFirstFactorYear)]);
    }
    EXPECT_EQ(Numbers(row[1]), scores) << row[0];
    EXPECT_EQ(Numbers(row[2]), rating) << row[0];
  }
}

// Mission 10's sums: the two gameplay features' bonuses, the research the sound score waits for,
// the cores of the two genres named, and the sound score a plan can reach without that research:
// the best feature of each exclusive group and every free one researched at the mission's start,
// each made by a musician with the top craft and ideas.
TEST(GuideNumbers, MissionTensSumsFollowFromTheRules) {
  int32_t fewest = 1000, most = 0;
  for (int32_t g = 1; g <= kRatedGenreCount; ++g) {
    const int32_t both =
        kFeatureBonus[4 - kFirstFeatureTask].bonus[g - 1] + kFeatureBonus[10 - kFirstFeatureTask].bonus[g - 1];
    fewest = std::min(fewest, both);
    most = std::max(most, both);
  }
  EXPECT_EQ(Figure("bonuses \\(([0-9]+) to [0-9]+ together for every main genre\\)"), fewest);
  EXPECT_EQ(Figure("bonuses \\([0-9]+ to ([0-9]+) together for every main genre\\)"), most);

  constexpr int32_t kAmbientSound = 40;
  const int32_t price = ResearchPrice(kTaskCatalogue[kAmbientSound].researchItem);
  EXPECT_EQ(Figure("leaves to research \\(\\$([0-9,]+),"), price);
  EXPECT_EQ(Figure("leaves to research \\(\\$[0-9,]+, ([0-9]+) days at"), price / kResearchRateMax);
  EXPECT_EQ(Figure("days at \\$([0-9,]+) a day\\), C stops"), kResearchRateMax);
  EXPECT_EQ(Figure("a business game's core takes ([0-9]+) of them"), kGenreWeights[GenreBusiness - 1].main + 1);
  EXPECT_EQ(Figure("\\(a 3D action game's ([0-9]+)\\)"), kGenreWeights[Genre3DAction - 1].main + 1);

  const MissionSetup& setup = kMissionSetups[10];
  constexpr int32_t kTopCraftAndIdeas = 10;
  int32_t bestOfGroup[kExclusiveGroupCount] = {};
  int32_t sound = 0;
  for (int32_t k = 0; k < ListTaskCount(2); ++k) {
    const int32_t task = TaskOfListRow(2, k);
    const TaskInfo& info = kTaskCatalogue[task];
    if (info.researchItem > setup.lastResearched[3]) continue;
    const int32_t points = kFeatureBonus[task - kFirstFeatureTask].bonus[GenreBusiness - 1] +
                           info.cells * (kTopCraftAndIdeas + kTaskQualityBonus[task]) / 50;
    if (info.exclusiveGroup == 0) {
      sound += points;
    } else {
      bestOfGroup[info.exclusiveGroup - 1] = std::max(bestOfGroup[info.exclusiveGroup - 1], points);
    }
  }
  for (int32_t best : bestOfGroup) sound += best;
  EXPECT_EQ(Figure("C stops at about ([0-9]+) even with the best musicians"), sound);
}

// Every licence: its name, stars, first year at the auction, the genres it suits and its points.
TEST(GuideNumbers, EachLicenceAndTheGenresItSuits) {
  const std::vector<Row> rows = Table("| Licence | Stars | Offered from |");
  ASSERT_EQ(rows.size(), static_cast<size_t>(kLicenceCount));
  for (int32_t l = 1; l <= kLicenceCount; ++l) {
    const Row& row = rows[static_cast<size_t>(l - 1)];
    const LicenceFit& fit = kLicenceFit[l - 1];
    SCOPED_TRACE("licence " + std::to_string(l) + ", " + row[0]);
    EXPECT_EQ(row[0], Line("lizenzen.txt", LicenceNameLine(l)));
    EXPECT_EQ(Numbers(row[1]), std::vector<int32_t>{LicenceStars(l)});
    std::string from = "never";
    if (l >= kFirstSpecialLicence && l < kFirstSpecialLicence + kSpecialLicenceCount) from = "any year";
    for (int32_t year = kFirstOfferYear; year <= kLastOfferRowYear && from == "never"; ++year) {
      if (l < kFirstSpecialLicence && l <= LicenceOfferLimit(year)) from = std::to_string(year);
    }
    EXPECT_EQ(row[2], from);
    EXPECT_EQ(row[3], GenreList(fit.mainFit));
    EXPECT_EQ(row[4], fit.subFit.bits == fit.mainFit.bits ? "the same" : GenreList(fit.subFit));
    EXPECT_EQ(Numbers(row[5]), (std::vector<int32_t>{fit.mainWeight, fit.subWeight}));
  }
}
