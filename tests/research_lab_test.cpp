// The research lab with the data pack: the overview's areas, the panels' controls (start, abort,
// the progress bar, the daily rate with its hold rule, close and leave) and the item grids (locks,
// available cells, the highlight, names and the choice), and a visit that starts a research which
// the days then pay off.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "clock/clock.h"
#include "clock/statements.h"
#include "clock/uses_from_above.h"
#include "engine/input.h"
#include "engine/scene_ids.h"
#include "engine/scene_values.h"
#include "engine/surfaces.h"
#include "engine/uses_from_above.h"
#include "research/lab_layout.h"
#include "research/research.h"
#include "research/research_items.h"
#include "state/records.h"
#include "tests/support/drawing_support.h"
#include "tests/support/game_start.h"
#include "tests/support/game_suite.h"
#include "tests/support/pack_texts.h"
#include "tests/support/scene_mouse.h"

namespace {

using support::Spot;
// The lab's areas and a panel's controls where the lab's table puts them.
Spot LabSpot(const char* name) { return support::ControlSpot(SceneResearch, name); }
const Spot kGenreShelf = LabSpot("the genre shelf");
const Spot kCodeDesk = LabSpot("the code desk");
const Spot kGraphicsStudio = LabSpot("the graphics studio");
const Spot kSoundBooth = LabSpot("the sound booth");
const Spot kStartButton = LabSpot("the panel's start or abort");
const Spot kPlus = LabSpot("the panel's rate plus");
const Spot kMinus = LabSpot("the panel's rate minus");
const Spot kClose = LabSpot("the panel's close");
const Spot kPage1Tab = LabSpot("the panel's page 1 tab");
const Spot kPage2Tab = LabSpot("the panel's page 2 tab");
constexpr Spot kEmptyWall = {60, 100};
// The middle of the hit area of grid position (column, row), where the lab's layout puts it, and
// its overlay point.
constexpr Spot GridSpot(int32_t column, int32_t row) { return support::Middle(GridHitArea(column, row)); }
constexpr Spot OverlayPoint(int32_t column, int32_t row) { return {341 + 32 * column, 129 + 32 * row}; }
// The name lines of the features, 74..114.
std::vector<int> FeatureNameLines() {
  std::vector<int> lines;
  for (int line = 74; line <= 114; ++line) lines.push_back(line);
  return lines;
}

Surface* SheetOf(int32_t surfaceId) {
  switch (surfaceId) {
    case SurfaceSceneBackground: return g_sceneBackground;
    case SurfaceSceneButtons: return g_sceneButtons;
    case SurfaceSceneExtra: return g_sceneExtra;
    case SurfaceCommon: return g_commonSheet;
    default: return nullptr;
  }
}

// The share of a region's drawn pixels (those that are not its sheet's key) that the screen
// shows with their top-left at (x, y).
double RegionShare(const SheetRegion& region, int32_t x, int32_t y) {
  const Surface* sheet = SheetOf(region.surfaceId);
  int drawn = 0, shown = 0;
  for (int sy = region.source.top; sy < region.source.bottom; ++sy) {
    for (int sx = region.source.left; sx < region.source.right; ++sx) {
      const uint16_t pixel = sheet->pixels[static_cast<size_t>(sy) * sheet->width + sx];
      if (region.mode == BlitKeyed && pixel == support::kMagenta565) continue;
      ++drawn;
      shown += support::ScreenPixel(x + sx - region.source.left, y + sy - region.source.top) == pixel;
    }
  }
  return drawn == 0 ? 0.0 : static_cast<double>(shown) / drawn;
}
// A region counts as drawn when most of its pixels show (a later picture may cover a few).
bool Shows(const SheetRegion& region, Spot at) { return RegionShare(region, at.x, at.y) > 0.5; }

// The game started once for the suite in a working folder of the data pack.
class ResearchLabTest : public support::PackGameSuite, protected support::SceneMouse<RunResearchScene> {
 protected:
  void SetUp() override {
    PackGameSuite::SetUp();
    if (HasFatalFailure()) return;
    g_sceneId = SceneResearch;
    g_year = 1983;
    g_dayOfYear = 10;
    g_money = 100000;
    g_showAllHints = 0;
    g_openDialog = 0;
    g_researchBlinkTimer = 0;
    Point(kEmptyWall);
    Frame();
  }

