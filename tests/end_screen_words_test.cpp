// The end screen says which game ended and how: the won mission's name and what it asked, in the
// words of its note in the office, or the free game's calendar played out.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "state/frontend.h"
#include "state/missions.h"
#include "tests/support/game_suite.h"

namespace {

class EndScreenWordsTest : public support::PackGameSuite {
 protected:
  void SetUp() override {
    PackGameSuite::SetUp();
    if (HasFatalFailure()) return;
    std::memset(g_missionDone, 0, sizeof g_missionDone);
  }
};

TEST_F(EndScreenWordsTest, AWonMissionIsNamedWithItsGoalAndTheFreeGameWithItsCalendar) {
  g_mission = 1;
  g_missionDone[0] = 1;
  EndedMissionWords words = EndedMission();
  EXPECT_EQ(words.which, "Mission won");
  EXPECT_EQ(words.name, "Mission 1: First fortune");
  EXPECT_EQ(words.goal.rfind("Have cash plus savings, less your bank loan, of at least $", 0), 0u) << words.goal;
  EXPECT_EQ(words.goal.back(), '.');

  // The longest goal, eleven lines of its note, comes whole and with its figures.
  g_mission = 10;
  g_missionDone[9] = 1;
  words = EndedMission();
  EXPECT_EQ(words.name, "Mission 10: Licensed to shine");
  EXPECT_EQ(words.goal.rfind("Build a game on The Titan Legion (in your cupboard),", 0), 0u) << words.goal;
  EXPECT_NE(words.goal.find("after it is finished."), std::string::npos) << words.goal;
  EXPECT_EQ(words.goal.find("{}"), std::string::npos) << words.goal;
  EXPECT_EQ(words.goal.find("Deadline"), std::string::npos) << words.goal;

  // The free game, and a mission that reached the calendar's end without its win, played it out.
  for (int32_t mission : {0, 5}) {
    SCOPED_TRACE(mission);
    g_mission = mission;
    words = EndedMission();
    EXPECT_EQ(words.which, "Played to the end of the calendar");
  }
  g_mission = 0;
  words = EndedMission();
  EXPECT_EQ(words.name, "Free game");
  EXPECT_EQ(words.goal, "No goal and no deadline. Run your company as you like until 1 January 2005.");
}

}  // namespace
