// The packaging scene: a finished game goes into a box with the parts the player drags from the
// shelf, gets its price, and leaves as the game's master with its unit cost and release date.
#include "engine/bitmapfont.h"
#include "engine/colours.h"
#include "engine/controls.h"
#include "engine/frame.h"
#include "engine/input.h"
#include "engine/pointer.h"
#include "engine/scene_ids.h"
#include "engine/scene_values.h"
#include "engine/sound.h"
#include "engine/surfaces.h"
#include "engine/text.h"
#include "engine/textblock.h"
#include "generated/text_lines/verpackung.h"
#include "market/market.h"
#include "market/release_date.h"
#include "state/records.h"

int32_t g_packagingClosed = 0;
int32_t g_packagingPrice = 0;

namespace {

// ---------------------------------------------------------------------------------------------
// The scene's table: the packing table, the pictures of the box parts and of the four title box
// fronts, and the pressed buttons.

enum PackagingPicture : int32_t {
  kTablePicture,
  kPart0Picture,
  kPart7Picture = kPart0Picture + 7,
  kComputerBoxPicture,
  kComputerLargeBoxPicture,
  kConsolePicture,
  kCdPicture,
  kTakeBackPressed,
  kClearPressed,
  kFinishPressed,
  kPriceUpPressed,
  kPriceDownPressed,
};
constexpr SceneSheet kPackagingSheets[] = {
    {SurfaceSceneBackground, "Grafik\\verpackung 1.bmp", kNoColorKey},
    {SurfaceSceneButtons, "Grafik\\verpackung.bmp", kKeyMagenta},
    {SurfaceSceneExtra, "Grafik\\verpackung b1.bmp", kNoColorKey},
};
constexpr SheetRegion kPackagingRegions[] = {
    {kTablePicture, "packing table", SurfaceSceneBackground, {0, 0, 800, 530}, BlitOpaque},
    {kPart0Picture + 0, "box part 0: manual", SurfaceSceneButtons, {469, 3, 593, 106}, BlitKeyed},
    {kPart0Picture + 1, "box part 1: sticker sheet", SurfaceSceneButtons, {616, 205, 740, 330}, BlitKeyed},
    {kPart0Picture + 2, "box part 2: poster", SurfaceSceneButtons, {857, 279, 931, 594}, BlitKeyed},
    {kPart0Picture + 3, "box part 3: map", SurfaceSceneButtons, {464, 337, 571, 577}, BlitKeyed},
    {kPart0Picture + 4, "box part 4: T-shirt", SurfaceSceneButtons, {604, 336, 822, 593}, BlitKeyed},
    {kPart0Picture + 5, "box part 5: keyboard card", SurfaceSceneButtons, {18, 4, 137, 110}, BlitKeyed},
    {kPart0Picture + 6, "box part 6: card inlay", SurfaceSceneButtons, {240, 199, 427, 442}, BlitKeyed},
    {kPart0Picture + 7, "box part 7: foam inlay", SurfaceSceneButtons, {10, 199, 197, 442}, BlitKeyed},
    {kComputerBoxPicture, "computer game box", SurfaceSceneButtons, {608, 0, 735, 126}, BlitKeyed},
    {kComputerLargeBoxPicture, "computer game large box", SurfaceSceneButtons, {755, 8, 939, 191}, BlitKeyed},
    {kConsolePicture, "console game box", SurfaceSceneButtons, {440, 203, 601, 307}, BlitKeyed},
    {kCdPicture, "CD game box", SurfaceSceneButtons, {10, 443, 160, 600}, BlitKeyed},
    {kTakeBackPressed, "take-back pressed", SurfaceSceneExtra, {0, 0, 119, 31}, BlitOpaque},
    {kClearPressed, "clear pressed", SurfaceSceneExtra, {0, 32, 120, 61}, BlitOpaque},
    {kFinishPressed, "finish pressed", SurfaceSceneExtra, {0, 62, 117, 90}, BlitOpaque},
    {kPriceUpPressed, "price up pressed", SurfaceSceneExtra, {30, 91, 58, 124}, BlitOpaque},
    {kPriceDownPressed, "price down pressed", SurfaceSceneExtra, {0, 91, 29, 127}, BlitOpaque},
};
static_assert(RegionsInOrder(kPackagingRegions));

// The box area: a press there drops the carried title or part into the box.
constexpr HitArea kBoxArea{XRange{181, 488}, YRange{61, 461}};

// The box's entry kinds: the title, and part k as kBoxKindPart0 + k.
constexpr int32_t kBoxKindTitle = ItemFinishedGame;
constexpr int32_t kBoxKindPart0 = 100;
constexpr int32_t kBoxPartCount = 8;
// Parts 0..5 are remembered by the game record (parts 6 and 7, the inlays, are not).
constexpr int32_t kRecordedBoxParts = 6;

// A box part: what the hand carries, its cost per unit, its place on the shelf with its tooltip line
// of text\verpackung.txt, whether the shelf clicks, and the farthest right and down its picture's
// top-left corner may lie in the box.
struct BoxPart {
  int32_t carriedKind;
  int32_t unitCost;
  HitArea shelf;
  int32_t tooltipLine;
  bool clicks;
  int32_t maxX, maxY;
};
constexpr BoxPart kBoxParts[kBoxPartCount] = {
    {ItemBoxPart0, 1, HitArea{XRange{725, 783}, YRange{183, 249}}, kLineBoxManual, true, 365, 358},
    {ItemBoxPart1 + 0, 1, HitArea{XRange{725, 783}, YRange{47, 113}}, kLineBoxStickers, false, 365, 338},
    {ItemBoxPart1 + 1, 1, HitArea{XRange{663, 723}, YRange{115, 181}}, kLineBoxPoster, false, 416, 149},
    {ItemBoxPart1 + 2, 1, HitArea{XRange{725, 783}, YRange{115, 181}}, kLineBoxMap, false, 384, 225},
    {ItemBoxPart1 + 3, 3, HitArea{XRange{663, 723}, YRange{47, 113}}, kLineBoxTShirt, false, 272, 206},
    {ItemBoxPart1 + 4, 1, HitArea{XRange{663, 723}, YRange{183, 249}}, kLineBoxReferenceCard, true, 370, 356},
    {ItemBoxPart1 + 5, 2, HitArea{XRange{725, 783}, YRange{282, 348}}, kLineBoxCardInlay, true, 302, 219},
    {ItemBoxPart1 + 6, 3, HitArea{XRange{662, 723}, YRange{282, 348}}, kLineBoxFoamTray, true, 302, 219},
};
// The two inlays exclude each other.
constexpr int32_t kCardInlay = 6;
constexpr int32_t kFoamInlay = 7;

// The title's box front by the game's platform and box variant (-1: any variant).
struct TitleFront {
  int32_t platform, boxVariant;
  int32_t maxX, maxY;
  PackagingPicture picture;
};
constexpr TitleFront kTitleFronts[] = {
    {0, 0, 362, 336, kComputerBoxPicture},
    {0, 1, 307, 283, kComputerLargeBoxPicture},
    {1, -1, 328, 358, kConsolePicture},
    {2, -1, 340, 307, kCdPicture},
};

// The box itself costs 1 $ a unit, and so does the title's printed front.
constexpr int32_t kBoxUnitCost = 1;
constexpr int32_t kTitleUnitCost = 1;

constexpr int32_t kStartPrice = 29;
constexpr int32_t kHighestPrice = 60;

// The buttons below the shelf and the price buttons.
constexpr PictureButton kTakeBack{HitArea{XRange{668, 778}, YRange{441, 463}}, 664, 436,
                                  &kPackagingRegions[kTakeBackPressed]};
constexpr PictureButton kClear{HitArea{XRange{668, 778}, YRange{466, 488}}, 663, 463,
                               &kPackagingRegions[kClearPressed]};
constexpr PictureButton kFinish{HitArea{XRange{668, 778}, YRange{491, 513}}, 666, 488,
                                &kPackagingRegions[kFinishPressed]};
constexpr PictureButton kPriceUp{HitArea{XRange{757, 779}, YRange{367, 389}}, 755, 366,
                                 &kPackagingRegions[kPriceUpPressed]};
constexpr PictureButton kPriceDown{HitArea{XRange{732, 754}, YRange{367, 389}}, 729, 365,
                                   &kPackagingRegions[kPriceDownPressed]};
// The controls as the table's picture shows them, for the data pack's check and the tests.
constexpr PictureControl kPackagingControls[] = {
    {"the shelf's manual", &kPackagingRegions[kTablePicture], 0, 0, kBoxParts[0].shelf, false},
    {"the shelf's sticker sheet", &kPackagingRegions[kTablePicture], 0, 0, kBoxParts[1].shelf, false},
    {"the shelf's poster", &kPackagingRegions[kTablePicture], 0, 0, kBoxParts[2].shelf, false},
    {"the shelf's map", &kPackagingRegions[kTablePicture], 0, 0, kBoxParts[3].shelf, false},
    {"the shelf's T-shirt", &kPackagingRegions[kTablePicture], 0, 0, kBoxParts[4].shelf, false},
    {"the shelf's keyboard card", &kPackagingRegions[kTablePicture], 0, 0, kBoxParts[5].shelf, false},
    {"the shelf's card inlay", &kPackagingRegions[kTablePicture], 0, 0, kBoxParts[6].shelf, false},
    {"the shelf's foam inlay", &kPackagingRegions[kTablePicture], 0, 0, kBoxParts[7].shelf, false},
    {"the take-back button", &kPackagingRegions[kTablePicture], 0, 0, kTakeBack.area, false},
    {"the clear button", &kPackagingRegions[kTablePicture], 0, 0, kClear.area, false},
    {"the finish button", &kPackagingRegions[kTablePicture], 0, 0, kFinish.area, false},
    {"the price up", &kPackagingRegions[kTablePicture], 0, 0, kPriceUp.area, false},
    {"the price down", &kPackagingRegions[kTablePicture], 0, 0, kPriceDown.area, false},
};

// The lines of text\verpackung.txt the scene shows: the two headings, the captions of the price and
// the unit cost, and the labels of the three buttons.
constexpr const char* kTextFile = "text\\verpackung.txt";
// The rack's two headings, each in the middle of the rack's panel (x 654..795).
constexpr int32_t kRackMiddleX = 724;
constexpr TextLinePlacement kHeadings[] = {{10, kRackMiddleX, 21}, {11, kRackMiddleX, 257}};
constexpr TextLinePlacement kLabels[] = {
    {12, 669, 354}, {13, 669, 390}, {14, 689, 444}, {15, 699, 469}, {16, 707, 493}};
constexpr const TextLinePlacement& kTakeBackLabel = kLabels[2];
constexpr const TextLinePlacement& kClearLabel = kLabels[3];
constexpr const TextLinePlacement& kFinishLabel = kLabels[4];

// ---------------------------------------------------------------------------------------------
// The box

BoxItemRecord* FindEntry(int32_t kind) {
  for (BoxItemRecord& entry : g_packagingBox.items) {
    if (entry.kind == kind) return &entry;
  }
  return nullptr;
}
bool PartInBox(int32_t part) { return FindEntry(kBoxKindPart0 + part) != nullptr; }

// The part the hand carries, -1 when it carries none.
int32_t CarriedPart() {
  for (int32_t part = 0; part < kBoxPartCount; ++part) {
    if (kBoxParts[part].carriedKind == g_carriedItem) return part;
  }
  return -1;
}

void EmptyHand() {
  g_carriedItem = ItemNone;
  g_carriedItemValue = 0;
}

// The box front of a game's record by its look; nullptr for an index outside the records or a look
// without a front.
const TitleFront* TitleFrontOf(int32_t game) {
  if (game < 0 || game >= kGameRecordCount) return nullptr;
  for (const TitleFront& front : kTitleFronts) {
    if (front.platform == g_games[game].platform &&
        (front.boxVariant < 0 || front.boxVariant == g_games[game].boxVariant)) {
      return &front;
    }
  }
  return nullptr;
}

// A new entry takes the lowest free one, its picture's corner lowered to the picture's limits.
void PlaceEntry(int32_t kind, int32_t maxX, int32_t maxY) {
  BoxItemRecord* entry = FindEntry(0);
  if (!entry) return;
  *entry = {kind, g_mouseX < maxX ? g_mouseX : maxX, g_mouseY < maxY ? g_mouseY : maxY};
}

// A press in the box drops what the hand holds: the finished game as the box's title (refused, with
// only the click, when the box has one), or a box part.
void DropIntoBox() {
  if (g_leftClick != 1 || !PointerIn(kBoxArea)) return;
  const int32_t part = CarriedPart();
  if (g_carriedItem == ItemFinishedGame) {
    g_leftClick = 0;
    PlayClickSound();
    if (FindEntry(kBoxKindTitle) || !FindEntry(0)) return;
    const TitleFront* front = TitleFrontOf(g_carriedItemValue);
    PlaceEntry(kBoxKindTitle, front ? front->maxX : g_mouseX, front ? front->maxY : g_mouseY);
    g_packagingBox.gameIndex = g_carriedItemValue;
    EmptyHand();
  } else if (part >= 0) {
    g_leftClick = 0;
    PlayClickSound();
    if (!FindEntry(0)) return;
    PlaceEntry(kBoxKindPart0 + part, kBoxParts[part].maxX, kBoxParts[part].maxY);
    EmptyHand();
  }
}

// The title back into the hand as the finished game; the parts stay in the box.
void TakeTitleBack() {
  BoxItemRecord* title = FindEntry(kBoxKindTitle);
  if (!title) return;
  title->kind = 0;
  g_carriedItem = ItemFinishedGame;
  g_carriedItemValue = g_packagingBox.gameIndex;
  g_packagingBox.gameIndex = 0;
}

// The shelf: each part's tooltip, and a press that takes a part not in the box into the hand (in
// place of a part carried) or one lying in the box back out of it. With anything else in the hand
// the shelf does nothing. The two inlays exclude each other: a press on one while the other lies in
// the box stays unused.
void RunShelf() {
  for (int32_t part = 0; part < kBoxPartCount; ++part) {
    const BoxPart& shelf = kBoxParts[part];
    if (!PointerIn(shelf.shelf)) continue;
    OpenTextAtLine(kTextFile, shelf.tooltipLine, g_textLines[0]);
    ShowTooltipLeft();
    if (g_leftClick != 1) continue;
    if (g_carriedItem != ItemNone && CarriedPart() < 0) continue;
    if ((part == kCardInlay && PartInBox(kFoamInlay)) || (part == kFoamInlay && PartInBox(kCardInlay))) continue;
    if (BoxItemRecord* entry = FindEntry(kBoxKindPart0 + part)) {
      *entry = {0, 0, 0};
    } else {
      g_carriedItem = shelf.carriedKind;
      g_carriedItemValue = 0;
    }
    g_leftClick = 0;
    if (shelf.clicks) PlayClickSound();
  }
}

void DrawBoxEntries() {
  for (const BoxItemRecord& entry : g_packagingBox.items) {
    if (entry.kind == kBoxKindTitle) {
      if (const TitleFront* front = TitleFrontOf(g_packagingBox.gameIndex)) {
        DrawRegion(kPackagingRegions[front->picture], entry.x, entry.y);
      }
    } else if (entry.kind >= kBoxKindPart0 && entry.kind < kBoxKindPart0 + kBoxPartCount) {
      DrawRegion(kPackagingRegions[kPart0Picture + entry.kind - kBoxKindPart0], entry.x, entry.y);
    }
  }
}

int32_t BoxUnitCost() {
  int32_t cost = kBoxUnitCost;
  if (FindEntry(kBoxKindTitle)) cost += kTitleUnitCost;
  for (int32_t part = 0; part < kBoxPartCount; ++part) {
    if (PartInBox(part)) cost += kBoxParts[part].unitCost;
  }
  return cost;
}

void DrawPriceAndUnitCost() {
  TextBlock text(kWhite, g_fontArial16);
  text.Money(673, 408, g_packagingBox.unitCost);
  text.Money(673, 372, g_packagingPrice);
}

// The box and its title game given to the game record; the hand takes the game's master and the
// box is emptied, header and all. Without a title the notice says one is missing.
void FinishBox() {
  if (!FindEntry(kBoxKindTitle)) {
    OpenDialog(DialogBoxTitleMissing);
    g_popupClick = 0;
    return;
  }
  const int32_t gameIndex = g_packagingBox.gameIndex;
  GameRecord& game = g_games[gameIndex];
  game.price = g_packagingPrice;
  game.unitCost = g_packagingBox.unitCost;
  game.tenthBoxItemKind = g_packagingBox.items[9].kind;
  for (int32_t part = 0; part < kRecordedBoxParts; ++part) {
    if (PartInBox(part)) game.boxItems[part] = 1;
  }
  StampReleaseDate(gameIndex);
  g_carriedItem = ItemPackagedGame;
  g_carriedItemValue = gameIndex;
  g_packagingBox = {};
  g_leaveSceneRequest = 1;
}

// A button below the shelf: with an empty hand its pressed picture and its label again two pixels
// right and down while it is held, and true on its release.
bool BoxButton(const PictureButton& button, const TextLinePlacement& label) {
  if (g_carriedItem != ItemNone || !HeldPicture(button)) return false;
  if (g_leftClick == 1) {
    const TextLinePlacement pressed{label.line, label.x + 2, label.y + 2};
    DrawTextFileLines(kTextFile, g_fontArial16, &pressed, 1);
  }
  if (g_leftClick != 2) return false;
  g_leftClick = 0;
  PlayClickSound();
  return true;
}

void RunPriceButtons() {
  if (HoldRepeatButton(kPriceUp) != HoldStep::None && g_packagingPrice < kHighestPrice) ++g_packagingPrice;
  if (HoldRepeatButton(kPriceDown) != HoldStep::None && g_packagingPrice > 0) --g_packagingPrice;
}

}  // namespace

