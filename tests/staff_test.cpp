// The staff in process: the three groups' names and their drawers, the paging and rating rules of
// the staff panel, the job centre, the personnel office, the laptop's staff sheets and the monthly
// roll of the job market, with the state zeroed and no pictures but where a test looks at them.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "clock/statements.h"
#include "development/staff_days.h"
#include "dialogs/dialogs.h"
#include "engine/input.h"
#include "engine/pointer.h"
#include "engine/random.h"
#include "engine/scene_ids.h"
#include "engine/scene_values.h"
#include "engine/scratch.h"
#include "engine/sound.h"
#include "engine/surfaces.h"
#include "engine/text.h"
#include "engine/uses_from_above.h"
#include "office/office.h"
#include "office/person_names.h"
#include "office/staff_panel.h"
#include "state/newgame.h"
#include "state/records.h"
#include "state/uses_from_above.h"
#include "tests/support/drawing_support.h"
#include "tests/support/folders.h"
#include "tests/support/scene_mouse.h"
#include "tests/support/test_support.h"

namespace {

constexpr uint16_t kWhite565 = 0xFFFF;
constexpr uint16_t kBlack565 = 0x0000;
constexpr uint16_t To565(COLORREF c) {
  return static_cast<uint16_t>(((c & 0xFF) >> 3) << 11 | (((c >> 8) & 0xFF) >> 2) << 5 | ((c >> 16) & 0xFF) >> 3);
}

// How many pixels of a screen rectangle hold a colour.
int PixelsOf(uint16_t colour, int left, int top, int right, int bottom) {
  int n = 0;
  for (uint16_t p : support::ScreenRectPixels(left, top, right, bottom)) n += p == colour ? 1 : 0;
  return n;
}

void ClearScreen() { support::PaintRect(g_backBuffer, 0, 0, 800, 600, support::kBackground565); }

PersonRecord& Person(int32_t group, int32_t index) { return PersonsOfGroup(group)[index]; }

void MakeApplicant(int32_t group, int32_t index) {
  PersonRecord& p = Person(group, index);
  p.jobMarketRoll = 1;
  p.employed = 0;
  for (int32_t& s : p.skills) s = 3;
}

void MakeEmployee(int32_t group, int32_t index, int32_t mood) {
  PersonRecord& p = Person(group, index);
  p.employed = 1;
  p.jobMarketRoll = 0;
  p.mood = mood;
  for (int32_t& s : p.skills) s = 2;
}

class StaffTest : public support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    support::ZeroPersistedState();
    g_nameTextColour = 0;
    g_jobCentreAnimOn = 1;
  }
  support::TempFolder dir_;  // no pictures; texts only where a test writes them
};

// ---- names ----

TEST_F(StaffTest, EachGroupNamesAHundredPersonsOnceEach) {
  for (int32_t group = StaffGroupA; group <= StaffGroupC; ++group) {
    SCOPED_TRACE(group);
    std::set<std::string> seen;
    for (int32_t i = 1; i <= 100; ++i) {
      const char* name = PersonName(group, i);
      ASSERT_NE(name, nullptr) << i;
      const std::string s = name;
      EXPECT_GE(s.size(), 8u) << s;
      EXPECT_LE(s.size(), 20u) << s;
      EXPECT_NE(s.find(' '), std::string::npos) << s << ": a first name and a surname";
      EXPECT_TRUE(seen.insert(s).second) << s << " twice";
    }
  }
  for (const auto& [group, index] : {std::pair{0, 0}, {1, 101}, {2, -1}, {3, 5}, {-1, 5}}) {
    EXPECT_EQ(PersonName(group, index), nullptr) << group << "/" << index;
  }
}

TEST_F(StaffTest, ANameIsDrawnOnlyForIndicesOneToAHundredAtFullLength) {
  g_sceneId = SceneOffice;
  for (const auto& [index, drawn] : {std::pair{0, false}, {101, false}, {-3, false}, {1, true}, {100, true}}) {
    SCOPED_TRACE(index);
    ClearScreen();
    DrawPersonNameB(index, 100, 100);
    EXPECT_EQ(PixelsOf(support::kBackground565, 0, 0, 800, 600) < 800 * 600, drawn);
  }
  // A name is drawn whole, not as a line of a text file: its last letters lie past the width of
  // all but its last three characters.
  const std::string name = PersonName(StaffGroupB, 100);
  const int cut = MeasureText(g_fontArial16, name.c_str(), static_cast<int>(name.size()) - 3);
  ClearScreen();
  DrawPersonNameB(100, 100, 100);
  EXPECT_GT(PixelsOf(kBlack565, 100 + cut + 1, 100, 100 + cut + 40, 120), 0);
}

