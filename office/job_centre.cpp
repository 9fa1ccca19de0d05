// The job centre: a hall with its notice board, its wall screen, the board of the market survey
// that leads to it, and the counter where the applicants of the month are listed, one staff group
// a tab, and hired.
#include "engine/controls.h"
#include "engine/frame.h"
#include "engine/input.h"
#include "engine/scene_ids.h"
#include "engine/scene_values.h"
#include "engine/scratch.h"
#include "engine/sound.h"
#include "engine/surfaces.h"
#include "engine/text.h"
#include "engine/uses_from_above.h"
#include "generated/text_lines/hints.h"
#include "office/office.h"
#include "office/staff_panel.h"
#include "state/records.h"

int32_t g_jobCentreAnimOn = 1;

namespace {

enum JobCentrePicture : int32_t {
  kHall = kStaffPanelPictureCount,
  kApplicantPanel,
  kHirePressed,
  kScreenFrame0,
  kScreenFrame1,
  kScreenFrame2,
  kScreenFrame3,
  kScreenFrame4,
  kScreenFrame5,
  kScreenFrame6,
  kScreenFrame7,
  kBoardFrame0,
  kBoardFrame1,
  kBoardFrame2,
  kBoardFrame3,
  kBoardFrame4,
};
constexpr int32_t kScreenFrames = 8;
constexpr int32_t kBoardFrames = 5;

// The wall screen's frames: six down the first column of the sheet, two down the second.
constexpr Rect ScreenFrameSource(int32_t f) {
  return f < 6 ? Rect{519, 96 * f, 635, 96 * f + 96} : Rect{635, 96 * (f - 6), 751, 96 * (f - 6) + 96};
}
constexpr Rect BoardFrameSource(int32_t j) { return {114, 70 * j, 519, 70 * j + 70}; }

constexpr SceneSheet kJobCentreSheets[] = {
    {SurfaceSceneBackground, "Grafik\\arbeitsamt.bmp", kNoColorKey},
    {SurfaceSceneButtons, "Grafik\\arbeitsamt B1.bmp", kKeyMagenta},
    {SurfaceSceneExtra, "Grafik\\arbeitsamt bg.bmp", kNoColorKey},
};
constexpr int32_t X = SurfaceSceneExtra;
constexpr SheetRegion kJobCentreOwnRegions[] = {
    {kHall, "job centre hall", SurfaceSceneBackground, {0, 0, 800, 530}, BlitOpaque},
    {kApplicantPanel, "applicant panel", SurfaceSceneButtons, {3, 5, 535, 443}, BlitKeyed},
    {kHirePressed, "hire button pressed", SurfaceSceneButtons, {0, 449, 69, 502}, BlitOpaque},
    {kScreenFrame0, "wall screen frame 1", X, ScreenFrameSource(0), BlitOpaque},
    {kScreenFrame1, "wall screen frame 2", X, ScreenFrameSource(1), BlitOpaque},
    {kScreenFrame2, "wall screen frame 3", X, ScreenFrameSource(2), BlitOpaque},
    {kScreenFrame3, "wall screen frame 4", X, ScreenFrameSource(3), BlitOpaque},
    {kScreenFrame4, "wall screen frame 5", X, ScreenFrameSource(4), BlitOpaque},
    {kScreenFrame5, "wall screen frame 6", X, ScreenFrameSource(5), BlitOpaque},
    {kScreenFrame6, "wall screen frame 7", X, ScreenFrameSource(6), BlitOpaque},
    {kScreenFrame7, "wall screen frame 8", X, ScreenFrameSource(7), BlitOpaque},
    {kBoardFrame0, "notice board frame 1", X, BoardFrameSource(0), BlitOpaque},
    {kBoardFrame1, "notice board frame 2", X, BoardFrameSource(1), BlitOpaque},
    {kBoardFrame2, "notice board frame 3", X, BoardFrameSource(2), BlitOpaque},
    {kBoardFrame3, "notice board frame 4", X, BoardFrameSource(3), BlitOpaque},
    {kBoardFrame4, "notice board frame 5", X, BoardFrameSource(4), BlitOpaque},
};
constexpr auto kJobCentreRegions = WithStaffPanelRegions(kJobCentreOwnRegions);
static_assert(RegionsInOrder(kJobCentreRegions.rows));

void DrawPicture(int32_t picture, int32_t x, int32_t y) { DrawRegion(kJobCentreRegions.rows[picture], x, y); }

constexpr int32_t kScreenX = 243, kScreenY = 172;
constexpr int32_t kBoardX = 240, kBoardY = 0;
constexpr int32_t kFramePeriod = 5;
constexpr int32_t kPanelX = 133, kPanelY = 52;
constexpr PictureButton kHireButton{HitArea{XRange{213, 275}, YRange{424, 473}}, 209, 422,
                                    &kJobCentreRegions.rows[kHirePressed]};
constexpr int32_t kJobCentreExitRoute = 22;  // the player's step out of the job centre's door

// The hall's places, tested in this order while the panel is closed: the hint beside the pointer
// (left of it at the survey board, which reaches to the screen's right edge) and, while help is
// held, at its own point; a press does the place's action with a click.
enum class HallAction { ToggleScreen, OpenApplicants, OpenSurvey };
struct HallHotspot {
  HintPlace hint;
  HallAction action;
};
constexpr TextField kSurveyHintFields[] = {MoneyField(kMarketSurveyPrice)};
constexpr HallHotspot kHallHotspots[] = {
    {HintPlace{HitArea{XRange{230, 344}, YRange{157, 266}}, kLineHintWallScreen, HintSide::Right, 282, 213},
     HallAction::ToggleScreen},
    {HintPlace{HitArea{XRange{323, 564}, YRange{192, 368}}, kLineHintApplicants, HintSide::Right, 523, 288},
     HallAction::OpenApplicants},
    {HintPlace{HitArea{XRange{610, 780}, YRange{140, 320}}, kLineHintMarketSurvey, HintSide::Left, 620, 200,
               kSurveyHintFields},
     HallAction::OpenSurvey},
};
constexpr auto kJobCentreHints = HintPlacesOf<kHallHotspots>();

// The counter and the board as the hall's picture shows them and the hire button as the
// applicants' panel does, for the data pack's check and the tests; the wall screen, whose frames
// the scene draws over the hall, for the tests.
constexpr DrawnControl kJobCentreDrawnControls[] = {
    {"the wall screen", kHallHotspots[0].hint.area},
};
constexpr PictureControl kJobCentreControls[] = {
    {"the applicants' counter", &kJobCentreRegions.rows[kHall], 0, 0, kHallHotspots[1].hint.area, false,
     PictureEdges::JoinTheRoom},
    {"the survey board", &kJobCentreRegions.rows[kHall], 0, 0, kHallHotspots[2].hint.area, false,
     PictureEdges::JoinTheRoom},
    {"the hire button", &kJobCentreRegions.rows[kApplicantPanel], kPanelX, kPanelY, kHireButton.area, false},
};

void RunHallAction(HallAction action) {
  switch (action) {
    case HallAction::ToggleScreen: g_jobCentreAnimOn = g_jobCentreAnimOn == 0 ? 1 : 0; break;
    case HallAction::OpenApplicants: g_scenePanel = 1; break;
    case HallAction::OpenSurvey: SwitchScene(SceneSurvey); break;
  }
  g_leftClick = 0;
  g_rightClick = 0;
  PlayClickSound();
}

void DrawAnimations() {
  if (g_jobCentreAnimOn == 1) {
    const int32_t f = g_sceneAnimFrame2 >= 0 && g_sceneAnimFrame2 < kScreenFrames ? g_sceneAnimFrame2 : 0;
    DrawPicture(kScreenFrame0 + f, kScreenX, kScreenY);
  }
  if (g_sceneAnimTimer2 >= kFramePeriod) {
    g_sceneAnimTimer2 = 0;
    if (++g_sceneAnimFrame2 >= kScreenFrames) g_sceneAnimFrame2 = 0;
  }
  const int32_t j = g_sceneAnimFrame >= 0 && g_sceneAnimFrame < kBoardFrames ? g_sceneAnimFrame : 0;
  DrawPicture(kBoardFrame0 + j, kBoardX, kBoardY);
  if (g_sceneAnimTimer >= kFramePeriod) {
    g_sceneAnimTimer = 0;
    if (++g_sceneAnimFrame >= kBoardFrames) g_sceneAnimFrame = 0;
  }
}

void RunApplicantPanel() {
  DrawPicture(kApplicantPanel, kPanelX, kPanelY);
  const bool free = g_subPanelOpen == 0;
  for (const PictureButton* page : {&kStaffPreviousPage, &kStaffNextPage}) {
    if (free && g_leftClick == 1 && PointerIn(page->area)) {
      DrawRegion(*page->picture, page->x, page->y);
      PlayPaperSound();  // asked for every held frame; it does not start again while it plays
    }
  }
  DrawStaffPanelTexts(g_sceneTab, StaffLayout::JobCentre);

  const int32_t tab = StaffTabUnderPointer();
  if (free && g_leftClick == 1 && tab >= 0) {
    g_sceneTab = tab;
    g_leftClick = 0;
    g_scratchB = 0;
    g_scratchC = 0;
    g_scenePage = 0;
    PlayClickSound();
  }
  if (free && PointerIn(kStaffClose.area)) {
    DrawPressedWhileHeld(kStaffClose);
    if (g_leftClick == 2) {
      g_leftClick = 0;
      g_rightClick = 0;
      g_scenePanel = 0;
      PlayClickSound();
    }
  }
  const int32_t group = g_sceneTab;
  if (free && g_leftClick == 2 && PointerIn(kStaffPreviousPage.area)) {
    g_leftClick = 0;
    PreviousStaffPage();
  }
  if (free && g_leftClick == 2 && PointerIn(kStaffNextPage.area)) {
    g_leftClick = 0;
    NextStaffPage(group, StaffFilter::Applicant);
  }

  const PagedPerson shown = FindPagedPerson(group, StaffFilter::Applicant, g_scenePage);
  g_scratchB = shown.count;
  g_scratchC = shown.candidate;
  const bool listed = StaffPersonPasses(group, g_scratchC, StaffFilter::Applicant);
  if (listed) DrawStaffCard(group, g_scratchC, g_scenePage, g_scratchB, StaffLayout::JobCentre);

  if (PointerIn(kHireButton.area)) {
    DrawPressedWhileHeld(kHireButton);
    if (free && g_leftClick == 2) {
      g_personToHire = g_scratchC;
      PlayClickSound();
      if (listed && OpenDialog(DialogHireConfirm)) {
        g_popupClick = 0;
        g_subPanelOpen = 1;
      }
      g_leftClick = 0;
    }
  }
  // The status bar below keeps its right press: its mailbox throws a letter away.
  if (free && g_rightClick == 1 && g_mouseY < kStatusBarTop) {
    g_rightClick = 0;
    g_scenePanel = 0;
    PlayClickSound();
  }
}

}  // namespace

