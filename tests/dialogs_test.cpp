// The dialog manager in process: the buttons of the notices and questions with what each writes,
// the development desks, the rooms of the company building, the discard box and the pin board.
#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "clock/clock.h"
#include "clock/letters.h"
#include "clock/shares.h"
#include "clock/statements.h"
#include "concept/concept.h"
#include "development/development.h"
#include "dialogs/dialog_table.h"
#include "dialogs/dialogs.h"
#include "engine/input.h"
#include "engine/pointer.h"
#include "engine/random.h"
#include "engine/scene_ids.h"
#include "engine/scene_values.h"
#include "engine/startup.h"
#include "engine/surfaces.h"
#include "engine/text.h"
#include "market/market.h"
#include "office/office.h"
#include "rivals/rivals.h"
#include "state/newgame.h"
#include "state/production_rules.h"
#include "state/records.h"
#include "state/save_blocks.h"
#include "state/save_file.h"
#include "street/street.h"
#include "tests/support/drawing_support.h"
#include "tests/support/scene_mouse.h"
#include "tests/support/test_support.h"

namespace {

// Every persisted int of the game state, in file order.
std::vector<int32_t> StateWords() {
  // Blocks are read as 4-byte ints and laid end to end, so a word's place in the result is its
  // block's start plus its index. ChangedSince walks the table the same way and relies on that
  // order.
  std::vector<int32_t> words;
  const SaveBlock* blocks = SaveBlockTable();
  for (int i = 0; i < kSaveBlockCount; ++i) {
    const auto* p = static_cast<const int32_t*>(blocks[i].address);
    // The division drops a remainder shorter than an int; ChangedSince and WordName use the same
    // division, so the three agree on which words exist.
    words.insert(words.end(), p, p + blocks[i].bytes / 4);
  }
  return words;
}

// The persisted ints that differ from a snapshot of StateWords, but the surface of the last
// drawing, which every picture sets.
std::set<const int32_t*> ChangedSince(const std::vector<int32_t>& before) {
  std::set<const int32_t*> changed;
  const SaveBlock* blocks = SaveBlockTable();
  // Runs on across the blocks and is never reset, since `before` is one flat list; `w` alone
  // starts again at each block.
  size_t k = 0;
  for (int i = 0; i < kSaveBlockCount; ++i) {
    const auto* p = static_cast<const int32_t*>(blocks[i].address);
    for (int w = 0; w < blocks[i].bytes / 4; ++w, ++k) {
      // The set holds addresses of the live globals, not values, so a test can compare it directly
      // with a set of `&g_...` expressions.
      if (p[w] != before[k] && p + w != &g_blitSurfaceId) changed.insert(p + w);
    }
  }
  return changed;
}

// "block[word]" of a persisted int, for messages.
std::string WordName(const int32_t* p) {
  // Finds the word by comparing addresses over the whole table, which is slow but runs only when a
  // check has failed. The second int of a block is named with [1].
  const SaveBlock* blocks = SaveBlockTable();
  for (int i = 0; i < kSaveBlockCount; ++i) {
    const auto* first = static_cast<const int32_t*>(blocks[i].address);
    for (int w = 0; w < blocks[i].bytes / 4; ++w) {
      if (first + w == p) return std::string(blocks[i].name) + "[" + std::to_string(w) + "]";
    }
  }
  return "an int outside the save";
}

// The addresses of `count` ints from `first`.
void AddInts(std::set<const int32_t*>* set, const void* first, int count) {
  // The cast makes the step one int whatever the record's fields are, so a count of 101 covers the
  // first 101 ints of a concept record.
  for (int i = 0; i < count; ++i) set->insert(static_cast<const int32_t*>(first) + i);
}

// Fills `count` ints from `first` with non-zero values, so that clearing them shows.
void FillInts(void* first, int count, int32_t base) {
  // The values run from base to base + count - 1, so a caller must pick a base that keeps zero out
  // of that run. Base 500 with 35 ints gives 500 to 534, and the tests look for such exact numbers
  // later.
  for (int i = 0; i < count; ++i) static_cast<int32_t*>(first)[i] = base + i;
}

// Each test starts on a zeroed game in the options scene. The mouse helper is bound to
// UpdateModalDialog, so Frame and Click drive the dialog code; in the click state 1 is a press and
// 2 a release. Popups with another update function have to be called directly.
class DialogTest : public support::EngineTest, protected support::PopupMouse<UpdateModalDialog> {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // Comes before the assignments below because the scene fields are part of the persisted state
    // and would be wiped again.
    support::ZeroPersistedState();
    g_sceneId = SceneOptions;
    g_sceneLoaded = 1;
    // Starts fast so that the drop to the normal speed, which a posted letter causes, can be seen.
    g_framesPerClockStep = kFastFramesPerClockStep;
    g_noEventSlowdown = 0;
    // The rooms' slot and discard slots 2 to 6 are not in the save blocks, so zeroing the
    // persisted state does not reach them and they are emptied by hand.
    g_objectDialogItem = 0;
    EmptyUnsavedDiscardSlots();
    g_pinBoardLine = 0;
    g_nameTextColour = 0;
  }
  void TearDown() override {
    // Emptied on the way out as well, so a tool or an item left by a failed test does not stay
    // behind in the globals.
    g_objectDialogItem = 0;
    EmptyUnsavedDiscardSlots();
    g_pinBoardLine = 0;
    EngineTest::TearDown();
  }

  support::TempFolder dir_;  // no text files: the dialogs draw no text and work as usual
};

// The question's yes and no where the dialogs' table puts them; the notice's OK is pressed where
// the yes is.
const support::Spot kYes = support::ControlSpot(kDialogLayout, "the question's yes");
// Yes and no share one row, so a single y serves both. These are initialised from kYes at start-up
// and in order of definition within the file, so kYes has to stay above them, and kActions, which
// copies them, below.
const int32_t kYesX = kYes.x, kNoX = support::ControlSpot(kDialogLayout, "the question's no").x, kButtonY = kYes.y;

// ---- buttons ----

TEST_F(DialogTest, ButtonsActOnTheReleaseInsideTheirEdges) {
  // One press and release at the same pixel, with the state expected after it.
  struct Case {
    int32_t dialog;
    int32_t x, y;
    int32_t open;      // the dialog open afterwards
    int32_t quitting;  // the quit question's yes acted
  };
  // Each edge is tried one pixel outside and on the last pixel inside; both ends belong to the
  // button. No therefore spans 57 pixels (388 to 444), yes 57 (469 to 525) and OK only 56 (469 to
  // 524), which is why x 525 answers the question but misses on the notice.
  const Case cases[] = {
      // No: x 388..444, y 279..308.
      {DialogQuitProgram, 387, 300, DialogQuitProgram, 0},
      {DialogQuitProgram, 388, 300, 0, 0},
      {DialogQuitProgram, 444, 300, 0, 0},
      {DialogQuitProgram, 445, 300, DialogQuitProgram, 0},
      // Yes: x 469..525.
      {DialogQuitProgram, 468, 300, DialogQuitProgram, 0},
      {DialogQuitProgram, 469, 300, 0, 1},
      {DialogQuitProgram, 525, 300, 0, 1},
      {DialogQuitProgram, 526, 300, DialogQuitProgram, 0},
      {DialogQuitProgram, 500, 278, DialogQuitProgram, 0},
      {DialogQuitProgram, 500, 279, 0, 1},
      {DialogQuitProgram, 500, 308, 0, 1},
      {DialogQuitProgram, 500, 309, DialogQuitProgram, 0},
      // OK: x 469..524, one pixel short of yes.
      {DialogNoLoan, 468, 300, DialogNoLoan, 0},
      {DialogNoLoan, 469, 300, 0, 0},
      {DialogNoLoan, 524, 300, 0, 0},
      {DialogNoLoan, 525, 300, DialogNoLoan, 0},
      {DialogNoLoan, 500, 278, DialogNoLoan, 0},
      {DialogNoLoan, 500, 308, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.dialog) + " at " + std::to_string(c.x) + "," + std::to_string(c.y));
    g_openDialog = c.dialog;
    // The yes of an earlier case leaves this at 1, which would fail the next case that expects 0.
    g_quitRequested = 0;
    Frame({c.x, c.y}, 1);
    EXPECT_EQ(g_openDialog, c.dialog) << "a press only shows the pressed picture";
    Frame({c.x, c.y}, 2);
    EXPECT_EQ(g_openDialog, c.open);
    EXPECT_EQ(g_quitRequested, c.quitting);
    // A button that acts takes the release, so the state is 0; a miss leaves the 2 in place.
    // Whether the dialog closed tells the two apart.
    EXPECT_EQ(g_popupClick, c.open == 0 ? 0 : 2);
  }
  g_quitRequested = 0;
}

