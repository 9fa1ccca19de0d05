#include "engine/input.h"

#include "engine/bitmapfont.h"
#include "engine/pointer.h"
#include "engine/scene_ids.h"
#include "engine/scene_values.h"
#include "engine/startup.h"
#include "engine/uses_from_above.h"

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

int32_t g_textEntry[kTextEntryLength] = {};
int32_t g_textEntryCursor = 0;
int32_t g_textEntryTarget = 0;
int32_t g_shiftOffset = 0;
int32_t g_textEntryOpen = 0;
int32_t g_spareLeftUpFlag = 0;
int32_t g_spareMouseFlagA = 0;
int32_t g_spareMouseFlagB = 0;
int32_t g_spareInputFlag = 0;

namespace {

// The windows that hold the scene's clicks while they are open, and the open letter (which holds
// them through the modal lock of g_openDialog).
const ClickBlocker kClickBlockers[] = {
    {"g_openDialog", &g_openDialog, DialogQuitProgram, true},
    {"g_openLetter", &g_openLetter, 1, false},
    {"g_showClosedStatement", &g_showClosedStatement, 1, true},
    {"g_showRunningStatement", &g_showRunningStatement, 1, true},
    {"g_showBankOverview", &g_showBankOverview, 1, true},
    {"g_pinBoardLine", &g_pinBoardLine, 2, true},
};

}  // namespace

std::span<const ClickBlocker> ClickBlockers() { return kClickBlockers; }

void CloseDialogLetterAndPopups() {
  for (const ClickBlocker& blocker : kClickBlockers) *blocker.flag = 0;
}

void CloseClickBlockers() {
  CloseDialogLetterAndPopups();
  g_textEntryOpen = 0;
  g_textEntryTarget = 0;
  g_carriedItem = 0;
  g_carriedItemValue = 0;
}

bool SceneClicksBlockedByDialogOrPopup() {
  for (const ClickBlocker& blocker : kClickBlockers) {
    if (blocker.holdsSceneClicks && *blocker.flag != 0) return true;
  }
  return false;
}

void PutTextEntryChar(int32_t code) {
  if (g_textEntryCursor >= 0 && g_textEntryCursor <= 19) {
    g_textEntry[g_textEntryCursor] = code;
    ++g_textEntryCursor;
  }
  if (int32_t* target = TextEntryTargetCodes(g_textEntryTarget)) {
    for (int i = 0; i < kTextEntryTextLength; ++i) target[i] = g_textEntry[i];
  }
}

namespace {

// The entry buffer at the cursor's place; the cursor is kept with the game, so a value from a
// damaged save that points outside the buffer writes nothing.
void SetEntryCode(int32_t place, int32_t code) {
  if (place >= 0 && place < kTextEntryLength) g_textEntry[place] = code;
}

void SkipLogoVideo() {
  if (g_sceneId == SceneLogoVideo && g_logoVideoSkippable == 1 && g_logoVideoDone == 0) {
    SendVideoMessage(g_videoWindow, MCI_STOP, 0, 0);
    SendVideoMessage(g_videoWindow, MCI_CLOSE, 0, 0);
    g_sceneLoaded = 0;
    g_logoVideoDone = 1;
  }
}

// The character code a key types, with Shift as the column says whatever the keyboard layout;
// kNoCharacter for a key that types nothing, kMarkerOnly for the key that only moves the marker.
constexpr int32_t kNoCharacter = -1;
constexpr int32_t kMarkerOnly = -2;

int32_t KeyCharacterCode(int32_t key, bool shift) {
  if (key >= 'A' && key <= 'Z') return shift ? key + g_shiftOffset : key;
  if (key >= '0' && key <= '9') return key == '7' && shift ? 47 : key;
  switch (key) {
    case VK_OEM_PERIOD: return shift ? 58 : 46;
    case VK_OEM_MINUS: return shift ? kTypingMarkerCode : 43;
    case VK_OEM_4: return shift ? 63 : kMarkerOnly;
    case VK_OEM_1: return shift ? 1860 : 186;
    case VK_OEM_3: return shift ? 193 : 192;
    case VK_OEM_7: return shift ? 223 : 222;
    case VK_SPACE: return 0;
    default: return kNoCharacter;
  }
}

void TypeCharacter(int32_t code) {
  SetEntryCode(g_textEntryCursor + 1, kTypingMarkerCode);
  if (code != kMarkerOnly) PutTextEntryChar(code);
}

// Backspace: the code before the cursor becomes the marker, the marker's old place empties.
void EraseTextEntryChar() {
  SetEntryCode(g_textEntryCursor, 0);
  --g_textEntryCursor;
  PutTextEntryChar(kTypingMarkerCode);
  --g_textEntryCursor;
  if (g_textEntryCursor <= 0) {
    g_textEntryCursor = 0;
    g_textEntry[0] = kTypingMarkerCode;
  }
  PutTextEntryChar(kTypingMarkerCode);
  --g_textEntryCursor;
}

void CommitTextEntry() {
  if (g_textEntryTarget >= 4 && g_textEntryTarget <= 8) {
    const int32_t slot = g_textEntryTarget - 3;
    g_openDialog = 0;
    SetEntryCode(g_textEntryCursor, 0);
    PutTextEntryChar(0);
    g_textEntryCursor = 0;
    g_textEntryTarget = 0;
    SaveSlotWithName(slot);  // the game, then the slot's name file (its 25 codes, 100 bytes)
  }
  if (g_openDialog >= DialogModalLock) g_openDialog = 0;
  SetEntryCode(g_textEntryCursor, 0);
  PutTextEntryChar(0);
  g_textEntryCursor = 0;
  g_textEntryTarget = 0;
  g_textEntryOpen = 0;
}

// Space: in the street the player's figure changes between its own look and the alien's; while
// the street is paused it only ends the pause.
void HandleSpace() {
  if (g_sceneId == SceneStreetView && g_streetPaused == 0) TogglePlayerLook();
  if (g_streetPaused == 1) g_streetPaused = 0;
  SkipLogoVideo();
}

void HandleKeyDown(int32_t key) {
  switch (key) {
    case VK_SHIFT:
      if (g_textEntryTarget > 0) g_shiftOffset = 32;
      return;
    case VK_LEFT: g_cameraSpeedLeft = 10; return;
    case VK_RIGHT: g_cameraSpeedRight = 10; return;
    case VK_RETURN:
      SkipLogoVideo();
      CommitTextEntry();
      return;
    case VK_BACK: EraseTextEntryChar(); return;
    case VK_SPACE: HandleSpace(); break;
    default: break;
  }
  const int32_t code = KeyCharacterCode(key, g_shiftOffset > 0);
  if (code != kNoCharacter) TypeCharacter(code);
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
    case WM_SETCURSOR: HideSystemCursor(); return 1;
    case WM_ACTIVATEAPP: g_appActive = static_cast<int32_t>(wParam); break;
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
    default: break;
  }
  return DefWindowProcA(window, message, wParam, lParam);
}