TEST_F(StaffTest, TheNamesColourFollowsTheSceneUnlessTheCallerChooses) {
  struct Case {
    int32_t scene, tab, colourSwitch;
    bool white;
  };
  const Case cases[] = {
      {SceneLaptop, 0, 2, true},           {ScenePersonnelOffice, 1, 2, true},  {ScenePersonnelOffice, 0, 2, false},
      {ScenePersonnelOffice, 2, 2, false}, {SceneJobCentre, 1, 2, false},       {SceneOffice, 0, 7, false},
      {SceneLaptop, 0, 0, false},          {ScenePersonnelOffice, 1, 0, false}, {SceneJobCentre, 0, 1, true},
      {SceneOffice, 1, 1, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.scene) + "/" + std::to_string(c.tab) + "/" + std::to_string(c.colourSwitch));
    g_sceneId = c.scene;
    g_sceneTab = c.tab;
    g_nameTextColour = c.colourSwitch;
    for (auto draw : {DrawPersonNameA, DrawPersonNameB, DrawPersonNameC}) {
      ClearScreen();
      draw(40, 100, 100);
      EXPECT_GT(PixelsOf(c.white ? kWhite565 : kBlack565, 100, 100, 300, 120), 0);
      EXPECT_EQ(PixelsOf(c.white ? kBlack565 : kWhite565, 100, 100, 300, 120), 0);
    }
  }
}

// ---- the panel's rules ----

TEST_F(StaffTest, FindPagedPersonTakesTheCandidateBeforeTheCountRises) {
  for (StaffFilter filter : {StaffFilter::Applicant, StaffFilter::Employee}) {
    support::ZeroPersistedState();
    for (int32_t i : {5, 17, 80}) {
      if (filter == StaffFilter::Applicant) MakeApplicant(StaffGroupB, i);
      if (filter == StaffFilter::Employee) MakeEmployee(StaffGroupB, i, 50);
    }
    // Persons who fail the filter: an employee still carrying a roll of 1, a roll of 2, and
    // records 0 and 101.
    MakeEmployee(StaffGroupB, 30, 50);
    Person(StaffGroupB, 30).jobMarketRoll = 1;
    if (filter == StaffFilter::Employee) Person(StaffGroupB, 30).employed = 0;
    Person(StaffGroupB, 40).jobMarketRoll = 2;
    Person(StaffGroupB, 0) = Person(StaffGroupB, 5);
    Person(StaffGroupB, 101) = Person(StaffGroupB, 5);
    const int32_t expected[] = {5, 17, 80, 100, 0};
    for (int32_t position = 0; position <= 4; ++position) {
      SCOPED_TRACE(position);
      g_loopI = 0;
      const PagedPerson found = FindPagedPerson(StaffGroupB, filter, position);
      EXPECT_EQ(found.count, 3);
      EXPECT_EQ(found.candidate, expected[position]);
      EXPECT_EQ(StaffPersonPasses(StaffGroupB, found.candidate, filter), position < 3);
      EXPECT_EQ(g_loopI, 101);
    }
    EXPECT_EQ(FindPagedPerson(StaffGroupA, filter, 0).count, 0);
  }
}

TEST_F(StaffTest, PagesStayWithinTheList) {
  for (int32_t i : {5, 17, 80}) MakeEmployee(StaffGroupC, i, 50);
  const struct {
    int32_t page;
    bool next;
    int32_t after;
  } cases[] = {{0, true, 1}, {1, true, 2}, {2, true, 2}, {0, false, 0}, {2, false, 1}, {7, true, 7}, {7, false, 6}};
  for (const auto& c : cases) {
    g_scenePage = c.page;
    if (c.next) {
      NextStaffPage(StaffGroupC, StaffFilter::Employee);
    } else {
      PreviousStaffPage();
    }
    EXPECT_EQ(g_scenePage, c.after) << c.page << (c.next ? " on" : " back");
  }
}

TEST_F(StaffTest, TheSkillRatingFollowsTheSumOfTheSkills) {
  const struct {
    int32_t skills[4];
    int32_t text;
  } cases[] = {
      {{1, 1, 1, 1}, 0},  {{1, 1, 1, 2}, 0}, {{1, 1, 2, 2}, 1},   {{3, 3, 2, 2}, 1},
      {{3, 3, 3, 2}, 2},  {{4, 4, 4, 3}, 2}, {{4, 4, 4, 4}, 3},   {{5, 5, 5, 5}, 3},
      {{6, 5, 5, 5}, -1}, {{0, 0, 0, 0}, 0}, {{-1, 0, 0, 0}, -1},
  };
  for (const auto& c : cases) {
    PersonRecord p{};
    for (int k = 0; k < 4; ++k) p.skills[k] = c.skills[k];
    EXPECT_EQ(SkillRatingText(p), c.text) << c.skills[0] + c.skills[1] + c.skills[2] + c.skills[3];
  }
  for (int32_t skill = 0; skill <= 5; ++skill) {
    for (int32_t star = 1; star <= 5; ++star) EXPECT_EQ(StarLit(skill, star), star <= skill) << skill << "/" << star;
  }
}

