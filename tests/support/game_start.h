#pragma once

// The game started in the process, as its program starts it, for benchmarks and fuzz programs that
// then play from a known state: the start-up up to the end of the first frame on the headless
// backend, in the working directory the caller has made (see folders.h), and the states to go
// back to.
#include <cstdint>
#include <string>
#include <vector>

#include "tests/support/folders.h"

namespace support {

// Runs the start-up up to the end of the first frame (once); false when it fails, as without a
// data pack.
bool StartGameInProcess();
// A working folder of the data folder (MakePackWorkingFolder) made the working directory, and the
// game started (StartGameInProcess): the folder, or empty with the reason in `error` and no folder
// left behind.
std::string StartGameInPackFolder(const std::string& dataDir, SaveFolder save, std::string* error);
// The state right after start-up, and a new game's state (the reset of the new-game screen, in the
// street), as the autosave holds them.
const std::vector<uint8_t>& StartState();
const std::vector<uint8_t>& NewGameState();
// Takes a state back into the game; the scene's sheets are released, so that the next frame loads
// its scene as a first frame, and no click is pending. False when the state does not load.
bool PutStateBack(const std::vector<uint8_t>& state);
// Frames of the game as the main loop runs them, the pointer at (x, y).
void RunGameFrames(int count, int32_t x = 0, int32_t y = 0);

}  // namespace support
