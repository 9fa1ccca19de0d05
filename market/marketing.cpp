// The advertising agency: the hall with its wall of screens and the planner at the flip chart, and
// over it the order form of a campaign: the medium chosen, the days of each medium in steps of 30,
// the company's games to advertise, the total and the buy button.
#include <cstdint>

#include "clock/statements.h"
#include "concept/concept.h"
#include "engine/colours.h"
#include "engine/controls.h"
#include "engine/frame.h"
#include "engine/input.h"
#include "engine/scene_ids.h"
#include "engine/scene_values.h"
#include "engine/scratch.h"
#include "engine/sound.h"
#include "engine/surfaces.h"
#include "engine/text.h"
#include "engine/textblock.h"
#include "engine/uses_from_above.h"
#include "generated/text_lines/hints.h"
#include "generated/text_lines/marketing.h"
#include "market/market.h"
#include "state/market_rules.h"
#include "state/records.h"

namespace {

// Runs the scene a frame at a time: RunMarketingScene resets its state on entry, draws the hall,
// steps the two animations and hands over to RunHallPage with RunForm and LeaveForTheStreet.
// Between frames the state lives in globals: the medium in g_scenePanel, the game in
// g_selectedGame, the list position in g_listScroll and the unpaid order behind OrderedDays.
// Drawing and input are mixed, so the order of calls decides both what lies on top and who sees a
// click first. A handler that uses a click mostly sets g_leftClick to 0, which hides it from those
// after it. The total is never stored: MarketingTotal works it out from the ordered days.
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
// Both counts must match the runs of screen and planner pictures in the enum, since a frame number
// is added to the first picture of its run.
constexpr int32_t kScreenFrames = 5;
constexpr int32_t kPlannerFrames = 6;
constexpr SceneSheet kMarketingSheets[] = {
    {SurfaceSceneBackground, "Grafik\\marketing3.bmp", kKeyMagenta},
    {SurfaceSceneButtons, "Grafik\\marketing3 B1.bmp", kKeyMagenta},
    {SurfaceSceneExtra, "Grafik\\marketing2.bmp", kKeyMagenta},
    {SurfaceSceneSheetB, "Grafik\\marketing a.bmp", kKeyMagenta},
};
// The frames lie one below the other, 141 pixels apart: frame 2 runs from y 282 to y 422.
constexpr Rect ScreensSource(int32_t f) { return {0, 141 * f, 474, 141 * f + 140}; }
// Five frames are stacked 144 pixels apart, the fifth from y 576 to 719; the sixth starts a new
// column at x 608.
constexpr Rect PlannerSource(int32_t f) {
  return f < 5 ? Rect{475, 144 * f, 607, 144 * f + 143} : Rect{608, 0, 740, 143};
}
constexpr int32_t A = SurfaceSceneSheetB;
constexpr int32_t B = SurfaceSceneButtons;
// The chosen pictures do not lie on their sheet in the order of the media: radio, medium 2, is at
// x 213, right of posters at 71 and magazines at 143. Their sources therefore cannot be worked out
// from the medium's number.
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
// Draw uses the enum's value as the index into this table, so a new picture needs its entry at the
// same position in both.
static_assert(RegionsInOrder(kMarketingRegions));

// The index is not checked here; callers bring a frame or medium number into range before adding
// it or looking up its picture.
void Draw(int32_t picture, int32_t x, int32_t y) { DrawRegion(kMarketingRegions[picture], x, y); }

// A medium of the form: its price for 30 days, where its days stand, its day buttons and pressed
// pictures' places, its chosen picture with its place, and the area that chooses it.
struct Medium {
  int32_t pricePer30Days;
  // Only x differs between the media; the days all stand at y 227, and the chosen pictures at y
  // 137.
  int32_t daysX;
  PictureButton minus, plus;
  int32_t litPicture;
  int32_t litX;
  HitArea chooser;
};
constexpr const SheetRegion* kMinusPressed = &kMarketingRegions[kDaysMinusPressed];
constexpr const SheetRegion* kPlusPressed = &kMarketingRegions[kDaysPlusPressed];
// The position in this table is the medium's number everywhere: in g_scenePanel, OrderedDays, the
// game's adDays and the lines with the media's names.
constexpr Medium kMedia[kMarketingMedia] = {
    {.pricePer30Days = kMediumPricePer30Days[0],
     .daysX = 184,
     .minus = {.area = HitArea{XRange{221, 241}, YRange{222, 241}}, .x = 224, .y = 225, .picture = kMinusPressed},
     .plus = {.area = HitArea{XRange{242, 262}, YRange{222, 241}}, .x = 245, .y = 225, .picture = kPlusPressed},
     .litPicture = kMedium1Lit,
     .litX = 187,
     .chooser = HitArea{XRange{185, 229}, YRange{144, 193}}},
    {.pricePer30Days = kMediumPricePer30Days[1],
     .daysX = 275,
     .minus = {.area = HitArea{XRange{312, 332}, YRange{222, 241}}, .x = 315, .y = 225, .picture = kMinusPressed},
     .plus = {.area = HitArea{XRange{333, 353}, YRange{222, 241}}, .x = 336, .y = 225, .picture = kPlusPressed},
     .litPicture = kMedium2Lit,
     .litX = 277,
     .chooser = HitArea{XRange{259, 341}, YRange{142, 198}}},
    {.pricePer30Days = kMediumPricePer30Days[2],
     .daysX = 365,
     .minus = {.area = HitArea{XRange{403, 423}, YRange{222, 241}}, .x = 405, .y = 225, .picture = kMinusPressed},
     .plus = {.area = HitArea{XRange{424, 444}, YRange{222, 241}}, .x = 426, .y = 225, .picture = kPlusPressed},
     .litPicture = kMedium3Lit,
     .litX = 367,
     .chooser = HitArea{XRange{363, 425}, YRange{144, 192}}},
    {.pricePer30Days = kMediumPricePer30Days[3],
     .daysX = 455,
     .minus = {.area = HitArea{XRange{494, 514}, YRange{222, 241}}, .x = 497, .y = 225, .picture = kMinusPressed},
     .plus = {.area = HitArea{XRange{517, 535}, YRange{222, 241}}, .x = 518, .y = 225, .picture = kPlusPressed},
     .litPicture = kMedium4Lit,
     .litX = 457,
     .chooser = HitArea{XRange{453, 506}, YRange{141, 188}}},
    {.pricePer30Days = kMediumPricePer30Days[4],
     .daysX = 546,
     .minus = {.area = HitArea{XRange{585, 605}, YRange{222, 241}}, .x = 588, .y = 225, .picture = kMinusPressed},
     .plus = {.area = HitArea{XRange{606, 626}, YRange{222, 241}}, .x = 609, .y = 225, .picture = kPlusPressed},
     .litPicture = kMedium5Lit,
     .litX = 547,
     .chooser = HitArea{XRange{541, 603}, YRange{125, 201}}},
};
// Also the divisor in MarketingTotal. An order starts at 0 and moves by this step, so the price
// divides without a remainder.
constexpr int32_t kDaysStep = 30;
constexpr int32_t kLastPlusFrom = 970;  // plus steps while below: the last step goes 960 -> 990

constexpr HitArea kHallArea{XRange{-1, 800}, YRange{-1, 501}};
constexpr PictureButton kLeave{HitArea{XRange{614, 644}, YRange{456, 473}}, 614, 456,
                               &kMarketingRegions[kLeavePressed]};
constexpr PictureButton kListDown{HitArea{XRange{453, 472}, YRange{346, 366}}, 454, 347,
                                  &kMarketingRegions[kListDownPressed]};
constexpr PictureButton kListUp{HitArea{XRange{453, 472}, YRange{325, 345}}, 454, 326,
                                &kMarketingRegions[kListUpPressed]};
constexpr PictureButton kBuy{HitArea{XRange{174, 211}, YRange{331, 370}}, 175, 332, &kMarketingRegions[kBuyPressed]};
constexpr PictureControl kMarketingControls[] = {
    {"the campaign's buy button", &kMarketingRegions[kForm], 0, 0, kBuy.area, false},
    {"the campaign's leave button", &kMarketingRegions[kForm], 0, 0, kLeave.area, false},
    {"the campaign's list up", &kMarketingRegions[kForm], 0, 0, kListUp.area, false},
    {"the campaign's list down", &kMarketingRegions[kForm], 0, 0, kListDown.area, false},
    {"the campaign's days minus of medium 1", &kMarketingRegions[kForm], 0, 0, kMedia[0].minus.area, false},
    {"the campaign's days plus of medium 1", &kMarketingRegions[kForm], 0, 0, kMedia[0].plus.area, false},
    {"the campaign's days minus of medium 2", &kMarketingRegions[kForm], 0, 0, kMedia[1].minus.area, false},
    {"the campaign's days plus of medium 2", &kMarketingRegions[kForm], 0, 0, kMedia[1].plus.area, false},
    {"the campaign's days minus of medium 3", &kMarketingRegions[kForm], 0, 0, kMedia[2].minus.area, false},
    {"the campaign's days plus of medium 3", &kMarketingRegions[kForm], 0, 0, kMedia[2].plus.area, false},
    {"the campaign's days minus of medium 4", &kMarketingRegions[kForm], 0, 0, kMedia[3].minus.area, false},
    {"the campaign's days plus of medium 4", &kMarketingRegions[kForm], 0, 0, kMedia[3].plus.area, false},
    {"the campaign's days minus of medium 5", &kMarketingRegions[kForm], 0, 0, kMedia[4].minus.area, false},
    {"the campaign's days plus of medium 5", &kMarketingRegions[kForm], 0, 0, kMedia[4].plus.area, false},
};

constexpr HitArea kListArea{XRange{475, 635}, YRange{259, 369}};
constexpr int32_t kListRows = 6;
constexpr int32_t kHallHint = kLineHintMarketingHall;
constexpr HallPage kHall{HintPlace{kHallArea, kHallHint, HintSide::Right, 10, 10}};
constexpr int32_t kAgencyDoorRoute = 28;  // the player's step out of the agency's door

// The first medium has a variable of its own and the others an array, so medium 3 is
// g_marketingDaysRest[2]. The reference lets callers change the order as well as read it; the
// medium must be in 0..kMarketingMedia - 1.
int32_t& OrderedDays(int32_t medium) { return medium == 0 ? g_marketingDaysFirst : g_marketingDaysRest[medium - 1]; }

// Draws first and advances afterwards. The frame number is checked before use because it selects a
// picture; one out of range shows frame 0. The timers are only tested and reset here, not counted
// up.
void RunAnimations() {
  const int32_t f1 = g_sceneAnimFrame >= 0 && g_sceneAnimFrame < kScreenFrames ? g_sceneAnimFrame : 0;
  Draw(kScreens0 + f1, 64, 0);
  // The screens move on once their timer has passed 4, the planner once its own has passed 5, so
  // the two run at different paces.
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

// The same two pictures without touching timers or frame numbers. RunForm paints the hall again
// over what RunAnimations drew, and needs them back without a second step in the same frame.
void DrawAnimationFrames() {
  Draw(kScreens0 + (g_sceneAnimFrame >= 0 && g_sceneAnimFrame < kScreenFrames ? g_sceneAnimFrame : 0), 64, 0);
  Draw(kPlanner0 + (g_sceneAnimFrame2 >= 0 && g_sceneAnimFrame2 < kPlannerFrames ? g_sceneAnimFrame2 : 0), 0, 231);
}

// Serves both the form's leave button and, as a callback, RunHallPage. An order not yet bought is
// not booked here; the next entry into the scene clears it.
void LeaveForTheStreet() {
  PlayClickSound();
  SwitchScene(SceneStreetView);
  g_figures[kPlayerFigure].streetRoute = kAgencyDoorRoute;
  g_figures[kPlayerFigure].facing = 1;
}

// False after entry, when g_selectedGame is kNoCampaignGame. It also guards the index into g_games
// for the day buttons, the purchase and the title.
bool HasGame() { return g_selectedGame >= 0 && g_selectedGame < kGameSlotCount; }

int32_t CountOwnGames() {
  int32_t n = 0;
  for (int32_t i = 0; i < kGameSlotCount; ++i) n += g_games[i].owner == OwnerPlayer;
  return n;
}

// The records of the six rows: the company's games from the newest on, after the first g_listScroll
// of them; -1 for a row without a game.
void ShownGames(int32_t (&rows)[kListRows]) {
  // Filled beforehand, so that rows past the end of a short list keep -1.
  for (int32_t& r : rows) r = -1;
  int32_t counted = 0, drawn = 0;
  for (int32_t i = kGameSlotCount - 1; i >= 0 && drawn < kListRows; --i) {
    if (g_games[i].owner != OwnerPlayer) continue;
    // Counts each own game but stores it only once the scrolled ones are passed: with g_listScroll
    // at 2, the games counted 0 and 1 are skipped and the third lands in row 0.
    if (counted++ >= g_listScroll) rows[drawn++] = i;
  }
}

// The picture and bar are drawn before the clicks are read, so a new choice shows from the next
// frame. The choice affects only these two; days can be ordered for every medium whichever is lit.
void RunMedia() {
  const int32_t chosen = g_scenePanel >= 0 && g_scenePanel < kMarketingMedia ? g_scenePanel : 0;
  Draw(kMedia[chosen].litPicture, kMedia[chosen].litX, 137);
  const Rect& bar = kMarketingRegions[kReachBar].source;
  // Only the left part of the bar is copied: 30 pixels for the first medium and 31 more for each
  // further one, up to 30 + 31 * 4 = 154, the bar's full width.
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
    // HeldPicture must stand first: it also draws the pressed picture while the button is held,
    // which testing for the release (2) first would skip.
    if (HeldPicture(kMedia[k].minus) && g_leftClick == 2) {
      PlayClickSound();
      g_leftClick = 0;
      g_rightClick = 0;
      // The order is a multiple of 30, so testing for more than 0 is enough to keep it from going
      // negative.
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
  // At the top of the list this stays silent, while the down button clicks even when the list
  // cannot move further.
  if (HoldRepeatButton(kListUp) != HoldStep::None && g_listScroll > 0) {
    PlayClickSound();
    --g_listScroll;
  }
}

void RunGameList() {
  int32_t rows[kListRows];
  ShownGames(rows);
  // The player's games in the lists' face and the player's colour; the one under the pointer white.
  const int32_t row = PointerIn(kListArea) ? (g_mouseY - 260) / 20 : -1;
  // A pointer at y 305 gives (305 - 260) / 20 = row 2. The row must also hold a game, which keeps
  // -1 from reaching g_selectedGame or the index into g_games.
  const bool pointed = row >= 0 && row < kListRows && rows[row] >= 0;
  {
    TextBlock text(kPlayerRowOnBoard, g_fontArial16Heavy);
    for (int32_t r = 0; r < kListRows; ++r) {
      if (rows[r] < 0) continue;
      text.Colour(pointed && r == row ? kWhite : kPlayerRowOnBoard);
      text.Title(478, 260 + 20 * r, g_games[rows[r]].title);
    }
  }
  if (!pointed) return;
  if (g_leftClick == 1) {
    g_leftClick = 0;
    // The ordered days are left as they are, so an order begun for one game goes to whichever game
    // is selected when it is bought.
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
  // Taken before the loop below, which sets the ordered days to 0 and with them the total.
  const int64_t total = MarketingTotal();
  // Computed in 64 bits so that a large total cannot overflow. What remains must be strictly above
  // the limit; landing exactly on it counts as too little money.
  if (int64_t{g_money} - total > kMoneyLimit) {
    PlayClickSound();
    BookExpense(AccountMarketing, Held(total));
    GameRecord& game = g_games[g_selectedGame];
    for (int32_t k = 0; k < kMarketingMedia; ++k) {
      // AddMoney serves here as an addition that stays in range, though it adds days. The order is
      // cleared only after it has been added.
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

// The chosen game's title and each medium's days of campaign, those ordered now in red. Before a
// game is chosen no day is ordered: each medium's field holds 0.
void DrawSelectedGame() {
  if (!HasGame()) {
    TextBlock text(kBlack, g_fontArial16);
    for (int32_t k = 0; k < kMarketingMedia; ++k) text.Number(kMedia[k].daysX, 227, 0);
    return;
  }
  const GameRecord& game = g_games[g_selectedGame];
  TextBlock text(kPlayerRowOnPaper, g_fontArial16Heavy);
  text.Title(322, 107, game.title);
  text.Font(g_fontArial16);
  for (int32_t k = 0; k < kMarketingMedia; ++k) {
    // Days already booked and days on order are shown as one sum: 60 booked and 30 ordered give a
    // red 90. After the purchase the same 90 is black, because the days have moved into adDays.
    const int32_t ordered = OrderedDays(k);
    text.Colour(ordered > 0 ? kRed : kBlack);
    text.Number(kMedia[k].daysX, 227, Held(int64_t{game.adDays[k]} + ordered));
  }
}

// Reads the file anew on each call. The buffer ends at the total's line, so a text placed further
// down needs a larger one.
void DrawFormTexts() {
  // The file's lines from its first, line n at lines[n - 1].
  char lines[kLineMarketingTotal][kTextLineBytes];
  OpenTextFile("text\\marketing.txt");
  for (auto& line : lines) ReadTextLine(line);
  CloseTextFile();
  // Returns a pointer into the local buffer, valid only inside this function.
  const auto line = [&lines](int32_t n) { return lines[n - 1]; };
  TextBlock text(kBlack, g_fontArial20Bold);
  text.Line(170, 108, line(kLineMarketingHeading));
  text.Font(g_fontArial14);
  // The names have their own x positions, apart from the media's daysX. Their lines in the file
  // must follow one another in the order of the media.
  constexpr int32_t kMediumNameX[kMarketingMedia] = {195, 289, 380, 471, 562};
  for (int32_t k = 0; k < kMarketingMedia; ++k) text.Line(kMediumNameX[k], 207, line(kLineMarketingFirstMedium + k));
  text.Font(g_fontArial16);
  text.Line(176, 257, line(kLineMarketingReach));
  text.Line(180, 294, line(kLineMarketingTotal));
}

// The hall is painted again first because the form is keyed and lets it show through. The buttons'
// pictures and the texts must come after the form or it would cover them.
void RunForm() {
  Draw(kAgency, 0, 0);
  DrawAnimationFrames();
  Draw(kForm, 0, 0);
  RunMedia();
  Draw(kTitleStrip, 331, 115);
  RunDayButtons();
  // There is no return here, so the rest of the form still runs in the frame in which the player
  // leaves.
  if (HeldPicture(kLeave) && g_leftClick == 2) LeaveForTheStreet();
  RunListButtons();
  {
    TextBlock text(kBlack, g_fontArial16);
    // Drawn after the day buttons, so a step counts at once, but before the buy button, so the
    // frame of a purchase still shows the old total.
    text.Money(267, 294, Held(MarketingTotal()));
  }
  RunGameList();
  RunBuyButton();
  DrawSelectedGame();
  DrawFormTexts();
  // A right press goes back to the hall page and keeps the order and the selected game. On the
  // status bar it is left unused.
  if (g_rightClick == 1 && g_mouseY < kStatusBarTop) {
    PlayClickSound();
    g_leftClick = 0;
    g_rightClick = 0;
    g_scenePage = 0;
  }
}

}  // namespace

const SceneLayout kMarketingLayout{"Marketing", kMarketingSheets, kMarketingRegions, kMarketingControls,
                                   {},          {&kHall.hint, 1}};

// Sums days * price / 30 over the media, multiplying first in 64 bits: 90 days at a price of 1000
// make 90000 / 30 = 3000. RunForm shows this value and RunBuyButton charges it, so both agree.
int64_t MarketingTotal() {
  int64_t total = 0;
  for (int32_t k = 0; k < kMarketingMedia; ++k) total += int64_t{OrderedDays(k)} * kMedia[k].pricePer30Days / kDaysStep;
  return total;
}

void RunMarketingScene() {
  // Done on entry only; on every frame it would wipe the order and the selection while the player
  // is making them.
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
  // Only for the hall page, as RunForm paints the hall itself.
  if (g_scenePage == 0) Draw(kAgency, 0, 0);
  // Runs on both pages, so the animations keep moving behind the open form. It must come before
  // RunHallPage, or its pictures would lie over the form.
  RunAnimations();
  RunHallPage(kHall, RunForm, LeaveForTheStreet);
}