// x 600 lies to the right of yes, which ends at 525, and the height is unchanged, so only the
// place of the release can make the difference.
TEST_F(DialogTest, APressInsideAndAReleaseOutsideDoNothing) {
  g_openDialog = DialogQuitProgram;
  Frame({kYesX, kButtonY}, 1);
  Frame({600, kButtonY}, 2);
  EXPECT_EQ(g_openDialog, DialogQuitProgram);
  EXPECT_EQ(g_quitRequested, 0);
}

// A dialog opened during the scene handler meets the release of the click that opened it, unless
// the opener cleared it.
TEST_F(DialogTest, AReleaseLeftFromTheOpeningFrameCounts) {
  // No press comes first: the button looks only at a release inside its edges and does not
  // remember where the press was. This is why an opener has to clear the click, as OpenDialog
  // does.
  g_openDialog = DialogQuitProgram;
  Frame({kYesX, kButtonY}, 2);
  EXPECT_EQ(g_openDialog, 0);
  EXPECT_EQ(g_quitRequested, 1);
  g_quitRequested = 0;
}

// OpenDialog reports a refusal by returning false and leaves g_openDialog as it was. The lock
// counts as an open dialog here, although it has no buttons to close it.
TEST_F(DialogTest, OpenersNeverReplaceAnOpenDialog) {
  g_openDialog = DialogModalLock;
  EXPECT_FALSE(OpenDialog(DialogRoomOccupied));
  EXPECT_EQ(g_openDialog, DialogModalLock);
  g_openDialog = DialogNoLoan;
  EXPECT_FALSE(OpenDialog(DialogSabotageRoomA));
  EXPECT_EQ(g_openDialog, DialogNoLoan);
  g_openDialog = 0;
  EXPECT_TRUE(OpenDialog(DialogSabotageRoomA));
  EXPECT_EQ(g_openDialog, DialogSabotageRoomA);
}

// The press or release that opens a dialog is the opener's: the dialog, run later in the frame
// with the pointer on its OK, stays open. A refused opening leaves the state to the open dialog.
TEST_F(DialogTest, OpenDialogTakesTheClickThatOpenedIt) {
  // Both a press and a release may open a dialog, so each is tried as the opening click.
  for (const int32_t state : {1, 2}) {
    SCOPED_TRACE(state);
    g_openDialog = 0;
    g_popupClick = state;
    ASSERT_TRUE(OpenDialog(DialogNoLoan));
    EXPECT_EQ(g_popupClick, 0);
    g_mouseX = kYesX;
    g_mouseY = kButtonY;
    // Called directly, as Frame would set a click state of its own and hide the 0 that OpenDialog
    // left.
    UpdateModalDialog();
    EXPECT_EQ(g_openDialog, DialogNoLoan);
    // The click is put back so that the refused call has something it could wrongly clear.
    g_popupClick = state;
    EXPECT_FALSE(OpenDialog(DialogRoomOccupied));
    EXPECT_EQ(g_popupClick, state);
  }
  g_openDialog = 0;
  g_popupClick = 0;
}

TEST_F(DialogTest, ANumberWithoutADialogIsClosedAtOnce) {
  // 7, 10 and 22 are gaps in the dialog table, 41 is one past its last number and 999 is far
  // beyond it. Closing such a number keeps the game from being stuck behind a dialog that nobody
  // draws.
  for (int32_t id : {7, 10, 22, 41, 999}) {
    g_openDialog = id;
    Frame({0, 0}, 0);
    EXPECT_EQ(g_openDialog, 0) << id;
  }
  // The exception: even a release on the place of the yes button must not close the lock, which
  // only its owner may lift.
  g_openDialog = DialogModalLock;
  Frame({kYesX, kButtonY}, 2);
  EXPECT_EQ(g_openDialog, DialogModalLock) << "the lock is its owner's";
}

TEST_F(DialogTest, TheTableHasEveryDialogOnceInIncreasingNumber) {
  // The whole list is compared, so a missing, doubled or misplaced row fails. A new dialog needs
  // its number added here in increasing order.
  const std::vector<int32_t> expected = {1,  2,  3,  4,  5,  6,  8,  9,  11, 12, 13, 14, 15, 16, 17, 18,
                                         19, 20, 23, 26, 29, 30, 31, 32, 33, 34, 35, 36, 37, 38, 39, 40};
  std::vector<int32_t> ids;
  for (const DialogRow& row : DialogTable()) ids.push_back(row.id);
  EXPECT_EQ(ids, expected);
}

// ---- what each button writes ----

struct ActionCase {
  const char* name;
  int32_t dialog;
  int32_t x;  // kYesX (yes or OK) or kNoX
  // May be null; the button then works on the zeroed state alone.
  void (*setUp)();
  // A field shows as written only if its value differs afterwards, so the set-up must give each
  // listed field a value other than the one the button writes. The mood starts at 40, for
  // instance, because the dismissal sets it to 100.
  std::set<const int32_t*> (*writes)();  // besides g_openDialog and g_popupClick
};

// Serves both staff questions: person 5 of group B is employed and up for dismissal, person 7 of
// group C is not employed and up for hiring. The panel, tab, page and holiday values are non-zero
// so that a reset of them shows.
void StaffSetUp() {
  g_scenePanel = 1;
  g_personToDismiss = 5;
  g_sceneTab = 2;
  g_personToHire = 7;
  g_scenePage = 3;
  g_subPanelOpen = 1;
  g_holidayDays = 9;
  // The whole record is cleared first because one test runs this set-up twice without zeroing the
  // state between.
  g_groupBPersons[5] = {};
  g_groupBPersons[5].employed = 1;
  g_groupBPersons[5].mood = 40;
  // A dismissal is expected to leave this roll alone, while a hiring sets the hired person's roll
  // to 0; both start at 1 so that either mistake shows.
  g_groupBPersons[5].jobMarketRoll = 1;
  g_groupCPersons[7] = {};
  g_groupCPersons[7].jobMarketRoll = 1;
  g_groupCPersons[7].mood = 40;
}

// The accounts start at 7 and 11 rather than 0, so a booking that replaced the balance instead of
// adding to it would be noticed.
void MachineSetUp() {
  g_selectedProductionLine = 1;
  g_productionLines[1].machines = 2;
  g_money = 150000;
  g_runningAccounts[AccountMachines] = 7;
  g_runningAccounts[AccountOtherIncome] = 11;
}

