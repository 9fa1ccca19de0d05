/*
 * Feeds Windows messages straight to WindowProc and checks what they leave in the game's global
 * state. A key press passes through the text entry buffer g_textEntry into the place that
 * g_textEntryTarget selects: a company name, a concept's title or a save slot's name. Mouse
 * presses and releases end up as 1 and 2 in the click globals, unless a dialog, a popup or a
 * running entry holds them back. As all of this state is global, a test has to set the scene and
 * the entry before it sends a message, and put back afterwards what it changed.
 */
#include "engine/input.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "clock/bank.h"
#include "clock/clock.h"
#include "clock/statements.h"
#include "concept/concept.h"
#include "dialogs/dialogs.h"
#include "engine/pointer.h"
#include "engine/scene_ids.h"
#include "engine/scene_values.h"
#include "engine/startup.h"
#include "state/frontend.h"
#include "state/records.h"
#include "state/save_file.h"
#include "state/small_files.h"
#include "tests/support/drawing_support.h"

namespace {

// Resets on both sides of a test, because the globals outlive it: the constructor guards against
// what earlier tests left, the destructor protects later ones.
class InputTest : public ::testing::Test {
 protected:
  InputTest() { Reset(); }
  ~InputTest() override { Reset(); }

  // Covers the entry, the dialogs, the clicks, the pause and the scene. Names, concepts, slot
  // names and the player's look are not reset here, so a test that changes those restores them
  // itself.
  static void Reset() {
    for (int32_t& code : g_textEntry) code = 0;
    g_textEntryCursor = 0;
    g_textEntryTarget = 0;
    g_textEntryOpen = 0;
    g_shiftOffset = 0;
    CloseDialogLetterAndPopups();
    g_leftClick = g_rightClick = g_popupClick = g_personWindowClick = 0;
    g_streetPaused = 0;
    g_sceneId = SceneStart;
    g_quitRequested = 0;
  }

