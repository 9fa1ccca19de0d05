#pragma once

// What the clock's code (status bar, calendar and day change, events and letters, bookkeeping, bank)
// uses of the subsystems above it. Each value and function is declared here, below its owner, and
// defined in its owner's folder, whose header includes this file: a subsystem that needs something
// of a later one declares it in its own uses_from_above.h.
#include <cstdint>

#include "state/uses_from_above.h"

// The street (street/street.h): the figures snapped to the 32-pixel grid with the walking step of
// the normal or of the fast speed; whoever changes the speed calls the matching one.
void SetFigureStepNormal();
void SetFigureStepFast();

// The dialogs (dialogs/dialogs.h): a saved value that nothing reads any more; the project's end still
// clears it. The pin-board notice, drawn every frame while g_pinBoardLine is above 0.
extern int32_t g_devDeskBlocked;
void UpdatePinBoardPopup();

// Development (development/development.h): the state of the player's project, in g_projectState.
enum ProjectState : int32_t {
  ProjectNone = 0,
  ProjectConceptOnDesk = 1,
  ProjectInDevelopment = 2,
  ProjectTimeUp = 3,      // its fixed days ran out; rated later the same day change
  ProjectFinished = 4,    // rated and waiting on the desk
  ProjectHandedOver = 5,  // the finished game taken from the desk; ProjectNone follows at once
};
constexpr int32_t kLastProjectState = ProjectHandedOver;
extern int32_t g_projectState;
// 0 a fixed number of days, 1 until every task is done.
extern int32_t g_developmentDurationMode;
// 1 while the finished game waits on the desk: the status bar's buttons do nothing.
extern int32_t g_hudButtonsLocked;
// Development (development/estimate.h): the days the employed staff still need for the open cells
// of their schedules, the longest of them (0 when nobody has any), written into g_estimatedDaysLeft
// (not saved) by EstimateProjectDaysLeft.
extern int32_t g_estimatedDaysLeft;
void EstimateProjectDaysLeft();
// Development (development/project_end.h): when a day step ends the project while the development
// room is shown, a task block or the base block in the hand is settled there.
void ReturnCarriedBlockAtProjectEnd();

// The rating (rating/rating.h): rates the project's game record (g_games[g_currentGame]) once,
// when its development ends.
void RateFinishedGame();

// The market (market/market.h, market/charts.h): the magazine issue's first lines, and the two
// monthly charts built at each month start from the month that has just ended (the five game
// records with the most units, and with the most revenue, sold last month).
extern int32_t g_magazineNewsLines[2];
extern int32_t g_magazineArticleLine;
void RankMonthlyUnitsChart();
void RankMonthlyRevenueChart();

// The rivals (rivals/rivals.h, rivals/licence_info.h, rivals/awards.h): the result of the month's
// licence auction (the owner of the winner, 0 none); the line of text\lizenzen.txt with the name of
// licence 1..116 (its second line follows) and its stars 1..7; and, every frame after the clock,
// the year-end awards of the year in g_awardYear while it is 1 or more.
extern int32_t g_auctionResult;
int32_t LicenceNameLine(int32_t licenceId);
int32_t LicenceStars(int32_t licenceId);
void UpdateYearAwardsPopup();

// Research (research/research.h): per research slot, the completion notice, the daily instalment
// and the dollars still to pay.
extern int32_t g_researchDoneFlags[4];
extern int32_t g_researchDailyRates[4];
extern int32_t g_researchRemaining[4];
