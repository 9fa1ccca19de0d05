// The research laboratory: the lab with its four areas, one for each chain, and the panel of an
// area with its item grid and the controls of slot 0's research (start or abort, the progress
// bar, the daily rate and the days left).
#include "research/research.h"

#include <array>

#include "engine/colours.h"
#include "engine/frame.h"
#include "engine/input.h"
#include "engine/scene_ids.h"
#include "engine/scene_values.h"
#include "engine/sound.h"
#include "engine/text.h"
#include "engine/textblock.h"
#include "generated/text_lines/forschung.h"
#include "generated/text_lines/hints.h"
#include "market/market.h"  // g_barWidth
#include "research/lab_layout.h"
#include "research/research_items.h"
#include "state/records.h"

int32_t g_researchItems[4] = {};
int32_t g_researchActive[4] = {};
int32_t g_researchDailyRates[4] = {};
int32_t g_researchDoneFlags[4] = {};
int32_t g_researchRemaining[4] = {};
int32_t g_researchBlinkFrame = 0;

namespace {

// The street route of the player's figure leaving by the lab's door.
constexpr int32_t kLabDoorRoute = 16;

// An area of the lab: where the pointer finds it and its hint (a line of text\hints.txt, shown at
// a fixed point while all hints are shown, and in the area's own bubble at the pointer), the items whose research it
// reports, the panel it opens, and where its bubble, hint, icon and bar stand relative to the pointer.
struct LabArea {
  HintPlace hint;
  ResearchItemId first, last;
  int32_t panel;
  int32_t bubbleDx, textDx, textDy, iconDx, barDx;
};
// Tested in this order: A the genres, B group A, C group B, D group C.
constexpr LabArea kAreas[] = {
    {HintPlace{kLabAreas[0], kLineHintGenreResearch, HintSide::OwnBubble, 160, 318}, 11, 24, ResearchPanelGenres, 35,
     41, 2, 37, 68},
    {HintPlace{kLabAreas[1], kLineHintProgrammingResearch, HintSide::OwnBubble, 420, 400}, 26, 44, ResearchPanelGroupA,
     -216, -210, 2, -214, -183},
    {HintPlace{kLabAreas[2], kLineHintGraphicsResearch, HintSide::OwnBubble, 601, 316}, 46, 54, ResearchPanelGroupB,
     -216, -210, 2, -214, -183},
    {HintPlace{kLabAreas[3], kLineHintSoundResearch, HintSide::OwnBubble, 352, 259}, 56, 65, ResearchPanelGroupC, 35,
     41, 2, 37, 68},
};
constexpr int32_t kBubbleIconDy = 21;
constexpr int32_t kBubbleBarDy = 25;
// The bubble's name band is its top rows, down to the line under the name; its closing edge
// is its last rows.
constexpr int32_t kBubbleBandRows = 20;
constexpr int32_t kBubbleEdgeRows = 3;

// The panels' controls.
constexpr int32_t kStartAbortX = 325, kStartAbortY = 302;
constexpr int32_t kBarX = 325, kBarY = 332;
// A page tab: its hit area, where its pressed picture stands, the panel it opens, its pressed
// picture, and its picture and where that stands.
struct PageTab {
  HitArea area;
  int32_t x, y;
  int32_t panel;
  int32_t pressed, picture;
  int32_t pictureY;
};
constexpr PageTab kPageTabs[] = {
    {kPageTabAreas[0], 320, 130, ResearchPanelGroupA, kPage1TabPressed, kPage1Tab, kPage1TabY},
    {kPageTabAreas[1], 320, 205, ResearchPanelGroupAPage2, kPage2TabPressed, kPage2Tab, kPage2TabY},
};
const PictureButton kRatePlus{kRatePlusArea, 526, 254, &LabRegion(kPlusPressed)};
const PictureButton kRateMinus{kRateMinusArea, 506, 254, &LabRegion(kMinusPressed)};
const PictureButton kClose{kCloseArea, 555, 452, &LabRegion(kClosePressed)};

void DrawPicture(int32_t picture, int32_t x, int32_t y) { DrawRegion(LabRegion(picture), x, y); }

// The progress bar of slot 0's research with its top-left at (x, y); a width of 0 draws nothing.
void DrawProgressBar(int32_t x, int32_t y) {
  g_barWidth = ResearchBarWidth();
  const SheetRegion& bar = LabRegion(kProgressBar);
  DrawSheetRect(bar.surfaceId, x, y, {bar.source.left, bar.source.top, bar.source.left + g_barWidth, bar.source.bottom},
                bar.mode);
}

bool SlotItemIn(ResearchItemId first, ResearchItemId last) {
  return g_researchItems[0] >= first && g_researchItems[0] <= last;
}

// An area's bubble with its top-left at (x, y): whole, with the wells of the running item's icon
// and bar, or, while nothing of the area runs, only its name band closed by its bottom edge.
void DrawAreaBubble(int32_t x, int32_t y, bool withWells) {
  const SheetRegion& bubble = LabRegion(kAreaBubble);
  if (withWells) return DrawRegion(bubble, x, y);
  const Rect& cell = bubble.source;
  DrawSheetRect(bubble.surfaceId, x, y, {cell.left, cell.top, cell.right, cell.top + kBubbleBandRows}, bubble.mode);
  DrawSheetRect(bubble.surfaceId, x, y + kBubbleBandRows,
                {cell.left, cell.bottom - kBubbleEdgeRows, cell.right, cell.bottom}, bubble.mode);
}

// A text black and then white one pixel right and down.
void ShadowedLine(TextBlock& text, int32_t x, int32_t y, const char* line) {
  text.Colour(kBlack);
  text.Line(x, y, line);
  text.Colour(kWhite);
  text.Line(x + 1, y + 1, line);
  text.Colour(kBlack);
}

// ---------------------------------------------------------------------------------------------
// The overview

void RunOverview() {
  if (g_showAllHints == 1) {
    ShowHelpHints(kLabHints);
  }
  for (const LabArea& area : kAreas) {
    if (!PointerIn(area.hint.area)) continue;
    const int32_t x = g_mouseX, y = g_mouseY;
    // The wells show while they hold something: the running item's icon, or a bar of paid part.
    const bool ofThisArea = SlotItemIn(area.first, area.last);
    const bool runs = ofThisArea && g_researchActive[0] == 1;
    DrawAreaBubble(x + area.bubbleDx, y, runs || (ofThisArea && ResearchBarWidth() > 0));
    ReadFileLine("text\\hints.txt", area.hint.line, g_textLines[1]);
    {
      TextBlock text(kBlack, g_fontArial16Heavy);
      ShadowedLine(text, x + area.textDx, y + area.textDy, g_textLines[1]);
    }
    if (ofThisArea) {
      if (runs) DrawRegion(ResearchItemIcon(g_researchItems[0]), x + area.iconDx, y + kBubbleIconDy);
      DrawProgressBar(x + area.barDx, y + kBubbleBarDy);
    }
    if (g_leftClick == 1) {
      g_leftClick = 0;
      g_scenePanel = area.panel;
      PlayClickSound();
    }
  }
}

// ---------------------------------------------------------------------------------------------
// The panel's controls

// The start/abort button: its pressed picture while held, true on the release (used up).
bool StartAbortReleased() {
  if (!PointerIn(kStartAbortArea)) return false;
  if (g_leftClick == 1) DrawPicture(kStartAbortPressed, kStartAbortX, kStartAbortY);
  if (g_leftClick != 2) return false;
  g_leftClick = 0;
  return true;
}

// The tabs of the two pages of group A; the other panels have one page and no tabs.
void RunPageTabs() {
  for (const PageTab& tab : kPageTabs) {
    DrawPicture(tab.picture, kPageTabX, tab.pictureY);
    if (!PointerIn(tab.area)) continue;
    if (g_leftClick == 1) DrawPicture(tab.pressed, tab.x, tab.y);
    if (g_leftClick == 2) {
      g_leftClick = 0;
      g_scenePanel = tab.panel;
      PlayClickSound();
    }
  }
}

void DrawPanelTexts(const LabPanel& panel) {
  char(&lines)[kTextLineCount][kTextLineBytes] = g_textLines;
  OpenTextFile("text\\forschung.txt");
  for (int32_t line = 1; line <= kLineResearchSoundHeading; ++line) ReadTextLine(lines[line]);
  CloseTextFile();
  const bool running = g_researchActive[0] == 1;
  TextBlock text(kBlack, g_fontArial16);
  if (running) {
    text.Line(351, 304, lines[kLineResearchAbort]);
    ShadowedLine(text, 369, 334, lines[kLineResearchRunning]);
  } else {
    text.Line(356, 304, lines[kLineResearchStart]);
    ShadowedLine(text, 367, 334, lines[kLineResearchNoneRunning]);
  }
  text.Line(299, 254, lines[kLineResearchDailyBudget]);
  text.Line(299, 274, lines[kLineResearchDaysLeft]);
  text.Money(446, 254, g_researchDailyRates[0]);
  // Without research under way no day is left; without a budget to pay for it the days cannot be
  // counted, which a dash says.
  if (g_researchRemaining[0] > 0 && g_researchDailyRates[0] > 0) {
    text.Number(456, 274, g_researchRemaining[0] / g_researchDailyRates[0]);
  } else if (g_researchRemaining[0] > 0) {
    text.Text(456, 274, "-");
  } else {
    text.Number(456, 274, 0);
  }
  text.Font(g_fontArial20Bold);
  text.Line(panel.headingX, panel.headingY, lines[panel.headingLine]);
}

// The rate's plus and minus: a step at the press and, held, on every frame from the 21st; the
// rate stays within 0..2,000.
void RunRateButtons() {
  int32_t& rate = g_researchDailyRates[0];
  if (HoldRepeatButton(kRatePlus) != HoldStep::None && rate <= kResearchRateMax - kResearchRateStep) {
    rate += kResearchRateStep;
    PlayClickSound();
  }
  if (HoldRepeatButton(kRateMinus) != HoldStep::None && rate > 0) {
    rate -= kResearchRateStep;
    PlayClickSound();
  }
}

void RunPanelControls(const LabPanel& panel) {
  DrawPicture(kPanelPicture, kLabPanelX, kLabPanelY);
  if (panel.panel == ResearchPanelGroupA || panel.panel == ResearchPanelGroupAPage2) RunPageTabs();
  // The abort comes first and uses up the release, so one release never aborts and starts again.
  if (g_researchActive[0] == 1 && StartAbortReleased()) {
    g_researchItems[0] = 0;
    g_researchActive[0] = 0;
    g_researchRemaining[0] = 0;
    PlayClickSound();
  }
  if (g_researchActive[0] == 1 && SlotItemIn(panel.barFirst, panel.barLast)) DrawProgressBar(kBarX, kBarY);
  if (g_researchActive[0] != 1 && StartAbortReleased()) {
    // Only an item of the chains starts; the money is not asked, the days pay it off.
    if (FindResearchItem(g_researchItems[0])) {
      g_researchActive[0] = 1;
      PlayClickSound();
    } else {
      OpenDialog(DialogNoResearchChosen);
      PlayClickSound();
      g_popupClick = 0;
    }
  }
  DrawPanelTexts(panel);
  RunRateButtons();
}

// ---------------------------------------------------------------------------------------------
// Close and leave

void RunCloseAndLeave(const LabPanel* panel) {
  if (panel && HeldPicture(kClose) && g_leftClick == 2) {
    g_leftClick = 0;
    g_rightClick = 0;
    g_scenePanel = ResearchPanelOverview;
    PlayClickSound();
  }
  if (g_rightClick != 1 || g_mouseY >= kStatusBarTop) return;
  if (panel) {
    g_leftClick = 0;
    g_rightClick = 0;
    g_scenePanel = ResearchPanelOverview;
    PlayClickSound();
  } else {
    SwitchScene(SceneStreetView);
    g_figures[kPlayerFigure].streetRoute = kLabDoorRoute;
    PlayClickSound();
  }
}

}  // namespace