TEST_F(StaffTest, TheMoodIsColouredByItsBand) {
  const struct {
    int32_t mood;
    COLORREF colour;
  } cases[] = {{100, kMoodBlack}, {67, kMoodBlack}, {66, kMoodOrange},
               {34, kMoodOrange}, {33, kStaffRed},  {0, kStaffRed}};
  for (const auto& c : cases) EXPECT_EQ(MoodColour(c.mood), c.colour) << c.mood;
  // Drawn on the card: coloured in the personnel office, black in the job centre.
  MakeEmployee(StaffGroupA, 9, 50);
  for (StaffLayout layout : {StaffLayout::PersonnelOffice, StaffLayout::JobCentre}) {
    ClearScreen();
    DrawStaffCard(StaffGroupA, 9, 0, 1, layout);
    const bool office = layout == StaffLayout::PersonnelOffice;
    EXPECT_EQ(PixelsOf(To565(kMoodOrange), 328, 208, 360, 226) > 0, office);
    EXPECT_EQ(PixelsOf(kBlack565, 328, 208, 360, 226) > 0, !office);
  }
}

// The personnel office's card adds two red notices: the holiday with its days left at x 558 and
// the work on the schedule; both drawn when both hold, neither in the job centre.
TEST_F(StaffTest, TheCardShowsHolidayAndWorkInRedInThePersonnelOffice) {
  ASSERT_TRUE(dir_.Write("text/sonstiges.txt", support::TextFileLines({{217, "Away"}})));
  ASSERT_TRUE(dir_.Write("text/startup.txt", support::TextFileLines({{4, "Busy"}})));
  const uint16_t red = To565(kStaffRed);
  const struct {
    int32_t holiday, work;
    StaffLayout layout;
    bool notice, days;
  } cases[] = {
      {0, 0, StaffLayout::PersonnelOffice, false, false}, {12, 0, StaffLayout::PersonnelOffice, true, true},
      {0, 3, StaffLayout::PersonnelOffice, true, false},  {12, 3, StaffLayout::PersonnelOffice, true, true},
      {12, 3, StaffLayout::JobCentre, false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.holiday) + "/" + std::to_string(c.work));
    MakeEmployee(StaffGroupC, 4, 90);
    Person(StaffGroupC, 4).holidayDaysLeft = c.holiday;
    Person(StaffGroupC, 4).schedule[0] = c.work;
    ClearScreen();
    DrawStaffCard(StaffGroupC, 4, 0, 1, c.layout);
    EXPECT_EQ(PixelsOf(red, 454, 208, 540, 228) > 0, c.notice);
    EXPECT_EQ(PixelsOf(red, 558, 208, 600, 228) > 0, c.days);
  }
}

// ---- the job centre ----

// The hall's places and the hire button where the job centre's table puts them.
const support::Spot kApplicantCounter = support::ControlSpot(SceneJobCentre, "the applicants' counter");
const support::Spot kWallScreen = support::ControlSpot(SceneJobCentre, "the wall screen");
// The staff panel's buttons where the panel's table puts them.
constexpr support::Spot kTabA = support::Middle(kStaffTabs[0].area), kTabB = support::Middle(kStaffTabs[1].area),
                        kTabC = support::Middle(kStaffTabs[2].area);
constexpr support::Spot kPreviousPage = support::Middle(kStaffPreviousPage.area),
                        kNextPage = support::Middle(kStaffNextPage.area), kClose = support::Middle(kStaffClose.area);
const support::Spot kHire = support::ControlSpot(SceneJobCentre, "the hire button");
constexpr support::Spot kHall{400, 300}, kStatusBar{400, 560};
const support::Spot kYes = support::ControlSpot(kDialogLayout, "the question's yes");
const int32_t kYesX = kYes.x, kNoX = support::ControlSpot(kDialogLayout, "the question's no").x,
              kDialogButtonY = kYes.y;

// A press and its release on a dialog's button, as the dialog manager takes them; the next message
// clears the release.
void AnswerDialog(int32_t x) {
  support::PopupMouse<UpdateModalDialog>::Click({x, kDialogButtonY});
  g_popupClick = 0;
}

