// The game on the SDL backend. The program takes nothing from its command line: it finds its data
// pack, keeps the player's files in the XDG data folder and starts the game.
#include "app/player_files.h"
#include "engine/startup.h"
#include "platform/sdl_backend.h"

int main() {
  if (!SetUpPlayerFiles(stderr)) return 1;
  InstallSdlBackend();
  return WinMain(nullptr, nullptr, "", 1);
}
