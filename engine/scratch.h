#pragma once

#include <cstdint>

// Loop indices and work values shared between functions; each user sets them before reading.
// They are saved with the game, so each step leaves them at the value it always has. A loop that
// counts (or sums) in one of them must call nothing that writes the same value, directly or
// further down: a letter or notice it opens, a day step, a speed change (which snaps the street's
// figures in g_loopI), a sound, a drawing helper. A loop that needs such a call counts in a counter
// of its own, keeps the shared value in step with it and leaves it at the value the loop ends with
// (as RunStaffDay does).
extern int32_t g_loopI;
extern int32_t g_loopJ;
extern int32_t g_loopK;
extern int32_t g_loopL;
extern int32_t g_loopM;
extern int32_t g_scratchA;
extern int32_t g_scratchB;
extern int32_t g_scratchC;
extern int32_t g_scratchD;
extern int32_t g_scratchE;
extern int32_t g_scratchF;