  static void Frame() { RunResearchScene(); }
  static void SetResearched(ResearchItemId item, bool done) { g_researchedItems[0][item] = done ? 1 : 0; }
  static void OpenPanel(Spot area) {
    Point(kEmptyWall);
    g_scenePanel = ResearchPanelOverview;
    Press(area);
    g_leftClick = 0;
  }
};

TEST_F(ResearchLabTest, AVisitChoosesSetsTheRateStartsAndTheDaysPayIt) {
  EXPECT_EQ(g_scenePanel, ResearchPanelOverview);
  // The genre shelf opens its panel on the press itself.
  Press(kGenreShelf);
  EXPECT_EQ(g_scenePanel, ResearchPanelGenres);
  EXPECT_EQ(g_leftClick, 0);
  Release();
  // Item 12 needs item 11, which is not researched: refused.
  Click(GridSpot(2, 0));
  EXPECT_EQ(g_researchItems[0], 0);
  Click(GridSpot(1, 0));
  EXPECT_EQ(g_researchItems[0], 11);
  EXPECT_EQ(g_researchRemaining[0], 20000);
  EXPECT_EQ(g_researchActive[0], 0);
  for (int i = 0; i < 3; ++i) Click(kPlus);
  EXPECT_EQ(g_researchDailyRates[0], 150);
  Click(kStartButton);
  EXPECT_EQ(g_researchActive[0], 1);
  EXPECT_EQ(g_openDialog, 0);
  // Close, then a right press leaves by the lab's door; the research stays.
  Click(kClose);
  EXPECT_EQ(g_scenePanel, ResearchPanelOverview);
  RightPress(kEmptyWall);
  EXPECT_EQ(g_sceneId, SceneStreetView);
  EXPECT_EQ(g_figures[kPlayerFigure].streetRoute, 16);
  EXPECT_EQ(g_sceneLoaded, 0);

  const int32_t paidBefore = g_runningAccounts[AccountResearch];
  for (int day = 0; day < 3; ++day) RunDayChange();
  EXPECT_EQ(g_researchRemaining[0], 19550);
  EXPECT_EQ(g_runningAccounts[AccountResearch] - paidBefore, 450);
  EXPECT_EQ(paidBefore, 0);
  EXPECT_EQ(g_researchItems[0], 11);
  EXPECT_EQ(g_researchActive[0], 1);
}

TEST_F(ResearchLabTest, EachAreaOpensItsPanelAndRightPressesLeadBack) {
  struct Case {
    Spot area;
    int32_t panel;
  };
  const Case kCases[] = {{kGenreShelf, ResearchPanelGenres},
                         {kCodeDesk, ResearchPanelGroupA},
                         {kGraphicsStudio, ResearchPanelGroupB},
                         {kSoundBooth, ResearchPanelGroupC}};
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.panel);
    Press(c.area);
    EXPECT_EQ(g_scenePanel, c.panel);
    Release();
    // A right press in a panel goes back to the overview and stays in the lab.
    RightPress(c.area);
    EXPECT_EQ(g_scenePanel, ResearchPanelOverview);
    EXPECT_EQ(g_sceneId, SceneResearch);
  }
  // The page tabs of group A act on the release.
  OpenPanel(kCodeDesk);
  Press(kPage2Tab);
  EXPECT_EQ(g_scenePanel, ResearchPanelGroupA);
  Release();
  EXPECT_EQ(g_scenePanel, ResearchPanelGroupAPage2);
  Click(kPage1Tab);
  EXPECT_EQ(g_scenePanel, ResearchPanelGroupA);
  // The genre panel has no pages.
  OpenPanel(kGenreShelf);
  Click(kPage2Tab);
  EXPECT_EQ(g_scenePanel, ResearchPanelGenres);
}

