#pragma once

// What the concept editor's pages share: the editor's table (its sheets, the regions it draws
// from them and the controls of its pages), the backdrop that every page draws first, and the
// helpers of the edited concept. Only the editor's own files (concept/concept*.cpp) include it.
#include "concept/concept.h"

#include <algorithm>
#include <cstring>
#include <span>

#include "concept/task_bars.h"
#include "concept/tasks.h"
#include "concept/uses_from_above.h"
#include "engine/bitmapfont.h"
#include "engine/colours.h"
#include "engine/controls.h"
#include "engine/frame.h"
#include "engine/input.h"
#include "engine/pointer.h"
#include "engine/scene_ids.h"
#include "engine/scene_values.h"
#include "engine/scratch.h"
#include "engine/sound.h"
#include "engine/surfaces.h"
#include "engine/text.h"
#include "engine/textblock.h"
#include "engine/uses_from_above.h"
#include "generated/text_lines.h"
#include "office/office_room.h"
#include "state/records.h"

namespace concept_editor {

inline constexpr COLORREF kDarkRed = Rgb(128, 0, 0);
inline constexpr COLORREF kGreen = Rgb(0, 192, 0);

inline constexpr const char* kConceptText = "text\\konzeptentwicklung.txt";
inline constexpr const char* kDevelopmentText = "text\\entwicklung.txt";
inline constexpr const char* kOtherText = "text\\sonstiges.txt";
inline constexpr const char* kLicenceText = "text\\lizenzen.txt";

// ---------------------------------------------------------------------------------------------
// The editor's table: its sheets, the regions it draws from them, and the controls of its pages.
// The editor hits its controls on inclusive ranges ("x 92..121, y 431..447"), written with
// kBothEndsIn.

enum ConceptPicture : int32_t {
  kOffice,
  kChrome,
  kPreviousPressed,
  kNextPressed,
  kClosePressed,
  kBasicsPanel,
  kGenrePalette,
  kOkButton,
  kOkPressed,
  kConfirmBox,
  kConfirmTicked,
  kGenreLock,
  kInfoBullet,
  kListPanel,
  kTabIdle0,
  kTabIdle1,
  kTabIdle2,
  kTabShown0,
  kTabShown1,
  kTabShown2,
  kTabBullet0,
  kTabBullet1,
  kTabBullet2,
  kPlanBackdrop,
  kHeadingPlate,
  kScrollUpPressed,
  kScrollDownPressed,
  kChromeEdgeStrip,
  kBackdropEdgeStrip,
  kRule,
  kLicenceSlot,
  kNoLicencePicture,
  kLicenceTextBox,
  kLicencePicture,
  kLicenceStar,
  kSliderBoxEmpty,
  kSliderBoxFilled,
  kFinishButton,
  kFinishPressed,
  kDiscardButton,
  kDiscardPressed,
  kAudienceFrame,
  kAudienceBar,
  kGenreIcon1,  // genres 1..15 in order
  kGenreIcon15 = kGenreIcon1 + 14,
  kPlatform0,  // the three platforms, plain and marked as chosen
  kPlatform1,
  kPlatform2,
  kPlatformMarked0,
  kPlatformMarked1,
  kPlatformMarked2,
  kExtraOff0,  // the four extras, off and on
  kExtraOff1,
  kExtraOff2,
  kExtraOff3,
  kExtraOn0,
  kExtraOn1,
  kExtraOn2,
  kExtraOn3,
  kLevelOptionOff0,  // the three level options, off and on
  kLevelOptionOff1,
  kLevelOptionOff2,
  kLevelOptionOn0,
  kLevelOptionOn1,
  kLevelOptionOn2,
  kPictureCount,
};
static_assert(kPictureCount == kConceptRegionCount);

inline constexpr BlitMode kOpaque = BlitOpaque;
inline constexpr BlitMode kKeyed = BlitKeyed;

inline constexpr SceneSheet kConceptSheets[] = {
    {SurfaceSceneBackground, "Grafik\\buero.bmp", kNoColorKey},
    {SurfaceSceneButtons, "Grafik\\konzept.bmp", kKeyMagenta},
    {SurfaceSceneExtra, "Grafik\\bueroanim.bmp", kNoColorKey},
    {SurfaceSceneSheetA, "Grafik\\konzeptb1.bmp", kNoColorKey},
};

// The pictures that come in families: the genre icons five a row 33 pixels apart, the platforms
// one under the other 71 pixels apart.
constexpr Rect GenreIconSource(int32_t genre) {
  const int32_t c = (genre - 1) % 5, r = (genre - 1) / 5;
  return {64 + 33 * c, 495 + 33 * r, 94 + 33 * c, 525 + 33 * r};
}
constexpr Rect PlatformSource(int32_t left, int32_t platform) {
  return {left, 688 + 71 * platform, left + 70, 758 + 71 * platform};
}
inline constexpr int32_t kPlatformPlainLeft = 283;
inline constexpr int32_t kPlatformMarkedLeft = 354;

inline constexpr SheetRegion kConceptRegions[] = {
    {kOffice, "office behind the folder", SurfaceSceneBackground, {0, 0, 800, 530}, kOpaque},
    {kChrome, "design folder", SurfaceSceneButtons, {50, 67, 717, 473}, kKeyed},
    {kPreviousPressed, "previous page pressed", SurfaceSceneButtons, {1, 513, 33, 532}, kOpaque},
    {kNextPressed, "next page pressed", SurfaceSceneButtons, {1, 534, 33, 553}, kOpaque},
    {kClosePressed, "close folder pressed", SurfaceSceneButtons, {1, 555, 33, 574}, kOpaque},
    {kBasicsPanel, "basics panel", SurfaceSceneButtons, {847, 375, 1138, 734}, kKeyed},
    {kGenrePalette, "genre palette", SurfaceSceneButtons, {784, 181, 996, 352}, kKeyed},
    {kOkButton, "confirm button", SurfaceSceneButtons, {784, 353, 935, 371}, kKeyed},
    {kOkPressed, "confirm button pressed", SurfaceSceneButtons, {936, 353, 1087, 371}, kKeyed},
    {kConfirmBox, "confirmation box", SurfaceSceneButtons, {146, 593, 177, 624}, kOpaque},
    {kConfirmTicked, "confirmation box ticked", SurfaceSceneButtons, {114, 593, 145, 624}, kOpaque},
    {kGenreLock, "genre lock", SurfaceSceneButtons, {294, 494, 324, 524}, kKeyed},
    {kInfoBullet, "description bullet", SurfaceSceneButtons, {0, 43, 15, 58}, kKeyed},
    {kListPanel, "feature list panel", SurfaceSceneButtons, {589, 474, 827, 673}, kKeyed},
    {kTabIdle0, "code tab", SurfaceSceneButtons, {0, 59, 27, 76}, kKeyed},
    {kTabIdle1, "graphics tab", SurfaceSceneButtons, {0, 95, 27, 112}, kKeyed},
    {kTabIdle2, "sound tab", SurfaceSceneButtons, {0, 131, 27, 148}, kKeyed},
    {kTabShown0, "code tab shown", SurfaceSceneButtons, {0, 77, 27, 94}, kOpaque},
    {kTabShown1, "graphics tab shown", SurfaceSceneButtons, {0, 113, 27, 130}, kOpaque},
    {kTabShown2, "sound tab shown", SurfaceSceneButtons, {0, 149, 27, 166}, kOpaque},
    {kTabBullet0, "code bullet", SurfaceSceneButtons, {16, 43, 31, 58}, kKeyed},
    {kTabBullet1, "graphics bullet", SurfaceSceneButtons, {32, 43, 47, 58}, kKeyed},
    {kTabBullet2, "sound bullet", SurfaceSceneButtons, {48, 43, 63, 58}, kKeyed},
    {kPlanBackdrop, "plan backdrop", SurfaceSceneButtons, {0, 635, 263, 900}, kKeyed},
    {kHeadingPlate, "plan heading plate", SurfaceSceneButtons, {212, 593, 383, 623}, kKeyed},
    {kScrollUpPressed, "list up pressed", SurfaceSceneButtons, {828, 475, 846, 495}, kOpaque},
    {kScrollDownPressed, "list down pressed", SurfaceSceneButtons, {828, 496, 846, 516}, kOpaque},
    {kChromeEdgeStrip, "folder strip right of the plan", SurfaceSceneButtons, {331, 97, 400, 433}, kKeyed},
    {kBackdropEdgeStrip, "plan backdrop's right edge", SurfaceSceneButtons, {251, 635, 263, 900}, kKeyed},
    {kRule, "heading rule", SurfaceSceneButtons, {328, 588, 598, 589}, kOpaque},
    {kLicenceSlot, "licence slot", SurfaceSceneButtons, {268, 0, 318, 50}, kOpaque},
    {kNoLicencePicture, "no licence picture", SurfaceSceneButtons, {784, 0, 1024, 180}, kOpaque},
    {kLicenceTextBox, "licence text box", SurfaceSceneButtons, {566, 676, 839, 739}, kOpaque},
    {kLicencePicture, "licence picture", SurfaceSceneSheetA, {0, 0, 240, 180}, kOpaque},
    {kLicenceStar, "licence star", SurfaceCommon, {110, 194, 127, 210}, kKeyed},
    {kSliderBoxEmpty, "slider box", SurfaceSceneButtons, {1, 576, 46, 609}, kKeyed},
    {kSliderBoxFilled, "slider box filled", SurfaceSceneButtons, {396, 594, 441, 627}, kKeyed},
    {kFinishButton, "finish button", SurfaceSceneButtons, {459, 20, 607, 67}, kOpaque},
    {kFinishPressed, "finish button pressed", SurfaceSceneButtons, {608, 20, 756, 67}, kOpaque},
    {kDiscardButton, "discard button", SurfaceSceneButtons, {620, 773, 768, 820}, kOpaque},
    {kDiscardPressed, "discard button pressed", SurfaceSceneButtons, {620, 821, 768, 868}, kOpaque},
    {kAudienceFrame, "audience bar frame", SurfaceSceneButtons, {283, 665, 449, 687}, kOpaque},
    {kAudienceBar, "audience bar", SurfaceSceneButtons, {283, 651, 433, 664}, kOpaque},
    {kGenreIcon1 + 0, "genre icon 1", SurfaceSceneButtons, GenreIconSource(1), kOpaque},
    {kGenreIcon1 + 1, "genre icon 2", SurfaceSceneButtons, GenreIconSource(2), kOpaque},
    {kGenreIcon1 + 2, "genre icon 3", SurfaceSceneButtons, GenreIconSource(3), kOpaque},
    {kGenreIcon1 + 3, "genre icon 4", SurfaceSceneButtons, GenreIconSource(4), kOpaque},
    {kGenreIcon1 + 4, "genre icon 5", SurfaceSceneButtons, GenreIconSource(5), kOpaque},
    {kGenreIcon1 + 5, "genre icon 6", SurfaceSceneButtons, GenreIconSource(6), kOpaque},
    {kGenreIcon1 + 6, "genre icon 7", SurfaceSceneButtons, GenreIconSource(7), kOpaque},
    {kGenreIcon1 + 7, "genre icon 8", SurfaceSceneButtons, GenreIconSource(8), kOpaque},
    {kGenreIcon1 + 8, "genre icon 9", SurfaceSceneButtons, GenreIconSource(9), kOpaque},
    {kGenreIcon1 + 9, "genre icon 10", SurfaceSceneButtons, GenreIconSource(10), kOpaque},
    {kGenreIcon1 + 10, "genre icon 11", SurfaceSceneButtons, GenreIconSource(11), kOpaque},
    {kGenreIcon1 + 11, "genre icon 12", SurfaceSceneButtons, GenreIconSource(12), kOpaque},
    {kGenreIcon1 + 12, "genre icon 13", SurfaceSceneButtons, GenreIconSource(13), kOpaque},
    {kGenreIcon1 + 13, "genre icon 14", SurfaceSceneButtons, GenreIconSource(14), kOpaque},
    {kGenreIcon15, "genre icon 15", SurfaceSceneButtons, GenreIconSource(15), kOpaque},
    {kPlatform0, "home computer", SurfaceSceneButtons, PlatformSource(kPlatformPlainLeft, 0), kOpaque},
    {kPlatform1, "games console", SurfaceSceneButtons, PlatformSource(kPlatformPlainLeft, 1), kOpaque},
    {kPlatform2, "CD console", SurfaceSceneButtons, PlatformSource(kPlatformPlainLeft, 2), kOpaque},
    {kPlatformMarked0, "home computer chosen", SurfaceSceneButtons, PlatformSource(kPlatformMarkedLeft, 0), kOpaque},
    {kPlatformMarked1, "games console chosen", SurfaceSceneButtons, PlatformSource(kPlatformMarkedLeft, 1), kOpaque},
    {kPlatformMarked2, "CD console chosen", SurfaceSceneButtons, PlatformSource(kPlatformMarkedLeft, 2), kOpaque},
    {kExtraOff0, "extra 1", SurfaceSceneButtons, {425, 716, 454, 743}, kOpaque},
    {kExtraOff1, "extra 2", SurfaceSceneButtons, {425, 688, 454, 715}, kOpaque},
    {kExtraOff2, "extra 3", SurfaceSceneButtons, {485, 688, 514, 715}, kOpaque},
    {kExtraOff3, "extra 4", SurfaceSceneButtons, {425, 744, 454, 771}, kOpaque},
    {kExtraOn0, "extra 1 on", SurfaceSceneButtons, {455, 716, 484, 743}, kOpaque},
    {kExtraOn1, "extra 2 on", SurfaceSceneButtons, {455, 688, 484, 715}, kOpaque},
    {kExtraOn2, "extra 3 on", SurfaceSceneButtons, {515, 688, 544, 715}, kOpaque},
    {kExtraOn3, "extra 4 on", SurfaceSceneButtons, {455, 744, 484, 771}, kOpaque},
    {kLevelOptionOff0, "few levels", SurfaceSceneButtons, {425, 773, 489, 834}, kOpaque},
    {kLevelOptionOff1, "more levels", SurfaceSceneButtons, {490, 773, 554, 834}, kOpaque},
    {kLevelOptionOff2, "most levels", SurfaceSceneButtons, {555, 773, 619, 834}, kOpaque},
    {kLevelOptionOn0, "few levels chosen", SurfaceSceneButtons, {425, 835, 489, 896}, kOpaque},
    {kLevelOptionOn1, "more levels chosen", SurfaceSceneButtons, {490, 835, 554, 896}, kOpaque},
    {kLevelOptionOn2, "most levels chosen", SurfaceSceneButtons, {555, 835, 619, 896}, kOpaque},
};
static_assert(sizeof kConceptRegions / sizeof kConceptRegions[0] == kConceptRegionCount);
static_assert(RegionsInOrder(kConceptRegions));

// Where the folder and the panels that carry controls are drawn.
inline constexpr int32_t kChromeX = 70, kChromeY = 70;
inline constexpr int32_t kBasicsPanelX = 88, kBasicsPanelY = 94;
inline constexpr int32_t kListPanelX = 439, kListPanelY = 115;

// The controls of every page: previous, next and close on the folder.
inline constexpr PictureButton kPreviousPage{HitArea{XRange{92, 121}, YRange{431, 447}, kBothEndsIn}, 92, 431,
                                             &kConceptRegions[kPreviousPressed]};
inline constexpr PictureButton kNextPage{HitArea{XRange{673, 702}, YRange{431, 447}, kBothEndsIn}, 673, 431,
                                         &kConceptRegions[kNextPressed]};
inline constexpr PictureButton kCloseFolder{HitArea{XRange{640, 669}, YRange{431, 447}, kBothEndsIn}, 640, 431,
                                            &kConceptRegions[kClosePressed]};

// Page 0: the title field, the confirm button, the three genre slots and the palette's cells.
inline constexpr HitArea kTitleField{XRange{109, 360}, YRange{122, 153}, kBothEndsIn};
inline constexpr PictureButton kConfirmButton{HitArea{XRange{486, 634}, YRange{431, 447}, kBothEndsIn}, 486, 431,
                                              &kConceptRegions[kOkPressed]};
// An icon's place and its hit area, `span` pixels right and down from its corner.
struct IconSpot {
  int32_t x, y;
  HitArea area;
};
constexpr IconSpot IconAt(int32_t x, int32_t y, int32_t span) {
  return {x, y, HitArea{XRange{x, x + span}, YRange{y, y + span}, kBothEndsIn}};
}
inline constexpr IconSpot kGenreSlots[3] = {IconAt(216, 200, 28), IconAt(166, 290, 28), IconAt(266, 290, 28)};
constexpr IconSpot PaletteCell(int32_t genre) {
  return IconAt(484 + 32 * ((genre - 1) % 5), 150 + 32 * ((genre - 1) / 5), 30);
}

// Page 1: the staff tabs over the list, the list's rows, its scroll buttons and the plan grid.
inline constexpr int32_t kTabX[3] = {470, 500, 530};
inline constexpr int32_t kTabY = 100;
constexpr HitArea TabArea(int32_t tab) {
  return HitArea{XRange{kTabX[tab], kTabX[tab] + 27}, YRange{kTabY, 123}, kBothEndsIn};
}
inline constexpr int32_t kFeatureListTop = 120;
inline constexpr int32_t kFeatureListBottom = kFeatureListTop + kFeatureListRows * kFeatureRowHeight - 1;  // 309
inline constexpr HitArea kFeatureList{XRange{450, 658}, YRange{kFeatureListTop, kFeatureListBottom}, kBothEndsIn};
inline constexpr PictureButton kScrollUp{HitArea{XRange{659, 676}, YRange{122, 138}, kBothEndsIn}, 659, 122,
                                         &kConceptRegions[kScrollUpPressed]};
inline constexpr PictureButton kScrollDown{HitArea{XRange{659, 676}, YRange{292, 309}, kBothEndsIn}, 659, 291,
                                           &kConceptRegions[kScrollDownPressed]};
inline constexpr HitArea kPlanGrid{XRange{kPlanGridX, 349}, YRange{kPlanGridY, 417}, kBothEndsIn};

// Page 2: the licence slot, and four sliders of five boxes, 70 pixels apart.
inline constexpr int32_t kLicenceSlotX = 540, kLicenceSlotY = 305;
inline constexpr HitArea kLicenceSlotArea{XRange{541, 588}, YRange{306, 353}, kBothEndsIn};
struct SliderStep {
  int32_t left, right;
};
inline constexpr SliderStep kSliderSteps[5] = {{116, 153}, {167, 205}, {217, 254}, {267, 304}, {317, 354}};
constexpr int32_t SliderY(int32_t slider) { return 150 + 70 * slider; }
constexpr HitArea SliderStepArea(int32_t slider, int32_t step) {
  return HitArea{XRange{kSliderSteps[step].left, kSliderSteps[step].right},
                 YRange{SliderY(slider), SliderY(slider) + 30}, kBothEndsIn};
}

// Page 3: the extras and the level options (switches drawn off, then on over it while on), the
// three platforms, the discard and finish buttons.
struct Toggle {
  ConceptPicture off, on;
  int32_t x, y;
  HitArea area;
};
inline constexpr Toggle kExtras[4] = {
    {kExtraOff0, kExtraOn0, 485, 140, HitArea{XRange{485, 513}, YRange{141, 165}, kBothEndsIn}},
    {kExtraOff1, kExtraOn1, 525, 140, HitArea{XRange{525, 553}, YRange{141, 165}, kBothEndsIn}},
    {kExtraOff2, kExtraOn2, 565, 140, HitArea{XRange{565, 593}, YRange{141, 165}, kBothEndsIn}},
    {kExtraOff3, kExtraOn3, 605, 140, HitArea{XRange{605, 633}, YRange{141, 165}, kBothEndsIn}},
};
inline constexpr Toggle kLevelOptions[3] = {
    {kLevelOptionOff0, kLevelOptionOn0, 460, 234, HitArea{XRange{460, 522}, YRange{234, 293}, kBothEndsIn}},
    {kLevelOptionOff1, kLevelOptionOn1, 530, 234, HitArea{XRange{530, 593}, YRange{234, 293}, kBothEndsIn}},
    {kLevelOptionOff2, kLevelOptionOn2, 600, 234, HitArea{XRange{600, 662}, YRange{234, 293}, kBothEndsIn}},
};
inline constexpr Toggle kPlatforms[3] = {
    {kPlatform0, kPlatformMarked0, 104, 140, HitArea{XRange{106, 172}, YRange{141, 208}, kBothEndsIn}},
    {kPlatform1, kPlatformMarked1, 104, 240, HitArea{XRange{106, 172}, YRange{240, 308}, kBothEndsIn}},
    {kPlatform2, kPlatformMarked2, 104, 340, HitArea{XRange{106, 172}, YRange{340, 409}, kBothEndsIn}},
};
inline constexpr PictureButton kDiscard{HitArea{XRange{490, 638}, YRange{329, 374}, kBothEndsIn}, 490, 329,
                                        &kConceptRegions[kDiscardPressed]};
inline constexpr PictureButton kFinish{HitArea{XRange{490, 638}, YRange{379, 426}, kBothEndsIn}, 490, 379,
                                       &kConceptRegions[kFinishPressed]};

// The controls as their pictures show them, for the data pack's check.
inline constexpr PictureControl kConceptControls[] = {
    {"the folder's previous page", &kConceptRegions[kChrome], kChromeX, kChromeY, kPreviousPage.area, false},
    {"the folder's next page", &kConceptRegions[kChrome], kChromeX, kChromeY, kNextPage.area, false},
    {"the folder's close", &kConceptRegions[kChrome], kChromeX, kChromeY, kCloseFolder.area, false},
    {"the concept's main genre", &kConceptRegions[kBasicsPanel], kBasicsPanelX, kBasicsPanelY, kGenreSlots[0].area,
     false},
    {"the concept's first sub-genre", &kConceptRegions[kBasicsPanel], kBasicsPanelX, kBasicsPanelY, kGenreSlots[1].area,
     false},
    {"the concept's second sub-genre", &kConceptRegions[kBasicsPanel], kBasicsPanelX, kBasicsPanelY,
     kGenreSlots[2].area, false},
    {"the feature list's up", &kConceptRegions[kListPanel], kListPanelX, kListPanelY, kScrollUp.area, false},
    {"the feature list's down", &kConceptRegions[kListPanel], kListPanelX, kListPanelY, kScrollDown.area, false},
    {"the concept's title field", &kConceptRegions[kBasicsPanel], kBasicsPanelX, kBasicsPanelY, kTitleField, false},
};
// The controls that no picture of the table shows against its surroundings: the basics' confirm
// button and the palette's cells (whose frames run on into each other); the plan page's tabs, its
// feature list (one area for its rows) and its grid; the licence slot and the sliders' steps; and
// the last page's extras, level options, platforms, discard and finish. Each button, tab, slot and
// switch is a picture of its own drawn at its place, no larger than its area.
inline constexpr DrawnControl kConceptDrawnControls[] = {
    {"the basics' confirm button", kConfirmButton.area},
    {"the genre palette's cell 1", PaletteCell(1).area},
    {"the genre palette's cell 2", PaletteCell(2).area},
    {"the genre palette's cell 3", PaletteCell(3).area},
    {"the genre palette's cell 4", PaletteCell(4).area},
    {"the genre palette's cell 5", PaletteCell(5).area},
    {"the genre palette's cell 6", PaletteCell(6).area},
    {"the genre palette's cell 7", PaletteCell(7).area},
    {"the genre palette's cell 8", PaletteCell(8).area},
    {"the genre palette's cell 9", PaletteCell(9).area},
    {"the genre palette's cell 10", PaletteCell(10).area},
    {"the genre palette's cell 11", PaletteCell(11).area},
    {"the genre palette's cell 12", PaletteCell(12).area},
    {"the genre palette's cell 13", PaletteCell(13).area},
    {"the genre palette's cell 14", PaletteCell(14).area},
    {"the genre palette's cell 15", PaletteCell(15).area},
    {"the code tab", TabArea(0)},
    {"the graphics tab", TabArea(1)},
    {"the sound tab", TabArea(2)},
    {"the feature list", kFeatureList},
    {"the plan grid", kPlanGrid},
    {"the licence slot", kLicenceSlotArea},
    {"the slider 1's step 1", SliderStepArea(0, 0)},
    {"the slider 1's step 2", SliderStepArea(0, 1)},
    {"the slider 1's step 3", SliderStepArea(0, 2)},
    {"the slider 1's step 4", SliderStepArea(0, 3)},
    {"the slider 1's step 5", SliderStepArea(0, 4)},
    {"the slider 2's step 1", SliderStepArea(1, 0)},
    {"the slider 2's step 2", SliderStepArea(1, 1)},
    {"the slider 2's step 3", SliderStepArea(1, 2)},
    {"the slider 2's step 4", SliderStepArea(1, 3)},
    {"the slider 2's step 5", SliderStepArea(1, 4)},
    {"the slider 3's step 1", SliderStepArea(2, 0)},
    {"the slider 3's step 2", SliderStepArea(2, 1)},
    {"the slider 3's step 3", SliderStepArea(2, 2)},
    {"the slider 3's step 4", SliderStepArea(2, 3)},
    {"the slider 3's step 5", SliderStepArea(2, 4)},
    {"the slider 4's step 1", SliderStepArea(3, 0)},
    {"the slider 4's step 2", SliderStepArea(3, 1)},
    {"the slider 4's step 3", SliderStepArea(3, 2)},
    {"the slider 4's step 4", SliderStepArea(3, 3)},
    {"the slider 4's step 5", SliderStepArea(3, 4)},
    {"the extra 1", kExtras[0].area},
    {"the extra 2", kExtras[1].area},
    {"the extra 3", kExtras[2].area},
    {"the extra 4", kExtras[3].area},
    {"the few levels option", kLevelOptions[0].area},
    {"the more levels option", kLevelOptions[1].area},
    {"the most levels option", kLevelOptions[2].area},
    {"the home computer platform", kPlatforms[0].area},
    {"the games console platform", kPlatforms[1].area},
    {"the CD console platform", kPlatforms[2].area},
    {"the concept's discard button", kDiscard.area},
    {"the concept's finish button", kFinish.area},
};

inline void Draw(ConceptPicture picture, int32_t x, int32_t y) { DrawRegion(kConceptRegions[picture], x, y); }
constexpr ConceptPicture GenreIcon(int32_t genre) { return static_cast<ConceptPicture>(kGenreIcon1 + genre - 1); }

inline constexpr int32_t kLevelOptionCost[3] = {100, 200, 300};
inline constexpr int32_t kExtraCost = 50;

// ---------------------------------------------------------------------------------------------
// A page's backdrop: the office, the folder and the page's fixed pictures, which every frame of the
// page draws first and alike. They are composed once into a picture of the editor's own and put on
// the screen in one opaque copy; the fan turning between the office and the folder is drawn afresh
// over it, with the folder's part over the fan.

struct Layer {
  ConceptPicture picture;
  int32_t x, y;
};
inline constexpr Layer kBasicsLayers[] = {
    {kBasicsPanel, kBasicsPanelX, kBasicsPanelY},
    {kGenrePalette, 459, 127},
    {kOkButton, kConfirmButton.x, kConfirmButton.y},
    {kConfirmBox, 424, 418},
};
inline constexpr Layer kPlanLayers[] = {
    {kListPanel, kListPanelX, kListPanelY}, {kTabIdle0, kTabX[0], kTabY}, {kTabIdle1, kTabX[1], kTabY},
    {kTabIdle2, kTabX[2], kTabY},           {kPlanBackdrop, 99, 168},     {kHeadingPlate, 144, 112},
};
inline constexpr Layer kLicenceLayers[] = {
    {kRule, 97, 115},
    {kRule, 430, 115},
    {kLicenceSlot, kLicenceSlotX, kLicenceSlotY},
    {kNoLicencePicture, 445, 120},
    {kLicenceTextBox, 430, 357},
};
inline constexpr Layer kOptionsLayers[] = {
    {kRule, 97, 115},
    {kRule, 430, 115},
    {kFinishButton, kFinish.x, kFinish.y},
    {kDiscardButton, kDiscard.x, kDiscard.y},
};

constexpr Rect Intersection(const Rect& a, const Rect& b) {
  return {std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right), std::min(a.bottom, b.bottom)};
}
constexpr bool IsEmpty(const Rect& r) { return r.left >= r.right || r.top >= r.bottom; }
constexpr Rect OnScreen(const Layer& layer) {
  const Rect& s = kConceptRegions[layer.picture].source;
  return {layer.x, layer.y, layer.x + s.right - s.left, layer.y + s.bottom - s.top};
}
inline constexpr Rect kBackdropArea = OnScreen({kOffice, 0, 0});
inline constexpr Rect kFanArea{kFanX, kFanY, kFanX + FanFrameSource(0).right - FanFrameSource(0).left,
                               kFanY + FanFrameSource(0).bottom - FanFrameSource(0).top};
