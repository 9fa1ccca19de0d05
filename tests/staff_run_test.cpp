// The staff scenes on the generated data pack: the paper sound of a held page button in process,
// and saved games whose way back is the job centre or the personnel office played in the headless
// runner, each step read back from a state dump.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "clock/clock.h"
#include "clock/statements.h"
#include "engine/frame.h"
#include "engine/input.h"
#include "engine/services.h"
#include "engine/sound.h"
#include "office/office.h"
#include "state/newgame.h"
#include "state/records.h"
#include "state/save_file.h"
#include "state/services.h"
#include "tests/scene_test_support.h"
#include "tests/support/folders.h"
#include "tests/support/game_start.h"
#include "tests/support/game_suite.h"
#include "tests/test_support.h"

namespace fs = std::filesystem;

namespace {

// Checks hiring, paging, bonuses, holidays and dismissals by playing them through mouse input and
// reading the game's global state. One test drives frames directly in this process. The two run
// tests first build a game state here and save it to slot 1 of a fresh folder, then write a script
// of frame-numbered mouse events and run the headless game on it. That run dumps its state at
// chosen frames, and each dump is loaded back over this process's globals, so the same globals and
// person records serve both for setting up and for checking. A dump must therefore be loaded
// before the expectations that belong to it.
PersonRecord& Person(int32_t group, int32_t index) { return PersonsOfGroup(group)[index]; }

// No person is listed or employed but those a test names.
void ClearStaff() {
  // Covers records 1 to 100 of each group and clears only the listing and the employment. Mood,
  // holiday and schedule keep their values, so a test that relies on those must set them itself.
  for (int32_t g = StaffGroupA; g <= StaffGroupC; ++g) {
    for (int32_t i = 1; i <= 100; ++i) {
      Person(g, i).jobMarketRoll = 0;
      Person(g, i).employed = 0;
    }
  }
}

class StaffPackTest : public support::PackGameSuite, protected test::SceneMouse<RunFrame> {
 protected:
};

// The status starts at 0, so a sound counts as playing only if the call reports the playing bit.
bool PaperPlays() {
  uint32_t status = 0;
  GetSoundBufferStatus(g_soundBuffers[SoundPaper], &status);
  return (status & kSoundStatusPlaying) != 0;
}

TEST_F(StaffPackTest, AHeldPageButtonAsksForThePaperSoundEveryFrameAndPagesOnItsRelease) {
  ClearStaff();
  // Three applicants give the list pages 0 to 2, so the next-page button has somewhere to go. On
  // an empty list the page would stay at 0 and the release would prove nothing.
  for (int32_t i : {5, 17, 80}) Person(StaffGroupB, i).jobMarketRoll = 1;
  g_soundEffectsOn = 1;
  ASSERT_NE(g_soundBuffers[SoundPaper], nullptr);
  g_sceneId = SceneJobCentre;
  // Marks the scene as not yet entered, so the next frame sets it up. The pointer rests in a
  // corner meanwhile, away from the buttons.
  g_sceneLoaded = 0;
  Point({5, 5});
  RunFrame();
  Tap({400, 300});
  Tap({330, 80});
  ASSERT_EQ(g_sceneTab, StaffGroupB);
  for (int frame = 0; frame < 25; ++frame) {
    // Silencing the slot before each held frame means that a playing sound can only come from a
    // request made in that frame. Without this, one sound still running from the first frame would
    // satisfy all 25 checks.
    StopSoundSlot(SoundPaper);
    HoldDown({595, 465}, 1);
    EXPECT_TRUE(PaperPlays()) << frame;
    // Holding must not turn the page, however many frames it lasts; only the release below moves
    // it from 0 to 1.
    EXPECT_EQ(g_scenePage, 0);
  }
  Release();
  EXPECT_EQ(g_scenePage, 1);
  StopSoundSlot(SoundPaper);
  HoldDown({400, 300}, 3);  // beside the buttons: silent
  EXPECT_FALSE(PaperPlays());
  Release();
}

// A pack working folder whose slot 1 holds a new game loaded into the options, with `back` as the
// way back, the clock at 16:30 of a day of the year; `people` sets who is listed or employed.
template <typename People>
std::string FolderWithSave(int32_t back, int32_t day, People people) {
  // Failures here use EXPECT because gtest's ASSERT macros need a function returning void, and
  // this one returns the folder.
  std::string error;
  const std::string dir = support::MakePackWorkingFolder(
      VANTORIC_DATA_DIR, support::SaveFolder::TownFiguresOnly, &error);
  EXPECT_NE(dir, "") << error;
  // The working folder belongs to the whole process, so it is switched only while the save is
  // written into the new folder and is put back before returning.
  const fs::path before = fs::current_path();
  fs::current_path(dir);
  // The reset comes first so that the scene, clock and staff values set below are what the save
  // holds.
  ResetGameState();
  g_sceneId = SceneOptions;
  g_returnScene = back;
  g_dayOfYear = day;
  g_hour = 16;
  g_minute = 30;
  g_clockFrames = 0;
  g_framesPerClockStep = kNormalFramesPerClockStep;
  // Must run before `people`, or it would wipe the listings and employments that the test asks
  // for.
  ClearStaff();
  people();
  EXPECT_TRUE(SaveGameSlot(1));
  fs::current_path(before);
  return dir;
}

// Gives the folder named by the environment variable, or an empty string when it is unset. Empty
// makes the tests put their pictures in the working folder and delete that folder at the end;
// otherwise the working folder is kept as well.
std::string Shots() {
  const char* keep = std::getenv("VANTORIC_SHOT_DIR");
  return keep ? keep : "";
}

// From the start screen into the way back of the game in slot 1.
constexpr char kLoadSlot1[] =
    "3 move 390 452\n4 ldown\n5 lup\n"      // start screen: to the title
    "8 move 400 290\n9 ldown\n10 lup\n"     // title: load
    "14 move 400 245\n15 ldown\n16 lup\n"   // slot 1
    "20 move 400 250\n21 ldown\n22 lup\n";  // options: back

// `times` clicks on a spot from a frame on, three frames apart.
std::string Clicks(int from, int times, int x, int y) {
  std::string s;
  for (int i = 0; i < times; ++i) {
    // Each click takes three consecutive frames: move, press, release. Clicks(34, 10, 480, 240)
    // thus fills frames 34 to 63, and the next event must start at 64 or later to stay clear of
    // it.
    const int f = from + 3 * i;
    s += std::to_string(f) + " move " + std::to_string(x) + " " + std::to_string(y) + "\n" +
         std::to_string(f + 1) + " ldown\n" + std::to_string(f + 2) + " lup\n";
  }
  return s;
}

TEST(StaffRun, TheJobCentreHiresPagesAndListsNewApplicantsAfterAMonthStart) {
  // Day 31 at 16:30 lets the month turn during the run. Persons 5 and 17 are the only applicants,
  // so page 0 shows 5 and page 1 shows 17.
  const std::string dir = FolderWithSave(SceneJobCentre, 31, [] {
    Person(StaffGroupA, 5).jobMarketRoll = 1;
    Person(StaffGroupA, 17).jobMarketRoll = 1;
  });
  ASSERT_NE(dir, "");
  const std::string shots = Shots().empty() ? dir : Shots();
  test::WriteFile(dir + "/script.txt",
                  std::string(kLoadSlot1) + Clicks(30, 1, 400, 300) +  // the applicants' counter
                      Clicks(40, 1, 595, 465) +                        // next page: person 17
                      Clicks(50, 1, 240, 450) +                        // hire
                      Clicks(60, 1, 500, 295) +                        // yes
                      Clicks(66, 1, 600, 550) +                        // the status bar's laptop
                      Clicks(72, 1, 60, 250) +                         // its staff sheets
                      "78 rdown\n79 rup\n" +                           // back to the job centre
                      Clicks(84, 1, 400, 300) +                        // the counter again
                      Clicks(90, 1, 330, 80) +                         // group B's tab
                      Clicks(190, 1, 560, 458) +  // the month's statement closed
                      Clicks(200, 1, 250, 80) +   // group A again, after the month's start
                      "230 rdown\n231 rup\n"      // the panel closed
                      "240 rdown\n241 rup\n");    // out to the street
  // Each dump frame lies after the release of the click it checks and before the next one starts.
  // For example, 45 follows the paging click of frames 40 to 42 and precedes the hire click at 50.
  // Moving a script step means moving its dump too.
  const test::RunResult r =
      test::RunHeadless({"--data",       dir,
                         "--frames",     "250",
                         "--script",     dir + "/script.txt",
                         "--dump-state", "28=" + dir + "/hall.dat",
                         "--dump-state", "45=" + dir + "/paged.dat",
                         "--dump-state", "55=" + dir + "/asked.dat",
                         "--dump-state", "65=" + dir + "/hired.dat",
                         "--dump-state", "76=" + dir + "/laptop.dat",
                         "--dump-state", "95=" + dir + "/again.dat",
                         "--dump-state", "205=" + dir + "/month.dat",
                         "--dump-state", "235=" + dir + "/closed.dat",
                         "--dump-state", "250=" + dir + "/street.dat",
                         "--shot",       "45=" + shots + "/jobcentre-panel.png",
                         "--shot",       "28=" + shots + "/jobcentre-hall.png",
                         "--shot",       "55=" + shots + "/jobcentre-hire.png",
                         "--shot",       "76=" + shots + "/laptop-staff.png"});
  ASSERT_EQ(r.exitCode, 0) << r.errors;

  // Loading is asserted, since going on after a failure would check whatever state was there
  // before.
  ASSERT_TRUE(test::LoadDumpedState(dir + "/hall.dat"));
  EXPECT_EQ(g_sceneId, SceneJobCentre);
  EXPECT_EQ(g_scenePanel, 0);
  ASSERT_TRUE(test::LoadDumpedState(dir + "/paged.dat"));
  EXPECT_EQ(g_scenePanel, 1);
  EXPECT_EQ(g_scenePage, 1);
  // `g_scratchC` holds the index of the person on show and `g_scratchB` the length of the filtered
  // list, here the two applicants.
  EXPECT_EQ(g_scratchC, 17);
  EXPECT_EQ(g_scratchB, 2);
  ASSERT_TRUE(test::LoadDumpedState(dir + "/asked.dat"));
  EXPECT_EQ(g_openDialog, DialogHireConfirm);
  EXPECT_EQ(g_personToHire, 17);
  ASSERT_TRUE(test::LoadDumpedState(dir + "/hired.dat"));
  EXPECT_EQ(g_openDialog, 0);
  EXPECT_EQ(Person(StaffGroupA, 17).employed, 1);
  EXPECT_EQ(Person(StaffGroupA, 17).jobMarketRoll, 0);
  // Hiring from page 1 puts the list back on its first page, where person 5 is now the only
  // applicant.
  EXPECT_EQ(g_scenePage, 0);
  EXPECT_EQ(g_dayOfYear, 31) << "the month starts later";
  ASSERT_TRUE(test::LoadDumpedState(dir + "/laptop.dat"));
  EXPECT_EQ(g_sceneId, SceneLaptop);
  EXPECT_EQ(g_scenePanel, 3);
  EXPECT_EQ(g_scratchC, 17) << "the new employee's sheet";
  EXPECT_EQ(g_scratchB, 1);
  ASSERT_TRUE(test::LoadDumpedState(dir + "/again.dat"));
  EXPECT_EQ(g_sceneId, SceneJobCentre);
  EXPECT_EQ(g_scenePanel, 1);
  EXPECT_EQ(g_sceneTab, StaffGroupB);

  ASSERT_TRUE(test::LoadDumpedState(dir + "/month.dat"));
  EXPECT_EQ(g_dayOfYear, 32);
  EXPECT_EQ(g_sceneId, SceneJobCentre);
  EXPECT_EQ(Person(StaffGroupA, 17).jobMarketRoll, 0) << "an employee draws no roll";
  // A roll of 1 is what lists a person. The month's roll gives each non-employee a number from 0
  // to 10, so 299 persons yield about 27 listed, and more than 5 leaves a wide margin for chance.
  int listed = 0;
  bool otherThanBefore = false;
  for (int32_t g = StaffGroupA; g <= StaffGroupC; ++g) {
    for (int32_t i = 1; i <= 100; ++i) {
      if (Person(g, i).jobMarketRoll != 1) continue;
      ++listed;
      // Person 5 of group A was the sole applicant left after the hire, so anyone else listed must
      // come from the new roll.
      if (!(g == StaffGroupA && i == 5)) otherThanBefore = true;
    }
  }
  EXPECT_GT(listed, 5) << "about one in eleven of 299";
  EXPECT_TRUE(otherThanBefore);
  // The dump at frame 95 had group B's tab, so group A here shows that the click at frame 200
  // reached the panel once the statement was closed.
  EXPECT_EQ(g_sceneTab, StaffGroupA);
  EXPECT_EQ(g_scenePage, 0);

  ASSERT_TRUE(test::LoadDumpedState(dir + "/closed.dat"));
  EXPECT_EQ(g_sceneId, SceneJobCentre);
  EXPECT_EQ(g_scenePanel, 0);
  ASSERT_TRUE(test::LoadDumpedState(dir + "/street.dat"));
  EXPECT_EQ(g_sceneId, SceneStreetView);
  EXPECT_EQ(Person(StaffGroupA, 17).employed, 1);
  if (Shots().empty()) support::RemoveFolder(dir);
}

TEST(StaffRun, ThePersonnelOfficePaysGrantsRefusesAndDismisses) {
  // Day 10 is far from a month's start, so no statement opens over the scripted clicks.
  const std::string dir = FolderWithSave(ScenePersonnelOffice, 10, [] {
    for (const auto& [index, mood] : {std::pair{4, 15}, {9, 40}, {12, 50}}) {
      Person(StaffGroupA, index).employed = 1;
      Person(StaffGroupA, index).mood = mood;
      // A holiday still running would keep the holiday panel from opening, so it is cleared for
      // all three.
      Person(StaffGroupA, index).holidayDaysLeft = 0;
    }
    Person(StaffGroupA, 12).schedule[0] = 3;  // work on the schedule
    g_money = 100000;
  });
  ASSERT_NE(dir, "");
  const std::string shots = Shots().empty() ? dir : Shots();
  // The list runs 4, 9, 12 on pages 0, 1, 2. Person 4 gets the bonus, 9 the holiday, and 12
  // refuses both holiday and notice; one page back then gives notice to 9. Each refusal's dialog
  // must be closed before the next click on the panel, because a pending dialog blocks paging.
  std::string script = std::string(kLoadSlot1) + Clicks(30, 1, 240, 410) +  // bonus
                       Clicks(34, 10, 480, 240) +                           // plus, ten times: 500
                       Clicks(70, 1, 490, 290) +                            // OK
                       Clicks(80, 1, 595, 465) +                            // next: person 9
                       Clicks(84, 1, 240, 360) +                            // holiday
                       Clicks(88, 10, 480, 240) +  // plus, ten times: 10 days
                       Clicks(122, 1, 490, 290) +  // OK
                       Clicks(130, 1, 595, 465) +  // next: person 12, who has work
                       Clicks(134, 1, 240, 360) +  // holiday: refused
                       Clicks(142, 1, 495, 293) +  // its OK
                       Clicks(150, 1, 240, 310) +  // notice: busy
                       Clicks(158, 1, 495, 293) +  // its OK
                       Clicks(166, 1, 560, 465) +  // back to person 9
                       Clicks(170, 1, 240, 310) +  // notice
                       Clicks(178, 1, 500, 295) +  // yes
                       "190 rdown\n191 rup\n";     // back to the office
  test::WriteFile(dir + "/script.txt", script);
  const test::RunResult r =
      test::RunHeadless({"--data",       dir,
                         "--frames",     "195",
                         "--script",     dir + "/script.txt",
                         "--dump-state", "28=" + dir + "/list.dat",
                         "--dump-state", "69=" + dir + "/bonus.dat",
                         "--dump-state", "76=" + dir + "/paid.dat",
                         "--dump-state", "121=" + dir + "/holiday.dat",
                         "--dump-state", "128=" + dir + "/granted.dat",
                         "--dump-state", "140=" + dir + "/refused.dat",
                         "--dump-state", "156=" + dir + "/busy.dat",
                         "--dump-state", "176=" + dir + "/notice.dat",
                         "--dump-state", "185=" + dir + "/dismissed.dat",
                         "--dump-state", "195=" + dir + "/office.dat",
                         "--shot",       "28=" + shots + "/personnel-list.png",
                         "--shot",       "69=" + shots + "/personnel-bonus.png",
                         "--shot",       "121=" + shots + "/personnel-holiday.png",
                         "--shot",       "128=" + shots + "/personnel-granted.png",
                         "--shot",       "140=" + shots + "/personnel-refused.png"});
  ASSERT_EQ(r.exitCode, 0) << r.errors;

  ASSERT_TRUE(test::LoadDumpedState(dir + "/list.dat"));
  EXPECT_EQ(g_sceneId, ScenePersonnelOffice);
  EXPECT_EQ(g_scratchC, 4);
  EXPECT_EQ(g_scratchB, 3);
  ASSERT_TRUE(test::LoadDumpedState(dir + "/bonus.dat"));
  EXPECT_EQ(g_sceneTab, 1);
  EXPECT_EQ(g_bonusAmount, 500);
  ASSERT_TRUE(test::LoadDumpedState(dir + "/paid.dat"));
  EXPECT_EQ(g_sceneTab, 0);
  // The bonus of 500 lifts the mood by 50, from 15 to 65.
  EXPECT_EQ(Person(StaffGroupA, 4).mood, 65);
  EXPECT_EQ(g_runningAccounts[AccountOtherExpenses], 500);
  ASSERT_TRUE(test::LoadDumpedState(dir + "/holiday.dat"));
  EXPECT_EQ(g_subPanelOpen, 1);
  EXPECT_EQ(g_holidayDays, 10);
  ASSERT_TRUE(test::LoadDumpedState(dir + "/granted.dat"));
  EXPECT_EQ(g_subPanelOpen, 0);
  // Ten days of holiday lift the mood by 30, from 40 to 70.
  EXPECT_EQ(Person(StaffGroupA, 9).mood, 70);
  EXPECT_EQ(Person(StaffGroupA, 9).holidayDaysLeft, 10);
  ASSERT_TRUE(test::LoadDumpedState(dir + "/refused.dat"));
  EXPECT_EQ(g_openDialog, DialogHolidayRefused);
  // On a refusal this variable carries the index of the person refused, not a number of days: 12
  // is the employee with work on the schedule.
  EXPECT_EQ(g_holidayDays, 12);
  ASSERT_TRUE(test::LoadDumpedState(dir + "/busy.dat"));
  EXPECT_EQ(g_openDialog, DialogEmployeeBusy);
  EXPECT_EQ(g_personToDismiss, 12);
  ASSERT_TRUE(test::LoadDumpedState(dir + "/notice.dat"));
  EXPECT_EQ(g_openDialog, DialogFireConfirm);
  EXPECT_EQ(g_personToDismiss, 9);
  ASSERT_TRUE(test::LoadDumpedState(dir + "/dismissed.dat"));
  EXPECT_EQ(g_openDialog, 0);
  EXPECT_EQ(Person(StaffGroupA, 9).employed, 0);
  // The busy notice was only acknowledged, so person 12 stays employed while 9 is gone.
  EXPECT_EQ(Person(StaffGroupA, 12).employed, 1);
  // Person 9 was dismissed from page 1, and the list starts again at its first page.
  EXPECT_EQ(g_scenePage, 0);
  ASSERT_TRUE(test::LoadDumpedState(dir + "/office.dat"));
  EXPECT_EQ(g_sceneId, SceneOffice);
  if (Shots().empty()) support::RemoveFolder(dir);
}

}  // namespace
