#pragma once

// The modal dialogs, the front-end wrapper and the pin-board notice.
#include <cstdint>
#include <string>

#include "dialogs/discard_box.h"
#include "dialogs/rooms.h"
#include "dialogs/uses_from_above.h"

// DialogId, g_openDialog, OpenDialog and g_pinBoardLine are declared with the engine's services,
// since the input holds the scene's clicks while a dialog or the notice is open and every layer
// opens dialogs.
extern int32_t g_frontEndBoxShown;

// What a load accepts of g_openDialog: 0, the modal lock, or a dialog of the table (a value
// without a dialog would hold the scene's clicks with nothing to close it).
bool IsDialogValue(int32_t value);

// The dialogs' tables of regions and controls (engine/controls.h): the notices and questions, the
// rooms, the discard box, the development desks and the pin-board notice.
struct SceneLayout;
extern const SceneLayout kDialogLayout;
extern const SceneLayout kRoomLayout;
extern const SceneLayout kDiscardBoxLayout;
extern const SceneLayout kDeskLayout;
extern const SceneLayout kPinBoardLayout;

// A lock of the development desk that nothing sets: while non-zero the desk dialog takes no
// concept (g_devDeskBlocked, declared with the clock's services, is a saved value nothing reads).
extern int32_t g_developmentDeskLocked;

// The notice of a save or load that failed: one line of text\sonstiges.txt shown at the top of the
// screen for a few seconds, over every scene after which dialogs are drawn. Not saved.
// The lines kLineSaveFailed and kLineLoadFailed and ShowFailureNotice are declared with the game
// state's services.
constexpr int32_t kFailureNoticeFrames = 150;
extern int32_t g_failureNoticeLine;
extern int32_t g_failureNoticeFrames;
// The line of the notice's cause, said after its line (0: none).
extern int32_t g_failureNoticeCause;
// The notice's text as it shows: its line and its cause's.
std::string FailureNoticeText();

// Draws the open dialog over the scene and the status bar and carries out its buttons; once a
// frame, before the pointer.
void UpdateModalDialog();
void UpdateFrontEndDialog();
// (UpdatePinBoardPopup is declared with the clock's services, EmptyUnsavedDialogSlots with the game
// state's.)
