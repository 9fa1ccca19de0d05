// The concept editor's shared parts: its table (the sheets, the regions drawn from them and the
// controls of its pages), the composed backdrop of its pages, and the helpers of the edited concept.
#include "concept/concept_editor.h"

#include <algorithm>
#include <cstring>

namespace {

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

}  // namespace

constexpr SheetRegion kConceptRegions[kConceptRegionCount] = {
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

namespace {

// The controls as their pictures show them, for the data pack's check.
constexpr PictureControl kConceptControls[] = {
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
constexpr DrawnControl kConceptDrawnControls[] = {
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

}  // namespace

const SceneLayout kConceptLayout{"Concept",        kConceptSheets,        kConceptRegions,
                                 kConceptControls, kConceptDrawnControls, kOptionsPageHints};

void Draw(ConceptPicture picture, int32_t x, int32_t y) { DrawRegion(kConceptRegions[picture], x, y); }

// ---------------------------------------------------------------------------------------------
// A page's backdrop: the office, the folder and the page's fixed pictures, which every frame of the
// page draws first and alike. They are composed once into a picture of the editor's own and put on
// the screen in one opaque copy; the fan turning between the office and the folder is drawn afresh
// over it, with the folder's part over the fan.

constexpr Layer kBasicsLayers[4] = {
    {kBasicsPanel, kBasicsPanelX, kBasicsPanelY},
    {kGenrePalette, 459, 127},
    {kOkButton, kConfirmButton.x, kConfirmButton.y},
    {kConfirmBox, 424, 418},
};
constexpr Layer kPlanLayers[6] = {
    {kListPanel, kListPanelX, kListPanelY}, {kTabIdle0, kTabX[0], kTabY}, {kTabIdle1, kTabX[1], kTabY},
    {kTabIdle2, kTabX[2], kTabY},           {kPlanBackdrop, 99, 168},     {kHeadingPlate, 144, 112},
};
constexpr Layer kLicenceLayers[5] = {
    {kRule, 97, 115},
    {kRule, 430, 115},
    {kLicenceSlot, kLicenceSlotX, kLicenceSlotY},
    {kNoLicencePicture, 445, 120},
    {kLicenceTextBox, 430, 357},
};
constexpr Layer kOptionsLayers[4] = {
    {kRule, 97, 115},
    {kRule, 430, 115},
    {kFinishButton, kFinish.x, kFinish.y},
    {kDiscardButton, kDiscard.x, kDiscard.y},
};

namespace {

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
static_assert(Intersection(OnScreen({kChrome, kChromeX, kChromeY}), kBackdropArea) ==
              OnScreen({kChrome, kChromeX, kChromeY}));

}  // namespace

PageBackdrop g_backdrop;

PageBackdrop::~PageBackdrop() { ReleaseSurface(picture_); }

void PageBackdrop::Draw(std::span<const Layer> layers) {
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

// The office covers the whole backdrop, so that the composed picture holds nothing of an earlier
// frame.
bool PageBackdrop::Composable(const Surface* office, const Surface* sheet) {
  if (!office || !sheet) return false;
  const Rect& r = kConceptRegions[kOffice].source;
  if (r.right > office->width || r.bottom > office->height) return false;
  if (!picture_) picture_ = CreateSurface(kBackdropArea.right, kBackdropArea.bottom);
  return picture_ != nullptr;
}

void PageBackdrop::Compose(const Surface* office, const Surface* sheet, std::span<const Layer> layers) {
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

// ---------------------------------------------------------------------------------------------
// The edited concept and the helpers of every page.

TextLine::TextLine(const char* file, int32_t line) {
  OpenTextAtLine(file, line, text);
  CloseTextFile();
}
TextLine::TextLine(const FileLines* read, const char* file, int32_t line) {
  if (!read) {
    OpenTextAtLine(file, line, text);
    CloseTextFile();
    return;
  }
  std::strcpy(text, (*read)[line]);
}

ConceptRecord& Edited() { return g_concepts[g_editedConcept]; }
PlanRecord& EditedPlan() { return g_conceptPlans[g_editedConcept]; }
// Some code of the title is a character (the typing marker counts too).
bool TitleGiven(const ConceptRecord& c) {
  for (int32_t code : c.title) {
    if (code > 0) return true;
  }
  return false;
}

bool IsCarriedGenre(int32_t item) { return item >= ItemGenreFirst && item <= ItemGenreLast; }
bool IsCarriedFeature(int32_t item) { return item >= ItemTaskFirst && item <= ItemTaskLast; }
// The hand holds a genre or a feature, the pieces the pages themselves hand out and take back.
bool CarriesEditorPiece() { return IsCarriedGenre(g_carriedItem) || IsCarriedFeature(g_carriedItem); }

// The page arrows: the next or the previous page, whose feature list opens on its first tab from
// its top (the offset is shared with the shop's lists, which leave theirs behind).
void TurnPage(int32_t step) {
  g_conceptPage += step;
  PlayPaperSound();
  g_featureTab = 0;
  g_featureListScroll = 0;
}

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

// A right press above the status bar with a genre or a feature in hand gives it back; on the bar
// the press is the bar's (its mailbox throws a letter away).
void RightPressEmptiesHand() {
  if (g_rightClick != 1 || g_mouseY >= kStatusBarTop || !CarriesEditorPiece()) return;
  g_carriedItem = 0;
  g_leftClick = 0;
  g_rightClick = 0;
  PlayClickSound();
}
