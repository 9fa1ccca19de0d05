#include "engine/pointer.h"

#include "engine/colours.h"
#include "engine/controls.h"
#include "engine/input.h"
#include "engine/scene_ids.h"
#include "engine/scene_values.h"
#include "engine/scratch.h"
#include "engine/surfaces.h"
#include "engine/text.h"
#include "engine/uses_from_above.h"

int32_t g_carriedItem = 0;
int32_t g_carriedItemValue = 0;
int32_t g_pointerAnimFrame = 0;
int32_t g_pointerShape = 0;
int32_t g_pickPersonMode = 0;

namespace {

constexpr int32_t kTileStep = 16;
constexpr int32_t kScreenWidth = 800;

// The pointer's pictures on its sheet, and the icons of the carried items on the common sheet.
enum PointerPicture : int32_t {
  // The default pointer: nine images, the first eight shown for five frames each, the ninth for four.
  kDefaultPointer0,
  kDefaultPointer8 = kDefaultPointer0 + 8,
  kEndScreenPointer,
  kPersonPointer,
  kPickModePointer,
  kLeftArrow,
  kRightArrow,
  kLicenceIcon,
  kConceptIcon,
  kPackagedGameIcon,
  kSabotageSpareAIcon,
  kSabotageDelayIcon,
  kSabotageSpareBIcon,
  kSabotageSpareCIcon,
  kSabotagePenaltyIcon,
  kSabotageShareIcon,
  kProductIcon,
  // A finished game by its platform (and, on platform 0, its box variant).
  kGamePlatform0Box0Icon,
  kGamePlatform0Box1Icon,
  kGamePlatform1Icon,
  kGamePlatform2Icon,
};
constexpr SheetRegion kPointerRegions[] = {
    {kDefaultPointer0 + 0, "default pointer 1", SurfacePointer, {0, 33, 40, 73}, BlitKeyed},
    {kDefaultPointer0 + 1, "default pointer 2", SurfacePointer, {41, 33, 81, 73}, BlitKeyed},
    {kDefaultPointer0 + 2, "default pointer 3", SurfacePointer, {82, 33, 122, 73}, BlitKeyed},
    {kDefaultPointer0 + 3, "default pointer 4", SurfacePointer, {123, 33, 163, 73}, BlitKeyed},
    {kDefaultPointer0 + 4, "default pointer 5", SurfacePointer, {0, 74, 40, 114}, BlitKeyed},
    {kDefaultPointer0 + 5, "default pointer 6", SurfacePointer, {41, 74, 81, 114}, BlitKeyed},
    {kDefaultPointer0 + 6, "default pointer 7", SurfacePointer, {82, 74, 122, 114}, BlitKeyed},
    {kDefaultPointer0 + 7, "default pointer 8", SurfacePointer, {123, 74, 163, 114}, BlitKeyed},
    {kDefaultPointer0 + 8, "default pointer 9", SurfacePointer, {0, 115, 40, 155}, BlitKeyed},
    {kEndScreenPointer, "end-screen pointer", SurfacePointer, {2, 35, 39, 72}, BlitKeyed},
    {kPersonPointer, "person pointer", SurfacePointer, {41, 115, 81, 155}, BlitKeyed},
    {kPickModePointer, "pick-mode pointer", SurfacePointer, {0, 156, 40, 195}, BlitKeyed},
    {kLeftArrow, "left arrow", SurfacePointer, {123, 115, 163, 155}, BlitKeyed},
    {kRightArrow, "right arrow", SurfacePointer, {82, 115, 122, 155}, BlitKeyed},
    {kLicenceIcon, "licence icon", SurfaceCommon, {186, 501, 210, 525}, BlitKeyed},
    {kConceptIcon, "concept icon", SurfaceCommon, {211, 501, 235, 525}, BlitKeyed},
    {kPackagedGameIcon, "master icon", SurfaceCommon, {261, 501, 285, 525}, BlitKeyed},
    {kSabotageSpareAIcon, "first spare tool icon", SurfaceCommon, {286, 501, 310, 525}, BlitKeyed},
    {kSabotageDelayIcon, "sabotage tool icon", SurfaceCommon, {311, 501, 335, 525}, BlitKeyed},
    {kSabotageSpareBIcon, "second spare tool icon", SurfaceCommon, {186, 557, 210, 581}, BlitKeyed},
    {kSabotageSpareCIcon, "third spare tool icon", SurfaceCommon, {211, 557, 235, 581}, BlitKeyed},
    {kSabotagePenaltyIcon, "penalty tool icon", SurfaceCommon, {236, 557, 260, 581}, BlitKeyed},
    {kSabotageShareIcon, "share tool icon", SurfaceCommon, {261, 557, 285, 581}, BlitKeyed},
    {kProductIcon, "product icon", SurfaceCommon, {186, 526, 210, 550}, BlitKeyed},
    {kGamePlatform0Box0Icon, "finished game icon", SurfaceCommon, {236, 501, 260, 525}, BlitKeyed},
    {kGamePlatform0Box1Icon, "finished game icon, second box", SurfaceCommon, {236, 582, 260, 606}, BlitKeyed},
    {kGamePlatform1Icon, "finished game icon, second platform", SurfaceCommon, {286, 557, 310, 581}, BlitKeyed},
    {kGamePlatform2Icon, "finished game icon, third platform", SurfaceCommon, {211, 526, 235, 550}, BlitKeyed},
};
static_assert(RegionsInOrder(kPointerRegions));

// The 24 x 24 icons of the carried items (finished games apart).
constexpr struct {
  int32_t kind;
  PointerPicture icon;
} kItemIcons[] = {
    {ItemLicence, kLicenceIcon},
    {ItemConcept, kConceptIcon},
    {ItemPackagedGame, kPackagedGameIcon},
    {ItemSabotageSpareA, kSabotageSpareAIcon},
    {ItemSabotageDelay, kSabotageDelayIcon},
    {ItemSabotageSpareB, kSabotageSpareBIcon},
    {ItemSabotageSpareC, kSabotageSpareCIcon},
    {ItemSabotagePenalty, kSabotagePenaltyIcon},
    {ItemSabotageShare, kSabotageShareIcon},
    {ItemProduct, kProductIcon},
};

// A finished game's icon by its platform (and, on platform 0, its box variant); none for a record
// index outside the records (a damaged save) or a platform or box variant without a picture. In the
// packaging scene the game shows its large box front instead, from that scene's table
// (PackagingPicture).
const SheetRegion* FinishedGameIcon(int32_t game) {
  int32_t platform = 0;
  int32_t boxVariant = 0;
  if (!FinishedGameLook(game, &platform, &boxVariant)) return nullptr;
  switch (platform) {
    case 0:
      if (boxVariant == 0) return &kPointerRegions[kGamePlatform0Box0Icon];
      if (boxVariant == 1) return &kPointerRegions[kGamePlatform0Box1Icon];
      return nullptr;
    case 1: return &kPointerRegions[kGamePlatform1Icon];
    case 2: return &kPointerRegions[kGamePlatform2Icon];
    default: return nullptr;
  }
}

void DrawPointerImage(int32_t x, PointerPicture picture) { DrawRegion(kPointerRegions[picture], x, g_mouseY); }

// A bar of n tiles from the pointer to the right. Only the tiles that start on the screen are
// walked, so a damaged count costs no more than a screen's width.
void DrawTileBar(int32_t n, const TaskTileSet& tiles) {
  int32_t visible = (kScreenWidth - g_mouseX + kTileStep - 1) / kTileStep;
  if (visible < 0) visible = 0;
  const int32_t count = n < visible ? n : visible;
  for (g_loopI = 0; g_loopI < count; ++g_loopI) {
    LOOP_HOLDS(g_loopI);
    const int32_t x = g_mouseX + kTileStep * g_loopI;
    if (g_loopI == 0) DrawSheetRect(SurfaceSceneButtons, x, g_mouseY, tiles.first, BlitKeyed);
    if (g_loopI > 0 && g_loopI < n - 1) DrawSheetRect(SurfaceSceneButtons, x, g_mouseY, tiles.middle, BlitKeyed);
    if (g_loopI == n - 1) DrawSheetRect(SurfaceSceneButtons, x, g_mouseY, tiles.last, BlitKeyed);
  }
}

// The label of a carried block: a line of the misc text file in white, in the device context's own
// font, without shadow.
void DrawCarriedLabel(int32_t line) {
  OpenTextAtLine("text\\sonstiges.txt", line, g_textLines[0]);
  if (GetSurfaceDC(g_backBuffer, &g_backBufferDC)) {
    SetTextColor(g_backBufferDC, kWhite);
    SetBkColor(g_backBufferDC, kBlack);
    SetBkMode(g_backBufferDC, TRANSPARENT);
    TextOutA(g_backBufferDC, g_mouseX + 5, g_mouseY + 5, g_textLines[0], DrawnLineLength(g_textLines[0]));
    ReleaseSurfaceDC(g_backBuffer, g_backBufferDC);
    g_backBufferDC = nullptr;
  }
  CloseTextFile();
}

void DrawCarriedGenre() {
  const int32_t g = g_carriedItem - ItemGenreFirst;
  const int32_t r = g / 5, c = g % 5;
  DrawSheetRect(SurfaceSceneButtons, g_mouseX, g_mouseY, Rect{64 + 33 * c, 495 + 33 * r, 94 + 33 * c, 525 + 33 * r},
                BlitOpaque);
}

void DrawCarriedBaseBlock() {
  if (g_sceneId == SceneDevelopment) DrawTileBar(g_carriedItemValue, kDevelopmentCarriedTiles[0]);
  DrawCarriedLabel(32);
}

void DrawCarriedTask() {
  const int32_t task = g_carriedItem - 14;  // 2..42
  const int32_t group = task <= 21 ? 0 : (task <= 31 ? 1 : 2);
  if (g_sceneId == SceneConcept) DrawTileBar(TaskBlockSize(task), kConceptCarriedTiles[group]);
  if (g_sceneId == SceneDevelopment) DrawTileBar(TaskBlockSize(task), kDevelopmentCarriedTiles[group]);
  DrawCarriedLabel(g_carriedItem + 17);
}

void DrawCarriedIcon() {
  if (g_carriedItem == ItemFinishedGame && g_sceneId == ScenePackaging) return;  // it shows its box there
  if (const SheetRegion* icon = ItemIcon(g_carriedItem, g_carriedItemValue)) DrawRegion(*icon, g_mouseX, g_mouseY);
}

// The large pictures of the packaging scene: a carried finished game while the scene is open, and
// the box parts.
void DrawPackagingPicture() {
  if (g_carriedItem == ItemFinishedGame && g_packagingClosed != 0) return;
  if (const SheetRegion* picture = PackagingPicture(g_carriedItem, g_carriedItemValue)) {
    DrawRegion(*picture, g_mouseX, g_mouseY);
  }
}

void DrawDefaultPointer() {
  if (g_pointerShape == 0 && g_pickPersonMode == 0) {
    const int32_t frame = g_pointerAnimFrame >= 0 && g_pointerAnimFrame < 44 ? g_pointerAnimFrame : 0;
    DrawPointerImage(g_mouseX, static_cast<PointerPicture>(kDefaultPointer0 + frame / 5));
  } else if (g_pointerShape == 1) {
    DrawPointerImage(g_mouseX, kPersonPointer);
  } else if (g_pointerShape == 0 && g_pickPersonMode == 1) {
    DrawPointerImage(g_mouseX, kPickModePointer);
  } else if (g_pointerShape == 2) {
    DrawPointerImage(g_mouseX, kLeftArrow);
  } else if (g_pointerShape == 3) {
    DrawPointerImage(g_mouseX - 40, kRightArrow);  // its right edge meets the pointer
  }
  g_pointerShape = 0;
}

}  // namespace

