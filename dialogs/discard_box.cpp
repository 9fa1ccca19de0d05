// The office's discard box (36): a notice with six slots; OK destroys what lies in them.
#include "dialogs/discard_box.h"

#include "dialogs/confirmations.h"
#include "dialogs/dialog_kit.h"
#include "dialogs/dialogs.h"
#include "engine/controls.h"
#include "engine/input.h"
#include "engine/pointer.h"
#include "state/records.h"

int32_t g_discardBoxFirstKind = 0;
int32_t g_discardBoxFirstValue = 0;
int32_t g_discardBoxKinds[kDiscardBoxUnsavedSlots] = {};
int32_t g_discardBoxValues[kDiscardBoxUnsavedSlots] = {};

namespace {

enum DiscardBoxPicture : int32_t { kSlotPicture };
constexpr SheetRegion kDiscardBoxRegions[] = {
    {kSlotPicture, "discard-box slot", SurfaceCommon, {0, 573, 50, 623}, BlitOpaque},
};
static_assert(RegionsInOrder(kDiscardBoxRegions));

struct SlotPlace {
  HitArea hit;
  int32_t x, y;  // the slot picture; the icon lies 13 pixels further right and down
};

const SlotPlace kSlots[kDiscardBoxSlots] = {
    {HitArea{XRange{317, 368}, YRange{159, 209}}, 320, 162}, {HitArea{XRange{372, 422}, YRange{159, 209}}, 375, 162},
    {HitArea{XRange{427, 477}, YRange{159, 209}}, 430, 162}, {HitArea{XRange{317, 368}, YRange{214, 264}}, 320, 217},
    {HitArea{XRange{372, 422}, YRange{214, 264}}, 375, 217}, {HitArea{XRange{427, 477}, YRange{214, 264}}, 430, 217},
};

int32_t& SlotKind(int i) { return i == 0 ? g_discardBoxFirstKind : g_discardBoxKinds[i - 1]; }
int32_t& SlotValue(int i) { return i == 0 ? g_discardBoxFirstValue : g_discardBoxValues[i - 1]; }

void ClearClicks() {
  g_popupClick = 0;
  g_leftClick = 0;
  g_rightClick = 0;
}

// A press on a slot: its item into the empty hand, or the hand's item into the empty slot; a filled
// slot and a full hand swap nothing.
void UpdateSlots() {
  for (int i = 0; i < kDiscardBoxSlots; ++i) {
    if (g_popupClick != 1 || !PointerIn(kSlots[i].hit)) continue;
    int32_t& kind = SlotKind(i);
    int32_t& value = SlotValue(i);
    if (kind != 0 && g_carriedItem == ItemNone) {
      g_carriedItem = kind + kGridKindOffset;
      g_carriedItemValue = value;
      kind = 0;
      value = 0;
      ClearClicks();
    } else if (kind == 0 && GridTakesItem(g_carriedItem)) {
      kind = g_carriedItem - kGridKindOffset;
      value = g_carriedItemValue;
      g_carriedItem = ItemNone;
      g_carriedItemValue = 0;
      ClearClicks();
    }
  }
}

// OK: every concept lying in the box is erased (its plan stays); everything else simply goes.
void DestroyContents() {
  for (int i = 0; i < kDiscardBoxSlots; ++i) {
    if (SlotKind(i) + kGridKindOffset == ItemConcept) EraseConcept(SlotValue(i), 0);
  }
  for (int i = 0; i < kDiscardBoxSlots; ++i) {
    SlotKind(i) = 0;
    SlotValue(i) = 0;
  }
}

void DrawSlots() {
  for (const SlotPlace& slot : kSlots) DrawRegion(kDiscardBoxRegions[kSlotPicture], slot.x, slot.y);
  for (int i = 0; i < kDiscardBoxSlots; ++i) {
    if (SlotKind(i) == 0) continue;
    if (const SheetRegion* icon = ItemIcon(SlotKind(i) + kGridKindOffset, SlotValue(i))) {
      DrawRegion(*icon, kSlots[i].x + 13, kSlots[i].y + 13);
    }
  }
}

}  // namespace

const SceneLayout kDiscardBoxLayout{"Discard box", {}, kDiscardBoxRegions};

void RunDiscardBox(int32_t firstLine) {
  DrawOkStrip();
  DrawDialogText(firstLine, 130);
  UpdateSlots();
  if (OkButtonReleased()) DestroyContents();
  DrawOkLabel();
  DrawSlots();
}

void EmptyUnsavedDiscardSlots() {
  for (int i = 0; i < kDiscardBoxUnsavedSlots; ++i) {
    g_discardBoxKinds[i] = 0;
    g_discardBoxValues[i] = 0;
  }
}
