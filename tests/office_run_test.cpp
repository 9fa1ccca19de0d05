// The office played in the headless runner on the generated data pack: a saved game whose way back
// is the office is loaded, and the player walks the office's objects (the laptop of a new game is a
// walk of tests/scripts/). Each step is read back from a state dump.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "clock/clock.h"
#include "concept/concept.h"
#include "engine/frame.h"
#include "engine/pointer.h"
#include "engine/services.h"
#include "office/office.h"
#include "state/newgame.h"
#include "state/records.h"
#include "state/save_file.h"
#include "state/services.h"
#include "tests/support/folders.h"
#include "tests/test_support.h"

namespace fs = std::filesystem;

namespace {

// A pack working folder whose save slot 1 holds a new game with the office as its way back, concept
// slots 0 and 1 finished, licence 8 in the hand and concept 1 lying in the discard box.
std::string FolderWithOfficeSave() {
  return test::PackFolderWithNewGameSave([] {
    g_sceneId = SceneOptions;
    g_returnScene = SceneOffice;
    g_officeOverlayOn = 0;
    g_concepts[0].finished = 1;
    g_concepts[1].finished = 1;
    g_carriedItem = ItemLicence;
    g_carriedItemValue = 8;
    g_discardBoxFirstKind = ItemConcept - kGridKindOffset;
    g_discardBoxFirstValue = 1;
  });
}

std::string Shots() {
  const char* keep = std::getenv("VANTORIC_SHOT_DIR");
  return keep ? keep : "";
}

TEST(OfficeRun, AWalkThroughTheOfficeOfALoadedGame) {
  const std::string dir = FolderWithOfficeSave();
  ASSERT_NE(dir, "");
  const std::string shots = Shots().empty() ? dir : Shots();
  test::WriteFile(dir + "/script.txt",
                  "3 move 390 452\n4 ldown\n5 lup\n"  // start screen: to the title
                  "8 move 400 290\n9 ldown\n10 lup\n"  // title: load
                  "14 move 400 245\n15 ldown\n16 lup\n"  // slot 1
                  "20 move 400 250\n21 ldown\n22 lup\n"  // options: back, into the office
                  "30 move 610 220\n31 ldown\n32 lup\n"  // the cupboard
                  "34 ldown\n35 lup\n"  // the licence into the cell under the pointer
                  "40 rdown\n41 rup\n"  // back in the office
                  "50 move 420 300\n51 ldown\n52 lup\n"  // the note
                  "60 rdown\n61 rup\n"
                  "70 move 540 260\n71 ldown\n72 lup\n"  // the laptop
                  "80 rdown\n81 rup\n"
                  "90 move 430 200\n91 ldown\n92 lup\n"  // the share board
                  "100 rdown\n101 rup\n"
                  "110 move 480 300\n111 ldown\n112 lup\n"  // the lamp
                  "120 move 70 240\n121 ldown\n122 lup\n"  // the board of game ideas
                  "130 rdown\n131 rup\n"  // the editor's way back
                  "142 move 570 360\n143 ldown\n144 lup\n"  // the discard box
                  "150 move 500 295\n151 ldown\n152 lup\n"  // its OK
                  "160 rdown\n161 rup\n");  // out to the street
  const test::RunResult r = test::RunHeadless(
      {"--data", dir, "--frames", "165", "--script", dir + "/script.txt", "--dump-state", "28=" + dir + "/office.dat",
       "--dump-state", "38=" + dir + "/cupboard.dat", "--dump-state", "48=" + dir + "/back.dat", "--dump-state",
       "58=" + dir + "/note.dat", "--dump-state", "78=" + dir + "/laptop.dat", "--dump-state", "98=" + dir + "/board.dat",
       "--dump-state", "118=" + dir + "/lamp.dat", "--dump-state", "128=" + dir + "/concept.dat", "--dump-state",
       "138=" + dir + "/fromconcept.dat", "--dump-state", "147=" + dir + "/box.dat", "--dump-state",
       "155=" + dir + "/discarded.dat", "--dump-state", "165=" + dir + "/street.dat", "--shot", "147=" + shots + "/box.png", "--shot", "128=" + shots + "/concept.png", "--shot", "28=" + shots + "/office.png", "--shot", "38=" + shots + "/cupboard.png",
       "--shot", "58=" + shots + "/note.png", "--shot", "78=" + shots + "/laptop.png", "--shot",
       "98=" + shots + "/board.png", "--shot", "118=" + shots + "/lamp.png"});
  ASSERT_EQ(r.exitCode, 0) << r.errors;

  ASSERT_TRUE(test::LoadDumpedState(dir + "/office.dat"));
  EXPECT_EQ(g_sceneId, SceneOffice);
  ASSERT_TRUE(test::LoadDumpedState(dir + "/cupboard.dat"));
  EXPECT_EQ(g_sceneId, SceneCupboard);
  EXPECT_EQ(g_cupboardKinds[1][2], ItemLicence - kGridKindOffset);  // x 610 in column 1, y 220 in row 2
  EXPECT_EQ(g_cupboardValues[1][2], 8);
  EXPECT_EQ(g_carriedItem, ItemNone);
  ASSERT_TRUE(test::LoadDumpedState(dir + "/back.dat"));
  EXPECT_EQ(g_sceneId, SceneOffice);
  ASSERT_TRUE(test::LoadDumpedState(dir + "/note.dat"));
  EXPECT_EQ(g_sceneId, SceneMissionGoal);
  ASSERT_TRUE(test::LoadDumpedState(dir + "/laptop.dat"));
  EXPECT_EQ(g_sceneId, SceneLaptop);
  EXPECT_EQ(g_returnScene, SceneOffice);
  ASSERT_TRUE(test::LoadDumpedState(dir + "/board.dat"));
  EXPECT_EQ(g_sceneId, SceneMarketShare);
  EXPECT_EQ(g_marketShareView, 3);
  ASSERT_TRUE(test::LoadDumpedState(dir + "/lamp.dat"));
  EXPECT_EQ(g_sceneId, SceneOffice);
  EXPECT_EQ(g_officeOverlayOn, 1);
  ASSERT_TRUE(test::LoadDumpedState(dir + "/concept.dat"));
  EXPECT_EQ(g_sceneId, SceneConcept);
  EXPECT_EQ(g_editedConcept, 2);  // the lowest slot without a finished concept
  EXPECT_EQ(g_conceptPage, 0);
  ASSERT_TRUE(test::LoadDumpedState(dir + "/fromconcept.dat"));
  EXPECT_EQ(g_sceneId, SceneOffice);
  EXPECT_EQ(g_editedConcept, 2);  // kept for the next visit
  EXPECT_EQ(g_officeOverlayOn, 1);
  ASSERT_TRUE(test::LoadDumpedState(dir + "/box.dat"));
  EXPECT_EQ(g_sceneId, SceneOffice);
  EXPECT_EQ(g_openDialog, DialogDiscardBox);
  ASSERT_TRUE(test::LoadDumpedState(dir + "/discarded.dat"));
  EXPECT_EQ(g_openDialog, 0);
  EXPECT_EQ(g_discardBoxFirstKind, 0);  // the box is empty
  EXPECT_EQ(g_discardBoxFirstValue, 0);
  EXPECT_EQ(g_concepts[1].finished, 0);  // the concept in it is gone
  EXPECT_EQ(g_concepts[0].finished, 1);  // the one outside stays
  ASSERT_TRUE(test::LoadDumpedState(dir + "/street.dat"));
  EXPECT_EQ(g_sceneId, SceneStreetView);
  EXPECT_EQ(g_figures[kPlayerFigure].buildingRoute, 2);
  EXPECT_EQ(g_cupboardKinds[1][2], ItemLicence - kGridKindOffset);  // the cupboard keeps it
  EXPECT_EQ(g_cupboardValues[1][2], 8);
  if (Shots().empty()) support::RemoveFolder(dir);
}

}  // namespace