  // Calls the window procedure directly, without a window or a message queue, so the effects can
  // be checked as soon as this returns.
  static void Send(uint32_t message, WPARAM wParam = 0) { WindowProc(nullptr, message, wParam, 0); }
  static void Key(int vk) {
    Send(WM_KEYDOWN, static_cast<WPARAM>(vk));
    Send(WM_KEYUP, static_cast<WPARAM>(vk));
  }
  // Shift goes down before the key and up after it, so the next key is typed plain again.
  static void ShiftedKey(int vk) {
    Send(WM_KEYDOWN, VK_SHIFT);
    Key(vk);
    Send(WM_KEYUP, VK_SHIFT);
  }
  // A scene starts an entry: the buffer cleared, the cursor at 0, the lock on.
  static void StartEntry(int32_t target) {
    for (int32_t& code : g_textEntry) code = 0;
    g_textEntryCursor = 0;
    g_textEntryTarget = target;
    g_textEntryOpen = 1;
    g_openDialog = DialogModalLock;
  }
  // Copies the first codes so that they compare as a vector; count must not exceed the buffer's
  // length.
  static std::vector<int32_t> Entry(int count) { return std::vector<int32_t>(g_textEntry, g_textEntry + count); }
};

TEST_F(InputTest, KeysTypeTheirCharacterCodesWithShiftAsTheTableSays) {
  struct Case {
    int key;
    bool shift;
    int32_t code;
  };
  // Shift adds 32 to a letter (A gives 65, shifted 97) but leaves 0, 6 and 9 unchanged, while 7
  // turns into 47. Space types code 0.
  const Case cases[] = {
      {'A', false, 65},          {'Z', false, 90},           {'A', true, 97},
      {'Z', true, 122},          {'0', false, 48},           {'0', true, 48},
      {'6', true, 54},           {'7', false, 55},           {'7', true, 47},
      {'9', true, 57},           {VK_OEM_PERIOD, false, 46}, {VK_OEM_PERIOD, true, 58},
      {VK_OEM_MINUS, false, 43}, {VK_OEM_MINUS, true, 1},    {VK_OEM_4, true, 63},
      {VK_OEM_1, false, 186},    {VK_OEM_1, true, 1860},     {VK_OEM_3, false, 192},
      {VK_OEM_3, true, 193},     {VK_OEM_7, false, 222},     {VK_OEM_7, true, 223},
      {VK_SPACE, false, 0},      {VK_SPACE, true, 0},
  };
  for (const Case& c : cases) {
    StartEntry(2);
    g_textEntry[0] = 77;  // shows that the key wrote its code over it
    c.shift ? ShiftedKey(c.key) : Key(c.key);
    // The 1 behind the code is the marker at the cursor. Shift with minus types a 1 as well, so
    // there the buffer reads 1, 1 and the cursor check below shows that a character was typed.
    EXPECT_EQ(Entry(2), (std::vector<int32_t>{c.code, 1})) << c.key << (c.shift ? " with Shift" : "");
    EXPECT_EQ(g_textEntryCursor, 1) << c.key;
  }
}

TEST_F(InputTest, KeysThatTypeNothingOrOnlyTheMarker) {
  StartEntry(2);
  Key(VK_OEM_4);  // without Shift only the marker moves on
  EXPECT_EQ(Entry(3), (std::vector<int32_t>{0, 1, 0}));
  EXPECT_EQ(g_textEntryCursor, 0);
  for (int key : {VK_OEM_5, 112 /* a function key */, VK_OTHER, VK_LEFT, VK_RIGHT}) Key(key);
  EXPECT_EQ(Entry(3), (std::vector<int32_t>{0, 1, 0}));
  EXPECT_EQ(g_textEntryCursor, 0);
  // A key that types nothing is still recorded as the last key, here the last one of the loop.
  EXPECT_EQ(g_lastKey, VK_RIGHT);
  EXPECT_EQ(g_cameraSpeedRight, 10);
}

TEST_F(InputTest, TypingBackspaceAndEnter) {
  StartEntry(2);
  Key('A');
  Key('B');
  EXPECT_EQ(Entry(4), (std::vector<int32_t>{65, 66, 1, 0}));
  // Backspace moves the marker onto the deleted character and clears its old place: 65, 66, 1
  // becomes 65, 1, 0.
  Key(VK_BACK);
  EXPECT_EQ(Entry(4), (std::vector<int32_t>{65, 1, 0, 0}));
  EXPECT_EQ(g_textEntryCursor, 1);
  Key(VK_BACK);
  Key(VK_BACK);  // at the start the marker stays in place
  EXPECT_EQ(Entry(3), (std::vector<int32_t>{1, 0, 0}));
  EXPECT_EQ(g_textEntryCursor, 0);
  Key('C');
  // Enter replaces the marker with 0, so the finished text is 67, 0, and then ends the entry:
  // cursor, target, open flag and modal lock all go back to 0.
  Key(VK_RETURN);
  EXPECT_EQ(Entry(3), (std::vector<int32_t>{67, 0, 0}));
  EXPECT_EQ(g_textEntryCursor, 0);
  EXPECT_EQ(g_textEntryTarget, 0);
  EXPECT_EQ(g_textEntryOpen, 0);
  EXPECT_EQ(g_openDialog, 0);
}

TEST_F(InputTest, TheTargetFollowsEveryKeyAndKeepsItsOtherPlaces) {
  // Distinct filler values show which places the entry writes: place 20 must still hold 520 at the
  // end.
  for (int i = 0; i < kNameLength; ++i) g_companyName[i] = 500 + i;
  StartEntry(2);
  Key('O');
  Key('K');
  EXPECT_EQ(std::vector<int32_t>(g_companyName, g_companyName + 3), (std::vector<int32_t>{79, 75, 1}));
  Key(VK_BACK);
  EXPECT_EQ(std::vector<int32_t>(g_companyName, g_companyName + 3), (std::vector<int32_t>{79, 1, 0}));
  Key(VK_RETURN);
  EXPECT_EQ(std::vector<int32_t>(g_companyName, g_companyName + 3), (std::vector<int32_t>{79, 0, 0}));
  for (int i = 20; i < kNameLength; ++i) EXPECT_EQ(g_companyName[i], 500 + i);

  // Target 3 writes to the title of the concept that g_editedConcept names, so the index has to be
  // set before the first key.
  g_editedConcept = 4;
  StartEntry(3);
  Key('Q');
  Key(VK_RETURN);
  EXPECT_EQ(g_concepts[4].title[0], 81);
  EXPECT_EQ(g_concepts[4].title[1], 0);
  Key('Z');  // typed with no target: only the buffer changes
  EXPECT_EQ(g_concepts[4].title[0], 81);
  // The fixture's reset leaves names and concepts alone, so the typed text is removed here.
  std::memset(g_companyName, 0, sizeof g_companyName);
  std::memset(&g_concepts[4], 0, sizeof g_concepts[4]);
  g_editedConcept = kNoConcept;
}

TEST_F(InputTest, CommittingASlotNameWritesItsNameFileAndTheSave) {
  support::TempFolder work;
  const std::string& dir = work.path();
  // The relative path lands in the test's own folder, which is the working folder as long as work
  // lives; the game's save files are read back from there.
  std::filesystem::create_directory("save");
  StartEntry(5);  // slot 2
  Key('A');
  Key('B');
  // Targets from 5 on stand for slots, the slot being the target less 3, and the names are indexed
  // from 0: target 5 is slot 2 at index 1. The marker is still in the name while typing goes on.
  EXPECT_EQ(g_saveSlotNames[1][2], 1);
  Key(VK_RETURN);
  const std::string name = support::ReadFile(dir + "/save/name2.dat");
  // 100 bytes are 25 codes of four bytes each. The third code is 0 and no longer 1, so the marker
  // is gone before the file is written.
  ASSERT_EQ(name.size(), 100u);
  int32_t codes[25];
  std::memcpy(codes, name.data(), sizeof codes);
  EXPECT_EQ(std::vector<int32_t>(codes, codes + 4), (std::vector<int32_t>{65, 66, 0, 0}));
  EXPECT_EQ(support::ReadFile(dir + "/save/save2.dat").size(), kSaveFileBytes);
  EXPECT_EQ(g_openDialog, 0);
  EXPECT_EQ(g_textEntryOpen, 0);

  StartEntry(8);  // slot 5, with nothing typed: the empty name is written all the same
  Key(VK_RETURN);
  EXPECT_EQ(support::ReadFile(dir + "/save/name5.dat"), std::string(100, '\0'));
  EXPECT_TRUE(std::filesystem::exists(dir + "/save/save5.dat"));
  std::memset(g_saveSlotNames, 0, sizeof g_saveSlotNames);
}

TEST_F(InputTest, SpaceSwitchesThePlayersLookInTheStreetUnlessItEndsThePause) {
  const int32_t look = g_figures[0].look;
  g_sceneId = SceneStreetView;
  // Any look that is not the alien's would do as a start. The second press gives kAlienLook - 1
  // and not the 3 set here, as the earlier look is not remembered.
  g_figures[0].look = 3;
  Key(VK_SPACE);
  EXPECT_EQ(g_figures[0].look, kAlienLook);
  Key(VK_SPACE);
  EXPECT_EQ(g_figures[0].look, kAlienLook - 1);
  // While the street is paused, Space is used up by ending the pause, so the look must stay as it
  // was.
  g_streetPaused = 1;
  Key(VK_SPACE);
  EXPECT_EQ(g_streetPaused, 0);
  EXPECT_EQ(g_figures[0].look, kAlienLook - 1);
  g_sceneId = SceneOffice;
  Key(VK_SPACE);
  EXPECT_EQ(g_figures[0].look, kAlienLook - 1);
  g_figures[0].look = look;
}

TEST_F(InputTest, AFullTextTakesNoMoreCharacters) {
  StartEntry(2);
  // The 21 keys are A to U. The first 20 fill places 0 to 19, and U is dropped because place 20
  // belongs to the marker.
  for (int i = 0; i < 21; ++i) Key('A' + i);
  for (int i = 0; i < 20; ++i) ASSERT_EQ(g_textEntry[i], 65 + i);
  EXPECT_EQ(g_textEntry[20], 1);  // the marker stands behind the text, outside what is copied
  EXPECT_EQ(g_textEntryCursor, 20);
  Key(VK_BACK);
  EXPECT_EQ(g_textEntry[19], 1);
  EXPECT_EQ(g_textEntry[20], 0);
  EXPECT_EQ(g_textEntryCursor, 19);
}

TEST_F(InputTest, ShiftTakesEffectOnlyWhilePressedDuringAnEntry) {
  // StartEntry does not touch g_shiftOffset, so the plain 75 for K shows that the press before the
  // entry had no effect.
  Send(WM_KEYDOWN, VK_SHIFT);  // before the entry starts
  StartEntry(2);
  Key('K');
  EXPECT_EQ(g_textEntry[0], 75);
  Send(WM_KEYDOWN, VK_SHIFT);
  Key('K');
  Key('L');
  // Shift stays in force over several keys until it is released: K gives 75 + 32 = 107 and L gives
  // 108.
  EXPECT_EQ(Entry(3), (std::vector<int32_t>{75, 107, 108}));
  Send(WM_KEYUP, VK_SHIFT);
  Key('K');
  EXPECT_EQ(g_textEntry[3], 75);
}

// The list of what holds the scene's clicks: a dialog or the modal lock, the two statement popups,
// the bank's overview and the pin-board notice; the open letter holds them through the lock.
TEST(ClickBlockers, TheDialogThePopupsAndTheNoticeHoldTheScenesClicks) {
  const std::vector<std::pair<std::string, bool>> expected = {
      {"g_openDialog", true},           {"g_openLetter", false},      {"g_showClosedStatement", true},
      {"g_showRunningStatement", true}, {"g_showBankOverview", true}, {"g_pinBoardLine", true}};
  std::vector<std::pair<std::string, bool>> listed;
  for (const ClickBlocker& blocker : ClickBlockers()) {
    listed.emplace_back(blocker.name, blocker.holdsSceneClicks);
    // An openValue of 0 would mean closed, and the tests that open a blocker by writing this value
    // would then check nothing.
    EXPECT_NE(blocker.openValue, 0) << blocker.name;
  }
  EXPECT_EQ(listed, expected);
}

TEST_F(InputTest, ScenesSeeNoLeftPressWhileADialogOrPopupIsOpen) {
  for (const ClickBlocker& row : ClickBlockers()) {
    if (!row.holdsSceneClicks) continue;
    int32_t* blocker = row.flag;
    // Closes the previous row's blocker and clears its clicks, so that this row alone holds the
    // press back.
    Reset();
    *blocker = row.openValue;
    Send(WM_LBUTTONDOWN);
    EXPECT_EQ(g_leftClick, 0);
    // Popups and the person window still get the click, 1 for the press and 2 for the release;
    // otherwise an open popup could not be operated with the mouse.
    EXPECT_EQ(g_popupClick, 1);
    EXPECT_EQ(g_personWindowClick, 1);
    *blocker = 0;  // closed during the press: the release raises nothing for the scene either
    Send(WM_LBUTTONUP);
    EXPECT_EQ(g_leftClick, 0);
    EXPECT_EQ(g_popupClick, 2);
    EXPECT_EQ(g_personWindowClick, 2);
  }
}

TEST_F(InputTest, AnEntryBlocksPressesButNotTheReleaseOfAnEarlierPress) {
  Send(WM_LBUTTONDOWN);
  EXPECT_EQ(g_leftClick, 1);
  // The entry opens between press and release, so the scene that saw the 1 still gets its 2. Only
  // new presses are held back, as the later checks show for both buttons.
  g_textEntryOpen = 1;
  Send(WM_LBUTTONUP);
  EXPECT_EQ(g_leftClick, 2);
  Send(WM_MOUSEMOVE);  // a release lives until the next message
  EXPECT_EQ(g_leftClick, 0);
  Send(WM_LBUTTONDOWN);
  EXPECT_EQ(g_leftClick, 0);
  Send(WM_RBUTTONDOWN);
  EXPECT_EQ(g_rightClick, 0);
}

TEST_F(InputTest, RightButtonIsBlockedByDialogsAndClosesAnOpenLetter) {
  g_showBankOverview = 1;  // popups do not block the right button
  Send(WM_RBUTTONDOWN);
  EXPECT_EQ(g_rightClick, 1);
  Send(WM_RBUTTONUP);
  EXPECT_EQ(g_rightClick, 2);
  // Removes the bank's overview and the release value 2, so that the 0 expected below comes from
  // the letter case itself.
  Reset();
  g_openDialog = DialogModalLock;
  g_openLetter = 12;
  Send(WM_RBUTTONDOWN);
  EXPECT_EQ(g_openLetter, 0);
  EXPECT_EQ(g_openDialog, 0);
  // The press that closes the letter is used up by it, so the scene under the letter does not see
  // a right click.
  EXPECT_EQ(g_rightClick, 0);
}

TEST_F(InputTest, EnterLiftsTheModalLockOfALetterWithoutClosingIt) {
  // No entry is running here, so Enter acts on the modal lock alone.
  g_openLetter = 3;
  g_openDialog = DialogModalLock;
  Key(VK_RETURN);
  EXPECT_EQ(g_openDialog, 0);
  EXPECT_EQ(g_openLetter, 3);
  g_openDialog = DialogQuitProgram;  // an ordinary dialog stays open
  Key(VK_RETURN);
  EXPECT_EQ(g_openDialog, DialogQuitProgram);
}

TEST_F(InputTest, SpaceAndEnterSkipTheLogoFilm) {
  for (int key : {VK_SPACE, VK_RETURN}) {
    g_sceneId = SceneLogoVideo;
    g_logoVideoDone = 0;
    // Starts at 1 so that the change to 0 can be seen; in the title scene below, the same key must
    // leave it at 1.
    g_sceneLoaded = 1;
    Key(key);
    EXPECT_EQ(g_logoVideoDone, 1) << key;
    EXPECT_EQ(g_sceneLoaded, 0) << key;
  }
  g_sceneId = SceneTitle;
  g_sceneLoaded = 1;
  Key(VK_SPACE);
  EXPECT_EQ(g_sceneLoaded, 1);
}

}  // namespace

