// The sabotage shop: the saboteur opens a panel of three tools; a bought tool goes onto the pointer,
// to be used in a room of the company building.
#include <cstdint>

#include "clock/statements.h"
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
#include "generated/text_lines/hints.h"
#include "rivals/rivals.h"
#include "state/records.h"

namespace {

constexpr int32_t kShopDoorRoute = 25;
constexpr int32_t kSaboteurHint = kLineHintSaboteur;
// Must differ from every number in kTools (2, 5 and 6), so that ChosenTool finds nothing.
constexpr int32_t kNoToolChosen = 1;
constexpr int32_t kAnimFrames = 5;
constexpr int32_t kAnimFrameTime = 5;

// The values index kSabotageRegions, so both must keep the same order. The five animation pictures
// must also stay consecutive, since the scene adds the frame number to kAnim0.
enum SabotagePicture : int32_t {
  kShop,
  kAnim0,
  kAnim1,
  kAnim2,
  kAnim3,
  kAnim4,
  kToolPanel,
  kDelayChosen,
  kPenaltyChosen,
  kShareChosen,
  kBuyPressed,
  kClosePressed,
};
constexpr SceneSheet kSabotageSheets[] = {
    {SurfaceSceneBackground, "Grafik\\sabotage.bmp", kNoColorKey},
    {SurfaceSceneButtons, "Grafik\\sabotage B1.bmp", kKeyMagenta},
    {SurfaceSceneExtra, "Grafik\\sabotage a.bmp", kNoColorKey},
};
// The frames are stacked in one sheet, 141 pixels apart: frame 2 spans 282 to 422.
constexpr Rect AnimFrame(int32_t f) { return {0, 141 * f, 383, 141 * f + 140}; }
constexpr SheetRegion kSabotageRegions[] = {
    {kShop, "sabotage shop", SurfaceSceneBackground, {0, 0, 800, 600}, BlitOpaque},
    {kAnim0, "shop animation 1", SurfaceSceneExtra, AnimFrame(0), BlitOpaque},
    {kAnim1, "shop animation 2", SurfaceSceneExtra, AnimFrame(1), BlitOpaque},
    {kAnim2, "shop animation 3", SurfaceSceneExtra, AnimFrame(2), BlitOpaque},
    {kAnim3, "shop animation 4", SurfaceSceneExtra, AnimFrame(3), BlitOpaque},
    {kAnim4, "shop animation 5", SurfaceSceneExtra, AnimFrame(4), BlitOpaque},
    {kToolPanel, "tool panel", SurfaceSceneButtons, {4, 168, 520, 494}, BlitKeyed},
    {kDelayChosen, "chosen hourglass", SurfaceSceneButtons, {125, 9, 219, 103}, BlitOpaque},
    {kPenaltyChosen, "chosen bomb", SurfaceSceneButtons, {242, 11, 337, 105}, BlitOpaque},
    {kShareChosen, "chosen magnet", SurfaceSceneButtons, {11, 11, 105, 105}, BlitOpaque},
    {kBuyPressed, "buy pressed", SurfaceSceneButtons, {0, 114, 46, 160}, BlitOpaque},
    {kClosePressed, "close pressed", SurfaceSceneButtons, {47, 114, 95, 162}, BlitKeyed},
};
static_assert(RegionsInOrder(kSabotageRegions));

void Draw(SabotagePicture picture, int32_t x, int32_t y) { DrawRegion(kSabotageRegions[picture], x, y); }

constexpr int32_t kPanelX = 142, kPanelY = 100;
constexpr HitArea kSaboteur{XRange{333, 438}, YRange{143, 393}};
constexpr PictureButton kBuy{HitArea{XRange{234, 274}, YRange{354, 395}}, 234, 354, &kSabotageRegions[kBuyPressed]};
constexpr PictureButton kClose{HitArea{XRange{286, 327}, YRange{354, 395}}, 286, 354, &kSabotageRegions[kClosePressed]};

// The three tools in the order their areas are tested.
struct Tool {
  int32_t number;  // g_sabotageAction: the carried item - 61
  int32_t price;
  int32_t item;
  HitArea area;
  int32_t firstLine;  // of text\sabotage.txt; three more follow
  const char* priceText;
  SabotagePicture chosen;
  int32_t chosenX;
};
constexpr int32_t kToolTop = 178, kToolBottom = 267;
// The areas do not overlap, so the pointer is over one tool at most and a frame draws one hovered
// description at most.
constexpr Tool kTools[] = {
    {2, 75000, ItemSabotageDelay, HitArea{XRange{352, 439}, YRange{kToolTop, kToolBottom}}, 1, "$75,000", kDelayChosen,
     351},
    {5, 100000, ItemSabotagePenalty, HitArea{XRange{469, 559}, YRange{kToolTop, kToolBottom}}, 7, "$100,000",
     kPenaltyChosen, 470},
    {6, 50000, ItemSabotageShare, HitArea{XRange{230, 319}, YRange{kToolTop, kToolBottom}}, 13, "$50,000", kShareChosen,
     231},
};
constexpr int32_t kChosenY = 179;

// The areas are taken from the tool table and the buttons themselves, so this list stays in step
// with what RunPanel tests when a tool or button is moved.
constexpr PictureControl kSabotageControls[] = {
    {"the saboteur", &kSabotageRegions[kShop], 0, 0, kSaboteur, false, PictureEdges::JoinTheRoom},
    {"the hourglass", &kSabotageRegions[kToolPanel], kPanelX, kPanelY, kTools[0].area, false},
    {"the bomb", &kSabotageRegions[kToolPanel], kPanelX, kPanelY, kTools[1].area, false},
    {"the magnet", &kSabotageRegions[kToolPanel], kPanelX, kPanelY, kTools[2].area, false},
    {"the shop's buy button", &kSabotageRegions[kToolPanel], kPanelX, kPanelY, kBuy.area, true},
    {"the shop's close button", &kSabotageRegions[kToolPanel], kPanelX, kPanelY, kClose.area, true},
};

// The result points into the constant table and stays valid. It is nullptr while g_sabotageAction
// matches no tool, as after entering the shop, so callers must test it.
const Tool* ChosenTool() {
  for (const Tool& tool : kTools) {
    if (tool.number == g_sabotageAction) return &tool;
  }
  return nullptr;
}

// Four lines black, then white one pixel right and down; the price white, then black below right.
void DrawDescription(const Tool& tool) {
  char lines[4][kTextLineBytes];
  OpenTextFile("text\\sabotage.txt");
  SkipTextLines(tool.firstLine);
  for (auto& line : lines) ReadTextLine(line);
  CloseTextFile();
  TextBlock text(kBlack, g_fontArial16Heavy);
  for (int32_t pass = 0; pass < 2; ++pass) {
    text.Colour(pass == 0 ? kBlack : kWhite);
    text.Font(g_fontArial16Heavy);
    text.Line(230 + pass, 290 + pass, lines[0]);
    text.Font(g_fontArial16);
    // The three lower lines follow the heading 15 pixels apart: 305, 320 and 335 in the black
    // pass, one pixel lower in the white.
    for (int32_t i = 1; i < 4; ++i) text.Line(230 + pass, 290 + 15 * i + pass, lines[i]);
  }
  text.Font(g_fontArial20Bold);
  text.Colour(kWhite);
  text.Text(374, 364, tool.priceText);
  text.Colour(kBlack);
  text.Text(375, 365, tool.priceText);
}

void Buy(const Tool& tool) {
  // The money left must be strictly above kMoneyLimit; a purchase that would land exactly on it is
  // refused. The 64-bit difference cannot overflow when g_money is already far below zero.
  if (int64_t{g_money} - tool.price > kMoneyLimit) {
    g_leftClick = 0;
    g_rightClick = 0;
    BookExpense(AccountSabotage, tool.price);
    // From here on RunPanel's test for ItemNone blocks another purchase until the carried item is
    // gone.
    g_carriedItem = tool.item;
  } else {
    g_leftClick = 0;
    g_rightClick = 0;
    // The popup click is cleared here too, unlike in a purchase, because a dialog opens next and
    // should not start with a click left over from the buy button.
    g_popupClick = 0;
    OpenDialog(DialogNotEnoughMoney);
  }
}

// One frame of the open panel, drawn from back to front: the panel, the highlight of the chosen
// tool, then a description. An open letter blocks the tools and both buttons, but not the right
// press at the end.
void RunPanel() {
  Draw(kToolPanel, kPanelX, kPanelY);
  // Becomes 1 when the pointer is over a tool in this frame. Both descriptions use the same place,
  // so without it the chosen tool's text would be drawn over the hovered one's.
  g_scratchB = 0;
  // The highlight is drawn before the presses are tested, so a newly chosen tool is lit from the
  // next frame.
  if (const Tool* chosen = ChosenTool()) Draw(chosen->chosen, chosen->chosenX, kChosenY);
  const bool letterOpen = g_openLetter != 0;
  for (const Tool& tool : kTools) {
    if (letterOpen || !PointerIn(tool.area)) continue;
    g_scratchB = 1;
    if (g_leftClick == 1) {
      // A press only chooses the tool; nothing is paid until the buy button is released. Using up
      // the click keeps the later tests from seeing it.
      g_sabotageAction = tool.number;
      g_leftClick = 0;
    }
    DrawDescription(tool);
  }
  // Looked up again because the loop may have just changed g_sabotageAction.
  const Tool* chosen = ChosenTool();
  if (g_scratchB == 0 && !letterOpen && chosen) DrawDescription(*chosen);
  // The tool is tested last, so HeldPicture still runs for the button when none is chosen. With a
  // letter open or an item carried it is not called at all.
  if (!letterOpen && g_carriedItem == ItemNone && HeldPicture(kBuy) && g_leftClick == 2 && chosen) Buy(*chosen);
  if (!letterOpen && HeldPicture(kClose) && g_leftClick == 2) {
    g_leftClick = 0;
    g_rightClick = 0;
    g_scenePage = 0;
  }
  // Page 0 is the hall. Presses on the status bar are left untouched for other code.
  if (g_rightClick == 1 && g_mouseY < kStatusBarTop) {
    g_leftClick = 0;
    g_rightClick = 0;
    g_scenePage = 0;
  }
}

constexpr HallPage kSaboteurHall{HintPlace{kSaboteur, kSaboteurHint, HintSide::Right, 356, 250}};

void LeaveForTheStreet() {
  SwitchScene(SceneStreetView);
  g_figures[kPlayerFigure].streetRoute = kShopDoorRoute;
}

}  // namespace

