#pragma once

// The research items: every genre and every feature of the three staff groups is an item with a
// fixed number, in four chains where each item needs the one numbered below it. This table is the
// one place that says which item is which: its chain, its place in the chain (which fixes its
// price), the year after which it can be chosen, and the line of text\sonstiges.txt with its name.
// Row 0 of g_researchedItems (state/records.h) holds 1 for each item researched.
#include <array>
#include <cstdint>

#include "concept/uses_from_above.h"

// An index into row 0 of g_researchedItems; of 0..300 only 10..65 are items.
using ResearchItemId = int32_t;
constexpr ResearchItemId kFirstResearchItem = 10;
constexpr ResearchItemId kLastResearchItem = 65;
constexpr int32_t kResearchItemCount = kLastResearchItem - kFirstResearchItem + 1;
// The last flag of row 0 (the row has room for numbers that are no item; they stay 0).
constexpr int32_t kLastResearchFlag = 300;

// The four chains: the genres 1..15 (items 10..24) and the features of staff groups A (tasks 2..21,
// items 25..44), B (tasks 22..31, items 45..54) and C (tasks 32..42, items 55..65).
enum ResearchChain : int32_t {
  ResearchChainGenres = 0,
  ResearchChainGroupA = 1,
  ResearchChainGroupB = 2,
  ResearchChainGroupC = 3,
};
constexpr int32_t kResearchChainCount = 4;
// The first and last item of each chain. The roots are researched from the start of every game.
constexpr ResearchItemId kResearchChainRoot[kResearchChainCount] = {10, 25, 45, 55};
constexpr ResearchItemId kResearchChainLast[kResearchChainCount] = {24, 44, 54, 65};

struct ResearchItemInfo {
  int32_t chain;     // ResearchChain
  int32_t place;     // item - the chain's root: 0 for a root
  int32_t gateYear;  // chosen, and its name shown, only while g_year is later than this
  int32_t nameLine;  // line of text\sonstiges.txt: item - 5 for genres, item + 49 for features
};
static_assert(sizeof(ResearchItemInfo) == 16);

// The constant table of items 10..65 (not saved), entry i for item kFirstResearchItem + i.
extern const std::array<ResearchItemInfo, kResearchItemCount> g_researchItemTable;
// The row of an item; nullptr for a number that is no item.
const ResearchItemInfo* FindResearchItem(int32_t item);

// Prices and instalments: an item costs 20,000 dollars for each place after its root (so a root
// costs nothing and is never bought); the lab sets the daily instalment in steps of 50 up to 2,000.
constexpr int32_t kResearchPriceStep = 20000;
constexpr int32_t kResearchRateStep = 50;
constexpr int32_t kResearchRateMax = 2000;
// Every price the lab computes is multiplied by this; nothing changes it.
constexpr int32_t g_researchCostFactor = 1;
// The price of an item; 0 for a number that is no item.
int32_t ResearchPrice(int32_t item);

// What a research slot may hold: 0 (none) or an item.
bool IsResearchSlotItem(int32_t value);
bool IsResearchRoot(int32_t item);
// Flag `item` of row 0; false for a number outside the row.
bool IsResearched(int32_t item);

// The rules of the lab, for an item of the table (false for any other number):
// its name is shown once g_year is later than its gate year (1981 for the roots);
bool ResearchNameShown(int32_t item);
// it can be chosen (when nothing runs) once the name is shown, while the item before it is
// researched and it is not: never a root;
bool ResearchItemAvailable(int32_t item);
// its lock is drawn, for a non-root, while the item before it is unresearched, and while it is
// itself unresearched up to two years after its gate year.
bool ResearchItemLocked(int32_t item);

// The items of the concept editor: genre g (1..15) is item 9 + g, the feature of task t (2..42) is
// item 23 + t; the editor offers a genre or a feature only while its item is researched. Task 1,
// the base block, needs no research; numbers outside these ranges are never researched.
constexpr ResearchItemId GenreResearchItem(int32_t genre) { return 9 + genre; }
constexpr ResearchItemId TaskResearchItem(int32_t task) { return 23 + task; }
// (GenreResearched and TaskResearched are declared with the concept editor's services.)
