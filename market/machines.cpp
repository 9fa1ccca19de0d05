// The machine room: the control desk of the three production lines. One line is shown at a time;
// a master goes into its slot, and the line's speed, order, run switch and machines are set here.
#include <cstdint>

#include "clock/statements.h"
#include "engine/bitmapfont.h"
#include "engine/controls.h"
#include "engine/frame.h"
#include "engine/input.h"
#include "engine/pointer.h"
#include "engine/scene_ids.h"
#include "engine/scene_values.h"
#include "engine/sound.h"
#include "engine/surfaces.h"
#include "engine/text.h"
#include "market/market.h"
#include "market/production_days.h"
#include "market/release_date.h"
#include "state/production_rules.h"
#include "state/records.h"

int32_t g_selectedProductionLine = 0;

namespace {

// ---------------------------------------------------------------------------------------------
// The scene's table: the room, its lamps, switch, highlights and pressed buttons (all copied
// opaque), the master's icon and the title plate of the common sheet.

enum MachinesPicture : int32_t {
  kRoomPicture,
  kSpeedLamp,
  kPlusPressed,
  kMinusPressed,
  kSwitchOffPressed,
  kBuyPressed,
  kSellPressed,
  kTabHighlight,
  kRunningLamp,
  kUnlimitedSign,
  kSwitchOn,
  kSwitchOnPressed,
  kMasterIcon,
  kTitlePlate,
  kBayPress,
  kBayLampLit,
  kBayBoxes,
};
constexpr SceneSheet kMachinesSheets[] = {
    {SurfaceSceneBackground, "Grafik\\maschinen.bmp", kNoColorKey},
    {SurfaceSceneButtons, "Grafik\\maschinen B1.bmp", kNoColorKey},
};
constexpr SheetRegion kMachinesRegions[] = {
    {kRoomPicture, "machine room", SurfaceSceneBackground, {0, 0, 800, 530}, BlitOpaque},
    {kSpeedLamp, "speed lamp", SurfaceSceneButtons, {0, 0, 14, 14}, BlitOpaque},
    {kPlusPressed, "plus pressed", SurfaceSceneButtons, {16, 0, 35, 21}, BlitOpaque},
    {kMinusPressed, "minus pressed", SurfaceSceneButtons, {36, 0, 55, 21}, BlitOpaque},
    {kSwitchOffPressed, "run switch pressed while off", SurfaceSceneButtons, {0, 22, 180, 43}, BlitOpaque},
    {kBuyPressed, "buy machine pressed", SurfaceSceneButtons, {0, 44, 118, 65}, BlitOpaque},
    {kSellPressed, "sell machine pressed", SurfaceSceneButtons, {0, 66, 118, 87}, BlitOpaque},
    {kTabHighlight, "line tab highlight", SurfaceSceneButtons, {119, 44, 161, 67}, BlitOpaque},
    {kRunningLamp, "running lamp", SurfaceSceneButtons, {0, 88, 42, 129}, BlitOpaque},
    {kUnlimitedSign, "unlimited sign", SurfaceSceneButtons, {43, 88, 181, 115}, BlitOpaque},
    {kSwitchOn, "run switch on", SurfaceSceneButtons, {0, 130, 180, 151}, BlitOpaque},
    {kSwitchOnPressed, "run switch pressed while on", SurfaceSceneButtons, {0, 152, 180, 173}, BlitOpaque},
    {kMasterIcon, "master icon", SurfaceCommon, {261, 501, 285, 525}, BlitKeyed},
    {kTitlePlate, "name bubble", SurfaceCommon, {0, 624, 208, 651}, BlitKeyed},
    {kBayPress, "press in its bay", SurfaceSceneButtons, {0, 176, 81, 272}, BlitOpaque},
    {kBayLampLit, "press lamp lit", SurfaceSceneButtons, {84, 176, 94, 186}, BlitOpaque},
    {kBayBoxes, "boxes on the belt", SurfaceSceneButtons, {0, 274, 214, 300}, BlitOpaque},
};
static_assert(RegionsInOrder(kMachinesRegions));

void Draw(MachinesPicture picture, int32_t x, int32_t y) { DrawRegion(kMachinesRegions[picture], x, y); }

// The controls.
constexpr HitArea kMasterSlot{XRange{482, 525}, YRange{20, 62}};
constexpr PictureButton kSpeedPlus{HitArea{XRange{464, 484}, YRange{116, 138}}, 465, 117,
                                   &kMachinesRegions[kPlusPressed]};
constexpr PictureButton kSpeedMinus{HitArea{XRange{486, 506}, YRange{116, 138}}, 487, 117,
                                    &kMachinesRegions[kMinusPressed]};
constexpr PictureButton kSwitchWhileOff{HitArea{XRange{14, 195}, YRange{235, 257}}, 15, 236,
                                        &kMachinesRegions[kSwitchOffPressed]};
constexpr PictureButton kSwitchWhileOn{HitArea{XRange{14, 195}, YRange{235, 257}}, 15, 236,
                                       &kMachinesRegions[kSwitchOnPressed]};
constexpr PictureButton kQuantityPlus{HitArea{XRange{34, 54}, YRange{152, 174}}, 35, 153,
                                      &kMachinesRegions[kPlusPressed]};
constexpr PictureButton kQuantityMinus{HitArea{XRange{58, 78}, YRange{152, 174}}, 59, 153,
                                       &kMachinesRegions[kMinusPressed]};
constexpr PictureButton kBuyMachine{HitArea{XRange{544, 663}, YRange{190, 212}}, 545, 191,
                                    &kMachinesRegions[kBuyPressed]};
constexpr PictureButton kSellMachine{HitArea{XRange{670, 789}, YRange{190, 212}}, 671, 191,
                                     &kMachinesRegions[kSellPressed]};
// The tab of line k: its area, its highlight and its running lamp lie 60 pixels apart.
constexpr int32_t kTabPitch = 60;
constexpr HitArea TabArea(int32_t line) {
  return HitArea{XRange{321 + kTabPitch * line, 364 + kTabPitch * line}, YRange{378, 402}};
}
// The controls as the room's picture shows them, for the data pack's check and the tests.
constexpr PictureControl kMachinesControls[] = {
    {"the master slot", &kMachinesRegions[kRoomPicture], 0, 0, kMasterSlot, false, PictureEdges::JoinTheRoom},
    {"the speed plus", &kMachinesRegions[kRoomPicture], 0, 0, kSpeedPlus.area, false},
    {"the speed minus", &kMachinesRegions[kRoomPicture], 0, 0, kSpeedMinus.area, false},
    {"the run switch", &kMachinesRegions[kRoomPicture], 0, 0, kSwitchWhileOff.area, false},
    {"the quantity plus", &kMachinesRegions[kRoomPicture], 0, 0, kQuantityPlus.area, false},
    {"the quantity minus", &kMachinesRegions[kRoomPicture], 0, 0, kQuantityMinus.area, false},
    {"the buy-a-machine button", &kMachinesRegions[kRoomPicture], 0, 0, kBuyMachine.area, false},
    {"the sell-a-machine button", &kMachinesRegions[kRoomPicture], 0, 0, kSellMachine.area, false},
    {"the tab of line 1", &kMachinesRegions[kRoomPicture], 0, 0, TabArea(0), false},
    {"the tab of line 2", &kMachinesRegions[kRoomPicture], 0, 0, TabArea(1), false},
    {"the tab of line 3", &kMachinesRegions[kRoomPicture], 0, 0, TabArea(2), false},
};

constexpr int32_t kTopSpeed = 5;
// The largest order: the largest multiple of 50 in the 32-bit range.
constexpr int32_t kLargestQuantity = 2147483600;

// The texts of text\maschinen.txt: the small labels, line 9 or 10 on the run switch, and the
// headings and tab names.
constexpr const char* kTextFile = "text\\maschinen.txt";
// The fields of the labels: a machine's price over the buy button and what a dealer pays for one
// over the sell button.
constexpr TextField kLabelFields[] = {MoneyField(kMachinePrice), MoneyField(kMachineResalePrice)};
constexpr TextLinePlacement kLabelsWhileOff[] = {
    {1, 280, 120},  {2, 290, 172},  {3, 300, 187},  {4, 290, 210},  {5, 300, 225},
    {6, 275, 252},  {7, 36, 136},   {8, 23, 186},   {9, 47, 238},   {11, 564, 142},
    {12, 578, 175}, {13, 703, 175}, {14, 584, 193}, {15, 698, 193}, {16, 567, 231},
};
constexpr TextLinePlacement kLabelsWhileOn[] = {
    {1, 280, 120},  {2, 290, 172},  {3, 300, 187},  {4, 290, 210},  {5, 300, 225},
    {6, 275, 252},  {7, 36, 136},   {8, 23, 186},   {10, 44, 238},  {11, 564, 142},
    {12, 578, 175}, {13, 703, 175}, {14, 584, 193}, {15, 698, 193}, {16, 567, 231},
};
constexpr TextLinePlacement kHeadings[] = {
    {17, 9, 102}, {18, 336, 85}, {19, 630, 102}, {20, 310, 300}, {21, 338, 382}, {22, 398, 382}, {23, 458, 382},
};

ProductionLineRecord& ShownLine() { return g_productionLines[g_selectedProductionLine]; }

void DrawTitle(int32_t gameIndex, int32_t x, int32_t y) {
  DrawBitmapTitle(g_games[gameIndex].title, x, y, SurfaceBitmapFont5);
}

// The windows onto the floor: a press in a bay for each machine of the shown line (two bays, the
// second standing for the second machine and any after it), and while the line runs and makes
// something the presses' lamps lit and boxes on their belts. A line without machines shows its
// bays empty.
void DrawFloor(const ProductionLineRecord& shown) {
  constexpr int32_t kWindowLeft[2] = {16, 530};
  const bool producing = shown.running == 1 && LineDailyOutput(shown) > 0;
  for (int32_t bay = 0; bay < 2; ++bay) {
    if (shown.machines <= bay) continue;
    Draw(kBayPress, kWindowLeft[bay] + 93, 320);
    if (!producing) continue;
    Draw(kBayLampLit, kWindowLeft[bay] + 164, 325);
    Draw(kBayBoxes, kWindowLeft[bay] + 6, 420);
  }
}

// The lamps, the tab highlight, the run switch and the unlimited sign.
void DrawStatus() {
  const ProductionLineRecord& shown = ShownLine();
  DrawFloor(shown);
  for (int32_t k = 0; k < kProductionLineCount; ++k) {
    if (k == g_selectedProductionLine) Draw(kTabHighlight, 322 + kTabPitch * k, 379);
  }
  if (shown.loaded == 1 && shown.quantity < 0) Draw(kUnlimitedSign, 113, 144);
  for (int32_t k = 0; k < kProductionLineCount; ++k) {
    if (g_productionLines[k].running == 1) Draw(kRunningLamp, 322 + kTabPitch * k, 331);
  }
  if (shown.running == 1) {
    Draw(kRunningLamp, 206, 226);
    Draw(kSwitchOn, 15, 236);
  }
  for (int32_t i = 1; i <= kTopSpeed; ++i) {
    if (shown.speed >= i) Draw(kSpeedLamp, 262 + 18 * i, 138);
  }
}

// The line's figures in the display font, each ending at the right of its display; products are
// held within the 32-bit range. A line without a master makes nothing and holds no stock: its
// displays show 0 and $0, as its machines and their monthly cost do when it has none.
void DrawNumbers() {
  const ProductionLineRecord& shown = ShownLine();
  constexpr int32_t kFont = SurfaceBitmapFont4;
  const bool loaded = shown.loaded == 1;
  const int32_t output = loaded ? LineDailyOutput(shown) : 0;
  const int32_t unitCost = loaded ? g_games[shown.gameIndex].unitCost : 0;
  DrawBitmapCountEndingAt(FixedPitchColumnEnd(316), 185, output, kFont);
  DrawBitmapMoneyEndingAt(FixedPitchColumnEnd(316), 220, unitCost, kFont);
  DrawBitmapMoneyEndingAt(FixedPitchColumnEnd(316), 255, Held(int64_t{output} * unitCost), kFont);
  if (!loaded || shown.quantity >= 0)
    DrawBitmapCountEndingAt(FixedPitchColumnEnd(50), 151, loaded ? shown.quantity : 0, kFont);
  DrawBitmapCountEndingAt(FixedPitchColumnEnd(50), 191, loaded ? g_games[shown.gameIndex].stock : 0, kFont);
  DrawBitmapMoneyEndingAt(FixedPitchColumnEnd(582), 233, Held(int64_t{shown.machines} * kMonthlyCostPerMachine), kFont);
  DrawBitmapCountEndingAt(FixedPitchColumnEnd(582), 147, shown.machines, kFont);
}

// A master into the empty line, or the line's master back into the empty hand. The first master of a
// game anywhere hands out the game's product and stamps its release date.
void RunMasterSlot() {
  ProductionLineRecord& line = ShownLine();
  if (g_leftClick != 1 || !PointerIn(kMasterSlot)) return;
  if (g_carriedItem == ItemPackagedGame && line.loaded == 0) {
    PlayClickSound();
    g_leftClick = 0;
    line.loaded = 1;
    line.gameIndex = g_carriedItemValue;
    g_carriedItem = ItemNone;
    g_carriedItemValue = 0;
    line.quantity = 0;
    line.running = 0;
    GameRecord& game = g_games[line.gameIndex];
    if (game.productionStarted == 0) {
      game.productionStarted = 1;
      g_carriedItem = ItemProduct;
      g_carriedItemValue = line.gameIndex;
      StampReleaseDate(line.gameIndex);
    }
  } else if (g_carriedItem == ItemNone && line.loaded == 1) {
    PlayClickSound();
    g_leftClick = 0;
    line.loaded = 0;
    g_carriedItem = ItemPackagedGame;
    g_carriedItemValue = line.gameIndex;
    line.gameIndex = 0;
    line.quantity = 0;
    line.running = 0;
  }
}

// A button whose release acts only while `acts` holds; otherwise the release is left alone and
// nothing sounds.
bool ReleaseWhile(const PictureButton& button, bool acts) {
  if (!HeldPicture(button) || g_leftClick != 2 || !acts) return false;
  g_leftClick = 0;
  PlayClickSound();
  return true;
}

// The order's step for a hold of h frames: 50 at the press, then nothing for 19 frames, then every
// frame 100, 200, 500 and from the 300th frame on 1000.
int32_t QuantityStep(int32_t h) {
  if (h == 0) return 50;
  if (h < 20) return 0;
  if (h < 100) return 100;
  if (h < 200) return 200;
  if (h < 300) return 500;
  return 1000;
}

// A quantity button held over: its step, its pressed picture and the hold counted on to 300. Its
// release clicks.
void RunQuantityButton(const PictureButton& button, bool plus) {
  if (!PointerIn(button.area)) return;
  ProductionLineRecord& line = ShownLine();
  if (g_leftClick != 1) {
    g_holdFrames = 0;
  } else {
    const int32_t h = g_holdFrames;
    const int32_t step = QuantityStep(h);
    if (plus) {
      const int64_t more = int64_t{line.quantity} + step;
      line.quantity = more > kLargestQuantity ? kLargestQuantity : static_cast<int32_t>(more);
    } else if (line.quantity >= 0) {
      // Below 0 the order has no limit (a press of minus on an order of 0 makes it -50), and
      // minus leaves it so.
      line.quantity -= step;
    }
    if (h <= 299) g_holdFrames = h + 1;
    DrawRegion(*button.picture, button.x, button.y);
  }
  if (g_leftClick == 2) {
    g_leftClick = 0;
    PlayClickSound();
  }
}

void RunMachineButtons() {
  if (HeldPicture(kBuyMachine) && g_leftClick == 2) {
    g_leftClick = 0;
    PlayClickSound();
    OpenDialog(g_money >= kMachinePrice ? DialogBuyMachine : DialogNotEnoughMoney);
    g_popupClick = 0;
  }
  if (HeldPicture(kSellMachine) && g_leftClick == 2) {
    g_leftClick = 0;
    PlayClickSound();
    OpenDialog(ShownLine().machines >= 1 ? DialogSellMachine : DialogNoMachineToSell);
    g_popupClick = 0;
  }
}

// The tabs choose the line; over the tab of a loaded line its title shows on two plates at the
// pointer.
void RunTabs() {
  for (int32_t k = 0; k < kProductionLineCount; ++k) {
    if (!PointerIn(TabArea(k))) continue;
    if (g_leftClick == 1) {
      g_selectedProductionLine = k;
      g_leftClick = 0;
    }
    if (g_productionLines[k].loaded == 1) {
      Draw(kTitlePlate, g_mouseX + 30, g_mouseY);
      Draw(kTitlePlate, g_mouseX + 100, g_mouseY);
      DrawTitle(g_productionLines[k].gameIndex, g_mouseX + 35, g_mouseY + 6);
    }
  }
}

}  // namespace

