// The concept editor driven frame by frame with the data pack's pictures and texts: the slot it
// takes, the order of its page steps, the basics, the plan page's lists, scrolling and drops, the
// licence and the sliders, and every way of finishing.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "concept/concept.h"
#include "concept/tasks.h"
#include "concept/uses_from_above.h"
#include "dialogs/dialogs.h"
#include "engine/controls.h"
#include "engine/input.h"
#include "engine/pointer.h"
#include "engine/scene_ids.h"
#include "engine/scene_values.h"
#include "engine/scratch.h"
#include "engine/sound.h"
#include "engine/surfaces.h"
#include "engine/text.h"
#include "engine/uses_from_above.h"
#include "state/records.h"
#include "tests/support/drawing_support.h"
#include "tests/support/scene_mouse.h"
#include "tests/support/test_support.h"

namespace {

using support::Spot;
// The controls of the editor's table where it puts them; the rows of the feature list, the cells of
// the plan grid and the gaps between the sliders' steps from the areas the table holds them in.
const Spot kPrevious = support::ControlSpot(SceneConcept, "the folder's previous page");
const Spot kNext = support::ControlSpot(SceneConcept, "the folder's next page");
const Spot kClose = support::ControlSpot(SceneConcept, "the folder's close");
const Spot kNameField = support::ControlSpot(SceneConcept, "the concept's title field");
const Spot kOk = support::ControlSpot(SceneConcept, "the basics' confirm button");
const Spot kMainSlot = support::ControlSpot(SceneConcept, "the concept's main genre");
const Spot kSubSlot1 = support::ControlSpot(SceneConcept, "the concept's first sub-genre");
const Spot kSubSlot2 = support::ControlSpot(SceneConcept, "the concept's second sub-genre");
const HitArea& kFeatureList = support::ControlArea(SceneConcept, "the feature list");
const Spot kOnTheList = support::Middle(kFeatureList);
const Spot kScrollDown = support::ControlSpot(SceneConcept, "the feature list's down");
const HitArea& kPlanGrid = support::ControlArea(SceneConcept, "the plan grid");
const Spot kPlan = support::Middle(kPlanGrid);
const Spot kLicenceSlot = support::ControlSpot(SceneConcept, "the licence slot");
const Spot kFinish = support::ControlSpot(SceneConcept, "the concept's finish button");
const Spot kDiscard = support::ControlSpot(SceneConcept, "the concept's discard button");
const Spot kCdPlatform = support::ControlSpot(SceneConcept, "the CD console platform");
// Right presses on the status bar's top row and on the row above it.
using support::kAboveTheBar;
using support::kOnTheBar;
Spot PaletteCell(int32_t genre) {
  return support::ControlSpot(SceneConcept, "the genre palette's cell " + std::to_string(genre));
}
const HitArea& TabArea(int32_t tab) {
  constexpr const char* kNames[3] = {"the code tab", "the graphics tab", "the sound tab"};
  return support::ControlArea(SceneConcept, kNames[tab]);
}
Spot Tab(int32_t tab) { return support::Middle(TabArea(tab)); }
// The middle of row r of the feature list as it shows (the list's first row is its area's top).
Spot ListRow(int32_t r) { return {kOnTheList.x, kFeatureList.top + 1 + kFeatureRowHeight * r + kFeatureRowHeight / 2}; }
// The middle of cell k of the plan grid, the cells kPlanCellsPerRow a row from the grid's corner.
Spot PlanCell(int32_t k) {
  return {kPlanGrid.left + 1 + kPlanCellWidth * (k % kPlanCellsPerRow) + kPlanCellWidth / 2,
          kPlanGrid.top + 1 + kPlanCellHeight * (k / kPlanCellsPerRow) + kPlanCellHeight / 2};
}
const HitArea& SliderStepArea(int32_t k, int32_t v) {
  return support::ControlArea(SceneConcept, "the slider " + std::to_string(k + 1) + "'s step " + std::to_string(v + 1));
}
Spot SliderStep(int32_t k, int32_t v) { return support::Middle(SliderStepArea(k, v)); }
// The middle of the gap between steps v and v + 1 of slider k, level with the steps.
Spot SliderGap(int32_t k, int32_t v) {
  const HitArea &step = SliderStepArea(k, v), &next = SliderStepArea(k, v + 1);
  return {(step.right + 1 + next.left) / 2, support::Middle(step).y};
}
// The middle of where two areas overlap.
Spot Overlap(const HitArea& a, const HitArea& b) {
  return {(std::max(a.left, b.left) + 1 + std::min(a.right, b.right)) / 2,
          (std::max(a.top, b.top) + 1 + std::min(a.bottom, b.bottom)) / 2};
}
Spot Extra(int32_t k) { return support::ControlSpot(SceneConcept, "the extra " + std::to_string(k + 1)); }
Spot LevelOption(int32_t k) {
  constexpr const char* kNames[3] = {"the few levels option", "the more levels option", "the most levels option"};
  return support::ControlSpot(SceneConcept, kNames[k]);
}

// The editor on the real pack's files, entered from the office in 1985 with every genre and
// feature researched. The mouse works as the window procedure drives it: a press is 1, its release
// turns a press still standing into 2, and the next message clears the release.
class ConceptSceneTest : public support::EngineTest, protected support::SceneMouse<RunConceptScene> {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    support::ZeroPersistedState();
    ASSERT_TRUE(dir_.Enter()) << error_;
    LoadSceneSurface(&g_commonSheet, "Grafik\\Standard.bmp");
    SetSurfaceColorKey(g_commonSheet, kKeyMagenta);
    LoadSceneSurface(&g_bitmapFontSheets[4], "Grafik\\schrift5.bmp");
    SetSurfaceColorKey(g_bitmapFontSheets[4], kKeyMagenta);
    g_year = 1985;
    g_editedConcept = kNoConcept;
    for (int32_t item = 10; item <= 65; ++item) g_researchedItems[0][item] = 1;
    g_sceneId = SceneConcept;
    g_sceneLoaded = 0;
    Point({10, 10});
  }
  void TearDown() override {
    std::memset(g_concepts, 0, sizeof g_concepts);
    std::memset(g_conceptPlans, 0, sizeof g_conceptPlans);
    std::memset(g_researchedItems, 0, sizeof g_researchedItems);
    g_editedConcept = kNoConcept;
    g_carriedItem = 0;
    g_carriedItemValue = 0;
    g_openDialog = 0;
    EngineTest::TearDown();
  }

