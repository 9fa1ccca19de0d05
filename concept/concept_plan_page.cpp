// The concept editor's page 1, the feature plan: the staff tabs' feature lists and the grid the
// features are laid on.
#include <algorithm>
#include <cstdint>

#include "concept/concept.h"

#include "concept/concept_editor.h"
#include "generated/text_lines/entwicklung.h"

namespace {

constexpr ConceptPicture kTabBullets[3] = {kTabBullet0, kTabBullet1, kTabBullet2};

// A feature of the shown list that may be drawn, described or picked: a task of the tab at index k
// whose research is done; 0 otherwise.
int32_t ResearchedTaskOfRow(int32_t tab, int32_t k) {
  const int32_t task = TaskOfListRow(tab, k);
  // The zero test comes first, so TaskResearched is asked only about a real feature.
  return task != 0 && TaskResearched(task) ? task : 0;
}

// The feature list's names while the plan page draws its rows, read once for the frame.
const FileLines* g_listNames = nullptr;
// The lines of text\sonstiges.txt that hold the features' names in the list.
FileLines ReadListNames() {
  // Both bounds start at the first feature's line and widen from there, so the block covers every
  // feature's name whatever order the lines stand in.
  int32_t first = kTaskCatalogue[kFirstFeatureTask].listNameLine, last = first;
  for (int32_t task = kFirstFeatureTask; task <= kLastTaskId; ++task) {
    first = std::min(first, kTaskCatalogue[task].listNameLine);
    last = std::max(last, kTaskCatalogue[task].listNameLine);
  }
  return FileLines(kOtherText, first, last);
}

void DrawFeatureListRow(int32_t tab) {
  const int32_t task = ResearchedTaskOfRow(tab, g_scratchB);
  if (task == 0) return;
  const TaskInfo& info = kTaskCatalogue[task];
  // g_scratchB is the index in the tab's list, while g_scratchC counts the rows drawn so far and
  // moves on only when a feature was drawn. The caller sets it to 0 before the first row.
  const int32_t y = kFeatureListTop + 3 + kFeatureRowHeight * g_scratchC;
  {
    const TextLine name(g_listNames, kOtherText, info.listNameLine);
    // The states start at task 2, hence the index task - 2. White marks a feature that is free to
    // take; a placed or excluded one is black.
    TextBlock block(Edited().taskStates[task - 2] == TaskFree ? kWhite : kBlack, g_fontArial16);
    block.Line(470, y, name.text);
  }
  ++g_scratchC;
  Draw(kTabBullets[tab], 455, y);
}

void PickUpFeature(int32_t tab) {
  const int32_t task = ResearchedTaskOfRow(tab, g_scratchB);
  // Only the hand changes here. The feature stays TaskFree until it is laid on the grid, so
  // putting it back needs no more than emptying the hand.
  if (task != 0 && Edited().taskStates[task - 2] == TaskFree) g_carriedItem = kTaskCatalogue[task].carriedItem;
}

void ShowFeatureInfo(int32_t tab) {
  // The bullet is drawn before the row is tested, so it also shows when the pointer is on a row
  // without a researched feature.
  Draw(kInfoBullet, 451, 322);
  const int32_t task = ResearchedTaskOfRow(tab, g_scratchB);
  if (task == 0) return;
  const int32_t first = kTaskCatalogue[task].descriptionLine;
  const FileLines text(kConceptText, first, first + 5);
  TextBlock block(kBlack, g_fontArial16);
  for (int32_t a = 0; a < 6; ++a) block.Line(470, 322 + 20 * a, text[first + a]);
}

// True when some feature of the tab at index `from` or later is researched.
bool ResearchedFrom(int32_t tab, int32_t from) {
  for (int32_t k = from; k < ListTaskCount(tab); ++k) {
    if (ResearchedTaskOfRow(tab, k) != 0) return true;
  }
  return false;
}

void ReleaseRule() {
  if (g_leftClick == 2 && g_openLetter == 0) {
    // Using up the release also resets the hold counter, so the next press on a scroll button
    // steps at once. While a letter is open the release is left alone.
    g_leftClick = 0;
    g_featureScrollHold = 0;
  }
}

// The counter grows by one for each frame the button is held: a step at 0, none from 1 to 20, then
// one in every frame from 21 on.
bool ScrollStepDue() { return g_featureScrollHold == 0 || g_featureScrollHold > 20; }

// A scroll button held down: the click, its pressed picture, and true.
bool ScrollButtonHeld(const PictureButton& button) {
  // The press is not used up, because holding the button depends on g_leftClick still being 1 in
  // the next frame.
  if (!PointerIn(button.area) || g_leftClick != 1) return false;
  PlayClickSound();
  DrawRegion(*button.picture, button.x, button.y);
  return true;
}

void UpdateScrollDown() {
  if (!ScrollButtonHeld(kScrollDown)) return;
  // The list moves down only while a researched feature lies below the last visible row, and never
  // past 50. The counter goes on even when no step is made.
  if (ScrollStepDue() && g_featureListScroll < 50 &&
      ResearchedFrom(g_featureTab, g_featureListScroll + kFeatureListRows)) {
    ++g_featureListScroll;
  }
  ++g_featureScrollHold;
}

void UpdateScrollUp() {
  if (!ScrollButtonHeld(kScrollUp)) return;
  if (ScrollStepDue() && g_featureListScroll > 0) --g_featureListScroll;
  ++g_featureScrollHold;
}

void UpdatePlanPress() {
  if (!(PointerIn(kPlanGrid) && g_leftClick == 1)) return;
  PlayClickSound();
  ConceptRecord& record = Edited();
  if (IsCarriedFeature(g_carriedItem)) {
    // Feature items are numbered in task order, so ItemTaskFirst gives task 2, the next item task
    // 3, and so on.
    const int32_t task = g_carriedItem - (ItemTaskFirst - kFirstFeatureTask);
    if (PlaceTaskBlock(&EditedPlan(), task)) {
      record.taskStates[task - 2] = TaskPlaced;
      g_carriedItem = 0;
      // Without clearing the click, the empty hand would let the code below lift a block from the
      // grid with the same press. If placing fails, the item stays in the hand and the next test
      // returns.
      g_leftClick = 0;
    }
  }
  if (g_carriedItem != 0 || g_leftClick != 1) return;
  const int32_t cell = PlanCellAt(g_mouseX, g_mouseY);
  if (cell < 0) return;
  const int32_t task = EditedPlan().cells[cell];
  // Empty cells and the base block, task 1, fall below kFirstFeatureTask, so neither can be lifted
  // off the plan.
  if (task < kFirstFeatureTask || task > kLastTaskId) return;
  g_leftClick = 0;
  g_carriedItem = kTaskCatalogue[task].carriedItem;
  // Only this feature's own state is set here; the others of its exclusive group are freed by
  // UpdateExclusiveGroups later in the same frame.
  record.taskStates[task - 2] = TaskFree;
  RemoveTaskBlock(&EditedPlan(), task);
}

}  // namespace

