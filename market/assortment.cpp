// The shop's assortment: every game on sale in the town, the player's and the rivals', newest first;
// the product box dropped on the list puts a game on sale, a right press takes an own game back into
// the hand, and the panel shows a game's details with the price buttons of an own game.
#include <cstdint>
#include <cstdio>

#include "clock/calendar.h"
#include "clock/letters.h"
#include "concept/concept.h"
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
#include "generated/letters/first_game_in_shop.h"
#include "generated/text_lines/sonstiges.h"
#include "generated/text_lines/sortiment.h"
#include "market/market.h"
#include "state/genres.h"
#include "state/records.h"

namespace {

enum AssortmentPicture : int32_t {
  kShelf,
  kScrollUpPressed,
  kScrollDownPressed,
  kStar,
  kPriceButtons,
  kPriceMinusPressed,
  kPricePlusPressed,
};
constexpr SceneSheet kAssortmentSheets[] = {
    {SurfaceSceneBackground, "Grafik\\sortiment.bmp", kNoColorKey},
    {SurfaceSceneButtons, "Grafik\\sortiment b1.bmp", kKeyMagenta},
};
constexpr SheetRegion kAssortmentRegions[] = {
    {kShelf, "assortment", SurfaceSceneBackground, {0, 0, 800, 530}, BlitOpaque},
    {kScrollUpPressed, "list up pressed", SurfaceSceneButtons, {0, 0, 28, 27}, BlitOpaque},
    {kScrollDownPressed, "list down pressed", SurfaceSceneButtons, {29, 0, 58, 37}, BlitOpaque},
    {kStar, "appeal star", SurfaceCommon, {110, 195, 127, 210}, BlitKeyed},
    {kPriceButtons, "minus and plus", SurfaceCommon, {19, 0, 54, 15}, BlitKeyed},
    {kPriceMinusPressed, "minus pressed", SurfaceCommon, {55, 0, 70, 15}, BlitKeyed},
    {kPricePlusPressed, "plus pressed", SurfaceCommon, {75, 0, 90, 15}, BlitKeyed},
};
static_assert(RegionsInOrder(kAssortmentRegions));

void Draw(AssortmentPicture picture, int32_t x, int32_t y) { DrawRegion(kAssortmentRegions[picture], x, y); }

constexpr PictureButton kScrollDown{HitArea{XRange{265, 284}, YRange{458, 477}}, 262, 459,
                                    &kAssortmentRegions[kScrollDownPressed]};
constexpr PictureButton kScrollUp{HitArea{XRange{265, 284}, YRange{435, 454}}, 264, 432,
                                  &kAssortmentRegions[kScrollUpPressed]};
constexpr PictureButton kPriceMinus{HitArea{XRange{645, 660}, YRange{273, 288}}, 648, 276,
                                    &kAssortmentRegions[kPriceMinusPressed]};
constexpr PictureButton kPricePlus{HitArea{XRange{665, 680}, YRange{273, 288}}, 668, 276,
                                   &kAssortmentRegions[kPricePlusPressed]};
constexpr PictureControl kAssortmentControls[] = {
    {"the assortment's list up", &kAssortmentRegions[kShelf], 0, 0, kScrollUp.area, false},
    {"the assortment's list down", &kAssortmentRegions[kShelf], 0, 0, kScrollDown.area, false},
};

constexpr HitArea kListArea{XRange{32, 256}, YRange{257, 473}};
constexpr int32_t kRows = 11;
constexpr int32_t kRowPitch = 20;
constexpr int32_t kFirstRowY = 258;
constexpr int32_t kTitleX = 36;
constexpr int32_t kLastShownMailEntry = 17;  // the status bar shows mailbox entries 0..17
constexpr int32_t kMaxPrice = 60;

constexpr const char* kLabelFile = "text\\sortiment.txt";
constexpr const char* kMiscTextFile = "text\\sonstiges.txt";
constexpr int32_t kLabelLines = 19;
constexpr int32_t kNothingChosenLine = 19;  // the card's line while no game is chosen
constexpr int32_t kUnderlineLine = kLineAssortmentUnderline;
constexpr int32_t kPlatform2Line = kLineCdConsole;

// The card's two columns: the labels of the left one at x 296, every value after them at one x, and
// the right one's labels (the genre, the platform, the price) and values each at one x too.
constexpr int32_t kLeftValueX = 388;
constexpr int32_t kRightLabelX = 524;
constexpr int32_t kRightValueX = 568;
// The list's heading is centred on its plate, clear of the board below it.
constexpr int32_t kHeadingMiddleX = 144, kHeadingY = 224;

// The fixed labels: a line of text\sortiment.txt, its font, its place (the heading's middle), and whether the underline
// of line 17 goes over it.
struct Label {
  int32_t line;
  bool heading;
  int32_t x, y;
  bool underlined;
};
constexpr Label kLabels[] = {
    {16, true, kHeadingMiddleX, kHeadingY, false},
    {1, false, 296, 61, true},
    {2, false, 296, 151, true},
    {3, false, 296, 222, true},
    {4, false, 296, 75, false},
    {5, false, 296, 93, false},
    {6, false, 296, 111, false},
    {18, false, 296, 129, false},
    {7, false, 296, 165, false},
    {8, false, 296, 183, false},
    {9, false, 296, 237, false},
    {10, false, 296, 255, false},
    {11, false, 296, 273, false},
    {12, false, 296, 291, false},
    {13, false, kRightLabelX, 75, false},
    {14, false, kRightLabelX, 93, false},
    {15, false, kRightLabelX, 276, false},
};

// A game is on the shelves when it is finished (released, for a rival) and put on sale.
bool IsListed(const GameRecord& game) { return game.stage == GameStageFinished && game.inAssortment == 1; }

// The list as the rows show it from the current scroll on: the record of each of the 11 rows (-1
// for a row below the last game) and the length of the whole list.
struct ShownList {
  int32_t rows[kRows];
  int32_t length;
};
ShownList WalkList() {
  ShownList list{};
  for (int32_t& r : list.rows) r = -1;
  int32_t drawn = 0;
  for (int32_t i = kGameSlotCount - 1; i >= 0; --i) {
    if (!IsListed(g_games[i])) continue;
    if (list.length >= g_featureListScroll && drawn < kRows) list.rows[drawn++] = i;
    ++list.length;
  }
  return list;
}

// The list's heading, and the card's labels while it shows a game; without one the card only says
// how to choose one, so that no label stands there with nothing after it.
void DrawLabels(bool gameChosen) {
  char lines[kLabelLines][kTextLineBytes];
  OpenTextFile(kLabelFile);
  for (auto& line : lines) ReadTextLine(line);
  CloseTextFile();
  TextBlock text(kBlack, g_fontArial16Heavy);
  text.Font(g_fontArial20Bold);
  for (const Label& label : kLabels) {
    if (label.heading) text.LineCentredOn(label.x, label.y, lines[label.line - 1]);
  }
  text.Font(g_fontArial16Heavy);
  if (!gameChosen) {
    text.Line(296, 170, lines[kNothingChosenLine - 1]);
    return;
  }
  for (const Label& label : kLabels) {
    if (label.heading) continue;
    text.Line(label.x, label.y, lines[label.line - 1]);
    if (label.underlined) text.Line(label.x, label.y, lines[kUnderlineLine - 1]);
  }
}

void RunScrollButtons(int32_t length) {
  if (HoldRepeatButton(kScrollDown) != HoldStep::None && g_featureListScroll + 1 < length) ++g_featureListScroll;
  if (HoldRepeatButton(kScrollUp) != HoldStep::None && g_featureListScroll > 0) --g_featureListScroll;
}

void DrawRows(const ShownList& list) {
  for (int32_t r = 0; r < kRows; ++r) {
    if (list.rows[r] < 0) continue;
    const GameRecord& game = g_games[list.rows[r]];
    const int32_t y = kFirstRowY + kRowPitch * r;
    if (game.owner == OwnerPlayer) {
      TextBlock text(kPlayerRowOnBoard, g_fontArial16Heavy);
      text.Title(kTitleX, y, game.title);
    } else {
      g_nameTextColour = 1;
      DrawRivalGameTitle(game.rivalTitleIndex, kTitleX, y, game.genre);
    }
  }
}

// Puts the carried product on sale; the first product of the game posts the letter into the mailbox
// entries the status bar shows, the flag set before the search, so a full row of them loses it.
void DropProduct() {
  if (g_firstListingLetterSent == 0) {
    g_firstListingLetterSent = 1;
    PostLetter(kLetterFirstGameInShop, 0, kLastShownMailEntry);
  }
  g_leftClick = 0;
  if (g_carriedItemValue >= 0 && g_carriedItemValue < kGameSlotCount) g_games[g_carriedItemValue].inAssortment = 1;
  g_carriedItem = ItemNone;
  g_carriedItemValue = 0;
  PlayClickSound();
}

void RunListArea(const ShownList& list) {
  if (!PointerIn(kListArea)) return;
  const int32_t row = (g_mouseY - kFirstRowY) / kRowPitch;
  const int32_t game = row >= 0 && row < kRows ? list.rows[row] : -1;
  if (g_leftClick == 1 && g_carriedItem == ItemProduct) {
    DropProduct();
  } else if (g_rightClick == 1 && g_carriedItem == ItemNone) {
    g_rightClick = 0;
    PlayClickSound();
    if (game >= 0 && g_games[game].owner == OwnerPlayer) {
      g_games[game].inAssortment = 0;
      g_carriedItem = ItemProduct;
      g_carriedItemValue = game;
    }
  } else if (g_leftClick == 1 && g_carriedItem == ItemNone) {
    g_leftClick = 0;
    PlayClickSound();
    if (game >= 0) g_selectedGame = game;
  }
}

// The completion date as every page writes a date, the day with its point, the month's name and
// the year ("26. March 1982"), a two-digit day starting at the column; a day outside the calendar
// shows the point and the year alone.
void DrawDate(TextBlock& text, const GameRecord& game) {
  constexpr NamedDatePlaces kDate{kLeftValueX + 15, kLeftValueX + 23, kLeftValueX + 23};
  const int32_t month = MonthOfDay(game.completedDay);
  char name[kTextLineBytes] = "";
  if (month > 0) ReadFileLine(kMiscTextFile, kMonthNameLineBase + month, name);
  text.NamedDate(kDate, 111, DayOfMonth(game.completedDay), month > 0 ? name : nullptr, game.completedYear);
}

void DrawDetails(GameRecord& game) {
  const int32_t stars = AssortmentStars(game.appeal);
  constexpr int32_t kStarsX = 367;  // the stars' row starts left of the values, after its short label
  for (int32_t k = 1; k <= stars; ++k) Draw(kStar, kStarsX + 20 * (k - 1), 128);
  const bool own = game.owner == OwnerPlayer;
  if (own) {
    Draw(kPriceButtons, 648, 276);
    TextBlock text(kPlayerRowOnPaper, g_fontArial16Heavy);
    text.Title(kLeftValueX, 75, game.title);
    text.Title(kLeftValueX, 93, g_companyName);
  } else {
    g_nameTextColour = 0;
    DrawRivalGameTitle(game.rivalTitleIndex, kLeftValueX, 75, game.genre);
  }

  char lines[20][kTextLineBytes];  // lines 1..20, line n at lines[n - 1]
  char platform2[kTextLineBytes];
  OpenTextFile(kMiscTextFile);
  for (auto& line : lines) ReadTextLine(line);
  SkipTextLines(kPlatform2Line - 20);
  ReadTextLine(platform2);
  CloseTextFile();
  TextBlock text(kBlack, g_fontArial16Heavy);
  if (game.owner == OwnerRival1 || game.owner == OwnerRival2) {
    text.Line(kLeftValueX, 93, lines[game.owner - OwnerRival1]);
  }
  if (game.platform == 0 || game.platform == 1) {
    text.Line(kRightValueX, 93, lines[kLineSharedFirstPlatform - 1 + game.platform]);
  }
  if (game.platform == 2) text.Line(kRightValueX, 93, platform2);
  if (IsGenre(game.genre)) text.Line(kRightValueX, 75, lines[kLineGenreNameBase - 1 + game.genre]);
  const int32_t scores[4] = {game.scoreA, game.scoreB, game.scoreC, game.rating};
  for (int i = 0; i < 4; ++i) {
    char percent[16];
    std::snprintf(percent, sizeof percent, "%d%%", static_cast<int>(scores[i]));
    text.Text(kLeftValueX, 237 + 18 * i, percent);
  }
  text.Money(kRightValueX, 276, game.price);
  text.Number(kLeftValueX, 165, game.unitsSold);
  text.Number(kLeftValueX, 183, game.unitsLastMonth);
  DrawDate(text, game);
}

void RunPriceButtons(GameRecord& game) {
  if (HoldRepeatButton(kPriceMinus) != HoldStep::None && game.price > 0) --game.price;
  if (HoldRepeatButton(kPricePlus) != HoldStep::None && game.price < kMaxPrice) ++game.price;
}

}  // namespace