  static void Frame() { RunConceptScene(); }
  // The editor entered with an empty hand, then shown on a page with a genre or feature in the hand.
  static void EnterWithPiece(int32_t page, int32_t piece) {
    g_sceneId = SceneConcept;
    g_sceneLoaded = 0;
    g_carriedItem = 0;
    Frame();
    g_conceptPage = page;
    g_carriedItem = piece;
    Frame();
  }
  static ConceptRecord& Edited() { return g_concepts[g_editedConcept]; }
  // Title, main genre and OK on page 0: a confirmed concept.
  static void ConfirmBasics(int32_t genre) {
    Edited().title[0] = 65;
    Click(PaletteCell(genre));
    Click(kMainSlot);
    Click(kOk);
  }

  std::string error_;
  support::TempFolder dir_{VANTORIC_DATA_DIR, support::SaveFolder::TownFiguresOnly, &error_};
};

TEST_F(ConceptSceneTest, EntryTakesTheLowestFreeSlotAndKeepsItOnReturn) {
  g_concepts[0].finished = 1;
  g_concepts[1].finished = 1;
  int32_t* plan2 = reinterpret_cast<int32_t*>(&g_conceptPlans[2]);
  for (int k = 0; k < 170; ++k) plan2[k] = 7;  // left over from a concept given back
  g_conceptPage = 2;
  g_featureTab = 1;
  Frame();
  EXPECT_EQ(g_editedConcept, 2);
  EXPECT_EQ(g_conceptPage, 0);
  EXPECT_EQ(g_featureTab, 0);
  for (int k = 0; k < 150; ++k) ASSERT_EQ(plan2[k], 0) << k;
  EXPECT_EQ(plan2[150], 7);  // the ints after the first 150 stay
  Click(PaletteCell(4));
  Click(kMainSlot);
  RightPress({400, 300});
  EXPECT_EQ(g_sceneId, SceneOffice);
  g_sceneId = SceneConcept;
  Frame();
  EXPECT_EQ(g_editedConcept, 2);
  EXPECT_EQ(g_concepts[2].genre, 4);
  EXPECT_EQ(g_conceptPlans[2].cells[7], 1);  // genre 4 alone: weight 7, cells 0..7
}

