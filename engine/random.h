#pragma once

#include <cstdint>

// The program's one random generator: the state starts at 1 and is never seeded, so a run starts
// with the same sequence every time. Each draw gives a value 0..32767.
extern uint32_t g_randomState;
int32_t GameRand();