class JobCentreTest : public StaffTest, protected support::SceneMouse<RunJobCentreScene> {
 protected:
  void SetUp() override {
    StaffTest::SetUp();
    g_sceneId = SceneJobCentre;
    g_sceneLoaded = 0;
    Point({5, 5});
    RunJobCentreScene();
    for (int32_t i : {5, 17, 80}) MakeApplicant(StaffGroupB, i);
    MakeEmployee(StaffGroupB, 30, 60);
    Person(StaffGroupB, 30).jobMarketRoll = 1;  // hired this month: no longer listed
  }
  // The panel open on group B's list.
  void OpenGroupB() {
    Tap(kApplicantCounter);
    ASSERT_EQ(g_scenePanel, 1);
    Tap(kTabB);
    ASSERT_EQ(g_sceneTab, StaffGroupB);
  }
};

TEST_F(JobCentreTest, ThreeApplicantsPageFromTheFirstToTheThirdAndStop) {
  OpenGroupB();
  EXPECT_EQ(g_scratchC, 5);
  EXPECT_EQ(g_scratchB, 3);
  const int32_t shown[] = {17, 80, 80};
  for (int32_t expected : shown) {
    Click(kNextPage);
    EXPECT_EQ(g_scratchC, expected);
  }
  EXPECT_EQ(g_scenePage, 2);
  Click(kPreviousPage);
  EXPECT_EQ(g_scratchC, 17);
  for (support::Spot tab : {kTabB, kTabC, kTabB}) {
    Click(kNextPage);
    Tap(tab);  // any tab, the shown one too, returns to its first applicant
    EXPECT_EQ(g_scenePage, 0);
  }
  EXPECT_EQ(g_scratchC, 5);
  Tap(kTabA);  // nobody listed: nobody shown, and the page stays at 0
  EXPECT_FALSE(StaffPersonPasses(StaffGroupA, g_scratchC, StaffFilter::Applicant));
  Click(kNextPage);
  EXPECT_EQ(g_scenePage, 0);
}

TEST_F(JobCentreTest, AHeldPageButtonPagesOnceOnItsRelease) {
  OpenGroupB();
  for (const auto& [button, after] : {std::pair{kNextPage, 1}, {kNextPage, 2}, {kPreviousPage, 1}}) {
    HoldDown(button, 40);
    EXPECT_EQ(g_scenePage, after - (button.x == kNextPage.x ? 1 : -1));
    Release();
    EXPECT_EQ(g_scenePage, after);
  }
}

TEST_F(JobCentreTest, HiringAsksAndYesTakesThePersonOffTheList) {
  OpenGroupB();
  Click(kNextPage);
  ASSERT_EQ(g_scratchC, 17);
  Click(kHire);
  EXPECT_EQ(g_personToHire, 17);
  EXPECT_EQ(g_openDialog, DialogHireConfirm);
  EXPECT_EQ(g_subPanelOpen, 1);

  // While the question is pending nothing of the panel acts, even a click that reaches it.
  for (support::Spot spot : {kTabA, kNextPage, kPreviousPage, kClose, kHire}) {
    Click(spot);
    RightPress(kHall);
  }
  EXPECT_EQ(g_sceneTab, StaffGroupB);
  EXPECT_EQ(g_scenePage, 1);
  EXPECT_EQ(g_scenePanel, 1);
  EXPECT_EQ(g_personToHire, 17);
  EXPECT_EQ(g_sceneId, SceneJobCentre);

  AnswerDialog(kNoX);
  EXPECT_EQ(g_subPanelOpen, 0);
  Point({5, 5});
  RunJobCentreScene();
  EXPECT_EQ(g_scratchC, 17) << "no keeps the same person on show";
  EXPECT_EQ(Person(StaffGroupB, 17).employed, 0);

  Click(kHire);
  AnswerDialog(kYesX);
  EXPECT_EQ(Person(StaffGroupB, 17).employed, 1);
  EXPECT_EQ(Person(StaffGroupB, 17).jobMarketRoll, 0);
  Point({5, 5});
  RunJobCentreScene();
  EXPECT_EQ(g_scratchC, 5);
  EXPECT_EQ(g_scratchB, 2);
}

TEST_F(JobCentreTest, HireOverNobodyOnlyClicks) {
  Tap(kApplicantCounter);
  Tap(kTabA);
  Click(kHire);
  EXPECT_EQ(g_openDialog, 0);
  EXPECT_EQ(g_subPanelOpen, 0);
  EXPECT_EQ(g_personToHire, 100) << "the candidate past an empty list";
}