TEST_F(ConceptSceneTest, WithEverySlotFinishedTheOfficeComesBackWithANotice) {
  for (int s = 0; s <= kLastConceptSlot; ++s) g_concepts[s].finished = 1;
  g_concepts[kNoConcept].genre = 9;
  Frame();
  EXPECT_EQ(g_sceneId, SceneOffice);
  EXPECT_EQ(g_editedConcept, kNoConcept);
  EXPECT_EQ(g_failureNoticeLine, 242);
  EXPECT_GT(g_failureNoticeFrames, 0);
  EXPECT_EQ(g_concepts[kNoConcept].genre, 9);  // the spare record is not touched
  EXPECT_EQ(g_conceptPlans[kNoConcept].cells[0], 0);
  // A game loaded with the editor already set up on no slot leaves it too, on any page.
  for (int32_t page = 0; page <= kLastConceptPage; ++page) {
    g_sceneId = SceneConcept;
    g_sceneLoaded = 1;
    g_conceptPage = page;
    g_mouseY = 300;
    Frame();
    EXPECT_EQ(g_sceneId, SceneOffice) << page;
    EXPECT_EQ(g_concepts[kNoConcept].genre, 9);
    EXPECT_EQ(g_concepts[kNoConcept].baseSize, 0);
  }
}

TEST_F(ConceptSceneTest, NextOnPageZeroShowsPageOneInTheSameFramePreviousFromTheNext) {
  Frame();
  ConfirmBasics(1);
  // Next on page 0: page 1 runs in the same frame.
  Press(kNext);
  g_leftClick = 2;
  g_scratchC = -1;
  Frame();
  EXPECT_EQ(g_conceptPage, 1);
  EXPECT_EQ(g_scratchC, 10);  // page 1 drew its ten rows in this frame
  // Previous on page 1 sets page 0, whose step has already run: page 1 showed this frame, so the
  // basics' base block is refreshed only from the next frame.
  Edited().subGenres[0] = 10;  // would grow the base block when page 0 runs
  Press(kPrevious);
  g_leftClick = 2;
  Frame();
  EXPECT_EQ(g_conceptPage, 0);
  EXPECT_EQ(Edited().baseSize, 5);  // genre 1 alone, not yet refreshed
  Frame();
  EXPECT_EQ(Edited().baseSize, 10);  // 5 + 5 from the next frame
}

// The screen above the status bar after one frame of the editor, with the fan standing still.
std::vector<uint16_t> FolderShown() {
  g_sceneAnimFrame = 0;
  g_sceneAnimTimer = 0;
  RunConceptScene();
  const int32_t rows = ConceptRegionAt(0).source.bottom;  // the office behind the folder
  return {g_backBuffer->pixels.begin(), g_backBuffer->pixels.begin() + g_backBuffer->width * rows};
}

// A page shown again after any other looks as it does when its sheets have just changed (its
// pictures composed afresh): nothing of the page shown before stays behind.
TEST_F(ConceptSceneTest, APageShownAfterAnotherLooksAsItsFirstFrame) {
  Frame();
  ConfirmBasics(1);
  for (int32_t page = 0; page <= kLastConceptPage; ++page) {
    for (int32_t before = 0; before <= kLastConceptPage; ++before) {
      if (before == page) continue;
      SCOPED_TRACE(std::to_string(before) + " then " + std::to_string(page));
      g_conceptPage = before;
      FolderShown();
      g_conceptPage = page;
      const std::vector<uint16_t> again = FolderShown();
      SetSurfaceColorKey(g_sceneButtons, kKeyMagenta);  // the same key set again: a change all the same
      EXPECT_TRUE(FolderShown() == again);
    }
  }
}

