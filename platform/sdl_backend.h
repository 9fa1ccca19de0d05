#pragma once

// Installs the SDL backend: one full-screen window scaled from the logical display size, the mouse
// in logical pixels, the keyboard as virtual-key codes, the real millisecond timer.
void InstallSdlBackend();