TEST_F(ResearchLabTest, AbortKeepsTheRateAndAStartAfterItOpensTheNotice) {
  g_researchItems[0] = 30;
  g_researchActive[0] = 1;
  g_researchRemaining[0] = 50000;
  g_researchDailyRates[0] = 400;
  OpenPanel(kSoundBooth);  // any panel's button aborts, also one of another chain
  Click(kStartButton);
  EXPECT_EQ(g_researchItems[0], 0);
  EXPECT_EQ(g_researchActive[0], 0);
  EXPECT_EQ(g_researchRemaining[0], 0);
  EXPECT_EQ(g_researchDailyRates[0], 400);
  EXPECT_EQ(g_openDialog, 0);  // the same release does not start again
  g_popupClick = 2;
  Click(kStartButton);
  EXPECT_EQ(g_openDialog, DialogNoResearchChosen);
  EXPECT_EQ(g_popupClick, 0);
  EXPECT_EQ(g_researchActive[0], 0);
}

TEST_F(ResearchLabTest, StartTakesAChosenItemOfAnyChainWithoutAskingTheMoney) {
  g_money = -90000;
  OpenPanel(kGenreShelf);
  Click(GridSpot(1, 0));
  ASSERT_EQ(g_researchItems[0], 11);
  OpenPanel(kGraphicsStudio);
  Click(kStartButton);
  EXPECT_EQ(g_researchActive[0], 1);
  EXPECT_EQ(g_openDialog, 0);
  EXPECT_EQ(g_money, -90000);
}

TEST_F(ResearchLabTest, TheProgressBarShowsThePaidPartOnlyOnItsChainsPanels) {
  struct Case {
    ResearchItemId item;
    int32_t remaining, active;
    Spot area;
    bool page2;
    int32_t width;  // (price - remaining) x 180 / price, truncated; 0 where none is drawn
  };
  const Case kCases[] = {
      {27, 10000, 1, kCodeDesk, false, 135},      // 30,000 of 40,000 paid
      {27, 10000, 1, kCodeDesk, true, 135},       // page 2 shows the same chain's bar
      {27, 10000, 1, kGraphicsStudio, false, 0},  // another chain's panel
      {27, 10000, 0, kCodeDesk, false, 0},        // chosen, not started
      {65, 1, 1, kSoundBooth, false, 179},        // 199,999 of 200,000
      {11, 20000, 1, kGenreShelf, false, 0},      // nothing paid yet
  };
  const SheetRegion& bar = LabRegion(kProgressBar);
  for (const Case& c : kCases) {
    SCOPED_TRACE(testing::Message() << c.item << " " << c.remaining << " " << c.active);
    g_researchItems[0] = c.item;
    g_researchRemaining[0] = c.remaining;
    g_researchActive[0] = c.active;
    OpenPanel(c.area);
    if (c.page2) Click(kPage2Tab);
    Point(kEmptyWall);
    Frame();
    // The columns of the bar shown, on its top rows, above the captions.
    int shownColumns = 0;
    for (int x = 0; x < 180; ++x) {
      const SheetRegion column{0, "bar column", bar.surfaceId, {x, 0, x + 1, 2}, BlitOpaque};
      shownColumns += RegionShare(column, 325 + x, 332) == 1.0;
    }
    EXPECT_EQ(shownColumns, c.width);
  }
}

TEST_F(ResearchLabTest, TheRateStepsOnThePressThenEveryFrameFromThe21stWithinItsRange) {
  OpenPanel(kGenreShelf);
  struct Case {
    Spot button;
    int32_t from, frames, to;
  };
  const Case kCases[] = {
      {kPlus, 0, 1, 50},      {kPlus, 0, 20, 50},       {kPlus, 0, 21, 100},     {kPlus, 0, 25, 300},
      {kPlus, 1950, 1, 2000}, {kPlus, 2000, 5, 2000},   {kPlus, 1900, 30, 2000}, {kMinus, 50, 1, 0},
      {kMinus, 0, 3, 0},      {kMinus, 2000, 22, 1850},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(testing::Message() << c.from << " " << c.frames);
    g_researchDailyRates[0] = c.from;
    Point(c.button);
    g_leftClick = 0;
    Frame();  // the button up under the pointer starts the count again
    Hold(c.button, c.frames);
    EXPECT_EQ(g_researchDailyRates[0], c.to);
  }
  // A rate can be changed while a research runs.
  g_researchItems[0] = 11;
  g_researchActive[0] = 1;
  g_researchDailyRates[0] = 100;
  Click(kMinus);
  EXPECT_EQ(g_researchDailyRates[0], 50);
}

