// The monthly games magazine picked up in the game shop: every finished game on the market in a
// list column (a press opens its review), the article and two news items, the month and
// year, and the box of the month's releases whose button opens their review pages one by one. The
// game clock stands still while it is read.
#include <cstdint>

#include "clock/calendar.h"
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
#include "generated/text_lines/zeitschrift.h"
#include "market/market.h"
#include "market/press.h"
#include "state/records.h"

namespace {

enum MagazinePicture : int32_t {
  kCoverPage,
  kReleaseButtonLit,
  kReleaseButtonPressed,
};
constexpr SceneSheet kMagazineSheets[] = {
    {SurfaceSceneBackground, "Grafik\\zeitschrift-titel.bmp", kNoColorKey},
    {SurfaceSceneButtons, "Grafik\\zeitschrift b1.bmp", kKeyMagenta},
};
constexpr SheetRegion kMagazineRegions[] = {
    {kCoverPage, "magazine cover page", SurfaceSceneBackground, {0, 0, 800, 600}, BlitOpaque},
    {kReleaseButtonLit, "release button lit", SurfaceSceneButtons, {0, 268, 88, 344}, BlitOpaque},
    {kReleaseButtonPressed, "release button pressed", SurfaceSceneButtons, {0, 346, 88, 422}, BlitOpaque},
};
static_assert(RegionsInOrder(kMagazineRegions));

void Draw(MagazinePicture picture, int32_t x, int32_t y) { DrawRegion(kMagazineRegions[picture], x, y); }

constexpr int32_t kReleaseButtonX = 642;
constexpr int32_t kReleaseButtonY = 496;
// The scroll buttons are printed on the page and have no pictures of their own.
constexpr PictureButton kScrollUp{HitArea{XRange{83, 123}, YRange{501, 524}}, 0, 0, nullptr};
constexpr PictureButton kScrollDown{HitArea{XRange{133, 173}, YRange{501, 524}}, 0, 0, nullptr};
constexpr HitArea kReleaseButton{XRange{654, 714}, YRange{502, 561}};
constexpr HitArea kListArea{XRange{22, 283}, YRange{172, 452}};
constexpr PictureControl kMagazineControls[] = {
    {"the magazine's scroll up", &kMagazineRegions[kCoverPage], 0, 0, kScrollUp.area, true},
    {"the magazine's scroll down", &kMagazineRegions[kCoverPage], 0, 0, kScrollDown.area, true},
    {"the magazine's release button", &kMagazineRegions[kCoverPage], 0, 0, kReleaseButton, false},
};

constexpr int32_t kListX = 27;
constexpr int32_t kListY = 173;
constexpr int32_t kListPitch = 20;
constexpr int32_t kReleaseX = 422;
constexpr int32_t kReleaseY = 498;
constexpr int32_t kReleasePitch = 18;
constexpr int32_t kReleaseBoxMiddleX = 527;  // of the box, x 414..640
constexpr int32_t kArticleLines = 10;
constexpr int32_t kCaptionLine = kLineMagazineCaption;

bool IsRival(const GameRecord& game) { return game.owner == OwnerRival1 || game.owner == OwnerRival2; }

// The list column: the finished games after the first g_listScroll, 14 rows at most; the record of
// each row, -1 for an empty one.
void DrawList(int32_t (&rows)[kMagazineListRows]) {
  for (int32_t& r : rows) r = -1;
  g_scratchB = 0;
  g_scratchC = 0;
  for (g_loopI = kGameSlotCount - 1; g_loopI >= 0 && g_scratchC < kMagazineListRows; --g_loopI) {
    LOOP_HOLDS(g_loopI);
    const GameRecord& game = g_games[g_loopI];
    if (game.stage != GameStageFinished) continue;
    if (++g_scratchB <= g_listScroll) continue;
    const int32_t y = kListY + kListPitch * g_scratchC;
    rows[g_scratchC++] = g_loopI;
    LOOP_HOLDS(g_scratchB);
    LOOP_HOLDS(g_scratchC);
    if (game.owner == OwnerPlayer) {
      TextBlock text(kPlayerRowOnPaper, g_fontArial16Heavy);
      text.Title(kListX, y, game.title);
    }
    if (IsRival(game)) {
      g_nameTextColour = 0;
      DrawRivalGameTitle(game.rivalTitleIndex, kListX, y, game.genre);
    }
  }
}

void RunScrollButtons() {
  if (HoldRepeatButton(kScrollUp) != HoldStep::None && g_listScroll > 0) --g_listScroll;
  if (HoldRepeatButton(kScrollDown) != HoldStep::None) {
    g_scratchF = CountFinishedGames();
    if (g_listScroll < g_scratchF - kMagazineListRows) ++g_listScroll;
  }
}

// A press on a row with a game opens that game's review, silently.
void RunRowPress(const int32_t (&rows)[kMagazineListRows]) {
  if (g_leftClick != 1 || !PointerIn(kListArea)) return;
  const int32_t row = (g_mouseY - kListY) / kListPitch;
  if (row < 0 || row >= kMagazineListRows || rows[row] < 0) return;
  g_leftClick = 0;
  g_reviewedGame = rows[row];
  g_reviewFromList = 1;
  SwitchScene(SceneMagazineReview);
}

// Lines from `first` on of a text file into the buffers, the file closed again.
void ReadLines(const char* file, int32_t first, char (*lines)[kTextLineBytes], int32_t count) {
  OpenTextFile(file);
  SkipTextLines(first);
  for (int32_t i = 0; i < count; ++i) ReadTextLine(lines[i]);
  CloseTextFile();
}

void DrawTexts() {
  char article[kArticleLines][kTextLineBytes];
  ReadLines("text\\zeitschrift1.txt", g_magazineArticleLine, article, kArticleLines);
  // Each heading stands 3 pixels above the point that would set it straight on its text, so a
  // blank row parts the heading's descenders from the text's first line.
  constexpr int32_t kHeadingRise = 3;
  {
    TextBlock text(kWhite, g_fontArial20Heavy);
    text.Line(223, 165 - kHeadingRise, article[0]);
    text.Font(g_fontArial16Heavy);
    for (int32_t i = 1; i < kArticleLines; ++i) text.Line(223, 166 + 15 * i, article[i]);
  }
  constexpr int32_t kNewsY[2] = {342, 398};
  for (int32_t k = 0; k < 2; ++k) {
    char news[2][kTextLineBytes];
    ReadLines("text\\zeitschrift2.txt", g_magazineNewsLines[k], news, 2);
    TextBlock text(kWhite, g_fontArial20Heavy);
    text.Line(223, kNewsY[k] - kHeadingRise, news[0]);
    text.Font(g_fontArial16Heavy);
    text.Line(223, kNewsY[k] + 16, news[1]);
  }
  char caption[1][kTextLineBytes];
  ReadLines("text\\zeitschrift.txt", kCaptionLine, caption, 1);
  const int32_t month = MonthOfDay(g_dayOfYear);
  char monthName[1][kTextLineBytes] = {""};
  if (month > 0) ReadLines("text\\sonstiges.txt", kMonthNameLineBase + month, monthName, 1);
  TextBlock text(kBlack, g_fontArial16Heavy);
  text.Line(22, 149, caption[0]);
  text.Line(492, 42, monthName[0]);
  text.Number(492, 55, g_year);
}

// The first five of the month's releases, highest record first, in the white bitmap font.
void DrawReleases() {
  g_scratchB = 0;
  for (g_loopI = kGameSlotCount - 1; g_loopI >= 0 && g_scratchB < kMagazineReleaseRows; --g_loopI) {
    LOOP_HOLDS(g_loopI);
    const GameRecord& game = g_games[g_loopI];
    if (!IsReleaseOfThisMonth(game)) continue;
    const int32_t y = kReleaseY + kReleasePitch * g_scratchB++;
    LOOP_HOLDS(g_scratchB);
    if (game.owner == OwnerPlayer) {
      TextBlock text(kPlayerRowOnBoard, g_fontArial16Heavy);
      text.Title(kReleaseX, y, game.title);
    }
    g_nameTextColour = 1;
    if (IsRival(game)) DrawRivalGameTitle(game.rivalTitleIndex, kReleaseX, y, game.genre);
  }
  // A month without a release says so, so that the box does not stand empty as if it had failed.
  if (g_scratchB == 0) {
    char none[kTextLineBytes];
    ReadFileLine("text\\sonstiges.txt", kLineMagazineNothingNew, none);
    constexpr COLORREF kQuietColour = Rgb(176, 186, 214);  // the box's heading, dimmed
    TextBlock text(kQuietColour, g_fontArial16);
    text.LineCentredOn(kReleaseBoxMiddleX, kReleaseY, none);
  }
}

// The release button opens the month's first release on the release's frame; without a release
// it only clicks.
void RunReleaseButton() {
  if (!PointerIn(kReleaseButton)) return;
  Draw(kReleaseButtonLit, kReleaseButtonX, kReleaseButtonY);
  if (g_leftClick == 1) Draw(kReleaseButtonPressed, kReleaseButtonX, kReleaseButtonY);
  if (g_leftClick != 2) return;
  g_leftClick = 0;
  PlayClickSound();
  for (int32_t i = kGameSlotCount - 1; i >= 0; --i) {
    if (!IsReleaseOfThisMonth(g_games[i])) continue;
    g_reviewedGame = i;
    g_listScroll = 1;
    SwitchScene(SceneMagazineReview);
    return;
  }
}

}  // namespace

