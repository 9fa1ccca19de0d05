// The game on the SDL backend. The program takes nothing from its command line.
#include "engine/startup.h"
#include "platform/sdl_backend.h"

int main() {
  InstallSdlBackend();
  return WinMain(nullptr, nullptr, "", 1);
}
