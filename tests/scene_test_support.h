#pragma once

// Helpers of the scene tests: one frame with the pointer at a place and the left button in a state,
// and a scene's handler driven by the mouse as the window procedure drives it.
#include <cstdint>

#include "engine/frame.h"
#include "engine/input.h"
#include "engine/services.h"

namespace test {

// The pointer at (x, y) with the left button in a state (1 pressed, 2 released), then one frame.
inline void LeftButtonFrame(int32_t x, int32_t y, int32_t state) {
  g_mouseX = x;
  g_mouseY = y;
  g_leftClick = state;
  RunFrame();
}

// A place of the screen for the pointer.
struct Spot {
  int32_t x, y;
};

// The mouse over one scene, a frame of its handler at each step: a press is 1, its release turns a
// press that is still standing (and not taken by an open dialog) into 2, and the next message
// clears the release.
template <void (*RunScene)()>
struct SceneMouse {
  static void Point(Spot at) {
    g_mouseX = at.x;
    g_mouseY = at.y;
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

}  // namespace test
