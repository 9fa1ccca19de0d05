#include "rivals/awards.h"

#include "clock/clock.h"
#include "engine/colours.h"
#include "engine/controls.h"
#include "engine/input.h"
#include "engine/scene_values.h"
#include "engine/surfaces.h"
#include "engine/textblock.h"
#include "engine/uses_from_above.h"
#include "market/uses_from_above.h"
#include "rivals/titles.h"
#include "state/missions.h"
#include "state/records.h"

int32_t g_awardWinners[3] = {-1, -1, -1};
int32_t g_awardBestScore = 0;

namespace {

enum AwardsPicture : int32_t { kAwardsPanel };
constexpr SheetRegion kAwardsRegions[] = {
    {kAwardsPanel, "awards panel", SurfaceCommon, {786, 486, 1200, 768}, BlitOpaque},
};
static_assert(RegionsInOrder(kAwardsRegions));
constexpr int32_t kPanelX = 184, kPanelY = 50;
constexpr HitArea kCloseBox{XRange{571, 591}, YRange{52, 72}};
constexpr PictureControl kAwardsControls[] = {
    {"the awards' close box", &kAwardsRegions[kAwardsPanel], kPanelX, kPanelY, kCloseBox, false},
};

constexpr int32_t kTitleX = 351;
constexpr int32_t kPlaceY[3] = {201, 241, 281};
constexpr int32_t kAwardMissionFirst = 8;
constexpr int32_t kAwardMissionTriple = 14;

// A player's place counts for the award missions.
void FlagPlayerPlace(int32_t place) {
  if (place == 0 && g_mission == kAwardMissionFirst) g_awardGoalFlags[3] = 1;
  if (g_mission == kAwardMissionTriple) g_awardGoalFlags[place] = 1;
}

// A place's game, drawn while the panel shows; the player's place counts either way.
void DrawPlace(int32_t place, const GameRecord& game, bool shown) {
  if (game.owner == OwnerPlayer) {
    FlagPlayerPlace(place);
    if (!shown) return;
    TextBlock text(kPlayerRowOnBoard, RivalTitleStyleIn(g_sceneId, g_nameTextColour).font);
    text.Title(kTitleX, kPlaceY[place], game.title);
  } else if (!shown) {
    return;
  } else if (game.owner == OwnerRival1 || game.owner == OwnerRival2) {
    DrawRivalGameTitle(game.rivalTitleIndex, kTitleX, kPlaceY[place], game.genre);
  }
}

}  // namespace

const SceneLayout kAwardsLayout{"Year's awards", {}, kAwardsRegions, kAwardsControls};

void ChooseAwardWinners(int32_t year) {
  for (int32_t& winner : g_awardWinners) {
    winner = -1;
    g_awardBestScore = 0;
    for (int32_t i = 0; i < kGameSlotCount; ++i) {
      const GameRecord& game = g_games[i];
      if (game.rating > g_awardBestScore && game.releaseYear == year && game.awardMark == 0) {
        winner = i;
        g_awardBestScore = game.rating;
      }
    }
    if (winner >= 0) g_games[winner].awardMark = 1;
  }
}

void ClearAwardMarks() {
  for (int32_t winner : g_awardWinners) {
    if (winner >= 0) g_games[winner].awardMark = 0;
  }
}

void UpdateYearAwardsPopup() {
  if (g_awardYear < 1) return;
  // A dialog open at the year's end (or opened behind the popup) keeps its action: the awards wait
  // until it is closed.
  if (g_openDialog >= 1 && g_openDialog < DialogModalLock) return;
  g_openDialog = DialogModalLock;
  g_nameTextColour = 1;
  // The month's statement, which opens at the same month start, is read first: the panel waits
  // behind it instead of covering it, and the places count from the first frame all the same.
  const bool shown = g_showClosedStatement != 1 && g_showRunningStatement != 1;
  if (shown) DrawRegion(kAwardsRegions[kAwardsPanel], kPanelX, kPanelY);
  ChooseAwardWinners(g_awardYear);
  for (int32_t place = 0; place < 3; ++place) {
    if (g_awardWinners[place] >= 0) DrawPlace(place, g_games[g_awardWinners[place]], shown);
  }
  if (shown && g_popupClick == 1 && PointerIn(kCloseBox)) {
    g_popupClick = 0;
    g_openDialog = DialogNone;
    g_awardYear = 0;
  }
  ClearAwardMarks();
}
