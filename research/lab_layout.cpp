/*
 * Builds the lab's picture table at compile time and answers lookups into it while the lab runs.
 * Fixed regions come first, then one icon per research item, then the available cells, so a
 * region's id is also its index in kRegions. Two builders walk kChainCells in the same order: one
 * lays out the regions, the other records which region holds each item's available cell. Static
 * asserts stop the build when ids and positions disagree. At run time the lab scene and its item
 * grid fetch regions, panels and the progress bar's width through the functions at the end.
 */
#include "research/lab_layout.h"

#include <array>

#include "generated/text_lines/forschung.h"
#include "research/research.h"

namespace {

// Where each panel's items have their icons and their available cells on the button sheet: the
// cell of position p at (left + step × column, top + step × row).
struct CellGrid {
  int32_t left, top, step;
};
struct ChainCells {
  // Both ends are included. Positions count from first, so item 31 in the chain 25..39 has
  // position 6.
  ResearchItemId first, last;
  CellGrid icons;
  CellGrid available;  // step 0: the items have no cells of their own
};
// The ranges must cover every research item once without overlap, because the icons, the available
// cells and their index are all filled from these rows. Items 40..44 have a row apart from 25..39,
// so their positions start again at 0 on a different part of the sheet.
constexpr ChainCells kChainCells[] = {
    {10, 24, {2, 229, 33}, {166, 228, 33}},   {25, 39, {1, 133, 32}, {0, 357, 32}},
    {40, 44, {160, 358, 32}, {0, 0, 0}},      {45, 54, {182, 1, 32}, {181, 63, 32}},
    {55, 65, {331, 228, 32}, {330, 322, 32}},
};
constexpr int32_t kIconSize = 28;
// Two pixels larger than the icon: drawn one pixel up and left of it, an overlay frames the icon
// by one pixel on each side.
constexpr int32_t kOverlaySize = 30;
// Items 40..44 have no available cells of their own: they show those of items 30, 26, 27, 28, 29.
constexpr ResearchItemId kBorrowedCells[] = {30, 26, 27, 28, 29};

// Items with an available cell of their own: every non-root of the chains but 40..44.
constexpr bool HasOwnAvailableCell(ResearchItemId item) {
  for (const ChainCells& chain : kChainCells) {
    // The strict comparison leaves out the chain's first item, which then matches no other row and
    // falls through to false.
    if (item > chain.first && item <= chain.last) return chain.available.step != 0;
  }
  return false;
}
// Adds 14 + 14 + 0 + 9 + 10 = 47 for the five rows, which fixes the size of the region table.
constexpr int32_t CountOwnAvailableCells() {
  int32_t count = 0;
  for (ResearchItemId item = kFirstResearchItem; item <= kLastResearchItem; ++item) count += HasOwnAvailableCell(item);
  return count;
}
constexpr int32_t kAvailableCellCount = CountOwnAvailableCells();
constexpr int32_t kRegionCount = kAvailableCellFirst + kAvailableCellCount;

// Positions fill rows of kGridColumns from left to right. Item 31's icon, position 6, is in column
// 1 and row 1: left 1 + 32 = 33, top 133 + 32 = 165, giving {33, 165, 61, 193}.
constexpr Rect CellAt(const CellGrid& grid, int32_t position, int32_t size) {
  const int32_t left = grid.left + grid.step * (position % kGridColumns);
  const int32_t top = grid.top + grid.step * (position / kGridColumns);
  return {left, top, left + size, top + size};
}

// The names of the item regions, "icon 10" and "available 11", kept where the table can point.
struct ItemRegionNames {
  char icon[kResearchItemCount][12] = {};
  char available[kResearchItemCount][16] = {};
};
// Writes exactly two digits, so the item must lie in 10..99. The caller's buffer must hold the
// word, a space, both digits and the closing zero: "available 11" takes 13 of its 16 bytes.
constexpr void WriteName(char* out, const char* word, int32_t item) {
  int i = 0;
  while (word[i] != 0) {
    out[i] = word[i];
    ++i;
  }
  out[i++] = ' ';
  out[i++] = static_cast<char>('0' + item / 10);
  out[i++] = static_cast<char>('0' + item % 10);
  out[i] = 0;
}
constexpr ItemRegionNames BuildNames() {
  ItemRegionNames names;
  for (int32_t i = 0; i < kResearchItemCount; ++i) {
    WriteName(names.icon[i], "icon", kFirstResearchItem + i);
    WriteName(names.available[i], "available", kFirstResearchItem + i);
  }
  return names;
}
// Needs static storage, since the regions keep pointers into these buffers.
constexpr ItemRegionNames kItemNames = BuildNames();

// The rows must stand in the order of LabPicture, because they are copied by index and looked up
// by id. The name bubble comes from SurfaceCommon, which is not among the sheets in kLabSheets.
constexpr SheetRegion kFixedRegions[] = {
    {kLabPicture, "research lab", SurfaceSceneBackground, {0, 0, 800, 530}, BlitOpaque},
    {kLabAnimationFirst + 0, "lab animation 1", SurfaceSceneExtra, {0, 0, 362, 134}, BlitOpaque},
    {kLabAnimationFirst + 1, "lab animation 2", SurfaceSceneExtra, {0, 134, 362, 268}, BlitOpaque},
    {kLabAnimationFirst + 2, "lab animation 3", SurfaceSceneExtra, {0, 268, 362, 402}, BlitOpaque},
    {kLabAnimationFirst + 3, "lab animation 4", SurfaceSceneExtra, {0, 402, 362, 536}, BlitOpaque},
    {kLabAnimationFirst + 4, "lab animation 5", SurfaceSceneExtra, {0, 536, 362, 670}, BlitOpaque},
    {kProgressBar, "research progress bar", SurfaceSceneButtons, {0, 0, 180, 21}, BlitOpaque},
    {kPanelPicture, "research panel", SurfaceSceneButtons, {495, 0, 891, 456}, BlitKeyed},
    {kAreaBubble, "research area bubble", SurfaceSceneButtons, {0, 453, 214, 506}, BlitKeyed},
    {kStartAbortPressed, "start or abort pressed", SurfaceSceneButtons, {67, 326, 247, 347}, BlitOpaque},
    {kMinusPressed, "rate minus pressed", SurfaceSceneButtons, {31, 326, 46, 341}, BlitKeyed},
    {kPlusPressed, "rate plus pressed", SurfaceSceneButtons, {51, 326, 66, 341}, BlitKeyed},
    {kPage1TabPressed, "page 1 tab pressed", SurfaceSceneButtons, {248, 326, 266, 346}, BlitKeyed},
    {kPage2TabPressed, "page 2 tab pressed", SurfaceSceneButtons, {267, 326, 285, 346}, BlitKeyed},
    {kPage1Tab, "page 1 tab", SurfaceSceneButtons, {220, 440, 252, 474}, BlitKeyed},
    {kPage2Tab, "page 2 tab", SurfaceSceneButtons, {254, 440, 286, 474}, BlitKeyed},
    {kClosePressed, "research close pressed", SurfaceSceneButtons, {340, 82, 375, 104}, BlitOpaque},
    {kLockOverlay, "research lock", SurfaceSceneButtons, {0, 326, 30, 356}, BlitKeyed},
    {kHighlightFirst + 0, "highlight 1", SurfaceSceneButtons, {159, 196, 189, 226}, BlitKeyed},
    {kHighlightFirst + 1, "highlight 2", SurfaceSceneButtons, {190, 196, 220, 226}, BlitKeyed},
    {kHighlightFirst + 2, "highlight 3", SurfaceSceneButtons, {221, 196, 251, 226}, BlitKeyed},
    {kHighlightFirst + 3, "highlight 4", SurfaceSceneButtons, {252, 196, 282, 226}, BlitKeyed},
    {kHighlightFirst + 4, "highlight 5", SurfaceSceneButtons, {283, 196, 313, 226}, BlitKeyed},
    {kHighlightFirst + 5, "highlight 6", SurfaceSceneButtons, {314, 196, 344, 226}, BlitKeyed},
    {kHighlightFirst + 6, "highlight 7", SurfaceSceneButtons, {345, 196, 375, 226}, BlitKeyed},
    {kNameBubble, "name bubble", SurfaceCommon, {0, 624, 208, 651}, BlitKeyed},
};
static_assert(RegionsInOrder(kFixedRegions));
// BuildRegions copies exactly kItemIconFirst rows, so a picture added to the enum needs its row
// here as well.
static_assert(std::size(kFixedRegions) == kItemIconFirst);

constexpr std::array<SheetRegion, kRegionCount> BuildRegions() {
  std::array<SheetRegion, kRegionCount> regions{};
  for (int32_t i = 0; i < kItemIconFirst; ++i) regions[i] = kFixedRegions[i];
  // Available cells are packed without gaps, so their ids cannot be worked out from the item
  // number. BuildAvailableIndex must count through the same chains with the same test to arrive at
  // the same ids.
  int32_t nextAvailable = kAvailableCellFirst;
  for (const ChainCells& chain : kChainCells) {
    for (ResearchItemId item = chain.first; item <= chain.last; ++item) {
      const int32_t position = item - chain.first;
      const int32_t index = item - kFirstResearchItem;
      regions[kItemIconFirst + index] = {kItemIconFirst + index, kItemNames.icon[index], SurfaceSceneButtons,
                                         CellAt(chain.icons, position, kIconSize), BlitOpaque};
      if (!HasOwnAvailableCell(item)) continue;
      regions[nextAvailable] = {nextAvailable, kItemNames.available[index], SurfaceSceneButtons,
                                CellAt(chain.available, position, kOverlaySize), BlitKeyed};
      ++nextAvailable;
    }
  }
  return regions;
}
constexpr std::array<SheetRegion, kRegionCount> kRegions = BuildRegions();

// Also catches slots that no chain filled: these keep id 0 and fail the comparison.
constexpr bool AllInOrder() {
  for (int32_t i = 0; i < kRegionCount; ++i) {
    if (kRegions[i].id != i || kRegions[i].name == nullptr) return false;
  }
  return true;
}
static_assert(AllInOrder());

// The region of each item's own available cell, -1 for none.
constexpr std::array<int32_t, kResearchItemCount> BuildAvailableIndex() {
  std::array<int32_t, kResearchItemCount> index{};
  int32_t next = kAvailableCellFirst;
  for (const ChainCells& chain : kChainCells) {
    for (ResearchItemId item = chain.first; item <= chain.last; ++item) {
      // The counter moves only for items with a cell of their own: item 11 gets
      // kAvailableCellFirst, and item 26 gets kAvailableCellFirst + 14.
      index[item - kFirstResearchItem] = HasOwnAvailableCell(item) ? next++ : -1;
    }
  }
  // Must follow the loop above, which sets items 40..44 to -1 and fills the entries borrowed here.
  // Item 40 takes the region of item 30, item 41 that of item 26.
  for (int32_t i = 0; i < 5; ++i) index[40 + i - kFirstResearchItem] = index[kBorrowedCells[i] - kFirstResearchItem];
  return index;
}
constexpr std::array<int32_t, kResearchItemCount> kAvailableIndex = BuildAvailableIndex();

// Only the button sheet has a colour key here; the regions taken from the other two are all drawn
// opaque.
constexpr SceneSheet kLabSheets[] = {
    {SurfaceSceneBackground, "Grafik\\forschung.bmp", kNoColorKey},
    {SurfaceSceneButtons, "Grafik\\forschung B1.bmp", kKeyMagenta},
    {SurfaceSceneExtra, "Grafik\\forschung a.bmp", kNoColorKey},
};

// Both pages of group A carry the same bar range, 26..44, so the progress bar stays visible on
// either page whichever of them holds the running item.
constexpr LabPanel kPanels[] = {
    {ResearchPanelGroupA, 25, 39, kLineResearchProgrammingHeading, 345, 69, 26, 44},
    {ResearchPanelGroupB, 45, 54, kLineResearchGraphicsHeading, 390, 69, 46, 54},
    {ResearchPanelGroupC, 55, 65, kLineResearchSoundHeading, 387, 69, 56, 65},
    {ResearchPanelGenres, 10, 24, kLineResearchGenresHeading, 385, 69, 11, 24},
    {ResearchPanelGroupAPage2, 40, 44, kLineResearchProgrammingHeading, 345, 69, 26, 44},
};

// The areas as the lab's picture shows them and the controls as an open panel's does, for the
// data pack's check and the tests.
constexpr const SheetRegion* kRoom = &kRegions[kLabPicture];
constexpr const SheetRegion* kPanel = &kRegions[kPanelPicture];
// The hit areas are in screen coordinates, so each row also gives the screen position of its
// picture's top-left corner. The page tabs are matched with their own pictures, which are drawn
// over the panel.
constexpr PictureControl kLabControls[] = {
    {"the genre shelf", kRoom, 0, 0, kLabAreas[0], false, PictureEdges::JoinTheRoom},
    {"the code desk", kRoom, 0, 0, kLabAreas[1], false, PictureEdges::JoinTheRoom},
    {"the graphics studio", kRoom, 0, 0, kLabAreas[2], false, PictureEdges::JoinTheRoom},
    {"the sound booth", kRoom, 0, 0, kLabAreas[3], false, PictureEdges::JoinTheRoom},
    {"the panel's start or abort", kPanel, kLabPanelX, kLabPanelY, kStartAbortArea, false},
    {"the panel's rate minus", kPanel, kLabPanelX, kLabPanelY, kRateMinusArea, false},
    {"the panel's rate plus", kPanel, kLabPanelX, kLabPanelY, kRatePlusArea, false},
    {"the panel's close", kPanel, kLabPanelX, kLabPanelY, kCloseArea, false},
    {"the panel's page 1 tab", &kRegions[kPage1Tab], kPageTabX, kPage1TabY, kPageTabAreas[0], false},
    {"the panel's page 2 tab", &kRegions[kPage2Tab], kPageTabX, kPage2TabY, kPageTabAreas[1], false},
};

}  // namespace

