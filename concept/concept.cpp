// The concept editor: a design folder over the office with four pages (the basics: title and
// genres; the feature plan; the licence and the sliders; platform, options and finishing), each a
// step of the scene that runs while its page is shown, in the order 3, 2, 0, 1 of every frame.
#include "concept/concept.h"

#include <algorithm>
#include <cstring>
#include <span>

#include "concept/services.h"
#include "concept/task_bars.h"
#include "concept/tasks.h"
#include "engine/bitmapfont.h"
#include "engine/controls.h"
#include "engine/frame.h"
#include "engine/input.h"
#include "engine/pointer.h"
#include "engine/services.h"
#include "engine/sound.h"
#include "engine/surfaces.h"
#include "engine/text.h"
#include "engine/textblock.h"
#include "office/office_room.h"
#include "state/records.h"

int32_t g_editedConcept = kNoConcept;
int32_t g_conceptPage = 0;
int32_t g_featureTab = 0;
int32_t g_featureScrollHold = 0;
int32_t g_featureListScroll = 0;

namespace {

constexpr COLORREF kBlack = 0x000000;
constexpr COLORREF kWhite = 0xFFFFFF;
constexpr COLORREF kDarkRed = 0x000080;  // 0x00BBGGRR
constexpr COLORREF kGreen = 0x00C000;

constexpr const char* kConceptText = "text\\konzeptentwicklung.txt";
constexpr const char* kDevelopmentText = "text\\entwicklung.txt";
constexpr const char* kOtherText = "text\\sonstiges.txt";
constexpr const char* kLicenceText = "text\\lizenzen.txt";

// The notice shown when every slot holds a finished concept.
constexpr int32_t kLineAllSlotsFull = 242;

// ---------------------------------------------------------------------------------------------
// The editor's table: its sheets, the regions it draws from them, and the controls of its pages.
// The editor hits its controls on inclusive ranges ("x 92..121, y 431..447"), written with
// InclusiveArea.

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

constexpr BlitMode kOpaque = BlitOpaque;
constexpr BlitMode kKeyed = BlitKeyed;

constexpr SceneSheet kConceptSheets[] = {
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
constexpr Rect PlatformSource(int32_t left, int32_t platform) { return {left, 688 + 71 * platform, left + 70, 758 + 71 * platform}; }
constexpr int32_t kPlatformPlainLeft = 283;
constexpr int32_t kPlatformMarkedLeft = 354;

constexpr SheetRegion kConceptRegions[] = {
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
constexpr int32_t kChromeX = 70, kChromeY = 70;
constexpr int32_t kBasicsPanelX = 88, kBasicsPanelY = 94;
constexpr int32_t kListPanelX = 439, kListPanelY = 115;

// The controls of every page: previous, next and close on the folder.
constexpr PictureButton kPreviousPage{InclusiveArea(92, 121, 431, 447), 92, 431, &kConceptRegions[kPreviousPressed]};
constexpr PictureButton kNextPage{InclusiveArea(673, 702, 431, 447), 673, 431, &kConceptRegions[kNextPressed]};
constexpr PictureButton kCloseFolder{InclusiveArea(640, 669, 431, 447), 640, 431, &kConceptRegions[kClosePressed]};

// Page 0: the title field, the confirm button, the three genre slots and the palette's cells.
constexpr Rect kTitleField = InclusiveArea(109, 360, 122, 153);
constexpr PictureButton kConfirmButton{InclusiveArea(486, 634, 431, 447), 486, 431, &kConceptRegions[kOkPressed]};
// An icon's place and its hit area, `span` pixels right and down from its corner.
struct IconSpot {
  int32_t x, y;
  Rect area;
};
constexpr IconSpot IconAt(int32_t x, int32_t y, int32_t span) { return {x, y, InclusiveArea(x, x + span, y, y + span)}; }
constexpr IconSpot kGenreSlots[3] = {IconAt(216, 200, 28), IconAt(166, 290, 28), IconAt(266, 290, 28)};
constexpr IconSpot PaletteCell(int32_t genre) { return IconAt(484 + 32 * ((genre - 1) % 5), 150 + 32 * ((genre - 1) / 5), 30); }

// Page 1: the staff tabs over the list, the list's rows, its scroll buttons and the plan grid.
constexpr int32_t kTabX[3] = {470, 500, 530};
constexpr int32_t kTabY = 100;
constexpr Rect TabArea(int32_t tab) { return InclusiveArea(kTabX[tab], kTabX[tab] + 27, kTabY, 123); }
constexpr Rect kFeatureList = InclusiveArea(450, 658, 120, 309);
constexpr PictureButton kScrollUp{InclusiveArea(659, 676, 122, 138), 659, 122, &kConceptRegions[kScrollUpPressed]};
constexpr PictureButton kScrollDown{InclusiveArea(659, 676, 292, 309), 659, 291, &kConceptRegions[kScrollDownPressed]};
constexpr Rect kPlanGrid = InclusiveArea(kPlanGridX, 349, kPlanGridY, 417);

// Page 2: the licence slot, and four sliders of five boxes, 70 pixels apart.
constexpr int32_t kLicenceSlotX = 540, kLicenceSlotY = 305;
constexpr Rect kLicenceSlotArea = InclusiveArea(541, 588, 306, 353);
struct SliderStep {
  int32_t left, right;
};
constexpr SliderStep kSliderSteps[5] = {{116, 153}, {167, 205}, {217, 254}, {267, 304}, {317, 354}};
constexpr int32_t SliderY(int32_t slider) { return 150 + 70 * slider; }
constexpr Rect SliderStepArea(int32_t slider, int32_t step) {
  return InclusiveArea(kSliderSteps[step].left, kSliderSteps[step].right, SliderY(slider), SliderY(slider) + 30);
}

// Page 3: the extras and the level options (switches drawn off, then on over it while on), the
// three platforms, the discard and finish buttons.
struct Toggle {
  ConceptPicture off, on;
  int32_t x, y;
  Rect area;
};
constexpr Toggle kExtras[4] = {
    {kExtraOff0, kExtraOn0, 485, 140, InclusiveArea(485, 513, 141, 165)},
    {kExtraOff1, kExtraOn1, 525, 140, InclusiveArea(525, 553, 141, 165)},
    {kExtraOff2, kExtraOn2, 565, 140, InclusiveArea(565, 593, 141, 165)},
    {kExtraOff3, kExtraOn3, 605, 140, InclusiveArea(605, 633, 141, 165)},
};
constexpr Toggle kLevelOptions[3] = {
    {kLevelOptionOff0, kLevelOptionOn0, 460, 234, InclusiveArea(460, 522, 234, 293)},
    {kLevelOptionOff1, kLevelOptionOn1, 530, 234, InclusiveArea(530, 593, 234, 293)},
    {kLevelOptionOff2, kLevelOptionOn2, 600, 234, InclusiveArea(600, 662, 234, 293)},
};
constexpr Toggle kPlatforms[3] = {
    {kPlatform0, kPlatformMarked0, 104, 140, InclusiveArea(106, 172, 141, 208)},
    {kPlatform1, kPlatformMarked1, 104, 240, InclusiveArea(106, 172, 240, 308)},
    {kPlatform2, kPlatformMarked2, 104, 340, InclusiveArea(106, 172, 340, 409)},
};
constexpr PictureButton kDiscard{InclusiveArea(490, 638, 329, 374), 490, 329, &kConceptRegions[kDiscardPressed]};
constexpr PictureButton kFinish{InclusiveArea(490, 638, 379, 426), 490, 379, &kConceptRegions[kFinishPressed]};

// The controls as their pictures show them, for the data pack's check.
constexpr PictureControl kConceptControls[] = {
    {"the folder's previous page", &kConceptRegions[kChrome], kChromeX, kChromeY, kPreviousPage.area, false},
    {"the folder's next page", &kConceptRegions[kChrome], kChromeX, kChromeY, kNextPage.area, false},
    {"the folder's close", &kConceptRegions[kChrome], kChromeX, kChromeY, kCloseFolder.area, false},
    {"the concept's main genre", &kConceptRegions[kBasicsPanel], kBasicsPanelX, kBasicsPanelY, kGenreSlots[0].area, false},
    {"the concept's first sub-genre", &kConceptRegions[kBasicsPanel], kBasicsPanelX, kBasicsPanelY, kGenreSlots[1].area, false},
    {"the concept's second sub-genre", &kConceptRegions[kBasicsPanel], kBasicsPanelX, kBasicsPanelY, kGenreSlots[2].area, false},
    {"the feature list's up", &kConceptRegions[kListPanel], kListPanelX, kListPanelY, kScrollUp.area, false},
    {"the feature list's down", &kConceptRegions[kListPanel], kListPanelX, kListPanelY, kScrollDown.area, false},
};

void Draw(ConceptPicture picture, int32_t x, int32_t y) { DrawRegion(kConceptRegions[picture], x, y); }
constexpr ConceptPicture GenreIcon(int32_t genre) { return static_cast<ConceptPicture>(kGenreIcon1 + genre - 1); }

constexpr int32_t kLevelOptionCost[3] = {100, 200, 300};
constexpr int32_t kExtraCost = 50;

// ---------------------------------------------------------------------------------------------
// A page's backdrop: the office, the folder and the page's fixed pictures, which every frame of the
// page draws first and alike. They are composed once into a picture of the editor's own and put on
// the screen in one opaque copy; the fan turning between the office and the folder is drawn afresh
// over it, with the folder's part over the fan.

struct Layer {
  ConceptPicture picture;
  int32_t x, y;
};
constexpr Layer kBasicsLayers[] = {
    {kBasicsPanel, kBasicsPanelX, kBasicsPanelY},
    {kGenrePalette, 459, 127},
    {kOkButton, kConfirmButton.x, kConfirmButton.y},
    {kConfirmBox, 424, 418},
};
constexpr Layer kPlanLayers[] = {
    {kListPanel, kListPanelX, kListPanelY}, {kTabIdle0, kTabX[0], kTabY}, {kTabIdle1, kTabX[1], kTabY},
    {kTabIdle2, kTabX[2], kTabY},           {kPlanBackdrop, 99, 168},     {kHeadingPlate, 144, 112},
};
constexpr Layer kLicenceLayers[] = {
    {kRule, 97, 115}, {kRule, 430, 115}, {kLicenceSlot, kLicenceSlotX, kLicenceSlotY}, {kNoLicencePicture, 445, 120}, {kLicenceTextBox, 430, 357},
};
constexpr Layer kOptionsLayers[] = {
    {kRule, 97, 115}, {kRule, 430, 115}, {kFinishButton, kFinish.x, kFinish.y}, {kDiscardButton, kDiscard.x, kDiscard.y},
};

constexpr Rect Intersection(const Rect& a, const Rect& b) {
  return {std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right), std::min(a.bottom, b.bottom)};
}
constexpr bool IsEmpty(const Rect& r) { return r.left >= r.right || r.top >= r.bottom; }
constexpr Rect OnScreen(const Layer& layer) {
  const Rect& s = kConceptRegions[layer.picture].source;
  return {layer.x, layer.y, layer.x + s.right - s.left, layer.y + s.bottom - s.top};
}
constexpr Rect kBackdropArea = OnScreen({kOffice, 0, 0});
constexpr Rect kFanArea{kFanX, kFanY, kFanX + FanFrameSource(0).right - FanFrameSource(0).left,
                        kFanY + FanFrameSource(0).bottom - FanFrameSource(0).top};
// The folder's part over the fan, on the screen.
constexpr Rect kFolderOverFan = Intersection(OnScreen({kChrome, kChromeX, kChromeY}), kFanArea);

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
static_assert(Intersection(OnScreen({kChrome, kChromeX, kChromeY}), kBackdropArea) == OnScreen({kChrome, kChromeX, kChromeY}));

class PageBackdrop {
 public:
  ~PageBackdrop() { ReleaseSurface(picture_); }
  void Draw(std::span<const Layer> layers) {
    Surface* office = *SurfaceSlot(SurfaceSceneBackground);
    Surface* sheet = *SurfaceSlot(SurfaceSceneButtons);
    if (!Composable(office, sheet)) {
      // What cannot be composed as the screen would show it is drawn as it comes.
      DrawConceptChrome();
      for (const Layer& layer : layers) ::Draw(layer.picture, layer.x, layer.y);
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
PageBackdrop g_backdrop;

// ---------------------------------------------------------------------------------------------

ConceptRecord& Edited() { return g_concepts[g_editedConcept]; }
PlanRecord& EditedPlan() { return g_conceptPlans[g_editedConcept]; }
// Some code of the title is a character (the typing marker counts too).
bool TitleGiven(const ConceptRecord& c) {
  for (int32_t code : c.title) {
    if (code > 0) return true;
  }
  return false;
}

bool IsGenre(int32_t item) { return item >= ItemGenreFirst && item <= ItemGenreLast; }
bool IsCarriedFeature(int32_t item) { return item >= ItemTaskFirst && item <= ItemTaskLast; }
// The hand holds a genre or a feature, the pieces the pages themselves hand out and take back.
bool CarriesEditorPiece() { return IsGenre(g_carriedItem) || IsCarriedFeature(g_carriedItem); }

// The page arrows: the next or the previous page, whose feature list opens on its first tab from
// its top (the offset is shared with the shop's lists, which leave theirs behind).
void TurnPage(int32_t step) {
  g_conceptPage += step;
  PlayPaperSound();
  g_featureTab = 0;
  g_featureListScroll = 0;
}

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
void DrawLines(const FileLines& text, HFONT font, COLORREF colour, std::initializer_list<LineAt> lines) {
  TextBlock block(colour, font);
  for (const LineAt& l : lines) block.Line(l.x, l.y, text[l.line]);
}
void DrawLines(const char* file, HFONT font, COLORREF colour, std::initializer_list<LineAt> lines) {
  int32_t first = lines.begin()->line, last = first;
  for (const LineAt& l : lines) {
    first = std::min(first, l.line);
    last = std::max(last, l.line);
  }
  DrawLines(FileLines(file, first, last), font, colour, lines);
}

void LeaveToOffice() { SwitchScene(SceneOffice); }

// A notice of the finish button: it takes the release.
void FinishRefused(DialogId notice) {
  OpenDialog(notice);
  g_leftClick = 0;
  PlayClickSound();
}

void EnterConceptScene() {
  EnterScene(kConceptLayout, SceneEntry::LeaveRequest);
  g_featureTab = 0;
  g_conceptPage = 0;
}

// ---------------------------------------------------------------------------------------------
// Page 1: the feature lists.

constexpr ConceptPicture kTabBullets[3] = {kTabBullet0, kTabBullet1, kTabBullet2};

// A feature of the shown list that may be drawn, described or picked: a task of the tab at index k
// whose research is done; 0 otherwise.
int32_t ResearchedTaskOfRow(int32_t tab, int32_t k) {
  const int32_t task = TaskOfListRow(tab, k);
  return task != 0 && TaskResearched(task) ? task : 0;
}

// The feature list's names while the plan page draws its rows, read once for the frame.
const FileLines* g_listNames = nullptr;
// The lines of text\sonstiges.txt that hold the features' names in the list.
FileLines ReadListNames() {
  int32_t first = kTaskCatalogue[kFirstFeatureTask].listNameLine, last = first;
  for (int32_t task = kFirstFeatureTask; task <= kLastTaskId; ++task) {
    first = std::min(first, kTaskCatalogue[task].listNameLine);
    last = std::max(last, kTaskCatalogue[task].listNameLine);
  }
  return FileLines(kOtherText, first, last);
}

void DrawFeatureListRow(int32_t tab) {
  const int32_t task = ResearchedTaskOfRow(tab, g_scratchB);
  if (task == 0) return;
  const TaskInfo& info = kTaskCatalogue[task];
  const int32_t y = 123 + 19 * g_scratchC;
  {
    const TextLine name(g_listNames, kOtherText, info.listNameLine);
    TextBlock block(Edited().taskStates[task - 2] == TaskFree ? kWhite : kBlack, g_fontArial16);
    block.Line(470, y, name.text);
  }
  ++g_scratchC;
  Draw(kTabBullets[tab], 455, y);
}

void PickUpFeature(int32_t tab) {
  const int32_t task = ResearchedTaskOfRow(tab, g_scratchB);
  if (task != 0 && Edited().taskStates[task - 2] == TaskFree) g_carriedItem = kTaskCatalogue[task].carriedItem;
}

void ShowFeatureInfo(int32_t tab) {
  Draw(kInfoBullet, 451, 322);
  const int32_t task = ResearchedTaskOfRow(tab, g_scratchB);
  if (task == 0) return;
  const int32_t first = kTaskCatalogue[task].descriptionLine;
  const FileLines text(kConceptText, first, first + 5);
  TextBlock block(kBlack, g_fontArial16);
  for (int32_t a = 0; a < 6; ++a) block.Line(470, 322 + 20 * a, text[first + a]);
}

// True when some feature of the tab at index `from` or later is researched.
bool ResearchedFrom(int32_t tab, int32_t from) {
  for (int32_t k = from; k < ListTaskCount(tab); ++k) {
    if (ResearchedTaskOfRow(tab, k) != 0) return true;
  }
  return false;
}

void ReleaseRule() {
  if (g_leftClick == 2 && g_openLetter == 0) {
    g_leftClick = 0;
    g_featureScrollHold = 0;
  }
}

bool ScrollStepDue() { return g_featureScrollHold == 0 || g_featureScrollHold > 20; }

// A scroll button held down: the click, its pressed picture, and true.
bool ScrollButtonHeld(const PictureButton& button) {
  if (!PointerIn(button.area) || g_leftClick != 1) return false;
  PlayClickSound();
  DrawRegion(*button.picture, button.x, button.y);
  return true;
}

void UpdateScrollDown() {
  if (!ScrollButtonHeld(kScrollDown)) return;
  if (ScrollStepDue() && g_featureListScroll < 50 && ResearchedFrom(g_featureTab, g_featureListScroll + 10)) {
    ++g_featureListScroll;
  }
  ++g_featureScrollHold;
}

void UpdateScrollUp() {
  if (!ScrollButtonHeld(kScrollUp)) return;
  if (ScrollStepDue() && g_featureListScroll > 0) --g_featureListScroll;
  ++g_featureScrollHold;
}

void UpdatePlanPress() {
  if (!(PointerIn(kPlanGrid) && g_leftClick == 1)) return;
  PlayClickSound();
  ConceptRecord& record = Edited();
  if (IsCarriedFeature(g_carriedItem)) {
    const int32_t task = g_carriedItem - (ItemTaskFirst - kFirstFeatureTask);
    if (PlaceTaskBlock(&EditedPlan(), task)) {
      record.taskStates[task - 2] = TaskPlaced;
      g_carriedItem = 0;
      g_leftClick = 0;
    }
  }
  if (g_carriedItem != 0 || g_leftClick != 1) return;
  const int32_t cell = PlanCellAt(g_mouseX, g_mouseY);
  if (cell < 0) return;
  const int32_t task = EditedPlan().cells[cell];
  if (task < kFirstFeatureTask || task > kLastTaskId) return;
  g_leftClick = 0;
  g_carriedItem = kTaskCatalogue[task].carriedItem;
  record.taskStates[task - 2] = TaskFree;
  RemoveTaskBlock(&EditedPlan(), task);
}

// ---------------------------------------------------------------------------------------------
// Page 0.

// The genre slots' fields: the main genre, then the two sub-genres.
int32_t* GenreSlotField(ConceptRecord& c, int32_t slot) { return slot == 0 ? &c.genre : &c.subGenres[slot - 1]; }

bool GenreInSlot(const ConceptRecord& c, int32_t genre) {
  return c.genre == genre || c.subGenres[0] == genre || c.subGenres[1] == genre;
}

void DrawGenreIcon(int32_t genre, int32_t x, int32_t y) {
  if (genre >= ItemGenreFirst && genre <= ItemGenreLast) Draw(GenreIcon(genre), x, y);
}

void UpdateGenreSlots(ConceptRecord& c) {
  for (int32_t s = 0; s < 3; ++s) {
    if (!PointerIn(kGenreSlots[s].area)) continue;
    int32_t* field = GenreSlotField(c, s);
    if ((g_leftClick == 1 || g_rightClick == 1) && c.basicsConfirmed == 1) {
      OpenDialog(DialogGenresFixed);
      g_leftClick = 0;
      g_rightClick = 0;
      PlayClickSound();
    }
    if (g_leftClick == 1 && g_carriedItem == 0) {
      PlayClickSound();
      g_leftClick = 0;
      g_carriedItem = *field;
      *field = 0;
    }
    if (g_leftClick == 1 && IsGenre(g_carriedItem)) {
      PlayClickSound();
      g_leftClick = 0;
      *field = g_carriedItem;
      g_carriedItem = 0;
    }
  }
}

void UpdateGenrePalette(const ConceptRecord& c) {
  for (int32_t g = 1; g <= 15; ++g) {
    if (!PointerIn(PaletteCell(g).area)) continue;
    Draw(kInfoBullet, 443, 301);
    const int32_t first = 17 + 7 * (g - 1);
    DrawLines(kConceptText, g_fontArial16, kBlack,
              {{first, 460, 300}, {first + 1, 443, 320}, {first + 2, 443, 340}, {first + 3, 443, 360},
               {first + 4, 443, 380}, {first + 5, 443, 400}});
    if (g_leftClick == 1 && GenreResearched(g) && g_carriedItem == 0 && !GenreInSlot(c, g)) {
      PlayClickSound();
      g_leftClick = 0;
      g_carriedItem = g;
    } else if (g_leftClick == 1 && g_carriedItem == g) {
      PlayClickSound();
      g_leftClick = 0;
      g_carriedItem = 0;
    }
  }
}

void UpdateOkButton(ConceptRecord& c, const FileLines& text) {
  if (g_openLetter != 0 || !HeldPicture(kConfirmButton)) return;
  if (g_leftClick == 1) {
    DrawLines(text, g_fontArial16, kBlack, {{40, 506, 432}});
  }
  if (g_leftClick != 2) return;
  if (c.genre > 0) {
    PlayClickSound();
    if (TitleGiven(c)) {
      c.basicsConfirmed = 1;
      PlayClickSound();
    } else {
      OpenDialog(DialogConceptNameMissing);
      g_leftClick = 0;
      g_popupClick = 0;
    }
  } else {
    OpenDialog(DialogMainGenreMissing);
    g_leftClick = 0;
    PlayClickSound();
  }
}

void DrawBaseLabel() {
  const PlanRecord& plan = EditedPlan();
  for (int32_t i = 0; i < 30; ++i) {
    if (plan.cells[i] != kPlanBaseTask || plan.cells[i + 1] != kPlanBaseTask) continue;
    TextBlock block(kWhite);
    block.Text(110 + 16 * (i % 15) + 5, 375 + 26 * (i / 15), "GrdG");
    return;
  }
}

// A right press with a genre or a feature in hand gives it back.
void RightPressEmptiesHand() {
  if (g_rightClick != 1 || !CarriesEditorPiece()) return;
  g_carriedItem = 0;
  g_leftClick = 0;
  g_rightClick = 0;
  PlayClickSound();
}

// ---------------------------------------------------------------------------------------------
// Page 3.

int32_t AudienceOf(int32_t platform) {
  int32_t count = 0;
  for (int32_t f = 3; f <= 98; ++f) count += g_figures[f].preferredPlatform == platform ? 1 : 0;
  return count;
}

// The finish button's release: the tests in order, then the concept into the hand. True when the
// scene was left.
bool FinishConcept() {
  ConceptRecord& c = Edited();
  if (c.basicsConfirmed == 0) {
    FinishRefused(DialogConceptNotConfirmed);
    return false;
  }
  if (!TitleGiven(c)) {
    FinishRefused(DialogConceptNameMissing);
    return false;
  }
  if (c.extras[0] == 0 && c.extras[1] == 0 && c.extras[2] == 0 && c.extras[3] == 0) {
    FinishRefused(DialogConceptOptionMissing);
    return false;
  }
  g_carriedItem = ItemConcept;
  g_carriedItemValue = g_editedConcept;
  LeaveToOffice();
  c.finished = 1;
  g_editedConcept = kNoConcept;
  PlayClickSound();
  return true;
}

}  // namespace

const SceneLayout kConceptLayout{"Concept", kConceptSheets, kConceptRegions, kConceptControls};

// ---------------------------------------------------------------------------------------------

const SheetRegion& ConceptRegionAt(int32_t i) { return kConceptRegions[i >= 0 && i < kConceptRegionCount ? i : 0]; }

void ChooseConceptSlot() {
  if (g_editedConcept != kNoConcept) return;
  for (int32_t slot = 0; slot <= kLastConceptSlot; ++slot) {
    if (g_concepts[slot].finished != 0) continue;
    g_editedConcept = slot;
    // The 135 cells and the 15 ints after them.
    std::memset(&g_conceptPlans[slot], 0, 150 * sizeof(int32_t));
    return;
  }
}

void BeginConceptNameEntry() {
  g_openDialog = DialogModalLock;
  g_textEntryTarget = 3;
  g_textEntryCursor = 0;
  for (int32_t i = 0; i < 20; ++i) g_textEntry[i] = 0;
  ConceptRecord& c = Edited();
  for (int32_t& code : c.title) code = 0;
  c.title[0] = kTypingMarkerCode;
}

void DrawConceptChrome() {
  Draw(kOffice, 0, 0);
  DrawFanFrame(SurfaceSceneExtra);
  Draw(kChrome, kChromeX, kChromeY);
}

void UpdateConceptPageButtons() {
  // A genre or a feature belongs to its page and waits there; anything brought in from outside
  // (a licence for its slot, or whatever else the hand held in the office) goes along.
  if (CarriesEditorPiece()) return;
  if (HeldPicture(kPreviousPage)) {
    if (g_leftClick == 2 && g_conceptPage > 0) {
      g_leftClick = 0;
      TurnPage(-1);
    }
  }
  if (HeldPicture(kNextPage)) {
    if (g_leftClick == 2 && g_conceptPage < kLastConceptPage) {
      g_leftClick = 0;
      TurnPage(1);
    }
  }
  if (HeldPicture(kCloseFolder)) {
    if (g_leftClick == 2) {
      if (g_conceptPage == 1) {
        g_leftClick = 0;
        g_rightClick = 0;
        g_leaveSceneRequest = 1;
      } else {
        LeaveToOffice();
      }
      PlayPaperSound();
    }
  }
}

void TestConceptSceneExit() {
  if (g_leftClick == 2 && g_openLetter == 0) {
    g_featureScrollHold = 0;
    g_leftClick = 0;
  }
  if ((g_rightClick == 1 && !CarriesEditorPiece() && g_mouseY < 530) || g_leaveSceneRequest == 1) {
    LeaveToOffice();
    g_leaveSceneRequest = 0;
    PlayClickSound();
  }
}

void UpdateConceptBaseBlock() {
  ConceptRecord& c = Edited();
  PlanRecord& plan = EditedPlan();
  c.baseSize = 0;
  for (int32_t g = 1; g <= 15; ++g) {
    if (c.genre == g) c.baseSize += kGenreWeights[g - 1].main;
    if (c.subGenres[0] == g || c.subGenres[1] == g) c.baseSize += kGenreWeights[g - 1].sub;
  }
  for (int32_t i = 0; i <= 50; ++i) {
    if (plan.cells[i] == kPlanBaseTask) plan.cells[i] = 0;
  }
  if (c.baseSize > 0) {
    for (int32_t i = 0; i <= c.baseSize && i < kPlanCellCount; ++i) plan.cells[i] = kPlanBaseTask;
  }
}

void RunConceptBasicsPage() {
  ConceptRecord& c = Edited();
  if (g_leftClick == 1 && PointerIn(kTitleField)) {
    PlayClickSound();
    g_leftClick = 0;
    g_rightClick = 0;
    BeginConceptNameEntry();
    g_textEntryOpen = 1;
  }
  g_backdrop.Draw(kBasicsLayers);
  if (c.basicsConfirmed == 1) Draw(kConfirmTicked, 424, 418);
  const FileLines text(kDevelopmentText, 35, 40);
  DrawLines(text, g_fontArial20Bold, kWhite, {{35, 200, 101}});
  DrawLines(text, g_fontArial20Bold, kBlack, {{35, 201, 102}});
  DrawLines(text, g_fontArial16Heavy, kBlack, {{36, 209, 168}, {37, 105, 251}, {38, 259, 251}, {39, 181, 344}});
  DrawLines(text, g_fontArial16Heavy, kWhite, {{36, 210, 169}, {37, 106, 252}, {38, 260, 252}, {39, 182, 345}});
  DrawLines(text, g_fontArial16, kBlack, {{40, 505, 431}});
  UpdateOkButton(c, text);
  DrawBitmapTitle(c.title, 133, 132, SurfaceBitmapFont5);
  for (int32_t g = 1; g <= 15; ++g) {
    if (!GenreInSlot(c, g) && g_carriedItem != g) DrawGenreIcon(g, PaletteCell(g).x, PaletteCell(g).y);
  }
  UpdateConceptBaseBlock();
  DrawBasePreviewBars();
  for (int32_t g = 1; g <= 15; ++g) {
    if (!GenreResearched(g)) Draw(kGenreLock, PaletteCell(g).x, PaletteCell(g).y);
  }
  for (int32_t s = 0; s < 3; ++s) DrawGenreIcon(*GenreSlotField(c, s), kGenreSlots[s].x, kGenreSlots[s].y);
  UpdateGenreSlots(c);
  UpdateGenrePalette(c);
  DrawBaseLabel();
  RightPressEmptiesHand();
  UpdateConceptPageButtons();
}

void DrawFeatureListA() { DrawFeatureListRow(0); }
void DrawFeatureListB() { DrawFeatureListRow(1); }
void DrawFeatureListC() { DrawFeatureListRow(2); }
void PickUpFeatureA() { PickUpFeature(0); }
void PickUpFeatureB() { PickUpFeature(1); }
void PickUpFeatureC() { PickUpFeature(2); }
void ShowFeatureInfoA() { ShowFeatureInfo(0); }
void ShowFeatureInfoB() { ShowFeatureInfo(1); }
void ShowFeatureInfoC() { ShowFeatureInfo(2); }

void ShowPlanCellName() {
  if (g_carriedItem != 0 || !PointerIn(kPlanGrid)) return;
  const int32_t cell = PlanCellAt(g_mouseX, g_mouseY);
  if (cell < 0) return;
  const int32_t task = EditedPlan().cells[cell];
  if (task < kPlanBaseTask || task > kLastTaskId) return;
  const TextLine name(kOtherText, kTaskCatalogue[task].longNameLine);
  if (!GetSurfaceDC(g_backBuffer, &g_backBufferDC)) return;
  SelectObject(g_backBufferDC, g_fontArial16);
  SetTextColor(g_backBufferDC, kWhite);
  SetBkColor(g_backBufferDC, kBlack);
  SetBkMode(g_backBufferDC, OPAQUE);
  TextOutA(g_backBufferDC, g_mouseX + 50, g_mouseY + 2, name.text, DrawnLineLength(name.text));
  SetBkMode(g_backBufferDC, TRANSPARENT);
  ReleaseSurfaceDC(g_backBuffer, g_backBufferDC);
  g_backBufferDC = nullptr;
}

void RunFeaturePlanPage() {
  ConceptRecord& c = Edited();
  RightPressEmptiesHand();
  g_backdrop.Draw(kPlanLayers);
  {
    const FileLines heading(kDevelopmentText, 42, 42);
    DrawLines(heading, g_fontArial16Heavy, kBlack, {{42, 202, 118}});
    DrawLines(heading, g_fontArial16Heavy, kWhite, {{42, 203, 119}});
  }
  UpdateConceptPageButtons();
  constexpr ConceptPicture kShownTabs[3] = {kTabShown0, kTabShown1, kTabShown2};
  if (g_featureTab >= 0 && g_featureTab <= kLastFeatureTab) Draw(kShownTabs[g_featureTab], kTabX[g_featureTab], kTabY);
  if (c.basicsConfirmed == 1) {
    for (int32_t t = 0; t < 3; ++t) {
      if (g_leftClick == 1 && PointerIn(TabArea(t))) {
        g_featureTab = t;
        g_featureListScroll = 0;
        g_leftClick = 0;
        PlayClickSound();
      }
    }
  }
  constexpr void (*kPickUp[3])() = {PickUpFeatureA, PickUpFeatureB, PickUpFeatureC};
  constexpr void (*kInfo[3])() = {ShowFeatureInfoA, ShowFeatureInfoB, ShowFeatureInfoC};
  constexpr void (*kDrawRow[3])() = {DrawFeatureListA, DrawFeatureListB, DrawFeatureListC};
  const bool tabShown = g_featureTab >= 0 && g_featureTab <= kLastFeatureTab;
  if (PointerIn(kFeatureList)) {
    g_scratchB = g_featureListScroll + (g_mouseY - 120) / 19;
    if ((g_leftClick == 1 || g_rightClick == 1) && c.basicsConfirmed == 0) {
      OpenDialog(DialogConceptNotConfirmed);
      g_leftClick = 0;
      g_rightClick = 0;
      PlayClickSound();
    }
    if (g_leftClick == 1 && g_carriedItem == 0) {
      PlayClickSound();
      if (tabShown) kPickUp[g_featureTab]();
      g_leftClick = 0;
    }
    if (g_leftClick == 1 && IsCarriedFeature(g_carriedItem)) {
      g_carriedItem = 0;
      g_leftClick = 0;
      PlayClickSound();
    }
    if (tabShown) kInfo[g_featureTab]();
  }
  g_scratchC = 0;
  {
    const FileLines names = ReadListNames();
    g_listNames = &names;
    for (int32_t r = 0; r < 10; ++r) {
      g_scratchB = g_featureListScroll + r;
      if (tabShown) kDrawRow[g_featureTab]();
    }
    g_listNames = nullptr;
  }
  ReleaseRule();
  UpdateScrollDown();
  ReleaseRule();
  UpdateScrollUp();
  UpdatePlanPress();
  DrawConceptPlanBars();
  DrawConceptPlanLabels();
  Draw(kChromeEdgeStrip, 351, 100);
  Draw(kBackdropEdgeStrip, 350, 168);
  UpdateExclusiveGroups(&c);
  ShowPlanCellName();
}

void RunLicenceSliderPage() {
  ConceptRecord& c = Edited();
  g_backdrop.Draw(kLicenceLayers);
  if (c.licenceId > 0) {
    DrawRegion(*ItemIcon(ItemLicence, c.licenceId), 553, 319);
    Draw(kLicencePicture, 445, 120);
    const int32_t first = LicenceNameLine(c.licenceId);
    if (first > 0) {
      const FileLines name(kLicenceText, first, first + 1);
      DrawLines(name, g_fontArial16Heavy, kBlack, {{first, 433, 359}});
      DrawLines(name, g_fontArial16, kBlack, {{first + 1, 433, 379}});
    }
    for (int32_t s = 1; s <= LicenceStars(c.licenceId); ++s) Draw(kLicenceStar, 433 + 20 * (s - 1), 399);
  }
  if (g_leftClick == 1 && PointerIn(kLicenceSlotArea)) {
    if (g_carriedItem == ItemLicence && c.licenceId == 0) {
      PlayClickSound();
      c.licenceId = g_carriedItemValue;
      g_carriedItem = 0;
      g_carriedItemValue = 0;
      g_leftClick = 0;
    }
    if (g_leftClick == 1 && g_carriedItem == 0 && c.licenceId >= 1) {
      PlayClickSound();
      g_carriedItemValue = c.licenceId;
      g_carriedItem = ItemLicence;
      c.licenceId = 0;
      g_leftClick = 0;
    }
  }
  DrawLines(kConceptText, g_fontArial16, kBlack,
            {{10, 100, 100}, {11, 433, 100}, {12, 118, 130}, {13, 118, 200}, {14, 118, 270}, {15, 118, 340}});
  for (int32_t k = 0; k < 4; ++k) {
    for (int32_t v = 0; v < 5; ++v) {
      if (g_leftClick == 1 && PointerIn(SliderStepArea(k, v))) {
        c.sliders[k] = v;
        g_leftClick = 0;
        PlayClickSound2();
      }
    }
  }
  for (int32_t k = 0; k < 4; ++k) {
    const int32_t y = SliderY(k);
    for (int32_t b = 0; b < 5; ++b) Draw(kSliderBoxEmpty, 110 + 50 * b, y);
    for (int32_t b = 0; b <= c.sliders[k] && b < 5; ++b) Draw(kSliderBoxFilled, 110 + 50 * b, y);
  }
  UpdateConceptPageButtons();
}

void RunPlatformOptionsPage() {
  ConceptRecord& c = Edited();
  g_backdrop.Draw(kOptionsLayers);
  int32_t extrasOn = 0;
  for (int32_t k = 0; k < 4; ++k) {
    Draw(kExtras[k].off, kExtras[k].x, kExtras[k].y);
    if (c.extras[k] == 1) Draw(kExtras[k].on, kExtras[k].x, kExtras[k].y);
    extrasOn += c.extras[k] == 1 ? 1 : 0;
  }
  int32_t optionCost = 0;
  for (int32_t k = 0; k < 3; ++k) {
    Draw(kLevelOptions[k].off, kLevelOptions[k].x, kLevelOptions[k].y);
    if (c.levelOptions[k] == 1) Draw(kLevelOptions[k].on, kLevelOptions[k].x, kLevelOptions[k].y);
    optionCost += kLevelOptionCost[k] * c.levelOptions[k];
  }
  const FileLines labels(kConceptText, 1, 9);
  const FileLines buttons(kConceptText, 409, 414);
  DrawLines(labels, g_fontArial16Heavy, kBlack, {{3, 525, 120}, {5, 525, 214}});
  DrawLines(labels, g_fontArial16, kBlack, {{1, 100, 100}, {2, 430, 100}, {4, 430, 177}, {6, 430, 303}});
  {
    TextBlock block(kBlack, g_fontArial16);
    block.Number(630, 177, kExtraCost * extrasOn);
    block.Number(575, 303, optionCost);
  }
  for (const Toggle& extra : kExtras) {
    if (g_leftClick == 1 && PointerIn(extra.area)) {
      int32_t& on = c.extras[&extra - kExtras];
      on = on == 0 ? 1 : 0;
      g_leftClick = 0;
      PlayClickSound();
    }
  }
  for (int32_t k = 0; k < 3; ++k) {
    const Toggle& option = kLevelOptions[k];
    if (g_leftClick == 1 && PointerIn(option.area)) {
      const bool wasOn = c.levelOptions[k] == 1;
      for (int32_t& o : c.levelOptions) o = 0;
      if (!wasOn) c.levelOptions[k] = 1;
      g_leftClick = 0;
      PlayClickSound();
    }
  }
  for (const Toggle& platform : kPlatforms) Draw(platform.off, platform.x, platform.y);
  if (c.platform >= 0 && c.platform <= 2) {
    const Toggle& chosen = kPlatforms[c.platform];
    Draw(chosen.on, chosen.x, chosen.y);
  }
  for (int32_t p = 0; p < 3; ++p) Draw(kAudienceFrame, 194, 180 + 100 * p);
  DrawLines(labels, g_fontArial16Heavy, kBlack, {{7, 194, 140}, {8, 194, 240}});
  DrawLines(labels, g_fontArial16, kBlack, {{9, 194, 160}, {9, 194, 260}, {9, 194, 360}});
  DrawLines(buttons, g_fontArial16Heavy, kBlack, {{414, 194, 340}});
  for (int32_t p = 0; p < 3; ++p) {
    const int32_t width = AudienceOf(p) * 157 / 100;
    if (width > 0) {
      const SheetRegion& bar = kConceptRegions[kAudienceBar];
      DrawSheetRect(bar.surfaceId, 199, 184 + 100 * p, {bar.source.left, bar.source.top, bar.source.left + width, bar.source.bottom},
                    bar.mode);
    }
  }
  if (PointerIn(kPlatforms[0].area) && g_leftClick == 1) {
    g_leftClick = 0;
    PlayClickSound();
    c.platform = 0;
  }
  if (PointerIn(kPlatforms[1].area) && g_leftClick == 1) {
    g_leftClick = 0;
    PlayClickSound();
    c.platform = 1;
  }
  if (PointerIn(kPlatforms[2].area)) {
    if (g_year < 1990) {
      OpenTextAtLine("text\\hints.txt", 92, g_textLines[0]);
      ShowTooltipRight();
    } else if (g_leftClick == 1) {
      g_leftClick = 0;
      PlayClickSound();
      c.platform = 2;
    }
  }
  if (g_openLetter == 0 && HeldPicture(kDiscard)) {
    if (g_leftClick == 2) {
      OpenDialog(DialogDiscardConcept);
      g_leftClick = 0;
      PlayClickSound();
    }
  }
  if (g_openLetter == 0 && HeldPicture(kFinish)) {
    // The release acts only with an empty hand: an item taken from the status bar on this page
    // stays in the hand and is never replaced by the concept.
    if (g_leftClick == 2 && g_carriedItem == 0 && FinishConcept()) return;
  }
  UpdateConceptPageButtons();
  if (g_sceneId != SceneConcept) return;
  DrawLines(buttons, g_fontArial14, kBlack, {{409, 471, 272}, {410, 549, 272}, {411, 623, 272}});
  DrawLines(buttons, g_fontArial16Heavy, kDarkRed, {{412, 506, 345}});
  DrawLines(buttons, g_fontArial16Heavy, kGreen, {{413, 508, 396}});
}

void RunConceptScene() {
  if (g_sceneLoaded == 0) {
    ChooseConceptSlot();
    if (g_editedConcept < 0 || g_editedConcept > kLastConceptSlot) {
      // Every slot holds a finished concept: back to the office with a notice; the spare record
      // is never edited.
      g_editedConcept = kNoConcept;
      g_leftClick = 0;
      g_rightClick = 0;
      g_sceneId = SceneOffice;
      PlayClickSound();
      ShowFailureNotice(kLineAllSlotsFull);
      return;
    }
    EnterConceptScene();
  }
  if (g_editedConcept < 0 || g_editedConcept > kLastConceptSlot) {
    // A game loaded with the editor open on no slot: the pages never edit the spare record.
    LeaveToOffice();
    return;
  }
  if (g_conceptPage == 3) RunPlatformOptionsPage();
  if (g_sceneId != SceneConcept) return;
  if (g_conceptPage == 2) RunLicenceSliderPage();
  if (g_sceneId != SceneConcept) return;
  if (g_conceptPage == 0) RunConceptBasicsPage();
  if (g_sceneId != SceneConcept) return;
  if (g_conceptPage == 1) RunFeaturePlanPage();
  if (g_sceneId != SceneConcept) return;
  TestConceptSceneExit();
}
