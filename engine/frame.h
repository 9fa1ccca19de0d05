#pragma once

// The frame function and the scene switch.
#include <cstdint>

void RunFrame();

// The scene switch: clears the clicks and the loaded flag, releases the scene sheets and makes
// `target` the scene of the next frame. The caller plays its click and sets g_returnScene itself.
void SwitchScene(int32_t target);