// A picture loaded into the editor's sheet shows on the next frame.
TEST_F(ConceptSceneTest, AnOfficePictureLoadedUnderTheEditorShowsAtOnce) {
  Frame();
  const int32_t at = 5 * g_backBuffer->width + 5;  // beside the folder, left of the fan
  const uint16_t office = FolderShown()[at];
  LoadSceneSurface(&g_sceneBackground, "Grafik\\bank.bmp");
  ASSERT_NE(g_sceneBackground, nullptr);
  const uint16_t bank = g_sceneBackground->pixels[5 * g_sceneBackground->width + 5];
  ASSERT_NE(bank, office);
  EXPECT_EQ(FolderShown()[at], bank);
}

// The basics page's heading stands in the middle of its panel and each label in the middle of its
// slot: the ink (the text's black and white copies) of each is centred on its place.
TEST_F(ConceptSceneTest, TheBasicsHeadingAndLabelsStandOverTheirMiddles) {
  Frame();
  ASSERT_EQ(g_conceptPage, 0);
  struct Place {
    const char* what;
    int left, top, right, bottom;  // where to look for the ink
    double middle;
  };
  const Place kPlaces[] = {
      {"heading", 92, 101, 376, 121, 233.5},
      {"main genre label", 92, 168, 376, 186, 230.5},
      {"first sub-genre label", 92, 251, 230, 269, 180.5},
      {"second sub-genre label", 231, 251, 376, 269, 280.5},
      {"core work label", 92, 344, 376, 362, 230.5},
  };
  for (const Place& p : kPlaces) {
    int left = p.right, right = -1;
    for (int y = p.top; y < p.bottom; ++y) {
      for (int x = p.left; x < p.right; ++x) {
        const uint16_t pixel = support::ScreenPixel(x, y);
        if (pixel != 0xFFFF && pixel != 0x0000) continue;
        left = std::min(left, x);
        right = std::max(right, x);
      }
    }
    ASSERT_GE(right, 0) << p.what;
    EXPECT_NEAR((left + right + 1) / 2.0, p.middle, 1.5) << p.what << ": ink " << left << ".." << right;
  }
}

TEST_F(ConceptSceneTest, BaseBlockFollowsTheGenres) {
  struct Case {
    int32_t main, sub1, sub2;
    int32_t baseSize;
    int32_t lastBaseCell;  // -1: no base cell
  };
  const Case cases[] = {
      {10, 13, 14, 20, 20}, {11, 0, 0, 3, 3}, {0, 11, 0, 1, 1}, {2, 1, 3, 11, 11}, {0, 0, 0, 0, -1},
  };
  Frame();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.main * 10000 + c.sub1 * 100 + c.sub2);
    Edited().genre = c.main;
    Edited().subGenres[0] = c.sub1;
    Edited().subGenres[1] = c.sub2;
    Frame();
    EXPECT_EQ(Edited().baseSize, c.baseSize);
    for (int k = 0; k <= 51; ++k) EXPECT_EQ(g_conceptPlans[g_editedConcept].cells[k], k <= c.lastBaseCell ? 1 : 0) << k;
  }
}