// Fills the project's concept, plan and game and two employed people's schedules with non-zero
// numbers, so that an abort which misses one int fails. The set-up takes person 3 of group A and
// person 100 of group C, the highest valid person number.
void ProjectSetUp() {
  g_projectState = ProjectInDevelopment;
  g_projectConcept = 6;
  g_currentGame = 12;
  g_sceneLoaded = 1;
  FillInts(&g_concepts[6], 101, 1);
  // 170 ints are the plan's full record: 135 before the reserved tail and 35 in it. Int n holds n
  // + 1, so int 150 holds 151, which a later check looks for.
  FillInts(&g_conceptPlans[6], 170, 1);
  FillInts(&g_games[12], 201, 1);
  g_groupAPersons[3].employed = 1;
  FillInts(g_groupAPersons[3].schedule, 30, 1);
  g_groupCPersons[100].employed = 1;
  FillInts(g_groupCPersons[100].schedule, 30, 1);
  FillInts(g_groupBPersons[7].schedule, 30, 1);  // not employed: kept
}

// The table is built once at start-up; the set-ups and write lists are functions that run per row.
// Fields that a row sets up but does not list are checked too, since any change outside the list
// fails.
const ActionCase kActions[] = {
    {"dismissal, yes", DialogFireConfirm, kYesX, StaffSetUp,
     [] {
       // Yes changes the page as well as the tab, where no changes only the tab. The job market
       // roll of the dismissed person is left out because it must stay.
       return std::set<const int32_t*>{&g_groupBPersons[5].employed, &g_groupBPersons[5].mood, &g_scenePage,
                                       &g_sceneTab};
     }},
    {"dismissal, no", DialogFireConfirm, kNoX, StaffSetUp, [] { return std::set<const int32_t*>{&g_sceneTab}; }},
    {"hiring, yes", DialogHireConfirm, kYesX, StaffSetUp,
     [] {
       return std::set<const int32_t*>{&g_groupCPersons[7].employed, &g_groupCPersons[7].jobMarketRoll, &g_scenePage,
                                       &g_subPanelOpen};
     }},
    {"hiring, no", DialogHireConfirm, kNoX, StaffSetUp, [] { return std::set<const int32_t*>{&g_subPanelOpen}; }},
    {"busy person, OK", DialogEmployeeBusy, kYesX, StaffSetUp, [] { return std::set<const int32_t*>{&g_sceneTab}; }},
    {"holiday refused, OK", DialogHolidayRefused, kYesX, StaffSetUp,
     [] {
       return std::set<const int32_t*>{&g_sceneTab, &g_holidayDays};
     }},
    {"buy a machine, yes", DialogBuyMachine, kYesX, MachineSetUp,
     [] {
       return std::set<const int32_t*>{&g_productionLines[1].machines, &g_money, &g_runningAccounts[AccountMachines]};
     }},
    {"buy a machine, no", DialogBuyMachine, kNoX, MachineSetUp, [] { return std::set<const int32_t*>{}; }},
    {"sell a machine, yes", DialogSellMachine, kYesX, MachineSetUp,
     [] {
       // The proceeds go to the other income account; the account that a purchase is booked to
       // must not move on a sale.
       return std::set<const int32_t*>{&g_productionLines[1].machines, &g_money,
                                       &g_runningAccounts[AccountOtherIncome]};
     }},
    {"quit, yes", DialogQuitProgram, kYesX, nullptr, [] { return std::set<const int32_t*>{&g_quitRequested}; }},
    {"back to the title, yes", DialogQuitToTitle, kYesX, [] { g_money = 5000; },
     [] {
       // The money set to 5000 is not listed: going back to the title leaves the running game's
       // state in place.
       return std::set<const int32_t*>{&g_sceneId, &g_sceneLoaded};
     }},
    {"back to the title, no", DialogQuitToTitle, kNoX, nullptr, [] { return std::set<const int32_t*>{}; }},
    {"discard the concept, yes", DialogDiscardConcept, kYesX,
     [] {
       g_editedConcept = 4;
       g_conceptPage = 2;
       FillInts(&g_concepts[4], 101, 1);
       FillInts(&g_conceptPlans[4], 170, 1);
     },
     [] {
       std::set<const int32_t*> s{&g_conceptPage};
       AddInts(&s, &g_concepts[4], 101);
       // Discarding clears all 170 ints of the plan, tail included, unlike the abort below, which
       // stops after 150.
       AddInts(&s, &g_conceptPlans[4], 170);
       return s;
     }},
    {"abort, yes", DialogAbortProject, kYesX, ProjectSetUp,
     [] {
       // The number in g_currentGame is not listed: the abort empties the record of game 12 but
       // goes on pointing at it.
       std::set<const int32_t*> s{&g_projectState, &g_projectConcept, &g_sceneLoaded};
       AddInts(&s, &g_concepts[6], 101);
       AddInts(&s, &g_conceptPlans[6], 150);  // the plan's own 150 ints; its tail stays
       // Only the schedules of employed people are cleared, so person 7 of group B, who is not
       // employed, is missing from this list.
       AddInts(&s, g_groupAPersons[3].schedule, 30);
       AddInts(&s, g_groupCPersons[100].schedule, 30);
       AddInts(&s, &g_games[12], 201);
       return s;
     }},
    {"abort, no", DialogAbortProject, kNoX, ProjectSetUp, [] { return std::set<const int32_t*>{}; }},
    // The day change finished the project while the question stood open: yes only closes.
    {"abort of a finished project", DialogAbortProject, kYesX,
     [] {
       // Starts from the same filled records as the real abort, so any clearing that still took
       // place would show as an extra write.
       ProjectSetUp();
       g_projectState = ProjectFinished;
     },
     [] { return std::set<const int32_t*>{}; }},
    {"a notice that only closes", DialogNotEnoughMoney, kYesX, StaffSetUp, [] { return std::set<const int32_t*>{}; }},
};

TEST_F(DialogTest, EachButtonWritesExactlyItsFields) {
  for (const ActionCase& c : kActions) {
    SCOPED_TRACE(c.name);
    // Every row begins from zero, because the set-ups fill only their own fields and would
    // otherwise see what earlier rows left.
    support::ZeroPersistedState();
    // Set again for each row, as the zeroing and the row that goes back to the title both change
    // the scene.
    g_sceneId = SceneOptions;
    g_sceneLoaded = 1;
    if (c.setUp) c.setUp();
    g_openDialog = c.dialog;
    // Taken after the dialog was opened, so that its closing is itself a change; that is why
    // g_openDialog is added to the expected set below.
    const std::vector<int32_t> before = StateWords();
    Click({c.x, kButtonY});
    EXPECT_EQ(g_openDialog, 0);
    std::set<const int32_t*> expected = c.writes();
    expected.insert(&g_openDialog);
    const std::set<const int32_t*> changed = ChangedSince(before);
    // The sizes alone tell that the sets differ; the two loops after it name the words that are
    // missing or surplus.
    EXPECT_EQ(changed.size(), expected.size());
    for (const int32_t* p : expected) EXPECT_TRUE(changed.count(p)) << "not written: " << WordName(p);
    for (const int32_t* p : changed) EXPECT_TRUE(expected.count(p)) << "written too: " << WordName(p);
  }
  g_quitRequested = 0;
}