TEST(ClickBlockers, ClosingThemLetsTheNextScenesTakeClicks) {
  // This test has no fixture to reset the state, so CloseClickBlockers must itself clear
  // everything opened here, including the entry and the carried item.
  support::OpenEveryClickBlocker();
  g_textEntryOpen = 1;
  g_textEntryTarget = 3;
  g_carriedItem = ItemConcept;
  g_carriedItemValue = 4;
  ASSERT_TRUE(SceneClicksBlockedByDialogOrPopup());
  CloseClickBlockers();
  EXPECT_FALSE(SceneClicksBlockedByDialogOrPopup());
  EXPECT_EQ(support::FirstOpenClickBlocker(), "");
  EXPECT_EQ(g_textEntryOpen, 0);
  EXPECT_EQ(g_textEntryTarget, 0);
  EXPECT_EQ(g_carriedItem, 0);
  EXPECT_EQ(g_carriedItemValue, 0);
  // Cleared first, so that the 1 below can only come from this press and proves that nothing holds
  // clicks any more.
  g_leftClick = 0;
  WindowProc(nullptr, WM_LBUTTONDOWN, 0, 0);
  EXPECT_EQ(g_leftClick, 1);
  g_leftClick = 0;
}

// Every hit test that finds the pointer in its area counts as something the screen offers there,
// by the hit rule's edges: the left and top edges lie outside, the right and bottom ones inside.
TEST(PointerOffers, HitTestsThatFindThePointerAreCounted) {
  // The area runs from 100 to 200 and from 50 to 80: (100, 50) lies on the excluded edges, (101,
  // 51) is the first point inside, (200, 80) the last.
  const struct {
    int32_t x, y;
    bool in;
  } kCases[] = {{100, 50, false}, {101, 51, true},  {200, 80, true},
                {201, 80, false}, {150, 81, false}, {150, 60, true}};
  for (const auto& c : kCases) {
    g_mouseX = c.x;
    g_mouseY = c.y;
    g_pointerOffers = 0;
    EXPECT_EQ(PointerIn(HitArea{XRange{100, 200}, YRange{50, 80}}), c.in) << c.x << ", " << c.y;
    // The same area with both ends of its ranges in.
    EXPECT_EQ(PointerIn(HitArea{XRange{101, 200}, YRange{51, 80}, kBothEndsIn}), c.in) << c.x << ", " << c.y;
    // Two hit tests ran on the same point, so a hit counts 2 and a miss 0. With both ends in, 101
    // and 51 move out to 100 and 50, which makes the two areas equal.
    EXPECT_EQ(g_pointerOffers, c.in ? 2u : 0u) << c.x << ", " << c.y;
  }
  g_mouseX = 0;
  g_mouseY = 0;
  g_pointerOffers = 0;
}
