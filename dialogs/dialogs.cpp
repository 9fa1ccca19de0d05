#include "dialogs/dialogs.h"

#include <cstring>

#include "engine/textblock.h"
#include "engine/controls.h"
#include "engine/frame.h"
#include "engine/input.h"
#include "engine/sound.h"
#include "engine/startup.h"
#include "engine/surfaces.h"
#include "engine/text.h"

int32_t g_openDialog = 0;
int32_t g_pinBoardLine = 0;
int32_t g_frontEndBoxShown = 0;
int32_t g_discardBoxFirstKind = 0;
int32_t g_discardBoxFirstValue = 0;
int32_t g_objectDialogUsed = 0;
int32_t g_objectDialogItem = 0;
int32_t g_developmentDeskLocked = 0;
int32_t g_devDeskBlocked = 0;
int32_t g_failureNoticeLine = 0;
int32_t g_failureNoticeFrames = 0;

// The dialog manager so far: the standard frame, the notices with their OK button and the
// questions with their no and yes buttons, for the dialogs the front end and the bank open. Still
// to come with the dialogs of the game: the other notices and questions with their actions, the
// dialogs that show a person's name, the four rooms of the company building, the office discard
// box, the development desks and the pin-board notice.

namespace {

enum class DialogLayout { Notice, Question };

struct DialogRow {
  int32_t id;
  DialogLayout layout;
  int32_t firstLine;  // of text\infos.txt
  void (*yes)();      // the question's yes action
};

void QuitProgram() { g_quitRequested = 1; }

// Back to the title; the game state stays as it is.
void QuitToTitle() {
  g_leftClick = 0;
  g_sceneLoaded = 0;
  ReleaseSceneSurfaces();
  g_sceneId = SceneTitle;
}

const DialogRow kDialogs[] = {
    {DialogNotEnoughMoney, DialogLayout::Notice, 37, nullptr},
    {DialogNoResearchChosen, DialogLayout::Notice, 73, nullptr},
    {DialogCompanyNameMissing, DialogLayout::Notice, 100, nullptr},
    {DialogQuitProgram, DialogLayout::Question, 145, QuitProgram},
    {DialogQuitToTitle, DialogLayout::Question, 235, QuitToTitle},
    {DialogLoanRunning, DialogLayout::Notice, 262, nullptr},
    {DialogNoLoan, DialogLayout::Notice, 271, nullptr},
    {DialogDepositARunning, DialogLayout::Notice, 280, nullptr},
    {DialogDepositBRunning, DialogLayout::Notice, 289, nullptr},
};

const DialogRow* FindDialog(int32_t id) {
  for (const DialogRow& row : kDialogs) {
    if (row.id == id) return &row;
  }
  return nullptr;
}

bool IsRoomDialog(int32_t id) {
  return id == DialogSabotageRoomA || id == DialogSabotageRoomB || id == DialogSabotageRoomC ||
         id == DialogSabotageRoomD;
}

// The dialogs' pictures on the common sheet: the frame, the notices' OK strip, the pressed OK, yes
// and no buttons.
enum DialogPicture : int32_t {
  kDialogFrame,
  kOkStrip,
  kOkPressed,
  kYesPressed,
  kNoPressed,
};
constexpr SheetRegion kDialogRegions[] = {
    {kDialogFrame, "dialog frame", SurfaceCommon, {137, 34, 454, 268}, BlitKeyed},
    {kOkStrip, "OK strip", SurfaceCommon, {225, 326, 443, 381}, BlitOpaque},
    {kOkPressed, "pressed OK button", SurfaceCommon, {149, 326, 224, 381}, BlitOpaque},
    {kYesPressed, "pressed yes button", SurfaceCommon, {225, 271, 303, 325}, BlitOpaque},
    {kNoPressed, "pressed no button", SurfaceCommon, {149, 271, 223, 325}, BlitOpaque},
};
static_assert(RegionsInOrder(kDialogRegions));
// The front end's box, which no code shows (g_frontEndBoxShown stays 0): it shares its place on the
// common sheet with the dialog frame, so it is in no table.
constexpr Rect kFrontEndBox{129, 36, 471, 162};
// The buttons of the notices and the questions, all in the row y 278..308.
constexpr PictureButton kOkButton{Area(468, 524, 278, 308), 459, 264, &kDialogRegions[kOkPressed]};
constexpr PictureButton kYesButton{Area(468, 525, 278, 308), 456, 267, &kDialogRegions[kYesPressed]};
constexpr PictureButton kNoButton{Area(387, 444, 278, 308), 380, 267, &kDialogRegions[kNoPressed]};

// Eight lines of text\infos.txt from `firstLine`, black and then white one pixel right and down.
void DrawDialogText(int32_t firstLine, int32_t y0) {
  TextLinePlacement lines[8];
  for (int i = 0; i < 8; ++i) lines[i] = {firstLine + i, 270, y0 + 15 * i};
  DrawTextFileLines("text\\infos.txt", g_fontArial16, lines, 8);
}

// A button of the dialog: its pressed picture while the left button is held over it; true on the
// release over it, after closing the dialog with a click.
bool DialogButtonReleased(const PictureButton& button) {
  if (!PointerIn(button.area)) return false;
  if (g_popupClick == 1) DrawRegion(*button.picture, button.x, button.y);
  if (g_popupClick != 2) return false;
  g_openDialog = 0;
  g_popupClick = 0;
  PlayClickSound();
  return true;
}

void RunNotice(const DialogRow& row) {
  DrawRegion(kDialogRegions[kOkStrip], 322, 266);
  DrawDialogText(row.firstLine, 130);
  DialogButtonReleased(kOkButton);
  static const TextLinePlacement kOk[] = {{210, 487, 286}};
  DrawTextFileLines("text\\sonstiges.txt", g_fontArial16, kOk, 1);
}

void RunQuestion(const DialogRow& row) {
  DrawDialogText(row.firstLine, 130);
  if (DialogButtonReleased(kYesButton) && row.yes) row.yes();
  DialogButtonReleased(kNoButton);
  static const TextLinePlacement kLabels[] = {{208, 403, 286}, {209, 490, 286}};
  DrawTextFileLines("text\\sonstiges.txt", g_fontArial16, kLabels, 2);
}

// The failure notice: a dark band at the top of the screen with one line of text\sonstiges.txt.
void DrawFailureNotice() {
  if (g_failureNoticeFrames <= 0) return;
  --g_failureNoticeFrames;
  ReadFileLine("text\\sonstiges.txt", g_failureNoticeLine, g_textLines[0]);
  const int32_t length = DrawnLineLength(g_textLines[0]);
  const int32_t width = MeasureText(g_fontArial16, g_textLines[0], length);
  const int32_t left = 400 - width / 2 - 16;
  const int32_t right = 400 + width / 2 + 16;
  FillSurfaceRect(g_backBuffer, left, 8, right, 40, Rgb565(240, 200, 80));
  FillSurfaceRect(g_backBuffer, left + 2, 10, right - 2, 38, Rgb565(110, 24, 24));
  TextBlock text(0xFFFFFF, g_fontArial16);
  text.Line(400 - width / 2, 16, g_textLines[0]);
}

}  // namespace

