// The status bar's information panel: what an item of the grids or the hand is (a licence, concept,
// game, product or sabotage tool), and the running project's panel.
#include "clock/statusbar.h"
#include "clock/uses_from_above.h"

#include "engine/bitmapfont.h"
#include "engine/colours.h"
#include "engine/controls.h"
#include "engine/pointer.h"
#include "engine/surfaces.h"
#include "engine/text.h"
#include "engine/textblock.h"
#include "generated/text_lines/entwicklung.h"
#include "generated/text_lines/sonstiges.h"
#include "state/genres.h"
#include "state/records.h"

namespace {

// The panel over the status bar's right end and the stars of its last row.
enum PanelPicture : int32_t {
  // The values index kItemPanelRegions directly, so the enum and the table must keep the same
  // order.
  kPanelFrame,
  kStar,
};
constexpr SheetRegion kItemPanelRegions[] = {
    {kPanelFrame, "information panel", SurfaceCommon, {624, 0, 858, 59}, BlitKeyed},
    {kStar, "star", SurfaceCommon, {110, 194, 127, 210}, BlitKeyed},
};
static_assert(RegionsInOrder(kItemPanelRegions));

// The frame is 234 pixels wide (624 to 858), so from x 566 it ends at 800, the right edge of the
// bar picture.
void DrawPanelFrame() { DrawRegion(kItemPanelRegions[kPanelFrame], 566, 458); }

// Stars stand 20 pixels apart and stop at seven, the last at x 705, so a larger count cannot run
// past the panel. Zero or a negative count draws none.
void DrawStars(int32_t stars) {
  for (int32_t i = 0; i < stars && i < 7; ++i) DrawRegion(kItemPanelRegions[kStar], 585 + 20 * i, 497);
}

// Counts the thresholds the appeal lies strictly above, which gives 0 to 7 stars: 0 gives none, 1
// gives one, 14 still one, 15 two, and 90 all seven.
int32_t AppealStars(int32_t appeal) {
  static const int32_t kThresholds[] = {0, 14, 29, 44, 59, 74, 89};
  int32_t stars = 0;
  for (int32_t threshold : kThresholds) {
    if (appeal > threshold) ++stars;
  }
  return stars;
}

void DrawPanelTitle(const int32_t* title) { DrawBitmapTitle(title, 585, 463, SurfaceBitmapFont5); }

// A genre's name (genres 1..15) in the panel's second row; other values draw nothing.
void DrawGenreName(TextBlock* text, int32_t genre, int32_t y) {
  if (!IsGenre(genre)) return;
  char line[kTextLineBytes];
  ReadFileLine("text\\sonstiges.txt", kLineGenreNameBase + genre, line);
  text->Line(585, y, line);
}

// Both users of g_games in this file ask this before indexing, since the value may come from an
// item or from g_currentGame and need not name a record.
bool IsGameIndex(int32_t value) { return value >= 0 && value < kGameRecordCount; }

// The first row of a sabotage tool, then its two lines (0 for none).
void DrawSabotagePanel(int32_t first, int32_t second) {
  char line[kTextLineBytes];
  {
    // The inner scope ends this block before the second one, with its smaller font, is made.
    TextBlock text(kWhite);
    ReadFileLine("text\\sonstiges.txt", kLineSabotageToolHeading, line);
    text.Line(585, 462, line);
  }
  // With 0 only the heading is shown and no line of the file is asked for.
  if (first == 0) return;
  TextBlock text(kWhite, g_fontArial16);
  ReadFileLine("text\\sonstiges.txt", first, line);
  text.Line(585, 478, line);
  ReadFileLine("text\\sonstiges.txt", second, line);
  text.Line(585, 493, line);
}

}  // namespace

