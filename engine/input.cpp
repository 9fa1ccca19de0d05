#include "engine/input.h"

#include "clock/bank.h"
#include "clock/clock.h"
#include "clock/statements.h"
#include "dialogs/dialogs.h"
#include "engine/frame.h"
#include "engine/startup.h"
#include "state/frontend.h"

int32_t g_mouseX = 0;
int32_t g_mouseY = 0;
int32_t g_mouseFrozen = 0;
int32_t g_leftClick = 0;
int32_t g_rightClick = 0;
int32_t g_popupClick = 0;
int32_t g_personWindowClick = 0;
int32_t g_lastKey = 0;
int32_t g_cameraSpeedLeft = 0;
int32_t g_cameraSpeedRight = 0;

int32_t g_textEntry[22] = {};
int32_t g_textEntryCursor = 0;
int32_t g_textEntryTarget = 0;
int32_t g_shiftOffset = 0;
int32_t g_textEntryOpen = 0;
int32_t g_spareLeftUpFlag = 0;
int32_t g_spareMouseFlagA = 0;
int32_t g_spareMouseFlagB = 0;
int32_t g_spareInputFlag = 0;

bool SceneClicksBlockedByDialogOrPopup() {
  return g_openDialog != 0 || g_showClosedStatement != 0 || g_showRunningStatement != 0 ||
         g_showBankOverview != 0 || g_pinBoardLine != 0;
}

// Still to come with the text entry: the copy into the company name, a concept title or a save-slot
// name (targets 2 to 8).
void PutTextEntryChar(int32_t code) {
  if (g_textEntryCursor >= 0 && g_textEntryCursor <= 19) {
    g_textEntry[g_textEntryCursor] = code;
    ++g_textEntryCursor;
  }
}

namespace {

void SkipLogoVideo() {
  if (g_sceneId == SceneLogoVideo && g_logoVideoSkippable == 1 && g_logoVideoDone == 0) {
    SendVideoMessage(g_videoWindow, MCI_STOP, 0, 0);
    SendVideoMessage(g_videoWindow, MCI_CLOSE, 0, 0);
    g_sceneLoaded = 0;
    g_logoVideoDone = 1;
  }
}

void CommitTextEntry() {
  if (g_openDialog >= DialogModalLock) g_openDialog = 0;
  if (g_textEntryCursor >= 0 && g_textEntryCursor <= 21) g_textEntry[g_textEntryCursor] = 0;
  PutTextEntryChar(0);
  g_textEntryCursor = 0;
  g_textEntryTarget = 0;
  g_textEntryOpen = 0;
}

// Still to come with the text entry: the character keys, Shift and Backspace, and the look switch
// of the player's figure on Space.
void HandleKeyDown(int32_t key) {
  switch (key) {
    case VK_LEFT: g_cameraSpeedLeft = 10; break;
    case VK_RIGHT: g_cameraSpeedRight = 10; break;
    case VK_SPACE:
      if (g_streetPaused == 1) g_streetPaused = 0;
      SkipLogoVideo();
      break;
    case VK_RETURN:
      SkipLogoVideo();
      CommitTextEntry();
      break;
    default: break;
  }
}

}  // namespace

LRESULT WindowProc(HWND window, uint32_t message, WPARAM wParam, LPARAM lParam) {
  if (g_leftClick == 2 || g_rightClick == 2) {
    g_leftClick = 0;
    g_rightClick = 0;
  }
  if (g_personWindowClick == 2) g_personWindowClick = 0;
  if (g_popupClick == 2) g_popupClick = 0;
  if (g_quitRequested == 1) {
    ShutdownDisplay();
    PostMessageA(window, WM_CLOSE, 0, 0);
  }

  switch (message) {
    case WM_MOUSEMOVE:
      if (g_mouseFrozen != 1) {
        g_mouseX = static_cast<int32_t>(lParam & 0xFFFF);
        g_mouseY = static_cast<int32_t>((lParam >> 16) & 0xFFFF);
      }
      break;
    case WM_LBUTTONDOWN:
      g_popupClick = 1;
      if (!SceneClicksBlockedByDialogOrPopup() && g_textEntryOpen == 0) g_leftClick = 1;
      g_personWindowClick = 1;
      break;
    case WM_LBUTTONUP:
      g_mouseFrozen = 0;
      if (g_popupClick == 1) g_popupClick = 2;
      if (g_leftClick == 1 && !SceneClicksBlockedByDialogOrPopup()) g_leftClick = 2;
      if (g_personWindowClick == 1) g_personWindowClick = 2;
      break;
    case WM_RBUTTONDOWN:
      if (g_openDialog == 0 && g_textEntryOpen == 0) g_rightClick = 1;
      if (g_openLetter > 0 && g_openDialog == DialogModalLock) {
        g_rightClick = 0;
        g_openLetter = 0;
        g_openDialog = 0;
      }
      break;
    case WM_RBUTTONUP:
      if (g_rightClick == 1 && g_openDialog == 0) g_rightClick = 2;
      break;
    case WM_SETCURSOR:
      HideSystemCursor();
      return 1;
    case WM_ACTIVATEAPP:
      g_appActive = static_cast<int32_t>(wParam);
      break;
    case WM_DESTROY:
      ReleaseDisplay();
      PostQuitMessage(0);
      break;
    case WM_KEYDOWN:
      g_lastKey = static_cast<int32_t>(wParam);
      HandleKeyDown(g_lastKey);
      break;
    case WM_KEYUP:
      if (wParam == VK_SHIFT) g_shiftOffset = 0;
      break;
    default:
      break;
  }
  return DefWindowProcA(window, message, wParam, lParam);
}
