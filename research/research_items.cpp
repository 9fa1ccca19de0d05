/*
 * Four lists of gate years become, at compile time, the constant table of research items, and the
 * questions of the lab and the concept editor are answered from it. Numbers are looked up through
 * FindResearchItem, whose nullptr turns into a price of 0 or a false rule. Progress is read from
 * row 0 of g_researchedItems and the date from g_year; neither is changed here.
 */
#include "research/research_items.h"

#include <array>
#include <iterator>

#include "state/genres.h"
#include "state/records.h"
#include "state/uses_from_above.h"

namespace {

// The gate years of each chain in item order, its root first.
constexpr int32_t kGenreGates[] = {1981, 1981, 1981, 1982, 1982, 1982, 1983, 1983,
                                   1984, 1987, 1987, 1989, 1989, 1991, 1991};
constexpr int32_t kGroupAGates[] = {1981, 1981, 1981, 1981, 1982, 1982, 1983, 1984, 1985, 1987,
                                    1989, 1989, 1990, 1991, 1992, 1992, 1993, 1995, 1997, 1997};
constexpr int32_t kGroupBGates[] = {1981, 1981, 1982, 1983, 1987, 1987, 1988, 1989, 1989, 2001};
constexpr int32_t kGroupCGates[] = {1981, 1981, 1982, 1982, 1987, 1987, 1987, 1989, 1991, 2001, 2001};

struct ChainGates {
  const int32_t* years;
  int32_t count;
};
// Indexed by ResearchChain, like kResearchChainRoot and kResearchChainLast, so the rows must stay
// in that order.
constexpr ChainGates kChainGates[kResearchChainCount] = {
    {kGenreGates, static_cast<int32_t>(std::size(kGenreGates))},
    {kGroupAGates, static_cast<int32_t>(std::size(kGroupAGates))},
    {kGroupBGates, static_cast<int32_t>(std::size(kGroupBGates))},
    {kGroupCGates, static_cast<int32_t>(std::size(kGroupCGates))},
};

constexpr std::array<ResearchItemInfo, kResearchItemCount> BuildTable() {
  std::array<ResearchItemInfo, kResearchItemCount> table{};
  for (int32_t chain = 0; chain < kResearchChainCount; ++chain) {
    const ResearchItemId root = kResearchChainRoot[chain];
    for (int32_t place = 0; place < kChainGates[chain].count; ++place) {
      const ResearchItemId item = root + place;
      const int32_t nameLine = chain == ResearchChainGenres ? item - 5 : item + 49;
      table[item - kFirstResearchItem] = {chain, place, kChainGates[chain].years[place], nameLine};
    }
  }
  return table;
}

// Each chain's gates run from its root to its last item, and the chains fill 10..65 without a gap.
constexpr bool ChainsFillTheItems() {
  ResearchItemId next = kFirstResearchItem;
  for (int32_t chain = 0; chain < kResearchChainCount; ++chain) {
    if (kResearchChainRoot[chain] != next) return false;
    // Group A starts at 25 and has 20 gates, so its last item must be 44; a gate added without
    // moving the bounds stops the build.
    if (kResearchChainLast[chain] != next + kChainGates[chain].count - 1) return false;
    next = kResearchChainLast[chain] + 1;
  }
  return next == kLastResearchItem + 1;
}
static_assert(ChainsFillTheItems());

}  // namespace

constinit const std::array<ResearchItemInfo, kResearchItemCount> g_researchItemTable = BuildTable();

const ResearchItemInfo* FindResearchItem(int32_t item) {
  if (item < kFirstResearchItem || item > kLastResearchItem) return nullptr;
  return &g_researchItemTable[item - kFirstResearchItem];
}

int32_t ResearchPrice(int32_t item) {
  const ResearchItemInfo* info = FindResearchItem(item);
  // Item 28, at place 3, costs 20,000 * 3 = 60,000.
  return info ? kResearchPriceStep * info->place * g_researchCostFactor : 0;
}

bool IsResearchSlotItem(int32_t value) { return value == 0 || FindResearchItem(value) != nullptr; }

bool IsResearchRoot(int32_t item) {
  const ResearchItemInfo* info = FindResearchItem(item);
  return info && info->place == 0;
}

// The range test comes first because it keeps the index inside the row.
bool IsResearched(int32_t item) { return item >= 0 && item <= kLastResearchFlag && g_researchedItems[0][item] == 1; }

bool ResearchNameShown(int32_t item) {
  const ResearchItemInfo* info = FindResearchItem(item);
  return info && g_year > info->gateYear;
}

bool ResearchItemAvailable(int32_t item) {
  // The root test keeps item - 1 inside the chain: the number before root 25 is 24, a genre.
  return ResearchNameShown(item) && !IsResearchRoot(item) && IsResearched(item - 1) && !IsResearched(item);
}

bool ResearchItemLocked(int32_t item) {
  const ResearchItemInfo* info = FindResearchItem(item);
  if (!info || info->place == 0) return false;
  // With a gate year of 1987 and the item before it researched, an unresearched item keeps its
  // lock through 1989, although ResearchItemAvailable is true from 1988.
  return !IsResearched(item - 1) || (g_year <= info->gateYear + 2 && !IsResearched(item));
}

bool GenreResearched(int32_t genre) { return IsGenre(genre) && IsResearched(GenreResearchItem(genre)); }

bool TaskResearched(int32_t task) {
  if (task == 1) return true;
  // Without the lower bound, task 0 would read the flag of item 23, a genre.
  return task >= 2 && task <= 42 && IsResearched(TaskResearchItem(task));
}