TEST_F(JobCentreTest, TheFirstRightPressClosesThePanelTheSecondLeavesForTheStreet) {
  OpenGroupB();
  RightPress(kHall);
  EXPECT_EQ(g_scenePanel, 0);
  EXPECT_EQ(g_sceneId, SceneJobCentre);
  RightPress(kStatusBar);
  EXPECT_EQ(g_sceneId, SceneJobCentre) << "the status bar's right press is never the scene's";
  Tap(kApplicantCounter);
  Click(kClose);
  EXPECT_EQ(g_scenePanel, 0);
  EXPECT_EQ(g_sceneTab, StaffGroupB) << "closing keeps the tab";
  RightPress(kHall);
  EXPECT_EQ(g_sceneId, SceneStreetView);
  EXPECT_EQ(g_sceneLoaded, 0);
  EXPECT_EQ(g_figures[kPlayerFigure].streetRoute, 22);
}

// The applicant panel ends at the status bar: a right press above it closes the panel, one on a
// letter in the mailbox throws the letter away and the panel stays.
TEST_F(JobCentreTest, TheApplicantPanelLeavesTheStatusBarItsRightPress) {
  for (const support::RightPressPlace& c : support::RightPressPlaces()) {
    SCOPED_TRACE(c.name);
    g_scenePanel = 0;
    OpenGroupB();
    g_mailbox[0] = {1, 26};
    RightPressThenMailbox(c.at);
    EXPECT_EQ(g_scenePanel, c.sceneTakesIt ? 0 : 1);
    EXPECT_EQ(g_mailbox[0].used, c.throwsTheLetterAway ? 0 : 1);
    EXPECT_EQ(g_openLetter, 0);
    EXPECT_EQ(g_sceneId, SceneJobCentre);
  }
}

TEST_F(JobCentreTest, TheWallScreenSwitchesOnThePressAndItsFramesRunOnWhileOff) {
  Tap(kWallScreen);
  EXPECT_EQ(g_jobCentreAnimOn, 0);
  EXPECT_EQ(g_scenePanel, 0);
  for (int32_t frame = 1; frame <= 9; ++frame) {
    g_sceneAnimTimer2 = 5;
    RunJobCentreScene();
    EXPECT_EQ(g_sceneAnimFrame2, frame % 8);
    EXPECT_EQ(g_sceneAnimTimer2, 0);
  }
  // Neither a new game nor a new entry switches it on again.
  ResetGameState();
  g_sceneId = SceneJobCentre;
  g_sceneLoaded = 0;
  RunJobCentreScene();
  EXPECT_EQ(g_jobCentreAnimOn, 0);
  Tap(kWallScreen);
  EXPECT_EQ(g_jobCentreAnimOn, 1);
  // While the panel is open the hall's places do nothing.
  g_scenePanel = 1;
  Tap(kWallScreen);
  EXPECT_EQ(g_jobCentreAnimOn, 1);
}

TEST_F(JobCentreTest, AHireQuestionThatVanishedGivesThePanelBack) {
  OpenGroupB();
  for (const auto& [dialog, after] : {std::pair{0, 0}, {DialogModalLock, 1}, {DialogHireConfirm, 1}}) {
    g_subPanelOpen = 1;
    g_openDialog = dialog;
    RunJobCentreScene();
    EXPECT_EQ(g_subPanelOpen, after) << dialog;
  }
}

// The laptop's buttons where its table puts them.
const support::Spot kStaffApp = support::ControlSpot(SceneLaptop, "the staff application");
const support::Spot kTab1 = support::ControlSpot(SceneLaptop, "the page's tab 1");
const support::Spot kTab3 = support::ControlSpot(SceneLaptop, "the page's tab 3");
const support::Spot kLeftPage = support::ControlSpot(SceneLaptop, "the left page button");
const support::Spot kRightPage = support::ControlSpot(SceneLaptop, "the right page button");

// ---- the personnel office ----

// The office's buttons where its table puts them, and the OK of the dialogs' strip.
const support::Spot kBonusButton = support::ControlSpot(ScenePersonnelOffice, "the bonus button"),
                    kHolidayButton = support::ControlSpot(ScenePersonnelOffice, "the holiday button"),
                    kNoticeButton = support::ControlSpot(ScenePersonnelOffice, "the notice button");
const support::Spot kPlus = support::ControlSpot(ScenePersonnelOffice, "the amount's plus"),
                    kMinus = support::ControlSpot(ScenePersonnelOffice, "the amount's minus"),
                    kOk = support::ControlSpot(kDialogLayout, "the notice's OK");
constexpr support::Spot kOfficeTabC = support::Middle(kStaffTabs[2].area);

class PersonnelOfficeTest : public StaffTest, protected support::SceneMouse<RunPersonnelOfficeScene> {
 protected:
  void SetUp() override {
    StaffTest::SetUp();
    g_sceneId = ScenePersonnelOffice;
    g_sceneLoaded = 0;
    Point({5, 5});
    RunPersonnelOfficeScene();
    MakeEmployee(StaffGroupA, 4, 15);
    MakeEmployee(StaffGroupA, 9, 40);
    g_money = 1000;
    Point({5, 5});
    RunPersonnelOfficeScene();
  }
};