TEST_F(ResearchLabTest, TheFiveStatesOfAnItemInTheGrid) {
  // Item 16 (genre 7): gate 1983, so it can be chosen from 1984 and its lock is gone from 1986; it
  // stands at position 6 of the genre panel, column 1 of row 1.
  struct Case {
    const char* what;
    bool previousDone, done;
    int32_t year;
    bool lock, available, name, chosen;
  };
  const Case kCases[] = {
      {"the item before it unresearched", false, false, 1990, true, false, true, false},
      {"before its gate has passed", true, false, 1983, true, false, false, false},
      {"in the first years it can be chosen", true, false, 1984, true, true, true, true},
      {"from the third year after its gate", true, false, 1986, false, true, true, true},
      {"researched", true, true, 1986, false, false, true, false},
  };
  const SheetRegion& bubble = LabRegion(kNameBubble);
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.what);
    SetResearched(15, c.previousDone);
    SetResearched(16, c.done);
    g_year = c.year;
    g_researchItems[0] = 0;
    g_researchActive[0] = 0;
    OpenPanel(kGenreShelf);
    const Spot at = GridSpot(1, 1);
    Point(at);
    Frame();
    EXPECT_EQ(Shows(LabRegion(kLockOverlay), OverlayPoint(1, 1)), c.lock);
    EXPECT_EQ(Shows(*ResearchAvailableCell(16), OverlayPoint(1, 1)), c.available);
    EXPECT_EQ(Shows(bubble, {at.x + 30, at.y + 30}), c.name);
    Click(at);
    EXPECT_EQ(g_researchItems[0], c.chosen ? 16 : 0);
    if (c.chosen) {
      EXPECT_EQ(g_researchRemaining[0], 120000);
    }
  }
  // While a research runs, an available item cannot be chosen.
  g_researchItems[0] = 11;
  g_researchActive[0] = 1;
  g_researchRemaining[0] = 5000;
  Click(GridSpot(1, 1));
  EXPECT_EQ(g_researchItems[0], 11);
  EXPECT_EQ(g_researchRemaining[0], 5000);
}

