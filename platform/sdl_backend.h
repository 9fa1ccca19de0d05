#pragma once

// Installs the SDL backend: one full-screen window where the window manager grants it (else a
// resizable window of the picture's size), the picture fitted to the size the window really has
// (FitPicture), the mouse through the same view in the picture's pixels, the keyboard as
// virtual-key codes, the real millisecond timer. Without a display it refuses to open.
void InstallSdlBackend();
