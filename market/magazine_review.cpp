// The magazine's review page of one game: its name, genre and platform, a screenshot from the
// genre's sheet, the three scores as bars, the rating as a column, a verdict by genre and rating
// and four comments by the size of each score. Opened from the list it shows that one
// game; opened with the release button it pages through the month's releases.
#include <algorithm>
#include <cstdint>

#include "engine/bitmapfont.h"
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
#include "generated/text_lines/sonstiges.h"
#include "generated/text_lines/zeitschrift.h"
#include "market/market.h"
#include "market/press.h"
#include "rating/genre_sheets.h"
#include "state/genres.h"
#include "state/records.h"

namespace {

// Redraws one game's whole review page from its record every frame, and pages by restarting the
// scene with another record rather than by changing anything on screen. g_reviewedGame picks the
// record, g_reviewFromList says which way the page was opened, and g_listScroll, the magazine's
// list offset, holds the page number here. The magazine sets these before it switches to this
// scene. Texts are read afresh from their files while drawing; the browse buttons run after the
// drawing, so a page turn shows once the scene runs again.
constexpr const char* kReviewTextFile = "text\\zeitschrift.txt";

enum ReviewPicture : int32_t {
  kReviewPage,
  kBarA,
  kBarB,
  kBarC,
  kRatingColumn,
  kPreviousLit,
  kPreviousPressed,
  kNextLit,
  kNextPressed,
  kPreviousCover,
  kNextCover,
};
constexpr SceneSheet kReviewSheets[] = {
    {SurfaceSceneBackground, "Grafik\\zeitschrift-test.bmp", kNoColorKey},
    {SurfaceSceneExtra, "Grafik\\zeitschrift b1.bmp", kKeyMagenta},
};
constexpr SheetRegion kReviewRegions[] = {
    {kReviewPage, "review page", SurfaceSceneBackground, {0, 0, 800, 600}, BlitOpaque},
    {kBarA, "bar of score A", SurfaceSceneExtra, {0, 0, 143, 12}, BlitKeyed},
    {kBarB, "bar of score B", SurfaceSceneExtra, {0, 13, 143, 25}, BlitKeyed},
    {kBarC, "bar of score C", SurfaceSceneExtra, {0, 26, 143, 38}, BlitKeyed},
    {kRatingColumn, "rating column", SurfaceSceneExtra, {0, 38, 64, 110}, BlitKeyed},
    {kPreviousLit, "previous button lit", SurfaceSceneExtra, {0, 112, 88, 188}, BlitOpaque},
    {kPreviousPressed, "previous button pressed", SurfaceSceneExtra, {0, 190, 88, 266}, BlitOpaque},
    {kNextLit, "next button lit", SurfaceSceneExtra, {0, 268, 88, 344}, BlitOpaque},
    {kNextPressed, "next button pressed", SurfaceSceneExtra, {0, 346, 88, 422}, BlitOpaque},
    {kPreviousCover, "cover of the previous button", SurfaceSceneExtra, {90, 112, 179, 211}, BlitOpaque},
    {kNextCover, "cover of the next button", SurfaceSceneExtra, {90, 212, 177, 303}, BlitOpaque},
};
// Draw and the bars index the table by ReviewPicture value, so its rows must stand in the order of
// the enum.
static_assert(RegionsInOrder(kReviewRegions));

void Draw(ReviewPicture picture, int32_t x, int32_t y) { DrawRegion(kReviewRegions[picture], x, y); }

// A browse button: its hit area and where its lit and pressed pictures go.
struct BrowseButton {
  HitArea area;
  ReviewPicture lit, pressed;
  // The pressed picture has its own position because it need not match the lit one: kPrevious
  // draws them at 54, 497 and 56, 496.
  int32_t litX, litY, pressedX, pressedY;
};
constexpr BrowseButton kNext{HitArea{XRange{654, 714}, YRange{502, 561}}, kNextLit, kNextPressed, 642, 496, 642, 496};
constexpr BrowseButton kPrevious{
    HitArea{XRange{70, 130}, YRange{502, 561}}, kPreviousLit, kPreviousPressed, 56, 496, 54, 497};
constexpr PictureControl kReviewControls[] = {
    {"the review's next button", &kReviewRegions[kReviewPage], 0, 0, kNext.area, false},
    {"the review's previous button", &kReviewRegions[kReviewPage], 0, 0, kPrevious.area, false},
};

// The bars: where each stands, its strip, and the rating's column standing on y 517.
constexpr int32_t kBarX = 369;
constexpr int32_t kBarY[3] = {477, 491, 505};
constexpr int32_t kColumnX = 540;
constexpr int32_t kColumnFoot = 517;

// The comment blocks of the four values: first line of bracket 0, lines, where they are drawn.
struct CommentBlock {
  int32_t firstLine, lines, x, y;
};
// In the order of the values array in DrawVerdictAndComments: the three scores, then the rating.
// No block may have more than 6 lines, the size of the buffer there.
constexpr CommentBlock kComments[4] = {{kLineReviewFirstGameplayComment, 4, 213, 110},
                                       {kLineReviewFirstLooksComment, 6, 423, 110},
                                       {kLineReviewFirstSoundComment, 4, 213, 180},
                                       {kLineReviewFirstOverallComment, 6, 426, 300}};
// Lines from the start of one bracket's comment to the next, the same for blocks of 4 and of 6
// lines.
constexpr int32_t kCommentStep = 7;
constexpr int32_t kVerdictLines = 10;
constexpr int32_t kLastGenre = GenreInteractiveMovie;

bool IsRival(const GameRecord& game) { return game.owner == OwnerRival1 || game.owner == OwnerRival2; }

// Shows part of a full-size strip instead of scaling it: the score bars are cut at the right, the
// rating column at the top.
void DrawBars(const GameRecord& game) {
  const int32_t scores[3] = {game.scoreA, game.scoreB, game.scoreC};
  constexpr ReviewPicture kStrips[3] = {kBarA, kBarB, kBarC};
  for (int32_t k = 0; k < 3; ++k) {
    const SheetRegion& strip = kReviewRegions[kStrips[k]];
    // Clamped to the strip's own width, 143 pixels, so that a high score cannot pull in
    // neighbouring pictures of the sheet.
    const int32_t w = std::clamp(ReviewBarWidth(scores[k]), 0, strip.source.right - strip.source.left);
    if (w == 0) continue;
    Rect part = strip.source;
    part.right = part.left + w;
    DrawSheetRect(strip.surfaceId, kBarX, kBarY[k], part, strip.mode);
  }
  const SheetRegion& column = kReviewRegions[kRatingColumn];
  const int32_t h = std::clamp(RatingColumnHeight(game.rating), 0, column.source.bottom - column.source.top);
  if (h == 0) return;
  Rect part = column.source;
  // The column grows upwards: the lower h rows are taken and drawn h above the foot. With h = 40
  // the source runs from 70 to 110 and lands on y 477 to 517.
  part.top = part.bottom - h;
  DrawSheetRect(column.surfaceId, kColumnX, kColumnFoot - h, part, column.mode);
}

void DrawLabelsAndNumbers(const GameRecord& game) {
  // One pass reads the unbroken run of lines from the genre label to the last platform. A label
  // used below must lie within that run, since label() turns its file line into an index by
  // subtracting the first.
  char lines[kLineReviewLastPlatform - kLineReviewGenreLabel + 1][kTextLineBytes];
  OpenTextFile(kReviewTextFile);
  SkipTextLines(kLineReviewGenreLabel);
  for (auto& line : lines) ReadTextLine(line);
  CloseTextFile();
  auto label = [&](int32_t line) { return lines[line - kLineReviewGenreLabel]; };
  TextBlock text(kWhite, g_fontArial35);
  // The number ends at the x where the percent sign starts, so the sign stays put whether the
  // number has one digit or three.
  text.NumberEndingAt(577, 486, game.rating);
  text.Text(577, 486, "%");
  text.Colour(kBlack);
  text.Font(g_fontArial16Heavy);
  text.Line(575, 526, label(kLineReviewPageLabel));
  text.Colour(kWhite);
  text.Line(214, 31, label(kLineReviewsHeading));
  text.Colour(kBlack);
  text.Font(g_fontArial20Heavy);
  text.Line(426, 275, label(kLineReviewVerdictHeading));
  text.Colour(kWhite);
  text.Font(g_fontArial14);
  text.Line(259, 448, label(kLineReviewGenreLabel));
  text.Line(252, 463, label(kLineReviewSystemLabel));
  text.Line(238, 477, label(kLineReviewGameplayLabel));
  text.Line(258, 491, label(kLineReviewLooksLabel));
  text.Line(256, 505, label(kLineReviewSoundLabel));
  text.Colour(kBlack);
  const int32_t scores[3] = {game.scoreA, game.scoreB, game.scoreC};
  for (int32_t k = 0; k < 3; ++k) {
    text.NumberEndingAt(317, kBarY[k], scores[k]);
    text.Text(317, kBarY[k], "%");
  }
  // A platform outside 0..2 leaves the field blank; unchecked, it would index past the lines read.
  if (game.platform >= 0 && game.platform <= 2) text.Line(300, 463, label(kLineReviewFirstPlatform + game.platform));
}

void DrawVerdictAndComments(const GameRecord& game) {
  if (IsGenre(game.genre)) {
    char verdicts[kVerdictLines][kTextLineBytes];
    OpenTextFile(kReviewTextFile);
    // Each genre takes 11 lines, of which the 10 verdicts are read: genre 1 skips 1 line, genre 3
    // skips 23.
    SkipTextLines(11 * game.genre - 10);
    for (auto& line : verdicts) ReadTextLine(line);
    CloseTextFile();
    TextBlock text(kBlack, g_fontArial20Heavy);
    text.Line(210, 83, verdicts[VerdictIndex(game.rating)]);
  }
  const int32_t values[4] = {game.scoreA, game.scoreB, game.scoreC, game.rating};
  for (int32_t k = 0; k < 4; ++k) {
    const CommentBlock& block = kComments[k];
    char lines[6][kTextLineBytes];
    OpenTextFile(kReviewTextFile);
    // A score of 55 falls in bracket 2, so its comment starts 14 lines after the block's first
    // line.
    SkipTextLines(block.firstLine + kCommentStep * CommentBracket(values[k]));
    for (int32_t i = 0; i < block.lines; ++i) ReadTextLine(lines[i]);
    CloseTextFile();
    TextBlock text(kBlack, g_fontArial16);
    for (int32_t i = 0; i < block.lines; ++i) text.Line(block.x, block.y + 15 * i, lines[i]);
  }
}

void DrawNameGenreAndPage(const GameRecord& game) {
  DrawBitmapTitle(game.title, 210, 65, SurfaceBitmapFont1);
  // The magazine's release box leaves this at 1, so it is set again before a rival's title is
  // drawn.
  g_nameTextColour = 0;
  if (IsRival(game)) DrawRivalGameTitle(game.rivalTitleIndex, 210, 65, game.genre);
  char genres[kLastGenre][kTextLineBytes];
  OpenTextFile("text\\sonstiges.txt");
  // Reading starts at GenreSkill's name, which is why a genre's name is found at genre - 1 below.
  SkipTextLines(kLineGenreNameBase + GenreSkill);
  for (auto& line : genres) ReadTextLine(line);
  CloseTextFile();
  // Coming from the list, g_listScroll still holds the list's offset. It must become 1 before the
  // page number is printed.
  if (g_reviewFromList == 1) g_listScroll = 1;
  TextBlock text(kWhite, g_fontArial16Heavy);
  text.Number(618, 526, g_listScroll);
  text.Colour(kBlack);
  text.Font(g_fontArial14);
  if (IsGenre(game.genre)) text.Line(300, 448, genres[game.genre - 1]);
}

// A browse button's pictures; true on its release.
bool BrowseButtonReleased(const BrowseButton& button) {
  if (!PointerIn(button.area)) return false;
  Draw(button.lit, button.litX, button.litY);
  if (g_leftClick == 1) Draw(button.pressed, button.pressedX, button.pressedY);
  if (g_leftClick != 2) return false;
  // Uses up the release, so that no later check in the same frame acts on it too.
  g_leftClick = 0;
  return true;
}

// Pages to p: the scene starts afresh with the game found, or stays on `stay` when there is none.
void TurnTo(int32_t page, int32_t stay) {
  g_listScroll = page;
  PlayClickSound();
  if (FindReleasePage(page)) {
    SwitchScene(SceneMagazineReview);
  } else {
    g_listScroll = stay;
  }
}

void RunBrowseButtons() {
  // A review from the list has no neighbours to page to; its buttons lie under the covers drawn by
  // the scene.
  if (g_reviewFromList == 1) return;
  if (BrowseButtonReleased(kNext)) TurnTo(g_listScroll + 1, g_listScroll);
  if (BrowseButtonReleased(kPrevious)) {
    // Going back from page 1 returns to the magazine, while page 3 turns to page 2.
    if (g_listScroll <= 1) {
      g_listScroll = 0;
      SwitchScene(SceneMagazine);
      PlayClickSound();
    } else {
      TurnTo(g_listScroll - 1, g_listScroll);
    }
  }
}

}  // namespace

