#pragma once

#include <cstdint>

// Installs the SDL backend: one full-screen window where the window manager grants it (else a
// resizable window of the picture's size), the picture fitted to the size the window really has
// (FitPicture), the mouse through the same view in the picture's pixels, the keyboard as
// virtual-key codes, the real millisecond clock with a pacing that sleeps. Without a display it refuses to open.
void InstallSdlBackend();

// What the SDL backend has given its window so far: the pictures uploaded, and the presents, which
// are one for each picture and one for each time the window needed the last picture again (it was
// exposed, resized or switched between the whole screen and a window).
struct SdlPresentCounts {
  uint64_t uploads = 0;
  uint64_t presents = 0;
};
SdlPresentCounts SdlPresentCountsSoFar();
// The name SDL gives the renderer of the window opened last ("software", "opengl", ...); empty
// before one is made.
const char* SdlRendererName();