TEST_F(ConceptSceneTest, GenresMoveBetweenPaletteAndSlotsUntilConfirmed) {
  Frame();
  Click(PaletteCell(2));
  EXPECT_EQ(g_carriedItem, 2);
  Click(kSubSlot1);
  Click(PaletteCell(3));
  Click(kSubSlot1);  // a drop on a filled slot: genre 2 goes back to the palette
  EXPECT_EQ(Edited().subGenres[0], 3);
  EXPECT_EQ(g_carriedItem, 0);
  Click(PaletteCell(2));
  EXPECT_EQ(g_carriedItem, 2);  // offered again
  Click(PaletteCell(2));
  EXPECT_EQ(g_carriedItem, 0);  // pressed again: put back
  Click(kSubSlot1);             // taken from the slot into the hand
  EXPECT_EQ(g_carriedItem, 3);
  Click(kMainSlot);
  EXPECT_EQ(Edited().genre, 3);
  EXPECT_EQ(Edited().subGenres[0], 0);
  Click(PaletteCell(3));  // in a slot: nothing
  EXPECT_EQ(g_carriedItem, 0);
  g_researchedItems[0][9 + 7] = 0;
  Click(PaletteCell(7));  // locked: nothing
  EXPECT_EQ(g_carriedItem, 0);
  // A right press with a genre in hand empties it and stays.
  Click(PaletteCell(5));
  RightPress(kSubSlot2);
  EXPECT_EQ(g_carriedItem, 0);
  EXPECT_EQ(g_sceneId, SceneConcept);

  // OK: no title gives notice 11, then confirmation with a title; pressed twice it stays 1.
  Click(kOk);
  EXPECT_EQ(g_openDialog, DialogConceptNameMissing);
  g_openDialog = 0;
  Edited().title[0] = 70;
  Click(kOk);
  EXPECT_EQ(Edited().basicsConfirmed, 1);
  Click(kOk);
  EXPECT_EQ(Edited().basicsConfirmed, 1);
  // After confirmation a slot press opens notice 1, with either button, and never leaves.
  for (const bool right : {false, true}) {
    if (right) {
      RightPress(kMainSlot);
    } else {
      Click(kMainSlot);
    }
    EXPECT_EQ(g_openDialog, DialogGenresFixed);
    EXPECT_EQ(Edited().genre, 3);
    EXPECT_EQ(g_sceneId, SceneConcept);
    g_openDialog = 0;
  }
}

TEST_F(ConceptSceneTest, OkWithoutAMainGenreAsksForOneFirst) {
  Frame();
  Click(kOk);
  EXPECT_EQ(g_openDialog, DialogMainGenreMissing);
  EXPECT_EQ(Edited().basicsConfirmed, 0);
}

TEST_F(ConceptSceneTest, NameFieldOpensTheTypingBeforeTheFrameIsDrawn) {
  Frame();
  Edited().title[0] = 70;
  Edited().title[1] = 71;
  Press(kNameField);
  EXPECT_EQ(g_openDialog, DialogModalLock);
  EXPECT_EQ(g_textEntryTarget, 3);
  EXPECT_EQ(g_textEntryOpen, 1);
  EXPECT_EQ(g_leftClick, 0);
  EXPECT_EQ(Edited().title[0], 1);  // the typing marker
  EXPECT_EQ(Edited().title[1], 0);
  g_textEntryOpen = 0;
}

// Every way out works on every page with whatever the office put into the hand, which stays there;
// a right press on the status bar never leaves. A genre or a feature in the hand waits on its page:
// the arrows and the close do nothing, and a right press gives it back before the next one leaves.
TEST_F(ConceptSceneTest, EveryExitWorksWithWhatTheHandBroughtIn) {
  Frame();
  RightPress(kOnTheBar);
  EXPECT_EQ(g_sceneId, SceneConcept);
  const struct {
    int32_t kind, value;
  } hands[] = {{ItemNone, 0},         {ItemLicence, 8},       {ItemConcept, 3},
               {ItemFinishedGame, 2}, {ItemSabotageDelay, 0}, {ItemProduct, 4}};
  for (const auto& hand : hands) {
    for (int32_t page = 0; page <= 3; ++page) {
      for (const bool byClose : {false, true}) {
        SCOPED_TRACE(std::to_string(hand.kind) + " on page " + std::to_string(page) + (byClose ? " by the close" : ""));
        g_sceneId = SceneConcept;
        g_sceneLoaded = 0;
        Frame();
        g_conceptPage = page;
        g_carriedItem = hand.kind;
        g_carriedItemValue = hand.value;
        Frame();
        if (byClose) {
          Click(kClose);
        } else {
          RightPress(kAboveTheBar);
        }
        EXPECT_EQ(g_sceneId, SceneOffice);
        EXPECT_EQ(g_carriedItem, hand.kind);
        EXPECT_EQ(g_carriedItemValue, hand.value);
      }
    }
  }
  const struct { int32_t page, piece; } pieces[] = {{0, 4}, {1, ItemTaskFirst + 3}};
  for (const auto& c : pieces) {
    SCOPED_TRACE(c.piece);
    EnterWithPiece(c.page, c.piece);
    for (const Spot& arrow : {kClose, kNext, kPrevious}) Click(arrow);
    EXPECT_EQ(g_sceneId, SceneConcept);
    EXPECT_EQ(g_conceptPage, c.page);
    RightPress({400, 300});
    EXPECT_EQ(g_carriedItem, 0);
    EXPECT_EQ(g_sceneId, SceneConcept);
    RightPress({400, 300});
    EXPECT_EQ(g_sceneId, SceneOffice);
  }
}

