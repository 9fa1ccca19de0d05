/*
 * Rates the current project by handing RateGameRecord the four globals below to fill, which the
 * testing room zeroes on entry beforehand.
 */
#include "testing/testing.h"

#include "development/development.h"
#include "rating/rating.h"
#include "state/records.h"

int32_t g_testScoreA = 0;
int32_t g_testScoreB = 0;
int32_t g_testScoreC = 0;
int32_t g_testRating = 0;

void PreviewGameRating() {
  RateGameRecord(g_games[g_currentGame], {g_testScoreA, g_testScoreB, g_testScoreC, g_testRating},
                 {kPreviewYearFactorRating, kPreviewYearFactorScores});
}