TEST_F(DialogTest, TheActionsWriteTheirValues) {
  StaffSetUp();
  g_openDialog = DialogFireConfirm;
  Click({kYesX, kButtonY});
  EXPECT_EQ(g_groupBPersons[5].employed, 0);
  // Dismissal does not keep the old mood of 40 but puts it at 100, whereas the hiring below leaves
  // the mood at 40.
  EXPECT_EQ(g_groupBPersons[5].mood, 100);

  StaffSetUp();
  g_openDialog = DialogHireConfirm;
  Click({kYesX, kButtonY});
  EXPECT_EQ(g_groupCPersons[7].employed, 1);
  EXPECT_EQ(g_groupCPersons[7].jobMarketRoll, 0);
  EXPECT_EQ(g_groupCPersons[7].mood, 40);

  MachineSetUp();
  g_openDialog = DialogBuyMachine;
  Click({kYesX, kButtonY});
  EXPECT_EQ(g_productionLines[1].machines, 3);
  EXPECT_EQ(g_money, 150000 - kMachinePrice);
  EXPECT_EQ(g_runningAccounts[AccountMachines], 7 + kMachinePrice);
  // The sale carries on from the purchase without a new set-up: the line goes from 2 machines to 3
  // and back to 2, while the money keeps the loss between price and resale price.
  g_openDialog = DialogSellMachine;
  Click({kYesX, kButtonY});
  EXPECT_EQ(g_productionLines[1].machines, 2);
  const int32_t afterSale = 150000 - kMachinePrice + kMachineResalePrice;
  EXPECT_EQ(g_money, afterSale);
  EXPECT_EQ(g_runningAccounts[AccountOtherIncome], 11 + kMachineResalePrice);

  g_openDialog = DialogQuitToTitle;
  Click({kYesX, kButtonY});
  EXPECT_EQ(g_sceneId, SceneTitle);
  EXPECT_EQ(g_sceneLoaded, 0);
  EXPECT_EQ(g_money, afterSale) << "the game stays as it is";

  ProjectSetUp();
  g_openDialog = DialogAbortProject;
  Click({kYesX, kButtonY});
  EXPECT_EQ(g_projectState, ProjectNone);
  // Differs from the 1 set before; taking the finished game off the desk leaves the same 2.
  EXPECT_EQ(g_sceneLoaded, 2);
  // The tail begins at int 135, so its entry 14 is int 149, the last one that the abort clears.
  EXPECT_EQ(g_conceptPlans[6].reservedTail[14], 0) << "int 149 of the plan";
  // Entry 15 is int 150 and still holds the 1 + 150 that the set-up gave it.
  EXPECT_EQ(g_conceptPlans[6].reservedTail[15], 151) << "int 150 of the plan is not the project's";
}

// The staff dialogs take their group and person from the opener; values outside the staff write no
// person and draw no name (the name's colour switch is not touched).
TEST_F(DialogTest, AGroupOrPersonOutsideTheStaffWritesAndDrawsNothing) {
  struct Case {
    int32_t group, person;
  };
  // Valid groups run from 0 to 2 and valid persons from 1 to 100. The list tries a group on each
  // side, person 0, which is not a member of the staff, one past the last person and a negative
  // number.
  const Case bad[] = {{-1, 5}, {3, 5}, {1, 0}, {1, 101}, {1, -4}};
  for (const Case& c : bad) {
    SCOPED_TRACE(std::to_string(c.group) + "/" + std::to_string(c.person));
    for (int32_t dialog : {DialogFireConfirm, DialogEmployeeBusy}) {
      support::ZeroPersistedState();
      g_scenePanel = c.group;
      g_personToDismiss = c.person;
      // A value that drawing a name does not leave behind: a drawn name ends with 1, as the last
      // check of this test shows, so a 7 afterwards proves that none was drawn.
      g_nameTextColour = 7;
      g_openDialog = dialog;
      const std::vector<int32_t> before = StateWords();
      Click({kYesX, kButtonY});
      EXPECT_EQ(g_openDialog, 0);
      EXPECT_EQ(g_nameTextColour, 7);
      for (const int32_t* p : ChangedSince(before)) {
        // The buttons may still close the dialog and reset the page and the tab; only writes to a
        // person or any other field would be wrong.
        EXPECT_TRUE(p == &g_openDialog || p == &g_popupClick || p == &g_scenePage || p == &g_sceneTab);
      }
    }
  }
  // The counter-check at the upper limits, group 2 and person 100. Without it the test would also
  // pass if names were never drawn.
  g_scenePanel = 2;
  g_personToDismiss = 100;
  g_openDialog = DialogEmployeeBusy;
  Frame({0, 0}, 0);
  EXPECT_EQ(g_nameTextColour, 1) << "a name was drawn black and then white";
}

// ---- the development desk ----

constexpr int32_t kDeskX = 400, kDeskY = 220;          // the desk area
// One place with three meanings: with a concept on the desk a press starts the project, on the
// empty desk a press closes the dialog, and on the finished game's desk the button waits for the
// release.
constexpr int32_t kButtonX = 400, kDeskButtonY = 345;  // the desk's button

// Gives the fields values that mostly differ from one another, so a copy into the wrong field is
// caught. The plan's cells hold their index + 1 and its tail runs from 500 to 534, far from the
// cell values.
void FillConcept(int slot) {
  ConceptRecord& c = g_concepts[slot];
  for (int i = 0; i < 20; ++i) c.title[i] = 65 + i;
  c.finished = 1;
  c.genre = 7;
  c.subGenres[0] = 3;
  c.subGenres[1] = 11;
  for (int i = 0; i < 4; ++i) c.sliders[i] = i + 1;
  c.licenceId = 82;
  c.platform = 2;
  for (int i = 0; i < 4; ++i) c.extras[i] = i % 2;
  c.levelOptions[1] = 1;
  FillInts(g_conceptPlans[slot].cells, kPlanCellCount, 1);
  FillInts(g_conceptPlans[slot].reservedTail, 35, 500);
}

TEST_F(DialogTest, TheDeskTakesAConceptAndGivesItBack) {
  g_openDialog = DialogDevelopmentDesk;
  // Other items and an empty hand change nothing on the empty desk.
  for (int32_t item : {ItemNone, ItemLicence, ItemFinishedGame, ItemSabotageShare}) {
    // None of these can lie on the development desk, and the hand must keep them after the press.
    g_carriedItem = item;
    g_carriedItemValue = 3;
    Frame({kDeskX, kDeskY}, 1);
    EXPECT_EQ(g_projectState, ProjectNone) << item;
    EXPECT_EQ(g_carriedItem, item);
  }
  g_carriedItem = ItemConcept;
  g_carriedItemValue = 5;
  Frame({kDeskX, kDeskY}, 1);
  EXPECT_EQ(g_projectState, ProjectConceptOnDesk);
  EXPECT_EQ(g_projectConcept, 5);
  EXPECT_EQ(g_carriedItem, ItemNone);
  // The value is cleared along with the item, so no stale concept number stays in the hand.
  EXPECT_EQ(g_carriedItemValue, 0);
  // The press is used up here, so nothing that runs later in the frame can act on it a second
  // time.
  EXPECT_EQ(g_popupClick, 0);
  // A second concept finds the desk taken.
  g_carriedItem = ItemConcept;
  // A different number from the 5 on the desk, so that a swap would show on either side.
  g_carriedItemValue = 8;
  Frame({kDeskX, kDeskY}, 1);
  EXPECT_EQ(g_projectConcept, 5);
  EXPECT_EQ(g_carriedItemValue, 8);
  g_carriedItem = ItemNone;
  g_carriedItemValue = 0;
  Frame({kDeskX, kDeskY}, 2);
  EXPECT_EQ(g_projectState, ProjectConceptOnDesk) << "the desk acts on the press";
  // The same press that laid the concept down takes it back when the hand is empty; the hand's
  // content decides the direction.
  Frame({kDeskX, kDeskY}, 1);
  EXPECT_EQ(g_projectState, ProjectNone);
  EXPECT_EQ(g_carriedItem, ItemConcept);
  EXPECT_EQ(g_carriedItemValue, 5);
  EXPECT_EQ(g_projectConcept, 0);
  EXPECT_EQ(g_openDialog, DialogDevelopmentDesk);
  // The empty desk's button closes it on the press.
  Frame({kButtonX, kDeskButtonY}, 1);
  EXPECT_EQ(g_openDialog, 0);
}

