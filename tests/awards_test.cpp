// The year-end awards: the three places of the year, the award missions' flags, and the popup's
// lock, its wait for an open dialog and its close box.
#include "rivals/awards.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <cstring>
#include <vector>

#include "clock/clock.h"
#include "engine/input.h"
#include "engine/surfaces.h"
#include "engine/uses_from_above.h"
#include "office/person_names.h"
#include "state/missions.h"
#include "state/records.h"
#include "tests/support/drawing_support.h"
#include "tests/support/test_support.h"

namespace {

// One game of a case. The record is its index in g_games and so decides ties, whatever the order
// of the list; a releaseYear of 0 stands for a game not yet released.
struct Entry {
  int32_t record, owner, rating, releaseYear;
};

// Clears every slot before filling the listed ones, so no game of the previous case can still take
// a place. Genre and titles are the same filler for every game; only owner, rating and release
// year differ.
void PutGames(const std::vector<Entry>& games) {
  for (int i = 0; i < kGameSlotCount; ++i) ClearGameRecord(i);
  for (const Entry& e : games) {
    GameRecord& game = g_games[e.record];
    game.occupied = 1;
    game.stage = GameStageFinished;
    game.owner = e.owner;
    game.rating = e.rating;
    game.releaseYear = e.releaseYear;
    game.genre = 3;
    game.rivalTitleIndex = 4;
    game.title[0] = 10;
  }
}

// Looks through all slots, not just the filled ones, since a mark left in any record would outlast
// the awards.
bool NoMarks() {
  for (int i = 0; i < kGameSlotCount; ++i) {
    if (g_games[i].awardMark != 0) return false;
  }
  return true;
}

class AwardsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    support::ZeroPersistedState();
    std::memset(g_awardGoalFlags, 0, sizeof g_awardGoalFlags);
    g_popupClick = 0;
    g_nameTextColour = 0;
    // The common sheet with the awards panel in one colour.
    support::PaintRect(common_.sheet(), 786, 486, 1200, 768, support::MarkColour(1));
  }
  // A year other than 0 makes the awards due, so it must not stay behind for a later test.
  void TearDown() override { g_awardYear = 0; }

  // Both members are built before SetUp runs, which paints into the sheet held by common_.
  support::ScreenFixture screen_;
  support::SheetSlot common_{&g_commonSheet, support::MakeKeyedSheet(1200, 768)};
};

