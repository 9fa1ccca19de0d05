// The warehouse: the player's packaged games with their stock, newest first, seven rows at a time,
// and the sell-off of one game's whole stock below its unit cost.
#include <cstdint>
#include <iterator>

#include "clock/statements.h"
#include "engine/bitmapfont.h"
#include "engine/colours.h"
#include "engine/controls.h"
#include "engine/frame.h"
#include "engine/input.h"
#include "engine/scene_ids.h"
#include "engine/scene_values.h"
#include "engine/sound.h"
#include "engine/surfaces.h"
#include "engine/text.h"
#include "engine/textblock.h"
#include "generated/text_lines/sonstiges.h"
#include "market/market.h"
#include "state/records.h"

int32_t g_warehouseSelection = 0;

namespace {

enum WarehousePicture : int32_t {
  kStorePicture,
  kPopupInner,
  kScrollUpPressed,
  kScrollDownPressed,
  kShopMark,
  kPopupFrame,
  kCancelPressed,
  kSellPressed,
};
constexpr SceneSheet kWarehouseSheets[] = {
    {SurfaceSceneBackground, "Grafik\\lagerhalle.bmp", kNoColorKey},
    {SurfaceSceneButtons, "Grafik\\lagerhalle b1.bmp", kKeyMagenta},
};
constexpr SheetRegion kWarehouseRegions[] = {
    {kStorePicture, "warehouse", SurfaceSceneBackground, {0, 0, 800, 530}, BlitOpaque},
    {kPopupInner, "sell-off panel", SurfaceSceneButtons, {0, 0, 284, 153}, BlitOpaque},
    {kScrollUpPressed, "scroll up pressed", SurfaceSceneButtons, {0, 154, 31, 172}, BlitOpaque},
    {kScrollDownPressed, "scroll down pressed", SurfaceSceneButtons, {33, 154, 64, 171}, BlitOpaque},
    {kShopMark, "in the shop mark", SurfaceSceneButtons, {66, 154, 87, 175}, BlitKeyed},
    {kPopupFrame, "dialog frame", SurfaceCommon, {137, 34, 454, 268}, BlitKeyed},
    {kCancelPressed, "no pressed", SurfaceCommon, {149, 271, 223, 325}, BlitOpaque},
    {kSellPressed, "yes pressed", SurfaceCommon, {225, 271, 303, 325}, BlitOpaque},
};
static_assert(RegionsInOrder(kWarehouseRegions));

void Draw(WarehousePicture picture, int32_t x, int32_t y) { DrawRegion(kWarehouseRegions[picture], x, y); }

constexpr PictureButton kScrollUp{HitArea{XRange{584, 614}, YRange{409, 426}}, 584, 409,
                                  &kWarehouseRegions[kScrollUpPressed]};
constexpr PictureButton kScrollDown{HitArea{XRange{616, 646}, YRange{409, 426}}, 617, 410,
                                    &kWarehouseRegions[kScrollDownPressed]};
constexpr PictureButton kCancel{HitArea{XRange{387, 444}, YRange{278, 308}}, 380, 267,
                                &kWarehouseRegions[kCancelPressed]};
constexpr PictureButton kSell{HitArea{XRange{468, 525}, YRange{278, 308}}, 456, 267, &kWarehouseRegions[kSellPressed]};
constexpr int32_t kPopupFrameX = 241, kPopupFrameY = 100;
// The controls as the pictures show them, for the data pack's check and the tests: the list's
// scroll buttons on the store, the sell-off's no and yes on its frame.
constexpr PictureControl kWarehouseControls[] = {
    {"the list's scroll up", &kWarehouseRegions[kStorePicture], 0, 0, kScrollUp.area, false},
    {"the list's scroll down", &kWarehouseRegions[kStorePicture], 0, 0, kScrollDown.area, false},
    {"the sell-off's cancel", &kWarehouseRegions[kPopupFrame], kPopupFrameX, kPopupFrameY, kCancel.area, true},
    {"the sell-off's sell", &kWarehouseRegions[kPopupFrame], kPopupFrameX, kPopupFrameY, kSell.area, true},
};

// Seven rows, 40 pixels apart; the sixth row's hotspot starts one pixel lower than the pitch gives.
constexpr int32_t kRows = 7;
constexpr int32_t kRowPitch = 40;
constexpr int32_t kRowHotspotTops[kRows] = {135, 175, 215, 255, 295, 336, 375};
constexpr HitArea RowHotspot(int32_t row) {
  return HitArea{XRange{125, 312}, YRange{kRowHotspotTops[row], 157 + kRowPitch * row}};
}

constexpr const char* kMiscTextFile = "text\\sonstiges.txt";
constexpr TextLinePlacement kHeadings[] = {{kLineWarehouseGameHeading, 126, 111},
                                           {kLineWarehouseStockHeading, 341, 111},
                                           {kLineWarehouseValueHeading, 501, 111}};

// A listed game: the player's, packaged at least once (its unit cost set), whatever its stock.
bool IsListed(const GameRecord& game) { return game.owner == OwnerPlayer && game.unitCost >= 1; }

int32_t CountListed() {
  int32_t n = 0;
  for (int32_t i = kGameSlotCount - 1; i >= 0; --i) {
    if (IsListed(g_games[i])) ++n;
  }
  return n;
}

// The records of the rows shown, from the newest listed game on after the first g_listScroll;
// -1 for a row without a game.
void ShownRows(int32_t (&rows)[kRows]) {
  int32_t skipped = 0;
  int32_t row = 0;
  for (int32_t& r : rows) r = -1;
  for (int32_t i = kGameSlotCount - 1; i >= 0 && row < kRows; --i) {
    if (!IsListed(g_games[i])) continue;
    if (skipped++ < g_listScroll) continue;
    rows[row++] = i;
  }
}

// The headings in black with a white copy one pixel right and down, as the scenes' other
// shadowed texts.
void DrawHeadings() {
  // The headings are lines in a row, read in one pass.
  static_assert(kLineWarehouseValueHeading - kLineWarehouseGameHeading + 1 == std::size(kHeadings));
  char lines[std::size(kHeadings)][kTextLineBytes];
  OpenTextFile(kMiscTextFile);
  SkipTextLines(kHeadings[0].line);
  for (auto& line : lines) ReadTextLine(line);
  CloseTextFile();
  TextBlock text(kBlack, g_fontArial16Heavy);
  for (int pass = 0; pass < 2; ++pass) {
    if (pass == 1) text.Colour(kWhite);
    for (size_t i = 0; i < std::size(kHeadings); ++i) text.Line(kHeadings[i].x + pass, kHeadings[i].y + pass, lines[i]);
  }
}

void RunScrollButtons() {
  if (HoldRepeatButton(kScrollUp) != HoldStep::None && g_listScroll >= 1) {
    PlayClickSound();
    --g_listScroll;
  }
  if (HoldRepeatButton(kScrollDown) != HoldStep::None) {
    PlayClickSound();
    if (CountListed() - kRows > g_listScroll) ++g_listScroll;
  }
}

void DrawRow(int32_t row, const GameRecord& game) {
  const int32_t y = kRowPitch * row;
  DrawBitmapTitle(game.title, 129, 140 + y, SurfaceBitmapFont1);
  if (game.inAssortment == 1) Draw(kShopMark, 313, 136 + y);
  // The stock and its value, each column read down its last digits.
  DrawBitmapCountEndingAt(FixedPitchColumnEnd(283), 139 + y, game.stock, SurfaceBitmapFont4);
  DrawBitmapMoneyEndingAt(FixedPitchColumnEnd(425), 139 + y, Held(int64_t{game.stock} * game.unitCost),
                          SurfaceBitmapFont4);
}

void RunList() {
  RunScrollButtons();
  int32_t rows[kRows];
  ShownRows(rows);
  for (int32_t row = 0; row < kRows; ++row) {
    if (rows[row] >= 0) DrawRow(row, g_games[rows[row]]);
  }
  for (int32_t row = 0; row < kRows; ++row) {
    if (rows[row] < 0 || !PointerIn(RowHotspot(row))) continue;
    DrawBitmapTitle(g_games[rows[row]].title, 129, 140 + kRowPitch * row, SurfaceBitmapFont5);
    if (g_leftClick == 1) {
      g_warehouseSelection = rows[row] + 1;
      g_leftClick = 0;
      PlayClickSound();
    }
  }
  if (g_rightClick == 1 && g_mouseY < kStatusBarTop) {
    PlayClickSound();
    SwitchScene(SceneProductionHall);
  }
}

void RunPopup() {
  GameRecord& game = g_games[g_warehouseSelection - 1];
  const int32_t value = WarehouseSaleValue(game);
  Draw(kPopupFrame, kPopupFrameX, kPopupFrameY);
  Draw(kPopupInner, 256, 121);
  constexpr TextLinePlacement kQuestion[] = {{172, 283, 167}, {173, 283, 182}};
  DrawTextFileLines(kMiscTextFile, g_fontArial16, kQuestion, 2);
  {
    TextBlock text(kBlack, g_fontArial16);
    // The dealer's offer as money, from where the strip's figures begin.
    text.Money(344, 217, value);
    text.Colour(kWhite);
    text.Money(345, 218, value);
  }
  DrawBitmapTitle(game.title, 286, 139, SurfaceBitmapFont5);
  if (HeldPicture(kCancel) && g_leftClick == 2) {
    g_leftClick = 0;
    g_warehouseSelection = 0;
    PlayClickSound();
  }
  if (HeldPicture(kSell) && g_leftClick == 2) {
    g_leftClick = 0;
    BookIncome(AccountWarehouseSales, value);
    game.stock = 0;
    g_warehouseSelection = 0;
    PlayClickSound();
  }
  constexpr TextLinePlacement kButtonLabels[] = {{208, 403, 286}, {209, 490, 286}};
  DrawTextFileLines(kMiscTextFile, g_fontArial16, kButtonLabels, 2);
  if (g_rightClick == 1 && g_mouseY < kStatusBarTop) {
    g_leftClick = 0;
    g_rightClick = 0;
    g_warehouseSelection = 0;
    PlayClickSound();
  }
}

}  // namespace

const SceneLayout kWarehouseLayout{"Warehouse", kWarehouseSheets, kWarehouseRegions, kWarehouseControls};

int32_t WarehouseSaleValue(const GameRecord& game) {
  const int64_t perUnit = (int64_t{game.rating} / 3 + 50) * game.unitCost / 100;
  return Held(perUnit * game.stock);
}

void RunWarehouseScene() {
  if (g_sceneLoaded == 0) {
    EnterScene(kWarehouseLayout);
    g_listScroll = 0;
    g_warehouseSelection = 0;
  }
  Draw(kStorePicture, 0, 0);
  DrawHeadings();
  if (g_warehouseSelection == 0) RunList();
  if (g_warehouseSelection > 0) RunPopup();
}
