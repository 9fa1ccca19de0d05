/*
 * Steps a linear congruential state that wraps modulo 2^32 and returns its bits 16 to 30, so state
 * 1 first yields 41.
 */
#include "engine/random.h"

uint32_t g_randomState = 1;
RandomSource g_randomSource = nullptr;

int32_t GameRand() {
  if (g_randomSource) return g_randomSource();
  g_randomState = g_randomState * 214013u + 2531011u;
  return static_cast<int32_t>((g_randomState >> 16) & 32767u);
}

int32_t RandomBelow(int64_t n) {
  const int32_t draw = GameRand();
  if (n <= 0) return 0;
  return static_cast<int32_t>(draw % n);
}
