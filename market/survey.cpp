// The market survey: the board of the fifteen genres; for $5,000 a genre's row counts the town's
// pedestrians who like that genre best and shows them as a bar.
#include <cstdint>

#include "clock/statements.h"
#include "engine/controls.h"
#include "engine/frame.h"
#include "engine/input.h"
#include "engine/scene_ids.h"
#include "engine/scene_values.h"
#include "engine/sound.h"
#include "engine/surfaces.h"
#include "engine/uses_from_above.h"
#include "market/market.h"
#include "office/office.h"
#include "state/genres.h"
#include "state/records.h"

namespace {

enum SurveyPicture : int32_t {
  kBoard,
  kBar,
  kRowLit,
  kLeavePressed,
};
constexpr SceneSheet kSurveySheets[] = {
    {SurfaceSceneBackground, "Grafik\\umfrage.bmp", kNoColorKey},
    {SurfaceSceneButtons, "Grafik\\umfrage B1.bmp", kKeyMagenta},
};
constexpr SheetRegion kSurveyRegions[] = {
    {kBoard, "survey board", SurfaceSceneBackground, {0, 0, 800, 600}, BlitOpaque},
    {kBar, "survey bar", SurfaceSceneButtons, {0, 0, 150, 13}, BlitKeyed},
    {kRowLit, "survey row lit", SurfaceSceneButtons, {0, 15, 67, 30}, BlitOpaque},
    {kLeavePressed, "survey leave pressed", SurfaceSceneButtons, {0, 32, 32, 52}, BlitOpaque},
};
static_assert(RegionsInOrder(kSurveyRegions));

constexpr PictureButton kLeave{HitArea{XRange{647, 680}, YRange{456, 476}}, 648, 457, &kSurveyRegions[kLeavePressed]};
constexpr PictureControl kSurveyControls[] = {
    {"the survey's leave button", &kSurveyRegions[kBoard], 0, 0, kLeave.area, false},
};

// Both ends count, so a survey looks at 96 figures and no count exceeds 96.
constexpr int32_t kFirstPedestrian = 3;
constexpr int32_t kLastPedestrian = 98;

void Leave() {
  SwitchScene(SceneJobCentre);
  PlayClickSound();
}

}  // namespace

const SceneLayout kSurveyLayout{"Market survey", kSurveySheets, kSurveyRegions, kSurveyControls};

// Genres count from 1: genre 1 gets y 138 to 154, genre 2 gets 155 to 171, so the pointer meets
// one row at most.
HitArea SurveyRow(int32_t genre) {
  return HitArea{XRange{244, 663}, YRange{138 + 17 * (genre - 1), 154 + 17 * (genre - 1)}};
}

// GenreSkill is a case of its own because its bar sits 16 pixels above GenreArcade's, 141 against
// 157, while later bars are 17 apart.
int32_t SurveyBarY(int32_t genre) { return genre == GenreSkill ? 141 : 157 + 17 * (genre - GenreArcade); }

// The division rounds down: a full count of 96 gives 15072 / 100 = 150, exactly the bar picture's
// width.
int32_t SurveyBarWidth(int32_t count) { return static_cast<int32_t>(int64_t{count} * 157 / 100); }

void RunSurveyScene() {
  if (g_sceneLoaded == 0) {
    EnterScene(kSurveyLayout);
    // Results last for one visit: loading the scene again blanks the bars.
    for (int32_t& count : g_surveyCounts) count = 0;
  }
  DrawRegion(kSurveyRegions[kBoard], 0, 0);
  const Rect& bar = kSurveyRegions[kBar].source;
  for (int32_t g = 1; g <= kSurveyGenres; ++g) {
    g_barWidth = SurveyBarWidth(g_surveyCounts[g - 1]);
    if (g_barWidth <= 0) continue;
    // bar.left is 0, so the width serves as the source's right edge; the cap keeps the blit inside
    // the bar's picture.
    const int32_t width = g_barWidth < bar.right ? g_barWidth : bar.right;
    DrawSheetRect(SurfaceSceneButtons, 505, SurveyBarY(g), {bar.left, bar.top, width, bar.bottom}, BlitKeyed);
  }
  for (int32_t g = 1; g <= kSurveyGenres; ++g) {
    if (!PointerIn(SurveyRow(g))) continue;
    DrawRegion(kSurveyRegions[kRowLit], 432, 139 + 17 * (g - 1));
    if (g_leftClick != 2) continue;
    g_leftClick = 0;
    // The money left after paying must stay above the limit, so landing exactly on it is refused;
    // 64 bits keep the subtraction from wrapping.
    if (int64_t{g_money} - kMarketSurveyPrice > kMoneyLimit) {
      AddMoney(&g_money, -kMarketSurveyPrice);
      PlayMoneySound();
      int32_t count = 0;
      for (int32_t f = kFirstPedestrian; f <= kLastPedestrian; ++f) count += g_figures[f].favouriteGenre == g;
      // The bars were drawn before this loop, so the new one appears on the next frame.
      g_surveyCounts[g - 1] = count;
    } else {
      g_openDialog = DialogNotEnoughMoney;
      g_popupClick = 0;
    }
  }
  if (HeldPicture(kLeave) && g_leftClick == 2) Leave();
  if (g_rightClick == 1 && g_mouseY < kStatusBarTop && g_scenePanel == 0 && g_subPanelOpen == 0) Leave();
}