constexpr std::array<HintPlace, kLabAreaCount> kLabHints = HintPlacesOf<kAreas>();

void RunResearchScene() {
  if (g_sceneLoaded == 0) {
    EnterScene(kResearchLabLayout);
    g_listScroll = 0;
    g_scenePanel = ResearchPanelOverview;
    g_researchBlinkFrame = 0;
    g_sceneAnimFrame = 0;
    g_sceneAnimFrame2 = 0;
  }
  // The panel belongs to whichever scene ran last; a value no panel has is the overview.
  if (g_scenePanel != ResearchPanelOverview && !FindLabPanel(g_scenePanel)) g_scenePanel = ResearchPanelOverview;
  DrawPicture(kLabPicture, 0, 0);
  if (g_sceneAnimFrame < 0 || g_sceneAnimFrame >= 5) g_sceneAnimFrame = 0;
  DrawPicture(kLabAnimationFirst + g_sceneAnimFrame, 213, 9);
  if (g_sceneAnimTimer >= 5) {
    g_sceneAnimTimer = 0;
    if (++g_sceneAnimFrame >= 5) g_sceneAnimFrame = 0;
  }
  if (g_scenePanel == ResearchPanelOverview) RunOverview();
  // A press in an area opens its panel on that same frame.
  const LabPanel* panel = FindLabPanel(g_scenePanel);
  if (panel) {
    RunPanelControls(*panel);
    RunResearchItemGrid(*panel);
  }
  RunCloseAndLeave(panel);
}
