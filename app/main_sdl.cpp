// The game on the SDL backend. Without arguments it finds its data pack, keeps the player's files
// in the XDG data folder and starts the game; --help and --version print its text, and any other
// argument is refused with it (app/command_line.h).
#include <new>

#include "app/command_line.h"
#include "app/player_files.h"
#include "engine/startup.h"
#include "platform/sdl_backend.h"

int main(int argc, char** argv) {
  if (const int answered = AnswerCommandLine(argc, argv, stdout, stderr); answered >= 0) return answered;
  // The backend first: a refusal to start is shown in a message box as well as on stderr. Memory
  // that runs out before the game's own start says so as the start does (WinMain).
  try {
    InstallSdlBackend();
    if (!SetUpPlayerFiles(stderr)) return 1;
  } catch (const std::bad_alloc&) {
    ReportStartupOutOfMemory("the player's files cannot be set up", stderr);
    return 1;
  }
  return WinMain(nullptr, nullptr, "", 1);
}
