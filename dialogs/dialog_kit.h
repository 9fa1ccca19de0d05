#pragma once

// What the dialogs share: the standard frame and its buttons on the common sheet, the text block and
// the buttons that act on the release. Drawing and hit areas are the control kit's.
#include <cstdint>
#include <span>

#include "engine/controls.h"
#include "engine/surfaces.h"
#include "engine/text.h"

// The pictures of the notices and questions on the common sheet: the frame with its printed no and
// yes buttons, the notices' OK strip over them and the pressed OK, yes and no buttons.
enum DialogPicture : int32_t {
  kDialogFrame,
  kOkStrip,
  kOkPressed,
  kYesPressed,
  kNoPressed,
};
inline constexpr SheetRegion kDialogRegions[] = {
    {kDialogFrame, "dialog frame", SurfaceCommon, {137, 34, 454, 268}, BlitKeyed},
    {kOkStrip, "OK strip", SurfaceCommon, {225, 326, 443, 381}, BlitOpaque},
    {kOkPressed, "pressed OK button", SurfaceCommon, {149, 326, 224, 381}, BlitOpaque},
    {kYesPressed, "pressed yes button", SurfaceCommon, {225, 271, 303, 325}, BlitOpaque},
    {kNoPressed, "pressed no button", SurfaceCommon, {149, 271, 223, 325}, BlitOpaque},
};
static_assert(RegionsInOrder(kDialogRegions));

// Where the frame and the OK strip go on the screen.
constexpr int32_t kDialogFrameX = 241, kDialogFrameY = 100;
constexpr int32_t kOkStripX = 322, kOkStripY = 266;

// The buttons of the notices and the questions, all in the row y 278..308: OK ends at x 524, yes at
// 525.
inline constexpr PictureButton kOkButton{HitArea{XRange{468, 524}, YRange{278, 308}}, 459, 264,
                                         &kDialogRegions[kOkPressed]};
inline constexpr PictureButton kYesButton{HitArea{XRange{468, 525}, YRange{278, 308}}, 456, 267,
                                          &kDialogRegions[kYesPressed]};
inline constexpr PictureButton kNoButton{HitArea{XRange{387, 444}, YRange{278, 308}}, 380, 267,
                                         &kDialogRegions[kNoPressed]};

// Eight lines of text\infos.txt from `firstLine`, black at (270, y0 + 15 i) and then white one
// pixel right and down, read afresh every frame, with their fields filled from `fields`.
constexpr int32_t kDialogTextLines = 8;
void DrawDialogText(int32_t firstLine, int32_t y0, std::span<const TextField> fields = {});

// Shows the pressed picture while the left button is held over it; on the release over it closes
// the dialog, clears g_popupClick, clicks and returns true.
bool DialogButtonReleased(const PictureButton& button);

// The notice's OK: the strip that covers the question buttons of the frame, the button (which
// closes on its release and returns true then) and its label.
void DrawOkStrip();
bool OkButtonReleased();
void DrawOkLabel();
