#pragma once

// The test mouse: the pointer at a place and the left or right button in a state, driven over one
// scene's handler (or over whole frames, SceneMouse<RunFrame>) as the window procedure drives it,
// and the places of the controls read from the scenes' own tables, so that a test presses a
// control where its scene puts it.
#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "clock/statusbar.h"
#include "engine/controls.h"
#include "engine/frame.h"
#include "engine/input.h"
#include "engine/scene_table_types.h"
#include "engine/scene_values.h"
#include "engine/uses_from_above.h"

namespace support {

// A place of the screen for the pointer.
struct Spot {
  int32_t x, y;
};

// The middle of a hit area: a place the hit rule finds in it.
constexpr Spot Middle(const HitArea& area) {
  return {(area.left + 1 + area.right) / 2, (area.top + 1 + area.bottom) / 2};
}

// The hit area of the control of a table (a scene's or one drawn over the scenes) that the table
// names so, among those its pictures carry or those it draws itself: for the rows of a list or the
// cells of a grid that the table holds as one area. A name the table lacks is a fault of the test:
// it stops the program, naming it.
inline const HitArea& ControlArea(const SceneLayout& layout, std::string_view name) {
  for (const PictureControl& control : layout.controls) {
    if (name == control.name) return control.area;
  }
  for (const DrawnControl& control : layout.drawnControls) {
    if (name == control.name) return control.area;
  }
  std::fprintf(stderr, "the table \"%s\" has no control \"%.*s\"\n", layout.name, static_cast<int>(name.size()),
               name.data());
  std::abort();
}
// The same for the table of a scene of the scene table.
inline const HitArea& ControlArea(int32_t sceneId, std::string_view name) {
  const SceneRow* row = FindSceneRow(sceneId);
  if (row == nullptr || row->layout == nullptr) {
    std::fprintf(stderr, "scene %d has no table\n", static_cast<int>(sceneId));
    std::abort();
  }
  return ControlArea(*row->layout, name);
}
// The middle of such a control: where a test presses it.
inline Spot ControlSpot(const SceneLayout& layout, std::string_view name) { return Middle(ControlArea(layout, name)); }
inline Spot ControlSpot(int32_t sceneId, std::string_view name) { return Middle(ControlArea(sceneId, name)); }

// The first row of the status bar and the last row of the scene above it: a right press on the one
// is the bar's, on the other the scene's.
inline constexpr Spot kOnTheBar{400, kStatusBarTop};
inline constexpr Spot kAboveTheBar{400, kStatusBarTop - 1};

// Where a right press falls for a scene step that takes it (a panel that closes, a hand that is
// emptied): above the status bar it is the scene's; on the bar it is the bar's, whose mailbox
// throws away the letter of the first slot when pressed on it, and the scene keeps what it showed.
struct RightPressPlace {
  const char* name;
  Spot at;
  bool sceneTakesIt;
  bool throwsTheLetterAway;
};
inline std::array<RightPressPlace, 4> RightPressPlaces() {
  const MailSlot& slot = kMailSlots[0];
  return {{{"in the room", {300, 300}, true, false},
           {"just above the bar", {slot.x + 10, kStatusBarTop - 1}, true, false},
           {"on the bar beside the mailbox", kOnTheBar, false, false},
           {"on the letter in the mailbox", {slot.x + 10, slot.y + 10}, false, true}}};
}

// The mouse over one scene, a frame of its handler at each step: a press is 1, its release turns a
// press that is still standing (and not taken by an open dialog) into 2, and the next message
// clears the release. SceneMouse<RunFrame> drives whole frames.
template <void (*RunScene)()>
struct SceneMouse {
  static void Point(Spot at) {
    g_mouseX = at.x;
    g_mouseY = at.y;
  }
  // One frame with the pointer at a spot and the buttons as they are.
  static void Frame(Spot at) {
    Point(at);
    RunScene();
  }
  // One frame with the pointer at a spot and the left button in a state (1 pressed, 2 released),
  // which stays as the frame leaves it.
  static void LeftFrame(Spot at, int32_t state) {
    Point(at);
    g_leftClick = state;
    RunScene();
  }
  static void Press(Spot at) {
    Point(at);
    g_leftClick = 1;
    RunScene();
  }
  static void Release() {
    if (g_leftClick == 1 && g_openDialog == 0) g_leftClick = 2;
    RunScene();
    g_leftClick = 0;
  }
  // The release with the pointer moved to a spot first (a drop somewhere else than the press).
  static void Release(Spot at) {
    Point(at);
    Release();
  }
  // A press for one frame, the button up again before the next: what a scene that acts on the press
  // sees, without a frame for its release.
  static void Tap(Spot at) {
    Press(at);
    g_leftClick = 0;
  }
  static void Click(Spot at) {
    Press(at);
    Release();
  }
  static void RightPress(Spot at) {
    Point(at);
    g_rightClick = 1;
    RunScene();
    g_rightClick = 0;
  }
  // A right press at a spot taken in the frame's order: the scene, then the status bar's mailbox,
  // which throws away a letter it is pressed on.
  static void RightPressThenMailbox(Spot at) {
    Point(at);
    g_rightClick = 1;
    RunScene();
    UpdateMailbox();
    g_rightClick = 0;
  }
  // Holds the left button on a spot for a number of frames; it is still down at the end.
  static void HoldDown(Spot at, int frames) {
    Point(at);
    g_leftClick = 1;
    for (int i = 0; i < frames; ++i) RunScene();
  }
  // Holds the left button on a spot for a number of frames, then lets it go there.
  static void Hold(Spot at, int frames) {
    HoldDown(at, frames);
    Release();
  }
};

// The mouse over a dialog or a popup, which takes the left button's state from g_popupClick (the
// window procedure raises it while one is open): one call of the handler at each step.
template <void (*RunPopup)()>
struct PopupMouse {
  // One call with the pointer at a spot and the button in a state (1 pressed, 2 released, 0 up),
  // which stays as the handler leaves it.
  static void Frame(Spot at, int32_t state) {
    g_mouseX = at.x;
    g_mouseY = at.y;
    g_popupClick = state;
    RunPopup();
  }
  // A press and its release at a spot: the release reaches the handler only when the press was not
  // taken, as the window procedure raises a release only from a press.
  static void Click(Spot at) {
    Frame(at, 1);
    Frame(at, g_popupClick == 1 ? 2 : 0);
  }
};

// The pointer at (x, y) with the left button in a state (1 pressed, 2 released), then one frame.
inline void LeftButtonFrame(int32_t x, int32_t y, int32_t state) { SceneMouse<RunFrame>::LeftFrame({x, y}, state); }

}  // namespace support
