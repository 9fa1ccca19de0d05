#include <gtest/gtest.h>

#include "engine/random.h"

// The generator starts at state 1 and is never seeded: these are the first draws of every run.
TEST(Random, FirstDrawsOfARun) {
  g_randomState = 1;
  const int32_t expected[] = {41, 18467, 6334, 26500, 19169, 15724, 11478, 29358, 26962, 24464};
  for (int32_t value : expected) EXPECT_EQ(GameRand(), value);
}

TEST(Random, DrawsStayWithin15Bits) {
  g_randomState = 0xDEADBEEF;
  for (int i = 0; i < 100000; ++i) {
    const int32_t v = GameRand();
    ASSERT_GE(v, 0);
    ASSERT_LE(v, 32767);
  }
}
