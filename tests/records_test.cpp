/*
 * Checks the shared state records at three levels: where their fields lie in memory, how game
 * records are handed out, and what small look-ups on persons and figures answer. The allocation
 * tests work on the global array g_games together with g_currentGame, the index reserved for the
 * player's project, so their fixture resets both before each test. ReserveProjectRecord moves that
 * index and TakeRivalGameRecord has to step around it, which is why the order of calls inside a
 * test matters. The person and figure tests need no such reset, because they pass in their own
 * values or plain numbers.
 */
#include <gtest/gtest.h>

#include <cstddef>
#include <cstring>

#include "clock/statements.h"
#include "development/development.h"
#include "engine/surfaces.h"
#include "state/records.h"

namespace {

// The places of the fields that other subsystems and stored files rely on.
TEST(Records, FieldOffsets) {
  // The field text is only a label for the failure message; nothing ties it to the offsetof beside
  // it, so a renamed field needs both changed.
  struct Case {
    const char* field;
    size_t offset;
    size_t expected;
  };
  // Offsets are in bytes from the start of the record. A four-byte field inserted just before
  // GameRecord.occupied, for example, would move it from 84 to 88 and fail its row.
  const Case cases[] = {
      {"GameRecord.titlePad", offsetof(GameRecord, titlePad), 80},
      {"GameRecord.occupied", offsetof(GameRecord, occupied), 84},
      {"GameRecord.stage", offsetof(GameRecord, stage), 88},
      {"GameRecord.daysLeft", offsetof(GameRecord, daysLeft), 92},
      {"GameRecord.taskDone", offsetof(GameRecord, taskDone), 108},
      {"GameRecord.wageCost", offsetof(GameRecord, wageCost), 276},
      {"GameRecord.genre", offsetof(GameRecord, genre), 288},
      {"GameRecord.taskQuality", offsetof(GameRecord, taskQuality), 300},
      {"GameRecord.rating", offsetof(GameRecord, rating), 464},
      {"GameRecord.daysInDevelopment", offsetof(GameRecord, daysInDevelopment), 484},
      {"GameRecord.owner", offsetof(GameRecord, owner), 488},
      {"GameRecord.licenceId", offsetof(GameRecord, licenceId), 492},
      {"GameRecord.boxItems", offsetof(GameRecord, boxItems), 500},
      {"GameRecord.stock", offsetof(GameRecord, stock), 528},
      {"GameRecord.appeal", offsetof(GameRecord, appeal), 544},
      {"GameRecord.unitsLastMonth", offsetof(GameRecord, unitsLastMonth), 572},
      {"GameRecord.adDays", offsetof(GameRecord, adDays), 592},
      {"GameRecord.extras", offsetof(GameRecord, extras), 616},
      {"GameRecord.platform", offsetof(GameRecord, platform), 632},
      {"GameRecord.levelOptions", offsetof(GameRecord, levelOptions), 636},
      {"GameRecord.extrasCost", offsetof(GameRecord, extrasCost), 648},
      {"GameRecord.levelOptionsCost", offsetof(GameRecord, levelOptionsCost), 652},
      {"GameRecord.reviews", offsetof(GameRecord, reviews), 664},
      {"GameRecord.screenshotIndex", offsetof(GameRecord, screenshotIndex), 728},
      {"GameRecord.revenueLastMonth", offsetof(GameRecord, revenueLastMonth), 756},
      {"GameRecord.reservedTail", offsetof(GameRecord, reservedTail), 760},
      {"PersonRecord.skills", offsetof(PersonRecord, skills), 12},
      {"PersonRecord.dailyWage", offsetof(PersonRecord, dailyWage), 28},
      {"PersonRecord.holidayDaysLeft", offsetof(PersonRecord, holidayDaysLeft), 36},
      {"PersonRecord.employed", offsetof(PersonRecord, employed), 44},
      {"PersonRecord.mood", offsetof(PersonRecord, mood), 52},
      {"PersonRecord.unhappyNoticeSent", offsetof(PersonRecord, unhappyNoticeSent), 64},
      {"PersonRecord.schedule", offsetof(PersonRecord, schedule), 80},
      {"PersonRecord.reservedTail", offsetof(PersonRecord, reservedTail), 200},
      {"FigureRecord.look", offsetof(FigureRecord, look), 68},
      {"FigureRecord.streetRoute", offsetof(FigureRecord, streetRoute), 80},
      {"FigureRecord.reservedC", offsetof(FigureRecord, reservedC), 92},
      {"FigureRecord.favouriteGenre", offsetof(FigureRecord, favouriteGenre), 120},
      {"FigureRecord.hidden", offsetof(FigureRecord, hidden), 200},
      {"FigureRecord.preferredPlatform", offsetof(FigureRecord, preferredPlatform), 216},
      {"FigureRecord.queued", offsetof(FigureRecord, queued), 380},
      {"ConceptRecord.finished", offsetof(ConceptRecord, finished), 120},
      {"ConceptRecord.taskStates", offsetof(ConceptRecord, taskStates), 140},
      {"ConceptRecord.sliders", offsetof(ConceptRecord, sliders), 304},
      {"ConceptRecord.licenceId", offsetof(ConceptRecord, licenceId), 320},
      {"ConceptRecord.platform", offsetof(ConceptRecord, platform), 332},
      {"ConceptRecord.levelOptions", offsetof(ConceptRecord, levelOptions), 352},
      {"ConceptRecord.reservedB", offsetof(ConceptRecord, reservedB), 364},
      {"PlanRecord.reservedTail", offsetof(PlanRecord, reservedTail), 540},
      {"ProductionLineRecord.running", offsetof(ProductionLineRecord, running), 20},
      {"PackagingBoxRecord.items", offsetof(PackagingBoxRecord, items), 12},
      {"StatementRecord.accounts", offsetof(StatementRecord, accounts), 8},
  };
  // EXPECT rather than ASSERT lets the loop run on, so one run lists every field that has moved.
  for (const Case& c : cases) EXPECT_EQ(c.offset, c.expected) << c.field;
}

class GameRecordAllocation : public ::testing::Test {
 protected:
  void SetUp() override {
    // sizeof takes in the whole array, so the records past the slots also start at zero, which
    // FullArrayTakesNothing relies on.
    std::memset(g_games, 0, sizeof g_games);
    // Zero is a real reservation here, not an empty value: it keeps rivals off record 0 although
    // that record is not occupied.
    g_currentGame = 0;
  }
};

// After a new game the first rival release skips record 0, the player's reserved record.
TEST_F(GameRecordAllocation, FirstRivalTakesRecordOneAndTheProjectRecordZero) {
  EXPECT_EQ(TakeRivalGameRecord(), 1);
  EXPECT_EQ(g_games[1].occupied, 1);
  EXPECT_EQ(g_games[1].stage, GameStageFinished);
  // A stale index shows that the reservation searches afresh: record 0 is free and record 1 now
  // holds the rival's game, so 7 is replaced by 0.
  g_currentGame = 7;
  ReserveProjectRecord();
  EXPECT_EQ(g_currentGame, 0);
  EXPECT_EQ(g_games[0].occupied, 0);  // reserved only through g_currentGame
}

// A finished game still on the desk is not occupied, yet no rival takes it; an aborted project
// leaves a zero record that the next entry to the development room reserves again.
TEST_F(GameRecordAllocation, ProjectRecordIsSkippedByRivalsAndReusedAfterAnAbort) {
  g_games[0].occupied = 1;
  ReserveProjectRecord();
  ASSERT_EQ(g_currentGame, 1);
  // The occupied field stays 0 on purpose, so only g_currentGame can keep the rival off record 1.
  // With record 0 occupied and record 1 reserved, the first one left is 2.
  g_games[1].stage = GameStageFinished;
  g_games[1].owner = OwnerPlayer;
  g_games[1].rating = 80;
  EXPECT_EQ(TakeRivalGameRecord(), 2);

  // Clearing wipes the stage, owner and rating set above, and the comparison covers the whole
  // record, so nothing of the aborted project can carry over into the next.
  ClearGameRecord(g_currentGame);
  const GameRecord zero = {};
  EXPECT_EQ(std::memcmp(&g_games[1], &zero, sizeof zero), 0);
  ReserveProjectRecord();
  EXPECT_EQ(g_currentGame, 1);
}

// With every record 0..300 occupied nothing is taken: the reservation keeps its value, no rival
// game is made, and records 301..330 are never handed out.
TEST_F(GameRecordAllocation, FullArrayTakesNothing) {
  for (int i = 0; i < kGameSlotCount; ++i) g_games[i].occupied = 1;
  // An arbitrary index that a search from the start would not produce by chance, so a failed
  // reservation that wrote anything to it would show.
  g_currentGame = 123;
  ReserveProjectRecord();
  EXPECT_EQ(g_currentGame, 123);
  // A rival release reports failure as -1, so the result must be checked before it is used as an
  // index.
  EXPECT_EQ(TakeRivalGameRecord(), -1);
  const GameRecord zero = {};
  for (int i = kGameSlotCount; i < kGameRecordCount; ++i) {
    EXPECT_EQ(std::memcmp(&g_games[i], &zero, sizeof zero), 0) << i;
  }
  // The only free record is the reserved one: a rival release still takes nothing.
  g_games[123].occupied = 0;
  // Being unoccupied is not enough: record 123 is still the one in g_currentGame, so the search
  // passes over it and again ends at -1.
  EXPECT_EQ(TakeRivalGameRecord(), -1);
}

TEST(Persons, WorkApplicantsAndGroups) {
  PersonRecord p = {};
  p.schedule[1] = 5;
  p.schedule[2] = 105;
  EXPECT_FALSE(HasScheduledWork(p));  // only the first element counts
  // The same 105 that counted for nothing at index 2 is enough at index 0.
  p.schedule[0] = 105;
  EXPECT_TRUE(HasScheduledWork(p));

  // An applicant needs both a roll of 1 and no employment. The steps below break one condition at
  // a time: first employed with roll 1, then unemployed with roll 2.
  p.jobMarketRoll = 1;
  EXPECT_TRUE(IsApplicant(p));
  p.employed = 1;
  EXPECT_FALSE(IsApplicant(p));
  p.employed = 0;
  p.jobMarketRoll = 2;
  EXPECT_FALSE(IsApplicant(p));

  // These compare addresses, so the function must return the group's own global array and not a
  // copy.
  EXPECT_EQ(PersonsOfGroup(StaffGroupA), g_groupAPersons);
  EXPECT_EQ(PersonsOfGroup(StaffGroupC), g_groupCPersons);
  // Numbers just outside the groups, on both sides, give a null pointer, which a caller has to
  // test before indexing.
  EXPECT_EQ(PersonsOfGroup(3), nullptr);
  EXPECT_EQ(PersonsOfGroup(-1), nullptr);
}

TEST(Figures, LookSelectsItsSheet) {
  // In the rows for looks 0 to 14 the sheet's number is one higher than the look, as look 9 gives
  // SurfaceFigures10. Look 15 breaks that pattern with the alien sheet, and 16 and -1 probe both
  // ends of the range, where the answer is 0.
  const struct {
    int32_t look;
    int32_t surface;
  } cases[] = {{0, SurfaceFigures1},
               {1, SurfaceFigures2},
               {9, SurfaceFigures10},
               {10, SurfaceFigures11},
               {14, SurfaceFigures15},
               {15, SurfaceAlien},
               {16, 0},
               {-1, 0}};
  for (const auto& c : cases) EXPECT_EQ(FigureLookSurface(c.look), c.surface) << c.look;
}

}  // namespace
