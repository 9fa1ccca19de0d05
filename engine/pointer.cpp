#include "engine/pointer.h"

#include "engine/frame.h"
#include "engine/input.h"
#include "engine/surfaces.h"

int32_t g_carriedItem = 0;
int32_t g_carriedItemValue = 0;
int32_t g_pointerAnimFrame = 0;
int32_t g_pointerShape = 0;
int32_t g_pickPersonMode = 0;

namespace {

struct SourceRect {
  int32_t left, top, right, bottom;
};

// The default pointer: nine images, the first eight shown for five frames each, the ninth for four.
constexpr SourceRect kDefaultPointer[9] = {
    {0, 33, 40, 73},   {41, 33, 81, 73},   {82, 33, 122, 73},  {123, 33, 163, 73}, {0, 74, 40, 114},
    {41, 74, 81, 114}, {82, 74, 122, 114}, {123, 74, 163, 114}, {0, 115, 40, 155},
};

void DrawPointerImage(int32_t x, const SourceRect& r) {
  g_blitSurfaceId = SurfacePointer;
  DrawSurfaceRect(x, g_mouseY, r.left, r.top, r.right, r.bottom, 1);
}

}  // namespace

// Still to come with the pointer: the carried genres, task bars with their labels, item icons and
// the large pictures of the packaging scene.
void DrawMousePointer() {
  if (g_sceneId == SceneEnd) {
    DrawPointerImage(g_mouseX, SourceRect{2, 35, 39, 72});
    return;
  }
  ++g_pointerAnimFrame;
  if (g_pointerAnimFrame >= 44) g_pointerAnimFrame = 0;
  if (g_textEntryOpen != 0 || g_carriedItem != 0) return;
  if (g_pointerShape == 0 && g_pickPersonMode == 0) {
    const int32_t frame = g_pointerAnimFrame >= 0 && g_pointerAnimFrame < 44 ? g_pointerAnimFrame : 0;
    DrawPointerImage(g_mouseX, kDefaultPointer[frame / 5]);
  } else if (g_pointerShape == 1) {
    DrawPointerImage(g_mouseX, SourceRect{41, 115, 81, 155});
  } else if (g_pointerShape == 0 && g_pickPersonMode == 1) {
    DrawPointerImage(g_mouseX, SourceRect{0, 156, 40, 195});
  } else if (g_pointerShape == 2) {
    DrawPointerImage(g_mouseX, SourceRect{123, 115, 163, 155});
  } else if (g_pointerShape == 3) {
    DrawPointerImage(g_mouseX - 40, SourceRect{82, 115, 122, 155});
  }
  g_pointerShape = 0;
}