const SceneLayout kPointerLayout{"Pointer", {}, kPointerRegions};

const SheetRegion* ItemIcon(int32_t kind, int32_t value) {
  if (kind == ItemFinishedGame) return FinishedGameIcon(value);
  for (const auto& icon : kItemIcons) {
    if (icon.kind == kind) return &kPointerRegions[icon.icon];
  }
  return nullptr;
}

bool IsItemKind(int32_t value) {
  return (value >= ItemNone && value <= ItemSabotageShare) || (value >= ItemProduct && value <= ItemBoxPart0);
}

void DrawMousePointer() {
  if (g_sceneId == SceneEnd) DrawPointerImage(g_mouseX, kEndScreenPointer);
  if (g_carriedItem >= ItemGenreFirst && g_carriedItem <= ItemGenreLast) DrawCarriedGenre();
  if (g_sceneId == SceneEnd) return;

  if (g_carriedItem == ItemBaseBlock) DrawCarriedBaseBlock();
  if (g_carriedItem >= ItemTaskFirst && g_carriedItem <= ItemTaskLast) DrawCarriedTask();
  DrawCarriedIcon();
  if (g_sceneId == ScenePackaging) DrawPackagingPicture();

  ++g_pointerAnimFrame;
  if (g_pointerAnimFrame > kLastPointerAnimFrame) g_pointerAnimFrame = 0;
  if (g_textEntryOpen != 0 || g_carriedItem != 0) return;
  DrawDefaultPointer();
}