// The folder's part over the fan, on the screen.
inline constexpr Rect kFolderOverFan = Intersection(OnScreen({kChrome, kChromeX, kChromeY}), kFanArea);

// Every page's pictures come from the editor's sheet and lie inside the office's picture and off
// the fan, so that the fan and the folder over it are all that is drawn again.
template <size_t N>
constexpr bool ComposableLayers(const Layer (&layers)[N]) {
  for (const Layer& layer : layers) {
    const Rect r = OnScreen(layer);
    if (kConceptRegions[layer.picture].surfaceId != SurfaceSceneButtons) return false;
    if (Intersection(r, kBackdropArea) != r || !IsEmpty(Intersection(r, kFanArea))) return false;
  }
  return true;
}
static_assert(ComposableLayers(kBasicsLayers) && ComposableLayers(kPlanLayers) && ComposableLayers(kLicenceLayers) &&
              ComposableLayers(kOptionsLayers));
static_assert(Intersection(OnScreen({kChrome, kChromeX, kChromeY}), kBackdropArea) ==
              OnScreen({kChrome, kChromeX, kChromeY}));

class PageBackdrop {
 public:
  ~PageBackdrop() { ReleaseSurface(picture_); }
  void Draw(std::span<const Layer> layers) {
    Surface* office = *SurfaceSlot(SurfaceSceneBackground);
    Surface* sheet = *SurfaceSlot(SurfaceSceneButtons);
    if (!Composable(office, sheet)) {
      // What cannot be composed as the screen would show it is drawn as it comes.
      DrawConceptChrome();
      for (const Layer& layer : layers) concept_editor::Draw(layer.picture, layer.x, layer.y);
      return;
    }
    if (layers.data() != layers_ || g_sheetChanges != sheetChanges_ || office != office_ || sheet != sheet_) {
      Compose(office, sheet, layers);
    }
    DrawPictureRect(picture_, kBackdropArea.left, kBackdropArea.top, kBackdropArea, false);
    DrawFanFrame(SurfaceSceneExtra);
    const Rect& folder = kConceptRegions[kChrome].source;
    DrawSheetRect(SurfaceSceneButtons, kFolderOverFan.left, kFolderOverFan.top,
                  {folder.left + kFolderOverFan.left - kChromeX, folder.top + kFolderOverFan.top - kChromeY,
                   folder.left + kFolderOverFan.right - kChromeX, folder.top + kFolderOverFan.bottom - kChromeY},
                  kKeyed);
  }