const SceneLayout kSabotageLayout{"Sabotage shop",         kSabotageSheets, kSabotageRegions, kSabotageControls, {},
                                  {&kSaboteurHall.hint, 1}};

void RunSabotageScene() {
  if (g_sceneLoaded == 0) {
    EnterScene(kSabotageLayout, SceneEntry::Page);
    // The choice does not outlast a visit: each entry starts with no tool lit and nothing to buy.
    g_sabotageAction = kNoToolChosen;
    g_researchBlinkFrame = 0;
    g_sceneAnimFrame = 0;
    g_sceneAnimFrame2 = 0;
  }
  Draw(kShop, 0, 0);
  // The frame number is shared with other scenes, so it is checked before it indexes the regions;
  // a stray value would pick a wrong picture or read past the table.
  if (g_sceneAnimFrame < 0 || g_sceneAnimFrame >= kAnimFrames) g_sceneAnimFrame = 0;
  Draw(static_cast<SabotagePicture>(kAnim0 + g_sceneAnimFrame), 417, 0);
  // The timer is only read and reset here. The frame advances after drawing, so the new picture
  // appears on the next pass, and frame 4 is followed by 0.
  if (g_sceneAnimTimer >= kAnimFrameTime) {
    g_sceneAnimTimer = 0;
    if (++g_sceneAnimFrame >= kAnimFrames) g_sceneAnimFrame = 0;
  }
  // The panel uses up every right press above the status bar, so that only the hall's leads out.
  RunHallPage(kSaboteurHall, RunPanel, LeaveForTheStreet);
}
