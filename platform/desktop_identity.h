#pragma once

// What ties the SDL backend's window to the game's menu entry: the application's id (the desktop
// entry's name, org.vantoric.Vantoric.desktop, without its ending), which the window carries as its
// X class (WM_CLASS, the entry's StartupWMClass) and as its Wayland app id, and the pack's icon on
// the window (_NET_WM_ICON on X), for title bars and task lists.
struct SDL_Window;

extern const char kApplicationId[];

// Names the application to SDL before its video starts: the window class on X and the app id on
// Wayland (where the environment names none already), and the application's name. Run before
// SDL's video is initialised.
void NameApplicationForSdl();

// Gives the window the pack's icon (kWindowIconFile); false, leaving the window as it was, when
// the pack holds no readable icon.
bool SetWindowIconFromPack(SDL_Window* window);