const SceneLayout kMagazineLayout{"Magazine", kMagazineSheets, kMagazineRegions, kMagazineControls};

int32_t FirstDayOfMonthOf(int32_t dayOfYear) {
  const int32_t month = MonthOfDay(dayOfYear);
  return month > 0 ? MonthStartDays[month - 1] : 0;
}

bool IsReleaseOfThisMonth(const GameRecord& game) {
  return game.releaseYear == g_year && game.releaseDay == FirstDayOfMonthOf(g_dayOfYear) && game.releaseDay > 0;
}

int32_t CountFinishedGames() {
  int32_t n = 0;
  for (int32_t i = kGameSlotCount - 1; i >= 0; --i) {
    if (g_games[i].stage == GameStageFinished) ++n;
  }
  return n;
}

void RunMagazineScene() {
  if (g_sceneLoaded == 0) {
    EnterScene(kMagazineLayout);
    g_listScroll = 0;
    g_reviewedGame = 0;
    g_reviewFromList = 0;
    g_holdFrames = 0;
  }
  Draw(kCoverPage, 0, 0);
  int32_t rows[kMagazineListRows];
  DrawList(rows);
  RunScrollButtons();
  RunRowPress(rows);
  DrawTexts();
  DrawReleases();
  RunReleaseButton();
  if (g_rightClick == 1) {
    SwitchScene(SceneGameShop);
    PlayClickSound();
  }
}