TEST_F(DialogTest, StartCopiesTheConceptIntoTheReservedRecord) {
  FillConcept(5);
  g_currentGame = 40;
  g_games[40].stage = 0;
  // Shows that the start copies field by field and does not clear the record first.
  g_games[40].rating = 17;  // a field the start leaves alone
  // The concept's own tail has 503 at this index, so a copy of the whole plan would replace the
  // 77. Only the cells may be copied.
  g_activePlan.reservedTail[3] = 77;
  g_projectState = ProjectConceptOnDesk;
  g_projectConcept = 5;
  g_openDialog = DialogDevelopmentDesk;
  Frame({kButtonX, kDeskButtonY}, 1);
  EXPECT_EQ(g_openDialog, 0) << "the start acts on the press";
  EXPECT_EQ(g_popupClick, 0);
  EXPECT_EQ(g_projectState, ProjectInDevelopment);
  EXPECT_EQ(g_scenePanel, 1);
  const GameRecord& game = g_games[40];
  for (int i = 0; i < 20; ++i) EXPECT_EQ(game.title[i], 65 + i);
  EXPECT_EQ(game.genre, 7);
  EXPECT_EQ(game.subGenres[0], 3);
  EXPECT_EQ(game.subGenres[1], 11);
  for (int i = 0; i < 4; ++i) EXPECT_EQ(game.sliders[i], i + 1);
  EXPECT_EQ(game.licenceId, 82);
  for (int i = 0; i < 4; ++i) EXPECT_EQ(game.extras[i], i % 2);
  EXPECT_EQ(game.platform, 2);
  EXPECT_EQ(game.levelOptions[0], 0);
  EXPECT_EQ(game.levelOptions[1], 1);
  EXPECT_EQ(game.owner, OwnerPlayer);
  EXPECT_EQ(game.daysLeft, 30);
  EXPECT_EQ(game.rating, 17);
  // The record is filled but not yet marked as taken; that happens when the finished game is
  // lifted from the desk.
  EXPECT_EQ(game.occupied, 0);
  // The concept is flagged rather than erased, since it is still needed until the project ends.
  EXPECT_EQ(g_concepts[5].inDevelopment, 1);
  EXPECT_EQ(g_concepts[5].genre, 7) << "the concept stays in its slot";
  for (int c = 0; c < kPlanCellCount; ++c) EXPECT_EQ(g_activePlan.cells[c], c + 1);
  EXPECT_EQ(g_activePlan.reservedTail[3], 77);
}

// With every record taken the reserved one may be a finished game: the start waits.
TEST_F(DialogTest, StartWritesNoRecordThatIsTaken) {
  FillConcept(5);
  g_currentGame = 300;
  g_games[300].occupied = 1;
  // Differs from genre 7 of the concept, so a start that overwrote the taken record would show.
  g_games[300].genre = 2;
  g_projectState = ProjectConceptOnDesk;
  g_projectConcept = 5;
  g_openDialog = DialogDevelopmentDesk;
  Frame({kButtonX, kDeskButtonY}, 1);
  EXPECT_EQ(g_openDialog, DialogDevelopmentDesk);
  // A refused start changes nothing: the concept stays on the desk and the dialog stays open, and
  // the player can take the concept back.
  EXPECT_EQ(g_projectState, ProjectConceptOnDesk);
  EXPECT_EQ(g_games[300].genre, 2);
  EXPECT_EQ(g_concepts[5].inDevelopment, 0);
}

TEST_F(DialogTest, TheFinishedGameIsTakenIntoTheEmptyHand) {
  FillConcept(5);
  g_currentGame = 40;
  g_games[40].stage = GameStageFinished;
  g_projectState = ProjectFinished;
  g_projectConcept = 5;
  g_sceneLoaded = 1;
  g_openDialog = DialogFinishedGameDesk;
  // The licence fills the hand. Taking the game would overwrite it, so the press must be ignored
  // and the record left unmarked.
  g_carriedItem = ItemLicence;
  g_carriedItemValue = 3;
  Frame({kDeskX, kDeskY}, 1);
  EXPECT_EQ(g_openDialog, DialogFinishedGameDesk) << "a full hand takes nothing";
  EXPECT_EQ(g_games[40].occupied, 0);
  g_carriedItem = ItemNone;
  g_carriedItemValue = 0;
  // The same press would close the empty development desk at once; here the dialog must survive
  // it.
  Frame({kButtonX, kDeskButtonY}, 1);
  EXPECT_EQ(g_openDialog, DialogFinishedGameDesk) << "its button acts on the release";
  Frame({kDeskX, kDeskY}, 1);
  EXPECT_EQ(g_carriedItem, ItemFinishedGame);
  // The hand holds the number of the game's record, so the record has to be marked as occupied in
  // the same step or a later project could reuse it.
  EXPECT_EQ(g_carriedItemValue, 40);
  EXPECT_EQ(g_games[40].occupied, 1);
  EXPECT_EQ(g_projectState, ProjectNone);
  EXPECT_EQ(g_sceneLoaded, 2);
  EXPECT_EQ(g_projectConcept, 0);
  // The dialog is not closed but turns into the empty development desk, ready for the next
  // concept.
  EXPECT_EQ(g_openDialog, DialogDevelopmentDesk);
  EXPECT_EQ(g_popupClick, 0);
  for (int i = 0; i < 101; ++i) EXPECT_EQ(reinterpret_cast<int32_t*>(&g_concepts[5])[i], 0) << i;
  // The plan loses its first 150 ints, as in an abort, and keeps the rest of the tail.
  for (int i = 0; i < 150; ++i) EXPECT_EQ(reinterpret_cast<int32_t*>(&g_conceptPlans[5])[i], 0) << i;
  // The last of the tail's 35 entries is int 169 of the plan, beyond the cleared part, and keeps
  // its 500 + 34.
  EXPECT_EQ(g_conceptPlans[5].reservedTail[34], 534);

  g_openDialog = DialogFinishedGameDesk;
  // A project whose time ran out uses the same desk, and its button closes the dialog on the
  // release.
  g_projectState = ProjectTimeUp;
  Frame({kButtonX, kDeskButtonY}, 2);
  EXPECT_EQ(g_openDialog, 0);
}

// The desk pictures by state, platform and box variant, from a sheet whose six pictures each hold
// one colour: the colour at the middle of the desk tells which was drawn last.
TEST_F(DialogTest, TheDeskShowsTheFinishedGameByPlatformAndBox) {
  support::ScreenFixture screen;
  // The size just holds the six pictures: the right column ends at 393 + 388 = 781 and the bottom
  // row at 503 + 248 = 751.
  support::SheetSlot sheet(&g_sceneExtra, support::MakeKeyedSheet(781, 751));
  struct Picture {
    int left, top;
  };
  // The position in this list is the picture number used in the cases and the index of its colour.
  const Picture pictures[] = {{0, 0}, {0, 251}, {0, 503}, {393, 251}, {393, 0}, {393, 503}};
  for (int i = 0; i < 6; ++i) {
    support::PaintRect(sheet.sheet(), pictures[i].left, pictures[i].top, pictures[i].left + 388, pictures[i].top + 248,
                       support::MarkColour(i));
  }
  struct Case {
    // The box variant picks between pictures 2 and 3 on platform 0 but changes nothing on platform
    // 2, which shows picture 5 for both. A finished desk whose project is still in development
    // shows the empty desk, picture 0.
    int32_t dialog, state, platform, boxVariant;
    int picture;
  };
  const Case cases[] = {
      {DialogDevelopmentDesk, ProjectNone, 0, 0, 0},      {DialogDevelopmentDesk, ProjectConceptOnDesk, 0, 0, 1},
      {DialogFinishedGameDesk, ProjectFinished, 0, 0, 2}, {DialogFinishedGameDesk, ProjectFinished, 0, 1, 3},
      {DialogFinishedGameDesk, ProjectTimeUp, 1, 1, 4},   {DialogFinishedGameDesk, ProjectFinished, 2, 0, 5},
      {DialogFinishedGameDesk, ProjectFinished, 2, 1, 5}, {DialogFinishedGameDesk, ProjectInDevelopment, 1, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.state) + " " + std::to_string(c.platform) + "/" + std::to_string(c.boxVariant));
    // Without it the colour of the case before could still be on the screen and pass for a
    // drawing.
    screen.Clear();
    g_currentGame = 9;
    g_games[9].platform = c.platform;
    g_games[9].boxVariant = c.boxVariant;
    g_projectState = c.state;
    g_openDialog = c.dialog;
    Frame({0, 0}, 0);
    // The desk's corner on the screen is (206, 110); half of 388 by 248 further on is its middle,
    // (400, 234).
    EXPECT_EQ(support::ScreenPixel(206 + 194, 110 + 124), support::MarkColour(c.picture));
  }
}