const SceneLayout kPackagingLayout{"Packaging", kPackagingSheets, kPackagingRegions, kPackagingControls};

const SheetRegion* PackagingPicture(int32_t kind, int32_t value) {
  if (kind == ItemFinishedGame) {
    const TitleFront* front = TitleFrontOf(value);
    return front ? &kPackagingRegions[front->picture] : nullptr;
  }
  for (int32_t part = 0; part < kBoxPartCount; ++part) {
    if (kBoxParts[part].carriedKind == kind) return &kPackagingRegions[kPart0Picture + part];
  }
  return nullptr;
}

void RunPackagingScene() {
  if (g_sceneLoaded == 0) {
    EnterScene(kPackagingLayout, SceneEntry::LeaveRequest);
    g_holdFrames = 0;
    g_packagingPrice = kStartPrice;
    g_packagingClosed = 0;
  }
  DrawRegion(kPackagingRegions[kTablePicture], 0, 0);
  {
    // Drawn as the other labels are, black and then white a pixel right and down, but centred.
    char headings[2][kTextLineBytes];
    for (int i = 0; i < 2; ++i) ReadFileLine(kTextFile, kHeadings[i].line, headings[i]);
    TextBlock text(kBlack, g_fontArial20Bold);
    for (int i = 0; i < 2; ++i) text.LineCentredOn(kHeadings[i].x, kHeadings[i].y, headings[i]);
    text.Colour(kWhite);
    for (int i = 0; i < 2; ++i) text.LineCentredOn(kHeadings[i].x + 1, kHeadings[i].y + 1, headings[i]);
  }
  DrawTextFileLines(kTextFile, g_fontArial16, kLabels, 5);
  if (FindEntry(kBoxKindTitle)) {
    DrawBitmapTitle(g_games[g_packagingBox.gameIndex].title, 256, 14, SurfaceBitmapFont5);
  }
  DropIntoBox();
  if (BoxButton(kTakeBack, kTakeBackLabel)) TakeTitleBack();
  RunShelf();
  DrawBoxEntries();
  g_packagingBox.unitCost = BoxUnitCost();
  DrawPriceAndUnitCost();
  if (BoxButton(kClear, kClearLabel)) {
    TakeTitleBack();
    for (BoxItemRecord& entry : g_packagingBox.items) entry = {0, 0, 0};
  }
  RunPriceButtons();
  if (BoxButton(kFinish, kFinishLabel)) FinishBox();

  // A carried part is dropped by a right press above the status bar; on the bar it is the bar's.
  if (g_rightClick == 1 && g_mouseY < kStatusBarTop && CarriedPart() >= 0) {
    EmptyHand();
    PlayClickSound();
    g_rightClick = 0;
  }
  if ((g_rightClick == 1 && g_mouseY < kStatusBarTop) || g_leaveSceneRequest == 1) {
    PlayClickSound();
    g_packagingClosed = 1;
    SwitchScene(SceneProductionHall);
  }
}