// What value means depends on the item: a licence id counted from 1, an index into g_concepts, or
// an index into g_games; the sabotage tools ignore it. Each case that uses value checks it before
// drawing the frame, so a bad value leaves the bar as it was and not an empty panel.
void DrawItemPanel(int32_t item, int32_t value) {
  switch (item) {
    case ItemLicence: {
      if (value < 1 || value > kLastLicenceId) return;
      DrawPanelFrame();
      char name[kTextLineBytes];
      char second[kTextLineBytes];
      // The second text is the line right after the name, so one opening of the file serves both
      // reads, and the file is closed before drawing starts.
      OpenTextAtLine("text\\lizenzen.txt", LicenceNameLine(value), name);
      ReadTextLine(second);
      CloseTextFile();
      {
        TextBlock text(kWhite);
        text.Line(585, 462, name);
      }
      TextBlock text(kWhite, g_fontArial16);
      text.Line(585, 478, second);
      DrawStars(LicenceStars(value));
      return;
    }
    case ItemConcept: {
      if (value < 0 || value >= kConceptRecordCount) return;
      const ConceptRecord& record = g_concepts[value];
      DrawPanelFrame();
      DrawPanelTitle(record.title);
      TextBlock text(kWhite, g_fontArial16);
      DrawGenreName(&text, record.genre, 478);
      static const int32_t kPlatformLines[] = {3, 4, 214};
      if (record.platform >= 0 && record.platform <= 2) {
        char line[kTextLineBytes];
        ReadFileLine("text\\sonstiges.txt", kPlatformLines[record.platform], line);
        text.Line(585, 493, line);
      }
      return;
    }
    case ItemFinishedGame:
    case ItemPackagedGame:
    case ItemProduct: {
      if (!IsGameIndex(value)) return;
      const GameRecord& game = g_games[value];
      DrawPanelFrame();
      DrawPanelTitle(game.title);
      {
        TextBlock text(kWhite, g_fontArial16);
        // A product gives up its genre row for the line that it is ready for the shops; the other
        // two kinds keep the genre.
        if (item == ItemProduct) {
          char line[kTextLineBytes];
          ReadFileLine("text\\sonstiges.txt", kLineReadyForTheShops, line);
          text.Line(585, 478, line);
        } else {
          DrawGenreName(&text, game.genre, 478);
        }
      }
      DrawStars(AppealStars(game.appeal));
      return;
    }
    case ItemSabotageDelay:
      DrawPanelFrame();
      DrawSabotagePanel(157, 158);
      return;
    case ItemSabotagePenalty:
      DrawPanelFrame();
      DrawSabotagePanel(159, 160);
      return;
    case ItemSabotageShare:
      DrawPanelFrame();
      DrawSabotagePanel(161, 162);
      return;
    // These three pass 0 and so get the heading alone.
    case ItemSabotageSpareA:
    case ItemSabotageSpareB:
    case ItemSabotageSpareC:
      DrawPanelFrame();
      DrawSabotagePanel(0, 0);
      return;
    default: return;
  }
}

// The estimate is left in g_estimatedDaysLeft, so it must be worked out first; reading the
// variable alone would give the result of an earlier call.
int32_t EstimateProjectDays() {
  EstimateProjectDaysLeft();
  return g_estimatedDaysLeft;
}

void DrawProjectPanel() {
  if (!IsGameIndex(g_currentGame)) return;
  const GameRecord& game = g_games[g_currentGame];
  DrawPanelFrame();
  DrawPanelTitle(game.title);
  TextBlock text(kWhite, g_fontArial16);
  DrawGenreName(&text, game.genre, 478);
  char line[kTextLineBytes];
  ReadFileLine("text\\entwicklung.txt", kLineProjectDaysLeft, line);
  text.Line(585, 495, line);
  // In duration mode 1 the days are estimated anew at each drawing; in the other modes the
  // record's own countdown is shown.
  text.Number(722, 495, g_developmentDurationMode == 1 ? EstimateProjectDays() : game.daysLeft);
}

const SceneLayout kItemPanelLayout{"Item panel", {}, kItemPanelRegions};
