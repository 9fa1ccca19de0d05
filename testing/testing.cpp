#include "testing/testing.h"

#include "engine/frame.h"

namespace {

// The testing room's cells follow the finished games' ranges but for two years: 1988 shows its
// cells in plain order (9 and 10 at the top), and in 1997 cell 18 reaches up to 95, where cell 19
// starts, so that a B of 95 draws both.
ScreenshotTable MakePreviewScreenshotRanges() {
  ScreenshotTable rows = kScreenshotRanges;
  ScreenshotRow& row1988 = rows[1988 - kFirstScreenshotYear];
  for (int k = 0; k < row1988.count; ++k) row1988.ranges[k].cell = k + 1;
  rows[1997 - kFirstScreenshotYear].ranges[17].high = 95;
  return rows;
}

}  // namespace

// Built from a table that is initialised before any code runs.
const ScreenshotTable kPreviewScreenshotRanges = MakePreviewScreenshotRanges();

// Still to come: the room itself. Until then it shows its name and a right press leaves it.
void RunGameTestingScene() { RunPlaceholderScene("Game testing", SceneDevelopment); }
