#pragma once

// What the engine's input and pointer use of the subsystems above it. Each value and function is
// declared here, below its owner, and defined in its owner's folder, whose header includes this
// file: a subsystem that needs something of a later one declares it in its own uses_from_above.h.
#include <cstdint>

// The dialog manager (dialogs/): the dialog ids and the open dialog. While g_openDialog is not 0
// the input raises no scene clicks; the dialog takes its clicks through g_popupClick. Each id is
// one row of the table in dialogs/dialog_table.cpp, which gives its layout, text and actions; the
// numbers 7, 10, 21, 22, 24, 25, 27 and 28 are no dialog.
enum DialogId : int32_t {
  DialogNone = 0,
  DialogGenresFixed = 1,
  DialogConceptNotConfirmed = 2,
  DialogMainGenreMissing = 3,
  DialogBoxTitleMissing = 4,
  DialogNotEnoughMoney = 5,
  DialogNoMachineToSell = 6,
  DialogAbortProject = 8,
  DialogNoResearchChosen = 9,
  DialogConceptNameMissing = 11,
  DialogCompanyNameMissing = 12,
  DialogFireConfirm = 13,
  DialogHireConfirm = 14,
  DialogEmployeeBusy = 15,
  DialogSabotageRoomA = 16,
  DialogQuitProgram = 17,
  DialogSabotageRoomB = 18,
  DialogSabotageRoomC = 19,
  DialogSabotageRoomD = 20,
  DialogBuyMachine = 23,
  DialogSellMachine = 26,
  DialogQuitToTitle = 29,
  DialogConceptOptionMissing = 30,
  DialogDiscardConcept = 31,
  DialogLoanRunning = 32,
  DialogNoLoan = 33,
  DialogDepositARunning = 34,
  DialogDepositBRunning = 35,
  DialogDiscardBox = 36,
  DialogDevelopmentDesk = 37,
  DialogFinishedGameDesk = 38,
  DialogRoomOccupied = 39,
  DialogHolidayRefused = 40,
  // No dialog is drawn; the scene's clicks stay off while a name is typed, a letter is read or the
  // year's awards are shown. Enter clears it (and any value above it).
  DialogModalLock = 1000,
};

extern int32_t g_openDialog;
// Opens a dialog: the opener sets the dialog's inputs first. An open dialog is never replaced: with
// another one (or the modal lock) open nothing is written and the result is false, so the opener
// waits and tries again. The left button's state for popups (g_popupClick) is used up by the
// opening, so the press or release that opened the dialog is never one of the dialog's.
bool OpenDialog(int32_t id);
// The pin-board notice (dialogs/): 0 while closed, else the first line of the notice shown.
extern int32_t g_pinBoardLine;

// The status bar (clock/): the open letter, 0 when none is open.
extern int32_t g_openLetter;
// The popups of the last closed and of the running month's statement (clock/statements.h) and the
// bank's overview (clock/bank.h), open while 1.
extern int32_t g_showClosedStatement;
extern int32_t g_showRunningStatement;
extern int32_t g_showBankOverview;

// The logo film (state/frontend.h): it has been played or skipped; Enter or Space may skip it.
extern int32_t g_logoVideoDone;
extern int32_t g_logoVideoSkippable;

// Packaging (market/market.h): 1 while the packaging scene is closed; a carried finished game shows
// its large box picture only while it is 0. The large picture of a carried finished game (value =
// its record, the front by its look) or box part in that scene, from the scene's table; nullptr for
// any other item, or a game without a front.
extern int32_t g_packagingClosed;
struct SheetRegion;
const SheetRegion* PackagingPicture(int32_t kind, int32_t value);

// The 20 codes a text entry target is copied into (state/records.cpp): 2 the company name, 3 the
// title of the concept being designed, 4..8 the names of save slots 1..5; nullptr for target 0, a
// value no entry sets, or a concept outside the records.
int32_t* TextEntryTargetCodes(int32_t target);
// Enter in a slot name (state/save_screens.cpp): the game into the slot and then its name file, as
// one (both are replaced or neither); a failure shows the save notice. True when both were written.
bool SaveSlotWithName(int slot);
// Where the player's game is, for the line that ends a game whose memory ran out
// (state/save_file.cpp): "the game of 01.03.1990 is in slot 6" after the last save or load, "this
// game is not saved yet" in a new game before its first save, empty before any game; kept in place.
const char* SavedGameNote();
// Space in the street (state/records.cpp): the player's figure between its own look and the
// alien's.
void TogglePlayerLook();
// The task catalogue (concept/tasks.h): the number of plan cells the block of task 2..42 takes; 0
// for any other value. The pointer draws a carried task as a bar of that size.
int32_t TaskBlockSize(int32_t task);
// The platform and box variant of the finished game in record `game` (state/records.cpp); false for
// an index outside the records.
bool FinishedGameLook(int32_t game, int32_t* platform, int32_t* boxVariant);
