// The research items: the table of the four chains, prices, gate years and locks, and the daily
// instalments that pay a research off.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "clock/clock.h"
#include "clock/letters.h"
#include "clock/statements.h"
#include "engine/scene_ids.h"
#include "engine/scene_values.h"
#include "research/research.h"
#include "research/research_days.h"
#include "research/research_items.h"
#include "state/records.h"
#include "tests/support/test_support.h"

namespace {

class ResearchItemsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    support::ZeroPersistedState();
    g_sceneId = SceneOffice;
    g_year = 1990;
    g_dayOfYear = 100;
    g_money = 50000;
    g_framesPerClockStep = kNormalFramesPerClockStep;
    g_noEventSlowdown = g_fewerLetters = g_noMonthlyStatement = 0;
    g_dayStepObserver = nullptr;
  }
  support::TempFolder workDir_{true};
};

// Each chain's ends and a few places between: the chain, the place after its root, the name line
// (genres from line 5, features from line 74) and the price of 20,000 for each place.
TEST_F(ResearchItemsTest, TheTableGivesChainPlaceNameAndPrice) {
  const struct {
    int32_t item;
    int32_t chain, place, nameLine, price;
  } cases[] = {
      {10, ResearchChainGenres, 0, 5, 0},        {11, ResearchChainGenres, 1, 6, 20000},
      {24, ResearchChainGenres, 14, 19, 280000}, {25, ResearchChainGroupA, 0, 74, 0},
      {26, ResearchChainGroupA, 1, 75, 20000},   {44, ResearchChainGroupA, 19, 93, 380000},
      {45, ResearchChainGroupB, 0, 94, 0},       {54, ResearchChainGroupB, 9, 103, 180000},
      {55, ResearchChainGroupC, 0, 104, 0},      {65, ResearchChainGroupC, 10, 114, 200000},
  };
  for (const auto& c : cases) {
    const ResearchItemInfo* info = FindResearchItem(c.item);
    ASSERT_NE(info, nullptr) << c.item;
    EXPECT_EQ(info->chain, c.chain) << c.item;
    EXPECT_EQ(info->place, c.place) << c.item;
    EXPECT_EQ(info->nameLine, c.nameLine) << c.item;
    EXPECT_EQ(ResearchPrice(c.item), c.price) << c.item;
  }
  // Numbers beside the chains are no items: no row, no price, never in a slot.
  for (int32_t none : {-1, 0, 9, 66, 300, 301}) {
    EXPECT_EQ(FindResearchItem(none), nullptr) << none;
    EXPECT_EQ(ResearchPrice(none), 0) << none;
    EXPECT_EQ(IsResearchSlotItem(none), none == 0) << none;
  }
  EXPECT_TRUE(IsResearchSlotItem(10));
  EXPECT_TRUE(IsResearchSlotItem(65));
}

// When an item can be chosen and when its lock is drawn, by its gate year G: chosen from G + 1
// while the item before it is researched and it is not; locked while the one before is not
// researched, or while it is not and the year is at most G + 2.
TEST_F(ResearchItemsTest, GateYearsDecideChoiceLockAndName) {
  const struct {
    int32_t item;
    int32_t year;
    bool before, self;  // the item before it researched, the item itself researched
    bool available, locked, named;
  } cases[] = {
      // Item 19 (gate 1987): chosen from 1988, the lock gone from 1990.
      {19, 1987, true, false, false, true, false},
      {19, 1988, true, false, true, true, true},
      {19, 1989, true, false, true, true, true},
      {19, 1990, true, false, true, false, true},
      // Item 19 before its predecessor: locked in any year, but named once the gate has passed.
      {19, 1995, false, false, false, true, true},
      // Researched: neither chosen nor locked.
      {19, 1988, true, true, false, false, true},
      // Items 54, 64 and 65 (gate 2001) from 2002.
      {54, 2001, true, false, false, true, false},
      {54, 2002, true, false, true, true, true},
      {64, 2001, true, false, false, true, false},
      {64, 2002, true, false, true, true, true},
      {65, 2002, true, false, true, true, true},
      {65, 2004, true, false, true, false, true},
      // Item 40, the first of group A's second page, needs item 39, the last of the first.
      {40, 1995, false, false, false, true, true},
      {40, 1995, true, false, true, false, true},
      // Item 11 (gate 1981): from 1982 on, unlocked from 1984.
      {11, 1982, true, false, true, true, true},
      {11, 1984, true, false, true, false, true},
  };
  for (const auto& c : cases) {
    std::memset(g_researchedItems, 0, sizeof g_researchedItems);
    g_researchedItems[0][c.item - 1] = c.before ? 1 : 0;
    g_researchedItems[0][c.item] = c.self ? 1 : 0;
    g_year = c.year;
    EXPECT_EQ(ResearchItemAvailable(c.item), c.available) << c.item << " in " << c.year;
    EXPECT_EQ(ResearchItemLocked(c.item), c.locked) << c.item << " in " << c.year;
    EXPECT_EQ(ResearchNameShown(c.item), c.named) << c.item << " in " << c.year;
  }
  // The roots are never chosen nor locked, and show their names from 1982 on.
  for (int32_t root : kResearchChainRoot) {
    g_researchedItems[0][root] = 1;
    for (int32_t year : {1981, 1982}) {
      g_year = year;
      EXPECT_FALSE(ResearchItemAvailable(root)) << root;
      EXPECT_FALSE(ResearchItemLocked(root)) << root;
      EXPECT_EQ(ResearchNameShown(root), year == 1982) << root;
    }
  }
}

