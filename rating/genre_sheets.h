#pragma once

// The screenshot sheets of the main genres 1..15: 25 pictures of a game of the genre each, the
// higher the number the later the technique, drawn by the game-testing room (and by the magazine's
// review) with a finished game's or a preview's cell. Each sheet has its table of the control kit.
#include <cstdint>

#include "engine/controls.h"
#include "rating/rating_tables.h"

// Picture 1..25 of a genre sheet: 5 columns and 5 rows of 196 x 161 pixels, one pixel apart, from
// (1, 1), numbered row by row; kScreenshotCellRegions[cell - 1], copied opaque from the sheet in
// SurfaceSceneButtons.
extern const SheetRegion kScreenshotCellRegions[kScreenshotCells];
// The region of picture 1..25; nullptr outside.
const SheetRegion* ScreenshotCellRegion(int32_t cell);

// The table of a main genre's sheet: the sheet into SurfaceSceneButtons and its 25 pictures;
// kGenreSheetLayouts[genre - 1].
extern const SceneLayout kGenreSheetLayouts[kRatedGenreCount];
// The table of a main genre 1..15; nullptr for any other genre, which has no screenshots.
const SceneLayout* GenreSheetLayout(int32_t genre);