const SceneLayout kResearchLabLayout = {"Research", kLabSheets, kRegions, kLabControls, {}, kLabHints};

// Does no range check: callers keep frame numbers within their run of regions before adding them
// to a first id.
const SheetRegion& LabRegion(int32_t picture) { return kRegions[picture]; }

// The item must be a research item, as nothing is checked here.
const SheetRegion& ResearchItemIcon(ResearchItemId item) {
  return kRegions[kItemIconFirst + item - kFirstResearchItem];
}

const SheetRegion* ResearchAvailableCell(ResearchItemId item) {
  // Has to come before the lookup, since an item outside the chains would index past the table.
  if (!FindResearchItem(item)) return nullptr;
  const int32_t index = kAvailableIndex[item - kFirstResearchItem];
  return index < 0 ? nullptr : &kRegions[index];
}

// The overview has no row, so a null result also tells the scene that no panel is open.
const LabPanel* FindLabPanel(int32_t panel) {
  for (const LabPanel& row : kPanels) {
    if (row.panel == panel) return &row;
  }
  return nullptr;
}

int32_t ResearchBarWidth() {
  const int64_t price = ResearchPrice(g_researchItems[0]);
  // Keeps the division below from dividing by zero.
  if (price <= 0) return 0;
  // In 64 bits: a stored remainder may lie anywhere in the 32-bit range.
  const int64_t width = (price - g_researchRemaining[0]) * 180 / price;
  // With a price of 900 and 600 left, (900 - 600) * 180 / 900 gives 60 pixels. A remainder above
  // the price would give a negative width and becomes 0; a negative remainder would exceed the bar
  // and becomes 180.
  return static_cast<int32_t>(width < 0 ? 0 : width > 180 ? 180 : width);
}