// ---- the rooms of the company building ----

constexpr int32_t kSlotX = 500, kSlotY = 230;
// Use and leave lie side by side in one row, so they share the y.
constexpr int32_t kUseX = 255, kLeaveX = 300, kRoomButtonY = 275;

// A tool from the hand into the room's slot, then use.
void UseTool(int32_t room, int32_t tool) {
  // Stands outside the fixture, so it sets the pointer and the click state itself. The first press
  // moves the tool from the hand into the slot; use then gets a press and a release, since it acts
  // only on the release.
  g_openDialog = room;
  g_carriedItem = tool;
  g_mouseX = kSlotX;
  g_mouseY = kSlotY;
  g_popupClick = 1;
  UpdateModalDialog();
  g_mouseX = kUseX;
  g_mouseY = kRoomButtonY;
  // Set again because laying the tool down belongs to a click of its own, and use needs a fresh
  // one.
  g_popupClick = 1;
  UpdateModalDialog();
  g_popupClick = 2;
  UpdateModalDialog();
}

int UsedMailEntries() {
  int used = 0;
  // Adds up the flags, which gives the number of entries as long as each flag is 0 or 1.
  for (const MailEntry& e : g_mailbox) used += e.used;
  return used;
}

TEST_F(DialogTest, AShareIsTakenOnlyFromARivalWithFourPoints) {
  // The shares after the attempt and the letter that reports it: 40 for a success, 41 when the
  // rival has fewer than four points.
  struct Case {
    int32_t room;
    int32_t rivalShare;
    int32_t playerAfter, rivalAfter;
    int32_t letter;
  };
  const Case cases[] = {
      {DialogSabotageRoomC, 3, 100, 3, 41}, {DialogSabotageRoomC, 4, 104, 0, 40}, {DialogSabotageRoomC, 5, 104, 1, 40},
      {DialogSabotageRoomD, 3, 100, 3, 41}, {DialogSabotageRoomD, 4, 104, 0, 40},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.room) + " with " + std::to_string(c.rivalShare));
    // Emptied for each case so that the letter always lands in entry 0.
    std::memset(g_mailbox, 0, sizeof g_mailbox);
    // Entry 0 is the player's share. Room C takes from entry 1 and room D from entry 2, and 3 -
    // robbed gives the rival that must not be touched.
    const int robbed = c.room == DialogSabotageRoomC ? 1 : 2;
    g_marketShares[0] = 100;
    g_marketShares[robbed] = c.rivalShare;
    g_marketShares[3 - robbed] = 50;
    g_figures[kPlayerFigure].buildingRoute = 0;
    UseTool(c.room, ItemSabotageShare);
    EXPECT_EQ(g_openDialog, 0);
    EXPECT_EQ(g_marketShares[0], c.playerAfter);
    // A rival with exactly 4 points is robbed down to 0, one with 3 keeps them all, so a share
    // cannot become negative.
    EXPECT_EQ(g_marketShares[robbed], c.rivalAfter);
    EXPECT_EQ(g_marketShares[3 - robbed], 50);
    EXPECT_EQ(g_mailbox[0].used, 1);
    EXPECT_EQ(g_mailbox[0].letterId, c.letter);
    // The tool is gone after a failed attempt too: neither the slot nor the hand holds it.
    EXPECT_EQ(g_objectDialogItem, 0);
    EXPECT_EQ(g_carriedItem, ItemNone);
    EXPECT_EQ(g_objectDialogUsed, 1);
    // The room sends the player's figure off on a route of its own, 21 from room C and 12 from
    // room D.
    EXPECT_EQ(g_figures[kPlayerFigure].buildingRoute, c.room == DialogSabotageRoomC ? 21 : 12);
    EXPECT_EQ(g_framesPerClockStep, kNormalFramesPerClockStep) << "a letter slows the game";
    // The letter slowed the clock, so the speed is raised again to let the next case see its own
    // slowdown.
    g_framesPerClockStep = kFastFramesPerClockStep;
  }
}

TEST_F(DialogTest, TheDelayAndThePenaltyDrawTheirDaysAndPoints) {
  struct Case {
    int32_t room, tool;
    // Points at the live value that the room changes, so one loop can check countdowns and
    // penalties alike.
    int32_t* target;
    // The draw modulo 50 gives 0 to 49 days and modulo 11 gives 0 to 10 points. The cases include
    // a draw of 0, where the letter comes although nothing was added, and the highest penalty, 10.
    int32_t modulus, drawn;
    int32_t leaveCode, letter;
  };
  const Case cases[] = {
      {DialogSabotageRoomA, ItemSabotageDelay, &g_rivals[0].releaseCountdown, 50, 37, 15, 31},
      {DialogSabotageRoomB, ItemSabotageDelay, &g_rivals[1].releaseCountdown, 50, 0, 18, 31},
      {DialogSabotageRoomC, ItemSabotagePenalty, &g_rivalRatingPenalties[1], 11, 10, 21, 39},
      {DialogSabotageRoomD, ItemSabotagePenalty, &g_rivalRatingPenalties[0], 11, 6, 12, 39},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.room);
    std::memset(g_mailbox, 0, sizeof g_mailbox);
    g_rivals[0].releaseCountdown = g_rivals[1].releaseCountdown = 20;
    g_rivalRatingPenalties[0] = g_rivalRatingPenalties[1] = 2;
    const int32_t before = *c.target;
    // Puts the generator where its next draw leaves the wanted remainder, so the result is known:
    // 20 days and a draw of 37 make 57.
    support::SetGeneratorWhere([&] { return GameRand() % c.modulus == c.drawn; });
    UseTool(c.room, c.tool);
    EXPECT_EQ(*c.target, before + c.drawn);
    EXPECT_EQ(g_mailbox[0].letterId, c.letter);
    EXPECT_EQ(g_figures[kPlayerFigure].buildingRoute, c.leaveCode);
    EXPECT_EQ(g_openDialog, 0);
  }
}

// The first room posts into the first 18 entries only: with those full the tool is still spent and
// no letter comes; the second room's letter finds entry 18.
TEST_F(DialogTest, TheFirstRoomPostsIntoItsEighteenEntriesOnly) {
  // Marks entries 0 to 17 as used, which is the whole range the first room may post into.
  for (int i = 0; i < 18; ++i) g_mailbox[i] = {1, 2};
  g_rivals[0].releaseCountdown = 20;
  support::SetGeneratorWhere([] { return GameRand() % 50 == 9; });
  UseTool(DialogSabotageRoomA, ItemSabotageDelay);
  EXPECT_EQ(g_openDialog, 0);
  EXPECT_EQ(g_objectDialogItem, 0);
  // The effect does not depend on the letter: 20 + 9 days are counted although no entry was free.
  EXPECT_EQ(g_rivals[0].releaseCountdown, 29);
  EXPECT_EQ(UsedMailEntries(), 18);
  EXPECT_EQ(g_framesPerClockStep, kFastFramesPerClockStep) << "no letter, no slowdown";
  UseTool(DialogSabotageRoomB, ItemSabotageDelay);
  EXPECT_EQ(g_mailbox[18].used, 1);
  EXPECT_EQ(g_mailbox[18].letterId, 31);
}

