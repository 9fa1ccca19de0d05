// The cupboard: the office with the cupboard open, 5 x 6 cells that keep what the pointer carries
// (licences, concepts, games, masters, sabotage tools and products) between uses.
#include "engine/controls.h"
#include "engine/input.h"
#include "engine/pointer.h"
#include "engine/scene_values.h"
#include "engine/sound.h"
#include "office/office.h"
#include "office/office_room.h"
#include "state/records.h"

namespace {

constexpr int32_t kColumns = 5;
constexpr int32_t kRows = 6;
constexpr int32_t kCellSize = 25;
constexpr int32_t kGridLeft = 584;
constexpr int32_t kGridTop = 163;
// The grid, inclusive x 584..708 and y 163..312 (x 709 and y 313 lie outside).
constexpr HitArea kGrid{XRange{kGridLeft - 1, kGridLeft + kColumns* kCellSize - 1},
                        YRange{kGridTop - 1, kGridTop + kRows* kCellSize - 1}};
constexpr int32_t kCupboardX = 464;
constexpr int32_t kCupboardY = 116;

}  // namespace

void RunCupboardScene() {
  if (g_sceneLoaded == 0) LoadOfficeSheets();
  DrawOfficeRoom();
  DrawOfficePicture(kOpenCupboard, kCupboardX, kCupboardY);

  if (PointerIn(kGrid)) {
    const int32_t col = (g_mouseX - kGridLeft) / kCellSize;
    const int32_t row = (g_mouseY - kGridTop) / kCellSize;
    int32_t& kind = g_cupboardKinds[col][row];
    int32_t& value = g_cupboardValues[col][row];
    // The store comes first and uses up the press, so one press never stores and takes.
    if (g_leftClick == 1 && GridTakesItem(g_carriedItem) && kind == 0) {
      PlayClickSound();
      g_leftClick = 0;
      kind = g_carriedItem - kGridKindOffset;
      value = g_carriedItemValue;
      g_carriedItem = ItemNone;
      g_carriedItemValue = 0;
    }
    if (g_leftClick == 1 && g_carriedItem == ItemNone && kind > 0) {
      PlayClickSound();
      g_leftClick = 0;
      g_carriedItem = kind + kGridKindOffset;
      g_carriedItemValue = value;
      kind = 0;
      value = 0;
    }
  }

  for (int32_t col = 0; col < kColumns; ++col) {
    for (int32_t row = 0; row < kRows; ++row) {
      const int32_t kind = g_cupboardKinds[col][row];
      if (kind <= 0) continue;
      if (const SheetRegion* icon = ItemIcon(kind + kGridKindOffset, g_cupboardValues[col][row])) {
        DrawRegion(*icon, kGridLeft + kCellSize * col, kGridTop + kCellSize * row);
      }
    }
  }

  ReturnToOfficeOnRightPress();
}
