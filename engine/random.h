#pragma once

#include <cstdint>

// The program's one random generator: the state starts at 1 and is never seeded, so a run starts
// with the same sequence every time. Each draw gives a value 0..32767.
extern uint32_t g_randomState;
int32_t GameRand();

// One draw taken modulo n, as the town's rules write random(n). n is formed in 64 bits by the
// caller, so that no sum of saved values overflows on the way; the draw is made whatever n is, and
// gives 0 for an n of 0 or less (only a damaged save leads there).
int32_t RandomBelow(int64_t n);

// A seam for the tests: while set, every draw comes from it instead of the generator, whose state
// is then left alone. The game never sets it.
using RandomSource = int32_t (*)();
extern RandomSource g_randomSource;
