#pragma once

// Shared by the benchmarks: the game started as the program starts it, in a working folder of its
// own that links the data pack's pictures, sounds, texts and films (the day changes write their
// autosaves there, never into the pack's save folder).
#include <cstdint>
#include <vector>

// Runs the program's start-up up to the end of its first frame (once); false without a data pack.
bool StartGameForBench();
// The state right after start-up, and a new game's state (the reset of the new-game screen, in
// the street), as the autosave holds them; putting one back makes the next frame load its scene.
const std::vector<uint8_t>& StartState();
const std::vector<uint8_t>& NewGameState();
void PutStateBack(const std::vector<uint8_t>& state);
