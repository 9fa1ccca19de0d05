// The dialog manager: every frame it draws the open dialog of the table over the scene and carries
// out the button that was released (or, for slots and the desks, pressed) over it.
#include "dialogs/dialogs.h"

#include "dialogs/confirmations.h"
#include "dialogs/dialog_kit.h"
#include "dialogs/dialog_table.h"
#include "engine/colours.h"
#include "engine/controls.h"
#include "engine/input.h"
#include "engine/surfaces.h"
#include "engine/text.h"
#include "engine/textblock.h"
#include "generated/text_lines/sonstiges.h"
#include "state/records.h"

int32_t g_openDialog = 0;
int32_t g_frontEndBoxShown = 0;
int32_t g_developmentDeskLocked = 0;
int32_t g_devDeskBlocked = 0;
int32_t g_failureNoticeLine = 0;
int32_t g_failureNoticeFrames = 0;
int32_t g_failureNoticeCause = 0;

namespace {

// The front end's box, which no code shows (g_frontEndBoxShown stays 0): it shares its place on the
// common sheet with the dialog frame, so it is in no table.
constexpr Rect kFrontEndBox{129, 36, 471, 162};

// The name of the person the dialog is about, above its text: black, then white one pixel right and
// down. A group or person the opener left outside the staff draws nothing.
void DrawPersonName(const DialogRow& row) {
  const int32_t group = *row.nameGroup;
  const int32_t person = *row.namePerson;
  if (!DialogPerson(group, person)) return;
  void (*const draw[3])(int32_t, int32_t, int32_t) = {DrawPersonNameA, DrawPersonNameB, DrawPersonNameC};
  g_nameTextColour = 0;
  draw[group](person, 270, 130);
  g_nameTextColour = 1;
  draw[group](person, 271, 131);
}

// The text of a dialog starts one row lower when a name stands above it.
int32_t TextTop(const DialogRow& row) { return row.nameGroup ? 145 : 130; }

void RunNotice(const DialogRow& row) {
  DrawOkStrip();
  if (row.nameGroup) DrawPersonName(row);
  DrawDialogText(row.firstLine, TextTop(row), DialogTextFields(row.id));
  if (OkButtonReleased() && row.confirm) row.confirm();
  DrawOkLabel();
}

void RunQuestion(const DialogRow& row) {
  if (row.nameGroup) DrawPersonName(row);
  DrawDialogText(row.firstLine, TextTop(row), DialogTextFields(row.id));
  if (DialogButtonReleased(kYesButton) && row.confirm) row.confirm();
  if (DialogButtonReleased(kNoButton) && row.decline) row.decline();
  static const TextLinePlacement kLabels[] = {{kLineNo, 403, 286}, {kLineYes, 490, 286}};
  DrawTextFileLines("text\\sonstiges.txt", g_fontArial16, kLabels, 2);
}

void RunDialogBlock(const DialogRow& row) {
  switch (row.layout) {
    case DialogLayout::Notice: RunNotice(row); break;
    case DialogLayout::Question: RunQuestion(row); break;
    case DialogLayout::Room: RunRoomDialog(row.id, row.firstLine); break;
    case DialogLayout::DiscardBox: RunDiscardBox(row.firstLine); break;
    case DialogLayout::Desk: row.run(); break;
  }
}

// The failure notice: a dark band at the top of the screen with its line of text\sonstiges.txt.
void DrawFailureNotice() {
  if (g_failureNoticeFrames <= 0) return;
  --g_failureNoticeFrames;
  // As a line of a text file holds it, with its end ("  \n") after the text.
  const std::string notice = FailureNoticeText() + "  \n";
  notice.copy(g_textLines[0], kTextLineBytes - 1);
  g_textLines[0][std::min<size_t>(notice.size(), kTextLineBytes - 1)] = '\0';
  const int32_t length = DrawnLineLength(g_textLines[0]);
  const int32_t width = MeasureText(g_fontArial16, g_textLines[0], length);
  const int32_t left = 400 - width / 2 - 16;
  const int32_t right = 400 + width / 2 + 16;
  FillSurfaceRect(g_backBuffer, left, 8, right, 40, Rgb565(240, 200, 80));
  FillSurfaceRect(g_backBuffer, left + 2, 10, right - 2, 38, Rgb565(110, 24, 24));
  TextBlock text(kWhite, g_fontArial16);
  text.Line(400 - width / 2, 16, g_textLines[0]);
}

}  // namespace

bool OpenDialog(int32_t id) {
  if (g_openDialog != 0) return false;
  g_openDialog = id;
  // The press or release that opened the dialog was the opener's: the dialog runs later in the same
  // frame and would take it as its own, closing at once where its button lies under the pointer.
  g_popupClick = 0;
  return true;
}

bool IsDialogValue(int32_t value) { return value == 0 || value == DialogModalLock || FindDialogRow(value); }

void UpdateModalDialog() {
  if (g_openDialog >= 1 && g_openDialog < DialogModalLock) {
    const DialogRow* open = FindDialogRow(g_openDialog);
    if (!open) {
      g_openDialog = 0;  // no dialog has this number: nothing could ever close it
    } else if (open->layout != DialogLayout::Room) {
      DrawRegion(kDialogRegions[kDialogFrame], kDialogFrameX, kDialogFrameY);
    }
  }
  // Each block tests the dialog open at its turn: one that hands over to a dialog of a lower
  // number shows it from the next frame.
  for (const DialogRow& row : DialogTable()) {
    if (g_openDialog == row.id) RunDialogBlock(row);
  }
  DrawFailureNotice();
}

void UpdateFrontEndDialog() {
  if (g_frontEndBoxShown > 0) DrawSheetRect(SurfaceCommon, 300, 300, kFrontEndBox, BlitOpaque);
  UpdateModalDialog();
}

void ShowFailureNotice(int32_t line, int32_t causeLine) {
  g_failureNoticeLine = line;
  g_failureNoticeCause = causeLine;
  g_failureNoticeFrames = kFailureNoticeFrames;
}

std::string FailureNoticeText() {
  char line[kTextLineBytes] = "";
  ReadFileLine("text\\sonstiges.txt", g_failureNoticeLine, line);
  std::string text(line, static_cast<size_t>(DrawnLineLength(line)));
  if (g_failureNoticeCause == 0) return text;
  ReadFileLine("text\\sonstiges.txt", g_failureNoticeCause, line);
  return text + " " + std::string(line, static_cast<size_t>(DrawnLineLength(line)));
}

void EmptyUnsavedDialogSlots() {
  EmptyUnsavedDiscardSlots();
  g_objectDialogItem = 0;
}
