#pragma once

// The concept editor: the scene of four pages where a game is designed in one of the 31 concept
// slots (g_concepts and g_conceptPlans, named by g_editedConcept).
#include <cstdint>

#include "dialogs/uses_from_above.h"

// The concept slot being designed (g_editedConcept) is declared with the game state's services,
// the page shown (g_conceptPage: 0 basics, 1 feature plan, 2 licence and sliders, 3 platform,
// options and finish) with the dialogs'.
constexpr int32_t kLastConceptPage = 3;
// The feature list of the plan page: its tab (the staff group), the first row's index in the tab's
// list, and the frames the left button has been held on a scroll button. It shows ten rows, each
// kFeatureRowHeight pixels high from the top of the list's area in the editor's table.
constexpr int32_t kLastFeatureTab = 2;
constexpr int32_t kFeatureListRows = 10;
constexpr int32_t kFeatureRowHeight = 19;
extern int32_t g_featureTab;
extern int32_t g_featureScrollHold;
extern int32_t g_featureListScroll;

// What each genre adds to the base block: its weight as the main genre and as a sub-genre.
struct GenreWeight {
  int32_t main, sub;
};
inline constexpr GenreWeight kGenreWeights[15] = {
    {5, 2}, {7, 3},  {4, 2}, {7, 3}, {6, 3}, {5, 3},  {5, 3}, {4, 2},
    {4, 2}, {10, 5}, {3, 1}, {8, 4}, {9, 5}, {10, 5}, {8, 4},
};

// The sheets the editor loads on its first frame (the office, its fan frames, the editor's sheet
// with magenta as key, the licence picture) and the regions it draws from them: its table of the
// control kit (engine/controls.h), named in its row of the scene table.
struct SceneLayout;
struct SheetRegion;
extern const SceneLayout kConceptLayout;
constexpr int32_t kConceptRegionCount = 78;
// Region i, 0..kConceptRegionCount - 1 (0 for any other i).
const SheetRegion& ConceptRegionAt(int32_t i);

// The scene handler: the first frame's set-up, then the page steps in the order 3, 2, 0, 1 (each
// while its page is shown when it comes), then the exit test.
void RunConceptScene();

// While g_editedConcept is 31 (none): the lowest slot 0..30 that is not finished, with its plan's
// first 150 ints cleared; none is taken when every slot is finished.
void ChooseConceptSlot();
// Opens the typing of the edited concept's title (the modal lock, text entry target 3).
void BeginConceptNameEntry();
// The office with its fan and the folder: the first drawing of every page.
void DrawConceptChrome();
// Previous page, next page and close, with an empty hand; they act on the release.
void UpdateConceptPageButtons();
// Drops a release no control used; leaves for the office on a right press with an empty hand
// above the status bar, or on the plan page's close request.
void TestConceptSceneExit();
// The base block of the edited plan from the genres: ConceptRecord.baseSize + 1 cells from cell 0.
void UpdateConceptBaseBlock();

// The four pages.
void RunConceptBasicsPage();
void RunFeaturePlanPage();
void RunLicenceSliderPage();
void RunPlatformOptionsPage();

// The plan page's list rows, picks and descriptions of tabs 0, 1 and 2: the index within the list
// in g_scratchB, the row counter in g_scratchC.
void DrawFeatureListA();
void DrawFeatureListB();
void DrawFeatureListC();
void PickUpFeatureA();
void PickUpFeatureB();
void PickUpFeatureC();
void ShowFeatureInfoA();
void ShowFeatureInfoB();
void ShowFeatureInfoC();
// The long name of the task under the pointer, in the plan grid, with an empty hand.
void ShowPlanCellName();
