#pragma once

// Shared by the benchmarks: the game started as the program starts it (tests/support), in a working
// folder of its own that links the data pack's pictures, sounds, texts and films (the day changes
// write their autosaves there, never into the pack's save folder).
#include "tests/support/game_start.h"

// Makes the working folder and runs the program's start-up up to the end of its first frame
// (once); false without a data pack. The states to go back to are support::StartState and
// support::NewGameState, put back with support::PutStateBack.
bool StartGameForBench();