const SceneLayout kDialogLayout{"Dialogs", {}, kDialogRegions};

bool IsDialogValue(int32_t value) {
  if (value == DialogModalLock) return true;
  if (value < 0 || value > 40) return false;
  for (int32_t unused : {7, 10, 21, 22, 24, 25, 27, 28}) {
    if (value == unused) return false;
  }
  return true;
}

void UpdateModalDialog() {
  if (g_openDialog >= 1 && g_openDialog <= 999 && !IsRoomDialog(g_openDialog)) {
    DrawRegion(kDialogRegions[kDialogFrame], 241, 100);
  }
  if (const DialogRow* row = FindDialog(g_openDialog)) {
    if (row->layout == DialogLayout::Notice) {
      RunNotice(*row);
    } else {
      RunQuestion(*row);
    }
  }
  DrawFailureNotice();
}

void UpdateFrontEndDialog() {
  if (g_frontEndBoxShown > 0) {
    DrawSheetRect(SurfaceCommon, 300, 300, kFrontEndBox, BlitOpaque);
  }
  UpdateModalDialog();
}

void ShowFailureNotice(int32_t line) {
  g_failureNoticeLine = line;
  g_failureNoticeFrames = kFailureNoticeFrames;
}

// Still to come with the dialog manager: the framed window with seven lines of text\pinwand.txt and
// its close button.
void UpdatePinBoardPopup() {}
