#pragma once

// The window procedure: window messages become the pointer position, the four button states, the
// camera keys, Space and Enter, and the typed text.
#include <cstdint>
#include <span>

#include "engine/controls.h"
#include "platform/platform.h"

// Button states: 0 none, 1 pressed, 2 released.
extern int32_t g_mouseX;
extern int32_t g_mouseY;
extern int32_t g_mouseFrozen;
extern int32_t g_leftClick;
extern int32_t g_rightClick;
extern int32_t g_popupClick;
extern int32_t g_personWindowClick;
extern int32_t g_appActive;
extern int32_t g_lastKey;
extern int32_t g_cameraSpeedLeft;
extern int32_t g_cameraSpeedRight;

// Text entry: elements 0..19 are the text, copied into the target after every change; the typing
// marker (code 1) stands at the cursor while a name is typed.
constexpr int kTextEntryLength = 22;
constexpr int kTextEntryTextLength = 20;
extern int32_t g_textEntry[kTextEntryLength];
extern int32_t g_textEntryCursor;
// 0 none, 2 the company name, 3 a concept's title, 4..8 the names of save slots 1..5.
extern int32_t g_textEntryTarget;
constexpr int32_t kLastTextEntryTarget = 8;
extern int32_t g_shiftOffset;
extern int32_t g_textEntryOpen;

// Input flags that nothing sets; they stay 0 and go into the save files.
extern int32_t g_spareLeftUpFlag;
extern int32_t g_spareMouseFlagA;
extern int32_t g_spareMouseFlagB;
extern int32_t g_spareInputFlag;

LRESULT WindowProc(HWND window, uint32_t message, WPARAM wParam, LPARAM lParam);
// Stores a code at the cursor (0..19) and advances it, then copies the text into the target.
void PutTextEntryChar(int32_t code);

// The windows that hold the scene's clicks while they are open, and the open letter: one list,
// read by the close-all steps below, by the blocked test and by the tests. A row is open while its
// flag is not 0; `openValue` opens it; the letter holds the clicks through the modal lock of
// g_openDialog rather than by itself.
struct ClickBlocker {
  const char* name;
  int32_t* flag;
  int32_t openValue;
  bool holdsSceneClicks;
};
std::span<const ClickBlocker> ClickBlockers();

// True while scene clicks are blocked by a dialog or lock, or one of the popup windows.
bool SceneClicksBlockedByDialogOrPopup();

// Closes everything that blocks scene clicks, as the way back to the title must: every row of the
// list above, the text entry and the carried item. Used wherever the game switches to the title,
// the game-over or the end screen.
void CloseClickBlockers();
// The part of it that keeps the text entry and the carried item: every row of the list.
void CloseDialogLetterAndPopups();