TEST_F(PersonnelOfficeTest, ABonusOfFiveHundredLiftsTheMoodAndIsBookedInFull) {
  ASSERT_EQ(g_scratchC, 4);
  Click(kBonusButton);
  ASSERT_EQ(g_sceneTab, 1);
  EXPECT_EQ(g_bonusAmount, 0);
  Hold(kPlus, 29);  // 50 at once, then from the twenty-first frame 50 a frame
  EXPECT_EQ(g_bonusAmount, 500);
  Click(kOk);
  EXPECT_EQ(g_sceneTab, 0);
  EXPECT_EQ(Person(StaffGroupA, 4).mood, 65);
  EXPECT_EQ(g_money, 500);
  EXPECT_EQ(g_runningAccounts[AccountOtherExpenses], 500);
  EXPECT_EQ(Person(StaffGroupA, 9).mood, 40);
}

TEST_F(PersonnelOfficeTest, PlusAndMinusRepeatFromTheTwentiethFrameWithinTheirBounds) {
  Click(kBonusButton);
  const struct {
    int frames;
    int32_t amount;
  } plus[] = {{1, 50}, {20, 50}, {21, 100}, {22, 150}, {39, 1000}, {60, 1000}};
  for (const auto& c : plus) {
    g_bonusAmount = 0;
    Hold(kPlus, c.frames);
    EXPECT_EQ(g_bonusAmount, c.amount) << c.frames << " frames";
  }
  g_bonusAmount = 150;
  Hold(kMinus, 40);
  EXPECT_EQ(g_bonusAmount, 0);
  g_bonusAmount = 1000;
  Hold(kPlus, 1);
  EXPECT_EQ(g_bonusAmount, 1000);
}

TEST_F(PersonnelOfficeTest, AFullBonusCapsTheMoodAndIsPaidAtAnyBalance) {
  Person(StaffGroupA, 4).mood = 95;
  g_money = -5000;
  Click(kBonusButton);
  Hold(kPlus, 39);
  Click(kOk);
  EXPECT_EQ(Person(StaffGroupA, 4).mood, 100);
  EXPECT_EQ(g_money, -6000);
  EXPECT_EQ(g_runningAccounts[AccountOtherExpenses], 1000);
  // A right press cancels unpaid, and only the next one leaves.
  Click(kBonusButton);
  Hold(kPlus, 1);
  RightPress(kHall);
  EXPECT_EQ(g_sceneTab, 0);
  EXPECT_EQ(g_sceneId, ScenePersonnelOffice);
  EXPECT_EQ(g_money, -6000);
  RightPress(kHall);
  EXPECT_EQ(g_sceneId, SceneOffice);
}

// The bonus and the holiday panel end at the status bar: a right press above it cancels the panel,
// one on a letter in the mailbox throws the letter away and the panel stays.
TEST_F(PersonnelOfficeTest, TheBonusAndHolidayPanelsLeaveTheStatusBarItsRightPress) {
  const struct {
    const char* name;
    support::Spot button;
    int32_t* open;
  } panels[] = {{"bonus", kBonusButton, &g_sceneTab}, {"holiday", kHolidayButton, &g_subPanelOpen}};
  for (const auto& panel : panels) {
    for (const support::RightPressPlace& c : support::RightPressPlaces()) {
      SCOPED_TRACE(std::string(panel.name) + " panel, " + c.name);
      g_sceneTab = 0;
      g_subPanelOpen = 0;
      Click(panel.button);
      ASSERT_EQ(*panel.open, 1);
      g_mailbox[0] = {1, 26};
      RightPressThenMailbox(c.at);
      EXPECT_EQ(*panel.open, c.sceneTakesIt ? 0 : 1);
      EXPECT_EQ(g_mailbox[0].used, c.throwsTheLetterAway ? 0 : 1);
      EXPECT_EQ(g_openLetter, 0);
      EXPECT_EQ(g_sceneId, ScenePersonnelOffice);
      EXPECT_EQ(g_money, 1000) << "nothing is paid";
    }
  }
}