void DrawFeatureListA() { DrawFeatureListRow(0); }
void DrawFeatureListB() { DrawFeatureListRow(1); }
void DrawFeatureListC() { DrawFeatureListRow(2); }
void PickUpFeatureA() { PickUpFeature(0); }
void PickUpFeatureB() { PickUpFeature(1); }
void PickUpFeatureC() { PickUpFeature(2); }
void ShowFeatureInfoA() { ShowFeatureInfo(0); }
void ShowFeatureInfoB() { ShowFeatureInfo(1); }
void ShowFeatureInfoC() { ShowFeatureInfo(2); }

void ShowPlanCellName() {
  if (g_carriedItem != 0 || !PointerIn(kPlanGrid)) return;
  const int32_t cell = PlanCellAt(g_mouseX, g_mouseY);
  if (cell < 0) return;
  const int32_t task = EditedPlan().cells[cell];
  // Unlike the press, which starts at the first feature, this test lets the base block through, so
  // it is named too.
  if (task < kPlanBaseTask || task > kLastTaskId) return;
  const TextLine name(kOtherText, kTaskCatalogue[task].longNameLine);
  if (!GetSurfaceDC(g_backBuffer, &g_backBufferDC)) return;
  SelectObject(g_backBufferDC, g_fontArial16);
  SetTextColor(g_backBufferDC, kWhite);
  SetBkColor(g_backBufferDC, kBlack);
  // The opaque mode puts a black box behind the white name so that it reads over the bars; the
  // mode is set back before the context is released.
  SetBkMode(g_backBufferDC, OPAQUE);
  TextOutA(g_backBufferDC, g_mouseX + 50, g_mouseY + 2, name.text, DrawnLineLength(name.text));
  SetBkMode(g_backBufferDC, TRANSPARENT);
  ReleaseSurfaceDC(g_backBuffer, g_backBufferDC);
  g_backBufferDC = nullptr;
}