TEST_F(DialogTest, TheSlotTakesOnlyTheRoomsToolsAndButtonsWaitForIt) {
  // A tool of another room stays in the hand.
  g_openDialog = DialogSabotageRoomA;
  // Room A takes the delay tool, not the share tool, so the press on its slot must leave the hand
  // as it is.
  g_carriedItem = ItemSabotageShare;
  Frame({kSlotX, kSlotY}, 1);
  EXPECT_EQ(g_objectDialogItem, 0);
  EXPECT_EQ(g_carriedItem, ItemSabotageShare);
  // Use with an empty slot does nothing; a tool in the slot blocks leave until it is taken back.
  Frame({kUseX, kRoomButtonY}, 2);
  EXPECT_EQ(g_openDialog, DialogSabotageRoomA);
  g_carriedItem = ItemSabotageDelay;
  Frame({kSlotX, kSlotY}, 1);
  EXPECT_EQ(g_objectDialogItem, ItemSabotageDelay);
  EXPECT_EQ(g_carriedItem, ItemNone);
  Frame({kLeaveX, kRoomButtonY}, 2);
  EXPECT_EQ(g_openDialog, DialogSabotageRoomA);
  // With an empty hand the same press on the slot works backwards and returns the tool.
  Frame({kSlotX, kSlotY}, 1);
  EXPECT_EQ(g_carriedItem, ItemSabotageDelay);
  EXPECT_EQ(g_objectDialogItem, 0);
  // With the door open neither button acts.
  g_doorOpenLowerRight = 1;
  // The release that would normally leave; with this door open it is ignored, and the dialog stays
  // until the door shuts.
  Frame({kLeaveX, kRoomButtonY}, 2);
  EXPECT_EQ(g_openDialog, DialogSabotageRoomA);
  g_doorOpenLowerRight = 0;
  Frame({kLeaveX, kRoomButtonY}, 1);
  EXPECT_EQ(g_openDialog, DialogSabotageRoomA) << "leave acts on the release";
  Frame({kLeaveX, kRoomButtonY}, 2);
  EXPECT_EQ(g_openDialog, 0);
  // Leaving starts the same route, 15, as using a tool in this room does; only the letter and the
  // effect are missing.
  EXPECT_EQ(g_figures[kPlayerFigure].buildingRoute, 15);
  EXPECT_EQ(g_carriedItem, ItemSabotageDelay);
  EXPECT_EQ(UsedMailEntries(), 0);

  // Room C is watched through another door than room A, so each room has to be tested with its own
  // flag.
  g_doorOpenUpperMiddle = 1;
  g_carriedItem = ItemSabotagePenalty;
  g_openDialog = DialogSabotageRoomC;
  Frame({kSlotX, kSlotY}, 1);
  Frame({kUseX, kRoomButtonY}, 2);
  EXPECT_EQ(g_openDialog, DialogSabotageRoomC);
  EXPECT_EQ(g_objectDialogItem, ItemSabotagePenalty) << "not spent behind an open door";
}

// A tool a patrol's catch left in the slot waits for a room that takes it: another room neither
// shows, spends nor returns it, and lets the player leave.
TEST_F(DialogTest, AToolLeftInTheSlotWaitsForARoomThatTakesIt) {
  // Put into the slot directly, as if left over from an earlier visit. Room C takes the share and
  // the penalty tool but not this one.
  g_objectDialogItem = ItemSabotageDelay;
  g_openDialog = DialogSabotageRoomC;
  Frame({kUseX, kRoomButtonY}, 2);
  EXPECT_EQ(g_openDialog, DialogSabotageRoomC);
  Frame({kSlotX, kSlotY}, 1);
  EXPECT_EQ(g_carriedItem, ItemNone);
  // A tool that the room takes would block leaving; a foreign one must not, or the player could
  // neither remove it nor get out.
  Frame({kLeaveX, kRoomButtonY}, 2);
  EXPECT_EQ(g_openDialog, 0);
  EXPECT_EQ(g_objectDialogItem, ItemSabotageDelay);

  g_rivals[1].releaseCountdown = 5;
  support::SetGeneratorWhere([] { return GameRand() % 50 == 12; });
  g_openDialog = DialogSabotageRoomB;
  // The tool already in the slot is ready at once, without passing through the hand: 5 + 12 days
  // make 17.
  Frame({kUseX, kRoomButtonY}, 2);
  EXPECT_EQ(g_openDialog, 0);
  EXPECT_EQ(g_objectDialogItem, 0);
  EXPECT_EQ(g_rivals[1].releaseCountdown, 17);
}

// ---- the discard box ----

constexpr int32_t kOkX = 500;
// The middle of slot i (0..5).
int32_t SlotX(int i) { return 345 + 55 * (i % 3); }
// Two rows of three slots, 55 pixels apart: slot 5 is column 2 of row 1, at (455, 240).
int32_t SlotY(int i) { return 185 + 55 * (i / 3); }

TEST_F(DialogTest, TheDiscardBoxExchangesWithTheHandButNeverSwaps) {
  g_openDialog = DialogDiscardBox;
  // The first slot lives in its own pair of variables, as it is saved; slot i after it is entry i
  // - 1 of the arrays, so slot 5 is entry 4. The kinds are stored less the grid offset, which
  // makes a licence 1 and a concept 2.
  g_discardBoxFirstKind = ItemLicence - kGridKindOffset;
  g_discardBoxFirstValue = 82;
  g_carriedItem = ItemConcept;
  g_carriedItemValue = 4;
  // A full hand on a full slot: neither side may change, and the hand is not overwritten.
  Frame({SlotX(0), SlotY(0)}, 1);
  EXPECT_EQ(g_discardBoxFirstKind, 1);
  EXPECT_EQ(g_discardBoxFirstValue, 82);
  EXPECT_EQ(g_carriedItem, ItemConcept);
  Frame({SlotX(5), SlotY(5)}, 1);
  EXPECT_EQ(g_discardBoxKinds[4], 2);
  EXPECT_EQ(g_discardBoxValues[4], 4);
  EXPECT_EQ(g_carriedItem, ItemNone);
  EXPECT_EQ(g_carriedItemValue, 0);
  Frame({SlotX(0), SlotY(0)}, 1);
  EXPECT_EQ(g_carriedItem, ItemLicence);
  EXPECT_EQ(g_carriedItemValue, 82);
  EXPECT_EQ(g_discardBoxFirstKind, 0);
  EXPECT_EQ(g_discardBoxFirstValue, 0);
  EXPECT_EQ(g_openDialog, DialogDiscardBox);
}

TEST_F(DialogTest, TheDiscardBoxTakesWhatTheCupboardTakes) {
  g_openDialog = DialogDiscardBox;
  struct Case {
    int32_t item;
    bool taken;
  };
  // The accepted numbers lie between 57 and 100 with 59 left out; both limits and the gap are
  // tried with their neighbours.
  const Case cases[] = {{1, false}, {15, false}, {16, false}, {56, false}, {57, true},  {58, true},   {59, false},
                        {60, true}, {61, true},  {63, true},  {67, true},  {100, true}, {101, false}, {108, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.item);
    // Emptied for each case, because a slot still full from the one before would refuse every
    // item.
    g_discardBoxKinds[0] = 0;
    g_carriedItem = c.item;
    g_carriedItemValue = 1;
    Frame({SlotX(1), SlotY(1)}, 1);
    EXPECT_EQ(g_discardBoxKinds[0], c.taken ? c.item - kGridKindOffset : 0);
    EXPECT_EQ(g_carriedItem, c.taken ? ItemNone : c.item);
  }
}

