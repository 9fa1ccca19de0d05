/*
 * Draws the parts that notices and questions have in common and turns a button's release into a
 * closed dialog. The caller draws the text, tests the button and runs its own action when the test
 * returns true. By then the dialog is already closed, so that action may open another.
 */
#include "dialogs/dialog_kit.h"

#include "dialogs/dialogs.h"
#include "engine/input.h"
#include "engine/sound.h"
#include "engine/text.h"
#include "generated/text_lines/sonstiges.h"

namespace {

// The no and yes printed on the frame and the OK on its strip: the test checks that each picture
// shows its button over the hit area.
const PictureControl kFrameControls[] = {
    {"the question's no", &kDialogRegions[kDialogFrame], kDialogFrameX, kDialogFrameY, kNoButton.area, true},
    {"the question's yes", &kDialogRegions[kDialogFrame], kDialogFrameX, kDialogFrameY, kYesButton.area, true},
    {"the notice's OK", &kDialogRegions[kOkStrip], kOkStripX, kOkStripY, kOkButton.area, true},
};

}  // namespace

const SceneLayout kDialogLayout{"Dialogs", {}, kDialogRegions, kFrameControls};

void DrawDialogText(int32_t firstLine, int32_t y0, std::span<const TextField> fields) {
  TextLinePlacement lines[kDialogTextLines];
  // With y0 130 the eight rows stand at y 130, 145 and so on to 235.
  for (int i = 0; i < kDialogTextLines; ++i) lines[i] = {firstLine + i, 270, y0 + 15 * i};
  DrawTextFileLines("text\\infos.txt", g_fontArial16, lines, kDialogTextLines, fields);
}

bool DialogButtonReleased(const PictureButton& button) {
  if (!PointerIn(button.area)) return false;
  if (g_popupClick == 1) DrawRegion(*button.picture, button.x, button.y);
  if (g_popupClick != 2) return false;
  g_openDialog = 0;
  g_popupClick = 0;
  PlayClickSound();
  return true;
}

void DrawOkStrip() { DrawRegion(kDialogRegions[kOkStrip], kOkStripX, kOkStripY); }

bool OkButtonReleased() { return DialogButtonReleased(kOkButton); }

// Called after OkButtonReleased, since the opaque pressed picture would cover a label drawn before
// it.
void DrawOkLabel() {
  static const TextLinePlacement kOk[] = {{kLineOk, 487, 286}};
  DrawTextFileLines("text\\sonstiges.txt", g_fontArial16, kOk, 1);
}