// In the first case record 9 leads with 80, and records 2 and 5 tie at 70, so 2 comes second
// although 5 is listed first. The 95 of 1989 and the unreleased 99 would have won had they
// counted. A place nobody takes holds -1.
TEST_F(AwardsTest, ThreePlacesByRatingAmongTheYearsReleases) {
  struct Case {
    const char* what;
    std::vector<Entry> games;
    std::array<int32_t, 3> winners;
  };
  const Case cases[] = {
      {"a tie goes to the lower record; other years, rating 0 and unreleased games never place",
       {{5, OwnerPlayer, 70, 1990},
        {9, OwnerRival1, 80, 1990},
        {2, OwnerRival2, 70, 1990},
        {20, OwnerPlayer, 95, 1989},
        {30, OwnerRival1, 0, 1990},
        {40, OwnerPlayer, 99, 0},
        {41, OwnerRival2, 12, 1990}},
       {9, 2, 5}},
      {"two releases leave place 3 empty", {{7, OwnerRival1, 40, 1990}, {3, OwnerRival2, 41, 1990}}, {3, 7, -1}},
      {"a year without a release shows nobody", {{7, OwnerRival1, 40, 1991}}, {-1, -1, -1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    PutGames(c.games);
    ChooseAwardWinners(1990);
    EXPECT_EQ(g_awardWinners[0], c.winners[0]);
    EXPECT_EQ(g_awardWinners[1], c.winners[1]);
    EXPECT_EQ(g_awardWinners[2], c.winners[2]);
    ClearAwardMarks();
    EXPECT_TRUE(NoMarks());
  }
}

// In mission 14 flags 0 and 2 stand for the player's places 1 and 3; flag 3 belongs to mission 8
// and needs the first place.
TEST_F(AwardsTest, ThePlayersPlacesSetTheFlagsOfTheirMission) {
  struct Case {
    const char* what;
    int32_t mission;
    std::vector<Entry> games;
    std::array<int32_t, 4> flags;
  };
  const Case cases[] = {
      {"mission 8: a first place", 8, {{1, OwnerPlayer, 90, 1990}, {2, OwnerRival1, 80, 1990}}, {0, 0, 0, 1}},
      {"mission 8: a second place is not enough",
       8,
       {{1, OwnerPlayer, 70, 1990}, {2, OwnerRival1, 80, 1990}},
       {0, 0, 0, 0}},
      {"mission 14: places 1 and 3",
       14,
       {{1, OwnerPlayer, 90, 1990}, {2, OwnerRival1, 80, 1990}, {3, OwnerPlayer, 70, 1990}},
       {1, 0, 1, 0}},
      {"mission 14: the rivals' places flag nothing",
       14,
       {{1, OwnerRival2, 90, 1990}, {2, OwnerRival1, 80, 1990}, {3, OwnerRival1, 70, 1990}},
       {0, 0, 0, 0}},
      {"another mission", 3, {{1, OwnerPlayer, 90, 1990}}, {0, 0, 0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    PutGames(c.games);
    // Flag 3 set by the first case would otherwise fail the second, which expects none.
    std::memset(g_awardGoalFlags, 0, sizeof g_awardGoalFlags);
    g_mission = c.mission;
    g_awardYear = 1990;
    // The popup leaves its modal lock here, so each case starts again with no dialog open.
    g_openDialog = 0;
    UpdateYearAwardsPopup();
    for (int f = 0; f < 4; ++f) EXPECT_EQ(g_awardGoalFlags[f], c.flags[f]) << f;
    EXPECT_TRUE(NoMarks());
  }
}

TEST_F(AwardsTest, ThePopupLocksWaitsForADialogAndClosesOnThePress) {
  PutGames({{1, OwnerPlayer, 90, 1990}});
  g_mission = 8;
  // A copy of the untouched screen; comparing the whole buffer with it shows that nothing at all
  // was drawn.
  const std::vector<uint16_t> blank = g_backBuffer->pixels;
  // Nothing is due: nothing happens.
  UpdateYearAwardsPopup();
  EXPECT_EQ(g_openDialog, 0);
  EXPECT_EQ(g_backBuffer->pixels, blank);
  // A dialog open at the year's end keeps its place; the awards wait.
  g_awardYear = 1990;
  g_openDialog = DialogNotEnoughMoney;
  UpdateYearAwardsPopup();
  EXPECT_EQ(g_openDialog, DialogNotEnoughMoney);
  EXPECT_EQ(g_backBuffer->pixels, blank);
  // Behind a dialog even the mission's flag waits, unlike behind a month's statement.
  EXPECT_EQ(g_awardGoalFlags[3], 0);
  // Once it is closed they show, under the modal lock, with white rival names.
  g_openDialog = 0;
  UpdateYearAwardsPopup();
  EXPECT_EQ(g_openDialog, DialogModalLock);
  EXPECT_EQ(g_nameTextColour, 1);
  EXPECT_EQ(support::ScreenPixel(184, 50), support::MarkColour(1));
  EXPECT_EQ(g_awardGoalFlags[3], 1);
  // The close box acts on the press, inside 571 < x <= 591, 52 < y <= 72 only.
  const struct {
    int32_t x, y, click;
    bool closes;
  } presses[] = {{571, 60, 1, false}, {592, 60, 1, false}, {580, 52, 1, false}, {580, 73, 1, false},
                 {580, 60, 2, false}, {591, 72, 1, true},  {572, 53, 1, true}};
  // Closing clears the year and the lock, so both are set anew for each press. The points lie on
  // both sides of each edge: x 571 and 592 miss, 572 and 591 close. Click 2, a release, does
  // nothing even inside the box.
  for (const auto& p : presses) {
    g_awardYear = 1990;
    g_openDialog = DialogModalLock;
    g_mouseX = p.x;
    g_mouseY = p.y;
    g_popupClick = p.click;
    UpdateYearAwardsPopup();
    EXPECT_EQ(g_awardYear, p.closes ? 0 : 1990) << p.x << " " << p.y << " " << p.click;
    EXPECT_EQ(g_openDialog, p.closes ? 0 : DialogModalLock) << p.x << " " << p.y;
    // Only the press that closes is used up; one that misses keeps its value.
    EXPECT_EQ(g_popupClick, p.closes ? 0 : p.click) << p.x << " " << p.y;
    EXPECT_TRUE(NoMarks());
  }
}

TEST_F(AwardsTest, ThePanelWaitsBehindTheMonthsStatementWhileThePlacesCountAtOnce) {
  PutGames({{1, OwnerPlayer, 90, 1990}});
  g_mission = 8;
  const std::vector<uint16_t> blank = g_backBuffer->pixels;
  // Runs the same checks for each of the two statement flags through a pointer, with the other
  // flag at 0.
  for (int32_t* statement : {&g_showClosedStatement, &g_showRunningStatement}) {
    SCOPED_TRACE(statement == &g_showClosedStatement ? "the closed month's" : "the running month's");
    // Cleared on each pass, so that the 1 expected below can only come from this pass.
    g_awardGoalFlags[3] = 0;
    g_awardYear = 1990;
    g_openDialog = 0;
    *statement = 1;
    // Open statement: nothing of the panel drawn and its close box out of reach; the lock held and
    // the player's first place counted for the mission all the same.
    g_mouseX = 580;
    g_mouseY = 60;
    // A press at (580, 60) lies inside the close box and would close the panel if it were showing.
    g_popupClick = 1;
    UpdateYearAwardsPopup();
    EXPECT_EQ(g_backBuffer->pixels, blank);
    EXPECT_EQ(g_openDialog, DialogModalLock);
    EXPECT_EQ(g_awardYear, 1990);
    EXPECT_EQ(g_popupClick, 1);
    EXPECT_EQ(g_awardGoalFlags[3], 1);
    EXPECT_TRUE(NoMarks());
    // The statement closed, the panel shows.
    *statement = 0;
    // The press was not used up while the statement was open; left standing, it would close the
    // panel in the very call that should show it.
    g_popupClick = 0;
    UpdateYearAwardsPopup();
    EXPECT_EQ(support::ScreenPixel(184, 50), support::MarkColour(1));
    // Wipes the panel, because the second pass compares the screen with the blank copy again.
    screen_.Clear();
  }
  g_awardYear = 0;
}

}  // namespace
