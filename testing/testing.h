#pragma once

// The game-testing room and the preview rating of the game in development.
#include <cstdint>

#include "development/uses_from_above.h"
#include "rating/rating_tables.h"

// The preview rating: sub-scores A, B, C and the overall rating.
extern int32_t g_testScoreA;
extern int32_t g_testScoreB;
extern int32_t g_testScoreC;
extern int32_t g_testRating;

// Rates the project's record (g_games[g_currentGame]) into the four preview values with the
// preview's year factors, writing nothing else. The caller sets the four values to 0 first.
void PreviewGameRating();

// The screenshot cells of the testing room by the preview's sub-score B. Unlike a finished game's,
// 1988 shows cells 9 and 10 at its top, and in 1997 a B of 95 draws cell 18 and then 19 over it.
extern const ScreenshotTable kPreviewScreenshotRanges;

// The pair of verdict lines (1..9) a score selects: 0..10 the first, each ten more the next, 81
// and above the ninth; none (0) for a negative score.
int32_t VerdictPairOf(int32_t score);

// The testing room: the report's screenshot and verdicts from a preview made at each entry; a
// right press above the status bar goes back to the development room.
void RunGameTestingScene();
// The room's table of sheets and regions (engine/controls.h).
struct SceneLayout;
extern const SceneLayout kTestingLayout;

// The development room's way in, UpdateTestingRoomEntry, is declared with the development room's
// services.
