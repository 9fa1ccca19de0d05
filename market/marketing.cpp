// The advertising agency: the hall with its wall of screens and the planner at the flip chart, and
// over it the order form of a campaign: the medium chosen, the days of each medium in steps of 30,
// the company's games to advertise, the total and the buy button.
#include <cstdint>

#include "clock/statements.h"
#include "concept/concept.h"
#include "engine/bitmapfont.h"
#include "engine/controls.h"
#include "engine/frame.h"
#include "engine/input.h"
#include "engine/services.h"
#include "engine/sound.h"
#include "engine/surfaces.h"
#include "engine/text.h"
#include "engine/textblock.h"
#include "market/market.h"
#include "state/records.h"

namespace {

constexpr COLORREF kBlack = 0x000000;
constexpr COLORREF kRed = 0x0000FF;  // COLORREF is 0x00BBGGRR

enum MarketingPicture : int32_t {
  kAgency,
  kForm,
  kTitleStrip,
  kScreens0,
  kScreens1,
  kScreens2,
  kScreens3,
  kScreens4,
  kPlanner0,
  kPlanner1,
  kPlanner2,
  kPlanner3,
  kPlanner4,
  kPlanner5,
  kMedium1Lit,
  kMedium2Lit,
  kMedium3Lit,
  kMedium4Lit,
  kMedium5Lit,
  kReachBar,
  kDaysMinusPressed,
  kDaysPlusPressed,
  kBuyPressed,
  kListUpPressed,
  kListDownPressed,
  kLeavePressed,
};
constexpr int32_t kScreenFrames = 5;
constexpr int32_t kPlannerFrames = 6;
constexpr SceneSheet kMarketingSheets[] = {
    {SurfaceSceneBackground, "Grafik\\marketing3.bmp", kKeyMagenta},
    {SurfaceSceneButtons, "Grafik\\marketing3 B1.bmp", kKeyMagenta},
    {SurfaceSceneExtra, "Grafik\\marketing2.bmp", kKeyMagenta},
    {SurfaceSceneSheetB, "Grafik\\marketing a.bmp", kKeyMagenta},
};
constexpr Rect ScreensSource(int32_t f) { return {0, 141 * f, 474, 141 * f + 140}; }
constexpr Rect PlannerSource(int32_t f) { return f < 5 ? Rect{475, 144 * f, 607, 144 * f + 143} : Rect{608, 0, 740, 143}; }
constexpr int32_t A = SurfaceSceneSheetB;
constexpr int32_t B = SurfaceSceneButtons;
constexpr SheetRegion kMarketingRegions[] = {
    {kAgency, "agency hall", SurfaceSceneExtra, {0, 0, 800, 530}, BlitOpaque},
    {kForm, "campaign form", SurfaceSceneBackground, {0, 0, 800, 530}, BlitKeyed},
    {kTitleStrip, "campaign title strip", SurfaceSceneBackground, {331, 115, 493, 134}, BlitOpaque},
    {kScreens0, "screen wall 1", A, ScreensSource(0), BlitKeyed},
    {kScreens1, "screen wall 2", A, ScreensSource(1), BlitKeyed},
    {kScreens2, "screen wall 3", A, ScreensSource(2), BlitKeyed},
    {kScreens3, "screen wall 4", A, ScreensSource(3), BlitKeyed},
    {kScreens4, "screen wall 5", A, ScreensSource(4), BlitKeyed},
    {kPlanner0, "planner 1", A, PlannerSource(0), BlitKeyed},
    {kPlanner1, "planner 2", A, PlannerSource(1), BlitKeyed},
    {kPlanner2, "planner 3", A, PlannerSource(2), BlitKeyed},
    {kPlanner3, "planner 4", A, PlannerSource(3), BlitKeyed},
    {kPlanner4, "planner 5", A, PlannerSource(4), BlitKeyed},
    {kPlanner5, "planner 6", A, PlannerSource(5), BlitKeyed},
    {kMedium1Lit, "newspaper chosen", B, {0, 43, 70, 113}, BlitOpaque},
    {kMedium2Lit, "radio chosen", B, {213, 43, 283, 113}, BlitOpaque},
    {kMedium3Lit, "posters chosen", B, {71, 43, 141, 113}, BlitOpaque},
    {kMedium4Lit, "magazines chosen", B, {143, 43, 212, 113}, BlitOpaque},
    {kMedium5Lit, "television chosen", B, {284, 43, 354, 113}, BlitOpaque},
    {kReachBar, "reach bar", B, {0, 145, 154, 158}, BlitOpaque},
    {kDaysMinusPressed, "days minus pressed", B, {43, 2, 63, 21}, BlitOpaque},
    {kDaysPlusPressed, "days plus pressed", B, {64, 2, 84, 21}, BlitOpaque},
    {kBuyPressed, "buy pressed", B, {2, 2, 38, 40}, BlitOpaque},
    {kListUpPressed, "game list up pressed", B, {357, 45, 376, 65}, BlitOpaque},
    {kListDownPressed, "game list down pressed", B, {357, 66, 376, 86}, BlitOpaque},
    {kLeavePressed, "leave pressed", SurfaceCommon, {779, 306, 811, 325}, BlitKeyed},
};
static_assert(RegionsInOrder(kMarketingRegions));

void Draw(int32_t picture, int32_t x, int32_t y) { DrawRegion(kMarketingRegions[picture], x, y); }

// A medium of the form: its price for 30 days, where its days stand, its day buttons and pressed
// pictures' places, its chosen picture with its place, and the area that chooses it.
struct Medium {
  int32_t pricePer30Days;
  int32_t daysX;
  PictureButton minus, plus;
  int32_t litPicture;
  int32_t litX;
  Rect chooser;
};
constexpr const SheetRegion* kMinusPressed = &kMarketingRegions[kDaysMinusPressed];
constexpr const SheetRegion* kPlusPressed = &kMarketingRegions[kDaysPlusPressed];
constexpr Medium kMedia[kMarketingMedia] = {
    {5000, 184, {{221, 222, 241, 241}, 224, 225, kMinusPressed}, {{242, 222, 262, 241}, 245, 225, kPlusPressed},
     kMedium1Lit, 187, {185, 144, 229, 193}},
    {10000, 275, {{312, 222, 332, 241}, 315, 225, kMinusPressed}, {{333, 222, 353, 241}, 336, 225, kPlusPressed},
     kMedium2Lit, 277, {259, 142, 341, 198}},
    {20000, 365, {{403, 222, 423, 241}, 405, 225, kMinusPressed}, {{424, 222, 444, 241}, 426, 225, kPlusPressed},
     kMedium3Lit, 367, {363, 144, 425, 192}},
    {50000, 455, {{494, 222, 514, 241}, 497, 225, kMinusPressed}, {{517, 222, 535, 241}, 518, 225, kPlusPressed},
     kMedium4Lit, 457, {453, 141, 506, 188}},
    {100000, 546, {{585, 222, 605, 241}, 588, 225, kMinusPressed}, {{606, 222, 626, 241}, 609, 225, kPlusPressed},
     kMedium5Lit, 547, {541, 125, 603, 201}},
};
constexpr int32_t kDaysStep = 30;
constexpr int32_t kLastPlusFrom = 970;  // plus steps while below: the last step goes 960 -> 990

constexpr Rect kHallArea = Area(-1, 800, -1, 501);
constexpr PictureButton kLeave{{614, 456, 644, 473}, 614, 456, &kMarketingRegions[kLeavePressed]};
constexpr PictureButton kListDown{{453, 346, 472, 366}, 454, 347, &kMarketingRegions[kListDownPressed]};
constexpr PictureButton kListUp{{453, 325, 472, 345}, 454, 326, &kMarketingRegions[kListUpPressed]};
constexpr PictureButton kBuy{{174, 331, 211, 370}, 175, 332, &kMarketingRegions[kBuyPressed]};
constexpr PictureControl kMarketingControls[] = {
    {"the campaign's buy button", &kMarketingRegions[kForm], 0, 0, kBuy.area, false},
    {"the campaign's leave button", &kMarketingRegions[kForm], 0, 0, kLeave.area, false},
    {"the campaign's list up", &kMarketingRegions[kForm], 0, 0, kListUp.area, false},
    {"the campaign's list down", &kMarketingRegions[kForm], 0, 0, kListDown.area, false},
};

constexpr Rect kListArea{475, 259, 635, 369};
constexpr int32_t kListRows = 6;
constexpr int32_t kHallHint = 54;
constexpr HallPage kHall{kHallArea, kHallHint, 10, 10};
constexpr int32_t kAgencyDoorRoute = 28;  // the player's step out of the agency's door

int32_t& OrderedDays(int32_t medium) { return medium == 0 ? g_marketingDaysFirst : g_marketingDaysRest[medium - 1]; }

void RunAnimations() {
  const int32_t f1 = g_sceneAnimFrame >= 0 && g_sceneAnimFrame < kScreenFrames ? g_sceneAnimFrame : 0;
  Draw(kScreens0 + f1, 64, 0);
  if (g_sceneAnimTimer > 4) {
    g_sceneAnimTimer = 0;
    if (++g_sceneAnimFrame >= kScreenFrames) g_sceneAnimFrame = 0;
  }
  const int32_t f2 = g_sceneAnimFrame2 >= 0 && g_sceneAnimFrame2 < kPlannerFrames ? g_sceneAnimFrame2 : 0;
  Draw(kPlanner0 + f2, 0, 231);
  if (g_sceneAnimTimer2 > 5) {
    g_sceneAnimTimer2 = 0;
    if (++g_sceneAnimFrame2 >= kPlannerFrames) g_sceneAnimFrame2 = 0;
  }
}

void DrawAnimationFrames() {
  Draw(kScreens0 + (g_sceneAnimFrame >= 0 && g_sceneAnimFrame < kScreenFrames ? g_sceneAnimFrame : 0), 64, 0);
  Draw(kPlanner0 + (g_sceneAnimFrame2 >= 0 && g_sceneAnimFrame2 < kPlannerFrames ? g_sceneAnimFrame2 : 0), 0, 231);
}

void LeaveForTheStreet() {
  PlayClickSound();
  SwitchScene(SceneStreetView);
  g_figures[kPlayerFigure].streetRoute = kAgencyDoorRoute;
  g_figures[kPlayerFigure].facing = 1;
}

bool HasGame() { return g_selectedGame >= 0 && g_selectedGame < kGameSlotCount; }

int32_t CountOwnGames() {
  int32_t n = 0;
  for (int32_t i = 0; i < kGameSlotCount; ++i) n += g_games[i].owner == OwnerPlayer;
  return n;
}

// The records of the six rows: the company's games from the newest on, after the first g_listScroll
// of them; -1 for a row without a game.
void ShownGames(int32_t (&rows)[kListRows]) {
  for (int32_t& r : rows) r = -1;
  int32_t counted = 0, drawn = 0;
  for (int32_t i = kGameSlotCount - 1; i >= 0 && drawn < kListRows; --i) {
    if (g_games[i].owner != OwnerPlayer) continue;
    if (counted++ >= g_listScroll) rows[drawn++] = i;
  }
}

void RunMedia() {
  const int32_t chosen = g_scenePanel >= 0 && g_scenePanel < kMarketingMedia ? g_scenePanel : 0;
  Draw(kMedia[chosen].litPicture, kMedia[chosen].litX, 137);
  const Rect& bar = kMarketingRegions[kReachBar].source;
  DrawSheetRect(B, 266, 259, {bar.left, bar.top, bar.left + 30 + 31 * chosen, bar.bottom}, BlitOpaque);
  for (int32_t k = 0; k < kMarketingMedia; ++k) {
    if (g_leftClick == 1 && PointerIn(kMedia[k].chooser)) {
      g_leftClick = 0;
      g_scenePanel = k;
      PlayClickSound();
    }
  }
}

void RunDayButtons() {
  if (!HasGame()) return;
  for (int32_t k = 0; k < kMarketingMedia; ++k) {
    int32_t& days = OrderedDays(k);
    if (HeldPicture(kMedia[k].minus) && g_leftClick == 2) {
      PlayClickSound();
      g_leftClick = 0;
      g_rightClick = 0;
      if (days > 0) days -= kDaysStep;
    }
    if (HeldPicture(kMedia[k].plus) && g_leftClick == 2) {
      PlayClickSound();
      g_leftClick = 0;
      g_rightClick = 0;
      if (days < kLastPlusFrom) days += kDaysStep;
    }
  }
}

void RunListButtons() {
  if (HoldRepeatButton(kListDown) != HoldStep::None) {
    PlayClickSound();
    g_scratchF = CountOwnGames();
    if (g_listScroll < g_scratchF - 5) ++g_listScroll;
  }
  if (HoldRepeatButton(kListUp) != HoldStep::None && g_listScroll > 0) {
    PlayClickSound();
    --g_listScroll;
  }
}

void RunGameList() {
  int32_t rows[kListRows];
  ShownGames(rows);
  for (int32_t r = 0; r < kListRows; ++r) {
    if (rows[r] >= 0) DrawBitmapTitle(g_games[rows[r]].title, 478, 260 + 20 * r, SurfaceBitmapFont5);
  }
  if (!PointerIn(kListArea)) return;
  const int32_t row = (g_mouseY - 260) / 20;
  if (row < 0 || row >= kListRows || rows[row] < 0) return;
  DrawBitmapTitle(g_games[rows[row]].title, 478, 260 + 20 * row, SurfaceBitmapFont1);
  if (g_leftClick == 1) {
    g_leftClick = 0;
    g_selectedGame = rows[row];
    PlayClickSound();
  }
}

// The campaign booked for the chosen game: the money into the marketing account, the days onto the
// game's counters; every sum held within its range. Without the money the notice opens and the
// order stays.
void RunBuyButton() {
  if (!HasGame()) return;
  if (!HeldPicture(kBuy) || g_leftClick != 2) return;
  const int64_t total = MarketingTotal();
  if (int64_t{g_money} - total > kMoneyLimit) {
    PlayClickSound();
    BookExpense(AccountMarketing, HeldMoney(total));
    GameRecord& game = g_games[g_selectedGame];
    for (int32_t k = 0; k < kMarketingMedia; ++k) {
      AddMoney(&game.adDays[k], OrderedDays(k));
      OrderedDays(k) = 0;
    }
    AddMoney(&game.marketingSpend, total);
    g_leftClick = 0;
  } else {
    g_leftClick = 0;
    g_openDialog = DialogNotEnoughMoney;
    g_popupClick = 0;
    PlayClickSound();
  }
}

void DrawSelectedGame() {
  if (!HasGame()) return;
  const GameRecord& game = g_games[g_selectedGame];
  DrawBitmapTitle(game.title, 322, 107, SurfaceBitmapFont1);
  TextBlock text(kBlack, g_fontArial16);
  for (int32_t k = 0; k < kMarketingMedia; ++k) {
    const int32_t ordered = OrderedDays(k);
    text.Colour(ordered > 0 ? kRed : kBlack);
    text.Number(kMedia[k].daysX, 227, HeldMoney(int64_t{game.adDays[k]} + ordered));
  }
}

void DrawFormTexts() {
  char lines[9][kTextLineBytes];
  OpenTextFile("text\\marketing.txt");
  for (auto& line : lines) ReadTextLine(line);
  CloseTextFile();
  TextBlock text(kBlack, g_fontArial20Bold);
  text.Line(170, 108, lines[0]);
  text.Font(g_fontArial14);
  constexpr int32_t kMediumNameX[kMarketingMedia] = {195, 289, 380, 471, 562};
  for (int32_t k = 0; k < kMarketingMedia; ++k) text.Line(kMediumNameX[k], 207, lines[1 + k]);
  text.Font(g_fontArial16);
  text.Line(176, 257, lines[7]);
  text.Line(180, 294, lines[8]);
}

void RunForm() {
  Draw(kAgency, 0, 0);
  DrawAnimationFrames();
  Draw(kForm, 0, 0);
  RunMedia();
  Draw(kTitleStrip, 331, 115);
  RunDayButtons();
  if (HeldPicture(kLeave) && g_leftClick == 2) LeaveForTheStreet();
  RunListButtons();
  {
    TextBlock text(kBlack, g_fontArial16);
    text.Text(267, 294, "$");
    text.Number(280, 294, HeldMoney(MarketingTotal()));
  }
  RunGameList();
  RunBuyButton();
  DrawSelectedGame();
  DrawFormTexts();
  if (g_rightClick == 1 && g_mouseY < kStatusBarTop) {
    PlayClickSound();
    g_leftClick = 0;
    g_rightClick = 0;
    g_scenePage = 0;
  }
}

}  // namespace

const SceneLayout kMarketingLayout{"Marketing", kMarketingSheets, kMarketingRegions, kMarketingControls};

int64_t MarketingTotal() {
  int64_t total = 0;
  for (int32_t k = 0; k < kMarketingMedia; ++k) total += int64_t{OrderedDays(k)} * kMedia[k].pricePer30Days / kDaysStep;
  return total;
}

void RunMarketingScene() {
  if (g_sceneLoaded == 0) {
    EnterScene(kMarketingLayout, SceneEntry::Page);
    g_listScroll = 0;
    g_featureListScroll = 0;
    for (int32_t k = 0; k < kMarketingMedia; ++k) OrderedDays(k) = 0;
    g_researchBlinkFrame = 0;
    g_sceneAnimFrame = 0;
    g_sceneAnimFrame2 = 0;
    g_selectedGame = kNoCampaignGame;
  }
  if (g_scenePage == 0) Draw(kAgency, 0, 0);
  RunAnimations();
  RunHallPage(kHall, RunForm, LeaveForTheStreet);
}
