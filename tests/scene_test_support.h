#pragma once

// A helper of the scene tests: one frame with the pointer at a place and the left button in a state.
#include <cstdint>

#include "engine/frame.h"
#include "engine/input.h"

namespace test {

// The pointer at (x, y) with the left button in a state (1 pressed, 2 released), then one frame.
inline void LeftButtonFrame(int32_t x, int32_t y, int32_t state) {
  g_mouseX = x;
  g_mouseY = y;
  g_leftClick = state;
  RunFrame();
}

}  // namespace test
