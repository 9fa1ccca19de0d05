#pragma once

// The modal dialogs, the front-end wrapper and the pin-board notice.
#include <cstdint>

#include "clock/services.h"

// DialogId, g_openDialog and g_pinBoardLine are declared with the engine's services, since the
// input holds the scene's clicks while a dialog or the notice is open.
extern int32_t g_frontEndBoxShown;

// Slot 1 of the office discard box (slots 2..6 live with the dialog and are not saved).
extern int32_t g_discardBoxFirstKind;
extern int32_t g_discardBoxFirstValue;
// Set when an object dialog's use button acts; nothing reads it.
extern int32_t g_objectDialogUsed;
// The item dropped into an object dialog's slot; not saved.
extern int32_t g_objectDialogItem;
// A lock of the development desk that nothing sets: while non-zero the desk dialog takes no
// concept (the development scene's own lock, g_devDeskBlocked, is declared with the clock's
// services).
extern int32_t g_developmentDeskLocked;

// The notice of a save or load that failed: one line of text\sonstiges.txt shown at the top of the
// screen for a few seconds, over every scene after which dialogs are drawn. Not saved.
// The lines kLineSaveFailed and kLineLoadFailed and ShowFailureNotice are declared with the game
// state's services.
constexpr int32_t kFailureNoticeFrames = 150;
extern int32_t g_failureNoticeLine;
extern int32_t g_failureNoticeFrames;

// What a load accepts of g_openDialog: no dialog, the modal lock, or one of the dialogs (numbers
// 7, 10, 21, 22, 24, 25, 27 and 28 are none: a value without a dialog would hold the scene's clicks
// with nothing to close it).
bool IsDialogValue(int32_t value);

// The dialogs' table of regions (engine/controls.h).
struct SceneLayout;
extern const SceneLayout kDialogLayout;

void UpdateModalDialog();
void UpdateFrontEndDialog();
// (UpdatePinBoardPopup is declared with the clock's services.)