void RunFeaturePlanPage() {
  ConceptRecord& c = Edited();
  RightPressEmptiesHand();
  g_backdrop.Draw(kPlanLayers);
  {
    const FileLines heading(kDevelopmentText, kLineFeaturePlanHeading, kLineFeaturePlanHeading);
    // The heading is drawn in black and then in white one pixel right and down, which leaves a
    // dark edge around the letters.
    DrawLines(heading, g_fontArial16Heavy, kBlack, {{kLineFeaturePlanHeading, 202, 118}});
    DrawLines(heading, g_fontArial16Heavy, kWhite, {{kLineFeaturePlanHeading, 203, 119}});
  }
  UpdateConceptPageButtons();
  constexpr ConceptPicture kShownTabs[3] = {kTabShown0, kTabShown1, kTabShown2};
  if (g_featureTab >= 0 && g_featureTab <= kLastFeatureTab) Draw(kShownTabs[g_featureTab], kTabX[g_featureTab], kTabY);
  if (c.basicsConfirmed == 1) {
    for (int32_t t = 0; t < 3; ++t) {
      if (g_leftClick == 1 && PointerIn(TabArea(t))) {
        g_featureTab = t;
        // Lists differ in length, so a new tab starts at its top and not at the old tab's scroll.
        g_featureListScroll = 0;
        g_leftClick = 0;
        PlayClickSound();
      }
    }
  }
  constexpr void (*kPickUp[3])() = {PickUpFeatureA, PickUpFeatureB, PickUpFeatureC};
  constexpr void (*kInfo[3])() = {ShowFeatureInfoA, ShowFeatureInfoB, ShowFeatureInfoC};
  constexpr void (*kDrawRow[3])() = {DrawFeatureListA, DrawFeatureListB, DrawFeatureListC};
  const bool tabShown = g_featureTab >= 0 && g_featureTab <= kLastFeatureTab;
  if (PointerIn(kFeatureList)) {
    // The list index under the pointer is the scroll plus the visible row: with a scroll of 3, the
    // second row gives 3 + 1 = 4. The pick-up and info functions read it from g_scratchB, so they
    // have to run before the drawing loop below overwrites it.
    g_scratchB = g_featureListScroll + (g_mouseY - kFeatureListTop) / kFeatureRowHeight;
    if ((g_leftClick == 1 || g_rightClick == 1) && c.basicsConfirmed == 0) {
      OpenDialog(DialogConceptNotConfirmed);
      // With both presses used up, the pick-up below cannot follow the refusal.
      g_leftClick = 0;
      g_rightClick = 0;
      PlayClickSound();
    }
    if (g_leftClick == 1 && g_carriedItem == 0) {
      PlayClickSound();
      if (tabShown) kPickUp[g_featureTab]();
      // If the press stayed, the next test would find the feature just picked up and put it
      // straight back.
      g_leftClick = 0;
    }
    if (g_leftClick == 1 && IsCarriedFeature(g_carriedItem)) {
      g_carriedItem = 0;
      g_leftClick = 0;
      PlayClickSound();
    }
    if (tabShown) kInfo[g_featureTab]();
  }
  g_scratchC = 0;
  {
    const FileLines names = ReadListNames();
    g_listNames = &names;
    for (int32_t r = 0; r < kFeatureListRows; ++r) {
      // A scroll past every list (a damaged save's) stands for no feature, and stays in the range.
      g_scratchB = static_cast<int32_t>(std::min<int64_t>(int64_t{g_featureListScroll} + r, INT32_MAX));
      if (tabShown) kDrawRow[g_featureTab]();
    }
    // g_listNames points at the local block, so it is cleared before that block goes out of scope.
    g_listNames = nullptr;
  }
  ReleaseRule();
  UpdateScrollDown();
  ReleaseRule();
  UpdateScrollUp();
  // The press is handled before the bars are drawn, so a block laid or lifted shows in the same
  // frame. The edge strips follow the bars because they lie along the grid's right edge.
  UpdatePlanPress();
  DrawConceptPlanBars();
  DrawConceptPlanLabels();
  Draw(kChromeEdgeStrip, 351, 100);
  Draw(kBackdropEdgeStrip, 350, 168);
  UpdateExclusiveGroups(&c);
  // Drawn last, so that nothing else on the page covers the name beside the pointer.
  ShowPlanCellName();
}