TEST_F(DialogTest, TheDiscardBoxsOkErasesTheConceptsInItAndEmptiesIt) {
  // Concepts 3 and 7 go into the box. Concept 9 stays out of it but shares its number with the
  // licence there, so erasing by value without looking at the kind would destroy it.
  FillConcept(3);
  FillConcept(7);
  FillConcept(9);
  g_games[12].genre = 4;
  g_games[12].occupied = 1;
  g_discardBoxFirstKind = ItemConcept - kGridKindOffset;
  g_discardBoxFirstValue = 3;
  g_discardBoxKinds[0] = ItemLicence - kGridKindOffset;
  g_discardBoxValues[0] = 9;  // a licence 9, not concept 9
  g_discardBoxKinds[2] = ItemConcept - kGridKindOffset;
  g_discardBoxValues[2] = 7;
  // A finished game in the box only leaves the box; its record must survive the OK.
  g_discardBoxKinds[3] = ItemFinishedGame - kGridKindOffset;
  g_discardBoxValues[3] = 12;
  g_openDialog = DialogDiscardBox;
  const std::vector<int32_t> before = StateWords();
  Click({kOkX, kButtonY});
  EXPECT_EQ(g_openDialog, 0);
  std::set<const int32_t*> expected{&g_openDialog, &g_discardBoxFirstKind, &g_discardBoxFirstValue};
  AddInts(&expected, &g_concepts[3], 101);
  AddInts(&expected, &g_concepts[7], 101);
  // Only the ints that held something change; the concepts' plans, concept 9 and game 12 stay.
  std::set<const int32_t*> changed = ChangedSince(before);
  // Checks one direction only, as ints of the records that were already 0 cannot show up as
  // changed.
  for (const int32_t* p : changed) EXPECT_TRUE(expected.count(p));
  EXPECT_EQ(g_concepts[3].genre, 0);
  EXPECT_EQ(g_concepts[7].finished, 0);
  EXPECT_EQ(g_concepts[9].genre, 7);
  // The box erases the concept record alone, unlike the discard question, which clears the plan as
  // well.
  EXPECT_EQ(g_conceptPlans[3].cells[0], 1);
  EXPECT_EQ(g_games[12].genre, 4);
  // These slots are outside the save blocks, so the snapshot cannot see them and they are checked
  // directly.
  for (int i = 0; i < kDiscardBoxUnsavedSlots; ++i) {
    EXPECT_EQ(g_discardBoxKinds[i], 0);
    EXPECT_EQ(g_discardBoxValues[i], 0);
  }
  EXPECT_EQ(g_discardBoxFirstKind, 0);

  // Empty, OK only closes.
  g_openDialog = DialogDiscardBox;
  const std::vector<int32_t> empty = StateWords();
  Click({kOkX, kButtonY});
  EXPECT_EQ(ChangedSince(empty), (std::set<const int32_t*>{&g_openDialog}));
}

// Slots 2..6 and the rooms' slot are not saved: a new game and a load empty them; slot 1 comes
// with the game.
TEST_F(DialogTest, ANewGameAndALoadEmptyTheUnsavedSlots) {
  ASSERT_TRUE(dir_.Write("save/name2.dat", std::string(100, '\0')));
  g_sceneId = SceneStreetView;
  g_discardBoxFirstKind = ItemConcept - kGridKindOffset;
  g_discardBoxFirstValue = 2;
  // Saved with a concept in the first slot, before the loop, so that the load has a value to bring
  // back.
  ASSERT_TRUE(SaveGameSlot(2));
  // The new game has to come first: it empties the first slot, so the 2 found after the load can
  // only come from the saved file.
  for (int step = 0; step < 2; ++step) {
    SCOPED_TRACE(step == 0 ? "new game" : "load");
    // Refilled in each step, since the step before emptied the slots and a load that forgot them
    // would otherwise pass.
    for (int i = 0; i < kDiscardBoxUnsavedSlots; ++i) {
      g_discardBoxKinds[i] = ItemProduct - kGridKindOffset;
      g_discardBoxValues[i] = 250;
    }
    g_objectDialogItem = ItemSabotageShare;
    if (step == 0) {
      ResetGameState();
      EXPECT_EQ(g_discardBoxFirstKind, 0);
    } else {
      ASSERT_TRUE(LoadGameSlot(2));
      EXPECT_EQ(g_discardBoxFirstKind, 2);
      EXPECT_EQ(g_discardBoxFirstValue, 2);
    }
    for (int i = 0; i < kDiscardBoxUnsavedSlots; ++i) {
      EXPECT_EQ(g_discardBoxKinds[i], 0);
      EXPECT_EQ(g_discardBoxValues[i], 0);
    }
    EXPECT_EQ(g_objectDialogItem, 0);
  }
}

// ---- the pin-board notice ----

TEST_F(DialogTest, ThePinBoardClosesOnThePressOfItsBoxInTheStreetOnly) {
  ASSERT_TRUE(dir_.Write("text/pinwand.txt", support::TextFileLines({{34, "first"}, {40, "last"}, {41, "after"}})));
  g_pinBoardLine = 34;
  g_sceneId = SceneOffice;
  g_mouseX = 540;
  g_mouseY = 110;
  g_popupClick = 1;
  g_leftClick = 1;
  // Called directly because the fixture's Frame runs the modal dialogs, not this popup.
  UpdatePinBoardPopup();
  EXPECT_EQ(g_pinBoardLine, 34) << "outside the street the box is not there";
  EXPECT_STREQ(g_textLines[0], "firstxx\n");
  EXPECT_STREQ(g_textLines[6], "lastxx\n");

  g_sceneId = SceneStreetView;
  // Now in the street with the pointer still on the box, so only the kind of click keeps the
  // notice open.
  g_popupClick = 2;
  UpdatePinBoardPopup();
  EXPECT_EQ(g_pinBoardLine, 34) << "a release does not close it";
  struct Case {
    int32_t x, y;
    bool closes;
  };
  // The box spans x 531 to 548 and starts at y 102, and the pixel (548, 119) still belongs to it.
  const Case cases[] = {{530, 110, false}, {531, 102, true}, {548, 119, true}, {549, 110, false}, {540, 101, false}};
  for (const Case& c : cases) {
    g_pinBoardLine = 34;
    g_mouseX = c.x;
    g_mouseY = c.y;
    g_popupClick = 1;
    g_leftClick = 1;
    UpdatePinBoardPopup();
    EXPECT_EQ(g_pinBoardLine, c.closes ? 0 : 34) << c.x << "," << c.y;
    EXPECT_EQ(g_popupClick, c.closes ? 0 : 1);
    // Closing takes the press from both click states, so the street below does not react to it as
    // well; a miss leaves both for the street.
    EXPECT_EQ(g_leftClick, c.closes ? 0 : 1);
  }
}

// ---- letters into a range of entries ----

TEST_F(DialogTest, ALetterGoesIntoTheFirstFreeEntryOfItsRange) {
  // Every entry is taken except 17 and 175, so each range used below has exactly one free place.
  for (int i = 0; i < 180; ++i) g_mailbox[i] = {i == 17 || i == 175 ? 0 : 1, 2};
  // The last entry of a range belongs to it: the only free place from 0 to 17 is 17 itself.
  PostLetter(31, 0, 17);
  EXPECT_EQ(g_mailbox[17].letterId, 31);
  // The range is full now. The letter is dropped and does not spill over into 175, the next free
  // entry.
  PostLetter(31, 0, 17);
  EXPECT_EQ(g_mailbox[175].used, 0) << "the range is full";
  g_framesPerClockStep = kFastFramesPerClockStep;
  PostLetter(40, 170, 189);  // cut to 179
  EXPECT_EQ(g_mailbox[175].letterId, 40);
  // With 175 taken, entry 180 would be the next free one, so this call shows that the upper limit
  // really is cut.
  PostLetter(40, 170, 189);
  EXPECT_EQ(g_mailbox[180].used, 0);
  EXPECT_EQ(g_framesPerClockStep, kNormalFramesPerClockStep);
}

}  // namespace
