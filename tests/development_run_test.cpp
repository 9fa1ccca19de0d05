// The development room in the headless runner: a saved game whose concept lies on the desk is
// loaded, started at the desk, its blocks laid onto two employees' schedules in the staff panel,
// and its work started in the duration panel; each step read back from a state dump.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "clock/clock.h"
#include "development/development.h"
#include "engine/frame.h"
#include "engine/pointer.h"
#include "state/records.h"
#include "tests/support/folders.h"
#include "tests/test_support.h"

namespace {

constexpr int32_t kConcept = 4;

// A pack working folder whose slot 1 holds a concept of six base cells, task 2 (three cells) and
// task 22 (six cells) lying on the desk, with no dialog open (as the month's autosave can keep it),
// saved in the options opened over the development room; persons A1 and B1 are employed.
support::TempFolder WriteConceptOnTheDesk() {
  std::string error;
  support::TempFolder folder(VANTORIC_DATA_DIR, support::SaveFolder::TownFiguresOnly, &error);
  EXPECT_NE(folder.path(), "") << error;
  test::ZeroPersistedState();
  g_year = 1988;
  g_dayOfYear = 200;
  g_hour = 8;
  g_framesPerClockStep = kNormalFramesPerClockStep;
  g_money = 200000;
  ConceptRecord& idea = g_concepts[kConcept];
  const int32_t title[] = {116, 69, 83, 84};  // "Test" as the game types it
  for (int i = 0; i < 4; ++i) idea.title[i] = title[i];
  idea.finished = 1;
  idea.genre = 5;
  idea.baseSize = 5;
  idea.taskStates[2 - 2] = TaskPlaced;
  idea.taskStates[22 - 2] = TaskPlaced;
  const std::vector<int32_t> plan = {1, 1, 1, 1, 1, 1, 2, 2, 2, 22, 22, 22, 22, 22, 22};
  for (size_t i = 0; i < plan.size(); ++i) g_conceptPlans[kConcept].cells[i] = plan[i];
  g_projectConcept = kConcept;
  g_projectState = ProjectConceptOnDesk;
  g_currentGame = 0;
  const int32_t skillsA[4] = {3, 4, 2, 3}, skillsB[4] = {2, 5, 2, 2};
  PersonRecord* persons[2] = {&g_groupAPersons[1], &g_groupBPersons[1]};
  for (int p = 0; p < 2; ++p) {
    persons[p]->employed = 1;
    persons[p]->mood = 80;
    persons[p]->dailyWage = 100 + 20 * p;
    persons[p]->age = 30;
    for (int s = 0; s < 4; ++s) persons[p]->skills[s] = p == 0 ? skillsA[s] : skillsB[s];
  }
  g_sceneId = SceneOptions;
  g_returnScene = SceneDevelopment;
  test::WriteStateAsSave(folder.path());
  return folder;
}

// `frame move X Y`, the button down in the next frame and up in the one after.
std::string PressAt(int frame, int x, int y) {
  return std::to_string(frame) + " move " + std::to_string(x) + " " + std::to_string(y) + "\n" +
         std::to_string(frame + 1) + " ldown\n" + std::to_string(frame + 2) + " lup\n";
}

std::vector<int32_t> Cells(const int32_t* cells, int count) {
  std::vector<int32_t> values(cells, cells + count);
  while (!values.empty() && values.back() == 0) values.pop_back();
  return values;
}

TEST(DevelopmentRun, AConceptOnTheDeskIsStartedAssignedAndSetToWork) {
  const support::TempFolder folder = WriteConceptOnTheDesk();
  const std::string& dir = folder.path();
  const char* shots = std::getenv("VANTORIC_SHOT_DIR");
  const std::string shotDir = shots ? shots : dir;
  const std::string script =
      std::string("2 click 390 452\n5 click 400 287\n8 click 400 245\n10 click 400 248\n") +  // the room at 11
      PressAt(14, 540, 330) +   // the desk: its dialog
      PressAt(20, 400, 345) +   // the dialog's start button: the staff panel
      PressAt(25, 115, 190) +   // the base block from the plan
      PressAt(30, 430, 425) +   // onto A1's schedule
      PressAt(35, 115, 190) +   // task 2, now at the plan's head
      PressAt(40, 600, 440) +   // onto the same schedule, wherever the pointer is on it
      PressAt(45, 560, 118) +   // group B's tab
      PressAt(50, 115, 190) +   // task 22
      PressAt(55, 430, 425) +   // onto B1's schedule
      PressAt(60, 600, 477) +   // close
      PressAt(65, 665, 180) +   // the wall calendar: the duration panel
      PressAt(70, 400, 391) +   // start the work
      "77 move 400 300\n78 rdown\n79 rup\n" +  // the hub again
      PressAt(83, 570, 290) +                      // the ledger shelf: the cost overview
      PressAt(88, 158, 260) +                      // its timeline
      "95 rdown\n96 rup\n";                        // back to its list
  test::WriteFile(dir + "/script.txt", script);
  std::vector<std::string> args = {"--data", dir, "--frames", "98", "--script", dir + "/script.txt"};
  for (int frame : {18, 24, 29, 34, 44, 59, 64, 69, 74, 82, 87, 93, 98}) {
    args.insert(args.end(), {"--dump-state", std::to_string(frame) + "=" + dir + "/" + std::to_string(frame) + ".dat"});
  }
  for (int frame : {44, 69, 87, 93}) {
    args.insert(args.end(), {"--shot", std::to_string(frame) + "=" + shotDir + "/development-" + std::to_string(frame) + ".png"});
  }
  const test::RunResult r = test::RunHeadless(args);
  ASSERT_EQ(r.exitCode, 0) << r.errors;
  const auto at = [&](int frame) { return test::LoadDumpedState(dir + "/" + std::to_string(frame) + ".dat"); };

  ASSERT_TRUE(at(18));
  EXPECT_EQ(g_sceneId, SceneDevelopment);
  EXPECT_EQ(g_openDialog, DialogDevelopmentDesk);
  ASSERT_TRUE(at(24));
  EXPECT_EQ(g_projectState, ProjectInDevelopment);
  EXPECT_EQ(g_scenePanel, DevelopmentPanelStaff);
  EXPECT_EQ(g_games[0].daysLeft, 30);
  EXPECT_EQ(g_games[0].stage, 0);
  EXPECT_EQ(Cells(g_activePlan.cells, kPlanCellCount), Cells(g_conceptPlans[kConcept].cells, kPlanCellCount));
  ASSERT_TRUE(at(29));
  EXPECT_EQ(g_carriedItem, ItemBaseBlock);
  EXPECT_EQ(g_carriedItemValue, 6);
  ASSERT_TRUE(at(34));
  EXPECT_EQ(g_carriedItem, ItemNone);
  EXPECT_EQ(Cells(g_groupAPersons[1].schedule, 30), std::vector<int32_t>(6, 1));
  ASSERT_TRUE(at(44));
  EXPECT_EQ(Cells(g_groupAPersons[1].schedule, 30), (std::vector<int32_t>{1, 1, 1, 1, 1, 1, 2, 2, 2}));
  EXPECT_EQ(Cells(g_conceptPlans[kConcept].cells, kPlanCellCount), std::vector<int32_t>(6, 22));
  EXPECT_EQ(g_concepts[kConcept].taskStates[0], TaskFree) << "taken out of the plan";
  ASSERT_TRUE(at(59));
  EXPECT_EQ(g_staffTab, StaffGroupB);
  EXPECT_EQ(g_selectedStaff, 1);
  EXPECT_EQ(Cells(g_groupBPersons[1].schedule, 30), std::vector<int32_t>(6, 22));
  EXPECT_TRUE(Cells(g_conceptPlans[kConcept].cells, kPlanCellCount).empty());
  ASSERT_TRUE(at(64));
  EXPECT_EQ(g_scenePanel, DevelopmentPanelHub);
  ASSERT_TRUE(at(69));
  EXPECT_EQ(g_scenePanel, DevelopmentPanelDuration);
  EXPECT_EQ(g_games[0].stage, 0);
  ASSERT_TRUE(at(74));
  EXPECT_EQ(g_games[0].stage, GameStageInDevelopment);
  EXPECT_EQ(g_openDialog, 0) << "the start's release opens no abort question";
  ASSERT_TRUE(at(82));
  EXPECT_EQ(g_scenePanel, DevelopmentPanelHub);
  EXPECT_EQ(g_sceneId, SceneDevelopment);
  EXPECT_EQ(g_activePlan.cells[0], 1) << "nothing is worked within the hour";
  ASSERT_TRUE(at(87));
  EXPECT_EQ(g_scenePanel, DevelopmentPanelOverview);
  EXPECT_EQ(g_listScroll, 0);
  ASSERT_TRUE(at(93));
  EXPECT_EQ(g_listScroll, 1);
  ASSERT_TRUE(at(98));
  EXPECT_EQ(g_scenePanel, DevelopmentPanelOverview);
  EXPECT_EQ(g_listScroll, 0);
}

}  // namespace