// A genre or a feature in the hand goes back on a right press above the status bar; on the bar
// the press is the bar's: on a letter in the mailbox it throws the letter away and the hand keeps
// its piece.
TEST_F(ConceptSceneTest, ARightPressOnTheStatusBarLeavesThePieceInTheHand) {
  const struct { int32_t page, piece; } pieces[] = {{0, 4}, {1, ItemTaskFirst + 3}};
  for (const auto& piece : pieces) {
    for (const support::RightPressPlace& c : support::RightPressPlaces()) {
      SCOPED_TRACE(std::to_string(piece.piece) + ", " + c.name);
      EnterWithPiece(piece.page, piece.piece);
      g_mailbox[0] = {1, 26};
      RightPressThenMailbox(c.at);
      EXPECT_EQ(g_carriedItem, c.sceneTakesIt ? 0 : piece.piece);
      EXPECT_EQ(g_mailbox[0].used, c.throwsTheLetterAway ? 0 : 1);
      EXPECT_EQ(g_openLetter, 0);
      EXPECT_EQ(g_sceneId, SceneConcept);
    }
  }
}

// A licence carried in from the cupboard goes through the pages to its slot; what the shop's list
// left in the shared offset does not empty the feature list, which opens at its top.
TEST_F(ConceptSceneTest, ACarriedLicenceTurnsThePagesToItsSlot) {
  Frame();
  ConfirmBasics(1);
  g_featureListScroll = 11;  // as the assortment leaves it after a scroll
  g_carriedItem = ItemLicence;
  g_carriedItemValue = 8;
  Press(kNext);
  g_leftClick = 2;
  g_scratchC = -1;
  Frame();  // page 1 runs in the same frame
  EXPECT_EQ(g_conceptPage, 1);
  EXPECT_EQ(g_featureListScroll, 0);
  EXPECT_EQ(g_scratchC, 10);  // ten rows of features drawn
  Click(kPlan);               // neither dropped nor picked with a licence in the hand
  EXPECT_EQ(g_carriedItem, ItemLicence);
  Click(kNext);
  EXPECT_EQ(g_conceptPage, 2);
  Click(kLicenceSlot);
  EXPECT_EQ(Edited().licenceId, 8);
  EXPECT_EQ(g_carriedItem, 0);
  Click(kPrevious);
  Click(kPrevious);
  EXPECT_EQ(g_conceptPage, 0);
}

TEST_F(ConceptSceneTest, PlanPageListsNeedConfirmationAndTabsResetTheScroll) {
  Frame();
  g_conceptPage = 1;
  Frame();
  Click(ListRow(0));
  EXPECT_EQ(g_openDialog, DialogConceptNotConfirmed);
  EXPECT_EQ(g_carriedItem, 0);
  g_openDialog = 0;
  Click(Tab(2));
  EXPECT_EQ(g_featureTab, 0);  // tabs wait for confirmation

  g_conceptPage = 0;
  Frame();
  ConfirmBasics(1);
  g_conceptPage = 1;
  g_featureListScroll = 7;
  Press(Tab(2));
  EXPECT_EQ(g_featureTab, 2);
  EXPECT_EQ(g_featureListScroll, 0);
  EXPECT_EQ(g_carriedItem, 0);
  Release();
  // Where the first tab and the list overlap, the tab takes the press and row 0 is not picked.
  const Spot overlap = Overlap(TabArea(0), kFeatureList);
  ASSERT_TRUE(Contains(TabArea(0), overlap.x, overlap.y) && Contains(kFeatureList, overlap.x, overlap.y));
  Press(overlap);
  EXPECT_EQ(g_featureTab, 0);
  EXPECT_EQ(g_carriedItem, 0);
  Release();
  Click(ListRow(0));
  EXPECT_EQ(g_carriedItem, ItemTaskFirst);  // task 2
  // A left press on the list gives it back.
  Click(kOnTheList);
  EXPECT_EQ(g_carriedItem, 0);
}