const SceneLayout kMachinesLayout{"Machines", kMachinesSheets, kMachinesRegions, kMachinesControls};

void RunMachinesScene() {
  if (g_sceneLoaded == 0) {
    EnterScene(kMachinesLayout);
  }
  Draw(kRoomPicture, 0, 0);
  DrawStatus();
  DrawNumbers();
  RunMasterSlot();
  ProductionLineRecord& line = ShownLine();
  if (line.loaded == 1) {
    Draw(kMasterIcon, 492, 29);
    DrawTitle(line.gameIndex, 278, 36);
  }
  if (ReleaseWhile(kSpeedPlus, line.speed <= kTopSpeed - 1)) ++line.speed;
  if (ReleaseWhile(kSpeedMinus, line.speed >= 1)) --line.speed;
  if (line.loaded == 1) {
    if (ReleaseWhile(line.running == 1 ? kSwitchWhileOn : kSwitchWhileOff, true)) line.running = 1 - line.running;
  }
  RunQuantityButton(kQuantityPlus, true);
  RunQuantityButton(kQuantityMinus, false);
  RunMachineButtons();
  if (line.running == 0) {
    DrawTextFileLines(kTextFile, g_fontArial16, kLabelsWhileOff, 15, kLabelFields);
  } else {
    DrawTextFileLines(kTextFile, g_fontArial16, kLabelsWhileOn, 15, kLabelFields);
  }
  DrawTextFileLines(kTextFile, g_fontArial20Bold, kHeadings, 7);
  RunTabs();
  if (g_rightClick == 1 && g_mouseY < kStatusBarTop) {
    SwitchScene(SceneProductionHall);
    PlayClickSound();
  }
}

FilledTextBlock MachineLabelBlock() {
  return {kTextFile, kLabelsWhileOff[0].line, kLabelsWhileOff[std::size(kLabelsWhileOff) - 1].line, kLabelFields};
}
