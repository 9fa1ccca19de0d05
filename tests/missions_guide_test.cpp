// The players' guide's table of the missions (docs/playing.md, "The missions") against the missions'
// rules: each row names its mission's start year, its start money at the normal difficulty, the
// start shares where they are not the usual ones, and its goal's figures and deadline year.
#include <gtest/gtest.h>

#include <cctype>
#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

#include "state/mission_rules.h"
#include "tests/support/test_support.h"

namespace {

constexpr int kNormalDifficulty = 1;

// 350000 as "350,000".
std::string WithCommas(int64_t value) {
  std::string digits = std::to_string(value), text;
  for (size_t i = 0; i < digits.size(); ++i) {
    // A comma goes in where the digits still to come are a multiple of three: 350000 has six, so
    // only i = 3 gets one. The test for i > 0 keeps a comma from leading the text.
    if (i > 0 && (digits.size() - i) % 3 == 0) text += ',';
    text += digits[i];
  }
  return text;
}

// Shares are counted in half percent points, so 68 gives "34" and 65 gives "32.5".
std::string Percent(int32_t halfPoints) {
  const std::string whole = std::to_string(halfPoints / 2);
  return halfPoints % 2 ? whole + ".5" : whole;
}

// The cells of the table's rows, by the mission number that starts each row's first cell.
std::vector<std::vector<std::string>> MissionRows(const std::string& guide) {
  // Indexed by mission number; a mission without a row keeps an empty entry, which the test's cell
  // count catches.
  std::vector<std::vector<std::string>> rows(kMissionCount);
  const size_t section = guide.find("\n### The missions\n");
  if (section == std::string::npos) return rows;
  // The search starts one past the match, because the section's own heading also begins with a
  // newline and "#".
  const size_t end = guide.find("\n#", section + 1);
  std::istringstream lines(guide.substr(section, end == std::string::npos ? std::string::npos : end - section));
  for (std::string line; std::getline(lines, line);) {
    // Only rows whose first cell starts with a digit pass, which drops the table's header and
    // separator. The cast is needed because isdigit is undefined for negative char values.
    if (line.rfind("| ", 0) != 0 || line.size() < 3 || !std::isdigit(static_cast<unsigned char>(line[2]))) continue;
    std::vector<std::string> cells;
    // A cell ends at " |", and three characters on starts the next: in "| 1 a | b |" the cells
    // begin at 2 and 8.
    for (size_t from = 2, bar; (bar = line.find(" |", from)) != std::string::npos; from = bar + 3) {
      cells.push_back(line.substr(from, bar - from));
    }
    // stoi stops at the first non-digit, so more text may follow the number in the cell.
    const int mission = std::stoi(cells[0]);
    if (mission >= 1 && mission <= kLastMission) rows[mission] = cells;
  }
  return rows;
}

TEST(MissionsGuide, EveryRowNamesItsMissionsFigures) {
  const std::vector<std::vector<std::string>> rows =
      MissionRows(support::ReadFile(std::string(VANTORIC_SOURCE_DIR) + "/docs/playing.md"));
  for (int32_t mission = 1; mission <= kLastMission; ++mission) {
    SCOPED_TRACE("mission " + std::to_string(mission));
    const std::vector<std::string>& row = rows[mission];
    // An assertion, not an expectation, since the cells are indexed below.
    ASSERT_EQ(row.size(), 4u) << "no row of four cells";
    const MissionSetup& setup = kMissionSetups[mission];
    const MissionGoalRule& goal = kMissionGoalRules[mission];

    std::string start = std::to_string(setup.startYear) + ", $" + WithCommas(setup.money[kNormalDifficulty]);
    const bool usualShares = setup.shares[0] == kUsualStartShares[0] && setup.shares[1] == kUsualStartShares[1] &&
                             setup.shares[2] == kUsualStartShares[2];
    if (!usualShares) {
      start += ", shares " + Percent(setup.shares[0]) + "/" + Percent(setup.shares[1]) + "/" +
               Percent(setup.shares[2]) + " %";
    }
    // rfind from position 0 can match only at the start, so the cell may go on after these
    // figures.
    EXPECT_EQ(row[1].rfind(start, 0), 0u) << row[1] << " does not start with " << start;
    if (setup.cupboardLicence != 0) {
      EXPECT_NE(row[1].find("a licence in the cupboard"), std::string::npos) << row[1];
    }

    const std::string& counted = row[2];
    // The target decides the unit of goal.amount: money, copies or half percent points.
    switch (goal.target) {
      case GoalTarget::Money:
        EXPECT_NE(counted.find("$" + WithCommas(goal.amount)), std::string::npos) << counted;
        break;
      case GoalTarget::Copies:
        EXPECT_NE(counted.find(WithCommas(goal.amount) + " copies"), std::string::npos) << counted;
        break;
      case GoalTarget::Share: EXPECT_NE(counted.find(Percent(goal.amount) + " %"), std::string::npos) << counted; break;
      case GoalTarget::None: break;
    }
    if (goal.rating > 0) {
      EXPECT_NE(counted.find(std::to_string(goal.rating) + " %"), std::string::npos) << counted;
    }
    const std::string days = std::to_string(kGoalFinishedDays) + " days after it is finished";
    // Checked both ways: the phrase must be there when the goal waits and absent when it does not.
    EXPECT_EQ(counted.find(days) != std::string::npos, goal.waitsFinishedDays) << counted;
    EXPECT_NE(counted.find(std::to_string(goal.deadlineYear)), std::string::npos) << counted;
  }
}

}  // namespace