TEST_F(PersonnelOfficeTest, AHolidayOfTenDaysAndNoSecondWhileItRuns) {
  Click(kHolidayButton);
  ASSERT_EQ(g_subPanelOpen, 1);
  Hold(kPlus, 29);
  EXPECT_EQ(g_holidayDays, 10);
  Click(kOk);
  EXPECT_EQ(g_subPanelOpen, 0);
  EXPECT_EQ(Person(StaffGroupA, 4).mood, 45);
  EXPECT_EQ(Person(StaffGroupA, 4).holidayDaysLeft, 10);
  Click(kHolidayButton);
  EXPECT_EQ(g_subPanelOpen, 0);
  EXPECT_EQ(g_openDialog, 0);
  // Thirty days at most; confirming 0 days only closes.
  Click(kNextPage);
  ASSERT_EQ(g_scratchC, 9);
  Click(kHolidayButton);
  Hold(kPlus, 60);
  EXPECT_EQ(g_holidayDays, 30);
  Hold(kMinus, 60);
  Click(kOk);
  EXPECT_EQ(Person(StaffGroupA, 9).mood, 40);
  EXPECT_EQ(Person(StaffGroupA, 9).holidayDaysLeft, 0);
}

TEST_F(PersonnelOfficeTest, WorkOnTheScheduleRefusesHolidayAndNotice) {
  const struct {
    int32_t work;
    support::Spot button;
    int32_t dialog;
  } cases[] = {{7, kHolidayButton, DialogHolidayRefused},
               {7, kNoticeButton, DialogEmployeeBusy},
               {0, kNoticeButton, DialogFireConfirm}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.dialog);
    Person(StaffGroupA, 4).schedule[0] = c.work;
    g_holidayDays = 0;
    g_popupClick = 5;
    Click(c.button);
    EXPECT_EQ(g_openDialog, c.dialog);
    EXPECT_EQ(g_sceneTab, 2);
    EXPECT_EQ(g_popupClick, 0);
    EXPECT_EQ(g_subPanelOpen, 0);
    EXPECT_EQ(c.dialog == DialogHolidayRefused ? g_holidayDays : g_personToDismiss, 4) << "the person refused";
    // While it is pending tabs and paging do nothing.
    Click(kNextPage);
    Tap(kOfficeTabC);
    EXPECT_EQ(g_scenePage, 0);
    EXPECT_EQ(g_scenePanel, StaffGroupA);
    g_openDialog = 0;  // gone unanswered: the list comes back
    RunPersonnelOfficeScene();
    EXPECT_EQ(g_sceneTab, 0);
  }
  // Yes to notice dismisses the person and the list starts again at its first employee.
  Person(StaffGroupA, 4).schedule[0] = 0;
  Click(kNextPage);
  ASSERT_EQ(g_scratchC, 9);
  Click(kNoticeButton);
  ASSERT_EQ(g_openDialog, DialogFireConfirm);
  AnswerDialog(kYesX);
  EXPECT_EQ(Person(StaffGroupA, 9).employed, 0);
  EXPECT_EQ(Person(StaffGroupA, 9).mood, 100);
  EXPECT_EQ(g_scenePage, 0);
  // Notice over nobody records the candidate and opens nothing.
  Tap(kOfficeTabC);
  Click(kNoticeButton);
  EXPECT_EQ(g_personToDismiss, 100);
  EXPECT_EQ(g_openDialog, 0);
  EXPECT_EQ(g_sceneTab, 0);
}

TEST_F(PersonnelOfficeTest, APanelWhosePersonQuitsUnderItClosesUnpaid) {
  Click(kBonusButton);
  Hold(kPlus, 30);
  Person(StaffGroupA, 4).employed = 0;  // quits at a low mood while the panel is open
  Point({5, 5});
  RunPersonnelOfficeScene();
  EXPECT_EQ(g_sceneTab, 0);
  Click(kOk);
  EXPECT_EQ(g_money, 1000);
  EXPECT_EQ(g_runningAccounts[AccountOtherExpenses], 0);
  EXPECT_EQ(Person(StaffGroupA, 4).mood, 15);

  ASSERT_EQ(g_scratchC, 9);
  Click(kHolidayButton);
  Hold(kPlus, 5);
  Person(StaffGroupA, 9).employed = 0;
  Click(kOk);
  EXPECT_EQ(g_subPanelOpen, 0);
  EXPECT_EQ(Person(StaffGroupA, 9).holidayDaysLeft, 0);
  EXPECT_EQ(Person(StaffGroupA, 9).mood, 40);
}

TEST_F(PersonnelOfficeTest, AnOpenPanelLocksTheListAndAnItemInHandKeepsThePlayerIn) {
  Click(kBonusButton);
  Tap(kOfficeTabC);
  Click(kNextPage);
  Click(kClose);
  EXPECT_EQ(g_scenePanel, StaffGroupA);
  EXPECT_EQ(g_scenePage, 0);
  EXPECT_EQ(g_sceneId, ScenePersonnelOffice);
  RightPress(kHall);
  g_carriedItem = ItemLicence;
  RightPress(kHall);
  EXPECT_EQ(g_sceneId, ScenePersonnelOffice);
  g_carriedItem = ItemNone;
  RightPress(kStatusBar);
  EXPECT_EQ(g_sceneId, ScenePersonnelOffice);
  Click(kClose);
  EXPECT_EQ(g_sceneId, SceneOffice);
}