TEST_F(ConceptSceneTest, ScrollStepsOnTheFirstFrameThenFromTheTwentySecond) {
  Frame();
  ConfirmBasics(1);
  g_conceptPage = 1;
  Frame();
  struct Case {
    int32_t tab;
    int frames;
    int32_t offset;
  };
  // Tab 0 (20 features): 1 after the first frame, still 1 after 21, 2 after 22, and at most 10.
  // Tab 1 (10 features) never scrolls; tab 2 (11) to 1.
  const Case cases[] = {{0, 1, 1}, {0, 21, 1}, {0, 22, 2}, {0, 40, 10}, {1, 40, 0}, {2, 40, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tab * 100 + c.frames);
    Click(Tab(c.tab));
    HoldDown(kScrollDown, c.frames);
    EXPECT_EQ(g_featureListScroll, c.offset);
    Release();
    EXPECT_EQ(g_featureScrollHold, 0);
  }
  // Tab 2 without its last feature researched does not scroll.
  g_researchedItems[0][23 + 42] = 0;
  Click(Tab(2));
  HoldDown(kScrollDown, 3);
  EXPECT_EQ(g_featureListScroll, 0);
  Release();
}

TEST_F(ConceptSceneTest, DropsGoToTheFirstEmptyCellAndRefusedOnesKeepHandAndPress) {
  Frame();
  ConfirmBasics(14);  // genre 14: weight 10, base cells 0..10
  g_conceptPage = 1;
  Frame();
  PlanRecord& plan = g_conceptPlans[g_editedConcept];
  // Fill the plan up to 9 free cells with a run of task 40 (placed by hand, as a save holds it).
  for (int k = 11; k < 126; ++k) plan.cells[k] = 40;
  Edited().taskStates[40 - 2] = TaskPlaced;
  g_carriedItem = 21 + 14;  // task 21: 10 cells
  Press(kPlan);
  EXPECT_EQ(g_carriedItem, 35);
  EXPECT_EQ(g_leftClick, 1);  // refused: the press stays
  EXPECT_EQ(plan.cells[126], 0);
  Release();
  // Task 2 (3 cells) fits, wherever the press is.
  g_carriedItem = 2 + 14;
  Click(PlanCell(13));  // on task 40
  EXPECT_EQ(g_carriedItem, 0);
  EXPECT_EQ(plan.cells[126], 2);
  EXPECT_EQ(plan.cells[128], 2);
  EXPECT_EQ(plan.cells[129], 0);
  EXPECT_EQ(Edited().taskStates[0], TaskPlaced);
  // The base cannot be picked; a block can, and the cells behind it close up.
  Click(PlanCell(0));
  EXPECT_EQ(g_carriedItem, 0);
  Click(PlanCell(11));  // task 40
  EXPECT_EQ(g_carriedItem, 40 + 14);
  EXPECT_EQ(Edited().taskStates[38], TaskFree);
  EXPECT_EQ(plan.cells[11], 2);
  EXPECT_EQ(plan.cells[14], 0);
}

