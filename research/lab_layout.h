#pragma once

// The laboratory's table: its three sheets and every region it draws from them, the five panels
// with the items each shows, and the places of the panels' controls. The lab scene and its item
// grids draw from here, and the data-pack test reads the same table.
#include <array>
#include <cstdint>

#include "engine/controls.h"
#include "research/research_items.h"

// The meaning of g_scenePanel in the lab.
enum ResearchPanel : int32_t {
  ResearchPanelOverview = 0,
  ResearchPanelGroupA = 1,
  ResearchPanelGroupB = 2,
  ResearchPanelGroupC = 3,
  ResearchPanelGenres = 4,
  ResearchPanelGroupAPage2 = 5,
};

// The regions of the table, in its order; the icons and the available cells follow the last one.
enum LabPicture : int32_t {
  kLabPicture,
  kLabAnimationFirst,  // five frames of the lab's animation
  kProgressBar = kLabAnimationFirst + 5,
  kPanelPicture,
  kAreaBubble,
  kStartAbortPressed,
  kMinusPressed,
  kPlusPressed,
  kPage1TabPressed,
  kPage2TabPressed,
  kPage1Tab,
  kPage2Tab,
  kClosePressed,
  kLockOverlay,
  kHighlightFirst,  // seven frames of the chosen item's highlight
  kNameBubble = kHighlightFirst + 7,
  kItemIconFirst,  // one icon for each item 10..65
  kAvailableCellFirst = kItemIconFirst + kResearchItemCount,
};

extern const SceneLayout kResearchLabLayout;
const SheetRegion& LabRegion(int32_t picture);
// The item's icon; the cell drawn over an item that can be chosen (nullptr for a root, which is
// never available).
const SheetRegion& ResearchItemIcon(ResearchItemId item);
const SheetRegion* ResearchAvailableCell(ResearchItemId item);

// A panel of the lab: the items of its grid, its heading (a line of text\forschung.txt at a
// point), and the items whose running research draws the progress bar (its chain, root apart).
struct LabPanel {
  int32_t panel;
  ResearchItemId first, last;
  int32_t headingLine, headingX, headingY;
  ResearchItemId barFirst, barLast;
};
// The panel of g_scenePanel 1..5; nullptr for the overview or any other value.
const LabPanel* FindLabPanel(int32_t panel);

// The grid, the same in every panel: position p of a panel stands in column p % 5 and row p / 5.
constexpr int32_t kGridColumns = 5;
constexpr int32_t kGridPitch = 32;
constexpr int32_t kGridIconX = 342, kGridIconY = 130;  // the overlays one pixel up and left
constexpr int32_t kGridIconSide = 28;
constexpr HitArea GridHitArea(int32_t column, int32_t row) {
  return HitArea{XRange{340 + kGridPitch * column, 371 + kGridPitch * column},
                 YRange{128 + kGridPitch * row, 159 + kGridPitch * row}};
}

// The lab's four areas, tested in this order: the genres' shelf, and the desks of groups A, B and C.
constexpr int32_t kLabAreaCount = 4;
constexpr HitArea kLabAreas[kLabAreaCount] = {
    HitArea{XRange{136, 203}, YRange{274, 339}},
    HitArea{XRange{512, 679}, YRange{320, 507}},
    HitArea{XRange{715, 800}, YRange{275, 359}},
    HitArea{XRange{303, 388}, YRange{217, 289}},
};
// The areas' hints (research.cpp's table), for the lab's layout.
extern const std::array<HintPlace, kLabAreaCount> kLabHints;
// An open panel's picture, its top-left on the screen.
constexpr int32_t kLabPanelX = 202, kLabPanelY = 35;
// The controls of an open panel: the start-or-abort field, the rate's minus and plus, the close
// button and group A's two page tabs.
constexpr HitArea kStartAbortArea{XRange{322, 501}, YRange{299, 319}};
constexpr HitArea kRateMinusArea{XRange{503, 518}, YRange{251, 266}};
constexpr HitArea kRatePlusArea{XRange{523, 538}, YRange{251, 266}};
constexpr HitArea kCloseArea{XRange{553, 584}, YRange{451, 470}};
// Group A's page tabs: their pictures' top-left corners (the tab itself 6 pixels in) and areas.
constexpr int32_t kPageTabX = 312, kPage1TabY = 123, kPage2TabY = 198;
constexpr HitArea kPageTabAreas[] = {
    HitArea{XRange{317, 335}, YRange{127, 147}},
    HitArea{XRange{317, 335}, YRange{202, 222}},
};

// The progress bar's width for slot 0's item and remainder: the part paid of its price, in the 180
// pixels of the bar's cell; 0 for an item without a price.
int32_t ResearchBarWidth();

// The item grid of an open panel, drawn after its controls: icons, locks, available cells and the
// chosen item's highlight, then the name of the item under the pointer, where a press on an
// available item chooses it for slot 0.
void RunResearchItemGrid(const LabPanel& panel);