// ---- the laptop's staff sheets ----

class StaffAppTest : public StaffTest, protected support::SceneMouse<RunLaptopScene> {
 protected:
  void SetUp() override {
    StaffTest::SetUp();
    g_sceneId = SceneLaptop;
    g_sceneLoaded = 0;
    Point({5, 5});
    RunLaptopScene();
    Tap(kStaffApp);  // the staff application
    ASSERT_EQ(g_scenePanel, 3);
    for (int32_t i : {3, 40, 77}) MakeEmployee(StaffGroupC, i, 50);
  }
};

TEST_F(StaffAppTest, TabCShowsItsEmployeesPageByPage) {
  Tap(kTab3);
  EXPECT_EQ(g_sceneTab, StaffGroupC);
  Point({5, 5});
  RunLaptopScene();
  EXPECT_EQ(g_scratchC, 3);
  EXPECT_EQ(g_scratchB, 3);
  for (int32_t expected : {40, 77, 77}) {
    Click(kRightPage);
    EXPECT_EQ(g_scratchC, expected);
  }
  Click(kLeftPage);
  EXPECT_EQ(g_scratchC, 40);
  Tap(kTab3);  // the tab shown returns to its first employee
  EXPECT_EQ(g_scenePage, 0);
  Tap(kTab1);  // nobody employed in group A: no sheet
  EXPECT_FALSE(StaffPersonPasses(StaffGroupA, g_scratchC, StaffFilter::Employee));
  Click(kRightPage);
  EXPECT_EQ(g_scenePage, 0);
}

// ---- the monthly roll ----

TEST_F(StaffTest, TheMonthsRollDrawsPersonByPersonAcrossTheGroupsForNonEmployeesOnly) {
  for (int32_t g = StaffGroupA; g <= StaffGroupC; ++g) {
    for (int32_t i = 0; i <= 101; ++i) {
      Person(g, i).jobMarketRoll = 9;
      Person(g, i).unhappyNoticeSent = 1;
    }
  }
  MakeEmployee(StaffGroupA, 1, 50);
  MakeEmployee(StaffGroupC, 1, 50);
  MakeEmployee(StaffGroupB, 2, 50);
  Person(StaffGroupA, 1).jobMarketRoll = 1;
  g_randomState = 12345;
  // The draws the month takes, in the order A1, B1, C1, A2, ... over those not employed.
  std::vector<int32_t> draws;
  for (int n = 0; n < 297; ++n) draws.push_back(GameRand() % 11);
  const uint32_t after = g_randomState;
  g_randomState = 12345;
  g_sceneId = SceneJobCentre;
  g_scenePage = 2;
  ResetStaffMonth();
  EXPECT_EQ(g_randomState, after) << "one draw per person not employed";
  EXPECT_EQ(g_loopI, 101);
  EXPECT_EQ(g_scenePage, 0);
  // Where each person's draw would stand if the groups were rolled one after another.
  int32_t groupOrder[3][101] = {};
  int32_t n = 0;
  for (int32_t g = StaffGroupA; g <= StaffGroupC; ++g) {
    for (int32_t i = 1; i <= 100; ++i) groupOrder[g][i] = Person(g, i).employed == 1 ? -1 : n++;
  }
  size_t next = 0;
  bool orderShows = false;  // some roll differs from what the group-by-group order would give
  for (int32_t i = 1; i <= 100; ++i) {
    for (int32_t g = StaffGroupA; g <= StaffGroupC; ++g) {
      const PersonRecord& p = Person(g, i);
      EXPECT_EQ(p.unhappyNoticeSent, 0);
      if (p.employed == 1) {
        EXPECT_EQ(p.jobMarketRoll, 0) << g << "/" << i;
        continue;
      }
      EXPECT_EQ(p.jobMarketRoll, draws[next]) << g << "/" << i;
      if (draws[static_cast<size_t>(groupOrder[g][i])] != draws[next]) orderShows = true;
      ++next;
    }
  }
  EXPECT_EQ(next, draws.size());
  EXPECT_TRUE(orderShows);
  for (int32_t g = StaffGroupA; g <= StaffGroupC; ++g) {
    EXPECT_EQ(Person(g, 0).jobMarketRoll, 9);
    EXPECT_EQ(Person(g, 101).jobMarketRoll, 9);
  }
  // Out of the job centre the page stays.
  g_sceneId = SceneOffice;
  g_scenePage = 2;
  ResetStaffMonth();
  EXPECT_EQ(g_scenePage, 2);
}

}  // namespace