 private:
  // The office covers the whole backdrop, so that the composed picture holds nothing of an earlier
  // frame.
  bool Composable(const Surface* office, const Surface* sheet) {
    if (!office || !sheet) return false;
    const Rect& r = kConceptRegions[kOffice].source;
    if (r.right > office->width || r.bottom > office->height) return false;
    if (!picture_) picture_ = CreateSurface(kBackdropArea.right, kBackdropArea.bottom);
    return picture_ != nullptr;
  }

  void Compose(const Surface* office, const Surface* sheet, std::span<const Layer> layers) {
    const Rect all{0, 0, picture_->width, picture_->height};
    auto put = [&](const Surface* from, ConceptPicture picture, int32_t x, int32_t y) {
      const SheetRegion& region = kConceptRegions[picture];
      const Rect& r = region.source;
      BlitSurface(picture_, x, y, from, r.left, r.top, r.right, r.bottom, region.mode == BlitKeyed, all);
    };
    put(office, kOffice, 0, 0);
    put(sheet, kChrome, kChromeX, kChromeY);
    for (const Layer& layer : layers) put(sheet, layer.picture, layer.x, layer.y);
    layers_ = layers.data();
    sheetChanges_ = g_sheetChanges;
    office_ = office;
    sheet_ = sheet;
  }

