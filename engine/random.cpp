#include "engine/random.h"

uint32_t g_randomState = 1;

int32_t GameRand() {
  g_randomState = g_randomState * 214013u + 2531011u;
  return static_cast<int32_t>((g_randomState >> 16) & 32767u);
}