// A locked item keeps its icon, dimmed, under a small padlock: the padlock covers none of the
// mark's letters, the letters stand out from their tile as readable text does, and the tile stays
// as smooth as its picture (no stipple over it). On every panel of the features, in 1983 with
// nothing researched, where every item but a chain's root is locked.
TEST_F(ResearchLabTest, ALockedItemKeepsItsMarkReadableUnderASmallPadlock) {
  const SheetRegion& lock = LabRegion(kLockOverlay);
  const Surface* sheet = g_sceneButtons;
  auto sheetPixel = [&](int x, int y) { return sheet->pixels[static_cast<size_t>(y) * sheet->width + x]; };
  const struct {
    Spot area;
    int32_t panel;
  } panels[] = {
      {kCodeDesk, ResearchPanelGroupA}, {kGraphicsStudio, ResearchPanelGroupB}, {kSoundBooth, ResearchPanelGroupC}};
  int locked = 0;
  for (const auto& p : panels) {
    OpenPanel(p.area);
    ASSERT_EQ(g_scenePanel, p.panel);
    const LabPanel& panel = *FindLabPanel(p.panel);
    Point(kEmptyWall);
    Frame();
    for (ResearchItemId item = panel.first; item <= panel.last; ++item) {
      // An item that can be chosen has its available cell over the lock, and its badge over the icon.
      if (!ResearchItemLocked(item) || ResearchItemAvailable(item)) continue;
      ++locked;
      SCOPED_TRACE(testing::Message() << "item " << item);
      const int32_t position = item - panel.first;
      const Spot at = OverlayPoint(position % 5, position / 5);
      const Rect& icon = ResearchItemIcon(item).source;
      ASSERT_TRUE(Shows(lock, at));
      // The mark's letters: the white of the icon, inside its rim.
      double ink = 0, tile = 0;
      int inkCount = 0, covered = 0, stipple = 0;
      for (int y = 3; y < 25; ++y) {
        for (int x = 3; x < 25; ++x) {
          const uint16_t own = sheetPixel(icon.left + x, icon.top + y);
          const uint16_t over = sheetPixel(lock.source.left + x + 1, lock.source.top + y + 1);
          const uint16_t shown = support::ScreenPixel(at.x + 1 + x, at.y + 1 + y);
          if (over != support::kMagenta565) continue;  // under the padlock
          if (support::Luminance(own) > 0.8) {         // the strokes' white, not their smoothed edges
            ink += support::Luminance(shown);
            ++inkCount;
          }
          const uint16_t right = sheetPixel(icon.left + x + 1, icon.top + y);
          const bool rightFree = sheetPixel(lock.source.left + x + 2, lock.source.top + y + 1) == support::kMagenta565;
          stipple += rightFree && own == right && shown != support::ScreenPixel(at.x + 2 + x, at.y + 1 + y);
        }
      }
      for (int y = 3; y < 25; ++y) {
        for (int x = 3; x < 25; ++x) {
          const uint16_t own = sheetPixel(icon.left + x, icon.top + y);
          const uint16_t over = sheetPixel(lock.source.left + x + 1, lock.source.top + y + 1);
          covered += support::Luminance(own) > 0.6 && over != support::kMagenta565;
        }
      }
      // The tile behind the letters: the middle of the luminances of what is not the letters.
      std::vector<double> rest;
      for (int y = 3; y < 25; ++y) {
        for (int x = 3; x < 25; ++x) {
          const uint16_t over = sheetPixel(lock.source.left + x + 1, lock.source.top + y + 1);
          if (over != support::kMagenta565 || support::Luminance(sheetPixel(icon.left + x, icon.top + y)) > 0.6)
            continue;
          rest.push_back(support::Luminance(support::ScreenPixel(at.x + 1 + x, at.y + 1 + y)));
        }
      }
      std::nth_element(rest.begin(), rest.begin() + static_cast<std::ptrdiff_t>(rest.size() / 2), rest.end());
      tile = rest[rest.size() / 2];
      ASSERT_GT(inkCount, 8) << "no letters found on the icon";
      EXPECT_EQ(covered, 0) << "the padlock covers letters of the mark";
      EXPECT_GE(support::Contrast(ink / inkCount, tile), 3.0) << "the dimmed mark cannot be read";
      EXPECT_LT(ink / inkCount, 0.8) << "the locked item is not dimmed";
      EXPECT_EQ(stipple, 0) << "a stipple over the tile";
    }
  }
  EXPECT_GT(locked, 20);
}

TEST_F(ResearchLabTest, AChoiceReplacesAnUnstartedOneOfAnotherChain) {
  g_year = 1990;
  OpenPanel(kGenreShelf);
  Click(GridSpot(1, 0));
  ASSERT_EQ(g_researchItems[0], 11);
  g_researchRemaining[0] = 7;  // whatever it held, the new choice's full price replaces it
  OpenPanel(kCodeDesk);
  Click(GridSpot(1, 0));
  EXPECT_EQ(g_researchItems[0], 26);
  EXPECT_EQ(g_researchRemaining[0], 20000);
}

