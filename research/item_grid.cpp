// The item grid of a lab panel: which items are researched, locked, available or chosen, their
// names under the pointer, and the choice of slot 0's next research.
#include <algorithm>

#include "engine/colours.h"
#include "engine/input.h"
#include "engine/scene_values.h"
#include "engine/sound.h"
#include "engine/surfaces.h"
#include "engine/text.h"
#include "engine/textblock.h"
#include "research/lab_layout.h"
#include "research/research.h"
#include "research/research_items.h"

namespace {

constexpr int32_t kMaxPositions = 15;

struct GridPoint {
  int32_t column, row;
  int32_t iconX() const { return kGridIconX + kGridPitch * column; }
  int32_t iconY() const { return kGridIconY + kGridPitch * row; }
  int32_t overlayX() const { return iconX() - 1; }
  int32_t overlayY() const { return iconY() - 1; }
};
GridPoint PointOf(int32_t position) { return {position % kGridColumns, position / kGridColumns}; }

// Slot 0's highlight: a new frame once the timer has passed 9, round from 1 to 7; frames 0 and 8
// draw nothing, so right after entry nothing blinks until the timer first passes 9.
void RunHighlight(const LabPanel& panel) {
  if (g_researchBlinkFrame > 7) g_researchBlinkFrame = 1;
  if (g_researchBlinkTimer > 9) {
    g_researchBlinkTimer = 0;
    ++g_researchBlinkFrame;
  }
  const ResearchItemId chosen = g_researchItems[0];
  if (chosen < panel.first || chosen > panel.last) return;
  if (g_researchBlinkFrame < 1 || g_researchBlinkFrame > 7) return;
  const GridPoint at = PointOf(chosen - panel.first);
  DrawRegion(LabRegion(kHighlightFirst + g_researchBlinkFrame - 1), at.overlayX(), at.overlayY());
}

// An item's name below and right of the pointer, black and then white one pixel right and down,
// in a bubble as wide as the name needs: the bubble picture twice, the second copy as far right as
// needed, and the whole kept left of the panel's right edge, near which the pointer may stand.
void DrawName(const char* name) {
  constexpr int32_t kPanelRight = 590, kPadding = 6;
  const SheetRegion& bubble = LabRegion(kNameBubble);
  const int32_t bubbleWidth = bubble.source.right - bubble.source.left;
  const int32_t width =
      std::max(bubbleWidth, MeasureText(g_fontArial16Heavy, name, DrawnLineLength(name)) + 2 * kPadding);
  const int32_t left = std::min(g_mouseX + 30, kPanelRight - width), top = g_mouseY + 30;
  DrawRegion(bubble, left, top);
  DrawRegion(bubble, left + width - bubbleWidth, top);
  TextBlock text(kBlack, g_fontArial16Heavy);
  text.Line(left + 5, top + 5, name);
  text.Colour(kWhite);
  text.Line(left + 6, top + 6, name);
}

// Under the pointer, once its gate year has passed: a press chooses an available item while
// nothing runs, with its whole price to pay; the name shows in a bubble beside the pointer.
void RunHover(const LabPanel& panel, int32_t positions) {
  for (int32_t position = 0; position < positions; ++position) {
    const ResearchItemId item = panel.first + position;
    const GridPoint at = PointOf(position);
    if (!ResearchNameShown(item) || !PointerIn(GridHitArea(at.column, at.row))) continue;
    if (g_leftClick == 1 && ResearchItemAvailable(item) && g_researchActive[0] == 0) {
      PlayClickSound();
      g_leftClick = 0;
      g_researchItems[0] = item;
      g_researchRemaining[0] = ResearchPrice(item);
    }
    DrawName(g_textLines[position + 1]);
  }
}

}  // namespace

void RunResearchItemGrid(const LabPanel& panel) {
  const int32_t positions = panel.last - panel.first + 1;
  for (int32_t position = 0; position < positions; ++position) {
    const GridPoint at = PointOf(position);
    DrawRegion(ResearchItemIcon(panel.first + position), at.iconX(), at.iconY());
  }
  // A locked item keeps its icon, dimmed, with the lock's small padlock in a corner of it.
  for (int32_t position = 0; position < positions; ++position) {
    const GridPoint at = PointOf(position);
    if (!ResearchItemLocked(panel.first + position)) continue;
    ShadeBackBufferRect({at.iconX(), at.iconY(), at.iconX() + kGridIconSide, at.iconY() + kGridIconSide});
    DrawRegion(LabRegion(kLockOverlay), at.overlayX(), at.overlayY());
  }
  for (int32_t position = 0; position < positions; ++position) {
    const ResearchItemId item = panel.first + position;
    const SheetRegion* cell = ResearchAvailableCell(item);
    const GridPoint at = PointOf(position);
    if (cell && ResearchItemAvailable(item)) DrawRegion(*cell, at.overlayX(), at.overlayY());
  }
  RunHighlight(panel);
  OpenTextFile("text\\sonstiges.txt");
  SkipTextLines(FindResearchItem(panel.first)->nameLine);
  for (int32_t position = 0; position < positions && position < kMaxPositions; ++position) {
    ReadTextLine(g_textLines[position + 1]);
  }
  CloseTextFile();
  RunHover(panel, positions);
}
