// The pin-board notice: one of five notices of text\pinwand.txt, drawn by the status bar over every
// scene while it is open; its close box works in the street view only.
#include "clock/bank.h"
#include "dialogs/dialog_kit.h"
#include "dialogs/dialogs.h"
#include "engine/colours.h"
#include "engine/input.h"
#include "engine/scene_ids.h"
#include "engine/scene_values.h"
#include "engine/sound.h"
#include "engine/surfaces.h"
#include "engine/text.h"
#include "engine/textblock.h"

int32_t g_pinBoardLine = 0;

namespace {

enum PinBoardPicture : int32_t { kNoticeSheet };
constexpr SheetRegion kPinBoardRegions[] = {
    {kNoticeSheet, "pin-board notice", SurfaceCommon, {472, 485, 785, 768}, BlitKeyed},
};
static_assert(RegionsInOrder(kPinBoardRegions));
constexpr int32_t kNoticeX = 243, kNoticeY = 100;
constexpr HitArea kCloseBox{XRange{530, 548}, YRange{101, 119}};
constexpr int kNoticeLines = 7;

const PictureControl kPinBoardControls[] = {
    {"the notice's close box", &kPinBoardRegions[kNoticeSheet], kNoticeX, kNoticeY, kCloseBox, true},
};

}  // namespace

const SceneLayout kPinBoardLayout{"Pin-board notice", {}, kPinBoardRegions, kPinBoardControls};

void UpdatePinBoardPopup() {
  DrawRegion(kPinBoardRegions[kNoticeSheet], kNoticeX, kNoticeY);
  OpenTextFile("text\\pinwand.txt");
  SkipTextLines(g_pinBoardLine);
  for (int i = 0; i < kNoticeLines; ++i) ReadTextLine(g_textLines[i]);
  {
    TextBlock text(kBlack, g_fontArial16);  // black only: the notice has no shadow
    for (int i = 0; i < kNoticeLines; ++i) text.Line(273, 130 + 15 * i, g_textLines[i]);
  }
  CloseTextFile();
  if (g_sceneId != SceneStreetView || g_pinBoardLine <= 0 || !PointerIn(kCloseBox)) return;
  DrawRegion(CloseBoxHighlight(), 533, 104);
  if (g_popupClick == 1) {
    g_leftClick = 0;
    g_popupClick = 0;
    g_pinBoardLine = 0;
    PlayClickSound();
  }
}