// What the concept editor asks: genre g is item 9 + g, the feature of task t item 23 + t; the base
// block needs no research.
TEST_F(ResearchItemsTest, GenresAndFeaturesOfTheConceptEditor) {
  g_researchedItems[0][10] = 1;  // genre 1
  g_researchedItems[0][24] = 1;  // genre 15
  g_researchedItems[0][25] = 1;  // task 2
  g_researchedItems[0][65] = 1;  // task 42
  EXPECT_TRUE(GenreResearched(1));
  EXPECT_FALSE(GenreResearched(2));
  EXPECT_TRUE(GenreResearched(15));
  EXPECT_FALSE(GenreResearched(0));
  EXPECT_FALSE(GenreResearched(16));
  EXPECT_TRUE(TaskResearched(1));
  EXPECT_TRUE(TaskResearched(2));
  EXPECT_FALSE(TaskResearched(3));
  EXPECT_TRUE(TaskResearched(42));
  EXPECT_FALSE(TaskResearched(43));
  EXPECT_FALSE(TaskResearched(0));
}

// One day's instalment step for a slot in each state: the money test looks at the money before the
// payment, a research paid off is done whether or not it paid that day, and the rate stays.
TEST_F(ResearchItemsTest, OneInstalmentForEachStateOfASlot) {
  const struct {
    const char* what;
    int32_t slot;
    int32_t item, active, rate, remaining, money;
    // After the step:
    int32_t moneyAfter, remainingAfter, itemAfter, activeAfter, doneAfter;
    bool flagged;  // the item's flag of row 0
  } cases[] = {
      {"running, money above the limit", 0, 30, 1, 2000, 5000, -99999, -101999, 3000, 30, 1, 0, false},
      {"running, money at the limit", 0, 30, 1, 2000, 5000, -100000, -100000, 5000, 30, 1, 0, false},
      {"chosen, not started", 0, 30, 0, 2000, 80000, 50000, 50000, 80000, 30, 0, 0, false},
      {"the last instalment, more than the rest", 3, 12, 1, 100, 50, 50000, 49900, 0, 0, 0, 1, true},
      {"paid off, done although unpaid", 1, 47, 1, 300, 0, -200000, -200000, 0, 0, 0, 1, true},
      {"a rate of 0 never completes", 2, 60, 1, 0, 1000, 50000, 50000, 1000, 60, 1, 0, false},
  };
  for (const auto& c : cases) {
    support::ZeroPersistedState();
    g_money = c.money;
    g_researchItems[c.slot] = c.item;
    g_researchActive[c.slot] = c.active;
    g_researchDailyRates[c.slot] = c.rate;
    g_researchRemaining[c.slot] = c.remaining;
    PayResearchInstalments();
    EXPECT_EQ(g_money, c.moneyAfter) << c.what;
    EXPECT_EQ(g_runningAccounts[AccountResearch], c.money - c.moneyAfter) << c.what;
    EXPECT_EQ(g_researchRemaining[c.slot], c.remainingAfter) << c.what;
    EXPECT_EQ(g_researchItems[c.slot], c.itemAfter) << c.what;
    EXPECT_EQ(g_researchActive[c.slot], c.activeAfter) << c.what;
    EXPECT_EQ(g_researchDoneFlags[c.slot], c.doneAfter) << c.what;
    EXPECT_EQ(g_researchDailyRates[c.slot], c.rate) << c.what;
    EXPECT_EQ(g_researchedItems[0][c.item], c.flagged ? 1 : 0) << c.what;
  }
}

// An item priced 20,000 at 1,950 a day: ten instalments leave 500, the eleventh completes it, 21,450
// paid in all, and letter 8 comes that same day; the rate stays for the next research.
TEST_F(ResearchItemsTest, ElevenInstalmentsPayOffTwentyThousandAtNineteenFifty) {
  g_researchedItems[0][10] = 1;
  g_researchItems[0] = 11;
  g_researchActive[0] = 1;
  g_researchDailyRates[0] = 1950;
  g_researchRemaining[0] = ResearchPrice(11);
  auto letterEight = [] {
    for (const MailEntry& entry : g_mailbox) {
      if (entry.used && entry.letterId == 8) return true;
    }
    return false;
  };
  for (int day = 1; day <= 10; ++day) {
    RunDayChange();
    ASSERT_FALSE(letterEight()) << "day " << day;
  }
  EXPECT_EQ(g_researchRemaining[0], 500);
  EXPECT_EQ(g_researchActive[0], 1);
  EXPECT_EQ(g_researchedItems[0][11], 0);
  RunDayChange();
  EXPECT_TRUE(letterEight());
  EXPECT_EQ(g_runningAccounts[AccountResearch], 21450);
  EXPECT_EQ(g_researchedItems[0][11], 1);
  EXPECT_EQ(g_researchItems[0], 0);
  EXPECT_EQ(g_researchActive[0], 0);
  EXPECT_EQ(g_researchRemaining[0], 0);
  EXPECT_EQ(g_researchDoneFlags[0], 0);  // the letter has been posted
  EXPECT_EQ(g_researchDailyRates[0], 1950);
  // The next item of the chain (12, gate 1981) can now be chosen.
  EXPECT_TRUE(ResearchItemAvailable(12));
}

}  // namespace
