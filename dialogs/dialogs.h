#pragma once

// The modal dialogs, the front-end wrapper and the pin-board notice.
#include <cstdint>

enum DialogId : int32_t {
  DialogNone = 0,
  DialogNotEnoughMoney = 5,
  DialogAbortProject = 8,
  DialogCompanyNameMissing = 12,
  DialogFireConfirm = 13,
  DialogHireConfirm = 14,
  DialogSabotageRoomA = 16,
  DialogQuitProgram = 17,
  DialogSabotageRoomB = 18,
  DialogSabotageRoomC = 19,
  DialogSabotageRoomD = 20,
  DialogBuyMachine = 23,
  DialogSellMachine = 26,
  DialogQuitToTitle = 29,
  DialogLoanRunning = 32,
  DialogNoLoan = 33,
  DialogDepositARunning = 34,
  DialogDepositBRunning = 35,
  DialogDevelopmentDesk = 37,
  DialogFinishedGameDesk = 38,
  DialogModalLock = 1000,
};

extern int32_t g_openDialog;
extern int32_t g_pinBoardLine;
extern int32_t g_frontEndBoxShown;

// Slot 1 of the office discard box (slots 2..6 live with the dialog and are not saved).
extern int32_t g_discardBoxFirstKind;
extern int32_t g_discardBoxFirstValue;
// Set when an object dialog's use button acts; nothing reads it.
extern int32_t g_objectDialogUsed;
// The item dropped into an object dialog's slot; not saved.
extern int32_t g_objectDialogItem;
// Locks of the development desk that nothing sets: while non-zero the desk dialog takes no
// concept, and the development scene ignores the desk.
extern int32_t g_developmentDeskLocked;
extern int32_t g_devDeskBlocked;

// The notice of a save or load that failed: one line of text\sonstiges.txt shown at the top of the
// screen for a few seconds, over every scene after which dialogs are drawn. Not saved.
constexpr int32_t kLineSaveFailed = 240;
constexpr int32_t kLineLoadFailed = 241;
constexpr int32_t kFailureNoticeFrames = 150;
extern int32_t g_failureNoticeLine;
extern int32_t g_failureNoticeFrames;
void ShowFailureNotice(int32_t line);

void UpdateModalDialog();
void UpdateFrontEndDialog();
void UpdatePinBoardPopup();
