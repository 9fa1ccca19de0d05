// The concept editor: a design folder over the office with four pages (the basics: title and
// genres; the feature plan; the licence and the sliders; platform, options and finishing), each a
// step of the scene that runs while its page is shown, in the order 3, 2, 0, 1 of every frame.
#include "concept/concept.h"

#include "concept/concept_editor.h"
#include "generated/text_lines/sonstiges.h"

int32_t g_editedConcept = kNoConcept;
int32_t g_conceptPage = 0;
int32_t g_featureTab = 0;
int32_t g_featureScrollHold = 0;
int32_t g_featureListScroll = 0;

// ---------------------------------------------------------------------------------------------

const SheetRegion& ConceptRegionAt(int32_t i) { return kConceptRegions[i >= 0 && i < kConceptRegionCount ? i : 0]; }

void ChooseConceptSlot() {
  if (g_editedConcept != kNoConcept) return;
  for (int32_t slot = 0; slot <= kLastConceptSlot; ++slot) {
    if (g_concepts[slot].finished != 0) continue;
    g_editedConcept = slot;
    // The 135 cells and the 15 ints after them.
    std::memset(&g_conceptPlans[slot], 0, 150 * sizeof(int32_t));
    return;
  }
}

void BeginConceptNameEntry() {
  g_openDialog = DialogModalLock;
  g_textEntryTarget = 3;
  g_textEntryCursor = 0;
  for (int32_t i = 0; i < 20; ++i) g_textEntry[i] = 0;
  ConceptRecord& c = Edited();
  for (int32_t& code : c.title) code = 0;
  c.title[0] = kTypingMarkerCode;
}

void DrawConceptChrome() {
  Draw(kOffice, 0, 0);
  DrawFanFrame(SurfaceSceneExtra);
  Draw(kChrome, kChromeX, kChromeY);
}

void UpdateConceptPageButtons() {
  // A genre or a feature belongs to its page and waits there; anything brought in from outside
  // (a licence for its slot, or whatever else the hand held in the office) goes along.
  if (CarriesEditorPiece()) return;
  if (HeldPicture(kPreviousPage)) {
    if (g_leftClick == 2 && g_conceptPage > 0) {
      g_leftClick = 0;
      TurnPage(-1);
    }
  }
  if (HeldPicture(kNextPage)) {
    if (g_leftClick == 2 && g_conceptPage < kLastConceptPage) {
      g_leftClick = 0;
      TurnPage(1);
    }
  }
  if (HeldPicture(kCloseFolder)) {
    if (g_leftClick == 2) {
      if (g_conceptPage == 1) {
        g_leftClick = 0;
        g_rightClick = 0;
        g_leaveSceneRequest = 1;
      } else {
        LeaveToOffice();
      }
      PlayPaperSound();
    }
  }
}

void TestConceptSceneExit() {
  if (g_leftClick == 2 && g_openLetter == 0) {
    g_featureScrollHold = 0;
    g_leftClick = 0;
  }
  if ((g_rightClick == 1 && !CarriesEditorPiece() && g_mouseY < 530) || g_leaveSceneRequest == 1) {
    LeaveToOffice();
    g_leaveSceneRequest = 0;
    PlayClickSound();
  }
}

void UpdateConceptBaseBlock() {
  ConceptRecord& c = Edited();
  PlanRecord& plan = EditedPlan();
  c.baseSize = 0;
  for (int32_t g = 1; g <= 15; ++g) {
    if (c.genre == g) c.baseSize += kGenreWeights[g - 1].main;
    if (c.subGenres[0] == g || c.subGenres[1] == g) c.baseSize += kGenreWeights[g - 1].sub;
  }
  for (int32_t i = 0; i <= 50; ++i) {
    if (plan.cells[i] == kPlanBaseTask) plan.cells[i] = 0;
  }
  if (c.baseSize > 0) {
    for (int32_t i = 0; i <= c.baseSize && i < kPlanCellCount; ++i) plan.cells[i] = kPlanBaseTask;
  }
}

void RunConceptScene() {
  if (g_sceneLoaded == 0) {
    ChooseConceptSlot();
    if (g_editedConcept < 0 || g_editedConcept > kLastConceptSlot) {
      // Every slot holds a finished concept: back to the office with a notice; the spare record
      // is never edited.
      g_editedConcept = kNoConcept;
      g_leftClick = 0;
      g_rightClick = 0;
      g_sceneId = SceneOffice;
      PlayClickSound();
      ShowFailureNotice(kLineAllSlotsFull);
      return;
    }
    EnterConceptScene();
  }
  if (g_editedConcept < 0 || g_editedConcept > kLastConceptSlot) {
    // A game loaded with the editor open on no slot: the pages never edit the spare record.
    LeaveToOffice();
    return;
  }
  if (g_conceptPage == 3) RunPlatformOptionsPage();
  if (g_sceneId != SceneConcept) return;
  if (g_conceptPage == 2) RunLicenceSliderPage();
  if (g_sceneId != SceneConcept) return;
  if (g_conceptPage == 0) RunConceptBasicsPage();
  if (g_sceneId != SceneConcept) return;
  if (g_conceptPage == 1) RunFeaturePlanPage();
  if (g_sceneId != SceneConcept) return;
  TestConceptSceneExit();
}