const SceneLayout kAssortmentLayout{"Assortment", kAssortmentSheets, kAssortmentRegions, kAssortmentControls};

int32_t AssortmentStars(int32_t appeal) {
  constexpr int32_t kStarAbove[7] = {0, 14, 29, 44, 59, 74, 89};
  int32_t stars = 0;
  for (int32_t threshold : kStarAbove) stars += appeal > threshold;
  return stars;
}

void RunAssortmentScene() {
  if (g_sceneLoaded == 0) {
    EnterScene(kAssortmentLayout, SceneEntry::Panels);
    g_featureListScroll = 0;
    g_holdFrames = 0;
    g_selectedGame = kNoSelectedGame;
  }
  Draw(kShelf, 0, 0);
  const int32_t length = WalkList().length;
  RunScrollButtons(length);
  const ShownList list = WalkList();
  DrawRows(list);
  RunListArea(list);
  DrawLabels(g_selectedGame >= 0 && g_selectedGame < kGameSlotCount);
  if (g_selectedGame >= 0 && g_selectedGame < kGameSlotCount) {
    GameRecord& game = g_games[g_selectedGame];
    DrawDetails(game);
    if (game.owner == OwnerPlayer) RunPriceButtons(game);
  }
  if (g_rightClick == 1 && g_mouseY < kStatusBarTop && g_scenePanel == 0 && g_subPanelOpen == 0) {
    SwitchScene(SceneGameShop);
    g_leaveSceneRequest = 0;
    PlayClickSound();
  }
}
