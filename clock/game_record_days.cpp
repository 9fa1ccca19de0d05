/*
 * Ages the finished games by a day, charges the current project for its day of development and
 * marks it when its time is up. At a month start the month's units and revenue move to last month
 * before the charts are ranked. Time-up sets just the stage and g_projectState here; the daily
 * events, which run later in the same day change, recognise that pair, rate the game and post the
 * letter.
 */
#include "clock/game_record_days.h"

#include <cstdint>

#include "clock/calendar.h"
#include "clock/clock.h"
#include "clock/statements.h"
#include "clock/uses_from_above.h"
#include "engine/frame.h"
#include "engine/random.h"
#include "engine/scene_ids.h"
#include "engine/scene_values.h"
#include "state/market_rules.h"
#include "state/records.h"

namespace {

// A count of days that a damaged save may hold at the top of the range stays there.
void CountDay(int32_t& days) {
  if (days < INT32_MAX) ++days;
}

constexpr int32_t kExtraDailyCost = 50;
constexpr int32_t kLevelOptionDailyCost[3] = {100, 200, 300};

void KeepMarketDays(GameRecord& game) {
  if (game.stage != GameStageFinished) return;
  if (game.daysFinishedCapped < kFreshAppealDays) ++game.daysFinishedCapped;
  CountDay(game.daysFinished);
  // The capped count stays at kFreshAppealDays once it gets there, so from that day on the appeal
  // loses 0 or 1 a day until it reaches 0.
  if (game.appeal > 0 && game.daysFinishedCapped == kFreshAppealDays) {
    game.appeal -= GameRand() % 2;
    if (game.appeal < 0) game.appeal = 0;
  }
}

// The extras and the level option cost their price every day of development.
void ChargeProjectDay(GameRecord& project) {
  // Each charge goes both to the company's account and to the project's own total. Two extras and
  // the third level option cost 2 * 50 + 300 = 400 a day.
  for (int32_t extra : project.extras) {
    if (extra != 1) continue;
    BookExpense(AccountDevelopmentOptions, kExtraDailyCost);
    AddMoney(&project.extrasCost, kExtraDailyCost);
  }
  for (int i = 0; i < 3; ++i) {
    if (project.levelOptions[i] != 1) continue;
    BookExpense(AccountDevelopmentOptions, kLevelOptionDailyCost[i]);
    AddMoney(&project.levelOptionsCost, kLevelOptionDailyCost[i]);
  }
  // In any other duration mode the days left stand still, while the days in development go on
  // counting.
  if (g_developmentDurationMode == 0) --project.daysLeft;
  CountDay(project.daysInDevelopment);
}

}  // namespace

void UpdateGameRecordsDaily() {
  const bool monthStart = IsMonthStart(g_dayOfYear);
  for (int i = 0; i < kGameSlotCount; ++i) {
    GameRecord& game = g_games[i];
    if (monthStart) {
      game.unitsLastMonth = game.unitsThisMonth;
      game.unitsThisMonth = 0;
      game.revenueLastMonth = game.revenueThisMonth;
      game.revenueThisMonth = 0;
    }
    KeepMarketDays(game);
  }
  if (monthStart) {
    RankMonthlyUnitsChart();
    RankMonthlyRevenueChart();
  }

  GameRecord& project = g_games[g_currentGame];
  // Charged before the time-up test, so a project with 1 day left pays for that day, drops to 0
  // and can end in the same call.
  if (project.stage == GameStageInDevelopment && project.daysLeft >= 1) ChargeProjectDay(project);
  // Time up: only with the base block done; until then the project waits at 0 days, uncharged.
  if (project.daysLeft == 0 && project.taskDone[0] == 1 && project.stage == GameStageInDevelopment &&
      g_developmentDurationMode == 0) {
    project.stage = GameStageFinished;
    g_projectState = ProjectTimeUp;
    ReturnToDevelopmentAtProjectEnd();
  }
}

void CountDownMarketingDays() {
  for (int i = 0; i < kGameSlotCount; ++i) {
    for (int32_t& days : g_games[i].adDays) {
      if (days >= 1) --days;
    }
  }
}

void ReturnToDevelopmentAtProjectEnd() {
  // The carried block goes back whatever the scene; the panel and desk are reset just in the two
  // scenes tested below.
  ReturnCarriedBlockAtProjectEnd();
  if (g_sceneId != SceneDevelopment && g_sceneId != SceneGameTesting) return;
  g_scenePanel = 0;
  g_devDeskBlocked = 0;
  if (g_sceneId == SceneGameTesting) SwitchScene(SceneDevelopment);
}