const SceneLayout kJobCentreLayout{"Job centre",       kJobCentreSheets,        kJobCentreRegions.rows,
                                   kJobCentreControls, kJobCentreDrawnControls, kJobCentreHints};

void RunJobCentreScene() {
  if (g_sceneLoaded == 0) {
    EnterStaffScene(kJobCentreLayout);
    g_sceneAnimFrame = 0;
    g_sceneAnimFrame2 = 0;
  }
  // A hire question that went without an answer (closed by something else, or never loaded with a
  // saved game) gives the panel back; the modal lock standing in for it is waited out.
  if (g_subPanelOpen == 1 && g_openDialog == 0) g_subPanelOpen = 0;

  DrawPicture(kHall, 0, 0);
  DrawAnimations();
  if (g_showAllHints == 1) ShowHelpHints(kJobCentreHints);
  for (const HallHotspot& spot : kHallHotspots) {
    if (g_scenePanel != 0 || !PointerIn(spot.hint.area)) continue;
    ShowPlaceHint(spot.hint);
    if (g_leftClick == 1) RunHallAction(spot.action);
  }
  if (g_scenePanel == 1) RunApplicantPanel();

  if (g_rightClick == 1 && g_mouseY < kStatusBarTop && g_scenePanel == 0 && g_subPanelOpen == 0) {
    SwitchScene(SceneStreetView);
    g_figures[kPlayerFigure].streetRoute = kJobCentreExitRoute;
    g_leaveSceneRequest = 0;
    PlayClickSound();
  }
}

std::vector<FilledTextBlock> HallHintBlocks() {
  std::vector<FilledTextBlock> blocks;
  for (const HintPlace& hint : kJobCentreHints) {
    if (!hint.fields.empty()) blocks.push_back({"text\\hints.txt", hint.line, hint.line, hint.fields});
  }
  return blocks;
}
