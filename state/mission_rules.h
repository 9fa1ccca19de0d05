#pragma once

// The missions' rule numbers: what each mission starts with and what its goal asks by when. The
// mission select starts a mission from them, the monthly check holds the goal to them, and the
// briefing and the office's goal note fill their texts' fields from them. The test program
// vantoric_rule_variant_tests builds them with other figures for mission 1
// (VANTORIC_OTHER_RULE_NUMBERS), to find a text that names a figure of its own.
#include <array>
#include <cstdint>
#include <span>

#include "engine/text.h"
#include "state/missions.h"

constexpr int kMissionCount = kLastMission + 1;

// The start: the year, the money by difficulty (easy, normal, hard), the researched items of row 0
// (genres from entry 10 and the first tasks of the three task tabs from entries 25, 45 and 55, each
// run up to its last entry here), the market shares and a licence in the cupboard.
struct MissionSetup {
  int32_t startYear;
  int32_t money[3];  // by difficulty 0, 1, 2
  int32_t lastResearched[4];
  int32_t shares[3];        // player, rival 1, rival 2, in half-percent points
  int32_t cupboardLicence;  // 0 = the cupboard starts empty
};
// The shares a mission starts with unless it names others.
constexpr int32_t kUsualStartShares[3] = {68, 66, 66};

// The goal. Its figures, as the texts name them in this order: the target (money, copies or a share
// in half-percent points), the rating, the days a game must have been finished, then the deadline
// year, named twice for a goal whose deadline year's first check still counts (the awards of that
// 1 January), once as that 1 January and once as the last check a month later.
enum class GoalTarget : int32_t {
  None,
  Money,   // cash, savings or a profit
  Copies,  // copies sold
  Share,   // the player's market share
};
struct MissionGoalRule {
  int32_t deadlineYear;
  bool deadlineAfterDay2;  // the deadline year's first check (its awards still to come) is not yet the end
  GoalTarget target;
  int32_t amount;          // of the target
  int32_t rating;          // the least rating, 0 = none
  bool waitsFinishedDays;  // the game counts kGoalFinishedDays after it is finished
};
// A game counts for a goal this many days after it is finished.
constexpr int32_t kGoalFinishedDays = 15;

constexpr std::array<MissionSetup, kMissionCount> kMissionSetups = [] {
  std::array<MissionSetup, kMissionCount> setups = {{
      {1982, {250000, 200000, 150000}, {10, 25, 45, 55}, {68, 66, 66}, 0},
      {1982, {400000, 350000, 300000}, {10, 25, 45, 55}, {68, 66, 66}, 0},
      {1984, {250000, 200000, 150000}, {16, 30, 47, 57}, {68, 66, 66}, 0},
      {1988, {250000, 200000, 150000}, {17, 32, 47, 57}, {68, 66, 66}, 0},
      {1988, {400000, 350000, 300000}, {19, 33, 49, 60}, {68, 66, 66}, 0},
      {1990, {300000, 250000, 200000}, {21, 35, 52, 61}, {40, 80, 80}, 0},
      {1992, {400000, 350000, 300000}, {23, 37, 52, 62}, {68, 66, 66}, 0},
      {1997, {500000, 400000, 300000}, {23, 40, 52, 62}, {68, 66, 66}, 0},
      {1995, {300000, 250000, 200000}, {23, 41, 52, 62}, {68, 66, 66}, 0},
      {1999, {500000, 400000, 300000}, {23, 41, 52, 62}, {68, 66, 66}, 0},
      {1997, {500000, 400000, 300000}, {23, 43, 52, 62}, {68, 66, 66}, 82},
      {2000, {500000, 400000, 300000}, {23, 43, 52, 62}, {70, 66, 64}, 0},
      {2000, {300000, 200000, 150000}, {23, 43, 52, 62}, {100, 50, 50}, 0},
      {2004, {750000, 600000, 500000}, {23, 43, 53, 64}, {100, 50, 50}, 0},
      {2001, {500000, 400000, 300000}, {23, 43, 53, 64}, {100, 50, 50}, 0},
  }};
#ifdef VANTORIC_OTHER_RULE_NUMBERS
  setups[1] = {1983, {450000, 375000, 325000}, {10, 25, 45, 55}, {68, 66, 66}, 0};
#endif
  return setups;
}();

constexpr std::array<MissionGoalRule, kMissionCount> kMissionGoalRules = [] {
  using T = GoalTarget;
  std::array<MissionGoalRule, kMissionCount> goals = {{
      {kFinalYear, false, T::None, 0, 0, false},  // the free game: no goal, only the end of every game
      {1987, false, T::Money, 500000, 0, false},  // cash and savings less the loan
      {1987, false, T::None, 0, 80, true},
      {1991, false, T::Copies, 30000, 0, false},
      {1998, false, T::Money, 1000000, 0, false},  // cash and savings
      {1992, false, T::Share, 66, 0, false},
      {1997, false, T::Copies, 50000, 0, false},
      {2000, false, T::None, 0, 90, true},  // a 3D action or later genre
      {1998, true, T::None, 0, 0, false},   // first place of the awards
      {2004, false, T::Copies, 100000, 0, false},
      {1999, false, T::None, 0, 90, true},  // all three scores too, on one of the last licences
      {2004, false, T::Share, 150, 0, false},
      {2004, false, T::Money, 2000000, 0, true},         // one game's profit
      {kFinalYear, false, T::Copies, 100000, 0, false},  // a real-time strategy or later genre
      {2004, true, T::None, 0, 0, false},                // the awards' first three places
  }};
#ifdef VANTORIC_OTHER_RULE_NUMBERS
  goals[1] = {1989, false, T::Money, 650000, 0, false};
#endif
  return goals;
}();

// The fields of a mission's texts, in the order the texts name them.
struct MissionFields {
  TextField fields[12];
  size_t count = 0;
  std::span<const TextField> Fields() const { return {fields, count}; }
};
// The briefing of the mission select: the start (year, then the money by difficulty), the shares
// (player, rival 1, rival 2) when they are not the usual ones, then the goal's figures; the free
// game's ends with the money below which any game is over.
MissionFields MissionBriefingFields(int32_t mission);
// The briefing is the block of ten lines of text\missionen.txt from this line.
constexpr int32_t kMissionBriefingLines = 10;
constexpr int32_t MissionBriefingFirstLine(int32_t mission) { return 11 * mission + 17; }
// The office's goal note: the goal's figures; the free game's, the last year and the money limit.
MissionFields MissionGoalNoteFields(int32_t mission);
// The note shows the first twenty lines of the mission's block of 21 of text\missionsziel.txt (the
// free game's, the first block, for any other value).
constexpr int32_t kMissionGoalNoteLines = 20;
constexpr int32_t MissionGoalNoteFirstLine(int32_t mission) {
  return mission >= 1 && mission <= kLastMission ? 21 * mission + 1 : 1;
}
