/*
 * The buttons here test the pointer with PointerIn and then read g_leftClick, where 1 is a press
 * still held and 2 a release. One that acts on the release sets g_leftClick back to 0, so where
 * two areas overlap, the one the scene calls first gets it. Pictures pass through DrawRegion and
 * DrawSheetRect, which need the sheets EnterScene loads on a scene's first frame. RunHallPage
 * combines the hints, the clicks and g_scenePage into one whole frame of a scene.
 */
#include "engine/controls.h"

#include "engine/input.h"
#include "engine/scene_values.h"
#include "engine/sound.h"
#include "engine/startup.h"
#include "engine/surfaces.h"
#include "engine/text.h"

uint32_t g_pointerOffers = 0;

bool PointerIn(const HitArea& area) {
  const bool in = Contains(area, g_mouseX, g_mouseY);
  if (in) ++g_pointerOffers;
  return in;
}

void DrawSheetRect(int32_t surfaceId, int32_t x, int32_t y, const Rect& source, BlitMode mode) {
  // The sheet reaches DrawSurfaceRect through this global, not as an argument, so it must be set
  // before the call.
  g_blitSurfaceId = surfaceId;
  DrawSurfaceRect(x, y, source.left, source.top, source.right, source.bottom, mode);
}

void DrawRegion(const SheetRegion& region, int32_t x, int32_t y) {
  DrawSheetRect(region.surfaceId, x, y, region.source, region.mode);
}

void LoadSceneSheets(const SceneLayout& layout) {
  for (const SceneSheet& sheet : layout.sheets) {
    Surface** slot = SurfaceSlot(sheet.surfaceId);
    // An id without a surface slot is passed over, and the rest of the sheets still load.
    if (!slot) continue;
    LoadSceneSurface(slot, sheet.file);
    if (sheet.key != kNoColorKey) SetSurfaceColorKey(*slot, sheet.key);
  }
}

void EnterScene(const SceneLayout& layout, SceneEntry entry) {
  LoadSceneSheets(layout);
  g_sceneLoaded = 1;
  g_leftClick = 0;
  g_rightClick = 0;
  // The steps are compared by their order in the enum: Panels also clears the leave request but
  // keeps g_scenePage, while Clicks clears neither.
  if (entry >= SceneEntry::LeaveRequest) g_leaveSceneRequest = 0;
  if (entry >= SceneEntry::Panels) {
    g_scenePanel = 0;
    g_sceneTab = 0;
    g_subPanelOpen = 0;
  }
  if (entry >= SceneEntry::Page) g_scenePage = 0;
}

const char* RegionSheetFile(const SceneLayout& layout, const SheetRegion& region) {
  Surface** slot = SurfaceSlot(region.surfaceId);
  for (const SceneSheet& sheet : layout.sheets) {
    // Slots are compared, not ids, so two ids that share one surface find the same sheet.
    if (slot && SurfaceSlot(sheet.surfaceId) == slot) return sheet.file;
  }
  return FixedSheetFile(region.surfaceId);
}

bool TextButton(TextBlock& text, int32_t x, int32_t y, const char* label, const HitArea& area, COLORREF normal,
                COLORREF hover) {
  text.Line(x, y, label);
  if (!PointerIn(area)) return false;
  text.Colour(hover);
  text.Line(x, y, label);
  // Restored before the release test, so both exits below leave the block in `normal`.
  text.Colour(normal);
  if (g_leftClick != 2) return false;
  g_leftClick = 0;
  return true;
}

bool SmallButton(const PictureButton& button) {
  if (!PointerIn(button.area)) return false;
  // `picture` must not be nullptr here; HoldRepeatButton is the one that accepts that.
  if (g_leftClick == 1) DrawRegion(*button.picture, button.x, button.y);
  if (g_leftClick != 2) return false;
  g_leftClick = 0;
  return true;
}

HoldStep HoldRepeatButton(const PictureButton& button, HoldRelease release) {
  // Leaving the area keeps g_holdFrames, so sliding off and back with the button down resumes the
  // count.
  if (!PointerIn(button.area)) return HoldStep::None;
  HoldStep step = HoldStep::None;
  if (g_leftClick != 1) {
    g_holdFrames = 0;
  } else {
    if (button.picture) DrawRegion(*button.picture, button.x, button.y);
    // Frame 1 of a press sees 0 and gives First, frames 2 to 20 give None, and frame 21 sees 20
    // and gives Repeat. The count stops at 20, so later frames repeat too.
    if (g_holdFrames == 0) step = HoldStep::First;
    if (g_holdFrames == kHoldRepeatFrames) step = HoldStep::Repeat;
    if (g_holdFrames < kHoldRepeatFrames) ++g_holdFrames;
  }
  if (g_leftClick == 2) {
    g_leftClick = 0;
    if (release == HoldRelease::Click) PlayClickSound();
  }
  return step;
}

bool HeldPicture(const PictureButton& button) {
  if (!PointerIn(button.area)) return false;
  if (g_leftClick == 1) DrawRegion(*button.picture, button.x, button.y);
  return true;
}

bool HoverPicture(const PictureButton& button) {
  if (!PointerIn(button.area)) return false;
  DrawRegion(*button.picture, button.x, button.y);
  return true;
}

void ShowPlaceHint(const HintPlace& place) {
  switch (place.side) {
    case HintSide::Left: ShowHintLeft(place.line, place.fields); break;
    case HintSide::Right: ShowHintRight(place.line, place.fields); break;
    case HintSide::AtHelpPoint: ShowHintAt(place.line, place.helpX, place.helpY, place.fields); break;
    case HintSide::OwnBubble: break;
  }
}

void ShowHelpHints(std::span<const HintPlace> places) {
  for (const HintPlace& place : places) {
    // Only helpX is tested, so a place with a help point must set it.
    if (place.helpX != kNoHelpPoint) ShowHintAt(place.line, place.helpX, place.helpY, place.fields);
  }
}

void RunHallPage(const HallPage& hall, void (*panel)(), void (*leave)()) {
  if (g_scenePage == 0) {
    if (g_showAllHints == 1) ShowHelpHints({&hall.hint, 1});
    if (PointerIn(hall.hint.area)) {
      ShowPlaceHint(hall.hint);
      if (g_leftClick == 1) {
        // The press is used up before panel() runs below in this same frame; otherwise the panel
        // would see it as a press of its own.
        g_leftClick = 0;
        g_rightClick = 0;
        g_scenePage = 1;
        PlayClickSound();
      }
    }
  }
  if (g_scenePage == 1) {
    panel();
  } else if (g_rightClick == 1 && g_mouseY < kStatusBarTop) {
    leave();
  }
}