TEST_F(ResearchLabTest, RootsShowNamesButNeverOverlaysAndTheChainsEndsStandWhereTheyShould) {
  g_year = 2010;
  // The roots: no lock, no available cell, no choice, but their names.
  OpenPanel(kSoundBooth);
  Point(GridSpot(0, 0));
  Frame();
  EXPECT_FALSE(Shows(LabRegion(kLockOverlay), OverlayPoint(0, 0)));
  EXPECT_TRUE(Shows(LabRegion(kNameBubble), {GridSpot(0, 0).x + 30, GridSpot(0, 0).y + 30}));
  Click(GridSpot(0, 0));
  EXPECT_EQ(g_researchItems[0], 0);
  // Item 65 stands alone in group C's third row.
  for (ResearchItemId item = 56; item <= 64; ++item) SetResearched(item, true);
  Click(GridSpot(1, 2));
  EXPECT_EQ(g_researchItems[0], 0);
  Click(GridSpot(0, 2));
  EXPECT_EQ(g_researchItems[0], 65);
  // Item 40, the first of page 2, needs item 39, the last of page 1; it shows item 30's cell.
  g_researchItems[0] = 0;
  for (ResearchItemId item = 26; item <= 38; ++item) SetResearched(item, true);
  OpenPanel(kCodeDesk);
  Click(kPage2Tab);
  ASSERT_EQ(g_scenePanel, ResearchPanelGroupAPage2);
  Point(kEmptyWall);
  Frame();
  EXPECT_TRUE(Shows(LabRegion(kLockOverlay), OverlayPoint(0, 0)));
  EXPECT_FALSE(Shows(*ResearchAvailableCell(30), OverlayPoint(0, 0)));
  Click(GridSpot(0, 0));
  EXPECT_EQ(g_researchItems[0], 0);
  SetResearched(39, true);
  Point(kEmptyWall);
  Frame();
  EXPECT_TRUE(Shows(*ResearchAvailableCell(30), OverlayPoint(0, 0)));
  EXPECT_EQ(ResearchAvailableCell(40), ResearchAvailableCell(30));
  EXPECT_EQ(ResearchAvailableCell(44), ResearchAvailableCell(29));
  Click(GridSpot(0, 0));
  EXPECT_EQ(g_researchItems[0], 40);
  EXPECT_EQ(g_researchRemaining[0], 15 * 20000);
}

// An item's name stands in a bubble as wide as the name needs, and the bubble stays inside the
// panel (its board ends at x 594) also below the grid's last column.
TEST_F(ResearchLabTest, AnItemsNameStaysInItsBubbleInsideThePanel) {
  g_year = 2010;
  constexpr Spot kPlainBoard = {250, 420};
  for (const Spot area : {kGenreShelf, kCodeDesk, kGraphicsStudio, kSoundBooth}) {
    OpenPanel(area);
    for (const int32_t column : {0, 4}) {
      SCOPED_TRACE(testing::Message() << "area at " << area.x << ", column " << column);
      Point(kPlainBoard);
      Frame();
      const Spot at = GridSpot(column, 1);
      std::vector<uint16_t> before;
      for (int y = at.y + 30; y < at.y + 57; ++y)
        for (int x = 200; x < 640; ++x) before.push_back(support::ScreenPixel(x, y));
      Point(at);
      Frame();
      // The bubble is what changed; the name is its white pixels.
      int left = 640, right = -1, whiteLeft = 640, whiteRight = -1;
      size_t i = 0;
      for (int y = at.y + 30; y < at.y + 57; ++y) {
        for (int x = 200; x < 640; ++x, ++i) {
          const uint16_t pixel = support::ScreenPixel(x, y);
          if (pixel == before[i]) continue;
          left = std::min(left, x), right = std::max(right, x);
          if (pixel == 0xFFFF) whiteLeft = std::min(whiteLeft, x), whiteRight = std::max(whiteRight, x);
        }
      }
      ASSERT_GE(right, 0) << "no bubble";
      EXPECT_LE(right, 594);
      EXPECT_GE(right - left + 1, 208);
      ASSERT_GE(whiteRight, 0) << "no name";
      EXPECT_GE(whiteLeft, left + 4);
      EXPECT_LE(whiteRight, right - 4);
    }
  }
}

