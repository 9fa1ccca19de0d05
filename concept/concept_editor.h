#pragma once

// What the concept editor's pages share: the editor's pictures and the controls of its pages,
// the backdrop that every page draws first, and the helpers of the edited concept. Only the
// editor's own files (concept/concept*.cpp) include it; concept_editor.cpp holds the bodies.
#include "concept/concept.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <iterator>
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
#include "office/office_room.h"
#include "state/records.h"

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

// The editor's table, in the order of ConceptPicture.
extern const SheetRegion kConceptRegions[kConceptRegionCount];
inline constexpr BlitMode kOpaque = BlitOpaque;
inline constexpr BlitMode kKeyed = BlitKeyed;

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
// A genre's tile, in the palette and in the slots, is 30 pixels square.
inline constexpr int32_t kGenreTileSide = 30;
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
// The options page's places that name themselves under the pointer: the four extras, whose icons
// carry no words, and the CD console before it comes out (concept_options_page.cpp's table).
enum OptionsPagePlace : int32_t {
  kOptionsPageFirstExtra,
  kOptionsPageCdConsole = kOptionsPageFirstExtra + static_cast<int32_t>(std::size(kExtras)),
  kOptionsPagePlaceCount,
};
extern const std::array<HintPlace, kOptionsPagePlaceCount> kOptionsPageHints;
inline constexpr PictureButton kDiscard{HitArea{XRange{490, 638}, YRange{329, 374}, kBothEndsIn}, 490, 329,
                                        &kConceptRegions[kDiscardPressed]};
inline constexpr PictureButton kFinish{HitArea{XRange{490, 638}, YRange{379, 426}, kBothEndsIn}, 490, 379,
                                       &kConceptRegions[kFinishPressed]};

void Draw(ConceptPicture picture, int32_t x, int32_t y);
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
extern const Layer kBasicsLayers[4];
extern const Layer kPlanLayers[6];
extern const Layer kLicenceLayers[5];
extern const Layer kOptionsLayers[4];

class PageBackdrop {
 public:
  ~PageBackdrop();
  void Draw(std::span<const Layer> layers);

 private:
  bool Composable(const Surface* office, const Surface* sheet);
  void Compose(const Surface* office, const Surface* sheet, std::span<const Layer> layers);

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

bool IsCarriedGenre(int32_t item);
bool IsCarriedFeature(int32_t item);
// The hand holds a genre or a feature, the pieces the pages themselves hand out and take back.
bool CarriesEditorPiece();

// The page arrows: the next or the previous page, whose feature list opens on its first tab from
// its top (the offset is shared with the shop's lists, which leave theirs behind).
void TurnPage(int32_t step);

// Line `line` of a text file, read afresh, or taken from the lines read for the frame.
struct TextLine {
  char text[kTextLineBytes];
  TextLine(const char* file, int32_t line);
  TextLine(const FileLines* read, const char* file, int32_t line);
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