  Surface* picture_ = nullptr;
  const Layer* layers_ = nullptr;  // the page composed, none yet
  const Surface* office_ = nullptr;
  const Surface* sheet_ = nullptr;
  uint32_t sheetChanges_ = 0;
};
extern PageBackdrop g_backdrop;

// ---------------------------------------------------------------------------------------------
// The edited concept and the helpers of every page.

ConceptRecord& Edited();
PlanRecord& EditedPlan();
// Some code of the title is a character (the typing marker counts too).
bool TitleGiven(const ConceptRecord& c);

bool IsGenre(int32_t item);
bool IsCarriedFeature(int32_t item);
// The hand holds a genre or a feature, the pieces the pages themselves hand out and take back.
bool CarriesEditorPiece();

// The page arrows: the next or the previous page, whose feature list opens on its first tab from
// its top (the offset is shared with the shop's lists, which leave theirs behind).
void TurnPage(int32_t step);

// Line `line` of a text file, read afresh, or taken from the lines read for the frame.
struct TextLine {
  char text[kTextLineBytes];
  TextLine(const char* file, int32_t line) {
    OpenTextAtLine(file, line, text);
    CloseTextFile();
  }
  TextLine(const FileLines* read, const char* file, int32_t line) {
    if (!read) {
      OpenTextAtLine(file, line, text);
      CloseTextFile();
      return;
    }
    std::strcpy(text, (*read)[line]);
  }
};

// Lines of a text file drawn at their places in one font and colour, from the lines a page read
// in one opening of the file, or read here in one opening.
struct LineAt {
  int32_t line, x, y;
};
void DrawLines(const FileLines& text, HFONT font, COLORREF colour, std::initializer_list<LineAt> lines);
void DrawLines(const char* file, HFONT font, COLORREF colour, std::initializer_list<LineAt> lines);

void LeaveToOffice();

// A notice of the finish button: it takes the release.
void FinishRefused(DialogId notice);

void EnterConceptScene();

// A right press above the status bar with a genre or a feature in hand gives it back; on the bar
// the press is the bar's (its mailbox throws a letter away).
void RightPressEmptiesHand();

}  // namespace concept_editor