TEST_F(ResearchLabTest, TheHighlightWaitsForTheTimerAndRunsFromOneToSeven) {
  g_researchItems[0] = 11;
  g_sceneLoaded = 0;  // a new entry
  Frame();
  OpenPanel(kGenreShelf);
  EXPECT_EQ(g_researchBlinkFrame, 0);
  auto highlighted = [](int32_t frame) { return Shows(LabRegion(kHighlightFirst + frame - 1), OverlayPoint(1, 0)); };
  g_researchBlinkTimer = 9;
  Frame();
  EXPECT_EQ(g_researchBlinkFrame, 0);
  for (int f = 1; f <= 7; ++f) EXPECT_FALSE(highlighted(f)) << f;
  // Each time the timer has passed 9 the frame advances, and frame 8 draws nothing.
  const int32_t kExpected[] = {1, 2, 3, 4, 5, 6, 7, 8, 2};
  for (int32_t expected : kExpected) {
    SCOPED_TRACE(expected);
    g_researchBlinkTimer = 10;
    Frame();
    EXPECT_EQ(g_researchBlinkFrame, expected);
    EXPECT_EQ(g_researchBlinkTimer, 0);
    if (expected >= 1 && expected <= 7) {
      EXPECT_TRUE(highlighted(expected));
    }
    if (expected == 8) {
      for (int f = 1; f <= 7; ++f) EXPECT_FALSE(highlighted(f)) << f;
    }
  }
  // Not in the panel of another chain.
  OpenPanel(kCodeDesk);
  g_researchBlinkFrame = 3;
  Frame();
  EXPECT_FALSE(highlighted(3));
}

// The bubble shows its wells of the icon and the bar only while the area's research runs; else
// it is its name band (its top 20 rows) closed by its last 3 rows.
TEST_F(ResearchLabTest, TheOverviewBubbleShowsTheRunningItemOnly) {
  const SheetRegion& whole = LabRegion(kAreaBubble);
  SheetRegion band = whole, edge = whole;
  band.source.bottom = whole.source.top + 20;
  edge.source.top = whole.source.bottom - 3;
  auto showsBandOnly = [&](Spot at) { return Shows(band, at) && Shows(edge, {at.x, at.y + 20}) && !Shows(whole, at); };
  g_researchItems[0] = 11;
  g_researchRemaining[0] = ResearchPrice(11);
  g_researchActive[0] = 0;
  Point(kGenreShelf);
  Frame();
  const Spot bubbleAt = {kGenreShelf.x + 35, kGenreShelf.y};
  const Spot iconAt = {kGenreShelf.x + 37, kGenreShelf.y + 21};
  EXPECT_TRUE(showsBandOnly(bubbleAt));
  EXPECT_LT(RegionShare(ResearchItemIcon(11), iconAt.x, iconAt.y), 0.5);
  g_researchActive[0] = 1;
  Frame();
  EXPECT_TRUE(Shows(whole, bubbleAt));
  EXPECT_EQ(RegionShare(ResearchItemIcon(11), iconAt.x, iconAt.y), 1.0);
  // The code desk's bubble opens to the left and shows nothing of a genre research.
  Point(kCodeDesk);
  Frame();
  EXPECT_TRUE(showsBandOnly({kCodeDesk.x - 216, kCodeDesk.y}));
  EXPECT_LT(RegionShare(ResearchItemIcon(11), kCodeDesk.x - 214, kCodeDesk.y + 21), 0.5);
}

// The grid reads the names of its panel's items, position p into line buffer p + 1, from the
// first name line of the panel: genres from line 5, features from line 74 (item + 49).
TEST_F(ResearchLabTest, EachPanelReadsTheNamesOfItsOwnItems) {
  struct Case {
    Spot area;
    bool page2;
    int32_t position, line;
  };
  const Case kCases[] = {
      {kGenreShelf, false, 0, 5},   {kGenreShelf, false, 14, 19},      // items 10 and 24
      {kCodeDesk, false, 14, 88},   {kCodeDesk, true, 0, 89},          // items 39 and 40
      {kCodeDesk, true, 4, 93},     {kGraphicsStudio, false, 9, 103},  // items 44 and 54
      {kSoundBooth, false, 0, 104}, {kSoundBooth, false, 10, 114},     // items 55 and 65
  };
  const std::vector<std::string> names = support::PackLines("sonstiges.txt");
  ASSERT_GE(names.size(), 114u);
  for (const Case& c : kCases) {
    SCOPED_TRACE(testing::Message() << "line " << c.line);
    OpenPanel(c.area);
    if (c.page2) Click(kPage2Tab);
    Point(kEmptyWall);
    Frame();
    // A line as read still has its two filler characters and its line feed.
    const std::string read = g_textLines[c.position + 1];
    ASSERT_GE(read.size(), 3u);
    EXPECT_EQ(read.substr(0, read.size() - 3), names[static_cast<size_t>(c.line) - 1]);
    EXPECT_NE(names[static_cast<size_t>(c.line) - 1], "");
  }
}