const SceneLayout kMagazineReviewLayout{"Magazine review", kReviewSheets, kReviewRegions, kReviewControls};

// Brackets of 20 with the upper bound included: 20 and below give 0, 21 to 40 give 1, and
// everything from 81 up gives 4.
int32_t CommentBracket(int32_t value) { return value <= 20 ? 0 : std::min((value - 1) / 20, 4); }

// The same in steps of 10: a rating of 10 gives 0, 11 gives 1, and 91 or more gives 9, the last
// verdict line.
int32_t VerdictIndex(int32_t rating) { return rating <= 10 ? 0 : std::min((rating - 1) / 10, 9); }

// Counts releases from the highest record down, the order in which the magazine's release button
// picks page 1. g_reviewedGame must hold the current page's game on entry, because success is
// judged by whether it changed. Overwrites g_scratchB, g_scratchE and g_loopI.
bool FindReleasePage(int32_t page) {
  g_scratchE = g_reviewedGame;
  g_scratchB = 0;
  for (g_loopI = kGameSlotCount - 1; g_loopI >= 0; --g_loopI) {
    LOOP_HOLDS(g_loopI);
    // Once `page` releases are counted, no further one is taken. If there are fewer, the last one
    // found stays: asking for page 4 of 3 while on page 3 ends on the same game, and the result is
    // false.
    if (g_scratchB != page && IsReleaseOfThisMonth(g_games[g_loopI])) {
      g_reviewedGame = g_loopI;
      ++g_scratchB;
    }
  }
  return g_reviewedGame != g_scratchE;
}

void RunMagazineReviewScene() {
  const GameRecord& game = g_games[g_reviewedGame];
  if (g_sceneLoaded == 0) {
    EnterScene(kMagazineReviewLayout);
    // Depends on the game's genre, so it is loaded on entry along with the scene's own sheets; a
    // genre without a layout loads nothing more.
    if (const SceneLayout* sheet = GenreSheetLayout(game.genre)) LoadSceneSheets(*sheet);
  }
  // The opaque page fills the whole 800 x 600 picture and so must come before everything else.
  Draw(kReviewPage, 0, 0);
  if (g_reviewFromList == 1) {
    Draw(kPreviousCover, 55, 480);
    Draw(kNextCover, 643, 487);
  }
  DrawBars(game);
  DrawLabelsAndNumbers(game);
  // An index without a cell gives null, and the page then goes without a screenshot.
  if (const SheetRegion* cell = ScreenshotCellRegion(game.screenshotIndex)) DrawRegion(*cell, 212, 251);
  DrawVerdictAndComments(game);
  DrawNameGenreAndPage(game);
  RunBrowseButtons();
  if (g_rightClick == 1) SwitchScene(SceneMagazine);
}