TEST_F(ConceptSceneTest, LicenceGoesIntoAnEmptySlotAndBackToAnEmptyHand) {
  Frame();
  g_conceptPage = 2;
  Frame();
  g_carriedItem = ItemLicence;
  g_carriedItemValue = 8;
  Click(kLicenceSlot);
  EXPECT_EQ(Edited().licenceId, 8);
  EXPECT_EQ(g_carriedItem, 0);
  g_carriedItem = ItemLicence;
  g_carriedItemValue = 13;
  Click(kLicenceSlot);  // the slot is taken: the carried licence stays
  EXPECT_EQ(Edited().licenceId, 8);
  EXPECT_EQ(g_carriedItemValue, 13);
  g_carriedItem = 0;
  g_carriedItemValue = 0;
  Click(kLicenceSlot);
  EXPECT_EQ(g_carriedItem, ItemLicence);
  EXPECT_EQ(g_carriedItemValue, 8);
  EXPECT_EQ(Edited().licenceId, 0);
  g_carriedItem = 0;
  // Sliders: each step of each slider, the gaps between steps nothing.
  Click(SliderStep(3, 4));
  Click(SliderStep(1, 2));
  const Spot gap = SliderGap(0, 0);
  ASSERT_FALSE(Contains(SliderStepArea(0, 0), gap.x, gap.y) || Contains(SliderStepArea(0, 1), gap.x, gap.y));
  Click(gap);
  EXPECT_EQ(Edited().sliders[0], 0);
  EXPECT_EQ(Edited().sliders[1], 2);
  EXPECT_EQ(Edited().sliders[3], 4);
}

TEST_F(ConceptSceneTest, OptionsExtrasAndPlatforms) {
  Frame();
  g_conceptPage = 3;
  Frame();
  Click(LevelOption(0));
  Click(LevelOption(1));
  EXPECT_EQ(Edited().levelOptions[0], 0);
  EXPECT_EQ(Edited().levelOptions[1], 1);
  Click(LevelOption(1));
  EXPECT_EQ(Edited().levelOptions[1], 0);
  Click(Extra(0));
  Click(Extra(3));
  Click(Extra(0));
  EXPECT_EQ(Edited().extras[0], 0);
  EXPECT_EQ(Edited().extras[3], 1);
  // Platform 2 from the first day of 1990 only.
  g_year = 1989;
  Click(kCdPlatform);
  EXPECT_EQ(Edited().platform, 0);
  g_year = 1990;
  Click(kCdPlatform);
  EXPECT_EQ(Edited().platform, 2);
}

TEST_F(ConceptSceneTest, FinishTestsInOrderThenCarriesTheConceptIntoTheOffice) {
  Frame();
  const int32_t slot = g_editedConcept;
  g_conceptPage = 3;
  struct Case {
    int32_t confirmed, titled, extra;
    int32_t dialog;
  };
  const Case refusals[] = {
      {0, 1, 1, DialogConceptNotConfirmed},
      {1, 0, 1, DialogConceptNameMissing},
      {1, 1, 0, DialogConceptOptionMissing},
  };
  for (const Case& c : refusals) {
    SCOPED_TRACE(c.dialog);
    Edited().basicsConfirmed = c.confirmed;
    Edited().title[0] = c.titled ? 66 : 0;
    Edited().extras[3] = c.extra;
    Click(kFinish);
    EXPECT_EQ(g_openDialog, c.dialog);
    EXPECT_EQ(g_sceneId, SceneConcept);
    g_openDialog = 0;
  }
  // With a licence in hand (from the status bar) the release does nothing.
  Edited().basicsConfirmed = 1;
  Edited().title[0] = 66;
  Edited().extras[3] = 1;
  g_carriedItem = ItemLicence;
  g_carriedItemValue = 5;
  Click(kFinish);
  EXPECT_EQ(g_sceneId, SceneConcept);
  EXPECT_EQ(g_carriedItem, ItemLicence);
  EXPECT_EQ(g_carriedItemValue, 5);
  g_carriedItem = 0;
  g_carriedItemValue = 0;
  Click(kFinish);
  EXPECT_EQ(g_sceneId, SceneOffice);
  EXPECT_EQ(g_carriedItem, ItemConcept);
  EXPECT_EQ(g_carriedItemValue, slot);
  EXPECT_EQ(g_concepts[slot].finished, 1);
  EXPECT_EQ(g_editedConcept, kNoConcept);
  EXPECT_EQ(g_sceneLoaded, 0);
  EXPECT_EQ(g_sceneButtons, nullptr);  // released
}

TEST_F(ConceptSceneTest, DiscardAsksFirst) {
  Frame();
  g_conceptPage = 3;
  Click(kDiscard);
  EXPECT_EQ(g_openDialog, DialogDiscardConcept);
  EXPECT_EQ(g_sceneId, SceneConcept);
}

}  // namespace