// Every text of the lab fits where it is drawn: the panel's labels before the boxes of their
// numbers, the button's labels and the captions inside the start button and the progress bar
// (both end at x 505), the headings inside their band (to x 578), the hints inside the area
// bubble (214 wide, the text 2 pixels in) and the names inside the two name bubbles (from x + 36,
// the white copy, to x + 308).
TEST_F(ResearchLabTest, EveryTextOfTheLabFitsItsPlace) {
  support::ExpectEveryLineFits({
      {"start label", "forschung.txt", {1}, g_fontArial16, 505 - 4 - 356},
      {"abort label", "forschung.txt", {4}, g_fontArial16, 505 - 4 - 351},
      {"caption, nothing running", "forschung.txt", {2}, g_fontArial16, 505 - 4 - 368},
      {"caption, running", "forschung.txt", {3}, g_fontArial16, 505 - 4 - 370},
      {"daily budget label", "forschung.txt", {5}, g_fontArial16, 442 - 4 - 299},
      {"days left label", "forschung.txt", {6}, g_fontArial16, 452 - 4 - 299},
      {"genres heading", "forschung.txt", {7}, g_fontArial20Bold, 578 - 8 - 385},
      {"programming heading", "forschung.txt", {8}, g_fontArial20Bold, 578 - 8 - 345},
      {"graphics heading", "forschung.txt", {9}, g_fontArial20Bold, 578 - 8 - 390},
      {"sound heading", "forschung.txt", {10}, g_fontArial20Bold, 578 - 8 - 387},
      {"area hints", "hints.txt", {49, 50, 51, 52}, g_fontArial16Heavy, 214 - 2 - 1 - 2},
      {"genre names",
       "sonstiges.txt",
       {5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19},
       g_fontArial16Heavy,
       308 - 36 - 4},
      {"feature names", "sonstiges.txt", FeatureNameLines(), g_fontArial16Heavy, 308 - 36 - 4},
  });
}

}  // namespace

namespace {

TEST_F(ResearchLabTest, TheLabsPicturesFitTogether) {
  // The cells of the button sheet never overlap one another.
  std::vector<const SheetRegion*> cells;
  for (const SheetRegion& region : kResearchLabLayout.regions) {
    if (region.surfaceId == SurfaceSceneButtons) cells.push_back(&region);
  }
  for (size_t i = 0; i < cells.size(); ++i) {
    for (size_t j = i + 1; j < cells.size(); ++j) {
      const Rect& a = cells[i]->source;
      const Rect& b = cells[j]->source;
      EXPECT_FALSE(a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom)
          << cells[i]->name << " and " << cells[j]->name;
    }
  }
  // The monitor's frames, drawn opaque over the lab, join it without a seam, and they move.
  Frame();
  auto pixel = [](const Surface* s, int x, int y) { return s->pixels[static_cast<size_t>(y) * s->width + x]; };
  for (int frame = 0; frame < 5; ++frame) {
    SCOPED_TRACE(frame);
    const Rect& cell = LabRegion(kLabAnimationFirst + frame).source;
    int seam = 0, moved = 0;
    for (int y = cell.top; y < cell.bottom; ++y) {
      for (int x = cell.left; x < cell.right; ++x) {
        const bool differs = pixel(g_sceneExtra, x, y) != pixel(g_sceneBackground, 213 + x, 9 + y - cell.top);
        const bool ring = y == cell.top || y == cell.bottom - 1 || x == cell.left || x == cell.right - 1;
        seam += ring && differs;
        moved += differs;
      }
    }
    EXPECT_EQ(seam, 0);
    if (frame > 0) {
      EXPECT_GT(moved, 500);
    }
  }
}

}  // namespace
